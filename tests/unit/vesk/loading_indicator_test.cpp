// The loading indicator against the fake toolkit's virtual clock: what its
// window and the program do as the courseware's flags change in the store.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/step_failure_check.h"
#include "tests/unit/ui/case_name.h"
#include "vesk/vesk_program.h"

namespace quenlory::testing {
namespace {

using vesk::kPollIntervalMs;
using vesk::kStepIntervalMs;

// One moment of a run: the courseware writes a flag (none when key is
// null), a poll goes by, and the indicator should then be as given.
struct FlagStep {
  const char* key;
  const char* value;
  bool shown;
  bool ended;
};

struct FlagPreset {
  const char* key;
  const char* value;
};

struct FlagCase : Case {
  std::vector<FlagPreset> before;  // in the store when Vesk starts
  bool shownAtStart;
  bool endedAtStart;
  std::vector<FlagStep> steps;
};

class VeskTest : public ::testing::Test {
 protected:
  // The courseware's side: a plain store of the text value.
  void write(const std::string& key, const std::string& value) {
    services.userSettings.saveSetting("zuq\\Orlendis", "Verb", key, value);
  }
  vesk::LoadingIndicator& start() {
    indicator = vesk::StartVesk(services.platform);
    return *indicator;
  }
  bool shown() const { return indicator->window.visible(); }
  bool ended() const { return services.toolkit.endRequested(); }
  void poll() { services.toolkit.advance(kPollIntervalMs); }

