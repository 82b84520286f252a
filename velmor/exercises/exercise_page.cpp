/*
 * Derives the enciphered exercise file's path from the lesson page now shown, and turns that file
 * into text by way of a temporary file.
 */
#include "velmor/exercises/exercise_page.h"

#include "common/failures.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

std::string LocateExercisePage(Session& p) {
  const ProgramState& s = p.state;
  // An index outside PagePaths, negative ones included, leaves the name empty and the path ending
  // in "m1\.s".
  const bool shown = s.CurrentPage >= 0 && static_cast<std::size_t>(s.CurrentPage) < s.PagePaths.size();
  std::string name = shown ? FileNameOf(s.PagePaths[static_cast<std::size_t>(s.CurrentPage)]) : std::string();
  // Only the name's own extension goes: a dot in a folder name stays.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return ProgramPath(p, "m1\\" + name + ".s");
}

std::string ReadExercisePage(Session& p, const std::string& path) {
  if (!p.platform.files.fileExists(path)) return {};
  std::string text;
  common::Step([&] { p.DecodePage(path, 0); });
  // The read has to stand between deciphering and deletion; if it fails, the text stays empty and
  // LoadHtmlTag finds no links.
  common::Step(
      [&] { text = p.platform.files.readFile(p.state.TempPage, formats::kMaxPageBytes).value_or(std::string()); });
  common::Step([&] { p.platform.files.deleteFile(p.state.TempPage); });
  return text;
}

}  // namespace quenlory::velmor
