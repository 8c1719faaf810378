#include "shell/run_setup.h"

#include <algorithm>
#include <vector>

#include "climate/climate_file_creation.h"
#include "climate/climate_matrix.h"
#include "climate/climate_run.h"
#include "climate/year_extract.h"
#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/crop_soil_names.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_period.h"
#include "menus/menus_main.h"
#include "shell/run_command_file.h"
#include "shell/run_irrigation.h"

namespace zorval {

namespace {

constexpr int32_t kHighestKcCode = 5;

class SetUp {
 public:
  SetUp(Runtime& rt, RUN_STATE& s) : rt_(rt), s_(s), run_(s.run), crop_(s.run.crop) {}

  RunFlow pass(bool climateAgain) {
    const int32_t IPABAL = run_.IPABAL;
    const bool restart = s_.flags.firstCropRestart != 0;
    if (climateAgain || IPABAL == kNewRun || IPABAL == kNewBalanceYear || IPABAL == kNewBalanceEt0Station ||
        IPABAL == kNewBalanceRainStation || restart) {
      const RunFlow f = climate();
      if (f != RunFlow::Go) return f;
      // The years are known only now: a sequence is checked in them (the
      // next year of a series was checked with the others).
      if (!restart && (IPABAL == kNewRun || IPABAL == kNewBalanceYear)) {
        if (RunFlow g = sequenceApartInYearsRun(); g != RunFlow::Go) return g;
      }
    }
    const int32_t P = run_.IPABAL;  // a changed station has become a new run
    if (P == kNewRun || P == kNewBalanceCrop || restart) {
      const RunFlow f = cropStep();
      if (f != RunFlow::Go) return f;
    }
    if (!consultation() && (P == kNewRun || P == kNewBalanceSoil)) {
      const RunFlow f = soilStep();
      if (f != RunFlow::Go) return f;
    }
    if (!consultation() && (P == kNewRun || P == kNewBalanceCrop || P == kNewBalanceSoil || restart)) {
      if (RunFlow f = rootZoneHoldsWater(); f != RunFlow::Go) return f;
      PARCUS(crop_.NFASE, s_.soil, crop_.PROFRA, crop_.RENDOP, s_.stageLimits);
    }
    // A later year of a series, or another year, on copies whose year holds
    // the season of the year before it: a sowing that is a day of that year
    // (29/02 in 2000) begins a season no twelve months of them hold.
    if (P == kNewBalanceYear && copiesOfTheYearAfter()) {
      if (const SEASON_WINDOW w = windowOfSeason(); !w.fits) return seasonOutsideCopies(w);
    }
    if (P == kNewBalanceYear && copiesOfAnotherYear()) return copiesAnew();
    if (P == kNewRun || P == kNewBalanceYear || P == kNewBalanceCrop)
      crop_.JULAN = stageDays(crop_.ID, crop_.IMF, crop_.NFASE, s_.calendar);
    // The crop read in a year with 29 February may hold two stage dates that
    // are one day in another year of the series: that year is refused as
    // the reader refuses such a crop.
    if (P == kNewBalanceYear) {
      if (RunFlow f = stagesApartThisYear(); f != RunFlow::Go) return f;
      nameCropDatesThisYear();
    }
    // Each year runs on its own calendar: the lengths of its months and
    // ten-day periods (February's) weigh the Kc of every period, so a year
    // of a series gets the Kc that year run alone gets.
    const bool periods = P == kNewRun || P == kNewBalanceCrop || P == kNewBalanceYear || restart;
    if (periods) seasonPeriods();
    // The season is checked before its Kc are built: a season that crosses
    // the end of the climate year has no periods to build them on.
    if (!seasonFits()) return trimClimateFiles();
    if (periods) buildKc();
    if (s_.calendar.MESINI + run_.climate.NCP2 - 1 < firstStageRunsAs(s_.calendar, {crop_.ID(1), crop_.IMF(1)}).month)
      return climateEndsBeforeCrop();
    if (RunFlow f = climateCoversSeason(); f != RunFlow::Go) return f;
    nameSeasonEt0BelowZero();
    return RunFlow::Go;
  }

  // The ET0 values below 0 of the periods the season takes, each named once
  // in the run, before the balance uses them as 0: a value of the file's
  // year that the season does not take is not the run's.
  void nameSeasonEt0BelowZero() {
    const TIME_STEP& t = s_.timeStep;
    const bool sequence = s_.codes.ISECUL > 1;
    showSeasonEt0BelowZero(rt_, run_.et0Held, t.IPRINI, t.IPRFIM, sequence ? run_.IPRI : 1,
                           sequence ? run_.IPRF : 0, run_.et0Named);
  }

