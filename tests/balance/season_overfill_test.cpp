// Irrigation that overfills a root zone still growing: the water that does
// not fit goes to the soil below the roots, and the roots, going on down,
// take that wetter soil in. The season's water closes to rounding.

#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

struct OverfillCase {
  const char* name;
  const char* scheme;  // the scheme file's text
  float below;         // fill fraction of the soil below the roots
};

class OverfillingGrowingRoots : public SeasonTest, public ::testing::WithParamInterface<OverfillCase> {};

// Stage dates 01/01, 11/01, 21/01; roots from 0.2 m to 0.5 m over the first
// stage in one layer of 100 mm/m (RU 20 mm to 50 mm); ETm 4 mm/day; no rain.
TEST_P(OverfillingGrowingRoots, SeasonWaterCloses) {
  const OverfillCase& c = GetParam();
  write("cresce_CUL.txt",
        "    1    3   A   B   C   \n 1/ 1\n11/ 1\n21/ 1\n  50.00  50.00  50.00\n"
        "   0.20   0.50   0.50\n   1.00\n 1\n 2\n 1/ 1\n21/ 1\n   1.00   1.00\n");
  write("cem_SOL.txt", " 1\n 1\n   0.00   1.00 100.00\n");
  write("quatro_ET0.txt", dailyClimateFile(4.0f));
  write("zero_PRE.txt", dailyClimateFile(0.0f));
  char header[32];
  std::snprintf(header, sizeof header, "1.0 %.2f 0\n", c.below);
  const std::string text = c.scheme;
  write("rega_ESQ.txt", text.substr(0, 2) + header + text.substr(2));
  frame_.click(1, 1);  // the one-year climate files: the reader's pause
  SeasonSetup s;
  s.crop = "cresce";
  s.soil = "cem";
  s.et0 = "quatro";
  s.rain = "zero";
  s.scheme = "rega";
  s.years = "2001";
  s.output = std::string(c.name) + "_TODOS";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_GT(w.irrigation, 0.0f);
  // 20 days of ETm 4 mm.
  EXPECT_NEAR(w.ETm, 80.0f, 1e-3f);
  // RU 20 mm full at the start, and the soil down to 0.5 m at the fill fraction.
  EXPECT_NEAR(w.initialWater, 20.0f + 30.0f * c.below, 1e-3f);
  EXPECT_NEAR(seasonClosureResidual(w), 0.0f, closureTolerance(20));
}

INSTANTIATE_TEST_SUITE_P(
    GivenAndComputedDepths, OverfillingGrowingRoots,
    ::testing::Values(
        // Three 40 mm irrigations, each more than the root zone has room for.
        OverfillCase{"datas40", "3\n3\n 3/ 1\n      40.00\n 6/ 1\n      40.00\n 9/ 1\n      40.00\n", 0.5f},
        OverfillCase{"datas40seco", "3\n3\n 3/ 1\n      40.00\n 6/ 1\n      40.00\n 9/ 1\n      40.00\n", 0.0f},
        // 10 mm fit: nothing overflows.
        OverfillCase{"datas10", "3\n3\n 3/ 1\n      10.00\n 6/ 1\n      10.00\n 9/ 1\n      10.00\n", 0.5f},
        // Refills to RU: nothing overflows.
        OverfillCase{"encher", "3\n3\n 3/ 1\n      -1.00\n 6/ 1\n      10.00\n 9/ 1\n      -1.00\n", 0.5f},
        // Scheme 2: at half of RU, a fixed depth of 20 mm.
        OverfillCase{"limiar20", "2\n3\n2\n0.5\n0.5\n3\n20\n", 0.5f},
        OverfillCase{"limiar20seco", "2\n3\n2\n0.5\n0.5\n3\n20\n", 0.0f},
        // Scheme 2 refilling to RU.
        OverfillCase{"limiarRU", "2\n3\n2\n0.5\n0.5\n1\n1.0\n", 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorval::testing_balance
