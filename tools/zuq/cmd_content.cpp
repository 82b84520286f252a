// zuq encipher / decipher, pack create / list / extract, fetch: the page cipher,
// pack archives and media fetcher as authors use them and the courseware runs them.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/file_system.h"
#include "tools/zuq/command.h"
#include "tools/zuq/download_signals.h"
#include "tools/zuq/options.h"
#include "tools/zuq/program_folder.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/content/media_names.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/page_cipher.h"
#include "velmor/formats/format_fault.h"
#include "velmor/formats/pack_archive.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::zuq {

namespace {

// A member name as the course's archives hold them: printable, without a path
// separator or any character no Windows file name has.
bool NamesAFile(const std::string& name) {
  if (name.empty()) return false;
  for (const char ch : name) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the control character
    // test. The cast keeps such names allowed.
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F || std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) return false;
  }
  return true;
}

// Words for the result codes of ExtractFromPack other than 1, which is success. The shift is named
// for 0 because a wrong shift restores other names, so the member isn't found.
std::string ExtractResultReason(std::int32_t result, std::uint8_t shift) {
  switch (result) {
    case 0: return "the archive holds no member of that name (with shift " + std::to_string(shift) + ")";
    case -1: return "no such archive file";
    case -2: return "not a pack archive (its first 8 bytes are not \"" + std::string(formats::kPackMagic) + "\")";
    case -3: return "the archive's gap is 0 or above " + std::to_string(formats::kPackMaxGap);
    case -4: return "the archive counts more than " + std::to_string(formats::kPackMaxMembers) + " members";
    default: return "result " + std::to_string(result);
  }
}

// A program lying in the host folder APPDIR: its folder, its content settings.
bool LoadApp(ToolPlatform& tool, velmor::Program& program, const std::string& appFolder, std::ostream& err) {
  if (!OpenProgram(tool, program, appFolder, err)) return false;
  velmor::LoadContentSettings(program);
  return true;
}

// The shift of --shift, else the one of --app's settings (already loaded).
bool ApplyShift(const Options& o, velmor::ProgramState& s, std::ostream& err) {
  // Without --shift the state keeps the shift it has, so the caller must load --app's settings
  // before this.
  const auto it = o.values.find("--shift");
  if (it == o.values.end()) return true;
  int shift = -1;
  const std::string& text = it->second;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shift);
  // The text must be used up to its end, so 12a is refused although 12 parses. Parsing into an int
  // lets 300 fail the range test instead of wrapping to 44 in the cast below.
  if (ec != std::errc() || end != text.data() + text.size() || shift < 0 || shift > 255) {
    err << "zuq: --shift takes a whole number from 0 to 255\n";
    return false;
  }
  s.PackShift = static_cast<std::uint8_t>(shift);
  return true;
}

// The pack commands' options: --app's content settings, then --shift over them;
// kOk or the command's exit code.
int LoadAppAndShift(ToolPlatform& tool, velmor::Program& program, const Options& o, std::ostream& err) {
  if (o.has("--app") && !LoadApp(tool, program, o.values.at("--app"), err)) return kFailed;
  if (!ApplyShift(o, program.state, err)) return kUsage;
  return kOk;
}

// Serves both encipher and decipher, which differ only in the flag handed to CryptFile. --app
// fills the program state first, then single options replace parts of it. Phrase and filler are
// checked here before a file is touched, so a missing key ends as a usage error.
int Crypt(CommandContext& c, bool encipher) {
  const auto o = ParseOptions(c, {"--app", "--pass", "--filler", "--default-pass"}, {});
  if (!o || o->positional.size() != 2) return kUsage;
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  velmor::ProgramState& s = program.state;
  if (o->has("--app") && !LoadApp(tool, program, o->values.at("--app"), c.err)) return kFailed;
  if (o->has("--filler")) {
    // The size is in bytes, so a character that takes several bytes in UTF-8 is refused.
    if (o->values.at("--filler").size() != 1) {
      c.err << "zuq: --filler takes one character\n";
      return kUsage;
    }
    s.KeyFiller = o->values.at("--filler");
  }
  if (o->has("--default-pass")) s.DefaultPassPhrase = o->values.at("--default-pass");
  // A given but empty --pass differs from none: it overrides the page pass phrase of --app, and
  // the next line then falls back on the default pass phrase.
  const std::string pass = o->has("--pass") ? o->values.at("--pass") : s.PagePassPhrase;
  // `phrase` serves only the checks below. CryptFile gets `pass`, which may be empty, and finds
  // the default in the program state.
  const std::string& phrase = pass.empty() ? s.DefaultPassPhrase : pass;
  if (phrase.empty()) {
    c.err << "zuq: no pass phrase: give --app APPDIR or --pass\n";
    return kUsage;
  }
  // The phrase counts twice toward the key length, so 5 characters cover 10. Only a phrase that
  // falls short of the length needs the filler.
  if (2 * phrase.size() < formats::kCipherKeyLength && s.KeyFiller.empty()) {
    c.err << "zuq: no key filler: give --app APPDIR or --filler\n";
    return kUsage;
  }
  const std::string& source = o->positional[0];
  const std::string& destination = o->positional[1];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) {
    c.err << "zuq: " << source << " is not a file\n";
    return kFailed;
  }
  const std::string from = tool.windowsPathOf(source);
  const std::string to = tool.windowsPathOf(destination);
  // Read before CryptFile runs, so the size to compare with is the source's own even when SRC and
  // DST are the same file. The comparison rests on the cipher keeping the length.
  const auto before = tool.files().readFile(from, std::filesystem::file_size(source, ec));
  velmor::CryptFile(program, from, to, pass, encipher);
  // CryptFile ignores a failed write; a person running the tool is told.
  const auto written = tool.files().fileSize(to);
  if (!before || !written || *written != before->size()) {
    c.err << "zuq: could not write " << destination << "\n";
    return kFailed;
  }
  return kOk;
}

