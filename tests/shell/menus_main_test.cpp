// The menus of the main program: each line at its row and column, and a
// click table per menu — every line clicked at both ends of its clickable
// columns returns its code, and clicks on lines without a code, on the rows
// around the menu or just outside the columns are ignored.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "menus/menus_main.h"

using namespace zorval;

namespace {

// A code of 0 or more is what a click on the row must return, and -1 marks a row whose clicks are
// ignored. Since 0 is a real code, the tests compare with >= 0. Empty text does not imply -1: rows
// 23 and 24 of the main menu show nothing and still return 7.
struct Line {
  int row;
  std::string text;
  int32_t code;
};

// One menu with what it must show and answer. The columns are 1-based and inclusive, and firstCol
// is also where the text of each line starts. The lines must stand in ascending row order, because
// ClickTable takes the first and last of them as the edges of the menu.
struct MenuCase {
  const char* name;
  std::function<int32_t(Runtime&)> show;
  int firstCol, lastCol;
  std::vector<Line> lines;  // every line of the menu, from the first row on
  std::vector<std::pair<int, std::string>> titles;  // row, text from column 1
};

// Queues all the clicks before the menu runs, on a frame of its own, so nothing carries over from
// one check to the next. With two clicks, the code of the second comes back only if the menu
// ignored the first.
int32_t clickOnce(const MenuCase& m, const std::vector<std::pair<int, int>>& clicks) {
  ScriptFrame f;
  for (auto [row, col] : clicks) f.click(row, col);
  Runtime rt(f);
  return m.show(rt);
}

// A line with a code other than `code`, to click after a click that must be
// ignored: its code then proves the first click did nothing.
const Line& otherLine(const MenuCase& m, int32_t code) {
  // Comparing codes rather than rows matters where an option takes two rows: for code 1 of
  // M_TIPO_FICHEIRO both row 6 and row 7 are passed over and row 9, code 2, is chosen. For -1 the
  // first line with a code is taken.
  for (const Line& l : m.lines)
    if (l.code >= 0 && l.code != code) return l;
  // Reached only by a menu without a second code. Each menu in the table has at least two, and a
  // new one needs them too, or the checks on ignored clicks would prove nothing.
  return m.lines.front();
}

// The count must not be negative, as the cast would turn it into a huge size.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

int32_t mainMenu(Runtime& rt) {
  // No line has the code -99, so a menu that returns without setting its code fails the
  // comparison. The sizes 400 and 215 reappear in the text expected at row 20, and the folder
  // below in the title at row 4; change them together.
  int32_t code = -99, idef = 1, nx = 400, ny = 215;
  std::string diret = "/home/utilizador/dados", diret0 = "/home/utilizador";
  M_MENU_INICIAL_ZORVAL(rt, code, diret, diret0, idef, nx, ny);
  return code;
}

// Only the code is handed back. What the menu does to the flag and to this copy of batch is
// dropped here and checked in the GraphMenu test instead.
int32_t graphMenu(Runtime& rt, int32_t first, int32_t last, int32_t batch) {
  int32_t code = -99, flag = -5;
  M_REPRESENTACAO_GRAFICA(rt, code, first, last, flag, batch);
  return code;
}

// The graph menu appears three times because its rows depend on its arguments: equal first and
// last years give the one-year layout, and in a series the batch value decides what row 12 shows
// and returns.
std::vector<MenuCase> menus() {
  const std::string note1 = "ESCOLHA UMA OPÇÃO E DEPOIS PARA VER OS GRÁFICOS";
  const std::string note2 = "CLIK NO MENU \"ver resultados\" DA JANELA ZORVAL";
  // The parentheses matter: with braces the 47 would be taken as a character, giving a string of
  // two characters instead of 47 hyphens.
  const std::string hyphens47(47, '-');
  return {
      {"M_MENU_INICIAL_ZORVAL",
       mainMenu,
       9,
       70,
       {{10, "Opção 1: Trabalho com ficheiros de dados", 1},
        {11, "", -1},
        {12, "Opção 2: Consulta dos dados de base do balanço hídrico", 2},
        {13, "", -1},
        {14, "Opção 3: Simulação da rega", 3},
        {15, "", -1},
        {16, "Opção 4: Calculo da evapotranspiração de referência", 4},
        {17, "", -1},
        {18, "Opção 5: Muda a pasta para leitura dos ficheiros de de dados", 0},
        {19, "", -1},
        // Each size right-aligned in four columns.
        {20, "Opção 6: Alterar o tamanho dos gráficos (atual: 400 x  215 pixeis)", 6},
        {21, "", -1},
        {22, "Opção 7: FIM DO PROGRAMA", 5},
        {23, "", 7},
        {24, "", 7}},
       {{2, " Por omissão o programa irá procurar os ficheiros de dados:"},
        {3, " no disco ------>"},
        // No drive on this system: the whole path is the folder.
        {4, " na diretoria -->/home/utilizador/dados"},
        {5, std::string(90, '_')},
        {7, blanks(8) + "A) MENU INICIAL"}}},
      {"M_TIPO_FICHEIRO",
       [](Runtime& rt) {
         int32_t c = -99;
         M_TIPO_FICHEIRO(rt, c);
         return c;
       },
       9,
       76,
       {{6, "Opção 1A Ficheiros de dados agronómicos:", 1},
        {7, "         Criar ou ler: a) solos; b) culturas", 1},
        {8, "", -1},
        {9, "Opção 2: Ficheiro de dados meteorológicos sobre:", 2},
        {10, "         a)precipitação; b)evapotranspiração (inclui cálculo)", 2},
        {11, "", -1},
        {12, "Opção 3: Ficheiros característicos da rega sobre:", 3},
        {13, "         a)esquema de rega; b)restrições de água; c)ascensão capilar", 3},
        {14, "", -1},
        {15, "Opção 4: Volta ao menu inicial", 0}},
       {{2, blanks(8) + "B)INDICAÇÃO DO TIPO DE FICHEIRO:"}}},
      {"M_DADOS_DE_BASE_DO_BALANCO",
       [](Runtime& rt) {
         int32_t c = -99;
         M_DADOS_DE_BASE_DO_BALANCO(rt, c);
         return c;
       },
       9,
       76,
       {{6, "Opção 1: Parâmetros hidrológicos do solo e da cultura", 1},
        {7, "", -1},
        {8, "Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt", 2},
        {9, "", -1},
        {10, "Opção 3: Valores de G interpolados para os intervalos de tempo Pt", 3},
        {11, "", -1},
        {12, "Opção 4: P-ETc durante o período de rega (deficit e/ou superavit)", 4},
        {13, "", -1},
        {14, "Opção 5: Volta ao menu anterior", 0}},
       {{2, blanks(8) + "T) DADOS DE BASE PARA O BALANÇO HIDRICO"}}},
      {"M_HUMIDADE_INICAL_SIM_NAO",
       [](Runtime& rt) {
         // The question in rows 10 and 11 lies within the clickable columns, so it is listed with
         // -1 to check that clicking it does not answer it.
         int32_t c = -99;
         M_HUMIDADE_INICAL_SIM_NAO(rt, c);
         return c;
       },
       9,
       64,
       {{10, "Pretende considerar a humidade inicial da 1ª cultura num dado ano", -1},
        {11, "igual à que se verifica no final da última cultura do ano anterior ?", -1},
        {12, "", -1},
        {13, "Opção 1: Sim", 1},
        {14, "", -1},
        {15, "Opção 2: Não", 0}},
       {{8, "ANÁLISE FREQUENCIAL DAS NECESSIDADES DE REGA"}}},
      {"M_ALTERA_1ELEMENTO_NOVOBAL",
       [](Runtime& rt) {
         // The rule and the notes in rows 22 to 25 are listed as lines too, so the table also
         // checks that clicks on them are ignored; the row just below the menu is then 26.
         int32_t c = -99;
         M_ALTERA_1ELEMENTO_NOVOBAL(rt, c);
         return c;
       },
       9,
       47,
       {{4, "Opção 1: Dados característicos da rega", 1},
        {5, "", -1},
        {6, "Opção 2: Ano", 2},
        {7, "", -1},
        {8, "Opção 3: Cultura", 3},
        {9, "", -1},
        {10, "Opção 4: Nome do solo", 4},
        {11, "", -1},
        {12, "Opção 5: Estação meteorológica", 5},
        {13, "", -1},
        {14, "Opção 6: Posto pluviométrico", 6},
        {15, "", -1},
        {16, "Opção 7: Nome do ficheiro de saída", 7},
        {17, "", -1},
        {18, "Opção 8: Cria um ficheiro de comando", 8},
        {19, "", -1},
        {20, "Opção 9: Volta ao início do programa", 0},
        {21, "", -1},
        {22, std::string(57, '-'), -1},
        {23, "", -1},
        {24, "Terminou o balanço Hídrico", -1},
        {25, "VER RESULTADOS NO ITEM \"Ver resultados\" NA BARRA DE MENUS", -1}},
       {{2, blanks(8) + "Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:"}}},
      {"M_TECLADO_FICHEIROBATCH",
       [](Runtime& rt) {
         int32_t c = -99;
         M_TECLADO_FICHEIROBATCH(rt, c);
         return c;
       },
       9,
       64,
       {{8, "Opção 1: Códigos dos ficheiros introduzidos pelo teclado", 1},
        {9, "", -1},
        {10, "Opção 2: Códigos armazenados num ficheiro de comando", 2},
        {11, "", -1},
        {12, "Opção 3: Volta ao menu inicial", 0}},
       {{3, blanks(8) + "S) IDENTIFICAÇÃO DOS CODIGOS DOS FICHEIROS DE DADOS"}}},
      {"M_REPRESENTACAO_GRAFICA one year",
       [](Runtime& rt) { return graphMenu(rt, 1990, 1990, 1); },
       2,
       52,
       {{6, "Opção 1: Representação gráfica das necessidades hídricas do ano", 1},
        {7, "", -1},
        {8, "Opção 2: Volta ao menu inicial", 0},
        {9, "", -1},
        {10, "Opção 3: Ajuda", 2},
        {11, "", -1},
        {12, "", -1},
        {13, "", -1},
        {14, hyphens47, -1},
        {15, note1, -1},
        {16, note2, -1}},
       {{3, " D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS"}}},
      {"M_REPRESENTACAO_GRAFICA series, command file",
       [](Runtime& rt) { return graphMenu(rt, 1990, 1999, 1); },
       2,
       52,
       {{6, "Opção 1: Representação gráfica das necessidades hidricas num ano", 1},
        {7, "", -1},
        // Seven blanks, a ditto mark, ten blanks, a ditto mark, four blanks.
        {8, "Opção 2:" + blanks(7) + "\"" + blanks(10) + "\"" + blanks(4) + "da média da série", 2},
        {9, "", -1},
        {10, "Opção 3: Volta ao menu inicial", 0},
        {11, "", -1},
        {12, "Opção 4: Novo ficheiro de comando", 3},
        {13, "", -1},
        {14, hyphens47, -1},
        {15, note1, -1},
        {16, note2, -1}},
       {{3, " D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS"}}},
      {"M_REPRESENTACAO_GRAFICA series, typed codes",
       [](Runtime& rt) { return graphMenu(rt, 1990, 1999, 0); },
       2,
       52,
       {{6, "Opção 1: Representação gráfica das necessidades hidricas num ano", 1},
        {7, "", -1},
        {8, "Opção 2:" + blanks(7) + "\"" + blanks(10) + "\"" + blanks(4) + "da média da série", 2},
        {9, "", -1},
        {10, "Opção 3: Volta ao menu inicial", 0},
        {11, "", -1},
        // The empty line shows nothing; a click on it leaves, as "Opção 3" does.
        {12, "", 0},
        {13, "", -1},
        {14, hyphens47, -1},
        {15, note1, -1},
        {16, note2, -1}},
       {{3, " D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS"}}},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MenuCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const MenuCase& m, std::ostream* os) { *os << m.name; }

class MainMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MainMenus, ShowEveryLineAtItsRowAndColumn) {
  const MenuCase& m = GetParam();
  ScriptFrame f;
  // The menu returns only after a click it accepts, so one is queued on the first line with a
  // code. The text is read from the screen once the menu has returned.
  for (const Line& l : m.lines)
    if (l.code >= 0) {
      f.click(l.row, m.firstCol);
      break;
    }
  Runtime rt(f);
  m.show(rt);
  for (const Line& l : m.lines) {
    SCOPED_TRACE(l.row);
    // A line with text is expected after firstCol - 1 blanks, 8 for a menu starting at column 9,
    // while an empty line must read as an empty string and not as those blanks.
    EXPECT_EQ(f.rowText(kScreenWindow, l.row), l.text.empty() ? "" : blanks(m.firstCol - 1) + l.text);
  }
  for (const auto& [row, text] : m.titles) EXPECT_EQ(f.rowText(kScreenWindow, row), text) << row;
  // The prompt is the same for all the menus: row 28, starting at column 50.
  EXPECT_EQ(f.rowText(kScreenWindow, 28), blanks(49) + "click sobre a operação a escolher");
}

TEST_P(MainMenus, ClickTable) {
  const MenuCase& m = GetParam();
  const int firstRow = m.lines.front().row;
  const int lastRow = m.lines.back().row;
  // The rows just around the menu, and every line.
  std::map<int, int32_t> codeAt{{firstRow - 1, -1}, {lastRow + 1, -1}};
  // Adds each line to the two outer rows already in the map. For the main menu, with lines in rows
  // 10 to 24, rows 9 and 25 stay at -1.
  for (const Line& l : m.lines) codeAt[l.row] = l.code;
  for (const auto& [row, code] : codeAt) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(row));
    const Line& other = otherLine(m, code);
    if (code >= 0) {
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}}), code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}}), code);
      // One column outside either edge must do nothing. For row 10 of the main menu, with columns
      // 9 to 70, clicks at columns 8 and 71 are each followed by one on row 12, and the result
      // must be 2, not 1.
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol - 1}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol + 1}, {other.row, m.firstCol}}), other.code);
    } else {
      // A row without a code is tried at both edges of the clickable columns, where a row with a
      // code would have answered.
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}, {other.row, m.lastCol}}), other.code);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, MainMenus, ::testing::ValuesIn(menus()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                           std::string n;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ from each other after the replacement.
                           // The cast is needed because isalnum is undefined for negative char
                           // values.
                           for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// What the graph menu sets besides its code.
TEST(GraphMenu, SetsTheGraphChoiceAndTheCommandFileFlag) {
  // The flag starts at -5, so -5 in the flag column means the menu left it alone. The same row can
  // differ by layout: row 10 returns 2 for one year but 0 for a series, where the flag becomes 0
  // as well.
  struct Case {
    int32_t first, last, batch;
    int row;
    int32_t code, flag, batchAfter;
  } cases[] = {
      {1990, 1990, 0, 6, 1, 2, 0},     // one year: the graph is choice 2
      {1990, 1990, 0, 10, 2, -5, 0},   // "Ajuda" leaves the choice as it was
      {1990, 1990, 0, 8, 0, -5, 0},
      {1990, 1999, 0, 6, 1, 1, 0},     // series: the choice is the code
      {1990, 1999, 0, 8, 2, 2, 0},
      {1990, 1999, 1, 10, 0, 0, 1},
      {1990, 1999, 1, 12, 3, 3, 99},   // a new command file at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ScriptFrame f;
    f.click(c.row, 2);
    Runtime rt(f);
    // Every case starts from fresh variables, since the menu may change batch as well: the last
    // case goes in with 1 and comes out with 99.
    int32_t code = -99, flag = -5, batch = c.batch;
    M_REPRESENTACAO_GRAFICA(rt, code, c.first, c.last, flag, batch);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(batch, c.batchAfter);
  }
}

// Sizes right-aligned in four columns; one too wide fills its field with '*'.
TEST(MainMenuSizeLine, ShowsTheGraphSizeInFourColumns) {
  // The height 10000 needs five digits and so becomes four asterisks, while 1200 fills its field
  // exactly and leaves no blank after the colon, unlike 400.
  struct Case {
    int32_t nx, ny;
    const char* line;
  } cases[] = {
      {400, 215, "Opção 6: Alterar o tamanho dos gráficos (atual: 400 x  215 pixeis)"},
      {1200, 10000, "Opção 6: Alterar o tamanho dos gráficos (atual:1200 x **** pixeis)"},
  };
  for (const Case& c : cases) {
    ScriptFrame f;
    // Row 20 is the size line itself, so the click that ends the menu also confirms its code, 6.
    f.click(20, 9);
    Runtime rt(f);
    int32_t code = -99, idef = 1, nx = c.nx, ny = c.ny;
    std::string diret = "/dados", diret0 = "/";
    M_MENU_INICIAL_ZORVAL(rt, code, diret, diret0, idef, nx, ny);
    EXPECT_EQ(code, 6);
    EXPECT_EQ(f.rowText(kScreenWindow, 20), blanks(8) + c.line);
  }
}

}  // namespace
