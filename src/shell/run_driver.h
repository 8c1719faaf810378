#pragma once
// A simulation run from the run-type menu to its end: the codes, the set-up,
// the result files and irrigation data, the season balance and the results.

#include "common/runtime.h"
#include "shell/run_state.h"
#include "shell/targets.h"

namespace zorval {

// One run with IBATCH and ITERMI set by the run-type menu. The codes come
// from a command file (IBATCH 1); a run whose codes are typed, and the
// set-up of the P-ETc consultation, go back to the main menu for now.
targets::RunExit runSimulation(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
