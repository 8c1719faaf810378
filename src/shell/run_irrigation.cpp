#include "shell/run_irrigation.h"

#include <algorithm>
#include <vector>

#include "balance/balhid.h"
#include "balance/result_files.h"
#include "common/calendar.h"
#include "common/capillary.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_period.h"
#include "irrigation/capillary_file.h"
#include "irrigation/irrigation_block.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_display.h"
#include "irrigation/scheme_file.h"
#include "shell/run_files.h"
#include "shell/run_initial_kc.h"

namespace zorval {

namespace {

bool isNoCode(const std::string& code) {
  const std::string_view c = trimRight(code);
  return c == "N" || c == "n";
}

// A result file the run cannot write: the message in red with the file's
// name, a pause, and the run's files closed on the way back to the main menu,
// where another output code may be chosen.
RunFlow refuseResultFile(Runtime& rt, RUN_STATE& s, std::string_view layout, const std::string& name) {
  SALTA(rt);
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, layout, std::string(trimRight(name)));
  rt.frame.setTextColor(kept);
  ENTER(rt);
  return leaveRun(rt, s);
}

// A result file that cannot be created.
RunFlow cannotCreate(Runtime& rt, RUN_STATE& s, const std::string& name) {
  return refuseResultFile(rt, s,
                          "(/, /, 1X, 'ERRO ! Não foi possível criar o ficheiro de resultados:', /, /, 1X, A, /, /, "
                          "1X, '=====> VERIFIQUE SE A PASTA DE DADOS ACEITA FICHEIROS NOVOS OU INDIQUE OUTRO NOME')",
                          name);
}

// A result file the user made read-only is not replaced.
RunFlow protectedResults(Runtime& rt, RUN_STATE& s, const std::string& name) {
  return refuseResultFile(
      rt, s,
      "(/, /, 1X, 'ERRO ! O ficheiro de resultados está protegido contra a escrita:', /, /, 1X, A, /, /, "
      "1X, '=====> INDIQUE OUTRO CÓDIGO PARA OS RESULTADOS OU RETIRE A PROTECÇÃO DO FICHEIRO')",
      name);
}

// Opens a result file of the run, staged: false after the message of a file
// that is protected or cannot be created, with `flow` where the run goes.
bool openResultFile(Runtime& rt, RUN_STATE& s, int unit, const std::string& name, RunFlow& flow) {
  if (rt.units.fileWriteProtected(name)) {
    flow = protectedResults(rt, s, name);
    return false;
  }
  if (rt.units.open(unit, name, FileStatus::Staged) != IoStatus::Ok) {
    flow = cannotCreate(rt, s, name);
    return false;
  }
  return true;
}

// Finds and opens a scheme, restriction or capillary-rise file of `code`: a
// missing file, or one that cannot be opened (after its catalogue message and
// a pause), leads to DIRETR for another code. False when the user gives up.
bool openDataFile(Runtime& rt, int unit, std::string& code, const char* type, const char* pattern,
                  const char* title, int32_t openMessage) {
  for (;;) {
    const std::string name = LIMPAM(code, type);
    int32_t missing = 0;
    // A blank code names no file: "_RES.txt" is not looked for, the code is
    // asked for at once.
    if (!trimBlanks(code).empty()) INQUER(rt, name, missing);
    if (!trimBlanks(code).empty() && missing == 0) {
      if (rt.units.open(unit, name, FileStatus::Old) == IoStatus::Ok) return true;
      SUBERROS(rt, openMessage, code);
      ENTER(rt);
    }
    std::string reply(kCodeLength, ' ');
    int32_t status = 0;
    DIRETR(rt, pattern, title, reply, status);
    if (status == 1 || status == 3) return false;
    code = reply;
  }
}

// The irrigation options asked on the screen. Their first menu's way back
// returns to the main menu with the run's files closed.
RunFlow askIrrigationOptions(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  FILE_CODE_SET& c = s.codes;
  RUN_FLAGS& f = s.flags;
  CROP_PARAMETERS& crop = run.crop;
  IRRIGATION_BLOCK block{meanYear(c.CARACT) ? -1 : run.years.IANO,
                         c.CODCUL,
                         c.ISECUL,
                         c.ISEC,
                         run.years.ISEQUE,
                         s.calendar,
                         s.stageLimits.RUTIL,
                         crop.JULAN,
                         crop.NFASE,
                         crop.ID,
                         crop.IMF,
                         crop.PROFRA,
                         crop.FASE,
                         crop.RENDOP,
                         s.stageLimits.RFUTIL,
                         s.soil,
                         c.CODSOL,
                         run.scheme,
                         run.thresholds,
                         run.irrigations,
                         run.NR_INI,
                         c.CODESQ,
                         c.CODRES,
                         c.CODASC,
                         f.IRESTR,
                         f.IASCAP,
                         f.IPAESQ,
                         f.IPARES,
                         f.IPAASC,
                         run.runOnly,
                         &run.givenIrrigations};
  int32_t IERR = 0;
  BLMENU(rt, block, IERR);
  if (IERR != 0) return leaveRun(rt, s);
  if (f.IASCAP == 0) c.CODASC = fitField("N", kCodeLength);
  if (f.IRESTR == 0) c.CODRES = fitField("N", kCodeLength);
  // Values given for this run only are in no file that a command file could name.
  const bool runOnly = (f.IRESTR == 1 && !run.runOnly.restriction.empty()) ||
                       (f.IASCAP == 1 && !run.runOnly.capillary.empty());
  run.runOnlyCrop(c.ISEC) = runOnly ? 1 : 0;
  if (c.ISECUL > 1) {
    c.ESQS(c.ISEC) = c.CODESQ;
    c.RESTRS(c.ISEC) = c.CODRES;
    c.ASCAPS(c.ISEC) = c.CODASC;
  }
  f.IPAESQ = 1;
  if (f.IPAASC == 0 && f.IASCAP == 1) f.IPAASC = 1;
  if (f.IPARES == 0 && f.IRESTR == 1) f.IPARES = 1;
  return RunFlow::Go;
}

// After data that could not be read: the options are asked (the step starts
// again), and a command-file run goes on as if its codes had been typed.
void irrigationOptionsAfterReadError(Runtime& rt, RUN_STATE& s) {
  ENTER(rt);
  s.flags.IERR = 0;
  s.run.IPABAL = kNewBalanceIrrigation;
  if (s.loop.IBATCH == kCommandFileCodes) s.loop.IBATCH = kTypedCodes;
}

class IrrigationData {
 public:
  IrrigationData(Runtime& rt, RUN_STATE& s, InputEcho echo)
      : rt_(rt), s_(s), run_(s.run), f_(s.flags), c_(s.codes), echo_(echo) {}

