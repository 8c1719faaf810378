#include "balance/season_results.h"

#include "balance/irrigation_list.h"
#include "balance/requirement_tables.h"
#include "balance/season_results_steps.h"
#include "balance/water_budget.h"
#include "common/calendar.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

RequirementContext contextOf(const SeasonRun& run) {
  return RequirementContext{run.data.calendar, run.data.timeStep.ITEMPO, run.MENUGR,
                            run.call.ISEQUE,   run.call.ISECUL,          run.call.IANK};
}

}  // namespace

void requirementsAtPeriodEnd(SeasonRun& run, int32_t K) {
  requirementPeriodEnd(run.rt, run.tables, contextOf(run), run.blocks.requirements, run.pass.list,
                       run.events.NPERID(K), K == run.events.N - 1);
}

void endOfSeasonResults(SeasonRun& run) {
  const SeasonData& data = run.data;
  const SeasonPass& p = run.pass;
  const bool given = run.MENUGR == kSchemeFixedDates || run.MENUGR == kSchemeOptimalCalendar;

  SeasonEndInputs in{data.crop, data.soil, data.limits, run.events, run.DESPRO, 1, 0.0f, 0, 0, 0,
                     0.0f, IrrigationPeak{}, SeasonBudget{}};
  in.NL = p.NPL;
  in.PROFLI = run.outcome.PROFLI;
  in.NREGTOT = p.NREGTOT;
  in.NREGPR = data.irrigations.NREGPR;
  in.NATEFI = data.scheme.NATEFI;
  in.DOTVOL = data.thresholds.DOTVOL;
  if (given) {
    // A given calendar follows its peak rate on its own.
    in.peak.CAUDAL = p.given.CAUDAL;
    in.peak.RPONT1 = p.given.RPONT1;
    in.peak.RPONT2 = p.given.RPONT2;
  } else {
    in.peak = p.peak;
  }

  SeasonBudget& b = in.budget;
  b.SVOL = p.given.SVOL;
  b.EXCESS = p.water.EXCESS;
  b.SSAVIT = p.water.SSAVIT;
  b.SOMP = p.SOMP;
  b.ASCCAP = p.water.ASCCAP;
  b.SEASON_ETA = run.blocks.totals.SEASON_ETA;
  b.R00 = run.call.R00;
  b.R0 = p.state.R0;
  b.RFUTIL1 = data.limits.RFUTIL(1);
  b.RMIN0 = p.lines.RMIN0;
  b.DECLBA = p.lines.DECLBA;
  b.X = p.state.X;
  b.RUTIL1 = data.limits.RUTIL(1);
  b.RUTILlast = run.RUTILlast();
  b.HUMINI = data.scheme.HUMINI;

  seasonEndResults(run.rt, in, run.tables, contextOf(run),
                   {run.blocks.requirements, run.blocks.totals, run.blocks.lines, run.outcome.scalars.QUEBRA,
                    run.outcome.CAUDA0});
}

void seasonGraphs(SeasonRun& /*run*/) {}

}  // namespace zorval