  void kcAgain() { buildKc(); }

  // The crop file is read in the first year of a series only: a date it
  // counts on to another day in this year (30/02 is 1/03 in 1996 and 2/03 in
  // 1997) is named again, as the reader names it, so that each year's line
  // names the day that year runs it as (a line is shown once a run).
  void nameCropDatesThisYear() {
    constexpr const char* kFileWhat = "do ficheiro da cultura";
    bool named = false;
    const PLACED_LIST stages = placeStageDates(crop_.ID, crop_.IMF, crop_.NFASE, s_.calendar);
    const std::string sowingLine = sowingOnCopiesLine(windowRun(), crop_.ID(1), crop_.IMF(1));
    if (!sowingLine.empty()) named = showCountedOnLine(rt_, sowingLine);
    for (int32_t i = sowingLine.empty() ? 1 : 2; i <= crop_.NFASE; ++i) {
      const DATE_PLACING placing = stages.placing(i);
      named = readStoredDate(rt_, crop_.ID(i), crop_.IMF(i), s_.calendar, kFileWhat, i == 1 ? nullptr : &placing)
                  .countedOn ||
              named;
    }
    const bool datedKc = crop_.ICULT != kCropConstant && crop_.IESCCC != kKcPerPeriod;
    const PLACED_LIST points = placeKcDates(crop_, s_.calendar);
    for (int32_t k = 1; datedKc && k <= crop_.NCORTE; ++k) {
      const DATE_PLACING placing = points.placing(k);
      named = readStoredDate(rt_, crop_.IDCORT(k), crop_.IMCORT(k), s_.calendar, kFileWhat, &placing).countedOn ||
              named;
    }
    if (named) pauseForCountedOn(rt_);
  }

  // The crops of a sequence hold the land one after another in the years
  // run, on the calendar the run has built: the same check a command file's
  // years have before the run, for codes typed before the years and for
  // the mean year. Refused, back to the main menu once its message is read.
  RunFlow sequenceApartInYearsRun() {
    const FILE_CODE_SET& c = s_.codes;
    if (c.ISECUL < 2 || c.ISEC != 1) return RunFlow::Go;
    if (sequenceSeasonsApart(rt_, c.CROPS, c.ISECUL, meanYear(c.CARACT) ? "" : c.CARACT, &s_.calendar))
      return RunFlow::Go;
    return leaveRun(rt_, s_);
  }

  // Whether the first year of a series of one crop is left out: its crop
  // file was refused for dates that cannot run in that year but can in a
  // later one (stage dates that meet or cross only in a year with, or
  // without, 29 February: 29/02 and 01/03 run in 2000 alone of 1997-2001).
  // Refused at its stage dates, the rest of the file is read in the year
  // that runs them. Any other refusal holds in every year. It only decides.
  bool firstYearLeftOut(YearOnlyRefusal refused) const {
    const CLIMATE_YEARS& y = run_.years;
    const FILE_CODE_SET& c = s_.codes;
    if (refused == YearOnlyRefusal::None) return false;
    if (y.ISEQUE != 1 || run_.IANK != 1 || c.ISECUL != 1 || y.IANO >= y.IFANO || consultation() ||
        run_.newBalance != 0 || !calendarBuilt(s_.calendar))
      return false;
    for (int32_t year = y.IANO + 1; year <= y.IFANO; ++year) {
      CALENDAR_TABLES later;
      MUDREF(s_.calendar.MESINI, later, year);
      const std::string why = refused == YearOnlyRefusal::StageDates ? stageOrderFault(crop_, later, 0)
                                                                      : leapDayPairFault(crop_, later, 0);
      if (why.empty()) return true;
    }
    return false;
  }

  // The first year left out, named, and the series started again from the
  // next year.
  void leaveFirstYearOut() {
    CLIMATE_YEARS& y = run_.years;
    rt_.units.close(kCropUnit);
    rt_.units.write(kScreenUnit, "(/, 1X, 'O ano ', I4, ' fica fora da série; a série continua.')", y.IANO);
    ENTER(rt_);
    run_.yearsLeftOut.push_back(y.IANO);
    ++y.IANO;
    y.IIANO = y.IANO;
    // The years asked again (on the copies of a season across the files'
    // year) are the series' years still to run.
    if (trimBlanks(s_.codes.CARACT).size() == 9 && s_.codes.CARACT[4] == '-')
      rt_.units.formatTo(s_.codes.CARACT, "(I4, '-', I4)", y.IIANO, y.IFANO);
  }

