// Windows names (registry keys, paths) compare without regard to ASCII case.
#pragma once

#include <algorithm>
#include <string_view>

namespace quenlory::fake {

struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return Fold(x) < Fold(y);
    });
  }

 private:
  static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace quenlory::fake
