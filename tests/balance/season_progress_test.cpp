// Every season ends, from any starting state, and its water closes; a pass
// that would not advance stops in order, naming the crop, the year and the day.

#include <algorithm>
#include <cmath>

#include "balance/step_guard.h"
#include "frame/program_stop.h"
#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

struct StartCase {
  const char* name;
  const char* roots;   // root depth at the three stage dates, the crop file's line
  const char* scheme;  // the scheme file's text
  bool rainLater;      // rain of 3 mm/day from 10 May; none before
  const char* p = "  50.00  50.00  50.00";  // the crop file's line of p at the stage dates, %
};

class SeasonFromAnyStart : public SeasonTest, public ::testing::WithParamInterface<StartCase> {};

// Stage dates 01/04, 01/06, 30/09; a two-metre soil of 100 mm/m; ETm 5 mm/day.
TEST_P(SeasonFromAnyStart, EndsAndCloses) {
  const StartCase& c = GetParam();
  write("raiz_CUL.txt", std::string("    1    3   A   B   C   \n 1/ 4\n 1/ 6\n30/ 9\n") + c.p + "\n" +
                            c.roots + "\n   1.00\n 1\n 2\n 1/ 4\n30/ 9\n   1.00   1.00\n");
  write("fundo_SOL.txt", " 1\n 1\n   0.00   2.00 100.00\n");
  write("cinco_ET0.txt", dailyClimateFile(5.0f));
  write("chuva_PRE.txt", dailyClimateFile([&](int d, int m) {
          return c.rainLater && (m > 5 || (m == 5 && d >= 10)) ? 3.0f : 0.0f;
        }));
  write("esquema_ESQ.txt", c.scheme);
  frame_.click(1, 1);  // the one-year climate files: the reader's pause
  SeasonSetup s;
  s.crop = "raiz";
  s.soil = "fundo";
  s.et0 = "cinco";
  s.rain = "chuva";
  s.scheme = "esquema";
  s.years = "2001";
  s.output = c.name;
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_NEAR(w.ETm, 5.0f * 182.0f, 0.05f);  // 01/04 to 30/09
  EXPECT_LE(w.ETa, w.ETm + 0.01f);
  EXPECT_GE(w.ETa, 0.0f);
  EXPECT_GE(years[0].outcome.R0, 0.0f);
  EXPECT_LE(years[0].outcome.R0, years[0].RUend + 0.001f);
  EXPECT_NEAR(seasonClosureResidual(w), 0.0f, closureTolerance(182));
  // The reserve stays within the available water at every curve point.
  const CURVE_POINTS& p = driver_.points;
  for (int32_t i = 1; i <= p.NPT1; ++i) EXPECT_GE(p.R0X(i), -0.001f) << p.DIAX(i);
}

INSTANTIATE_TEST_SUITE_P(
    DryStarts, SeasonFromAnyStart,
    ::testing::Values(
        // Rainfed, roots growing from 0.6 m to 1.7 m, a dry root zone and a dry
        // soil below: nothing to take up for weeks.
        StartCase{"sequeiro_seco", "   0.60   1.70   1.70", "5\n0.0 0.0 0\n", true},
        StartCase{"sequeiro_seco_sem_chuva", "   0.60   1.70   1.70", "5\n0.0 0.0 0\n", false},
        StartCase{"sequeiro_fundo_cheio", "   0.60   1.70   1.70", "5\n0.0 1.0 0\n", true},
        // Roots from nothing: the reserve and the limit both start at 0.
        StartCase{"sequeiro_sem_raiz", "   0.00   1.00   1.00", "5\n0.0 0.0 0\n", true},
        // A ratio criterion met at the first moment, with a depth rule that has
        // nothing to give: the next attempt waits for the next sub-step.
        StartCase{"razao_nada_a_dar", "   0.60   1.70   1.70", "2\n0.3 0.0 0\n3\n1\n0.9\n0.9\n1\n0.2\n", true},
        // Global requirements from a dry start with roots from nothing.
        StartCase{"globais_sem_raiz", "   0.00   1.00   1.00", "6\n0.0 0.0 0\n", false},
        // The limit falls to 0 at the second stage date (p 100 %) on a dry root zone.
        StartCase{"limite_a_zero", "   0.60   1.70   1.70", "5\n0.0 0.0 0\n", true, "  50.00 100.00 100.00"},
        StartCase{"limite_a_zero_sem_raiz", "   0.00   1.00   1.00", "5\n0.0 0.0 0\n", false, " 100.00  50.00  50.00"},
        StartCase{"limite_a_zero_globais", "   0.60   1.70   1.70", "6\n0.0 0.0 0\n", true, "  50.00 100.00 100.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The last guard: a period balance that never moves the time on.
void frozenPeriod(const PeriodStretch& stretch, const StageThresholds&, const ComputedIrrigationRules&,
                  const PeriodBooks& books) {
  for (;;) countBalanceSteps(books.state.steps, static_cast<float>(stretch.DIA0) + books.state.X);
}

TEST_F(SeasonTest, ABalanceThatDoesNotAdvanceStopsInOrder) {
  SeasonSetup s;
  s.output = "parado";
  driver_.run(s);  // milho in 1995: the records of a season
  KC_SERIES kc;
  for (int32_t k = 1; k <= 12; ++k) kc.DKC(k) = 1.0f;
  CLIMATE_SERIES climate;
  for (int32_t k = 1; k <= 12; ++k) climate.ET0(k) = 4.0f;
  CAPILLARY_RISE rise;
  SCHEME_HEADER header;
  header.MENUGR = kSchemeNoIrrigation;
  SCHEME_THRESHOLDS thresholds;
  WATER_RESTRICTIONS restrictions;
  const SeasonData data{driver_.crop, driver_.soil,     driver_.limits, kc,          climate,
                        rise,         driver_.calendar, driver_.timeStep, header, thresholds,
                        driver_.irrigations, restrictions};
  SeasonCall call;
  call.IANO = 1995;
  call.CODCUL = "milho";
  call.ISEQUE = 1;
  call.computedPeriod = frozenPeriod;
  SeasonBlocks blocks{driver_.requirements, driver_.totals, driver_.points, driver_.lines};
  SeasonOutcome outcome;
  try {
    BALHID(rt_, data, call, blocks, outcome);
    FAIL() << "the balance went on";
  } catch (const BalanceStalled& stalled) {
    // The first stretch: milho's first stage day, 15/04.
    EXPECT_EQ(static_cast<int32_t>(stalled.day), driver_.crop.JULAN(1));
  }
  const int w = frame_.activeWindow();
  EXPECT_TRUE(frame_.showsText(w, "ERRO ! O balanço hídrico não avança:"));
  EXPECT_TRUE(frame_.showsText(w, "cultura milho, ano 1995, dia 15/ 4"));
}

}  // namespace
}  // namespace zorval::testing_balance
