#include "irrigation/restriction_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen.h"
#include "common/text_field.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

// Records of a restriction file: numbers compared by value, dates as written.
void expectRecords(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].find('/') != std::string::npos) {
      EXPECT_EQ(actual[i], expected[i]) << "record " << i + 1;
    } else {
      EXPECT_EQ(onlyValue(actual[i]), std::stof(expected[i])) << "record " << i + 1;
    }
  }
}

class Restrictions : public IrrigationFiles {
 protected:
  void SetUp() override {
    IrrigationFiles::SetUp();
    // Season 1 May (day 121) to 30 September (day 273) of 2001.
    JULAN(1) = JULIAN(1, 5, cal_);
    JULAN(2) = JULIAN(30, 9, cal_);
  }
  // Runs the dialogue on a new file and returns its records.
  // Replies are typed lines; "#SIM" and "#NAO" answer the check of the values.
  std::vector<std::string> dialogue(int32_t MENULI, const std::vector<std::string>& replies, int32_t& IERR) {
    openNew(kRestrictionUnit, "r_RES.txt");
    script(replies);
    PERRES(rt_, kRestrictionUnit, MENULI, work, cal_, {JULAN, NFASE, 0, 0}, IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    rt_.units.close(kRestrictionUnit);
    return records("r_RES.txt");
  }
  void script(const std::vector<std::string>& replies) {
    for (const std::string& r : replies) {
      if (r == "#SIM") {
        clickSim();
      } else if (r == "#NAO") {
        clickNao();
      } else {
        frame_.type(r);
      }
    }
  }
  WATER_RESTRICTIONS readBack(int32_t& IERR) {
    rt_.units.open(kRestrictionUnit, path("r_RES.txt"), FileStatus::Old);
    WATER_RESTRICTIONS r;
    LEREST(rt_, kRestrictionUnit, cal_, r, IERR, 1, "r");
    rt_.units.close(kRestrictionUnit);
    return r;
  }

  FArray<int32_t, 6> JULAN{};
  int32_t NFASE = 2;
  WATER_RESTRICTIONS work;
};

TEST_F(Restrictions, LerestReadsBothKinds) {
  openWith(kRestrictionUnit, "a_RES.txt", "1\n7\n01/06\n31/08\n");
  WATER_RESTRICTIONS r;
  r.NUMPER = 3;
  int32_t IERR = -1;
  LEREST(rt_, kRestrictionUnit, cal_, r, IERR, 1, "a");
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r.INTERV, 7);
  EXPECT_EQ(r.INTINI, 152);  // 31 + 28 + 31 + 30 + 31 days before June, then 1
  EXPECT_EQ(r.INTFIM, 243);  // 212 days before August, then 31
  EXPECT_EQ(r.NUMPER, 0);

  // Any kind but 1 is read as periods; the factor scales every volume.
  openWith(kRestrictionUnit, "b_RES.txt", "3\n2\n 1/ 6\n30/ 6\n60\n1-7\n15/7\n40.5\n");
  r.INTERV = 9;
  LEREST(rt_, kRestrictionUnit, cal_, r, IERR, 2, "b");
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r.INTERV, 0);
  EXPECT_EQ(r.NUMPER, 2);
  EXPECT_EQ(r.INICLI(1), 152);
  EXPECT_EQ(r.IFIMLI(1), 181);
  EXPECT_EQ(r.INICLI(2), 182);
  EXPECT_EQ(r.IFIMLI(2), 196);
  EXPECT_EQ(r.VOL(1), 120);
  EXPECT_EQ(r.VOL(2), 81);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

