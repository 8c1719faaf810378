/*
 * Thin adapters between the main menu and the parts of the program that do the work. Each unpacks
 * what its target needs from the run state or passes its arguments on. The three file dialogues
 * create their work object on first use and keep it in the state, so later calls continue with the
 * same object.
 */
#include "shell/targets.h"

#include "analysis/scenarios.h"
#include "databases/auto_actualiza.h"
#include "et0/column_et0_driver.h"
#include "et0/column_station_screens.h"
#include "et0/one_day_screen.h"
#include "et0/standard_et0.h"
#include "et0/standard_station_screens.h"
#include "graphics/graph_size.h"
#include "irrigation/capillary_file.h"
#include "shell/folder_settings.h"
#include "shell/run_driver.h"

namespace zorval::targets {

void FICHER(Runtime& rt, RUN_STATE& state) {
  // Created once; the lambda adapts LEASCA to the callback's shape, passing the calendar by
  // address and a null pointer for the argument not used here.
  if (!state.cropSoilWork)
    state.cropSoilWork = std::make_shared<CropSoilFileWork>(
        [](Runtime& r, int32_t unit, CAPILLARY_RISE& rise, int32_t& IERR, const CALENDAR_TABLES& cal) {
          LEASCA(r, unit, rise, IERR, nullptr, &cal);
        });
  state.cropSoilWork->FICHER(rt, state.loop.MENUD, state.loop.MENU2);
}

namespace {

// The chart service holds a reference to `state`, so it must not be called after that object is
// gone, and a copied state would still be reached through the original.
CLIMATE_WORK_SERVICES climateWorkServices(RUN_STATE& state) {
  CLIMATE_WORK_SERVICES s;
  s.CRIA_FICHEIRO_ESTACAO_STANDARD = [](Runtime& rt, std::string& name, std::string& code, int32_t& ITFLAG) {
    CRIA_FICHEIRO_ESTACAO_STANDARD(rt, name, code, ITFLAG);
  };
  s.CRIA_FICHEIRO_ESTACAO_COLUNAS = [](Runtime& rt, std::string& name, std::string& code, int32_t& ITFLAG) {
    CRIA_FICHEIRO_ESTACAO_COLUNAS(rt, name, code, ITFLAG);
  };
  s.MOSTRA_FIC_EST_STANDARD = [](Runtime& rt, const std::string& name, int32_t& INFLAG) {
    MOSTRA_FIC_EST_STANDARD(rt, name, INFLAG);
  };
  s.MOSTRA_FIC_EST_COLUNAS = [](Runtime& rt, const std::string& name, int32_t& INFLAG, int32_t& IERR) {
    MOSTRA_FIC_EST_COLUNAS(rt, name, INFLAG, IERR);
  };
  s.EVAPSTANDARD = [](Runtime& rt, const std::string& name, int32_t& IERR) {
    // The method and the variables missing are the computation's own business.
    STANDARD_ET0_METHOD method;
    EVAPSTANDARD(rt, name, IERR, method);
  };
  s.EVAPCOLUNAS = [](Runtime& rt, const std::string& name, int32_t& IERR) { EVAPCOLUNAS(rt, name, IERR); };
  s.EVAP1DIA = [](Runtime& rt, int32_t& IERR) { EVAP1DIA(rt, IERR); };
  s.GRAFBAR = [&state](Runtime& rt, const BAR_SERIES& chart, int32_t& IPASSA) {
    // Graph size and scale are read when a chart is drawn, so later changes to them take effect.
    // `state.graphs` must be set by then.
    state.graphs->bars.GRAFBAR(rt, state.graphs->scale, state.graphSize.NXPIXEL, state.graphSize.NYPIXEL, chart,
                               IPASSA);
  };
  return s;
}

}  // namespace

void FICHEP(Runtime& rt, RUN_STATE& state) {
  if (!state.climateWork) state.climateWork = std::make_shared<ClimateFileWork>(climateWorkServices(state));
  // Gathered on every call, unlike the services, which are fixed when the work object is created.
  CLIMATE_WORK_FILES files{state.codes.CODEVA, state.codes.CODPRE, state.codes.NOMFIC};
  state.climateWork->FICHEP(rt, files, state.loop.IRETURN, state.loop.M_CALC_ET0);
}

void FICSRA(Runtime& rt, RUN_STATE& state) {
  if (!state.irrigationWork) state.irrigationWork = std::make_shared<IrrigationFileWork>();
  state.irrigationWork->FICSRA(rt);
}

RunExit simulationRun(Runtime& rt, RUN_STATE& state) { return runSimulation(rt, state); }

// The qualifier selects the function in zorval rather than this wrapper of the same name.
void CENARIOS(Runtime& rt, const std::string& fileName) { zorval::CENARIOS(rt, fileName); }

void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists) { zorval::AUTO_ACTUALIZA(rt, lists); }

void TAMANHO_GRAF(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, GRAPH_WINDOW_SIZE& size) {
  // The callback captures `size` by reference, so ALTERA_DIR gets the record as it stands when
  // called. It is valid only during this call.
  zorval::TAMANHO_GRAF(rt, size.NXPIXEL, size.NYPIXEL, [&] { ALTERA_DIR(rt, DIRET, DIRET0, size); });
}

}  // namespace zorval::targets
