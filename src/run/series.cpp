#include "run/series.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/series_summary.h"
#include "balance/result_files.h"
#include "common/calendar.h"
#include "common/dates.h"
#include "common/file_names.h"
#include "common/run_units.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr const char* kSeriesTableHeading =
    "(/, /, /, /, 18X, 'Humidade ini-', '  SomETc', '  SomETm', ' SomETc/ ', 'Quebra na', '  Rega  ', 'Kcini ', /, "
    "18X, 'cial do solo ', '        ', '        ', ' SomETm  ', 'produção  ', /, "
    "18X, '        (%RU)', '   (mm) ', '   (mm) ', '         ', '   (%)  ', '   (mm)', /)";
constexpr const char* kSeriesTableLine = "(1X, I4, 3X, A8, ' ====> ', F8.2, F8.2, F8.2, F8.2, F8.2, F8.2, F8.3)";

void writeTableLine(Runtime& rt, int32_t year, const std::string& crop, const float (&v)[7]) {
  rt.units.write(kResultsReportUnit, kSeriesTableLine, year, fitField(crop, 8), v[0], v[1], v[2], v[3], v[4], v[5],
                 v[6]);
}

// The heading of the series table and the lines the first year run keeps
// for it, each labelled with the year it ran in.
void startSeriesTable(Runtime& rt, const RUN_PLAN& c, SIMULATION_RUN& run) {
  run.seriesTableStarted = true;
  rt.units.write(kResultsReportUnit, kSeriesTableHeading);
  for (int32_t k = 1; k <= c.ISECUL; ++k) {
    float stored[7];
    for (int32_t i = 1; i <= 7; ++i) stored[i - 1] = run.RMAT(k, i);
    writeTableLine(rt, run.RMATYEAR, c.CROPS(k), stored);
  }
}

// At the end of the last crop of a year: what the summary of the years run
// to their end takes from them.
void keepYearRun(const RUN_PLAN& plan, RUN_DATA& s) {
  SIMULATION_RUN& run = s.run;
  YEARS_RUN& kept = run.yearsRun;
  kept.lastYear = run.years.IANO;
  kept.SOM_REG_DIA = s.requirements.SOM_REG_DIA;
  kept.NC2 = run.NC2;
  // The day the last stage date runs as (31/09 is 1/10): the ten-day
  // periods after it lie outside the season, as for the file with that day.
  const CROP_PARAMETERS& crop = run.crop;
  const DayAndMonth end = dateOfPlacedDay(crop.JULAN(crop.NFASE), s.calendar, {crop.ID(1), crop.IMF(1)});
  kept.IDIF = end.month > 0 ? end.day : crop.ID(crop.NFASE);
  CALENDAR_TABLES cal = s.calendar;  // February of 28 days for the listing only
  cal.IDIAS(cal.MBIS) = 28;
  // A sequence is listed from its first crop's first stage date to its end.
  const FArray<int32_t, 6> stages = stageDays(crop.ID, crop.IMF, crop.NFASE, cal);
  kept.IP1 = plan.ISECUL > 1 ? run.firstStageDay : stages(1);
  kept.IP2 = plan.ISECUL > 1 ? JULIAN(run.sequenceEnd.IDCF, run.sequenceEnd.IMCF, cal) : stages(crop.NFASE);
}

// The rows of the years that did not run (1 = IIANO): those left out, and
// those from the year the series stopped in to its end.
std::vector<int32_t> rowsNotRun(const SIMULATION_RUN& run) {
  std::vector<int32_t> rows;
  for (int32_t year : run.yearsLeftOut)
    if (year >= run.years.IIANO) rows.push_back(year - run.years.IIANO + 1);
  if (run.stop.IANO != 0)
    for (int32_t year = run.stop.IANO; year <= run.years.IFANO; ++year) rows.push_back(year - run.years.IIANO + 1);
  return rows;
}

}  // namespace

bool multiYear(const RUN_DATA& s) { return s.run.years.IFANO > s.run.years.IIANO; }

int32_t yearsOfRun(const RUN_DATA& s) { return s.run.years.IFANO - s.run.years.IIANO + 1; }

