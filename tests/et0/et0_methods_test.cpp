#include "et0/et0_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "et0_test_support.h"

namespace zorval {
namespace {

// Relative closeness for single-precision results against values worked out
// in double precision by hand.
::testing::AssertionResult near(double actual, double expected, double relative = 2e-5, double absolute = 1e-6) {
  if (std::fabs(actual - expected) <= std::max(absolute, relative * std::fabs(expected)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// ---------------------------------------------------------------------------
// Saturation vapour pressure, pressure, psychrometric constant, slope

TEST(E0, SaturationVapourPressureTable) {
  // e0(T) = 0.611 exp(17.27 T / (T + 237.3))
  const struct { float t; double e0; } cases[] = {
      {-10.0f, 0.2858045},  // 0.611 exp(-172.7 / 227.3)
      {0.0f, 0.611},        // exp(0) = 1
      {12.3f, 1.4310198},   // 0.611 exp(212.421 / 249.6)
      {20.0f, 2.3390469},   // 0.611 exp(345.4 / 257.3); the paper's table: 2.338 (with 0.6108)
      {21.5f, 2.5652594},   // 0.611 exp(371.305 / 258.8)
      {35.0f, 5.6245223},   // 0.611 exp(604.45 / 272.3)
  };
  for (const auto& c : cases) EXPECT_TRUE(near(E0(c.t), c.e0)) << "T = " << c.t;
}

TEST(Et0Mon, PressureAndPsychrometricConstantByAltitude) {
  // P = 101.3 ((293 - 0.0065 z) / 293)^5.26, gamma = 0.000665 P
  const struct { float z; double p; double gama; } cases[] = {
      {-5.0f, 101.359117, 0.0674038},  // base 293.0325 / 293
      {0.0f, 101.3, 0.0673645},        // base 1
      {100.0f, 100.123508, 0.0665821}, // base 292.35 / 293
      {1800.0f, 81.755796, 0.0543676}, // base 281.3 / 293; the paper's example: 81.8 and 0.054
      {4000.0f, 62.134813, 0.0413197}, // base 267 / 293
  };
  for (const auto& c : cases) {
    Et0MonInput in;
    in.ALTIT = c.z;
    in.TEMP = 20.0f;
    in.TMAX = 25.0f;
    in.TMIN = 15.0f;
    in.RA = 30.0f;
    in.HUMMAX = 70.0f;
    Et0Coefficients k;
    Et0MonTerms t;
    ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
    EXPECT_TRUE(near(t.pressure, c.p)) << "z = " << c.z;
    EXPECT_TRUE(near(t.gama, c.gama)) << "z = " << c.z;
    EXPECT_EQ(t.altitude, c.z);
  }
}

TEST(Et0Mon, SlopeOfVapourCurveFromMeanTemperature) {
  // delta = 2504 exp(17.27 T / (T + 237.3)) / (T + 237.3)^2, always from TEMP,
  // whatever TMAX and TMIN say.
  const struct { float t; double delta; } cases[] = {
      {-10.0f, 0.0226706},  // 2504 exp(-0.759789) / 227.3^2
      {0.0f, 0.0444671},    // 2504 / 237.3^2
      {16.9f, 0.1221586},   // 2504 exp(1.143591) / 254.2^2
      {25.0f, 0.1887528},   // 2504 exp(1.646936) / 262.3^2
      {40.0f, 0.3932183},   // 2504 exp(2.491175) / 277.3^2
  };
  for (const auto& c : cases) {
    Et0MonInput in;
    in.TEMP = c.t;
    in.TMAX = c.t + 5.0f;
    in.TMIN = c.t - 5.0f;
    in.RA = 30.0f;
    in.HUMMAX = 70.0f;
    Et0Coefficients k;
    Et0MonTerms t;
    ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
    EXPECT_TRUE(near(t.delta, c.delta)) << "T = " << c.t;
  }
}

// ---------------------------------------------------------------------------
// Solar geometry

TEST(Soldav, ExtraterrestrialRadiationAndDaylength) {
  // delta = 0.409 sin(0.017214 J - 1.39), dr = 1 + 0.033 cos(0.017214 J),
  // ws = acos(-tan(phi) tan(delta)), N = 7.63943 ws,
  // Ra = 37.586 dr (ws sin(phi) sin(delta) + cos(phi) cos(delta) sin(ws)).
  const struct { float lat; int32_t day; double ra; double n; } cases[] = {
      // 6 July at 50.8 N: delta 0.395440, dr 0.967099, ws 2.108096
      {50.8f, 187, 41.088527, 16.104648},
      // 3 September at 20 S, the paper's examples: Ra 32.2, N 11.7
      {-20.0f, 246, 32.193457, 11.665525},
      // the equator: ws = acos(0) = pi/2, N = 12 on every day
      {0.0f, 1, 35.745996, 11.999989},
      {0.0f, 187, 33.544195, 11.999989},
      // just inside the arctic circle at midsummer
      {66.5f, 172, 41.668867, 23.393484},
  };
  for (const auto& c : cases) {
    float ra = -1.0f, n = -1.0f;
    SOLDAV(radians(c.lat), ra, n, c.day, 1);
    EXPECT_TRUE(near(ra, c.ra, 5e-5)) << c.lat << " day " << c.day;
    EXPECT_TRUE(near(n, c.n, 5e-5)) << c.lat << " day " << c.day;
  }
}

TEST(Soldav, OlderConstantsForAnyOtherMethod) {
  // e = 1 - 0.01673 cos(0.017214 J), delta = 0.4093 sin(0.01721 J - 1.405),
  // N = 7.6394 ws + 0.1, Ra = 15.54 (ws sin d sin phi + cos d cos phi sin ws) / e^2
  // at 50.8 N on day 187: Ra 17.031253, N 16.228785
  float ra = 0.0f, n = 0.0f;
  SOLDAV(radians(50.8f), ra, n, 187, 2);
  EXPECT_TRUE(near(ra, 17.031253, 5e-5));
  EXPECT_TRUE(near(n, 16.228785, 5e-5));
}

TEST(Soldav, PolarDaysAndNightsStayFinite) {
  // Beyond the polar circles the argument of the arc cosine leaves [-1, 1]:
  // polar night ws = 0 (N = 0, Ra = 0), polar day ws = pi (N = 24,
  // Ra = 37.586 dr pi sin(phi) sin(delta)).
  const struct { float lat; int32_t day; double ra; double n; } cases[] = {
      {80.0f, 355, 0.0, 0.0},
      {-80.0f, 172, 0.0, 0.0},
      {90.0f, 355, 0.0, 0.0},
      {-90.0f, 172, 0.0, 0.0},
      // at 80 N on day 172: dr 0.967, delta 0.409; 37.586 x 0.967 x pi x 0.9848 x 0.39771
      {80.0f, 172, 44.744767, 23.999977},
      // at the north pole sin(phi) = 1: 37.586 x dr x pi x sin(0.409)
      {90.0f, 172, 45.435027, 23.999977},
      // at the south pole on day 355: 37.586 x dr x pi x sin(0.40896) with dr 1.0329
      {-90.0f, 355, 48.484487, 23.999977},
  };
  for (const auto& c : cases) {
    float ra = -1.0f, n = -1.0f;
    SOLDAV(radians(c.lat), ra, n, c.day, 1);
    EXPECT_TRUE(near(ra, c.ra, 5e-5, 1e-4)) << c.lat << " day " << c.day;
    EXPECT_TRUE(near(n, c.n, 5e-5, 1e-4)) << c.lat << " day " << c.day;
  }
  for (int32_t method : {1, 2})
    for (float lat : {-90.0f, -85.0f, -75.0f, -66.0f, 66.0f, 70.0f, 75.0f, 85.0f, 90.0f})
      for (int32_t day = 1; day <= 366; ++day) {
        float ra = 0.0f, n = 0.0f;
        SOLDAV(radians(lat), ra, n, day, method);
        ASSERT_TRUE(std::isfinite(ra) && std::isfinite(n)) << lat << " day " << day;
        EXPECT_GE(ra, 0.0f) << lat << " day " << day;
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 24.11f);  // 7.6394 pi + 0.1 for the older constants
      }
}

// ---------------------------------------------------------------------------
// Radiation unit codes

TEST(ConvertUnidadesRadiacao, EveryUnitCode) {
  const float untouched = -5.0f;
  const int32_t untouchedKind = -7;
  const struct { int32_t code; float value; float n; double rins; int32_t kind; } cases[] = {
      {0, 123.0f, 12.0f, untouched, 0},  // no value: Hargreaves estimate of Rs
      {1, 6.0f, 12.0f, 0.5, 1},          // 6 h of sun of 12 possible
      {1, 9.25f, 16.104648f, 0.5743683, 1},
      {2, 0.6f, 12.0f, 0.6, 2},          // n/N as given
      {3, 22.07f, 12.0f, 22.07, 4},      // Rs, MJ
      {4, 7.7f, 12.0f, 7.7, 5},          // Rns, MJ
      {5, 13.3f, 12.0f, 13.3, 6},        // Rn, MJ
      {6, 22070.0f, 12.0f, 22.07, 4},    // Rs, kJ / 1000
      {7, 7700.0f, 12.0f, 7.7, 5},       // Rns, kJ
      {8, 13300.0f, 12.0f, 13.3, 6},     // Rn, kJ
      {9, 100.0f, 12.0f, 8.64, 4},       // Rs, 100 W m-2 x 86400 s / 1e6
      {10, 250.0f, 12.0f, 21.6, 5},      // Rns, 250 x 0.0864
      {11, 50.0f, 12.0f, 4.32, 6},       // Rn, 50 x 0.0864
      {12, 18000.0f, 12.0f, 18.0, 4},    // Rs, kJ
      {13, 10.0f, 12.0f, untouched, untouchedKind},
      {-1, 10.0f, 12.0f, untouched, untouchedKind},
  };
  for (const auto& c : cases) {
    int32_t kind = untouchedKind;
    float rins = untouched;
    CONVERT_UNIDADES_RADIACAO(c.code, c.value, c.n, kind, rins);
    EXPECT_EQ(kind, c.kind) << "code " << c.code;
    EXPECT_TRUE(near(rins, c.rins, 1e-6)) << "code " << c.code;
  }
}

TEST(ConvertUnidadesRadiacao, SunshineHoursWithoutDaylight) {
  // In the polar night N is 0: the relative sunshine is 0, never 0/0.
  int32_t kind = 0;
  float rins = 99.0f;
  CONVERT_UNIDADES_RADIACAO(1, 0.0f, 0.0f, kind, rins);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(rins, 0.0f);
}

// ---------------------------------------------------------------------------
// Wind factor to 2 m

TEST(WindSpeedFactor, AnemometerHeights) {
  // CV = 4.87 / ln(67.8 z - 5.42)
  const struct { float z; double cv; } cases[] = {
      {2.0f, 1.0002222},    // 4.87 / ln(130.18), within a thousandth of 1
      {3.0f, 0.9209242},    // 4.87 / ln(197.98)
      {10.0f, 0.7479511},   // 4.87 / ln(672.58), about 0.75
      {0.1f, 15.8381864},   // 4.87 / ln(1.36)
  };
  for (const auto& c : cases) {
    float cv = 0.0f;
    ASSERT_EQ(windSpeedFactor(c.z, cv), Et0Status::ok) << c.z;
    EXPECT_TRUE(near(cv, c.cv, 5e-5)) << c.z;
  }
  // 67.8 z - 5.42 at or below 1 (z up to 6.42 / 67.8 = 0.0947 m) has a
  // logarithm of 0 or less: no factor, and the caller's value stays.
  for (float z : {0.0f, -1.0f, 0.05f, 0.08f, 0.09f, 0.0946f, NAN}) {
    float cv = 7.0f;
    EXPECT_NE(windSpeedFactor(z, cv), Et0Status::ok) << z;
    EXPECT_EQ(cv, 7.0f) << z;
  }
  float cv = 0.0f;
  EXPECT_EQ(windSpeedFactor(0.08f, cv), Et0Status::windHeightTooLow);
}

// ---------------------------------------------------------------------------
// Hargreaves

TEST(Et0Harg, HandComputedDays) {
  // ET0 = 0.0135 kRs sqrt(TMAX - TMIN) (Tm + 17.8) RA / (2.501 - 0.0024 Tm)
  const struct { float tmax, tmin, ra, krs; double et0; } cases[] = {
      // Tm 16.9, lambda 2.46044: 0.002295 x 3.033150 x 34.7 x 41.088527 / 2.46044
      {21.5f, 12.3f, 41.088527f, 0.17f, 4.0337955},
      // Tm 20, lambda 2.453: 0.0135 x 0.19 x 4 x 37.8 x 30 / 2.453
      {28.0f, 12.0f, 30.0f, 0.19f, 4.7431064},
      // no temperature range, no evaporation
      {18.0f, 18.0f, 35.0f, 0.17f, 0.0},
      // no sun in the polar night
      {-15.0f, -25.0f, 0.0f, 0.17f, 0.0},
  };
  for (const auto& c : cases) {
    float et0 = -1.0f;
    ASSERT_EQ(ET0HARG(c.tmax, c.tmin, c.ra, c.krs, et0), Et0Status::ok);
    EXPECT_TRUE(near(et0, c.et0)) << c.tmax << " " << c.tmin;
  }
}

TEST(Et0Harg, ImpossibleDaysAreRefused) {
  const struct { float tmax, tmin, ra; Et0Status status; } cases[] = {
      {12.0f, 20.0f, 30.0f, Et0Status::tminAboveTmax},
      {2000.0f, 1000.0f, 30.0f, Et0Status::temperatureOutOfRange},  // lambda below 0
      {NAN, 10.0f, 30.0f, Et0Status::notFinite},
      {20.0f, 10.0f, INFINITY, Et0Status::notFinite},
      // 0.0023 x sqrt(110) x (5 + 17.8) x 150 / 2.489 = 33.1 mm/day: above the
      // 30 mm/day no day has.
      {60.0f, -50.0f, 150.0f, Et0Status::et0OutOfRange},
  };
  for (const auto& c : cases) {
    float et0 = 42.0f;
    EXPECT_EQ(ET0HARG(c.tmax, c.tmin, c.ra, 0.17f, et0), c.status);
    EXPECT_EQ(et0, 42.0f);
  }
}

// ---------------------------------------------------------------------------
// Penman-Monteith

// The documented full day: 6 July at 50.8 N, 100 m, Tmax 21.5,
// Tmin 12.3, RH 84 / 63 %, 10 km/h at 10 m, 9.25 h of sunshine.
class FullDay : public ::testing::Test {
 protected:
  void SetUp() override {
    SOLDAV(radians(50.8f), ra, n, 187, 1);
    CONVERT_UNIDADES_RADIACAO(1, 9.25f, n, in.IUNINS, in.RINS);
    ASSERT_EQ(windSpeedFactor(10.0f, in.CV), Et0Status::ok);
    in.RA = ra;
    in.RN = n;
    in.HUMMAX = 84.0f;
    in.HUMMIN = 63.0f;
    in.VENTO = 10.0f;
    in.IUNVEN = 2;
    in.TMAX = 21.5f;
    in.TMIN = 12.3f;
    in.TEMP = (in.TMAX + in.TMIN) / 2.0f;
    in.ALTIT = 100.0f;
    in.G = 0.0f;
    in.ITEMP = 2;
    coefs.albedo = 0.23f;
  }
  float ra = 0.0f, n = 0.0f;
  Et0MonInput in;
  Et0Coefficients coefs;
  Et0MonTerms t;
};

TEST_F(FullDay, RoundedValuesOfTheWorkedDay) {
  ASSERT_EQ(ET0MON(in, coefs, t), Et0Status::ok);
  EXPECT_NEAR(ra, 41.1, 0.05);
  EXPECT_NEAR(n, 16.1, 0.05);
  EXPECT_NEAR(t.pressure, 100.0, 0.5);
  EXPECT_NEAR(t.es, 2.00, 0.005);
  EXPECT_NEAR(t.ea, 1.41, 0.005);
  EXPECT_NEAR(t.rn, 13.3, 0.05);
  EXPECT_NEAR(t.u2, 2.08, 0.005);
  EXPECT_NEAR(t.et0, 3.88, 0.005);
  float harg = 0.0f;
  ASSERT_EQ(ET0HARG(in.TMAX, in.TMIN, ra, 0.17f, harg), Et0Status::ok);
  EXPECT_NEAR(harg, 4.03, 0.005);
}

TEST_F(FullDay, IntermediateTermsByHand) {
  ASSERT_EQ(ET0MON(in, coefs, t), Et0Status::ok);
  // e0(21.5) = 2.565259, e0(12.3) = 1.431020
  EXPECT_TRUE(near(t.es, 1.9981396));               // (2.565259 + 1.431020) / 2
  EXPECT_TRUE(near(t.ea, 1.4090850));               // (1.431020 x 0.84 + 2.565259 x 0.63) / 2
  EXPECT_TRUE(near(t.deficit, 0.5890546, 1e-4));    // es - ea
  EXPECT_TRUE(near(t.delta, 0.1221586));            // at TEMP 16.9
  EXPECT_TRUE(near(t.gama, 0.0665821));             // 0.000665 x 100.1235
  EXPECT_TRUE(near(t.rins, 0.5743683, 5e-5));       // n/N = 9.25 / 16.104648
  EXPECT_TRUE(near(t.ins, 9.25, 5e-5));             // kind 1 shows the hours: n/N x N
  EXPECT_TRUE(near(t.rs, 22.072106, 5e-5));         // (0.25 + 0.5 x 0.574376) x 41.088527
  EXPECT_TRUE(near(t.rso, 30.898572, 5e-5));        // (0.25 + 0.5 + 0.002) x 41.088527
  EXPECT_TRUE(near(t.rns, 16.995522, 5e-5));        // 0.77 x Rs
  EXPECT_TRUE(near(t.cloudiness, 1.35 * 22.072106 / 30.898572 - 0.35, 5e-5));
  EXPECT_TRUE(near(t.emissivity, 0.34 - 0.14 * std::sqrt(1.4090850), 5e-5));
  // (294.5^4 + 285.3^4) / 2 x 4.903e-9
  EXPECT_TRUE(near(t.sigmaT4, 4.903e-9 * (std::pow(294.5, 4) + std::pow(285.3, 4)) / 2.0, 5e-5));
  EXPECT_TRUE(near(t.rnl, 3.7035299, 2e-4));        // f x eps' x sigma T^4
  EXPECT_TRUE(near(t.rn, 13.291992, 5e-5));         // Rns - Rnl
  EXPECT_TRUE(near(t.u2, 2.0776419, 5e-5));         // 10 x 0.747951 / 3.6
  EXPECT_TRUE(near(t.cra, 2.8098163, 5e-5));        // 0.408 delta Rn / Dn
  EXPECT_TRUE(near(t.cae, 1.0729559, 2e-4));        // gamma 900 / 289.9 u2 (es - ea) / Dn
  EXPECT_TRUE(near(t.et0, 3.8827723, 5e-5));
  EXPECT_TRUE(near(t.cra + t.cae, t.et0, 1e-5));
  // the inputs the report echoes
  EXPECT_EQ(t.vento, 10.0f);
  EXPECT_EQ(t.hummax, 84.0f);
  EXPECT_EQ(t.hummin, 63.0f);
  EXPECT_EQ(t.tmax, 21.5f);
  EXPECT_EQ(t.tmin, 12.3f);
  EXPECT_EQ(t.cv, in.CV);
  EXPECT_EQ(t.n, n);
  EXPECT_EQ(t.ra, ra);
  EXPECT_EQ(t.altitude, 100.0f);
  EXPECT_EQ(t.g, 0.0f);
}

TEST_F(FullDay, SunshineKindsOneToThreeAgree) {
  // Only the report's sunshine field tells kind 1 from kinds 2 and 3.
  std::vector<Et0MonTerms> results;
  for (int32_t kind : {1, 2, 3}) {
    in.IUNINS = kind;
    Et0Coefficients k = coefs;
    Et0MonTerms r;
    ASSERT_EQ(ET0MON(in, k, r), Et0Status::ok);
    results.push_back(r);
  }
  EXPECT_EQ(results[0].et0, results[1].et0);
  EXPECT_EQ(results[0].et0, results[2].et0);
  EXPECT_TRUE(near(results[0].ins, 9.25, 5e-5));
  EXPECT_EQ(results[1].ins, in.RINS);
  EXPECT_EQ(results[2].ins, in.RINS);
}

TEST_F(FullDay, DefaultCoefficientsAreWrittenBack) {
  ASSERT_EQ(ET0MON(in, coefs, t), Et0Status::ok);
  EXPECT_EQ(coefs.C, 0.25f);
  EXPECT_EQ(coefs.D, 0.5f);
  EXPECT_EQ(coefs.A1, 0.34f);
  EXPECT_EQ(coefs.B1, 0.14f);
  EXPECT_EQ(coefs.A2, 1.35f);
  EXPECT_EQ(coefs.B2, 0.35f);
  EXPECT_EQ(coefs.albedo, 0.23f);

  // With net radiation there is no longwave balance: only C and D (and a
  // missing albedo) take their defaults.
  Et0Coefficients net;
  in.IUNINS = 6;
  in.RINS = 13.3f;
  ASSERT_EQ(ET0MON(in, net, t), Et0Status::ok);
  EXPECT_EQ(net.C, 0.25f);
  EXPECT_EQ(net.D, 0.5f);
  EXPECT_EQ(net.albedo, 0.23f);
  EXPECT_EQ(net.A1, 0.0f);
  EXPECT_EQ(net.B1, 0.0f);
  EXPECT_EQ(net.A2, 0.0f);
  EXPECT_EQ(net.B2, 0.0f);
}

// A plain day at sea level: RA 30, TMAX 28, TMIN 12, TEMP 20, RH 80 / 50 %,
// 2 m/s at 2 m (CV 1), N 14. Shared by hand:
//   P = 101.3, gamma = 0.0673645, delta = 2504 exp(345.4 / 257.3) / 257.3^2 = 0.1447946
//   e0(28) = 3.781168, e0(12) = 1.403023, es = 2.592096,
//   ea = (1.403023 x 0.8 + 3.781168 x 0.5) / 2 = 1.506501, es - ea = 1.085594
//   sigma T^4 = 4.903e-9 (301^4 + 285^4) / 2 = 36.297012, eps' = 0.34 - 0.14 sqrt(ea) = 0.1681645
//   Dn = 0.1447946 + 0.0673645 x 1.68 = 0.2579670
//   Ta = 0.0673645 x 900 / 293 x 2 x 1.085594 = 0.4492659, C.ae = Ta / Dn = 1.7415638
Et0MonInput plainDay(int32_t kind, float rins) {
  Et0MonInput in;
  in.CV = 1.0f;
  in.RA = 30.0f;
  in.HUMMAX = 80.0f;
  in.HUMMIN = 50.0f;
  in.VENTO = 2.0f;
  in.TEMP = 20.0f;
  in.RINS = rins;
  in.IUNVEN = 1;
  in.ALTIT = 0.0f;
  in.TMAX = 28.0f;
  in.TMIN = 12.0f;
  in.G = 0.0f;
  in.RN = 14.0f;
  in.ITEMP = 2;
  in.IUNINS = kind;
  return in;
}

TEST(Et0Mon, EveryRadiationKind) {
  // Rso = (0.25 + 0.5 + 0) x 30 = 22.5 for every kind below 6;
  // Rnl = (1.35 Rs / 22.5 - 0.35) x 0.1681645 x 36.297012
  const struct { int32_t kind; float rins; double rs, rns, rnl, rn, et0; } cases[] = {
      // temperature range: Rs = 0.19 x sqrt(16) x 30 = 22.8
      {0, 0.0f, 22.8, 17.556, 6.2137400, 11.3422600, 4.3390191},
      {-3, 0.0f, 22.8, 17.556, 6.2137400, 11.3422600, 4.3390191},
      // Angstrom: Rs = (0.25 + 0.5 x 0.5) x 30 = 15
      {2, 0.5f, 15.0, 11.55, 3.3571287, 8.1928713, 3.6177876},
      // Rs given: Rns = 0.77 x 18
      {4, 18.0f, 18.0, 13.86, 4.4558253, 9.4041747, 3.8951843},
      // Rns given: Rs = 7.7 / 0.77 = 10, f = 1.35 x 10 / 22.5 - 0.35 = 0.25
      {5, 7.7f, 10.0, 7.7, 1.5259676, 6.1740324, 3.1554596},
      // Rn given: no radiation balance
      {6, 12.0f, 0.0, 0.0, 0.0, 12.0, 4.4896461},
      {9, 12.0f, 0.0, 0.0, 0.0, 12.0, 4.4896461},
  };
  for (const auto& c : cases) {
    Et0MonInput in = plainDay(c.kind, c.rins);
    Et0Coefficients k;
    k.albedo = 0.23f;
    Et0MonTerms t;
    ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok) << "kind " << c.kind;
    EXPECT_TRUE(near(t.rs, c.rs, 5e-5)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.rns, c.rns, 5e-5)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.rnl, c.rnl, 1e-4)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.rn, c.rn, 5e-5)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.cae, 1.7415638, 5e-5)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.et0, c.et0, 5e-5)) << "kind " << c.kind;
    EXPECT_TRUE(near(t.rso, c.kind < 6 ? 22.5 : 0.0, 1e-6)) << "kind " << c.kind;
  }
}

