#include "et0/column_periods.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/error_catalogue.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "et0/et0_methods.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

// February has 28 days in every year here: the solar geometry of a month
// needs only its middle day.
const FArray<int32_t, 12> DIASMES = [] {
  FArray<int32_t, 12> d;
  const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) d(m) = days[m - 1];
  return d;
}();

// Ten-day periods: 10, 10 and the rest of the month.
const FArray<int32_t, 36> DIASDEC = [] {
  FArray<int32_t, 36> d;
  for (int32_t m = 1; m <= 12; ++m) {
    d(3 * m - 2) = 10;
    d(3 * m - 1) = 10;
    d(3 * m) = DIASMES(m) - 20;
  }
  return d;
}();

const FArray<std::string, 12> MESCAR = [] {
  FArray<std::string, 12> m;
  const char* names[12] = {"Jan.", "Fev.", "Mar.", "Abr.", "Mai.", "Jun.",
                           "Jul.", "Ago.", "Set.", "Out.", "Nov.", "Dez."};
  for (int32_t i = 1; i <= 12; ++i) m(i) = names[i - 1];
  return m;
}();

constexpr int32_t kSequenceBroken = 950;
constexpr int32_t kCellTextLength = 20;
constexpr float kNoNumberReport = -9999.0f;  // SUBERR's "valor lido: branco"

// Work tables by period number and year - 1900; one year more than the
// tables' last, into which a water year that starts in February runs.
using PeriodYearTable = FArray2<float, 372, kLastColumnYear - 1900 + 1>;

// Plausible ranges: a value outside is reported and used.
struct Range {
  float low, high;
  bool holds(float v) const { return v >= low && v <= high; }
};
constexpr Range kTmaxRange{0.0f, 50.0f};
constexpr Range kTminRange{-30.0f, 30.0f};
constexpr Range kHumMaxRange{10.0f, 100.0f};
constexpr Range kHumMinRange{2.0f, 100.0f};
constexpr Range kRadiationRange{0.0f, 5000000.0f};
constexpr Range kWindRange{0.0f, 300.0f};

// Wind taken when the data have no wind column: 2 m/s at 2 m.
constexpr float kDefaultWind = 2.0f;

// A cell of a record: its number and its text.
struct Cells {
  std::vector<float> V;
  std::vector<std::string> VCAR;
  float value(int32_t column) const { return V[static_cast<std::size_t>(column - 1)]; }
  const std::string& text(int32_t column) const { return VCAR[static_cast<std::size_t>(column - 1)]; }
  // A blank or a word reads -9999; an empty cell, or one the record does not
  // reach, reads 0 with a blank text. Neither is a number.
  bool holdsNumber(int32_t column) const {
    return value(column) != kCellNotNumber && !trimBlanks(text(column)).empty();
  }
};

// The highest column the station reads: each record is split into that many cells.
int32_t highestColumn(const COLUMN_STATION_READ& st) {
  int32_t n = st.ICOLAN;
  for (int32_t k = 1; k <= 8; ++k) n = std::max(n, st.ICOL(k));
  return std::max(n, 2);
}

// Day of the year at the middle of period NJ.
int32_t middleDay(int32_t NJ, bool tenDay) {
  int32_t before = 0;
  for (int32_t k = 1; k < NJ; ++k) before += tenDay ? DIASDEC(k) : DIASMES(k);
  return before + (tenDay ? DIASDEC(NJ) : DIASMES(NJ)) / 2;
}

int32_t monthOfTenDay(int32_t NJ) { return static_cast<int32_t>(static_cast<float>(NJ) / 3.0f - 0.1f) + 1; }

}  // namespace

void showRecordRefused(Runtime& rt, int32_t K, const std::string& NOMFIC, bool clear) {
  if (clear) SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, /, 1X, 'ERRO na linha nº ', I4, 'do ficheiro:', /, 1X, A80)", K, NOMFIC);
  ENTER(rt);
}

void showDataFileMessage(Runtime& rt, std::string_view layout, const std::string& NOMFIC) {
  SALTA(rt);
  rt.units.write(kScreenUnit, layout, NOMFIC);
  ENTER(rt);
}

