#include "et0/standard_et0.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "climate/climate_matrix.h"
#include "common/calendar.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/io_items.h"
#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "et0/column_periods.h"
#include "et0/et0_methods.h"
#include "et0/et0_report.h"
#include "et0/humidity_decision.h"
#include "et0/radiation_decision.h"
#include "et0/station_outputs.h"

namespace zorval {

namespace {

constexpr int32_t kStationUnit = 1;

std::string fileName(const std::string& field) { return std::string(trimBlanks(field)); }
std::string shown80(const std::string& name) { return fitField(name, 80); }
// A line of a note as (1X, A80) writes it: a blank, then the text's first
// 80 characters.
std::string shownLine(const std::string& text) {
  std::string line(1, ' ');
  line.append(trimRight(shown80(text)));
  return line;
}

void showOpenError(Runtime& rt, const std::string& name) {
  rt.units.write(kScreenUnit, "(1X, 'ERRO na abertura do ficheiro', /, 1X, A80)", shown80(name));
}
void showHeaderError(Runtime& rt, const std::string& name) {
  rt.units.write(kScreenUnit, "(1X, 'ERRO na leitura dos dados iniciais do ficheiro', /, 1X, A80)", shown80(name));
}
void showEndOfFile(Runtime& rt, const std::string& name, int32_t J, int32_t L) {
  rt.units.write(kScreenUnit, "(1X, 'Encontrado fim do ficheiro', /, 1X, A80, /, 1X, 'ano nº ', I4, 5X, 'linha nº ', I4)",
                 shown80(name), J, L);
}
void showReadError(Runtime& rt, const std::string& name, int32_t J, int32_t L) {
  rt.units.write(kScreenUnit,
                 "(1X, 'ERRO na leitura do ficheiro', /, 1X, A80, /, 1X, 'ano nº ', I4, 5X, 'linha nº ', I4)",
                 shown80(name), J, L);
}

bool validStep(int32_t ITEMPO) { return ITEMPO == kMonthlyStep || ITEMPO == kTenDayStep || ITEMPO == kDailyStep; }

// The head of a variable file: its first three records.
struct FileHead {
  int32_t ITP = 0;   // time step
  int32_t IUNI = 1;  // unit code (wind, sunshine and radiation files)
  int32_t NANO = 0;  // number of years
  int32_t MESI = 0;  // first month
  int32_t MESF = 0;  // last month
  int32_t NAN1 = 0;  // first year
};

// Records 1 to 3 of a variable file on `unit`. False when one cannot be read
// or holds a value no file can have.
bool readHead(Runtime& rt, int32_t unit, int32_t place, FileHead& head) {
  auto& [ITP, IUNI, NANO, MESI, MESF, NAN1] = head;
  std::string record;
  if (rt.units.readRecord(unit, record) != IoStatus::Ok) return false;
  if (place >= kWindFile) {
    if (rt.units.readFreeFrom(record, ITP, IUNI) != IoStatus::Ok) return false;
    // Sunshine and radiation come in codes 0 to 12; any other cannot be converted.
    if (place == kRadiationFile && (IUNI < 0 || IUNI > 12)) return false;
  } else if (rt.units.readFreeFrom(record, ITP) != IoStatus::Ok) {
    return false;
  }
  if (rt.units.readRecord(unit, record) != IoStatus::Ok || rt.units.readFreeFrom(record, NANO, MESI, MESF) != IoStatus::Ok)
    return false;
  if (rt.units.readRecord(unit, record) != IoStatus::Ok || rt.units.readFreeFrom(record, NAN1) != IoStatus::Ok)
    return false;
  return validStep(ITP) && NANO >= 1 && MESI >= 1 && MESI <= 12 && MESF >= 1 && MESF <= 12;
}

// Whether day L of calendar month M exists in `year` (rows of months and
// ten-day periods always do).
bool slotExists(int32_t ITEMPO, int32_t M, int32_t L, int32_t year) {
  return ITEMPO != kDailyStep || L <= daysInMonth(M, year);
}

// Days of ten-day period L of month M.
int32_t tenDayDays(int32_t M, int32_t L, int32_t year) { return tenDayLength(L, daysInMonth(M, year)); }

int32_t periodDays(int32_t ITEMPO, int32_t M, int32_t L, int32_t year) {
  if (ITEMPO == kMonthlyStep) return daysInMonth(M, year);
  if (ITEMPO == kTenDayStep) return tenDayDays(M, L, year);
  return 1;
}

// Tmin above Tmax: the slot gets no ET0, and the line under the report says so.
void showRefusedSlot(Runtime& rt, float TEMA, float TEMI, int32_t IANO, int32_t M, int32_t N,
                     int32_t ITEMPO) {
  SALTA(rt);
  if (ITEMPO == kMonthlyStep)
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, 'ERRO!!!! Temperatura mínima > temperatura máxima:', /, 1X, 'Tmax= ', F6.2, 5X, "
                   "'Tmin= ', F6.2, /, 1X, 'Ano nº ', I4, /, 1X, 'mês ', I2)",
                   TEMA, TEMI, IANO, M);
  else
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, 'ERRO!!!! Temperatura mínima > temperatura máxima:', /, 1X, 'Tmax= ', F6.2, 5X, "
                   "'Tmin= ', F6.2, /, 1X, 'Ano nº ', I4, /, 1X, 'mês ', I2, /, 1X, 'decêndio/dia nº ', I4)",
                   TEMA, TEMI, IANO, M, N);
  rt.units.write(kScreenUnit, "(/, A)", std::string(kSlotWithoutEt0));
  ENTER(rt);
}

