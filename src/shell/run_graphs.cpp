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
  g.balance.GRAFIC(rt_, g.scale, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL, s_.run.points, s_.run.lines, NOME,
                   IKFLAG, GRAFBAR_WINDOW_OPEN, JANELA, o);
}

void RunGraphTarget::GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y,
                             int32_t& GRAFBAR_WINDOW_OPEN, int32_t ICODE, int32_t MESI, const std::string& TITULO) {
  RUN_GRAPHS& g = *s_.graphs;
  const auto n = static_cast<int32_t>(std::min(X.size(), Y.size()));
  g.bars.GRAFBAR(rt_, g.scale, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL, 1, n, IANO, X, Y, Y,
                 GRAFBAR_WINDOW_OPEN, ICODE, MESI, TITULO);
}

}  // namespace zorval
