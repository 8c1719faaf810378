#include "shell/run_driver.h"

#include "balance/step_guard.h"
#include "common/screen.h"

#include "shell/run_balance.h"
#include "shell/run_command_file.h"
#include "shell/run_irrigation.h"
#include "shell/run_setup.h"

namespace zorval {

namespace {

// What every run starts from: an empty requirement matrix and soil arrays,
// the first year, a new run.
void startRun(RUN_STATE& s) {
  s.loop.IREF = 0;
  s.requirements.CONSUM = {};
  s.soil.CC.fill(0.0f);
  s.soil.CE.fill(0.0f);
  s.soil.DA.fill(0.0f);
  s.run.years.ISEQUE = 0;
  s.run.IANK = 1;
  s.run.IPABAL = kNewRun;
  s.flags.IERR = 0;
  s.run.irrigationSource = 0;
}

targets::RunExit exitOf(RunFlow flow) {
  return flow == RunFlow::RunTypeMenu ? targets::RunExit::RunTypeMenu : targets::RunExit::RunReset;
}

RunFlow commandFileRun(Runtime& rt, RUN_STATE& s) {
  RunFlow flow = commandFileCodes(rt, s);
  if (flow != RunFlow::Go) return flow;
  buildRunFileNames(rt, s);
  if ((flow = RUN_SETUP(rt, s)) != RunFlow::Go) return flow;
  if ((flow = openResultsReport(rt, s)) != RunFlow::Go) return flow;
  if ((flow = irrigationData(rt, s)) != RunFlow::Go) return flow;
  try {
    finalBalance(rt, s);
  } catch (const BalanceStalled&) {
    // The balance has said where it stopped: a pause to read it, the run's
    // files closed, and the main menu.
    ENTER(rt);
    return leaveRun(rt, s);
  }
  return endOfRun(rt, s);
}

}  // namespace

targets::RunExit runSimulation(Runtime& rt, RUN_STATE& s) {
  if (s.loop.MENUD == kConsultationMenu || s.loop.IBATCH != 1) return targets::RunExit::RunReset;
  startRun(s);
  return exitOf(commandFileRun(rt, s));
}

}  // namespace zorval