TEST(Et0Mon, MeanHumidityWhenMinimumIsAbsent) {
  // HUMMIN 0: ea = es x HUMMAX / 100 = 2.592096 x 0.7 = 1.814467
  // Rnl = (1.35 x 18 / 22.5 - 0.35) x (0.34 - 0.14 sqrt(1.814467)) x 36.297012 = 4.0120685
  Et0MonInput in = plainDay(4, 18.0f);
  in.HUMMAX = 70.0f;
  in.HUMMIN = 0.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.ea, 1.8144669));
  EXPECT_TRUE(near(t.rnl, 4.0120685, 1e-4));
  EXPECT_TRUE(near(t.et0, 3.5027540, 5e-5));
}

// Without humidity data the minimum temperature is the dew point: the
// humidity handed to ET0MON as the mean makes ea = e0(Tmin) (FAO-56 eq. 48).
// 28/12: es = (3.781168 + 1.403023) / 2 = 2.592096, RH = 100 x 1.403023 /
// 2.592096 = 54.12698; 38/19: RH = 100 x 2.198113 / 4.412420 = 49.81536.
TEST(Et0Mon, MinimumTemperatureAsTheDewPoint) {
  EXPECT_TRUE(near(dewPointHumidity(28.0f, 12.0f), 54.126982));
  EXPECT_TRUE(near(dewPointHumidity(38.0f, 19.0f), 49.815364));
  EXPECT_TRUE(near(dewPointHumidity(20.0f, 20.0f), 100.0));
  Et0MonInput in = plainDay(4, 18.0f);
  in.HUMMAX = dewPointHumidity(in.TMAX, in.TMIN);
  in.HUMMIN = 0.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.es, 2.5920956));
  EXPECT_TRUE(near(t.ea, 1.4030231));
}

