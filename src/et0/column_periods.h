#pragma once
// ET0 of every month or ten-day period of a column data file: the records
// are read in order, each checked and computed by Penman-Monteith (or
// Hargreaves when the station has no humidity, radiation or wind column),
// the terms of each period written to the partial-results file, and the ET0
// and rain series returned in water years that begin with the data's first
// month.
//
// A value outside its plausible range is reported with its year and period
// and used, a humidity a little above 100 % as 100 %; a missing humidity
// (no number, negative, above the 110 % a sensor reads) is reported and
// estimated from RHmax and Tmin (FAO-56 eq. 18) or from Tmin (eq. 48). A
// period whose values give no ET0 (a temperature, radiation or wind cell that
// holds no number, a temperature of -77, Tmin above Tmax, a value no station
// can have) is reported and keeps -77, the mark of no value, and the
// computation goes on; so does a rain cell that holds no rain. An ET0 above
// 15 mm/day is reported as doubtful and kept. Only a record that cannot be
// placed (a line that cannot be read, a year or period that is no number or
// out of the tables, a period given twice) stops the computation, with the
// record's number.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "climate/records_climate.h"
#include "common/runtime.h"
#include "et0/column_station.h"
#include "et0/humidity_decision.h"

namespace zorval {

// The ET0 partial-results file, on the report unit of ET0MON.
inline constexpr const char* kPartialResultsFile = "saida_CAL.txt";
// The column data file's unit.
inline constexpr int32_t kColumnDataUnit = 10;

// Years the work tables hold (1901 to 2140) and records read at most.
inline constexpr int32_t kFirstColumnYear = 1901;
inline constexpr int32_t kLastColumnYear = 2140;
inline constexpr int32_t kMostColumnRecords = 100000;

// IDEC: monthly or ten-day data.
inline constexpr int32_t kMonthlyPeriods = 0;
inline constexpr int32_t kTenDayPeriods = 1;

// What the computation returns besides the two matrices.
struct COLUMN_SERIES {
  int32_t NANOS = 0;    // water years in the matrices
  int32_t IANOINI = 0;  // label of year 1: the year holding its February
  int32_t MESI = 0;     // month of the first record
};

// Reports a value out of its plausible range, or a cell that holds no number
// (VALOR kNoNumberRead, shown as "branco"; any number read is shown as read,
// -9999 too; the overload with lines names such a cell by its text, `cell`,
// where it is not blank),
// of period NJ of year IANO; clears the window, writes `note` and `note2`
// under the report when given (what was read, what becomes of the period),
// and waits for a click.
void SUBERR(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR,
            const char* note = nullptr, const char* note2 = nullptr);

// The line of that report that names the column, the year, the period and
// the value read: a period's head in the note of the values estimated too.
std::string SUBERR_HEADING(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR,
                           const std::string& cell = {});

// The same report with the lines under it, one a row, as many as given.
void SUBERR(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR,
            const std::vector<std::string>& lines, const std::string& cell = {});

// The month of an abbreviation "Jan." to "Dez." (compared blank-padded):
// NJ = 1..12 and IFLAG = 0 on a match; otherwise IFLAG = 1, NJ untouched.
void SELETMES(const std::string& text, int32_t& NJ, int32_t& IFLAG);

// The data record K that cannot be used, with the data file's name; the
// window cleared first unless a message stands above; then the pause.
void showRecordRefused(Runtime& rt, int32_t K, const std::string& NOMFIC, bool clear);

// A message about the whole data file (layout with the name as its one item)
// on a cleared window; then the pause.
void showDataFileMessage(Runtime& rt, std::string_view layout, const std::string& NOMFIC);

// The output file that could not be created or written, with its name; then
// the pause.
void showOutputNotCreated(Runtime& rt, const std::string& name);

// Opens the partial-results file on the report unit, staged: the file on
// disk changes only when the driver commits it with the ET0 and rain files.
// False after the message naming it and the pause when it cannot be made (a
// folder of that name, a data folder that takes no files).
bool openPartialResults(Runtime& rt);

// Computes the ET0 of every record of the station's data file (monthly data
// with IDEC 0, ten-day data with IDEC 1) into ET0 and PRE, which the caller
// has cleared. IHARG 1 computes by Hargreaves. The station's RKH (0 becomes
// 0.17) and IUNRAD (0 becomes 1, 3 when the radiation is estimated) keep the
// values used. IERR 0, the partial results left staged on kEt0ReportUnit
// for the driver's commit; or 1 after the message and the pause, the unit
// closed and nothing written.
void EVAPCOL_MES_DEC(Runtime& rt, COLUMN_STATION_READ& station, int32_t IHARG, int32_t IDEC, CLIMATE_MATRIX& ET0,
                     CLIMATE_MATRIX& PRE, COLUMN_SERIES& series, int32_t& IERR);

}  // namespace zorval
