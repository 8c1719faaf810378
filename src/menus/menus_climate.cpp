/*
 * Draws the click menus for work on climate files and hands back the code of the line chosen. A
 * menu writes its title, fills a local SpacedMenuBuilder with option texts and codes, and passes
 * the builder's lines, codes and line count to MENUS, which sets the caller's code. Nothing is
 * kept between calls except what stands on the screen, so titles and hints have to be written
 * before MENUS takes the click.
 */
#include "menus/menus_climate.h"

#include <string>

#include "common/click_menus.h"
#include "common/screen.h"
#include "common/units.h"

namespace zorval {

namespace {

// Options with a blank, unselectable line between them.
struct SpacedMenuBuilder {
  MenuLines lines;
  MenuCodes codes;
  int32_t n = 0;
  void add(const char* text, int32_t code) {
    if (n > 0) {
      ++n;
      lines(n) = "";
      // A blank needs -1 and not 0, because 0 is the code of a real option in these menus.
      codes(n) = -1;
    }
    ++n;
    lines(n) = text;
    codes(n) = code;
  }
};

// Takes the length from the string itself, so a changed title needs no count corrected by hand.
// The final 1 asks for the title form that clears the window, so this call has to come before any
// other text of the menu.
void climateTitle(Runtime& rt, int32_t row, int32_t col, const std::string& text) {
  MENUT(rt, row, col, text, static_cast<int32_t>(text.size()), 1);
}

}  // namespace

void M_ESCOLHE_OPCOES_METEO(Runtime& rt, int32_t& code) {
  climateTitle(rt, 2, 9, "C1) CODIGO DA OPERAÇÃO A REALIZAR");
  SpacedMenuBuilder m;
  m.add("Opção 1: Ficheiros da Evapotranspiração (formato ZORVAL)", 1);
  m.add("Opção 2: Ficheiros da Precipitação (formato ZORVAL)", 2);
  m.add("Opção 3: Converter ficheiros meteo com diferentes formatos e passo de tempo", 3);
  // The printed numbers jump from 3 to 6: the fourth option has always been 6.
  m.add("Opção 6: Cálculo da evapotranspiração de referência(ETo)", 6);
  m.add("Opção 7: Volta ao menu anterior", 0);
  MENUS(rt, m.n, {6, 9}, 69, m.lines, m.codes, {1, 1}, code);
}

void M_ESCOLHE_ALTERACOES_METEO(Runtime& rt, int32_t& code) {
  climateTitle(rt, 2, 1, "K) ALTERAÇÃO DE UM FICHEIRO C/ DADOS METEOROLÓGICOS:");
  SpacedMenuBuilder m;
  m.add("Opção 1: Corrige uma linha do ficheiro (dados do mesmo ano, decêndio ou dia)", 1);
  m.add("Opção 2: Introduz dados de anos anteriores ao ano inicial do ficheiro", 2);
  m.add("Opção 3: Acrescenta dados referentes aos anos seguintes do ficheiro", 3);
  // Here 0 means that the file stays as it is.
  m.add("Opção 4: Não altera o ficheiro", 0);
  MENUS(rt, m.n, {5, 2}, 70, m.lines, m.codes, {1, 1}, code);
}

void M_ESCOLHE_OPCOES_CONVERSAO(Runtime& rt, int32_t& code) {
  climateTitle(rt, 2, 9, "C2) CONVERSÃO DE FICHEIROS DE DADOS METEOROLÓGICOS (FORMATOS OU PASSO DE TEMPO)");
  SpacedMenuBuilder m;
  m.add("Opção 1: Converter ficheiros meteor. com dados em colunas para o formato ZORVAL", 1);
  m.add("Opção 2: Converter ficheiros diários em mensais ou decendiais(formato ZORVAL)", 2);
  m.add("Opção 3: Converter ficheiro(s) em formato ZORVAL para uma ou duas colunas", 3);
  m.add("Opção 4: Volta ao menu anterior", 0);
  MENUS(rt, m.n, {5, 9}, 68, m.lines, m.codes, {1, 1}, code);
}

void M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO(Runtime& rt, int32_t& code) {
  climateTitle(rt, 3, 1, "D1) GRÁFICO COM AS VARIÁVEIS METEOROLÓGICAS:");
  const std::string hint = "ESCOLHA UMA OPÇÃO E CLIK NO MENU \"ver resultados\" PARA VER OS GRÁFICOS";
  // Written after the title, because the title call clears the window and would wipe the hint. The
  // final 0 writes without clearing.
  MENUT(rt, 16, 1, hint, static_cast<int32_t>(hint.size()), 0);
  SpacedMenuBuilder m;
  m.add("Opção 1: Representação gráfica: valores de um ano e da média", 1);
  // 24 blanks, so that the two "valores" stand one under the other.
  m.add("Opção 2:                        valores da média da série", 2);
  m.add("Opção 3: Volta ao menu anterior", 0);
  MENUS(rt, m.n, {7, 9}, 68, m.lines, m.codes, {1, 1}, code);
}

void M_MENU_CALCULO_MIRTAL(Runtime& rt, int32_t& code) {
  SALTA(rt);
  // The length 43 is typed by hand and has to follow any change to the text.
  MENUT(rt, 7, 9, "CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:", 43, 0);
  SpacedMenuBuilder m;
  m.add("Opção 1: Ficheiros de dados com o formato ZORVAL", 1);
  m.add("Opção 2: Ficheiros de dados com as variáveis em colunas", 2);
  m.add("Opção 3: Cálculo da evapotranspiração de um dado dia", 3);
  m.add("Opção 4: Volta ao menu anterior", 0);
  MENUS(rt, m.n, {9, 9}, 70, m.lines, m.codes, {1, 1}, code);
}

// The mode picks only the title. Lines and codes are the same for every mode, so a code names the
// same variable whichever dialogue asked.
void M_MENU_CONVERT_FILES(Runtime& rt, int32_t& code, int32_t mode) {
  if (mode == 1) climateTitle(rt, 2, 9, "ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO COM DADOS DIÁRIOS:");
  if (mode == 2) climateTitle(rt, 2, 9, "ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO QUE VAI CONVERTER:");
  SpacedMenuBuilder m;
  m.add("Opção 1: ficheiros da evapotranspiração", 1);
  m.add("Opção 2: ficheiros da precipitação", 2);
  m.add("Opção 3: outro tpo de variável meteorológica", 3);
  m.add("Opção 4: Volta ao menu anterior", 0);
  MENUS(rt, m.n, {4, 9}, 70, m.lines, m.codes, {1, 1}, code);
}

}  // namespace zorval
