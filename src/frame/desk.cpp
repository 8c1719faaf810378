#include "frame/desk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zorval {

Box Box::intersected(const Box& o) const {
  const int x1 = std::max(x, o.x), y1 = std::max(y, o.y);
  const int x2 = std::min(right(), o.right()), y2 = std::min(bottom(), o.bottom());
  if (x2 <= x1 || y2 <= y1) return Box{};
  return Box{x1, y1, x2 - x1, y2 - y1};
}

Box titleOf(const Box& b, int titleHeight) { return Box{b.x, b.y, std::min(b.w, kTitleWidth), titleHeight}; }

CellSpan textSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow,
                  const int* cursorCol) {
  constexpr int kNone = std::numeric_limits<int>::max();
  CellSpan span{.row1 = kNone, .col1 = kNone, .row2 = -1, .col2 = -1};
  const auto take = [&](int r, int c1, int c2) {
    span.row1 = std::min(span.row1, r);
    span.row2 = std::max(span.row2, r);
    span.col1 = std::min(span.col1, c1);
    span.col2 = std::max(span.col2, c2);
  };
  for (int r = 1; r <= rows; ++r) {
    const std::string text = rowText(r);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = text.find_last_not_of(' ');
    take(r, static_cast<int>(first) + 1, static_cast<int>(last) + 1);
  }
  if (cursorRow && cursorCol) take(*cursorRow, *cursorCol, *cursorCol + kReplyColumns - 1);
  if (span.row2 < 0) return CellSpan{};
  // The last row's own columns, the reply's room included.
  const std::string last = rowText(span.row2);
  const auto first = last.find_first_not_of(' ');
  span.lastCol1 = first == std::string::npos ? span.col1 : static_cast<int>(first) + 1;
  span.lastCol2 = first == std::string::npos ? span.col1 : static_cast<int>(last.find_last_not_of(' ')) + 1;
  span.reply = cursorRow && cursorCol;
  if (cursorRow && cursorCol && *cursorRow == span.row2) {
    span.lastCol1 = std::min(span.lastCol1, *cursorCol);
    span.lastCol2 = std::max(span.lastCol2, *cursorCol + kReplyColumns - 1);
  }
  return span;
}

CellSpan waitedSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow,
                    const int* cursorCol, const ClickChoices& choices) {
  CellSpan span = textSpan(rows, rowText, cursorRow, cursorCol);
  if (!span.empty() && !span.reply) span.choices = choices;
  return span;
}

int scrollToShow(int viewHeight, int scrolledTo, int top, int bottom) {
  if (bottom - top > viewHeight) return std::max(0, bottom - viewHeight);
  if (top < scrolledTo) return std::max(0, top);
  if (bottom > scrolledTo + viewHeight) return std::max(0, bottom - viewHeight);
  return scrolledTo;
}

namespace {

// As scrollToShow, across: the first column always in sight.
int scrollToShowFrom(int viewWidth, int scrolledTo, int left, int right) {
  if (right - left > viewWidth) return std::max(0, left);
  if (left < scrolledTo) return std::max(0, left);
  if (right > scrolledTo + viewWidth) return std::max(0, right - viewWidth);
  return scrolledTo;
}

}  // namespace

WaitedText findWaitedText(const TextView& view, const Box& area, int rows,
                          const std::function<std::string(int)>& rowText, const int* cursorRow,
                          const int* cursorCol) {
  return findWaitedText(view, area, textSpan(rows, rowText, cursorRow, cursorCol));
}

