// Whole seasons through the balance: the irrigation list, the requirement
// lines and row, the season water budget (block 11) and the end-of-season
// block (12) of the results report, read back and checked against hand
// computation, against the per-stage file and against each other.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "common/calendar.h"
#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

using Lines = std::vector<std::string>;

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The value of the first report line that starts with `prefix`, read from
// the text between the prefix and the unit.
std::optional<float> valueOf(const Lines& report, const std::string& prefix) {
  for (const std::string& l : report)
    if (startsWith(l, prefix)) return std::strtof(l.c_str() + prefix.size(), nullptr);
  return std::nullopt;
}

// Block 11 of a report.
struct Budget {
  float irrigation = 0.0f;  // consumed (schemes 1, 2, 6) or supplied (3)
  float ruStart = 0.0f;     // one start line, or the two added
  float ruEnd = 0.0f, lost = 0.0f, rain = 0.0f, rainLost = 0.0f, ETa = 0.0f, capillary = 0.0f;
  int printed = 0;          // values in the closure
};

const std::string kConsumed = " Volume consumido no período de rega : ";
const std::string kSupplied = " Volume fornecido no período de rega -------------> ";

Budget budgetOf(const Lines& r) {
  Budget b;
  auto need = [&](const std::string& prefix) {
    const auto v = valueOf(r, prefix);
    EXPECT_TRUE(v.has_value()) << prefix;
    ++b.printed;
    return v.value_or(NAN);
  };
  if (valueOf(r, kConsumed))
    b.irrigation = need(kConsumed);
  else if (valueOf(r, kSupplied))
    b.irrigation = need(kSupplied);
  if (valueOf(r, " Reserva utilizável no inicio do período de rega -> ")) {
    b.ruStart = need(" Reserva utilizável no inicio do período de rega -> ");
  } else {
    b.ruStart = need(" Reserva utilizável no inicio (cam. superficial) -> ") +
                need(" Reserva utilizável no inicio (cam. inferiores) --> ");
  }
  b.ruEnd = need(" Reserva utilizável no final da rega -------------> ");
  b.lost = need(" Volume perdido por excesso de água na rega ------> ");
  b.rain = need(" Precipitação acumulada durante o período de rega-> ");
  b.rainLost = need("     \"       em execsso   \"     \"   \"     \"   \"  -> ");
  b.ETa = need(" Evapotransp. acumulada durante o período de rega-> ");
  b.capillary = need(" Ascensão capilar durante o período de rega ------> ");
  return b;
}

// The requirement lines of the report, summed by the month named on them,
// and the month lines of block 11.
std::map<std::string, float> requirementLineSums(const Lines& r, int& entries) {
  std::map<std::string, float> sums;
  std::string month;
  entries = 0;
  for (const std::string& l : r) {
    const bool first = l.size() > 9 && startsWith(l, "  ") && l[5] == ' ' && l[6] == ' ' &&
                       l[8] == '\xBA' && l.find("->") != std::string::npos;
    const bool more = !month.empty() && startsWith(l, std::string(9, ' ')) &&
                      l.find("->") != std::string::npos;
    if (first) month = l.substr(2, 3);
    if (!first && !more) continue;  // a total, an empty record or another block
    for (size_t at = l.find("->"); at != std::string::npos; at = l.find("->", at + 2)) {
      sums[month] += std::strtof(l.substr(at + 2, 5).c_str(), nullptr);
      ++entries;
    }
  }
  return sums;
}

std::map<std::string, float> monthLines(const Lines& r) {
  std::map<std::string, float> months;
  for (const std::string& l : r)
    if (l.size() == 18 && l.compare(4, 5, " ===>") == 0)
      months[l.substr(1, 3)] = std::strtof(l.c_str() + 9, nullptr);
  return months;
}

class SeasonResults : public SeasonTest {
 protected:
  Lines report(const SeasonSetup& s) const { return records(s.output + "_SAI.txt"); }
};

