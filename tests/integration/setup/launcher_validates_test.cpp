// The launcher for install folders with hostile names: desktop-file-validate
// accepts every one, and its Exec line, read back by the rules desktops
// follow, names exactly the installed program.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "setup/desktop_entry.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// A value's escapes undone.
std::string Unescaped(const std::string& value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    // Taking the escaped character here keeps it from being read again: two backslashes and an s
    // give one backslash and an s, not a backslash and a space.
    const char next = value[++i];
    text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return text;
}

// The one quoted argument of an Exec value, unquoted and its "%%" taken back.
std::optional<std::string> OnlyArgument(const std::string& exec) {
  if (exec.size() < 2 || exec.front() != '"' || exec.back() != '"') return std::nullopt;
  std::string argument;
  // The bounds leave out the opening and closing quotes.
  for (std::size_t i = 1; i + 1 < exec.size(); ++i) {
    char c = exec[i];
    if (c == '"') return std::nullopt;  // a second argument
    // The loop condition guarantees a character after the backslash. An escaped quote is taken
    // here, after the check above, and so does not count as the end of the argument.
    if (c == '\\') c = exec[++i];
    // Of a doubled percent sign one is skipped: 100%% gives 100%.
    if (c == '%' && exec[i + 1] == '%') ++i;
    argument += c;
  }
  return argument;
}

std::string ValueOf(const std::string& entry, const std::string& key) {
  // The line break before the key ties the match to the start of a line, so Exec does not match
  // inside TryExec.
  const std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  // The 2 stands for the line break and the equals sign around the key: for Exec the value starts
  // 6 characters after the match.
  const std::size_t start = at + key.size() + 2;
  // Without a closing line break the length is larger than what is left, and substr stops at the
  // end of the text.
  return entry.substr(start, entry.find('\n', start) - start);
}

class LauncherValidatesTest : public ::testing::TestWithParam<std::string> {
 protected:
  TempFolder scratch;
};

TEST_P(LauncherValidatesTest, DesktopsAcceptItAndStartTheInstalledProgram) {
  // The parameter goes into the program path and the name but not into the shell command below,
  // which uses just the scratch folder's paths.
  const std::string program = "/home/learner/" + GetParam() + "/Quenlory/Velmor.exe";
  const std::optional<std::string> entry =
      setup::DesktopEntryText({.name = GetParam() + " Tavenmoor 4", .program = program, .icon = std::nullopt});
  ASSERT_TRUE(entry);
  scratch.write("Velmor.desktop", *entry);

  const std::string command = "desktop-file-validate '" + (scratch / "Velmor.desktop") + "' > '" + (scratch / "out") +
                              "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << scratch.read("out") << *entry;
  EXPECT_EQ(scratch.read("out"), "");
  // The value's escapes are undone before the quoting, since they are the outer layer. Four
  // backslashes in the Exec line become two in Unescaped and one in OnlyArgument.
  EXPECT_EQ(OnlyArgument(Unescaped(ValueOf(*entry, "Exec"))), program) << *entry;
  EXPECT_EQ(Unescaped(ValueOf(*entry, "Name")), GetParam() + " Tavenmoor 4");
}

INSTANTIATE_TEST_SUITE_P(FolderNames, LauncherValidatesTest,
                         ::testing::Values("plain", "with space", "it's", "say \"hi\"", "$(touch pwned)", "`id`",
                                           "${HOME}", "back\\slash", "\\\\double", "100%", "%f %u %%", "line\nend",
                                           "tab\there", " lead", "trail ", "semi;colon&amp|pipe", "=equals[bracket]",
                                           "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A"));

}  // namespace
}  // namespace quenlory::testing
