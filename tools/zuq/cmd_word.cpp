// zuq word APPDIR NAME... [--page FILE]: what clicking word links does to the word
// card, sound player and translation popup of the program in APPDIR; on stderr,
// why the card could not read (all of) a word file.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "platform/fake/fake_toolkit.h"
#include "tools/zuq/command.h"
#include "tools/zuq/program_folder.h"
#include "tools/zuq/tool_platform.h"
#include "tools/zuq/zuq_text.h"
#include "velmor/formats/word_file.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"
#include "velmor/words/word_files.h"

namespace quenlory::zuq {

namespace {

// The path the sound player was last opened with, while it plays.
std::string PlayingSound(fake::FakeToolkit& toolkit) {
  // The call log is replayed from its start and later calls overwrite earlier ones: open A then
  // open B gives B, and a following call that is not an open gives an empty string.
  std::string playing;
  for (const fake::SoundCall& call : toolkit.soundCalls()) {
    if (call.window != "Form1" || call.control != "mp1") continue;
    playing = call.action == fake::SoundAction::Open ? call.path : std::string();
  }
  return playing;
}

// Why the card read none or not all of the word file the last click cached, if so.
void ExplainWordFile(velmor::Program& program, std::ostream& err) {
  const velmor::ProgramState& s = program.state;
  if (s.WordExpFile.empty()) return;
  const std::string path = s.CacheExpFolder + "\\" + s.WordExpFile;
  const std::optional<std::string> bytes = velmor::ReadWordFileStart(program.platform.files, path);
  if (!bytes) return;
  const formats::Parsed<formats::WordFile> read = formats::ReadWordFile(*bytes, path);
  if (!read)
    err << "zuq: " << formats::Describe(read.fault()) << "\n";
  else if (const std::optional<formats::FormatFault> extra = formats::ExtraFieldsFault(*read, path))
    err << "zuq: " << formats::Describe(*extra) << "\n";
}

int Word(CommandContext& c) {
  std::vector<std::string> names;
  std::string page = "page.htm";
  for (std::size_t i = 1; i < c.args.size(); ++i) {
    if (c.args[i] == "--page") {
      if (i + 1 == c.args.size()) {
        c.err << "zuq: --page takes a file name\n";
        return kUsage;
      }
      page = c.args[++i];
    } else {
      names.push_back(c.args[i]);
    }
  }
  if (names.empty()) {
    c.err << "usage: zuq word APPDIR NAME... [--page FILE]\n";
    return kUsage;
  }
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  if (!OpenProgram(tool, program, c.args[0], c.err, TitleScreen::CreatedWithoutLoad)) return kFailed;
  velmor::LoadSettings(program);
  velmor::LoadContentSettings(program);
  velmor::PrepareTempFolder(program);

  // The lesson window as a page of that file name opens it.
  velmor::Form1& lesson = program.Form1.get();
  program.state.CurrentPageFile = page;
  lesson.ResetWordCard();
  for (const std::string& name : names) {
    lesson.fNameFactory(name);
    ExplainWordFile(program, c.err);
  }

  auto codes = [&](const char* label, const ui::Label& l) {
    c.out << label << "=" << DecimalCodes(l.caption.get()) << "\n";
  };
  codes("Label2", lesson.Label2);
  codes("Label3", lesson.Label3);
  codes("Label4", lesson.Label4);
  codes("Label5", lesson.Label5);
  codes("Label11", lesson.Label11);
  c.out << "Label13=" << common::Cp1256ToUtf8(lesson.Label13.caption.get()) << "\n";
  codes("Label7", lesson.Label7);
  codes("Label8", lesson.Label8);
  codes("Label10", lesson.Label10);
  c.out << "Picture=" << lesson.Image1.picture.get() << "\n";
  c.out << "Sound=" << PlayingSound(tool.toolkit()) << "\n";
  const bool popup = program.Form5.loaded() && program.Form5->window.visible();
  c.out << "Popup=" << (popup ? common::Cp1256ToUtf8(program.Form5->Label1.caption.get()) : "") << "\n";
  c.out << "Exercise=" << (program.ExerciseBoardOpenings > 0 ? "true" : "false") << "\n";
  return kOk;
}

constexpr std::size_t kAnyNumber = 1u << 20;

}  // namespace

std::vector<Command> WordCommands() {
  return {{{"word"},
           "APPDIR NAME... [--page FILE]",
           "click the links NAME... in turn on a page whose file name is FILE (default page.htm) of a\n"
           "      program in APPDIR; print Label2, Label3, Label4, Label5, Label11 (glyph codes),\n"
           "      Label13 (text), Label7, Label8, Label10 (glyph codes), Picture and Sound (Windows\n"
           "      paths), Popup (the translation on show) and Exercise (true when the board opened)",
           Word,
           2,
           kAnyNumber}};
}

}  // namespace quenlory::zuq
