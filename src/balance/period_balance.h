#pragma once
// The soil water balance of one stretch of the season loop when the balance
// finds the irrigations itself: maximum yield (scheme 1), thresholds of timing
// and depth (2), no irrigation (5) and global requirements (6). Above the
// readily-available limit the reserve falls in one closed-form step; below it
// the balance walks 0.1-day sub-steps and tests the timing criteria at the end
// of each; an irrigation is an instantaneous jump of the reserve.

#include <cstdint>

#include "balance/analytic_steps.h"
#include "balance/restriction_book.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// One stretch DIA0..DIA1 of the season loop, with the lines and the rates in
// force over it (the season loop draws them).
struct PeriodStretch {
  int32_t DIA0 = 0;       // first day; JULAN1 + X is this day on entry
  int32_t DIA1 = 0;       // end day
  BalanceLines lines;     // RU(x) and L(x) since JULAN1
  float ETM = 0.0f;       // maximum crop evapotranspiration, mm/day
  float P = 0.0f;         // water input, mm/day (rain and what growing roots find)
  float TAXSAI = 0.0f;    // ETM - P, the net depletion above the limit
  float GG = 0.0f;        // capillary-rise potential, mm/day
  float rain = 0.0f;      // the period's rain value, kept with the curve points
  float RUTILlast = 0.0f; // RUTIL(NFASE), the available water of the deepest root zone

  // What a step above the limit that ends by endDay reads of the stretch.
  AboveLimitStep aboveLimit(int32_t endDay) const { return {lines, TAXSAI, ETM, rain, endDay, RUTILlast}; }
  // The rates below the limit.
  BelowLimitRates belowLimit() const { return belowLimitRates(ETM, P, GG, rain); }

  // P and TAXSAI for the fill fraction HUMBAI of the soil below. The balance
  // calls it again wherever water overflowing from the root zone changes
  // HUMBAI inside the stretch: the growing roots then take in the wetter soil
  // from that moment on, as the soil below is counted.
  void followSoilBelow(float HUMBAI);
};

// Water the growing roots take in from the soil below, mm/day: RU grows by
// DECLCI a day and the new soil holds the fraction HUMBAI of its available water.
inline float inflowFromBelow(float DECLCI, float HUMBAI) {
  return (DECLCI > 1e-4f && HUMBAI > 1e-4f) ? DECLCI * HUMBAI : 0.0f;
}

// What the balance carries from stretch to stretch.
struct ReserveState {
  float R0 = 0.0f;      // reserve of the root zone, mm
  float X = 0.0f;       // time since JULAN1, days
  int32_t KFLAG = 0;    // 1 = the reserve is below the limit
  float RS = 0.0f;      // limit value at the start of the current below-limit stretch
  float HUMBAI = 0.0f;  // fill fraction of the soil below the root front
  int32_t steps = 0;    // steps of the pass so far, sub-steps included (the last guard)
};

// Season totals the period balances add to, mm.
struct WaterTotals {
  float SEASON_ETA = 0.0f;  // actual evapotranspiration
  float SSAVIT = 0.0f;      // percolation while rain lifts the reserve above RU
  float EXCESS = 0.0f;      // percolation caused by irrigations
  float ASCCAP = 0.0f;      // capillary rise
};

// The irrigations found since the current climate period began: at most one
// entry per day number, the depths of one day added up.
inline constexpr int32_t kIrrigationListSlots = 350;
struct PeriodIrrigationList {
  FArray<int32_t, kIrrigationListSlots> NODIRE{};  // day numbers
  FArray<float, kIrrigationListSlots> REGA{};      // depths, mm
  int32_t NCONT = 0;
};

// The previous irrigation and the largest irrigation rate of the season.
struct IrrigationPeak {
  float CAUDAL = 0.0f;  // largest rate, mm/day
  float Q1 = 0.0f;      // last rate
  float REGA0 = 0.0f;   // depth of the previous irrigation (its day's total)
  float REGANT = 0.0f;  // moment of the previous irrigation; the season loop starts it at JULAN(1)
  float RPONT1 = 0.0f;  // moments that bound the peak interval
  float RPONT2 = 0.0f;
  int32_t IPONT1 = 0;   // their day numbers
  int32_t IPONT2 = 0;
  int32_t ISREG = 0;    // 0 until the first irrigation of the season is counted
};