WaitedText findWaitedText(const TextView& view, const Box& area, const CellSpan& span) {
  WaitedText out;
  out.scrollX = view.scrollX;
  out.scrollY = view.scrollY;
  out.span = span;
  if (out.span.empty() || view.viewport.empty()) return out;
  const int top = view.firstRowY + (out.span.row1 - 1) * view.cellHeight;
  const int bottom = view.firstRowY + out.span.row2 * view.cellHeight;
  const int left = (out.span.col1 - 1) * view.cellWidth, right = out.span.col2 * view.cellWidth;
  const int maxY = std::max(0, std::max(view.contentHeight, bottom) - view.viewport.h);
  const int maxX = std::max(0, std::max(view.contentWidth, right) - view.viewport.w);
  const ClickChoices& c = span.choices;
  const bool choices = !span.reply && !c.empty() && c.row1 > 0;
  out.scrollY = std::clamp(scrollToShow(view.viewport.h, view.scrollY, top, bottom), 0, maxY);
  if (choices && bottom - top > view.viewport.h) {
    // Too low for the whole text: the choices from their first row, down to
    // the question where it fits.
    const int cTop = view.firstRowY + (c.row1 - 1) * view.cellHeight;
    const int below = std::max(bottom, view.firstRowY + c.row2 * view.cellHeight);
    out.scrollY = std::clamp(scrollToShow(view.viewport.h, view.scrollY, cTop, below), 0, maxY);
    if (below - cTop > view.viewport.h) out.scrollY = std::clamp(cTop, 0, maxY);
  }
  if (span.reply && right - left > view.viewport.w && span.lastCol2 >= span.lastCol1 && span.lastCol1 > 0) {
    // Too narrow for the whole text: the row the reply is typed on, whole
    // where it fits, from its first character.
    const int qLeft = (span.lastCol1 - 1) * view.cellWidth, qRight = span.lastCol2 * view.cellWidth;
    out.scrollX = std::clamp(scrollToShowFrom(view.viewport.w, view.scrollX, qLeft, qRight), 0, maxX);
  } else if (choices && right - left > view.viewport.w) {
    // Too narrow: the choices from their first character, the question's
    // row as far as it fits.
    const int cLeft = (c.col1 - 1) * view.cellWidth, cRight = c.col2 * view.cellWidth;
    const int qRight = std::max(cRight, span.lastCol2 * view.cellWidth);
    int x = scrollToShowFrom(view.viewport.w, view.scrollX, cLeft, cRight);
    if (qRight - cLeft <= view.viewport.w) x = scrollToShowFrom(view.viewport.w, view.scrollX, cLeft, qRight);
    out.scrollX = std::clamp(x, 0, maxX);
  } else {
    out.scrollX = std::clamp(scrollToShowFrom(view.viewport.w, view.scrollX, left, right), 0, maxX);
  }
  const Box text{view.viewport.x + left - out.scrollX, view.viewport.y + top - out.scrollY, right - left, bottom - top};
  out.box = text.intersected(view.viewport).intersected(area);
  return out;
}

