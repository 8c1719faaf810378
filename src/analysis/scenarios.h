#pragma once
// Project scenarios: the ten-day irrigation requirements of several crops,
// each read from the series needs file its series run wrote, added up by area
// share, efficiency and a coefficient into the demand of a whole project. The
// results file holds the project's demand per year and for the mean year, and
// how often each peak and each annual demand is not exceeded; one matrix file
// per entry holds the entry's own demand.
//
// Every file the scenario names is read and checked before anything is
// written, and the matrix files and the results file are put in place
// together, so a slip in the scenario leaves the folder as it was.

#include <cstdint>
#include <string>

#include "analysis/scenario_parsers.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// At most 20 entries in a scenario, each of at most three crops.
inline constexpr int32_t kScenarioEntries = 20;
inline constexpr int32_t kScenarioCropsPerEntry = 3;
// Fields taken from a ten-day line of a series needs file: a label and 12 months.
inline constexpr int32_t kNeedsLineFields = 13;

// Runs the scenario of the scenario file NOMFIC (as LIMPAM builds it from a
// code and "CEN"). Returns after its result message, or after a message on a
// faulty scenario or series needs file, or on a value too wide for its field
// in a file of the scenario, with nothing written. The user's
// <NÃO> at the question on area shares above 100 % stops the program.
void CENARIOS(Runtime& rt, const std::string& NOMFIC);

// "output_" + the scenario file's name up to five characters before its last
// "." + ".txt": output_proj.txt for proj_CEN.txt.
std::string scenarioResultsName(const std::string& NOMFIC);

// "matriz_" + the entry number in decimal digits + ".txt".
std::string scenarioMatrixName(int32_t ICEN);

// What LEFREQ found.
enum class NeedsFileRead { Read, Missing, NotNeedsFile, FaultyCell };

// Reads a series needs file into TCONSUM (rows 1..IA - 1: the ten-day values
// by calendar period, 0 out of season, column 37 the year's sum) and ANO.
// NDIM fields are taken from each ten-day line. A season that runs past
// December puts its later months in January onward of the same row.
// Missing: the file is not there; NotNeedsFile: its month line does not name
// a season of 1 to 12 months starting with one of the twelve names, it holds
// no year, or more than 100. Each shows its message, with a pause; TCONSUM is
// then of no use.
NeedsFileRead LEFREQ(Runtime& rt, const std::string& NOMFIC, int32_t NDIM, ScenarioTable& TCONSUM, int32_t& IA,
                     ScenarioYears& ANO, int32_t& MES_INI, int32_t& NUMMESES);

}  // namespace zorval
