// The menu "Z)" after a run of one crop in one year, and the command file
// that keeps the codes of a run: each element changed and run again, the
// report that collects every run, the writer's refusals and ways back, and a
// typed series or sequence whose codes are written after its graph menu.
//
// The runs are those of the example folder: maize ("milho", 01/04 to 20/09) on
// the loam ("franco") under the Beja monthly climate of 1995-2004, with the
// stored type-1 scheme "maxrend" and no restriction.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "common/text_field.h"
#include "frame/script/script_runner.h"
#include "scenario_support.h"
#include "shell/main_program.h"
#include "shell/run_driver.h"
#include "temp_folder.h"

using namespace zorval;
using test::count;
using test::kMenuZ;
using test::padded;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

const char* const kWriterTitle = "CRIAR UM FICHEIRO DE COMANDO COM OS CODIGOS DA ULTIMA EXECUÇÃO DO PROGRAMA";
const char* const kCommentTitle = "Escreva um comentário (máx. 70 car.) para posterior entificação do ficheiro";
const char* const kRefusal = "ERRO ! Só posso criar um ficheiro de comando quando os esquemas";
const char* const kNewCodeTitle = "INDIQUE O CODIGO PARA IDENTIFICAÇÃO DO FICHEIRO DE DADOS:";

// A program on a copy of a data folder; the run state is copied as each run
// (with its new balances) ends, and `afterRun` may look at the folder then.
struct Session {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  std::vector<std::unique_ptr<RUN_STATE>> seen;
  std::function<void(std::size_t)> afterRun;

  explicit Session(const std::string& folder = ZORVAL_EXAMPLES_DIR) {
    fs::copy(folder, start.path(), fs::copy_options::recursive);
    program.targets().simulationRun = [this](Runtime& r, RUN_STATE& s) {
      s.requirementBars = [](Runtime&, RUN_STATE&, const REQUIREMENT_BARS&) {};
      const targets::RunExit exit = runSimulation(r, s);
      seen.push_back(std::make_unique<RUN_STATE>(s));
      if (afterRun) afterRun(seen.size());
      return exit;
    };
    frame.click(5, 5);
  }

  // The typed codes of maize on the loam at Beja, up to the year prompt.
  void typedCodes(const std::string& output) {
    frame.clickText("Opção 3");
    frame.clickText("Opção 1: Códigos dos ficheiros introduzidos pelo teclado");
    frame.clickText("milho");
    frame.click(8, 25);
    frame.clickText("franco");
    frame.click(8, 25);
    frame.clickText("<aqui>");
    frame.type("beja");
    frame.clickText("<aqui>");
    frame.type("");
    frame.type(output);
    frame.clickText("<SIM>");
  }
  // The stored scheme "maxrend" and no restriction.
  void storedScheme() {
    frame.clickText("Opção 1: Os valores já estão armazenados em ficheiro");
    frame.clickText("maxrend");
    frame.click(11, 25);
    frame.clickText("Opção 1: Não impõe qualquer restrição");
  }
  // A type-1 scheme typed for this run only, and no restriction.
  void schemeThisRunOnly() {
    frame.clickText("Opção 3: Os novos valores são apenas utilizados nesta sessão");
    frame.clickText("Opção 1: Esquema de rega visando o rendimento máximo");
    frame.type("80");
    frame.type("50");
    frame.type("0");
    frame.clickText("<SIM>");
    frame.clickText("Opção 1: Não impõe qualquer restrição");
  }
  // The typed run of maize in one year with the stored scheme, up to "Z)".
  void typedRun(const std::string& output = "N", const std::string& year = "2003") {
    typedCodes(output);
    frame.type(year);
    storedScheme();
    frame.expect(kMenuZ);
  }
  // Writes a command file from the writer's prompt on: code, <SIM>, comment.
  void writeCommand(const std::string& code, const std::string& comment) {
    frame.expect(kWriterTitle);
    frame.type(code);
    frame.clickText("<SIM>");
    frame.expect(kCommentTitle);
    frame.type(comment);
  }
  void leaveToEnd() {
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
  }
  void backAndEnd() {
    frame.expect(kMenuZ);
    frame.clickText("Opção 9");
    leaveToEnd();
  }
  int run() { return runLogic(frame, [this](Frame&) { program.run(); }, out); }

