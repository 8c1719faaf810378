#include "et0/period_solar.h"

#include <algorithm>
#include <cmath>

#include "common/calendar.h"
#include "common/records_calendar.h"
#include "et0/et0_methods.h"

namespace zorval {

namespace {

// A radiation factor of 59 per day is one millimetre of water evaporated.
constexpr float kFactorPerMm = 59.0f;

struct SolarDay {
  float ra = 0.0f;      // Ra as the factor gives it (not yet per mm)
  float length = 0.0f;  // day length, hours
};

// Extraterrestrial radiation and day length of day J at `latitude` for the
// radiation factor S of that day.
SolarDay periodDay(int32_t J, float latitude, float S) {
  latitude = latitudeShortOfPole(latitude);
  const float g = 2.0f * kPi * static_cast<float>(J - 80) / 365.0f;  // day angle
  const float degrees = 0.38092f - 0.76996f * std::cos(g) + 23.265f * std::sin(g) + 0.38092f * std::cos(2.0f * g) +
                        0.10868f * std::sin(2.0f * g) + 0.01834f * std::cos(3.0f * g) -
                        0.1665f * std::sin(3.0f * g) - 0.00392f * std::cos(4.0f * g) +
                        0.00072f * std::sin(4.0f * g) - 0.00051f * std::cos(5.0f * g) -
                        0.00225f * std::sin(5.0f * g) + 0.00442f * std::cos(6.0f * g);
  const float delta = degreesToRadians(degrees);
  const float ws = sunsetHourAngle(latitude, delta);
  SolarDay day;
  day.length = 2.0f * radiansToDegrees(ws) / 15.0f;  // 15 degrees an hour
  // ws sin(phi) sin(delta) + cos(phi) cos(delta) sin(ws) is sin(phi) sin(delta)
  // (ws - tan ws) wherever cos ws = -tan(phi) tan(delta) holds, and unlike it
  // keeps a value where ws is 90 degrees (the equator, the equinoxes). At the
  // edge of the polar night the two terms cancel: rounding must not leave a
  // negative radiation from the sky.
  const float geometry = std::max(
      0.0f, ws * std::sin(latitude) * std::sin(delta) + std::cos(latitude) * std::cos(delta) * std::sin(ws));
  day.ra = 2.0f / kPi * S * geometry;
  return day;
}

// Radiation factor of day d of calendar month m: V(m) on the 15th, drawn
// towards the previous month before it and towards the next month after it,
// by one month length's share per day. December's next month is January and
// January's previous month is December.
float dayFactor(const MonthlyValues& V, const MonthLengths& NMES, int32_t m, int32_t d) {
  const float length = static_cast<float>(NMES(m));
  if (d == 15 || !(length > 0.0f)) return V(m);
  if (d < 15) {
    const int32_t previous = m == 1 ? 12 : m - 1;
    return V(m) + (V(previous) - V(m)) * static_cast<float>(15 - d) / length;
  }
  const int32_t next = m == 12 ? 1 : m + 1;
  return V(m) + (V(next) - V(m)) * static_cast<float>(d - 15) / length;
}

// Days of the year before calendar month m.
int32_t daysBefore(const MonthLengths& NMES, int32_t m) {
  int32_t days = 0;
  for (int32_t i = 1; i < m; ++i) days += NMES(i);
  return days;
}

// Sums of the days of a month or a ten-day period, turned into means.
struct DayMeans {
  float raSum = 0.0f;
  float lengthSum = 0.0f;
  int32_t days = 0;
  void add(const SolarDay& day) {
    raSum += day.ra;
    lengthSum += day.length;
    ++days;
  }
  // A period of no days has no sunshine to average: 0, never 0/0.
  void give(float& RA, float& N) const {
    RA = days > 0 ? raSum / kFactorPerMm / static_cast<float>(days) : 0.0f;
    N = days > 0 ? lengthSum / static_cast<float>(days) : 0.0f;
  }
};

}  // namespace

SOLAR_VALUES SOLMES(const MonthlyValues& V, int32_t M, float latitude, const MonthLengths& NMES, int32_t offset) {
  const int32_t m = calendarMonth(offset, M);
  const int32_t first = daysBefore(NMES, m);
  DayMeans means;
  for (int32_t d = 1; d <= NMES(m); ++d) means.add(periodDay(first + d, latitude, dayFactor(V, NMES, m, d)));
  SOLAR_VALUES out;
  means.give(out.RA, out.N);
  out.J = first + std::max(NMES(m), 0);
  return out;
}

SOLAR_VALUES SOLDIA(const MonthlyValues& V, int32_t M, int32_t d, float latitude, const MonthLengths& NMES,
                    int32_t offset) {
  const int32_t m = calendarMonth(offset, M);
  SOLAR_VALUES out;
  out.J = daysBefore(NMES, m) + d;
  const SolarDay day = periodDay(out.J, latitude, dayFactor(V, NMES, m, d));
  out.RA = day.ra / kFactorPerMm;
  out.N = day.length;
  return out;
}

SOLAR_VALUES SOLDEC(const TenDayLengths& IDEC, const MonthlyValues& V, int32_t k, float latitude,
                    const MonthLengths& NMES, int32_t M) {
  const int32_t m = wrapMonth(M);
  const int32_t firstOfMonth = tenDayIndex(m, 1);
  const int32_t p = firstOfMonth + k - 1;
  int32_t before = 0;         // days of the year before the period
  int32_t beforeInMonth = 0;  // days of the month before the period
  for (int32_t i = 1; i < p; ++i) {
    before += IDEC(i);
    if (i >= firstOfMonth) beforeInMonth += IDEC(i);
  }
  // Each day takes the factor of its own place in the month, as the month's
  // mean does, so the three periods of a month average to the month.
  DayMeans means;
  for (int32_t i = 1; i <= IDEC(p); ++i)
    means.add(periodDay(before + i, latitude, dayFactor(V, NMES, m, beforeInMonth + i)));
  SOLAR_VALUES out;
  means.give(out.RA, out.N);
  out.J = before;
  return out;
}

void SOLDIA1(float latitude, float& RA, float& N, int32_t J, int32_t method) {
  if (method != 1) {
    SOLDAV(latitude, RA, N, J, method);
    return;
  }
  latitude = latitudeShortOfPole(latitude);
  const float day = static_cast<float>(J);
  const float delta = 0.4093f * std::sin(0.01721f * day - 1.405f);
  const float dr = 1.0f + 0.033f * std::cos(0.0172f * day);
  const float ws = sunsetHourAngle(latitude, delta);
  N = 7.64f * ws;
  RA = 37.6f * dr *
       (ws * std::sin(latitude) * std::sin(delta) + std::cos(latitude) * std::cos(delta) * std::sin(ws));
  // At the edge of the polar night the two terms cancel; rounding must not
  // leave a negative radiation from the sky.
  RA = std::max(RA, 0.0f);
}

SOLAR_VALUES SOL(int32_t step, int32_t i, float latitude, int32_t offset, int32_t d, const MonthLengths& NMES,
                 int32_t method) {
  const float place = static_cast<float>(offset + i - 1);
  SOLAR_VALUES out;
  if (step == kMonthlyStep) {
    out.J = static_cast<int32_t>(place * 30.42f - 15.23f);  // the middle of the month
  } else if (step == kTenDayStep) {
    out.J = static_cast<int32_t>(place * 10.16f - 5.6f);  // the middle of the ten-day period
  } else {
    out.J = daysBefore(NMES, wrapMonth(i)) + d;
  }
  SOLDIA1(latitude, out.RA, out.N, out.J, method);
  return out;
}

void RADIAC(float latitude, int32_t step, int32_t months, int32_t offset, const MonthLengths& NMES, int32_t method,
            SOLAR_PERIODS& out) {
  PeriodValues& RA = out.RA;
  PeriodValues& N = out.N;
  // One slot takes what SOL gives for its day or period.
  const auto put = [&](int32_t slot, const SOLAR_VALUES& day) {
    RA(slot) = day.RA;
    N(slot) = day.N;
    out.J = day.J;
  };
  const int32_t slots = static_cast<int32_t>(PeriodValues::size());
  if (step < kDailyStep) {
    const int64_t periods = static_cast<int64_t>(step) * std::max(months, 0);
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(periods, slots));
    for (int32_t k = 1; k <= count; ++k) put(k, SOL(step, k, latitude, offset, 0, NMES, method));
    return;
  }
  for (int32_t k = 1; k <= months; ++k) {
    const int32_t m = calendarMonth(offset, k);
    for (int32_t d = 1; d <= 31; ++d) {
      const int32_t slot = 31 * (k - 1) + d;
      if (slot > slots) return;
      if (d > NMES(m)) {
        RA(slot) = kNoDay;
        N(slot) = kNoDay;
      } else {
        put(slot, SOL(kDailyStep, m, latitude, offset, d, NMES, method));
      }
    }
  }
}

}  // namespace zorval
