// The per-user application settings store (the registry's "VB and VBA Program
// Settings" on Windows): application name, section, key, text value.
#pragma once

#include <optional>
#include <string>

namespace quenlory::platform {

class UserSettingsStore {
 public:
  virtual ~UserSettingsStore() = default;
  // `app` may name nested levels with a backslash ("zuq\Orlendis").
  virtual bool saveSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // saveSetting for a flag between running programs: not forced to the disk.
  virtual bool saveSessionSetting(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value) {
    return saveSetting(app, section, key, value);
  }
  virtual std::optional<std::string> getSetting(const std::string& app, const std::string& section,
                                                const std::string& key) = 0;
};

}  // namespace quenlory::platform
