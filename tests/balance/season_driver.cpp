#include "season_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "common/file_names.h"
#include "common/run_units.h"
#include "common/text_field.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "shell/run_balance.h"
#include "shell/run_driver.h"
#include "shell/run_files.h"
#include "shell/run_state.h"

namespace zorval::testing_balance {

namespace {

std::string code(const std::string& c) { return fitField(c, kCodeLength); }

// The codes of a SeasonSetup as a command file gives them to a run: one crop, "N"
// for no restriction or capillary-rise file.
void setCodes(const SeasonSetup& setup, FILE_CODE_SET& c) {
  c.CODCUL = c.CROPS(1) = code(setup.crop);
  c.SOMCUL = fitField(setup.crop, kCropFieldLength);
  c.CODSOL = code(setup.soil);
  c.CODEVA = code(setup.et0);
  c.CODPRE = code(setup.rain);
  c.CODESQ = c.ESQS(1) = code(setup.scheme);
  c.CODRES = c.RESTRS(1) = code(setup.restrictions.empty() ? "N" : setup.restrictions);
  c.CODASC = c.ASCAPS(1) = code(setup.capillary.empty() ? "N" : setup.capillary);
  c.CODFIC = code(setup.output);
  c.CARACT = fitField(setup.years, kYearsFieldLength);
}

}  // namespace

std::string examplesFolder() { return ZORVAL_EXAMPLES_DIR; }

std::vector<SeasonYear> SeasonDriver::run(const SeasonSetup& setup) {
  std::vector<SeasonYear> out;
  // The program's own run state and steps: the set-up, the results report,
  // the irrigation data (without the echo of the inputs, so the report holds
  // the balance's lines alone) and the final balance's call.
  auto state = std::make_unique<RUN_STATE>();
  RUN_STATE& s = *state;
  resetRunState(s);
  setCodes(setup, s.codes);
  startRunOnCodes(rt_, s);
  if (!setup.keepRequirements) requirements = SEASON_REQUIREMENTS{};
  balanceSeconds = 0.0;

  for (;;) {
    const RunFlow flow = seasonPass(rt_, s, InputEcho::LeftOut);
    EXPECT_EQ(flow, RunFlow::Go) << "set-up and irrigation data of " << s.run.years.IANO;
    if (flow != RunFlow::Go) break;
    if (setup.schemeOverride != 0) s.run.scheme.MENUGR = setup.schemeOverride;

    SeasonOutcome outcome;
    SeasonCall call = finalBalanceCall(s, outcome);
    if (setup.quiet) call.ISEQUE = 1;
    call.IKCINI = setup.IKCINI;
    call.ISECUL = setup.ISECUL;
    call.ISEC = setup.ISEC;
    if (setup.R00 >= 0.0f) call.R00 = setup.R00;
    call.graphs = setup.graphs;
    call.searchPassSeen = setup.searchPassSeen;
    call.searchPacing = setup.searchPacing;
    call.searchFromStoredState = setup.searchFromStoredState;
    // The balance is given the output code as the SeasonSetup has it: a run renames
    // "N" before, and the tests pin the balance's own reading of it.
    call.CODFIC = code(setup.output);
    SeasonBlocks blocks{requirements, totals, points, lines};
    if (setup.beforeCall) setup.beforeCall(seasonData(s), call);
    const float CAUDA0 = outcome.CAUDA0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t r = 1; r <= setup.repeat; ++r) {
      outcome.CAUDA0 = CAUDA0;
      BALHID(rt_, seasonData(s), call, blocks, outcome);
    }
    balanceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    keepFinalBalance(s, call, outcome);

    crop = s.run.crop;
    soil = s.soil;
    limits = s.stageLimits;
    calendar = s.calendar;
    timeStep = s.timeStep;
    irrigations = s.run.irrigations;
    SeasonYear y;
    y.IANO = s.run.years.IANO;
    y.ISEQUE = call.ISEQUE;
    y.outcome = outcome;
    y.totals = totals;
    for (int32_t c = 1; c <= kRequirementColumns; ++c) y.row(c) = requirements.CONSUM(s.run.IANK, c);
    y.RU1 = limits.RUTIL(1);
    y.RUend = limits.RUTIL(crop.NFASE);
    out.push_back(y);

    if (!nextYearOfSeries(rt_, s)) break;
  }
  // The run ended well: its result files are put in place, as the program's own end of a run does.
  if (!keepResultFiles(rt_)) throw std::runtime_error("the result files could not be written");
  for (int32_t unit : {kResultsReportUnit, kStageSummaryUnit, kMonthSummaryUnit, kIrrigationListUnit,
                       kRestrictionUnit, kCapillaryUnit})
    if (rt_.units.isOpen(unit)) rt_.units.close(unit, CloseMode::Keep);
  rt_.units.flushAll();
  return out;
}

}  // namespace zorval::testing_balance
