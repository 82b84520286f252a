// Runs zuq as a course author does, on a drive C of its own: its output
// and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quenlory::testing {

struct ZuqRun {
  int status;
  std::string out;
  std::string err;
};

inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class ZuqTest : public ::testing::Test {
 protected:
  ZuqTest() { setenv("QUENLORY_DRIVE_C", drive.path().c_str(), 1); }

  ZuqRun zuq(const std::vector<std::string>& args) const {
    ZuqRun run = zuqTo(args, " 2>" + Quote(errors / "stderr"));
    run.err = errors.read("stderr");
    return run;
  }

  // zuq's output with its error lines, which name the faults, in `out`.
  ZuqRun zuqWithErrors(const std::vector<std::string>& args) const { return zuqTo(args, " 2>&1"); }

  // zuq run by the shell, its standard error sent as `redirect` says.
  ZuqRun zuqTo(const std::vector<std::string>& args, const std::string& redirect) const {
    std::string command = Quote(ZUQ_PATH);
    for (const auto& a : args) command += " " + Quote(a);
    command += redirect;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ""};
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempFolder drive;
  TempFolder work;
  TempFolder errors;  // what zuq wrote to its standard error
};

}  // namespace quenlory::testing
