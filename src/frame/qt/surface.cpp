/*
 * Text and graphics are painted into one image, while a grid of character cells and a list of
 * graphics texts are kept beside it so that the window can also be read back as text. Text goes
 * through write, which stores cells, paints them run by run and scrolls the area once its last row
 * is passed; graphics calls map coordinates to pixels and draw straight into the image. Changed
 * pixels widen a dirty rectangle, which takeDirty hands over and resets. Whatever changes the list
 * of texts must also reset rowsKnown_, or graphicsTextRows returns its old rows.
 */
#include "frame/qt/surface.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "frame/encoding.h"
#include "frame/font_options.h"

namespace zorval::qt {

namespace {

QRgb toQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

// The width of an average character: the mean advance of the letters, which
// for a fixed-pitch font is the width of every character.
double averageWidth(const QFont& font) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

// Coordinates far outside any window still map to a pixel without overflow.
int toInt(double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e7, 1.0e7))); }
}  // namespace

QString fromCp1252(const std::string& bytes) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size()));
  // The loop variable is unsigned so that bytes from 0x80 up do not turn negative before the
  // lookup. Each byte gives one UTF-16 unit, so an index into the bytes is also an index into the
  // string.
  for (unsigned char b : bytes) s += QChar(static_cast<char16_t>(cp1252CodePoint(b)));
  return s;
}

std::string toCp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont cellFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  // Crisp cells, as a text terminal shows them: every glyph pixel in the
  // cell's own text colour.
  f.setStyleStrategy(QFont::NoAntialias);
  // Sizes are tried from the largest down and the first that fits is kept. When none fits, the
  // font stays at 6 pixels.
  for (int px = 16; px >= 6; --px) {
    f.setPixelSize(px);
    QFontMetrics fm(f);
    // The underscore hangs below the descent in some fonts: it must stay in
    // its own cell, where the next row's background cannot paint over it.
    const bool underscoreFits = fm.ascent() + fm.boundingRect(QLatin1Char('_')).bottom() <= kCellHeight - 1;
    if (fm.horizontalAdvance(QLatin1Char('W')) <= kCellWidth && fm.height() <= kCellHeight && underscoreFits) break;
  }
  return f;
}

// font_ starts as a copy of cellFont_, which is declared, and therefore built, before it. The grid
// is sized first because the image takes its size from rows_ and cols_.
Surface::Surface() : cellFont_(cellFont()), font_(cellFont_) {
  QFontMetrics fm(cellFont_);
  cellAscent_ = fm.ascent();
  cellTop_ = std::max(0, (kCellHeight - fm.height()) / 2);
  fontFace_ = toCp1252(QFontInfo(font_).family());
  resizeGrid(kMinTextRows, kMinTextCols);
  resizeImage(cols_ * kCellWidth, rows_ * kCellHeight);
}

// --- Configuration ---------------------------------------------------------------

bool Surface::configure(WindowConfig& cfg) {
  // A refused configuration returns before any member is touched, so the window stays as it was.
  if (!correctWindowConfig(cfg)) return false;

  if (!cfg.title.empty()) title_ = cfg.title;
  config_ = cfg;
  config_.title = title_;
  // A row count is used as given; failing that it comes from the pixel height, so 480 pixels give
  // 30 rows of 16. A result of 0 leaves the grid's rows as they are.
  int rows = cfg.textRows > 0 ? cfg.textRows : (cfg.pixelsY > 0 ? cfg.pixelsY / kCellHeight : 0);
  int cols = cfg.textCols > 0 ? cfg.textCols : (cfg.pixelsX > 0 ? cfg.pixelsX / kCellWidth : 0);
  // The grid only grows here, so a smaller request loses no cells.
  if (rows > rows_ || cols > cols_) resizeGrid(std::max(rows, rows_), std::max(cols, cols_));
  int width = cfg.pixelsX > 0 ? cfg.pixelsX : std::min(cols_ * kCellWidth, kMaxPixelSide);
  int height = cfg.pixelsY > 0 ? cfg.pixelsY : std::min(rows_ * kCellHeight, kMaxPixelSide);
  // Each side can be within its own limit while their product is not; the width is then kept and
  // the height gives way.
  height = static_cast<int>(std::min<long long>(height, kMaxDrawingPixels / width));
  resizeImage(width, height);
  return true;
}

