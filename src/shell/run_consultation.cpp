/*
 * Shows the rain deficit of a season twice, first as text and then as bars, from one computed
 * table. The text goes line by line to a scratch unit that is handed to the results window and
 * closed before the bars are prepared. The bars start as a copy of the table's own and get their
 * year, February length, title and starting month from the run state. They then go to the run
 * state's drawing hook if one is set, otherwise to GRAFBAR.
 */
#include "shell/run_consultation.h"

#include <span>
#include <string>
#include <string_view>

#include "common/dates.h"
#include "common/results_window.h"
#include "common/run_units.h"
#include "common/text_field.h"
#include "graphics/bar_chart.h"
#include "run/rain_deficit.h"

namespace zorval {

namespace {

// Keep in step with the heading: both put 14 characters before the first value (2+3+1+3+5 here,
// 1+10+3 there), then seven-wide columns four apart.
constexpr const char* kLineLayout = "(2X, I3, '-', I3, 5X, F7.1, 4X, F7.1, 4X, F7.1, 4X, F7.1, 4X, F7.1)";

void writeLine(Runtime& rt, const RAIN_DEFICIT_LINE& l) {
  rt.units.write(kRainDeficitUnit, kLineLayout, l.from, l.to, l.P, l.ETc, l.P - l.ETc, l.ET0, l.Kc);
}

// Only these four spellings match once blanks are trimmed; "Medio" counts as a year.
bool meanYearReply(const std::string& CARACT) {
  const std::string_view y = trimBlanks(CARACT);
  return y == "medio" || y == "MEDIO" || y == "mean" || y == "MEAN";
}

// Needs s.graphs set. The spans borrow from b and the climate series, so both must outlive the
// call.
void drawBars(Runtime& rt, RUN_STATE& s, const RAIN_DEFICIT_BARS& b) {
  const CLIMATE_SERIES& climate = s.run.climate;
  s.graphs->bars.GRAFBAR(rt, s.graphs->scale, s.graphSize.NXPIXEL, s.graphSize.NYPIXEL,
                         BAR_SERIES{1, b.IRCONT, b.IANO, std::span<const float>(b.XGRAF.begin(), b.XGRAF.end()),
                                    std::span<const float>(b.YGRAF.begin(), b.YGRAF.end()),
                                    std::span<const float>(climate.PRECIP.begin(), climate.PRECIP.end()), b.ICODE,
                                    b.MESI, b.title, b.februaryDays},
                         s.run.totals.GRAFBAR_WINDOW_OPEN);
}

}  // namespace

void rainDeficitTable(Runtime& rt, RUN_STATE& s) {
  const CROP_PARAMETERS& crop = s.run.crop;
  const RAIN_DEFICIT_TABLE table = rainDeficitTable(static_cast<RUN_DATA&>(s));
  rt.units.open(kRainDeficitUnit, "", FileStatus::Scratch);
  rt.units.write(kRainDeficitUnit,
                 "(1X, 'D_Juliano:', 3X, 'Precip.', 4X, '   ETc ', 4X, ' P-ETc ', 4X, '   ETo ', 4X, '    Kc ')");
  for (const RAIN_DEFICIT_LINE& line : table.lines) writeLine(rt, line);
  if (table.daily) {
    rt.units.write(kRainDeficitUnit, "(1X, '-99', /, 1X, 'POR FASES:', /, 1X, ' Pe-ETm       Períodos')");
    // NFASE dates bound NFASE - 1 stages, so five dates give four lines, each ending on the date
    // that opens the next.
    for (int32_t i = 1; i < crop.NFASE; ++i)
      rt.units.write(kRainDeficitUnit, "(1X, F7.1, 3X, I2, '/', I2, ' a ', I2, '/', I2)", table.SOMDEF(i),
                     crop.ID(i), crop.IMF(i), crop.ID(i + 1), crop.IMF(i + 1));
  }
  RESULTADOS(rt, kRainDeficitUnit, kResultsWindowUnit, "Resultados", 0);
  rt.units.close(kRainDeficitUnit);

  RAIN_DEFICIT_BARS bars = table.bars;
  bars.IANO = s.run.years.IANO;
  // The axis takes the February of the season's year (the copies' year).
  bars.februaryDays = seasonWindowInYear(s.run.years.window, bars.IANO).seasonFebruaryDays;
  if (meanYearReply(s.codes.CARACT)) {
    bars.title = "Balanço Pe-ETc: ano medio";
  } else if (rt.units.formatTo(bars.title, "('Balanço Pe-ETc: no ano de ', I4)", bars.IANO) != IoStatus::Ok) {
    bars.title.clear();
  }
  bars.title = fitField(bars.title, 30);
  bars.ICODE = kBarsBalance;
  bars.MESI = firstStageRunsAs(s.calendar, {crop.ID(1), crop.IMF(1)}).month;
  if (s.rainDeficitBars)
    s.rainDeficitBars(rt, s, bars);
  else
    drawBars(rt, s, bars);
}

}  // namespace zorval