void SUBERR(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR) {
  const std::string title = "DETECTADO ERRO NOS DADOS:";
  MENUT(rt, 4, 1, title, static_cast<int32_t>(title.size()), 1);
  const std::string label = fitField(VARIAV, 8);
  if (VALOR > -998.0f) {
    rt.units.write(kScreenUnit,
                   "(/, /, /, 'ERRO no coluna da: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: ', F10.4)",
                   label, IANO, NJ, VALOR);
  } else {
    rt.units.write(kScreenUnit, "(/, /, /, 'ERRO no coluna de: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: branco')",
                   label, IANO, NJ);
  }
  ENTER(rt);
}

void SELETMES(const std::string& text, int32_t& NJ, int32_t& IFLAG) {
  const std::string padded = fitField(text, 4);
  const bool longer = text.size() > 4 && !trimBlanks(std::string_view(text).substr(4)).empty();
  IFLAG = 1;
  if (longer) return;
  for (int32_t m = 1; m <= 12; ++m) {
    if (padded == MESCAR(m)) {
      NJ = m;
      IFLAG = 0;
      return;
    }
  }
}

namespace {

// One record's reading and computation; the loop and the arrangement are
// EVAPCOL_MES_DEC's.
class PeriodComputation {
 public:
  PeriodComputation(Runtime& rt, COLUMN_STATION_READ& st, int32_t IHARG, int32_t IDEC)
      : rt_(rt), st_(st), hargreaves_(IHARG == 1), tenDay_(IDEC == kTenDayPeriods),
        periods_(tenDay_ ? 36 : 12), ncells_(highestColumn(st)),
        RMATR_(std::make_unique<PeriodYearTable>()), RMATR_PRE_(std::make_unique<PeriodYearTable>()) {
    // A period without a record has no value: the first year may begin
    // before the data, and the last end after them.
    RMATR_->fill(kNoValue);
    RMATR_PRE_->fill(kNoValue);
    cells_.V.assign(static_cast<std::size_t>(ncells_), 0.0f);
    cells_.VCAR.assign(static_cast<std::size_t>(ncells_), std::string());
  }

  bool run(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series);

 private:
  enum class Outcome { Stored, End, Refused };
  bool readStart();
  Outcome record(int32_t K);
  bool yearAndPeriod(int32_t K, int32_t& year, int32_t& NJ);
  // A cell that must hold a number: false after SUBERR's blank report.
  bool numberCell(int32_t column, const char* label, int32_t year, int32_t NJ, float& value);
  void checkRange(const char* label, const Range& r, int32_t year, int32_t NJ, float value) {
    if (!r.holds(value)) SUBERR(rt_, label, year, NJ, value);
  }
  bool arrange(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series);

  Runtime& rt_;
  COLUMN_STATION_READ& st_;
  const bool hargreaves_;
  const bool tenDay_;
  const int32_t periods_;
  const int32_t ncells_;
  std::unique_ptr<PeriodYearTable> RMATR_, RMATR_PRE_;
  Cells cells_;
  bool hoursOfPeriod_ = false;
  float CV_ = 1.0f;
  float RLAT_ = 0.0f;
  // The sequence: the last record's year and period (0 before the first).
  int32_t year_ = 0, NJ_ = 0;
  int32_t MESI_ = 0;
  int32_t smallestYear_ = 0, largestYear_ = 0;
  float previousMean_ = 0.0f;
};

bool PeriodComputation::readStart() {
  // The sequential layout's first record: the year and period of the first
  // data record, empty cells kept.
  const CELL_LINE_FORMAT keep{'\t', kCellTextLength, 1};
  int32_t status = 0, NF = 0;
  LELINHACAR_N(rt_, kColumnDataUnit, 2, keep, cells_.V, cells_.VCAR, status, NF);
  const bool usable = status == kLineRead && cells_.holdsNumber(1) && cells_.holdsNumber(2) &&
                      cells_.value(1) >= kFirstColumnYear && cells_.value(1) < kLastColumnYear + 1 &&
                      cells_.value(2) >= 1 && cells_.value(2) < periods_ + 1;
  if (!usable) {
    showRecordRefused(rt_, 0, st_.NOMFIC, true);
    return false;
  }
  year_ = static_cast<int32_t>(cells_.value(1));
  const int32_t first = static_cast<int32_t>(cells_.value(2));
  MESI_ = tenDay_ ? monthOfTenDay(first) : first;
  NJ_ = first - 1;
  return true;
}

bool PeriodComputation::yearAndPeriod(int32_t K, int32_t& year, int32_t& NJ) {
  if (st_.ISEQ_INI == 1) {
    year = year_;
    NJ = NJ_ + 1;
    if (NJ > periods_) {
      NJ = 1;
      ++year;
    }
    if (year > kLastColumnYear) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return false;
    }
    return true;
  }
  const float y = cells_.value(st_.ICOLAN);
  if (!cells_.holdsNumber(st_.ICOLAN) || y < kFirstColumnYear || y >= kLastColumnYear + 1) {
    showRecordRefused(rt_, K, st_.NOMFIC, true);
    return false;
  }
  year = static_cast<int32_t>(y);
  const int32_t pc = st_.ICOL(1);
  const float p = cells_.value(pc);
  if (cells_.holdsNumber(pc)) {
    if (p < 1 || p >= periods_ + 1) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return false;
    }
    NJ = static_cast<int32_t>(p);
  } else {
    // A month may be written as its abbreviation.
    int32_t IFLAG = 1;
    if (!tenDay_ && p == kCellNotNumber) SELETMES(std::string(trimBlanks(cells_.text(pc))), NJ, IFLAG);
    if (IFLAG != 0) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return false;
    }
  }
  // Each record is the period after the one before.
  if (K > 1) {
    const bool wraps = NJ_ == periods_;
    const int32_t nextYear = wraps ? year_ + 1 : year_;
    const int32_t nextNJ = wraps ? 1 : NJ_ + 1;
    if (year != nextYear || NJ != nextNJ) {
      std::string text;
      rt_.units.formatTo(text, "(I4, '/', I2)", year, NJ);
      SUBERROS(rt_, kSequenceBroken, text);
      showRecordRefused(rt_, K, st_.NOMFIC, false);
      return false;
    }
  } else {
    MESI_ = tenDay_ ? monthOfTenDay(NJ) : NJ;
  }
  return true;
}

