#include "menus/menu_le_cria.h"

#include "common/click_menus.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "menus/menu_codes.h"

namespace zorval {

void MENU_LE_CRIA(Runtime& rt, const std::string& title, int32_t& code) {
  MENUT(rt, 1, 2, title, static_cast<int32_t>(title.size()), 1);
  const std::string line = fitField("Clik em <criar ficheiro> ou <ler ficheiro existente> ou <voltar>", 80);
  // Positions in the line; drawn from column 3, the buttons stand at screen
  // columns 11-26, 31-54 and 59-66.
  ButtonColumns ICOL;
  const int32_t spans[3][2] = {{9, 24}, {29, 52}, {57, 64}};
  for (int32_t i = 1; i <= 3; ++i) {
    ICOL(i, 1) = spans[i - 1][0];
    ICOL(i, 2) = spans[i - 1][1];
  }
  int32_t button = 0;
  MOUSECLIN(rt, 3, line, {3, 3}, ICOL, {1, 1}, button);
  code = button == 3 ? kLeCriaBack : button;
}

}  // namespace zorval
