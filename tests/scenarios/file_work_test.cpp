// The crop and soil file work ("Opção 1", then "Opção 1A") and the base-data
// views ("Opção 2", options 1 to 3), walked through the whole program on a
// folder of our own: crops created, read, shown and changed, left at each way
// back without touching their files, soils created and read, and the views of
// the stage parameters and of the Kc or G per time step, checked against hand
// computations.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/text_field.h"
#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;

namespace {

std::string freeInt(int v) {
  const std::string n = std::to_string(v);
  return std::string(13 - n.size(), ' ') + n;
}

std::string lines(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r + "\n";
  return text;
}

// m1: six stages 15/03 .. 30/09, p 40-60 %, roots 0.10-0.80 m, Ky 1.10 and the
// automatic initial-stage Kc (-5 mm, 8 days), then 1.15 and 0.60; records as
// the crop dialogue writes them.
const std::vector<std::string> kM1 = {
    "    1    6   A   B   C   D   E   F   ",
    "15/ 3", " 1/ 5", "20/ 6", "10/ 7", "10/ 8", "30/ 9",
    "  40.00  40.00  50.00  50.00  60.00  60.00",
    "   0.10   0.30   0.30   0.80   0.80   0.80",
    "   1.10",
    freeInt(1),
    freeInt(5),
    "15/ 3", " 1/ 5", "20/ 6", "10/ 8", "30/ 9",
    "  -5.00   8.00   1.15   1.15   0.60",
};

// i5: stages A 15/04, B 15/05, C 15/06, E 31/08, F 10/10 and Kc 0.4, 0.4, 1.1,
// 1.1, 0.6 on the same dates.
const std::vector<std::string> kI5 = {
    "    1    5   A   B   C   E   F   ",
    "15/ 4", "15/ 5", "15/ 6", "31/ 8", "10/10",
    "  50.00  50.00  50.00  50.00  50.00",
    "   0.20   0.40   0.80   0.80   0.80",
    "   1.00",
    freeInt(1),
    freeInt(5),
    "15/ 4", "15/ 5", "15/ 6", "31/ 8", "10/10",
    "   0.40   0.40   1.10   1.10   0.60",
};

// d1: Kc per ten-day period from 15/03 to 25/09 (months 1..7 of its year).
std::vector<std::string> tenDayCrop(int monthsGiven) {
  std::vector<std::string> r = {"    1    2   A   F   ", "15/ 3", "25/ 9", "  50.00  50.00", "   0.30   0.30",
                                "   1.00", freeInt(0), "    3    1    7"};
  const char* values[] = {"   0.00   0.40   0.40", "   0.40   0.50   0.60", "   0.70   0.80   0.90",
                          "   1.00   1.10   1.10", "   1.10   1.10   1.10", "   1.00   0.90   0.80",
                          "   0.70   0.60   0.00"};
  for (int m = 0; m < monthsGiven; ++m) r.push_back(values[m]);
  return r;
}

// A meadow cut twice, Kc from its cut dates.
const std::vector<std::string> kMeadow = {
    "    2    2   A   F   ", " 1/ 4", "30/ 9", "  50.00  50.00", "   0.40   0.40", "   1.00",
    freeInt(3), freeInt(2), "15/ 5", "10/ 7", "   0.90   0.95   0.40   1.05",
};

struct FileWork {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  std::ostringstream dumps;

  FileWork() {
    frame.setDumpStream(&dumps);
    frame.click(5, 5);
  }

  void put(const std::string& name, const std::vector<std::string>& records) { start.write(name, lines(records)); }

