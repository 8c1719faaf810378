#pragma once
// The short screens of the crop parameters the water balance takes from a crop
// file and a soil file.

#include "common/records_soil.h"
#include "common/runtime.h"
#include "crop_soil/records_crop.h"

namespace zorval {

// The summary of the crop and of the water of its root zone at each stage
// date (STAGE_WATER_LIMITS, from PARCUS): the stage table for crops of kind 1,
// the short form of LEPRAD for the others; Ky when above 0. Clears the screen
// first and ends with the pause.
void ESCCUL(Runtime& rt, const CROP_PARAMETERS& crop, const STAGE_WATER_LIMITS& limits);

// Four lines for crops that are not of kind 1: start and end of the
// irrigation period (stage dates 1 and 2), root depth and p at the first date.
void LEPRAD(Runtime& rt, const CROP_PARAMETERS& crop);

}  // namespace zorval
