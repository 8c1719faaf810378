// The lines of the irrigation list and the daily sums of a series.

#include "balance/irrigation_list.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace zorval {
namespace {

using Lines = std::vector<std::string>;

class IrrigationListTest : public ReportFiles {
 protected:
  static PeriodIrrigationList listOf(std::vector<std::pair<int32_t, float>> entries) {
    PeriodIrrigationList list;
    for (auto [day, depth] : entries) {
      ++list.NCONT;
      list.NODIRE(list.NCONT) = day;
      list.REGA(list.NCONT) = depth;
    }
    return list;
  }
};

TEST_F(IrrigationListTest, LinesOfTheComputedIrrigationsOfAStretch) {
  const IrrigationListContext ctx{cal_, 1, 2001, true, 1};
  // The first entry was listed by an earlier stretch.
  listStretchIrrigations(rt_, ctx, listOf({{5, 10.0f}, {7, 25.0f}, {40, 125.5f}}), 1, req_);
  EXPECT_EQ(irrigationList(), (Lines{" 7\t 1\t2001\t  25.0", " 9\t 2\t2001\t 125.5"}));
  EXPECT_EQ(req_.SOM_REG_DIA(7), 25.0f);
  EXPECT_EQ(req_.SOM_REG_DIA(5), 0.0f);
}

struct ListCase {
  const char* name;
  int32_t MENUGR;
  bool finalRun;
  int32_t ITODOS;
  bool lines;
  bool sums;
};

TEST_F(IrrigationListTest, WhichRunsListAndSum) {
  const ListCase cases[] = {
      {"scheme 2 without the extra files", 2, true, 0, false, true},
      {"scheme 6", 6, true, 1, true, true},
      {"scheme 3 lists nothing", 3, true, 1, false, false},
      {"scheme 5 lists nothing", 5, true, 1, false, false},
      {"a pass of the initial-Kc iteration", 1, false, 1, false, false},
  };
  int32_t expectedLines = 0;
  for (const ListCase& c : cases) {
    SEASON_REQUIREMENTS req;
    listStretchIrrigations(rt_, {cal_, c.MENUGR, 2001, c.finalRun, c.ITODOS},
                           listOf({{10, 4.0f}}), 0, req);
    EXPECT_EQ(req.SOM_REG_DIA(10), c.sums ? 4.0f : 0.0f) << c.name;
    if (c.lines) ++expectedLines;
  }
  EXPECT_EQ(static_cast<int32_t>(irrigationList().size()), expectedLines);
}

// Water year from October: 28 February is day 151 of every year. In a leap
// year 29 February (152) joins it and 1 March (153) moves back to 152; in a
// common year 1 March is already 152.
TEST_F(IrrigationListTest, LeapYearsKeepCalendarDates) {
  struct DayCase {
    int32_t year;
    int32_t day, month;
    int32_t meanDay;
  };
  const DayCase cases[] = {
      {2004, 28, 2, 151}, {2004, 29, 2, 151}, {2004, 1, 3, 152}, {2004, 31, 1, 123},
      {2004, 30, 9, 365}, {2003, 28, 2, 151}, {2003, 1, 3, 152}, {2003, 30, 9, 365},
  };
  for (const DayCase& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(10, cal, c.year);
    EXPECT_EQ(meanYearDay(JULIAN(c.day, c.month, cal), cal), c.meanDay)
        << c.day << "/" << c.month << "/" << c.year;
  }
  // A January water year: February is the second month; its 29th joins the 28th.
  CALENDAR_TABLES january;
  MUDREF(1, january, 2004);
  EXPECT_EQ(meanYearDay(60, january), 59);
  EXPECT_EQ(meanYearDay(59, january), 59);
  EXPECT_EQ(meanYearDay(61, january), 60);
}

}  // namespace
}  // namespace zorval
