#include "season_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "climate/climate_run.h"
#include "climate/records_climate.h"
#include "common/calendar.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_period.h"
#include "crop_soil/kc_series.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_file.h"

namespace zorval::testing_balance {

namespace {

constexpr int kSchemeUnit = 21;
constexpr int kCapillaryUnit = 16;
constexpr const char* FIRST_LINE_LAYOUT = "(1X,I4,3X,A20,3X,A20,3X,A20,3X,A20,3X,A20)";

std::string code(const std::string& c) { return fitField(c, kCodeLength); }

// Per-period series of dated points over the season: the curve of a monthly
// or ten-day run, or the daily line.
void buildSeries(Runtime& rt, const TIME_STEP& step, const DATED_POINTS& points,
                 const CALENDAR_TABLES& cal, SeriesArray& out) {
  if (step.ITEMPO == 31)
    DCDIA(points, cal, out);
  else
    DCCULT(rt, step, points, cal, out);
}

}  // namespace

std::string examplesFolder() { return ZORVAL_EXAMPLES_DIR; }

std::vector<SeasonYear> SeasonDriver::run(const SeasonSpec& spec) {
  std::vector<SeasonYear> out;
  FArray<std::string, 5> NOMFIC{};
  NOMFIC(1) = fitField(spec.crop + "_CUL.txt", 104);
  NOMFIC(2) = fitField(spec.soil + "_SOL.txt", 104);
  NOMFIC(3) = fitField(spec.et0 + "_ET0.txt", 104);
  NOMFIC(4) = fitField(spec.rain + "_PRE.txt", 104);
  std::string CODEVA = code(spec.et0), CODPRE = code(spec.rain);
  std::string CARACT = fitField(spec.years, 9);
  CLIMATE_YEARS years;
  CLIMATE_SERIES climate;
  if (!spec.keepRequirements) requirements = SEASON_REQUIREMENTS{};
  float CAUDA0 = 0.0f;
  bool filesOpen = false;
  balanceSeconds = 0.0;

  for (int32_t IANK = 1;; ++IANK) {
    // Climate of the year.
    int32_t IREF = 0, IESCR = 0, IERR = 0;
    const std::string noCommandFile;
    const CLIMATE_FILES files{kRunBothFiles, NOMFIC, CODEVA, CODPRE};
    YEAR_CHOICE choice{CARACT, 0, false, noCommandFile};
    CLIMATE_READING reading{years, timeStep.ITEMPO, calendar, climate, IREF};
    LEITUR(rt_, files, choice, reading, IESCR, IERR);
    EXPECT_EQ(IERR, 0) << "climate files";
    if (IERR != 0) break;

    // Crop and soil, the stage water limits, day numbers, periods and Kc.
    int32_t IMUDA = 0;
    LEFICS(rt_, NOMFIC, crop, soil, IMUDA, kReadCrop, code(spec.soil), code(spec.crop), IERR, calendar, 0);
    EXPECT_EQ(IERR, 0) << "crop file";
    if (rt_.units.isOpen(kCropUnit)) rt_.units.close(kCropUnit, CloseMode::Keep);
    LEFICS(rt_, NOMFIC, crop, soil, IMUDA, kReadSoil, code(spec.soil), code(spec.crop), IERR, calendar, 0);
    EXPECT_EQ(IERR, 0) << "soil file";
    PARCUS(crop.NFASE, soil, crop.PROFRA, crop.RENDOP, limits);
    for (int32_t i = 1; i <= crop.NFASE; ++i) crop.JULAN(i) = JULIAN(crop.ID(i), crop.IMF(i), calendar);
    DEFPER(timeStep.ITEMPO, calendar, crop.NFASE, crop.JULAN, timeStep.IPRINI, timeStep.IPRFIM);
    KC_SERIES kc;
    if (crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays)
      buildSeries(rt_, timeStep, kcPoints(crop), calendar, kc.DKC);
    else if (crop.IESCCC == kKcConstant)
      for (int32_t k = timeStep.IPRINI; k <= timeStep.IPRFIM; ++k) kc.DKC(k) = crop.RKC(1);

    // The irrigation files.
    SCHEME_HEADER header;
    SCHEME_THRESHOLDS thresholds;
    irrigations = IRRIGATION_CALENDAR{};
    EXPECT_EQ(rt_.units.open(kSchemeUnit, spec.scheme + "_ESQ.txt", FileStatus::Old), IoStatus::Ok);
    readSchemeHeader(rt_, kSchemeUnit, header, code(spec.scheme), IERR);
    EXPECT_EQ(IERR, 0) << "scheme header";
    if (header.MENUGR == kSchemeThresholds) {
      int32_t NFASE = crop.NFASE;
      LEESQU(rt_, kSchemeUnit, NFASE, thresholds, code(spec.scheme), IERR);
      EXPECT_EQ(IERR, 0) << "thresholds";
    } else if (header.MENUGR == kSchemeGlobalNeeds) {
      PERNEC(crop.NFASE, thresholds);
    } else if (header.MENUGR == kSchemeFixedDates || header.MENUGR == kSchemeOptimalCalendar) {
      LEPRO(rt_, kSchemeUnit, calendar, irrigations, IERR, header.MENUGR);
      EXPECT_EQ(IERR, 0) << "calendar";
      TESTA_PRO(crop.JULAN, irrigations, calendar);
    }
    rt_.units.close(kSchemeUnit, CloseMode::Keep);
    if (spec.schemeOverride != 0) header.MENUGR = spec.schemeOverride;

    WATER_RESTRICTIONS restrictions;
    if (!spec.restrictions.empty()) {
      EXPECT_EQ(rt_.units.open(kRestrictionUnit, spec.restrictions + "_RES.txt", FileStatus::Old), IoStatus::Ok);
      LEREST(rt_, kRestrictionUnit, calendar, restrictions, IERR, 1.0f, code(spec.restrictions));
      EXPECT_EQ(IERR, 0) << "restrictions";
      rt_.units.close(kRestrictionUnit, CloseMode::Keep);
    }
    CAPILLARY_RISE rise;
    if (!spec.capillary.empty()) {
      EXPECT_EQ(rt_.units.open(kCapillaryUnit, spec.capillary + "_ASC.txt", FileStatus::Old), IoStatus::Ok);
      LEASCA(rt_, kCapillaryUnit, rise, IERR);
      EXPECT_EQ(IERR, 0) << "capillary rise";
      rt_.units.close(kCapillaryUnit, CloseMode::Keep);
      rise.IASCAP = 1;
      if (rise.NDIAC == 0)
        for (int32_t k = timeStep.IPRINI; k <= timeStep.IPRFIM; ++k) rise.GES(k) = rise.RASC(1);
      else
        buildSeries(rt_, timeStep, ratePoints(rise), calendar, rise.GES);
    }

    // The result files, opened with the first year.
    const int32_t scheme = header.MENUGR > 20 ? header.MENUGR - 20 : header.MENUGR;
    const bool ITODOS = spec.output.size() >= 7 &&
                        (spec.output.ends_with("_TODOS") || spec.output.ends_with("_todos"));
    if (!filesOpen) {
      rt_.units.open(kResultsReportUnit, LIMPAM(spec.output, "SAI"), FileStatus::Unknown);
      if (ITODOS && scheme != kSchemeOptimalCalendar && scheme != kSchemeNoIrrigation) {
        rt_.units.open(kStageSummaryUnit, LIMPAM(spec.output, "FAS"), FileStatus::Unknown);
        rt_.units.open(kMonthSummaryUnit, LIMPAM(spec.output, "MES"), FileStatus::Unknown);
        rt_.units.open(kIrrigationListUnit, LIMPAM(spec.output, "IRR"), FileStatus::Unknown);
      }
      filesOpen = true;
    }
    if (ITODOS && scheme != kSchemeOptimalCalendar && scheme != kSchemeNoIrrigation) {
      for (int unit : {kStageSummaryUnit, kMonthSummaryUnit})
        rt_.units.write(unit, FIRST_LINE_LAYOUT, years.IANO, code(spec.crop), code(spec.soil),
                        code(spec.et0), code(spec.rain), code(spec.scheme));
    }

    SeasonCall call;
    call.IANO = years.IANO;
    call.IANK = IANK;
    call.ISEQUE = spec.quiet ? 1 : years.ISEQUE;
    call.IKCINI = spec.IKCINI;
    call.ISECUL = spec.ISECUL;
    call.ISEC = spec.ISEC;
    call.ITODOS = ITODOS ? 1 : 0;
    call.R00 = spec.R00 >= 0.0f ? spec.R00 : limits.RUTIL(1) * header.PERSEM;
    call.CODFIC = code(spec.output);
    call.CODCUL = code(spec.crop);
    call.DISCO = "  ";
    const SeasonData data{crop, soil, limits, kc, climate, rise, calendar, timeStep,
                          header, thresholds, irrigations, restrictions};
    SeasonBlocks blocks{requirements, totals, points, lines};
    SeasonOutcome outcome;
    outcome.CAUDA0 = CAUDA0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t r = 1; r <= spec.repeat; ++r) {
      outcome.CAUDA0 = CAUDA0;
      BALHID(rt_, data, call, blocks, outcome);
    }
    balanceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CAUDA0 = outcome.CAUDA0;

    SeasonYear y;
    y.IANO = years.IANO;
    y.ISEQUE = call.ISEQUE;
    y.outcome = outcome;
    y.totals = totals;
    for (int32_t c = 1; c <= kRequirementColumns; ++c) y.row(c) = requirements.CONSUM(IANK, c);
    y.RU1 = limits.RUTIL(1);
    y.RUend = limits.RUTIL(crop.NFASE);
    out.push_back(y);

    if (years.ISEQUE == 0 || years.IANO >= years.IFANO) break;
    ++years.IANO;
  }
  for (int32_t unit : {kResultsReportUnit, kStageSummaryUnit, kMonthSummaryUnit, kIrrigationListUnit})
    if (rt_.units.isOpen(unit)) rt_.units.close(unit, CloseMode::Keep);
  rt_.units.flushAll();
  return out;
}

}  // namespace zorval::testing_balance
