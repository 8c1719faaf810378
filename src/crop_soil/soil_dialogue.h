#pragma once
// The soil file creation dialogue: the data kind, the number of layers and
// each layer's depths and water values, typed and checked one layer at a time.

#include <cstdint>
#include <string>

#include "common/records_soil.h"
#include "common/runtime.h"

namespace zorval {

// Asks a soil and writes it to the file NOMFIC; IDADSO receives the data kind,
// 0 when the user went back from the kind menu (nothing written) or when the
// file could not be written (the failure has been shown). IMUDA: 0 to create a
// new file; 8 when the soil just shown by LEFICS is written again (its unit,
// still open, is closed before the file is replaced; on the way back it is
// left as it is, for the caller to close); set to 0 on entry.
// The file is written only once the user confirms the values: to a temporary
// file beside it, then renamed over it, so a dialogue left part-way leaves no
// file and an old file stays as it was.
void SOLOS(Runtime& rt, int32_t& IMUDA, const std::string& NOMFIC, int32_t& IDADSO);

// Writes a soil file to a unit open for writing: the data kind and the layer
// count free-form, then one 6F7.2 record per layer with the values of the kind.
IoStatus writeSoilFile(Runtime& rt, int32_t unit, const SOIL_PROFILE& soil);

}  // namespace zorval
