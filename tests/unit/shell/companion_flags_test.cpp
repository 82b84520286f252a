// Where the courseware writes its companion's flags: the section of its own
// program folder, so that courses installed in different folders each steer
// their own indicator. Written through the real per-user store, every
// section is one it takes and gives back without touching another's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/companion_section.h"
#include "platform/posix/posix_user_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/velmor_support/velmor_fixture.h"
#include "velmor/session/companion_flags.h"

namespace quenlory::testing {
namespace {

struct SectionCase {
  std::string programFolder;
  std::string section;
};

// The installed course keeps "Verb"; every other folder gets its own.
const std::vector<SectionCase> kSections = {
    {"C:\\Quenlory", "Verb"},
    {"C:\\Quenlory\\", "Verb"},
    {"c:\\QUENLORY", "Verb"},  // the same folder to Windows
    {"C:\\Quenlory2", "Verb C:\\QUENLORY2"},
    {"C:\\Quenlory\\Old", "Verb C:\\QUENLORY\\OLD"},
    {"Z:\\home\\ana\\Courses\\Arabic", "Verb Z:\\HOME\\ANA\\COURSES\\ARABIC"},
    {"Z:\\home\\ana\\Courses\\Arabic\\", "Verb Z:\\HOME\\ANA\\COURSES\\ARABIC"},
    {"Z:\\", "Verb Z:"},
    // What a section header cannot hold or would lose: blanks (trimmed at
    // its ends), line ends, "]" (ends the name), "[" and the escape "%".
    {"Z:\\media\\Arabic 2", "Verb Z:\\MEDIA\\ARABIC%202"},
    {"Z:\\media\\Arabic%202", "Verb Z:\\MEDIA\\ARABIC%25202"},
    {"Z:\\media\\cd ", "Verb Z:\\MEDIA\\CD%20"},
    {"Z:\\media\\cd", "Verb Z:\\MEDIA\\CD"},
    {"Z:\\a]b[c", "Verb Z:\\A%5DB%5BC"},
    {"Z:\\a\tb\rc\nd", "Verb Z:\\A%09B%0DC%0AD"},
    {std::string("Z:\\a\0b", 6), "Verb Z:\\A%00B"},
    {"Z:\\x\x7F", "Verb Z:\\X%7F"},
    // Arabic folder names (code page 1256) have no case: kept as they are.
    {"Z:\\\xC7\xE1\xDA\xD1\xC8\xED\xC9", "Verb Z:\\\xC7\xE1\xDA\xD1\xC8\xED\xC9"},
};

class CompanionFlagsTest : public VelmorTest {};

TEST_F(CompanionFlagsTest, EachProgramFolderWritesItsFlagsInItsOwnSection) {
  for (const SectionCase& c : kSections) {
    EXPECT_EQ(common::CompanionSection(c.programFolder), c.section) << c.programFolder;
    fakes.processes.setProgramFolder(c.programFolder);
    const std::size_t before = fakes.userSettings.writes().size();
    velmor::SaveCompanionFlag(program, common::kCompanionVisible, true);
    velmor::SaveCompanionOwner(program);
    const auto& writes = fakes.userSettings.writes();
    ASSERT_EQ(writes.size(), before + 2) << c.programFolder;
    for (std::size_t i = before; i < writes.size(); ++i) {
      EXPECT_EQ(writes[i].app, "zuq\\Orlendis");
      EXPECT_EQ(writes[i].section, c.section) << c.programFolder;
    }
  }
}

TEST_F(CompanionFlagsTest, EverySectionIsOneTheStoreKeepsApartFromTheOthers) {
  TempFolder config;
  platform::posix::PosixUserSettingsStore store(config.path());
  for (const SectionCase& c : kSections)
    EXPECT_TRUE(store.saveSetting("zuq\\Orlendis", c.section, "Owner", c.section)) << c.section;
  // Folders of different sections never read each other's flags.
  for (const SectionCase& c : kSections)
    EXPECT_EQ(store.getSetting("zuq\\Orlendis", c.section, "Owner"), c.section) << c.section;
}

}  // namespace
}  // namespace quenlory::testing
