#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/dates.h"
#include "common/screen.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil_fixture.h"

using namespace zorval;
using zorval::test::DataFolder;
using zorval::test::kMaize;

namespace {

class CropFile : public DataFolder {
 protected:
  // Reads the crop `code` without display; returns IERR.
  int32_t readCrop(const std::string& code, int32_t IESCR = 0) {
    FILE_NAMES names;
    names(1) = code + "_CUL.txt";
    int32_t IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", code, IESCR}, cal_, crop_, soil_, IMUDA_, IERR);
    return IERR;
  }
  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  int32_t IMUDA_ = 0;
};

TEST_F(CropFile, StagePointCropReadsEveryValueOfTheFile) {
  put("milho_CUL.txt", kMaize);
  ASSERT_EQ(readCrop("milho"), 0);
  EXPECT_EQ(crop_.ICULT, 1);
  ASSERT_EQ(crop_.NFASE, 6);
  const int32_t day[] = {15, 10, 20, 25, 25, 20}, month[] = {4, 5, 6, 7, 8, 9};
  // Day numbers of 2001 from 1 January: 15/4 = 31 + 28 + 31 + 15.
  const int32_t julan[] = {105, 130, 171, 206, 237, 263};
  const float p[] = {50, 50, 55, 55, 60, 60}, roots[] = {0.10f, 0.30f, 0.90f, 1.00f, 1.00f, 1.00f};
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(crop_.FASE(i), "ABCDEF"[i - 1]);
    EXPECT_EQ(crop_.ID(i), day[i - 1]);
    EXPECT_EQ(crop_.IMF(i), month[i - 1]);
    EXPECT_EQ(crop_.JULAN(i), julan[i - 1]);
    EXPECT_FLOAT_EQ(crop_.RENDOP(i), p[i - 1]);
    EXPECT_FLOAT_EQ(crop_.PROFRA(i), roots[i - 1]) << i;  // the equal depths at the end stay equal
  }
  EXPECT_FLOAT_EQ(crop_.RKY, 1.25f);
  EXPECT_EQ(crop_.IESCCC, kKcStagePoints);
  ASSERT_EQ(crop_.NCORTE, 5);
  const int32_t kday[] = {15, 10, 20, 25, 20}, kmonth[] = {4, 5, 6, 8, 9};
  const float kc[] = {0.35f, 0.35f, 1.20f, 1.20f, 0.60f};
  for (int32_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(crop_.IDCORT(k), kday[k - 1]);
    EXPECT_EQ(crop_.IMCORT(k), kmonth[k - 1]);
    EXPECT_FLOAT_EQ(crop_.RKC(k), kc[k - 1]);
  }
  EXPECT_FALSE(hasAutomaticInitialKc(crop_));
  EXPECT_FALSE(rt_.units.isOpen(kCropUnit));
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

TEST_F(CropFile, AutomaticInitialKcIsANegativeFirstValueWithPmiAndNdc) {
  put("tomate_CUL.txt",
      "    1    5   A   B   C   E   F   \n01/05\n25/05\n30/06\n15/08\n10/09\n"
      "50 45 40 40 50\n0.15 0.4 0.8 0.8 0.8\n1.05\n1\n5\n01/05\n25/05\n30/06\n15/08\n10/09\n"
      "-10 4 1.15 1.15 0.80\n");
  ASSERT_EQ(readCrop("tomate"), 0);
  EXPECT_EQ(crop_.FASE(4), 'E');
  ASSERT_TRUE(hasAutomaticInitialKc(crop_));
  const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(crop_);
  EXPECT_FLOAT_EQ(rain.VOLPREINI, 10.0f);
  EXPECT_FLOAT_EQ(rain.DIASPREINI, 4.0f);
  EXPECT_FLOAT_EQ(crop_.RKC(1), 0.3f);
  EXPECT_FLOAT_EQ(crop_.RKC(2), 0.3f);
  EXPECT_FLOAT_EQ(crop_.RKC(3), 1.15f);
}

TEST(takeAutomaticInitialKc, KeepsTheRealValuesAndLeavesOtherCropsAlone) {
  struct Case {
    const char* name;
    int32_t IESCCC;
    float RKC1, RKC2;
    bool automatic;
    float VOLPREINI, DIASPREINI;
  };
  // A depth of 2.5 mm stays 2.5 mm: the wetting threshold is a real depth.
  const Case cases[] = {
      {"stage points, whole numbers", kKcStagePoints, -10.0f, 4.0f, true, 10.0f, 4.0f},
      {"given days, a depth with decimals", kKcGivenDays, -2.5f, 3.0f, true, 2.5f, 3.0f},
      {"stage points, a Kc value", kKcStagePoints, 0.35f, 0.4f, false, 0.0f, 0.0f},
      {"constant Kc, a negative value is no coding", kKcConstant, -1.0f, 4.0f, false, 0.0f, 0.0f},
      {"no cuts, a negative value is no coding", kKcNoCuts, -5.0f, 2.0f, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    CROP_PARAMETERS crop;
    crop.IESCCC = c.IESCCC;
    crop.RKC(1) = c.RKC1;
    crop.RKC(2) = c.RKC2;
    crop.RKC(3) = 1.1f;
    const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(crop);
    EXPECT_FLOAT_EQ(rain.VOLPREINI, c.VOLPREINI) << c.name;
    EXPECT_FLOAT_EQ(rain.DIASPREINI, c.DIASPREINI) << c.name;
    EXPECT_FLOAT_EQ(crop.RKC(1), c.automatic ? 0.3f : c.RKC1) << c.name;
    EXPECT_FLOAT_EQ(crop.RKC(2), c.automatic ? 0.3f : c.RKC2) << c.name;
    EXPECT_FLOAT_EQ(crop.RKC(3), 1.1f) << c.name;
  }
}

TEST_F(CropFile, MeadowWithCutsAndMeadowWithoutCuts) {
  put("prado_CUL.txt",
      "    2    2   A   F   \n01/04\n30/09\n  50.00  50.00\n   0.40   0.40\n   1.00\n 3\n 3\n"
      "15/05\n10/07\n05/09\n   0.90   0.95   0.40   1.05\n");
  ASSERT_EQ(readCrop("prado"), 0);
  EXPECT_EQ(crop_.ICULT, 2);
  EXPECT_EQ(crop_.NFASE, 2);
  EXPECT_EQ(crop_.IESCCC, kKcCuts);
  ASSERT_EQ(crop_.NCORTE, 3);
  EXPECT_EQ(crop_.IDCORT(2), 10);
  EXPECT_EQ(crop_.IMCORT(3), 9);
  const float kc[] = {0.90f, 0.95f, 0.40f, 1.05f};
  for (int32_t k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(crop_.RKC(k), kc[k - 1]);

  // Without cuts: no date lines, the Kc at the start and at the end.
  put("pastagem_CUL.txt", "    2    2   A   F   \n01/04\n30/09\n50 50\n0.4 0.4\n0\n4\n0\n0.85 0.75\n");
  crop_ = {};
  ASSERT_EQ(readCrop("pastagem"), 0);
  EXPECT_EQ(crop_.NCORTE, 0);
  EXPECT_FLOAT_EQ(crop_.RKC(1), 0.85f);
  EXPECT_FLOAT_EQ(crop_.RKC(2), 0.75f);
  EXPECT_FLOAT_EQ(crop_.RKY, 0.0f);
}

TEST_F(CropFile, ConstantCropReadsTwoValuesAndLeavesTheCountAlone) {
  put("relva_CUL.txt", "    3    2   A   F   \n01/03\n31/10\n50 50\n0.3 0.3\n0\n5\n1.05 1.05\n");
  crop_.NCORTE = 17;
  ASSERT_EQ(readCrop("relva"), 0);
  EXPECT_EQ(crop_.IESCCC, kKcConstant);
  EXPECT_FLOAT_EQ(crop_.RKC(1), 1.05f);
  EXPECT_FLOAT_EQ(crop_.RKC(2), 1.05f);
  EXPECT_EQ(crop_.NCORTE, 17);
}

TEST_F(CropFile, GivenDaysAcrossTheYearEndRiseOnTheCropsOwnCalendar) {
  // Winter wheat: November to June; its Kc points run on past December.
  put("trigo_CUL.txt",
      "    1    2   A   F   \n15/11\n20/06\n55 55\n0.2 1.2\n1\n2\n4\n15/11\n20/12\n15/03\n20/06\n"
      "0.4 0.5 1.15 0.3\n");
  ASSERT_EQ(readCrop("trigo"), 0);
  EXPECT_EQ(crop_.IESCCC, kKcGivenDays);
  EXPECT_EQ(crop_.NCORTE, 4);
  const FArray<int32_t, 6> own = cropCalendarDays(crop_);
  EXPECT_EQ(own(1), 15);                              // 15 November, day 15 of its own year
  // 20 June: November to May (February of 29 days), then 20 days.
  EXPECT_EQ(own(2), 30 + 31 + 31 + 29 + 31 + 30 + 31 + 20);
}

// A stage date of 29 February, which the crop's own calendar has, is read in
// every year: in 2001 (the calendar from January) it is counted on to the
// day after 28 February, day 31 + 28 + 1 = 60, and named as every date
// counted on is; in 2000 it is day 60 and 1 March day 61, unnamed.
TEST_F(CropFile, TwentyNinthOfFebruaryIsReadInEveryYearAndNamedWhereItIsCountedOn) {
  put("fev_CUL.txt", "    3    2   A   F   \n01/02\n29/02\n50 50\n0.3 0.3\n0\n5\n1.0 1.0\n");
  struct Case {
    int32_t year, first, last;
  };
  const std::string line = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  for (const Case c : {Case{2001, 32, 60}, Case{2000, 32, 60}}) {
    MUDREF(1, cal_, c.year);
    forgetCountedOn(rt_);
    SALTA(rt_);
    if (c.year == 2001) frame_.click(1, 1);  // the line waits for a click
    ASSERT_EQ(readCrop("fev"), 0) << c.year;
    EXPECT_EQ(frame_.showsText(kScreenWindow, line), c.year == 2001) << c.year;
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(crop_.JULAN(1), c.first) << c.year;
    EXPECT_EQ(crop_.JULAN(2), c.last) << c.year;
    EXPECT_EQ(JULIAN(1, 3, cal_), c.year == 2000 ? 61 : 60);
  }
}

// Cuts 29/02 and 01/03 are two days in a year with 29 February and one in a
// year without it: a lucerne of 1/01 to 30/09 with cuts 29/02, 01/03 and
// 05/09 is read in 1996 (cuts on days 60, 61 and 249: 31 + 29, + 1, and 244 +
// 5 with January to August 244 days) and before its year is known, and
// refused in 1997 with its reason; a year of a series is named.
TEST_F(CropFile, CutsOn29FebruaryAnd1MarchRunInAYearWith29February) {
  put("cortes_CUL.txt", "    2    2   A   F\n 1/ 1\n30/ 9\n55 55\n0.5 0.5\n1\n3\n3\n29/ 2\n 1/ 3\n 5/ 9\n"
                        "0.90 0.95 0.40 1.05\n");
  for (int32_t year : {1996, 0}) {
    SCOPED_TRACE(year);
    cal_ = CALENDAR_TABLES{};
    if (year != 0) MUDREF(1, cal_, year);
    ASSERT_EQ(readCrop("cortes"), 0);
    EXPECT_EQ(crop_.NCORTE, 3);
    EXPECT_EQ(leapDayPairFault(crop_, cal_, year), "");
  }
  // Placed on the calendar of 1996, as the run places the cuts.
  MUDREF(1, cal_, 1996);
  EXPECT_EQ(placeListDate(29, 2, cal_, {1, 1}, DatePlace::LaterEntry), 60);
  EXPECT_EQ(placeListDate(1, 3, cal_, {1, 1}, DatePlace::LaterEntry), 61);
  EXPECT_EQ(placeListDate(5, 9, cal_, {1, 1}, DatePlace::LaterEntry), 249);
  MUDREF(1, cal_, 1997);
  frame_.click(1, 1);  // the pause
  EXPECT_EQ(readCrop("cortes"), kCropUnreadable);
  EXPECT_EQ(row(6), " Datas de Kc ou de corte no mesmo dia num ano sem 29 de Fevereiro: 29/02 e 01/03");
  // The crop read in 1996, its year of a series 1997: the year is named.
  MUDREF(1, cal_, 1996);
  ASSERT_EQ(readCrop("cortes"), 0);
  MUDREF(1, cal_, 1997);
  EXPECT_EQ(leapDayPairFault(crop_, cal_, 1997),
            "Datas de Kc ou de corte no mesmo dia em 1997, um ano sem 29 de Fevereiro: 29/02 e 01/03");
}

// Two Kc points on one day are a step in the curve, which the builders run
// on every time step: a crop of 1/02 to 31/05 with points 1/02, 1/03, 1/03,
// 31/05 is read in every year, and so is its form written for a year with
// 29 February (1/02, 29/02, 1/03, 31/05), whose 29/02 meets 1/03 in a year
// without it. On the calendar of 1997 from January 1/02 is day 32 and 1/03
// day 60; in 1996 29/02 is day 60 and 1/03 day 61. Points out of order stay
// refused, and two cuts on one day too (a cut leaves no Kc for a second).
TEST_F(CropFile, KcPointsOnOneDayAreAStepReadInEveryYear) {
  auto crop = [](const std::string& second) {
    return "    1    2   A   F   \n 1/ 2\n31/ 5\n  50.00  50.00\n   0.30   0.30\n   1.00\n 1\n 4\n 1/ 2\n" +
           second + "\n 1/ 3\n31/ 5\n   1.00   1.00   0.60   0.60\n";
  };
  struct Case {
    std::string second;
    int32_t year;
    int32_t days[4];
  };
  const Case cases[] = {
      {" 1/ 3", 1997, {32, 60, 60, 151}}, {" 1/ 3", 1996, {32, 61, 61, 152}}, {" 1/ 3", 2000, {32, 61, 61, 152}},
      {"29/ 2", 1997, {32, 60, 60, 151}}, {"29/ 2", 2019, {32, 60, 60, 151}}, {"29/ 2", 1996, {32, 60, 61, 152}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second + " in " + std::to_string(c.year));
    put("degrau_CUL.txt", crop(c.second));
    cal_ = CALENDAR_TABLES{};
    MUDREF(1, cal_, c.year);
    forgetCountedOn(rt_);
    const bool counted = c.second == "29/ 2" && c.year % 4 != 0;
    if (counted) frame_.click(1, 1);  // the line of 29/02 waits for a click
    ASSERT_EQ(readCrop("degrau"), 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    if (counted) {
      EXPECT_TRUE(frame_.showsText(kScreenWindow, "A data 29/02 do ficheiro da cultura não existe: conta como 01/03"));
    }
    const PLACED_LIST placed = placeKcDates(crop_, cal_);
    ASSERT_EQ(placed.days.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(placed.days[k], c.days[k]) << "point " << k + 1;
    EXPECT_EQ(leapDayPairFault(crop_, cal_, c.year), "");
  }
  struct Refusal {
    const char* name;
    std::string file;
    const char* why;
  };
  const Refusal refusals[] = {
      {"Kc points out of order (15/03 before 1/03)", crop("15/ 3"), "Datas de Kc fora de ordem"},
      {"two cuts on one day", "    2    2   A   F\n01/03\n30/09\n50 50\n0.2 0.4\n1\n3\n2\n01/06\n01/06\n"
                              "0.9 0.9 0.5 1.1\n",
       "Datas de Kc ou de corte iguais ou fora de ordem"},
  };
  MUDREF(1, cal_, 1997);
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    put("degrau_CUL.txt", r.file);
    frame_.click(1, 1);  // the refusal's pause
    EXPECT_EQ(readCrop("degrau"), kCropUnreadable);
    EXPECT_EQ(row(6), std::string(" ") + r.why);
  }
}

// A refusal names the year run only where a year of the other February
// runs the crop. Stages 29/02 and 28/02 run in 1997 (sown 1 March,
// harvested on the calendar's last day), and in 1996 make a season from
// 29/02/1996 to 28/02/1997 that no twelve months hold: 1996 is named.
// Cuts 15/04, 29/02 and 28/02 of a crop of 1/03 to 28/02 are refused in 1996
// (29/02 after the harvest) and in 1997 (29/02, following 15/04, and 28/02
// both on the calendar's last day): refused in every year, whatever the
// reason there, no year is named.
TEST_F(CropFile, ARefusalNamesTheYearOnlyWhereOtherYearsRun) {
  struct Case {
    const char* name;
    std::string file;
    int32_t year;
    const char* why;
  };
  const Case cases[] = {
      {"stages 29/02, 28/02", "    3    2   A   F\n29/02\n28/02\n50 50\n0.3 0.3\n0\n5\n0.9 0.9\n", 1996,
       "O per\xEDodo cultural de 1996 n\xE3o cabe em doze meses: de 29/02/1996 a 28/02/1997"},
      {"cuts 15/04, 29/02, 28/02", "    2    2   A   F\n01/03\n28/02\n50 50\n0.2 0.4\n1\n3\n3\n15/04\n29/02\n28/02\n"
                            "0.9 0.9 0.5 1.1\n",
       1997, "Datas de Kc ou de corte iguais ou fora de ordem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("ano_CUL.txt", c.file);
    MUDREF(3, cal_, c.year);
    forgetCountedOn(rt_);
    FILE_NAMES names;
    names(1) = "ano_CUL.txt";
    int32_t IERR = -1;
    frame_.click(1, 1);  // the refusal's pause
    LEFICS(rt_, {kReadCrop, names, "", "ano", 0, true, c.year}, cal_, crop_, soil_, IMUDA_, IERR);
    EXPECT_EQ(IERR, kCropUnreadable);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(row(6), std::string(" ") + c.why);
  }
}

// A date and its twin, the file with the day it runs as written out, get one
// answer in the year run: read, or refused (with the reason), both. A cut
// may lie on the sowing day (it is a day of the season) whether written so
// or counted on to it; two cuts on one day are refused, written so or
// counted on to it. On the calendar of 1997 from January: a sowing 29/02
// runs as 1/03, day 31 + 28 + 1 = 60; 30/02 as 2/03, day 61.
TEST_F(CropFile, ACountedOnDateIsReadOrRefusedAsItsTwin) {
  // A cut crop from `sowing` to 30/09 with `cuts` (two dates).
  auto crop = [](const std::string& sowing, const std::string& cuts) {
    return "    2    2   A   F\n" + sowing + "\n30/09\n50 50\n0.2 0.4\n1\n3\n2\n" + cuts + "0.9 0.9 0.5 1.1\n";
  };
  struct Case {
    const char* name;
    std::string file;
    const char* why;  // nullptr: read
  };
  const Case cases[] = {
      {"sowing 29/02, a cut 01/03", crop("29/02", "01/03\n01/06\n"), nullptr},
      {"its twin, sowing 01/03, a cut 01/03", crop("01/03", "01/03\n01/06\n"), nullptr},
      {"sowing 01/03, cuts 30/02 and 02/03", crop("01/03", "30/02\n02/03\n"),
       "Datas de Kc ou de corte no mesmo dia num ano sem 29 de Fevereiro: 30/02 e 02/03"},
      {"its twin, cuts 02/03 and 02/03", crop("01/03", "02/03\n02/03\n"),
       "Datas de Kc ou de corte iguais ou fora de ordem"},
  };
  MUDREF(1, cal_, 1997);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("gemea_CUL.txt", c.file);
    if (c.why == nullptr) {
      // The sowing 29/02 is counted on, and its line waits for a click.
      const bool counted = c.file.find("\n29/02\n") != std::string::npos;
      if (counted) frame_.click(1, 1);
      ASSERT_EQ(readCrop("gemea"), 0);
      if (counted) {
        EXPECT_TRUE(frame_.showsText(kScreenWindow, "A data 29/02 do ficheiro da cultura não existe: conta como 01/03"));
      }
      EXPECT_EQ(frame_.pendingEvents(), 0u);
      continue;
    }
    frame_.click(1, 1);  // the refusal's pause
    EXPECT_EQ(readCrop("gemea"), kCropUnreadable);
    EXPECT_EQ(row(6), std::string(" ") + c.why);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

// The file work reads a file with no year run, on the calendar with 29
// February: it reads a crop that some year runs, with 29 February or
// without it, as a run of that year reads it. A crop sown 29/02 and
// harvested 28/02 runs in 1997 (as the crop sown 1/03) and not in 1996,
// where 29/02 comes after 28/02; a last cut 31/02 of a crop of 1/03
// to 28/02 lies on 28/02, the calendar's last day and the harvest, in 1997,
// and on 29/02, past the harvest, in 1996.
TEST_F(CropFile, TheFileWorkReadsACropThatSomeYearRuns) {
  const std::string sown29 = "    3    2   A   F\n29/02\n28/02\n50 50\n0.3 0.3\n0\n5\n1 1\n";
  const std::string lastCut = "    2    2   A   F\n01/03\n28/02\n50 50\n0.2 0.4\n1\n3\n2\n15/04\n31/02\n"
                              "0.9 0.9 0.5 1.1\n";
  struct Case {
    const char* name;
    const std::string& file;
    int32_t year;  // 0: the file work, no year run
    bool read;
  };
  const Case cases[] = {
      {"sown 29/02, the file work", sown29, 0, true},  {"sown 29/02, 1997", sown29, 1997, true},
      {"sown 29/02, 1996", sown29, 1996, false},       {"last cut 31/02, the file work", lastCut, 0, true},
      {"last cut 31/02, 1997", lastCut, 1997, true},   {"last cut 31/02, 1996", lastCut, 1996, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("ano_CUL.txt", c.file);
    FILE_NAMES names;
    names(1) = "ano_CUL.txt";
    // The file work's calendar: from January, with 29 February.
    CALENDAR_TABLES cal = datesCalendar({});
    if (c.year != 0) MUDREF(1, cal, c.year);
    forgetCountedOn(rt_);
    // A pause under a counted-on line, or under a refusal.
    const bool pauses = !c.read || c.file == lastCut || (c.file == sown29 && c.year == 1997);
    if (pauses) frame_.click(1, 1);
    int32_t IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", "ano", 0, c.year != 0}, cal, crop_, soil_, IMUDA_, IERR);
    EXPECT_EQ(IERR, c.read ? 0 : kCropUnreadable);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

// A stored day past its month's end is a date of the file (day 1 to 31, month
// 1 to 12): the calendar counts it on, 31/09 being 1 October (day 274 of 2001
// from 1 January: 273 days to the end of September), and one screen line names
// it. 30/02 runs as 2 March in 2001 (day 61) and as 1 March in 2000 (day 61 of
// a year of 29 February); 31/04 as 1 May (day 121 of 2001).
TEST_F(CropFile, ADayPastItsMonthsEndRunsAsTheDayCountedOn) {
  struct Case {
    const char* file;
    int32_t year, last;
    const char* line;
  };
  const Case cases[] = {
      {"    3    2   A   F\n15/04\n31/09\n50 50\n0.3 0.3\n0\n5\n1.0 1.0\n", 2001, 274,
       " A data 31/09 do ficheiro da cultura não existe: conta como 01/10"},
      {"    3    2   A   F\n15/01\n31/04\n50 50\n0.3 0.3\n0\n5\n1.0 1.0\n", 2001, 121,
       " A data 31/04 do ficheiro da cultura não existe: conta como 01/05"},
      {"    3    2   A   F\n15/01\n30/02\n50 50\n0.3 0.3\n0\n5\n1.0 1.0\n", 2001, 61,
       " A data 30/02 do ficheiro da cultura não existe: conta como 02/03"},
      {"    3    2   A   F\n15/01\n30/02\n50 50\n0.3 0.3\n0\n5\n1.0 1.0\n", 2000, 61,
       " A data 30/02 do ficheiro da cultura não existe: conta como 01/03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MUDREF(1, cal_, c.year);
    put("dia_CUL.txt", c.file);
    frame_.click(1, 1);  // the line waits for a click
    ASSERT_EQ(readCrop("dia"), 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(crop_.JULAN(2), c.last);
    const std::vector<std::string> lines = frame_.screenLines(kScreenWindow);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1);
  }
}

TEST_F(CropFile, PerPeriodSectionIsLeftOpenForLecCpt) {
  put("batata_CUL.txt",
      "    1    2   A   F\n01/03\n31/07\n50 50\n0.2 0.6\n0\n0\n  1  3  7\n0.5 0.75 1.1\n1.1 0.75\n");
  ASSERT_EQ(readCrop("batata"), 0);
  EXPECT_EQ(crop_.IESCCC, kKcPerPeriod);
  ASSERT_TRUE(rt_.units.isOpen(kCropUnit));
  FArray<float, kMaxKcPoints> DKC{};
  int32_t ITEMPO = 0, IERRCC = -1;
  LECCPT(rt_, ITEMPO, 3, 7, DKC, IERRCC);
  EXPECT_EQ(IERRCC, 0);
  EXPECT_EQ(ITEMPO, 1);
  const float kc[] = {0.5f, 0.75f, 1.1f, 1.1f, 0.75f};
  for (int32_t m = 3; m <= 7; ++m) EXPECT_FLOAT_EQ(DKC(m), kc[m - 3]);
  EXPECT_FLOAT_EQ(DKC(2), 0.0f);
  EXPECT_FLOAT_EQ(DKC(8), 0.0f);
  EXPECT_TRUE(rt_.units.isOpen(kCropUnit));  // closed by the caller
}

struct RootCase {
  const char* roots;
  std::vector<float> expected;
};

TEST_F(CropFile, RootDepthsAreNeverFlatBeforeAChange) {
  const RootCase cases[] = {
      {"0 0.3", {0.01f, 0.3f}},
      // Roots that start at 0 at sowing stay at 0 (0.01 is not above 0.01).
      {"0 0.01", {0.0f, 0.01f}},
      {"0 0 0.3 0.9", {0.0f, 0.0001f, 0.3f, 0.9f}},
      {"0.3 0.3 0.6 0.9 0.9 0.9", {0.3f, 0.3001f, 0.6f, 0.9f, 0.9f, 0.9f}},
      {"0.5 0.5 0.5 1.0", {0.5f, 0.5001f, 0.5002f, 1.0f}},
  };
  for (const RootCase& c : cases) {
    const std::size_t n = c.expected.size();
    const std::string letters[] = {"", "", "   A   F", "   A   B   C", "   A   B   C   D", "", "   A   B   C   D   E   F"};
    std::string file = "    1    " + std::to_string(n) + letters[n] + "\n";
    std::string p;
    for (std::size_t i = 1; i <= n; ++i) {
      file += std::to_string(i) + "/0" + std::to_string(i + 2) + "\n";
      p += "50 ";
    }
    file += p + "\n" + c.roots + "\n1\n4\n0\n1 1\n";
    put("raiz_CUL.txt", file);
    crop_ = {};
    ASSERT_EQ(readCrop("raiz"), 0) << c.roots;
    for (std::size_t i = 1; i <= n; ++i) EXPECT_FLOAT_EQ(crop_.PROFRA(i), c.expected[i - 1]) << c.roots << " " << i;
    EXPECT_GT(crop_.PROFRA(2), crop_.PROFRA(1)) << c.roots;
  }
}

// Date lines read as the date reader reads them: what follows the month is
// not read, and "123/ 4" is 12/03.
TEST_F(CropFile, DateLinesWithMoreAfterTheMonth) {
  put("anos_CUL.txt", "    1    3   A   B   F\n123/ 4\n15/4/95\n15/9/2001/3\n50 50 50\n0.2 0.3 0.4\n1\n4\n0\n1 1\n");
  ASSERT_EQ(readCrop("anos"), 0);
  const int32_t day[] = {12, 15, 15}, month[] = {3, 4, 9};
  for (int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(crop_.ID(i), day[i - 1]) << i;
    EXPECT_EQ(crop_.IMF(i), month[i - 1]) << i;
  }
}

TEST_F(CropFile, HeaderLettersAndDateLinesThatAreAccepted) {
  // Lower-case letters kept as written; dates with any separator, blanks before them.
  put("minusc_CUL.txt", "    1    3   A   b   C\n  5/7\n05-08\n28/02\n50 50 50\n0.2 0.3 0.4\n1\n4\n0\n1 1\n");
  ASSERT_EQ(readCrop("minusc"), 0);
  EXPECT_EQ(crop_.FASE(2), 'b');
  EXPECT_EQ(crop_.ID(1), 5);
  EXPECT_EQ(crop_.IMF(1), 7);
  EXPECT_EQ(crop_.IMF(2), 8);
  EXPECT_EQ(crop_.ID(3), 28);
  EXPECT_EQ(crop_.IMF(3), 2);
}

struct Refusal {
  const char* name;
  const char* file;
  const char* message;  // the catalogue line, after its leading blank
};

TEST_F(CropFile, RefusedFilesShowTheirMessageAndPause) {
  const char* msg6 = "ERRO ! na leitura do ficheiro com dados da cultura:";
  const char* msg7 = "ERRO ! na 1ª linha do ficheiro com dados da cultura:";
  const std::string body = "50 50\n0.2 0.4\n1\n";
  const Refusal cases[] = {
      {"letters out of order", "    1    3   A   C   B\n01/04\n01/05\n01/06\n", msg7},
      {"letter repeated", "    1    2   A   A\n01/04\n01/05\n", msg7},
      {"seven stages", "    1    7   A   B   C   D   E   F\n", msg7},
      {"a single stage date", "    3    1   A\n01/04\n50\n0.3\n1\n5\n1 1\n", msg7},
      {"crop kind 0", "    0    2   A   F\n01/04\n30/09\n55 55\n0.5 0.5\n1\n3\n0\n1 1 1 1\n", msg7},
      {"crop kind 4", "    4    2   A   F\n01/04\n30/09\n55 55\n0.5 0.5\n1\n5\n1 1\n", msg7},
      {"no separator in a date", "    1    2   A   F\n507\n01/09\n", msg6},
      {"day 32", "    1    2   A   F\n32/01\n01/09\n", msg6},
      {"month 13", "    1    2   A   F\n12/13\n01/09\n", msg6},
      {"stage dates falling", "    1    2   A   F\n10/05\n05/05\n50 50\n0.2 0.4\n1\n4\n0\n1 1\n", msg6},
      {"stage dates equal", "    1    2   A   F\n10/05\n10/05\n50 50\n0.2 0.4\n1\n4\n0\n1 1\n", msg6},
      {"Ky missing", "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n", msg6},
      {"p not a number", "    1    2   A   F\n01/04\n01/09\n50 x\n0.2 0.4\n1\n4\n0\n1 1\n", msg6},
      {"one Kc point", "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n1\n1\n1\n01/04\n0.5\n", msg6},
      {"377 Kc points", "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n1\n2\n377\n", msg6},
      {"negative cut count", "    2    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n1\n3\n-1\n1 1 1 1\n", msg6},
      {"Kc points falling",
       "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n1\n2\n3\n01/04\n01/06\n15/05\n0.4 1 0.5\n", msg6},
      {"Kc values missing", "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.4\n1\n2\n2\n01/04\n01/09\n0.4\n", msg6},
      {"empty file", "", msg6},
  };
  for (const Refusal& c : cases) {
    put("mau_CUL.txt", c.file);
    frame_.click(1, 1);  // the pause
    IMUDA_ = 0;
    EXPECT_EQ(readCrop("mau"), kCropUnreadable) << c.name;
    EXPECT_EQ(IMUDA_, kChangeCropUnreadable) << c.name;
    EXPECT_EQ(row(3), std::string(" ") + c.message) << c.name;
    EXPECT_EQ(row(4), "mau") << c.name;
    EXPECT_TRUE(frame_.showsText(kScreenWindow, "Click no mouse para continuar")) << c.name;
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    EXPECT_FALSE(rt_.units.isOpen(kCropUnit)) << c.name;
  }
}

struct NamedRefusal {
  const char* name;
  std::string file;
  const char* why;  // the row that names what is wrong
};

// A two-stage crop from 15/04 to 20/09 with the given values after its dates.
std::string season(const std::string& rest) { return "    1    2   A   F\n15/04\n20/09\n" + rest; }

TEST_F(CropFile, ValuesNoSeasonCanUseAreRefusedByName) {
  const char* msg6 = " ERRO ! na leitura do ficheiro com dados da cultura:";
  const char* kc = "1\n5\n15/04\n10/05\n20/06\n25/08\n20/09\n0.35 0.35 1.2 1.2 0.6\n";
  const NamedRefusal cases[] = {
      {"equal stage dates", "    1    2   A   F\n10/05\n10/05\n50 50\n0.2 0.4\n1\n2\n2\n10/05\n10/05\n1 1\n",
       "Datas das fases iguais ou fora de ordem: 10/05 e 10/05"},
      {"32 April", "    1    2   A   F\n01/04\n32/04\n", "A 2ª data das fases não é um dia e mês (dd/mm) que existam"},
      {"cuts 29/02 and 01/03", "    2    2   A   F\n01/01\n30/09\n50 50\n0.2 0.4\n1\n3\n2\n29/02\n01/03\n"
                                "0.9 0.9 0.5 1.1\n",
       "Datas de Kc ou de corte no mesmo dia num ano sem 29 de Fevereiro: 29/02 e 01/03"},
      {"no month", "    1    2   A   F\n15/\n20/09\n",
       "A 1ª data das fases não é um dia e mês (dd/mm) que existam"},
      {"29 February then 1 March", "    1    3   A   B   F\n01/02\n29/02\n01/03\n",
       "Datas das fases no mesmo dia num ano sem 29 de Fevereiro: 29/02 e 01/03"},
      {"p of 0", season("0 50\n0.2 0.4\n1\n" + std::string(kc)), "Fracção p (%) fora de ]0, 100] na fase A: 0.00"},
      {"p below 0", season("50 -5\n0.2 0.4\n1\n" + std::string(kc)),
       "Fracção p (%) fora de ]0, 100] na fase F: -5.00"},
      {"p of 5500 %", season("5500 50\n0.2 0.4\n1\n" + std::string(kc)),
       "Fracção p (%) fora de ]0, 100] na fase A: 5500.00"},
      {"negative root depth", season("50 50\n0.2 -1\n1\n" + std::string(kc)),
       "Profundidade das raízes negativa na fase F: -1.00"},
      {"negative Ky", season("50 50\n0.2 0.4\n-0.5\n" + std::string(kc)),
       "Coeficiente de sensibilidade hídrica negativo: -0.50"},
      // Ky 0 to 3: FAO-33 stays below about 1.5.
      {"Ky of 3.5", season("50 50\n0.2 0.4\n3.5\n" + std::string(kc)),
       "Ky = 3.5 fora de 0 a 3: a FAO-33 não passa de cerca de 1.5"},
      {"Ky of 1e30", season("50 50\n0.2 0.4\n1e30\n" + std::string(kc)),
       "Ky = 1e+30 fora de 0 a 3: a FAO-33 não passa de cerca de 1.5"},
      {"Kc point 20/ 1 for 20/10", season("50 50\n0.2 0.4\n1\n1\n5\n15/04\n10/05\n20/06\n25/08\n20/ 1\n"
                                          "0.35 0.35 1.2 1.2 0.6\n"),
       "Data de Kc ou de corte fora do período cultural: 20/01"},
      // A sign separates: 20/-1 is 20 January, outside the season.
      {"Kc point 20/-1", season("50 50\n0.2 0.4\n1\n1\n5\n15/04\n10/05\n20/06\n25/08\n20/-1\n"
                                "0.35 0.35 1.2 1.2 0.6\n"),
       "Data de Kc ou de corte fora do período cultural: 20/01"},
      // The physical limits: Kc 0 to 3.2, root depth 0 to 10 m.
      {"Kc of 1e38", season("50 50\n0.2 0.4\n1\n1\n5\n15/04\n10/05\n20/06\n25/08\n20/09\n"
                            "0.35 0.35 1e38 1.2 0.6\n"),
       "Kc = 1e+38 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"Kc point of -5", season("50 50\n0.2 0.4\n1\n1\n5\n15/04\n10/05\n20/06\n25/08\n20/09\n"
                                "0.35 -5 1.2 1.2 0.6\n"),
       "Kc = -5 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"constant Kc of 4", "    3    2   A   F\n01/03\n31/10\n50 50\n0.3 0.3\n0\n5\n4 4\n",
       "Kc = 4 fora de 0 a 3.2: nenhuma cultura o tem"},
      // Depths so large that 0.0001 m is lost in their precision: the steps
      // between equal depths still end, and the depth is then refused.
      {"root depths of 5e21 m", season("50 50\n5e21 5e21\n1\n" + std::string(kc)),
       "Fase A: Profundidade das raízes = 5e+21 m fora de 0 a 10 m: nenhuma cultura as tem"},
      {"automatic initial Kc of 500 rain days", season("50 50\n0.2 0.4\n1\n1\n5\n15/04\n10/05\n20/06\n25/08\n"
                                                       "20/09\n-5 500 1.2 1.2 0.6\n"),
       "Dias de chuva do Kc inicial automático impossíveis: 500"},
      {"root depth of 99999 m", season("50 50\n0.2 99999\n1\n" + std::string(kc)),
       "Fase F: Profundidade das raízes = 99999 m fora de 0 a 10 m: nenhuma cultura as tem"},
      {"Kc curve ending before the season", season("50 50\n0.2 0.4\n1\n2\n2\n15/04\n15/08\n0.4 1\n"),
       "O último Kc não está na última data das fases: 15/08"},
      {"cut after the season", "    2    2   A   F\n01/04\n30/09\n50 50\n0.4 0.4\n1\n3\n2\n15/05\n10/10\n"
                               "0.9 0.95 0.4 1.05\n",
       "Data de Kc ou de corte fora do período cultural: 10/10"},
      {"Kc code -1", season("50 50\n0.2 0.4\n1\n-1\n2\n15/04\n20/09\n0.4 1\n"),
       "Código de Kc -1 impossível numa cultura do tipo 1"},
      {"Kc code 6", "    2    2   A   F\n01/04\n30/09\n50 50\n0.4 0.4\n1\n6\n2\n15/05\n10/09\n0.9 0.95\n",
       "Código de Kc 6 impossível numa cultura do tipo 2"},
      {"constant crop with Kc code 1", "    3    2   A   F\n01/03\n31/10\n50 50\n0.3 0.3\n0\n1\n1 1\n",
       "Código de Kc 1 impossível numa cultura do tipo 3"},
      {"constant crop with cuts", "    3    2   A   F\n01/03\n31/10\n50 50\n0.3 0.3\n0\n3\n1 1\n",
       "Código de Kc 3 impossível numa cultura do tipo 3"},
  };
  for (const NamedRefusal& c : cases) {
    put("mau_CUL.txt", c.file);
    frame_.click(1, 1);  // the pause
    EXPECT_EQ(readCrop("mau"), kCropUnreadable) << c.name;
    EXPECT_EQ(row(3), msg6) << c.name;
    EXPECT_EQ(row(4), "mau") << c.name;
    if (c.why) {
      EXPECT_EQ(row(6), std::string(" ") + c.why) << c.name;
    }
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    EXPECT_FALSE(rt_.units.isOpen(kCropUnit)) << c.name;
  }
}

TEST_F(CropFile, DecimalCommasReadAsPoints) {
  // The example maize written by a spreadsheet with decimal commas.
  std::string comma = kMaize;
  for (char& ch : comma)
    if (ch == '.') ch = ',';
  put("milho_CUL.txt", comma);
  ASSERT_EQ(readCrop("milho"), 0);
  EXPECT_FLOAT_EQ(crop_.RENDOP(6), 60.0f);
  EXPECT_FLOAT_EQ(crop_.PROFRA(2), 0.30f);
  EXPECT_FLOAT_EQ(crop_.RKY, 1.25f);
  EXPECT_EQ(crop_.NCORTE, 5);
  EXPECT_FLOAT_EQ(crop_.RKC(3), 1.20f);
  EXPECT_FLOAT_EQ(crop_.RKC(5), 0.60f);
  // With a byte-order mark as some editors save it, the same crop.
  put("milho_CUL.txt", "\xEF\xBB\xBF" + std::string(kMaize));
  crop_ = {};
  ASSERT_EQ(readCrop("milho"), 0);
  EXPECT_EQ(crop_.ICULT, 1);
  EXPECT_EQ(crop_.NFASE, 6);
}

TEST_F(CropFile, MissingCropFileShowsTheMissingFileScreenWithoutPause) {
  IMUDA_ = 5;
  EXPECT_EQ(readCrop("nada"), kCropMissing);
  EXPECT_EQ(IMUDA_, 5);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "ERRO! NÃO FOI ENCONTRADO O FICHEIRO DE DADOS:"));
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "nada_CUL.txt"));
}

struct PeriodCase {
  const char* name;
  const char* section;
  int32_t first, last;
  int32_t IERRCC;
  const char* message;  // a line of the message, or "" for none
  int32_t from, to;     // the DKC filled with 0.1 x its index
};

TEST_F(CropFile, LecCptReadsMonthsOrTenDaysAndRefusesTheRest) {
  const PeriodCase cases[] = {
      {"monthly, stored months ignored", "1 1 12\n0.3 0.4 0.5 0.6 0.7 0.8 0.9\n", 3, 9, 0, "", 3, 9},
      {"ten-day", "3 3 9\n0.7 0.8 0.9\n1.0 1.1 1.2\n1.3 1.4 1.5\n1.6 1.7 1.8\n1.9 2.0 2.1\n2.2 2.3 2.4\n2.5 2.6 2.7\n",
       3, 9, 0, "", 7, 27},
      {"daily", "31 3 9\n", 3, 9, 1, " ERRO ! O programa só admite coeficientes culturais indicados por período", 0,
       -1},
      {"section missing", "", 3, 9, 1,
       " ERRO ! No ficheiro de dados com os coeficientes culturais por período de tempo", 0, -1},
      {"a value short", "1 3 5\n0.3 0.4\n", 3, 5, 1, " =====> REVEJA O FICHEIRO DE DADOS COM ESTES COEFICIENTES", 3,
       4},
  };
  for (const PeriodCase& c : cases) {
    put("kc_CUL.txt", c.section);
    ASSERT_EQ(rt_.units.open(kCropUnit, "kc_CUL.txt", FileStatus::Old), IoStatus::Ok);
    if (c.IERRCC != 0) frame_.click(1, 1);
    FArray<float, kMaxKcPoints> DKC{};
    int32_t ITEMPO = 0, IERRCC = -1;
    LECCPT(rt_, ITEMPO, c.first, c.last, DKC, IERRCC);
    rt_.units.close(kCropUnit);
    EXPECT_EQ(IERRCC, c.IERRCC) << c.name;
    if (*c.message) {
      EXPECT_TRUE(frame_.showsText(kScreenWindow, c.message)) << c.name;
    }
    for (int32_t k = 1; k <= 40; ++k) {
      const float want = k >= c.from && k <= c.to ? 0.1f * static_cast<float>(k) : 0.0f;
      EXPECT_NEAR(DKC(k), want, 1e-5) << c.name << " DKC(" << k << ")";
    }
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    frame_.clearScreen(false);
  }
}

TEST_F(CropFile, KyUpToThreeIsRead) {
  put("ky_CUL.txt", season("50 50\n0.2 0.4\n3\n1\n5\n15/04\n10/05\n20/06\n25/08\n20/09\n0.35 0.35 1.2 1.2 0.6\n"));
  ASSERT_EQ(readCrop("ky"), 0);
  EXPECT_FLOAT_EQ(crop_.RKY, 3.0f);
}

struct PeriodRefusal {
  const char* name;
  const char* section;  // after the Kc code 0
  int32_t first, last;  // the season's months
  const char* why;      // the reason line under the message
};

TEST_F(CropFile, LecCptRefusesKcNoCropHasWithTheValue) {
  const PeriodRefusal cases[] = {
      {"monthly Kc of 4", "1 3 5\n0.3 4 0.5\n", 3, 5, " Kc = 4 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"monthly Kc of -0.2", "1 3 5\n0.3 0.4 -0.2\n", 3, 5, " Kc = -0.2 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"ten-day Kc of 1e38", "3 3 4\n0 0.4 0.5\n0.6 1e38 0.8\n", 3, 4,
       " Kc = 1e+38 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"ten-day Kc of -1 in a first period", "3 3 4\n-1 0.4 0.5\n0.6 0.7 0.8\n", 3, 4,
       " Kc = -1 fora de 0 a 3.2: nenhuma cultura o tem"},
  };
  for (const PeriodRefusal& c : cases) {
    put("kc_CUL.txt", c.section);
    ASSERT_EQ(rt_.units.open(kCropUnit, "kc_CUL.txt", FileStatus::Old), IoStatus::Ok);
    frame_.click(1, 1);  // the pause
    FArray<float, kMaxKcPoints> DKC{};
    int32_t ITEMPO = 0, IERRCC = -1;
    LECCPT(rt_, ITEMPO, c.first, c.last, DKC, IERRCC);
    rt_.units.close(kCropUnit);
    EXPECT_EQ(IERRCC, 1) << c.name;
    EXPECT_TRUE(frame_.showsText(kScreenWindow,
                                 " ERRO ! No ficheiro de dados com os coeficientes culturais por período de tempo"))
        << c.name;
    EXPECT_TRUE(frame_.showsText(kScreenWindow, c.why)) << c.name;
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    frame_.clearScreen(false);
  }
  // The limit itself is a Kc a crop may have.
  put("kc_CUL.txt", "1 3 4\n0 3.2\n");
  ASSERT_EQ(rt_.units.open(kCropUnit, "kc_CUL.txt", FileStatus::Old), IoStatus::Ok);
  FArray<float, kMaxKcPoints> DKC{};
  int32_t ITEMPO = 0, IERRCC = -1;
  LECCPT(rt_, ITEMPO, 3, 4, DKC, IERRCC);
  rt_.units.close(kCropUnit);
  EXPECT_EQ(IERRCC, 0);
  EXPECT_FLOAT_EQ(DKC(4), 3.2f);
}

}  // namespace

namespace {

// Two stage dates one after the other that a year without 29 February puts on
// one day, on the calendar that begins at the first stage date, are refused
// with the reason that says so; in a year with it they are two days, and the
// stages run. By hand: from January or October, 29/02 runs as 01/03 in 1997;
// from March, a harvest 29/02 lies past the calendar's last day, 28/02, on
// the day after it, and the two are two days. In 1996 every pair is two
// days.
TEST(StagesOnOneDay, OnlyInAYearWithout29February) {
  struct Case {
    int32_t firstDay, firstMonth, day1, month1, day2, month2;
    bool oneDay;
  } cases[] = {
      {1, 1, 29, 2, 1, 3, true},    {1, 1, 28, 2, 29, 2, false}, {15, 10, 29, 2, 1, 3, true},
      {15, 10, 28, 2, 29, 2, false}, {1, 3, 28, 2, 29, 2, false}, {15, 3, 28, 2, 29, 2, false},
      {1, 3, 27, 2, 28, 2, false},  {1, 3, 27, 2, 29, 2, false}, {31, 9, 29, 2, 1, 3, true},
  };
  for (int32_t year : {1996, 1997}) {
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    for (const Case& c : cases) {
      SCOPED_TRACE(dayMonthText(c.firstDay, c.firstMonth) + ": " + dayMonthText(c.day1, c.month1) + " " +
                   dayMonthText(c.day2, c.month2) + " in " + std::to_string(year));
      CROP_PARAMETERS crop;
      crop.NFASE = 3;
      crop.ID(1) = c.firstDay;
      crop.IMF(1) = c.firstMonth;
      crop.ID(2) = c.day1;
      crop.IMF(2) = c.month1;
      crop.ID(3) = c.day2;
      crop.IMF(3) = c.month2;
      EXPECT_EQ(stageOrderFault(crop, cal),
                c.oneDay && year == 1997 ? onOneDayText("Datas das fases", c.day1, c.month1, c.day2, c.month2) : "");
    }
  }
  // One text for every list that names a year without 29 February: stage
  // dates, Kc points and cuts, capillary rates.
  EXPECT_EQ(onOneDayText("Datas das fases", 28, 2, 29, 2),
            "Datas das fases no mesmo dia num ano sem 29 de Fevereiro: 28/02 e 29/02");
  EXPECT_EQ(onOneDayText("Datas", 28, 2, 29, 2, 1997),
            "Datas no mesmo dia em 1997, um ano sem 29 de Fevereiro: 28/02 e 29/02");
  EXPECT_EQ(withoutLeapDayText(2001), "em 2001, um ano sem 29 de Fevereiro");
  EXPECT_EQ(withoutLeapDayText(0), "num ano sem 29 de Fevereiro");
}

}  // namespace
