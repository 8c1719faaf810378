#include "common/capillary.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/calendar.h"

using namespace zorval;

namespace {

struct DatedRate {
  int32_t day, month;
  float rate;
};

// A crop season and a dated list on one water year; runs DEFASC and gives
// back the list.
class Fit {
 public:
  Fit(int32_t referenceMonth, int32_t year, const std::vector<DatedRate>& stages) : nfase_(0) {
    MUDREF(referenceMonth, cal_, year);
    for (const DatedRate& s : stages) {
      ++nfase_;
      id_(nfase_) = s.day;
      imf_(nfase_) = s.month;
      julan_(nfase_) = JULIAN(s.day, s.month, cal_);
    }
  }

  int32_t run(const std::vector<DatedRate>& rates) {
    rise_ = CAPILLARY_RISE{};
    for (const DatedRate& r : rates) {
      ++rise_.NDIAC;
      rise_.IDASC(rise_.NDIAC) = r.day;
      rise_.IMASC(rise_.NDIAC) = r.month;
      rise_.RASC(rise_.NDIAC) = r.rate;
    }
    return DEFASC(rise_, cal_, julan_, id_, imf_, nfase_);
  }

  std::vector<DatedRate> list() const {
    std::vector<DatedRate> out;
    for (int32_t k = 1; k <= rise_.NDIAC; ++k) out.push_back({rise_.IDASC(k), rise_.IMASC(k), rise_.RASC(k)});
    return out;
  }

  const CAPILLARY_RISE& rise() const { return rise_; }

 private:
  CALENDAR_TABLES cal_;
  FArray<int32_t, 6> julan_{}, id_{}, imf_{};
  int32_t nfase_;
  CAPILLARY_RISE rise_;
};

void expectList(const std::vector<DatedRate>& actual, const std::vector<DatedRate>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(actual[k].day, expected[k].day) << "rate " << k + 1;
    EXPECT_EQ(actual[k].month, expected[k].month) << "rate " << k + 1;
    EXPECT_NEAR(actual[k].rate, expected[k].rate, 1e-5f) << "rate " << k + 1;
  }
}

// January water year of 2001 (365 days), stage dates 10/04, 10/05 and 19/07:
// day numbers 100, 130 and 200.
const std::vector<DatedRate> kSpringSeason = {{10, 4, 0}, {10, 5, 0}, {19, 7, 0}};

}  // namespace

