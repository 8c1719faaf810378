#pragma once
// What the column computations of days (column_days.cpp) and of months or
// ten-day periods (column_periods.cpp) share: the cells of one record of the
// data file, and the Penman-Monteith ET0 of a record from the weather read in
// it, with its block in the partial-results report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "et0/column_station.h"
#include "et0/et0_methods.h"
#include "et0/humidity_decision.h"

namespace zorval {

// The cells of a record, as LELINHACAR_N splits it: its numbers and its texts.
struct Cells {
  std::vector<float> V;
  std::vector<std::string> VCAR;
  float value(int32_t column) const { return V[static_cast<std::size_t>(column - 1)]; }
  const std::string& text(int32_t column) const { return VCAR[static_cast<std::size_t>(column - 1)]; }
  // A blank or a word reads -9999; an empty cell, or one the record does not
  // reach, reads 0 with a blank text. Neither is a number; a cell that spells
  // -9999 itself is one.
  bool holdsNumber(int32_t column) const {
    if (trimBlanks(text(column)).empty()) return false;
    return value(column) != kCellNotNumber || spellsNumber(text(column));
  }
  // The number of a cell, or kNoNumberRead when it holds none.
  float reading(int32_t column) const { return holdsNumber(column) ? value(column) : kNoNumberRead; }

 private:
  // Whether a cell's text is a number as the line reader takes one: digits
  // with at most one point, a minus allowed as its first character.
  static bool spellsNumber(std::string_view cell);
};

// The weather of one day or period as a column computation hands it to ET0MON.
struct ColumnWeather {
  float TMAX = 0.0f;
  float TMIN = 0.0f;
  float T = 0.0f;         // mean air temperature
  int32_t ITEMP = 2;      // 2 = TMAX and TMIN known; other = only T
  float HUMMAX = 0.0f;
  float HUMMIN = 0.0f;
  float VENTO = 0.0f;     // wind speed as measured
  int32_t IUNVEN = 1;     // its unit code
  float CV = 1.0f;        // its factor to 2 m
  float RINS = 0.0f;      // radiation value of kind IUNINS (decideRadiation)
  int32_t IUNINS = 0;
  float RA = 0.0f;        // extraterrestrial radiation
  float RN = 0.0f;        // maximum sunshine duration N (hours)
  float G = 0.0f;         // soil heat flux density
  std::string humidity;   // the humidity named as what it is (humidityInputText)
};

// The humidity readings of a record for decideHumidity: the columns the
// station gives (ICOL 3 Tmin, 4 RHmax or the mean, 5 RHmin) and their cells.
HumidityReadings humidityReadingsOf(const Cells& cells, const FArray<int32_t, 8>& ICOL, float TMAX, float TMIN);

// ET0MON on the weather `w` of a record of time step ITEMPO with the
// station's altitude and coefficients. False when the method refuses it,
// which is shown on the screen with `when` (the record's date or period), by
// what was computed when the method refused the result; `terms` then holds
// nothing to use.
bool columnEt0Terms(Runtime& rt, const COLUMN_STATION_READ& st, const ColumnWeather& w, const std::string& when,
                    int32_t ITEMPO, Et0MonTerms& terms);

// The report block of `terms` after the heading line the caller wrote, and
// the ET0 the record keeps (keptEt0): a negative one is shown with `when` and
// kept as 0, one above 15 mm/day shown as doubtful and kept; ITEMPO is the
// record's time step.
float reportColumnEt0(Runtime& rt, const Et0MonTerms& terms, const std::string& when, int32_t ITEMPO);

}  // namespace zorval