  RunFlow run() {
    // Each pass that comes back here has turned the run to the options
    // asked on the screen, which give data that can be read or leave the run.
    for (;;) {
      askAgain_ = false;
      const RunFlow b = schemeStep();
      if (b != RunFlow::Go) return b;
      f_.stationChange = 0;
      if (f_.IERR != 0) {
        // A scheme file that cannot be read ends the run; reading it again
        // after the pause would find the same file.
        ENTER(rt_);
        return stopRun(rt_, s_, kStopSchemeUnreadable);
      }
      RunFlow step = optionalFiles();
      if (step != RunFlow::Go) return step;
      if ((step = restrictions()) != RunFlow::Go) return step;
      if (askAgain_) continue;
      if ((step = capillaryRise()) != RunFlow::Go) return step;
      if (askAgain_) continue;
      carryOverSoilWater(s_, s_.codes.ISEC, s_.flags.ISEBAL);
      if (echo_ == InputEcho::Written) echoInputs(rt_, s_);
      summaryHeadings();
      return RunFlow::Go;
    }
  }

 private:
  int32_t type() const { return run_.scheme.MENUGR; }

  RunFlow schemeStep() {
    if (s_.loop.IBATCH == kCommandFileCodes || run_.irrigationSource == kIrrigationFromSchemeFiles)
      return readSchemeFile();
    if ((run_.IPABAL >= kNewBalanceYear || f_.stationChange != 0) && run_.irrigationSource != kIrrigationAskedAgain) {
      givenDatesOnThisCalendar();
      return RunFlow::Go;
    }
    return askIrrigationOptions(rt_, s_);
  }