  // The year is named: the crop ran in the years before it.
  RunFlow stagesApartThisYear() {
    const std::string why = leapDayPairFault(crop_, s_.calendar, run_.years.IANO);
    if (why.empty()) return RunFlow::Go;
    SUBERROS(rt_, kMsgCropRead, s_.codes.CODCUL, why);
    if (laterYearOfSeries()) return leaveYearOut();
    ENTER(rt_);
    return cannotGoOn(kStopCrop, true);
  }

 private:
  bool consultation() const { return s_.loop.MENUD == kFileTypeConsultation; }

  bool onCopies() const { return trimBlanks(s_.codes.NOMFIC(3)) == kExtractEt0Name; }

  // Whether the run reads the copies' year after the year named.
  bool copiesOfTheYearAfter() const { return onCopies() && run_.years.window.yearShift != 0; }

  // The last year of the series run, 0 for a year alone.
  int32_t seriesLastYear() const { return run_.years.ISEQUE == 1 ? run_.years.IFANO : 0; }

  // The season's window decided for the year named (seasonWindow): a
  // series takes copies every year of it can run on; the mean year's
  // February is its calendar's.
  SEASON_WINDOW windowOfSeason() const {
    const int32_t meanFebruary = meanYear(s_.codes.CARACT) ? sowingFebruaryDays(s_.calendar) : 0;
    return seasonWindow(crop_.ID, crop_.IMF, crop_.NFASE, {run_.years.IANO, seriesLastYear(), meanFebruary});
  }

  // The window the run's calendar was built from in the year named: the
  // copies' window applied to it, none off the copies; none for the mean
  // year, whose dates are named without a year.
  SEASON_WINDOW windowRun() const {
    if (meanYear(s_.codes.CARACT)) return {};
    return seasonWindowInYear(onCopies() ? run_.years.window : SEASON_WINDOW{}, run_.years.IANO);
  }

  // A year whose season no twelve months of the climate files hold (a
  // sowing on 29/02/1996 harvested 28/02/1997): refused, named, the harvest
  // as the crop file writes it.
  RunFlow seasonOutsideCopies(const SEASON_WINDOW& w) {
    SALTA(rt_);
    rt_.units.write(kScreenUnit,
                    "(/, 1X, 'ERRO ! O período cultural de ', I4, ' não cabe em doze meses', /, 1X, "
                    "'dos ficheiros meteorológicos: ', A, '.')",
                    w.year, w.outside);
    if (laterYearOfSeries()) return leaveYearOut();
    ENTER(rt_);
    return cannotGoOn(kStopTrimming, true);
  }

  // A later year of a series that cannot run, its reason on the screen: it
  // is left out, named, and the series goes on; its report and tables hold
  // the years run.
  RunFlow leaveYearOut() {
    rt_.units.write(kScreenUnit, "(/, 1X, 'O ano ', I4, ' fica fora da série; a série continua.')",
                    run_.years.IANO);
    run_.yearsLeftOut.push_back(run_.years.IANO);
    ENTER(rt_);
    return RunFlow::SkipYear;
  }

  // A set-up that cannot go on ends the program with its stop code. A new
  // balance of the menu "Z)" goes back to the main menu instead, its files
  // closed, once the message has been read: a slip in the one element changed
  // must not end the session. `paused`: the message has had its pause.
  RunFlow cannotGoOn(int32_t code, bool paused) {
    if (run_.newBalance == 0) return stopRun(rt_, s_, code);
    if (!paused) ENTER(rt_);
    return leaveRun(rt_, s_);
  }

  RunFlow climate() {
    MAIN_LOOP_STATE& loop = s_.loop;
    FILE_CODE_SET& c = s_.codes;
    loop.IREF = 0;
    run_.years.ITERMI = loop.ITERMI;
    int32_t IESCR = 0, IERR = 0;
    const CLIMATE_FILES files{kRunBothFiles, c.NOMFIC, c.CODEVA, c.CODPRE};
    // A consultation, like a new balance of another year, takes one year.
    YEAR_CHOICE choice{c.CARACT, loop.IBATCH, consultation() || run_.IPABAL == kNewBalanceYear,
                       run_.commandFileName};
    CLIMATE_READING out{run_.years, s_.timeStep.ITEMPO, s_.calendar, run_.climate,
                        loop.IREF,  &run_.climateFiles, &run_.et0Named, &run_.et0Held};
    LEITUR(rt_, files, choice, out, IESCR, IERR);
    loop.ITERMI = run_.years.ITERMI;
    if (IERR == kYearsDeclined) return leaveRun(rt_, s_);  // "0" at the year prompt: the user's way back
    if (IERR != 0) {
      ENTER(rt_);
      return cannotGoOn(kStopClimate, true);
    }
    if (run_.IPABAL == kNewBalanceEt0Station || run_.IPABAL == kNewBalanceRainStation) {
      run_.IPABAL = kNewRun;
      s_.flags.stationChange = 1;
    }
    return RunFlow::Go;
  }

