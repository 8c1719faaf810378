#include "climate/climate_matrix.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/calendar.h"
#include "common/freeform.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

// The months of a file that a series can hold: a series has the 12 months of
// the water year, so months past position 12 are read and passed over.
int32_t storedLastPosition(int32_t NCL2) { return std::min(NCL2, 12); }

bool isPrecipitationListing(int32_t MENUEP) { return MENUEP == kShowPrecip; }

// The calendar year of the month at `position` of a block: a block takes the
// number of the year its February lies in, so in a year that begins after
// February (a copy from the crop's first month, October to September) the
// months before January lie in the year before, and in one that begins in
// February the January at its end lies in the year after.
int32_t calendarYearOf(const CALENDAR_TABLES& cal, int32_t position, int32_t blockYear) {
  auto pastDecember = [&](int32_t p) { return cal.MESINI + p - 1 > 12 ? 1 : 0; };
  return blockYear + pastDecember(position) - pastDecember(cal.MBIS);
}

// Rain of a monthly or ten-day file is given per period; a run works in mm/day.
// A slot without a value stays -77, for the run to see that it has none.
void divideByPeriodDays(FArray<float, 376>& V, const CALENDAR_TABLES& cal, int32_t ITEMPO, int32_t LVALI,
                        int32_t nStored, int32_t LI) {
  for (int32_t i = 0; i < nStored; ++i) {
    const int32_t k = LVALI + i * ITEMPO + LI;
    if (V(k) == kNoValue) continue;
    V(k) /= static_cast<float>(ITEMPO == kMonthlyStep ? cal.IDIAS(k) : cal.IDEC(k));
  }
}

// Rain is never below 0, nor the other variables these files hold; -77 is
// the mark of a slot without a value. An ET0 below 0 is dew, within its
// limit (et0AsTaken).
bool hasNegativeValue(const std::vector<float>& row) {
  for (float v : row)
    if (v < 0.0f && v != kNoValue) return true;
  return false;
}

// The physical limit of the values of an ET0 or a rain file (none for the
// files of other variables shown through the same reader).
const PhysicalLimit* valueLimit(int32_t unit, int32_t MENUEP, int32_t ITEMPO) {
  if (MENUEP == kShowPrecip || (MENUEP == kReadForRun && unit == kPrecipUnit)) return &limits::rainLimit(ITEMPO);
  if (MENUEP == kShowEt0 || (MENUEP == kReadForRun && unit == kEt0Unit)) return &limits::kEt0;
  return nullptr;
}

// The line naming the first value of a row that no station can have, -77
// aside; empty when every value may be.
std::string rowOutOfLimits(const std::vector<float>& row, const PhysicalLimit* limit) {
  if (limit == nullptr) return {};
  for (float v : row)
    if (v != kNoValue && !withinLimit(*limit, v)) return limitReason(*limit, v);
  return {};
}

// The year line of a later block, read free-form as the unit reads it.
IoStatus readYearLine(Runtime& rt, const CLIMATE_FILE& file, const NextRecord& next, int32_t& year) {
  if (file.lines == nullptr) return rt.units.readFree(file.unit, year);
  const InItem items[] = {InItem(year)};
  return readFreeRecords(items, next, DecimalComma::Point);
}

}  // namespace

NextRecord climateRecords(Runtime& rt, const CLIMATE_FILE& file) {
  if (file.lines == nullptr) return [&rt, unit = file.unit](std::string& r) { return rt.units.readRecord(unit, r); };
  return [lines = file.lines](std::string& r) {
    if (lines->next >= lines->records.size()) return IoStatus::End;
    r = lines->records[lines->next++];
    return IoStatus::Ok;
  };
}

// Every comma up to the last non-blank character becomes a point: rows may
// be written with decimal commas.
void commasToPoints(std::string& line) {
  const std::size_t end = trimRight(line).size();
  for (std::size_t i = 0; i < end; ++i)
    if (line[i] == ',') line[i] = '.';
}

// The values of a row, as the blanks and TABs separate them.
int32_t valuesOnRow(const std::string& line) {
  int32_t count = 0;
  bool inValue = false;
  for (char c : line) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank && !inValue) ++count;
    inValue = !blank;
  }
  return count;
}

