#include "et0/column_days.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "climate/climate_matrix.h"
#include "et0/et0_report.h"
#include "column_station_fixture.h"
#include "et0_test_support.h"
#include "common/calendar.h"
#include "common/text_field.h"
#include "et0/column_et0_driver.h"

namespace zorval {
namespace {

// A daily column station: the values of records 2 to 26.
struct DailyStation {
  std::string columns = " 1 2 3 4 5 6 7 8";  // date, Tmax, Tmin, HRmax, HRmin, radiation, wind, rain
  int dateFormat = 1;
  int radiationCode = 1;  // sunshine hours
  int windCode = 2;       // km/h
  std::string latitude = "50.80";
  std::string altitude = "100";
  std::string anemometer = "10.00";
  std::string krs = "0.17";

  std::vector<std::string> records() const {
    return {"==nome",    "dados.txt",
            "==tipo",    " 1",
            "==linhas",  " 1",
            "==colunas", columns,
            "==datas",   " " + std::to_string(dateFormat),
            "==rad 1",   "==rad 2",
            "==rad 3",   " " + std::to_string(radiationCode),
            "==vento",   " " + std::to_string(windCode),
            "==saida",   "est",
            "==lat",     latitude,
            "==alt",     altitude,
            "==anem",    anemometer,
            "==krs",     krs};
  }
};

// FAO-56's daily example (Uccle, 6 July): 50.80 N, 100 m, Tmax 21.5, Tmin 12.3,
// RH max 84, RH min 63, 9.25 h of sunshine, 10 km/h at 10 m.
std::vector<std::string> uccleCells(const std::string& date) {
  return {date, "21,5", "12,3", "84", "63", "9,25", "10", "0"};
}
std::vector<std::string> uccleData(const std::vector<std::string>& july5 = uccleCells("05/07/2024")) {
  return {"Data\tTmax\tTmin\tHRmax\tHRmin\tInsol\tVento\tPrec", joinTabs(july5),
          joinTabs(uccleCells("06/07/2024"))};
}

std::string dateText(int d, int m, int y) {
  char text[40];  // room for any three numbers, though dates take ten characters
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d, m, y);
  return text;
}

// The Uccle values on any day of the year: 5 hours of sunshine, which even
// the shortest day at 50.8 N (N = 7.9 h) holds.
std::vector<std::string> anyDayCells(const std::string& date) {
  auto cells = uccleCells(date);
  cells[5] = std::string("5");
  return cells;
}

// Consecutive days from a date, each with the Uccle values but the sunshine.
std::vector<std::string> daysFrom(int d, int m, int y, int count) {
  std::vector<std::string> data{"Data"};
  for (int i = 0; i < count; ++i) {
    data.push_back(joinTabs(anyDayCells(dateText(d, m, y))));
    if (++d > daysInMonth(m, y)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  return data;
}

class DailyColumns : public ColumnStationFolder {
 protected:
  // The Elvas station run on its daily file as written last: every screen
  // that waits for a click, as it stands then, each clicked through (up to
  // `clicks` of them).
  std::vector<std::vector<std::string>> elvasScreens(int clicks) {
    std::vector<std::vector<std::string>> screens;
    bool running = true;
    for (int i = 0; i < clicks; ++i) {
      frame_.atWait([this, &screens, &running] {
        if (running) screens.push_back(lines());
      });
      frame_.click(10, 10);
    }
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR);
    EXPECT_EQ(IERR, 0);
    running = false;
    frame_.finishScript();
    return screens;
  }
  int32_t run(const DailyStation& st, const std::vector<std::string>& data, int clicks = 1) {
    removeEarlierOutputs("est");  // the station's output code
    writeFile("st_EVC.txt", st.records());
    writeFile("dados.txt", data);
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "st_EVC.txt", IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    return IERR;
  }
  // The computation alone, for its slots and day lines.
  struct Result {
    std::unique_ptr<CLIMATE_MATRIX> ET0 = std::make_unique<CLIMATE_MATRIX>();
    std::unique_ptr<CLIMATE_MATRIX> PRE = std::make_unique<CLIMATE_MATRIX>();
    std::unique_ptr<DAY_TEXT_TABLE> texts = std::make_unique<DAY_TEXT_TABLE>();
    COLUMN_SERIES series;
    int32_t IERR = -1;
  };
  Result compute(const DailyStation& st, const std::vector<std::string>& data, int32_t IHARG = 0) {
    writeFile("st_EVC.txt", st.records());
    writeFile("dados.txt", data);
    COLUMN_STATION_READ read;
    int32_t IERR = -1;
    LEFIESTACAO(rt_, "st_EVC.txt", read, IERR);
    EXPECT_EQ(IERR, 0);
    Result r;
    frame_.click(10, 10);  // in case something pauses
    EVAPCOL_DIA(rt_, read, IHARG, *r.ET0, *r.PRE, *r.texts, r.series, r.IERR);
    return r;
  }
  // Row L (1..31), month column C (1..12) of year K (1..) of a written daily file.
  std::string cell(const std::string& name, int K, int L, int C) {
    const auto recs = records(name);
    const std::size_t at = 3 + static_cast<std::size_t>(K - 1) * 32 + static_cast<std::size_t>(L - 1);
    if (at >= recs.size()) return "(no row)";
    const auto cells = cellsOf(recs[at].substr(1));
    return C <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(C - 1)] : "(no cell)";
  }
  bool showsLine(const std::string& text) const {
    for (const std::string& l : lines())
      if (l == text) return true;
    return false;
  }
  // Year IANO of a written daily file as the run's climate reader gives it:
  // V(1..365 or 366), the days that do not exist dropped.
  // `asRain`: a rain file read on the run's rain unit, with its limits.
  FArray<float, 376> readBack(const std::string& name, int32_t IANO, int32_t& IERR, bool asRain = false) {
    // A rain file is read as given, per period and without the ET0 limit:
    // on a unit the run's reader takes for neither ET0 nor rain.
    constexpr int kRainAsGiven = 7;
    const int unit = name.find("_PRE") != std::string::npos ? (asRain ? kPrecipUnit : kRainAsGiven) : kEt0Unit;
    FArray<float, 376> V{};
    EXPECT_EQ(rt_.units.open(unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt_.units.readFree(unit, it), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(unit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(unit, ian), IoStatus::Ok);
    EXPECT_EQ(it, kDailyStep);
    CALENDAR_TABLES cal;
    MUDREF(m1, cal, IANO);
    SOMADI(cal, it);
    SERIES_SPAN span;
    IERR = -1;
    LEMET(rt_, CLIMATE_FILE{unit, it, 1, 12, nano, ian, name}, CLIMATE_YEAR_ASKED{kReadForRun, IANO, 0}, cal, V,
          span, IERR);
    rt_.units.close(unit);
    return V;
  }
  // The example Elvas station in the folder, afresh, its daily file as the
  // examples hold it but for the records `edit` changes: it is given the
  // cells of each record and says whether it changed them. Returns the
  // number of records changed.
  int writeElvasExample(const std::function<bool(std::vector<std::string>&)>& edit) {
    const std::filesystem::path examples = ZORVAL_EXAMPLES;
    removeEarlierOutputs("elvas");
    std::filesystem::remove(dir_ / "elvas_EVC.txt");
    std::filesystem::copy_file(examples / "elvas_EVC.txt", dir_ / "elvas_EVC.txt");
    std::vector<std::string> data;
    std::ifstream in(examples / "elvas_diarios.txt", std::ios::binary);
    int changed = 0;
    for (std::string line; std::getline(in, line);) {
      auto cells = cellsOf(line);
      if (edit(cells)) {
        line = joinTabs(cells);
        ++changed;
      }
      data.push_back(line);
    }
    writeFile("elvas_diarios.txt", data);
    return changed;
  }
};
// A day of dew: 15 December 2023 at 65 N, sea level, Tmax 0, Tmin -2, RH
// 100 / 99 %, no sunshine, 0.5 m/s at 2 m. By hand (FAO-56): Ra 0.293, Rs
// 0.073, Rnl 0.631, Rn -0.575, ETo -0.078. The partial results keep the value
// computed; the day is reported and its ET0 is 0 in the file, which the
// run's reader takes as it stands.
TEST_F(DailyColumns, ADayOfDewTakesZero) {
  DailyStation st;
  st.latitude = "65.00";
  st.altitude = "0";
  st.anemometer = "2.00";
  st.windCode = 1;
  const std::vector<std::string> data{"Data", joinTabs({"15/12/2023", "0", "-2", "100", "99", "0", "0,5", "0"})};
  frame_.expect("ATENÇÃO: ETo calculada negativa");
  frame_.expect(" ETo=    -0.08 mm/dia: tomada como 0.00");
  frame_.expect(" Orvalho ou geada: a relva não perde água; a ET0 do dia é 0.");
  ASSERT_EQ(run(st, data, 2), 0);
  const auto cal = records("saida_CAL.txt");
  ASSERT_EQ(cal.size(), 13u);
  EXPECT_NEAR(std::stod(cal[11].substr(cal[11].find('=') + 1, 10)), -0.575, 0.005);  // Rn
  EXPECT_NEAR(std::stod(cal[12].substr(cal[12].rfind('=') + 1)), -0.078, 0.002);      // ETo
  EXPECT_EQ(cell("est_ET0.txt", 1, 15, 12), "  0.00");
  int32_t IERR = -1;
  const auto V = readBack("est_ET0.txt", 2023, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(V(11 * 31 + 15), 0.0f);  // slot of 15 December
}


// The slots of a year as read back: a positive ET0 on the days with data, -77
// (no value) on every other day, and on every day that does not exist (29
// February counted by the divisible-by-4 rule).
template <typename Days>
void expectDaysOf(const FArray<float, 376>& V, int year, Days withData) {
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= 31; ++d) {
      const int slot = (m - 1) * 31 + d;
      const bool exists = d <= (m == 2 ? (year % 4 == 0 ? 29 : 28) : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31);
      if (exists && withData(d, m))
        EXPECT_GT(V(slot), 0.0f) << d << "/" << m;
      else
        EXPECT_EQ(V(slot), -77.0f) << d << "/" << m;
    }
  }
}

// --- A hand-computed day ---------------------------------------------------------------------

TEST_F(DailyColumns, DayAsComputedByHand) {
  ASSERT_EQ(run(DailyStation{}, uccleData()), 0);

  // Day 187 of 2024: Ra 41.09, N 16.10, Rs 22.07, Rn 13.29, es 1.997, ea
  // 1.409, u2 2.078 m/s, ET0 3.883; day 188 gives 3.877.
  const auto et0 = records("est_ET0.txt");
  ASSERT_EQ(et0.size(), 3u + 31u);
  EXPECT_EQ(et0[0], "31");
  EXPECT_EQ(et0[1], "   1\t 1\t12");
  EXPECT_EQ(et0[2], "2024");
  EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), "  3.88");
  EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "  3.88");
  // A day without a record has no value, whether it exists or not.
  EXPECT_EQ(cell("est_ET0.txt", 1, 4, 7), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 1, 29, 2), "-77.00");  // 29 February 2024 exists
  EXPECT_EQ(cell("est_ET0.txt", 1, 30, 2), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 1, 31, 2), "-77.00");
  for (int C : {4, 6, 9, 11}) EXPECT_EQ(cell("est_ET0.txt", 1, 31, C), "-77.00") << C;
  for (int C : {1, 3, 5, 7, 8, 10, 12}) EXPECT_EQ(cell("est_ET0.txt", 1, 31, C), "-77.00") << C;

  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 3u + 31u);
  EXPECT_EQ(pre[0], "31");
  EXPECT_EQ(pre[2], "2024");
  EXPECT_EQ(cell("est_PRE.txt", 1, 5, 7), "   0.0");
  EXPECT_EQ(cell("est_PRE.txt", 1, 29, 2), " -77.0");
  EXPECT_EQ(cell("est_PRE.txt", 1, 30, 2), " -77.0");
  for (int C : {2, 4, 6, 9, 11}) EXPECT_EQ(cell("est_PRE.txt", 1, 31, C), " -77.0") << C;

  const auto cal = records("saida_CAL.txt");
  ASSERT_FALSE(cal.empty());
  EXPECT_EQ(cal[0], " DIA:05/07/2024");
  std::size_t next = 0;
  for (std::size_t i = 1; i < cal.size(); ++i)
    if (cal[i] == " DIA:06/07/2024") next = i;
  ASSERT_GT(next, 1u);
  EXPECT_EQ(cal[next - 1], " C.ra =     2.810          C.ae =     1.073          ETo=     3.883");

  EXPECT_TRUE(showsLine("FICHEIROS DE DADOS CRIADOS NESTA OPÇÃO"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da evapotranspiração:"));
  EXPECT_TRUE(showsLine(" est_ET0.txt"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da precipitação:"));
  EXPECT_TRUE(showsLine(" est_PRE.txt"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 diária"));

  // The run's reader takes 2024 as 366 days: day 187 is 5 July.
  int32_t IERR = -1;
  const auto V = readBack("est_ET0.txt", 2024, IERR);
  EXPECT_EQ(IERR, 0);
  expectDaysOf(V, 2024, [](int d, int m) { return m == 7 && (d == 5 || d == 6); });
  EXPECT_FLOAT_EQ(V(191), 3.88f);
  EXPECT_FLOAT_EQ(V(192), 3.88f);
}

TEST_F(DailyColumns, DayLineHoldsTheValuesUsed) {
  const auto r = compute(DailyStation{}, uccleData());
  ASSERT_EQ(r.IERR, 0);
  // Slot 6 x 31 + 5 = 191; wind as read (km/h), the sunshine hours as read
  // (9.25 exactly: the tie rounds away from zero).
  EXPECT_EQ((*r.texts)(191, 1), "05/07/2024\t  21.5\t  12.3\t   84.\t   63.\t  10.0\t    9.3");
  EXPECT_EQ(r.series.NANOS, 1);
  EXPECT_EQ(r.series.IANOINI, 2024);
  EXPECT_EQ(r.series.MESI, 7);
}

// --- Missing values --------------------------------------------------------------------------

TEST_F(DailyColumns, MissingValuesTakeTheirEstimates) {
  // Hand computations of 5 July 2024 with one change each:
  // - radiation estimated, Rs = 0.17 sqrt(9.2) 41.09 = 21.19: ET0 3.79;
  // - wind 2.0 m/s at 2 m: u2 2.0 instead of 2.078: ET0 3.87;
  // - humidity estimated, the minimum temperature as the dew point (FAO-56
  //   eq. 48): ea = e0(12.3) = 1.431, ET0 3.85, after the report of the day
  //   (its RHmin of 63 % is not used without the RHmax);
  // - minimum humidity missing (empty, a word, negative, 0 %): ea from the
  //   maximum at the minimum temperature, FAO-56 eq. 18, ea = 0.84 e0(12.3)
  //   = 0.84 x 1.431 = 1.202, Rn 13.02, ET0 4.20, after the report of the day.
  // A radiation missing is named, as a humidity is, with its estimate:
  // Ra of day 187 at 50.80 N is 41.09 (FAO-56 eqs. 21-25).
  struct Case {
    const char* what;
    int column;  // 0-based cell of the record
    const char* value;
    const char* krs;
    const char* et0;
    const char* rain;
    int reports = 0;
    const char* radiationRead = "";  // the line that names a missing radiation or wind
  };
  const Case cases[] = {
      {"radiation -999", 5, "-999", "0.17", "  3.79", "   0.0", 1, " Radiação lida: -999.0: tomada como em falta."},
      {"radiation empty", 5, "", "0.17", "  3.79", "   0.0", 1, " Radiação lida: branco: tomada como em falta."},
      {"radiation a word", 5, "n/d", "0.17", "  3.79", "   0.0", 1,
       " Radiação lida: \"n/d\" (não é um número): tomada como em falta."},
      {"wind 150 km/h", 6, "150", "0.17", "  3.87", "   0.0", 1, " Vento lido: 150.0: tomado como em falta."},
      {"wind empty", 6, "", "0.17", "  3.87", "   0.0", 1, " Vento lido: branco: tomado como em falta."},
      {"wind -1", 6, "-1", "0.17", "  3.87", "   0.0", 1, " Vento lido: -1.0: tomado como em falta."},
      {"RH max -1", 3, "-1", "0.17", "  3.85", "   0.0", 1},
      {"RH max empty", 3, "", "0.17", "  3.85", "   0.0", 1},
      {"RH max 0", 3, "0", "0.17", "  3.85", "   0.0", 1},
      {"RH min -1", 4, "-1", "0.17", "  4.20", "   0.0", 1},
      {"RH min empty", 4, "", "0.17", "  4.20", "   0.0", 1},
      {"RH min a word", 4, "n/d", "0.17", "  4.20", "   0.0", 1},
      {"RH min 0", 4, "0", "0.17", "  4.20", "   0.0", 1},
      {"kRs 0, radiation -999", 5, "-999", "0.00", "  3.79", "   0.0", 1,
       " Radiação lida: -999.0: tomada como em falta."},
      {"rain 12,5", 7, "12,5", "0.17", "  3.88", "  12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyStation st;
    st.krs = c.krs;
    auto cells = uccleCells("05/07/2024");
    cells[static_cast<std::size_t>(c.column)] = c.value;
    if (c.reports > 0 && c.column == 5) {
      frame_.expect(" na variável: Radiação");
      frame_.expect(" no dia: 05/07/2024");
      frame_.expect(c.radiationRead);
      frame_.expect(" Radiação em falta: Rs = kRs x raiz(Tmax - Tmin) x Ra (FAO-56, eq. 50):");
      frame_.expect(" Rs = 0.17 x raiz(21.5 - 12.3) x 41.09 = 21.19 MJ/m2/dia.");
    } else if (c.reports > 0 && c.column == 6) {
      frame_.expect(" na variável: Velocidade do vento");
      frame_.expect(" no dia: 05/07/2024");
      frame_.expect(c.radiationRead);
      frame_.expect(" Vento em falta: 2.0 m/s a 2 m (FAO-56).");
    } else if (c.reports > 0 && c.column == 4) {
      frame_.expect(" na variável: Humidade relativa mínima");
      frame_.expect(" no dia: 05/07/2024");
      frame_.expect(" HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima).");
    } else if (c.reports > 0) {
      frame_.expect(" na variável: Humidade relativa máxima e mínima");
      frame_.expect(" no dia: 05/07/2024");
      frame_.expect(" HRmin lida: 63.0 %: sem HRmax não é usada.");
      frame_.expect(" Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho).");
    }
    ASSERT_EQ(run(st, uccleData(cells), 1 + c.reports), 0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), c.et0);
    EXPECT_EQ(cell("est_PRE.txt", 1, 5, 7), c.rain);
    // The next day is read in the station's own units again.
    EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "  3.88");
  }
}

// A humidity cell is read by the rule every cell of the file is read by:
// blanks around it left out, digits with at most one point, a minus only as
// its first character. A plus sign, an exponent ("8.4D1", "1e2") or a minus
// inside ("15-25") make it no number, named as it stands and taken as
// missing, as the Tmax "+21.5" of the same file is refused; blanks around a
// number, or a point at its end, leave the number. 5 July 2024 at Uccle by
// hand (FAO-56, as in MissingValuesTakeTheirEstimates): both measured (84
// and 63 %) ET0 3.88; RHmax missing, Tmin as the dew point (eq. 48), ea =
// e0(12.3) = 1.431, ET0 3.85; RHmin missing, ea = 0.84 e0(12.3) = 1.202
// (eq. 18), ET0 4.20.
TEST_F(DailyColumns, HumidityCellsFollowTheCellRule) {
  struct Case {
    int column;  // 3 RH max, 4 RH min
    const char* value;
    const char* et0;
    const char* named;  // the line naming the cell; empty: no report
  } cases[] = {
      {3, "+84", "  3.85", " HRmax lida: \"+84\" (não é um número): tomada como em falta."},
      {3, "8.4D1", "  3.85", " HRmax lida: \"8.4D1\" (não é um número): tomada como em falta."},
      {3, "1e2", "  3.85", " HRmax lida: \"1e2\" (não é um número): tomada como em falta."},
      {3, "84-0", "  3.85", " HRmax lida: \"84-0\" (não é um número): tomada como em falta."},
      {3, " -84", "  3.85", " HRmax lida: \"-84\" (não é um número): tomada como em falta."},
      {4, "+63", "  4.20", " HRmin lida: \"+63\" (não é um número): tomada como em falta."},
      {4, "6.3D1", "  4.20", " HRmin lida: \"6.3D1\" (não é um número): tomada como em falta."},
      {4, "15-25", "  4.20", " HRmin lida: \"15-25\" (não é um número): tomada como em falta."},
      {4, "6 3", "  4.20", " HRmin lida: \"6 3\" (não é um número): tomada como em falta."},
      {3, " 84 ", "  3.88", ""},
      {3, "84.", "  3.88", ""},
      {4, "063", "  3.88", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column == 3 ? "RH max " : "RH min ") + c.value);
    auto cells = uccleCells("05/07/2024");
    cells[static_cast<std::size_t>(c.column)] = c.value;
    const bool reported = *c.named != '\0';
    if (reported) {
      frame_.expect(c.column == 3 ? " na variável: Humidade relativa máxima e mínima"
                                  : " na variável: Humidade relativa mínima");
      frame_.expect(" no dia: 05/07/2024");
      frame_.expect(c.named);
      frame_.expect(c.column == 3 ? kHumidityFromTminNote : kHumidityFromMaxNote);
    }
    ASSERT_EQ(run(DailyStation{}, uccleData(cells), reported ? 2 : 1), 0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), c.et0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "  3.88");
  }
}

// The lines that name what was computed for a hot dry dawn under a polar
// sky: 65 N, sea level, no wind, 15 December 2023 (day 349), Tmax 60, Tmin
// 40, RH 0.4 / 0.2 %, Rs 0.29 MJ/m2/dia measured. By hand (FAO-56, e0 =
// 0.611 exp(17.27 T / (T + 237.3)), T + 273 in sigma T4, as the one-day
// screen's case works it):
//   Ra = 0.2933 (eqs. 21-25), Rso = 0.75 Ra = 0.2200 (eq. 37),
//   f = 1.35 Rs/Rso - 0.35 = 1.4295 (Rs above the clear sky's Rso),
//   e0(40) = 7.3780, e0(60) = 19.9396,
//   ea = (7.3780 x 0.004 + 19.9396 x 0.002) / 2 = 0.0347 (eq. 17),
//   emissivity 0.34 - 0.14 sqrt(ea) = 0.3139,
//   sigma T4 = 4.903e-9 (333^4 + 313^4) / 2 = 53.6739,
//   Rnl = 1.4295 x 0.3139 x 53.6739 = 24.0870 (eq. 39), Rns = 0.77 Rs = 0.2233,
//   Rn = Rns - Rnl = -23.8637 (eq. 40),
//   delta(50) = 4098 e0(50) / 287.3^2 = 0.6127, gamma = 0.0674 (eqs. 7, 8),
//   u2 = 0, G = 0 (a day; a month whose neighbours the files do not hold):
//   ETo = C.ra = 0.408 delta Rn / (delta + gamma) = -8.77 mm/dia, below the
//   -8.16 (0.408 x 20) no day or period can pass; C.ae 0.
// A monthly computation takes December's middle day, 334 + 15 = 349: the
// same figures. The lines shown are read against these within 0.01 (the
// last decimal of a figure worked to four places may round either way).
const std::vector<std::string> kPolarDawnRefusal = {
    " ERRO!!! ETo calculada = -8.77 mm/dia, abaixo do mínimo de -8.16 mm/dia",
    " ETo = C.ra -8.77 (radiação) + C.ae 0.00 (vento e défice de saturação)",
    " Rn = -23.86 MJ/m2/dia = Rns 0.22 - Rnl 24.09 (perda de onda longa)",
    " Rs = 0.29 acima de Rso = 0.22 (céu limpo): f = 1.43 multiplica Rnl",
    " de Tmax 60.00 e Tmin 40.00 °C, HRmax 0.4 e HRmin 0.2 %, U2 0.00 m/s"};

// A day the method refuses for its result names what was computed, as the
// one-day screen does, and the day keeps no ET0.
TEST_F(DailyColumns, AResultNoDayCanHaveIsRefusedByWhatWasComputed) {
  DailyStation st;
  st.radiationCode = 3;  // Rs in MJ/m2/dia
  st.latitude = "65.00";
  st.altitude = "0";
  st.anemometer = "2.00";
  frame_.atWait([this] {
    for (const std::string& line : kPolarDawnRefusal) EXPECT_TRUE(showsAsWorked(lines(), line, 0.011)) << line;
    for (const std::string& l : lines()) EXPECT_EQ(l.find("deste dia"), std::string::npos) << l;
  });
  frame_.expect(" Dia: 15/12/2023");
  frame_.expect(kSlotWithoutEt0);
  frame_.click(10, 10);
  // The humidities, used though doubtful, in the note of the values named,
  // after the days.
  frame_.expect("ATENÇÃO ! Valores duvidosos, usados:");
  frame_.expect(" HRmax lida: 0.4 %: fora de 10 a 100 %; usada.");
  frame_.expect(" HRmin lida: 0.2 %: fora de 2 a 100 %; usada.");
  ASSERT_EQ(run(st, {"Data", "15/12/2023\t60\t40\t0,4\t0,2\t0,29\t0\t0"}, 2), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 15, 12), "-77.00");
}

// The same dawn read as RH 1 and 0 %: the 0 is missing, and the day takes
// ea = e0(Tmin) x RHmax / 100 (eq. 18) = 7.3780 x 0.01 = 0.0738, emissivity
// 0.34 - 0.14 sqrt(0.0738) = 0.3020, Rnl = 1.4295 x 0.3020 x 53.6739 =
// 23.17, Rn = 0.2233 - 23.17 = -22.95, ETo = 0.408 x 0.6127 x -22.95 /
// (0.6127 + 0.0674) = -8.43 mm/dia, below -8.16: refused. Its line of what
// was computed from what names the humidity as what it is, the RHmax read
// with its own decimals and the estimate of the missing RHmin, never a
// derived value called HRmax (0.76) or HRméd.
TEST_F(DailyColumns, ARefusalNamesTheHumidityAsWhatItIs) {
  DailyStation st;
  st.radiationCode = 3;
  st.latitude = "65.00";
  st.altitude = "0";
  st.anemometer = "2.00";
  frame_.atWait([this] {
    std::string screen;
    for (const std::string& l : lines()) screen += l + " ";
    EXPECT_TRUE(showsAsWorked(lines(), " ERRO!!! ETo calculada = -8.43 mm/dia, abaixo do mínimo de -8.16 mm/dia", 0.011));
    EXPECT_NE(screen.find("°C, HRmax 1.0 % (HRmin em falta: ea = e°(Tmin) x"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("HRméd"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("0.76"), std::string::npos) << screen;
  });
  frame_.expect(kSlotWithoutEt0);
  frame_.click(10, 10);
  // The missing RHmin in the note of the values estimated, after the days.
  frame_.expect(" HRmin lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.");
  ASSERT_EQ(run(st, {"Data", "15/12/2023\t60\t40\t1\t0\t0,29\t0\t0"}, 2), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 15, 12), "-77.00");
}

TEST_F(DailyColumns, EstimatedRadiationOfAStationWithKrsZero) {
  // Rs = 0.17 sqrt(21.5 - 12.3) 41.09 = 21.19 MJ/m2/day, in the day line as
  // the value used.
  DailyStation st;
  st.krs = "0.00";
  auto cells = uccleCells("05/07/2024");
  cells[5] = "-999";
  const auto r = compute(st, uccleData(cells));
  ASSERT_EQ(r.IERR, 0);
  EXPECT_EQ((*r.texts)(191, 1).substr(46), "   21.2");
  EXPECT_NEAR((*r.ET0)(191, 1), 3.79f, 0.005f);
  EXPECT_EQ((*r.texts)(192, 1).substr(46), "    9.3");  // the next day in hours again
}

TEST_F(DailyColumns, EmptyHumidityCellsAreMissing) {
  // Without the maximum the day's humidity is estimated (ea = e0(12.3): ET0
  // 3.85), whatever the minimum holds, after the day's report; with the maximum alone, ea = 0.84
  // e0(12.3) = 1.202 (FAO-56 eq. 18: ET0 4.20), in the day line as the mean
  // humidity it makes, 100 x 1.202 / 1.998 = 60 %, with the minimum as 0.
  struct Case {
    const char* hummax;
    const char* hummin;
    const char* et0;
    int reports;
  } cases[] = {{"", "", "  3.85", 1}, {"", "63", "  3.85", 1}, {"84", "", "  4.20", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hummax) + "/" + c.hummin);
    auto cells = uccleCells("05/07/2024");
    cells[3] = c.hummax;
    cells[4] = c.hummin;
    ASSERT_EQ(run(DailyStation{}, uccleData(cells), 1 + c.reports), 0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), c.et0);
    EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "  3.88");
  }
  auto cells = uccleCells("05/07/2024");
  cells[4] = "";
  const auto r = compute(DailyStation{}, uccleData(cells));
  ASSERT_EQ(r.IERR, 0);
  EXPECT_EQ((*r.texts)(191, 1), "05/07/2024\t  21.5\t  12.3\t   60.\t    0.\t  10.0\t    9.3");
}

