// The per-user settings store as INI files in a temporary config folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/posix_user_settings.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using platform::posix::PosixUserSettingsStore;

class UserSettingsTest : public ::testing::Test {
 protected:
  // Declared before store, whose initializer uses this folder's path; it is also destroyed after
  // the store.
  TempFolder config;
  // A config folder that does not exist yet: saving makes it.
  PosixUserSettingsStore store{config / "home/.config"};
};

TEST_F(UserSettingsTest, SettingsRoundTripInAnIniFilePerApplication) {
  ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", "Flags", "Loading", "1"));
  ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", "Flags", "Shown", "yes"));
  // Saving a key again replaces its value in place: the file below still lists Loading before
  // Shown, and has it once.
  ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", "Flags", "Loading", "0"));
  // These bytes are not valid UTF-8, so the value must come back byte for byte, without
  // conversion.
  ASSERT_TRUE(store.saveSetting("Other", "Main", "Name", "\xC7\xE1\xD9\xD1\xC8\xED\xC9"));
  EXPECT_EQ(store.getSetting("zuq\\Orlendis", "Flags", "Loading"), "0");
  // Application, section and key are each looked up without regard to ASCII case.
  EXPECT_EQ(store.getSetting("ZUQ\\orlendis", "flags", "SHOWN"), "yes");
  EXPECT_EQ(store.getSetting("Other", "Main", "Name"), "\xC7\xE1\xD9\xD1\xC8\xED\xC9");
  // The backslash in the application name becomes a folder level, and a new file gets CRLF line
  // ends.
  EXPECT_EQ(config.read("home/.config/zuq/Orlendis.ini"), "[Flags]\r\nLoading=0\r\nShown=yes\r\n");
  EXPECT_TRUE(config.exists("home/.config/Other.ini"));

  // Another spelling of the application finds the same file.
  ASSERT_TRUE(store.saveSetting("ZUQ\\ORLENDIS", "Flags", "Loading", "1"));
  EXPECT_EQ(config.read("home/.config/zuq/Orlendis.ini"), "[Flags]\r\nLoading=1\r\nShown=yes\r\n");
  // A single entry shows that the other spelling put no second file beside Orlendis.ini, which a
  // case-sensitive file system would allow.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config / "home/.config/zuq"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(UserSettingsTest, MissingSettingsAreNone) {
  // Nothing is saved yet, so this read meets a config folder that does not exist.
  EXPECT_EQ(store.getSetting("zuq\\Orlendis", "Flags", "Loading"), std::nullopt);
  ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", "Flags", "Loading", "1"));
  EXPECT_EQ(store.getSetting("zuq\\Orlendis", "Flags", "Other"), std::nullopt);
  EXPECT_EQ(store.getSetting("zuq\\Orlendis", "Other", "Loading"), std::nullopt);
  EXPECT_EQ(store.getSetting("zuq\\Elsewhere", "Flags", "Loading"), std::nullopt);
  EXPECT_EQ(store.getSetting("nothing\\Orlendis", "Flags", "Loading"), std::nullopt);
}

TEST_F(UserSettingsTest, RefusesNamesThatLeaveTheStoreOrBreakTheFile) {
  struct Case {
    std::string app, section, key, value;
  };
  // The first ten cases vary the application name; the rest break the INI syntax. The explicit
  // length 3 keeps the NUL inside "a\0b", and the value with a line break would otherwise add a
  // line break=1 of its own.
  const std::vector<Case> cases = {
      {"", "s", "k", "v"},
      {"\\zuq", "s", "k", "v"},
      {"zuq\\", "s", "k", "v"},
      {"zuq\\\\x", "s", "k", "v"},
      {".", "s", "k", "v"},
      {"..", "s", "k", "v"},
      {"zuq\\..\\..\\x", "s", "k", "v"},
      {"../x", "s", "k", "v"},
      {"a/b", "s", "k", "v"},
      {std::string("a\0b", 3), "s", "k", "v"},
      {"zuq", "", "k", "v"},
      {"zuq", "s", "", "v"},
      {"zuq", "s", "k", "line\r\nbreak=1"},
      {"zuq", "s]", "k", "v"},
      {"zuq", "s", "k=x", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app + "|" + c.section + "|" + c.key);
    EXPECT_FALSE(store.saveSetting(c.app, c.section, c.key, c.value));
    EXPECT_EQ(store.getSetting(c.app, c.section, c.key), std::nullopt);
  }
  // Nothing was written anywhere, inside the store or beside it.
  std::vector<std::string> files;
  // The walk starts at the temporary folder, above home/.config, so a climbing name is noticed
  // too: "../x" taken as a path would land in home.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(config.path()))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  // Comparing with an empty list makes a failure print the paths that were found.
  EXPECT_EQ(files, std::vector<std::string>{});
}

TEST_F(UserSettingsTest, KeepsTheRestOfAnExistingFile) {
  // The file has bare LF line ends, a comment and a key before the first section; changing one
  // value must keep them as they are.
  config.write("home/.config/zuq/Orlendis.ini", "; by hand\nother=1\n[Flags]\nLoading=1\n");
  ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", "Flags", "Loading", "0"));
  EXPECT_EQ(config.read("home/.config/zuq/Orlendis.ini"), "; by hand\nother=1\n[Flags]\nLoading=0\n");
}

}  // namespace
}  // namespace quenlory::testing
