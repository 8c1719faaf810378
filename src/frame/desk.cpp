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

CellSpan textSpan(int rows, const std::function<std::string(int)>& rowText, const int* cursorRow,
                  const int* cursorCol) {
  CellSpan span{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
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
  return span;
}

namespace {

// The left part of a window's title bar, where its title is read.
Box titleOf(const Box& b, int titleHeight) { return Box{b.x, b.y, std::min(b.w, 120), titleHeight}; }

struct Candidate {
  Box box;
  long long score = std::numeric_limits<long long>::min();
  long long distance = 0;
};

// The best place for `b` in one region beside the text: as much of it shown
// as the region takes, as little as may be of the windows placed before it
// covered, their titles above all, and as near as may be to where it was.
void tryRegion(const Box& region, const Box& b, const std::vector<Box>& placed, int titleHeight, long long heavy,
               Candidate& best) {
  if (region.w < kMinShownWidth || region.h < kMinShownHeight) return;
  const int w = std::min(b.w, region.w), h = std::min(b.h, region.h);
  std::vector<int> xs{std::clamp(b.x, region.x, region.right() - w), region.right() - w, region.x};
  std::vector<int> ys{std::clamp(b.y, region.y, region.bottom() - h), region.bottom() - h};
  const int step = std::max(titleHeight, 8);
  for (int y = region.y; y <= region.bottom() - h; y += step) ys.push_back(y);
  for (int x : xs)
    for (int y : ys) {
      const Box c{x, y, w, h};
      long long score = c.size();
      for (const Box& p : placed) {
        score -= c.intersected(p).size();
        if (c.intersects(titleOf(p, titleHeight))) score -= heavy;
      }
      const long long distance = std::llabs(static_cast<long long>(x) - b.x) + std::llabs(static_cast<long long>(y) - b.y);
      if (score > best.score || (score == best.score && distance < best.distance)) best = {c, score, distance};
    }
}

}  // namespace

std::vector<Box> placeForWait(const Box& area, const Box& keep, const std::vector<DeskWindow>& windows,
                              int titleHeight) {
  std::vector<Box> out;
  std::vector<Box> placed;
  const long long heavy = area.size() + 1;
  const bool keeping = !keep.empty();
  for (const DeskWindow& dw : windows) {
    const Box& b = dw.box;
    bool move = keeping && b.intersects(keep);
    if (!move && dw.fresh)
      for (const Box& p : placed) move = move || b.intersects(titleOf(p, titleHeight));
    if (!move) {
      out.push_back(b);
      placed.push_back(b);
      continue;
    }
    Candidate best;
    if (keeping) {
      tryRegion(Box{keep.right(), area.y, area.right() - keep.right(), area.h}, b, placed, titleHeight, heavy, best);
      tryRegion(Box{area.x, keep.bottom(), area.w, area.bottom() - keep.bottom()}, b, placed, titleHeight, heavy,
                best);
      tryRegion(Box{area.x, area.y, keep.x - area.x, area.h}, b, placed, titleHeight, heavy, best);
      tryRegion(Box{area.x, area.y, area.w, keep.y - area.y}, b, placed, titleHeight, heavy, best);
    } else {
      tryRegion(area, b, placed, titleHeight, heavy, best);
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
  int step = titleHeight;
  // Many windows in a small frame: the steps shrink, the titles stay apart.
  while (step > 8 && (count - 1) * step > area.h / 2) --step;
  const int w = std::max(200, area.w - (count - 1) * step), h = std::max(120, area.h - (count - 1) * step);
  for (int k = 0; k < count; ++k) boxes.push_back(Box{area.x + k * step, area.y + k * step, w, h}.intersected(area));
  return boxes;
}

std::vector<Box> tileBoxes(const Box& area, int count) {
  std::vector<Box> boxes;
  if (count <= 0) return boxes;
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const int rows = (count + cols - 1) / cols;
  for (int k = 0; k < count; ++k) {
    const int r = k / cols, c = k % cols;
    // The last row shares its width among the windows it holds.
    const int inRow = r == rows - 1 ? count - r * cols : cols;
    const int x1 = c * area.w / inRow, x2 = (c + 1) * area.w / inRow;
    const int y1 = r * area.h / rows, y2 = (r + 1) * area.h / rows;
    boxes.push_back(Box{area.x + x1, area.y + y1, x2 - x1, y2 - y1});
  }
  return boxes;
}

std::vector<Box> settleBoxes(const Box& area, const std::vector<Box>& windows, int titleHeight) {
  std::vector<Box> out, placed;
  const long long heavy = area.size() + 1;
  for (std::size_t k = 0; k < windows.size(); ++k) {
    const Box& b = windows[k];
    const int w = std::min(b.w, area.w), h = std::min(b.h, area.h);
    const Box in{std::clamp(b.x, area.x, area.right() - w), std::clamp(b.y, area.y, area.bottom() - h), w, h};
    bool covers = false;
    for (const Box& p : placed) covers = covers || in.intersects(titleOf(p, titleHeight));
    if (k == 0 || !covers) {
      out.push_back(in);
      placed.push_back(in);
      continue;
    }
    // Anywhere in the area, or beside a title, shrunk to the room there.
    Candidate best;
    tryRegion(area, in, placed, titleHeight, heavy, best);
    for (const Box& p : placed) {
      const Box t = titleOf(p, titleHeight);
      tryRegion(Box{t.right(), area.y, area.right() - t.right(), area.h}, in, placed, titleHeight, heavy, best);
      tryRegion(Box{area.x, t.bottom(), area.w, area.bottom() - t.bottom()}, in, placed, titleHeight, heavy, best);
    }
    const Box to = best.box.empty() ? in : best.box;
    out.push_back(to);
    placed.push_back(to);
  }
  return out;
}

int scrollToShow(int viewHeight, int scrolledTo, int top, int bottom) {
  if (bottom - top > viewHeight) return std::max(0, bottom - viewHeight);
  if (top < scrolledTo) return std::max(0, top);
  if (bottom > scrolledTo + viewHeight) return std::max(0, bottom - viewHeight);
  return scrolledTo;
}

Desk::Desk(const Box& area, int titleHeight) : area_(area), titleHeight_(titleHeight) {}

Box Desk::inside(const Box& b) const {
  const int width = std::min(b.w, area_.w), height = std::min(b.h, area_.h);
  return Box{std::clamp(b.x, area_.x, area_.right() - width), std::clamp(b.y, area_.y, area_.bottom() - height), width,
             height};
}

void Desk::setArea(const Box& area) {
  // A screen window that took the whole area takes the new one.
  if (windows_.count(screen_) && windows_[screen_].box == area_) windows_[screen_].box = area;
  area_ = area;
  settle();
}

void Desk::openScreen(int handle) {
  screen_ = handle;
  windows_[handle] = Entry{area_, false};
  std::erase(stack_, handle);
  stack_.insert(stack_.begin(), handle);
}

Box Desk::open(int handle, int width, int height) {
  const int others = static_cast<int>(std::count_if(windows_.begin(), windows_.end(),
                                                    [&](const auto& e) { return e.first != screen_; }));
  const int w = std::min(width, area_.w), h = std::min(height, area_.h);
  windows_[handle] = Entry{inside(Box{area_.right() - w, area_.y + others * titleHeight_, w, h}), false};
  toFront(handle);
  markFresh(handle);
  return windows_[handle].box;
}

void Desk::close(int handle) {
  windows_.erase(handle);
  std::erase(stack_, handle);
  std::erase(fresh_, handle);
}

Box Desk::box(int handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? Box{} : it->second.box;
}

void Desk::setBox(int handle, const Box& b) {
  if (auto it = windows_.find(handle); it != windows_.end()) it->second.box = b;
}

void Desk::place(int handle, const Box& b) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) return;
  it->second.box = inside(b);
  markFresh(handle);
}

void Desk::resize(int handle, int width, int height) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) return;
  const Box was = it->second.box;
  const int x = was.right() >= area_.right() ? area_.right() - width : was.x;
  it->second.box = inside(Box{x, was.y, width, height});
}

