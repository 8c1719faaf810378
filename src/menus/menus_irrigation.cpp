/*
 * Puts the questions about the irrigation of a run on screen, one menu at a time, and hands each
 * answer back as a number. Every menu function writes its titles through irrigationTitle, then
 * gives its lines to showIrrigationMenu, which calls the shared menu engine and returns the code
 * paired with the clicked line. The first title of a menu asks for clearing and those under it do
 * not, so titles must come before the lines and in row order. Nothing is kept here between calls:
 * arguments such as IPAESQ, IPARES and IPAASC decide which lines are offered.
 */
#include "menus/menus_irrigation.h"

#include <initializer_list>

#include "common/click_menus.h"
#include "common/help.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// Must differ from the other codes of the menu that uses it, 0 to 3, because the loop there tells
// a request for help from a real answer by this value alone.
constexpr int32_t kHelpCode = 4;

// Lines laid out from row R + 1 and column C; the engine waits for the click.
int32_t showIrrigationMenu(Runtime& rt, std::initializer_list<MenuLine> lines, int32_t R, int32_t C, int32_t lastCol,
                 TextPosition leaveAt) {
  // With R 6 and C 7 the first line lands on row 7, column 7, and the next on row 8. Lines with
  // code -1 are spacers or headings, not answers, so callers need no case for -1.
  return showMenuLines(rt, lines, {R, C}, lastCol, leaveAt);
}

// The width given to MENUT is taken from the text itself, so a title can be reworded without
// counting it again. Pass clear as 1 for the first title of a menu and 0 for those added below it,
// or the earlier ones are lost.
void irrigationTitle(Runtime& rt, int32_t row, int32_t col, const std::string& text, int32_t clear) {
  MENUT(rt, row, col, text, static_cast<int32_t>(text.size()), clear);
}

}  // namespace

// The three sets of lines share their codes, so a caller can use one switch whichever set was
// shown. The printed option number must not be used for that: the way back is Opção 3, 5 or 4
// depending on the set, but its code is 0 each time.
void M_TIPO_FICHEIROS_ESQUEMA(Runtime& rt, int32_t IANPP, const std::string& CODCUL, int32_t ISEQUE,
                              int32_t ISECUL, int32_t IPAESQ, int32_t& code) {
  std::string header;
  // Both formats give 70 characters, so the header ends in the same column for a single year and
  // for the mean: 8 + 4 + 12 + 45 + 1 with the year, 24 + 45 + 1 with MEDIO. I4 leaves room for a
  // four-digit year.
  if (IANPP == -1)
    rt.units.formatTo(header, "('ANO -->MEDIO CULTURA--> ', A45, ')')", fitField(CODCUL, 45));
  else
    rt.units.formatTo(header, "('ANO --> ', I4, ' CULTURA--> ', A45, ')')", IANPP, fitField(CODCUL, 45));
  irrigationTitle(rt, 2, 7, header, 1);
  // The last argument is 0 so that the header just written on row 2 stays on screen.
  irrigationTitle(rt, 4, 7, "U)  FICHEIRO DE DADOS PARA ARMAZENAR O ESQUEMA DE REGA:", 0);
  constexpr TextPosition twoBelow{0, 0};
  // This test comes first, so in a series of several crops IPAESQ has no say: ISEQUE 1, ISECUL 2
  // and IPAESQ 1 still give the short menu, without codes 3 and 4. With ISECUL 1 the choice falls
  // through to IPAESQ.
  if (ISEQUE == 1 && ISECUL > 1) {
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Os valores já estão armazenados em ficheiro", 1},
                     {"", -1},
                     {"Opção 2: Guarda os novos valores num ficheiro", 2},
                     {"", -1},
                     {"Opção 3: Volta ao menu inicial", 0}},
                    6, 7, 67, twoBelow);
  } else if (IPAESQ == 1) {
    // The longest set: nine lines on rows 7 to 15. Code 4, keeping the previous values, is offered
    // in this branch alone.
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Os valores já estão armazenados em ficheiro", 1},
                     {"", -1},
                     {"Opção 2: Guarda os novos valores num ficheiro", 2},
                     {"", -1},
                     {"Opção 3: Os novos valores são apenas utilizados nesta sessão", 3},
                     {"", -1},
                     {"Opção 4: Não altera os valores da corrida anterior", 4},
                     {"", -1},
                     {"Opção 5: Volta ao menu inicial", 0}},
                    6, 7, 67, twoBelow);
  } else {
    // Reached for any IPAESQ other than 1. Opção 4 is the way back here, with code 0, while in the
    // branch above the same number means keeping the previous values.
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Os valores já estão armazenados em ficheiro", 1},
                     {"", -1},
                     {"Opção 2: Guarda os novos valores num ficheiro", 2},
                     {"", -1},
                     {"Opção 3: Os novos valores são apenas utilizados nesta sessão", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu inicial", 0}},
                    6, 7, 67, twoBelow);
  }
}

