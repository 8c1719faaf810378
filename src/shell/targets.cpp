#include "shell/targets.h"

#include "analysis/scenarios.h"
#include "databases/auto_actualiza.h"
#include "shell/run_driver.h"

namespace zorval::targets {

void FICHER(Runtime&, RUN_STATE&) {}

void FICHEP(Runtime&, RUN_STATE&) {}

void FICSRA(Runtime&, RUN_STATE&, int32_t) {}

RunExit simulationRun(Runtime& rt, RUN_STATE& state) { return runSimulation(rt, state); }

void CENARIOS(Runtime& rt, const std::string& fileName) { zorval::CENARIOS(rt, fileName); }

void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists, int32_t model) {
  zorval::AUTO_ACTUALIZA(rt, lists, model);
}

void TAMANHO_GRAF(Runtime&, const std::string&, const std::string&, GRAPH_WINDOW_SIZE&) {}

}  // namespace zorval::targets
