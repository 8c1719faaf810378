#pragma once
// What every routine that touches the screen or files receives: the frame,
// the numbered units of the program, the screen flags, the results window and
// the reason line of the last error message.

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
  // The reason line of the last catalogue message shown (empty when it had
  // none): a screen that shows its own message over a reader's, such as the
  // correction screen of the irrigation files, keeps the reader's reason.
  std::string lastErrorReason;
};

}  // namespace zorval