WindowConfig Surface::config() const {
  // config_ holds what was asked for, negative values included; these are replaced by the sizes in
  // use. A value of 0 is passed on unchanged.
  WindowConfig c = config_;
  c.title = title_;
  if (c.textRows < 0) c.textRows = rows_;
  if (c.textCols < 0) c.textCols = cols_;
  if (c.pixelsX < 0) c.pixelsX = image_.width();
  if (c.pixelsY < 0) c.pixelsY = image_.height();
  return c;
}

// A grid that grows keeps what it shows; its text area becomes the whole
// window again and the position goes home.
void Surface::resizeGrid(int rows, int cols) {
  rows = std::max(rows, kMinTextRows);
  cols = std::max(cols, kMinTextCols);
  std::vector<TextCell> cells(static_cast<std::size_t>(rows) * cols, TextCell{' ', fg, bg});
  // The copy must run before cols_ changes, since at() finds a cell of the old grid by the old
  // width. On the first call rows_ and cols_ are 0 and nothing is copied.
  for (int r = 1; r <= std::min(rows, rows_); ++r)
    for (int c = 1; c <= std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r - 1) * cols + (c - 1)] = at(r, c);
  cells_ = std::move(cells);
  rows_ = rows;
  cols_ = cols;
  top_ = left_ = 1;
  bottom_ = rows_;
  right_ = cols_;
  row_ = col_ = 1;
}

// The old picture stays at the top left: a larger image shows the current background in its new
// parts, a smaller one is cut at the right and bottom.
void Surface::resizeImage(int width, int height) {
  if (image_.width() == width && image_.height() == height) return;
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(toQColor(bg));
  if (!image_.isNull()) {
    QPainter p(&img);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(img);
  dirty_ = image_.rect();
  // A text cut off by a smaller drawing area is no longer shown, so it must
  // not be saved, copied or printed either.
  if (std::erase_if(texts_, [&](const GraphicsText& t) { return !image_.rect().contains(t.at); }) > 0)
    rowsKnown_ = false;
}

// --- Text ---------------------------------------------------------------------------

void Surface::setPosition(int row, int col) {
  // Rows count from 1 at the area's corner: with top_ 5 and bottom_ 10, row 3 becomes window row 7
  // and row 20 becomes 10. The column may stand one past right_, where write leaves it after
  // filling a row.
  row_ = std::clamp(top_ + row - 1, top_, bottom_);
  col_ = std::clamp(left_ + col - 1, left_, right_ + 1);
}

TextPos Surface::position() const {
  return {static_cast<int16_t>(row_ - top_ + 1), static_cast<int16_t>(col_ - left_ + 1)};
}

void Surface::setPlace(const Place& p) {
  // Text that scrolled since the place was taken now stands higher: row 5 taken at scroll count 3
  // becomes row 3 at count 5. The limits are those of the whole grid, not of the text area,
  // because a place is in window cells.
  row_ = std::clamp(static_cast<int>(p.row - (scrolls_ - p.scrolls)), 1, rows_);
  col_ = std::clamp(p.col, 1, cols_ + 1);
}

void Surface::setArea(int r1, int c1, int r2, int c2) {
  // top_ and left_ must be set first, as they are the lower limits of the other two. The area is
  // therefore never empty: rows 5 to 2 become the single row 5.
  top_ = std::clamp(r1, 1, rows_);
  left_ = std::clamp(c1, 1, cols_);
  bottom_ = std::clamp(r2, top_, rows_);
  right_ = std::clamp(c2, left_, cols_);
  row_ = top_;
  col_ = left_;
}

void Surface::paintCells(int r1, int c1, int r2, int c2) {
  QRect area((c1 - 1) * kCellWidth, (r1 - 1) * kCellHeight, (c2 - c1 + 1) * kCellWidth,
             (r2 - r1 + 1) * kCellHeight);
  if (!area.intersects(image_.rect())) return;
  QPainter p(&image_);
  p.setFont(cellFont_);
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      const TextCell& cell = at(r, c);
      int x = (c - 1) * kCellWidth, y = (r - 1) * kCellHeight;
      p.fillRect(x, y, kCellWidth, kCellHeight, toQColor(cell.bg));
      auto byte = static_cast<unsigned char>(cell.ch);
      if (byte > ' ') {
        p.setPen(toQColor(cell.fg));
        p.drawText(QPoint(x, y + cellTop_ + cellAscent_), QString(QChar(static_cast<char16_t>(cp1252CodePoint(byte)))));
      }
    }
  }
  markDirty(area);
}

