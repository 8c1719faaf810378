// The event list of a season, against lists made by hand from the calendar of
// a water year that starts in January of a common year.

#include "balance/season_events.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace zorval {
namespace {

constexpr int32_t MONTHLY = 1, TEN_DAY = 3, DAILY = 31;
constexpr int32_t kMonthEnds[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Last day of each period: months, or ten-day periods (10th, 20th, month end).
FArray<int32_t, 36> periodEnds(int32_t ITEMPO) {
  FArray<int32_t, 36> ISOMA;
  for (int32_t m = 1; m <= 12; ++m) {
    const int32_t before = (m == 1) ? 0 : kMonthEnds[m - 2];
    if (ITEMPO == MONTHLY) {
      ISOMA(m) = kMonthEnds[m - 1];
    } else {
      ISOMA(3 * m - 2) = before + 10;
      ISOMA(3 * m - 1) = before + 20;
      ISOMA(3 * m) = kMonthEnds[m - 1];
    }
  }
  return ISOMA;
}

struct Crop {
  int32_t NFASE;
  FArray<int32_t, 6> JULAN;
  FArray<float, 6> PROFRA;
};

Crop crop(std::initializer_list<int32_t> days, std::initializer_list<float> roots) {
  Crop c;
  c.NFASE = static_cast<int32_t>(days.size());
  int32_t i = 1;
  for (int32_t d : days) c.JULAN(i++) = d;
  i = 1;
  for (float r : roots) c.PROFRA(i++) = r;
  return c;
}

using Entry = std::pair<int32_t, int32_t>;  // day, code

std::vector<Entry> entries(const SeasonEvents& ev) {
  std::vector<Entry> out;
  for (int32_t k = 1; k <= ev.N; ++k) out.emplace_back(ev.NPERID(k), ev.NCODIG(k));
  return out;
}

TEST(SeasonEvents, MonthlyRunWithConstantRootsWalksMonthBoundaries) {
  // Stage dates 10/04 (100), 10/05 (130), 01/06 (152, a month boundary) and
  // 19/07 (200); the season runs over the months April (4) to July (7).
  const Crop c = crop({100, 130, 152, 200}, {0.5f, 0.5f, 0.5f, 0.5f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, MONTHLY, 4, 7, periodEnds(MONTHLY));
  const std::vector<Entry> expected = {{100, 3}, {121, 1}, {130, 2}, {152, 3}, {182, 1}, {200, 3}};
  EXPECT_EQ(entries(ev), expected);
}

TEST(SeasonEvents, TwoStageDatesInOneTenDayPeriodComeBeforeItsBoundary) {
  // Ten-day periods 10 (91-100) to 14 (131-140); stage dates 113 and 117
  // both fall in period 12 (111-120).
  const Crop c = crop({100, 113, 117, 135}, {0.4f, 0.4f, 0.4f, 0.4f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, TEN_DAY, 10, 14, periodEnds(TEN_DAY));
  const std::vector<Entry> expected = {{100, 3}, {101, 1}, {111, 1}, {113, 2},
                                       {117, 2}, {121, 1}, {131, 1}, {135, 3}};
  EXPECT_EQ(entries(ev), expected);
}

TEST(SeasonEvents, TenDayRunGoesDayByDayWhileTheRootsGrow) {
  // Roots grow over the first two stage intervals (100-110-125), then stay:
  // every day to 125, then the ten-day boundaries of May and June.
  const Crop c = crop({100, 110, 125, 160}, {0.1f, 0.4f, 0.6f, 0.6f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, TEN_DAY, 10, 16, periodEnds(TEN_DAY));
  std::vector<Entry> expected = {{100, 3}};
  for (int32_t d = 101; d <= 125; ++d) {
    int32_t code = 4;                                // a day inside a period
    if (d == 101 || d == 111 || d == 121) code = 5;  // first days of periods 11, 12, 13
    if (d == 110 || d == 125) code = 2;              // stage dates inside a period
    expected.emplace_back(d, code);
  }
  for (Entry e : {Entry{131, 1}, Entry{141, 1}, Entry{152, 1}, Entry{160, 3}}) expected.push_back(e);
  EXPECT_EQ(entries(ev), expected);
  EXPECT_EQ(ev.N, 30);
}

TEST(SeasonEvents, TenDayRunWithRootsGrowingInEveryIntervalIsAllDays) {
  const Crop c = crop({100, 110, 125}, {0.1f, 0.4f, 0.6f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, TEN_DAY, 10, 13, periodEnds(TEN_DAY));
  ASSERT_EQ(ev.N, 26);
  for (int32_t k = 1; k <= ev.N; ++k) EXPECT_EQ(ev.NPERID(k), 99 + k);
  EXPECT_EQ(ev.NCODIG(11), 2);  // 110, inside period 11
  // The last stage date closes the list with code 3 although 125 starts no period.
  EXPECT_EQ(ev.NCODIG(26), 3);
}

TEST(SeasonEvents, MonthlyRunTakesItsDailyStretchFromTheFirstStageDate) {
  // Roots change only over the second interval: one interval counts, so the
  // days of the first interval (100-130) are listed, not those of the second.
  const Crop c = crop({100, 130, 160}, {0.5f, 0.5f, 0.9f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, MONTHLY, 4, 6, periodEnds(MONTHLY));
  ASSERT_EQ(ev.N, 33);
  EXPECT_EQ(ev.NPERID(2), 101);
  EXPECT_EQ(ev.NCODIG(2), 4);
  EXPECT_EQ(ev.NPERID(22), 121);  // 1 May
  EXPECT_EQ(ev.NCODIG(22), 5);
  EXPECT_EQ(ev.NPERID(31), 130);
  EXPECT_EQ(ev.NCODIG(31), 2);
  EXPECT_EQ(ev.NPERID(32), 152);
  EXPECT_EQ(ev.NCODIG(32), 1);
  EXPECT_EQ(ev.NPERID(33), 160);
  EXPECT_EQ(ev.NCODIG(33), 3);
}

TEST(SeasonEvents, DailyRunCodesDaysByRootGrowth) {
  // Roots grow from the first to the third stage date, then stay.
  const Crop c = crop({100, 110, 125, 140}, {0.1f, 0.4f, 0.6f, 0.6f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, DAILY, 100, 140, periodEnds(TEN_DAY));
  ASSERT_EQ(ev.N, 140 - 100 + 1);
  for (int32_t k = 1; k <= ev.N; ++k) {
    const int32_t d = ev.NPERID(k);
    ASSERT_EQ(d, 99 + k);
    int32_t code = (d < 125) ? 5 : 1;
    if (d == 100 || d == 110 || d == 125 || d == 140) code = 3;
    EXPECT_EQ(ev.NCODIG(k), code) << "day " << d;
  }
}

TEST(SeasonEvents, NothingFollowsTheLastStageDate) {
  // A daily run asked to go on past the last stage date stops on it.
  const Crop c = crop({100, 105}, {0.3f, 0.3f});
  const SeasonEvents ev = buildSeasonEvents(c.NFASE, c.JULAN, c.PROFRA, DAILY, 100, 110, periodEnds(TEN_DAY));
  ASSERT_EQ(ev.N, 6);
  EXPECT_EQ(ev.NPERID(6), 105);
  EXPECT_EQ(ev.NCODIG(6), 3);
}

}  // namespace
}  // namespace zorval
