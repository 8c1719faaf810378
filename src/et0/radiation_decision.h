#pragma once
// The radiation (or sunshine) of one day or period of a station, decided in
// one place for every path that computes ET0 (daily columns, monthly and
// ten-day columns, the standard station's files, the one-day screen): the
// value and kind ET0MON takes, and the lines that name a reading not used as
// read, or used though doubtful.
//
// A reading is missing when its cell holds no number, or when it is below
// what the day or period can have:
// - a sunshine, an Rs or an Rns below 0, of any unit: no sky gives one, and
//   a logger writes -77, -999 or -99 where it has no value;
// - on a day of a daily column file (NegativeNet::missing), a net radiation
//   below 0 too: the logger that writes the day's Rn writes those marks;
// - for a month, a ten-day period or a standard station's slot
//   (NegativeNet::reading), a net radiation below the least one FAO-56's
//   equations give, compared in the unit the cell was written in
//   (netRadiationFloor(): -18.18 MJ, -18180 kJ m-2 day-1, -210.42 W m-2).
//   Down to it a negative Rn is real: where the long-wave loss exceeds the
//   short-wave gain (a winter at high latitudes, eq. 40) it is a reading,
//   used, and named as lying outside the plausible range. So -999 kJ
//   (-0.999 MJ) is a reading on those paths, -77 kJ in the monthly and
//   ten-day columns (not in a standard station's file, below), and -77 or
//   -999 MJ are missing;
// - in a file of the climate matrix layout (a standard station's files),
//   -77 in any unit, the layout's own mark of a slot without a value.
// In place of a missing reading the day or period takes FAO-56's own
// estimate from the temperatures, Rs = kRs sqrt(Tmax - Tmin) Ra (eq. 50), in
// MJ m-2 day-1; without a minimum temperature there is none, and the day or
// period gets no ET0. A station without radiation takes eq. 50 without a
// report.
//
// A solar radiation (Rs, or Rns, which stands for Rs (1 - albedo)) of 0 on a
// day with Ra above 0 is doubtful: no day of sun above the horizon is without
// diffuse light, and a 0 is most often a sensor that wrote nothing. It is
// named and used, as a doubtful humidity is. A sunshine of 0 hours is an
// overcast day, and a net radiation of 0 is possible: both are silent.
//
// A value no day can have (n/N above 1, an Rs above Ra) is not judged here:
// ET0MON refuses it, and its refusal is the one report of that day.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "et0/et0_report.h"
#include "et0/reading_text.h"

