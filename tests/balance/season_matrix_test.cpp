// Whole seasons over a table of starting states, climates, soils and schemes,
// each row picked to reach its own paths of the balance: every season ends,
// its water closes to rounding, the reserve stays within the available water,
// ETa stays within ETm, no loss is negative and the yield loss follows Ky.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

enum Step { Daily = 31, TenDay = 3, Monthly = 1 };

struct MatrixCase {
  const char* name;
  int scheme;          // 1, 2, 3, 5 or 6
  Step step;
  float initial;       // fraction of RU in the initial root zone
  float below;         // fill fraction of the soil below it
  bool heavyRain;      // 13 mm a day in every period; none otherwise
  float water;         // available water of the soil, mm/m
  bool threeLayers;    // three layers of 0.5, 1 and 1.5 times `water`; one layer otherwise
  bool shallow;        // the soil ends at 0.8 m, above the roots' 1.2 m
  const char* capillary;     // "", "constante" or "datado"
  const char* restrictions;  // "", "intervalo" or "periodos"
};

// ET0 of each month, mm/day: a Mediterranean year.
const float kEt0[12] = {1.0f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 6.0f, 4.5f, 3.0f, 1.5f, 1.0f};
const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string climate(Step step, bool rain, bool heavy) {
  if (step == Daily)
    return dailyClimateFile([&](int, int m) { return rain ? (heavy ? 13.0f : 0.0f) : kEt0[m - 1]; });
  std::vector<float> v;
  if (step == Monthly) {
    for (int m = 0; m < 12; ++m) v.push_back(rain ? (heavy ? 13.0f * kDays[m] : 0.0f) : kEt0[m]);
  } else {
    // Rows of ten-day periods 1, 2 and 3, each with the twelve months.
    for (int d = 0; d < 3; ++d)
      for (int m = 0; m < 12; ++m) {
        const int days = d < 2 ? 10 : kDays[m] - 20;
        v.push_back(rain ? (heavy ? 13.0f * days : 0.0f) : kEt0[m]);
      }
  }
  return periodClimateFile(step, v);
}

std::string scheme(int type, float initial, float below) {
  char header[48];
  std::snprintf(header, sizeof header, "%d\n%.2f %.2f 0\n", type, initial, below);
  switch (type) {
    case 2:  // at half of RU, fill to 90 % of RU
      return std::string(header) + "3\n2\n0.5\n0.5\n1\n0.9\n";
    case 3:  // two depths and a refill
      return std::string(header) + "3\n15/ 5\n      40.00\n15/ 6\n      40.00\n15/ 7\n      -1.00\n";
    default:
      return header;
  }
}

class SeasonMatrix : public SeasonTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(SeasonMatrix, EndsClosesAndStaysInBounds) {
  const MatrixCase& c = GetParam();
  // Stage dates 01/04, 01/06, 30/09; roots from 0.3 m to 1.2 m over the first
  // stage; p 50 %; Kc 0.5, 1.1, 0.8; Ky 0.8.
  write("matriz_CUL.txt",
        "    1    3   A   B   C   \n 1/ 4\n 1/ 6\n30/ 9\n  50.00  50.00  50.00\n   0.30   1.20   1.20\n"
        "   0.80\n 1\n 3\n 1/ 4\n 1/ 6\n30/ 9\n   0.50   1.10   0.80\n");
  const float bottom = c.shallow ? 0.8f : 1.5f;
  char soil[160];
  if (c.threeLayers)
    std::snprintf(soil, sizeof soil, " 1\n 3\n   0.00   0.30 %6.2f\n   0.30   0.60 %6.2f\n   0.60 %6.2f %6.2f\n",
                  0.5f * c.water, c.water, bottom, 1.5f * c.water);
  else
    std::snprintf(soil, sizeof soil, " 1\n 1\n   0.00 %6.2f %6.2f\n", bottom, c.water);
  write("matriz_SOL.txt", soil);
  write("matriz_ET0.txt", climate(c.step, false, false));
  write("matriz_PRE.txt", climate(c.step, true, c.heavyRain));
  write("matriz_ESQ.txt", scheme(c.scheme, c.initial, c.below));
  frame_.click(1, 1);  // the one-year climate files: the reader's pause
  SeasonSetup s;
  s.crop = s.soil = s.et0 = s.rain = s.scheme = "matriz";
  s.capillary = c.capillary;
  s.restrictions = c.restrictions;
  s.years = "2001";
  s.output = std::string(c.name) + "_TODOS";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  const SeasonYear& y = years[0];
  const SEASON_SUMS& w = y.outcome.sums;