// ---------------------------------------------------------------------------
// The hand-computed daily season of scheme 1: stage dates 01/01, 11/01,
// 21/01, roots of 0.5 m in 100 mm/m (RU 50 mm, limit 25 mm), ETm 4 mm/day, no
// rain. The reserve meets the limit after 6.25 days and is filled back with
// 25 mm at days 7.25, 13.5 and 19.75; it ends at 50 - 4 x 1.25 = 45 mm.

TEST_F(SeasonResults, HandComputedMaximumYieldSeason) {
  write("mao_CUL.txt",
        "    1    3   A   B   C   \n 1/ 1\n11/ 1\n21/ 1\n  50.00  50.00  50.00\n"
        "   0.50   0.50   0.50\n   1.00\n 1\n 2\n 1/ 1\n21/ 1\n   1.00   1.00\n");
  write("cem_SOL.txt", " 1\n 1\n   0.00   1.00 100.00\n");
  write("zero_PRE.txt", dailyClimateFile(0.0f));
  write("quatro_ET0.txt", dailyClimateFile(4.0f));
  write("mao1_ESQ.txt", "1\n1.0 0.0 0\n");
  frame_.click(1, 1);
  SeasonSetup s;
  s.crop = "mao";
  s.soil = "cem";
  s.et0 = "quatro";
  s.rain = "zero";
  s.scheme = "mao1";
  s.years = "2001";
  s.output = "mao_TODOS";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);

  const Lines irr = records("mao_TODOS_IRR.txt");
  EXPECT_EQ(irr,  // the list has no heading
            (Lines{" 7\t 1\t2001\t  25.0", "13\t 1\t2001\t  25.0", "19\t 1\t2001\t  25.0"}));

  const SeasonYear& y = years[0];
  EXPECT_EQ(y.row(1), 25.0f);
  EXPECT_EQ(y.row(2), 50.0f);
  EXPECT_EQ(y.row(3), 0.0f);
  EXPECT_EQ(y.row(38), 75.0f);
  // 25 mm over the 6.25 days from 13.5 to 19.75: 4 mm/day x 0.11574.
  EXPECT_NEAR(y.row(37), 0.46296f, 1e-5f);
  EXPECT_NEAR(y.outcome.CAUDA0, 0.46296f, 1e-5f);

  const Lines r = report(s);
  const auto header = std::find(r.begin(), r.end(), std::string(" ") + std::string(77, '-'));
  ASSERT_NE(header, r.end());
  const Lines fromTable(header + 1, r.end());
  const Lines expected = {
      "",
      "  JAN  1º     7/ 1-> 25.0",
      "  JAN  2º    13/ 1-> 25.0    19/ 1-> 25.0",
      "",
      "", "", "", "", "",
      " NECESSIDADES DE REGA MENSAIS :", "",
      " JAN ===>  75.0 mm",
      "", " Volume consumido no período de rega :   75.0 mm",
      "", "", "", "", "",
      " VARIAÇÃO DOS VOLUMES HIDRICOS DURANTE O PERIODO DE REGA: ",
      " Reserva facilmente utilizável no inicio da rega ->   25.0 mm",
      " Reserva facilmente utilizável no final da rega -->   20.0 mm",
      "", " Reserva utilizável no inicio do período de rega ->   50.0 mm",
      " Reserva utilizável no final da rega ------------->   45.0 mm",
      "", " Volume perdido por excesso de água na rega ------>    0.0 mm",
      "", " Precipitação acumulada durante o período de rega->    0.0 mm",
      "     \"       em execsso   \"     \"   \"     \"   \"  ->    0.0 mm",
      "", " Evapotransp. acumulada durante o período de rega->   80.0 mm",
      "", " Ascensão capilar durante o período de rega ------>    0.0 mm",
      "", "", "", "", "",
      " EVAPOTRANSPIRAÇÃO ACUMULADA DURANTE O PERIODO DE REGA:", "",
      " Evapotranspiração máxima (ETm) =  80.0 mm",
      "        \"        cultural (ETc) =  80.0 mm", "", "",
      " RELAÇÃO ENTRE AS EVAPOTRANSPIRAÇÕES CULTURAL E MAXIMA :", "",
      "                       ETc/ETm  = 1.000"};
  EXPECT_EQ(fromTable, expected);
  EXPECT_EQ(y.outcome.scalars.QUEBRA, 0.0f);
}

