#include "shell/run_initial_kc.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "balance/balhid.h"
#include "common/soil_water.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_initial.h"
#include "crop_soil/kc_period.h"
#include "crop_soil/kc_series.h"
#include "shell/run_balance.h"

namespace zorval {

namespace {

// The longest interval between wettings the initial-stage tables know.
constexpr float kLongestInterval = 20.0f;
// Passes stop once the Kc moves by less than this between cycles.
constexpr float kKcSettled = 0.01f;
// The amounts of a given calendar: from this value on, mm.
constexpr float kDepthInMm = 1.001f;

bool automaticKc(const SIMULATION_RUN& run) { return run.DIASPREINI > 0.0f; }

int32_t schemeType(const RUN_STATE& s) { return schemeInUse(s.run.scheme.MENUGR); }

// The depth a given irrigation brings before the season's water has moved:
// mm as given; a fraction of RU filled, or a refill, measured from the
// initial reserve of the root zone.
float givenDepth(const RUN_STATE& s, float amount) {
  if (amount >= kDepthInMm) return amount;
  const float RU = s.stageLimits.RUTIL(1);
  const float target = amount > 0.0f ? amount * RU : RU;
  return std::max(0.0f, target - s.run.R00);
}

void setInitialKc(CROP_PARAMETERS& crop, float value) {
  crop.RKC(1) = value;
  crop.RKC(2) = value;
}

// The interval between wettings of the initial stage, L days over `events`
// wettings, at most 20 days (20 with no wetting at all).
float wettingInterval(int32_t L, int32_t events) {
  if (events <= 0) return kLongestInterval;
  return std::min(kLongestInterval, static_cast<float>(L) / static_cast<float>(events));
}

// The daily run's first estimate: the crop's coded pair goes to COMECA_KCINI,
// which hands both parameters back unchanged and puts its estimate at the
// first stage date; the initial stage keeps it to its end. The pair is the
// crop file's, so that every year estimates from its own rain and ET0.
void dailyFirstEstimate(RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  CROP_PARAMETERS& crop = run.crop;
  crop.RKC(1) = -run.cropVOLPREINI;
  crop.RKC(2) = run.DIASPREINI;
  run.initialKc = COMECA_KCINI(s.soil, crop, s.run.scheme.PERSEM, run.climate.ET0);
  crop.RKC(2) = crop.RKC(1);
  DCDIA(kcPoints(crop), s.calendar, run.kc.DKC);
}

}  // namespace

void balanceInitialStage(Runtime& rt, RUN_STATE& s, int32_t IKCINI, SEASON_RESULT_SCALARS& counts) {
  SeasonOutcome outcome;
  SeasonCall call = seasonCall(s, outcome);
  call.IKCINI = IKCINI;
  call.ISEQUE = 1;
  outcome.scalars.SOMREGASINI = counts.SOMREGASINI;
  outcome.scalars.NREGASINI = counts.NREGASINI;
  // A pass writes nothing the run keeps: its blocks are scratch copies.
  auto requirements = std::make_unique<SEASON_REQUIREMENTS>(s.requirements);
  auto totals = std::make_unique<SEASON_TOTALS>(s.run.totals);
  auto points = std::make_unique<CURVE_POINTS>();
  auto lines = std::make_unique<PERIOD_LINES>();
  SeasonBlocks blocks{*requirements, *totals, *points, *lines};
  BALHID(rt, seasonData(s), call, blocks, outcome);
  counts.SOMREGASINI = outcome.scalars.SOMREGASINI;
  counts.NREGASINI = outcome.scalars.NREGASINI;
}

void carryOverSoilWater(RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  const bool carried = s.codes.ISEC > 1 || (s.flags.ISEBAL == 1 && run.IANK > 1);
  if (!carried) return;
  const float RUT = PONDSO(s.soil, run.PROFLI);
  if (!(RUT > 0.0f)) return;  // no available water there: the quotient would mean nothing
  const float fraction = std::min(1.0f, run.R0 / RUT);
  run.scheme.PERSEM = fraction;
  run.scheme.HUMINI = fraction;
}

bool initialKcTyped(const RUN_STATE& s) {
  const int32_t type = schemeType(s);
  return (type == kSchemeOptimalCalendar || type == kSchemeGlobalNeeds) && automaticKc(s.run);
}

bool askTypedInitialKc(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  if (run.years.ISEQUE == 0 || run.years.IANO == run.years.IIANO) {
    for (;;) {
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, 1X, 'Nos Esquemas de rega tipo 4 e 6 não é possível determinar Kcini no programa', "
                     "/, 1X, 'Para utilizar estes esquemas de rega altere o valor de Kc no ficheiro de cultura', /, "
                     "/, 1X, 'Indique o valor e rkcini (0 para sair)======> ', $)");
      float value = 0.0f;
      if (rt.units.readFree(kScreenUnit, value) != IoStatus::Ok || !std::isfinite(value) || value < 0.0f) continue;
      if (value == 0.0f) return false;
      s.loop.RKCPINI = value;
      break;
    }
  }
  setInitialKc(run.crop, s.loop.RKCPINI);
  run.DIASPREINI = 0.0f;
  run.VOLPREINI = 0.0f;
  run.typedKc = 1;
  return true;
}