// The first of the files a computation takes its values from that holds no
// value (-77) in slot N of year K; 0 when all hold one.
int32_t fileWithoutValue(const STANDARD_ET0_DATA& data, const std::vector<int32_t>& used, int32_t N, int32_t K) {
  for (int32_t f : used)
    if (data.DADOS(f)(N, K) == kNoValue) return f;
  return 0;
}

// A slot that one of the files leaves without a value: the file, the slot
// (`when`) and the line that the slot keeps -77; then the pause.
void showSlotWithoutValue(Runtime& rt, const std::string& name, const std::string& when) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, /, 1X, 'ATENÇÃO ! Valor em falta (-77) no ficheiro:', /, 1X, A80, /, A)",
                 shown80(name), when);
  rt.units.write(kScreenUnit, "(/, A)", std::string(kSlotWithoutEt0));
  ENTER(rt);
}

constexpr const char* kRadiationReportTitle = "ATENÇÃO ! Radiação no ficheiro:";

// The report of a slot whose radiation gives no ET0: the file, the slot
// (`when`), the lines of the decision; then the pause.
void showRadiationReport(Runtime& rt, const std::string& name, const std::vector<std::string>& lines,
                         const std::string& when) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, /, 1X, A, /, 1X, A80, /, A)", std::string(kRadiationReportTitle), shown80(name),
                 when);
  for (std::size_t i = 0; i < lines.size(); ++i) rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", lines[i]);
  ENTER(rt);
}

// The year, month and (below a month) the period or day of a slot, for the
// reports of the computation.
std::string slotText(Runtime& rt, int32_t IANO, int32_t M, int32_t L, int32_t ITEMPO) {
  std::string text;
  if (ITEMPO == kMonthlyStep)
    rt.units.formatTo(text, "(1X, 'Ano nº ', I4, 5X, 'mês ', I2)", IANO, M);
  else
    rt.units.formatTo(text, "(1X, 'Ano nº ', I4, 5X, 'mês ', I2, 5X, 'decêndio/dia nº ', I2)", IANO, M, L);
  return text;
}

// The lines that head the report of a slot's humidity: the title, the file
// or files of the readings named, and the slot (`when`).
std::vector<std::string> humidityReportHead(const FArray<std::string, kStationFiles>& NOMFIC,
                                            const HumidityDecision& h, const HumidityReadings& r,
                                            const std::string& when) {
  const std::vector<HumidityDoubt> doubts = humidityDoubts(h, r);
  std::vector<int32_t> files;
  bool onlyTakenAs100 = h.count > 0, pair = false;
  auto name = [&files](HumidityReading reading) {
    const int32_t f = reading == HumidityReading::min ? kHumMinFile : kHumMaxFile;
    if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
  };
  for (int32_t i = 0; i < h.count; ++i) {
    const HumidityReplaced& x = h.replaced[static_cast<std::size_t>(i)];
    if (x.why != HumidityFault::takenAs100) onlyTakenAs100 = false;
    if (x.why == HumidityFault::aboveMaximum) pair = true;
    if (x.why == HumidityFault::notUsed) continue;  // its file has its reading; the line names it
    name(x.reading);
  }
  for (const HumidityDoubt& x : doubts) name(x.reading);
  if (pair) files = {kHumMaxFile, kHumMinFile};
  if (files.empty()) files.push_back(kHumMaxFile);
  std::sort(files.begin(), files.end());
  const char* where = files.size() > 1 ? " nos ficheiros:" : " no ficheiro:";
  std::string title = pair                ? "ATENÇÃO ! Humidade relativa máxima menor que a mínima"
                      : !h.reported()     ? "ATENÇÃO ! Humidade relativa fora dos valores plausíveis"
                      : onlyTakenAs100    ? "ATENÇÃO ! Humidade relativa superior a 100 %"
                                          : "ATENÇÃO ! Humidade relativa em falta";
  std::vector<std::string> head{" " + title + where};
  for (int32_t f : files) head.push_back(shownLine(NOMFIC(f)));
  head.push_back(when);
  return head;
}

// The report of a slot whose humidity gives no ET0: its head, a line per
// reading and what the slot takes; then the pause.
void showHumidityReport(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, const HumidityDecision& h,
                        const HumidityReadings& r, const std::string& when) {
  const std::vector<std::string> head = humidityReportHead(NOMFIC, h, r, when);
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, /, A)", head[0]);
  for (std::size_t i = 1; i < head.size(); ++i) rt.units.write(kScreenUnit, "(A)", head[i]);
  const std::vector<std::string> lines = humidityNoteLines(h, r);
  for (std::size_t i = 0; i < lines.size(); ++i) rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", lines[i]);
  ENTER(rt);
}

