#pragma once
// The help reader: finds a topic's key line in the help file and shows the
// topic's text page by page, with a pause after each page.
//
// The help file ("help_zorval_veldro.txt", Windows-1252 text, lines cut or
// padded to 80 characters): a topic starts at its key line (the key alone from
// column 1, such as "<HELP1-1-1a>", within the first 5000 lines); a line
// beginning with ">" ends a page, 26 text lines end a page by themselves; a
// line beginning with "<" (the next key, as a rule) ends the topic. Neither
// the key line nor the ">" and "<" lines are shown.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// The unit the help file stays open on for the whole program.
inline constexpr int kHelpUnit = 96;
inline constexpr const char* kHelpFileName = "help_zorval_veldro.txt";
// The key of a menu option that has no help.
inline constexpr const char* kNoHelpKey = "<NAO DISPONIVEL>";

using HelpPage = FArray<std::string, 30>;

// Shows the topic of key CARHELP (a 20-character field) from the help file open
// on `unit`. `status`: 0 a topic was found, 1 the key was not found, 2 help is
// not available (rt.ui.helpAvailable is 0); left as it was for the key
// "<NAO DISPONIVEL>", which says that the option has no help. The unit is left
// at its start. A file that ends inside the topic shows what was gathered as
// the last page.
void LEHELP(Runtime& rt, const std::string& CARHELP, int32_t unit, int32_t& status);

// One page: a cleared screen, lines 1..n of VECTEXTO one per row from the top
// (80 characters each), and the pause.
void MOSTRAHELP(Runtime& rt, const HelpPage& VECTEXTO, int32_t n);

}  // namespace zorval
