#pragma once
// The daily crop coefficient from dated points, and the coefficient of a
// forage crop cut several times a year, per day or per period.

#include <cstdint>

#include "common/records_calendar.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/records_crop.h"

namespace zorval {

// Daily Kc from the first to the last point's day: the straight line between
// consecutive points; a point's day takes its value, and on a day holding
// several points (a step) the last of them. Days before the first point and
// after the last keep their values. The points must be at least two, in date
// order; with fewer nothing is written.
void DCDIA(const DATED_POINTS& points, const CALENDAR_TABLES& cal, SeriesArray& DKC);

// Kc of a forage crop with NCORTE cuts (0 allowed) for the slots
// step.IPRINI..step.IPRFIM: from crop.RKC(1) on the first stage date up to the
// maximum RKC(4) on each cut day, from the minimum RKC(3) just after a cut up
// to RKC(4) at the next, and after the last cut towards RKC(2) on the last
// stage date. Daily for ITEMPO 31; for a monthly or ten-day run (cal.ISOMA of
// the run's step) each period takes the mean of that broken line over its
// days of the season: the first period from the first stage day, the last to
// its own end, along the line extended past the last stage date. Cuts before
// the first stage date are passed over.
void DCPRAD(const TIME_STEP& step, const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, SeriesArray& DKC);

}  // namespace zorval
