#include "balance/balhid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "balance/calendar_search.h"
#include "balance/report_lines.h"
#include "balance/irrigation_list.h"
#include "balance/result_files.h"
#include "balance/season_results.h"
#include "balance/season_results_steps.h"
#include "balance/season_run.h"
#include "balance/season_summaries.h"
#include "balance/step_guard.h"
#include "common/calendar.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

// Written when a crop reaches the balance with two equal stage dates: its
// stage rates would divide by a stage of no days.
constexpr const char* EMPTY_STAGE_LAYOUT =
    "(/,1X,'ERRO ! A cultura tem uma fase com zero dias (duas datas de fase iguais):',/,1X,A)";

// Written when a pass of the balance stops advancing (the last guard).
constexpr const char* STALLED_LAYOUT =
    "(/,1X,'ERRO ! O balanço hídrico não avança:',/,1X,'cultura ',A,', ano ',I4,', dia ',I2,'/',I2)";

bool beginsPeriod(int32_t code) {
  return code == EVENT_PERIOD || code == EVENT_STAGE_AND_PERIOD || code == EVENT_DAY_AND_PERIOD;
}
bool beginsStage(int32_t code) { return code == EVENT_STAGE || code == EVENT_STAGE_AND_PERIOD; }

float listedDepth(const PeriodIrrigationList& list) {
  float sum = 0.0f;
  for (int32_t i = 1; i <= list.NCONT; ++i) sum += list.REGA(i);
  return sum;
}

bool givenCalendar(int32_t MENUGR) {
  return MENUGR == kSchemeFixedDates || MENUGR == kSchemeOptimalCalendar;
}

// ---------------------------------------------------------------------------
// Set-up of the call.

void fillSeasonMonths(SeasonRun& run) {
  const CALENDAR_TABLES& cal = run.data.calendar;
  const DayAndMonth first = run.stageDate(1);
  const DayAndMonth last = run.stageDate(run.NFASE);
  run.IMMES0 = first.month;
  const int32_t p1 = monthPosition(first.month, cal.MESINI);
  const int32_t p2 = monthPosition(last.month, cal.MESINI);
  int32_t j = 0;
  for (int32_t p = p1; p <= p2; ++p) {
    ++j;
    const int32_t month = calendarMonth(cal.MESINI, p);
    // A month starts on its first day: a stretch that starts on the last day
    // of a month (every day is a stretch in a daily run) stays in that month,
    // as in the requirement tables and the irrigation list.
    run.IPOIMES(j) = JULIAN(1, month, cal.IDIAS, cal.MBIS, cal.MESINI);
  }
  run.LMESES = j + 1;
  // The end of the last month closes the list; no interval starts there.
  run.IPOIMES(run.LMESES) = run.IPOIMES(j) + cal.IDIAS(p2);
}

void setUpCall(SeasonRun& run) {
  const SeasonData& data = run.data;
  SeasonOutcome& out = run.outcome;
  out.MGRAF = 0;
  const std::string_view code = trimBlanks(run.call.CODFIC);
  out.graphBaseName = (code == "n" || code == "N") ? std::string(DEFAULT_GRAPH_NAME) : run.call.CODFIC;

  run.MENUGR = schemeInUse(data.scheme.MENUGR);
  run.MENUGR0 = run.MENUGR;
  run.NFASE = data.crop.NFASE;

  fillSeasonMonths(run);

  if (run.call.ISECUL == 1) {
    for (int32_t c = 1; c <= kRequirementColumns; ++c)
      run.blocks.requirements.CONSUM(run.call.IANK, c) = 0.0f;
  }

  startRequirementCall(run.tables);
  out.PROFLI = std::min(data.crop.PROFRA(run.NFASE), data.soil.PROFF(data.soil.NCAMAD));

  run.events = buildSeasonEvents(run.NFASE, data.crop.JULAN, data.crop.PROFRA, data.timeStep.ITEMPO,
                                 data.timeStep.IPRINI, data.timeStep.IPRFIM, data.calendar.ISOMA);
  run.NG = 0;
  for (int32_t i = 1; i <= run.NFASE - 1; ++i)
    if (data.crop.PROFRA(i) != data.crop.PROFRA(i + 1)) ++run.NG;
}