  // A kept calendar keeps its dates. Their day numbers were counted on the
  // calendar of the run that read them; a new balance of another year (a leap
  // February) or of another station (another first month) counts on its own,
  // or every irrigation would move by a day or more. A date that calendar
  // counts on is named, as a run that reads the file names it. It starts
  // from the calendar as given: an irrigation the season before did not take
  // (29/02 the day before a sowing 1/03 in a leap year) may be one this
  // season takes (1 March in a common year), and one it does not take is
  // named, as a run that reads the file names it.
  void givenDatesOnThisCalendar() {
    if (type() != kSchemeFixedDates && type() != kSchemeOptimalCalendar) return;
    IRRIGATION_CALENDAR& cal = run_.irrigations;
    if (run_.givenIrrigations.NREGPR > 0) cal = run_.givenIrrigations;
    const CALENDAR_START start{run_.crop.ID(1), run_.crop.IMF(1)};
    bool named = false;
    for (int32_t i = 1; i <= cal.NREGPR; ++i) {
      const DATE_PLACING placing = givenIrrigationPlacing(cal, i, s_.calendar, start);
      cal.NDREGA(i) = placeDate(cal.IDPR(i), cal.IMPR(i), s_.calendar, start, placing.place);
      // A kept date this year counts on (29/02 in a year without it) is
      // named as the file's reader names it.
      named = readStoredDate(rt_, cal.IDPR(i), cal.IMPR(i), s_.calendar, "do esquema de rega", &placing).countedOn ||
              named;
    }
    if (named) pauseForCountedOn(rt_);
    irrigationsOfTheSeason();
  }

  // The given irrigations the season takes: those no day of it takes are
  // named, and those before its first day left out.
  void irrigationsOfTheSeason() {
    IRRIGATION_CALENDAR& cal = run_.irrigations;
    if (cal.NREGPR <= 0) return;
    const CROP_PARAMETERS& crop = run_.crop;
    run_.NR_INI = cal.NDREGA(1);
    // A series names the year each line holds for.
    const CLIMATE_YEARS& years = run_.years;
    const int32_t seriesYear = years.IFANO > years.IIANO ? years.IANO : 0;
    nameIrrigationsOutsideSeason(rt_, cal, crop.JULAN, crop.NFASE, s_.calendar, {crop.ID(1), crop.IMF(1)},
                                 seriesYear);
    if (run_.NR_INI < crop.JULAN(1)) TESTA_PRO(crop.JULAN, cal);
  }

  RunFlow readSchemeFile() {
    if (!openDataFile(rt_, kSchemeUnit, c_.CODESQ, "ESQ", "*ESQ.txt", "O ESQUEMA DE REGA", kMsgSchemeOpen))
      return leaveRun(rt_, s_);
    SCHEME_HEADER& h = run_.scheme;
    SCHEME_THRESHOLDS& t = run_.thresholds;
    IRRIGATION_CALENDAR& cal = run_.irrigations;
    const CROP_PARAMETERS& crop = run_.crop;
    int32_t IERR = 0;
    readSchemeHeader(rt_, kSchemeUnit, h, c_.CODESQ, IERR);
    if (IERR == 0) {
      if (type() == kSchemeThresholds || type() == kSchemeDeficitNeeds) {
        int32_t NFASE = crop.NFASE;
        LEESQU(rt_, kSchemeUnit, NFASE, t, c_.CODESQ, IERR);
      } else {
        ZEROS(kThresholdIntervals, t.SOLER);
        ZEROS(kThresholdIntervals, t.PEROP);
        t.DOTVOL = 0;
        if (type() == kSchemeGlobalNeeds) PERNEC(crop.NFASE, t);
        ZEROS(kThresholdIntervals, t.PERRG);
        ZEROS(kThresholdIntervals, t.HUMMI);
        t.DOTPER = 0;
        t.HUMMAI = 0;
      }
      cal.NREGPR = 0;
      if (IERR == 0 && (type() == kSchemeFixedDates || type() == kSchemeOptimalCalendar)) {
        LEPRO(rt_, kSchemeUnit, s_.calendar, cal, IERR, type(), nullptr, {crop.ID(1), crop.IMF(1)});
        if (IERR == 0) {
          run_.givenIrrigations = cal;
          irrigationsOfTheSeason();
        }
      }
    }
    rt_.units.close(kSchemeUnit);
    f_.IPAESQ = f_.IPAASC = f_.IPARES = 1;
    const bool global = type() == kSchemeGlobalNeeds;
    f_.IRESTR = isNoCode(c_.CODRES) || global ? 0 : 1;
    f_.IASCAP = isNoCode(c_.CODASC) || global ? 0 : 1;
    f_.IERR = IERR != 0 ? 1 : 0;
    return RunFlow::Go;
  }

