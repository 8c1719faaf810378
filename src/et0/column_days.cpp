#include "et0/column_days.h"

#include <algorithm>
#include <cmath>

#include "common/calendar.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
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

constexpr int32_t kCellTextLength = 20;
constexpr int32_t kDateLength = 10;
// The date column of a record that gives year, month and day in cells 1 to 3.
constexpr int32_t kDateInCells = 99;
// The built date of such a record is day-month-year.
constexpr int32_t kDayMonthYear = 1;

constexpr float kMostWind = 100.0f;

// Values outside these ranges are reported and used.
constexpr float kTmaxLow = -30.0f, kTmaxHigh = 60.0f;
constexpr float kTminLow = -90.0f, kTminHigh = 40.0f;
constexpr float kMostRain = 200.0f;
constexpr float kNoRain = -1.0f;
constexpr const char* kNoRainNote = " Este dia fica sem precipitação: -77 (sem valor) no ficheiro.";

// A temperature cell that holds the mark of no value, or a temperature no
// air has, gives the day no ET0.
bool temperatureGiven(float t) { return t != kNoDaySlot && withinLimit(limits::kAirTemperature, t); }

// The head of a day in the note of the values estimated: the day and the
// variable, as the report of a day names them.
std::string dayHead(const std::string& date, const std::string& label) {
  return " no dia: " + date + "   na variável: " + label;
}

bool twoDigitYear(int32_t IUNDATA) { return IUNDATA == 3 || IUNDATA == 4; }

// The date after a date.
void nextDay(int32_t& d, int32_t& m, int32_t& y) {
  if (++d <= daysInMonth(m, y)) return;
  d = 1;
  if (++m <= 12) return;
  m = 1;
  ++y;
}

// Every slot that holds no day, in a year: 29 February of a year not
// divisible by 4, 30 and 31 February, and the 31st of the short months.
void markMissingDays(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, int32_t K, int32_t year) {
  for (int32_t m = 1; m <= 12; ++m) {
    for (int32_t d = daysInMonth(m, year) + 1; d <= 31; ++d) {
      const int32_t slot = (m - 1) * 31 + d;
      ET0(slot, K) = kNoDaySlot;
      PRE(slot, K) = kNoDaySlot;
    }
  }
}

class DayComputation {
 public:
  DayComputation(Runtime& rt, const COLUMN_STATION_READ& st, int32_t IHARG)
      : rt_(rt), st_(st), NOMFIC_(st.NOMFIC), dateInCells_(st.ICOL(1) == kDateInCells),
        hargreaves_(IHARG == 1 && st.ICOL(3) > 0), writesReport_(IHARG != 1) {
    int32_t n = dateInCells_ ? 3 : st.ICOL(1);
    for (int32_t k = 2; k <= 8; ++k) n = std::max(n, st.ICOL(k));
    ncells_ = std::max(n, 2);
    cells_.V.assign(static_cast<std::size_t>(ncells_), 0.0f);
    cells_.VCAR.assign(static_cast<std::size_t>(ncells_), std::string());
  }

  bool run(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, DAY_TEXT_TABLE& texts, COLUMN_SERIES& series);

 private:
  enum class Outcome { Stored, End, Refused };
  Outcome record(int32_t K, CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, DAY_TEXT_TABLE& texts);
  // The day's ET0, or -77 after the report of the value that gives none; the
  // values used go to used_ for the day's line.
  float et0Of(const std::string& date, float RAD, float RN);
  // The day's rain, or -77 after its report when it holds none.
  float rainOf(const std::string& date);
  bool placeDate(int32_t K, const std::string& date, int32_t& d, int32_t& m, int32_t& y);
  void refuseDate(const std::string& date) {
    SUBERROS(rt_, kMsgSequenceBroken, date);
    ENTER(rt_);
  }
  // A cell read in tenths (or millionths) when the record gives its date in cells.
  float scaled(int32_t column, float divisor) const {
    const float v = cells_.value(column);
    return dateInCells_ ? v / divisor : v;
  }
  bool usable(int32_t column) const { return column > 0 && cells_.holdsNumber(column); }
  Outcome refuseRecord(int32_t K) {
    showRecordRefused(rt_, K, NOMFIC_, true);
    return Outcome::Refused;
  }

