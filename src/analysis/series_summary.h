#pragma once
// The summary of a series of years, written once after the last year of a run
// (or of a sequence of crops in one year): each year's ten-day and monthly
// irrigation requirements and, for more than one year, the mean year and how
// often a peak flow or a season's requirement is not exceeded. The tables go
// to the results report, and the same figures, TAB-separated, to the series
// needs file that the project scenarios read back crop by crop.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/records_season.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Where RESSEQ and CABECA write: the screen window, or the results report
// (with the series needs file).
inline constexpr int32_t kSummaryToScreen = 0;
inline constexpr int32_t kSummaryToReport = 1;

// The years of the run and the season window, the same for every year.
// Months are positions in the water year (1 = the reference month).
struct SERIES_WINDOW {
  int32_t IIANO = 0;  // first year of the run
  int32_t IFANO = 0;  // last year; equal to IIANO for a sequence of crops in one year
  int32_t NC11 = 1;   // month of the first stage date of the first crop
  int32_t NC2 = 12;   // month of the last stage date of the last crop
  int32_t IDI1 = 1;   // day of the month of the first stage date of the first crop
  int32_t IDIF = 1;   // day of the month of the last stage date of the last crop
  // Rows of the years left out (1 = IIANO): years that did not run, whose
  // rows hold nothing; the tables, the mean year and the frequencies are
  // those of the years run.
  std::vector<int32_t> rowsLeftOut;
};

// Writes the summary of rows 1 to N = IFANO - IIANO + 1 of CONSUM. ISAI
// kSummaryToReport writes to the results report (unit 10, left open) and, for
// N > 1, to the series needs file open on unit 54, which it closes (a staged
// one it leaves open, for the caller to put in place); when that
// unit is not open, or the file cannot be written, one screen line names
// `seriesFileName` and the report is still written whole. ISAI
// kSummaryToScreen writes the same tables to the screen window, with pauses,
// and leaves unit 54 alone.
//
// For N > 1 the mean year goes into row N + 1 of CONSUM, columns of the months
// NC11 to NC2 only. SOMM is cleared; on return it holds in places NC11 to NC2
// the mean year's monthly sums (N > 1) or the single year's (N = 1).
void RESSEQ(Runtime& rt, const SERIES_WINDOW& window, SEASON_REQUIREMENTS& requirements,
            const FArray<std::string, 12>& MES, int32_t ISAI, FArray<float, 12>& SOMM,
            const std::string& seriesFileName);

// The month heading of a monthly table, three lines: a blank and a rule of
// 7 + 6n hyphens (TRACOS once per month), the month names right-aligned in
// columns of 6 after 8 blanks, and the rule again. To the results report when
// `destination` is not 0, to the screen window when it is.
void CABECA(Runtime& rt, const std::string& TRACOS, const FArray<std::string, 12>& MES, int32_t firstMonth,
            int32_t lastMonth, int32_t destination);

}  // namespace zorval