// A measured maximum humidity without its minimum: the humidity handed to
// ET0MON as the mean makes ea = e0(Tmin) RHmax / 100 (FAO-56 eq. 18), never
// the maximum itself as the mean. 28/12 with 90 %: RH = 100 x 1.403023 x 0.9
// / 2.592096 = 48.71428, ea = 1.262721; 38/19 with 70 %: 100 x 2.198113 x
// 0.7 / 4.412520 = 34.87076.
TEST(Et0Mon, MaximumHumidityAtTheMinimumTemperature) {
  EXPECT_TRUE(near(maxHumidityOnlyHumidity(28.0f, 12.0f, 90.0f), 48.714284));
  EXPECT_TRUE(near(maxHumidityOnlyHumidity(38.0f, 19.0f, 70.0f), 34.870755));
  EXPECT_TRUE(near(maxHumidityOnlyHumidity(28.0f, 12.0f, 100.0f), dewPointHumidity(28.0f, 12.0f)));
  Et0MonInput in = plainDay(4, 18.0f);
  in.HUMMAX = maxHumidityOnlyHumidity(in.TMAX, in.TMIN, 90.0f);
  in.HUMMIN = 0.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.ea, 1.2627207));
}

TEST(Et0Mon, MeanTemperatureModeKeepsTheRangeForRs) {
  // ITEMP 1: es = e0(20) = 2.339047, ea = 0.8 es = 1.871238,
  // sigma T^4 = 4.903e-9 x 293^4 = 36.1348; Rs still 0.19 sqrt(28 - 12) 30 = 22.8,
  // Rnl = (1.35 x 22.8 / 22.5 - 0.35) x (0.34 - 0.14 sqrt(1.871238)) x 36.1348 = 5.4623059
  Et0MonInput in = plainDay(0, 0.0f);
  in.ITEMP = 1;
  in.HUMMIN = 0.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.es, 2.3390469));
  EXPECT_TRUE(near(t.ea, 1.8712375));
  EXPECT_TRUE(near(t.sigmaT4, 4.903e-9 * std::pow(293.0, 4), 2e-5));
  EXPECT_TRUE(near(t.rs, 22.8, 2e-5));
  EXPECT_TRUE(near(t.rnl, 5.4623059, 1e-4));
  EXPECT_TRUE(near(t.et0, 3.5200217, 5e-5));

  // and the two humidities in this mode: ea = es (0.8 + 0.5) / 2
  in.HUMMIN = 50.0f;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.ea, 2.3390469 * 0.65));
}