  RunFlow cropStep() {
    FILE_CODE_SET& c = s_.codes;
    if (run_.typedKc == 0) {
      int32_t IMUDA = 0, IERR = 0;
      YearOnlyRefusal yearOnly = YearOnlyRefusal::None;
      // The year is named in a refusal that holds only in years of its
      // February, as the later years of a series name theirs.
      LEFICS(rt_,
             {kReadCrop, c.NOMFIC, c.CODSOL, c.CODCUL, 0, true, meanYear(c.CARACT) ? 0 : run_.years.IANO, &yearOnly,
              seriesLastYear(), windowRun()},
             s_.calendar, crop_, s_.soil, IMUDA, IERR);
      run_.VOLPREINI = 0;
      run_.DIASPREINI = 0;
      run_.cropVOLPREINI = 0;
      if (IERR != 0 && firstYearLeftOut(yearOnly)) {
        leaveFirstYearOut();
        return RunFlow::Restart;
      }
      if (IERR != 0) return cannotGoOn(kStopCrop, IERR == kCropUnreadable);
      // A Kc code the builders do not know would leave the previous crop's Kc in use.
      if (crop_.IESCCC < 0 || crop_.IESCCC > kHighestKcCode) {
        rt_.units.close(kCropUnit);
        SUBERROS(rt_, kMsgCropRead, c.CODCUL);
        ENTER(rt_);
        return cannotGoOn(kStopCrop, true);
      }
      const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(crop_);
      run_.VOLPREINI = rain.VOLPREINI;
      run_.DIASPREINI = rain.DIASPREINI;
      run_.cropVOLPREINI = rain.VOLPREINI;
    } else {
      run_.typedKc = 0;
    }
    const CALENDAR_TABLES& cal = s_.calendar;
    // The season runs from the day its first stage date runs as (31/09 is
    // 1/10) to the day its last one does (31/04 after 1/05 is 30/04).
    const CALENDAR_START start{crop_.ID(1), crop_.IMF(1)};
    run_.NC1 = CONVME(cal.MESINI, firstStageRunsAs(cal, start).month);
    if (c.ISEC == 1) run_.firstStageDay = crop_.JULAN(1);
    s_.flags.ISEBAL = 0;
    if (run_.years.ISEQUE == 1 && run_.IANK == 1 && c.ISEC == c.ISECUL && !consultation() &&
        run_.firstStageDay == 1 && crop_.JULAN(crop_.NFASE) >= 364)
      M_HUMIDADE_INICAL_SIM_NAO(rt_, s_.flags.ISEBAL);
    const DayAndMonth end = dateOfPlacedDay(crop_.JULAN(crop_.NFASE), cal, start);
    run_.NC2 = CONVME(cal.MESINI, end.month > 0 ? end.month : crop_.IMF(crop_.NFASE));

    if (crop_.IESCCC == kKcPerPeriod) {
      // The section is read by the crop files' own reader, which treats an
      // early end as the error it is.
      int32_t IERRCC = 0;
      LECCPT(rt_, run_.IT1, run_.NC1, run_.NC2, run_.kc.DKC, IERRCC);
      if (IERRCC != 0) return cannotGoOn(kStopKcPerPeriod, true);
      SOMADI(s_.calendar, run_.IT1);
    } else {
      SOMADI(s_.calendar, s_.timeStep.ITEMPO);
      run_.IT1 = s_.timeStep.ITEMPO;
    }
    return RunFlow::Go;
  }

  // Crop and soil meet here: a soil that holds no water where the crop's
  // roots are cannot carry a season, whatever each file holds on its own.
  RunFlow rootZoneHoldsWater() {
    const std::string why = rootZoneWithoutWater(crop_, s_.soil);
    if (why.empty()) return RunFlow::Go;
    SUBERROS(rt_, kMsgSoilRead, s_.codes.CODSOL, why);
    ENTER(rt_);
    return cannotGoOn(kStopSoil, true);
  }

