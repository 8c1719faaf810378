/*
 * Tests single crop values and words the reason for a refusal, with the stage letter where the
 * value belongs to a stage. Fixed bounds are tested here, the others through the shared physical
 * limits. The comparisons are written so that a NaN fails them and is refused.
 */
#include "crop_soil/crop_value_checks.h"

#include <cstdio>

#include "common/physical_limits.h"

namespace zorval {

std::string twoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

bool pWithinLimits(float p) { return p > 0.0f && p <= 100.0f; }

std::string pReason(char stage, float p) {
  return "Fracção p (%) fora de ]0, 100] na fase " + std::string(1, stage) + ": " + twoDecimals(p);
}

std::string negativeRootDepthFault(char stage, float depth) {
  // Roots start at 0 at sowing: the balance then begins with a root zone of 0 m.
  if (depth >= 0.0f) return {};
  return "Profundidade das raízes negativa na fase " + std::string(1, stage) + ": " + twoDecimals(depth);
}

std::string rootDepthLimitFault(char stage, float depth) {
  if (withinLimit(limits::kRootDepth, depth)) return {};
  return "Fase " + std::string(1, stage) + ": " + limitReason(limits::kRootDepth, depth);
}

std::string kyFault(float RKY) {
  if (!(RKY >= 0.0f)) return "Coeficiente de sensibilidade hídrica negativo: " + twoDecimals(RKY);
  if (!withinLimit(limits::kKy, RKY)) return limitReason(limits::kKy, RKY);
  return {};
}

// Reports the first fault in list order. With automatic set, {-20, 8, 1.15} is read as 20 mm and 8
// days, and only 1.15 is held to the Kc limit.
std::string kcValuesFault(std::span<const float> kc, bool automatic) {
  std::size_t first = 0;
  if (automatic && !kc.empty()) {
    // The sign is turned back for the message: -120 is refused as 120 mm.
    if (!(kc[0] >= -kMostWettingRain))
      return "Precipitação mínima do Kc inicial automático impossível: " + limitValueText(-kc[0]) + " mm";
    if (kc.size() >= 2 && !(kc[1] >= 0.0f && kc[1] <= kMostInitialRainDays))
      return "Dias de chuva do Kc inicial automático impossíveis: " + limitValueText(kc[1]);
    first = 2;
  }
  for (std::size_t k = first; k < kc.size(); ++k)
    if (!withinLimit(limits::kKc, kc[k])) return limitReason(limits::kKc, kc[k]);
  return {};
}

}  // namespace zorval
