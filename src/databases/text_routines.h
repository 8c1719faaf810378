#pragma once
// Two text routines of the import: a text split at a separator, and a date
// written as a spreadsheet shows it (15-Mar).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/runtime.h"

namespace zorval {

// How much of a text SEPARANOMES looks at.
inline constexpr std::size_t kSplitTextLength = 100;

// Splits the first 100 characters of TEXTO (blank-padded to 100) at CARSEP
// into results 1, 2, ...: a separator in the first place is skipped; a
// separator after any other character ends a field, and one that follows a
// separator stays in the next field's text. What follows the last field's
// end, when not blank, is the last result, less its trailing blanks. Fields
// past the last result are dropped; results not reached keep what they held.
void SEPARANOMES(std::string_view TEXTO, char CARSEP, std::span<std::string> results);

// Reads a date text of two digits of the day, one character and three
// letters of the month, compared exactly with the English abbreviations
// (Jan, Feb, ...) and the Portuguese ones (Jan, Fev, ...). A text that is
// not such a date is shown with its pause, and IDIA and IMES are then 0.
void CONVERTDATAS(Runtime& rt, std::string_view DATA, int32_t& IDIA, int32_t& IMES);

// The whole number of the first two characters of a cell, read as (I2);
// false when they do not spell one.
[[nodiscard]] bool readTwoCharacterNumber(Runtime& rt, std::string_view cell, int32_t& value);

}  // namespace zorval