namespace {

// A place for a window, the best so far: as much of the window shown as may
// be, then as little as may be of the others covered, then as near as may be
// to where it was.
struct Candidate {
  Box box;
  long long shown = -1;
  long long covers = 0;
  long long distance = 0;
  bool beats(const Candidate& o) const {
    if (shown != o.shown) return shown > o.shown;
    if (covers != o.covers) return covers < o.covers;
    return distance < o.distance;
  }
};

// The best place for `b` in one region beside the text: no title covered
// (the window's own by none placed before it, theirs by it), as much of it
// shown as the region takes (it shrinks only where no place takes it whole),
// then as little as may be of the windows placed before it covered, and as
// near as may be to where it was. Its height may shrink to the room below a
// title it steps under.
void tryRegion(const Box& region, const Box& b, const std::vector<Box>& placed, const std::vector<Box>& titles,
               const std::vector<Box>& front, int titleHeight, Candidate& best) {
  if (region.w < kMinShownWidth || region.h < kMinShownHeight) return;
  const int w = std::min(b.w, region.w), h0 = std::min(b.h, region.h);
  std::vector<int> xs{std::clamp(b.x, region.x, region.right() - w), region.right() - w, region.x};
  std::vector<int> ys{std::clamp(b.y, region.y, region.bottom() - h0), region.bottom() - h0, region.y};
  for (const Box& f : front) {
    if (f.right() >= region.x && f.right() <= region.right() - w) xs.push_back(f.right());
    if (f.bottom() >= region.y && f.bottom() <= region.bottom() - kMinShownHeight) ys.push_back(f.bottom());
  }
  for (const Box& p : placed) {
    const Box t = titleOf(p, titleHeight);
    for (int x : {t.right(), p.right()})
      if (x >= region.x && x <= region.right() - w) xs.push_back(x);
    for (int y : {t.bottom(), p.bottom()})
      if (y >= region.y && y <= region.bottom() - kMinShownHeight) ys.push_back(y);
  }
  for (std::vector<int>* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<Box> avoid = titles;
  for (const Box& p : placed) avoid.push_back(titleOf(p, titleHeight));
  const auto clear = [&](const Box& c) {
    for (const Box& t : avoid)
      if (c.intersects(t)) return false;
    // Nor its own title under a window that stays in front of it.
    const Box own = titleOf(c, titleHeight);
    for (const Box& f : front)
      if (f.intersects(own)) return false;
    return true;
  };
  for (int x : xs)
    for (int y : ys) {
      const int h = std::min(h0, region.bottom() - y);
      if (h < kMinShownHeight) continue;
      const Box c{x, y, w, h};
      if (!clear(c)) continue;
      Candidate here{c, c.size(), 0,
                     std::llabs(static_cast<long long>(x) - b.x) + std::llabs(static_cast<long long>(y) - b.y)};
      for (const Box& p : placed) here.covers += c.intersected(p).size();
      if (here.beats(best)) best = here;
    }
}

bool coversATitle(const Box& b, const std::vector<Box>& placed, const std::vector<Box>& titles, int titleHeight) {
  for (const Box& p : placed)
    if (b.intersects(titleOf(p, titleHeight))) return true;
  for (const Box& t : titles)
    if (b.intersects(t)) return true;
  return false;
}

}  // namespace

std::vector<Box> placeForWait(const Box& area, const Box& keep, const Box& base,
                              const std::vector<DeskWindow>& windows, int titleHeight,
                              const std::vector<Box>& behind) {
  std::vector<Box> titles;
  for (const Box& b : behind) titles.push_back(titleOf(b, titleHeight));
  std::vector<Box> out;
  std::vector<Box> placed;
  if (!base.empty()) placed.push_back(base);
  const bool keeping = !keep.empty();
  for (std::size_t k = 0; k < windows.size(); ++k) {
    const DeskWindow& dw = windows[k];
    const Box& b = dw.box;
    // The windows in front of it that stay where they are.
    std::vector<Box> front;
    for (std::size_t j = k + 1; j < windows.size(); ++j) {
      const Box& f = windows[j].box;
      if (!(keeping && f.intersects(keep)) && !windows[j].isNew) front.push_back(f);
    }
    bool underFront = false;
    for (const Box& f : front) underFront = underFront || f.intersects(titleOf(b, titleHeight));
    const bool move = (keeping && b.intersects(keep)) ||
                      (dw.isNew && (underFront || coversATitle(b, placed, titles, titleHeight)));
    if (!move) {
      out.push_back(b);
      placed.push_back(b);
      continue;
    }
    // Where it moves from, and at what size.
    const Box& from = dw.own.empty() ? b : dw.own;
    Candidate best;
    if (keeping) {
      tryRegion(Box{keep.right(), area.y, area.right() - keep.right(), area.h}, from, placed, titles, front,
                titleHeight, best);
      tryRegion(Box{area.x, keep.bottom(), area.w, area.bottom() - keep.bottom()}, from, placed, titles, front,
                titleHeight, best);
      tryRegion(Box{area.x, area.y, keep.x - area.x, area.h}, from, placed, titles, front, titleHeight, best);
      tryRegion(Box{area.x, area.y, area.w, keep.y - area.y}, from, placed, titles, front, titleHeight, best);
    } else {
      tryRegion(area, from, placed, titles, front, titleHeight, best);
    }
    if (best.box.empty()) {
      out.push_back(Box{});
      continue;
    }
    out.push_back(best.box);
    placed.push_back(best.box);
  }
  return out;
}

std::vector<Box> cascadeBoxes(const Box& area, int count, int titleHeight) {
  std::vector<Box> boxes;
  if (count <= 0) return boxes;
  // The steps never go under a title bar: many windows in a small frame
  // give up width and height instead.
  int step = titleHeight;
  const int w = std::max(std::min(area.w, kTitleWidth + 40), area.w - (count - 1) * step);
  const int h = std::max(std::min(area.h, titleHeight * 2 + 20), area.h - (count - 1) * step);
  for (int k = 0; k < count; ++k) {
    const int x = std::min(area.x + k * step, area.right() - w), y = std::min(area.y + k * step, area.bottom() - h);
    boxes.push_back(Box{x, y, w, h});
  }
  return boxes;
}

namespace {

// `count` cells over `area`, in rows of `cols` (the last row shares its
// width among the windows it holds).
std::vector<Box> gridBoxes(const Box& area, int count, int cols) {
  std::vector<Box> boxes;
  if (count <= 0) return boxes;
  const int rows = (count + cols - 1) / cols;
  for (int k = 0; k < count; ++k) {
    const int r = k / cols, c = k % cols;
    const int inRow = r == rows - 1 ? count - r * cols : cols;
    const int x1 = c * area.w / inRow, x2 = (c + 1) * area.w / inRow;
    const int y1 = r * area.h / rows, y2 = (r + 1) * area.h / rows;
    boxes.push_back(Box{area.x + x1, area.y + y1, x2 - x1, y2 - y1});
  }
  return boxes;
}

int squareColumns(int count) { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))); }

}  // namespace

std::vector<Box> tileBoxes(const Box& area, int count, int wide, int wideWidth) {
  std::vector<Box> boxes = gridBoxes(area, count, squareColumns(count));
  if (wide < 0 || wide >= count) return boxes;
  const Box cell = boxes[static_cast<std::size_t>(wide)];
  // The others keep room for one window worth showing beside it: every
  // title stays in sight.
  const int width = std::min(wideWidth, area.w - kMinShownWidth);
  if (cell.w >= width) return boxes;
  // Its column on the side its cell lies; the others beside it, in cells
  // as near square as the rest's shape gives.
  const bool left = 2 * (cell.x - area.x) + cell.w <= area.w;
  const Box column{left ? area.x : area.right() - width, area.y, width, area.h};
  const Box rest{left ? area.x + width : area.x, area.y, area.w - width, area.h};
  const double across = std::sqrt(static_cast<double>(count - 1) * rest.w / std::max(1, rest.h));
  const int cols = std::clamp(static_cast<int>(std::lround(across)), 1, std::max(1, rest.w / kMinShownWidth));
  const std::vector<Box> others = gridBoxes(rest, count - 1, cols);
  for (int k = 0, o = 0; k < count; ++k)
    boxes[static_cast<std::size_t>(k)] = k == wide ? column : others[static_cast<std::size_t>(o++)];
  return boxes;
}

