#include "climate/year_extract.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "climate/records_climate.h"
#include "common/calendar.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"
#include "frame/encoding.h"
#include "frame/farray.h"

namespace zorval {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMaxRows = 51;
using YearRows = FArray2<float, kMaxRows, 12>;
// The decimals each value of a year block is written with in its source.
using YearDecimals = FArray2<int32_t, kMaxRows, 12>;

// The most decimals a copy writes: beyond them a single-precision value
// holds no more digits of its source.
constexpr int32_t kMostCopyDecimals = 5;

// The decimals of each of the first `n` values of a row (blanks or TABs
// between them), after the point up to an exponent or the value's end.
void countDecimals(const std::string& line, int32_t n, int32_t* decimals) {
  std::size_t i = 0;
  for (int32_t v = 0; v < n; ++v) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    int32_t d = 0;
    bool point = false;
    for (; i < line.size() && line[i] != ' ' && line[i] != '\t'; ++i) {
      if (line[i] == '.')
        point = true;
      else if (point && line[i] >= '0' && line[i] <= '9')
        ++d;
      else if (point)
        point = false;  // an exponent ends the decimals
    }
    decimals[v] = d;
  }
}

// One row of 12 values, taken whole and read with decimal commas as points,
// with the decimals each is written with.
bool readRow(Runtime& rt, int unit, YearRows& rows, YearDecimals& decimals, int32_t J) {
  std::string line;
  if (rt.units.readRecord(unit, line) != IoStatus::Ok) return false;
  const std::size_t end = trimRight(line).size();
  for (std::size_t i = 0; i < end; ++i)
    if (line[i] == ',') line[i] = '.';
  float values[12] = {};
  if (rt.units.readFreeFrom(line, std::span<float>(values, 12)) != IoStatus::Ok) return false;
  int32_t d[12] = {};
  countDecimals(line, 12, d);
  for (int32_t m = 1; m <= 12; ++m) {
    rows(J, m) = values[m - 1];
    decimals(J, m) = d[m - 1];
  }
  return true;
}

bool readYear(Runtime& rt, int unit, YearRows& rows, YearDecimals& decimals, int32_t ITEMP) {
  for (int32_t J = 1; J <= ITEMP; ++J)
    if (!readRow(rt, unit, rows, decimals, J)) return false;
  return true;
}

// The file's name for messages: the name of the file open on the unit.
std::string sourceName(Runtime& rt, int unit) {
  return utf8ToCp1252(fs::path(rt.units.fileOfUnit(unit)).filename().string());
}

// The code of the "end of file" and "cannot be read" messages of each file kind.
void showUnreadable(Runtime& rt, int unit, bool endOfFile) {
  const bool et0 = unit == kExtractSourceEt0Unit;
  const int32_t code = endOfFile ? (et0 ? kMsgEt0End : kMsgRainEnd) : (et0 ? kMsgEt0Read : kMsgRainRead);
  SUBERROS(rt, code, sourceName(rt, unit));
}

// The header of one source. False after a message on the screen.
bool readSourceHeader(Runtime& rt, int unit, EXTRACT_SOURCE& h) {
  const char* kind = unit == kExtractSourceEt0Unit ? "ET0" : "PRE";
  IoStatus st = rt.units.readFree(unit, h.NANO, h.NC1, h.NC2);
  if (st == IoStatus::Ok && (h.NC1 < 1 || h.NC1 > 12 || h.NC2 < 1 || h.NC2 > 12 || h.NANO < 1)) st = IoStatus::Error;
  if (st != IoStatus::Ok) {
    showUnreadable(rt, unit, st == IoStatus::End);
    return false;
  }
  // The copy re-cuts the years: a source of one year has nothing to join.
  if (h.NANO == 1) {
    rt.units.write(kScreenUnit, "(/, /, 1X, \"O ficheiro da \", A, \" deve ter mais de um ano\", /)", kind);
    return false;
  }
  st = rt.units.readFree(unit, h.IAN1);
  if (st != IoStatus::Ok) {
    showUnreadable(rt, unit, st == IoStatus::End);
    return false;
  }
  const bool twelveMonths = (h.NC1 == 1 && h.NC2 == 12) || h.NC1 - h.NC2 == 1;
  if (!twelveMonths) {
    rt.units.write(kScreenUnit, "(/, /, 1X, \"O ficheiro da \", A, \" deve ter 12 meses\", /)", kind);
    return false;
  }
  return true;
}

