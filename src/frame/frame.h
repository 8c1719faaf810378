#pragma once
// The window-and-text frame the program draws on and waits in. The logic
// talks only to this interface; QtFrame puts it on a desktop window and
// ScriptFrame keeps it in memory for tests and for zorval-script.
//
// Strings are Windows-1252 bytes, as everywhere in the program. Rows and
// columns are text cells of 8 x 16 pixels counted from 1. Operations on
// "the active window" act on the window last made active.

#include <cstdint>
#include <string>
#include <vector>

namespace zorval {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkRed{128, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
// Every text window has at least this many addressable rows and columns.
inline constexpr int kMinTextRows = 60;
inline constexpr int kMinTextCols = 100;

struct TextPos {
  int16_t row = 1;
  int16_t col = 1;
  constexpr bool operator==(const TextPos&) const = default;
};

// A window's configuration. -1 leaves a value to the frame's default; an empty
// title leaves the title as it is.
struct WindowConfig {
  int32_t pixelsX = -1, pixelsY = -1;   // drawing area
  int32_t textCols = -1, textRows = -1;
  int32_t colors = -1;
  int32_t fontWidth = -1, fontHeight = -1;
  std::string title;
};

// The cells a click can choose, rows row1..row2 and columns col1..col2 of
// the active window; empty where a click anywhere will do.
struct ClickChoices {
  int row1 = 0, col1 = 0, row2 = -1, col2 = -1;
  bool empty() const { return row2 < row1 || col2 < col1; }
};

struct ClickEvent {
  int32_t keyState = 0;  // shift/control state at the press
  int32_t x = 0, y = 0;  // pixels from the top-left corner of the drawing area
};

struct FontInfo {
  int32_t width = 0, height = 0;  // pixels of an average character
  std::string face;
};

enum class StockAction {
  None,        // a menu title, or an item without action
  Separator,
  Print,
  Save,
  Exit,
  SelectText,
  SelectGraphics,
  SelectAll,
  Copy,
  Paste,
  Cascade,
  Tile,
  WindowList,
};

// What a change of folder came to.
enum class DirChange {
  Done,
  NotEntered,   // no such folder, or one that cannot be entered
  NameNotHeld,  // its name holds a character the program's text cannot hold
};

// The standard screen window: menus, prompts and messages.
inline constexpr int kScreenWindow = 0;

class Frame {
 public:
  virtual ~Frame() = default;

  // --- Frame window and menu bar -------------------------------------------
  virtual void setFrameGeometry(int x, int y, int width, int height) = 0;
  // Appends an item to menu `menu` (1-based). The first item appended to a
  // menu number is its title.
  virtual void appendMenuItem(int menu, const std::string& text, StockAction action) = 0;
  // Names the menu that lists the open child windows.
  virtual void setWindowListMenu(int menu) = 0;

  // --- Child windows ---------------------------------------------------------
  // Opens a child window with a title (a unit opened on "user") and returns its
  // handle; closing it removes the window.
  virtual int openWindow(const std::string& title) = 0;
  virtual void closeWindow(int win) = 0;
  virtual bool isWindowOpen(int win) const = 0;
  virtual void setActiveWindow(int win) = 0;
  virtual int activeWindow() const = 0;
  virtual void focusWindow(int win) = 0;
  virtual void setWindowGeometry(int win, int x, int y, int width, int height) = 0;
  // Applies a configuration. A configuration the frame cannot take is
  // corrected in `cfg` and false is returned; calling again with the
  // corrected record succeeds.
  virtual bool setWindowConfig(int win, WindowConfig& cfg) = 0;
  virtual WindowConfig windowConfig(int win) const = 0;
  virtual void tileWindows() = 0;
  virtual void cascadeWindows() = 0;
  // Scrolls a window taller than its place so that it shows its drawing area
  // from pixel row `y` down.
  virtual void scrollWindowTo(int win, int y) = 0;