// The humidity of slot N of year K for ET0MON (HUMMAX, HUMMIN), decided with
// every other station's; a slot whose readings were not all used as read, or
// a reading used though doubtful, is reported once.
// Without a Tmin file no estimate exists: false, after the report, and the
// slot keeps -77.
bool humidityOf(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, const STANDARD_ET0_DATA& data,
                const STANDARD_ET0_STATION& st, int32_t N, int32_t K, float TEMA, float TEMI,
                const std::string& when, Et0MonInput& in, std::string& named, EstimatesNote& estimates) {
  HumidityReadings r;
  r.maxColumn = st.IFALTA_HUM == 0;
  r.minColumn = r.maxColumn && st.IHUMMIN != 0;
  r.withTmin = st.ITMED == 0;
  if (r.maxColumn) r.maxRead = data.DADOS(kHumMaxFile)(N, K);
  if (r.minColumn) r.minRead = data.DADOS(kHumMinFile)(N, K);
  r.TMAX = TEMA;
  r.TMIN = TEMI;
  const HumidityDecision h = decideHumidity(r);
  const std::vector<std::string> lines = humidityNoteLines(h, r);
  // A reading replaced, or used though doubtful, goes to the note of the
  // values named, with the file of the first; a slot left without ET0 is
  // reported on the slot.
  if (!lines.empty()) {
    if (h.equation == HumidityEquation::none)
      showHumidityReport(rt, NOMFIC, h, r, when);
    else if (h.count > 0)
      estimates.add(when, humidityReportHead(NOMFIC, h, r, when), lines);
    else
      estimates.addDoubtful(when, humidityReportHead(NOMFIC, h, r, when), lines);
  }
  if (h.equation == HumidityEquation::none) return false;
  named = humidityInputText(h);
  in.HUMMAX = h.HUMMAX;
  in.HUMMIN = h.HUMMIN;
  return true;
}

// Ra and N of the days of the year at the station, each computed once: a
// series of many years asks for the same days again and again.
class SolarDays {
 public:
  explicit SolarDays(float latitude) : latitude_(latitude) {}
  void get(int32_t day, float& RA, float& N) {
    if (!known_(day)) {
      SOLDAV(latitude_, RA_(day), N_(day), day, 1);
      known_(day) = true;
    }
    RA = RA_(day);
    N = N_(day);
  }

 private:
  float latitude_;
  FArray<bool, kLongestYearDays> known_{};
  FArray<float, kLongestYearDays> RA_{}, N_{};
};

// Mean temperature of a slot from the temperature files, when they hold it.
struct MonthTemperature {
  const STANDARD_ET0_DATA& data;
  int32_t ITMED, firstMonth, lastMonth, NANOS;
  bool value(int32_t M, int32_t K, float& T) const {
    if (K < 1 || K > NANOS || M < firstMonth || M > lastMonth) return false;
    const float tmax = data.DADOS(kTmaxFile)(M, K);
    if (tmax == kNoValue) return false;
    if (ITMED == 1) {
      T = tmax;
      return airTemperaturePossible(T);
    }
    const float tmin = data.DADOS(kTminFile)(M, K);
    if (tmin == kNoValue || tmin > tmax) return false;
    T = (tmax + tmin) * 0.5f;
    return airTemperaturePossible(tmax) && airTemperaturePossible(tmin);
  }
};

// Soil heat flux of month M of year K (MJ m-2 day-1), FAO-56 eqs. 43 and 44:
// from the months on either side, or from one side with twice the weight.
// January takes February's difference; December the next year's January.
float monthlySoilHeat(const MonthTemperature& T, int32_t M, int32_t K) {
  float t = 0.0f, prev = 0.0f, next = 0.0f;
  if (!T.value(M, K, t)) return 0.0f;
  if (M == 1) return T.value(2, K, next) ? monthSoilHeatAround(t, next) : 0.0f;
  const bool hasPrev = T.value(M - 1, K, prev);
  const bool hasNext = M == 12 ? T.value(1, K + 1, next) : T.value(M + 1, K, next);
  if (hasPrev && hasNext) return monthSoilHeatAround(prev, next);
  if (hasPrev) return monthSoilHeatAfter(prev, t);
  if (hasNext) return monthSoilHeatAround(t, next);
  return 0.0f;
}

}  // namespace

