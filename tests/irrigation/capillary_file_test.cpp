#include "irrigation/capillary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

constexpr const char* kReadMessage = "ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:";
constexpr const char* kEndMessage = "ERRO ! Encontrado o fim do ficheiro da ascensão capilar:";

class Capillary : public IrrigationFiles {
 protected:
  // Replies are typed lines; "#SIM" and "#NAO" answer the check of the values.
  std::vector<std::string> dialogue(int32_t option, const std::vector<std::string>& replies, int32_t& IERR) {
    openNew(kCapillaryUnit, "g_ASC.txt");
    for (const std::string& r : replies) {
      if (r == "#SIM") {
        clickSim();
      } else if (r == "#NAO") {
        clickNao();
      } else {
        frame_.type(r);
      }
    }
    PERASC(rt_, kCapillaryUnit, IERR, cal_, {NFASE, JULAN, ID, PROFRA}, option);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    rt_.units.close(kCapillaryUnit);
    return records("g_ASC.txt");
  }
  CAPILLARY_RISE readBack(int32_t& IERR) {
    rt_.units.open(kCapillaryUnit, path("g_ASC.txt"), FileStatus::Old);
    CAPILLARY_RISE rise;
    LEASCA(rt_, kCapillaryUnit, rise, IERR);
    rt_.units.close(kCapillaryUnit);
    return rise;
  }
  void knownCrop() {
    // Stage dates 1 May (day 121) and 1 August (day 213), roots from 0.2 to 1.0 m.
    NFASE = 2;
    ID(1) = 1, ID(2) = 1;
    JULAN(1) = JULIAN(1, 5, cal_);
    JULAN(2) = JULIAN(1, 8, cal_);
    PROFRA(1) = 0.2f, PROFRA(2) = 1.0f;
  }

  int32_t NFASE = 0;
  FArray<int32_t, 6> JULAN{}, ID{};
  FArray<float, 6> PROFRA{};
};

