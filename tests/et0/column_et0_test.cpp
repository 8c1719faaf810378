#include "et0/column_et0_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "climate/climate_matrix.h"
#include "column_station_fixture.h"
#include "common/calendar.h"
#include "common/text_field.h"
#include "et0/column_periods.h"

namespace zorval {
namespace {

// A column station as the tests need it: the values of records 2 to 26.
struct ColumnStation {
  std::string dataFile = "dados.txt";
  int type = 2;  // 2 monthly, 3 ten-day, 5 to 7 with the sequence start
  int headers = 1;
  std::string columns = " 1 2 3 4 0 0 0 0 5";  // year, period, Tmax, Tmin, HRmax, HRmin, rad, wind, rain
  int radiationCode = 1;
  int windCode = 1;
  std::string code = "est";
  std::string latitude = "38.50";
  std::string altitude = "100";
  std::string anemometer = "2.00";
  std::string krs = "0.17";

  std::vector<std::string> records() const {
    return {"==nome",  dataFile,          "==tipo",  " " + std::to_string(type),
            "==linhas", " " + std::to_string(headers), "==colunas", columns,
            "==datas", " 1",              "==rad 1", "==rad 2",
            "==rad 3", " " + std::to_string(radiationCode), "==vento", " " + std::to_string(windCode),
            "==saida", code,              "==lat",   latitude,
            "==alt",   altitude,          "==anem",  anemometer,
            "==krs",   krs};
  }
};

// The ET0 cells of row 1 of a monthly file.
std::vector<std::string> monthlyRow(const std::vector<std::string>& file) { return cellsOf(file.at(3).substr(1)); }

class ColumnEt0 : public ColumnStationFolder {
 protected:
  // Runs the computation of station file "st_EVC.txt", with `clicks` pauses answered.
  int32_t run(const ColumnStation& st, const std::vector<std::string>& data, int clicks = 1) {
    removeEarlierOutputs(st.code);
    writeFile("st_EVC.txt", st.records());
    writeFile(st.dataFile, data);
    return runOnly(clicks);
  }
  int32_t runOnly(int clicks) {
    for (int i = 0; i < clicks; ++i) frame_.click(10, 10);
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "st_EVC.txt", IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    return IERR;
  }
  bool shows(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Reads year IANO (IAN + NANO for the mean year) of a written file with the
  // program's climate reader, positions 1 to 12 from the file's first month.
  FArray<float, 376> readBack(const std::string& name, int32_t IANO, int32_t& it) {
    // A rain file is read as given, per period and without the ET0 limit:
    // on a unit the run's reader takes for neither ET0 nor rain.
    constexpr int kRainAsGiven = 7;
    const int unit = name.find("_PRE") != std::string::npos ? kRainAsGiven : kEt0Unit;
    FArray<float, 376> V{};
    EXPECT_EQ(rt_.units.open(unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt_.units.readFree(unit, it), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(unit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt_.units.readFree(unit, ian), IoStatus::Ok);
    if (IANO == 0) IANO = ian + nano;
    CALENDAR_TABLES cal;
    MUDREF(m1, cal, IANO);
    SOMADI(cal, it);
    SERIES_SPAN span;
    int32_t IERR = -1;
    LEMET(rt_, CLIMATE_FILE{unit, it, 1, 12, nano, ian, name}, CLIMATE_YEAR_ASKED{kReadForRun, IANO, 0}, cal, V,
          span, IERR);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(span.LVALI, 0);
    rt_.units.close(unit);
    return V;
  }
};

// --- A hand-computed monthly station ---------------------------------------------------------

// FAO-56's monthly example (Bangkok, April): 13.73 N, 2 m, Tmax 34.8, Tmin 25.6,
// mean humidity 64.5 %, 8.5 h of sunshine a day, wind 2 m/s at 2 m.
ColumnStation bangkok() {
  ColumnStation st;
  st.columns = " 1 2 3 4 5 0 6 7 8";
  st.code = "bangkok";
  st.latitude = "13.73";
  st.altitude = "2";
  return st;
}
std::vector<std::string> bangkokData(const std::string& april = "4") {
  std::vector<std::string> d{"Ano\tMes\tTmax\tTmin\tHR\tInsol\tVento\tPrec"};
  for (int m = 1; m <= 12; ++m) {
    if (m == 4)
      d.push_back(joinTabs({"2001", april, "34,8", "25,6", "64,5", "8,5", "2", "45,5"}));
    else
      d.push_back(joinTabs({"2001", std::to_string(m), "33,9", "24,5", "66", "8,0", "2", "10"}));
  }
  return d;
}

TEST_F(ColumnEt0, MonthlyStationAsComputedByHand) {
  ASSERT_EQ(run(bangkok(), bangkokData()), 0);

  // Hand computation, FAO-56 eqs. 7-44. January: day 15, G 0. April: day
  // 105, Ra 38.06, N 12.31, es 4.42, ea 2.85, Rs 22.65, Rn 14.34, G = 0.14
  // (30.2 - 29.2) = 0.14, ET0 5.717 (FAO-56 publishes 5.72). May: G -0.14.
  const auto et0 = records("bangkok_ET0.txt");
  ASSERT_EQ(et0.size(), 4u);
  EXPECT_EQ(et0[0], " 1");
  EXPECT_EQ(et0[1], "   1\t 1\t12");
  EXPECT_EQ(et0[2], "2001");
  ASSERT_EQ(et0[3].front(), ' ');
  const auto cells = cellsOf(et0[3].substr(1));
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], "  4.60");
  EXPECT_EQ(cells[3], "  5.72");
  EXPECT_EQ(cells[4], "  5.47");
  EXPECT_EQ(et0[3].back(), '\t');

  const auto pre = records("bangkok_PRE.txt");
  ASSERT_EQ(pre.size(), 4u);
  EXPECT_EQ(pre[0], " 1");
  EXPECT_EQ(pre[1], "   1\t 1\t12");
  EXPECT_EQ(pre[2], "2001");
  const auto rain = cellsOf(pre[3].substr(1));
  EXPECT_EQ(rain[0], "  10.0");
  EXPECT_EQ(rain[3], "  45.5");

  const auto cal = records("saida_CAL.txt");
  std::size_t april = 0;
  for (std::size_t i = 0; i < cal.size(); ++i)
    if (cal[i] == " ANO:2001    MES: 4") april = i;
  ASSERT_GT(april, 0u);
  EXPECT_EQ(cal[april + 12], " C.ra =     3.969          C.ae =     1.749          ETo=     5.717");

  EXPECT_EQ(row(3), "FICHEIROS DE DADOS CRIADOS NESTA OPÇÃO");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 3, 1), kRed);
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da evapotranspiração:"));
  EXPECT_TRUE(showsLine(" bangkok_ET0.txt"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da precipitação:"));
  EXPECT_TRUE(showsLine(" bangkok_PRE.txt"));
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 mensal(mm/dia)"));

  // Read back by the run's reader, the year and the mean of its one year.
  for (int32_t year : {2001, 0}) {
    int32_t it = 0;
    const auto V = readBack("bangkok_ET0.txt", year, it);
    EXPECT_EQ(it, 1);
    EXPECT_FLOAT_EQ(V(1), 4.60f);
    EXPECT_FLOAT_EQ(V(4), 5.72f);
    const auto P = readBack("bangkok_PRE.txt", year, it);
    EXPECT_FLOAT_EQ(P(1), 10.0f);
    EXPECT_FLOAT_EQ(P(4), 45.5f);
  }
}

// The same station without its humidity column: the minimum temperature is
// the dew point, ea = e0(25.6) = 3.284 (FAO-56 eq. 48) against es 4.423;
// April by hand: Rnl 2.583, Rn 14.859, ET0 5.382.
TEST_F(ColumnEt0, WithoutHumidityTheMinimumTemperatureIsTheDewPoint) {
  ColumnStation st = bangkok();
  st.columns = " 1 2 3 4 0 0 6 7 8";
  ASSERT_EQ(run(st, bangkokData()), 0);
  EXPECT_EQ(monthlyRow(records("bangkok_ET0.txt"))[3], "  5.38");
  const auto cal = records("saida_CAL.txt");
  std::size_t april = 0;
  for (std::size_t i = 0; i < cal.size(); ++i)
    if (cal[i] == " ANO:2001    MES: 4") april = i;
  ASSERT_GT(april, 0u);
  EXPECT_EQ(cal[april + 6], " ea   =     3.284          es   =     4.423");
  EXPECT_EQ(cal[april + 12], " C.ra =     4.113          C.ae =     1.269          ETo=     5.382");
}

TEST_F(ColumnEt0, MonthAbbreviationReadsAsItsMonth) {
  ASSERT_EQ(run(bangkok(), bangkokData("Abr.")), 0);
  EXPECT_EQ(cellsOf(records("bangkok_ET0.txt")[3].substr(1))[3], "  5.72");
}

TEST_F(ColumnEt0, SelectsMonthAbbreviations) {
  const char* names[12] = {"Jan.", "Fev.", "Mar.", "Abr.", "Mai.", "Jun.", "Jul.", "Ago.", "Set.", "Out.", "Nov.", "Dez."};
  for (int m = 1; m <= 12; ++m) {
    int32_t NJ = 0, IFLAG = -1;
    SELETMES(names[m - 1], NJ, IFLAG);
    EXPECT_EQ(NJ, m);
    EXPECT_EQ(IFLAG, 0);
  }
  for (const char* t : {"Abril", "abr.", "Abr", "", "Jan. x"}) {
    int32_t NJ = 7, IFLAG = -1;
    SELETMES(t, NJ, IFLAG);
    EXPECT_EQ(IFLAG, 1) << t;
    EXPECT_EQ(NJ, 7) << t;
  }
}

// --- Hargreaves, ten-day data --------------------------------------------------------------

// Only Tmax, Tmin and rain: 38.5 N, Tmax 18, Tmin 6, kRs 0.17. Hand
// computation: day 5, Ra 14.55, ET0 = 0.0023 x sqrt(12) x (12 + 17.8) x Ra /
// 2.4722 = 1.44; day 64 (31 + 28 + 5), Ra 24.67, ET0 2.44.
std::vector<std::string> tenDayData(int years, const std::string& rain = "1") {
  std::vector<std::string> d{"cabecalho"};
  for (int y = 0; y < years; ++y)
    for (int p = 1; p <= 36; ++p) d.push_back(joinTabs({std::to_string(2001 + y), std::to_string(p), "18", "6", rain}));
  return d;
}

TEST_F(ColumnEt0, TenDayHargreaves) {
  ColumnStation st;
  st.type = 3;
  ASSERT_EQ(run(st, tenDayData(1)), 0);
  const auto et0 = records("est_ET0.txt");
  ASSERT_EQ(et0.size(), 6u);  // three header records, three rows, no year record
  EXPECT_EQ(et0[0], " 3");
  EXPECT_EQ(et0[1], "   1\t 1\t12");
  EXPECT_EQ(et0[2], "2001");
  const auto row1 = cellsOf(et0[3].substr(1));
  EXPECT_EQ(row1[0], "  1.44");
  EXPECT_EQ(row1[2], "  2.44");
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 decendial (mm/dia)"));
}

// Hargreaves of a frozen ten-day period (Tmax -15, Tmin -25: Tm + 17.8 =
// -2.2) is below 0: reported with its period and taken as 0.00, as a
// Penman-Monteith one is; the file holds no negative ET0, which a run refuses.
TEST_F(ColumnEt0, TenDayHargreavesBelowZeroIsTakenAsZero) {
  ColumnStation st;
  st.type = 3;
  auto d = tenDayData(1);
  d[1] = joinTabs({"2001", "1", "-15", "-25", "1"});
  frame_.click(10, 10);  // Tmax below its plausible 0
  frame_.expect("ATENÇÃO: ETo calculada negativa");
  frame_.expect("Ano: 2001   decêndio:  1");
  ASSERT_EQ(run(st, d, 2), 0);
  const auto row1 = cellsOf(records("est_ET0.txt")[3].substr(1));
  EXPECT_EQ(row1[0], "  0.00");
  EXPECT_EQ(row1[2], "  2.44");
  EXPECT_EQ(cellsOf(records("est_PRE.txt")[3].substr(1))[0], "   1.0");
}

TEST_F(ColumnEt0, TenDayYearsAndTheirYearRecords) {
  ColumnStation st;
  st.type = 3;
  ASSERT_EQ(run(st, tenDayData(2, "2,5")), 0);
  const auto et0 = records("est_ET0.txt");
  ASSERT_EQ(et0.size(), 10u);
  EXPECT_EQ(et0[1], "   2\t 1\t12");
  EXPECT_EQ(et0[6], "2002");
  EXPECT_EQ(cellsOf(et0[7].substr(1))[0], "  1.44");
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 10u);
  EXPECT_NE(pre[6], "2002");  // free-form: the year after blanks
  EXPECT_EQ(std::string(trimBlanks(pre[6])), "2002");
  EXPECT_EQ(cellsOf(pre[7].substr(1))[11], "   2.5");

  for (int32_t year : {2001, 2002, 0}) {
    int32_t it = 0;
    const auto V = readBack("est_ET0.txt", year, it);
    EXPECT_EQ(it, 3);
    EXPECT_FLOAT_EQ(V(1), 1.44f) << year;
    EXPECT_FLOAT_EQ(V(7), 2.44f) << year;
    const auto P = readBack("est_PRE.txt", year, it);
    for (int s = 1; s <= 36; ++s) EXPECT_FLOAT_EQ(P(s), 2.5f) << year << " " << s;
  }
}

TEST_F(ColumnEt0, MonthlyHargreavesOfFao56) {
  // FAO-56's example: 45.72 N, July (day 196), Tmax 26.6, Tmin 14.8: 5.0.
  ColumnStation st;
  st.latitude = "45.72";
  std::vector<std::string> d{"h"};
  for (int m = 1; m <= 12; ++m) d.push_back(joinTabs({"2001", std::to_string(m), "26,6", "14,8", "0"}));
  ASSERT_EQ(run(st, d), 0);
  EXPECT_EQ(cellsOf(records("est_ET0.txt")[3].substr(1))[6], "  5.02");
}

// --- How the years are arranged ----------------------------------------------------------------

// Rain of month m of year y: 12 (y - 1990) + m, so each cell tells its month.
std::vector<std::string> monthlyRainData(int y0, int m0, int y1, int m1) {
  std::vector<std::string> d{"h"};
  for (int y = y0, m = m0; y < y1 || (y == y1 && m <= m1);) {
    d.push_back(joinTabs({std::to_string(y), std::to_string(m), "20", "10", std::to_string(12 * (y - 1990) + m)}));
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return d;
}

TEST_F(ColumnEt0, WaterYearsBeginWithTheFirstMonth) {
  ASSERT_EQ(run(ColumnStation{}, monthlyRainData(1990, 3, 1995, 12)), 0);
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 8u);
  EXPECT_EQ(pre[1], "   5\t 3\t 2");
  EXPECT_EQ(pre[2], "1991");
  // Year 1: March 1990 (3) to February 1991 (14).
  const auto y1 = cellsOf(pre[3].substr(1));
  EXPECT_EQ(y1[0], "   3.0");
  EXPECT_EQ(y1[9], "  12.0");
  EXPECT_EQ(y1[11], "  14.0");
  EXPECT_EQ(cellsOf(pre[7].substr(1))[11], "  62.0");  // February 1995
  EXPECT_EQ(records("est_ET0.txt")[1], "   5\t 3\t 2");
}

TEST_F(ColumnEt0, CalendarYears) {
  ASSERT_EQ(run(ColumnStation{}, monthlyRainData(2000, 1, 2001, 12)), 0);
  const auto et0 = records("est_ET0.txt");
  ASSERT_EQ(et0.size(), 5u);
  EXPECT_EQ(et0[1], "   2\t 1\t12");
  EXPECT_EQ(et0[2], "2000");
}

TEST_F(ColumnEt0, SequentialTenDayDataStartAtTheirFirstPeriod) {
  // Type 7: the record after the header gives 2001 and period 7 (the first
  // of March); 36 periods follow, to period 6 of 2002.
  ColumnStation st;
  st.type = 7;
  std::vector<std::string> d{"h", "2001\t7"};
  // The year and period cells of the records are not read.
  for (int k = 1; k <= 36; ++k) d.push_back(joinTabs({"0", "0", "18", "6", std::to_string(k)}));
  ASSERT_EQ(run(st, d), 0);
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 6u);
  EXPECT_EQ(pre[1], "   1\t 3\t 2");
  EXPECT_EQ(pre[2], "2002");
  const auto r1 = cellsOf(pre[3].substr(1));
  EXPECT_EQ(r1[0], "   1.0");  // period 7
  EXPECT_EQ(r1[1], "   4.0");  // period 10
  EXPECT_EQ(cellsOf(pre[4].substr(1))[0], "   2.0");
}

// --- Refusals ----------------------------------------------------------------------------------

class ColumnEt0Refusal : public ColumnEt0 {
 protected:
  void SetUp() override {
    ColumnEt0::SetUp();
    writeFile("est_ET0.txt", {"earlier file"});
    keepOutputs_ = true;
  }
  void expectNothingWritten() {
    EXPECT_EQ(records("est_ET0.txt"), std::vector<std::string>{"earlier file"});
    EXPECT_FALSE(exists("est_PRE.txt"));
  }
  void expectRecordRefused(int K) {
    char line[64];
    std::snprintf(line, sizeof line, " ERRO na linha nº %4ddo ficheiro:", K);
    EXPECT_TRUE(showsLine(line)) << line;
    EXPECT_TRUE(showsLine(" dados.txt"));
  }
};

std::vector<std::string> monthlyWith(int month, const std::string& record) {
  auto d = monthlyRainData(2001, 1, 2001, 12);
  d[static_cast<std::size_t>(month)] = record;
  return d;
}

TEST_F(ColumnEt0Refusal, RecordsThatCannotBePlaced) {
  const char* records[] = {
      "1850\t1\t20\t10\t5",     // a year out of the tables
      "2001\t13\t20\t10\t5",    // month 13 in place of January
      "2001\tJaneiro\t20\t10\t5",
      "\t1\t20\t10\t5",         // no year: the cells move left, "1" is read as the year
  };
  for (const char* r : records) {
    EXPECT_EQ(run(ColumnStation{}, monthlyWith(1, r)), 1) << r;
    expectRecordRefused(1);
    expectNothingWritten();
  }
}

// One changed cell in April of FAO-56's monthly station: April is reported
// with its year and month and a pause, the files are written, April keeps
// -77 (no value) where its cell gives none, and the months before it hold
// their values of the unchanged station (January 4.60 and April 5.72 by
// hand). May's soil heat takes April's mean temperature, so May is not
// compared.
TEST_F(ColumnEt0, OneBadCellInAMonthIsReportedAndTheFilesWritten) {
  ASSERT_EQ(run(bangkok(), bangkokData()), 0);
  const auto et0Before = monthlyRow(records("bangkok_ET0.txt"));
  ASSERT_EQ(et0Before[3], "  5.72");
  struct Case {
    const char* what;
    int column;  // 0-based cell: year, month, Tmax, Tmin, RH, sunshine, wind, rain
    const char* value;
    int reports;          // pauses before the closing screen
    const char* shown;    // on the last report
    const char* et0;      // April in the ET0 file
    const char* rain;     // April in the rain file
  };
  const Case cases[] = {
            // Tmin 36 is also above its plausible 30: that report comes first.
      {"Tmin above Tmax", 3, "36", 2, "ERRO no coluna da: \"Tmin>Tma\"  ano: 2001   mes: 4", "-77.00", "  45.5"},
      {"Tmax blank", 2, "", 1, "ERRO no coluna de: \"Temp.Mma\"  ano: 2001   mes: 4   valor lido: branco", "-77.00",
       "  45.5"},
      {"Tmax a word", 2, "abc", 1, "valor lido: branco", "-77.00", "  45.5"},
      {"Tmin blank", 3, " ", 1, "ERRO no coluna de: \"Temp.Mmi\"", "-77.00", "  45.5"},
      // A mark of no value is named as read.
      {"rain -999", 7, "-999", 1, "ERRO no coluna da: \"Precip. \"  ano: 2001   mes: 4   valor lido:  -999.0000",
       "  5.72", " -77.0"},
      {"rain blank", 7, "", 1, "valor lido: branco", "  5.72", " -77.0"},
      {"rain 99999", 7, "99999", 1, "\"Precip. \"", "  5.72", " -77.0"},
      {"sunshine 25 h a day", 5, "25", 1, "ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)", "-77.00",
       "  45.5"},
      // No air has it, and -77 is the mark of no value: no ET0, one report.
      {"Tmax 99999", 2, "99999", 1, "ERRO no coluna da: \"Temp.Mma\"  ano: 2001   mes: 4   valor lido: 99999.0000",
       "-77.00", "  45.5"},
      {"Tmin -77", 3, "-77", 1, "ERRO no coluna da: \"Temp.Mmi\"  ano: 2001   mes: 4   valor lido:   -77.0000",
       "-77.00", "  45.5"},
      // Refused for what was computed from it, named as such (u2 = 99999 x
      // 1.00 m/s at 2 m), the line that does not fit the window going on in
      // the next row.
      {"wind 99999", 6, "99999", 2, " ERRO!!! U2 calculado = 99999.00 m/s (vento 99999.00 x Cv 1.00), acima de 100",
       "-77.00", "  45.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = bangkokData();
    auto cells = cellsOf(d[4]);
    cells[static_cast<std::size_t>(c.column)] = c.value;
    d[4] = joinTabs(cells);
    for (int i = 1; i < c.reports; ++i) frame_.click(10, 10);
    frame_.expect(c.shown);
    frame_.expect(c.column == 7 ? "precipitação: -77 (sem valor)" : "ETo: -77 (sem valor)");
    ASSERT_EQ(run(bangkok(), d, 2), 0);
    EXPECT_TRUE(showsLine(" Foi criado o ficheiro com dados da evapotranspiração:"));
    const auto et0 = monthlyRow(records("bangkok_ET0.txt"));
    const auto rain = monthlyRow(records("bangkok_PRE.txt"));
    EXPECT_EQ(et0[3], c.et0);
    EXPECT_EQ(rain[3], c.rain);
    for (int m : {1, 2, 3}) EXPECT_EQ(et0[static_cast<std::size_t>(m - 1)], et0Before[static_cast<std::size_t>(m - 1)]);
    EXPECT_EQ(rain[2], "  10.0");
    EXPECT_EQ(rain[4], "  10.0");
    EXPECT_NE(et0[4], "-77.00");
  }
}

// A missing humidity of April (a blank or a word, a negative mark, a reading
// above the 110 % a sensor gives, a minimum of 0 %) is reported and
// estimated by FAO-56, monthly and ten-day alike. The station of Bangkok with
// a maximum and a minimum humidity: April 34.8/25.6, RH 80 and 49 %, 8.5 h,
// 2 m/s at 2 m, 13.73 N, 2 m; every other period 33.9/24.5, 66 and 50 %,
// 8.0 h. By hand, es 4.422, e0(25.6) 3.283:
// - both measured (eq. 17): ea 2.676;
// - the minimum missing (eq. 18): ea = 0.80 x 3.283 = 2.626; monthly (day
//   105, Ra 38.06, G 0.14) Rn 14.05, ET0 5.89; ten-day period 10 (day 95,
//   Ra 37.65, G 0) Rn 13.94, ET0 5.89 (5.894 to 5.897);
// - the maximum missing (eq. 48): ea 3.283; monthly Rn 14.85, ET0 5.38;
//   ten-day Rn 14.75, ET0 5.39; so too a minimum above the maximum.
// Taking 80 % as the mean (ea 3.54) would give some 5.0 mm.
TEST_F(ColumnEt0, MissingHumidityOfAPeriodIsEstimated) {
  struct Case {
    const char* what;
    int column;  // 0-based cell: year, period, Tmax, Tmin, RH max, sunshine, wind, rain, RH min
    const char* value;
    double monthly, tenDay;
    const char* label;  // in the report; empty: none
    const char* note;   // what the period takes in its place
  } cases[] = {
      {"both measured", 4, "80", 5.85, 5.86, "", ""},
      {"RH min blank", 8, "", 5.89, 5.895, "\"Humi.Min\"",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min -999", 8, "-999", 5.89, 5.895, " coluna: \"Humi.Min\"  ano: 2001   mes:",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min 0", 8, "0", 5.89, 5.895, "\"Humi.Min\"",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min 111", 8, "111", 5.89, 5.895, " HRmin lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      // Named with the decimals that tell it from the 110 % taken as 100.
      {"RH min 110.01", 8, "110,01", 5.89, 5.895,
       " HRmin lida: 110.01 %: nenhum sensor lê mais; tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      // Cells with an exponent or a plus sign hold no number by the cell
      // rule every cell of the file is read by: named as they stand.
      {"RH max 1e30", 4, "1e30", 5.38, 5.39, " HRmax lida: \"1e30\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 1e-30", 4, "1e-30", 5.38, 5.39, " HRmax lida: \"1e-30\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max +80", 4, "+80", 5.38, 5.39, " HRmax lida: \"+80\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 8D1", 4, "8D1", 5.38, 5.39, " HRmax lida: \"8D1\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH min +49", 8, "+49", 5.89, 5.895, " HRmin lida: \"+49\" (não é um número): tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min 4,9D1", 8, "4,9D1", 5.89, 5.895, " HRmin lida: \"4.9D1\" (não é um número): tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH min 15-25", 8, "15-25", 5.89, 5.895, " HRmin lida: \"15-25\" (não é um número): tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      // Below the 0.1 % a sensor resolves, a reading is one of 0 %.
      {"RH max 0,05", 4, "0,05", 5.38, 5.39, " HRmax lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      // Cells that are no number, named as they stand.
      {"RH max nan", 4, "nan", 5.38, 5.39, " HRmax lida: \"nan\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH min inf", 8, "inf", 5.89, 5.895, " HRmin lida: \"inf\" (não é um número): tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      // The period's head names the column; the line under it names the
      // cell as it stands, never as a blank, and a number as the number.
      {"RH max a word", 4, "n/d", 5.38, 5.39, " HRmax lida: \"n/d\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max +5, the heading", 4, "+5", 5.38, 5.39, " coluna: \"Humi.Max\"  ano: 2001   mes:",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 6D1", 4, "6D1", 5.38, 5.39, " HRmax lida: \"6D1\" (não é um número): tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH min 15-25, the heading", 8, "15-25", 5.89, 5.895, " coluna: \"Humi.Min\"  ano: 2001   mes:",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      {"RH max blank", 4, "", 5.38, 5.39, " HRmax lida: branco: tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 111", 4, "111", 5.38, 5.39, " HRmax lida: 111.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH max 99999", 4, "99999", 5.38, 5.39, " HRmax lida: 99999.0 %: nenhum sensor lê mais; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      // A logger's 0 for a reading it lacks is no air's humidity.
      {"RH max 0", 4, "0", 5.38, 5.39, " coluna: \"Humi.Max\"  ano: 2001   mes:",
       " HRmax lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta."},
      // A reading one decimal shows as 0.0 % is one of 0 %, named as read: it
      // takes what a 0 takes.
      {"RH max 0,049", 4, "0,049", 5.38, 5.39, " HRmax lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      {"RH min 0,049", 8, "0,049", 5.89, 5.895, " HRmin lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta.",
       " HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima)."},
      // -9999 is a number read, named as such: "branco" is a cell without one.
      {"RH max -9999", 4, "-9999", 5.38, 5.39, " HRmax lida: -9999.0 %: marca de valor em falta.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
      // No dew point lies above Tmin: the pair gives way to eq. 48.
      {"RH min 85 above RH max 80", 8, "85", 5.38, 5.39, " HRmin lida: 85.0 % acima de HRmax lida: 80.0 %: par duvidoso.",
       " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
  };
  ColumnStation st = bangkok();
  st.columns = " 1 2 3 4 5 9 6 7 8";  // the minimum humidity in column 9
  for (const bool tenDay : {false, true}) {
    st.type = tenDay ? 3 : 2;
    const int april = tenDay ? 10 : 4;  // the first ten-day period of April
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(tenDay ? "ten-day " : "monthly ") + c.what);
      std::vector<std::string> d{"Ano\tPer\tTmax\tTmin\tHRmax\tInsol\tVento\tPrec\tHRmin"};
      for (int p = 1; p <= (tenDay ? 36 : 12); ++p) {
        std::vector<std::string> cells{"2001", std::to_string(p), "33,9", "24,5", "66", "8,0", "2", "10", "50"};
        if (p == april) {
          cells = {"2001", std::to_string(p), "34,8", "25,6", "80", "8,5", "2", "45,5", "49"};
          cells[static_cast<std::size_t>(c.column)] = c.value;
        }
        d.push_back(joinTabs(cells));
      }
      const bool reported = *c.label != '\0';
      if (reported) {
        frame_.expect(c.label);
        frame_.expect(c.note);
      }
      ASSERT_EQ(run(st, d, reported ? 2 : 1), 0);
      const auto et0 = records("bangkok_ET0.txt");
      // Row 1 of the year; ten-day files give each month's three periods in three rows.
      const std::string written = cellsOf(et0.at(3).substr(1)).at(3);
      EXPECT_NEAR(std::stod(written), tenDay ? c.tenDay : c.monthly, 0.01);
      // The period keeps its ET0, and the run's reader takes the year.
      int32_t it = 0;
      const auto V = readBack("bangkok_ET0.txt", 2001, it);
      EXPECT_NEAR(V(tenDay ? 10 : 4), tenDay ? c.tenDay : c.monthly, 0.01);
    }
  }
}

// A period reports its humidity once: an RH max of 5 % (outside its plausible
// 10 to 100 %, used) beside a blank RH min is one report, naming both, and
// the period takes eq. 18 on the 5 %: ea = 0.05 e0(25.6) = 0.164, ET0 by
// hand 7.20 mm (monthly, day 105, G 0.14).
TEST_F(ColumnEt0, OneHumidityReportPerPeriod) {
  ColumnStation st = bangkok();
  st.columns = " 1 2 3 4 5 9 6 7 8";  // the minimum humidity in column 9
  std::vector<std::string> d{"Ano\tPer\tTmax\tTmin\tHRmax\tInsol\tVento\tPrec\tHRmin"};
  for (int p = 1; p <= 12; ++p) {
    std::vector<std::string> cells{"2001", std::to_string(p), "33,9", "24,5", "66", "8,0", "2", "10", "50"};
    if (p == 4) cells = {"2001", "4", "34,8", "25,6", "5", "8,5", "2", "45,5", ""};
    d.push_back(joinTabs(cells));
  }
  frame_.expect(" coluna: \"Humi.Min\"  ano: 2001   mes: 4");
  frame_.expect(" HRmin lida: branco: tomada como em falta.");
  frame_.expect(" HRmax lida: 5.0 %: fora de 10 a 100 %; usada.");
  frame_.expect(" HRmin em falta: ea = e°(Tmin) x HRmax/100 (HRmax à temperatura mínima).");
  ASSERT_EQ(run(st, d, 2), 0);  // the report and the closing screen: no other pause
  EXPECT_NEAR(std::stod(monthlyRow(records("bangkok_ET0.txt"))[3]), 7.20, 0.01);
}

// Ten-day data take the same rules: Tmin above Tmax in the fifth period is
// reported, that period keeps -77 and its rain, the others their values.
TEST_F(ColumnEt0, TenDayPeriodWithTminAboveTmax) {
  ColumnStation st;
  st.type = 3;
  ASSERT_EQ(run(st, tenDayData(1)), 0);
  const auto before = records("est_ET0.txt");
  auto d = tenDayData(1);
  d[5] = "2001\t5\t18\t19\t1";
  frame_.expect("ERRO no coluna da: \"Tmin>Tma\"  ano: 2001   mes: 5");
  ASSERT_EQ(run(st, d, 2), 0);
  const auto after = records("est_ET0.txt");
  // Period 5 is row 2 of February (slot 2 + (2 - 1) x 3).
  EXPECT_EQ(cellsOf(after[4].substr(1))[1], "-77.00");
  EXPECT_EQ(cellsOf(records("est_PRE.txt")[4].substr(1))[1], "   1.0");
  for (std::size_t r = 3; r <= 5; ++r)
    for (std::size_t c = 0; c < 12; ++c)
      if (!(r == 4 && c == 1)) { EXPECT_EQ(cellsOf(after[r].substr(1))[c], cellsOf(before[r].substr(1))[c]) << r << c; }
}

// A Penman-Monteith ET0 below 0: April's net radiation of 0 (read silently)
// with saturated air, while the soil takes G = 0.14 (30.2 - 29.2) = 0.14
// MJ/m2/day of the warming month: Rn - G is negative and the air dries
// nothing. Reported with its month and taken as 0.00.
TEST_F(ColumnEt0, NegativeEt0IsReportedAndTakenAsZero) {
  ColumnStation st = bangkok();
  st.radiationCode = 5;  // Rn in MJ/m2/day
  auto d = bangkokData();
  for (std::size_t i = 1; i < d.size(); ++i) {
    auto c = cellsOf(d[i]);
    c[5] = i == 4 ? "0" : "12";
    if (i == 4) c[4] = "100";
    d[i] = joinTabs(c);
  }
  frame_.expect("ATENÇÃO: ETo calculada negativa");
  frame_.expect("Ano: 2001   mês:  4");
  ASSERT_EQ(run(st, d, 2), 0);
  EXPECT_EQ(monthlyRow(records("bangkok_ET0.txt"))[3], "  0.00");
}

TEST_F(ColumnEt0, AMissingMonthHasNoValue) {
  // April 2001 absent: each record is placed by its year and month, April
  // keeps -77 in both files, and nothing is said (no record, no value).
  ASSERT_EQ(run(ColumnStation{}, monthlyRainData(2001, 1, 2001, 12)), 0);
  const auto before = monthlyRow(records("est_ET0.txt"));
  auto d = monthlyRainData(2001, 1, 2001, 12);
  d.erase(d.begin() + 4);
  ASSERT_EQ(run(ColumnStation{}, d), 0);
  const auto et0 = monthlyRow(records("est_ET0.txt"));
  const auto rain = monthlyRow(records("est_PRE.txt"));
  EXPECT_EQ(et0[3], "-77.00");
  EXPECT_EQ(rain[3], " -77.0");
  for (std::size_t m : {0u, 1u, 2u, 4u, 11u}) EXPECT_EQ(et0[m], before[m]) << m;  // Hargreaves: no soil heat
  EXPECT_EQ(rain[2], " 135.0");  // March 2001: 12 x 11 + 3
  EXPECT_EQ(rain[4], " 137.0");
}

TEST_F(ColumnEt0Refusal, MoreThanAHundredYears) {
  ColumnStation st;
  st.columns = " 1 2 3 4 0 0 0 0 0";  // no rain: the fixture's rain is negative before 1990
  EXPECT_EQ(run(st, monthlyRainData(1901, 1, 2001, 12)), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! O ficheiro de dados tem mais de 100 anos:"));
  expectNothingWritten();
}

TEST_F(ColumnEt0Refusal, TenDayPeriodOutOfRange) {
  ColumnStation st;
  st.type = 3;
  auto d = tenDayData(1);
  d[5] = "2001\t37\t18\t6\t1";
  EXPECT_EQ(run(st, d), 1);
  expectRecordRefused(5);
  expectNothingWritten();
}

TEST_F(ColumnEt0Refusal, PeriodGivenTwice) {
  // February or January again in place of March: two values for one month.
  for (const char* r : {"2001\t2\t20\t10\t5", "2001\t1\t20\t10\t5"}) {
    EXPECT_EQ(run(ColumnStation{}, monthlyWith(3, r)), 1) << r;
    EXPECT_EQ(row(3), " ERRO!!! na sequência de datas no ficheiro em colunas com os dados meteteor.");
    expectRecordRefused(3);
    expectNothingWritten();
  }
}

TEST_F(ColumnEt0Refusal, NoCompleteYear) {
  EXPECT_EQ(run(ColumnStation{}, monthlyRainData(2001, 3, 2001, 12)), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! O ficheiro de dados não tem nenhum ano completo:"));
  EXPECT_TRUE(showsLine(" dados.txt"));
  expectNothingWritten();
}

TEST_F(ColumnEt0Refusal, StationFileFaults) {
  // Missing: 910; cut short: 921; a data type that is no number: 920.
  EXPECT_EQ(runOnly(1), 1);
  EXPECT_TRUE(shows("ERRO !! Na abertura do ficheiro que define a estação meteorológica"));
  auto recs = ColumnStation{}.records();
  recs.resize(20);
  writeFile("st_EVC.txt", recs);
  EXPECT_EQ(runOnly(1), 1);
  EXPECT_TRUE(shows("ERRO!!Encontrado fim do ficheiro que define a estação meteorológica"));
  recs = ColumnStation{}.records();
  recs[3] = "mensal";
  writeFile("st_EVC.txt", recs);
  EXPECT_EQ(runOnly(1), 1);
  EXPECT_TRUE(shows("ERRO !! Na leitura do ficheiro que define a estação meteorológica"));
  expectNothingWritten();
}

TEST_F(ColumnEt0Refusal, DataFileMissing) {
  ColumnStation st;
  st.dataFile = "dados";
  writeFile("st_EVC.txt", st.records());
  EXPECT_EQ(runOnly(1), 1);
  EXPECT_TRUE(shows("ERRO! NÃO FOI ENCONTRADO O FICHEIRO DE DADOS:"));
  EXPECT_TRUE(shows("dados.txt"));
  expectNothingWritten();
}

TEST_F(ColumnEt0, DataFileFoundWithTxt) {
  ColumnStation st;
  st.dataFile = "dados";
  writeFile("st_EVC.txt", st.records());
  writeFile("dados.txt", monthlyRainData(2001, 1, 2001, 12));
  EXPECT_EQ(runOnly(1), 0);
  EXPECT_TRUE(exists("est_ET0.txt"));
}

TEST_F(ColumnEt0Refusal, OutputThatCannotBeWritten) {
  // A folder where the rain file would go: neither file may change.
  std::filesystem::create_directory(dir_ / "est_PRE.txt");
  frame_.clickText("<SIM>");  // to replace the earlier ET0 file
  EXPECT_EQ(run(ColumnStation{}, monthlyRainData(2001, 1, 2001, 12)), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! Não foi possível criar o ficheiro:"));
  EXPECT_TRUE(showsLine(" est_PRE.txt"));
  EXPECT_EQ(records("est_ET0.txt"), std::vector<std::string>{"earlier file"});
}

// The partial-results file cannot be made (a folder of its name in the data
// folder): the message naming it, the pause, and no file changed: neither the
// ET0 and rain files nor the folder.
TEST_F(ColumnEt0Refusal, PartialResultsFileThatCannotBeMade) {
  std::filesystem::create_directory(dir_ / "saida_CAL.txt");
  ColumnStation st;
  st.columns = " 1 2 3 4 5 0 0 0 6";  // a humidity column: Penman-Monteith
  auto d = monthlyRainData(2001, 1, 2001, 12);
  for (std::size_t i = 1; i < d.size(); ++i) {
    auto c = cellsOf(d[i]);
    c.insert(c.begin() + 4, "60");
    d[i] = joinTabs(c);
  }
  EXPECT_EQ(run(st, d), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! Não foi possível criar o ficheiro:"));
  EXPECT_TRUE(showsLine(" saida_CAL.txt"));
  expectNothingWritten();
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "saida_CAL.txt"));
}

// A computation that stops (a period given twice) leaves the partial results
// of the last one as they were.
TEST_F(ColumnEt0Refusal, FailedComputationKeepsTheEarlierPartialResults) {
  writeFile("saida_CAL.txt", {"earlier results"});
  EXPECT_EQ(run(ColumnStation{}, monthlyWith(3, "2001\t2\t20\t10\t5")), 1);
  EXPECT_EQ(records("saida_CAL.txt"), std::vector<std::string>{"earlier results"});
}

// Files of the folder that the station's outputs would replace. The output
// code comes from the station file, so there is no code to ask again: an
// output naming the data file is refused, an existing output is replaced only
// after <SIM>, and every output is asked about before any is written, so that
// <NÃO> to either leaves both (and the partial results) as they were.
TEST_F(ColumnEt0, OutputsThatWouldReplaceAFile) {
  const std::string question = " Clik <SIM> para alterar o ficheiro existente <NÃO> panter";
  const std::string nothing = " Nenhum ficheiro foi criado nesta opção.";
  struct Case {
    const char* what;
    std::vector<std::string> existing;  // files holding "earlier" before the run
    std::vector<const char*> answers;   // to the questions, in order
    bool withRain;
    bool written;
    int questions;
  } cases[] = {
      {"nothing there: no question", {}, {}, true, true, 0},
      {"ET0 there, <SIM>", {"est_ET0.txt"}, {"<SIM>"}, true, true, 1},
      {"rain there, <SIM>", {"est_PRE.txt"}, {"<SIM>"}, true, true, 1},
      {"ET0 there, <NÃO>", {"est_ET0.txt"}, {"<NÃO>"}, true, false, 1},
      {"both there, <SIM> then <NÃO>", {"est_ET0.txt", "est_PRE.txt"}, {"<SIM>", "<NÃO>"}, true, false, 2},
      {"both there, <SIM> twice", {"est_ET0.txt", "est_PRE.txt"}, {"<SIM>", "<SIM>"}, true, true, 2},
      {"rain there, no rain column: not asked", {"est_PRE.txt"}, {}, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"est_ET0.txt", "est_PRE.txt"}) std::filesystem::remove(dir_ / f);
    writeFile("saida_CAL.txt", {"earlier"});
    for (const std::string& f : c.existing) writeFile(f, {"earlier"});
    ColumnStation st;
    if (!c.withRain) st.columns = " 1 2 3 4 0 0 0 0 0";
    writeFile("st_EVC.txt", st.records());
    writeFile(st.dataFile, monthlyRainData(2001, 1, 2001, 12));
    for (const char* a : c.answers) {
      frame_.expect(question);
      frame_.clickText(a);
    }
    const int32_t IERR = runOnly(1);
    EXPECT_EQ(IERR, c.written ? 0 : 1);
    if (c.written) {
      EXPECT_EQ(records("est_ET0.txt").at(0), " 1");  // the monthly time-step code, (I2)
      if (c.withRain) {
        EXPECT_EQ(records("est_PRE.txt").at(0), " 1");
      }
      EXPECT_NE(records("saida_CAL.txt"), std::vector<std::string>{"earlier"});  // made anew with the others
    } else {
      EXPECT_TRUE(showsLine(nothing));
      for (const std::string& f : c.existing) EXPECT_EQ(records(f), std::vector<std::string>{"earlier"}) << f;
      for (const char* f : {"est_ET0.txt", "est_PRE.txt"}) {
        if (std::find(c.existing.begin(), c.existing.end(), f) == c.existing.end()) {
          EXPECT_FALSE(exists(f)) << f;
        }
      }
      EXPECT_EQ(records("saida_CAL.txt"), std::vector<std::string>{"earlier"});
    }
    if (c.withRain && c.existing.empty()) {
      // A second run of the same station asks before it replaces what the first made.
      frame_.expect(question);
      frame_.clickText("<SIM>");
      frame_.expect(question);
      frame_.clickText("<SIM>");
      EXPECT_EQ(runOnly(1), 0);
    }
  }
}

// A data file named as one of the outputs (the partial results included) is
// refused before anything is asked or written: the computation would replace
// what it reads.
TEST_F(ColumnEt0, AnOutputNamingTheDataFileIsRefused) {
  for (const char* data : {"est_PRE.txt", "EST_et0.txt", "saida_CAL.txt"}) {
    SCOPED_TRACE(data);
    for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(e.path());
    ColumnStation st;
    st.dataFile = data;
    const auto d = monthlyRainData(2001, 1, 2001, 12);
    EXPECT_EQ(run(st, d), 1);
    EXPECT_TRUE(showsLine(" ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:"));
    EXPECT_TRUE(showsLine(" Nenhum ficheiro foi criado nesta opção."));
    EXPECT_EQ(records(data), d);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 2)
        << "only the station and its data file";
  }
}

// Without a minimum temperature the Tmax column holds the mean temperature:
// with measured humidity and radiation Penman-Monteith takes the mean alone;
// without them there is nothing to estimate them from, and the station is
// refused with the reason.
TEST_F(ColumnEt0, StationWithoutMinimumTemperature) {
  ColumnStation st = bangkok();
  st.columns = " 1 2 3 0 4 0 5 6 7";
  std::vector<std::string> d{"Ano\tMes\tTmed\tHR\tInsol\tVento\tPrec"};
  for (int m = 1; m <= 12; ++m)
    d.push_back(joinTabs({"2001", std::to_string(m), m == 4 ? "30,2" : "29,2", m == 4 ? "64,5" : "66",
                          m == 4 ? "8,5" : "8,0", "2", "10"}));
  ASSERT_EQ(run(st, d), 0);
  // Within a few tenths of the Tmax/Tmin computation of the same month
  // (April 5.72): es of the mean is below the mean of es.
  const float april = std::stof(monthlyRow(records("bangkok_ET0.txt"))[3]);
  EXPECT_GT(april, 5.0f);
  EXPECT_LT(april, 5.72f);

  writeFile("bangkok_ET0.txt", {"earlier file"});
  keepOutputs_ = true;
  st.columns = " 1 2 3 0 0 0 5 6 7";  // no humidity
  EXPECT_EQ(run(st, d), 1);
  EXPECT_TRUE(showsLine(" ERRO!!! A estação não tem coluna da temperatura mínima:"));
  EXPECT_EQ(records("bangkok_ET0.txt"), std::vector<std::string>{"earlier file"});
}

// --- The other rules ---------------------------------------------------------------------------


TEST_F(ColumnEt0, DefaultWindWithoutAWindColumn) {
  // Without a wind column no wind is measured: 2 m/s at 2 m (FAO-56), for
  // every wind unit code and whatever the anemometer height. Reference: a
  // wind column of 2 m/s measured at 2 m.
  auto withWind = [](const char* speed) {
    std::vector<std::string> d;
    for (const std::string& r : bangkokData()) {
      auto c = cellsOf(r);
      if (c[0] != "Ano") c[6] = std::string(speed);
      d.push_back(joinTabs(c));
    }
    return d;
  };
  std::vector<std::string> noWind;
  for (const std::string& r : bangkokData()) {
    auto c = cellsOf(r);
    c.erase(c.begin() + 6);
    noWind.push_back(joinTabs(c));
  }
  ColumnStation ref = bangkok();
  ref.windCode = 1;
  ASSERT_EQ(run(ref, withWind("2")), 0);
  const auto expected = monthlyRow(records("bangkok_ET0.txt"));
  for (int code : {0, 1, 2}) {
    for (const char* anem : {"2.00", "10.00"}) {
      ColumnStation st = bangkok();
      st.columns = " 1 2 3 4 5 0 6 0 7";
      st.windCode = code;
      st.anemometer = anem;
      ASSERT_EQ(run(st, noWind), 0);
      EXPECT_EQ(monthlyRow(records("bangkok_ET0.txt")), expected) << code << " " << anem;
    }
  }
}

TEST_F(ColumnEt0, TenDaySunshineOfThePeriodIsPerDayOfIt) {
  // Code 0: hours of the whole period. 80, 80 and 88 hours in January's
  // periods (10, 10, 11 days), 80 and 80 and 64 in February's (10, 10, 8)
  // are 8 hours a day, the same as code 1 with 8 in every period.
  ColumnStation st;
  st.type = 3;
  st.columns = " 1 2 3 4 5 0 6 7 8";
  st.radiationCode = 1;
  auto build = [](bool perPeriod) {
    std::vector<std::string> d{"h"};
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int p = 1; p <= 36; ++p) {
      const int len = p % 3 == 0 ? days[p / 3 - 1] - 20 : 10;
      d.push_back(joinTabs({"2001", std::to_string(p), "25", "12", "60", std::to_string(perPeriod ? 8 * len : 8), "2", "0"}));
    }
    return d;
  };
  ASSERT_EQ(run(st, build(false)), 0);
  const auto expected = records("est_ET0.txt");
  st.radiationCode = 0;
  ASSERT_EQ(run(st, build(true)), 0);
  EXPECT_EQ(records("est_ET0.txt"), expected);
}

TEST_F(ColumnEt0, RadiationOfThePeriodIsPerDayOfIt) {
  // Code 12, kJ/m2 in the whole period, over its days is code 6, kJ/m2 a
  // day: 15000 a day in every period, for months (February of 28 days) and
  // ten-day periods (the third of February of 8); 10000 a day in every period
  // (10 MJ, below Ra at 38.5 N all year).
  const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int type : {2, 3}) {
    ColumnStation st;
    st.type = type;
    st.columns = " 1 2 3 4 5 0 6 7 8";
    const int periods = type == 2 ? 12 : 36;
    auto build = [&](bool perPeriod) {
      std::vector<std::string> d{"h"};
      for (int p = 1; p <= periods; ++p) {
        const int len = type == 3 ? (p % 3 == 0 ? days[(p - 1) / 3] - 20 : 10) : days[p - 1];
        d.push_back(joinTabs({"2001", std::to_string(p), "25", "12", "60",
                              std::to_string(perPeriod ? 10000 * len : 10000), "2", "0"}));
      }
      return d;
    };
    st.radiationCode = 6;
    ASSERT_EQ(run(st, build(false)), 0);
    const auto expected = records("est_ET0.txt");
    st.radiationCode = 12;
    ASSERT_EQ(run(st, build(true)), 0);
    EXPECT_EQ(records("est_ET0.txt"), expected) << type;
  }
}

TEST_F(ColumnEt0, SequentialMonthlyData) {
  // Type 6: 2001 and month 10 before the records; October 2001 to
  // September 2002 is one water year labelled 2002.
  ColumnStation st;
  st.type = 6;
  std::vector<std::string> d{"h", "2001\t10"};
  for (int k = 1; k <= 12; ++k) d.push_back(joinTabs({"0", "0", "20", "10", std::to_string(k)}));
  ASSERT_EQ(run(st, d), 0);
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 4u);
  EXPECT_EQ(pre[1], "   1\t10\t 9");
  EXPECT_EQ(pre[2], "2002");
  const auto r = monthlyRow(pre);
  EXPECT_EQ(r[0], "   1.0");
  EXPECT_EQ(r[11], "  12.0");
}

TEST_F(ColumnEt0, SecondStationKeepsNothingOfTheFirst) {
  auto first = monthlyRainData(2001, 1, 2002, 12);
  ASSERT_EQ(run(ColumnStation{}, first), 0);
  // February to December 2001: one water year, February 2001 to January
  // 2002, whose January the data do not reach.
  std::vector<std::string> second{"h"};
  for (int m = 2; m <= 12; ++m) second.push_back(joinTabs({"2001", std::to_string(m), "20", "10", "7"}));
  ASSERT_EQ(run(ColumnStation{}, second), 0);
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(pre.size(), 4u);
  EXPECT_EQ(pre[1], "   1\t 2\t 1");
  const auto r = monthlyRow(pre);
  EXPECT_EQ(r[0], "   7.0");
  EXPECT_EQ(r[11], " -77.0");
  EXPECT_EQ(monthlyRow(records("est_ET0.txt"))[11], "-77.00");
}

// Periods of the first or last year that the data do not reach have no
// value: a season there must be refused by the run, not simulated with no
// evaporation and no rain. Temperatures only (Hargreaves), 38.5 N, Tmax 20,
// Tmin 10: January (day 15, Ra 15.93) 0.0135 x 0.17 x sqrt(10) x 32.8 x
// 15.93 / 2.465 = 1.54; June (day 166, Ra 41.79) 4.04.
TEST_F(ColumnEt0, PeriodsTheDataDoNotReachHaveNoValue) {
  // January 2001 to June 2002: the second year ends with six months of no data.
  ASSERT_EQ(run(ColumnStation{}, monthlyRainData(2001, 1, 2002, 6)), 0);
  const auto et0 = records("est_ET0.txt");
  const auto pre = records("est_PRE.txt");
  ASSERT_EQ(et0.size(), 5u);
  ASSERT_EQ(pre.size(), 5u);
  EXPECT_EQ(et0[1], "   2\t 1\t12");
  const auto e2 = cellsOf(et0[4].substr(1));
  const auto p2 = cellsOf(pre[4].substr(1));
  EXPECT_EQ(e2[0], "  1.54");
  EXPECT_EQ(e2[5], "  4.04");
  EXPECT_EQ(p2[5], " 150.0");  // June 2002: 12 x 12 + 6
  for (int m = 7; m <= 12; ++m) {
    EXPECT_EQ(e2[static_cast<std::size_t>(m - 1)], "-77.00") << m;
    EXPECT_EQ(p2[static_cast<std::size_t>(m - 1)], " -77.0") << m;
  }
  int32_t it = 0;
  const auto V = readBack("est_ET0.txt", 2002, it);
  EXPECT_FLOAT_EQ(V(6), 4.04f);
  for (int s = 7; s <= 12; ++s) EXPECT_EQ(V(s), -77.0f) << s;

  // Ten-day data from the second period of January: the first has no value.
  ColumnStation st;
  st.type = 3;
  auto d = tenDayData(1);
  d.erase(d.begin() + 1);
  ASSERT_EQ(run(st, d), 0);
  const auto row1 = cellsOf(records("est_ET0.txt")[3].substr(1));
  EXPECT_EQ(row1[0], "-77.00");
  EXPECT_EQ(row1[2], "  2.44");  // the first period of March, day 64
  EXPECT_EQ(cellsOf(records("est_PRE.txt")[3].substr(1))[0], " -77.0");
}

TEST_F(ColumnEt0, TmaxInColumnEighty) {
  ColumnStation st;
  st.columns = " 1 2 80 3 0 0 0 0 4";
  std::vector<std::string> d{"h"};
  for (int m = 1; m <= 12; ++m) {
    std::vector<std::string> c{"2001", std::to_string(m), "6", "1"};
    while (c.size() < 79) c.push_back("0");
    c.push_back("18");
    d.push_back(joinTabs(c));
  }
  ASSERT_EQ(run(st, d), 0);
  // Tmax 18, Tmin 6 at 38.5 N as in the ten-day case: January, day 15.
  // Hand computation: Ra 15.93, ET0 = 0.0023 x sqrt(12) x 29.8 x Ra / 2.4722 = 1.53.
  EXPECT_EQ(monthlyRow(records("est_ET0.txt"))[0], "  1.53");
}

// A radiation of a month is decided as a day's is: a negative Rs (-1) is
// missing, named and replaced by FAO-56 eq. 50 for that month alone, which
// then runs as a station without radiation runs; a reading above 5000000 in
// its unit is more than any sky gives (above Ra): the method's refusal is its
// one report, never a "usada" before it. January at 13.73 N (day 15), by hand (FAO-56 eqs.
// 21-25): dr 1.03191, delta -0.37021, ws 1.47577, Ra = 37.586 x 1.03191 x
// (1.47577 x 0.23735 x -0.36183 + 0.97143 x 0.93225 x 0.99549) = 30.05;
// Rs = 0.17 sqrt(33.9 - 24.5) 30.05 = 15.66.
TEST_F(ColumnEt0, RadiationOfAPeriodIsDecidedAsADaysIs) {
  ColumnStation st = bangkok();
  st.radiationCode = 3;  // Rs in MJ/m2/day
  auto withJanuary = [](const char* rs) {
    auto d = bangkokData();
    for (std::size_t i = 1; i < d.size(); ++i) {
      auto c = cellsOf(d[i]);
      c[5] = i == 1 ? rs : "20";
      d[i] = joinTabs(c);
    }
    return d;
  };
  // Named once, by the line under the month's head: no "ERRO" before it.
  frame_.expect(" coluna: \"radiação\"  ano: 2001   mes: 1");
  frame_.expect(" Radiação lida: -1.0: tomada como em falta.");
  frame_.expect(" Radiação em falta: Rs = kRs x raiz(Tmax - Tmin) x Ra (FAO-56, eq. 50):");
  frame_.expect(" Rs = 0.17 x raiz(33.9 - 24.5) x 30.05 = 15.66 MJ/m2/dia.");
  ASSERT_EQ(run(st, withJanuary("-1"), 2), 0);
  const std::string estimated = monthlyRow(records("bangkok_ET0.txt"))[0];
  EXPECT_NE(estimated, "-77.00");
  // January written without its radiation: eq. 50 too, so the same ET0.
  ASSERT_EQ(run(st, withJanuary(""), 2), 0);
  EXPECT_EQ(monthlyRow(records("bangkok_ET0.txt"))[0], estimated);

  // More than the sky's Ra: January keeps -77, after one report.
  frame_.expect("ERRO!!! Radiação superior à radiação extraterrestre (Ra)");
  EXPECT_EQ(run(st, withJanuary("6000001"), 2), 0);
  EXPECT_EQ(monthlyRow(records("bangkok_ET0.txt"))[0], "-77.00");
  EXPECT_FALSE(shows("usada"));
}

TEST_F(ColumnEt0, ValueOutOfRangeIsReportedAndUsed) {
  ColumnStation st = bangkok();
  auto d = bangkokData();
  d[1] = joinTabs({"2001", "1", "33,9", "24,5", "66", "8,0", "2", "10"});
  st.columns = " 1 2 3 4 5 9 6 7 8";  // minimum humidity in column 9
  for (std::size_t i = 1; i < d.size(); ++i) d[i] += i == 1 ? "\t1,5" : "\t50";
  frame_.expect("ERRO no coluna da: \"Humi.Min\"  ano: 2001   mes: 1   valor lido:     1.5000");
  EXPECT_EQ(run(st, d, 2), 0);
  EXPECT_TRUE(exists("bangkok_ET0.txt"));
}

}  // namespace
}  // namespace zorval

namespace zorval {
namespace {

// --- The example stations -------------------------------------------------------------------

class ColumnEt0Examples : public ColumnEt0 {
 protected:
  void copyExample(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(ZORVAL_EXAMPLES) / name, dir_ / name);
  }
  int32_t runStation(const std::string& station) {
    frame_.click(10, 10);
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, station, IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "a value was reported out of range";
    return IERR;
  }
};

TEST_F(ColumnEt0Examples, MonthlyStationMakesThreeYears) {
  copyExample("evora_mensal_EVC.txt");
  copyExample("evora_mensais.txt");
  ASSERT_EQ(runStation("evora_mensal_EVC.txt"), 0);
  const auto et0 = records("evora_mes_ET0.txt");
  ASSERT_EQ(et0.size(), 6u);
  EXPECT_EQ(et0[1], "   3\t 1\t12");
  EXPECT_EQ(et0[2], "2019");
  // January 2019 rain as the data give it.
  EXPECT_EQ(monthlyRow(records("evora_mes_PRE.txt"))[0], " 103.0");
  // Every month's ET0 lies between 0 and the year's highest extraterrestrial
  // radiation in mm/day (Ra / 2.45 at 38.57 N in June: 17.1).
  for (int32_t year : {2019, 2020, 2021, 0}) {
    int32_t it = 0;
    const auto V = readBack("evora_mes_ET0.txt", year, it);
    for (int32_t m = 1; m <= 12; ++m) {
      EXPECT_GT(V(m), 0.0f) << year << " " << m;
      EXPECT_LT(V(m), 17.2f) << year << " " << m;
    }
    EXPECT_LT(V(1), V(7)) << year;  // winter below summer
  }
}

TEST_F(ColumnEt0Examples, TenDayStationByHargreaves) {
  copyExample("evora_decendial_EVC.txt");
  copyExample("evora_decendiais.txt");
  ASSERT_EQ(runStation("evora_decendial_EVC.txt"), 0);
  const auto et0 = records("evora_dec_ET0.txt");
  ASSERT_EQ(et0.size(), 10u);
  EXPECT_EQ(et0[0], " 3");
  EXPECT_EQ(et0[1], "   2\t 1\t12");
  EXPECT_EQ(et0[6], "2021");
  // Period 1 of 2020: Tmax 14.3, Tmin 5.3, day 5 at 38.57 N, Ra 14.97:
  // 0.0023 x sqrt(9) x (9.8 + 17.8) x 14.97 / 2.4775 = 1.15.
  EXPECT_EQ(cellsOf(et0[3].substr(1))[0], "  1.15");
  int32_t it = 0;
  const auto P = readBack("evora_dec_PRE.txt", 2020, it);
  EXPECT_FLOAT_EQ(P(1), 29.8f);
  EXPECT_TRUE(showsLine(" Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 decendial (mm/dia)"));
}

// The example monthly station of Evora without its wind column, whatever its
// wind unit code says: 2 m/s at 2 m. July 2019 by hand (FAO-56, day 196,
// Tmax 32.0, Tmin 15.4, RHmean 52 %, 12.3 h of sunshine, z 309 m): Ra 40.82,
// N 14.44, es 3.252, ea 1.691, Rs 27.59, Rnl 5.18, Rn 16.07, G = 0.14 x
// (23.70 - 21.45) = 0.315, ET0 6.126. The same month as a ten-day station
// (its values in each of July's periods): period 19 on day 186, Ra 41.46,
// G 0, ET0 6.262.
TEST_F(ColumnEt0Examples, WithoutAWindColumnTwoMetresPerSecondWhateverTheUnitCode) {
  auto readAll = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  auto replaceOnce = [](std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  // The ETo and the u2 of the block headed by `heading` in saida_CAL.txt.
  auto block = [&](const std::string& heading, double& et0, std::string& u2) {
    const auto cal = records("saida_CAL.txt");
    for (std::size_t i = 0; i + 12 < cal.size(); ++i) {
      if (cal[i] != heading) continue;
      u2 = cal[i + 3];
      et0 = std::stod(cal[i + 12].substr(cal[i + 12].rfind('=') + 1));
      return;
    }
    ADD_FAILURE() << heading;
  };
  const std::string station = readAll(std::filesystem::path(ZORVAL_EXAMPLES) / "evora_mensal_EVC.txt");
  const std::string windUnit = "==unidades para o vento (iunvento) 1-m/s; 2-km/h==\n 1";
  copyExample("evora_mensais.txt");
  for (const char* code : {"1", "2"}) {
    SCOPED_TRACE(code);
    std::string st = station;
    replaceOnce(st, " 1   2   3   4   5   0   6   7   8", " 1   2   3   4   5   0   6   0   8");
    replaceOnce(st, windUnit, windUnit.substr(0, windUnit.size() - 1) + code);
    {
      std::ofstream out(dir_ / "evora_mensal_EVC.txt", std::ios::binary);
      out << st;
    }
    removeEarlierOutputs("evora_mes");
    ASSERT_EQ(runStation("evora_mensal_EVC.txt"), 0);
    double et0 = 0.0;
    std::string u2;
    block(" ANO:2019    MES: 7", et0, u2);
    EXPECT_EQ(u2, " U2 (m/s)=     2.000          Cv(2 m/s)=     1.000");
    EXPECT_NEAR(et0, 6.126, 0.01);
    EXPECT_EQ(monthlyRow(records("evora_mes_ET0.txt"))[6], "  6.13");

    // The ten-day path: the station's ten-day data without wind.
    ColumnStation ten;
    ten.type = 3;
    ten.columns = " 1 2 3 4 5 0 6 0 7";
    ten.radiationCode = 1;
    ten.windCode = std::stoi(code);
    ten.code = "ten";
    ten.latitude = "38.57";
    ten.altitude = "309";
    std::vector<std::string> data{"Ano\tDec\tTmax\tTmin\tHR\tInsol\tPrec"};
    const auto months = records("evora_mensais.txt");
    for (int p = 1; p <= 36; ++p) {
      const auto c = cellsOf(months.at(static_cast<std::size_t>((p - 1) / 3 + 1)));
      data.push_back("2019\t" + std::to_string(p) + "\t" + c[2] + "\t" + c[3] + "\t" + c[4] + "\t" + c[5] + "\t0");
    }
    ASSERT_EQ(run(ten, data), 0);
    block(" ANO:2019    DEC:19", et0, u2);
    EXPECT_EQ(u2, " U2 (m/s)=     2.000          Cv(2 m/s)=     1.000");
    EXPECT_NEAR(et0, 6.262, 0.01);
  }
}

// One temperature cell of the example's first period changed to a value that
// gives no ET0 (the mark of no value, a value no air has): Hargreaves would
// give it a negative or absurd ET0; it is reported and keeps -77, and the
// next period keeps its own value (1.27 by hand: Tmax 14.5, Tmin 4.6, Ra
// 15.89 on day 15: 0.0135 x 0.17 x sqrt(9.9) x (9.55 + 17.8) x 15.89 / 2.4781).
TEST_F(ColumnEt0Examples, TenDayTemperatureWithoutValueKeepsNoValue) {
  copyExample("evora_decendial_EVC.txt");
  copyExample("evora_decendiais.txt");
  const auto data = records("evora_decendiais.txt");
  ASSERT_EQ(data[1], "2020\t1\t14,3\t5,3\t29,8");
  struct Case {
    const char* what;
    const char* line;
    const char* shown;
  } cases[] = {
      {"Tmin -77", "2020\t1\t14,3\t-77\t29,8", "\"Temp.Mmi\"  ano: 2020   mes: 1   valor lido:   -77.0000"},
      // The value read, too wide for F10.4, is named all the same.
      {"Tmin -99999", "2020\t1\t14,3\t-99999\t29,8", "\"Temp.Mmi\"  ano: 2020   mes: 1   valor lido: -99999"},
      {"Tmax -77", "2020\t1\t-77\t5,3\t29,8", "\"Temp.Mma\"  ano: 2020   mes: 1   valor lido:   -77.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = data;
    d[1] = c.line;
    writeFile("evora_decendiais.txt", d);
    removeEarlierOutputs("evora_dec");
    frame_.expect(c.shown);
    frame_.expect("ETo: -77 (sem valor)");
    frame_.click(10, 10);
    ASSERT_EQ(runStation("evora_decendial_EVC.txt"), 0);
    const auto et0 = records("evora_dec_ET0.txt");
    EXPECT_EQ(cellsOf(et0[3].substr(1))[0], "-77.00");
    EXPECT_EQ(cellsOf(et0[4].substr(1))[0], "  1.27");
    EXPECT_EQ(cellsOf(records("evora_dec_PRE.txt")[3].substr(1))[0], "  29.8");
  }
}

}  // namespace
}  // namespace zorval
