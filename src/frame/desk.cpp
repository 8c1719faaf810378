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

}  // namespace zorval
