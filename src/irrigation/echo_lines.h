#pragma once
// The echo of irrigation data: each line goes to the screen when the screen
// flag is 0 and to the results report when the report flag is 1, in that order.

#include <cstdint>
#include <string_view>

#include "common/runtime.h"
#include "common/screen.h"

namespace zorval {

template <typename... T>
void echoLine(Runtime& rt, int32_t screenFlag, int32_t reportFlag, std::string_view layout, const T&... items) {
  if (screenFlag == 0) rt.units.write(kScreenUnit, layout, items...);
  if (reportFlag == 1) rt.units.write(kResultsReportUnit, layout, items...);
}

}  // namespace zorval