  StepFailureCheck stepFailures;
  MemoryFileSystem files;
  fake::FakeServices services{files};
  std::unique_ptr<vesk::LoadingIndicator> indicator;
};

class VeskFlagSequence : public VeskTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(VeskFlagSequence, WindowAndProgramFollowTheFlags) {
  const FlagCase& c = GetParam();
  for (const FlagPreset& p : c.before) write(p.key, p.value);
  start();
  EXPECT_EQ(shown(), c.shownAtStart) << "at start";
  EXPECT_EQ(ended(), c.endedAtStart) << "at start";
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const FlagStep& s = c.steps[i];
    if (s.key) write(s.key, s.value);
    poll();
    EXPECT_EQ(shown(), s.shown) << "after step " << i;
    EXPECT_EQ(ended(), s.ended) << "after step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, VeskFlagSequence,
    ::testing::Values(
        // No courseware has written anything yet: no file, no keys.
        FlagCase{
            {"store empty"}, {}, false, false, {{nullptr, nullptr, false, false}, {nullptr, nullptr, false, false}}},
        FlagCase{{"page loads and is shown"},
                 {{"Nothing", "False"}, {"Visible", "False"}},
                 false,
                 false,
                 {{"Visible", "True", true, false},
                  {nullptr, nullptr, true, false},
                  {"Visible", "False", false, false},
                  {"Visible", "True", true, false},
                  {"Visible", "False", false, false}}},
        FlagCase{{"only Visible written"}, {}, false, false, {{"Visible", "True", true, false}}},
        FlagCase{{"courseware ends"},
                 {{"Nothing", "False"}, {"Visible", "False"}},
                 false,
                 false,
                 {{"Nothing", "True", false, true},
                  // Nothing more happens once the end is asked for.
                  {"Visible", "True", false, true},
                  {"Nothing", "False", false, true}}},
        FlagCase{{"courseware ends while a page loads"},
                 {{"Nothing", "False"}, {"Visible", "False"}},
                 false,
                 false,
                 {{"Visible", "True", true, false}, {"Nothing", "True", false, true}}},
        FlagCase{
            {"Nothing wins over Visible"},
            {{"Nothing", "False"}, {"Visible", "False"}},
            false,
            false,
            {{"Visible", "True", true, false}, {"Visible", "True", true, false}, {"Nothing", "True", false, true}}},
        // Left over from a courseware that has ended: the one that started
        // Vesk writes "False" first, so this Vesk has nothing to wait for.
        FlagCase{{"stale Nothing at start"}, {{"Nothing", "True"}, {"Visible", "False"}}, false, true, {}},
        FlagCase{{"stale Nothing with Visible at start"}, {{"Nothing", "True"}, {"Visible", "True"}}, false, true, {}},
        FlagCase{{"Visible at start"}, {{"Nothing", "False"}, {"Visible", "True"}}, true, false, {}},
        // Only the courseware's own text counts.
        FlagCase{{"other spellings of Visible"},
                 {{"Nothing", "False"}, {"Visible", "False"}},
                 false,
                 false,
                 {{"Visible", "true", false, false},
                  {"Visible", "TRUE", false, false},
                  {"Visible", "1", false, false},
                  {"Visible", "", false, false},
                  {"Visible", "True", true, false},
                  {"Visible", "yes", false, false}}},
        FlagCase{{"other spellings of Nothing"},
                 {{"Nothing", "False"}, {"Visible", "False"}},
                 false,
                 false,
                 {{"Nothing", "true", false, false},
                  {"Nothing", "1", false, false},
                  {"Nothing", "-1", false, false},
                  {"Visible", "True", true, false},
                  {"Nothing", "True", false, true}}}),
    CaseName());

// The courseware that started Vesk (the starter it is told of, else what
// "Owner" names at the start), and what becomes of it before the next poll.
struct OwnerCase : Case {
  const char* owner;       // written before the start; null: none
  bool ownerEnds;          // its process is gone by the next poll
  const char* laterOwner;  // written before the next poll; null: none
  bool ended;
  const char* starter = nullptr;  // null: started by hand
};

class VeskOwner : public VeskTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(VeskOwner, EndsOnceItsCoursewareIsGoneOrReplaced) {
  const OwnerCase& c = GetParam();
  write("Nothing", "False");
  write("Visible", "True");
  if (c.owner) {
    write("Owner", c.owner);
    services.processes.addRunningProcess(c.owner);
  }
  if (c.starter) {
    services.processes.setStartingProcess(c.starter);
    services.processes.addRunningProcess(c.starter);
  }
  start();
  ASSERT_FALSE(ended());
  if (c.owner && c.ownerEnds) services.processes.endProcess(c.owner);
  if (c.laterOwner) {
    write("Owner", c.laterOwner);
    services.processes.addRunningProcess(c.laterOwner);
  }
  poll();
  EXPECT_EQ(ended(), c.ended);
  EXPECT_EQ(shown(), !c.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Owner, VeskOwner,
    ::testing::Values(OwnerCase{{"owner runs"}, "velmor-7", false, nullptr, false},
                      OwnerCase{{"owner killed"}, "velmor-7", true, nullptr, true},
                      OwnerCase{{"later start names itself"}, "velmor-7", false, "velmor-8", true},
                      OwnerCase{{"owner killed and restarted"}, "velmor-7", true, "velmor-8", true},
                      OwnerCase{{"same owner written again"}, "velmor-7", false, "velmor-7", false},
                      // Started by hand, with no courseware to watch.
                      OwnerCase{{"no owner"}, nullptr, false, nullptr, false},
                      OwnerCase{{"its starter is the owner"}, "velmor-7", false, nullptr, false, "velmor-7"},
                      OwnerCase{{"its starter is killed"}, "velmor-7", true, nullptr, true, "velmor-7"},
                      OwnerCase{{"its starter is replaced"}, "velmor-7", false, "velmor-8", true, "velmor-7"}),
    CaseName());

TEST_F(VeskTest, AnOwnerGoneBeforeTheStartEndsItAtOnce) {
  write("Owner", "velmor-7");
  write("Visible", "True");
  start();
  EXPECT_TRUE(ended());
  EXPECT_FALSE(shown());
}

// A second start wrote "Owner" before the first start's indicator read it:
// the starter, not the flag, says whose it is, so only the second one's stays.
TEST_F(VeskTest, ALaterStartThatNamedItselfFirstEndsTheEarlierStartsIndicator) {
  write("Nothing", "False");
  write("Visible", "True");
  write("Owner", "velmor-8");
  services.processes.addRunningProcess("velmor-7");
  services.processes.addRunningProcess("velmor-8");
  services.processes.setStartingProcess("velmor-7");
  start();
  EXPECT_TRUE(ended());
  EXPECT_FALSE(shown());
}

// Two courses of different folders run side by side, each with its own
// indicator: one follows only the flags of the course in its own folder.
struct BesideCase : Case {
  const char* ownFolder;     // where this indicator (and its courseware) lies
  const char* ownSection;    // the flags it follows
  const char* otherSection;  // the other course's
};

class VeskBeside : public VeskTest, public ::testing::WithParamInterface<BesideCase> {
 protected:
  void writeIn(const char* section, const std::string& key, const std::string& value) {
    services.userSettings.saveSetting("zuq\\Orlendis", section, key, value);
  }
};

TEST_P(VeskBeside, FollowsOnlyTheFlagsOfItsOwnCourse) {
  const BesideCase& c = GetParam();
  services.processes.setProgramFolder(c.ownFolder);
  services.processes.addRunningProcess("velmor-7");
  services.processes.addRunningProcess("velmor-8");
  services.processes.setStartingProcess("velmor-7");
  writeIn(c.ownSection, "Nothing", "False");
  writeIn(c.ownSection, "Visible", "False");
  writeIn(c.ownSection, "Owner", "velmor-7");
  start();
  // The other course starts: its owner and flags leave this one as it is.
  writeIn(c.otherSection, "Nothing", "False");
  writeIn(c.otherSection, "Visible", "True");
  writeIn(c.otherSection, "Owner", "velmor-8");
  poll();
  EXPECT_FALSE(ended()) << "the other course's start ended it";
  EXPECT_FALSE(shown()) << "shown for the other course's page";
  writeIn(c.ownSection, "Visible", "True");
  poll();
  EXPECT_TRUE(shown()) << "not shown for its own course's page";
  // The other course ends; this one goes on.
  writeIn(c.otherSection, "Nothing", "True");
  services.processes.endProcess("velmor-8");
  poll();
  EXPECT_FALSE(ended());
  writeIn(c.ownSection, "Nothing", "True");
  poll();
  EXPECT_TRUE(ended());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, VeskBeside,
    ::testing::Values(BesideCase{{"installed course"}, "C:\\Quenlory", "Verb", "Verb Z:\\MEDIA\\CD"},
                      BesideCase{{"course of another folder"}, "Z:\\media\\cd", "Verb Z:\\MEDIA\\CD", "Verb"},
                      BesideCase{{"two other folders"}, "C:\\Quenlory2", "Verb C:\\QUENLORY2", "Verb C:\\QUENLORY3"}),
    CaseName());

TEST_F(VeskTest, ShowsOnlyAtThePollAfterTheFlagIsWritten) {
  write("Nothing", "False");
  write("Visible", "False");
  start();
  services.toolkit.advance(50);
  write("Visible", "True");
  services.toolkit.advance(kPollIntervalMs - 51);
  EXPECT_FALSE(shown());
  services.toolkit.advance(1);
  EXPECT_TRUE(shown());
}

TEST_F(VeskTest, LooksLikeTheCoursewareAndStaysOutOfTheWay) {
  write("Visible", "True");
  const vesk::LoadingIndicator& v = start();
  const ui::Window& w = v.window;
  ASSERT_TRUE(w.visible());
  EXPECT_EQ(w.borderStyle.get(), ui::WindowBorder::None);
  EXPECT_FALSE(w.showInTaskbar.get());
  EXPECT_FALSE(w.takesFocus.get());
  EXPECT_EQ(services.toolkit.focus(), std::nullopt);
  EXPECT_EQ(w.backColor.get(), 0x007C636Cu);
  EXPECT_EQ(v.lblLoading.caption.get(), "Loading...");
  EXPECT_EQ(v.lblLoading.foreColor.get(), 0x00FFFFFFu);
  EXPECT_EQ(v.lblLoading.backStyle.get(), ui::BackStyle::Transparent);
}

struct Box {
  int left, top, right, bottom;  // pixels, right and bottom outside
  bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box PixelsOf(const ui::Window& w) {
  const int left = w.left / ui::TWIPS_PER_PIXEL;
  const int top = w.top / ui::TWIPS_PER_PIXEL;
  return {left, top, left + w.width / ui::TWIPS_PER_PIXEL, top + w.height / ui::TWIPS_PER_PIXEL};
}

// In the middle of the screen's lower half, wholly on it.
bool AtTheFootOfTheScreen(const ui::Window& w, int screenWidth, int screenHeight) {
  const Box b = PixelsOf(w);
  return std::abs((b.left + b.right) / 2 - screenWidth / 2) <= 1 && b.top >= screenHeight / 2 && b.left >= 0 &&
         b.right <= screenWidth && b.bottom <= screenHeight;
}

TEST_F(VeskTest, SitsAtTheFootOfTheScreenAsItIsWhenShown) {
  write("Visible", "True");
  const vesk::LoadingIndicator& v = start();
  EXPECT_TRUE(AtTheFootOfTheScreen(v.window, 1024, 768));
  // The courseware switches the display to 800 x 600 between two pages.
  write("Visible", "False");
  poll();
  services.display.setCurrent({.width = 800, .height = 600});
  write("Visible", "True");
  poll();
  ASSERT_TRUE(shown());
  EXPECT_TRUE(AtTheFootOfTheScreen(v.window, 800, 600));
}

// On the 800 x 600 screen the lesson window is laid out for, the indicator
// leaves that window's own loading signal, its status line, and the word
// card's picture free (their design places, in pixels).
TEST_F(VeskTest, CoversNeitherTheStatusLineNorTheWordPicture) {
  services.display.setCurrent({.width = 800, .height = 600});
  write("Visible", "True");
  const Box box = PixelsOf(start().window);
  const Box statusLine{632, 576, 632 + 161, 576 + 17};
  const Box wordPicture{640, 440, 640 + 145, 440 + 137};
  EXPECT_FALSE(box.meets(statusLine));
  EXPECT_FALSE(box.meets(wordPicture));
}

TEST_F(VeskTest, StaysAboveWindowsShownWhileThePageLoads) {
  write("Visible", "True");
  start();
  ui::Window lesson(services.toolkit, "Form1");
  lesson.show();
  ASSERT_EQ(services.toolkit.zOrder().back(), "Form1");
  poll();
  EXPECT_EQ(services.toolkit.zOrder().back(), "Vesk");
  EXPECT_EQ(services.toolkit.focus(), std::nullopt);
}

// Which dot is lit, read from the dots' colours.
std::vector<bool> LitDots(const vesk::LoadingIndicator& v) {
  std::vector<bool> lit;
  for (int i = 0; i < vesk::kDotCount; ++i) lit.push_back(v.lblDot[i].backColor.get() == vesk::kDotLit);
  return lit;
}

TEST_F(VeskTest, DotsStepWhileShownAndStartAgainAtTheFirst) {
  write("Visible", "True");
  const vesk::LoadingIndicator& v = start();
  EXPECT_EQ(LitDots(v), (std::vector<bool>{true, false, false}));
  services.toolkit.advance(kStepIntervalMs);
  EXPECT_EQ(LitDots(v), (std::vector<bool>{false, true, false}));
  services.toolkit.advance(kStepIntervalMs);
  EXPECT_EQ(LitDots(v), (std::vector<bool>{false, false, true}));
  services.toolkit.advance(kStepIntervalMs);
  EXPECT_EQ(LitDots(v), (std::vector<bool>{true, false, false}));
  services.toolkit.advance(kStepIntervalMs);

  write("Visible", "False");
  poll();
  ASSERT_FALSE(shown());
  EXPECT_EQ(services.toolkit.nextTick(v.tmrStep), std::nullopt) << "the dots rest while hidden";
  write("Visible", "True");
  poll();
  EXPECT_EQ(LitDots(v), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace quenlory::testing