// --- Dates -----------------------------------------------------------------------------------

TEST_F(DailyColumns, DateFormats) {
  struct Case {
    int format;
    const char* text;
    int d, m, y;
  };
  const Case cases[] = {
      {1, "05/07/2024", 5, 7, 2024}, {1, " 5/ 7/2024", 5, 7, 2024}, {2, "2024-07-05", 5, 7, 2024},
      {3, "05/07/98", 5, 7, 1998},   {3, "05/07/03", 5, 7, 2003},   {4, "98/07/05", 5, 7, 1998},
      {4, "03.07.05", 5, 7, 2003},   {2, "2024/ 7/ 5", 5, 7, 2024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t d = 0, m = 0, y = 0;
    EXPECT_TRUE(CONVERDATAS(rt_, c.text, c.format, d, m, y));
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(y, c.y);

    DailyStation st;
    st.dateFormat = c.format;
    ASSERT_EQ(run(st, {"Data", joinTabs(uccleCells(c.text))}), 0);
    EXPECT_EQ(records("est_ET0.txt")[2], std::to_string(c.y));
    EXPECT_NE(cell("est_ET0.txt", 1, 5, 7), "  0.00");
    EXPECT_EQ(cell("est_ET0.txt", 1, 4, 7), "-77.00");
    EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "-77.00");
  }
  int32_t d = -1, m = -1, y = -1;
  EXPECT_FALSE(CONVERDATAS(rt_, "05/07/2024", 5, d, m, y));
  EXPECT_EQ(d, -1);
}

