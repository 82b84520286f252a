// The platform zuq runs the courseware on: the real file system (drive C as the
// environment names it) and real HTTP under a fake window layer, whose windows'
// contents can be read back and printed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/api/platform.h"

namespace quenlory::fake {
class FakeToolkit;
}

namespace quenlory::zuq {

class ToolPlatform {
 public:
  ToolPlatform();
  ~ToolPlatform();
  // A program lying in this Windows folder (programFolder() answers it).
  void setProgramFolder(const std::string& windowsFolder);
  platform::Platform& platform();
  platform::FileSystem& files();
  // The fake window layer: its clock, browsers and message boxes.
  fake::FakeToolkit& toolkit();
  // The Windows path of a host file or folder named on the command line.
  std::string windowsPathOf(const std::string& hostPath);
  // The host path of a folder of this run's own, made on first use and removed
  // with the platform; empty when none can be made.
  std::string scratchFolder();
  // True when the window layer saw a write of that property.
  bool wasWritten(const std::string& window, const std::string& control, const std::string& property) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quenlory::zuq
