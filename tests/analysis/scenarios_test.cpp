// Project scenarios on series needs files written here in the layout the
// series summary writes, with demands computed by hand.

#include "analysis/scenarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/series_summary.h"
#include "common/calendar.h"
#include "common/file_names.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "frame/script/script_runner.h"
#include "temp_folder.h"

namespace zorval {
namespace {

using test::TempStartFolder;
using Lines = std::vector<std::string>;

// A cell out of season in the series needs file.
constexpr float kMark = -1.0f;

// One year of a series needs file: three rows (ten-day periods) of one value
// per month of the season.
struct FrqYear {
  int year;
  std::vector<std::vector<float>> rows;
};

std::string cell(float v) {
  if (v == kMark) return "    - ";
  char s[16];
  std::snprintf(s, sizeof s, "%6.1f", static_cast<double>(v));
  return s;
}

// A series needs file: title, month line, year blocks, then a mean-year and a
// frequency block that no reader of the scenarios looks at.
std::string frqFile(const std::vector<std::string>& months, const std::vector<FrqYear>& years) {
  std::string out = "NECESSIDADES DECENDIAIS DE REGA\n\t";
  for (const auto& m : months) out += m + "\t";
  out += "\n";
  for (const FrqYear& y : years) {
    out += ' ';
    out += std::to_string(y.year);
    out += '\n';
    for (int d = 0; d < 3; ++d) {
      out += ' ';
      out += std::to_string(d + 1);
      out += "º dec.";
      for (float v : y.rows[static_cast<std::size_t>(d)]) {
        out += '\t';
        out += cell(v);
      }
      out += "\n";
    }
  }
  out += " Ano médio\t\n 1º dec.\t   9.9\n 2º dec.\t   9.9\n 3º dec.\t   9.9\n Mensal\t  29.7\t  29.7\n\t\t\n";
  out += "ANÁLISE FREQUENCIAL DAS NECESSIDADES DE REGA\n";
  return out;
}

// One season month (ABR) of the given value in every ten-day period.
std::string flatFrq(const std::vector<int>& years, float value) {
  std::vector<FrqYear> ys;
  for (int y : years) ys.push_back({y, {{value}, {value}, {value}}});
  return frqFile({"ABR"}, ys);
}

Lines linesOf(const std::string& text) {
  Lines out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Twelve F7.1 cells, each after a TAB (results rows) or before one (matrix rows).
std::string cells(const std::vector<float>& v, bool tabFirst) {
  std::string out;
  for (float x : v) {
    char s[16];
    std::snprintf(s, sizeof s, "%7.1f", static_cast<double>(x));
    out += tabFirst ? std::string("\t") + s : std::string(s) + "\t";
  }
  return out;
}

// Twelve months of a row: the given values from April on, 0 elsewhere.
std::vector<float> fromApril(std::vector<float> v) {
  std::vector<float> out(3, 0.0f);
  out.insert(out.end(), v.begin(), v.end());
  out.resize(12, 0.0f);
  return out;
}

class ScenariosTest : public ::testing::Test {
 protected:
  TempStartFolder start_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  std::ostringstream out_;

  // Runs the scenario "proj"; the clicks must answer every pause.
  int run(int clicks = 1) {
    for (int i = 0; i < clicks; ++i) frame_.click(5, 5);
    return runLogic(frame_, [this](Frame&) { CENARIOS(rt_, LIMPAM("proj", "CEN")); }, out_);
  }
  std::string screen() const {
    std::string s;
    for (const auto& l : frame_.screenLines(kScreenWindow)) s += l + "\n";
    return s;
  }
  bool shows(const std::string& text) const { return frame_.showsText(kScreenWindow, text); }
  Lines output() const { return linesOf(start_.read("output_proj.txt")); }
  void expectNothingWritten() const {
    EXPECT_FALSE(start_.exists("output_proj.txt"));
    for (int e = 1; e <= 20; ++e) EXPECT_FALSE(start_.exists("matriz_" + std::to_string(e) + ".txt")) << e;
  }
  void writeMilho() {
    start_.write("milho_FRQ.txt",
                 frqFile({"ABR", "MAI", "JUN"}, {{2001, {{10, 20, 30}, {12, 24, 36}, {kMark, 28, 40}}},
                                                 {2002, {{14, 22, 32}, {16, 26, 38}, {kMark, 30, 42}}}}));
  }
};

// Every value is the requirement x 0.5 = (v / 0.8) x 1 x 40 / 100.
TEST_F(ScenariosTest, OneCropByHand) {
  writeMilho();
  start_.write("proj_CEN.txt", "1\nmilho\t40\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_EQ(frame_.rowText(kScreenWindow, 16), "Resultados no ficheiro:");
  EXPECT_EQ(frame_.rowText(kScreenWindow, 17), "     output_proj.txt");
  EXPECT_EQ(frame_.pendingEvents(), 0u);

  const Lines expected = {
      "\tJAN\tFEV\tMAR\tABR\tMAI\tJUN\tJUL\tAGO\tSET\tOUT\tNOV\tDEZ\tANO",
      "         2001",
      "1º dec." + cells(fromApril({5, 10, 15}), true),
      "2º dec." + cells(fromApril({6, 12, 18}), true),
      "3º dec." + cells(fromApril({0, 14, 20}), true),
      "Mensal " + cells(fromApril({11, 36, 53}), true) + "\t  100.0",
      "         2002",
      "1º dec." + cells(fromApril({7, 11, 16}), true),
      "2º dec." + cells(fromApril({8, 13, 19}), true),
      "3º dec." + cells(fromApril({0, 15, 21}), true),
      "Mensal " + cells(fromApril({15, 39, 56}), true) + "\t  110.0",
      " Ano médio",
      "1º dec." + cells(fromApril({6, 10.5f, 15.5f}), true),
      "2º dec." + cells(fromApril({7, 12.5f, 18.5f}), true),
      "3º dec." + cells(fromApril({0, 14.5f, 20.5f}), true),
      "Mensal " + cells(fromApril({13, 37.5f, 54.5f}), true) + "\t  105.0",
      "",
      "Frequencia\tPonta\tAno  \tAnual\tAno  ",
      // Peaks: June's third period, 20 / 10 and 21 / 10 mm/day.
      "33.33\t 2.00\t2001\t 100.0\t2001",
      "66.67\t 2.10\t2002\t 110.0\t2002",
  };
  EXPECT_EQ(output(), expected);

  const Lines matrix = {
      "2001",
      cells(fromApril({5, 10, 15}), false),
      cells(fromApril({6, 12, 18}), false),
      cells(fromApril({0, 14, 20}), false),
      "2002",
      cells(fromApril({7, 11, 16}), false),
      cells(fromApril({8, 13, 19}), false),
      cells(fromApril({0, 15, 21}), false),
      " Ano médio",
      cells(fromApril({6, 10.5f, 15.5f}), false),
      cells(fromApril({7, 12.5f, 18.5f}), false),
      cells(fromApril({0, 14.5f, 20.5f}), false),
  };
  EXPECT_EQ(linesOf(start_.read("matriz_1.txt")), matrix);
  EXPECT_FALSE(start_.exists("matriz_2.txt"));
}

// trigo+milho on 40 %: 0.4 x (trigo / 0.5 x 2 + milho / 0.8 x 1).
TEST_F(ScenariosTest, SequenceAddsItsCropsUnderTheEntrysShare) {
  start_.write("trigo_FRQ.txt", flatFrq({2001, 2002}, 5.0f));   // 5 / 0.5 x 2 = 20
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));   // 8 / 0.8 x 1 = 10
  start_.write("proj_CEN.txt", "1\ntrigo+milho\t40\t50\t2\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  // 0.4 x 30 = 12 in each of April's periods, 36 in the month.
  const Lines out = output();
  ASSERT_GE(out.size(), 6u);
  EXPECT_EQ(out[2], "1º dec." + cells(fromApril({12}), true));
  EXPECT_EQ(out[5], "Mensal " + cells(fromApril({36}), true) + "\t   36.0");
}

TEST_F(ScenariosTest, TheFirstCropOfASequenceIsReadFirst) {
  start_.write("proj_CEN.txt", "1\ntrigo+milho\t40\t50\t2\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_TRUE(shows("O ficheiro => trigo_FRQ.txt")) << screen();
  EXPECT_TRUE(shows("Não existe na diretoria corrente"));
  expectNothingWritten();
}

TEST_F(ScenariosTest, AreaSharesUpToAHundredAskNothing) {
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
  start_.write("proj_CEN.txt", "2\nmilho\t60\t80\t1\nmilho\t40\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_FALSE(shows("maior que 100"));
  // 8 / 0.8 x 60 / 100 = 6 and x 40 / 100 = 4: the project's 10 each period.
  EXPECT_EQ(output()[2], "1º dec." + cells(fromApril({10}), true));
}

TEST_F(ScenariosTest, AreaSharesAboveAHundredAsk) {
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
  start_.write("proj_CEN.txt", "2\nmilho\t61\t80\t1\nmilho\t40\t80\t1\n");
  frame_.expect("A soma das percentagens das áreas ocupadas pelas cultura é maior que 100");
  frame_.expect("Clique <SIM> para continuar ou <NÃO> para parar o programa");
  // <SIM>: the files are written as they would be without the question.
  frame_.clickText("<SIM>");
  ASSERT_EQ(run(), 0) << out_.str();
  // 8 / 0.8 x (61 + 40) / 100 = 10.1.
  EXPECT_EQ(output()[2], "1º dec." + cells(fromApril({10.1f}), true));
  EXPECT_TRUE(start_.exists("matriz_2.txt"));
}

TEST_F(ScenariosTest, NoAtTheAreaQuestionEndsTheProgram) {
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
  start_.write("proj_CEN.txt", "2\nmilho\t61\t80\t1\nmilho\t40\t80\t1\n");
  frame_.clickText("<NÃO>");
  EXPECT_EQ(runLogic(frame_, [this](Frame&) { CENARIOS(rt_, LIMPAM("proj", "CEN")); }, out_), 0);
  EXPECT_EQ(frame_.askedCloseWith(), 0);
  expectNothingWritten();
}

// The scenario file's faults: the message, a pause, nothing written.
TEST_F(ScenariosTest, FaultsOfTheScenarioFileAreNamed) {
  struct Case {
    std::string scenario;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"1\ntrigo+milho\t40\t50\t2\t80\t0\n",
       {"Erro no ficheiro de cenários. No 6º valor da(s) cultura(s): ", "trigo+milho", "está:\"0       \""}},
      {"1\nmilho\tabc\t80\t1\n", {"No 2º valor", "está:\"abc     \""}},
      {"1\nmilho\t40\tabc\t1\n", {"No 3º valor", "está:\"abc     \""}},
      {"1\nmilho\t\t40\t80\t1\n", {"No 2º valor", "está:\"        \""}},
      {"1\nmilho\t40\t80\n", {"No 4º valor"}},
      {"x\nmilho\t40\t80\t1\n", {"Erro no ficheiro de cenarios,na linha nº  1"}},
      {"", {"Erro no ficheiro de cenarios,na linha nº  1"}},
      // Counts outside 1 to 20, and an entry of four crops.
      {"0\nmilho\t40\t80\t1\n", {"Erro no ficheiro de cenarios,na linha nº  1"}},
      {"21\nmilho\t40\t80\t1\n", {"Erro no ficheiro de cenarios,na linha nº  1"}},
      {"2\nmilho\t40\t80\t1\na+b+c+d\t40\t80\t1\t80\t1\t80\t1\n", {"Erro no ficheiro de cenarios,na linha nº  3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    ScriptFrame frame;
    Runtime rt{frame};
    writeMilho();
    start_.write("proj_CEN.txt", c.scenario);
    frame.click(5, 5);
    std::ostringstream out;
    ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
    for (const auto& text : c.shown) EXPECT_TRUE(frame.showsText(kScreenWindow, text)) << text;
    EXPECT_EQ(frame.pendingEvents(), 0u);
    expectNothingWritten();
  }
}

// A count of 3 with two entry lines: the third entry reads as empty.
TEST_F(ScenariosTest, AMissingEntryLineNamesItsAreaShare) {
  writeMilho();
  start_.write("proj_CEN.txt", "3\nmilho\t40\t80\t1\nmilho\t40\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_TRUE(shows("Erro no ficheiro de cenários. No 2º valor da(s) cultura(s): "));
  const Lines screen = frame_.screenLines(kScreenWindow);
  bool emptyField = false;
  for (std::size_t i = 0; i + 2 < screen.size(); ++i)
    if (screen[i].find("No 2º valor") != std::string::npos) emptyField = screen[i + 1].empty() && screen[i + 2] == "está:\"        \"";
  EXPECT_TRUE(emptyField) << this->screen();
  expectNothingWritten();
}

TEST_F(ScenariosTest, TwelveEntriesWriteTwelveMatrices) {
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
  std::string scenario = "12\n";
  for (int e = 1; e <= 12; ++e) scenario += "milho\t5\t80\t1\n";
  start_.write("proj_CEN.txt", scenario);
  ASSERT_EQ(run(), 0) << out_.str();
  for (int e = 1; e <= 12; ++e) EXPECT_TRUE(start_.exists("matriz_" + std::to_string(e) + ".txt")) << e;
  EXPECT_FALSE(start_.exists("matriz_13.txt"));
  // 12 x 8 / 0.8 x 5 / 100 = 6.
  EXPECT_EQ(output()[2], "1º dec." + cells(fromApril({6}), true));
}

// February's third period has 9 days in 2004 and 8 in 2005: 9 mm is 1.0 and
// 1.125 mm/day. Early March, 11.2 mm over 10 days, is 1.12 mm/day: the peak
// of 2004, below that of 2005.
TEST_F(ScenariosTest, FebruaryHasNineDaysInItsThirdPeriodInYearsDivisibleByFour) {
  start_.write("milho_FRQ.txt", frqFile({"FEV", "MAR"}, {{2004, {{0, 11.2f}, {0, 0}, {9, 0}}},
                                                          {2005, {{0, 11.2f}, {0, 0}, {9, 0}}}}));
  start_.write("proj_CEN.txt", "1\nmilho\t100\t100\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  const Lines out = output();
  ASSERT_EQ(out.size(), 20u);
  EXPECT_EQ(out[18].substr(0, 16), "33.33\t 1.12\t2004");
  EXPECT_EQ(out[19].substr(12, 4), "2005");
}

TEST_F(ScenariosTest, EqualPeaksListTheEarlierYearFirst) {
  start_.write("milho_FRQ.txt", flatFrq({2003, 2001, 2002}, 8.0f));
  start_.write("proj_CEN.txt", "1\nmilho\t80\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  const Lines out = output();
  ASSERT_EQ(out.size(), 26u);
  // 8 mm over April's 10 days: 0.8 mm/day; 24 mm in the year.
  EXPECT_EQ(out[23], "25.00\t 0.80\t2003\t  24.0\t2003");
  EXPECT_EQ(out[24], "50.00\t 0.80\t2001\t  24.0\t2001");
  EXPECT_EQ(out[25], "75.00\t 0.80\t2002\t  24.0\t2002");
}

TEST_F(ScenariosTest, AMissingCropFileLeavesNothingWritten) {
  writeMilho();
  start_.write("proj_CEN.txt", "2\nmilho\t40\t80\t1\nbatata\t40\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_TRUE(shows("O ficheiro => batata_FRQ.txt"));
  EXPECT_TRUE(shows("Não existe na diretoria corrente"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  expectNothingWritten();
}

TEST_F(ScenariosTest, FilesOfOtherYearsAreRefused) {
  start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
  start_.write("trigo_FRQ.txt", flatFrq({2001, 2002, 2003}, 8.0f));
  start_.write("sorgo_FRQ.txt", flatFrq({2001, 2003}, 8.0f));
  for (const char* second : {"trigo", "sorgo"}) {
    ScriptFrame frame;
    Runtime rt{frame};
    start_.write("proj_CEN.txt", std::string("2\nmilho\t40\t80\t1\n") + second + "\t40\t80\t1\n");
    frame.click(5, 5);
    std::ostringstream out;
    ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
    EXPECT_TRUE(frame.showsText(kScreenWindow, std::string("O ficheiro => ") + second + "_FRQ.txt")) << second;
    EXPECT_TRUE(frame.showsText(kScreenWindow, "não tem os mesmos anos que os outros ficheiros do cenário"));
    expectNothingWritten();
  }
}

// Every cell of a year's rows is a requirement in mm (0 to 1000 in a ten-day
// period) or the out-of-season mark: any other cell is a faulty record, shown
// with its line as an editor counts it and its column, and nothing is written.
TEST_F(ScenariosTest, FaultyCellsOfANeedsFileAreRefusedWithTheirLineAndColumn) {
  struct Case {
    const char* cell;
    const char* why;
  } cases[] = {
      {"abc", "A célula não é um número"},
      {"NaN", "A célula não é um número"},
      {"", "Célula vazia ou em falta"},
      {"-1.0", "Necessidade decendial = -1 mm fora de 0 a 1000 mm: uma necessidade não é negativa"},
      // Right-aligned as the column writes its numbers: a number all the same.
      {" -25.0", "Necessidade decendial = -25 mm fora de 0 a 1000 mm: uma necessidade não é negativa"},
      {"   -25", "Necessidade decendial = -25 mm fora de 0 a 1000 mm: uma necessidade não é negativa"},
      {" - 25", "A célula não é um número"},
      {"99999", "Necessidade decendial = 99999 mm fora de 0 a 1000 mm: 100 mm/dia num decêndio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Two years of April and May; the faulty cell is May's second ten-day
    // period of 2002: line 2 + 4 + 3 = 9, column 3.
    std::string frq = frqFile({"ABR", "MAI"}, {{2001, {{1, 2}, {3, 4}, {5, 6}}}, {2002, {{1, 2}, {3, 4}, {5, 6}}}});
    const std::string row = " 2º dec.\t" + cell(3) + "\t" + cell(4) + "\n";
    const std::size_t at = frq.rfind(row);
    ASSERT_NE(at, std::string::npos);
    frq.replace(at, row.size(), " 2º dec.\t" + cell(3) + "\t" + c.cell + "\n");
    start_.write("milho_FRQ.txt", frq);
    start_.write("proj_CEN.txt", "1\nmilho\t40\t80\t1\n");
    ScriptFrame frame;
    Runtime rt{frame};
    frame.click(5, 5);
    std::ostringstream out;
    ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
    EXPECT_TRUE(frame.showsText(kScreenWindow, "O ficheiro => milho_FRQ.txt"));
    EXPECT_TRUE(frame.showsText(kScreenWindow, "tem um valor errado na linha nº 9, coluna 3:"));
    EXPECT_TRUE(frame.showsText(kScreenWindow, c.why));
    expectNothingWritten();
  }
  // The marks and a cell of 1000 mm are read.
  start_.write("milho_FRQ.txt", frqFile({"ABR", "MAI"}, {{2001, {{kMark, 1000}, {3, 4}, {5, kMark}}}}));
  ScenarioTable T{};
  ScenarioYears ANO{};
  int32_t IA = 0, MES_INI = 0, NUMMESES = 0;
  ASSERT_EQ(LEFREQ(rt_, "milho_FRQ.txt", kNeedsLineFields, T, IA, ANO, MES_INI, NUMMESES), NeedsFileRead::Read);
  EXPECT_FLOAT_EQ(T(1, 37), 1000.0f + 3 + 4 + 5);
}

TEST_F(ScenariosTest, FilesThatAreNoNeedsFilesAreRefused) {
  std::string hundredAndOne;
  std::vector<int> years;
  for (int y = 1; y <= 101; ++y) years.push_back(1900 + y);
  const std::string cases[] = {
      frqFile({"XYZ"}, {{2001, {{1}, {1}, {1}}}}),
      flatFrq(years, 1.0f),
      "NECESSIDADES DECENDIAIS DE REGA\n",
      "NECESSIDADES DECENDIAIS DE REGA\n\tABR\t\n Ano médio\t\n",  // no year
      frqFile({"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ", "JAN"},
              {{2001, {{1}, {1}, {1}}}}),
  };
  for (const std::string& frq : cases) {
    ScriptFrame frame;
    Runtime rt{frame};
    start_.write("milho_FRQ.txt", frq);
    start_.write("proj_CEN.txt", "1\nmilho\t40\t80\t1\n");
    frame.click(5, 5);
    std::ostringstream out;
    ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
    EXPECT_TRUE(frame.showsText(kScreenWindow, "O ficheiro => milho_FRQ.txt")) << frq.substr(0, 80);
    EXPECT_TRUE(frame.showsText(kScreenWindow, "não tem o formato de um ficheiro de necessidades (FRQ)"));
    expectNothingWritten();
  }
}

// A hundred years: the mean year has its slot, and every year its row.
TEST_F(ScenariosTest, AHundredYearsAreRead) {
  std::vector<int> years;
  for (int y = 1; y <= 100; ++y) years.push_back(1900 + y);
  start_.write("milho_FRQ.txt", flatFrq(years, 8.0f));
  ScenarioTable T{};
  ScenarioYears ANO{};
  int32_t IA = 0, MES_INI = 0, NUMMESES = 0;
  ASSERT_EQ(LEFREQ(rt_, "milho_FRQ.txt", kNeedsLineFields, T, IA, ANO, MES_INI, NUMMESES), NeedsFileRead::Read);
  EXPECT_EQ(IA, 101);
  EXPECT_EQ(ANO(100), 2000);
  EXPECT_FLOAT_EQ(T(100, 37), 24.0f);

  start_.write("proj_CEN.txt", "1\nmilho\t80\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  const Lines out = output();
  // Heading, 100 years and the mean year of 5 lines each, an empty line, the
  // frequency heading and 100 rows.
  ASSERT_EQ(out.size(), 1u + 101u * 5u + 2u + 100u);
  EXPECT_EQ(out[1 + 100 * 5], " Ano médio");
  EXPECT_EQ(out[1 + 100 * 5 + 4], "Mensal " + cells(fromApril({24}), true) + "\t   24.0");
  EXPECT_EQ(out.back().substr(0, 5), "99.01");
}

// April to September fills columns 10 to 27; a winter season goes on in
// January of the same row.
TEST_F(ScenariosTest, LefreqPutsEachMonthInItsCalendarColumns) {
  struct Case {
    std::vector<std::string> months;
    int32_t firstMonth;
  };
  const Case cases[] = {{{"ABR", "MAI", "JUN", "JUL", "AGO", "SET"}, 4}, {{"NOV", "DEZ", "JAN"}, 11}};
  for (const Case& c : cases) {
    const std::size_t n = c.months.size();
    // Month i, period d holds 10 i + d.
    FrqYear y{2001, {{}, {}, {}}};
    for (int d = 1; d <= 3; ++d)
      for (std::size_t i = 1; i <= n; ++i) y.rows[static_cast<std::size_t>(d - 1)].push_back(10.0f * i + d);
    start_.write("milho_FRQ.txt", frqFile(c.months, {y}));
    ScenarioTable T{};
    ScenarioYears ANO{};
    int32_t IA = 0, MES_INI = 0, NUMMESES = 0;
    ASSERT_EQ(LEFREQ(rt_, "milho_FRQ.txt", kNeedsLineFields, T, IA, ANO, MES_INI, NUMMESES), NeedsFileRead::Read);
    EXPECT_EQ(IA, 2);
    EXPECT_EQ(MES_INI, c.firstMonth);
    EXPECT_EQ(NUMMESES, static_cast<int32_t>(n));
    std::map<int32_t, float> filled;
    float total = 0.0f;
    for (std::size_t i = 1; i <= n; ++i) {
      const int32_t month = (c.firstMonth + static_cast<int32_t>(i) - 2) % 12 + 1;
      for (int d = 1; d <= 3; ++d) {
        filled[3 * (month - 1) + d] = 10.0f * i + d;
        total += 10.0f * i + d;
      }
    }
    for (int32_t p = 1; p <= 36; ++p) EXPECT_FLOAT_EQ(T(1, p), filled.count(p) ? filled[p] : 0.0f) << p;
    EXPECT_FLOAT_EQ(T(1, 37), total);
  }
}

// The series summary writes a needs file for a season of May 15 to July 5 of
// a water year that begins in October; the scenario reader puts each
// in-season value in its calendar column, reads the marks as 0, and sums.
TEST_F(ScenariosTest, TheSeriesSummarysNeedsFileIsReadBack) {
  CALENDAR_TABLES cal;
  MUDREF(10, cal, 2001);  // October first: May is month 8 of the water year
  SEASON_REQUIREMENTS req;
  // Periods 22 to 27 are May to July of the water year; 23 to 25 and 26, 27 in
  // season with the window below (15 May to 5 July).
  const float years[2][9] = {{0, 12.5f, 30.0f, 28.0f, 41.5f, 35.0f, 10.2f, 0, 0},
                             {0, 4.0f, 25.0f, 30.0f, 40.0f, 38.5f, 7.5f, 0, 0}};
  for (int32_t i = 1; i <= 2; ++i) {
    for (int32_t c = 1; c <= 38; ++c) req.CONSUM(i, c) = 0.0f;
    for (int32_t k = 0; k < 9; ++k) req.CONSUM(i, 22 + k) = years[i - 1][k];
    req.CONSUM(i, 37) = 0.5f;
    req.CONSUM(i, 38) = 100.0f;
  }
  ASSERT_EQ(rt_.units.open(kResultsReportUnit, "serie_SAI.txt", FileStatus::New), IoStatus::Ok);
  ASSERT_EQ(rt_.units.open(kSeriesNeedsUnit, "serie_FRQ.txt", FileStatus::New), IoStatus::Ok);
  FArray<float, 12> SOMM{};
  RESSEQ(rt_, SERIES_WINDOW{2001, 2002, 8, 10, 15, 5, {}}, req, cal.MES, kSummaryToReport, SOMM, "serie_FRQ.txt");
  rt_.units.close(kResultsReportUnit);

  ScenarioTable T{};
  ScenarioYears ANO{};
  int32_t IA = 0, MES_INI = 0, NUMMESES = 0;
  ASSERT_EQ(LEFREQ(rt_, "serie_FRQ.txt", kNeedsLineFields, T, IA, ANO, MES_INI, NUMMESES), NeedsFileRead::Read);
  EXPECT_EQ(IA, 3);
  EXPECT_EQ(ANO(1), 2001);
  EXPECT_EQ(ANO(2), 2002);
  EXPECT_EQ(MES_INI, 5);
  EXPECT_EQ(NUMMESES, 3);
  for (int32_t i = 1; i <= 2; ++i) {
    // Calendar May is periods 13 to 15; the first period (before the 15th)
    // and the last two of July (after the 5th) are marks and read 0.
    std::map<int32_t, float> in;
    for (int32_t k = 1; k <= 6; ++k) in[13 + k] = years[i - 1][k];
    float total = 0.0f;
    for (int32_t p = 1; p <= 36; ++p) {
      const float want = in.count(p) ? in[p] : 0.0f;
      EXPECT_NEAR(T(i, p), want, 0.05f) << "year " << i << " period " << p;
      total += T(i, p);
    }
    EXPECT_FLOAT_EQ(T(i, 37), total);
  }
}

TEST(ScenarioNames, ResultsAndMatrixFiles) {
  EXPECT_EQ(scenarioResultsName(LIMPAM("proj", "CEN")), "output_proj.txt");
  EXPECT_EQ(scenarioResultsName(LIMPAM("a", "CEN")), "output_a.txt");
  EXPECT_EQ(scenarioResultsName(LIMPAM("rega.norte", "CEN")), "output_rega.norte.txt");
  EXPECT_EQ(scenarioMatrixName(1), "matriz_1.txt");
  EXPECT_EQ(scenarioMatrixName(20), "matriz_20.txt");
}

// A results file the folder will not take (a folder of that name stands in
// its way): the message names it, and no matrix file is left.
TEST_F(ScenariosTest, AResultsFileThatCannotBeWrittenIsNamed) {
  writeMilho();
  start_.write("proj_CEN.txt", "1\nmilho\t40\t80\t1\n");
  start_.makeDir("output_proj.txt");
  ASSERT_EQ(run(), 0) << out_.str();
  EXPECT_TRUE(shows("ERRO!!! Não foi possível criar o ficheiro:")) << screen();
  EXPECT_TRUE(shows(" output_proj.txt"));
  EXPECT_FALSE(shows("Resultados no ficheiro:"));
  EXPECT_FALSE(start_.exists("matriz_1.txt"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

// A scenario of two entries run again after a change: the folder refuses to
// put the second matrix in place (a file another program holds open). The
// message names it, and the results and both matrices are those of the run
// before, not new results beside old matrices.
TEST_F(ScenariosTest, ARefusedMatrixLeavesEveryEarlierFile) {
  writeMilho();
  start_.write("proj_CEN.txt", "2\nmilho\t40\t80\t1\nmilho\t60\t80\t1\n");
  ASSERT_EQ(run(), 0) << out_.str();
  const std::string results = start_.read("output_proj.txt");
  const std::string first = start_.read("matriz_1.txt"), second = start_.read("matriz_2.txt");
  // The shares change: every file would change with them.
  start_.write("proj_CEN.txt", "2\nmilho\t30\t80\t1\nmilho\t50\t80\t1\n");
  ScriptFrame frame;
  Runtime rt(frame);
  std::ostringstream out;
  rt.units.refuseRenamesWhen([](const std::string& to) { return to.ends_with("matriz_2.txt"); });
  frame.click(5, 5);
  ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
  EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO!!! Não foi possível criar o ficheiro:"));
  EXPECT_TRUE(frame.showsText(kScreenWindow, " matriz_2.txt"));
  EXPECT_FALSE(frame.showsText(kScreenWindow, "Resultados no ficheiro:"));
  EXPECT_EQ(start_.read("output_proj.txt"), results);
  EXPECT_EQ(start_.read("matriz_1.txt"), first);
  EXPECT_EQ(start_.read("matriz_2.txt"), second);
  EXPECT_FALSE(start_.exists("matriz_3.txt"));
}

// A value that its field cannot hold (it would be written as asterisks) is
// named with its file and place, and every file of the scenario is left as
// the run before wrote it.
TEST_F(ScenariosTest, AValueTooWideForItsFieldLeavesEveryFileAsItWas) {
  const struct {
    const char* name;
    float need;             // in each of April's periods, 2001 and 2002
    const char* entries;    // the second entry changed
    const char* value;
    const char* where;
  } cases[] = {
      // 8 / 0.8 x 1 x 60 / 100 + 8 / 0.8 x 99999 x 40 / 100 = 6 + 399996
      // has no room in F7.1.
      {"a coefficient of 99999", 8.0f, "2\nmilho\t60\t80\t1\nmilho\t40\t80\t99999\n", "400002",
       "ano 2001, 1º dec. de ABR"},
      // 400 / 0.1 x 1 x 50 / 100 = 2000 a period, twice: 4000 mm in 10 days,
      // a peak of 400 mm/day, which F5.2 cannot hold.
      {"an efficiency of 10 %", 400.0f, "2\nmilho\t50\t10\t1\nmilho\t50\t10\t1\n", "400",
       "ponta diária do ano 2001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, 8.0f));
    start_.write("proj_CEN.txt", "2\nmilho\t60\t80\t1\nmilho\t40\t80\t1\n");
    ASSERT_EQ(run(), 0) << out_.str();
    const std::string results = start_.read("output_proj.txt");
    const std::string first = start_.read("matriz_1.txt"), second = start_.read("matriz_2.txt");

    start_.write("milho_FRQ.txt", flatFrq({2001, 2002}, c.need));
    start_.write("proj_CEN.txt", c.entries);
    ScriptFrame frame;
    Runtime rt(frame);
    std::ostringstream out;
    frame.click(5, 5);
    ASSERT_EQ(runLogic(frame, [&](Frame&) { CENARIOS(rt, LIMPAM("proj", "CEN")); }, out), 0) << out.str();
    EXPECT_EQ(frame.pendingEvents(), 0u);
    EXPECT_TRUE(frame.showsText(kScreenWindow, "O ficheiro => output_proj.txt"));
    EXPECT_TRUE(frame.showsText(kScreenWindow, std::string("não tem lugar para o valor ") + c.value + " (" + c.where +
                                                   ")"))
        << [&] {
             std::string all;
             for (const auto& l : frame.screenLines(kScreenWindow)) all += l + "\n";
             return all;
           }();
    EXPECT_TRUE(frame.showsText(
        kScreenWindow, "Nenhum ficheiro do cenário foi alterado: reveja as áreas, eficiências e coeficientes"));
    EXPECT_FALSE(frame.showsText(kScreenWindow, "Resultados no ficheiro:"));
    EXPECT_EQ(start_.read("output_proj.txt"), results);
    EXPECT_EQ(start_.read("matriz_1.txt"), first);
    EXPECT_EQ(start_.read("matriz_2.txt"), second);
    EXPECT_FALSE(start_.exists("matriz_3.txt"));
  }
}

}  // namespace
}  // namespace zorval
