#pragma once
// The curve points and the period lines of the last season balance: the
// balance writes them as it runs, the result graphs read them afterwards.
// They live here, below both, so that the graphs need not see the balance.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

inline constexpr int32_t CURVE_POINT_LIMIT = 5600;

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
  int32_t februaryDaysX = 0;                // days of the run's February (0: IANOX's)
  int32_t MESIX = 0;                        // calendar month of the first stage date
  int32_t NFASE = 0;                        // number of stage dates
  // Set when a point had to be dropped because its arrays were full; the run
  // then says so once in its report.
  bool graphCut = false;
};

inline constexpr int32_t PERIOD_LINE_LIMIT = 400;

// The straight lines of the season's water limits against time, one per
// period of the root growth.
struct PERIOD_LINES {
  int32_t NPERL = 0;                                // lines in use
  FArray<float, PERIOD_LINE_LIMIT> DESRU;           // available water of the root zone, mm
  FArray<float, PERIOD_LINE_LIMIT> DESRFU;          // readily-available-water limit, mm
  FArray<int32_t, PERIOD_LINE_LIMIT> NPERIODOS;     // day number of the line
  FArray<float, PERIOD_LINE_LIMIT> DESCC;           // moisture at field capacity, %
  FArray<float, PERIOD_LINE_LIMIT> DESCE;           // moisture at the wilting point, %
  FArray<float, PERIOD_LINE_LIMIT> DESHLRFU;        // moisture at the limit, %
};

}  // namespace zorval
