// The main program walked on the in-memory frame from a start folder of the
// test's own: the splash, the first display of the main menu with its
// settings file, the folder change, the end, the dispatch of every main-menu
// code to its target, the run reset and the stop codes of a run.
//
// Rows of the main menu: 10 "Opção 1", 12 "Opção 2", 14 "Opção 3", 16 "Opção 4",
// 18 "Opção 5", 20 "Opção 6", 22 "Opção 7", 23 and 24 the scenarios.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "common/help.h"
#include "common/screen.h"
#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "shell/run_files.h"
#include "temp_folder.h"

using namespace zorval;
using test::padded;
using test::TempStartFolder;

namespace {

enum Row { kOp1 = 10, kOp2 = 12, kOp3 = 14, kOp4 = 16, kOp5 = 18, kOp6 = 20, kOp7 = 22, kScenarios = 23 };

std::string cwd() { return std::filesystem::current_path().string(); }

// One walk of the program: the script is pushed, `setup` may put its own
// targets in, and the state is kept for the checks.
struct Walk {
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  int status = -1;

  Walk& click(int row, int col = 9) {
    frame.click(row, col);
    return *this;
  }
  Walk& type(const std::string& line) {
    frame.type(line);
    return *this;
  }
  int run() {
    status = runLogic(frame, [this](Frame&) { program.run(); }, out);
    return status;
  }
  MAIN_LOOP_STATE& loop() { return program.state().loop; }
  std::string row(int r) const { return frame.rowText(kScreenWindow, r); }
};

TEST(Splash, WaitsForAClickAndThenCloses) {
  TempStartFolder start;
  {
    Walk w;
    EXPECT_EQ(w.run(), kScriptRanDry);
    ASSERT_EQ(w.frame.openWindows().size(), 2u);
    const int splash = w.frame.openWindows().back();
    // Opened as "Apresentação", then configured with the program's title.
    EXPECT_EQ(w.frame.windowTitle(splash), padded(" PROGRAMA ZORVAL ", 80));
    std::vector<std::string> texts;
    for (const GraphicText& t : w.frame.graphicTexts(splash)) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"PROGRAMA PARA SIMULAR A REGA", "(Versao 1.0 - Dezembro de 2026)",
                                               "          Clique nesta janela para continuar",
                                               "Grupo de Rega do Projeto ZORVAL", "Equipa de desenvolvimento",
                                               "Projeto ZORVAL, programa livre"}));
    // The version line and the hint start at the same x; the credits at
    // their fixed places of the 320 x 200 drawing space.
    const auto& t = w.frame.graphicTexts(splash);
    EXPECT_DOUBLE_EQ(t[1].x, t[2].x);
    EXPECT_DOUBLE_EQ(t[1].y, 100);
    EXPECT_DOUBLE_EQ(t[2].y, 115);
    EXPECT_DOUBLE_EQ(t[3].x, 128);
    EXPECT_DOUBLE_EQ(t[3].y, 168);
    EXPECT_DOUBLE_EQ(t[4].x, 32);
    EXPECT_DOUBLE_EQ(t[5].x, 160);
    // The title, 28 characters and six blanks of 13 pixels on a window of
    // 800 pixels (2.5 pixels a unit): x = (320 - 34 x 13 / 2.5) / 2 = 71.6.
    EXPECT_NEAR(t[0].x, 71.6, 1e-9);
    EXPECT_DOUBLE_EQ(t[0].y, 85);
    // Six letters, each filled up to the magenta outline.
    int fills = 0;
    for (const std::string& entry : w.frame.graphicsLog(splash))
      if (entry.rfind("fill ", 0) == 0) ++fills;
    EXPECT_EQ(fills, 6);
    EXPECT_EQ(w.frame.windowListMenu(), 4);
    EXPECT_EQ(w.frame.windowTitle(kScreenWindow), " PROGRAMA ZORVAL ");
  }
  {
    Walk w;
    w.click(3, 3);
    EXPECT_EQ(w.run(), kScriptRanDry);  // now waiting in the main menu
    EXPECT_EQ(w.frame.closedTitles(), std::vector<std::string>{padded(" PROGRAMA ZORVAL ", 80)});
    EXPECT_EQ(w.row(7), "        A) MENU INICIAL");
  }
}

