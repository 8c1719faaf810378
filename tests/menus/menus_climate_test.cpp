// The menus of the climate-file work: the operation on climate files (whose
// printed option numbers jump from 3 to 6), the change of a climate file, the
// conversions, the graph of a climate file (with its hint line, which is not
// a choice) and the way of computing ET0. Each passes a click table of rows
// and codes; a row of -1 cannot be chosen (the click is ignored and the next
// one answers).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/screen.h"
#include "common/units.h"
#include "frame/script/script_frame.h"
#include "menu_click_table.h"
#include "menus/menus_climate.h"

using namespace zorval;
using namespace zorval::menutest;

namespace {

std::vector<Row> withBlanks(int firstRow, const std::vector<std::pair<std::string, int32_t>>& options) {
  std::vector<Row> rows{{firstRow - 1, "", -1}};
  int row = firstRow;
  for (const auto& [text, code] : options) {
    rows.push_back({row++, text, code});
    rows.push_back({row++, "", -1});
  }
  return rows;
}

std::function<int32_t(Runtime&)> convertFiles(int32_t mode) {
  return [mode](Runtime& rt) {
    int32_t c = -99;
    M_MENU_CONVERT_FILES(rt, c, mode);
    return c;
  };
}

// The same lines and codes under either title.
std::vector<Row> convertRows() {
  return withBlanks(5, {{"Opção 1: ficheiros da evapotranspiração", 1},
                        {"Opção 2: ficheiros da precipitação", 2},
                        {"Opção 3: outro tpo de variável meteorológica", 3},
                        {"Opção 4: Volta ao menu anterior", 0}});
}

// The title in red; the graph menu's hint at row 16 is checked on its own.
const Checks kClimateChecks{.redTitle = true, .skipRow = 16};

std::vector<Menu> climateMenus() {
  return {
      {"M_ESCOLHE_OPCOES_METEO", answer(M_ESCOLHE_OPCOES_METEO), 9, 69, 2,
       "        C1) CODIGO DA OPERAÇÃO A REALIZAR",
       withBlanks(7, {{"Opção 1: Ficheiros da Evapotranspiração (formato ZORVAL)", 1},
                      {"Opção 2: Ficheiros da Precipitação (formato ZORVAL)", 2},
                      {"Opção 3: Converter ficheiros meteo com diferentes formatos e passo de tempo", 3},
                      {"Opção 6: Cálculo da evapotranspiração de referência(ETo)", 6},
                      {"Opção 7: Volta ao menu anterior", 0}})},
      {"M_ESCOLHE_ALTERACOES_METEO", answer(M_ESCOLHE_ALTERACOES_METEO), 2, 70, 2,
       "K) ALTERAÇÃO DE UM FICHEIRO C/ DADOS METEOROLÓGICOS:",
       withBlanks(6, {{"Opção 1: Corrige uma linha do ficheiro (dados do mesmo ano, decêndio ou dia)", 1},
                      {"Opção 2: Introduz dados de anos anteriores ao ano inicial do ficheiro", 2},
                      {"Opção 3: Acrescenta dados referentes aos anos seguintes do ficheiro", 3},
                      {"Opção 4: Não altera o ficheiro", 0}})},
      {"M_ESCOLHE_OPCOES_CONVERSAO", answer(M_ESCOLHE_OPCOES_CONVERSAO), 9, 68, 2,
       "        C2) CONVERSÃO DE FICHEIROS DE DADOS METEOROLÓGICOS (FORMATOS OU PASSO DE TEMPO)",
       withBlanks(6, {{"Opção 1: Converter ficheiros meteor. com dados em colunas para o formato ZORVAL", 1},
                      {"Opção 2: Converter ficheiros diários em mensais ou decendiais(formato ZORVAL)", 2},
                      {"Opção 3: Converter ficheiro(s) em formato ZORVAL para uma ou duas colunas", 3},
                      {"Opção 4: Volta ao menu anterior", 0}})},
      {"M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO", answer(M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO), 9, 68,
       3,
       "D1) GRÁFICO COM AS VARIÁVEIS METEOROLÓGICAS:",
       [] {
         std::vector<Row> rows = withBlanks(8, {{"Opção 1: Representação gráfica: valores de um ano e da média", 1},
                                                {"Opção 2:                        valores da média da série", 2},
                                                {"Opção 3: Volta ao menu anterior", 0}});
         // The red hint is no line of the menu.
         rows.push_back({16, "", -1});
         return rows;
       }()},
      {"M_MENU_CALCULO_MIRTAL", answer(M_MENU_CALCULO_MIRTAL), 9, 70, 7,
       "        CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:",
       withBlanks(10, {{"Opção 1: Ficheiros de dados com o formato ZORVAL", 1},
                       {"Opção 2: Ficheiros de dados com as variáveis em colunas", 2},
                       {"Opção 3: Cálculo da evapotranspiração de um dado dia", 3},
                       {"Opção 4: Volta ao menu anterior", 0}})},
      {"M_MENU_CONVERT_FILES_daily", convertFiles(1), 9, 70, 2,
       "        ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO COM DADOS DIÁRIOS:", convertRows()},
      {"M_MENU_CONVERT_FILES_convert", convertFiles(2), 9, 70, 2,
       "        ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO QUE VAI CONVERTER:", convertRows()},
  };
}

class ClimateMenus : public ::testing::TestWithParam<Menu> {};

TEST_P(ClimateMenus, LinesAndTitle) { checkLinesAndTitle(GetParam(), kClimateChecks); }

TEST_P(ClimateMenus, ClickTable) { checkClickTable(GetParam(), kClimateChecks); }

INSTANTIATE_TEST_SUITE_P(, ClimateMenus, ::testing::ValuesIn(climateMenus()), testName);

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

// Any mode other than 1 or 2 neither clears the window nor writes a title:
// what stood on row 2 is still there, and the lines answer as before.
TEST(ClimateMenuTexts, ConvertFilesWithoutTitle) {
  for (int32_t mode : {0, 3, -1}) {
    SCOPED_TRACE(mode);
    ScriptFrame f;
    f.click(9, 9);
    Runtime rt(f);
    MENUT(rt, 2, 9, "kept", 4, 0);
    int32_t code = -99;
    M_MENU_CONVERT_FILES(rt, code, mode);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(f.rowText(kScreenWindow, 2), "        kept");
    EXPECT_EQ(f.rowText(kScreenWindow, 5), "        Opção 1: ficheiros da evapotranspiração");
  }
}

}  // namespace
