#include "et0/reading_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/text_field.h"

namespace zorval {

std::string readingText(float value, const std::string& cell, const char* unit) {
  const std::string after = unit != nullptr && *unit != '\0' ? std::string(" ") + unit : std::string();
  if (std::isnan(value)) {
    // A cell's first 20 characters name it within the report's line.
    const std::string_view text = trimBlanks(cell).substr(0, 20);
    if (text.empty()) return "branco";
    std::string shown(1, '"');
    shown.append(text);
    shown.append("\" (não é um número)");
    return shown;
  }
  char text[48];
  // A number too large or too small for the decimals, as the number it is.
  if (!(std::fabs(value) < 1.0e12f) || (value != 0.0f && std::fabs(value) < 1.0e-3f)) {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text + after;
  }
  // The fewest decimals, one at least, that read back as the reading itself:
  // no text then passes for a limit the reading is not (9.96 % is no 10.0 %).
  for (int decimals = 1;; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value || decimals == 9) return text + after;
  }
}

}  // namespace zorval