void Surface::scrollArea() {
  // Only an area that starts at the top and spans the full width feeds the scroll-back. Its first
  // row is saved before the cells below move up over it.
  if (top_ == 1 && left_ == 1 && right_ == cols_) {
    scrollback_.emplace_back(cells_.begin(), cells_.begin() + cols_);
    if (static_cast<int>(scrollback_.size()) > kScrollbackRows) scrollback_.pop_front();
  }
  for (int r = top_; r < bottom_; ++r)
    for (int c = left_; c <= right_; ++c) at(r, c) = at(r + 1, c);
  for (int c = left_; c <= right_; ++c) at(bottom_, c) = TextCell{' ', fg, bg};
  ++scrolls_;

  // The pixels move with the cells, graphics included, as on a terminal.
  int x0 = std::min((left_ - 1) * kCellWidth, image_.width());
  int x1 = std::min(right_ * kCellWidth, image_.width());
  int yEnd = std::min((bottom_ - 1) * kCellHeight, image_.height());
  // Going down, each line is read from one cell height below before it is itself overwritten. The
  // limits leave out the part of the grid outside the image, and 4 is the bytes per pixel of
  // Format_RGB32.
  for (int y = (top_ - 1) * kCellHeight; y < yEnd && y + kCellHeight < image_.height(); ++y)
    std::memmove(image_.scanLine(y) + x0 * 4, image_.scanLine(y + kCellHeight) + x0 * 4,
                 static_cast<std::size_t>(x1 - x0) * 4);
  markDirty(QRect(x0, (top_ - 1) * kCellHeight, x1 - x0, (bottom_ - top_ + 1) * kCellHeight));
  paintCells(bottom_, left_, bottom_, right_);
}

void Surface::newLine() {
  col_ = left_;
  if (row_ >= bottom_)
    scrollArea();
  else
    ++row_;
}

// A full row does not wrap at once: col_ rests at right_ + 1 and the next character makes the new
// line. Text that exactly fills the last row thus does not scroll, and a newline after it moves
// down once, not twice.
void Surface::write(const std::string& text) {
  // Cells are painted a run at a time: one painter per run of a row.
  int runRow = 0, runStart = 0, runEnd = 0;
  auto flush = [&] {
    if (runRow) paintCells(runRow, runStart, runRow, runEnd);
    runRow = 0;
  };
  for (char ch : text) {
    if (ch == '\n') {
      // The run must be painted before newLine, because a scroll moves the pixels already in the
      // image and puts other cells under the run's row number.
      flush();
      newLine();
      continue;
    }
    if (col_ > right_) {
      flush();
      newLine();
    }
    at(row_, col_) = TextCell{ch, fg, bg};
    if (runRow != row_) {
      flush();
      runRow = row_;
      runStart = col_;
    }
    runEnd = col_;
    ++col_;
  }
  flush();
}

