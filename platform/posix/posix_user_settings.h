// The per-user store as INI files: "zuq\Orlendis" is <config>/zuq/Orlendis.ini;
// levels match without regard to case, as registry keys do.
#pragma once

#include <optional>
#include <string>

#include "platform/api/user_settings.h"
#include "platform/posix/host_files.h"

namespace quenlory::platform::posix {

class PosixUserSettingsStore final : public UserSettingsStore {
 public:
  // `configHome`: the host folder of the files ($XDG_CONFIG_HOME or ~/.config).
  explicit PosixUserSettingsStore(std::string configHome);

  // Creates what is needed, replacing the file whole; false for a level that
  // is empty, "." or ".." or holds "/", or what cannot be an INI line.
  bool saveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool saveSessionSetting(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) override;
  std::optional<std::string> getSetting(const std::string& app, const std::string& section,
                                        const std::string& key) override;

 private:
  bool save(const std::string& app, const std::string& section, const std::string& key, const std::string& value,
            Durability durability);
  // The host path of the application's file; std::nullopt for a bad name, or
  // when `create` is false and a folder level is missing.
  std::optional<std::string> settingsFile(const std::string& app, bool create) const;

  std::string configHome_;
};

}  // namespace quenlory::platform::posix
