// The search of scheme 4 on the example crop, against a plain search written
// here: the nested loops of the search, each candidate a whole quiet season of
// given dates run from the first stage date. The program's search runs each
// pass from the stored state of the stretch before the first irrigation that
// moved; every pass must lose exactly what the whole season loses, so the
// passes, the questions, the chosen dates and the loss are the same.
// Then the long search of ten irrigations, which asks whether to go on after
// its time without a question and ends with the best calendar found.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "search_reference.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

struct SearchCase {
  const char* name;
  const char* climate;
  const char* year;
  const char* soil;
  std::vector<Irrigation> irrigations;
  int NATEFI;
};

// The example maize ends on 20/9. One irrigation of 10/7 with 50 days before
// harvest without irrigation walks 23 days, to 1/8; two of 10/7 and 20/7 with
// 55 days have a slack of 7 (to 27/7); three of 1/7, 8/7 and 15/7 with 62 days
// a slack of 5 (to 20/7).
const std::vector<SearchCase>& searchCases() {
  static const std::vector<SearchCase> cases{
      {"one_monthly", "beja", "1995", "argiloso", {{10, 7}}, 50},
      {"one_daily", "beja_dia", "2019", "franco", {{10, 7}}, 50},
      {"two_tenday", "beja_dec", "1995", "argiloso", {{10, 7}, {20, 7}}, 55},
      {"two_daily", "beja_dia", "2019", "argiloso", {{10, 7}, {20, 7}}, 55},
      {"three_tenday", "beja_dec", "1995", "franco", {{1, 7}, {8, 7}, {15, 7}}, 62},
      {"three_daily", "beja_dia", "2019", "franco", {{1, 7}, {8, 7}, {15, 7}}, 62},
  };
  return cases;
}

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchAgainstPlainSearch : public SeasonTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchAgainstPlainSearch, SamePassesSameQuestionsSameCalendar) {
  const SearchCase& c = GetParam();
  write("busca_ESQ.txt", schemeText(4, c.NATEFI, c.irrigations, 40.0f));
  SeasonSetup setup;
  setup.crop = "milho";
  setup.soil = c.soil;
  setup.et0 = setup.rain = c.climate;
  setup.years = c.year;
  setup.scheme = "busca";
  setup.output = "busca";
  // No question after a time: the clock stands still.
  setup.searchPacing.clock = [] { return 0.0; };
  std::vector<Dates> passes;
  std::vector<float> losses;
  setup.searchPassSeen = [&](const IRRIGATION_CALENDAR& cal, float loss) {
    Dates d;
    for (int32_t i = 1; i <= cal.NREGPR; ++i) d.push_back(cal.NDREGA(i));
    passes.push_back(d);
    losses.push_back(loss);
  };
  PlainSearch plain;
  CALENDAR_TABLES calendar;
  setup.beforeCall = [&](const SeasonData& d, const SeasonCall& call) {
    calendar = d.calendar;
    Dates user;
    for (int32_t i = 1; i <= d.irrigations.NREGPR; ++i) user.push_back(d.irrigations.NDREGA(i));
    plain = plainSearch(user, d.crop.JULAN(d.crop.NFASE), d.scheme.NATEFI,
                        [&](const Dates& dates) { return wholeSeasonLoss(rt_, d, call, dates); });
    // The search must be asked as often as the plain one, and is answered
    // "<procurar novo mínimo>" each time.
    for (int q = 0; q < plain.questions; ++q) frame_.clickText("<procurar novo mínimo>");
  };
  const auto years = driver_.run(setup);
  ASSERT_EQ(years.size(), 1u);

  // The search is worth testing: it tried several calendars that lose differently.
  ASSERT_GE(plain.passes.size(), 10u);
  EXPECT_GT(*std::max_element(plain.losses.begin(), plain.losses.end()) - plain.loss, 1e-5f);

  EXPECT_EQ(passes, plain.passes);
  ASSERT_EQ(losses.size(), plain.losses.size());
  for (std::size_t k = 0; k < losses.size(); ++k)
    EXPECT_EQ(losses[k], plain.losses[k]) << "pass " << k + 1 << " " << ::testing::PrintToString(passes[k]);
  EXPECT_EQ(frame_.pendingEvents(), 0u) << "questions asked: fewer than " << plain.questions;

  // The final pass is the season of the chosen dates, in the report.
  EXPECT_EQ(years[0].outcome.scalars.QUEBRA, plain.loss);
  const auto report = records("busca_SAI.txt");
  for (std::size_t i = 0; i < plain.best.size(); ++i) {
    const DayAndMonth date = dateOf(calendar, plain.best[i]);
    char line[32];
    std::snprintf(line, sizeof line, "%d\xAA rega %2d/%2d", static_cast<int>(i + 1), date.day, date.month);
    bool found = false;
    for (const std::string& r : report) found = found || r.find(line) != std::string::npos;
    EXPECT_TRUE(found) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, SearchAgainstPlainSearch, ::testing::ValuesIn(searchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten irrigations of 20 mm on 1/6 to 10/6, every day, with no days before
// harvest without irrigation: the last may move 102 days, and the candidates
// are C(110, 9), about 4.7 x 10^12. On a clock of the test's own, one second
// a pass, the search asks after 30 s, that is before its 31st pass, with the
// best calendar of the 30 passes above the buttons; "<solução ennontrada>"
// ends it there, and the final pass reports that calendar.
class LongSearch : public SeasonTest {};

TEST_F(LongSearch, AsksAfterItsTimeAndEndsWithTheBestCalendarFound) {
  std::vector<Irrigation> ten;
  for (int d = 1; d <= 10; ++d) ten.push_back({d, 6});
  write("opt10_ESQ.txt", schemeText(4, 0, ten, 20.0f));
  SeasonSetup setup;
  setup.crop = "milho";
  setup.soil = "franco";
  setup.et0 = setup.rain = "beja_dec";
  setup.years = "1996";
  setup.scheme = "opt10";
  setup.output = "o4";
  double now = 0.0;
  setup.searchPacing.clock = [&] { return now; };
  std::vector<Dates> passes;
  std::vector<float> losses;
  setup.searchPassSeen = [&](const IRRIGATION_CALENDAR& cal, float loss) {
    Dates d;
    for (int32_t i = 1; i <= cal.NREGPR; ++i) d.push_back(cal.NDREGA(i));
    passes.push_back(d);
    losses.push_back(loss);
    now += 1.0;
  };
  frame_.expect("Pesquisa em curso há mais de  30 s. Melhor calendário encontrado até agora:");
  frame_.expect("Numero total de combinações =>             30");
  frame_.expect("clik em <procurar novo mínimo> ou em <solução ennontrada>");
  frame_.clickText("<solução ennontrada>");
  const auto years = driver_.run(setup);
  ASSERT_EQ(years.size(), 1u);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  ASSERT_EQ(passes.size(), 30u);

  // The best of the 30 passes, the later on a tie.
  std::size_t best = 0;
  for (std::size_t k = 0; k < passes.size(); ++k)
    if (losses[k] <= losses[best]) best = k;
  EXPECT_EQ(years[0].outcome.MGRAF, 1);
  EXPECT_EQ(years[0].outcome.scalars.QUEBRA, losses[best]);
  const CALENDAR_TABLES& calendar = driver_.calendar;
  const auto report = records("o4_SAI.txt");
  for (std::size_t i = 0; i < 10; ++i) {
    const DayAndMonth date = dateOf(calendar, passes[best][i]);
    char line[32];
    std::snprintf(line, sizeof line, "%d\xAA rega %2d/%2d", static_cast<int>(i + 1), date.day, date.month);
    bool found = false;
    for (const std::string& r : report) found = found || r.find(line) != std::string::npos;
    EXPECT_TRUE(found) << line;
  }
  // The season of the final pass closes.
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_NEAR(w.irrigation, 200.0f, 1e-3f);
  EXPECT_NEAR(w.rain + w.irrigation + w.capillaryRise - w.ETa - w.percolationRain - w.percolationIrrigation,
              w.finalWater - w.initialWater, 0.05f);
}


// Maize of Ky 2.5 with one late irrigation of 5 mm: every calendar tried
// leaves ETa below half of ETm, and 2.5 x (1 - ETa/ETm) passes 1. No crop loses
// more than its whole yield: every pass is judged at 100 % at most, and the
// report of the chosen calendar shows a loss of 100.0 %.
class WholeYieldLost : public SeasonTest {};

TEST_F(WholeYieldLost, EveryPassLosesAtMostTheWholeYield) {
  write("sensivel_CUL.txt",
        "    1    6   A   B   C   D   E   F   \n15/ 4\n10/ 5\n20/ 6\n25/ 7\n25/ 8\n20/ 9\n"
        "  50.00  50.00  55.00  55.00  60.00  60.00\n   0.10   0.30   0.90   1.00   1.00   1.00\n   2.50\n 1\n"
        " 5\n15/ 4\n10/ 5\n20/ 6\n25/ 8\n20/ 9\n   0.35   0.35   1.20   1.20   0.60\n");
  write("tarde_ESQ.txt", schemeText(4, 50, {{10, 7}}, 5.0f));
  SeasonSetup setup;
  setup.crop = "sensivel";
  setup.soil = "franco";
  setup.et0 = setup.rain = "beja";
  setup.years = "1995";
  setup.scheme = "tarde";
  setup.output = "tarde";
  setup.searchPacing.clock = [] { return 0.0; };
  std::vector<float> losses;
  setup.searchPassSeen = [&](const IRRIGATION_CALENDAR&, float loss) { losses.push_back(loss); };
  const auto years = driver_.run(setup);
  ASSERT_EQ(years.size(), 1u);
  ASSERT_GE(losses.size(), 2u);
  for (float loss : losses) EXPECT_EQ(loss, 1.0f);
  EXPECT_EQ(years[0].outcome.scalars.QUEBRA, 1.0f);
  bool shown = false;
  for (const std::string& r : records("tarde_SAI.txt")) shown = shown || r.find("Ky*(1-ETc/ETm) =100.0%") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zorval::testing_balance
