#pragma once
// The one-day ET0 screen: the user types the station data of a single day and
// reads its Penman-Monteith ET0 with every intermediate term. Nothing is kept
// in the data folder; the result goes through a scratch file on unit 13.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "et0/et0_methods.h"
#include "et0/humidity_decision.h"
#include "et0/radiation_decision.h"
#include "frame/farray.h"

namespace zorval {

// The lines of the form: 70 characters each, room for 100, lines 1 to 21 used.
using OneDayForm = FArray<std::string, 100>;
inline constexpr int32_t kOneDayFormLines = 21;
inline constexpr int32_t kOneDayLineLength = 70;

// The values of one day as typed on the form.
struct ONE_DAY_DATA {
  std::string date;     // the date as typed (10 characters)
  int32_t IDIA = 0;     // day of the month
  int32_t IMES = 0;     // month 1..12
  int32_t IANO = 0;     // year 1900..3000
  float RLAT = 0.0f;    // latitude, decimal degrees, north positive
  float ALTIT = 0.0f;   // altitude (m)
  float ANEM = 0.0f;    // anemometer height (m); 0 = no wind measured, 2 m/s at 2 m
  int32_t IUNRAD = 0;   // radiation unit code 0..11 (0: none, Rs from the temperature range)
  int32_t IUNVEN = 1;   // wind unit: 1 m/s, 2 km/h
  float TMAX = 0.0f;
  float TMIN = 0.0f;
  float HUMMAX = 0.0f;  // %
  float HUMMIN = 0.0f;  // %; 0 makes HUMMAX the mean humidity of the day
  float VENTO = 0.0f;   // wind speed in the unit IUNVEN
  float RADIAC = 0.0f;  // sunshine hours or radiation in the unit of IUNRAD
};

// Runs the screen until the user leaves it: by -99 at the first prompt, which
// sets IERR to 1, or by "<FIM>" after a result, which leaves IERR as it was.
void EVAP1DIA(Runtime& rt, int32_t& IERR);

// Clears the window and draws the form: the title in red on row 2, an empty
// row, form lines 1..count (first 60 characters of each), then the prompt
// line's first 40 characters with the cursor left after them for the reply.
void ESCREV_1_DIA(Runtime& rt, const OneDayForm& VECTOR_LINHA, int32_t count, const std::string& promptLine);

// The ET0 of the typed day by Penman-Monteith with the default coefficients:
// writes the date line and the 12-line report block to unit 13, which must be
// open. A day the method refuses writes nothing and returns the reason. The
// anemometer height must already be above 0 (the screen turns 0 into 2 m).
// The day must be a date of the calendar (month 1..12). `et0`, when given,
// receives the day's ET0; `refused`, when given, the terms of a day refused
// for its result (refusedForResult); `note`, when given, the lines that name
// the radiation typed as the station paths name it (an Rs or Rns of 0,
// doubtful and used), without a head: the day stands above the result.
Et0Status CALCULO_1DIA(Runtime& rt, const ONE_DAY_DATA& day, float* et0 = nullptr, Et0MonTerms* refused = nullptr,
                       EstimatesNote* note = nullptr);

// The humidity typed as the readings decideHumidity takes: HRmax, and HRmin
// unless it is 0, which makes HRmax the mean humidity of the day.
HumidityReadings typedHumidity(const ONE_DAY_DATA& day);

// The radiation typed, as decideRadiation takes a station's reading, on a
// day of extraterrestrial radiation RA and maximum sunshine N. Code 0 types
// no value: the day has none to decide. The form takes 0 or more, so the
// decision uses the value as typed: no floor, mark or estimate of the
// station paths reaches it.
RadiationReadings typedRadiation(const ONE_DAY_DATA& day, float RA, float N);

// Day of the year of a date, February of 29 days in years divisible by 4.
int32_t oneDayOfYear(int32_t IDIA, int32_t IMES, int32_t IANO);

}  // namespace zorval
