/*
 * Turns the cells of one record into the inputs of the ET0 computation, runs ET0MON on them with
 * the station's coefficients, and either shows why a record has no ET0 or, in a separate later
 * call, writes the report block and returns the value to keep.
 */
#include "et0/column_record.h"

#include "common/numparse.h"
#include "et0/et0_report.h"

namespace zorval {

bool Cells::spellsNumber(std::string_view cell) { return isCellNumber(cell); }

HumidityReadings humidityReadingsOf(const Cells& cells, const FArray<int32_t, 8>& ICOL, float TMAX, float TMIN) {
  HumidityReadings r;
  r.maxColumn = ICOL(4) > 0;
  r.minColumn = ICOL(5) > 0;
  r.withTmin = ICOL(3) > 0;
  // A column number of 0 must not reach the cells: they index by column - 1, which would fall
  // outside the vectors.
  if (r.maxColumn) {
    r.maxRead = cells.reading(ICOL(4));
    r.maxText = cells.text(ICOL(4));
  }
  if (r.minColumn) {
    r.minRead = cells.reading(ICOL(5));
    r.minText = cells.text(ICOL(5));
  }
  r.TMAX = TMAX;
  r.TMIN = TMIN;
  return r;
}

bool columnEt0Terms(Runtime& rt, const COLUMN_STATION_READ& st, const ColumnWeather& w, const std::string& when,
                    int32_t ITEMPO, Et0MonTerms& terms) {
  Et0MonInput in;
  in.RINS = w.RINS;
  in.IUNINS = w.IUNINS;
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
  Et0MonTerms computed;
  // On a refusal, `computed` carries the partial terms the screen message shows.
  const Et0Status s = ET0MON(in, coefs, terms, &computed);
  if (s == Et0Status::ok) return true;
  showSlotWithoutEt0(rt, s, when, ITEMPO, &computed, w.humidity);
  return false;
}

float reportColumnEt0(Runtime& rt, const Et0MonTerms& terms, const std::string& when, int32_t ITEMPO) {
  writeEt0MonReport(rt, kEt0ReportUnit, terms);
  return keptEt0(rt, terms.et0, when, ITEMPO);
}

}  // namespace zorval
