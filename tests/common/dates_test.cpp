#include "common/dates.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "stage_days.h"

using namespace zorval;

TEST(LEDAT, ParsesDayAndMonth) {
  struct Case {
    std::string line;
    int32_t status, day, month;  // day and month start at -1 / 5
  };
  const Case cases[] = {
      {"27/07", 0, 27, 7},
      {"27-7", 0, 27, 7},
      {" 27 07", 0, 27, 7},
      {"27.07.2001", 0, 27, 7},         // a third number is ignored
      {"/27/07", 0, 27, 7},             // a separator before the day does not count
      {"123/4", 0, 12, 3},              // one or two digits a number: 12, then 3
      {"123/ 4", 0, 12, 3},
      {"12/345", 1, 12, 34},            // month 34 is no month
      {"31/02", 1, 31, 2},              // no year has these days
      {"30/02", 1, 30, 2},
      {"31/04", 1, 31, 4},
      {"31/06", 1, 31, 6},
      {"31/09", 1, 31, 9},
      {"31/11", 1, 31, 11},
      {"29/02", 0, 29, 2},              // some years have it: the run's calendar decides
      {"30/04", 0, 30, 4},
      {"31/12", 0, 31, 12},
      {"5 de 6", 0, 5, 6},              // letters separate too
      {"1 // 3", 0, 1, 3},              // several separators count as one
      {"27/07/2003", 0, 27, 7},         // a year of four digits after the month
      {"10/05,29", 0, 10, 5},           // a comma ends the date: the next field follows
      {"10/05\t29", 0, 10, 5},
      {"\"25/4\"", 0, 25, 4},         // a spreadsheet's quoted cell
      {"15/04\r", 0, 15, 4},           // a line ended the Windows way
      // What follows the month is not read: a third number, anything else.
      {"15/4/95", 0, 15, 4},
      {"15/4/2001/3", 0, 15, 4},
      {"27.07.01", 0, 27, 7},
      {"15/ 3.4e38", 0, 15, 3},
      {"15/ 3x", 0, 15, 3},
      {"15/ 3.9", 0, 15, 3},
      // A sign is a separator like any other, as "-" is in "27-7".
      {"20/-1", 0, 20, 1},
      {"15/ -4", 0, 15, 4},
      {"1//--3", 0, 1, 3},
      {"-1/ 4", 0, 1, 4},
      {"+1/ 4", 0, 1, 4},
      {"2707", 1, -1, 5},               // no separator after the first number
      {"27", 1, -1, 5},
      {"27   ", 1, -1, 5},
      {"", 1, -1, 5},
      {"   ", 1, -1, 5},
      {"abc", 1, -1, 5},                // separators but no number
      {"27/", 1, 27, 5},                // a day with no month is not a date
      {"32/01", 1, 32, 1},
      {"00/05", 1, 0, 5},
      {"15/13", 1, 15, 13},
      {"15/0", 1, 15, 0},
  };
  for (const Case& c : cases) {
    int32_t day = -1, month = 5;
    EXPECT_EQ(LEDAT(c.line, day, month), c.status) << '"' << c.line << '"';
    EXPECT_EQ(day, c.day) << '"' << c.line << '"';
    EXPECT_EQ(month, c.month) << '"' << c.line << '"';
  }
}

TEST(LEDAT, OnlyTheFirst79ColumnsCount) {
  int32_t day = -1, month = -1;
  const std::string early = std::string(74, ' ') + "12/11";  // columns 75-79
  EXPECT_EQ(LEDAT(early, day, month), 0);
  EXPECT_EQ(day, 12);
  EXPECT_EQ(month, 11);

  // "5" in column 79 and the separator in column 80: no separator counts.
  const std::string late = std::string(78, ' ') + "5/3";
  day = month = -1;
  EXPECT_EQ(LEDAT(late, day, month), 1);
}

TEST(LEDATAS, ABlankReplyLeavesTheDate) {
  for (const std::string& reply : {std::string(), std::string("    "), std::string(80, ' ')}) {
    int32_t day = 15, month = 5;
    EXPECT_EQ(parseKeyboardDate(reply, day, month), kDateBlankReply);
    EXPECT_EQ(day, 15);
    EXPECT_EQ(month, 5);
  }
  int32_t day = 15, month = 5;
  EXPECT_EQ(parseKeyboardDate("27/07", day, month), kDateValid);
  EXPECT_EQ(day, 27);
  EXPECT_EQ(month, 7);
}

class SeasonDateReply : public ::testing::Test {
 protected:
  // January water year of 2001, season 10/04 (day 100) to 19/07 (day 200).
  void SetUp() override { MUDREF(1, cal, 2001); }
  CALENDAR_TABLES cal;
  FArray<int32_t, 6> julan = stageDays({100, 130, 200});
};

TEST_F(SeasonDateReply, StatusesOfTheReplies) {
  struct Case {
    std::string reply;
    int32_t day, month;  // the caller's date before the reply
    int32_t status, dayNumber;  // dayNumber -1: left as it was
  };
  const Case cases[] = {
      {"15/05", 0, 0, kDateValid, 135},
      {"", 15, 5, kDateValid, 135},        // a blank reply validates the caller's date again
      {"", 0, 0, kDateEndOfDates, -1},     // caller's day 0: the end of the dates
      {"", 0, 7, kDateEndOfDates, -1},
      {"", 15, 0, kDateInvalid, -1},       // a blank reply with no month
      {"31/02", 0, 0, kDateInvalid, -1},   // February has 28 days in 2001
      {"31/04", 0, 0, kDateInvalid, -1},
      {"27/", 0, 0, kDateInvalid, -1},
      {"10/04", 0, 0, kDateValid, 100},    // both ends of the season are inside
      {"19/07", 0, 0, kDateValid, 200},
      {"20/07", 0, 0, kDateInvalid, 201},  // outside: the number is computed, then refused
  };
  for (const Case& c : cases) {
    int32_t day = c.day, month = c.month, dayNumber = -1;
    const SEASON_DATE_REPLY r = checkSeasonDateReply(c.reply, day, month, dayNumber, cal, julan, 3);
    EXPECT_EQ(r.status, c.status) << '"' << c.reply << "\" over " << c.day << "/" << c.month;
    EXPECT_EQ(dayNumber, c.dayNumber) << '"' << c.reply << "\" over " << c.day << "/" << c.month;
  }
}

TEST_F(SeasonDateReply, ADateOutsideTheSeasonCarriesItsEnds) {
  int32_t day = 0, month = 0, dayNumber = 0;
  const SEASON_DATE_REPLY r = checkSeasonDateReply("01/04", day, month, dayNumber, cal, julan, 3);
  EXPECT_EQ(r.status, kDateInvalid);
  EXPECT_EQ(r.outside.IERR, 1);
  EXPECT_EQ(r.outside.IDIA, 10);
  EXPECT_EQ(r.outside.IMES, 4);
  EXPECT_EQ(r.outside.IDIA1, 19);
  EXPECT_EQ(r.outside.IMES1, 7);
}

TEST(SeasonDateReplyLeapYear, TheTwentyNinthOfFebruaryExistsOnlyInALeapYear) {
  // October water year: 29/02 is 31 + 30 + 31 + 31 + 29 = 152.
  const FArray<int32_t, 6> julan = stageDays({1, 200, 300});
  CALENDAR_TABLES leap;
  MUDREF(10, leap, 2004);
  int32_t day = 0, month = 0, dayNumber = -1;
  EXPECT_EQ(checkSeasonDateReply("29/02", day, month, dayNumber, leap, julan, 3).status, kDateValid);
  EXPECT_EQ(dayNumber, 152);

  CALENDAR_TABLES common;
  MUDREF(10, common, 2003);
  day = month = 0;
  dayNumber = -1;
  EXPECT_EQ(checkSeasonDateReply("29/02", day, month, dayNumber, common, julan, 3).status, kDateInvalid);
  EXPECT_EQ(dayNumber, -1);
}

TEST(LE1ALINHA, CropKindStageCountAndLetters) {
  struct Case {
    std::string line;
    int32_t status, kind, nfase;
    std::string letters;
  };
  const Case cases[] = {
      {"1 4 A B C D", 0, 1, 4, "ABCD"},
      {"2 3 A b C", 0, 2, 3, "AbC"},          // case does not matter for the order
      {"1 6 ABCDEF", 0, 1, 6, "ABCDEF"},
      {"1 3 2 A B C", 0, 1, 3, "ABC"},        // a third digit is ignored
      {"1 2 A C xyz", 0, 1, 2, "AC"},         // read no further than the letters asked for
      {"1 2 Z A, Y C", 0, 1, 2, "AC"},        // other characters are ignored
      {"1 3 A C B", 1, 1, 3, "AC"},           // out of order
      {"1 2 B a", 1, 1, 2, "B"},
      {"1 2 A a", 1, 1, 2, "A"},              // the same letter twice
      {"1 5 A B C", 1, 1, 5, "ABC"},          // too few letters
      {"1 7 A B C D E F A", 1, 1, 7, "ABCDEF"},  // a seventh letter has no place
  };
  for (const Case& c : cases) {
    int32_t kind = -1, nfase = -1;
    FArray<char, 6> fase;
    fase.fill(' ');
    EXPECT_EQ(LE1ALINHA(c.line, kind, nfase, fase), c.status) << c.line;
    EXPECT_EQ(kind, c.kind) << c.line;
    EXPECT_EQ(nfase, c.nfase) << c.line;
    std::string letters;
    for (char f : fase)
      if (f != ' ') letters += f;
    EXPECT_EQ(letters, c.letters) << c.line;
  }
}

