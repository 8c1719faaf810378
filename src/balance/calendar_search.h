#pragma once
// Scheme 4: the dates of a fixed number of irrigations, each with its given
// depth, that give the least yield loss of the season. Every candidate is a
// whole quiet season; the irrigations 2 to N are placed by nested loops that
// keep their order and the minimum interval, and within a candidate the first
// irrigation walks forward one day at a time while the loss does not rise.
// With one irrigation the user is asked whether to go on at every fifth rise,
// with several after five values of the outer loop that did not reach the
// best loss.

#include <cstdint>
#include <functional>
#include <string>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// Lines of the search table on the screen.
inline constexpr int32_t NECRAN = 19;

// Runs one quiet season with the calendar as it stands and gives its loss,
// Ky x (1 - ETa/ETm).
using CalendarPass = std::function<float(const IRRIGATION_CALENDAR&)>;

// Seconds from any fixed moment; the search only takes differences.
using SearchClock = std::function<double()>;

// How often the search shows where it is, and how long it runs without a
// question before it asks whether to go on: a search over ten irrigations
// would otherwise run for longer than anyone waits, with no way to keep the
// best calendar it has found.
struct SearchPacing {
  SearchClock clock;              // none: the machine's steady clock
  double refreshSeconds = 1.0;    // the pass count and the best calendar so far
  double questionSeconds = 30.0;  // since the start or the last answer
};

// The steady clock of the machine, in seconds.
double steadySeconds();

struct CalendarSearchResult {
  FArray<int32_t, kMaxOptimisedIrrigations> NDOPTI{};  // the chosen dates
  float loss = 2.0f;                                   // their loss, a fraction
  int32_t passes = 0;                                  // seasons run
};

// The search over `work` (the user's calendar on entry; NDREGA(1..N) moves as
// the candidates are tried, and holds the chosen dates on return). When the
// user's last irrigation already leaves no slack before the days without
// irrigation, no search runs: one pass gives the user's calendar its loss.
// The pass count and the best calendar so far are kept on rows 1 and 2 of the
// screen, brought up to date about once a second; after `questionSeconds`
// without a question the user is asked whether to go on, with the best
// calendar so far shown above the buttons.
CalendarSearchResult searchIrrigationDates(Runtime& rt, IRRIGATION_CALENDAR& work,
                                           const CALENDAR_TABLES& calendar, int32_t lastStageDay,
                                           int32_t NATEFI, const CalendarPass& pass,
                                           const SearchPacing& pacing = {});

// The screen table of the search: title in red on row 3, an empty record and
// the 19 lines.
void MOSTRAECRAN(Runtime& rt, const FArray<std::string, NECRAN>& ECRAN);

// The end screen: the chosen calendar with the user's depths and the loss in %.
void showChosenCalendar(Runtime& rt, const IRRIGATION_CALENDAR& work, const CALENDAR_TABLES& calendar,
                        float loss);

// The best calendar so far, on one line: its loss in % and its dates.
std::string bestCalendarLine(int32_t N, float lossPercent,
                             const FArray<std::string, kMaxOptimisedIrrigations>& DATA_ECRAN);

// The line of the table after one value of the outer loop: the current last
// irrigation's date, the least loss of that value in %, the best dates so far.
std::string searchTableLine(int32_t N, int32_t IDR, int32_t IMR, float lossPercent,
                            const FArray<std::string, kMaxOptimisedIrrigations>& DATA_ECRAN);

}  // namespace zorval
