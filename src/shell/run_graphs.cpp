#include "shell/run_graphs.h"

#include <algorithm>

#include "shell/run_state.h"

namespace zorval {

void RunGraphTarget::GRAFIC(const std::string& NOME, int32_t IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN, int32_t JANELA,
                            const ObservedMoisture& obs) {
  OBSERVATIONS o;
  o.NOBS = std::clamp(obs.NOBS, 0, std::min(kMaxObservations, kMaxObservedMoisture));
  for (int32_t i = 1; i <= o.NOBS; ++i) {
    o.XOBS(i) = obs.XOBS(i);
    o.YOBS(i) = obs.YOBS(i);
    o.YOBSR(i) = obs.YOBSR(i);
  }
  RUN_GRAPHS& g = *s_.graphs;
  // A single crop's balance without requirement bars (a new balance under
  // another scheme): bars left by an earlier one would pass for this run's.
  if (JANELA == 0 && !seasonBarsDrawn_ && rt_.units.isOpen(kSeasonBarsUnit)) {
    rt_.units.close(kSeasonBarsUnit);
    g.seasonBarsOpen = 0;
  }
  GRAFIC_REQUEST request{IKFLAG, JANELA, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL, s_.codes.CODCUL};
  g.balance.GRAFIC(rt_, g.scale, request, s_.run.points, s_.run.lines, NOME, GRAFBAR_WINDOW_OPEN, o);
}

// The soil-water graphs follow at once on the bar window's unit, which would
// close these bars before anyone saw them: they go to a window of their own,
// and the flag of the shared unit stays as the graphs left it.
void RunGraphTarget::GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y,
                             int32_t& /*GRAFBAR_WINDOW_OPEN*/, int32_t ICODE, int32_t MESI, const std::string& TITULO) {
  RUN_GRAPHS& g = *s_.graphs;
  const auto n = static_cast<int32_t>(std::min(X.size(), Y.size()));
  g.seasonBars.GRAFBAR(rt_, g.scale, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL,
                       BAR_SERIES{1, n, IANO, X, Y, Y, ICODE, MESI, TITULO}, g.seasonBarsOpen);
  seasonBarsDrawn_ = true;
}

}  // namespace zorval
