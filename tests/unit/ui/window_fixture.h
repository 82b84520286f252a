// A fake toolkit over a stub file system, and one window on it.
#pragma once

#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "platform/fake/fake_toolkit.h"
#include "tests/support/memory_file_system.h"

namespace quenlory::testing {

class WindowTest : public ::testing::Test {
 protected:
  MemoryFileSystem files;
  fake::FakeToolkit toolkit{files};
  ui::Window form{toolkit, "Form1"};
};

}  // namespace quenlory::testing
