// The Kc menus of the crop dialogues: every line at its row, a click table of
// rows and codes (a row of -1 cannot be chosen: the click is ignored and the
// next one answers), and the help line that only shows the menu again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "menu_click_table.h"
#include "menus/menus_crop_soil.h"

using namespace zorval;
using namespace zorval::menutest;

namespace {

const std::string kOpt1 = "Opção 1: Coeficientes culturais por períodos do ciclo vegetativo";
const std::string kOpt2 = "Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)";
const std::string kOpt3 = "Opção 3: Coeficientes culturais conhecidos em dias a indicar";
const std::string kKeep = "Opção 4: Não altera os coeficientes culturais do ficheiro";
const std::string kCuts = "Opção 1: Coeficientes culturais em função das datas dos cortes";

std::function<int32_t(Runtime&)> tipo1(int32_t selector) {
  return [selector](Runtime& rt) {
    int32_t c = -99;
    M_KC_TIPO1(rt, selector, c);
    return c;
  };
}
std::function<int32_t(Runtime&)> tipo2(int32_t selector) {
  return [selector](Runtime& rt) {
    int32_t c = -99;
    M_KC_TIPO2(rt, selector, c);
    return c;
  };
}
int32_t kcini(Runtime& rt) {
  int32_t c = -99;
  M_KCINI_CULTURAS_C_FASEINICIAL(rt, c);
  return c;
}

std::vector<Menu> kcMenus() {
  const std::string t1 = "      F)COEFICIENTES CULTURAIS (Culturas tipo 1):";
  const std::string t2 = "      G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :";
  return {
      {"M_KC_TIPO1 keeping the file", tipo1(4), 7, 80, 2, t1,
       {{4, "", -1}, {5, kOpt1, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1},
        {11, kKeep, 0}, {12, "", -1}, {13, "", -1}}},
      {"M_KC_TIPO1 new file", tipo1(0), 7, 80, 2, t1,
       {{5, kOpt1, 1}, {7, kOpt2, 2}, {9, kOpt3, 3}, {11, "Opção 4: Ajuda", -1}, {12, "", -1}, {13, "", -1}}},
      {"M_KC_TIPO2 new file", tipo2(0), 7, 80, 2, t2,
       {{4, "", -1}, {5, kCuts, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1},
        {11, "", -1}}},
      {"M_KC_TIPO2 keeping the file", tipo2(4), 7, 80, 2, t2,
       {{5, kCuts, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1}, {11, kKeep, 0},
        {12, "", -1}}},
      {"M_KCINI_CULTURAS_C_FASEINICIAL", kcini, 3, 80, 2, "  COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)",
       {{4, "", -1},
        {5, "Opção 1: Kcini constante, fixado pelo utilizador", 5},
        {6, "", -1},
        {7, "Opção 2: Kcini constante, calculado em função do valores das variáveis a indicar", 1},
        {8, "", -1},
        {9, "Opção 3: Kcini variável, calculado automaticamente pelo programa para os", 2},
        {10, "         dados diários, ou iterativamente para dados mensais ou decendiais", 2},
        {11, "", -1},
        {12, "Opção 4: Volta ao menu anterior", 0},
        {13, "", -1}}},
  };
}

// Clicks one column past the last and what the menu leaves unread are not
// part of these menus' table.
const Checks kKcChecks{.pastLastCol = false, .nothingLeft = false};

class KcMenus : public ::testing::TestWithParam<Menu> {};

TEST_P(KcMenus, LinesAndTitle) { checkLinesAndTitle(GetParam(), kKcChecks); }

TEST_P(KcMenus, ClickTable) { checkClickTable(GetParam(), kKcChecks); }

INSTANTIATE_TEST_SUITE_P(, KcMenus, ::testing::ValuesIn(kcMenus()), testName);

// The help line of a new file's menu draws the menu again and does not return.
TEST(KcMenuHelp, HelpLineDrawsTheMenuAgain) {
  ScriptFrame f;
  f.click(11, 7);
  f.expect("F)COEFICIENTES CULTURAIS (Culturas tipo 1):");
  f.click(9, 7);
  Runtime rt(f);
  int32_t c = -99;
  M_KC_TIPO1(rt, 0, c);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(f.pendingEvents(), 0u);
}

}  // namespace
