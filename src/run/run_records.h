#pragma once
// The data of one simulation run that the main program keeps beside its
// codes and folders: the crop, the climate year, the crop coefficients, the
// irrigation data of the current crop, and what the season balance hands
// back. They keep their values from one run to the next unless a step of the
// run sets them, so that a new balance on one element finds the others.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/balhid.h"
#include "balance/curve_points.h"
#include "balance/period_balance.h"
#include "balance/period_lines.h"
#include "balance/records_season.h"
#include "climate/climate_run.h"
#include "climate/records_climate.h"
#include "common/calendar.h"
#include "crop_soil/kc_initial.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/records_crop.h"
#include "irrigation/irrigation_block.h"
#include "irrigation/records_irrigation.h"
#include "irrigation/water_restrictions.h"

namespace zorval {

// The last stage date of the last crop of a sequence, from the command file.
struct SEQUENCE_END {
  int32_t IDCF = 0;  // day
  int32_t IMCF = 0;  // month
};

// Where the irrigation data of the current crop come from in a run of typed
// codes.
enum IrrigationSource : int32_t {
  kIrrigationOfTheRun = 0,         // the run's own way: read, kept by a new balance, or asked
  kIrrigationAskedAgain = 1,       // the next crop of a typed sequence: asked on the screen, never kept
  kIrrigationFromSchemeFiles = 2,  // a later year of a typed sequence: read from the crops' scheme files
};

// What the years of a series run to their end leave for its summary, kept
// at the end of the last crop of each: a series that stops part-way through
// a year is summed up from the years before it, whatever that year had begun
// (a sequence's first crops, a balance that stalled, a crop read again).
struct YEARS_RUN {
  int32_t lastYear = 0;     // the last year run to its end; 0 none yet
  FArray<float, kLongestYearDays> SOM_REG_DIA{};  // their daily irrigation summed, mm, by day of the mean year
  int32_t NC2 = 12;         // water-year month of the last crop's last stage date
  int32_t IDIF = 1;         // day of the month that stage date runs as
  int32_t IP1 = 1;          // first and last day of the mean year's irrigation list
  int32_t IP2 = 0;
};

// Where a series that has run some of its years stopped: the year, and the
// stop code (0 when the run was left for the main menu).
struct SERIES_STOP {
  int32_t IANO = 0;  // 0: the series did not stop
  int32_t code = 0;
};

struct SIMULATION_RUN {
  // Years of the run and the climate series of the current year.
  CLIMATE_YEARS years;          // IANO, IAN1, IIANO, IFANO, ISEQUE, ITERMI
  CLIMATE_SERIES climate;
  CLIMATE_RUN_FILES climateFiles;  // the climate files held from one year of a series to the next
  ET0_BELOW_ZERO_HELD et0Held;  // the values below 0 of the ET0 file last read, named for the season that takes them
  ET0_NAMED et0Named;           // the ET0 values below 0 the run has named; a new run or balance empties it
  int32_t IANK = 1;             // index of the current year, the row of CONSUM
  int32_t IPABAL = 0;           // element changed by the new-balance menu "Z)" (its codes in
                                // menus/menu_codes.h); 0 a new run
  int32_t newBalance = 0;       // 1: the run was taken up again from the new-balance menu "Z)"
  std::string commandFileName;  // name of the command file of the run, for the climate reader's messages

  // The current crop and its crop coefficients.
  CROP_PARAMETERS crop;
  KC_SERIES kc;
  int32_t IT1 = 0;              // time step of the Kc values as read
  float VOLPREINI = 0.0f;       // automatic initial-stage Kc: least wetting depth, mm
  ComputedPeriodBalance computedPeriod = BALSOL;  // the season balance's period balance (tests stand in)
  SearchPassSeen searchPassSeen;  // told each search pass of scheme 4 (tests record them)
  float DIASPREINI = 0.0f;      // automatic initial-stage Kc: wetting events of the stage
  // The crop file's least wetting depth (mm), kept while the crop is not read
  // again: VOLPREINI goes to 0 before every final run, and each later year of
  // a series works out its own initial-stage Kc from this.
  float cropVOLPREINI = 0.0f;
  int32_t NC1 = 0, NC2 = 0;     // water-year positions of the current crop's first and last stage months
  int32_t firstStageDay = 0;    // JULAN(1) of the first crop
  int32_t IPRI = 0, IPRF = 0;   // periods from the current crop to the end of a sequence
  SEQUENCE_END sequenceEnd;     // cleared by the run reset
  int32_t typedKc = 0;          // 1: the crop file is not read again once (typed initial Kc)
  INITIAL_KC_START initialKc;   // the daily first estimate of the initial-stage Kc

  // Result files and the irrigation data of the current crop.
  int32_t ITODOS = 0;           // 1: per-stage, per-month and irrigation-list files too
  int32_t ISAI = 0;             // 1: the reports go to the results report
  SCHEME_HEADER scheme;
  SCHEME_THRESHOLDS thresholds;
  IRRIGATION_CALENDAR irrigations;
  // The given calendar as it was read or typed, before a season left out the
  // irrigations it does not take: a new balance of another year, crop or
  // station places it on its own calendar, where it may take them.
  IRRIGATION_CALENDAR givenIrrigations;
  WATER_RESTRICTIONS restrictions;
  int32_t NR_INI = 0;           // day number of the first given irrigation
  int32_t IPT = 0;              // 0: no capillary rise inside the season
  int32_t irrigationSource = kIrrigationOfTheRun;  // where the current crop's irrigation data come from
  RUN_ONLY_VALUES runOnly;      // restriction and capillary rise given for this run only
  FArray<int32_t, 3> runOnlyCrop{};  // 1: that crop's restriction or capillary rise was given for this run only

  // The balance's own blocks and what its final run hands back.
  SEASON_TOTALS totals;
  CURVE_POINTS points;
  PERIOD_LINES lines;
  float R00 = 0.0f;             // initial reserve of the root zone, mm
  float R0 = 0.0f;              // reserve at the end of the last balance, mm
  float PROFLI = 0.0f;          // root depth at the end of the last balance, m
  float CAUDA0 = 0.0f;          // highest peak-period flow of the year, l/s/ha
  float QUEBRA = 0.0f;          // yield loss, a fraction
  int32_t MGRAF = 0;

  // A series of years or a sequence of crops: what the end of each crop
  // keeps for the series table, the series summary and the graphs.
  FArray2<float, 3, 7> RMAT{};  // the first year's line of the series table, one row per crop
  bool seriesTableStarted = false;  // the heading and the first year's lines are written
  std::vector<int32_t> yearsLeftOut;  // later years of the series that could not run, named
  YEARS_RUN yearsRun;            // what the years run to their end leave for the summary
  SERIES_STOP stop;              // the year the series stopped in, its years from there not run
  int32_t RMATYEAR = 0;          // the year that line was run in, which labels it
  float earlierCropsIrrigation = 0.0f;  // CONSUM(IANK, 38) after the previous crop of the year
  int32_t NC11 = 1;             // water-year month of the first crop's first stage date
  int32_t IDI1 = 1;             // day of the first crop's first stage date
  int32_t MESIGRAF = 1;         // calendar month of the first crop's first stage date
  FArray<float, 12> SMEDMES{};  // mean requirement per month, from the series summary
  int32_t IFLGRAF = 0;          // graph choice handed to the bar chart
  int32_t IRANO = 0;            // year of the bars drawn last
};

}  // namespace zorval
