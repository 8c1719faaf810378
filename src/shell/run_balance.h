#pragma once
// The season balance of the current crop and the end of a run of one crop in
// one year: the initial reserve, the final balance run, then the results
// window and the new-balance menu.

#include <cstdint>

#include "common/run_units.h"
#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// The initial reserve R00 = RUTIL(1) x PERSEM, the year's peak flow collected
// anew at the first crop, and the final run of the season balance, whose
// results (QUEBRA, R0, PROFLI, CAUDA0, RKC31, MGRAF, the requirement row and
// the season totals) stay in the run state.
void finalBalance(Runtime& rt, RUN_STATE& state);

// The results report in the "Resultados" window, then the new-balance menu
// "Z)". Its code 0 closes the result files, clears the years field and goes
// back to the main menu; the other elements are not offered yet, and the menu
// comes again.
RunFlow endOfRun(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
