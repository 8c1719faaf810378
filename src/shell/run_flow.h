#pragma once
// Where a step of a simulation run leaves the road: on to the next step, back
// to the start of the run set-up's climate step (the climate files were
// trimmed), back to the main menu, back to the run-type menu, or to the end of
// the program.

#include <cstdint>

#include "common/runtime.h"
#include "shell/run_state.h"

namespace zorval {

// SkipYear: a later year of a series that cannot run on the files its
// earlier years ran on, named on the screen: it is left out and the series
// goes on with the next year.
enum class RunFlow { Go, Restart, MainMenu, RunTypeMenu, Stop, SkipYear };

// A run that cannot go on: the result files and the restriction and
// capillary-rise units are closed first, so that no report line is lost, and
// the stop code ends the program at the run reset. A series that has run
// years keeps their report and files (keepYearsOfStoppedSeries).
RunFlow stopRun(Runtime& rt, RUN_STATE& state, int32_t code);

// A run abandoned without a stop: its files are closed and the main menu
// follows through the run reset; a series keeps the years it ran, as above.
RunFlow leaveRun(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
