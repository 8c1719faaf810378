#pragma once
// The curve points of the last season balance: written point by point while the
// balance runs, read by the result graphs afterwards.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

inline constexpr int32_t CURVE_POINT_LIMIT = 5600;

// Said once in the results report of a run whose graph lost points because the
// arrays were full (scheme 6 on daily data gets there).
inline constexpr const char* CURVE_POINTS_CUT_NOTE =
    "ATENÇÃO ! Gráfico incompleto: foram guardados apenas os primeiros 5600 pontos.";

struct CURVE_POINTS {
  FArray<float, CURVE_POINT_LIMIT> DIAX;    // day number of each reserve point
  FArray<float, CURVE_POINT_LIMIT> DIAXHU;  // day number of each soil-moisture point
  FArray<float, CURVE_POINT_LIMIT> R0X;     // reserve, mm
  int32_t NPT1 = 0;                         // reserve points stored
  int32_t NPT2 = 0;                         // soil-moisture points stored
  FArray<float, CURVE_POINT_LIMIT> HUMRX;   // mean moisture of the root zone, %; -1 = none
  FArray<float, CURVE_POINT_LIMIT> ACPX;    // mean capillary rise rate, mm/day; -1 = none
  FArray<float, CURVE_POINT_LIMIT> ETAPX;   // mean ETa rate, mm/day; -1 = none
  FArray<float, CURVE_POINT_LIMIT> RAZX;    // ETa/ETm; -1 = none
  FArray<float, CURVE_POINT_LIMIT> PPX;     // rain of the period, mm/day; -1 = none
  int32_t IANOX = 0;                        // year of the run
  int32_t MESIX = 0;                        // calendar month of the first stage date
  int32_t NFASE = 0;                        // number of stage dates
  // Set when a point had to be dropped because its arrays were full; the run
  // then says so once in its report (CURVE_POINTS_CUT_NOTE).
  bool graphCut = false;
};

// Start of a balance pass that stores points: the first reserve point is the
// first stage day with the initial reserve; the moisture curve restarts only
// for soils given by field capacity and wilting point (its first point is
// stored by the period step, which knows the period's rates).
void startCurvePoints(CURVE_POINTS& points, int32_t year, int32_t firstMonth, int32_t NFASE,
                      int32_t IDADSO, float firstDay, float R00);

// Appends one reserve point; a full table drops it and marks the graph cut.
void appendReservePoint(CURVE_POINTS& points, float T, float R);

}  // namespace zorval
