// The P-ETc consultation of the base data ("Opção 2", then "Opção 4"): the
// crop and the two stations typed with no soil and no output code, one year
// or the mean year, the table of precipitation minus crop evapotranspiration
// per period in the results window and its bars, then the base-data menu.
//
// The fixture is written here: a station "beira" of 2002 and 2003, both with
// monthly ET0 (mm/day) 1.0 1.5 2.5 3.0 4.5 5.5 6.5 6.0 4.0 2.5 1.5 1.0, no rain
// in 2002 and monthly rain (mm) 60 50 40 35 20 10 2 4 15 60 70 80 in 2003, a
// crop "pe" from 15/03 to 31/08 of constant Kc 0.80; and a daily station
// "beira_dia" of 2002 and 2003, ET0 4.0 mm/day every day and, in 2003, 10 mm
// of rain on 5 June only, with a crop "curta" of stage dates 01/06, 11/06 and
// 20/06 and constant Kc 0.50.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_field.h"
#include "frame/script/script_runner.h"
#include "run/rain_deficit.h"
#include "shell/main_program.h"
#include "shell/run_driver.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;
namespace fs = std::filesystem;

namespace {

// A monthly file of 2002 and 2003: one row of twelve months a year.
std::string monthlyFile(const std::vector<double>& y2002, const std::vector<double>& y2003) {
  std::string text = "    1\n   2   1   12\n2002\n";
  char cell[16];
  for (const auto* year : {&y2002, &y2003}) {
    for (double v : *year) {
      std::snprintf(cell, sizeof cell, "%7.2f", v);
      text += cell;
    }
    text += "\n";
  }
  return text;
}

// A daily file of 2002 and 2003: for each year 31 rows of the twelve months,
// -77 where a month has no such day; `value(year, month, day)` gives the rest.
template <typename F>
std::string dailyFile(F value) {
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text = "   31\n   2   1   12\n";
  char cell[16];
  for (int year : {2002, 2003}) {
    text += std::to_string(year) + "\n";
    for (int d = 1; d <= 31; ++d) {
      for (int m = 1; m <= 12; ++m) {
        std::snprintf(cell, sizeof cell, "%7.2f", d <= days[m - 1] ? value(year, m, d) : -77.0);
        text += cell;
      }
      text += "\n";
    }
  }
  return text;
}

std::string cropFile(const std::vector<std::string>& dates, const std::string& kc) {
  std::string text = "    3    " + std::to_string(dates.size()) + (dates.size() == 2 ? "   A   F   \n" : "   A   B   F   \n");
  std::string depths, fractions;
  for (const std::string& d : dates) {
    text += d + "\n";
    depths += "  50.00";
    fractions += "   0.50";
  }
  return text + depths + "\n" + fractions + "\n   0.00\n 5\n   " + kc + "   " + kc + "\n";
}

struct Consultation {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  std::vector<RAIN_DEFICIT_BARS> bars;
  std::vector<std::string> yearsAfter;  // CARACT as each consultation left it

  Consultation() {
    const std::vector<double> et0{1.0, 1.5, 2.5, 3.0, 4.5, 5.5, 6.5, 6.0, 4.0, 2.5, 1.5, 1.0};
    start.write("beira_ET0.txt", monthlyFile(et0, et0));
    start.write("beira_PRE.txt", monthlyFile(std::vector<double>(12, 0.0), {60, 50, 40, 35, 20, 10, 2, 4, 15, 60, 70, 80}));
    start.write("pe_CUL.txt", cropFile({"15/ 3", "31/ 8"}, "0.80"));
    start.write("beira_dia_ET0.txt", dailyFile([](int, int, int) { return 4.0; }));
    start.write("beira_dia_PRE.txt",
                dailyFile([](int y, int m, int d) { return y == 2003 && m == 6 && d == 5 ? 10.0 : 0.0; }));
    start.write("curta_CUL.txt", cropFile({" 1/ 6", "11/ 6", "20/ 6"}, "0.50"));
    program.state().rainDeficitBars = [this](Runtime&, RUN_STATE&, const RAIN_DEFICIT_BARS& b) {
      bars.push_back(b);
    };
    program.targets().simulationRun = [this](Runtime& r, RUN_STATE& s) {
      const targets::RunExit exit = runSimulation(r, s);
      yearsAfter.push_back(s.codes.CARACT);
      return exit;
    };
    frame.click(5, 5);
    frame.clickText("Opção 2");
  }

