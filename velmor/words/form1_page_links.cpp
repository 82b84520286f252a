// Form1's page browser follows no link: only the program's own navigation to the
// deciphered page and the course's movies pass; a user's click goes to fNameFactory.
#include <string>

#include "common/failures.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/exercises/exercise_board.h"
#include "velmor/formats/link_names.h"
#include "velmor/formats/whole_line_file.h"
#include "velmor/session/course_reach.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"
#include "velmor/words/form1_lesson_window.h"
#include "velmor/words/word_files.h"

namespace quenlory::velmor {

namespace {

// The second line of a link's whole-line word file in Exp; nothing if not one.
std::optional<std::string> WholeLineWord(Session& p, const std::string& linkName) {
  if (!IsCourseFileName(linkName)) return std::nullopt;
  const std::optional<std::string> bytes = ReadWordFileStart(p.platform.files, ProgramPath(p, "Exp\\" + linkName));
  const formats::Parsed<formats::WholeLineWord> word = formats::ReadWholeLineWord(bytes.value_or(""));
  if (!word) return std::nullopt;
  return word->arabic;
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
  if (formats::IsExerciseLinkName(fName)) {
    // The board reads the exercise from the current page itself.
    ShowExerciseBoard(program_);
    return {};
  }
  if (const auto pair = formats::WordPairNames(fName)) {
    // The head's picture and card without sound, then the tail's sound and
    // card over the head's picture.
    const bool yes = true;
    const bool no = false;
    ImportFiles(pair->first, yes, no);
    ImportFiles(pair->second, no, yes);
    return {};
  }
  const bool no = false;
  ImportFiles(fName, no, no);
  return {};
}

}  // namespace quenlory::velmor
