// Steps: a failing step ends only itself, and the hook hears what ended it.
#include "common/failures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace quenlory::common;

// Collects what the steps of one test end with; puts the previous hook back.
class StepHookTest : public ::testing::Test {
 protected:
  // The hook keeps a pointer to this fixture, so the destructor must hand back the previous hook
  // before the members go. `heard` is declared ahead of `previous_` and so exists before the hook
  // is installed.
  StepHookTest()
      : previous_(SetStepFailureHook([this](std::exception_ptr e) {
          // Rethrowing is the way to learn the type behind an exception_ptr. Anything not derived
          // from std::exception, such as the thrown int 7, is recorded as "?".
          try {
            std::rethrow_exception(e);
          } catch (const std::exception& x) {
            heard.emplace_back(x.what());
          } catch (...) {
            heard.emplace_back("?");
          }
        })) {}
  ~StepHookTest() override { SetStepFailureHook(std::move(previous_)); }

  std::vector<std::string> heard;

 private:
  StepFailureHook previous_;
};

// Of five steps the second to fourth throw, so `ran` holds 1 and 4. heard[1] comes from
// vector::at, whose wording is up to the library, so it is only counted.
TEST_F(StepHookTest, AFailingStepEndsOnlyItselfAndTheHookHearsIt) {
  std::vector<int> ran;
  Step([&] { ran.push_back(1); });
  Step([] { throw std::runtime_error("file missing"); });
  Step([&] { (void)std::vector<int>{}.at(3); });
  Step([] { throw 7; });
  Step([&] { ran.push_back(4); });
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], "file missing");
  EXPECT_EQ(heard[2], "?");
}

TEST_F(StepHookTest, AHookThatThrowsIsIgnoredLikeTheStep) {
  // `mine` is the fixture's recording hook, set aside while a throwing one takes its place.
  const StepFailureHook mine = SetStepFailureHook([](std::exception_ptr) { throw std::logic_error("hook"); });
  bool after = false;
  Step([] { throw std::runtime_error("x"); });
  Step([&] { after = true; });
  EXPECT_TRUE(after);
  SetStepFailureHook(mine);
}

TEST(StepHook, WithoutAHookFailuresAreSilent) {
  const StepFailureHook previous = SetStepFailureHook({});
  bool after = false;
  Step([] { throw std::runtime_error("x"); });
  Step([&] { after = true; });
  EXPECT_TRUE(after);
  SetStepFailureHook(previous);
}

}  // namespace
