// The standard station of the examples folder and its monthly variable
// files: the station reads back with the files it names, and the files are
// two years of months that a station of the Alentejo could give.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "common/text_field.h"
#include "et0/standard_station.h"
#include "et0_test_support.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

std::vector<double> numbersOf(const std::string& line) {
  std::vector<double> out;
  std::stringstream in(line);
  for (double v = 0; in >> v;) out.push_back(v);
  return out;
}

// A monthly variable file: its header records and its rows of twelve months.
struct MonthlyFile {
  std::vector<double> first, second, third;
  std::vector<std::vector<double>> rows;
};

MonthlyFile readMonthly(const std::string& name) {
  std::ifstream in(example(name), std::ios::binary);
  MonthlyFile f;
  std::string line;
  if (std::getline(in, line)) f.first = numbersOf(line);
  if (std::getline(in, line)) f.second = numbersOf(line);
  if (std::getline(in, line)) f.third = numbersOf(line);
  while (std::getline(in, line)) f.rows.push_back(numbersOf(line));
  return f;
}

TEST(StandardStationExample, EvoraNamesItsFilesAndItsOwnEt0Code) {
  ScriptFrame frame;
  Runtime rt(frame);
  STANDARD_STATION_READ st;
  ASSERT_TRUE(readStandardStation(rt, example("evora_EVS.txt"), 1, st));
  EXPECT_EQ(trimRight(st.title), "Estação de Évora");
  const char* names[6] = {"ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "n", "ev_vento.txt", "n"};
  for (int32_t k = 1; k <= kStationFiles; ++k) {
    EXPECT_EQ(trimRight(st.NOMFIC(k)), names[k - 1]) << k;
    if (!isNoFile(st.NOMFIC(k))) {
      EXPECT_TRUE(std::filesystem::exists(example(names[k - 1]))) << names[k - 1];
    }
  }
  EXPECT_FLOAT_EQ(st.TLAT, 38.57f);
  EXPECT_FLOAT_EQ(st.ALTITUDE, 309.0f);
  EXPECT_FLOAT_EQ(st.ANEM, 2.0f);
  EXPECT_TRUE(st.hasKrs);
  EXPECT_FLOAT_EQ(st.RKH, 0.17f);
  // Its ET0 file must not replace one of the other examples.
  const std::string code(trimRight(st.CODSAI));
  EXPECT_EQ(code, "evora");
  EXPECT_FALSE(std::filesystem::exists(example(code + "_ET0.txt")));
}

TEST(StandardStationExample, TwoYearsOfMonthsSharingOneTimeStep) {
  for (const char* name : {"ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "ev_vento.txt"}) {
    const MonthlyFile f = readMonthly(name);
    ASSERT_FALSE(f.first.empty()) << name;
    EXPECT_EQ(f.first[0], 1.0) << name;  // monthly
    EXPECT_EQ(f.second, (std::vector<double>{2, 1, 12})) << name;
    EXPECT_EQ(f.third, (std::vector<double>{2021})) << name;
    ASSERT_EQ(f.rows.size(), 2u) << name;
    for (const auto& row : f.rows) EXPECT_EQ(row.size(), 12u) << name;
  }
  // The wind file says its unit: km/h.
  EXPECT_EQ(readMonthly("ev_vento.txt").first, (std::vector<double>{1, 2}));
}

TEST(StandardStationExample, ValuesAStationOfTheAlentejoCouldGive) {
  const MonthlyFile tmax = readMonthly("ev_tmax.txt");
  const MonthlyFile tmin = readMonthly("ev_tmin.txt");
  const MonthlyFile hr = readMonthly("ev_hr.txt");
  const MonthlyFile wind = readMonthly("ev_vento.txt");
  ASSERT_EQ(tmax.rows.size(), 2u);
  ASSERT_EQ(tmin.rows.size(), 2u);
  ASSERT_EQ(hr.rows.size(), 2u);
  ASSERT_EQ(wind.rows.size(), 2u);
  for (std::size_t y = 0; y < 2; ++y) {
    for (std::size_t m = 0; m < 12; ++m) {
      EXPECT_LT(tmin.rows[y][m], tmax.rows[y][m]) << y << " " << m;
      // A monthly mean daily range of a few to some twenty degrees.
      EXPECT_GT(tmax.rows[y][m] - tmin.rows[y][m], 4.0);
      EXPECT_LT(tmax.rows[y][m] - tmin.rows[y][m], 20.0);
      EXPECT_GT(tmin.rows[y][m], -5.0);
      EXPECT_LT(tmax.rows[y][m], 42.0);
      EXPECT_GT(hr.rows[y][m], 25.0);
      EXPECT_LE(hr.rows[y][m], 100.0);
      EXPECT_GT(wind.rows[y][m], 3.0);
      EXPECT_LT(wind.rows[y][m], 30.0);
    }
    // Summer at 38.6 N: July warmer and drier than January by far.
    const double january = (tmax.rows[y][0] + tmin.rows[y][0]) / 2.0;
    const double july = (tmax.rows[y][6] + tmin.rows[y][6]) / 2.0;
    EXPECT_GT(july - january, 10.0);
    EXPECT_LT(hr.rows[y][6], hr.rows[y][0] - 20.0);
  }
}

}  // namespace
}  // namespace zorval
