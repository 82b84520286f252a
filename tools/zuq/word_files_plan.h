// The word, sentence and translation files of the CD planned from the words
// and sentences tables, as the format library writes them, in the CD's
// encoding. What the card would refuse or read cut is a fault naming the
// table's row and column.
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
