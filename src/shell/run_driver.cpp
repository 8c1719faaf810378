#include "shell/run_driver.h"

#include "balance/step_guard.h"
#include "common/dates.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/crop_soil_names.h"
#include "shell/run_balance.h"
#include "shell/run_command_file.h"
#include "shell/run_consultation.h"
#include "shell/run_initial_kc.h"
#include "shell/run_new_balance.h"
#include "shell/run_series.h"
#include "shell/run_setup.h"
#include "shell/run_typed_codes.h"

namespace zorval {

namespace {

// What every run starts from: an empty requirement matrix and soil arrays,
// the first year, a new run, no counted-on line nor ET0 below 0 named yet.
void startRun(Runtime& rt, RUN_STATE& s) {
  forgetCountedOn(rt);
  s.run.et0Named.clear();
  s.loop.IREF = 0;
  s.requirements.CONSUM = {};
  s.soil.CC.fill(0.0f);
  s.soil.CE.fill(0.0f);
  s.soil.DA.fill(0.0f);
  s.run.years.ISEQUE = 0;
  s.run.IANK = 1;
  s.run.IPABAL = kNewRun;
  s.run.newBalance = 0;
  s.flags.IERR = 0;
  s.run.irrigationSource = kIrrigationOfTheRun;
  s.run.RMAT = {};
  s.run.seriesTableStarted = false;
  s.run.yearsLeftOut.clear();
  s.run.years.seasonsOutside.clear();
  // A new run reads the station's files: copies, and their shift, are made
  // again where its season needs them.
  s.run.years.window = {};
  s.run.yearsRun = YEARS_RUN{};
  s.run.stop = SERIES_STOP{};
  s.run.RMATYEAR = 0;
  s.run.earlierCropsIrrigation = 0;
  s.run.runOnlyCrop.fill(0);
}

targets::RunExit exitOf(RunFlow flow) {
  return flow == RunFlow::RunTypeMenu ? targets::RunExit::RunTypeMenu : targets::RunExit::RunReset;
}

// One crop of one year: its set-up and irrigation data, its initial-stage Kc
// and its final balance run.
RunFlow cropSeason(Runtime& rt, RUN_STATE& s) {
  RunFlow flow = seasonPass(rt, s);
  if (flow != RunFlow::Go) return flow;
  if (refuseSchemeInSeries(rt, s)) return stopRun(rt, s, kStopSchemeUnreadable);
  if (initialKcTyped(s)) {
    if (!askTypedInitialKc(rt, s)) return leaveRun(rt, s);
    // Only the Kc of the season change with the typed value: the set-up, the
    // report's echo and the irrigation data of this crop stand as they were
    // given and shown, once. The crop file is read again as usual next time.
    s.run.typedKc = 0;
    rebuildKcSeries(rt, s);
  }
  try {
    settleInitialKc(rt, s);
    finalBalance(rt, s);
  } catch (const BalanceStalled&) {
    // The balance has said where it stopped: a pause to read it, the run's
    // files closed, and the main menu.
    ENTER(rt);
    return leaveRun(rt, s);
  }
  return RunFlow::Go;
}

// The codes and their run, from either branch: every crop of every year.
RunFlow runOnCodes(Runtime& rt, RUN_STATE& s, RunFlow codes) {
  RunFlow flow = codes;
  if (flow != RunFlow::Go) return flow;
  buildRunFileNames(rt, s);
  // Each crop of each year makes progress: the crop index or the year moves
  // on every pass, and both are bounded.
  for (;;) {
    flow = cropSeason(rt, s);
    // A later year of a series that cannot run is left out, named; the
    // series goes on with the years it can run.
    const bool leftOut = flow == RunFlow::SkipYear;
    if (!leftOut && flow != RunFlow::Go) return flow;
    if (!leftOut) {
      afterCrop(rt, s);
      if (nextCropOfSequence(rt, s)) continue;
    }
    if (!seriesOrSequence(s)) {
      // A new balance on one element runs again from where that element
      // enters; each one waits for the user's choice in the menu first.
      if ((flow = endOfRun(rt, s)) == RunFlow::Go) continue;
      return flow;
    }
    if (nextYearOfSeries(rt, s)) continue;
    if (s.codes.ISEC > s.codes.ISECUL) s.codes.ISEC = s.codes.ISECUL;
    meanYearIrrigationList(rt, s);
    seriesSummary(rt, s.codes, s);
    return seriesGraphs(rt, s);
  }
}

RunFlow commandFileRun(Runtime& rt, RUN_STATE& s) { return runOnCodes(rt, s, commandFileCodes(rt, s)); }

RunFlow typedRun(Runtime& rt, RUN_STATE& s) { return runOnCodes(rt, s, typedCodes(rt, s)); }

// The P-ETc consultation: the crop and the two stations typed, the set-up
// without the soil and with one year or the mean year, then the table and
// its bars; the base-data menu again, with the years field blank, unless the
// set-up stopped or went back to the main menu.
targets::RunExit consultation(Runtime& rt, RUN_STATE& s) {
  startRun(rt, s);
  RunFlow flow = typedCodes(rt, s);
  if (flow == RunFlow::RunTypeMenu) return targets::RunExit::BaseDataMenu;
  if (flow != RunFlow::Go) return exitOf(flow);
  buildRunFileNames(rt, s);
  if ((flow = RUN_SETUP(rt, s)) != RunFlow::Go) return exitOf(flow);
  rainDeficitTable(rt, s);
  s.codes.CARACT = fitField("", kYearsFieldLength);
  return targets::RunExit::BaseDataMenu;
}

}  // namespace

targets::RunExit runSimulation(Runtime& rt, RUN_STATE& s) {
  if (s.loop.MENUD == kFileTypeConsultation) return consultation(rt, s);
  startRun(rt, s);
  return exitOf(s.loop.IBATCH == kCommandFileCodes ? commandFileRun(rt, s) : typedRun(rt, s));
}

void resetRunState(RUN_STATE& s) {
  s.flags = RUN_FLAGS{};
  s.run.runOnly = RUN_ONLY_VALUES{};
  s.run.sequenceEnd = SEQUENCE_END{};
  s.codes.ISECUL = 1;
  s.codes.ISEC = 1;
  s.calendar.MESINI = 1;
  s.calendar.MBIS = 2;
  s.loop.ITERMI = 0;
  s.requirements = SEASON_REQUIREMENTS{};  // every run starts from empty rows and daily sums
}

void startRunOnCodes(Runtime& rt, RUN_STATE& s) {
  s.loop.IBATCH = kCommandFileCodes;
  s.loop.ITERMI = 1;
  startRun(rt, s);
  buildRunFileNames(rt, s);
}

RunFlow seasonPass(Runtime& rt, RUN_STATE& s, InputEcho echo) {
  RunFlow flow = RUN_SETUP(rt, s);
  if (flow != RunFlow::Go) return flow;
  if ((flow = openResultsReport(rt, s)) != RunFlow::Go) return flow;
  return irrigationData(rt, s, echo);
}

bool nextYearOfSeries(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  FILE_CODE_SET& c = s.codes;
  if (run.years.ISEQUE == 0 && c.ISECUL == 1) return false;
  ++run.IANK;
  ++run.years.IANO;
  if (run.years.IANO > run.years.IFANO) return false;
  if (c.ISECUL > 1) {
    c.ISEC = 1;
    c.CODCUL = c.CROPS(1);
    c.CODASC = c.ASCAPS(1);
    c.CODRES = c.RESTRS(1);
    c.CODESQ = c.ESQS(1);
    int32_t namesOnly = 0;
    ESCFIC(rt, c.CODCUL, c.CODSOL, c.NOMFIC, namesOnly, kReadCropAndSoil);
    s.flags.firstCropRestart = 1;
    if (s.loop.IBATCH == kTypedCodes && run.IANK > 1) run.irrigationSource = kIrrigationFromSchemeFiles;
  }
  run.IPABAL = kNewBalanceYear;  // the next year of the sequence, as a new balance of the year
  return true;
}

}  // namespace zorval
