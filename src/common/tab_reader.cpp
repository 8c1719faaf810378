/*
 * Splits one record into cells, each kept as text and as a number. LELINHACAR_N resets its
 * outputs, reads the record and turns commas into points before it cuts, so DETETA_NUM sees
 * decimal points. Cells are stored left to right until the line ends or N are in.
 */
#include "common/tab_reader.h"

#include <optional>

#include "common/numparse.h"
#include "common/text_field.h"
#include "frame/farray.h"

namespace zorval {

float DETETA_NUM(std::string_view cell) {
  if (cell.empty()) return 0.0f;
  if (!isCellNumber(cell)) return kCellNotNumber;
  std::optional<float> value = parseReal(trimBlanks(cell));
  return value ? *value : kCellNotNumber;
}

void LELINHACAR_N(Runtime& rt, int32_t unit, int32_t N, const CELL_LINE_FORMAT& format, std::span<float> V,
                  std::span<std::string> VCAR, int32_t& status, int32_t& NF) {
  const char CARSEP = format.CARSEP;
  const std::size_t textLength = format.textLength;
  const int32_t option = format.option;
  // Keeps the casts to size_t below from turning a negative N into a huge count.
  if (N < 0) N = 0;
  if (static_cast<std::size_t>(N) > V.size()) throwArrayBound(N, static_cast<long>(V.size()), "V ");
  if (static_cast<std::size_t>(N) > VCAR.size()) throwArrayBound(N, static_cast<long>(VCAR.size()), "VCAR ");
  const std::string blank(textLength, ' ');
  for (int32_t i = 0; i < N; ++i) {
    V[i] = 0.0f;
    VCAR[i] = blank;
  }
  status = kLineRead;
  NF = 0;

  std::string line;
  IoStatus read = rt.units.readRecord(unit, line);
  if (read == IoStatus::End) {
    status = kLineEndOrEmpty;
    return;
  }
  if (read != IoStatus::Ok) {
    rt.units.writeFree(kScreenUnit, "Erro no ficheiro de dados");
    status = kLineReadError;
    return;
  }

  // Only blanks end a line; a line may end in separators.
  std::size_t L = line.find_last_not_of(' ');
  // A line of blanks gives L = 0, so no cell is stored and the status ends as kLineEndOrEmpty.
  L = L == std::string::npos ? 0 : L + 1;
  line.resize(L);
  for (char& c : line)
    if (c == ',') c = '.';

  // False means the slots are full and stops the scan; a leading empty cell keeps the blank text
  // set above.
  auto store = [&](std::string_view cell, bool leadingEmpty) {
    if (NF >= N) return false;
    ++NF;
    if (leadingEmpty) {
      V[NF - 1] = kCellLeadingEmpty;
    } else {
      VCAR[NF - 1] = fitField(cell, textLength);
      V[NF - 1] = DETETA_NUM(cell);
    }
    return true;
  };

  std::size_t m = 0;
  while (m < L && line[m] == CARSEP) ++m;
  bool room = true;
  // With TABs, "\t\t5" gives -999, -999, 5 here, but just 5 under another option.
  if (option == 1)
    for (std::size_t i = 0; i < m && room; ++i) room = store({}, true);

  std::size_t start = m;
  for (std::size_t i = m; i < L && room; ++i) {
    if (line[i] != CARSEP) continue;
    room = store(std::string_view(line).substr(start, i - start), false);
    start = i + 1;
  }
  // "5\t" ends with start == L, so the closing separator adds no empty cell.
  if (room && start < L) store(std::string_view(line).substr(start), false);

  if (NF == 0) status = kLineEndOrEmpty;
}

}  // namespace zorval