// ---------------------------------------------------------------- reading from the keyboard and files

namespace {

bool showsOutsideSeasonWarning(const ScriptFrame& frame) {
  return frame.showsText(kScreenWindow, "ATENÇÃO ! Indicou uma data fora do período de rega");
}

}  // namespace

TEST(LEDATAS, KeyboardReplies) {
  struct Case {
    std::string reply;
    int32_t status, day, month;  // the caller's date before the reply is 15/05
  };
  const Case cases[] = {
      {"27/07", kDateValid, 27, 7},
      {" 27 07", kDateValid, 27, 7},
      {"", kDateBlankReply, 15, 5},
      {"     ", kDateBlankReply, 15, 5},
      {std::string(80, ' ') + "27/07", kDateBlankReply, 15, 5},  // a date line is 80 characters
      {"2707", kDateInvalid, 15, 5},
      {"31/13", kDateInvalid, 31, 13},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type(c.reply);
    int32_t day = 15, month = 5, status = -1, endFlag = -1;
    LEDATAS(rt, kKeyboardUnit, day, month, status, endFlag);
    EXPECT_EQ(status, c.status) << '"' << c.reply << '"';
    EXPECT_EQ(endFlag, 0) << '"' << c.reply << '"';
    EXPECT_EQ(day, c.day) << '"' << c.reply << '"';
    EXPECT_EQ(month, c.month) << '"' << c.reply << '"';
    EXPECT_EQ(frame.pendingEvents(), 0u) << "one line read";
  }
}

class DateFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zorval_dates_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }

  std::filesystem::path dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

TEST_F(DateFile, LedatasReadsOneLineAtATimeUntilTheEnd) {
  ASSERT_EQ(rt_.units.open(12, put("datas_ASC.txt", "27/07\r\n\n1.3.2001\nsem data\n31/04\n"), FileStatus::Old),
            IoStatus::Ok);
  struct Step {
    int32_t status, day, month;
  };
  // A blank line of a file is no date (only the keyboard's blank line keeps
  // the date); 31/04 is a stored date, which the calendar counts on.
  const Step steps[] = {
      {kDateValid, 27, 7}, {kDateInvalid, 27, 7}, {kDateValid, 1, 3}, {kDateInvalid, 1, 3}, {kDateValid, 31, 4}};
  int32_t day = 0, month = 0;
  for (const Step& s : steps) {
    int32_t status = -1, endFlag = -1;
    LEDATAS(rt_, 12, day, month, status, endFlag);
    EXPECT_EQ(endFlag, 0);
    EXPECT_EQ(status, s.status);
    EXPECT_EQ(day, s.day);
    EXPECT_EQ(month, s.month);
  }
  // The end of the file: the flag, and status, day and month as they were.
  int32_t status = 9, endFlag = 0;
  LEDATAS(rt_, 12, day, month, status, endFlag);
  EXPECT_EQ(endFlag, 1);
  EXPECT_EQ(status, 9);
  EXPECT_EQ(day, 31);
  EXPECT_EQ(month, 4);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

TEST_F(DateFile, LedatasOnAUnitThatIsNotOpenHasNoDate) {
  int32_t day = 4, month = 4, status = -1, endFlag = -1;
  LEDATAS(rt_, 13, day, month, status, endFlag);
  EXPECT_EQ(status, kDateInvalid);
  EXPECT_EQ(endFlag, 0);
  EXPECT_EQ(day, 4);
  EXPECT_EQ(month, 4);
}

TEST_F(SeasonDateReply, LedimeReadsAndValidatesASeasonDate) {
  struct Case {
    std::string reply;
    int32_t day, month;         // the caller's date before the reply
    int32_t status, dayNumber;  // dayNumber -1: left as it was
    bool warning;
  };
  // Season 10/04 (day 100) to 19/07 (day 200) of a January water year, 2001.
  const Case cases[] = {
      {"15/05", 0, 0, kDateValid, 135, false},
      {"", 15, 5, kDateValid, 135, false},      // a blank reply validates the caller's date again
      {"", 0, 0, kDateEndOfDates, -1, false},   // caller's day 0: the end of the dates
      {"", 15, 0, kDateInvalid, -1, false},     // a blank reply with no month
      {"31/02", 0, 0, kDateInvalid, -1, false}, // February has 28 days in 2001
      {"15 de maio", 0, 0, kDateInvalid, -1, false},
      {"10/04", 0, 0, kDateValid, 100, false},  // both ends of the season are inside
      {"19/07", 0, 0, kDateValid, 200, false},
      {"20/07", 0, 0, kDateInvalid, 201, true}, // outside: the number, the warning, status 1
      {"", 9, 4, kDateInvalid, 99, true},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type(c.reply);
    int32_t day = c.day, month = c.month, status = -1, dayNumber = -1;
    LEDIME(rt, day, month, status, dayNumber, cal, {julan, 3}, 1);
    const std::string name = '"' + c.reply + "\" over " + std::to_string(c.day) + "/" + std::to_string(c.month);
    EXPECT_EQ(status, c.status) << name;
    EXPECT_EQ(dayNumber, c.dayNumber) << name;
    EXPECT_EQ(showsOutsideSeasonWarning(frame), c.warning) << name;
    if (c.warning) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, "que se inicia em :10/ 4 e termina em 19/ 7")) << name;
    }
    EXPECT_EQ(frame.pendingEvents(), 0u) << name;
  }
}

TEST_F(SeasonDateReply, LedimeWithoutTheScreenValidatesTheCallersDateQuietly) {
  // No scripted input: a keyboard read would throw ScriptExhausted.
  struct Case {
    int32_t day, month, status, dayNumber;
  };
  const Case cases[] = {
      {15, 5, kDateValid, 135},
      {20, 7, kDateInvalid, 201},  // outside the season, with no warning
      {0, 5, kDateInvalid, -1},    // a day of 0 is no date here: the end of the dates needs a reply
      {31, 4, kDateInvalid, -1},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    int32_t day = c.day, month = c.month, status = -1, dayNumber = -1;
    LEDIME(rt, day, month, status, dayNumber, cal, {julan, 3}, 0);
    EXPECT_EQ(status, c.status) << c.day << "/" << c.month;
    EXPECT_EQ(dayNumber, c.dayNumber) << c.day << "/" << c.month;
    EXPECT_TRUE(frame.screenLines(kScreenWindow).empty()) << c.day << "/" << c.month;
  }
}

// A stored date is a day 1 to 31 and a month 1 to 12, whatever the month's
// length; anything else is no date, and the caller's day and month stay.
TEST(readStoredDate, DaysUpTo31InEveryMonth) {
  ScriptFrame frame;
  Runtime rt(frame);
  struct Case {
    const char* line;
    int32_t status, day, month;
  };
  const Case cases[] = {
      {"31/04", 0, 31, 4}, {"31/09", 0, 31, 9}, {"31/02", 0, 31, 2}, {"30/02", 0, 30, 2},
      {"15/ 3x", 0, 15, 3}, {"20/-1", 0, 20, 1},  // a sign separates
      {"32/04", 1, -1, 5}, {"31/13", 1, -1, 5}, {"00/04", 1, -1, 5}, {"27/", 1, -1, 5}, {"2707", 1, -1, 5},
  };
  for (const Case& c : cases) {
    int32_t day = -1, month = 5;
    EXPECT_EQ(readStoredDate(rt, c.line, CALENDAR_TABLES{}, "", day, month).status, c.status) << c.line;
    EXPECT_EQ(day, c.day) << c.line;
    EXPECT_EQ(month, c.month) << c.line;
  }
}

// Stored dates placed on the calendar of a crop that begins in its sowing
// month and ends a year later, here the water year itself (the files begin
// in that month). Day numbers by hand, F being February's days (29 in 1996,
// 28 in 1997); the months' first days lie at
//   from March:   Apr 31, May 61, Sep 184, Oct 214, Feb 337 (year 337 + F)
//   from May:     Sep 123, Oct 153, Feb 276, Mar 276 + F, Apr 307 + F
//   from October: Feb 123, Mar 123 + F, Apr 154 + F, May 184 + F, Sep 307 + F
// A day past its month's end is counted on (31/04 is 1 May); counted on past
// the calendar's last day it lies just after that day, never on the first
// days: 29/02 of a common year and 30/02 after a calendar from March, 31/04
// after one from May, 31/09 after one from October.
TEST(PlaceDate, EdgesOfTheCropCalendar) {
  ScriptFrame frame;
  Runtime rt(frame);
  struct Case {
    int32_t firstMonth, year;
    const char* date;
    int32_t day;
  };
  const Case cases[] = {
      // from March (sown 1/03 or 15/03)
      {3, 1996, "28/02", 337 + 28}, {3, 1997, "28/02", 337 + 28},
      {3, 1996, "29/02", 337 + 29}, {3, 1997, "29/02", 337 + 28 + 1},
      {3, 1996, "30/02", 337 + 29 + 1}, {3, 1997, "30/02", 337 + 28 + 1},
      {3, 1996, "30/04", 31 + 30}, {3, 1997, "31/04", 61 + 1},
      {3, 1996, "30/09", 184 + 30}, {3, 1997, "31/09", 214 + 1},
      // from May (sown 1/05)
      {5, 1996, "28/02", 276 + 28}, {5, 1997, "29/02", 276 + 28 + 1},
      {5, 1996, "29/02", 276 + 29}, {5, 1996, "30/02", 276 + 29 + 1}, {5, 1997, "30/02", 276 + 28 + 2},
      {5, 1996, "30/04", 307 + 29 + 30}, {5, 1997, "30/04", 307 + 28 + 30},
      {5, 1996, "31/04", 366 + 1}, {5, 1997, "31/04", 365 + 1},
      {5, 1997, "30/09", 123 + 30}, {5, 1997, "31/09", 153 + 1},
      // from October (sown 1/10)
      {10, 1996, "28/02", 123 + 28}, {10, 1997, "29/02", 123 + 28 + 1}, {10, 1996, "29/02", 123 + 29},
      {10, 1996, "30/02", 123 + 29 + 1}, {10, 1997, "30/02", 123 + 28 + 2},
      {10, 1996, "30/04", 154 + 29 + 30}, {10, 1997, "31/04", 184 + 28 + 1},
      {10, 1996, "30/09", 307 + 29 + 30}, {10, 1997, "30/09", 307 + 28 + 30},
      {10, 1996, "31/09", 366 + 1}, {10, 1997, "31/09", 365 + 1},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(c.firstMonth, cal, c.year);
    int32_t day = 0, month = 0;
    ASSERT_EQ(readStoredDate(rt, c.date, cal, "", day, month).status, kDateValid) << c.date;
    // Each a date that follows another in its file.
    const DatePlace place = DatePlace::LaterEntry;
    for (int32_t sowing : {1, 15}) {
      const CALENDAR_START start{sowing, c.firstMonth};
      EXPECT_EQ(placeDate(day, month, cal, start, place), c.day)
          << c.date << " from " << sowing << "/" << c.firstMonth << " in " << c.year;
    }
    // Without a crop the water year is the calendar.
    EXPECT_EQ(placeDate(day, month, cal, {}, place), c.day) << c.date;
    EXPECT_EQ(calendarLastDay(cal, {1, c.firstMonth}), c.year == 1996 ? 366 : 365);
  }
}

