#pragma once
// What every step of the balance that records a curve point reads of the crop
// and the soil: enough to know the root depth on a day and the mean moisture of
// the root zone for a given reserve.

#include <cstdint>

#include "common/records_soil.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// A view of the run's soil and of the crop's stage dates and root depths; the
// records it refers to outlive it.
struct SoilCropContext {
  Runtime& rt;                      // where a root depth that cannot be found is reported
  const SOIL_PROFILE& profile;      // the layered soil
  const int32_t& NFASE;             // number of stage dates
  const FArray<int32_t, 6>& JULAN;  // stage dates, day numbers
  const FArray<float, 6>& PROFRA;   // root depth at each stage date, m

  // Root depth (m) on a real day number of the season (PROFUD). A time a hair
  // outside the season, as sub-steps in single precision can give, takes the
  // depth of the nearer end.
  float rootDepthOn(float day) const;
};

}  // namespace zorval