void Desk::setMinimised(int handle, bool minimised) {
  if (auto it = windows_.find(handle); it != windows_.end()) it->second.minimised = minimised;
}

bool Desk::minimised(int handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.minimised;
}

void Desk::markFresh(int handle) {
  if (handle == screen_ || !has(handle)) return;
  std::erase(fresh_, handle);
  fresh_.push_back(handle);
}

bool Desk::fresh(int handle) const { return std::find(fresh_.begin(), fresh_.end(), handle) != fresh_.end(); }

void Desk::toFront(int handle) {
  std::erase(stack_, handle);
  stack_.push_back(handle);
}

void Desk::userRaise(int handle) {
  if (!has(handle)) return;
  windows_[handle].minimised = false;
  toFront(handle);
}

void Desk::programFocus(int handle) {
  if (!has(handle)) return;
  if (handle != screen_) {
    toFront(handle);
    return;
  }
  for (int h : fresh_)
    if (!windows_[h].minimised) toFront(h);
}

void Desk::arrangeForWait(int handle, const Box& keep) {
  if (handle != screen_) {
    if (has(handle)) {
      windows_[handle].minimised = false;
      toFront(handle);
    }
    fresh_.clear();
    return;
  }
  std::vector<int> children;
  std::vector<DeskWindow> desk;
  bool behindScreen = true;
  for (int h : stack_) {
    if (h == screen_) {
      behindScreen = false;
      continue;
    }
    if (behindScreen || windows_[h].minimised) continue;
    children.push_back(h);
    desk.push_back({windows_[h].box, fresh(h)});
  }
  const std::vector<Box> boxes = placeForWait(area_, keep, desk, titleHeight_);
  for (std::size_t k = 0; k < children.size(); ++k) {
    if (boxes[k].empty()) {
      // No room beside the text: behind the screen window.
      std::erase(stack_, children[k]);
      stack_.insert(stack_.begin(), children[k]);
    } else {
      windows_[children[k]].box = boxes[k];
    }
  }
  fresh_.clear();
}

