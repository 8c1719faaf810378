#include "frame/script/cell_grid.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zorval {

namespace {
// `count` cells from `first` set to `value`. The first cell is set, then the
// cells set so far are copied after themselves, so a window of thousands of
// cells takes a dozen block copies rather than a copy per cell (which is what
// a cell-by-cell loop costs under the sanitizers every test runs with).
void fillCells(Cell* first, std::size_t count, const Cell& value) {
  if (count == 0) return;
  first[0] = value;
  for (std::size_t done = 1; done < count;) {
    const std::size_t n = std::min(done, count - done);
    std::memcpy(first + done, first, n * sizeof(Cell));
    done += n;
  }
}
}  // namespace

CellGrid::CellGrid(int rows, int cols) { resize(rows, cols); }

void CellGrid::resize(int rows, int cols) {
  rows_ = std::max(rows, kMinTextRows);
  cols_ = std::max(cols, kMinTextCols);
  cells_.assign(static_cast<std::size_t>(rows_) * cols_, Cell{' ', fg, bg});
  top_ = left_ = 1;
  bottom_ = rows_;
  right_ = cols_;
  row_ = col_ = 1;
}

void CellGrid::setArea(int r1, int c1, int r2, int c2) {
  top_ = std::clamp(r1, 1, rows_);
  left_ = std::clamp(c1, 1, cols_);
  bottom_ = std::clamp(r2, top_, rows_);
  right_ = std::clamp(c2, left_, cols_);
  row_ = top_;
  col_ = left_;
}

// Positions are relative to the text area, as the program's screens expect.
void CellGrid::setPosition(int row, int col) {
  row_ = std::clamp(top_ + row - 1, top_, bottom_);
  col_ = std::clamp(left_ + col - 1, left_, right_ + 1);
}

Cell* CellGrid::rowStart(int row, int col) { return cells_.data() + (row - 1) * cols_ + (col - 1); }

void CellGrid::scrollArea() {
  const std::size_t width = static_cast<std::size_t>(right_ - left_ + 1);
  for (int r = top_; r < bottom_; ++r) std::memcpy(rowStart(r, left_), rowStart(r + 1, left_), width * sizeof(Cell));
  fillCells(rowStart(bottom_, left_), width, Cell{' ', fg, bg});
}

void CellGrid::newLine() {
  col_ = left_;
  if (row_ >= bottom_)
    scrollArea();
  else
    ++row_;
}

void CellGrid::write(const std::string& text) {
  for (char ch : text) {
    if (ch == '\n') {
      newLine();
      continue;
    }
    if (col_ > right_) newLine();
    cells_[(row_ - 1) * cols_ + (col_ - 1)] = Cell{ch, fg, bg};
    ++col_;
  }
}

void CellGrid::clear(bool areaOnly) {
  int r1 = areaOnly ? top_ : 1, r2 = areaOnly ? bottom_ : rows_;
  int c1 = areaOnly ? left_ : 1, c2 = areaOnly ? right_ : cols_;
  const std::size_t width = static_cast<std::size_t>(c2 - c1 + 1);
  fillCells(rowStart(r1, c1), width, Cell{' ', fg, bg});
  for (int r = r1 + 1; r <= r2; ++r) std::memcpy(rowStart(r, c1), rowStart(r1, c1), width * sizeof(Cell));
  row_ = top_;
  col_ = left_;
}

void CellGrid::fillAll(Rgb background) {
  fillCells(cells_.data(), cells_.size(), Cell{' ', fg, background});
}

const Cell& CellGrid::cell(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_)
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside the window");
  return cells_[(row - 1) * cols_ + (col - 1)];
}

std::string CellGrid::rowText(int row) const {
  std::string s;
  s.reserve(cols_);
  for (int c = 1; c <= cols_; ++c) s += cell(row, c).ch;
  return s;
}

}  // namespace zorval