int32_t climateFileLine(int32_t ITEMPO, int32_t J, int32_t LI) {
  constexpr int32_t kHeaderLines = 3;
  const int32_t yearLine = ITEMPO == kMonthlyStep ? 0 : 1;
  return kHeaderLines + (J - 1) * (ITEMPO + yearLine) + LI;
}

std::string climateRowFault(int32_t line, const std::string& row, int32_t nMonths) {
  const int32_t found = valuesOnRow(row);
  const std::string where = "Linha " + std::to_string(line) + ": ";
  if (found < nMonths) {
    const int32_t lacking = nMonths - found;
    return where + std::to_string(found) + (found == 1 ? " valor" : " valores") + " em vez de " +
           std::to_string(nMonths) +
           ", um por mês; falta" + (lacking > 1 ? "m " : " ") + std::to_string(lacking);
  }
  return where + "um dos " + std::to_string(nMonths) + " valores não é um número";
}

void showClimateReadError(Runtime& rt, int32_t ITEMPO, const std::string& fileName, int32_t year, int32_t row,
                          const std::string& why) {
  SALTA(rt);
  const std::string name = fitField(fileName, 104);
  static constexpr const char* kHead = "(1X, \"ERRO na laitura do ficheiro meteorológico\", /, 1X, A104, /, 1X, \"Ano: \", I4";
  if (ITEMPO == kMonthlyStep)
    rt.units.write(kScreenUnit, std::string(kHead) + ")", name, year);
  else if (ITEMPO == kTenDayStep)
    rt.units.write(kScreenUnit, std::string(kHead) + ", 5X, \"Decêndio nº: \", I2)", name, year, row);
  else
    rt.units.write(kScreenUnit, std::string(kHead) + ", 5X, \"Dia: \", I2)", name, year, row);
  if (!why.empty()) rt.units.write(kScreenUnit, "(1X, A)", why);
  ENTER(rt);
}

void showDaysDropped(Runtime& rt, const std::vector<FILE_DAYS_DROPPED>& files) {
  if (std::all_of(files.begin(), files.end(), [](const FILE_DAYS_DROPPED& f) { return f.days.empty(); })) return;
  // Every day is named, on as many screens as the days take: a value on a
  // day that does not exist may be the one the user meant for the next.
  std::vector<std::string> lines;
  for (const FILE_DAYS_DROPPED& f : files) {
    if (f.days.empty()) continue;
    lines.push_back(" Ficheiro " + std::string(trimRight(f.name)));
    for (const DAY_THAT_DOES_NOT_EXIST& d : f.days) {
      char date[32];
      std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.day, d.month, d.year);
      std::string line;
      rt.units.formatTo(line, "(5X, A, ' ==> ', F8.2)", std::string(date), d.value);
      lines.push_back(line);
    }
  }
  showPaged(rt,
            [&rt] {
              SALTA(rt);
              rt.units.write(kScreenUnit,
                             "(/, 1X, 'AVISO ! Valores em dias que não existem no calendário: não são usados')");
            },
            lines);
}

void LVAL(int32_t ITP, int32_t NCL1, int32_t NCL2, int32_t& LVALI, int32_t& LVALF, const FArray<int32_t, 36>& ISOMA,
          int32_t& IDIF) {
  IDIF = 0;
  // A daily file that starts after the reference month: its months take 31
  // slots each, so the slot before its first day is the number of days of
  // the months before it.
  if (ITP == kDailyStep && NCL1 > 1) IDIF = (NCL1 - 1) * 31 - ISOMA(NCL1 - 1);
  LVALI = (NCL1 - 1) * ITP - IDIF;
  LVALF = NCL2 * ITP - IDIF;
}

int32_t februarySlot(const CALENDAR_TABLES& cal, int32_t NCL1, int32_t NCL2, int32_t LVALI) {
  if (cal.MBIS < NCL1 || cal.MBIS > storedLastPosition(NCL2)) return 0;
  return LVALI + (cal.MBIS - NCL1) * 31 + 29;
}

