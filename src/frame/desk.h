#pragma once
// Where the child windows of the frame go: the rules both frames follow, on
// plain rectangles in pixels of the frame's window area (its top-left corner
// is 0, 0). The screen window is the desk the others lie on: it stays behind
// them, and whenever the program waits for the user the text it waits on is
// kept clear of them.

#include <functional>
#include <string>
#include <vector>

namespace zorval {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }    // one past the last column
  int bottom() const { return y + h; }   // one past the last row
  bool empty() const { return w <= 0 || h <= 0; }
  long long size() const { return empty() ? 0 : static_cast<long long>(w) * h; }
  Box intersected(const Box& o) const;
  bool intersects(const Box& o) const { return !intersected(o).empty(); }
  bool contains(const Box& o) const {
    return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  bool operator==(const Box&) const = default;
};

// The rows and columns of a text window that show something, from the first
// to the last, widened to take in the text position when `cursor` is given
// (a typed reply goes there); an empty box (w = 0) when the window is blank.
// Cells count from 1; `rowText(r)` gives row r as shown.
struct CellSpan {
  int row1 = 0, col1 = 0, row2 = -1, col2 = -1;
  bool empty() const { return row2 < row1 || col2 < col1; }
};
CellSpan textSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow = nullptr,
                  const int* cursorCol = nullptr);
// A typed reply is given this many columns past the text position.
inline constexpr int kReplyColumns = 12;

// A child window as the rules see it.
struct DeskWindow {
  Box box;            // the whole window, title bar and borders included
  bool fresh = false; // opened or drawn anew since the program last waited
};

// The smallest window worth putting beside the text: a window squeezed
// below this lies behind the screen window instead.
inline constexpr int kMinShownWidth = 160;
inline constexpr int kMinShownHeight = 100;

// Where the child windows go while the program waits on the text `keep`:
// `windows` from the back to the front. A window over `keep` moves beside it
// (to the right, below, left or above, wherever most of it shows), shrunk to
// the room there when it does not fit; a fresh window lying over the title
// bar of one placed before it moves the same way, so that each shows. The
// others stay. A window left with no room beside the text gets an empty box:
// it goes behind the screen window.
std::vector<Box> placeForWait(const Box& area, const Box& keep, const std::vector<DeskWindow>& windows,
                              int titleHeight);

// Cascade: each window one step lower and to the right of the one behind
// it, together filling the area; `step` shrinks when many windows share a
// small area, so that every title stays in sight.
std::vector<Box> cascadeBoxes(const Box& area, int count, int titleHeight);
// Tile: side by side in a grid over the whole area.
std::vector<Box> tileBoxes(const Box& area, int count);

}  // namespace zorval