// Every refusal names what is wrong, on the row below the file's code.
TEST_F(Restrictions, LerestRefusesWhatItCannotRead) {
  auto periods = [](int n) {
    std::string text = "2\n" + std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) text += " 1/ 6\n 2/ 6\n10\n";
    return text;
  };
  struct Case {
    std::string text;
    int32_t IERR;
    const char* why;
  };
  const Case cases[] = {
      {"2\n1\n31/13\n 1/ 7\n10\n", 1,
       "início do 1º período: \"31/13\" não é uma data dd/mm (dia 1 a 31, mês 1 a 12)"},
      {"1\n7\n01/06\n", 1, "O ficheiro acaba antes de: fim da restrição"},  // ends before the range's last day
      {"2\n2\n 1/ 6\n30/ 6\n60\n", 1, "O ficheiro acaba antes de: início do 2º período"},
      {"2\n1\n 1/ 6\n30/ 6\n", 1, "O ficheiro acaba antes de: volume do 1º período"},
      {"2\n1\n 1/ 6\n30/ 6\nmuito\n", 1, "Não é um número: volume do 1º período"},
      {"1\nsete\n01/06\n31/08\n", 1, "Não é um número: intervalo mínimo entre regas"},
      {"", 1, "O ficheiro acaba antes de: tipo de restrição"},
      {"2\n-1\n", 1, "Número de períodos = -1 fora de 0 a 20"},
      {"1\n-7\n01/06\n31/08\n", 1, "Intervalo mínimo = -7 dias fora de 0 a 366 dias"},  // days forward
      {"1\n-2147483648\n01/06\n31/08\n", 1, "Intervalo mínimo = -2147483648 dias fora de 0 a 366 dias"},
      {"1\n367\n01/06\n31/08\n", 1, "Intervalo mínimo = 367 dias fora de 0 a 366 dias"},  // past any year
      {"1\n7\n01/06\n31/09\n", 0, ""},  // a stored 31/09 is 1 October
      {"1\n7\n01/02\n29/02\n", 0, ""},  // 1 March in 2001
      {"2\n1\n 1/ 6\n3006\n10\n", 1,
       "fim do 1º período: \"3006\" não é uma data dd/mm (dia 1 a 31, mês 1 a 12)"},  // no separator
      {"1\n7\n01/06\n31/08\n", 0, ""},
      {"2\n1\n 1/ 6\n30/ 6\n60,5\n", 0, ""},  // a decimal comma
      {"\xEF\xBB\xBF" "1\n7\n01/06\n31/08\n", 0, ""},  // a byte-order mark
      {periods(21), 1, "Número de períodos = 21 fora de 0 a 20"},  // twenty periods at most
      {periods(20), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path("c_RES.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kRestrictionUnit, path("c_RES.txt"), FileStatus::Old), IoStatus::Ok);
    WATER_RESTRICTIONS r;
    int32_t IERR = -1;
    frame.click(1, 1);  // the pause after the line of a date counted on
    LEREST(rt, kRestrictionUnit, cal_, r, IERR, 1, "restricao_norte");
    EXPECT_EQ(IERR, c.IERR);
    EXPECT_EQ(frame.showsText(kScreenWindow, kRestrictionMessage), c.IERR == 1);
    EXPECT_EQ(frame.showsText(kScreenWindow, "restricao_norte"), c.IERR == 1);
    if (c.IERR == 1) {
      EXPECT_EQ(frame.rowText(kScreenWindow, 6), std::string(" ") + c.why);
    }
    EXPECT_LE(r.NUMPER, 20);
  }
}

TEST_F(Restrictions, IntervalDialogueWritesItsRecordsOnceConfirmed) {
  int32_t IERR = -1;
  // An unreadable interval is asked again; an end not after the start asks the
  // start again; "<NÃO>" asks everything again.
  const auto r = dialogue(1,
                          {"sete", "7", "01/06", "01/06", "05/06", "10/06", "#NAO",  //
                           "8", "01/07", "31/07", "#SIM"},
                          IERR);
  EXPECT_EQ(IERR, 0);
  expectRecords(r, {"1", "8", " 1/ 7", "31/ 7"});
  EXPECT_EQ(work.INTERV, 8);
  const WATER_RESTRICTIONS back = readBack(IERR);
  EXPECT_EQ(back.INTERV, 8);
  EXPECT_EQ(back.INTINI, 182);
  EXPECT_EQ(back.INTFIM, 212);
}

TEST_F(Restrictions, IntervalDialogueStepsBackAndRefusesDatesOutsideTheSeason) {
  int32_t IERR = -1;
  // 10/10 lies after the season; "0/06" leaves the day at 0 and a blank reply
  // then steps back to the interval.
  const auto r = dialogue(1, {"5", "10/10", "0/06", "", "6", "02/05", "30/09", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  expectRecords(r, {"1", "6", " 2/ 5", "30/ 9"});
  EXPECT_TRUE(screenShows(" ATENÇÃO ! Indicou uma data fora do período de rega"));
}

TEST_F(Restrictions, AnIntervalOrACountOfZeroGivesUpAndClosesTheFile) {
  for (int32_t MENULI : {1, 2}) {
    int32_t IERR = -1;
    openNew(kRestrictionUnit, "z_RES.txt");
    frame_.type("0");
    PERRES(rt_, kRestrictionUnit, MENULI, work, cal_, {JULAN, NFASE, 0, 0}, IERR);
    EXPECT_EQ(IERR, 1);
    EXPECT_FALSE(rt_.units.isOpen(kRestrictionUnit));
    expectRecords(records("z_RES.txt"), {std::to_string(MENULI)});
  }
}

TEST_F(Restrictions, PeriodDialogueTestsCountsAndTheOrderOfPeriods) {
  int32_t IERR = -1;
  // 25 periods are too many; period 2 may start on the last day of period 1
  // but not the day before.
  const auto r = dialogue(2,
                          {"25", "2", "01/06", "30/06", "60",  //
                           "29/06", "30/06", "31/07", "40", "#SIM"},
                          IERR);
  EXPECT_EQ(IERR, 0);
  expectRecords(r, {"2", "2", " 1/ 6", "30/ 6", "60", "30/ 6", "31/ 7", "40"});
  const WATER_RESTRICTIONS back = readBack(IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(back.NUMPER, 2);
  EXPECT_EQ(back.INICLI(2), 181);
  EXPECT_EQ(back.IFIMLI(2), 212);
  EXPECT_EQ(back.VOL(1), 60);
  EXPECT_EQ(back.VOL(2), 40);
}

TEST_F(Restrictions, PeriodDialogueStepsBackOnePeriodOrToTheCount) {
  int32_t IERR = -1;
  // Day 0 at period 3 removes period 2 and asks it again.
  auto r = dialogue(2,
                    {"3", "01/06", "10/06", "10", "11/06", "20/06", "20",  //
                     "0/06", "",                                             //
                     "12/06", "21/06", "25", "22/06", "30/06", "30", "#SIM"},
                    IERR);
  expectRecords(r, {"2", "3", " 1/ 6", "10/ 6", "10", "12/ 6", "21/ 6", "25", "22/ 6", "30/ 6", "30"});

  // Day 0 at period 1 removes the count and asks it again.
  r = dialogue(2, {"2", "0/06", "", "1", "01/06", "30/06", "50", "#SIM"}, IERR);
  expectRecords(r, {"2", "1", " 1/ 6", "30/ 6", "50"});
}

TEST_F(Restrictions, PeriodDialogueStartsAgainAfterNao) {
  int32_t IERR = -1;
  // A negative volume asks the last day again.
  const auto r = dialogue(2,
                          {"1", "01/06", "30/06", "50", "#NAO",  //
                           "1", "01/07", "31/07", "-5", "20/07", "70", "#SIM"},
                          IERR);
  EXPECT_EQ(IERR, 0);
  expectRecords(r, {"2", "1", " 1/ 7", "20/ 7", "70"});
}

TEST_F(Restrictions, WithoutACropThePeriodsAreAskedInTwoCalls) {
  int32_t IERR = -1;
  openNew(kRestrictionUnit, "n_RES.txt");
  JULAN(1) = -1;
  frame_.type("2");
  PERRES(rt_, kRestrictionUnit, 2, work, cal_, {JULAN, NFASE, 0, 0}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_TRUE(screenShows(" 1º PERIODO :"));
  EXPECT_TRUE(screenShows(" Dia e mês do início do período (ex 05/07) ========>"));

  // The caller has read 5/07 and built a calendar that starts in July.
  CALENDAR_TABLES july;
  MUDREF(7, july, 2001);
  JULAN(1) = 0;
  JULAN(2) = 365;
  script({"31/07", "60", "01/08", "31/08", "40", "#SIM"});
  PERRES(rt_, kRestrictionUnit, 2, work, july, {JULAN, 2, 5, 7}, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(JULAN(1), 5);
  rt_.units.close(kRestrictionUnit);
  expectRecords(records("n_RES.txt"), {"2", "2", " 5/ 7", "31/ 7", "60", " 1/ 8", "31/ 8", "40"});
}

TEST_F(Restrictions, WithoutACropAnIntervalTakesAnyRealDate) {
  int32_t IERR = -1;
  JULAN(1) = -1;
  // Day 0 steps back; a blank reply and 31 April are asked again.
  const auto r = dialogue(1, {"7", "0", "7", "", "31/04", "05/07", "9-9", "#SIM"}, IERR);
  EXPECT_EQ(IERR, 0);
  expectRecords(r, {"1", "7", " 5/ 7", " 9/ 9"});
}

class RestrictionEcho : public Restrictions {
 protected:
  void SetUp() override {
    Restrictions::SetUp();
    openNew(kResultsReportUnit, "eco_SAI.txt");
  }
  std::vector<std::string> report() {
    rt_.units.close(kResultsReportUnit);
    return records("eco_SAI.txt");
  }
};

TEST_F(RestrictionEcho, MosresWritesTheIntervalOrThePeriodsFromDayNumbers) {
  WATER_RESTRICTIONS r;
  int32_t IERR = 0;
  MOSRES(rt_, r, cal_, 1, 1, 0, IERR);  // no restriction: nothing
  r.INTERV = 7;
  r.INTINI = 152;
  r.INTFIM = 243;
  MOSRES(rt_, r, cal_, 1, 1, 0, IERR);
  r.INTERV = 0;
  r.NUMPER = 2;
  r.INICLI(1) = 152, r.IFIMLI(1) = 181, r.VOL(1) = 60;
  r.INICLI(2) = 181, r.IFIMLI(2) = 212, r.VOL(2) = 37.25f;
  MOSRES(rt_, r, cal_, 1, 1, 0, IERR);
  EXPECT_EQ(IERR, 0);
  const std::vector<std::string> expected = {
      "",
      " Intervalo mínimo entre regas ----------------->  7 dias",
      " Esta restrição está activa entre: ------------>  1/ 6 e 31/ 8",
      "",
      " Períodos com limitação de água para rega:",
      " Volume máximo disponível -->  60.0mm ;    de  1/ 6 a 30/ 6",
      " Volume máximo disponível -->  37.3mm ;    de 30/ 6 a 31/ 7",  // 37.25 is exact: the half rounds away from zero
  };
  EXPECT_EQ(report(), expected);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

// Values a restriction file may hold that pass the lines' usual columns take
// wider ones, never stars: an interval of 120 days (up to 366 are read) and a
// volume of 12000 mm.
TEST_F(RestrictionEcho, MosresWidensTheFieldsOfLongIntervalsAndLargeVolumes) {
  WATER_RESTRICTIONS r;
  int32_t IERR = 0;
  r.INTERV = 120;
  r.INTINI = 152;
  r.INTFIM = 243;
  r.NUMPER = 1;
  r.INICLI(1) = 152, r.IFIMLI(1) = 181, r.VOL(1) = 12000;
  MOSRES(rt_, r, cal_, 1, 1, 0, IERR);
  const std::vector<std::string> expected = {
      "",
      " Intervalo mínimo entre regas -----------------> 120 dias",
      " Esta restrição está activa entre: ------------>  1/ 6 e 31/ 8",
      "",
      " Períodos com limitação de água para rega:",
      " Volume máximo disponível -->   12000.0mm ;    de  1/ 6 a 30/ 6",
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(RestrictionEcho, MosresReadsTheDatesAndVolumesOfAFile) {
  openWith(kRestrictionUnit, "f_RES.txt", "2\n2\n 1/ 6\n30/ 6\n60\n30/ 6\n31/ 7\n40\n");
  WATER_RESTRICTIONS r;
  int32_t MENULI = 0;
  rt_.units.readFree(kRestrictionUnit, MENULI);
  rt_.units.readFree(kRestrictionUnit, r.NUMPER);
  int32_t IERR = 0;
  MOSRES(rt_, r, cal_, 0, 0, 1, IERR, kRestrictionUnit);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r.VOL(2), 40);
  EXPECT_TRUE(screenShows(" Volume máximo disponível -->  40.0mm ;    de 30/ 6 a 31/ 7"));
  EXPECT_TRUE(report().empty());

  for (const char* text : {"2\n1\n31/13\n 1/ 7\n10\n", "2\n1\n 1/ 6\n", "2\n21\n", "1\n7\n 1/ 6\n"}) {
    openWith(kRestrictionUnit, "g_RES.txt", text);
    WATER_RESTRICTIONS g;
    rt_.units.readFree(kRestrictionUnit, MENULI);
    rt_.units.readFree(kRestrictionUnit, MENULI == 1 ? g.INTERV : g.NUMPER);
    IERR = 0;
    MOSRES(rt_, g, cal_, 0, 0, 1, IERR, kRestrictionUnit);
    EXPECT_EQ(IERR, 1) << text;
  }
}

}  // namespace