namespace zorval {

// The unit code of the radiation that eq. 50 estimates: Rs in MJ m-2 day-1.
inline constexpr int32_t kEstimatedRadiationCode = 3;

// The least net radiation a period can have, MJ m-2 day-1: no short-wave
// gain (Rns 0) and the most long-wave loss FAO-56 eq. 39 gives within the
// plausible ranges: the hottest air read (Tmax 50 C, so T = 323.16 K), the
// driest (ea 0: emissivity 0.34) under a clear sky (Rs/Rso 1: cloudiness
// 1.35 - 0.35 = 1). Rn = -Rnl = -sigma T^4 x 0.34, sigma = 4.903e-9 MJ K-4
// m-2 day-1 (eq. 40): -18.1807 MJ m-2 day-1.
float leastNetRadiation();

// The floor a negative net radiation of a period is compared with, in the
// unit of net radiation code IUNRAD as the cell is written: the least net
// radiation to the hundredth of a MJ, -18.18 MJ m-2 day-1 (code 5), and the
// same in the other units, -18180 kJ m-2 day-1 (code 8) and -18.18 / 0.0864
// = -210.42 W m-2 (code 11, to the hundredth). A reading equal to it is used.
float netRadiationFloor(int32_t IUNRAD);

// The floor as the note names it: its value with the decimals it is
// compared with, then its unit ("-18.18 MJ/m2/dia", "-18180 kJ/m2/dia",
// "-210.42 W/m2").
std::string netRadiationFloorText(int32_t IUNRAD);

// What a negative net radiation is: on a day of a daily column file
// missing, as every negative cell; for a month, a ten-day period or a
// standard station's slot a reading down to leastNetRadiation().
enum class NegativeNet : int32_t { missing, reading };

// What eq. 50 and the doubt of a 0 take of the day or period.
struct RadiationSky {
  bool withTmin = false;
  float TMAX = 0.0f;
  float TMIN = 0.0f;
  float RA = 0.0f;   // extraterrestrial radiation of the day or period, MJ m-2 day-1
  float N = 0.0f;    // maximum sunshine duration of the day or period, hours
  float kRs = 0.0f;  // the station's kRs for eq. 50
};

// What the station gives of one day's or period's radiation, and what was read.
struct RadiationReadings {
  bool column = false;         // the station measures radiation or sunshine
  float read = kNoNumberRead;  // the cell as written; kNoNumberRead: no number
  std::string text;            // the cell's text, where a reader has it
  int32_t IUNRAD = 0;          // the unit code of the reading (0 to 12)
  float divisor = 1.0f;        // the cell in its unit: read / divisor (J to MJ of records dated in cells)
  // A reading of code 0 (sunshine hours of the month) or 12 (Rs in kJ m-2
  // per month) is the total of a period of this many days, brought to one
  // day; 0 for a day's reading, which the code converts as it stands.
  int32_t periodDays = 0;
  RadiationSky sky;
  NegativeNet negativeNet = NegativeNet::missing;
  bool matrixFile = false;  // the reading comes from a file of the climate matrix layout (-77: no value)
};

enum class RadiationEquation : int32_t {
  asRead,        // the reading, in its unit, per day
  temperatures,  // Rs = kRs sqrt(Tmax - Tmin) Ra, FAO-56 eq. 50, MJ m-2 day-1
  none,          // no estimate without Tmin: no ET0
};

struct RadiationDecision {
  RadiationEquation equation = RadiationEquation::none;
  float RADIAC = 0.0f;    // the reading per day in the unit of IUNRAD, or Rs of eq. 50
  int32_t IUNRAD = 0;     // the unit code of RADIAC
  float RINS = 0.0f;      // what ET0MON takes, of kind IUNINS
  int32_t IUNINS = 0;
  bool missing = false;   // a reading was missing
  bool zeroSolar = false; // an Rs or Rns of 0 under a sky with Ra above 0: doubtful, used
  bool negativeNet = false;     // a net radiation below 0 a period can have: outside the plausible range, used
  bool belowLeastNet = false;   // a net radiation below netRadiationFloor(): missing
  float netMJ = 0.0f;           // the net radiation read, in MJ m-2 day-1 (negativeNet, belowLeastNet)
  bool doubtful() const { return zeroSolar || negativeNet; }
  bool reported() const { return missing || doubtful(); }
};

RadiationDecision decideRadiation(const RadiationReadings& r);

// Whether radiation unit code IUNRAD (0 to 12) gives a net radiation Rn.
inline bool netRadiationCode(int32_t IUNRAD) { return IUNRAD == 5 || IUNRAD == 8 || IUNRAD == 11; }

// Whether radiation unit code IUNRAD gives a solar radiation Rs (3, 6, 9,
// 12) or a net shortwave radiation Rns (4, 7, 10).
bool solarRadiationCode(int32_t IUNRAD);

// The lines under the report of a decision: the reading as written (or the
// cell's text, "branco" for a blank one) and why, then what the day or
// period takes, eq. 50 with its figures. Empty when nothing is reported.
std::vector<std::string> radiationNoteLines(const RadiationDecision& d, const RadiationReadings& r);

// How a path shows what its radiation decision reported.
struct RadiationRoute {
  // The day or period the entry belongs to in the note: its entries stand
  // together on one screen.
  std::string day;
  // The lines that head the entry of the day or period in the note of the
  // values estimated or doubtful: the day or period, and the variable (or
  // file) as the path names it.
  std::vector<std::string> head;
  // The report, with its pause, of a day or period left without ET0.
  std::function<void(const std::vector<std::string>& lines)> withoutEt0;
  // The report of a negative net radiation used, where the path reports a
  // reading outside its plausible range at once (the monthly and ten-day
  // columns: the report, then the wait for Enter); empty: it goes to the note.
  std::function<void(const std::vector<std::string>& lines)> outOfRange;
};

// The one way from a decision to the screen, on every path: a reading
// missing and estimated, and one used though doubtful, go to `note`, shown
// once at the end of the computation; a day or period left without ET0 is
// reported at once. False when the day or period gets no ET0.
bool routeRadiation(const RadiationDecision& d, const RadiationReadings& r, EstimatesNote& note,
                    const RadiationRoute& route);

}  // namespace zorval
