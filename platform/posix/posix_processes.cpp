/*
 * Starts programs and opens documents and folders as detached processes, and answers questions
 * about process identity. The setup is gathered once from the process and its environment and then
 * kept by the launcher. Each start translates the caller's path to a host path, checks with stat
 * that the entry is there and of a fitting kind, and only then spawns. The opener handles
 * documents and folders, so without one both calls fail.
 */
#include "platform/posix/posix_processes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <utility>
#include <vector>

#include "common/text.h"
#include "platform/posix/detached_spawn.h"
#include "platform/posix/environment.h"
#include "platform/posix/host_names.h"
#include "platform/posix/process_identity.h"

namespace quenlory::platform::posix {

namespace {

std::string RunningProgramFolder() {
  std::string target(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", target.data(), target.size());
  // readlink adds no terminator and cuts silently, so a completely filled buffer may hold a
  // shortened path and is rejected.
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return "/";
  target.resize(static_cast<std::size_t>(n));
  return HostParent(target);
}

// How long an opener is given to fail before it counts as having opened
// the document (it may be running the viewer itself).
constexpr int kOpenerVerdictMs = 3000;

bool HasBatchExtension(std::string_view path) {
  // The length test keeps the subtraction from wrapping. "/a/Run.BAT" has 10 characters, so the
  // part from position 6, ".BAT", is compared.
  constexpr std::string_view kBat = ".bat";
  return path.size() > kBat.size() && common::EqualsNoCase(path.substr(path.size() - kBat.size()), kBat);
}

}  // namespace

LauncherSetup LauncherSetupFromProcess() {
  return {RunningProgramFolder(), FindProgramOnPath("xdg-open"), EnvironmentValue(kStartedByVariable).value_or("")};
}

PosixProcessLauncher::PosixProcessLauncher(FileSystem& files, LauncherSetup setup)
    : files_(files), setup_(std::move(setup)) {}

std::string PosixProcessLauncher::programFolder() { return files_.windowsPath(setup_.hostProgramFolder); }

bool PosixProcessLauncher::startProgram(const std::string& path, WindowStyle) {
  const auto host = files_.hostPath(path);
  struct stat st {};
  if (!host || stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::vector<std::string> argv;
  // The shell gets the script as its argument, so a batch file needs no execute permission of its
  // own.
  if (HasBatchExtension(*host)) argv.emplace_back("/bin/sh");
  argv.push_back(*host);
  return SpawnDetached(argv, HostParent(*host));
}

bool PosixProcessLauncher::openDocument(const std::string& path, WindowStyle) {
  const auto host = files_.hostPath(path);
  struct stat st {};
  if (!host || setup_.opener.empty() || stat(host->c_str(), &st) != 0) return false;
  // An opener that finds no program for the file says so at once, in a
  // screenful of errors: the caller hears false, the terminal nothing.
  return SpawnDetached({setup_.opener, *host}, HostParent(*host), {.quiet = true, .failsWithinMs = kOpenerVerdictMs});
}

bool PosixProcessLauncher::openFolder(const std::string& path, WindowStyle) {
  const auto host = files_.hostPath(path);
  struct stat st {};
  if (!host || setup_.opener.empty() || stat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // Unlike openDocument, this sets no time limit for failure and doesn't ask for quiet; the opener
  // works in the folder it opens.
  return SpawnDetached({setup_.opener, *host}, *host);
}

std::string PosixProcessLauncher::ownProcess() { return OwnProcessIdentity(); }

bool PosixProcessLauncher::processRunning(const std::string& process) { return IdentityRunning(process); }

std::string PosixProcessLauncher::startingProcess() { return setup_.startingProcess; }

}  // namespace quenlory::platform::posix