  // One consultation from the base-data menu back to it.
  void consult(const std::string& crop, const std::string& station, const std::vector<std::string>& years) {
    frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
    frame.clickText("Opção 4: P-ETc durante o período de rega");
    frame.clickText("<aqui>");
    frame.type(crop);
    frame.clickText("<aqui>");
    frame.type(station);
    // A blank rain station takes the ET0 station's code; the check follows.
    frame.clickText("<aqui>");
    frame.type("");
    frame.clickText("<SIM>");
    for (const std::string& y : years) {
      frame.expect("ou escreva MEDIO para trabalhar com valores do ano médio");
      frame.type(y);
    }
    frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
  }
  int run() {
    frame.clickText("Opção 5: Volta ao menu anterior");
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
    return runLogic(frame, [this](Frame&) { program.run(); }, out);
  }
  // The lines of the results window, without trailing blanks.
  std::vector<std::string> results() const {
    std::vector<std::string> lines;
    for (int win : frame.openWindows())
      if (trimRight(frame.windowTitle(win)) == "Resultados")
        for (const GraphicText& t : frame.graphicTexts(win)) lines.emplace_back(trimRight(t.text));
    return lines;
  }
};

std::string line(int from, int to, double p, double etc, double et0, double kc) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "  %3d-%3d     %7.1f    %7.1f    %7.1f    %7.1f    %7.1f", from, to, p, etc, p - etc,
                et0, kc);
  return buf;
}

// (1X, "D_Juliano:", 3X, "Precip.", 4X, "   ETc ", 4X, " P-ETc ", 4X, "   ETo ", 4X, "    Kc "), trailing blank dropped.
const std::string kHeading = std::string(" D_Juliano:") + "   " + "Precip." + "    " + "   ETc " + "    " + " P-ETc " +
                             "    " + "   ETo " + "    " + "    Kc";

// Monthly, 2003: March to August, each line P = the month's rain and
// ETc = ET0 x 0.80 x the month's days, labelled by the days it sums, from
// the day before the first of them to the last (January and February make
// 59 days): March 73-90, August 212-242. As in the
// balance, the season runs from the start of its first stage date, 15/03
// (day 74), to the start of its last, 31/08 (day 243): March is charged over
// days 74 to 90, 17 days, rain 40 x 17 / 31 = 21.935 mm and ETc
// 2.5 x 0.80 x 17 = 34.0 mm; August over days 213 to 242, 30 days, rain
// 4 x 30 / 31 = 3.871 mm and ETc 6.0 x 0.80 x 30 = 144.0 mm.
TEST(RainDeficit, MonthlyTableAndBarsOfOneYear) {
  Consultation c;
  // A sequence of years is refused: one year only.
  c.consult("pe", "beira", {"2002-2003", "2003"});
  ASSERT_EQ(c.run(), 0) << c.out.str();

  const std::vector<std::string> expected{
      kHeading,
      line(73, 90, 40.0 * 17 / 31, 2.5 * 0.8 * 17, 2.5, 0.8),  // March: 21.9 and 34.0
      line(90, 120, 35.0, 3.0 * 0.8 * 30, 3.0, 0.8),   // April: 72.0
      line(120, 151, 20.0, 4.5 * 0.8 * 31, 4.5, 0.8),  // May: 111.6
      line(151, 181, 10.0, 5.5 * 0.8 * 30, 5.5, 0.8),  // June: 132.0
      line(181, 212, 2.0, 6.5 * 0.8 * 31, 6.5, 0.8),   // July: 161.2
      line(212, 242, 4.0 * 30 / 31, 6.0 * 0.8 * 30, 6.0, 0.8),  // August: 3.9 and 144.0
  };
  EXPECT_EQ(c.results(), expected);

  ASSERT_EQ(c.bars.size(), 1u);
  const RAIN_DEFICIT_BARS& b = c.bars[0];
  EXPECT_EQ(b.IRCONT, 7);
  EXPECT_EQ(b.ICODE, 5);
  EXPECT_EQ(b.MESI, 3);
  EXPECT_EQ(b.IANO, 2003);
  EXPECT_EQ(b.title, "Balanço Pe-ETc: no ano de 2003");
  const float x[] = {59, 90, 120, 151, 181, 212, 243};
  const float y[] = {40.0f * 17 / 31 - 34.0f, -37.0f, -91.6f, -122.0f, -159.2f, 4.0f * 30 / 31 - 144.0f};
  for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(b.XGRAF(i), x[i - 1]) << i;
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(b.YGRAF(i), y[i - 1], 1e-3) << i;
  ASSERT_EQ(c.yearsAfter.size(), 1u);
  EXPECT_EQ(trimRight(c.yearsAfter[0]), "");
}

