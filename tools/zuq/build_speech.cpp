/*
 * Has espeak-ng write the speech to a fresh file and renames it to `sound` only after the program
 * succeeds, so a failed run does not leave half a WAV under that name.
 */
#include "tools/zuq/build_speech.h"

#include <optional>

#include "tools/zuq/child_program.h"
#include "tools/zuq/fresh_files.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

bool SpeakInto(const fs::path& sound, const std::string& text, const fs::path& textFile, std::ostream& err) {
  const std::optional<fs::path> fresh = MakeFreshFile(sound);
  if (!fresh || !WriteFresh(textFile, text) ||
      !RunChildProgram({"espeak-ng", "-v", "ar", "-w", fresh->string(), "-f", textFile.string()}, err))
    return false;
  std::error_code ec;
  fs::rename(*fresh, sound, ec);
  return !ec;
}

}  // namespace quenlory::zuq
