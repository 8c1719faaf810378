#pragma once
// The frame in memory, for tests and zorval-script. Every window is a cell
// grid plus a log of its graphics calls; input comes from a queue of scripted
// events. A wait on an empty queue throws ScriptExhausted, so a test never
// hangs.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/desk.h"
#include "frame/frame.h"
#include "frame/script/cell_grid.h"

namespace zorval {

// The script has no more input while the program waits for some.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An `expect` (or a click on a text) found the screen otherwise.
class ExpectFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The next scripted event does not fit what the program waits for.
class ScriptMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptEvent {
  enum Kind { ClickCell, ClickPixel, ClickText, Type, Expect, Dump, Check } kind;
  int a = 0, b = 0;  // row/col or x/y
  std::string text;  // Windows-1252; for Check, a is the look's number
};

struct GraphicText {
  double x, y;
  std::string text;
};

struct MenuItem {
  int menu;
  std::string text;
  StockAction action;
};

class ScriptFrame : public Frame {
 public:
  ScriptFrame();

  // --- Script ----------------------------------------------------------------
  void click(int row, int col) { events_.push_back({ScriptEvent::ClickCell, row, col, {}}); }
  void clickPixel(int x, int y) { events_.push_back({ScriptEvent::ClickPixel, x, y, {}}); }
  void clickText(const std::string& text) { events_.push_back({ScriptEvent::ClickText, 0, 0, text}); }
  void type(const std::string& line) { events_.push_back({ScriptEvent::Type, 0, 0, line}); }
  void expect(const std::string& text) { events_.push_back({ScriptEvent::Expect, 0, 0, text}); }
  void dumpHere() { events_.push_back({ScriptEvent::Dump, 0, 0, {}}); }
  // Runs `look` when the program next waits for input (a test's look at the
  // frame as the user sees it then).
  void atWait(std::function<void()> look) {
    looks_.push_back(std::move(look));
    events_.push_back({ScriptEvent::Check, static_cast<int>(looks_.size()) - 1, 0, {}});
  }
  void push(const ScriptEvent& e) { events_.push_back(e); }
  std::size_t pendingEvents() const { return events_.size(); }
  // Runs the `expect` and `dump` lines left when the program has ended.
  void finishScript();
  // Where `dump` prints (UTF-8); nothing when unset.
  void setDumpStream(std::ostream* out) { dumpOut_ = out; }
  // Prints every open window's text, UTF-8.
  void dump(std::ostream& out) const;

  // --- Inspection --------------------------------------------------------------
  std::vector<int> openWindows() const;
  const std::string& windowTitle(int win) const;
  std::string rowText(int win, int row) const;      // trailing blanks removed
  std::vector<std::string> screenLines(int win) const;  // rows, trailing blanks and rows removed
  bool showsText(int win, const std::string& text) const;
  Rgb textColorAt(int win, int row, int col) const;
  Rgb backgroundAt(int win, int row, int col) const;
  const CellGrid& grid(int win) const;
  const std::vector<std::string>& graphicsLog(int win) const;
  // Texts drawn with drawText since the window was last cleared.
  const std::vector<GraphicText>& graphicTexts(int win) const;
  const std::vector<MenuItem>& menuBar() const { return menuBar_; }
  int windowListMenu() const { return windowListMenu_; }
  int askedCloseWith() const { return closeCode_; }  // -1 until asked
  // Titles of windows that have been closed, in order.
  const std::vector<std::string>& closedTitles() const { return closedTitles_; }
  const WindowConfig& frameConfig() const { return frameConfig_; }
  int frameX() const { return frameX_; }
  int frameY() const { return frameY_; }

  // --- The desk: where the windows lie in the frame's window area ---------------
  // The area the child windows share (a frame of 1400 x 1000 pixels gives
  // about the default); the screen window takes all of it.
  void setDeskArea(int width, int height);
  Box deskArea() const { return desk_.area(); }
  // A window's place, title bar and borders included.
  Box windowBox(int win) const;
  // Its drawing area.
  Box drawingBox(int win) const;
  // The windows from the back to the front.
  const std::vector<int>& stacking() const { return desk_.stack(); }
  // Where the text stood that the program last waited on (empty when it
  // waited in a blank window or in a child window).
  Box waitedText() const { return waitedText_; }
  // What the user does with the windows: a click on a window's title bar
  // (or its content, or its entry in the window list) raises it, restoring
  // it when minimised; maximising a window makes it take the whole area;
  // cascade and tile are the menu's, while the program waits, after which
  // the question it waits on is in sight at once.
  void userRaise(int win);
  void userMaximise(int win);
  void userMinimise(int win);
  void userMove(int win, int x, int y);
  void userScroll(int win, int y);
  void userCascade();
  void userTile();
  // The window that has the keyboard (the user's last activation, or the
  // program's last focus).
  int keyboardWindow() const { return desk_.active(); }
  const Desk& desk() const { return desk_; }
  bool isMinimised(int win) const { return desk_.minimised(win); }
  // The first row of a window's drawing area in sight, in pixels from its top.
  int scrolledTo(int win) const;
  // The first column in sight, in pixels from its left.
  int scrolledAcross(int win) const;
  static constexpr int kBorder = 4;        // each side of a child window
  static constexpr int kTitleHeight = 26;  // its title bar