// Start of a run: the moisture of the first curve point, the report header,
// the first period line and the layer of the first root depth.
void startRun(SeasonRun& run) {
  const SeasonData& data = run.data;
  const SOIL_PROFILE& soil = data.soil;
  const float PROFRA1 = data.crop.PROFRA(1);
  if (run.call.ISEQUE == 0 && soil.IDADSO > kSoilAvailableWater) {
    run.HUMINI0 = PROFRA1 < 1e-5f ? soil.CE(1) + data.scheme.HUMINI * (soil.CC(1) - soil.CE(1))
                                  : HUMIDA(soil, PROFRA1, run.call.R00);
    run.DESPRO(1) = PROFRA1;
  }
  CQUADR(run.rt, run.MENUGR, soil.IDADSO, run.call.ISEQUE);
  run.blocks.lines.DESRU(1) = data.limits.RUTIL(1);
  run.blocks.lines.DESRFU(1) = data.limits.RFUTIL(1);
  run.firstLayer = soil.NCAMAD;
  for (int32_t l = 1; l <= soil.NCAMAD; ++l) {
    if (soil.PROFF(l) >= PROFRA1) {
      run.firstLayer = l;
      break;
    }
  }
}

void startPass(SeasonRun& run) {
  const SeasonData& data = run.data;
  run.pass = SeasonPass{};
  SeasonPass& p = run.pass;
  run.sink.ISEQUE = run.call.ISEQUE;

  p.state.R0 = run.call.R00;
  p.state.HUMBAI = data.scheme.HUMINI;
  p.period = data.timeStep.IPRINI;
  p.peak.REGANT = static_cast<float>(run.JULAN()(1));
  p.RUA = data.limits.RUTIL(1);
  p.RFA = data.limits.RFUTIL(1);
  p.PROFA = data.crop.PROFRA(1);
  p.RUB = p.RUA;
  p.RFB = p.RFA;
  p.PROFB = p.PROFA;
  p.LCAM = run.firstLayer;

  startRequirementPass(run.tables, data.calendar, run.JULAN()(1));

  run.blocks.totals.SEASON_ETA = 0.0f;
  run.blocks.totals.SEASON_ETM = 0.0f;
  p.initialWater = run.call.R00 + (run.RUTILlast() - data.limits.RUTIL(1)) * data.scheme.HUMINI;

  if (run.call.ISEQUE == 0)
    startCurvePoints(run.blocks.points, run.call.IANO, run.IMMES0, run.NFASE, data.soil.IDADSO,
                     static_cast<float>(run.JULAN()(1)), run.call.R00,
                     data.calendar.IDIAS(data.calendar.MBIS));
}

// ---------------------------------------------------------------------------
// The period step.

void newStage(SeasonRun& run) {
  SeasonPass& p = run.pass;
  const CROP_PARAMETERS& crop = run.data.crop;
  ++p.J;
  const int32_t J = p.J;
  p.NDFASE = crop.JULAN(J + 1) - crop.JULAN(J);
  if (p.NDFASE <= 0) {
    // The crop reader refuses such a crop; this is the last guard.
    run.rt.units.write(kScreenUnit, EMPTY_STAGE_LAYOUT, run.call.CODCUL);
    throw ProgramStop(1);
  }
  const auto days = static_cast<float>(p.NDFASE);
  p.TAXRAIZ = (crop.PROFRA(J + 1) - crop.PROFRA(J)) / days;
  p.PROFJ = crop.PROFRA(J);
  p.DPFASE = (crop.RENDOP(J) - crop.RENDOP(J + 1)) / days / 100.0f;
  p.UMPFASE = (100.0f - crop.RENDOP(J)) / 100.0f;
  p.thresholds = stageThresholds(run.data.thresholds, J);
}

// RU gained while the root front goes from PROFA to PROFB: every layer
// between the two counts with its own available water, and the front's layer
// moves past every bottom crossed. Below the last layer there is no water.
float rootZoneGain(SeasonRun& run) {
  SeasonPass& p = run.pass;
  const SOIL_PROFILE& soil = run.data.soil;
  float gain = 0.0f;
  float top = p.PROFA;
  while (true) {
    const float bottom = soil.PROFF(p.LCAM);
    if (p.PROFB < bottom) {
      gain += (p.PROFB - top) * soil.RU(p.LCAM);
      break;
    }
    gain += (bottom - top) * soil.RU(p.LCAM);
    if (p.LCAM >= soil.NCAMAD) {
      p.LIMRAIZ = 1;
      break;
    }
    top = bottom;
    ++p.LCAM;
  }
  return gain;
}