// Options 1 to 6 return their own number, which is the scheme type. Opção 7 returns 0, so a caller
// can test for zero to leave and use any other code as the type directly.
void M_TIPO_ESQUEMA_REGA(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 2, "M)          ESCOLHA DO ESQUEMA DE REGA", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Esquema de rega visando o rendimento máximo", 1},
                   {"", -1},
                   {"Opção 2: Fixação da oportunidade e quantidade de rega", 2},
                   {"", -1},
                   {"Opção 3: Fixação do dia em que se realiza a rega", 3},
                   {"", -1},
                   {"Opção 4: Calendário óptimo de regas com volume fixado", 4},
                   {"", -1},
                   {"Opção 5: Cultura sem rega", 5},
                   {"", -1},
                   {"Opção 6: Cálculo das necessidades globais de rega", 6},
                   {"", -1},
                   {"Opção 7: Volta ao menu anterior", 0}},
                  4, 2, 58, {1, 1});
}

// Codes 1, 2 and 0 mean the same in both forms of this menu; IPARES adds or removes code 3 and
// changes nothing else.
void M_TIPO_FICHEIROS_RESTRICOES(Runtime& rt, int32_t IPARES, int32_t& code) {
  irrigationTitle(rt, 2, 9, "V)   RESTRIÇÕES AO FORNECIMENTO DE AGUA PARA A REGA.", 1);
  // The two definition lines are titles rather than menu lines, so they cannot be clicked. They
  // fill rows 4 and 5, and the options start on row 8.
  irrigationTitle(rt, 4, 9, "     DEFINIÇÃO: a) DE UM INTERVALO MINIMO ENTRE REGAS", 0);
  irrigationTitle(rt, 5, 9, "                b) OU DE PERIODOS COM RESTRIÇÕES", 0);
  if (IPARES > 0) {
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Não impõe qualquer restrição", 1},
                     {"", -1},
                     {"Opção 2: Impõe uma restrição", 2},
                     {"", -1},
                     {"Opção 3: Não altera a restrição imposta na corrida anterior", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0}},
                    7, 9, 66, {1, 1});
  } else {
    // With IPARES zero or negative there is no earlier restriction to keep, so Opção 3 becomes the
    // way back and returns 0 instead of 3.
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Não impõe qualquer restrição", 1},
                     {"", -1},
                     {"Opção 2: Impõe uma restrição", 2},
                     {"", -1},
                     {"Opção 3: Volta ao menu anterior", 0}},
                    7, 9, 66, {1, 1});
  }
}

// Loops until something other than help is chosen, so the caller receives 0 to 3 and needs no case
// for kHelpCode. Opção 4 returns 0 and Opção 5 returns 4, so the printed numbers and the codes
// part company in the last two options.
void M_TIPO_RESTRICOES_EXISTENTE(Runtime& rt, int32_t& code) {
  for (;;) {
    // Inside the loop on purpose: after the help the title is written again with clearing, so the
    // menu does not come back on top of the help text.
    irrigationTitle(rt, 2, 9, "W)   FICHEIROS DE DADOS PARA ARMAZENAR ESTA RESTRIÇÃO", 1);
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Impõe uma restrição já armazenada em ficheiro", 1},
                     {"", -1},
                     {"Opção 2: Guarda a nova restrição num ficheiro", 2},
                     {"", -1},
                     {"Opção 3: A nova restrição é apenas utilizada nesta sessão", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0},
                     {"", -1},
                     {"Opção 5: Ajuda", kHelpCode}},
                    4, 9, 66, {1, 1});
    if (code != kHelpCode) return;
    int32_t status = 0;
    // The status is needed for the call but is not examined; the menu is shown again whatever it
    // holds.
    LEHELP(rt, "<NAO DISPONIVEL>", kHelpUnit, status);
  }
}

