// The CD's word, sentence and translation files planned from the words and
// sentences tables, in the CD's encoding; what the card would refuse or cut is a
// fault naming the row and column.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

struct WordFilesPlan {
  std::map<std::string, std::string> files;  // by path in the CD: "Exp/bab", "Tur/bab"
  std::set<std::string> translationFolders;  // the editions' translation folders ("Tur")
};

WordFilesPlan PlanWordFiles(const CourseSource& c, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
