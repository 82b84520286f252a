// What zuq subcommands share: captions printed as codes, and this build's course fonts.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::zuq {

// The bytes of a caption as decimal numbers separated by single spaces.
std::string DecimalCodes(std::string_view caption);

// A font file path as given, or this build's course font file ("a01"); empty when neither exists.
std::string FontPath(const std::string& name);

}  // namespace quenlory::zuq
