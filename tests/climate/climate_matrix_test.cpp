#include "climate/climate_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "climate/matrix_blocks.h"
#include "climate_fixture.h"
#include "common/calendar.h"
#include "common/text_field.h"
#include "frame/program_stop.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

class MatrixTest : public ClimateTest {
 protected:
  CALENDAR_TABLES cal;
  FArray<float, 376> V{};
  int32_t LVALI = 0, LVALF = 0, IDIF = 0, IERR = -1;

  // Opens the file on `unit`, reads its header as the run reader does and
  // reads the year asked for; the calendar is that of `calendarYear`.
  void read(const std::string& name, int unit, int32_t IANO, int32_t calendarYear, int32_t MENUEP = 0,
            int32_t checkedBefore = 0) {
    ASSERT_EQ(rt.units.open(unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    ASSERT_EQ(rt.units.readFree(unit, it), IoStatus::Ok);
    ASSERT_EQ(rt.units.readFree(unit, nano, m1, m2), IoStatus::Ok);
    ASSERT_EQ(rt.units.readFree(unit, ian), IoStatus::Ok);
    MUDREF(1, cal, calendarYear);
    SOMADI(cal, it);
    const int32_t last = m2 - m1 + 1 + (m1 > m2 ? 12 : 0);
    lemet(CLIMATE_FILE{unit, it, m1, last, nano, ian, name}, CLIMATE_YEAR_ASKED{MENUEP, IANO, 0, checkedBefore});
    rt.units.close(unit);
  }

  // LEMET on the file as it is positioned, the slots it fills kept in the fixture.
  void lemet(const CLIMATE_FILE& file, const CLIMATE_YEAR_ASKED& asked) {
    SERIES_SPAN span;
    LEMET(rt, file, asked, cal, V, span, IERR);
    LVALI = span.LVALI;
    LVALF = span.LVALF;
    IDIF = span.IDIF;
  }
};

// Month lengths of 1991 times two: 2 mm/day in every month once divided.
const char* kMonthlyRain =
    "1\n3 1 12\n1990\n"
    "10 10 10 10 10 10 10 10 10 10 10 10\n"
    "62 56 62 60 62 60 62 62 60 62 60 62\n"
    "31 29 31 30 31 30 31 31 30 31 30 31\n";

}  // namespace

TEST(LvalTest, SlotsOfEachTimeStep) {
  CALENDAR_TABLES common, leap;
  MUDREF(1, common, 1995);
  SOMADI(common, 31);
  MUDREF(1, leap, 1996);
  SOMADI(leap, 31);
  struct Case {
    int32_t itp, ncl1, ncl2;
    const CALENDAR_TABLES* cal;
    int32_t lvali, lvalf, idif;
  } cases[] = {
      {1, 1, 12, &common, 0, 12, 0},
      {3, 2, 5, &common, 3, 15, 0},
      {31, 1, 12, &common, 0, 372, 0},
      // Three months before the file: 31 + 28 + 31 = 90 days, 93 - 90 = 3 slots fewer.
      {31, 4, 12, &common, 90, 369, 3},
      {31, 4, 12, &leap, 91, 370, 2},
  };
  for (const Case& c : cases) {
    int32_t lvali = -1, lvalf = -1, idif = -1;
    LVAL(c.itp, c.ncl1, c.ncl2, lvali, lvalf, c.cal->ISOMA, idif);
    EXPECT_EQ(lvali, c.lvali) << c.itp << " " << c.ncl1;
    EXPECT_EQ(lvalf, c.lvalf) << c.itp << " " << c.ncl1;
    EXPECT_EQ(idif, c.idif) << c.itp << " " << c.ncl1;
  }
}

TEST(AcertaTest, RemovesTheDaysMonthsLackAndKeepsMissingValuesInTheirDays) {
  // January and February of a common year, 31 slots each, from slot 1.
  CALENDAR_TABLES common;
  MUDREF(1, common, 1995);
  FArray<float, 376> v{};
  for (int d = 1; d <= 31; ++d) {
    v(d) = static_cast<float>(d);                                  // 1 to 31 January
    v(31 + d) = d <= 28 ? 100.0f + static_cast<float>(d) : -77.0f;  // February, 29 to 31 lacking
  }
  v(10) = -77.0f;       // 10 January: a missing value on a day that exists
  v(31 + 5) = -77.0f;   // 5 February: the same
  v(63) = 9.0f;         // past the range: left alone
  ACERTA(v, 0, 62, 1, common.IDIAS);
  EXPECT_EQ(v(9), 9.0f);
  EXPECT_EQ(v(10), -77.0f);   // stays in its day: 11 January keeps day 11
  EXPECT_EQ(v(11), 11.0f);
  EXPECT_EQ(v(31), 31.0f);
  EXPECT_EQ(v(32), 101.0f);   // 1 February is day 32
  EXPECT_EQ(v(36), -77.0f);   // 5 February
  EXPECT_EQ(v(59), 128.0f);   // 28 February is day 59
  for (int k = 60; k <= 62; ++k) EXPECT_EQ(v(k), 0.0f) << k;  // the freed end
  EXPECT_EQ(v(63), 9.0f);
}

// The places of slots through ACERTA: each day keeps the place ACERTA gives
// its value (the day of the year), a slot ACERTA drops or outside the span
// has none. January and February 1995 as above: 10 January is day 10, 1
// February day 32, 28 February day 59; 30 February is dropped.
TEST(AcertaTest, PositionsFollowTheirDays) {
  CALENDAR_TABLES common;
  MUDREF(1, common, 1995);
  FArray<float, 376> v{};
  for (int d = 1; d <= 31; ++d) {
    v(d) = 1.0f;
    v(31 + d) = d <= 28 ? 2.0f : -77.0f;
  }
  v(10) = -77.0f;
  std::vector<int32_t> positions{10, 31 + 1, 31 + 28, 31 + 30, 63};
  acertaPositions(v, 0, 62, 1, common.IDIAS, positions);
  EXPECT_EQ(positions, (std::vector<int32_t>{10, 32, 59, 0, 0}));
  // The values ACERTA moves land on those places.
  FArray<float, 376> w = v;
  w(31 + 28) = 5.0f;
  std::vector<int32_t> at{31 + 28};
  acertaPositions(w, 0, 62, 1, common.IDIAS, at);
  ACERTA(w, 0, 62, 1, common.IDIAS);
  EXPECT_EQ(w(at[0]), 5.0f);
}

TEST_F(MatrixTest, MonthlyRainOfOneYearIsDividedByTheMonthLengths) {
  write("m_PRE.txt", kMonthlyRain);
  read("m_PRE.txt", 2, 1991, 1991);
  ASSERT_EQ(IERR, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(V(k), 2.0f) << k;
}

TEST_F(MatrixTest, MonthlyEt0MeanYearIsTheMeanOfTheRows) {
  write("m_ET0.txt", "1\n3 1 12\n1990\n1 1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2 2 2\n6 6 6 6 6 6 6 6 6 6 6 6\n");
  read("m_ET0.txt", 1, 1993, 1);
  ASSERT_EQ(IERR, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(V(k), 3.0f) << k;  // (1 + 2 + 6) / 3
}

TEST_F(MatrixTest, TenDayRainOfFebruaryEndIsDividedByEightOrNine) {
  std::string file = "3\n2 1 12\n1995\n";
  for (int y = 0; y < 2; ++y) {
    if (y == 1) file += "1996\n";
    for (int row = 1; row <= 3; ++row) {
      for (int m = 1; m <= 12; ++m) file += "  18.0";
      file += "\n";
    }
  }
  write("d_PRE.txt", file);
  read("d_PRE.txt", 2, 1995, 1995);
  ASSERT_EQ(IERR, 0);
  EXPECT_FLOAT_EQ(V(6), 18.0f / 8);  // third ten-day period of February 1995
  EXPECT_FLOAT_EQ(V(1), 1.8f);       // 18 mm in 10 days
  EXPECT_FLOAT_EQ(V(3), 18.0f / 11);  // 21 to 31 January
  read("d_PRE.txt", 2, 1996, 1996);
  EXPECT_FLOAT_EQ(V(6), 2.0f);  // 18 mm in 9 days
}

TEST_F(MatrixTest, RowsWithDecimalCommasAndRowsOf132Characters) {
  // Eleven columns a month (F10.2 and a TAB): 132 characters a row.
  std::string wide;
  for (int m = 1; m <= 12; ++m) {
    char field[16];
    std::snprintf(field, sizeof field, "%10.2f\t", m + 0.25);
    wide += field;
  }
  ASSERT_EQ(wide.size(), 132u);
  write("w_ET0.txt", "1\t1\n1\t1\t12\n2001\n" + wide + "\n");
  read("w_ET0.txt", 1, 2001, 2001);
  ASSERT_EQ(IERR, 0);
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(V(m), m + 0.25f) << m;

  write("c_ET0.txt", "1\n1 1 3\n2001\n1,5 2,25\t3,0\n");
  read("c_ET0.txt", 1, 2001, 2001);
  ASSERT_EQ(IERR, 0);
  EXPECT_FLOAT_EQ(V(1), 1.5f);
  EXPECT_FLOAT_EQ(V(2), 2.25f);
  EXPECT_FLOAT_EQ(V(3), 3.0f);
}

TEST_F(MatrixTest, ValuesAfterTheFilesMonthsAreNotRead) {
  // A spreadsheet's annual mean after the twelve months, and a word after
  // three months: the rest of the row is passed over.
  write("a_ET0.txt",
        "1\n2 1 12\n2001\n1 2 3 4 5 6 7 8 9 10 11 12 6.5\n2 2 2 2 2 2 2 2 2 2 2 2 2\n");
  read("a_ET0.txt", 1, 2001, 2001);
  ASSERT_EQ(IERR, 0);
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(V(m), static_cast<float>(m)) << m;
  read("a_ET0.txt", 1, 2003, 2003);  // the mean year: (m + 2) / 2, the 13th column left out
  ASSERT_EQ(IERR, 0);
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(V(m), (m + 2) / 2.0f) << m;
  write("w_PRE.txt", "1\n1 1 3\n2001\n31\t28\t31\tmédia\n");
  read("w_PRE.txt", 2, 2001, 2001);
  ASSERT_EQ(IERR, 0);
  EXPECT_FLOAT_EQ(V(1), 1.0f);
  EXPECT_FLOAT_EQ(V(3), 1.0f);
}

TEST_F(MatrixTest, EndsOfDataAndUnreadableValues) {
  struct Case {
    const char* text;
    int32_t year;
    int32_t ierr;
  } cases[] = {
      {"1\n1 1 3\n2001\n1.0 2.0\n", 2001, 7},                        // a row one value short
      {"1\n1 1 3\n2001\n", 2001, 8},                                 // no row at all
      {"1\n1 1 3\n2001\n1.0 -9.0 3.0\n", 2001, 7},                   // more dew than a day forms
      {"1\n1 1 3\n2001\n1,5 2,5\n", 2001, 7},                        // commas are points: two values
      {"3\n2 1 1\n2001\n1\n2\n3\n", 2002, 8},                         // no year line
      {"3\n1 1 1\n2001\n1\n2\n", 2001, 8},                            // the block ends between rows
      {"1\n2 1 2\n2001\n1.0 x\n1 1\n", 2001, 7},                      // a value that cannot be read
      {"3\n2 1 1\n2001\n1\n2\n3\nano\n1\n2\n3\n", 2002, 7},           // a year line that cannot be read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write("e_ET0.txt", c.text);
    if (c.ierr == 7) frame.click(1, 1);  // the pause after the message
    read("e_ET0.txt", 1, c.year, c.year);
    EXPECT_EQ(IERR, c.ierr);
  }
  EXPECT_TRUE(screenShows("ERRO na laitura do ficheiro meteorológico"));
  // The last message: a year line that cannot be read names the block's year
  // counted from the first year.
  EXPECT_TRUE(screenShows("Ano: 2002"));
}

// Values no station can have: refused with the reader's message and a line
// naming the value and the limit. ET0 up to 30 mm/day, down to the most dew
// a day forms (-8.16 mm/day); rain from 0 to below the world
// record of the file's time step (1825 mm a day, about 5700 mm in ten days,
// 9300 mm a month). Rain per period as the file gives it: 9000 mm in a month
// (about 300 mm/day once divided) is still read.
TEST_F(MatrixTest, ValuesNoStationCanHaveAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    const char* file;
    int unit;
    const char* why;  // empty: the file is read
  } cases[] = {
      {"ET0 of 2147483648", "1\n1 1 3\n2001\n1.0 2147483648 3.0\n", kEt0Unit,
       " ET0 = 2.14748e+09 mm/dia fora de -8.16 a 30 mm/dia: acima de qualquer dia medido"},
      {"ET0 of 6+02, read as 600", "1\n1 1 3\n2001\n1.0 6+02 3.0\n", kEt0Unit,
       " ET0 = 600 mm/dia fora de -8.16 a 30 mm/dia: acima de qualquer dia medido"},
      // A day of dew is read (as 0); more than the sky condenses is not.
      {"ET0 of -1, dew", "1\n1 1 3\n2001\n1.0 -1.0 3.0\n", kEt0Unit, ""},
      {"ET0 of -9", "1\n1 1 3\n2001\n1.0 -9 3.0\n", kEt0Unit,
       " ET0 = -9 mm/dia fora de -8.16 a 30 mm/dia: mais orvalho do que o céu forma"},
      {"negative rain", "1\n1 1 3\n2001\n10 -1 10\n", kPrecipUnit,
       " Precipitação mensal = -1 mm fora de 0 a 9400 mm: não há chuva negativa"},
      {"ET0 of 15", "1\n1 1 3\n2001\n1.0 15 3.0\n", kEt0Unit, ""},
      // A desert day's 16.9 mm, which the ET0 computations write, is read.
      {"ET0 of 16.91", "1\n1 1 3\n2001\n1.0 16.91 3.0\n", kEt0Unit, ""},
      {"ET0 of 30", "1\n1 1 3\n2001\n1.0 30 3.0\n", kEt0Unit, ""},
      {"ET0 of 30.5", "1\n1 1 3\n2001\n1.0 30.5 3.0\n", kEt0Unit,
       " ET0 = 30.5 mm/dia fora de -8.16 a 30 mm/dia: acima de qualquer dia medido"},
      {"monthly rain of 99999", "1\n1 1 3\n2001\n10 99999 10\n", kPrecipUnit,
       " Precipitação mensal = 99999 mm fora de 0 a 9400 mm: recorde mundial: 9300 mm"},
      {"monthly rain of 9000", "1\n1 1 3\n2001\n10 9000 10\n", kPrecipUnit, ""},
      {"ten-day rain of 7000", "3\n1 1 1\n2001\n7000\n1\n1\n", kPrecipUnit,
       " Precipitação decendial = 7000 mm fora de 0 a 6000 mm: recorde mundial: cerca de 5700 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("e_ET0.txt", c.file);
    const bool refused = *c.why != '\0';
    if (refused) frame.click(1, 1);  // the pause after the message
    read("e_ET0.txt", c.unit, 2001, 2001);
    EXPECT_EQ(IERR, refused ? 7 : 0);
    if (refused) {
      EXPECT_TRUE(screenShows("ERRO na laitura do ficheiro meteorológico"));
      EXPECT_TRUE(screenShows(c.why));
    }
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
  // The day of dew is read as the 0 it stands for.
  write("e_ET0.txt", "1\n1 1 3\n2001\n1.0 -1.0 3.0\n");
  read("e_ET0.txt", kEt0Unit, 2001, 2001);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(V(2), 0.0f);
  EXPECT_EQ(V(3), 3.0f);
  // A daily file: 2000 mm in a day passes the record, 1800 does not.
  for (const char* value : {"2000", "1800"}) {
    std::string daily = "31\n1 1 1\n2001\n";
    for (int d = 1; d <= 31; ++d) daily += d == 5 ? std::string(value) + "\n" : "0\n";
    write("e_PRE.txt", daily);
    const bool refused = std::string(value) == "2000";
    if (refused) frame.click(1, 1);
    read("e_PRE.txt", kPrecipUnit, 2001, 2001);
    EXPECT_EQ(IERR, refused ? 7 : 0) << value;
    if (refused) {
      EXPECT_TRUE(screenShows(" Precipitação diária = 2000 mm fora de 0 a 1900 mm: recorde mundial: 1825 mm"));
    }
  }
}

// A later year of a series: the blocks of the years before it were checked
// when their own year was read, so they are passed over, even one that would
// be refused; the year itself is read and checked as always.
TEST_F(MatrixTest, ALaterYearOfASeriesPassesOverTheYearsBefore) {
  struct Case {
    const char* text;
    int32_t year;
    int32_t ierr;
    float value;  // every slot of the year read
  } cases[] = {
      {"1\n3 1 2\n2001\n1 1\n2 2\n3 3\n", 2003, 0, 3.0f},
      {"1\n3 1 2\n2001\n1 x\n-2 2\n3 3\n", 2003, 0, 3.0f},   // earlier rows passed over
      {"3\n3 1 1\n2001\n1\n2\n3\nano\n1\n2\n3\n2003\n4\n4\n4\n", 2003, 0, 4.0f},  // a ten-day year line too
      {"1\n3 1 2\n2001\n1 1\n2 2\n3 x\n", 2003, 7, 0.0f},    // the year itself is checked
      {"1\n3 1 2\n2001\n1 1\n", 2003, 8, 0.0f},                // the file ends before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write("s_ET0.txt", c.text);
    if (c.ierr == 7) frame.click(1, 1);  // the pause after the message
    read("s_ET0.txt", 1, c.year, c.year, 0, 1);
    EXPECT_EQ(IERR, c.ierr);
    if (c.ierr == 0) {
      for (int32_t k = LVALI + 1; k <= LVALF; ++k) EXPECT_FLOAT_EQ(V(k), c.value) << k;
    }
  }
}

TEST_F(MatrixTest, AYearTheFileDoesNotHoldStopsTheProgram) {
  write("m_PRE.txt", kMonthlyRain);
  EXPECT_THROW(read("m_PRE.txt", 2, 1989, 1989), ProgramStop);
  EXPECT_TRUE(screenShows("ERRO NA LEITURA DOS DADOS METEOROLOGICOS."));
}

TEST_F(MatrixTest, DailyCommonYearLosesExactlyItsMissingDays) {
  write("a_ET0.txt", dailyFile(1, 12, {1995, 1996}));
  for (int year : {1995, 1996}) {
    SCOPED_TRACE(year);
    V.fill(99.0f);
    read("a_ET0.txt", 1, year, year);
    ASSERT_EQ(IERR, 0);
    ACERTA(V, LVALI, LVALF, 1, cal.IDIAS);
    int dayNumber = 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= monthDays(m, year); ++d) ASSERT_NEAR(V(++dayNumber), dailyValue(d, m, year), 1e-4);
    EXPECT_EQ(dayNumber, leapYear(year) ? 366 : 365);
    for (int k = dayNumber + 1; k <= 372; ++k) EXPECT_EQ(V(k), 0.0f) << k;
    EXPECT_EQ(V(373), 99.0f);  // past the file's slots: left as it was
  }
}

TEST_F(MatrixTest, DailyMeanYearFebruary29) {
  // 1995 to 1998: only 1996 holds 29 February, and the mean of that day is
  // its value alone: 2 + 0.29 + 0.5.
  write("f_ET0.txt", dailyFile(1, 12, {1995, 1996, 1997, 1998}, et0Value));
  read("f_ET0.txt", 1, 1999, 4);
  ASSERT_EQ(IERR, 0);
  const int feb = 31;  // slots of January
  EXPECT_NEAR(V(feb + 29), 2.79f, 1e-4);
  EXPECT_EQ(V(feb + 30), -77.0f);
  EXPECT_EQ(V(feb + 31), -77.0f);
  EXPECT_NEAR(V(feb + 28), 2.28f + 0.75f, 1e-4);  // mean offset of the four years

  // 1997 to 1999: no year holds the day; it stays -77 and is removed.
  write("g_ET0.txt", dailyFile(1, 12, {1997, 1998, 1999}, et0Value));
  read("g_ET0.txt", 1, 2000, 4);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(V(feb + 29), -77.0f);
  // The run then counts the mean year's February as 28 days.
  CALENDAR_TABLES common;
  MUDREF(1, common, 1995);
  ACERTA(V, LVALI, LVALF, 1, common.IDIAS);
  EXPECT_NEAR(V(feb + 29), 3.01f + 1.5f, 1e-4);  // 1 March, half of years 2 to 4 after 1995
}

TEST_F(MatrixTest, February29IsFoundByTheCalendarInAFileAcrossTheYearEnd) {
  // October to September: February is the fifth month. Block 1996 holds
  // 29 February 1996.
  write("o_ET0.txt", dailyFile(10, 9, {1995, 1996}));
  ASSERT_EQ(rt.units.open(1, "o_ET0.txt", FileStatus::Old), IoStatus::Ok);
  int32_t it, nano, m1, m2, ian;
  rt.units.readFree(1, it);
  rt.units.readFree(1, nano, m1, m2);
  rt.units.readFree(1, ian);
  MUDREF(10, cal, 1996);
  SOMADI(cal, 31);
  lemet(CLIMATE_FILE{1, 31, 1, 12, nano, ian, "o_ET0.txt"}, CLIMATE_YEAR_ASKED{0, 1996, 0});
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(februarySlot(cal, 1, 12, LVALI), 4 * 31 + 29);
  EXPECT_NEAR(V(4 * 31 + 29), dailyValue(29, 2, 1996), 1e-4);
  ACERTA(V, LVALI, LVALF, 1, cal.IDIAS);
  // 1 March is day 31 + 30 + 31 + 31 + 29 + 1 of a year starting in October.
  EXPECT_NEAR(V(153), dailyValue(1, 3, 1996), 1e-4);
}

// A value on a day its month lacks (31 April, 29 February of 1995) is read as
// -77 and named, so that no later day moves: 1 March 1995 is day 60, 1 May
// day 121 and 31 December day 365, each with its own value. The mean year
// names the dropped values of every year; 29 February 1996 is a day.
TEST_F(MatrixTest, ValuesOnDaysThatDoNotExistAreDroppedAndNamed) {
  std::string text = dailyFile(1, 12, {1995, 1996});
  // Day d of month m of block j (0 or 1): line 2 + d, plus 32 for the second
  // block (its 31 rows and its year line); 7 characters a month.
  auto put = [&](int j, int d, int m, const char* field) {
    std::size_t pos = 0;
    for (int line = 0; line < 2 + d + 32 * j; ++line) pos = text.find('\n', pos) + 1;
    text.replace(pos + 7 * static_cast<std::size_t>(m - 1), 7, field);
  };
  put(0, 31, 4, "   9.99");
  put(0, 29, 2, "   1.50");
  put(1, 31, 6, "   8.88");
  write("z_ET0.txt", text);
  auto readWith = [&](int32_t IANO, int32_t calendarYear, SERIES_SPAN& span) {
    ASSERT_EQ(rt.units.open(1, "z_ET0.txt", FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    rt.units.readFree(1, it);
    rt.units.readFree(1, nano, m1, m2);
    rt.units.readFree(1, ian);
    MUDREF(1, cal, calendarYear);
    SOMADI(cal, it);
    LEMET(rt, CLIMATE_FILE{1, it, 1, 12, nano, ian, "z_ET0.txt"}, CLIMATE_YEAR_ASKED{0, IANO, 0}, cal, V, span, IERR);
    rt.units.close(1);
  };
  SERIES_SPAN span;
  readWith(1995, 1995, span);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(span.daysDropped.size(), 2u);
  EXPECT_EQ(span.daysDropped[0].day, 29);
  EXPECT_EQ(span.daysDropped[0].month, 2);
  EXPECT_EQ(span.daysDropped[0].year, 1995);
  EXPECT_FLOAT_EQ(span.daysDropped[0].value, 1.5f);
  EXPECT_EQ(span.daysDropped[1].day, 31);
  EXPECT_EQ(span.daysDropped[1].month, 4);
  EXPECT_FLOAT_EQ(span.daysDropped[1].value, 9.99f);
  ACERTA(V, span.LVALI, span.LVALF, 1, cal.IDIAS);
  EXPECT_NEAR(V(59), dailyValue(28, 2, 1995), 1e-4);
  EXPECT_NEAR(V(60), dailyValue(1, 3, 1995), 1e-4);
  EXPECT_NEAR(V(120), dailyValue(30, 4, 1995), 1e-4);
  EXPECT_NEAR(V(121), dailyValue(1, 5, 1995), 1e-4);
  EXPECT_NEAR(V(365), dailyValue(31, 12, 1995), 1e-4);

  // The mean year: the three values are named; 31 April holds no value in
  // the mean, 29 February holds 1996's alone.
  readWith(1997, 4, span);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(span.daysDropped.size(), 3u);
  EXPECT_EQ(span.daysDropped[2].year, 1996);
  EXPECT_EQ(span.daysDropped[2].month, 6);
  EXPECT_EQ(V(3 * 31 + 31), -77.0f);
  EXPECT_NEAR(V(31 + 29), dailyValue(29, 2, 1996), 1e-4);
}

// A file from October: its block 1996 holds October 1995 to September 1996,
// so a value on 31 November in it is named as of 1995, and one on 31 April as
// of 1996.
TEST_F(MatrixTest, ADayDroppedBeforeJanuaryOfAFileFromOctoberIsNamedWithItsOwnYear) {
  std::string text = dailyFile(10, 9, {1996});
  auto put = [&](int d, int column, const char* field) {
    std::size_t pos = 0;
    for (int line = 0; line < 2 + d; ++line) pos = text.find('\n', pos) + 1;
    text.replace(pos + 7 * static_cast<std::size_t>(column), 7, field);
  };
  put(31, 1, "   4.44");  // November
  put(31, 6, "   5.55");  // April
  write("n_ET0.txt", text);
  ASSERT_EQ(rt.units.open(1, "n_ET0.txt", FileStatus::Old), IoStatus::Ok);
  int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
  rt.units.readFree(1, it);
  rt.units.readFree(1, nano, m1, m2);
  rt.units.readFree(1, ian);
  MUDREF(10, cal, 1996);
  SOMADI(cal, it);
  SERIES_SPAN span;
  LEMET(rt, CLIMATE_FILE{1, it, 1, 12, nano, ian, "n_ET0.txt"}, CLIMATE_YEAR_ASKED{0, 1996, 0}, cal, V, span, IERR);
  rt.units.close(1);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(span.daysDropped.size(), 2u);
  EXPECT_EQ(span.daysDropped[0].month, 11);
  EXPECT_EQ(span.daysDropped[0].year, 1995);
  EXPECT_EQ(span.daysDropped[1].month, 4);
  EXPECT_EQ(span.daysDropped[1].year, 1996);
}

TEST_F(MatrixTest, AMissingValueOnADayThatExistsStaysMissingInItsDay) {
  std::string text = dailyFile(1, 12, {1995});
  // Day 10, third month: row 10 of the block, columns 15 to 21.
  std::size_t pos = 0;
  for (int line = 0; line < 3 + 9; ++line) pos = text.find('\n', pos) + 1;
  text.replace(pos + 14, 7, "  -77.0");
  write("x_ET0.txt", text);
  read("x_ET0.txt", 1, 1995, 1995);
  ASSERT_EQ(IERR, 0);
  ACERTA(V, LVALI, LVALF, 1, cal.IDIAS);
  // 10 March 1995 is day 31 + 28 + 10; the days around it keep their places.
  EXPECT_EQ(V(69), -77.0f);
  EXPECT_NEAR(V(68), dailyValue(9, 3, 1995), 1e-4);
  EXPECT_NEAR(V(70), dailyValue(11, 3, 1995), 1e-4);
  EXPECT_NEAR(V(365), dailyValue(31, 12, 1995), 1e-4);
}

TEST_F(MatrixTest, TheMeanOfASlotCountsTheYearsThatHoldAValue) {
  struct Case {
    const char* name;
    const char* file;
    int32_t meanYear;
    std::vector<float> mean;  // slots 1..12 (monthly) or 1..6 (ten-day, two months)
  };
  const Case cases[] = {
      // Three years; 1990 misses January to March, 1992 October to December
      // (as a column converted from 1 April 1990 to 30 September 1992 holds
      // them): those months are the mean of the two years that hold them.
      {"monthly", "1\n3 1 12\n1990\n"
                  "-77 -77 -77 4 5 6 7 8 9 10 11 12\n"
                  "1 2 3 6 7 8 9 10 11 12 13 14\n"
                  "3 4 5 8 9 10 11 12 13 -77 -77 -77\n",
       1993, {2, 3, 4, 6, 7, 8, 9, 10, 11, 11, 12, 13}},
      // A ten-day slot that no year holds stays without a value.
      {"ten-day", "3\n2 1 2\n1990\n-77 1\n2 -77\n4 -77\n1991\n-77 3\n4 -77\n6 8\n", 1992,
       {-77, 3, 5, 2, -77, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("n_ET0.txt", c.file);
    read("n_ET0.txt", 1, c.meanYear, 1995);
    ASSERT_EQ(IERR, 0);
    if (c.mean.size() == 12) {
      for (int k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(V(k), c.mean[k - 1]) << k;
    } else {
      // ten-day slots: January 1..3, February 4..6
      for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(V(k), c.mean[k - 1]) << k;
    }
  }
}

TEST_F(MatrixTest, ListingOfAMonthlyRainFile) {
  write("m_PRE.txt", kMonthlyRain);
  ASSERT_EQ(rt.units.open(86, "", FileStatus::Scratch), IoStatus::Ok);
  ASSERT_EQ(rt.units.open(2, "m_PRE.txt", FileStatus::Old), IoStatus::Ok);
  int32_t it, nano, m1, m2, ian;
  rt.units.readFree(2, it);
  rt.units.readFree(2, nano, m1, m2);
  rt.units.readFree(2, ian);
  MUDREF(1, cal, 4);
  SOMADI(cal, 1);
  lemet(CLIMATE_FILE{2, 1, 1, 12, nano, ian, "m_PRE.txt"}, CLIMATE_YEAR_ASKED{2, 4, 1});
  ASSERT_EQ(IERR, 0);
  rt.units.rewind(86);
  std::vector<std::string> listing;
  for (std::string line; rt.units.readRecord(86, line) == IoStatus::Ok;) listing.push_back(line);
  ASSERT_EQ(listing.size(), 8u);
  EXPECT_EQ(listing[0], " VALORES DA PRECIPITAÇÃO (mm/mês)");
  EXPECT_EQ(listing[1], "");
  EXPECT_EQ(listing[2], "");
  EXPECT_EQ(listing[3], "           JAN   FEV   MAR   ABR   MAI   JUN   JUL   AGO   SET   OUT   NOV   DEZ");
  EXPECT_EQ(listing[4], " 1990 =>  10.0  10.0  10.0  10.0  10.0  10.0  10.0  10.0  10.0  10.0  10.0  10.0");
  EXPECT_EQ(listing[5].substr(0, 20), " 1991 =>  62.0  56.0");
  // (10 + 56 + 29) / 3 for February
  EXPECT_EQ(listing[7].substr(0, 20), " Médio=>  34.3  31.7");
}

TEST_F(MatrixTest, ListingOfATenDayEt0File) {
  // Two years of January and February; the mean is the middle of the two.
  write("d_ET0.txt",
        "3\n2 1 2\n1990\n1.00 2.00\n1.10 2.10\n1.20 2.20\n"
        "1991\n3.00 4.00\n3.10 4.10\n3.20 4.20\n");
  ASSERT_EQ(rt.units.open(86, "", FileStatus::Scratch), IoStatus::Ok);
  ASSERT_EQ(rt.units.open(1, "d_ET0.txt", FileStatus::Old), IoStatus::Ok);
  int32_t it, nano, m1, m2, ian;
  rt.units.readFree(1, it);
  rt.units.readFree(1, nano, m1, m2);
  rt.units.readFree(1, ian);
  MUDREF(1, cal, 4);
  SOMADI(cal, 3);
  lemet(CLIMATE_FILE{1, 3, 1, 2, nano, ian, "d_ET0.txt"}, CLIMATE_YEAR_ASKED{1, 4, 1});
  ASSERT_EQ(IERR, 0);
  rt.units.rewind(86);
  std::vector<std::string> listing;
  for (std::string line; rt.units.readRecord(86, line) == IoStatus::Ok;) listing.push_back(line);
  // Heading and its empty line; then per block an empty line, the month line
  // labelled 2X, I4, 2X with the block's year, and the rows 1X, I1, "º dec.", 12F6.2.
  const std::vector<std::string> expected = {
      " VALORES DA EVAPOTRANSPIRAÇÃO (mm/dia)",
      "",
      "",
      "  1990     JAN   FEV",
      " 1º dec.  1.00  2.00",
      " 2º dec.  1.10  2.10",
      " 3º dec.  1.20  2.20",
      "",
      "  1991     JAN   FEV",
      " 1º dec.  3.00  4.00",
      " 2º dec.  3.10  4.10",
      " 3º dec.  3.20  4.20",
      "",
      "An_médio   JAN   FEV",
      " 1º dec.  2.00  3.00",
      " 2º dec.  2.10  3.10",
      " 3º dec.  2.20  3.20",
  };
  ASSERT_EQ(listing.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(std::string(trimRight(listing[i])), expected[i]) << i;
}

// A listed ET0 file with values below 0: the rows show each as the file
// holds it (-0.004 as -0.00), the mean rows take it as 0, as the series of a
// run does, and the line under the listing says so. By hand:
//   monthly, June -5.00 (2019) and 5.56 (2020): (0 + 5.56) / 2 = 2.78, where
//   the values listed would give 0.28; July (6.00 + 6.40) / 2 = 6.20;
//   ten-day, 1st January -0.004 and 3.00: (0 + 3.00) / 2 = 1.50;
//   daily, 1 July -0.50 (2019) and 5.38 (2020): (0 + 5.38) / 2 = 2.69, where
//   the values listed would give 2.44; the other days (1.00 + 3.00) / 2 = 2.00.
// A file without a value below 0 has no such line.
TEST_F(MatrixTest, AListingShowsTheValuesBelowZeroAndMeansThemAsTaken) {
  std::string daily = "31\n2 7 7\n2019\n-0.50\n";
  for (int d = 2; d <= 31; ++d) daily += "1.00\n";
  daily += "2020\n5.38\n";
  for (int d = 2; d <= 31; ++d) daily += "3.00\n";
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> shown;  // lines the listing holds, trailing blanks cut
    bool note;
  } cases[] = {
      {"monthly", "1\n2 6 7\n2019\n-5.00 6.00\n5.56 6.40\n",
       {" 2019 => -5.00  6.00", " 2020 =>  5.56  6.40", " Médio=>  2.78  6.20"}, true},
      {"ten-day", "3\n2 1 1\n1990\n-0.004\n1.00\n1.00\n1991\n3.00\n1.00\n1.00\n",
       {" 1º dec. -0.00", " 1º dec.  3.00", "An_médio   JAN", " 1º dec.  1.50"}, true},
      {"daily", daily,
       {" dia  1  -0.50", " dia  1   5.38", "An_médio   JUL", " dia  1   2.69", " dia 31   2.00"}, true},
      {"none below 0", "1\n2 6 7\n2019\n5.00 6.00\n5.56 6.40\n", {" Médio=>  5.28  6.20"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("n_ET0.txt", c.file);
    ASSERT_EQ(rt.units.open(86, "", FileStatus::Scratch), IoStatus::Ok);
    ASSERT_EQ(rt.units.open(1, "n_ET0.txt", FileStatus::Old), IoStatus::Ok);
    int32_t it, nano, m1, m2, ian;
    rt.units.readFree(1, it);
    rt.units.readFree(1, nano, m1, m2);
    rt.units.readFree(1, ian);
    MUDREF(1, cal, 2019);
    SOMADI(cal, it);
    lemet(CLIMATE_FILE{1, it, m1, m2, nano, ian, "n_ET0.txt"}, CLIMATE_YEAR_ASKED{kShowEt0, ian + nano, 1});
    rt.units.close(1);
    ASSERT_EQ(IERR, 0);
    rt.units.rewind(86);
    std::vector<std::string> listing;
    for (std::string line; rt.units.readRecord(86, line) == IoStatus::Ok;)
      listing.push_back(std::string(trimRight(line)));
    rt.units.close(86);
    // In the order given.
    auto at = listing.begin();
    for (const std::string& line : c.shown) {
      at = std::find(at, listing.end(), line);
      EXPECT_NE(at, listing.end()) << line;
    }
    const std::string note = " Médias com cada ETo abaixo de 0 tomada como 0.00, como nas simulações.";
    if (c.note) {
      ASSERT_GE(listing.size(), 2u);
      EXPECT_EQ(listing[listing.size() - 2], "");
      EXPECT_EQ(listing.back(), note);
    } else {
      EXPECT_EQ(std::find(listing.begin(), listing.end(), note), listing.end());
    }
  }
}

TEST_F(MatrixTest, MonthlyMissingValuesOfTheYearsReadStayMissing) {
  // Rain of 1990 to 1992, 2 mm/day everywhere, -77 in June of 1990 and in
  // March of 1991.
  write("f_PRE.txt",
        "1\n3 1 12\n1990\n"
        "62 56 62 60 62 -77 62 62 60 62 60 62\n"
        "62 56 -77 60 62 60 62 62 60 62 60 62\n"
        "62 56 62 60 62 60 62 62 60 62 60 62\n");
  struct Case {
    int32_t year;
    float march, june;
  } cases[] = {
      {1990, 2.0f, kNoValue},
      {1991, kNoValue, 2.0f},
      {1992, 2.0f, 2.0f},
      // The mean year takes, slot by slot, the years that hold a value:
      // March (62 + 62) / 2 / 31 and June (60 + 60) / 2 / 30.
      {1993, 2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    V.fill(5.0f);
    read("f_PRE.txt", 2, c.year, 1991);
    ASSERT_EQ(IERR, 0) << c.year;
    EXPECT_FLOAT_EQ(V(3), c.march) << c.year;
    EXPECT_FLOAT_EQ(V(6), c.june) << c.year;
    EXPECT_FLOAT_EQ(V(4), 2.0f) << c.year;
  }
}

namespace {

// A row that does not read names the line of the file it is on and what it
// lacks: three header lines, then the rows, each later block of a ten-day or
// daily file after its year line. The file is left as it was.
TEST_F(MatrixTest, ARowThatDoesNotReadNamesItsLineAndWhatItLacks) {
  struct Case {
    const char* what;
    const char* file;
    int32_t year;
    const char* where;  // the heading's year and period
    const char* why;
  } cases[] = {
      {"monthly, second year one value short", "1\n2 1 12\n1995\n1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1\n",
       1996, "Ano: 1996", " Linha 5: 11 valores em vez de 12, um por mês; falta 1"},
      {"monthly, two values short", "1\n1 1 3\n2001\n1.0\n", 2001, "Ano: 2001",
       " Linha 4: 1 valor em vez de 3, um por mês; faltam 2"},
      // Block 2 starts on line 7 with its year; its second period is line 9.
      {"ten-day, second block", "3\n2 1 2\n2001\n1 1\n1 1\n1 1\n2002\n1 1\n1\n1 1\n", 2002,
       "Ano: 2002     Decêndio nº:  2", " Linha 9: 1 valor em vez de 2, um por mês; falta 1"},
      {"a value that is no number", "1\n1 1 3\n2001\n1.0 x 3\n", 2001, "Ano: 2001",
       " Linha 4: um dos 3 valores não é um número"},
      {"a year line that cannot be read", "3\n2 1 1\n2001\n1\n2\n3\nano\n1\n2\n3\n", 2002, "Ano: 2002",
       " Linha 7: o ano do bloco não se lê"},
      {"a value past its limit", "1\n1 1 3\n2001\n1.0 99 3.0\n", 2001, "Ano: 2001",
       " Linha 4: ET0 = 99 mm/dia fora de -8.16 a 30 mm/dia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("l_ET0.txt", c.file);
    frame.click(1, 1);  // the pause after the message
    read("l_ET0.txt", kEt0Unit, c.year, c.year);
    EXPECT_EQ(IERR, 7);
    EXPECT_EQ(frame.pendingEvents(), 0u);
    EXPECT_TRUE(screenShows("ERRO na laitura do ficheiro meteorológico"));
    EXPECT_TRUE(screenShows(c.where));
    EXPECT_TRUE(screenShows(c.why));
    EXPECT_EQ(contents("l_ET0.txt"), c.file);
  }
}

// The reader of whole files for conversions and graphs says the same.
TEST_F(MatrixTest, TheBlockReaderNamesTheLineOfAShortRowToo) {
  write("b_ET0.txt", "3\n2 1 2\n2001\n1 1\n1 1\n1 1\n2002\n1 1\n1\n1 1\n");
  frame.click(1, 1);
  MATRIX_BLOCKS blocks;
  EXPECT_FALSE(readMatrixBlocks(rt, kEt0Unit, "b_ET0.txt", blocks));
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_TRUE(screenShows("Ano: 2002     Decêndio nº:  2"));
  EXPECT_TRUE(screenShows(" Linha 9: 1 valor em vez de 2, um por mês; falta 1"));
}

}  // namespace

namespace {

// Every value on a day that does not exist is named, file by file, on as
// many screens as they take, each under the warning again: a value on 31
// April may be the one meant for 1 May. Thirty days of an ET0 file (31 April,
// 30 February and 31 June of 15 years) and five of a rain file: the
// warning on row 2, then from row 4, one empty row between, 24 lines to a
// screen (rows 4 to 27, the row above the pause left free): the file's
// name and 23 days; the second screen the other 7 days, the rain file's
// name and its 5 days. Nothing is counted instead of named.
TEST_F(MatrixTest, EveryDayThatDoesNotExistIsNamedOverScreens) {
  FILE_DAYS_DROPPED et0{"muitos_ET0.txt", {}};
  for (int32_t y = 2001; y <= 2010; ++y) {
    et0.days.push_back({31, 4, y, 3.25f});
    et0.days.push_back({30, 2, y, 1.5f});
    et0.days.push_back({31, 6, y, 6.0f});
  }
  FILE_DAYS_DROPPED rain{"chuva_PRE.txt", {}};
  for (int32_t y = 2001; y <= 2005; ++y) rain.days.push_back({31, 9, y, 12.5f});
  std::vector<std::string> shown;
  int warnings = 0;
  auto look = [this, &shown, &warnings] {
    for (int r = 1; r <= 28; ++r) {
      const std::string line = frame.rowText(frame.activeWindow(), r);
      if (line == " AVISO ! Valores em dias que não existem no calendário: não são usados") ++warnings;
      if (line.rfind(" Ficheiro ", 0) == 0 || line.find(" ==> ") != std::string::npos) shown.push_back(line);
      EXPECT_EQ(line.find("e mais"), std::string::npos) << line;
    }
  };
  frame.atWait(look);
  frame.click(5, 5);
  frame.atWait(look);
  frame.click(5, 5);
  showDaysDropped(rt, {et0, rain});
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(warnings, 2);
  ASSERT_EQ(shown.size(), 37u);
  EXPECT_EQ(shown[0], " Ficheiro muitos_ET0.txt");
  EXPECT_EQ(shown[1], "     31/04/2001 ==>     3.25");
  EXPECT_EQ(shown[23], "     30/02/2008 ==>     1.50");  // the last of the first screen
  EXPECT_EQ(shown[30], "     31/06/2010 ==>     6.00");
  EXPECT_EQ(shown[31], " Ficheiro chuva_PRE.txt");
  EXPECT_EQ(shown[36], "     31/09/2005 ==>    12.50");
}

}  // namespace