// Asks what form a new restriction takes, not where it is stored; that is the question of
// M_TIPO_RESTRICOES_EXISTENTE.
void M_TIPO_RESTRICAO(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 2, "ESCOLHA DO TIPO DE RESTRIÇÃO", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Indicação de um intervalo mínimo entre regas durante certo período", 1},
                   {"", -1},
                   {"Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", 0}},
                  4, 2, 78, {1, 1});
}

// IPAASC works here as IPARES does for restrictions: above zero it adds code 3 for the values of
// the previous run, and codes 1, 2 and 0 keep their meaning in both branches.
void M_TIPO_FICHEIROS_ASCENSAO_CAPILAR(Runtime& rt, int32_t IPAASC, int32_t& code) {
  irrigationTitle(rt, 2, 2, "X)ASCENSÃO CAPILAR A PARTIR DA TOALHA FREATICA", 1);
  constexpr TextPosition twoBelow{0, 0};
  if (IPAASC > 0) {
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Não considera a ascensão capilar", 1},
                     {"", -1},
                     {"Opção 2: Impõe novos valores do potencial de asc. capilar (G)", 2},
                     {"", -1},
                     {"Opção 3: Não altera os valores utilizados na corrida anterior", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0}},
                    4, 5, 65, twoBelow);
  } else {
    // Code 3 cannot come back from this branch, so a caller that receives it knows IPAASC was
    // above zero.
    code = showIrrigationMenu(rt,
                    {{"Opção 1: Não considera a ascensão capilar", 1},
                     {"", -1},
                     {"Opção 2: Impõe novos valores do potencial de asc. capilar (G)", 2},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0}},
                    4, 5, 65, twoBelow);
  }
}

// Codes 1, 2 and 3 match those of M_TIPO_FICHEIROS_ESQUEMA and M_TIPO_RESTRICOES_EXISTENTE: stored
// file, new file, this session.
void M_TIPO_ASCENSAO_CAPILAR_EXISTENTE(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 9, "Y) FICHEIROS DE DADOS DO POTENCIAL DE ASCENSÃO CAPILAR (G)", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Os valores de G já estão armazenados em ficheiro", 1},
                   {"", -1},
                   {"Opção 2: Guarda os novos valores de G num ficheiro", 2},
                   {"", -1},
                   {"Opção 3: Os valores de G a indicar só são utilizados nesta sessão", 3},
                   {"", -1},
                   {"Opção 4: Volta ao menu anterior", 0}},
                  4, 9, 74, {1, 1});
}

// Constant G is code 2 and varying G is code 3 here, because code 1 is taken by having no
// capillary rise. M_TIPO_ASCENSAO_CAPILAR asks about the same two forms with codes 1 and 2, so the
// answers of the two menus cannot be exchanged.
void M_ASCCAP_1(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 9, "INDICAÇÃO DOS VALORES DO POTENCIAL DE ASCENSAO CAPILAR (G)", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Não considera a ascensão capilar", 1},
                   {"", -1},
                   {"Opção 2: G permanece constante durante o período de rega", 2},
                   {"", -1},
                   {"Opção 3: G varia ao longo do período de rega", 3},
                   {"", -1},
                   {"Opção 4: Volta ao menu anterior", 0}},
                  4, 9, 65, {1, 1});
}

