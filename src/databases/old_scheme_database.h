#pragma once
// The older scheme database: one record of 3 lines per scheme, turned into a
// scheme file of its first two records (type; initial soil water of the sown
// zone and of the lower layers, days before harvest without irrigation):
//   1  scheme code, a label, type (1, 3, 5 or 6)
//   2  label, initial soil water of the sown zone, of the lower layers
//   3  label, days before harvest without irrigation
// The values are written as the database gives them; a type-3 scheme too
// gets these two records only.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// Converts every record of the older scheme database NOMBASE into a scheme
// file in the current folder; NESQ is the number of files written. A record
// with a faulty code or value is shown with its pause and skipped; a record
// cut short ends the conversion, and so does a file that cannot be written.
// The status is left as it is.
void LEBASESQUEMAS(Runtime& rt, int32_t& NESQ, const std::string& NOMBASE, MADE_FILES& made, int32_t& status);

}  // namespace zorval
