#pragma once
// The names of the crop file and the soil file of the current codes, and, when
// one of them is about to be created, the choice between writing over an
// existing file and giving another code.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"

namespace zorval {

// ESCFIC modes (ICODIG).
inline constexpr int32_t kNamesForCreation = 1;  // test each name before a file is created
inline constexpr int32_t kNamesCancelled = 3;    // on return: the user typed "0"

// NOMFIC(1) = CODCUL + "_CUL.txt" (MENCUL 0 or 1), NOMFIC(2) = CODSOL +
// "_SOL.txt" (MENCUL 0 or 2); elements 3 to 5 are not touched. With ICODIG 1,
// for a name that exists the user is asked whether to write over it; on
// <NÃO> a new code is asked ("?" lists the files of that kind, "0" cancels
// with ICODIG 3 and skips the rest); a blank code or one of more than 96
// characters is refused and asked again. Other ICODIG values build the names
// only, with nothing shown, and come back unchanged.
void ESCFIC(Runtime& rt, std::string& CODCUL, std::string& CODSOL, FILE_NAMES& NOMFIC, int32_t& ICODIG,
            int32_t MENCUL);

}  // namespace zorval