// ---------------------------------------------------------------------------
// Block 11 closes on every scheme and time step, agrees with the per-stage
// file, and the requirement row, lines and month lines agree with it.

struct BudgetCase {
  const char* name;
  const char* et0;
  const char* scheme;
  int32_t MENUGR;
  const char* capillary;
};

class BudgetClosure : public SeasonResults, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(BudgetClosure, BlockElevenClosesAndAgrees) {
  const BudgetCase& c = GetParam();
  SeasonSetup s;
  s.et0 = s.rain = c.et0;
  s.scheme = c.scheme;
  s.capillary = c.capillary;
  s.years = std::string(c.et0) == "beja_dia" ? "2019" : "1995";
  s.output = std::string(c.name) + "_TODOS";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  const SeasonYear& y = years[0];
  ASSERT_EQ(y.ISEQUE, 0);
  const Lines r = report(s);
  const Budget b = budgetOf(r);
  if (c.MENUGR == 5) {
    EXPECT_FALSE(valueOf(r, kConsumed) || valueOf(r, kSupplied));
  }

  // Half a unit of the last printed digit for each printed value.
  const float tolerance = closureTolerance(366) + 0.05f * static_cast<float>(b.printed);
  const float in = b.rain + b.irrigation + b.capillary;
  const float out = b.ETa + b.lost + b.rainLost;
  EXPECT_NEAR(in - out, b.ruEnd - b.ruStart, tolerance);

  // ETa/ETm and the yield loss.
  const float ratio = y.totals.SEASON_ETA_ETM;
  EXPECT_GE(ratio, 0.0f);
  EXPECT_LE(ratio, 1.0f + 1e-6f);
  // No crop loses more than its whole yield: the rainfed seasons of scheme 5
  // would pass it.
  EXPECT_NEAR(y.outcome.scalars.QUEBRA, std::min(1.0f, std::max(0.0f, driver_.crop.RKY) * (1.0f - ratio)), 1e-6f);

  // The requirement row adds up to its season total, which is the printed one.
  float tenDays = 0.0f;
  for (int32_t col = 1; col <= 36; ++col) tenDays += y.row(col);
  EXPECT_NEAR(tenDays, y.row(38), 0.01f);
  if (c.MENUGR != 5) {
    EXPECT_GT(b.irrigation, 0.0f);  // the Mediterranean summer needs water
    EXPECT_NEAR(y.row(38), b.irrigation, 0.05f);
  }

  if (c.MENUGR == 5) return;  // no per-stage file
  const auto blocks = readBlocks(records(s.output + "_FAS.txt"));
  ASSERT_EQ(blocks.size(), 1u);
  const std::vector<float>& t = blocks[0].total.values;
  ASSERT_EQ(t.size(), 7u);
  EXPECT_NEAR(b.irrigation, t[0], 0.1f);
  EXPECT_NEAR(b.lost + b.rainLost, t[1], 0.1f);
  EXPECT_NEAR(b.ETa, t[2], 0.1f);
  EXPECT_NEAR(b.rain, t[4], 0.1f);
  EXPECT_NEAR(b.capillary, t[6], 0.1f);

  if (c.MENUGR == 3) return;  // a given calendar has no requirement lines
  int entries = 0;
  const auto lineSums = requirementLineSums(r, entries);
  const auto months = monthLines(r);
  EXPECT_GT(entries, 0);
  EXPECT_EQ(lineSums.size(), months.size());
  for (const auto& [month, mm] : months)
    EXPECT_NEAR(lineSums.count(month) ? lineSums.at(month) : 0.0f, mm, 0.05f * (entries + 1))
        << month;
}

