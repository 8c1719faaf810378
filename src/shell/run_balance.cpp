#include "shell/run_balance.h"

#include "balance/balhid.h"
#include "common/results_window.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "menus/menus_main.h"
#include "shell/run_files.h"

namespace zorval {

void finalBalance(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  const FILE_CODE_SET& c = s.codes;
  run.R00 = s.stageLimits.RUTIL(1) * run.scheme.PERSEM;
  if (c.ISEC == 1) run.CAUDA0 = 0;
  // Every crop goes straight to the final run.
  s.loop.IKCINI = kFinalRun;
  run.VOLPREINI = 0;

  s.capillary.IASCAP = s.flags.IASCAP;
  const SeasonData data{run.crop,   s.soil,          s.stageLimits,  run.kc,         run.climate,
                        s.capillary, s.calendar,     s.timeStep,     run.scheme,     run.thresholds,
                        run.irrigations, run.restrictions};
  SeasonCall call;
  call.IANO = run.years.IANO;
  call.IANK = run.IANK;
  call.ISEQUE = run.years.ISEQUE;
  call.IKCINI = s.loop.IKCINI;
  call.ISECUL = c.ISECUL;
  call.ISEC = c.ISEC;
  call.ITODOS = run.ITODOS;
  call.ISAI = run.ISAI;
  call.R00 = run.R00;
  call.CODFIC = c.CODFIC;
  call.CODCUL = c.CODCUL;
  call.DISCO = c.DISCO;
  SeasonBlocks blocks{s.requirements, run.totals, run.points, run.lines};
  SeasonOutcome outcome;
  outcome.CAUDA0 = run.CAUDA0;
  outcome.scalars.RKC31 = s.loop.RKC31;
  BALHID(rt, data, call, blocks, outcome);

  run.years.ISEQUE = call.ISEQUE;
  run.QUEBRA = outcome.scalars.QUEBRA;
  run.R0 = outcome.R0;
  run.PROFLI = outcome.PROFLI;
  run.CAUDA0 = outcome.CAUDA0;
  run.MGRAF = outcome.MGRAF;
  s.loop.RKC31 = outcome.scalars.RKC31;
}

RunFlow endOfRun(Runtime& rt, RUN_STATE& s) {
  RESULTADOS(rt, kResultsReportUnit, kResultsWindowUnit, "Resultados", 0);
  for (;;) {
    int32_t code = 0;
    M_ALTERA_1ELEMENTO_NOVOBAL(rt, code);
    if (code != kNewRun) continue;
    s.run.IPABAL = kNewRun;
    FECHA(rt, s.run.ISAI, 0, 0);
    s.codes.CARACT = fitField("", kYearsFieldLength);
    s.loop.stopCode = 0;
    return RunFlow::MainMenu;
  }
}

}  // namespace zorval
