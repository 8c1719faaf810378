#include "balance/soil_crop_context.h"

#include "common/soil_water.h"

namespace zorval {

float SoilCropContext::rootDepthOn(float day) const {
  // PROFUD leaves the depth it is given when the day lies outside the season;
  // start from the depth of the end the day lies beyond, so that no caller
  // ever reads a depth it did not set.
  float depth = day < static_cast<float>(JULAN(1)) ? PROFRA(1) : PROFRA(NFASE);
  PROFUD(rt, day, NFASE, JULAN, PROFRA, depth);
  return depth;
}

}  // namespace zorval
