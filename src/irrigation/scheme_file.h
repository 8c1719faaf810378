#pragma once
// The irrigation scheme file <code>_ESQ.txt: records 1 and 2 (type, initial
// soil water, days before harvest without irrigation), then the block of the
// type: the thresholds and depth rule of type 2 (and 7), or the dated
// irrigations of types 3 and 4. Every routine works on the file open on the
// given unit at its current position; the callers open, rewind and close it.

#include <cstdint>
#include <string>

#include "common/dates.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// The unit of the scheme file in a run.
inline constexpr int32_t kSchemeUnit = 14;

// The database import raises the type by 10 when it stores an efficiency.
inline constexpr int32_t kRaisedTypeOffset = 10;

// Reads records 1 and 2 into MENUGR, PERSEM, HUMINI, NATEFI and RKLOC. A type
// above 10 is the database form with an efficiency: the type less 10 is kept
// and a fourth value of record 2 is the efficiency; otherwise RKLOC = 1.
// IERR: 0 read; 1 a value that cannot be read, a file that ends early or a
// type outside 1 to 7, each shown with message 4 and CODESQ (no pause).
// `why`, here and in the readers below, when given, receives the reason line
// of a refusal (empty when it has none), for a caller that shows its own
// message over the reader's.
void readSchemeHeader(Runtime& rt, int32_t unit, SCHEME_HEADER& header, const std::string& CODESQ,
                      int32_t& IERR, std::string* why = nullptr);

// Writes records 1 and 2 of a new file; a type-3 scheme irrigates up to
// harvest, so NATEFI is set to 0 first.
void ESCINI(Runtime& rt, int32_t unit, SCHEME_HEADER& header);

// Writes the calendar block: the count, then per irrigation its date
// (1X,I2,'/',I2) and its amount (1X,F10.2).
void ESCPRO(Runtime& rt, int32_t unit, const IRRIGATION_CALENDAR& calendar);

// The placing of given irrigation i of `calendar` on `cal`, the irrigations
// placed as a dated list (placeDatedList): the first opens the list, a later
// one follows the one before it (30/02 after 29/02 of a crop sown 29/02
// runs as 2/03 in a year without 29 February, as its twin does).
DATE_PLACING givenIrrigationPlacing(const IRRIGATION_CALENDAR& calendar, int32_t i, const CALENDAR_TABLES& cal,
                                    CALENDAR_START start);

// Reads the calendar block of a scheme of type MENUGR (3 or 4) into the
// calendar, with day numbers from the run's tables. The irrigations are put in
// the order of their day numbers (entries of one day keep their file order)
// and the slot after the last one holds 0 in NDREGA and VOLUME.
// Dates are stored dates (common/dates.h): 31/04 runs as 1 May with its
// line, 29/02 as 1 March in a year without it.
// IERR: 0 read; 1 with message 4 and the reason on its own line for a date
// that is not a date, a count or an amount that cannot be read, a count below
// 0 or above 349 (above 10 for type 4), a file that ends before its
// irrigations, a depth past 1000 mm and a negative amount (a refill) in a
// type-4 file.
// `start`, the crop's first stage date when one is known, places the dates on
// the crop's calendar (placeDate): a date counted on past its end comes
// after harvest.
void LEPRO(Runtime& rt, int32_t unit, const CALENDAR_TABLES& cal, IRRIGATION_CALENDAR& calendar, int32_t& IERR,
           int32_t MENUGR, std::string* why = nullptr, CALENDAR_START start = {});

// Drops the irrigations whose day numbers (NDREGA) lie before the first stage
// date JULAN(1), keeping the order of the others and their day numbers; the
// freed slots are zeroed.
void TESTA_PRO(const FArray<int32_t, 6>& JULAN, IRRIGATION_CALENDAR& calendar);

// The day a given irrigation of the calendar runs as, once placed on `cal`
// (its day number NDREGA), as the line of an irrigation outside the season
// names it: a date the calendar of `cal` does not have (30/02, 31/04, 29/02
// in a year without it), which its counted-on line names, is the day it runs
// as (placedDayRunsAs: the day it counts on to, or the calendar's end); a
// date of the calendar as it is written. The echo of the scheme (MOSPRO)
// shows every date as written instead.
DayAndMonth givenDayShown(const IRRIGATION_CALENDAR& calendar, int32_t i, const CALENDAR_TABLES& cal,
                          CALENDAR_START start);

// Names on the screen, among the counted-on lines, each given irrigation
// (NDREGA placed on `cal`) that no day of the season JULAN(1)..JULAN(NFASE)
// takes, and which the balance therefore does not apply: 29/02 before a
// crop sown 1/03 in a year with that day, a date after harvest. Waits for a
// click when it named one. The crop's first stage date `start` gives the
// season's dates the line shows; the irrigation is named by the day it is
// shown on (givenDayShown): 31/11, counted on to 1 December, is "A rega de
// 01/12", as one on 01/12. An irrigation on the harvest day lies inside
// the dates the season is written with, but the season ends at the start of
// that day: its line says it falls on the harvest day, which the season
// does not water. In a series (`seriesYear` the year run, 0 for a single
// year) each line names its year, and is shown in each year it holds for.
void nameIrrigationsOutsideSeason(Runtime& rt, const IRRIGATION_CALENDAR& calendar, const FArray<int32_t, 6>& JULAN,
                                  int32_t NFASE, const CALENDAR_TABLES& cal, CALENDAR_START start,
                                  int32_t seriesYear = 0);

// Writes the type-2 block: NFASE, MENUOP, the threshold of each interval
// (none for criterion 5), MENUDT and the value of the depth rule.
void ESCSOL(Runtime& rt, int32_t unit, const SCHEME_THRESHOLDS& thresholds, int32_t NFASE);

// The reason LEESQU refuses the threshold of interval i under criterion
// MENUOP (1 to 4), as its reason line shows it; empty when it reads it. The
// threshold dialogue asks again for what this refuses.
std::string thresholdFault(int32_t MENUOP, int32_t i, float value);

// The reason LEESQU refuses the value of depth rule MENUDT (1 to 4), as
// stored; empty when it reads it. The threshold dialogue asks again for what
// this refuses.
std::string depthRuleFault(int32_t MENUDT, float value);

// Reads the type-2 block. NFASE is the crop's number of stage dates, or 0 when
// no crop is known; on return it is the file's. The thresholds and depth values
// are cleared first. IERR: 0 read; 2 with message 2 for a value that cannot be
// read, an early end or a stage count outside 2 to 6, and, with a reason line,
// for a field outside its range: criterion 1 to 5, thresholds 0 to 1 (ratio,
// shares of RU and of its limit; -1 also for criterion 4) or 0 to 100 %
// (moisture), rule 1 to 4, a fill of 0.01 to 5 RU or 0.01 to 100 %, a fixed
// depth above 0 up to 1000 mm (the balance's marks of 2 mm and below
// included), the mark 0.9 of rule 4; 3 with message 52 when
// the file's stage count is not the crop's. The messages show the first five
// characters of CODESQ.
void LEESQU(Runtime& rt, int32_t unit, int32_t& NFASE, SCHEME_THRESHOLDS& thresholds, const std::string& CODESQ,
            int32_t& IERR, std::string* why = nullptr);

// The thresholds of scheme 6: irrigation at the readily-available-water limit
// of every interval, with the marker depth 1; nothing else is touched.
void PERNEC(int32_t NFASE, SCHEME_THRESHOLDS& thresholds);

}  // namespace zorval