// Temporary name of a copy being written, beside its final name.
std::string temporaryName(const char* finalName) { return std::string(finalName) + ".tmp"; }

void discard(Runtime& rt, int outputUnit) { rt.units.close(outputUnit, CloseMode::Delete); }

}  // namespace

void NEWFIL(Runtime& rt, int32_t M1, int32_t M2, const EXTRACT_SOURCE& source, int32_t sourceUnit,
            int32_t& IERR) {
  const int32_t NANO = source.NANO, NC1 = source.NC1, ITEMP = source.ITEMP, IAN1 = source.IAN1;
  IERR = 0;
  const int outputUnit = sourceUnit == kExtractSourceEt0Unit ? kExtractEt0Unit : kExtractPrecipUnit;
  const bool et0 = sourceUnit == kExtractSourceEt0Unit;

  // In the copy a year takes the number of the source year in which its
  // February lies. The years the user asked keep their numbers: the run reads
  // them from the copy, and the copy refuses a year it does not hold.
  const int32_t P = monthPosition(M1, NC1);
  const int32_t februaryPosition = monthPosition(2, NC1);
  const int32_t shift = P <= februaryPosition ? 0 : 1;

  rt.units.rewind(outputUnit);
  // Equal first and last months are a season that comes back to its month a
  // year later.
  const int32_t cropMonths = M1 == M2 ? 13 : CONVME(M1, M2);
  const int32_t copyYears = cropMonths > 13 - P ? NANO - 1 : NANO;
  rt.units.write(outputUnit, "(3I5)", ITEMP);
  rt.units.write(outputUnit, "(3I5)", copyYears, M1, M1 == 1 ? M1 + 11 : M1 - 1);

  // Each row keeps the decimals of its source's values (ET0 two at least,
  // rain one), so that a rain written with two decimals, as the program's
  // own daily conversion writes it, is not rounded day by day: the season's
  // rain is the source's sum.
  const int32_t leastDecimals = et0 ? 2 : 1;
  YearRows VANT{}, V{};
  YearDecimals DANT{}, D{};
  int32_t IAN = IAN1;
  for (int32_t K = 1; K <= NANO; ++K) {
    if (K < NANO) {
      if (K == 1 && ITEMP == kMonthlyStep) rt.units.write(outputUnit, "(3I5)", IAN1 + shift);
      if (K == 1 && !readYear(rt, sourceUnit, VANT, DANT, ITEMP)) {
        IERR = 1;
        return;
      }
      if (ITEMP != kMonthlyStep) {
        if (rt.units.readFree(sourceUnit, IAN) != IoStatus::Ok) {
          IERR = 1;
          return;
        }
        rt.units.write(outputUnit, "(3I5)", IAN - 1 + shift);
      }
      if (!readYear(rt, sourceUnit, V, D, ITEMP)) {
        IERR = 1;
        return;
      }
    } else if (ITEMP != kMonthlyStep) {
      rt.units.write(outputUnit, "(3I5)", IAN + shift);
    }
    for (int32_t J = 1; J <= ITEMP; ++J) {
      FArray<float, 12> VECT{};
      int32_t n = 0;
      int32_t decimals = leastDecimals;
      for (int32_t m = P; m <= 12; ++m) {
        VECT(++n) = VANT(J, m);
        decimals = std::max(decimals, DANT(J, m));
      }
      // The source has no months after its last year: they are written as
      // slots without a value, never as measured zeros.
      for (int32_t m = 1; m < P; ++m) {
        VECT(++n) = K < NANO ? V(J, m) : kNoValue;
        if (K < NANO) decimals = std::max(decimals, D(J, m));
      }
      decimals = std::min(decimals, kMostCopyDecimals);
      // Seven columns a value at the least decimals, as the copies always
      // had, one more for each further decimal.
      const int32_t width = 7 + decimals - leastDecimals;
      const std::string rowLayout = "(12F" + std::to_string(width) + "." + std::to_string(decimals) + ")";
      rt.units.write(outputUnit, rowLayout, VECT);
    }
    VANT = V;
    DANT = D;
  }
  // A copy the disk would not take whole is no copy.
  if (rt.units.close(outputUnit) != IoStatus::Ok) IERR = kCopyNotWritten;
  rt.units.close(sourceUnit);
}

