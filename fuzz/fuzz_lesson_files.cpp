// The lesson files the courseware reads as text: lesson manifests and the
// pages it makes print themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/page_printing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto pages = quenlory::velmor::ReadLessonManifest(text);
  if (pages.size() > quenlory::velmor::kMaxLessonPages) std::abort();
  for (const auto& page : pages)
    if (page.kind < 0 || page.kind > 9 || page.path.size() > size) std::abort();
  if (const auto printed = quenlory::velmor::MakeSelfPrintingPage(text)) {
    // The script goes in, and each icon name grows by one character at most.
    if (printed->size() < size + std::string(quenlory::velmor::kPrintScript).size()) std::abort();
  }
  return 0;
}
