#include "balance/soil_crop_context.h"

#include <cmath>

namespace zorval {

float rootDepthOn(const SoilCropContext& soil, float day) {
  if (day < static_cast<float>(soil.JULAN(1))) return soil.PROFRA(1);
  for (int32_t k = 2; k <= soil.NFASE; ++k) {
    const float dayK = static_cast<float>(soil.JULAN(k));
    if (day > dayK + 0.0001f) continue;
    if (std::fabs(day - dayK) <= 0.0001f) return soil.PROFRA(k);
    const float day0 = static_cast<float>(soil.JULAN(k - 1));
    // Roots grow on a straight line between two stage dates.
    return soil.PROFRA(k - 1) + (soil.PROFRA(k) - soil.PROFRA(k - 1)) * (day - day0) / (dayK - day0);
  }
  return soil.PROFRA(soil.NFASE);
}

float rootZoneMoisture(const SoilCropContext& soil, float depth, float water) {
  float s0 = 0.0f;  // layer weights down to the depth
  float s1 = 0.0f;  // the same weighted by the wilting point
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    const bool holdsDepth = depth <= soil.PROFF(i) + 0.001f;
    const float top = (i == 1) ? 0.0f : soil.PROFI(i);
    const float thickness = holdsDepth ? depth - top : soil.PROFF(i) - soil.PROFI(i);
    // Moisture in % weight counts each layer by its mass, in % volume by its thickness.
    const float weight = (soil.IDADSO == 2) ? thickness : thickness * soil.DA(i);
    s0 += weight;
    s1 += weight * soil.CE(i);
    if (holdsDepth) break;
  }
  return (water + 10.0f * s1) / (10.0f * s0);
}

}  // namespace zorval
