// zuq settings APPDIR: the settings a program lying in APPDIR starts with.
#include <ostream>
#include <string>

#include "platform/fake/fake_toolkit.h"
#include "tools/zuq/command.h"
#include "tools/zuq/program_folder.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/formats/language_file.h"
#include "velmor/formats/settings_file.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::zuq {

namespace {

// Writes each setting as one name=value line. The overloads turn their value into text and end in
// the std::string one, so the line format stands in a single place.
class FieldPrinter {
 public:
  explicit FieldPrinter(std::ostream& out) : out_(out) {}
  void operator()(const std::string& name, const std::string& value) { out_ << name << "=" << value << "\n"; }
  // Needed for string literals and the source names below. Without it a const char* would convert
  // to bool before std::string, and "file" would print as "true".
  void operator()(const std::string& name, const char* value) { (*this)(name, std::string(value)); }
  void operator()(const std::string& name, bool value) { (*this)(name, value ? "true" : "false"); }
  void operator()(const std::string& name, std::int32_t value) { (*this)(name, std::to_string(value)); }

 private:
  std::ostream& out_;
};

int Settings(CommandContext& c) {
  ToolPlatform tool;
  velmor::Program program(tool.platform());
  velmor::ProgramState& s = program.state;
  // The title screen is created but not loaded, since LoadSettings is called here directly, after
  // the log is cleared.
  if (!OpenProgram(tool, program, c.args[0], c.err, TitleScreen::CreatedWithoutLoad)) return kFailed;
  tool.toolkit().clearLog();  // only what LoadSettings writes counts
  velmor::LoadSettings(program);
  const velmor::ContentSettingsSources content = velmor::LoadContentSettings(program);
  // One caption stands for the whole set of labels: the result is true if Form4's Label8 was given
  // a caption since clearLog().
  const bool labelsApplied = tool.wasWritten("Form4", "Label8", "Caption");
  // Read from the label on the form, as the result of loading shows there and is not taken from
  // the program state.
  const bool showLink = program.Form1->Label9.visible;
  // Follows both loads and comes before the printing, which reads the cache folders from the
  // state.
  velmor::DeriveCachePaths(s);

  FieldPrinter field(c.out);
  field("AlwaysUpdate", s.AlwaysUpdate);
  field("Nodownload", s.Nodownload);
  field("SetResolution", s.SetResolution);
  field("Level", s.Level);
  field("ShowLink", showLink);
  field("RealMode", s.RealMode);
  field("MediaRoot", s.MediaRoot);
  field("MediaSeparator", s.MediaSeparator);
  field("MediaIsUrl", s.MediaIsUrl);
  // Slots count from 1 up to and including kLanguageSlots, and an unused slot still prints its
  // line.
  for (int i = 1; i <= formats::kLanguageSlots; ++i) field("LangFiles" + std::to_string(i), s.LangFiles[i]);
  field("LangIndex", s.LangIndex);
  field("LangFile", s.LangFile);
  field("LanguageFont", s.LanguageFont);
  field("FontSize", s.FontSize);
  field("FontSmallSize", s.FontSmallSize);
  field("ProgName", s.ProgName);
  field("LangCaption", s.LangCaption);
  field("Meaning", s.Meaning);
  for (int i = 1; i <= formats::kLessonTitles; ++i) field("LessonTitles" + std::to_string(i), s.LessonTitles[i]);
  field("LabelsApplied", labelsApplied);
  field("MediaRootLength", s.MediaRootLength);
  field("MediaImagesFolder", s.MediaImagesFolder);
  field("MediaSoundsFolder", s.MediaSoundsFolder);
  field("MediaExpFolder", s.MediaExpFolder);
  field("MediaLangFolder", s.MediaLangFolder);
  field("CacheRoot", s.CacheRoot);
  field("CacheImagesFolder", s.CacheImagesFolder);
  field("CacheSoundsFolder", s.CacheSoundsFolder);
  field("CacheExpFolder", s.CacheExpFolder);
  field("CacheM1Folder", s.CacheM1Folder);
  field("CacheLangFolder", s.CacheLangFolder);
  field("PictureExt", s.PictureExt);
  field("SoundExt", s.SoundExt);
  field("ExpExt", s.ExpExt);
  // Whether the content settings came from the file or are the built-in ones.
  const auto source = [](bool fromFile) { return fromFile ? "file" : "built-in"; };
  // For the two pass phrases and the filler only the source is printed, so their values stay out
  // of the output. PackShift prints both its value and its source.
  field("PagePassPhraseSource", source(content.pagePassPhrase));
  field("DefaultPassPhraseSource", source(content.defaultPassPhrase));
  field("KeyFillerSource", source(content.keyFiller));
  // The cast selects the std::int32_t overload outright; another integer type could be ambiguous
  // between that one and bool.
  field("PackShift", static_cast<std::int32_t>(s.PackShift));
  field("PackShiftSource", source(content.packShift));
  return kOk;
}

}  // namespace

std::vector<Command> SettingsCommands() {
  return {{{"settings"},
           "APPDIR",
           "print the settings, language texts and cache paths a program in APPDIR starts with",
           Settings,
           1,
           1}};
}

}  // namespace quenlory::zuq
