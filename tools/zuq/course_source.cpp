/*
 * Reads a course folder into one CourseSource, gathering faults as it goes, so that one run can
 * show an author several. The course file comes first, because its editions decide which
 * translation columns ReadWords looks for. ReadSentences must follow ReadWords, since words and
 * sentences may not share a name and the check starts from the words already read. Both tables
 * come through ReadTable and are then picked apart by column name, so the order of columns in a
 * table is free.
 */
#include "tools/zuq/course_source.h"

#include <csv.h>

#include <filesystem>
#include <set>

#include "common/codepage.h"
#include "tools/zuq/course_file.h"
#include "velmor/formats/word_file.h"

namespace quenlory::zuq {

namespace {

// The words table's columns are the word file's fields by name.
constexpr const auto& kWordColumns = formats::kWordFieldNames;
// Which of the fields a noun's card shows and which a verb's (kind 0, 1 to 3).
constexpr std::size_t kNounForms[] = {formats::kDualField, formats::kPluralField, formats::kMasculinePluralField,
                                      formats::kFeminineField};
constexpr std::size_t kVerbForms[] = {formats::kPastField, formats::kPresentField, formats::kImperativeField,
                                      formats::kMasdarField};

// A TSV table: a header row naming the columns, then one row a line.
struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // row i is on line i + 2
};

// What the two libcsv callbacks share through their void pointer: cells gather in `row` until the
// line ends, and the first finished row becomes the header.
struct TableParse {
  Table table;
  std::vector<std::string> row;
  bool inHeader = true;
};

std::optional<Table> ReadTable(const std::string& folder, const std::string& file, std::vector<SourceError>& errors) {
  const SourceRead read = ReadCourseFile(folder, file);
  const std::optional<std::string>& text = read.bytes;
  if (!text) {
    errors.push_back({file, 0, "", read.why});
    return std::nullopt;
  }
  csv_parser parser;
  // CSV_STRICT makes a misplaced quote an error instead of a guess. CSV_EMPTY_IS_NULL hands over
  // an unquoted empty cell as a null pointer, which the field callback must turn into "".
  if (csv_init(&parser, CSV_STRICT | CSV_EMPTY_IS_NULL) != 0) throw std::runtime_error("csv_init failed");
  csv_set_delim(&parser, CSV_TAB);
  TableParse parse;
  auto field = [](void* bytes, std::size_t size, void* data) {
    auto* p = static_cast<TableParse*>(data);
    p->row.emplace_back(bytes ? std::string(static_cast<const char*>(bytes), size) : std::string());
  };
  auto rowEnd = [](int, void* data) {
    auto* p = static_cast<TableParse*>(data);
    if (p->inHeader)
      p->table.header = std::move(p->row);
    else
      p->table.rows.push_back(std::move(p->row));
    p->inHeader = false;
    // A moved-from vector has no promised content, so it is cleared before the next row's cells
    // arrive.
    p->row.clear();
  };
  // csv_parse stops early on an error and so returns fewer bytes than it was given; csv_fini is
  // then not called. After a full parse, csv_fini is what delivers a last row that has no line
  // break.
  const bool parsed = csv_parse(&parser, text->data(), text->size(), field, rowEnd, &parse) == text->size() &&
                      csv_fini(&parser, field, rowEnd, &parse) == 0;
  const std::string why = parsed ? "" : csv_strerror(csv_error(&parser));
  csv_free(&parser);
  if (!parsed) {
    errors.push_back({file, static_cast<std::int64_t>(parse.table.rows.size() + 2), "", why});
    return std::nullopt;
  }
  return parse.table;
}

// The column of `name`, or an error naming the header line.
std::optional<std::size_t> Column(const Table& t, const std::string& file, const std::string& name,
                                  std::vector<SourceError>& errors) {
  // With two columns of the same name, the first one counts.
  for (std::size_t i = 0; i < t.header.size(); ++i)
    if (t.header[i] == name) return i;
  errors.push_back({file, 1, name, "no such column"});
  return std::nullopt;
}

// An absent column or a row shorter than the header reads as "". Readers can therefore go on after
// a missing column, and a row may leave off its trailing empty cells.
std::string Cell(const std::vector<std::string>& row, std::optional<std::size_t> column) {
  return column && *column < row.size() ? row[*column] : std::string();
}

}  // namespace

