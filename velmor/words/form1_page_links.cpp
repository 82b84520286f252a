// Form1's page browser never follows a link: every navigation request comes
// here, and only the program's own navigation to the deciphered page and
// the movie files pass.
#include <string>

#include "common/failures.h"
#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/media_names.h"
#include "velmor/exercises/exercise_board.h"
#include "velmor/shell/form1_lesson_window.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_paths.h"

namespace quenlory::velmor {

namespace {

constexpr std::uint64_t kMaxWordFileBytes = 64 * 1024;

// The whole-line word file of a link: "[Zuq]", then a line of Arabic in the
// code page. Its second line, or nothing when the file is not one.
std::optional<std::string> WholeLineWord(Program& p, const std::string& linkName) {
  const std::string file = ProgramPath(p, "Exp\\" + linkName);
  if (!p.platform.files.fileExists(file)) return std::nullopt;
  const std::optional<std::string> text = p.platform.files.readFile(file, kMaxWordFileBytes);
  if (!text) return std::nullopt;
  std::vector<std::string> lines = common::SplitLines(*text);
  if (lines.empty() || lines[0] != "[Zuq]") return std::nullopt;
  if (lines.size() < 2) return std::nullopt;  // the second line cannot be read
  return lines[1];
}

}  // namespace

void Form1::WB1_BeforeNavigate2(const std::string& url, bool& cancel) {
  ProgramState& s = program_.state;
  if (s.Busy) {
    cancel = true;
    return;
  }
  if (common::ContainsNoCase(url, ".dll")) {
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

// Word cards take the link name from here; until they exist a word link
// loads nothing. An exercise link opens the board over the page.
std::string Form1::fNameFactory(const std::string& fName) {
  const std::string prefix = common::ToLowerAscii(std::string_view(fName).substr(0, 3));
  if (fName.size() > 3 && (prefix == "_m_" || prefix == "_j_" || prefix == "_c_")) ShowExerciseBoard(program_);
  return {};
}

}  // namespace quenlory::velmor
