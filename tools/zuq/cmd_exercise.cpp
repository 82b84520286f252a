// zuq exercise [--app APPDIR] PAGE [--drop Q A]... [--toggle R]... [--swap S T]...
// [--answer]: a page's exercise board as the courseware opens it, after the
// learner's actions, printed row by row.
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/text.h"
#include "platform/fake/fake_toolkit.h"
#include "tools/zuq/caption_render.h"
#include "tools/zuq/command.h"
#include "tools/zuq/program_folder.h"
#include "tools/zuq/tool_platform.h"
#include "tools/zuq/zuq_text.h"
#include "velmor/exercises/exercise_board.h"
#include "velmor/formats/exercise_markup.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::zuq {

namespace {

constexpr const char* kUsageLine =
    "usage: zuq exercise [--app APPDIR] PAGE [--drop Q A]... [--toggle R]... [--swap S T]... [--answer]\n";

// One learner action. Drop takes a row of lRight and then a row of lLeft, Swap takes two rows of
// lLeft, Toggle uses only first, as a row of lRight, and Answer uses neither number.
struct Action {
  enum Kind { Drop, Toggle, Swap, Answer } kind;
  int first = 0;
  int second = 0;
};

// An empty app means that page is a plain HTML file on disk; otherwise page is a file name inside
// that program.
struct ExerciseOptions {
  std::string app;
  std::string page;
  std::vector<Action> actions;
};

// Takes one to four digits, so the result lies in 0 to 9999 and std::stoi cannot overflow or
// throw. Signs and spaces are refused; "007" gives 7. Whether the board has the row is tested
// later, in Apply.
std::optional<int> RowNumber(const std::string& text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

// Reads an optional leading --app, then the page, then the actions in the order given. Anything
// malformed yields nullopt, which Exercise answers with the usage line.
std::optional<ExerciseOptions> Parse(const std::vector<std::string>& args) {
  ExerciseOptions o;
  std::size_t i = 0;
  if (i + 1 < args.size() && args[i] == "--app") {
    o.app = args[i + 1];
    i += 2;
  }
  // Also catches --app without a folder or in front of a missing page, as well as an action put
  // before the page.
  if (i >= args.size() || args[i].starts_with("--")) return std::nullopt;
  o.page = args[i++];
  while (i < args.size()) {
    const std::string& word = args[i];
    // The count of row numbers the word needs. Zero covers both --answer, which is handled next,
    // and unknown words, which are refused after it.
    const std::size_t rows = word == "--drop" || word == "--swap" ? 2 : word == "--toggle" ? 1 : 0;
    if (word == "--answer") {
      o.actions.push_back({Action::Answer});
      ++i;
      continue;
    }
    // The last operand sits at i + rows. For "PAGE --drop 2" that is 1 + 2 = 3 with only 3
    // arguments, so it is refused; "PAGE --drop 2 1" has 4 and passes.
    if (rows == 0 || i + rows >= args.size()) return std::nullopt;
    const std::optional<int> a = RowNumber(args[i + 1]);
    // A toggle has no second row, so 0 stands in and the single test below serves each action.
    const std::optional<int> b = rows == 2 ? RowNumber(args[i + 2]) : std::optional<int>(0);
    if (!a || !b) return std::nullopt;
    o.actions.push_back({word == "--drop" ? Action::Drop : word == "--swap" ? Action::Swap : Action::Toggle, *a, *b});
    i += rows + 1;
  }
  return o;
}

// The course font the board measures its statements in, as the screen has it.
std::unique_ptr<FontFace> WindowFont(const std::string& appFolder, std::ostream& err) {
  std::string path;
  std::error_code ec;
  if (!appFolder.empty()) {
    const std::filesystem::path own = std::filesystem::path(appFolder) / "Data" / "Fonts" / "a01.ttf";
    if (std::filesystem::is_regular_file(own, ec)) path = own.string();
  }
  // Reached when no program folder was given or it has no a01.ttf of its own.
  if (path.empty()) path = FontPath("a01");
  if (path.empty()) return nullptr;
  std::string error;
  auto font = FontFace::Open(path, PixelsOfPoints(20.25), error);
  if (!font) err << "zuq: " << error << "\n";
  return font;
}

// Course-font caption widths as the window layer measures them: the widest line
// by glyph advances, rounded to whole pixels.
int MeasureCourseText(const FontFace& font, const std::string& text) {
  double widest = 0;
  for (const std::string& line : common::SplitLines(text)) {
    // Starts again at zero for each line, since LayOutCourseCodes reports the line's width through
    // this variable.
    double width = 0;
    LayOutCourseCodes(font, line, width);
    widest = std::max(widest, width);
  }
  // Rounding comes after the widest line is chosen. A width of 41.5 becomes 42, as lround rounds
  // halves away from zero.
  return static_cast<int>(std::lround(widest));
}

// Writes eight digits, highest four bits first, and keeps leading zeros: 0xC0FF comes out as
// 0x0000C0FF.
std::string Hex(ui::Colour c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
  return out;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

int Border(const ui::Label& l) { return l.borderStyle.get() == ui::BorderStyle::FixedSingle ? 1 : 0; }

// Prints the board's state as name=value lines, with rows counted from 0 as in the command's
// arguments. Captions go through DecimalCodes, so they appear as character codes and not as text.
void PrintBoard(velmor::FrmSpecial& board, std::ostream& out) {
  const formats::ExerciseTables& t = board.tables();
  out << "Kind=" << t.ExerciseKind << "\n";
  out << "ItemCount=" << t.ItemCount << "\n";
  out << "Rows=" << board.rowCount() << "\n";
  for (int r = 0; r < board.rowCount(); ++r) {
    const ui::Label& right = board.lRight[r];
    const ui::Label& left = board.lLeft[r];
    const ui::Line& join = board.lJoin[r];
    const ui::Label& score = board.LblScore[r];
    const std::string n = std::to_string(r);
    out << "lRight" << n << ".Caption=" << DecimalCodes(right.caption.get()) << "\n";
    out << "lLeft" << n << ".Caption=" << DecimalCodes(left.caption.get()) << "\n";
    out << "LblScore" << n << ".Caption=" << DecimalCodes(score.caption.get()) << "\n";
    out << "lRight" << n << ".Top=" << right.top.get() << "\n";
    out << "lRight" << n << ".Visible=" << Bool(right.visible) << "\n";
    out << "lRight" << n << ".BackColor=" << Hex(right.backColor) << "\n";
    out << "lRight" << n << ".Border=" << Border(right) << "\n";
    out << "lLeft" << n << ".Top=" << left.top.get() << "\n";
    out << "lLeft" << n << ".Height=" << left.height.get() << "\n";
    out << "lLeft" << n << ".BackColor=" << Hex(left.backColor) << "\n";
    out << "lLeft" << n << ".Border=" << Border(left) << "\n";
    out << "lLeft" << n << ".Tag=" << left.tag.get() << "\n";
    out << "lJoin" << n << ".Visible=" << Bool(join.visible) << "\n";
    out << "lJoin" << n << ".Tag=" << join.tag.get() << "\n";
    out << "LblScore" << n << ".Top=" << score.top.get() << "\n";
    out << "LblScore" << n << ".Tag=" << score.tag.get() << "\n";
  }
}

// The actions on the open board; false with a message for a row it lacks.
bool Apply(ToolPlatform& tool, velmor::FrmSpecial& board, const std::vector<Action>& actions, std::ostream& err) {
  // Actions run in order, each on the board the earlier ones left. The first missing row stops the
  // run, and the caller then prints no board at all.
  for (const Action& a : actions) {
    switch (a.kind) {
      case Action::Drop:
        // Both rows are tested before either is indexed, so a wrong number ends in a message and
        // the board is left as it was.
        if (!board.lRight.contains(a.first) || !board.lLeft.contains(a.second)) {
          err << "zuq: --drop " << a.first << " " << a.second << ": the board has no such row\n";
          return false;
        }
        tool.toolkit().drag(board.lRight[a.first], &board.lLeft[a.second], 0, 0);
        break;
      case Action::Swap:
        if (!board.lLeft.contains(a.first) || !board.lLeft.contains(a.second)) {
          err << "zuq: --swap " << a.first << " " << a.second << ": the board has no such row\n";
          return false;
        }
        // Same drag as for a drop, but it starts from an lLeft label; the source column is what
        // tells the two actions apart.
        tool.toolkit().drag(board.lLeft[a.first], &board.lLeft[a.second], 0, 0);
        break;
      case Action::Toggle:
        if (!board.lRight.contains(a.first)) {
          err << "zuq: --toggle " << a.first << ": the board has no such row\n";
          return false;
        }
        ui::Raise(board.lRight[a.first].onClick);
        break;
      case Action::Answer: tool.toolkit().sendCommand(board.Flash2, "answer", ""); break;
    }
  }
  return true;
}

int Exercise(CommandContext& c) {
  const std::optional<ExerciseOptions> o = Parse(c.args);
  if (!o) {
    c.err << kUsageLine;
    return kUsage;
  }
  std::error_code ec;
  // Only a plain page is tested here. With --app, PAGE is a name inside the program and need not
  // exist relative to the working folder.
  if (o->app.empty() && !std::filesystem::is_regular_file(o->page, ec)) {
    c.err << "zuq: " << o->page << " is not a file\n";
    return kFailed;
  }
  // Stays alive until the function ends, because the textMeasure callback below holds a reference
  // to it.
  const std::unique_ptr<FontFace> font = WindowFont(o->app, c.err);
  if (!font) {
    c.err << "zuq: no course font a01 to measure the board's text with\n";
    return kFailed;
  }

  // Declared before the program, which is built on its platform, so that the program is destroyed
  // first.
  ToolPlatform tool;
  std::string folder = o->app;
  std::string pageName = o->page;
  if (o->app.empty()) {
    // A plain page is enciphered into "m1" of the run's scratch folder, where the
    // board finds and deciphers it as a lesson page.
    folder = tool.scratchFolder();
    if (folder.empty()) {
      c.err << "zuq: cannot make a temporary folder\n";
      return kFailed;
    }
    std::filesystem::create_directory(std::filesystem::path(folder) / "m1", ec);
    pageName = std::filesystem::path(o->page).filename().string();
  }
  velmor::Program program(tool.platform());
  if (!OpenProgram(tool, program, folder, c.err)) return kFailed;
  velmor::ProgramState& s = program.state;
  if (o->app.empty()) {
    // Any key does for a page that only this run reads.
    s.PagePassPhrase = "zuq exercise";
    s.KeyFiller = "x";
    // For "lesson.html" the enciphered copy is m1\lesson.s, while PagePaths[1] below still names
    // lesson.html. The pass phrase and filler are set before this call, as the page is enciphered
    // with them.
    const std::string stem = std::filesystem::path(pageName).stem().string();
    velmor::CryptFile(program, tool.windowsPathOf(o->page), velmor::ProgramPath(program, "m1\\" + stem + ".s"),
                      s.PagePassPhrase, true);
  } else {
    velmor::LoadContentSettings(program);
  }
  // Page numbers count from 1, so the single page goes into slot 1 and CurrentPage selects it.
  s.PagePaths[1] = "\\M1\\" + pageName;
  s.CurrentPage = 1;

  fake::FakeToolkit& toolkit = tool.toolkit();
  // Set before the board opens, so that its layout uses real font widths. The font asked for is
  // ignored and every text is measured in a01.
  toolkit.textMeasure = [&font](const ui::FontSpec&, const std::string& text) {
    return MeasureCourseText(*font, text);
  };
  // Holds the board's lines back until the actions are known to have worked, so a failed run
  // leaves no partial board on the output.
  std::ostringstream shown;
  // Starts true so that a page which opens no board is not taken for a failed action.
  bool applied = true;
  bool printed = false;
  // Called while ShowExerciseBoard has the board open, which is when the actions can act on it. It
  // must be installed before that call.
  toolkit.onModal = [&](ui::Window&) {
    velmor::FrmSpecial& board = program.FrmSpecial.get();
    applied = Apply(tool, board, o->actions, c.err);
    if (applied) PrintBoard(board, shown);
    printed = true;
  };
  velmor::ShowExerciseBoard(program);
  if (!applied) return kFailed;
  // No modal window came up, so the page has no board to show; zeros keep the output in the same
  // form.
  if (!printed) shown << "Kind=0\nItemCount=0\nRows=0\n";
  c.out << shown.str();
  for (const auto& box : toolkit.messageBoxes()) c.out << "MessageBox=" << common::Cp1256ToUtf8(box.text) << "\n";
  return kOk;
}

}  // namespace

std::vector<Command> ExerciseCommands() {
  return {{{"exercise"},
           "[--app APPDIR] PAGE [--drop Q A]... [--toggle R]... [--swap S T]... [--answer]",
           "open the exercise board of a lesson page (PAGE a page file name of the program in APPDIR, or\n"
           "      without --app a plain HTML file), apply the actions in order (rows from 0), and print\n"
           "      Kind=, ItemCount=, Rows=, each row's captions (codes), tops, colours, borders, tags, and\n"
           "      one MessageBox=<text> line for each message shown",
           Exercise,
           1,
           1000}};
}

}  // namespace quenlory::zuq