TEST_F(DailyColumns, DayOfTheYear) {
  EXPECT_EQ(DATA_JULIANA(1, 1, 2001), 1);
  EXPECT_EQ(DATA_JULIANA(1, 3, 2001), 60);
  EXPECT_EQ(DATA_JULIANA(1, 3, 2000), 61);
  EXPECT_EQ(DATA_JULIANA(1, 3, 1900), 61);  // divisible by 4
  EXPECT_EQ(DATA_JULIANA(31, 12, 2024), 366);
  EXPECT_EQ(DATA_JULIANA(5, 7, 2024), 187);
}

TEST_F(DailyColumns, DateInThreeCells) {
  // Year, month, day in cells 1 to 3; Tmax, wind and rain in tenths, the
  // radiation in J/m2/day (Rs); the station's date format does not matter.
  DailyStation st;
  st.columns = "99 4 5 6 7 8 9 10";
  st.dateFormat = 2;
  st.radiationCode = 3;
  // 5 MJ/m2/day: on 9 February at 50.8 N Ra is 9.1.
  const auto r = compute(st, {"Ano\tMes\tDia", "2004\t2\t9\t215\t12,3\t84\t63\t5000000\t36\t52"});
  ASSERT_EQ(r.IERR, 0);
  EXPECT_EQ(r.series.IANOINI, 2004);
  EXPECT_EQ(r.series.MESI, 2);
  EXPECT_EQ((*r.texts)(40, 1), " 9- 2-2004\t  21.5\t  12.3\t   84.\t   63.\t   3.6\t    5.0");
  EXPECT_GT((*r.ET0)(40, 1), 0.5f);
  EXPECT_FLOAT_EQ((*r.PRE)(40, 1), 5.2f);
}

