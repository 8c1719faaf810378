#pragma once
// Where the child windows of the frame go: the rules both frames follow, on
// plain rectangles in pixels of the frame's window area (its top-left corner
// is 0, 0). The screen window is the desk the others lie on.
//
// The rules, which hold after anything the program or the user does:
// - while the program waits in the screen window, the text it waits on is
//   uncovered and in view, from its first character; where the view is too
//   small for it, what a click can choose (a menu's options) shows first;
// - cascade and tile leave the screen window the width of its text where it
//   had that width, and tile gives it the width of its question wherever
//   the area has room for it beside another window;
// - the title of every window not minimised is in sight (inside the area,
//   under no window in front of it), unless the user's own raise or drag
//   put a window over it;
// - the program moves or resizes a window only while it is new (not shown
//   yet) or when it covers the question waited on; the user's places and
//   sizes stand otherwise;
// - the user's last raise and activation stand: showing the windows the
//   program has drawn gives neither the front nor the keyboard back;
// - a window drawn anew since the last wait comes in front of the screen
//   window at the wait, unless it would lie over the screen window's title
//   or under a window in front whose place it cannot leave; the windows not
//   drawn anew keep their place, size and stacking, also behind the screen;
// - a child window the program waits in (the splash) stays in front;
// - a window shows from the row the program last scrolled it to (the first
//   line of the newest report), also once restored from minimised;
// - at the end of the program and after the frame takes a new size, every
//   title is in sight and the windows use the room the frame gives: a
//   window the user maximised fills the area at every size (over the
//   titles behind it, the windows in front of it off its own; behind the
//   screen window it stays there), one not maximised takes its place in
//   proportion, once, the screen window no narrower than its question line
//   where the area has room for it (not wider than it was placed, the
//   user's narrowing standing), the others sharing the rest; at the end
//   every window keeps its size where the area takes it, none maximised
//   (one maximised at its own place).
// Only the user un-maximises a window, but where it lies over the question
// waited on, in front of the screen window: the question wins, and the
// window takes its own box back, as the user's restore gives it, beside the
// question.
// Where the area is too small for the question and a window beside it, the
// question wins: the window goes behind the screen window.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"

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
  // The columns of its last row, where the question is asked (0: as the
  // whole text's).
  int lastCol1 = 0, lastCol2 = 0;
  // A typed reply is waited on at the text position (not a click).
  bool reply = false;
  // For a click: the cells that can be chosen (none: a click anywhere).
  ClickChoices choices = {};
  bool empty() const { return row2 < row1 || col2 < col1; }
};
CellSpan textSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow = nullptr,
                  const int* cursorCol = nullptr);
// The text waited on with the choices of the click waited on (see
// findWaitedText); a typed reply takes none.
CellSpan waitedSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow,
                    const int* cursorCol, const ClickChoices& choices);
// A typed reply is given this many columns past the text position.
inline constexpr int kReplyColumns = 12;

// A text window as it shows its content: where its view lies in the area,
// how far it is scrolled, how large its content is, and where row 1 of its
// text starts in the content (lines scrolled off the top come above it).
struct TextView {
  Box viewport;
  int scrollX = 0, scrollY = 0;
  int contentWidth = 0, contentHeight = 0;
  int firstRowY = 0;
  int cellWidth = 8, cellHeight = 16;
};

// The text the program waits on: its cells, where the view is to be
// scrolled to show it, and the part of it then in sight, in the area's
// pixels (empty when the window is blank).
struct WaitedText {
  CellSpan span;
  int scrollX = 0, scrollY = 0;
  Box box;
};
// Finds the text waited on in a window of `rows` rows and the scroll that
// shows it: all of it where the view takes it. Else, for a click on given
// choices (the options of a menu, the buttons of a line: what the user must
// click), the choices whole where they fit, from their first row and their
// first character, with the question (the text's last row) as far as it
// fits; for any other click, the text's end (where the question is asked)
// from the text's first column; for a typed reply, the text's end and its
// last row whole from its first character.
WaitedText findWaitedText(const TextView& view, const Box& area, int rows,
                          const std::function<std::string(int)>& rowText, const int* cursorRow = nullptr,
                          const int* cursorCol = nullptr);
// The same for a text whose cells are known.
WaitedText findWaitedText(const TextView& view, const Box& area, const CellSpan& span);

// A child window as the placing rules see it.
struct DeskWindow {
  Box box;             // the whole window, title bar and borders included
  bool isNew = false;  // not shown yet, so free to be placed
  // Moved off the question, it takes this size and starts from this place
  // (empty: its box): a maximised window gives the area up for its own box,
  // as a restore gives it.
  Box own = {};
};

