#pragma once
// A scripted frame, a runtime and a temporary folder of the test's own, with
// writers of small climate files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"

namespace zorval::testing_climate {

namespace fs = std::filesystem;

class ClimateTest : public ::testing::Test {
 protected:
  ScriptFrame frame;
  Runtime rt{frame};
  fs::path dir;
  fs::path previousDir;

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zorval_climate_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    previousDir = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    rt.units.flushAll();
    fs::current_path(previousDir);
    fs::remove_all(dir);
  }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream out(path(name), std::ios::binary);
    out << text;
  }
  std::string contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> out;
    std::stringstream s(contents(name));
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
  }
  bool screenShows(const std::string& text) const { return frame.showsText(frame.activeWindow(), text); }
};

// The lines of the menu of the variable to convert.
inline constexpr const char* kEt0Variable = "Opção 1: ficheiros da evapotranspiração";
inline constexpr const char* kRainVariable = "Opção 2: ficheiros da precipitação";
inline constexpr const char* kOtherVariable = "Opção 3: outro tpo de variável meteorológica";
inline constexpr const char* kLeaveVariable = "Opção 4: Volta ao menu anterior";

inline bool leapYear(int year) { return year % 4 == 0; }
inline int monthDays(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// The value the daily fixtures hold on day d of month m of year y: the month,
// the day in hundredths, and the year's distance from 1995.
inline float dailyValue(int d, int m, int y) { return static_cast<float>(m + d / 100.0 + (y - 1995)); }
// The same with half a unit a year, for ET0 files of many years: an ET0 stays
// below the 15 mm/day of typed climate files.
inline float et0Value(int d, int m, int y) { return static_cast<float>(m + d / 100.0 + (y - 1995) / 2.0); }

// A daily climate file of the months first..last (calendar order, across
// December when first > last) for the given years; the day that does not
// exist holds -77. A block's year is the year of its February.
inline std::string dailyFile(int first, int last, const std::vector<int>& years,
                             float (*value)(int, int, int) = dailyValue) {
  std::ostringstream out;
  const int nMonths = last >= first ? last - first + 1 : last - first + 13;
  out << "31\t1\n" << years.size() << " " << first << " " << last << "\n" << years.front() << "\n";
  for (std::size_t j = 0; j < years.size(); ++j) {
    if (j > 0) out << years[j] << "\n";
    for (int d = 1; d <= 31; ++d) {
      for (int i = 0; i < nMonths; ++i) {
        const int m = (first + i - 1) % 12 + 1;
        char field[16];
        const float v = d <= monthDays(m, years[j]) ? value(d, m, years[j]) : -77.0f;
        std::snprintf(field, sizeof field, "%7.2f", static_cast<double>(v));
        out << field;
      }
      out << "\n";
    }
  }
  return out.str();
}

}  // namespace zorval::testing_climate
