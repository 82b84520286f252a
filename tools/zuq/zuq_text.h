// What several zuq subcommands share: captions printed as their codes, and
// the course fonts this build made.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::zuq {

// The bytes of a caption as decimal numbers separated by single spaces.
std::string DecimalCodes(std::string_view caption);

// A font file path as given, or the file of a course font this build made
// ("a01"); empty when neither exists.
std::string FontPath(const std::string& name);

}  // namespace quenlory::zuq
