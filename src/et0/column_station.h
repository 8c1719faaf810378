#pragma once
// The column station file (code_EVC.txt): where a spreadsheet export of a
// station's data lies, its time step, which column holds which variable, the
// units of its radiation and wind, the code of the ET0 and rain files to be
// made from it, and the station's latitude, altitude, anemometer height and
// Hargreaves coefficient. 26 records, comments ("==...") between the values.
//
// The writer stores what the creation screen gathered; the reader gives the
// column computations their station, refusing a file that no computation
// could use.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/physical_limits.h"
#include "common/runtime.h"
#include "et0/et0_methods.h"
#include "frame/farray.h"

namespace zorval {

inline constexpr const char* kColumnStationType = "EVC";
inline constexpr int32_t kStationWriteUnit = 19;
inline constexpr int32_t kStationReadUnit = 10;

// Lengths of the text fields: the path and the output code are kept in 84
// characters on the form and in the file, and read into 104 and 98.
inline constexpr std::size_t kStationTextLength = 84;

// Column numbers have two-digit fields in the file.
inline constexpr int32_t kLastColumn = 99;

// Data types of record 4 as written: 1 daily, 2 monthly, 3 ten-day, 4 loose
// daily data; 5 to 7 are 1 to 3 whose data start one record later.
inline constexpr int32_t kDailyData = 1;
inline constexpr int32_t kMonthlyData = 2;
inline constexpr int32_t kTenDayData = 3;
inline constexpr int32_t kLooseDailyData = 4;
inline constexpr int32_t kLastDataType = 7;
// The time steps the column computations take (ITIPDATA; not the codes of a
// run's time step ITEMPO).
inline constexpr int32_t kDailyColumns = 1;
inline constexpr int32_t kMonthlyColumns = 4;
inline constexpr int32_t kTenDayColumns = 5;

// Radiation unit codes 0..12; wind unit codes.
inline constexpr int32_t kLastRadiationCode = 12;
inline constexpr int32_t kWindMetresPerSecond = 1;
inline constexpr int32_t kWindKilometresPerHour = 2;

// The Hargreaves coefficient kRs: its range, and its value when none is given.
inline constexpr float kLowestKrs = 0.16f;
inline constexpr float kHighestKrs = 0.19f;
inline constexpr float kDefaultKrs = 0.17f;
// The kRs a column computation takes: a station file that gives kRs 0 (one
// made by hand) has the interior-region value.
inline float krsOrDefault(float RKH) { return RKH == 0.0f ? kDefaultKrs : RKH; }
// The kRs the standard computation takes: one outside the range has the
// interior-region value.
inline float krsWithinRange(float RKH) { return RKH < kLowestKrs || RKH > kHighestKrs ? kDefaultKrs : RKH; }

// The station's place as the computations can use it. An anemometer that
// measures a station's wind stands within limits::kAnemometerHeight (0.5 to
// 200 m) in every form and reader. One altitude range for every station, its
// forms and its readers: the shore of the Dead Sea, about -430 m, is the
// lowest dry land, and no station stands above 10000 m.
inline constexpr float kHighestLatitude = 90.0f;
inline constexpr float kLowestAltitude = -500.0f;
inline constexpr float kHighestAltitude = 10000.0f;
// The highest value of a standard station's anemometer record, whether it
// holds the height or, without wind and radiation files, kRs.
inline constexpr float kHighestStationAnemometer = limits::kAnemometerHeight.highest;

// The 14-character labels of the radiation unit codes, indexed by code + 1.
extern const FArray<std::string, 13> IUNID_RAD;

// The station as the creation screen gathers it and the writer stores it.
// Column numbers count from 1; 0 means the data file has no such column.
struct COLUMN_STATION {
  std::string NOMFIC;      // path of the column data file (84 characters)
  int32_t ITIPDAD = 1;     // 1 daily, 2 monthly, 3 ten-day
  int32_t NUMLINHCAB = 0;  // header lines of the data file
  int32_t ICOLDATA = 0;    // date column (daily data)
  int32_t ICOLANO = 0;     // year column (monthly and ten-day data)
  int32_t ICOLMES = 0;     // month or ten-day column (monthly and ten-day data)
  int32_t ICOLTMAX = 0;
  int32_t ICOLTMIN = 0;
  int32_t ICOLHRMAX = 0;   // maximum humidity, or the mean one when ICOLHRMIN is 0
  int32_t ICOLHRMIN = 0;
  int32_t ICOLRADIAC = 0;
  int32_t ICOLVENTO = 0;
  int32_t ICOLPRE = 0;     // 0: no rain file is made
  int32_t IFORMDATA = 1;   // daily dates: 1 dd/mm/aaaa, 2 aaaa/mm/dd, 3 dd/mm/aa, 4 aa/mm/dd
  int32_t IUNRAD = 0;      // radiation unit code 0..12
  int32_t IUNVEN = 0;      // wind unit code: 1 m/s, 2 km/h; 0 without a wind column
  std::string CODSAI;      // code of the ET0 and rain files to be made (84 characters)
  float RLATITUDE = 0.0f;  // decimal degrees
  float ALTITUDE = 0.0f;   // m
  float ALTANEM = 0.0f;    // m
  float RKH = 0.0f;        // kRs
};

// The column check vector: date or year; 0 or month / ten-day; Tmax; Tmin;
// maximum or mean humidity; minimum humidity; radiation; wind; rain.
using ColumnCheck = FArray<int32_t, 9>;

// The station as the reader returns it to the column computations.
struct COLUMN_STATION_READ {
  std::string NOMFIC;        // 104 characters
  int32_t ITIPDAD = 0;       // record 4 as written
  int32_t ITIPDATA = 0;      // 1 daily, 4 monthly, 5 ten-day
  int32_t ISEQ_INI = 0;      // 1 for data types 5 to 7
  int32_t NCABECA = 0;
  int32_t ICOLAN = 0;        // year column (monthly and ten-day data)
  FArray<int32_t, 8> ICOL;   // date or period, Tmax, Tmin, humidity max/mean, min, radiation, wind, rain
  ColumnCheck ICOLTESTE;
  int32_t IUNDATA = 0;
  int32_t IUNRAD = 0;
  int32_t IUNVENTO = 0;
  std::string CODSAI;        // 98 characters
  float RRLAT = 0.0f;
  float ALTIT = 0.0f;
  float ANEM = 0.0f;
  float RKH = 0.0f;
  // The radiation-term coefficients of ET0MON, not kept in the file.
  float C = kFao56Coefficients.C, D = kFao56Coefficients.D;
  float A1 = kFao56Coefficients.A1, B1 = kFao56Coefficients.B1;
  float A2 = kFao56Coefficients.A2, B2 = kFao56Coefficients.B2;
};

// A number typed or stored with a decimal comma or point: every "," up to
// the last non-blank character becomes "." (in `text`), then the first 15
// characters are read as a fixed-point field, blanks ignored, no implied
// decimals. False, `value` untouched, when they are not a number.
bool MUDAPONTOS(std::string& text, float& value);

// Whether the column at place N (2..9) of the check vector repeats an earlier
// one (place 2 not looked at for daily data, ITIPD 1; a 0 never repeats).
// IERRCOL is the earlier place, or 0. A repeat writes its message under what
// the screen shows and waits for a click.
void TESTA_COL(Runtime& rt, const ColumnCheck& ICOLTESTE, int32_t N, int32_t ITIPD, int32_t& IERRCOL);

// Writes the 26 records of the station to NOMEST, replacing an existing file.
[[nodiscard]] IoStatus MOSTRA_FIC_ESTACAO(Runtime& rt, const std::string& NOMEST, const COLUMN_STATION& station);

// Why a station file could not be read, with the catalogue code to show and
// the text to show under it (the file name, or the value refused).
struct StationFault {
  int32_t code = 0;
  std::string text;
  std::string why = {};  // what is wrong with the value, when a limit says it
};

// Reads the records of a station file as the computations take them, without
// showing anything and without judging the values: the data type as written,
// record 8 by the type's layout (types 1, 4 and 5 daily), kRs from record 26,
// or from record 24 when that lies in 0.16..0.19 in a file that ends at
// record 25 or 26 (else 0.17). The fault is 910 when the file cannot be
// opened, 921 when it ends before record 25, 920 for a value that is not a
// number.
std::optional<StationFault> readColumnStationRecords(Runtime& rt, const std::string& NOMEST, int32_t unit,
                                                     COLUMN_STATION_READ& station);

// Reads the station for the column computations. IERR 0 when read; 1 after
// its catalogue message (910, 920, 921, 1024, 1025 or 1026) with the file
// name or the value, without a pause: the caller pauses. Refused besides an
// unreadable file: a data type outside 1..7; a Tmax, date (daily) or
// year and period column of 0; a column outside 0..99; a daily date format
// outside 1..4; a radiation code outside 0..12 with a radiation column (920);
// a latitude outside -90..90 (1024); an altitude outside -100..10000 (1025);
// with a wind column, an anemometer outside limits::kAnemometerHeight (1026,
// with the line that says why). A repeated column is only a warning, shown
// with a pause, and the reading goes on.
void LEFIESTACAO(Runtime& rt, const std::string& NOMEST, COLUMN_STATION_READ& station, int32_t& IERR);

}  // namespace zorval
