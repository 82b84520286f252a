/*
 * Turns an exercise written in TOML into the courseware's exercise markup. ExerciseMarkup parses
 * the text, fills an ExerciseRecord according to the exercise's kind and hands it to
 * WriteExerciseMarkup. Required fields are read through a FormReader, which puts a default in
 * place of a bad value so that reading can go on. Its `ok` flag is tested once at the end, so no
 * markup is made from those defaults.
 */
#include "tools/zuq/exercise_form.h"

#include <toml++/toml.h>

#include "velmor/formats/exercise_markup.h"

namespace quenlory::zuq {

namespace {

std::int64_t LineOf(const toml::node& node) { return static_cast<std::int64_t>(node.source().begin.line); }

struct FormReader {
  const std::string& file;
  std::vector<SourceError>& errors;
  bool ok = true;

  // A value of the wrong type is reported at its own line. A missing one has no line, so `line` is
  // used: the item's, or 1 for the top-level fields.
  template <class T>
  T get(const toml::node_view<const toml::node>& node, const std::string& field, std::int64_t line) {
    if (const std::optional<T> v = node.value<T>()) return *v;
    errors.push_back(
        {file, node.node() ? LineOf(*node.node()) : line, field, node ? "not of the right type" : "missing"});
    ok = false;
    return T();
  }
  void fault(std::int64_t line, const std::string& field, const std::string& why) {
    errors.push_back({file, line, field, why});
    ok = false;
  }
};

}  // namespace

std::optional<std::string> ExerciseMarkup(const std::string& file, const std::string& text,
                                          std::vector<SourceError>& errors) {
  toml::table root;
  try {
    root = toml::parse(std::string_view(text), std::string_view(file));
  } catch (const toml::parse_error& e) {
    errors.push_back({file, static_cast<std::int64_t>(e.source().begin.line), "", std::string(e.description())});
    return std::nullopt;
  }
  FormReader r{file, errors};
  const toml::node_view<const toml::node> top(static_cast<const toml::node&>(root));
  const std::string kind = r.get<std::string>(top["kind"], "kind", 1);
  const std::string start = r.get<std::string>(top["start"], "start", 1);
  const toml::array* items = root["items"].as_array();
  const auto most = static_cast<std::size_t>(formats::kMaxExerciseItems);
  // as_array gives null when the key is absent or holds something else. This fault returns at
  // once, since everything below reads the items.
  if (!items || items->empty() || items->size() > most) {
    r.fault(1, "items", "not 1 to " + std::to_string(most) + " [[items]]");
    return std::nullopt;
  }
  const std::size_t n = items->size();
  formats::ExerciseRecord exercise{.kind = formats::kNoExercise, .start = start, .items = {}, .answers = {}};
  if (kind == "matching") {
    exercise.kind = formats::kMatching;
    if (const toml::array* list = root["answers"].as_array())
      for (const toml::node& a : *list) exercise.answers.push_back(a.value<std::string>().value_or(""));
    const std::vector<std::string>& answers = exercise.answers;
    if (answers.size() != n) r.fault(1, "answers", "not one answer for each of the " + std::to_string(n) + " items");
    for (std::size_t i = 0; i < n; ++i) {
      const toml::node_view<const toml::node> item((*items)[i]);
      const std::int64_t line = LineOf((*items)[i]);
      const std::string question = r.get<std::string>(item["question"], "items.question", line);
      const std::string answer = r.get<std::string>(item["answer"], "items.answer", line);
      // The key is the answer's place counted from 1, with 0 for no match. With answers "cat",
      // "dog", "sun", an item answered "dog" matches at index 1 and gets key 2.
      std::size_t key = 0;
      for (std::size_t a = 0; a < answers.size(); ++a)
        if (answers[a] == answer) key = a + 1;
      // A missing answer has already been reported by get, and it has no node to take a line from.
      if (key == 0 && item["answer"].node())
        r.fault(LineOf(*item["answer"].node()), "items.answer", "not one of the answers");
      exercise.items.push_back({question, std::to_string(key)});
    }
  } else if (kind == "truefalse" || kind == "ordering") {
    // Both kinds pair a text with one key, so they share the loop and differ only in how the key
    // is read.
    const bool ordering = kind == "ordering";
    exercise.kind = ordering ? formats::kOrdering : formats::kTrueFalse;
    for (std::size_t i = 0; i < n; ++i) {
      const toml::node_view<const toml::node> item((*items)[i]);
      const std::int64_t line = LineOf((*items)[i]);
      const std::string statement = r.get<std::string>(item["text"], "items.text", line);
      std::string key;
      if (ordering) {
        const std::int64_t place = r.get<std::int64_t>(item["place"], "items.place", line);
        // Places count from 1, so with 3 items a place of 0 or 4 is a fault. A missing place comes
        // back from get as 0, already reported, and the node test keeps it from being reported
        // twice.
        if (item["place"].node() && (place < 1 || place > static_cast<std::int64_t>(n)))
          r.fault(LineOf(*item["place"].node()), "items.place", "not from 1 to " + std::to_string(n));
        key = std::to_string(place);
      } else {
        key = r.get<bool>(item["true"], "items.true", line) ? "1" : "0";
      }
      exercise.items.push_back({statement, key});
    }
  } else {
    // The kind stays kNoExercise here, but the fault clears `ok`, so such a record is not written.
    r.fault(1, "kind", "'" + kind + "' is not matching, truefalse or ordering");
  }
  if (!r.ok) return std::nullopt;
  return formats::WriteExerciseMarkup(exercise);
}

}  // namespace quenlory::zuq