  Runtime& rt_;
  const COLUMN_STATION_READ& st_;
  std::string NOMFIC_;
  const bool dateInCells_;
  const bool hargreaves_;
  const bool writesReport_;
  int32_t ncells_ = 2;
  Cells cells_;
  // The values the day's ET0 was computed with, for its line of the table.
  struct DayValues {
    float TMAX = 0.0f, TMIN = 0.0f, HUMMAX = 0.0f, HUMMIN = 0.0f, VENTO = 0.0f, RADIAC = 0.0f;
  } used_;
  // The days whose radiation, humidity or wind was estimated.
  EstimatesNote estimates_;
  float RLAT_ = 0.0f;
  float CV_ = 1.0f;
  int32_t IANOINI_ = 0, MESI_ = 0, NANOS_ = 0;
  // The previous record's date and text.
  int32_t day_ = 0, month_ = 0, year_ = 0;
  std::string previous_;
};

bool DayComputation::placeDate(int32_t K, const std::string& date, int32_t& d, int32_t& m, int32_t& y) {
  const int32_t format = dateInCells_ ? kDayMonthYear : st_.IUNDATA;
  if (!CONVERDATAS(rt_, date, format, d, m, y)) {
    refuseDate(date);
    return false;
  }
  // A two-digit year of another century than 19xx or 20xx is not guessed.
  const bool yearPlaced = twoDigitYear(format) ? y >= 1900 : y >= 1;
  if (!yearPlaced || m < 1 || m > 12 || d < 1 || d > daysInMonth(m, y)) {
    refuseDate(date);
    return false;
  }
  if (K == 1) return true;
  int32_t ed = day_, em = month_, ey = year_;
  nextDay(ed, em, ey);
  if (d != ed || m != em || y != ey) {
    SUBERROS(rt_, kMsgSequenceBroken, date);
    rt_.units.write(kScreenUnit,
                    "(/, /, 1X, 'ERRO NA SEQUÊNCIA DE DIAS:', /, 1X, 'Data atual: ', A10, /, 1X, 'Data anterior: ', A10)",
                    date, previous_);
    ENTER(rt_);
    return false;
  }
  return true;
}

DayComputation::Outcome DayComputation::record(int32_t K, CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE,
                                               DAY_TEXT_TABLE& texts) {
  const CELL_LINE_FORMAT format{'\t', kCellTextLength, 0};
  int32_t status = 0, NF = 0;
  LELINHACAR_N(rt_, kColumnDataUnit, ncells_, format, cells_.V, cells_.VCAR, status, NF);
  if (status == kLineEndOrEmpty) return Outcome::End;
  if (status != kLineRead) return refuseRecord(K);

  std::string date;
  if (dateInCells_) {
    rt_.units.formatTo(date, "(I2, '-', I2, '-', I4)", static_cast<int32_t>(cells_.value(3)),
                       static_cast<int32_t>(cells_.value(2)), static_cast<int32_t>(cells_.value(1)));
  } else {
    date = cells_.text(st_.ICOL(1));
  }
  date = fitField(date, kDateLength);
  if (trimBlanks(date).empty()) return Outcome::End;

  int32_t d = 0, m = 0, y = 0;
  if (!placeDate(K, date, d, m, y)) return Outcome::Refused;
  if (K == 1) {
    IANOINI_ = y;
    MESI_ = m;
  }
  const int32_t year = y - IANOINI_ + 1;
  if (year > CLIMATE_MATRIX::kYears) {
    showDataFileMessage(rt_, "(/, /, /, 1X, 'ERRO!!! O ficheiro de dados tem mais de 100 anos:', /, 1X, A80)",
                        NOMFIC_);
    return Outcome::Refused;
  }
  day_ = d;
  month_ = m;
  year_ = y;
  previous_ = date;
  NANOS_ = year;
  const int32_t slot = (m - 1) * 31 + d;

  float RAD = 0.0f, RN = 0.0f;
  SOLDAV(RLAT_, RAD, RN, DATA_JULIANA(d, m, y), 1);

  const FArray<int32_t, 8>& col = st_.ICOL;
  const float et0 = et0Of(date, RAD, RN);
  const float rain = col(8) > 0 ? rainOf(date) : 0.0f;
  ET0(slot, year) = et0;
  PRE(slot, year) = rain;
  std::string& line = texts(slot, year);
  rt_.units.formatTo(line, "(A10, A1, F6.1, A1, F6.1, A1, F6.0, A1, F6.0, A1, F6.1, A1, F7.1)", date, '\t', used_.TMAX,
                     '\t', used_.TMIN, '\t', used_.HUMMAX, '\t', used_.HUMMIN, '\t', used_.VENTO, '\t',
                     used_.RADIAC);
  return Outcome::Stored;
}