TEST_F(Capillary, ConstantRateIsWrittenReadAndShown) {
  int32_t IERR = -1;
  // 10.1 and -0.5 lie outside 0 to 10 mm/day, a word is no number.
  const auto r = dialogue(1, {"10.1", "-0.5", "muito", "2.5", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 0", "  2.5"}));
  const CAPILLARY_RISE rise = readBack(IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(rise.NDIAC, 0);
  EXPECT_EQ(rise.RASC(1), 2.5f);
  MOSASC(rt_, rise, 0, 0);
  EXPECT_TRUE(screenShows(" constante durante o período de rega ------> G= 2.5mm/dia"));
}

TEST_F(Capillary, ConstantRateOfZeroOrNaoWritesNothing) {
  int32_t IERR = -1;
  EXPECT_TRUE(dialogue(1, {"0"}, IERR).empty());
  EXPECT_EQ(IERR, 1);
  EXPECT_TRUE(dialogue(1, {"10", "#NAO"}, IERR).empty());
  EXPECT_EQ(IERR, 1);
}

TEST_F(Capillary, DatedRatesAreWrittenWithTabsAndReadBack) {
  int32_t IERR = -1;
  // 27 and -1 dates are refused; 31 April, 29 February 2001 and month 13 too.
  const auto r = dialogue(2, {"27", "-1", "2", "31/04", "29/02", "5/13", "5/07", "2.5", "27/07", "0", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 2", " 5\t 7\t  2.5", "27\t 7\t  0.0"}));
  const CAPILLARY_RISE rise = readBack(IERR);
  EXPECT_EQ(IERR, 0);
  ASSERT_EQ(rise.NDIAC, 2);
  EXPECT_EQ(rise.IDASC(1), 5);
  EXPECT_EQ(rise.IMASC(1), 7);
  EXPECT_EQ(rise.RASC(1), 2.5f);
  EXPECT_EQ(rise.IDASC(2), 27);
  EXPECT_EQ(rise.RASC(2), 0.0f);
}

TEST_F(Capillary, DatedRatesStepBackOneDateOrToTheCount) {
  int32_t IERR = -1;
  // "0/07" leaves the day at 0; the blank reply after it steps back.
  auto r = dialogue(2, {"3", "1/06", "1", "1/07", "2", "0/07", "", "15/07", "3", "1/08", "4", "#SIM"}, IERR);
  EXPECT_EQ(r, (std::vector<std::string>{" 3", " 1\t 6\t  1.0", "15\t 7\t  3.0", " 1\t 8\t  4.0"}));
  r = dialogue(2, {"2", "0/06", "", "1", "3/06", "1.5", "#SIM"}, IERR);
  EXPECT_EQ(r, (std::vector<std::string>{" 1", " 3\t 6\t  1.5"}));
}

TEST_F(Capillary, DatedRatesAskAgainForABlankFirstDateAndAfterAnUnreadableRate) {
  int32_t IERR = -1;
  const auto r = dialogue(2, {"1", "", "5/07", "muito", "6/07", "1", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 1", " 6\t 7\t  1.0"}));
}

TEST_F(Capillary, DatedRatesStartAgainAfterNao) {
  int32_t IERR = -1;
  const auto r = dialogue(2, {"1", "5/07", "1", "#NAO", "2", "1/06", "1", "1/07", "2", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 2", " 1\t 6\t  1.0", " 1\t 7\t  2.0"}));
}

TEST_F(Capillary, WithoutACropTheDatesStillFollowEachOtherAcrossTheYear) {
  int32_t IERR = -1;
  // 01/08 comes before 01/09 on the year that starts on 01/07, and 01/07
  // itself again; 01/02 follows 01/09 across the turn of the year.
  const auto r = dialogue(2, {"3", "1/07", "1", "1/09", "2", "1/08", "1/07", "1/02", "3", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 3", " 1\t 7\t  1.0", " 1\t 9\t  2.0", " 1\t 2\t  3.0"}));
  const CAPILLARY_RISE rise = readBack(IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(rise.NDIAC, 3);
}

TEST_F(Capillary, WithACropTheDatesIncreaseAndThePromptGivesTheRootDepth) {
  knownCrop();
  int32_t IERR = -1;
  // 20/04 lies before the season; the same date again is refused; on 16 June
  // (day 167) the roots reach 0.2 + 0.8 x 46 / 92 = 0.6 m; 11 mm/day is too much.
  const auto r = dialogue(2, {"3", "20/04", "1", "20/04", "16/06", "11", "2", "1/08", "3", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r, (std::vector<std::string>{" 3", "20\t 4\t  1.0", "16\t 6\t  2.0", " 1\t 8\t  3.0"}));
  EXPECT_TRUE(screenShows("  Fora do período de rega ========> G="));
  EXPECT_TRUE(screenShows("  Prof. radicular =0.60m ==========> G="));
  EXPECT_TRUE(screenShows("  Prof. radicular =1.00m ==========> G="));
}

TEST_F(Capillary, LeascaReadsEveryLayoutOfAnEntry) {
  struct Case {
    const char* text;
    int32_t NDIAC;
    std::vector<int32_t> days, months;
    std::vector<float> rates;
  };
  const Case cases[] = {
      {"-1\nqualquer coisa\n", -1, {}, {}, {}},
      {"0\n2.5\n", 0, {}, {}, {2.5f}},
      {"1\n27/07\n3.0\n", 1, {27}, {7}, {3.0f}},      // the rate on the next line
      {"1\n27/07 3.0\n9.5\n", 1, {27}, {7}, {9.5f}}, // always: the rest of a date record is not read
      {"1\n 5-07\t2.5\n1.5\n", 1, {5}, {7}, {1.5f}},
      {"1\n 5\t 7\t  2.5\n", 1, {5}, {7}, {2.5f}},  // as the dialogue writes it
      {"1\n5 7\n2.5\n", 1, {5}, {7}, {2.5f}},         // free-form goes on to the next line
      {"2\n01/6\n1\n15,6,3\n", 2, {1, 15}, {6, 6}, {1, 3}},
      {"1\n15/06\n1,5\n", 1, {15}, {6}, {1.5f}},     // decimal commas
      // Dates that cross the turn of the year once still follow each other.
      {"3\n1 11 1\n1 1 2\n28 2 3\n", 3, {1, 1, 28}, {11, 1, 2}, {1, 2, 3}},
      {"2\n31/12\n1\n 1/01\n2\n", 2, {31, 1}, {12, 1}, {1, 2}},
      {"1\n15\t6\t2,25\n", 1, {15}, {6}, {2.25f}},
      {"0\n2,5\n", 0, {}, {}, {2.5f}},
      {"\xEF\xBB\xBF" "0\n2.5\n", 0, {}, {}, {2.5f}},  // a byte-order mark
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path("l_ASC.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kCapillaryUnit, path("l_ASC.txt"), FileStatus::Old), IoStatus::Ok);
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    LEASCA(rt, kCapillaryUnit, rise, IERR);
    EXPECT_EQ(IERR, 0) << c.text;
    EXPECT_EQ(rise.NDIAC, c.NDIAC) << c.text;
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
      const long k = static_cast<long>(i) + 1;
      EXPECT_EQ(rise.RASC(k), c.rates[i]) << c.text;
      if (c.NDIAC > 0) {
        EXPECT_EQ(rise.IDASC(k), c.days[i]) << c.text;
        EXPECT_EQ(rise.IMASC(k), c.months[i]) << c.text;
      }
    }
    EXPECT_TRUE(frame.screenLines(kScreenWindow).empty()) << c.text;
  }
}

TEST_F(Capillary, LeascaRefusesWhatItCannotRead) {
  // Three dates a month from 1 January, in order: 36 fill the year.
  auto many = [](int n) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i)
      text += std::to_string(i % 3 * 10 + 1) + "\t" + std::to_string(i / 3 % 12 + 1) + "\t1.0\n";
    return text;
  };
  struct Case {
    std::string text;
    int32_t IERR;
  };
  const Case cases[] = {
      {"3\n01/6\n2.0\n15 6 3\n", 2},  // two entries of three
      {"1\n27/07\n", 2},             // ends before the rate
      {"0\n", 2},
      {"", 2},
      {"0\nmuito\n", 1},
      {"1\n31/13\n2\n", 1},
      {"1\n5 13 2\n", 1},  // a month the calendar does not have
      {"1\n0 7 2\n", 1},
      {"1\n31 6 2\n", 0},      // a stored 31/06 is 1 July
      {"1\n30/02\n2\n", 0},   // counted on into March
      {"1\n32 6 2\n", 1},      // no month has it
      {"1\n123/ 4 2\n", 1},    // no day of three digits
      {"1\n27/07\nmuito\n", 1},
      {"1\n15/06 31.2\n", 2},  // the rate of a date record is on the next one
      // The third character is no separator: not a date record. A free-form
      // read stops at the slash, and an entry without its month and G is no entry.
      {"1\n5/07\n2.5\n", 1},
      {"2\n1/6 1\n15,6,3\n", 1},
      {"-2\n", 1},
      // Dates out of order: the rates would be spread backwards over the season.
      {"3\n1 7 2.0\n1 5 0.5\n15 9 1.0\n", 1},
      {"2\n1 7 1\n1 7 2\n", 0},  // two on one day: a step in the rise
      {"4\n1 11 1\n1 3 1\n1 10 1\n1 12 1\n", 1},  // round the year more than once
      {many(37), 1},  // the arrays hold 36, and two spare entries for the fitting
      {many(36), 0},
      // A rate no ground water gives: 0 to 15 mm/day.
      {"0\n3.4e38\n", 1},
      {"0\n-1\n", 1},
      {"0\n15\n", 0},
      {"1\n27/07\n16\n", 1},
      {"1\n27 7 nan\n", 1},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path("e_ASC.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kCapillaryUnit, path("e_ASC.txt"), FileStatus::Old), IoStatus::Ok);
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    frame.click(1, 1);  // the pause after the line of a date counted on
    LEASCA(rt, kCapillaryUnit, rise, IERR);
    EXPECT_EQ(IERR, c.IERR) << c.text.substr(0, 20);
    EXPECT_EQ(frame.showsText(kScreenWindow, kReadMessage), c.IERR == 1) << c.text.substr(0, 20);
    EXPECT_EQ(frame.showsText(kScreenWindow, kEndMessage), c.IERR == 2) << c.text.substr(0, 20);
    // The message names the file it could not read.
    EXPECT_EQ(frame.showsText(kScreenWindow, "e_ASC.txt"), c.IERR != 0) << c.text.substr(0, 20);
    if (c.text == "0\n3.4e38\n") {
      EXPECT_TRUE(frame.showsText(kScreenWindow,
                                  " Ascensão capilar = 3.4e+38 mm/dia fora de 0 a 15 mm/dia: mais do que a maior ET0"));
    }
    EXPECT_LE(rise.NDIAC, 36);
  }
}

TEST_F(Capillary, LeascaNamesTheDatesOutOfOrder) {
  std::ofstream(path("o_ASC.txt"), std::ios::binary) << "3\n 1\t 7\t  2.0\n 1\t 5\t  0.5\n15\t 9\t  1.0\n";
  ASSERT_EQ(rt_.units.open(kCapillaryUnit, path("o_ASC.txt"), FileStatus::Old), IoStatus::Ok);
  CAPILLARY_RISE rise;
  int32_t IERR = 0;
  LEASCA(rt_, kCapillaryUnit, rise, IERR);
  EXPECT_EQ(IERR, 1);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, kReadMessage));
  // 01/05 may follow 01/07 across the turn of the year; 15/09 then comes back.
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "Datas fora de ordem: 01/05 e 15/09"));
}

// The order of the rates is checked on the calendar a run spreads them
// over: the one that begins at the list's first rate (the rates may begin
// before the crop's season), of the year run when known, else with
// 29 February. On files from March, 1997 (the water year's day 1 is 1/03):
// 15/01 is day 321, 28/02 day 365, and 29/02, counted on to 1 March in the
// calendar from January that 15/01 begins, is day 1, 45 days after 15/01 as
// the list counts them: read, as its twin 15/01, 28/02, 01/03 is. A list
// from 1/03 begins its calendar in March: 29/02 after 28/02 counts on past
// that calendar's end and lies on its last day, 28/02, day 365: two rates
// on one day, a step in the rise, read as its twin 1/03, 28/02, 28/02 is,
// the line naming the day it runs as. In 1996 29/02 is day 366 and each
// list is read. With no year known (the file work), the calendar has
// 29 February: every list is read.
TEST_F(Capillary, LeascaChecksTheOrderOnTheListsCalendar) {
  // Reads `file` as a run of `yearRun` does (0: no year known, the file
  // work), clicking through the pause that follows lines of dates counted on
  // where the list is read with some (`pauses`).
  auto readRates = [&](const char* file, int32_t yearRun, bool pauses) {
    std::ofstream(path("m_ASC.txt"), std::ios::binary) << file;
    EXPECT_EQ(rt_.units.open(kCapillaryUnit, path("m_ASC.txt"), FileStatus::Old), IoStatus::Ok);
    CALENDAR_TABLES year;
    if (yearRun != 0) MUDREF(3, year, yearRun);
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    forgetCountedOn(rt_);
    if (pauses) frame_.click(1, 1);
    LEASCA(rt_, kCapillaryUnit, rise, IERR, nullptr, yearRun != 0 ? &year : nullptr, yearRun);
    rt_.units.close(kCapillaryUnit);
    return IERR;
  };
  struct Case {
    const char* file;
    int32_t year;  // 0: no year known
    int32_t IERR;
    bool named = false;  // a date named as counted on, and read: a pause
    const char* line = "A data 29/02 da ascensão capilar não existe: conta como 01/03";
  };
  const char* fromJanuary = "3\n15\t 1\t0.5\n28\t 2\t1.0\n29\t 2\t2.0\n";
  const char* fromJanuaryTwin = "3\n15\t 1\t0.5\n28\t 2\t1.0\n 1\t 3\t2.0\n";
  const char* fromMarch = " 3\n 1\t 3\t0.5\n28\t 2\t1.0\n29\t 2\t2.0\n";
  const Case cases[] = {
      {fromJanuary, 1997, 0, true}, {fromJanuaryTwin, 1997, 0}, {fromJanuary, 1996, 0}, {fromJanuary, 0, 0},
      {fromMarch, 1997, 0, true, "A data 29/02 da ascensão capilar não existe: conta como o fim do calendário, 28/02"},
      {" 3\n 1\t 3\t0.5\n28\t 2\t1.0\n28\t 2\t2.0\n", 1997, 0},
      {fromMarch, 1996, 0},
      {fromMarch, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " in " + std::to_string(c.year));
    EXPECT_EQ(readRates(c.file, c.year, c.named), c.IERR);
    if (c.named) {
      EXPECT_TRUE(frame_.showsText(kScreenWindow, c.line));
    }
    EXPECT_FALSE(frame_.showsText(kScreenWindow, "Datas no mesmo dia"));
  }
  // A list that only a year without 29 February runs: 29/02 counted on to
  // 1 March begins a calendar from March, where 15/07 is day 137 and 31/02,
  // counted on into that calendar's first month, lies on its last day, 28/02,
  // day 365: read in 1997, as its twin 1/03, 15/07, 28/02 is. In 1996 the
  // calendar begins in February: 31/02 is 2 March, day 31, before 15/07 (day
  // 168): refused. The file work, with no year known, reads it, as it reads
  // a crop file that some year runs (31/02 named there as 2 March). The
  // refusal of 1996, which 1997 runs, names its year.
  const char* onlyWithout29 = "3\n29\t 2\t0.5\n15\t 7\t1.0\n31\t 2\t2.0\n";
  const Case someYear[] = {{onlyWithout29, 1997, 0, true},
                           {"3\n 1\t 3\t0.5\n15\t 7\t1.0\n28\t 2\t2.0\n", 1997, 0},
                           {onlyWithout29, 1996, 1},
                           {onlyWithout29, 0, 0, true}};
  for (const Case& c : someYear) {
    SCOPED_TRACE(std::string(c.file) + " in " + std::to_string(c.year));
    EXPECT_EQ(readRates(c.file, c.year, c.named), c.IERR);
    if (c.IERR == 1) {
      EXPECT_TRUE(frame_.showsText(kScreenWindow, "Datas fora de ordem em 1996: 15/07 e 31/02"));
    }
  }
  // Dates that fall back stay out of order, in the year run too.
  for (const char* file : {"3\n 1\t 3\t0.5\n 1\t 6\t1.0\n 1\t 5\t2.0\n"}) {
    SCOPED_TRACE(file);
    std::ofstream(path("m_ASC.txt"), std::ios::binary) << file;
    ASSERT_EQ(rt_.units.open(kCapillaryUnit, path("m_ASC.txt"), FileStatus::Old), IoStatus::Ok);
    CALENDAR_TABLES year;
    MUDREF(3, year, 1997);
    CAPILLARY_RISE rise;
    std::string why;
    int32_t IERR = -1;
    LEASCA(rt_, kCapillaryUnit, rise, IERR, &why, &year);
    rt_.units.close(kCapillaryUnit);
    EXPECT_EQ(IERR, 1);
    EXPECT_EQ(why, "Datas fora de ordem: 01/06 e 01/05");
  }
}

TEST_F(Capillary, MosascWritesTheConstantOrTheDatedRatesToTheReport) {
  openNew(kResultsReportUnit, "eco_SAI.txt");
  CAPILLARY_RISE rise;
  rise.RASC(1) = 2.5f;
  MOSASC(rt_, rise, 1, 1);
  rise.NDIAC = 2;
  rise.IDASC(1) = 5, rise.IMASC(1) = 7, rise.RASC(1) = 2.5f;
  rise.IDASC(2) = 27, rise.IMASC(2) = 7, rise.RASC(2) = 0;
  MOSASC(rt_, rise, 1, 1);
  rt_.units.close(kResultsReportUnit);
  const std::vector<std::string> expected = {
      "", "", " Potencial de ascensão capilar :", " constante durante o período de rega ------> G= 2.5mm/dia",
      "", "", " Potencial de ascensão capilar", " Calculado, por período de tempo, a partir dos valores:", "",
      " no dia  5/ 7 ---------> G= 2.5 mm/dia", " no dia 27/ 7 ---------> G= 0.0 mm/dia",
  };
  EXPECT_EQ(records("eco_SAI.txt"), expected);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

}  // namespace

// Rates 1/02, 30/02, 1/03, 15/06 follow each other in 1996, where 30/02 is
// 1 March, and not in 1997, where it is 2 March, after the rate 1/03: the
// refusal holds only in 1997 and names that year, as a crop file's does; a
// list out of order in every year names none.
TEST_F(Capillary, ARefusalThatHoldsInItsYearOnlyNamesIt) {
  struct Case {
    const char* text;
    int32_t year;
    int32_t IERR;
    const char* shown;
  } cases[] = {
      {"4\n 1\t 2\t0.5\n30\t 2\t1.0\n 1\t 3\t2.0\n15\t 6\t1.0\n", 1997, 1, "Datas fora de ordem em 1997: 30/02 e 01/03"},
      {"4\n 1\t 2\t0.5\n30\t 2\t1.0\n 1\t 3\t2.0\n15\t 6\t1.0\n", 1996, 0, nullptr},
      {"3\n 1\t 7\t  2.0\n 1\t 5\t  0.5\n15\t 9\t  1.0\n", 1997, 1, "Datas fora de ordem: 01/05 e 15/09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + ": " + c.text);
    std::ofstream(path("y_ASC.txt"), std::ios::binary) << c.text;
    ScriptFrame frame;
    Runtime rt(frame);
    ASSERT_EQ(rt.units.open(kCapillaryUnit, path("y_ASC.txt"), FileStatus::Old), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, c.year);
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    frame.click(1, 1);  // the pause after the line of a date counted on
    LEASCA(rt, kCapillaryUnit, rise, IERR, nullptr, &cal, c.year);
    EXPECT_EQ(IERR, c.IERR);
    if (c.shown != nullptr) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.shown)) << c.shown;
    }
  }
}
