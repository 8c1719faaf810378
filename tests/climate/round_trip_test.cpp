// What the climate-file creation dialogue writes, the run reader reads back
// to the same values: a file of each time step, typed with the edge values the
// dialogue accepts (ET0 0 and 15 mm/day, rain 0, -77 on the days a month
// lacks), as the file's two decimals (ET0) or one decimal (rain) keep them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "climate/climate_file_creation.h"
#include "climate/climate_matrix.h"
#include "climate_fixture.h"
#include "common/calendar.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

struct Slot {
  int32_t k;
  float value;
};

struct ClimateCase {
  const char* name;
  int32_t kind;  // kClimateKindEt0 or kClimateKindPrecip
  const char* step;
  std::vector<std::string> header;  // years, months, first year
  std::vector<std::string> rows;
  int32_t yearAsked;
  std::vector<Slot> expected;  // slots of the series the run reader fills
};

class ClimateRoundTrip : public ClimateTest {};

TEST_F(ClimateRoundTrip, EveryTimeStepReadsBackAsTyped) {
  std::vector<std::string> daily;
  for (int d = 1; d <= 28; ++d) daily.push_back(std::to_string(d) + ".5 0");
  daily.push_back("0 999.9");  // 29 February 2004
  daily.push_back("-77 30");
  daily.push_back("-77 31");
  const ClimateCase cases[] = {
      {"monthly ET0 of two years, 0 and 15 mm/day",
       kClimateKindEt0,
       "Opção 1: Mês",
       {"2", "1 12", "1999"},
       {"0 15 1.25 2 3 4 5 6 7 8 9 10", "15 0 2.5 2 3 4 5 6 7 8 9 0.01"},
       2000,
       {{1, 15.0f}, {2, 0.0f}, {3, 2.5f}, {12, 0.01f}}},
      {"ten-day ET0 of March and April",
       kClimateKindEt0,
       "Opção 2: Decêndio",
       {"1", "3 4", "2001"},
       {"0 1.5", "2.25 3", "15 0.5"},
       2001,
       // March's periods are slots 7 to 9 of a year from January, April's 10 to 12.
       {{7, 0.0f}, {8, 2.25f}, {9, 15.0f}, {10, 1.5f}, {11, 3.0f}, {12, 0.5f}}},
      {"daily rain of February and March 2004",
       kClimateKindPrecip,
       "Opção 3: Dia",
       {"1", "2 3", "2004"},
       daily,
       2004,
       // February's days from slot 32 (29 February at 60, its -77 days at 61 and
       // 62, which the run drops later), March's from slot 63.
       {{32, 1.5f}, {59, 28.5f}, {60, 0.0f}, {61, -77.0f}, {63, 0.0f}, {91, 999.9f}, {93, 31.0f}}},
  };
  for (const ClimateCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame f;
    Runtime r{f};
    f.clickText(c.step);
    for (const std::string& h : c.header) f.type(h);
    f.clickText("<SIM>");
    for (const std::string& row : c.rows) f.type(row);
    const char* type = c.kind == kClimateKindEt0 ? "ET0" : "PRE";
    const std::string name = LIMPAM("rt", type);
    int32_t IREF = 0, IERR = -1;
    CALENDAR_TABLES creation;
    EVAPRE(r, c.kind, name, fitField("rt", kCodeLength), fitField("rt", kCodeLength), creation, IREF, IERR);
    r.units.flushAll();
    ASSERT_EQ(IERR, 0);
    ASSERT_EQ(f.pendingEvents(), 0u);

    // The run reader: the header, then the year asked.
    const int unit = c.kind;
    ASSERT_EQ(rt.units.open(unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    ASSERT_EQ(rt.units.readFree(unit, it), IoStatus::Ok);
    ASSERT_EQ(rt.units.readFree(unit, nano, m1, m2), IoStatus::Ok);
    ASSERT_EQ(rt.units.readFree(unit, ian), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, c.yearAsked);
    SOMADI(cal, it);
    FArray<float, 376> V{};
    SERIES_SPAN span;
    IERR = -1;
    LEMET(rt, CLIMATE_FILE{unit, it, m1, m2, nano, ian, name}, CLIMATE_YEAR_ASKED{kReadForRun, c.yearAsked, 0, 0},
          cal, V, span, IERR);
    rt.units.close(unit);
    ASSERT_EQ(IERR, 0);
    for (const Slot& s : c.expected) EXPECT_NEAR(V(s.k), s.value, 1e-5f) << s.k;
  }
}

}  // namespace
