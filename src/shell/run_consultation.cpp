#include "shell/run_consultation.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "common/calendar.h"
#include "common/results_window.h"
#include "common/run_units.h"
#include "common/text_field.h"
#include "graphics/bar_chart.h"

namespace zorval {

namespace {

constexpr const char* kLineLayout = "(2X, I3, '-', I3, 5X, F7.1, 4X, F7.1, 4X, F7.1, 4X, F7.1, 4X, F7.1)";

// What a line of the table shows of one period.
struct PeriodLine {
  float P = 0, ETc = 0, ET0 = 0, Kc = 0;
};

void writeLine(Runtime& rt, float from, float to, const PeriodLine& l) {
  rt.units.write(kRainDeficitUnit, kLineLayout, static_cast<int32_t>(from), static_cast<int32_t>(to), l.P, l.ETc,
                 l.P - l.ETc, l.ET0, l.Kc);
}

bool meanYearReply(const std::string& CARACT) {
  const std::string_view y = trimBlanks(CARACT);
  return y == "medio" || y == "MEDIO" || y == "mean" || y == "MEAN";
}

void drawBars(Runtime& rt, RUN_STATE& s, const RAIN_DEFICIT_BARS& b) {
  const CLIMATE_SERIES& climate = s.run.climate;
  s.graphs->bars.GRAFBAR(rt, s.graphs->scale, s.graphSize.NXPIXEL, s.graphSize.NYPIXEL, 1, b.IRCONT, b.IANO,
                         std::span<const float>(b.XGRAF.begin(), b.XGRAF.end()),
                         std::span<const float>(b.YGRAF.begin(), b.YGRAF.end()),
                         std::span<const float>(climate.PRECIP.begin(), climate.PRECIP.end()),
                         s.run.totals.GRAFBAR_WINDOW_OPEN, b.ICODE, b.MESI, b.title);
}

}  // namespace

void rainDeficitTable(Runtime& rt, RUN_STATE& s) {
  const TIME_STEP& t = s.timeStep;
  const CROP_PARAMETERS& crop = s.run.crop;
  const CLIMATE_SERIES& climate = s.run.climate;
  const SeriesArray& DKC = s.run.kc.DKC;
  CALENDAR_TABLES& cal = s.calendar;
  SOMADI(cal, t.ITEMPO);
  const bool daily = t.ITEMPO == kDailyStep;
  // The length in days of period k of a monthly or ten-day run.
  auto days = [&](int32_t k) { return static_cast<float>(t.ITEMPO == kMonthlyStep ? cal.IDIAS(k) : cal.IDEC(k)); };
  // The days of period k that the season holds, as the balance counts them:
  // from the first stage date to the last. The Kc of a period the season
  // enters or leaves part-way is the mean over those days alone, so rain and
  // ETc are charged over them too.
  auto seasonDays = [&](int32_t k) {
    const int32_t start = std::max(k > 1 ? cal.ISOMA(k - 1) : 0, crop.JULAN(1));
    const int32_t end = std::min(cal.ISOMA(k), crop.JULAN(crop.NFASE));
    return static_cast<float>(std::max(end - start, 0));
  };

  RAIN_DEFICIT_BARS bars;
  bars.IRCONT = daily ? t.IPRFIM - t.IPRINI + 1 : t.IPRFIM - t.IPRINI + 2;
  rt.units.open(kRainDeficitUnit, "", FileStatus::Scratch);

  // The periods are drawn from the last day before the season's first one.
  float D = 0;
  if (!daily)
    for (int32_t k = 1; k < t.IPRINI; ++k) D += days(k);
  FArray<float, 6> SOMDEF{};
  int32_t stage = 1;
  rt.units.write(kRainDeficitUnit,
                 "(1X, 'D_Juliano:', 3X, 'Precip.', 4X, '   ETc ', 4X, ' P-ETc ', 4X, '   ETo ', 4X, '    Kc ')");

  PeriodLine previous;
  int32_t r = 0;
  for (int32_t k = t.IPRINI; k <= t.IPRFIM; ++k) {
    ++r;
    const float length = daily ? 1.0f : days(k);
    const float charged = daily ? 1.0f : seasonDays(k);
    const PeriodLine line{climate.PRECIP(k) * charged, climate.ET0(k) * DKC(k) * charged, climate.ET0(k), DKC(k)};
    bars.YGRAF(r) = line.P - line.ETc;
    if (daily) {
      bars.XGRAF(r) = static_cast<float>(k);
      if (stage + 1 < crop.NFASE && k == crop.JULAN(stage + 1)) ++stage;
      SOMDEF(stage) += line.P - line.ETc;
    } else {
      bars.XGRAF(r) = D;
      D += length;
    }
    if (r > 1) writeLine(rt, bars.XGRAF(r - 1), bars.XGRAF(r), previous);
    if (k == t.IPRFIM) {
      if (daily) {
        // Each day's line is labelled from its day to the next, the last one too.
        writeLine(rt, bars.XGRAF(r), bars.XGRAF(r) + 1.0f, line);
      } else {
        // The season's last day closes the last period.
        ++r;
        bars.XGRAF(r) = D;
        writeLine(rt, bars.XGRAF(r - 1), bars.XGRAF(r), line);
      }
    }
    previous = line;
  }
  if (daily) {
    rt.units.write(kRainDeficitUnit, "(1X, '-99', /, 1X, 'POR FASES:', /, 1X, ' Pe-ETm       Períodos')");
    for (int32_t i = 1; i < crop.NFASE; ++i)
      rt.units.write(kRainDeficitUnit, "(1X, F7.1, 3X, I2, '/', I2, ' a ', I2, '/', I2)", SOMDEF(i), crop.ID(i),
                     crop.IMF(i), crop.ID(i + 1), crop.IMF(i + 1));
  }
  RESULTADOS(rt, kRainDeficitUnit, kResultsWindowUnit, "Resultados", 0);
  rt.units.close(kRainDeficitUnit);

  bars.IANO = s.run.years.IANO;
  if (meanYearReply(s.codes.CARACT)) {
    bars.title = "Balanço Pe-ETc: ano medio";
  } else if (rt.units.formatTo(bars.title, "('Balanço Pe-ETc: no ano de ', I4)", bars.IANO) != IoStatus::Ok) {
    bars.title.clear();
  }
  bars.title = fitField(bars.title, 30);
  bars.ICODE = kBarsBalance;
  bars.MESI = crop.IMF(1);
  if (s.rainDeficitBars)
    s.rainDeficitBars(rt, s, bars);
  else
    drawBars(rt, s, bars);
}

}  // namespace zorval
