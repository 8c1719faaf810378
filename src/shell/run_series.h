#pragma once
// The end of each crop of a run and the end of a run of several years or
// crops on the screen: the message between the crops of a sequence, the move
// to the next crop, and the bar graphs of the requirements with their menu.
// The series table, the mean year and the series summary are the run
// library's (run/series.h).

#include <cstdint>
#include <functional>

#include "common/runtime.h"
#include "run/series.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// A scheme that gives its own calendar cannot run on a series of years: the
// two-line warning and a pause. True when the run was refused so.
bool refuseSchemeInSeries(Runtime& rt, const RUN_STATE& state);

// After the final balance run of a crop: the message between the crops of a
// one-year sequence, and the crop's line of the series table
// (recordCropInSeries).
void afterCrop(Runtime& rt, RUN_STATE& state);

// The next crop of a sequence, its codes and file names, as the set-up will
// read it (IPABAL 3). False after the last crop of the year.
bool nextCropOfSequence(Runtime& rt, RUN_STATE& state);

// Whether the run is a series of years or a sequence of crops: what ends it
// is the series summary and the graph menu.
bool seriesOrSequence(const RUN_STATE& state);

// The program's own bar graph, titled "Necessidades hídricas (mm)"; the run
// state's bar target stands in for it when it is set.
void drawRequirementBars(Runtime& rt, RUN_STATE& state, const REQUIREMENT_BARS& bars);

// A series that stops part-way (`code`, 0 when left for the main menu)
// after running at least one year to its end keeps what those years wrote:
// the mean year of the irrigation list and the summary over them, naming the
// year it stopped in, and the run's result files put in place. A line on the
// screen says so (with a pause when the main menu follows). Nothing for any
// other run.
void keepYearsOfStoppedSeries(Runtime& rt, RUN_STATE& state, int32_t code);

// The results window, the mean year's bars and the graph menu, as often as
// the user asks for a graph. Leaving it closes the result files and goes back
// to the main menu: a command-file run at once (or to a new command-file run,
// with its menu's last option), a typed run once its codes were offered to a
// command file.
RunFlow seriesGraphs(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
