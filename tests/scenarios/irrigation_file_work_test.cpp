// The work on irrigation files ("Opção 1", then "Opção 3"), walked through the
// whole program on a folder of our own: stored scheme, restriction and
// capillary-rise files read and corrected, a stored scheme changed, and every
// way back leaving the stored file byte for byte as it was, with no new file
// and no temporary file behind.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "frame/script/script_runner.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_file.h"
#include "shell/main_program.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;

namespace {

// A type-3 scheme: 80 % and 60 % of RU, two dated depths.
const std::string kT3 =
    "            3\n   0.8000000      0.6000000               0\n            2\n  5/ 6\n      30.00\n"
    " 20/ 6\n      40.00\n";
// A type-2 scheme: four stage dates, criterion 4 (a % below the limit) with
// three thresholds, depth rule 1 filling 90 % of RU.
const std::string kT2 = "2\n0.8 0.6 10\n4\n4\n0.8\n0.7\n0.9\n1\n0.9\n";
// A type-7 scheme: shown without thresholds, its block never read.
const std::string kT7 = "7\n0.8 0.6 10\n4\n4\n0.8\n0.7\n0.9\n1\n0.9\n";
// A type-5 scheme (no irrigation): records 1 and 2 only.
const std::string kT5 = "5\n1 1 365\n";
// A calendar whose second date is not a date.
const std::string kBadScheme = "3\n0.8 0.6 0\n2\n 5/ 6\n30\n31/13\n40\n";
const std::string kType9 = "9\n0.8 0.6 0\n";
// Two periods: 60 mm in June, 40 mm in July.
const std::string kR2 = "2\n2\n 1/ 6\n30/ 6\n60\n 1/ 7\n31/ 7\n40\n";
const std::string kBadRestriction = "2\n2\n 1/ 6\n30/ 6\n";
const std::string kBadCapillary = "3\n 1  5  1.5\n";

struct IrrigationWork {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;

  std::ostringstream dumps;
  IrrigationWork() {
    frame.setDumpStream(&dumps);
    frame.click(5, 5);
    frame.clickText("Opção 1");
    frame.clickText("Opção 3: Ficheiros característicos da rega sobre:");
    frame.expect("L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA");
  }

  // From "L)": a stored file of the kind, its code typed in the list.
  void read(const std::string& kind, const std::string& code) {
    frame.clickText(kind);
    frame.clickText("<ler ficheiro existente>");
    frame.clickText("<aqui>");
    frame.type(code);
  }
  void create(const std::string& kind, const std::string& code) {
    frame.clickText(kind);
    frame.clickText("<criar ficheiro>");
    frame.type(code);
    frame.clickText("<SIM>");
  }
  // The steps of a case: "type:X" types, "pause" clicks the pause, "expect:X"
  // checks the window, anything else is clicked as text.
  void steps(const std::vector<std::string>& list) {
    for (const std::string& s : list) {
      if (s.rfind("type:", 0) == 0)
        frame.type(s.substr(5));
      else if (s.rfind("expect:", 0) == 0)
        frame.expect(s.substr(7));
      else if (s == "dump")
        frame.dumpHere();
      else if (s == "pause")
        frame.click(29, 45);
      else
        frame.clickText(s);
    }
  }
  // From "L)" to the end of the program.
  int end() {
    frame.expect("L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA");
    frame.clickText("Opção 4: Volta ao menu anterior");
    return endFromFileMenu();
  }
  int endFromFileMenu() {
    frame.expect("B)INDICAÇÃO DO TIPO DE FICHEIRO:");
    frame.clickText("Opção 4: Volta ao menu inicial");
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
    const int status = runLogic(frame, [this](Frame&) { program.run(); }, out);
    EXPECT_EQ(frame.pendingEvents(), 0u) << out.str();
    return status;
  }
  // The files of the folder, the program's own diagnostic file aside: the
  // stored file only, when nothing new and no temporary file was left.
  int filesInFolder() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(start.path()))
      if (e.path().filename() != "diagnostico_zorval.txt") ++n;
    return n;
  }
};

const char* kScheme = "Opção 1: Ficheiros com o esquema de rega";
const char* kRestriction = "Opção 2: Ficheiros com restrições de água para rega";
const char* kCapillary = "Opção 3: Ficheiros com o potencial de ascensão capilar";

