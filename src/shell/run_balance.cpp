/*
 * Carries out the final season balance of the current crop on the run state. finalBalance has the
 * state prepared and a call built from it, lends the records to BALHID, and then copies the scalar
 * results back. The preparation must come first, since seasonCall copies values such as R00 and
 * CAUDA0 as they stand.
 */
#include "shell/run_balance.h"

#include "balance/balhid.h"
#include "shell/run_graphs.h"

namespace zorval {

SeasonCall finalBalanceCall(RUN_STATE& s, SeasonOutcome& outcome) {
  SIMULATION_RUN& run = s.run;
  // With RUTIL(1) = 80 and PERSEM = 0.5, the season starts from a reserve of 40.
  run.R00 = s.stageLimits.RUTIL(1) * run.scheme.PERSEM;
  // Only the first crop starts from zero; later crops of a sequence go on from the peak kept by
  // keepFinalBalance.
  if (s.codes.ISEC == 1) run.CAUDA0 = 0;
  // The initial-stage Kc is settled before: this is the final run.
  s.IKCINI = kFinalRun;
  run.VOLPREINI = 0;
  s.capillary.IASCAP = s.flags.IASCAP;
  return seasonCall(s, outcome);
}

SeasonCall seasonCall(const RUN_STATE& s, SeasonOutcome& outcome) {
  const SIMULATION_RUN& run = s.run;
  const FILE_CODE_SET& c = s.codes;
  SeasonCall call;
  call.IANO = run.years.IANO;
  call.IANK = run.IANK;
  call.ISEQUE = run.years.ISEQUE;
  call.IKCINI = s.IKCINI;
  call.ISECUL = c.ISECUL;
  call.ISEC = c.ISEC;
  call.ITODOS = run.ITODOS;
  call.ISAI = run.ISAI;
  call.R00 = run.R00;
  call.CODFIC = c.CODFIC;
  call.CODCUL = c.CODCUL;
  call.computedPeriod = run.computedPeriod;
  call.searchPassSeen = run.searchPassSeen;
  outcome.CAUDA0 = run.CAUDA0;
  return call;
}

SeasonData seasonData(const RUN_STATE& s) {
  const SIMULATION_RUN& run = s.run;
  // The records are matched by position, so their order must follow that of SeasonData.
  return SeasonData{run.crop,   s.soil,          s.stageLimits,  run.kc,         run.climate,
                    s.capillary, s.calendar,     s.timeStep,     run.scheme,     run.thresholds,
                    run.irrigations, run.restrictions};
}

void keepFinalBalance(RUN_STATE& s, const SeasonCall& call, const SeasonOutcome& outcome) {
  SIMULATION_RUN& run = s.run;
  // ISEQUE comes back in the call, the other results in the outcome.
  run.years.ISEQUE = call.ISEQUE;
  run.QUEBRA = outcome.scalars.QUEBRA;
  run.R0 = outcome.R0;
  run.PROFLI = outcome.PROFLI;
  run.CAUDA0 = outcome.CAUDA0;
  run.MGRAF = outcome.MGRAF;
}

void finalBalance(Runtime& rt, RUN_STATE& s) {
  SeasonOutcome outcome;
  SeasonCall call = finalBalanceCall(s, outcome);
  SeasonBlocks blocks{s.requirements, s.run.totals, s.run.points, s.run.lines};
  RunGraphTarget graphs(rt, s);
  // Points to a local object, so it holds only until this function returns.
  call.graphs = &graphs;
  BALHID(rt, seasonData(s), call, blocks, outcome);
  keepFinalBalance(s, call, outcome);
}

}  // namespace zorval