// --- Slots -----------------------------------------------------------------------------------

TEST_F(DailyColumns, EndOfFebruaryInACommonYear) {
  const auto r = compute(DailyStation{}, daysFrom(27, 2, 2001, 3));
  ASSERT_EQ(r.IERR, 0);
  EXPECT_GT((*r.ET0)(58, 1), 0.0f);
  EXPECT_GT((*r.ET0)(59, 1), 0.0f);
  for (int slot : {60, 61, 62}) {
    EXPECT_EQ((*r.ET0)(slot, 1), kNoDaySlot) << slot;
    EXPECT_EQ((*r.PRE)(slot, 1), kNoDaySlot) << slot;
  }
  EXPECT_GT((*r.ET0)(63, 1), 0.0f);
  EXPECT_EQ((*r.texts)(63, 1).substr(0, 10), "01/03/2001");
}

TEST_F(DailyColumns, FirstYearStartingInMarch) {
  const auto r = compute(DailyStation{}, daysFrom(15, 3, 1995, 10));
  ASSERT_EQ(r.IERR, 0);
  EXPECT_EQ(r.series.IANOINI, 1995);
  EXPECT_EQ(r.series.MESI, 3);
  EXPECT_GT((*r.ET0)(77, 1), 0.0f);
  EXPECT_GT((*r.ET0)(86, 1), 0.0f);
  // Every day before the first record and after the last has no value, in
  // both matrices, and so have the days that do not exist.
  for (int slot : {1, 59, 60, 61, 62, 76, 87, 124, 372}) {
    EXPECT_EQ((*r.ET0)(slot, 1), kNoDaySlot) << slot;
    EXPECT_EQ((*r.PRE)(slot, 1), kNoDaySlot) << slot;
  }
}

TEST_F(DailyColumns, NewYearAndTheReaderOfTheRun) {
  // From 31 December 1995 through 1996 to 1 January 1997: three years.
  ASSERT_EQ(run(DailyStation{}, daysFrom(31, 12, 1995, 368)), 0);
  const auto et0 = records("est_ET0.txt");
  ASSERT_EQ(et0.size(), 3u + 31u + 2u * 32u);
  EXPECT_EQ(et0[1], "   3\t 1\t12");
  EXPECT_EQ(et0[2], "1995");
  EXPECT_EQ(et0[3 + 31], "1996");
  EXPECT_EQ(et0[3 + 63], "1997");
  EXPECT_EQ(trimBlanks(records("est_PRE.txt")[3 + 31]), "1996");  // free-form
  EXPECT_EQ(records("est_PRE.txt")[3 + 31].front(), ' ');
  EXPECT_NE(cell("est_ET0.txt", 3, 1, 1), "  0.00");
  EXPECT_EQ(cell("est_ET0.txt", 3, 2, 1), "-77.00");
  EXPECT_NE(cell("est_ET0.txt", 2, 29, 2), "  0.00");  // 1996 is a leap year
  EXPECT_NE(cell("est_ET0.txt", 2, 29, 2), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 3, 29, 2), "-77.00");

  // Each year read back by the run's reader: -77 exactly on the days that do
  // not exist, the days from the first record to the last with their ET0.
  for (int32_t year : {1995, 1996, 1997}) {
    SCOPED_TRACE(year);
    int32_t IERR = -1;
    const auto V = readBack("est_ET0.txt", year, IERR);
    EXPECT_EQ(IERR, 0);
    expectDaysOf(V, year, [&](int d, int m) {
      return (year == 1995 && d == 31 && m == 12) || year == 1996 || (year == 1997 && d == 1 && m == 1);
    });
  }
}

TEST_F(DailyColumns, OneDayOfACommonYear) {
  ASSERT_EQ(run(DailyStation{}, daysFrom(5, 7, 2001, 1)), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 29, 2), "-77.00");
  EXPECT_EQ(cell("est_PRE.txt", 1, 29, 2), " -77.0");
  EXPECT_EQ(cell("est_ET0.txt", 1, 28, 2), "-77.00");
  int32_t IERR = -1;
  const auto V = readBack("est_ET0.txt", 2001, IERR);
  EXPECT_EQ(IERR, 0);
  expectDaysOf(V, 2001, [](int d, int m) { return d == 5 && m == 7; });
}

