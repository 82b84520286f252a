// Printing the page on show: its enciphered copy is deciphered again, made
// to print itself, and loaded into Form1's off-screen browser WB5.
#pragma once

#include <optional>
#include <string>

namespace quenlory::velmor {

struct Program;

// The enciphered copy is the cache path the fetch gives the page on show
// (PagePaths(CurrentPage)), in folder, URL and pack mode alike: a path the
// course path rule refuses ("y\..\x.s") prints nothing, as a missing copy
// does. Nothing is fetched: the page on show was.
void PrintPage(Program& p);

// The self-printing variant of a page: the print script inserted before its
// first "</body>" and the icons swapped for their print variants; nothing
// when the page has no body end tag.
std::optional<std::string> MakeSelfPrintingPage(const std::string& page);

inline constexpr const char* kPrintScript = "<script language=\"javaScript\">print(document)</script>";

}  // namespace quenlory::velmor
