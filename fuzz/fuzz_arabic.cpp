// Word-file and exercise text from outside, shaped: any bytes give at most
// one font code per byte, and no code that the digit pass should have moved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "velmor/arabic/shaping.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& codes : {quenlory::velmor::ShapeArabic(text), quenlory::velmor::ShapeArabicAnsi(text)}) {
    if (codes.size() > text.size()) std::abort();
    for (const char c : codes) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= 209 && code <= 219) std::abort();  // 209 is removed, 210 to 219 become digits
    }
  }
  return 0;
}