  // --- Frame -------------------------------------------------------------------
  void setFrameGeometry(int x, int y, int width, int height) override;
  void appendMenuItem(int menu, const std::string& text, StockAction action) override;
  void setWindowListMenu(int menu) override { windowListMenu_ = menu; }

  int openWindow(const std::string& title) override;
  void closeWindow(int win) override;
  bool isWindowOpen(int win) const override { return windows_.count(win) != 0; }
  void setActiveWindow(int win) override;
  int activeWindow() const override { return active_; }
  void focusWindow(int win) override;
  void setWindowGeometry(int win, int x, int y, int width, int height) override;
  bool setWindowConfig(int win, WindowConfig& cfg) override;
  WindowConfig windowConfig(int win) const override;
  void tileWindows() override;
  void cascadeWindows() override;
  void scrollWindowTo(int w, int y) override {
    win(w);
    desk_.programScroll(w, y);
  }

  void setTextPosition(int16_t row, int16_t col) override;
  TextPos textPosition() const override;
  void outText(const std::string& text) override;
  Rgb setTextColor(Rgb color) override;
  Rgb setBackgroundColor(Rgb color) override;
  void clearScreen(bool textAreaOnly) override;
  void setTextArea(int16_t r1, int16_t c1, int16_t r2, int16_t c2) override;
  bool showCursor(bool on) override;

  void writeStream(int win, const std::string& text) override;
  std::string readLine(int win) override;

  int initFonts() override { return 4; }
  int selectFont(const std::string& options) override;
  FontInfo fontInfo() const override;
  int textWidth(const std::string& text) const override;

  void setWindowCoords(bool yUp, double x1, double y1, double x2, double y2) override;
  Rgb setColor(Rgb color) override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void rectangle(bool filled, double x1, double y1, double x2, double y2) override;
  void ellipse(bool filled, double x1, double y1, double x2, double y2) override;
  void floodFill(double x, double y, Rgb border) override;
  void drawText(const std::string& text) override;
  void remapPalette(const std::vector<Rgb>& colors) override;

  bool askClose(int exitCode) override;

 protected:
  ClickEvent waitClick(const ClickChoices& choices) override;

 private:
  struct Window {
    std::string title;
    WindowConfig config;
    CellGrid grid;
    bool cursor = false;
    Rgb drawColor = kWhite;
    double gx = 0, gy = 0;
    std::vector<std::string> log;
    std::vector<GraphicText> texts;
    std::set<uint32_t> drawnColors;  // colours drawn since the last clear
    int fontWidth = 8, fontHeight = 16;
    std::string fontFace;
  };
  Window& win(int w);
  const Window& win(int w) const;
  void log(int w, const std::string& entry);
  void markDrawn(Window& w, Rgb c);
  // Runs expect/dump events at the head of the queue; returns the next input
  // event, or throws ScriptExhausted.
  ScriptEvent nextInput(const char* waitingFor);
  void runCheck(const ScriptEvent& e);
  // The desk's rules, the ones the desktop frame follows.
  Box outer(int width, int height) const;
  ScreenTextWidths screenTextWidths() const;
  // What the program waits on: a line typed in a window, or a click in it
  // with what the click can choose.
  struct WaitOn {
    int win = -1;  // -1: the program does not wait
    bool reading = false;
    ClickChoices choices;
  };
  // `why`: a new wait, or the same wait arranged anew after the user's
  // cascade or tile or at a new frame size.
  void arrangeForWait(const WaitOn& on, WaitArrangement why = WaitArrangement::NewWait);

  std::map<int, Window> windows_;
  int active_ = kScreenWindow;
  int nextHandle_ = 1;
  std::deque<ScriptEvent> events_;
  std::vector<std::function<void()>> looks_;
  std::ostream* dumpOut_ = nullptr;
  std::vector<MenuItem> menuBar_;
  int windowListMenu_ = 0;
  int closeCode_ = -1;
  std::vector<std::string> closedTitles_;
  WindowConfig frameConfig_;
  int frameX_ = 0, frameY_ = 0;
  Desk desk_{Box{0, 0, 1240, 840}, kTitleHeight};
  Box waitedText_;
  WaitOn wait_;
};

}  // namespace zorval
