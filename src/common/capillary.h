#pragma once
// Fitting the dated capillary-rise rates to the crop season, before the run
// turns them into one rate per time step as it does with Kc points.

#include <cstdint>
#include <vector>

#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/dates.h"
#include "frame/farray.h"

namespace zorval {

// The start of the calendar a list of dated rates is placed on: its first
// rate. The rates may begin before the crop's season (a rate 15/01 for a
// crop sown 1/03), and follow each other from there, across the turn of
// the year once: a rate 29/02 after 15/01 in a year without it is 1 March,
// as a rate written 01/03, and one 29/02 after 1/03 lies on the calendar's
// last day, 28/02.
CALENDAR_START rateListStart(const CAPILLARY_RISE& rise);

// The first `count` dated rates of `rise` placed as a dated list on the
// calendar `cal` that begins at `start` (rateListStart): each follows the
// rate before it (placeDatedList), two on one day being a step in the rise;
// only the first `upTo` are placed (all with -1).
PLACED_LIST placeRates(const CAPILLARY_RISE& rise, int32_t count, const CALENDAR_TABLES& cal, CALENDAR_START start,
                       int32_t upTo = -1);

// The day of each of the first `count` dated rates of `rise`, counted from
// the first of them, on the calendar `cal` of the list that begins at
// `start` (rateListStart): placed by placeRates, one counted on past the
// calendar's end on its last day, as a Kc point is; a
// list that crosses the start of the water year goes on behind the year's
// end. `firstDay` takes the first rate's day number on `cal`.
std::vector<int32_t> datedRateDays(const CAPILLARY_RISE& rise, int32_t count, const CALENDAR_TABLES& cal,
                                   CALENDAR_START start, int32_t& firstDay);

// Fits the dated list (NDIAC, IDASC, IMASC, RASC of `rise`, NDIAC >= 1) in
// place so that it runs from the first stage date to the last: rates inside
// the season stay, the ends take the rate on the stage date, a value
// interpolated between the dated rates around it, or 0 where the data do not
// reach that end. ID/IMF are the stage dates whose day numbers are JULAN.
// A date the calendar counts on is first written as the date it runs as on
// the list's calendar (rateListStart: 30/02 of 1997 after 15/01 as 2/03,
// 31/04 after 1/05 as 30/04), so
// that the fitted list, its echo and the rise are those of the file with
// that date written out.
// Returns IPT: 1 when the list now covers the season, 0 when no dated rate
// falls inside the season (every rate is then set to 0; the caller sets the
// per-step series to 0).
int32_t DEFASC(CAPILLARY_RISE& rise, const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
               const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE);

}  // namespace zorval