TEST(MainLoop, OpcaoSeteEndsWithCodeZeroInTheStartFolder) {
  TempStartFolder start;
  start.makeDir("dados");
  start.write("diretoria.dat", "dados\n");
  Walk w;
  w.click(1).click(kOp7);
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(w.frame.askedCloseWith(), 0);
  EXPECT_EQ(cwd(), start.path());
  EXPECT_EQ(w.rt.ui.mouseMode, 1);
}

TEST(MainLoop, FirstDisplayReadsTheSettingsAndMovesToTheDataFolder) {
  struct Case {
    const char* record2;
    const char* sizeText;
  } cases[] = {{"  640\t  480\n", "(atual: 640 x  480 pixeis)"}, {"", "(atual: 400 x  215 pixeis)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeText);
    TempStartFolder start;
    const std::string dados = start.makeDir("dados");
    start.write("diretoria.dat", padded(dados, 264) + "\n" + c.record2);
    Walk w;
    std::string folderAtRefresh;
    w.program.targets().AUTO_ACTUALIZA = [&](Runtime&, DATABASE_FILE_LISTS&) { folderAtRefresh = cwd(); };
    w.click(1).click(kOp1).click(15);  // file-type menu, back
    EXPECT_EQ(w.run(), kScriptRanDry);
    EXPECT_EQ(w.row(4), " na diretoria -->" + dados);
    EXPECT_NE(w.row(20).find(c.sizeText), std::string::npos) << w.row(20);
    EXPECT_EQ(folderAtRefresh, dados);
    EXPECT_EQ(cwd(), dados);
  }
}

TEST(MainLoop, OpcaoCincoChangesTheFolderAndRewritesTheSettings) {
  TempStartFolder start;
  const std::string dados2 = start.makeDir("dados2");
  start.write("diretoria.dat", "naoexiste\n  640\t  480\n");
  Walk w;
  w.click(1).click(kOp5).click(12, 10).type("dados2").click(kOp7);
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(start.read("diretoria.dat"), padded(dados2, 264) + "\n  640\t  480\n");
  EXPECT_EQ(w.program.state().folders.DIRET, padded(dados2, 264));
  EXPECT_EQ(cwd(), start.path());
}

TEST(MainLoop, DatabaseRefreshRunsOnceAfterStartAndAfterEachFolderChange) {
  TempStartFolder start;
  start.makeDir("outra");
  Walk w;
  std::vector<int32_t> refreshedAt;  // MENUG at each refresh
  w.program.targets().AUTO_ACTUALIZA = [&](Runtime&, DATABASE_FILE_LISTS&) {
    refreshedAt.push_back(w.loop().MENUG);
  };
  // The walk passes through the climate work without stopping there.
  w.program.targets().FICHEP = [](Runtime&, RUN_STATE&) {};
  w.click(1)
      .click(kScenarios)  // no scenario file: the message and its pause
      .click(1, 1)
      .click(kOp5)
      .click(12, 32)  // <NÃO>: still counts as a change of folder
      .click(kOp6)    // first refresh
      .type("0")      // the graph size dialogue: a width of 0 leaves it
      .click(kOp1)
      .click(15)
      .click(kOp2)
      .click(14)
      .click(kOp3)
      .click(12)
      .click(kOp4)
      .click(24)  // scenarios again
      .click(1, 1)
      .click(kOp5)
      .click(12, 10)
      .type("outra")
      .click(kOp4)  // second refresh
      .click(kOp3)
      .click(12)
      .click(kOp7);
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(refreshedAt, (std::vector<int32_t>{6, 4}));
  EXPECT_EQ(w.frame.pendingEvents(), 0u);
}

TEST(MainLoop, ScenarioCodeWithoutScenarioFilesReturnsToTheMainMenu) {
  TempStartFolder start;
  Walk w;
  int scenarios = 0;
  w.program.targets().CENARIOS = [&](Runtime&, const std::string&) { ++scenarios; };
  // The list of scenario files finds none: its message waits for a click.
  w.click(1).click(kScenarios).click(1, 1).click(kOp7);
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(scenarios, 0);
  EXPECT_EQ(w.frame.pendingEvents(), 0u);
}

// What each target saw when it was called.
struct Call {
  std::string target;
  int32_t MENUG, MENUD, MENU2, M_CALC_ET0, IBATCH, ITERMI, IBAT;
};

struct Recorder {
  std::vector<Call> calls;
  void record(Walk& w, const std::string& target) {
    const MAIN_LOOP_STATE& l = w.loop();
    calls.push_back({target, l.MENUG, l.MENUD, l.MENU2, l.M_CALC_ET0, l.IBATCH, l.ITERMI, l.IBAT});
  }
  void attach(Walk& w) {
    MainTargets& t = w.program.targets();
    t.FICHER = [this, &w](Runtime&, RUN_STATE& s) {
      record(w, "FICHER");
      if (s.loop.MENUD == -8) s.loop.MENUD = 0;
    };
    t.FICHEP = [this, &w](Runtime&, RUN_STATE&) { record(w, "FICHEP"); };
    t.FICSRA = [this, &w](Runtime&, RUN_STATE&) { record(w, "FICSRA"); };
    t.simulationRun = [this, &w](Runtime&, RUN_STATE&) {
      record(w, "run");
      return targets::RunExit::RunReset;
    };
    t.TAMANHO_GRAF = [this, &w](Runtime&, const std::string&, const std::string&, GRAPH_WINDOW_SIZE& size) {
      record(w, "TAMANHO_GRAF");
      size = {640, 480};
    };
  }
};

TEST(MainLoop, EveryMainMenuCodeReachesItsTarget) {
  TempStartFolder start;
  Walk w;
  Recorder rec;
  rec.attach(w);
  int climateCalls = 0;
  w.program.targets().FICHEP = [&](Runtime&, RUN_STATE& s) {
    rec.record(w, "FICHEP");
    // The third visit ends with an ET0 computation reached from the file-type
    // menu and asks for the main menu.
    if (++climateCalls == 3) s.loop.IRETURN = 1;
  };
  w.click(1)
      .click(kOp4)        // ET0 at once, back to the main menu
      .click(kOp1)        // file-type menu
      .click(9)           // climate files: IRETURN 0 gives the file-type menu again
      .click(12)          // scheme files, then the file-type menu again
      .click(6)           // crop and soil files, then the file-type menu again
      .click(10)          // climate files, which now set IRETURN: the main menu
      .click(kOp2)        // base data
      .click(6)           // parameters: the crop dialogue on its base data, then the base-data menu
      .click(12)          // P-ETc: the run set-up without the run-type menu
      .click(kOp3)        // run-type menu
      .click(8)           // typed codes
      .click(kOp3)
      .click(10)          // command file
      .click(kOp6)        // graph size, written to the settings file
      .click(kOp7);
  EXPECT_EQ(w.run(), 0);
  const std::vector<std::string> expectedTargets{"FICHEP", "FICHEP", "FICSRA", "FICHER", "FICHEP", "FICHER",
                                                 "run",    "run",    "run",     "TAMANHO_GRAF"};
  std::vector<std::string> targets;
  for (const Call& c : rec.calls) targets.push_back(c.target);
  ASSERT_EQ(targets, expectedTargets);
  const auto& c = rec.calls;
  // ET0 from the main menu: the climate dialogue opened on the computation.
  EXPECT_EQ(c[0].MENUD, 2);
  EXPECT_EQ(c[0].M_CALC_ET0, 1);
  EXPECT_EQ(c[0].MENUG, 1);
  // From the file-type menu.
  EXPECT_EQ(c[1].M_CALC_ET0, 0);
  EXPECT_EQ(c[1].MENUD, 2);
  EXPECT_EQ(c[3].MENUD, 1);
  EXPECT_EQ(c[3].MENU2, 0);
  // Base data: the crop dialogue shows it.
  EXPECT_EQ(c[5].MENUD, -8);
  EXPECT_EQ(c[5].MENU2, 1);
  EXPECT_EQ(c[5].MENUG, 1);
  // P-ETc: the run set-up from typed codes.
  EXPECT_EQ(c[6].MENUD, -90);
  EXPECT_EQ(c[6].MENUG, 3);
  EXPECT_EQ(c[6].IBATCH, 0);
  EXPECT_EQ(c[6].ITERMI, 0);
  // Typed codes, then a command file.
  EXPECT_EQ(c[7].IBAT, 1);
  EXPECT_EQ(c[7].IBATCH, 0);
  EXPECT_EQ(c[7].ITERMI, 0);
  EXPECT_EQ(c[8].IBAT, 2);
  EXPECT_EQ(c[8].IBATCH, 1);
  EXPECT_EQ(c[8].ITERMI, 1);
  EXPECT_EQ(w.loop().M_CALC_ET0, 0);
  EXPECT_EQ(start.read("diretoria.dat"), padded(start.path(), 264) + "\n  640\t  480\n");
  EXPECT_EQ(w.frame.pendingEvents(), 0u);
}

TEST(MainLoop, ANewCommandFileRunStartsWithoutTheMainMenu) {
  TempStartFolder start;
  Walk w;
  Recorder rec;
  rec.attach(w);
  int runs = 0;
  w.program.targets().simulationRun = [&](Runtime&, RUN_STATE& s) {
    rec.record(w, "run");
    if (++runs == 1) s.loop.IBATCH = 99;  // the graph menu's "Novo ficheiro de comando"
    return runs == 1 ? targets::RunExit::RunReset : targets::RunExit::MenuPass;
  };
  w.click(1).click(kOp3).click(8).click(kOp7);
  EXPECT_EQ(w.run(), 0);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[1].IBAT, 2);
  EXPECT_EQ(rec.calls[1].IBATCH, 1);
  EXPECT_EQ(rec.calls[1].ITERMI, 1);
  EXPECT_EQ(rec.calls[1].MENUG, 3);
}

