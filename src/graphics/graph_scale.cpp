/*
 * Looks up a graph colour by an index counted from 1: 1 gives kCores[0], while 0 or 10 reaches
 * throwArrayBound.
 */
#include "graphics/graph_scale.h"

namespace zorval {

Rgb CORES(int32_t index) {
  static constexpr Rgb kCores[kCoresCount] = {
      {255, 0, 0},   {0, 255, 0},   {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
      {0, 255, 255}, {192, 192, 192}, {0, 0, 0},     {255, 255, 255},
  };
  if (index < 1 || index > kCoresCount) throwArrayBound(index, kCoresCount, "");
  return kCores[index - 1];
}

}  // namespace zorval
