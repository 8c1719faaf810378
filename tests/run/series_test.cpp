// The series table after each crop's final run: the first year's line kept
// until the second year writes the heading, then one line per crop and year.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "common/text_field.h"
#include "frame/script/script_frame.h"
#include "run/series.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;

namespace {

// The plan and data of a crop year of a series.
struct SeriesYear {
  RUN_PLAN plan;
  RUN_DATA data;
};

// A crop year of a series: ETa 450 of ETm 500 mm, a loss of 5 %, 300 mm of
// irrigation in the year, the soil at 80 % at the start.
std::unique_ptr<SeriesYear> seriesYear(int32_t IANK, float RKC1, int32_t IESCCC = kKcStagePoints) {
  auto s = std::make_unique<SeriesYear>();
  s->data.run.years.ISEQUE = 1;
  s->data.run.years.IIANO = 2001;
  s->data.run.years.IFANO = 2003;
  s->data.run.years.IANO = 2000 + IANK;
  s->data.run.IANK = IANK;
  s->data.run.ISAI = 1;
  s->plan.CODCUL = s->plan.CROPS(1) = fitField("girassol_tardio", kCodeLength);
  s->data.run.scheme.PERSEM = 0.8f;
  s->data.run.totals.SEASON_ETA = 450.0f;
  s->data.run.totals.SEASON_ETM = 500.0f;
  s->data.run.totals.SEASON_ETA_ETM = 0.9f;
  s->data.run.QUEBRA = 0.05f;
  s->data.requirements.CONSUM(IANK, kSeasonTotalColumn) = 300.0f;
  s->data.run.crop.RKC(1) = RKC1;
  s->data.run.crop.IESCCC = IESCCC;
  s->data.timeStep.IPRINI = 4;
  s->data.run.kc.DKC(1) = 9.0f;  // a period outside the season
  s->data.run.kc.DKC(4) = 0.7f;
  // Its season, 1/04 to 30/09 of the calendar from January.
  MUDREF(1, s->data.calendar, s->data.run.years.IANO);
  s->data.run.crop.NFASE = 2;
  s->data.run.crop.ID(1) = 1;
  s->data.run.crop.IMF(1) = 4;
  s->data.run.crop.ID(2) = 30;
  s->data.run.crop.IMF(2) = 9;
  s->data.run.crop.JULAN = stageDays(s->data.run.crop.ID, s->data.run.crop.IMF, 2, s->data.calendar);
  return s;
}

TEST(recordCropInSeries, TheSeriesTableKeepsTheFirstYearAndWritesFromTheSecond) {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt(frame);
  ASSERT_EQ(rt.units.open(kResultsReportUnit, "tabela_SAI.txt", FileStatus::New), IoStatus::Ok);
  // A crop of Kc per period has no Kc points: its Kc is that of the season's
  // first period, whatever the first point left by the crop before it holds.
  auto first = seriesYear(1, 0.4f, kKcPerPeriod);
  recordCropInSeries(rt, first->plan, first->data);
  const float expected[7] = {80.0f, 450.0f, 500.0f, 0.9f, 5.0f, 300.0f, 0.7f};
  for (int32_t i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(first->data.run.RMAT(1, i), expected[i - 1]) << i;
  rt.units.flushAll();
  EXPECT_EQ(start.read("tabela_SAI.txt"), "");

  auto second = seriesYear(2, 1.05f);
  second->data.run.RMAT = first->data.run.RMAT;
  second->data.run.RMATYEAR = first->data.run.RMATYEAR;
  recordCropInSeries(rt, second->plan, second->data);
  auto third = seriesYear(3, 1.05f);
  third->data.run.RMAT = first->data.run.RMAT;
  third->data.run.RMATYEAR = first->data.run.RMATYEAR;
  third->data.run.seriesTableStarted = second->data.run.seriesTableStarted;
  recordCropInSeries(rt, third->plan, third->data);
  rt.units.close(kResultsReportUnit);
  const std::string text = start.read("tabela_SAI.txt");
  EXPECT_EQ(text.find("                  Humidade ini-  SomETc  SomETm SomETc/ Quebra na  Rega  Kcini \n"), 4u);
  const std::string lines =
      "\n"
      " 2001   girassol ====>    80.00  450.00  500.00    0.90    5.00  300.00   0.700\n"
      " 2002   girassol ====>    80.00  450.00  500.00    0.90    5.00  300.00   1.050\n"
      " 2003   girassol ====>    80.00  450.00  500.00    0.90    5.00  300.00   1.050\n";
  ASSERT_GE(text.size(), lines.size());
  EXPECT_EQ(text.substr(text.size() - lines.size()), lines);
}

// The first line is labelled with the year it ran in, whatever year the
// second line is run in: a series that goes back to its first year (1996,
// run again after the climate files are copied for a season across the
// year's end) labels no year it did not run (1995).
TEST(recordCropInSeries, TheFirstLineCarriesTheYearItRanIn) {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt(frame);
  ASSERT_EQ(rt.units.open(kResultsReportUnit, "tabela_SAI.txt", FileStatus::New), IoStatus::Ok);
  auto first = seriesYear(1, 0.4f);
  first->data.run.years.IANO = 1996;
  recordCropInSeries(rt, first->plan, first->data);
  auto again = seriesYear(2, 0.4f);
  again->data.run.years.IANO = 1996;
  again->data.run.RMAT = first->data.run.RMAT;
  again->data.run.RMATYEAR = first->data.run.RMATYEAR;
  recordCropInSeries(rt, again->plan, again->data);
  rt.units.close(kResultsReportUnit);
  const std::string text = start.read("tabela_SAI.txt");
  EXPECT_EQ(text.find(" 1995 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 1996   girassol ====>    80.00  450.00  500.00    0.90    5.00  300.00   0.400\n"
                      " 1996   girassol ====>"),
            std::string::npos)
      << text;
}

}  // namespace

namespace {

// The first year of a series keeps the first month and day of the season,
// which the series tables, the frequency file and the bar graphs begin
// with: the day the crop's first stage date runs as. A crop sown 31/09 on
// October files runs from 1 October, the files' first day, as its twin
// sown 1/10; 15/03 is its own day.
TEST(recordCropInSeries, TheFirstMonthIsTheMonthTheSowingRunsIn) {
  struct Case {
    int32_t day, month;
    int32_t IDI1, MESIGRAF;
  };
  const Case cases[] = {{31, 9, 1, 10}, {1, 10, 1, 10}, {15, 3, 15, 3}, {30, 2, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
    TempStartFolder start;
    ScriptFrame frame;
    Runtime rt(frame);
    auto first = seriesYear(1, 0.4f);
    first->data.run.ISAI = 0;
    MUDREF(10, first->data.calendar, 1997);
    first->data.run.crop.ID(1) = c.day;
    first->data.run.crop.IMF(1) = c.month;
    recordCropInSeries(rt, first->plan, first->data);
    EXPECT_EQ(first->data.run.IDI1, c.IDI1);
    EXPECT_EQ(first->data.run.MESIGRAF, c.MESIGRAF);
  }
}

}  // namespace

namespace {

// Whether a stop keeps the years of a series: only a series that writes its
// report, has run a year to its end and has not been summed up yet.
TEST(seriesStoppedAfterAYear, OnlyASeriesPartWayWithAYearRun) {
  struct Case {
    const char* name;
    int32_t ISEQUE, ISAI, lastYear, IANO, stopYear;
    bool keeps;
  } cases[] = {
      {"a later year, one run", 1, 1, 2001, 2002, 0, true},
      {"the first year, none run", 1, 1, 0, 2001, 0, false},
      {"past the last year: summed up", 1, 1, 2003, 2004, 0, false},
      {"no report", 1, 0, 2001, 2002, 0, false},
      {"one year, no series", 0, 1, 2001, 2001, 0, false},
      {"stopped already", 1, 1, 2001, 2002, 2002, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RUN_DATA d;
    d.run.years.ISEQUE = c.ISEQUE;
    d.run.years.IIANO = 2001;
    d.run.years.IFANO = c.ISEQUE == 1 ? 2003 : 2001;
    d.run.years.IANO = c.IANO;
    d.run.ISAI = c.ISAI;
    d.run.yearsRun.lastYear = c.lastYear;
    d.run.stop.IANO = c.stopYear;
    EXPECT_EQ(seriesStoppedAfterAYear(d), c.keeps);
  }
}

// A sequence of two crops over 2001-2003 that stops in 2002 once its first
// crop has run: the mean year of the irrigation list is that of 2001 alone,
// the 10 mm of 1/05, neither 50 mm over two years with the 40 mm the first
// crop gave in 2002, nor the 10 mm over three.
TEST(stopSeries, TheMeanYearIsOverTheYearsRunToTheirEnd) {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt(frame);
  ASSERT_EQ(rt.units.open(kResultsReportUnit, "lista_SAI.txt", FileStatus::New), IoStatus::Ok);
  ASSERT_EQ(rt.units.open(kIrrigationListUnit, "lista_IRR.txt", FileStatus::New), IoStatus::Ok);
  auto s = seriesYear(1, 0.4f);
  RUN_PLAN& plan = s->plan;
  RUN_DATA& d = s->data;
  plan.ISECUL = 2;
  plan.CROPS(2) = fitField("trigo", kCodeLength);
  d.run.ITODOS = 1;
  d.run.scheme.MENUGR = 1;
  d.run.firstStageDay = 91;  // 1/04
  d.run.sequenceEnd = SEQUENCE_END{30, 9};
  const int32_t firstOfMay = 121;
  d.requirements.SOM_REG_DIA(firstOfMay) = 10.0f;
  for (int32_t crop : {1, 2}) {
    plan.ISEC = crop;
    recordCropInSeries(rt, plan, d);
  }
  d.run.IANK = 2;
  d.run.years.IANO = 2002;
  plan.ISEC = 1;
  d.requirements.SOM_REG_DIA(firstOfMay) += 40.0f;
  recordCropInSeries(rt, plan, d);
  ASSERT_TRUE(seriesStoppedAfterAYear(d));
  stopSeries(d, 16);
  meanYearIrrigationList(rt, d);
  rt.units.close(kIrrigationListUnit);
  rt.units.close(kResultsReportUnit);
  const std::string list = start.read("lista_IRR.txt");
  EXPECT_NE(list.find(" 1\t 5\t   10.0\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" 1\t 4\t    0.0\n"), std::string::npos) << list;
  EXPECT_NE(list.find("30\t 9\t    0.0\n"), std::string::npos) << list;
  EXPECT_EQ(yearsRunText(d), "2001");
}

}  // namespace

namespace {

// The requirement bars of a year whose season runs on copies from March
// (a sowing 29/02 harvested 28/02 in a series of ten-day files: each copies'
// year, March to February, holds the season of the year before the one its
// February names).
std::unique_ptr<RUN_DATA> barsOfSeasonFrom(int32_t copiesYear, int32_t shift) {
  auto s = std::make_unique<RUN_DATA>();
  MUDREF(3, s->calendar, copiesYear);
  s->run.years.ISEQUE = 1;
  s->run.years.IIANO = 1997;
  s->run.years.IFANO = 1999;
  s->run.years.window.yearShift = shift;
  s->run.NC11 = 1;   // March
  s->run.NC2 = 12;   // February
  return s;
}

}  // namespace

// The last bar and the axis's end take the February of the season's
// calendar, the copies' year: 1999's season, 1/03/1999 to 28/02/2000, runs
// on the copies' year 2000, whose February has 29 days: its last ten-day
// period (the last bar) is 9 days wide and the axis ends on day 366 (31 + 30
// + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 31 + 31 + 29), where February of
// 1999, the year named, would give 8 and 365. On copies named by their own February (no
// shift: 1/03/1998 to 28/02/1999 as "1999"), 1999's February, 8 and 365.
TEST(requirementBars, TheLastBarAndTheAxisTakeTheSeasonsFebruary) {
  struct Case {
    int32_t copiesYear, shift, lastWidth, axisEnd;
  } cases[] = {{2000, 1, 9, 366}, {1999, 0, 8, 365}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    const std::unique_ptr<RUN_DATA> s = barsOfSeasonFrom(c.copiesYear, c.shift);
    const REQUIREMENT_BARS b = requirementBars(*s, 1, 1999);
    ASSERT_EQ(b.count, 36);
    EXPECT_FLOAT_EQ(b.positions(37) - b.positions(36), static_cast<float>(c.lastWidth));
    EXPECT_FLOAT_EQ(b.positions(37), static_cast<float>(c.axisEnd));
    // The chart's axis takes the same February (DEFINEXTICKS).
    EXPECT_EQ(b.februaryDays, c.lastWidth + 20);
  }
}