void LEMET(Runtime& rt, const CLIMATE_FILE& file, const CLIMATE_YEAR_ASKED& asked, const CALENDAR_TABLES& cal,
           FArray<float, 376>& V, SERIES_SPAN& span, int32_t& IERR) {
  const int32_t ITEMPO = file.ITEMPO, NCL1 = file.NCL1, NCL2 = file.NCL2, NANO = file.NANO, IAN = file.IAN;
  const int32_t unit = file.unit, MENUEP = asked.MENUEP, IANO = asked.IANO, IESCR = asked.IESCR;
  const std::string& fileName = file.fileName;
  int32_t& LVALI = span.LVALI;
  int32_t& LVALF = span.LVALF;
  IERR = 0;
  FArray<float, 376> SOM{};
  // The values of the row as the file holds them, for the listing: an ET0
  // below 0 is shown as written, while the series takes it as 0.
  FArray<float, 376> stored{};
  const bool meanAsked = IANO == IAN + NANO;
  const bool forRun = MENUEP == kReadForRun;
  const bool listing = (MENUEP == kShowEt0 || MENUEP == kShowPrecip) && IESCR == 1;
  const bool daily = ITEMPO == kDailyStep;
  const bool perPeriodRain = forRun && !daily && unit == kPrecipUnit;

  const int32_t nMonths = NCL2 - NCL1 + 1;
  const int32_t lastStored = storedLastPosition(NCL2);
  const int32_t nStored = lastStored - NCL1 + 1;
  LVAL(ITEMPO, NCL1, lastStored, LVALI, LVALF, cal.ISOMA, span.IDIF);

  if (listing) {
    std::string label;
    if (ITEMPO != kMonthlyStep) rt.units.formatTo(label, "(2X, I4, 2X)", IAN);
    CABCAL(rt, MENUEP, cal.MES, NCL1, lastStored, ITEMPO, label, 1);
  }

  std::vector<float> row(static_cast<std::size_t>(std::max(nMonths, 1)));
  // The mean of a slot counts only the years that hold a value there: a
  // missing value (-77, or a day the year lacks) is no measured zero. A slot
  // no year holds a value in stays -77 in the mean.
  FArray<int32_t, 376> yearsWithValue{};
  span.daysDropped.clear();
  span.belowZero = ET0_BELOW_ZERO{};
  span.belowZero.ITEMPO = ITEMPO;
  std::string line;
  const NextRecord next = climateRecords(rt, file);
  for (int32_t J = std::max(asked.firstBlock, 1); J <= NANO; ++J) {
    // The year the block stands for; a later block's own year line is shown
    // in messages and listings.
    const int32_t blockYear = IAN + J - 1;
    if (forRun && !meanAsked && asked.checkedBefore != 0 && blockYear < IANO) {
      const int32_t records = ITEMPO + (J > 1 && ITEMPO != kMonthlyStep ? 1 : 0);
      for (int32_t r = 1; r <= records; ++r) {
        if (next(line) != IoStatus::Ok) {
          IERR = 8;
          return;
        }
      }
      continue;
    }
    int32_t shownYear = blockYear;
    if (J > 1 && ITEMPO != kMonthlyStep) {
      const IoStatus st = readYearLine(rt, file, next, shownYear);
      if (st == IoStatus::End) {
        IERR = 8;
        return;
      }
      if (st != IoStatus::Ok) {
        IERR = 7;
        showClimateReadError(rt, ITEMPO, fileName, blockYear, 0,
                             "Linha " + std::to_string(climateFileLine(ITEMPO, J, 0)) + ": o ano do bloco não se lê");
        return;
      }
      if (listing) {
        std::string label;
        rt.units.formatTo(label, "(2X, I4, 2X)", shownYear);
        CABCAL(rt, MENUEP, cal.MES, NCL1, lastStored, ITEMPO, label, 0);
      }
    }
    for (int32_t LI = 1; LI <= ITEMPO; ++LI) {
      // The row is taken whole, however long: some writers use 11 columns a month.
      if (next(line) != IoStatus::Ok) {
        IERR = 8;
        return;
      }
      commasToPoints(line);
      std::fill(row.begin(), row.end(), 0.0f);
      const IoStatus st = rt.units.readFreeFrom(line, std::span<float>(row.data(), static_cast<std::size_t>(nMonths)));
      // A row of fewer values than the file's months would put every later
      // value in another month: the row is refused, not read. Values after
      // the file's months (an annual mean, as spreadsheets add) are not read.
      const int32_t fileLine = climateFileLine(ITEMPO, J, LI);
      if (st != IoStatus::Ok || valuesOnRow(line) < nMonths) {
        IERR = 7;
        showClimateReadError(rt, ITEMPO, fileName, shownYear, LI, climateRowFault(fileLine, line, nMonths));
        return;
      }
      const PhysicalLimit* const limit = valueLimit(unit, MENUEP, ITEMPO);
      const bool et0 = limit == &limits::kEt0;
      const std::string outOfLimits = rowOutOfLimits(row, limit);
      if (!outOfLimits.empty() || (!et0 && hasNegativeValue(row))) {
        IERR = 7;
        showClimateReadError(rt, ITEMPO, fileName, shownYear, LI,
                             "Linha " + std::to_string(fileLine) + ": " +
                                 (outOfLimits.empty() ? "Valor negativo, que só -77 pode ter" : outOfLimits));
        return;
      }
      for (int32_t i = 0; i < nStored; ++i) {
        const int32_t k = LVALI + i * ITEMPO + LI;
        float value = row[static_cast<std::size_t>(i)];
        stored(k) = value;
        const int32_t month = calendarMonth(cal.MESINI, NCL1 + i);
        const bool blockUsed = !forRun || meanAsked || blockYear == IANO;
        if (forRun && daily && value != kNoValue) {
          // A day the month lacks in this year holds no value: kept, it would
          // move every later day of the series one day on.
          if (LI > daysInMonth(month, blockYear)) {
            if (blockUsed) span.daysDropped.push_back({LI, month, calendarYearOf(cal, NCL1 + i, blockYear), value});
            value = kNoValue;
          }
        }
        if (et0 && value != kNoValue && value < 0.0f) {
          if (blockUsed)
            span.belowZero.note(
                value,
                [&] { return " " + climateSlotText(ITEMPO, LI, month, calendarYearOf(cal, NCL1 + i, blockYear)); },
                k);
          value = et0AsTaken(value);
        }
        // A slot without a value stays -77 in the series: the run refuses a
        // season that would use it.
        V(k) = value;
        if (value == kNoValue) continue;
        SOM(k) += value;
        ++yearsWithValue(k);
      }
      if (listing) ESCMET(rt, file, span, stored, J, LI, MENUEP, 0);
      if (perPeriodRain) divideByPeriodDays(V, cal, ITEMPO, LVALI, nStored, LI);
    }
    if (forRun && !meanAsked && blockYear == IANO) return;
  }

  if (forRun && !meanAsked) {
    // The run only asks for years that the files hold.
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, /, 1X, \"ERRO NA LEITURA DOS DADOS METEOROLOGICOS.\", /, "
                   "1X, \"Contacte o departamento que mantém o programa.\")");
    throw ProgramStop(kClimateStopCode);
  }
  // Showing a file of one year: V holds that year.
  if (!forRun && NANO <= 1) return;

  if (listing && ITEMPO != kMonthlyStep) CABCAL(rt, MENUEP, cal.MES, NCL1, lastStored, ITEMPO, "An_médio", 0);
  for (int32_t LI = 1; LI <= ITEMPO; ++LI) {
    for (int32_t i = 0; i < nStored; ++i) {
      const int32_t k = LVALI + i * ITEMPO + LI;
      V(k) = yearsWithValue(k) > 0 ? SOM(k) / static_cast<float>(yearsWithValue(k)) : kNoValue;
    }
    if (listing) ESCMET(rt, file, span, V, NANO, LI, MENUEP, 1);
    if (perPeriodRain) divideByPeriodDays(V, cal, ITEMPO, LVALI, nStored, LI);
  }
  // The rows show each value as the file holds it, the means as a run takes
  // them: a value below 0 counts as 0 there, which the mean of the values
  // listed would not give.
  if (listing && span.belowZero.count > 0)
    rt.units.write(kClimateListingUnit, "(/, 1X, A)", std::string(kEt0MeansNote));
}

