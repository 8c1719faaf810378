/*
 * Both early ends of a run share the same closing steps and differ in the stop code.
 */
#include "shell/run_flow.h"

#include "shell/run_files.h"
#include "shell/run_series.h"

namespace zorval {

RunFlow stopRun(Runtime& rt, RUN_STATE& state, int32_t code) {
  // Must precede FECHA, which drops staged results.
  keepYearsOfStoppedSeries(rt, state, code);
  FECHA(rt, 1, 1, 1);
  state.loop.stopCode = code;
  return RunFlow::Stop;
}

RunFlow leaveRun(Runtime& rt, RUN_STATE& state) {
  keepYearsOfStoppedSeries(rt, state, 0);
  FECHA(rt, 1, 1, 1);
  state.loop.stopCode = 0;
  return RunFlow::MainMenu;
}

}  // namespace zorval
