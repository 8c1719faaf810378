#pragma once
// Soil moisture measured in the field, set against the season's simulated
// moisture: the file <code>_OBS.txt the user prepares, and the question that
// offers it after a season on a soil given by field capacity and wilting
// point.
//
// The file: record 1 holds the number of observations (0 to 470); then each
// observation is a date record or a number record. A record whose first field
// (up to a blank, TAB or comma) holds "/" or "-" is a date ("15/06", "15-06"),
// and the moisture follows on the same record ("15/06 31.2") or on the next;
// any other record holds the day, the month and the moisture. The moisture
// is the mean of the root zone, in % volume (soil kind 2) or % weight (kind 3).

#include <cstdint>
#include <string>

#include "balance/season_graphs.h"
#include "common/dates.h"
#include "common/records_calendar.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// The unit the observation file is read on.
inline constexpr int32_t kObservedMoistureUnit = 47;

// What is wrong with a refused file.
enum class ObservedFileFault {
  None,
  Count,       // the first record holds no count from 0 to 470
  Unreadable,  // an observation record does not read as day, month and moisture
  BadDate,     // a date that is no day and month (day 1 to 31, month 1 to 12)
  EndsEarly,   // the file ends before its last observation
};

struct ObservedFileRead {
  ObservedFileFault fault = ObservedFileFault::None;
  int32_t item = 0;     // the observation at fault, from 1
  int32_t outside = 0;  // observations left out, before the first or after the last stage date
  std::string why;      // what is wrong with a date
};

// The crop season the observations are placed in.
struct ObservedSeason {
  const CALENDAR_TABLES& calendar;
  const SOIL_PROFILE& soil;
  int32_t NFASE = 0;
  const FArray<int32_t, 6>& JULAN;
  const FArray<float, 6>& PROFRA;
  CALENDAR_START start{};  // the crop's first stage date, which its calendar begins with
};

// Reads the file into `obs`: each observation inside the season gets its day
// number, its moisture and the water above the wilting point that the root
// zone of that day holds at it (mm). A refused file leaves NOBS at 0.
ObservedFileRead readObservedMoisture(Runtime& rt, const std::string& name, const ObservedSeason& season,
                                      ObservedMoisture& obs);

// The question and the choice of the file, on the screen. Returns the graph
// code for the soil-water windows: kGraphWithObservations with `obs` filled
// when a file was read, kGraphSoilWater otherwise. CODFIC stands in for a
// blank code.
int32_t offerObservedMoisture(Runtime& rt, const ObservedSeason& season, const std::string& CODFIC,
                              ObservedMoisture& obs);

}  // namespace zorval
