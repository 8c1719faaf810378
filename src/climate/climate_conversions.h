#pragma once
// The conversions of meteorological data files: from column data to the
// climate matrix layout, from a daily matrix to a ten-day or monthly one, and
// from matrix files to dated columns; CONVERSAO_DADOS_MET lets the user choose
// one of them.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// Column data to the climate matrix layout. IERR 1 after a failure it has
// shown.
void CONVERTMET(Runtime& rt, int32_t& IERR);
// A daily climate matrix file to a ten-day or monthly one.
void CONVZORVAL_DIA_MES(Runtime& rt);
// One or two climate matrix files to dated columns.
void PREPARA_REGRESSAO(Runtime& rt);

// Shows the conversion menu into M_CONV and runs the conversion chosen (none
// for its way back). IERR is 0 on return: a failed column conversion has been
// shown and paused for.
void CONVERSAO_DADOS_MET(Runtime& rt, int32_t& M_CONV, int32_t& IERR);

}  // namespace zorval
