#pragma once
// The screens of the standard station file: the creation form, which asks a
// new station code and then the station prompt by prompt, and the display of
// an existing station. Both end with the question whether to go on to the
// ET0 computation.

#include <cstdint>
#include <string>

#include "common/runtime.h"

namespace zorval {

// Asks a new station code and the station, writes code_EVS.txt and asks
// whether to go on. NOMEST the station file name (104 characters), CODEST the
// code (98); ITFLAG 1 to go on to the ET0 computation, 0 to go back (also
// when the code prompt is left with "0" or "-99", nothing written, and when
// the file could not be written).
void CRIA_FICHEIRO_ESTACAO_STANDARD(Runtime& rt, std::string& NOMEST, std::string& CODEST, int32_t& ITFLAG);

// Shows the station of NOMEST and asks whether to go on: INFLAG 1 to go on,
// 0 to go back. A file that cannot be read shows message 920 with its name,
// waits for a click and gives INFLAG 0.
void MOSTRA_FIC_EST_STANDARD(Runtime& rt, const std::string& NOMEST, int32_t& INFLAG);

}  // namespace zorval
