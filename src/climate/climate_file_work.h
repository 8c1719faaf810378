#pragma once
// The climate-file work: from one menu the user creates or reads an ET0 file
// or a precipitation file (a file read is listed and may be drawn as bars
// against its mean), converts meteorological data files, or computes the
// reference evapotranspiration from station data. The station files, the
// ET0 computations and the bar graph belong to other parts of the program
// and are handed in.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "climate/records_climate.h"
#include "common/records_bars.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// What the climate-file work calls outside its own part of the program.
struct CLIMATE_WORK_SERVICES {
  // Station files: created (ITFLAG 1 to go on to the computation), or shown
  // with the question whether to go on (INFLAG 1); the column variant also
  // gives IERR 1 for a file that cannot be read.
  std::function<void(Runtime&, std::string& NOMEST, std::string& CODEST, int32_t& ITFLAG)>
      CRIA_FICHEIRO_ESTACAO_STANDARD, CRIA_FICHEIRO_ESTACAO_COLUNAS;
  std::function<void(Runtime&, const std::string& NOMEST, int32_t& INFLAG)> MOSTRA_FIC_EST_STANDARD;
  std::function<void(Runtime&, const std::string& NOMEST, int32_t& INFLAG, int32_t& IERR)> MOSTRA_FIC_EST_COLUNAS;
  // The ET0 computations.
  std::function<void(Runtime&, const std::string& NOMEST, int32_t& IERR)> EVAPSTANDARD, EVAPCOLUNAS;
  std::function<void(Runtime&, int32_t& IERR)> EVAP1DIA;
  // The bar graph of `chart`: the x positions, the curve (YRES4) and the
  // bars (YBAR4); IPASSA 1 once a graph window is open.
  std::function<void(Runtime&, const BAR_SERIES& chart, int32_t& IPASSA)> GRAFBAR;
};

// The codes and names the climate-file work shares with the main program:
// they persist from one visit to the next.
struct CLIMATE_WORK_FILES {
  std::string& CODEVA;
  std::string& CODPRE;
  FArray<std::string, 5>& NOMFIC;
};

// One object lives for the whole program; it keeps the station file and
// code from one visit to the next.
class ClimateFileWork {
 public:
  explicit ClimateFileWork(CLIMATE_WORK_SERVICES services);

  // A visit. M_CALC_ET0 1 opens on the ET0 computation menu; IRETURN is set
  // to 0 when the visit ends after an ET0 computation started from the
  // climate-file menu, and left as it was otherwise.
  void FICHEP(Runtime& rt, CLIMATE_WORK_FILES& files, int32_t& IRETURN, int32_t M_CALC_ET0);

 private:
  enum class Next { FirstMenu, Restart, Leave };
  Next et0Computation(Runtime& rt, int32_t& IRETURN, int32_t M_CALC_ET0);
  Next fileWork(Runtime& rt, CLIMATE_WORK_FILES& files, int32_t MENUEP);
  Next graphs(Runtime& rt, const std::string& name, int32_t MENUEP);
  void resetVisit();
  void resetCalendar();

  CLIMATE_WORK_SERVICES services_;
  std::string stationName_ = std::string(104, ' ');
  std::string stationCode_ = std::string(98, ' ');
  std::string CARACT_ = std::string(9, ' ');
  CALENDAR_TABLES cal_;
  CLIMATE_SERIES series_;
  int32_t IREF_ = 0;
  int32_t MGRAF_ = 0;
  int32_t IPASSA_ = 0;
};

// What a daily bar graph draws, on the calendar `cal` of the chosen year
// rotated to the file's first month: day d spans positions d to d + 1, one
// per day of that calendar and a closing one (IRCONT = days + 1); YREG, the
// year's values one a day as LEGRAF leaves them, keeps those days and is 0
// after them, a 29 February from -1 to below 0 taking the value of 28
// February; VAUX is the curve: the values of `mean` (31 slots a month, up to
// LVALF) on the days of that calendar, 0 where the mean holds none (-77), so
// without the mean's 29 February when the year has none.
struct DAILY_BARS {
  int32_t IRCONT = 0;
  FArray<float, 376> XREG{};
  FArray<float, 376> VAUX{};
};
void dailyBars(const CALENDAR_TABLES& cal, int32_t NC2, int32_t LVALF, FArray<float, 376>& YREG,
               const FArray<float, 376>& mean, DAILY_BARS& out);

// Reads year NANPED of a climate matrix file open on `unit`, positioned just
// after its line 3, into YREG: row J's values into slots LVALI + J,
// LVALI + J + ITEMPO, ... up to LVALF. A value below -1 (-77, a missing
// value) becomes 0, an empty bar at its own date. In a daily file the slots
// of the days a month lacks (IDIAS: the month lengths of the year drawn,
// from the file's first month) are then dropped and the rest moved to the
// front, the slots after them keeping what they held.
void LEGRAF(Runtime& rt, int unit, int32_t NANPED, int32_t IAN1, int32_t ITEMPO, int32_t LVALI, int32_t LVALF,
            const FArray<int32_t, 12>& IDIAS, FArray<float, 376>& YREG);

}  // namespace zorval