void Surface::clear(bool areaOnly) {
  int r1 = areaOnly ? top_ : 1, r2 = areaOnly ? bottom_ : rows_;
  int c1 = areaOnly ? left_ : 1, c2 = areaOnly ? right_ : cols_;
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) at(r, c) = TextCell{' ', fg, bg};
  if (areaOnly) {
    QRect area((c1 - 1) * kCellWidth, (r1 - 1) * kCellHeight, (c2 - c1 + 1) * kCellWidth,
               (r2 - r1 + 1) * kCellHeight);
    QPainter p(&image_);
    p.fillRect(area, toQColor(bg));
    markDirty(area);
    std::erase_if(texts_, [&](const GraphicsText& t) { return area.contains(t.at); });
    rowsKnown_ = false;
  } else {
    // Only a clear of the whole window resets the graphics flags and the scroll-back; after an
    // area clear a picture still counts as one and gives no text.
    ground_ = bg;
    image_.fill(toQColor(bg));
    scrollback_.clear();
    hasGraphics_ = false;
    hasDrawings_ = false;
    texts_.clear();
    rowsKnown_ = false;
    dirty_ = image_.rect();
  }
  row_ = top_;
  col_ = left_;
}

const TextCell& Surface::cell(int row, int col) const {
  // This public access checks its range, while at() indexes with no check and relies on its
  // callers to stay inside the grid.
  if (row < 1 || row > rows_ || col < 1 || col > cols_)
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside the window");
  return cells_[static_cast<std::size_t>(row - 1) * cols_ + (col - 1)];
}

std::string Surface::rowText(int row) const {
  std::string s;
  s.reserve(cols_);
  for (int c = 1; c <= cols_; ++c) s += cell(row, c).ch;
  return s;
}

QRect Surface::cursorRect() const {
  return QRect((col_ - 1) * kCellWidth, (row_ - 1) * kCellHeight, kCellWidth, kCellHeight);
}

// --- Graphics -------------------------------------------------------------------------

void Surface::setCoords(bool yUp, double x1, double y1, double x2, double y2) {
  // Equal edges would make toPixel divide by zero, so they switch the mapping off and coordinates
  // are then taken as pixels.
  coordsSet_ = x1 != x2 && y1 != y2;
  yUp_ = yUp;
  wx1_ = x1;
  wy1_ = y1;
  wx2_ = x2;
  wy2_ = y2;
}

// The window's edges map to the first and last pixels of the drawing area.
QPoint Surface::toPixel(double x, double y) const {
  if (!coordsSet_) return {toInt(x), toInt(y)};
  // One less than the size, so that both edges fall inside: in an image 101 pixels wide with edges
  // 0 and 10, x 5 is pixel 50 and x 10 is pixel 100. With yUp_ the result is mirrored and wy1_
  // falls on the bottom row.
  double w = image_.width() - 1, h = image_.height() - 1;
  double px = (x - wx1_) * w / (wx2_ - wx1_);
  double py = (y - wy1_) * h / (wy2_ - wy1_);
  return {toInt(px), toInt(yUp_ ? h - py : py)};
}

void Surface::moveTo(double x, double y) {
  // Kept unmapped, so a later setCoords changes the pixel this position stands for.
  gx_ = x;
  gy_ = y;
}

