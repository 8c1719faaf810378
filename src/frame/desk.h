#pragma once
// Where the child windows of the frame go: the rules both frames follow, on
// plain rectangles in pixels of the frame's window area (its top-left corner
// is 0, 0). The screen window is the desk the others lie on: it stays behind
// them, and whenever the program waits for the user the text it waits on is
// kept clear of them.

#include <functional>
#include <map>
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

// Each window, from the back to the front, kept inside the area; a window
// lying over the title bar of one behind it moves where the titles show,
// shrunk beside a title when it has no other place. The first (the screen
// window) stays. For a resized frame and the end of the program.
std::vector<Box> settleBoxes(const Box& area, const std::vector<Box>& windows, int titleHeight);

// The first pixel row of a view `viewHeight` high, now at `scrolledTo`, that
// shows rows `top` to `bottom` of what it holds: the bottom (where a question
// ends) when not all of it fits, as little a move as may be otherwise.
int scrollToShow(int viewHeight, int scrolledTo, int top, int bottom);

// The desk of a frame: its child windows, where they lie and in what order,
// and the rules that place them. Both frames keep one: the scripted frame as
// the truth, the desktop frame as a copy of its windows that it reads before
// a rule runs and applies after.
class Desk {
 public:
  Desk(const Box& area, int titleHeight);

  const Box& area() const { return area_; }
  int titleHeight() const { return titleHeight_; }
  // The frame took a new size: every window is kept inside it and every
  // title in sight.
  void setArea(const Box& area);

  // The screen window takes the whole area, at the back.
  void openScreen(int handle);
  // A window the program opens, `width` x `height` whole: its place is
  // chosen before it is shown, at the top right of the area, each open child
  // one title bar lower than the last, in front of the others. It is fresh.
  Box open(int handle, int width, int height);
  void close(int handle);
  bool has(int handle) const { return windows_.count(handle) != 0; }
  Box box(int handle) const;
  // Where the window lies as the user or the frame left it (no rule).
  void setBox(int handle, const Box& b);
  // The place the program asks for, kept inside the area; the window is fresh.
  void place(int handle, const Box& b);
  // A drawing area of a new size: the window takes `width` x `height` from
  // where it stands, one against the area's right edge staying against it.
  void resize(int handle, int width, int height);
  void setMinimised(int handle, bool minimised);
  bool minimised(int handle) const;
  void markFresh(int handle);
  bool fresh(int handle) const;

  // The user brings a window forward (a press on its title or its content,
  // its entry in the window list): it comes to the front, the screen window
  // too, and a minimised one is restored.
  void userRaise(int handle);
  // The program gives a window the focus: a child window comes to the front;
  // the screen window stays where it lies, and the windows the program has
  // just opened or drawn come in front of it, so the user sees them.
  void programFocus(int handle);
  // The program waits in window `handle`; in the screen window, on the text
  // `keep`, which the windows in front of it are kept clear of (see
  // placeForWait), a window with no room beside it going behind the screen
  // window. A child window it waits in comes to the front instead. No window
  // is fresh afterwards.
  void arrangeForWait(int handle, const Box& keep);
  // Cascade and tile of the shown windows; `front`, when shown, ends in
  // front (the window the program waits in, so that its question is in
  // sight at once).
  void cascade(int front);
  void tile(int front);
  // Every window inside the area and every title in sight (the program
  // ended): no child window lies over the title of one behind it.
  void settle();

  // The windows from the back to the front, minimised ones included.
  const std::vector<int>& stack() const { return stack_; }
  int screen() const { return screen_; }

 private:
  struct Entry {
    Box box;
    bool minimised = false;
  };
  void toFront(int handle);
  Box inside(const Box& b) const;
  std::vector<int> shown() const;

  Box area_;
  int titleHeight_;
  int screen_ = -1;
  std::map<int, Entry> windows_;
  std::vector<int> stack_;
  std::vector<int> fresh_;
};

}  // namespace zorval