bool PeriodComputation::numberCell(int32_t column, const char* label, int32_t year, int32_t NJ, float& value) {
  if (!cells_.holdsNumber(column)) {
    SUBERR(rt_, label, year, NJ, kNoNumberReport);
    return false;
  }
  value = cells_.value(column);
  return true;
}

PeriodComputation::Outcome PeriodComputation::record(int32_t K) {
  const CELL_LINE_FORMAT format{'\t', kCellTextLength, 0};
  int32_t status = 0, NF = 0;
  LELINHACAR_N(rt_, kColumnDataUnit, ncells_, format, cells_.V, cells_.VCAR, status, NF);
  if (status == kLineEndOrEmpty) return Outcome::End;
  if (status != kLineRead) {
    showRecordRefused(rt_, K, st_.NOMFIC, true);
    return Outcome::Refused;
  }
  int32_t year = 0, NJ = 0;
  if (!yearAndPeriod(K, year, NJ)) return Outcome::Refused;
  if (K == 1) smallestYear_ = largestYear_ = year;
  smallestYear_ = std::min(smallestYear_, year);
  largestYear_ = std::max(largestYear_, year);
  year_ = year;
  NJ_ = NJ;

  float RAD = 0.0f, RN = 0.0f;
  SOLDAV(RLAT_, RAD, RN, middleDay(NJ, tenDay_), 1);

  const FArray<int32_t, 8>& col = st_.ICOL;
  if (!cells_.holdsNumber(col(2))) {
    showRecordRefused(rt_, K, st_.NOMFIC, true);
    return Outcome::Refused;
  }
  const float TMAX = cells_.value(col(2));
  checkRange("Temp.Mmax", kTmaxRange, year, NJ, TMAX);
  float TMIN = 0.0f, T = TMAX;
  int32_t ITEMP = 1;
  if (col(3) > 0) {
    if (!cells_.holdsNumber(col(3))) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return Outcome::Refused;
    }
    TMIN = cells_.value(col(3));
    checkRange("Temp.Mmin", kTminRange, year, NJ, TMIN);
    if (TMIN > TMAX) {
      SUBERR(rt_, "Tmin>Tmax", year, NJ, TMIN);
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return Outcome::Refused;
    }
    T = (TMAX + TMIN) * 0.5f;
    ITEMP = 2;
  }
  if (K == 1) previousMean_ = T;
  // Rain that is no number, or below 0, is no rain.
  float rain = 0.0f;
  if (col(8) > 0 && cells_.holdsNumber(col(8))) rain = std::max(cells_.value(col(8)), 0.0f);

  float ET0 = 0.0f;
  if (hargreaves_) {
    if (st_.RKH == 0.0f) st_.RKH = kDefaultKrs;
    if (ET0HARG(TMAX, TMIN, RAD, st_.RKH, ET0) != Et0Status::ok) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return Outcome::Refused;
    }
  } else {
    float HUMMAX = 0.0f, HUMMIN = 0.0f;
    if (col(4) > 0) {
      if (!numberCell(col(4), "Humi.Max", year, NJ, HUMMAX)) {
        showRecordRefused(rt_, K, st_.NOMFIC, true);
        return Outcome::Refused;
      }
      checkRange("Humi.Max", kHumMaxRange, year, NJ, HUMMAX);
      if (col(5) > 0) {
        if (!numberCell(col(5), "Humi.Min", year, NJ, HUMMIN)) {
          showRecordRefused(rt_, K, st_.NOMFIC, true);
          return Outcome::Refused;
        }
        checkRange("Humi.Min", kHumMinRange, year, NJ, HUMMIN);
      }
    } else {
      // The air at its minimum temperature taken as saturated.
      HUMMAX = 100.0f * E0(TMIN) / E0(T);
    }

    const int32_t days = tenDay_ ? DIASDEC(NJ) : DIASMES(NJ);
    float RADIAC = 0.0f;
    if (col(6) > 0) {
      if (!numberCell(col(6), "radiação", year, NJ, RADIAC)) {
        showRecordRefused(rt_, K, st_.NOMFIC, true);
        return Outcome::Refused;
      }
      // Radiation and sunshine of the whole period, per day of it.
      if (st_.IUNRAD == kLastRadiationCode) RADIAC /= static_cast<float>(days);
      if (!kRadiationRange.holds(RADIAC)) {
        SUBERR(rt_, "radiação", year, NJ, RADIAC);
        std::string reply;  // and the Enter key, as the program has always asked here
        rt_.units.readRecord(kScreenUnit, reply);
      }
      if (hoursOfPeriod_) RADIAC /= static_cast<float>(days);
    } else {
      // Rs = kRs sqrt(Tmax - Tmin) Ra, FAO-56 eq. 50.
      if (st_.RKH == 0.0f) st_.RKH = kDefaultKrs;
      RADIAC = st_.RKH * std::sqrt(TMAX - TMIN) * RAD;
      st_.IUNRAD = 3;
    }

    float VENTO = kDefaultWind;
    int32_t IUNVEN = kWindMetresPerSecond;
    float CV = 1.0f;  // the default is a speed at 2 m
    if (col(7) > 0) {
      if (!numberCell(col(7), "   Vento", year, NJ, VENTO)) {
        showRecordRefused(rt_, K, st_.NOMFIC, true);
        return Outcome::Refused;
      }
      IUNVEN = st_.IUNVENTO;
      CV = CV_;
    }
    checkRange("   Vento", kWindRange, year, NJ, VENTO);

    Et0MonInput in;
    CONVERT_UNIDADES_RADIACAO(st_.IUNRAD, RADIAC, RN, in.IUNINS, in.RINS);
    in.CV = CV;
    in.RA = RAD;
    in.HUMMAX = HUMMAX;
    in.HUMMIN = HUMMIN;
    in.VENTO = VENTO;
    in.TEMP = T;
    in.IUNVEN = IUNVEN;
    in.ALTIT = st_.ALTIT;
    in.TMAX = TMAX;
    in.TMIN = TMIN;
    // G = 0.14 (T month - T previous month), FAO-56 eq. 44; a ten-day
    // period stores no heat worth counting.
    in.G = tenDay_ ? 0.0f : 0.14f * (T - previousMean_);
    in.RN = RN;
    in.ITEMP = ITEMP;
    Et0Coefficients coefs{st_.C, st_.D, st_.A1, st_.B1, st_.A2, st_.B2, 0.23f};
    Et0MonTerms terms;
    if (ET0MON(in, coefs, terms) != Et0Status::ok) {
      showRecordRefused(rt_, K, st_.NOMFIC, true);
      return Outcome::Refused;
    }
    if (tenDay_)
      rt_.units.write(kEt0ReportUnit, "(1X, 'ANO:', I4, 4X, 'DEC:', I2)", year, NJ);
    else
      rt_.units.write(kEt0ReportUnit, "(1X, 'ANO:', I4, 4X, 'MES:', I2)", year, NJ);
    writeEt0MonReport(rt_, kEt0ReportUnit, terms);
    ET0 = terms.et0;
    previousMean_ = T;
  }
  (*RMATR_)(NJ, year - 1900) = ET0;
  if (col(8) > 0) (*RMATR_PRE_)(NJ, year - 1900) = rain;
  return Outcome::Stored;
}

