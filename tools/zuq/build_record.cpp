/*
 * Reads, writes and merges the build record, a text file with one tab-separated line per entry.
 * The kind comes first, then the fingerprint, then the name; a step line goes on with the files it
 * made, as in "step, fingerprint, name, file, file". The reader and the writer must keep to the
 * same field order.
 */
#include "tools/zuq/build_record.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/zuq/fresh_files.h"
#include "tools/zuq/source_paths.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

BuildRecord ReadBuildRecord(const fs::path& path) {
  BuildRecord r;
  std::error_code ec;
  // The status is taken without following links, so a link at this path reads as an empty record,
  // just as a missing file does.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return r;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string kind, fingerprint, name;
    std::getline(fields, kind, '\t');
    std::getline(fields, fingerprint, '\t');
    std::getline(fields, name, '\t');
    if (kind == "step") {
      RecordedStep& step = r.steps[name];
      step.fingerprint = fingerprint;
      // Each file of a step is checked alone: a path outside the CD is dropped while the step and
      // its other files stay.
      for (std::string file; std::getline(fields, file, '\t');)
        if (NamesPathInCourse(file)) step.files.push_back(file);
    } else if (NamesPathInCourse(name)) {
      if (kind == "file") r.files[name] = fingerprint;
      if (kind == "holds") r.holds[name] = fingerprint;
    }
  }
  return r;
}

bool WriteBuildRecord(const fs::path& path, const BuildRecord& r) {
  std::string text;
  for (const auto& [file, fp] : r.files) text += "file\t" + fp + "\t" + file + "\n";
  for (const auto& [name, step] : r.steps) {
    text += "step\t" + step.fingerprint + "\t" + name;
    for (const std::string& file : step.files) text += "\t" + file;
    text += "\n";
  }
  for (const auto& [file, fp] : r.holds) text += "holds\t" + fp + "\t" + file + "\n";
  return WriteFresh(path, text);
}

// Inserting into a map keeps the keys already there, so `now` wins. With a=1 in `now` and a=2, b=3
// in `old`, the result is a=1, b=3.
BuildRecord RecordOfBoth(const BuildRecord& now, const BuildRecord& old) {
  BuildRecord both = now;
  both.files.insert(old.files.begin(), old.files.end());
  both.holds.insert(old.holds.begin(), old.holds.end());
  for (const auto& [name, step] : old.steps) {
    RecordedStep& s = both.steps[name];
    // The lookup above creates a missing step with an empty fingerprint, and that is how a step
    // known only to `old` is recognised here.
    if (s.fingerprint.empty()) s.fingerprint = step.fingerprint;
    for (const std::string& file : step.files)
      if (std::find(s.files.begin(), s.files.end(), file) == s.files.end()) s.files.push_back(file);
  }
  return both;
}

}  // namespace quenlory::zuq