TEST(Et0Mon, StationCoefficientsAreKept) {
  // as 0.18, bs 0.55, a1 0.39, b1 0.158, ac 1.1, bc 0.1, n/N 0.5:
  // Rs = (0.18 + 0.275) x 30 = 13.65, Rso = 0.73 x 30 = 21.9,
  // Rnl = (1.1 x 13.65 / 21.9 - 0.1) x (0.39 - 0.158 sqrt(1.506501)) x 36.297012 = 4.1677187
  Et0MonInput in = plainDay(2, 0.5f);
  Et0Coefficients k{0.18f, 0.55f, 0.39f, 0.158f, 1.1f, 0.1f, 0.23f};
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.rs, 13.65, 2e-5));
  EXPECT_TRUE(near(t.rso, 21.9, 2e-5));
  EXPECT_TRUE(near(t.rnl, 4.1677187, 1e-4));
  EXPECT_TRUE(near(t.et0, 3.1941042, 5e-5));
  EXPECT_EQ(k.C, 0.18f);
  EXPECT_EQ(k.B2, 0.1f);
}

TEST(Et0Mon, WindUnitsAndSoilHeat) {
  // 7.2 km/h at 2 m with CV 1: u2 = 7.2 / 3.6 = 2.0
  Et0MonInput in = plainDay(0, 0.0f);
  in.VENTO = 7.2f;
  in.IUNVEN = 2;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.u2, 2.0, 1e-6));
  // any code but 1 is km/h
  in.IUNVEN = 0;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.u2, 2.0, 1e-6));
  // G 0.5 takes 0.408 x 0.1447946 x 0.5 / 0.2579670 = 0.1145034 off the radiation share
  in.G = 0.5f;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_TRUE(near(t.et0, 4.3390191 - 0.1145034, 5e-5));
  EXPECT_EQ(t.g, 0.5f);
}