// The smallest window worth putting beside the text: a window squeezed
// below this lies behind the screen window instead.
inline constexpr int kMinShownWidth = 160;
inline constexpr int kMinShownHeight = 100;
// The part of a title bar that must show for the title to be read.
inline constexpr int kTitleWidth = 120;

// The left part of a window's title bar, where its title is read.
Box titleOf(const Box& b, int titleHeight);

// Where the child windows go while the program waits on the text `keep`:
// `windows` from the back to the front, in front of `base` (the screen
// window, which stays). A window over `keep` moves beside it (to the right,
// below, left or above, wherever most of it shows and no title is covered),
// shrunk to the room there when it does not fit (from its `own` box where it
// has one); a new window lying over the title bar of one placed before it
// moves the same way. The others stay. A window left with no room gets an
// empty box: it goes behind the screen.
// `behind`: the windows behind the screen window, whose titles are kept
// clear too, for when they come forward.
std::vector<Box> placeForWait(const Box& area, const Box& keep, const Box& base,
                              const std::vector<DeskWindow>& windows, int titleHeight,
                              const std::vector<Box>& behind = {});

// Cascade: each window one step lower and to the right of the one behind
// it, together filling the area; `step` shrinks when many windows share a
// small area, so that every title stays in sight.
std::vector<Box> cascadeBoxes(const Box& area, int count, int titleHeight);
// The widths the screen window needs to show its text, title bar and
// borders included (0: blank).
struct ScreenTextWidths {
  int text = 0;      // from column 1 to the last column written
  int question = 0;  // from column 1 to the end of the text's last row, where the question is asked
};

// Tile: side by side in a grid over the whole area. Window `wide` (-1:
// none) is given at least `wideWidth`, less the room of one window worth
// showing (kMinShownWidth) beside it: where its cell is narrower, it takes a
// column of that width, full height, on the side its cell lies, and the
// others share the rest in a grid of cells as near square as the rest's
// shape gives, none narrower than kMinShownWidth. Nothing overlaps.
std::vector<Box> tileBoxes(const Box& area, int count, int wide = -1, int wideWidth = 0);

// Each window, from the back to the front, kept inside the area; a window
// lying over the title bar of one behind it moves where the titles show,
// shrunk beside a title when it has no other place. The first (the screen
// window) stays. For a resized frame and the end of the program.
std::vector<Box> settleBoxes(const Box& area, const std::vector<Box>& windows, int titleHeight);

// The first pixel row of a view `viewHeight` high, now at `scrolledTo`, that
// shows rows `top` to `bottom` of what it holds: the bottom (where a question
// ends) when not all of it fits, as little a move as may be otherwise.
int scrollToShow(int viewHeight, int scrolledTo, int top, int bottom);

// Why the windows are arranged for a wait (see Desk::arrangeForWait).
enum class WaitArrangement {
  NewWait,    // the program waits anew
  Again,      // the same wait, after the user's cascade or tile
  AtNewSize,  // the same wait, after the frame took a new size (Desk::setArea)
};

// The desk of a frame: its child windows, where they lie and in what order,
// which one has the keyboard, and the rules that place them. Both frames
// keep one: the scripted frame as the truth, the desktop frame as a copy of
// its windows that it reads before a rule runs and applies after.
class Desk {
 public:
  Desk(const Box& area, int titleHeight);

  const Box& area() const { return area_; }
  int titleHeight() const { return titleHeight_; }

