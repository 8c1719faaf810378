/*
 * Starts the program and then moves between its steps for as long as it lives. Each step does its
 * menu or its work and returns the next one, and run() dispatches it. The steps share state_.loop:
 * a step may set MENUG, MENUD, MENU2 or IBATCH ahead so that the next one skips a question or
 * knows where to go back to. startUp must come first, since it gives these fields their first
 * values and fixes the path of the diagnostic listing.
 */
#include "shell/main_program.h"

#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/help.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "balance/records_season.h"
#include "frame/program_stop.h"
#include "menus/menus_main.h"
#include "shell/folder_settings.h"
#include "shell/run_driver.h"
#include "shell/run_files.h"
#include "shell/run_setup.h"
#include "shell/startup.h"

namespace zorval {

// The loop has no way out of its own: only an exception ends it. A reset goes straight on to the
// main menu, while the other steps name their successor.
void MainProgram::run() {
  startUp();
  Next next = Next::RunReset;
  for (;;) {
    switch (next) {
      case Next::RunReset:
        runReset();
        next = menuPass();
        break;
      case Next::MenuPass:
        next = menuPass();
        break;
      case Next::FileWork:
        next = fileWork();
        break;
      case Next::BaseData:
        next = baseData();
        break;
      case Next::Simulation:
        next = simulation();
        break;
    }
  }
}

void MainProgram::startUp() {
  ENTRA(rt_);
  state_.graphSize = GRAPH_WINDOW_SIZE{};
  MAIN_LOOP_STATE& loop = state_.loop;
  loop.stopCode = 0;
  loop.IFLAG = 0;
  // A value other than kNewCommandFileRun, so the first menu pass shows the main menu.
  loop.IBATCH = kCommandFileCodes;
  rt_.ui.mouseMode = 1;
  loop.databasesRefreshed = 0;
  loop.IRETURN = 0;
  state_.codes.CARACT = fitField("", kYearsFieldLength);

  Frame& f = rt_.frame;
  f.setActiveWindow(kScreenWindow);
  f.setColor(kBlack);
  f.setTextColor(kBlack);
  f.setBackgroundColor(kWhite);

  // The help file belongs to the start folder and stays open to the end.
  rt_.ui.helpAvailable = 0;
  if (rt_.units.fileExists(kHelpFileName) &&
      rt_.units.open(kHelpUnit, kHelpFileName, FileStatus::Old) == IoStatus::Ok)
    rt_.ui.helpAvailable = 1;
  // Taken while the start folder is still the current one: menuPass changes folder later, and a
  // bare file name would then follow the data folder. The empty test comes first because back() on
  // an empty string is undefined.
  diagnosticPath_ = f.currentDir();
  if (diagnosticPath_.empty() || diagnosticPath_.back() != '/') diagnosticPath_ += '/';
  diagnosticPath_ += kDiagnosticFileName;

  FILE_CODE_SET& codes = state_.codes;
  codes.CODCUL = fitField("", kCodeLength);
  codes.CODSOL = fitField("", kCodeLength);
  codes.CODEVA = fitField("", kCodeLength);
  codes.CODPRE = fitField("", kCodeLength);
  loop.IDEF = 0;
  loop.IREF = 0;
}

// The files are closed and flushed before the throw, as control does not come back here
// afterwards.
void MainProgram::stop(int32_t code) {
  // Nothing a run wrote is left in memory when the program ends.
  FECHA(rt_, 1, 1, 1);
  rt_.units.flushAll();
  throw ProgramStop(code);
}

void MainProgram::runReset() {
  // Tested before the reset, so a run that set a stop code ends the program instead of showing the
  // menu again.
  if (state_.loop.stopCode != 0) stop(state_.loop.stopCode);
  resetRunState(state_);
}

void MainProgram::openDiagnosticListing() {
  // A listing that cannot be created is tried again at the next pass; the
  // balance's lines are then lost, nothing else. The file is made only when
  // a run writes its first line: a start that writes none leaves no empty
  // listing among the user's files.
  if (!rt_.units.isOpen(kDiagnosticUnit)) rt_.units.open(kDiagnosticUnit, diagnosticPath_, FileStatus::Listing);
}

void MainProgram::enterDataFolder() {
  DATA_FOLDER_SETTINGS& folders = state_.folders;
  if (rt_.frame.changeDir(std::string(trimRight(folders.DIRET)))) return;
  // Reading and writing wherever the program happens to be would scatter the
  // user's files: the start folder takes over, and the user is told once.
  if (state_.loop.folderLossReported == 0) {
    MENUT(rt_, 2, 1, "ATENÇÃO ! A pasta de dados não foi encontrada: passa a ser usada a pasta inicial", 80, 1);
    ENTER(rt_);
    state_.loop.folderLossReported = 1;
  }
  // DIRET itself is replaced, so later passes enter the start folder at the first try. The stored
  // file is not rewritten here.
  folders.DIRET = folders.DIRET0;
  rt_.frame.changeDir(std::string(trimRight(folders.DIRET0)));
}

MainProgram::Next MainProgram::menuPass() {
  MAIN_LOOP_STATE& loop = state_.loop;
  DATA_FOLDER_SETTINGS& folders = state_.folders;
  state_.codes.CARACT = fitField("", kYearsFieldLength);
  loop.MENUD = 0;
  state_.IKCINI = kFinalRun;
  openDiagnosticListing();

  // A new command-file run goes to the simulation without showing the main menu; simulation() then
  // changes IBATCH, so this happens once for each request.
  if (loop.IBATCH == kNewCommandFileRun) {
    loop.MENUG = kMainSimulation;
  } else {
    M_MENU_INICIAL_ZORVAL(rt_, loop.MENUG, folders.DIRET, folders.DIRET0, loop.IDEF, state_.graphSize.NXPIXEL,
                          state_.graphSize.NYPIXEL);
  }
  if (loop.MENUG == kMainEnd) {
    FECHA(rt_, 1, 1, 1);
    rt_.units.flushAll();
    FIM(rt_, folders.DIRET0);
  }
  // Comes after the menu, whose first display reads the stored folder, and before any choice that
  // works on data files.
  enterDataFolder();

  if (loop.MENUG == kMainScenarios) return scenarios();
  // Done once for each data folder. A folder change is left out because it is about to replace the
  // folder, and it clears the flag so that the next choice that needs the lists refreshes them.
  if (loop.MENUG != kMainFolderChange && loop.databasesRefreshed == 0) {
    targets_.AUTO_ACTUALIZA(rt_, state_.databases);
    loop.databasesRefreshed = 1;
  }
  switch (loop.MENUG) {
    case kMainFolderChange:
      DEFEIT(rt_, folders.DIRET0, folders.DIRET, state_.graphSize);
      loop.databasesRefreshed = 0;
      // The loss of the newly chosen folder may be reported again.
      loop.folderLossReported = 0;
      return Next::MenuPass;
    case kMainGraphSize:
      targets_.TAMANHO_GRAF(rt_, folders.DIRET, folders.DIRET0, state_.graphSize);
      ALTERA_DIR(rt_, folders.DIRET, folders.DIRET0, state_.graphSize);
      return Next::MenuPass;
    case kMainEt0:
      loop.MENUG = kMainFileWork;
      // Makes fileWork take the climate files without asking for the type, and come back to the
      // main menu after one call.
      loop.M_CALC_ET0 = 1;
      loop.MENU2 = 0;
      return Next::FileWork;
    case kMainBaseData:
      return Next::BaseData;
    case kMainFileWork:
      loop.MENU2 = 0;
      return Next::FileWork;
    case kMainSimulation:
      return Next::Simulation;
    default:
      return Next::MenuPass;
  }
}

MainProgram::Next MainProgram::fileWork() {
  MAIN_LOOP_STATE& loop = state_.loop;
  for (;;) {
    loop.IREF = 0;
    state_.calendar.MBIS = 2;
    state_.calendar.MESINI = 1;
    // A negative MENUD was set ahead by another step and goes to the switch as it stands, without
    // the menu.
    if (loop.MENUD >= 0) {
      if (loop.M_CALC_ET0 == 1)
        loop.MENUD = kFileTypeClimate;
      else
        M_TIPO_FICHEIRO(rt_, loop.MENUD);
    }
    switch (loop.MENUD) {
      case kFileTypeBack:
        return Next::MenuPass;
      case kFileTypeCropSoil:
      case kFileTypeBaseData:
        targets_.FICHER(rt_, state_);
        // A positive MENU2 means the work was asked for from the base-data menu, so control goes
        // back there rather than to the file types.
        if (loop.MENU2 > 0) {
          loop.MENUG = kMainBaseData;
          return Next::BaseData;
        }
        // A base-data showing that left MENUD negative must not skip the menu.
        loop.MENUD = kFileTypeBack;
        break;
      case kFileTypeClimate:
        targets_.FICHEP(rt_, state_);
        if (loop.M_CALC_ET0 == 1) {
          // Cleared here, or the next file work would skip its type menu as well.
          loop.M_CALC_ET0 = 0;
          return Next::MenuPass;
        }
        if (loop.IRETURN != 0) return Next::MenuPass;
        break;
      case kFileTypeIrrigation:
        targets_.FICSRA(rt_, state_);
        break;
      default:
        return Next::MenuPass;
    }
  }
}

MainProgram::Next MainProgram::baseData() {
  MAIN_LOOP_STATE& loop = state_.loop;
  loop.MENUD = 0;
  loop.IREF = 0;
  M_DADOS_DE_BASE_DO_BALANCO(rt_, loop.MENU2);
  if (loop.MENU2 == kBaseDataBack) return Next::MenuPass;
  SALTA(rt_);
  state_.capillary.GES.fill(0.0f);
  state_.run.kc.DKC.fill(0.0f);
  // This choice is a simulation begun from the base-data menu: it sets what simulation() would set
  // for typed codes and calls the run directly, so the keyboard or command-file question is not
  // asked.
  if (loop.MENU2 == kBaseDataRainDeficit) {
    loop.MENUG = kMainSimulation;
    loop.MENUD = kFileTypeConsultation;
    loop.IBATCH = kTypedCodes;
    loop.ITERMI = 0;
    return afterRun(targets_.simulationRun(rt_, state_));
  }
  loop.MENUG = kMainFileWork;
  loop.MENUD = kFileTypeBaseData;
  return Next::FileWork;
}

MainProgram::Next MainProgram::simulation() {
  MAIN_LOOP_STATE& loop = state_.loop;
  loop.IREF = 0;
  if (loop.IBATCH == kNewCommandFileRun) {
    // Stands for the menu's answer 2, so that the lines below treat both ways alike.
    loop.IBAT = 2;
    loop.IBATCH = kCommandFileCodes;
  } else {
    M_TECLADO_FICHEIROBATCH(rt_, loop.IBAT);
  }
  if (loop.IBAT == 0) {
    // Without this, runReset could end the program when the user only wanted to go back.
    loop.stopCode = 0;
    return Next::RunReset;
  }
  // The menu counts from 1 and IBATCH from 0: answer 2 gives 1.
  loop.IBATCH = loop.IBAT - 1;
  loop.ITERMI = loop.IBATCH == kTypedCodes ? 0 : 1;
  return afterRun(targets_.simulationRun(rt_, state_));
}

MainProgram::Next MainProgram::afterRun(targets::RunExit exit) {
  switch (exit) {
    case targets::RunExit::MenuPass:
      return Next::MenuPass;
    case targets::RunExit::RunTypeMenu:
      return Next::Simulation;
    case targets::RunExit::BaseDataMenu:
      // menuPass blanks the years field itself; this way back does not pass through it.
      state_.codes.CARACT = fitField("", kYearsFieldLength);
      return Next::BaseData;
    default:
      // Any other exit goes through the reset, where a stop code left by the run takes effect.
      return Next::RunReset;
  }
}

MainProgram::Next MainProgram::scenarios() {
  MAIN_LOOP_STATE& loop = state_.loop;
  loop.IFLAG = 0;
  MENUT(rt_, 2, 1, "INDIQUE O SEGUINTE CODIGO PARA IDENTIFICAÇÃO DO  FICHEIROS DOS CENÁRIOS:", 73, 1);
  rt_.units.writeFree(kScreenUnit);
  rt_.units.writeFree(kScreenUnit);
  loop.IFLAG = -1;
  loop.IERRO = 0;
  // The scenario code has a variable of its own: the crop code of the last
  // run is still wanted by the next new balance.
  std::string code = fitField("", kCodeLength);
  PERGCODIGO(rt_, code, "Cenário do projeto ==> ", "CEN", loop.IFLAG, 2, loop.IERRO);
  const std::string name = LIMPAM(code, "CEN");
  if (loop.IERRO == 1) {
    // The error is cleared so that it does not stay in the shared state for later prompts.
    loop.IERRO = 0;
    return Next::MenuPass;
  }
  const std::string_view typed = trimRight(code);
  if (typed.empty() || typed == "0") return Next::MenuPass;
  targets_.CENARIOS(rt_, name);
  return Next::MenuPass;
}

void runZorval(Frame& frame) {
  // Declared before the program, which keeps a reference to it and must not outlive it.
  Runtime rt(frame);
  MainProgram program(rt);
  program.run();
}

}  // namespace zorval