void recordCropInSeries(Runtime& rt, const RUN_PLAN& c, RUN_DATA& s) {
  SIMULATION_RUN& run = s.run;
  if (run.IANK == 1 && c.ISEC == 1) {
    run.NC11 = run.NC1;
    // The day the first stage date runs as: 31/09 is 1/10.
    const DayAndMonth first = firstStageRunsAs(s.calendar, {run.crop.ID(1), run.crop.IMF(1)});
    run.IDI1 = first.day;
    run.MESIGRAF = first.month;
  }
  if (c.ISEC == c.ISECUL && (run.years.ISEQUE == 1 || c.ISECUL > 1)) keepYearRun(c, s);
  if (run.ISAI != 1 || run.years.ISEQUE != 1) return;
  const CROP_PARAMETERS& crop = run.crop;
  // The crop's own initial Kc. A crop of Kc per period has no Kc points (its
  // points still hold those of the crop before it in the sequence): the Kc of
  // its season's first period. The crop's points are left as they are, for
  // the next year builds its Kc from them.
  const float kcIni = crop.IESCCC == kKcPerPeriod ? run.kc.DKC(s.timeStep.IPRINI) : crop.RKC(1);
  const SEASON_TOTALS& t = run.totals;
  const float irrigation = s.requirements.CONSUM(run.IANK, kSeasonTotalColumn) - run.earlierCropsIrrigation;
  if (run.IANK == 1) {
    const float line[7] = {run.scheme.PERSEM * 100.0f, t.SEASON_ETA, t.SEASON_ETM, t.SEASON_ETA_ETM,
                           run.QUEBRA * 100.0f, irrigation, kcIni};
    for (int32_t i = 1; i <= 7; ++i) run.RMAT(c.ISEC, i) = line[i - 1];
    run.RMATYEAR = run.years.IANO;
    return;
  }
  // The heading and the first year's lines come with the next year run, or
  // with the summary of a series that keeps one year: a year left out has no
  // row.
  if (!run.seriesTableStarted && c.ISEC == 1) startSeriesTable(rt, c, run);
  const float line[7] = {run.scheme.PERSEM * 100.0f, t.SEASON_ETA, t.SEASON_ETM, t.SEASON_ETA_ETM,
                         run.QUEBRA * 100.0f, irrigation, kcIni};
  writeTableLine(rt, run.years.IANO, c.CODCUL, line);
}

void meanYearIrrigationList(Runtime& rt, RUN_DATA& s) {
  SIMULATION_RUN& run = s.run;
  // The irrigation list is one of the season files: the same rule says
  // whether the run writes it.
  if (!multiYear(s) || !writesSeasonFiles(run.ISAI, run.ITODOS, run.scheme.MENUGR)) return;
  rt.units.writeFree(kIrrigationListUnit, std::string("ANO MÉDIO"));
  CALENDAR_TABLES cal = s.calendar;  // February of 28 days for the listing only
  cal.IDIAS(cal.MBIS) = 28;
  const YEARS_RUN& kept = run.yearsRun;
  // The mean of the years run: a year left out, or not reached, gave no
  // irrigation.
  const float years = static_cast<float>(yearsOfRun(s) - static_cast<int32_t>(rowsNotRun(run).size()));
  for (int32_t IP = std::max(kept.IP1, 1); IP <= kept.IP2 && IP <= kLongestYearDays; ++IP) {
    int32_t day = 0, month = 0;
    INVJUL(day, month, IP, cal);
    rt.units.write(kIrrigationListUnit, "(I2, A1, I2, A1, F7.1)", day, std::string("\t"), month, std::string("\t"),
                   kept.SOM_REG_DIA(IP) / years);
  }
}

