#pragma once
// Number parsing shared by every reader: no exceptions, no locale. A text that
// is not a number, or a number outside the range of its type, is unreadable
// (an empty optional).

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorval {

// A decimal digit, '0' to '9', whatever the locale and the sign of char.
constexpr bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and decimal digits, nothing else (no blanks).
std::optional<int32_t> parseInt(std::string_view text);

// A real as the system's files write it: optional sign, digits with an
// optional decimal point, optional exponent ("E", "D", lower case too, or a
// bare sign: "1.5+3"). No blanks, no "inf" or "nan".
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseReal(std::string_view text);

// Whether a cell of a table (a TAB-separated record) holds a number: blanks
// around it left out, only digits with at most one point, a minus allowed as
// the cell's very first character. A plus sign, an exponent ("1e30", "1D1"),
// a blank or a minus inside ("15-25") make it no number. Every reader of
// cells decides by this one rule.
bool isCellNumber(std::string_view cell);

// A numeric field of a formatted read: blanks are ignored, an all-blank field
// is zero, and a real without a decimal point has `decimals` implied decimals
// ("123" with 2 decimals is 1.23).
std::optional<int32_t> parseIntField(std::string_view field);
std::optional<float> parseRealField(std::string_view field, int decimals);
std::optional<double> parseDoubleField(std::string_view field, int decimals);

}  // namespace zorval
