#pragma once
// Helpers kept beside the project scenarios: the writer of one crop's ten-day
// table, a test of a number's characters, and two line splitters (one for a
// scenario entry line, one for a line of numbers). Nothing in the program
// calls them yet.

#include <cstdint>
#include <span>
#include <string>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Years of a series needs file, and the slot after them for the mean year.
inline constexpr int32_t kScenarioYears = 100;
inline constexpr int32_t kScenarioYearSlots = kScenarioYears + 1;
// Columns of a crop's or a project's year: 36 ten-day periods of the calendar
// year (January's first is 1) and the year's total.
inline constexpr int32_t kScenarioColumns = 37;
inline constexpr int32_t kScenarioTotalColumn = 37;

using ScenarioTable = FArray2<float, kScenarioYearSlots, kScenarioColumns>;
using ScenarioYears = FArray<int32_t, kScenarioYearSlots>;

// Writes years 1 to NANOS of a crop's table to "Tmatriz_" + K + ".txt": per
// year the year (I4), then for each ten-day period of the month a row of the
// twelve months, each value followed by a TAB. K is written in decimal
// digits, however many; a K of 0 or below writes nothing (Ok). Error when the
// file cannot be created or written whole.
[[nodiscard]] IoStatus ESCREVE_MATRIZT(Runtime& rt, const ScenarioTable& TCONSUM, int32_t NANOS,
                                       const ScenarioYears& ANO, int32_t K);

// 0 when each of the first N characters of AUX (at most 10) is a digit or a
// point, 1 as soon as one is anything else. N = 0 gives 0.
int32_t TESTA_ELEM(const std::string& AUX, int32_t N);

// A scenario entry line split at its TABs: the text before the first TAB is
// the name (80 characters; a line without a TAB is all name), the texts
// between the following TABs go to AUXCAR(1..10), 8 characters each, blank
// when missing; fields after the tenth are dropped. `length` is the line's
// length without trailing blanks (of its first 100 characters).
void LELINHACEN(const std::string& LINHA, std::string& name, FArray<std::string, 10>& AUXCAR, int32_t& length);

// Reads one line of `unit` (its first 100 characters) and splits it at CARSEP
// into at most N fields (N no more than the spans hold). Each field's text,
// cut to 10 characters, goes to VCAR; its value is read with (F10.1) when
// TESTA_ELEM passes it (so "25" is 2.5 and an empty field 0.0), and is -999.9
// otherwise. Returns the status of the read; nothing is stored at the end of
// the file.
IoStatus LELINHAPRO(Runtime& rt, int32_t unit, int32_t N, std::span<float> values, std::span<std::string> VCAR,
                    char CARSEP);

}  // namespace zorval