  // --- Text output in the active window --------------------------------------
  virtual void setTextPosition(int16_t row, int16_t col) = 0;
  virtual TextPos textPosition() const = 0;
  // Writes at the text position, wrapping at the right edge of the text area
  // and scrolling at its bottom; the position moves past the text.
  virtual void outText(const std::string& text) = 0;
  virtual Rgb setTextColor(Rgb color) = 0;        // returns the previous colour
  virtual Rgb setBackgroundColor(Rgb color) = 0;  // returns the previous colour
  // Clears the whole window (or only its text area) with the background colour.
  virtual void clearScreen(bool textAreaOnly = false) = 0;
  // Restricts text output and scrolling to rows r1..r2, columns c1..c2.
  virtual void setTextArea(int16_t r1, int16_t c1, int16_t r2, int16_t c2) = 0;
  virtual bool showCursor(bool on) = 0;  // returns the previous state

  // --- Streams: a unit write to a window, and the keyboard -------------------
  // Writes text at the window's text position; "\n" starts the next row
  // (scrolling at the bottom of the text area).
  virtual void writeStream(int win, const std::string& text) = 0;
  // Waits until the user has typed a line in the window and pressed Enter; the
  // typed characters are echoed and the position moves to the next row.
  virtual std::string readLine(int win) = 0;

  // --- Mouse -----------------------------------------------------------------
  // Waits for a left-button press in the active window.
  ClickEvent waitLeftClick() { return waitClick(ClickChoices{}); }
  // The same, where only a press on `choices` answers (the caller ignores
  // the others): the frame keeps them in view, from their first character,
  // while it waits.
  ClickEvent waitLeftClickOn(const ClickChoices& choices) { return waitClick(choices); }

  // --- Fonts -----------------------------------------------------------------
  virtual int initFonts() = 0;  // number of fonts, negative on failure
  // Selects a font by an option string such as "t'Times New Roman'h14w8pvb";
  // returns a negative value when nothing fits.
  virtual int selectFont(const std::string& options) = 0;
  virtual FontInfo fontInfo() const = 0;
  virtual int textWidth(const std::string& text) const = 0;  // pixels

  // --- Graphics in the active window -----------------------------------------
  // Real window coordinates for the drawing area; with yUp the y axis grows
  // upwards (from the bottom edge).
  virtual void setWindowCoords(bool yUp, double x1, double y1, double x2, double y2) = 0;
  virtual Rgb setColor(Rgb color) = 0;  // drawing colour; returns the previous one
  virtual void moveTo(double x, double y) = 0;
  virtual void lineTo(double x, double y) = 0;
  virtual void rectangle(bool filled, double x1, double y1, double x2, double y2) = 0;
  virtual void ellipse(bool filled, double x1, double y1, double x2, double y2) = 0;
  // Fills from a point outwards up to pixels of the border colour.
  virtual void floodFill(double x, double y, Rgb border) = 0;
  // Writes text in the current font with its top-left corner at the graphics
  // position.
  virtual void drawText(const std::string& text) = 0;
  virtual void remapPalette(const std::vector<Rgb>& colors) = 0;

  // --- Directories -----------------------------------------------------------
  // Shared by every frame: they work on the real file system. Names are
  // Windows-1252 here and UTF-8 on the file system: they are converted on the
  // way out and on the way back. A folder whose name cannot be held in
  // Windows-1252 is not entered; files with such names are not listed.
  virtual std::string currentDir() const;
  virtual bool changeDir(const std::string& path, DirChange* why = nullptr);
  virtual bool fileExists(const std::string& path) const;
  // Names of the files in `dir` whose names match `pattern` ("*" and "?"),
  // without regard to letter case, sorted by name case-folded.
  virtual std::vector<std::string> listFiles(const std::string& dir,
                                             const std::string& pattern) const;

  // --- End of the logic ------------------------------------------------------
  // Shows the exit code and asks whether to close the frame (default no).
  virtual bool askClose(int exitCode) = 0;

 protected:
  // The click waits of each frame: a left-button press in the active
  // window, with the cells it can choose (empty: anywhere) kept in view.
  virtual ClickEvent waitClick(const ClickChoices& choices) = 0;
};

// The largest window a frame shows: each side, and the whole drawing area.
inline constexpr int kMaxPixelSide = 32767;
inline constexpr long long kMaxDrawingPixels = 32LL * 1024 * 1024;

// Corrects a window configuration to sizes every frame can show; returns
// false when something had to be corrected.
bool correctWindowConfig(WindowConfig& cfg);

// Case-blind match of a file name against a pattern of "*" and "?".
bool matchPattern(const std::string& name, const std::string& pattern);

}  // namespace zorval
