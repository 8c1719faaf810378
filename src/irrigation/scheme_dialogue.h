#pragma once
// The first three decisions of every irrigation scheme, asked on the screen:
// the scheme type, the soil water at the start of the season (in % of the
// available water RU, kept as fractions) and the days before harvest without
// irrigation.

#include <cstdint>
#include <functional>

#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// Modes of INICIA.
inline constexpr int32_t kInitialOnly = 0;      // the type is kept; the soil water asked
inline constexpr int32_t kNewScheme = 1;        // the type and the soil water asked
inline constexpr int32_t kLaterCropOfSequence = 9;  // the type asked; the soil water is the previous crop's

// Asks the scheme type (modes 1 and 9), the initial soil water and the days
// before harvest. One question of soil water when the root zone keeps its
// available water (RUTIL(NFASE) within 0.001 of RUTIL(1) > 0), two otherwise
// (the seed zone, the layers below). Replies below 0 or above 100 are asked
// again; a reply of 0 to the first question goes back to the type menu in
// mode 1 and out (IERR 1) otherwise. Type 3 takes NATEFI 0, type 5 365; a
// negative number of days asks the soil water again, but in mode 9 the days
// again. The values end with the "<SIM>"/"<NÃO>" check; "<NÃO>" asks the soil
// water again. IERR: 0 confirmed; 1 the way back of the type menu, or a 0
// reply to the first question outside mode 1.
// `typeOffered`, when given, is asked right after a type is clicked: false
// shows the type menu again (it may first write a message of its own).
void INICIA(Runtime& rt, SCHEME_HEADER& header, const FArray<float, 6>& RUTIL, int32_t mode, int32_t& IERR,
            int32_t NFASE, const std::function<bool(int32_t)>& typeOffered = {});

}  // namespace zorval
