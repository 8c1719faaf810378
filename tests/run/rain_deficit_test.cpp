// The P-ETc table of a season, by hand: rain 2 mm/day, ET0 5 mm/day and Kc
// 0.5 in every period, so that ETc is 2.5 mm/day and P - ETc -0.5 mm/day.

#include "run/rain_deficit.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/calendar.h"

using namespace zorval;

namespace {

std::unique_ptr<RUN_DATA> season(int32_t ITEMPO) {
  auto s = std::make_unique<RUN_DATA>();
  MUDREF(1, s->calendar, 2001);
  s->timeStep.ITEMPO = ITEMPO;
  s->run.climate.PRECIP.fill(2.0f);
  s->run.climate.ET0.fill(5.0f);
  s->run.kc.DKC.fill(0.5f);
  return s;
}

}  // namespace

// A monthly run from 15/4 (day 105) to 15/6 (day 166): the season is charged,
// as the balance charges it, from the start of its first stage date to the
// start of its last: April over days 105 to 120 (16 days), May over its 31,
// June over days 152 to 165 (14 days). Each line is labelled by the days it
// sums: 104-120, 120-151, 151-165. The bars are drawn from day 90, the end of
// March, to 181, the end of June.
TEST(rainDeficitTable, AMonthlySeasonChargesThePartMonthsItHolds) {
  auto s = season(kMonthlyStep);
  CROP_PARAMETERS& crop = s->run.crop;
  crop.NFASE = 3;
  crop.JULAN(1) = 105;
  crop.JULAN(2) = 121;
  crop.JULAN(3) = 166;
  s->timeStep.IPRINI = 4;
  s->timeStep.IPRFIM = 6;
  const RAIN_DEFICIT_TABLE t = rainDeficitTable(*s);
  EXPECT_FALSE(t.daily);
  ASSERT_EQ(t.lines.size(), 3u);
  const int32_t from[] = {104, 120, 151}, to[] = {120, 151, 165};
  const float x[] = {90, 120, 151};
  const float days[] = {16.0f, 31.0f, 14.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.lines[i].from, from[i]);
    EXPECT_EQ(t.lines[i].to, to[i]);
    EXPECT_FLOAT_EQ(t.lines[i].P, 2.0f * days[i]);
    EXPECT_FLOAT_EQ(t.lines[i].ETc, 2.5f * days[i]);
    EXPECT_FLOAT_EQ(t.lines[i].ET0, 5.0f);
    EXPECT_FLOAT_EQ(t.lines[i].Kc, 0.5f);
    EXPECT_FLOAT_EQ(t.bars.YGRAF(static_cast<int32_t>(i) + 1), -0.5f * days[i]);
    EXPECT_FLOAT_EQ(t.bars.XGRAF(static_cast<int32_t>(i) + 1), x[i]);
  }
  EXPECT_EQ(t.bars.IRCONT, 4);
  EXPECT_FLOAT_EQ(t.bars.XGRAF(4), 181.0f);
}

// A daily run of days 105 to 110, stages from days 105 and 107: a line per
// day the balance charges (105 to 109: the season ends at the start of day
// 110), from its day to the next, the last one labelled 109-110; the sums of
// the two stages are days 105-106 and 107-109.
TEST(rainDeficitTable, ADailySeasonSumsItsStages) {
  auto s = season(kDailyStep);
  CROP_PARAMETERS& crop = s->run.crop;
  crop.NFASE = 3;
  crop.JULAN(1) = 105;
  crop.JULAN(2) = 107;
  crop.JULAN(3) = 110;
  s->timeStep.IPRINI = 105;
  s->timeStep.IPRFIM = 110;
  const RAIN_DEFICIT_TABLE t = rainDeficitTable(*s);
  EXPECT_TRUE(t.daily);
  ASSERT_EQ(t.lines.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(t.lines[i].from, 105 + static_cast<int32_t>(i));
    EXPECT_EQ(t.lines[i].to, 106 + static_cast<int32_t>(i));
    EXPECT_FLOAT_EQ(t.lines[i].P - t.lines[i].ETc, -0.5f);
  }
  EXPECT_EQ(t.bars.IRCONT, 5);
  EXPECT_FLOAT_EQ(t.SOMDEF(1), -1.0f);
  EXPECT_FLOAT_EQ(t.SOMDEF(2), -1.5f);
}