std::vector<Box> settleBoxes(const Box& area, const std::vector<Box>& windows, int titleHeight) {
  std::vector<Box> out, placed;
  bool failed = false;
  for (std::size_t k = 0; k < windows.size(); ++k) {
    const Box& b = windows[k];
    const int w = std::min(b.w, area.w), h = std::min(b.h, area.h);
    const Box in{std::clamp(b.x, area.x, area.right() - w), std::clamp(b.y, area.y, area.bottom() - h), w, h};
    if (k == 0 || !coversATitle(in, placed, {}, titleHeight)) {
      out.push_back(in);
      placed.push_back(in);
      continue;
    }
    // Anywhere in the area, or beside or below a title, shrunk to the room
    // there; its own title clear of those in front of it that need not move.
    std::vector<Box> front;
    for (std::size_t j = k + 1; j < windows.size(); ++j) {
      const Box& f = windows[j];
      const int fw = std::min(f.w, area.w), fh = std::min(f.h, area.h);
      const Box fin{std::clamp(f.x, area.x, area.right() - fw), std::clamp(f.y, area.y, area.bottom() - fh), fw, fh};
      if (!coversATitle(fin, placed, {}, titleHeight)) front.push_back(fin);
    }
    Candidate best;
    tryRegion(area, in, placed, {}, front, titleHeight, best);
    if (best.box.empty()) {
      for (const Box& p : placed) {
        const Box t = titleOf(p, titleHeight);
        tryRegion(Box{t.right(), area.y, area.right() - t.right(), area.h}, in, placed, {}, front, titleHeight, best);
        tryRegion(Box{area.x, t.bottom(), area.w, area.bottom() - t.bottom()}, in, placed, {}, front, titleHeight,
                  best);
      }
    }
    failed = failed || best.box.empty();
    const Box to = best.box.empty() ? in : best.box;
    out.push_back(to);
    placed.push_back(to);
  }
  if (!failed || windows.size() < 2) return out;
  // No room found for one of them: the windows in front of the first in a
  // cascade under its title.
  out[0].x = area.x;
  out[0].y = area.y;
  const Box below{area.x, area.y + titleHeight, area.w, area.h - titleHeight};
  const std::vector<Box> cascaded = cascadeBoxes(below, static_cast<int>(windows.size()) - 1, titleHeight);
  for (std::size_t k = 1; k < windows.size(); ++k) out[k] = cascaded[k - 1];
  return out;
}

// --- The desk ------------------------------------------------------------------------

Desk::Desk(const Box& area, int titleHeight) : area_(area), titleHeight_(titleHeight) {}

Box Desk::inside(const Box& b) const {
  const int width = std::min(b.w, area_.w), height = std::min(b.h, area_.h);
  return Box{std::clamp(b.x, area_.x, area_.right() - width), std::clamp(b.y, area_.y, area_.bottom() - height), width,
             height};
}

void Desk::give(Entry& e, const Box& b) {
  e.box = b;
  e.given = b;
  e.givenArea = area_;
  e.maximised = false;
  e.questionWidth = std::min(b.w, screenText_.question);
}

Box Desk::scaledGiven(const Entry& e) const {
  // Scaled from the place given, in the area it was given in: however many
  // sizes the frame has taken since, the proportion is applied once.
  const auto scale = [](int v, int from, int to, int fromSize, int toSize) {
    if (fromSize <= 0) return v - from + to;
    return to + static_cast<int>(std::lround(static_cast<double>(v - from) * toSize / fromSize));
  };
  const Box& g = e.given;
  const Box& a = e.givenArea;
  const int x1 = scale(g.x, a.x, area_.x, a.w, area_.w), x2 = scale(g.right(), a.x, area_.x, a.w, area_.w);
  const int y1 = scale(g.y, a.y, area_.y, a.h, area_.h), y2 = scale(g.bottom(), a.y, area_.y, a.h, area_.h);
  return inside(Box{x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1)});
}

namespace {

// Column `x` of the span lo..hi, where from1..from2 has become to1..to2 and
// the parts either side of it have shrunk or grown to fill the rest.
int stretchedAcross(int x, int lo, int hi, int from1, int from2, int to1, int to2) {
  const auto onto = [](int v, int a, int b, int c, int d) {
    if (b == a) return c;
    return c + static_cast<int>(std::lround(static_cast<double>(v - a) * (d - c) / (b - a)));
  };
  if (x <= from1) return onto(x, lo, from1, lo, to1);
  if (x >= from2) return onto(x, from2, hi, to2, hi);
  return onto(x, from1, from2, to1, to2);
}

}  // namespace

