#include "et0/column_periods.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/calendar.h"
#include "common/error_catalogue.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "et0/column_record.h"
#include "et0/et0_methods.h"
#include "et0/et0_report.h"
#include "et0/humidity_decision.h"
#include "et0/radiation_decision.h"

namespace zorval {

namespace {

// February has 28 days in every year here: the solar geometry of a month
// needs only its middle day. The calendar's tables of a common year, months
// and ten-day periods, January first.
const FArray<int32_t, 12>& DIASMES = calendarConstants().IDIAUX;
const FArray<int32_t, 36>& DIASDEC = calendarConstants().IDEAUX;

const FArray<std::string, 12> MESCAR = [] {
  FArray<std::string, 12> m;
  const char* names[12] = {"Jan.", "Fev.", "Mar.", "Abr.", "Mai.", "Jun.",
                           "Jul.", "Ago.", "Set.", "Out.", "Nov.", "Dez."};
  for (int32_t i = 1; i <= 12; ++i) m(i) = names[i - 1];
  return m;
}();

constexpr int32_t kCellTextLength = 20;
constexpr float kNoNumberReport = kNoNumberRead;  // SUBERR's "valor lido: branco"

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
constexpr Range kWindRange{0.0f, 300.0f};
constexpr const char* kNoRainNote = " Este período fica sem precipitação: -77 (sem valor) no ficheiro.";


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

// The head of a period in the note of the values estimated or doubtful: the
// column and the period as SUBERR names them; the lines under it name the
// value read.
std::string periodHead(const std::string& label, int32_t IANO, int32_t NJ) {
  return " coluna: \"" + std::string(trimBlanks(label)) + "\"  ano: " + std::to_string(IANO) + "   mes:" +
         (NJ < 10 ? " " : "") + std::to_string(NJ);
}

// The period an entry of the note belongs to.
std::string periodKey(int32_t IANO, int32_t NJ) { return std::to_string(IANO) + "/" + std::to_string(NJ); }

constexpr const char* kEnterKeyLine = "Carregue em Enter para continuar";

// After the click of a report's pause, the Enter key: the pause's line then
// says so in the click's place.
void waitForEnterKey(Runtime& rt) {
  const Rgb previous = rt.frame.setTextColor(kDarkRed);
  rt.frame.setTextPosition(kPauseRow, kPauseColumn);
  rt.frame.outText(kEnterKeyLine);
  rt.frame.setTextColor(previous);
  std::string reply;
  rt.units.readRecord(kScreenUnit, reply);
}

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

std::string SUBERR_HEADING(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR,
                           const std::string& cell) {
  const std::string label = fitField(VARIAV, 8);
  std::string text;
  // Only a cell that holds no number is blank, or named by its text as it
  // stands ("+5", "15-25"); any number read is named, -9999 and -99999 too,
  // in a wider field when F10.4 cannot hold it.
  if (std::isnan(VALOR) && !trimBlanks(cell).empty()) {
    rt.units.formatTo(text, "('ERRO no coluna de: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: \"', A, '\"')",
                      label, IANO, NJ, std::string(trimBlanks(cell).substr(0, 20)));
  } else if (std::isnan(VALOR)) {
    rt.units.formatTo(text, "('ERRO no coluna de: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: branco')", label,
                      IANO, NJ);
  } else if (VALOR > -10000.0f && VALOR < 100000.0f) {
    rt.units.formatTo(text, "('ERRO no coluna da: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: ', F10.4)",
                      label, IANO, NJ, VALOR);
  } else {
    rt.units.formatTo(text, "('ERRO no coluna da: \"', A8, '\"  ano: ', I4, '   mes:', I2, '   valor lido: ', A)", label,
                      IANO, NJ, limitValueText(VALOR));
  }
  return text;
}

void SUBERR(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR,
            const std::vector<std::string>& lines, const std::string& cell) {
  const std::string title = "DETECTADO ERRO NOS DADOS:";
  MENUT(rt, 4, 1, title, static_cast<int32_t>(title.size()), 1);
  rt.units.write(kScreenUnit, "(/, /, /, A)", SUBERR_HEADING(rt, VARIAV, IANO, NJ, VALOR, cell));
  for (std::size_t i = 0; i < lines.size(); ++i) rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", lines[i]);
  ENTER(rt);
}

void SUBERR(Runtime& rt, const std::string& VARIAV, int32_t IANO, int32_t NJ, float VALOR, const char* note,
            const char* note2) {
  std::vector<std::string> lines;
  if (note) lines.emplace_back(note);
  if (note2) lines.emplace_back(note2);
  SUBERR(rt, VARIAV, IANO, NJ, VALOR, lines);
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
    placed_.assign(static_cast<std::size_t>((kLastColumnYear - kFirstColumnYear + 1) * periods_), false);
  }

