#pragma once
// The stage days shared by the calendar and date tests.

#include <cstdint>
#include <initializer_list>

#include "frame/farray.h"

namespace zorval {

// The day numbers of the stage dates (JULAN), from the first stage on.
inline FArray<int32_t, 6> stageDays(std::initializer_list<int32_t> days) {
  FArray<int32_t, 6> julan;
  int32_t i = 0;
  for (int32_t d : days) julan(++i) = d;
  return julan;
}

}  // namespace zorval