void Surface::lineTo(double x, double y) {
  QPoint a = toPixel(gx_, gy_), b = toPixel(x, y);
  {
    QPainter p(&image_);
    p.setPen(QPen(toQColor(drawColor), 0));
    p.drawLine(a, b);
  }
  markDirty(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
  gx_ = x;
  gy_ = y;
  hasGraphics_ = hasDrawings_ = true;
}

void Surface::rectangle(bool filled, double x1, double y1, double x2, double y2) {
  QRect r = QRect(toPixel(x1, y1), toPixel(x2, y2)).normalized();
  {
    QPainter p(&image_);
    if (filled) {
      p.fillRect(r, toQColor(drawColor));
    } else {
      p.setPen(QPen(toQColor(drawColor), 0));
      // Qt draws a one-pixel outline one pixel beyond the given width and height, so both are
      // reduced to cover the same pixels as the filled form.
      p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    }
  }
  markDirty(r.adjusted(-1, -1, 1, 1));
  hasGraphics_ = hasDrawings_ = true;
}

void Surface::ellipse(bool filled, double x1, double y1, double x2, double y2) {
  QRect r = QRect(toPixel(x1, y1), toPixel(x2, y2)).normalized();
  {
    QPainter p(&image_);
    p.setPen(QPen(toQColor(drawColor), 0));
    if (filled) p.setBrush(toQColor(drawColor));
    p.drawEllipse(r.x(), r.y(), r.width() - 1, r.height() - 1);
  }
  markDirty(r.adjusted(-1, -1, 1, 1));
  hasGraphics_ = hasDrawings_ = true;
}

// Scan-line fill of the 4-connected region around the point, bounded by the
// border colour and the edges of the drawing area.
void Surface::floodFill(double x, double y, Rgb border) {
  QPoint start = toPixel(x, y);
  const int w = image_.width(), h = image_.height();
  if (!image_.rect().contains(start)) return;
  const QRgb stop = toQRgb(border) & 0xFFFFFF, fill = toQRgb(drawColor);
  // The colour test alone is not enough: when the fill colour differs from the border, filled
  // pixels would still look open and be filled again without end.
  std::vector<uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
  // Straight into the pixels: a results window holds over twenty million.
  QRgb* const base = reinterpret_cast<QRgb*>(image_.bits());
  const std::size_t stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(QRgb);
  auto px = [&](int cx, int cy) -> QRgb& { return base[static_cast<std::size_t>(cy) * stride + cx]; };
  auto open = [&](int cx, int cy) {
    return !seen[static_cast<std::size_t>(cy) * w + cx] && (px(cx, cy) & 0xFFFFFF) != stop;
  };
  std::vector<QPoint> todo{start};
  QRect filled;
  while (!todo.empty()) {
    QPoint p = todo.back();
    todo.pop_back();
    // Another run may have filled this point since it was pushed.
    if (!open(p.x(), p.y())) continue;
    int l = p.x(), r = p.x(), cy = p.y();
    while (l > 0 && open(l - 1, cy)) --l;
    while (r < w - 1 && open(r + 1, cy)) ++r;
    for (int i = l; i <= r; ++i) {
      px(i, cy) = fill;
      seen[static_cast<std::size_t>(cy) * w + i] = 1;
    }
    filled |= QRect(l, cy, r - l + 1, 1);
    for (int ny : {cy - 1, cy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int i = l; i <= r; ++i) {
        bool o = open(i, ny);
        // One point for each unbroken stretch is enough, as it is widened to both sides when its
        // turn comes.
        if (o && !inRun) todo.emplace_back(i, ny);
        inRun = o;
      }
    }
  }
  markDirty(filled);
  // hasDrawings_ is left alone: a fill by itself does not make the window a picture, so its texts
  // can still be saved and copied.
  hasGraphics_ = true;
  // A text the fill painted over is gone: most of its middle row was filled.
  std::erase_if(texts_, [&](const GraphicsText& t) {
    QFontMetrics fm(t.font);
    const int cy = t.at.y() + fm.height() / 2;
    if (cy < 0 || cy >= h) return false;
    const int x1 = std::max(0, t.at.x()), x2 = std::min(w - 1, t.at.x() + fm.horizontalAdvance(fromCp1252(t.text)) - 1);
    if (x2 < x1) return false;
    int covered = 0;
    for (int cx = x1; cx <= x2; ++cx) covered += seen[static_cast<std::size_t>(cy) * w + cx];
    // More than half must be covered: of 40 pixels, 21 remove the text and 20 keep it.
    return 2 * covered > x2 - x1 + 1;
  });
  rowsKnown_ = false;
}

void Surface::drawText(const std::string& text) {
  QPoint at = toPixel(gx_, gy_);
  QFontMetrics fm(font_);
  QString s = fromCp1252(text);
  {
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(toQColor(drawColor));
    p.drawText(QPoint(at.x(), at.y() + fm.ascent()), s);
  }
  markDirty(QRect(at.x() - 2, at.y() - 2, fm.horizontalAdvance(s) + 4, fm.height() + 4));
  hasGraphics_ = true;
  texts_.push_back({at, text, font_, drawColor});
  rowsKnown_ = false;
}

const std::vector<GraphicsTextRow>& Surface::graphicsTextRows() const {
  if (rowsKnown_) return textRows_;
  std::vector<GraphicsTextRow>& rows = textRows_;
  rows.clear();
  std::vector<std::vector<const GraphicsText*>> members;
  for (const GraphicsText& t : texts_) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const GraphicsTextRow& r) { return r.top == t.at.y(); });
    if (found == rows.end()) {
      rows.push_back({});
      rows.back().top = t.at.y();
      members.emplace_back();
      // push_back can move the rows, so the iterator is taken anew. members grows in step with
      // rows and shares its indexes.
      found = rows.end() - 1;
    }
    members[static_cast<std::size_t>(found - rows.begin())].push_back(&t);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& m = members[i];
    // The sort is stable so that texts at the same x keep their drawing order and the later one
    // overwrites the earlier.
    std::stable_sort(m.begin(), m.end(), [](const GraphicsText* a, const GraphicsText* b) { return a->at.x() < b->at.x(); });
    GraphicsTextRow& row = rows[i];
    row.font = m.front()->font;
    row.color = m.front()->color;
    row.left = m.front()->at.x();
    row.charWidth = std::max(1.0, averageWidth(row.font));
    int height = 0;
    // Each text goes to the column its position stands on, over what lies there.
    std::string line;
    for (const GraphicsText* t : m) {
      height = std::max(height, QFontMetrics(t->font).height());
      // With the row's left at 10 and a pitch of 8, a text at x 34 starts in column 3.
      const auto col = static_cast<std::size_t>(std::lround((t->at.x() - row.left) / row.charWidth));
      if (line.size() < col + t->text.size()) line.resize(col + t->text.size(), ' ');
      line.replace(col, t->text.size(), t->text);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    row.text = std::move(line);
    row.bottom = row.top + height - 1;
  }
  // A row ends where the next row down begins, so rows drawn closer than the
  // font's height do not overlap.
  for (GraphicsTextRow& row : rows) {
    // Only tops are compared and only bottoms change, so the order of the rows does not matter:
    // tops at 0 and 12 with a height of 16 give the first a bottom of 11.
    for (const GraphicsTextRow& other : rows)
      if (other.top > row.top && other.top <= row.bottom) row.bottom = other.top - 1;
  }
  rowsKnown_ = true;
  return rows;
}

