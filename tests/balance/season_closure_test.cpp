// The water of a season adds up in the per-stage and per-month files: for
// each stage or month, what came in minus what went out is the change of the
// soil's total water, and the total line holds the season's.

#include <algorithm>
#include <cmath>

#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

// Columns after the label: Regas, Excesso, SETc, SETm, SPre, Var_R, Sasc.
enum Column { Regas = 0, Excesso, SETc, SETm, SPre, VarR, Sasc };

float inflowLessOutflow(const TableLine& l) {
  return l.values[Regas] + l.values[SPre] + l.values[Sasc] - l.values[SETc] - l.values[Excesso];
}

// The rounding of the printing, half a unit of the last digit (0.05 mm) for
// each printed value in the sum, over the rounding of a year's sums in memory.
float tolerance(const SummaryBlock&, int printedValues) {
  return closureTolerance(366) + 0.05f * static_cast<float>(printedValues);
}

void expectCloses(const SummaryBlock& b, const std::string& what) {
  SCOPED_TRACE(what + " block " + b.first);
  ASSERT_EQ(b.total.values.size(), 7u);
  EXPECT_NEAR(inflowLessOutflow(b.total), b.total.values[VarR], tolerance(b, 6));
  float previous = b.initialWater;
  for (std::size_t k = 0; k < b.rows.size(); ++k) {
    const TableLine& row = b.rows[k];
    ASSERT_EQ(row.values.size(), 7u) << row.label;
    EXPECT_NEAR(inflowLessOutflow(row), row.values[VarR] - previous, tolerance(b, 7)) << row.label;
    previous = row.values[VarR];
  }
}

struct ClosureCase {
  const char* name;
  const char* et0;     // station code of the time step
  const char* scheme;
  const char* restrictions;
  const char* capillary;
};

class SeasonClosure : public SeasonTest, public ::testing::WithParamInterface<ClosureCase> {};

TEST_P(SeasonClosure, StageAndMonthFilesAddUp) {
  const ClosureCase& c = GetParam();
  SeasonSetup setup;
  setup.et0 = setup.rain = c.et0;
  setup.scheme = c.scheme;
  setup.restrictions = c.restrictions;
  setup.capillary = c.capillary;
  setup.years = std::string(c.et0) == "beja_dia" ? "2019-2020" : "1995-1997";
  setup.output = std::string(c.name) + "_TODOS";
  const auto years = driver_.run(setup);
  ASSERT_FALSE(years.empty());
  for (const SeasonYear& y : years) {
    EXPECT_EQ(y.ISEQUE, 1);  // every year of a series is quiet
    // The reserve alone holds the profile's water at the end.
    EXPECT_NEAR(y.outcome.sums.finalWater, y.outcome.R0, 0.01f) << y.IANO;
  }
  for (const char* type : {"FAS", "MES"}) {
    const auto blocks = readBlocks(records(setup.output + "_" + type + ".txt"));
    ASSERT_EQ(blocks.size(), years.size()) << type;
    for (const SummaryBlock& b : blocks) expectCloses(b, type);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TwelveRuns, SeasonClosure,
    ::testing::Values(ClosureCase{"dia1", "beja_dia", "maxrend", "intervalo", ""},
                      ClosureCase{"dia2", "beja_dia", "milho_limiares", "periodos", ""},
                      ClosureCase{"dia3", "beja_dia", "datas", "", "constante"},
                      ClosureCase{"dia6", "beja_dia", "globais", "", ""},
                      ClosureCase{"dec1", "beja_dec", "maxrend", "intervalo", "constante"},
                      ClosureCase{"dec2", "beja_dec", "milho_limiares", "periodos", ""},
                      ClosureCase{"dec3", "beja_dec", "datas", "", ""},
                      ClosureCase{"dec6", "beja_dec", "globais", "", ""},
                      ClosureCase{"mes1", "beja", "maxrend", "intervalo", ""},
                      ClosureCase{"mes2", "beja", "milho_limiares", "periodos", ""},
                      ClosureCase{"mes3", "beja", "datas", "", ""},
                      ClosureCase{"mes6", "beja", "globais", "", "constante"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorval::testing_balance
