// One running copy of a program a folder: a second start hands over to it.
#pragma once

#include <functional>
#include <string>

namespace quenlory::platform {

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // Claims `hostFolder` (a host path) for this process's life; false when
  // another process holds it (it is asked to the front; this start ends).
  virtual bool claim(const std::string& hostFolder) = 0;

  // Raised in the holding process when a later start asked it to the front.
  std::function<void()> onCalledForward;
};

}  // namespace quenlory::platform
