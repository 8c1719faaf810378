#include "common/soil_water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"

using namespace zorval;

namespace {

// 0 to 0.3 m at 150 mm/m over 0.3 to 1.0 m at 120 mm/m.
SOIL_PROFILE twoLayers() {
  SOIL_PROFILE soil;
  soil.IDADSO = 1;
  soil.NCAMAD = 2;
  soil.PROFI(1) = 0.0f, soil.PROFF(1) = 0.3f, soil.RU(1) = 150.0f;
  soil.PROFI(2) = 0.3f, soil.PROFF(2) = 1.0f, soil.RU(2) = 120.0f;
  return soil;
}

// Field capacity and wilting point in % volume, RU = 10 x (CC - CE) mm/m:
//   0.0-0.2 m  CC 30  CE 15  RU 150
//   0.2-0.6 m  CC 28  CE 16  RU 120
//   0.6-1.2 m  CC 25  CE 15  RU 100
// As kind 3 the same numbers are % weight with bulk densities 1.2, 1.4, 1.5.
SOIL_PROFILE threeLayers(int32_t kind) {
  SOIL_PROFILE soil;
  soil.IDADSO = kind;
  soil.NCAMAD = 3;
  const float top[] = {0.0f, 0.2f, 0.6f}, bottom[] = {0.2f, 0.6f, 1.2f};
  const float cc[] = {30.0f, 28.0f, 25.0f}, ce[] = {15.0f, 16.0f, 15.0f}, da[] = {1.2f, 1.4f, 1.5f};
  for (int32_t j = 1; j <= 3; ++j) {
    soil.PROFI(j) = top[j - 1];
    soil.PROFF(j) = bottom[j - 1];
    soil.CC(j) = cc[j - 1];
    soil.CE(j) = ce[j - 1];
    soil.DA(j) = da[j - 1];
    soil.RU(j) = 10.0f * (cc[j - 1] - ce[j - 1]);
  }
  return soil;
}

SOIL_PROFILE oneLayer(int32_t kind) {
  SOIL_PROFILE soil;
  soil.IDADSO = kind;
  soil.NCAMAD = 1;
  soil.PROFF(1) = 1.0f;
  soil.CE(1) = 10.0f;
  soil.DA(1) = 1.5f;
  return soil;
}

}  // namespace

TEST(ZEROS, ClearsTheFirstNOnly) {
  FArray<float, 5> v;
  v.fill(3.0f);
  ZEROS(0, v);
  for (float x : v) EXPECT_EQ(x, 3.0f);
  ZEROS(-2, v);
  for (float x : v) EXPECT_EQ(x, 3.0f);
  ZEROS(3, v);
  EXPECT_EQ(v(1), 0.0f);
  EXPECT_EQ(v(3), 0.0f);
  EXPECT_EQ(v(4), 3.0f);
}

TEST(PONDSO, AvailableWaterDownToADepth) {
  struct Case {
    float depth, expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f},
      {0.2f, 30.0f},             // 0.2 x 150
      {0.3f, 45.0f},
      {0.3005f, 0.3005f * 150},  // within 1 mm of the first bottom: still the first layer
      {0.5f, 69.0f},             // 45 + 0.2 x 120
      {1.0f, 129.0f},            // 45 + 0.7 x 120
      {1.2f, 129.0f},            // nothing below the profile
  };
  const SOIL_PROFILE soil = twoLayers();
  for (const Case& c : cases) EXPECT_NEAR(PONDSO(soil, c.depth), c.expected, 1e-3f) << c.depth;
}

TEST(PARCUS, StageLimitsOfTheTwoLayerSoil) {
  FArray<float, 6> profra, rendop;
  profra(1) = 0.5f;
  rendop(1) = 50.0f;
  STAGE_WATER_LIMITS limits;
  PARCUS(1, twoLayers(), profra, rendop, limits);
  EXPECT_NEAR(limits.RUTIL(1), 69.0f, 1e-4f);
  EXPECT_NEAR(limits.RFUTIL(1), 34.5f, 1e-4f);
}

