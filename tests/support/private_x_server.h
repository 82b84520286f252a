// An X server of the test's own (Xvfb), for programs whose screen pictures
// must not show the windows of other tests running beside them.
#pragma once

#include <sys/types.h>

#include <string>

namespace quenlory::testing {

class PrivateXServer {
 public:
  // `screen` as Xvfb takes it: width x height x depth.
  explicit PrivateXServer(const std::string& screen = "1024x768x24");
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  ~PrivateXServer();

  // ":N", or empty when the server could not be started.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace quenlory::testing
