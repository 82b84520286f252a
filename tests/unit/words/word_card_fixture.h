// A lesson page on show over a small installed course, with helpers that
// put a word's files into the media folder C:\CD as a course has them.
#pragma once

#include <string>
#include <vector>

#include "common/codepage.h"
#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {

// A word or sentence file: the header, then the fields (UTF-8 here,
// Windows-1256 in the file) joined by ";".
inline std::string WordFile(const std::vector<std::string>& fields, const std::string& header = "[ZuQ]") {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + common::Utf8ToCp1256(fields[i]);
  return header + "\r\n" + line + "\r\n";
}

class WordCardTest : public CourseTest {
 protected:
  void SetUp() override {
    openFirstPage();
    fakes.toolkit.advance(300);
  }
  velmor::Form1& lesson() { return program.Form1.get(); }

  void writeMedia(const std::string& relative, const std::string& bytes) { drive.write("CD/" + relative, bytes); }
  // A word with its picture and sound in the media folder.
  void writeWord(const std::string& name, const std::vector<std::string>& fields) {
    writeMedia("Exp/" + name, WordFile(fields));
    writeMedia("Images/" + name + ".jpg", "jpeg");
    writeMedia("Sounds/" + name + ".wav", "wave");
  }
  // The Turkish edition on: LangFile "Tur", its cache folder made.
  void switchToTurkish() { velmor::SelectLanguage(program, 8); }

  void import(const std::string& name, bool noSound = false, bool noRemovePicture = false) {
    lesson().ImportFiles(name, noSound, noRemovePicture);
  }
  void click(const std::string& name) { lesson().fNameFactory(name); }

  std::string caption(const ui::Label& l) const { return l.caption.get(); }
  // The paths the sound player was opened with, in order ("" for a close).
  std::vector<std::string> soundsOpened() const {
    std::vector<std::string> paths;
    for (const auto& call : fakes.toolkit.soundCalls())
      if (call.control == "mp1" && call.action == fake::SoundAction::Open) paths.push_back(call.path);
    return paths;
  }
  std::string mediaSound(const std::string& name) const { return "C:\\CD\\Sounds\\" + name + ".wav"; }
  std::string cachedPicture(const std::string& name) const { return "C:\\Quenlory\\Images\\" + name + ".jpg"; }
};

}  // namespace quenlory::testing