  RunFlow soilStep() {
    FILE_CODE_SET& c = s_.codes;
    for (;;) {
      int32_t IMUDA = 0, IERR = 0;
      LEFICS(rt_, {kReadSoil, c.NOMFIC, c.CODSOL, c.CODCUL, 0}, s_.calendar, crop_, s_.soil, IMUDA, IERR);
      if (IERR == 0) return RunFlow::Go;
      if (IERR != kSoilMissing) {
        ENTER(rt_);
        return cannotGoOn(kStopSoil, true);
      }
      // The missing-file screen offers another code, the list and "0" for the
      // main menu: its prompt follows, as the screen says.
      std::string code = fitField("", kCodeLength);
      int32_t listFlag = 0, status = 0;
      PERGCODIGO(rt_, code, "Ficheiro do solo ====> ", "SOL", listFlag, 2, status);
      if (status == 1 || trimBlanks(code).empty() || trimBlanks(code) == "0") return leaveRun(rt_, s_);
      c.CODSOL = code;
      c.NOMFIC(2) = LIMPAM(code, "SOL");
    }
  }

  void seasonPeriods() {
    TIME_STEP& t = s_.timeStep;
    DEFPER(t.ITEMPO, s_.calendar, crop_.NFASE, crop_.JULAN, t.IPRINI, t.IPRFIM);
    if (s_.codes.ISECUL > 1) {
      FArray<int32_t, 6> days = crop_.JULAN;
      days(crop_.NFASE) = JULIAN(run_.sequenceEnd.IDCF, run_.sequenceEnd.IMCF, s_.calendar);
      int32_t first = run_.IPRI, last = run_.IPRF;
      DEFPER(t.ITEMPO, s_.calendar, crop_.NFASE, days, first, last);
      run_.IPRI = first;
      run_.IPRF = last;
    }
  }

  bool seasonFits() const {
    const TIME_STEP& t = s_.timeStep;
    // A last stage date counted on past the end of a calendar that begins
    // after the files' first month lies in the next year: no period holds it.
    // A harvest on the day after the calendar's last closes a season that
    // runs to that last day.
    if (crop_.JULAN(crop_.NFASE) > calendarLastDay(s_.calendar) + 1) return false;
    if (t.IPRINI > t.IPRFIM) return false;
    return !(s_.codes.ISECUL > 1 && t.IPRINI > run_.IPRF);
  }

  void buildKc() {
    TIME_STEP& t = s_.timeStep;
    SeriesArray& DKC = run_.kc.DKC;
    switch (crop_.IESCCC) {
      case kKcPerPeriod:
        if (run_.IT1 != t.ITEMPO) {
          DTEMPO(rt_, run_.IT1, s_.calendar, crop_.JULAN, t, DKC);
          SOMADI(s_.calendar, t.ITEMPO);
          run_.IT1 = t.ITEMPO;
        }
        break;
      case kKcNoCuts:
        crop_.NCORTE = 2;
        crop_.IDCORT(1) = crop_.ID(1);
        crop_.IMCORT(1) = crop_.IMF(1);
        // The curve ends on the harvest, placed as the harvest is
        // (kcCurveEndsOnHarvest).
        crop_.IDCORT(2) = crop_.ID(crop_.NFASE);
        crop_.IMCORT(2) = crop_.IMF(crop_.NFASE);
        [[fallthrough]];
      case kKcStagePoints:
      case kKcGivenDays:
        if (t.ITEMPO == kDailyStep)
          DCDIA(kcPoints(crop_), s_.calendar, DKC);
        else
          DCCULT(rt_, t, kcPoints(crop_), s_.calendar, DKC);
        break;
      case kKcCuts:
        DCPRAD(t, crop_, s_.calendar, DKC);
        break;
      case kKcConstant:
        for (int32_t k = t.IPRINI; k <= t.IPRFIM; ++k) DKC(k) = crop_.RKC(1);
        break;
      default:
        break;
    }
  }

  // The calendar month the season's last day lies in: the month its last
  // stage date runs in (30/02 runs as 1/03 or 2/03), or the sequence's end.
  int32_t seasonLastMonth() const {
    if (s_.codes.ISECUL > 1) return run_.sequenceEnd.IMCF;
    const DayAndMonth end = dateOfPlacedDay(crop_.JULAN(crop_.NFASE), s_.calendar, {crop_.ID(1), crop_.IMF(1)});
    return end.month > 0 ? end.month : crop_.IMF(crop_.NFASE);
  }

