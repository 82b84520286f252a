#include "velmor/shell/second_start.h"

#include <optional>
#include <string>

#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

template <class Form, class Owner>
void Raise(LazyWindow<Form, Owner>& form) {
  if (form.loaded() && form->window.visible()) form->window.setFocus();
}

}  // namespace

bool ClaimInstalledCourse(platform::Platform& platform, platform::SingleInstance& instances) {
  const std::optional<std::string> folder = platform.files.hostPath(platform.processes.programFolder());
  // A program folder the file system cannot name keeps nobody out.
  return !folder || instances.claim(*folder);
}

void BringCourseForward(Program& p) {
  // Lowest first: the index over the lesson window, the rest over both.
  Raise(p.Form4);
  Raise(p.Form1);
  Raise(p.Form3);
  Raise(p.Form2);
  Raise(p.FormHelp);
  Raise(p.FrmSpecial);
  Raise(p.Form5);
}

}  // namespace quenlory::velmor
