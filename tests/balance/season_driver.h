#pragma once
// A season driver for the tests: runs one crop in one year, or in each year of
// a series, from data files of the current folder, through the program's own
// steps of a run on codes set as a command file sets them: the run set-up,
// the results report, the irrigation data and the first line of each result
// file's block, the final balance's call, and the next year of a series. The
// tests may change what the balance is given (see SeasonSetup); the report
// holds the balance's lines alone, without the echo of the inputs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/balhid.h"
#include "balance/curve_points.h"
#include "balance/period_lines.h"
#include "balance/records_season.h"
#include "common/runtime.h"

namespace zorval::testing_balance {

struct SeasonSetup {
  std::string crop = "milho";     // <code>_CUL.txt
  std::string soil = "argiloso";  // <code>_SOL.txt
  std::string et0 = "beja";       // <code>_ET0.txt
  std::string rain = "beja";      // <code>_PRE.txt
  std::string scheme = "maxrend"; // <code>_ESQ.txt
  std::string restrictions;       // <code>_RES.txt; empty: none
  std::string capillary;          // <code>_ASC.txt; empty: none
  std::string years = "1995";     // one year, "1995-1997", or "MEDIO"
  std::string output = "teste_TODOS";  // output code; ending in _TODOS asks for FAS, MES and IRR
  int32_t schemeOverride = 0;     // not 0: the scheme type the balance is given (e.g. 23)
  int32_t IKCINI = kFinalRun;
  int32_t ISECUL = 1;
  int32_t ISEC = 1;
  bool quiet = false;             // true: every call quiet, as a year of a series
  int32_t repeat = 1;             // calls of the balance per year (the benchmark)
  bool keepRequirements = false;  // true: the requirement matrix of the previous run stays
  float R00 = -1.0f;              // at or above 0: the initial reserve, in place of RUTIL(1) x PERSEM
  SeasonGraphTarget* graphs = nullptr;  // where the season's graphs go; none: not drawn
  SearchPassSeen searchPassSeen;  // scheme 4: told each search pass
  SearchPacing searchPacing;      // scheme 4: progress and the question after a time
  bool searchFromStoredState = true;  // scheme 4: false runs every pass over the whole season
  // Told the data and the call of each year just before the balance runs.
  std::function<void(const SeasonData&, const SeasonCall&)> beforeCall;
};

// What one year's call gave.
struct SeasonYear {
  int32_t IANO = 0;
  int32_t ISEQUE = 0;
  SeasonOutcome outcome;
  SEASON_TOTALS totals;
  FArray<float, kRequirementColumns> row{};  // row IANK of CONSUM after the call
  float RUend = 0.0f;                         // RUTIL(NFASE) of the crop
  float RU1 = 0.0f;                           // RUTIL(1)
};

class SeasonDriver {
 public:
  explicit SeasonDriver(Runtime& rt) : rt_(rt) {}

  // Runs the season of every year of setup.years; the result files are
  // <output>_SAI.txt, _FAS.txt, _MES.txt and _IRR.txt, closed on return.
  std::vector<SeasonYear> run(const SeasonSetup& setup);

  // The records the last call left, and the requirement matrix of the run.
  SEASON_REQUIREMENTS requirements;
  CURVE_POINTS points;
  PERIOD_LINES lines;
  SEASON_TOTALS totals;
  // Time spent inside the balance calls of the last run, seconds.
  double balanceSeconds = 0.0;
  // Inputs of the last call, as the driver set them up.
  CROP_PARAMETERS crop;
  SOIL_PROFILE soil;
  STAGE_WATER_LIMITS limits;
  CALENDAR_TABLES calendar;
  TIME_STEP timeStep;
  IRRIGATION_CALENDAR irrigations;

 private:
  Runtime& rt_;
};

// The folder of the example files in the source tree.
std::string examplesFolder();

}  // namespace zorval::testing_balance
