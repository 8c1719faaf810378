#include "shell/targets.h"

#include "analysis/scenarios.h"
#include "databases/auto_actualiza.h"
#include "graphics/graph_size.h"
#include "irrigation/capillary_file.h"
#include "shell/folder_settings.h"
#include "shell/run_driver.h"

namespace zorval::targets {

void FICHER(Runtime& rt, RUN_STATE& state) {
  if (!state.cropSoilWork)
    state.cropSoilWork = std::make_shared<CropSoilFileWork>(
        [](Runtime& r, int32_t unit, CAPILLARY_RISE& rise, int32_t& IERR) { LEASCA(r, unit, rise, IERR); });
  state.cropSoilWork->FICHER(rt, state.codes.DISCO, state.loop.MENUD, state.loop.MENU2);
}

void FICHEP(Runtime&, RUN_STATE&) {}

void FICSRA(Runtime& rt, RUN_STATE& state, int32_t) {
  if (!state.irrigationWork) state.irrigationWork = std::make_shared<IrrigationFileWork>();
  state.irrigationWork->FICSRA(rt, state.codes.DISCO);
}

RunExit simulationRun(Runtime& rt, RUN_STATE& state) { return runSimulation(rt, state); }

void CENARIOS(Runtime& rt, const std::string& fileName) { zorval::CENARIOS(rt, fileName); }

void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists) { zorval::AUTO_ACTUALIZA(rt, lists); }

void TAMANHO_GRAF(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, GRAPH_WINDOW_SIZE& size) {
  zorval::TAMANHO_GRAF(rt, size.NXPIXEL, size.NYPIXEL, [&] { ALTERA_DIR(rt, DIRET, DIRET0, size); });
}

}  // namespace zorval::targets