Box Desk::placeAtAreaNow(const Entry& e) const {
  Box b = scaledGiven(e);
  if (!has(screen_)) return b;
  const Entry& s = windows_.at(screen_);
  const Box from = scaledGiven(s);
  // As the tile does it: the room of one window worth showing left beside
  // it, so that every title stays in sight.
  const int width = std::min(s.questionWidth, area_.w - kMinShownWidth);
  if (from.w >= width) return b;
  // The room left and right of it shrinks in the proportion it had, so that
  // a screen window in the tile's left column keeps to the left edge.
  const int left = from.x - area_.x, right = area_.right() - from.right();
  const int x = area_.x + static_cast<int>(std::lround(static_cast<double>(left) * (area_.w - width) / (left + right)));
  const auto across = [&](int v) {
    return stretchedAcross(v, area_.x, area_.right(), from.x, from.right(), x, x + width);
  };
  const int x1 = across(b.x), x2 = across(b.right());
  b.x = x1;
  b.w = std::max(1, x2 - x1);
  return b;
}

void Desk::openScreen(int handle) {
  screen_ = handle;
  Entry e;
  give(e, area_);
  e.isNew = false;
  windows_[handle] = e;
  std::erase(stack_, handle);
  stack_.insert(stack_.begin(), handle);
  if (active_ < 0) active_ = handle;
}

Box Desk::open(int handle, int width, int height, const std::string& name) {
  if (auto c = closed_.find(name); !name.empty() && c != closed_.end()) {
    // Drawn anew under the same name: where the one closed lay, in its order.
    Entry e = c->second.entry;
    const std::vector<int> behind = std::move(c->second.behind);
    closed_.erase(c);
    e.drawn = true;
    windows_[handle] = e;
    auto at = stack_.begin();
    for (auto it = stack_.begin(); it != stack_.end(); ++it)
      if (std::find(behind.begin(), behind.end(), *it) != behind.end()) at = it + 1;
    stack_.insert(at, handle);
    return e.box;
  }
  const int others = static_cast<int>(std::count_if(windows_.begin(), windows_.end(),
                                                    [&](const auto& e) { return e.first != screen_; }));
  const int w = std::min(width, area_.w), h = std::min(height, area_.h);
  Entry e;
  give(e, inside(Box{area_.right() - w, area_.y + others * titleHeight_, w, h}));
  e.name = name;
  e.drawn = true;
  windows_[handle] = e;
  toFront(handle);
  return windows_[handle].box;
}

void Desk::close(int handle) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) return;
  if (!it->second.name.empty() && handle != screen_) {
    Closed& c = closed_[it->second.name];
    c.entry = it->second;
    c.behind.clear();
    for (int h : stack_) {
      if (h == handle) break;
      c.behind.push_back(h);
    }
  }
  windows_.erase(it);
  std::erase(stack_, handle);
  if (active_ == handle) active_ = screen_;
  if (waitingIn_ == handle) waitingIn_ = -1;
}

Box Desk::box(int handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? Box{} : it->second.box;
}

void Desk::userMove(int handle, const Box& b) {
  if (auto it = windows_.find(handle); it != windows_.end()) {
    give(it->second, b);
    it->second.squeezed = false;
  }
}

void Desk::place(int handle, const Box& b) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) return;
  if (it->second.isNew) give(it->second, inside(b));
  drawAnew(handle);
}

void Desk::resize(int handle, int width, int height) {
  auto it = windows_.find(handle);
  if (it == windows_.end() || !it->second.isNew) return;
  const Box was = it->second.box;
  const int x = was.right() >= area_.right() ? area_.right() - width : was.x;
  give(it->second, inside(Box{x, was.y, width, height}));
}

void Desk::setMaximised(int handle, bool maximised) {
  auto it = windows_.find(handle);
  if (it == windows_.end() || it->second.maximised == maximised) return;
  Entry& e = it->second;
  e.maximised = maximised;
  // The user's size, whether or not the window was raised first.
  e.squeezed = false;
  e.box = maximised ? area_ : placeAtAreaNow(e);
}

bool Desk::maximised(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.maximised;
}

void Desk::setMinimised(int handle, bool minimised) {
  auto it = windows_.find(handle);
  if (it == windows_.end() || it->second.minimised == minimised) return;
  it->second.minimised = minimised;
  // The keyboard leaves a window minimised for the screen window, when that
  // one shows.
  if (minimised && active_ == handle && handle != screen_ && has(screen_) && !windows_.at(screen_).minimised)
    active_ = screen_;
}

bool Desk::minimised(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.minimised;
}

bool Desk::isNew(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.isNew;
}

bool Desk::drawnAnew(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.drawn;
}

bool Desk::squeezed(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.squeezed;
}

int Desk::scrollX(int handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? 0 : it->second.scrollX;
}

int Desk::scrollY(int handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? 0 : it->second.scrollY;
}

