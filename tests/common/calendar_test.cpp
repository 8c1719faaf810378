#include "common/calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "stage_days.h"

using namespace zorval;

namespace {

CALENDAR_TABLES rotated(int32_t referenceMonth, int32_t year) {
  CALENDAR_TABLES cal;
  MUDREF(referenceMonth, cal, year);
  return cal;
}

int32_t yearLength(const CALENDAR_TABLES& cal) {
  int32_t total = 0;
  for (int32_t i = 1; i <= 12; ++i) total += cal.IDIAS(i);
  return total;
}

}  // namespace

TEST(MUDREF, RotatesToTheReferenceMonth) {
  const CALENDAR_TABLES cal = rotated(10, 2001);
  const std::vector<int32_t> idias = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
  const std::vector<std::string> mes = {"OUT", "NOV", "DEZ", "JAN", "FEV", "MAR",
                                        "ABR", "MAI", "JUN", "JUL", "AGO", "SET"};
  EXPECT_EQ(cal.MESINI, 10);
  EXPECT_EQ(cal.MBIS, 5);
  for (int32_t i = 1; i <= 12; ++i) {
    EXPECT_EQ(cal.IDIAS(i), idias[i - 1]) << "month " << i;
    EXPECT_EQ(cal.MES(i), mes[i - 1]) << "month " << i;
  }
  // October's ten-day periods first: 10, 10, 11; February's third has 8 days.
  EXPECT_EQ(cal.IDEC(1), 10);
  EXPECT_EQ(cal.IDEC(3), 11);
  EXPECT_EQ(cal.IDEC(6), 10);
  EXPECT_EQ(cal.IDEC(15), 8);
}

