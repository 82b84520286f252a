/*
 * Reads /proc once into pid and parent pairs, then follows those links down from a root process.
 * The settled form repeats that until two sorted lists taken 500 ms apart are equal.
 */
#include "tests/gui/velmor/session_processes.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace quenlory::testing {

std::vector<int> Descendants(int root) {
  std::vector<std::pair<int, int>> links;  // pid, parent
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    // The command name stands in parentheses and may itself hold spaces or ")", so reading starts
    // after the last one: "12 (a) b) S 7" gives state S, parent 7.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (state != 'Z') links.emplace_back(std::stoi(name), parent);
  }
  std::vector<int> found{root};
  // The list grows while it is walked, so an index is used: push_back can invalidate iterators.
  for (std::size_t i = 0; i < found.size(); ++i)
    for (const auto& [pid, parent] : links)
      if (parent == found[i]) found.push_back(pid);
  found.erase(found.begin());
  return found;
}

std::vector<int> SettledDescendants(int root) {
  std::vector<int> now = Descendants(root);
  std::sort(now.begin(), now.end());
  WaitUntil([&] {
    const std::vector<int> before = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    now = Descendants(root);
    std::sort(now.begin(), now.end());
    return now == before;
  });
  return now;
}

// Signal 0 delivers nothing.
bool Running(int pid) { return kill(pid, 0) == 0; }

}  // namespace quenlory::testing
