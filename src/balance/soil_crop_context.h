#pragma once
// What every step of the balance that records a curve point reads of the crop
// and the soil: enough to know the root depth on a day and the mean moisture of
// the root zone for a given reserve.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

struct SoilCropContext {
  int32_t IDADSO = 1;            // soil data kind: 1 available water, 2 % volume, 3 % weight
  int32_t NCAMAD = 1;            // number of soil layers
  int32_t NFASE = 2;             // number of stage dates
  FArray<int32_t, 6> JULAN;      // stage dates, day numbers
  FArray<float, 6> PROFRA;       // root depth at each stage date, m
  FArray<float, 10> PROFI;       // top of each layer, m
  FArray<float, 10> PROFF;       // bottom of each layer, m
  FArray<float, 10> CE;          // wilting point of each layer, %
  FArray<float, 10> DA;          // bulk density of each layer
};

// Root depth (m) on a real day number: the straight line between the root
// depths of the stage dates around it; the first or last stage's depth outside
// the season.
float rootDepthOn(const SoilCropContext& soil, float day);

// Mean moisture (%) of the root zone down to the depth when it holds the given
// water (mm above the wilting point): (water + 10 S1) / (10 S0), with S0 the
// layer weights down to the depth and S1 their weighted wilting points.
float rootZoneMoisture(const SoilCropContext& soil, float depth, float water);

}  // namespace zorval
