#include "et0/standard_et0.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "climate/climate_matrix.h"
#include "column_station_fixture.h"
#include "et0_test_support.h"
#include "common/calendar.h"
#include "common/screen.h"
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


class StandardEt0 : public ColumnStationFolder {
 protected:
  int32_t run(const Station& st, int clicks = 1) {
    removeEarlierOutputs(st.code);
    writeFile("st_EVS.txt", st.records());
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1;
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "st_EVS.txt", IERR, method);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    hargreaves_ = method.IHARGREAVES;
    itmed_ = method.ITMED;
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
  int32_t itmed_ = -1;
  bool expectOk_ = true;  // a failure shows its screen
  bool noStation_ = false;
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
      // Tmin as the dew point, ea = e0(12.3) = 1.431 (FAO-56 eq. 48), and
      // Rs 0.17 sqrt(9.2) 41.09 = 21.19
      {"wind kept", {"tmax", "tmin", "n", "n", "vento", "n"}, "10", "  3.75", 0},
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

// A missing Tmax on 4 July: that day is reported, has no ET0 and the next
// keeps its day of the year.
TEST_F(StandardEt0, MissingDayKeepsItsPlace) {
  writeDailyStation();
  auto tmax = dailyFile("21.5");
  tmax[3 + 3] = "21.5\t21.5\t21.5\t21.5\t21.5\t21.5\t-77\t21.5\t21.5\t21.5\t21.5\t21.5";
  writeFile("tmax.txt", tmax);
  frame_.expect("ATENÇÃO ! Valor em falta (-77) no ficheiro:");
  frame_.expect("Ano nº 2024     mês  7     decêndio/dia nº  4");
  ASSERT_EQ(run(Station{}, 2), 0);
  EXPECT_EQ(cell("est_ET0.txt", 4, 7), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 5, 7), "  3.88");
}

