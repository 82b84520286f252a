// One running copy of a program per installed folder, as desktop programs
// keep it: a second start of the same folder hands over to the running one.
#pragma once

#include <functional>
#include <string>

namespace quenlory::platform {

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // Claims the program folder `hostFolder` (a host path) for the rest of
  // this process's life. False when another running process holds it: that
  // one has been asked to come to the front, and this start should end.
  virtual bool claim(const std::string& hostFolder) = 0;

  // Raised in the holding process when a later start asked it to the front.
  std::function<void()> onCalledForward;
};

}  // namespace quenlory::platform
