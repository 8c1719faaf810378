// The menus of the work on irrigation files: each line at its row and column,
// and a click table per menu (both ends of the clickable columns, just
// outside them, the blank lines and the rows around the menu).

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "menus/menus_irrigation_files.h"

using namespace zorval;

namespace {

struct Line {
  int row;
  std::string text;
  int32_t code;
};

struct MenuCase {
  const char* name;
  std::function<int32_t(Runtime&)> show;
  int firstCol, lastCol;
  std::vector<Line> lines;
  std::vector<std::pair<int, std::string>> titles;
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

int32_t clickOnce(const MenuCase& m, const std::vector<std::pair<int, int>>& clicks) {
  ScriptFrame f;
  for (auto [row, col] : clicks) f.click(row, col);
  Runtime rt(f);
  return m.show(rt);
}

const Line& otherLine(const MenuCase& m, int32_t code) {
  for (const Line& l : m.lines)
    if (l.code >= 0 && l.code != code) return l;
  return m.lines.front();
}

template <typename F>
std::function<int32_t(Runtime&)> plain(F menu) {
  return [menu](Runtime& rt) {
    int32_t c = -99;
    menu(rt, c);
    return c;
  };
}

std::function<int32_t(Runtime&)> alteration(int32_t type) {
  return [type](Runtime& rt) {
    int32_t c = -99;
    M_ALTERA_FICHEIROS_ESQUEMAREGA(rt, type, c);
    return c;
  };
}

std::vector<Line> options(int row, std::vector<std::pair<std::string, int32_t>> texts) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) lines.push_back({row++, "", -1});
    lines.push_back({row++, texts[i].first, texts[i].second});
  }
  return lines;
}

const std::string kAlterTitle = "R) ALTERAÇÃO DOS FICHEIROS COM O ESQUEMA DE REGA:";

std::vector<Line> shortAlteration() {
  return options(5, {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"Opção 3: Volta ao menu anterior", 0}});
}

std::vector<Line> longAlteration() {
  return options(5, {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"Opção 3: Alteração no esquema de rega proposto", 3},
                     {"Opção 4: Volta ao menu anterior", 0}});
}

std::vector<MenuCase> menus() {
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
  for (int32_t type : {2, 3, 4})
    all.push_back({"M_ALTERA_FICHEIROS_ESQUEMAREGA long", alteration(type), 9, 59, longAlteration(),
                   {{2, kAlterTitle}}});
  return all;
}

void PrintTo(const MenuCase& m, std::ostream* os) { *os << m.name; }

class IrrigationFileMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(IrrigationFileMenus, ShowEveryLineAtItsRowAndColumn) {
  const MenuCase& m = GetParam();
  ScriptFrame f;
  f.click(m.lines.front().row, m.firstCol);
  Runtime rt(f);
  m.show(rt);
  for (const Line& l : m.lines) {
    SCOPED_TRACE(l.row);
    EXPECT_EQ(f.rowText(kScreenWindow, l.row), l.text.empty() ? "" : blanks(m.firstCol - 1) + l.text);
  }
  for (const auto& [row, text] : m.titles) EXPECT_EQ(f.rowText(kScreenWindow, row), text) << row;
}

TEST_P(IrrigationFileMenus, ClickTable) {
  const MenuCase& m = GetParam();
  const int firstRow = m.lines.front().row;
  const int lastRow = m.lines.back().row;
  std::map<int, int32_t> codeAt{{firstRow - 1, -1}, {lastRow + 1, -1}};
  for (const Line& l : m.lines) codeAt[l.row] = l.code;
  for (const auto& [row, code] : codeAt) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(row));
    const Line& other = otherLine(m, code);
    if (code >= 0) {
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}}), code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}}), code);
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol - 1}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol + 1}, {other.row, m.firstCol}}), other.code);
    } else {
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}, {other.row, m.lastCol}}), other.code);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, IrrigationFileMenus, ::testing::ValuesIn(menus()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                           std::string n = std::to_string(info.index) + "_";
                           for (char c : std::string(info.param.name))
                             n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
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
  EXPECT_EQ(f.textPosition().row, 13);
  EXPECT_EQ(f.textPosition().col, 9);
}

// The correction menu stands under a message: it neither clears the window
// nor writes a title.
TEST(IrrigationFileMenuDetails, CorrectionMenuKeepsTheMessageAbove) {
  ScriptFrame f;
  f.click(19, 9);
  Runtime rt(f);
  rt.frame.setTextPosition(2, 2);
  rt.frame.outText("ERRO ! na leitura");
  int32_t code = -99;
  M_CORRIGE_FICHEIROS_CARACT(rt, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(f.rowText(kScreenWindow, 2), " ERRO ! na leitura");
  EXPECT_EQ(f.rowText(kScreenWindow, 1), "");
}

}  // namespace
