#pragma once
// The data folder and the data-folder file "diretoria.dat" of the start
// folder: record 1 the data folder (264 characters), record 2 the graph
// window width, a TAB and the height, (I5, A1, I5). The file is read on the
// main menu's first display (readFolderSettings, menus/menus_main.h).

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "shell/run_state.h"

namespace zorval {

// Writes the data-folder file of the start folder DIRET0 with the data folder
// DIRET and the graph size. A file that cannot be written is reported in one
// line, with a pause; nothing else changes.
void ALTERA_DIR(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, const GRAPH_WINDOW_SIZE& size);

// The folder-change dialogue: shows the data folder and asks whether to change
// it; a typed folder that can be entered becomes the current folder and DIRET
// (as an absolute path) and the file is rewritten. A folder that cannot be
// entered, or longer than 264 characters, is erased and asked again; "0"
// starts the dialogue again; an empty reply or "<NÃO>" changes nothing.
// The drive is shown blank: folders have no drive here.
void DEFEIT(Runtime& rt, const std::string& DIRET0, std::string& DIRET, const GRAPH_WINDOW_SIZE& size);

}  // namespace zorval
