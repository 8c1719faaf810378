#include "et0/et0_methods.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zorval {

namespace {

// The fourth power as repeated products, never through a real exponent.
float fourthPower(float x) {
  const float x2 = x * x;
  return x2 * x2;
}

bool allFinite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The vapour pressure curve has its pole at -237.3 °C; below it e0 explodes.
bool aboveVapourPole(float t) { return t + 237.3f > 0.0f; }

}  // namespace

float E0(float T) {
  // FAO-56 eq. 11
  return 0.611f * std::exp(17.27f * T / (T + 237.3f));
}

float dewPointHumidity(float TMAX, float TMIN) {
  const float e0min = E0(TMIN);
  return 100.0f * e0min / ((E0(TMAX) + e0min) / 2.0f);
}

float maxHumidityOnlyHumidity(float TMAX, float TMIN, float HUMMAX) {
  const float e0min = E0(TMIN);
  return 100.0f * e0min * (HUMMAX / 100.0f) / ((E0(TMAX) + e0min) / 2.0f);
}

float latitudeShortOfPole(float latitude) {
  // 90 degrees times 3.1415927 / 180 lands just past pi/2 in single
  // precision, where tan changes sign and would put the pole's summer in the
  // dark.
  const float poleLatitude = 1.5707962f;
  return std::clamp(latitude, -poleLatitude, poleLatitude);
}

float sunsetHourAngle(float latitude, float declination) {
  const float x = -std::tan(latitudeShortOfPole(latitude)) * std::tan(declination);
  return std::acos(std::clamp(x, -1.0f, 1.0f));  // FAO-56 eq. 25
}

void SOLDAV(float latitude, float& RA, float& N, int32_t day, int32_t method) {
  latitude = latitudeShortOfPole(latitude);
  const float J = static_cast<float>(day);
  if (method == 1) {
    const float delta = 0.409f * std::sin(0.017214f * J - 1.39f);  // eq. 24
    const float dr = 1.0f + 0.033f * std::cos(0.017214f * J);       // eq. 23
    const float ws = sunsetHourAngle(latitude, delta);
    N = 7.63943f * ws;  // eq. 34
    RA = 37.586f * dr *
         (ws * std::sin(latitude) * std::sin(delta) + std::cos(latitude) * std::cos(delta) * std::sin(ws));  // eq. 21
  } else {
    const float e = 1.0f - 0.01673f * std::cos(0.017214f * J);
    const float delta = 0.4093f * std::sin(0.01721f * J - 1.405f);
    const float ws = sunsetHourAngle(latitude, delta);
    N = 7.6394f * ws + 0.1f;
    RA = 15.54f * (ws * std::sin(delta) * std::sin(latitude) + std::cos(delta) * std::cos(latitude) * std::sin(ws)) /
         (e * e);
  }
  // At the edge of the polar night the two terms cancel; rounding must not
  // leave a negative radiation from the sky.
  RA = std::max(RA, 0.0f);
}

void CONVERT_UNIDADES_RADIACAO(int32_t IUNRAD, float RADIAC, float N, int32_t& IUNINS, float& RINS) {
  // One day in W m-2 is 24 x 3600 J m-2, in MJ m-2.
  const float wattsToMJ = RADIAC * 24.0f * 3600.0f / 1000000.0f;
  switch (IUNRAD) {
    case 0: IUNINS = 0; break;
    // With no possible sunshine (polar night) the relative sunshine is 0,
    // not 0/0; Ra is 0 then, so the Angstrom radiation is 0 either way.
    case 1: RINS = N > 0.0f ? RADIAC / N : 0.0f; IUNINS = 1; break;
    case 2: RINS = RADIAC; IUNINS = 2; break;
    case 3: RINS = RADIAC; IUNINS = 4; break;
    case 4: RINS = RADIAC; IUNINS = 5; break;
    case 5: RINS = RADIAC; IUNINS = 6; break;
    case 6: RINS = RADIAC / 1000.0f; IUNINS = 4; break;
    case 7: RINS = RADIAC / 1000.0f; IUNINS = 5; break;
    case 8: RINS = RADIAC / 1000.0f; IUNINS = 6; break;
    case 9: RINS = wattsToMJ; IUNINS = 4; break;
    case 10: RINS = wattsToMJ; IUNINS = 5; break;
    case 11: RINS = wattsToMJ; IUNINS = 6; break;
    case 12: RINS = RADIAC / 1000.0f; IUNINS = 4; break;
    default: break;
  }
}

Et0Status windSpeedFactor(float height, float& CV) {
  if (!std::isfinite(height)) return Et0Status::notFinite;
  const float arg = 67.8f * height - 5.42f;
  if (arg <= 1.0f) return Et0Status::windHeightTooLow;  // ln(arg) <= 0
  const float logarithm = std::log(arg);
  if (!(logarithm > 0.0f)) return Et0Status::windHeightTooLow;
  CV = 4.87f / logarithm;  // FAO-56 eq. 47
  return Et0Status::ok;
}

