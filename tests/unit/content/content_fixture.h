// A courseware run for the content tests: the program in "C:\Quenlory" on a
// temporary drive C, with the course's cipher and pack settings.
#pragma once

#include <string>

#include "tests/unit/velmor_support/velmor_fixture.h"

namespace quenlory::testing {

class ContentTest : public VelmorTest {
 protected:
  ContentTest() {
    auto& s = program.state;
    s.PagePassPhrase = "Pg7Pass";
    s.DefaultPassPhrase = "DefaultPassPhraseOfFiftyFiveCharacters-0123456789abcdef";
    s.KeyFiller = "~";
    s.PackShift = 77;
  }

  // The Windows path of a file of the program folder.
  static std::string AppPath(const std::string& relative) { return "C:\\Quenlory\\" + relative; }
};

}  // namespace quenlory::testing
