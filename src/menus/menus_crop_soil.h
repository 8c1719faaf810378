#pragma once
// The menus of the crop and soil file screens: what to change in a crop file
// just shown, and how the layers of a new soil file are described.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:". Returns in `code` 1 stage dates,
// 2 readily available water, 3 root depth, 4 Kc data or cut dates (offered only
// when the Kc code is above 0; labelled by whether NCORTE is 0), 5 Ky, 6 the
// whole file, 7 nothing to change (the way out).
void M_ALTERACAO_PARAMETROS_CULTURAIS(Runtime& rt, int32_t& code, int32_t NCORTE, int32_t IESCCC);

// "I) PARAMETROS PEDOLOGICOS:". Returns the soil data kind 1, 2 or 3, or 0 for
// the way back; the help line shows its topic and the menu again.
void M_TIPO_PARAMETROS_SOLO(Runtime& rt, int32_t& code);

}  // namespace zorval