TEST(MUDREF, FebruaryFollowsTheYearDivisibleByFour) {
  struct Case {
    int32_t reference, year, mbis, february, thirdTenDays, total;
  };
  const Case cases[] = {
      {1, 2001, 2, 28, 8, 365},   // January: the day number is the day of the year
      {1, 1900, 2, 29, 9, 366},   // divisible by 4, so leap: no century rule
      {1, 2100, 2, 29, 9, 366},
      {3, 2000, 12, 29, 9, 366},  // March: February closes the water year
      {3, 2001, 12, 28, 8, 365},
      {2, 4, 1, 29, 9, 366},      // year 4, the first build of a run
      {12, 2003, 3, 28, 8, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reference " + std::to_string(c.reference) + " year " + std::to_string(c.year));
    const CALENDAR_TABLES cal = rotated(c.reference, c.year);
    EXPECT_EQ(cal.MBIS, c.mbis);
    EXPECT_EQ(cal.MES(cal.MBIS), "FEV");
    EXPECT_EQ(cal.IDIAS(cal.MBIS), c.february);
    EXPECT_EQ(cal.IDEC(3 * cal.MBIS), c.thirdTenDays);
    EXPECT_EQ(yearLength(cal), c.total);
  }
}

TEST(MUDREF, TenDayPeriodsAddUpToTheirMonthForEveryReferenceMonth) {
  for (int32_t year : {2001, 2004}) {
    for (int32_t r = 1; r <= 12; ++r) {
      const CALENDAR_TABLES cal = rotated(r, year);
      for (int32_t i = 1; i <= 12; ++i)
        EXPECT_EQ(cal.IDEC(3 * i - 2) + cal.IDEC(3 * i - 1) + cal.IDEC(3 * i), cal.IDIAS(i))
            << "reference " << r << " year " << year << " month " << i;
    }
  }
}

TEST(MUDREF, LeavesTheFullMonthNamesToTheClimateReader) {
  CALENDAR_TABLES cal;
  cal.MES1(1) = "kept     ";
  MUDREF(10, cal, 2001);
  EXPECT_EQ(cal.MES1(1), "kept     ");
  EXPECT_EQ(calendarConstants().MES1UX(3), "Março    ");
  EXPECT_EQ(calendarConstants().MES1UX(3).size(), 9u);  // "ç" is one byte
}

TEST(MUDREF, AReferenceMonthOutsideTheYearIsCaught) {
  CALENDAR_TABLES cal;
  EXPECT_THROW(MUDREF(0, cal, 2001), ArrayBoundError);
  EXPECT_THROW(MUDREF(13, cal, 2001), ArrayBoundError);
}

TEST(SOMADI, MonthlyEndsOfAnOctoberYear) {
  CALENDAR_TABLES cal = rotated(10, 2001);
  for (int32_t i = 13; i <= 36; ++i) cal.ISOMA(i) = -5;
  SOMADI(cal, 1);
  const std::vector<int32_t> ends = {31, 61, 92, 123, 151, 182, 212, 243, 273, 304, 335, 365};
  for (int32_t i = 1; i <= 12; ++i) EXPECT_EQ(cal.ISOMA(i), ends[i - 1]) << i;
  for (int32_t i = 13; i <= 36; ++i) EXPECT_EQ(cal.ISOMA(i), -5) << "element " << i << " past the periods";

  CALENDAR_TABLES daily = rotated(10, 2001);
  SOMADI(daily, 31);  // the daily step also sums months
  for (int32_t i = 1; i <= 12; ++i) EXPECT_EQ(daily.ISOMA(i), ends[i - 1]) << i;
}

TEST(SOMADI, TenDayEndsOfALeapYear) {
  CALENDAR_TABLES cal = rotated(1, 2004);
  SOMADI(cal, 3);
  EXPECT_EQ(cal.ISOMA(1), 10);
  EXPECT_EQ(cal.ISOMA(3), 31);
  EXPECT_EQ(cal.ISOMA(6), 31 + 29);  // February 21-29: 9 days
  EXPECT_EQ(cal.ISOMA(36), 366);
}

TEST(JULIAN, DayNumbersOfTheWaterYear) {
  struct Case {
    int32_t reference, year, day, month, expected;
  };
  const Case cases[] = {
      {10, 2001, 1, 10, 1},
      {10, 2001, 1, 1, 93},      // 31 + 30 + 31 + 1
      {10, 2001, 30, 9, 365},
      {10, 2001, 15, 2, 138},    // 31 + 30 + 31 + 31 + 15, the next calendar year
      {1, 2001, 1, 3, 60},       // January: the day of the year
      {1, 2001, 31, 12, 365},
      {3, 2000, 29, 2, 366},     // February last in a leap water year
      {3, 2000, 1, 3, 1},
      {1, 2001, 31, 4, 121},     // not checked against April's 30 days: the number of 1/05
      {10, 2001, 0, 11, 31},     // a day of 0 adds nothing
      {10, 2001, -4, 11, 31},
  };
  for (const Case& c : cases) {
    const CALENDAR_TABLES cal = rotated(c.reference, c.year);
    EXPECT_EQ(JULIAN(c.day, c.month, cal), c.expected)
        << c.day << "/" << c.month << " reference " << c.reference << " year " << c.year;
  }
}

TEST(JULIAN, AMonthOutsideTheYearIsCaught) {
  const CALENDAR_TABLES cal = rotated(1, 2001);
  EXPECT_THROW(JULIAN(1, 13, cal), ArrayBoundError);
  EXPECT_THROW(JULIAN(1, 0, cal), ArrayBoundError);
  EXPECT_THROW(JULIAN(1, 5, cal.IDIAS, 0, 1), ArrayBoundError);
  EXPECT_THROW(JULIAN(1, 5, cal.IDIAS, 2, 13), ArrayBoundError);
}

TEST(INVJUL, DatesOfDayNumbers) {
  struct Case {
    int32_t reference, year, dayNumber, day, month;
  };
  // The outputs start at -1/-1, so a case that leaves them shows -1.
  const Case cases[] = {
      {10, 2001, 93, 1, 1},
      {10, 2001, 365, 30, 9},
      {10, 2001, 1, 1, 10},
      {2, 2001, 29, 1, 3},     // February of 28 days first
      {2, 2001, 30, 2, 3},
      {1, 2001, 59, 28, 2},    // January: the month is the position itself
      {1, 2001, 60, 1, 3},
      {3, 2000, 366, 29, 2},
      {10, 2001, 0, 0, 10},    // day 0 of the reference month
      {10, 2001, -3, -3, 10},
      {10, 2001, 366, -1, -1},  // past the year: left as it was
      {3, 2000, 367, -1, -1},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal = rotated(c.reference, c.year);
    int32_t day = -1, month = -1;
    INVJUL(day, month, c.dayNumber, cal);
    EXPECT_EQ(day, c.day) << c.dayNumber << " reference " << c.reference;
    EXPECT_EQ(month, c.month) << c.dayNumber << " reference " << c.reference;
  }
}

TEST(INVJUL, AReferenceMonthOfZeroIsDecember) {
  CALENDAR_TABLES cal = rotated(12, 2001);
  cal.MESINI = 0;
  int32_t day = 0, month = 0;
  INVJUL(day, month, 32, cal);  // 31 days of December, then 1 January
  EXPECT_EQ(day, 1);
  EXPECT_EQ(month, 1);
  // The calendar is lent to be read: the 0 is read as December, not mended.
  EXPECT_EQ(cal.MESINI, 0);
  const DayAndMonth d = dateOf(cal, 32);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.month, 1);
}

