#pragma once
// The layered soil profile and the water limits of the root zone at each
// stage date.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

// The kind of a soil's data (IDADSO), as its file gives it.
inline constexpr int32_t kSoilAvailableWater = 1;  // available water of each layer
inline constexpr int32_t kSoilPercentVolume = 2;   // field capacity and wilting point in % volume
inline constexpr int32_t kSoilPercentWeight = 3;   // the same in % weight, with bulk density

// A soil as its file gives it: up to 10 layers from the surface down.
struct SOIL_PROFILE {
  int32_t IDADSO = 0;          // kind of data: kSoilAvailableWater, kSoilPercentVolume, kSoilPercentWeight
  int32_t NCAMAD = 0;          // number of layers, 1 to 10
  FArray<float, 10> PROFI{};   // top depth of each layer (m)
  FArray<float, 10> PROFF{};   // bottom depth of each layer (m)
  FArray<float, 10> RU{};      // available water of each layer (mm/m)
  FArray<float, 10> CC{};      // field capacity (%)
  FArray<float, 10> CE{};      // wilting point (%)
  FArray<float, 10> DA{};      // bulk density (g/cm3)
};

// Water in the root zone at each stage date (mm); elements 1..NFASE are written.
struct STAGE_WATER_LIMITS {
  FArray<float, 6> RUTIL{};    // available water down to the root depth
  FArray<float, 6> RFUTIL{};   // what is left once the readily available part is used
};

}  // namespace zorval
