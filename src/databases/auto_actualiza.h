#pragma once
// The import of the databases of the data folder: every file named
// code + "_BAS.txt" is handed, by the kind letter of its title line, to the
// converter of that kind, which writes the system's own data files from its
// records. It runs each time a data folder is taken into use and writes over
// the files of the same names without asking.

#include <cstdint>
#include <functional>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"

namespace zorval {

// A converter: the database's file name (104 characters), the list of the
// files it makes, and a status that no converter sets.
using DATABASE_CONVERTER = std::function<void(Runtime&, const std::string&, MADE_FILES&, int32_t&)>;

// The converter of each kind. A kind without a converter is recognised and
// left as it is: nothing is written or listed for it.
struct DATABASE_CONVERTERS {
  DATABASE_CONVERTER crops;     // "C" in column 18 of the title
  DATABASE_CONVERTER soils;     // "S" in column 18
  DATABASE_CONVERTER schemes;   // "E" in column 18
  DATABASE_CONVERTER commands;  // "F" in column 19
};

// The converters of this system: crops, soils, irrigation schemes and
// commands.
DATABASE_CONVERTERS defaultConverters();

// Converts every database of the current folder, in the order of the
// listing (every name ending in "BAS.txt", looked for under the name less
// its last 8 characters + "_BAS.txt"), and returns in `lists` the codes of the crop and soil databases
// converted, each listed once; the lists of irrigation and plot bases stay
// empty. A database whose title holds no kind letter of this system (the
// plot and irrigation bases of the real-time program among them) is shown
// with its pause and left; the next one is converted.
void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists,
                    const DATABASE_CONVERTERS& converters = defaultConverters());

}  // namespace zorval
