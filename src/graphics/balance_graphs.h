#pragma once
// The soil-water graph windows of a season: the reserve against the steps of
// the available water and of the readily-available limit, the moisture
// against field capacity and wilting point, and the daily ETa, ETm, rain and
// capillary rise. GRAFIC composes the plotting kit and draws through the
// frame only.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "common/records_curves.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "graphics/graph_scale.h"
#include "graphics/plot_data.h"
#include "graphics/ticks.h"

namespace zorval {

// Graph codes of GRAFIC.
inline constexpr int32_t kGraficReserve = 1;           // the reserve window only (soil given by its available water)
inline constexpr int32_t kGraficMoisture = 2;          // reserve, moisture and balance variables
inline constexpr int32_t kGraficObservations = 5;      // as 2, with the observed moisture
inline constexpr int32_t kGraficMoistureOnly = 6;      // the moisture window only
inline constexpr int32_t kGraficReservePct = 7;        // the reserve in % of the available water, on unit 69
inline constexpr int32_t kGraficObservedReserve = 25;  // the reserve window with the observed moisture as read
// A code above this is code 7 with two green levels across the periods: the
// thousands of the code and the rest (7050: at 7 and at 50).
inline constexpr int32_t kGraficLevelsBase = 1000;

inline constexpr int32_t kMaxObservations = 470;
inline constexpr int32_t kGraficMoistureUnit = 67;
inline constexpr int32_t kGraficVariablesUnit = 68;
inline constexpr int32_t kGraficReservePctUnit = 69;

// Units of the forecast's first window with titles of their own.
inline constexpr int32_t kForecastPctUnit = 72;
inline constexpr int32_t kForecastOption3Unit = 70;
// The unit GRAFICPT reads the observations of code 5 from.
inline constexpr int32_t kForecastObservationsUnit = 28;
inline constexpr int32_t kMaxForecastPoints = 100;

// Observed soil moisture: the day on the balance's day axis, the moisture in
// % and the same observation as a reserve in mm.
struct OBSERVATIONS {
  int32_t NOBS = 0;
  FArray<double, kMaxObservations> XOBS{}, YOBS{}, YOBSR{};
};

// What one GRAFIC call draws and where.
struct GRAFIC_REQUEST {
  int32_t IKFLAG = kGraficReserve;  // graph code; a code above 1000 is drawn as code 7 and comes back as 7
  int32_t JANELA = 0;               // unit of the first window, the next two following it; 0: unit 66
  int32_t NXPIXEL = 0;              // width of the windows, pixels
  int32_t NYPIXEL = 0;              // height of the windows, pixels
  // With JANELA not 0 (a crop of a sequence), the crop the windows show: each
  // title names it, so that the crops' windows are told apart.
  std::string crop = {};
};

// The forecast GRAFICPT draws: a red line through the first NPT points of
// XT, YT (at most 100) on its first window, which goes on unit IUNIT.
struct FORECAST_LINE {
  int32_t NPT = 0;
  std::span<const double> XT;  // days on the balance's day axis
  std::span<const double> YT;  // the reserve forecast, in the first window's unit
  int32_t IUNIT = kForecastPctUnit;
};

// The graph windows and what they keep from one season to the next: the
// place of the next window, the plot arrays and the windows they left.
class BalanceGraphs {
 public:
  // Draws the windows of the code IKFLAG in NXPIXEL x NYPIXEL pixels: opened
  // anew when GRAFBAR_WINDOW_OPEN is 0, cleared and redrawn when it is 1 and
  // the unit still holds the window drawn there last. JANELA is the unit of
  // the first window (0: unit 66); the next two follow it. Returns with the
  // screen window active and GRAFBAR_WINDOW_OPEN 1. Writes the reserve
  // graph's data to "grafico_dbl.txt". LEDHU repairs the ratios of `points`.
  // A code above 1000 is drawn as code 7 and becomes 7 in IKFLAG; a code of
  // no graph draws nothing and leaves the flag as it is.
  void GRAFIC(Runtime& rt, GRAPH_SCALE& scale, GRAFIC_REQUEST& request, CURVE_POINTS& points,
              const PERIOD_LINES& lines, const std::string& NOME, int32_t& GRAFBAR_WINDOW_OPEN,
              const OBSERVATIONS& obs);

  // The forecast of the next irrigation: the windows of GRAFIC's code, 400 x
  // 215 pixels, the first on unit IUNIT with a red line through the first
  // NPT points of XT, YT (at most 100). Code 5 reads its observations (a
  // count, then a day and a moisture each) from unit 28 when it is open, and
  // closes it; they are drawn on the moisture window. Codes 2 and 5 add the
  // moisture and variables windows on units 67 and 68; code 6 draws the
  // moisture window alone. Returns with the screen window active (and the
  // focus on it, unless only the option-3 window on unit 70 was drawn) and
  // GRAFBAR_WINDOW_OPEN 1.
  void GRAFICPT(Runtime& rt, GRAPH_SCALE& scale, CURVE_POINTS& points, const PERIOD_LINES& lines,
                const std::string& NOME, int32_t& IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN,
                const FORECAST_LINE& forecast);

 private:
  struct PositionRecord {
    int16_t kind = 0, x = 0, y = 0, height = 0, width = 0;
  };
  // What one call draws: its windows in order, each on its unit with its
  // title, of the size they are laid out for, and what the reserve window
  // adds to the plain graph.
  struct Plan {
    int windows[3] = {0, 0, 0};
    int count = 0;
    int units[3] = {0, 0, 0};
    std::string titles[3];
    int32_t reserveTitleCode = 1;  // TEXTO's code of the reserve window
    int32_t observations = 0;      // 5 converted on the reserve window, 25 as read
    bool reserveObserved = true;   // code 5 marks the reserve window too
    bool levels = false;           // the two green levels
    double level1 = 0, level2 = 0;
    float below = 0.3F;            // margin under the plot, of the y range
    bool forecast = false;
    int32_t NXPIXEL = 0, NYPIXEL = 0;  // size of the windows, pixels
    bool standardUnits = true;         // the windows are on units 66 to 68
  };
  // The plan of a code (IKFLAG above 1000 becomes 7); false for a code of no graph.
  static bool planOf(int32_t& IKFLAG, Plan& plan);
  bool holdsOwnWindow(const Runtime& rt, int unit) const;
  int setUpWindow(Runtime& rt, GRAPH_SCALE& scale, int unit, const std::string& title, int32_t NXPIXEL,
                  int32_t NYPIXEL, int32_t flag);
  void drawGraph(Runtime& rt, GRAPH_SCALE& scale, int window, const Plan& plan, const OBSERVATIONS& obs);
  void writeDump(Runtime& rt) const;
  void drawWindows(Runtime& rt, GRAPH_SCALE& scale, CURVE_POINTS& points, const PERIOD_LINES& lines,
                   const Plan& plan, int32_t flag, const OBSERVATIONS& obs);

  PositionRecord position_;
  PLOT_DATA data_;
  Y_TICKS yticks_;
  X_TICKS xticks_;
  std::map<int, int> ownWindows_;  // unit -> the frame window GRAFIC opened on it
  // The forecast points of the last GRAFICPT.
  int32_t NPT_ = 0;
  FArray<double, kMaxForecastPoints> XPT{}, YPT{};
};

}  // namespace zorval
