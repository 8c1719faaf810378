// The closed-form steps of the balance against the solutions of
// dR/dt = C - B R / L(t) written out by hand, and against the water identity
// change of reserve = rain + capillary rise - ETa - water leaving the root zone.

#include "balance/analytic_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "balance_test_support.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

class AnalyticSteps : public ::testing::Test {
 protected:
  AnalyticSteps() : points(std::make_unique<CURVE_POINTS>()), sink{*points, context, 0} {
    profile.IDADSO = 1;
    profile.NCAMAD = 1;
    NFASE = 2;
    JULAN(1) = 1;
    JULAN(2) = 366;
    PROFRA(1) = PROFRA(2) = 1.0f;
    profile.PROFI(1) = 0.0f;
    profile.PROFF(1) = 1.5f;
    points->NPT1 = 1;
  }

  ScriptFrame frame;
  Runtime rt{frame};
  SOIL_PROFILE profile;
  int32_t NFASE = 0;
  FArray<int32_t, 6> JULAN;
  FArray<float, 6> PROFRA;
  SoilCropContext context{rt, profile, NFASE, JULAN, PROFRA};
  std::unique_ptr<CURVE_POINTS> points;
  CurveSink sink;
};

// ---------------------------------------------------------------- DISTRB

struct DistrbCase {
  const char* name;
  float W, Q, Rb, S;
  float percolation, S_after;
};

