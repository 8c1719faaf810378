#pragma once
// A text window as a grid of character cells, each with its own text and
// background colour, a text area, a text position, wrapping and scrolling.

#include <string>
#include <vector>

#include "frame/frame.h"

namespace zorval {

struct Cell {
  char ch = ' ';
  Rgb fg = kBlack;
  Rgb bg = kWhite;
};

class CellGrid {
 public:
  CellGrid(int rows = kMinTextRows, int cols = kMinTextCols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void resize(int rows, int cols);

  // Text output at the position, in the current colours.
  void setPosition(int row, int col);
  // Relative to the text area, as setPosition takes it.
  TextPos position() const {
    return {static_cast<int16_t>(row_ - top_ + 1), static_cast<int16_t>(col_ - left_ + 1)};
  }
  void write(const std::string& text);
  void newLine();
  Rgb fg = kBlack;
  Rgb bg = kWhite;

  void setArea(int r1, int c1, int r2, int c2);
  void clear(bool areaOnly);
  void fillAll(Rgb background);

  const Cell& cell(int row, int col) const;
  // Row text as shown, trailing blanks included (cols() characters).
  std::string rowText(int row) const;

 private:
  void scrollArea();
  Cell* rowStart(int row, int col);
  int rows_, cols_;
  int top_ = 1, left_ = 1, bottom_, right_;
  int row_ = 1, col_ = 1;
  std::vector<Cell> cells_;
};

}  // namespace zorval
