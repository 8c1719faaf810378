#pragma once
// Helpers shared by the ET0 tests: angles, the lengths of the months and
// ten-day periods, the example files, fixed-width text and the file of the
// standard station of Évora.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "et0/period_solar.h"

namespace zorval {

// Degrees to radians as the callers convert them.
inline float radians(float degrees) { return degrees * 3.1415927f / 180.0f; }

inline MonthLengths commonYear() {
  MonthLengths nmes;
  const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) nmes(m) = days[m - 1];
  return nmes;
}

// Ten-day periods of 10, 10 and the rest of the month.
inline TenDayLengths tenDayPeriods(const MonthLengths& nmes) {
  TenDayLengths idec;
  for (int32_t m = 1; m <= 12; ++m) {
    idec(3 * m - 2) = 10;
    idec(3 * m - 1) = 10;
    idec(3 * m) = nmes(m) - 20;
  }
  return idec;
}

// A file of the examples folder.
inline std::string example(const std::string& name) { return std::string(ZORVAL_EXAMPLES) + "/" + name; }

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline std::string padded(const std::string& text, std::size_t length) {
  std::string out = text;
  out.resize(length, ' ');
  return out;
}

// The records of the standard station of Évora: title, the six names (two of
// them "n"), ET0 code "evora", 38,57 N, 309 m, anemometer at 2 m, kRs 0,17.
inline const std::vector<std::string> kEvoraRecords = {
    padded("Estação de Évora", 80),
    "==Nome dos ficheiros de dados (1 por linha: Tmax,Tmin,Hummax;hummin;vento;Radiacao)==",
    padded("ev_tmax.txt", 80),
    padded("ev_tmin.txt", 80),
    padded("ev_hr.txt", 80),
    padded("n", 80),
    padded("ev_vento.txt", 80),
    padded("n", 80),
    "==Codigo do ficheiro de evapotranspiração para o ZORVAL==",
    padded("evora", 80),
    "==Latitude==",
    "   38.57",
    "==Altitude==",
    "  309.00",
    "==Altura do anemómetro ==",
    "    2.00",
    "== Coeficiente kRs no método de Hargreaves ==",
    "   0.170",
};

}  // namespace zorval
