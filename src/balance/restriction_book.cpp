#include "balance/restriction_book.h"

#include <cmath>

#include "irrigation/records_irrigation.h"

namespace zorval {

void RestrictionBook::startPeriod(int32_t DIA0, int32_t DIA1) {
  IACTIV = 0;
  if (restrictions.NUMPER > 0) {
    DETETA(DIA0);
    ACTIV(DIA0, DIA1);
  }
}

void RestrictionBook::DETETA(int32_t DIA0) {
  for (int32_t k = 1; k <= restrictions.NUMPER; ++k) {
    if (restrictions.IFIMLI(k) >= DIA0) {
      KLIM = k;
      return;
    }
  }
}

void RestrictionBook::ACTIV(int32_t DIA0, int32_t DIA1) {
  if (KLIM < 1) return;
  for (int32_t k = KLIM; k <= restrictions.NUMPER; ++k) {
    if (DIA0 > restrictions.IFIMLI(k) || restrictions.INICLI(k) > DIA1) break;
    ++IACTIV;
  }
}

void RestrictionBook::PASLIM(float DX) {
  // A period covers its days up to the end of its last one.
  for (int32_t i = 1; i <= IACTIV && KLIM >= 1 && KLIM <= restrictions.NUMPER; ++i) {
    if (DX > static_cast<float>(restrictions.IFIMLI(KLIM)) + 1.0f + 0.0001f)
      ++KLIM;
    else
      break;
  }
}

int32_t RestrictionBook::RESTRI(float DX, float REGANT, int32_t ISREG, float DOTVOL,
                                int32_t& IREGLI) {
  // A fixed depth (above the marks) is never given twice within a day.
  if (DOTVOL > kLargestDepthMark && DX - REGANT < 1.0f) return 0;
  if (restrictions.INTERV > 0) {
    // The window holds its last day whole, up to the end of that day.
    if (DX < static_cast<float>(restrictions.INTINI) ||
        DX >= static_cast<float>(restrictions.INTFIM) + 1.0f)
      return 1;
    // The first irrigation of the season is never held back by the interval.
    if (DX - REGANT >= static_cast<float>(restrictions.INTERV) || ISREG == 0) return 1;
    return 0;
  }
  if (IACTIV > 0) return REGALI(DX, IREGLI);
  IREGLI = 0;
  return 1;
}

int32_t RestrictionBook::REGALI(float DX, int32_t& IREGLI) {
  IREGLI = 0;
  if (KLIM < 1 || KLIM > restrictions.NUMPER) return 1;
  const float periodEnd = static_cast<float>(restrictions.IFIMLI(KLIM)) + 1.0f;
  if (DX < static_cast<float>(restrictions.INICLI(KLIM)) || DX > periodEnd + 0.0001f) return 1;

  int32_t IFLREG = 0;
  if (restrictions.VOL(KLIM) > 0.00001f) {
    IFLREG = 1;
    IREGLI = 1;
  }
  if (std::fabs(DX - periodEnd) <= 0.00001f) {
    // The end of the period's last day belongs to the period that ends now;
    // the next one becomes current.
    IREGLI = 2;
    ++KLIM;
  }
  return IFLREG;
}

int32_t RestrictionBook::ACUMUL(float depth, int32_t IREGLI, float factor) {
  const int32_t k = (IREGLI == 1) ? KLIM : KLIM - 1;
  float v = restrictions.VOL(k) - depth * factor;
  if (v > -0.001f && v < 0.001f) v = 0.0f;
  restrictions.VOL(k) = v;
  return v < 0.0f ? k : 0;
}

float RestrictionBook::volumeLeft(int32_t IREGLI) const {
  if (IREGLI == 1) return restrictions.VOL(KLIM);
  if (IREGLI == 2) return restrictions.VOL(KLIM - 1);
  return 0.0f;
}

}  // namespace zorval
