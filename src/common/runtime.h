#pragma once
// What every routine that touches the screen or files receives: the frame,
// the numbered units of the program, the screen flags and the results window.

#include <cstdint>
#include <set>
#include <string>

#include "common/results_window.h"
#include "common/ui_flags.h"
#include "common/units.h"
#include "frame/frame.h"

namespace zorval {

// The lines that name stored dates counted on into the next month: each is
// shown once in a run, however often its file is read (every year of a
// series), and a screen holds so many of them before the count of the rest.
// The ET0 values below 0 of a run's file are named once in a run the same
// way, however often the file is read: a season across the year's end reads
// the file, then its copy from the crop's first month.
struct COUNTED_ON_LINES {
  std::set<std::string> shown;     // the lines of this run
  int32_t written = 0;             // lines written since the last pause
  int32_t leftOut = 0;             // lines not written since the last pause, for want of room
  std::set<std::string> et0Named;  // the days or periods whose ET0 below 0 was named in this run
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
