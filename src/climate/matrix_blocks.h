#pragma once
// A climate matrix file read whole into memory, for the conversions that lay
// its values out again: every line is read and checked before anything is
// written from it, so a file that ends early or holds a row that cannot be
// read gives a message and no output.

#include <cstdint>
#include <string>
#include <vector>

#include "common/runtime.h"

namespace zorval {

struct MATRIX_BLOCKS {
  int32_t ITEMPO = 0;          // 1 monthly, 3 ten-day, 31 daily
  int32_t NANOS = 0;           // years
  int32_t MESI = 0, MESF = 0;  // first and last calendar months
  int32_t IANO_I = 0;          // first year (line 3)
  int32_t nMonths = 0;         // values on a row
  // The year of each block: the first year (line 3) and the years that
  // follow it, whatever a later block's own year line says, as a run reads
  // the file.
  std::vector<int32_t> years;
  // Block by block, row by row, month by month.
  std::vector<float> values;

  // Row `row` (1 to ITEMPO) of block J (1 to NANOS), month position m
  // (1 to nMonths).
  float value(int32_t J, int32_t row, int32_t m) const;
  // The calendar month of month position m.
  int32_t month(int32_t m) const;
};

// Lines 1 to 3 of the file open on `unit`. False when one cannot be read, or
// holds a time step other than 1, 3 or 31, a month outside 1 to 12, no year,
// or years past kLastClimateYear (a year is written in four columns).
bool readMatrixHeader(Runtime& rt, int unit, MATRIX_BLOCKS& out);

// Reads the file `name` whole on `unit` and closes it. False after a message
// naming the file (and the year and row where the reading failed) and the
// pause: a file that cannot be opened, a header that readMatrixHeader
// refuses, a year line or row that is missing or cannot be read, or a row
// with more or fewer values than the file has months.
bool readMatrixBlocks(Runtime& rt, int unit, const std::string& name, MATRIX_BLOCKS& out);

}  // namespace zorval
