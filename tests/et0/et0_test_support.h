#pragma once
// Helpers shared by the ET0 tests: angles, the lengths of the months and
// ten-day periods, the example files, fixed-width text and the file of the
// standard station of Évora.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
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

// Whether a line shown reads as a line worked by hand: the same words, and
// each number within `tolerance` of the hand's (a figure worked to four
// places may round to the other side of the last decimal shown).
inline bool readsAsWorked(const std::string& shown, const std::string& hand, double tolerance) {
  std::size_t i = 0, j = 0;
  auto numberAt = [](const std::string& t, std::size_t at) {
    return std::isdigit(static_cast<unsigned char>(t[at])) ||
           (t[at] == '-' && at + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[at + 1])));
  };
  while (i < shown.size() && j < hand.size()) {
    if (numberAt(shown, i) && numberAt(hand, j)) {
      char* endShown = nullptr;
      char* endHand = nullptr;
      const double a = std::strtod(shown.c_str() + i, &endShown);
      const double b = std::strtod(hand.c_str() + j, &endHand);
      if (std::fabs(a - b) > tolerance) return false;
      i = static_cast<std::size_t>(endShown - shown.c_str());
      j = static_cast<std::size_t>(endHand - hand.c_str());
      continue;
    }
    if (shown[i++] != hand[j++]) return false;
  }
  return i == shown.size() && j == hand.size();
}

// Whether one of `lines` reads as the line worked by hand.
inline bool showsAsWorked(const std::vector<std::string>& lines, const std::string& hand, double tolerance) {
  for (const std::string& l : lines)
    if (readsAsWorked(l, hand, tolerance)) return true;
  return false;
}

}  // namespace zorval
