// The climate-file work on a folder of our own: ET0 and precipitation files
// typed at the keyboard (written whole, every value checked), listed at once
// and drawn as bars against their mean, the names settled by ESCFEP, and the
// ways through the ET0 computation menu. The station files, the ET0
// computations and the bar graph are stand-ins that record their calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "climate/climate_file_creation.h"
#include "climate/climate_file_work.h"
#include "climate_fixture.h"
#include "common/calendar.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

struct GraphCall {
  int32_t IRCONT = 0, IANO = 0, code = 0, MESI = 0, IPASSA = 0;
  std::vector<float> X, curve, bars;
  std::string title;
  std::string row18;  // the year prompt, as the screen showed it
};

class FileWork : public ClimateTest {
 protected:
  std::string CODEVA = std::string(kCodeLength, ' ');
  std::string CODPRE = std::string(kCodeLength, ' ');
  FArray<std::string, 5> NOMFIC{};
  int32_t IRETURN = 7;
  std::vector<std::string> calls;
  std::vector<GraphCall> graphs;
  int32_t oneDayIERR = 1;
  ClimateFileWork work{services()};

  CLIMATE_WORK_SERVICES services() {
    CLIMATE_WORK_SERVICES s;
    s.CRIA_FICHEIRO_ESTACAO_STANDARD = [this](Runtime&, std::string&, std::string&, int32_t& ITFLAG) {
      calls.push_back("CRIA_STANDARD");
      ITFLAG = 0;
    };
    s.CRIA_FICHEIRO_ESTACAO_COLUNAS = [this](Runtime&, std::string&, std::string&, int32_t& ITFLAG) {
      calls.push_back("CRIA_COLUNAS");
      ITFLAG = 1;
    };
    s.MOSTRA_FIC_EST_STANDARD = [this](Runtime&, const std::string& name, int32_t& INFLAG) {
      calls.push_back("MOSTRA_STANDARD " + std::string(trimRight(name)));
      INFLAG = 1;
    };
    s.MOSTRA_FIC_EST_COLUNAS = [this](Runtime&, const std::string&, int32_t& INFLAG, int32_t& IERR) {
      calls.push_back("MOSTRA_COLUNAS");
      INFLAG = 1;
      IERR = 1;
    };
    s.EVAPSTANDARD = [this](Runtime&, const std::string&, int32_t& IERR) {
      calls.push_back("EVAPSTANDARD");
      IERR = 1;
    };
    s.EVAPCOLUNAS = [this](Runtime&, const std::string&, int32_t& IERR) {
      calls.push_back("EVAPCOLUNAS");
      IERR = 0;
    };
    s.EVAP1DIA = [this](Runtime&, int32_t& IERR) {
      calls.push_back("EVAP1DIA");
      IERR = oneDayIERR;
    };
    s.GRAFBAR = [this](Runtime&, const BAR_SERIES& chart, int32_t& IPASSA) {
      EXPECT_EQ(chart.IFIRST, 1);
      GraphCall g{chart.ILAST, chart.IANO, chart.ICODE, chart.MESI, IPASSA, {}, {}, {}, chart.TITULO,
                  frame.rowText(kScreenWindow, 18)};
      g.X.assign(chart.XRES4.begin(), chart.XRES4.begin() + chart.ILAST);
      g.curve.assign(chart.YRES4.begin(), chart.YRES4.end());
      g.bars.assign(chart.YBAR4.begin(), chart.YBAR4.end());
      graphs.push_back(g);
      IPASSA = 1;
    };
    return s;
  }