TEST(MainLoop, TheRunResetClearsTheRunAndTheMenuPassItsCodes) {
  TempStartFolder start;
  Walk w;
  struct Seen {
    int32_t IRESTR, ISEC, MESINI, IKCINI;
    float somRegDia;
    std::string CARACT;
  };
  std::vector<Seen> seen;
  int runs = 0;
  w.program.targets().simulationRun = [&](Runtime&, RUN_STATE& s) {
    seen.push_back({s.flags.IRESTR, s.codes.ISEC, s.calendar.MESINI, s.IKCINI, s.requirements.SOM_REG_DIA(5), s.codes.CARACT});
    s.flags.IRESTR = 1;
    s.codes.ISEC = 2;
    s.calendar.MESINI = 10;
    s.IKCINI = 3;
    s.requirements.SOM_REG_DIA(5) = 30;
    s.codes.CARACT = "1990     ";
    // The first run goes back through the run reset, the second straight to
    // the menu pass.
    return ++runs == 1 ? targets::RunExit::RunReset : targets::RunExit::MenuPass;
  };
  w.click(1).click(kOp3).click(8).click(kOp3).click(8).click(kOp3).click(8).click(kOp7);
  EXPECT_EQ(w.run(), 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].IRESTR, 0);
  EXPECT_EQ(seen[1].ISEC, 1);
  EXPECT_EQ(seen[1].MESINI, 1);
  EXPECT_EQ(seen[1].somRegDia, 0.0f);
  // After the menu pass alone, the run's own values stay; the years field and
  // the Kc control are renewed at every pass.
  EXPECT_EQ(seen[2].IRESTR, 1);
  EXPECT_EQ(seen[2].somRegDia, 30.0f);
  EXPECT_EQ(seen[2].MESINI, 10);
  EXPECT_EQ(seen[2].CARACT, "         ");
  EXPECT_EQ(seen[2].IKCINI, 20);
}