TEST(dateOf, ADayPastTheYearIsNoDate) {
  const CALENDAR_TABLES cal = rotated(10, 2001);
  const DayAndMonth inside = dateOf(cal, 93);  // 31 + 30 + 31 days of October to December, then 1 January
  EXPECT_EQ(inside.day, 1);
  EXPECT_EQ(inside.month, 1);
  const DayAndMonth past = dateOf(cal, 366);
  EXPECT_EQ(past.day, 0);
  EXPECT_EQ(past.month, 0);
}

TEST(calendarMonth, MonthAtAPositionOfTheWaterYear) {
  struct Case {
    int32_t MESINI, position, month;
  };
  // October is position 1 of a water year from October: January is 4, and
  // position 13 is October again (the next year's).
  for (const Case& c : {Case{10, 1, 10}, Case{10, 3, 12}, Case{10, 4, 1}, Case{10, 12, 9}, Case{10, 13, 10},
                        Case{1, 12, 12}, Case{12, 2, 1}, Case{3, 23, 1}}) {
    EXPECT_EQ(calendarMonth(c.MESINI, c.position), c.month) << c.MESINI << " " << c.position;
    if (c.position <= 12) {
      EXPECT_EQ(monthPosition(c.month, c.MESINI), c.position) << c.MESINI << " " << c.month;
    }
  }
}

TEST(wrapMonth, CountsBeforeJanuaryAndPastDecember) {
  struct Case {
    int32_t count, month;
  };
  for (const Case& c : {Case{1, 1}, Case{12, 12}, Case{13, 1}, Case{24, 12}, Case{25, 1}, Case{0, 12}, Case{-1, 11},
                        Case{-11, 1}, Case{-12, 12}})
    EXPECT_EQ(wrapMonth(c.count), c.month) << c.count;
}

TEST(tenDayColumn, ColumnOfADateAmongTheThirtySixPeriods) {
  struct Case {
    int32_t day, month, MESINI, column;
  };
  // From October: 5 October is column 1, 15 December is 3 x 2 + 2 = 8, 25
  // September, in the last month, is 36.
  for (const Case& c : {Case{5, 10, 10, 1}, Case{15, 12, 10, 8}, Case{25, 9, 10, 36}, Case{10, 1, 1, 1},
                        Case{11, 1, 1, 2}, Case{31, 12, 1, 36}})
    EXPECT_EQ(tenDayColumn(c.day, c.month, c.MESINI), c.column) << c.day << "/" << c.month << " from " << c.MESINI;
}