  // A visit; the script must end inside it or exactly at its end.
  void visit(int32_t M_CALC_ET0 = 0) {
    CLIMATE_WORK_FILES files{CODEVA, CODPRE, NOMFIC};
    work.FICHEP(rt, files, IRETURN, M_CALC_ET0);
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
  std::string shown() const {
    std::ostringstream out;
    frame.dump(out);
    return out.str();
  }
  void leaveFromMenu() {
    frame.expect("C1) CODIGO DA OPERAÇÃO A REALIZAR");
    frame.clickText("Opção 7: Volta ao menu anterior");
  }
  // From the climate-file menu to the typing of a new file's rows.
  void createFile(const char* kind, const std::string& code) {
    frame.clickText(kind);
    frame.clickText("<criar ficheiro>");
    frame.type(code);
    frame.clickText("<SIM>");
  }
  void header(const char* step, int years, const std::string& months, int firstYear) {
    frame.clickText(step);
    frame.type(std::to_string(years));
    frame.type(months);
    frame.type(std::to_string(firstYear));
    frame.clickText("<SIM>");
  }
  // The second "<aqui>" of the listing's question: the graphs.
  void askGraphs() { frame.click(10, 34); }
  std::vector<std::string> folderFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
};

constexpr const char* kEt0Files = "Opção 1: Ficheiros da Evapotranspiração (formato ZORVAL)";
constexpr const char* kPrecipFiles = "Opção 2: Ficheiros da Precipitação (formato ZORVAL)";

// A monthly ET0 file of three years, months 4 to 9: written whole in the
// creation layout, listed at once without the characteristics screen, the
// mean of the three rows in the listing, then the graph of 1991.
TEST_F(FileWork, MonthlyEt0FileTypedListedAndDrawn) {
  createFile(kEt0Files, "e1");
  header("Opção 1: Mês", 3, "4 9", 1990);
  frame.type("1 2 3 4 5 6");
  frame.type("2 3 4 5 6 7");
  frame.type("3 4 5 6 7 8");
  frame.expect("Clik <aqui> para continuar ou <aqui> para análise gráfica dos dados");
  frame.dumpHere();
  askGraphs();
  frame.clickText("Opção 1: Representação gráfica: valores de um ano e da média");
  frame.type("1989");
  frame.type("1993");
  frame.type("1991");
  frame.clickText("Opção 3: Volta ao menu anterior");
  leaveFromMenu();
  std::ostringstream listing;
  frame.setDumpStream(&listing);
  visit();

  EXPECT_EQ(lines("e1_ET0.txt"),
            (std::vector<std::string>{"    1", "    3    4    9", "1990", "   1.00   2.00   3.00   4.00   5.00   6.00",
                                      "   2.00   3.00   4.00   5.00   6.00   7.00",
                                      "   3.00   4.00   5.00   6.00   7.00   8.00"}));
  const std::string l = listing.str();
  EXPECT_NE(l.find(": e1_ET0.txt ==="), std::string::npos) << l;
  EXPECT_NE(l.find("VALORES DA EVAPOTRANSPIRA"), std::string::npos);
  EXPECT_NE(l.find(" 1991 =>  2.00  3.00  4.00  5.00  6.00  7.00"), std::string::npos);
  // The mean of 1, 2, 3 and so on.
  EXPECT_NE(l.find("dio=>  2.00  3.00  4.00  5.00  6.00  7.00"), std::string::npos);
  EXPECT_EQ(l.find("CARACTERISTICAS DO FICHEIRO"), std::string::npos);
  // The other kind's code was blanked again by the reader.
  EXPECT_EQ(trimRight(CODPRE), "");

  ASSERT_EQ(graphs.size(), 1u);
  const GraphCall& g = graphs[0];
  EXPECT_EQ(g.code, 1);
  EXPECT_EQ(g.IRCONT, 7);
  // April 30 days, May 31, June 30, July 31, August 31, September 30.
  EXPECT_EQ(g.X, (std::vector<float>{1, 31, 62, 92, 123, 154, 184}));
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(g.bars[i], 2.0f + i);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(g.curve[i], 2.0f + i);
  EXPECT_EQ(g.MESI, 4);
  EXPECT_EQ(g.IANO, 1991);
  EXPECT_EQ(g.title, "Valores da evapotranspiração (mm/dia)");
  EXPECT_EQ(g.row18, " Indique um ano da série 1990-1992====================>  1991");
}

// The header questions of a new file: each refused reply asks again, each
// "0" goes one question back, <NÃO> goes back to the years; the file holds
// only what was finally taken. "0" at the years leaves without a file.
TEST_F(FileWork, HeaderRefusalsAndWaysBack) {
  int32_t IREF = 0, IERR = -1;
  CALENDAR_TABLES cal;
  frame.clickText("Opção 1: Mês");
  for (const char* reply : {"71", "1", "0 5", "2", "13 1", "x", "1 1", "1899", "3001", "0", "1 2", "2000"})
    frame.type(reply);
  frame.clickText("<NÃO>");
  for (const char* reply : {"2", "3 4", "2001"}) frame.type(reply);
  frame.clickText("<SIM>");
  frame.type("1 2");
  frame.type("3 4");
  EVAPRE(rt, kClimateKindEt0, LIMPAM("h1", "ET0"), fitField("h1", kCodeLength), CODPRE, cal, IREF, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(lines("h1_ET0.txt"), (std::vector<std::string>{"    1", "    2    3    4", "2001", "   1.00   2.00",
                                                            "   3.00   4.00"}));

  ScriptFrame leaving;
  Runtime rt2{leaving};
  leaving.clickText("Opção 2: Decêndio");
  leaving.type("0");
  IERR = -1;
  EVAPRE(rt2, kClimateKindEt0, LIMPAM("h2", "ET0"), fitField("h2", kCodeLength), CODPRE, cal, IREF, IERR);
  EXPECT_EQ(IERR, 1);
  EXPECT_FALSE(fs::exists(dir / "h2_ET0.txt"));
}

// One row of a monthly file of one year, months 1 and 2: a row that breaks
// the checks shows its message and is asked again (answered "1 1").
TEST_F(FileWork, RowChecks) {
  struct Case {
    int32_t kind;
    const char* reply;
    const char* message;  // nullptr: taken
    const char* row;      // the row written
    const char* reason = nullptr;  // the line naming the value and its limit
  };
  const char* unreadable = "ATENÇÃO =============> Cometeu um erro na introdução de dadosnesta linha";
  const char* tooHigh = "ATENÇÃO ========> Lembra-se que os valores de ETo devem ser expressos em mm/dia";
  const char* negative = "ATENÇÃO ========> Apenas aceito valores não negativos, e -77 nos dias";
  const char* pastLimit = "ATENÇÃO ========> Valor impossível nesta linha:";
  const Case cases[] = {
      {kClimateKindEt0, "15 0", nullptr, "  15.00   0.00"},
      {kClimateKindEt0, "15.5 1", tooHigh, "   1.00   1.00", " ET0 = 15.5 mm/dia fora de 0 a 15 mm/dia: limite dos valores escritos"},
      {kClimateKindEt0, "-1 2", negative, "   1.00   1.00"},
      {kClimateKindEt0, "-77 2", negative, "   1.00   1.00"},
      {kClimateKindEt0, "a 2", unreadable, "   1.00   1.00"},
      {kClimateKindPrecip, "300 0", nullptr, "  300.0    0.0"},
      {kClimateKindPrecip, "-0.5 3", negative, "    1.0    1.0"},
      // A month's rain up to the world record (9300 mm), rounded up.
      {kClimateKindPrecip, "9400 0", nullptr, " 9400.0    0.0"},
      {kClimateKindPrecip, "0 9400.5", pastLimit, "    1.0    1.0",
       " Precipitação mensal = 9400.5 mm fora de 0 a 9400 mm: recorde mundial: 9300 mm"},
      {kClimateKindPrecip, "99999 0", pastLimit, "    1.0    1.0",
       " Precipitação mensal = 99999 mm fora de 0 a 9400 mm: recorde mundial: 9300 mm"},
      // At the keyboard a comma separates values, as the explanation says.
      {kClimateKindPrecip, "2,5", nullptr, "    2.0    5.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    ScriptFrame f;
    Runtime r{f};
    f.clickText("Opção 1: Mês");
    for (const char* reply : {"1", "1 2", "1990"}) f.type(reply);
    f.clickText("<SIM>");
    f.type(c.reply);
    if (c.message) {
      f.expect(c.message);
      if (c.reason) f.expect(c.reason);
      f.type("1 1");
    }
    int32_t IREF = 0, IERR = -1;
    CALENDAR_TABLES cal;
    const char* type = c.kind == kClimateKindEt0 ? "ET0" : "PRE";
    EVAPRE(r, c.kind, LIMPAM("r1", type), fitField("r1", kCodeLength), fitField("r1", kCodeLength), cal, IREF, IERR);
    r.units.flushAll();
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(lines(std::string("r1_") + type + ".txt").back(), c.row);
  }
}

// A day's rain up to the world record of one day (1825 mm), rounded up to
// 1900; the file written reads back in a run.
TEST_F(FileWork, DailyRainPastTheDayRecordIsAskedAgain) {
  ScriptFrame f;
  Runtime r{f};
  f.clickText("Opção 3: Dia");
  for (const char* reply : {"1", "1 1", "2003"}) f.type(reply);
  f.clickText("<SIM>");
  f.type("2000");
  f.expect("ATENÇÃO ========> Valor impossível nesta linha:");
  f.expect(" Precipitação diária = 2000 mm fora de 0 a 1900 mm: recorde mundial: 1825 mm");
  f.type("1900");
  for (int d = 2; d <= 31; ++d) f.type("0");
  int32_t IREF = 0, IERR = -1;
  CALENDAR_TABLES cal;
  EVAPRE(r, kClimateKindPrecip, LIMPAM("d2", "PRE"), CODEVA, fitField("d2", kCodeLength), cal, IREF, IERR);
  r.units.flushAll();
  EXPECT_EQ(f.pendingEvents(), 0u);
  const std::vector<std::string> l = lines("d2_PRE.txt");
  ASSERT_EQ(l.size(), 34u);
  EXPECT_EQ(l[3], " 1900.0");
}

// A daily precipitation file of 2004, February and March: 29 February is a
// day (divisible by 4), the 30th and 31st of February must be -77 and
// nothing else may be. In 2003 the 29th must be -77 too.
TEST_F(FileWork, DailyFileTakesMinus77ExactlyOnMissingDays) {
  for (int year : {2004, 2003}) {
    SCOPED_TRACE(year);
    ScriptFrame f;
    Runtime r{f};
    f.clickText("Opção 3: Dia");
    for (const std::string& reply : {std::string("1"), std::string("2 3"), std::to_string(year)}) f.type(reply);
    f.clickText("<SIM>");
    for (int d = 1; d <= 28; ++d) f.type(std::to_string(d) + ".0 1.0");
    const char* negative = "ATENÇÃO ========> Apenas aceito valores não negativos, e -77 nos dias";
    if (year == 2003) {
      f.type("4.0 1.0");
      f.expect(negative);
      f.type("-77 1.0");
    } else {
      f.type("4.0 1.0");
    }
    f.type("1.0 2.0");
    f.expect(negative);
    f.type("-77 -77");
    f.expect(negative);
    f.type("-77 2.0");
    f.type("-77 3.0");
    int32_t IREF = 0, IERR = -1;
    CALENDAR_TABLES cal;
    EVAPRE(r, kClimateKindPrecip, LIMPAM("d1", "PRE"), CODEVA, fitField("d1", kCodeLength), cal, IREF, IERR);
    r.units.flushAll();
    EXPECT_EQ(f.pendingEvents(), 0u);
    const std::vector<std::string> l = lines("d1_PRE.txt");
    ASSERT_EQ(l.size(), 34u);
    EXPECT_EQ(l[0], "   31");
    EXPECT_EQ(l[1], "    1    2    3");
    EXPECT_EQ(l[3], "    1.0    1.0");
    EXPECT_EQ(l[3 + 28], year == 2004 ? "    4.0    1.0" : "  -77.0    1.0");
    EXPECT_EQ(l[3 + 29], "  -77.0    2.0");
    EXPECT_EQ(l[3 + 30], "  -77.0    3.0");
  }
}

// The day rule on its own, by hand: the 31st of the short months, the 30th
// of February always, its 29th in years not divisible by 4.
TEST(ClimateDays, CalendarDayExists) {
  struct Case {
    int day, month, year;
    bool exists;
  };
  const Case cases[] = {{31, 4, 1990, false}, {30, 4, 1990, true},  {31, 6, 1990, false}, {31, 9, 1990, false},
                        {31, 11, 1990, false}, {31, 12, 1990, true}, {29, 2, 2004, true},  {29, 2, 2003, false},
                        {30, 2, 2004, false}, {28, 2, 2003, true},  {29, 2, 1900, true},  {31, 1, 2003, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(calendarDayExists(c.day, c.month, c.year), c.exists);
  }
}

// A script that runs dry among the rows leaves neither the new file nor a
// temporary one; an existing file written over after <SIM> stays as it was.
TEST_F(FileWork, NoHalfWrittenFiles) {
  {
    createFile(kPrecipFiles, "d1");
    header("Opção 3: Dia", 1, "2 3", 2004);
    for (int d = 1; d <= 10; ++d) frame.type("1 1");
    CLIMATE_WORK_FILES files{CODEVA, CODPRE, NOMFIC};
    EXPECT_THROW(work.FICHEP(rt, files, IRETURN, 0), ScriptExhausted);
    rt.units.flushAll();
    EXPECT_TRUE(folderFiles().empty()) << folderFiles().front();
  }
  const std::string old = "    1\n    1    1    1\n1990\n   5.00\n";
  write("e1_ET0.txt", old);
  ScriptFrame f;
  Runtime r{f};
  f.clickText(kEt0Files);
  f.clickText("<criar ficheiro>");
  f.type("e1");
  f.expect("Clik <SIM>");
  f.clickText("<SIM>");
  f.clickText("Opção 1: Mês");
  for (const char* reply : {"2", "1 1", "1990"}) f.type(reply);
  f.clickText("<SIM>");
  f.type("1");
  ClimateFileWork w{services()};
  CLIMATE_WORK_FILES files{CODEVA, CODPRE, NOMFIC};
  EXPECT_THROW(w.FICHEP(r, files, IRETURN, 0), ScriptExhausted);
  r.units.flushAll();
  EXPECT_EQ(contents("e1_ET0.txt"), old);
  EXPECT_EQ(folderFiles().size(), 1u);
}

// ESCFEP: an existing file and <NÃO> ask a new code, read whole; "?" lists
// the codes of the kind; a blank code is asked again. With flag 0 the names
// are built and nothing is written on the screen.
TEST_F(FileWork, NamesOfNewFiles) {
  write("e1_ET0.txt", "    1\n    1    1    1\n1990\n   5.00\n");
  write("e2_ET0.txt", "    1\n    1    1    1\n1990\n   5.00\n");
  CODEVA = fitField("e1", kCodeLength);
  frame.clickText("<NÃO>");
  frame.expect("Indique um novo código para o ficheiro ==> ");
  frame.type("?");
  frame.expect("e2");
  frame.type("");
  frame.type("estacao_de_vinte_car");
  ESCFEP(rt, CODEVA, CODPRE, NOMFIC, 1, kClimateKindEt0);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(trimRight(CODEVA), "estacao_de_vinte_car");
  EXPECT_EQ(trimRight(NOMFIC(3)), "estacao_de_vinte_car_ET0.txt");
  EXPECT_TRUE(screenShows("FICHEIRO DE DADOS CRIADO NESTA OPÇÃO:"));
  // The name is shown in 14 characters.
  EXPECT_TRUE(screenShows("NOME -------------------------------------> estacao_de_vin"));

  ScriptFrame quiet;
  Runtime r{quiet};
  std::string a = fitField("e1", kCodeLength), b = fitField("p9", kCodeLength);
  FArray<std::string, 5> names{};
  ESCFEP(r, a, b, names, 0, kBothClimateFiles);
  EXPECT_EQ(trimRight(names(3)), "e1_ET0.txt");
  EXPECT_EQ(trimRight(names(4)), "p9_PRE.txt");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(quiet.rowText(kScreenWindow, row), "");
}

std::string monthlyFile(int first, int years, float (*value)(int, int)) {
  std::ostringstream out;
  out << "    1\n" << "   " << years << "    " << first << "   12\n" << 1990 << "\n";
  for (int y = 0; y < years; ++y) {
    for (int m = first; m <= 12; ++m) {
      char field[16];
      std::snprintf(field, sizeof field, "%7.2f", static_cast<double>(value(y, m)));
      out << field;
    }
    out << "\n";
  }
  return out.str();
}

// Graphs of a monthly file of ten years from January: the year prompt offers
// 1990-1999 and refuses the years around; 1991's thirteen positions follow
// its month lengths; the series mean has no bars.
TEST_F(FileWork, MonthlyGraphs) {
  write("m10_ET0.txt", monthlyFile(1, 10, [](int y, int m) { return static_cast<float>(m + y / 10.0); }));
  frame.clickText(kEt0Files);
  frame.clickText("<ler ficheiro existente>");
  frame.clickText("<aqui>");
  frame.type("m10");
  askGraphs();
  frame.clickText("Opção 1: Representação gráfica: valores de um ano e da média");
  frame.expect("Indique um ano da série 1990-1999====================> ");
  frame.type("1989");
  frame.type("2000");
  frame.type("1991");
  frame.clickText("Opção 2:                        valores da média da série");
  frame.clickText("Opção 3: Volta ao menu anterior");
  leaveFromMenu();
  visit();
  ASSERT_EQ(graphs.size(), 2u);
  EXPECT_EQ(graphs[0].code, 1);
  EXPECT_EQ(graphs[0].X, (std::vector<float>{1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}));
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(graphs[0].bars[m - 1], m + 0.1f, 1e-5);
  // The mean of y/10 over ten years is 0.45.
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(graphs[0].curve[m - 1], m + 0.45f, 1e-4);
  EXPECT_EQ(graphs[1].code, 2);
  EXPECT_EQ(graphs[1].IRCONT, 13);
  for (float b : graphs[1].bars) EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(graphs[1].IPASSA, 1);
}

// A one-year file goes straight to its graph (code 3), then the hint and a
// pause; the next file of the visit goes straight to its graph too.
TEST_F(FileWork, OneYearFileGraphAndTheNextFile) {
  write("u1_PRE.txt", monthlyFile(3, 1, [](int, int m) { return static_cast<float>(10 * m); }));
  write("m2_PRE.txt", monthlyFile(1, 2, [](int y, int m) { return static_cast<float>(m + y); }));
  frame.clickText(kPrecipFiles);
  frame.clickText("<ler ficheiro existente>");
  frame.clickText("<aqui>");
  frame.type("u1");
  askGraphs();
  frame.expect("Para ver o gráfico click no menu \"Ver resultados\"da janela ZORVALW");
  frame.click(5, 5);
  frame.clickText(kPrecipFiles);
  frame.clickText("<ler ficheiro existente>");
  frame.clickText("<aqui>");
  frame.type("m2");
  frame.expect("D1) GRÁFICO COM AS VARIÁVEIS METEOROLÓGICAS:");
  frame.clickText("Opção 3: Volta ao menu anterior");
  leaveFromMenu();
  visit();
  ASSERT_EQ(graphs.size(), 1u);
  EXPECT_EQ(graphs[0].code, 3);
  EXPECT_EQ(graphs[0].IRCONT, 11);
  EXPECT_EQ(graphs[0].MESI, 3);
  EXPECT_EQ(graphs[0].title, "Valores da precipitação (mm/dia)");
  // The only year is the series the reader left; no year is read as bars.
  for (int m = 3; m <= 12; ++m) EXPECT_FLOAT_EQ(graphs[0].curve[m - 3], 10.0f * m);
  for (float b : graphs[0].bars) EXPECT_EQ(b, 0.0f);
}

// Daily graphs of a file of 2003 and 2004, January to December: one
// position per day of the chosen year and a closing one; 1 March of 2003 on
// position 60 (31 + 28 + 1); the curve leaves out the mean's 29 February in
// 2003.
TEST_F(FileWork, DailyGraphs) {
  write("dd_ET0.txt", dailyFile(1, 12, {2003, 2004}, [](int d, int m, int y) {
          return static_cast<float>(m + d / 100.0 + (y - 2003));
        }));
  frame.clickText(kEt0Files);
  frame.clickText("<ler ficheiro existente>");
  frame.clickText("<aqui>");
  frame.type("dd");
  askGraphs();
  frame.clickText("Opção 1: Representação gráfica: valores de um ano e da média");
  frame.type("2004");
  frame.clickText("Opção 1: Representação gráfica: valores de um ano e da média");
  frame.type("2003");
  frame.clickText("Opção 3: Volta ao menu anterior");
  leaveFromMenu();
  visit();
  ASSERT_EQ(graphs.size(), 2u);
  const GraphCall& leap = graphs[0];
  EXPECT_EQ(leap.IRCONT, 367);
  for (int d = 1; d <= 367; ++d) EXPECT_EQ(leap.X[d - 1], static_cast<float>(d));
  EXPECT_NEAR(leap.bars[58], 2.28f + 1, 1e-5);  // 28 February
  EXPECT_NEAR(leap.bars[59], 2.29f + 1, 1e-5);  // 29 February
  EXPECT_NEAR(leap.bars[60], 3.01f + 1, 1e-5);  // 1 March
  EXPECT_NEAR(leap.bars[365], 12.31f + 1, 1e-5);

  const GraphCall& common = graphs[1];
  EXPECT_EQ(common.IRCONT, 366);
  EXPECT_NEAR(common.bars[58], 2.28f, 1e-5);
  EXPECT_NEAR(common.bars[59], 3.01f, 1e-5);  // 1 March spans positions 60 to 61
  EXPECT_NEAR(common.bars[364], 12.31f, 1e-5);
  EXPECT_EQ(common.bars[365], 0.0f);
  // The mean of the two years is the 2003 value + 0.5; its 29 February
  // holds only 2004's 3.29, left out of the common year's curve.
  EXPECT_NEAR(common.curve[58], 2.78f, 1e-4);
  EXPECT_NEAR(common.curve[59], 3.51f, 1e-4);
  EXPECT_NEAR(common.curve[364], 12.81f, 1e-4);
}

// A missing value (-77) on a period or day that exists leaves its own place
// empty (a bar of 0) and every later bar stands at its date; the curve of
// the mean does the same where no year holds a value.
TEST_F(FileWork, MissingValuesKeepTheirPlaceInTheGraphs) {
  // Monthly, 1990 and 1991, May of 1991 missing.
  write("mm_ET0.txt", monthlyFile(1, 2, [](int y, int m) {
          return y == 1 && m == 5 ? -77.0f : static_cast<float>(m + y / 10.0);
        }));
  // Ten-day, 1991 and 1992, the 2nd ten-day period of May of 1992 missing.
  std::ostringstream tenDay;
  tenDay << "3\n2 1 12\n1991\n";
  for (int y = 1991; y <= 1992; ++y) {
    if (y > 1991) tenDay << y << "\n";
    for (int r = 1; r <= 3; ++r) {
      for (int m = 1; m <= 12; ++m)
        tenDay << " " << (y == 1992 && m == 5 && r == 2 ? -77.0 : m + r / 10.0 + (y - 1991) * 0.05);
      tenDay << "\n";
    }
  }
  write("dm_ET0.txt", tenDay.str());
  // Daily, 2003 and 2004: 10 March of 2003 missing, 20 March of both years.
  write("dx_ET0.txt", dailyFile(1, 12, {2003, 2004}, [](int d, int m, int y) {
          if (m == 3 && (d == 20 || (d == 10 && y == 2003))) return -77.0f;
          return static_cast<float>(m + d / 100.0 + (y - 2003));
        }));
  const char* codes[] = {"mm", "dm", "dx"};
  const char* years[] = {"1991", "1992", "2003"};
  for (int i = 0; i < 3; ++i) {
    frame.clickText(kEt0Files);
    frame.clickText("<ler ficheiro existente>");
    frame.clickText("<aqui>");
    frame.type(codes[i]);
    askGraphs();
    frame.clickText("Opção 1: Representação gráfica: valores de um ano e da média");
    frame.type(years[i]);
    frame.clickText("Opção 3: Volta ao menu anterior");
  }
  leaveFromMenu();
  visit();
  ASSERT_EQ(graphs.size(), 3u);

  const GraphCall& monthly = graphs[0];
  EXPECT_EQ(monthly.IRCONT, 13);
  EXPECT_EQ(monthly.X, (std::vector<float>{1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}));
  EXPECT_NEAR(monthly.bars[3], 4.1f, 1e-5);
  EXPECT_EQ(monthly.bars[4], 0.0f);  // May, empty
  EXPECT_NEAR(monthly.bars[5], 6.1f, 1e-5);  // June under June
  EXPECT_NEAR(monthly.bars[11], 12.1f, 1e-5);  // December once, at its place
  EXPECT_EQ(monthly.bars[12], 0.0f);
  EXPECT_NEAR(monthly.curve[4], 5.0f, 1e-5);  // only 1990 holds May
  EXPECT_NEAR(monthly.curve[5], 6.05f, 1e-5);

  // Ten-day positions of 1992: 1, 11, 21, 32, ..., February's third period 9
  // days; May's 2nd period is bar 14.
  const GraphCall& tenDays = graphs[1];
  EXPECT_EQ(tenDays.IRCONT, 37);
  EXPECT_EQ(std::vector<float>(tenDays.X.begin(), tenDays.X.begin() + 7),
            (std::vector<float>{1, 11, 21, 32, 42, 52, 61}));
  EXPECT_EQ(tenDays.X[36], 367.0f);
  EXPECT_NEAR(tenDays.bars[12], 5.15f, 1e-5);
  EXPECT_EQ(tenDays.bars[13], 0.0f);
  EXPECT_NEAR(tenDays.bars[14], 5.35f, 1e-5);
  EXPECT_NEAR(tenDays.bars[35], 12.35f, 1e-5);
  EXPECT_NEAR(tenDays.curve[13], 5.2f, 1e-5);  // only 1991 holds it

  // Daily 2003: 10 March is day 31 + 28 + 10 = 69, 20 March day 79.
  const GraphCall& daily = graphs[2];
  EXPECT_EQ(daily.IRCONT, 366);
  EXPECT_NEAR(daily.bars[67], 3.09f, 1e-5);
  EXPECT_EQ(daily.bars[68], 0.0f);
  EXPECT_NEAR(daily.bars[69], 3.11f, 1e-5);
  EXPECT_EQ(daily.bars[78], 0.0f);
  EXPECT_NEAR(daily.bars[79], 3.21f, 1e-5);
  EXPECT_NEAR(daily.bars[364], 12.31f, 1e-5);  // 31 December at its place
  EXPECT_NEAR(daily.curve[68], 4.10f, 1e-4);  // only 2004 holds 10 March
  EXPECT_EQ(daily.curve[78], 0.0f);           // no year holds 20 March
  EXPECT_NEAR(daily.curve[79], 3.71f, 1e-4);
  EXPECT_NEAR(daily.curve[364], 12.81f, 1e-4);
}

// The ET0 computation menu: its way back; "<voltar>" and a folder without
// station files lead to the first menu; one day typed leaves the visit with
// IRETURN 0, and after a direct entry IRETURN stays as it was.
TEST_F(FileWork, Et0ComputationWays) {
  frame.clickText("Opção 6: Cálculo da evapotranspiração de referência(ETo)");
  frame.clickText("Opção 1: Ficheiros de dados com o formato ZORVAL");
  frame.expect("INDIQUE O CODIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DA ESTAÇÃO METEOROLÓGICA :");
  frame.click(3, 56);  // <voltar>
  frame.clickText("Opção 6: Cálculo da evapotranspiração de referência(ETo)");
  frame.clickText("Opção 1: Ficheiros de dados com o formato ZORVAL");
  frame.click(3, 31);  // <escolher da lista>, no station file here
  frame.click(5, 5);   // the pause after the message
  frame.clickText("Opção 6: Cálculo da evapotranspiração de referência(ETo)");
  frame.clickText("Opção 1: Ficheiros de dados com o formato ZORVAL");
  frame.click(3, 11);  // <criar ficheiro>: the stand-in saves and goes back
  frame.clickText("Opção 6: Cálculo da evapotranspiração de referência(ETo)");
  frame.clickText("Opção 3: Cálculo da evapotranspiração de um dado dia");
  visit();
  EXPECT_EQ(calls, (std::vector<std::string>{"CRIA_STANDARD", "EVAP1DIA"}));
  EXPECT_EQ(IRETURN, 0);

  calls.clear();
  IRETURN = 7;
  write("st_EVC.txt", "x\n");
  frame.expect("CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:");
  frame.clickText("Opção 2: Ficheiros de dados com as variáveis em colunas");
  frame.click(3, 11);  // <criar ficheiro>: the stand-in goes on
  visit(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"CRIA_COLUNAS", "EVAPCOLUNAS"}));
  EXPECT_EQ(IRETURN, 7);

  calls.clear();
  frame.clickText("Opção 4: Volta ao menu anterior");
  visit(1);
  EXPECT_TRUE(calls.empty());
}

// The station-file line, drawn from column 3: "<criar ficheiro>" at screen
// columns 11-26, "<escolher da lista>" at 31-49 and "<voltar>" at 54-61; a
// click between them is ignored. Each way ends at the climate-file menu.
TEST_F(FileWork, StationLineColumns) {
  struct Case {
    std::vector<int> cols;  // clicked on row 3, in order
    const char* call;       // the stand-in called, or "" for none
    bool listMessage;       // the empty list's message and its pause
  };
  const Case cases[] = {{{11}, "CRIA_STANDARD", false}, {{26}, "CRIA_STANDARD", false},
                        {{10, 27, 54}, "", false},      {{31}, "", true},
                        {{49}, "", true},               {{50, 53, 61}, "", false},
                        {{62, 54}, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cols.front());
    ScriptFrame f;
    Runtime r{f};
    f.clickText("Opção 6: Cálculo da evapotranspiração de referência(ETo)");
    f.clickText("Opção 1: Ficheiros de dados com o formato ZORVAL");
    for (int col : c.cols) f.click(3, col);
    if (c.listMessage) {
      f.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
      f.click(5, 5);
    }
    f.expect("C1) CODIGO DA OPERAÇÃO A REALIZAR");
    f.clickText("Opção 7: Volta ao menu anterior");
    calls.clear();
    ClimateFileWork w{services()};
    CLIMATE_WORK_FILES files{CODEVA, CODPRE, NOMFIC};
    w.FICHEP(r, files, IRETURN, 0);
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(calls, std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
  }
}

// Reading a precipitation file in a folder that holds none: the chooser's
// message, then the climate-file menu; "<voltar>" at the create-or-read
// question leads there too; the conversion menu ends the visit.
TEST_F(FileWork, WaysBackToTheClimateMenu) {
  frame.clickText(kPrecipFiles);
  frame.clickText("<ler ficheiro existente>");
  frame.click(5, 5);
  frame.expect("C1) CODIGO DA OPERAÇÃO A REALIZAR");
  frame.clickText(kEt0Files);
  frame.clickText("<voltar>");
  frame.expect("C1) CODIGO DA OPERAÇÃO A REALIZAR");
  frame.clickText("Opção 3: Converter ficheiros meteo com diferentes formatos e passo de tempo");
  frame.expect("C2) CONVERSÃO DE FICHEIROS DE DADOS METEOROLÓGICOS (FORMATOS OU PASSO DE TEMPO)");
  frame.clickText("Opção 4: Volta ao menu anterior");
  visit();
  EXPECT_EQ(IRETURN, 7);
}

}  // namespace

namespace {

// A daily graph's bars, positions and curve on the chosen year's calendar,
// from hand-made series: the year's values as LEGRAF leaves them (one per
// day, missing days dropped) and a mean of 31 slots a month.
TEST(DailyBars, PositionsFebruaryAndCurve) {
  struct Case {
    int firstMonth;
    int year;
    float feb29;       // the year's 29 February, in a leap year
    float feb29Drawn;  // what its bar holds
  };
  const Case cases[] = {{1, 2004, -0.5f, 28.0f}, {1, 2004, -1.0f, 28.0f}, {1, 2004, 0.0f, 0.0f},
                        {1, 2004, 3.0f, 3.0f},   {10, 2004, -0.5f, 28.0f}, {1, 2003, 0.0f, 0.0f},
                        {10, 2003, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstMonth) + " " + std::to_string(c.year) + " " + std::to_string(c.feb29));
    const bool leap = c.year % 4 == 0;
    const int days = leap ? 366 : 365;
    CALENDAR_TABLES cal;
    MUDREF(c.firstMonth, cal, c.year);
    SOMADI(cal, kDailyStep);
    // Day number of 28 February counted from the first month.
    int feb28 = 28;
    for (int m = c.firstMonth; m != 2; m = m % 12 + 1) feb28 += monthDays(m, c.year);
    FArray<float, 376> YREG{};
    for (int d = 1; d <= days; ++d) YREG(d) = 100.0f + d;
    YREG(feb28) = 28.0f;
    if (leap) YREG(feb28 + 1) = c.feb29;
    for (int k = days + 1; k <= 376; ++k) YREG(k) = 55.0f;  // what LEGRAF's compaction leaves behind
    // The mean: 31 slots a month, -77 on the 30th and 31st of February and on
    // the 31st of the short months, 7 on its 29 February.
    FArray<float, 376> mean{};
    int slot = 0;
    for (int i = 0; i < 12; ++i) {
      const int m = (c.firstMonth + i - 1) % 12 + 1;
      for (int d = 1; d <= 31; ++d) mean(++slot) = d <= monthDays(m, 2004) ? (m == 2 && d == 29 ? 7.0f : 1.0f) : -77.0f;
    }
    DAILY_BARS b;
    dailyBars(cal, 12, 12 * 31, YREG, mean, b);
    EXPECT_EQ(b.IRCONT, days + 1);
    EXPECT_EQ(b.XREG(1), 1.0f);
    EXPECT_EQ(b.XREG(days + 1), static_cast<float>(days + 1));
    if (leap) {
      EXPECT_EQ(YREG(feb28 + 1), c.feb29Drawn);
    }
    // 1 March on its own day: 100 + its day number.
    EXPECT_EQ(YREG(feb28 + (leap ? 2 : 1)), 100.0f + feb28 + (leap ? 2 : 1));
    EXPECT_EQ(YREG(days + 1), 0.0f);
    // The curve: one value a day of the year; the 29 February value only in
    // a leap year.
    int sevens = 0, n = 0;
    for (int k = 1; k <= 376; ++k) {
      if (b.VAUX(k) == 7.0f) ++sevens;
      if (b.VAUX(k) != 0.0f) ++n;
    }
    EXPECT_EQ(n, days);
    EXPECT_EQ(sevens, leap ? 1 : 0);
    if (leap) {
      EXPECT_EQ(b.VAUX(feb28 + 1), 7.0f);
    }
  }
}

}  // namespace
