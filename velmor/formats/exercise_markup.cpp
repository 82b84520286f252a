#include "velmor/formats/exercise_markup.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"

namespace quenlory::formats {

namespace {

constexpr std::size_t npos = std::string_view::npos;

constexpr std::string_view kMatchingPrefix = "_j_";
constexpr std::string_view kTrueFalsePrefix = "_m_";
constexpr std::string_view kOrderingPrefix = "_c_";
constexpr std::string_view kQuestionKey = "j_q";  // "j_qI_KEY"
constexpr std::string_view kAnswerKey = "j_a";    // "j_aI"
// A question key's own part starts here: "j_q1_" is five characters.
constexpr std::size_t kKeyStart = 5;

std::string WithoutCrLf(std::string_view s) { return common::ReplaceAll(s, "\r\n", ""); }

// The characters strictly between the first double quote at or after
// `from` and the next one; nullopt when either is missing.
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

std::string WithoutNbsp(std::string_view s) { return common::ReplaceAll(s, "&nbsp;", ""); }

// The declared count of a target such as "_j_5": its number, halves to even,
// limited to what the tables hold.
std::int32_t DeclaredCount(std::string_view target) {
  const double v = common::RoundHalfEven(common::NumberValue(target.substr(std::min<std::size_t>(3, target.size()))));
  const double limited = std::clamp(v, -2147483648.0, static_cast<double>(kMaxExerciseItems));
  return static_cast<std::int32_t>(limited);
}

std::int32_t KindOfPrefix(std::string_view target) {
  const std::string p = common::ToLowerAscii(target.substr(0, 3));
  if (p == kMatchingPrefix) return kMatching;
  if (p == kTrueFalsePrefix) return kTrueFalse;
  if (p == kOrderingPrefix) return kOrdering;
  return kNoExercise;
}

std::string_view PrefixOfKind(std::int32_t kind) {
  return kind == kMatching ? kMatchingPrefix : kind == kTrueFalse ? kTrueFalsePrefix : kOrderingPrefix;
}

// The anchors of the page, at most `limit` of them.
std::vector<ExerciseLink> LinksUpTo(std::string_view page, std::size_t limit) {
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
    link.Offset = pos;
    links.push_back(std::move(link));
    start = close;
  }
  return links;
}

}  // namespace

std::string ReadLinkTarget(std::string_view markup) {
  const std::size_t h = common::FindNoCase(markup, "href");
  if (h == npos) return "-";
  return QuotedValue(markup, h).value_or("-");
}

std::string ReadLinkKey(std::string_view markup) {
  const std::size_t gt = markup.find('>');
  const std::string_view head = gt == npos ? std::string_view() : markup.substr(0, gt + 1);
  const std::size_t k = common::FindNoCase(head, "ily");
  if (k == npos) return "-";
  return QuotedValue(head, k).value_or("-");
}

std::string ReadLinkText(std::string_view markup) {
  // Tags out, in one pass: a "<" with a ">" after it goes through that ">";
  // a "<" without one stays with all that follows.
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
  std::string s(TrimSpaces(text));
  for (const std::string_view run : {"    ", "   ", "  ", "  "}) s = common::ReplaceAll(s, run, " ");
  return s.empty() ? "-" : s;
}

std::vector<ExerciseLink> ReadPageLinks(std::string_view page) { return LinksUpTo(page, kMaxExerciseLinks); }

bool IsExerciseLink(std::string_view target) { return target.size() > 3 && KindOfPrefix(target) != kNoExercise; }