void seriesSummary(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& s) {
  SIMULATION_RUN& run = s.run;
  // A series that kept one year has its table all the same: that year's lines.
  if (run.ISAI == 1 && run.years.ISEQUE == 1 && !run.seriesTableStarted && run.yearsRun.lastYear != 0)
    startSeriesTable(rt, plan, run);
  SALTA(rt);
  if (run.ISAI == 1) rt.units.write(kResultsReportUnit, "(/, /, /)");
  const std::string frq = LIMPAM(plan.CODFIC, "FRQ");
  // Staged with the run's other result files: it takes its name only when
  // they all do.
  if (run.ISAI == 1 && multiYear(s)) (void)rt.units.open(kSeriesNeedsUnit, frq, FileStatus::Staged);
  SERIES_WINDOW window;
  window.IIANO = run.years.IIANO;
  window.IFANO = run.years.IFANO;
  window.NC11 = run.NC11;
  window.NC2 = run.yearsRun.NC2;
  window.IDI1 = run.IDI1;
  window.IDIF = run.yearsRun.IDIF;
  // The years left out are named, and the tables, the mean year and the
  // frequencies are those of the years run.
  window.rowsLeftOut = rowsNotRun(run);
  // So are the years asked of which the files hold no season.
  std::vector<int32_t> leftOut = run.yearsLeftOut;
  leftOut.insert(leftOut.end(), run.years.seasonsOutside.begin(), run.years.seasonsOutside.end());
  std::sort(leftOut.begin(), leftOut.end());
  if (!leftOut.empty() && run.ISAI == 1) {
    std::string years;
    for (int32_t year : leftOut) years += (years.empty() ? "" : ", ") + std::to_string(year);
    rt.units.write(kResultsReportUnit, "(1X, 'Anos fora da série (não correram nos ficheiros da série): ', A, /)",
                   years);
  }
  if (run.stop.IANO != 0 && run.ISAI == 1) {
    const std::string years = yearsRunText(s);
    if (run.stop.code != 0)
      rt.units.write(kResultsReportUnit,
                     "(1X, 'A série parou no ano ', I4, ' (paragem ', I2, '); os resultados são dos anos que "
                     "correram: ', A, /)",
                     run.stop.IANO, run.stop.code, years);
    else
      rt.units.write(kResultsReportUnit,
                     "(1X, 'A série parou no ano ', I4, '; os resultados são dos anos que correram: ', A, /)",
                     run.stop.IANO, years);
  }
  RESSEQ(rt, window, s.requirements, s.calendar.MES, run.ISAI, run.SMEDMES, frq);
}

bool seriesStoppedAfterAYear(const RUN_DATA& s) {
  const SIMULATION_RUN& run = s.run;
  // Past its last year the series has been summed up already.
  return run.ISAI == 1 && run.years.ISEQUE == 1 && run.stop.IANO == 0 && run.years.IANO <= run.years.IFANO &&
         run.yearsRun.lastYear != 0;
}

void stopSeries(RUN_DATA& s, int32_t code) {
  SIMULATION_RUN& run = s.run;
  run.stop = SERIES_STOP{run.years.IANO, code};
  // What the year stopped in had begun (a sequence's first crops, a balance
  // cut short) is no part of the years run.
  s.requirements.SOM_REG_DIA = run.yearsRun.SOM_REG_DIA;
}

std::string yearsRunText(const RUN_DATA& s) {
  const SIMULATION_RUN& run = s.run;
  const std::vector<int32_t> notRun = rowsNotRun(run);
  std::string years;
  for (int32_t row = 1; row <= yearsOfRun(s); ++row)
    if (std::find(notRun.begin(), notRun.end(), row) == notRun.end())
      years += (years.empty() ? "" : ", ") + std::to_string(run.years.IIANO + row - 1);
  return years;
}

REQUIREMENT_BARS requirementBars(const RUN_DATA& s, int32_t row, int32_t IRANO) {
  const SIMULATION_RUN& run = s.run;
  REQUIREMENT_BARS b;
  // The February of the year's season: on the copies whose year holds the
  // season of the year before it, the next year's.
  FArray<int32_t, 12> days = s.calendar.IDIAS;
  days(s.calendar.MBIS) = seasonWindowInYear(run.years.window, IRANO).seasonFebruaryDays;
  int32_t position = 0;
  for (int32_t m = 1; m < run.NC11; ++m) position += days(m);
  const int32_t referenceRow = multiYear(s) ? yearsOfRun(s) + 1 : 1;
  int32_t i = 0;
  for (int32_t m = run.NC11; m <= run.NC2 && m <= 12; ++m) {
    for (int32_t d = 1; d <= kTenDaysPerMonth; ++d) {
      const int32_t k = tenDayIndex(m, d);
      ++i;
      b.positions(i) = static_cast<float>(position);
      b.reference(i) = s.requirements.CONSUM(referenceRow, k);
      b.bars(i) = s.requirements.CONSUM(row, k);
      position += tenDayLength(d, days(m));
    }
  }
  b.positions(i + 1) = static_cast<float>(position);
  b.count = i;
  b.IANO = IRANO;
  b.IFLGRAF = run.IFLGRAF;
  b.MESIGRAF = run.MESIGRAF;
  b.februaryDays = days(s.calendar.MBIS);
  return b;
}

}  // namespace zorval