namespace {

// Whether ACERTA drops slot k: month position m of the file takes 31 slots
// from LVALI + (m - NCL1) x 31 + 1, and only the days the month lacks go (a
// -77 on a day that exists is a missing value, and keeps its day).
bool slotDropped(const FArray<float, 376>& V, int32_t k, int32_t LVALI, int32_t NCL1,
                 const FArray<int32_t, 12>& IDIAS) {
  const int32_t offset = k - LVALI - 1;
  const int32_t day = offset % 31 + 1;
  return day > IDIAS(NCL1 + offset / 31) && V(k) == kNoValue;
}

}  // namespace

void ACERTA(FArray<float, 376>& V, int32_t LVALI, int32_t LVALF, int32_t NCL1, const FArray<int32_t, 12>& IDIAS) {
  int32_t kept = LVALI;
  for (int32_t k = LVALI + 1; k <= LVALF; ++k) {
    if (slotDropped(V, k, LVALI, NCL1, IDIAS)) continue;
    V(++kept) = V(k);
  }
  for (int32_t j = kept + 1; j <= LVALF; ++j) V(j) = 0.0f;
}

void acertaPositions(const FArray<float, 376>& V, int32_t LVALI, int32_t LVALF, int32_t NCL1,
                     const FArray<int32_t, 12>& IDIAS, std::vector<int32_t>& positions) {
  std::vector<int32_t> to(static_cast<std::size_t>(std::max(LVALF, 0)) + 1, 0);
  int32_t kept = LVALI;
  for (int32_t k = LVALI + 1; k <= LVALF; ++k)
    if (!slotDropped(V, k, LVALI, NCL1, IDIAS)) to[static_cast<std::size_t>(k)] = ++kept;
  for (int32_t& p : positions)
    p = p > LVALI && p <= LVALF ? to[static_cast<std::size_t>(p)] : 0;
}

