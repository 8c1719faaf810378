#pragma once
// The calendar of the water year: the year of twelve months that starts on
// day 1 of the reference month, the first month of the run's climate data.

#include <cstdint>
#include <string>

#include "frame/farray.h"

namespace zorval {

// The tables of the water year, element 1 = the reference month. The main
// program owns one and lends it to every routine that converts dates.
struct CALENDAR_TABLES {
  int32_t MESINI = 1;                 // reference month, calendar number of element 1
  int32_t MBIS = 2;                   // position of February in the rotated tables
  FArray<int32_t, 12> IDIAS{};        // days of each month of the water year
  FArray<int32_t, 36> IDEC{};         // days of each ten-day period of the water year
  FArray<std::string, 12> MES{};      // month abbreviations, 3 characters
  FArray<std::string, 12> MES1{};     // full month names, 9 characters (rotated by the climate reader)
  FArray<int32_t, 36> ISOMA{};        // day number of the last day of each period
  // The days of the February a crop's first stage date is written in, where
  // that February lies before the calendar (a calendar from March whose
  // February at its end is the next year's); 0: the calendar's own February.
  int32_t sowingFebruary = 0;
  int32_t sowingFebruaryYear = 0;  // the year of that February
  // The year whose February the calendar holds, where it is a year run (0
  // for the mean year and for a calendar built before the year is known):
  // the lines of dates counted on in February name it.
  int32_t februaryYear = 0;
};

// The twelve months of the climate files a crop's season runs in, decided
// once for the year named (seasonWindow) and carried whole to every place
// that needs it: the copies' first month, the copies' year (its number) that
// holds the season, the February the sowing is written in and the February
// of the season's calendar, at its end on copies from March.
struct SEASON_WINDOW {
  int32_t firstMonth = 0;          // the copies' first month (0: none decided)
  int32_t yearShift = 0;           // copyYear - year
  int32_t year = 0;                // the year named (0: none)
  int32_t copyYear = 0;            // the copies' year that holds the season
  int32_t sowingFebruaryYear = 0;  // the year of the February the first stage date is written in
  int32_t sowingFebruaryDays = 0;  // that February's days
  int32_t seasonFebruaryDays = 0;  // the days of the February of the season's calendar
  bool fits = true;                // whether twelve months of the files hold the season
  std::string outside;             // if not, the season as the crop file writes it: "de 29/02/1996 a 28/02/1997"
};

// The calendar in calendar order, January first; read by the rotation and
// never written.
struct CALENDAR_CONSTANTS {
  FArray<int32_t, 12> IDIAUX{};
  FArray<int32_t, 36> IDEAUX{};
  FArray<std::string, 12> MESAUX{};
  FArray<std::string, 12> MES1UX{};
};

// The time step of a run as the files give it: the number of values a month
// has.
inline constexpr int32_t kMonthlyStep = 1;
inline constexpr int32_t kTenDayStep = 3;
inline constexpr int32_t kDailyStep = 31;

// The time step of a run (kMonthlyStep, kTenDayStep or kDailyStep) with the
// first and last period of the crop season.
struct TIME_STEP {
  int32_t ITEMPO = 0;
  int32_t IPRINI = 0;
  int32_t IPRFIM = 0;
};

}  // namespace zorval