// The calendar begins in the month its first date runs in: a crop sown 31/09
// on files from October begins on their first day, and a harvest counted on
// past the calendar's end lies on the day after its last, so that the season
// runs to that last day.
TEST(PlaceDate, StageDaysAtTheCalendarsEnds) {
  ScriptFrame frame;
  Runtime rt(frame);
  struct Case {
    int32_t firstMonth, year;
    std::initializer_list<const char*> dates;
    std::initializer_list<int32_t> days;
  };
  const Case cases[] = {
      // 31/09, 1/11, 1/02, 31/03 on October files: 1, 32, 124, and 31/03 is
      // 123 + F + 31.
      {10, 1997, {"31/09", "01/11", "01/02", "31/03"}, {1, 32, 124, 123 + 28 + 31}},
      {10, 1996, {"31/09", "01/11", "01/02", "31/03"}, {1, 32, 124, 123 + 29 + 31}},
      {10, 1997, {"01/10", "01/11", "01/02", "31/03"}, {1, 32, 124, 123 + 28 + 31}},
      // Harvests counted on past the end lie on the day after the last
      // (365 or 366 days); 29/02 is a day of 1996's calendar from March.
      {5, 1997, {"01/05", "31/04"}, {1, 366}},
      {5, 1996, {"01/05", "31/04"}, {1, 367}},
      {10, 1997, {"01/10", "31/09"}, {1, 366}},
      {3, 1997, {"01/03", "29/02"}, {1, 366}},
      {3, 1996, {"01/03", "29/02"}, {1, 366}},
      {3, 1996, {"01/03", "30/02"}, {1, 367}},
      {3, 1997, {"15/03", "30/02"}, {15, 366}},
      // On files from January, a harvest past the end of a calendar from May
      // lies a year on, after its last day (120 + 365 + 1), where the season
      // crosses the files' year.
      {1, 1997, {"01/05", "31/04"}, {121, 120 + 365 + 1}},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(c.firstMonth, cal, c.year);
    FArray<int32_t, 6> ID{}, IMF{};
    int32_t n = 0;
    for (const char* date : c.dates) {
      ++n;
      ASSERT_EQ(readStoredDate(rt, date, cal, "", ID(n), IMF(n)).status, kDateValid) << date;
    }
    const FArray<int32_t, 6> days = zorval::stageDays(ID, IMF, n, cal);
    int32_t i = 0;
    for (int32_t want : c.days) {
      ++i;
      EXPECT_EQ(days(i), want) << "stage " << i << " (" << *(c.dates.begin() + i - 1) << ") in " << c.year;
    }
  }
}

// A date that opens its file or a range (the first entry of a list, a
// range's start) and is counted on past the calendar's end runs as the day
// it counts on to, in the calendar's first days. Same month tables as
// above: from March, 29/02 of 1997 is 1 March, day 1; 30/02 is 2 March in
// 1997 (day 2) and 1 March in 1996 (day 1); 31/02 is 3 March in 1997 (3)
// and 2 March in 1996 (2). From May 31/04 is 1 May (1); from October 31/09
// is 1 October (1). A day inside its month is its own day whatever its
// place: 28/02 from March is 337 + 28. Without a crop (the water year from
// March) nothing is past the end but the year's own days.
TEST(PlaceDate, OpeningPlacesCountOnToTheCalendarsFirstDays) {
  struct Case {
    int32_t firstMonth, year;
    CALENDAR_START start;
    int32_t day, month;
    int32_t opening;  // FirstEntry
    int32_t later;    // LaterEntry, before the last day's bound
  };
  const Case cases[] = {
      {3, 1997, {1, 3}, 29, 2, 1, 366},      {3, 1996, {1, 3}, 29, 2, 337 + 29, 337 + 29},
      {3, 1997, {1, 3}, 30, 2, 2, 366},      {3, 1996, {1, 3}, 30, 2, 1, 367},
      {3, 1997, {15, 3}, 31, 2, 3, 366},     {3, 1996, {15, 3}, 31, 2, 2, 367},
      {5, 1997, {1, 5}, 31, 4, 1, 366},      {5, 1996, {1, 5}, 31, 4, 1, 367},
      {10, 1997, {1, 10}, 31, 9, 1, 366},    {10, 1997, {31, 9}, 31, 9, 1, 366},
      {3, 1997, {1, 3}, 28, 2, 337 + 28, 337 + 28},
      {3, 1997, {1, 3}, 31, 4, 31 + 30 + 1, 31 + 30 + 1},
      {5, 1997, {31, 4}, 31, 4, 1, 366},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(c.firstMonth, cal, c.year);
    const std::string what = std::to_string(c.day) + "/" + std::to_string(c.month) + " from " +
                             std::to_string(c.start.day) + "/" + std::to_string(c.start.month) + " in " +
                             std::to_string(c.year);
    EXPECT_TRUE(opensItsFile(DatePlace::FirstEntry));
    EXPECT_EQ(placeDate(c.day, c.month, cal, c.start, DatePlace::FirstEntry), c.opening) << what;
    EXPECT_FALSE(opensItsFile(DatePlace::LaterEntry));
    EXPECT_EQ(placeDate(c.day, c.month, cal, c.start, DatePlace::LaterEntry), c.later) << what;
    // An entry of a list lies at most on the calendar's last day.
    EXPECT_EQ(placeListDate(c.day, c.month, cal, c.start, DatePlace::LaterEntry),
              std::min(c.later, c.year == 1996 ? 366 : 365))
        << what;
  }
  // A list's first entry opens it, even a list of one; every other follows.
  EXPECT_EQ(listPlace(1, 1), DatePlace::FirstEntry);
  EXPECT_EQ(listPlace(1, 4), DatePlace::FirstEntry);
  EXPECT_EQ(listPlace(2, 4), DatePlace::LaterEntry);
  EXPECT_EQ(listPlace(4, 4), DatePlace::LaterEntry);
  // A lone cut 31/04 of a lucerne sown 1/05 and harvested 30/04 would cut
  // on the sowing day: its season runs to the calendar's last day, 30/04
  // (365 in 1997), and the cut lies there. The first of several cuts opens
  // the list (31/04 cuts on 1/05, as a cut written 1/05); a lone 31/02 of a
  // crop sown 1/03 in 1996 counts on to 2/03 (day 2), after the sowing day,
  // and cuts there. A crop whose season ends before the calendar does (sown
  // 1/05, harvested 30/09; sown 1/03, harvested 31/10) has no season day on
  // the calendar's last day: a lone cut counted on to its sowing day cuts
  // there, as the cut written so (31/04 on 1/05, day 1; 30/02 of 1996 on
  // 1/03, day 1).
  CALENDAR_TABLES may;
  MUDREF(5, may, 1997);
  const DayAndMonth wholeYear{30, 4};
  EXPECT_EQ(cutPlace(31, 4, 1, 1, may, {1, 5}, wholeYear), DatePlace::LaterEntry);
  EXPECT_EQ(placeListDate(31, 4, may, {1, 5}, cutPlace(31, 4, 1, 1, may, {1, 5}, wholeYear)), 365);
  EXPECT_EQ(cutPlace(31, 4, 1, 2, may, {1, 5}, wholeYear), DatePlace::FirstEntry);
  EXPECT_EQ(cutPlace(31, 4, 2, 2, may, {1, 5}, wholeYear), DatePlace::LaterEntry);
  EXPECT_EQ(cutPlace(15, 6, 1, 1, may, {1, 5}, wholeYear), DatePlace::FirstEntry);
  EXPECT_EQ(cutPlace(31, 4, 1, 1, may, {1, 5}, {30, 9}), DatePlace::FirstEntry);
  EXPECT_EQ(placeListDate(31, 4, may, {1, 5}, cutPlace(31, 4, 1, 1, may, {1, 5}, {30, 9})), 1);
  CALENDAR_TABLES march;
  MUDREF(3, march, 1996);
  EXPECT_EQ(cutPlace(31, 2, 1, 1, march, {1, 3}, {28, 2}), DatePlace::FirstEntry);
  EXPECT_EQ(placeListDate(31, 2, march, {1, 3}, cutPlace(31, 2, 1, 1, march, {1, 3}, {28, 2})), 2);
  EXPECT_EQ(cutPlace(30, 2, 1, 1, march, {1, 3}, {31, 10}), DatePlace::FirstEntry);
  EXPECT_EQ(placeListDate(30, 2, march, {1, 3}, cutPlace(30, 2, 1, 1, march, {1, 3}, {31, 10})), 1);
  // 30/02 in 1996 is the sowing day, 1/03: a crop harvested 29/02 runs to
  // the calendar's last day (366) and the lone cut lies there; one
  // harvested 28/02 (day 365) ends before it and cuts on 1/03.
  EXPECT_EQ(cutPlace(30, 2, 1, 1, march, {1, 3}, {29, 2}), DatePlace::LaterEntry);
  EXPECT_EQ(placeListDate(30, 2, march, {1, 3}, cutPlace(30, 2, 1, 1, march, {1, 3}, {29, 2})), 366);
  EXPECT_EQ(placeListDate(30, 2, march, {1, 3}, cutPlace(30, 2, 1, 1, march, {1, 3}, {28, 2})), 1);
}

