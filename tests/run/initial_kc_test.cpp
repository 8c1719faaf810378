// The initial-stage Kc of a crop that asks for an automatic value, settled
// before its final balance run, with a stand-in for the quiet passes of the
// balance that records each call and answers with given irrigations; and the
// soil water a crop of a sequence starts from.
//
// The monthly run: stage 1 from 1/4 (day 91) to 1/5 (day 121), rain 2.0 and
// ET0 4.0 mm/day in every month, 3 rain days (Ndc), 120 mm/m of available
// water in the top layer (not a sandy soil). By hand, with the light-wetting
// (below 10 mm) and heavy-wetting (above 40 mm) tables at ET0 4.0 mm/day:
//   rain alone: 60 mm in 3 wettings, every 10 days, 6 mm each: light, 0.23;
//   2 irrigations of 40 mm in all: 5 wettings, every 6 days, 100/6 = 16.7 mm:
//     light 0.57 - 0.23 x 2/3 = 0.417, heavy 1.01 - 0.26 x 2/3 = 0.837,
//     0.417 + 0.420 x (16.7 - 10)/30 = 0.510;
//   1 irrigation of 0 mm: 4 wettings, every 7.5 days, 60/7.5 = 8 mm: light,
//     0.34 - 0.11 x 0.5/3 = 0.322.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "run/initial_kc.h"

using namespace zorval;

namespace {

struct PassCall {
  int32_t IKCINI;
  float kcAtCall;
};

// Answers pass i (from 1) with the i-th pair of the list, or its last pair.
struct StandInBalance {
  std::vector<std::pair<int32_t, float>> answers;
  std::vector<PassCall> calls;

