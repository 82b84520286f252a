// The page of the exercise board: LocateExercisePage and ReadExercisePage
// find and decipher the page of the program's current lesson page; its
// markup is read by velmor/formats/exercise_markup.h.
#pragma once

#include <string>

#include "velmor/formats/exercise_markup.h"

namespace quenlory::velmor {

struct Session;

// The enciphered copy of the current lesson page: "m1\" in the program
// folder, the page's file name with ".s" for its extension.
std::string LocateExercisePage(Session& p);

// The page at `path` deciphered through TempPage, which is deleted again;
// empty when there is no file or it cannot be read.
std::string ReadExercisePage(Session& p, const std::string& path);

}  // namespace quenlory::velmor
