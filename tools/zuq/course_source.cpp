#include "tools/zuq/course_source.h"

#include <csv.h>

#include <filesystem>
#include <set>

#include <toml++/toml.h>

#include "common/codepage.h"
#include "velmor/formats/word_file.h"

namespace quenlory::zuq {

namespace {

constexpr const char* kCourseFile = "course.toml";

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
    p->row.clear();
  };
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
  for (std::size_t i = 0; i < t.header.size(); ++i)
    if (t.header[i] == name) return i;
  errors.push_back({file, 1, name, "no such column"});
  return std::nullopt;
}

std::string Cell(const std::vector<std::string>& row, std::optional<std::size_t> column) {
  return column && *column < row.size() ? row[*column] : std::string();
}

}  // namespace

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

bool IsLinkName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

namespace {

// A text the courseware reads back whole from a language file: one line, and
// no longer than the 255 characters its INI reader returns.
bool FitsOneIniValue(const std::string& utf8) {
  std::string bad;
  const std::optional<std::string> text = ToCp1256(utf8, bad);
  const std::string& bytes = text ? *text : utf8;  // a character Windows-1256 lacks is the build's error
  return bytes.size() <= 255 && bytes.find_first_of("\r\n") == std::string::npos;
}

std::int64_t LineOf(const toml::node_view<const toml::node>& node, std::int64_t fallback) {
  return node.node() ? static_cast<std::int64_t>(node.node()->source().begin.line) : fallback;
}

class CourseFileReader {
 public:
  CourseFileReader(const toml::table& root, std::vector<SourceError>& errors) : root_(root), errors_(errors) {}

  template <class T>
  T get(toml::node_view<const toml::node> node, const std::string& field, std::int64_t line, T fallback,
        bool required = true) {
    if (!node) {
      if (required) errors_.push_back({kCourseFile, line, field, "missing"});
      return fallback;
    }
    if (const std::optional<T> v = node.value<T>()) return *v;
    errors_.push_back({kCourseFile, LineOf(node, line), field, "not of the right type"});
    return fallback;
  }

  void read(CourseSource& c) {
    const auto settings = root_["settings"];
    const std::int64_t s = LineOf(settings, 1);
    c.alwaysUpdate = get<bool>(settings["always_update"], "settings.always_update", s, false);
    c.noDownload = get<bool>(settings["no_download"], "settings.no_download", s, false);
    c.setResolution = get<bool>(settings["set_resolution"], "settings.set_resolution", s, true);
    c.level = get<std::int64_t>(settings["level"], "settings.level", s, 1);
    c.showLink = get<bool>(settings["show_link"], "settings.show_link", s, false);
    c.realMode = get<bool>(settings["real_mode"], "settings.real_mode", s, true);
    c.urlPath = get<std::string>(settings["url_path"], "settings.url_path", s, "");
    c.edition = get<std::int64_t>(settings["edition"], "settings.edition", s, 1);

    const auto cipher = root_["cipher"];
    const std::int64_t k = LineOf(cipher, 1);
    c.passPhrase = get<std::string>(cipher["pass_phrase"], "cipher.pass_phrase", k, "");
    c.defaultPassPhrase = get<std::string>(cipher["default_pass_phrase"], "cipher.default_pass_phrase", k, "");
    c.keyFiller = get<std::string>(cipher["key_filler"], "cipher.key_filler", k, "");
    if (c.keyFiller.size() != 1)
      errors_.push_back({kCourseFile, LineOf(cipher["key_filler"], k), "cipher.key_filler", "not one character"});
    const auto archives = root_["archives"];
    c.packShift = get<std::int64_t>(archives["shift"], "archives.shift", LineOf(archives, 1), 0);
    if (c.packShift < 0 || c.packShift > 255)
      errors_.push_back({kCourseFile, LineOf(archives["shift"], 1), "archives.shift", "not from 0 to 255"});
    c.staticFolder = get<std::string>(root_["static"], "static", 1, "cd", false);
    c.staticLine = LineOf(root_["static"], 1);
    if (!NamesPathInCourse(c.staticFolder))
      errors_.push_back({kCourseFile, c.staticLine, "static", "not a folder inside the course folder"});

    readEditions(c);
    readLessons(c);
  }