  RunFlow trimClimateFiles() {
    FILE_CODE_SET& c = s_.codes;
    const int32_t lastMonth = seasonLastMonth();
    showSeasonOutsideClimate(rt_, s_, lastMonth);
    if (laterYearOfSeries()) return seriesYearOutsideClimate();
    const SEASON_WINDOW copies = windowOfSeason();
    if (!copies.fits) return seasonOutsideCopies(copies);
    run_.years.window = copies;
    rt_.units.close(kCropUnit);
    rt_.units.open(kExtractSourceEt0Unit, c.NOMFIC(3), FileStatus::Unknown);
    rt_.units.close(kSoilUnit);
    rt_.units.open(kExtractSourcePrecipUnit, c.NOMFIC(4), FileStatus::Unknown);
    int32_t IERR = 0;
    // The copies' years begin in the month the crop's first stage date runs
    // in (a crop sown 31/09 begins in October), or is written in, February.
    NOVFIC(rt_, copies.firstMonth, lastMonth, IERR);
    if (IERR == 1) {
      rt_.units.writeFree(kScreenUnit);
      rt_.units.writeFree(kScreenUnit);
      return cannotGoOn(kStopTrimming, false);
    }
    showSowingOnNextYearsCopies(copies);
    for (int unit = 1; unit <= 4; ++unit) rt_.units.close(unit);
    c.NOMFIC(3) = fitField(kExtractEt0Name, kFileNameLength);
    c.NOMFIC(4) = fitField(kExtractPrecipName, kFileNameLength);
    run_.years.ISEQUE = 0;
    ENTER(rt_);
    return RunFlow::Restart;
  }

  // The sowing counted on to March whose season runs on the copies' year
  // after the year named (named by its February): the screen says so, the
  // run of its twin, the crop sown on that day in the next year. The crop
  // file's reader names it so where it reads the file in that year; a crop
  // typed is named here.
  void showSowingOnNextYearsCopies(const SEASON_WINDOW& copies) {
    const std::string line = sowingOnCopiesLine(copies, crop_.ID(1), crop_.IMF(1));
    if (line.empty() || !rt_.countedOn.shown.insert(line).second) return;
    rt_.units.write(kScreenUnit, "(/, 1X, A)", line);
  }

  // Another year asked on copies made for the year run before, whose season
  // lies on other copies (a sowing 29/02 that is a day of 1996, on the
  // copies from March made for 1997, where 29/02/1996 lies before them).
  // The years of a series keep the copies of the series.
  bool copiesOfAnotherYear() const {
    if (!onCopies() || laterYearOfSeries()) return false;
    const SEASON_WINDOW copies = windowOfSeason();
    return copies.firstMonth != s_.calendar.MESINI || copies.yearShift != run_.years.window.yearShift;
  }

  // That year's copies are made from the station's files, as a run of it
  // alone makes them.
  RunFlow copiesAnew() {
    FILE_CODE_SET& c = s_.codes;
    c.NOMFIC(3) = fitField(LIMPAM(c.CODEVA, "ET0"), kFileNameLength);
    c.NOMFIC(4) = fitField(LIMPAM(c.CODPRE, "PRE"), kFileNameLength);
    // The year asked is taken again without its prompt: the mean year keeps
    // its reply.
    if (!meanYear(c.CARACT)) rt_.units.formatTo(c.CARACT, "(I4)", run_.years.IANO);
    run_.years.window = {};
    return RunFlow::Restart;
  }

  // Whether a series has run its first year: its years take the climate
  // files that year took, each year once and in order.
  bool laterYearOfSeries() const { return run_.years.ISEQUE == 1 && run_.IANK > 1; }

  // A later year of a series whose season lies outside the files its earlier
  // years ran on: copies begun in another month would hold other seasons
  // under its years' names, and the series would start again from its first
  // year. That year is left out, named, and the series goes on.
  RunFlow seriesYearOutsideClimate() {
    rt_.units.write(kScreenUnit,
                    "(/, 1X, 'O período cultural de ', I4, ' não cabe nos ficheiros meteorológicos', /, "
                    "1X, 'em que correram os anos anteriores da série.')",
                    run_.years.IANO);
    return leaveYearOut();
  }

  // The month position (1 = the reference month) of period k of the season.
  int32_t monthOfPeriod(int32_t k) const {
    const int32_t ITEMPO = s_.timeStep.ITEMPO;
    if (ITEMPO == kMonthlyStep) return k;
    if (ITEMPO == kTenDayStep) return monthOfTenDay(k);
    int32_t daysBefore = 0;
    for (int32_t p = 1; p <= 12; ++p) {
      daysBefore += s_.calendar.IDIAS(p);
      if (k <= daysBefore) return p;
    }
    return 13;
  }

