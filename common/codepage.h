// The system's ANSI code page, Windows-1256 (Arabic), against UTF-8: for the
// edges where byte strings meet the host (file names, window text).
#pragma once

#include <string>
#include <string_view>

namespace quenlory::common {

// The Unicode code point of a Windows-1256 byte.
char32_t Cp1256ToUnicode(unsigned char byte);
std::string Cp1256ToUtf8(std::string_view bytes);
// Characters that Windows-1256 lacks, and malformed UTF-8, become `replacement`.
std::string Utf8ToCp1256(std::string_view utf8, char replacement = '?');

}  // namespace quenlory::common
