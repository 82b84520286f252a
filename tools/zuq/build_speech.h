// The sounds of a course build: a word's text spoken by espeak-ng's Arabic
// voice into a WAV file of the staging folder.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace quenlory::zuq {

// Speaks `text` into `sound`, by way of the scratch file `textFile` (so no
// text reads as an option); espeak-ng's complaints go to `err`. False when
// the sound was not made.
bool SpeakInto(const std::filesystem::path& sound, const std::string& text, const std::filesystem::path& textFile,
               std::ostream& err);

}  // namespace quenlory::zuq