// A range's start and end, placed as their places say, the end a year on
// when it falls before the start. Day numbers by hand (months' first days
// as above; from January: Mar 59 + F, Jun 151 + F, Sep 243 + F):
// - from March, 29/02 to 15/06: the start opens the range on 1 March, day
//   1 in 1997 (in 1996 29/02 is its own day, 366, and 15/06 lies a year
//   on, 92 + 15 + 366); the end is 92 + 15 = 107.
// - from March, 1/09 to 29/02: in 1997 the end is counted on past the
//   calendar's end and lies on its last day, 365 (28/02), as its line
//   says; in 1996 on 29 February, 366; 1/09 is 184 + 1 = 185.
// - from May, 1/05 to 31/04: runs to the calendar's last day, 30/04: 365 in
//   1997, 366 in 1996.
// - files from January, a crop from March, 1/09 to 28/02: 28/02 (59) falls
//   before 1/09 (244 in 1997, 245 in 1996) and lies a year on: 59 + 365 in
//   1997, 59 + 366 in 1996.
TEST(PlaceRange, StartOpensEndFollowsAndLiesAYearOnBeforeTheStart) {
  struct Case {
    int32_t filesMonth, year;
    CALENDAR_START start;
    int32_t d1, m1, d2, m2;
    int32_t first, last;
  };
  const Case cases[] = {
      {3, 1997, {1, 3}, 29, 2, 15, 6, 1, 107},
      {3, 1996, {1, 3}, 29, 2, 15, 6, 366, 107 + 366},
      {3, 1997, {1, 3}, 1, 9, 29, 2, 185, 365},
      {3, 1996, {1, 3}, 1, 9, 29, 2, 185, 366},
      {5, 1997, {1, 5}, 1, 5, 31, 4, 1, 365},
      {5, 1996, {1, 5}, 1, 5, 31, 4, 1, 366},
      {1, 1997, {1, 3}, 1, 9, 28, 2, 244, 59 + 365},
      {1, 1996, {1, 3}, 1, 9, 28, 2, 245, 59 + 366},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(c.filesMonth, cal, c.year);
    const PLACED_RANGE r = placeRange(c.d1, c.m1, c.d2, c.m2, cal, c.start);
    EXPECT_EQ(r.first, c.first) << c.d1 << "/" << c.m1 << " in " << c.year << " from month " << c.filesMonth;
    EXPECT_EQ(r.last, c.last) << c.d2 << "/" << c.m2 << " in " << c.year << " from month " << c.filesMonth;
    EXPECT_LE(r.first, r.last);
  }
}

// The one calendar the dates of a file are placed on: the year run's when
// it is built; otherwise the one with 29 February, from the month the
// crop's first date runs in (October for 31/09), or January.
TEST(DatesCalendar, TheYearRunsOrTheOneWith29February) {
  CALENDAR_TABLES year;
  MUDREF(3, year, 1997);
  const CALENDAR_TABLES run = datesCalendar({1, 3}, &year);
  EXPECT_EQ(run.MESINI, 3);
  EXPECT_EQ(run.IDIAS(run.MBIS), 28);
  const CALENDAR_TABLES unknown = CALENDAR_TABLES{};
  for (const CALENDAR_TABLES* given : {static_cast<const CALENDAR_TABLES*>(nullptr), &unknown}) {
    const CALENDAR_TABLES sept = datesCalendar({31, 9}, given);
    EXPECT_EQ(sept.MESINI, 10);
    EXPECT_EQ(sept.IDIAS(sept.MBIS), 29);
    EXPECT_EQ(calendarLastDay(sept, {31, 9}), 366);
    EXPECT_EQ(datesCalendar({}, given).MESINI, 1);
  }
}

// A counted-on line is shown once in a run, whichever year reads its file
// again; a file's lines are shown at its pause on cleared screens, as many
// screens as they take, one pause each, and the next file's lines start
// afresh.
TEST(CountedOnLines, OncePerRunAndEveryOneShown) {
  ScriptFrame frame;
  Runtime rt(frame);
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 1997);
  auto screen = [&] {
    std::string text;
    for (const std::string& row : frame.screenLines(kScreenWindow)) text += row + "\n";
    return text;
  };
  auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // The screens of a pause for the counted-on lines, each as its click found it.
  auto pauseScreens = [&] {
    std::vector<std::string> screens;
    bool running = true;
    for (int i = 0; i < 5; ++i) {
      frame.atWait([&] {
        if (running) screens.push_back(screen());
      });
      frame.click(1, 1);
    }
    pauseForCountedOn(rt);
    running = false;
    frame.finishScript();
    return screens;
  };
  // Three years of a series read one scheme holding 31/04: one line, one pause.
  int32_t pauses = 0;
  for (int32_t year = 1995; year <= 1997; ++year) {
    if (readStoredDate(rt, 31, 4, cal, "do esquema de rega").countedOn) ++pauses;
  }
  EXPECT_EQ(pauses, 1);
  // Another file's 31/04 has its own line.
  EXPECT_TRUE(readStoredDate(rt, 31, 4, cal, "da ascensão capilar").countedOn);
  const std::vector<std::string> first = pauseScreens();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(count(first[0], "A data 31/04 do esquema de rega não existe: conta como 01/05"), 1u) << first[0];
  EXPECT_EQ(count(first[0], "A data 31/04 da ascensão capilar não existe: conta como 01/05"), 1u) << first[0];
  // 19 lines: 30/02, 31/02, 31/04, 31/06, 31/09 and 31/11 of two files, 30/02
  // and 31/02 of a third, the 31sts of a fourth; each after an empty row,
  // more than one screen holds.
  int32_t n = 0;
  for (const char* file : {"das observações", "do ficheiro da cultura"})
    for (int32_t month : {2, 4, 6, 9, 11})
      for (int32_t day : {30, 31}) {
        if (month != 2 && day == 30) continue;
        readStoredDate(rt, day, month, cal, file);
        ++n;
      }
  for (int32_t day : {30, 31}) {
    readStoredDate(rt, day, 2, cal, "das restrições de água");
    ++n;
  }
  ASSERT_EQ(n, 14);
  for (int32_t month : {2, 4, 6, 9, 11}) {
    readStoredDate(rt, 31, month, cal, "do esquema");
    ++n;
  }
  ASSERT_EQ(n, 19);
  const std::vector<std::string> screens = pauseScreens();
  std::string all;
  for (const std::string& text : screens) all += text;
  // Every line once, on cleared screens (none of the first file's), and no
  // count of lines left out.
  EXPECT_EQ(screens.size(), 2u);
  EXPECT_EQ(count(all, "não existe: conta como"), 19u) << all;
  EXPECT_EQ(all.find("do esquema de rega"), std::string::npos) << all;
  EXPECT_EQ(all.find("e mais"), std::string::npos) << all;
  // A new run shows its lines again.
  forgetCountedOn(rt);
  EXPECT_TRUE(readStoredDate(rt, 31, 4, cal, "do esquema de rega").countedOn);
}

namespace {

// The first entry of a list that does not follow the one before it, and
// whether the two are one day only without 29 February: day numbers of the
// year run beside those of a year with 29 February. Written in order and
// two days there, one day here: the pair that a year without it joins
// (29/02 and 01/03 in 1997: days 60 and 60, in 1996 60 and 61).
TEST(ListOrderFault, EntriesThatMeetOnlyWithout29February) {
  struct Case {
    const char* name;
    std::vector<int32_t> days, withLeapDay;
    int32_t entry;
    bool oneDay;
  } cases[] = {
      {"in order", {15, 60, 61, 273}, {15, 60, 61, 273}, 0, false},
      {"29/02 and 01/03 in 1997", {15, 60, 60, 273}, {15, 60, 61, 274}, 3, true},
      {"01/03 written twice", {15, 60, 60, 273}, {15, 61, 61, 274}, 3, false},
      {"out of order", {15, 90, 60, 273}, {15, 91, 61, 274}, 3, false},
      {"equal in both years after a pair", {15, 60, 61, 61}, {15, 60, 61, 61}, 4, false},
      {"a year with 29 February passes its own days", {15, 60, 60}, {15, 60, 60}, 3, false},
      {"one entry", {15}, {15}, 0, false},
      {"none", {}, {}, 0, false},
  };
  for (const Case& c : cases) {
    const LIST_ORDER_FAULT fault = listOrderFault(c.days, c.withLeapDay);
    EXPECT_EQ(fault.entry, c.entry) << c.name;
    EXPECT_EQ(fault.oneDayWithoutLeapDay, c.oneDay) << c.name;
  }
}

}  // namespace

