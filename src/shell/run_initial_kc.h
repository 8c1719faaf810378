#pragma once
// The shell's side of the initial-stage Kc: the question for a typed value,
// and the quiet passes of the season balance the iteration of the run
// library runs on the run state.

#include <cstdint>

#include "balance/records_season.h"
#include "common/runtime.h"
#include "run/initial_kc.h"
#include "shell/run_state.h"

namespace zorval {

// The program's own pass: the season balance on the run state, with its
// requirement rows and season blocks left untouched.
void balanceInitialStage(Runtime& rt, RUN_STATE& state, int32_t IKCINI, SEASON_RESULT_SCALARS& counts);

// The question for the typed initial Kc, asked in a single year and in the
// first year of a series (later years use the value typed then). A negative
// value or a reply that is not a number asks again. False when the user
// typed 0 to leave the run. On a value, the run takes it (takeTypedInitialKc).
bool askTypedInitialKc(Runtime& rt, RUN_STATE& state);

// The initial Kc of the current crop before its final balance run, with the
// run's capillary rise and the program's own passes.
void settleInitialKc(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