int Encipher(CommandContext& c) { return Crypt(c, true); }
int Decipher(CommandContext& c) { return Crypt(c, false); }

// The first positional is the archive and the rest are its members, in order. All members are read
// and the archive is built in memory before the destination is replaced, so an unreadable member
// leaves an existing archive alone.
int PackCreate(CommandContext& c) {
  const auto o = ParseOptions(c, {"--app", "--shift", "--gap"}, {"--plain"});
  if (!o || o->positional.size() < 2) return kUsage;
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  // A code other than kOk has already been explained in `err`, so it is just passed on.
  if (const int code = LoadAppAndShift(tool, program, *o, c.err); code != kOk) return code;
  formats::PackLayout layout{.shift = program.state.PackShift, .gap = 1, .plain = o->has("--plain")};
  if (o->has("--gap")) {
    const std::string& text = o->values.at("--gap");
    // Parses straight into the layout, so a number too large for the field's type comes back as an
    // error in `ec`. The default gap of 1 holds only without --gap.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), layout.gap);
    if (ec != std::errc() || end != text.data() + text.size()) {
      c.err << "zuq: --gap takes a whole number\n";
      return kUsage;
    }
  }
  std::vector<formats::PackMember> members;
  for (std::size_t i = 1; i < o->positional.size(); ++i) {
    const std::string& file = o->positional[i];
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // Opening alone isn't enough, as a directory can open as a stream on some systems.
    if (!in || !std::filesystem::is_regular_file(file, ec)) {
      c.err << "zuq: cannot read " << file << "\n";
      return kFailed;
    }
    // Only the file name is stored: media/cat.wav becomes the member cat.wav.
    members.push_back({velmor::FileNameOf(tool.windowsPathOf(file)),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  const std::string archive = formats::WritePack(members, layout);
  if (!tool.files().replaceFile(tool.windowsPathOf(o->positional[0]), archive)) {
    c.err << "zuq: could not write " << o->positional[0] << "\n";
    return kFailed;
  }
  return kOk;
}

int PackList(CommandContext& c) {
  const auto o = ParseOptions(c, {"--app", "--shift"}, {});
  if (!o || o->positional.size() != 1) return kUsage;
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  if (const int code = LoadAppAndShift(tool, program, *o, c.err); code != kOk) return code;
  const auto file = tool.files().openForReading(tool.windowsPathOf(o->positional[0]));
  if (!file) {
    c.err << "zuq: cannot read " << o->positional[0] << "\n";
    return kFailed;
  }
  const formats::Parsed<formats::PackHeader> header = formats::ReadPackHeader(*file);
  if (!header) {
    c.err << "zuq: " << o->positional[0] << " is not a valid archive (result "
          << velmor::PackRefusalCode(header.fault()) << ": " << formats::Describe(header.fault()) << ")\n";
    return kFailed;
  }
  formats::PackWalker walk(*file, *header, program.state.PackShift);
  // Names are gathered first and printed only after the whole walk, so a failure halfway prints no
  // partial list.
  std::vector<std::string> names;
  while (const auto entry = walk.next()) {
    // Names of another shift restore to bytes that name no file.
    if (!NamesAFile(entry->name)) {
      // The position counts from 1: with two names accepted, the failing one is member 3. The
      // shift is widened to int because a uint8_t would print as a character.
      c.err << "zuq: " << o->positional[0] << " is not a pack archive of shift " << int{program.state.PackShift}
            << ": member " << names.size() + 1 << "'s name does not restore to a file name\n";
      return kFailed;
    }
    names.push_back(entry->name);
  }
  for (const std::string& name : names) c.out << name << "\n";
  return kOk;
}

int PackExtract(CommandContext& c) {
  const auto o = ParseOptions(c, {"--app", "--shift"}, {});
  if (!o || o->positional.size() != 3) return kUsage;
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  if (const int code = LoadAppAndShift(tool, program, *o, c.err); code != kOk) return code;
  // Archive and destination are host paths and are converted; the member name is looked up as
  // typed.
  const std::int32_t result = velmor::ExtractFromPack(program, tool.windowsPathOf(o->positional[0]), o->positional[1],
                                                      tool.windowsPathOf(o->positional[2]));
  // The code goes to the output on success and failure alike, so a script can read it; the
  // explanation goes to `err`.
  c.out << result << "\n";
  if (result == 1) return kOk;
  c.err << "zuq: " << o->positional[1] << " not extracted: " << ExtractResultReason(result, program.state.PackShift)
        << "\n";
  return kFailed;
}

// Needs no ParseOptions, as the command takes exactly two arguments, which the table below
// demands. The program's settings and temp folder are set up before the fetch that works with
// them.
int Fetch(CommandContext& c) {
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  velmor::ProgramState& s = program.state;
  if (!LoadApp(tool, program, c.args[0], c.err)) return kFailed;
  velmor::LoadSettings(program);
  velmor::PrepareTempFolder(program);
  {
    // Lives only for this block, so the signals are handled specially just during the fetch.
    // `received` has to be asked before the block ends.
    const DownloadEndSignals ending(tool.platform().http);
    velmor::FetchFile(program, c.args[1]);
    if (const int signal = ending.received(); signal != 0) {
      c.err << "zuq: fetch ended by signal " << signal << "; the download was dropped\n";
      // The usual shell convention: SIGINT, 2, gives 130 and SIGTERM, 15, gives 143.
      return 128 + signal;
    }
  }
  // FetchFile leaves its outcome in the program state, which is printed here. An empty target
  // counts as not existing without asking the file system. A fetch that found nothing still exits
  // with kOk; callers read Exists.
  c.out << "FetchTarget=" << s.FetchTarget << "\n"
        << "Exists=" << (!s.FetchTarget.empty() && tool.files().fileExists(s.FetchTarget) ? "true" : "false") << "\n"
        << "Busy=" << (s.Busy ? "true" : "false") << "\n";
  return kOk;
}

// 1048576, in effect no upper limit on the files given to pack create.
constexpr std::size_t kAnyNumber = 1u << 20;

}  // namespace

// The two numbers that end each entry are the fewest and most arguments. An option with a value
// counts as two, so encipher allows 2 + 4 * 2 = 10 and pack list 1 + 2 * 2 = 5. A new option must
// raise the upper number.
std::vector<Command> ContentCommands() {
  const std::string cipherOptions = "SRC DST [--app APPDIR] [--pass P] [--filler C] [--default-pass D]";
  return {
      {{"encipher"},
       cipherOptions,
       "encipher the page SRC into DST with APPDIR's page pass phrase, or P ('' = the default pass phrase)",
       Encipher,
       2,
       10},
      {{"decipher"}, cipherOptions, "decipher SRC into DST, as encipher takes its key", Decipher, 2, 10},
      {{"pack", "create"},
       "ARCHIVE FILE... [--app APPDIR] [--shift N] [--gap N] [--plain]",
       "write a pack archive of the files, stored under their names in the order given",
       PackCreate,
       2,
       kAnyNumber},
      {{"pack", "list"}, "ARCHIVE [--app APPDIR] [--shift N]", "print the member names, one a line", PackList, 1, 5},
      {{"pack", "extract"},
       "ARCHIVE MEMBER DEST [--app APPDIR] [--shift N]",
       "write MEMBER to DEST and print ExtractFromPack's result code",
       PackExtract,
       3,
       7},
      {{"fetch"},
       "APPDIR MEDIAPATH",
       "fetch MEDIAPATH into the cache as a program in APPDIR would; print FetchTarget, Exists and Busy (SIGTERM or "
       "SIGINT drop the download: exit status 128 + the signal)",
       Fetch,
       2,
       2},
  };
}

}  // namespace quenlory::zuq