  RunFlow optionalFiles() {
    rt_.units.close(kCropUnit);
    // Opened once a run, at its first crop and year.
    const bool wanted = writesSeasonFiles(run_.ISAI, run_.ITODOS, type()) && c_.ISEC == 1 &&
                        (run_.years.ISEQUE == 0 || run_.years.IANO == run_.years.IIANO);
    if (!wanted) return RunFlow::Go;
    const std::string code = c_.CODFIC;
    for (auto [unit, type] : {std::pair{kStageSummaryUnit, "FAS"}, std::pair{kMonthSummaryUnit, "MES"},
                              std::pair{kIrrigationListUnit, "IRR"}}) {
      rt_.units.close(unit);
      const std::string name = LIMPAM(code, type);
      if (RunFlow flow = RunFlow::Go; !openResultFile(rt_, s_, unit, name, flow)) return flow;
    }
    return RunFlow::Go;
  }

  RunFlow restrictions() {
    WATER_RESTRICTIONS& r = run_.restrictions;
    if (!((type() == kSchemeMaximumYield || type() == kSchemeThresholds) && f_.IRESTR == 1)) {
      r.INTERV = 0;
      r.NUMPER = 0;
      return RunFlow::Go;
    }
    f_.IERR = 0;
    if (rt_.units.isOpen(kRestrictionUnit)) {
      rt_.units.rewind(kRestrictionUnit);
    } else {
      if (f_.IPARES == 2) f_.IPARES = 1;
      if (!run_.runOnly.restriction.empty())
        openRunOnlyUnit(rt_, kRestrictionUnit, run_.runOnly.restriction);
      else if (!openDataFile(rt_, kRestrictionUnit, c_.CODRES, "RES", "*RES.txt",
                             "AS RESTRIÇÕES DE ÁGUA PARA A REGA", kMsgRestrictionOpen))
        return stopRun(rt_, s_, kStopRestrictionMissing);
    }
    int32_t IERR = 0;
    LEREST(rt_, kRestrictionUnit, s_.calendar, r, IERR, 1.0f, c_.CODRES, nullptr, {run_.crop.ID(1), run_.crop.IMF(1)});
    if (IERR != 0) {
      f_.IPARES = 0;
      irrigationOptionsAfterReadError(rt_, s_);
      askAgain_ = true;
      return RunFlow::Go;
    }
    if (c_.ISECUL > 1 || s_.loop.IBATCH == kCommandFileCodes) rt_.units.close(kRestrictionUnit);
    return RunFlow::Go;
  }