namespace {

// A later entry follows the one before it. On files from March 1997 (day 1
// is 1/03, day 365 is 28/02) for a crop sown 29/02, which runs as 1/03: a
// point 30/02 after one on the sowing day (day 1) runs as 2/03, day 2; a cut
// 31/02 after 15/04 (day 46) would come before it as 3/03 and lies past the
// calendar's end, 366; 29/02 after 28/02 (day 365) too. 29/02, the
// sowing's own date, after the sowing day is that day, as its twin 1/03
// after 1/03 is (a Kc step on the sowing day). For a crop sown 1/03, 30/02
// after 1/03 ends the year (366): February is not the sowing's month. A
// date that counts on to the same day either way (31/04, 1/05, day 62) or
// is no counted-on date (15/06) is a later entry; the first entry opens
// its list.
TEST(PlaceDatedList, ALaterEntryFollowsTheOneBeforeIt) {
  CALENDAR_TABLES cal;
  MUDREF(3, cal, 1997);
  // The list opens on `start`; the entry before the one placed (`before`,
  // none for a first entry) lies on day `previous`.
  struct Case {
    CALENDAR_START start;
    std::vector<DayAndMonth> before;
    int32_t day, month, previous;
    DatePlace place;
    int32_t placed;
  } cases[] = {
      {{29, 2}, {{29, 2}}, 30, 2, 1, DatePlace::FirstEntry, 2},
      {{29, 2}, {{29, 2}, {15, 4}}, 31, 2, 46, DatePlace::LaterEntry, 366},
      {{29, 2}, {{29, 2}, {28, 2}}, 29, 2, 365, DatePlace::LaterEntry, 366},
      {{29, 2}, {{29, 2}}, 29, 2, 1, DatePlace::FirstEntry, 1},
      {{1, 3}, {{1, 3}}, 30, 2, 1, DatePlace::LaterEntry, 366},
      {{29, 2}, {{29, 2}}, 31, 4, 1, DatePlace::LaterEntry, 62},
      {{29, 2}, {{29, 2}}, 15, 6, 1, DatePlace::LaterEntry, 107},
      {{29, 2}, {}, 30, 2, 0, DatePlace::FirstEntry, 2},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> day, month;
    for (const DayAndMonth& d : c.before) day.push_back(d.day), month.push_back(d.month);
    day.push_back(c.day);
    month.push_back(c.month);
    const auto n = static_cast<int32_t>(day.size());
    const PLACED_LIST list = placeDatedList(day, month, n, cal, c.start, ListEnd::Open);
    ASSERT_EQ(list.days.size(), day.size());
    if (n > 1) {
      EXPECT_EQ(list.days[day.size() - 2], c.previous);
    }
    EXPECT_EQ(list.places.back(), c.place) << c.day << "/" << c.month << " after day " << c.previous;
    EXPECT_EQ(placeDate(c.day, c.month, cal, c.start, list.places.back()), c.placed) << c.day << "/" << c.month;
  }
}

}  // namespace

namespace {

// Stage dates and a range's end placed as they follow the entry before them,
// in 1997 on the calendar from March (1/03 is day 1, 15/04 day 46, 15/07
// day 137, 30/09 day 214, 28/02 day 365): a date written in the month of a
// sowing that is itself counted on, after it, runs as the day it counts on
// to when that day follows the entry before it; otherwise it lies past the
// calendar's end, on its last day. The harvest closes the season: written
// after the sowing's day in the sowing's month it runs as the day it counts
// on to (31/02 after 29/02 is 3/03, day 3), as a date of the sowing's year;
// written in another month, or on or before the sowing's day, it lies past
// the calendar's end, on the day after its last (366), the season running
// to that last day.
TEST(PlaceDatedList, StageDatesAndARangesEndFollowTheEntryBeforeThem) {
  CALENDAR_TABLES cal;
  MUDREF(3, cal, 1997);
  struct Stages {
    std::vector<DayAndMonth> dates;
    std::vector<int32_t> days;
  } stages[] = {
      {{{29, 2}, {30, 2}, {30, 9}}, {1, 2, 214}},   {{{29, 2}, {31, 2}, {30, 9}}, {1, 3, 214}},
      {{{29, 2}, {15, 7}, {30, 2}}, {1, 137, 366}}, {{{29, 2}, {15, 7}, {28, 2}}, {1, 137, 365}},
      {{{1, 3}, {15, 7}, {30, 2}}, {1, 137, 366}},  {{{29, 2}, {30, 2}, {31, 2}}, {1, 2, 3}},
      {{{29, 2}, {31, 2}}, {1, 3}},                 {{{30, 2}, {29, 2}}, {2, 366}},
      {{{30, 2}, {31, 2}, {15, 4}, {30, 2}}, {2, 3, 46, 366}},
  };
  for (const Stages& s : stages) {
    FArray<int32_t, 6> ID{}, IMF{};
    const auto n = static_cast<int32_t>(s.dates.size());
    for (int32_t i = 1; i <= n; ++i) {
      ID(i) = s.dates[static_cast<std::size_t>(i - 1)].day;
      IMF(i) = s.dates[static_cast<std::size_t>(i - 1)].month;
    }
    const FArray<int32_t, 6> days = stageDays(ID, IMF, n, cal);
    for (int32_t i = 1; i <= n; ++i) {
      EXPECT_EQ(days(i), s.days[static_cast<std::size_t>(i - 1)]) << "stage " << i << " of " << ID(1) << "/" << IMF(1);
      // The line that names the date, placed as it is read, places it as stageDays does.
      const DATE_PLACING placing = placeStageDates(ID, IMF, n, cal, i).placing(i);
      EXPECT_EQ(placing.closesSeason ? placeHarvest(ID(i), IMF(i), cal, placing.start, placing.place)
                                     : placeListDate(ID(i), IMF(i), cal, placing.start, placing.place),
                days(i));
    }
  }
  struct Range {
    CALENDAR_START sowing;
    DayAndMonth first, last;
    int32_t firstDay, lastDay;
  } ranges[] = {
      {{29, 2}, {29, 2}, {30, 2}, 1, 2},  {{29, 2}, {29, 2}, {31, 2}, 1, 3},   {{1, 3}, {29, 2}, {30, 2}, 1, 365},
      {{29, 2}, {1, 6}, {30, 2}, 93, 365}, {{29, 2}, {29, 2}, {15, 6}, 1, 107},
  };
  // The last of a list that ends on the harvest (a Kc curve) closes the
  // season as the harvest does, past the calendar's end on the day after its
  // last (366); any other last entry follows the one before it, past the
  // end on its last day (365). Lists of a crop sown 29/02 (day 1); the entry placed is the k-th of
  // n, after the entries `before` it (a second 29/02 on the sowing day,
  // 30/02 on day 2, 15/07 on day 137).
  struct Point {
    std::vector<DayAndMonth> before;
    int32_t day, month, n;
    bool lastOnHarvest;
    int32_t placed;
  } points[] = {
      {{{29, 2}}, 30, 2, 2, true, 2},             {{{29, 2}}, 30, 2, 2, false, 2},
      {{{29, 2}}, 30, 2, 3, true, 2},             {{{29, 2}, {30, 2}}, 31, 2, 3, true, 3},
      {{{29, 2}}, 29, 2, 2, true, 366},
      {{{29, 2}, {15, 7}}, 30, 2, 3, false, 365}, {{{29, 2}}, 15, 7, 2, true, 137},
  };
  for (const Point& p : points) {
    std::vector<int32_t> day, month;
    for (const DayAndMonth& d : p.before) day.push_back(d.day), month.push_back(d.month);
    day.push_back(p.day);
    month.push_back(p.month);
    while (static_cast<int32_t>(day.size()) < p.n) day.push_back(30), month.push_back(9);
    const auto k = static_cast<int32_t>(p.before.size()) + 1;
    const PLACED_LIST list =
        placeDatedList(day, month, p.n, cal, {29, 2}, p.lastOnHarvest ? ListEnd::OnHarvest : ListEnd::Open, {}, k);
    EXPECT_EQ(list.days.back(), p.placed)
        << p.day << "/" << p.month << ", entry " << k << " of " << p.n << (p.lastOnHarvest ? " on the harvest" : "");
  }
  for (const Range& r : ranges) {
    const PLACED_RANGE placed = placeRange(r.first.day, r.first.month, r.last.day, r.last.month, cal, r.sowing);
    EXPECT_EQ(placed.first, r.firstDay) << r.first.day << "/" << r.first.month << " to " << r.last.day << "/"
                                        << r.last.month;
    EXPECT_EQ(placed.last, r.lastDay) << r.first.day << "/" << r.first.month << " to " << r.last.day << "/"
                                      << r.last.month;
  }
}

}  // namespace

