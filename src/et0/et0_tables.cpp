#include "et0/et0_tables.h"

#include <algorithm>
#include <array>

#include "common/calendar.h"
#include "common/records_calendar.h"

namespace zorval {

namespace {

// Ten-day period (1 to 36) of a period count that runs past the year's end.
int32_t wrapTenDay(int32_t period) { return ((period - 1) % 36 + 36) % 36 + 1; }

}  // namespace

void SMTBCR(const MonthLengths& NMES, const TenDayLengths& NDIAS, const PeriodValues& RMEDH, int32_t step,
            int32_t months, PeriodValues& percentages) {
  const int64_t periods = static_cast<int64_t>(step) * std::max(months, 0);
  const int32_t count = static_cast<int32_t>(std::min<int64_t>(periods, static_cast<int64_t>(PeriodValues::size())));
  auto weight = [&](int32_t i) -> float {
    if (step == kMonthlyStep) return static_cast<float>(NMES(wrapMonth(i)));
    if (step == kTenDayStep) return static_cast<float>(NDIAS(wrapTenDay(i)));
    return 1.0f;
  };
  float total = 0.0f;
  for (int32_t i = 1; i <= count; ++i) total += RMEDH(i) * weight(i);
  // A year without daytime hours has no share to give out: 0, never 0/0.
  for (int32_t i = 1; i <= count; ++i) percentages(i) = total != 0.0f ? RMEDH(i) / total * 100.0f : 0.0f;
}

void COFTOR(int32_t n, int32_t offset, const MonthlyValues& RMEDH, const MonthLengths& NMES, MonthlyValues& COEF) {
  const int32_t count = std::min(n, static_cast<int32_t>(MonthlyValues::size()));
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t m = calendarMonth(offset, i);
    // A 12-hour day over a 30-day month is the unit
    COEF(i) = RMEDH(m) / 12.0f * static_cast<float>(NMES(m)) / 30.0f;
  }
}

void NEBULO(float cover, float& insolation, int32_t scale) {
  static constexpr std::array<float, 11> kTenths = {0.95f, 0.85f, 0.80f, 0.75f, 0.65f, 0.55f,
                                                    0.50f, 0.40f, 0.30f, 0.15f, 0.00f};
  static constexpr std::array<float, 9> kEighths = {0.95f, 0.85f, 0.75f, 0.65f, 0.55f, 0.45f, 0.30f, 0.15f, 0.00f};
  auto table = [scale](int32_t k) { return scale == 1 ? kTenths.at(k) : kEighths.at(k); };
  const int32_t last = scale == 1 ? 10 : 8;  // the cover of the table's last entry
  // A cover outside the table reads its nearer end; one that is not a number
  // reads as a clear sky rather than as an index.
  if (!(cover > 0.0f)) cover = 0.0f;
  cover = std::min(cover, static_cast<float>(last));
  const int32_t i = static_cast<int32_t>(cover);
  const float f = cover - static_cast<float>(i);
  insolation = f == 0.0f ? table(i) : table(i) - f * (table(i) - table(i + 1));
}

}  // namespace zorval