INSTANTIATE_TEST_SUITE_P(
    FifteenRuns, BudgetClosure,
    ::testing::Values(BudgetCase{"dia1", "beja_dia", "maxrend", 1, ""},
                      BudgetCase{"dia2", "beja_dia", "milho_limiares", 2, ""},
                      BudgetCase{"dia3", "beja_dia", "datas", 3, "constante"},
                      BudgetCase{"dia5", "beja_dia", "sequeiro", 5, ""},
                      BudgetCase{"dia6", "beja_dia", "globais", 6, ""},
                      BudgetCase{"dec1", "beja_dec", "maxrend", 1, "constante"},
                      BudgetCase{"dec2", "beja_dec", "milho_limiares", 2, ""},
                      BudgetCase{"dec3", "beja_dec", "datas", 3, ""},
                      BudgetCase{"dec5", "beja_dec", "sequeiro", 5, ""},
                      BudgetCase{"dec6", "beja_dec", "globais", 6, ""},
                      BudgetCase{"mes1", "beja", "maxrend", 1, ""},
                      BudgetCase{"mes2", "beja", "milho_limiares", 2, "constante"},
                      BudgetCase{"mes3", "beja", "datas", 3, ""},
                      BudgetCase{"mes5", "beja", "sequeiro", 5, ""},
                      BudgetCase{"mes6", "beja", "globais", 6, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The daily sums of a three-year series (1996 a leap year) equal the sums of
// the irrigation list's lines on the 365-day calendar.

struct SeriesCase {
  const char* name;
  const char* et0;
  const char* scheme;
};

class DailySums : public SeasonResults, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(DailySums, EqualTheListOverTheYears) {
  const SeriesCase& c = GetParam();
  SeasonSetup s;
  s.et0 = s.rain = c.et0;
  s.scheme = c.scheme;
  s.years = "1995-1997";
  s.output = std::string(c.name) + "_TODOS";
  ASSERT_EQ(driver_.run(s).size(), 3u);
  CALENDAR_TABLES common;
  MUDREF(driver_.calendar.MESINI, common, 2001);
  FArray<float, 366> expected{};
  int lines = 0;
  for (const std::string& l : records(s.output + "_IRR.txt")) {
    const auto cells = splitTabs(l);
    if (cells.size() != 4) continue;  // the driver's first lines
    int32_t day = std::atoi(cells[0].c_str());
    const int32_t month = std::atoi(cells[1].c_str());
    if (month == 2 && day == 29) day = 28;
    expected(JULIAN(day, month, common)) += std::strtof(cells[3].c_str(), nullptr);
    ++lines;
  }
  EXPECT_GT(lines, 3);
  for (int32_t d = 1; d <= 366; ++d)
    EXPECT_NEAR(driver_.requirements.SOM_REG_DIA(d), expected(d), 0.05f * lines) << d;
}

INSTANTIATE_TEST_SUITE_P(SchemesOneAndSix, DailySums,
                         ::testing::Values(SeriesCase{"mes1", "beja", "maxrend"},
                                           SeriesCase{"mes6", "beja", "globais"},
                                           SeriesCase{"dec6", "beja_dec", "globais"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The mends.

// A given calendar whose depths all come to 0 has no efficiency.
TEST_F(SeasonResults, NothingSuppliedHasNoEfficiency) {
  write("nada_ESQ.txt", "3\n0.8 0.6 0\n2\n 5/ 6\n       0.00\n20/ 6\n       0.00\n");
  SeasonSetup s;
  s.et0 = s.rain = "beja";
  s.scheme = "nada";
  s.output = "nada";
  driver_.run(s);
  const Lines r = report(s);
  EXPECT_NE(std::find(r.begin(), r.end(),
                      " Eficiência de rega ------------------------------>      - %"),
            r.end());
}

}  // namespace
}  // namespace zorval::testing_balance
