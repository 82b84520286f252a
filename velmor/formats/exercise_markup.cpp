/*
 * Extracts an exercise from page markup by plain text search, without building a document tree.
 * ReadPageLinks cuts out the anchors in page order and splits each into target, text and key, with
 * "-" for a part it cannot find. ReadExerciseItems then works on the links already stored in the
 * tables: the first exercise target sets kind and count, and the item texts are looked up by key.
 * Links must therefore be filled before it is called.
 */
#include "velmor/formats/exercise_markup.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"

namespace quenlory::formats {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string WithoutCrLf(std::string_view s) { return common::ReplaceAll(s, "\r\n", ""); }

// The text strictly between the first '"' at or after `from` and the next; nullopt if either is missing.
std::optional<std::string> QuotedValue(std::string_view s, std::size_t from) {
  const std::size_t q1 = s.find('"', from);
  if (q1 == npos) return std::nullopt;
  const std::size_t q2 = s.find('"', q1 + 1);
  if (q2 == npos) return std::nullopt;
  return std::string(s.substr(q1 + 1, q2 - q1 - 1));
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A text made of nothing but "&nbsp;" becomes empty, which the strict reader treats like a missing
// one.
std::string WithoutNbsp(std::string_view s) { return common::ReplaceAll(s, "&nbsp;", ""); }

// The declared count of a target such as "_j_5": its number, halves to even, capped to the tables.
std::int32_t DeclaredCount(std::string_view target) {
  const double v = common::RoundHalfEven(common::NumberValue(target.substr(std::min<std::size_t>(3, target.size()))));
  // Limited while still a double, because converting a value outside the 32-bit range would be
  // undefined. A declared 99 becomes 30, and a negative count stays negative.
  const double limited = std::clamp(v, -2147483648.0, static_cast<double>(kMaxExerciseItems));
  return static_cast<std::int32_t>(limited);
}

// Compares the first three characters without regard to case; a shorter target, such as the "-" of
// an anchor without href, is no exercise.
std::int32_t KindOfPrefix(std::string_view target) {
  const std::string p = common::ToLowerAscii(target.substr(0, 3));
  if (p == kMatchingPrefix) return kMatching;
  if (p == kTrueFalsePrefix) return kTrueFalse;
  if (p == kOrderingPrefix) return kOrdering;
  return kNoExercise;
}

}  // namespace

std::string ReadLinkTarget(std::string_view markup) {
  const std::size_t h = common::FindNoCase(markup, "href");
  if (h == npos) return "-";
  return QuotedValue(markup, h).value_or("-");
}

std::string ReadLinkKey(std::string_view markup) {
  const std::size_t gt = markup.find('>');
  // Only the opening tag is searched, so a visible word such as "family" is not mistaken for the
  // key's attribute.
  const std::string_view head = gt == npos ? std::string_view() : markup.substr(0, gt + 1);
  const std::size_t k = common::FindNoCase(head, "ily");
  if (k == npos) return "-";
  return QuotedValue(head, k).value_or("-");
}

std::string ReadLinkText(std::string_view markup) {
  // Tags out in one pass: a "<" with a later ">" drops through it; one without keeps the rest.
  std::string text;
  text.reserve(markup.size());
  for (std::size_t i = 0; i < markup.size();) {
    if (markup[i] == '<') {
      const std::size_t gt = markup.find('>', i);
      if (gt == npos) {
        text.append(markup.substr(i));
        break;
      }
      i = gt + 1;
    } else {
      text += markup[i++];
    }
  }
  // Trimmed after the tags are gone, so blanks that stood just inside a tag go too: "<a><b>
  // Two</b> </a>" gives "Two".
  std::string s(TrimSpaces(text));
  for (const std::string_view run : {"    ", "   ", "  ", "  "}) s = common::ReplaceAll(s, run, " ");
  return s.empty() ? "-" : s;
}

std::vector<ExerciseLink> ReadPageLinks(std::string_view page, std::size_t limit) {
  std::vector<ExerciseLink> links;
  std::size_t start = 0;
  while (links.size() < limit) {
    const std::size_t pos = common::FindNoCase(page, "<a ", start);
    if (pos == npos) break;
    const std::size_t gt = page.find('>', pos + 1);
    if (gt == npos) break;
    const std::size_t close = common::FindNoCase(page, "</a>", gt);
    if (close == npos) break;
    ExerciseLink link;
    link.Markup = WithoutCrLf(page.substr(pos, close + 4 - pos));
    link.Target = ReadLinkTarget(link.Markup);
    link.Text = ReadLinkText(link.Markup);
    link.Key = ReadLinkKey(link.Markup);
    // Counts in the page as given, not in Markup, whose line ends have been removed; the strict
    // reader derives line numbers from it.
    link.Offset = pos;
    links.push_back(std::move(link));
    // The search resumes at the closing tag, so an anchor opened inside another is not listed
    // separately.
    start = close;
  }
  return links;
}

void ReadExerciseItems(ExerciseTables& t) {
  // Reset first, so that the early returns below report no exercise instead of the previous
  // result.
  t.ItemCount = 0;
  t.ExerciseKind = kNoExercise;
  if (t.Links.empty()) return;
  for (const ExerciseLink& link : t.Links) {
    const std::int32_t kind = KindOfPrefix(link.Target);
    if (kind == kNoExercise) continue;
    t.ExerciseKind = kind;
    t.ItemCount = DeclaredCount(link.Target);
    // The first exercise target decides; later ones neither change the kind nor add to the count.
    break;
  }
  if (t.ExerciseKind == kNoExercise || t.ItemCount == 0) return;

  // Lower-case copies made once and kept in step with Links by index, since the lookups below go
  // through them again for each item.
  std::vector<std::string> keys;
  keys.reserve(t.Links.size());
  for (const ExerciseLink& link : t.Links) keys.push_back(common::ToLowerAscii(link.Key));
  // Returns the first link in page order whose key matches, so a duplicate further down has no
  // effect, or null, which leaves the item's table entry untouched.
  const auto firstKeyed = [&](auto matches) -> const ExerciseLink* {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (matches(keys[i])) return &t.Links[i];
    return nullptr;
  };
  if (t.ExerciseKind == kMatching) {
    for (std::int32_t n = 1; n <= t.ItemCount; ++n) {
      const std::string key = std::string(kAnswerKey) + std::to_string(n);
      // Compares the whole key, so "j_a1" does not pick up "j_a10".
      if (const ExerciseLink* a = firstKeyed([&](const std::string& k) { return k == key; }))
        t.Answers[static_cast<std::size_t>(n)] = WithoutNbsp(a->Text);
    }
  }
  for (std::int32_t n = 1; n <= t.ItemCount; ++n) {
    const std::string prefix = std::string(kQuestionKey) + std::to_string(n);
    if (const ExerciseLink* q = firstKeyed([&](const std::string& k) { return k.starts_with(prefix); })) {
      t.Questions[static_cast<std::size_t>(n)] = WithoutNbsp(q->Text);
      // Cut from the link's own key and not from the lower-case copy, so its letters keep their
      // case.
      t.AnswerKeys[static_cast<std::size_t>(n)] = q->Key.size() > kKeyStart ? q->Key.substr(kKeyStart) : std::string();
    }
  }
}

}  // namespace quenlory::formats