TEST_F(AnalyticSteps, DistrbFillsTheSoilBelowBeforePercolating) {
  const DistrbCase cases[] = {
      // room (1 - S)(Q - Rb); what fits raises S, the rest percolates
      {"soil below full", 10.0f, 100.0f, 60.0f, 1.0f, 10.0f, 1.0f},
      {"no soil below the roots", 10.0f, 60.0f, 60.0f, 0.3f, 10.0f, 0.3f},
      {"empty, 10 mm into 40 mm of room", 10.0f, 100.0f, 60.0f, 0.0f, 0.0f, 0.25f},
      {"half full, 30 mm into 20 mm of room", 30.0f, 100.0f, 60.0f, 0.5f, 10.0f, 1.0f},
      {"exactly the room", 20.0f, 100.0f, 60.0f, 0.5f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    float S = c.S;
    const float E = DISTRB(c.W, c.Q, c.Rb, S);
    EXPECT_FLOAT_EQ(E, c.percolation) << c.name;
    EXPECT_FLOAT_EQ(S, c.S_after) << c.name;
    // What went in is stored below or percolated.
    EXPECT_NEAR(c.W, (S - c.S) * std::max(c.Q - c.Rb, 0.0f) + E, 1e-5f) << c.name;
  }
}

// ---------------------------------------------------------------- RMAIS

struct RmaisCase {
  const char* name;
  float R0, P, ETM, HUMBAI, RUTILlast;
  int32_t flag;
  float R_after, percolation, HUMBAI_after;
  int32_t newPoints;
  float crossingDay;  // day of the point where the reserve meets RU (0 = none)
};

TEST_F(AnalyticSteps, RmaisClosesThePeriodAboveTheLimit) {
  // RU = 100 and L = 50, constant; the period runs from day 100 to day 110.
  BalanceLines lines{100, 100.0f, 0.0f, 50.0f, 0.0f};
  const RmaisCase cases[] = {
      // 80 - (5 - 3) 10 = 60: between the threshold and RU
      {"ends between limit and RU", 80.0f, 3.0f, 5.0f, 0.0f, 150.0f, 2, 60.0f, 0.0f, 0.0f, 1, 0.0f},
      // 80 - (5 - 2) 10 = 50: meets the threshold, nothing changes
      {"meets the threshold", 80.0f, 2.0f, 5.0f, 0.0f, 150.0f, 0, 80.0f, 0.0f, 0.0f, 0, 0.0f},
      // 90 + (6 - 5) 10 = 100 = RU exactly: one point, nothing percolates
      {"ends exactly at RU", 90.0f, 6.0f, 5.0f, 0.0f, 150.0f, 1, 100.0f, 0.0f, 0.0f, 1, 0.0f},
      // 80 + 4 x = 100 at x = 5; 20 mm excess into 50 mm of empty room below
      {"rain fills an empty soil below", 80.0f, 9.0f, 5.0f, 0.0f, 150.0f, 1, 100.0f, 0.0f, 0.4f, 2,
       105.0f},
      // the same with the soil below full: all 20 mm percolate
      {"rain over a full soil below", 80.0f, 9.0f, 5.0f, 1.0f, 150.0f, 1, 100.0f, 20.0f, 1.0f, 2,
       105.0f},
  };
  for (const auto& c : cases) {
    points->NPT1 = 1;
    const float TAXSAI = c.ETM - c.P;
    const float X = 0.0f;
    const float RF = c.R0 - TAXSAI * 10.0f;
    float R0 = c.R0;
    float SSAVIT = 0.0f;
    float HUMBAI = c.HUMBAI;
    const int32_t flag = RMAIS({lines, TAXSAI, c.ETM, c.P, 110, c.RUTILlast}, RF, lines.RU(10.0f), lines.L(10.0f),
                               X, {R0, HUMBAI, SSAVIT}, sink);
    EXPECT_EQ(flag, c.flag) << c.name;
    EXPECT_FLOAT_EQ(R0, c.R_after) << c.name;
    EXPECT_FLOAT_EQ(SSAVIT, c.percolation) << c.name;
    EXPECT_FLOAT_EQ(HUMBAI, c.HUMBAI_after) << c.name;
    ASSERT_EQ(points->NPT1, 1 + c.newPoints) << c.name;
    if (c.crossingDay > 0.0f) {
      EXPECT_NEAR(points->DIAX(2), c.crossingDay, 1e-4f) << c.name;
      EXPECT_FLOAT_EQ(points->R0X(2), 100.0f) << c.name;
    }
    if (c.newPoints > 0) {
      EXPECT_FLOAT_EQ(points->DIAX(points->NPT1), 110.0f) << c.name;
      EXPECT_FLOAT_EQ(points->R0X(points->NPT1), c.R_after) << c.name;
    }
    if (flag != 0) {
      // Full ETm over the 10 days; what left the root zone went below or percolated.
      const float stored = (HUMBAI - c.HUMBAI) * (c.RUTILlast - 100.0f);
      const float change = R0 - c.R0;
      EXPECT_NEAR(change, c.P * 10.0f - c.ETM * 10.0f - SSAVIT - stored, kWaterTolerance) << c.name;
    }
  }
}

TEST_F(AnalyticSteps, RmaisFindsTheReserveMeetingAGrowingRootZone) {
  // RU grows 80 + 2 x as the roots go down; the reserve rises 70 + 5 x: they
  // meet at x = 10/3 at 86.667 mm. RU at the end (x = 10) is 100.
  BalanceLines lines{100, 80.0f, 2.0f, 40.0f, 1.0f};
  float R0 = 70.0f, SSAVIT = 0.0f, HUMBAI = 0.2f;
  const float TAXSAI = -5.0f;
  const int32_t flag =
      RMAIS({lines, TAXSAI, 5.0f, 10.0f, 110, 150.0f}, 70.0f + 50.0f, 100.0f, 50.0f, 0.0f, {R0, HUMBAI, SSAVIT}, sink);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(points->NPT1, 3);
  EXPECT_NEAR(points->DIAX(2), 100.0f + 10.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(points->R0X(2), 80.0f + 20.0f / 3.0f, 1e-4f);
  // 20 mm excess into (1 - 0.2) 50 = 40 mm of room: S = (10 + 20) / 50.
  EXPECT_FLOAT_EQ(HUMBAI, 0.6f);
  EXPECT_FLOAT_EQ(SSAVIT, 0.0f);
  EXPECT_FLOAT_EQ(R0, 100.0f);
}

// ---------------------------------------------------------------- RMEDIO

struct RmedioCase {
  const char* name;
  float R, RMI0, DECLB, TAXSAI, X;
  int32_t endDay;
  float X1, R_after, pointDay, remaining;
  bool point;
};

TEST_F(AnalyticSteps, RmedioMeetsTheThresholdLine) {
  // JULAN1 = 100 in every case.
  const RmedioCase cases[] = {
      // 80 - 3 (x - 2) = 50 at x = 12, day 112, 8 days before the end
      {"meets a constant limit", 80.0f, 50.0f, 0.0f, 3.0f, 2.0f, 120, 12.0f, 50.0f, 112.0f, 8.0f, true},
      // 80 - 3 x = 40 + x at x = 10, at 50 mm
      {"meets a rising limit", 80.0f, 40.0f, 1.0f, 3.0f, 0.0f, 110, 10.0f, 50.0f, 110.0f, 0.0f, true},
      // already below: nothing moves
      {"already below the threshold", 45.0f, 50.0f, 0.0f, 3.0f, 4.0f, 110, 4.0f, 45.0f, 0.0f, 6.0f, false},
      // 80.006 - 3 x = 50 at x = 10.002: within 0.003 day, the day is clipped
      {"just after the period end", 80.006f, 50.0f, 0.0f, 3.0f, 0.0f, 110, 10.002f, 50.0f, 110.0f, 0.0f,
       true},
      // 83 - 3 x = 50 only at x = 11: the period ends first, at 83 - 30 = 53
      {"only after the period end", 83.0f, 50.0f, 0.0f, 3.0f, 0.0f, 110, 10.0f, 53.0f, 110.0f, 0.0f, true},
      // the threshold falls faster (3 mm/day) than the reserve (2): never met
      {"a threshold running away", 80.0f, 50.0f, -3.0f, 2.0f, 0.0f, 110, 10.0f, 60.0f, 110.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    points->NPT1 = 1;
    float R = c.R;
    const BalanceLines lines{100, 0.0f, 0.0f, 0.0f, 0.0f};
    const ThresholdMeeting m = RMEDIO({lines, c.TAXSAI, 5.0f, 2.0f, c.endDay, 0.0f}, R, c.RMI0, c.DECLB, c.X, sink);
    EXPECT_NEAR(m.X1, c.X1, 1e-4f) << c.name;
    EXPECT_NEAR(R, c.R_after, 1e-4f) << c.name;
    EXPECT_NEAR(m.remaining, c.remaining, 1e-4f) << c.name;
    if (c.point) {
      ASSERT_EQ(points->NPT1, 2) << c.name;
      EXPECT_NEAR(points->DIAX(2), c.pointDay, 1e-4f) << c.name;
      EXPECT_NEAR(points->R0X(2), c.R_after, 1e-4f) << c.name;
    } else {
      EXPECT_EQ(points->NPT1, 1) << c.name;
    }
    // The caller charges ETm over X1 - X: the reserve fell by (ETm - P) over that time.
    EXPECT_NEAR(R - c.R, -c.TAXSAI * (m.X1 - c.X), kWaterTolerance) << c.name;
  }
}

// ---------------------------------------------------------------- RMENOS

// Closed forms under a constant limit L, from R0 over t days:
//   R(t)        = Req + (R0 - Req) exp(-B t / L),  Req = L C / B
//   int R dt    = Req t + (R0 - Req) (L / B) (1 - exp(-B t / L))
//   ETa         = ETm / L * int R dt,   capillary rise = G (t - int R dt / L)
struct ConstantLimitSolution {
  double R, ETa, rise;
};
ConstantLimitSolution constantLimit(double R0, double L, double ETM, double P, double G, double t) {
  const double B = ETM + G, C = P + G, Req = L * C / B;
  const double decay = std::exp(-B * t / L);
  const double integral = Req * t + (R0 - Req) * (L / B) * (1.0 - decay);
  return {Req + (R0 - Req) * decay, ETM * integral / L, G * (t - integral / L)};
}

struct BelowRun {
  float R = 0.0f, X = 0.0f, eta = 0.0f, rise = 0.0f;
  int32_t flag = 0;
  float lastT = 0.0f;
};

// Sub-steps of 0.1 day, as the sub-step search walks them.
BelowRun walkBelow(const BalanceLines& lines, const BelowLimitRates& rates, float R0, float X0,
                   int32_t steps, BelowLimitStretch& stretch, CurveSink& sink, float rain,
                   float firstStep = 0.1f) {
  BelowRun run;
  run.R = R0;
  run.X = X0;
  BelowLimitRates withRain = rates;
  withRain.rain = rain;
  for (int32_t i = 0; i < steps; ++i) {
    float T = (i == 0) ? firstStep : 0.1f;
    stretch.TEMPO += T;
    const SubStepResult r = RMENOS(lines, withRain, T, run.R, run.X, stretch, {run.eta, run.rise}, sink);
    run.R = r.RT1;
    run.lastT = T;
    if (r.IFLAG == 1) {
      run.flag = 1;
      break;
    }
  }
  return run;
}

struct ExponentialCase {
  const char* name;
  float R0, L, ETM, P, G;
  int32_t steps;
};

TEST_F(AnalyticSteps, RmenosFollowsTheExponentialUnderAConstantLimit) {
  const ExponentialCase cases[] = {
      // R = 40 exp(-5 t / 50): 36.1935 mm after a day
      {"pure decline, no rain, no rise", 40.0f, 50.0f, 5.0f, 0.0f, 0.0f, 10},
      // Req = 50 (1 + 2) / (5 + 2) = 21.43 mm
      {"towards Req with rain and rise", 40.0f, 50.0f, 5.0f, 1.0f, 2.0f, 20},
      {"a dry root zone draws on the water table", 5.0f, 50.0f, 5.0f, 0.0f, 3.0f, 30},
      {"three days of decline", 48.0f, 60.0f, 6.5f, 0.4f, 0.0f, 30},
  };
  for (const auto& c : cases) {
    BalanceLines lines{1, 100.0f, 0.0f, c.L, 0.0f};
    BelowLimitStretch stretch{c.L, 0.0f, c.R0, 0.0f, 0.0f, 0.0f};
    const BelowRun run = walkBelow(lines, belowLimitRates(c.ETM, c.P, c.G), c.R0, 0.0f, c.steps,
                                   stretch, sink, c.P);
    const double t = 0.1 * c.steps;
    const ConstantLimitSolution exact = constantLimit(c.R0, c.L, c.ETM, c.P, c.G, t);
    EXPECT_EQ(run.flag, 0) << c.name;
    EXPECT_NEAR(run.X, t, 1e-5) << c.name;
    EXPECT_NEAR(run.R, exact.R, 1e-4) << c.name;
    EXPECT_NEAR(run.eta, exact.ETa, 1e-3) << c.name;
    EXPECT_NEAR(run.rise, exact.rise, 1e-3) << c.name;
    EXPECT_NEAR(run.R - c.R0, c.P * t + run.rise - run.eta, kWaterTolerance) << c.name;
  }
  // The first case by its number: 40 e^-0.1.
  BalanceLines lines{1, 100.0f, 0.0f, 50.0f, 0.0f};
  BelowLimitStretch stretch{50.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f};
  const BelowRun run = walkBelow(lines, belowLimitRates(5.0f, 0.0f, 0.0f), 40.0f, 0.0f, 10, stretch, sink, 0.0f);
  EXPECT_NEAR(run.R, 36.19350f, 1e-4f);
}

TEST_F(AnalyticSteps, RmenosSettlesAtTheEquilibriumReserve) {
  // Constant limit 50, ETm 5, P 1, G 2: Req = 50 x 3 / 7 = 21.4286 mm; after
  // 100 days exp(-7 x 100 / 50) is nothing.
  BalanceLines lines{1, 100.0f, 0.0f, 50.0f, 0.0f};
  BelowLimitStretch stretch{50.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f};
  const BelowRun run = walkBelow(lines, belowLimitRates(5.0f, 1.0f, 2.0f), 40.0f, 0.0f, 1000,
                                 stretch, sink, 1.0f);
  EXPECT_NEAR(run.R, 50.0f * 3.0f / 7.0f, 1e-3f);
  EXPECT_NEAR(run.R - 40.0f, 1.0f * 100.0f + run.rise - run.eta, 2e-2f);  // 1000 sub-steps of float sums
}

struct PowerLawCase {
  const char* name;
  float R00, L0, s, ETM, P, G;
  int32_t steps;
};

TEST_F(AnalyticSteps, RmenosFollowsThePowerLawUnderAMovingLimit) {
  // L(t) = L0 + s t. Solving dR/dL + (B / s) R / L = C / s:
  //   R = C L / (B + s) + (R00 - C L0 / (B + s)) (L0 / L)^(B / s)
  const PowerLawCase cases[] = {
      {"limit rising with the roots", 30.0f, 40.0f, 2.0f, 5.0f, 0.5f, 0.0f, 10},
      {"rising limit, rain and capillary rise", 20.0f, 35.0f, 1.5f, 6.0f, 1.0f, 2.0f, 25},
      {"limit falling as p grows", 30.0f, 45.0f, -1.0f, 4.0f, 0.0f, 0.0f, 15},
  };
  for (const auto& c : cases) {
    BalanceLines lines{1, 100.0f, 0.0f, c.L0, c.s};
    BelowLimitStretch stretch{c.L0, 0.0f, c.R00, 0.0f, 0.0f, 0.0f};
    const BelowRun run = walkBelow(lines, belowLimitRates(c.ETM, c.P, c.G), c.R00, 0.0f, c.steps,
                                   stretch, sink, c.P);
    const double t = 0.1 * c.steps;
    const double B = c.ETM + c.G, C = c.P + c.G, Lt = c.L0 + c.s * t;
    const double exact = C * Lt / (B + c.s) + (c.R00 - C * c.L0 / (B + c.s)) * std::pow(c.L0 / Lt, B / c.s);
    EXPECT_EQ(run.flag, 0) << c.name;
    EXPECT_NEAR(run.R, exact, 1e-4) << c.name;
    EXPECT_NEAR(run.R - c.R00, c.P * t + run.rise - run.eta, kWaterTolerance) << c.name;
  }
}

TEST_F(AnalyticSteps, RmenosStartsARootlessStretchFromNothing) {
  // A limit of 0 growing 1 mm/day, empty root zone, C = 1, B = 5: E = 0 and
  // R = C L / (B + s) = 0.1 / 6 after a tenth of a day.
  BalanceLines lines{1, 0.0f, 2.0f, 0.0f, 1.0f};
  BelowLimitStretch stretch{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  const BelowRun run = walkBelow(lines, belowLimitRates(5.0f, 1.0f, 0.0f), 0.0f, 0.0f, 1, stretch, sink, 1.0f);
  EXPECT_NEAR(run.R, 0.1f / 6.0f, 1e-6f);
}

TEST_F(AnalyticSteps, RmenosSubStepIdentityMatchesTheIntegralOfRoverL) {
  // Y = (C dt + R0 - R1) / B must be the time integral of R / L over the
  // sub-step: ETa = ETm Y, capillary rise = G (dt - Y).
  struct Case {
    float R0, L, ETM, P, G, dt;
  };
  const Case cases[] = {{40.0f, 50.0f, 5.0f, 0.0f, 0.0f, 0.1f},
                        {10.0f, 80.0f, 7.0f, 2.0f, 4.0f, 0.1f},
                        {25.0f, 30.0f, 3.0f, 0.5f, 1.0f, 0.04f}};
  for (const auto& c : cases) {
    BalanceLines lines{1, 100.0f, 0.0f, c.L, 0.0f};
    BelowLimitStretch stretch{c.L, c.dt, c.R0, 0.0f, 0.0f, 0.0f};
    float T = c.dt, X = 0.3f, eta = 0.0f, rise = 0.0f;
    const SubStepResult r =
        RMENOS(lines, belowLimitRates(c.ETM, c.P, c.G, c.P), T, c.R0, X, stretch, {eta, rise}, sink);
    const ConstantLimitSolution exact = constantLimit(c.R0, c.L, c.ETM, c.P, c.G, c.dt);
    EXPECT_NEAR(r.RT1, exact.R, 1e-4);
    EXPECT_NEAR(r.ETA, exact.ETa, 1e-4);
    EXPECT_NEAR(r.CAP, exact.rise, 1e-4);
    EXPECT_FLOAT_EQ(eta, r.ETA);
    EXPECT_FLOAT_EQ(rise, r.CAP);
    EXPECT_NEAR(r.RT1 - c.R0, c.P * c.dt + r.CAP - r.ETA, 1e-4f);
  }
}

struct CrossingCase {
  const char* name;
  float X0, firstStep;
  double crossing;  // time since JULAN1 at which the exact curve meets the limit
};

TEST_F(AnalyticSteps, RmenosEndsTheSubStepWhereTheReserveReturnsToTheLimit) {
  // L = 50, ETm 2, P 10 (a wet day): from 49.9 mm the reserve climbs as
  // R = 250 - 200.1 exp(-2 t / 50); it is back at 50 when
  // exp(-t / 25) = 200 / 200.1, t = 25 ln(200.1 / 200) = 0.012497 day.
  const double t = 25.0 * std::log(200.1 / 200.0);
  const CrossingCase cases[] = {
      {"sub-step on the tenth-day grid", 0.3f, 0.1f, 0.3 + t},
      // a first sub-step cut to reach the grid: the shortened step is the
      // time from its own start, not from the last tenth
      {"shortened first sub-step", 0.35f, 0.05f, 0.35 + t},
  };
  for (const auto& c : cases) {
    points->NPT1 = 1;
    BalanceLines lines{100, 100.0f, 0.0f, 50.0f, 0.0f};
    BelowLimitStretch stretch{50.0f, 0.0f, 49.9f, 0.0f, 0.0f, 0.0f};
    const BelowRun run = walkBelow(lines, belowLimitRates(2.0f, 10.0f, 0.0f), 49.9f, c.X0, 1,
                                   stretch, sink, 10.0f, c.firstStep);
    ASSERT_EQ(run.flag, 1) << c.name;
    EXPECT_NEAR(run.X, c.crossing, 5e-5) << c.name;
    EXPECT_NEAR(run.lastT, c.crossing - c.X0, 5e-5) << c.name;
    EXPECT_NEAR(stretch.TEMPO, c.crossing - c.X0, 5e-5) << c.name;
    EXPECT_FLOAT_EQ(run.R, 50.00002f) << c.name;
    // The water of the time that really passed.
    const float elapsed = run.X - c.X0;
    EXPECT_NEAR(run.R - 49.9f, 10.0f * elapsed + run.rise - run.eta, kWaterTolerance) << c.name;
    // One point at the crossing, ratio 1, mean ETa near ETm R / L ~ 2.
    ASSERT_EQ(points->NPT1, 2) << c.name;
    EXPECT_NEAR(points->DIAX(2), 100.0 + c.crossing, 1e-4) << c.name;
    EXPECT_EQ(stretch.SOMAT, 0.0f) << c.name;
  }
}

TEST_F(AnalyticSteps, RmenosCrossingAtTheSubStepStartHasNoMeanRates) {
  profile.IDADSO = 2;
  profile.CE(1) = 10.0f;
  profile.DA(1) = 1.0f;
  points->NPT2 = 1;
  // The reserve sits on the limit and rain lifts it at once: the crossing is
  // the start itself, the sub-step has no length and no mean rate.
  BalanceLines lines{100, 100.0f, 0.0f, 50.0f, 0.0f};
  BelowLimitStretch stretch{50.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f};
  const BelowRun run = walkBelow(lines, belowLimitRates(2.0f, 10.0f, 1.0f), 50.0f, 0.3f, 1, stretch, sink, 10.0f);
  ASSERT_EQ(run.flag, 1);
  EXPECT_FLOAT_EQ(run.X, 0.3f);
  EXPECT_FLOAT_EQ(run.lastT, 0.0f);
  ASSERT_EQ(points->NPT2, 2);
  EXPECT_EQ(points->ACPX(2), -1.0f);
  EXPECT_EQ(points->ETAPX(2), -1.0f);
  EXPECT_EQ(points->RAZX(2), 1.0f);
  EXPECT_FLOAT_EQ(run.eta, 0.0f);
}

TEST_F(AnalyticSteps, RmenosRecordsPointsAtWholeDaysWithTheirMeanRates) {
  profile.IDADSO = 2;
  profile.CE(1) = 10.0f;
  profile.DA(1) = 1.0f;
  points->NPT2 = 1;
  BalanceLines lines{100, 100.0f, 0.0f, 50.0f, 0.0f};
  BelowLimitStretch stretch{50.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f};
  const BelowRun run = walkBelow(lines, belowLimitRates(5.0f, 1.0f, 2.0f), 40.0f, 0.0f, 20, stretch, sink, 1.0f);
  ASSERT_EQ(run.flag, 0);
  // Two whole days, two points: 101 and 102.
  ASSERT_EQ(points->NPT1, 3);
  EXPECT_NEAR(points->DIAX(2), 101.0f, 1e-4f);
  EXPECT_NEAR(points->DIAX(3), 102.0f, 1e-4f);
  ASSERT_EQ(points->NPT2, 3);
  // Mean rates of the second day, from the closed form over [1, 2].
  const ConstantLimitSolution day1 = constantLimit(40.0, 50.0, 5.0, 1.0, 2.0, 1.0);
  const ConstantLimitSolution day2 = constantLimit(day1.R, 50.0, 5.0, 1.0, 2.0, 1.0);
  EXPECT_NEAR(points->ETAPX(3), day2.ETa, 1e-3);
  EXPECT_NEAR(points->ACPX(3), day2.rise, 1e-3);
  EXPECT_NEAR(points->RAZX(3), day2.ETa / 5.0, 1e-4);
  EXPECT_EQ(points->PPX(3), 1.0f);
  EXPECT_NEAR(points->R0X(3), day2.R, 1e-4);
  EXPECT_EQ(stretch.SOMAT, 0.0f);
}

TEST_F(AnalyticSteps, RmenosRecordsAShortenedSubStepAndStopsAtTheLastStageDate) {
  JULAN(2) = 101;
  BalanceLines lines{100, 100.0f, 0.0f, 50.0f, 0.0f};
  // A shortened sub-step of 0.05 day at x = 0.2: a point at 100.25.
  BelowLimitStretch stretch{50.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f};
  walkBelow(lines, belowLimitRates(5.0f, 0.0f, 0.0f), 40.0f, 0.2f, 1, stretch, sink, 0.0f, 0.05f);
  ASSERT_EQ(points->NPT1, 2);
  EXPECT_NEAR(points->DIAX(2), 100.25f, 1e-5f);
  // A sub-step that would run past the last stage date (day 101) ends on it.
  float T = 0.1f, X = 0.95f, eta = 0.0f, rise = 0.0f;
  RMENOS(lines, belowLimitRates(5.0f, 0.0f, 0.0f, 0.0f), T, 40.0f, X, stretch, {eta, rise}, sink);
  EXPECT_FLOAT_EQ(X, 1.0f);
}

// ---------------------------------------------------------------- sub-step count

TEST(SubStepCount, CountsWholeTenthsWithASmallTolerance) {
  struct Case {
    float timeLeft;
    int32_t count;
  } const cases[] = {
      {201.0f - (200.0f + 0.3f), 7},  // 0.699997 in single precision: still 7 tenths
      {0.7f, 7},          {1.0f, 10}, {30.0f, 300}, {0.25f, 2},
      {0.05f, 0},         {0.0f, 0},  {-0.5f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(subStepCount(c.timeLeft), c.count) << c.timeLeft;
}

// ---------------------------------------------------------------- PLOT

class CurvePoints : public AnalyticSteps {
 protected:
  CurvePoints() {
    // Two layers: 0-0.3 m at wilting point 10 %, 0.3-1.0 m at 15 %; roots
    // from 0.2 m on day 100 to 0.6 m on day 120.
    profile.IDADSO = 2;
    profile.NCAMAD = 2;
    JULAN(1) = 100;
    JULAN(2) = 120;
    PROFRA(1) = 0.2f;
    PROFRA(2) = 0.6f;
    profile.PROFI(1) = 0.0f;
    profile.PROFF(1) = 0.3f;
    profile.PROFI(2) = 0.3f;
    profile.PROFF(2) = 1.0f;
    profile.CE(1) = 10.0f;
    profile.CE(2) = 15.0f;
    profile.DA(1) = 1.2f;
    profile.DA(2) = 1.5f;
    points->NPT2 = 1;
  }
};

TEST_F(CurvePoints, MoistureOfTheRootZone) {
  struct Case {
    const char* name;
    int32_t IDADSO;
    float rootsEnd, T, R, moisture;
  } const cases[] = {
      // day 110: roots at 0.4 m; weights 0.3 and 0.1, wilting 0.3x10 + 0.1x15 = 4.5
      {"% volume", 2, 0.6f, 110.0f, 20.0f, (20.0f + 45.0f) / 4.0f},
      // weights by bulk density 0.36 and 0.15: 3.6 + 2.25 = 5.85
      {"% weight", 3, 0.6f, 110.0f, 20.0f, (20.0f + 58.5f) / 5.1f},
      // roots below the soil: the whole 1 m profile, 3 + 10.5 = 13.5
      {"roots deeper than the soil", 2, 2.2f, 120.0f, 40.0f, (40.0f + 135.0f) / 10.0f},
  };
  for (const auto& c : cases) {
    points->NPT1 = 1;
    points->NPT2 = 1;
    profile.IDADSO = c.IDADSO;
    PROFRA(2) = c.rootsEnd;
    PLOT(sink, c.T, c.R, 0.5f, 4.0f, 0.8f, 3.0f);
    ASSERT_EQ(points->NPT2, 2) << c.name;
    EXPECT_NEAR(points->HUMRX(2), c.moisture, 1e-4f) << c.name;
    EXPECT_EQ(points->DIAXHU(2), c.T) << c.name;
    EXPECT_EQ(points->ACPX(2), 0.5f) << c.name;
    EXPECT_EQ(points->ETAPX(2), 4.0f) << c.name;
    EXPECT_EQ(points->RAZX(2), 0.8f) << c.name;
    EXPECT_EQ(points->PPX(2), 3.0f) << c.name;
    EXPECT_EQ(points->R0X(2), c.R) << c.name;
  }
}

TEST_F(CurvePoints, ARootZoneWithoutDepthHasNoMoisture) {
  PROFRA(1) = 0.0f;
  PLOT(sink, 100.0f, 0.0f, 0.0f, 5.0f, 1.0f, 0.0f);
  ASSERT_EQ(points->NPT2, 2);
  EXPECT_EQ(points->HUMRX(2), -1.0f);
}

TEST_F(CurvePoints, ATimeAHairOutsideTheSeasonTakesTheNearerEndsRoots) {
  struct Case {
    const char* name;
    float T, moisture;
  } const cases[] = {
      // roots 0.2 m, all in the first layer: (20 + 10 x 0.2 x 10) / (10 x 0.2)
      {"just before the first stage date", std::nextafter(100.0f, 0.0f), (20.0f + 20.0f) / 2.0f},
      // roots 0.6 m: weights 0.3 and 0.3, wilting 3 + 4.5
      {"just after the last stage date", std::nextafter(120.0f, 200.0f), (20.0f + 75.0f) / 6.0f},
  };
  for (const auto& c : cases) {
    points->NPT1 = 1;
    points->NPT2 = 1;
    PLOT(sink, c.T, 20.0f, 0.0f, 5.0f, 1.0f, 0.0f);
    ASSERT_EQ(points->NPT2, 2) << c.name;
    EXPECT_NEAR(points->HUMRX(2), c.moisture, 1e-4f) << c.name;
  }
  EXPECT_TRUE(frame.screenLines(kScreenWindow).empty());
}

TEST_F(CurvePoints, ASeasonOfOneStageDateEndsTheRunWithTheRootDepthMessage) {
  // One stage date: no interval to place day 100 in, so no root depth.
  NFASE = 1;
  try {
    PLOT(sink, 100.0f, 20.0f, 0.0f, 5.0f, 1.0f, 0.0f);
    FAIL() << "the program went on without a root depth";
  } catch (const ProgramStop& stop) {
    EXPECT_NE(stop.code(), 0);
  }
  EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO ! Não consegui calcular a profundidade radicular no dia nº 100.0"));
  EXPECT_EQ(points->NPT2, 1);
}

TEST_F(CurvePoints, OnlySoilsGivenByMoistureGetMoisturePointsAndQuietRunsGetNone) {
  profile.IDADSO = 1;
  points->NPT2 = 7;
  PLOT(sink, 110.0f, 20.0f, 0.0f, 5.0f, 1.0f, 0.0f);
  EXPECT_EQ(points->NPT1, 2);
  EXPECT_EQ(points->NPT2, 7);

  profile.IDADSO = 2;
  sink.ISEQUE = 1;
  PLOT(sink, 111.0f, 20.0f, 0.0f, 5.0f, 1.0f, 0.0f);
  EXPECT_EQ(points->NPT1, 2);
  EXPECT_EQ(points->NPT2, 7);
}

TEST_F(CurvePoints, AFullTableCutsTheGraphInsteadOfOverflowing) {
  points->NPT1 = CURVE_POINT_LIMIT - 1;
  points->NPT2 = CURVE_POINT_LIMIT - 1;
  PLOT(sink, 110.0f, 20.0f, 0.0f, 5.0f, 1.0f, 0.0f);
  EXPECT_EQ(points->NPT1, CURVE_POINT_LIMIT);
  EXPECT_FALSE(points->graphCut);
  PLOT(sink, 111.0f, 21.0f, 0.0f, 5.0f, 1.0f, 0.0f);
  EXPECT_EQ(points->NPT1, CURVE_POINT_LIMIT);
  EXPECT_EQ(points->NPT2, CURVE_POINT_LIMIT);
  EXPECT_EQ(points->DIAX(CURVE_POINT_LIMIT), 110.0f);
  EXPECT_TRUE(points->graphCut);

  // The next pass that stores points starts afresh.
  startCurvePoints(*points, 2003, 4, 2, 2, 100.0f, 55.0f);
  EXPECT_FALSE(points->graphCut);
  EXPECT_EQ(points->NPT1, 1);
  EXPECT_EQ(points->NPT2, 1);
  EXPECT_EQ(points->DIAX(1), 100.0f);
  EXPECT_EQ(points->R0X(1), 55.0f);
  EXPECT_EQ(points->IANOX, 2003);
  EXPECT_EQ(points->MESIX, 4);
}

TEST_F(CurvePoints, StartLeavesTheMoistureCountOfAnAvailableWaterSoilAlone) {
  points->NPT2 = 9;
  startCurvePoints(*points, 2003, 4, 2, 1, 100.0f, 55.0f);
  EXPECT_EQ(points->NPT2, 9);
}

}  // namespace
}  // namespace zorval

namespace zorval {
namespace {

// ---------------------------------------------------------------- the straight line to the period end

struct StraightCase {
  const char* name;
  float R0, TAXSAI, ETM;  // reserve, net rate, ETm; P = ETM - TAXSAI
  float HUMBAI;           // soil below, RU from 40 to 60 mm, RUTIL(NFASE) 100 mm
  float R1, ETA, percolation, HUMBAI1;
};

// From X = 2 to the end at day 12 (10 days), RU(x) = 40 + 2 x.
TEST_F(AnalyticSteps, StraightLineToThePeriodEndKeepsTheReserveInBoundsAndTheWater) {
  const StraightCase cases[] = {
      // 30 - 2 x 10 = 10 mm: ETa = ETm for the 10 days.
      {"falls within", 30.0f, 2.0f, 3.0f, 0.0f, 10.0f, 30.0f, 0.0f, 0.0f},
      // 10 - 3 x 10 < 0: the reserve runs dry, ETa = 10 + 1 x 10 = 20 mm.
      {"runs dry", 10.0f, 3.0f, 4.0f, 0.0f, 0.0f, 20.0f, 0.0f, 0.0f},
      // 50 + 4 x 10 = 90 > RU 64: 26 mm to the soil below (room 36), no percolation.
      {"overflows into the soil below", 50.0f, -4.0f, 1.0f, 0.0f, 64.0f, 10.0f, 0.0f, 26.0f / 36.0f},
      // The same with the soil below full: all 26 mm percolate.
      {"overflows and percolates", 50.0f, -4.0f, 1.0f, 1.0f, 64.0f, 10.0f, 26.0f, 1.0f},
  };
  for (const StraightCase& c : cases) {
    SCOPED_TRACE(c.name);
    BalanceLines lines;
    lines.JULAN1 = 0;
    lines.RMAX0 = 40.0f;
    lines.DECLCI = 2.0f;
    lines.RMIN0 = 20.0f;
    lines.DECLBA = 1.0f;
    float R = c.R0, HUMBAI = c.HUMBAI, SSAVIT = 0.0f;
    const float ETA =
        straightToPeriodEnd({lines, c.TAXSAI, c.ETM, 0.0f, 12, 100.0f}, 2.0f, {R, HUMBAI, SSAVIT}, sink);
    EXPECT_NEAR(R, c.R1, kWaterTolerance);
    EXPECT_NEAR(ETA, c.ETA, kWaterTolerance);
    EXPECT_NEAR(SSAVIT, c.percolation, kWaterTolerance);
    EXPECT_NEAR(HUMBAI, c.HUMBAI1, 1e-5f);
    EXPECT_LE(ETA, c.ETM * 10.0f + kWaterTolerance);
    // The water: the root zone's change and what went below.
    const float P = c.ETM - c.TAXSAI;
    const float below = (HUMBAI - c.HUMBAI) * (100.0f - 64.0f);
    EXPECT_NEAR(R - c.R0, P * 10.0f - ETA - SSAVIT - below, kWaterTolerance);
  }
}

}  // namespace
}  // namespace zorval
