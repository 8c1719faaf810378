#pragma once
// How the user answers the screens with the mouse: the click-menu engine MENUS
// and the button lines MOUSECLI (two buttons), MOUSECLIN (up to five buttons at
// given positions) and MOUSECLIK (every "<...>" span of the line a button).
//
// Each draws in the active text window and then waits, without a time-out,
// until a left click falls on something that can be chosen; any other click is
// ignored. A click at pixel (x, y) falls in column x / 8 + 1, row y / 16 + 1.
// Buttons are blue, option lines and the text around buttons black; every
// routine leaves the text colour black.
//
// Calls that break the limits below (more than 25 menu lines, more than 5 or
// 10 buttons, a button of one character, a ">" without a "<", a button line
// shorter than 80 characters) are programming errors: they throw
// std::invalid_argument before anything is drawn.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// A place in the active text window, row and column counted from 1.
struct TextPosition {
  int32_t row = 0;
  int32_t col = 0;
};

// The first and last position of a button in its line.
struct ButtonSpan {
  int32_t first = 0;
  int32_t last = 0;
};

// Lines and codes of a menu: the code of line k is what MENUS returns when
// line k is clicked; a negative code marks a line that cannot be chosen.
using MenuLines = FArray<std::string, 25>;
using MenuCodes = FArray<int32_t, 25>;

// Draws lines 1..N (each as an 80-character field) at rows R + 1 .. R + N from
// column C (`origin` = {R, C}), writes the hint "click sobre a operação a
// escolher" at row 28, column 50, and waits for a click on a line with a code
// of 0 or more within columns C .. lastCol. Pixel (0, 0) is ignored. `code`
// receives the line's code; the text position is then left at `leaveAt`, where
// a row of 0 means R + N + 2 and a column of 0 means C.
void MENUS(Runtime& rt, int32_t N, TextPosition origin, int32_t lastCol, const MenuLines& LINHAS,
           const MenuCodes& IBAND, TextPosition leaveAt, int32_t& code);

// One line of a menu given as a list: its text and its code (-1: not a choice).
struct MenuLine {
  std::string text;
  int32_t code;
};

// MENUS on a list of lines, each cut or padded to the 80-character field.
int32_t showMenuLines(Runtime& rt, std::initializer_list<MenuLine> lines, TextPosition origin, int32_t lastCol,
                      TextPosition leaveAt);

// A line of two buttons at positions `yes` and `no` of LINHA, drawn from
// `at` (only its first 80 characters). The text before the first button keeps
// the current colour. The text position is left at `leaveAt`. `answer` is 1 for
// the first button, 0 for the second.
void MOUSECLI(Runtime& rt, const std::string& LINHA, TextPosition at, ButtonSpan yes, ButtonSpan no,
              TextPosition leaveAt, int32_t& answer);

// First and last position, in the line, of each of up to five buttons.
using ButtonColumns = FArray2<int32_t, 5, 2>;

// A line of n buttons (1 to 5) at the positions ICOL(i, 1) .. ICOL(i, 2) of
// LINHA, drawn from `at`. When the line goes on after the last button, the
// rest is written and the text position left at `leaveAt`; otherwise it stays
// right after the last button. `answer` is the number of the clicked button.
void MOUSECLIN(Runtime& rt, int32_t n, const std::string& LINHA, TextPosition at, const ButtonColumns& ICOL,
               TextPosition leaveAt, int32_t& answer);

// Every span from a "<" to the next ">" among the first L characters of LINHA
// (L 1 to 80, at most 10 spans) is a button; drawn on `row` from column C, the
// text position left at (finalRow, finalCol). Pixel (0, 0) is ignored.
// `answer` is the number of the clicked span, counted from the left.
void MOUSECLIK(Runtime& rt, const std::string& LINHA, int32_t row, int32_t C, int32_t L, int32_t finalRow,
               int32_t finalCol, int32_t& answer);

}  // namespace zorval
