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
// when IASCAP is above 0. The help file stays open. The result files are
// staged: what no run that ended well put in place is dropped here, and the
// files keep what they held.
void FECHA(Runtime& rt, int32_t ISAI, int32_t IRESTR, int32_t IASCAP);

// At the end of a run that ended well: its result files put in place
// together, the earlier ones of its output code replaced. A run that appends
// to an open report keeps the parts of the runs before it. When the disk
// does not take them, the message names the file, after a pause, and false
// is returned: the run has failed and every result file is as it was.
[[nodiscard]] bool keepResultFiles(Runtime& rt);

}  // namespace zorval