void newLines(SeasonRun& run, int32_t K) {
  SeasonPass& p = run.pass;
  const CROP_PARAMETERS& crop = run.data.crop;
  const SeasonEvents& ev = run.events;
  const int32_t J = p.J;
  p.lines.JULAN1 = ev.NPERID(K);
  p.state.X = 0.0f;
  const int32_t NDSEG = ev.NPERID(K + 1) - crop.JULAN(J);

  if (p.PROFA == run.outcome.PROFLI) p.LIMRAIZ = 1;
  p.PROFB = p.LIMRAIZ == 1 ? p.PROFA : p.PROFJ + p.TAXRAIZ * static_cast<float>(NDSEG);
  p.RUB = p.RUA;
  if (p.PROFB > p.PROFA) p.RUB = p.RUA + rootZoneGain(run);

  const auto length = static_cast<float>(ev.NPERID(K + 1) - ev.NPERID(K));
  p.lines.DECLCI = (p.RUB - p.RUA) / length;
  p.RFB = (p.UMPFASE + p.DPFASE * static_cast<float>(NDSEG)) * p.RUB;
  p.lines.DECLBA = (crop.RENDOP(J) == crop.RENDOP(J + 1) && p.PROFB == p.PROFA)
                       ? 0.0f
                       : (p.RFB - p.RFA) / length;
  p.lines.RMIN0 = p.RFA;
  p.lines.RMAX0 = p.RUA;
}

void storePeriodLine(SeasonRun& run, int32_t K) {
  SeasonPass& p = run.pass;
  if (run.events.NPERID(K) > run.JULAN()(run.NG + 1)) return;
  if (p.NPL >= PERIOD_LINE_LIMIT) return;
  ++p.NPL;
  run.blocks.lines.DESRFU(p.NPL) = p.RFB;
  run.blocks.lines.DESRU(p.NPL) = p.RUB;
  if (run.call.ISEQUE == 0 && run.data.soil.IDADSO > kSoilAvailableWater) run.DESPRO(p.NPL) = p.PROFB;
}

void firstEvent(SeasonRun& run, float TAXSAI) {
  SeasonPass& p = run.pass;
  const float RF1 = run.data.limits.RFUTIL(1);
  const float R0 = p.state.R0;
  if (R0 > RF1)
    p.state.KFLAG = 0;
  else if (R0 == RF1)
    p.state.KFLAG = (TAXSAI + p.lines.DECLBA > 0.0f) ? 1 : 0;
  else
    p.state.KFLAG = 1;

  if (run.call.ISEQUE != 0 || run.data.soil.IDADSO <= kSoilAvailableWater) return;
  CURVE_POINTS& pts = run.blocks.points;
  pts.NPT2 = 1;
  pts.DIAXHU(1) = static_cast<float>(run.JULAN()(1));
  pts.HUMRX(1) = run.HUMINI0;
  pts.ACPX(1) = 0.0f;
  pts.PPX(1) = p.rain;
  if (p.state.KFLAG == 0) {
    pts.ETAPX(1) = p.ETM;
    pts.RAZX(1) = 1.0f;
  } else {
    const float eta = RF1 > 0.0f ? p.ETM * R0 / RF1 : 0.0f;
    pts.ETAPX(1) = eta;
    pts.RAZX(1) = eta / p.ETM;
  }
}

// Scheme 3: the depths given in the stretch join the ten-day column of their
// date (by the month's position in the water year) and the season total.
void bookGivenDepths(SeasonRun& run, int32_t IREG0) {
  SeasonPass& p = run.pass;
  const CALENDAR_TABLES& cal = run.data.calendar;
  const IRRIGATION_CALENDAR& given = run.data.irrigations;
  for (int32_t i = IREG0; i <= p.given.IREG - 1; ++i) {
    if (i > given.NREGPR || i > kMaxGivenIrrigations) break;
    const DayAndMonth date = dateOf(cal, given.NDREGA(i));
    const int32_t column = tenDayColumn(date.day, date.month, cal.MESINI);
    run.blocks.requirements.CONSUM(run.call.IANK, column) += p.given.VOLAPL(i);
    run.tables.SOMT += p.given.VOLAPL(i);
  }
}