TEST(MainLoop, BaseDataConsultationStartsFromClearedKcAndCapillarySeries) {
  TempStartFolder start;
  Walk w;
  // What an earlier run left behind.
  w.program.state().run.kc.DKC(3) = 0.8f;
  w.program.state().capillary.GES(3) = 1.2f;
  float dkcSeen = -1, gesSeen = -1;
  w.program.targets().FICHER = [&](Runtime&, RUN_STATE& s) {
    dkcSeen = s.run.kc.DKC(3);
    gesSeen = s.capillary.GES(3);
    s.loop.MENUD = 0;
  };
  // Base-data menu rows: 6 "Opção 1", 14 "Opção 5: Volta ao menu anterior".
  w.click(1).click(kOp2).click(6).click(14).click(kOp7);
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(dkcSeen, 0.0f);
  EXPECT_EQ(gesSeen, 0.0f);
}

TEST(MainLoop, ARunStepThatCannotGoOnEndsWithItsStopCodeAndFlushedFiles) {
  TempStartFolder start;
  Walk w;
  w.program.targets().simulationRun = [&](Runtime& rt, RUN_STATE& s) {
    rt.units.open(kResultsReportUnit, "falha_SAI.txt", FileStatus::New);
    rt.units.writeRecord(kResultsReportUnit, "linha do relatorio");
    s.loop.stopCode = 13;
    return targets::RunExit::RunReset;
  };
  w.click(1).click(kOp3).click(8);
  EXPECT_EQ(w.run(), 13);
  // The window shows an orderly stop as 0; the stop code is the script's status.
  EXPECT_EQ(w.frame.askedCloseWith(), 0);
  EXPECT_FALSE(w.rt.units.isOpen(kResultsReportUnit));
  EXPECT_EQ(start.read("falha_SAI.txt"), "linha do relatorio\n");
}

