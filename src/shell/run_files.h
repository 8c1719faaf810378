#pragma once
// The files a run keeps open, and their closing.

#include <cstdint>

#include "common/run_units.h"
#include "common/runtime.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"

namespace zorval {

// The result-file units are named in common/run_units.h; the restriction
// unit (15) and the capillary-rise unit (18) where their files are read.

// Closes the result files (units 10, 99, 45, 46) when ISAI is not 0, the
// restriction unit 15 when IRESTR is not 0 and the capillary-rise unit 18
// when IASCAP is above 0. The help file stays open.
void FECHA(Runtime& rt, int32_t ISAI, int32_t IRESTR, int32_t IASCAP);

}  // namespace zorval
