#include "run/initial_kc.h"

#include <algorithm>
#include <cmath>

#include "common/soil_water.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_initial.h"
#include "crop_soil/kc_period.h"
#include "crop_soil/kc_series.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

// The longest interval between wettings the initial-stage tables know.
constexpr float kLongestInterval = 20.0f;
// Passes stop once the Kc moves by less than this between cycles.
constexpr float kKcSettled = 0.01f;

bool automaticKc(const SIMULATION_RUN& run) { return run.DIASPREINI > 0.0f; }

int32_t schemeType(const RUN_DATA& s) { return schemeInUse(s.run.scheme.MENUGR); }

// The depth a given irrigation brings before the season's water has moved:
// mm as given; a fraction of RU filled, or a refill, measured from the
// initial reserve of the root zone.
float givenDepth(const RUN_DATA& s, float amount) {
  if (amount >= kLeastGivenDepth) return amount;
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
void dailyFirstEstimate(RUN_DATA& s) {
  SIMULATION_RUN& run = s.run;
  CROP_PARAMETERS& crop = run.crop;
  crop.RKC(1) = -run.cropVOLPREINI;
  crop.RKC(2) = run.DIASPREINI;
  run.initialKc = COMECA_KCINI(s.soil, crop, s.run.scheme.PERSEM, run.climate.ET0);
  crop.RKC(2) = crop.RKC(1);
  DCDIA(kcPoints(crop), s.calendar, run.kc.DKC);
}

}  // namespace

void carryOverSoilWater(RUN_DATA& s, int32_t ISEC, int32_t ISEBAL) {
  SIMULATION_RUN& run = s.run;
  const bool carried = ISEC > 1 || (ISEBAL == 1 && run.IANK > 1);
  if (!carried) return;
  const float RUT = PONDSO(s.soil, run.PROFLI);
  if (!(RUT > 0.0f)) return;  // no available water there: the quotient would mean nothing
  const float fraction = std::min(1.0f, run.R0 / RUT);
  run.scheme.PERSEM = fraction;
  run.scheme.HUMINI = fraction;
}

bool initialKcTyped(const RUN_DATA& s) {
  const int32_t type = schemeType(s);
  return (type == kSchemeOptimalCalendar || type == kSchemeGlobalNeeds) && automaticKc(s.run);
}

void takeTypedInitialKc(SIMULATION_RUN& run, float RKCPINI) {
  setInitialKc(run.crop, RKCPINI);
  run.DIASPREINI = 0.0f;
  run.VOLPREINI = 0.0f;
  run.typedKc = 1;
}

void settleInitialKc(Runtime& rt, RUN_DATA& s, const InitialStagePass& pass) {
  SIMULATION_RUN& run = s.run;
  CROP_PARAMETERS& crop = run.crop;
  const TIME_STEP& t = s.timeStep;
  int32_t& IKCINI = s.IKCINI;
  IKCINI = kFinalRun;
  // What the passes start from, as the final run will (the capillary rise of
  // the run set by the caller).
  run.R00 = s.stageLimits.RUTIL(1) * run.scheme.PERSEM;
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
