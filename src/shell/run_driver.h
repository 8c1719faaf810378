#pragma once
// A simulation run from the run-type menu to its end: the codes, the set-up,
// the result files and irrigation data, the season balance and the results.
// The steps a run is made of are open to the season tests, which drive the
// same steps on codes they set themselves.

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_irrigation.h"
#include "shell/run_state.h"
#include "shell/targets.h"

namespace zorval {

// One run with IBATCH and ITERMI set by the run-type menu, its codes from a
// command file (IBATCH 1) or typed (IBATCH 0), with the new balances that
// follow it; or, with MENUD kFileTypeConsultation, the P-ETc consultation of
// the base data.
targets::RunExit runSimulation(Runtime& rt, RUN_STATE& state);

// The run reset, before any run: every flag of a run and the sequence's end
// date cleared, one crop, the calendar from January, the years not chosen,
// an empty requirement matrix.
void resetRunState(RUN_STATE& state);

// A run whose codes were set in the state after the run reset, with the years
// among them, as a command file leaves them, so that no screen asks for
// anything (IBATCH 1, ITERMI 1): the run start and the data-file names.
void startRunOnCodes(Runtime& rt, RUN_STATE& state);

// One pass of a run up to the season balance: the set-up, the results report
// (a new run), the irrigation data and the heading line of the summaries.
RunFlow seasonPass(Runtime& rt, RUN_STATE& state, InputEcho echo = InputEcho::Written);

// After the last crop of a year of a series or of a sequence: the next year
// (IANK and IANO one on), back to the first crop of a sequence, whose crop the
// set-up then reads again (the first-crop restart), and the climate of the
// year to read (IPABAL 2). False when the run is neither a series nor a
// sequence, or its last year is done.
bool nextYearOfSeries(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
