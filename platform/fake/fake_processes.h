// Starting programs, documents and folders, written down instead of done.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "platform/api/processes.h"

namespace quenlory::fake {

enum class LaunchKind : std::uint8_t { Program, Document, Folder };

struct Launch {
  LaunchKind kind;
  std::string path;
  platform::WindowStyle style;
  bool operator==(const Launch&) const = default;
};

class FakeProcessLauncher final : public platform::ProcessLauncher {
 public:
  explicit FakeProcessLauncher(std::string programFolder = "C:\\Quenlory") : programFolder_(std::move(programFolder)) {}

  std::string programFolder() override { return programFolder_; }
  bool startProgram(const std::string& path, platform::WindowStyle style) override;
  bool openDocument(const std::string& path, platform::WindowStyle style) override;
  bool openFolder(const std::string& path, platform::WindowStyle style) override;
  std::string ownProcess() override { return ownProcess_; }
  bool processRunning(const std::string& process) override { return running_.count(process) != 0; }
  std::string startingProcess() override { return startingProcess_; }

  // Running: this program's own ("process-1") and those added, until ended.
  void setOwnProcess(std::string process);
  void addRunningProcess(const std::string& process) { running_.insert(process); }
  void endProcess(const std::string& process) { running_.erase(process); }
  // Empty until set: a program started by hand.
  void setStartingProcess(std::string process) { startingProcess_ = std::move(process); }

  void setProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
  // Every launch succeeds, or every launch fails.
  void setResult(bool ok) {
    result_ = ok;
    existing_.reset();
  }
  // Only launches of these paths succeed (compared without regard to case).
  void setExisting(const std::vector<std::string>& paths) { existing_.emplace(paths.begin(), paths.end()); }
  const std::vector<Launch>& launches() const { return launches_; }

 private:
  bool launch(LaunchKind kind, const std::string& path, platform::WindowStyle style);

  std::string programFolder_;
  std::string ownProcess_ = "process-1";
  std::set<std::string> running_{ownProcess_};
  std::string startingProcess_;
  bool result_ = true;
  std::optional<std::set<std::string, common::LessNoCase>> existing_;
  std::vector<Launch> launches_;
};

std::ostream& operator<<(std::ostream& out, const Launch& l);

}  // namespace quenlory::fake
