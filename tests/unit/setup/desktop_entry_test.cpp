// The launcher's text: values escaped as desktop entries need, the program's
// path quoted as one Exec argument, and texts no entry can hold refused.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "setup/desktop_entry.h"

namespace quenlory::testing {
namespace {

using setup::DesktopEntryText;
using setup::DesktopEntryValue;
using setup::QuotedExecArgument;

struct ValueCase {
  std::string text;
  std::optional<std::string> value;
};

class DesktopEntryValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DesktopEntryValueTest, EscapesOrRefuses) { EXPECT_EQ(DesktopEntryValue(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, DesktopEntryValueTest,
    ::testing::Values(ValueCase{"Tavenmoor 4", "Tavenmoor 4"},
                      // Readers drop blanks around a value: the outer ones are kept as escapes.
                      ValueCase{" Tavenmoor 4 ", "\\sTavenmoor 4\\s"}, ValueCase{" ", "\\s"},
                      ValueCase{"a\\b", "a\\\\b"}, ValueCase{"line\nend", "line\\nend"},
                      ValueCase{"tab\tcr\r", "tab\\tcr\\r"},
                      ValueCase{"\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A", "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A"},
                      ValueCase{"[Desktop Entry]=x;", "[Desktop Entry]=x;"},
                      // Control characters with no escape, and what is not UTF-8.
                      ValueCase{"bell\x07", std::nullopt}, ValueCase{"del\x7F", std::nullopt},
                      ValueCase{std::string("nul\0x", 5), std::nullopt}, ValueCase{"cp1256 \xE1", std::nullopt},
                      ValueCase{"overlong \xC0\xAF", std::nullopt}, ValueCase{"surrogate \xED\xA0\x80", std::nullopt},
                      ValueCase{"cut \xE2\x82", std::nullopt},
                      ValueCase{"past U+10FFFF \xF4\x90\x80\x80", std::nullopt}));

TEST(QuotedExecArgumentTest, QuotesTheShellsSpecialCharactersAndDoublesPercent) {
  EXPECT_EQ(QuotedExecArgument("/home/a b/Velmor.exe"), "\"/home/a b/Velmor.exe\"");
  EXPECT_EQ(QuotedExecArgument("/x\"`$\\y"), "\"/x\\\"\\`\\$\\\\y\"");
  EXPECT_EQ(QuotedExecArgument("/100%/%f"), "\"/100%%/%%f\"");
  EXPECT_EQ(QuotedExecArgument("/it's;&|<>"), "\"/it's;&|<>\"");
}

TEST(DesktopEntryTextTest, EscapesTheArgumentThenTheValue) {
  const std::optional<std::string> entry =
      DesktopEntryText({.name = "Tavenmoor 4", .program = "/c/$(id)\\x/Velmor.exe", .icon = "/c/a\\b.png"});
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry,
            "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\nComment=Arabic for speakers of other languages\n"
            "Exec=\"/c/\\\\$(id)\\\\\\\\x/Velmor.exe\"\nIcon=/c/a\\\\b.png\nTerminal=false\n"
            "Categories=Education;Languages;\n");
}

TEST(DesktopEntryTextTest, RefusesWhatNoEntryCanHold) {
  EXPECT_EQ(DesktopEntryText({.name = "Tavenmoor 4", .program = "/c/\x01/Velmor.exe", .icon = std::nullopt}),
            std::nullopt);
  EXPECT_EQ(DesktopEntryText({.name = "", .program = "/c/Velmor.exe", .icon = std::nullopt}), std::nullopt);
  EXPECT_EQ(DesktopEntryText({.name = "Tav\x1B", .program = "/c/Velmor.exe", .icon = std::nullopt}), std::nullopt);
  // A picture no value can hold is left out; the launcher still starts the course.
  const std::optional<std::string> entry =
      DesktopEntryText({.name = "Tavenmoor 4", .program = "/c/Velmor.exe", .icon = "/c/\x01.png"});
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->find("Icon="), std::string::npos);
}

}  // namespace
}  // namespace quenlory::testing
