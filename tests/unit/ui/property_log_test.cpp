// Every property write of a window or control reaches its peer, named.
#include <functional>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using fake::PropertyWrite;
using ui::Prop;

// Makes property writes on a window and its controls and compares them with what the fake toolkit
// logged. A case holds a function that does the writing and the exact list of entries expected,
// each naming the window, the control and the property. The test builds fresh controls, hands them
// over by reference through Controls, and clears the log just before the write so that building
// them leaves no trace in it.
struct Controls {
  ui::Label& label9;
  ui::ControlArray<ui::Label>& lessons;
  ui::Line& line1;
  ui::Timer& timer1;
};

struct WriteCase : Case {
  std::function<void(ui::Window&, Controls&)> write;
  std::vector<PropertyWrite> expected;
};

class UiPropertyLog : public WindowTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(UiPropertyLog, WritesReachThePeerLog) {
  ui::ControlArray<ui::Label> lessons(form, "lblLesson");
  lessons.design(0);
  lessons.load(3);
  Controls c{form.add<ui::Label>("Label9"), lessons, form.add<ui::Line>("Line1"), form.add<ui::Timer>("Timer1")};
  toolkit.clearLog();

  GetParam().write(form, c);

  // Compares the whole log, so an extra entry or a different order fails as surely as a missing
  // one.
  EXPECT_EQ(toolkit.writes(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, UiPropertyLog,
    ::testing::Values(
        WriteCase{{"label caption"},
                  [](ui::Window&, Controls& c) { c.label9.caption = "x"; },
                  {{"Form1", "Label9", Prop::Caption}}},
        WriteCase{{"array element"},
                  [](ui::Window&, Controls& c) { c.lessons[3].visible = true; },
                  {{"Form1", "lblLesson(3)", Prop::Visible}}},
        WriteCase{
            {"window itself"}, [](ui::Window& w, Controls&) { w.caption = "Velmor"; }, {{"Form1", "", Prop::Caption}}},
        WriteCase{{"unchanged value"},
                  [](ui::Window&, Controls& c) { c.label9.enabled = true; },
                  {{"Form1", "Label9", Prop::Enabled}}},
        WriteCase{{"move"},
                  [](ui::Window&, Controls& c) { c.line1.move(1, 2, 3, 4); },
                  {{"Form1", "Line1", Prop::Left},
                   {"Form1", "Line1", Prop::Top},
                   {"Form1", "Line1", Prop::Width},
                   {"Form1", "Line1", Prop::Height}}},
        WriteCase{{"line colour"},
                  [](ui::Window&, Controls& c) { c.line1.borderColor = 0xFF; },
                  {{"Form1", "Line1", Prop::ForeColor}}},
        WriteCase{{"timer"},
                  [](ui::Window&, Controls& c) { c.timer1.interval = 400; },
                  {{"Form1", "Timer1", Prop::Interval}}},
        // The derived size reaches the peer before the caption that caused it.
        WriteCase{
            {"automatic size"},
            [](ui::Window&, Controls& c) {
              c.label9.autoSize.setQuietly(true);
              c.label9.caption = "ab";
            },
            {{"Form1", "Label9", Prop::Width}, {"Form1", "Label9", Prop::Height}, {"Form1", "Label9", Prop::Caption}}},
        WriteCase{{"quiet write"}, [](ui::Window&, Controls& c) { c.label9.tag.setQuietly("q"); }, {}}),
    CaseName());

class UiPropertyLookup : public WindowTest {};

TEST_F(UiPropertyLookup, WasWrittenFindsOneWriteAmongOthers) {
  auto& label = form.add<ui::Label>("Label9");
  label.caption = "a";
  label.top = 5;
  EXPECT_TRUE(toolkit.wasWritten("Form1", "Label9", Prop::Top));
  EXPECT_FALSE(toolkit.wasWritten("Form1", "Label9", Prop::Left));
  // Window, control and property must all match: the label's Top does not count as a write to the
  // window's own.
  EXPECT_FALSE(toolkit.wasWritten("Form1", "", Prop::Top));
  toolkit.clearLog();
  EXPECT_FALSE(toolkit.wasWritten("Form1", "Label9", Prop::Top));
}

}  // namespace
}  // namespace quenlory::testing
