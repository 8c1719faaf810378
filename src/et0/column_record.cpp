#include "et0/column_record.h"

#include <optional>

#include "common/numparse.h"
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

// A humidity cell's reading: its number, one written with an exponent too
// ("1e30", "8,9e1", which the line reader does not take), read as every real
// of the system's files is (parseDouble): a number, however far outside the
// range, is named as the number it is. kNoNumberRead for a cell that holds
// none ("abc", "inf", "nan").
float humidityReading(const Cells& cells, int32_t column) {
  if (cells.holdsNumber(column)) return cells.value(column);
  if (const std::optional<double> v = parseDouble(trimBlanks(cells.text(column))))
    return static_cast<float>(*v);
  return kNoNumberRead;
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
