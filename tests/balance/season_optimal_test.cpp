// Scheme 4 through the program's own run steps: the date of one irrigation
// that the search chooses is the one whose scheme-3 season, with that single
// irrigation, loses least; the final pass is that scheme-3 season.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

// The example maize (15/4 to 20/9) with 60 days before harvest without
// irrigation: the last allowed day is 22/7.
constexpr int kNATEFI = 60;
constexpr int kFirstDay = 15;  // July
constexpr int kLastDay = 22;

std::string schemeFile(int type, int day, float depth = 30.0f) {
  char text[96];
  std::snprintf(text, sizeof text, "%d\n0.8 0.6 %d\n1\n%2d/ 7\n%11.2f\n", type, kNATEFI, day, depth);
  return text;
}

struct TimeStepCase {
  const char* et0;
  const char* rain;
};

class OptimalCalendar : public SeasonTest, public ::testing::WithParamInterface<TimeStepCase> {
 protected:
  SeasonSetup setup(const std::string& scheme, const std::string& output) const {
    SeasonSetup s;
    s.et0 = GetParam().et0;
    s.rain = GetParam().rain;
    s.scheme = scheme;
    s.output = output;
    if (std::string(s.et0) == "beja_dia") s.years = "2019";
    return s;
  }
  // The season of a single irrigation on day `day` of July, as a calendar of
  // given dates.
  SeasonYear givenSeason(int day) {
    const std::string code = "dia" + std::to_string(day);
    write(code + "_ESQ.txt", schemeFile(3, day));
    const auto years = driver_.run(setup(code, code));
    EXPECT_EQ(years.size(), 1u);
    return years.at(0);
  }
};

TEST_P(OptimalCalendar, OneIrrigationGoesToTheDayOfLeastLoss) {
  std::vector<SeasonYear> given;
  for (int d = kFirstDay; d <= kLastDay; ++d) given.push_back(givenSeason(d));
  // The least loss, the later day on a tie.
  int best = kFirstDay;
  float least = given[0].outcome.scalars.QUEBRA;
  for (int d = kFirstDay; d <= kLastDay; ++d) {
    const float q = given[d - kFirstDay].outcome.scalars.QUEBRA;
    if (q <= least) {
      least = q;
      best = d;
    }
  }
  // The losses differ from day to day, or the test would show nothing.
  EXPECT_GT(given.front().outcome.scalars.QUEBRA - least + given.back().outcome.scalars.QUEBRA - least, 1e-5f);

  write("opt_ESQ.txt", schemeFile(4, kFirstDay));
  for (int i = 0; i < 4; ++i) frame_.clickText("<procurar novo mínimo>");
  const auto years = driver_.run(setup("opt", "opt"));
  ASSERT_EQ(years.size(), 1u);
  const SeasonYear& y = years[0];
  const SeasonYear& chosen = given[best - kFirstDay];
  EXPECT_EQ(y.outcome.MGRAF, 1);
  EXPECT_NEAR(y.outcome.scalars.QUEBRA, least, 1e-6f);
  EXPECT_NEAR(y.totals.SEASON_ETA, chosen.totals.SEASON_ETA, 1e-3f);
  EXPECT_NEAR(y.totals.SEASON_ETM, chosen.totals.SEASON_ETM, 1e-3f);
  EXPECT_NEAR(y.outcome.sums.finalWater, chosen.outcome.sums.finalWater, 1e-3f);
  // The season's water closes.
  const SEASON_SUMS& w = y.outcome.sums;
  EXPECT_NEAR(w.rain + w.irrigation + w.capillaryRise - w.ETa - w.percolationRain - w.percolationIrrigation,
              w.finalWater - w.initialWater, 0.05f);
  EXPECT_NEAR(w.irrigation, 30.0f, 1e-3f);
  // The caller's calendar and quiet flag come back as they were passed.
  EXPECT_EQ(driver_.irrigations.NREGPR, 1);
  EXPECT_EQ(driver_.irrigations.IDPR(1), kFirstDay);
  EXPECT_EQ(driver_.irrigations.IMPR(1), 7);
  EXPECT_EQ(y.ISEQUE, 0);
  // The report holds the final pass as a calendar of given dates, with the
  // chosen day, and no per-stage file is written.
  const auto report = records("opt_SAI.txt");
  char date[8];
  std::snprintf(date, sizeof date, "%2d/ 7", best);
  bool title = false, line = false;
  for (const std::string& r : report) {
    if (r.find("REGA PROGRAMADA NO INICIO DA CAMPANHA") != std::string::npos) title = true;
    if (r.find(std::string("1\xAA rega ") + date) != std::string::npos && r.find("30.0") != std::string::npos)
      line = true;
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(line) << date;
  EXPECT_FALSE(exists("opt_FAS.txt"));
}

TEST_P(OptimalCalendar, NoSlackKeepsTheUserCalendar) {
  const SeasonYear own = givenSeason(kLastDay);
  write("justo_ESQ.txt", schemeFile(4, kLastDay));
  SeasonSetup s = setup("justo", "justo");
  s.quiet = true;  // a quiet caller gets its flag back; the final pass still reports
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  EXPECT_NEAR(years[0].outcome.scalars.QUEBRA, own.outcome.scalars.QUEBRA, 1e-6f);
  EXPECT_NEAR(years[0].totals.SEASON_ETA, own.totals.SEASON_ETA, 1e-3f);
  EXPECT_EQ(years[0].ISEQUE, 1);
  EXPECT_FALSE(records("justo_SAI.txt").empty());
}

INSTANTIATE_TEST_SUITE_P(TimeSteps, OptimalCalendar,
                         ::testing::Values(TimeStepCase{"beja", "beja"}, TimeStepCase{"beja_dec", "beja_dec"},
                                           TimeStepCase{"beja_dia", "beja_dia"}));

}  // namespace
}  // namespace zorval::testing_balance
