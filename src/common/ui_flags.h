#pragma once
// The screen flags shared by the whole program. Only the start-up sequence of
// the main program writes them.

#include <cstdint>

namespace zorval {

struct UI_FLAGS {
  int32_t mouseMode = 1;      // every screen is answered with the mouse
  int32_t helpAvailable = 0;  // 1 while the help file is open on its unit
};

}  // namespace zorval