  // The calendar months of the season that a file gives no value for: months
  // outside the file, and months whose periods hold -77 in the year run.
  std::string monthsWithoutValues(const SeriesArray& values, int32_t first, int32_t last) const {
    const TIME_STEP& t = s_.timeStep;
    std::vector<bool> missing(14, false);
    auto check = [&](int32_t from, int32_t to) {
      for (int32_t k = from; k <= to; ++k) {
        const int32_t p = monthOfPeriod(k);
        // The day after the calendar's last: a daily season's harvest
        // counted on past the end, a day the balance does not run.
        if (p > 12) continue;
        if (p < first || p > std::min(last, 12) || values(k) == kNoValue) missing[static_cast<std::size_t>(p)] = true;
      }
    };
    check(t.IPRINI, t.IPRFIM);
    if (s_.codes.ISECUL > 1) check(run_.IPRI, run_.IPRF);
    std::string months;
    for (int32_t p = 1; p <= 13; ++p)
      if (missing[static_cast<std::size_t>(p)]) {
        months += ' ';
        months += std::to_string(calendarMonth(s_.calendar.MESINI, p));
      }
    return months;
  }

  // Every period of the season takes its ET0 and rain from the files of the
  // run: a month the files lack, or hold as -77, would enter the balance as 0.
  RunFlow climateCoversSeason() {
    const CLIMATE_SERIES& cl = run_.climate;
    const std::string et0 = monthsWithoutValues(cl.ET0, cl.NCE1, cl.NCE2);
    const std::string rain = monthsWithoutValues(cl.PRECIP, cl.NCP1, cl.NCP2);
    if (et0.empty() && rain.empty()) return RunFlow::Go;
    const FILE_CODE_SET& c = s_.codes;
    const bool sequence = c.ISECUL > 1;
    const DayAndMonth end = dateOfPlacedDay(crop_.JULAN(crop_.NFASE), s_.calendar, {crop_.ID(1), crop_.IMF(1)});
    const bool endKnown = end.month > 0;
    const int32_t lastDay = sequence ? run_.sequenceEnd.IDCF : endKnown ? end.day : crop_.ID(crop_.NFASE);
    const int32_t lastMonth = sequence ? run_.sequenceEnd.IMCF : endKnown ? end.month : crop_.IMF(crop_.NFASE);
    SALTA(rt_);
    rt_.units.write(kScreenUnit, "(/, /, /, /, /, 1X, 'ERRO!!!! ')");
    auto name = [&](int32_t which, const std::string& months) {
      if (months.empty()) return;
      rt_.units.write(kScreenUnit, "(1X, 'O ficheiro meteorológico ', A, /, 1X, 'não tem valores para os meses', A)",
                      std::string(trimRight(c.NOMFIC(which))), months);
    };
    name(3, et0);
    name(4, rain);
    const DayAndMonth first = firstStageRunsAs(s_.calendar, {crop_.ID(1), crop_.IMF(1)});
    const std::string season = dayMonthText(first.day, first.month) + " a " + dayMonthText(lastDay, lastMonth) + ".";
    rt_.units.write(kScreenUnit, "(1X, 'do período cultural que vai de ', A)", season);
    ENTER(rt_);
    return cannotGoOn(kStopClimateBeforeCrop, true);
  }

  RunFlow climateEndsBeforeCrop() {
    SALTA(rt_);
    rt_.units.write(kScreenUnit,
                    "(/, /, /, /, /, 1X, 'ERRO!!!! ', /, 1X, 'O perído com dados meteorlógicos, com início no mês ', "
                    "I2, ' e fim no mês ', I2, /, 1X, 'não abrange o período cultural que se inicia no dia ', I2, "
                    "' do mês ', I2)",
                    run_.climate.NCP1, run_.climate.NCP2, crop_.ID(1), crop_.IMF(1));
    ENTER(rt_);
    return cannotGoOn(kStopClimateBeforeCrop, true);
  }