// Timing criteria of the current stage interval; a criterion not in use is 0.
struct StageThresholds {
  float SOLEIR = 0.0f;  // 1: ratio ETa/ETm
  float PERREG = 0.0f;  // 2: fraction of RU
  float PERROP = 0.0f;  // 4: fraction of the limit; below 0, 5: the limit itself
  float HUMMIN = 0.0f;  // 3: soil moisture, %
};

// The criteria of stage interval J (1..5) as the scheme gives them.
StageThresholds stageThresholds(const SCHEME_THRESHOLDS& scheme, int32_t J);

// The depth rules of the scheme, and what else decides an irrigation.
struct ComputedIrrigationRules {
  int32_t MENUGR = 0;    // scheme 1, 2, 5 or 6
  float DOTPER = 0.0f;   // rule 1: fill to this fraction of RU
  float DOTVOL = 0.0f;   // rule 3: fixed depth, mm; 0.9 = rule 4 (one day of ETa); scheme 6: 1
  float HUMMAI = 0.0f;   // rule 2: fill to this moisture, %
  int32_t NATEFI = 0;    // days before the last stage date without irrigation
  float factor = 1.0f;   // a depth charged to a restriction volume is multiplied by it
};

// The books the balance of a stretch keeps: the reserve it carries, the
// season totals, the irrigation list, the peak rate, the restriction volumes
// and the curve points.
struct PeriodBooks {
  ReserveState& state;
  WaterTotals& totals;
  PeriodIrrigationList& list;
  IrrigationPeak& peak;
  RestrictionBook& book;
  CurveSink& sink;
};

// One call per stretch: carries the reserve from DIA0 to DIA1, finds the
// irrigations due, asks the restrictions, applies the depth rule, lists the
// irrigations, follows the peak rate and adds to the season totals.
void BALSOL(const PeriodStretch& stretch, const StageThresholds& thresholds,
            const ComputedIrrigationRules& rules, const PeriodBooks& books);

// The signature of BALSOL, for those who hand the period balance on (a test
// may give the season balance a stand-in).
using ComputedPeriodBalance = void (*)(const PeriodStretch&, const StageThresholds&,
                                       const ComputedIrrigationRules&, const PeriodBooks&);

// The sub-step walk below the limit.
struct SubStepSearch {
  int32_t NDFIM = 0;         // sub-steps to walk at most
  float T = 0.1f;            // length of the first sub-step
  float RT0 = 0.0f;          // reserve at the start of the next sub-step
  int32_t IPASSA = 1;        // 1 = the sub-steps after the first are 0.1 day long
  BelowLimitStretch stretch; // the below-limit stretch and what gathered since the last point
  bool dateAtSeasonStart = true;  // false once an irrigation has been tried at the season start
};

struct DetregResult {
  float RT1 = 0.0f;     // reserve at the end of the walk
  float RU1 = 0.0f;     // RU at that moment
  float DX = 0.0f;      // that moment, a real day number
  float RAZ = 1.0f;     // ETa/ETm of the last sub-step
  int32_t IFLAG = 0;    // 1 = the reserve came back to the limit
  int32_t IFLREG = 0;   // 1 = an irrigation is due and allowed at DX
  int32_t subSteps = 0; // sub-steps walked
};

// Walks the sub-steps from the moment books.state.X, which it moves on,
// until the reserve comes back to the limit, an irrigation is due and
// allowed, or the sub-steps run out. IREGLI tells which restriction volume
// caps and pays for the irrigation allowed.
DetregResult DETREG(const PeriodStretch& stretch, const StageThresholds& thresholds,
                    const ComputedIrrigationRules& rules, SubStepSearch& search, const PeriodBooks& books,
                    int32_t& IREGLI);

// The 0.1-day grid of the sub-steps below the limit over the time DME left
// from X: a first sub-step of length T that brings the walk back onto the
// tenths of a day, then NDFIM - 1 sub-steps of 0.1 day.
struct BelowLimitGrid {
  int32_t NDFIM = 0;
  float T = 0.1f;
};
BelowLimitGrid belowLimitGrid(float X, float DME);

// The peak irrigation rate: the previous irrigation's depth spread over the
// time up to this one (an interval of one day or less counts for nothing).
// depth and day are those of the list entry of this irrigation.
void PONTA(IrrigationPeak& peak, float DX, float depth, int32_t day, int32_t firstStageDay);

}  // namespace zorval
