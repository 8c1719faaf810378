#pragma once
// ET0 of a standard station: its six variable files (one variable each, in
// the climate matrix layout) are checked against each other, read into DADOS
// and turned, slot by slot, into an ET0 file by Penman-Monteith, or by
// Hargreaves when the station has only temperatures.

#include <cstdint>
#include <string>

#include "climate/records_climate.h"
#include "common/runtime.h"
#include "et0/et0_methods.h"
#include "et0/standard_station.h"
#include "frame/farray.h"

namespace zorval {

// Unit of the ET0 file while it is written.
inline constexpr int32_t kStandardEt0Unit = 2;
// DADOS holds 100 years, and the ET0 file writes the count in two digits.
inline constexpr int32_t kMaxStandardYears = 99;

// The header of each variable file, by place in the station.
struct STATION_FILE_HEADS {
  FArray<int32_t, kStationFiles> ITP{};     // time step
  FArray<int32_t, kStationFiles> NANO{};    // number of years (NAN is taken by <cmath>)
  FArray<int32_t, kStationFiles> IMESI{};   // first month
  FArray<int32_t, kStationFiles> IMESF{};   // last month
  FArray<int32_t, kStationFiles> IAN1{};    // first year
  FArray<int32_t, kStationFiles> IANOF{};   // last year
  FArray<int32_t, kStationFiles> IFALTA{};  // 1 when the station has no such file
};

// What the checks find common to every file of the station.
struct COMMON_PERIOD {
  int32_t IANOINMAX = 0;  // latest first year
  int32_t IANOFIMIN = 0;  // earliest last year
  int32_t IMESINMAX = 0;  // latest first month
  int32_t IMESFIMIN = 0;  // earliest last month
  int32_t ITEMPO = 0;     // time step of the maximum temperature file
};

// The station's data and result, owned by one computation and made afresh for
// each: nothing of an earlier station reaches this one's file.
struct STANDARD_ET0_DATA {
  FArray<CLIMATE_MATRIX, kStationFiles> DADOS{};  // slot by year, one matrix per variable
  CLIMATE_MATRIX ET0{};
  STATION_FILE_HEADS heads;
};

// Opens the header of each named file (places named "n" or "N" are passed
// over) and finds the common years and months. IUNI(5) and IUNI(6) are read
// from files 5 and 6, IUNI(1..4) set to 1; an absent place keeps its IUNI.
// IERR is written only on a failure, after its message: 1 different time
// steps, 2 no common year, 3 no common month, 4 a file that cannot be opened,
// 5 a header that cannot be read.
void TESTA_FICHEIROS(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, STATION_FILE_HEADS& heads,
                     COMMON_PERIOD& common, FArray<int32_t, kStationFiles>& IUNI, int32_t& IERR);

// Reads the rows of the years IANOIN to IANOFIM of every named file into
// DADOS (year index 1 = IANOIN), every month the file holds; days that do not
// exist read -77. IERR 0, or after its message 1 open error, 2 header read
// error, 3 end of file (or a row short of values), 4 a value that is not a number.
void LEITURA_DE_FICHEIROS(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, int32_t IANOIN,
                          int32_t IANOFIM, FArray<CLIMATE_MATRIX, kStationFiles>& DADOS, int32_t& IERR);

// The station as the computation takes it.
struct STANDARD_ET0_STATION {
  float ANEM = 0.0f;      // anemometer height (m); kRs when below 0.2 without radiation file
  float RLAT = 0.0f;      // latitude (radians)
  float ALTITUDE = 0.0f;  // m
  float RKH = 0.0f;       // kRs
  float RVENTO = kMissingWindSpeed;  // wind speed taken without a wind file (m/s)
  int32_t IFALTA_HUM = 0, IFALTA_VEN = 0, IFALTA_RAD = 0, ITMED = 0;
  int32_t IHUMMIN = 0;  // 1 with a minimum humidity file
};

// Computes ET0 of the common months of the common years (NANOS of them,
// from common.IANOINMAX to common.IANOFIMIN) into data.ET0. A
// slot whose values give no ET0 (a value a file does not hold, -77; Tmin
// above Tmax; a value no station can have) is reported with its date and
// keeps -77, and the computation goes on; a humidity above 100 % is reported
// and taken as 100 %; a negative ET0 is reported and taken as 0, one above
// 15 mm/day reported as doubtful and kept. IERR 0, or 1 after a message and
// a pause (relative sunshine above 1 in a file of daily hours, which names
// the wrong unit of the whole file).
void EVAPAV_STANDARD(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, STANDARD_ET0_DATA& data,
                     FArray<int32_t, kStationFiles>& IUNI, STANDARD_ET0_STATION& st, const COMMON_PERIOD& common,
                     int32_t& IHARGREAVES, int32_t& IERR);

// The method a station's files left to the computation: 1 where it is so.
struct STANDARD_ET0_METHOD {
  int32_t IHARGREAVES = 0;  // Hargreaves: no humidity, wind nor radiation file
  int32_t IFALTA_HUM = 0;   // no humidity file
  int32_t IFALTA_VEN = 0;   // no wind file
  int32_t IFALTA_RAD = 0;   // no sunshine or radiation file
  int32_t ITMED = 0;        // a mean temperature file in place of the maximum and minimum
};

// The whole computation from the station file NOMEST. IERR
// 0 when the ET0 file was written and the screen saying so paused for; not 0
// after a failure shown and paused for, with no ET0 file changed. `method`
// tells what the station's files allowed.
void EVAPSTANDARD(Runtime& rt, std::string NOMEST, int32_t& IERR, STANDARD_ET0_METHOD& method);

}  // namespace zorval
