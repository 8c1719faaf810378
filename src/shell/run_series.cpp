#include "shell/run_series.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/series_summary.h"
#include "common/calendar.h"
#include "common/file_names.h"
#include "common/results_window.h"
#include "common/run_units.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_names.h"
#include "graphics/bar_chart.h"
#include "menus/menus_main.h"
#include "shell/run_balance.h"
#include "shell/run_files.h"
#include "shell/run_new_balance.h"

namespace zorval {

namespace {

constexpr const char* kSeriesTableHeading =
    "(/, /, /, /, 18X, 'Humidade ini-', '  SomETc', '  SomETm', ' SomETc/ ', 'Quebra na', '  Rega  ', 'Kcini ', /, "
    "18X, 'cial do solo ', '        ', '        ', ' SomETm  ', 'produção  ', /, "
    "18X, '        (%RU)', '   (mm) ', '   (mm) ', '         ', '   (%)  ', '   (mm)', /)";
constexpr const char* kSeriesTableLine = "(1X, I4, 3X, A8, ' ====> ', F8.2, F8.2, F8.2, F8.2, F8.2, F8.2, F8.3)";
constexpr const char* kBarsTitle = "Necessidades hídricas (mm)    ";  // a 30-character title
constexpr int32_t kGraphPoints = 376;
constexpr int32_t kGraphBars = 36;

bool multiYear(const RUN_STATE& s) { return s.run.years.IFANO > s.run.years.IIANO; }
int32_t yearsOfRun(const RUN_STATE& s) { return s.run.years.IFANO - s.run.years.IIANO + 1; }

void writeTableLine(Runtime& rt, int32_t year, const std::string& crop, const float (&v)[7]) {
  rt.units.write(kResultsReportUnit, kSeriesTableLine, year, fitField(crop, 8), v[0], v[1], v[2], v[3], v[4], v[5],
                 v[6]);
}

// The year question of the graph menu: a year of the series, or 0.
int32_t askYear(Runtime& rt, const RUN_STATE& s) {
  const CLIMATE_YEARS& y = s.run.years;
  for (;;) {
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Indique um ano da série ', I4, '-', I4, '====================> ', $)",
                   y.IIANO, y.IFANO);
    int32_t year = -1;
    if (rt.units.readFree(kScreenUnit, year) != IoStatus::Ok) continue;
    if (year == 0 || (year >= y.IIANO && year <= y.IFANO)) return year;
  }
}

}  // namespace

bool refuseSchemeInSeries(Runtime& rt, const RUN_STATE& s) {
  if (s.run.years.ISEQUE != 1 || schemeInUse(s.run.scheme.MENUGR) != kSchemeOptimalCalendar) return false;
  const std::string first = "ATENÇÃO ! Com uma sequência de anos não pode utilizar";
  const std::string second = "este esquema de rega. Escolha outra opção.";
  MENUT(rt, 5, 1, first, static_cast<int32_t>(first.size()), 1);
  MENUT(rt, 6, 1, second, static_cast<int32_t>(second.size()), 0);
  ENTER(rt);
  return true;
}

void afterCrop(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  FILE_CODE_SET& c = s.codes;
  if (run.IANK == 1 && c.ISEC == 1) {
    run.NC11 = run.NC1;
    run.IDI1 = run.crop.ID(1);
    run.MESIGRAF = run.crop.IMF(1);
  }
  if (run.years.ISEQUE == 0 && c.ISECUL > 1 && c.ISEC < c.ISECUL) {
    SALTA(rt);
    const std::string done = "FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA";
    MENUT(rt, 3, 1, done, static_cast<int32_t>(done.size()), 0);
    MENUT(rt, 3, 44, c.CODCUL, static_cast<int32_t>(kCodeLength), 0);
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, 1X, 'Consulte o menu \"Ver Resultados\" para aceder aos resultados desta simulação')");
    ENTER(rt);
  }
  if (run.ISAI != 1 || run.years.ISEQUE != 1) return;
  const CROP_PARAMETERS& crop = run.crop;
  float& RKC31 = s.loop.RKC31;
  // The crop's own initial Kc. A crop of Kc per period has no Kc points (its
  // points still hold those of the crop before it in the sequence): the Kc of
  // its season's first period. The crop's points are left as they are, for
  // the next year builds its Kc from them.
  float kcIni = crop.RKC(1);
  if (crop.IESCCC == kKcPerPeriod) {
    kcIni = run.kc.DKC(s.timeStep.IPRINI);
    RKC31 = 0.0f;
  } else if (RKC31 > 0.0f) {
    kcIni = RKC31;
  }
  const SEASON_TOTALS& t = run.totals;
  const float irrigation = s.requirements.CONSUM(run.IANK, kSeasonTotalColumn) - run.earlierCropsIrrigation;
  if (run.IANK == 1) {
    const float line[7] = {run.scheme.PERSEM * 100.0f, t.SEASON_ETA, t.SEASON_ETM, t.SEASON_ETA_ETM,
                           run.QUEBRA * 100.0f, irrigation, kcIni};
    for (int32_t i = 1; i <= 7; ++i) run.RMAT(c.ISEC, i) = line[i - 1];
    return;
  }
  if (run.IANK == 2 && c.ISEC == 1) {
    rt.units.write(kResultsReportUnit, kSeriesTableHeading);
    for (int32_t k = 1; k <= c.ISECUL; ++k) {
      float stored[7];
      for (int32_t i = 1; i <= 7; ++i) stored[i - 1] = run.RMAT(k, i);
      writeTableLine(rt, run.years.IANO - 1, c.CROPS(k), stored);
    }
  }
  const float line[7] = {run.scheme.PERSEM * 100.0f, t.SEASON_ETA, t.SEASON_ETM, t.SEASON_ETA_ETM,
                         run.QUEBRA * 100.0f, irrigation, kcIni};
  writeTableLine(rt, run.years.IANO, c.CODCUL, line);
}

