#pragma once
// What the database converters share: the lists the import hands back, the
// list of the files made from one database, the reading of a database's
// lines, the data files written whole or not at all, and the messages every
// converter shows.
//
// A database is a spreadsheet table saved as TAB-separated text under the
// name code + "_BAS.txt" in the data folder. Its first line is a title that
// tells the kind of the table; every line after it belongs to the records.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_names.h"
#include "common/runtime.h"
#include "common/tab_reader.h"
#include "common/units.h"
#include "frame/farray.h"

namespace zorval {

// Most entries of each list of the import.
inline constexpr int32_t kMaxListedDatabases = 70;

// The databases converted at the last import, by kind: each list holds the
// database codes (the file name less "_BAS.txt") in the order of conversion.
// The lists of irrigation and plot bases stay empty: this system converts
// neither kind.
struct DATABASE_FILE_LISTS {
  int32_t NF_CUL = 0;
  FArray<std::string, kMaxListedDatabases> NOME_FIC_CUL{};
  int32_t NF_SOL = 0;
  FArray<std::string, kMaxListedDatabases> NOME_FIC_SOL{};
  int32_t NF_REG = 0;
  FArray<std::string, kMaxListedDatabases> NOME_FIC_REG{};
  int32_t NF_PAR = 0;
  FArray<std::string, kMaxListedDatabases> NOME_FIC_PAR{};
};

// The names of the data files made from the database being converted; the
// import starts a new list for each database and drops it afterwards.
struct MADE_FILES {
  std::vector<std::string> names;
};

// Units of the import: the title line, the database's records, the crop file
// and the soil file being written.
inline constexpr int32_t kTitleUnit = 22;
inline constexpr int32_t kDatabaseUnit = 31;
inline constexpr int32_t kCropWriteUnit = 11;
inline constexpr int32_t kSoilWriteUnit = 1;
inline constexpr int32_t kSchemeWriteUnit = 1;
inline constexpr int32_t kCommandWriteUnit = 1;

// Length of the text of each cell of a database line.
inline constexpr std::size_t kDatabaseCellLength = 70;

// One line of a database split at its TABs: the value and the text of cells
// 1 to N (the empty cells that begin the line skipped).
template <std::size_t N>
struct DATABASE_LINE {
  FArray<float, N> V{};
  FArray<std::string, N> T{};
  int32_t NF = 0;
};

// Reads the next line of the database open on kDatabaseUnit into `line`
// (cells 1 to N); the line is cleared first. The status is the reader's:
// 0 read, 2 the end of the file or a line without cells, 1 a read error
// (already reported).
template <std::size_t N>
int32_t readDatabaseLine(Runtime& rt, DATABASE_LINE<N>& line);

// One line of a database split into as many cells as it holds, however
// many: the tables of schemes grow sideways with the schemes they hold.
struct DATABASE_CELLS {
  std::vector<float> V;
  std::vector<std::string> T;
  int32_t NF = 0;
  // Cell i (from 1): a cell past the end of the line is empty, value 0.
  float value(std::size_t i) const { return i >= 1 && i <= V.size() ? V[i - 1] : 0.0f; }
  std::string_view text(std::size_t i) const { return i >= 1 && i <= T.size() ? std::string_view(T[i - 1]) : ""; }
};

// Reads the next line of the database open on kDatabaseUnit into `line`, in
// the given layout of cells (empty cells that begin the line skipped or kept);
// the status is readDatabaseLine's.
int32_t readDatabaseCells(Runtime& rt, const CELL_LINE_FORMAT& format, DATABASE_CELLS& line);

// Opens the database on kDatabaseUnit and reads past its title line; false
// when the file cannot be opened or ends at its title.
bool openDatabase(Runtime& rt, const std::string& NOMBASE);

// Writes a data file whole or not at all: `body` writes the records to
// `unit`, open on a temporary name beside the file; only when every record
// is written is the temporary file renamed over the file. False when the file
// could not be written; the folder is then as it was.
[[nodiscard]] bool writeDataFileWhole(Runtime& rt, int32_t unit, const std::string& fileName,
                                      const std::function<IoStatus(int32_t)>& body);

// The messages, each on a cleared screen and followed by the pause.
// A code that holds "/", "\" or "..": the database's name and the code.
void showCodeLeavesFolder(Runtime& rt, const std::string& NOMBASE, const std::string& code);
// A data file that could not be written.
void showFileNotCreated(Runtime& rt, const std::string& fileName);

}  // namespace zorval
