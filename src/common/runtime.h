#pragma once
// What every routine that touches the screen or files receives: the frame,
// the numbered units of the program, the screen flags and the results window.

#include <string>

#include "common/results_window.h"
#include "common/ui_flags.h"
#include "common/units.h"
#include "frame/frame.h"

namespace zorval {

struct Runtime {
  explicit Runtime(Frame& f) : frame(f), units(f) {}

  Frame& frame;
  Units units;
  UI_FLAGS ui;
  ResultsWindow results;
};

}  // namespace zorval