// --- Refusals --------------------------------------------------------------------------------

class DailyRefusal : public DailyColumns {
 protected:
  void SetUp() override {
    DailyColumns::SetUp();
    writeFile("est_ET0.txt", {"earlier file"});
    keepOutputs_ = true;
  }
  void expectNothingWritten() {
    EXPECT_EQ(records("est_ET0.txt"), std::vector<std::string>{"earlier file"});
    EXPECT_FALSE(exists("est_PRE.txt"));
  }
  static constexpr const char* k950 = " ERRO!!! na sequência de datas no ficheiro em colunas com os dados meteteor.";
};

TEST_F(DailyRefusal, DaysOutOfSequence) {
  struct Case {
    const char* what;
    std::vector<std::string> dates;
    const char* current;
    const char* previous;
  };
  const Case cases[] = {
      {"no 29 February 2000", {"28/02/2000", "01/03/2000"}, "01/03/2000", "28/02/2000"},
      {"a day repeated", {"04/07/2024", "05/07/2024", "05/07/2024"}, "05/07/2024", "05/07/2024"},
      {"a day missing", {"04/07/2024", "06/07/2024"}, "06/07/2024", "04/07/2024"},
      {"a step back", {"05/07/2024", "04/07/2024"}, "04/07/2024", "05/07/2024"},
      {"a year skipped", {"31/12/2022", "01/01/2024"}, "01/01/2024", "31/12/2022"},
      {"a new year not on 1 January", {"31/12/2022", "02/01/2023"}, "02/01/2023", "31/12/2022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> data{"Data"};
    for (const std::string& d : c.dates) data.push_back(joinTabs(anyDayCells(d)));
    EXPECT_EQ(run(DailyStation{}, data), 1);
    EXPECT_TRUE(showsLine(k950));
    EXPECT_TRUE(showsLine(" ERRO NA SEQUÊNCIA DE DIAS:"));
    EXPECT_TRUE(showsLine(std::string(" Data atual: ") + c.current));
    EXPECT_TRUE(showsLine(std::string(" Data anterior: ") + c.previous));
    expectNothingWritten();
  }
}

TEST_F(DailyRefusal, DatesThatCannotBePlaced) {
  struct Case {
    int format;
    const char* text;
    int clicks;  // CARINT pauses first for a part that is no number
  };
  const Case cases[] = {
      {1, "ab/07/2024", 2}, {1, "31/04/2024", 1}, {1, "05/13/2024", 1}, {1, "29/02/2001", 1},
      {1, "00/07/2024", 1}, {3, "05/07/15", 1},   {4, "85/07/05", 1},   {1, "31/02/2024", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DailyStation st;
    st.dateFormat = c.format;
    EXPECT_EQ(run(st, {"Data", joinTabs(uccleCells(c.text))}, c.clicks), 1);
    EXPECT_TRUE(showsLine(k950));
    EXPECT_TRUE(showsLine(c.text));
    expectNothingWritten();
  }
}

TEST_F(DailyRefusal, PartThatIsNoNumberIsShownByTheIntegerReader) {
  frame_.click(10, 10);
  int32_t d = 0, m = 0, y = 0;
  EXPECT_FALSE(CONVERDATAS(rt_, "ab/07/2024", 1, d, m, y));
  EXPECT_TRUE(showsLine(" Erro na leitura do inteiro: ab"));
}

// One bad cell on 6 July, between two good days: the day is reported with
// its date and a pause, and the computation goes on; the files are written,
// the bad slot holds -77 (no value) and its neighbours their own values
// (5 July 3.88 by hand, FAO-56's example; 4 and 7 July the same data).
TEST_F(DailyColumns, OneBadCellIsReportedAndTheFilesWritten) {
  struct Case {
    const char* what;
    int column;  // 0-based cell of the record
    const char* value;
    int reports;  // pauses before the closing screen
    const char* shown;
    const char* et0;   // 6 July in the ET0 file
    const char* rain;  // 6 July in the rain file
  };
  const Case cases[] = {
      {"Tmin 25 above Tmax", 2, "25", 1, " na variável: Temperatura máxima menor que a mínima", "-77.00", "   0.0"},
      {"Tmax empty", 1, "", 1, " na variável: Temperatura máxima", "-77.00", "   0.0"},
      {"Tmax a word", 1, "abc", 1, " na variável: Temperatura máxima", "-77.00", "   0.0"},
      {"Tmin a word", 2, "x", 1, " na variável: Temperatura mínima", "-77.00", "   0.0"},
      {"Tmax 99999: no air has it", 1, "99999", 1, " na variável: Temperatura máxima", "-77.00", "   0.0"},
      {"Tmax -77, the mark of no value", 1, "-77", 1, " na variável: Temperatura máxima", "-77.00", "   0.0"},
      {"Tmin -77, the mark of no value", 2, "-77", 1, " na variável: Temperatura mínima", "-77.00", "   0.0"},
      {"Tmin -99999", 2, "-99999", 1, " na variável: Temperatura mínima", "-77.00", "   0.0"},
      // A humidity no sensor reads is a missing one: ElvasDayWithAMissingHumidity.
      {"25 hours of sunshine", 5, "25", 1, " ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)", "-77.00",
       "   0.0"},
      {"sunshine 99999", 5, "99999", 1, " ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)", "-77.00",
       "   0.0"},
      {"rain -999", 7, "-999", 1, " na variável: Precipitação", "  3.88", " -77.0"},
      {"rain -3", 7, "-3", 1, " na variável: Precipitação", "  3.88", " -77.0"},
      {"rain a word", 7, "x", 1, " na variável: Precipitação", "  3.88", " -77.0"},
      {"rain empty", 7, "", 1, " na variável: Precipitação", "  3.88", " -77.0"},
  };
  auto days = [](const std::vector<std::string>& sixth) {
    return std::vector<std::string>{"Data", joinTabs(uccleCells("04/07/2024")), joinTabs(uccleCells("05/07/2024")),
                                    joinTabs(sixth), joinTabs(uccleCells("07/07/2024"))};
  };
  ASSERT_EQ(run(DailyStation{}, days(uccleCells("06/07/2024"))), 0);
  const std::string fourth = cell("est_ET0.txt", 1, 4, 7), seventh = cell("est_ET0.txt", 1, 7, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bad = uccleCells("06/07/2024");
    bad[static_cast<std::size_t>(c.column)] = c.value;
    // The last report before the closing screen names the reason.
    for (int i = 1; i < c.reports; ++i) frame_.click(10, 10);
    frame_.expect(c.shown);
    frame_.expect(std::string(c.shown).find("ERRO!!!") == std::string::npos ? " no dia: 06/07/2024"
                                                                               : " Dia: 06/07/2024");
    frame_.expect(std::string(c.column == 7 ? "precipitação" : "ETo") + ": -77 (sem valor)");
    ASSERT_EQ(run(DailyStation{}, days(bad), 2), 0);
    EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da evapotranspiração:"));
    EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), c.et0);
    EXPECT_EQ(cell("est_PRE.txt", 1, 6, 7), c.rain);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), "  3.88");
    EXPECT_EQ(cell("est_ET0.txt", 1, 4, 7), fourth);
    EXPECT_EQ(cell("est_ET0.txt", 1, 7, 7), seventh);
    EXPECT_EQ(cell("est_PRE.txt", 1, 5, 7), "   0.0");
  }
}

TEST_F(DailyRefusal, PartialResultsFileThatCannotBeMade) {
  std::filesystem::create_directory(dir_ / "saida_CAL.txt");
  EXPECT_EQ(run(DailyStation{}, uccleData()), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! Não foi possível criar o ficheiro:"));
  EXPECT_TRUE(showsLine(" saida_CAL.txt"));
  expectNothingWritten();
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "saida_CAL.txt"));
}

