#pragma once
// Where the codes of a simulation run come from (IBATCH): the run-type menu
// sets it, the graph menu of a series asks for a new command-file run, and
// the climate files take the years of a command file from it.

#include <cstdint>

namespace zorval {

enum RunSource : int32_t {
  kTypedCodes = 0,          // typed at the prompts
  kCommandFileCodes = 1,    // read from a command file
  kNewCommandFileRun = 99,  // the graph menu's "Novo ficheiro de comando": a command-file run at once
};

}  // namespace zorval
