#pragma once
// Which result files a run writes beside its results report: the one place
// the balance, the run's irrigation step and the tests ask.

#include <cstdint>

namespace zorval {

// The per-stage (FAS), per-month (MES) and irrigation-list (IRR) files are
// written when the results go to the results report (ISAI 1) and the output
// code asked for them (ITODOS 1), except under a scheme that has no
// irrigations of its own to list: 4, the optimised calendar, and 5, no
// irrigation. A scheme type above 20 is the type less 20.
bool writesSeasonFiles(int32_t ISAI, int32_t ITODOS, int32_t MENUGR);

}  // namespace zorval
