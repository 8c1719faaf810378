#pragma once
// One column of a column data file (a TAB-separated table exported from a
// spreadsheet, one line a day, ten-day period or month) written as a climate
// matrix file. CONVERTMET (declared with the other conversions) asks for the
// data file and the column and reads the column as a series; the writers
// below put the series on the calendar of the matrix layout.

#include <cstdint>
#include <string>
#include <vector>

#include "common/io_items.h"
#include "common/runtime.h"

namespace zorval {

// The column data file is read on this unit and the matrix file written on
// the other.
inline constexpr int kColumnInputUnit = 41;
inline constexpr int kColumnOutputUnit = 50;

// A column read as a series: its values in reading order, the first one at
// place ISTEP of year IANOI (the day of the year, 1 January being 1, for a
// daily series; the ten-day number 1 to 36 or the month for the others); the
// last value falls in year IANOF. MESI0 and MESF0 are the first and the last
// month the file holds.
struct COLUMN_SERIES {
  int32_t ITEMPO = 0;
  std::vector<float> values;
  int32_t ISTEP = 1;
  int32_t IANOI = 0;
  int32_t IANOF = 0;
  int32_t MESI0 = 1;
  int32_t MESF0 = 12;
};

// A daily series as a matrix file of 31 rows a year, months MESI0 to MESF0:
// the days a month lacks, the days before the first value and after the last
// hold -77. The file is written whole or not at all: Error when the disk
// would not take it, and the file keeps what it held.
[[nodiscard]] IoStatus CONVZORVAL_DIA(Runtime& rt, const std::string& name, const COLUMN_SERIES& series);

// A ten-day or monthly series as a matrix file of months 1 to 12: three rows
// a year, each after its year, or one row a year after the first year alone.
// The periods before the first value and after the last hold -77. Written
// whole or not at all, as above.
[[nodiscard]] IoStatus CONVZORVAL_DEC_MES(Runtime& rt, const std::string& name, const COLUMN_SERIES& series);

}  // namespace zorval
