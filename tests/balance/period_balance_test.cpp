// One stretch of the balance with computed irrigations, under each scheme,
// timing criterion and depth rule, against hand computations; every case also
// closes the water of the stretch:
//   rain + irrigation + capillary rise - ETa - percolation = change of reserve.
//
// Unless a case says otherwise: one soil layer of 100 mm/m, roots at 0.5 m all
// season (RU = 50 mm, constant), p = 50 % (limit L = 25 mm, constant), no soil
// below the roots (whatever the root zone cannot hold percolates), stage dates
// on days 1 and 31, the stretch starts on day 1 with JULAN1 = 1.

#include "balance/period_balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balance_test_support.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

struct IrrigationEntry {
  int32_t day;
  float depth;
};

struct BalsolCase {
  std::string name;
  StageThresholds th;
  ComputedIrrigationRules rules;
  float R0 = 50.0f;
  int32_t KFLAG = 0;
  float ETM = 5.0f;
  float P = 0.0f;
  float GG = 0.0f;
  int32_t DIA1 = 11;
  int32_t lastStage = 31;
  WATER_RESTRICTIONS restrictions{};
  std::vector<IrrigationEntry> entries;  // expected irrigation list
  float Rend = 0.0f;                     // expected reserve at the stretch end
  float SEASON_ETA = -1.0f;              // expected ETa when the case states it
};

class PeriodBalance : public ::testing::Test {
 protected:
  PeriodBalance() : points(std::make_unique<CURVE_POINTS>()), sink{*points, context, 0} {
    profile.IDADSO = 1;
    profile.NCAMAD = 1;
    profile.PROFI(1) = 0.0f;
    profile.PROFF(1) = 1.0f;
    profile.RU(1) = 100.0f;
    NFASE = 2;
    JULAN(1) = 1;
    JULAN(2) = 31;
    PROFRA(1) = PROFRA(2) = 0.5f;
    points->NPT1 = 1;
  }

  PeriodStretch stretchOf(const BalsolCase& c, float RU = 50.0f, float L = 25.0f) const {
    PeriodStretch s;
    s.DIA0 = 1;
    s.DIA1 = c.DIA1;
    s.lines = BalanceLines{1, RU, 0.0f, L, 0.0f};
    s.ETM = c.ETM;
    s.P = c.P;
    s.TAXSAI = c.ETM - c.P;
    s.GG = c.GG;
    s.rain = c.P;
    s.RUTILlast = RU;
    return s;
  }

