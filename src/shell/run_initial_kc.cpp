/*
 * Gets the initial-stage Kc of a crop, either typed by the user or settled by repeated balance
 * passes. Each pass runs BALHID on scratch blocks, and only the irrigation sums in the counts
 * travel from one pass to the next.
 */
#include "shell/run_initial_kc.h"

#include <cmath>
#include <memory>

#include "balance/balhid.h"
#include "common/physical_limits.h"
#include "shell/run_balance.h"

namespace zorval {

void balanceInitialStage(Runtime& rt, RUN_STATE& s, int32_t IKCINI, SEASON_RESULT_SCALARS& counts) {
  SeasonOutcome outcome;
  SeasonCall call = seasonCall(s, outcome);
  call.IKCINI = IKCINI;
  call.ISEQUE = 1;
  // The counts go in as the caller left them and come back updated after BALHID.
  outcome.scalars.SOMREGASINI = counts.SOMREGASINI;
  outcome.scalars.NREGASINI = counts.NREGASINI;
  // A pass writes nothing the run keeps: its blocks are scratch copies.
  auto requirements = std::make_unique<SEASON_REQUIREMENTS>(s.requirements);
  auto totals = std::make_unique<SEASON_TOTALS>(s.run.totals);
  // Curve points and period lines start fresh, whereas the two blocks above start from the run's
  // values.
  auto points = std::make_unique<CURVE_POINTS>();
  auto lines = std::make_unique<PERIOD_LINES>();
  SeasonBlocks blocks{*requirements, *totals, *points, *lines};
  BALHID(rt, seasonData(s), call, blocks, outcome);
  counts.SOMREGASINI = outcome.scalars.SOMREGASINI;
  counts.NREGASINI = outcome.scalars.NREGASINI;
}

bool askTypedInitialKc(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  // With ISEQUE 0 each call asks; otherwise, with IIANO 1990, a call for 1991 skips the question
  // and reuses RKCPINI.
  if (run.years.ISEQUE == 0 || run.years.IANO == run.years.IIANO) {
    for (;;) {
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, 1X, 'Nos Esquemas de rega tipo 4 e 6 não é possível determinar Kcini no programa', "
                     "/, 1X, 'Para utilizar estes esquemas de rega altere o valor de Kc no ficheiro de cultura', /, "
                     "/, 1X, 'Indique o valor e rkcini (0 para sair)======> ', $)");
      float value = 0.0f;
      // A Kc no crop has is asked again, as the crop file's reader would refuse it.
      if (rt.units.readFree(kScreenUnit, value) != IoStatus::Ok || !withinLimit(limits::kKc, value)) continue;
      if (value == 0.0f) return false;
      s.loop.RKCPINI = value;
      break;
    }
  }
  takeTypedInitialKc(run, s.loop.RKCPINI);
  return true;
}

void settleInitialKc(Runtime& rt, RUN_STATE& s) {
  s.capillary.IASCAP = s.flags.IASCAP;
  // The third argument selects the run library's overload, so this is no recursion; the lambda
  // ignores RUN_DATA because its pass needs the whole run state.
  settleInitialKc(rt, s, [&s](Runtime& r, RUN_DATA&, int32_t IKCINI, SEASON_RESULT_SCALARS& counts) {
    balanceInitialStage(r, s, IKCINI, counts);
  });
}

}  // namespace zorval