  RunFlow capillaryRise() {
    if (f_.IASCAP != 1) return RunFlow::Go;
    CAPILLARY_RISE& rise = s_.capillary;
    if (rt_.units.isOpen(kCapillaryUnit)) {
      rt_.units.rewind(kCapillaryUnit);
    } else {
      if (f_.IPAASC == 2) f_.IPAASC = 1;
      if (!run_.runOnly.capillary.empty())
        openRunOnlyUnit(rt_, kCapillaryUnit, run_.runOnly.capillary);
      else if (!openDataFile(rt_, kCapillaryUnit, c_.CODASC, "ASC", "*ASC.txt", "OS VALORES DA ASCENSÃO CAPILAR",
                             kMsgCapillaryOpen))
        return stopRun(rt_, s_, kStopCapillaryMissing);
    }
    int32_t IERR = 0;
    LEASCA(rt_, kCapillaryUnit, rise, IERR, nullptr, &s_.calendar, meanYear(c_.CARACT) ? 0 : run_.years.IANO);
    if (IERR != 0) {
      f_.IPAASC = 0;
      irrigationOptionsAfterReadError(rt_, s_);
      askAgain_ = true;
      return RunFlow::Go;
    }
    if (rise.NDIAC == -1) {
      // A file without values: the run goes on without capillary rise and
      // the file is not kept open for nothing.
      rise.NDIAC = 0;
      f_.IASCAP = -1;
      rt_.units.close(kCapillaryUnit);
    }
    if ((c_.ISECUL > 1 && f_.IASCAP == 1) || (s_.loop.IBATCH == kCommandFileCodes && f_.IASCAP > 0))
      rt_.units.close(kCapillaryUnit);
    if (f_.IASCAP == 1) buildCapillarySeries(rt_, s_);
    return RunFlow::Go;
  }

  void summaryHeadings() {
    if (!writesSeasonFiles(run_.ISAI, run_.ITODOS, type())) return;
    for (int unit : {kStageSummaryUnit, kMonthSummaryUnit})
      rt_.units.write(unit, "(1X, I4, 3X, A20, 3X, A20, 3X, A20, 3X, A20, 3X, A20)", run_.years.IANO,
                      fitField(c_.CODCUL, 20), fitField(c_.CODSOL, 20), fitField(c_.CODEVA, 20),
                      fitField(c_.CODPRE, 20), fitField(c_.CODESQ, 20));
  }

  Runtime& rt_;
  RUN_STATE& s_;
  SIMULATION_RUN& run_;
  RUN_FLAGS& f_;
  FILE_CODE_SET& c_;
  InputEcho echo_;
  bool askAgain_ = false;
};

}  // namespace

bool meanYear(const std::string& CARACT) {
  const std::string_view y = trimBlanks(CARACT);
  return y == "medio" || y == "MEDIO" || y == "mean" || y == "MEAN";
}

int32_t ITODOS_OF(std::string_view CODFIC) {
  const std::string_view c = trimRight(CODFIC);
  if (c.size() < 7) return 0;
  const std::string_view end = c.substr(c.size() - 6);
  return end == "_TODOS" || end == "_todos" ? 1 : 0;
}

std::string resultsCode(const std::string& CODFIC) {
  const std::string_view c = trimRight(CODFIC);
  if (c.empty() || c == "N" || c == "n") return fitField(kDefaultResultsCode, kCodeLength);
  return fitField(CODFIC, kCodeLength);
}

RunFlow openResultsReport(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  if (run.IPABAL != kNewRun && run.IPABAL != kNewBalanceOutputName) return RunFlow::Go;
  // A new balance on another station runs as a new run from its climate on,
  // but its report goes after the earlier ones, in the report still open.
  if (run.IPABAL == kNewRun && s.flags.stationChange != 0 && rt.units.isOpen(kResultsReportUnit))
    return RunFlow::Go;
  run.ITODOS = ITODOS_OF(s.codes.CODFIC);
  run.ISAI = 1;
  s.codes.CODFIC = resultsCode(s.codes.CODFIC);
  const std::string name = LIMPAM(s.codes.CODFIC, "SAI");
  RunFlow flow = RunFlow::Go;
  (void)openResultFile(rt, s, kResultsReportUnit, name, flow);
  return flow;
}

bool reopenResultsReport(Runtime& rt, RUN_STATE& s) {
  if (rt.units.isOpen(kResultsReportUnit)) return true;
  const std::string name = LIMPAM(resultsCode(s.codes.CODFIC), "SAI");
  // What the file holds is written again ahead of the next run's lines; the
  // file itself changes only when that run has ended well.
  std::vector<std::string> kept;
  if (rt.units.fileExists(name) && rt.units.open(kResultsReportUnit, name, FileStatus::Old) == IoStatus::Ok) {
    if (const std::vector<std::string>* records = rt.units.recordsOf(kResultsReportUnit)) kept = *records;
    rt.units.close(kResultsReportUnit);
  }
  if (RunFlow flow = RunFlow::Go; !openResultFile(rt, s, kResultsReportUnit, name, flow)) return false;
  for (const std::string& record : kept) rt.units.writeRecord(kResultsReportUnit, record);
  s.run.ISAI = 1;
  return true;
}