void NOVFIC(Runtime& rt, int32_t M1, int32_t M2, int32_t& IERR) {
  IERR = 1;
  EXTRACT_SOURCE e, p;
  const IoStatus stE = rt.units.readFree(kExtractSourceEt0Unit, e.ITEMP);
  const IoStatus stP = rt.units.readFree(kExtractSourcePrecipUnit, p.ITEMP);
  if (stE != IoStatus::Ok) return showUnreadable(rt, kExtractSourceEt0Unit, stE == IoStatus::End);
  if (stP != IoStatus::Ok) return showUnreadable(rt, kExtractSourcePrecipUnit, stP == IoStatus::End);
  if (e.ITEMP != p.ITEMP) {
    rt.units.write(kScreenUnit, "(/, /, 5X, \"ERRO! Passos de tempo diferentes nos ficheiros meteorológicos\")");
    return;
  }
  // Rows of a year block are held in a table of 51 rows.
  if (e.ITEMP != kMonthlyStep && e.ITEMP != kTenDayStep && e.ITEMP != kDailyStep)
    return showUnreadable(rt, kExtractSourceEt0Unit, false);
  if (!readSourceHeader(rt, kExtractSourceEt0Unit, e)) return;
  if (!readSourceHeader(rt, kExtractSourcePrecipUnit, p)) return;

  const struct {
    const EXTRACT_SOURCE& h;
    int sourceUnit;
    int outputUnit;
    const char* name;
  } copies[] = {{e, kExtractSourceEt0Unit, kExtractEt0Unit, kExtractEt0Name},
                {p, kExtractSourcePrecipUnit, kExtractPrecipUnit, kExtractPrecipName}};
  auto dropCopies = [] {
    std::error_code ec;
    for (const char* name : {kExtractEt0Name, kExtractPrecipName})
      fs::remove(resolveFileName(temporaryName(name)).path, ec);
  };
  for (const auto& c : copies) {
    if (rt.units.open(c.outputUnit, temporaryName(c.name), FileStatus::Replace) != IoStatus::Ok) {
      SUBERROS(rt, c.sourceUnit == kExtractSourceEt0Unit ? kMsgEt0Open : kMsgRainOpen, c.name);
      dropCopies();
      return;
    }
    int32_t status = 0;
    NEWFIL(rt, M1, M2, c.h, c.sourceUnit, status);
    if (status == kCopyNotWritten) {
      showUnwritableFile(rt, c.name);
      dropCopies();
      return;
    }
    if (status != 0) {
      // A short copy would be read as if whole: nothing is kept of it.
      discard(rt, c.outputUnit);
      showUnreadable(rt, c.sourceUnit, false);
      dropCopies();
      return;
    }
  }
  // The two copies are a pair: both take their names, or neither does.
  const Units::FileMove moves[] = {
      {resolveFileName(temporaryName(kExtractEt0Name)).path, resolveFileName(kExtractEt0Name).path},
      {resolveFileName(temporaryName(kExtractPrecipName)).path, resolveFileName(kExtractPrecipName).path}};
  std::string failed;
  if (!rt.units.replaceTogether(moves, failed)) {
    showUnwritableFile(rt, failed == moves[0].to ? kExtractEt0Name : kExtractPrecipName);
    dropCopies();
    return;
  }
  IERR = 0;
}

}  // namespace zorval
