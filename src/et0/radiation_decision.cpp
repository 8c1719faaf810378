#include "et0/radiation_decision.h"

#include <cmath>
#include <cstdio>

#include "et0/et0_methods.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

// Sunshine hours of the month, and Rs in kJ m-2 per month: totals of a period.
constexpr int32_t kMonthHoursCode = 0;
constexpr int32_t kMonthKilojouleCode = 12;
// What a period's total of sunshine hours is, per day: sunshine hours of the day.
constexpr int32_t kDayHoursCode = 1;

std::string decimalsText(float value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

}  // namespace

bool solarRadiationCode(int32_t IUNRAD) {
  switch (IUNRAD) {
    case 3: case 4: case 6: case 7: case 9: case 10: case 12: return true;
    default: return false;
  }
}

RadiationDecision decideRadiation(const RadiationReadings& r) {
  RadiationDecision d;
  // The cell as written: a negative one of any kind and unit is a mark of no
  // value, whatever the unit would make of it.
  const bool given = r.column && !std::isnan(r.read) && r.read >= 0.0f;
  if (given) {
    d.equation = RadiationEquation::asRead;
    d.IUNRAD = r.IUNRAD;
    d.RADIAC = r.read / r.divisor;
    if (r.periodDays > 0 && (r.IUNRAD == kMonthHoursCode || r.IUNRAD == kMonthKilojouleCode)) {
      d.RADIAC /= static_cast<float>(r.periodDays);
      if (r.IUNRAD == kMonthHoursCode) d.IUNRAD = kDayHoursCode;
    }
    CONVERT_UNIDADES_RADIACAO(d.IUNRAD, d.RADIAC, r.N, d.IUNINS, d.RINS);
    d.zeroSolar = solarRadiationCode(r.IUNRAD) && d.RADIAC == 0.0f && r.RA > 0.0f;
    return d;
  }
  d.missing = r.column;
  if (!r.withTmin) return d;  // RadiationEquation::none
  d.equation = RadiationEquation::temperatures;
  d.IUNRAD = kEstimatedRadiationCode;
  d.RADIAC = r.kRs * std::sqrt(r.TMAX - r.TMIN) * r.RA;
  CONVERT_UNIDADES_RADIACAO(d.IUNRAD, d.RADIAC, r.N, d.IUNINS, d.RINS);
  return d;
}

std::vector<std::string> radiationNoteLines(const RadiationDecision& d, const RadiationReadings& r) {
  std::vector<std::string> lines;
  if (!d.reported()) return lines;
  const std::string head = " Radiação lida: " + readingText(r.read, r.text, nullptr);
  if (d.zeroSolar) {
    const char* kind = r.IUNRAD == 4 || r.IUNRAD == 7 || r.IUNRAD == 10 ? "Rns" : "Rs";
    lines.push_back(head + ": " + kind + " de 0 com Ra = " + decimalsText(r.RA, 2) +
                    " MJ/m2/dia: há sempre luz difusa; duvidosa, usada.");
    return lines;
  }
  lines.push_back(head + ": tomada como em falta.");
  if (d.equation == RadiationEquation::none) {
    lines.push_back(" Sem Tmin não há estimativa da radiação.");
    lines.push_back(kSlotWithoutEt0);
    return lines;
  }
  lines.push_back(" Radiação em falta: Rs = kRs x raiz(Tmax - Tmin) x Ra (FAO-56, eq. 50):");
  lines.push_back(" Rs = " + decimalsText(r.kRs, 2) + " x raiz(" + decimalsText(r.TMAX, 1) + " - " + decimalsText(r.TMIN, 1) +
                  ") x " + decimalsText(r.RA, 2) + " = " + decimalsText(d.RADIAC, 2) + " MJ/m2/dia.");
  return lines;
}

}  // namespace zorval
