#pragma once
// The files a run keeps open, and their closing.

#include <cstdint>

#include "balance/balhid.h"
#include "common/runtime.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"

namespace zorval {

// Units of the files a simulation run keeps open.
inline constexpr int kPerStageUnit = 45;
inline constexpr int kPerMonthUnit = 46;
// The irrigation list (99), the restriction unit (15) and the capillary-rise
// unit (18) are named where their files are read or written.
// The diagnostic listing of observed soil moisture the season balance writes.
// It stays open from start to end, so it takes a unit no other file or window
// of the program uses (97 is the window of a climate file's listing).
inline constexpr int kDiagnosticUnit = 60;
inline constexpr const char* kDiagnosticFileName = "diagnostico_zorval.txt";

// Closes the result files (units 10, 99, 45, 46) when ISAI is not 0, the
// restriction unit 15 when IRESTR is not 0 and the capillary-rise unit 18
// when IASCAP is above 0. The help file stays open.
void FECHA(Runtime& rt, int32_t ISAI, int32_t IRESTR, int32_t IASCAP);

}  // namespace zorval
