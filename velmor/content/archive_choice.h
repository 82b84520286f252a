// Which pack archive of the program's "Data" folder holds a media file.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

// The archive name ("M", "I", "E", "S1" ... "S6", "Sw", "Sw2") for a media
// path, by its folder and, for sounds, by its file name. A file of the
// edition's translation folder `translationFolder` ("Tur") lies in the
// archive "L" + that name ("LTur"). Empty when the path lies in none of
// these folders.
std::string PackArchiveFor(std::string_view mediaPath, std::string_view translationFolder = {});

}  // namespace quenlory::velmor
