#include "databases/sowing_table.h"

#include <algorithm>
#include <vector>

#include "common/text_field.h"
#include "common/units.h"
#include "databases/text_routines.h"

namespace zorval {

namespace {

constexpr int32_t kSowingTableUnit = 88;
// A line of the table is read as (A200).
constexpr std::size_t kSowingLineLength = 200;

// The texts between the TABs of a line; the text after the last TAB is the
// last entry.
std::vector<std::string> tabCells(const std::string& line) { return splitAt(line, '\t'); }

bool blank(const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; }

}  // namespace

int32_t LEDATAS_SEM(Runtime& rt, const std::string& NOMFIC, SOWING_TABLE& table) {
  table = {};
  // A table that is not there is not made: Old opens only what exists.
  if (rt.units.open(kSowingTableUnit, NOMFIC, FileStatus::Old) != IoStatus::Ok) return kSowingTableMissing;
  int32_t result = kSowingTableRead;
  std::string line;
  if (rt.units.readRecord(kSowingTableUnit, line) == IoStatus::Ok) {
    line.resize(std::min(line.size(), kSowingLineLength));
    std::vector<std::string> cells = tabCells(line);
    // A region name is a cell that a TAB ends: the text after the last TAB
    // names none.
    cells.pop_back();
    for (const std::string& cell : cells) {
      if (blank(cell)) continue;
      if (table.NUM_REGIOES == kMaxRegions) {
        result = kSowingTableTooLong;
        break;
      }
      table.NOME_REGIOES(++table.NUM_REGIOES) = fitField(cell, kSowingNameLength);
    }
    while (rt.units.readRecord(kSowingTableUnit, line) == IoStatus::Ok) {
      line.resize(std::min(line.size(), kSowingLineLength));
      std::vector<std::string> filled;
      for (std::string& cell : tabCells(line))
        if (!blank(cell)) filled.push_back(std::move(cell));
      if (filled.empty()) continue;
      if (table.NUM_CULTURAS == kMaxSowingLines) {
        result = kSowingTableTooLong;
        break;
      }
      const int32_t c = ++table.NUM_CULTURAS;
      table.NOME_CULTURAS(c) = fitField(filled[0], kSowingNameLength);
      for (int32_t m = 1; m <= table.NUM_REGIOES; ++m) {
        const std::size_t dayCell = static_cast<std::size_t>(2 * m - 1);
        int32_t day = 0, month = 0;
        if (dayCell < filled.size() && !readTwoCharacterNumber(rt, filled[dayCell], day)) day = 0;
        if (dayCell + 1 < filled.size() && !readTwoCharacterNumber(rt, filled[dayCell + 1], month)) month = 0;
        table.DIA_SEMENTEIRA(c, m) = static_cast<int16_t>(day);
        table.MES_SEMENTEIRA(c, m) = static_cast<int16_t>(month);
      }
    }
  }
  rt.units.close(kSowingTableUnit);
  return result;
}

}  // namespace zorval
