#pragma once
// ET0 of every day of a daily column data file: the dates are read and must
// follow one another day by day, each day's values checked (a doubtful one
// reported and used, a missing humidity, radiation or wind replaced by its
// estimate), the ET0 computed by Penman-Monteith (or Hargreaves when the
// station has no humidity, radiation or wind column) with the terms of each
// day written to the partial-results file, and the ET0 and rain returned in
// 31 slots per month, -77 on the days that do not exist.
//
// A day out of place would shift the solar geometry of every later day of
// the year, and a day that does not exist taken as one would shift a season:
// a date the computation cannot place stops it. A day whose values give no
// ET0 (Tmin above Tmax, a temperature cell that holds no number or -77, a
// value no station can have) is reported with its date and keeps -77, the
// mark of no value, and the computation goes on; so does a rain cell that
// holds no rain. A humidity a little above 100 % is reported and used as
// 100 %; a missing humidity (empty, negative, or above the 110 % a sensor
// reads) is reported and estimated: from RHmax and Tmin when only the minimum
// is missing (FAO-56 eq. 18), from Tmin alone otherwise (eq. 48). An ET0
// above 15 mm/day is reported as doubtful and kept. The days of the first and
// last years that no record gives hold -77 too.

#include <cstdint>
#include <string>
#include <vector>

#include "climate/records_climate.h"
#include "common/runtime.h"
#include "et0/column_periods.h"
#include "et0/column_station.h"

namespace zorval {

// The value of a slot that holds no day (30 February and the like).
inline constexpr float kNoDaySlot = -77.0f;

// The day's line of each slot and year: the date and the values used.
struct DAY_TEXT_TABLE {
  static constexpr int32_t kSlots = 372;
  static constexpr int32_t kYears = 100;
  std::vector<std::string> texts = std::vector<std::string>(static_cast<std::size_t>(kSlots * kYears));
  std::string& operator()(int32_t slot, int32_t year) {
    return texts[static_cast<std::size_t>((year - 1) * kSlots + slot - 1)];
  }
  const std::string& operator()(int32_t slot, int32_t year) const {
    return texts[static_cast<std::size_t>((year - 1) * kSlots + slot - 1)];
  }
};

// Day, month and year of the first 10 characters of DAT in date format
// IUNDATA (1 dd/mm/yyyy, 2 yyyy/mm/dd, 3 dd/mm/yy, 4 yy/mm/dd; separators
// any characters). Each part goes through CARINT, which shows a part that is
// not a number (with its pause): false then. A two-digit year 9x is 19xx and
// 0x is 20xx; others are left as read. Any other format gives false and
// nothing.
bool CONVERDATAS(Runtime& rt, const std::string& DAT, int32_t IUNDATA, int32_t& IDIA, int32_t& IMES, int32_t& IANO);

// Day of the year of a date (February with 29 days in years divisible by 4).
int32_t DATA_JULIANA(int32_t IDIA, int32_t IMES, int32_t IANO);

// A doubtful daily value: the data file, the day and the variable, on a
// cleared window, then `note` and `note2` when given (what was read, what
// becomes of the day); then the pause.
void ERRO_LE_DIA(Runtime& rt, const std::string& NOMFIC, const std::string& label, const std::string& date,
                 const char* note = nullptr, const char* note2 = nullptr);
// The same report with the lines under it, one a row, as many as given.
void ERRO_LE_DIA(Runtime& rt, const std::string& NOMFIC, const std::string& label, const std::string& date,
                 const std::vector<std::string>& lines);

// Computes the ET0 of every record of the station's daily data file into ET0
// and PRE, every slot of which is -77 until a record gives it, and the day
// lines into `texts`.
// IHARG 1 computes by Hargreaves and writes no partial-results file.
// series: NANOS the year index of the last record, IANOINI its first year,
// MESI the month of the first record. IERR 0, the partial results (unless
// Hargreaves) left staged on kEt0ReportUnit for the driver's commit; or 1
// after the message and the pause, with nothing written.
void EVAPCOL_DIA(Runtime& rt, const COLUMN_STATION_READ& station, int32_t IHARG, CLIMATE_MATRIX& ET0,
                 CLIMATE_MATRIX& PRE, DAY_TEXT_TABLE& texts, COLUMN_SERIES& series, int32_t& IERR);

}  // namespace zorval
