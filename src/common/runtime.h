#pragma once
// What every routine that touches the screen or files receives: the frame and
// the numbered units of the program.

#include "common/units.h"
#include "frame/frame.h"

namespace zorval {

struct Runtime {
  explicit Runtime(Frame& f) : frame(f), units(f) {}

  Frame& frame;
  Units units;
};

}  // namespace zorval
