#pragma once
// How a station reading is named on the screen, whatever the variable: the
// number as it was read, or the text of a cell that holds no number. The
// humidity and radiation decisions name their readings through it.

#include <limits>
#include <string>

namespace zorval {

// The reading of a cell that holds no number (a blank, a word).
inline constexpr float kNoNumberRead = std::numeric_limits<float>::quiet_NaN();

// A reading's number with the fewest decimals, one at least, that read back
// as the reading itself, then `unit` after a blank when it is not empty; the
// text of a cell that holds no number, quoted, or "branco" for a blank one.
std::string readingText(float value, const std::string& cell, const char* unit);

}  // namespace zorval