  void cropFiles() {
    frame.clickText("Opção 1");
    frame.clickText("Opção 1A Ficheiros de dados agronómicos:");
    frame.expect("D)  LEITURA DO FICHEIRO AGRONOMICO :");
  }
  // From the file menu: a crop or soil file read, its code typed.
  void read(const std::string& kind, const std::string& code) {
    frame.clickText(kind);
    frame.clickText("<ler ficheiro existente>");
    frame.clickText("<aqui>");
    frame.type(code);
  }
  void readCrop(const std::string& code) { read("Opção 1: Ficheiro característico da cultura", code); }
  // From the file menu (either variant) back to the end of the program.
  int end() {
    frame.clickText("Opção 3: Volta ao menu anterior");
    frame.expect("B)INDICAÇÃO DO TIPO DE FICHEIRO:");
    frame.clickText("Opção 4: Volta ao menu inicial");
    return quit();
  }
  int quit() {
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
    const int status = runLogic(frame, [this](Frame&) { program.run(); }, out);
    EXPECT_EQ(frame.pendingEvents(), 0u) << out.str();
    return status;
  }

  std::vector<std::string> records(const std::string& name) const {
    std::vector<std::string> r;
    std::istringstream in(start.read(name));
    for (std::string line; std::getline(in, line);) r.push_back(line);
    return r;
  }
  // Files whose name holds "~draft": a dialogue's temporary file left behind.
  int temporaryFiles() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(start.path()))
      if (e.path().filename().string().find("~draft") != std::string::npos) ++n;
    return n;
  }

  // The base data menu and one of its views.
  void baseData(const std::string& option) {
    frame.clickText("Opção 2");
    frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
    frame.clickText(option);
  }
  int endBaseData() {
    frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
    frame.clickText("Opção 5: Volta ao menu anterior");
    return quit();
  }
  // The numbers of the first dumped line that starts with `label` (after blanks).
  std::vector<double> row(const std::string& label) const {
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string first;
      words >> first;
      if (first != label) continue;
      std::vector<double> values;
      for (std::string w; words >> w;) values.push_back(std::atof(w.c_str()));
      return values;
    }
    return {};
  }
  // The numbers after `prefix` on the first printed line that holds it (the
  // print is UTF-8: prefixes are plain ASCII, words that are not numbers are
  // passed over).
  std::vector<double> after(const std::string& prefix) const {
    const std::string text = out.str();
    const std::size_t at = text.find(prefix);
    if (at == std::string::npos) return {};
    std::istringstream words(text.substr(at + prefix.size(), text.find('\n', at) - at - prefix.size()));
    std::vector<double> values;
    for (std::string w; words >> w;)
      if (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-') values.push_back(std::atof(w.c_str()));
    return values;
  }
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want, double tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "value " << i + 1;
}

// --- Creating crop files --------------------------------------------------------------

