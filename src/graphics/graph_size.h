#pragma once
// The dialogue that changes the size of the graph windows opened afterwards.

#include <cstdint>
#include <functional>

#include "common/runtime.h"

namespace zorval {

// Asks a width and a height in pixels, each more than 100 and at most
// kMaxGraphWindowSide; with both, stores them in NXPIXEL and NYPIXEL and
// calls ALTERA_DIR, which saves them with the folder settings. A width of 0
// leaves everything as it was.
void TAMANHO_GRAF(Runtime& rt, int32_t& NXPIXEL, int32_t& NYPIXEL, const std::function<void()>& ALTERA_DIR);

}  // namespace zorval
