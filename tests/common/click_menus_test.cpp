/*
 * Checks the clickable menus and button lines by queueing mouse presses on a scripted frame,
 * making the call, and reading back the answer, screen text, colours and final text position.
 * Presses are queued before the call because the call takes them from that queue. Where a press
 * should be ignored, one with a known answer is queued behind it, and the number of pending events
 * can show which of the two was taken. MENUS gets a code for each line, MOUSECLI and MOUSECLIN get
 * button positions counted from the start of the line, and MOUSECLIK finds its spans from the <
 * and > in the text.
 */
#include "common/click_menus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/text_field.h"
#include "frame/script/script_frame.h"

using namespace zorval;

namespace {

// A press at a text cell, or at an exact pixel.
struct Press {
  // Chooses how a and b are read. The axes swap with it: a cell gives the vertical place first
  // (row, column), a pixel the horizontal one first (x, y).
  bool pixel;
  int a, b;  // row and column, or x and y
};
Press cell(int row, int col) { return {false, row, col}; }
Press px(int x, int y) { return {true, x, y}; }

// The frame is declared before the runtime because members are built in that order and the runtime
// is constructed from the frame. Tests that loop over a table build their own pair for each case
// instead, so that presses left in one queue cannot answer the next case.
class ClickTest : public ::testing::Test {
 protected:
  ScriptFrame frame;
  Runtime rt{frame};

  void press(const Press& p) {
    if (p.pixel)
      frame.clickPixel(p.a, p.b);
    else
      frame.click(p.a, p.b);
  }
  std::string row(int r) const { return frame.rowText(kScreenWindow, r); }
  Rgb color(int r, int c) const { return frame.textColorAt(kScreenWindow, r, c); }
};

// The new-balance menu: 22 lines from row 4, clickable columns 9 to 47, lines
// 21 and 22 a closing note that cannot be chosen.
struct NewBalanceMenu {
  // Both arrays are indexed from 1, so lines(k) and codes(k) belong to menu line k.
  MenuLines lines;
  MenuCodes codes;
  NewBalanceMenu() {
    const char* texts[22] = {"Opção 1: Dados característicos da rega",
                             "",
                             "Opção 2: Ano",
                             "",
                             "Opção 3: Cultura",
                             "",
                             "Opção 4: Nome do solo",
                             "",
                             "Opção 5: Estação meteorológica",
                             "",
                             "Opção 6: Posto pluviométrico",
                             "",
                             "Opção 7: Nome do ficheiro de saída",
                             "",
                             "Opção 8: Cria um ficheiro de comando",
                             "",
                             "Opção 9: Volta ao início do programa",
                             "",
                             "---------------------------------------------------------",
                             "",
                             "Terminou o balanço Hídrico",
                             "VER RESULTADOS NO ITEM \"Ver resultados\" NA BARRA DE MENUS"};
    const int32_t c[22] = {1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1, 8, -1, 0, -1, -1, -1, -1, -1};
    lines.fill(std::string(80, ' '));
    codes.fill(-1);
    for (int k = 1; k <= 22; ++k) {
      lines(k) = fitField(texts[k - 1], 80);
      codes(k) = c[k - 1];
    }
  }
};

}  // namespace

