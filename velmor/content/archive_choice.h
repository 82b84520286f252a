// Which pack archive of the program's "Data" folder holds a media file.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

// The archive name ("M", "I", "E", "S1" ... "S6", "Sw", "Sw2") of a media path, by
// folder and, for sounds, file name; the translation folder's files lie in "L" +
// its name ("LTur"). Empty when the path is in none of these folders.
std::string PackArchiveFor(std::string_view mediaPath, std::string_view translationFolder = {});

}  // namespace quenlory::velmor
