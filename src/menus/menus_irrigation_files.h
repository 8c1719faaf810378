#pragma once
// The menus of the work on irrigation files outside a run: which kind of file,
// how a stored scheme is changed, how a capillary rise is given, what to do
// with a file that cannot be read, and the kind of restriction of a run.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// "L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA": 1 scheme files,
// 2 restriction files, 3 capillary-rise files, 0 back. The text position is
// left at row 13, column 9.
void M_TIPO_FICHEIROS_CARACT_REGA(Runtime& rt, int32_t& code);

// "R) ALTERAÇÃO DOS FICHEIROS COM O ESQUEMA DE REGA:" for a file of scheme
// type MENUGR: 1 the initial soil conditions, 2 another scheme, 3 (types 2, 3
// and 4 only) the proposed scheme, 0 back.
void M_ALTERA_FICHEIROS_ESQUEMAREGA(Runtime& rt, int32_t MENUGR, int32_t& code);

// "Q)    INDICAÇÃO DO POTENCIAL DE ASCENSÃO CAPILAR (G)": 1 G constant,
// 2 G varying, 0 back.
void M_TIPO_ASCENSAO_CAPILAR(Runtime& rt, int32_t& code);

// Under a message just written (no title, nothing cleared): 1 correct the
// file, 2 back to the start of the program, 3 back to the previous menu.
inline constexpr int32_t kCorrectFile = 1;
inline constexpr int32_t kCorrectLeave = 2;
inline constexpr int32_t kCorrectBack = 3;
void M_CORRIGE_FICHEIROS_CARACT(Runtime& rt, int32_t& code);

// "ESCOLHA DO TIPO E INDICAÇÃO DOS VALORES DA RESTRIÇÃO:": 1 stored, 2 periods,
// 0 none.
void M_INDICACAO_TIPO_RESTRICAO(Runtime& rt, int32_t& code);

}  // namespace zorval