void ReadExerciseItems(ExerciseTables& t) {
  t.ItemCount = 0;
  t.ExerciseKind = kNoExercise;
  if (t.Links.empty()) return;
  for (const ExerciseLink& link : t.Links) {
    const std::int32_t kind = KindOfPrefix(link.Target);
    if (kind == kNoExercise) continue;
    t.ExerciseKind = kind;
    t.ItemCount = DeclaredCount(link.Target);
    break;
  }
  if (t.ExerciseKind == kNoExercise || t.ItemCount == 0) return;

  std::vector<std::string> keys;
  keys.reserve(t.Links.size());
  for (const ExerciseLink& link : t.Links) keys.push_back(common::ToLowerAscii(link.Key));
  const auto firstKeyed = [&](auto matches) -> const ExerciseLink* {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (matches(keys[i])) return &t.Links[i];
    return nullptr;
  };
  if (t.ExerciseKind == kMatching) {
    for (std::int32_t n = 1; n <= t.ItemCount; ++n) {
      const std::string key = std::string(kAnswerKey) + std::to_string(n);
      if (const ExerciseLink* a = firstKeyed([&](const std::string& k) { return k == key; }))
        t.Answers[static_cast<std::size_t>(n)] = WithoutNbsp(a->Text);
    }
  }
  for (std::int32_t n = 1; n <= t.ItemCount; ++n) {
    const std::string prefix = std::string(kQuestionKey) + std::to_string(n);
    if (const ExerciseLink* q = firstKeyed([&](const std::string& k) { return k.starts_with(prefix); })) {
      t.Questions[static_cast<std::size_t>(n)] = WithoutNbsp(q->Text);
      t.AnswerKeys[static_cast<std::size_t>(n)] = q->Key.size() > kKeyStart ? q->Key.substr(kKeyStart) : std::string();
    }
  }
}

// --- the writer

namespace {

std::string Anchor(const std::string& key, const std::string& text) {
  return "<a class=\"item\" ily=\"" + key + "\">" + text + "</a>";
}

std::string QuestionKey(std::size_t item, const std::string& key) {
  return std::string(kQuestionKey) + std::to_string(item) + "_" + key;
}

std::string StartLink(std::int32_t kind, std::size_t count, const std::string& start) {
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
  std::optional<std::size_t> declared;  // the declaring link's index
  std::vector<FormatFault> faults;
};

ReadItems ReadStrictly(std::string_view page, std::string_view file) {
  ReadItems r;
  // Every anchor, to see those the board leaves out (a page holds at most
  // one for each 8 of its bytes).
  std::vector<ExerciseLink> all = LinksUpTo(page, page.size());
  const auto declared =
      std::find_if(all.begin(), all.end(), [](const ExerciseLink& l) { return IsExerciseLink(l.Target); });
  if (declared == all.end()) return r;
  const std::string what = "exercise " + declared->Target;
  const std::size_t line = LineAt(page, declared->Offset);
  const auto fault = [&](std::string why) { r.faults.push_back({std::string(file), line, what, std::move(why)}); };
  const auto index = static_cast<std::size_t>(declared - all.begin());
  if (all.size() > kMaxExerciseLinks)
    fault("the page has " + std::to_string(all.size()) + " anchors; the board reads the first " +
          std::to_string(kMaxExerciseLinks));
  if (index >= kMaxExerciseLinks) return r;
  const std::optional<std::int32_t> count = common::ReadWholeNumber(declared->Target.substr(3));
  if (!count || *count < 1 || *count > kMaxExerciseItems) {
    fault("the item count is not a whole number from 1 to " + std::to_string(kMaxExerciseItems));
    return r;
  }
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
      continue;
    }
    if (t.ExerciseKind == kMatching && t.Answers[at].empty())
      fault(item + " has no answer anchor ily=\"" + std::string(kAnswerKey) + std::to_string(i) + "\"");
    if (!KeyInRange(t.ExerciseKind, t.AnswerKeys[at], n))
      fault(item + " has the key '" + t.AnswerKeys[at] + "', " + KeyRange(t.ExerciseKind, n));
  }
  for (const ExerciseLink& link : t.Links) {
    const std::string k = common::ToLowerAscii(link.Key);
    const std::size_t underscore = k.find('_', 3);
    if (!k.starts_with(kQuestionKey) || underscore == std::string::npos) continue;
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
  if (!r.faults.empty()) return r.faults.front();
  ExerciseRecord e;
  if (!r.declared) return e;
  const ExerciseTables& t = r.tables;
  e.kind = t.ExerciseKind;
  e.start = t.Links[*r.declared].Text;
  for (std::int32_t i = 1; i <= t.ItemCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    e.items.push_back({t.Questions[at], t.AnswerKeys[at]});
    if (e.kind == kMatching) e.answers.push_back(t.Answers[at]);
  }
  return e;
}

}  // namespace quenlory::formats
