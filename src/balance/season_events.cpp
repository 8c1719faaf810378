/*
 * Builds the ordered list of days at which the season balance changes. buildSeasonEvents hands a
 * whole daily run to PERDIA; with a longer time step PERDIA covers only the leading stage
 * intervals, as many as have root growth, and the rest is a merge of period boundaries with stage
 * dates. J and the period number pass from PERDIA to that merge, so it resumes after the last day
 * placed.
 */
#include "balance/season_events.h"

#include <algorithm>

#include "common/records_calendar.h"

namespace zorval {

namespace {

void addEvent(SeasonEvents& events, int32_t day, int32_t code) {
  ++events.N;
  events.NPERID(events.N) = day;
  events.NCODIG(events.N) = code;
}

}  // namespace

void PERDIA(const EVENT_SEASON& season, int32_t firstDay, int32_t lastDay, SeasonEvents& events, int32_t& J,
            int32_t& NPT) {
  const FArray<int32_t, 6>& JULAN = season.JULAN;
  const FArray<float, 6>& PROFRA = season.PROFRA;
  const FArray<int32_t, 36>& ISOMA = season.ISOMA;
  const int32_t NFASE = season.NFASE, ITEMPO = season.ITEMPO;
  events.N = 0;
  addEvent(events, JULAN(1), EVENT_STAGE_AND_PERIOD);
  J = 2;
  NPT = season.IPRINI;
  // Nothing follows the last stage date.
  const int32_t last = std::min(lastDay, JULAN(NFASE));
  for (int32_t day = firstDay + 1; day <= last; ++day) {
    int32_t code = 0;
    if (day == JULAN(J)) {
      if (ITEMPO == kDailyStep) {
        code = EVENT_STAGE_AND_PERIOD;
      } else if (day == ISOMA(NPT) + 1 || day == JULAN(NFASE)) {
        // The last stage date closes the season, so it gets this code even inside a period.
        code = EVENT_STAGE_AND_PERIOD;
        ++NPT;
      } else {
        code = EVENT_STAGE;
      }
      ++J;
    } else if (ITEMPO == kDailyStep) {
      // J is the stage date ahead, so this compares the root depths at the two ends of the
      // interval that holds the day.
      code = (PROFRA(J) != PROFRA(J - 1)) ? EVENT_DAY_AND_PERIOD : EVENT_PERIOD;
    } else if (day == ISOMA(NPT) + 1) {
      code = EVENT_DAY_AND_PERIOD;
      ++NPT;
    } else {
      code = EVENT_DAY;
    }
    addEvent(events, day, code);
  }
}

SeasonEvents buildSeasonEvents(int32_t NFASE, const FArray<int32_t, 6>& JULAN,
                               const FArray<float, 6>& PROFRA, int32_t ITEMPO, int32_t IPRINI,
                               int32_t IPRFIM, const FArray<int32_t, 36>& ISOMA) {
  SeasonEvents events;
  int32_t growing = 0;  // stage intervals over which the root depth changes
  for (int32_t i = 1; i <= NFASE - 1; ++i)
    if (PROFRA(i) != PROFRA(i + 1)) ++growing;

  const EVENT_SEASON season{NFASE, JULAN, PROFRA, ITEMPO, IPRINI, ISOMA};
  int32_t J = 2;
  int32_t period = IPRINI;
  if (ITEMPO == kDailyStep) {
    PERDIA(season, IPRINI, IPRFIM, events, J, period);
    return events;
  }
  if (growing > 0) {
    // Growth has to fill the first intervals: with growing = 2 the days run from JULAN(1) to
    // JULAN(3) and J comes back as 4.
    PERDIA(season, JULAN(1), JULAN(growing + 1), events, J, period);
    if (growing + 1 >= NFASE) return events;
  } else {
    addEvent(events, JULAN(1), EVENT_STAGE_AND_PERIOD);
  }

  for (int32_t k = period; k <= IPRFIM; ++k) {
    const int32_t boundary = ISOMA(k) + 1;
    // Stage dates before the boundary go in first, which keeps the day numbers increasing.
    while (boundary > JULAN(J)) {
      if (J == NFASE) {
        addEvent(events, JULAN(J), EVENT_STAGE_AND_PERIOD);
        return events;
      }
      addEvent(events, JULAN(J), EVENT_STAGE);
      ++J;
    }
    // A stage date that falls on the boundary shares one event with it, so the day is not listed
    // twice.
    if (boundary == JULAN(J)) {
      addEvent(events, boundary, EVENT_STAGE_AND_PERIOD);
      if (J == NFASE) return events;
      ++J;
    } else {
      addEvent(events, boundary, EVENT_PERIOD);
    }
  }
  // Periods that end before the last stage date still close on it.
  for (; J <= NFASE; ++J)
    if (JULAN(J) > events.NPERID(events.N))
      addEvent(events, JULAN(J), J == NFASE ? EVENT_STAGE_AND_PERIOD : EVENT_STAGE);
  return events;
}

}  // namespace zorval
