#include "common/numparse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace zorval {

namespace {

// Rewrites a real in the system's notation into the form std::from_chars
// takes ("-12.5e3"); empty when the text is not a real.
std::string normalizeReal(std::string_view t, int impliedDecimals) {
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') out += '-';
    ++i;
  }
  std::string intDigits, fracDigits;
  bool point = false;
  while (i < t.size() && (isDecimalDigit(t[i]) || (t[i] == '.' && !point))) {
    if (t[i] == '.')
      point = true;
    else
      (point ? fracDigits : intDigits) += t[i];
    ++i;
  }
  if (intDigits.empty() && fracDigits.empty()) return {};
  if (!point && impliedDecimals > 0) {
    // The last `impliedDecimals` digits are the fraction.
    std::string all = intDigits;
    if (all.size() < static_cast<std::size_t>(impliedDecimals))
      all.insert(0, static_cast<std::size_t>(impliedDecimals) - all.size(), '0');
    fracDigits = all.substr(all.size() - static_cast<std::size_t>(impliedDecimals));
    intDigits = all.substr(0, all.size() - static_cast<std::size_t>(impliedDecimals));
  }
  out += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) out += "." + fracDigits;
  if (i < t.size()) {
    // Exponent: a letter with an optional sign, or a sign alone.
    if (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd') ++i;
    std::string exp = "e";
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (t[i] == '-') exp += '-';
      ++i;
    }
    std::size_t start = i;
    while (i < t.size() && isDecimalDigit(t[i])) exp += t[i++];
    if (i == start || i != t.size()) return {};
    out += exp;
  }
  return out;
}

// A real as most data files write it ("-12.5", "300"): an optional minus,
// digits, and a point followed by digits. It is already in the form
// std::from_chars takes, so the common case needs no rewriting.
bool isPlainDecimal(std::string_view t) {
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  const std::size_t intStart = i;
  while (i < t.size() && isDecimalDigit(t[i])) ++i;
  if (i == intStart) return false;
  if (i == t.size()) return true;
  if (t[i] != '.') return false;
  const std::size_t fracStart = ++i;
  while (i < t.size() && isDecimalDigit(t[i])) ++i;
  return i == t.size() && i > fracStart;
}

// The value of a plain decimal ("-12.5", "300") of few digits, as nearly
// every value of a data file is: its digits as an integer below 2^24 and
// 10^decimals (up to 10^10) are both exact floats, so the one rounding of
// their quotient is the rounding to the nearest float, the value
// std::from_chars gives. False, for the general reading, for any other text.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to float");
bool shortDecimal(std::string_view t, float& value) {
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  constexpr uint32_t kExactInteger = 1u << 24;
  const bool negative = !t.empty() && t[0] == '-';
  std::size_t i = negative ? 1 : 0;
  const std::size_t intStart = i;
  uint32_t digits = 0;
  for (; i < t.size() && isDecimalDigit(t[i]); ++i) {
    digits = digits * 10 + static_cast<uint32_t>(t[i] - '0');
    if (digits > kExactInteger) return false;
  }
  if (i == intStart) return false;
  int decimals = 0;
  if (i < t.size()) {
    if (t[i] != '.' || i + 1 == t.size()) return false;
    for (++i; i < t.size(); ++i) {
      if (!isDecimalDigit(t[i]) || ++decimals > 10) return false;
      digits = digits * 10 + static_cast<uint32_t>(t[i] - '0');
      if (digits > kExactInteger) return false;
    }
  }
  const float magnitude = static_cast<float>(digits) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

std::optional<int32_t> parseInt(std::string_view text) {
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k)
    if (!isDecimalDigit(text[k])) return std::nullopt;
  // Leading zeros cannot overflow, but a string of them may be long.
  while (i + 1 < text.size() && text[i] == '0') ++i;
  if (text.size() - i > 11) return std::nullopt;
  int64_t v = 0;
  for (std::size_t k = i; k < text.size(); ++k) v = v * 10 + (text[k] - '0');
  if (neg) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

static std::optional<double> toDouble(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> parseDouble(std::string_view text) {
  if (isPlainDecimal(text)) return toDouble(text);
  return toDouble(normalizeReal(text, 0));
}

static std::optional<float> toFloat(std::string_view s) {
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> parseReal(std::string_view text) {
  if (float v = 0; shortDecimal(text, v)) return v;
  if (isPlainDecimal(text)) return toFloat(text);
  return toFloat(normalizeReal(text, 0));
}

bool isCellNumber(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = cell.find_last_not_of(' ');
  const std::string_view number = cell.substr(first, last - first + 1);
  // A minus counts only as the cell's own first character, and never alone.
  const bool minus = number.front() == '-' && first == 0;
  int points = 0, digits = 0;
  for (std::size_t i = minus ? 1 : 0; i < number.size(); ++i) {
    if (isDecimalDigit(number[i]))
      ++digits;
    else if (number[i] == '.')
      ++points;
    else
      return false;
  }
  return digits > 0 && points <= 1;
}

static std::string withoutBlanks(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

std::optional<int32_t> parseIntField(std::string_view field) {
  std::string s = withoutBlanks(field);
  if (s.empty()) return 0;
  return parseInt(s);
}

std::optional<float> parseRealField(std::string_view field, int decimals) {
  std::string s = withoutBlanks(field);
  if (s.empty()) return 0.0f;
  return toFloat(normalizeReal(s, decimals));
}

std::optional<double> parseDoubleField(std::string_view field, int decimals) {
  std::string s = withoutBlanks(field);
  if (s.empty()) return 0.0;
  return toDouble(normalizeReal(s, decimals));
}

}  // namespace zorval
