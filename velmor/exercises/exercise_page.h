// Finding and deciphering the exercise board's page (its markup: velmor/formats/exercise_markup.h).
#pragma once

#include <string>

#include "velmor/formats/exercise_markup.h"

namespace quenlory::velmor {

struct Session;

// The enciphered current lesson page: "m1\" in the program folder, extension ".s".
std::string LocateExercisePage(Session& p);

// The page at `path` deciphered through TempPage (deleted again); empty when
// missing or unreadable.
std::string ReadExercisePage(Session& p, const std::string& path);

}  // namespace quenlory::velmor
