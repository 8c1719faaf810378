/*
 * Picks the limit for a code, tests a value against it and words the refusal; limitReason takes it
 * that the value was already refused and does not test it again.
 */
#include "common/physical_limits.h"

#include <cmath>
#include <cstdio>

namespace zorval {

namespace limits {

const PhysicalLimit& rainLimit(int32_t ITEMPO) {
  constexpr int32_t kMonthly = 1, kTenDay = 3;
  if (ITEMPO == kMonthly) return kRainMonth;
  if (ITEMPO == kTenDay) return kRainTenDays;
  // Any other code gets the daily limit, the tightest of the three.
  return kRainDay;
}

const PhysicalLimit& typedWindSpeed(int32_t IUNVEN) {
  constexpr int32_t kKmPerHour = 2;
  return IUNVEN == kKmPerHour ? kTypedWindSpeedKmh : kTypedWindSpeedMs;
}

}  // namespace limits

bool withinLimit(const PhysicalLimit& limit, float value) {
  return std::isfinite(value) && value >= limit.lowest && value <= limit.highest;
}

std::string limitValueText(float value) {
  // printf may write "nan" or "-nan", depending on the platform.
  if (std::isnan(value)) return "NaN";
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string limitReason(const PhysicalLimit& limit, float value) {
  const std::string unit = *limit.unit ? std::string(" ") + limit.unit : std::string();
  // NaN compares false, so it takes `why`. A Kc of 3.5 gives "Kc = 3.5 fora de 0 a 3.2: nenhuma
  // cultura o tem".
  return std::string(limit.quantity) + " = " + limitValueText(value) + unit + " fora de " +
         limitValueText(limit.lowest) + " a " + limitValueText(limit.highest) + unit + ": " +
         (value < limit.lowest && limit.whyBelow != nullptr ? limit.whyBelow : limit.why);
}

}  // namespace zorval