Et0Status ET0HARG(float TMAX, float TMIN, float RA, float kRs, float& ET0) {
  if (!allFinite({TMAX, TMIN, RA, kRs})) return Et0Status::notFinite;
  if (TMIN > TMAX) return Et0Status::tminAboveTmax;
  const float tm = (TMAX + TMIN) / 2.0f;
  const float lambda = 2.501f - 0.0024f * tm;  // latent heat of vaporisation, MJ/kg
  if (!(lambda > 0.0f)) return Et0Status::temperatureOutOfRange;
  // FAO-56 eq. 52 with the radiation adjustment coefficient kRs in place of 0.0023 / 0.0135
  const float et0 = 0.0135f * kRs * std::sqrt(TMAX - TMIN) * (tm + 17.8f) * RA / lambda;
  if (!std::isfinite(et0)) return Et0Status::notFinite;
  if (et0 > limits::kEt0.highest) return Et0Status::et0OutOfRange;
  ET0 = et0;
  return Et0Status::ok;
}

Et0Status ET0MON(const Et0MonInput& in, Et0Coefficients& coefs, Et0MonTerms& terms, Et0MonTerms* computed) {
  Et0Coefficients k = coefs;
  const bool radiationBalance = in.IUNINS < 6;
  const Et0Coefficients& fao = kFao56Coefficients;
  if (k.albedo == 0.0f) k.albedo = fao.albedo;
  if (k.C == 0.0f) k.C = fao.C;
  if (k.D == 0.0f) k.D = fao.D;
  if (radiationBalance) {
    if (k.A2 == 0.0f) k.A2 = fao.A2;
    if (k.B2 == 0.0f) k.B2 = fao.B2;
    if (k.A1 == 0.0f) k.A1 = fao.A1;
    if (k.B1 == 0.0f) k.B1 = fao.B1;
  }

  // Impossible days are refused before anything is computed.
  if (!allFinite({in.CV, in.RA, in.HUMMAX, in.HUMMIN, in.VENTO, in.TEMP, in.RINS, in.ALTIT, in.TMAX, in.TMIN, in.G,
                  in.RN, k.C, k.D, k.A1, k.B1, k.A2, k.B2, k.albedo}))
    return Et0Status::notFinite;
  const bool usesMaxMin = in.ITEMP == 2;
  const bool usesRange = usesMaxMin || in.IUNINS <= 0;
  if (usesRange && in.TMIN > in.TMAX) return Et0Status::tminAboveTmax;
  if (!aboveVapourPole(in.TEMP) || (usesMaxMin && !(aboveVapourPole(in.TMAX) && aboveVapourPole(in.TMIN))))
    return Et0Status::temperatureOutOfRange;
  if (!(293.0f - 0.0065f * in.ALTIT > 0.0f)) return Et0Status::altitudeOutOfRange;
  if (in.HUMMAX < 0.0f) return Et0Status::negativeHumidity;
  if (in.VENTO < 0.0f || in.CV < 0.0f) return Et0Status::negativeWind;
  if (radiationBalance && k.albedo >= 1.0f) return Et0Status::albedoOutOfRange;
  const float highestHumidity = limits::kRelativeHumidity.highest;
  if (in.HUMMAX > highestHumidity || in.HUMMIN > highestHumidity) return Et0Status::humidityOutOfRange;
  // A radiation the sky cannot give: more sunshine than the day has hours,
  // more energy at the ground than at the top of the atmosphere.
  if (in.IUNINS >= 1 && in.IUNINS <= 3) {
    if (in.RINS < 0.0f) return Et0Status::negativeRadiation;
    if (in.RINS > 1.0f) return Et0Status::sunshineAboveMaximum;
  } else if (in.IUNINS == 4 || in.IUNINS == 5) {
    if (in.RINS < 0.0f) return Et0Status::negativeRadiation;
    // A net shortwave radiation stands for Rs = Rns / (1 - albedo).
    const float rs = in.IUNINS == 5 ? in.RINS / (1.0f - k.albedo) : in.RINS;
    if (rs > in.RA) return Et0Status::radiationAboveRa;
  } else if (in.IUNINS >= 6) {
    if (in.RINS < limits::kNetRadiation.lowest) return Et0Status::negativeRadiation;
    if (in.RINS > in.RA) return Et0Status::radiationAboveRa;
  }

  Et0MonTerms t;
  t.vento = in.VENTO;
  t.hummax = in.HUMMAX;
  t.hummin = in.HUMMIN;
  t.tmax = in.TMAX;
  t.tmin = in.TMIN;
  t.ins = in.IUNINS == 1 ? in.RINS * in.RN : in.RINS;
  t.cv = in.CV;
  t.altitude = in.ALTIT;
  t.n = in.RN;
  t.rins = in.RINS;
  t.ra = in.RA;
  t.g = in.G;

  // FAO-56 eqs. 7 and 8
  t.pressure = 101.3f * std::pow((293.0f - 0.0065f * in.ALTIT) / 293.0f, 5.26f);
  t.gama = 0.000665f * t.pressure;

  // Vapour pressures, FAO-56 eqs. 12, 17 and 19
  if (usesMaxMin) {
    const float e0max = E0(in.TMAX);
    const float e0min = E0(in.TMIN);
    t.es = (e0max + e0min) / 2.0f;
    t.ea = in.HUMMIN > 0.0f ? (e0min * in.HUMMAX / 100.0f + e0max * in.HUMMIN / 100.0f) / 2.0f
                            : t.es * in.HUMMAX / 100.0f;
  } else {
    t.es = E0(in.TEMP);
    t.ea = in.HUMMIN > 0.0f ? t.es * (in.HUMMAX / 100.0f + in.HUMMIN / 100.0f) / 2.0f : t.es * in.HUMMAX / 100.0f;
  }
  t.deficit = t.es - t.ea;

  // Slope of the vapour pressure curve at the mean temperature, FAO-56 eq. 13
  // with 2504 for 4098 x 0.611
  const float tk = in.TEMP + 237.3f;
  t.delta = 2504.0f * std::exp(17.27f * in.TEMP / tk) / (tk * tk);

  if (radiationBalance) {
    if (in.IUNINS <= 0) {
      // Rs from the temperature range with the fixed 0.19 (FAO-56 eq. 50)
      t.rs = 0.19f * std::sqrt(in.TMAX - in.TMIN) * in.RA;
      t.rns = (1.0f - k.albedo) * t.rs;
    } else if (in.IUNINS <= 3) {
      t.rs = (k.C + k.D * in.RINS) * in.RA;  // Angstrom, FAO-56 eq. 35
      t.rns = (1.0f - k.albedo) * t.rs;      // eq. 38
    } else if (in.IUNINS == 4) {
      t.rs = in.RINS;
      t.rns = (1.0f - k.albedo) * t.rs;
    } else {
      t.rns = in.RINS;
      t.rs = in.RINS / (1.0f - k.albedo);
    }
    // Net longwave radiation, FAO-56 eq. 39 with the clear-sky radiation
    // (as + bs + 2e-5 z) Ra and Rs/Rso as it comes, not limited to 1.
    t.rso = (k.C + k.D + 0.00002f * in.ALTIT) * in.RA;
    // Where the sun never rises there is no Rs/Rso; the sky is taken as clear,
    // the largest longwave loss the relation gives.
    const float relativeRadiation = t.rso > 0.0f ? t.rs / t.rso : 1.0f;
    t.cloudiness = k.A2 * relativeRadiation - k.B2;
    t.emissivity = k.A1 - k.B1 * std::sqrt(t.ea);
    t.sigmaT4 = usesMaxMin ? 4.903e-9f * (fourthPower(in.TMAX + 273.0f) + fourthPower(in.TMIN + 273.0f)) / 2.0f
                           : 4.903e-9f * fourthPower(in.TEMP + 273.0f);
    t.rnl = t.cloudiness * t.emissivity * t.sigmaT4;
    t.rn = t.rns - t.rnl;  // eq. 40
  } else {
    t.rn = in.RINS;
  }

  t.u2 = in.IUNVEN == 1 ? in.VENTO * in.CV : in.VENTO * in.CV / 3.6f;

  // FAO-56 eq. 6, split into its radiation and aerodynamic shares
  const float radiationTerm = kMmWaterPerMJ * t.delta * (t.rn - in.G);
  const float aerodynamicTerm = t.gama * 900.0f / (in.TEMP + 273.0f) * t.u2 * t.deficit;
  const float denominator = t.delta + t.gama * (1.0f + 0.34f * t.u2);
  t.cra = radiationTerm / denominator;
  t.cae = aerodynamicTerm / denominator;
  t.et0 = (radiationTerm + aerodynamicTerm) / denominator;

  // Inputs of extreme size can still overflow a term; such a day is refused
  // rather than written.
  if (!allFinite({t.ins, t.u2, t.delta, t.gama, t.pressure, t.ea, t.es, t.deficit, t.rs, t.rso, t.rns, t.rnl, t.rn,
                  t.cloudiness, t.emissivity, t.sigmaT4, t.cra, t.cae, t.et0}))
    return Et0Status::notFinite;

  Et0Status beyond = Et0Status::ok;
  if (t.u2 > limits::kWindAt2m.highest)
    beyond = Et0Status::windOutOfRange;
  else if (t.et0 > limits::kEt0.highest)
    beyond = Et0Status::et0OutOfRange;
  else if (t.et0 < limits::kEt0.lowest)
    beyond = Et0Status::et0BelowDew;
  if (beyond != Et0Status::ok) {
    if (computed) *computed = t;
    return beyond;
  }

  coefs = k;
  terms = t;
  return Et0Status::ok;
}

}  // namespace zorval