  Runtime& rt_;
  RUN_STATE& s_;
  SIMULATION_RUN& run_;
  CROP_PARAMETERS& crop_;
};

}  // namespace

void buildRunFileNames(Runtime& rt, RUN_STATE& state) {
  FILE_CODE_SET& c = state.codes;
  int32_t namesOnly = 0;
  ESCFIC(rt, c.CODCUL, c.CODSOL, c.NOMFIC, namesOnly, kReadCropAndSoil);
  ESCFEP(rt, c.CODEVA, c.CODPRE, c.NOMFIC, namesOnly, kBothClimateFiles);
}

void showSeasonOutsideClimate(Runtime& rt, const RUN_STATE& state, int32_t lastMonth) {
  const CALENDAR_TABLES& cal = state.calendar;
  const CLIMATE_SERIES& cl = state.run.climate;
  const CROP_PARAMETERS& crop = state.run.crop;
  const FILE_CODE_SET& c = state.codes;
  const int32_t p1 = calendarMonth(cal.MESINI, cl.NCP1), p2 = calendarMonth(cal.MESINI, cl.NCP2);
  const int32_t e1 = calendarMonth(cal.MESINI, cl.NCE1), e2 = calendarMonth(cal.MESINI, cl.NCE2);
  // The months the season runs in: a first stage date counted on (30/02)
  // begins in the month it runs in.
  const int32_t firstMonth = firstStageRunsAs(cal, {crop.ID(1), crop.IMF(1)}).month;
  SALTA(rt);
  if (c.ISECUL <= 1) {
    rt.units.write(
        kScreenUnit,
        "(1X, 'ATENÇÃO! DADOS METEOROLOGICOS E CULTURAIS INCOMPATIVEIS ', /, 1X, 'CULTURA          : ', A60, /, "
        "1X, 'EVAPOTRANSPIRACAO: ', A60, /, 1X, 'PRECIPITACAO     : ', A60, /, 1X, 78('-'), /, "
        "1X, 'O período indicado para o ciclo vegetativo da cultura não', /, "
        "1X, 'está contido dentro do período para que foram definidos os', /, 1X, 'dados meteorológicos.', /, /, "
        "1X, 'CULTURA ==> Início -> mês ', I2, ';    Fim -> mês ', I2, /, "
        "1X, 'PRECIPIT => Início -> mês ', I2, ';    Fim -> mês ', I2, /, "
        "1X, 'EVAPOTR. => Início -> mês ', I2, ';    Fim -> mês ', I2, /, /, "
        "1X, '- O 1º mês de dados meteorológicos deve ser anterior ou ', /, "
        "1X, '  coincidente com o mês indicado para a sementeira ou para ', /, 1X, '  início da rega.', /, "
        "1X, '- O último mês de dados meteorológicos deve ser coincidente', /, "
        "1X, '  ou posterior à data indicada para a colheita ou para o ', /, 1X, '  final do período de rega.', /, "
        "1X, 65('-'))",
        fitField(c.CODCUL, 60), fitField(c.CODEVA, 60), fitField(c.CODPRE, 60), firstMonth, lastMonth, p1, p2, e1,
        e2);
    return;
  }
  rt.units.write(
      kScreenUnit,
      "(1X, 'ATENÇÃO! DADOS METEOROLOGICOS E CULTURAIS INCOMPATIVEIS', /, 1X, 'SEQUENCIA        : ', A60, /, "
      "1X, 'EVAPOTRANSPIRACAO: ', A60, /, 1X, 'PRECIPITACAO     : ', A60, /, 1X, 78('-'), /, "
      "1X, 'O período indicado para a sequencia de culturas não está ', /, "
      "1X, 'contido dentro do período para que foram definidos os', /, 1X, 'dados meteorológicos.', /, /, "
      "1X, 'SEQUENC. => Início -> mês ', I2, ';    Fim -> mês ', I2, /, "
      "1X, 'PRECIPIT => Início -> mês ', I2, ';    Fim -> mês ', I2, /, "
      "1X, 'EVAPOTR. => Início -> mês ', I2, ';    Fim -> mês ', I2, /, /, "
      "1X, '- O 1º mês de dados meteorológicos deve ser anterior ou ', /, "
      "1X, '  coincidente com o mês indicado para a sementeira ou para ', /, "
      "1X, '  início da rega da 1ª cultura.', /, "
      "1X, '- O último mês de dados meteorológicos deve ser coincidente', /, "
      "1X, '  ou posterior à data indicada para a colheita ou para o ', /, "
      "1X, '  final do período de rega da ultima cultura', /, /, 1X, 65('-'))",
      fitField(c.SOMCUL, 60), fitField(c.CODEVA, 60), fitField(c.CODPRE, 60), firstMonth, lastMonth, p1, p2, e1, e2);
}

void rebuildKcSeries(Runtime& rt, RUN_STATE& state) { SetUp(rt, state).kcAgain(); }

RunFlow RUN_SETUP(Runtime& rt, RUN_STATE& state) {
  SetUp setUp(rt, state);
  bool climateAgain = false;
  for (;;) {
    const RunFlow f = setUp.pass(climateAgain);
    if (f != RunFlow::Restart) return f;
    climateAgain = true;
  }
}

}  // namespace zorval
