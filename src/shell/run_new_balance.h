#pragma once
// The end of a run of one crop in one year and what may follow it: the
// results report in its window and the new-balance menu "Z)", from which the
// user changes one element of the run and has the balance computed again,
// writes the codes of the run to a command file, or goes back to the main
// menu. A series of years or a sequence of crops whose codes were typed comes
// to the command-file writer from its graph menu.

#include <cstdint>

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// The labels of the new-code prompts of the menu.
inline constexpr const char* kNewCropLabel = "Cultura =============> ";
inline constexpr const char* kNewSoilLabel = "Tipo de solo ========> ";
inline constexpr const char* kNewEt0Label = "Estação met. (ETo) ==> ";
inline constexpr const char* kNewRainLabel = "Posto  pluv. (Pe) ===> ";
inline constexpr const char* kNewOutputLabel = "ficheiro de saída ===> ";
inline constexpr const char* kCommandFileLabel = "Ficheiro de comando => ";

// What the command-file writer came to.
enum class CommandFileWriting {
  Written,   // the file holds the codes of the run
  Declined,  // "N" at its prompt: nothing written
  Refused,   // the run cannot be repeated from a command file, or the file could not be written; said so
};

// Writes the codes of the last run to a command file (code_REG.txt), the
// comment asked last and the file put in place whole. A run whose scheme was
// not taken from a scheme file, or whose restriction or capillary rise was
// given for this run only, is refused with the error lines and a pause: a
// command file could not name them. "0" or a blank at the prompt, <NÃO> at
// the confirmation of a new code and <NÃO> to changing an existing file ask
// again.
CommandFileWriting writeCommandFile(Runtime& rt, RUN_STATE& state);

// The end of a run of one crop in one year: its result files put in place,
// the results report in its window and the menu "Z)". Go with IPABAL the
// element changed, once its new code is known: the run goes on from the step
// where that element enters. MainMenu for "Opção 9", after the run's files
// were closed. Result files the disk would not take end the run as failed
// instead, after their message: a run from a command file stops the program,
// a typed run goes back to the main menu.
RunFlow endOfRun(Runtime& rt, RUN_STATE& state);

// A series or a sequence with typed codes, left from its graph menu: the
// run's files closed, the command-file writer, then the main menu whatever
// came of it, with the years field blank.
RunFlow commandFileAfterSeries(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
