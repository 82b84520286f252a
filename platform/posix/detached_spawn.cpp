#include "platform/posix/detached_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/posix/process_identity.h"

extern char** environ;

namespace quenlory::platform::posix {

namespace {

// This process's environment with the starter's entry replaced by this
// process; `storage` owns the new entry.
std::vector<char*> StartedEnvironment(std::string& storage) {
  const std::string prefix = std::string(kStartedByVariable) + "=";
  storage = prefix + OwnProcessIdentity();
  std::vector<char*> env;
  for (char** entry = environ; entry && *entry; ++entry)
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) env.push_back(*entry);
  env.push_back(storage.data());
  env.push_back(nullptr);
  return env;
}

// How the started program ended, as its reaper saw it.
struct Ending {
  std::mutex mutex;
  std::condition_variable ended;
  std::optional<bool> well;  // exited with 0; unset while it runs
};

// A thread waits for the child so it leaves no zombie (init adopts it when
// this process ends first).
std::shared_ptr<Ending> Reap(pid_t program) {
  auto ending = std::make_shared<Ending>();
  auto reap = [program, ending] {
    int status = 0;
    pid_t waited;
    do waited = waitpid(program, &status, 0);
    while (waited < 0 && errno == EINTR);
    // ECHILD: a process that ignores SIGCHLD has its children reaped for it
    // and never learns how they ended.
    const bool well = waited != program || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::lock_guard lock(ending->mutex);
    ending->well = well;
    ending->ended.notify_all();
  };
  try {
    std::thread(std::move(reap)).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the program runs all the same, and its end leaves
    // a zombie until this process ends.
  }
  return ending;
}

// The spawn's own resources, released however it went.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// A session of its own, default signals, none blocked, the standard
// descriptors only: this process's other descriptors (the web engine's
// sockets, its starter's pipes) stay here.
bool Prepare(SpawnSetup& setup, const char* folder, bool quiet) {
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  return posix_spawnattr_setflags(&setup.attributes, flags) == 0 &&
         posix_spawnattr_setsigdefault(&setup.attributes, &all) == 0 &&
         posix_spawnattr_setsigmask(&setup.attributes, &none) == 0 &&
         posix_spawn_file_actions_addchdir_np(&setup.actions, folder) == 0 &&
         (!quiet || (posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
                     posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO) == 0)) &&
         posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1) == 0;
}

}  // namespace

// posix_spawn: no copy of the memory maps (a fork beside a web engine costs
// tens of milliseconds), and a failed exec is its own failure.
bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder,
                   const SpawnOptions& options) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::string startedBy;
  std::vector<char*> env = StartedEnvironment(startedBy);

  SpawnSetup setup;
  if (!Prepare(setup, workingFolder.c_str(), options.quiet)) return false;
  pid_t program = 0;
  if (posix_spawn(&program, args[0], &setup.actions, &setup.attributes, args.data(), env.data()) != 0) return false;
  const std::shared_ptr<Ending> ending = Reap(program);
  if (options.failsWithinMs <= 0) return true;
  std::unique_lock lock(ending->mutex);
  ending->ended.wait_for(lock, std::chrono::milliseconds(options.failsWithinMs),
                         [&] { return ending->well.has_value(); });
  return ending->well.value_or(true);
}

}  // namespace quenlory::platform::posix
