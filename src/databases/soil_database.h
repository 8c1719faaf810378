#pragma once
// The soil database: one record per soil, a name line then one line per
// layer, turned into a soil file of the kind the first layer gives:
//   name line        the soil's name (the code of its file)
//   first layer      number of layers, bottom depth (m), U (mm/m), CC (%),
//                    CE (%), bulk density (g/cm3)
//   further layers   bottom depth, U, CC, CE, bulk density
// Kind 1 gives U alone; kind 2 CC and CE; kind 3 CC, CE and the density.
// A soil that fails a check is shown with its layer and skipped, its layer
// lines counted by its own layer count; the next soil is converted.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// Converts every soil of the soil database NOMBASE into a soil file in the
// current folder. Faulty soils are shown, each with its pause; a faulty layer
// count, or a soil file that cannot be written, also ends the conversion.
// The status is left as it is.
void LEBASESOLOS(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t& status);

}  // namespace zorval
