#include "velmor/shell/settings.h"

#include <optional>
#include <string>

#include "common/failures.h"
#include "common/ini.h"
#include "common/numbers.h"
#include "common/text.h"
#include "velmor/content/course_paths.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::velmor {

namespace {

constexpr const char* kSettingsSection = "ZuQSetting";
constexpr const char* kContentSection = "ZuQContent";

std::string SettingsFile(const Program& p) { return ProgramPath(p, "Data\\ZuQ.ini"); }

// Reads the steps of LoadSettings: each getter yields std::nullopt on a
// conversion failure, which ends the load.
class SettingsReader {
 public:
  SettingsReader(Program& p, std::string file, std::string section)
      : p_(p), file_(std::move(file)), section_(std::move(section)) {}
  std::string text(const char* key) const { return common::ReadIni(p_.platform.files, file_, section_, key); }
  // A value that names a path is read whole: cut to 255 characters it would
  // name another place.
  std::string path(const char* key) const { return common::ReadIniWhole(p_.platform.files, file_, section_, key); }
  std::optional<bool> boolean(const char* key) const { return common::ReadBoolean(text(key)); }
  std::optional<std::int32_t> whole(const char* key) const { return common::ReadWholeNumber(text(key)); }
  std::int32_t lenient(const char* key) const { return common::ReadLenientNumber(text(key)); }

 private:
  Program& p_;
  std::string file_;
  std::string section_;
};

// Stores a converted value; false when the conversion failed, which ends
// the load there.
template <class T>
bool Assign(const std::optional<T>& converted, T& field) {
  if (!converted) return false;
  field = *converted;
  return true;
}

// Steps 1 and 2: the settings file's own keys, or the defaults without one.
// False on a conversion failure.
bool ReadSettingsKeys(Program& p, bool& showLink) {
  ProgramState& s = p.state;
  if (!p.platform.files.fileExists(SettingsFile(p))) {
    s.MediaRoot = "c:\\Dovra";
    s.RealMode = true;
    s.AlwaysUpdate = false;
    s.Nodownload = true;
    s.SetResolution = true;
    s.Level = 1;
    showLink = false;
    return true;
  }
  const SettingsReader ini(p, SettingsFile(p), kSettingsSection);
  if (!Assign(ini.boolean("AlwaysUpdate"), s.AlwaysUpdate)) return false;
  if (!Assign(ini.boolean("Nodownload"), s.Nodownload)) return false;
  if (!Assign(ini.boolean("SetResolution"), s.SetResolution)) return false;
  s.Level = ini.lenient("Level");
  if (!Assign(ini.boolean("ShowLink"), showLink)) return false;
  if (common::EqualsNoCase(ini.text("RealMode"), "true")) {
    s.RealMode = true;
    s.MediaRoot = ini.path("URLPath");
  } else {
    s.RealMode = false;
    s.MediaRoot = s.AppFolder.substr(0, s.AppFolder.empty() ? 0 : s.AppFolder.size() - 1);
  }
  return true;
}

// Step 8: the language file. False on a conversion failure.
bool ReadLanguageFile(Program& p, bool named) {
  ProgramState& s = p.state;
  if (!named) {
    // As from a missing file: no font, and a FontSize that does not convert.
    s.LanguageFont.clear();
    return false;
  }
  const std::string file = ProgramPath(p, "Data\\" + s.LangFile + ".inf");
  const SettingsReader settings(p, file, "ZuQSettings");
  const SettingsReader strings(p, file, "MainString");
  s.LanguageFont = settings.text("Font");
  if (!Assign(settings.whole("FontSize"), s.FontSize)) return false;
  if (!Assign(settings.whole("FontSmallSize"), s.FontSmallSize)) return false;
  s.ProgName = strings.text("ProgName");
  s.LangCaption = strings.text("Lang");
  s.Meaning = strings.text("Meaning");
  for (int i = 1; i <= 40; ++i) s.LessonTitles[i] = strings.text(("Lesson" + std::to_string(i)).c_str());
  s.DamagedPageText = strings.text("DamagedPage");
  return true;
}

}  // namespace

void LoadSettings(Program& p) {
  ProgramState& s = p.state;
  bool showLink = false;
  if (!ReadSettingsKeys(p, showLink)) return;
  p.Form1->Label9.visible = showLink;
  if (s.Level == 0) s.Level = 1;
  if (s.MediaRoot.size() >= 3 && s.MediaRoot.compare(1, 2, ":\\") == 0) {
    s.MediaSeparator = "\\";
    s.MediaIsUrl = false;
  } else {
    s.MediaSeparator = "/";
    s.MediaIsUrl = true;
  }
  const SettingsReader ini(p, SettingsFile(p), kSettingsSection);
  for (int i = 1; i <= 8; ++i) s.LangFiles[i] = ini.text(("Lang" + std::to_string(i)).c_str());
  for (int i = 1; i <= 8; ++i) ini.text(("LangName" + std::to_string(i)).c_str());  // read, not used
  if (!Assign(ini.whole("Lang"), s.LangIndex)) return;
  if (s.LangIndex < 0 || s.LangIndex > 10) return;  // no such table entry
  // A base name the course path rule refuses as a file name of the Data
  // folder (a separator, a drive, "..") names no language file: the file
  // counts as missing, and LangFile stays empty so that no cache folder is
  // made after it either.
  const std::string& name = s.LangFiles[s.LangIndex];
  const bool named = name.empty() || IsCourseFileName(name);
  s.LangFile = named ? name : std::string();
  if (!ReadLanguageFile(p, named)) return;
  ApplyLanguageLabels(p);
}

ContentSettingsSources LoadContentSettings(Program& p) {
  ProgramState& s = p.state;
  const SettingsReader ini(p, SettingsFile(p), kContentSection);
  ContentSettingsSources from;
  // The file's text where it has one, else the built-in value.
  const auto text = [&](const char* key, std::string_view builtIn, bool& fromFile) {
    std::string value = ini.text(key);
    fromFile = !value.empty();
    return fromFile ? value : std::string(builtIn);
  };
  s.PagePassPhrase = text("PagePassPhrase", kBuiltInPagePassPhrase, from.pagePassPhrase);
  s.DefaultPassPhrase = text("DefaultPassPhrase", kBuiltInDefaultPassPhrase, from.defaultPassPhrase);
  s.KeyFiller = text("KeyFiller", kBuiltInKeyFiller, from.keyFiller).substr(0, 1);
  const std::optional<std::int32_t> shift = ini.whole("PackShift");
  from.packShift = shift && *shift >= 0 && *shift <= 255;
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
  common::WriteIni(p.platform.files, SettingsFile(p), kSettingsSection, "Lang", std::to_string(n));
  LoadSettings(p);
  PrepareTempFolder(p);
}

}  // namespace quenlory::velmor
