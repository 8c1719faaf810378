#include "climate/matrix_blocks.h"

#include <cmath>
#include <span>

#include "climate/climate_matrix.h"
#include "common/calendar.h"
#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

void showHeaderError(Runtime& rt, const std::string& name) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(1X, \"ERRO na laitura do ficheiro meteorológico\", /, 1X, A104, /, 1X, "
                 "\"Cabeçalho do ficheiro (linhas 1 a 3)\")",
                 fitField(name, 104));
  ENTER(rt);
}

void showOpenError(Runtime& rt, const std::string& name) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(1X, \"ERRO na abertura do ficheiro meteorológico\", /, 1X, A104)", fitField(name, 104));
  ENTER(rt);
}

}  // namespace

float MATRIX_BLOCKS::value(int32_t J, int32_t row, int32_t m) const {
  const auto at = (static_cast<std::size_t>(J - 1) * static_cast<std::size_t>(ITEMPO) + static_cast<std::size_t>(row - 1)) *
                      static_cast<std::size_t>(nMonths) +
                  static_cast<std::size_t>(m - 1);
  return values.at(at);
}

int32_t MATRIX_BLOCKS::month(int32_t m) const { return calendarMonth(MESI, m); }

bool readMatrixHeader(Runtime& rt, int unit, MATRIX_BLOCKS& out) {
  if (rt.units.readFree(unit, out.ITEMPO) != IoStatus::Ok) return false;
  if (rt.units.readFree(unit, out.NANOS, out.MESI, out.MESF) != IoStatus::Ok) return false;
  if (rt.units.readFree(unit, out.IANO_I) != IoStatus::Ok) return false;
  const bool stepKnown = out.ITEMPO == kMonthlyStep || out.ITEMPO == kTenDayStep || out.ITEMPO == kDailyStep;
  const bool monthsKnown = out.MESI >= 1 && out.MESI <= 12 && out.MESF >= 1 && out.MESF <= 12;
  const bool yearsKnown = out.NANOS >= 1 && out.IANO_I >= 1 && out.IANO_I <= kLastClimateYear &&
                          out.NANOS <= kLastClimateYear - out.IANO_I + 1;
  if (!stepKnown || !monthsKnown || !yearsKnown) return false;
  // Equal first and last months make a year of one month.
  out.nMonths = CONVME(out.MESI, out.MESF);
  return true;
}

bool readMatrixBlocks(Runtime& rt, int unit, const std::string& name, MATRIX_BLOCKS& out) {
  out = MATRIX_BLOCKS{};
  if (rt.units.open(unit, name, FileStatus::Old) != IoStatus::Ok) {
    showOpenError(rt, name);
    return false;
  }
  auto fail = [&](int32_t year, int32_t row, const std::string& why) {
    rt.units.close(unit);
    showClimateReadError(rt, out.ITEMPO, name, year, row, why);
    return false;
  };
  if (!readMatrixHeader(rt, unit, out)) {
    rt.units.close(unit);
    showHeaderError(rt, name);
    return false;
  }
  const auto nMonths = static_cast<std::size_t>(out.nMonths);
  std::vector<float> row(nMonths);
  std::string line;
  // Each pass reads the lines of one block, or stops at the first that fails.
  for (int32_t J = 1; J <= out.NANOS; ++J) {
    // A block stands for the year its place gives, as a run reads it; its
    // own year line must be there and readable, but is only a label, so a
    // line that names another year cannot date one output otherwise than
    // another.
    const int32_t year = out.IANO_I + J - 1;
    int32_t label = 0;
    if (J > 1 && out.ITEMPO != kMonthlyStep && rt.units.readFree(unit, label) != IoStatus::Ok)
      return fail(year, 0, "Linha " + std::to_string(climateFileLine(out.ITEMPO, J, 0)) + ": o ano do bloco não se lê");
    out.years.push_back(year);
    for (int32_t LI = 1; LI <= out.ITEMPO; ++LI) {
      const int32_t fileLine = climateFileLine(out.ITEMPO, J, LI);
      if (rt.units.readRecord(unit, line) != IoStatus::Ok)
        return fail(year, LI, "Linha " + std::to_string(fileLine) + ": o ficheiro acaba antes dela");
      commasToPoints(line);
      // A row of fewer values than the months would put every later value in
      // another month: it is refused, not read. Values after the months (an
      // annual mean, as spreadsheets add) are not read.
      if (valuesOnRow(line) < out.nMonths ||
          rt.units.readFreeFrom(line, std::span<float>(row.data(), nMonths)) != IoStatus::Ok)
        return fail(year, LI, climateRowFault(fileLine, line, out.nMonths));
      for (float v : row)
        if (!std::isfinite(v)) return fail(year, LI, climateRowFault(fileLine, line, out.nMonths));
      out.values.insert(out.values.end(), row.begin(), row.end());
    }
  }
  rt.units.close(unit);
  return true;
}

}  // namespace zorval