// First half of defining a threshold scheme: when to irrigate. Its code is what
// M_ESCOLHE_DOTACAO_REGA takes as selector, so renumbering these lines would change the options
// offered there.
void M_ESCOLHE_OPORTUNIDADE_REGA(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 3, 2, "M) ESQUEMA COM FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA:", 1);
  irrigationTitle(rt, 5, 2, "M1)     DEFINIÇÃO DA OPORTUNIDADE DE REGA:", 0);
  // The opening sentence is a menu line with code -1: it sits on row 8 as a heading, and Opção 1
  // follows on row 10.
  code = showIrrigationMenu(rt,
                  {{"A rega é efectuada a partir de:", -1},
                   {"", -1},
                   {"Opção 1: uma dada relação ETc/ETm", 1},
                   {"", -1},
                   {"Opção 2: uma percentagem da R.U", 2},
                   {"", -1},
                   {"Opção 3: um valor do teor de humidade do solo", 3},
                   {"", -1},
                   {"Opção 4: uma percentagem abaixo do Limite da Reserva Facilmente Utilizável", 4},
                   {"", -1},
                   {"Opção 5: Limite da Reserva Facilmente Utilizável", 5},
                   {"", -1},
                   {"Opção 6: Volta ao menu anterior", 0}},
                  7, 2, 78, {1, 1});
}

// Second half of the scheme: when an irrigation ends. Selector 1 is the ETc/ETm criterion of
// M_ESCOLHE_OPORTUNIDADE_REGA; any other value, 0 included, gets the shorter list.
void M_ESCOLHE_DOTACAO_REGA(Runtime& rt, int32_t selector, int32_t& code) {
  irrigationTitle(rt, 2, 2, "M) ESQUEMA COM FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA:", 1);
  irrigationTitle(rt, 4, 2, "M2)       DEFINIÇÃO DA QUANTIDADE DE REGA:", 0);
  if (selector == 1) {
    code = showIrrigationMenu(rt,
                    {{"A rega termina quando:", -1},
                     {"", -1},
                     {"Opção 1: se preenche uma dada percentagem da R.U.", 1},
                     {"", -1},
                     {"Opção 2: se atinge um dado teor de humidade do solo", 2},
                     {"", -1},
                     {"Opção 3: se fornece um dado volume de água (vol. fixo)", 3},
                     {"", -1},
                     {"Opção 4: se compensa a evapotranspiração cultural (ETc)", 4},
                     {"", -1},
                     {"Opção 5: Volta ao menu anterior", 0}},
                    6, 2, 57, {1, 1});
  } else {
    // Opção 4 is the way back here and returns 0, while with selector 1 it returns 4 and the way
    // back is Opção 5.
    code = showIrrigationMenu(rt,
                    {{"A rega termina quando:", -1},
                     {"", -1},
                     {"Opção 1: se preenche uma dada percentagem da R.U.", 1},
                     {"", -1},
                     {"Opção 2: se atinge um dado teor de humidade do solo", 2},
                     {"", -1},
                     {"Opção 3: se fornece um dado volume de água (vol. fixo)", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0}},
                    6, 2, 57, {1, 1});
  }
}

// Covers the dates of a scheme with fixed days; the volumes are asked separately by
// M_TIPO_INDICACAO_VOLUMES_REGA, whose codes 1 and 2 have other meanings.
void M_TIPO_INDICACAO_DATAS_REGA(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 2, "N1)        INDICAÇÃO DAS DATAS DE REGA", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Indicação da data da 1ª rega e de um intervalo constante", 1},
                   {"", -1},
                   {"Opção 2: Indicação da data de cada rega", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", 0}},
                  4, 2, 67, {1, 1});
}

// Code 1 leaves each volume to be calculated from a percentage of R.U.; code 2 means the volumes
// are to be given one by one.
void M_TIPO_INDICACAO_VOLUMES_REGA(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 2, "N2)       DEFINIÇÃO DO VOLUME DAS REGAS", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Volume de cada rega calculado para se atingir uma % da R.U", 1},
                   {"", -1},
                   {"Opção 2: Indicação do volume de cada rega", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", 0}},
                  4, 2, 69, {1, 1});
}

// Opção 3 returns 0, so 1 and 2 are the codes that carry a choice about the volume.
void M_TIPO_ESQUEMA_OPTIMIZACAO_REGA(Runtime& rt, int32_t& code) {
  irrigationTitle(rt, 2, 2, "O)          OPTIMIZAÇÃO DO CALENDARIO DE REGA :", 1);
  code = showIrrigationMenu(rt,
                  {{"Opção 1: Volume idêntico para todas as regas", 1},
                   {"", -1},
                   {"Opção 2: Volume variando de rega para rega", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", 0}},
                  4, 2, 47, {1, 1});
}

}  // namespace zorval
