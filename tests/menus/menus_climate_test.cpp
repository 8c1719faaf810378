// The menus of the climate-file work: the operation on climate files (whose
// printed option numbers jump from 3 to 6), the change of a climate file, the
// conversions, the graph of a climate file (with its hint line, which is not
// a choice) and the way of computing ET0. Each passes a click table of rows
// and codes; a row of -1 cannot be chosen (the click is ignored and the next
// one answers).

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/units.h"
#include "frame/script/script_frame.h"
#include "menus/menus_climate.h"

using namespace zorval;

namespace {

struct Row {
  int row;
  std::string text;  // from the first clickable column
  int32_t code;      // -1: not a choice
};

struct Menu {
  const char* name;
  void (*show)(Runtime&, int32_t&);
  int firstCol, lastCol;
  int titleRow;
  std::string title;  // from column 1
  std::vector<Row> rows;
};

std::vector<Row> withBlanks(int firstRow, const std::vector<std::pair<std::string, int32_t>>& options) {
  std::vector<Row> rows{{firstRow - 1, "", -1}};
  int row = firstRow;
  for (const auto& [text, code] : options) {
    rows.push_back({row++, text, code});
    rows.push_back({row++, "", -1});
  }
  return rows;
}

std::vector<Menu> menus() {
  return {
      {"M_ESCOLHE_OPCOES_METEO", M_ESCOLHE_OPCOES_METEO, 9, 69, 2, "        C1) CODIGO DA OPERAÇÃO A REALIZAR",
       withBlanks(7, {{"Opção 1: Ficheiros da Evapotranspiração (formato ZORVAL)", 1},
                      {"Opção 2: Ficheiros da Precipitação (formato ZORVAL)", 2},
                      {"Opção 3: Converter ficheiros meteo com diferentes formatos e passo de tempo", 3},
                      {"Opção 6: Cálculo da evapotranspiração de referência(ETo)", 6},
                      {"Opção 7: Volta ao menu anterior", 0}})},
      {"M_ESCOLHE_ALTERACOES_METEO", M_ESCOLHE_ALTERACOES_METEO, 2, 70, 2,
       "K) ALTERAÇÃO DE UM FICHEIRO C/ DADOS METEOROLÓGICOS:",
       withBlanks(6, {{"Opção 1: Corrige uma linha do ficheiro (dados do mesmo ano, decêndio ou dia)", 1},
                      {"Opção 2: Introduz dados de anos anteriores ao ano inicial do ficheiro", 2},
                      {"Opção 3: Acrescenta dados referentes aos anos seguintes do ficheiro", 3},
                      {"Opção 4: Não altera o ficheiro", 0}})},
      {"M_ESCOLHE_OPCOES_CONVERSAO", M_ESCOLHE_OPCOES_CONVERSAO, 9, 68, 2,
       "        C2) CONVERSÃO DE FICHEIROS DE DADOS METEOROLÓGICOS (FORMATOS OU PASSO DE TEMPO)",
       withBlanks(6, {{"Opção 1: Converter ficheiros meteor. com dados em colunas para o formato ZORVAL", 1},
                      {"Opção 2: Converter ficheiros diários em mensais ou decendiais(formato ZORVAL)", 2},
                      {"Opção 3: Converter ficheiro(s) em formato ZORVAL para uma ou duas colunas", 3},
                      {"Opção 4: Volta ao menu anterior", 0}})},
      {"M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO", M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO, 9, 68, 3,
       "D1) GRÁFICO COM AS VARIÁVEIS METEOROLÓGICAS:",
       [] {
         std::vector<Row> rows = withBlanks(8, {{"Opção 1: Representação gráfica: valores de um ano e da média", 1},
                                                {"Opção 2:                        valores da média da série", 2},
                                                {"Opção 3: Volta ao menu anterior", 0}});
         // The red hint is no line of the menu.
         rows.push_back({16, "", -1});
         return rows;
       }()},
      {"M_MENU_CALCULO_MIRTAL", M_MENU_CALCULO_MIRTAL, 9, 70, 7, "        CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:",
       withBlanks(10, {{"Opção 1: Ficheiros de dados com o formato ZORVAL", 1},
                       {"Opção 2: Ficheiros de dados com as variáveis em colunas", 2},
                       {"Opção 3: Cálculo da evapotranspiração de um dado dia", 3},
                       {"Opção 4: Volta ao menu anterior", 0}})},
  };
}

const Row& aChoice(const Menu& m, int32_t notThis) {
  for (const Row& r : m.rows)
    if (r.code >= 0 && r.code != notThis) return r;
  return m.rows.front();
}

int32_t clicks(const Menu& m, const std::vector<std::pair<int, int>>& at) {
  ScriptFrame f;
  for (auto [row, col] : at) f.click(row, col);
  Runtime rt(f);
  int32_t code = -99;
  m.show(rt, code);
  EXPECT_EQ(f.pendingEvents(), 0u);
  return code;
}

void PrintTo(const Menu& m, std::ostream* os) { *os << m.name; }

class ClimateMenus : public ::testing::TestWithParam<Menu> {};

TEST_P(ClimateMenus, LinesAndTitle) {
  const Menu& m = GetParam();
  ScriptFrame f;
  f.click(aChoice(m, -2).row, m.firstCol);
  Runtime rt(f);
  int32_t code = -99;
  m.show(rt, code);
  EXPECT_EQ(f.rowText(kScreenWindow, m.titleRow), m.title);
  EXPECT_EQ(f.textColorAt(kScreenWindow, m.titleRow, static_cast<int>(m.title.find_first_not_of(' ')) + 1), kRed);
  for (const Row& r : m.rows) {
    SCOPED_TRACE(r.row);
    if (r.row == 16) continue;  // the graph menu's hint, checked on its own
    EXPECT_EQ(f.rowText(kScreenWindow, r.row), r.text.empty() ? "" : std::string(m.firstCol - 1, ' ') + r.text);
  }
}

TEST_P(ClimateMenus, ClickTable) {
  const Menu& m = GetParam();
  for (const Row& r : m.rows) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(r.row));
    const Row& other = aChoice(m, r.code);
    if (r.code >= 0) {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}}), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.lastCol}}), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol - 1}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clicks(m, {{r.row, m.lastCol + 1}, {other.row, m.firstCol}}), other.code);
    } else {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}, {other.row, m.firstCol}}), other.code);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ClimateMenus, ::testing::ValuesIn(menus()), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

// The graph menu writes its hint in red at row 16 before the lines; the
// conversion menu's title is written whole from column 9.
TEST(ClimateMenuTexts, GraphHintAndLongTitle) {
  {
    ScriptFrame f;
    f.click(8, 9);
    Runtime rt(f);
    int32_t code = -99;
    M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO(rt, code);
    EXPECT_EQ(f.rowText(kScreenWindow, 16),
              "ESCOLHA UMA OPÇÃO E CLIK NO MENU \"ver resultados\" PARA VER OS GRÁFICOS");
    EXPECT_EQ(f.textColorAt(kScreenWindow, 16, 1), kRed);
  }
  {
    ScriptFrame f;
    f.click(12, 9);
    Runtime rt(f);
    int32_t code = -99;
    M_ESCOLHE_OPCOES_CONVERSAO(rt, code);
    EXPECT_EQ(f.rowText(kScreenWindow, 2),
              "        C2) CONVERSÃO DE FICHEIROS DE DADOS METEOROLÓGICOS (FORMATOS OU PASSO DE TEMPO)");
  }
}

}  // namespace