// A kind-1 crop with Kc per ten-day period, 15/03 .. 25/09: the new file is
// shown at once (the crop, then its ten-day table), and reads back with step 3.
TEST(CropFileWork, TenDayCropCreatedEndToEnd) {
  FileWork w;
  w.cropFiles();
  w.frame.clickText("Opção 1: Ficheiro característico da cultura");
  w.frame.clickText("<criar ficheiro>");
  w.frame.type("d2");
  w.frame.clickText("<SIM>");
  w.frame.clickText("Opção 1: Culturas anuais e pomares");
  for (const char* d : {"15/03", "N", "N", "N", "N", "25/09"}) w.frame.type(d);
  w.frame.clickText("<SIM>");
  w.frame.type("50 50");
  w.frame.type("0.3 0.3");
  w.frame.clickText("<SIM>");
  w.frame.type("1.0");
  w.frame.clickText("Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)");
  w.frame.clickText("Opção 2: Decêndio");
  for (const char* m : {"0.4 0.4", "0.4 0.5 0.6", "0.7 0.8 0.9", "1.0 1.1 1.1", "1.1 1.1 1.1", "1.0 0.9 0.8",
                        "0.7 0.6 0.5"})
    w.frame.type(m);
  w.frame.clickText("<SIM>");
  w.frame.expect("VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:");
  w.frame.clickText("<SIM>");
  w.frame.dumpHere();
  w.frame.clickText("<SIM>");
  w.frame.expect("D)  LEITURA DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  const std::vector<std::string> r = w.records("d2_CUL.txt");
  ASSERT_GE(r.size(), 8u);
  EXPECT_EQ(r[0], "    1    2   A   F   ");
  EXPECT_EQ(std::atoi(r[6].c_str()), 0);
  // The section: step 3 from month 1 to month 7 of the crop's year.
  std::istringstream head(r[7]);
  int step = 0, first = 0, last = 0;
  head >> step >> first >> last;
  EXPECT_EQ(step, 3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 7);
  // The table shown was the typed values: March from its second period.
  expectNear(w.row("MAR"), {0.0, 0.4, 0.4}, 1e-6);
  expectNear(w.row("SET"), {0.7, 0.6, 0.5}, 1e-6);
  EXPECT_EQ(w.temporaryFiles(), 0);
}

// --- Reading and changing ---------------------------------------------------------------

// Ky changed to 0.80 from the change menu (its line on row 14 with the Kc
// line on row 12): only the Ky record of the file differs, and the file is
// shown again.
TEST(CropFileWork, KyChangedRewritesOnlyItsRecord) {
  FileWork w;
  w.put("m1_CUL.txt", kM1);
  w.cropFiles();
  // The reading opens the list at once: m1 picked, then the click on the
  // prompt's line (row 7 under a list of one name) takes it.
  w.frame.clickText("Opção 1: Ficheiro característico da cultura");
  w.frame.clickText("<ler ficheiro existente>");
  w.frame.expect("Ficheiros do tipo");
  w.frame.clickText("m1");
  w.frame.click(7, 25);
  w.frame.expect("VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:");
  w.frame.clickText("<NÃO>");
  w.frame.expect("H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:");
  w.frame.click(14, 9);
  w.frame.type("0.80");
  w.frame.expect("Coeficiente de sensibilidade hídrica =  0.80");
  w.frame.clickText("<SIM>");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  std::vector<std::string> want = kM1;
  want[9] = "   0.80";
  EXPECT_EQ(w.records("m1_CUL.txt"), want);
  EXPECT_EQ(w.temporaryFiles(), 0);
}

// A change whose file cannot be written: the message naming the file and its
// pause, then the file menu; the old file stays as it was. (The temporary
// file's name is taken by a folder, which stops the superuser too.)
TEST(CropFileWork, FailedWriteKeepsTheOldFile) {
  FileWork w;
  w.put("k_CUL.txt", kM1);
  const std::string blocked = "k_CUL.txt.~draft" + std::to_string(::getpid());
  w.start.makeDir(blocked);
  w.cropFiles();
  w.readCrop("k");
  w.frame.clickText("<NÃO>");
  w.frame.click(14, 9);
  w.frame.type("0.80");
  w.frame.expect("ERRO ! Não foi possível escrever o ficheiro com os dados da cultura:");
  w.frame.expect("k_CUL.txt");
  w.frame.click(29, 45);
  w.frame.expect("D) CRIAÇÃO DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  EXPECT_EQ(w.records("k_CUL.txt"), kM1);
  std::filesystem::remove(w.start.sub(blocked));
  EXPECT_EQ(w.temporaryFiles(), 0);
}

// The change menu of each Kc form: the Kc line worded by cut dates for a
// meadow with cuts, absent for Kc per period (where "Todo o ficheiro" stands
// on row 14 and asks the whole file, left here at the kind menu).
TEST(CropFileWork, ChangeMenuOfEachKcForm) {
  FileWork w;
  w.put("prado_CUL.txt", kMeadow);
  w.put("d1_CUL.txt", tenDayCrop(7));
  w.cropFiles();
  w.readCrop("prado");
  w.frame.click(29, 45);  // the meadow's page of the irrigation period first
  w.frame.clickText("<NÃO>");
  w.frame.expect("Datas dos cortes e coef. culturais");
  w.frame.clickText("Nenhum valor a alterar");
  w.readCrop("d1");
  w.frame.clickText("<NÃO>");
  w.frame.expect("H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:");
  w.frame.click(14, 9);
  w.frame.expect("E)         ESCOLHA DO TIPO DE CULTURA :");
  w.frame.clickText("Opção 4: Volta ao menu anterior");
  w.frame.expect("D) CRIAÇÃO DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  EXPECT_EQ(w.records("prado_CUL.txt"), kMeadow);
  EXPECT_EQ(w.records("d1_CUL.txt"), tenDayCrop(7));
  EXPECT_EQ(w.temporaryFiles(), 0);
}

// Dialogues left part-way never touch a file.
TEST(CropFileWork, FilesLeftIntact) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // empty: a new code
    std::vector<std::string> steps;   // after the file menu
  };
  const Case cases[] = {
      {"dates change left at the kind menu", kM1,
       {"read", "<NÃO>", "Datas do ciclo vegetativo", "type:-1", "Opção 4: Volta ao menu anterior"}},
      {"new code left at the kind menu", {}, {"create", "type:novo", "<SIM>", "Opção 4: Volta ao menu anterior"}},
      // Five months of seven: the section does not read, the Kc dialogue
      // opens, and keeping the file's Kc leaves the file as it was.
      {"section cut short, Kc kept", tenDayCrop(5),
       {"read", "<SIM>", "pause", "Opção 4: Não altera os coeficientes culturais do ficheiro"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileWork w;
    const std::string name = c.before.empty() ? "novo_CUL.txt" : "x_CUL.txt";
    if (!c.before.empty()) w.put(name, c.before);
    w.cropFiles();
    for (const std::string& s : c.steps) {
      if (s == "read") {
        w.readCrop("x");
      } else if (s == "create") {
        w.frame.clickText("Opção 1: Ficheiro característico da cultura");
        w.frame.clickText("<criar ficheiro>");
      } else if (s == "pause") {
        w.frame.click(29, 45);
      } else if (s.rfind("type:", 0) == 0) {
        w.frame.type(s.substr(5));
      } else {
        w.frame.clickText(s);
      }
    }
    ASSERT_EQ(w.end(), 0) << w.out.str();
    if (c.before.empty())
      EXPECT_FALSE(w.start.exists(name));
    else
      EXPECT_EQ(w.records(name), c.before);
    EXPECT_EQ(w.temporaryFiles(), 0);
  }
}

// --- Soil files ----------------------------------------------------------------------

// s2 created through the soil dialogue (field capacity and wilting point in
// % volume, two layers), then read and shown; RU = (CC - CE) x 10 mm/m.
TEST(SoilFileWork, CreatedReadAndShown) {
  FileWork w;
  w.cropFiles();
  w.frame.clickText("Opção 2: Ficheiro característico do solo");
  w.frame.clickText("<criar ficheiro>");
  w.frame.type("s2");
  w.frame.clickText("<SIM>");
  w.frame.clickText("expressos em % volumétrica");
  w.frame.type("2");
  w.frame.type("0.4 30 14");
  w.frame.type("1.0 26 12");
  w.frame.clickText("<SIM>");
  w.frame.expect("D) CRIAÇÃO DO FICHEIRO AGRONOMICO :");
  w.read("Opção 2: Ficheiro característico do solo", "s2");
  w.frame.expect("0.40");
  w.frame.clickText("<SIM>");
  w.frame.expect("D)  LEITURA DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  const std::vector<std::string> r = w.records("s2_SOL.txt");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(std::atoi(r[0].c_str()), 2);
  EXPECT_EQ(std::atoi(r[1].c_str()), 2);
  EXPECT_EQ(r[2], "   0.00   0.40  30.00  14.00");
  EXPECT_EQ(r[3], "   0.40   1.00  26.00  12.00");
}

// A soil change left at the kind menu: the file as it was.
TEST(SoilFileWork, ChangeLeftAtTheKindMenu) {
  FileWork w;
  w.start.write("s3_SOL.txt", "1\n2\n0.0 0.4 150\n0.4 1.0 120\n");
  w.cropFiles();
  w.read("Opção 2: Ficheiro característico do solo", "s3");
  w.frame.clickText("<NÃO>");
  w.frame.expect("I) PARAMETROS PEDOLOGICOS:");
  w.frame.clickText("Opção 4: Volta ao menu anterior");
  w.frame.expect("D) CRIAÇÃO DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
  EXPECT_EQ(w.start.read("s3_SOL.txt"), "1\n2\n0.0 0.4 150\n0.4 1.0 120\n");
}

// A soil list in a folder without soil files: its message and pause, then the
// file menu.
TEST(SoilFileWork, NoSoilFileToList) {
  FileWork w;
  w.cropFiles();
  w.frame.clickText("Opção 2: Ficheiro característico do solo");
  w.frame.clickText("<ler ficheiro existente>");
  w.frame.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
  w.frame.click(29, 45);
  w.frame.expect("D)  LEITURA DO FICHEIRO AGRONOMICO :");
  ASSERT_EQ(w.end(), 0) << w.out.str();
}

// --- The base-data views -------------------------------------------------------------

// i5, monthly: April from the first stage date at 0.4; May 0.4 for 15 days
// and then up from 0.4 to 0.4 + 0.7 x 16/31 over 16 days: (15 x 0.4 + 16 x
// 0.5806) / 31 = 0.4932; June (15 x 0.9306 + 15 x 1.1) / 30 = 1.0153; July and
// August 1.1; September from 1.1 on 31/08 to 0.725 on 30/09: 0.9125; October
// from 0.725 to 0.6 on 10/10: 0.6625.
TEST(BaseDataViews, KcPerMonthOfStagePoints) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("i5");
  w.frame.expect("PASSO DE TEMPO PARA O CALCULO:");
  w.frame.clickText("Opção 1: Mês");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.row("Mensal"), {0.400, 0.4932, 1.0153, 1.100, 1.100, 0.9125, 0.6625}, 0.0006);
}

// i5 per ten-day period: each period the mean over its days of the season of
// the broken line through the points (d = 0.7/31 a day from 15/05): April
// 0, 0.4, 0.4; the second period of May from 0.4 on 10/05, flat to 15/05, up
// to 0.4 + 5d on 20/05: (5 x 0.4 + 5 x (0.4 + 2.5d)) / 10 = 0.4 + 1.25d; the
// first of October from 0.725 on 30/09 to 0.6 on 10/10.
TEST(BaseDataViews, KcPerTenDayOfStagePoints) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("i5");
  w.frame.clickText("Opção 2: Decêndio");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  const double d = 0.7 / 31;
  expectNear(w.row("ABR"), {0.0, 0.4, 0.4}, 0.0006);
  expectNear(w.row("MAI"), {0.4, 0.4 + 1.25 * d, 0.4 + 10.5 * d}, 0.0006);
  expectNear(w.row("OUT"), {0.6625, 0.0, 0.0}, 0.0006);
}

// m1 asks for the automatic initial-stage Kc: the view starts from 0.3, the
// value the balance's initial-stage computation starts from, not from -5.
// March: 15/03..31/03 at 0.3; April: 0.3 up to 1/05.
TEST(BaseDataViews, AutomaticInitialKcShownAtItsStartValue) {
  FileWork w;
  w.put("m1_CUL.txt", kM1);
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("m1");
  w.frame.clickText("Opção 1: Mês");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  const std::vector<double> v = w.row("Mensal");
  ASSERT_GE(v.size(), 2u);
  EXPECT_NEAR(v[0], 0.300, 1e-6);
  EXPECT_NEAR(v[1], 0.300, 1e-6);
}

// A ten-day crop in the monthly step: each month the mean of its ten-day
// values above 0 (March: 0.4 and 0.4; May 0.8; September 0.65).
TEST(BaseDataViews, TenDayKcInTheMonthlyStep) {
  FileWork w;
  w.put("d1_CUL.txt", tenDayCrop(7));
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("d1");
  w.frame.clickText("Opção 1: Mês");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.row("Mensal"), {0.4, 0.5, 0.8, 1.0667, 1.1, 0.9, 0.65}, 0.0006);
}

// A view of a crop whose ten-day section stops short: the reader's message,
// the Kc dialogue on the file, the values typed again; the corrected file is
// read and the view goes on with it.
TEST(BaseDataViews, SectionCutShortIsTypedAgainThenShown) {
  FileWork w;
  w.put("d1_CUL.txt", tenDayCrop(5));
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("d1");
  w.frame.click(29, 45);
  w.frame.clickText("Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)");
  w.frame.clickText("Opção 2: Decêndio");
  for (const char* m : {"0.4 0.4", "0.4 0.5 0.6", "0.7 0.8 0.9", "1.0 1.1 1.1", "1.1 1.1 1.1", "1.0 0.9 0.8",
                        "0.7 0.6 0.5"})
    w.frame.type(m);
  w.frame.clickText("<SIM>");
  w.frame.expect("PASSO DE TEMPO PARA O CALCULO:");
  w.frame.clickText("Opção 1: Mês");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.row("Mensal"), {0.4, 0.5, 0.8, 1.0667, 1.1, 0.9, 0.6}, 0.0006);
  // The records up to the code kept, then the whole section.
  const std::vector<std::string> r = w.records("d1_CUL.txt");
  ASSERT_EQ(r.size(), 15u);
  const std::vector<std::string> head = tenDayCrop(0);
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 7), std::vector<std::string>(head.begin(), head.begin() + 7));
  EXPECT_EQ(w.temporaryFiles(), 0);
}