// The mean year is titled as such, and its rain is the mean of the two
// years, half of 2003's; a second consultation follows from the base-data
// menu.
TEST(RainDeficit, TheMeanYearIsTitledAsSuch) {
  Consultation c;
  c.consult("pe", "beira", {"MEDIO"});
  c.consult("pe", "beira", {"2003"});
  ASSERT_EQ(c.run(), 0) << c.out.str();
  ASSERT_EQ(c.bars.size(), 2u);
  EXPECT_EQ(c.bars[0].title, "Balanço Pe-ETc: ano medio     ");
  EXPECT_EQ(c.bars[1].title, "Balanço Pe-ETc: no ano de 2003");
  const float y[] = {20.0f * 17 / 31 - 34.0f, 17.5f - 72.0f, 10.0f - 111.6f,
                     5.0f - 132.0f,          1.0f - 161.2f, 2.0f * 30 / 31 - 144.0f};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(c.bars[0].YGRAF(i), y[i - 1], 1e-3) << i;
  EXPECT_EQ(c.yearsAfter, (std::vector<std::string>{std::string(9, ' '), std::string(9, ' ')}));
}

// A station whose rain of 2002 holds no value from March to August (-77, as
// a column converted from September 2002 on holds them): the mean year of
// those months is 2003's, the one year that holds them, not half of it as a
// year read as 0 would make it.
TEST(RainDeficit, TheMeanYearTakesTheYearsThatHoldAValue) {
  Consultation c;
  const std::vector<double> et0{1.0, 1.5, 2.5, 3.0, 4.5, 5.5, 6.5, 6.0, 4.0, 2.5, 1.5, 1.0};
  c.start.write("parcial_ET0.txt", monthlyFile(et0, et0));
  c.start.write("parcial_PRE.txt", monthlyFile({30, 30, -77, -77, -77, -77, -77, -77, 30, 30, 30, 30},
                                               {60, 50, 40, 35, 20, 10, 2, 4, 15, 60, 70, 80}));
  c.consult("pe", "parcial", {"MEDIO"});
  ASSERT_EQ(c.run(), 0) << c.out.str();
  ASSERT_EQ(c.bars.size(), 1u);
  const float y[] = {40.0f * 17 / 31 - 34.0f, 35.0f - 72.0f, 20.0f - 111.6f, 10.0f - 132.0f, 2.0f - 161.2f,
                     4.0f * 30 / 31 - 144.0f};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(c.bars[0].YGRAF(i), y[i - 1], 1e-3) << i;
}

