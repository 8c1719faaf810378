#include "shell/targets.h"

#include "analysis/scenarios.h"
#include "databases/auto_actualiza.h"
#include "graphics/graph_size.h"
#include "shell/folder_settings.h"
#include "shell/run_driver.h"

namespace zorval::targets {

void FICHER(Runtime&, RUN_STATE&) {}

void FICHEP(Runtime&, RUN_STATE&) {}

void FICSRA(Runtime&, RUN_STATE&, int32_t) {}

RunExit simulationRun(Runtime& rt, RUN_STATE& state) { return runSimulation(rt, state); }

void CENARIOS(Runtime& rt, const std::string& fileName) { zorval::CENARIOS(rt, fileName); }

void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists) { zorval::AUTO_ACTUALIZA(rt, lists); }

void TAMANHO_GRAF(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, GRAPH_WINDOW_SIZE& size) {
  zorval::TAMANHO_GRAF(rt, size.NXPIXEL, size.NYPIXEL, [&] { ALTERA_DIR(rt, DIRET, DIRET0, size); });
}

}  // namespace zorval::targets
