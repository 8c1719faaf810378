#pragma once
// The reference evapotranspiration methods: FAO-56 Penman-Monteith (ET0MON),
// Hargreaves (ET0HARG) and the terms both need: the saturation vapour
// pressure (E0), the solar geometry of a day (SOLDAV), the conversion of a
// radiation value from its unit code (CONVERT_UNIDADES_RADIACAO) and the
// factor that brings a measured wind speed to 2 m.
//
// Everything is single precision, as the station data are, and nothing keeps
// state between calls. Units: temperatures in °C, humidity in %, altitude and
// heights in m, radiation and Ra in MJ m-2 day-1, N in hours, pressures in
// kPa, ET0 in mm/day.

#include <cstdint>

#include "common/physical_limits.h"

namespace zorval {

// Why a method refused to compute. A refused computation writes nothing into
// the caller's ET0, terms or coefficients: an impossible day never turns into
// a NaN or an infinite ET0 in a file.
enum class Et0Status : int32_t {
  ok = 0,
  tminAboveTmax,          // a negative temperature range has no square root
  temperatureOutOfRange,  // at or below -237.3 °C, the pole of the vapour pressure curve
  altitudeOutOfRange,     // 293 - 0.0065 z is no longer positive: no pressure
  negativeHumidity,       // a negative relative humidity
  negativeWind,           // a negative wind speed or wind factor
  albedoOutOfRange,       // an albedo of 1 or more reflects everything
  windHeightTooLow,       // ln(67.8 z - 5.42) is 0 or less: no factor to 2 m
  notFinite,              // an input, or a term computed from it, is not a finite number
  humidityOutOfRange,     // a relative humidity above 100 %, or a negative minimum one
  sunshineAboveMaximum,   // a relative sunshine n/N above 1 (more sunshine hours than the day has)
  radiationAboveRa,       // a radiation at the ground above the radiation at the top of the atmosphere
  negativeRadiation,      // a negative solar or net shortwave radiation
  windOutOfRange,         // a wind at 2 m above its limit (limits::kWindAt2m)
  et0OutOfRange,          // an ET0 above its limit (limits::kEt0): no station has such a day
  et0BelowDew,            // an ET0 below its limit: more dew than a day can form
};

// Beyond the limits of the one limits table a station value is no
// measurement (a unit mistaken, a missing-value mark, a typing slip), and the
// day or period it belongs to gets no ET0.

// Whether a mean air temperature can be a station's: a neighbouring period's
// temperature that cannot is not used for the soil heat flux.
inline bool airTemperaturePossible(float t) { return withinLimit(limits::kAirTemperature, t); }

// Radiation kinds as ET0MON takes them (IUNINS).
// 0 or less: none, Rs from the temperature range; 1, 2, 3: relative sunshine
// n/N; 4: solar radiation Rs; 5: net shortwave radiation Rns; 6 or more: net
// radiation Rn.

// A latitude in radians stopped at the last float short of either pole, where
// tan would change sign; every solar routine takes its latitude through it.
float latitudeShortOfPole(float latitude);

// Sunset hour angle ws = arccos(-tan(phi) tan(delta)) in radians (FAO-56
// eq. 25), for a latitude and a declination in radians. Beyond the polar
// circles the argument leaves [-1, 1]: there the sun stays down all day
// (ws = 0) or up all day (ws = pi).
float sunsetHourAngle(float latitude, float declination);

// e0(T) = 0.611 exp(17.27 T / (T + 237.3)), kPa (FAO-56 eq. 11).
float E0(float T);

// The relative humidity of a day without humidity data, for ET0MON as the
// mean humidity (HUMMIN 0, ITEMP 2): 100 e0(TMIN) / es, es = (e0(TMAX) +
// e0(TMIN)) / 2, so that ET0MON's ea = es HUMMAX / 100 is e0(TMIN), the
// minimum temperature taken as the dew point (FAO-56 eq. 48).
float dewPointHumidity(float TMAX, float TMIN);

// The relative humidity of a day or period whose minimum humidity is missing
// while its maximum is measured, for ET0MON as the mean humidity (HUMMIN 0,
// ITEMP 2): 100 e0(TMIN) (HUMMAX / 100) / es, so that ET0MON's ea is
// e0(TMIN) HUMMAX / 100 (FAO-56 eq. 18). Taking HUMMAX itself as the mean
// would put ea above e0(TMIN) on any day of a wide range: air that would
// condense at the night's minimum.
float maxHumidityOnlyHumidity(float TMAX, float TMIN, float HUMMAX);

// Extraterrestrial radiation RA (MJ m-2 day-1) and maximum sunshine duration
// N (hours) of day `day` of the year (1 = 1 January) at `latitude` (radians,
// north positive). Method 1 is the FAO-56 set (eqs. 21, 23, 24, 25, 34); any
// other method the older constants. Beyond the polar circles the sun neither
// rises (ws = 0, N = 0, RA = 0) nor sets (ws = pi, N = 24).
void SOLDAV(float latitude, float& RA, float& N, int32_t day, int32_t method);

// Pi as every solar routine and caller of the methods takes it, an angle in
// degrees in radians and back, and a latitude in decimal degrees (north
// positive) in the radians SOLDAV takes.
inline constexpr float kPi = 3.1415927f;
inline float degreesToRadians(float degrees) { return degrees * kPi / 180.0f; }
inline float radiansToDegrees(float radians) { return radians * 180.0f / kPi; }
inline float latitudeRadians(float degrees) { return degreesToRadians(degrees); }

// Turns the value RADIAC, given in radiation unit code IUNRAD (0 to 12), into
// the radiation kind IUNINS and the value RINS that ET0MON takes. N is the
// day's maximum sunshine duration, used by code 1 (sunshine hours) only.
// Code 0 and unknown codes leave RINS unchanged; unknown codes leave IUNINS too.
void CONVERT_UNIDADES_RADIACAO(int32_t IUNRAD, float RADIAC, float N, int32_t& IUNINS, float& RINS);

// CV = 4.87 / ln(67.8 z - 5.42) (FAO-56 eq. 47, the wind speed at 2 m per
// unit of the speed measured at height z). Heights up to about 0.095 m have no
// factor (the logarithm is 0 or less): windHeightTooLow, CV unchanged.
Et0Status windSpeedFactor(float height, float& CV);

// Hargreaves: ET0 = 0.0135 kRs sqrt(TMAX - TMIN) (Tm + 17.8) RA / lambda,
// lambda = 2.501 - 0.0024 Tm. kRs is used as given (callers turn 0 into 0.17).
// On a refusal ET0 is left as it was.
Et0Status ET0HARG(float TMAX, float TMIN, float RA, float kRs, float& ET0);

// Soil heat flux density of a month (MJ m-2 day-1) from the mean air
// temperatures (°C) of the months around it, FAO-56 eq. 43: 0.07 (T next -
// T previous); where only the month before is known, eq. 44: 0.14 (T -
// T previous). Every monthly computation takes its G from these two.
inline float monthSoilHeatAround(float previous, float next) { return 0.07f * (next - previous); }
inline float monthSoilHeatAfter(float previous, float T) { return 0.14f * (T - previous); }

// Station data of one day or period for ET0MON, in the order of its arguments.
struct Et0MonInput {
  float CV = 1.0f;      // wind factor to 2 m
  float RA = 0.0f;      // extraterrestrial radiation
  float HUMMAX = 0.0f;  // maximum relative humidity, or the mean one when HUMMIN <= 0
  float HUMMIN = 0.0f;  // minimum relative humidity; 0 or less = absent
  float VENTO = 0.0f;   // wind speed as measured
  float TEMP = 0.0f;    // mean air temperature
  float RINS = 0.0f;    // radiation value of kind IUNINS
  int32_t IUNVEN = 1;   // wind unit: 1 m/s, any other km/h
  float ALTIT = 0.0f;   // altitude of the station
  float TMAX = 0.0f;
  float TMIN = 0.0f;
  float G = 0.0f;       // soil heat flux density
  float RN = 0.0f;      // maximum sunshine duration N of the day (hours)
  int32_t ITEMP = 2;    // 2 = TMAX and TMIN known; other = only TEMP
  int32_t IUNINS = 0;   // radiation kind of RINS
};

// Coefficients of ET0MON. A coefficient passed as 0 takes its default, which
// is written back: after a call the caller holds the values that were used.
// albedo, C and D always; A1, B1, A2 and B2 only below kind 6, since a net
// radiation needs no longwave balance.
struct Et0Coefficients {
  float C = 0.0f;       // Angstrom as
  float D = 0.0f;       // Angstrom bs
  float A1 = 0.0f;      // net emissivity a1
  float B1 = 0.0f;      // net emissivity b1
  float A2 = 0.0f;      // cloudiness ac
  float B2 = 0.0f;      // cloudiness bc
  float albedo = 0.0f;
};

// FAO-56's own values of these coefficients, where a station has none of its
// own: as 0.25 and bs 0.50 (eq. 35), net emissivity 0.34 - 0.14 sqrt(ea)
// (eq. 39), cloudiness 1.35 Rs/Rso - 0.35 (eq. 39), the grass albedo 0.23.
inline constexpr Et0Coefficients kFao56Coefficients{0.25f, 0.5f, 0.34f, 0.14f, 1.35f, 0.35f, 0.23f};

// A station that gives no wind speed takes FAO-56's 2 m/s, as a wind
// measured at the reference height of 2 m above the grass: a wind measured at
// that height needs no height factor.
inline constexpr float kMissingWindSpeed = 2.0f;     // m/s
inline constexpr float kReferenceWindHeight = 2.0f;  // m

// Every term of one ET0MON computation, the ones its report block prints and
// the few behind the longwave term. With kind 6 or more there is no radiation
// balance: rs, rso, rns, rnl, cloudiness, emissivity and sigmaT4 are 0.
struct Et0MonTerms {
  float vento = 0.0f;    // wind speed as measured
  float hummax = 0.0f;
  float hummin = 0.0f;
  float tmax = 0.0f;
  float tmin = 0.0f;
  float ins = 0.0f;      // sunshine hours (RINS N) for kind 1, else RINS
  float u2 = 0.0f;       // wind speed at 2 m (m/s)
  float cv = 0.0f;       // wind factor used
  float delta = 0.0f;    // slope of the vapour pressure curve (kPa/°C)
  float gama = 0.0f;     // psychrometric constant (kPa/°C)
  float pressure = 0.0f; // atmospheric pressure (kPa)
  float altitude = 0.0f;
  float ea = 0.0f;       // actual vapour pressure
  float es = 0.0f;       // saturation vapour pressure
  float deficit = 0.0f;  // es - ea
  float n = 0.0f;        // maximum sunshine duration N as passed
  float rins = 0.0f;     // radiation value as passed
  float ra = 0.0f;
  float rs = 0.0f;       // solar radiation
  float rso = 0.0f;      // clear-sky radiation
  float rns = 0.0f;      // net shortwave radiation
  float rnl = 0.0f;      // net longwave radiation, positive when the surface loses energy
  float rn = 0.0f;       // net radiation
  float g = 0.0f;        // soil heat flux density
  float cloudiness = 0.0f;  // f = ac Rs/Rso - bc
  float emissivity = 0.0f;  // net emissivity a1 - b1 sqrt(ea)
  float sigmaT4 = 0.0f;     // sigma T^4 of the day (MJ m-2 day-1)
  float cra = 0.0f;      // radiation share of ET0
  float cae = 0.0f;      // aerodynamic share of ET0
  float et0 = 0.0f;      // ET0 (mm/day), cra + cae; not limited to 0 or more
};

// FAO-56 Penman-Monteith ET0 (eq. 6) with the program's constants. On ok,
// `terms` holds every term (terms.et0 the result) and `coefs` the coefficients
// used; on a refusal neither is touched. A day refused for what was computed
// from it (an ET0 or a wind at 2 m beyond its limit) hands its terms to
// `computed`, when given, for a message that names them.
Et0Status ET0MON(const Et0MonInput& in, Et0Coefficients& coefs, Et0MonTerms& terms,
                 Et0MonTerms* computed = nullptr);

}  // namespace zorval
