/*
 * Runs the click menus of the crop and soil file screens and turns the clicked line into the code
 * the caller works with. A menu lays out texts and codes side by side in a LineMenuBuilder and
 * gives them to MENUS. Some menus then work on the answer: the change menu renumbers it, the
 * time-step menu maps it to a step code, and the menus with help lines loop until another line is
 * chosen. The creation menu also opens the two information pages, which share one loop.
 */
#include "menus/menus_crop_soil.h"

#include <string_view>

#include "common/click_menus.h"
#include "common/help.h"
#include "common/screen.h"
#include "common/records_calendar.h"
#include "common/units.h"
#include "menus/menu_codes.h"

namespace zorval {

namespace {

// Lines and codes laid out from line 1, a blank unselectable line between options.
struct LineMenuBuilder {
  MenuLines lines;
  MenuCodes codes;
  int32_t n = 0;
  // Adds exactly one line, with no blank of its own. That lets an option run over two lines: both
  // are added with the same code, and a click on either one chooses it.
  void add(const char* text, int32_t code) {
    ++n;
    lines(n) = text;
    codes(n) = code;
  }
  // Goes through add, so the blank is counted in n and keeps the lines and codes in step.
  void blank() { add("", -1); }
};

}  // namespace

// Builds 13 lines with the Kc line and 11 without it, then brings both forms to the same codes 1
// to 7, so the caller needs no knowledge of which form was shown. cutWording has no effect when
// the Kc line is left out.
void M_ALTERACAO_PARAMETROS_CULTURAIS(Runtime& rt, int32_t& code, int32_t cutWording, int32_t kcLine) {
  MENUT(rt, 2, 1, "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:", 39, 1);
  MENUT(rt, 3, 6, "Escolha o tipo de valores a alterar:", 36, 0);
  // The code table is the same with or without the Kc line; without it the
  // lines below the root depth carry codes one short of what they mean.
  const int32_t K = kcLine > 0 ? 2 : 0;
  LineMenuBuilder m;
  m.add("Datas do ciclo vegetativo", 1);
  m.blank();
  m.add("Reserva facilmente utilizável", 2);
  m.blank();
  m.add("Profundidade radicular", 3);
  m.blank();
  if (K == 2) {
    m.add(cutWording != 0 ? "Datas dos cortes e coef. culturais" : "Coeficientes culturais", 4);
    m.blank();
  }
  // The 0 given here and on the two options below is only a placeholder. The loop further down
  // overwrites every code, including those of the lines above.
  m.add("Coeficiente de sensibilidade hídrica", 0);
  m.blank();
  m.add("Todo o ficheiro", 0);
  m.blank();
  m.add("Nenhum valor a alterar", 0);
  // One code for each line of the long form. The short form uses the first 11 entries, so a line
  // added to the menu needs an entry here as well.
  const int32_t fixedCodes[] = {1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7};
  for (int32_t k = 1; k <= m.n; ++k) m.codes(k) = fixedCodes[k - 1];
  MENUS(rt, m.n, {5, 9}, 38, m.lines, m.codes, {1, 1}, code);
  if (K == 0 && code > 3) ++code;
  // Seven slashes end seven records and the end of the write closes an eighth, which gives the
  // eight empty lines.
  rt.units.write(kScreenUnit, "(/, /, /, /, /, /, /)");
}

// The lines are built once and shown as often as needed. The caller's code holds the help code
// between two passes, but the method returns only with 0 to 3.
void M_TIPO_PARAMETROS_SOLO(Runtime& rt, int32_t& code) {
  constexpr int32_t kHelpCode = 4;
  LineMenuBuilder m;
  m.add("Opção 1: Capacidade utilizável", 1);
  m.blank();
  m.add("Opção 2: Capacidade de campo e coeficiente de emurchecimento", 2);
  // Same code as the line above, since the two lines are one option.
  m.add("         expressos em % volumétrica", 2);
  m.blank();
  m.add("Opção 3: Capacidade de campo e coeficiente de emurchecimento", 3);
  m.add("         expressos em % ponderal, e densidade aparente (g/cm³)", 3);
  m.blank();
  m.add("Opção 4: Volta ao menu anterior", 0);
  m.blank();
  m.add("Opção 5: Ajuda", kHelpCode);
  for (;;) {
    // The title is inside the loop because the menu has to be drawn afresh after the help text.
    MENUT(rt, 2, 9, "I) PARAMETROS PEDOLOGICOS:", 26, 1);
    MENUS(rt, m.n, {4, 9}, 75, m.lines, m.codes, {1, 1}, code);
    if (code != kHelpCode) return;
    int32_t status = 0;
    LEHELP(rt, "<NAO DISPONIVEL>", kHelpUnit, status);
  }
}

// The clicked code stays local, and ITEMPO is written once, at the end, with the step code.
void M_DEFINE_PASSO_TEMPO(Runtime& rt, int32_t& ITEMPO) {
  LineMenuBuilder m;
  m.add("Opção 1: Mês", 1);
  m.blank();
  m.add("Opção 2: Decêndio", 2);
  m.blank();
  m.add("Opção 3: Dia", 3);
  MENUT(rt, 2, 2, "PASSO DE TEMPO PARA O CALCULO:", 30, 1);
  int32_t code = 0;
  MENUS(rt, m.n, {4, 2}, 20, m.lines, m.codes, {1, 1}, code);
  // The menu codes 1 to 3 are not the step codes: a click on the ten-day line gives 2 and is
  // stored as kTenDayStep, which is 3. Whatever is neither 1 nor 2 becomes the daily step.
  ITEMPO = code == 1 ? kMonthlyStep : code == 2 ? kTenDayStep : kDailyStep;
}

namespace {

// An information page: its topics open their help texts and the page comes
// back; "<continuar o programa>" leaves it.
void informationPage(Runtime& rt, const char* title, const LineMenuBuilder& m, const char* const* topics) {
  for (;;) {
    MENUT(rt, 2, 5, title, static_cast<int32_t>(std::string_view(title).size()), 1);
    int32_t code = 0;
    MENUS(rt, m.n, {4, 5}, 80, m.lines, m.codes, {1, 1}, code);
    // 0 is the line that leaves the page. Testing it first also keeps the index below from going
    // under the start of topics.
    if (code <= 0) return;
    int32_t status = 0;
    // Code 1 opens topics[0], so a page must number its topics from 1 without gaps, in the order
    // of its array. On the crop page, line c) has code 3 and opens topics[2], "<HELP1-1-1c>". The
    // status is not looked at: the page comes back either way.
    LEHELP(rt, topics[code - 1], kHelpUnit, status);
  }
}

}  // namespace

void M_INFORMA_PARAMETROS_CULTURAIS(Runtime& rt) {
  LineMenuBuilder m;
  // The two introductory lines carry -1, so that they are shown like the options but cannot be
  // clicked.
  m.add("Os ficheiros culturais vão armazenar informação referente aos seguintes", -1);
  m.add("parâmetros da cultura     (Click sobre um tema para obter AJUDA)", -1);
  m.blank();
  m.add("a) fases do ciclo vegetativo", 1);
  m.blank();
  m.add("b) profundidade do sistema radicular (z)", 2);
  m.blank();
  m.add("c) reserva facilmente utilizável (RFU)", 3);
  m.blank();
  m.add("d) coeficiente cultural (Kc)", 4);
  m.blank();
  m.add("e) o coeficiente de sensibilidade hídrica (Ky)", 5);
  m.blank();
  m.add("<continuar o programa>", 0);
  // The order has to match the codes 1 to 5 given to lines a) to e) above.
  static constexpr const char* topics[] = {"<HELP1-1-1a>", "<HELP1-1-1b>", "<HELP1-1-1c>", "<HELP1-1-1d>",
                                           "<HELP1-1-1e>"};
  informationPage(rt, "FICHEIRO DE DADOS DA CULTURA CRIAR NESTA OPÇÃO:", m, topics);
}

void M_INFORMA_PARAMETROS_PEDOLOGICOS(Runtime& rt) {
  LineMenuBuilder m;
  m.add("Os ficheiros dos solos vão armazenar informação referente aos seguintes", -1);
  m.add(" parâmetros pedológicos (Click sobre um tema para obter AJDA", -1);
  m.blank();
  m.add("a) número de camadas de solos", 1);
  m.blank();
  m.add("b) Capacidade utilizável do solo em cada camada", 2);
  m.blank();
  m.add("<continuar o programa>", 0);
  // Two entries for the two topic codes; a third topic would need its own entry here.
  static constexpr const char* topics[] = {"<HELP1-1-2a>", "<HELP1-1-2b>"};
  informationPage(rt, "FICHEIRO DE DADOS DO SOLO CRIAR NESTA OPÇÃO:", m, topics);
}

void M_FICHEIRO_CULTURA_SOLO(Runtime& rt, int32_t mode, int32_t& code) {
  // Local codes chosen outside 0 to 2, the values of the file kinds, so that the loop can tell a
  // help request from an answer. They never reach the caller.
  constexpr int32_t kCropHelp = 3, kSoilHelp = 4;
  LineMenuBuilder m;
  m.add("Opção 1: Ficheiro característico da cultura", kFileKindCrop);
  m.blank();
  m.add("Opção 2: Ficheiro característico do solo", kFileKindSoil);
  m.blank();
  // Outside the creation mode these lines are absent, so the help codes cannot come back and the
  // first choice ends the loop.
  if (mode == kFileMenuCreate) {
    m.add("Opção 1: AJUDA para construir o ficheiro característico da cultura", kCropHelp);
    m.blank();
    m.add("Opção 1: AJUDA para construir o ficheiro característico do solo", kSoilHelp);
    m.blank();
  }
  m.add("Opção 3: Volta ao menu anterior", kFileKindBack);
  for (;;) {
    MENUT(rt, 2, 9,
          mode == kFileMenuCreate ? "D) CRIAÇÃO DO FICHEIRO AGRONOMICO :" : "D)  LEITURA DO FICHEIRO AGRONOMICO :", 36,
          1);
    MENUS(rt, m.n, {6, 9}, 76, m.lines, m.codes, {1, 1}, code);
    // The information page returns when the user leaves it, and the loop then draws this menu
    // again from its title.
    if (code == kCropHelp)
      M_INFORMA_PARAMETROS_CULTURAIS(rt);
    else if (code == kSoilHelp)
      M_INFORMA_PARAMETROS_PEDOLOGICOS(rt);
    else
      return;
  }
}

// IMUDA decides what the fourth line is, and so whether 0 can be returned: with IMUDA 0 the line
// is help and the answer is 1, 2 or 3; otherwise it returns 0.
void M_KC_TIPO1(Runtime& rt, int32_t IMUDA, int32_t& MENUCC) {
  // Not a code of the menu's callers: the help line shows the menu again.
  constexpr int32_t kHelpCode = 4;
  LineMenuBuilder m;
  m.add("Opção 1: Coeficientes culturais por períodos do ciclo vegetativo", kKcMenuStagesOrCuts);
  m.blank();
  m.add("Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)", kKcMenuPerPeriod);
  m.blank();
  m.add("Opção 3: Coeficientes culturais conhecidos em dias a indicar", kKcMenuGivenDays);
  m.blank();
  if (IMUDA == 0)
    m.add("Opção 4: Ajuda", kHelpCode);
  else
    m.add("Opção 4: Não altera os coeficientes culturais do ficheiro", kKcMenuKeepFile);
  // MENUCC itself carries the help code from one pass to the next, so the test at the end must
  // stay on it.
  do {
    MENUT(rt, 2, 7, "F)COEFICIENTES CULTURAIS (Culturas tipo 1):", 43, 1);
    MENUS(rt, m.n, {4, 7}, 80, m.lines, m.codes, {1, 1}, MENUCC);
  } while (MENUCC == kHelpCode);
}

// Has no help line and so needs no loop, unlike M_KC_TIPO1.
void M_KC_TIPO2(Runtime& rt, int32_t IMUDA, int32_t& MENUCC) {
  LineMenuBuilder m;
  m.add("Opção 1: Coeficientes culturais em função das datas dos cortes", kKcMenuStagesOrCuts);
  m.blank();
  m.add("Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)", kKcMenuPerPeriod);
  m.blank();
  m.add("Opção 3: Coeficientes culturais conhecidos em dias a indicar", kKcMenuGivenDays);
  // The blank belongs to the fourth option and is added with it, so the menu ends on an option in
  // both forms: 5 lines for a new file, 7 for a changed one.
  if (IMUDA != 0) {
    m.blank();
    m.add("Opção 4: Não altera os coeficientes culturais do ficheiro", kKcMenuKeepFile);
  }
  MENUT(rt, 2, 7, "G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :", 54, 1);
  MENUS(rt, m.n, {4, 7}, 80, m.lines, m.codes, {1, 1}, MENUCC);
}

void M_KCINI_CULTURAS_C_FASEINICIAL(Runtime& rt, int32_t& LKCINI) {
  LineMenuBuilder m;
  m.add("Opção 1: Kcini constante, fixado pelo utilizador", kKciniTyped);
  m.blank();
  m.add("Opção 2: Kcini constante, calculado em função do valores das variáveis a indicar", kKciniComputed);
  m.blank();
  m.add("Opção 3: Kcini variável, calculado automaticamente pelo programa para os", kKciniAutomatic);
  // Continues the option above and repeats its code, so that both lines choose the automatic
  // Kcini.
  m.add("         dados diários, ou iterativamente para dados mensais ou decendiais", kKciniAutomatic);
  m.blank();
  m.add("Opção 4: Volta ao menu anterior", kKciniBack);
  MENUT(rt, 2, 3, "COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)", 55, 1);
  MENUS(rt, m.n, {4, 3}, 80, m.lines, m.codes, {1, 1}, LKCINI);
}

void M_TIPO_CULTURA(Runtime& rt, int32_t& ICULT) {
  LineMenuBuilder m;
  // The kinds are written as plain numbers because they are the values the crop file holds.
  m.add("Opção 1: Culturas anuais e pomares", 1);
  m.blank();
  m.add("Opção 2: Prados com vários cortes anuais", 2);
  m.blank();
  m.add("Opção 3: Parâmetros culturais constantes", 3);
  m.blank();
  m.add("Opção 4: Volta ao menu anterior", kCropKindBack);
  MENUT(rt, 2, 1, "E)         ESCOLHA DO TIPO DE CULTURA :", 39, 1);
  MENUS(rt, m.n, {5, 15}, 46, m.lines, m.codes, {1, 1}, ICULT);
}

void M_ALTERA_DATAS_FASES(Runtime& rt, int32_t IMUDA, int32_t& IMD) {
  LineMenuBuilder m;
  m.add("Escolha uma opção", -1);
  m.blank();
  m.add("Opção 1: Muda apenas as datas", kDatesChangeOnly);
  m.blank();
  // Only the wording follows IMUDA. The code is the same in both cases, so the caller has to look
  // at its own IMUDA to know how much is to be done again.
  m.add(IMUDA == 0 ? "Opção 2: Muda as datas e o tipo de cultura"
                   : "Opção 2: Refaz todo o ficheiro c/ os parametros culturais",
        kDatesNewFile);
  m.blank();
  m.add("Opção 3: Continua a introdução de dados mantendo as datas indicadas", kDatesKeep);
  MENUT(rt, 2, 5, "ALTERAÇÃO DAS DATAS DAS FASES DO CICLO VEGETATVO:", 49, 1);
  MENUS(rt, m.n, {4, 5}, 80, m.lines, m.codes, {1, 1}, IMD);
}

// Unlike M_DEFINE_PASSO_TEMPO, this menu does not translate its answer: ten-day values come back
// as 2, not as the step code 3.
void M_KC_MES_DECENDIO(Runtime& rt, int32_t& code) {
  LineMenuBuilder m;
  m.add("Opção 1: Mês", kKcStepMonth);
  m.blank();
  m.add("Opção 2: Decêndio", kKcStepTenDay);
  m.blank();
  m.add("Opção 3: Volta ao menu anterior", kKcStepBack);
  SALTA(rt);
  rt.units.writeFree(kScreenUnit, "INTRODUÇÃO DE COEFICIENTES CULTURAIS POR PERIODO DE TEMPO");
  MENUS(rt, m.n, {4, 5}, 36, m.lines, m.codes, {1, 1}, code);
}

}  // namespace zorval
