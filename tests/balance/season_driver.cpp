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
void setCodes(const SeasonSetup& spec, FILE_CODE_SET& c) {
  c.CODCUL = c.CROPS(1) = code(spec.crop);
  c.SOMCUL = fitField(spec.crop, kCropFieldLength);
  c.CODSOL = code(spec.soil);
  c.CODEVA = code(spec.et0);
  c.CODPRE = code(spec.rain);
  c.CODESQ = c.ESQS(1) = code(spec.scheme);
  c.CODRES = c.RESTRS(1) = code(spec.restrictions.empty() ? "N" : spec.restrictions);
  c.CODASC = c.ASCAPS(1) = code(spec.capillary.empty() ? "N" : spec.capillary);
  c.CODFIC = code(spec.output);
  c.CARACT = fitField(spec.years, kYearsFieldLength);
}

}  // namespace

std::string examplesFolder() { return ZORVAL_EXAMPLES_DIR; }

std::vector<SeasonYear> SeasonDriver::run(const SeasonSetup& spec) {
  std::vector<SeasonYear> out;
  // The program's own run state and steps: the set-up, the results report,
  // the irrigation data (without the echo of the inputs, so the report holds
  // the balance's lines alone) and the final balance's call.
  auto state = std::make_unique<RUN_STATE>();
  RUN_STATE& s = *state;
  resetRunState(s);
  setCodes(spec, s.codes);
  startRunOnCodes(rt_, s);
  if (!spec.keepRequirements) requirements = SEASON_REQUIREMENTS{};
  balanceSeconds = 0.0;

  for (;;) {
    const RunFlow flow = seasonPass(rt_, s, InputEcho::LeftOut);
    EXPECT_EQ(flow, RunFlow::Go) << "set-up and irrigation data of " << s.run.years.IANO;
    if (flow != RunFlow::Go) break;
    if (spec.schemeOverride != 0) s.run.scheme.MENUGR = spec.schemeOverride;

    SeasonOutcome outcome;
    SeasonCall call = finalBalanceCall(s, outcome);
    if (spec.quiet) call.ISEQUE = 1;
    call.IKCINI = spec.IKCINI;
    call.ISECUL = spec.ISECUL;
    call.ISEC = spec.ISEC;
    if (spec.R00 >= 0.0f) call.R00 = spec.R00;
    call.graphs = spec.graphs;
    call.searchPassSeen = spec.searchPassSeen;
    call.searchPacing = spec.searchPacing;
    call.searchFromStoredState = spec.searchFromStoredState;
    // The balance is given the output code as the SeasonSetup has it: a run renames
    // "N" before, and the tests pin the balance's own reading of it.
    call.CODFIC = code(spec.output);
    SeasonBlocks blocks{requirements, totals, points, lines};
    if (spec.beforeCall) spec.beforeCall(seasonData(s), call);
    const float CAUDA0 = outcome.CAUDA0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t r = 1; r <= spec.repeat; ++r) {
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
