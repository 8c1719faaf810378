#pragma once
// What a Penman-Monteith computation shows of itself: the block of its
// intermediate terms written to a report unit (a scratch file on the one-day
// screen, the partial-results file of the column computations), and the words
// with which a screen tells the user why a day could not be computed.

#include <cstdint>
#include <string>
#include <vector>

#include "common/et0_below_zero.h"
#include "common/runtime.h"
#include "common/screen.h"
#include "common/units.h"
#include "et0/et0_methods.h"

namespace zorval {

// The unit that carries the report block of ET0MON.
inline constexpr int32_t kEt0ReportUnit = 13;

// Writes the 12-line report block of one ET0MON computation to `unit`, which
// the caller has opened, in three records: the measured values (wind, humidity,
// temperatures and the sunshine hours or radiation), the wind at 2 m with its
// factor, and the terms from the slope of the vapour pressure curve to ET0.
// The longwave field is printed as -Rnl, so that Rn = Rns plus that field; a
// value too wide for its field is a run of asterisks. Returns the status of
// the last write; a unit that is not open throws UnitNotOpen.
IoStatus writeEt0MonReport(Runtime& rt, int32_t unit, const Et0MonTerms& terms);

// The message lines (one or two) that tell why a method refused a day, or
// the month or ten-day period of time step ITEMPO (1 monthly, 3 ten-day,
// anything else daily); empty for Et0Status::ok.
std::vector<std::string> et0StatusMessage(Et0Status status, int32_t ITEMPO = 31);

// Clears the window and shows the message of `status` in red from row 3, each
// line after one blank, as the data-file errors are shown, then `detail` on
// the next row when it is not blank. No pause: the caller pauses with ENTER.
void showEt0Refusal(Runtime& rt, Et0Status status, const std::string& detail);

// Whether a method refuses a day for what it computed from it (ET0MON hands
// the terms of such a day back), not for a value given.
inline bool refusedForResult(Et0Status s) {
  return s == Et0Status::et0BelowDew || s == Et0Status::et0OutOfRange || s == Et0Status::windOutOfRange;
}

// The message lines of a day refused for its result (refusedForResult), by
// what was computed and from what: the value and its limit, the radiation and
// aerodynamic shares of the ET0, the net radiation with its short- and
// longwave parts (and an Rs above the clear-sky Rso, which swells the
// longwave loss), the temperatures, humidities and wind at 2 m. The
// humidity is named as what it is: `humidity` where the caller knows what
// stands behind it (humidityInputText), else the values ET0MON took with
// their own decimals, a minimum of 0 making the maximum the mean humidity.
std::vector<std::string> computedRefusalMessage(Et0Status status, const Et0MonTerms& terms,
                                                const std::string& humidity = {});

// The same lines shown as showEt0Refusal shows its message, then `detail`;
// no pause.
void showComputedRefusal(Runtime& rt, Et0Status status, const Et0MonTerms& terms, const std::string& detail,
                         const std::string& humidity = {});

// The line that tells, under the report of an impossible value, that its day
// or period keeps no ET0: the files hold -77 there, the mark of a value that
// is not there, which every run refuses to take as a number.
inline constexpr const char* kSlotWithoutEt0 = " Este dia/período fica sem ETo: -77 (sem valor) nos ficheiros.";

// A day or period of time step ITEMPO of a station computation that the
// method refused: the reason (as showEt0Refusal), or, for a day or period
// refused for what was computed from it (refusedForResult) whose terms are
// in `computed`, what was computed and from what (as showComputedRefusal);
// then `when` (its date or period), the line above, and the pause. The
// computation then goes on with the next one.
void showSlotWithoutEt0(Runtime& rt, Et0Status status, const std::string& when, int32_t ITEMPO,
                        const Et0MonTerms* computed = nullptr, const std::string& humidity = {});

// A day or period of time step ITEMPO whose ET0 came out below 0 (dew on a
// cold night: the crop draws no water from the soil, et0AsTaken): the note
// of showEt0BelowZero with `when` and the value, taken as 0; then the pause.
void showNegativeEt0(Runtime& rt, float et0, const std::string& when, int32_t ITEMPO);

// The same note under the one-day screen's result, without a pause: the
// day's date stands above the result, so the lines name no day.
void writeNegativeEt0UnderResult(Runtime& rt, float et0);

// The lines under the report of a missing humidity that say what the day or
// period takes in its place: with a measured maximum humidity, ea from it at
// the minimum temperature (FAO-56 eq. 18); without humidity, the minimum
// temperature taken as the dew point (FAO-56 eq. 48).
inline constexpr const char* kHumidityFromMaxNote =
    " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima).";
// The line under a missing wind speed: FAO-56's 2 m/s, as a wind at 2 m.
inline constexpr const char* kMissingWindNote = " Vento em falta: 2.0 m/s a 2 m (FAO-56).";
inline constexpr const char* kHumidityFromTminNote =
    " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho).";

// An ET0 above the limit of typed climate files (limits::kTypedEt0) is
// doubtful: every screen that computes one says so with this title.
inline bool doubtfulEt0(float et0) { return et0 > limits::kTypedEt0.highest; }
std::string doubtfulEt0Title();

// The ET0 a station computation keeps of a day or period of time step ITEMPO
// it computed: a negative one is reported and taken as 0 (showNegativeEt0);
// one above the
// limit of typed climate files (limits::kTypedEt0, 15 mm/day) is reported as
// doubtful, with `when`, and kept, as a doubtful measured value is; then the
// pause.
float keptEt0(Runtime& rt, float et0, const std::string& when, int32_t ITEMPO);

// The days or periods of one station computation whose radiation, humidity
// or wind was missing and was estimated, or whose reading was used though
// doubtful: gathered as the computation goes, and shown once at its end, one
// note on as many screens as it takes (showPagedGroups), one pause per
// screen, not one per day. The entries of one day or period (its humidity,
// radiation and wind) stand together on one screen, with no pause between
// them; only a day taller than a screen goes on over the next, its date
// written again at the top.
class EstimatesNote {
 public:
  // An entry of a day or period: `day` names it (entries added one after
  // the other with the same `day` belong together), then the lines that head
  // the entry (the day or period and the variable, as each path names them),
  // then the lines of its decision: what was read and what the day or period
  // takes.
  void add(const std::string& day, const std::vector<std::string>& head, const std::vector<std::string>& lines) {
    add(day, head, lines, false);
  }
  // The same for a reading used though doubtful.
  void addDoubtful(const std::string& day, const std::vector<std::string>& head,
                   const std::vector<std::string>& lines) {
    add(day, head, lines, true);
  }
  bool empty() const { return groups_.empty(); }
  // Every line of the note in order, each entry's head and lines, without
  // title or pause: the one-day screen writes them under its result.
  std::vector<std::string> lines() const;
  // The note under its title and `fileName` (the data or station file);
  // nothing when no value was named.
  void show(Runtime& rt, const std::string& fileName) const;

 private:
  void add(const std::string& day, const std::vector<std::string>& head, const std::vector<std::string>& lines,
           bool doubtful);
  std::vector<PagedGroup> groups_;  // one per day or period
  std::vector<std::string> days_;   // the day or period of each group
  bool estimated_ = false, doubtful_ = false;
};

}  // namespace zorval