TEST(PARCUS, StageLimitsOfAThreeLayerSoil) {
  // Root depths 0.1, 0.4, 0.9 and 1.5 m, readily available 40, 50, 60, 50 %:
  //   0.1 m: 0.1 x 150                          =  15   15 - 40 % =  9
  //   0.4 m: 0.2 x 150 + 0.2 x 120 = 30 + 24     =  54   54 - 50 % = 27
  //   0.9 m: 30 + 0.4 x 120 + 0.3 x 100 = 30+48+30 = 108  108 - 60 % = 43.2
  //   1.5 m: 30 + 48 + 0.6 x 100, below the soil = 138  138 - 50 % = 69
  FArray<float, 6> profra, rendop;
  const float depths[] = {0.1f, 0.4f, 0.9f, 1.5f}, parts[] = {40.0f, 50.0f, 60.0f, 50.0f};
  for (int32_t i = 1; i <= 4; ++i) profra(i) = depths[i - 1], rendop(i) = parts[i - 1];
  STAGE_WATER_LIMITS limits;
  limits.RUTIL.fill(-1.0f);
  limits.RFUTIL.fill(-1.0f);
  PARCUS(4, threeLayers(2), profra, rendop, limits);
  const float rutil[] = {15.0f, 54.0f, 108.0f, 138.0f}, rfutil[] = {9.0f, 27.0f, 43.2f, 69.0f};
  for (int32_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(limits.RUTIL(i), rutil[i - 1], 1e-3f) << "stage " << i;
    EXPECT_NEAR(limits.RFUTIL(i), rfutil[i - 1], 1e-3f) << "stage " << i;
  }
  for (int32_t i = 5; i <= 6; ++i) {
    EXPECT_EQ(limits.RUTIL(i), -1.0f) << "stage " << i << " past NFASE";
    EXPECT_EQ(limits.RFUTIL(i), -1.0f) << "stage " << i << " past NFASE";
  }
}

