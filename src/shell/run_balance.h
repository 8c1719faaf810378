#pragma once
// The season balance of the current crop: the initial reserve and the final
// balance run, whose results stay in the run state.

#include <cstdint>

#include "balance/balhid.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// A run from a command file whose result files the disk would not take ends
// the program: nothing it computed is on disk, and its exit says so.
inline constexpr int32_t kStopResultsUnwritable = 40;

// A call of the season balance on the run state as it is (IKCINI as the
// state holds it), with `outcome` primed with what the balance takes in
// (CAUDA0).
SeasonCall seasonCall(const RUN_STATE& state, SeasonOutcome& outcome);

// The final run of the season balance from the run state: the initial reserve
// R00 = RUTIL(1) x PERSEM, the year's peak flow collected anew at the first
// crop, the final pass of the Kc iteration. Sets them in the state, primes
// `outcome` with what the balance takes in (CAUDA0) and returns the
// call.
SeasonCall finalBalanceCall(RUN_STATE& state, SeasonOutcome& outcome);

// The records the balance reads, lent from the run state.
SeasonData seasonData(const RUN_STATE& state);

// What the final run handed back (QUEBRA, R0, PROFLI, CAUDA0, MGRAF,
// ISEQUE), kept in the run state.
void keepFinalBalance(RUN_STATE& state, const SeasonCall& call, const SeasonOutcome& outcome);

// The final run of the season balance, whose results (those above, the
// requirement row and the season totals) stay in the run state.
void finalBalance(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
