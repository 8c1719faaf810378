/*
 * Draws the option lines of a menu, or a line of text holding buttons, and turns mouse clicks into
 * an answer. Each routine runs in the same order: check the arguments, draw, then loop on
 * `waitLeftClickOn` until a click lands on a choice. The wait is given one rectangle around the
 * choices, which may also enclose gaps and lines that are not choices, so each click is tested
 * again cell by cell. Positions within a line and screen cells both count from 1, so position p of
 * a line drawn from column C lies in column C + p - 1.
 */
#include "common/click_menus.h"

#include <stdexcept>
#include <vector>

#include "common/text_field.h"

namespace zorval {

namespace {

struct Cell {
  int32_t row, col;
};

// Integer division drops the pixel's place within its cell: with cells 8 wide and 16 high, x = 15,
// y = 32 gives column 2, row 3.
Cell cellOf(const ClickEvent& e) { return {e.y / kCellHeight + 1, e.x / kCellWidth + 1}; }

// Writes in whatever colour is current, so callers set the colour first.
void writeMenuText(Runtime& rt, int32_t row, int32_t col, const std::string& text) {
  rt.frame.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
  rt.frame.outText(text);
}

// Positions first..last (counted from 1) of a line; empty when last < first.
std::string positions(const std::string& line, int32_t first, int32_t last) {
  // Lets callers ask for the text between two buttons without testing for a gap: a button at
  // position 1 asks for 1..0 and gets an empty string.
  if (last < first) return {};
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Runs before any cutting of the line, so that every position up to 80 exists for `positions`.
void requireButtonLine(const std::string& line, const char* routine) {
  if (line.size() < 80) throw std::invalid_argument(std::string(routine) + ": a button line has 80 characters");
}

// `after` is the last position of the button before, or 0 for the first one. With `after` 10, a
// button at 11..12 passes, while 10..12 overlaps and 11..11 is too short.
void requireButton(int32_t first, int32_t last, int32_t after, const char* routine) {
  if (first <= after || last <= first || last > 80)
    throw std::invalid_argument(std::string(routine) +
                                ": a button spans two characters or more, within the line, after the one before");
}

}  // namespace

void MENUS(Runtime& rt, int32_t N, TextPosition origin, int32_t lastCol, const MenuLines& LINHAS,
           const MenuCodes& IBAND, TextPosition leaveAt, int32_t& code) {
  const int32_t R = origin.row, C = origin.col, finalRow = leaveAt.row, finalCol = leaveAt.col;
  if (N < 1 || N > static_cast<int32_t>(MenuLines::size()))
    throw std::invalid_argument("MENUS: a menu has 1 to 25 lines");
  rt.frame.setTextColor(kBlack);
  for (int32_t k = 1; k <= N; ++k) writeMenuText(rt, R + k, C, fitField(LINHAS(k), 80));
  rt.frame.setTextColor(kDarkRed);
  writeMenuText(rt, 28, 50, "click sobre a operação a escolher");
  rt.frame.setTextColor(kBlack);

  // The lines that can be chosen, kept in view while the menu waits.
  ClickChoices choices{0, C, -1, lastCol};
  // Finds the first and last rows that can be chosen; row2 stays negative until one is found. With
  // R = 3 and codes -1, 5, -1, 7 the rectangle covers rows 5 to 7.
  for (int32_t k = 1; k <= N; ++k) {
    if (IBAND(k) < 0) continue;
    if (choices.row2 < 0) choices.row1 = R + k;
    choices.row2 = R + k;
  }
  for (;;) {
    ClickEvent e = rt.frame.waitLeftClickOn(choices);
    // Must come before the conversion, since pixel (0, 0) would otherwise count as a click in cell
    // (1, 1).
    if (e.x == 0 && e.y == 0) continue;
    Cell at = cellOf(e);
    if (at.col < C || at.col > lastCol) continue;
    int32_t k = at.row - R;
    if (k < 1 || k > N) continue;
    // A line without a choice can lie between two that have one, and so inside the rectangle.
    if (IBAND(k) < 0) continue;
    code = IBAND(k);
    break;
  }
  // The default row leaves one row free below the menu: with R = 3 and N = 4 the last line is on
  // row 7 and the text position goes to row 9.
  rt.frame.setTextPosition(static_cast<int16_t>(finalRow == 0 ? R + N + 2 : finalRow),
                           static_cast<int16_t>(finalCol == 0 ? C : finalCol));
}

void MOUSECLI(Runtime& rt, const std::string& LINHA, TextPosition at, ButtonSpan yes, ButtonSpan no,
              TextPosition leaveAt, int32_t& answer) {
  const int32_t row = at.row, C = at.col, p1 = yes.first, p2 = yes.last, p3 = no.first, p4 = no.last;
  const int32_t finalRow = leaveAt.row, finalCol = leaveAt.col;
  requireButtonLine(LINHA, "MOUSECLI");
  requireButton(p1, p2, 0, "MOUSECLI");
  requireButton(p3, p4, p2, "MOUSECLI");
  const std::string line = LINHA.substr(0, 80);
  // Screen columns of both buttons: with C = 5, a button at positions 3..6 covers columns 7 to 10.
  const int32_t s1 = C + p1 - 1, e1 = C + p2 - 1, s2 = C + p3 - 1, e2 = C + p4 - 1;

  writeMenuText(rt, row, C, positions(line, 1, p1 - 1));  // in the caller's colour
  rt.frame.setTextColor(kBlue);
  writeMenuText(rt, row, s1, positions(line, p1, p2));
  rt.frame.setTextColor(kBlack);
  writeMenuText(rt, row, e1 + 1, positions(line, p2 + 1, p3 - 1));
  rt.frame.setTextColor(kBlue);
  writeMenuText(rt, row, s2, positions(line, p3, p4));
  rt.frame.setTextColor(kBlack);
  const std::string rest = positions(line, p4 + 1, 80);
  // Blanks alone after the second button are not written.
  if (!trimRight(rest).empty()) writeMenuText(rt, row, e2 + 1, rest);
  rt.frame.setTextPosition(static_cast<int16_t>(finalRow), static_cast<int16_t>(finalCol));

  for (;;) {
    // The rectangle runs from the first button to the end of the second, so a click on the text
    // between them arrives here too and matches neither test below.
    Cell at = cellOf(rt.frame.waitLeftClickOn(ClickChoices{row, s1, row, e2}));
    if (at.row != row) continue;
    if (at.col >= s1 && at.col <= e1) {
      answer = 1;
      return;
    }
    if (at.col >= s2 && at.col <= e2) {
      answer = 0;
      return;
    }
  }
}

void MOUSECLIN(Runtime& rt, int32_t n, const std::string& LINHA, TextPosition at, const ButtonColumns& ICOL,
               TextPosition leaveAt, int32_t& answer) {
  const int32_t row = at.row, C = at.col, finalRow = leaveAt.row, finalCol = leaveAt.col;
  if (n < 1 || n > static_cast<int32_t>(ButtonColumns::rows()))
    throw std::invalid_argument("MOUSECLIN: a line has 1 to 5 buttons");
  requireButtonLine(LINHA, "MOUSECLIN");
  // Checking each button against the one before keeps them in ascending order without overlap. The
  // drawing loop and the click rectangle, taken from the first and last buttons, both rely on
  // this.
  for (int32_t i = 1; i <= n; ++i) requireButton(ICOL(i, 1), ICOL(i, 2), i == 1 ? 0 : ICOL(i - 1, 2), "MOUSECLIN");
  const std::string line = LINHA.substr(0, 80);

  answer = 0;
  int32_t after = 0;  // the last position written
  for (int32_t i = 1; i <= n; ++i) {
    // The text before the first button keeps the caller's colour.
    writeMenuText(rt, row, C + after, positions(line, after + 1, ICOL(i, 1) - 1));
    rt.frame.setTextColor(kBlue);
    writeMenuText(rt, row, C + ICOL(i, 1) - 1, positions(line, ICOL(i, 1), ICOL(i, 2)));
    rt.frame.setTextColor(kBlack);
    after = ICOL(i, 2);
  }
  // Trailing blanks do not count as text: with the last button ending at 20 and text up to 30,
  // positions 21..30 are written.
  const auto lineEnd = static_cast<int32_t>(trimRight(line).size());
  if (lineEnd > after) {
    writeMenuText(rt, row, C + after, positions(line, after + 1, lineEnd));
    rt.frame.setTextPosition(static_cast<int16_t>(finalRow), static_cast<int16_t>(finalCol));
  }

  const ClickChoices choices{row, C + ICOL(1, 1) - 1, row, C + ICOL(n, 2) - 1};
  for (;;) {
    Cell at = cellOf(rt.frame.waitLeftClickOn(choices));
    if (at.row != row) continue;
    for (int32_t i = 1; i <= n; ++i) {
      if (at.col >= C + ICOL(i, 1) - 1 && at.col <= C + ICOL(i, 2) - 1) {
        answer = i;
        return;
      }
    }
  }
}

// Collects all the spans before drawing anything, so a malformed line throws with the screen
// untouched.
void MOUSECLIK(Runtime& rt, const std::string& LINHA, int32_t row, int32_t C, int32_t L, int32_t finalRow,
               int32_t finalCol, int32_t& answer) {
  requireButtonLine(LINHA, "MOUSECLIK");
  if (L < 1 || L > 80) throw std::invalid_argument("MOUSECLIK: 1 to 80 characters of the line are scanned");

  struct Span {
    int32_t first, last;
  };
  std::vector<Span> spans;
  int32_t open = 0;  // position of the "<" of the span being read; 0 when none
  // In "<Sim> <Nao>" with L = 11 the spans are 1..5 and 7..11, brackets included. A "<" still open
  // at L makes no button and is drawn as plain text.
  for (int32_t p = 1; p <= L; ++p) {
    const char ch = LINHA[static_cast<std::size_t>(p - 1)];
    if (ch == '<') {
      open = p;  // a second "<" before the ">" starts the span anew
    } else if (ch == '>') {
      if (open == 0) throw std::invalid_argument("MOUSECLIK: a \">\" without a \"<\" before it");
      // Tested before the span is added, so the tenth is accepted and the eleventh throws.
      if (spans.size() == 10) throw std::invalid_argument("MOUSECLIK: a line has at most 10 buttons");
      spans.push_back({open, p});
      open = 0;
    }
  }
  // Without a button the wait could never end.
  if (spans.empty()) throw std::invalid_argument("MOUSECLIK: the line has no \"<...>\" button");

  int32_t after = 0;
  for (const Span& s : spans) {
    if (s.first - 1 > after) {
      rt.frame.setTextColor(kBlack);
      writeMenuText(rt, row, C + after, positions(LINHA, after + 1, s.first - 1));
    }
    rt.frame.setTextColor(kBlue);
    writeMenuText(rt, row, C + s.first - 1, positions(LINHA, s.first, s.last));
    after = s.last;
  }
  if (after <= L - 2) {
    rt.frame.setTextColor(kBlack);
    // Sets no position: the text goes on from where the last button ended.
    rt.frame.outText(positions(LINHA, after + 1, L));
  }
  rt.frame.setTextPosition(static_cast<int16_t>(finalRow), static_cast<int16_t>(finalCol));

  const ClickChoices choices{row, C + spans.front().first - 1, row, C + spans.back().last - 1};
  for (;;) {
    ClickEvent e = rt.frame.waitLeftClickOn(choices);
    if (e.x == 0 && e.y == 0) continue;
    Cell at = cellOf(e);
    if (at.row != row) continue;
    int32_t hit = 0;
    // Spans never overlap, so at most one matches and the loop needs no early exit.
    for (std::size_t i = 0; i < spans.size(); ++i)
      if (at.col >= C + spans[i].first - 1 && at.col <= C + spans[i].last - 1) hit = static_cast<int32_t>(i + 1);
    if (hit != 0) {
      answer = hit;
      break;
    }
  }
  // The last colour set may be the blue of a button, when no text was written after it.
  rt.frame.setTextColor(kBlack);
}

int32_t showMenuLines(Runtime& rt, std::initializer_list<MenuLine> lines, TextPosition origin, int32_t lastCol,
                      TextPosition leaveAt) {
  MenuLines LINHAS;
  MenuCodes IBAND;
  int32_t n = 0;
  for (const MenuLine& l : lines) {
    ++n;
    LINHAS(n) = fitField(l.text, 80);
    IBAND(n) = l.code;
  }
  int32_t code = 0;
  MENUS(rt, n, origin, lastCol, LINHAS, IBAND, leaveAt, code);
  return code;
}

}  // namespace zorval
