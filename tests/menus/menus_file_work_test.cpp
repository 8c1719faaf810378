// The menus of the crop and soil file work and of the base-data views: the
// time step of a view, the crop/soil file menu in both modes with its two
// information pages, the kind of soil parameters, the crop parameters to
// change (with and without the Kc line), and the create-or-read button line.
// Each passes a click table of rows and codes; a row of -1 cannot be chosen
// (the click is ignored and the next one answers).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/units.h"
#include "frame/script/script_frame.h"
#include "menu_click_table.h"
#include "menus/menu_le_cria.h"
#include "menus/menus_crop_soil.h"

using namespace zorval;
using namespace zorval::menutest;

namespace {

int32_t passoTempo(Runtime& rt) {
  int32_t c = -99;
  M_DEFINE_PASSO_TEMPO(rt, c);
  return c;
}
std::function<int32_t(Runtime&)> ficheiro(int32_t mode) {
  return [mode](Runtime& rt) {
    int32_t c = -99;
    M_FICHEIRO_CULTURA_SOLO(rt, mode, c);
    return c;
  };
}
int32_t tipoSolo(Runtime& rt) {
  int32_t c = -99;
  M_TIPO_PARAMETROS_SOLO(rt, c);
  return c;
}
std::function<int32_t(Runtime&)> alteracao(int32_t wording, int32_t kcLine) {
  return [wording, kcLine](Runtime& rt) {
    int32_t c = -99;
    M_ALTERACAO_PARAMETROS_CULTURAIS(rt, c, wording, kcLine);
    return c;
  };
}

std::vector<Row> changeRows(bool kcLine, const std::string& kcText) {
  std::vector<Row> rows{{5, "", -1},
                        {6, "Datas do ciclo vegetativo", 1},
                        {7, "", -1},
                        {8, "Reserva facilmente utilizável", 2},
                        {9, "", -1},
                        {10, "Profundidade radicular", 3},
                        {11, "", -1}};
  int row = 12;
  if (kcLine) {
    rows.push_back({row++, kcText, 4});
    rows.push_back({row++, "", -1});
  }
  rows.push_back({row++, "Coeficiente de sensibilidade hídrica", 5});
  rows.push_back({row++, "", -1});
  rows.push_back({row++, "Todo o ficheiro", 6});
  rows.push_back({row++, "", -1});
  rows.push_back({row++, "Nenhum valor a alterar", 7});
  return rows;
}

std::vector<Menu> fileWorkMenus() {
  return {
      // Lines from row 5; the ten-day and daily lines give the time-step
      // codes 3 and 31, and there is no way back.
      {"M_DEFINE_PASSO_TEMPO", passoTempo, 2, 20, 2, " PASSO DE TEMPO PARA O CALCULO:",
       {{4, "", -1}, {5, "Opção 1: Mês", 1}, {6, "", -1}, {7, "Opção 2: Decêndio", 3}, {8, "", -1},
        {9, "Opção 3: Dia", 31}, {10, "", -1}}},
      {"M_FICHEIRO_CULTURA_SOLO reading", ficheiro(2), 9, 76, 2, "        D)  LEITURA DO FICHEIRO AGRONOMICO :",
       {{6, "", -1},
        {7, "Opção 1: Ficheiro característico da cultura", 1},
        {8, "", -1},
        {9, "Opção 2: Ficheiro característico do solo", 2},
        {10, "", -1},
        {11, "Opção 3: Volta ao menu anterior", 0},
        {12, "", -1}}},
      // The two help lines open pages that come back to the menu, so they
      // are not codes the menu returns.
      {"M_FICHEIRO_CULTURA_SOLO creation", ficheiro(1), 9, 76, 2, "        D) CRIAÇÃO DO FICHEIRO AGRONOMICO :",
       {{6, "", -1},
        {7, "Opção 1: Ficheiro característico da cultura", 1},
        {8, "", -1},
        {9, "Opção 2: Ficheiro característico do solo", 2},
        {10, "", -1},
        {11, "Opção 1: AJUDA para construir o ficheiro característico da cultura", -2},
        {12, "", -1},
        {13, "Opção 1: AJUDA para construir o ficheiro característico do solo", -2},
        {14, "", -1},
        {15, "Opção 3: Volta ao menu anterior", 0},
        {16, "", -1}}},
      {"M_TIPO_PARAMETROS_SOLO", tipoSolo, 9, 75, 2, "        I) PARAMETROS PEDOLOGICOS:",
       {{4, "", -1},
        {5, "Opção 1: Capacidade utilizável", 1},
        {6, "", -1},
        {7, "Opção 2: Capacidade de campo e coeficiente de emurchecimento", 2},
        {8, "         expressos em % volumétrica", 2},
        {9, "", -1},
        {10, "Opção 3: Capacidade de campo e coeficiente de emurchecimento", 3},
        {11, "         expressos em % ponderal, e densidade aparente (g/cm³)", 3},
        {12, "", -1},
        {13, "Opção 4: Volta ao menu anterior", 0},
        {14, "", -1},
        {15, "Opção 5: Ajuda", -2},
        {16, "", -1}}},
      {"M_ALTERACAO_PARAMETROS_CULTURAIS Kc line", alteracao(0, 1), 9, 38, 2,
       "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:", changeRows(true, "Coeficientes culturais")},
      {"M_ALTERACAO_PARAMETROS_CULTURAIS cut wording", alteracao(1, 3), 9, 38, 2,
       "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:", changeRows(true, "Datas dos cortes e coef. culturais")},
      {"M_ALTERACAO_PARAMETROS_CULTURAIS without the Kc line", alteracao(0, 0), 9, 38, 2,
       "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:", changeRows(false, "")},
  };
}

class FileWorkMenus : public ::testing::TestWithParam<Menu> {};

TEST_P(FileWorkMenus, LinesAndTitle) { checkLinesAndTitle(GetParam(), Checks{.redTitle = true}); }

TEST_P(FileWorkMenus, ClickTable) { checkClickTable(GetParam(), Checks{.redTitle = true}); }

INSTANTIATE_TEST_SUITE_P(, FileWorkMenus, ::testing::ValuesIn(fileWorkMenus()), testName);

// The help lines show something else and then the menu again, title
// included; no code is returned until a line of the menu's own is clicked.
TEST(FileWorkMenuPages, HelpLinesShowTheMenuAgain) {
  struct Case {
    const char* name;
    std::function<int32_t(Runtime&)> show;
    std::vector<std::pair<int, int>> clicks;  // ending on a line of the menu
    std::string title;
    int32_t code;
  };
  const Case cases[] = {
      // The crop page: its two headings and a blank line do nothing, then
      // "<continuar o programa>" (row 18) leaves it.
      {"crop page", ficheiro(1), {{11, 9}, {5, 5}, {6, 5}, {7, 5}, {18, 5}, {7, 9}},
       "        D) CRIAÇÃO DO FICHEIRO AGRONOMICO :", 1},
      // The soil page: "<continuar o programa>" on row 12.
      {"soil page", ficheiro(1), {{13, 9}, {5, 5}, {12, 5}, {9, 9}}, "        D) CRIAÇÃO DO FICHEIRO AGRONOMICO :", 2},
      // "Opção 5: Ajuda": the help reader says no help is there and pauses;
      // then the menu again.
      {"soil-kind help", tipoSolo, {{15, 9}, {1, 1}, {13, 9}}, "        I) PARAMETROS PEDOLOGICOS:", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame f;
    for (auto [row, col] : c.clicks) f.click(row, col);
    Runtime rt(f);
    EXPECT_EQ(c.show(rt), c.code);
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(f.rowText(kScreenWindow, 2), c.title);
  }
}

TEST(FileWorkMenuPages, CropPageLines) {
  ScriptFrame f;
  f.click(18, 5);
  f.click(7, 9);
  Runtime rt(f);
  int32_t code = -9;
  // Only the page: the click on row 7 afterwards answers the file menu.
  M_INFORMA_PARAMETROS_CULTURAIS(rt);
  EXPECT_EQ(f.rowText(kScreenWindow, 2), "    FICHEIRO DE DADOS DA CULTURA CRIAR NESTA OPÇÃO:");
  EXPECT_EQ(f.rowText(kScreenWindow, 8), "    a) fases do ciclo vegetativo");
  EXPECT_EQ(f.rowText(kScreenWindow, 16), "    e) o coeficiente de sensibilidade hídrica (Ky)");
  EXPECT_EQ(f.rowText(kScreenWindow, 18), "    <continuar o programa>");
  M_FICHEIRO_CULTURA_SOLO(rt, 2, code);
  EXPECT_EQ(code, 1);
}

// After the click the change menu writes eight empty records from row 1: the
// next record stands on row 9.
TEST(ChangeMenuEnd, EightEmptyLinesAfterTheClick) {
  for (int32_t kcLine : {0, 2}) {
    ScriptFrame f;
    f.click(6, 9);
    Runtime rt(f);
    int32_t code = -9;
    M_ALTERACAO_PARAMETROS_CULTURAIS(rt, code, 0, kcLine);
    EXPECT_EQ(code, 1);
    rt.units.writeRecord(kScreenUnit, "seguinte");
    EXPECT_EQ(f.rowText(kScreenWindow, 9), "seguinte") << kcLine;
  }
}

// The create-or-read line: the title at row 1, column 2, in red; buttons at
// screen columns 11-26, 31-54 and 59-66 of row 3; " ou " between them and
// anything outside is ignored (the last click, on <voltar>, then answers).
TEST(MenuLeCriaLine, ClickTable) {
  struct Case {
    int col;
    int32_t code;  // -1: ignored
  };
  const Case cases[] = {{11, 1}, {26, 1}, {31, 2}, {54, 2}, {59, 0}, {66, 0},
                        {10, -1}, {27, -1}, {28, -1}, {29, -1}, {30, -1}, {55, -1}, {67, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    ScriptFrame f;
    f.click(3, c.col);
    if (c.code < 0) f.click(3, 60);
    Runtime rt(f);
    int32_t code = -9;
    MENU_LE_CRIA(rt, "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DE SOLO:", code);
    EXPECT_EQ(code, c.code < 0 ? 0 : c.code);
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(f.rowText(kScreenWindow, 1), " INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DE SOLO:");
    EXPECT_EQ(f.textColorAt(kScreenWindow, 1, 2), kRed);
    EXPECT_EQ(f.rowText(kScreenWindow, 3), "  Clik em <criar ficheiro> ou <ler ficheiro existente> ou <voltar>");
  }
}

}  // namespace