  // 01/04 to 30/09.
  EXPECT_NEAR(seasonClosureResidual(w), 0.0f, closureTolerance(182));
  EXPECT_GE(w.ETa, 0.0f);
  EXPECT_LE(w.ETa, w.ETm + closureTolerance(182));
  EXPECT_GE(w.irrigation, 0.0f);
  EXPECT_GE(w.capillaryRise, 0.0f);
  EXPECT_GE(w.percolationRain, 0.0f);
  EXPECT_GE(w.percolationIrrigation, 0.0f);
  if (c.scheme == 5) {
    EXPECT_EQ(w.irrigation, 0.0f);
  }
  EXPECT_GE(y.outcome.R0, 0.0f);
  EXPECT_LE(y.outcome.R0, y.RUend + 0.001f);
  // The reserve never falls below 0 at a curve point (points above RU show
  // the water that overflowed at an irrigation).
  for (int32_t i = 1; i <= driver_.points.NPT1; ++i)
    EXPECT_GE(driver_.points.R0X(i), -0.001f) << "day " << driver_.points.DIAX(i);
  // Yield loss: Ky (1 - ETa/ETm).
  EXPECT_NEAR(y.totals.SEASON_ETA_ETM, w.ETa / w.ETm, 1e-5f);
  EXPECT_NEAR(y.outcome.scalars.QUEBRA, 0.8f * (1.0f - w.ETa / w.ETm), 1e-5f);

  // The printed yield-loss line, in %, when the loss is above 0.05 %.
  const float loss = 100.0f * 0.8f * (1.0f - w.ETa / w.ETm);
  int lossLines = 0;
  for (const std::string& r : records(s.output + "_SAI.txt")) {
    const auto at = r.find("Ky*(1-ETc/ETm) =");
    if (at == std::string::npos) continue;
    ++lossLines;
    EXPECT_NEAR(std::strtof(r.c_str() + at + 16, nullptr), loss, 0.05f + 0.001f) << r;
  }
  EXPECT_EQ(lossLines, loss > 0.05f ? 1 : 0);

  if (c.scheme == 5) return;  // no per-stage or per-month file
  for (const char* type : {"FAS", "MES"}) {
    SCOPED_TRACE(type);
    const auto blocks = readBlocks(records(s.output + "_" + type + ".txt"));
    ASSERT_EQ(blocks.size(), 1u);
    const SummaryBlock& b = blocks[0];
    const std::vector<float>& t = b.total.values;
    ASSERT_EQ(t.size(), 7u);
    // Regas + SPre + Sasc - SETc - Excesso = Var_R, six printed values; a
    // refill's water is in none of the columns and is added from the sums.
    EXPECT_NEAR(t[0] + t[4] + t[6] + w.refill - t[2] - t[1], t[5], closureTolerance(182) + 6 * 0.05f);
    EXPECT_LE(t[2], t[3] + 0.05f);  // SETc <= SETm
    for (const TableLine& row : b.rows) {
      ASSERT_EQ(row.values.size(), 7u) << row.label;
      EXPECT_GE(row.values[5], -0.05f) << row.label;
      EXPECT_LE(row.values[5], y.RUend + 0.05f) << row.label;
      EXPECT_GE(row.values[1], 0.0f) << row.label;
      EXPECT_LE(row.values[2], row.values[3] + 0.05f) << row.label;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, SeasonMatrix,
    ::testing::Values(
        // name, scheme, step, initial, below, heavy rain, mm/m, three layers, shallow, rise, restrictions
        MatrixCase{"s1_dia_cheio", 1, Daily, 1.0f, 1.0f, false, 200.0f, false, false, "", ""},
        MatrixCase{"s1_mes_seco_chuva", 1, Monthly, 0.0f, 0.0f, true, 20.0f, true, false, "constante", "intervalo"},
        MatrixCase{"s1_dec_raso", 1, TenDay, 0.5f, 1.0f, true, 20.0f, false, true, "datado", "periodos"},
        MatrixCase{"s2_dec_metade", 2, TenDay, 0.5f, 0.0f, false, 200.0f, true, false, "datado", "periodos"},
        MatrixCase{"s2_dia_raso_chuva", 2, Daily, 0.0f, 1.0f, true, 20.0f, false, true, "", ""},
        MatrixCase{"s2_mes_restricao", 2, Monthly, 1.0f, 0.0f, false, 200.0f, false, false, "", "intervalo"},
        MatrixCase{"s3_dia_seco_raso", 3, Daily, 0.0f, 0.0f, false, 20.0f, false, true, "", ""},
        MatrixCase{"s3_dec_chuva", 3, TenDay, 1.0f, 1.0f, true, 200.0f, true, false, "constante", ""},
        MatrixCase{"s3_mes_datado", 3, Monthly, 0.5f, 1.0f, false, 200.0f, false, false, "datado", ""},
        MatrixCase{"s5_dia_seco_raso", 5, Daily, 0.0f, 0.0f, false, 200.0f, false, true, "", ""},
        MatrixCase{"s5_dec_chuva", 5, TenDay, 0.0f, 1.0f, true, 20.0f, true, false, "constante", ""},
        MatrixCase{"s5_mes_datado", 5, Monthly, 1.0f, 0.0f, false, 200.0f, false, false, "datado", ""},
        MatrixCase{"s6_dia_seco", 6, Daily, 0.0f, 0.0f, false, 20.0f, true, false, "", ""},
        MatrixCase{"s6_mes_chuva", 6, Monthly, 1.0f, 1.0f, true, 200.0f, false, false, "", ""},
        MatrixCase{"s6_dec_raso", 6, TenDay, 0.5f, 0.0f, false, 200.0f, false, true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorval::testing_balance