  InitialStagePass pass() {
    return [this](Runtime&, RUN_DATA& s, int32_t IKCINI, SEASON_RESULT_SCALARS& counts) {
      calls.push_back({IKCINI, s.run.crop.RKC(1)});
      const std::size_t i = std::min(calls.size(), answers.size()) - 1;
      counts.NREGASINI += answers.at(i).first;
      counts.SOMREGASINI += answers.at(i).second;
    };
  }
};

void setStageDates(RUN_DATA& s) {
  CROP_PARAMETERS& crop = s.run.crop;
  const int32_t day[] = {1, 1, 1, 30}, month[] = {4, 5, 7, 9};
  const float kc[] = {0.3f, 0.3f, 1.0f, 0.5f};
  crop.NFASE = 4;
  crop.NCORTE = 4;
  for (int32_t i = 1; i <= 4; ++i) {
    crop.ID(i) = crop.IDCORT(i) = day[i - 1];
    crop.IMF(i) = crop.IMCORT(i) = month[i - 1];
    crop.JULAN(i) = JULIAN(day[i - 1], month[i - 1], s.calendar);
    crop.RKC(i) = kc[i - 1];
  }
}

// The run state of a crop whose automatic initial Kc the set-up has taken
// out of its file (RKC(1) = RKC(2) = 0.3), on the calendar from January 2001.
std::unique_ptr<RUN_DATA> automaticKcRun(int32_t ITEMPO, int32_t scheme, float Ndc) {
  auto s = std::make_unique<RUN_DATA>();
  MUDREF(1, s->calendar, 2001);
  SOMADI(s->calendar, ITEMPO);
  s->timeStep.ITEMPO = ITEMPO;
  setStageDates(*s);
  DEFPER(ITEMPO, s->calendar, s->run.crop.NFASE, s->run.crop.JULAN, s->timeStep.IPRINI, s->timeStep.IPRFIM);
  s->run.climate.ET0.fill(4.0f);
  s->run.climate.PRECIP.fill(2.0f);
  s->soil.RU(1) = 120.0f;
  s->stageLimits.RUTIL(1) = 60.0f;
  s->run.scheme.MENUGR = scheme;
  s->run.scheme.PERSEM = 1.0f;
  s->run.VOLPREINI = 6.0f;
  s->run.cropVOLPREINI = 6.0f;
  s->run.DIASPREINI = Ndc;
  return s;
}

struct IterationCase {
  const char* name;
  int32_t scheme;
  float Ndc;
  bool automatic;                                  // false: the crop gives its own first Kc
  std::vector<std::pair<int32_t, float>> answers;  // irrigations and their depth, per pass
  std::vector<int32_t> passes;                     // IKCINI of each pass
  float kc;                                        // Kc of the initial stage on the final run
};

TEST(settleInitialKc, PassesOfTheBalanceAndTheKcOfTheFinalRun) {
  const std::vector<std::pair<int32_t, float>> moving = {{2, 40.0f}, {1, 0.0f}};
  std::vector<std::pair<int32_t, float>> alternating;
  for (int i = 0; i < 10; ++i) alternating.push_back(moving[i % 2]);
  const IterationCase cases[] = {
      {"a crop with its own Kc: no pass", 1, 3.0f, false, {{0, 0.0f}}, {}, 0.8f},
      {"scheme 1, no irrigation in the pass: one pass, rain alone", 1, 3.0f, true, {{0, 0.0f}}, {0}, 0.23f},
      {"scheme 1, 2 irrigations of 40 mm: passes 0 and 2", 1, 3.0f, true, {{2, 40.0f}}, {0, 2}, 0.510f},
      {"scheme 2 as scheme 1", 2, 3.0f, true, {{2, 40.0f}}, {0, 2}, 0.510f},
      {"a Kc that keeps moving: ten passes, the eleventh cycle's Kc", 1, 3.0f, true, alternating,
       {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, 0.322f},
      {"scheme 5: no pass, rain alone", 5, 3.0f, true, {{2, 40.0f}}, {}, 0.23f},
      {"scheme 6 past its question: no pass", 6, 3.0f, true, {{2, 40.0f}}, {}, 0.23f},
      {"Ndc 0: no estimate, the starting value", 1, 0.0f, true, {{2, 40.0f}}, {}, 0.3f},
  };
  ScriptFrame frame;
  Runtime rt(frame);
  for (const IterationCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = automaticKcRun(kMonthlyStep, c.scheme, c.automatic ? c.Ndc : 0.0f);
    if (!c.automatic) {
      s->run.VOLPREINI = 0.0f;
      s->run.crop.RKC(1) = s->run.crop.RKC(2) = 0.8f;
    }
    StandInBalance balance{c.answers, {}};
    settleInitialKc(rt, *s, balance.pass());
    std::vector<int32_t> passes;
    for (const PassCall& p : balance.calls) passes.push_back(p.IKCINI);
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(s->IKCINI, kFinalRun);
    EXPECT_EQ(s->run.VOLPREINI, 0.0f);
    EXPECT_NEAR(s->run.crop.RKC(1), c.kc, 0.0015f);
    EXPECT_NEAR(s->run.crop.RKC(2), c.kc, 0.0015f);
    // The Kc of April, the month of the initial stage, is the settled value
    // (without an estimate the set-up built it, not this step).
    if (c.automatic && c.Ndc > 0) {
      EXPECT_NEAR(s->run.kc.DKC(4), c.kc, 0.0015f);
    }
  }
}

TEST(settleInitialKc, EachPassRunsOnTheKcOfItsCycle) {
  ScriptFrame frame;
  Runtime rt(frame);
  auto s = automaticKcRun(kMonthlyStep, 1, 3.0f);
  StandInBalance balance{{{2, 40.0f}}, {}};
  settleInitialKc(rt, *s, balance.pass());
  ASSERT_EQ(balance.calls.size(), 2u);
  EXPECT_NEAR(balance.calls[0].kcAtCall, 0.23f, 0.0015f);
  EXPECT_NEAR(balance.calls[1].kcAtCall, 0.510f, 0.0015f);
}

// Scheme 3 makes no pass: its given irrigations before the second stage date
// count as wettings with their depths. Two of 20 mm before day 121 give the
// Kc of two irrigations of 40 mm in all; one on 1/6 and one of a fraction of
// the available water after it do not count.
TEST(settleInitialKc, GivenIrrigationsBeforeTheSecondStageDateAreWettings) {
  ScriptFrame frame;
  Runtime rt(frame);
  auto s = automaticKcRun(kMonthlyStep, kSchemeFixedDates, 3.0f);
  IRRIGATION_CALENDAR& given = s->run.irrigations;
  const int32_t day[] = {10, 20, 1}, month[] = {4, 4, 6};
  given.NREGPR = 3;
  for (int32_t i = 1; i <= 3; ++i) {
    given.IDPR(i) = day[i - 1];
    given.IMPR(i) = month[i - 1];
    given.NDREGA(i) = JULIAN(day[i - 1], month[i - 1], s->calendar);
    given.VOLUME(i) = i < 3 ? 20.0f : 0.5f;
  }
  StandInBalance balance{{{0, 0.0f}}, {}};
  settleInitialKc(rt, *s, balance.pass());
  EXPECT_TRUE(balance.calls.empty());
  EXPECT_NEAR(s->run.crop.RKC(1), 0.510f, 0.0015f);
  EXPECT_EQ(s->IKCINI, kFinalRun);
}

// A daily run: the first estimate from half the available water at the start
// and ET0 4.0 mm/day on the first stage day. The soil at half its available
// water stands for a wetting 6 days before, of half the water the top 0.15 m
// holds: 120 x 0.15 x 0.5 x 0.5 = 4.5 mm, light: 0.417 on every day of the
// initial stage.
TEST(settleInitialKc, DailyRunTakesTheFirstEstimateThroughTheInitialStage) {
  ScriptFrame frame;
  Runtime rt(frame);
  auto s = automaticKcRun(kDailyStep, 1, 3.0f);
  s->run.scheme.PERSEM = 0.5f;
  StandInBalance balance{{{2, 40.0f}}, {}};
  settleInitialKc(rt, *s, balance.pass());
  EXPECT_TRUE(balance.calls.empty());
  const INITIAL_KC_START& start = s->run.initialKc;
  EXPECT_EQ(start.INTREG0, 6);
  EXPECT_NEAR(start.DOTREG0, 4.5f, 1e-4f);
  EXPECT_FLOAT_EQ(start.VOLPREINI, 6.0f);
  EXPECT_FLOAT_EQ(start.DIASPREINI, 3.0f);
  for (int32_t day = 91; day <= 121; ++day) EXPECT_NEAR(s->run.kc.DKC(day), 0.417f, 0.0015f) << day;
  EXPECT_EQ(s->run.VOLPREINI, 0.0f);
  EXPECT_EQ(s->IKCINI, kFinalRun);
}

// The later years of a daily series read the crop once, and the final run
// of the first year has set VOLPREINI to 0: each year still makes its own
// estimate, from its own soil water and ET0, the one a run of that year
// alone makes. Year 1 starts at half its available water (0.417, above);
// year 2 starts full, with ET0 6.0 mm/day.
TEST(settleInitialKc, EveryYearOfADailySeriesMakesItsOwnEstimate) {
  ScriptFrame frame;
  Runtime rt(frame);
  StandInBalance none{{{0, 0.0f}}, {}};
  auto series = automaticKcRun(kDailyStep, 1, 3.0f);
  series->run.scheme.PERSEM = 0.5f;
  settleInitialKc(rt, *series, none.pass());
  const float first = series->run.crop.RKC(1);
  EXPECT_NEAR(first, 0.417f, 0.0015f);
  EXPECT_EQ(series->run.VOLPREINI, 0.0f);
  // Year 2: the same crop, not read again.
  series->run.scheme.PERSEM = 1.0f;
  series->run.climate.ET0.fill(6.0f);
  settleInitialKc(rt, *series, none.pass());

  auto alone = automaticKcRun(kDailyStep, 1, 3.0f);
  alone->run.climate.ET0.fill(6.0f);
  settleInitialKc(rt, *alone, none.pass());
  EXPECT_FLOAT_EQ(series->run.crop.RKC(1), alone->run.crop.RKC(1));
  EXPECT_NE(series->run.crop.RKC(1), first);
  for (int32_t day = 91; day <= 121; ++day) EXPECT_FLOAT_EQ(series->run.kc.DKC(day), alone->run.kc.DKC(day)) << day;
}

struct CarryCase {
  const char* name;
  int32_t ISEC, ISEBAL, IANK;
  float R0, PROFLI;
  float PERSEM;  // expected
};

// One layer of 100 mm/m down to 1.5 m: 80 mm of available water down to
// 0.8 m.
TEST(carryOverSoilWater, TheNextCropStartsFromThePreviousReserve) {
  const CarryCase cases[] = {
      {"second crop of a sequence", 2, 0, 1, 40.0f, 0.8f, 0.5f},
      {"a full profile", 3, 0, 1, 80.0f, 0.8f, 1.0f},
      {"more than the profile holds is cut to 1", 2, 0, 1, 96.0f, 0.8f, 1.0f},
      {"first crop of a later year, asked for", 1, 1, 2, 20.0f, 0.8f, 0.25f},
      {"first crop of a later year, not asked for", 1, 0, 2, 20.0f, 0.8f, 0.7f},
      {"first year: what the irrigation data gave", 1, 1, 1, 20.0f, 0.8f, 0.7f},
      {"no root depth: what the irrigation data gave", 2, 0, 1, 20.0f, 0.0f, 0.7f},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = std::make_unique<RUN_DATA>();
    s->soil.NCAMAD = 1;
    s->soil.PROFI(1) = 0.0f;
    s->soil.PROFF(1) = 1.5f;
    s->soil.RU(1) = 100.0f;
    s->run.IANK = c.IANK;
    s->run.R0 = c.R0;
    s->run.PROFLI = c.PROFLI;
    s->run.scheme.PERSEM = s->run.scheme.HUMINI = 0.7f;
    carryOverSoilWater(*s, c.ISEC, c.ISEBAL);
    EXPECT_NEAR(s->run.scheme.PERSEM, c.PERSEM, 1e-5f);
    EXPECT_NEAR(s->run.scheme.HUMINI, c.PERSEM, 1e-5f);
  }
}

}  // namespace
