#pragma once
// Values per time period of a crop season: the Kc a crop file gives per month
// or per ten-day period (Kc code 0), typed and written after the code record,
// or shown as a table; and the base-data tables of the Kc, or of the
// capillary-rise potential, per month, ten-day period or day.

#include <cstdint>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

// How the table is used.
inline constexpr int32_t kPeriodEntry = 0;    // the values are typed and written to the crop file
inline constexpr int32_t kPeriodDisplay = 1;  // the values are shown

// Results (IERR).
inline constexpr int32_t kPeriodValuesDone = 0;
inline constexpr int32_t kPeriodValuesWrong = 2;  // <NÃO> to the values of a file shown
inline constexpr int32_t kPeriodValuesBack = 4;   // the way back from the time-step menu

// What the table is asked to do.
struct KC_PERIOD_USE {
  int32_t IANO = 0;          // 0 entry or display of a crop file; -1 a base-data view
  int32_t NC1 = 0;           // first and last month of the season, positions of the crop's calendar
  int32_t NC2 = 0;
  int32_t entry = kPeriodEntry;
  int32_t IMUDA = 0;         // 0 new or read, 4 Kc changed: the values are asked (entry) or confirmed
                             // (display); any other change writes the values held back unchanged
  int32_t IGKC = 1;          // 1 crop coefficients, 2 capillary-rise potential (base-data views)
  int32_t firstDay = 0;      // day of the month of the first and of the last stage date
  int32_t lastDay = 0;
};

// Entry (use.entry 0): with IMUDA 0 or 4 the time-step menu sets IT1 (1
// monthly, 3 ten-day; its way back returns IERR 4 having written nothing),
// then the values of months NC1..NC2 are typed (ten-day: the periods of the
// season only, the others 0) and confirmed; with another IMUDA the values held
// in DKC and their step IT1 are written back as they are. The section goes to
// `draft`: a record IT1, NC1, NC2, then the values (monthly: six to a record;
// ten-day: one record of three values per month).
// Display (use.entry 1): the values of DKC with the step IT1 (1, 3 or 31,
// daily only in a base-data view) as a table on the screen, calendar `cal`
// (MES; ISOMA of the monthly step for the daily table). A crop file's values
// end with the question whether they are correct (<NÃO>: IERR 2); a base-data
// view ends with a pause and closes the crop unit. ITEMPO is set to IT1.
void CCULPT(Runtime& rt, CropFileDraft* draft, const KC_PERIOD_USE& use, const CALENDAR_TABLES& cal,
            FArray<float, kMaxKcPoints>& DKC, int32_t& ITEMPO, int32_t& IT1, int32_t& IERR);

}  // namespace zorval
