// zuq course build's reading stage: the course in SRC read and checked, and each CD
// file planned with its sources. Nothing is written; faults name file and line.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

// A short fingerprint of bytes: what a file is made from, or what it holds.
std::string Fingerprint(std::string_view bytes);

// One file of the CD and what it is made from.
struct PlannedFile {
  std::string fingerprint;
  std::optional<std::string> bytes;  // written as they are
  std::string speak;                 // a sound spoken from this text
};

// A program that makes a set of files in a folder it is given.
struct PlannedStep {
  std::string name;
  std::vector<std::string> argv;  // "{OUT}" stands for the folder, "{LIST}" for the pictures list
  std::string into;               // where its files go in the CD
  std::string fingerprint;
};

struct CoursePlan {
  CourseSource course;
  std::map<std::string, PlannedFile> files;  // by path in the CD
  std::vector<PlannedStep> steps;
  std::string pictures;                      // "name codepoints" lines the picture drawer draws
  std::set<std::string> translationFolders;  // the editions' translation folders ("Tur")
};

// The CD's plan from course folder `src`, pictures drawn by the scripts in
// `drawers`; faults in `errors` (a faulty plan is not to be built).
std::optional<CoursePlan> PlanCourse(const std::string& src, const std::string& drawers,
                                     std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
