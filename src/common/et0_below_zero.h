#pragma once
// An ET0 below 0, named in one place for every path that meets one: a day or
// period computed from a station, the values of a file converted, read for a
// run or listed. Such a value within its limit (limits::kEt0, down to the
// 8.16 mm a day can condense) is dew or hoar frost: the grass loses no water
// and the crop draws none from the soil, so it is taken as 0 (et0AsTaken).
// It is never taken silently: a sign slip (-5.0 written for 5.0) must be seen
// before a season is built on it. Each file names its values below 0 once,
// before the run, the conversion or the listing goes on: how many, the lowest
// with its date or period, and that each is taken as 0 as dew or hoar frost.
// A run's season names each value it takes as 0, by its date or period.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/runtime.h"

namespace zorval {

// The line that says why an ET0 below 0 is taken as 0, naming the time step
// of the value (1 monthly, 3 ten-day, anything else daily): the ET0 of the
// day, of the ten-day period or of the month is 0.
std::string dewLine(int32_t ITEMPO);

// Where a value of a climate file stands, as the note names it: the day
// "Dia 10/01/2019", the period "2º decêndio de 06/1995", the month
// "Mês 06/1995".
std::string climateSlotText(int32_t ITEMPO, int32_t row, int32_t month, int32_t year);

// The days or periods whose ET0 below 0 a run has named, by the text of the
// day or period. It belongs to the run: a new run, or a new balance, starts
// it empty and names them all again.
using ET0_NAMED = std::set<std::string>;

// The values below 0 met on one path: how many and the lowest with the text
// of its day or period (the first met of equal lowest ones), and each value
// with its day or period, for a run to name each once.
struct ET0_BELOW_ZERO {
  int32_t ITEMPO = 31;  // the time step of the values
  int32_t count = 0;
  float lowest = 0.0f;
  std::string lowestWhen;
  std::vector<std::pair<std::string, float>> each;  // every value counted, in the order met
  std::vector<int32_t> positions;  // the place in its series of each value, where the reader gives it (else 0)
  // Counts `value` when it lies below 0; `when()` gives its day or period,
  // `position` its place in the series read.
  template <typename When>
  void note(float value, When&& when, int32_t position = 0) {
    if (!(value < 0.0f)) return;
    std::string at = when();
    if (count++ == 0 || value < lowest) {
      lowest = value;
      lowestWhen = at;
    }
    each.emplace_back(std::move(at), value);
    positions.push_back(position);
  }
};

// The values below 0 of a run's ET0 file, held from its reading until the
// run knows the periods its season takes: a run names the values it reads
// for its season, and no other (a year's block holds months the season
// does not take). `positions` are the places of the values in the run's
// series, one period each.
struct ET0_BELOW_ZERO_HELD {
  std::string fileName;  // the file named in the note
  ET0_BELOW_ZERO values;
  bool held = false;
};

// The note of a run's season: the held values whose periods lie in
// first..last (each range a season's, the second empty when last < first)
// and not in `named` yet, which are then added to it: each named, in the
// order of the season's periods (seasonEt0BelowZeroLines), on as many
// screens as they take, with the pause after each, as showEt0BelowZero
// shows a note.
void showSeasonEt0BelowZero(Runtime& rt, const ET0_BELOW_ZERO_HELD& held, int32_t first1, int32_t last1,
                            int32_t first2, int32_t last2, ET0_NAMED& named);

// The lines that name the values below 0 of `b`: for one value its day or
// period, the value and that it is taken as 0.00; for more, their count and
// that each is taken as 0.00, then the lowest with its day or period; then
// the dew line. Empty when there is none. A blank `lowestWhen` (the day
// stands above the lines) has no line.
std::vector<std::string> et0BelowZeroLines(const ET0_BELOW_ZERO& b);

// The lines of the note of a run's season, which names every value it takes
// as 0: one value as et0BelowZeroLines names it; more, their count, then
// each with its day or period and its value, in the order given, then
// that each is taken as 0.00, then the dew line. Empty when there is none.
std::vector<std::string> seasonEt0BelowZeroLines(const ET0_BELOW_ZERO& b);

// The title of the note of a file, and of a value computed.
inline constexpr const char* kEt0BelowZeroFileTitle = " ATENÇÃO: ETo abaixo de 0 no ficheiro";
inline constexpr const char* kNegativeEt0Title = " ATENÇÃO: ETo calculada negativa";

// The note on the screen: the window cleared, `title` in red on row 3, the
// file's name on the next line when `fileName` is not blank, the lines of
// et0BelowZeroLines, and the pause. Lines that reach the row above the
// pause go on on a new screen under the title and file's name again, after
// the pause. Nothing when `b` holds no value.
void showEt0BelowZero(Runtime& rt, const std::string& title, const std::string& fileName, const ET0_BELOW_ZERO& b);


// The note under what the screen already shows (a result), neither
// clearing the window nor pausing: an empty row, `title`, then the lines of
// et0BelowZeroLines. Nothing when `b` holds no value.
void writeEt0BelowZeroUnder(Runtime& rt, const std::string& title, const ET0_BELOW_ZERO& b);

// The note of a file read for a run: only the values not in `named` yet,
// which are then added to it. A file read again in the same run (its copy
// for a season across the year's end, each year of a series) names only
// what the earlier readings did not.
void showEt0BelowZeroOncePerRun(Runtime& rt, const std::string& title, const std::string& fileName,
                                const ET0_BELOW_ZERO& b, ET0_NAMED& named);

}  // namespace zorval
