#pragma once
// The soil-water graph windows of a season: the reserve against the steps of
// the available water and of the readily-available limit, the moisture
// against field capacity and wilting point, and the daily ETa, ETm, rain and
// capillary rise. GRAFIC composes the plotting kit and draws through the
// frame only.

#include <cstdint>
#include <map>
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

inline constexpr int32_t kMaxObservations = 470;
inline constexpr int32_t kGraficMoistureUnit = 67;
inline constexpr int32_t kGraficVariablesUnit = 68;

// Observed soil moisture: the day on the balance's day axis, the moisture in
// % and the same observation as a reserve in mm.
struct OBSERVATIONS {
  int32_t NOBS = 0;
  FArray<double, kMaxObservations> XOBS{}, YOBS{}, YOBSR{};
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
  void GRAFIC(Runtime& rt, GRAPH_SCALE& scale, int32_t NXPIXEL, int32_t NYPIXEL, CURVE_POINTS& points,
              const PERIOD_LINES& lines, const std::string& NOME, int32_t IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN,
              int32_t JANELA, const OBSERVATIONS& obs);

 private:
  struct PositionRecord {
    int16_t kind = 0, x = 0, y = 0, height = 0, width = 0;
  };
  bool holdsOwnWindow(const Runtime& rt, int unit) const;
  int setUpWindow(Runtime& rt, GRAPH_SCALE& scale, int unit, const std::string& title, int32_t NXPIXEL,
                  int32_t NYPIXEL, int32_t flag);
  void drawGraph(Runtime& rt, GRAPH_SCALE& scale, int window, int32_t IKFLAG, const OBSERVATIONS& obs,
                 bool standardUnits);
  void writeDump(Runtime& rt) const;

  PositionRecord position_;
  PLOT_DATA data_;
  Y_TICKS yticks_;
  X_TICKS xticks_;
  std::map<int, int> ownWindows_;  // unit -> the frame window GRAFIC opened on it
};

}  // namespace zorval