// One stretch K: lines, inflow, the period balance, the sums. Returns false
// when a pass of the Kc iteration has reached the end of the initial stage.
bool periodStep(SeasonRun& run, int32_t K) {
  SeasonPass& p = run.pass;
  const SeasonData& data = run.data;
  const SeasonEvents& ev = run.events;
  const int32_t code = ev.NCODIG(K);
  const int32_t DIA0 = ev.NPERID(K);
  const int32_t DIA1 = ev.NPERID(K + 1);

  if (beginsStage(code)) newStage(run);
  if (code != EVENT_PERIOD) newLines(run, K);
  storePeriodLine(run, K);

  const float DECLCI = p.lines.DECLCI;
  const float P = p.rain + inflowFromBelow(DECLCI, p.state.HUMBAI);
  const float TAXSAI = p.ETM - P;

  if (K == 1) firstEvent(run, TAXSAI);

  const int32_t NDPER = data.timeStep.ITEMPO == kDailyStep ? 1 : DIA1 - DIA0;
  p.SOMP += p.rain * static_cast<float>(NDPER);
  run.blocks.totals.SEASON_ETM += p.ETM * static_cast<float>(NDPER);

  if (beginsPeriod(code)) {
    p.list.NCONT = 0;
    if (data.timeStep.ITEMPO == kMonthlyStep)
      for (int32_t i = 1; i <= 50; ++i) p.list.REGA(i) = 0.0f;
  }

  if (p.PROFA < 1e-5f && std::fabs(TAXSAI) < p.lines.DECLBA) p.state.KFLAG = 1;

  const float R0INI = p.state.R0;
  const float HUMBAI0 = p.state.HUMBAI;

  PeriodStretch stretch;
  stretch.DIA0 = DIA0;
  stretch.DIA1 = DIA1;
  stretch.lines = p.lines;
  stretch.ETM = p.ETM;
  stretch.GG = p.GG;
  stretch.rain = p.rain;
  stretch.RUTILlast = run.RUTILlast();
  stretch.followSoilBelow(p.state.HUMBAI);

  const bool given = givenCalendar(run.MENUGR);
  float depthBefore = 0.0f;
  if (given) {
    const int32_t IREG0 = p.given.IREG;
    BALPRO(stretch, data.irrigations, data.calendar, p.state, p.water, p.given, run.sink);
    if (run.MENUGR == kSchemeFixedDates) bookGivenDepths(run, IREG0);
  } else {
    if (p.list.NCONT == 0) {
      p.stages.countedDepth = 0.0f;
      p.months.countedDepth = 0.0f;
    }
    p.NCONT0 = p.list.NCONT;
    depthBefore = listedDepth(p.list);
    ComputedIrrigationRules rules;
    rules.MENUGR = run.MENUGR;
    rules.DOTPER = data.thresholds.DOTPER;
    rules.DOTVOL = data.thresholds.DOTVOL;
    rules.HUMMAI = data.thresholds.HUMMAI;
    rules.NATEFI = data.scheme.NATEFI;
    rules.factor = 1.0f;
    run.call.computedPeriod(stretch, p.thresholds, rules, {p.state, p.water, p.list, p.peak, run.book, run.sink});
    p.computedDepth += listedDepth(p.list) - depthBefore;
  }
  run.blocks.totals.SEASON_ETA = p.water.SEASON_ETA;

  // The total water at the stretch's start: the reserve, and what the fill
  // fraction of that moment held in the soil the roots had yet to reach.
  const float RUstart = p.lines.RMAX0 + DECLCI * static_cast<float>(DIA0 - p.lines.JULAN1);
  const float VOLARMAZ = R0INI + (run.RUTILlast() - RUstart) * HUMBAI0;
  const StretchTotals totals{run.MENUGR == kSchemeFixedDates ? 0 : 1,
                             p.water,
                             run.blocks.totals.SEASON_ETM,
                             p.SOMP,
                             p.list,
                             data.irrigations,
                             p.given,
                             VOLARMAZ};
  OUTPUTPERIODO(run.NFASE, std::span<const int32_t>(data.crop.JULAN.begin(), 6), DIA0, p.stages,
                totals);
  OUTPUTPERIODO(run.LMESES, std::span<const int32_t>(run.IPOIMES.begin(), 13), DIA0, p.months,
                totals);

  if (!given && run.MENUGR != kSchemeNoIrrigation && p.list.NCONT > p.NCONT0) {
    for (int32_t i = p.NCONT0 + 1; i <= p.list.NCONT; ++i) {
      if (p.list.NODIRE(i) < run.JULAN()(2)) {
        run.outcome.scalars.SOMREGASINI += p.list.REGA(i);
        ++run.outcome.scalars.NREGASINI;
      }
    }
    const int32_t listed = writesSeasonFiles(run.call.ISAI, run.call.ITODOS, run.MENUGR0) ? 1 : 0;
    listStretchIrrigations(run.rt, {data.calendar, run.MENUGR, run.call.IANO, run.finalRun(), listed},
                           p.list, p.NCONT0, run.blocks.requirements);
  }

  if (!run.finalRun() && DIA1 > run.JULAN()(2) - 1) return false;

  p.RFA = p.lines.L(p.state.X);
  p.RUA = p.lines.RU(p.state.X);
  p.PROFA = p.PROFB;

  if (data.timeStep.ITEMPO == kTenDayStep) advanceTenDay(run.tables, code, K);

  if (run.finalRun() && beginsPeriod(ev.NCODIG(K + 1))) {
    if (p.list.NCONT > 0) p.NREGTOT += p.list.NCONT;
    requirementsAtPeriodEnd(run, K);
  }
  return true;
}