std::string DEFNOM(int32_t ITEMPO) {
  std::string name = ITEMPO == kMonthlyStep ? "mês" : ITEMPO == kTenDayStep ? "decêndio" : "dia";
  return fitField(name, 98);
}

void CABCAL(Runtime& rt, int32_t MENUEP, const FArray<std::string, 12>& MES, int32_t NCL1, int32_t NCL2, int32_t ITP,
            const std::string& label, int32_t K) {
  if (K > 0) {
    if (!isPrecipitationListing(MENUEP))
      rt.units.write(kClimateListingUnit, "(1X, \"VALORES DA EVAPOTRANSPIRAÇÃO (mm/dia)\", /)");
    else if (ITP == kMonthlyStep)
      rt.units.write(kClimateListingUnit, "(1X, \"VALORES DA PRECIPITAÇÃO (mm/mês)\", /)");
    else if (ITP == kTenDayStep)
      rt.units.write(kClimateListingUnit, "(1X, \"VALORES DA PRECIPITAÇÃO (mm/decêndio)\", /)");
    else
      rt.units.write(kClimateListingUnit, "(1X, \"VALORES DA PRECIPITAÇÃO (mm/dia)\", /)");
  }
  if (K < 2) {
    const std::string shown = ITP == kMonthlyStep ? std::string(8, ' ') : fitField(label, 8);
    rt.units.write(kClimateListingUnit, "(/, A8, 12(3X, A3))", shown, slice(MES, NCL1, storedLastPosition(NCL2)));
  }
}

void ESCMET(Runtime& rt, const CLIMATE_FILE& file, const SERIES_SPAN& span, const FArray<float, 376>& V, int32_t J,
            int32_t LI, int32_t MENUEP, int32_t meanFlag) {
  const int32_t ITP = file.ITEMPO, IAN = file.IAN;
  // Each value in its field of 6 (F6.2 for ET0, F6.1 for rain). A value
  // below 0 that the decimals round to 0 keeps its sign: the listing shows
  // what the file holds, and -0.001 is no 0.
  const std::string field = isPrecipitationListing(MENUEP) ? "(F6.1)" : "(F6.2)";
  std::string fields;
  for (int32_t k = span.LVALI + LI; k <= span.LVALF; k += ITP) {
    std::string one;
    rt.units.formatTo(one, field, V(k));
    const std::size_t first = one.find_first_not_of(' ');
    if (V(k) < 0.0f && first != std::string::npos && first > 0 && one[first] != '-') one[first - 1] = '-';
    fields += one;
  }
  if (ITP == kMonthlyStep) {
    if (meanFlag == 1)
      rt.units.write(kClimateListingUnit, "(1X, \"Médio=>\", A)", fields);
    else
      rt.units.write(kClimateListingUnit, "(1X, I4, \" =>\", A)", IAN + J - 1, fields);
  } else if (ITP == kTenDayStep) {
    rt.units.write(kClimateListingUnit, "(1X, I1, \"º dec.\", A)", LI, fields);
  } else {
    rt.units.write(kClimateListingUnit, "(1X, \"dia \", I2, 1X, A)", LI, fields);
  }
}

}  // namespace zorval
