#include "shell/targets.h"

namespace zorval::targets {

void FICHER(Runtime&, RUN_STATE&) {}

void FICHEP(Runtime&, RUN_STATE&) {}

void FICSRA(Runtime&, RUN_STATE&, int32_t) {}

RunExit simulationRun(Runtime&, RUN_STATE&) { return RunExit::RunReset; }

void CENARIOS(Runtime&, const std::string&) {}

void AUTO_ACTUALIZA(Runtime&, DATABASE_FILE_LISTS&, int32_t) {}

void TAMANHO_GRAF(Runtime&, const std::string&, const std::string&, GRAPH_WINDOW_SIZE&) {}

}  // namespace zorval::targets
