// The menus of the irrigation block of a run: each line at its row and
// column, and a click table per menu — every line clicked at both ends of its
// clickable columns returns its code, and clicks on lines without a code, on
// the rows around the menu or just outside the columns are ignored.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation_menu_table.h"
#include "menus/menus_irrigation.h"

using namespace zorval;
using namespace zorval::menutest;

namespace {

// Binds the four values that decide which lines the menu shows, copied so that the returned
// function can be called later. The crop code is fixed to "milho", which the expected headers
// below repeat, so the two must change together. A code left at -99 matches no line of the tables.
std::function<int32_t(Runtime&)> schemeFiles(int32_t year, int32_t series, int32_t crops, int32_t keep) {
  return [=](Runtime& rt) {
    int32_t c = -99;
    M_TIPO_FICHEIROS_ESQUEMA(rt, year, "milho", series, crops, keep, c);
    return c;
  };
}

const std::string kSchemeTitle = blanks(6) + "U)  FICHEIRO DE DADOS PARA ARMAZENAR O ESQUEMA DE REGA:";
// The header: "ANO --> ", the year in four columns, the crop code in 45 and ")".
const std::string kYearHeader = blanks(6) + "ANO --> 2003 CULTURA--> milho" + blanks(40) + ")";
// A year of -1 prints MEDIO instead of a number. Its five letters take the blank and the four year
// columns, so "ANO -->MEDIO" is as long as "ANO --> 2003" and the rest of the header does not
// shift. The five letters of "milho" and 40 blanks fill the 45 crop columns, which puts the
// bracket in column 76.
const std::string kMeanHeader = blanks(6) + "ANO -->MEDIO CULTURA--> milho" + blanks(40) + ")";

// Menus whose lines depend on an argument appear once per variant, because the same printed number
// can then stand for another code. The codes follow the meaning of a line and not its number: the
// way back is 0 wherever it stands, and -1 marks a line that ignores the click. Rows go up in
// twos, so five options from row 7 end on row 15, the nine lines of the second case.
std::vector<MenuCase> irrigationMenus() {
  // These three lines are shared by the scheme-file cases so that their texts cannot drift apart.
  // The series case leaves out the third one, and although it passes 1 for keep it has no line for
  // the previous run's values either. Its way back is therefore printed as option 3 and stands on
  // row 11, where the other two cases expect code 3.
  const std::pair<std::string, int32_t> stored{"Opção 1: Os valores já estão armazenados em ficheiro", 1};
  const std::pair<std::string, int32_t> newFile{"Opção 2: Guarda os novos valores num ficheiro", 2};
  const std::pair<std::string, int32_t> thisRun{"Opção 3: Os novos valores são apenas utilizados nesta sessão", 3};
  return {
      {"M_TIPO_FICHEIROS_ESQUEMA seven lines",
       schemeFiles(2003, 0, 1, 0),
       7,
       67,
       options(7, {stored, newFile, thisRun, {"Opção 4: Volta ao menu inicial", 0}}),
       {{2, kYearHeader}, {4, kSchemeTitle}}},
      {"M_TIPO_FICHEIROS_ESQUEMA nine lines",
       schemeFiles(2003, 0, 1, 1),
       7,
       67,
       options(7, {stored, newFile, thisRun, {"Opção 4: Não altera os valores da corrida anterior", 4},
                   {"Opção 5: Volta ao menu inicial", 0}}),
       {{2, kYearHeader}, {4, kSchemeTitle}}},
      {"M_TIPO_FICHEIROS_ESQUEMA series of two crops, mean year",
       schemeFiles(-1, 1, 2, 1),
       7,
       67,
       options(7, {stored, newFile, {"Opção 3: Volta ao menu inicial", 0}}),
       {{2, kMeanHeader}, {4, kSchemeTitle}}},
      {"M_TIPO_ESQUEMA_REGA",
       plain(M_TIPO_ESQUEMA_REGA),
       2,
       58,
       options(5, {{"Opção 1: Esquema de rega visando o rendimento máximo", 1},
                   {"Opção 2: Fixação da oportunidade e quantidade de rega", 2},
                   {"Opção 3: Fixação do dia em que se realiza a rega", 3},
                   {"Opção 4: Calendário óptimo de regas com volume fixado", 4},
                   {"Opção 5: Cultura sem rega", 5},
                   {"Opção 6: Cálculo das necessidades globais de rega", 6},
                   {"Opção 7: Volta ao menu anterior", 0}}),
       {{2, " M)          ESCOLHA DO ESQUEMA DE REGA"}}},
      {"M_TIPO_FICHEIROS_RESTRICOES kept",
       [](Runtime& rt) {
         int32_t c = -99;
         // The value 2 brings in the line that keeps the previous run's restriction, with code 3,
         // and moves the way back to the fourth place. The options begin at row 8, below the two
         // definition lines checked on rows 4 and 5.
         M_TIPO_FICHEIROS_RESTRICOES(rt, 2, c);
         return c;
       },
       9,
       66,
       options(8, {{"Opção 1: Não impõe qualquer restrição", 1},
                   {"Opção 2: Impõe uma restrição", 2},
                   {"Opção 3: Não altera a restrição imposta na corrida anterior", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "V)   RESTRIÇÕES AO FORNECIMENTO DE AGUA PARA A REGA."},
        {4, blanks(8) + "     DEFINIÇÃO: a) DE UM INTERVALO MINIMO ENTRE REGAS"},
        {5, blanks(8) + "                b) OU DE PERIODOS COM RESTRIÇÕES"}}},
      {"M_TIPO_FICHEIROS_RESTRICOES none before",
       [](Runtime& rt) {
         int32_t c = -99;
         // With 0 there is nothing to keep, so the third line is the way back. A click on row 12
         // gives 0 here and 3 in the case above, which tells the two variants apart.
         M_TIPO_FICHEIROS_RESTRICOES(rt, 0, c);
         return c;
       },
       9,
       66,
       options(8, {{"Opção 1: Não impõe qualquer restrição", 1},
                   {"Opção 2: Impõe uma restrição", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "V)   RESTRIÇÕES AO FORNECIMENTO DE AGUA PARA A REGA."}}},
      {"M_TIPO_RESTRICOES_EXISTENTE",
       plain(M_TIPO_RESTRICOES_EXISTENTE),
       9,
       66,
       options(5, {{"Opção 1: Impõe uma restrição já armazenada em ficheiro", 1},
                   {"Opção 2: Guarda a nova restrição num ficheiro", 2},
                   {"Opção 3: A nova restrição é apenas utilizada nesta sessão", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "W)   FICHEIROS DE DADOS PARA ARMAZENAR ESTA RESTRIÇÃO"}}},
      {"M_TIPO_RESTRICAO",
       plain(M_TIPO_RESTRICAO),
       2,
       78,
       options(5, {{"Opção 1: Indicação de um intervalo mínimo entre regas durante certo período", 1},
                   {"Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, " ESCOLHA DO TIPO DE RESTRIÇÃO"}}},
      {"M_TIPO_FICHEIROS_ASCENSAO_CAPILAR kept",
       [](Runtime& rt) {
         int32_t c = -99;
         // Here the value 1 brings in the line that keeps the previous values, while the
         // restriction menu above is tested with 2 for the same effect. Rows 5, 7, 9 and 11 give
         // 1, 2, 3 and 0.
         M_TIPO_FICHEIROS_ASCENSAO_CAPILAR(rt, 1, c);
         return c;
       },
       5,
       65,
       options(5, {{"Opção 1: Não considera a ascensão capilar", 1},
                   {"Opção 2: Impõe novos valores do potencial de asc. capilar (G)", 2},
                   {"Opção 3: Não altera os valores utilizados na corrida anterior", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, " X)ASCENSÃO CAPILAR A PARTIR DA TOALHA FREATICA"}}},
      {"M_TIPO_FICHEIROS_ASCENSAO_CAPILAR none before",
       [](Runtime& rt) {
         int32_t c = -99;
         // Without values to keep, row 9 gives 0 instead of 3 and row 11 is no longer a line of
         // the menu.
         M_TIPO_FICHEIROS_ASCENSAO_CAPILAR(rt, 0, c);
         return c;
       },
       5,
       65,
       // The way back keeps its printed number 4 as the third line.
       options(5, {{"Opção 1: Não considera a ascensão capilar", 1},
                   {"Opção 2: Impõe novos valores do potencial de asc. capilar (G)", 2},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, " X)ASCENSÃO CAPILAR A PARTIR DA TOALHA FREATICA"}}},
      {"M_TIPO_ASCENSAO_CAPILAR_EXISTENTE",
       plain(M_TIPO_ASCENSAO_CAPILAR_EXISTENTE),
       9,
       74,
       options(5, {{"Opção 1: Os valores de G já estão armazenados em ficheiro", 1},
                   {"Opção 2: Guarda os novos valores de G num ficheiro", 2},
                   {"Opção 3: Os valores de G a indicar só são utilizados nesta sessão", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "Y) FICHEIROS DE DADOS DO POTENCIAL DE ASCENSÃO CAPILAR (G)"}}},
      {"M_ASCCAP_1",
       plain(M_ASCCAP_1),
       9,
       65,
       options(5, {{"Opção 1: Não considera a ascensão capilar", 1},
                   {"Opção 2: G permanece constante durante o período de rega", 2},
                   {"Opção 3: G varia ao longo do período de rega", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, blanks(8) + "INDICAÇÃO DOS VALORES DO POTENCIAL DE ASCENSAO CAPILAR (G)"}}},
      {"M_ESCOLHE_OPORTUNIDADE_REGA",
       plain(M_ESCOLHE_OPORTUNIDADE_REGA),
       2,
       78,
       options(8, {{"A rega é efectuada a partir de:", -1},
                   {"Opção 1: uma dada relação ETc/ETm", 1},
                   {"Opção 2: uma percentagem da R.U", 2},
                   {"Opção 3: um valor do teor de humidade do solo", 3},
                   {"Opção 4: uma percentagem abaixo do Limite da Reserva Facilmente Utilizável", 4},
                   {"Opção 5: Limite da Reserva Facilmente Utilizável", 5},
                   {"Opção 6: Volta ao menu anterior", 0}}),
       {{3, " M) ESQUEMA COM FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA:"},
        {5, " M1)     DEFINIÇÃO DA OPORTUNIDADE DE REGA:"}}},
      {"M_ESCOLHE_DOTACAO_REGA after ETc/ETm",
       [](Runtime& rt) {
         int32_t c = -99;
         // The 1 matches the code that the menu before it gives for its ETc/ETm line. After that
         // criterion the irrigation may also end when the crop evapotranspiration is made up, so
         // printed option 4 gives 4 and the way back is option 5.
         M_ESCOLHE_DOTACAO_REGA(rt, 1, c);
         return c;
       },
       2,
       57,
       options(7, {{"A rega termina quando:", -1},
                   {"Opção 1: se preenche uma dada percentagem da R.U.", 1},
                   {"Opção 2: se atinge um dado teor de humidade do solo", 2},
                   {"Opção 3: se fornece um dado volume de água (vol. fixo)", 3},
                   {"Opção 4: se compensa a evapotranspiração cultural (ETc)", 4},
                   {"Opção 5: Volta ao menu anterior", 0}}),
       {{2, " M) ESQUEMA COM FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA:"},
        {4, " M2)       DEFINIÇÃO DA QUANTIDADE DE REGA:"}}},
      {"M_ESCOLHE_DOTACAO_REGA after another criterion",
       [](Runtime& rt) {
         int32_t c = -99;
         // The 4 is one of the other codes of the criterion menu. Code 4 is then absent from the
         // table, so a menu that still offered the evapotranspiration line would fail both on the
         // text and on the code of the fourth option.
         M_ESCOLHE_DOTACAO_REGA(rt, 4, c);
         return c;
       },
       2,
       57,
       // No ETc line: the printed "Opção 4" is the way back.
       options(7, {{"A rega termina quando:", -1},
                   {"Opção 1: se preenche uma dada percentagem da R.U.", 1},
                   {"Opção 2: se atinge um dado teor de humidade do solo", 2},
                   {"Opção 3: se fornece um dado volume de água (vol. fixo)", 3},
                   {"Opção 4: Volta ao menu anterior", 0}}),
       {{2, " M) ESQUEMA COM FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA:"}}},
      {"M_TIPO_INDICACAO_DATAS_REGA",
       plain(M_TIPO_INDICACAO_DATAS_REGA),
       2,
       67,
       options(5, {{"Opção 1: Indicação da data da 1ª rega e de um intervalo constante", 1},
                   {"Opção 2: Indicação da data de cada rega", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, " N1)        INDICAÇÃO DAS DATAS DE REGA"}}},
      {"M_TIPO_INDICACAO_VOLUMES_REGA",
       plain(M_TIPO_INDICACAO_VOLUMES_REGA),
       2,
       69,
       options(5, {{"Opção 1: Volume de cada rega calculado para se atingir uma % da R.U", 1},
                   {"Opção 2: Indicação do volume de cada rega", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, " N2)       DEFINIÇÃO DO VOLUME DAS REGAS"}}},
      {"M_TIPO_ESQUEMA_OPTIMIZACAO_REGA",
       plain(M_TIPO_ESQUEMA_OPTIMIZACAO_REGA),
       2,
       47,
       options(5, {{"Opção 1: Volume idêntico para todas as regas", 1},
                   {"Opção 2: Volume variando de rega para rega", 2},
                   {"Opção 3: Volta ao menu anterior", 0}}),
       {{2, " O)          OPTIMIZAÇÃO DO CALENDARIO DE REGA :"}}},
  };
}

// Both tests below run once per case of the table, so its 18 cases give 36 tests. A menu added to
// the table is covered by both without further code.
class IrrigationMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(IrrigationMenus, ShowEveryLineAtItsRowAndColumn) { checkEveryLineAtItsRowAndColumn(GetParam()); }

TEST_P(IrrigationMenus, ClickTable) { checkClickTable(GetParam()); }

// The case names go in without an index because they all differ, as GoogleTest requires within a
// suite. A new variant of a menu therefore needs its own words after the menu name.
INSTANTIATE_TEST_SUITE_P(, IrrigationMenus, ::testing::ValuesIn(irrigationMenus()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return caseName(info.param.name); });

// The help line of the restriction-storage menu never ends it: the help
// reader answers and the menu comes back, and the next click is the answer.
TEST(IrrigationMenuDetails, HelpLineShowsTheMenuAgain) {
  ScriptFrame f;
  f.click(13, 9);   // "Opção 5: Ajuda"
  // This click must stand between the other two, since the script hands them out in order and the
  // help reader waits for one before the menu returns. Row 1, column 1 lies on no option, so it
  // cannot pass for an answer: code 2 has to come from the click on row 7.
  f.click(1, 1);    // the help reader's pause
  f.click(7, 9);    // "Opção 2"
  Runtime rt(f);
  int32_t code = -99;
  M_TIPO_RESTRICOES_EXISTENTE(rt, code);
  EXPECT_EQ(code, 2);
}

// A crop code longer than the header's 45 columns is cut there.
TEST(IrrigationMenuDetails, SchemeHeaderCutsTheCropCodeAt45) {
  ScriptFrame f;
  f.click(7, 7);
  Runtime rt(f);
  int32_t code = -99;
  // The code has 49 characters, and the letter changes at the 45th, so the expected header shows
  // exactly where the cut falls: a cut at 44 would lose the "b" and one at 46 would let the "c"
  // through.
  const std::string crop = std::string(44, 'a') + "bcdef";
  M_TIPO_FICHEIROS_ESQUEMA(rt, 1995, crop, 0, 1, 0, code);
  EXPECT_EQ(code, 1);
  // The bracket follows the "b" directly, in column 76 as in the padded headers above: 6 blanks,
  // 24 characters up to the crop code, then its 45 columns. An overlong code thus neither moves
  // nor overwrites it.
  EXPECT_EQ(f.rowText(kScreenWindow, 2), blanks(6) + "ANO --> 1995 CULTURA--> " + std::string(44, 'a') + "b)");
}

}  // namespace
