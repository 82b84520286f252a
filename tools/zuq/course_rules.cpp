/*
 * Reduces a page's anchors to bare link names, repeats kept.
 */
#include "tools/zuq/course_rules.h"

#include "common/text.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/link_names.h"

namespace quenlory::zuq {

std::vector<std::string> WordLinkNames(const std::vector<formats::ExerciseLink>& links) {
  std::vector<std::string> names;
  for (const formats::ExerciseLink& link : links) {
    if (link.Target == "-" || link.Target.empty() || formats::IsExerciseLinkName(link.Target)) continue;
    // A colon marks a target with a scheme, such as "http:", and .dll is matched in either case.
    if (common::ContainsNoCase(link.Target, ".dll") || link.Target.find(':') != std::string::npos) continue;
    // The added slash puts a separator before the name even when the target is a bare "word".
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

}  // namespace quenlory::zuq