// The capillary-rise view: a constant G on i5 in ten-day periods (2.5 from
// the second period of April to the first of October, 0 before and after);
// and the cases where nothing is shown.
TEST(BaseDataViews, CapillaryRise) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.start.write("const_ASC.txt", "0\n2.5\n");
  w.start.write("tarde_ASC.txt", "2\n15/10\n1.0\n20/11\n2.0\n");
  w.start.write("nada_ASC.txt", "-1\n");
  w.start.write("mau_ASC.txt", "2\n15/05\nx\n");
  const std::string option = "Opção 3: Valores de G interpolados para os intervalos de tempo Pt";
  w.baseData(option);
  w.frame.type("i5");
  w.frame.type("const");
  w.frame.clickText("Opção 2: Decêndio");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  for (const char* code : {"tarde", "nada"}) {
    w.frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
    w.frame.clickText(option);
    w.frame.type("i5");
    w.frame.type(code);
    w.frame.clickText("Opção 1: Mês");
    w.frame.expect("ASCENSAO CAPILAR:");
    w.frame.expect("NO PERÍODO EM QUE A CULTURA ESTA INSTALADA NO TERRENO");
    w.frame.click(29, 45);
  }
  w.frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
  w.frame.clickText(option);
  w.frame.type("i5");
  w.frame.type("mau");
  w.frame.clickText("Opção 1: Mês");
  w.frame.expect("ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:");
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.row("ABR"), {0.0, 2.5, 2.5}, 1e-6);
  expectNear(w.row("SET"), {2.5, 2.5, 2.5}, 1e-6);
  expectNear(w.row("OUT"), {2.5, 0.0, 0.0}, 1e-6);
}