// ---------------------------------------------------------------------------
// A pass.

void seasonSums(SeasonRun& run) {
  const SeasonPass& p = run.pass;
  SEASON_SUMS& s = run.outcome.sums;
  s.rain = p.SOMP;
  s.irrigation = givenCalendar(run.MENUGR) ? p.given.SVOL : p.computedDepth;
  s.capillaryRise = p.water.ASCCAP;
  s.ETa = p.water.SEASON_ETA;
  s.ETm = run.blocks.totals.SEASON_ETM;
  s.percolationRain = p.water.SSAVIT;
  s.percolationIrrigation = p.water.EXCESS;
  s.initialWater = p.initialWater;
  s.finalWater = run.totalWater(static_cast<float>(p.lines.JULAN1) + p.state.X);
  s.refill = givenCalendar(run.MENUGR) ? p.given.refillWater : 0.0f;
  run.outcome.R0 = p.state.R0;
}

// Told the stretch K about to run, with the pass as it stands at its start.
using StretchStart = std::function<void(int32_t K)>;

// Runs the events of the season from stretch `firstK` on, the pass state
// being that of its start; false when a Kc-iteration pass ended early.
bool runEvents(SeasonRun& run, int32_t firstK = 1, const StretchStart& atStart = {}) {
  SeasonPass& p = run.pass;
  const SeasonData& data = run.data;
  const SeasonEvents& ev = run.events;
  for (int32_t K = firstK; K <= ev.N - 1; ++K) {
    if (atStart) atStart(K);
    const int32_t code = ev.NCODIG(K);
    if (beginsPeriod(code)) {
      const int32_t P = p.period;
      p.ETM = std::max(data.climate.ET0(P) * data.kc.DKC(P), 0.01f);
      p.GG = data.capillary.IASCAP == 1 ? data.capillary.GES(P) : 0.0f;
      p.rain = data.climate.PRECIP(P);
      ++p.period;
      if (code == EVENT_PERIOD) p.state.X = static_cast<float>(ev.NPERID(K) - run.JULAN()(p.J));
      if (data.timeStep.ITEMPO != kDailyStep) run.tables.SOMDEC = 0.0f;
    }
    if (!periodStep(run, K)) return false;
  }
  return true;
}

}  // namespace

SeasonRun::SeasonRun(Runtime& r, const SeasonData& d, SeasonCall& c, SeasonBlocks& b,
                     SeasonOutcome& o)
    : rt(r),
      data(d),
      call(c),
      blocks(b),
      outcome(o),
      book(d.restrictions),
      soil{r, d.soil, d.crop.NFASE, d.crop.JULAN, d.crop.PROFRA},
      sink{b.points, soil, c.ISEQUE} {}

