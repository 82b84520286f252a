// The lesson files the courseware reads as text: lesson manifests, the
// settings and language files, and the pages it makes print themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "velmor/formats/language_file.h"
#include "velmor/formats/lesson_manifest.h"
#include "velmor/formats/settings_file.h"
#include "velmor/shell/page_printing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  namespace formats = quenlory::formats;
  if (const auto manifest = formats::ReadLessonManifest(text)) {
    if (manifest->pages.size() > formats::kMaxLessonPages) std::abort();
    for (const auto& page : manifest->pages)
      if (page.kind < 0 || page.kind > 9 || page.path.size() > size) std::abort();
    // What is read writes back as a manifest that reads the same.
    if (*formats::ReadLessonManifest(formats::WriteLessonManifest(*manifest)) != *manifest) std::abort();
  }
  for (const auto& fault : formats::LessonManifestFaults(text, "m.inf"))
    if (fault.line == 0 && size <= formats::kMaxManifestBytes) std::abort();
  // The profile records read any bytes, and their faults name a field.
  if (const auto settings = formats::ReadSettingsFile(text))
    for (const auto& fault : formats::SettingsFileFaults(*settings))
      if (fault.field.empty()) std::abort();
  if (const auto language = formats::ReadLanguageFile(text, "l.inf"))
    for (const auto& fault : formats::LanguageFileFaults(*language, "l.inf"))
      if (fault.field.empty()) std::abort();
  if (const auto printed = quenlory::velmor::MakeSelfPrintingPage(text)) {
    // The script goes in, and each icon name grows by one character at most.
    if (printed->size() < size + std::string(quenlory::velmor::kPrintScript).size()) std::abort();
  }
  return 0;
}
