#pragma once
// The screens of the column station file: the creation form, which asks a new
// station code and every item of the station on a form redrawn before each
// prompt, and the display of an existing station. Both end with the question
// whether to go on to the ET0 computation.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "et0/column_station.h"
#include "frame/farray.h"

namespace zorval {

// The lines of the creation form, 98 characters each (the example path of
// line 2 needs them); lines 1 to 27 used.
using ColumnForm = FArray<std::string, 30>;
inline constexpr std::size_t kColumnFormLineLength = 98;

// Asks a new station code and the station, writes code_EVC.txt and asks
// whether to go on. NOMEST the station file name (104 characters), CODEST
// the code (98); ITFLAG 1 to go on to the ET0 computation, 0 to go back
// (also when the code prompt is left with "-99" or "0", nothing written).
void CRIA_FICHEIRO_ESTACAO_COLUNAS(Runtime& rt, std::string& NOMEST, std::string& CODEST, int32_t& ITFLAG);

// Clears the window and draws the form: the title in red on row 1, the first
// 80 characters of NOMEST on row 2, an empty row, then lines 1 to N less the
// lines that do not belong to this station (dates for daily data, year and
// period for the others, the wind unit and anemometer with a wind column, the
// radiation units with a radiation column, kRs without one).
void ESCREV_1_COLUNA(Runtime& rt, const ColumnForm& VETOR_LINHA, int32_t N, int32_t ITIPDAD, const std::string& NOMEST,
                     int32_t ICOLVENTO, int32_t ICOLRADIAC);

// Shows the station of NOMEST and asks whether to go on: INFLAG 1 to go on,
// 0 to go back, IERR 0. A file that cannot be read shows message 920 with its
// name and waits for a click: IERR 1, INFLAG not set.
void MOSTRA_FIC_EST_COLUNAS(Runtime& rt, const std::string& NOMEST, int32_t& INFLAG, int32_t& IERR);

}  // namespace zorval
