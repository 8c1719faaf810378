#pragma once
// The echo of an irrigation scheme: on the screen when the screen flag is 0,
// in the results report (unit 10, which must be open) when the report flag is 1.

#include <cstdint>

#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// Clears the screen (whatever the flags), then the scheme title and the initial
// soil water in %; the days before harvest on the screen for types 1, 2, 4 and
// 6, in the report for types 1, 2 and 4. A type outside 1 to 7 has no title:
// nothing is written for it. `clear` false keeps what the screen shows above.
void MOSINI(Runtime& rt, const SCHEME_HEADER& header, int32_t screenFlag, int32_t reportFlag, bool clear = true);

// The thresholds of each interval between stage dates (ID, IMF) and the depth
// rule, told from the fields themselves; IDADSO names the moisture kind.
void MOSSLR(Runtime& rt, const SCHEME_THRESHOLDS& thresholds, const FArray<int32_t, 6>& ID,
            const FArray<int32_t, 6>& IMF, int32_t NFASE, int32_t screenFlag, int32_t ISAI, int32_t IDADSO);

// The stage dates of a crop, day ID(i) of month IMF(i), i = 1..NFASE.
struct STAGE_DATES {
  const FArray<int32_t, 6>& ID;
  const FArray<int32_t, 6>& IMF;
  int32_t NFASE = 0;
};

// One line per interval between the stage dates of the threshold array VECT,
// in % when percentFlag is 1. With no crop known (ID1 = 0) the lines name the
// phase number and go to the screen only.
void SUBIND(Runtime& rt, const STAGE_DATES& stages, int32_t screenFlag, int32_t ISAI,
            const FArray<float, kThresholdIntervals>& VECT, int32_t percentFlag, int32_t ID1);

// The given irrigations of a type-3 calendar, in mm, in % of RU, or a refill
// of the root zone (a negative amount). On the screen a pause and a cleared
// screen come before a line that would reach row 28, so that neither the
// pause nor the question after the listing covers a line; written to the
// report only, a pause and a cleared screen after every 25 lines. Each date
// is shown as the scheme file or the keyboard gives it (IDPR/IMPR), in every
// year: 29/02, 30/02 or 31/04 are echoed as written, and the counted-on line
// of the reader names the day such a date runs as.
void MOSPRO(Runtime& rt, const IRRIGATION_CALENDAR& calendar, int32_t screenFlag, int32_t reportFlag);

// The starting calendar of type 4: the interval of the first two irrigations
// and the volume of each.
void MOSOPT(Runtime& rt, const IRRIGATION_CALENDAR& calendar, int32_t screenFlag, int32_t reportFlag);

}  // namespace zorval