// Ways back: "0" at the crop prompt to the base-data menu, at the soil and
// capillary-rise prompts to the crop prompt; a folder without capillary-rise
// files gives message 61 and the crop prompt again.
TEST(BaseDataViews, WaysBack) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.baseData("Opção 1: Parâmetros hidrológicos do solo e da cultura");
  w.frame.type("i5");
  w.frame.expect("Solo ================> ");
  w.frame.type("0");
  w.frame.expect("Cultura =============> ");
  w.frame.type("0");
  w.frame.expect("T) DADOS DE BASE PARA O BALANÇO HIDRICO");
  w.frame.clickText("Opção 3: Valores de G interpolados para os intervalos de tempo Pt");
  w.frame.type("i5");
  w.frame.expect("Asc. capilar ========> ");
  w.frame.type("?");
  w.frame.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
  w.frame.click(29, 45);
  w.frame.expect("Cultura =============> ");
  w.frame.type("0");
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
}

// A folder without crop files: "?" at the crop prompt gives the list's
// message and its pause, then the base-data menu; without soil files, the
// soil prompt's list leads back to the crop prompt.
TEST(BaseDataViews, NoFilesToList) {
  {
    FileWork w;
    w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
    w.frame.type("?");
    w.frame.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
    w.frame.click(29, 45);
    ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  }
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.baseData("Opção 1: Parâmetros hidrológicos do solo e da cultura");
  w.frame.type("i5");
  w.frame.type("?");
  w.frame.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
  w.frame.click(29, 45);
  w.frame.expect("Cultura =============> ");
  w.frame.type("0");
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
}

