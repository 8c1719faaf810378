#pragma once
// The codes the menus of the main program return, named once for the menus
// that return them and the main program that acts on them. The numbers are
// those the program has always used; the option number printed in a line is
// not its code.

#include <cstdint>

namespace zorval {

// "A) MENU INICIAL" (MENUG).
inline constexpr int32_t kMainFolderChange = 0;  // "Opção 5"
inline constexpr int32_t kMainFileWork = 1;
inline constexpr int32_t kMainBaseData = 2;
inline constexpr int32_t kMainSimulation = 3;
inline constexpr int32_t kMainEt0 = 4;
inline constexpr int32_t kMainEnd = 5;           // "Opção 7"
inline constexpr int32_t kMainGraphSize = 6;
inline constexpr int32_t kMainScenarios = 7;     // the blank lines below the last option

// "B)INDICAÇÃO DO TIPO DE FICHEIRO:" (MENUD); 0 is back to the main menu. The
// same variable carries two modes that are no line of the menu.
enum FileTypeMode : int32_t {
  kFileTypeBack = 0,
  kFileTypeCropSoil = 1,
  kFileTypeClimate = 2,
  kFileTypeIrrigation = 3,
  // The base data shown through the crop and soil files, with the menu left
  // out; MENU2 says which.
  kFileTypeBaseData = -8,
  // The P-ETc consultation of the base data, which uses the set-up of a run
  // without the soil and leaves it before the irrigation data.
  kFileTypeConsultation = -90,
};

// "T) DADOS DE BASE PARA O BALANÇO HIDRICO" (MENU2); 0 is back.
inline constexpr int32_t kBaseDataBack = 0;
inline constexpr int32_t kBaseDataParameters = 1;
inline constexpr int32_t kBaseDataKc = 2;
inline constexpr int32_t kBaseDataCapillaryRise = 3;
inline constexpr int32_t kBaseDataRainDeficit = 4;  // P-ETc over the irrigation season

// "Z) NOVO BALANÇO HIDRICO ..." (IPABAL): the element a new balance changes.
// kNewRun is also a run started from the main menu.
inline constexpr int32_t kNewRun = 0;
inline constexpr int32_t kNewBalanceIrrigation = 1;
inline constexpr int32_t kNewBalanceYear = 2;
inline constexpr int32_t kNewBalanceCrop = 3;
inline constexpr int32_t kNewBalanceSoil = 4;
inline constexpr int32_t kNewBalanceEt0Station = 5;
inline constexpr int32_t kNewBalanceRainStation = 6;
inline constexpr int32_t kNewBalanceOutputName = 7;
inline constexpr int32_t kNewBalanceCommandFile = 8;

// "F)COEFICIENTES CULTURAIS (Culturas tipo 1):" and "G) ... (Culturas tipo 2) :"
// (MENUCC): how the Kc of a crop is given. 0 keeps the Kc of the file, offered
// only when a file is changed.
inline constexpr int32_t kKcMenuKeepFile = 0;
inline constexpr int32_t kKcMenuStagesOrCuts = 1;  // by crop stages (kind 1), from the cut dates (kind 2)
inline constexpr int32_t kKcMenuPerPeriod = 2;
inline constexpr int32_t kKcMenuGivenDays = 3;

// "COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)" (LKCINI): the
// printed option numbers are not the codes.
inline constexpr int32_t kKciniBack = 0;       // "Opção 4"
inline constexpr int32_t kKciniComputed = 1;   // "Opção 2"
inline constexpr int32_t kKciniAutomatic = 2;  // "Opção 3"
inline constexpr int32_t kKciniTyped = 5;      // "Opção 1"

// "E)         ESCOLHA DO TIPO DE CULTURA :" (ICULT): the kinds of crop 1 to 3,
// as the crop file holds them, or 0 for the way back.
inline constexpr int32_t kCropKindBack = 0;

// "ALTERAÇÃO DAS DATAS DAS FASES DO CICLO VEGETATVO:" (IMD); no way back.
inline constexpr int32_t kDatesChangeOnly = 1;   // "Opção 1: Muda apenas as datas"
inline constexpr int32_t kDatesNewFile = 2;      // "Opção 2: ..." the dates, the kind or the whole file again
inline constexpr int32_t kDatesKeep = 3;         // "Opção 3: Continua ... mantendo as datas indicadas"

// "INTRODUÇÃO DE COEFICIENTES CULTURAIS POR PERIODO DE TEMPO": the menu's own
// codes; the ten-day line returns 2, which the Kc-per-period dialogue turns
// into the time-step code of ten-day values.
inline constexpr int32_t kKcStepBack = 0;
inline constexpr int32_t kKcStepMonth = 1;
inline constexpr int32_t kKcStepTenDay = 2;

// "D) CRIAÇÃO / LEITURA DO FICHEIRO AGRONOMICO :": the mode that shows the
// creation variant, and the codes of both variants.
inline constexpr int32_t kFileMenuCreate = 1;
inline constexpr int32_t kFileKindBack = 0;
inline constexpr int32_t kFileKindCrop = 1;
inline constexpr int32_t kFileKindSoil = 2;

// The create-or-read button line (MENU_LE_CRIA).
inline constexpr int32_t kLeCriaBack = 0;
inline constexpr int32_t kLeCriaCreate = 1;
inline constexpr int32_t kLeCriaRead = 2;

}  // namespace zorval
