/*
 * Keeps settings in a map under one joined key, with a separate log of save attempts. saveSetting
 * logs first and then stores through preset, unless failure is switched on, so the log can hold
 * values that getSetting does not return.
 */
#include "platform/fake/fake_user_settings.h"

#include <ostream>

namespace quenlory::fake {

// The three names joined by a byte no name holds.
std::string FakeUserSettingsStore::Key(const std::string& app, const std::string& section, const std::string& key) {
  // Without a separator, "ab" with "c" and "a" with "bc" would share a key. The NUL is added as a
  // char, because as a string literal it would append nothing.
  return app + '\0' + section + '\0' + key;
}

bool FakeUserSettingsStore::saveSetting(const std::string& app, const std::string& section, const std::string& key,
                                        const std::string& value) {
  writes_.push_back({app, section, key, value});
  if (writesFail_) return false;
  preset(app, section, key, value);
  return true;
}

std::optional<std::string> FakeUserSettingsStore::getSetting(const std::string& app, const std::string& section,
                                                             const std::string& key) {
  const auto it = values_.find(Key(app, section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FakeUserSettingsStore::preset(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& value) {
  values_[Key(app, section, key)] = value;
}

std::ostream& operator<<(std::ostream& out, const SettingWrite& w) {
  return out << w.app << '\\' << w.section << '\\' << w.key << "=\"" << w.value << '"';
}

}  // namespace quenlory::fake
