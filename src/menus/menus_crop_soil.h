#pragma once
// The menus of the crop and soil file screens: what to change in a crop file
// just shown, and how the layers of a new soil file are described.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:". Returns in `code` 1 stage dates,
// 2 readily available water, 3 root depth, 4 Kc data or cut dates, 5 Ky, 6 the
// whole file, 7 nothing to change (the way out). The Kc line is offered when
// `kcLine` is above 0; it reads "Datas dos cortes e coef. culturais" when
// `cutWording` is not 0 (the Kc comes from the cut dates), else "Coeficientes
// culturais". Lines from row 6; eight empty lines are written after the click.
void M_ALTERACAO_PARAMETROS_CULTURAIS(Runtime& rt, int32_t& code, int32_t cutWording, int32_t kcLine);

// "I) PARAMETROS PEDOLOGICOS:". Returns the soil data kind 1, 2 or 3, or 0 for
// the way back; the help line shows its topic and the menu again.
void M_TIPO_PARAMETROS_SOLO(Runtime& rt, int32_t& code);

// "PASSO DE TEMPO PARA O CALCULO:". Returns the time-step code 1 (monthly),
// 3 (ten-day) or 31 (daily); it has no way back.
void M_DEFINE_PASSO_TEMPO(Runtime& rt, int32_t& ITEMPO);

// The information pages of the crop file and of the soil file: each topic
// shows its help text and the page again, until "<continuar o programa>".
void M_INFORMA_PARAMETROS_CULTURAIS(Runtime& rt);
void M_INFORMA_PARAMETROS_PEDOLOGICOS(Runtime& rt);

// "D) CRIAÇÃO DO FICHEIRO AGRONOMICO :" (mode kFileMenuCreate, with the two
// information pages, which show the menu again when left) or "D)  LEITURA DO
// FICHEIRO AGRONOMICO :" (any other mode). Returns kFileKindCrop,
// kFileKindSoil or kFileKindBack (menu_codes.h).
void M_FICHEIRO_CULTURA_SOLO(Runtime& rt, int32_t mode, int32_t& code);

// "F)COEFICIENTES CULTURAIS (Culturas tipo 1):". Returns in MENUCC the codes of
// menu_codes.h: 1 by crop stages, 2 per time period, 3 on given days. With
// IMUDA 0 (a new file) the fourth line is a help line that only shows the menu
// again; otherwise it keeps the file's Kc and returns 0.
void M_KC_TIPO1(Runtime& rt, int32_t IMUDA, int32_t& MENUCC);

// "G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :". Returns 1 from the
// cut dates, 2 per time period, 3 on given days; with a change flag other than
// 0 a fourth line keeps the file's Kc and returns 0.
void M_KC_TIPO2(Runtime& rt, int32_t IMUDA, int32_t& MENUCC);

// "COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)". Returns in LKCINI
// 5 typed, 1 computed from the wettings, 2 automatic, 0 back.
void M_KCINI_CULTURAS_C_FASEINICIAL(Runtime& rt, int32_t& LKCINI);

// "E)         ESCOLHA DO TIPO DE CULTURA :". Returns in ICULT the crop kind 1
// annual crops and orchards, 2 meadows cut several times, 3 constant crop
// parameters, or 0 for the way back.
void M_TIPO_CULTURA(Runtime& rt, int32_t& ICULT);

// "ALTERAÇÃO DAS DATAS DAS FASES DO CICLO VEGETATVO:". Returns in IMD 1 change
// the dates only, 2 start again (with IMUDA 0 the dates and the kind; otherwise
// the whole file), 3 go on with the dates given. It has no way back.
void M_ALTERA_DATAS_FASES(Runtime& rt, int32_t IMUDA, int32_t& IMD);

// "INTRODUÇÃO DE COEFICIENTES CULTURAIS POR PERIODO DE TEMPO", written as an
// ordinary record on row 1. Returns 1 monthly values, 2 ten-day values, 0 the
// way back (menu_codes.h).
void M_KC_MES_DECENDIO(Runtime& rt, int32_t& code);

}  // namespace zorval
