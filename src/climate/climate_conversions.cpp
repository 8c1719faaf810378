/*
 * Hands the menu's choice to one of three conversions; only CONVERTMET reports through IERR, so
 * its failure pauses on screen before the reset hides it.
 */
#include "climate/climate_conversions.h"

#include "common/screen.h"
#include "menus/menus_climate.h"

namespace zorval {

void CONVERSAO_DADOS_MET(Runtime& rt, int32_t& M_CONV, int32_t& IERR) {
  IERR = 0;
  M_ESCOLHE_OPCOES_CONVERSAO(rt, M_CONV);
  switch (M_CONV) {
    case 1:
      CONVERTMET(rt, IERR);
      if (IERR == 1) ENTER(rt);
      break;
    case 2:
      CONVZORVAL_DIA_MES(rt);
      break;
    case 3:
      PREPARA_REGRESSAO(rt);
      break;
    default:
      break;
  }
  IERR = 0;
}

}  // namespace zorval
