// A hundred years of daily Penman-Monteith ET0, the longest series a station
// computation runs. It measures and prints the time; it asserts no time, only
// that every day of the series gives a finite ET0.

#include "et0/et0_methods.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace zorval {
namespace {

TEST(Et0Benchmark, HundredYearsOfDailyPenmanMonteith) {
  const float latitude = 38.7f * 3.1415927f / 180.0f;
  float cv = 0.0f;
  ASSERT_EQ(windSpeedFactor(10.0f, cv), Et0Status::ok);

  const auto start = std::chrono::steady_clock::now();
  int32_t days = 0;
  double total = 0.0;
  for (int32_t year = 1; year <= 100; ++year) {
    const int32_t length = year % 4 == 0 ? 366 : 365;
    for (int32_t day = 1; day <= length; ++day) {
      // A smooth synthetic climate: warm summers, cool winters.
      const float season = std::cos(0.017214f * static_cast<float>(day - 200));
      float ra = 0.0f, n = 0.0f;
      SOLDAV(latitude, ra, n, day, 1);
      Et0MonInput in;
      in.CV = cv;
      in.RA = ra;
      in.RN = n;
      in.TMAX = 20.0f + 10.0f * season;
      in.TMIN = 8.0f + 7.0f * season;
      in.TEMP = (in.TMAX + in.TMIN) / 2.0f;
      in.HUMMAX = 90.0f - 10.0f * season;
      in.HUMMIN = 55.0f - 20.0f * season;
      in.VENTO = 8.0f + static_cast<float>(day % 7);
      in.IUNVEN = 2;
      in.ALTIT = 77.0f;
      in.ITEMP = 2;
      CONVERT_UNIDADES_RADIACAO(1, n * (0.55f + 0.3f * season), n, in.IUNINS, in.RINS);
      Et0Coefficients k;
      k.albedo = 0.23f;
      Et0MonTerms t;
      ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok) << "year " << year << " day " << day;
      ASSERT_TRUE(std::isfinite(t.et0));
      total += t.et0;
      ++days;
    }
  }
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(days, 36525);
  // A temperate station evaporates between 1 and 5 mm a day over the year.
  EXPECT_GT(total / days, 1.0);
  EXPECT_LT(total / days, 5.0);
  std::printf("%d days of Penman-Monteith ET0 in %.3f ms\n", days, elapsed.count());
  RecordProperty("milliseconds", std::to_string(elapsed.count()));
}

}  // namespace
}  // namespace zorval
