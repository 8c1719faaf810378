#pragma once
// The work the main menu leads to that lives in other parts of the program:
// the data-file dialogues, the run of a simulation, the scenarios, the
// conversion of database tables and the graph size. Each is called through a
// function here with the run state it needs; until its part of the program
// is built it returns at once, leaving the state as it was.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "shell/run_state.h"

namespace zorval::targets {

// Where the main loop goes once a simulation run (or the P-ETc consultation)
// ends: the run reset (which ends the program when the stop code is not 0),
// straight to a new menu pass, back to the run-type menu, or back to the
// base-data menu.
enum class RunExit { RunReset, MenuPass, RunTypeMenu, BaseDataMenu };

// Crop and soil files; with MENUD kFileTypeBaseData the base data MENU2 asks for (MENUD is
// then 0).
void FICHER(Runtime& rt, RUN_STATE& state);
// Climate files and the ET0 computation; sets IRETURN and reads M_CALC_ET0.
void FICHEP(Runtime& rt, RUN_STATE& state);
// Scheme, restriction and capillary-rise files, in the given mode.
void FICSRA(Runtime& rt, RUN_STATE& state);
// A simulation run from its file codes on (IBATCH, ITERMI set), or, with
// MENUD kFileTypeConsultation, the P-ETc consultation of the base data.
RunExit simulationRun(Runtime& rt, RUN_STATE& state);
// The project scenarios of a scenario file (a 104-character name).
void CENARIOS(Runtime& rt, const std::string& fileName);
// Rebuilds the crop, soil, scheme and command files from the database tables
// of the current folder.
void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists);
// The dialogue that changes the graph window size.
void TAMANHO_GRAF(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, GRAPH_WINDOW_SIZE& size);

}  // namespace zorval::targets