namespace {

// Each condition of the one placing of a dated list (placeDatedList) decides
// a row of its own, worked by hand. Day numbers in 1997 (28 February days):
//   files from March: 1/03 is day 1, 15/03 15, 15/07 137, 30/09 214,
//     28/02 365, the calendar's last day;
//   files from May: 1/05 is day 1, 15/06 46, 30/04 365;
//   in 1996 from February: 29/02 is day 29, 1/03 day 30.
// A sowing 29/02 runs as 1/03 in 1997 (day 1), one 30/02 as 2/03 (day 2).
// Places: F the entry opens its list (runs as the day it counts on to), L it
// follows the entry before it (counted on past the calendar's end it lies on
// its last day).
TEST(PlaceDatedList, EachConditionOfThePlacingDecidesItsRow) {
  struct Row {
    const char* rule;
    int32_t filesMonth, year;
    CALENDAR_START start;
    ListEnd end;
    DayAndMonth harvest;
    std::vector<DayAndMonth> dates;
    std::vector<int32_t> days;
    const char* places;
    bool seasonCrossesYearEnd = false;
  } rows[] = {
      {"the first entry opens its list: 30/02 runs as 2/03", 3, 1997, {29, 2}, ListEnd::Open, {},
       {{30, 2}, {15, 7}}, {2, 137}, "FL"},
      {"it follows the entry before it: 30/02 after 1/03 (sown 29/02) runs as 2/03", 3, 1997, {29, 2},
       ListEnd::Open, {}, {{29, 2}, {30, 2}}, {1, 2}, "FF"},
      {"it follows the entry before it: 30/02 after 15/03 would come before it, and lies on the last day", 3,
       1997, {29, 2}, ListEnd::Open, {}, {{29, 2}, {15, 3}, {30, 2}}, {1, 15, 365}, "FLL"},
      {"it meets the entry before it: a second 30/02 is 2/03 again (a step)", 3, 1997, {29, 2}, ListEnd::Open,
       {}, {{29, 2}, {30, 2}, {30, 2}}, {1, 2, 2}, "FFF"},
      {"the harvest written after the sowing's day in its month runs as the day it counts on to: 30/02 after "
       "a sowing 29/02 is 2/03, a season of one day",
       3, 1997, {29, 2}, ListEnd::OnHarvest, {}, {{29, 2}, {30, 2}}, {1, 2}, "FF"},
      {"the harvest written on the sowing's day closes the season a year on: 29/02 after a sowing 29/02 lies "
       "on the day after the last",
       3, 1997, {29, 2}, ListEnd::OnHarvest, {}, {{29, 2}, {29, 2}}, {1, 366}, "FL"},
      {"the harvest written on the day of the entry before it closes the season a year on: 30/02 after 29/02, "
       "30/02 lies on the day after the last",
       3, 1997, {29, 2}, ListEnd::OnHarvest, {}, {{29, 2}, {30, 2}, {30, 2}}, {1, 2, 366}, "FFL"},
      {"a Kc curve ending on the harvest of a season that crosses the year's end ends a year on: 30/02 after "
       "29/02 lies on the day after the last",
       3, 1997, {29, 2}, ListEnd::OnHarvest, {}, {{29, 2}, {30, 2}}, {1, 366}, "FL", true},
      {"only the last entry is the harvest: 30/02 between sowing and harvest is 2/03", 3, 1997, {29, 2},
       ListEnd::OnHarvest, {}, {{29, 2}, {30, 2}, {30, 9}}, {1, 2, 214}, "FFL"},
      {"written before the start's day in its month (29/02 of a crop sown 30/02) it lies on the last day", 3,
       1997, {30, 2}, ListEnd::Open, {}, {{1, 3}, {29, 2}}, {1, 365}, "FL"},
      {"written on the start's day (30/02 of a crop sown 30/02) it runs as that day, 2/03", 3, 1997, {30, 2},
       ListEnd::Open, {}, {{1, 3}, {30, 2}}, {1, 2}, "FF"},
      {"after a start that is a day of its month (1/03), a February date lies on the last day", 3, 1997, {1, 3},
       ListEnd::Open, {}, {{1, 3}, {30, 2}}, {1, 365}, "FL"},
      {"counted on inside the calendar (30/02 of 1996 after a sowing 29/02) it follows, on 1/03", 2, 1996,
       {29, 2}, ListEnd::Open, {}, {{29, 2}, {30, 2}}, {29, 30}, "FL"},
      {"a lone cut counted on to the sowing day of a season to the calendar's end lies on that end", 5, 1997,
       {1, 5}, ListEnd::Cuts, {30, 4}, {{31, 4}}, {365}, "L"},
      {"a lone cut of a season that ends before the calendar does runs as the day it counts on to", 5, 1997,
       {1, 5}, ListEnd::Cuts, {30, 9}, {{31, 4}}, {1}, "F"},
      {"a lone cut counted on past the sowing day runs as that day (31/02 as 3/03)", 3, 1997, {1, 3},
       ListEnd::Cuts, {28, 2}, {{31, 2}}, {3}, "F"},
      {"the first of several cuts opens the list", 5, 1997, {1, 5}, ListEnd::Cuts, {30, 4}, {{31, 4}, {15, 6}},
       {1, 46}, "FL"},
      {"a lone entry of another list opens it, whatever the harvest", 5, 1997, {1, 5}, ListEnd::Open, {30, 4},
       {{31, 4}}, {1}, "F"},
  };
  for (const Row& r : rows) {
    CALENDAR_TABLES cal;
    MUDREF(r.filesMonth, cal, r.year);
    std::vector<int32_t> day, month;
    for (const DayAndMonth& d : r.dates) day.push_back(d.day), month.push_back(d.month);
    const auto n = static_cast<int32_t>(day.size());
    const PLACED_LIST list = placeDatedList(day, month, n, cal, r.start, r.end, r.harvest, -1, r.seasonCrossesYearEnd);
    EXPECT_EQ(list.days, r.days) << r.rule;
    std::string places;
    for (DatePlace p : list.places) places += p == DatePlace::FirstEntry ? 'F' : 'L';
    EXPECT_EQ(places, r.places) << r.rule;
  }
}

}  // namespace

namespace {

// The date a "conta como" line names: its last "dd/mm".
DayAndMonth namedDate(const std::string& line) {
  const std::size_t slash = line.rfind('/');
  if (slash == std::string::npos || slash < 2) return {};
  return {std::stoi(line.substr(slash - 2, 2)), std::stoi(line.substr(slash + 1, 2))};
}

}  // namespace