TEST(Et0Mon, PolarNightTakesAClearSky) {
  // 80 N on day 355: Ra 0, N 0, no sunshine. Rs = Rso = 0, so Rs/Rso is taken
  // as 1 and f = 1.35 - 0.35 = 1. TMAX -15, TMIN -25, RH 90 / 70, 3 m/s, 10 m
  // altitude:
  //   es = (e0(-15) + e0(-25)) / 2 = 0.1352378, ea = 0.1026616,
  //   eps' = 0.34 - 0.14 sqrt(ea) = 0.2951428,
  //   sigma T^4 = 4.903e-9 (258^4 + 248^4) / 2 = 20.135415,
  //   Rnl = 5.942823, Rn = -5.942823, ET0 = -0.0193632 (not held at 0)
  float ra = 1.0f, n = 1.0f;
  SOLDAV(radians(80.0f), ra, n, 355, 1);
  Et0MonInput in;
  CONVERT_UNIDADES_RADIACAO(1, 0.0f, n, in.IUNINS, in.RINS);
  in.RA = ra;
  in.RN = n;
  in.CV = 1.0f;
  in.HUMMAX = 90.0f;
  in.HUMMIN = 70.0f;
  in.VENTO = 3.0f;
  in.TMAX = -15.0f;
  in.TMIN = -25.0f;
  in.TEMP = -20.0f;
  in.ALTIT = 10.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_EQ(t.rs, 0.0f);
  EXPECT_EQ(t.rso, 0.0f);
  EXPECT_TRUE(near(t.cloudiness, 1.0, 1e-6));
  EXPECT_TRUE(near(t.rnl, 5.942823, 1e-4));
  EXPECT_TRUE(near(t.rn, -5.942823, 1e-4));
  EXPECT_TRUE(near(t.et0, -0.0193632, 1e-3));
}