void TESTA_FICHEIROS(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, STATION_FILE_HEADS& h,
                     COMMON_PERIOD& c, FArray<int32_t, kStationFiles>& IUNI, int32_t& IERR) {
  c.IANOINMAX = 0;
  c.IANOFIMIN = 4000;
  c.IMESINMAX = 0;
  c.IMESFIMIN = 13;
  int32_t lastWithFile = 0;
  for (int32_t k = 1; k <= kStationFiles; ++k) {
    if (isNoFile(NOMFIC(k))) {
      h.IFALTA(k) = 1;
      continue;
    }
    const std::string name = fileName(NOMFIC(k));
    if (rt.units.open(k, name, FileStatus::Old) != IoStatus::Ok) {
      showOpenError(rt, NOMFIC(k));
      IERR = 4;
      return;
    }
    FileHead head{h.ITP(k), 1, h.NANO(k), h.IMESI(k), h.IMESF(k), h.IAN1(k)};
    const bool read = readHead(rt, k, k, head);
    h.ITP(k) = head.ITP;
    h.NANO(k) = head.NANO;
    h.IMESI(k) = head.MESI;
    h.IMESF(k) = head.MESF;
    h.IAN1(k) = head.NAN1;
    if (!read) {
      rt.units.close(k);
      showHeaderError(rt, NOMFIC(k));
      IERR = 5;
      return;
    }
    IUNI(k) = k >= kWindFile ? head.IUNI : 1;
    c.IMESINMAX = std::max(c.IMESINMAX, h.IMESI(k));
    c.IMESFIMIN = std::min(c.IMESFIMIN, h.IMESF(k));
    h.IANOF(k) = h.IAN1(k) + h.NANO(k) - 1;
    c.IANOFIMIN = std::min(c.IANOFIMIN, h.IANOF(k));
    c.IANOINMAX = std::max(c.IANOINMAX, h.IAN1(k));
    if (lastWithFile > 0 && h.ITP(k) != h.ITP(lastWithFile)) {
      rt.units.write(kScreenUnit, "(1X, 'Passos de tempo diferentes nos ficheiros:', /, A104, /, A104)",
                     fitField(NOMFIC(k), kFileNameLength), fitField(NOMFIC(lastWithFile), kFileNameLength));
      IERR = 1;
      rt.units.close(k);
      return;
    }
    rt.units.close(k);
    h.IFALTA(k) = 0;
    lastWithFile = k;
  }
  if (c.IANOFIMIN < c.IANOINMAX) {
    rt.units.writeFree(kScreenUnit,
                       std::string("nao há possibilidade de calculo porque não há nenhum  ano comum a todos os ficheiros"));
    IERR = 2;
  } else if (c.IMESFIMIN < c.IMESINMAX) {
    rt.units.writeFree(kScreenUnit,
                       std::string("nao há possibilidade de calculo porque não há nenhum  mês comum a todos os ficheiros"));
    IERR = 3;
  } else {
    rt.units.writeFree(kScreenUnit, std::string("1º e ultimo ano da série"), c.IANOINMAX, c.IANOFIMIN);
    rt.units.writeFree(kScreenUnit, std::string("1º e ultimo MÊS da série"), c.IMESINMAX, c.IMESFIMIN);
    c.ITEMPO = h.ITP(kTmaxFile);
  }
}

void LEITURA_DE_FICHEIROS(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, int32_t IANOIN,
                          int32_t IANOFIM, FArray<CLIMATE_MATRIX, kStationFiles>& DADOS, int32_t& IERR) {
  IERR = 0;
  std::string line;
  std::vector<float> row;
  for (int32_t k = 1; k <= kStationFiles; ++k) {
    if (isNoFile(NOMFIC(k))) continue;
    const std::string name = fileName(NOMFIC(k));
    if (rt.units.open(k, name, FileStatus::Old) != IoStatus::Ok) {
      showOpenError(rt, NOMFIC(k));
      IERR = 1;
      return;
    }
    FileHead head;
    if (!readHead(rt, k, k, head)) {
      rt.units.close(k);
      showHeaderError(rt, NOMFIC(k));
      IERR = 2;
      return;
    }
    const int32_t ITEMPO = head.ITP, NANO = head.NANO, MESI = head.MESI, MESF = head.MESF, NAN1 = head.NAN1;
    const int32_t nMonths = MESF - MESI + 1;
    int32_t K = 0;
    for (int32_t J = 1; J <= NANO && nMonths > 0; ++J) {
      const int32_t year = J + NAN1 - 1;
      if (J > 1 && ITEMPO != kMonthlyStep) {
        int32_t yearRecord = 0;
        const IoStatus s = rt.units.readFree(k, yearRecord);
        if (s != IoStatus::Ok) {
          rt.units.close(k);
          if (s == IoStatus::End) {
            showEndOfFile(rt, NOMFIC(k), J, 0);
            IERR = 3;
          } else {
            showReadError(rt, NOMFIC(k), J, 0);
            IERR = 4;
          }
          return;
        }
      }
      if (year > IANOFIM) break;
      const bool kept = year >= IANOIN;
      if (kept) ++K;
      for (int32_t L = 1; L <= ITEMPO; ++L) {
        if (rt.units.readRecord(k, line) != IoStatus::Ok) {
          rt.units.close(k);
          showEndOfFile(rt, NOMFIC(k), J, L);
          IERR = 3;
          return;
        }
        commasToPoints(line);
        row.assign(static_cast<std::size_t>(nMonths), 0.0f);
        const IoStatus s = rt.units.readFreeFrom(line, std::span<float>(row.data(), row.size()));
        if (s != IoStatus::Ok) {
          rt.units.close(k);
          if (s == IoStatus::End) {
            showEndOfFile(rt, NOMFIC(k), J, L);
            IERR = 3;
          } else {
            showReadError(rt, NOMFIC(k), J, L);
            IERR = 4;
          }
          return;
        }
        if (!kept) continue;
        for (int32_t M = MESI; M <= MESF; ++M) {
          const float v = row[static_cast<std::size_t>(M - MESI)];
          DADOS(k)((M - 1) * ITEMPO + L, K) = slotExists(ITEMPO, M, L, year) ? v : kNoValue;
        }
      }
    }
    rt.units.close(k);
  }
}

