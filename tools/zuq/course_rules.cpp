#include "tools/zuq/course_rules.h"

#include "common/text.h"
#include "velmor/content/media_names.h"

namespace quenlory::zuq {

std::vector<std::string> WordLinkNames(const std::vector<formats::ExerciseLink>& links) {
  std::vector<std::string> names;
  for (const formats::ExerciseLink& link : links) {
    if (link.Target == "-" || link.Target.empty() || formats::IsExerciseLink(link.Target)) continue;
    if (common::ContainsNoCase(link.Target, ".dll") || link.Target.find(':') != std::string::npos) continue;
    const std::string name = velmor::FileNameOf("/" + link.Target);
    const std::size_t pair = name.find(';');
    if (pair == std::string::npos) {
      names.push_back(name);
    } else {
      names.emplace_back(common::TrimBlanks(name.substr(0, pair)));
      names.emplace_back(common::TrimBlanks(name.substr(pair + 1)));
    }
  }
  return names;
}

}  // namespace quenlory::zuq
