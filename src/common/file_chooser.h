#pragma once
// The file-code prompt and the file choosers: the codes of the data files of
// one type in the current folder, listed in columns of 20 rows a page and
// picked with the mouse.
//
// A list holds any number of files: it pages on as far as the files go.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"

namespace zorval {

inline constexpr int32_t kListRowsPerPage = 20;
inline constexpr int16_t kListFirstRow = 4;

// The data files of one type, as the choosers list them.
struct FILE_LIST {
  std::vector<std::string> FILS;  // codes, in the order of the listing (by name, case folded)
  int32_t N = 0;                  // number of codes
  int32_t MAXSTRING = 0;          // the longest full file name, less 2
};

// The codes of the files that a chooser pattern "*" + TYPE + ".txt" stands
// for: names that end in "_" + TYPE + ".txt", letter case aside, each less
// that ending. A pattern without the leading "*" is matched as it is.
FILE_LIST listDataFiles(const Frame& frame, std::string_view pattern);

// Names per list row for the longest name: 7 up to a MAXSTRING of 10, then 6,
// 5, 4, 3, 2 up to 12, 15, 19, 25, 39, and 1 beyond.
int32_t listColumns(int32_t MAXSTRING);
// Pages of 20 rows of NUMCOL names that N names need (at least 1).
int32_t listPages(int32_t N, int32_t NUMCOL);
// The entry (from 1) shown at a screen row and column of page `page`; 0 when
// the cell lies outside the list rows, right of the last list column, or past
// the last name.
int32_t listEntryAt(int32_t row, int32_t col, int32_t page, int32_t NUMCOL, int32_t MAXSTRING, int32_t N);

}  // namespace zorval
