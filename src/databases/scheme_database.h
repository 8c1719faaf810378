#pragma once
// The irrigation-scheme database: schemes side by side, three columns each,
// turned into one scheme file per scheme (name_ESQ.txt):
//   line 2   name, -, application rate in mm/h (none: depths in mm)
//   line 3   -, Io (% of the available water), -
//   line 4   -, Ioo (%), local coefficient
//   line 5   -, days before harvest without irrigation, efficiency
//   line 6   -, type (1, 3, 5 or 6), -
//   line 7   heading of the irrigation table
//   line 8+  day, month, depth in mm or irrigation time h:mm
// The whole database is read and checked before any file is written: the
// first fault is shown with its pause and no scheme file of the database
// changes. A type-3 scheme without irrigations holds records 1 and 2 only.

#include <cstdint>
#include <string>

#include "common/calendar.h"
#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// The reader of a run counts the days before harvest within one year.
inline constexpr int32_t kLongestNodFim = kLongestYearDays;

// What is wrong with a scheme of a scheme database, as its message says.
enum class SchemeFault { None, RepeatedName, Io, Ioo, Efficiency, NodFim, Type, Irrigations };

// The message of a scheme database's fault, on a cleared screen with the
// database's name and the scheme's, then the pause.
void showSchemeFault(Runtime& rt, const std::string& NOMBASE, const std::string& name, SchemeFault fault);

// Converts every scheme of the scheme database NOMBASE into a scheme file in
// the current folder. A header line (2 to 6) that is missing or empty, or
// the first faulty cell, ends the conversion with no file changed. The status
// is left as it is.
void LEBASESQUEMAS_ZORVAL(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t& status);

}  // namespace zorval