namespace {

// One pass from the first event to the last; false when a pass of the Kc
// iteration ended at the second stage date. A pass that stops advancing is
// named on the screen before the stop goes on to the caller.
bool runPass(SeasonRun& run, int32_t firstK = 1, const StretchStart& atStart = {}) {
  if (firstK == 1) startPass(run);
  try {
    return runEvents(run, firstK, atStart);
  } catch (const BalanceStalled& stalled) {
    const DayAndMonth d = dateOf(run.data.calendar, static_cast<int32_t>(std::floor(stalled.day)));
    run.rt.units.write(kScreenUnit, STALLED_LAYOUT, std::string(trimRight(run.call.CODCUL)), run.call.IANO,
                       d.day, d.month);
    run.MENUGR = run.MENUGR0;
    throw;
  }
}

// The end of the last pass: sums, tables, results and graphs.
void endOfCall(SeasonRun& run, bool wholeSeason) {
  seasonSums(run);
  if (wholeSeason) {
    const bool files = writesSeasonFiles(run.call.ISAI, run.call.ITODOS, run.MENUGR0);
    stageAndMonthTables(run, files);
    endOfSeasonResults(run);
    seasonGraphs(run);
  }
  run.MENUGR = run.MENUGR0;
}

// The search passes of scheme 4 differ only from the first irrigation that
// moved: up to the stretch before it, a pass is the previous one over again.
// A pass keeps its state at the start of the last stretch that begins at
// least two days before each of its irrigations, and the next pass starts from
// the last kept state that lies that far before the first changed date, the
// earlier of its old and new day. A stretch looks at the next irrigation's day
// only to ask whether it falls inside the stretch, or up to one day past its
// end (a depletion line that meets the limit up to 0.003 day after the end,
// rounded up to the next whole day); an irrigation two days or more past the
// stretch's end is therefore invisible to it, and the irrigations after it are
// not looked at before it is applied. The season from that stretch on is then
// exactly the season of a whole pass, to the last bit. The states kept after
// the starting stretch belong to the old calendar and are dropped.
class SearchPasses {
 public:
  SearchPasses(SeasonRun& run, bool fromStoredState)
      : run_(run), fromStoredState_(fromStoredState), kept_(static_cast<std::size_t>(run.events.N) + 1) {}

  // One quiet pass with the calendar of the run's data, which holds `work`.
  void run(const IRRIGATION_CALENDAR& work) {
    if (!fromStoredState_) {
      runPass(run_);
      return;
    }
    const int32_t N = std::clamp(work.NREGPR, 1, kMaxOptimisedIrrigations);
    const int32_t firstK = previousDates_ ? startingStretch(firstChangedDay(work, N)) : 1;
    for (int32_t K = firstK + 1; K < run_.events.N; ++K)
      if (auto& slot = kept_[static_cast<std::size_t>(K)]) slot->valid = false;
    if (firstK > 1) restore(firstK);
    runPass(run_, firstK, [&](int32_t K) {
      if (K > firstK && beforeAnIrrigation(work, N, K)) keep(K);
    });
    previousDates_ = true;
    for (int32_t i = 1; i <= N; ++i) dates_(i) = work.NDREGA(i);
  }

 private:
  static constexpr int32_t kMarginDays = 2;

  struct Checkpoint {
    bool valid = false;
    SeasonPass pass;
    RequirementTables tables;
    float SEASON_ETA = 0.0f;
    float SEASON_ETM = 0.0f;
  };

  // The earlier of the old and new day of the first irrigation whose day
  // changed; past the season when none did.
  int32_t firstChangedDay(const IRRIGATION_CALENDAR& work, int32_t N) const {
    for (int32_t i = 1; i <= N; ++i)
      if (work.NDREGA(i) != dates_(i)) return std::min(work.NDREGA(i), dates_(i));
    return run_.JULAN()(run_.NFASE) + kMarginDays;
  }

  // The last kept stretch that begins the margin or more before the day.
  int32_t startingStretch(int32_t changedDay) const {
    for (int32_t K = run_.events.N - 1; K > 1; --K) {
      const auto& slot = kept_[static_cast<std::size_t>(K)];
      if (slot && slot->valid && run_.events.NPERID(K) + kMarginDays <= changedDay) return K;
    }
    return 1;
  }

  // Whether K is the last stretch that begins the margin or more before the
  // day of one of the irrigations.
  bool beforeAnIrrigation(const IRRIGATION_CALENDAR& work, int32_t N, int32_t K) const {
    const SeasonEvents& ev = run_.events;
    for (int32_t i = 1; i <= N; ++i) {
      const int32_t day = work.NDREGA(i);
      if (ev.NPERID(K) + kMarginDays <= day && day < ev.NPERID(K + 1) + kMarginDays) return true;
    }
    return false;
  }

