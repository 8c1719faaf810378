#pragma once
// The water restriction file <code>_RES.txt: record 1 the kind (1 a minimum
// interval between irrigations inside a date range, 2 periods each with the
// water it allows), then the interval and its two dates, or the count of
// periods and per period its first date, last date and volume in mm. Dates
// are written (I2,'/',I2). The routines work on the file open on the given
// unit; the callers open, rewind and close it.

#include <cstdint>
#include <string>

#include "irrigation/water_restrictions.h"
#include "common/dates.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// The unit of the restriction file in a run.
inline constexpr int32_t kRestrictionUnit = 15;

// Restriction kinds (MENULI).
inline constexpr int32_t kRestrictionInterval = 1;
inline constexpr int32_t kRestrictionPeriods = 2;

// Reads the file from its current position (its first record) into the
// restrictions, dates as day numbers of the run's tables and every volume
// multiplied by `factor`. A kind other than 1 is read as periods. IERR: 0
// read; 1 with message 1 and CODRES for a value or a date that cannot be
// read, a count of periods below 0 or above 20, and a file that ends early;
// with a reason line, for a period's volume below 0 or above 9999 mm.
// `why`, when given, receives the reason line of a refusal (empty when it has
// none), for a caller that shows its own message over the reader's.
// `start`, the crop's first stage date when one is known, places the dates on
// the crop's calendar (placeDate).
void LEREST(Runtime& rt, int32_t unit, const CALENDAR_TABLES& cal, WATER_RESTRICTIONS& restrictions,
            int32_t& IERR, float factor, const std::string& CODRES, std::string* why = nullptr,
            CALENDAR_START start = {});

// Asks a restriction of kind MENULI at the keyboard and writes it to the file
// from its current position. Three modes by JULAN(1):
//  > 0  crop dates known: every date is tested against JULAN(1)..JULAN(NFASE);
//  -1   no crop: record 1 is written; kind 1 takes its dates checked only as
//       dates; kind 2 writes the count, shows the header and the first-date
//       prompt of period 1 and returns with IERR 0, for the caller to read
//       that date and build a calendar from its month;
//  0    continuation of kind 2: period 1 starts on `day`/`month` (its day
//       number becomes JULAN(1), and NFASE = 2, JULAN(2) = 365 are expected
//       of the caller), the dialogue goes on at its last date.
// `season` holds JULAN(1..NFASE) and, for a continuation, the first date of
// period 1. `work` holds INTERV, INTINI, INTFIM and NUMPER as typed; its
// arrays are not filled. IERR: 0 written; 1 the user gave up (an interval or
// a count of 0), the file then closed.
struct RESTRICTION_SEASON {
  FArray<int32_t, 6>& JULAN;
  int32_t NFASE = 0;
  int32_t day = 0;    // continuation: first day of period 1
  int32_t month = 0;  // and its month
};
void PERRES(Runtime& rt, int32_t unit, int32_t MENULI, WATER_RESTRICTIONS& work, const CALENDAR_TABLES& cal,
            const RESTRICTION_SEASON& season, int32_t& IERR);

// Shows the restriction. Source flag 0: the dates come from the day numbers
// of `restrictions`. Source flag 1: the file on `unit` stands after its record
// 2 (INTERV or NUMPER read by the caller) and the dates and volumes are read
// from it, the volumes into VOL; a record that cannot be read, or a count
// above 20, sets IERR to 1 and ends the display. IERR is not touched otherwise.
void MOSRES(Runtime& rt, WATER_RESTRICTIONS& restrictions, const CALENDAR_TABLES& cal, int32_t screenFlag,
            int32_t reportFlag, int32_t sourceFlag, int32_t& IERR, int32_t unit = kRestrictionUnit);

}  // namespace zorval
