#pragma once
// An ET0 file or a precipitation file typed at the keyboard: ESCFEP settles
// the names from the codes (and, for a file about to be created, whether to
// write over an existing one), EVAPRE asks the header and PERTEM the rows.
// The file is written whole once its last row is typed, or not at all.

#include <cstdint>
#include <string>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// File kinds, which are also the units the files are written on.
inline constexpr int32_t kClimateKindEt0 = 1;
inline constexpr int32_t kClimateKindPrecip = 2;
// File selectors of ESCFEP: both names, or the kind's alone.
inline constexpr int32_t kBothClimateFiles = 0;

// Builds NOMFIC(3) from CODEVA and NOMFIC(4) from CODPRE (selector 0 both,
// 1 the ET0 name, 2 the precipitation name). With IFLAG 1 (a file about to
// be created) an existing file is either written over (after <SIM>) or a new
// code is asked, and the name of the file to create is shown; any other
// IFLAG only builds the names, the screen untouched.
void ESCFEP(Runtime& rt, std::string& CODEVA, std::string& CODPRE, FArray<std::string, 5>& NOMFIC, int32_t IFLAG,
            int32_t selector);

// The header and the rows of a new climate file of kind MENUEP, named
// NOMFIC. IERR 1 when the user left at the number of years (no file
// written), else 0. `cal` is the lent calendar, rotated to the file's first
// month with February of 29 days when the tables were not rotated yet
// (IREF 0, then 1).
void EVAPRE(Runtime& rt, int32_t MENUEP, const std::string& NOMFIC, const std::string& CODEVA,
            const std::string& CODPRE, CALENDAR_TABLES& cal, int32_t& IREF, int32_t& IERR);

// The rows of NANOS years from `firstYear`, months NC1 to NC2 of MES (the
// calendar rotated to the first month NCL1), written to `unit` (1 ET0,
// 2 precipitation), which the caller opened and gave lines 1 to 3.
void PERTEM(Runtime& rt, int32_t NANOS, int32_t ITEMPO, int32_t firstYear, const FArray<std::string, 12>& MES,
            int32_t NC1, int32_t NC2, int32_t NCL1, int32_t unit);

// Whether day `day` of calendar month `month` exists in `year`: February has
// 29 days in years divisible by 4.
bool calendarDayExists(int32_t day, int32_t month, int32_t year);

// Whether a typed row may be written: values of 0 or more (ET0 at most 15
// is checked apart), and in a daily file -77 exactly on the days that do
// not exist in the row's months of that year. `months` are the calendar
// month numbers of the row's values.
bool climateRowAcceptable(int32_t ITEMPO, int32_t day, int32_t year, const FArray<float, 12>& V,
                          const FArray<int32_t, 12>& months, int32_t NC2);

}  // namespace zorval