void Desk::programScroll(int handle, int y) { setScroll(handle, 0, std::max(0, y)); }
void Desk::userScroll(int handle, int x, int y) { setScroll(handle, x, y); }

void Desk::setScroll(int handle, int x, int y) {
  if (auto it = windows_.find(handle); it != windows_.end()) {
    it->second.scrollX = std::max(0, x);
    it->second.scrollY = std::max(0, y);
  }
}

void Desk::drawAnew(int handle) {
  if (handle == screen_ || !has(handle)) return;
  Entry& e = windows_[handle];
  e.drawn = true;
  // One sent behind for want of room is placed anew when it comes back.
  if (e.squeezed) e.isNew = true;
  e.squeezed = false;
}

void Desk::toFront(int handle) {
  std::erase(stack_, handle);
  stack_.push_back(handle);
}

void Desk::userRaise(int handle) {
  if (!has(handle)) return;
  Entry& e = windows_[handle];
  e.minimised = false;
  e.squeezed = false;
  toFront(handle);
  active_ = handle;
  keepWaitedInFront();
}

void Desk::keepWaitedInFront() {
  if (waitingIn_ < 0 || waitingIn_ == screen_ || !has(waitingIn_)) return;
  toFront(waitingIn_);
}

void Desk::userActivate(int handle) {
  if (has(handle)) active_ = handle;
}

void Desk::programFocus(int handle) {
  if (!has(handle)) return;
  active_ = handle;
  if (handle != screen_) toFront(handle);
}

void Desk::bringDrawnForward() {
  const auto at = std::find(stack_.begin(), stack_.end(), screen_);
  if (at == stack_.end()) return;
  const std::vector<int> behind(stack_.begin(), at), front(at + 1, stack_.end());
  const Box screenTitle = titleOf(windows_[screen_].box, titleHeight_);
  const auto overQuestion = [&](const Box& b) { return !keep_.empty() && b.intersects(keep_); };
  // A title under a window in front of the screen that keeps its place (a
  // new one, or one over the question, is placed off the titles).
  const auto underFront = [&](const Box& title) {
    for (int f : front) {
      const Entry& e = windows_[f];
      if (!e.minimised && !e.isNew && !overQuestion(e.box) && e.box.intersects(title)) return true;
    }
    return false;
  };
  // Only the windows drawn anew come: the others keep their place, size and
  // order behind the screen window. Decided from the one nearest the screen
  // back, so that one drawn anew knows which of those in front of it stay.
  std::vector<bool> comes(behind.size(), false);
  for (std::size_t k = behind.size(); k-- > 0;) {
    const Entry& d = windows_[behind[k]];
    if (!d.drawn || d.isNew || d.minimised) continue;
    // One over the question moves beside it, off the titles, at the wait.
    if (overQuestion(d.box)) {
      comes[k] = true;
      continue;
    }
    bool clear = !d.box.intersects(screenTitle) && !underFront(titleOf(d.box, titleHeight_));
    // Nor over the title of one that stays behind it.
    for (std::size_t j = k + 1; clear && j < behind.size(); ++j) {
      const Entry& e = windows_[behind[j]];
      if (!comes[j] && !e.minimised && !e.squeezed && d.box.intersects(titleOf(e.box, titleHeight_))) clear = false;
    }
    comes[k] = clear;
  }
  std::vector<int> order, forward;
  for (std::size_t k = 0; k < behind.size(); ++k) (comes[k] ? forward : order).push_back(behind[k]);
  if (forward.empty()) return;
  order.push_back(screen_);
  order.insert(order.end(), forward.begin(), forward.end());
  order.insert(order.end(), front.begin(), front.end());
  stack_ = order;
}

void Desk::showScreen() {
  if (!has(screen_) || !windows_[screen_].minimised) return;
  // Shown again behind the others, which are then kept off its question.
  windows_[screen_].minimised = false;
  std::erase(stack_, screen_);
  stack_.insert(stack_.begin(), screen_);
  // Its title clear of the windows in front of it.
  std::vector<Box> front;
  for (int h : shown())
    if (h != screen_) front.push_back(windows_[h].box);
  Entry& e = windows_[screen_];
  bool covered = false;
  for (const Box& f : front) covered = covered || f.intersects(titleOf(e.box, titleHeight_));
  if (!covered) return;
  Candidate best;
  tryRegion(area_, e.box, {}, {}, front, titleHeight_, best);
  for (const Box& f : front) {
    if (!best.box.empty()) break;
    tryRegion(Box{f.right(), area_.y, area_.right() - f.right(), area_.h}, e.box, {}, {}, front, titleHeight_, best);
    tryRegion(Box{area_.x, f.bottom(), area_.w, area_.bottom() - f.bottom()}, e.box, {}, {}, front, titleHeight_,
              best);
  }
  if (!best.box.empty())
    give(e, best.box);
  else
    e.squeezed = true;  // no room: its question wins over its title
}