// Every way back from a stored file, or from a new file over it, leaves the
// file byte for byte as it was and makes no file of its own.
TEST(IrrigationFileWork, WaysBackLeaveTheStoredFile) {
  struct Case {
    const char* name;
    const char* file;
    std::string before;
    const char* kind;
    bool create;
    std::vector<std::string> steps;
  };
  const std::string back = "Opção 3: Volta ao menu anterior";
  const Case cases[] = {
      {"bad date, correction menu way back", "bad_ESQ.txt", kBadScheme, kScheme, false,
       {"pause", "expect:ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:",
        "expect:Opção 1: Indica os valores correctos e corrige o ficheiro", back}},
      {"type 9, correction menu way back", "bad_ESQ.txt", kType9, kScheme, false,
       {"expect:ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:", back}},
      {"bad restriction, correction menu way back", "bad_RES.txt", kBadRestriction, kRestriction, false,
       {"expect:ERRO ! na leitura do ficheiro c/ restrições na rega:", back}},
      {"bad capillary rise, correction menu way back", "bad_ASC.txt", kBadCapillary, kCapillary, false,
       {"pause", "expect:ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:", back}},
      {"initial conditions left with 0", "t2_ESQ.txt", kT2, kScheme, false,
       {"<NÃO>", "Opção 1: Alteração das condições iniciais do solo", "type:0",
        "expect:VALORES ARMAZENADOS NO FICHEIRO:", "<SIM>"}},
      {"another scheme left at the type menu", "t2_ESQ.txt", kT2, kScheme, false,
       {"<NÃO>", "Opção 2: Alteração para outro esquema de rega", "Opção 7: Volta ao menu anterior",
        "expect:VALORES ARMAZENADOS NO FICHEIRO:", "<SIM>"}},
      {"proposed scheme left at the crop prompt", "t2_ESQ.txt", kT2, kScheme, false,
       {"<NÃO>", "Opção 3: Alteração no esquema de rega proposto", "expect:Código para a cultura ?", "type:0",
        "expect:VALORES ARMAZENADOS NO FICHEIRO:", "<SIM>"}},
      {"alteration menu way back", "t2_ESQ.txt", kT2, kScheme, false,
       {"<NÃO>", "Opção 4: Volta ao menu anterior", "expect:VALORES ARMAZENADOS NO FICHEIRO:", "<SIM>"}},
      {"new scheme over t3 left at the type menu", "t3_ESQ.txt", kT3, kScheme, true,
       {"Opção 7: Volta ao menu anterior"}},
      {"new scheme over t3 left at the crop prompt", "t3_ESQ.txt", kT3, kScheme, true,
       {"Opção 3: Fixação do dia em que se realiza a rega", "type:80", "type:60", "<SIM>", "type:0",
        "Opção 7: Volta ao menu anterior"}},
      {"new scheme over t3 left at the dates menu", "t3_ESQ.txt", kT3, kScheme, true,
       {"Opção 3: Fixação do dia em que se realiza a rega", "type:80", "type:60", "<SIM>", "type:",
        "Opção 3: Volta ao menu anterior", "Opção 7: Volta ao menu anterior"}},
      {"restriction changed, 0 at the first start date", "r2_RES.txt", kR2, kRestriction, false,
       {"expect: Volume máximo disponível -->  60.0mm ;    de  1/ 6 a 30/ 6", "<NÃO>",
        "Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", "type:2", "type:0"}},
      {"new restriction over r2 left at the interval", "r2_RES.txt", kR2, kRestriction, true,
       {"Opção 1: Indicação de um intervalo mínimo entre regas durante certo período", "type:0"}},
      {"new capillary rise over g2 left in its dialogue", "g2_ASC.txt", kBadCapillary, kCapillary, true,
       {"Opção 2: G varia ao longo do período de rega", "type:", "type:0", "Opção 3: Volta ao menu anterior"}},
      {"new restriction over r2 left at its kind", "r2_RES.txt", kBadRestriction, kRestriction, true,
       {"Opção 3: Volta ao menu anterior"}},
      {"new capillary rise over g2 left at Q)", "g2_ASC.txt", kBadCapillary, kCapillary, true,
       {"Opção 3: Volta ao menu anterior"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.start.write(c.file, c.before);
    const std::string code = std::string(c.file).substr(0, std::string(c.file).find('_'));
    if (c.create)
      w.create(c.kind, code);
    else
      w.read(c.kind, code);
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    EXPECT_EQ(w.start.read(c.file), c.before);
    EXPECT_EQ(w.filesInFolder(), 1);
  }
}

// "Opção 2: Volta ao início do programa" of the correction menu leaves the
// irrigation-file work for the file-type menu.
TEST(IrrigationFileWork, CorrectionMenuLeavesForTheFileTypeMenu) {
  IrrigationWork w;
  w.start.write("bad_ESQ.txt", kType9);
  w.read(kScheme, "bad");
  w.frame.clickText("Opção 2: Volta ao início do programa");
  ASSERT_EQ(w.endFromFileMenu(), 0) << w.out.str();
  EXPECT_EQ(w.start.read("bad_ESQ.txt"), kType9);
}

// Files corrected or changed: what replaces them, record by record.
TEST(IrrigationFileWork, CorrectedAndChangedFiles) {
  struct Case {
    const char* name;
    const char* file;
    std::string before;
    std::vector<std::string> steps;
    std::string after;
  };
  const std::vector<std::string> maximumYield = {"Opção 1: Esquema de rega visando o rendimento máximo", "type:90",
                                                 "type:70", "type:5", "<SIM>"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::string type1 = "            1\n   0.9000000      0.7000000               5\n";
  const Case cases[] = {
      {"bad calendar corrected as type 1", "bad_ESQ.txt", kBadScheme,
       with({"pause", "Opção 1: Indica os valores correctos e corrige o ficheiro"}, maximumYield), type1},
      {"type 2 becomes type 1", "t2_ESQ.txt", kT2,
       with({"<NÃO>", "Opção 2: Alteração para outro esquema de rega"}, maximumYield), type1},
      // Records 1 and 2 anew, the block copied as stored.
      {"type 2, new initial conditions", "t2_ESQ.txt", kT2,
       {"<NÃO>", "Opção 1: Alteração das condições iniciais do solo", "type:90", "type:70", "type:5", "<SIM>"},
       "            2\n   0.9000000      0.7000000               5\n4\n4\n0.8\n0.7\n0.9\n1\n0.9\n"},
      {"type 7, new initial conditions keep its block", "t7_ESQ.txt", kT7,
       {"<NÃO>", "Opção 1: Alteração das condições iniciais do solo", "type:90", "type:70", "type:5", "<SIM>"},
       "            7\n   0.9000000      0.7000000               5\n4\n4\n0.8\n0.7\n0.9\n1\n0.9\n"},
      {"type 5, short menu, way back", "t5_ESQ.txt", kT5,
       {"<NÃO>", "Opção 3: Volta ao menu anterior", "<SIM>"}, kT5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.start.write(c.file, c.before);
    w.read(kScheme, std::string(c.file).substr(0, std::string(c.file).find('_')));
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str();
    EXPECT_EQ(w.start.read(c.file), c.after);
    EXPECT_EQ(w.filesInFolder(), 1);
  }
}

// Bad restriction and capillary-rise files corrected through "Opção 1".
TEST(IrrigationFileWork, RestrictionAndCapillaryCorrected) {
  struct Case {
    const char* name;
    const char* kind;
    const char* file;
    std::string before;
    std::vector<std::string> steps;
    std::string after;
  };
  const Case cases[] = {
      {"restriction", kRestriction, "bad_RES.txt", kBadRestriction,
       {"expect:ERRO ! na leitura do ficheiro c/ restrições na rega:",
        "Opção 1: Indica os valores correctos e corrige o ficheiro",
        "Opção 1: Indicação de um intervalo mínimo entre regas durante certo período", "type:7", "type:01/06",
        "type:31/08", "<SIM>"},
       "            1\n            7\n 1/ 6\n31/ 8\n"},
      {"capillary rise", kCapillary, "bad_ASC.txt", kBadCapillary,
       {"pause", "expect:ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:",
        "Opção 1: Indica os valores correctos e corrige o ficheiro",
        "Opção 1: G permanece constante durante o período de rega", "type:2.5", "<SIM>"},
       " 0\n  2.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.start.write(c.file, c.before);
    w.read(c.kind, "bad");
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    EXPECT_EQ(w.start.read(c.file), c.after);
    EXPECT_EQ(w.filesInFolder(), 1);
  }
}

// "Opção 3" on a stored type-2 scheme: the thresholds typed again replace the
// block; records 1 and 2 stay as they were stored.
TEST(IrrigationFileWork, ProposedSchemeReplacesTheBlock) {
  IrrigationWork w;
  w.start.write("t2_ESQ.txt", kT2);
  w.read(kScheme, "t2");
  // Enter at the crop prompt: no crop, so the number of phases is asked.
  w.steps({"<NÃO>", "Opção 3: Alteração no esquema de rega proposto", "type:", "Opção 2: uma percentagem da R.U", "type:3", "type:50", "type:40", "type:30", "<SIM>", "Opção 3: se fornece um dado volume de água (vol. fixo)", "type:25", "<SIM>"});
  ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
  const std::string after = w.start.read("t2_ESQ.txt");
  EXPECT_EQ(after.substr(0, 13), "2\n0.8 0.6 10\n");
  // Three intervals (four stage dates), criterion 2 with 50, 40 and 30 % of
  // RU kept as fractions, then rule 3 with 25 mm.
  std::istringstream in(after.substr(13));
  std::vector<double> values;
  for (double v; in >> v;) values.push_back(v);
  const std::vector<double> want = {4, 2, 0.5, 0.4, 0.3, 3, 25};
  ASSERT_EQ(values.size(), want.size()) << after;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(values[i], want[i], 1e-6) << i;
}

// Schemes made without a crop: types 1, 4, 5 and 6 ask no crop code, and
// Enter at the crop prompt of type 3 goes on without one; the dates are then
// checked as dates only (a crop question would take a typed line and stop the
// script short). A type-6 file holds records 1 and 2.
TEST(IrrigationFileWork, SchemesWithoutCrop) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> records;
  };
  const Case cases[] = {
      {"type 6", {"Opção 6: Cálculo das necessidades globais de rega", "type:100", "type:100", "type:0", "<SIM>"},
       {"            6", "    1.000000       1.000000               0"}},
      // The second irrigation 10 days after the first, 30 mm each.
      {"type 4",
       {"Opção 4: Calendário óptimo de regas com volume fixado", "type:100", "type:100", "type:0", "<SIM>",
        "Opção 1: Volume idêntico para todas as regas", "type:01/06", "type:2", "type:10", "type:30", "<SIM>"},
       {"            4", "    1.000000       1.000000               0", "            2", "  1/ 6", "      30.00",
        " 11/ 6", "      30.00"}},
      {"type 3, Enter at the crop prompt",
       {"Opção 3: Fixação do dia em que se realiza a rega", "type:100", "type:100", "<SIM>",
        "expect:Tecle <ENTER> para continuar sem conhecer os dados culturais", "type:",
        "Opção 2: Indicação da data de cada rega", "Opção 2: Indicação do volume de cada rega", "type:1",
        "type:05/06", "type:30", "<SIM>"},
       {"            3", "    1.000000       1.000000               0", "            1", "  5/ 6", "      30.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.create(kScheme, "novo");
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    std::string want;
    for (const std::string& r : c.records) want += r + "\n";
    EXPECT_EQ(w.start.read("novo_ESQ.txt"), want);
  }
}

// A stored file that a run refuses is refused by the file work with the same
// reason, shown under the file work's own message and the code, above the
// correction menu, until the user chooses there.
TEST(IrrigationFileWork, RefusedFilesShowTheirReason) {
  struct Case {
    const char* name;
    const char* kind;
    const char* file;
    std::string text;
    const char* message;
    const char* reason;
  };
  const char* schemeMessage = "ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:";
  const char* restrictionMessage = "ERRO ! na leitura do ficheiro c/ restrições na rega:";
  std::string periods21 = "2\n21\n";
  for (int i = 0; i < 21; ++i) periods21 += " 1/ 6\n 2/ 6\n10\n";
  const Case cases[] = {
      {"capillary dates out of order", kCapillary, "g3_ASC.txt", "3\n 1/06\n1.5\n 1/08\n2.0\n 1/07\n2.5\n",
       "ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:",
       "Datas fora de ordem: 01/08 e 01/07"},
      {"an irrigation of 1500 mm", kScheme, "r15_ESQ.txt", "3\n0.8 0.6 0\n2\n 5/ 6\n30\n20/ 6\n1500\n",
       schemeMessage, "Volume da rega = 1500 mm fora de 0 a 1000 mm: nenhum solo o recebe"},
      // Rule 3, a fixed depth, of -5 mm.
      {"a negative depth", kScheme, "neg_ESQ.txt", "2\n0.8 0.6 10\n4\n4\n0.8\n0.7\n0.9\n3\n-5\n", schemeMessage,
       "Volume da rega = -5 mm fora de 0 a 1000 mm: uma rega não é negativa"},
      {"21 restriction periods", kRestriction, "r21_RES.txt", periods21, restrictionMessage,
       "Número de períodos = 21 fora de 0 a 20"},
      {"a restriction file cut short", kRestriction, "cut_RES.txt", kBadRestriction, restrictionMessage,
       "O ficheiro acaba antes de: volume do 1º período"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.start.write(c.file, c.text);
    const std::string code = std::string(c.file).substr(0, std::string(c.file).find('_'));
    w.read(c.kind, code);
    w.frame.expect(c.message);
    w.frame.expect(code);
    w.frame.expect(c.reason);
    w.frame.expect("Opção 1: Indica os valores correctos e corrige o ficheiro");
    w.frame.clickText("Opção 3: Volta ao menu anterior");
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    EXPECT_EQ(w.start.read(c.file), c.text);
  }
}

// A stored calendar of 30 irrigations under its header: every line whole on
// its page, the pause and the question below the lines; the refill of the
// 2nd irrigation (a negative amount) said in words, not in stars.
TEST(IrrigationFileWork, ThirtyIrrigationsListedWhole) {
  std::string calendar = "3\n0.8 0.6 0\n30\n";
  for (int d = 1; d <= 30; ++d)
    {
    if (d < 10) calendar += ' ';
    calendar += std::to_string(d);
    calendar += "/ 6\n";
    calendar += d == 2 ? "-100\n" : "32\n";
  }
  auto line = [](int d) {
    char text[64];
    std::snprintf(text, sizeof text, "     %2dª rega --> dia %2d/ 6 ------>   32.0 mm", d, d);
    return std::string(text);
  };
  IrrigationWork w;
  w.start.write("t30_ESQ.txt", calendar);
  w.read(kScheme, "t30");
  // The first page: the header, the scheme's lines, then irrigations 1 to 21.
  w.frame.expect("VALORES ARMAZENADOS NO FICHEIRO:");
  w.frame.expect(line(1));
  w.frame.expect("      2ª rega --> dia  2/ 6 ------> repõe a RU (não é rega)");
  for (int d = 3; d <= 21; ++d) w.frame.expect(line(d));
  w.frame.expect("Click no mouse para continuar");
  w.frame.click(29, 45);
  for (int d = 22; d <= 30; ++d) w.frame.expect(line(d));
  w.frame.expect("Clik <SIM> se os valores estão correctos <NÃO> para alterar");
  w.frame.clickText("<SIM>");
  ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
  EXPECT_EQ(w.start.read("t30_ESQ.txt"), calendar);
}

// A folder named like a scheme file cannot be opened: the message with the
// code, then the stop-or-go-on question, whose 1 leads back to the
// create-or-read line of the same kind; the folder stays.
TEST(IrrigationFileWork, FolderNamedLikeASchemeFile) {
  IrrigationWork w;
  w.start.makeDir("x_ESQ.txt");
  w.start.write("t5_ESQ.txt", kT5);
  w.read(kScheme, "x");
  w.frame.expect("ERRO! Não existe no disco o ficheiro de código x");
  w.frame.expect("Introduz novo código ===============> 1");
  w.frame.type("1");
  w.frame.expect("INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO COM O ESQUEMA DE REGA:");
  w.frame.clickText("<voltar>");
  ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
  EXPECT_TRUE(std::filesystem::is_directory(w.start.sub("x_ESQ.txt")));
}

}  // namespace

// --- What the dialogues write, the readers read back ----------------------------------

namespace {

// The file `name` of the start folder, opened on `unit` for a reader.
struct ReadBack {
  ScriptFrame frame;
  Runtime rt{frame};
  CALENDAR_TABLES cal;
  ReadBack(int unit, const std::string& name) {
    MUDREF(1, cal, 2001);
    EXPECT_EQ(rt.units.open(unit, name, FileStatus::Old), IoStatus::Ok) << name;
  }
};

}  // namespace

// Every type of scheme, typed without a crop with the edge values its
// dialogues accept, read back by the readers of a run to the same values.
TEST(IrrigationRoundTrip, EverySchemeTypeReadsBackAsTyped) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    SCHEME_HEADER header;
    // Type 2: the stage count, the criterion, its thresholds, the depth rule and its value.
    int32_t NFASE, MENUOP;
    std::vector<float> thresholds;
    int32_t MENUDT;
    float depth;
    // Types 3 and 4: the irrigations.
    std::vector<std::vector<float>> irrigations;  // day, month, amount
  };
  auto header = [](int32_t type, float seed, float lower, int32_t days) {
    SCHEME_HEADER h;
    h.MENUGR = type;
    h.PERSEM = seed;
    h.HUMINI = lower;
    h.NATEFI = days;
    return h;
  };
  const Case cases[] = {
      {"type 1: 100 % and 1 % of RU, irrigation until harvest",
       {"Opção 1: Esquema de rega visando o rendimento máximo", "type:100", "type:1", "type:0", "<SIM>"},
       header(1, 1.0f, 0.01f, 0), 0, 0, {}, 0, 0, {}},
      {"type 2: a % of RU per phase, a fixed depth of 2.5 mm",
       {"Opção 2: Fixação da oportunidade e quantidade de rega", "type:80", "type:60", "type:365", "<SIM>",
        "type:", "Opção 2: uma percentagem da R.U", "type:3", "type:1", "type:100", "type:55.5", "<SIM>",
        "Opção 3: se fornece um dado volume de água (vol. fixo)", "type:2.5", "<SIM>"},
       header(2, 0.8f, 0.6f, 365), 4, 2, {0.01f, 1.0f, 0.555f}, 3, 2.5f, {}},
      {"type 3: two dated irrigations",
       {"Opção 3: Fixação do dia em que se realiza a rega", "type:100", "type:100", "<SIM>", "type:",
        "Opção 2: Indicação da data de cada rega", "Opção 2: Indicação do volume de cada rega", "type:2",
        "type:05/06", "type:30", "type:31/12", "type:45.5", "<SIM>"},
       header(3, 1.0f, 1.0f, 0), 0, 0, {}, 0, 0, {{5, 6, 30.0f}, {31, 12, 45.5f}}},
      {"type 4: two irrigations ten days apart",
       {"Opção 4: Calendário óptimo de regas com volume fixado", "type:100", "type:100", "type:0", "<SIM>",
        "Opção 1: Volume idêntico para todas as regas", "type:01/06", "type:2", "type:10", "type:30", "<SIM>"},
       header(4, 1.0f, 1.0f, 0), 0, 0, {}, 0, 0, {{1, 6, 30.0f}, {11, 6, 30.0f}}},
      {"type 5: no irrigation", {"Opção 5: Cultura sem rega", "type:50", "type:50", "<SIM>"},
       header(5, 0.5f, 0.5f, 365), 0, 0, {}, 0, 0, {}},
      {"type 6", {"Opção 6: Cálculo das necessidades globais de rega", "type:100", "type:100", "type:0", "<SIM>"},
       header(6, 1.0f, 1.0f, 0), 0, 0, {}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.create(kScheme, "rt");
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();

    ReadBack r(kSchemeUnit, "rt_ESQ.txt");
    SCHEME_HEADER h;
    int32_t IERR = -1;
    readSchemeHeader(r.rt, kSchemeUnit, h, "rt", IERR);
    ASSERT_EQ(IERR, 0) << w.start.read("rt_ESQ.txt");
    EXPECT_EQ(h.MENUGR, c.header.MENUGR);
    EXPECT_FLOAT_EQ(h.PERSEM, c.header.PERSEM);
    EXPECT_FLOAT_EQ(h.HUMINI, c.header.HUMINI);
    EXPECT_EQ(h.NATEFI, c.header.NATEFI);
    if (c.header.MENUGR == kSchemeThresholds) {
      SCHEME_THRESHOLDS t;
      int32_t NFASE = 0;
      LEESQU(r.rt, kSchemeUnit, NFASE, t, "rt", IERR);
      ASSERT_EQ(IERR, 0);
      EXPECT_EQ(NFASE, c.NFASE);
      EXPECT_EQ(t.MENUOP, c.MENUOP);
      for (std::size_t k = 0; k < c.thresholds.size(); ++k)
        EXPECT_FLOAT_EQ(t.PERRG(static_cast<int32_t>(k + 1)), c.thresholds[k]) << k;
      EXPECT_EQ(t.MENUDT, c.MENUDT);
      EXPECT_FLOAT_EQ(t.DOTVOL, c.depth);
    }
    if (!c.irrigations.empty()) {
      IRRIGATION_CALENDAR calendar;
      LEPRO(r.rt, kSchemeUnit, r.cal, calendar, IERR, c.header.MENUGR);
      ASSERT_EQ(IERR, 0);
      ASSERT_EQ(calendar.NREGPR, static_cast<int32_t>(c.irrigations.size()));
      for (int32_t i = 1; i <= calendar.NREGPR; ++i) {
        const std::vector<float>& want = c.irrigations[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(calendar.IDPR(i), static_cast<int32_t>(want[0])) << i;
        EXPECT_EQ(calendar.IMPR(i), static_cast<int32_t>(want[1])) << i;
        EXPECT_FLOAT_EQ(calendar.VOLUME(i), want[2]) << i;
      }
    }
  }
}

// Restrictions of each kind and capillary rise of each kind, typed without a
// crop, read back by the readers of a run.
TEST(IrrigationRoundTrip, RestrictionsAndCapillaryRiseReadBackAsTyped) {
  {
    SCOPED_TRACE("restriction: a minimum interval of 1 day over the whole year");
    IrrigationWork w;
    w.create(kRestriction, "rt");
    w.steps({"Opção 1: Indicação de um intervalo mínimo entre regas durante certo período", "type:1", "type:01/01",
             "type:31/12", "<SIM>"});
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    ReadBack r(kRestrictionUnit, "rt_RES.txt");
    WATER_RESTRICTIONS got;
    int32_t IERR = -1;
    LEREST(r.rt, kRestrictionUnit, r.cal, got, IERR, 1.0f, "rt");
    ASSERT_EQ(IERR, 0) << w.start.read("rt_RES.txt");
    EXPECT_EQ(got.INTERV, 1);
    EXPECT_EQ(got.INTINI, 1);
    EXPECT_EQ(got.INTFIM, 365);
    EXPECT_EQ(got.NUMPER, 0);
  }
  {
    SCOPED_TRACE("restriction: two periods, 0 mm in the second");
    IrrigationWork w;
    w.create(kRestriction, "rt");
    w.steps({"Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", "type:2", "type:01/06",
             "type:30/06", "type:60.5", "type:01/07", "type:31/07", "type:0", "<SIM>"});
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    ReadBack r(kRestrictionUnit, "rt_RES.txt");
    WATER_RESTRICTIONS got;
    int32_t IERR = -1;
    LEREST(r.rt, kRestrictionUnit, r.cal, got, IERR, 1.0f, "rt");
    ASSERT_EQ(IERR, 0) << w.start.read("rt_RES.txt");
    ASSERT_EQ(got.NUMPER, 2);
    EXPECT_EQ(got.INICLI(1), 152);  // 1 June
    EXPECT_EQ(got.IFIMLI(1), 181);
    EXPECT_FLOAT_EQ(got.VOL(1), 60.5f);
    EXPECT_EQ(got.INICLI(2), 182);
    EXPECT_EQ(got.IFIMLI(2), 212);
    EXPECT_FLOAT_EQ(got.VOL(2), 0.0f);
  }
  struct Rate {
    int32_t day, month;
    float G;
  };
  struct Capillary {
    const char* name;
    std::vector<std::string> steps;
    int32_t NDIAC;
    std::vector<Rate> rates;
  };
  const Capillary cases[] = {
      {"constant G of 10 mm/day", {"Opção 1: G permanece constante durante o período de rega", "type:10", "<SIM>"},
       0, {{0, 0, 10.0f}}},
      {"G on three dates across the turn of the year, 0 among them",
       {"Opção 2: G varia ao longo do período de rega", "type:", "type:3", "type:1/11", "type:0", "type:31/12",
        "type:10", "type:28/02", "type:2.5", "<SIM>"},
       3, {{1, 11, 0.0f}, {31, 12, 10.0f}, {28, 2, 2.5f}}},
  };
  for (const Capillary& c : cases) {
    SCOPED_TRACE(c.name);
    IrrigationWork w;
    w.create(kCapillary, "rt");
    w.steps(c.steps);
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    ReadBack r(kCapillaryUnit, "rt_ASC.txt");
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    LEASCA(r.rt, kCapillaryUnit, rise, IERR);
    ASSERT_EQ(IERR, 0) << w.start.read("rt_ASC.txt");
    ASSERT_EQ(rise.NDIAC, c.NDIAC);
    for (std::size_t k = 0; k < c.rates.size(); ++k) {
      const auto i = static_cast<int32_t>(k + 1);
      EXPECT_FLOAT_EQ(rise.RASC(i), c.rates[k].G) << i;
      if (c.NDIAC == 0) continue;
      EXPECT_EQ(rise.IDASC(i), c.rates[k].day) << i;
      EXPECT_EQ(rise.IMASC(i), c.rates[k].month) << i;
    }
  }
}

// "0" at the crop code of a capillary rise that varies goes back to the first
// menu, with no file made.
TEST(IrrigationFileWork, ZeroAtTheCropCodeOfAVaryingCapillaryRiseGoesBackToTheFirstMenu) {
  IrrigationWork w;
  w.create(kCapillary, "g0");
  w.steps({"Opção 2: G varia ao longo do período de rega", "expect:Código para a cultura ?", "type:0",
           "expect:L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA"});
  ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
  EXPECT_FALSE(w.start.exists("g0_ASC.txt"));
}

// A stored date past its month's end, read by the file work, is named by the
// routine a run names it with, on the file work's calendar of 28-day
// No year is known in the work on the files: a date is counted on on the
// calendar with 29 February, as the crop file's, in the capillary-rise and
// restriction files as in the scheme: 30/02 is one day past 29/02, 01/03;
// 31/02 is two, 02/03.
TEST(IrrigationFileWork, ADateCountedOnIsNamedOnTheCalendarWith29February) {
  struct Case {
    const char* kind;
    const char* file;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {kCapillary, "f30_ASC.txt", "1\n30/02\n2.0\n",
       "A data 30/02 da ascensão capilar não existe: conta como 01/03"},
      {kCapillary, "n30_ASC.txt", "1\n30 2 2.0\n",
       "A data 30/02 da ascensão capilar não existe: conta como 01/03"},
      {kScheme, "f30_ESQ.txt", "3\n0.8 0.6 0\n1\n30/02\n30\n",
       "A data 30/02 do esquema de rega não existe: conta como 01/03"},
      {kRestriction, "f31_RES.txt", "2\n1\n15/02\n31/02\n60\n",
       "A data 31/02 das restrições de água não existe: conta como 02/03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    IrrigationWork w;
    w.start.write(c.file, c.text);
    // Outside a run every reading names the date, the second as the first.
    for (int reading = 1; reading <= 2; ++reading) {
      SCOPED_TRACE(reading);
      if (reading == 2) w.frame.expect("L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA");
      w.read(c.kind, std::string(c.file).substr(0, std::string(c.file).find('_')));
      w.frame.expect(c.line);
      w.steps({"pause"});
      w.frame.expect("VALORES ARMAZENADOS NO FICHEIRO:");
      w.frame.clickText("<SIM>");
    }
    ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
    EXPECT_EQ(w.start.read(c.file), c.text);
  }
}

// A capillary-rise file whose rates are 1/03, 28/02 and 29/02 is read in the
// work on the files, where no year is known: on the calendar with 29
// February that begins at its first rate, they are days 1, 365 and 366, in
// order, as a run of a year with 29 February takes them.
TEST(IrrigationFileWork, ACapillaryFileOf28And29FebruaryIsRead) {
  const std::string text = " 3\n 1\t 3\t0.5\n28\t 2\t1.0\n29\t 2\t2.0\n";
  IrrigationWork w;
  w.start.write("b29_ASC.txt", text);
  w.read(kCapillary, "b29");
  w.frame.expect("VALORES ARMAZENADOS NO FICHEIRO:");
  w.frame.expect("no dia 29/ 2 ---------> G= 2.0 mm/dia");
  w.frame.clickText("<SIM>");
  ASSERT_EQ(w.end(), 0) << w.out.str() << w.dumps.str();
  EXPECT_EQ(w.dumps.str().find("Datas fora de ordem"), std::string::npos);
  EXPECT_EQ(w.start.read("b29_ASC.txt"), text);
}
