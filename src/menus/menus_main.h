#pragma once
// The menus of the main program: the main menu, the file-type and base-data
// menus, the run-type menu, the initial-moisture question, the new-balance
// menu and the graph menu of a run. Each writes its title and lines, hands
// them to the click-menu engine and returns the code of the clicked line;
// callers act on the code, never on the option number printed in the line.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "menus/menu_codes.h"

namespace zorval {

// Width of a folder field of the data-folder settings.
inline constexpr std::size_t kFolderLength = 264;
// The graph window size the program starts with.
inline constexpr int32_t kDefaultGraphWidth = 400;
inline constexpr int32_t kDefaultGraphHeight = 215;
// Unit of the data-folder file "diretoria.dat".
inline constexpr int kFolderFileUnit = 75;
inline constexpr const char* kFolderFileName = "diretoria.dat";

// The data-folder file of a start folder: the folder, "/", "diretoria.dat".
std::string folderSettingsFileName(const std::string& DIRET0);

// The first display's work: DIRET0 = the current folder; when the start
// folder holds "diretoria.dat", its record 1 is the data folder (a blank or
// missing record 1 counts as no file) and its record 2 the graph size (taken
// only when both values exceed 100 pixels and are at most 4000, the sides
// the size dialogue takes, else 400 x 215; kept as it was
// when the record is missing or not two integers); then the current folder
// becomes the data folder, stored as an absolute path. A data folder that
// cannot be entered, or whose absolute path is longer than 264 characters,
// leaves the start folder as the data folder.
void readFolderSettings(Runtime& rt, std::string& DIRET, std::string& DIRET0, int32_t& NXPIXEL, int32_t& NYPIXEL);

// "A) MENU INICIAL": the kMain... codes of menu_codes.h. On the first display
// (IDEF = 0) it reads the data-folder settings; IDEF is then 1.
void M_MENU_INICIAL_ZORVAL(Runtime& rt, int32_t& MENUG, std::string& DIRET, std::string& DIRET0, int32_t& IDEF,
                           int32_t& NXPIXEL, int32_t& NYPIXEL);

// "B)INDICAÇÃO DO TIPO DE FICHEIRO:": 1 crop and soil, 2 climate, 3 scheme,
// restriction and capillary rise, 0 back.
void M_TIPO_FICHEIRO(Runtime& rt, int32_t& MENUD);

// "T) DADOS DE BASE PARA O BALANÇO HIDRICO": 1 parameters, 2 Kc, 3 G,
// 4 P-ETc, 0 back.
void M_DADOS_DE_BASE_DO_BALANCO(Runtime& rt, int32_t& MENU2);

// Whether the first crop of a year starts with the soil water the last crop
// of the year before left: 1 yes, 0 no.
void M_HUMIDADE_INICAL_SIM_NAO(Runtime& rt, int32_t& ISEBAL);

// "Z) NOVO BALANÇO HIDRICO ...": the element to change (kNewBalance...), a
// command file to write (kNewBalanceCommandFile) or back to the main menu (kNewRun).
void M_ALTERA_1ELEMENTO_NOVOBAL(Runtime& rt, int32_t& IPABAL);

// "S) IDENTIFICAÇÃO DOS CODIGOS DOS FICHEIROS DE DADOS": 1 typed codes,
// 2 command file, 0 back.
void M_TECLADO_FICHEIROBATCH(Runtime& rt, int32_t& IBAT);

// "D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS", the one-year variant when
// IFANO = IIANO, the series variant otherwise. One year: 1 graph (IFLGRAF
// becomes 2), 0 back, 2 "Ajuda" (returned as it is). Series: 1 one year,
// 2 the mean year, 0 back, 3 a new command file (only when IBATCH is
// kCommandFileCodes; IBATCH becomes kNewCommandFileRun, menus/run_source.h);
// IFLGRAF takes the code.
void M_REPRESENTACAO_GRAFICA(Runtime& rt, int32_t& MGRAF, int32_t IIANO, int32_t IFANO, int32_t& IFLGRAF,
                             int32_t& IBATCH);

}  // namespace zorval
