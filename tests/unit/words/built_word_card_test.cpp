// The word files zuq course build makes from the demo's words.tsv, read by
// the card: every row's headword, type, forms and definition reach the
// labels the kind code gives them, as the table has them.
#include <string>
#include <vector>

#include "tests/unit/words/word_card_fixture.h"
#include "tools/zuq/course_plan.h"
#include "velmor/arabic/shaping.h"

namespace quenlory::testing {
namespace {

std::string Shaped(const std::string& utf8) { return velmor::ShapeArabicAnsi(common::Utf8ToCp1256(utf8)); }
// A form row's value: shown only when its field is not empty.
std::string Form(const std::string& utf8) { return utf8.empty() ? "" : Shaped(utf8) + " "; }

struct CardRows {
  std::string label4, label5, label11;
};

// The rows the card shows for a row of the table (fields 0 to 11).
CardRows RowsOf(const std::vector<std::string>& f) {
  const std::string& kind = f[11];
  if (kind == "0") return {Form(f[2]), Form(f[3]), f[4].empty() ? Shaped(f[5]) + " " : Form(f[4])};
  if (kind == "1") return {Form(f[7]), Form(f[8]), Form(f[9])};
  if (kind == "2") return {Form(f[6]), Form(f[8]), Form(f[9])};
  if (kind == "3") return {Form(f[6]), Form(f[7]), Form(f[9])};
  return {};
}

class BuiltWordCardTest : public WordCardTest {
 protected:
  static zuq::CoursePlan Plan() {
    std::vector<zuq::SourceError> errors;
    std::optional<zuq::CoursePlan> plan = PlanCourse(DEMO_COURSE, ZUQ_DRAWERS, errors);
    EXPECT_TRUE(errors.empty()) << errors.front().file << ":" << errors.front().line << ": " << errors.front().why;
    return plan ? std::move(*plan) : zuq::CoursePlan{};
  }
};

TEST_F(BuiltWordCardTest, EveryDemoWordShowsItsRowAsTheTableGivesIt) {
  const zuq::CoursePlan plan = Plan();
  ASSERT_FALSE(plan.course.words.empty());
  for (const zuq::WordRow& w : plan.course.words) {
    SCOPED_TRACE("words.tsv:" + std::to_string(w.line) + " " + w.name);
    const auto file = plan.files.find("Exp/" + w.name);
    ASSERT_NE(file, plan.files.end());
    ASSERT_TRUE(file->second.bytes);
    writeMedia("Exp/" + w.name, *file->second.bytes);
    import(w.name);
    const std::vector<std::string>& f = w.fields;
    if (f[1].find('<') != std::string::npos) {
      ADD_FAILURE() << "a type holding '<' leaves the demo's card empty";
      continue;
    }
    EXPECT_EQ(caption(lesson().Label2), Shaped(f[0]));
    EXPECT_EQ(caption(lesson().Label3), Form(f[1]));
    EXPECT_EQ(caption(lesson().Label13), f[10]);
    const CardRows rows = RowsOf(f);
    EXPECT_EQ(caption(lesson().Label4), rows.label4);
    EXPECT_EQ(caption(lesson().Label5), rows.label5);
    EXPECT_EQ(caption(lesson().Label11), rows.label11);
  }
}

}  // namespace
}  // namespace quenlory::testing
