/*
 * The widget shows the rows of the scroll-back stacked above the surface's image, as one tall
 * content whose coordinates the selection uses too. After the surface changes, refresh fetches the
 * dirty rectangle, adapts the widget's size and asks for the repaints that paintEvent carries out.
 * Keys and ordinary left presses go to the two callbacks. A selection is armed by startSelection,
 * drawn by press, move and release, or set directly by selectRect and selectAll, and then read
 * through selectedText or selectedImage.
 */
#include "frame/qt/surface_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/encoding.h"

namespace zorval::qt {

// The surface is held by reference and must outlive the view. Both callbacks are called without a
// test, so they must not be empty.
SurfaceView::SurfaceView(Surface& surface, std::function<void(QPoint, Qt::KeyboardModifiers)> press,
                         std::function<void(QKeyEvent*)> key, QWidget* parent)
    : QWidget(parent), surface_(surface), press_(std::move(press)), key_(std::move(key)), font_(cellFont()) {
  QFontMetrics fm(font_);
  cellAscent_ = fm.ascent();
  cellTop_ = std::max(0, (kCellHeight - fm.height()) / 2);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(contentSize());
  // Changes made so far are dropped, since the first paint shows the whole content anyway.
  surface_.takeDirty();
}

int SurfaceView::scrollbackHeight() const {
  return static_cast<int>(surface_.scrollback().size()) * kCellHeight;
}

QSize SurfaceView::contentSize() const {
  int width = surface_.image().width();
  // Scroll-back rows are as wide as the grid, which can be wider than the image. With 3 such rows
  // above an image 400 pixels high the content is 448 pixels high.
  if (!surface_.scrollback().empty()) width = std::max(width, surface_.cols() * kCellWidth);
  return {width, scrollbackHeight() + surface_.image().height()};
}

QRect SurfaceView::cellInView(int row, int col) const {
  return {(col - 1) * kCellWidth, scrollbackHeight() + (row - 1) * kCellHeight, kCellWidth, kCellHeight};
}

void SurfaceView::refresh() {
  QRect dirty = surface_.takeDirty();
  long long scrolls = surface_.place().scrolls;
  QSize size = contentSize();
  // Once the scroll-back is full its size no longer changes, yet each scroll moves its rows up.
  // The scroll count reveals this where the size comparison cannot.
  bool shifted = scrolls != lastScrolls_ && !surface_.scrollback().empty();
  lastScrolls_ = scrolls;
  shownScrollback_ = static_cast<int>(surface_.scrollback().size());
  if (size != this->size()) {
    setFixedSize(size);
    update();
  } else if (shifted) {
    update();
  } else if (!dirty.isEmpty()) {
    update(dirty.translated(0, scrollbackHeight()));
  }
  showGround();
  if (cursorVisible_) {
    QRect now = surface_.cursorRect().translated(0, scrollbackHeight());
    if (now != lastCursor_) {
      // Both places are repainted: the old one to remove the cursor, the new one to show it.
      update(lastCursor_);
      update(now);
      lastCursor_ = now;
    }
  }
}

bool SurfaceView::event(QEvent* event) {
  // A new parent has not been given the ground colour yet, so it is coloured at once and not at
  // the next refresh.
  if (event->type() == QEvent::ParentChange) showGround();
  return QWidget::event(event);
}

void SurfaceView::showGround() {
  QWidget* around = parentWidget();
  if (!around) return;
  const QColor ground = toQColor(surface_.ground());
  // refresh comes here each time, so a parent that is already set up is left alone; setting its
  // palette again would cause needless repaints.
  if (around->autoFillBackground() && around->backgroundRole() == QPalette::Window &&
      around->palette().color(QPalette::Window) == ground)
    return;
  QPalette palette = around->palette();
  palette.setColor(QPalette::Window, ground);
  around->setPalette(palette);
  around->setBackgroundRole(QPalette::Window);
  around->setAutoFillBackground(true);
}

void SurfaceView::setCursorVisible(bool on) {
  if (on == cursorVisible_) return;
  cursorVisible_ = on;
  lastCursor_ = surface_.cursorRect().translated(0, scrollbackHeight());
  update(lastCursor_);
}

void SurfaceView::paintRow(QPainter& p, const TextRow& row, int y) {
  p.setFont(font_);
  for (std::size_t i = 0; i < row.size(); ++i) {
    int x = static_cast<int>(i) * kCellWidth;
    p.fillRect(x, y, kCellWidth, kCellHeight, toQColor(row[i].bg));
    auto byte = static_cast<unsigned char>(row[i].ch);
    if (byte > ' ') {
      p.setPen(toQColor(row[i].fg));
      p.drawText(QPoint(x, y + cellTop_ + cellAscent_), QString(QChar(static_cast<char16_t>(cp1252CodePoint(byte)))));
    }
  }
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QRect exposed = event->rect();
  int sbHeight = scrollbackHeight();
  // WA_OpaquePaintEvent tells Qt not to clear the background, so every exposed pixel must be
  // filled here, including those beside a narrow image.
  p.fillRect(exposed, Qt::white);
  const auto& sb = surface_.scrollback();
  if (exposed.top() < sbHeight) {
    // Only exposed rows are painted: pixels 20 to 50 touch rows 1 to 3. The upper limit matters
    // when the exposed part reaches down into the image.
    int first = std::max(0, exposed.top() / kCellHeight);
    int last = std::min(static_cast<int>(sb.size()) - 1, exposed.bottom() / kCellHeight);
    for (int k = first; k <= last; ++k) paintRow(p, sb[static_cast<std::size_t>(k)], k * kCellHeight);
  }
  QRect imageInView(QPoint(0, sbHeight), surface_.image().size());
  QRect part = exposed & imageInView;
  if (!part.isEmpty()) p.drawImage(part, surface_.image(), part.translated(0, -sbHeight));
  if (cursorVisible_) {
    QRect c = surface_.cursorRect().translated(0, sbHeight);
    // The cursor is a bar over the last two pixel rows of its cell, in the colour the next
    // character would have.
    p.fillRect(c.x(), c.bottom() - 1, c.width(), 2, toQColor(surface_.fg));
  }
  if (!selection_.isEmpty()) {
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(selection_.adjusted(0, 0, -1, -1));
  }
}

namespace {
// A text selection covers whole cells.
QRect snapToCells(const QRect& r) {
  // Pixels 10 to 17 widen to 8 to 23, two whole cells. The division rounds down only for values
  // from 0 up, so callers first cut the rectangle to the widget.
  int l = r.left() / kCellWidth * kCellWidth, t = r.top() / kCellHeight * kCellHeight;
  int rr = (r.right() / kCellWidth + 1) * kCellWidth, b = (r.bottom() / kCellHeight + 1) * kCellHeight;
  return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

// The characters of a row of graphics text that a span of pixels covers.
std::pair<int, int> charsCovered(const GraphicsTextRow& row, int left, int right) {
  // With the row's left at 10 and a pitch of 8, pixels 20 to 33 cover characters 1 to 2. A span
  // wholly left of the row gives a last below first, which needs floor, as a plain cast would turn
  // -0.5 into 0. The last is not limited to the text's length.
  const int first = std::max(0, static_cast<int>(std::floor((left - row.left) / row.charWidth)));
  const int last = static_cast<int>(std::floor((right - row.left) / row.charWidth));
  return {first, last};
}
}  // namespace

std::vector<GraphicsTextRow> SurfaceView::textRowsInView() const {
  std::vector<GraphicsTextRow> rows = surface_.graphicsTextRows();
  const int sb = scrollbackHeight();
  for (GraphicsTextRow& r : rows) {
    r.top += sb;
    r.bottom += sb;
  }
  // The surface lists rows in drawing order, while copied text must run from top to bottom.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
  return rows;
}

// A window of graphics text is selected along its own rows and characters;
// a window of text cells along its cells.
QRect SurfaceView::snapText(const QRect& r) const {
  std::vector<GraphicsTextRow> rows = textRowsInView();
  if (rows.empty()) return snapToCells(r) & rect();
  QRect snapped;
  for (const GraphicsTextRow& row : rows) {
    // The result is one rectangle around the parts found in the rows touched; a span that touches
    // no row gives an empty one.
    if (row.bottom < r.top() || row.top > r.bottom()) continue;
    auto [first, last] = charsCovered(row, r.left(), r.right());
    const int x1 = row.left + static_cast<int>(std::lround(first * row.charWidth));
    const int x2 = row.left + static_cast<int>(std::lround((last + 1) * row.charWidth)) - 1;
    if (x2 < x1) continue;
    snapped |= QRect(QPoint(x1, row.top), QPoint(x2, row.bottom));
  }
  return snapped & rect();
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  QPoint pos = event->position().toPoint();
  // While a selection is armed the press starts the drag and is not passed to press_.
  if (selecting_ != Select::None) {
    dragging_ = true;
    dragStart_ = pos;
    selection_ = QRect(pos, QSize(1, 1));
    update();
    return;
  }
  if (!selection_.isEmpty()) {
    update(selection_.adjusted(-1, -1, 1, 1));
    selection_ = QRect();
    selectedKind_ = Select::None;
    wholeSelected_ = false;
  }
  // A press on the rows scrolled off the top is a press in the window too,
  // above its first row.
  press_(QPoint(pos.x(), pos.y() - scrollbackHeight()), event->modifiers());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  QRect old = selection_;
  QRect r = QRect(dragStart_, event->position().toPoint()).normalized() & rect();
  selection_ = selecting_ == Select::Text && !r.isEmpty() ? snapText(r) : r;
  update((old | selection_).adjusted(-1, -1, 1, 1));
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  // This takes in the final position and must come before dragging_ is reset, because
  // mouseMoveEvent does nothing without it.
  mouseMoveEvent(event);
  dragging_ = false;
  selectedKind_ = selecting_;
  selecting_ = Select::None;
  wholeSelected_ = false;
  unsetCursor();
}

void SurfaceView::keyPressEvent(QKeyEvent* event) { key_(event); }

void SurfaceView::startSelection(Select kind) {
  selecting_ = kind;
  selection_ = QRect();
  wholeSelected_ = false;
  setCursor(Qt::CrossCursor);
  update();
}

void SurfaceView::selectRect(Select kind, const QRect& r) {
  QRect area = r.normalized() & rect();
  selection_ = kind == Select::Text && !area.isEmpty() ? snapText(area) : area;
  selecting_ = Select::None;
  selectedKind_ = kind;
  wholeSelected_ = false;
  dragging_ = false;
  update();
}

void SurfaceView::selectAll() {
  selecting_ = Select::None;
  selection_ = rect();
  selectedKind_ = Select::None;
  wholeSelected_ = true;
  unsetCursor();
  update();
}

QString SurfaceView::selectedText() const {
  if (selection_.isEmpty()) return {};
  QStringList lines;
  // A whole selection takes its text from the surface's own lines, not from the rectangle, so rows
  // outside the image are included.
  if (wholeSelected_) {
    for (const std::string& line : surface_.textLines()) lines << fromCp1252(line);
    return lines.join(QLatin1Char('\n'));
  }
  if (!surface_.givesText()) return {};
  std::vector<GraphicsTextRow> rows = textRowsInView();
  if (!rows.empty()) {
    for (const GraphicsTextRow& row : rows) {
      if (row.bottom < selection_.top() || row.top > selection_.bottom()) continue;
      auto [first, last] = charsCovered(row, selection_.left(), selection_.right());
      std::string bytes;
      // substr would throw for a start beyond the end, hence the test; a last beyond the end is
      // simply cut off. A row with nothing covered still gives an empty line, which keeps the
      // lines in step.
      if (first < static_cast<int>(row.text.size()) && last >= first)
        bytes = row.text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
      while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
      lines << fromCp1252(bytes);
    }
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines.join(QLatin1Char('\n'));
  }
  const auto& sb = surface_.scrollback();
  int sbRows = static_cast<int>(sb.size());
  int c1 = selection_.left() / kCellWidth + 1;
  int c2 = std::min(selection_.right() / kCellWidth + 1, surface_.cols());
  // k counts rows of the whole content from 0: with 3 rows of scroll-back, k 5 is row 3 of the
  // grid. Rows below the grid give empty lines.
  for (int k = selection_.top() / kCellHeight; k <= selection_.bottom() / kCellHeight; ++k) {
    std::string bytes;
    for (int c = c1; c <= c2; ++c) {
      if (k < sbRows) {
        const TextRow& row = sb[static_cast<std::size_t>(k)];
        // A row saved before the grid grew is shorter than the present width.
        if (c <= static_cast<int>(row.size())) bytes += row[static_cast<std::size_t>(c - 1)].ch;
      } else if (k - sbRows + 1 <= surface_.rows()) {
        bytes += surface_.cell(k - sbRows + 1, c).ch;
      }
    }
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    lines << fromCp1252(bytes);
  }
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

// Drawn afresh and not grabbed from the widget, so it holds neither the cursor nor the selection
// frame.
QImage SurfaceView::contentImage() {
  QImage img(contentSize(), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  const auto& sb = surface_.scrollback();
  for (std::size_t k = 0; k < sb.size(); ++k) paintRow(p, sb[k], static_cast<int>(k) * kCellHeight);
  p.drawImage(0, scrollbackHeight(), surface_.image());
  return img;
}

QImage SurfaceView::selectedImage() {
  if (selection_.isEmpty()) return {};
  // The content image has the same origin as the view, so the selection needs no shift.
  return contentImage().copy(selection_);
}

}  // namespace zorval::qt
