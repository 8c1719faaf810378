// The column station of the examples folder and its data file: the station
// reads as the computations take it, and the data are two whole years of
// days whose values a station in southern Portugal could give.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/text_field.h"
#include "et0/column_station.h"
#include "et0_test_support.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

std::vector<std::string> tabSeparatedCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

// Extraterrestrial radiation of a day (MJ/m2/day), FAO-56 eqs. 21, 23, 24 and 25.
double extraterrestrial(double latitudeDeg, int doy) {
  const double pi = 3.14159265358979;
  const double phi = latitudeDeg * pi / 180.0;
  const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * doy / 365.0);
  const double delta = 0.409 * std::sin(2.0 * pi * doy / 365.0 - 1.39);
  const double ws = std::acos(-std::tan(phi) * std::tan(delta));
  return 24.0 * 60.0 / pi * 0.0820 * dr *
         (ws * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(ws));
}

TEST(ColumnStationExample, ElvasReadsAsTheComputationsTakeIt) {
  ScriptFrame frame;
  Runtime rt(frame);
  COLUMN_STATION_READ st;
  int32_t IERR = -1;
  LEFIESTACAO(rt, example("elvas_EVC.txt"), st, IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_TRUE(frame.screenLines(kScreenWindow).empty());
  EXPECT_EQ(trimRight(st.NOMFIC), "elvas_diarios.txt");
  EXPECT_EQ(st.ITIPDATA, 1);
  EXPECT_EQ(st.NCABECA, 1);
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(st.ICOL(k), k);
  EXPECT_EQ(st.IUNDATA, 1);
  EXPECT_EQ(st.IUNRAD, 3);
  EXPECT_EQ(st.IUNVENTO, 2);
  // Its ET0 and rain files must not replace those of the other examples.
  const std::string code(trimRight(st.CODSAI));
  EXPECT_EQ(code, "elvas");
  EXPECT_FALSE(std::filesystem::exists(example(code + "_ET0.txt")));
  EXPECT_FALSE(std::filesystem::exists(example(code + "_PRE.txt")));
  EXPECT_NEAR(st.RRLAT, 38.88, 1e-4);
  EXPECT_NEAR(st.ALTIT, 208.0, 1e-4);
  EXPECT_NEAR(st.ANEM, 2.0, 1e-6);
  EXPECT_NEAR(st.RKH, 0.17, 1e-6);
}

TEST(ColumnStationExample, TwoYearsOfPlausibleDays) {
  std::ifstream in(example("elvas_diarios.txt"), std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));  // the header line
  int days = 0, commas = 0;
  int doy = 0, year = 2023;
  double rain = 0.0;
  while (std::getline(in, line)) {
    std::vector<std::string> c = tabSeparatedCells(line);
    ASSERT_EQ(c.size(), 8u) << line;
    ++days;
    ++doy;
    const int length = year % 4 == 0 ? 366 : 365;
    if (doy > length) {
      doy = 1;
      ++year;
    }
    // The days follow one another without a gap; 2024 is a leap year.
    int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year % 4 == 0) monthDays[1] = 29;
    int month = 1, day = doy;
    while (day > monthDays[month - 1]) day -= monthDays[month++ - 1];
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    ASSERT_EQ(c[0], two(day) + "/" + two(month) + "/" + std::to_string(year));
    double v[8] = {};
    for (int k = 1; k < 8; ++k) {
      if (c[k].find(',') != std::string::npos) ++commas;
      std::string t = c[k];
      for (char& ch : t)
        if (ch == ',') ch = '.';
      v[k] = std::stod(t);
    }
    const double tmax = v[1], tmin = v[2], hrmax = v[3], hrmin = v[4], rs = v[5], wind = v[6], pre = v[7];
    EXPECT_GT(tmax, tmin) << line;
    EXPECT_TRUE(tmax > -5 && tmax < 46) << line;
    EXPECT_TRUE(tmin > -8 && tmin < 30) << line;
    EXPECT_TRUE(hrmin >= 0 && hrmin < hrmax && hrmax <= 100) << line;
    // Rs between an overcast sky and the clear sky, Rso = (0.75 + 2e-5 z) Ra (FAO-56 eq. 37).
    const double ra = extraterrestrial(38.88, doy);
    EXPECT_GT(rs, 0.25 * ra * 0.9) << line;
    EXPECT_LE(rs, (0.75 + 2e-5 * 208.0) * ra) << line;
    EXPECT_TRUE(wind >= 0 && wind < 80) << line;  // km/h
    EXPECT_GE(pre, 0.0) << line;
    rain += pre;
  }
  EXPECT_EQ(days, 365 + 366);
  EXPECT_GT(commas, 100);
  // Some 400 to 600 mm a year in the Alentejo.
  EXPECT_TRUE(rain / 2 > 300 && rain / 2 < 700) << rain;
}

}  // namespace
}  // namespace zorval
