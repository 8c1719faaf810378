#pragma once
// The curve points of the last season balance: written point by point while the
// balance runs, read by the result graphs afterwards.

#include <cstdint>

#include "common/records_curves.h"

namespace zorval {

// Said once in the results report of a run whose graph lost points because the
// arrays were full (scheme 6 on daily data gets there).
inline constexpr const char* CURVE_POINTS_CUT_NOTE =
    "ATENÇÃO ! Gráfico incompleto: foram guardados apenas os primeiros 5600 pontos.";

// Start of a balance pass that stores points: the first reserve point is the
// first stage day with the initial reserve; the moisture curve restarts only
// for soils given by field capacity and wilting point (its first point is
// stored by the period step, which knows the period's rates).
// `februaryDays`: the days of the February of the run's calendar, which on
// copies of the climate files from March is the year after the one named.
void startCurvePoints(CURVE_POINTS& points, int32_t year, int32_t firstMonth, int32_t NFASE,
                      int32_t IDADSO, float firstDay, float R00, int32_t februaryDays = 0);

// Appends one reserve point; a full table drops it and marks the graph cut.
void appendReservePoint(CURVE_POINTS& points, float T, float R);

}  // namespace zorval
