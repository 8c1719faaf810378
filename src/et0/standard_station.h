#pragma once
// The standard station file (code_EVS.txt): a station whose data are held in
// one climate-matrix file per variable. Its 18 records name the six variable
// files ("n" where the station has none), the code of the ET0 file to be made
// from them, and the station's latitude, altitude, anemometer height and
// Hargreaves coefficient, each value under a comment record ("==...").
// Older files end at record 16, without the coefficient.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

inline constexpr const char* kStandardStationType = "EVS";
inline constexpr int32_t kStandardStationWriteUnit = 19;

// The title, the six names and the ET0 code are written in 80 characters.
inline constexpr std::size_t kStandardRecordLength = 80;

// Places of the six variable files in the station.
inline constexpr int32_t kTmaxFile = 1;       // maximum (or mean) temperature
inline constexpr int32_t kTminFile = 2;       // minimum temperature
inline constexpr int32_t kHumMaxFile = 3;     // maximum (or mean) relative humidity
inline constexpr int32_t kHumMinFile = 4;     // minimum relative humidity
inline constexpr int32_t kWindFile = 5;
inline constexpr int32_t kRadiationFile = 6;
inline constexpr int32_t kStationFiles = 6;

// The station as the creation screen gathers it and the file holds it.
struct STANDARD_STATION {
  std::string title;                         // free text, may be blank
  FArray<std::string, kStationFiles> NOMFIC;  // 104 characters each, "n" where there is no file
  std::string CODSAI;                        // code of the ET0 file to make (104)
  float RLATITUDE = 0.0f;                    // decimal degrees, north positive
  float ALTITUDE = 0.0f;                     // m
  float ALTANEM = 0.0f;                      // m
  float RKH = 0.0f;                          // kRs
};

// A name "n" or "N": the station has no such file.
bool isNoFile(std::string_view name);

// When none of the 104 characters of NOME is ".", ".txt" is put after its
// last non-blank character (a blank name becomes ".txt"), the field cut to
// 104 characters. The name is made a 104-character field.
void DETETA_EXT(std::string& NOME);

// As DETETA_EXT for a field of any length (the field keeps its length), but
// "n" and "N" stay as they are, and only the characters up to the last
// non-blank one are looked at.
void TESTA_TXT(std::string& NOME);

// Writes the 18 records of the station to NOMEST: the file is put in place
// whole, or the one that was there is left as it was.
[[nodiscard]] IoStatus writeStandardStation(Runtime& rt, const std::string& NOMEST, const STANDARD_STATION& station);

// A station file as the display reads it: the records as they stand (the
// title, the names and the code as whole records) and the numbers read
// free-form. `hasKrs` false when the file ends before record 18.
struct STANDARD_STATION_READ {
  std::string title;
  FArray<std::string, kStationFiles> NOMFIC;
  std::string CODSAI;
  float TLAT = 0.0f;
  float ALTITUDE = 0.0f;
  float ANEM = 0.0f;
  float RKH = 0.0f;
  bool hasKrs = false;
};

// Reads the station of NOMEST on `unit` (closed again). False when the file
// cannot be opened, ends before record 17, or holds a number record that does
// not read (a blank one included); a file that ends at record 17 or 18, or
// whose record 18 is blank, has no coefficient.
bool readStandardStation(Runtime& rt, const std::string& NOMEST, int32_t unit, STANDARD_STATION_READ& station);

// The kRs the ET0 computation takes for a station whose file has none: the
// anemometer record when there is neither a radiation nor a wind file and it
// holds a value of kRs (0.16 to 0.19), otherwise the default 0.17.
float krsOfStationWithout(const STANDARD_STATION_READ& station);

}  // namespace zorval
