#pragma once
// The codes of a run typed one by one: the crop (one code, up to three joined
// by "+", or "VARIAS" for the list prompt), the soil, the ET0 and rain
// stations and the output code, each prompt under the echo of the codes given
// so far, then the check of the five codes.

#include <cstdint>

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// Stop codes of an empty data folder at the code prompts.
inline constexpr int32_t kStopNoCropOrSoilFile = 31;
inline constexpr int32_t kStopNoEt0File = 32;
inline constexpr int32_t kStopNoRainFile = 33;

// From the crop prompt to the confirmed codes: Go with CODCUL the first crop
// and, for a sequence, its end date read; RunTypeMenu for "0" at the crop
// prompt; Stop (31, 32 or 33) when a prompt finds no file of its type. A
// blank reply at the soil, ET0 or rain prompt takes the code before it, which
// must name a file like a typed one; at the output prompt it takes the rain
// code. "0" steps back one prompt. In the P-ETc consultation (MENUD kFileTypeConsultation)
// neither the soil nor the output code is asked: the rain station goes
// straight to the check of the codes.
RunFlow typedCodes(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
