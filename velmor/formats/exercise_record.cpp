/*
 * Converts between an exercise record and page markup, refusing on the way back what the board
 * would quietly adjust or skip. WriteExerciseMarkup puts out the declaring link and then the keyed
 * anchors. Both public readers go through ReadStrictly, which fills the tables with the same
 * functions the board uses and then checks them, gathering faults as it goes. ExerciseFaults hands
 * over the whole list, while ReadExercise builds a record only when the list is empty.
 */
#include "velmor/formats/exercise_markup.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"

namespace quenlory::formats {

// The exercise as a record: its writer, and the strict reader that refuses
// what the board would read otherwise than written.

namespace {

std::string_view PrefixOfKind(std::int32_t kind) {
  // A kind that is neither matching nor true-or-false gets the ordering prefix, kNoExercise
  // included, so the caller has to set a real kind.
  return kind == kMatching ? kMatchingPrefix : kind == kTrueFalse ? kTrueFalsePrefix : kOrderingPrefix;
}

std::string Anchor(const std::string& key, const std::string& text) {
  // ReadLinkKey takes the first "ily" in the opening tag, so neither the tag nor an attribute
  // placed before the key may contain those letters.
  return "<a class=\"item\" ily=\"" + key + "\">" + text + "</a>";
}

std::string QuestionKey(std::size_t item, const std::string& key) {
  // Item 2 with key "3" gives "j_q2_3".
  return std::string(kQuestionKey) + std::to_string(item) + "_" + key;
}

std::string StartLink(std::int32_t kind, std::size_t count, const std::string& start) {
  // This link has no "ily", so its key reads as "-" and it is never taken for an item. Its number
  // is what the board trusts as the item count.
  return "<p class=\"start\"><a class=\"ex\" href=\"" + std::string(PrefixOfKind(kind)) + std::to_string(count) +
         "\">" + start + "</a></p>\n";
}

}  // namespace

std::string WriteExerciseMarkup(const ExerciseRecord& e) {
  const std::size_t n = e.items.size();
  std::string markup = StartLink(e.kind, n, e.start);
  if (e.kind == kMatching) {
    const std::string column = "<td class=\"ar\" dir=\"rtl\" align=\"right\" width=\"50%\">\n";
    markup += "<table class=\"pairs\" width=\"100%\"><tr>\n" + column;
    for (std::size_t i = 0; i < n; ++i)
      markup += Anchor(QuestionKey(i + 1, e.items[i].key), e.items[i].text) + (i + 1 < n ? "<br>\n" : "\n");
    markup += "</td>\n" + column;
    // Answers are numbered from 1 by their own list, so a record may hold more answers than
    // questions; reading back stops at the item count.
    for (std::size_t a = 0; a < e.answers.size(); ++a)
      markup += Anchor(std::string(kAnswerKey) + std::to_string(a + 1), e.answers[a]) +
                (a + 1 < e.answers.size() ? "<br>\n" : "\n");
    return markup + "</td>\n</tr></table>";
  }
  markup += "<ol class=\"q ar\" dir=\"rtl\" lang=\"ar\">\n";
  for (std::size_t i = 0; i < n; ++i)
    markup += "<li>" + Anchor(QuestionKey(i + 1, e.items[i].key), e.items[i].text) + "</li>\n";
  return markup + "</ol>";
}

// --- the strict reader

namespace {

bool KeyInRange(std::int32_t kind, const std::string& key, std::int32_t n) {
  if (kind == kTrueFalse) {
    // "x:1" is true, any other number after the colon false.
    if (key.find(':') != std::string::npos) return common::ReadNumber(key.substr(key.find(':') + 1)).has_value();
    return key == "0" || key == "1";
  }
  // Matching and ordering keys share one rule: with five items "5" passes, while "0" and "6" do
  // not.
  const std::optional<std::int32_t> k = common::ReadWholeNumber(key);
  return k && *k >= 1 && *k <= n;
}

std::string KeyRange(std::int32_t kind, std::int32_t n) {
  if (kind == kTrueFalse) return "not 0 or 1 (true)";
  return "not a whole number from 1 to " + std::to_string(n);
}

std::size_t LineAt(std::string_view page, std::size_t offset) {
  return static_cast<std::size_t>(std::count(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) +
         1;
}

// The items the board reads from the page's links, and their faults.
struct ReadItems {
  ExerciseTables tables;
  // Empty when the page has no exercise or the reading stopped early; with no faults, ReadExercise
  // takes that as kNoExercise.
  std::optional<std::size_t> declared;  // the declaring link's index
  std::vector<FormatFault> faults;
};

// Checks from the outside in: the number of anchors, the declared count, the items one by one, and
// last the items beyond the count. The first two can end the reading, since the tables would mean
// little without a valid declaration. Faults found here carry the declaring anchor's line, even
// when an item is at fault.
ReadItems ReadStrictly(std::string_view page, std::string_view file) {
  ReadItems r;
  // Every anchor, to find those the board leaves out (at most one per 8 page bytes).
  std::vector<ExerciseLink> all = ReadPageLinks(page, page.size());
  const auto declared = std::find_if(all.begin(), all.end(),
                                     [](const ExerciseLink& l) { return IsExerciseLinkName(l.Target); });
  if (declared == all.end()) return r;
  const std::string what = "exercise " + declared->Target;
  const std::size_t line = LineAt(page, declared->Offset);
  const auto fault = [&](std::string why) { r.faults.push_back({std::string(file), line, what, std::move(why)}); };
  const auto index = static_cast<std::size_t>(declared - all.begin());
  if (all.size() > kMaxExerciseLinks)
    fault("the page has " + std::to_string(all.size()) + " anchors; the board reads the first " +
          std::to_string(kMaxExerciseLinks));
  // An index this high means the page has more than the allowed anchors, so the fault above has
  // already been recorded.
  if (index >= kMaxExerciseLinks) return r;
  const std::optional<std::int32_t> count = common::ReadWholeNumber(declared->Target.substr(3));
  // Stricter than DeclaredCount, which would round 2.5 to 2 and cut 40 to 30; here both are
  // faults.
  if (!count || *count < 1 || *count > kMaxExerciseItems) {
    fault("the item count is not a whole number from 1 to " + std::to_string(kMaxExerciseItems));
    return r;
  }
  // Cut to what the board keeps before the items are read, so that an item whose anchor lies past
  // the limit is reported as missing.
  all.resize(std::min(all.size(), kMaxExerciseLinks));
  ExerciseTables& t = r.tables;
  t.Links = std::move(all);
  ReadExerciseItems(t);
  r.declared = index;
  const std::int32_t n = t.ItemCount;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string item = "item " + std::to_string(i);
    const std::size_t at = static_cast<std::size_t>(i);
    if (t.Questions[at].empty()) {
      fault(item + " has no anchor with ily=\"" + QuestionKey(at, "...") + "\" and a text");
      // Without a question the answer and key are not checked, which keeps it to one fault for the
      // item.
      continue;
    }
    if (t.ExerciseKind == kMatching && t.Answers[at].empty())
      fault(item + " has no answer anchor ily=\"" + std::string(kAnswerKey) + std::to_string(i) + "\"");
    if (!KeyInRange(t.ExerciseKind, t.AnswerKeys[at], n))
      fault(item + " has the key '" + t.AnswerKeys[at] + "', " + KeyRange(t.ExerciseKind, n));
  }
  // The loop above stops at the declared count, so surplus items show up only by going through the
  // links: with three declared, "j_q4_1" is a fault.
  for (const ExerciseLink& link : t.Links) {
    const std::string k = common::ToLowerAscii(link.Key);
    const std::size_t underscore = k.find('_', 3);
    if (!k.starts_with(kQuestionKey) || underscore == std::string::npos) continue;
    // The digits between "j_q" and the next underscore: in "j_q12_4" the underscore is at 5, so
    // two characters from position 3 give 12.
    const std::optional<std::int32_t> item = common::ReadWholeNumber(k.substr(3, underscore - 3));
    if (item && *item > n) fault("declares " + std::to_string(n) + " items but has an item " + std::to_string(*item));
  }
  return r;
}

}  // namespace

std::vector<FormatFault> ExerciseFaults(std::string_view page, std::string_view file) {
  return ReadStrictly(page, file).faults;
}

Parsed<ExerciseRecord> ReadExercise(std::string_view page, std::string_view file) {
  const ReadItems r = ReadStrictly(page, file);
  // The first in the order of the checks, which need not be the one nearest the top of the page.
  if (!r.faults.empty()) return r.faults.front();
  ExerciseRecord e;
  if (!r.declared) return e;
  const ExerciseTables& t = r.tables;
  e.kind = t.ExerciseKind;
  e.start = t.Links[*r.declared].Text;
  for (std::int32_t i = 1; i <= t.ItemCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    e.items.push_back({t.Questions[at], t.AnswerKeys[at]});
    // Added once per item, so the record has as many answers as questions, and answer i stands at
    // index i - 1.
    if (e.kind == kMatching) e.answers.push_back(t.Answers[at]);
  }
  return e;
}

}  // namespace quenlory::formats
