#pragma once
// The soil database: one record per soil, a name line then one line per
// layer, turned into a soil file of the kind the first layer gives:
//   name line        the soil's name (the code of its file)
//   first layer      number of layers, bottom depth (m), U (mm/m), CC (%),
//                    CE (%), bulk density (g/cm3)
//   further layers   bottom depth, U, CC, CE, bulk density
// Kind 1 gives U alone; kind 2 CC and CE; kind 3 CC, CE and the density.
// Layer lines are written (5F7.1), or (5F7.2) when one decimal place would
// change a value. The first soil that fails a check is shown with its layer
// and ends the conversion: the soils before it keep their files.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// Converts every soil of the soil database NOMBASE into a soil file in the
// current folder. The first faulty soil, or a soil file that cannot be
// written, is shown with its pause and ends the conversion.
// The status is left as it is.
void LEBASESOLOS(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t& status);

}  // namespace zorval