TEST(RESERV, WaterAboveTheWiltingPointOfAThreeLayerSoil) {
  struct Case {
    int32_t kind;
    float moisture, depth, expected;
  };
  const Case cases[] = {
      // 10 x 0.2 x (25-15) + 10 x 0.4 x (25-16) + 10 x 0.3 x (25-15) = 20 + 36 + 30
      {2, 25.0f, 0.9f, 86.0f},
      {2, 15.0f, 0.1f, 0.0f},  // at the wilting point
      // 10 x 0.2 x 5 + 10 x 0.4 x 4 + 10 x 0.6 x 5, the whole profile
      {2, 20.0f, 1.5f, 56.0f},
      // % weight: each part also times its density: 20 x 1.2 + 36 x 1.4 + 30 x 1.5
      {3, 25.0f, 0.9f, 119.4f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RESERV(threeLayers(c.kind), c.moisture, c.depth), c.expected, 1e-3f)
        << "kind " << c.kind << " at " << c.moisture << " % to " << c.depth << " m";
}

TEST(RESERV, AtFieldCapacityOfAUniformSoilGivesTheAvailableWater) {
  SOIL_PROFILE soil = threeLayers(2);
  for (int32_t j = 1; j <= 3; ++j) soil.CC(j) = 30.0f, soil.CE(j) = 15.0f, soil.RU(j) = 150.0f;
  for (float depth : {0.1f, 0.5f, 1.2f}) EXPECT_NEAR(RESERV(soil, 30.0f, depth), PONDSO(soil, depth), 1e-3f);
}

TEST(HUMIDA, MeanMoistureAndItsReverse) {
  // One layer of kind 2 with CE 10 %: 50 mm over 0.5 m is 10 % above it.
  EXPECT_NEAR(HUMIDA(oneLayer(2), 0.5f, 50.0f), 20.0f, 1e-4f);
  EXPECT_NEAR(INV_HUMIDA(oneLayer(2), 0.5f, 20.0f), 50.0f, 1e-4f);
  EXPECT_NEAR(RESERV(oneLayer(2), 20.0f, 0.5f), 50.0f, 1e-4f);
  // Kind 3, density 1.5: 10 % of weight over 0.5 m is 75 mm.
  EXPECT_NEAR(INV_HUMIDA(oneLayer(3), 0.5f, 20.0f), 75.0f, 1e-4f);
  EXPECT_NEAR(HUMIDA(oneLayer(3), 0.5f, 75.0f), 20.0f, 1e-4f);

  // Three layers to 0.9 m, kind 2: weights 0.2 + 0.4 + 0.3 = 0.9, weighted
  // wilting point 0.2 x 15 + 0.4 x 16 + 0.3 x 15 = 13.9; (86 + 139) / 9 = 25.
  EXPECT_NEAR(HUMIDA(threeLayers(2), 0.9f, 86.0f), 25.0f, 1e-4f);
  // Kind 3: weights 0.24 + 0.56 + 0.45 = 1.25, weighted wilting point
  // 3.6 + 8.96 + 6.75 = 19.31; (119.4 + 193.1) / 12.5 = 25.
  EXPECT_NEAR(HUMIDA(threeLayers(3), 0.9f, 119.4f), 25.0f, 1e-4f);
}

TEST(HUMIDA, RoundTripsThroughINV_HUMIDAAndAgreesWithRESERV) {
  for (int32_t kind : {2, 3}) {
    const SOIL_PROFILE soil = threeLayers(kind);
    for (float depth : {0.1f, 0.2f, 0.45f, 0.9f, 1.2f}) {
      for (float moisture : {15.0f, 22.5f, 30.0f}) {
        const float water = INV_HUMIDA(soil, depth, moisture);
        EXPECT_NEAR(water, RESERV(soil, moisture, depth), 1e-3f) << kind << " " << depth << " " << moisture;
        EXPECT_NEAR(HUMIDA(soil, depth, water), moisture, 1e-4f) << kind << " " << depth << " " << moisture;
      }
    }
  }
}

TEST(HUMIDA, AnEmptyRootZoneSitsAtTheTopWiltingPoint) {
  const SOIL_PROFILE soil = threeLayers(2);
  for (float depth : {0.0f, -0.1f}) {
    const float h = HUMIDA(soil, depth, 20.0f);
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_EQ(h, 15.0f) << depth;
  }
  // A soil without densities weighs nothing as % of weight: no division either.
  SOIL_PROFILE noDensity = threeLayers(1);
  for (int32_t j = 1; j <= 3; ++j) noDensity.DA(j) = 0.0f;
  EXPECT_EQ(HUMIDA(noDensity, 0.5f, 20.0f), 15.0f);
}

TEST(PROFUD, RootDepthBetweenStageDates) {
  struct Case {
    float day, expected;  // the depth passed in is 0.77
  };
  // Stage days 10, 40, 100 with root depths 0.1, 0.5, 0.5 m.
  const Case cases[] = {
      {25.0f, 0.3f},                          // 0.1 + 15 x 0.4 / 30
      {10.5f, 0.1f + 0.5f * 0.4f / 30.0f},
      {40.0f, 0.5f},
      {70.0f, 0.5f},
      {10.0f, 0.1f},
      {100.0f, 0.5f},
      {5.0f, 0.77f},                          // before the season: as passed in
      {101.0f, 0.77f},                        // after it
      {100.00005f, 0.77f},                    // no tolerance at the season's ends
  };
  FArray<int32_t, 6> julan;
  FArray<float, 6> profra;
  julan(1) = 10, julan(2) = 40, julan(3) = 100;
  profra(1) = 0.1f, profra(2) = 0.5f, profra(3) = 0.5f;
  for (const Case& c : cases) {
    float depth = 0.77f;
    EXPECT_EQ(PROFUD(c.day, 3, julan, profra, depth), RootDepthStatus::Done) << c.day;
    EXPECT_NEAR(depth, c.expected, 1e-6f) << c.day;
  }
}

TEST(PROFUD, ASeasonOfOneStageDateCannotBeInterpolated) {
  FArray<int32_t, 6> julan;
  FArray<float, 6> profra;
  julan(1) = 50;
  profra(1) = 0.4f;
  float depth = 0.77f;
  EXPECT_EQ(PROFUD(50.0f, 1, julan, profra, depth), RootDepthStatus::NoStageInterval);
  EXPECT_EQ(depth, 0.77f);
  EXPECT_EQ(PROFUD(49.0f, 1, julan, profra, depth), RootDepthStatus::Done);  // outside: nothing to do
}

TEST(PROFUD, OnTheScreenADayItCanPlaceWritesNothing) {
  ScriptFrame frame;
  Runtime rt(frame);
  FArray<int32_t, 6> julan;
  FArray<float, 6> profra;
  julan(1) = 10, julan(2) = 40;
  profra(1) = 0.1f, profra(2) = 0.5f;
  float depth = 0.77f;
  PROFUD(rt, 25.0f, 2, julan, profra, depth);
  EXPECT_FLOAT_EQ(depth, 0.3f);  // 0.1 + 15 x 0.4 / 30
  depth = 0.77f;
  PROFUD(rt, 41.0f, 2, julan, profra, depth);
  EXPECT_EQ(depth, 0.77f);
  EXPECT_TRUE(frame.screenLines(kScreenWindow).empty());
}

TEST(PROFUD, ADayItCannotPlaceShowsTheDumpAndEndsTheProgramAtOnce) {
  // The frame has no scripted input: a pause would throw ScriptExhausted.
  ScriptFrame frame;
  Runtime rt(frame);
  FArray<int32_t, 6> julan;
  FArray<float, 6> profra;
  julan(1) = 50;
  profra(1) = 0.4f;
  float depth = 0.77f;
  try {
    PROFUD(rt, 50.0f, 1, julan, profra, depth);
    FAIL() << "the program went on";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.code(), kRootDepthFailureStop);
    EXPECT_NE(stop.code(), 0) << "a failure stop";
  }
  EXPECT_EQ(depth, 0.77f);
  // List-directed: a blank, then 12 columns for an integer and 15 for a real
  // (seven significant digits, 1PE15.7E2 for 0); then four empty lines and
  // the message with the day in F5.1.
  const std::string zero = "  0.0000000E+00";
  const std::string noStage = "           0";
  const std::vector<std::string> expected = {
      std::string(" ") + "   50.00000    " + "           1",
      std::string(" ") + "          50" + noStage + noStage + noStage + noStage + noStage,
      std::string(" ") + "  0.4000000    " + zero + zero + zero + zero + zero,
      "",
      "",
      "",
      "",
      " ERRO ! Não consegui calcular a profundidade radicular no dia nº  50.0",
  };
  EXPECT_EQ(frame.screenLines(kScreenWindow), expected);
}

