#pragma once
// The text screen kit that every screen of the program is built from: clearing
// the window, titles, the pause, the yes/no check of values shown, the spacing
// of the results report, the way out after a file that cannot be opened, the
// end of the program, and the reading of a short integer text.
//
// They act on the active text window of the frame. A routine that changes the
// text colour puts back the colour that was in force when it was called.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/run_units.h"
#include "common/runtime.h"

namespace zorval {

// Clears the whole active window with its background colour.
void SALTA(Runtime& rt);

// Five empty lines in the results report (unit 10), between report blocks.
void SALTAS(Runtime& rt);

// Four empty lines on the screen unit.
void SALTAD(Runtime& rt);

// The row of the pause. A screen's lines keep above it with one row free
// (that of a yes/no question): no line reaches kRowAbovePause.
inline constexpr int16_t kPauseRow = 29;
inline constexpr int16_t kRowAbovePause = kPauseRow - 1;
inline constexpr int16_t kPauseColumn = 45;

// The pause: "Click no mouse para continuar" in dark red at row kPauseRow,
// column kPauseColumn, then a wait for a left click anywhere in the active window.
void ENTER(Runtime& rt);

// Whether the next line written on the screen would reach the row above the
// pause: a listing then pauses and goes on on a new screen.
bool screenFull(Runtime& rt);

// A note that may be longer than a screen, on as many screens as it takes,
// in groups of lines that belong together (the entries of one day):
// `head` clears the window and writes what stands above the note (it is
// called again on every new screen, after the pause). Each entry of a group
// stands after one empty row; a group that does not fit in the rows left on
// a screen begins the next one, so no pause falls between the entries of a
// group. Only a group taller than a whole screen goes on over two or more:
// it goes on where the next line would reach the row above the pause, and
// an entry cut there has its `head` lines (its day) written again at the top
// of the next screen; an entry whose head and first line do not fit begins
// the next screen whole. The last screen ends with the pause too. After the
// last pause the pause's line is cleared: a question that follows the note
// on its last screen stands without it.
struct PagedEntry {
  std::vector<std::string> head;   // written again above the rest of the entry on a new screen
  std::vector<std::string> lines;  // the rest of the entry
};
using PagedGroup = std::vector<PagedEntry>;
void showPagedGroups(Runtime& rt, const std::function<void()>& head, const std::vector<PagedGroup>& groups);

// Lines that may be longer than a screen: one group of one entry, the
// first line after one empty row, each screen filled to the row above the
// pause.
void showPaged(Runtime& rt, const std::function<void()>& head, const std::vector<std::string>& lines);

// One title or message line in red at (row, col), every character of `text`
// written, trailing blanks included. `clear` not 0 clears the window first.
// `length` is what the callers pass as the text's length; it is not needed.
// The text position stays after the last character written.
void MENUT(Runtime& rt, int32_t row, int32_t col, const std::string& text, int32_t length, int32_t clear);

// Asks whether the values shown are right: `status` 0 for "<SIM>", 1 for "<NÃO>".
void TESTA(Runtime& rt, int32_t& status);

// After a data file that cannot be opened: asks on the keyboard whether to stop
// (0, an orderly stop) or to go on (1, returns). Asks again after anything else.
void VOLTA(Runtime& rt);

// Changes back to the start folder `DIRET0` (whether or not that works) and
// ends the program with an orderly stop.
[[noreturn]] void FIM(Runtime& rt, const std::string& DIRET0);

// Reads the first 10 characters of `text` as an integer field (blanks ignored
// wherever they stand, an all-blank field is 0). When the text is not an
// integer, says so on a cleared window, waits for a click, sets `value` to 0
// and returns false, so that the caller can ask again; true otherwise.
bool CARINT(Runtime& rt, const std::string& text, int32_t& value);

}  // namespace zorval
