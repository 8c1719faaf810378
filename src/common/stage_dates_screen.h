#pragma once
// The stage dates of a crop shown on a cleared screen, as the crop, Kc and
// irrigation-scheme dialogues show them before asking for values that depend
// on them.

#include <cstdint>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// The title in red at row 2, an empty line, then one line per stage date
// whose letter is A to F (either case), with its day and month.
void INDICA(Runtime& rt, int32_t NFASE, const FArray<char, 6>& FASE, const FArray<int32_t, 6>& ID,
            const FArray<int32_t, 6>& IMF);

}  // namespace zorval
