/*
 * Keeps each application's settings in a profile file below the configuration folder. The
 * application name is split at its backslashes: the leading levels become folders and the last one
 * names the file. Saving creates missing folders, reads the old text, changes one key and writes
 * the whole text back atomically. Looking up a setting follows the same path but creates nothing.
 */
#include "platform/posix/posix_user_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/codepage.h"
#include "common/private_profile.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_names.h"

namespace quenlory::platform::posix {

namespace {

// The levels of "zuq\Orlendis" as host names; std::nullopt when one is bad.
std::optional<std::vector<std::string>> AppLevels(const std::string& app) {
  std::vector<std::string> levels;
  std::size_t start = 0;
  for (;;) {
    // In "zuq\Orlendis" the first pass finds the separator at 3 and takes "zuq"; the second starts
    // at 4, finds none and takes the rest.
    const std::size_t end = app.find('\\', start);
    const std::string level = app.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A leading, doubled or trailing backslash gives an empty level and fails the whole name. The
    // explicit length 2 makes the NUL character part of the forbidden set.
    if (level.empty() || level == "." || level == ".." ||
        level.find_first_of(std::string("/\0", 2)) != std::string::npos || IsReservedName(level))
      return std::nullopt;
    levels.push_back(common::Cp1256ToUtf8(level));
    if (end == std::string::npos) return levels;
    start = end + 1;
  }
}

}  // namespace

PosixUserSettingsStore::PosixUserSettingsStore(std::string configHome) : configHome_(std::move(configHome)) {}

std::optional<std::string> PosixUserSettingsStore::settingsFile(const std::string& app, bool create) const {
  const auto levels = AppLevels(app);
  if (!levels || configHome_.empty()) return std::nullopt;
  std::string folder = configHome_;
  if (create) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::nullopt;
  }
  // The last level is left out because it names the file: "zuq\Orlendis" leads to the folder "zuq"
  // and the file "Orlendis.ini".
  for (std::size_t i = 0; i + 1 < levels->size(); ++i) {
    // An existing folder is used in whatever letter case it has, so another spelling doesn't
    // create a second one.
    if (auto found = FindNameNoCase(folder, (*levels)[i])) {
      folder = JoinHostPath(folder, *found);
      continue;
    }
    if (!create) return std::nullopt;
    folder = JoinHostPath(folder, (*levels)[i]);
    // EEXIST is accepted because another process may have made the folder since the search.
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return std::nullopt;
  }
  const std::string fileName = levels->back() + ".ini";
  return JoinHostPath(folder, FindNameNoCase(folder, fileName).value_or(fileName));
}

bool PosixUserSettingsStore::saveSetting(const std::string& app, const std::string& section, const std::string& key,
                                         const std::string& value) {
  return save(app, section, key, value, Durability::Durable);
}

bool PosixUserSettingsStore::saveSessionSetting(const std::string& app, const std::string& section,
                                                const std::string& key, const std::string& value) {
  return save(app, section, key, value, Durability::Scratch);
}

bool PosixUserSettingsStore::save(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value, Durability durability) {
  const auto file = settingsFile(app, true);
  if (!file) return false;
  const HostFileRead old = ReadHostFile(*file, common::kMaxProfileBytes);
  // A failed read must stop here, or the update would replace settings that couldn't be read. Any
  // other status goes on with the bytes that were returned.
  if (old.status == HostFileRead::Failed) return false;
  const auto text = common::ProfileUpdate(old.bytes, section, key, value);
  // When the update gives no text, nothing is written and the old file stays.
  return text && WriteFileAtomically(*file, *text, durability);
}

std::optional<std::string> PosixUserSettingsStore::getSetting(const std::string& app, const std::string& section,
                                                              const std::string& key) {
  const auto file = settingsFile(app, false);
  if (!file) return std::nullopt;
  const HostFileRead text = ReadHostFile(*file, common::kMaxProfileBytes);
  if (text.status != HostFileRead::Ok) return std::nullopt;
  return common::ProfileLookup(text.bytes, section, key);
}

}  // namespace quenlory::platform::posix
