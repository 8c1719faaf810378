#include "et0/fao24_methods.h"

#include <cmath>

#include "common/physical_limits.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

// The fourth power as repeated products, never through a real exponent.
float fourthPower(float x) {
  const float x2 = x * x;
  return x2 * x2;
}

}  // namespace

Et0PenTerms modifiedPenman(Et0PenArgs& args) {
  Et0PenTerms t;
  t.vento = args.VENTO;
  t.hum = args.HUM;
  t.temp = args.TEMP;
  t.cv = args.CV;
  t.ra = args.RA;

  // Vapour pressures in mbar
  t.es = 6.1078f * std::exp(17.27f * args.TEMP / (args.TEMP + 237.3f));
  t.ed = t.es * args.HUM / 100.0f;
  const float tk = args.TEMP + 273.0f;

  // The wind in m/s before the factor is what the report shows as u / CV;
  // taken as it is, it needs no division by a factor that may be 0.
  t.windMs = args.IUNVEN == 1 ? args.VENTO : args.VENTO / 3.6f;
  t.u = args.IUNVEN == 1 ? args.VENTO * args.CV : args.VENTO * args.CV / 3.6f;
  t.fu = args.fuConstant + args.fuSlope * t.u;

  const float tc = args.TEMP + 237.3f;
  t.delta = t.es * 17.27f * 237.3f / (tc * tc);
  t.lambda = 4.1855f * (595.0f - 0.51f * args.TEMP);
  const float z = args.ALTIT;
  t.pressure = 1010.0f - 0.1115f * z + (0.00175f * z) * (0.00175f * z);
  t.gama = 1.6145f * t.pressure / t.lambda;
  t.w = t.delta / (t.delta + t.gama);

  // Radiation: n/N up to kind 3; from kind 4 on a radiation in MJ m-2 day-1,
  // turned into mm/day for the caller too, with the longwave term driven by
  // Rs / Rso and its own cloudiness coefficients.
  float x = 0.0f;
  if (args.IUNINS <= 3) {
    t.rs = (args.as + args.bs * args.RINS) * args.RA;
    x = args.RINS;
  } else {
    args.RINS = args.RINS / kMJPerMmWater;  // mm of water a day
    t.rs = args.IUNINS == 4 ? args.RINS : args.RINS / (1.0f - args.albedo);
    const float rso = (args.as + args.bs + 0.00002f * z) * args.RA;
    // Where the sun never rises there is no Rs / Rso; the sky is taken as
    // clear, as the FAO-56 method takes it.
    x = rso > 0.0f ? t.rs / rso : 1.0f;
    args.a = 1.35f;
    args.b = -0.35f;
  }
  t.rins = args.RINS;
  t.rns = args.IUNINS >= 5 ? args.RINS : (1.0f - args.albedo) * t.rs;
  t.rnl = 1.9838e-9f * fourthPower(tk) * (args.a1 - args.b1 * std::sqrt(t.ed)) * (args.a * x + args.b);

  if (args.adjustmentFlag == 0) args.c = 1.0f;
  t.aerodynamic = (1.0f - t.w) * t.fu * (t.es - t.ed);
  t.radiation = t.w * (t.rns - t.rnl);
  t.et0 = args.c * (t.radiation + t.aerodynamic);
  return t;
}

IoStatus writeEt0PenReport(Runtime& rt, int32_t unit, const Et0PenTerms& t) {
  rt.units.write(unit, "(1X, 'Uv=', F6.2, 5X, 'HR= ', F6.2, 5X, 'T=', F6.2, 5X, 'Ins=', F6.2)", t.vento, t.hum,
                 t.temp, t.rins);
  rt.units.write(unit, "(1X, 'u(m/s)=', F10.5, 10X, 'cv=   ', F10.5)", t.windMs, t.cv);
  return rt.units.write(unit,
                        "(1X, 'fu  =', F10.5, 10X, 'delta=', F10.5, /, "
                        "1X, 'gama=', F10.5, 10X, 'w    =', F10.5, /, "
                        "1X, 'Pa  =', F10.2, 10X, 'Lc   =', F10.2, /, "
                        "1X, 'ea  =', F10.5, 10X, 'ed   =', F10.5, /, "
                        "1X, 'Ra  =', F10.5, 10X, 'Rs   =', F10.5, /, "
                        "1X, 'Rns =', F10.5, 10X, 'Rnl  =', F10.5, /, "
                        "1X, 'TT1 =', F10.5, 10X, 'tt2  =', F10.5, 10X, 'ETo=', F10.5)",
                        t.fu, t.delta, t.gama, t.w, t.pressure, t.lambda, t.es, t.ed, t.ra, t.rs, t.rns, t.rnl,
                        t.aerodynamic, t.radiation, t.et0);
}

float ET0PEN(Runtime& rt, Et0PenArgs& args) {
  const Et0PenTerms terms = modifiedPenman(args);
  if (args.reportFlag == 1) writeEt0PenReport(rt, kEt0ReportUnit, terms);
  return terms.et0;
}

BlaneyCriddleTerms blaneyCriddle(float p, float RHmin, float nN, float wind, int32_t IUNVEN, float CV, float TEMP) {
  BlaneyCriddleTerms t;
  t.ud = IUNVEN == 1 ? wind * CV : wind * CV / 3.6f;
  t.f = p * (0.467f * TEMP + 8.0f);
  t.a = 0.0043f * 0.7f * RHmin - nN - 1.41f;
  t.b = 0.81917f - 0.004092f * RHmin + 1.0705f * nN + 0.065649f * t.ud - 0.0059684f * RHmin * nN -
        0.0005967f * RHmin * t.ud;
  t.et0 = t.a + t.b * t.f;
  return t;
}

float ET0BCR(float p, float RHmin, float nN, float wind, int32_t IUNVEN, float CV, float TEMP) {
  return blaneyCriddle(p, RHmin, nN, wind, IUNVEN, CV, TEMP).et0;
}

float radiationMethodFactor(float RH, float U) {
  return 1.0656f - 0.0012795f * RH + 0.044953f * U - 0.00020033f * RH * U - 0.000031508f * RH * RH -
         0.0011026f * U * U;
}

float ET0RAD(float RH, float U, float RA, float nN) {
  return radiationMethodFactor(RH, U) * (0.25f + 0.5f * nN) * RA;
}

}  // namespace zorval