bool nextCropOfSequence(Runtime& rt, RUN_STATE& s) {
  FILE_CODE_SET& c = s.codes;
  SIMULATION_RUN& run = s.run;
  if (c.ISECUL <= 1) return false;
  run.earlierCropsIrrigation =
      c.ISEC == c.ISECUL ? 0.0f : s.requirements.CONSUM(run.IANK, kSeasonTotalColumn);
  if (c.ISEC >= c.ISECUL) return false;
  ++c.ISEC;
  run.IPABAL = kNewBalanceCrop;
  if (s.loop.IBATCH == 0 && run.irrigationSource == 0) run.irrigationSource = 1;
  c.CODCUL = c.CROPS(c.ISEC);
  c.CODASC = c.ASCAPS(c.ISEC);
  c.CODRES = c.RESTRS(c.ISEC);
  c.CODESQ = c.ESQS(c.ISEC);
  int32_t namesOnly = 0;
  ESCFIC(rt, c.CODCUL, c.CODSOL, c.NOMFIC, namesOnly, kReadCropAndSoil);
  return true;
}

bool seriesOrSequence(const RUN_STATE& s) { return s.run.years.ISEQUE != 0 || s.codes.ISECUL > 1; }

void meanYearIrrigationList(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  const int32_t type = schemeInUse(run.scheme.MENUGR);
  if (!multiYear(s) || run.ISAI != 1 || run.ITODOS != 1 || type == kSchemeOptimalCalendar ||
      type == kSchemeNoIrrigation)
    return;
  rt.units.writeFree(kIrrigationListUnit, std::string("ANO MÉDIO"));
  CALENDAR_TABLES cal = s.calendar;  // February of 28 days for the listing only
  cal.IDIAS(cal.MBIS) = 28;
  const CROP_PARAMETERS& crop = run.crop;
  // A sequence is listed from its first crop's first stage date to its end.
  const int32_t IP1 = s.codes.ISECUL > 1 ? run.firstStageDay : JULIAN(crop.ID(1), crop.IMF(1), cal);
  const int32_t IP2 = s.codes.ISECUL > 1 ? JULIAN(run.sequenceEnd.IDCF, run.sequenceEnd.IMCF, cal)
                                         : JULIAN(crop.ID(crop.NFASE), crop.IMF(crop.NFASE), cal);
  const float years = static_cast<float>(yearsOfRun(s));
  for (int32_t IP = std::max(IP1, 1); IP <= IP2 && IP <= 366; ++IP) {
    int32_t day = 0, month = 0;
    INVJUL(day, month, IP, cal);
    rt.units.write(kIrrigationListUnit, "(I2, A1, I2, A1, F7.1)", day, std::string("\t"), month, std::string("\t"),
                   s.requirements.SOM_REG_DIA(IP) / years);
  }
}

void seriesSummary(Runtime& rt, RUN_STATE& s) {
  SIMULATION_RUN& run = s.run;
  SALTA(rt);
  if (run.ISAI == 1) rt.units.write(kResultsReportUnit, "(/, /, /)");
  const std::string frq = LIMPAM(s.codes.CODFIC, "FRQ");
  if (run.ISAI == 1 && multiYear(s)) rt.units.open(kSeriesNeedsUnit, frq, FileStatus::Unknown);
  SERIES_WINDOW window;
  window.IIANO = run.years.IIANO;
  window.IFANO = run.years.IFANO;
  window.NC11 = run.NC11;
  window.NC2 = run.NC2;
  window.IDI1 = run.IDI1;
  window.IDIF = run.crop.ID(run.crop.NFASE);
  RESSEQ(rt, window, s.requirements, s.calendar.MES, run.ISAI, run.SMEDMES, frq);
}

