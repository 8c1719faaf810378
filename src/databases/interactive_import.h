#pragma once
// The import of one database chosen by its kind, and the lists of the
// databases the automatic import converted, shown in the file chooser.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"
#include "frame/farray.h"

namespace zorval {

// Lists the databases of the kind (databaseTitle) in the current folder and
// converts the one the user picks, then shows the files made from it. A crop
// database with a sowing table beside it (its code + "_data_sem.txt") is
// converted once per region of the table. Kind 5 goes to the older scheme
// converter. The plot and irrigation bases (kinds 3 and 4) have no converter
// in this system: their kind is named on the screen with the pause. No
// database of the kind: the message, the pause, and `status` 0; the way back
// from the chooser leaves `status` as it is.
void BASEDADOS(Runtime& rt, int32_t kind, int32_t& status);

// Shows the first `count` names (at most 70) of a list of converted databases
// of kind 1 to 4 in the file chooser, under the title of the kind, and waits
// for the pause.
void MOSTRA_BASES(Runtime& rt, int32_t kind, int32_t count,
                  const FArray<std::string, kMaxListedDatabases>& names);

}  // namespace zorval