void EVAPAV_STANDARD(Runtime& rt, const FArray<std::string, kStationFiles>& NOMFIC, STANDARD_ET0_DATA& data,
                     FArray<int32_t, kStationFiles>& IUNI, STANDARD_ET0_STATION& st, const COMMON_PERIOD& common,
                     int32_t& IHARGREAVES, int32_t& IERR) {
  IERR = 0;
  const int32_t NANOS = common.IANOFIMIN - common.IANOINMAX + 1;
  const int32_t ITEMPO = common.ITEMPO;
  // A station without radiation nor wind file may carry kRs in its
  // anemometer record; with a wind file that record is the anemometer's height.
  if (st.IFALTA_RAD == 1 && st.IFALTA_VEN == 1 && st.ANEM < 0.2f) st.RKH = st.ANEM;
  st.RKH = krsWithinRange(st.RKH);
  IHARGREAVES = st.IFALTA_HUM == 1 && st.IFALTA_VEN == 1 && st.IFALTA_RAD == 1 ? 1 : 0;

  float CV = 1.0f;
  if (st.IFALTA_VEN == 0) {
    (void)windSpeedFactor(st.ANEM, CV);  // the driver refuses heights that give none
  } else {
    IUNI(kWindFile) = 1;
  }
  if (st.IFALTA_RAD == 1) IUNI(kRadiationFile) = kEstimatedRadiationCode;

  // The files this computation takes its values from.
  std::vector<int32_t> used{kTmaxFile};
  if (st.ITMED == 0) used.push_back(kTminFile);
  // A humidity a file leaves without value is estimated (humidityOf).
  if (st.IFALTA_VEN == 0) used.push_back(kWindFile);
  // A radiation a file leaves without value is estimated (radiationOf).

  // The temperature files' months, for the soil heat flux of monthly data.
  int32_t tFirst = data.heads.IMESI(kTmaxFile), tLast = data.heads.IMESF(kTmaxFile);
  if (st.ITMED == 0) {
    tFirst = std::max(tFirst, data.heads.IMESI(kTminFile));
    tLast = std::min(tLast, data.heads.IMESF(kTminFile));
  }
  const MonthTemperature monthT{data, st.ITMED, tFirst, tLast, NANOS};

  SolarDays solar(st.RLAT);
  // The slots whose radiation or humidity was estimated, named once at the end.
  EstimatesNote estimates;
  for (int32_t K = 1; K <= NANOS; ++K) {
    const int32_t IANO = common.IANOINMAX + K - 1;
    int32_t dayOfYear = 0;
    for (int32_t M = 1; M <= 12; ++M) {
      for (int32_t L = 1; L <= ITEMPO; ++L) {
        const int32_t N = (M - 1) * ITEMPO + L;
        // The day of the year counts by the calendar, whatever the files hold.
        int32_t day = 0;
        if (ITEMPO == kMonthlyStep) {
          day = dayOfYear + daysInMonth(M, IANO) / 2;
          dayOfYear += daysInMonth(M, IANO);
        } else if (ITEMPO == kTenDayStep) {
          day = dayOfYear + tenDayDays(M, L, IANO) / 2;
          dayOfYear += tenDayDays(M, L, IANO);
        } else {
          if (!slotExists(ITEMPO, M, L, IANO)) {
            data.ET0(N, K) = kNoValue;
            continue;
          }
          day = ++dayOfYear;
        }
        if (M < common.IMESINMAX || M > common.IMESFIMIN) continue;

        // A value a file does not hold (-77, as the program's own conversions
        // pad their files): the slot is reported, keeps -77 and keeps its
        // place in the calendar; the others go on.
        if (const int32_t f = fileWithoutValue(data, used, N, K); f != 0) {
          showSlotWithoutValue(rt, NOMFIC(f), slotText(rt, IANO, M, L, ITEMPO));
          data.ET0(N, K) = kNoValue;
          continue;
        }

        float RAD = 0.0f, RN = 0.0f;
        solar.get(day, RAD, RN);
        const float TEMA = data.DADOS(kTmaxFile)(N, K);
        const float TEMI = st.ITMED == 0 ? data.DADOS(kTminFile)(N, K) : TEMA;
        const float T = st.ITMED == 0 ? (TEMA + TEMI) * 0.5f : TEMA;
        if (st.ITMED == 0 && TEMI > TEMA) {
          showRefusedSlot(rt, TEMA, TEMI, IANO, M, N, ITEMPO);
          data.ET0(N, K) = kNoValue;
          continue;
        }

        float et0 = 0.0f;
        Et0MonTerms computed;  // the terms of a slot refused for its result
        std::string humidityNamed;  // the humidity it was computed with, named as what it is
        Et0Status status = Et0Status::ok;
        if (IHARGREAVES == 1) {
          status = ET0HARG(TEMA, TEMI, RAD, st.RKH, et0);
        } else {
          Et0MonInput in;
          in.CV = CV;
          in.RA = RAD;
          // The slot's radiation, decided with every other station's: a
          // reading missing (-77, negative) takes eq. 50, and is named; a
          // station without radiation file takes eq. 50 without a word.
          RadiationReadings rad;
          rad.column = st.IFALTA_RAD == 0;
          if (rad.column) rad.read = data.DADOS(kRadiationFile)(N, K);
          rad.IUNRAD = IUNI(kRadiationFile);
          // Totals of the period are brought to one day first.
          rad.periodDays = periodDays(ITEMPO, M, L, IANO);
          rad.sky = {st.ITMED == 0, TEMA, TEMI, RAD, RN, st.RKH};
          rad.negativeNet = NegativeNet::reading;
          rad.matrixFile = true;
          const RadiationDecision radiation = decideRadiation(rad);
          const std::string when = slotText(rt, IANO, M, L, ITEMPO);
          const RadiationRoute route{
              when,
              {shownLine(kRadiationReportTitle), shownLine(NOMFIC(kRadiationFile)), when},
              [&](const std::vector<std::string>& lines) {
                showRadiationReport(rt, NOMFIC(kRadiationFile), lines, when);
              },
              {}};
          if (!routeRadiation(radiation, rad, estimates, route)) {
            data.ET0(N, K) = kNoValue;
            continue;
          }
          in.RINS = radiation.RINS;
          in.IUNINS = radiation.IUNINS;
          // Sunshine hours per day above those the day has stop the
          // computation: the file's unit is wrong (hours of the month?).
          if (radiation.equation == RadiationEquation::asRead && rad.IUNRAD == 1 && in.RINS > 1.0f) {
            SALTA(rt);
            rt.units.write(kScreenUnit,
                           "(/, /, 'ERRO no ficheiro da radiação. O valor da insolação relativa indicado: ', F5.1, "
                           "' é > 1', /, 'Se os valores estão em horas de sol, a unidade da insolação é 0', /, "
                           "'VERIFIQUE AS UNIDADES NO FICHIRO DA RADIAÇÃO')",
                           in.RINS);
            rt.units.write(kScreenUnit, "(A)", slotText(rt, IANO, M, L, ITEMPO));
            ENTER(rt);
            IERR = 1;
            return;
          }
          in.VENTO = st.IFALTA_VEN == 0 ? data.DADOS(kWindFile)(N, K) : st.RVENTO;
          in.IUNVEN = IUNI(kWindFile);
          if (!humidityOf(rt, NOMFIC, data, st, N, K, TEMA, TEMI, slotText(rt, IANO, M, L, ITEMPO), in,
                          humidityNamed, estimates)) {
            data.ET0(N, K) = kNoValue;
            continue;
          }
          in.TEMP = T;
          in.ALTIT = st.ALTITUDE;
          in.TMAX = TEMA;
          in.TMIN = TEMI;
          in.G = ITEMPO == kMonthlyStep ? monthlySoilHeat(monthT, M, K) : 0.0f;
          in.RN = RN;
          in.ITEMP = st.ITMED == 0 ? 2 : 1;
          Et0Coefficients coefs = kFao56Coefficients;
          Et0MonTerms terms;
          status = ET0MON(in, coefs, terms, &computed);
          if (status == Et0Status::ok) et0 = terms.et0;
        }
        if (status != Et0Status::ok) {
          // A slot whose values give no ET0 keeps the mark of no value; the
          // others go on.
          showSlotWithoutEt0(rt, status, slotText(rt, IANO, M, L, ITEMPO), ITEMPO, &computed, humidityNamed);
          data.ET0(N, K) = kNoValue;
          continue;
        }
        data.ET0(N, K) = keptEt0(rt, et0, slotText(rt, IANO, M, L, ITEMPO), ITEMPO);
      }
    }
  }
  estimates.show(rt, {});
}

