#include "et0/radiation_decision.h"

#include <cmath>
#include <cstdio>

#include "climate/records_climate.h"
#include "et0/et0_methods.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

// Sunshine hours of the month, and Rs in kJ m-2 per month: totals of a period.
constexpr int32_t kMonthHoursCode = 0;
constexpr int32_t kMonthKilojouleCode = 12;
// What a period's total of sunshine hours is, per day: sunshine hours of the day.
constexpr int32_t kDayHoursCode = 1;
// Net radiation in kJ m-2 day-1 and in W m-2 (in MJ m-2 day-1: code 5).
constexpr int32_t kNetKilojouleCode = 8;
constexpr int32_t kNetWattCode = 11;

const char* netUnit(int32_t IUNRAD) {
  return IUNRAD == kNetKilojouleCode ? "kJ/m2/dia" : IUNRAD == kNetWattCode ? "W/m2" : "MJ/m2/dia";
}

std::string decimalsText(float value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

// FAO-56's Stefan-Boltzmann constant, MJ K-4 m-2 day-1 (eq. 39).
constexpr double kStefanBoltzmann = 4.903e-9;
// The hottest air a period's reading can hold, C, in kelvin.
constexpr double kHottestAirC = 50.0;
constexpr double kZeroCelsiusK = 273.16;

}  // namespace

float leastNetRadiation() {
  // Rns 0; Rnl = sigma T^4 (a1 - b1 sqrt(ea)) (ac Rs/Rso - bc) with ea 0 and
  // Rs/Rso 1 (eq. 39); Rn = Rns - Rnl (eq. 40).
  const double T = kHottestAirC + kZeroCelsiusK;
  const double emissivity = kFao56Coefficients.A1;                                     // ea 0
  const double cloudiness = kFao56Coefficients.A2 * 1.0 - kFao56Coefficients.B2;       // Rs/Rso 1
  return static_cast<float>(-kStefanBoltzmann * T * T * T * T * emissivity * cloudiness);
}

float netRadiationFloor(int32_t IUNRAD) {
  const double mj = std::round(static_cast<double>(leastNetRadiation()) * 100.0) / 100.0;
  switch (IUNRAD) {
    case kNetKilojouleCode: return static_cast<float>(mj * 1000.0);
    // One W m-2 over a day is 86400 J m-2, 0.0864 MJ m-2.
    case kNetWattCode: return static_cast<float>(std::round(mj / 0.0864 * 100.0) / 100.0);
    default: return static_cast<float>(mj);
  }
}

std::string netRadiationFloorText(int32_t IUNRAD) {
  return decimalsText(netRadiationFloor(IUNRAD), IUNRAD == kNetKilojouleCode ? 0 : 2) + " " + netUnit(IUNRAD);
}

bool solarRadiationCode(int32_t IUNRAD) {
  switch (IUNRAD) {
    case 3: case 4: case 6: case 7: case 9: case 10: case 12: return true;
    default: return false;
  }
}

