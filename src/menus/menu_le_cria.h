#pragma once
// The create-or-read question of the data-file dialogues: a line of three
// buttons under the dialogue's title.

#include <cstdint>
#include <string>

#include "common/runtime.h"

namespace zorval {

// Clears the window, writes `title` in red at row 1, column 2, and shows
// "Clik em <criar ficheiro> ou <ler ficheiro existente> ou <voltar>" on row 3
// from column 3. Returns in `code` kLeCriaCreate (1), kLeCriaRead (2) or
// kLeCriaBack (0) (menu_codes.h); a click between the buttons is ignored.
void MENU_LE_CRIA(Runtime& rt, const std::string& title, int32_t& code);

}  // namespace zorval