 private:
  // A number given twice: an error naming both lines.
  void once(std::map<std::int64_t, std::int64_t>& numbers, std::int64_t number, std::int64_t line,
            const std::string& field, const std::string& what) {
    const auto [was, first] = numbers.emplace(number, line);
    if (!first)
      errors_.push_back(
          {kCourseFile, line, field,
           what + " " + std::to_string(number) + " is on line " + std::to_string(was->second) + " already"});
  }

  void readEditions(CourseSource& c) {
    const toml::array* editions = root_["editions"].as_array();
    if (!editions || editions->empty()) {
      errors_.push_back({kCourseFile, 1, "editions", "no [[editions]]"});
      return;
    }
    std::map<std::int64_t, std::int64_t> numbers;  // number -> its line
    for (const toml::node& node : *editions) {
      const toml::table* t = node.as_table();
      if (!t) continue;
      Edition e;
      const toml::node_view<const toml::node> v(node);
      e.line = static_cast<std::int64_t>(node.source().begin.line);
      e.number = get<std::int64_t>(v["number"], "editions.number", e.line, 0);
      if (e.number < 1 || e.number > 8)
        errors_.push_back({kCourseFile, e.line, "editions.number", "not a number from 1 to 8"});
      else
        once(numbers, e.number, e.line, "editions.number", "edition");
      e.file = get<std::string>(v["file"], "editions.file", e.line, "");
      if (!IsLinkName(e.file)) errors_.push_back({kCourseFile, e.line, "editions.file", "not a file name"});
      e.name = get<std::string>(v["name"], "editions.name", e.line, "");
      e.font = get<std::string>(v["font"], "editions.font", e.line, "");
      e.fontSize = get<std::int64_t>(v["font_size"], "editions.font_size", e.line, 0);
      e.fontSmallSize = get<std::int64_t>(v["font_small_size"], "editions.font_small_size", e.line, 0);
      e.program = get<std::string>(v["program"], "editions.program", e.line, "");
      e.caption = get<std::string>(v["caption"], "editions.caption", e.line, "");
      e.meaning = get<std::string>(v["meaning"], "editions.meaning", e.line, "");
      e.damagedPage = get<std::string>(v["damaged_page"], "editions.damaged_page", e.line, "", false);
      if (!FitsOneIniValue(e.damagedPage))
        errors_.push_back({kCourseFile, LineOf(v["damaged_page"], e.line), "editions.damaged_page",
                           "not one line of at most 255 characters (a language file's value)"});
      e.translations = get<bool>(v["translations"], "editions.translations", e.line, false, false);
      if (const toml::array* titles = v["lessons"].as_array()) {
        for (const toml::node& title : *titles) {
          if (const auto text = title.value<std::string>())
            e.lessonTitles.push_back(*text);
          else
            errors_.push_back(
                {kCourseFile, static_cast<std::int64_t>(title.source().begin.line), "editions.lessons", "not a text"});
        }
      } else {
        errors_.push_back({kCourseFile, e.line, "editions.lessons", "missing"});
      }
      c.editions.push_back(std::move(e));
    }
  }

  void readLessons(CourseSource& c) {
    const toml::array* lessons = root_["lessons"].as_array();
    if (!lessons || lessons->empty()) {
      errors_.push_back({kCourseFile, 1, "lessons", "no [[lessons]]"});
      return;
    }
    std::map<std::int64_t, std::int64_t> numbers;  // number -> its line
    for (const toml::node& node : *lessons) {
      const toml::node_view<const toml::node> v(node);
      const std::int64_t line = static_cast<std::int64_t>(node.source().begin.line);
      Lesson l;
      l.number = get<std::int64_t>(v["number"], "lessons.number", line, 0);
      if (l.number < 1 || l.number > 40)
        errors_.push_back({kCourseFile, line, "lessons.number", "not from 1 to 40"});
      else
        once(numbers, l.number, line, "lessons.number", "lesson");
      const toml::array* pages = v["pages"].as_array();
      if (!pages || pages->empty()) errors_.push_back({kCourseFile, line, "lessons.pages", "no page"});
      if (pages && pages->size() > 29) errors_.push_back({kCourseFile, line, "lessons.pages", "more than 29 pages"});
      if (pages)
        for (const toml::node& p : *pages) {
          const toml::node_view<const toml::node> pv(p);
          LessonPage page;
          page.line = static_cast<std::int64_t>(p.source().begin.line);
          page.page = get<std::string>(pv["page"], "lessons.pages.page", page.line, "");
          const std::filesystem::path named(page.page);
          if (named.has_parent_path() || !IsLinkName(named.stem().string()) || named.extension() != ".htm")
            errors_.push_back(
                {kCourseFile, page.line, "lessons.pages.page", "'" + page.page + "' is not a page name (NAME.htm)"});
          page.kind = get<std::int64_t>(pv["kind"], "lessons.pages.kind", page.line, 0);
          if (page.kind < 0 || page.kind > 2)
            errors_.push_back({kCourseFile, page.line, "lessons.pages.kind", "not 0, 1 or 2"});
          l.pages.push_back(std::move(page));
        }
      c.lessons.push_back(std::move(l));
    }
  }

