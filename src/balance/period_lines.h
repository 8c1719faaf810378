#pragma once
// The straight lines of the season's water limits against time, one per period
// of the root growth, kept for the result graphs.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

inline constexpr int32_t PERIOD_LINE_LIMIT = 400;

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