TEST(INTERL, OnTheScreenEqualAbscissasWriteTheTwoLineWarning) {
  struct Case {
    float ya, yb, xa, xb, x, expected;
    bool warning;
  };
  const Case cases[] = {
      {1, 3, 2, 2, 5, 2, true},   // the mean of 1 and 3
      {1, 3, 2, 4, 2, 1, false},  // X = Xa comes first
      {2, 2, 1, 1, 5, 2, false},  // equal values come before equal abscissas
      {1, 3, 2, 4, 6, 5, false},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    EXPECT_FLOAT_EQ(INTERL(rt, c.ya, c.yb, c.xa, c.xb, c.x), c.expected) << c.xa << " " << c.xb << " " << c.x;
    std::vector<std::string> expected;
    if (c.warning)
      expected = {" Não posso fazer interpolação com valores de XX iguais", "",
                  " Assumo o valor de Y interpolado como a média de Ya e Yb"};
    EXPECT_EQ(frame.screenLines(kScreenWindow), expected) << c.xa << " " << c.xb << " " << c.x;
  }
}

TEST(INTERL, LinearInterpolation) {
  struct Case {
    float ya, yb, xa, xb, x, expected;
    bool warning;
  };
  const Case cases[] = {
      {1, 3, 2, 2, 5, 2, true},   // equal abscissas: the mean, with the warning
      {1, 3, 2, 4, 2, 1, false},  // at Xa
      {2, 2, 1, 1, 5, 2, false},  // equal values come first: no warning
      {1, 3, 2, 4, 3, 2, false},
      {1, 3, 2, 4, 6, 5, false},  // the line is extended
      {1, 3, 2, 4, 0, -1, false},
  };
  for (const Case& c : cases) {
    const LINEAR_VALUE v = interpolateLinear(c.ya, c.yb, c.xa, c.xb, c.x);
    EXPECT_FLOAT_EQ(v.Y, c.expected) << c.ya << " " << c.yb << " " << c.xa << " " << c.xb << " " << c.x;
    EXPECT_EQ(v.sameAbscissas, c.warning) << c.ya << " " << c.yb << " " << c.xa << " " << c.xb << " " << c.x;
  }
}

TEST(INTERI, LinearInterpolationOnWholeNumbers) {
  struct Case {
    float ya, yb;
    int32_t ixa, ixb, ix;
    float expected;
  };
  const Case cases[] = {
      {1, 3, 2, 2, 5, 2},                       // equal abscissas: the mean
      {4, 4, 1, 1, 3, 4},
      {1, 3, 2, 4, 3, 2},
      {1, 3, 2, 4, 6, 5},                       // extended
      {2, 3, 60, 121, 100, 2 + 40.0f / 61.0f},  // integer differences taken as reals
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(INTERI(c.ya, c.yb, c.ixa, c.ixb, c.ix), c.expected) << c.ixa << " " << c.ixb << " " << c.ix;
}