// View 1: RU = 150 mm/m x root depth and RFU = RU x (1 - p/100) at each stage
// of i5 on one layer of 150 mm/m: 30/15, 60/30, 120/60 mm.
TEST(BaseDataViews, StageParametersOnASoil) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.start.write("um_SOL.txt", "1\n1\n0.0 2.0 150\n");
  w.baseData("Opção 1: Parâmetros hidrológicos do solo e da cultura");
  w.frame.type("i5");
  w.frame.type("um");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.after("[RU]  (mm)"), {30, 60, 120, 120, 120}, 0.05);
  expectNear(w.after("Limite da Reserva Fac. Utiliz"), {15, 30, 60, 60, 60}, 0.05);
}

// i5 per day: 0 before 15/04, 0.4 from it to 15/05, then up by 0.7/31 a day
// to 1.1 on 15/06.
TEST(BaseDataViews, KcPerDayOfStagePoints) {
  FileWork w;
  w.put("i5_CUL.txt", kI5);
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("i5");
  w.frame.clickText("Opção 3: Dia");
  w.frame.dumpHere();
  w.frame.click(29, 45);
  // The rest of the season on the next page.
  w.frame.click(29, 45);
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
  expectNear(w.after("ABR  2"), {0, 0, 0, 0, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4}, 1e-6);
  const double d = 0.7 / 31;
  expectNear(w.after("MAI  2"), {0.4, 0.4, 0.4, 0.4, 0.4, 0.4 + d, 0.4 + 2 * d, 0.4 + 3 * d, 0.4 + 4 * d, 0.4 + 5 * d},
             0.0006);
  expectNear(w.after("JUN  2"), {1.1 - 4 * d, 1.1 - 3 * d, 1.1 - 2 * d, 1.1 - d, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1},
             0.0006);
}

// A crop file that cannot be read in a view: the file menu in its reading
// variant, whose way back returns to the base-data menu.
TEST(BaseDataViews, UnreadableCropLeadsToTheFileMenu) {
  FileWork w;
  w.start.write("mau_CUL.txt", "    1    2   A   F\n15/03\n");
  w.baseData("Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt");
  w.frame.type("mau");
  w.frame.click(29, 45);
  w.frame.expect("D)  LEITURA DO FICHEIRO AGRONOMICO :");
  w.frame.clickText("Opção 3: Volta ao menu anterior");
  ASSERT_EQ(w.endBaseData(), 0) << w.out.str();
}

}  // namespace
