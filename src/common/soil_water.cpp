#include "common/soil_water.h"

#include "common/runtime.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

// Splits the soil down to a depth into the parts that count, calling
// visit(layer, thickness) for each. The holding layer is the first whose
// bottom lies no more than 1 mm above the depth, so a depth a hair below a
// layer's bottom still belongs to it. The layers above it count whole, the
// holding layer from its top down to the depth; the first layer is taken to
// start at the surface. Below the last layer, every layer counts whole and the
// depth beyond the profile adds nothing.
template <typename Visit>
void forEachPart(const SOIL_PROFILE& soil, float depth, Visit visit) {
  int32_t holding = 0;
  for (int32_t i = 1; i <= soil.NCAMAD && holding == 0; ++i)
    if (depth <= soil.PROFF(i) + 0.001f) holding = i;
  if (holding == 1) {
    visit(1, depth);
    return;
  }
  const int32_t whole = holding == 0 ? soil.NCAMAD : holding - 1;
  for (int32_t j = 1; j <= whole; ++j) visit(j, soil.PROFF(j) - soil.PROFI(j));
  if (holding > 1) visit(holding, depth - soil.PROFI(holding));
}

// Moisture in % of weight is turned into % of volume by the bulk density;
// HUMIDA and INV_HUMIDA weigh every kind but 2 that way.
float weightOfPart(const SOIL_PROFILE& soil, int32_t layer, float thickness) {
  return soil.IDADSO == kSoilPercentVolume ? thickness : thickness * soil.DA(layer);
}

}  // namespace

float PONDSO(const SOIL_PROFILE& soil, float depth) {
  float water = 0.0f;
  forEachPart(soil, depth, [&](int32_t j, float thickness) { water += thickness * soil.RU(j); });
  return water;
}

RootDepthStatus PROFUD(float day, int32_t NFASE, const FArray<int32_t, 6>& JULAN, const FArray<float, 6>& PROFRA,
                       float& rootDepth) {
  if (day < static_cast<float>(JULAN(1)) || day > static_cast<float>(JULAN(NFASE))) return RootDepthStatus::Done;
  for (int32_t i = 2; i <= NFASE; ++i) {
    const float stageDay = static_cast<float>(JULAN(i));
    if (day > stageDay + 0.0001f) continue;
    if (day > stageDay - 0.0001f) {
      rootDepth = PROFRA(i);
    } else {
      const float previousDay = static_cast<float>(JULAN(i - 1));
      rootDepth = PROFRA(i - 1) + (day - previousDay) * (PROFRA(i) - PROFRA(i - 1)) /
                                      static_cast<float>(JULAN(i) - JULAN(i - 1));
    }
    return RootDepthStatus::Done;
  }
  return RootDepthStatus::NoStageInterval;
}

void PROFUD(Runtime& rt, float day, int32_t NFASE, const FArray<int32_t, 6>& JULAN, const FArray<float, 6>& PROFRA,
            float& rootDepth) {
  if (PROFUD(day, NFASE, JULAN, PROFRA, rootDepth) == RootDepthStatus::Done) return;
  // All six stage dates and depths, whatever NFASE, so that the stage dates
  // out of order or missing show on the screen.
  rt.units.writeFree(kScreenUnit, day, NFASE);
  rt.units.writeFree(kScreenUnit, JULAN);
  rt.units.writeFree(kScreenUnit, PROFRA);
  rt.units.write(kScreenUnit, kRootDepthErrorLayout, day);
  throw ProgramStop(kRootDepthFailureStop);
}

float RESERV(const SOIL_PROFILE& soil, float moisture, float depth) {
  float water = 0.0f;
  forEachPart(soil, depth, [&](int32_t j, float thickness) {
    float part = 10.0f * thickness * (moisture - soil.CE(j));
    if (soil.IDADSO == kSoilPercentWeight) part *= soil.DA(j);
    water += part;
  });
  return water;
}

float HUMIDA(const SOIL_PROFILE& soil, float depth, float water) {
  // An empty root zone has nothing to average over: it sits at the top
  // layer's wilting point.
  if (depth <= 0.0f) return soil.CE(1);
  float weights = 0.0f;
  float weightedWiltingPoint = 0.0f;
  forEachPart(soil, depth, [&](int32_t j, float thickness) {
    const float weight = weightOfPart(soil, j, thickness);
    weights += weight;
    weightedWiltingPoint += weight * soil.CE(j);
  });
  if (weights == 0.0f) return soil.CE(1);
  return (water + 10.0f * weightedWiltingPoint) / (10.0f * weights);
}

float INV_HUMIDA(const SOIL_PROFILE& soil, float depth, float moisture) {
  float water = 0.0f;
  forEachPart(soil, depth, [&](int32_t j, float thickness) {
    water += 10.0f * weightOfPart(soil, j, thickness) * (moisture - soil.CE(j));
  });
  return water;
}

LINEAR_VALUE interpolateLinear(float Ya, float Yb, float Xa, float Xb, float X) {
  LINEAR_VALUE result;
  if (X == Xa || Ya == Yb) {
    result.Y = Ya;
  } else if (Xa == Xb) {
    result.Y = (Ya + Yb) * 0.5f;
    result.sameAbscissas = true;
  } else {
    result.Y = (X - Xa) * (Yb - Ya) / (Xb - Xa) + Ya;
  }
  return result;
}

float INTERL(Runtime& rt, float Ya, float Yb, float Xa, float Xb, float X) {
  const LINEAR_VALUE value = interpolateLinear(Ya, Yb, Xa, Xb, X);
  if (value.sameAbscissas) rt.units.write(kScreenUnit, kSameAbscissasLayout);
  return value.Y;
}

float INTERI(float Ya, float Yb, int32_t IXa, int32_t IXb, int32_t IX) {
  if (Ya == Yb) return Ya;
  if (IXa == IXb) return (Ya + Yb) * 0.5f;
  return static_cast<float>(IX - IXa) * (Yb - Ya) / static_cast<float>(IXb - IXa) + Ya;
}

void PARCUS(int32_t NFASE, const SOIL_PROFILE& soil, const FArray<float, 6>& PROFRA, const FArray<float, 6>& RENDOP,
            STAGE_WATER_LIMITS& limits) {
  for (int32_t i = 1; i <= NFASE; ++i) limits.RUTIL(i) = PONDSO(soil, PROFRA(i));
  // RENDOP is the readily available part of the available water, in %.
  for (int32_t i = 1; i <= NFASE; ++i) limits.RFUTIL(i) = limits.RUTIL(i) - limits.RUTIL(i) * RENDOP(i) / 100.0f;
}

}  // namespace zorval
