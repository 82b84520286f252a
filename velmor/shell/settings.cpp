#include "velmor/shell/settings.h"

#include <optional>
#include <string>

#include "common/failures.h"
#include "common/ini.h"
#include "common/numbers.h"
#include "common/private_profile.h"
#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/content/course_paths.h"
#include "velmor/formats/language_file.h"
#include "velmor/formats/settings_file.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::velmor {

namespace {

std::string SettingsFile(const Program& p) { return ProgramPath(p, std::string(formats::kSettingsFile)); }

// A profile file's record; missing, unreadable or too large reads as empty.
template <class Record>
Record ReadProfileRecord(Program& p, const std::string& file,
                         formats::Parsed<Record> (*read)(std::string_view, std::string_view)) {
  const std::optional<std::string> bytes = p.platform.files.readFile(file, common::kMaxProfileBytes);
  formats::Parsed<Record> parsed = read(bytes ? std::string_view(*bytes) : std::string_view(), file);
  return parsed ? *std::move(parsed) : Record{};
}

// Stores a converted value; false (ending the load) when it does not convert.
template <class T>
bool Assign(const std::optional<T>& converted, T& field) {
  if (!converted) return false;
  field = *converted;
  return true;
}

// The settings file's keys, or the defaults without one; false on a failure.
bool ReadSettingsKeys(Program& p, const formats::SettingsFile& ini, bool& showLink) {
  ProgramState& s = p.state;
  if (!p.platform.files.fileExists(SettingsFile(p))) {
    s.MediaRoot = formats::kDefaultMediaRoot;
    s.RealMode = true;
    s.AlwaysUpdate = false;
    s.Nodownload = true;
    s.SetResolution = true;
    s.Level = 1;
    showLink = false;
    return true;
  }
  if (!Assign(common::ReadBoolean(ini.alwaysUpdate), s.AlwaysUpdate)) return false;
  if (!Assign(common::ReadBoolean(ini.nodownload), s.Nodownload)) return false;
  if (!Assign(common::ReadBoolean(ini.setResolution), s.SetResolution)) return false;
  s.Level = common::ReadLenientNumber(ini.level);
  if (!Assign(common::ReadBoolean(ini.showLink), showLink)) return false;
  if (common::EqualsNoCase(ini.realMode, formats::kRealModeOn)) {
    s.RealMode = true;
    s.MediaRoot = ini.urlPath;
  } else {
    s.RealMode = false;
    s.MediaRoot = s.AppFolder.substr(0, s.AppFolder.empty() ? 0 : s.AppFolder.size() - 1);
  }
  return true;
}

// The language file; false on a conversion failure.
bool ReadLanguageFile(Program& p, bool named) {
  ProgramState& s = p.state;
  if (!named) {
    // As from a missing file: no font, and a FontSize that does not convert.
    s.LanguageFont.clear();
    return false;
  }
  const formats::LanguageFile language = ReadProfileRecord(p, ProgramPath(p, formats::LanguageFilePath(s.LangFile)),
                                                           &formats::ReadLanguageFile);
  s.LanguageFont = language.font;
  if (!Assign(common::ReadWholeNumber(language.fontSize), s.FontSize)) return false;
  if (!Assign(common::ReadWholeNumber(language.fontSmallSize), s.FontSmallSize)) return false;
  s.ProgName = language.progName;
  s.LangCaption = language.lang;
  s.Meaning = language.meaning;
  for (std::size_t i = 1; i < language.lessonTitles.size(); ++i) s.LessonTitles[i] = language.lessonTitles[i];
  s.DamagedPageText = language.damagedPage;
  return true;
}

}  // namespace

void LoadSettings(Program& p) {
  ProgramState& s = p.state;
  bool showLink = false;
  const formats::SettingsFile ini = ReadProfileRecord(p, SettingsFile(p), &formats::ReadSettingsFile);
  if (!ReadSettingsKeys(p, ini, showLink)) return;
  p.Form1->Label9.visible = showLink;
  if (s.Level == 0) s.Level = 1;
  if (s.MediaRoot.size() >= 3 && s.MediaRoot.compare(1, 2, ":\\") == 0) {
    s.MediaSeparator = "\\";
    s.MediaIsUrl = false;
  } else {
    s.MediaSeparator = "/";
    s.MediaIsUrl = true;
  }
  // The display names (LangName<i>) are read with the rest and not used.
  for (std::size_t i = 1; i < ini.langFiles.size(); ++i) s.LangFiles[i] = ini.langFiles[i];
  if (!Assign(common::ReadWholeNumber(ini.lang), s.LangIndex)) return;
  if (s.LangIndex < 0 || s.LangIndex > 10) return;  // no such table entry
  // A refused base name (a separator, a drive, "..") is a missing file, and
  // LangFile stays empty so no cache folder is made after it.
  const std::string& name = s.LangFiles[s.LangIndex];
  const bool named = name.empty() || IsCourseFileName(name);
  s.LangFile = named ? name : std::string();
  if (!ReadLanguageFile(p, named)) return;
  ApplyLanguageLabels(p);
}

ContentSettingsSources LoadContentSettings(Program& p) {
  ProgramState& s = p.state;
  const formats::SettingsFile ini = ReadProfileRecord(p, SettingsFile(p), &formats::ReadSettingsFile);
  ContentSettingsSources from;
  // The file's text where it has one, else the built-in value.
  const auto text = [&](const std::string& value, std::string_view builtIn, bool& fromFile) {
    fromFile = !value.empty();
    return fromFile ? value : std::string(builtIn);
  };
  s.PagePassPhrase = text(ini.pagePassPhrase, kBuiltInPagePassPhrase, from.pagePassPhrase);
  s.DefaultPassPhrase = text(ini.defaultPassPhrase, kBuiltInDefaultPassPhrase, from.defaultPassPhrase);
  s.KeyFiller = text(ini.keyFiller, kBuiltInKeyFiller, from.keyFiller).substr(0, 1);
  const std::optional<std::int32_t> shift = common::ReadWholeNumber(ini.packShift);
  from.packShift = shift && *shift >= 0 && *shift <= formats::kMaxPackShift;
  s.PackShift = from.packShift ? static_cast<std::uint8_t>(*shift) : kBuiltInPackShift;
  return from;
}

void ApplyLanguageLabels(Program& p) {
  const ProgramState& s = p.state;
  Form4& title = p.Form4.get();
  title.Label8.fontName = s.LanguageFont;
  title.Label9.fontName = s.LanguageFont;
  title.Label8.fontSize = s.FontSize;
  title.Label9.fontSize = s.FontSmallSize;
  title.Label8.caption = s.ProgName;
  title.Label9.caption = s.LangCaption;
  // The title movie shows the chosen edition's button as chosen.
  title.Flash1.chosenCommand = ButtonOfLanguage(s.LangIndex);
  Form1& lesson = p.Form1.get();
  lesson.lblTitleEnglish.fontName = s.LanguageFont;
  lesson.lblTitleEnglish.fontSize = s.FontSize;
  lesson.Label12.fontName = s.LanguageFont;
  lesson.Label12.fontSize = s.FontSmallSize;
  lesson.Label12.caption = s.Meaning;
  lesson.Label13.fontName = s.LanguageFont;
  lesson.Label13.fontSize = s.FontSmallSize;
}

void SelectLanguage(Program& p, std::int16_t n) {
  if (n <= 0) return;
  common::WriteIni(p.platform.files, SettingsFile(p), std::string(formats::kSettingsSection),
                   std::string(formats::settings_key::kLang), std::to_string(n));
  LoadSettings(p);
  PrepareTempFolder(p);
}

}  // namespace quenlory::velmor
