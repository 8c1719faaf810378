#pragma once
// What a Penman-Monteith computation shows of itself: the block of its
// intermediate terms written to a report unit (a scratch file on the one-day
// screen, the partial-results file of the column computations), and the words
// with which a screen tells the user why a day could not be computed.

#include <cstdint>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/units.h"
#include "et0/et0_methods.h"

namespace zorval {

// The unit that carries the report block of ET0MON.
inline constexpr int32_t kEt0ReportUnit = 13;

// Writes the 12-line report block of one ET0MON computation to `unit`, which
// the caller has opened, in three records: the measured values (wind, humidity,
// temperatures and the sunshine hours or radiation), the wind at 2 m with its
// factor, and the terms from the slope of the vapour pressure curve to ET0.
// The longwave field is printed as -Rnl, so that Rn = Rns plus that field; a
// value too wide for its field is a run of asterisks. Returns the status of
// the last write; a unit that is not open throws UnitNotOpen.
IoStatus writeEt0MonReport(Runtime& rt, int32_t unit, const Et0MonTerms& terms);

// The message lines (one or two) that tell why a method refused a day; empty
// for Et0Status::ok.
std::vector<std::string> et0StatusMessage(Et0Status status);

// Clears the window and shows the message of `status` in red from row 3, each
// line after one blank, as the data-file errors are shown, then `detail` on
// the next row when it is not blank. No pause: the caller pauses with ENTER.
void showEt0Refusal(Runtime& rt, Et0Status status, const std::string& detail);

}  // namespace zorval
