// A step that ends with a programming error fails the test that ran it.
// Outside failures (a missing or broken file, archive or page: the
// std::runtime_error family) are what steps are for and pass; a logic error
// (out_of_range, invalid_argument ...), or anything not a runtime error,
// inside a step is a fault of the code the step would otherwise hide.
#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "common/failures.h"

namespace quenlory::testing {

// A fixture member: sets the hook for the test's life, then puts back the
// one before.
class StepFailureCheck {
 public:
  StepFailureCheck() : previous_(common::SetStepFailureHook(&Check)) {}
  StepFailureCheck(const StepFailureCheck&) = delete;
  StepFailureCheck& operator=(const StepFailureCheck&) = delete;
  ~StepFailureCheck() { common::SetStepFailureHook(std::move(previous_)); }

  static void Check(std::exception_ptr failure) {
    try {
      std::rethrow_exception(std::move(failure));
    } catch (const std::runtime_error&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "a step ended with a programming error: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "a step ended with an exception of no standard type";
    }
  }

 private:
  common::StepFailureHook previous_;
};

}  // namespace quenlory::testing