  const toml::table& root_;
  std::vector<SourceError>& errors_;
};

void ReadWords(CourseSource& c, std::vector<SourceError>& errors) {
  const std::string file = "words.tsv";
  const std::optional<Table> t = ReadTable(c.folder, file, errors);
  if (!t) return;
  const auto name = Column(*t, file, "name", errors);
  std::vector<std::optional<std::size_t>> fields;
  for (const std::string_view column : kWordColumns) fields.push_back(Column(*t, file, std::string(column), errors));
  const auto picture = Column(*t, file, "picture", errors);
  const auto sound = Column(*t, file, "sound", errors);
  std::map<std::string, std::optional<std::size_t>> translations;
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
    // A cell the word file cannot hold (a ";" or a line break) is the word
    // file writer's to refuse.
    for (const std::optional<std::size_t>& column : fields) w.fields.push_back(Cell(row, column));
    if (w.fields[formats::kHeadwordField].empty()) errors.push_back({file, w.line, "headword", "empty"});
    const std::string& kind = w.fields[formats::kKindField];
    auto filled = [&](const std::size_t(&forms)[4]) {
      for (std::size_t f : forms)
        if (!w.fields[f].empty()) return std::string(kWordColumns[f]);
      return std::string();
    };
    if (kind == "0" && !filled(kVerbForms).empty())
      errors.push_back({file, w.line, filled(kVerbForms), "a verb's form, but the kind code 0 is a noun's"});
    if ((kind == "1" || kind == "2" || kind == "3") && !filled(kNounForms).empty())
      errors.push_back({file, w.line, filled(kNounForms), "a noun's form, but the kind code " + kind + " is a verb's"});
    for (const auto& [edition, column] : translations) {
      const std::string text = Cell(row, column);
      if (!text.empty()) w.translations[edition] = text;
    }
    w.picture = Cell(row, picture);
    if (!w.picture.empty() && !IsCodePoints(w.picture))
      errors.push_back({file, w.line, "picture", "'" + w.picture + "' is not hexadecimal code points joined by +"});
    w.sound = Cell(row, sound);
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
  for (const WordRow& w : c.words) seen.insert(w.name);
  for (std::size_t r = 0; r < t->rows.size(); ++r) {
    const auto& row = t->rows[r];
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

std::optional<std::string> ToCp1256(const std::string& utf8, std::string& bad) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t length = 1;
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

std::string EncodeForCd(const std::string& utf8, const SourceError& where, std::vector<SourceError>& errors) {
  std::string bad;
  if (std::optional<std::string> encoded = ToCp1256(utf8, bad)) return *encoded;
  SourceError e = where;
  e.why = "'" + bad + "' cannot be written in Windows-1256";
  errors.push_back(std::move(e));
  return {};
}

std::optional<CourseSource> ReadCourseSource(const std::string& folder, std::vector<SourceError>& errors) {
  CourseSource c;
  c.folder = folder;
  const SourceRead read = ReadCourseFile(folder, kCourseFile);
  const std::optional<std::string>& text = read.bytes;
  if (!text) {
    errors.push_back({kCourseFile, 0, "", read.why});
    return std::nullopt;
  }
  try {
    const toml::table root = toml::parse(std::string_view(*text), std::string_view(kCourseFile));
    CourseFileReader(root, errors).read(c);
  } catch (const toml::parse_error& e) {
    errors.push_back({kCourseFile, static_cast<std::int64_t>(e.source().begin.line), "", std::string(e.description())});
    return std::nullopt;
  }
  ReadWords(c, errors);
  ReadSentences(c, errors);
  return c;
}

}  // namespace quenlory::zuq