float DayComputation::rainOf(const std::string& date) {
  const int32_t column = st_.ICOL(8);
  const float rain = cells_.holdsNumber(column) ? scaled(column, 10.0f) : kNoRain;
  // A rain that is not there (a blank, a word, a negative missing-value mark)
  // is not a dry day: the slot keeps -77, the mark of no value.
  // Above the world record of one day's rain no gauge reads: the run's
  // reader refuses it, so the file does not hold it.
  if (!(rain >= 0.0f && rain <= limits::kRainDay.highest)) {
    ERRO_LE_DIA(rt_, NOMFIC_, "Precipitação", date, kNoRainNote);
    return kNoDaySlot;
  }
  if (rain > kMostRain) ERRO_LE_DIA(rt_, NOMFIC_, "Precipitação", date);
  return rain;
}

float DayComputation::et0Of(const std::string& date, float RAD, float RN) {
  const FArray<int32_t, 8>& col = st_.ICOL;
  used_ = DayValues{};
  if (!cells_.holdsNumber(col(2))) {
    ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura máxima", date, kSlotWithoutEt0);
    return kNoDaySlot;
  }
  const float TMAX = scaled(col(2), 10.0f);
  used_.TMAX = TMAX;
  if (!temperatureGiven(TMAX)) {
    ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura máxima", date, kSlotWithoutEt0);
    return kNoDaySlot;
  }
  if (TMAX < kTmaxLow || TMAX > kTmaxHigh) ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura máxima", date);
  // Without a minimum temperature the maximum temperature column holds the
  // mean one: only measured humidity and radiation can give that day's ET0.
  float TMIN = TMAX, T = TMAX;
  int32_t ITEMP = 1;
  const bool withTmin = col(3) > 0;
  if (withTmin) {
    if (!cells_.holdsNumber(col(3))) {
      ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura mínima", date, kSlotWithoutEt0);
      return kNoDaySlot;
    }
    TMIN = cells_.value(col(3));
    used_.TMIN = TMIN;
    if (!temperatureGiven(TMIN)) {
      ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura mínima", date, kSlotWithoutEt0);
      return kNoDaySlot;
    }
    if (TMIN < kTminLow || TMIN > kTminHigh) ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura mínima", date);
    if (TMAX < TMIN) {
      ERRO_LE_DIA(rt_, NOMFIC_, "Temperatura máxima menor que a mínima", date, kSlotWithoutEt0);
      return kNoDaySlot;
    }
    T = (TMAX + TMIN) * 0.5f;
    ITEMP = 2;
  }
  used_.TMIN = TMIN;
  const float kRs = krsOrDefault(st_.RKH);
  const std::string when = " Dia: " + date;

  if (hargreaves_) {
    float et0 = 0.0f;
    const Et0Status s = ET0HARG(TMAX, TMIN, RAD, kRs, et0);
    if (s != Et0Status::ok) {
      showSlotWithoutEt0(rt_, s, when, kDailyStep);
      return kNoDaySlot;
    }
    return keptEt0(rt_, et0, when, kDailyStep);
  }

  // The day's humidity, decided with every other station's; a reading that
  // is not used as read, or is used though doubtful, is reported once, on the
  // day's report.
  const HumidityReadings readings = humidityReadingsOf(cells_, col, TMAX, TMIN);
  const HumidityDecision humidity = decideHumidity(readings);
  // A reading replaced, or used though doubtful, goes to the note of the
  // values named, shown once at the end; a day left without ET0 is reported
  // on the day.
  const std::vector<std::string> humidityLines = humidityNoteLines(humidity, readings);
  if (!humidityLines.empty()) {
    const std::string label = humidityReportLabel(humidity, !humidityDoubts(humidity, readings).empty());
    if (humidity.equation == HumidityEquation::none)
      ERRO_LE_DIA(rt_, NOMFIC_, label, date, humidityLines);
    else if (humidity.count > 0)
      estimates_.add(date, {dayHead(date, label)}, humidityLines);
    else
      estimates_.addDoubtful(date, {dayHead(date, label)}, humidityLines);
  }
  if (humidity.equation == HumidityEquation::none) return kNoDaySlot;
  const float HUMMAX = humidity.HUMMAX, HUMMIN = humidity.HUMMIN;
  used_.HUMMAX = HUMMAX;
  used_.HUMMIN = HUMMIN;

  // The day's radiation, decided with every other station's: a reading that
  // is missing takes eq. 50 for this day only, and is named.
  RadiationReadings rad;
  rad.column = col(6) > 0;
  if (rad.column) {
    rad.read = cells_.reading(col(6));
    rad.text = cells_.text(col(6));
    // A record dated in cells gives its radiation in J/m2/dia.
    if (dateInCells_) rad.divisor = 1000000.0f;
  }
  rad.IUNRAD = st_.IUNRAD;
  rad.sky = {withTmin, TMAX, TMIN, RAD, RN, kRs};
  const RadiationDecision radiation = decideRadiation(rad);
  const char* radiationLabel =
      radiation.equation == RadiationEquation::none ? "Radiação (sem Tmin não há estimativa)" : "Radiação";
  const RadiationRoute route{date,
                             {dayHead(date, radiationLabel)},
                             [&](const std::vector<std::string>& lines) {
                               ERRO_LE_DIA(rt_, NOMFIC_, radiationLabel, date, lines);
                             },
                             {}};
  if (!routeRadiation(radiation, rad, estimates_, route)) return kNoDaySlot;
  used_.RADIAC = radiation.RADIAC;

  // A missing speed is 2 m/s measured at 2 m: no height factor.
  float VENTO = kMissingWindSpeed;
  int32_t IUNVEN = kWindMetresPerSecond;
  float CV = 1.0f;
  if (col(7) > 0) {
    const float v = usable(col(7)) ? scaled(col(7), 10.0f) : kNoNumberRead;
    if (v >= 0.0f && v <= kMostWind) {
      VENTO = v;
      IUNVEN = st_.IUNVENTO;
      CV = CV_;
    } else {
      estimates_.add(date, {dayHead(date, "Velocidade do vento")},
                     {" Vento lido: " + readingText(cells_.reading(col(7)), cells_.text(col(7)), nullptr) +
                          ": tomado como em falta.",
                      kMissingWindNote});
    }
  }
  used_.VENTO = VENTO;

  // A day stores no heat worth counting: G = 0, FAO-56 eq. 42.
  const ColumnWeather w{TMAX, TMIN,          T,                 ITEMP, HUMMAX, HUMMIN, VENTO, IUNVEN,
                        CV,   radiation.RINS, radiation.IUNINS, RAD,   RN,     0.0f,   humidityInputText(humidity)};
  Et0MonTerms terms;
  if (!columnEt0Terms(rt_, st_, w, when, kDailyStep, terms)) return kNoDaySlot;
  rt_.units.write(kEt0ReportUnit, "(1X, 'DIA:', A10)", date);
  return reportColumnEt0(rt_, terms, when, kDailyStep);
}