TEST(MainLoop, ALostDataFolderIsReportedOnceAndTheStartFolderTakesOver) {
  TempStartFolder start;
  const std::string dados = start.makeDir("dados");
  start.write("diretoria.dat", "dados\n");
  Walk w;
  w.program.targets().TAMANHO_GRAF = [&](Runtime&, const std::string&, const std::string&, GRAPH_WINDOW_SIZE&) {
    std::filesystem::remove_all(dados);
  };
  w.click(1).click(kOp6).click(kOp1);
  w.frame.expect("ATENÇÃO ! A pasta de dados não foi encontrada: passa a ser usada a pasta inicial");
  w.click(1, 1).click(15).click(kOp1).click(15);
  EXPECT_EQ(w.run(), kScriptRanDry);
  EXPECT_EQ(w.frame.pendingEvents(), 0u);
  EXPECT_EQ(cwd(), start.path());
  EXPECT_EQ(w.row(4), " na diretoria -->" + start.path());
}

TEST(MainLoop, HelpFileAndDiagnosticListingAreOpenedAtStart) {
  struct Case {
    bool helpFile;
    int32_t available;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    TempStartFolder start;
    if (c.helpFile) start.write(kHelpFileName, "<HELP1-1-1a>\nTexto\n<\n");
    Walk w;
    w.click(1);
    EXPECT_EQ(w.run(), kScriptRanDry);
    EXPECT_EQ(w.rt.ui.helpAvailable, c.available);
    EXPECT_EQ(w.rt.units.isOpen(kHelpUnit), c.helpFile);
    EXPECT_TRUE(w.rt.units.isOpen(kDiagnosticUnit));
    // The listing is made by its first line only: a start leaves no empty file.
    EXPECT_FALSE(start.exists(kDiagnosticFileName));
    w.rt.units.writeFree(kDiagnosticUnit, std::string("IKOBS,PROF,YOBS,YOBSR"), 1, 0.5f, 20.0f, 60.0f);
    w.rt.units.flushAll();
    EXPECT_TRUE(start.exists(kDiagnosticFileName));
  }
}

}  // namespace