namespace {

// Reads a number record after its comment; false when either is missing or
// the record holds no number.
bool stationNumber(Runtime& rt, float& value) {
  std::string record;
  if (rt.units.readRecord(kStationUnit, record) != IoStatus::Ok) return false;
  if (rt.units.readRecord(kStationUnit, record) != IoStatus::Ok) return false;
  if (trimBlanks(record).empty()) return false;
  commasToPoints(record);
  return rt.units.readFreeFrom(record, value) == IoStatus::Ok;
}

void showValueError(Runtime& rt, int32_t code, float value, bool isNumber, const std::string& why = {}) {
  std::string shown;
  if (isNumber) rt.units.formatTo(shown, "(F10.2)", value);
  SUBERROS(rt, code, shown, why);
  ENTER(rt);
}

bool exists(Runtime& rt, const std::string& field) { return rt.units.fileExists(fileName(field)); }

void writeEt0File(Runtime& rt, const COMMON_PERIOD& c, int32_t NANOS, const CLIMATE_MATRIX& ET0) {
  constexpr int32_t u = kStandardEt0Unit;
  rt.units.writeFree(u, c.ITEMPO);
  rt.units.write(u, "(I2, A1, I2, A1, I2)", NANOS, '\t', c.IMESINMAX, '\t', c.IMESFIMIN);
  rt.units.write(u, "(I4)", c.IANOINMAX);
  std::vector<OutItem> items;
  for (int32_t K = 1; K <= NANOS; ++K) {
    if (c.ITEMPO != kMonthlyStep && K > 1) rt.units.writeFree(u, c.IANOINMAX + K - 1);
    for (int32_t L = 1; L <= c.ITEMPO; ++L) {
      items.clear();
      for (int32_t M = c.IMESINMAX; M <= c.IMESFIMIN; ++M) {
        items.emplace_back(ET0((M - 1) * c.ITEMPO + L, K));
        items.emplace_back('\t');
      }
      rt.units.writeItems(u, "(12(F6.2, A1))", items);
    }
  }
}

}  // namespace