TEST(Et0Mon, PolarLatitudesGiveFiniteEt0AllYear) {
  for (float lat : {-90.0f, -80.0f, -70.0f, 70.0f, 80.0f, 90.0f})
    for (int32_t day = 1; day <= 365; ++day) {
      float ra = 0.0f, n = 0.0f;
      SOLDAV(radians(lat), ra, n, day, 1);
      for (int32_t code : {0, 1, 3, 4, 5}) {
        Et0MonInput in = plainDay(0, 0.0f);
        in.RA = ra;
        in.RN = n;
        // No more radiation at the ground than at the top of the atmosphere
        // (a net shortwave one is 0.77 Rs: 0.76 Ra leaves room for rounding).
        const float most = code == 4 ? 0.76f * ra : ra;
        CONVERT_UNIDADES_RADIACAO(code, code == 1 ? n / 2.0f : std::min(5.0f, most), n, in.IUNINS, in.RINS);
        Et0Coefficients k;
        Et0MonTerms t;
        ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok) << lat << " day " << day << " code " << code;
        ASSERT_TRUE(std::isfinite(t.et0)) << lat << " day " << day << " code " << code;
        float harg = 0.0f;
        ASSERT_EQ(ET0HARG(in.TMAX, in.TMIN, ra, 0.17f, harg), Et0Status::ok);
        ASSERT_TRUE(std::isfinite(harg));
      }
    }
}

