// Table cases carry a `what` text that names them in test output:
// "label caption" runs as .../label_caption.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace quenlory::testing {

struct Case {
  const char* what;
};

inline std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.what; }

struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    std::string name = info.param.what;
    for (char& c : name)
      if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    return name;
  }
};

}  // namespace quenlory::testing