  // Runs the case and checks the list, the end reserve and the water.
  void check(const BalsolCase& c, float RU = 50.0f, float L = 25.0f) {
    JULAN(2) = c.lastStage;
    const PeriodStretch s = stretchOf(c, RU, L);
    ReserveState state{c.R0, 0.0f, c.KFLAG, L, 0.0f};
    WaterTotals totals;
    PeriodIrrigationList list;
    peak = IrrigationPeak{};
    peak.REGANT = static_cast<float>(JULAN(1));
    book = std::make_unique<RestrictionBook>(c.restrictions);
    BALSOL(s, c.th, c.rules, {state, totals, list, peak, *book, sink});

    SCOPED_TRACE(c.name);
    ASSERT_EQ(list.NCONT, static_cast<int32_t>(c.entries.size()));
    float irrigation = 0.0f;
    for (int32_t i = 1; i <= list.NCONT; ++i) {
      EXPECT_EQ(list.NODIRE(i), c.entries[static_cast<std::size_t>(i - 1)].day) << "entry " << i;
      EXPECT_NEAR(list.REGA(i), c.entries[static_cast<std::size_t>(i - 1)].depth, kWaterTolerance)
          << "entry " << i;
      irrigation += list.REGA(i);
    }
    EXPECT_NEAR(state.R0, c.Rend, kWaterTolerance);
    EXPECT_NEAR(state.X, static_cast<float>(c.DIA1 - 1), 1e-4f);
    if (c.SEASON_ETA >= 0.0f) {
      EXPECT_NEAR(totals.SEASON_ETA, c.SEASON_ETA, kWaterTolerance);
    }
    EXPECT_GE(totals.SEASON_ETA, 0.0f);
    EXPECT_LE(totals.SEASON_ETA, c.ETM * static_cast<float>(c.DIA1 - 1) + kWaterTolerance);

    const float rain = c.P * static_cast<float>(c.DIA1 - 1);
    const float percolation = totals.SSAVIT + totals.EXCESS;
    EXPECT_NEAR(rain + irrigation + totals.ASCCAP - totals.SEASON_ETA - percolation,
                state.R0 - c.R0, kWaterTolerance)
        << "the water of the stretch does not close";
    lastTotals = totals;
    lastState = state;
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
  IrrigationPeak peak;
  std::unique_ptr<RestrictionBook> book;
  WaterTotals lastTotals;
  ReserveState lastState;
};

BalsolCase named(std::string name, StageThresholds th, ComputedIrrigationRules rules) {
  BalsolCase c;
  c.name = std::move(name);
  c.th = th;
  c.rules = rules;
  return c;
}

ComputedIrrigationRules scheme(int32_t MENUGR) {
  ComputedIrrigationRules r;
  r.MENUGR = MENUGR;
  return r;
}

// Below a constant limit L with no rain and no rise, R(t) = L exp(-ETm t / L)
// from the moment the limit is met; the mean ETa/ETm over [0, t] is
// (1 - exp(-ETm t / L)) / (ETm t / L).
float fallBelow(float L, float ETM, float t) { return L * std::exp(-ETM * t / L); }
float meanRatio(float L, float ETM, float t) {
  const float k = ETM * t / L;
  return (1.0f - std::exp(-k)) / k;
}

TEST_F(PeriodBalance, StretchesWithoutIrrigation) {
  std::vector<BalsolCase> cases;
  {
    // 50 - 2 x 10 = 30: above every threshold all along, ETa = ETm.
    BalsolCase c = named("above every threshold", {}, scheme(1));
    c.ETM = 2.0f;
    c.Rend = 30.0f;
    c.SEASON_ETA = 20.0f;
    cases.push_back(c);
  }
  {
    // Limit met on day 6 (25 mm at 5 mm/day); then R = 25 exp(-5 x 5 / 25).
    BalsolCase c = named("scheme 5 never irrigates", {}, scheme(5));
    c.Rend = fallBelow(25.0f, 5.0f, 5.0f);
    c.SEASON_ETA = 25.0f + (25.0f - c.Rend);
    cases.push_back(c);
  }
  {
    // Net gain 2 mm/day from 45: RU reached on day 3.5, 15 mm percolate.
    BalsolCase c = named("rain lifts the reserve above RU", {}, scheme(5));
    c.R0 = 45.0f;
    c.ETM = 1.0f;
    c.P = 3.0f;
    c.Rend = 50.0f;
    c.SEASON_ETA = 10.0f;
    cases.push_back(c);
  }
  {
    // Limit met on day 2; below it R tends to Req = L G / (ETm + G) = 25 x 2 / 7
    // as R = Req + (L - Req) exp(-7 t / 25), t = 9 days.
    BalsolCase c = named("capillary rise below the limit", {}, scheme(5));
    c.R0 = 30.0f;
    c.GG = 2.0f;
    const float Req = 25.0f * 2.0f / 7.0f;
    c.Rend = Req + (25.0f - Req) * std::exp(-7.0f * 9.0f / 25.0f);
    cases.push_back(c);
  }
  for (const auto& c : cases) check(c);
  EXPECT_GT(lastTotals.ASCCAP, 1.0f);  // the last case draws on the water table
}

TEST_F(PeriodBalance, EachSchemeTimingCriterionAndDepthRule) {
  std::vector<BalsolCase> cases;
  {
    // Scheme 1, ETm 4: the limit is met every 25 / 4 = 6.25 days (days 7.25,
    // 13.5, 19.75) and the root zone refilled to RU; 45 mm at the end.
    BalsolCase c = named("scheme 1: at the limit, to RU", {}, scheme(1));
    c.ETM = 4.0f;
    c.DIA1 = 21;
    c.entries = {{7, 25.0f}, {13, 25.0f}, {19, 25.0f}};
    c.Rend = 45.0f;
    c.SEASON_ETA = 80.0f;
    cases.push_back(c);
  }
  {
    // Scheme 6: 1 mm each time the limit is met (every 0.25 day from 26 mm at
    // 4 mm/day): 1.25, 1.5, 1.75 form one entry of day 1; the last, at the
    // stretch end, opens day 2.
    BalsolCase c = named("scheme 6: 1 mm at the limit, one entry a day", {0.0f, 0.0f, -1.0f, 0.0f}, scheme(6));
    c.rules.DOTVOL = 1.0f;
    c.R0 = 26.0f;
    c.ETM = 4.0f;
    c.DIA1 = 2;
    c.entries = {{1, 3.0f}, {2, 1.0f}};
    c.Rend = 26.0f;
    cases.push_back(c);
  }
  {
    // Criterion 2 (75 % of RU = 37.5 mm) above the limit, rule 1 (85 % of RU
    // = 42.5 mm): 5 mm each day from day 3.5; 42.5 - 5 x 0.5 at the end.
    BalsolCase c = named("criterion 2, rule 1", {0.0f, 0.75f, 0.0f, 0.0f}, scheme(2));
    c.rules.DOTPER = 0.85f;
    c.DIA1 = 7;
    c.entries = {{3, 5.0f}, {4, 5.0f}, {5, 5.0f}, {6, 5.0f}};
    c.Rend = 40.0f;
    c.SEASON_ETA = 30.0f;
    cases.push_back(c);
  }
  {
    // Criterion 5 (the limit itself), rule 3 (20 mm): days 6 and 10.
    BalsolCase c = named("criterion 5, rule 3", {0.0f, 0.0f, -1.0f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 20.0f;
    c.entries = {{6, 20.0f}, {10, 20.0f}};
    c.Rend = 40.0f;
    cases.push_back(c);
  }
  {
    // Criterion 1 (ETa/ETm 0.95), rule 3 (30 mm). From 33 mm at 4 mm/day the
    // limit is met on day 3; the mean ratio since then is 0.9535 after 0.6 day
    // and 0.9460 after 0.7: irrigation on day 3.7 at 25 exp(-0.112) mm. It
    // overfills RU; the rest runs 5.3 days at 4 mm/day from 50.
    BalsolCase c = named("criterion 1, rule 3 over RU", {0.95f, 0.0f, 0.0f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 30.0f;
    c.R0 = 33.0f;
    c.ETM = 4.0f;
    c.DIA1 = 9;
    c.entries = {{3, 30.0f}};
    c.Rend = 50.0f - 4.0f * 5.3f;
    c.SEASON_ETA = 8.0f + (25.0f - fallBelow(25.0f, 4.0f, 0.7f)) + 4.0f * 5.3f;
    cases.push_back(c);
  }
  {
    // Criterion 4 (90 % of the limit = 22.5 mm) is reached 0.7 day below the
    // limit (25 exp(-0.16 t) <= 22.5 from t = 0.6585); rule 4 adds one day of
    // the current ETa: mean ratio x ETm. Then the limit again and the last
    // short sub-step up to day 4.
    BalsolCase c = named("criterion 4, rule 4", {0.0f, 0.0f, 0.9f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 0.9f;
    c.R0 = 33.0f;
    c.ETM = 4.0f;
    c.DIA1 = 4;
    const float depth = meanRatio(25.0f, 4.0f, 0.7f) * 4.0f;
    const float R2 = fallBelow(25.0f, 4.0f, 0.7f) + depth;
    const float x3 = 2.7f + (R2 - 25.0f) / 4.0f;
    c.entries = {{3, depth}};
    c.Rend = fallBelow(25.0f, 4.0f, 3.0f - x3);
    cases.push_back(c);
  }
  {
    // Scheme 1, last stage date on day 11, NATEFI 4: no water from day 7 on.
    // The limit on day 6 is still watered, the one on day 11 is not.
    BalsolCase c = named("scheme 1, NATEFI 4", {}, scheme(1));
    c.rules.NATEFI = 4;
    c.lastStage = 11;
    c.entries = {{6, 25.0f}};
    c.Rend = 25.0f;
    cases.push_back(c);
  }
  {
    // NATEFI 5: day 6 is already in the days without water; the reserve
    // falls below the limit to the end.
    BalsolCase c = named("scheme 1, NATEFI 5", {}, scheme(1));
    c.rules.NATEFI = 5;
    c.lastStage = 11;
    c.Rend = fallBelow(25.0f, 5.0f, 5.0f);
    cases.push_back(c);
  }
  for (const auto& c : cases) check(c);
}

TEST_F(PeriodBalance, PeakRateOfTheScheme1Stretch) {
  BalsolCase c = named("scheme 1", {}, scheme(1));
  c.ETM = 4.0f;
  c.DIA1 = 21;
  c.entries = {{7, 25.0f}, {13, 25.0f}, {19, 25.0f}};
  c.Rend = 45.0f;
  check(c);
  // 25 mm over the 6.25 days to the next irrigation; the later of two equal
  // rates bounds the peak.
  EXPECT_FLOAT_EQ(peak.CAUDAL, 4.0f);
  EXPECT_FLOAT_EQ(peak.RPONT1, 13.5f);
  EXPECT_FLOAT_EQ(peak.RPONT2, 19.75f);
  EXPECT_EQ(peak.IPONT1, 13);
  EXPECT_EQ(peak.IPONT2, 19);
  EXPECT_FLOAT_EQ(peak.REGANT, 19.75f);
  EXPECT_EQ(peak.ISREG, 1);
}

TEST_F(PeriodBalance, FirstDayOfTheSeason) {
  std::vector<BalsolCase> cases;
  {
    // Below the limit on the first stage day, scheme 1: refilled at once and
    // listed on the first stage day itself.
    BalsolCase c = named("scheme 1 under the limit on day 1", {}, scheme(1));
    c.R0 = 20.0f;
    c.KFLAG = 1;
    c.DIA1 = 5;
    c.entries = {{1, 30.0f}};
    c.Rend = 30.0f;
    c.SEASON_ETA = 20.0f;
    cases.push_back(c);
  }
  {
    // Criterion 1 fires in the first sub-step (mean ratio about 0.79): the
    // irrigation is dated at the season start, the sub-step walked before it
    // never happened (ETa = 4 x 4 exactly), and being at a whole day below
    // the limit it is listed on the day before the first stage day.
    BalsolCase c = named("first sub-step dated at the season start", {0.95f, 0.0f, 0.0f, 0.0f}, scheme(2));
    c.rules.DOTPER = 0.9f;
    c.R0 = 20.0f;
    c.KFLAG = 1;
    c.ETM = 4.0f;
    c.DIA1 = 5;
    c.entries = {{0, 25.0f}};
    c.Rend = 29.0f;
    c.SEASON_ETA = 16.0f;
    cases.push_back(c);
  }
  {
    // Criterion 5, rule 4, 20 mm on the first day (limit 25): the ratio of
    // the moment is 20 / 25, so 0.8 x 5 = 4 mm; still below, the first
    // sub-step gives its own day of ETa (not dated back: rule 4); above the
    // limit the rule gives 0.9 mm at each meeting. All on day 1.
    BalsolCase c = named("rule 4 on the first day", {0.0f, 0.0f, -1.0f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 0.9f;
    c.R0 = 20.0f;
    c.KFLAG = 1;
    c.DIA1 = 2;
    const float R1 = 24.0f * std::exp(-5.0f * 0.1f / 25.0f);
    const float ratio = (24.0f - R1) / 5.0f / 0.1f;  // Y / dt, Y = (R0 - R1) / B
    const float R2 = R1 + ratio * 5.0f;
    const float x4 = 0.1f + (R2 - 25.0f) / 5.0f + 0.9f / 5.0f;
    c.entries = {{1, 4.0f + ratio * 5.0f + 0.9f + 0.9f}};
    c.Rend = 25.9f - 5.0f * (1.0f - x4);
    cases.push_back(c);
  }
  for (const auto& c : cases) check(c);
}

TEST_F(PeriodBalance, MoistureCriterionAndRuleOnASoilOfFieldCapacity) {
  // Field capacity 30 %, wilting point 10 % by volume: 200 mm/m, RU 100 mm at
  // 0.5 m, limit 50. Moisture 22 % holds 10 x 0.5 x 12 = 60 mm (above the
  // limit), 28 % holds 90 mm. From 100 at 5 mm/day: 60 on day 9, filled to 90,
  // 80 at the end.
  profile.IDADSO = 2;
  profile.CC(1) = 30.0f;
  profile.CE(1) = 10.0f;
  profile.RU(1) = 200.0f;
  BalsolCase c = named("criterion 3, rule 2", {0.0f, 0.0f, 0.0f, 22.0f}, scheme(2));
  c.rules.HUMMAI = 28.0f;
  c.R0 = 100.0f;
  c.entries = {{9, 30.0f}};
  c.Rend = 80.0f;
  c.SEASON_ETA = 50.0f;
  check(c, 100.0f, 50.0f);
}

TEST_F(PeriodBalance, Restrictions) {
  std::vector<BalsolCase> cases;
  {
    // Criterion 2 at 37.5 mm (day 3.5) inside a restriction period of days
    // 1-5 with no water left: refused. The reserve, falling on, is still at
    // the limit when the period ends (day 6): the 15 mm are given then. The
    // next meeting of 37.5 mm (day 6.5) is less than a day after it: refused
    // for a fixed depth; the limit on day 9 is watered.
    BalsolCase c = named("refused, then given when the period ends", {0.0f, 0.75f, 0.0f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 15.0f;
    c.DIA1 = 9;
    c.restrictions.NUMPER = 1;
    c.restrictions.INICLI(1) = 1;
    c.restrictions.IFIMLI(1) = 5;
    c.restrictions.VOL(1) = 0.0f;
    c.entries = {{6, 15.0f}, {9, 15.0f}};
    c.Rend = 40.0f;
    c.SEASON_ETA = 40.0f;
    cases.push_back(c);
  }
  {
    // 8 mm left in a period of days 1-20: the 15 mm on day 3.5 are capped at
    // 8; the next meeting (day 5.1) finds nothing left: the reserve falls to
    // the limit (day 7.6) and below it to the end, 3.4 days.
    BalsolCase c = named("capped by the volume left", {0.0f, 0.75f, 0.0f, 0.0f}, scheme(2));
    c.rules.DOTVOL = 15.0f;
    c.restrictions.NUMPER = 1;
    c.restrictions.INICLI(1) = 1;
    c.restrictions.IFIMLI(1) = 20;
    c.restrictions.VOL(1) = 8.0f;
    c.entries = {{3, 8.0f}};
    c.Rend = fallBelow(25.0f, 5.0f, 3.4f);
    cases.push_back(c);
  }
  for (const auto& c : cases) check(c);
  EXPECT_FLOAT_EQ(book->restrictions.VOL(1), 0.0f);
}

TEST_F(PeriodBalance, SubStepGrid) {
  struct GridCase {
    const char* name;
    float X, DME;
    int32_t NDFIM;
    float T;
  };
  const GridCase cases[] = {
      {"on a tenth", 2.0f, 6.0f, 60, 0.1f},
      {"between tenths: back onto the grid first", 2.98383f, 0.01617f, 1, 0.01617f},
      {"between tenths, whole tenths after", 2.75f, 2.25f, 23, 0.05f},
      {"a hair past a tenth", 3.00005f, 0.99995f, 10, 0.09995f},
      {"a hair short of a tenth: runs on to the next", 2.999999f, 1.000001f, 10, 0.100001f},
      {"shorter than a tenth at a tenth", 4.0f, 0.05f, 0, 0.1f},
  };
  for (const auto& c : cases) {
    const BelowLimitGrid g = belowLimitGrid(c.X, c.DME);
    EXPECT_EQ(g.NDFIM, c.NDFIM) << c.name;
    EXPECT_NEAR(g.T, c.T, 1e-5f) << c.name;
    if (g.NDFIM > 0) {  // the walk ends at the stretch end
      EXPECT_NEAR(g.T + 0.1f * static_cast<float>(g.NDFIM - 1), c.DME, 1e-4f) << c.name;
    }
  }
}

TEST(Ponta, PeakRate) {
  struct PontaCase {
    const char* name;
    IrrigationPeak before;
    float DX, depth;
    int32_t day;
    float CAUDAL, Q1, RPONT1, RPONT2;
    int32_t IPONT1;
  };
  IrrigationPeak none;
  IrrigationPeak counted;
  counted.ISREG = 1;
  counted.REGA0 = 25.0f;
  counted.REGANT = 7.25f;
  counted.IPONT2 = 7;
  IrrigationPeak higher = counted;
  higher.CAUDAL = 5.0f;
  const PontaCase cases[] = {
      {"first of the season", none, 7.25f, 25.0f, 7, 0.0f, 0.0f, 0.0f, 0.0f, 0},
      {"on the first stage day", counted, 1.0f, 25.0f, 1, 0.0f, 0.0f, 0.0f, 0.0f, 0},
      {"25 mm over 6.25 days", counted, 13.5f, 25.0f, 13, 4.0f, 4.0f, 7.25f, 13.5f, 7},
      {"one day or less counts for nothing", counted, 8.25f, 25.0f, 8, 0.0f, 0.0f, 0.0f, 0.0f, 0},
      {"below the peak so far", higher, 13.5f, 25.0f, 13, 5.0f, 4.0f, 0.0f, 0.0f, 0},
  };
  for (const auto& c : cases) {
    IrrigationPeak p = c.before;
    PONTA(p, c.DX, c.depth, c.day, 1);
    EXPECT_FLOAT_EQ(p.CAUDAL, c.CAUDAL) << c.name;
    EXPECT_FLOAT_EQ(p.Q1, c.Q1) << c.name;
    EXPECT_FLOAT_EQ(p.RPONT1, c.RPONT1) << c.name;
    EXPECT_FLOAT_EQ(p.RPONT2, c.RPONT2) << c.name;
    EXPECT_EQ(p.IPONT1, c.IPONT1) << c.name;
    EXPECT_EQ(p.ISREG, 1) << c.name;
    EXPECT_FLOAT_EQ(p.REGA0, c.depth) << c.name;
    EXPECT_FLOAT_EQ(p.REGANT, c.DX) << c.name;
    EXPECT_EQ(p.IPONT2, c.day) << c.name;
  }
}

}  // namespace
}  // namespace zorval