REQUIREMENT_BARS requirementBars(const RUN_STATE& s, int32_t row, int32_t IRANO) {
  const SIMULATION_RUN& run = s.run;
  REQUIREMENT_BARS b;
  FArray<int32_t, 12> days = s.calendar.IDIAS;
  days(s.calendar.MBIS) = IRANO % 4 == 0 ? 29 : 28;
  int32_t position = 0;
  for (int32_t m = 1; m < run.NC11; ++m) position += days(m);
  const int32_t referenceRow = multiYear(s) ? yearsOfRun(s) + 1 : 1;
  int32_t i = 0;
  for (int32_t m = run.NC11; m <= run.NC2 && m <= 12; ++m) {
    for (int32_t d = 1; d <= 3; ++d) {
      const int32_t k = 3 * (m - 1) + d;
      ++i;
      b.positions(i) = static_cast<float>(position);
      b.reference(i) = s.requirements.CONSUM(referenceRow, k);
      b.bars(i) = s.requirements.CONSUM(row, k);
      position += d < 3 ? 10 : days(m) - 20;
    }
  }
  b.positions(i + 1) = static_cast<float>(position);
  b.count = i;
  b.IANO = IRANO;
  b.IFLGRAF = run.IFLGRAF;
  b.MESIGRAF = run.MESIGRAF;
  return b;
}

void drawRequirementBars(Runtime& rt, RUN_STATE& s, const REQUIREMENT_BARS& b) {
  // The bar window keeps its configuration from one chart to the next; the
  // season's bars of scheme 6 draw in the same one.
  BarChart& chart = s.graphs->bars;
  GRAPH_SCALE& scale = s.graphs->scale;
  static_assert(kGraphPoints >= 37 && kGraphBars == 36);
  chart.GRAFBAR(rt, scale, s.graphSize.NXPIXEL, s.graphSize.NYPIXEL, 1, b.count, b.IANO,
                std::span<const float>(b.positions.begin(), b.positions.end()),
                std::span<const float>(b.reference.begin(), b.reference.end()),
                std::span<const float>(b.bars.begin(), b.bars.end()), s.run.totals.GRAFBAR_WINDOW_OPEN, b.IFLGRAF,
                b.MESIGRAF, kBarsTitle);
}

RunFlow seriesGraphs(Runtime& rt, RUN_STATE& s) {
  const BarGraphTarget draw = s.requirementBars ? s.requirementBars : BarGraphTarget(drawRequirementBars);
  SIMULATION_RUN& run = s.run;
  MAIN_LOOP_STATE& loop = s.loop;
  if (!keepResultFiles(rt)) return loop.IBATCH == 1 ? stopRun(rt, s, kStopResultsUnwritable) : leaveRun(rt, s);
  // The mean of a single year is that year: its own row.
  const int32_t meanRow = multiYear(s) ? yearsOfRun(s) + 1 : 1;
  // Before any year is chosen, the mean year's bars go with the first year.
  run.IRANO = run.years.IIANO;
  int32_t& MGRAF = run.MGRAF;
  bool resultsWindow = true;
  for (;;) {
    if (resultsWindow) {
      RESULTADOS(rt, kResultsReportUnit, kResultsWindowUnit, "Resultados", 0);
      run.IFLGRAF = 0;
      MGRAF = 2;
      resultsWindow = false;
    }
    if (MGRAF == 0 || MGRAF == 3) {
      // The codes of a typed run are offered to a command file; a run from a
      // command file has one.
      if (loop.IBATCH == 0) return commandFileAfterSeries(rt, s);
      FECHA(rt, run.ISAI, 0, 0);
      s.codes.CARACT = fitField("", kYearsFieldLength);
      loop.stopCode = 0;
      return RunFlow::MainMenu;
    }
    int32_t row = meanRow;
    if (MGRAF == 1) {
      if (multiYear(s)) {
        const int32_t year = askYear(rt, s);
        if (year == 0) {
          resultsWindow = true;
          continue;
        }
        run.IRANO = year;
        row = year - run.years.IIANO + 1;
      } else {
        run.IRANO = run.years.IIANO;
        row = 1;
      }
    }
    draw(rt, s, requirementBars(s, row, run.IRANO));
    M_REPRESENTACAO_GRAFICA(rt, MGRAF, run.years.IIANO, run.years.IFANO, run.IFLGRAF, loop.IBATCH);
    rt.frame.changeDir(std::string(trimRight(s.folders.DIRET)));
  }
}

}  // namespace zorval