// Each press is followed by a press on line 1 (code 1): a press that is
// ignored lets the menu take that second press instead.
TEST_F(ClickTest, MenusTakesOnlyPressesOnChoosableLinesWithinTheColumns) {
  struct Case {
    const char* what;
    Press p;
    int32_t code;  // 1 when the press is ignored
  } cases[] = {
      {"line 21, the note \"Terminou o balanço Hídrico\"", cell(24, 10), 1},
      {"line 22, the last note", cell(25, 10), 1},
      {"line 20, blank", cell(23, 20), 1},
      {"a blank separator between two options", cell(5, 12), 1},
      {"the row above the first line", cell(3, 12), 1},
      {"the row below the last line", cell(26, 12), 1},
      {"left of the first column", cell(6, 8), 1},
      {"right of the last clickable column, where the text reaches", cell(24, 48), 1},
      {"the hint", cell(28, 55), 1},
      {"pixel (0, 0)", px(0, 0), 1},
      {"line 3 at its first column", cell(6, 9), 2},
      {"line 3 at the last clickable column", cell(6, 47), 2},
      {"line 17, code 0", cell(20, 20), 0},
      {"line 15: pixel 64 is column 9, pixel 272 row 18", px(64, 272), 8},
      {"pixel 63 is column 8", px(63, 272), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptFrame f;
    Runtime r{f};
    NewBalanceMenu m;
    if (c.p.pixel)
      f.clickPixel(c.p.a, c.p.b);
    else
      f.click(c.p.a, c.p.b);
    f.click(4, 9);
    // No case expects -5, so a call that left the code unset would fail the comparison.
    int32_t code = -5;
    MENUS(r, 22, {3, 9}, 47, m.lines, m.codes, {0, 0}, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(f.pendingEvents(), c.code == 1 ? 0u : 1u);
  }
}

TEST_F(ClickTest, MenusDrawsBlackLinesAndTheDarkRedHint) {
  NewBalanceMenu m;
  // Old text to the right of a line is overwritten by the line's blanks.
  frame.setTextPosition(4, 60);
  frame.outText("OLD");
  frame.click(4, 9);
  int32_t code = -5;
  MENUS(rt, 22, {3, 9}, 47, m.lines, m.codes, {1, 1}, code);
  EXPECT_EQ(row(4), std::string(8, ' ') + "Opção 1: Dados característicos da rega");
  EXPECT_EQ(row(24), std::string(8, ' ') + "Terminou o balanço Hídrico");
  EXPECT_EQ(row(28), std::string(49, ' ') + "click sobre a operação a escolher");
  EXPECT_EQ(color(4, 9), kBlack);
  EXPECT_EQ(color(28, 50), kDarkRed);
  EXPECT_EQ(frame.textPosition(), (TextPos{1, 1}));
  // setTextColor hands back the colour it replaces, so this checks that the menu left black
  // behind, not the dark red of the hint.
  EXPECT_EQ(frame.setTextColor(kRed), kBlack);
}

TEST_F(ClickTest, MenusFinalPositionDefaults) {
  // A zero row and a zero column are replaced independently. {0, 40} keeps its column and takes
  // row 18, while {22, 0} keeps its row and takes column 9.
  struct Case {
    int32_t finalRow, finalCol;
    TextPos expected;
  } cases[] = {
      {0, 0, {18, 9}},  // R + N + 2 = 7 + 9 + 2, and C
      {1, 1, {1, 1}},
      {0, 40, {18, 40}},
      {22, 0, {22, 9}},
  };
  for (const Case& c : cases) {
    ScriptFrame f;
    Runtime r{f};
    MenuLines lines;
    MenuCodes codes;
    lines.fill(std::string(80, ' '));
    codes.fill(-1);
    for (int k = 1; k <= 9; ++k) {
      lines(k) = fitField("Opção " + std::to_string(k), 80);
      codes(k) = k;
    }
    // Row 12 is 7 + 5, and column 10 lies within the clickable 9 to 30.
    f.click(12, 10);  // line 5
    int32_t code = -5;
    MENUS(r, 9, {7, 9}, 30, lines, codes, {c.finalRow, c.finalCol}, code);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(f.textPosition(), c.expected);
  }
}

TEST_F(ClickTest, MenusPixelZeroIgnoredEvenOnALineAtRowOneColumnOne) {
  MenuLines lines;
  MenuCodes codes;
  lines.fill(std::string(80, ' '));
  codes.fill(-1);
  lines(1) = fitField("Opção", 80);
  codes(1) = 3;
  frame.clickPixel(0, 0);
  frame.clickPixel(1, 0);
  int32_t code = -5;
  MENUS(rt, 1, {0, 1}, 80, lines, codes, {1, 1}, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(frame.pendingEvents(), 0u);
}

// The line count is refused on both sides: 26 is too many and 0 too few. The other arguments are
// the same as in the 22-line calls that succeed.
TEST_F(ClickTest, MenusLimitsAreProgrammingErrors) {
  MenuLines lines;
  MenuCodes codes;
  int32_t code = 0;
  EXPECT_THROW(MENUS(rt, 26, {3, 9}, 47, lines, codes, {0, 0}, code), std::invalid_argument);
  EXPECT_THROW(MENUS(rt, 0, {3, 9}, 47, lines, codes, {0, 0}, code), std::invalid_argument);
}

// "Clik <SIM> se os valores estão correctos <NÃO> para alterar " on row 28
// from column 6: the buttons stand in columns 11-15 and 47-51.
TEST_F(ClickTest, MousecliAnswersOneOrZeroAndIgnoresTheRest) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    int32_t answer;
  } cases[] = {
      {"<SIM> at its first column", {cell(28, 11)}, 1},
      {"<SIM> at its last column", {cell(28, 15)}, 1},
      {"<NÃO>", {cell(28, 51)}, 0},
      {"the text, the blank after <SIM>, other rows, then <NÃO>",
       {cell(28, 6), cell(28, 16), cell(28, 46), cell(27, 11), cell(29, 11), cell(28, 52), cell(28, 47)},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptFrame f;
    Runtime r{f};
    // This table holds text cells only. The loop calls click without looking at the pixel flag, so
    // a px entry added here would be taken as a row and a column.
    for (const Press& p : c.presses) f.click(p.a, p.b);
    int32_t answer = -5;
    // The button ends are positions in the line, and the screen column is start + position - 1.
    // For <SIM>, 6 + 6 - 1 = 11 and 6 + 10 - 1 = 15. The Ã of <NÃO> counts as one position, which
    // makes that button 42 to 46.
    MOUSECLI(r, fitField("Clik <SIM> se os valores estão correctos <NÃO> para alterar ", 80), {28, 6}, {6, 10},
             {42, 46}, {1, 1}, answer);
    EXPECT_EQ(answer, c.answer);
    // The answering press is last in each list, so an empty queue shows that the ones before it
    // were read and passed over.
    EXPECT_EQ(f.pendingEvents(), 0u);
  }
}

TEST_F(ClickTest, MousecliColoursAndPosition) {
  frame.setTextColor(kRed);
  frame.click(28, 11);
  int32_t answer = -5;
  // A longer field shows only its first 80 characters.
  std::string line = fitField("Clik <SIM> se os valores estão correctos <NÃO> para alterar ", 80) + "XYZ";
  MOUSECLI(rt, line, {28, 6}, {6, 10}, {42, 46}, {1, 1}, answer);
  EXPECT_EQ(row(28), "     Clik <SIM> se os valores estão correctos <NÃO> para alterar");
  EXPECT_EQ(color(28, 6), kRed);  // the text before the first button keeps the caller's colour
  EXPECT_EQ(color(28, 11), kBlue);
  EXPECT_EQ(color(28, 15), kBlue);
  // Text after a button is drawn black; the caller's red does not come back between the buttons or
  // after them.
  EXPECT_EQ(color(28, 16), kBlack);
  EXPECT_EQ(color(28, 47), kBlue);
  EXPECT_EQ(color(28, 51), kBlue);
  EXPECT_EQ(color(28, 53), kBlack);
  EXPECT_EQ(frame.textPosition(), (TextPos{1, 1}));
  EXPECT_EQ(frame.setTextColor(kRed), kBlack);
}

// These two calls differ from MENUS and MOUSECLIK, which ignore pixel (0, 0) even when a line or
// button stands there.
TEST_F(ClickTest, MousecliAndMouseclinTakePixelZeroAsRowOneColumnOne) {
  const std::string line = fitField("<SIM> <NÃO>", 80);
  frame.clickPixel(0, 0);
  int32_t answer = -5;
  MOUSECLI(rt, line, {1, 1}, {1, 5}, {7, 11}, {1, 1}, answer);
  EXPECT_EQ(answer, 1);

  // Row i holds the first and last position of button i, both inclusive.
  ButtonColumns icol;
  icol(1, 1) = 1;
  icol(1, 2) = 5;
  icol(2, 1) = 7;
  icol(2, 2) = 11;
  // The first call used up its press, so the second needs one of its own.
  frame.clickPixel(0, 0);
  MOUSECLIN(rt, 2, line, {1, 1}, icol, {1, 1}, answer);
  EXPECT_EQ(answer, 1);
}

// MENU_LE_CRIA: three buttons on row 3 from column 3.
class MenuLeCria : public ClickTest {
 protected:
  const std::string line = fitField("Clik em <criar ficheiro> ou <ler ficheiro existente> ou <voltar>", 80);
  ButtonColumns icol;
  // The pairs are positions within the line. Drawn from column 3, position p lands on column p +
  // 2, so the buttons cover columns 11 to 26, 31 to 54 and 59 to 66.
  void SetUp() override {
    const int32_t cols[3][2] = {{9, 24}, {29, 52}, {57, 64}};
    for (int i = 1; i <= 3; ++i) {
      icol(i, 1) = cols[i - 1][0];
      icol(i, 2) = cols[i - 1][1];
    }
  }
};

TEST_F(MenuLeCria, FirstButtonIsColumnsElevenToTwentySix) {
  // The pixel cases probe the edges of the first button: x = 80 is column 11 and 79 is column 10,
  // x = 207 is column 26 and 208 is column 27, while y = 32 and 47 are both row 3. cell(3, 59)
  // expects 3 because it is the third button's own first column, not because it is ignored.
  struct Case {
    Press p;
    int32_t answer;  // 3 when the press is ignored (a press on <voltar> follows)
  } cases[] = {
      {cell(3, 10), 3}, {cell(3, 11), 1}, {cell(3, 26), 1}, {cell(3, 27), 3},  {cell(3, 31), 2},
      {cell(3, 54), 2}, {cell(3, 55), 3}, {cell(3, 59), 3}, {cell(4, 11), 3},  {px(80, 32), 1},
      {px(79, 32), 3},  {px(207, 47), 1}, {px(208, 47), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.a << "," << c.p.b);
    ScriptFrame f;
    Runtime r{f};
    if (c.p.pixel)
      f.clickPixel(c.p.a, c.p.b);
    else
      f.click(c.p.a, c.p.b);
    f.click(3, 60);
    int32_t answer = -5;
    MOUSECLIN(r, 3, line, {3, 3}, icol, {20, 1}, answer);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST_F(MenuLeCria, DrawsButtonsBlueAndStaysAfterTheLastButton) {
  frame.setTextColor(kRed);
  frame.click(3, 11);
  int32_t answer = -5;
  MOUSECLIN(rt, 3, line, {3, 3}, icol, {20, 1}, answer);
  EXPECT_EQ(row(3), "  Clik em <criar ficheiro> ou <ler ficheiro existente> ou <voltar>");
  EXPECT_EQ(color(3, 3), kRed);
  // The caller's colour holds up to the column before the first button; black begins only after
  // that button.
  EXPECT_EQ(color(3, 10), kRed);
  for (int c = 11; c <= 26; ++c) EXPECT_EQ(color(3, c), kBlue) << c;
  EXPECT_EQ(color(3, 27), kBlack);
  EXPECT_EQ(color(3, 59), kBlue);
  // The line ends with its last button: the final position is not used.
  EXPECT_EQ(frame.textPosition(), (TextPos{3, 67}));
  // Black is left set even though no text follows the last button.
  EXPECT_EQ(frame.setTextColor(kRed), kBlack);
}

// Counterpart of the test above: here text follows the button, so the call does move to the final
// position it was given.
TEST_F(ClickTest, MouseclinWithTextAfterTheLastButtonMovesToTheFinalPosition) {
  ButtonColumns icol;
  icol(1, 1) = 1;
  icol(1, 2) = 3;
  frame.click(5, 2);
  int32_t answer = -5;
  MOUSECLIN(rt, 1, fitField("<a> e depois", 80), {5, 1}, icol, {20, 4}, answer);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(row(5), "<a> e depois");
  EXPECT_EQ(color(5, 5), kBlack);
  EXPECT_EQ(frame.textPosition(), (TextPos{20, 4}));
}

TEST_F(ClickTest, MouseclikSpansOfTheBalanceQuestion) {
  const std::string line = fitField("clik em <procurar novo mínimo> ou em <solução encontrada>", 80);
  // The line starts in column 1, so positions equal columns: the spans are 9 to 30 and 38 to 57.
  // cell(25, 38) gives 2 as the first column of the second span, not by being ignored.
  struct Case {
    Press p;
    int32_t answer;  // 2 when the press is ignored (a press on the second span follows)
  } cases[] = {
      {cell(25, 9), 1}, {cell(25, 30), 1}, {cell(25, 8), 2},  {cell(25, 31), 2},
      {px(0, 0), 2},    {cell(24, 9), 2},  {cell(25, 38), 2}, {cell(25, 20), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.a << "," << c.p.b);
    ScriptFrame f;
    Runtime r{f};
    if (c.p.pixel)
      f.clickPixel(c.p.a, c.p.b);
    else
      f.click(c.p.a, c.p.b);
    f.click(25, 57);
    int32_t answer = -5;
    // 57 is the number of characters of the line in use, ending on the last >. The 22 and 1 after
    // it are the final row and column.
    MOUSECLIK(r, line, 25, 1, 57, 22, 1, answer);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(f.textPosition(), (TextPos{22, 1}));
    EXPECT_EQ(f.rowText(kScreenWindow, 25), "clik em <procurar novo mínimo> ou em <solução encontrada>");
    EXPECT_EQ(f.textColorAt(kScreenWindow, 25, 1), kBlack);
    EXPECT_EQ(f.textColorAt(kScreenWindow, 25, 9), kBlue);
    EXPECT_EQ(f.textColorAt(kScreenWindow, 25, 31), kBlack);
    EXPECT_EQ(f.textColorAt(kScreenWindow, 25, 57), kBlue);
  }
}

TEST_F(ClickTest, MouseclikPixelZeroIgnoredOnASpanAtRowOneColumnOne) {
  frame.clickPixel(0, 0);
  frame.click(1, 1);
  int32_t answer = -5;
  MOUSECLIK(rt, fitField("<a> <b>", 80), 1, 1, 7, 1, 1, answer);
  EXPECT_EQ(answer, 1);
  // The answer is 1 whichever press is taken. Had pixel (0, 0) counted, the second press would
  // still be queued.
  EXPECT_EQ(frame.pendingEvents(), 0u);
}

TEST_F(ClickTest, MouseclikTwoOpeningsBeforeAClosingMakeOneSpanFromTheSecond) {
  // Positions: "a" 1, "<" 3, "<" 6, ">" 9, then " fim".
  const std::string line = fitField("a <b <cd> fim", 80);
  // The line starts in column 2, so each position lies one column further right: the two openings
  // are at columns 4 and 7 and the closing at 10. Both presses would answer 1, so again the empty
  // queue shows that the first was ignored.
  frame.click(2, 4);   // the first "<": not a button
  frame.click(2, 7);   // the second "<"
  int32_t answer = -5;
  MOUSECLIK(rt, line, 2, 2, 13, 9, 1, answer);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(row(2), " a <b <cd> fim");
  EXPECT_EQ(color(2, 4), kBlack);
  EXPECT_EQ(color(2, 7), kBlue);
  EXPECT_EQ(color(2, 10), kBlue);
  EXPECT_EQ(color(2, 12), kBlack);
  EXPECT_EQ(frame.setTextColor(kRed), kBlack);
}

TEST_F(ClickTest, ButtonLineLimitsAreProgrammingErrors) {
  int32_t answer = 0;
  const std::string line = fitField("<a> <b> <c> <d> <e> <f> <g> <h> <i> <j> <k>", 80);
  EXPECT_THROW(MOUSECLIK(rt, line, 1, 1, 80, 1, 1, answer), std::invalid_argument);  // 11 spans
  // A closing > with no opening before it is refused, although a complete button follows.
  EXPECT_THROW(MOUSECLIK(rt, fitField("a> <b>", 80), 1, 1, 80, 1, 1, answer), std::invalid_argument);
  // The line is the full 80 characters; the length of 81 is what goes beyond the field.
  EXPECT_THROW(MOUSECLIK(rt, fitField("<a> <b>", 80), 1, 1, 81, 1, 1, answer), std::invalid_argument);
  EXPECT_THROW(MOUSECLIK(rt, fitField("no buttons", 80), 1, 1, 80, 1, 1, answer), std::invalid_argument);
  EXPECT_THROW(MOUSECLIK(rt, "<a> <b>", 1, 1, 7, 1, 1, answer), std::invalid_argument);  // short line
  // As with MOUSECLIK above, a line shorter than 80 characters is refused even though both buttons
  // fit inside it.
  EXPECT_THROW(MOUSECLI(rt, "<a> <b>", {1, 1}, {1, 3}, {5, 7}, {1, 1}, answer), std::invalid_argument);
  // The first button starts and ends at position 1; a button needs more than one character.
  EXPECT_THROW(MOUSECLI(rt, fitField("<a> <b>", 80), {1, 1}, {1, 1}, {5, 7}, {1, 1}, answer), std::invalid_argument);

  ButtonColumns icol;
  // Five buttons of three characters, one blank apart: 1 to 3, 5 to 7, and so on to 17 to 19.
  for (int i = 1; i <= 5; ++i) {
    icol(i, 1) = 4 * i - 3;
    icol(i, 2) = 4 * i - 1;
  }
  EXPECT_THROW(MOUSECLIN(rt, 6, fitField("", 80), {1, 1}, icol, {1, 1}, answer), std::invalid_argument);
  EXPECT_THROW(MOUSECLIN(rt, 0, fitField("", 80), {1, 1}, icol, {1, 1}, answer), std::invalid_argument);
  // Five buttons is within the limit, so it is the short line that is refused here.
  EXPECT_THROW(MOUSECLIN(rt, 5, "short", {1, 1}, icol, {1, 1}, answer), std::invalid_argument);
  icol(2, 2) = icol(2, 1);  // a button of one character
  EXPECT_THROW(MOUSECLIN(rt, 5, fitField("", 80), {1, 1}, icol, {1, 1}, answer), std::invalid_argument);
  EXPECT_EQ(frame.pendingEvents(), 0u);
}
