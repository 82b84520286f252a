#include "velmor/formats/word_file.h"

namespace quenlory::formats {

namespace {

constexpr std::array<std::string_view, kSentenceTranslationField + 1> kSentenceFieldNames = {
    "arabic", "transliteration", "", "", "translation"};

// The file of `fields` under the header, each field checked against the
// separator and line breaks; `names` names the fields in a fault.
Parsed<std::string> WriteFields(const std::vector<std::string>& fields, const auto& names, std::string_view kind,
                                const std::string& file) {
  if (fields.empty()) return FormatFault{file, 2, "", "no field"};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = i < names.size() ? std::string(names[i]) : "field " + std::to_string(i);
    if (fields[i].find(kWordFieldSeparator) != std::string::npos)
      return FormatFault{
          file, 2, name,
          "a '" + std::string(1, kWordFieldSeparator) + "' would split the " + std::string(kind) + "'s fields"};
    if (const std::optional<FormatFault> fault = LineBreakFault(fields[i], file, 2, name)) return *fault;
    if (i != 0) line += kWordFieldSeparator;
    line += fields[i];
  }
  return WriteLines({std::string(kWordFileHeader), line}, file);
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(kWordFieldSeparator, start);
    fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string FieldOf(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

std::optional<std::string> SentenceTranslation(std::string_view line) {
  return SentenceTranslation(WordFile{SplitFields(line)});
}

std::optional<std::string> SentenceTranslation(const WordFile& sentence) {
  const std::vector<std::string>& fields = sentence.fields;
  if (fields.size() == 1) return fields[0];
  if (fields.size() > kSentenceTranslationField) return fields[kSentenceTranslationField];
  for (auto it = fields.rbegin(); it != fields.rend(); ++it)
    if (!it->empty()) return *it;
  return std::nullopt;
}

Parsed<WordFile> ReadWordFile(std::string_view bytes, const std::string& file) {
  const std::vector<std::string> lines = FirstLines(bytes, 2);
  if (const std::optional<FormatFault> fault = HeaderFault(lines, kWordFileHeader, file)) return *fault;
  return WordFile{SplitFields(lines[1])};
}

Parsed<std::string> WriteWordFile(const WordFile& word, const std::string& file) {
  if (const std::optional<FormatFault> fault = ExtraFieldsFault(word, file)) return *fault;
  return WriteFields(word.fields, kWordFieldNames, "word file", file);
}

std::optional<FormatFault> ExtraFieldsFault(const WordFile& word, const std::string& file) {
  if (word.fields.size() <= kWordFieldCount) return std::nullopt;
  return FormatFault{file, 2, "fields",
                     std::to_string(word.fields.size()) + " fields, the card reads " + std::to_string(kWordFieldCount) +
                         ": a '" + std::string(1, kWordFieldSeparator) + "' inside a field moves the fields after it"};
}

Parsed<std::string> WriteSentenceFile(const SentenceFile& sentence, const std::string& file) {
  std::vector<std::string> fields(kSentenceFieldNames.size());
  fields[kSentenceArabicField] = sentence.arabic;
  fields[kSentenceTransliterationField] = sentence.transliteration;
  fields[kSentenceTranslationField] = sentence.translation;
  return WriteFields(fields, kSentenceFieldNames, "sentence file", file);
}

Parsed<SentenceFile> ReadSentenceFile(std::string_view bytes, const std::string& file) {
  Parsed<WordFile> word = ReadWordFile(bytes, file);
  if (!word) return word.fault();
  return SentenceFile{FieldOf(word->fields, kSentenceArabicField), FieldOf(word->fields, kSentenceTransliterationField),
                      SentenceTranslation(*word).value_or("")};
}

}  // namespace quenlory::formats
