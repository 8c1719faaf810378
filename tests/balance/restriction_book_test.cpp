// Whether an irrigation may be given, and what it may take from a restricted
// supply, under the two kinds of water restriction.

#include "balance/restriction_book.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorval {
namespace {

WATER_RESTRICTIONS interval(int32_t days, int32_t from, int32_t to) {
  WATER_RESTRICTIONS r;
  r.INTERV = days;
  r.INTINI = from;
  r.INTFIM = to;
  return r;
}

// Period 1: days 150-159 with 30 mm; period 2: days 170-179 with 20 mm.
WATER_RESTRICTIONS twoPeriods(int32_t secondStart = 170) {
  WATER_RESTRICTIONS r;
  r.NUMPER = 2;
  r.INICLI(1) = 150;
  r.IFIMLI(1) = 159;
  r.VOL(1) = 30.0f;
  r.INICLI(2) = secondStart;
  r.IFIMLI(2) = 179;
  r.VOL(2) = 20.0f;
  return r;
}

struct PermissionCase {
  const char* name;
  float DX, REGANT;
  int32_t ISREG;
  float DOTVOL;
  int32_t allowed;
};

TEST(RestrictionBook, NoRestrictionAllowsEverythingAndChargesNothing) {
  RestrictionBook book(WATER_RESTRICTIONS{});
  book.startPeriod(100, 110);
  int32_t IREGLI = 7;
  EXPECT_EQ(book.RESTRI(105.3f, 104.9f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 0);
  EXPECT_EQ(book.KLIM, 0);
  EXPECT_EQ(book.IACTIV, 0);
}

TEST(RestrictionBook, MinimumIntervalInsideItsWindow) {
  const PermissionCase cases[] = {
      {"before the window", 140.0f, 139.5f, 1, 0.0f, 1},
      {"five days after the last, inside", 160.0f, 155.0f, 1, 0.0f, 0},
      {"seven days after the last", 162.0f, 155.0f, 1, 0.0f, 1},
      {"first irrigation of the season", 152.0f, 151.5f, 0, 0.0f, 1},
      {"after the window", 201.0f, 199.0f, 1, 0.0f, 1},
      // the window's last day holds the interval up to its end
      {"inside the window's last day", 200.5f, 199.0f, 1, 0.0f, 0},
      {"on the window's last day, interval kept", 200.5f, 193.5f, 1, 0.0f, 1},
      // a fixed depth above 2 mm within a day of the last: refused anywhere
      {"fixed depth within a day", 140.5f, 140.0f, 1, 25.0f, 0},
      {"fixed depth of 2 mm within a day", 140.5f, 140.0f, 1, 2.0f, 1},
  };
  for (const auto& c : cases) {
    RestrictionBook book(interval(7, 150, 200));
    book.startPeriod(130, 210);
    int32_t IREGLI = 0;
    EXPECT_EQ(book.RESTRI(c.DX, c.REGANT, c.ISREG, c.DOTVOL, IREGLI), c.allowed) << c.name;
    EXPECT_EQ(IREGLI, 0) << c.name;
  }
}

TEST(RestrictionBook, PeriodsOverlappingTheBalancePeriod) {
  RestrictionBook book(twoPeriods());
  book.startPeriod(140, 175);
  EXPECT_EQ(book.KLIM, 1);
  EXPECT_EQ(book.IACTIV, 2);
  book.startPeriod(160, 165);  // between the two: period 2 is current, none overlaps
  EXPECT_EQ(book.KLIM, 2);
  EXPECT_EQ(book.IACTIV, 0);
  book.startPeriod(200, 210);  // all ended: KLIM stays where it was
  EXPECT_EQ(book.KLIM, 2);
  EXPECT_EQ(book.IACTIV, 0);
}

TEST(RestrictionBook, PeriodsThatEndedBeforeTheSeasonRestrictNothing) {
  RestrictionBook book(twoPeriods());
  book.startPeriod(200, 230);
  EXPECT_EQ(book.KLIM, 0);
  EXPECT_EQ(book.IACTIV, 0);
  int32_t IREGLI = 0;
  book.PASLIM(205.0f);
  EXPECT_EQ(book.RESTRI(205.0f, 190.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 0);
}

TEST(RestrictionBook, VolumesCapRefuseAndMoveOn) {
  RestrictionBook book(twoPeriods(160));
  book.startPeriod(140, 185);
  ASSERT_EQ(book.IACTIV, 2);
  int32_t IREGLI = 0;

  // Before the first period: free.
  book.PASLIM(145.5f);
  EXPECT_EQ(book.RESTRI(145.5f, 140.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 0);

  // Inside period 1: allowed and capped by its 30 mm; a target of 45 mm gets 30.
  book.PASLIM(152.0f);
  EXPECT_EQ(book.RESTRI(152.0f, 145.5f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 1);
  const float given = std::min(45.0f, book.volumeLeft(IREGLI));
  EXPECT_FLOAT_EQ(given, 30.0f);
  EXPECT_EQ(book.ACUMUL(given, IREGLI, 1.0f), 0);
  EXPECT_FLOAT_EQ(book.restrictions.VOL(1), 0.0f);

  // The volume is used up: refused for the rest of period 1.
  book.PASLIM(156.0f);
  EXPECT_EQ(book.RESTRI(156.0f, 152.0f, 1, 0.0f, IREGLI), 0);

  // The end of day 159 (moment 160.0) belongs to period 1, which is empty,
  // and period 2 becomes current.
  book.PASLIM(160.0f);
  EXPECT_EQ(book.RESTRI(160.0f, 152.0f, 1, 0.0f, IREGLI), 0);
  EXPECT_EQ(book.KLIM, 2);

  // In period 2 the water of period 2 is used.
  book.PASLIM(165.0f);
  EXPECT_EQ(book.RESTRI(165.0f, 152.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 1);
  EXPECT_FLOAT_EQ(book.volumeLeft(IREGLI), 20.0f);
}

TEST(RestrictionBook, AnIrrigationAtAPeriodsEndIsChargedToThatPeriod) {
  RestrictionBook book(twoPeriods(160));
  book.startPeriod(140, 185);
  int32_t IREGLI = 0;
  book.PASLIM(160.0f);
  EXPECT_EQ(book.RESTRI(160.0f, 150.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 2);
  EXPECT_EQ(book.KLIM, 2);
  EXPECT_FLOAT_EQ(book.volumeLeft(IREGLI), 30.0f);
  EXPECT_EQ(book.ACUMUL(12.0f, IREGLI, 1.0f), 0);
  EXPECT_FLOAT_EQ(book.restrictions.VOL(1), 18.0f);
  EXPECT_FLOAT_EQ(book.restrictions.VOL(2), 20.0f);
}

TEST(RestrictionBook, AMomentBetweenPeriodsIsFree) {
  RestrictionBook book(twoPeriods());
  book.startPeriod(155, 175);
  ASSERT_EQ(book.IACTIV, 2);
  int32_t IREGLI = 0;
  book.PASLIM(165.0f);
  EXPECT_EQ(book.KLIM, 2);
  EXPECT_EQ(book.RESTRI(165.0f, 150.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_EQ(IREGLI, 0);
}

TEST(RestrictionBook, AcumulRoundsCrumbsAndReportsANegativeVolume) {
  RestrictionBook book(twoPeriods());
  book.startPeriod(150, 155);
  EXPECT_EQ(book.ACUMUL(30.0005f, 1, 1.0f), 0);  // -0.0005 is a crumb of rounding
  EXPECT_EQ(book.restrictions.VOL(1), 0.0f);
  EXPECT_EQ(book.ACUMUL(1.0f, 1, 1.0f), 1);      // below zero: period 1 is reported
  EXPECT_FLOAT_EQ(book.restrictions.VOL(1), -1.0f);
  EXPECT_EQ(book.ACUMUL(5.0f, 1, 2.0f), 1);      // the factor multiplies the depth
  EXPECT_FLOAT_EQ(book.restrictions.VOL(1), -11.0f);
}

TEST(RestrictionBook, EverySeasonBalanceSeesTheFullVolumes) {
  const WATER_RESTRICTIONS given = twoPeriods();
  {
    // A pass of the initial-stage iteration drinks period 1 dry.
    RestrictionBook first(given);
    first.startPeriod(150, 159);
    first.ACUMUL(30.0f, 1, 1.0f);
    EXPECT_EQ(first.restrictions.VOL(1), 0.0f);
  }
  EXPECT_FLOAT_EQ(given.VOL(1), 30.0f);
  RestrictionBook second(given);
  second.startPeriod(150, 159);
  int32_t IREGLI = 0;
  second.PASLIM(152.0f);
  EXPECT_EQ(second.RESTRI(152.0f, 140.0f, 1, 0.0f, IREGLI), 1);
  EXPECT_FLOAT_EQ(second.volumeLeft(IREGLI), 30.0f);
}

}  // namespace
}  // namespace zorval