TEST(daysInMonth, MonthLengthsOfCommonAndLeapYears) {
  const int32_t common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t total = 0, leapTotal = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(daysInMonth(m, 2001), common[m - 1]) << m;
    total += daysInMonth(m, 2001);
    leapTotal += daysInMonth(m, 1900);  // every fourth year, 1900 included, as the program has always counted
    EXPECT_EQ(longestMonth(m), m == 2 ? 29 : common[m - 1]) << m;
  }
  EXPECT_EQ(total, 365);
  EXPECT_EQ(leapTotal, 366);
  EXPECT_THROW(daysInMonth(13, 2001), ArrayBoundError);
  EXPECT_THROW(longestMonth(0), ArrayBoundError);
}

// Every fourth year is a leap year, the centuries included: 1900 and 2100
// have a 29 February here, as the program has always counted.
TEST(isLeapYear, EveryYearDivisibleByFour) {
  struct Case {
    int32_t year;
    bool leap;
    int32_t days;
  };
  for (const Case& c : {Case{1900, true, 366}, Case{2000, true, 366}, Case{2024, true, 366}, Case{2100, true, 366},
                        Case{2023, false, 365}, Case{2001, false, 365}, Case{1999, false, 365}}) {
    EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(daysInYear(c.year), c.days) << c.year;
  }
}

TEST(commonYearMonth, FebruaryAlwaysHasTwentyEightDays) {
  const int32_t expected[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t total = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(commonYearMonth(m), expected[m - 1]) << m;
    total += commonYearMonth(m);
  }
  EXPECT_EQ(total, 365);
  EXPECT_THROW(commonYearMonth(0), ArrayBoundError);
}

// The third ten-day period takes the days from the 21st to the month's end:
// 8 in February of a common year, 9 in a leap year, 11 in a month of 31.
TEST(tenDayLength, TheThirdPeriodTakesTheRestOfTheMonth) {
  struct Case {
    int32_t tenDay, monthDays, days;
  };
  for (const Case& c : {Case{1, 28, 10}, Case{2, 28, 10}, Case{3, 28, 8}, Case{3, 29, 9}, Case{3, 30, 10},
                        Case{3, 31, 11}, Case{1, 31, 10}, Case{2, 29, 10}})
    EXPECT_EQ(tenDayLength(c.tenDay, c.monthDays), c.days) << c.tenDay << " of " << c.monthDays;
}

TEST(tenDayIndex, PeriodsOfTheYearAndBack) {
  struct Case {
    int32_t month, tenDay, index;
  };
  // January's first is 1, February's last 6, May's first 13, December's last 36.
  for (const Case& c : {Case{1, 1, 1}, Case{1, 3, 3}, Case{2, 1, 4}, Case{2, 3, 6}, Case{5, 1, 13}, Case{7, 2, 20},
                        Case{12, 3, 36}}) {
    EXPECT_EQ(tenDayIndex(c.month, c.tenDay), c.index) << c.month << "/" << c.tenDay;
    EXPECT_EQ(monthOfTenDay(c.index), c.month) << c.index;
    EXPECT_EQ(tenDayOfIndex(c.index), c.tenDay) << c.index;
  }
  // Every index of the year names one month and one period, in order.
  for (int32_t index = 1; index <= 36; ++index) {
    const int32_t month = monthOfTenDay(index);
    const int32_t tenDay = tenDayOfIndex(index);
    EXPECT_TRUE(month >= 1 && month <= 12 && tenDay >= 1 && tenDay <= 3) << index;
    EXPECT_EQ(tenDayIndex(month, tenDay), index);
  }
}