  // --- What the program does ---------------------------------------------------
  // The screen window takes the whole area, at the back.
  void openScreen(int handle);
  // A window the program opens, `width` x `height` whole: its place is
  // chosen before it is shown, at the top right of the area, each open child
  // one title bar lower than the last, in front of the others. It is new
  // until the program next waits. A window of the same `name` closed since
  // the last wait is the same window drawn anew to the user: the new one
  // takes its place, size and order, and its minimised state.
  Box open(int handle, int width, int height, const std::string& name = {});
  void close(int handle);
  // The place the program asks for, kept inside the area; only a new window
  // takes it: one shown keeps the place the user sees it in.
  void place(int handle, const Box& b);
  // A drawing area of a new size: a new window takes `width` x `height` from
  // where it stands, one against the area's right edge staying against it;
  // one shown keeps its size (its view scrolls).
  void resize(int handle, int width, int height);
  // The program draws the window anew: it comes forward at the next wait.
  void drawAnew(int handle);
  // The program gives a window the keyboard. A child window comes to the
  // front; the screen window stays where it lies (the windows drawn anew
  // come in front of it at the wait).
  void programFocus(int handle);
  // The program shows a window from pixel row `y` of its drawing area.
  void programScroll(int handle, int y);
  // The program waits in window `handle`, in steps the frame takes, each a
  // call to the desk. First a new wait shows the window when the user has
  // minimised it (the screen window behind the others, its title clear of
  // theirs); the same wait arranged anew after the user's cascade, tile or
  // a new frame size skips this step: the user's minimising stands.
  void showForWait(int handle);
  // Then, when the text waited on shows (the screen window waited in, not
  // minimised), the frame finds it where the window now lies (see findWaitedText: it scrolls its view
  // to the text and gives the text's box).
  bool waitedTextShows(int handle) const;
  // Last the windows are arranged for the wait, the text at `keep` (taken
  // only where the text shows), which the windows in front of it are kept
  // clear of (see placeForWait). At a wait in the screen window, the
  // windows drawn anew since the last wait that lie behind it come just in
  // front of it, in their order, and they alone: the others behind it keep
  // their place, size and order there. None comes where it would lie over
  // the screen window's title or the title of one left behind, or have its
  // own under a window in front that keeps its place (the user's raise of
  // the screen stands there), unless it lies over the question: it then
  // moves beside it. A child window it waits in comes to the front and
  // stays there while it waits. Every window is shown after it; none is
  // new any more.
  // The same wait arranged again at a new frame size (`AtNewSize`, right
  // after setArea) does one thing more: where the question takes the
  // maximise of a window in front of the screen window (beside the
  // question, or behind the screen window for want of room), the titles
  // that window hid show again, and the windows setArea settled off its
  // title alone are settled again, every title in sight, the question clear.
  void arrangeForWait(int handle, const Box& keep, WaitArrangement why = WaitArrangement::NewWait);
  // The program has its input: it no longer waits.
  void waitEnds() { waitingIn_ = -1; }
  int waitingIn() const { return waitingIn_; }
  const Box& keep() const { return keep_; }
  // Every window is shown (the user asked for one still being drawn).
  void showAll();
  // The program ended, its frame now showing `area` (a status line may
  // have taken some of it): every window keeps its size where the area
  // takes it, and lies inside it, every title in sight, the screen window
  // behind the others; a maximised one is restored to its place, as the
  // user's restore puts it in the area before, then kept whole as the others. The
  // program no longer waits, and the places found are the windows' own
  // from then on.
  void programEnded(const Box& area);

  // --- What the user (or the frame) does -----------------------------------------
  // The frame took a new size: each window takes the place it was given,
  // scaled to the new area, the screen window behind the others (but in
  // front of a maximised window it lay in front of); every title in sight.
  // The screen window keeps the width of its question line there (see
  // placeAtAreaNow).
  // While the program waits, the frame then arranges for the wait again, at
  // the new size (arrangeForWait with `AtNewSize`). False, and nothing
  // moves, when the area had that size already.
  bool setArea(const Box& area);
  // The frame took `area` (setArea), and the arrangement the wait in
  // progress needs then, the one both frames give it: at the new size
  // (`AtNewSize`) where the area changed, the same wait arranged again
  // (`Again`) where it had that size already; none while the program does
  // not wait.
  std::optional<WaitArrangement> takeArea(const Box& area);
  // The user brings a window forward and activates it (a press on its title
  // or its content, its entry in the window list): it comes to the front,
  // the screen window too, and a minimised one is restored.
  void userRaise(int handle);
  // The user gives a window the keyboard without raising it.
  void userActivate(int handle);
  // Where the user put the window: a drag, a resize.
  void userMove(int handle, const Box& b);
  // The user maximises a window, or restores one maximised. Maximised, it
  // fills the area at every size the frame takes, until the user restores
  // it or a rule gives it a place of its own (the cascade, the tile, a new
  // wait's question under it); restored, it lies where it was given its
  // place, in proportion to the area now. Either way it is no longer "behind
  // for want of room" (squeezed) from then on, wherever it lies in the
  // stack: the user has chosen its size, and it is kept off the question at
  // the next wait as any other window. The frames raise it first
  // (userRaise, which clears that too), but this does not count on it.
  void setMaximised(int handle, bool maximised);
  // The user minimises or restores a window; the keyboard leaves one
  // minimised for the screen window.
  void setMinimised(int handle, bool minimised);
  // The user scrolls a window.
  void userScroll(int handle, int x, int y);
  // The frame scrolled the window (to the text waited on).
  void setScroll(int handle, int x, int y);
  // The widths the screen window needs for its text: cascade and tile give
  // it no less than its text's, unless it was narrower before (the user's
  // own narrowing stands) or the area is; tile gives it no less than its
  // question's, however narrow it was, as far as the area has room for it
  // beside a window worth showing. The question's width so taken is the one
  // a new frame size keeps for it (see placeAtAreaNow).
  void setScreenTextWidths(const ScreenTextWidths& widths) { screenText_ = widths; }
  // Cascade and tile of the shown windows. The user's (`raise`): the window
  // the program waits in, else the active one, comes to the front (so that
  // its question is in sight at once), and cascade gives it the keyboard.
  // The program's own (`raise` false): the windows keep their order.
  void cascade(bool raise = true);
  void tile(bool raise = true);

