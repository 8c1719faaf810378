#pragma once
// The closed-form steps with which the season balance moves the soil water
// reserve of the root zone from event to event, and the recording of the curve
// points they pass through.
//
// Above the readily-available limit L the reserve falls at the net rate
// TAXSAI = ETm - P. Below it dR/dt = C - B R / L(t) with B = ETm + G and
// C = P + G: ETa = ETm R / L and capillary rise G (1 - R / L), so that at the
// limit ETa = ETm with no rise, and a dry root zone draws the full G.

#include <cstdint>

#include "balance/curve_points.h"
#include "balance/soil_crop_context.h"

namespace zorval {

// The two straight lines of the current stretch, in time x since JULAN1:
// available water RU(x) and readily-available limit L(x).
struct BalanceLines {
  int32_t JULAN1 = 0;
  float RMAX0 = 0.0f;
  float DECLCI = 0.0f;
  float RMIN0 = 0.0f;
  float DECLBA = 0.0f;

  float RU(float x) const { return RMAX0 + DECLCI * x; }
  float L(float x) const { return RMIN0 + DECLBA * x; }
};

// Where the steps record their points: the shared block, the soil-and-crop
// context the moisture needs, and the switch ISEQUE (1 = store nothing).
struct CurveSink {
  CURVE_POINTS& points;
  const SoilCropContext& soil;
  int32_t ISEQUE = 0;
};

// One point of the curves: the reserve always, the moisture and the mean rates
// when the soil is given by field capacity and wilting point. A full table
// drops the point and marks the graph cut; a root zone without depth has no
// moisture (-1).
void PLOT(CurveSink& sink, float T, float R, float ACP, float ETAP, float RAZ, float PP);

// Water W that leaves the root zone fills the soil below it (bounds Q and Rb,
// fill fraction S, in/out) before it percolates; returns the percolation.
float DISTRB(float W, float Q, float Rb, float& S);

// What a closed-form step above the limit reads of its stretch: the lines,
// the net rate TAXSAI = ETm - P (mm/day), ETm, the period's rain kept with the
// curve points, the day the step ends by, and RUTIL(NFASE), the bound of the
// soil below the root zone.
struct AboveLimitStep {
  const BalanceLines& lines;
  float TAXSAI = 0.0f;
  float ETM = 0.0f;
  float rain = 0.0f;
  int32_t endDay = 0;
  float RUTILlast = 0.0f;
};

// The water such a step moves: the reserve of the root zone (mm), the fill
// fraction of the soil below, and the percolation while rain lifts the
// reserve above RU (mm).
struct AboveLimitWater {
  float& R0;
  float& HUMBAI;
  float& SSAVIT;
};

// The rest of the period above the limit in one step. RF is the reserve the
// period would end with at the net rate; RMAX and RMIN are the available water
// and the threshold in force at the period end. Returns 1 when the reserve ends
// at the available water (excess to the soil below and percolation, added to
// SSAVIT), 2 when it ends between threshold and available water, 0 when it
// meets the threshold inside the period (nothing changed).
int32_t RMAIS(const AboveLimitStep& step, float RF, float RMAX, float RMIN, float X, const AboveLimitWater& water,
              CurveSink& sink);

struct ThresholdMeeting {
  float X1 = 0.0f;         // time since JULAN1 at which the threshold is met
  float remaining = 0.0f;  // time then left in the period
};

// Straight depletion at TAXSAI from X down to the threshold line
// RMI0 + DECLB x, x counted from the lines' JULAN1. The caller adds ETM (X1 - X) to the season ETa and moves X to
// X1. A threshold that the line would meet only after the period's end (more
// than 0.003 day, or never) is taken as met at the period's end, on the
// straight line, and the balance goes on.
ThresholdMeeting RMEDIO(const AboveLimitStep& step, float& R, float RMI0, float DECLB, float X, CurveSink& sink);

struct BelowLimitRates {
  float ETM = 0.0f;  // maximum crop evapotranspiration, mm/day
  float GG = 0.0f;   // capillary-rise potential, mm/day
  float B = 0.0f;    // ETM + GG
  float C = 0.0f;    // P + GG
  float rain = 0.0f; // the period's rain, kept with the curve points
};
inline BelowLimitRates belowLimitRates(float ETM, float P, float GG, float rain = 0.0f) {
  return {ETM, GG, ETM + GG, P + GG, rain};
}

// The current stretch below the limit and what has gathered since the last
// recorded point.
struct BelowLimitStretch {
  float RS = 0.0f;      // limit value at the start of the stretch
  float TEMPO = 0.0f;   // time since the start, this sub-step included
  float R00 = 0.0f;     // reserve at the start
  float SOMAT = 0.0f;   // time since the last point
  float SOMCAP = 0.0f;  // capillary rise since the last point
  float SOMETA = 0.0f;  // ETa since the last point
};

// The season sums a sub-step adds to, mm.
struct BelowLimitSums {
  float& SEASON_ETA;
  float& ASCCAP;
};

struct SubStepResult {
  float RT1 = 0.0f;   // reserve at the sub-step end
  float ETA = 0.0f;   // ETa of the sub-step, mm
  float CAP = 0.0f;   // capillary rise of the sub-step, mm
  float RAZ = 0.0f;   // ETa/ETm since the last point (1 at a return to the limit)
  int32_t IFLAG = 0;  // 1 = the reserve came back to the limit in the sub-step
};

// One sub-step of length T (normally 0.1 day) below the limit, from the reserve
// RT0 at X. A return to the limit shortens the sub-step to end at the crossing
// (T and X then tell where), with the reserve 0.00002 mm above the limit.
SubStepResult RMENOS(const BalanceLines& lines, const BelowLimitRates& rates, float& T, float RT0, float& X,
                     BelowLimitStretch& stretch, const BelowLimitSums& sums, CurveSink& sink);

// The rest of the period on the straight line, where the closed-form steps
// cannot move the time on (a chord of no length, limits and rates at 0): the
// reserve moves at the net rate TAXSAI from X to the step's end day, never
// below 0 (ETa then takes only the water there is) nor above RU (the excess
// fills the soil below and percolates, added to SSAVIT). Returns the ETa of
// the rest.
float straightToPeriodEnd(const AboveLimitStep& step, float X, const AboveLimitWater& water, CurveSink& sink);

// Number of 0.1-day sub-steps in the time left: floor(10 t + 0.001). In single
// precision the time left often comes out a hair short (201 - 200.3 gives
// 0.699997): plain truncation would leave the last tenth of the period
// unbalanced.
int32_t subStepCount(float timeLeft);

}  // namespace zorval
