/*
 * Closes each crop of a run, moves a sequence on to its next crop, and ends a series or sequence
 * with its bar graphs. afterCrop reports and records the crop just balanced, so it has to run
 * before nextCropOfSequence advances ISEC and swaps the codes in RUN_STATE. seriesGraphs then
 * loops between the results window, the bars and the graph menu until the menu's answer leaves it.
 * A series stopped part-way goes through keepYearsOfStoppedSeries, which writes its summary over
 * the years already run.
 */
#include "shell/run_series.h"

#include <algorithm>
#include <span>
#include <string>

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

constexpr const char* kBarsTitle = "Necessidades hídricas (mm)    ";  // a 30-character title
constexpr int32_t kGraphPoints = 376;
constexpr int32_t kGraphBars = 36;

// The year question of the graph menu: a year of the series, or 0.
int32_t askYear(Runtime& rt, const RUN_STATE& s) {
  const CLIMATE_YEARS& y = s.run.years;
  for (;;) {
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Indique um ano da série ', I4, '-', I4, '====================> ', $)",
                   y.IIANO, y.IFANO);
    // -1 is neither 0 nor a year of the series, so a read that stores nothing leads to the
    // question again.
    int32_t year = -1;
    if (rt.units.readFree(kScreenUnit, year) != IoStatus::Ok) continue;
    // Both ends count: for a series 1990-1995, 1990 and 1995 are taken and 1996 asks again.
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
  // In a one-year sequence of three crops the message follows crops 1 and 2; the last crop ends
  // without it.
  if (run.years.ISEQUE == 0 && c.ISECUL > 1 && c.ISEC < c.ISECUL) {
    SALTA(rt);
    const std::string done = "FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA";
    MENUT(rt, 3, 1, done, static_cast<int32_t>(done.size()), 0);
    MENUT(rt, 3, 44, c.CODCUL, static_cast<int32_t>(kCodeLength), 0);
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, 1X, 'Consulte o menu \"Ver Resultados\" para aceder aos resultados desta simulação')");
    ENTER(rt);
  }
  // Outside the condition, so the last crop of a sequence and a crop run alone are recorded too.
  recordCropInSeries(rt, c, s);
}

bool nextCropOfSequence(Runtime& rt, RUN_STATE& s) {
  FILE_CODE_SET& c = s.codes;
  SIMULATION_RUN& run = s.run;
  if (c.ISECUL <= 1) return false;
  // Decided on the crop just finished, before ISEC moves. After the last crop it is set to 0
  // although the function then returns false, so the total is not carried into a following year.
  run.earlierCropsIrrigation =
      c.ISEC == c.ISECUL ? 0.0f : s.requirements.CONSUM(run.IANK, kSeasonTotalColumn);
  if (c.ISEC >= c.ISECUL) return false;
  ++c.ISEC;
  // With this value RUN_SETUP reads the new crop but normally keeps the climate and soil already
  // loaded.
  run.IPABAL = kNewBalanceCrop;
  if (s.loop.IBATCH == kTypedCodes && run.irrigationSource == kIrrigationOfTheRun)
    run.irrigationSource = kIrrigationAskedAgain;
  // ESCFIC builds the file names from CODCUL, so the codes of the new ISEC must be in place before
  // it is called.
  c.CODCUL = c.CROPS(c.ISEC);
  c.CODASC = c.ASCAPS(c.ISEC);
  c.CODRES = c.RESTRS(c.ISEC);
  c.CODESQ = c.ESQS(c.ISEC);
  int32_t namesOnly = 0;
  ESCFIC(rt, c.CODCUL, c.CODSOL, c.NOMFIC, namesOnly, kReadCropAndSoil);
  return true;
}

bool seriesOrSequence(const RUN_STATE& s) { return s.run.years.ISEQUE != 0 || s.codes.ISECUL > 1; }

void drawRequirementBars(Runtime& rt, RUN_STATE& s, const REQUIREMENT_BARS& b) {
  // The bar window keeps its configuration from one chart to the next; the
  // season's bars of scheme 6 draw in the same one.
  BarChart& chart = s.graphs->bars;
  GRAPH_SCALE& scale = s.graphs->scale;
  static_assert(kGraphPoints >= 37 && kGraphBars == 36);
  // The spans point into b's own arrays, which must stay alive until the chart is drawn.
  chart.GRAFBAR(rt, scale, s.graphSize.NXPIXEL, s.graphSize.NYPIXEL,
                BAR_SERIES{1, b.count, b.IANO, std::span<const float>(b.positions.begin(), b.positions.end()),
                           std::span<const float>(b.reference.begin(), b.reference.end()),
                           std::span<const float>(b.bars.begin(), b.bars.end()), b.IFLGRAF, b.MESIGRAF, kBarsTitle,
                           b.februaryDays},
                s.run.totals.GRAFBAR_WINDOW_OPEN);
}

void keepYearsOfStoppedSeries(Runtime& rt, RUN_STATE& s, int32_t code) {
  if (!seriesStoppedAfterAYear(s)) return;
  stopSeries(s, code);
  meanYearIrrigationList(rt, s);
  seriesSummary(rt, s.codes, s);
  // The summary has to be written before the files are put in place; if that fails, the line
  // promising a kept report is not shown.
  if (!keepResultFiles(rt)) return;
  rt.units.write(kScreenUnit,
                 "(/, 1X, 'A série parou no ano ', I4, '.', /, 1X, 'O relatório guarda os anos que correram: ', A)",
                 s.run.stop.IANO, yearsRunText(s));
  if (code == 0) ENTER(rt);
}

RunFlow seriesGraphs(Runtime& rt, RUN_STATE& s) {
  const BarGraphTarget draw = s.requirementBars ? s.requirementBars : BarGraphTarget(drawRequirementBars);
  SIMULATION_RUN& run = s.run;
  MAIN_LOOP_STATE& loop = s.loop;
  if (!keepResultFiles(rt)) return loop.IBATCH == kCommandFileCodes ? stopRun(rt, s, kStopResultsUnwritable) : leaveRun(rt, s);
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
      // 2 is neither a way out nor the year question, so the pass that showed the results goes
      // straight on to the mean year's bars.
      MGRAF = 2;
      resultsWindow = false;
    }
    if (MGRAF == 0 || MGRAF == 3) {
      // The codes of a typed run are offered to a command file; a run from a
      // command file has one.
      if (loop.IBATCH == kTypedCodes) return commandFileAfterSeries(rt, s);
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
        // In a series starting in 1990, the year 1992 is row 3.
        row = year - run.years.IIANO + 1;
      } else {
        run.IRANO = run.years.IIANO;
        row = 1;
      }
    }
    // Only a chosen year changes IRANO, so mean bars drawn after one go with the year chosen last.
    draw(rt, s, requirementBars(s, row, run.IRANO));
    M_REPRESENTACAO_GRAFICA(rt, MGRAF, run.years.IIANO, run.years.IFANO, run.IFLGRAF, loop.IBATCH);
    rt.frame.changeDir(std::string(trimRight(s.folders.DIRET)));
  }
}

}  // namespace zorval