  std::string read(const std::string& name) const { return start.read(name); }
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> v;
    std::istringstream in(read(name));
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
};

// The echo lines of the report's runs, one per run, in order.
std::vector<std::string> echoed(const std::string& report, const std::string& label) {
  std::vector<std::string> v;
  std::istringstream in(report);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(" " + label, 0) == 0) v.push_back(std::string(trimBlanks(l.substr(label.size() + 1))));
  return v;
}

// The typed run, its codes written to "volta" with a comment of 80
// characters, then the same run from that command file: the file holds the
// ten fields at their widths, the second run takes the same codes, and its
// report is the typed run's, byte for byte.
TEST(NewBalance, ACommandFileWrittenAfterATypedRunRepeatsIt) {
  Session s;
  const std::string comment =
      "Milho em Beja no ano de 2003, esquema maxrend sem restricoes: ensaio do ficheiro de comando";
  ASSERT_GE(comment.size(), 80u);
  s.typedRun();
  s.frame.clickText("Opção 8: Cria um ficheiro de comando");
  s.writeCommand("volta", comment.substr(0, 80));
  // Back in the results window and the menu, then the file's run.
  s.frame.expect(kMenuZ);
  s.frame.clickText("Opção 9");
  s.frame.clickText("Opção 3");
  s.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  s.frame.clickText("<aqui>");
  s.frame.type("volta");
  s.frame.expect(comment.substr(0, 70));
  s.frame.clickText("<SIM>");
  s.backAndEnd();
  std::string typedReport;
  s.afterRun = [&](std::size_t n) {
    if (n == 1) typedReport = s.read("resultados_zorval_SAI.txt");
  };
  ASSERT_EQ(s.run(), 0) << s.out.str();

  const std::vector<std::string> file = s.lines("volta_REG.txt");
  const std::vector<std::string> expected{comment.substr(0, 70),
                                          padded("milho", 98),
                                          padded("franco", 98),
                                          padded("beja", 98),
                                          padded("beja", 98),
                                          padded("resultados_zorval", 98),
                                          padded("2003", 9),
                                          padded("maxrend", 98),
                                          padded("N", 98),
                                          padded("N", 98)};
  EXPECT_EQ(file, expected);
  const std::vector<std::size_t> widths{70, 98, 98, 98, 98, 98, 9, 98, 98, 98};
  ASSERT_EQ(file.size(), widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(file[i].size(), widths[i]) << "line " << i + 1;

  ASSERT_EQ(s.seen.size(), 2u);
  const FILE_CODE_SET& typed = s.seen[0]->codes;
  const FILE_CODE_SET& fromFile = s.seen[1]->codes;
  using Code = std::string FILE_CODE_SET::*;
  for (Code member : std::initializer_list<Code>{&FILE_CODE_SET::CODCUL, &FILE_CODE_SET::CODSOL, &FILE_CODE_SET::CODEVA,
                                                 &FILE_CODE_SET::CODPRE, &FILE_CODE_SET::CODFIC, &FILE_CODE_SET::CODESQ,
                                                 &FILE_CODE_SET::CODRES, &FILE_CODE_SET::CODASC})
    EXPECT_EQ(trimRight(typed.*member), trimRight(fromFile.*member));
  EXPECT_EQ(s.seen[1]->loop.IBATCH, 1);
  ASSERT_FALSE(typedReport.empty());
  EXPECT_EQ(s.read("resultados_zorval_SAI.txt"), typedReport);
}

// Each element of "Z)" changed after the typed run, and what the report
// collects: the echo of every run, in order.
TEST(NewBalance, EachElementRunsAgainFromWhereItEnters) {
  struct Case {
    const char* name;
    const char* output;                      // output code of the typed run
    std::function<void(Session&)> change;    // from "Z)" back to "Z)"
    std::function<void(const Session&)> check;
  };
  const Case cases[] = {
      {"1: the irrigation options again, a second report in the same file", "N",
       [](Session& s) {
         s.frame.clickText("Opção 1: Dados característicos da rega");
         s.storedScheme();
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"2003", "2003"}));
         EXPECT_EQ(count(report, "Volume consumido no per"), 2);
       }},
      {"2: one year asked, a series refused", "N",
       [](Session& s) {
         s.frame.clickText("Opção 2: Ano");
         s.frame.expect("ou escreva MEDIO para trabalhar com valores do ano médio");
         s.frame.type("2003-2004");
         s.frame.expect("ou escreva MEDIO para trabalhar com valores do ano médio");
         s.frame.type("2004");
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"2003", "2004"}));
         EXPECT_EQ(s.seen.back()->run.years.ISEQUE, 0);
         EXPECT_EQ(count(report, "2003-2004"), 0);
       }},
      {"3: a new crop in the same year", "N",
       [](Session& s) {
         s.frame.clickText("Opção 3: Cultura");
         s.frame.expect(kNewCodeTitle);
         s.frame.type("tomate");
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Cultura ===========>"), (std::vector<std::string>{"milho", "tomate"}));
         EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"2003", "2003"}));
       }},
      {"4: a new soil, no irrigation question; the per-stage files rewritten", "milho_TODOS",
       [](Session& s) {
         s.frame.clickText("Opção 4: Nome do solo");
         s.frame.expect(kNewCodeTitle);
         s.frame.type("argiloso");
       },
       [](const Session& s) {
         const std::string report = s.read("milho_TODOS_SAI.txt");
         EXPECT_EQ(echoed(report, "Solo ==============>"), (std::vector<std::string>{"franco", "argiloso"}));
         for (const char* file : {"milho_TODOS_FAS.txt", "milho_TODOS_MES.txt"}) {
           const std::string held = s.read(file);
           EXPECT_EQ(count(held, "argiloso"), 1) << file;
           EXPECT_EQ(count(held, "franco"), 0) << file;
         }
         EXPECT_TRUE(fs::exists(s.start.sub("milho_TODOS_IRR.txt")));
       }},
      {"5: a new ET0 station asks the year again", "N",
       [](Session& s) {
         s.frame.clickText("Opção 5: Estação meteorológica");
         s.frame.expect("Estação met. (ETo) ==> ");
         s.frame.type("beja");
         s.frame.expect("ou indique uma sequência para análise frequencial");
         s.frame.type("2004");
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"2003", "2004"}));
       }},
      {"6: a new rain station asks the year again", "N",
       [](Session& s) {
         s.frame.clickText("Opção 6: Posto pluviométrico");
         s.frame.expect("Posto  pluv. (Pe) ===> ");
         s.frame.type("beja");
         s.frame.expect("ou indique uma sequência para análise frequencial");
         s.frame.type("1999");
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"2003", "1999"}));
       }},
      {"7: a new output file for the next report", "N",
       [](Session& s) {
         s.frame.clickText("Opção 7: Nome do ficheiro de saída");
         s.frame.expect("CRIAR UM FICHEIRO DE SAÍDA COM OS RESLTADOS DAÚLTIMA EXECUÇÃO DO PROGRAMA");
         s.frame.type("segundo");
       },
       [](const Session& s) {
         EXPECT_EQ(echoed(s.read("resultados_zorval_SAI.txt"), "Ano ===============>").size(), 1u);
         EXPECT_EQ(echoed(s.read("segundo_SAI.txt"), "Ano ===============>").size(), 1u);
       }},
      {"8 declined, then 4: the report reopened and added to", "N",
       [](Session& s) {
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.expect(kWriterTitle);
         s.frame.type("N");
         s.frame.clickText("<SIM>");
         s.frame.expect(kMenuZ);
         s.frame.clickText("Opção 4: Nome do solo");
         s.frame.type("argiloso");
       },
       [](const Session& s) {
         const std::string report = s.read("resultados_zorval_SAI.txt");
         EXPECT_EQ(echoed(report, "Solo ==============>"), (std::vector<std::string>{"franco", "argiloso"}));
         EXPECT_FALSE(fs::exists(s.start.sub("N_REG.txt")));
       }},
      {"\"0\" at the soil prompt keeps the soil, and a command file names it", "N",
       [](Session& s) {
         s.frame.clickText("Opção 4: Nome do solo");
         s.frame.type("0");
         s.frame.expect(kMenuZ);
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.writeCommand("guarda", "Solo mantido");
       },
       [](const Session& s) {
         const std::vector<std::string> file = s.lines("guarda_REG.txt");
         ASSERT_EQ(file.size(), 10u);
         EXPECT_EQ(file[2], padded("franco", 98));
         EXPECT_EQ(echoed(s.read("resultados_zorval_SAI.txt"), "Solo ==============>").size(), 1u);
       }},
      {"a blank at the crop prompt asks again", "N",
       [](Session& s) {
         s.frame.clickText("Opção 3: Cultura");
         s.frame.type("");
         s.frame.expect(kNewCodeTitle);
         s.frame.type("tomate");
       },
       [](const Session& s) {
         EXPECT_EQ(echoed(s.read("resultados_zorval_SAI.txt"), "Cultura ===========>"),
                   (std::vector<std::string>{"milho", "tomate"}));
       }},
      // Two maize seasons would hold the land at once: refused as the typed
      // codes and command files refuse it, and the crop asked again.
      {"a list of crops whose seasons overlap is refused", "N",
       [](Session& s) {
         s.frame.clickText("Opção 3: Cultura");
         s.frame.expect(kNewCodeTitle);
         s.frame.type("milho+milho");
         s.frame.expect("ERRO ! As culturas da sequência ocupariam o terreno ao mesmo tempo:");
         s.frame.click(5, 5);
         s.frame.type("tomate");
       },
       [](const Session& s) {
         EXPECT_EQ(echoed(s.read("resultados_zorval_SAI.txt"), "Cultura ===========>"),
                   (std::vector<std::string>{"milho", "tomate"}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.typedRun(c.output);
    c.change(s);
    s.backAndEnd();
    ASSERT_EQ(s.run(), 0) << s.out.str();
    c.check(s);
  }
}

// A new balance whose set-up cannot go on says why, pauses and goes back to
// the main menu: the session goes on, the report keeps the run before it, and
// the stop code ends nothing.
TEST(NewBalance, ASetUpThatCannotGoOnReturnsToTheMainMenu) {
  struct Case {
    const char* name;
    std::function<void(Session&)> prepare;  // files of the case, before the program starts
    std::function<void(Session&)> change;   // from "Z)" to the message
    const char* message;
  };
  // A crop that crosses the end of the climate year: its climate files are trimmed.
  const std::string winter =
      "    1    4   A   B   C   F   \n 1/10\n15/11\n20/ 1\n31/ 3\n  50.00  50.00  45.00  60.00\n"
      "   0.15   0.30   0.60   0.60\n   1.15\n 1\n 4\n 1/10\n15/11\n20/ 1\n31/ 3\n   0.40   0.40   1.10   0.35\n";
  // Rain of January to June only: the maize season runs to September.
  std::string halfYear = "    1\n   10    1    6\n1995\n";
  for (int y = 0; y < 10; ++y) halfYear += "   10.0   10.0   10.0   10.0   10.0   10.0\n";
  const Case cases[] = {
      {"13: an ET0 station whose time step is not the rain's",
       [](Session&) {},
       [](Session& s) {
         s.frame.clickText("Opção 5: Estação meteorológica");
         s.frame.type("beja_dec");
       },
       "ERRO"},
      {"14: a crop file that cannot be read",
       [](Session& s) { s.start.write("partida_CUL.txt", "isto não é uma cultura\n"); },
       [](Session& s) {
         s.frame.clickText("Opção 3: Cultura");
         s.frame.type("partida");
       },
       "partida"},
      {"15: climate files that cannot be trimmed",
       [&](Session& s) {
         s.start.write("inverno_CUL.txt", winter);
         // The folder takes the trimmed ET0 file, not the rain file.
         s.rt.units.refuseRenamesWhen(
             [](const std::string& to) { return to.find("NEWFILE_PRE.txt") != std::string::npos; });
       },
       [](Session& s) {
         s.frame.clickText("Opção 3: Cultura");
         s.frame.type("inverno");
       },
       "NEWFILE_PRE.txt"},
      {"16: rain that ends before the season does",
       [&](Session& s) { s.start.write("metade_PRE.txt", halfYear); },
       [](Session& s) {
         s.frame.clickText("Opção 6: Posto pluviométrico");
         s.frame.type("metade");
         s.frame.type("2003");
       },
       "ERRO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    c.prepare(s);
    s.typedRun();
    c.change(s);
    s.frame.expect(c.message);
    s.frame.expect("Click no mouse para continuar");
    // The pause (a trimming the folder refused has one more, its own); a
    // click beside the main menu's lines changes nothing there.
    s.frame.click(5, 5);
    s.frame.click(5, 5);
    s.leaveToEnd();
    ASSERT_EQ(s.run(), 0) << s.out.str();
    EXPECT_EQ(s.program.state().loop.stopCode, 0);
    // The run before is kept whole; nothing of the failed one was added.
    const std::string report = s.read("resultados_zorval_SAI.txt");
    EXPECT_EQ(count(report, " Balanço hídrico:"), 1);
    EXPECT_EQ(count(report, "ETc/ETm  = "), 1);
    // Trimmed files are a pair: neither is left when one could not be made.
    EXPECT_FALSE(fs::exists(s.start.sub("NEWFILE_ET0.txt")));
    EXPECT_FALSE(fs::exists(s.start.sub("NEWFILE_PRE.txt")));
  }
}

// "0" at the new output code is the way back: the run keeps its report, to
// which the next new balance adds its own, and no file "0_SAI.txt" is made.
TEST(NewBalance, ZeroAtTheOutputCodeKeepsTheReport) {
  Session s;
  s.typedRun("primeiro");
  s.frame.clickText("Opção 7: Nome do ficheiro de saída");
  s.frame.expect("ficheiro de saída ===> ");
  s.frame.type("0");
  s.frame.expect(kMenuZ);
  s.frame.clickText("Opção 4: Nome do solo");
  s.frame.type("argiloso");
  s.backAndEnd();
  ASSERT_EQ(s.run(), 0) << s.out.str();
  EXPECT_EQ(echoed(s.read("primeiro_SAI.txt"), "Solo ==============>"),
            (std::vector<std::string>{"franco", "argiloso"}));
  EXPECT_FALSE(fs::exists(s.start.sub("0_SAI.txt")));
}

// A run from a command file changed on its crop: the file's other codes and
// year stay, and from then on the run counts as typed.
TEST(NewBalance, ACommandFileRunChangedOnItsCropBecomesTyped) {
  Session s;
  s.frame.clickText("Opção 3");
  s.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  s.frame.clickText("<aqui>");
  s.frame.type("exemplo");
  s.frame.clickText("<SIM>");
  s.frame.expect(kMenuZ);
  s.frame.clickText("Opção 3: Cultura");
  s.frame.type("tomate");
  s.backAndEnd();
  ASSERT_EQ(s.run(), 0) << s.out.str();
  const std::string report = s.read("exemplo_SAI.txt");
  EXPECT_EQ(echoed(report, "Cultura ===========>"), (std::vector<std::string>{"milho", "tomate"}));
  EXPECT_EQ(echoed(report, "Solo ==============>"), (std::vector<std::string>{"franco", "franco"}));
  EXPECT_EQ(echoed(report, "Ano ===============>"), (std::vector<std::string>{"1995", "1995"}));
  ASSERT_EQ(s.seen.size(), 1u);
  EXPECT_EQ(s.seen[0]->loop.IBATCH, 0);
  EXPECT_EQ(s.seen[0]->loop.ITERMI, 0);
}

// The writer's ways back and refusals.
TEST(NewBalance, TheWriterWritesOnlyWhatARunFromItCouldRepeat) {
  struct Case {
    const char* name;
    std::function<void(Session&)> walk;  // from the start to the end of the program
    std::function<void(const Session&)> check;
  };
  const Case cases[] = {
      {"\"N\" after one crop in one year: the results and \"Z)\"",
       [](Session& s) {
         s.typedRun();
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.expect(kWriterTitle);
         s.frame.type("N");
         s.frame.clickText("<SIM>");
         s.backAndEnd();
       },
       [](const Session& s) { EXPECT_FALSE(fs::exists(s.start.sub("N_REG.txt"))); }},
      {"<NÃO> at the new code: the dialogue again, nothing written",
       [](Session& s) {
         s.typedRun();
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.type("novo");
         s.frame.clickText("<NÃO>");
         s.frame.expect(kWriterTitle);
         s.frame.type("N");
         s.frame.clickText("<SIM>");
         s.backAndEnd();
       },
       [](const Session& s) { EXPECT_FALSE(fs::exists(s.start.sub("novo_REG.txt"))); }},
      {"an existing file kept with <NÃO>: the dialogue again",
       [](Session& s) {
         s.typedRun();
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.type("exemplo");
         s.frame.expect("já existe na directoria corrente");
         s.frame.clickText("<NÃO>");
         s.frame.expect(kWriterTitle);
         s.frame.type("N");
         s.frame.clickText("<SIM>");
         s.backAndEnd();
       },
       [](const Session& s) {
         std::ifstream in(std::string(ZORVAL_EXAMPLES_DIR) + "/exemplo_REG.txt", std::ios::binary);
         EXPECT_EQ(s.read("exemplo_REG.txt"), std::string(std::istreambuf_iterator<char>(in), {}));
       }},
      {"an existing file written over with <SIM>: the new codes, whole",
       [](Session& s) {
         s.typedRun();
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.type("exemplo");
         s.frame.expect("já existe na directoria corrente");
         s.frame.clickText("<SIM>");
         s.frame.expect(kCommentTitle);
         s.frame.type("Milho de 2003");
         s.backAndEnd();
       },
       [](const Session& s) {
         const std::vector<std::string> file = s.lines("exemplo_REG.txt");
         ASSERT_EQ(file.size(), 10u);
         EXPECT_EQ(file[0], padded("Milho de 2003", 70));
         EXPECT_EQ(file[5], padded("resultados_zorval", 98));
         EXPECT_EQ(file[6], padded("2003", 9));
         EXPECT_EQ(file[7], padded("maxrend", 98));
       }},
      {"a scheme for this run only, one year: the error, a pause, \"Z)\"",
       [](Session& s) {
         s.typedCodes("sessao");
         s.frame.type("2003");
         s.schemeThisRunOnly();
         s.frame.expect(kMenuZ);
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.type("sessao");
         s.frame.clickText("<SIM>");
         s.frame.expect(kRefusal);
         s.frame.click(5, 5);
         s.backAndEnd();
       },
       [](const Session& s) {
         EXPECT_FALSE(fs::exists(s.start.sub("sessao_REG.txt")));
         EXPECT_EQ(echoed(s.read("sessao_SAI.txt"), "Ano ===============>").size(), 1u);
       }},
      {"a scheme for this run only, a series: the error, a pause, the main menu",
       [](Session& s) {
         s.typedCodes("sessao");
         s.frame.type("2003-2004");
         s.schemeThisRunOnly();
         s.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
         s.frame.clickText("Opção 3: Volta ao menu inicial");
         s.frame.type("sessao");
         s.frame.clickText("<SIM>");
         s.frame.expect(kRefusal);
         s.frame.click(5, 5);
         s.leaveToEnd();
       },
       [](const Session& s) {
         EXPECT_FALSE(fs::exists(s.start.sub("sessao_REG.txt")));
         EXPECT_TRUE(fs::exists(s.start.sub("sessao_SAI.txt")));
         EXPECT_EQ(s.seen.back()->loop.stopCode, 0);
       }},
      {"a typed series left with \"N\": the files closed, the main menu",
       [](Session& s) {
         s.typedCodes("serie2");
         s.frame.type("2003-2004");
         s.storedScheme();
         s.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
         s.frame.clickText("Opção 3: Volta ao menu inicial");
         s.frame.expect(kWriterTitle);
         s.frame.type("N");
         s.frame.clickText("<SIM>");
         s.leaveToEnd();
       },
       [](const Session& s) {
         EXPECT_FALSE(fs::exists(s.start.sub("N_REG.txt")));
         EXPECT_EQ(echoed(s.read("serie2_SAI.txt"), "Ano ===============>").size(), 1u);
         EXPECT_EQ(s.seen.back()->codes.CARACT, padded("", 9));
       }},
      {"a restriction for this run only: the error, no file",
       [](Session& s) {
         s.typedCodes("N");
         s.frame.type("2003");
         s.frame.clickText("Opção 1: Os valores já estão armazenados em ficheiro");
         s.frame.clickText("maxrend");
         s.frame.click(11, 25);
         s.frame.clickText("Opção 2: Impõe uma restrição");
         s.frame.clickText("Opção 3: A nova restrição é apenas utilizada nesta sessão");
         s.frame.clickText("Opção 1: Indicação de um intervalo mínimo entre regas durante certo período");
         s.frame.type("10");
         s.frame.type("01/07");
         s.frame.type("31/07");
         s.frame.clickText("<SIM>");
         s.frame.clickText("Opção 1: Não considera a ascensão capilar");
         s.frame.expect(kMenuZ);
         s.frame.clickText("Opção 8: Cria um ficheiro de comando");
         s.frame.type("intervalo10");
         s.frame.clickText("<SIM>");
         s.frame.expect(kRefusal);
         s.frame.click(5, 5);
         s.backAndEnd();
       },
       [](const Session& s) { EXPECT_FALSE(fs::exists(s.start.sub("intervalo10_REG.txt"))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    c.walk(s);
    ASSERT_EQ(s.run(), 0) << s.out.str();
    c.check(s);
  }
}

// A typed sequence of three crops (January to March, April to June, July to
// September, constant Kc 1.00) over 2001-2002 on the constant fixture: the
// irrigation options are asked for each crop in the first year only, the
// second year reads them from the files named then, and the codes written
// after the graph menu hold the whole crop list and one triple per crop.
TEST(NewBalance, ATypedSequenceOfThreeCropsIsWrittenWithItsList) {
  Session s(std::string(ZORVAL_FIXTURES_DIR) + "/constante");
  const char* const crops[][3] = {{"cedo", " 1/ 1", "31/ 3"}, {"meio", " 1/ 4", "30/ 6"}, {"tarde", " 1/ 7", "30/ 9"}};
  for (const auto& c : crops)
    s.start.write(std::string(c[0]) + "_CUL.txt", std::string("    3    2   A   F   \n") + c[1] + "\n" + c[2] +
                                                      "\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
  s.frame.clickText("Opção 3");
  s.frame.clickText("Opção 1: Códigos dos ficheiros introduzidos pelo teclado");
  s.frame.clickText("<aqui>");
  s.frame.type("cedo+meio+tarde");
  for (const char* code : {"constante", "constante"}) {
    s.frame.clickText("<aqui>");
    s.frame.type(code);
  }
  s.frame.clickText("<aqui>");
  s.frame.type("");
  s.frame.type("tres");
  s.frame.clickText("<SIM>");
  s.frame.type("2001-2002");
  for (const auto& c : crops) {
    s.frame.expect(std::string("ANO --> 2001 CULTURA--> ") + c[0]);
    s.frame.clickText("Opção 1: Os valores já estão armazenados em ficheiro");
    s.frame.clickText("<aqui>");
    s.frame.type("constante");
    s.frame.clickText("Opção 1: Não impõe qualquer restrição");
  }
  // Nothing is asked in 2002: the graph menu follows.
  s.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  s.frame.clickText("Opção 3: Volta ao menu inicial");
  s.writeCommand("tres", "Tres culturas em dois anos");
  s.leaveToEnd();
  ASSERT_EQ(s.run(), 0) << s.out.str();

  std::vector<std::string> expected{padded("Tres culturas em dois anos", 70),
                                    padded("cedo+meio+tarde", 296),
                                    padded("constante", 98),
                                    padded("constante", 98),
                                    padded("constante", 98),
                                    padded("tres", 98),
                                    padded("2001-2002", 9)};
  for (int k = 0; k < 3; ++k)
    for (const char* code : {"constante", "N", "N"}) expected.push_back(padded(code, 98));
  EXPECT_EQ(s.lines("tres_REG.txt"), expected);
  // Each crop's season of each year was balanced: three echoes of 2001 and
  // the series table's lines of 2002.
  const std::string report = s.read("tres_SAI.txt");
  EXPECT_EQ(echoed(report, "Cultura ===========>"), (std::vector<std::string>{"cedo", "meio", "tarde"}));
  for (const char* line : {" 2002   cedo     ====> ", " 2002   meio     ====> ", " 2002   tarde    ====> "})
    EXPECT_EQ(count(report, line), 1) << line;
  EXPECT_EQ(s.seen.back()->codes.CARACT, padded("", 9));
}

// A one-year sequence whose second crop's scheme was typed for this run only:
// leaving its graph menu shows at once why no command file can be made, and
// after the pause the main menu, with the program still running.
TEST(NewBalance, ASequenceWithASchemeForThisRunOnlyIsRefusedAtOnce) {
  Session s(std::string(ZORVAL_FIXTURES_DIR) + "/constante");
  const char* const crops[][3] = {{"cedo", " 1/ 1", "31/ 3"}, {"meio", " 1/ 4", "30/ 6"}};
  for (const auto& c : crops)
    s.start.write(std::string(c[0]) + "_CUL.txt", std::string("    3    2   A   F   \n") + c[1] + "\n" + c[2] +
                                                      "\n  50.00  50.00\n   0.50   0.50\n   0.00\n 5\n   1.00   1.00\n");
  s.frame.clickText("Opção 3");
  s.frame.clickText("Opção 1: Códigos dos ficheiros introduzidos pelo teclado");
  s.frame.clickText("<aqui>");
  s.frame.type("cedo+meio");
  for (const char* code : {"constante", "constante"}) {
    s.frame.clickText("<aqui>");
    s.frame.type(code);
  }
  s.frame.clickText("<aqui>");
  s.frame.type("");
  s.frame.type("dois");
  s.frame.clickText("<SIM>");
  s.frame.type("2001");
  s.frame.clickText("Opção 1: Os valores já estão armazenados em ficheiro");
  s.frame.clickText("<aqui>");
  s.frame.type("constante");
  s.frame.clickText("Opção 1: Não impõe qualquer restrição");
  s.frame.expect("FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA");
  s.frame.click(5, 5);
  // The second crop starts from the first one's soil water: only the days
  // without irrigation before harvest are asked.
  s.frame.clickText("Opção 3: Os novos valores são apenas utilizados nesta sessão");
  s.frame.clickText("Opção 1: Esquema de rega visando o rendimento máximo");
  s.frame.type("0");
  s.frame.clickText("<SIM>");
  s.frame.clickText("Opção 1: Não impõe qualquer restrição");
  s.frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  s.frame.clickText("Opção 2: Volta ao menu inicial");
  s.frame.expect(kRefusal);
  s.frame.click(5, 5);
  s.leaveToEnd();
  ASSERT_EQ(s.run(), 0) << s.out.str();
  EXPECT_TRUE(fs::exists(s.start.sub("dois_SAI.txt")));
  EXPECT_EQ(s.seen.back()->loop.stopCode, 0);
  EXPECT_EQ(s.seen.back()->codes.CARACT, padded("", 9));
}

}  // namespace
