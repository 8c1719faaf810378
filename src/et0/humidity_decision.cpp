#include "et0/humidity_decision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/physical_limits.h"
#include "common/text_field.h"
#include "et0/et0_methods.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

// Below this a reading is one of 0 %: the least step a humidity sensor
// resolves, 0.1 %.
constexpr float kLeastHumidityReading = 0.1f;

// Plausible humidities of a month or ten-day period: a reading outside is
// named and used.
struct HumidityRange {
  float low, high;
  bool holds(float v) const { return v >= low && v <= high; }
};
constexpr HumidityRange kPeriodMaxRange{10.0f, 100.0f};
constexpr HumidityRange kPeriodMinRange{2.0f, 100.0f};

}  // namespace

namespace {

// A humidity reading as the report names it: the number as read, with one
// decimal or as many more as it holds, so that it never passes for a limit it
// is not (110.01 % is above the 110 % a sensor reads, 100.04 % above 100 %,
// 0.099 % below the 0.1 % kept as a reading); the text of a cell that holds
// no number, as it stands.
std::string readText(float value, const std::string& cell = {}) { return readingText(value, cell, "%"); }

// Why a reading is missing; nothing when it is used (a reading of 100.5 to
// 110 % as 100 %).
std::optional<HumidityFault> missingReading(float read) {
  if (std::isnan(read)) return HumidityFault::noNumber;
  if (read < 0.0f) return HumidityFault::negative;
  // A reading below the 0.1 % a sensor resolves is one of 0 %, which no
  // air holds.
  if (read < kLeastHumidityReading) return HumidityFault::zero;
  if (!(read <= limits::kHumidityReading.highest)) return HumidityFault::aboveSensor;
  return std::nullopt;
}

float usedAsRead(float read) { return std::fmin(read, limits::kRelativeHumidity.highest); }
bool takenAs100(float read) { return read > limits::kRelativeHumidity.highest; }

void add(HumidityDecision& d, HumidityReading reading, float read, HumidityFault why, const std::string& text = {}) {
  d.replaced[static_cast<std::size_t>(d.count++)] = HumidityReplaced{reading, read, why, text};
}

// The minimum temperature taken as the dew point (FAO-56 eq. 48), where
// there is one.
void dewPoint(HumidityDecision& d, const HumidityReadings& r) {
  d.HUMMIN = 0.0f;
  if (!r.withTmin) {
    d.equation = HumidityEquation::none;
    d.HUMMAX = 0.0f;
    return;
  }
  d.equation = HumidityEquation::dewPointTmin;
  d.HUMMAX = dewPointHumidity(r.TMAX, r.TMIN);
}

}  // namespace

HumidityDecision decideHumidity(const HumidityReadings& r) {
  HumidityDecision d;
  d.meanStation = r.maxColumn && !r.minColumn;
  d.maxRead = r.maxRead;
  if (!r.maxColumn) {
    // No humidity measured: the station is built so, and says nothing each day.
    dewPoint(d, r);
    return d;
  }

  if (const std::optional<HumidityFault> why = missingReading(r.maxRead)) {
    add(d, HumidityReading::maxOrMean, r.maxRead, *why, r.maxText);
    // An RHmin without its RHmax is not used; a missing one says why.
    if (r.minColumn)
      add(d, HumidityReading::min, r.minRead, missingReading(r.minRead).value_or(HumidityFault::notUsed), r.minText);
    dewPoint(d, r);
    return d;
  }
  d.HUMMAX = usedAsRead(r.maxRead);
  if (takenAs100(r.maxRead)) add(d, HumidityReading::maxOrMean, r.maxRead, HumidityFault::takenAs100);

  if (!r.minColumn) {
    d.equation = HumidityEquation::meanHumidity;  // ea = es RHmean / 100, FAO-56 eq. 19
    return d;
  }
  if (const std::optional<HumidityFault> why = missingReading(r.minRead)) {
    add(d, HumidityReading::min, r.minRead, *why, r.minText);
    if (!r.withTmin) {
      d.equation = HumidityEquation::none;
      return d;
    }
    // ea = e0(Tmin) RHmax / 100, FAO-56 eq. 18, as ET0MON's mean humidity.
    d.equation = HumidityEquation::maxOnly;
    d.HUMMAX = maxHumidityOnlyHumidity(r.TMAX, r.TMIN, d.HUMMAX);
    return d;
  }
  const float minUsed = usedAsRead(r.minRead);
  if (minUsed > d.HUMMAX) {
    // No dew point lies above Tmin: a pair of questionable quality gives way
    // to Tmin as the dew point (FAO-56 eq. 48). RHmax is then below 100 %,
    // so it was read as it stands and nothing is reported of it.
    add(d, HumidityReading::min, r.minRead, HumidityFault::aboveMaximum);
    if (r.withTmin) {
      dewPoint(d, r);
      return d;
    }
    // Without Tmin there is no dew point to take, and the pair only ever
    // gives its mean (es RHmean / 100, eq. 19): a doubtful day is reported
    // and used rather than lost.
    d.HUMMIN = minUsed;
    d.equation = HumidityEquation::measuredPair;
    return d;
  }
  d.HUMMIN = minUsed;
  if (takenAs100(r.minRead)) add(d, HumidityReading::min, r.minRead, HumidityFault::takenAs100);
  d.equation = HumidityEquation::measuredPair;  // FAO-56 eq. 17
  return d;
}

