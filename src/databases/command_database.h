#pragma once
// The command database: records one after the other, each a line per value
// (a label, then the value in the cell after it), turned into one command
// file per record (code_REG.txt) that a run takes its codes from:
//   1 command file code   2 comment   3 crops, up to three joined by "+"
//   4 soil   5 ET0 station   6 rain station   7 output code   8 years
//   then for each crop its scheme, restriction and capillary-rise codes.
// A record is read whole before its file is written; a record cut short
// ends the database, the files of the records before it kept.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// Converts every record of the command database NOMBASE into a command file
// in the current folder, and lists each file written in `made`. A record of
// more than three crops, or whose code would leave the folder, is shown with
// its pause and passed over. The status is left as it is.
void LEBASECOMANDO_ZORVAL(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t& status);

}  // namespace zorval