// Daily: one line per day the season charges, 01/06 to 19/06 (days 152 to
// 170 of 2003: the season ends at the start of 20/06), each labelled from its
// day to the next, the last one 170-171; P - ETc = rain - 4.0 x 0.50; then
// the sums of the two stages: days 152 to 161, ten days of -2.0 with the
// 10 mm of 5 June, and days 162 to 170, nine days of -2.0.
TEST(RainDeficit, DailyTableWithTheStages) {
  Consultation c;
  c.consult("curta", "beira_dia", {"2003"});
  ASSERT_EQ(c.run(), 0) << c.out.str();
  std::vector<std::string> expected{kHeading};
  for (int day = 152; day <= 170; ++day) expected.push_back(line(day, day + 1, day == 156 ? 10.0 : 0.0, 2.0, 4.0, 0.5));
  expected.insert(expected.end(), {" -99", " POR FASES:", "  Pe-ETm       Períodos", "   -10.0    1/ 6 a 11/ 6",
                                   "   -18.0   11/ 6 a 20/ 6"});
  EXPECT_EQ(c.results(), expected);
  ASSERT_EQ(c.bars.size(), 1u);
  EXPECT_EQ(c.bars[0].IRCONT, 19);
  EXPECT_FLOAT_EQ(c.bars[0].XGRAF(1), 152.0f);
  EXPECT_FLOAT_EQ(c.bars[0].XGRAF(19), 170.0f);
  EXPECT_FLOAT_EQ(c.bars[0].YGRAF(5), 8.0f);
  EXPECT_EQ(c.bars[0].MESI, 6);
}

// The P-ETc table of a crop, year and station charges the days the season
// balance charges: the sums of its rain and ETc columns are the rain and the
// ETm of the season report of the same crop, year and stations, on a monthly,
// a ten-day and a daily pair of the example folder (maize, 15/04 to 20/09).
TEST(RainDeficit, TotalsEqualTheSeasonReport) {
  struct Case {
    const char* station;
    const char* year;
  };
  for (const Case k : {Case{"beja", "1995"}, Case{"beja_dec", "1995"}, Case{"beja_dia", "2019"}}) {
    SCOPED_TRACE(k.station);
    Consultation c;
    fs::copy(ZORVAL_EXAMPLES_DIR, c.start.path(), fs::copy_options::recursive | fs::copy_options::skip_existing);
    c.start.write("petc_REG.txt", std::string("P-ETc\nmilho\nfranco\n") + k.station + "\n" + k.station +
                                      "\npetc\n" + k.year + "\npleno\nN\nN\n");
    double rain = 0, etc = 0;
    c.program.state().rainDeficitBars = [&](Runtime&, RUN_STATE& s, const RAIN_DEFICIT_BARS&) {
      for (const RAIN_DEFICIT_LINE& l : rainDeficitTable(static_cast<RUN_DATA&>(s)).lines) {
        rain += l.P;
        etc += l.ETc;
      }
    };
    c.consult("milho", k.station, {k.year});
    c.frame.clickText("Opção 5: Volta ao menu anterior");
    c.frame.clickText("Opção 3");
    c.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    c.frame.clickText("<aqui>");
    c.frame.type("petc");
    c.frame.clickText("<SIM>");
    c.frame.clickText("Opção 9");
    c.frame.clickText("Opção 7");
    ASSERT_EQ(runLogic(c.frame, [&](Frame&) { c.program.run(); }, c.out), 0) << c.out.str();
    // The report's F6.1 values: the number after the text, up to " mm".
    const std::string report = c.start.read("petc_SAI.txt");
    auto reported = [&](const std::string& text) {
      const std::size_t at = report.find(text);
      EXPECT_NE(at, std::string::npos) << text;
      return at == std::string::npos ? -1.0 : std::stod(report.substr(at + text.size(), 7));
    };
    EXPECT_GT(etc, 300.0);
    EXPECT_NEAR(etc, reported("(ETm) ="), 0.051);
    EXPECT_NEAR(rain, reported("rega-> "), 0.051);
  }
}

}  // namespace
