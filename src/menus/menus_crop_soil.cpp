#include "menus/menus_crop_soil.h"

#include "common/click_menus.h"
#include "common/help.h"
#include "common/screen.h"
#include "common/units.h"

namespace zorval {

namespace {

// Lines and codes laid out from line 1, a blank unselectable line between options.
struct MenuBuilder {
  MenuLines lines;
  MenuCodes codes;
  int32_t n = 0;
  void add(const char* text, int32_t code) {
    ++n;
    lines(n) = text;
    codes(n) = code;
  }
  void blank() { add("", -1); }
};

}  // namespace

void M_ALTERACAO_PARAMETROS_CULTURAIS(Runtime& rt, int32_t& code, int32_t NCORTE, int32_t IESCCC) {
  MENUT(rt, 2, 1, "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:", 39, 1);
  rt.frame.setTextPosition(3, 6);
  rt.frame.outText("Escolha o tipo de valores a alterar:");
  MenuBuilder m;
  m.add("Datas do ciclo vegetativo", 1);
  m.blank();
  m.add("Reserva facilmente utilizável", 2);
  m.blank();
  m.add("Profundidade radicular", 3);
  m.blank();
  if (IESCCC > 0) {
    m.add(NCORTE != 0 ? "Datas dos cortes e coef. culturais" : "Coeficientes culturais", 4);
    m.blank();
  }
  m.add("Coeficiente de sensibilidade hídrica", 5);
  m.blank();
  m.add("Todo o ficheiro ", 6);
  m.blank();
  m.add("Nenhum valor a alterar", 7);
  MENUS(rt, m.n, {4, 9}, 80, m.lines, m.codes, {0, 0}, code);
  for (int k = 0; k < 7; ++k) rt.units.writeRecord(kScreenUnit, "");
}

void M_TIPO_PARAMETROS_SOLO(Runtime& rt, int32_t& code) {
  constexpr int32_t kHelpCode = 5;
  MenuBuilder m;
  m.add("Opção 1: Capacidade utilizável ", 1);
  m.blank();
  m.add("Opção 2: Capacidade de campo e coeficiente de emurchecimento", 2);
  m.add("         expressos em % volumétrica ", 2);
  m.blank();
  m.add("Opção 3: Capacidade de campo e coeficiente de emurchecimento", 3);
  m.add("         expressos em % ponderal, e densidade aparente (g/cm³)", 3);
  m.blank();
  m.add("Opção 4: Volta ao menu anterior", 0);
  m.blank();
  m.add("Opção 5: Ajuda", kHelpCode);
  for (;;) {
    MENUT(rt, 2, 9, "I) PARAMETROS PEDOLOGICOS:", 26, 1);
    MENUS(rt, m.n, {3, 9}, 80, m.lines, m.codes, {0, 0}, code);
    if (code != kHelpCode) return;
    int32_t status = 0;
    LEHELP(rt, "<NAO DISPONIVEL>", kHelpUnit, status);
  }
}

}  // namespace zorval
