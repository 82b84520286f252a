// Printing the page on show: deciphered again, made to print itself, loaded
// into Form1's off-screen browser WB5.
#pragma once

#include <optional>
#include <string>

namespace quenlory::velmor {

struct Program;

// The page's cache copy in every mode; nothing is fetched, and a refused path
// ("y\..\x.s") prints nothing, as a missing copy does.
void PrintPage(Program& p);

// The page with the print script before its first "</body>" and print icons;
// nothing without a body end tag.
std::optional<std::string> MakeSelfPrintingPage(const std::string& page);

inline constexpr const char* kPrintScript = "<script language=\"javaScript\">print(document)</script>";

}  // namespace quenlory::velmor