// A humidity a file does not give on 5 July (-77, a negative mark, a reading
// above the 110 % a sensor gives, 0 %) is reported with its file
// and day and estimated by FAO-56 (day 187, Rn and ET0 by hand):
// - the minimum missing beside the measured 84 % (eq. 18): ea = 0.84 e0(12.3)
//   = 0.84 x 1.431 = 1.202, Rn 13.02, ET0 4.20;
// - the maximum missing (eq. 48, Tmin as the dew point): ea 1.431, Rn 13.31,
//   ET0 3.85.
// The day keeps an ET0 (3.88 with both humidities) and the next day its own.
TEST_F(StandardEt0, HumidityMissingInAFile) {
  struct Case {
    const char* file;
    const char* value;
    const char* et0;
    const char* read;  // the reading's line; empty: none
    const char* note;
  } cases[] = {
      {"hrmin.txt", "-77", "  4.20", "", " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"hrmin.txt", "-999", "  4.20", "", " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"hrmin.txt", "0", "  4.20", "", " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"hrmin.txt", "111", "  4.20", " HRmin lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"hrmax.txt", "-77", "  3.85", " HRmax lida: -77.0 %: marca de valor em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"hrmax.txt", "0", "  3.85", " HRmax lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"hrmax.txt", "111", "  3.85", " HRmax lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"hrmax.txt", "99999", "  3.85",
       " HRmax lida: 99999.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.value);
    writeDailyStation();
    auto f = records(c.file);
    auto cells = cellsOf(f.at(3 + 4));  // day 5
    cells[6] = c.value;                 // July
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
    f[3 + 4] = row;
    writeFile(c.file, f);
    frame_.expect("ATENÇÃO ! Humidade relativa em falta no ficheiro:");
    frame_.expect(c.file);
    frame_.expect("Ano nº 2024     mês  7     decêndio/dia nº  5");
    if (*c.read) frame_.expect(c.read);
    frame_.expect(c.note);
    ASSERT_EQ(run(Station{}, 2), 0);
    EXPECT_EQ(cell("est_ET0.txt", 5, 7), c.et0);
    EXPECT_EQ(cell("est_ET0.txt", 6, 7), "  3.88");
    const auto V = readBack("est_ET0.txt", 2024);
    EXPECT_NEAR(V(6 * 31 + 5), std::stof(c.et0), 0.006f);
  }
}

// The Évora example station (38.57 N, 309 m, monthly Tmax, Tmin, a mean
// humidity and wind in km/h at 2 m, no radiation: Rs = 0.17 sqrt(Tmax - Tmin)
// Ra) with its mean humidity of May 2022 changed to 0, which a logger writes
// for a reading it lacks. By FAO-56, May (day 135, Ra 39.82): Tmax 27.4,
// Tmin 13.2, es 2.584, 12.0 km/h, G = 0.07 (T June - T April) = 0.07 (23.05
// - 15.00) = 0.56; Rs 25.51;
// - the file's 55 % (eq. 19): ea = 0.55 es = 1.421, Rn 14.63, ET0 5.66;
// - 0 % taken as missing, Tmin as the dew point (eq. 48): ea = e0(13.2) =
//   1.517, Rn 14.79, ET0 5.47.
TEST_F(StandardEt0, EvoraMeanHumidityOfZeroIsMissing) {
  const std::filesystem::path examples = ZORVAL_EXAMPLES;
  for (const char* name : {"evora_EVS.txt", "ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "ev_vento.txt"})
    std::filesystem::copy_file(examples / name, dir_ / name, std::filesystem::copy_options::overwrite_existing);
  auto runEvora = [&](int clicks) {
    removeEarlierOutputs("evora");
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1;
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "evora_EVS.txt", IERR, method);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
  };
  runEvora(1);
  EXPECT_NEAR(std::stod(cell("evora_ET0.txt", 2, 5)), 5.66, 0.02);
  const std::string april = cell("evora_ET0.txt", 2, 4), june = cell("evora_ET0.txt", 2, 6);

  auto hr = records("ev_hr.txt");
  auto cells = cellsOf(hr.at(4));  // 2022
  ASSERT_EQ(cells.at(4), " 55.00");
  cells[4] = "  0.00";
  std::string row;
  for (const std::string& c : cells) row += c + "\t";
  hr[4] = row;
  writeFile("ev_hr.txt", hr);
  frame_.expect("ATENÇÃO ! Humidade relativa em falta no ficheiro:");
  frame_.expect("ev_hr.txt");
  frame_.expect("Ano nº 2022     mês  5");
  frame_.expect(" HRméd lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.");
  frame_.expect(" Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho).");
  runEvora(2);
  EXPECT_NEAR(std::stod(cell("evora_ET0.txt", 2, 5)), 5.47, 0.02);
  EXPECT_EQ(cell("evora_ET0.txt", 2, 4), april);  // the months around keep their own
  EXPECT_EQ(cell("evora_ET0.txt", 2, 6), june);
}

// The standard station's humidity is decided as every station's: below the
// 0.1 % a sensor resolves a reading is one of 0 % and missing, and a month's
// mean humidity used below its plausible 10 % is named. Évora's May 2022 as
// above (day 135, es 2.584, Rs 25.51, Rso 30.11, G 0.56, u2 3.333 m/s), by
// hand with FAO-56:
// - 0.05 % and 0.049 % missing, Tmin as the dew point (eq. 48): ea 1.517,
//   ET0 5.47;
// - 5 % ("+5" and " 5 ", read free-form as 5) used: ea = 0.05 es = 0.1292,
//   Rnl = 0.7937 x (0.34 - 0.14 sqrt(0.1292)) x sigma T4 = 8.39, Rn 11.25,
//   C.ra 2.246, C.ae 5.709, ET0 7.95;
// - 0.1 % used: ea 0.0026, Rnl 9.64, Rn 10.00, C.ra 1.983, C.ae 6.003, ET0 7.99.
TEST_F(StandardEt0, EvoraMeanHumidityByOneDecision) {
  const std::filesystem::path examples = ZORVAL_EXAMPLES;
  for (const char* name : {"evora_EVS.txt", "ev_tmax.txt", "ev_tmin.txt", "ev_vento.txt"})
    std::filesystem::copy_file(examples / name, dir_ / name, std::filesystem::copy_options::overwrite_existing);
  struct Case {
    const char* value;
    double et0;
    const char* title;
    const char* line;
  } cases[] = {
      {"0.05", 5.47, "ATENÇÃO ! Humidade relativa em falta no ficheiro:",
       " HRméd lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta."},
      {"0.049", 5.47, "ATENÇÃO ! Humidade relativa em falta no ficheiro:",
       " HRméd lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta."},
      {"+5", 7.95, "ATENÇÃO ! Humidade relativa fora dos valores plausíveis no ficheiro:",
       " HRméd lida: 5.0 %: fora de 10 a 100 %; usada."},
      {" 5 ", 7.95, "ATENÇÃO ! Humidade relativa fora dos valores plausíveis no ficheiro:",
       " HRméd lida: 5.0 %: fora de 10 a 100 %; usada."},
      {"0.1", 7.99, "ATENÇÃO ! Humidade relativa fora dos valores plausíveis no ficheiro:",
       " HRméd lida: 0.1 %: fora de 10 a 100 %; usada."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::filesystem::copy_file(examples / "ev_hr.txt", dir_ / "ev_hr.txt",
                               std::filesystem::copy_options::overwrite_existing);
    auto hr = records("ev_hr.txt");
    auto cells = cellsOf(hr.at(4));  // 2022
    ASSERT_EQ(cells.at(4), " 55.00");
    cells[4] = c.value;
    std::string row;
    for (const std::string& x : cells) row += x + "\t";
    hr[4] = row;
    writeFile("ev_hr.txt", hr);
    removeEarlierOutputs("evora");
    frame_.expect(c.title);
    frame_.expect("ev_hr.txt");
    frame_.expect("Ano nº 2022     mês  5");
    frame_.expect(c.line);
    frame_.click(10, 10);  // the report of May
    frame_.click(10, 10);  // the file made
    int32_t IERR = -1;
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "evora_EVS.txt", IERR, method);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    EXPECT_NEAR(std::stod(cell("evora_ET0.txt", 2, 5)), c.et0, 0.02);
  }
}

// --- A hand-computed monthly station ---------------------------------------------------------

// FAO-56's monthly example: 13.73 N, 2 m, wind 2 m/s at 2 m (factor 1.0002);
// every month 33.9/24.5, 66 %, 8.0 h, April 34.8/25.6, 64.5 %, 8.5 h.
class MonthlyStation : public StandardEt0 {
 public:
  // The failure table's cases change the files through these.
  using ColumnStationFolder::records;
  using ColumnStationFolder::writeFile;
  using StandardEt0::noStation_;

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

// File 1 holding the mean temperature, with humidity and radiation: the
// Tmin check has nothing to check and Penman-Monteith takes the mean alone.
TEST_F(MonthlyStation, MeanTemperatureStation) {
  writeFiles(false);
  writeFile("tmax.txt", monthlyFile(2001, {allMonths("29.2")}));
  Station st = station();
  st.names[1] = "n";
  ASSERT_EQ(run(st), 0);
  EXPECT_EQ(itmed_, 1);
  EXPECT_EQ(hargreaves_, 0);
  // Within a few tenths of the Tmax/Tmin computation of the same month (4.60):
  // es of the mean is below the mean of es, so a little less.
  const float jan = std::stof(cell("est_ET0.txt", 1, 1));
  EXPECT_GT(jan, 4.0f);
  EXPECT_LT(jan, 4.60f);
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

// One bad cell in May of the FAO-56 monthly station: May is reported with its
// year and month, keeps -77 (no value) and the computation goes on; the other
// months are those of the unchanged station.
TEST_F(MonthlyStation, ImpossibleMonthKeepsNoValueAndTheRestIsWritten) {
  writeFiles(false);
  ASSERT_EQ(run(station()), 0);
  const auto unchanged = cellsOf(records("est_ET0.txt").at(3));
  struct Case {
    const char* what;
    const char* file;
    const char* value;
    const char* shown;
  } cases[] = {
      {"Tmin above Tmax", "tmin.txt", "35.0", "ERRO!!!! Temperatura mínima > temperatura máxima:"},
      {"Tmax 99999", "tmax.txt", "99999", ", acima do máximo de 30 mm/dia"},
      {"Tmax 6+02 (600)", "tmax.txt", "6+02", ", acima do máximo de 30 mm/dia"},
      {"n/N of 1.2 in a file of n/N", "sol.txt", "1.2", "ERRO!!! Insolação superior à duração máxima do dia"},
  };
  for (const Case& c : cases) {
    writeFiles(false);
    auto f = records(c.file);
    auto cells = cellsOf(f.at(3));
    cells[4] = c.value;
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
    f[3] = row;
    writeFile(c.file, f);
    if (std::string(c.file) == "sol.txt") {
      // A file of relative sunshine, 0.6 in every month but May.
      auto others = monthlyFile(2001, {allMonths("0.6")}, "1 2");
      auto oc = cellsOf(others.at(3));
      oc[4] = c.value;
      std::string orow;
      for (std::size_t i = 0; i < oc.size(); ++i) orow += (i ? "\t" : "") + oc[i];
      others[3] = orow;
      writeFile(c.file, others);
    }
    frame_.click(10, 10);  // the report of May
    ASSERT_EQ(run(station()), 0) << c.what;
    EXPECT_TRUE(shows(c.shown)) << c.what;
    EXPECT_TRUE(shows("mês  5")) << c.what;
    EXPECT_TRUE(shows("Este dia/período fica sem ETo: -77 (sem valor) nos ficheiros.")) << c.what;
    const auto written = cellsOf(records("est_ET0.txt").at(3));
    EXPECT_EQ(written.at(4), "-77.00") << c.what;
    if (std::string(c.file) != "sol.txt") {
      for (int m : {1, 2, 3, 4, 6, 7, 12}) {
        // April and June take May's mean temperature for their soil heat; only
        // the months away from it must be unchanged.
        if (m == 4 || m == 6) continue;
        EXPECT_EQ(written.at(static_cast<std::size_t>(m - 1)), unchanged.at(static_cast<std::size_t>(m - 1)))
            << c.what << " month " << m;
      }
    } else {
      EXPECT_NE(written.at(3), "-77.00") << c.what;
      EXPECT_NE(written.at(5), "-77.00") << c.what;
    }
  }
}

// A month the method refuses for its result names what was computed, as the
// one-day screen does, and never calls the month a day: December 2023 of a
// station at 65 N with the hot dry polar dawn of the daily columns' case
// (Tmax 60, Tmin 40, RH 0.4 / 0.2 %, Rs 0.29 MJ/m2/dia, no wind at 2 m;
// December alone, so G = 0), worked by hand there: ETo -8.77 mm/dia, Rn =
// Rns 0.22 - Rnl 24.09, Rs 0.29 above Rso 0.22. Its humidities, below a
// month's plausible ranges, are named in the note at the end.
TEST_F(MonthlyStation, AResultNoMonthCanHaveIsRefusedByWhatWasComputed) {
  auto december = [](const char* first, const char* v) {
    return std::vector<std::string>{first, "1 12 12", "2023", v};
  };
  writeFile("tmax.txt", december("1", "60"));
  writeFile("tmin.txt", december("1", "40"));
  writeFile("hrmax.txt", december("1", "0.4"));
  writeFile("hrmin.txt", december("1", "0.2"));
  writeFile("vento.txt", december("1 1", "0"));
  writeFile("sol.txt", december("1 3", "0.29"));
  Station st;
  st.latitude = "65";
  st.altitude = "0";
  st.anemometer = "2";
  const std::vector<std::string> expected = {
      " ERRO!!! ETo calculada = -8.77 mm/dia, abaixo do mínimo de -8.16 mm/dia",
      " ETo = C.ra -8.77 (radiação) + C.ae 0.00 (vento e défice de saturação)",
      " Rn = -23.86 MJ/m2/dia = Rns 0.22 - Rnl 24.09 (perda de onda longa)",
      " Rs = 0.29 acima de Rso = 0.22 (céu limpo): f = 1.43 multiplica Rnl",
      " de Tmax 60.00 e Tmin 40.00 °C, HRmax 0.40 e HRmin 0.20 %, U2 0.00 m/s"};
  frame_.atWait([this, expected] {
    for (const std::string& line : expected) EXPECT_TRUE(showsAsWorked(lines(), line, 0.011)) << line;
    EXPECT_FALSE(shows("deste dia"));
  });
  frame_.expect("Ano nº 2023     mês 12");
  frame_.expect("Este dia/período fica sem ETo: -77 (sem valor) nos ficheiros.");
  frame_.click(10, 10);  // the refusal's pause
  frame_.expect(" HRmax lida: 0.4 %: fora de 10 a 100 %; usada.");
  frame_.expect(" HRmin lida: 0.2 %: fora de 2 a 100 %; usada.");
  frame_.click(10, 10);  // the note's pause
  ASSERT_EQ(run(st), 0);
  EXPECT_EQ(records("est_ET0.txt").at(3), "-77.00\t");
}

// A mean humidity a sensor reads near saturation in May (100.5 %, 101 %) is
// reported with its file and month and used as 100 %: by FAO-56, May (day
// 135, G -0.07) with ea = es = 4.184 gives Rn 15.24 and 4.21 mm (5.45 with
// the file's 66 %).
TEST_F(MonthlyStation, HumidityAboveHundredIsTakenAsHundred) {
  for (const char* value : {"100.5", "101"}) {
    SCOPED_TRACE(value);
    writeFiles(false);
    auto f = records("hrmax.txt");
    auto cells = cellsOf(f.at(3));
    cells[4] = value;
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
    f[3] = row;
    writeFile("hrmax.txt", f);
    frame_.expect("ATENÇÃO ! Humidade relativa superior a 100 % no ficheiro:");
    frame_.expect("hrmax.txt");
    frame_.expect("Ano nº 2001     mês  5");
    frame_.expect(std::string(" HRméd lida: ") + (value[3] == '.' ? "100.5" : "101.0") +
                  " %: tomada como 100 %.");
    frame_.click(10, 10);
    ASSERT_EQ(run(station()), 0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5), "  4.21");
    EXPECT_EQ(cell("est_ET0.txt", 1, 1), "  4.60");
  }
}

// One value of a variable file that a file does not hold (-77, as the
// program's conversions pad their files), in each file in turn: April is
// reported with its file, year and month, keeps -77, and the rest of the file
// is computed (the months away from it as before). A daily file's day:
// MissingDayKeepsItsPlace.
TEST_F(MonthlyStation, MissingValueIsReportedAndKeepsNoValue) {
  writeFiles(false);
  ASSERT_EQ(run(station()), 0);
  const auto unchanged = cellsOf(records("est_ET0.txt").at(3));
  // A humidity the file leaves without value is estimated: HumidityMissingInAFile;
  // so is a radiation, by eq. 50: StationReadingTable's "Rs -77, standard".
  for (const char* file : {"tmax.txt", "tmin.txt", "vento.txt"}) {
    SCOPED_TRACE(file);
    writeFiles(false);
    auto f = records(file);
    auto cells = cellsOf(f.at(3));
    cells[3] = "-77";
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
    f[3] = row;
    writeFile(file, f);
    frame_.expect("ATENÇÃO ! Valor em falta (-77) no ficheiro:");
    frame_.expect(file);
    frame_.expect("Ano nº 2001     mês  4");
    frame_.expect("Este dia/período fica sem ETo: -77 (sem valor) nos ficheiros.");
    frame_.click(10, 10);
    ASSERT_EQ(run(station()), 0);
    const auto written = cellsOf(records("est_ET0.txt").at(3));
    EXPECT_EQ(written.at(3), "-77.00");
    for (int m : {1, 2, 7, 12}) EXPECT_EQ(written.at(static_cast<std::size_t>(m - 1)), unchanged.at(static_cast<std::size_t>(m - 1))) << m;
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

// A ten-day period's ET0 is the ET0 of one day of it, whose Ra stands for
// the period's: the days before it plus half its length (integer division),
// the 5th day of a period of 10 or 11 days. A ten-day station at 38.57 N,
// 309 m, in 2021, Tmax 18, Tmin 6, mean RH 70 %, 2 m/s at 2 m, 6 h of
// sunshine a day; by hand (FAO-56 eqs. 6-39):
// - period 7 (1-10 March) on day 64: 2.122; the mean of its ten days 2.130;
// - period 9 (21-31 March) on day 84: 2.447; the mean of its eleven days
//   2.462, and day 85, its middle, 2.462.
// The file holds the day's value, not the period's mean: the 0.01 to 0.02
// mm/day by which a ten-day period stands from the mean of its days (more
// where Ra climbs fastest, in spring and autumn) is this choice of day.
TEST_F(StandardEt0, TenDayPeriodTakesTheRaOfItsFifthDay) {
  Station st;
  st.names = {"tmax", "tmin", "hr", "n", "vento", "sol"};
  st.latitude = "38.57";
  st.altitude = "309";
  st.anemometer = "2";
  auto tenDay = [](const char* first, const char* v) {
    std::vector<std::string> r{first, "1 1 12", "2021"};
    for (int i = 0; i < 3; ++i) r.push_back(repeatTabs(v, 12));
    return r;
  };
  writeFile("tmax.txt", tenDay("3", "18"));
  writeFile("tmin.txt", tenDay("3", "6"));
  writeFile("hr.txt", tenDay("3", "70"));
  writeFile("vento.txt", tenDay("3 1", "2"));
  writeFile("sol.txt", tenDay("3 1", "6"));
  ASSERT_EQ(run(st), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 3), "  2.12");  // not the period's mean, 2.13
  EXPECT_EQ(cell("est_ET0.txt", 3, 3), "  2.45");  // not the period's mean, 2.46
}

// --- Failures: a message, a pause, no file -------------------------------------------------

TEST_F(MonthlyStation, FailuresShowTheirScreenAndLeaveTheFileAlone) {
  struct Case {
    const char* what;
    std::function<void(MonthlyStation&, Station&)> change;
    std::vector<std::string> shown;
  } cases[] = {
      {"station file missing", [](MonthlyStation& t, Station&) { t.noStation_ = true; },
       {"ERRO!!! Não existe o ficheiro com as características da estação meteor.", "st_EVS.txt"}},
      {"Tmax missing", [](MonthlyStation&, Station& st) { st.names[0] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da temperatura máxima:", "falta.txt"}},
      {"Tmin missing", [](MonthlyStation&, Station& st) { st.names[1] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da temperatura mínima:", "falta.txt"}},
      {"RH max missing", [](MonthlyStation&, Station& st) { st.names[2] = "falta", st.names[3] = "hrmax"; },
       {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa máxima:"}},
      {"RH mean missing", [](MonthlyStation&, Station& st) { st.names[2] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa média:"}},
      {"RH min missing", [](MonthlyStation&, Station& st) { st.names[3] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa mínima:"}},
      {"wind missing", [](MonthlyStation&, Station& st) { st.names[4] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da velocidade médiado vento:"}},
      {"radiation missing", [](MonthlyStation&, Station& st) { st.names[5] = "falta"; },
       {"ERRO!!! Não existe o ficheiro com os dados da rdiação solar/inlação:"}},
      {"latitude 95", [](MonthlyStation&, Station& st) { st.latitude = "95"; },
       {"Erron no valor referido para a latitude no ficheiro da estação:", "     95.00"}},
      {"altitude 20000", [](MonthlyStation&, Station& st) { st.altitude = "20000"; },
       {"Erron no valor referido para a altitude no ficheiro da estação:", "  20000.00"}},
      {"anemometer 300", [](MonthlyStation&, Station& st) { st.anemometer = "300"; },
       {"Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "    300.00"}},
      {"latitude abc", [](MonthlyStation&, Station& st) { st.latitude = "abc"; },
       {"Erron no valor referido para a latitude no ficheiro da estação:"}},
      {"anemometer 0.09 with a wind file (no wind factor)", [](MonthlyStation&, Station& st) { st.anemometer = "0.09"; },
       {"Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "      0.09"}},
      {"altitude -501", [](MonthlyStation&, Station& st) { st.altitude = "-501"; },
       {"Erron no valor referido para a altitude no ficheiro da estação:", "   -501.00"}},
      {"different time steps",
       [](MonthlyStation& t, Station&) {
         auto f = t.records("tmin.txt");
         f[0] = "3";
         t.writeFile("tmin.txt", f);
       },
       {"Passos de tempo diferentes nos ficheiros:", "tmin.txt", "tmax.txt"}},
      {"no common year",
       [](MonthlyStation& t, Station&) {
         auto f = t.records("tmin.txt");
         f[2] = "2005";
         t.writeFile("tmin.txt", f);
       },
       {"nao há possibilidade de calculo porque não há nenhum  ano comum a todos os ficheiros"}},
      {"no common month",
       [](MonthlyStation& t, Station&) {
         t.writeFile("vento.txt", {"1 1", "1 1 2", "2001", "2\t2"});
         t.writeFile("sol.txt", {"1 1", "1 11 12", "2001", "8\t8"});
       },
       {"nao há possibilidade de calculo porque não há nenhum  mês comum a todos os ficheiros"}},
      {"250 hours with code 1",
       [](MonthlyStation& t, Station&) { t.writeFile("sol.txt", monthlyFile(2001, {allMonths("250")}, "1 1")); },
       {"ERRO no ficheiro da radiação. O valor da insolação relativa indicado:", "Se os valores estão em horas de sol"}},
      {"no Tmin and no humidity", [](MonthlyStation&, Station& st) { st.names[1] = "n", st.names[2] = "n"; },
       {"ERRO!!! A estação não tem ficheiro da temperatura mínima:", "st_EVS.txt",
        "a temperatura do ficheiro da máxima é tomada como a média, e a ETo precisa então",
        "dos ficheiros da humidade relativa e da radiação (ou insolação)."}},
      {"no Tmin and no radiation", [](MonthlyStation&, Station& st) { st.names[1] = "n", st.names[5] = "n"; },
       {"ERRO!!! A estação não tem ficheiro da temperatura mínima:",
        "dos ficheiros da humidade relativa e da radiação (ou insolação)."}},
      {"radiation code 14",
       [](MonthlyStation& t, Station&) { t.writeFile("sol.txt", monthlyFile(2001, {allMonths("8")}, "1 14")); },
       {"ERRO na leitura dos dados iniciais do ficheiro", "sol.txt"}},
      {"100 common years",
       [](MonthlyStation& t, Station& st) {
         st.names = {"tmax", "tmin", "n", "n", "n", "n"};
         t.writeFile("tmax.txt", monthlyFile(1901, std::vector<std::vector<std::string>>(100, allMonths("20"))));
         t.writeFile("tmin.txt", monthlyFile(1901, std::vector<std::vector<std::string>>(100, allMonths("10"))));
       },
       {"ERRO!!! O período comum aos ficheiros tem mais de 99 anos"}},
  };
  const std::vector<std::string> old{"old", "file"};
  keepOutputs_ = true;
  for (const Case& c : cases) {
    writeFiles(false);
    writeFile("est_ET0.txt", old);
    noStation_ = false;
    Station st = station();
    c.change(*this, st);
    expectOk_ = false;
    if (noStation_) {
      std::filesystem::remove(dir_ / "st_EVS.txt");
      frame_.click(10, 10);
      int32_t IERR = 0;
      STANDARD_ET0_METHOD method;
      EVAPSTANDARD(rt_, "st_EVS", IERR, method);
      EXPECT_EQ(frame_.pendingEvents(), 0u) << c.what;
      EXPECT_NE(IERR, 0) << c.what;
    } else {
      EXPECT_NE(run(st), 0) << c.what;
    }
    for (const std::string& text : c.shown) EXPECT_TRUE(shows(text)) << c.what << ": " << text;
    EXPECT_EQ(records("est_ET0.txt"), old) << c.what;
  }
}

// The FAO-56 monthly station with one value of the station file changed,
// January by hand (G 0): at -430 m, the shore of the Dead Sea, P = 106.49 kPa,
// gamma 0.07081, Rso 22.28, ET0 4.592. With a wind file the anemometer stands
// within the one range of every anemometer, 0.5 to 200 m: at 0.17 m FAO-56
// eq. 47 would make the wind 2.69 times stronger (ET0 6.03), so such a
// station is refused with the reason, with or without a radiation file.
TEST_F(MonthlyStation, LowStationsAreComputedAndLowAnemometersRefused) {
  struct Case {
    const char* what;
    const char* altitude;
    const char* anemometer;
    const char* january;  // nullptr: refused
    const char* radiation = "sol";
  } cases[] = {
      {"altitude -430", "-430", "2", "  4.59"},
      {"anemometer 0.17", "2", "0.17", nullptr},
      {"anemometer 0.3", "2", "0,3", nullptr},
      {"anemometer 0.17, no radiation file", "2", "0.17", nullptr, "n"},
      {"anemometer 200.5", "2", "200.5", nullptr},
      {"unchanged", "2", "2", "  4.60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFiles(false);
    removeEarlierOutputs("est");
    Station st = station();
    st.altitude = c.altitude;
    st.anemometer = c.anemometer;
    st.names[5] = c.radiation;
    st.krs = "0.19";
    if (c.january) {
      ASSERT_EQ(run(st), 0);
      EXPECT_EQ(cell("est_ET0.txt", 1, 1), c.january);
      continue;
    }
    expectOk_ = false;
    EXPECT_EQ(run(st), 1);
    expectOk_ = true;
    EXPECT_TRUE(shows("Erro no valor referido para a altura do anemómetro no ficheiro da estação:"));
    EXPECT_TRUE(shows("fora de 0.5 a 200 m: o vento a 2 m não se deduz"));
    EXPECT_FALSE(exists("est_ET0.txt"));
  }
}

// --- The checks and the reading on their own -----------------------------------------------

class StationFiles : public ColumnStationFolder {
 protected:
  FArray<std::string, kStationFiles> names(std::vector<std::string> n) {
    FArray<std::string, kStationFiles> out;
    for (int32_t k = 1; k <= kStationFiles; ++k) out(k) = n[static_cast<std::size_t>(k - 1)];
    return out;
  }
  bool shows(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::unique_ptr<STANDARD_ET0_DATA> data_ = std::make_unique<STANDARD_ET0_DATA>();
};

// Common period 2001-2002 of files from 2000-2003 and 2001-2002; a later year
// holding no number is never read, an earlier one is read and dropped.
TEST_F(StationFiles, CommonYearsAndMonths) {
  writeFile("a.txt", {"1", "4 1 12", "2000", repeatTabs("10", 12), repeatTabs("11", 12), repeatTabs("12", 12),
                      "x x x"});
  writeFile("b.txt", {"1", "2 1 12", "2001", repeatTabs("1", 12), repeatTabs("2", 12)});
  writeFile("w.txt", {"1 2", "2 4 9", "2001", repeatTabs("5", 6), repeatTabs("6", 6)});
  auto n = names({"a.txt", "b.txt", "n", "n", "w.txt", "n"});
  FArray<int32_t, kStationFiles> IUNI{};
  IUNI(6) = 9;
  COMMON_PERIOD c;
  int32_t IERR = 0;
  TESTA_FICHEIROS(rt_, n, data_->heads, c, IUNI, IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(c.IANOINMAX, 2001);
  EXPECT_EQ(c.IANOFIMIN, 2002);
  EXPECT_EQ(c.IMESINMAX, 4);
  EXPECT_EQ(c.IMESFIMIN, 9);
  EXPECT_EQ(c.ITEMPO, 1);
  EXPECT_EQ(IUNI(1), 1);
  EXPECT_EQ(IUNI(5), 2);
  EXPECT_EQ(IUNI(6), 9);  // no file: as the caller had it
  LEITURA_DE_FICHEIROS(rt_, n, 2001, 2002, data_->DADOS, IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(data_->DADOS(1)(1, 1), 11.0f);   // January 2001 of a file from 2000
  EXPECT_EQ(data_->DADOS(1)(12, 2), 12.0f);  // December 2002
  EXPECT_EQ(data_->DADOS(2)(2, 2), 2.0f);
  EXPECT_EQ(data_->DADOS(5)(4, 1), 5.0f);
  EXPECT_EQ(data_->DADOS(5)(3, 1), 0.0f);  // outside the wind file's months
  EXPECT_EQ(data_->DADOS(5)(10, 2), 0.0f);
}

TEST_F(StationFiles, DifferentTimeStepsNameBothFiles) {
  writeFile("a.txt", {"31", "1 1 12", "2000"});
  writeFile("b.txt", {"31", "1 1 12", "2000"});
  writeFile("d.txt", {"3", "1 1 12", "2000"});
  FArray<int32_t, kStationFiles> IUNI{};
  COMMON_PERIOD c;
  int32_t IERR = 0;
  TESTA_FICHEIROS(rt_, names({"a.txt", "b.txt", "n", "d.txt", "n", "n"}), data_->heads, c, IUNI, IERR);
  EXPECT_EQ(IERR, 1);
  const auto l = lines();
  std::size_t at = 0;
  for (; at < l.size() && l[at].find("Passos de tempo diferentes") == std::string::npos; ++at) {
  }
  ASSERT_LT(at + 1, l.size());
  EXPECT_EQ(std::string(trimBlanks(l[at + 1])), "d.txt");
  // The 104-character name runs past the row: the earlier file follows it.
  std::size_t next = at + 2;
  while (next < l.size() && trimBlanks(l[next]).empty()) ++next;
  ASSERT_LT(next, l.size());
  EXPECT_EQ(std::string(trimBlanks(l[next])), "b.txt");
}

// Rows of days that do not exist read -77 whatever they hold; decimal commas
// are points.
TEST_F(StationFiles, DailyRowsAndDecimalCommas) {
  std::vector<std::string> f{"31", "2 1 12", "1999"};
  for (int year = 0; year < 2; ++year) {
    if (year == 1) f.push_back("2000");
    for (int d = 1; d <= 31; ++d) f.push_back("23,5\t18,2\t" + repeatTabs("12.5", 10));
  }
  writeFile("a.txt", f);
  int32_t IERR = 0;
  LEITURA_DE_FICHEIROS(rt_, names({"a.txt", "n", "n", "n", "n", "n"}), 1999, 2000, data_->DADOS, IERR);
  ASSERT_EQ(IERR, 0);
  const auto& D = data_->DADOS(1);
  EXPECT_EQ(D(1, 1), 23.5f);
  EXPECT_EQ(D(31 + 1, 1), 18.2f);
  EXPECT_EQ(D(3 * 31 + 31, 1), kNoValue);  // 31 April
  EXPECT_EQ(D(3 * 31 + 30, 1), 12.5f);
  EXPECT_EQ(D(31 + 29, 1), kNoValue);  // 29 February 1999
  EXPECT_EQ(D(31 + 29, 2), 18.2f);     // 29 February 2000
  EXPECT_EQ(D(31 + 30, 2), kNoValue);
}

TEST_F(StationFiles, RowsThatDoNotRead) {
  struct Case {
    std::string row;
    int32_t status;
    const char* message;
  } cases[] = {
      {"1 2 3", 3, "Encontrado fim do ficheiro"},
      {"23.5,18.2 1 1 1 1 1 1 1 1 1 1 1", 4, "ERRO na leitura do ficheiro"},
      {"1 2 3 x 5 6 7 8 9 10 11 12", 4, "ERRO na leitura do ficheiro"},
  };
  for (const Case& c : cases) {
    writeFile("a.txt", {"1", "2 1 12", "2000", repeatTabs("1", 12), c.row});
    int32_t IERR = 0;
    LEITURA_DE_FICHEIROS(rt_, names({"a.txt", "n", "n", "n", "n", "n"}), 2000, 2001, data_->DADOS, IERR);
    EXPECT_EQ(IERR, c.status) << c.row;
    EXPECT_TRUE(shows(c.message)) << c.row;
    EXPECT_TRUE(shows("ano nº    2     linha nº    1")) << c.row;
  }
}

// A temperature station of months 1-12 with wind of months 4-9: an ET0 file of months 4 to 9.
TEST_F(StandardEt0, OnlyTheCommonMonthsAreWritten) {
  writeFile("tmax.txt", monthlyFile(2001, {allMonths("25")}));
  writeFile("tmin.txt", monthlyFile(2001, {allMonths("15")}));
  writeFile("hrmax.txt", monthlyFile(2001, {allMonths("60")}));
  writeFile("sol.txt", monthlyFile(2001, {allMonths("0.3")}, "1 2"));
  writeFile("vento.txt", {"1 1", "1 4 9", "2001", repeatTabs("2", 6)});
  Station st;
  st.names = {"tmax", "tmin", "hrmax", "n", "vento", "sol"};
  st.anemometer = "2";
  ASSERT_EQ(run(st), 0);
  const auto recs = records("est_ET0.txt");
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[1], " 1\t 4\t 9");
  EXPECT_EQ(cellsOf(recs[3]).size(), 6u);
}

// --- The example station -------------------------------------------------------------------

TEST_F(StandardEt0, EvoraExampleGivesItsEt0File) {
  const std::filesystem::path examples = std::filesystem::path(ZORVAL_EXAMPLES);
  for (const char* f : {"evora_EVS.txt", "ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "ev_vento.txt"})
    std::filesystem::copy_file(examples / f, dir_ / f);
  frame_.click(10, 10);
  int32_t IERR = -1;
  STANDARD_ET0_METHOD method;
  EVAPSTANDARD(rt_, "evora_EVS.txt", IERR, method);
  ASSERT_EQ(IERR, 0);
  ASSERT_TRUE(exists("evora_ET0.txt"));
  for (int32_t year : {2021, 2022, 0}) {
    const auto V = readBack("evora_ET0.txt", year);
    for (int32_t m = 1; m <= 12; ++m) {
      EXPECT_GT(V(m), 0.3f) << year << " " << m;
      EXPECT_LT(V(m), 9.0f) << year << " " << m;
    }
    EXPECT_GT(V(7), 3.0f * V(1)) << year;  // summer against winter in the Alentejo
  }
}

// The Évora example with one record of its station file changed, July 2021
// by hand (day 196, Ra 40.82, Rs 0.17 sqrt(15.8) Ra = 27.58, u2 from 12.8
// km/h at 2 m, G 0.07 (24.8 - 21.75) = 0.2135): as it stands 7.357; at
// -430 m 7.373; with the anemometer at 0.17 m (CV 2.6917) 9.815; without
// the humidity file the minimum temperature is the dew point, ea = e0(16.1)
// = 1.831 (FAO-56 eq. 48): 6.789. Without the minimum temperature file the
// station needs humidity and radiation files, and says so.
TEST_F(StandardEt0, EvoraExampleWithOneRecordChanged) {
  const std::filesystem::path examples = std::filesystem::path(ZORVAL_EXAMPLES);
  struct Case {
    const char* what;
    std::size_t record;  // 0-based record of the station file
    const char* value;
    const char* july;  // nullptr: refused
  } cases[] = {
      {"as it stands", 0, nullptr, "  7.36"},
      {"altitude -430", 13, "-430.00", "  7.37"},
      // With a wind file, below the 0.5 m of every anemometer.
      {"anemometer 0.17", 15, "    0.17", nullptr},
      {"no humidity file", 4, "n", "  6.79"},
      {"no minimum temperature file", 3, "n", nullptr},
  };
  keepOutputs_ = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(e.path());
    for (const char* f : {"ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "ev_vento.txt"})
      std::filesystem::copy_file(examples / f, dir_ / f);
    std::ifstream in(examples / "evora_EVS.txt", std::ios::binary);
    std::vector<std::string> station;
    for (std::string line; std::getline(in, line);) station.push_back(line);
    ASSERT_EQ(station.size(), 18u);
    if (c.value) station[c.record] = c.value;
    std::ofstream out(dir_ / "evora_EVS.txt", std::ios::binary);
    for (const std::string& line : station) out << line << '\n';
    out.close();
    frame_.click(10, 10);
    int32_t IERR = -1;
    STANDARD_ET0_METHOD method;
    EVAPSTANDARD(rt_, "evora_EVS.txt", IERR, method);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    if (!c.july) {
      EXPECT_NE(IERR, 0);
      EXPECT_TRUE(c.record == 15 ? shows(" Altura do anemómetro = 0.17 m fora de 0.5 a 200 m: o vento a 2 m não se deduz")
                                 : shows("ERRO!!! A estação não tem ficheiro da temperatura mínima:"));
      EXPECT_FALSE(exists("evora_ET0.txt"));
      continue;
    }
    ASSERT_EQ(IERR, 0);
    EXPECT_EQ(cell("evora_ET0.txt", 1, 7), c.july);
  }
}

// An ET0 file name taken by a folder: the message, a pause, and the folder as it was.
TEST_F(StandardEt0, Et0FileThatCannotBeWritten) {
  writeFile("tmax.txt", monthlyFile(2001, {allMonths("25")}));
  writeFile("tmin.txt", monthlyFile(2001, {allMonths("15")}));
  std::filesystem::create_directory(dir_ / "est_ET0.txt");
  Station st;
  st.names = {"tmax", "tmin", "n", "n", "n", "n"};
  expectOk_ = false;
  EXPECT_NE(run(st), 0);
  EXPECT_TRUE(shows("Não foi possível criar o ficheiro"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "est_ET0.txt"));
}

// An ET0 file that would replace a file of the folder. The output code is
// the station file's, so there is no code to ask again: an output naming one
// of the station's files is refused, an existing ET0 file is replaced only
// after <SIM>, and <NÃO> leaves it as it was.
TEST_F(StandardEt0, AnEt0FileThatWouldReplaceAFile) {
  const std::string question = " Clik <SIM> para alterar o ficheiro existente <NÃO> panter";
  const std::string refused = " ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:";
  const std::string nothing = " Nenhum ficheiro foi criado nesta opção.";
  const auto tmax = monthlyFile(2001, {allMonths("25")});
  const auto tmin = monthlyFile(2001, {allMonths("15")});
  struct Case {
    const char* what;
    const char* tmaxName;  // the maximum temperature file
    bool earlierEt0;       // est_ET0.txt holds "earlier" before the run
    const char* answer;    // to the question; nullptr: no question
    bool written;
    bool refusal;
  } cases[] = {
      {"no file there", "tmax", false, nullptr, true, false},
      {"a file there, <SIM>", "tmax", true, "<SIM>", true, false},
      {"a file there, <NÃO>", "tmax", true, "<NÃO>", false, false},
      {"the output is the Tmax file", "est_ET0", false, nullptr, false, true},
      {"the Tmax file in other letters", "EST_et0", false, nullptr, false, true},
  };
  keepOutputs_ = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(e.path());
    writeFile(std::string(c.tmaxName) + ".txt", tmax);
    writeFile("tmin.txt", tmin);
    if (c.earlierEt0) writeFile("est_ET0.txt", {"earlier"});
    Station st;
    st.names = {c.tmaxName, "tmin", "n", "n", "n", "n"};
    if (c.answer) {
      frame_.expect(question);
      frame_.clickText(c.answer);
    }
    expectOk_ = c.written;
    const int32_t IERR = run(st);
    EXPECT_EQ(IERR == 0, c.written);
    EXPECT_EQ(showsLine(refused), c.refusal);
    if (c.written) {
      // Hargreaves, monthly: the time-step code 1, then 1 year of months 1 to 12.
      const auto et0 = records("est_ET0.txt");
      ASSERT_GE(et0.size(), 4u);
      EXPECT_EQ(trimBlanks(et0[0]), "1");
      EXPECT_EQ(et0[2], "2001");
      EXPECT_TRUE(shows("Criado o ficheiro com formato ZORVAL:"));
    } else {
      EXPECT_TRUE(showsLine(nothing));
      EXPECT_FALSE(shows("Criado o ficheiro"));
      if (c.earlierEt0) {
        EXPECT_EQ(records("est_ET0.txt"), std::vector<std::string>{"earlier"});
      }
      if (c.refusal) {
        EXPECT_EQ(records(std::string(c.tmaxName) + ".txt"), tmax);
      }
    }
  }
}

// A benchmark, not a test: run in the release build with
// --gtest_also_run_disabled_tests --gtest_filter=StandardEt0.DISABLED_BenchmarkNinetyNineDailyYears
// to see the time of 99 years of a daily Penman-Monteith station (a filter of
// "*Benchmark*" runs the ET0 method's own benchmark too).
TEST_F(StandardEt0, DISABLED_BenchmarkNinetyNineDailyYears) {
  auto daily = [](const std::string& first, const std::string& value) {
    std::vector<std::string> r{first, "99 1 12", "1901"};
    const std::string row = repeatTabs(value, 12);
    for (int y = 0; y < 99; ++y) {
      if (y > 0) r.push_back(std::to_string(1901 + y));
      for (int d = 1; d <= 31; ++d) r.push_back(row);
    }
    return r;
  };
  writeFile("tmax.txt", daily("31", "24.0"));
  writeFile("tmin.txt", daily("31", "12.0"));
  writeFile("hrmax.txt", daily("31", "60"));
  writeFile("vento.txt", daily("31 1", "2.5"));
  writeFile("sol.txt", daily("31 1", "6.0"));
  Station st;
  st.names = {"tmax", "tmin", "hrmax", "n", "vento", "sol"};
  st.latitude = "38.5";
  st.anemometer = "2";
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run(st), 0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "99 daily years: " << ms << " ms\n";
  EXPECT_EQ(records("est_ET0.txt").size(), 3u + 99u * 31u + 98u);
}

}  // namespace
}  // namespace zorval
