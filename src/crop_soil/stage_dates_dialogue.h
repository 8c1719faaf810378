#pragma once
// The crop kind and the stage dates of a crop, asked on a text screen: the
// first step of the crop file dialogue, for a new crop file and for a change
// of the stage dates of an existing one. It writes no file.
//
// Stages are A (sowing or start of irrigation) to F (harvest or end of
// irrigation); crops of kinds 2 and 3 have A and F only. Once date A is given
// the calendar is rotated to its month, February of 29 days, and every day
// number of the crop (stage dates, Kc points, cut dates) counts on it.

#include <cstdint>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "crop_soil/records_crop.h"

namespace zorval {

// IMUDA: 0 new dates, the crop kind asked first; 1 a change of the dates the
// crop already has (NFASE, FASE, ID, IMF of the crop held). On return IMUDA is
// 0 when the user asked for a new file ("-1", or option 2 of the change menu)
// or went on with the dates given (option 3). ICULT 0 when the user left the
// kind menu; otherwise FASE(1) is "A", the letters rise from A to F, the day
// numbers JULAN rise strictly on the calendar `cal`, and NFASE is at least 2
// (2 for kinds 2 and 3). The calendar becomes the crop's own calendar with
// 29 February, from the month of date A (datesCalendar), and IFLREF is set
// to 1, whenever date A is typed; a date A kept with ENTER leaves it as it
// was.
void DATAS(Runtime& rt, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal, int32_t& IFLREF);

}  // namespace zorval
