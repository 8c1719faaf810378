#pragma once
// One window of the Qt frame as the program sees it: a drawing area held in
// an image, the text cells drawn into that same image (so a flood fill covers
// text as it covers lines, and saving or printing the image shows both), the
// cell grid kept beside it for saving and copying text, the text position and
// area, the graphics state, and the rows that scrolled off the top of a
// full-width text area (the scroll-back).
//
// A Surface belongs to the GUI thread; it knows nothing of widgets.

#include <QFont>
#include <QImage>
#include <QRect>
#include <deque>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace zorval::qt {

struct TextCell {
  char ch = ' ';
  Rgb fg = kBlack;
  Rgb bg = kWhite;
};
using TextRow = std::vector<TextCell>;

// A text drawn as graphics, kept beside the pixels so that a window of
// graphics text (the results report) saves, copies, selects and prints as text.
struct GraphicsText {
  QPoint at;         // top-left corner, image pixels
  std::string text;  // Windows-1252
  QFont font;
  Rgb color;
};

// One row of graphics text: the texts whose top edge stands on the same pixel row.
struct GraphicsTextRow {
  int top = 0, bottom = 0;  // image pixels, bottom included
  int left = 0;             // where the row's first character starts
  double charWidth = 8;     // the pitch of its characters
  std::string text;         // Windows-1252, the row's texts in place, trailing blanks dropped
  QFont font;
  Rgb color;
};

// Rows kept after they scrolled off the top of the window.
inline constexpr int kScrollbackRows = 2000;
// The largest drawing area a window may ask for, in pixels (about 128 MB of
// image), so that a wild configuration cannot exhaust the memory.

// The fixed-pitch font of the text cells: the largest one whose characters
// fit a cell of 8 x 16 pixels.
QFont cellFont();

class Surface {
 public:
  Surface();

  // --- Configuration -----------------------------------------------------------
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  const QImage& image() const { return image_; }
  // Applies a configuration; a value the window cannot take is corrected in
  // `cfg` and false is returned.
  bool configure(WindowConfig& cfg);
  WindowConfig config() const;
  const std::string& title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title; }

  // --- Text ------------------------------------------------------------------
  Rgb fg = kBlack;
  Rgb bg = kWhite;
  bool cursorShown = false;
  // Positions are relative to the text area, as the program's screens expect.
  void setPosition(int row, int col);
  TextPos position() const;
  // The position in whole-window cells, and the count of scrolls so far, so
  // that the keyboard echo can step back over what it wrote.
  struct Place {
    int row, col;
    long long scrolls;
  };
  Place place() const { return {row_, col_, scrolls_}; }
  void setPlace(const Place& p);
  void write(const std::string& text);
  void newLine();
  void setArea(int r1, int c1, int r2, int c2);
  void clear(bool areaOnly);
  // The colour the whole window was last cleared to (white until the
  // program clears it): its view shows it beside the drawing area too.
  Rgb ground() const { return ground_; }
  const TextCell& cell(int row, int col) const;
  std::string rowText(int row) const;  // cols() bytes
  const std::deque<TextRow>& scrollback() const { return scrollback_; }
  // The cell the next character goes to, in image pixels (for the cursor).
  QRect cursorRect() const;

  // --- Graphics -------------------------------------------------------------------
  void setCoords(bool yUp, double x1, double y1, double x2, double y2);
  QPoint toPixel(double x, double y) const;
  Rgb drawColor = kWhite;
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void rectangle(bool filled, double x1, double y1, double x2, double y2);
  void ellipse(bool filled, double x1, double y1, double x2, double y2);
  void floodFill(double x, double y, Rgb border);
  void drawText(const std::string& text);
  bool selectFont(const std::string& options);
  FontInfo fontInfo() const;
  int textWidth(const std::string& text) const;
  // Graphics drawn since the last whole clear (texts included).
  bool hasGraphics() const { return hasGraphics_; }
  // Lines, rectangles or ellipses drawn since the last whole clear: such a
  // window is a picture and gives no text.
  bool hasDrawings() const { return hasDrawings_; }
  const std::vector<GraphicsText>& graphicsTexts() const { return texts_; }
  // The rows of graphics text, in the order they were first drawn in (kept
  // until the texts change: a selection drag asks at every move).
  const std::vector<GraphicsTextRow>& graphicsTextRows() const;
  // The window as text, one line per row: its rows of graphics text when it
  // has any, else its text cells (the scroll-back first); trailing blanks and
  // empty lines at the end dropped. Empty for a picture.
  bool givesText() const { return !hasDrawings_; }
  std::vector<std::string> textLines() const;

  // --- Changes for the view -----------------------------------------------------
  // The image area changed since the last call (empty when none).
  QRect takeDirty();

 private:
  void resizeGrid(int rows, int cols);
  void resizeImage(int width, int height);
  TextCell& at(int row, int col) { return cells_[static_cast<std::size_t>(row - 1) * cols_ + (col - 1)]; }
  void paintCells(int r1, int c1, int r2, int c2);
  void scrollArea();
  void markDirty(const QRect& r) { dirty_ |= r.intersected(image_.rect()); }

  std::string title_;
  WindowConfig config_;
  int rows_ = 0, cols_ = 0;
  int top_ = 1, left_ = 1, bottom_ = 1, right_ = 1;
  int row_ = 1, col_ = 1;
  long long scrolls_ = 0;
  Rgb ground_ = kWhite;
  std::vector<TextCell> cells_;
  std::deque<TextRow> scrollback_;
  QImage image_;
  QFont cellFont_;
  int cellAscent_ = 12, cellTop_ = 0;
  QRect dirty_;

  bool coordsSet_ = false, yUp_ = false;
  double wx1_ = 0, wy1_ = 0, wx2_ = 1, wy2_ = 1;
  double gx_ = 0, gy_ = 0;
  QFont font_;
  std::string fontFace_;
  bool hasGraphics_ = false;
  bool hasDrawings_ = false;
  std::vector<GraphicsText> texts_;
  mutable std::vector<GraphicsTextRow> textRows_;
  mutable bool rowsKnown_ = false;
};

// Windows-1252 bytes as Unicode text, and back ('?' for what the code page
// cannot hold).
QString fromCp1252(const std::string& bytes);
std::string toCp1252(const QString& text);
QColor toQColor(Rgb c);

}  // namespace zorval::qt
