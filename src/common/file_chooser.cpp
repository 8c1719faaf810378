#include "common/file_chooser.h"

#include <algorithm>

#include "common/text_field.h"
#include "frame/frame.h"

namespace zorval {

FILE_LIST listDataFiles(const Frame& frame, std::string_view pattern) {
  std::string glob(trimRight(pattern));
  // "*CUL.txt" stands for the files named by a code: code + "_CUL.txt".
  std::string ending = glob;
  if (!glob.empty() && glob.front() == '*') {
    ending = "_" + glob.substr(1);
    glob = "*" + ending;
  }
  FILE_LIST list;
  for (const std::string& name : frame.listFiles("", glob)) {
    std::size_t cut = 0;
    if (glob.front() != '*') {
      cut = name.size() >= 8 ? name.size() - 8 : 0;
    } else {
      // The last "_" after which the rest of the name is the ending.
      for (std::size_t i = name.size(); i-- > 0;)
        if (name[i] == '_' && matchPattern(name.substr(i), ending)) {
          cut = i;
          break;
        }
    }
    list.FILS.push_back(name.substr(0, cut));
    list.MAXSTRING = std::max(list.MAXSTRING, static_cast<int32_t>(name.size()) - 2);
  }
  list.N = static_cast<int32_t>(list.FILS.size());
  return list;
}

int32_t listColumns(int32_t MAXSTRING) {
  if (MAXSTRING <= 10) return 7;
  if (MAXSTRING <= 12) return 6;
  if (MAXSTRING <= 15) return 5;
  if (MAXSTRING <= 19) return 4;
  if (MAXSTRING <= 25) return 3;
  if (MAXSTRING <= 39) return 2;
  return 1;
}

int32_t listPages(int32_t N, int32_t NUMCOL) {
  int32_t perPage = kListRowsPerPage * NUMCOL;
  return N <= perPage ? 1 : (N + perPage - 1) / perPage;
}

int32_t listEntryAt(int32_t row, int32_t col, int32_t page, int32_t NUMCOL, int32_t MAXSTRING, int32_t N) {
  if (row < kListFirstRow || row >= kListFirstRow + kListRowsPerPage || col < 1) return 0;
  int32_t c = (col - 1) / (MAXSTRING + 1) + 1;
  // Right of the last column lies no name of this row.
  if (c > NUMCOL) return 0;
  int32_t entry = (row - kListFirstRow) * NUMCOL + c + (page - 1) * kListRowsPerPage * NUMCOL;
  return entry <= N ? entry : 0;
}

}  // namespace zorval
