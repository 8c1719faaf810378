#include "et0/radiation_decision.h"

#include <cmath>
#include <cstdio>

#include "et0/et0_report.h"

namespace zorval {

namespace {

// The plausible radiation of a record in the unit read: a reading above is
// named and used.
constexpr float kMostRadiationRead = 5000000.0f;

std::string decimalsText(float value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

}  // namespace

RadiationDecision decideRadiation(const RadiationReadings& r) {
  RadiationDecision d;
  const bool given = r.column && !std::isnan(r.read) && (r.read >= 0.0f || r.net);
  if (given) {
    d.equation = RadiationEquation::asRead;
    d.RADIAC = r.read / r.perDay;
    d.doubtful = d.RADIAC > kMostRadiationRead || d.RADIAC < 0.0f;
    return d;
  }
  d.missing = r.column;
  if (!r.withTmin) return d;  // RadiationEquation::none
  d.equation = RadiationEquation::temperatures;
  d.RADIAC = r.kRs * std::sqrt(r.TMAX - r.TMIN) * r.RA;
  return d;
}

std::vector<std::string> radiationNoteLines(const RadiationDecision& d, const RadiationReadings& r) {
  std::vector<std::string> lines;
  if (!d.reported()) return lines;
  const std::string head = " Radiação lida: " + readingText(r.read, r.text, nullptr);
  if (d.doubtful) {
    lines.push_back(" Radiação lida: " + readingText(d.RADIAC, r.text, nullptr) + ": fora de 0 a " +
                    decimalsText(kMostRadiationRead, 0) + "; usada.");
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