RunFlow irrigationData(Runtime& rt, RUN_STATE& state, InputEcho echo) {
  return IrrigationData(rt, state, echo).run();
}

void buildCapillarySeries(Runtime& rt, RUN_STATE& s) {
  CAPILLARY_RISE& rise = s.capillary;
  const CROP_PARAMETERS& crop = s.run.crop;
  if (rise.NDIAC == 0) {
    rise.RASC(2) = rise.RASC(1);
    for (int32_t k = 1; k <= 2; ++k) {
      rise.IDASC(k) = crop.ID(k);
      rise.IMASC(k) = crop.IMF(k);
    }
    rise.GES.fill(rise.RASC(1));
    s.run.IPT = 1;
    return;
  }
  s.run.IPT = DEFASC(rise, s.calendar, crop.JULAN, crop.ID, crop.IMF, crop.NFASE);
  if (s.run.IPT == 0) {
    rise.GES.fill(0.0f);
  } else if (s.timeStep.ITEMPO < kDailyStep) {
    DCCULT(rt, s.timeStep, ratePoints(rise), s.calendar, rise.GES);
  } else {
    DCDIA(ratePoints(rise), s.calendar, rise.GES);
  }
}

void echoInputs(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  const FILE_CODE_SET& c = s.codes;
  if (run.ISAI != 1 || (run.years.ISEQUE != 0 && run.IANK > 1)) return;
  const int u = kResultsReportUnit;
  rt.units.write(u, "(/)");  // two empty records: the slash ends one, the layout's end the other
  if (trimRight(c.CARACT).empty())
    rt.units.write(u, "(1X, 'Balanço hídrico:', /, 1X, 'Ano ===============> ', I4)", run.years.IANO);
  else
    rt.units.write(u, "(1X, 'Balanço hídrico:', /, 1X, 'Ano ===============> ', A9)", fitField(c.CARACT, 9));
  rt.units.write(u, "(1X, 'Cultura ===========> ', A58)", fitField(c.CODCUL, 58));
  rt.units.write(u, "(1X, 'Solo ==============> ', A58)", fitField(c.CODSOL, 58));
  rt.units.write(u, "(1X, 'Evapotranspiração => ', A58)", fitField(c.CODEVA, 58));
  rt.units.write(u, "(1X, 'Precipitação ======> ', A58)", fitField(c.CODPRE, 58));
  const SCHEME_HEADER& h = run.scheme;
  constexpr int32_t kReportOnly = 1;
  MOSINI(rt, h, kReportOnly, run.ISAI);
  const int32_t type = h.MENUGR;
  const CROP_PARAMETERS& crop = run.crop;
  if (type == kSchemeThresholds || type == kSchemeGlobalNeeds || type == kSchemeDeficitNeeds)
    MOSSLR(rt, run.thresholds, crop.ID, crop.IMF, crop.NFASE, kReportOnly, run.ISAI, s.soil.IDADSO);
  // A long calendar is not listed in the report.
  // Each irrigation as the scheme file writes it, the same in every year.
  if (type == kSchemeFixedDates && run.irrigations.NREGPR < 7) MOSPRO(rt, run.irrigations, kReportOnly, run.ISAI);
  if (type == kSchemeOptimalCalendar) MOSOPT(rt, run.irrigations, kReportOnly, run.ISAI);
  if (s.flags.IRESTR > 0) {
    int32_t IERR = 0;
    MOSRES(rt, run.restrictions, s.calendar, kReportOnly, run.ISAI, 0, IERR);
  }
  if (s.flags.IASCAP > 0) MOSASC(rt, s.capillary, kReportOnly, run.ISAI);
}

}  // namespace zorval