// The "+" added to the text closes the last group, so one test covers each group: "1F468+1F469" is
// checked at 5 digits twice. Empty text, a doubled "+" and one at either end all meet a "+" with
// no digits before it and fail.
bool IsCodePoints(const std::string& text) {
  std::size_t digits = 0;
  for (char c : text + "+") {
    if (c == '+') {
      if (digits == 0 || digits > 6) return false;
      digits = 0;
    } else if (std::isxdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else {
      return false;
    }
  }
  return true;
}

// Accepts 1 to 64 bytes. The cast matters because a UTF-8 byte above 127 may be a negative char,
// and isalnum is undefined for such values.
bool IsLinkName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

namespace {

// Adds a WordRow for each row, even a faulty one, so later rows and the sentences are still
// checked; the faults in `errors` are the only sign that a row is bad.
void ReadWords(CourseSource& c, std::vector<SourceError>& errors) {
  const std::string file = "words.tsv";
  const std::optional<Table> t = ReadTable(c.folder, file, errors);
  if (!t) return;
  const auto name = Column(*t, file, "name", errors);
  std::vector<std::optional<std::size_t>> fields;
  // One entry is pushed for each word field, found or not. This keeps w.fields in the word file's
  // order and full length, which the formats::k...Field indexes below rely on.
  for (const std::string_view column : kWordColumns) fields.push_back(Column(*t, file, std::string(column), errors));
  const auto picture = Column(*t, file, "picture", errors);
  const auto sound = Column(*t, file, "sound", errors);
  std::map<std::string, std::optional<std::size_t>> translations;
  // Only an edition with a translation folder needs a column, headed by its file name, such as
  // "Eng".
  for (const Edition& e : c.editions)
    if (e.translations) translations[e.file] = Column(*t, file, e.file, errors);
  std::set<std::string> seen;
  for (std::size_t r = 0; r < t->rows.size(); ++r) {
    const auto& row = t->rows[r];
    WordRow w;
    w.line = static_cast<std::int64_t>(r + 2);
    w.name = Cell(row, name);
    if (!IsLinkName(w.name))
      errors.push_back({file, w.line, "name", "'" + w.name + "' is not a link name (letters, digits, _ and -)"});
    if (!seen.insert(w.name).second) errors.push_back({file, w.line, "name", "'" + w.name + "' has a row already"});
    // A cell the word file cannot hold (";" or a line break) is its writer's to refuse.
    for (const std::optional<std::size_t>& column : fields) w.fields.push_back(Cell(row, column));
    if (w.fields[formats::kHeadwordField].empty()) errors.push_back({file, w.line, "headword", "empty"});
    const std::string& kind = w.fields[formats::kKindField];
    // Gives the name of the first filled column among `forms`, or "" when all are empty. The name
    // then serves as the fault's field. The parameter takes arrays of exactly four, so a list of
    // another length does not compile.
    auto filled = [&](const std::size_t(&forms)[4]) {
      for (std::size_t f : forms)
        if (!w.fields[f].empty()) return std::string(kWordColumns[f]);
      return std::string();
    };
    // For example, kind 0 with a filled past-tense cell is reported under that column's name.
    if (kind == "0" && !filled(kVerbForms).empty())
      errors.push_back({file, w.line, filled(kVerbForms), "a verb's form, but the kind code 0 is a noun's"});
    if ((kind == "1" || kind == "2" || kind == "3") && !filled(kNounForms).empty())
      errors.push_back({file, w.line, filled(kNounForms), "a noun's form, but the kind code " + kind + " is a verb's"});
    for (const auto& [edition, column] : translations) {
      const std::string text = Cell(row, column);
      // Empty cells are left out, so an edition's key is present only where there is a
      // translation.
      if (!text.empty()) w.translations[edition] = text;
    }
    w.picture = Cell(row, picture);
    if (!w.picture.empty() && !IsCodePoints(w.picture))
      errors.push_back({file, w.line, "picture", "'" + w.picture + "' is not hexadecimal code points joined by +"});
    w.sound = Cell(row, sound);
    // The 5 is the length of "file:"; what follows must be a path inside the course. Other text is
    // left as speech.
    if (w.sound.starts_with("file:") && !NamesPathInCourse(w.sound.substr(5)))
      errors.push_back({file, w.line, "sound", "the recording is not a file inside the course folder"});
    c.words.push_back(std::move(w));
  }
}

void ReadSentences(CourseSource& c, std::vector<SourceError>& errors) {
  const std::string file = "sentences.tsv";
  const std::optional<Table> t = ReadTable(c.folder, file, errors);
  if (!t) return;
  const auto name = Column(*t, file, "name", errors);
  const auto arabic = Column(*t, file, "arabic", errors);
  const auto transliteration = Column(*t, file, "transliteration", errors);
  const auto translation = Column(*t, file, "translation", errors);
  const auto sound = Column(*t, file, "sound", errors);
  std::set<std::string> seen;
  // Starting from the words' names makes a sentence that reuses one a duplicate, though its other
  // row is in words.tsv.
  for (const WordRow& w : c.words) seen.insert(w.name);
  for (std::size_t r = 0; r < t->rows.size(); ++r) {
    const auto& row = t->rows[r];
    // The values follow SentenceRow's member order. All but the line are strings, so a swapped
    // pair would still compile.
    SentenceRow s{static_cast<std::int64_t>(r + 2), Cell(row, name),        Cell(row, arabic),
                  Cell(row, transliteration),       Cell(row, translation), Cell(row, sound)};
    if (s.sound.starts_with("file:") && !NamesPathInCourse(s.sound.substr(5)))
      errors.push_back({file, s.line, "sound", "the recording is not a file inside the course folder"});
    if (!IsLinkName(s.name))
      errors.push_back({file, s.line, "name", "'" + s.name + "' is not a link name (letters, digits, _ and -)"});
    if (!seen.insert(s.name).second) errors.push_back({file, s.line, "name", "'" + s.name + "' has a row already"});
    if (s.translation.empty()) errors.push_back({file, s.line, "translation", "empty"});
    c.sentences.push_back(std::move(s));
  }
}

}  // namespace

// Converts one character at a time so that the first one without a Windows-1256 byte can be named.
// A zero byte stands for "no such character", so a NUL in the input is refused too.
std::optional<std::string> ToCp1256(const std::string& utf8, std::string& bad) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t length = 1;
    // The lead byte gives the length: alef is D8 A7, and D8 is at least C0 but below E0, so 2
    // bytes. substr stops at the end of the text, so a sequence cut short there is not read past
    // it.
    const unsigned char lead = static_cast<unsigned char>(utf8[pos]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const std::string one = utf8.substr(pos, length);
    const std::string encoded = common::Utf8ToCp1256(one, '\0');
    if (encoded.find('\0') != std::string::npos) {
      bad = one;
      return std::nullopt;
    }
    out += encoded;
    pos += length;
  }
  return out;
}