  bool run(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series);

 private:
  enum class Outcome { Stored, End, Refused };
  bool readStart();
  Outcome record(int32_t K);
  // The record's rain, or -77 after its report when it holds none.
  float rainOf(int32_t year, int32_t NJ);
  // The record's ET0, or -77 after the report of the value that gives none.
  // `follows`: the record is the period right after the one before.
  float et0Of(int32_t year, int32_t NJ, bool follows);
  std::size_t placeOf(int32_t NJ, int32_t year) const {
    return static_cast<std::size_t>((year - kFirstColumnYear) * periods_ + NJ - 1);
  }
  bool yearAndPeriod(int32_t K, int32_t& year, int32_t& NJ);
  // A cell that must hold a number: false after SUBERR's blank report, with
  // the line that the period gets no ET0.
  bool numberCell(int32_t column, const char* label, int32_t year, int32_t NJ, float& value);
  void checkRange(const char* label, const Range& r, int32_t year, int32_t NJ, float value) {
    if (!r.holds(value)) SUBERR(rt_, label, year, NJ, value);
  }
  // A temperature that holds the mark of no value (-77), or that no air has:
  // false after its report, with the line that the period gets no ET0.
  bool temperatureGiven(const char* label, int32_t year, int32_t NJ, float t) {
    if (t != kNoValue && withinLimit(limits::kAirTemperature, t)) return true;
    SUBERR(rt_, label, year, NJ, t, kSlotWithoutEt0);
    return false;
  }
  // The report of the period's humidity: the readings not used as read
  // (the first named in the heading, "branco" when its cell held no number),
  // the readings used but outside their plausible range, and what the
  // period takes; nothing when every reading was used as read and plausible.
  // A period whose readings were replaced goes to the note of the values
  // estimated, shown once at the end.
  void reportHumidity(const HumidityDecision& h, const HumidityReadings& r, int32_t year, int32_t NJ);
  bool arrange(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, COLUMN_SERIES& series);

