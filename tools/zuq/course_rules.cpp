#include "tools/zuq/course_rules.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/link_names.h"

namespace quenlory::zuq {

namespace {

bool KeyInRange(std::int32_t kind, const std::string& key, std::int32_t n) {
  if (kind == velmor::kTrueFalse) {
    // "x:1" is true, any other number after the colon false.
    if (key.find(':') != std::string::npos) return common::ReadNumber(key.substr(key.find(':') + 1)).has_value();
    return key == "0" || key == "1";
  }
  const std::optional<std::int32_t> k = common::ReadWholeNumber(key);
  return k && *k >= 1 && *k <= n;
}

std::string KeyRange(std::int32_t kind, std::int32_t n) {
  if (kind == velmor::kTrueFalse) return "not 0 or 1 (true)";
  return "not a whole number from 1 to " + std::to_string(n);
}

}  // namespace

std::vector<std::string> WordLinkNames(const std::vector<velmor::ExerciseLink>& links) {
  std::vector<std::string> names;
  for (const velmor::ExerciseLink& link : links) {
    if (link.Target == "-" || link.Target.empty() || formats::IsExerciseLinkName(link.Target)) continue;
    if (common::ContainsNoCase(link.Target, ".dll") || link.Target.find(':') != std::string::npos) continue;
    const std::string name = velmor::FileNameOf("/" + link.Target);
    // A word pair names two words, as the courseware splits it.
    if (const auto pair = formats::WordPairNames(name)) {
      names.push_back(pair->first);
      names.push_back(pair->second);
    } else {
      names.push_back(name);
    }
  }
  return names;
}

std::vector<CourseFault> ExerciseFaults(const std::vector<velmor::ExerciseLink>& links) {
  std::vector<CourseFault> faults;
  const auto declared = std::find_if(
      links.begin(), links.end(), [](const velmor::ExerciseLink& l) { return formats::IsExerciseLinkName(l.Target); });
  if (declared == links.end()) return faults;
  const std::string what = "exercise " + declared->Target;
  const std::optional<std::int32_t> count = common::ReadWholeNumber(declared->Target.substr(3));
  if (!count || *count < 1 || *count > velmor::kMaxExerciseItems) {
    faults.push_back(
        {what, "the item count is not a whole number from 1 to " + std::to_string(velmor::kMaxExerciseItems)});
    return faults;
  }
  velmor::ExerciseTables t;
  t.Links = links;
  velmor::ReadExerciseItems(t);
  const std::int32_t n = t.ItemCount;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string item = "item " + std::to_string(i);
    const std::size_t at = static_cast<std::size_t>(i);
    if (t.Questions[at].empty()) {
      faults.push_back({what, item + " has no anchor with ily=\"j_q" + std::to_string(i) + "_...\" and a text"});
      continue;
    }
    if (t.ExerciseKind == velmor::kMatching && t.Answers[at].empty())
      faults.push_back({what, item + " has no answer anchor ily=\"j_a" + std::to_string(i) + "\""});
    if (!KeyInRange(t.ExerciseKind, t.AnswerKeys[at], n))
      faults.push_back({what, item + " has the key '" + t.AnswerKeys[at] + "', " + KeyRange(t.ExerciseKind, n)});
  }
  for (const velmor::ExerciseLink& link : t.Links) {
    const std::string k = common::ToLowerAscii(link.Key);
    const std::size_t underscore = k.find('_', 3);
    if (!k.starts_with("j_q") || underscore == std::string::npos) continue;
    const std::optional<std::int32_t> item = common::ReadWholeNumber(k.substr(3, underscore - 3));
    if (item && *item > n)
      faults.push_back({what, "declares " + std::to_string(n) + " items but has an item " + std::to_string(*item)});
  }
  return faults;
}

}  // namespace quenlory::zuq
