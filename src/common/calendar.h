#pragma once
// Day numbers of the water year: rotating the calendar to the reference month,
// converting dates to day numbers and back, period sums, the periods of a crop
// season and the check that a date lies inside it. The routines keep no state:
// the tables live with the caller.

#include <cstdint>

#include "common/records_calendar.h"
#include "frame/farray.h"

namespace zorval {

struct Runtime;

// The calendar-order tables (January first) that the rotation reads.
const CALENDAR_CONSTANTS& calendarConstants();

// Rotates the tables to the reference month and sets February for the year.
// Fills MESINI, MBIS, IDIAS, IDEC and MES; MES1 and ISOMA are left alone.
void MUDREF(int32_t referenceMonth, CALENDAR_TABLES& cal, int32_t year,
            const CALENDAR_CONSTANTS& aux = calendarConstants());

// ISOMA(k) = day number of the last day of period k: 12 months for the
// monthly and the daily step (codes 1 and 31), 36 ten-day periods otherwise.
// Elements past the last period keep their values.
void SOMADI(CALENDAR_TABLES& cal, int32_t ITEMPO);

// Day number of day/month in the water year. The day is not compared with the
// month's length (31/04 is the number of 1/05); a day of 0 or less adds nothing.
int32_t JULIAN(int32_t day, int32_t month, const FArray<int32_t, 12>& IDIAS, int32_t MBIS, int32_t MESINI);
int32_t JULIAN(int32_t day, int32_t month, const CALENDAR_TABLES& cal);

// Date of a day number. A number of 0 or less falls in the reference month
// (day = the number itself); a number past the end of the year leaves day and
// month as they were. A MESINI of 0 is read as December; the tables are only
// read.
void INVJUL(int32_t& day, int32_t& month, int32_t dayNumber, const FArray<int32_t, 12>& IDIAS, int32_t MBIS,
            int32_t MESINI);
void INVJUL(int32_t& day, int32_t& month, int32_t dayNumber, const CALENDAR_TABLES& cal);

// The day and month of a day number, as INVJUL gives them; 0/0 for a number
// past the end of the year.
struct DayAndMonth {
  int32_t day = 0;
  int32_t month = 0;
};
DayAndMonth dateOf(const CALENDAR_TABLES& cal, int32_t dayNumber);

// First and last period of the crop season: the periods that hold the first
// and the last stage date. A last stage date on the day after the water
// year's last (a harvest counted on past its end) ends the season in the
// year's last period; any other stage date past the end of the water year
// finds no period and leaves its output as it was; so does a time-step code
// other than 1, 3 or 31.
void DEFPER(int32_t ITEMPO, const CALENDAR_TABLES& cal, int32_t NFASE, const FArray<int32_t, 6>& JULAN,
            int32_t& IPRINI, int32_t& IPRFIM);

// Months from m1 to m2, both included, across the year end when needed.
int32_t CONVME(int32_t m1, int32_t m2);

// Position of a calendar month in the water year that starts with MESINI
// (1 = the reference month).
int32_t monthPosition(int32_t calendarMonth, int32_t MESINI);

// Calendar month (1 to 12) of a month count that runs past December or
// before January: 13 is January of the next year, 0 December of the last.
int32_t wrapMonth(int32_t month);

// Calendar month at a position of the water year that starts with MESINI;
// positions past 12 are months of the next calendar year.
int32_t calendarMonth(int32_t MESINI, int32_t position);

// Column of a date among the 36 ten-day periods of the water year.
int32_t tenDayColumn(int32_t day, int32_t month, int32_t MESINI);

// Whether February has 29 days: in years divisible by 4, as the program has
// always counted (no century rule: 1900 and 2100 are leap years).
bool isLeapYear(int32_t year);

// Days of the longest year, a leap year, and of a common year. Every day
// number of a water year, every season and every table of a season's days
// stays within kLongestYearDays.
inline constexpr int32_t kLongestYearDays = 366;
inline constexpr int32_t kCommonYearDays = 365;

// The years that stand for any year with 29 February and any year without
// it, where only February's length matters (the calendar of a file read
// before its year is known, the mean year's).
inline constexpr int32_t kLeapStandInYear = 2000;
inline constexpr int32_t kCommonStandInYear = 2001;

// The last year a climate file may hold: its years are written in four
// columns.
inline constexpr int32_t kLastClimateYear = 9999;

// Days of a year: kLongestYearDays in a leap year, kCommonYearDays otherwise.
int32_t daysInYear(int32_t year);

// Days of a calendar month in a year, February by isLeapYear.
int32_t daysInMonth(int32_t month, int32_t year);

// Days of a calendar month in the longest year (29 for February): a date typed
// before the calendar of a season is known is checked against them.
int32_t longestMonth(int32_t month);

// Days of a calendar month in a common year (28 for February): the tables
// that give a date the same place in every year count so.
int32_t commonYearMonth(int32_t month);

// Ten-day period (1, 2 or 3) of a day of the month.
int32_t DECDEF(int32_t day);

// Ten-day periods in a month.
inline constexpr int32_t kTenDaysPerMonth = 3;

// Days of ten-day period `tenDay` (1, 2 or 3) of a month of `monthDays` days:
// days 1-10, 11-20 and 21 to the end of the month.
constexpr int32_t tenDayLength(int32_t tenDay, int32_t monthDays) {
  return tenDay < kTenDaysPerMonth ? 10 : monthDays - 20;
}

// Index of ten-day period `tenDay` (1, 2 or 3) of month `month` among the 36
// periods of a year that starts with month 1 (a calendar month, or a position
// of the water year).
constexpr int32_t tenDayIndex(int32_t month, int32_t tenDay) { return kTenDaysPerMonth * (month - 1) + tenDay; }

// The month (1 to 12) and the ten-day period (1 to 3) of a ten-day index
// (1 to 36): tenDayIndex the other way round.
int32_t monthOfTenDay(int32_t index);
int32_t tenDayOfIndex(int32_t index);

// Whether a day number lies inside the crop season, both ends included. When
// it does not, the season's first and last dates come with the answer for the
// warning the caller shows.
struct SEASON_DATE_CHECK {
  int32_t IERR = 0;               // 0 inside the season, 1 outside
  int32_t IDIA = 0, IMES = 0;     // first stage date (set only when outside)
  int32_t IDIA1 = 0, IMES1 = 0;   // last stage date (set only when outside)
};
SEASON_DATE_CHECK checkSeasonDate(int32_t dayNumber, const FArray<int32_t, 6>& JULAN, int32_t NFASE,
                                  const CALENDAR_TABLES& cal);

// The warning for a date outside the season, with IDIA, IMES, IDIA1, IMES1.
inline constexpr const char* kOutsideSeasonLayout =
    "(/, /, 1X, \"ATENÇÃO ! Indicou uma data fora do período de rega\", /, 11X, \"que se inicia em :\", I2, "
    "\"/\", I2, \" e termina em \", I2, \"/\", I2, /)";

// 0 when the day number lies inside the crop season (both ends included), 1
// when it does not; with the screen flag 1 a day outside also writes the
// warning above on the screen.
int32_t VPERID(Runtime& rt, int32_t dayNumber, const FArray<int32_t, 6>& JULAN, int32_t NFASE,
               const CALENDAR_TABLES& cal, int32_t screenFlag);

}  // namespace zorval