  Runtime& rt_;
  COLUMN_STATION_READ& st_;
  const bool hargreaves_;
  const bool tenDay_;
  const int32_t periods_;
  const int32_t ncells_;
  std::unique_ptr<PeriodYearTable> RMATR_, RMATR_PRE_;
  Cells cells_;
  // The periods that a record has given, by year and period.
  std::vector<bool> placed_;
  // The periods whose radiation or humidity was estimated.
  EstimatesNote estimates_;
  bool hoursOfPeriod_ = false;
  float CV_ = 1.0f;
  float RLAT_ = 0.0f;
  // The sequence: the last record's year and period (0 before the first).
  int32_t year_ = 0, NJ_ = 0;
  int32_t MESI_ = 0;
  int32_t smallestYear_ = 0, largestYear_ = 0;
  float previousMean_ = 0.0f;
  bool previousMeanKnown_ = false;  // the last record gave a mean temperature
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
  // Each record has its own place by its year and period; a period given
  // twice leaves no way to tell which of the two is right.
  if (placed_[placeOf(NJ, year)]) {
    std::string text;
    rt_.units.formatTo(text, "(I4, '/', I2)", year, NJ);
    SUBERROS(rt_, kMsgSequenceBroken, text);
    showRecordRefused(rt_, K, st_.NOMFIC, false);
    return false;
  }
  if (K == 1) MESI_ = tenDay_ ? monthOfTenDay(NJ) : NJ;
  return true;
}

bool PeriodComputation::numberCell(int32_t column, const char* label, int32_t year, int32_t NJ, float& value) {
  if (!cells_.holdsNumber(column)) {
    SUBERR(rt_, label, year, NJ, kNoNumberReport, kSlotWithoutEt0);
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
  // The previous mean temperature counts for the soil heat only when this
  // record is the period right after it.
  const bool follows = K > 1 && ((NJ == NJ_ + 1 && year == year_) || (NJ == 1 && NJ_ == periods_ && year == year_ + 1));
  if (K == 1) smallestYear_ = largestYear_ = year;
  smallestYear_ = std::min(smallestYear_, year);
  largestYear_ = std::max(largestYear_, year);
  year_ = year;
  NJ_ = NJ;
  placed_[placeOf(NJ, year)] = true;

  // The rain is the record's own, whatever its temperatures hold.
  const FArray<int32_t, 8>& col = st_.ICOL;
  if (col(8) > 0) (*RMATR_PRE_)(NJ, year - 1900) = rainOf(year, NJ);

  const float ET0 = et0Of(year, NJ, follows);
  (*RMATR_)(NJ, year - 1900) = ET0;
  return Outcome::Stored;
}

float PeriodComputation::rainOf(int32_t year, int32_t NJ) {
  const int32_t column = st_.ICOL(8);
  // A rain that is not there (a blank, a word, a missing-value mark such as
  // -999) is not a dry period: the slot keeps -77, the mark of no value.
  if (!cells_.holdsNumber(column)) {
    SUBERR(rt_, "Precip.", year, NJ, kNoNumberReport, kNoRainNote);
    return kNoValue;
  }
  const float rain = cells_.value(column);
  // Rain above the world records of ten days or a month is no gauge's
  // reading: the run's reader refuses it, so the file does not hold it.
  const float most = (tenDay_ ? limits::kRainTenDays : limits::kRainMonth).highest;
  if (!(rain >= 0.0f && rain <= most)) {
    SUBERR(rt_, "Precip.", year, NJ, rain, kNoRainNote);
    return kNoValue;
  }
  return rain;
}

void PeriodComputation::reportHumidity(const HumidityDecision& h, const HumidityReadings& r, int32_t year,
                                       int32_t NJ) {
  auto label = [](HumidityReading reading) { return reading == HumidityReading::min ? "Humi.Min" : "Humi.Max"; };
  const std::vector<std::string> lines = humidityNoteLines(h, r);
  if (lines.empty()) return;
  if (h.count > 0 && h.equation != HumidityEquation::none) {
    const HumidityReplaced& first = h.replaced[0];
    estimates_.add(periodKey(year, NJ), {periodHead(label(first.reading), year, NJ)}, lines);
    return;
  }
  if (h.count > 0) {
    // The first reading not used as read in the heading, by its cell's text
    // where it holds no number; the note names it again, with the others.
    const HumidityReplaced& first = h.replaced[0];
    SUBERR(rt_, label(first.reading), year, NJ, first.read, lines, first.text);
    return;
  }
  const std::vector<HumidityDoubt> doubts = humidityDoubts(h, r);
  if (h.reported() || doubts.empty()) {
    SUBERR(rt_, "Humi.Max", year, NJ, kNoNumberRead, lines);
    return;
  }
  // Only doubtful readings: the first in the heading, as every range check,
  // and every one under it in the words of every path.
  SUBERR(rt_, label(doubts.front().reading), year, NJ, doubts.front().read, lines);
}

float PeriodComputation::et0Of(int32_t year, int32_t NJ, bool follows) {
  const bool previousKnown = follows && previousMeanKnown_;
  previousMeanKnown_ = false;
  float RAD = 0.0f, RN = 0.0f;
  SOLDAV(RLAT_, RAD, RN, middleDay(NJ, tenDay_), 1);

  const FArray<int32_t, 8>& col = st_.ICOL;
  // A measured cell that holds no number leaves the period without ET0.
  float TMAX = 0.0f;
  if (!numberCell(col(2), "Temp.Mmax", year, NJ, TMAX)) return kNoValue;
  if (!temperatureGiven("Temp.Mmax", year, NJ, TMAX)) return kNoValue;
  checkRange("Temp.Mmax", kTmaxRange, year, NJ, TMAX);
  // Without a minimum temperature the maximum temperature column holds the
  // mean one, and only measured humidity and radiation can give ET0 (the
  // station is refused before the computation otherwise).
  float TMIN = TMAX, T = TMAX;
  int32_t ITEMP = 1;
  if (col(3) > 0) {
    if (!numberCell(col(3), "Temp.Mmin", year, NJ, TMIN)) return kNoValue;
    if (!temperatureGiven("Temp.Mmin", year, NJ, TMIN)) return kNoValue;
    checkRange("Temp.Mmin", kTminRange, year, NJ, TMIN);
    if (TMIN > TMAX) {
      SUBERR(rt_, "Tmin>Tmax", year, NJ, TMIN, kSlotWithoutEt0);
      return kNoValue;
    }
    T = (TMAX + TMIN) * 0.5f;
    ITEMP = 2;
  }
  const float previousMean = previousKnown ? previousMean_ : T;
  previousMean_ = T;
  previousMeanKnown_ = airTemperaturePossible(TMAX) && airTemperaturePossible(TMIN);

  std::string when;
  if (tenDay_)
    rt_.units.formatTo(when, "(1X, 'Ano: ', I4, '   decêndio: ', I2)", year, NJ);
  else
    rt_.units.formatTo(when, "(1X, 'Ano: ', I4, '   mês: ', I2)", year, NJ);

  if (hargreaves_) {
    float ET0 = 0.0f;
    const Et0Status s = ET0HARG(TMAX, TMIN, RAD, st_.RKH, ET0);
    if (s != Et0Status::ok) {
      showSlotWithoutEt0(rt_, s, when, tenDay_ ? kTenDayStep : kMonthlyStep);
      return kNoValue;
    }
    return keptEt0(rt_, ET0, when, tenDay_ ? kTenDayStep : kMonthlyStep);
  }

  // The period's humidity, decided with every other station's. A reading
  // not used as read, and a reading used but outside its plausible range,
  // are reported together: one report for the period.
  const HumidityReadings readings = humidityReadingsOf(cells_, col, TMAX, TMIN);
  const HumidityDecision humidity = decideHumidity(readings);
  reportHumidity(humidity, readings, year, NJ);
  if (humidity.equation == HumidityEquation::none) return kNoValue;
  const float HUMMAX = humidity.HUMMAX, HUMMIN = humidity.HUMMIN;

  // The period's radiation, decided with every other station's: a reading
  // that is missing takes eq. 50 for this period only, and is named.
  RadiationReadings rad;
  rad.column = col(6) > 0;
  if (rad.column) {
    rad.read = cells_.reading(col(6));
    rad.text = cells_.text(col(6));
  }
  // Sunshine hours and radiation of the whole period, per day of it.
  rad.IUNRAD = hoursOfPeriod_ ? 0 : st_.IUNRAD;
  rad.periodDays = tenDay_ ? DIASDEC(NJ) : DIASMES(NJ);
  rad.sky = {col(3) > 0, TMAX, TMIN, RAD, RN, st_.RKH};
  rad.negativeNet = NegativeNet::reading;
  const RadiationDecision radiation = decideRadiation(rad);
  const RadiationRoute route{periodKey(year, NJ),
                             {periodHead("radiação", year, NJ)},
                             [&](const std::vector<std::string>& lines) {
                               SUBERR(rt_, "radiação", year, NJ, rad.read, lines, rad.text);
                             },
                             [&](const std::vector<std::string>& lines) {
                               // Outside the plausible range: reported, then the Enter key.
                               SUBERR(rt_, "radiação", year, NJ, rad.read, lines, rad.text);
                               waitForEnterKey(rt_);
                             }};
  if (!routeRadiation(radiation, rad, estimates_, route)) return kNoValue;

  // Without a wind column no wind is measured: FAO-56's 2 m/s at 2 m, as on
  // every other path. The station's wind unit code names a unit, never a
  // speed.
  float VENTO = kMissingWindSpeed;
  int32_t IUNVEN = kWindMetresPerSecond;
  float CV = 1.0f;
  if (col(7) > 0) {
    if (!numberCell(col(7), "   Vento", year, NJ, VENTO)) return kNoValue;
    IUNVEN = st_.IUNVENTO;
    CV = CV_;
  }
  checkRange("   Vento", kWindRange, year, NJ, VENTO);

  // A month's G from the month before it (FAO-56 eq. 44); a ten-day period
  // stores no heat worth counting.
  const float G = tenDay_ ? 0.0f : monthSoilHeatAfter(previousMean, T);
  const ColumnWeather w{TMAX, TMIN,          T,                 ITEMP, HUMMAX, HUMMIN, VENTO, IUNVEN,
                        CV,   radiation.RINS, radiation.IUNINS, RAD,   RN,     G,      humidityInputText(humidity)};
  Et0MonTerms terms;
  if (!columnEt0Terms(rt_, st_, w, when, tenDay_ ? kTenDayStep : kMonthlyStep, terms)) return kNoValue;
  if (tenDay_)
    rt_.units.write(kEt0ReportUnit, "(1X, 'ANO:', I4, 4X, 'DEC:', I2)", year, NJ);
  else
    rt_.units.write(kEt0ReportUnit, "(1X, 'ANO:', I4, 4X, 'MES:', I2)", year, NJ);
  return reportColumnEt0(rt_, terms, when, tenDay_ ? kTenDayStep : kMonthlyStep);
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
  int32_t period = tenDay_ ? tenDayIndex(MESI_, 1) : MESI_;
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
  RLAT_ = latitudeRadians(st_.RRLAT);
  // The station as the computation takes it, once for every period: kRs 0
  // has the default; sunshine hours of the period are hours per day once
  // divided (code 1); without a radiation column the radiation is eq. 50's
  // Rs, in MJ/m2/dia.
  st_.RKH = krsOrDefault(st_.RKH);
  if (st_.IUNRAD == 0) {
    st_.IUNRAD = 1;
    hoursOfPeriod_ = true;
  }
  if (!hargreaves_ && st_.ICOL(6) <= 0 && st_.ICOL(3) > 0) st_.IUNRAD = kEstimatedRadiationCode;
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
  if (!openPartialResults(rt_)) {
    rt_.units.close(kColumnDataUnit);
    return false;
  }
  if (st_.ANEM != kReferenceWindHeight) windSpeedFactor(st_.ANEM, CV_);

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
  if (ok && arrange(ET0, PRE, series)) {
    estimates_.show(rt_, st_.NOMFIC);
    return true;
  }
  rt_.units.close(kEt0ReportUnit);  // nothing of a failed computation is kept
  return false;
}

}  // namespace

bool openPartialResults(Runtime& rt) {
  if (rt.units.open(kEt0ReportUnit, kPartialResultsFile, FileStatus::Staged) == IoStatus::Ok) return true;
  showOutputNotCreated(rt, kPartialResultsFile);
  return false;
}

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
