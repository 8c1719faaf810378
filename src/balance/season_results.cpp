#include "balance/season_results.h"

#include <algorithm>
#include <vector>

#include "balance/irrigation_list.h"
#include "balance/observed_moisture.h"
#include "balance/requirement_tables.h"
#include "balance/season_results_steps.h"
#include "balance/water_budget.h"
#include "common/calendar.h"
#include "common/records_soil.h"
#include "common/text_field.h"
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

namespace {

// Scheme 6: the requirement of each ten-day period of the season and of the
// one after it. x counts the days from the start of the season's first
// period: the first bar starts at 0, each next one the days of the period
// before it later.
void seasonRequirementBars(SeasonRun& run, SeasonGraphTarget& target) {
  const CALENDAR_TABLES& cal = run.data.calendar;
  const DayAndMonth first = run.stageDate(1);
  const DayAndMonth last = run.stageDate(run.NFASE);
  const int32_t F = tenDayColumn(first.day, first.month, cal.MESINI);
  const int32_t L = std::max(F, tenDayColumn(last.day, last.month, cal.MESINI));
  std::vector<float> X, Y;
  X.push_back(0.0f);
  for (int32_t J = F; J <= L + 1; ++J) {
    if (J > F) X.push_back(X.back() + static_cast<float>(cal.IDEC(J - 1)));
    // There is no period after the 36th: the point after such a season is 0.
    Y.push_back(J <= 36 ? run.blocks.requirements.CONSUM(run.call.IANK, J) : 0.0f);
  }
  target.GRAFBAR(run.call.IANO, X, Y, run.blocks.totals.GRAFBAR_WINDOW_OPEN, kBarsGlobalRequirements,
                 run.IMMES0, fitField(REQUIREMENT_BARS_TITLE, 40));
}

// The graph windows of crop ISEC of a year's sequence are numbered past 80, so
// that each crop keeps its own: one number apiece for the reserve graph alone,
// four apiece (room for its three windows) for the soil-water graphs.
constexpr int32_t kSequenceWindowsBase = 80;
int32_t sequenceReserveWindow(int32_t ISEC) { return kSequenceWindowsBase + ISEC; }
int32_t sequenceSoilWaterWindow(int32_t ISEC) { return kSequenceWindowsBase + 3 * (ISEC - 1) + ISEC; }

}  // namespace

void seasonGraphs(SeasonRun& run) {
  if (run.call.ISEQUE != 0 || run.call.graphs == nullptr) return;
  SeasonGraphTarget& target = *run.call.graphs;
  if (run.MENUGR == kSchemeGlobalNeeds) seasonRequirementBars(run, target);

  const bool sequence = run.call.ISECUL > 1;
  const int32_t ISEC = run.call.ISEC;
  int32_t& open = run.blocks.totals.GRAFBAR_WINDOW_OPEN;
  ObservedMoisture none;
  if (run.data.soil.IDADSO <= kSoilAvailableWater) {
    if (sequence) open = 0;
    target.GRAFIC(run.outcome.graphBaseName, kGraphReserveOnly, open, sequence ? sequenceReserveWindow(ISEC) : 0, none);
    return;
  }
  // Measured moisture is offered for a calendar the user gave and for a crop
  // without irrigation, where it tells how well the simulation follows the
  // field; not after an optimisation, nor for a crop of a sequence.
  ObservedMoisture observed;
  int32_t IKFLAG = kGraphSoilWater;
  const bool givenCalendar = run.MENUGR == kSchemeFixedDates && run.outcome.MGRAF == 0;
  if (!sequence && (givenCalendar || run.MENUGR == kSchemeNoIrrigation)) {
    const ObservedSeason season{run.data.calendar, run.data.soil, run.NFASE, run.JULAN(), run.data.crop.PROFRA,
                                {run.data.crop.ID(1), run.data.crop.IMF(1)}};
    IKFLAG = offerObservedMoisture(run.rt, season, run.call.CODFIC, observed);
  }
  if (sequence) open = 0;
  target.GRAFIC(run.outcome.graphBaseName, IKFLAG, open, sequence ? sequenceSoilWaterWindow(ISEC) : 0,
                IKFLAG == kGraphWithObservations ? observed : none);
}

}  // namespace zorval