  // --- What the rules keep ----------------------------------------------------------
  bool has(int handle) const { return windows_.count(handle) != 0; }
  Box box(int handle) const;
  bool minimised(int handle) const;
  bool maximised(int handle) const;
  // Not shown yet: free to be placed.
  bool isNew(int handle) const;
  // Drawn since the last wait (shown at the wait, drawn whole).
  bool drawnAnew(int handle) const;
  // Sent behind the screen window for want of room beside the question.
  bool squeezed(int handle) const;
  int scrollX(int handle) const;
  int scrollY(int handle) const;
  // The window that has the keyboard.
  int active() const { return active_; }
  // The windows from the back to the front, minimised ones included.
  const std::vector<int>& stack() const { return stack_; }
  int screen() const { return screen_; }

 private:
  // One window's state; each flag means one thing.
  struct Entry {
    Box box;
    Box given;      // the place last chosen, not by a new frame size
    Box givenArea;  // the area it was chosen in
    std::string name;
    bool isNew = true;       // not shown yet
    bool drawn = false;      // drawn since the last wait
    bool minimised = false;  // by the user
    bool maximised = false;  // by the user: the whole area, whatever its size
    bool squeezed = false;   // behind the screen window for want of room
    int scrollX = 0, scrollY = 0;
    // The screen window: the width of its question line it keeps at every
    // frame size, where the area has room (0: none). Its question's width
    // when it was given its place, as far as it then had that width; the
    // tile's, which means the question whole, however narrow the area.
    int questionWidth = 0;
  };
  void toFront(int handle);
  // The window the user's cascade or tile brings to the front: the one the
  // program waits in, else the active one.
  int arrangedInFront() const;
  // The screen window shown again behind the others, its title clear of
  // them.
  void showScreen();
  // Brings the windows drawn anew that lie behind the screen window in
  // front of it (see arrangeForWait).
  void bringDrawnForward();
  // The child window the program waits in, in front.
  void keepWaitedInFront();
  // The windows in front of the screen window kept off the question waited
  // on and new ones off the titles (see placeForWait); a maximised one over
  // the question moves beside it at its own size, restored, or behind the
  // screen window, still maximised, where there is no room. True when a
  // maximised one so gave way to the question.
  bool placeInFront();
  // After placeInFront at a new frame size, where a maximised window gave
  // way (see arrangeForWait): the windows in front of the screen window
  // settled again off every title, then kept off the question.
  void settleWhatTheMaximiseHid();
  void give(Entry& e, const Box& b);
  // Where a window was given its place, in proportion to the area now.
  Box scaledGiven(const Entry& e) const;
  // Where a window lies in the area now as a new frame size, the user's
  // restore or a maximise giving way to the question puts it: its
  // place in proportion, but the screen window no narrower than its
  // question line (questionWidth) where the area has room for that beside
  // a window worth showing, and else all but that room; never narrower
  // than its proportion. Where the screen window is so widened, the room
  // left and right of it shrinks in proportion, and every other window
  // with it, so that windows side by side stay side by side. Only the
  // places given count, so a frame given back a size gives every window
  // back its place there.
  Box placeAtAreaNow(const Entry& e) const;
  Box inside(const Box& b) const;
  std::vector<int> shown() const;
  // Every child window in front of the screen window, every title in sight.
  void settleTitles();
  // The windows of `order` (from the back to the front) settled off one
  // another's titles, in groups from each maximised window and from the
  // screen window on (see settleTitles).
  void settleGroups(const std::vector<int>& order);

  // The width cascade and tile leave the screen window, and the width tile
  // gives it (see setScreenTextWidths).
  int screenWidthKept() const;
  int screenWidthTiled() const;

  Box area_;
  int titleHeight_;
  ScreenTextWidths screenText_;
  int screen_ = -1;
  int active_ = -1;
  int waitingIn_ = -1;
  Box keep_;
  std::map<int, Entry> windows_;
  std::vector<int> stack_;
  // Windows closed since the last wait, by name, and where they lay in the
  // stack: one opened again under the name takes their place.
  struct Closed {
    Entry entry;
    std::vector<int> behind;  // the windows that lay behind it
  };
  std::map<std::string, Closed> closed_;
};

}  // namespace zorval
