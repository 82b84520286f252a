/*
 * Joins real files and HTTP with fake windows, processes and user settings into one Platform. The
 * state lives in a single Parts object that the methods share: setProgramFolder changes its fake
 * processes, scratchFolder makes its folder once, and wasWritten searches the writes its toolkit
 * recorded.
 */
#include "tools/zuq/tool_platform.h"

#include <stdlib.h>

#include <filesystem>

#include "platform/fake/fake_platform.h"
#include "platform/posix/curl_http.h"
#include "platform/posix/drive_map.h"
#include "platform/posix/posix_file_system.h"

namespace quenlory::zuq {

// Members are built in the order written here, and `fakes` and `platform` are built from those
// above them, so the order must be kept.
struct ToolPlatform::Parts {
  platform::posix::PosixFileSystem files{platform::posix::DriveMapFromEnvironment()};
  fake::FakeServices fakes{files};
  // Downloads are real, as the courseware makes them.
  platform::posix::CurlHttpClient http;
  platform::Platform platform{files,         fakes.processes,     fakes.userSettings, http,
                              fakes.display, fakes.systemFolders, fakes.toolkit};
  std::filesystem::path scratch;
  // The error_code form is used so that a failed removal does not throw from the destructor. An
  // empty path means that no folder was made.
  ~Parts() {
    std::error_code ec;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
  }
};

ToolPlatform::ToolPlatform() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete, because unique_ptr needs the whole type to delete it.
ToolPlatform::~ToolPlatform() = default;

void ToolPlatform::setProgramFolder(const std::string& windowsFolder) {
  std::string folder = windowsFolder;
  // A program folder ends in a backslash only at a drive root ("Z:\").
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  parts_->fakes.processes.setProgramFolder(folder);
}

platform::Platform& ToolPlatform::platform() { return parts_->platform; }
platform::FileSystem& ToolPlatform::files() { return parts_->files; }
fake::FakeToolkit& ToolPlatform::toolkit() { return parts_->fakes.toolkit; }

// A relative path is taken from the current folder, and "." and ".." are removed in the text
// without resolving links.
std::string ToolPlatform::windowsPathOf(const std::string& hostPath) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(hostPath, ec).lexically_normal();
  std::string s = p.string();
  // lexically_normal keeps a trailing slash, so "/a/b/" becomes "/a/b"; the size test spares the
  // root "/".
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return parts_->files.windowsPath(s);
}

std::string ToolPlatform::scratchFolder() {
  if (parts_->scratch.empty()) {
    std::error_code ec;
    std::string made = (std::filesystem::temp_directory_path(ec) / "zuq-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `made`. On failure `scratch` stays empty, so
    // the next call tries again.
    if (ec || mkdtemp(made.data()) == nullptr) return {};
    parts_->scratch = made;
  }
  return parts_->scratch.string();
}

bool ToolPlatform::wasWritten(const std::string& window, const std::string& control,
                              const std::string& property) const {
  // One matching write is enough, whatever value it carried.
  for (const auto& w : parts_->fakes.toolkit.writes())
    if (w.window == window && w.control == control && property == ui::PropName(w.prop)) return true;
  return false;
}

}  // namespace quenlory::zuq
