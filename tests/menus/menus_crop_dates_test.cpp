// The menus of the crop kind, of the change of stage dates and of the time
// step of Kc per period: every line at its row, a click table of rows and
// codes (a row of -1 cannot be chosen: the click is ignored and the next one
// answers), and where the headings stand.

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

int32_t tipoCultura(Runtime& rt) {
  int32_t c = -99;
  M_TIPO_CULTURA(rt, c);
  return c;
}
std::function<int32_t(Runtime&)> alteraDatas(int32_t IMUDA) {
  return [IMUDA](Runtime& rt) {
    int32_t c = -99;
    M_ALTERA_DATAS_FASES(rt, IMUDA, c);
    return c;
  };
}
int32_t mesDecendio(Runtime& rt) {
  int32_t c = -99;
  M_KC_MES_DECENDIO(rt, c);
  return c;
}

const std::string kDatesTitle = "    ALTERAÇÃO DAS DATAS DAS FASES DO CICLO VEGETATVO:";

std::vector<Menu> cropDateMenus() {
  auto dates = [](const std::string& option2) {
    return std::vector<Row>{{4, "", -1},
                            {5, "Escolha uma opção", -1},
                            {6, "", -1},
                            {7, "Opção 1: Muda apenas as datas", 1},
                            {8, "", -1},
                            {9, option2, 2},
                            {10, "", -1},
                            {11, "Opção 3: Continua a introdução de dados mantendo as datas indicadas", 3},
                            {12, "", -1}};
  };
  return {
      {"M_TIPO_CULTURA", tipoCultura, 15, 46, 2, "E)         ESCOLHA DO TIPO DE CULTURA :",
       {{5, "", -1},
        {6, "Opção 1: Culturas anuais e pomares", 1},
        {7, "", -1},
        {8, "Opção 2: Prados com vários cortes anuais", 2},
        {9, "", -1},
        {10, "Opção 3: Parâmetros culturais constantes", 3},
        {11, "", -1},
        {12, "Opção 4: Volta ao menu anterior", 0},
        {13, "", -1}}},
      {"M_ALTERA_DATAS_FASES new dates", alteraDatas(0), 5, 80, 2, kDatesTitle,
       dates("Opção 2: Muda as datas e o tipo de cultura")},
      {"M_ALTERA_DATAS_FASES change of dates", alteraDatas(1), 5, 80, 2, kDatesTitle,
       dates("Opção 2: Refaz todo o ficheiro c/ os parametros culturais")},
      {"M_KC_MES_DECENDIO", mesDecendio, 5, 36, 1, " INTRODUÇÃO DE COEFICIENTES CULTURAIS POR PERIODO DE TEMPO",
       {{4, "", -1},
        {5, "Opção 1: Mês", 1},
        {6, "", -1},
        {7, "Opção 2: Decêndio", 2},
        {8, "", -1},
        {9, "Opção 3: Volta ao menu anterior", 0},
        {10, "", -1}}},
  };
}

class CropDateMenus : public ::testing::TestWithParam<Menu> {};

TEST_P(CropDateMenus, LinesAndTitle) { checkLinesAndTitle(GetParam(), Checks{}); }

TEST_P(CropDateMenus, ClickTable) { checkClickTable(GetParam(), Checks{}); }

INSTANTIATE_TEST_SUITE_P(, CropDateMenus, ::testing::ValuesIn(cropDateMenus()), testName);

// Titles: the crop kind and the change of dates in red; the heading of the
// time-step menu is an ordinary record, in the colour of the text around it.
TEST(CropDateMenuColours, TitlesAndHeading) {
  struct Case {
    std::function<int32_t(Runtime&)> show;
    int row, col, clickRow, clickCol;
    bool red;
  };
  const Case cases[] = {
      {tipoCultura, 2, 1, 6, 15, true},
      {alteraDatas(0), 2, 5, 7, 5, true},
      {mesDecendio, 1, 2, 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ScriptFrame f;
    f.click(c.clickRow, c.clickCol);
    Runtime rt(f);
    c.show(rt);
    if (c.red)
      EXPECT_EQ(f.textColorAt(kScreenWindow, c.row, c.col), kRed);
    else
      EXPECT_EQ(f.textColorAt(kScreenWindow, c.row, c.col), kBlack);
  }
}

}  // namespace