void EVAPSTANDARD(Runtime& rt, std::string NOMEST, int32_t& IERR, STANDARD_ET0_METHOD& method) {
  auto& [IHARGREAVES, IFALTA_HUM, IFALTA_VEN, IFALTA_RAD, ITMED] = method;
  IHARGREAVES = IFALTA_HUM = IFALTA_VEN = IFALTA_RAD = 0;
  ITMED = 0;
  IERR = 1;
  auto fail = [&](int32_t code, const std::string& name) {
    rt.units.close(kStationUnit);
    SUBERROS(rt, code, name);
    ENTER(rt);
  };
  DETETA_EXT(NOMEST);
  if (!exists(rt, NOMEST)) {
    SUBERROS(rt, kMsgNoStationFile, NOMEST);
    ENTER(rt);
    return;
  }
  if (rt.units.open(kStationUnit, fileName(NOMEST), FileStatus::Old) != IoStatus::Ok) {
    SUBERROS(rt, kMsgNoStationFile, NOMEST);
    ENTER(rt);
    return;
  }
  FArray<std::string, kStationFiles> NOMFIC;
  std::string record;
  bool complete = rt.units.readRecord(kStationUnit, record) == IoStatus::Ok &&
                  rt.units.readRecord(kStationUnit, record) == IoStatus::Ok;
  for (int32_t k = 1; k <= kStationFiles && complete; ++k) {
    complete = rt.units.readRecord(kStationUnit, NOMFIC(k)) == IoStatus::Ok;
    NOMFIC(k) = fitField(NOMFIC(k), kFileNameLength);
  }
  std::string CODSAI1;
  complete = complete && rt.units.readRecord(kStationUnit, record) == IoStatus::Ok &&
             rt.units.readRecord(kStationUnit, CODSAI1) == IoStatus::Ok;
  if (!complete) {
    rt.units.close(kStationUnit);
    rt.units.write(kScreenUnit, "(1X, 'ERRO na leitura dos dados iniciais do ficheiro', /, 1X, A80)",
                   shown80(NOMEST));
    ENTER(rt);
    return;
  }

  STANDARD_ET0_STATION st;
  DETETA_EXT(NOMFIC(kTmaxFile));
  if (!exists(rt, NOMFIC(kTmaxFile))) return fail(kMsgNoTmaxFile, NOMFIC(kTmaxFile));
  if (isNoFile(NOMFIC(kTminFile))) {
    ITMED = 1;
  } else {
    DETETA_EXT(NOMFIC(kTminFile));
    if (!exists(rt, NOMFIC(kTminFile))) return fail(kMsgNoTminFile, NOMFIC(kTminFile));
  }
  if (isNoFile(NOMFIC(kHumMaxFile)) && isNoFile(NOMFIC(kHumMinFile))) {
    IFALTA_HUM = 1;
  } else {
    const bool mean = isNoFile(NOMFIC(kHumMinFile));
    DETETA_EXT(NOMFIC(kHumMaxFile));
    if (!exists(rt, NOMFIC(kHumMaxFile))) return fail(mean ? kMsgNoHumMeanFile : kMsgNoHumMaxFile, NOMFIC(kHumMaxFile));
    if (!mean) {
      DETETA_EXT(NOMFIC(kHumMinFile));
      LIMPA(NOMFIC(kHumMinFile));
      NOMFIC(kHumMinFile) = fitField(NOMFIC(kHumMinFile), kFileNameLength);
      if (!exists(rt, NOMFIC(kHumMinFile))) return fail(kMsgNoHumMinFile, NOMFIC(kHumMinFile));
      st.IHUMMIN = 1;
    }
  }
  if (isNoFile(NOMFIC(kWindFile))) {
    IFALTA_VEN = 1;
  } else {
    DETETA_EXT(NOMFIC(kWindFile));
    if (!exists(rt, NOMFIC(kWindFile))) return fail(kMsgNoWindFile, NOMFIC(kWindFile));
  }
  if (isNoFile(NOMFIC(kRadiationFile))) {
    IFALTA_RAD = 1;
  } else {
    DETETA_EXT(NOMFIC(kRadiationFile));
    if (!exists(rt, NOMFIC(kRadiationFile))) return fail(kMsgNoRadiationFile, NOMFIC(kRadiationFile));
  }
  // Without a minimum temperature the mean temperature serves only
  // Penman-Monteith with measured humidity and radiation.
  if (ITMED == 1 && (IFALTA_HUM == 1 || IFALTA_RAD == 1)) {
    rt.units.close(kStationUnit);
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, /, 1X, 'ERRO!!! A estação não tem ficheiro da temperatura mínima:', /, 1X, A80, /, 1X, "
                   "'a temperatura do ficheiro da máxima é tomada como a média, e a ETo precisa então', /, 1X, "
                   "'dos ficheiros da humidade relativa e da radiação (ou insolação).')",
                   shown80(NOMEST));
    ENTER(rt);
    return;
  }

  std::string code(trimBlanks(CODSAI1));
  if (const std::size_t dot = code.rfind('.'); dot != std::string::npos) code.resize(dot);
  // The output code is a file name in the data folder.
  if (codeLeavesFolder(code)) {
    rt.units.close(kStationUnit);
    refuseCodeLeavingFolder(rt, code);
    ENTER(rt);
    return;
  }
  const std::string et0Name = LIMPAM(code, "ET0");

  float TLAT = 0.0f;
  const bool latRead = stationNumber(rt, TLAT);
  if (!latRead || TLAT < -90.0f || TLAT > 90.0f) {
    rt.units.close(kStationUnit);
    return showValueError(rt, kMsgBadLatitude, TLAT, latRead);
  }
  st.RLAT = latitudeRadians(TLAT);
  const bool altRead = stationNumber(rt, st.ALTITUDE);
  if (!altRead || !(st.ALTITUDE >= kLowestAltitude && st.ALTITUDE <= kHighestAltitude)) {
    rt.units.close(kStationUnit);
    return showValueError(rt, kMsgBadAltitude, st.ALTITUDE, altRead);
  }
  const bool anemRead = stationNumber(rt, st.ANEM);
  // With a wind file the record is the height the wind is brought to 2 m
  // from, within the one range of every station's anemometer; without one it
  // is not a height the computation uses (it may carry kRs).
  if (anemRead && IFALTA_VEN == 0 && !withinLimit(limits::kAnemometerHeight, st.ANEM)) {
    rt.units.close(kStationUnit);
    return showValueError(rt, kMsgBadAnemometer, st.ANEM, anemRead, limitReason(limits::kAnemometerHeight, st.ANEM));
  }
  if (!anemRead || !(st.ANEM >= 0.0f && st.ANEM <= kHighestStationAnemometer)) {
    rt.units.close(kStationUnit);
    return showValueError(rt, kMsgBadAnemometer, st.ANEM, anemRead);
  }
  if (!stationNumber(rt, st.RKH)) st.RKH = 0.0f;  // taken as 0.17 by the computation
  rt.units.close(kStationUnit);
  st.IFALTA_HUM = IFALTA_HUM;
  st.IFALTA_VEN = IFALTA_VEN;
  st.IFALTA_RAD = IFALTA_RAD;
  st.ITMED = ITMED;

  auto data = std::make_unique<STANDARD_ET0_DATA>();
  FArray<int32_t, kStationFiles> IUNI{};
  COMMON_PERIOD common;
  int32_t status = 0;
  // The checks and the reading write under one another on a clear screen:
  // below the station's display their messages would fall off the window.
  SALTA(rt);
  TESTA_FICHEIROS(rt, NOMFIC, data->heads, common, IUNI, status);
  if (status != 0) {
    ENTER(rt);
    return;
  }
  const int32_t NANOS = common.IANOFIMIN - common.IANOINMAX + 1;
  if (NANOS > kMaxStandardYears) {
    rt.units.write(kScreenUnit, "(1X, 'ERRO!!! O período comum aos ficheiros tem mais de 99 anos')");
    ENTER(rt);
    return;
  }
  LEITURA_DE_FICHEIROS(rt, NOMFIC, common.IANOINMAX, common.IANOFIMIN, data->DADOS, status);
  if (status > 0) {
    ENTER(rt);
    IERR = status;
    return;
  }
  st.RVENTO = kMissingWindSpeed;
  EVAPAV_STANDARD(rt, NOMFIC, *data, IUNI, st, common, IHARGREAVES, status);
  if (status != 0) return;

  // The station's own files are its inputs; the names "n" of absent ones name none of them.
  if (!mayWriteStationOutputs(rt, {et0Name},
                              {fileName(NOMEST), fileName(NOMFIC(1)), fileName(NOMFIC(2)), fileName(NOMFIC(3)),
                               fileName(NOMFIC(4)), fileName(NOMFIC(5)), fileName(NOMFIC(6))}))
    return;
  if (rt.units.open(kStandardEt0Unit, et0Name, FileStatus::Staged) != IoStatus::Ok) {
    showOutputNotCreated(rt, et0Name);
    return;
  }
  writeEt0File(rt, common, NANOS, data->ET0);
  std::string failed;
  const int units[] = {kStandardEt0Unit};
  const IoStatus committed = rt.units.commit(units, failed);
  rt.units.close(kStandardEt0Unit);
  if (committed != IoStatus::Ok) {
    showOutputNotCreated(rt, et0Name);
    return;
  }
  rt.units.writeFree(kScreenUnit);
  rt.units.write(kScreenUnit, "(1X, 'Criado o ficheiro com formato ZORVAL:', /, 1X, A104)",
                 fitField(et0Name, kFileNameLength));
  ENTER(rt);
  IERR = 0;
}

}  // namespace zorval