RadiationDecision decideRadiation(const RadiationReadings& r) {
  RadiationDecision d;
  // The cell as written: a number, and not the matrix layout's mark of a
  // slot without a value.
  const bool number = r.column && !std::isnan(r.read) && !(r.matrixFile && r.read == kNoValue);
  if (number) {
    d.IUNRAD = r.IUNRAD;
    d.RADIAC = r.read / r.divisor;
    if (r.periodDays > 0 && (r.IUNRAD == kMonthHoursCode || r.IUNRAD == kMonthKilojouleCode)) {
      d.RADIAC /= static_cast<float>(r.periodDays);
      if (r.IUNRAD == kMonthHoursCode) d.IUNRAD = kDayHoursCode;
    }
    CONVERT_UNIDADES_RADIACAO(d.IUNRAD, d.RADIAC, r.sky.N, d.IUNINS, d.RINS);
    // Below 0 only a net radiation of a period, down to the least one a
    // period can have (compared in the unit the cell was written in), is a
    // reading; any other is missing, whatever the unit would make of it.
    bool given = r.read >= 0.0f;
    if (!given && netRadiationCode(r.IUNRAD) && r.negativeNet == NegativeNet::reading) {
      d.netMJ = d.RINS;
      given = d.RADIAC >= netRadiationFloor(r.IUNRAD);
      d.negativeNet = given;
      d.belowLeastNet = !given;
    }
    if (given) {
      d.equation = RadiationEquation::asRead;
      d.zeroSolar = solarRadiationCode(r.IUNRAD) && d.RADIAC == 0.0f && r.sky.RA > 0.0f;
      return d;
    }
    const RadiationDecision below = d;
    d = RadiationDecision{};
    d.belowLeastNet = below.belowLeastNet;
    d.netMJ = below.netMJ;
  }
  d.missing = r.column;
  if (!r.sky.withTmin) return d;  // RadiationEquation::none
  d.equation = RadiationEquation::temperatures;
  d.IUNRAD = kEstimatedRadiationCode;
  d.RADIAC = r.sky.kRs * std::sqrt(r.sky.TMAX - r.sky.TMIN) * r.sky.RA;
  CONVERT_UNIDADES_RADIACAO(d.IUNRAD, d.RADIAC, r.sky.N, d.IUNINS, d.RINS);
  return d;
}

std::vector<std::string> radiationNoteLines(const RadiationDecision& d, const RadiationReadings& r) {
  std::vector<std::string> lines;
  if (!d.reported()) return lines;
  const std::string head = " Radiação lida: " + readingText(r.read, r.text, nullptr);
  if (d.zeroSolar) {
    const char* kind = r.IUNRAD == 4 || r.IUNRAD == 7 || r.IUNRAD == 10 ? "Rns" : "Rs";
    lines.push_back(head + ": " + kind + " de 0 com Ra = " + decimalsText(r.sky.RA, 2) +
                    " MJ/m2/dia: há sempre luz difusa; duvidosa, usada.");
    return lines;
  }
  if (d.negativeNet) {
    lines.push_back(head + ": Rn de " + decimalsText(d.netMJ, 2) + " MJ/m2/dia, possível no inverno; usada.");
    lines.push_back(" (a perda de onda longa pode exceder o ganho de onda curta, FAO-56, eq. 40)");
    return lines;
  }
  lines.push_back(head + ": tomada como em falta.");
  // The reading as written, in its unit, and the floor as it was compared.
  if (d.belowLeastNet)
    lines.push_back(" Rn de " + readingText(r.read / r.divisor, {}, netUnit(r.IUNRAD)) + ": abaixo de " +
                    netRadiationFloorText(r.IUNRAD) + ", a menor que um período pode ter.");
  if (d.equation == RadiationEquation::none) {
    lines.push_back(" Sem Tmin não há estimativa da radiação.");
    lines.push_back(kSlotWithoutEt0);
    return lines;
  }
  lines.push_back(" Radiação em falta: Rs = kRs x raiz(Tmax - Tmin) x Ra (FAO-56, eq. 50):");
  lines.push_back(" Rs = " + decimalsText(r.sky.kRs, 2) + " x raiz(" + decimalsText(r.sky.TMAX, 1) + " - " + decimalsText(r.sky.TMIN, 1) +
                  ") x " + decimalsText(r.sky.RA, 2) + " = " + decimalsText(d.RADIAC, 2) + " MJ/m2/dia.");
  return lines;
}

bool routeRadiation(const RadiationDecision& d, const RadiationReadings& r, EstimatesNote& note,
                    const RadiationRoute& route) {
  const std::vector<std::string> lines = radiationNoteLines(d, r);
  if (d.equation == RadiationEquation::none) {
    route.withoutEt0(lines.empty() ? std::vector<std::string>{kSlotWithoutEt0} : lines);
    return false;
  }
  if (d.negativeNet && route.outOfRange) {
    route.outOfRange(lines);
  } else if (d.missing) {
    note.add(route.day, route.head, lines);
  } else if (d.doubtful()) {
    note.addDoubtful(route.day, route.head, lines);
  }
  return true;
}

}  // namespace zorval
