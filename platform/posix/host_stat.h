// The stat() checks the file system's reads, writes and listings share.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/posix/host_files.h"
#include "platform/posix/path_mapper.h"

namespace quenlory::platform::posix {

inline bool StatOf(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }
inline bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }
inline Links LinksOf(const HostPath& host) { return host.linksRefused ? Links::Refused : Links::Followed; }

}  // namespace quenlory::platform::posix
