#include "run/rain_deficit.h"

#include <algorithm>

#include "common/calendar.h"

namespace zorval {

namespace {

RAIN_DEFICIT_LINE lineOf(float from, float to, const RAIN_DEFICIT_LINE& values) {
  RAIN_DEFICIT_LINE l = values;
  l.from = static_cast<int32_t>(from);
  l.to = static_cast<int32_t>(to);
  return l;
}

}  // namespace

RAIN_DEFICIT_TABLE rainDeficitTable(RUN_DATA& s) {
  const TIME_STEP& t = s.timeStep;
  const CROP_PARAMETERS& crop = s.run.crop;
  const CLIMATE_SERIES& climate = s.run.climate;
  const SeriesArray& DKC = s.run.kc.DKC;
  CALENDAR_TABLES& cal = s.calendar;
  SOMADI(cal, t.ITEMPO);
  RAIN_DEFICIT_TABLE table;
  const bool daily = t.ITEMPO == kDailyStep;
  table.daily = daily;
  // The length in days of period k of a monthly or ten-day run.
  auto days = [&](int32_t k) { return static_cast<float>(t.ITEMPO == kMonthlyStep ? cal.IDIAS(k) : cal.IDEC(k)); };
  // The days of period k that the season holds, as the balance counts them:
  // from the first stage date up to the last one, which ends the season at its
  // start and so is not charged. The Kc of a period the season enters or
  // leaves part-way is the mean over those days alone, so rain and ETc are
  // charged over them too.
  const int32_t firstDay = crop.JULAN(1);
  const int32_t lastDay = crop.JULAN(crop.NFASE) - 1;
  // A line of a monthly or ten-day run is labelled by the days it sums, from
  // the day before the first of them to the last: "104-120" is 15 to 30 April.
  struct DaysSummed {
    int32_t before = 0, last = 0;
  };
  auto summed = [&](int32_t k) {
    DaysSummed d;
    d.before = std::max(k > 1 ? cal.ISOMA(k - 1) : 0, firstDay - 1);
    d.last = std::max(std::min(cal.ISOMA(k), lastDay), d.before);
    return d;
  };
  auto seasonDays = [&](int32_t k) {
    const DaysSummed d = summed(k);
    return static_cast<float>(d.last - d.before);
  };
  // A daily season's lines are its charged days: the last stage date is where
  // the season ends, not a day of it.
  const int32_t lastPeriod = daily ? std::max(t.IPRFIM - 1, t.IPRINI) : t.IPRFIM;

  RAIN_DEFICIT_BARS& bars = table.bars;
  bars.IRCONT = daily ? lastPeriod - t.IPRINI + 1 : t.IPRFIM - t.IPRINI + 2;

  // The periods are drawn from the last day before the season's first one.
  float D = 0;
  if (!daily)
    for (int32_t k = 1; k < t.IPRINI; ++k) D += days(k);
  int32_t stage = 1;

  RAIN_DEFICIT_LINE previous;
  int32_t r = 0;
  for (int32_t k = t.IPRINI; k <= lastPeriod; ++k) {
    ++r;
    const float length = daily ? 1.0f : days(k);
    const float charged = daily ? 1.0f : seasonDays(k);
    RAIN_DEFICIT_LINE line;
    line.P = climate.PRECIP(k) * charged;
    line.ETc = climate.ET0(k) * DKC(k) * charged;
    line.ET0 = climate.ET0(k);
    line.Kc = DKC(k);
    bars.YGRAF(r) = line.P - line.ETc;
    if (daily) {
      bars.XGRAF(r) = static_cast<float>(k);
      if (stage + 1 < crop.NFASE && k == crop.JULAN(stage + 1)) ++stage;
      table.SOMDEF(stage) += line.P - line.ETc;
    } else {
      bars.XGRAF(r) = D;
      D += length;
    }
    if (!daily) {
      const DaysSummed d = summed(k);
      line.from = d.before;
      line.to = d.last;
    }
    if (r > 1) table.lines.push_back(daily ? lineOf(bars.XGRAF(r - 1), bars.XGRAF(r), previous) : previous);
    if (k == lastPeriod) {
      if (daily) {
        // Each day's line is labelled from its day to the next: the last one
        // ends on the last stage date.
        table.lines.push_back(lineOf(bars.XGRAF(r), bars.XGRAF(r) + 1.0f, line));
      } else {
        // The season's last day closes the last period.
        ++r;
        bars.XGRAF(r) = D;
        table.lines.push_back(line);
      }
    }
    previous = line;
  }
  return table;
}

}  // namespace zorval
