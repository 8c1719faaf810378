#pragma once
// The reader of tables exported from a spreadsheet: one record per line, the
// cells separated by a character (a TAB for every table the program reads),
// numbers possibly written with a decimal comma. Each cell comes back twice,
// as text and as a number.
//
// Values that tell the caller what kind of cell it met:
//   -9999  a cell that is blank or not a number
//   -999   one of the separators that begin a line, kept under option 1
//   0      an empty cell elsewhere (two separators in a row), and every slot
//          that receives no cell
//
// A record is read whole, however long: crop and scheme tables run well past
// 300 characters, and a cell's number is read from the whole cell, whatever
// the length of the caller's text fields.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/runtime.h"

namespace zorval {

inline constexpr float kCellNotNumber = -9999.0f;
inline constexpr float kCellLeadingEmpty = -999.0f;

// Statuses of LELINHACAR_N.
inline constexpr int32_t kLineRead = 0;
inline constexpr int32_t kLineReadError = 1;
inline constexpr int32_t kLineEndOrEmpty = 2;

// How a line of cells is read: the separator, the length of each cell's
// text and the option for the separators that begin a line.
struct CELL_LINE_FORMAT {
  char CARSEP = '\t';
  std::size_t textLength = 0;
  int32_t option = 0;
};

// Reads one record of `unit` and splits it at CARSEP into at most N cells.
// V(1..N) and VCAR(1..N) are the first N elements of the spans (pass
// slice(V, 1, N) for an FArray); each text is cut or blank-padded to
// `textLength`. A comma reads as a point, in the texts too. Under option 1
// every separator of the run that begins the line stands for an empty cell
// (-999, blank text); under any other option that run is skipped. NF is the
// number of cells stored. Status 0 when at least one cell was stored; 2 at the
// end of the file or for a line without cells; 1 when the record cannot be
// read, after "Erro no ficheiro de dados" on the screen.
void LELINHACAR_N(Runtime& rt, int32_t unit, int32_t N, const CELL_LINE_FORMAT& format, std::span<float> V,
                  std::span<std::string> VCAR, int32_t& status, int32_t& NF);

// The value of one cell: 0 for an empty cell; the number it spells when,
// blanks around it left out, it holds only digits and at most one point,
// with a minus allowed as its very first character; -9999 otherwise (a blank
// cell, a letter, a blank inside, a plus sign, an exponent, a point alone).
float DETETA_NUM(std::string_view cell);

}  // namespace zorval