  void keep(int32_t K) {
    auto& slot = kept_[static_cast<std::size_t>(K)];
    if (!slot) slot = std::make_unique<Checkpoint>();
    slot->valid = true;
    slot->pass = run_.pass;
    slot->tables = run_.tables;
    slot->SEASON_ETA = run_.blocks.totals.SEASON_ETA;
    slot->SEASON_ETM = run_.blocks.totals.SEASON_ETM;
  }

  void restore(int32_t K) {
    const Checkpoint& c = *kept_[static_cast<std::size_t>(K)];
    run_.pass = c.pass;
    run_.tables = c.tables;
    run_.blocks.totals.SEASON_ETA = c.SEASON_ETA;
    run_.blocks.totals.SEASON_ETM = c.SEASON_ETM;
  }

  SeasonRun& run_;
  bool fromStoredState_;
  std::vector<std::unique_ptr<Checkpoint>> kept_;  // by stretch K
  bool previousDates_ = false;
  FArray<int32_t, kMaxOptimisedIrrigations> dates_{};
};

// Scheme 4: the search passes run quiet on a copy of the call and of the
// calendar, so that the caller gets back its own dates and its own quiet
// flag; the chosen dates then run once more as a calendar of given dates,
// not quiet.
void optimalCalendar(Runtime& rt, const SeasonData& data, SeasonCall& call, SeasonBlocks& blocks,
                     SeasonOutcome& outcome) {
  IRRIGATION_CALENDAR work = data.irrigations;
  const SeasonData searchData{data.crop,     data.soil,       data.limits,     data.kc,
                              data.climate,  data.capillary,  data.calendar,   data.timeStep,
                              data.scheme,   data.thresholds, work,            data.restrictions};
  SeasonCall searchCall = call;
  searchCall.ISEQUE = 1;
  auto run = std::make_unique<SeasonRun>(rt, searchData, searchCall, blocks, outcome);
  setUpCall(*run);
  outcome.scalars.QUEBRA = 2.0f;
  startRun(*run);

  const float RKY = data.crop.RKY;
  const int32_t lastStageDay = run->JULAN()(run->NFASE);
  SearchPasses passes(*run, call.searchFromStoredState);
  const CalendarPass pass = [&](const IRRIGATION_CALENDAR& candidate) {
    passes.run(candidate);
    SEASON_TOTALS& totals = blocks.totals;
    totals.SEASON_ETA_ETM = totals.SEASON_ETA / totals.SEASON_ETM;
    const float loss = wholeYieldAtMost(RKY * (1.0f - totals.SEASON_ETA_ETM));
    if (call.searchPassSeen) call.searchPassSeen(candidate, loss);
    return loss;
  };
  const CalendarSearchResult chosen =
      searchIrrigationDates(rt, work, data.calendar, lastStageDay, data.scheme.NATEFI, pass, call.searchPacing);

  const int32_t N = std::clamp(work.NREGPR, 1, kMaxOptimisedIrrigations);
  for (int32_t i = 1; i <= N; ++i) {
    work.NDREGA(i) = chosen.NDOPTI(i);
    const DayAndMonth d = dateOf(data.calendar, work.NDREGA(i));
    work.IDPR(i) = d.day;
    work.IMPR(i) = d.month;
  }
  showChosenCalendar(rt, work, data.calendar, chosen.loss);

  searchCall.ISEQUE = 0;
  run->MENUGR = kSchemeFixedDates;
  outcome.MGRAF = 1;
  // The search passes leave no requirement behind for the final pass.
  startRequirementCall(run->tables);
  startRun(*run);
  endOfCall(*run, runPass(*run));
}

}  // namespace

void BALHID(Runtime& rt, const SeasonData& data, SeasonCall& call, SeasonBlocks& blocks,
            SeasonOutcome& outcome) {
  // A pass of the Kc iteration stops at the second stage date and judges no
  // calendar: it runs the user's dates once, as any given calendar.
  if (schemeInUse(data.scheme.MENUGR) == kSchemeOptimalCalendar && call.IKCINI >= kFinalRun) {
    optimalCalendar(rt, data, call, blocks, outcome);
    return;
  }
  auto run = std::make_unique<SeasonRun>(rt, data, call, blocks, outcome);
  setUpCall(*run);
  startRun(*run);
  endOfCall(*run, runPass(*run));
}

}  // namespace zorval
