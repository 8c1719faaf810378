#include "et0/column_record.h"

#include <cstdlib>

#include "et0/et0_report.h"

namespace zorval {

bool Cells::spellsNumber(std::string_view cell) {
  const std::size_t last = cell.find_last_not_of(' ');
  if (last == std::string_view::npos) return false;
  cell = cell.substr(0, last + 1);
  // The minus counts only as the cell's own first character.
  std::size_t i = cell.front() == '-' ? 1 : cell.find_first_not_of(' ');
  int32_t digits = 0, points = 0;
  for (; i < cell.size(); ++i) {
    if (cell[i] >= '0' && cell[i] <= '9')
      ++digits;
    else if (cell[i] == '.')
      ++points;
    else
      return false;
  }
  return digits > 0 && points <= 1;
}

namespace {

// The number a cell writes with an exponent ("1e30", "8.9e1", "1e-30"),
// which the line reader does not take: digits with at most one point, then
// "e" or "E" and an exponent of digits, a sign allowed before each. False for
// any other text ("abc", "inf", "nan").
bool exponentNumber(std::string_view cell, float& value) {
  cell = trimBlanks(cell);
  std::size_t i = 0;
  auto digits = [&cell, &i] {
    const std::size_t from = i;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
    return i - from;
  };
  if (i < cell.size() && (cell[i] == '-' || cell[i] == '+')) ++i;
  std::size_t mantissa = digits();
  if (i < cell.size() && cell[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0 || i >= cell.size() || (cell[i] != 'e' && cell[i] != 'E')) return false;
  ++i;
  if (i < cell.size() && (cell[i] == '-' || cell[i] == '+')) ++i;
  if (digits() == 0 || i != cell.size()) return false;
  value = std::strtof(std::string(cell).c_str(), nullptr);
  return true;
}

// A humidity cell's reading: its number, one written with an exponent too
// (a number, however far outside the range, is named as the number it is),
// or kNoNumberRead for a cell that holds none.
float humidityReading(const Cells& cells, int32_t column) {
  float value = 0.0f;
  if (!cells.holdsNumber(column) && exponentNumber(cells.text(column), value)) return value;
  return cells.reading(column);
}

}  // namespace

HumidityReadings humidityReadingsOf(const Cells& cells, const FArray<int32_t, 8>& ICOL, float TMAX, float TMIN) {
  HumidityReadings r;
  r.maxColumn = ICOL(4) > 0;
  r.minColumn = ICOL(5) > 0;
  r.withTmin = ICOL(3) > 0;
  if (r.maxColumn) {
    r.maxRead = humidityReading(cells, ICOL(4));
    r.maxText = cells.text(ICOL(4));
  }
  if (r.minColumn) {
    r.minRead = humidityReading(cells, ICOL(5));
    r.minText = cells.text(ICOL(5));
  }
  r.TMAX = TMAX;
  r.TMIN = TMIN;
  return r;
}

bool columnEt0Terms(Runtime& rt, const COLUMN_STATION_READ& st, const ColumnWeather& w, const std::string& when,
                    Et0MonTerms& terms) {
  Et0MonInput in;
  CONVERT_UNIDADES_RADIACAO(w.IUNRAD, w.RADIAC, w.RN, in.IUNINS, in.RINS);
  in.CV = w.CV;
  in.RA = w.RA;
  in.HUMMAX = w.HUMMAX;
  in.HUMMIN = w.HUMMIN;
  in.VENTO = w.VENTO;
  in.TEMP = w.T;
  in.IUNVEN = w.IUNVEN;
  in.ALTIT = st.ALTIT;
  in.TMAX = w.TMAX;
  in.TMIN = w.TMIN;
  in.G = w.G;
  in.RN = w.RN;
  in.ITEMP = w.ITEMP;
  Et0Coefficients coefs{st.C, st.D, st.A1, st.B1, st.A2, st.B2, kFao56Coefficients.albedo};
  const Et0Status s = ET0MON(in, coefs, terms);
  if (s == Et0Status::ok) return true;
  showSlotWithoutEt0(rt, s, when);
  return false;
}

float reportColumnEt0(Runtime& rt, const Et0MonTerms& terms, const std::string& when, int32_t ITEMPO) {
  writeEt0MonReport(rt, kEt0ReportUnit, terms);
  return keptEt0(rt, terms.et0, when, ITEMPO);
}

}  // namespace zorval