void settleInitialKc(Runtime& rt, RUN_STATE& s, const InitialStagePass& pass) {
  SIMULATION_RUN& run = s.run;
  CROP_PARAMETERS& crop = run.crop;
  const TIME_STEP& t = s.timeStep;
  int32_t& IKCINI = s.loop.IKCINI;
  IKCINI = kFinalRun;
  // What the passes start from, as the final run will.
  run.R00 = s.stageLimits.RUTIL(1) * run.scheme.PERSEM;
  s.capillary.IASCAP = s.flags.IASCAP;
  if (t.ITEMPO == kDailyStep) {
    // Each year of a series, read with the crop of the first, has its own
    // estimate: it depends on that year's rain and ET0.
    if (automaticKc(run) && run.cropVOLPREINI > 0.0f) dailyFirstEstimate(s);
    run.VOLPREINI = 0.0f;
    return;
  }
  if (!automaticKc(run)) {
    run.VOLPREINI = 0.0f;
    return;
  }

  IKCINI = 0;
  float SOMPRECIP = VALMEDINI(1, t.IPRINI, crop.JULAN, run.climate.PRECIP, s.calendar, t.ITEMPO, kStageSum);
  const float RET0 = VALMEDINI(1, t.IPRINI, crop.JULAN, run.climate.ET0, s.calendar, t.ITEMPO, kStageMean);
  const int32_t N = static_cast<int32_t>(run.DIASPREINI);
  const int32_t L = crop.JULAN(2) - crop.JULAN(1);
  const int32_t type = schemeType(s);
  SEASON_RESULT_SCALARS counts;
  float RINTREG = wettingInterval(L, N);
  if (type == kSchemeFixedDates) {
    const IRRIGATION_CALENDAR& given = run.irrigations;
    for (int32_t i = 1; i <= given.NREGPR && i <= kMaxGivenIrrigations; ++i) {
      if (given.NDREGA(i) >= crop.JULAN(2)) continue;
      counts.SOMREGASINI += givenDepth(s, given.VOLUME(i));
      ++counts.NREGASINI;
    }
    RINTREG = wettingInterval(L, counts.NREGASINI + N);
    SOMPRECIP += counts.SOMREGASINI;
  }
  const float CU = s.soil.RU(1);
  float RKCINI = CORRKCINI(RINTREG, SOMPRECIP / RINTREG, RET0, CU);

  for (;;) {
    if (type != kSchemeMaximumYield && type != kSchemeThresholds) {
      setInitialKc(crop, RKCINI);
      IKCINI = kFinalRun;
    } else if (IKCINI == 0) {
      setInitialKc(crop, RKCINI);
    } else {
      RINTREG = wettingInterval(L, counts.NREGASINI + N);
      RKCINI = CORRKCINI(RINTREG, (SOMPRECIP + counts.SOMREGASINI) / RINTREG, RET0, CU);
      if (counts.NREGASINI == 0 || std::fabs(RKCINI - crop.RKC(1)) < kKcSettled)
        IKCINI = kFinalRun;
      else
        ++IKCINI;
      setInitialKc(crop, RKCINI);
    }
    DCCULT(rt, t, kcPoints(crop), s.calendar, run.kc.DKC);
    run.R0 = 0.0f;
    counts = SEASON_RESULT_SCALARS{};
    if (IKCINI >= kFinalRun) break;
    pass(rt, s, IKCINI, counts);
    if (++IKCINI >= kFinalRun) break;
  }
  run.VOLPREINI = 0.0f;
}

}  // namespace zorval
