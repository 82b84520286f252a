/*
 * Encodes the course's words and sentences and gathers the files made from them in one plan, keyed
 * by path in the CD. A row's texts go through EncodeForCd and a format's writer to add, which
 * keeps the bytes or reports the refusal at the row. Faults do not stop the planning, so the plan
 * may lack files when `errors` has grown.
 */
#include "tools/zuq/word_files_plan.h"

#include "velmor/formats/translation_file.h"
#include "velmor/formats/word_file.h"

namespace quenlory::zuq {

namespace {

class WordFilesPlanner {
 public:
  WordFilesPlanner(WordFilesPlan& plan, std::vector<SourceError>& errors) : plan_(plan), errors_(errors) {}

  void planWord(const WordRow& w) {
    const std::string table = "words.tsv";
    formats::WordFile word;
    // The position picks the field's name for faults, so the row's fields must follow the order of
    // kWordFieldNames and not outnumber it.
    for (std::size_t i = 0; i < w.fields.size(); ++i)
      word.fields.push_back(
          EncodeForCd(w.fields[i], {table, w.line, std::string(formats::kWordFieldNames[i]), ""}, errors_));
    add("Exp/" + w.name, formats::WriteWordFile(word), {table, w.line, "", ""});
    // Each translation is a file of the word's name in its edition's folder: the word "w1" in
    // edition "E" goes to "E/w1", beside "Exp/w1".
    for (const auto& [edition, text] : w.translations) {
      plan_.translationFolders.insert(edition);
      // Used for both the encoding and the writing, so that either fault is reported in the
      // edition's column.
      const SourceError where = {table, w.line, edition, ""};
      add(edition + "/" + w.name, formats::WriteTranslationFile({w.name, EncodeForCd(text, where, errors_)}), where);
    }
  }

  void planSentence(const SentenceRow& s) {
    const std::string table = "sentences.tsv";
    // A braced list is evaluated from left to right, so encoding faults come in the order of these
    // columns.
    const formats::SentenceFile sentence = {
        EncodeForCd(s.arabic, {table, s.line, "arabic", ""}, errors_),
        EncodeForCd(s.transliteration, {table, s.line, "transliteration", ""}, errors_),
        EncodeForCd(s.translation, {table, s.line, "translation", ""}, errors_)};
    add("Exp/" + s.name, formats::WriteSentenceFile(sentence), {table, s.line, "", ""});
  }

 private:
  // The writer's file, or its refusal at the row: in the column `where` names, else
  // in the one the fault names (the file's fields are the table's columns).
  void add(const std::string& path, formats::Parsed<std::string> written, const SourceError& where) {
    // `written` is this method's own copy, so its bytes can be moved into the plan. A path given
    // twice keeps the later bytes.
    if (written)
      plan_.files[path] = *std::move(written);
    else
      errors_.push_back(
          {where.file, where.line, where.field.empty() ? written.fault().field : where.field, written.fault().why});
  }

  WordFilesPlan& plan_;
  std::vector<SourceError>& errors_;
};

}  // namespace

WordFilesPlan PlanWordFiles(const CourseSource& c, std::vector<SourceError>& errors) {
  WordFilesPlan plan;
  // The planner fills `plan` through a reference, so `plan` must exist before it.
  WordFilesPlanner planner(plan, errors);
  for (const WordRow& w : c.words) planner.planWord(w);
  for (const SentenceRow& s : c.sentences) planner.planSentence(s);
  return plan;
}

}  // namespace quenlory::zuq
