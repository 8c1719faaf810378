#pragma once
// The program's graph windows of a run: the soil-water windows and the bar
// window, with the scale of the last one drawn. The main program owns them
// for its whole life; the balance draws on them through a target lent for
// each call.

#include <memory>

#include "balance/season_graphs.h"
#include "common/runtime.h"
#include "graphics/balance_graphs.h"
#include "graphics/bar_chart.h"
#include "graphics/graph_scale.h"

namespace zorval {

struct RUN_STATE;

struct RUN_GRAPHS {
  BalanceGraphs balance;
  BarChart bars;
  GRAPH_SCALE scale;
  // The balance's own requirement bars (the global-needs scheme), in a window
  // of their own beside the soil-water graphs, which take the bar window's
  // unit right after them; with the flag of that window.
  BarChart seasonBars{kSeasonBarsUnit};
  int32_t seasonBarsOpen = 0;
};

// Draws the balance's graphs in the run's windows, of the configured size,
// from the curve points and period lines of the run.
class RunGraphTarget : public SeasonGraphTarget {
 public:
  RunGraphTarget(Runtime& rt, RUN_STATE& s) : rt_(rt), s_(s) {}
  void GRAFIC(const std::string& NOME, int32_t IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN, int32_t JANELA,
              const ObservedMoisture& obs) override;
  void GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y, int32_t& GRAFBAR_WINDOW_OPEN,
               int32_t ICODE, int32_t MESI, const std::string& TITULO) override;

 private:
  Runtime& rt_;
  RUN_STATE& s_;
  bool seasonBarsDrawn_ = false;  // by this balance
};

}  // namespace zorval
