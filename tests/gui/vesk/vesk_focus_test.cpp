// The indicator on the real window layer beside a focused courseware window:
// showing it, and keeping it above, leaves the keyboard focus where it was.
// The focus belongs to the whole display, so CTest runs this test alone.
#include <optional>
#include <string>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/companion_flag_names.h"
#include "common/companion_section.h"
#include "platform/fake/fake_user_settings.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "vesk/vesk_program.h"

namespace quenlory::testing {
namespace {

// The flags in memory, counting the indicator's looks at its "Visible" flag:
// one a poll.
class CountingFlags final : public platform::UserSettingsStore {
 public:
  bool saveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
    return flags.saveSetting(app, section, key, value);
  }
  std::optional<std::string> getSetting(const std::string& app, const std::string& section,
                                        const std::string& key) override {
    if (key == common::kCompanionVisible) ++visibleReads;
    return flags.getSetting(app, section, key);
  }

  fake::FakeUserSettingsStore flags;
  int visibleReads = 0;
};

TEST(VeskFocusTest, ShowingTheIndicatorLeavesTheFocusWithTheCourseware) {
  // The real window layer, with the flags in memory.
  CountingFlags counted;
  fake::FakeUserSettingsStore& flags = counted.flags;
  const platform::Platform& real = GuiRuntime().platform();
  platform::Platform platform{real.files,   real.processes,     counted,     real.http,
                              real.display, real.systemFolders, real.toolkit};

  ui::Window lesson(GuiToolkit(), "Form1");
  ShowAndExpose(lesson);
  lesson.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(lesson), 2000)) << "the lesson window never got the focus";

  const auto indicator = vesk::StartVesk(platform);
  // The flags of the course in this program's folder, which the indicator follows.
  const std::string section = common::CompanionSection(real.processes.programFolder());
  flags.preset("zuq\\Orlendis", section, "Visible", "True");
  QWidget* shown = WidgetOf(indicator->window);
  ASSERT_TRUE(WaitUntil([&] { return shown->isVisible() && shown->windowHandle()->isExposed(); }))
      << "the indicator never came up";
  // Several polls go by; each shows the indicator again.
  const int polls = counted.visibleReads;
  ASSERT_TRUE(WaitUntil([&] { return counted.visibleReads >= polls + 5; })) << "the indicator stopped polling";
  EXPECT_EQ(QApplication::activeWindow(), WidgetOf(lesson));
  SaveScreenshot(GuiRuntime().grabScreen(), "vesk_beside_lesson");

  flags.preset("zuq\\Orlendis", section, "Visible", "False");
  EXPECT_TRUE(WaitUntil([&] { return !shown->isVisible(); })) << "the indicator stayed up";
}

}  // namespace
}  // namespace quenlory::testing
