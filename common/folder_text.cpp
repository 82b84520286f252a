/*
 * Edits path text only, without touching the disk or checking that a folder exists.
 */
#include "common/folder_text.h"

namespace quenlory::common {

std::string WithTrailingBackslash(std::string folder) {
  // An empty folder becomes a lone "\".
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

std::string WithoutTrailingBackslash(std::string folder) {
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

std::string JoinFolder(std::string_view folder, std::string_view relative) {
  while (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  while (!relative.empty() && relative.front() == '\\') relative.remove_prefix(1);
  // Runs of backslashes at the joint are gone by now; an empty relative part leaves the result
  // ending in one.
  std::string path(folder);
  path += '\\';
  path += relative;
  return path;
}

}  // namespace quenlory::common