// A daily station whose Tmax column holds the mean temperature: a day with
// its humidity and radiation is computed; a day whose humidity is missing
// has nothing to estimate it from and keeps -77, reported.
TEST_F(DailyColumns, StationWithoutMinimumTemperature) {
  DailyStation st;
  st.columns = " 1 2 0 3 4 5 6 7";
  st.radiationCode = 3;
  // Without Tmin a missing humidity has no estimate: the day keeps -77 after
  // one report naming what was read (RHmax 150 no sensor gives, a mark -1).
  const std::vector<std::string> data{"Data", "05/07/2024\t16,9\t84\t63\t22\t10\t0",
                                      "06/07/2024\t16,9\t150\t63\t22\t10\t0",
                                      "07/07/2024\t16,9\t-1\t63\t22\t10\t0"};
  frame_.expect(" no dia: 06/07/2024");
  frame_.expect(" HRmax lida: 150.0 %: nenhum sensor lê mais; tomada como em falta.");
  frame_.expect(" Sem Tmin não há estimativa da humidade.");
  frame_.expect(" Este dia/período fica sem ETo: -77 (sem valor) nos ficheiros.");
  frame_.click(10, 10);
  frame_.expect(" no dia: 07/07/2024");
  frame_.expect(" HRmax lida: -1.0 %: marca de valor em falta.");
  ASSERT_EQ(run(st, data, 2), 0);  // the second report and the closing screen: one report a day
  const float et0 = std::stof(cell("est_ET0.txt", 1, 5, 7));
  EXPECT_GT(et0, 3.0f);
  EXPECT_LT(et0, 4.5f);
  EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "-77.00");
  EXPECT_EQ(cell("est_ET0.txt", 1, 7, 7), "-77.00");

  // Nor is there an estimate for the computation of a station without any
  // humidity (which the driver refuses beforehand).
  st.columns = " 1 2 0 0 0 5 6 7";
  frame_.expect(" na variável: Humidade relativa (sem Tmin não há estimativa)");
  const auto r = compute(st, {"Data", "05/07/2024\t16,9\t0\t0\t22\t10\t0"});
  EXPECT_EQ(r.IERR, 0);
  EXPECT_EQ((*r.ET0)(191, 1), -77.0f);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(DailyRefusal, DataFileThatCannotBeOpened) {
  // The computation named a data file that is not there (gone since the
  // driver looked): ".txt" is added to a name without a point, then the message.
  writeFile("st_EVC.txt", DailyStation{}.records());
  COLUMN_STATION_READ read;
  int32_t IERR = -1;
  LEFIESTACAO(rt_, "st_EVC.txt", read, IERR);
  ASSERT_EQ(IERR, 0);
  read.NOMFIC = "semdados";
  auto ET0 = std::make_unique<CLIMATE_MATRIX>();
  auto PRE = std::make_unique<CLIMATE_MATRIX>();
  auto texts = std::make_unique<DAY_TEXT_TABLE>();
  COLUMN_SERIES series;
  frame_.click(10, 10);
  EVAPCOL_DIA(rt_, read, 0, *ET0, *PRE, *texts, series, IERR);
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_TRUE(showsLine(" erro!! na abertura do ficheiro:"));
  EXPECT_TRUE(showsLine(" semdados.txt"));
  EXPECT_FALSE(exists("saida_CAL.txt"));
}

TEST_F(DailyRefusal, NoDayInTheFile) {
  // Headers only, or a first date of blanks: nothing to write.
  for (const auto& data : std::vector<std::vector<std::string>>{{"Data"}, {"Data", "          \t21,5\t12,3"}}) {
    EXPECT_EQ(run(DailyStation{}, data), 1);
    EXPECT_TRUE(showsLine(" ERRO!!! O ficheiro de dados não tem nenhum ano completo:"));
    expectNothingWritten();
  }
}

TEST_F(DailyRefusal, MoreThanAHundredYears) {
  // Hargreaves (no humidity, radiation or wind) keeps the long file quick.
  DailyStation st;
  st.columns = " 1 2 3 0 0 0 0 8";
  EXPECT_EQ(run(st, daysFrom(31, 12, 1900, 1 + 100 * 366)), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! O ficheiro de dados tem mais de 100 anos:"));
  expectNothingWritten();
}

TEST_F(DailyColumns, DoubtfulValuesAreReportedAndUsed) {
  auto cells = uccleCells("05/07/2024");
  cells[1] = "65";
  cells[7] = "250";
  frame_.expect(" na variável: Temperatura máxima");
  frame_.expect(" no dia: 05/07/2024");
  frame_.click(10, 10);
  frame_.expect(" na variável: Precipitação");
  frame_.expect(" no dia: 05/07/2024");
  ASSERT_EQ(run(DailyStation{}, uccleData(cells), 2), 0);
  EXPECT_EQ(cell("est_PRE.txt", 1, 5, 7), " 250.0");
  EXPECT_EQ(cell("est_ET0.txt", 1, 6, 7), "  3.88");
}

// A humidity a sensor reads near saturation (100.5 %, 101 %) is reported with
// the value and used as 100 %: 6 July (day 188) by FAO-56 with RH max 100 and
// RH min 63 gives ea 1.524 and 3.70 mm. An RH min of 101 % beside an RH max
// of 84 % stands above it, taken as 100 % or not: no dew point lies above
// Tmin, and the day takes Tmin as the dew point (FAO-56 eq. 48), ea =
// e0(12.3) = 1.431 and 3.84 mm, after one report. The day before keeps its
// 3.88.
TEST_F(DailyColumns, HumidityAboveHundredIsTakenAsHundred) {
  struct Case {
    const char* what;
    int column;
    const char* value;
    const char* label;
    const char* note;
    double et0;
  } cases[] = {
      {"RH max 101", 3, "101", " na variável: Humidade relativa máxima", " HRmax lida: 101.0 %: tomada como 100 %.",
       3.70},
      {"RH max 100.5", 3, "100,5", " na variável: Humidade relativa máxima",
       " HRmax lida: 100.5 %: tomada como 100 %.", 3.70},
      {"RH min 101", 4, "101", " na variável: Humidade relativa máxima menor que a mínima",
       " HRmin lida: 101.0 % acima de HRmax lida: 84.0 %: par duvidoso.", 3.84},
      // A cell with an exponent holds no number by the cell rule, as a word
      // does: named as it stands. The maximum missing, the day takes eq. 48
      // as above.
      {"RH max 1e30", 3, "1e30", " na variável: Humidade relativa máxima e mínima",
       " HRmax lida: \"1e30\" (não é um número): tomada como em falta.", 3.84},
      {"RH max inf", 3, "inf", " na variável: Humidade relativa máxima e mínima",
       " HRmax lida: \"inf\" (não é um número): tomada como em falta.", 3.84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sixth = uccleCells("06/07/2024");
    sixth[static_cast<std::size_t>(c.column)] = c.value;
    frame_.expect(c.label);
    frame_.expect(" no dia: 06/07/2024");
    frame_.expect(c.note);
    ASSERT_EQ(run(DailyStation{}, {"Data", joinTabs(uccleCells("05/07/2024")), joinTabs(sixth)}, 2), 0);
    EXPECT_NEAR(std::stod(cell("est_ET0.txt", 1, 6, 7)), c.et0, 0.011);
    EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), "  3.88");
  }
}

// A hot dry windy day at Elvas (38.88 N, 208 m, Rs 30 MJ, wind 25 km/h at
// 2 m, Tmax 44, Tmin 28, RH 30 and 8 %), 1 July 2023 (day 182): by FAO-56 Ra
// 41.63, es 6.442, ea 0.931, Rn 14.46, u2 6.94 m/s, ET0 16.91 mm. Above the
// 15 mm of typed files it is reported as doubtful and kept, and the run's
// reader takes it.
TEST_F(DailyColumns, Et0AboveFifteenIsDoubtfulAndKept) {
  DailyStation st;
  st.radiationCode = 3;
  st.latitude = "38.88";
  st.altitude = "208";
  st.anemometer = "2.00";
  frame_.expect(" ATENÇÃO ! ETo calculada superior a 15 mm/dia: valor duvidoso");
  frame_.expect(" Dia: 01/07/2023");
  frame_.expect(" ETo=    16.91 mm/dia: mantida nos ficheiros; verifique os dados e as unidades");
  ASSERT_EQ(run(st, {"Data", "01/07/2023\t44\t28\t30\t8\t30\t25\t0"}, 2), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 1, 7), " 16.91");
  int32_t IERR = -1;
  const auto V = readBack("est_ET0.txt", 2023, IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_NEAR(V(187), 16.91f, 0.005f);  // slot of 1 July
}

// One limit of a day's rain for the computation and the run's reader: the
// world record's 1900 mm is reported as doubtful and written, and read back;
// above it the day has no rain value.
TEST_F(DailyColumns, RainOfADayUpToTheRunsLimit) {
  struct Case {
    const char* rain;
    const char* written;
    const char* note;  // under the report; empty: none
  } cases[] = {
      {"1900", "1900.0", ""},
      {"1900,5", " -77.0", " Este dia fica sem precipitação: -77 (sem valor) no ficheiro."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rain);
    auto cells = uccleCells("05/07/2024");
    cells[7] = c.rain;
    frame_.expect(" na variável: Precipitação");
    if (*c.note) frame_.expect(c.note);
    ASSERT_EQ(run(DailyStation{}, uccleData(cells), 2), 0);
    EXPECT_EQ(cell("est_PRE.txt", 1, 5, 7), c.written);
    int32_t IERR = -1;
    const auto P = readBack("est_PRE.txt", 2024, IERR, true);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(P(191), c.written[1] == '-' ? -77.0f : 1900.0f);
  }
}

// --- Hargreaves ------------------------------------------------------------------------------