bool PeriodComputation::arrange(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series) {
  int32_t NANOS = 0;
  if (largestYear_ > 0) NANOS = MESI_ <= 2 ? largestYear_ - smallestYear_ + 1 : largestYear_ - smallestYear_;
  if (NANOS <= 0) {
    showDataFileMessage(rt_, "(/, /, /, 1X, 'ERRO!!! O ficheiro de dados não tem nenhum ano completo:', /, 1X, A80)",
                        st_.NOMFIC);
    return false;
  }
  if (NANOS > CLIMATE_MATRIX::kYears) {
    showDataFileMessage(rt_, "(/, /, /, 1X, 'ERRO!!! O ficheiro de dados tem mais de 100 anos:', /, 1X, A80)",
                        st_.NOMFIC);
    return false;
  }
  // From the first month of the data, year after year, running on into the
  // next calendar year.
  int32_t period = tenDay_ ? (MESI_ - 1) * 3 + 1 : MESI_;
  int32_t column = smallestYear_ - 1900;
  for (int32_t K = 1; K <= NANOS; ++K) {
    for (int32_t J = 1; J <= periods_; ++J) {
      ET0(J, K) = (*RMATR_)(period, column);
      PRE(J, K) = (*RMATR_PRE_)(period, column);
      if (++period > periods_) {
        period = 1;
        ++column;
      }
    }
  }
  series.NANOS = NANOS;
  series.IANOINI = MESI_ <= 2 ? smallestYear_ : smallestYear_ + 1;
  series.MESI = MESI_;
  return true;
}

