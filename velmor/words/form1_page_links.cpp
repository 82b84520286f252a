// Form1's page browser never follows a link: every navigation request comes
// here, and only the program's own navigation to the deciphered page and
// the course's movie files pass. A user's click goes on to fNameFactory.
#include <string>

#include "common/failures.h"
#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/exercises/exercise_board.h"
#include "velmor/formats/exercise_markup.h"
#include "velmor/shell/course_reach.h"
#include "velmor/shell/form1_lesson_window.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_paths.h"
#include "velmor/words/word_files.h"

namespace quenlory::velmor {

namespace {

// The whole-line word file of a link: "[Zuq]", then a line of Arabic in the
// code page. Its second line, or nothing when the file is not one.
std::optional<std::string> WholeLineWord(Program& p, const std::string& linkName) {
  if (!IsCourseFileName(linkName)) return std::nullopt;
  const std::vector<std::string> lines = ReadFirstLines(p.platform.files, ProgramPath(p, "Exp\\" + linkName), 2);
  if (lines.size() < 2 || lines[0] != "[Zuq]") return std::nullopt;
  return lines[1];
}

// Leading and trailing spaces removed (tabs stay).
std::string TrimSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

void Form1::WB1_BeforeNavigate2(const std::string& url, bool& cancel) {
  ProgramState& s = program_.state;
  if (s.Busy) {
    cancel = true;
    return;
  }
  if (IsCourseMovieAddress(s, url)) {
    cancel = false;
    return;
  }
  const std::string linkName = FileNameOf(url);
  Label9.caption = "File : " + url;
  if (!s.Navigating) {
    cancel = true;
    common::Step([&] { fNameFactory(linkName); });
  }
  if (linkName != "oop.htm") {
    cancel = true;
    common::Step([&] {
      if (const std::optional<std::string> word = WholeLineWord(program_, linkName)) {
        Label2.caption = ShapeArabicAnsi(*word);
      }
    });
  }
  s.Navigating = false;
}

std::string Form1::fNameFactory(const std::string& fName) {
  if (formats::IsExerciseLink(fName)) {
    // The board reads the exercise from the current page itself.
    ShowExerciseBoard(program_);
    return {};
  }
  const std::size_t p = fName.find(';');
  if (p != std::string::npos) {
    // The head's picture and card without sound, then the tail's sound and
    // card over the head's picture.
    const bool yes = true;
    const bool no = false;
    ImportFiles(TrimSpaces(std::string_view(fName).substr(0, p)), yes, no);
    ImportFiles(TrimSpaces(std::string_view(fName).substr(p + 1)), no, yes);
    return {};
  }
  const bool no = false;
  ImportFiles(fName, no, no);
  return {};
}

}  // namespace quenlory::velmor