std::vector<int> Desk::shown() const {
  std::vector<int> v;
  for (int h : stack_)
    if (!windows_.at(h).minimised) v.push_back(h);
  return v;
}

void Desk::cascade(int front) {
  std::vector<int> v = shown();
  if (v.empty()) return;
  if (std::erase(v, front) > 0) v.push_back(front);
  const std::vector<Box> boxes = cascadeBoxes(area_, static_cast<int>(v.size()), titleHeight_);
  for (std::size_t k = 0; k < v.size(); ++k) windows_[v[k]].box = boxes[k];
  // The minimised ones stay behind, in their order.
  std::vector<int> order;
  for (int h : stack_)
    if (windows_[h].minimised) order.push_back(h);
  order.insert(order.end(), v.begin(), v.end());
  stack_ = order;
}

void Desk::tile(int front) {
  const std::vector<int> v = shown();
  const std::vector<Box> boxes = tileBoxes(area_, static_cast<int>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) windows_[v[k]].box = boxes[k];
  if (has(front) && !windows_[front].minimised) toFront(front);
}

void Desk::settle() {
  // Those behind the screen window among themselves, so that each shows its
  // title when brought forward; then the screen window, where it lies, and
  // those in front of it.
  std::vector<int> behind, front;
  bool past = minimised(screen_);
  for (int h : shown()) {
    past = past || h == screen_;
    (past ? front : behind).push_back(h);
  }
  for (const std::vector<int>* group : {&behind, &front}) {
    std::vector<Box> boxes;
    for (int h : *group) boxes.push_back(windows_[h].box);
    const std::vector<Box> out = settleBoxes(area_, boxes, titleHeight_);
    for (std::size_t k = 0; k < group->size(); ++k) windows_[(*group)[k]].box = out[k];
  }
}

}  // namespace zorval
