/*
 * Writes down each launch and takes its outcome from what the test has set, without starting
 * anything.
 */
#include "platform/fake/fake_processes.h"

#include <ostream>
#include <utility>

namespace quenlory::fake {

bool FakeProcessLauncher::startProgram(const std::string& path, platform::WindowStyle style) {
  return launch(LaunchKind::Program, path, style);
}

bool FakeProcessLauncher::openDocument(const std::string& path, platform::WindowStyle style) {
  return launch(LaunchKind::Document, path, style);
}

bool FakeProcessLauncher::openFolder(const std::string& path, platform::WindowStyle style) {
  return launch(LaunchKind::Folder, path, style);
}

void FakeProcessLauncher::setOwnProcess(std::string process) {
  // The old name goes first, while ownProcess_ still holds it. Changing "process-1" to "process-2"
  // leaves only the new one running, next to those added separately.
  running_.erase(ownProcess_);
  ownProcess_ = std::move(process);
  running_.insert(ownProcess_);
}

bool FakeProcessLauncher::launch(LaunchKind kind, const std::string& path, platform::WindowStyle style) {
  launches_.push_back({kind, path, style});
  // A set of existing paths overrides result_, and an empty set makes every launch fail.
  return existing_ ? existing_->count(path) != 0 : result_;
}

std::ostream& operator<<(std::ostream& out, const Launch& l) {
  // Both tables are indexed by the enum's numeric value: LaunchKind::Folder is 2 and picks
  // "folder". A new enumerator needs its entry at the same position.
  static constexpr const char* kinds[] = {"program", "document", "folder"};
  static constexpr const char* styles[] = {"Hidden", "Normal", "Minimized", "MinimizedNoFocus", "Maximized"};
  return out << kinds[static_cast<int>(l.kind)] << ' ' << l.path << " (" << styles[static_cast<int>(l.style)] << ')';
}

}  // namespace quenlory::fake
