#include "et0/standard_et0.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "climate/climate_matrix.h"
#include "column_station_fixture.h"
#include "common/calendar.h"
#include "common/text_field.h"

namespace zorval {
namespace {

// A standard station as the tests need it: the six names ("n" where there is
// no file), the output code and the numbers as their records hold them.
struct Station {
  std::vector<std::string> names{"tmax", "tmin", "hrmax", "hrmin", "vento", "sol"};
  std::string code = "est";
  std::string latitude = "50.8";
  std::string altitude = "100";
  std::string anemometer = "10";
  std::string krs = "0.17";

  std::vector<std::string> records() const {
    std::vector<std::string> r{"Estacao de ensaio", "==nomes"};
    r.insert(r.end(), names.begin(), names.end());
    r.insert(r.end(), {"==codigo", code, "==lat", latitude, "==alt", altitude, "==anem", anemometer, "==krs", krs});
    return r;
  }
};

std::string repeatTabs(const std::string& value, int n) {
  std::string row;
  for (int i = 0; i < n; ++i) row += (i ? "\t" : "") + value;
  return row;
}

// A daily file of 2024 with the same value on every row of every month.
std::vector<std::string> dailyFile(const std::string& value, const std::string& first = "31") {
  std::vector<std::string> r{first, "1 1 12", "2024"};
  for (int d = 1; d <= 31; ++d) r.push_back(repeatTabs(value, 12));
  return r;
}

// A monthly file: one row of twelve values per year.
std::vector<std::string> monthlyFile(int firstYear, const std::vector<std::vector<std::string>>& years,
                                     const std::string& first = "1") {
  std::vector<std::string> r{first, std::to_string(years.size()) + " 1 12", std::to_string(firstYear)};
  for (const auto& y : years) {
    std::string row;
    for (std::size_t i = 0; i < y.size(); ++i) row += (i ? "\t" : "") + y[i];
    r.push_back(row);
  }
  return r;
}

std::vector<std::string> allMonths(const std::string& v) { return std::vector<std::string>(12, v); }

// TAB-separated cells of a written row.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> out;
  std::string cell;
  for (char c : row) {
    if (c == '\t') {
      out.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) out.push_back(cell);
  return out;
}

class StandardEt0 : public ColumnStationFolder {
 protected:
  int32_t run(const Station& st, int clicks = 1) {
    writeFile("st_EVS.txt", st.records());
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1, h = -1, fh = -1, fv = -1, fr = -1, tm = -1;
    EVAPSTANDARD(rt_, "st_EVS.txt", "st", IERR, h, fh, fv, fr, tm);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    hargreaves_ = h;
    if (IERR != 0 && expectOk_)
      for (const std::string& l : lines()) ADD_FAILURE() << "screen: " << l;
    return IERR;
  }
  bool shows(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // Cell `col` (1 = first month of the file) of data row `row` of year block 1.
  std::string cell(const std::string& file, int row, int col) {
    const auto recs = records(file);
    const auto cells = cellsOf(recs.at(static_cast<std::size_t>(2 + row)));
    return cells.at(static_cast<std::size_t>(col - 1));
  }
  // The daily station of 2024 whose hand computations the tests check.
  void writeDailyStation() {
    writeFile("tmax.txt", dailyFile("21.5"));
    writeFile("tmin.txt", dailyFile("12.3"));
    writeFile("hrmax.txt", dailyFile("84"));
    writeFile("hrmin.txt", dailyFile("63"));
    writeFile("vento.txt", dailyFile("10", "31 2"));
    // 9.25 h from April to September; a winter day at 50.8 N has less
    // than 9.25 h of possible sunshine, which the computation refuses.
    auto sun = dailyFile("9.25", "31 1");
    for (std::size_t r = 3; r < sun.size(); ++r) sun[r] = "5\t5\t5\t" + repeatTabs("9.25", 6) + "\t5\t5\t5";
    writeFile("sol.txt", sun);
  }

  // Year IANO (0: the mean year) of a written file as the program's climate reader takes it.
  FArray<float, 376> readBack(const std::string& name, int32_t IANO) {
    FArray<float, 376> V{};
    EXPECT_EQ(rt_.units.open(kEt0Unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt_.units.readFree(kEt0Unit, it), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(kEt0Unit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(kEt0Unit, ian), IoStatus::Ok);
    if (IANO == 0) IANO = ian + nano;
    CALENDAR_TABLES cal;
    MUDREF(m1, cal, IANO);
    SOMADI(cal, it);
    SERIES_SPAN span;
    int32_t IERR = -1;
    LEMET(rt_, CLIMATE_FILE{kEt0Unit, it, m1, m2, nano, ian, name}, CLIMATE_YEAR_ASKED{kReadForRun, IANO, 0}, cal, V,
          span, IERR);
    EXPECT_EQ(IERR, 0);
    rt_.units.close(kEt0Unit);
    return V;
  }

  int32_t hargreaves_ = -1;
  bool expectOk_ = true;  // a failure shows its screen
};

// --- A hand-computed daily station -----------------------------------------------------------

// 5 July 2024 is day 187: Ra 41.09, N 16.10, Rn 13.29, ET0 3.883 (FAO-56 eqs. 6-39).
TEST_F(StandardEt0, DailyStationByHand) {
  writeDailyStation();
  ASSERT_EQ(run(Station{}), 0);
  EXPECT_EQ(hargreaves_, 0);
  const auto recs = records("est_ET0.txt");
  ASSERT_EQ(recs.size(), 34u);
  EXPECT_EQ(std::string(trimBlanks(recs[0])), "31");
  EXPECT_EQ(recs[1], " 1\t 1\t12");
  EXPECT_EQ(recs[2], "2024");
  EXPECT_EQ(cell("est_ET0.txt", 5, 7), "  3.88");
  EXPECT_EQ(cell("est_ET0.txt", 30, 2), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 31, 2), "-77.00");
  for (int col : {4, 6, 9, 11}) EXPECT_EQ(cell("est_ET0.txt", 31, col), "-77.00") << col;
  EXPECT_NE(cell("est_ET0.txt", 29, 2), "-77.00");  // 2024 is a leap year
  EXPECT_NE(cell("est_ET0.txt", 31, 7), "-77.00");
  EXPECT_TRUE(shows("Criado o ficheiro com formato ZORVAL:"));
  EXPECT_TRUE(shows("est_ET0.txt"));
}

// The same files with parts of the station taken away, each hand computed.
TEST_F(StandardEt0, DailyVariantsByHand) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::string anemometer;
    const char* expected;
    int hargreaves;
  } cases[] = {
      // 0.0135 x 0.17 x sqrt(9.2) x (16.9 + 17.8) x 41.09 / 2.4604
      {"temperatures only", {"tmax", "tmin", "n", "n", "n", "n"}, "10", "  4.03", 1},
      // RH max 100 e(12.3)/e(16.9) = 74.30, Rs 0.17 sqrt(9.2) 41.09 = 21.19
      {"wind kept", {"tmax", "tmin", "n", "n", "vento", "n"}, "10", "  3.67", 0},
      // 2.0 m/s with factor 1.0 in place of 10 km/h at 10 m
      {"no wind file", {"tmax", "tmin", "hrmax", "hrmin", "n", "sol"}, "10", "  3.87", 0},
  };
  writeDailyStation();
  for (const Case& c : cases) {
    Station st;
    st.names = c.names;
    st.anemometer = c.anemometer;
    ASSERT_EQ(run(st), 0) << c.what;
    EXPECT_EQ(cell("est_ET0.txt", 5, 7), c.expected) << c.what;
    EXPECT_EQ(hargreaves_, c.hargreaves) << c.what;
  }
}

// A missing Tmax on 4 July: that day has no ET0 and the next keeps its day of the year.
TEST_F(StandardEt0, MissingDayKeepsItsPlace) {
  writeDailyStation();
  auto tmax = dailyFile("21.5");
  tmax[3 + 3] = "21.5\t21.5\t21.5\t21.5\t21.5\t21.5\t-77\t21.5\t21.5\t21.5\t21.5\t21.5";
  writeFile("tmax.txt", tmax);
  ASSERT_EQ(run(Station{}), 0);
  EXPECT_EQ(cell("est_ET0.txt", 4, 7), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 5, 7), "  3.88");
}

// --- A hand-computed monthly station ---------------------------------------------------------

// FAO-56's monthly example: 13.73 N, 2 m, wind 2 m/s at 2 m (factor 1.0002);
// every month 33.9/24.5, 66 %, 8.0 h, April 34.8/25.6, 64.5 %, 8.5 h.
class MonthlyStation : public StandardEt0 {
 protected:
  void writeFiles(bool twoYears) {
    auto year = [](const char* v, const char* april) {
      auto m = allMonths(v);
      m[3] = april;
      return m;
    };
    std::vector<std::vector<std::string>> tmax{year("33.9", "34.8")}, tmin{year("24.5", "25.6")},
        hr{year("66", "64.5")}, wind{allMonths("2")}, sun{year("8.0", "8.5")};
    if (twoYears) {
      auto t2 = allMonths("33.9");
      t2[0] = "34.8";
      auto n2 = allMonths("24.5");
      n2[0] = "25.6";
      tmax.push_back(t2);
      tmin.push_back(n2);
      hr.push_back(allMonths("66"));
      wind.push_back(allMonths("2"));
      sun.push_back(allMonths("8.0"));
    }
    writeFile("tmax.txt", monthlyFile(2001, tmax));
    writeFile("tmin.txt", monthlyFile(2001, tmin));
    writeFile("hrmax.txt", monthlyFile(2001, hr));
    writeFile("vento.txt", monthlyFile(2001, wind, "1 1"));
    writeFile("sol.txt", monthlyFile(2001, sun, "1 1"));
  }
  Station station() const {
    Station st;
    st.names = {"tmax", "tmin", "hrmax", "n", "vento", "sol"};
    st.latitude = "13.73";
    st.altitude = "2";
    st.anemometer = "2";
    return st;
  }
};

TEST_F(MonthlyStation, SoilHeatFromNeighbourMonths) {
  writeFiles(false);
  ASSERT_EQ(run(station()), 0);
  EXPECT_EQ(records("est_ET0.txt")[1], " 1\t 1\t12");
  EXPECT_EQ(cell("est_ET0.txt", 1, 1), "  4.60");  // G 0
  EXPECT_EQ(cell("est_ET0.txt", 1, 3), "  5.26");  // G 0.07 (30.2 - 29.2)
  EXPECT_EQ(cell("est_ET0.txt", 1, 4), "  5.76");  // G 0
  EXPECT_EQ(cell("est_ET0.txt", 1, 5), "  5.45");  // G 0.07 (29.2 - 30.2)
}

// December takes January of the next year: G 0.07 (30.2 - 29.2).
TEST_F(MonthlyStation, DecemberLooksAtTheNextJanuary) {
  writeFiles(true);
  ASSERT_EQ(run(station()), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 12), "  4.46");
  for (int32_t year : {2001, 2002, 0}) {
    const auto V = readBack("est_ET0.txt", year);
    if (year == 2001) {
      EXPECT_NEAR(V(1), 4.60f, 0.006f);
      EXPECT_NEAR(V(12), 4.46f, 0.006f);
    }
    EXPECT_GT(V(4), 5.0f) << year;
  }
}

