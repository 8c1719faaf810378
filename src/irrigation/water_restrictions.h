#pragma once
// A water restriction of a run: a minimum interval between irrigations inside a
// date window, or up to 20 periods each with the volume of water it allows.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

inline constexpr int32_t RESTRICTION_PERIOD_LIMIT = 20;

struct WATER_RESTRICTIONS {
  int32_t INTERV = 0;   // minimum days between irrigations; 0 = no interval restriction
  int32_t INTINI = 0;   // first day number of the window of the interval
  int32_t INTFIM = 0;   // last day number of that window
  int32_t NUMPER = 0;   // number of restriction periods, 0..20
  FArray<int32_t, RESTRICTION_PERIOD_LIMIT> INICLI;  // first day number of each period
  FArray<int32_t, RESTRICTION_PERIOD_LIMIT> IFIMLI;  // last day number of each period
  FArray<float, RESTRICTION_PERIOD_LIMIT> VOL;       // water available in each period, mm
};

}  // namespace zorval
