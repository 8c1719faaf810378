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
  GRAFIC_REQUEST request{IKFLAG, JANELA, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL};
  g.balance.GRAFIC(rt_, g.scale, request, s_.run.points, s_.run.lines, NOME, GRAFBAR_WINDOW_OPEN, o);
}

void RunGraphTarget::GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y,
                             int32_t& GRAFBAR_WINDOW_OPEN, int32_t ICODE, int32_t MESI, const std::string& TITULO) {
  RUN_GRAPHS& g = *s_.graphs;
  const auto n = static_cast<int32_t>(std::min(X.size(), Y.size()));
  g.bars.GRAFBAR(rt_, g.scale, s_.graphSize.NXPIXEL, s_.graphSize.NYPIXEL,
                 BAR_SERIES{1, n, IANO, X, Y, Y, ICODE, MESI, TITULO}, GRAFBAR_WINDOW_OPEN);
}

}  // namespace zorval