// Returns "" on a fault so the caller can carry on and collect more. Empty input gives "" as well,
// so only `errors` tells the two apart.
std::string EncodeForCd(const std::string& utf8, const SourceError& where, std::vector<SourceError>& errors) {
  std::string bad;
  if (std::optional<std::string> encoded = ToCp1256(utf8, bad)) return *encoded;
  SourceError e = where;
  e.why = "'" + bad + "' cannot be written in Windows-1256";
  errors.push_back(std::move(e));
  return {};
}

// Gives nullopt only when the course file cannot be read or ReadCourseToml refuses it. Faults in
// the tables still return a course, perhaps with no words or sentences, so callers must look at
// `errors` too.
std::optional<CourseSource> ReadCourseSource(const std::string& folder, std::vector<SourceError>& errors) {
  CourseSource c;
  c.folder = folder;
  const SourceRead read = ReadCourseFile(folder, kCourseFile);
  const std::optional<std::string>& text = read.bytes;
  if (!text) {
    errors.push_back({kCourseFile, 0, "", read.why});
    return std::nullopt;
  }
  if (!ReadCourseToml(*text, c, errors)) return std::nullopt;
  ReadWords(c, errors);
  ReadSentences(c, errors);
  return c;
}

}  // namespace quenlory::zuq