bool DayComputation::run(CLIMATE_MATRIX& ET0, CLIMATE_MATRIX& PRE, DAY_TEXT_TABLE& texts, COLUMN_SERIES& series) {
  RLAT_ = latitudeRadians(st_.RRLAT);
  const std::string trimmed(trimBlanks(NOMFIC_));
  if (trimmed.find('.') == std::string::npos) NOMFIC_ = fitField(trimmed + ".txt", kFileNameLength);
  if (rt_.units.open(kColumnDataUnit, NOMFIC_, FileStatus::Old) != IoStatus::Ok) {
    showDataFileMessage(rt_, "(1X, 'erro!! na abertura do ficheiro:', /, 1X, A104)", NOMFIC_);
    return false;
  }
  std::string header;
  for (int32_t h = 1; h <= st_.NCABECA; ++h)
    if (rt_.units.readRecord(kColumnDataUnit, header) != IoStatus::Ok) break;
  if (st_.ISEQ_INI == 1) {
    // A start record is read and not used.
    int32_t d = 0, m = 0, y = 0;
    if (rt_.units.readRecord(kColumnDataUnit, header) == IoStatus::Ok)
      CONVERDATAS(rt_, header, st_.IUNDATA, d, m, y);
  }
  if (writesReport_ && !openPartialResults(rt_)) {
    rt_.units.close(kColumnDataUnit);
    return false;
  }
  if (st_.ANEM != kReferenceWindHeight) windSpeedFactor(st_.ANEM, CV_);

  // A day without a record has no value: the first year may begin after
  // 1 January, and the last end before 31 December. Written as 0, it would
  // run as a day without ET0 and rain.
  ET0.V.fill(kNoDaySlot);
  PRE.V.fill(kNoDaySlot);

  bool ok = true;
  for (int32_t K = 1; K <= kMostColumnRecords; ++K) {
    const Outcome o = record(K, ET0, PRE, texts);
    if (o == Outcome::End) break;
    if (o == Outcome::Refused) {
      ok = false;
      break;
    }
  }
  rt_.units.close(kColumnDataUnit);
  if (ok && NANOS_ == 0) {
    showDataFileMessage(rt_, "(/, /, /, 1X, 'ERRO!!! O ficheiro de dados não tem nenhum ano completo:', /, 1X, A80)",
                        NOMFIC_);
    ok = false;
  }
  if (!ok) {
    rt_.units.close(kEt0ReportUnit);  // nothing of a failed computation is kept
    return false;
  }
  estimates_.show(rt_, NOMFIC_);
  for (int32_t K = 1; K <= NANOS_; ++K) markMissingDays(ET0, PRE, K, IANOINI_ + K - 1);
  series.NANOS = NANOS_;
  series.IANOINI = IANOINI_;
  series.MESI = MESI_;
  return true;
}

}  // namespace

