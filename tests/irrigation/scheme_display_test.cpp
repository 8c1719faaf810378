#include "irrigation/scheme_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "irrigation/scheme_file.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

class SchemeEcho : public IrrigationFiles {
 protected:
  void SetUp() override {
    IrrigationFiles::SetUp();
    openNew(kResultsReportUnit, "eco_SAI.txt");
  }
  std::vector<std::string> report() {
    rt_.units.close(kResultsReportUnit);
    return records("eco_SAI.txt");
  }
  FArray<int32_t, 6> ID{}, IMF{};
};

const std::string kSeedLine = " % da RU preenchida na zona inicial ------------------> ";
const std::string kLowerLine = " % da RU nas restantes camadas de solo ---------------> ";
const std::string kDaysLine = " nº de dias, antes da colheita, para terminar a rega -> ";

TEST_F(SchemeEcho, MosiniWritesTheTitleTheSoilWaterAndTheDaysOfItsType) {
  SCHEME_HEADER h;
  h.MENUGR = 1;
  h.PERSEM = 0.75f;
  h.HUMINI = 0.5f;
  h.NATEFI = 10;
  MOSINI(rt_, h, 1, 1);
  h.MENUGR = 6;  // the report leaves out the days of type 6
  MOSINI(rt_, h, 1, 1);
  const std::string title1 = "  " + fitField("REGA VISANDO O RENDIMENTO MÁXIMO (Esq. Tipo 1)", 60);
  const std::string title6 = "  " + fitField("CALCULO DAS NECESSIDADES GLOBAIS DE REGA (Esq. Tipo 6)", 60);
  const std::vector<std::string> expected = {
      "", title1, kSeedLine + "  75.0", kLowerLine + "  50.0", kDaysLine + " 10",
      "", title6, kSeedLine + "  75.0", kLowerLine + "  50.0",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
}

TEST_F(SchemeEcho, MosiniOnTheScreenShowsTheDaysOfTypeSixButNoneOfTypeThree) {
  SCHEME_HEADER h;
  h.MENUGR = 6;
  h.NATEFI = 7;
  MOSINI(rt_, h, 0, 0);
  EXPECT_TRUE(screenShows(kDaysLine + "  7"));
  h.MENUGR = 3;
  MOSINI(rt_, h, 0, 0);  // clears the screen first
  EXPECT_TRUE(screenShows("FIXAÇÃO DO DIA EM QUE SE REALIZA A REGA (Esq. Tipo 3)"));
  EXPECT_FALSE(screenShows("nº de dias"));
  h.MENUGR = 9;  // no title for it: nothing is shown
  MOSINI(rt_, h, 0, 1);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
  EXPECT_TRUE(report().empty());
}

TEST_F(SchemeEcho, MosslrWritesTheHeadingTheIntervalsAndTheDepthOfEachRecord) {
  ID(1) = 15, IMF(1) = 5, ID(2) = 10, IMF(2) = 6, ID(3) = 20, IMF(3) = 7;
  SCHEME_THRESHOLDS global;  // scheme 6
  global.PEROP(1) = global.PEROP(2) = -1;
  global.DOTVOL = 1;
  MOSSLR(rt_, global, ID, IMF, 3, 1, 1, 2);
  SCHEME_THRESHOLDS ofRu;
  ofRu.PERRG(1) = 0.8f;
  ofRu.PERRG(2) = 0.65f;
  ofRu.DOTPER = 0.9f;
  MOSSLR(rt_, ofRu, ID, IMF, 3, 1, 1, 2);
  SCHEME_THRESHOLDS ratio;
  ratio.SOLER(1) = 0.6f;
  ratio.SOLER(2) = 0.75f;
  ratio.DOTVOL = 0.9f;
  MOSSLR(rt_, ratio, ID, IMF, 3, 1, 1, 2);
  SCHEME_THRESHOLDS moisture;
  moisture.HUMMI(1) = 12.5f;
  moisture.HUMMI(2) = 14;
  moisture.HUMMAI = 28;
  MOSSLR(rt_, moisture, ID, IMF, 3, 1, 1, 3);
  SCHEME_THRESHOLDS limit;
  limit.PEROP(1) = 0.8f;
  limit.PEROP(2) = 0.9f;
  limit.DOTVOL = 35;
  MOSSLR(rt_, limit, ID, IMF, 3, 1, 1, 2);
  const std::vector<std::string> expected = {
      "", " Início da rega no Limite da Reserva Fac. Utilizável",
      "", " Volume da rega: --------------------------> " + std::string("   1.0 mm"),
      "", " Percentagem da R.U. que desencadeia a rega :",
      " de 15/ 5 a 10/ 6 ------->   80.0 %",
      " de 10/ 6 a 20/ 7 ------->   65.0 %",
      "", " Volume da rega: --> variável até se atingir  90.0% da R.U.",
      "", " Relação ETc/ETm que desencadeia a rega :",
      " de 15/ 5 a 10/ 6 ------->    0.6",
      " de 10/ 6 a 20/ 7 ------->    0.8",  // the half rounds away from zero
      "", " Volume da rega: --> variável para manter a relação ETa/ETm indicada",
      "", " Teor de humidade (% ponderal) a partir da qual se rega ",
      " de 15/ 5 a 10/ 6 ------->   12.5",
      " de 10/ 6 a 20/ 7 ------->   14.0",
      "", " Volume da rega: --> variável até se atingir  28.0% de humidade",
      "", " % do Limite de Rend. Optimo que desencadeia a rega :",
      " de 15/ 5 a 10/ 6 ------->   80.0 %",
      " de 10/ 6 a 20/ 7 ------->   90.0 %",
      "", " Volume da rega: --------------------------> " + std::string("  35.0 mm"),
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(SchemeEcho, MosslrWithoutACropNumbersThePhasesOnTheScreenOnly) {
  SCHEME_THRESHOLDS t;
  t.PERRG(1) = 0.8f;
  t.PERRG(2) = 0.7f;
  t.DOTVOL = 30;
  MOSSLR(rt_, t, ID, IMF, 3, 0, 1, 2);
  EXPECT_TRUE(screenShows(" 1ª fase ------->   80.0 %"));
  EXPECT_TRUE(screenShows(" 2ª fase ------->   70.0 %"));
  const std::vector<std::string> expected = {
      "", " Percentagem da R.U. que desencadeia a rega :",
      "", " Volume da rega: --------------------------> " + std::string("  30.0 mm"),
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(SchemeEcho, MosslrWithNeitherDestinationWritesNothing) {
  ID(1) = 1, IMF(1) = 5, ID(2) = 1, IMF(2) = 6;
  SCHEME_THRESHOLDS t;
  t.SOLER(1) = 0.6f;
  t.DOTVOL = 0.9f;
  MOSSLR(rt_, t, ID, IMF, 2, 1, 0, 2);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
  EXPECT_TRUE(report().empty());
}

TEST_F(SchemeEcho, MosproShowsDepthsInMmAndFractionsInPercent) {
  IRRIGATION_CALENDAR c;
  c.NREGPR = 3;
  c.IDPR(1) = 15, c.IMPR(1) = 6, c.VOLUME(1) = 0.7f;
  c.IDPR(2) = 2, c.IMPR(2) = 7, c.VOLUME(2) = 20;
  c.IDPR(3) = 20, c.IMPR(3) = 7, c.VOLUME(3) = 1.001f;  // the smallest depth in mm
  MOSPRO(rt_, c, 1, 1);
  const std::vector<std::string> expected = {
      "      1ª rega --> dia 15/ 6 ------>  70.00% da RU",
      "      2ª rega --> dia  2/ 7 ------>   20.0 mm",
      "      3ª rega --> dia 20/ 7 ------>    1.0 mm",
  };
  EXPECT_EQ(report(), expected);
}

// The echo shows each date of a scheme file as the file writes it, whatever
// the year's calendar makes of it: 29/02, a day of 1996 and 2000 only, 30/02
// and 31/04, which no year has, and a plain date read alike in leap and
// common years, on calendars from January and from March. The counted-on
// line of the reader stays the one place that names the day such a date
// runs as, so 29/02 has one in the common years only. The reader keeps the
// irrigations in day order: on a calendar from January 29/02 (day 60),
// 30/02 (61), 31/04 (121 or 122) and 15/06 stay in the file's order; from
// March 31/04 is day 31 + 31 = 62, 15/06 is 31 + 30 + 31 + 15 = 107, and
// 30/02 comes after the 337 days of March to January, as 29/02 does in a
// leap year; in a common year 29/02, the first entry of the file, runs as
// the day it counts on to, 1/03, day 1, and comes first.
TEST_F(SchemeEcho, MosproShowsEachDateOfTheSchemeFileAsWrittenInEveryYear) {
  const std::string file = "4\n29/02\n20\n30/02\n-1\n31/04\n0.5\n15/06\n35\n";
  const std::vector<std::string> fromJanuary = {
      "      1ª rega --> dia 29/ 2 ------>   20.0 mm",
      "      2ª rega --> dia 30/ 2 ------> repõe a RU (não é rega)",
      "      3ª rega --> dia 31/ 4 ------>  50.00% da RU",
      "      4ª rega --> dia 15/ 6 ------>   35.0 mm",
  };
  const std::vector<std::string> fromMarch = {
      "      1ª rega --> dia 31/ 4 ------>  50.00% da RU",
      "      2ª rega --> dia 15/ 6 ------>   35.0 mm",
      "      3ª rega --> dia 29/ 2 ------>   20.0 mm",
      "      4ª rega --> dia 30/ 2 ------> repõe a RU (não é rega)",
  };
  const std::vector<std::string> fromMarchCommon = {
      "      1ª rega --> dia 29/ 2 ------>   20.0 mm",
      "      2ª rega --> dia 31/ 4 ------>  50.00% da RU",
      "      3ª rega --> dia 15/ 6 ------>   35.0 mm",
      "      4ª rega --> dia 30/ 2 ------> repõe a RU (não é rega)",
  };
  struct Case {
    int32_t month;  // the calendar's first month
    int32_t year;   // the year of its February
    bool leap;
  } const cases[] = {
      {1, 1996, true}, {1, 1997, false}, {1, 1999, false}, {1, 2000, true},
      {3, 1996, true}, {3, 1997, false}, {3, 1999, false}, {3, 2000, true},
  };
  for (const Case& c : cases) {
    const std::string name = "e" + std::to_string(c.month) + "_" + std::to_string(c.year);
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path(name + "_ESQ.txt"), std::ios::binary) << file;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path(name + "_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    ASSERT_EQ(rt.units.open(kResultsReportUnit, path(name + "_SAI.txt"), FileStatus::New), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(c.month, cal, c.year);
    IRRIGATION_CALENDAR calendar;
    int32_t IERR = -1;
    frame.click(1, 1);  // the pause after the lines of the dates counted on
    LEPRO(rt, kSchemeUnit, cal, calendar, IERR, kSchemeFixedDates, nullptr, {1, c.month});
    ASSERT_EQ(IERR, 0) << name;
    EXPECT_EQ(frame.showsText(kScreenWindow, "A data 29/02 do esquema de rega não existe"), !c.leap) << name;
    EXPECT_TRUE(frame.showsText(kScreenWindow, "A data 30/02 do esquema de rega não existe")) << name;
    EXPECT_TRUE(frame.showsText(kScreenWindow, "A data 31/04 do esquema de rega não existe")) << name;
    MOSPRO(rt, calendar, 1, 1);
    rt.units.close(kResultsReportUnit);
    const std::vector<std::string>& expected = c.month == 1 ? fromJanuary : c.leap ? fromMarch : fromMarchCommon;
    EXPECT_EQ(records(name + "_SAI.txt"), expected) << name;
  }
}

// An irrigation the season does not take is named by the day it would be
// given on: 30/02 after harvest runs as the calendar's end, 28/02, and is
// one line with an irrigation written 28/02 (the season ends at the start of
// its last day), and so is 29/02 there, counted on in this year as 30/02
// is, as 28/02 written out; 31/11 counted on to 1/12
// before a sowing 31/12 is 01/12.
// Season 1/03 (day 1) to 28/02 (day 365) on the water year from March 1997;
// on a water year from December 1997, 1/12 is day 1 and the season runs
// from 31/12 (day 31) to 30/11 (day 365).
TEST_F(SchemeEcho, IrrigationsOutsideTheSeasonAreNamedByTheDayTheyRunAs) {
  CALENDAR_TABLES cal;
  MUDREF(3, cal, 1997);
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = 1, JULAN(2) = 365;
  IRRIGATION_CALENDAR c;
  c.NREGPR = 4;
  c.IDPR(1) = 15, c.IMPR(1) = 5, c.NDREGA(1) = 76;
  c.IDPR(2) = 28, c.IMPR(2) = 2, c.NDREGA(2) = 365;
  c.IDPR(3) = 30, c.IMPR(3) = 2, c.NDREGA(3) = 366;
  c.IDPR(4) = 29, c.IMPR(4) = 2, c.NDREGA(4) = 366;
  frame_.expect("Click no mouse para continuar");
  frame_.click(10, 10);
  nameIrrigationsOutsideSeason(rt_, c, JULAN, 2, cal, {1, 3});
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  // 28/02 is the harvest day (365), inside the dates written but not
  // watered: the season ends at its start. 30/02, counted on past the
  // calendar's end, runs as its last day, 28/02, and gets that line too.
  const std::string end = "A rega de 28/02 cai no dia da colheita, que o período cultural não rega: "
                          "não é aplicada";
  const std::vector<std::string> lines = frame_.screenLines(kScreenWindow);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(end) != std::string::npos; }),
            1);
  EXPECT_FALSE(screenShows("A rega de 30/02"));
  EXPECT_FALSE(screenShows("A rega de 29/02"));
  EXPECT_FALSE(screenShows("A rega de 15/05"));

  forgetCountedOn(rt_);
  MUDREF(12, cal, 1997);
  JULAN(1) = 31, JULAN(2) = 365;
  c.NREGPR = 1;
  c.IDPR(1) = 31, c.IMPR(1) = 11, c.NDREGA(1) = 1;
  frame_.expect("Click no mouse para continuar");
  frame_.click(10, 10);
  nameIrrigationsOutsideSeason(rt_, c, JULAN, 2, cal, {31, 12});
  EXPECT_TRUE(screenShows("A rega de 01/12 fica fora do período cultural (31/12 a 30/11): não é aplicada"));
  EXPECT_FALSE(screenShows("31/11"));
}

// The line of an irrigation the season does not water, by where its day
// lies: before the sowing, on the harvest day (inside the dates written,
// but the season ends at its start), after the harvest; in a series each
// line names its year. Season 1/03 to 31/10 on the water year from January
// 1997: 1/03 is day 31 + 28 + 1 = 60, 31/10 is 273 + 31 = 304 (January to
// September 273 days), 28/02 is 59 and 1/11 is 305; 15/05 (135) is watered.
TEST_F(SchemeEcho, AnIrrigationNoSeasonDayTakesIsNamed) {
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 1997);
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = 60, JULAN(2) = 304;
  struct Case {
    int32_t day, month, number, seriesYear;
    const char* line;  // nullptr: no line
  };
  const Case cases[] = {
      {15, 5, 135, 0, nullptr},
      {1, 3, 60, 0, nullptr},
      {31, 10, 304, 0, "A rega de 31/10 cai no dia da colheita, que o período cultural não rega: não é aplicada"},
      {28, 2, 59, 0, "A rega de 28/02 fica fora do período cultural (01/03 a 31/10): não é aplicada"},
      {1, 11, 305, 0, "A rega de 01/11 fica fora do período cultural (01/03 a 31/10): não é aplicada"},
      {31, 10, 304, 1996,
       "A rega de 31/10 cai no dia da colheita, que o período cultural não rega: não é aplicada em 1996"},
      {1, 11, 305, 1997, "A rega de 01/11 fica fora do período cultural (01/03 a 31/10): não é aplicada em 1997"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + " " + std::to_string(c.seriesYear));
    forgetCountedOn(rt_);
    frame_.clearScreen(false);
    IRRIGATION_CALENDAR given;
    given.NREGPR = 1;
    given.IDPR(1) = c.day, given.IMPR(1) = c.month, given.NDREGA(1) = c.number;
    if (c.line != nullptr) {
      frame_.expect("Click no mouse para continuar");
      frame_.click(10, 10);
    }
    nameIrrigationsOutsideSeason(rt_, given, JULAN, 2, cal, {1, 3}, c.seriesYear);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    if (c.line != nullptr)
      EXPECT_TRUE(screenShows(c.line));
    else
      EXPECT_FALSE(screenShows("A rega de"));
  }
}

// On the screen a page ends above the question's row (28) and the pause's
// (29): from row 1, irrigations 1 to 27, whole when the pause shows, then 28
// to 30 on a cleared screen. The report alone pauses after every 25th line.
TEST_F(SchemeEcho, MosproPagesTheScreenAboveThePauseAndTheQuestion) {
  IRRIGATION_CALENDAR c;
  c.NREGPR = 30;
  for (int32_t i = 1; i <= 30; ++i) {
    c.IDPR(i) = i;
    c.IMPR(i) = 6;
    c.VOLUME(i) = 25;
  }
  frame_.expect("      1ª rega --> dia  1/ 6 ------>   25.0 mm");
  frame_.expect("     27ª rega --> dia 27/ 6 ------>   25.0 mm");
  frame_.expect("Click no mouse para continuar");
  frame_.click(10, 10);
  MOSPRO(rt_, c, 0, 0);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_FALSE(screenShows("27ª rega"));
  EXPECT_EQ(frame_.rowText(kScreenWindow, 1), "     28ª rega --> dia 28/ 6 ------>   25.0 mm");
  EXPECT_TRUE(screenShows("30ª rega"));

  frame_.click(10, 10);
  MOSPRO(rt_, c, 1, 1);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(report().size(), 30u);
}

// A refill (a negative amount) says what it does in a line that fits, never
// stars; so do an interval of 100 days or more and a refill at type 4.
TEST_F(SchemeEcho, RefillsAndLongIntervalsFitTheirLines) {
  IRRIGATION_CALENDAR c;
  c.NREGPR = 2;
  c.IDPR(1) = 1, c.IMPR(1) = 5, c.VOLUME(1) = 30;
  c.IDPR(2) = 20, c.IMPR(2) = 5, c.VOLUME(2) = -1;
  MOSPRO(rt_, c, 1, 1);
  IRRIGATION_CALENDAR o;
  o.NREGPR = 2;
  o.NDREGA(1) = 10, o.NDREGA(2) = 130;
  o.VOLUME(1) = 30, o.VOLUME(2) = -100;
  MOSOPT(rt_, o, 1, 1);
  const std::vector<std::string> expected = {
      "      1ª rega --> dia  1/ 5 ------>   30.0 mm",
      "      2ª rega --> dia 20/ 5 ------> repõe a RU (não é rega)",
      "",
      "",
      "     Intervalo mínimo entre regas ----------------------->  120 dias",
      "",
      "      1ª rega -->   30.0 mm",
      "      2ª rega --> repõe a RU (não é rega)",
  };
  EXPECT_EQ(report(), expected);
  for (const std::string& line : report()) EXPECT_EQ(line.find('*'), std::string::npos) << line;
}

TEST_F(SchemeEcho, MosoptShowsTheIntervalOfTheFirstTwoIrrigationsAndEachVolume) {
  IRRIGATION_CALENDAR one;
  one.NREGPR = 1;
  one.NDREGA(1) = 100;
  one.VOLUME(1) = 30;
  MOSOPT(rt_, one, 1, 1);
  IRRIGATION_CALENDAR three;
  three.NREGPR = 3;
  three.NDREGA(1) = 100, three.NDREGA(2) = 112, three.NDREGA(3) = 124;
  three.VOLUME(1) = 30, three.VOLUME(2) = 35.5f, three.VOLUME(3) = 40;
  MOSOPT(rt_, three, 1, 1);
  const std::vector<std::string> expected = {
      "",
      "      1ª rega -->   30.0 mm",
      "",
      "",
      "     Intervalo mínimo entre regas -----------------------> 12 dias",
      "",
      "      1ª rega -->   30.0 mm",
      "      2ª rega -->   35.5 mm",
      "      3ª rega -->   40.0 mm",
  };
  EXPECT_EQ(report(), expected);
}

}  // namespace