void Desk::showAll() {
  for (auto& [h, e] : windows_) e.isNew = false;
}

void Desk::showForWait(int handle) {
  if (!has(handle)) return;
  if (handle == screen_) {
    showScreen();
  } else {
    windows_[handle].minimised = false;
  }
}

bool Desk::waitedTextShows(int handle) const {
  return handle == screen_ && has(screen_) && !windows_.at(screen_).minimised;
}

void Desk::arrangeForWait(int handle, const Box& keep, WaitArrangement why) {
  keep_ = waitedTextShows(handle) ? keep : Box{};
  waitingIn_ = handle;
  if (handle != screen_) {
    if (has(handle)) toFront(handle);
  } else {
    // A new window the user's raise of the screen has put behind it comes in
    // front, where it is placed.
    std::vector<int> behind;
    for (int h : stack_) {
      if (h == screen_) break;
      if (windows_[h].isNew && !windows_[h].minimised) behind.push_back(h);
    }
    for (int h : behind) toFront(h);
    bringDrawnForward();
  }
  const bool maximiseGaveWay = placeInFront();
  if (why == WaitArrangement::AtNewSize && maximiseGaveWay) settleWhatTheMaximiseHid();
  for (auto& [h, e] : windows_) {
    e.isNew = false;
    e.drawn = false;
  }
  closed_.clear();
}

void Desk::settleWhatTheMaximiseHid() {
  // setArea settled the windows in front of a maximised window off its
  // title alone: it hid the titles behind it. The question has taken it
  // from them (beside the question, or behind the screen window for want of
  // room), and those titles show: the windows from the screen window on are
  // settled again, every title in sight, and then kept off the question
  // again (the settling may have put one over it).
  std::vector<int> inFront;
  bool front = !has(screen_) || windows_[screen_].minimised;
  for (int h : shown()) {
    front = front || h == screen_;
    if (front) inFront.push_back(h);
  }
  settleGroups(inFront);
  placeInFront();
}

bool Desk::placeInFront() {
  bool gaveWay = false;
  std::vector<int> children;
  std::vector<DeskWindow> desk;
  std::vector<Box> hidden;
  bool behindScreen = has(screen_);
  for (int h : stack_) {
    if (h == screen_) {
      behindScreen = false;
      continue;
    }
    if (windows_[h].minimised) continue;
    if (behindScreen) {
      // Kept clear too: the screen window hides them only until they are
      // drawn anew or raised.
      if (!windows_[h].squeezed) hidden.push_back(windows_[h].box);
      continue;
    }
    children.push_back(h);
    const Entry& e = windows_[h];
    // A maximised one moved off the question takes its own box back, as
    // the user's restore gives it, not the whole room beside the question.
    desk.push_back({e.box, e.isNew, e.maximised ? placeAtAreaNow(e) : Box{}});
  }
  const Box base = !has(screen_) || windows_.at(screen_).minimised ? Box{} : windows_.at(screen_).box;
  const std::vector<Box> boxes = placeForWait(area_, keep_, base, desk, titleHeight_, hidden);
  for (std::size_t k = 0; k < children.size(); ++k) {
    Entry& e = windows_[children[k]];
    if (boxes[k].empty()) {
      // The window the program waits in stays where it is.
      if (children[k] == waitingIn_) continue;
      // No room beside the text: behind the screen window (one maximised
      // stays so there).
      std::erase(stack_, children[k]);
      stack_.insert(stack_.begin(), children[k]);
      e.squeezed = true;
      gaveWay = gaveWay || e.maximised;
    } else if (boxes[k] != e.box) {
      // A new window takes its first place; one shown moves off the question
      // for now, and a frame made larger again gives it back the place it
      // was given, in proportion.
      if (e.isNew) {
        give(e, boxes[k]);
      } else {
        // A maximised one over the question is maximised no more: the
        // question wins.
        e.box = boxes[k];
        gaveWay = gaveWay || e.maximised;
        e.maximised = false;
      }
    }
  }
  return gaveWay;
}

std::vector<int> Desk::shown() const {
  std::vector<int> v;
  for (int h : stack_)
    if (!windows_.at(h).minimised) v.push_back(h);
  return v;
}

int Desk::screenWidthKept() const {
  if (!has(screen_)) return 0;
  return std::min({screenText_.text, windows_.at(screen_).box.w, area_.w});
}

int Desk::screenWidthTiled() const {
  if (!has(screen_)) return 0;
  return std::max(screenWidthKept(), std::min(screenText_.question, area_.w));
}

int Desk::arrangedInFront() const {
  if (waitingIn_ >= 0 && has(waitingIn_)) return waitingIn_;
  return active_;
}