// --- Calendar ------------------------------------------------------------------------------

// Hargreaves at 38.5 N with Tmax 18, Tmin 6: March is centred on day 75 in
// 2000 and 74 in 2001; ten-day period 7 on day 65 and 64 (February's last
// period 9 and 8 days).
TEST_F(StandardEt0, CalendarOfMonthsAndTenDayPeriods) {
  Station st;
  st.names = {"tmax", "tmin", "n", "n", "n", "n"};
  st.latitude = "38.5";
  writeFile("tmax.txt", monthlyFile(2000, {allMonths("18"), allMonths("18")}));
  writeFile("tmin.txt", monthlyFile(2000, {allMonths("6"), allMonths("6")}));
  ASSERT_EQ(run(st), 0);
  auto recs = records("est_ET0.txt");
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(cellsOf(recs[3])[2], "  2.70");
  EXPECT_EQ(cellsOf(recs[4])[2], "  2.68");

  auto tenDay = [](const char* v) {
    std::vector<std::string> r{"3", "2 1 12", "2000"};
    for (int i = 0; i < 3; ++i) r.push_back(repeatTabs(v, 12));
    r.push_back("2001");
    for (int i = 0; i < 3; ++i) r.push_back(repeatTabs(v, 12));
    return r;
  };
  writeFile("tmax.txt", tenDay("18"));
  writeFile("tmin.txt", tenDay("6"));
  ASSERT_EQ(run(st), 0);
  recs = records("est_ET0.txt");
  ASSERT_EQ(recs.size(), 10u);
  EXPECT_EQ(std::string(trimBlanks(recs[0])), "3");
  EXPECT_EQ(recs[1], " 2\t 1\t12");
  EXPECT_EQ(recs[2], "2000");
  EXPECT_EQ(std::string(trimBlanks(recs[6])), "2001");
  EXPECT_EQ(cellsOf(recs[3])[2], "  2.46");
  EXPECT_EQ(cellsOf(recs[7])[2], "  2.44");
  for (int32_t year : {2000, 2001, 0}) {
    const auto V = readBack("est_ET0.txt", year);
    EXPECT_GT(V(7), 2.0f) << year;
    EXPECT_LT(V(7), 3.0f) << year;
  }
}

}  // namespace
}  // namespace zorval