TEST(Et0Mon, ImpossibleDaysAreRefusedAndWriteNothing) {
  struct Case {
    const char* what;
    void (*change)(Et0MonInput&, Et0Coefficients&);
    Et0Status status;
  };
  const Case cases[] = {
      {"Tmin above Tmax", [](Et0MonInput& in, Et0Coefficients&) { in.TMIN = 30.0f; }, Et0Status::tminAboveTmax},
      {"Tmin above Tmax, mean-temperature mode, range estimate",
       [](Et0MonInput& in, Et0Coefficients&) { in.ITEMP = 1; in.IUNINS = 0; in.TMIN = 30.0f; },
       Et0Status::tminAboveTmax},
      {"mean temperature at the pole of e0",
       [](Et0MonInput& in, Et0Coefficients&) { in.TEMP = -237.3f; }, Et0Status::temperatureOutOfRange},
      {"minimum temperature below the pole of e0",
       [](Et0MonInput& in, Et0Coefficients&) { in.TMIN = -300.0f; }, Et0Status::temperatureOutOfRange},
      {"altitude without air", [](Et0MonInput& in, Et0Coefficients&) { in.ALTIT = 50000.0f; },
       Et0Status::altitudeOutOfRange},
      {"negative humidity", [](Et0MonInput& in, Et0Coefficients&) { in.HUMMAX = -1.0f; }, Et0Status::negativeHumidity},
      {"negative wind", [](Et0MonInput& in, Et0Coefficients&) { in.VENTO = -0.5f; }, Et0Status::negativeWind},
      {"negative wind factor", [](Et0MonInput& in, Et0Coefficients&) { in.CV = -3.0f; }, Et0Status::negativeWind},
      {"albedo of 1 with net shortwave",
       [](Et0MonInput& in, Et0Coefficients& k) { in.IUNINS = 5; in.RINS = 7.7f; k.albedo = 1.0f; },
       Et0Status::albedoOutOfRange},
      {"wind factor not a number", [](Et0MonInput& in, Et0Coefficients&) { in.CV = NAN; }, Et0Status::notFinite},
      {"infinite radiation", [](Et0MonInput& in, Et0Coefficients&) { in.RA = INFINITY; }, Et0Status::notFinite},
      {"soil heat of -3e38 making the radiation term absurd",
       [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 6; in.RINS = 10.0f; in.G = -3e38f; },
       Et0Status::et0OutOfRange},
      // Values no station can have (Ra of the day 30 MJ m-2 day-1).
      {"maximum humidity above 100", [](Et0MonInput& in, Et0Coefficients&) { in.HUMMAX = 99999.0f; },
       Et0Status::humidityOutOfRange},
      {"minimum humidity above 100", [](Et0MonInput& in, Et0Coefficients&) { in.HUMMIN = 100.5f; },
       Et0Status::humidityOutOfRange},
      {"relative sunshine of 25", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 2; in.RINS = 25.0f; },
       Et0Status::sunshineAboveMaximum},
      {"25 hours of sunshine in a day of N = 14",
       [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 1; in.RINS = 25.0f / 14.0f; },
       Et0Status::sunshineAboveMaximum},
      {"negative relative sunshine", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 2; in.RINS = -0.1f; },
       Et0Status::negativeRadiation},
      {"Rs of 1000 MJ", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 4; in.RINS = 1000.0f; },
       Et0Status::radiationAboveRa},
      {"Rs just above Ra", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 4; in.RINS = 30.01f; },
       Et0Status::radiationAboveRa},
      {"Rs of 1e30", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 4; in.RINS = 1e30f; },
       Et0Status::radiationAboveRa},
      {"negative Rs", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 4; in.RINS = -1.0f; },
       Et0Status::negativeRadiation},
      {"negative Rns", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 5; in.RINS = -1.0f; },
       Et0Status::negativeRadiation},
      // Rs = 23.2 / 0.77 = 30.13 above Ra 30, though Rns itself is not.
      {"Rns whose Rs is above Ra", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 5; in.RINS = 23.2f; },
       Et0Status::radiationAboveRa},
      {"Rn above Ra", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 6; in.RINS = 31.0f; },
       Et0Status::radiationAboveRa},
      {"Rn of -25 MJ", [](Et0MonInput& in, Et0Coefficients&) { in.IUNINS = 6; in.RINS = -25.0f; },
       Et0Status::negativeRadiation},
      {"wind of 101 m/s at 2 m", [](Et0MonInput& in, Et0Coefficients&) { in.VENTO = 101.0f; },
       Et0Status::windOutOfRange},
      {"wind of 99999 km/h", [](Et0MonInput& in, Et0Coefficients&) { in.IUNVEN = 2; in.VENTO = 99999.0f; },
       Et0Status::windOutOfRange},
      // 45 degrees, 5 % of humidity and 60 m/s: every value possible, the day's
      // ET0 (42.7 mm by FAO-56: es 6.915, ea 0.452, Rn 6.04) not.
      {"ET0 above 30 mm/day",
       [](Et0MonInput& in, Et0Coefficients&) {
         in.TMAX = 45.0f; in.TMIN = 30.0f; in.TEMP = 37.5f; in.HUMMAX = 10.0f; in.HUMMIN = 5.0f; in.VENTO = 60.0f;
       },
       Et0Status::et0OutOfRange},
  };
  for (const auto& c : cases) {
    Et0MonInput in = plainDay(0, 0.0f);
    Et0Coefficients k;
    c.change(in, k);
    const Et0Coefficients before = k;
    Et0MonTerms t;
    t.et0 = 42.0f;
    t.rn = 42.0f;
    EXPECT_EQ(ET0MON(in, k, t), c.status) << c.what;
    EXPECT_EQ(t.et0, 42.0f) << c.what;
    EXPECT_EQ(t.rn, 42.0f) << c.what;
    EXPECT_EQ(k.C, before.C) << c.what;
    EXPECT_EQ(k.albedo, before.albedo) << c.what;
  }
}

