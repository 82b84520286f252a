// Form1.ImportFiles: a word's picture, sound, word file and translation fetched
// into the cache and shown on the card; a sentence's translation in the popup.
#include <array>
#include <string>
#include <vector>

#include "common/failures.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/course_paths.h"
#include "velmor/formats/translation_file.h"
#include "velmor/formats/word_file.h"
#include "velmor/session/session.h"
#include "velmor/words/card_captions.h"
#include "velmor/words/form1_lesson_window.h"
#include "velmor/words/form5_translation_popup.h"
#include "velmor/words/word_files.h"

namespace quenlory::velmor {

namespace {

using namespace card_captions;
using enum formats::WordField;

// A verb's rows: captions and fields of rows 2 to 4 (the headword is the form left out).
struct VerbRows {
  const char* kind;
  RowCaptions captions;
  std::array<std::size_t, 3> fields;
};
constexpr std::array<VerbRows, 3> kVerbRows = {{
    {"1", {kPresent, kImperative, kMasdar}, {kPresentField, kImperativeField, kMasdarField}},
    {"2", {kPast, kImperative, kMasdar}, {kPastField, kImperativeField, kMasdarField}},
    {"3", {kPast, kPresent, kMasdar}, {kPastField, kPresentField, kMasdarField}},
}};

// A form on the card: shaped, with one space after it.
std::string Form(const std::string& field) { return ShapeArabicAnsi(field) + " "; }

}  // namespace

void Form1::ShowRowCaptions(const card_captions::RowCaptions& captions) {
  const std::array<ui::Label*, 3> arabic = {&Label7, &Label8, &Label10};
  for (std::size_t row = 0; row < captions.size(); ++row) {
    arabic[row]->caption = ShapeArabic(captions[row].arabic);
    Label14[static_cast<int>(row) + 1].caption = captions[row].english;
  }
}

void Form1::ClearCardValues() {
  for (ui::Label* value : {&Label2, &Label3, &Label4, &Label5, &Label11, &Label13}) value->caption = "";
}

void Form1::ImportFiles(const std::string& fName, const bool& NoSound, const bool& NoRemovePicture) {
  Session& p = program_;
  ProgramState& s = p.state;
  platform::FileSystem& files = p.platform.files;

  const WordName name = WordNameOf(fName, s.CurrentPageFile);
  // A name refused as a course file name (empty, "..", a separator or a drive)
  // names no file; the card is still cleared and set as for any name.
  const bool named = IsCourseFileName(name.base);
  s.WordPictureFile = name.base + s.PictureExt;
  s.WordSoundFile = name.base + s.SoundExt;
  s.WordExpFile = name.base + s.ExpExt;
  auto fetch = [&](const std::string& mediaFolder, const std::string& file) {
    if (named) p.FetchFile(mediaFolder + s.MediaSeparator + file);
  };
  auto exists = [&](const std::string& path) { return named && files.fileExists(path); };
  // The translation file's second line is the definition in LangFile.
  auto showTranslation = [&] {
    fetch(s.MediaLangFolder, name.base);
    const std::string translation = s.CacheLangFolder + "\\" + name.base;
    if (!exists(translation)) return;
    const auto read = formats::ReadTranslationFile(ReadWordFileStart(files, translation).value_or(""));
    if (read) Label13.caption = read->definition;
  };

  if (!name.sentence) {
    common::Step([&] { fetch(s.MediaImagesFolder, s.WordPictureFile); });
    common::Step([&] {
      if (NoRemovePicture) return;
      Image1.picture = "";
      const std::string picture = s.CacheImagesFolder + "\\" + s.WordPictureFile;
      if (exists(picture)) Image1.picture = picture;
      ClearCardValues();
    });
  }
  common::Step([&] {
    mp1.stop();
    mp1.open("");
  });
  common::Step([&] {
    fetch(s.MediaSoundsFolder, s.WordSoundFile);
    if (NoSound) return;
    // The media folder's copy, else the one the fetch left in the cache (web media,
    // sounds only in pack archives), so every word speaks in every media mode.
    const std::string media = s.MediaSoundsFolder + "\\" + s.WordSoundFile;
    const std::string cached = s.CacheSoundsFolder + "\\" + s.WordSoundFile;
    if (exists(media)) {
      mp1.open(media);
    } else if (exists(cached)) {
      mp1.open(cached);
    }
  });
  common::Step([&] { fetch(s.MediaExpFolder, s.WordExpFile); });
  if (formats::HasTranslationFiles(s.LangFile) && !name.sentence) common::Step(showTranslation);

  const std::string wordFile = s.CacheExpFolder + "\\" + s.WordExpFile;
  if (!exists(wordFile)) return;
  const formats::Parsed<formats::WordFile> word =
      formats::ReadWordFile(ReadWordFileStart(files, wordFile).value_or(""));

  if (name.sentence) {
    if (!word) return;
    if (const std::optional<std::string> text = formats::SentenceTranslation(*word)) {
      common::Step([&] {
        p.Form5->setCaption(*text);
        p.Form5->window.show();
      });
    }
    return;
  }

  const std::vector<std::string> fields = word ? word->fields : std::vector<std::string>{};
  auto field = [&](std::size_t i) { return formats::FieldOf(fields, i); };
  ClearCardValues();
  if (field(kTypeField).find('<') != std::string::npos) return;
  if (!field(kHeadwordField).empty()) Label2.caption = ShapeArabicAnsi(field(kHeadwordField));
  if (!field(kTypeField).empty()) Label3.caption = Form(field(kTypeField));
  if (!field(kDefinitionField).empty()) Label13.caption = field(kDefinitionField);
  if (formats::HasTranslationFiles(s.LangFile)) common::Step(showTranslation);

  const std::string kind = field(kKindField);
  auto setForm = [&](ui::Label& label, std::size_t i) {
    if (!field(i).empty()) label.caption = Form(field(i));
  };
  if (kind == "0") {
    const bool masculine = !field(kMasculinePluralField).empty();
    ShowRowCaptions({kDual, kPlural, masculine ? kMasculine : kFeminine});
    setForm(Label4, kDualField);
    setForm(Label5, kPluralField);
    Label11.caption = Form(field(masculine ? kMasculinePluralField : kFeminineField));
    return;
  }
  for (const VerbRows& verb : kVerbRows) {
    if (kind != verb.kind) continue;
    ShowRowCaptions(verb.captions);
    setForm(Label4, verb.fields[0]);
    setForm(Label5, verb.fields[1]);
    setForm(Label11, verb.fields[2]);
    return;
  }
  // Any other kind code shows no rows and leaves their captions.
  Label4.caption = "";
  Label5.caption = "";
  Label11.caption = "";
}

}  // namespace quenlory::velmor