void Desk::cascade(bool raise) {
  std::vector<int> v = shown();
  if (v.empty()) return;
  const int inFront = raise ? arrangedInFront() : -1;
  if (inFront >= 0 && std::erase(v, inFront) > 0) {
    v.push_back(inFront);
    active_ = inFront;
  }
  const int kept = screenWidthKept();
  const std::vector<Box> boxes = cascadeBoxes(area_, static_cast<int>(v.size()), titleHeight_);
  for (std::size_t k = 0; k < v.size(); ++k) {
    Box b = boxes[k];
    if (v[k] == screen_ && b.w < kept) {
      // The screen window keeps the width of its text, to the left where
      // the area ends.
      b.w = kept;
      b.x = std::min(b.x, area_.right() - b.w);
    }
    give(windows_[v[k]], b);
    windows_[v[k]].squeezed = false;
  }
  // The minimised ones stay behind, in their order.
  std::vector<int> order;
  for (int h : stack_)
    if (windows_[h].minimised) order.push_back(h);
  order.insert(order.end(), v.begin(), v.end());
  stack_ = order;
}

void Desk::tile(bool raise) {
  const std::vector<int> v = shown();
  const auto screenAt = std::find(v.begin(), v.end(), screen_);
  const std::vector<Box> boxes =
      tileBoxes(area_, static_cast<int>(v.size()), screenAt == v.end() ? -1 : static_cast<int>(screenAt - v.begin()),
                screenWidthTiled());
  for (std::size_t k = 0; k < v.size(); ++k) {
    give(windows_[v[k]], boxes[k]);
    windows_[v[k]].squeezed = false;
  }
  // Its question whole where a larger area gives the room the tile lacked.
  if (screenAt != v.end()) windows_[screen_].questionWidth = screenText_.question;
  if (!raise) return;
  const int inFront = arrangedInFront();
  if (has(inFront) && !windows_[inFront].minimised) toFront(inFront);
}

bool Desk::setArea(const Box& area) {
  const Box was = area_;
  area_ = area;
  if (area == was) return false;
  // Each window where it was given its place, in proportion to the new
  // area: shrunk with a smaller frame, grown back with a larger one, the
  // screen window kept as wide as its question where the area has room. A
  // maximised one fills the new area.
  for (auto& [h, e] : windows_) e.box = e.maximised ? area_ : placeAtAreaNow(e);
  settleTitles();
  return true;
}

std::optional<WaitArrangement> Desk::takeArea(const Box& area) {
  const bool newSize = setArea(area);
  if (waitingIn_ < 0) return std::nullopt;
  return newSize ? WaitArrangement::AtNewSize : WaitArrangement::Again;
}

void Desk::programEnded(const Box& area) {
  waitEnds();
  // A maximised one is restored to its own place, as the user's restore
  // puts it in the area the frame had (its title then shows with the
  // others'); then every window is whole where the area now takes it: one
  // shrunk in proportion to a frame made a status line lower would show
  // its picture behind scroll bars.
  for (auto& [h, e] : windows_) {
    if (e.maximised) e.box = placeAtAreaNow(e);
    e.maximised = false;
  }
  area_ = area;
  for (auto& [h, e] : windows_) e.box = inside(e.box);
  settleTitles();
  for (auto& [h, e] : windows_) give(e, e.box);
}

void Desk::settleTitles() {
  // The windows behind the screen window come in front of it, in their
  // order, but a window the user maximised, and those it hides: it stays
  // maximised behind the screen window, which keeps its place in front of
  // it (the frame's title names the maximised window). In front it would
  // lie over the question, which wins over the user's maximising.
  if (has(screen_)) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < stack_.size() && stack_[k] != screen_; ++k) {
      const Entry& e = windows_[stack_[k]];
      if (e.maximised && !e.minimised) at = k + 1;
    }
    std::erase(stack_, screen_);
    stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(at), screen_);
  }
  settleGroups(shown());
}

void Desk::settleGroups(const std::vector<int>& order) {
  // The screen window first, where it lies, when it shows; else the first
  // child stays. A maximised window fills the area where it lies in the
  // order: the user's, it is no window to place. It hides the windows behind
  // it, and those in front of it keep off its title as off a normal one's:
  // from it on, the windows are settled as a group of their own, it first.
  // The screen window in front of one starts a group of its own, where it
  // lies: the user brought it there, and the windows in front of it keep
  // off its title.
  std::vector<std::vector<int>> groups(1);
  for (int h : order) {
    if ((windows_[h].maximised || h == screen_) && !groups.back().empty()) groups.emplace_back();
    groups.back().push_back(h);
  }
  for (const std::vector<int>& group : groups) {
    std::vector<Box> boxes;
    for (int h : group) boxes.push_back(windows_[h].box);
    const std::vector<Box> out = settleBoxes(area_, boxes, titleHeight_);
    for (std::size_t k = 0; k < group.size(); ++k) {
      Entry& e = windows_[group[k]];
      e.squeezed = false;
      e.box = out[k];
    }
  }
}

}  // namespace zorval
