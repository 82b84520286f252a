#include "velmor/formats/settings_file.h"

#include <optional>

#include "common/ini.h"
#include "common/numbers.h"
#include "velmor/formats/profile_sections.h"

namespace quenlory::formats {

namespace {

std::string Key(std::string_view key) { return std::string(key); }

std::vector<ProfileLine> SettingLines(const SettingsFile& s) {
  namespace k = settings_key;
  std::vector<ProfileLine> lines = {{Key(k::kAlwaysUpdate), s.alwaysUpdate},
                                    {Key(k::kNodownload), s.nodownload},
                                    {Key(k::kSetResolution), s.setResolution},
                                    {Key(k::kLevel), s.level},
                                    {Key(k::kShowLink), s.showLink},
                                    {Key(k::kRealMode), s.realMode},
                                    {Key(k::kUrlPath), s.urlPath},
                                    {Key(k::kLang), s.lang}};
  for (int i = 1; i <= kLanguageSlots; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (s.langFiles[slot].empty() && s.langNames[slot].empty()) continue;
    lines.emplace_back(LangKey(i), s.langFiles[slot]);
    lines.emplace_back(LangNameKey(i), s.langNames[slot]);
  }
  return lines;
}

std::vector<ProfileLine> ContentLines(const SettingsFile& s) {
  namespace k = content_key;
  return {{Key(k::kPagePassPhrase), s.pagePassPhrase},
          {Key(k::kDefaultPassPhrase), s.defaultPassPhrase},
          {Key(k::kKeyFiller), s.keyFiller},
          {Key(k::kPackShift), s.packShift}};
}

}  // namespace

std::string LangKey(int slot) { return Key(settings_key::kLang) + std::to_string(slot); }
std::string LangNameKey(int slot) { return "LangName" + std::to_string(slot); }

Parsed<SettingsFile> ReadSettingsFile(std::string_view bytes, std::string_view file) {
  if (std::optional<FormatFault> tooLarge = ProfileSizeFault(bytes, file)) return *std::move(tooLarge);
  const auto setting = [&](std::string_view key) { return common::IniValue(bytes, kSettingsSection, key); };
  const auto content = [&](std::string_view key) { return common::IniValue(bytes, kContentSection, key); };
  namespace k = settings_key;
  SettingsFile s;
  s.alwaysUpdate = setting(k::kAlwaysUpdate);
  s.nodownload = setting(k::kNodownload);
  s.setResolution = setting(k::kSetResolution);
  s.level = setting(k::kLevel);
  s.showLink = setting(k::kShowLink);
  s.realMode = setting(k::kRealMode);
  s.urlPath = common::IniValueWhole(bytes, kSettingsSection, k::kUrlPath);
  s.lang = setting(k::kLang);
  for (int i = 1; i <= kLanguageSlots; ++i) {
    s.langFiles[static_cast<std::size_t>(i)] = setting(LangKey(i));
    s.langNames[static_cast<std::size_t>(i)] = setting(LangNameKey(i));
  }
  s.pagePassPhrase = content(content_key::kPagePassPhrase);
  s.defaultPassPhrase = content(content_key::kDefaultPassPhrase);
  s.keyFiller = content(content_key::kKeyFiller);
  s.packShift = content(content_key::kPackShift);
  return s;
}

std::string WriteSettingsFile(const SettingsFile& settings) {
  return WriteProfileSections({{kSettingsSection, SettingLines(settings)}, {kContentSection, ContentLines(settings)}});
}

std::vector<FormatFault> SettingsFileFaults(const SettingsFile& s, std::string_view file) {
  std::vector<FormatFault> faults;
  const auto fault = [&](std::string_view section, std::string_view key, std::string why) {
    faults.push_back(KeyFault(file, section, key, std::move(why)));
  };
  namespace k = settings_key;
  const std::pair<std::string_view, const std::string*> flags[] = {{k::kAlwaysUpdate, &s.alwaysUpdate},
                                                                   {k::kNodownload, &s.nodownload},
                                                                   {k::kSetResolution, &s.setResolution},
                                                                   {k::kShowLink, &s.showLink}};
  for (const auto& [key, value] : flags)
    if (!common::ReadBoolean(*value)) fault(kSettingsSection, key, "not true or false");
  const std::optional<std::int32_t> lang = common::ReadWholeNumber(s.lang);
  if (!lang || *lang < 1 || *lang > kLanguageSlots)
    fault(kSettingsSection, k::kLang, "not a language number from 1 to " + std::to_string(kLanguageSlots));
  else if (s.langFiles[static_cast<std::size_t>(*lang)].empty())
    fault(kSettingsSection, k::kLang, "language " + std::to_string(*lang) + " has no " + LangKey(*lang));
  bool anyLanguage = false;
  for (int i = 1; i <= kLanguageSlots; ++i) anyLanguage |= !s.langFiles[static_cast<std::size_t>(i)].empty();
  if (!anyLanguage) fault(kSettingsSection, LangKey(1) + " to " + LangKey(kLanguageSlots), "no language");
  if (s.pagePassPhrase.empty() && s.defaultPassPhrase.empty())
    fault(kContentSection, content_key::kPagePassPhrase, "no pass phrase for the pages");
  const std::optional<std::int32_t> shift = common::ReadWholeNumber(s.packShift);
  if (!shift || *shift < 0 || *shift > kMaxPackShift)
    fault(kContentSection, content_key::kPackShift, "not a whole number from 0 to " + std::to_string(kMaxPackShift));
  AddProfileValueFaults(faults, file, kSettingsSection, SettingLines(s), k::kUrlPath);
  AddProfileValueFaults(faults, file, kContentSection, ContentLines(s));
  return faults;
}

}  // namespace quenlory::formats
