/*
 * Resolves Linux's /proc/self/exe link; if that fails, the result is the relative path "drawers".
 */
#include "tools/zuq/drawers.h"

#include <filesystem>
#include <system_error>

namespace quenlory::zuq {

std::string OwnDrawersFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "drawers").string();
}

}  // namespace quenlory::zuq