std::vector<HumidityDoubt> humidityDoubts(const HumidityDecision& d, const HumidityReadings& r) {
  std::vector<HumidityDoubt> doubts;
  // Readings used as read (a reading taken as 100 % is named already).
  auto check = [&](HumidityReading reading, float value, const HumidityRange& range) {
    if (range.holds(value) || value > limits::kRelativeHumidity.highest) return;
    char limitsText[64];
    std::snprintf(limitsText, sizeof limitsText, ": fora de %g a %g %%; usada.", static_cast<double>(range.low),
                  static_cast<double>(range.high));
    // Named, not a temporary: GCC 12 warns falsely (-Wrestrict) on a literal
    // joined to a temporary string.
    const std::string name = humidityReadingName(d, reading);
    doubts.push_back(HumidityDoubt{reading, value, " " + name + " lida: " + readText(value) + limitsText});
  };
  const bool maxUsed = d.equation == HumidityEquation::measuredPair ||
                       d.equation == HumidityEquation::meanHumidity || d.equation == HumidityEquation::maxOnly;
  if (maxUsed) check(HumidityReading::maxOrMean, r.maxRead, kPeriodMaxRange);
  if (d.equation == HumidityEquation::measuredPair) check(HumidityReading::min, r.minRead, kPeriodMinRange);
  return doubts;
}

std::vector<std::string> humidityNoteLines(const HumidityDecision& d, const HumidityReadings& r) {
  std::vector<std::string> lines = humidityReportLines(d);
  std::vector<std::string> doubtLines;
  for (const HumidityDoubt& x : humidityDoubts(d, r)) doubtLines.push_back(x.line);
  // The doubtful readings after the readings replaced, before what the day
  // or period takes.
  const auto at = std::min<std::ptrdiff_t>(d.count, static_cast<std::ptrdiff_t>(lines.size()));
  lines.insert(lines.begin() + at, doubtLines.begin(), doubtLines.end());
  return lines;
}

std::string humidityInputText(const HumidityDecision& d) {
  switch (d.equation) {
    case HumidityEquation::measuredPair:
      return "HRmax " + readingText(d.HUMMAX, {}, nullptr) + " e HRmin " + readText(d.HUMMIN);
    case HumidityEquation::meanHumidity: return "HRméd " + readText(d.HUMMAX);
    case HumidityEquation::maxOnly:
      return "HRmax " + readText(std::fmin(d.maxRead, limits::kRelativeHumidity.highest)) +
             " (HRmin em falta: ea = e°(Tmin) x HRmax/100)";
    case HumidityEquation::dewPointTmin: return "humidade em falta: ea = e°(Tmin)";
    case HumidityEquation::none: break;
  }
  return "sem humidade";
}

std::string humidityReadingName(const HumidityDecision& d, HumidityReading reading) {
  if (reading == HumidityReading::min) return "HRmin";
  return d.meanStation ? "HRméd" : "HRmax";
}

std::string humidityReportLabel(const HumidityDecision& d, bool doubtful) {
  if (d.count == 0 && d.equation != HumidityEquation::none && doubtful)
    return "Humidade relativa fora dos valores plausíveis";
  if (d.count == 0) return "Humidade relativa (sem Tmin não há estimativa)";
  if (d.replaced[0].why == HumidityFault::aboveMaximum) return "Humidade relativa máxima menor que a mínima";
  if (d.count == 2) return "Humidade relativa máxima e mínima";
  if (d.replaced[0].reading == HumidityReading::min) return "Humidade relativa mínima";
  return d.meanStation ? "Humidade relativa média" : "Humidade relativa máxima";
}

std::vector<std::string> humidityReportLines(const HumidityDecision& d) {
  std::vector<std::string> lines;
  if (!d.reported()) return lines;
  for (int32_t i = 0; i < d.count; ++i) {
    const HumidityReplaced& x = d.replaced[static_cast<std::size_t>(i)];
    std::string head(" ");
    head += humidityReadingName(d, x.reading);
    head += " lida: ";
    head += readText(x.read, x.text);
    switch (x.why) {
      case HumidityFault::noNumber: lines.push_back(head + ": tomada como em falta."); break;
      case HumidityFault::negative: lines.push_back(head + ": marca de valor em falta."); break;
      case HumidityFault::zero: lines.push_back(head + ": nenhum ar tem 0 %; tomada como em falta."); break;
      case HumidityFault::aboveSensor:
        lines.push_back(head + ": nenhum sensor lê mais; tomada como em falta.");
        break;
      case HumidityFault::takenAs100: lines.push_back(head + ": tomada como 100 %."); break;
      case HumidityFault::aboveMaximum:
        lines.push_back(head + " acima de HRmax lida: " + readText(d.maxRead) + ": par duvidoso.");
        break;
      case HumidityFault::notUsed:
        lines.push_back(head + ": sem " + humidityReadingName(d, HumidityReading::maxOrMean) + " não é usada.");
        break;
    }
  }
  switch (d.equation) {
    case HumidityEquation::dewPointTmin: lines.push_back(kHumidityFromTminNote); break;
    case HumidityEquation::maxOnly: lines.push_back(kHumidityFromMaxNote); break;
    case HumidityEquation::none:
      if (d.count > 0) lines.push_back(" Sem Tmin não há estimativa da humidade.");
      lines.push_back(kSlotWithoutEt0);
      break;
    case HumidityEquation::measuredPair:
      if (d.count > 0 && d.replaced[0].why == HumidityFault::aboveMaximum)
        lines.push_back(" Sem Tmin, usada a média das duas.");
      break;
    case HumidityEquation::meanHumidity: break;
  }
  return lines;
}

}  // namespace zorval
