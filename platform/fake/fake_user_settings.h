// The per-user store in memory: names match without regard to case, as the
// registry's do, and every save is recorded.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/api/user_settings.h"

namespace quenlory::fake {

struct SettingWrite {
  std::string app;
  std::string section;
  std::string key;
  std::string value;
  bool operator==(const SettingWrite&) const = default;
};

class FakeUserSettingsStore final : public platform::UserSettingsStore {
 public:
  // Recorded even when writes fail.
  bool saveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  std::optional<std::string> getSetting(const std::string& app, const std::string& section,
                                        const std::string& key) override;

  // Sets a value as if an earlier run had saved it: not recorded.
  void preset(const std::string& app, const std::string& section, const std::string& key, const std::string& value);
  void setWritesFail(bool fail) { writesFail_ = fail; }
  const std::vector<SettingWrite>& writes() const { return writes_; }

 private:
  static std::string Key(const std::string& app, const std::string& section, const std::string& key);

  std::map<std::string, std::string, common::LessNoCase> values_;
  std::vector<SettingWrite> writes_;
  bool writesFail_ = false;
};

std::ostream& operator<<(std::ostream& out, const SettingWrite& w);

}  // namespace quenlory::fake
