#pragma once
// The humidity of one day or period of a station, decided in one place for
// every station computation (daily columns, monthly and ten-day columns, the
// standard station's files): from what the station gives and what was read,
// the HUMMAX and HUMMIN that ET0MON takes, the FAO-56 equation that they
// stand for, and every reading that was not used as read, with the reason.
// The computations only report what this returns.
//
// A reading is missing when the cell holds no number, when it is negative
// (-77, -999: the marks of no value), when it is below 0.1 %, the least step
// a humidity sensor resolves (no air holds 0 % at dawn or as a daily mean,
// and loggers write 0 for a reading they lack: 0.05 % is such a 0), or
// when it is above the 110 % that a sensor reads near saturation. A reading
// from 100.5 % to 110 % is taken as 100 %. In place of a missing reading:
// - RHmin missing beside an RHmax: ea = e0(Tmin) RHmax / 100 (FAO-56 eq. 18);
// - RHmax (or the mean humidity) missing: the minimum temperature taken as
//   the dew point, ea = e0(Tmin) (eq. 48);
// - an RHmin above its RHmax: a pair of questionable quality, eq. 48; without
//   Tmin the pair's mean, reported (es RHmean / 100, eq. 19);
// - otherwise without Tmin: neither estimate exists, and the day or period
//   gets no ET0.
// A station with only a mean humidity keeps ea = es RHmean / 100 (eq. 19);
// one with no humidity at all takes eq. 48 without a report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "et0/reading_text.h"

namespace zorval {

// What the station gives of one day or period, and what was read.
struct HumidityReadings {
  bool maxColumn = false;  // RHmax, or the mean humidity when there is no RHmin
  bool minColumn = false;  // RHmin
  bool withTmin = false;   // the minimum temperature
  float maxRead = kNoNumberRead;  // RHmax or the mean as read (%), 1e30 too; kNoNumberRead: no number
  float minRead = kNoNumberRead;  // RHmin as read (%)
  // The cells' texts, where a reader has them: a cell that holds no number
  // is named by what it holds ("1e30", "nan"), a blank one as "branco".
  std::string maxText;
  std::string minText;
  float TMAX = 0.0f;
  float TMIN = 0.0f;
};

// The FAO-56 relation that the decided humidity stands for.
enum class HumidityEquation : int32_t {
  measuredPair,  // eq. 17: ea = (e0(Tmin) RHmax + e0(Tmax) RHmin) / 200
  meanHumidity,  // eq. 19: ea = es RHmean / 100
  maxOnly,       // eq. 18: ea = e0(Tmin) RHmax / 100
  dewPointTmin,  // eq. 48: ea = e0(Tmin)
  none,          // no humidity can be had: no ET0
};

// Why a reading was not used as read.
enum class HumidityFault : int32_t {
  noNumber,     // a blank or a word
  negative,     // a mark of no value
  zero,         // 0 %, no air's
  aboveSensor,  // above 110 %
  takenAs100,   // 100.5 to 110 %, used as 100 %
  aboveMaximum, // an RHmin above its RHmax: the pair is not used
  notUsed,      // an RHmin without its RHmax: eq. 48 needs none
};

enum class HumidityReading : int32_t { maxOrMean, min };

struct HumidityReplaced {
  HumidityReading reading = HumidityReading::maxOrMean;
  float read = 0.0f;
  HumidityFault why = HumidityFault::noNumber;
  std::string text;  // the cell's text, where it holds no number
};

struct HumidityDecision {
  HumidityEquation equation = HumidityEquation::none;
  float HUMMAX = 0.0f;  // for ET0MON: RHmax, or the mean humidity when HUMMIN is 0
  float HUMMIN = 0.0f;
  bool meanStation = false;  // the station gives the mean humidity alone
  float maxRead = 0.0f;      // RHmax as read, named by the report of a pair that is not used
  int32_t count = 0;         // readings in `replaced`
  std::array<HumidityReplaced, 2> replaced{};
  // Whether the day or period is reported: a reading not used as read, or
  // no humidity at all.
  bool reported() const { return count > 0 || equation == HumidityEquation::none; }
};

HumidityDecision decideHumidity(const HumidityReadings& r);

// The lines under the report of a decision: one per reading not used as
// read, naming the value read, with the decimals that tell it from the
// limits of 0, 100 and 110 % (110.01 is no 110.0), or the text of a cell
// that holds no number ("branco" for a blank one), and why,
// then what the day or period takes in its place. Empty when nothing is
// reported.
std::vector<std::string> humidityReportLines(const HumidityDecision& d);

// A maximum (or mean) humidity below 10 %, or a minimum below 2 %, is
// doubtful but possible: used, and named, on every path and time step (a
// day, a ten-day period, a month; read from a file or typed). The readings
// of `r` that `d` uses as read outside those ranges, each with the line that
// names it (the value with its own decimals), in the order RHmax (or the
// mean), RHmin.
struct HumidityDoubt {
  HumidityReading reading = HumidityReading::maxOrMean;
  float read = 0.0f;
  std::string line;
};
std::vector<HumidityDoubt> humidityDoubts(const HumidityDecision& d, const HumidityReadings& r);

// The whole note of a day's or period's humidity, as every path shows it:
// the readings not used as read, the readings used though doubtful, then
// what the day or period takes. Empty when there is nothing to name.
std::vector<std::string> humidityNoteLines(const HumidityDecision& d, const HumidityReadings& r);

// The humidity that ET0MON took, named as what it is, for the line of a
// refusal that says what was computed from what: the readings used as read
// with their own decimals ("HRmax 84.0 e HRmin 63.0 %", "HRméd 0.1 %"), or
// what stands for a reading that was missing.
std::string humidityInputText(const HumidityDecision& d);

// The label of the variable a daily report names; `doubtful`: the note
// names readings used though doubtful.
std::string humidityReportLabel(const HumidityDecision& d, bool doubtful = false);

// The short name of a reading in the report lines: HRmax, HRmin, HRméd.
std::string humidityReadingName(const HumidityDecision& d, HumidityReading reading);

}  // namespace zorval