TEST(INVJUL, RoundTripsEveryDayOfEveryReferenceMonth) {
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  for (int32_t year : {2001, 2004}) {
    for (int32_t r = 1; r <= 12; ++r) {
      CALENDAR_TABLES cal = rotated(r, year);
      int32_t expectedNumber = 0;
      // Walk the water year in order: the day numbers must run 1, 2, 3 ...
      for (int32_t i = 1; i <= 12; ++i) {
        const int32_t month = (r + i - 2) % 12 + 1;
        const int32_t days = month == 2 ? (year % 4 == 0 ? 29 : 28) : aux.IDIAUX(month);
        for (int32_t d = 1; d <= days; ++d) {
          const int32_t number = JULIAN(d, month, cal);
          EXPECT_EQ(number, ++expectedNumber) << d << "/" << month << " reference " << r << " year " << year;
          int32_t backDay = 0, backMonth = 0;
          INVJUL(backDay, backMonth, number, cal);
          ASSERT_EQ(backDay, d) << "day number " << number << " reference " << r << " year " << year;
          ASSERT_EQ(backMonth, month) << "day number " << number << " reference " << r << " year " << year;
        }
      }
      EXPECT_EQ(expectedNumber, year % 4 == 0 ? 366 : 365);
    }
  }
}

TEST(DEFPER, FirstAndLastPeriodOfTheSeason) {
  struct Case {
    const char* name;
    int32_t itempo;
    std::initializer_list<int32_t> julan;
    int32_t iprini, iprfim;
  };
  // January water year of 2001: 10/04 is day 100, 10/05 day 130, 19/07 day 200.
  const Case cases[] = {
      {"monthly", 1, {100, 130, 200}, 4, 7},
      {"ten-day: 1-10 April, 11-20 July", 3, {100, 130, 200}, 10, 20},
      {"daily", 31, {100, 130, 200}, 100, 200},
      {"monthly, one month", 1, {35, 50}, 2, 2},
      {"ten-day, one period", 3, {35, 41}, 4, 4},
      {"monthly, period ends included", 1, {31, 59}, 1, 2},
      {"ten-day, period ends included", 3, {10, 365}, 1, 36},
      {"season across the year end", 1, {305, 59}, 11, 2},
  };
  const CALENDAR_TABLES cal = rotated(1, 2001);
  for (const Case& c : cases) {
    const FArray<int32_t, 6> julan = stageDays(c.julan);
    int32_t iprini = -7, iprfim = -7;
    DEFPER(c.itempo, cal, static_cast<int32_t>(c.julan.size()), julan, iprini, iprfim);
    EXPECT_EQ(iprini, c.iprini) << c.name;
    EXPECT_EQ(iprfim, c.iprfim) << c.name;
  }
}

TEST(DEFPER, FindsNoPeriodPastTheYearOrForAnUnknownStep) {
  const CALENDAR_TABLES cal = rotated(1, 2001);
  const FArray<int32_t, 6> julan = stageDays({300, 400});
  int32_t iprini = -7, iprfim = -7;
  DEFPER(1, cal, 2, julan, iprini, iprfim);
  EXPECT_EQ(iprini, 10);  // day 300 is 27 October
  EXPECT_EQ(iprfim, -7);

  iprini = -7;
  DEFPER(2, cal, 2, stageDays({100, 200}), iprini, iprfim);
  EXPECT_EQ(iprini, -7);
  EXPECT_EQ(iprfim, -7);
}

TEST(CONVME, PositionOfAMonthCountedFromAnother) {
  struct Case {
    int32_t m1, m2, expected;
  };
  for (const Case& c : {Case{10, 3, 6}, Case{5, 5, 1}, Case{1, 12, 12}, Case{12, 1, 2}, Case{3, 2, 12}})
    EXPECT_EQ(CONVME(c.m1, c.m2), c.expected) << c.m1 << " to " << c.m2;
}