TEST(DEFASC, FitsTheDatedRatesToTheSeason) {
  struct Case {
    const char* name;
    std::vector<DatedRate> rates, fitted;
  };
  const Case cases[] = {
      // 01/03 is day 60, 01/05 day 121, 01/08 day 213.
      // Start: 2 + (100 - 60) x (3 - 2) / (121 - 60) = 2 + 40/61.
      // End:   3 + (200 - 121) x (1 - 3) / (213 - 121) = 3 - 158/92.
      {"interpolated at both ends",
       {{1, 3, 2.0f}, {1, 5, 3.0f}, {1, 8, 1.0f}},
       {{10, 4, 2.0f + 40.0f / 61.0f}, {1, 5, 3.0f}, {19, 7, 3.0f - 158.0f / 92.0f}}},
      {"a rate on the first stage date is kept and the ones before it dropped",
       {{1, 2, 9.0f}, {1, 3, 2.0f}, {10, 4, 5.0f}, {1, 5, 3.0f}, {1, 8, 1.0f}},
       {{10, 4, 5.0f}, {1, 5, 3.0f}, {19, 7, 3.0f - 158.0f / 92.0f}}},
      {"a rate on the last stage date is kept and the ones after it dropped",
       {{1, 3, 2.0f}, {1, 5, 3.0f}, {19, 7, 1.5f}, {1, 8, 1.0f}, {1, 9, 7.0f}},
       {{10, 4, 2.0f + 40.0f / 61.0f}, {1, 5, 3.0f}, {19, 7, 1.5f}}},
      {"data inside the season only: rate 0 at both ends",
       {{1, 5, 3.0f}, {1, 6, 2.0f}},
       {{10, 4, 0.0f}, {1, 5, 3.0f}, {1, 6, 2.0f}, {19, 7, 0.0f}}},
      {"two rates around the season",
       {{1, 3, 4.0f}, {1, 9, 4.0f}},
       {{10, 4, 4.0f}, {19, 7, 4.0f}}},
      // 01/03 day 60, 01/09 day 244: 1 + 40 x 2 / 184 and 1 + 140 x 2 / 184.
      {"one interval spans the season",
       {{1, 3, 1.0f}, {1, 9, 3.0f}},
       {{10, 4, 1.0f + 80.0f / 184.0f}, {19, 7, 1.0f + 280.0f / 184.0f}}},
      {"data that begin inside and end after the season",
       {{1, 6, 2.0f}, {1, 8, 1.0f}},
       {{10, 4, 0.0f}, {1, 6, 2.0f}, {19, 7, 2.0f - 48.0f / 61.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fit fit(1, 2001, kSpringSeason);
    EXPECT_EQ(fit.run(c.rates), 1);
    expectList(fit.list(), c.fitted);
  }
}

TEST(DEFASC, NoDatedRateInsideTheSeasonGivesNoCapillaryRise) {
  struct Case {
    const char* name;
    std::vector<DatedRate> rates;
  };
  const Case cases[] = {
      {"the first rate on the last stage date", {{19, 7, 1.5f}, {1, 8, 1.0f}}},
      {"every rate after the season", {{1, 8, 1.5f}, {1, 9, 1.0f}}},
      {"every rate before the season", {{1, 2, 1.5f}, {1, 3, 1.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fit fit(1, 2001, kSpringSeason);
    EXPECT_EQ(fit.run(c.rates), 0);
    // The dates stay; every rate is 0, never a list out of date order.
    std::vector<DatedRate> zeroed = c.rates;
    for (DatedRate& r : zeroed) r.rate = 0.0f;
    expectList(fit.list(), zeroed);
  }
}

TEST(DEFASC, RatesInCalendarOrderAcrossTheStartOfAnOctoberYear) {
  // October water year of 2001: 01/01 is day 93 and 31/12 day 92, so the
  // season 01/10 .. 19/12 (days 1 to 80) lies wholly before the first dated
  // day. The shift is 365 - 93 + 1 = 273: 01/01 becomes 1, 01/10 becomes 274
  // (its own day number 1 + 273, the same shift as the stage days), 01/11 305,
  // 01/12 335, 31/12 365, and the season runs from 274 to 80 + 273 = 353.
  std::vector<DatedRate> rates;
  for (int32_t m = 1; m <= 9; ++m) rates.push_back({1, m, 9.0f});
  rates.push_back({1, 10, 1.0f});
  rates.push_back({1, 11, 2.0f});
  rates.push_back({1, 12, 3.0f});
  rates.push_back({31, 12, 6.0f});
  Fit fit(10, 2001, {{1, 10, 0}, {1, 11, 0}, {19, 12, 0}});
  EXPECT_EQ(fit.run(rates), 1);
  // The rate of 01/10 falls on the first stage day itself; the end is
  // 3 + (353 - 335) x (6 - 3) / (365 - 335) = 4.8.
  expectList(fit.list(), {{1, 10, 1.0f}, {1, 11, 2.0f}, {1, 12, 3.0f}, {19, 12, 4.8f}});
}

TEST(DEFASC, ASeasonBeforeTheFirstDateThatEndsAfterTheLastTakesTheShiftAndAClosingZero) {
  // The same October year, the rates in calendar order end on 01/12 (day 62),
  // before the season's end on 19/12 (day 80): the shift of the year's start,
  // and a rate 0 on the last stage date.
  std::vector<DatedRate> rates;
  for (int32_t m = 1; m <= 12; ++m) rates.push_back({1, m, static_cast<float>(m)});
  Fit fit(10, 2001, {{15, 10, 0}, {1, 11, 0}, {19, 12, 0}});
  EXPECT_EQ(fit.run(rates), 1);
  // 15/10 lies between 01/10 (274) and 01/11 (305): 10 + 14 x (11 - 10) / 31.
  expectList(fit.list(), {{15, 10, 10.0f + 14.0f / 31.0f}, {1, 11, 11.0f}, {1, 12, 12.0f}, {19, 12, 0.0f}});
}

TEST(DEFASC, RatesThatCrossTheStartOfTheWaterYearAroundASeasonAfterTheFirstDate) {
  // January year of 2001: rates on 01/06 (day 152), 01/09 (244) and, after
  // the turn of the year, 01/02 (32, a year later: 32 + 365 = 397). The
  // season 01/07 .. 01/10 (days 182 .. 274) lies between 01/06 and 01/02:
  // start 2 + (182 - 152) x (4 - 2) / (244 - 152) = 2 + 60/92; end
  // 4 + (274 - 244) x (1 - 4) / (397 - 244) = 4 - 90/153.
  Fit fit(1, 2001, {{1, 7, 0}, {1, 10, 0}});
  EXPECT_EQ(fit.run({{1, 6, 2.0f}, {1, 9, 4.0f}, {1, 2, 1.0f}}), 1);
  expectList(fit.list(), {{1, 7, 2.0f + 60.0f / 92.0f}, {1, 9, 4.0f}, {1, 10, 4.0f - 90.0f / 153.0f}});
}

TEST(DEFASC, ASeasonThatBeginsBeforeTheFirstDateOfACrossingListStartsAtZero) {
  // The same rates, season 01/04 .. 01/08 (days 91 .. 213): the data begin
  // on 01/06, inside the season, so the start is a rate 0 on 01/04; the end
  // lies between 01/06 and 01/09: 2 + (213 - 152) x 2 / 92.
  Fit fit(1, 2001, {{1, 4, 0}, {1, 8, 0}});
  EXPECT_EQ(fit.run({{1, 6, 2.0f}, {1, 9, 4.0f}, {1, 2, 1.0f}}), 1);
  expectList(fit.list(), {{1, 4, 0.0f}, {1, 6, 2.0f}, {1, 8, 2.0f + 122.0f / 92.0f}});
}

TEST(DEFASC, AFullFileHasRoomForBothAddedEnds) {
  // 36 rates inside the season 01/01 .. 31/12 of a January year: a rate 0 is
  // put in front and one behind, 38 in all.
  std::vector<DatedRate> rates;
  for (int32_t m = 1; m <= 12; ++m)
    for (int32_t d : {5, 12, 25}) rates.push_back({d, m, 1.0f});
  Fit fit(1, 2001, {{1, 1, 0}, {31, 12, 0}});
  EXPECT_EQ(fit.run(rates), 1);
  ASSERT_EQ(fit.rise().NDIAC, 38);
  EXPECT_EQ(fit.rise().RASC(1), 0.0f);
  EXPECT_EQ(fit.rise().IDASC(1), 1);
  EXPECT_EQ(fit.rise().RASC(2), 1.0f);
  EXPECT_EQ(fit.rise().RASC(38), 0.0f);
  EXPECT_EQ(fit.rise().IDASC(38), 31);
  EXPECT_EQ(fit.rise().IMASC(38), 12);
}

TEST(DEFASC, ASingleStageDateOnARate) {
  Fit fit(1, 2001, {{1, 5, 0}});
  EXPECT_EQ(fit.run({{1, 3, 2.0f}, {1, 5, 3.0f}, {1, 6, 1.0f}}), 1);
  expectList(fit.list(), {{1, 5, 3.0f}});
}

// A rate whose date is counted on (30/02 of 1997 runs as 2 March) is fitted
// as the same rate with that date written out, wherever the fitting moves it
// in the list: relvado sown 1/03 and harvested 28/02 on files from March,
// 1997 (days 1 and 365). 30/02 is day 2, 31/02 day 3; the season begins on
// day 1, before the first rate, so a rate of 0 opens it and the counted-on
// rate becomes the second of the list: it keeps its day, 2 March, and does
// not become a later entry past the calendar's end. 29/02 runs as the
// sowing day and opens the season itself. A last rate 31/04 of a crop sown
// 1/05 lies on the calendar's last day, 30/04.
TEST(DEFASC, ACountedOnRateIsFittedAsItsDateWrittenOut) {
  struct Case {
    int32_t referenceMonth;
    std::vector<DatedRate> stages, rates, twin;
  };
  const Case cases[] = {
      {3, {{1, 3, 0}, {28, 2, 0}}, {{30, 2, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}, {{2, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}},
      {3, {{1, 3, 0}, {28, 2, 0}}, {{31, 2, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}, {{3, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}},
      {3, {{1, 3, 0}, {28, 2, 0}}, {{29, 2, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}, {{1, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}}},
      {5, {{1, 5, 0}, {30, 4, 0}}, {{1, 5, 0.5f}, {31, 4, 2.0f}}, {{1, 5, 0.5f}, {30, 4, 2.0f}}},
  };
  const std::vector<std::vector<DatedRate>> fitted = {
      {{1, 3, 0.0f}, {2, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}},
      {{1, 3, 0.0f}, {3, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}},
      {{1, 3, 0.5f}, {9, 6, 2.0f}, {28, 2, 1.0f}},
      {{1, 5, 0.5f}, {30, 4, 2.0f}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    Fit counted(c.referenceMonth, 1997, c.stages), written(c.referenceMonth, 1997, c.stages);
    EXPECT_EQ(counted.run(c.rates), 1);
    EXPECT_EQ(written.run(c.twin), 1);
    expectList(counted.list(), fitted[i]);
    expectList(written.list(), fitted[i]);
  }
}

// Each rate follows the rate before it, as every dated list does, and two
// rates on one day are a step in the rise: the rates around a season end
// are the step's sides, the rate before the step ending on it and the one
// after leaving from it. By hand, on January water years (1997: 1/03 is
// day 60, 1/05 day 121, 1/08 day 213; stages 10/04, 10/05, 19/07 are days
// 100, 130, 200).
TEST(DEFASC, RatesFollowTheRateBeforeThemAndTwoOnOneDayAreAStep) {
  struct Case {
    const char* name;
    int32_t year;
    std::vector<DatedRate> stages, rates, fitted;
  };
  const std::vector<DatedRate> winterToAutumn = {{15, 1, 0}, {31, 10, 0}};
  const Case cases[] = {
      // 1996: 30/02 opens the list's calendar in March as 1/03, and 31/02,
      // written after it in its month, follows it as 2/03 (not past the
      // calendar's end): 0 on 15/01 (no rate before the season), 0 on 31/10.
      {"30/02, 31/02, 15/06 in 1996", 1996, winterToAutumn,
       {{30, 2, 0.5f}, {31, 2, 2.0f}, {15, 6, 1.0f}},
       {{15, 1, 0.0f}, {1, 3, 0.5f}, {2, 3, 2.0f}, {15, 6, 1.0f}, {31, 10, 0.0f}}},
      {"its twin 01/03, 02/03, 15/06 in 1996", 1996, winterToAutumn,
       {{1, 3, 0.5f}, {2, 3, 2.0f}, {15, 6, 1.0f}},
       {{15, 1, 0.0f}, {1, 3, 0.5f}, {2, 3, 2.0f}, {15, 6, 1.0f}, {31, 10, 0.0f}}},
      {"29/02, 30/02, 15/06 in 1997", 1997, winterToAutumn,
       {{29, 2, 0.5f}, {30, 2, 2.0f}, {15, 6, 1.0f}},
       {{15, 1, 0.0f}, {1, 3, 0.5f}, {2, 3, 2.0f}, {15, 6, 1.0f}, {31, 10, 0.0f}}},
      // 31/04 and 01/05 are both 1 May: a step from 2.0 to 4.0. The start
      // lies on the line from 1/03 (1.0) to the step's first side:
      // 1 + 40 / 61; the end on the line from its second side (4.0) to
      // 1/08 (1.0): 4 - 3 x 79 / 92.
      {"a step met by counting on (31/04, 01/05)", 1997, kSpringSeason,
       {{1, 3, 1.0f}, {31, 4, 2.0f}, {1, 5, 4.0f}, {1, 8, 1.0f}},
       {{10, 4, 1.0f + 40.0f / 61.0f}, {1, 5, 2.0f}, {1, 5, 4.0f}, {19, 7, 4.0f - 3.0f * 79.0f / 92.0f}}},
      {"a step on the season's first day", 1997, kSpringSeason,
       {{10, 4, 0.5f}, {10, 4, 2.0f}, {1, 8, 2.0f}},
       {{10, 4, 0.5f}, {10, 4, 2.0f}, {19, 7, 2.0f}}},
      // The season ends on the step's day: its first side ends the list.
      {"a step on the season's last day", 1997, kSpringSeason,
       {{1, 3, 1.0f}, {19, 7, 1.0f}, {19, 7, 3.0f}},
       {{10, 4, 1.0f}, {19, 7, 1.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fit fit(1, c.year, c.stages);
    EXPECT_EQ(fit.run(c.rates), 1);
    expectList(fit.list(), c.fitted);
  }
}
