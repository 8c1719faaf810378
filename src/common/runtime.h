#pragma once
// What every routine that touches the screen or files receives: the frame,
// the numbered units of the program, the screen flags and the results window.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/results_window.h"
#include "common/ui_flags.h"
#include "common/units.h"
#include "frame/frame.h"

namespace zorval {

// The lines that name stored dates counted on into the next month: each is
// shown once in a run, however often its file is read (every year of a
// series), and a screen holds so many of them before the count of the rest.
struct COUNTED_ON_LINES {
  std::set<std::string> shown;       // the lines of this run
  std::vector<std::string> pending;  // the lines of the file being read, shown at its pause
};

struct Runtime {
  explicit Runtime(Frame& f) : frame(f), units(f) {}

  Frame& frame;
  Units units;
  UI_FLAGS ui;
  ResultsWindow results;
  COUNTED_ON_LINES countedOn;
};

}  // namespace zorval