TEST_F(DailyColumns, HargreavesStation) {
  // ET0 = 0.0135 kRs sqrt(Tmax - Tmin) (Tm + 17.8) Ra / lambda, lambda = 2.501
  // - 0.0024 Tm: 0.0135 x 0.17 x 3.0332 x 34.7 x 41.09 / 2.4604 = 4.034.
  DailyStation st;
  st.columns = " 1 2 3 0 0 0 0 8";
  ASSERT_EQ(run(st, uccleData()), 0);
  EXPECT_EQ(cell("est_ET0.txt", 1, 5, 7), "  4.03");
  EXPECT_FALSE(exists("saida_CAL.txt"));
  EXPECT_TRUE(exists("est_PRE.txt"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da evapotranspiração:"));
  for (const std::string& l : lines()) EXPECT_EQ(l.find("saida_CAL"), std::string::npos) << l;
}

// --- The example station -------------------------------------------------------------------

// FAO-56 Penman-Monteith of one day, with the paper's equations (numbers in
// the comments), for a station giving Rs in MJ/m2/day and wind in km/h at 2 m.
double fao56Day(double lat, double z, int J, double tmax, double tmin, double rhmax, double rhmin, double rs,
                double windKmh) {
  const double pi = 3.14159265358979;
  auto e0 = [](double t) { return 0.6108 * std::exp(17.27 * t / (t + 237.3)); };  // eq. 11
  const double P = 101.3 * std::pow((293.0 - 0.0065 * z) / 293.0, 5.26);          // eq. 7
  const double gamma = 0.665e-3 * P;                                               // eq. 8
  const double T = (tmax + tmin) / 2.0;
  const double delta = 4098.0 * e0(T) / ((T + 237.3) * (T + 237.3));  // eq. 13
  const double es = (e0(tmax) + e0(tmin)) / 2.0;                      // eq. 12
  const double ea = (e0(tmin) * rhmax / 100.0 + e0(tmax) * rhmin / 100.0) / 2.0;  // eq. 17
  const double phi = lat * pi / 180.0;
  const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * J / 365.0);     // eq. 23
  const double dec = 0.409 * std::sin(2.0 * pi * J / 365.0 - 1.39);   // eq. 24
  const double ws = std::acos(-std::tan(phi) * std::tan(dec));         // eq. 25
  const double ra = 24.0 * 60.0 / pi * 0.0820 * dr *
                    (ws * std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::sin(ws));  // eq. 21
  const double rso = (0.75 + 2e-5 * z) * ra;  // eq. 37
  const double rns = 0.77 * rs;               // eq. 38
  const double sigma = 4.903e-9;
  const double rnl = sigma * (std::pow(tmax + 273.16, 4) + std::pow(tmin + 273.16, 4)) / 2.0 *
                     (0.34 - 0.14 * std::sqrt(ea)) * (1.35 * std::min(rs / rso, 1.0) - 0.35);  // eq. 39
  const double rn = rns - rnl;                                                                 // eq. 40
  const double u2 = windKmh / 3.6;
  return (0.408 * delta * rn + gamma * 900.0 / (T + 273.0) * u2 * (es - ea)) /
         (delta + gamma * (1.0 + 0.34 * u2));  // eq. 6, G = 0
}

TEST_F(DailyColumns, ElvasExample) {
  const std::filesystem::path examples = ZORVAL_EXAMPLES;
  for (const char* name : {"elvas_EVC.txt", "elvas_diarios.txt"})
    std::filesystem::copy_file(examples / name, dir_ / name);
  frame_.click(10, 10);  // the closing screen only: no doubtful value
  int32_t IERR = -1;
  EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(frame_.pendingEvents(), 0u);

  const auto et0 = records("elvas_ET0.txt");
  ASSERT_EQ(et0.size(), 3u + 31u + 32u);
  EXPECT_EQ(et0[0], "31");
  EXPECT_EQ(et0[1], "   2\t 1\t12");
  EXPECT_EQ(et0[2], "2023");
  EXPECT_EQ(et0[3 + 31], "2024");
  EXPECT_EQ(records("elvas_PRE.txt").size(), 3u + 31u + 32u);

  // Every day of both years holds an ET0 of the Alentejo, read back by the
  // run's reader with -77 exactly on the days that do not exist.
  for (int32_t year : {2023, 2024}) {
    SCOPED_TRACE(year);
    int32_t err = -1;
    const auto V = readBack("elvas_ET0.txt", year, err);
    EXPECT_EQ(err, 0);
    expectDaysOf(V, year, [](int, int) { return true; });
    const auto P = readBack("elvas_PRE.txt", year, err);
    EXPECT_EQ(err, 0);
    for (int slot = 1; slot <= 372; ++slot) {
      if (V(slot) == -77.0f) {
        EXPECT_EQ(P(slot), -77.0f) << slot;
      } else {
        EXPECT_LT(V(slot), 10.0f) << slot;
        EXPECT_GE(P(slot), 0.0f) << slot;
      }
    }
  }

  // 1 July 2024 (day 183) and 29 February 2024 (day 60), each by hand from its row.
  std::ifstream in(dir_ / "elvas_diarios.txt", std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    for (char& c : line)
      if (c == ',') c = '.';
    rows.push_back(cellsOf(line));
  }
  struct Day {
    const char* date;
    int J, L, C;
  };
  for (const Day& day : {Day{"01/07/2024", 183, 1, 7}, Day{"29/02/2024", 60, 29, 2}, Day{"15/10/2023", 288, 15, 10}}) {
    SCOPED_TRACE(day.date);
    const std::vector<std::string>* row = nullptr;
    for (const auto& r : rows)
      if (r[0] == day.date) row = &r;
    ASSERT_NE(row, nullptr);
    auto v = [&](int k) { return std::stod((*row)[static_cast<std::size_t>(k)]); };
    const double expected = fao56Day(38.88, 208.0, day.J, v(1), v(2), v(3), v(4), v(5), v(6));
    const int K = day.date[9] == '4' ? 2 : 1;
    EXPECT_NEAR(std::stod(cell("elvas_ET0.txt", K, day.L, day.C)), expected, 0.015);
    EXPECT_NEAR(std::stod(cell("elvas_PRE.txt", K, day.L, day.C)), v(7), 0.051);
  }
}

// Elvas, 15 July 2023 (day 196), as the example file gives it: Tmax 35.1,
// Tmin 17.2, RH 89 and 19 %, Rs 29.07, 13.3 km/h at 2 m; 38.88 N, 208 m. By
// FAO-56 (eqs. 7-40, G 0): Ra 40.82, es 3.809, e0(Tmin) 1.963, and
// - both humidities measured (eq. 17): ea 1.410, Rn 16.03, ET0 8.78;
// - the minimum missing, the maximum measured (eq. 18): ea = 0.89 x 1.963 =
//   1.747, Rn 16.71, ET0 8.24 (taking 89 % as the mean would give ea 3.39,
//   air that condenses at 17.2 °C, and 5.4 mm);
// - the maximum missing (eq. 48, Tmin as the dew point): ea 1.963, Rn 17.12,
//   ET0 7.88.
// A reading above the 110 % a sensor gives is a missing one, reported with
// its value; the day keeps an ET0, and the run's reader takes the year.
TEST_F(DailyColumns, ElvasDayWithAMissingHumidity) {
  const std::string original = "15/07/2023\t35.1\t17.2\t89\t19\t29,07\t13.3\t0,0";
  struct Case {
    const char* what;
    const char* hummax;
    const char* hummin;
    double et0;
    const char* label;  // the variable reported; empty: no report
    const char* read;   // the reading's line under it; empty: none
    const char* note;   // what the day takes in its place
  } cases[] = {
      {"both measured", "89", "19", 8.78, "", "", ""},
      {"RH min empty", "89", "", 8.24, " na variável: Humidade relativa mínima", "",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min -999", "89", "-999", 8.24, " na variável: Humidade relativa mínima", "",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min a word", "89", "n/d", 8.24, " na variável: Humidade relativa mínima", "",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min 111", "89", "111", 8.24, " na variável: Humidade relativa mínima",
       " HRmin lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH max 111", "111", "19", 7.88, " na variável: Humidade relativa máxima e mínima",
       " HRmax lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 99999", "99999", "19", 7.88, " na variável: Humidade relativa máxima e mínima",
       " HRmax lida: 99999.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int changed = writeElvasExample([&](std::vector<std::string>& cells) {
      if (joinTabs(cells) != original) return false;
      cells[3] = c.hummax;
      cells[4] = c.hummin;
      return true;
    });
    ASSERT_GT(changed, 0);
    const bool reported = *c.label != '\0';
    if (reported) {
      frame_.expect(c.label);
      frame_.expect(" no dia: 15/07/2023");
      if (*c.read) frame_.expect(c.read);
      frame_.expect(c.note);
      frame_.click(10, 10);
    }
    frame_.click(10, 10);  // the closing screen
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR);
    ASSERT_EQ(IERR, 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    EXPECT_NEAR(std::stod(cell("elvas_ET0.txt", 1, 15, 7)), c.et0, 0.05);
    // The day's season runs: the run's reader takes the year, 15 July with it.
    int32_t err = -1;
    const auto V = readBack("elvas_ET0.txt", 2023, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(V(6 * 31 + 15), c.et0, 0.05);
  }
}

// Elvas, July 2023, with humidity cells a logger leaves (0 for a reading it
// lacks) or a pair no air can have. By FAO-56 (eqs. 7-40, G 0; 38.88 N,
// 208 m, Rs and wind at 2 m as the file gives them):
// - 24/07 (day 205: 34.5, 15.9, Rs 28.28, 14.9 km/h), RHmax 0 beside RHmin
//   22: Tmin as the dew point (eq. 48), ea = e0(15.9) = 1.807, Rn 16.34,
//   ET0 7.95 (the measured 88/22 give 8.74);
// - 25/07 (day 206: 34.3, 16.6, Rs 27.72, 11.2 km/h), both 0: eq. 48, ea =
//   e0(16.6) = 1.889, ET0 7.18 (not eq. 18: no RHmax was read);
// - 18/07 (day 199: 34.7, 16.6, Rs 29.16, 12.4 km/h), RHmax 87 beside RHmin
//   110 (100 % once taken as a reading): no dew point lies above Tmin, eq.
//   48, ea = 1.889, Rn 17.02, ET0 7.69 (with RHmin missing, eq. 18: 8.07).
// Each day is named once, in the one note of the values estimated, and
// takes what the same day with blank cells takes.
TEST_F(DailyColumns, ElvasHumiditiesNoAirHas) {
  struct Change {
    const char* date;
    const char* hummax;
    const char* hummin;
  };
  // The example file with the humidity cells of some days changed.
  // `clicks`: the pauses the run leaves to answer (reports, the closing screen).
  auto runWith = [&](const std::vector<Change>& changes, int clicks) {
    const int changed = writeElvasExample([&](std::vector<std::string>& cells) {
      for (const Change& c : changes) {
        if (cells.empty() || cells[0] != c.date) continue;
        cells[3] = c.hummax;
        cells[4] = c.hummin;
        return true;
      }
      return false;
    });
    EXPECT_EQ(changed, static_cast<int>(changes.size()));
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
  };
  auto et0Of = [&](int day) { return std::stod(cell("elvas_ET0.txt", 1, day, 7)); };

  frame_.expect(" na variável: Humidade relativa máxima menor que a mínima");
  frame_.expect(" no dia: 18/07/2023");
  frame_.expect(" HRmin lida: 110.0 % acima de HRmax lida: 87.0 %: par duvidoso.");
  frame_.expect(" Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho).");
  frame_.expect(" na variável: Humidade relativa máxima e mínima");
  frame_.expect(" no dia: 24/07/2023");
  frame_.expect(" HRmax lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.");
  frame_.expect(" HRmin lida: 22.0 %: sem HRmax não é usada.");
  frame_.expect(" no dia: 25/07/2023");
  frame_.expect(" HRmin lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.");
  frame_.expect(" Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho).");
  // The three days on one screen of the note of the values estimated, then
  // the closing screen.
  runWith({{"18/07/2023", "87", "110"}, {"24/07/2023", "0", "22"}, {"25/07/2023", "0", "0"}}, 2);
  const double day18 = et0Of(18), day24 = et0Of(24), day25 = et0Of(25);
  EXPECT_NEAR(day18, 7.69, 0.05);
  EXPECT_NEAR(day24, 7.96, 0.05);
  EXPECT_NEAR(day25, 7.19, 0.05);

  // The same days with blank cells.
  runWith({{"18/07/2023", "", ""}, {"24/07/2023", "", "22"}, {"25/07/2023", "", ""}}, 2);
  EXPECT_EQ(et0Of(18), day18);
  EXPECT_EQ(et0Of(24), day24);
  EXPECT_EQ(et0Of(25), day25);
}

// Elvas with 61 days (1 March to 30 April 2023) of Rs 0, each doubtful and
// used, or of Rs -99 (a logger's gap), each missing and estimated by eq. 50: every day goes to the one
// note, named once, its lines together on one screen, one pause per screen.
// A screen holds the title (row 3), the file's name (row 4) and, from row 5,
// the days up to row 27 (row 28 is the question's, 29 the pause's): a day of
// n lines takes n + 1 rows with the empty one above it, so 23 rows take 7
// days of Rs 0 (2 lines, 3 rows: 7 x 3 = 21, 8 x 3 = 24) and 4 days of Rs
// -99 (4 lines: the day, the reading, eq. 50 and its figures, 5 rows: 4 x 5
// = 20, 5 x 5 = 25). 61 days
// are 9 screens (8 x 7 = 56, then 5) and 16 screens (15 x 4 = 60, then 1).
TEST_F(DailyColumns, SixtyOneDaysNamedInTheNoteEachDayOnOneScreen) {
  const struct {
    const char* rs;
    const char* title;
    const char* reading;
    int screens;
  } cases[] = {{"0", "ATENÇÃO ! Valores duvidosos, usados:", " Radiação lida: 0.0: Rs de 0 com Ra =", 9},
               {"-99", "ATENÇÃO ! Valores em falta, estimados", " Radiação lida: -99.0: tomada como em falta.", 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rs);
    const int changed = writeElvasExample([&](std::vector<std::string>& cells) {
      if (cells.size() <= 5 || (cells[0].substr(2) != "/03/2023" && cells[0].substr(2) != "/04/2023")) return false;
      cells[5] = c.rs;
      return true;
    });
    ASSERT_EQ(changed, 61);
    const std::vector<std::vector<std::string>> screens = elvasScreens(61);

    int noteScreens = 0;
    std::map<std::string, int> named;
    for (const auto& screen : screens) {
      bool note = false;
      for (const std::string& l : screen) note = note || l.find(c.title) != std::string::npos;
      if (!note) continue;
      ++noteScreens;
      for (std::size_t i = 0; i < screen.size(); ++i) {
        const std::size_t at = screen[i].find("no dia: ");
        if (at == std::string::npos) continue;
        ++named[screen[i].substr(at + 8, 10)];
        // The day's reading stands under it, on the same screen.
        ASSERT_LT(i + 1, screen.size());
        EXPECT_NE(screen[i + 1].find(c.reading), std::string::npos) << screen[i];
      }
    }
    // The note, then the closing screen: nothing else paused, never a
    // pause per day.
    EXPECT_EQ(noteScreens, c.screens);
    ASSERT_EQ(static_cast<int>(screens.size()), noteScreens + 1);
    bool closing = false;
    for (const std::string& l : screens.back()) closing = closing || l.find("FICHEIROS DE DADOS CRIADOS") != std::string::npos;
    EXPECT_TRUE(closing);
    EXPECT_EQ(named.size(), 61u);
    for (const auto& [date, times] : named) EXPECT_EQ(times, 1) << date;
    EXPECT_NE(cell("elvas_ET0.txt", 1, 1, 3), "-77.00");
    EXPECT_NE(cell("elvas_ET0.txt", 1, 30, 4), "-77.00");
  }
}

// Elvas with the rows 150 to 210 of its file (29/05 to 28/07/2023) changed:
// Rs -99 (a logger's gap) and, from row 151, HRmax -5; or a logger outage,
// HRmax, HRmin, Rs and wind blank. Most days then have two or three entries
// in the note (humidity, radiation, wind), each under its day. All entries
// of a day stand on one screen, with no pause between them: a screen ends
// only where the next day would not fit in the rows left above row 28 (the
// question's; lines go up to row 27), and no day here is taller than a
// screen, so no date is on two screens.
TEST_F(DailyColumns, ADaysEntriesInTheNoteStandOnOneScreen) {
  struct Case {
    const char* what;
    std::function<void(int row, std::vector<std::string>& cells)> edit;
  };
  const Case cases[] = {
      {"Rs -99, HRmax -5",
       [](int row, std::vector<std::string>& cells) {
         cells[5] = "-99";
         if (row >= 151) cells[3] = "-5";
       }},
      {"logger outage",
       [](int row, std::vector<std::string>& cells) {
         (void)row;
         for (int c : {3, 4, 5, 6}) cells[static_cast<std::size_t>(c)] = "";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int row = 0;
    const int changed = writeElvasExample([&](std::vector<std::string>& cells) {
      ++row;
      if (row < 150 || row > 210) return false;
      c.edit(row, cells);
      return true;
    });
    ASSERT_EQ(changed, 61);
    const std::vector<std::vector<std::string>> screens = elvasScreens(80);

    // Each screen of the note: the rows (from 1) of its days, in order.
    struct Day {
      std::string date;
      int first = 0, last = 0;  // its first and last row
    };
    std::vector<std::vector<Day>> note;
    for (const auto& screen : screens) {
      bool title = false;
      for (const std::string& l : screen) title = title || l.find("ATENÇÃO ! Valores em falta") != std::string::npos;
      if (!title) continue;
      std::vector<Day> days;
      for (std::size_t i = 0; i < screen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::size_t at = screen[i].find("no dia: ");
        if (at != std::string::npos) {
          const std::string date = screen[i].substr(at + 8, 10);
          if (days.empty() || days.back().date != date) days.push_back({date, r, r});
        }
        if (!screen[i].empty() && !days.empty() && r != 29) days.back().last = r;  // 29: the pause
      }
      note.push_back(days);
    }
    ASSERT_GE(note.size(), 2u);
    std::map<std::string, int> screensOf;
    for (const auto& days : note)
      for (const Day& d : days) ++screensOf[d.date];
    EXPECT_EQ(screensOf.size(), 61u);
    for (const auto& [date, n] : screensOf) EXPECT_EQ(n, 1) << date << " on " << n << " screens";
    for (std::size_t s = 0; s + 1 < note.size(); ++s) {
      ASSERT_FALSE(note[s].empty());
      ASSERT_FALSE(note[s + 1].empty());
      // The next screen's first day, with the empty row above it, is taller
      // than the rows this screen left free above row 28.
      const Day& next = note[s + 1].front();
      const int free = 27 - note[s].back().last;
      const int needs = next.last - next.first + 2;
      EXPECT_GT(needs, free) << "screen " << s + 1 << " ends before " << next.date << ", which fits";
      EXPECT_LE(note[s].back().last, 27);
    }
    EXPECT_LE(note.back().back().last, 27);
  }
}

}  // namespace
}  // namespace zorval
