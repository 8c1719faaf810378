#pragma once
// The capillary rise file <code>_ASC.txt: a count (-1 no capillary rise, 0 one
// constant G, N dated values), then the constant G or N entries of day, month
// and G in mm/day. The routines work on the file open on the given unit; the
// callers open, rewind and close it.

#include <cstdint>

#include "common/dates.h"
#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// The unit of the capillary rise file in a run.
inline constexpr int32_t kCapillaryUnit = 18;

// The dialogue writes at most this many dated values.
inline constexpr int32_t kMaxTypedRates = 26;
// A file holds at most this many; fitting them to the season may add two,
// which the arrays have room for.
inline constexpr int32_t kMaxFileRates = kMaxDatedRatesInFile;

// The crop a dialogue orders its dates by: NFASE stage dates (day ID(i), day
// number JULAN(i); ID(1) = 0 when none is known) and the root depths PROFRA.
struct DIALOGUE_CROP {
  int32_t NFASE = 0;
  const FArray<int32_t, 6>& JULAN;
  const FArray<int32_t, 6>& ID;
  const FArray<float, 6>& PROFRA;
};

// Asks the capillary rise at the keyboard and writes the file from its current
// position: option 1 one constant G, any other option dated values. The crop
// orders the dates and gives the root depth shown in the G prompt. IERR: 0
// written and confirmed; 1 the user went back.
void PERASC(Runtime& rt, int32_t unit, int32_t& IERR, const CALENDAR_TABLES& cal, const DIALOGUE_CROP& crop,
            int32_t option);

// Reads the file from its current position into NDIAC, IDASC, IMASC and RASC.
// An entry whose record has "/" or "-" as its third character (27/07, or
// " 5-07") is a date, and its G is read from the next record; any other entry
// is day, month and G read free-form. Either way the date is a stored date
// (common/dates.h): 31/04 runs as 1 May with its line (counted on the
// calendar `cal` when given), 29/02 as 1 March in a year without it.
// IERR: 0 read; 1 with message 5 and the reason line for a value or a date
// that cannot be read, a day or month out of range, a count below -1 or
// above 36, or dates that do not follow each other (the list may cross the
// turn of the year once); 2 with message 505 when the file ends inside the
// values. `why`, when given, receives the reason line of a refusal, for a
// caller that shows its own message over the reader's.
// The order of the dates is checked with the dates placed as a list
// (placeDate) on the calendar that begins at the first of them, so that
// 31/04 after 1/05 is the end of that calendar, and 29/02 after 15/01 in a
// year without it is 1 March, as a rate written 01/03; their lines name the
// day each runs as on that calendar, the one the run spreads the rates over
// (DEFASC). Dates that follow each other in a year with 29 February but fall
// on one day of the year of `cal` (28/02 and 29/02 on a calendar from March,
// 29/02 and 01/03) are refused with that reason, which names `year` when
// given, as the stage dates, the Kc points and the cuts are (listOrderFault).
void LEASCA(Runtime& rt, int32_t unit, CAPILLARY_RISE& rise, int32_t& IERR, std::string* why = nullptr,
            const CALENDAR_TABLES* cal = nullptr, int32_t year = 0);

// Shows the constant G or the dated values.
void MOSASC(Runtime& rt, const CAPILLARY_RISE& rise, int32_t screenFlag, int32_t reportFlag);

}  // namespace zorval
