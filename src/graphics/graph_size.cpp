/*
 * Asks on the screen for a width, then a height, holding both in locals until each is accepted, so
 * leaving with a width of 0 changes nothing.
 */
#include "graphics/graph_size.h"

#include "common/screen.h"
#include "common/graph_window.h"

namespace zorval {

void TAMANHO_GRAF(Runtime& rt, int32_t& NXPIXEL, int32_t& NYPIXEL, const std::function<void()>& ALTERA_DIR) {
  for (;;) {
    MENUT(rt, 2, 1, "ALTERAÇÃO DO TAMANHO DAS SAÍDAS GRÁFICAS", 40, 1);
    int32_t NXPIXEL_A = 0;
    int32_t NYPIXEL_A = 0;
    rt.units.write(kScreenUnit,
                   "(/,/,1X,'Nº de pixels para o comprimento (eixo Ox) do gráfico (actual=>',I4,') ====> ',$)",
                   NXPIXEL);
    if (rt.units.readFree(kScreenUnit, NXPIXEL_A) != IoStatus::Ok) continue;
    if (NXPIXEL_A == 0) return;
    if (!acceptedGraphSide(NXPIXEL_A)) continue;

    bool widthAgain = false;
    for (;;) {
      rt.units.write(kScreenUnit,
                     "(/,1X,'Nº de pixels para a altura (eixo Oy) do gráfico (actual=>',I4,') =========> ',$)",
                     NYPIXEL);
      // A failed read or a 0 returns to the width question; the flag is needed because continue
      // here would only repeat the height.
      if (rt.units.readFree(kScreenUnit, NYPIXEL_A) != IoStatus::Ok || NYPIXEL_A == 0) {
        widthAgain = true;
        break;
      }
      if (acceptedGraphSide(NYPIXEL_A)) break;
    }
    if (widthAgain) continue;

    // ALTERA_DIR receives no sizes, so both are stored before it is called.
    NXPIXEL = NXPIXEL_A;
    NYPIXEL = NYPIXEL_A;
    ALTERA_DIR();
    return;
  }
}

}  // namespace zorval
