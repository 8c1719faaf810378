#pragma once
// The older reference evapotranspiration methods of the FAO-24 family: the
// modified Penman (ET0PEN), Blaney-Criddle with its regression adjustment
// (ET0BCR) and the radiation method (ET0RAD).
//
// Single precision, no state between calls. Unlike the FAO-56 methods these
// work in mm/day for radiation and Ra and in mbar for vapour pressures.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// The arguments of ET0PEN, in the order the routine has always taken them.
// ET0PEN writes back into RINS, a and b (radiation kinds 4 and above) and
// into c (adjustment flag 0); everything else is only read.
struct Et0PenArgs {
  float CV = 1.0f;          // wind factor
  float RA = 0.0f;          // extraterrestrial radiation, mm/day
  float HUM = 0.0f;         // mean relative humidity (%)
  float VENTO = 0.0f;       // wind speed as measured
  float TEMP = 0.0f;        // mean temperature (°C)
  float RINS = 0.0f;        // radiation value of kind IUNINS; from kind 4 on, MJ m-2 day-1 turned into mm/day
  float albedo = 0.0f;
  int32_t IUNVEN = 1;       // wind unit: 1 m/s, any other km/h
  float ALTIT = 0.0f;       // altitude z (m)
  float fuConstant = 0.0f;  // wind function fu = fuConstant + fuSlope u
  float fuSlope = 0.0f;
  float as = 0.0f;          // Angstrom intercept
  float bs = 0.0f;          // Angstrom slope
  float a1 = 0.0f;          // emissivity constant
  float a = 0.0f;           // cloudiness slope; 1.35 from kind 4 on
  float b1 = 0.0f;          // emissivity slope (per square root of mbar)
  float b = 0.0f;           // cloudiness constant; -0.35 from kind 4 on
  int32_t reportFlag = 0;   // 1 = write the terms to the report unit
  int32_t adjustmentFlag = 0;  // 0 = no adjustment: c becomes 1
  float c = 1.0f;           // adjustment factor
  int32_t IUNINS = 2;       // radiation kind: 3 or less n/N, 4 Rs, 5 or more Rns
};

// Every term of one ET0PEN computation, as its report shows them.
struct Et0PenTerms {
  float vento = 0.0f;     // wind as measured
  float hum = 0.0f;
  float temp = 0.0f;
  float rins = 0.0f;      // radiation value after any conversion
  float windMs = 0.0f;    // wind speed in m/s before the wind factor, u / CV
  float cv = 0.0f;
  float u = 0.0f;         // wind speed (m/s) with the wind factor
  float fu = 0.0f;        // wind function
  float delta = 0.0f;     // slope of the vapour pressure curve (mbar/°C)
  float gama = 0.0f;      // psychrometric constant (mbar/°C)
  float w = 0.0f;         // weighting factor delta / (delta + gama)
  float pressure = 0.0f;  // mbar
  float lambda = 0.0f;    // latent heat of vaporisation
  float es = 0.0f;        // saturation vapour pressure (mbar)
  float ed = 0.0f;        // actual vapour pressure (mbar)
  float ra = 0.0f;
  float rs = 0.0f;        // solar radiation (mm/day)
  float rns = 0.0f;       // net shortwave radiation
  float rnl = 0.0f;       // net longwave radiation, positive when the surface loses energy
  float aerodynamic = 0.0f;  // (1 - W) fu (es - ed)
  float radiation = 0.0f;    // W (Rns - Rnl)
  float et0 = 0.0f;          // c times their sum (mm/day)
};

// Modified Penman: the terms of one computation, with the write-backs of
// ET0PEN made into `args`. Writes nothing to any unit.
Et0PenTerms modifiedPenman(Et0PenArgs& args);

// Modified Penman ET0 (mm/day). With the report flag 1 its terms go to the
// report unit in three writes, the unit being open (a unit that is not open
// throws UnitNotOpen).
float ET0PEN(Runtime& rt, Et0PenArgs& args);

// The nine report lines of one modified Penman computation.
IoStatus writeEt0PenReport(Runtime& rt, int32_t unit, const Et0PenTerms& terms);

// Terms of one Blaney-Criddle computation.
struct BlaneyCriddleTerms {
  float ud = 0.0f;   // daytime wind speed (m/s) with the wind factor
  float f = 0.0f;    // p (0.467 T + 8)
  float a = 0.0f;    // regression intercept
  float b = 0.0f;    // regression slope
  float et0 = 0.0f;  // a + b f (mm/day)
};

// Blaney-Criddle from p (daily percentage of the year's daytime hours), the
// minimum relative humidity (%), n/N, the daytime wind speed in the unit of
// IUNVEN (1 m/s, any other km/h), the wind factor CV and the mean temperature
// (°C).
BlaneyCriddleTerms blaneyCriddle(float p, float RHmin, float nN, float wind, int32_t IUNVEN, float CV, float TEMP);

// Blaney-Criddle ET0 (mm/day), the arguments as blaneyCriddle's.
float ET0BCR(float p, float RHmin, float nN, float wind, int32_t IUNVEN, float CV, float TEMP);

// Adjustment factor c of the radiation method for the mean relative humidity
// (%) and the daytime wind speed U (m/s).
float radiationMethodFactor(float RH, float U);

// Radiation method ET0 (mm/day) from the mean relative humidity (%), the
// daytime wind speed (m/s), Ra (mm/day) and n/N: c (0.25 + 0.5 n/N) Ra.
float ET0RAD(float RH, float U, float RA, float nN);

}  // namespace zorval