bool PeriodComputation::run(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series) {
  RLAT_ = st_.RRLAT * 3.1415927f / 180.0f;
  if (st_.IUNRAD == 0) {
    // Sunshine hours of the period: hours per day once divided.
    st_.IUNRAD = 1;
    hoursOfPeriod_ = true;
  }
  if (rt_.units.open(kColumnDataUnit, st_.NOMFIC, FileStatus::Old) != IoStatus::Ok) {
    showDataFileMessage(rt_, "(1X, 'erro!! na abertura do ficheiro:', /, 1X, A104)", st_.NOMFIC);
    return false;
  }
  std::string header;
  for (int32_t h = 1; h <= st_.NCABECA; ++h)
    if (rt_.units.readRecord(kColumnDataUnit, header) != IoStatus::Ok) break;
  if (st_.ISEQ_INI == 1 && !readStart()) {
    rt_.units.close(kColumnDataUnit);
    return false;
  }
  rt_.units.open(kEt0ReportUnit, kPartialResultsFile, FileStatus::Replace);
  if (st_.ANEM != 2.0f) windSpeedFactor(st_.ANEM, CV_);

  bool ok = true;
  for (int32_t K = 1; K <= kMostColumnRecords; ++K) {
    const Outcome o = record(K);
    if (o == Outcome::End) break;
    if (o == Outcome::Refused) {
      ok = false;
      break;
    }
  }
  rt_.units.close(kColumnDataUnit);
  const bool reportWritten = rt_.units.close(kEt0ReportUnit) == IoStatus::Ok;
  if (!ok) return false;
  if (!reportWritten) {
    showOutputNotCreated(rt_, kPartialResultsFile);
    return false;
  }
  return arrange(ET0, PRE, series);
}

}  // namespace

void showOutputNotCreated(Runtime& rt, const std::string& name) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, 1X, 'ERRO!!! Não foi possível criar o ficheiro:', /, 1X, A104)",
                 fitField(name, 104));
  ENTER(rt);
}

void EVAPCOL_MES_DEC(Runtime& rt, COLUMN_STATION_READ& station, int32_t IHARG, int32_t IDEC, CLIMATE_MATRIX& ET0,
                     CLIMATE_MATRIX& PRE, COLUMN_SERIES& series, int32_t& IERR) {
  IERR = 0;
  PeriodComputation computation(rt, station, IHARG, IDEC);
  if (!computation.run(ET0, PRE, series)) IERR = 1;
}

}  // namespace zorval