TEST(DECDEF, TenDayPeriodOfADay) {
  struct Case {
    int32_t day, expected;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}, Case{31, 3},
                        Case{45, 3}})
    EXPECT_EQ(DECDEF(c.day), c.expected) << c.day;
}

TEST(VPERID, BothEndsOfTheSeasonAreInside) {
  const CALENDAR_TABLES cal = rotated(1, 2001);
  const FArray<int32_t, 6> julan = stageDays({100, 130, 200});
  for (int32_t day : {100, 150, 200}) {
    const SEASON_DATE_CHECK check = checkSeasonDate(day, julan, 3, cal);
    EXPECT_EQ(check.IERR, 0) << day;
    EXPECT_EQ(check.IDIA, 0) << "nothing to show for " << day;
  }
}

TEST(VPERID, ADayOutsideGivesTheSeasonDatesForTheWarning) {
  struct Case {
    int32_t reference, day;
    std::initializer_list<int32_t> julan;
    int32_t idia, imes, idia1, imes1;
  };
  const Case cases[] = {
      {1, 99, {100, 130, 200}, 10, 4, 19, 7},
      {1, 201, {100, 130, 200}, 10, 4, 19, 7},
      {10, 90, {1, 80}, 1, 10, 19, 12},   // October water year: day 80 is 19/12
  };
  for (const Case& c : cases) {
    const CALENDAR_TABLES cal = rotated(c.reference, 2001);
    const SEASON_DATE_CHECK check =
        checkSeasonDate(c.day, stageDays(c.julan), static_cast<int32_t>(c.julan.size()), cal);
    EXPECT_EQ(check.IERR, 1) << c.day;
    EXPECT_EQ(check.IDIA, c.idia);
    EXPECT_EQ(check.IMES, c.imes);
    EXPECT_EQ(check.IDIA1, c.idia1);
    EXPECT_EQ(check.IMES1, c.imes1);
  }
}

TEST(VPERID, WritesTheWarningOnlyForADayOutsideWithTheScreenFlag) {
  struct Case {
    int32_t reference, day;
    std::initializer_list<int32_t> julan;
    int32_t screenFlag, IERR;
    const char* secondLine;  // nullptr: nothing on the screen
  };
  const Case cases[] = {
      // January water year: the season runs from 10/04 (day 100) to 19/07 (day 200).
      {1, 99, {100, 130, 200}, 1, 1, "           que se inicia em :10/ 4 e termina em 19/ 7"},
      {1, 201, {100, 130, 200}, 1, 1, "           que se inicia em :10/ 4 e termina em 19/ 7"},
      // October water year: 01/10 (day 1) to 19/12 (day 80); I2 puts a blank before 1.
      {10, 90, {1, 80}, 1, 1, "           que se inicia em : 1/10 e termina em 19/12"},
      {1, 100, {100, 130, 200}, 1, 0, nullptr},  // both ends are inside
      {1, 200, {100, 130, 200}, 1, 0, nullptr},
      {1, 99, {100, 130, 200}, 0, 1, nullptr},   // outside, but the screen is not asked for
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    const CALENDAR_TABLES cal = rotated(c.reference, 2001);
    const int32_t n = static_cast<int32_t>(c.julan.size());
    EXPECT_EQ(VPERID(rt, c.day, stageDays(c.julan), n, cal, c.screenFlag), c.IERR) << c.day;
    if (c.secondLine == nullptr) {
      EXPECT_TRUE(frame.screenLines(kScreenWindow).empty()) << c.day;
      continue;
    }
    // Two empty lines, the two lines of the warning, an empty line after them.
    const std::vector<std::string> expected = {"", "", " ATENÇÃO ! Indicou uma data fora do período de rega",
                                               c.secondLine};
    EXPECT_EQ(frame.screenLines(kScreenWindow), expected) << c.day;
    EXPECT_EQ(frame.textPosition().row, 6) << "the cursor waits below the empty line";
  }
}
