// Runs of several years and of several crops from command files, on the
// constant fixture (a crop of constant Kc 1.00 from 01/04 to 30/09, one soil
// layer of 100 mm/m down to 1 m, ET0 5.0 mm/day and no rain in every period
// of 2001-2003, a type-1 scheme with the profile full at the start): the
// series table, the series summary and its needs file, the mean year of the
// irrigation list, the bar graphs and their menu, the typed initial Kc and
// the soil water carried from one crop or year to the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "common/run_units.h"
#include "common/text_field.h"
#include "frame/encoding.h"
#include "frame/script/script_runner.h"
#include "scenario_support.h"
#include "shell/main_program.h"
#include "shell/run_driver.h"
#include "temp_folder.h"

using namespace zorval;
using test::count;
using test::kConstant;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

// A program run on a copy of the constant fixture with command files of the
// test's own; the bar graphs are recorded instead of drawn, and the run state
// is copied as the run ends.
struct SeriesRun {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  std::vector<REQUIREMENT_BARS> bars;
  std::vector<std::unique_ptr<RUN_STATE>> seen;
  int status = -1;

  SeriesRun() {
    fs::copy(kConstant, start.path(), fs::copy_options::recursive);
    program.targets().simulationRun = [this](Runtime& r, RUN_STATE& s) {
      s.requirementBars = [this](Runtime&, RUN_STATE&, const REQUIREMENT_BARS& b) { bars.push_back(b); };
      const targets::RunExit exit = runSimulation(r, s);
      seen.push_back(std::make_unique<RUN_STATE>(s));
      return exit;
    };
  }

  // A command file: crop field, years, output code, then scheme, restriction
  // and capillary-rise codes of each crop.
  void command(const std::string& name, const std::string& crops, const std::string& years,
               const std::string& output, const std::vector<std::string>& schemes) {
    std::string text = "Ficheiro de teste\n" + crops + "\nconstante\nconstante\nconstante\n" + output + "\n" + years + "\n";
    for (const std::string& scheme : schemes) text += scheme + "\nN\nN\n";
    start.write(name + "_REG.txt", text);
  }

  void begin(const std::string& code) {
    test::startCommandFile(frame, code);
  }
  void end() {
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
  }
  int run() {
    status = runLogic(frame, [this](Frame&) { program.run(); }, out);
    return status;
  }
  std::string read(const std::string& name) const { return start.read(name); }
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> v;
    std::istringstream in(read(name));
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
};

std::string tableLine(int year, const std::string& crop, float persem, float eta, float etm, float ratio,
                      float loss, float irrigation, float kc) {
  char buf[128];
  std::snprintf(buf, sizeof buf, " %4d   %-8.8s ====> %8.2f%8.2f%8.2f%8.2f%8.2f%8.2f%8.3f", year, crop.c_str(), persem,
                eta, etm, ratio, loss, irrigation, kc);
  return buf;
}

// The depths of the irrigation list's lines of one year (day, month, year, depth).
float yearIrrigation(const std::vector<std::string>& irr, int year) {
  float sum = 0.0f;
  for (const std::string& l : irr) {
    int d = 0, m = 0, y = 0;
    float v = 0.0f;
    if (std::sscanf(l.c_str(), "%d\t%d\t%d\t%f", &d, &m, &y, &v) == 4 && y == year) sum += v;
  }
  return sum;
}

