// The menus of the work on irrigation files: each line at its row and column,
// and a click table per menu (both ends of the clickable columns, just
// outside them, the blank lines and the rows around the menu).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation_menu_table.h"
#include "menus/menus_irrigation_files.h"

using namespace zorval;
using namespace zorval::menutest;

namespace {

// Binds the type by value, because the returned function outlives this call, and so gives a menu
// with an extra argument the same shape as the ones passed through plain(). The code starts at
// -99, a value no table expects, so a menu that came back without setting it would fail the
// comparison.
std::function<int32_t(Runtime&)> alteration(int32_t type) {
  return [type](Runtime& rt) {
    int32_t c = -99;
    M_ALTERA_FICHEIROS_ESQUEMAREGA(rt, type, c);
    return c;
  };
}

const std::string kAlterTitle = "R) ALTERAÇÃO DOS FICHEIROS COM O ESQUEMA DE REGA:";

// Rows go up in twos from the first argument, so these lines stand on 5, 7 and 9. The number
// beside a text is the code expected back, not the printed option number: the way back prints 3
// and gives 0.
std::vector<Line> shortAlteration() {
  return options(5, {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"Opção 3: Volta ao menu anterior", 0}});
}

// The extra third option pushes the way back from row 9 to row 11. Printed option 3 therefore
// gives 3 here but 0 in the short variant, so a type listed under the wrong variant fails on row
// 9.
std::vector<Line> longAlteration() {
  return options(5, {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"Opção 3: Alteração no esquema de rega proposto", 3},
                     {"Opção 4: Volta ao menu anterior", 0}});
}

// A case holds its name, the function that shows the menu, the first and last clickable columns,
// the lines with their codes, and the heading rows. The heading list is empty for the correction
// menu, whose way back gives 3 instead of 0.
std::vector<MenuCase> irrigationFileMenus() {
  std::vector<MenuCase> all = {
      {"M_TIPO_FICHEIROS_CARACT_REGA",
       plain(M_TIPO_FICHEIROS_CARACT_REGA),
       9,
       66,
       options(5, {{"Opção 1: Ficheiros com o esquema de rega", 1},
                   {"Opção 2: Ficheiros com restrições de água para rega", 2},
                   {"Opção 3: Ficheiros com o potencial de ascensão capilar", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA"}}},
      {"M_TIPO_ASCENSAO_CAPILAR",
       plain(M_TIPO_ASCENSAO_CAPILAR),
       9,
       64,
       options(5, {{"Opção 1: G permanece constante durante o período de rega", 1},
                   {"Opção 2: G varia ao longo do período de rega", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, "Q)    INDICAÇÃO DO POTENCIAL DE ASCENSÃO CAPILAR (G)"}}},
      {"M_CORRIGE_FICHEIROS_CARACT",
       plain(M_CORRIGE_FICHEIROS_CARACT),
       9,
       63,
       options(15, {{"Opção 1: Indica os valores correctos e corrige o ficheiro", 1},
                    {"Opção 2: Volta ao início do programa", 2},
                    {"Opção 3: Volta ao menu anterior", 3}}),
       {}},
      {"M_INDICACAO_TIPO_RESTRICAO",
       plain(M_INDICACAO_TIPO_RESTRICAO),
       2,
       78,
       options(5, {{"Opção 1: Os dados já estão armazenados num ficheiro", 1},
                   {"Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", 2},
                   {"Opção 3: Não impõe qualquer restrição", 0}}),
       {{2, "ESCOLHA DO TIPO E INDICAÇÃO DOS VALORES DA RESTRIÇÃO:"}}},
  };
  // The short variant for types 1, 5, 6 and 7; the long one for 2, 3 and 4.
  for (int32_t type : {1, 5, 6, 7})
    all.push_back({"M_ALTERA_FICHEIROS_ESQUEMAREGA short", alteration(type), 9, 62, shortAlteration(),
                   {{2, kAlterTitle}}});
  // The last clickable column is 59 here against 62 in the short variant, although both begin with
  // the same two lines: the width belongs to the variant, not to the text of a line.
  for (int32_t type : {2, 3, 4})
    all.push_back({"M_ALTERA_FICHEIROS_ESQUEMAREGA long", alteration(type), 9, 59, longAlteration(),
                   {{2, kAlterTitle}}});
  return all;
}

class IrrigationFileMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(IrrigationFileMenus, ShowEveryLineAtItsRowAndColumn) { checkEveryLineAtItsRowAndColumn(GetParam()); }

TEST_P(IrrigationFileMenus, ClickTable) { checkClickTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, IrrigationFileMenus, ::testing::ValuesIn(irrigationFileMenus()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                           // GoogleTest needs distinct parameter names within a suite, and four
                           // cases here share the short name and three the long one; the index in
                           // front keeps them apart.
                           return std::to_string(info.index) + "_" + caseName(info.param.name);
                         });

// The file-kind menu leaves the text at row 13, column 9, where the work that
// follows writes.
TEST(IrrigationFileMenuDetails, FileKindMenuLeavesTheTextAtRow13Column9) {
  ScriptFrame f;
  f.click(7, 9);
  Runtime rt(f);
  int32_t code = -99;
  M_TIPO_FICHEIROS_CARACT_REGA(rt, code);
  EXPECT_EQ(code, 2);
  // The four options take rows 5, 7, 9 and 11, so the text position ends two rows below the last
  // one, in the first clickable column.
  EXPECT_EQ(f.textPosition().row, 13);
  EXPECT_EQ(f.textPosition().col, 9);
}

// The correction menu stands under a message: it neither clears the window
// nor writes a title.
TEST(IrrigationFileMenuDetails, CorrectionMenuKeepsTheMessageAbove) {
  ScriptFrame f;
  f.click(19, 9);
  Runtime rt(f);
  // The message goes out before the menu is shown, on row 2, where the other menus of the table
  // have their title. A menu that cleared the window or wrote a heading there would change the
  // text read back below. Starting in column 2 gives the expected text its leading blank.
  rt.frame.setTextPosition(2, 2);
  rt.frame.outText("ERRO ! na leitura");
  int32_t code = -99;
  M_CORRIGE_FICHEIROS_CARACT(rt, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(f.rowText(kScreenWindow, 2), " ERRO ! na leitura");
  EXPECT_EQ(f.rowText(kScreenWindow, 1), "");
}

}  // namespace
