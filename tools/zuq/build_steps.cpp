/*
 * Runs a drawing program in a work folder of its own and takes over what it made. The pictures
 * list goes in as list.txt, the program fills "out", and each regular file found there is copied
 * into the staging folder and named in `made`. On failure the work folder stays until the next run
 * empties it.
 */
#include "tools/zuq/build_steps.h"

#include <optional>

#include "tools/zuq/child_program.h"
#include "tools/zuq/fresh_files.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

bool RunDrawingStep(const PlannedStep& step, const std::string& pictures, const fs::path& work, const fs::path& stage,
                    std::vector<std::string>& made, std::ostream& err) {
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work / "out", ec);
  if (!WriteFresh(work / "list.txt", pictures)) return false;
  std::vector<std::string> argv = step.argv;
  // A placeholder is replaced only when it is the whole argument; "--to={OUT}" would be passed on
  // unchanged.
  for (std::string& a : argv) {
    if (a == "{OUT}") a = (work / "out").string();
    if (a == "{LIST}") a = (work / "list.txt").string();
  }
  if (!RunChildProgram(argv, err)) return false;
  for (fs::recursive_directory_iterator it(work / "out", ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code one;
    if (it->symlink_status(one).type() != fs::file_type::regular) continue;
    // The path below "out" is kept: with `into` as "Images", out/a/b.jpg becomes "Images/a/b.jpg".
    const std::string relative = (fs::path(step.into) / it->path().lexically_relative(work / "out")).generic_string();
    const std::optional<std::string> bytes = ReadBuiltFile(it->path());
    if (!bytes || !WriteFresh(stage / relative, *bytes)) return false;
    made.push_back(relative);
  }
  fs::remove_all(work, ec);
  return true;
}

}  // namespace quenlory::zuq