TEST(SeriesRun, ThreeYearsOfOneCrop) {
  SeriesRun r;
  r.command("serie", "constante", "2001-2003", "serie_TODOS", {"constante"});
  r.begin("serie");
  r.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  r.frame.clickText("Opção 1: Representação gráfica das necessidades hidricas num ano");
  // Years outside the series and a word ask again.
  r.frame.type("2000");
  r.frame.type("2004");
  r.frame.type("abc");
  r.frame.type("2002");
  r.frame.clickText("Opção 1: Representação gráfica das necessidades hidricas num ano");
  r.frame.type("0");
  r.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  r.frame.clickText("Opção 3: Volta ao menu inicial");
  r.end();
  ASSERT_EQ(r.run(), 0) << r.out.str();
  ASSERT_EQ(r.seen.size(), 1u);
  const RUN_STATE& s = *r.seen[0];

  // The report: the echo once, the series table with one line per year.
  const std::string sai = r.read("serie_TODOS_SAI.txt");
  EXPECT_EQ(count(sai, " Balanço hídrico:"), 1);
  const std::vector<std::string> irr = r.lines("serie_TODOS_IRR.txt");
  const std::size_t heading = sai.find("                  Humidade ini-  SomETc  SomETm SomETc/ Quebra na  Rega  Kcini");
  ASSERT_NE(heading, std::string::npos);
  std::size_t at = heading;
  for (int year = 2001; year <= 2003; ++year) {
    SCOPED_TRACE(year);
    // ETm: 182 days of 5 mm; no loss; the year's irrigation as its list gives it.
    const std::string line = tableLine(year, "constante", 100.0f, 910.0f, 910.0f, 1.0f, 0.0f, yearIrrigation(irr, year), 1.0f);
    const std::size_t p = sai.find(line + "\n", at);
    ASSERT_NE(p, std::string::npos) << line;
    at = p;
  }
  EXPECT_NE(sai.find("NECESSIDADES DECENDIAIS E MENSAIS (mm) EM ANO MÉDIO", at), std::string::npos);

  // The summaries: one heading line per year.
  for (const char* name : {"serie_TODOS_FAS.txt", "serie_TODOS_MES.txt"}) {
    const std::string text = r.read(name);
    for (const char* year : {" 2001   constante", " 2002   constante", " 2003   constante"})
      EXPECT_EQ(count(text, year), 1) << name << year;
  }
  EXPECT_TRUE(r.start.exists("serie_TODOS_FRQ.txt"));

  // The mean year of the irrigation list: 183 days from 1/4 to 30/9 whose
  // values, three times over, are the three years' irrigation.
  std::size_t mean = 0;
  while (mean < irr.size() && irr[mean] != " ANO MÉDIO") ++mean;
  ASSERT_LT(mean, irr.size());
  ASSERT_EQ(irr.size() - mean - 1, 183u);
  EXPECT_EQ(irr[mean + 1].substr(0, 5), " 1\t 4");
  EXPECT_EQ(irr.back().substr(0, 5), "30\t 9");
  float meanSum = 0.0f;
  for (std::size_t i = mean + 1; i < irr.size(); ++i) meanSum += std::stof(irr[i].substr(6));
  const float years = yearIrrigation(irr, 2001) + yearIrrigation(irr, 2002) + yearIrrigation(irr, 2003);
  EXPECT_NEAR(3.0f * meanSum, years, 3.0f * 183 * 0.05f);

  // The graphs: the mean year first, year 2002, then the mean year again.
  ASSERT_EQ(r.bars.size(), 3u);
  const auto& CONSUM = s.requirements.CONSUM;
  const int rows[] = {4, 2, 4};
  const int years_[] = {2001, 2002, 2002};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const REQUIREMENT_BARS& b = r.bars[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.count, 18);
    EXPECT_EQ(b.IANO, years_[i]);
    // Ten-day periods from 1/4: day 90 (January to March) on, 10, 10, then the rest of each month.
    EXPECT_FLOAT_EQ(b.positions(1), 90.0f);
    EXPECT_FLOAT_EQ(b.positions(4), 120.0f);
    EXPECT_FLOAT_EQ(b.positions(6), 140.0f);
    EXPECT_FLOAT_EQ(b.positions(7), 151.0f);  // May has 31 days
    EXPECT_FLOAT_EQ(b.positions(19), 273.0f);
    float sum = 0.0f;
    for (int k = 1; k <= 18; ++k) {
      EXPECT_EQ(b.bars(k), CONSUM(rows[i], 9 + k)) << k;
      EXPECT_EQ(b.reference(k), CONSUM(4, 9 + k)) << k;
      sum += b.bars(k);
    }
    // The ten-day requirements of a year add up to the year's irrigation.
    if (rows[i] == 2) {
      EXPECT_NEAR(sum, yearIrrigation(irr, 2002), 0.5f);
    }
  }
  EXPECT_EQ(r.bars[0].IFLGRAF, 0);
  EXPECT_EQ(r.bars[1].IFLGRAF, 1);
  EXPECT_EQ(r.bars[2].IFLGRAF, 0);
}

// Monthly climate files of 2001-2003 with `values[y]` in every month of
// year 2001 + y, and no value (-77) for August of `gapYear` (0: none).
std::string monthlyYears(const std::vector<std::string>& values, int gapYear) {
  std::string text = "    1\n   3   1   12\n2001\n";
  for (int y = 0; y < 3; ++y) {
    for (int m = 1; m <= 12; ++m) text += (2001 + y == gapYear && m == 8) ? "  -77.00" : values[static_cast<std::size_t>(y)];
    text += "\n";
  }
  return text;
}

