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
  // The dates as the file holds them, for the echo: a date counted on past
  // the calendar's end has a day number but no date of the calendar. Day 0:
  // not read from a file (the echo takes the date of the day number).
  int32_t IDINT = 0, IMINT = 0, IDFIMT = 0, IMFIMT = 0;  // the interval's first and last day
  FArray<int32_t, RESTRICTION_PERIOD_LIMIT> IDINI{}, IMINI{}, IDFIM{}, IMFIM{};  // each period's
};

}  // namespace zorval
