// zuq lesson APPDIR LINKNAME: what clicking an index lesson link does to the page
// tables and lesson titles of the program in APPDIR.
#include <ostream>
#include <string>

#include "common/codepage.h"
#include "platform/fake/fake_toolkit.h"
#include "tools/zuq/command.h"
#include "tools/zuq/program_folder.h"
#include "tools/zuq/tool_platform.h"
#include "tools/zuq/zuq_text.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/program.h"
#include "velmor/shell/settings.h"

namespace quenlory::zuq {

namespace {

int Lesson(CommandContext& c) {
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  const velmor::ProgramState& s = program.state;
  if (!OpenProgram(tool, program, c.args[0], c.err, TitleScreen::CreatedWithoutLoad)) return kFailed;
  velmor::LoadSettings(program);
  velmor::LoadContentSettings(program);
  velmor::LoadLessonManifest(program, c.args[1]);
  // The index window, made on the way, deciphered its page as the courseware's
  // does: let the page load and the cleanup delete it.
  tool.toolkit().deliverNavigations();
  tool.toolkit().advance(300);

  c.out << "PageCount=" << s.PageCount << "\n";
  for (int i = 1; i <= s.PageCount; ++i) {
    c.out << "Page" << i << "=" << s.PagePaths.at(static_cast<std::size_t>(i)) << "\n";
    c.out << "Kind" << i << "=" << s.PageKinds.at(static_cast<std::size_t>(i)) << "\n";
  }
  c.out << "lblTitle=" << DecimalCodes(program.Form1->lblTitle.caption.get()) << "\n";
  c.out << "lblTitleEnglish=" << common::Cp1256ToUtf8(program.Form1->lblTitleEnglish.caption.get()) << "\n";
  for (const auto& box : tool.toolkit().messageBoxes())
    c.out << "MessageBox=" << common::Cp1256ToUtf8(box.text) << "\n";
  return kOk;
}

}  // namespace

std::vector<Command> LessonCommands() {
  return {{{"lesson"},
           "APPDIR LINKNAME",
           "open the lesson a link of the index names, as a click on it does: print PageCount, then\n"
           "      Page<i>=<media path> and Kind<i>=<digit> for each page, lblTitle=<glyph codes>,\n"
           "      lblTitleEnglish=<text> and one MessageBox=<text> line for each message shown\n"
           "      (texts in UTF-8)",
           Lesson,
           2,
           2}};
}

}  // namespace quenlory::zuq