// A series that fails before it has run a year, or whose report the folder
// will not take, leaves every result file of its output code as the last
// series that ended well left it: the needs file is put in place with the
// report, or not at all. One that stops in a later year puts in place the
// report and the needs file of the years it ran.
TEST(SeriesRun, ASeriesThatFailsLeavesTheEarlierNeedsFile) {
  struct Case {
    const char* name;
    std::function<void(SeriesRun&)> prepare;
    int status;
    bool keepsYearsRun;
  };
  auto climate = [](int gapYear) {
    return [gapYear](SeriesRun& r) {
      r.start.write("constante_ET0.txt", monthlyYears({"   5.00 ", "   5.00 ", "   5.00 "}, gapYear));
      r.start.write("constante_PRE.txt", monthlyYears({"   0.00 ", "   0.00 ", "   0.00 "}, gapYear));
    };
  };
  const Case cases[] = {
      {"the first year has no climate for its season", climate(2001), 16, false},
      {"the last year has no climate for its season", climate(2003), 16, true},
      {"the folder will not take the report",
       [](SeriesRun& r) {
         r.rt.units.refuseRenamesWhen([](const std::string& to) { return to.ends_with("serie_SAI.txt"); });
       },
       40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesRun r;
    r.start.write("serie_FRQ.txt", "needs of the series before\n");
    r.start.write("serie_SAI.txt", "report of the series before\n");
    r.command("serie", "constante", "2001-2003", "serie", {"constante"});
    c.prepare(r);
    r.begin("serie");
    r.frame.click(5, 5);  // the pause after the message
    EXPECT_EQ(r.run(), c.status) << r.out.str();
    if (!c.keepsYearsRun) {
      EXPECT_EQ(r.read("serie_FRQ.txt"), "needs of the series before\n");
      EXPECT_EQ(r.read("serie_SAI.txt"), "report of the series before\n");
      continue;
    }
    const std::string sai = r.read("serie_SAI.txt");
    EXPECT_NE(sai.find(" 2002   constant ====>"), std::string::npos) << sai;
    EXPECT_EQ(sai.find(" 2003   constant ====>"), std::string::npos) << sai;
    EXPECT_NE(r.read("serie_FRQ.txt").find("NECESSIDADES DECENDIAIS DE REGA"), std::string::npos);
  }
}

// The lines of the series table of a report, in order: a year, a crop code
// of 8 and " ====> ".
std::vector<std::string> seriesTableRows(const std::string& sai) {
  std::vector<std::string> rows;
  std::istringstream in(sai);
  for (std::string l; std::getline(in, l);)
    if (l.size() > 23 && l.compare(16, 7, " ====> ") == 0) rows.push_back(l);
  return rows;
}

// What follows the heading of the series summary: the years' tables, the
// mean year and the frequencies.
std::string afterSummaryHeading(const std::string& sai) {
  const std::size_t p = sai.find(" NECESSIDADES DECENDIAIS E MENSAIS (mm) PARA A SÉRIE ");
  if (p == std::string::npos) return "(no summary)";
  return sai.substr(sai.find('\n', p));
}

// A series of the crops given (the constant scheme for each) on monthly
// files of 2001-2003 whose ET0 differs from year to year (4, 6 and 5 mm a
// day, no rain), August of `gapYear` without values; a series that stops
// has the pause of its message.
int seriesOnYears(SeriesRun& r, const std::string& crops, int cropCount, const std::string& years, int gapYear) {
  r.start.write("anos_ET0.txt", monthlyYears({"   4.00 ", "   6.00 ", "   5.00 "}, gapYear));
  r.start.write("anos_PRE.txt", monthlyYears({"   0.00 ", "   0.00 ", "   0.00 "}, gapYear));
  std::string text = "Ficheiro de teste\n" + crops + "\nconstante\nanos\nanos\nserie_TODOS\n" + years + "\n";
  for (int k = 0; k < cropCount; ++k) text += "constante\nN\nN\n";
  r.start.write("serie_REG.txt", text);
  r.begin("serie");
  if (gapYear != 0) {
    r.frame.click(5, 5);  // the pause after the message
  } else {
    r.frame.clickText("Opção 3: Volta ao menu inicial");
    r.end();
  }
  return r.run();
}

// A series that stops in a later year (its season there lacks August's
// climate) keeps the report of the years it ran: their rows of the series
// table are those of the series of those years alone, the summary names
// where it stopped, and the mean year and the frequencies are over the
// years run, by hand from their rows' irrigation: the mean of the years'
// irrigation, and Weibull's i / (n + 1) for the i-th smallest of n. Kept to
// one year, the series still writes its row. Where it stopped after 2002,
// the summary and the series files are those of the series 2001-2002.
TEST(SeriesRun, ASeriesStoppedInALaterYearKeepsTheYearsItRan) {
  SeriesRun shorter;
  ASSERT_EQ(seriesOnYears(shorter, "constante", 1, "2001-2002", 0), 0) << shorter.out.str();
  const std::vector<std::string> shorterRows = seriesTableRows(shorter.read("serie_TODOS_SAI.txt"));
  ASSERT_EQ(shorterRows.size(), 2u);
  const struct Case {
    int gapYear;
    std::size_t kept;  // years kept: 2001 and those after it
    const char* stopLine;
  } cases[] = {
      {2003, 2, " A série parou no ano 2003 (paragem 16); os resultados são dos anos que correram: 2001, 2002\n"},
      {2002, 1, " A série parou no ano 2002 (paragem 16); os resultados são dos anos que correram: 2001\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gapYear);
    SeriesRun r;
    ASSERT_EQ(seriesOnYears(r, "constante", 1, "2001-2003", c.gapYear), 16) << r.out.str();
    const std::string sai = r.read("serie_TODOS_SAI.txt");
    const std::vector<std::string> rows = seriesTableRows(sai);
    ASSERT_EQ(rows.size(), c.kept) << sai;
    for (std::size_t k = 0; k < c.kept; ++k) EXPECT_EQ(rows[k], shorterRows[k]);
    EXPECT_NE(sai.find(c.stopLine), std::string::npos) << sai;
    EXPECT_NE(sai.find("PARA A SÉRIE 2001/2003"), std::string::npos);

    // The irrigation of each year run, the "Rega" column of its row.
    std::vector<std::pair<float, int>> irrigation;
    for (const std::string& row : rows) irrigation.emplace_back(std::stof(row.substr(63, 8)), std::stoi(row.substr(1, 4)));
    float sum = 0.0f;
    for (const auto& [mm, year] : irrigation) sum += mm;
    const std::size_t mean = sai.find(" Consumo médio anual =");
    ASSERT_NE(mean, std::string::npos) << sai;
    EXPECT_NEAR(std::stof(sai.substr(mean + 22, 6)), sum / static_cast<float>(c.kept), 0.5f);
    std::sort(irrigation.begin(), irrigation.end());
    for (std::size_t i = 1; i <= c.kept; ++i) {
      char frequency[16];
      std::snprintf(frequency, sizeof frequency, " %8.1f     |", 100.0 * static_cast<double>(i) / static_cast<double>(c.kept + 1));
      const std::size_t at = sai.find(frequency);
      ASSERT_NE(at, std::string::npos) << frequency << "\n" << sai;
      char annual[32];
      std::snprintf(annual, sizeof annual, "|   %8.2f   %4d\n", irrigation[i - 1].first, irrigation[i - 1].second);
      EXPECT_EQ(sai.substr(sai.find('|', sai.find('|', at) + 1), 20), annual) << frequency;
    }
    if (c.kept == 2) {
      EXPECT_EQ(afterSummaryHeading(sai), afterSummaryHeading(shorter.read("serie_TODOS_SAI.txt")));
      for (const char* name : {"serie_TODOS_FRQ.txt", "serie_TODOS_IRR.txt", "serie_TODOS_FAS.txt", "serie_TODOS_MES.txt"})
        EXPECT_EQ(r.read(name), shorter.read(name)) << name;
    }
  }
}

// Every file a series reads refused, in its first year and, where a file
// can hold a fault of one year only (the climate files), in a later year:
// the run ends with that reader's own stop code and its reason on the
// screen, never an internal error; a later year's stop keeps the years
// already run in the report, the line of the stop naming where it stopped,
// and a first year's leaves no report. The restriction and capillary rise
// files are read with the irrigation options: their refusal asks the options
// again, as for typed codes, and the run can go back to the main menu. The
// soil, crop, scheme, restriction and capillary rise files hold no year:
// what one year refuses, the first year refuses.
TEST(SeriesRun, EachReadersRefusalEndsTheSeriesWithItsOwnStop) {
  auto climate = [](int et0Gap, int rainGap) {
    return [et0Gap, rainGap](SeriesRun& r) {
      r.start.write("constante_ET0.txt", monthlyYears({"   5.00 ", "   5.00 ", "   5.00 "}, et0Gap));
      r.start.write("constante_PRE.txt", monthlyYears({"   0.00 ", "   0.00 ", "   0.00 "}, rainGap));
    };
  };
  auto file = [](const std::string& name, const std::string& text) {
    return [name, text](SeriesRun& r) { r.start.write(name, text); };
  };
  const int kOptionsAskedAgain = -1;
  const struct Case {
    const char* name;
    std::function<void(SeriesRun&)> prepare;
    const char* restrictionAndRise;  // their codes in the command file
    int status;
    std::string reason;  // in its plain letters
    std::vector<int> kept;
  } cases[] = {
      {"ET0, first year", climate(2001, 0), "N\nN", 16, "constante_ET0.txt", {}},
      {"ET0, later year", climate(2003, 0), "N\nN", 16, "constante_ET0.txt", {2001, 2002}},
      {"rain, first year", climate(0, 2001), "N\nN", 16, "constante_PRE.txt", {}},
      {"rain, later year", climate(0, 2002), "N\nN", 16, "constante_PRE.txt", {2001}},
      {"crop", file("constante_CUL.txt", "    3    2   A   F   \n32/ 4\n30/ 9\n  50.00  50.00\n   0.50   0.50\n"
                                         "   0.00\n 5\n   1.00   1.00\n"),
       "N\nN", 14, "data das fases n", {}},
      {"soil", file("constante_SOL.txt", " 1\n 1\n   0.00   1.00 -100.00\n"), "N\nN", 3,
       "Camada 1: capacidade utiliz", {}},
      {"scheme", file("constante_ESQ.txt", "1\n1.0 7.0 0\n"), "N\nN", 7, "da RU preenchida = 7 fora de 0 a 1", {}},
      {"restriction", file("mau_RES.txt", "2\n99\n"), "mau\nN", kOptionsAskedAgain, "odos = 99 fora de 0 a 20", {}},
      {"capillary rise", file("mau_ASC.txt", " 3\n 1\t 5\t0.5\n 1\t 7\t1.0\n 1\t 6\t2.0\n"), "N\nmau",
       kOptionsAskedAgain, "Datas fora de ordem: 01/07 e 01/06", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesRun r;
    c.prepare(r);
    r.start.write("serie_REG.txt", std::string("Ficheiro de teste\nconstante\nconstante\nconstante\nconstante\nserie\n"
                                               "2001-2003\nconstante\n") +
                                       c.restrictionAndRise + "\n");
    r.begin("serie");
    r.frame.expect(c.reason);
    if (c.status == kOptionsAskedAgain) {
      r.frame.click(5, 5);  // the pause after the message
      r.frame.clickText("Opção 5: Volta ao menu inicial");
      r.end();
    } else {
      // the pauses after the message (a click past the program's end is not taken)
      for (int i = 0; i < 3; ++i) r.frame.click(5, 5);
    }
    EXPECT_EQ(r.run(), c.status == kOptionsAskedAgain ? 0 : c.status) << r.out.str();
    EXPECT_EQ(r.out.str().find("internal error"), std::string::npos) << r.out.str();
    if (c.kept.empty()) {
      EXPECT_FALSE(r.start.exists("serie_SAI.txt"));
      continue;
    }
    const std::string sai = r.read("serie_SAI.txt");
    std::vector<int> rows;
    for (const std::string& row : seriesTableRows(sai)) rows.push_back(std::stoi(row.substr(1, 4)));
    EXPECT_EQ(rows, c.kept) << sai;
    EXPECT_NE(sai.find("parou no ano " + std::to_string(c.kept.back() + 1) + " (paragem 16)"), std::string::npos)
        << sai;
  }
}

// A sequence of two crops over 2001-2003 that stops in 2003 keeps the crops
// of the years it ran: the series table holds both crops of 2001 and 2002 as
// the sequence of those years alone does, and the summary and the needs file
// are theirs.
TEST(SeriesRun, ASequenceStoppedInALaterYearKeepsTheCropsThatRan) {
  auto crops = [](SeriesRun& r) {
    r.start.write("primeira_CUL.txt",
                  "    3    2   A   F   \n 1/ 4\n30/ 6\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
    r.start.write("segunda_CUL.txt",
                  "    3    2   A   F   \n 1/ 7\n30/ 9\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
  };
  SeriesRun shorter;
  crops(shorter);
  ASSERT_EQ(seriesOnYears(shorter, "primeira+segunda", 2, "2001-2002", 0), 0) << shorter.out.str();
  SeriesRun r;
  crops(r);
  ASSERT_EQ(seriesOnYears(r, "primeira+segunda", 2, "2001-2003", 2003), 16) << r.out.str();
  const std::string sai = r.read("serie_TODOS_SAI.txt");
  const std::vector<std::string> rows = seriesTableRows(sai);
  ASSERT_EQ(rows.size(), 4u) << sai;
  EXPECT_EQ(rows, seriesTableRows(shorter.read("serie_TODOS_SAI.txt")));
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(rows[k].substr(1, 4), k < 2 ? "2001" : "2002") << rows[k];
    EXPECT_EQ(rows[k].substr(8, 8), k % 2 == 0 ? "primeira" : "segunda ") << rows[k];
  }
  EXPECT_NE(sai.find(" A série parou no ano 2003 (paragem 16); os resultados são dos anos que correram: 2001, 2002\n"),
            std::string::npos);
  EXPECT_EQ(afterSummaryHeading(sai), afterSummaryHeading(shorter.read("serie_TODOS_SAI.txt")));
  EXPECT_EQ(r.read("serie_TODOS_FRQ.txt"), shorter.read("serie_TODOS_FRQ.txt"));
}

TEST(SeriesRun, ANewCommandFileFromTheGraphMenuGoesStraightToTheList) {
  SeriesRun r;
  r.command("serie", "constante", "2001-2002", "N", {"constante"});
  r.begin("serie");
  r.frame.clickText("Opção 4: Novo ficheiro de comando");
  // No run-type menu: the list of command files at once.
  r.frame.clickText("<aqui>");
  r.frame.type("serie");
  r.frame.clickText("<SIM>");
  r.frame.clickText("Opção 3: Volta ao menu inicial");
  r.end();
  ASSERT_EQ(r.run(), 0) << r.out.str();
  EXPECT_EQ(r.seen.size(), 2u);
  EXPECT_EQ(r.bars.size(), 2u);
  EXPECT_FALSE(r.rt.units.isOpen(kResultsReportUnit));
}

// The same crop over the whole year, 01/01-31/12, without irrigation: the
// question whether each year starts from the end of the one before comes
// once. Its root zone (0.5 m of 100 mm/m) holds 50 mm at the start of 2001,
// all of it used by ETm of 364 days of 5 mm. With "Sim" 2002 and 2003 start
// from the 0 mm 2001 ended with; with "Não" each year starts full again.
TEST(SeriesRun, AWholeYearCropStartsFromThePreviousYearsEndOnRequest) {
  for (const bool carried : {true, false}) {
    SCOPED_TRACE(carried);
    SeriesRun r;
    r.start.write("anual_CUL.txt",
                  "    3    2   A   F   \n 1/ 1\n31/12\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
    r.start.write("anual_ESQ.txt", "5\n1.0 1.0 0\n");
    r.command("anual", "anual", "2001-2003", "anual", {"anual"});
    r.begin("anual");
    r.frame.clickText(carried ? "Opção 1: Sim" : "Opção 2: Não");
    r.frame.clickText("Opção 3: Volta ao menu inicial");
    r.end();
    ASSERT_EQ(r.run(), 0) << r.out.str();
    const std::string sai = r.read("anual_SAI.txt");
    const float later = carried ? 0.0f : 100.0f;
    const float eta = carried ? 0.0f : 50.0f;
    EXPECT_NE(sai.find(tableLine(2001, "anual", 100.0f, 50.0f, 1820.0f, 50.0f / 1820.0f, 0.0f, 0.0f, 1.0f)),
              std::string::npos);
    for (int year : {2002, 2003})
      EXPECT_NE(sai.find(tableLine(year, "anual", later, eta, 1820.0f, eta / 1820.0f, 0.0f, 0.0f, 1.0f)),
                std::string::npos)
          << year << "\n" << sai;
  }
}

// A crop that asks for its initial-stage Kc to be worked out (3 wettings of
// at least 6 mm), from 1/4 to 30/9, its initial stage to 1/5.
constexpr const char* kAutomaticCrop =
    "    1    3   A   B   F   \n 1/ 4\n 1/ 5\n30/ 9\n  50.00  50.00  50.00\n   0.50   0.50   0.50\n   0.00\n"
    " 1\n 3\n 1/ 4\n 1/ 5\n30/ 9\n  -6.00   3.00   1.00\n";

struct TypedKcCase {
  const char* name;
  const char* years;
  std::vector<std::string> replies;  // to the question, in order
  bool ran;
};

// Scheme 6 cannot work the initial Kc out: the user types it, once for a
// series; "0" leaves the run with its report closed.
TEST(SeriesRun, TheInitialKcIsTypedUnderTheGlobalNeedsScheme) {
  const TypedKcCase cases[] = {
      {"one year; -1 and a word ask again", "2001", {"-1", "abc", "0.45"}, true},
      {"a Kc past 3.2 or not finite asks again", "2001", {"3.5", "1e38", "nan", "0.45"}, true},
      {"two years, one question", "2001-2002", {"0.45"}, true},
      {"0 leaves the run", "2001", {"0"}, false},
  };
  for (const TypedKcCase& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesRun r;
    r.start.write("automatico_CUL.txt", kAutomaticCrop);
    r.command("tipado", "automatico", c.years, "tipado", {"globais"});
    r.begin("tipado");
    for (const std::string& reply : c.replies) {
      r.frame.expect("Nos Esquemas de rega tipo 4 e 6 não é possível determinar Kcini no programa");
      r.frame.expect("Para utilizar estes esquemas de rega altere o valor de Kc no ficheiro de cultura");
      r.frame.expect("Indique o valor e rkcini (0 para sair)======> ");
      r.frame.type(reply);
    }
    const bool series = std::string(c.years).size() > 4;
    if (c.ran) r.frame.clickText(series ? "Opção 3: Volta ao menu inicial" : "Opção 9");
    r.end();
    ASSERT_EQ(r.run(), 0) << r.out.str();
    ASSERT_EQ(r.seen.size(), 1u);
    const RUN_STATE& s = *r.seen[0];
    EXPECT_FALSE(r.rt.units.isOpen(kResultsReportUnit));
    if (!c.ran) {
      EXPECT_FALSE(r.start.exists("tipado_SAI.txt"));
      continue;
    }
    EXPECT_FLOAT_EQ(s.run.crop.RKC(1), 0.45f);
    EXPECT_FLOAT_EQ(s.run.crop.RKC(2), 0.45f);
    EXPECT_FLOAT_EQ(s.run.kc.DKC(4), 0.45f);  // April lies in the initial stage
    if (series) {
      const std::string sai = r.read("tipado_SAI.txt");
      for (const char* year : {" 2001   automati ====>", " 2002   automati ====>"}) {
        const std::size_t p = sai.find(year);
        ASSERT_NE(p, std::string::npos) << year;
        EXPECT_EQ(sai.substr(sai.find('\n', p) - 8, 8), "   0.450") << year;
      }
    }
  }
}

// A typed run under scheme 6 on a crop whose initial Kc is to be typed: the
// irrigation options are asked once and the report echoes the run once; the
// typed Kc is the Kc of the initial stage.
TEST(SeriesRun, ATypedRunWithATypedInitialKcShowsItsSetUpOnce) {
  SeriesRun r;
  r.start.write("automatico_CUL.txt", kAutomaticCrop);
  r.frame.click(5, 5);
  r.frame.clickText("Opção 3");
  r.frame.clickText("Opção 1: Códigos dos ficheiros introduzidos pelo teclado");
  for (const char* code : {"automatico", "constante", "constante"}) {
    r.frame.clickText("<aqui>");
    r.frame.type(code);
  }
  r.frame.clickText("<aqui>");
  r.frame.type("");
  r.frame.type("tipado");
  r.frame.clickText("<SIM>");
  r.frame.type("2001");
  r.frame.clickText("Opção 1: Os valores já estão armazenados em ficheiro");
  r.frame.clickText("<aqui>");
  r.frame.type("globais");
  r.frame.expect("Indique o valor e rkcini (0 para sair)======> ");
  r.frame.type("0.45");
  r.frame.expect("Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:");
  r.frame.clickText("Opção 9");
  r.end();
  ASSERT_EQ(r.run(), 0) << r.out.str();
  ASSERT_EQ(r.seen.size(), 1u);
  const RUN_STATE& s = *r.seen[0];
  EXPECT_EQ(s.run.typedKc, 0);
  EXPECT_FLOAT_EQ(s.run.kc.DKC(4), 0.45f);  // April lies in the initial stage
  const std::string sai = r.read("tipado_SAI.txt");
  EXPECT_EQ(count(sai, " Balanço hídrico:"), 1);
  EXPECT_EQ(count(sai, "CALCULO DAS NECESSIDADES GLOBAIS DE REGA (Esq. Tipo 6)"), 1);
}

// Climate files of 2001 and 2002 whose years differ: ET0 2.0 mm/day and no
// rain in 2001, ET0 5.0 mm/day and 3 mm of rain a day in 2002, at the time
// step `step` (rain per period in monthly and ten-day files).
std::string twoYearsFile(int step, bool rain) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text = "   " + std::to_string(step) + "\n    2    1   12\n 2001\n";
  char cell[16];
  for (int year : {2001, 2002}) {
    if (year == 2002 && step != 1) text += " 2002\n";
    for (int row = 1; row <= step; ++row) {
      for (int m = 1; m <= 12; ++m) {
        const int days = step == 31 ? 1 : step == 1 ? kDays[m - 1] : (row < 3 ? 10 : kDays[m - 1] - 20);
        double v = rain ? (year == 2001 ? 0.0 : 3.0 * days) : (year == 2001 ? 2.0 : 5.0);
        if (step == 31 && row > kDays[m - 1]) v = -77.0;
        std::snprintf(cell, sizeof cell, "%7.2f", v);
        text += cell;
      }
      text += "\n";
    }
  }
  return text;
}

// The Kcini column of the series table for `year` and `crop`: the last field.
std::string seriesKcini(const std::string& sai, int year, const std::string& crop) {
  char head[32];
  std::snprintf(head, sizeof head, " %4d   %-8.8s ====>", year, crop.c_str());
  const std::size_t p = sai.find(head);
  if (p == std::string::npos) return "(no line)";
  return sai.substr(sai.find('\n', p) - 8, 8);
}

// Each year of a series works out its own initial-stage Kc from its own
// climate: the second year's Kcini in the series table is the one a run of
// that year alone works out (the final run keeps it in the crop's first Kc
// point), at every time step; and the two years' values differ, for their
// climates do.
TEST(SeriesRun, EachYearWorksOutItsOwnInitialKc) {
  for (const int step : {31, 3, 1}) {
    SCOPED_TRACE(step);
    auto prepare = [step](SeriesRun& r, const std::string& years) {
      r.start.write("automatico_CUL.txt", kAutomaticCrop);
      r.start.write("anos_ET0.txt", twoYearsFile(step, false));
      r.start.write("anos_PRE.txt", twoYearsFile(step, true));
      r.start.write("kc_REG.txt", "Ficheiro de teste\nautomatico\nconstante\nanos\nanos\nkc\n" + years +
                                      "\nconstante\nN\nN\n");
      r.begin("kc");
    };
    SeriesRun series;
    prepare(series, "2001-2002");
    series.frame.clickText("Opção 3: Volta ao menu inicial");
    series.end();
    ASSERT_EQ(series.run(), 0) << series.out.str();
    const std::string sai = series.read("kc_SAI.txt");

    SeriesRun alone;
    prepare(alone, "2002");
    alone.frame.clickText("Opção 9");
    alone.end();
    ASSERT_EQ(alone.run(), 0) << alone.out.str();
    ASSERT_EQ(alone.seen.size(), 1u);
    char own[16];
    std::snprintf(own, sizeof own, "%8.3f", alone.seen[0]->run.crop.RKC(1));

    EXPECT_EQ(seriesKcini(sai, 2002, "automatico"), own) << sai;
    EXPECT_NE(seriesKcini(sai, 2001, "automatico"), own) << sai;
  }
}

// A crop of Kc per period in a sequence shows its own initial Kc, the Kc of
// its season's first period, not the first Kc point of the crop before it:
// the example potato (March 0.50) after the example beans (first point 0.40),
// in Beja over 1996 and 1997.
TEST(SeriesRun, TheKciniColumnShowsEachCropsOwnValue) {
  SeriesRun r;
  const fs::path examples = fs::path(ZORVAL_EXAMPLES_DIR);
  for (const char* name : {"batata_CUL.txt", "feijao_CUL.txt", "franco_SOL.txt", "beja_ET0.txt", "beja_PRE.txt",
                           "pleno_ESQ.txt"})
    fs::copy_file(examples / name, fs::path(r.start.path()) / name, fs::copy_options::overwrite_existing);
  r.start.write("seqkc_REG.txt",
                "Ficheiro de teste\nbatata+feijao\nfranco\nbeja\nbeja\nseqkc\n1996-1997\npleno\nN\nN\npleno\nN\nN\n");
  r.begin("seqkc");
  r.frame.clickText("Opção 3: Volta ao menu inicial");
  r.end();
  ASSERT_EQ(r.run(), 0) << r.out.str();
  const std::string sai = r.read("seqkc_SAI.txt");
  for (int year : {1996, 1997}) {
    SCOPED_TRACE(year);
    EXPECT_EQ(seriesKcini(sai, year, "batata"), "   0.500");
    EXPECT_EQ(seriesKcini(sai, year, "feijao"), "   0.400");
  }
}

// A calendar of irrigations chosen for one year cannot serve a series.
TEST(SeriesRun, TheOptimalCalendarSchemeIsRefusedInASeries) {
  SeriesRun r;
  r.start.write("optimo_ESQ.txt", "4\n1.0 1.0 0\n2\n 1/ 6\n      20.00\n 1/ 7\n      20.00\n");
  r.command("optimo", "constante", "2001-2002", "optimo", {"optimo"});
  r.begin("optimo");
  r.frame.expect("ATENÇÃO ! Com uma sequência de anos não pode utilizar");
  r.frame.expect("este esquema de rega. Escolha outra opção.");
  r.frame.click(5, 5);  // the pause
  ASSERT_EQ(r.run(), 7) << r.out.str();
  EXPECT_FALSE(r.rt.units.isOpen(kResultsReportUnit));
  EXPECT_FALSE(r.start.exists("optimo_SAI.txt"));
}

// Two crops in one year, on one soil: the first from 1/4 to 30/6, the second
// from 1/7 to 30/9, both with roots at 0.5 m (50 mm of available water) and
// irrigated for maximum yield.
TEST(SeriesRun, ASequenceOfTwoCropsInOneYear) {
  SeriesRun r;
  r.start.write("primeira_CUL.txt",
                "    3    2   A   F   \n 1/ 4\n30/ 6\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
  r.start.write("segunda_CUL.txt",
                "    3    2   A   F   \n 1/ 7\n30/ 9\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
  r.command("seq", "primeira+segunda", "2001", "seq", {"constante", "constante"});
  r.begin("seq");
  r.frame.expect("FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA primeira");
  r.frame.expect("Consulte o menu \"Ver Resultados\" para aceder aos resultados desta simulação");
  r.frame.dumpHere();
  r.frame.click(5, 5);  // the pause
  r.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  r.frame.clickText("Opção 1: Representação gráfica das necessidades hídricas do ano");
  r.frame.clickText("Opção 2: Volta ao menu inicial");
  r.end();
  ASSERT_EQ(r.run(), 0) << r.out.str();
  // The message at row 3: the text from column 1, the crop code from column 44.
  EXPECT_NE(r.out.str().find(cp1252ToUtf8("===\n\n\nFOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA primeira\n")),
            std::string::npos)
      << r.out.str();

  // The second crop starts from the reserve the first ended with, over the
  // 50 mm its roots reached: 25.0 mm is 50.0 %.
  const std::string sai = r.read("seq_SAI.txt");
  const std::size_t second = sai.find(" Cultura ===========> segunda");
  ASSERT_NE(second, std::string::npos);
  const std::size_t end = sai.rfind(" Reserva utilizável no final da rega ------------->   25.0 mm", second);
  EXPECT_NE(end, std::string::npos);
  EXPECT_NE(sai.find(" % da RU preenchida na zona inicial ------------------>   50.0", second), std::string::npos);

  // The summary of the single year, without a needs file.
  EXPECT_NE(sai.find(" NECESSIDADES DECENDIAIS E MENSAIS (mm)", second), std::string::npos);
  EXPECT_FALSE(r.start.exists("seq_FRQ.txt"));

  // The mean year of a single year is that year: row 1, first as the mean
  // year, then as the year chosen.
  ASSERT_EQ(r.bars.size(), 2u);
  const RUN_STATE& s = *r.seen.at(0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const REQUIREMENT_BARS& b = r.bars[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.count, 18);
    EXPECT_EQ(b.IANO, 2001);
    for (int k = 1; k <= 18; ++k) {
      EXPECT_EQ(b.bars(k), s.requirements.CONSUM(1, 9 + k)) << k;
      EXPECT_EQ(b.reference(k), s.requirements.CONSUM(1, 9 + k)) << k;
    }
  }
  EXPECT_EQ(r.bars[1].IFLGRAF, 2);
  // The year needed water: its mean-year bars are no row of zeros.
  float meanYear = 0.0f;
  for (int k = 1; k <= 18; ++k) meanYear += r.bars[0].bars(k);
  EXPECT_GT(meanYear, 0.0f);
}

}  // namespace