TEST(Et0Mon, TemperaturesUnusedByTheModeAreNotChecked) {
  // Measured radiation and the mean-temperature mode: TMAX and TMIN take no
  // part, so their order does not matter.
  Et0MonInput in = plainDay(4, 18.0f);
  in.ITEMP = 1;
  in.TMAX = 0.0f;
  in.TMIN = 5.0f;
  Et0Coefficients k;
  Et0MonTerms t;
  EXPECT_EQ(ET0MON(in, k, t), Et0Status::ok);
  // equal temperatures are a real day with no range
  in = plainDay(0, 0.0f);
  in.TMAX = in.TMIN = 20.0f;
  ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
  EXPECT_EQ(t.rs, 0.0f);
}

}  // namespace
}  // namespace zorval

namespace zorval {
namespace {

// FAO-56 example 13: March 14.1 °C, April 16.1, May 18.8. April's soil heat
// flux from both neighbours is 0.07 x (18.8 - 14.1) = 0.33; without May,
// 0.14 x (16.1 - 14.1) = 0.28 MJ m-2 day-1.
TEST(MonthSoilHeat, Fao56Example13) {
  EXPECT_NEAR(monthSoilHeatAround(14.1f, 18.8f), 0.329f, 0.001f);
  EXPECT_NEAR(monthSoilHeatAfter(14.1f, 16.1f), 0.28f, 0.001f);
  // A month colder than the one before gives heat back to the air.
  EXPECT_LT(monthSoilHeatAfter(16.1f, 14.1f), 0.0f);
}

}  // namespace
}  // namespace zorval