// Every line that names a counted-on entry of a dated list names the day the
// run places the entry on, the list placed once (placeDatedList): over every
// list of two or three entries drawn from dates around the turn of February
// and a month's end, with every sowing among them, in a year with 29 February
// and one without it, on water years from January and from March, for lists
// that end on the harvest (stage dates, a Kc curve) and open ones (capillary
// rates, cuts after the first). The day placed is read back as a date
// independently (dateOfPlacedDay), a day past the calendar's end as its last
// day, which the line then calls "o fim do calendário".
TEST(PlaceDatedList, EveryCountedOnLineNamesTheDayTheRunUses) {
  const DayAndMonth pool[] = {{28, 2}, {29, 2}, {30, 2}, {31, 2}, {1, 3}, {2, 3},  {3, 3},
                              {15, 7}, {31, 4}, {1, 5},  {30, 9}, {31, 9}, {1, 10}, {15, 1}};
  const int32_t poolSize = static_cast<int32_t>(std::size(pool));
  int32_t lines = 0;
  for (int32_t year : {1996, 1997}) {
    for (int32_t referenceMonth : {1, 3}) {
      CALENDAR_TABLES cal;
      MUDREF(referenceMonth, cal, year);
      for (ListEnd end : {ListEnd::OnHarvest, ListEnd::Open}) {
        for (int32_t n = 2; n <= 3; ++n) {
          // Every list of n entries of the pool (with repeats), its first the sowing.
          int32_t combinations = 1;
          for (int32_t i = 0; i < n; ++i) combinations *= poolSize;
          for (int32_t c = 0; c < combinations; ++c) {
            std::vector<int32_t> day, month;
            for (int32_t i = 0, rest = c; i < n; ++i, rest /= poolSize) {
              day.push_back(pool[rest % poolSize].day);
              month.push_back(pool[rest % poolSize].month);
            }
            const CALENDAR_START start{day[0], month[0]};
            const PLACED_LIST placed = placeDatedList(day, month, n, cal, start, end);
            ASSERT_EQ(placed.days.size(), static_cast<std::size_t>(n));
            for (int32_t k = 2; k <= n; ++k) {
              const auto i = static_cast<std::size_t>(k - 1);
              // Placed alone up to k, as a reader names it while it reads.
              const PLACED_LIST upTo = placeDatedList(day, month, n, cal, start, end, {}, k);
              ASSERT_EQ(upTo.places[i], placed.places[i]);
              const DATE_PLACING placing{start, placed.places[i]};
              const std::string line = countedOnText(day[i], month[i], cal, "do ficheiro", &placing);
              if (line.empty()) continue;
              ++lines;
              const DayAndMonth runs = placedDayRunsAs(placed.days[i], cal, start);
              const DayAndMonth named = namedDate(line);
              EXPECT_EQ(named.day, runs.day) << line << " (entry " << k << " of " << n << ", " << year << ")";
              EXPECT_EQ(named.month, runs.month) << line << " (entry " << k << " of " << n << ", " << year << ")";
              const bool atEnd = placed.days[i] >= calendarLastDay(cal, start) &&
                                 placeDate(day[i], month[i], cal, start, placed.places[i]) > calendarLastDay(cal, start);
              EXPECT_EQ(line.find("o fim do calendário") != std::string::npos, atEnd) << line;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(lines, 1000);
}

// The stage dates' place, asked one stage at a time (the line of stage k),
// is the place the run's stage days come from: stage k - 1 is no harvest. In
// 1997 on files from March, stages 29/02, 30/02, 31/02, 28/02: the sowing
// runs as 1/03 (day 1), 30/02 as 2/03, 31/02 as 3/03 (day 3), and the
// harvest 28/02 is the calendar's last day (day 365).
TEST(PlaceDatedList, AStageIsNamedAsTheStageDaysPlaceIt) {
  CALENDAR_TABLES cal;
  MUDREF(3, cal, 1997);
  FArray<int32_t, 6> ID{}, IMF{};
  const int32_t d[] = {29, 30, 31, 28};
  for (int32_t i = 1; i <= 4; ++i) ID(i) = d[i - 1], IMF(i) = 2;
  const FArray<int32_t, 6> days = stageDays(ID, IMF, 4, cal);
  EXPECT_EQ(days(1), 1);
  EXPECT_EQ(days(2), 2);
  EXPECT_EQ(days(3), 3);
  EXPECT_EQ(days(4), 365);
  const DATE_PLACING third = placeStageDates(ID, IMF, 4, cal, 3).placing(3);
  EXPECT_EQ(countedOnText(31, 2, cal, "do ficheiro da cultura", &third),
            "A data 31/02 do ficheiro da cultura não existe: conta como 03/03");
}

// Where the copies of a season across the files' year begin, and which of
// their years holds the season of the year named, for every kind of first
// stage date: in February, a day of the year named or counted on to March,
// a season that runs into the next February or not, one year, a series with
// a year whose February has the sowing day, the mean year.
TEST(SeasonCopies, TheMonthAndTheYearOfTheCopies) {
  struct Case {
    std::vector<int32_t> day, month;  // the stage dates as written
    int32_t februaryDays;             // February of the year named
    bool meanYear, sowingDayInAYear;
    int32_t firstMonth, yearShift;
    bool fits;
  };
  const Case cases[] = {
      {{15, 31}, {3, 1}, 28, false, false, 3, 0, true},        // not sown in February
      {{31, 31}, {9, 5}, 28, false, false, 10, 0, true},       // 31/09 runs in October
      {{28, 31}, {2, 1}, 28, false, false, 2, 0, true},        // a day of every year
      {{29, 31}, {2, 1}, 29, false, false, 2, 0, true},        // a day of 1996
      {{29, 31}, {2, 1}, 28, false, false, 3, 1, true},        // counted on in 1997
      {{30, 31}, {2, 1}, 29, false, false, 3, 1, true},        // counted on in 1996 too
      {{29, 31}, {2, 1}, 28, false, true, 2, 0, true},         // a series holding 2000
      {{29, 31}, {2, 1}, 28, true, false, 2, 0, true},         // the mean year
      {{15, 15, 31}, {2, 7, 1}, 28, false, false, 2, 0, true}, // crossing, a day of every year
      {{29, 15, 31}, {2, 7, 1}, 28, false, false, 3, 1, true}, // crossing at a later stage
      {{29, 28}, {2, 2}, 28, false, false, 3, 1, true},        // into the next February
      {{29, 28}, {2, 2}, 28, false, true, 3, 1, true},         // only copies from March hold it
      {{29, 28}, {2, 2}, 29, false, false, 3, 0, false},       // 29/02/1996 to 27/02/1997
      {{28, 28}, {2, 2}, 28, false, false, 3, 0, false},       // harvest on the sowing's day
      {{29, 28}, {2, 2}, 28, true, false, 3, 0, true},         // the mean year is its own
  };
  for (const Case& c : cases) {
    FArray<int32_t, 6> ID{}, IMF{};
    const auto n = static_cast<int32_t>(c.day.size());
    for (int32_t k = 1; k <= n; ++k) {
      ID(k) = c.day[static_cast<std::size_t>(k - 1)];
      IMF(k) = c.month[static_cast<std::size_t>(k - 1)];
    }
    SCOPED_TRACE(dayMonthText(ID(1), IMF(1)) + " to " + dayMonthText(ID(n), IMF(n)) + ", February of " +
                 std::to_string(c.februaryDays) + (c.meanYear ? ", mean year" : "") +
                 (c.sowingDayInAYear ? ", series" : ""));
    // The year named has the February given (1996: 29 days, 1997: 28); the
    // series 1997-2000 has the leap year 2000 after it.
    const SEASON_YEAR named{c.februaryDays == 29 ? 1996 : 1997, c.sowingDayInAYear ? 2000 : 0,
                            c.meanYear ? c.februaryDays : 0};
    const SEASON_WINDOW copies = seasonWindow(ID, IMF, n, named);
    EXPECT_EQ(copies.firstMonth, c.firstMonth);
    EXPECT_EQ(copies.yearShift, c.yearShift);
    EXPECT_EQ(copies.fits, c.fits);
  }
}

// The season's window over its whole input: every first stage date of
// February (1 to 31) and a sowing in March, on 31/09 and on 1/10, each with
// a harvest 28/02, 15/03 and 31/10, in a leap (1996) and a common year
// (1997) named alone, the first year of a series whose later year is common
// (1996-1997, 1997-1998) or leap (1995-1996), and the mean year with a
// February of 28 and of 29 days. Each cell was worked out by hand from the
// rules of seasonWindow: "2"/"3"/"10" copies from that month on the year
// named, "3+" copies from March on the year after it, "3x" no twelve months
// hold the season. The calendar, the sowing's line and the refusal built
// from each window say the same.
TEST(SeasonWindow, EveryFirstDateHarvestAndYear) {
  struct Column {
    SEASON_YEAR named;
    int32_t sowingFebruary;   // the February of the year named (the mean year's)
    int32_t shiftedFebruary;  // the February of the year after it
  };
  const Column columns[] = {
      {{1996, 0, 0}, 29, 28},    {{1997, 0, 0}, 28, 28},    {{1996, 1997, 0}, 29, 28}, {{1995, 1996, 0}, 28, 29},
      {{1997, 1998, 0}, 28, 28}, {{2005, 0, 28}, 28, 28},   {{2005, 0, 29}, 29, 29},
  };
  struct Row {
    int32_t fromDay, toDay, month;  // the first stage dates of the row
    int32_t harvestDay, harvestMonth;
    const char* cells[7];  // in the order of `columns`
  };
  const Row rows[] = {
      {1, 27, 2, 28, 2, {"2", "2", "2", "2", "2", "2", "2"}},
      {28, 28, 2, 28, 2, {"3x", "3x", "3x", "3x", "3x", "3x", "3x"}},  // harvest on the sowing's day
      {29, 29, 2, 28, 2, {"3x", "3+", "3x", "3+", "3+", "3", "3x"}},
      {30, 31, 2, 28, 2, {"3+", "3+", "3+", "3+", "3+", "3", "3"}},
      {1, 28, 2, 15, 3, {"2", "2", "2", "2", "2", "2", "2"}},
      {29, 29, 2, 15, 3, {"2", "3+", "2", "2", "3+", "2", "2"}},
      {30, 31, 2, 15, 3, {"3+", "3+", "3+", "3+", "3+", "2", "2"}},
      {1, 28, 2, 31, 10, {"2", "2", "2", "2", "2", "2", "2"}},
      {29, 29, 2, 31, 10, {"2", "3+", "2", "2", "3+", "2", "2"}},
      {30, 31, 2, 31, 10, {"3+", "3+", "3+", "3+", "3+", "2", "2"}},
      {15, 15, 3, 28, 2, {"3", "3", "3", "3", "3", "3", "3"}},
      {15, 15, 3, 15, 3, {"3", "3", "3", "3", "3", "3", "3"}},
      {15, 15, 3, 31, 10, {"3", "3", "3", "3", "3", "3", "3"}},
      {31, 31, 9, 28, 2, {"10", "10", "10", "10", "10", "10", "10"}},  // 31/09 runs in October
      {31, 31, 9, 31, 10, {"10", "10", "10", "10", "10", "10", "10"}},
      {1, 1, 10, 28, 2, {"10", "10", "10", "10", "10", "10", "10"}},
      {1, 1, 10, 15, 3, {"10", "10", "10", "10", "10", "10", "10"}},
      {1, 1, 10, 31, 10, {"10", "10", "10", "10", "10", "10", "10"}},
  };
  int32_t cases = 0;
  for (const Row& row : rows) {
    for (int32_t day = row.fromDay; day <= row.toDay; ++day) {
      for (std::size_t c = 0; c < std::size(columns); ++c) {
        const Column& col = columns[c];
        const std::string cell = row.cells[c];
        const bool shifted = cell == "3+", outside = cell == "3x";
        const int32_t firstMonth = std::stoi(cell);
        const int32_t year = col.named.year;
        const bool meanYear = col.named.meanYearFebruary > 0;
        FArray<int32_t, 6> ID{}, IMF{};
        ID(1) = day, IMF(1) = row.month, ID(2) = row.harvestDay, IMF(2) = row.harvestMonth;
        SCOPED_TRACE(dayMonthText(day, row.month) + " to " + dayMonthText(row.harvestDay, row.harvestMonth) +
                     ", column " + std::to_string(c + 1));
        ++cases;
        const SEASON_WINDOW w = seasonWindow(ID, IMF, 2, col.named);
        EXPECT_EQ(w.firstMonth, firstMonth);
        EXPECT_EQ(w.yearShift, shifted ? 1 : 0);
        EXPECT_EQ(w.fits, !outside);
        EXPECT_EQ(w.year, year);
        EXPECT_EQ(w.copyYear, shifted ? year + 1 : year);
        EXPECT_EQ(w.sowingFebruaryYear, year);
        EXPECT_EQ(w.sowingFebruaryDays, col.sowingFebruary);
        EXPECT_EQ(w.seasonFebruaryDays, shifted ? col.shiftedFebruary : col.sowingFebruary);
        // The refusal names the year and the next, the dates as written.
        const std::string range = "de " + dayMonthText(day, 2) + "/" + std::to_string(year) + " a 28/02/" +
                                  std::to_string(year + 1);
        EXPECT_EQ(w.outside, outside ? range : "");
        EXPECT_EQ(seasonOutsideTwelveMonthsFault(w),
                  outside ? "O período cultural de " + std::to_string(year) + " não cabe em doze meses: " + range : "");
        // The sowing's line: only a sowing counted on into the copies' year
        // after the one named, to the day of March past its February.
        const std::string line =
            shifted ? "A data " + dayMonthText(day, 2) + " de " + std::to_string(year) + " (ano " +
                          std::to_string(year + 1) + " das cópias) não existe: conta como " +
                          dayMonthText(day - col.sowingFebruary, 3)
                    : "";
        EXPECT_EQ(sowingOnCopiesLine(w, ID(1), IMF(1)), line);
        // The window applied to its own year is the window.
        const SEASON_WINDOW again = seasonWindowInYear(w, year);
        if (!meanYear) {
          EXPECT_EQ(again.copyYear, w.copyYear);
          EXPECT_EQ(again.sowingFebruaryDays, w.sowingFebruaryDays);
          EXPECT_EQ(again.seasonFebruaryDays, w.seasonFebruaryDays);
        }
        // The mean year's calendar is the climate reader's own; a year of
        // the files runs on the window's calendar.
        if (meanYear || outside) continue;
        CALENDAR_TABLES cal;
        seasonWindowCalendar(w.firstMonth, w, cal);
        SOMADI(cal, kDailyStep);
        EXPECT_EQ(cal.MESINI, firstMonth);
        EXPECT_EQ(cal.IDIAS(cal.MBIS), shifted ? col.shiftedFebruary : col.sowingFebruary);
        EXPECT_EQ(cal.sowingFebruary, shifted ? col.sowingFebruary : 0);
        // The sowing is the calendar's first day, or its day in February
        // on copies from February, or past the sowing's February.
        const int32_t sowingDay = shifted ? day - col.sowingFebruary : (row.month == 9 ? 1 : day);
        EXPECT_EQ(stageDays(ID, IMF, 2, cal)(1), sowingDay);
        // The crop file read on the station's calendar of the year named
        // (from January) is worked on the window's calendar where the
        // season crosses that calendar's end, into February.
        CALENDAR_TABLES station;
        MUDREF(1, station, year);
        const SEASON_WINDOW run = seasonWindowInYear({}, year);
        const SEASON_WINDOW crop = seasonWindowOfCrop(ID, IMF, 2, station, run, col.named.lastYear);
        const CALENDAR_TABLES season = seasonCalendar(station, crop);
        const bool onWindow = shifted && row.harvestMonth == 2;
        EXPECT_EQ(crop.yearShift, onWindow ? 1 : 0);
        EXPECT_EQ(season.MESINI, 1);
        EXPECT_EQ(season.IDIAS(season.MBIS), onWindow ? col.shiftedFebruary : col.sowingFebruary);
        EXPECT_EQ(season.sowingFebruary, onWindow ? col.sowingFebruary : 0);
        EXPECT_EQ(sowingOnCopiesLine(crop, ID(1), IMF(1)), onWindow ? line : "");
      }
    }
  }
  // February: 27 + 1 + 1 + 2 days, then 28 + 1 + 2 twice; 8 other rows.
  EXPECT_EQ(cases, 101 * 7);
}

// On the copies' year after the year named (from March, its February at the
// end the next year's), the sowing and the dates that count on with it count
// on in the sowing's February, and a date written in February after the
// season has crossed the year's end, or before the sowing's day, is a day of
// the next one: 29/02/1999 is 1/03 (day 1) and 29/02/2000 the calendar's
// last day (366), a harvest 30/02/2000 the day after it (367); 30/02/1996
// is 1/03 and a harvest 29/02/1997 lies after the calendar's end, 28/02
// (366).
TEST(PlaceDatedList, TheSowingCountsOnInItsFebruaryAndTheHarvestInTheNext) {
  struct Case {
    int32_t named, sowingDay;
    std::vector<int32_t> day, month;  // the list after the sowing
    ListEnd end;
    std::vector<int32_t> days;  // the day numbers of the whole list
    const char* sowingLine;     // the end of the sowing's counted-on line
  };
  const Case cases[] = {
      {1999, 29, {29}, {2}, ListEnd::OnHarvest, {1, 366}, "conta como 01/03"},
      {1999, 30, {30}, {2}, ListEnd::Open, {2, 2}, "conta como 02/03"},  // with the sowing
      {1999, 30, {30}, {2}, ListEnd::OnHarvest, {2, 367}, "conta como 02/03"},  // a harvest a year on
      {1999, 29, {15, 29}, {7, 2}, ListEnd::OnHarvest, {1, 137, 366}, "conta como 01/03"},
      {1996, 30, {29}, {2}, ListEnd::OnHarvest, {1, 366}, "conta como 01/03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sowingDay) + "/02 of " + std::to_string(c.named) + " to " +
                 std::to_string(c.day.back()) + "/" + std::to_string(c.month.back()));
    CALENDAR_TABLES cal;
    MUDREF(3, cal, c.named + 1);
    cal.sowingFebruary = daysInMonth(2, c.named);
    std::vector<int32_t> day{c.sowingDay}, month{2};
    day.insert(day.end(), c.day.begin(), c.day.end());
    month.insert(month.end(), c.month.begin(), c.month.end());
    const auto n = static_cast<int32_t>(day.size());
    const bool crosses = month[1] != 2;
    const PLACED_LIST placed = placeDatedList(day, month, n, cal, {c.sowingDay, 2}, c.end, {}, -1, crosses);
    ASSERT_EQ(placed.days.size(), c.days.size());
    for (std::size_t k = 0; k < c.days.size(); ++k) EXPECT_EQ(placed.days[k], c.days[k]) << k;
    const DATE_PLACING sowing = placed.placing(1);
    const std::string line = countedOnText(c.sowingDay, 2, cal, "do ficheiro da cultura", &sowing);
    EXPECT_EQ(line, "A data " + dayMonthText(c.sowingDay, 2) + " do ficheiro da cultura não existe: " + c.sowingLine);
  }
}

// A date of February counts on in some years and not in others: its line
// names the year whose February it counts on in, the calendar's (the year
// whose February the calendar holds), or, for a date that opens its list on
// the copies' year after the sowing's, the sowing's February, the year
// before. A calendar of no year (the mean year, a file read before its year
// is known) names none, nor does a date of another month, which counts on
// alike in every year.
TEST(CountedOnText, AFebruaryDateNamesTheYearItCountsOnIn) {
  struct Case {
    int32_t firstMonth, calendarYear, sowingFebruary;  // sowingFebruary 0: the calendar's own
    bool yearKnown;
    std::vector<int32_t> day, month;  // the list, its first date opening it
    ListEnd end;
    const char* expected;             // the line of the last date, "" for none
  };
  const Case cases[] = {
      {1, 1997, 0, true, {29}, {2}, ListEnd::Open,
       "A data 29/02 de 1997 do ficheiro não existe: conta como 01/03"},
      {1, 1996, 0, true, {29}, {2}, ListEnd::Open, ""},
      {1, 1996, 0, true, {30}, {2}, ListEnd::Open, "A data 30/02 de 1996 do ficheiro não existe: conta como 01/03"},
      {1, 1997, 0, true, {15, 31}, {1, 2}, ListEnd::Open,
       "A data 31/02 de 1997 do ficheiro não existe: conta como 03/03"},
      {1, 1997, 0, true, {15, 31}, {1, 4}, ListEnd::Open, "A data 31/04 do ficheiro não existe: conta como 01/05"},
      // From March 1996 to February 1997, named 1997: past the end.
      {3, 1997, 0, true, {1, 29}, {3, 2}, ListEnd::Open,
       "A data 29/02 de 1997 do ficheiro não existe: conta como o fim do calendário, 28/02"},
      {3, 1997, 0, true, {1, 29}, {3, 2}, ListEnd::OnHarvest,
       "A data 29/02 de 1997 do ficheiro não existe: a colheita fica\na seguir a 28/02, último dia do calendário"},
      // The copies' year 2000 of a crop sown 30/02/1999: the sowing counts
      // on in February 1999, the harvest 30/02 in February 2000.
      {3, 2000, 28, true, {30}, {2}, ListEnd::Open, "A data 30/02 de 1999 do ficheiro não existe: conta como 02/03"},
      {3, 2000, 28, true, {30, 30}, {2, 2}, ListEnd::OnHarvest,
       "A data 30/02 de 2000 do ficheiro não existe: a colheita fica\na seguir a 29/02, último dia do calendário"},
      // No year: the mean year's calendar, a common one.
      {1, 1997, 0, false, {29}, {2}, ListEnd::Open, "A data 29/02 do ficheiro não existe: conta como 01/03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstMonth) + "/" + std::to_string(c.calendarYear) + " " +
                 std::to_string(c.day.back()) + "/" + std::to_string(c.month.back()));
    CALENDAR_TABLES cal;
    MUDREF(c.firstMonth, cal, c.calendarYear);
    cal.sowingFebruary = c.sowingFebruary;
    if (c.sowingFebruary > 0) cal.sowingFebruaryYear = c.calendarYear - 1;
    if (c.yearKnown) cal.februaryYear = c.calendarYear;
    const auto n = static_cast<int32_t>(c.day.size());
    const PLACED_LIST placed = placeDatedList(c.day, c.month, n, cal, {c.day[0], c.month[0]}, c.end);
    const DATE_PLACING last = placed.placing(n);
    EXPECT_EQ(countedOnText(c.day.back(), c.month.back(), cal, "do ficheiro", &last), c.expected);
  }
}
