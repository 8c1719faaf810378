#pragma once
// The radiation (or sunshine) of one day or period of a station, decided in
// one place for every station computation (daily columns, monthly and
// ten-day columns, the standard station's files), as the humidity is
// (humidity_decision.h): the value ET0MON takes, and the lines that name a
// reading not used as read, or used though doubtful.
//
// A reading is missing when its cell holds no number or when it is negative
// (-77, -999, -60: no sky gives less than nothing; a sunshine of 0 hours
// and a radiation of 0 are read as they stand), but for a net radiation,
// which a night of frost leaves below 0 and is read as it stands. In place of a missing
// reading the day or period takes FAO-56's own estimate from the
// temperatures, Rs = kRs sqrt(Tmax - Tmin) Ra (eq. 50), in MJ m-2 day-1;
// without a minimum temperature there is none, and the day or period gets
// no ET0. A reading above 5000000 in the unit read (or a net radiation
// below 0) is doubtful: named, and used. A station without radiation takes eq. 50 without a report.

#include <cstdint>
#include <string>
#include <vector>

#include "et0/humidity_decision.h"

namespace zorval {

// What the station gives of one day's or period's radiation, and what was read.
struct RadiationReadings {
  bool column = false;            // the station measures radiation or sunshine
  float read = kNoNumberRead;     // as read, in the unit read; kNoNumberRead: no number
  std::string text;               // the cell's text, where a reader has it
  float perDay = 1.0f;            // what a reading of the whole period is divided by
  bool net = false;               // the reading is a net radiation Rn (netRadiationCode)
  bool withTmin = false;
  float TMAX = 0.0f;
  float TMIN = 0.0f;
  float RA = 0.0f;   // extraterrestrial radiation of the day or period, MJ m-2 day-1
  float kRs = 0.0f;  // the station's kRs for eq. 50
};

enum class RadiationEquation : int32_t {
  asRead,        // the reading, in its unit, per day
  temperatures,  // Rs = kRs sqrt(Tmax - Tmin) Ra, FAO-56 eq. 50, MJ m-2 day-1
  none,          // no estimate without Tmin: no ET0
};

struct RadiationDecision {
  RadiationEquation equation = RadiationEquation::none;
  float RADIAC = 0.0f;      // the reading per day, or Rs of eq. 50
  bool missing = false;     // a reading was missing
  bool doubtful = false;    // a reading used though outside 0 to 5000000
  bool reported() const { return missing || doubtful; }
};

RadiationDecision decideRadiation(const RadiationReadings& r);

// Whether radiation unit code IUNRAD (0 to 12) gives a net radiation Rn.
inline bool netRadiationCode(int32_t IUNRAD) { return IUNRAD == 5 || IUNRAD == 8 || IUNRAD == 11; }

// The lines under the report of a decision: the reading with its own
// decimals (or the cell's text, "branco" for a blank one) and why, then what
// the day or period takes, eq. 50 with its figures. Empty when nothing is
// reported.
std::vector<std::string> radiationNoteLines(const RadiationDecision& d, const RadiationReadings& r);

}  // namespace zorval
