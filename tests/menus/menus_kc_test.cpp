// The Kc menus of the crop dialogues: every line at its row, a click table of
// rows and codes (a row of -1 cannot be chosen: the click is ignored and the
// next one answers), and the help line that only shows the menu again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "menus/menus_crop_soil.h"

using namespace zorval;

namespace {

struct Row {
  int row;
  std::string text;  // from the first clickable column
  int32_t code;      // -1: not a choice
};

struct KcMenu {
  const char* name;
  std::function<int32_t(Runtime&)> show;
  int firstCol, lastCol;
  std::string title;  // row 2, from column 1
  std::vector<Row> rows;
};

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

std::vector<KcMenu> menus() {
  const std::string t1 = "      F)COEFICIENTES CULTURAIS (Culturas tipo 1):";
  const std::string t2 = "      G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :";
  return {
      {"M_KC_TIPO1 keeping the file", tipo1(4), 7, 80, t1,
       {{4, "", -1}, {5, kOpt1, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1},
        {11, kKeep, 0}, {12, "", -1}, {13, "", -1}}},
      {"M_KC_TIPO1 new file", tipo1(0), 7, 80, t1,
       {{5, kOpt1, 1}, {7, kOpt2, 2}, {9, kOpt3, 3}, {11, "Opção 4: Ajuda", -1}, {12, "", -1}, {13, "", -1}}},
      {"M_KC_TIPO2 new file", tipo2(0), 7, 80, t2,
       {{4, "", -1}, {5, kCuts, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1},
        {11, "", -1}}},
      {"M_KC_TIPO2 keeping the file", tipo2(4), 7, 80, t2,
       {{5, kCuts, 1}, {6, "", -1}, {7, kOpt2, 2}, {8, "", -1}, {9, kOpt3, 3}, {10, "", -1}, {11, kKeep, 0},
        {12, "", -1}}},
      {"M_KCINI_CULTURAS_C_FASEINICIAL", kcini, 3, 80, "  COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)",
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

const Row& aChoice(const KcMenu& m, int32_t notThis) {
  for (const Row& r : m.rows)
    if (r.code >= 0 && r.code != notThis) return r;
  return m.rows.front();
}

int32_t clicks(const KcMenu& m, const std::vector<std::pair<int, int>>& at) {
  ScriptFrame f;
  for (auto [row, col] : at) f.click(row, col);
  Runtime rt(f);
  return m.show(rt);
}

void PrintTo(const KcMenu& m, std::ostream* os) { *os << m.name; }

class KcMenus : public ::testing::TestWithParam<KcMenu> {};

TEST_P(KcMenus, LinesAndTitle) {
  const KcMenu& m = GetParam();
  ScriptFrame f;
  f.click(aChoice(m, -2).row, m.firstCol);
  Runtime rt(f);
  m.show(rt);
  EXPECT_EQ(f.rowText(kScreenWindow, 2), m.title);
  for (const Row& r : m.rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(f.rowText(kScreenWindow, r.row), r.text.empty() ? "" : std::string(m.firstCol - 1, ' ') + r.text);
  }
}

TEST_P(KcMenus, ClickTable) {
  const KcMenu& m = GetParam();
  for (const Row& r : m.rows) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(r.row));
    const Row& other = aChoice(m, r.code);
    if (r.code >= 0) {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}}), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.lastCol}}), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol - 1}, {other.row, m.firstCol}}), other.code);
    } else {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}, {other.row, m.firstCol}}), other.code);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, KcMenus, ::testing::ValuesIn(menus()), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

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
