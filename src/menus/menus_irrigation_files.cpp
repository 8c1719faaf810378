/*
 * Asks the questions that come up when irrigation files are handled by themselves, and returns the
 * code of the clicked line. Each function but one writes a title that asks for clearing and then
 * its lines; M_CORRIGE_FICHEIROS_CARACT leaves the screen as it is. The functions share no state
 * and do not call one another, so the caller decides their order.
 */
#include "menus/menus_irrigation_files.h"

#include <initializer_list>

#include "common/click_menus.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// Lines laid out from row `firstRow`, clickable from column `col` to `lastCol`.
int32_t showFilesMenu(Runtime& rt, std::initializer_list<MenuLine> lines, int32_t firstRow, int32_t col, int32_t lastCol,
                 TextPosition leaveAt) {
  // The engine counts from the row above the first line, hence the minus 1: firstRow 5 is passed
  // as 4 and the first line appears on row 5.
  return showMenuLines(rt, lines, {firstRow - 1, col}, lastCol, leaveAt);
}

void filesTitle(Runtime& rt, int32_t row, int32_t col, const std::string& text) {
  MENUT(rt, row, col, text, static_cast<int32_t>(text.size()), 1);
}

}  // namespace

// The seven lines take rows 5 to 11, so leaving the text position at row 13, column 9 puts the
// next text two rows below the menu and in line with it.
void M_TIPO_FICHEIROS_CARACT_REGA(Runtime& rt, int32_t& code) {
  filesTitle(rt, 2, 9, "L)    TRABALHO COM OS FICHEIROS CARACTERISTICOS DA REGA");
  code = showFilesMenu(rt,
                  {{"Opção 1: Ficheiros com o esquema de rega", 1},
                   {"", -1},
                   {"Opção 2: Ficheiros com restrições de água para rega", 2},
                   {"", -1},
                   {"Opção 3: Ficheiros com o potencial de ascensão capilar", 3},
                   {"", -1},
                   {"Opção 4: Volta ao menu anterior", 0}},
                  5, 9, 66, {13, 9});
}

// MENUGR uses the scheme types returned by M_TIPO_ESQUEMA_REGA. The range test includes both ends:
// 2 and 4 get the longer menu, 1 and 5 the shorter.
void M_ALTERA_FICHEIROS_ESQUEMAREGA(Runtime& rt, int32_t MENUGR, int32_t& code) {
  filesTitle(rt, 2, 1, "R) ALTERAÇÃO DOS FICHEIROS COM O ESQUEMA DE REGA:");
  if (MENUGR >= 2 && MENUGR <= 4) {
    code = showFilesMenu(rt,
                    {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"", -1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"", -1},
                     {"Opção 3: Alteração no esquema de rega proposto", 3},
                     {"", -1},
                     {"Opção 4: Volta ao menu anterior", 0}},
                    5, 9, 59, {1, 1});
  } else {
    // Opção 3 is the way back here and returns 0; in the branch above it returns 3 and asks for a
    // change to the proposed scheme.
    code = showFilesMenu(rt,
                    {{"Opção 1: Alteração das condições iniciais do solo", 1},
                     {"", -1},
                     {"Opção 2: Alteração para outro esquema de rega", 2},
                     {"", -1},
                     {"Opção 3: Volta ao menu anterior", 0}},
                    5, 9, 62, {1, 1});
  }
}

// There is no line for leaving capillary rise out, so the numbering differs from M_ASCCAP_1:
// constant is 1 here and 2 there.
void M_TIPO_ASCENSAO_CAPILAR(Runtime& rt, int32_t& code) {
  filesTitle(rt, 2, 1, "Q)    INDICAÇÃO DO POTENCIAL DE ASCENSÃO CAPILAR (G)");
  code = showFilesMenu(rt,
                  {{"Opção 1: G permanece constante durante o período de rega", 1},
                   {"", -1},
                   {"Opção 2: G varia ao longo do período de rega", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", 0}},
                  5, 9, 64, {1, 1});
}

// The message this menu answers must already be on screen and end above row 15, where the lines
// start. The way back is kCorrectBack, 3, not the 0 used by other menus, so a test for zero would
// miss it.
void M_CORRIGE_FICHEIROS_CARACT(Runtime& rt, int32_t& code) {
  code = showFilesMenu(rt,
                  {{"Opção 1: Indica os valores correctos e corrige o ficheiro", kCorrectFile},
                   {"", -1},
                   {"Opção 2: Volta ao início do programa", kCorrectLeave},
                   {"", -1},
                   {"Opção 3: Volta ao menu anterior", kCorrectBack}},
                  15, 9, 63, {1, 1});
}

// Here 0 means that no restriction is imposed; it is an answer, not a way back to the previous
// menu.
void M_INDICACAO_TIPO_RESTRICAO(Runtime& rt, int32_t& code) {
  filesTitle(rt, 2, 1, "ESCOLHA DO TIPO E INDICAÇÃO DOS VALORES DA RESTRIÇÃO:");
  code = showFilesMenu(rt,
                  {{"Opção 1: Os dados já estão armazenados num ficheiro", 1},
                   {"", -1},
                   {"Opção 2: Indicação de um ou mais períodos de tempo em que a água é limitada", 2},
                   {"", -1},
                   {"Opção 3: Não impõe qualquer restrição", 0}},
                  5, 2, 78, {1, 1});
}

}  // namespace zorval