std::vector<std::string> Surface::textLines() const {
  std::vector<std::string> lines;
  if (hasDrawings_) return lines;
  auto trimmed = [](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  if (!texts_.empty()) {
    for (const GraphicsTextRow& row : graphicsTextRows()) lines.push_back(row.text);
  } else {
    for (const auto& row : scrollback_) {
      std::string s;
      for (const auto& c : row) s += c.ch;
      lines.push_back(trimmed(s));
    }
    for (int r = 1; r <= rows_; ++r) lines.push_back(trimmed(rowText(r)));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The closest font the system has: the family asked for, or one of the same
// kind, at the height asked for and stretched to the width asked for.
bool Surface::selectFont(const std::string& options) {
  FontOptions font;
  // A failed parse returns before font_ changes, so the font in use stays.
  if (!parseFontOptions(options, font)) return false;
  QFont f(fromCp1252(font.face));
  f.setStyleHint(font.fixedPitch ? QFont::TypeWriter : QFont::AnyStyle);
  f.setFixedPitch(font.fixedPitch);
  f.setPixelSize(std::clamp(font.height, 1, 500));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  if (font.width > 0) {
    // Measured before any stretch: an average of 8 and a wanted 10 give 125 percent. A difference
    // under half a pixel is left alone.
    double average = averageWidth(f);
    if (average > 0 && std::abs(average - font.width) >= 0.5)
      f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * font.width / average)), 1, 4000));
  }
  font_ = f;
  fontFace_ = toCp1252(QFontInfo(font_).family());
  return true;
}

FontInfo Surface::fontInfo() const {
  return {static_cast<int32_t>(std::lround(averageWidth(font_))), QFontMetrics(font_).height(), fontFace_};
}

int Surface::textWidth(const std::string& text) const {
  return QFontMetrics(font_).horizontalAdvance(fromCp1252(text));
}

QRect Surface::takeDirty() {
  // Taking the rectangle also empties it, so a second reader would miss changes.
  QRect d = dirty_;
  dirty_ = QRect();
  return d;
}

}  // namespace zorval::qt
