#pragma once
// The main program: the splash and the start-up settings, then the main-menu
// loop with its two heads — the run reset, which ends the program when a run
// step has set a stop code, and the menu pass, which shows the main menu and
// dispatches its code.

#include <cstdint>
#include <functional>
#include <string>

#include "common/runtime.h"
#include "shell/run_state.h"
#include "shell/targets.h"

namespace zorval {

// The targets the main loop calls. They default to the functions of
// shell/targets.h; tests put their own in to watch the calls.
struct MainTargets {
  std::function<void(Runtime&, RUN_STATE&)> FICHER = targets::FICHER;
  std::function<void(Runtime&, RUN_STATE&)> FICHEP = targets::FICHEP;
  std::function<void(Runtime&, RUN_STATE&)> FICSRA = targets::FICSRA;
  std::function<targets::RunExit(Runtime&, RUN_STATE&)> simulationRun = targets::simulationRun;
  std::function<void(Runtime&, const std::string&)> CENARIOS = targets::CENARIOS;
  std::function<void(Runtime&, DATABASE_FILE_LISTS&)> AUTO_ACTUALIZA = targets::AUTO_ACTUALIZA;
  std::function<void(Runtime&, const std::string&, const std::string&, GRAPH_WINDOW_SIZE&)> TAMANHO_GRAF =
      targets::TAMANHO_GRAF;
};

class MainProgram {
 public:
  explicit MainProgram(Runtime& rt) : rt_(rt) {}

  // Runs the program to its end, which is always a ProgramStop: code 0 for
  // the user's own end, the stop code of the run step that could not go on
  // otherwise. The result files are closed first.
  [[noreturn]] void run();

  RUN_STATE& state() { return state_; }
  MainTargets& targets() { return targets_; }

 private:
  enum class Next { RunReset, MenuPass, FileWork, BaseData, Simulation };

  void startUp();
  void runReset();
  Next menuPass();
  Next fileWork();
  Next baseData();
  Next simulation();
  Next afterRun(targets::RunExit exit);
  Next scenarios();
  void enterDataFolder();
  void openDiagnosticListing();
  [[noreturn]] void stop(int32_t code);

  Runtime& rt_;
  RUN_STATE state_;
  MainTargets targets_;
  std::string diagnosticPath_;
};

// The logic of both executables: the main program on a frame.
void runZorval(Frame& frame);

}  // namespace zorval
