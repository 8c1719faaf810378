#pragma once
// The widget that shows a Surface inside its MDI sub-window: the scroll-back
// rows on top, then the drawing area. It passes left presses and keys to the
// frame, and lets the user drag a selection for the Edit menu's copy.

#include <QWidget>
#include <functional>

#include "frame/qt/surface.h"

namespace zorval::qt {

class SurfaceView : public QWidget {
 public:
  enum class Select { None, Text, Graphics };

  // `press` receives presses in drawing-area pixels; `key` every key press.
  SurfaceView(Surface& surface, std::function<void(QPoint, Qt::KeyboardModifiers)> press,
              std::function<void(QKeyEvent*)> key, QWidget* parent = nullptr);

  // Follows the surface's size and repaints what changed in it.
  void refresh();
  void setCursorVisible(bool on);

  // Height of the scroll-back rows above the drawing area.
  int scrollbackHeight() const;
  // The drawing-area rectangle of a text cell, in widget pixels.
  QRect cellInView(int row, int col) const;

  // Selection for copying.
  void startSelection(Select kind);
  void selectAll();
  bool hasSelection() const { return !selection_.isEmpty(); }
  // Selects the pixels of a rectangle (widget pixels) as a drag of the given
  // kind would, snapped as the drag snaps.
  void selectRect(Select kind, const QRect& r);
  QRect selection() const { return selection_; }
  // The selected text (Unicode): the whole window's text lines, or the rows of
  // graphics text or of cells the selection covers; and the picture.
  QString selectedText() const;
  QImage selectedImage();
  Select selectionKind() const { return selectedKind_; }
  bool wholeSelected() const { return wholeSelected_; }

  // The whole window as drawn: scroll-back and drawing area.
  QImage contentImage();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab is typed text

 private:
  QSize contentSize() const;
  // The view it lies in (the scroll area's) takes the window's ground where
  // the window is larger than the drawing.
  void showGround();
  std::vector<GraphicsTextRow> textRowsInView() const;
  QRect snapText(const QRect& r) const;
  void paintRow(QPainter& p, const TextRow& row, int y);

  Surface& surface_;
  std::function<void(QPoint, Qt::KeyboardModifiers)> press_;
  std::function<void(QKeyEvent*)> key_;
  int shownScrollback_ = 0;
  long long lastScrolls_ = 0;
  int cellAscent_ = 12, cellTop_ = 0;
  bool cursorVisible_ = false;
  QRect lastCursor_;
  Select selecting_ = Select::None;  // waiting for the drag
  Select selectedKind_ = Select::None;
  bool wholeSelected_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
  QRect selection_;  // widget pixels
  QFont font_;
};

}  // namespace zorval::qt