bool CONVERDATAS(Runtime& rt, const std::string& DAT, int32_t IUNDATA, int32_t& IDIA, int32_t& IMES, int32_t& IANO) {
  const std::string text = fitField(DAT, kDateLength);
  // Positions (from 0) and lengths of day, month and year.
  struct Layout {
    std::size_t day, month, year, yearLength;
  };
  Layout l{};
  switch (IUNDATA) {
    case 1: l = {0, 3, 6, 4}; break;
    case 2: l = {8, 5, 0, 4}; break;
    case 3: l = {0, 3, 6, 2}; break;
    case 4: l = {6, 3, 0, 2}; break;
    default: return false;
  }
  int32_t d = 0, m = 0, y = 0;
  if (!CARINT(rt, text.substr(l.day, 2), d)) return false;
  if (!CARINT(rt, text.substr(l.month, 2), m)) return false;
  const std::string yearText = text.substr(l.year, l.yearLength);
  if (!CARINT(rt, yearText, y)) return false;
  if (l.yearLength == 2) {
    if (yearText[0] == '9') y += 1900;
    else if (yearText[0] == '0') y += 2000;
  }
  IDIA = d;
  IMES = m;
  IANO = y;
  return true;
}

int32_t DATA_JULIANA(int32_t IDIA, int32_t IMES, int32_t IANO) {
  int32_t before = 0;
  for (int32_t m = 1; m < IMES; ++m) before += daysInMonth(m, IANO);
  return before + IDIA;
}

void ERRO_LE_DIA(Runtime& rt, const std::string& NOMFIC, const std::string& label, const std::string& date,
                 const char* note, const char* note2) {
  std::vector<std::string> lines;
  if (note) lines.emplace_back(note);
  if (note2) lines.emplace_back(note2);
  ERRO_LE_DIA(rt, NOMFIC, label, date, lines);
}

void ERRO_LE_DIA(Runtime& rt, const std::string& NOMFIC, const std::string& label, const std::string& date,
                 const std::vector<std::string>& lines) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, /, 1X, 'Erro na leitura do ficheiro:', /, 1X, A100, /, 1X, 'no dia: ', A10, /, 1X, "
                 "'na variável: ', A50)",
                 fitField(NOMFIC, kFileNameLength), date, fitField(label, 50));
  for (std::size_t i = 0; i < lines.size(); ++i) rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", lines[i]);
  ENTER(rt);
}

void EVAPCOL_DIA(Runtime& rt, const COLUMN_STATION_READ& station, int32_t IHARG, CLIMATE_MATRIX& ET0,
                 CLIMATE_MATRIX& PRE, DAY_TEXT_TABLE& texts, COLUMN_SERIES& series, int32_t& IERR) {
  IERR = 0;
  DayComputation computation(rt, station, IHARG);
  if (!computation.run(ET0, PRE, texts, series)) IERR = 1;
}

}  // namespace zorval
