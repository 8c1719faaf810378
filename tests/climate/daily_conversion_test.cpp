// A daily climate file made into a ten-day or monthly one, on a folder of
// our own: the periods' means and sums read back through the run's reader,
// the layouts of the rows, the refusals that leave no file, and an output
// named like its input.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate/climate_matrix.h"
#include "climate_fixture.h"
#include "common/calendar.h"
#include "common/text_field.h"
#include "common/units.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

constexpr const char* kNotDaily = "ERRO!!!! O ficheiro a converter tem que ter dados diários. Escolha outra ficheiro";

// Day d of month m in tenths, plus the year's distance from 2003: every mean
// of whole days is a number of two decimals at most, never a half hundredth.
float tenths(int d, int m, int y) { return static_cast<float>(m + d / 10.0 + (y - 2003)); }
float zero(int, int, int) { return 0.0f; }

// The mean of d / 10 over days a to b: (a + b) / 20.
double meanTenths(int a, int b) { return (a + b) / 20.0; }

class DailyConversion : public ClimateTest {
 protected:
  // From the variable menu to the chooser's pick of `code` (the only row of
  // the list, so the label row is 7).
  void pick(const char* variable, const std::string& code) {
    frame.clickText(variable);
    frame.clickText(code);
    frame.click(7, 24);
  }
  void pickEt0(const std::string& code) { pick(kEt0Variable, code); }
  // The layouts and the arithmetic are those of every variable: the
  // fixtures are rain, whose limits their values and sums keep within.
  void pickRain(const std::string& code) { pick(kRainVariable, code); }
  // The output questions and the confirmation.
  void answer(const std::string& output, int step, int basis) {
    frame.type(output);
    frame.type(std::to_string(step));
    frame.type(std::to_string(basis));
    frame.clickText("<SIM>");
  }
  void pause() { frame.click(5, 5); }
  void run() {
    CONVZORVAL_DIA_MES(rt);
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }

  // The year IANO of a matrix file, read as a run reads it, in a calendar
  // from January; V is indexed by the period counted from January. The
  // files are read on a unit of neither kind, which the run's reader reads
  // as it reads an ET0 file, without a limit, so that -77 and the values
  // come back as written.
  FArray<float, 376> readBack(const std::string& name, int32_t IANO) {
    constexpr int kNeitherUnit = 7;
    FArray<float, 376> V{};
    EXPECT_EQ(rt.units.open(kNeitherUnit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt.units.readFree(kNeitherUnit, it), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(kNeitherUnit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(kNeitherUnit, ian), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, IANO);
    SOMADI(cal, it);
    SERIES_SPAN span;
    int32_t IERR = -1;
    LEMET(rt, CLIMATE_FILE{kNeitherUnit, it, m1, m1 + CONVME(m1, m2) - 1, nano, ian, name},
          CLIMATE_YEAR_ASKED{kReadForRun, IANO, 0, 0}, cal, V, span, IERR);
    EXPECT_EQ(IERR, 0) << name;
    rt.units.close(kNeitherUnit);
    return V;
  }
  std::vector<std::string> folderFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

// Ten-day means of a two-year file: the title and the name on the closing
// screen, three rows of 132 characters a year under each year line, and every
// period read back as the mean of its days, the third February period
// covering days 21 to 28 in 2003 and 21 to 29 in 2004.
TEST_F(DailyConversion, TenDayMeansOfEveryPeriodReadBack) {
  write("dd_PRE.txt", dailyFile(1, 12, {2003, 2004}, tenths));
  pickRain("dd");
  answer("ec10", 1, 1);
  pause();
  run();

  EXPECT_EQ(frame.rowText(kScreenWindow, 10), " FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 10, 2), kRed);
  EXPECT_EQ(frame.rowText(kScreenWindow, 12), " ec10_PRE.txt");

  const std::vector<std::string> out = lines("ec10_PRE.txt");
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(trimBlanks(out[0]), "3");
  EXPECT_EQ(out[2], " 2003");
  EXPECT_EQ(out[6], " 2004");
  for (int r : {3, 4, 5, 7, 8, 9}) EXPECT_EQ(out[static_cast<std::size_t>(r)].size(), 132u) << r;
  // January 2003, days 1 to 10: 1 + 0.55.
  EXPECT_EQ(out[3].substr(0, 11), "      1.55\t");

  for (int year : {2003, 2004}) {
    const FArray<float, 376> V = readBack("ec10_PRE.txt", year);
    for (int m = 1; m <= 12; ++m) {
      const float shift = static_cast<float>(m + year - 2003);
      EXPECT_NEAR(V(3 * m - 2), shift + meanTenths(1, 10), 1e-4) << year << " " << m;
      EXPECT_NEAR(V(3 * m - 1), shift + meanTenths(11, 20), 1e-4) << year << " " << m;
      EXPECT_NEAR(V(3 * m), shift + meanTenths(21, monthDays(m, year)), 1e-4) << year << " " << m;
    }
    // February's third period: 2.45 over 8 days in 2003, 2.50 over 9 in 2004.
    EXPECT_NEAR(V(6), year == 2003 ? 2.0 + 2.45 : 3.0 + 2.50, 1e-4);
  }
}

// Monthly sums of a March-to-October file of three years: one year line
// before the first year only, then a row of 8 values (88 characters) a year;
// each month sums L days of m + d / 10: L m + L (L + 1) / 20.
TEST_F(DailyConversion, MonthlySumsOfMarchToOctober) {
  write("mo_PRE.txt", dailyFile(3, 10, {2003, 2004, 2005}, tenths));
  pickRain("mo");
  answer("ms", 2, 2);
  pause();
  run();

  const std::vector<std::string> out = lines("ms_PRE.txt");
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(trimBlanks(out[0]), "1");
  EXPECT_EQ(out[2], " 2003");
  for (std::size_t r = 3; r < 6; ++r) EXPECT_EQ(out[r].size(), 88u) << r;
  // March 2003: 31 x 3 + 31 x 32 / 20 = 142.6.
  EXPECT_EQ(out[3].substr(0, 11), "     142.6\t");

  for (int year : {2003, 2004, 2005}) {
    const FArray<float, 376> V = readBack("ms_PRE.txt", year);
    for (int m = 3; m <= 10; ++m) {
      const int L = monthDays(m, year);
      EXPECT_NEAR(V(m), L * (m + year - 2003) + L * (L + 1) / 20.0, 1e-3) << year << " " << m;
    }
  }
}

// A block's year is the one its place gives, as a run reads the file: a
// second block whose year line says 2005 after 2003 is 2004 in the output,
// not a year that the monthly output or a run would date otherwise. Its
// 29 February, -77 as 2005 has none, is then a day of 2004 without a value.
TEST_F(DailyConversion, BlocksDatedByTheirPlace) {
  write("yl_PRE.txt", dailyFile(1, 12, {2003, 2005}, tenths));
  pickRain("yl");
  answer("yl10", 1, 1);
  frame.expect("ATENÇÃO ! Dias sem valor nos dados diários:");
  frame.expect(" 3º decêndio de 02/2004: média de 8 dias");
  frame.expect("     29/02/2004");
  pause();
  pause();
  run();
  const std::vector<std::string> out = lines("yl10_PRE.txt");
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[2], " 2003");
  EXPECT_EQ(out[6], " 2004");
}

// Periods of zeros: a sum is written with one decimal and a mean with two.
TEST_F(DailyConversion, ZerosKeepTheBasisDecimals) {
  write("z_PRE.txt", dailyFile(6, 6, {2003}, zero));
  const struct {
    int step, basis;
    std::vector<std::string> rows;
  } cases[] = {
      {2, 1, {"      0.00\t"}},
      {2, 2, {"       0.0\t"}},
      {1, 2, {"       0.0\t", "       0.0\t", "       0.0\t"}},
  };
  int k = 0;
  for (const auto& c : cases) {
    const std::string output = "zz" + std::to_string(++k);
    pickRain("z");
    answer(output, c.step, c.basis);
    pause();
    run();
    const std::vector<std::string> out = lines(output + "_PRE.txt");
    ASSERT_EQ(out.size(), 3 + c.rows.size()) << c.step << c.basis;
    EXPECT_EQ(std::vector<std::string>(out.begin() + 3, out.end()), c.rows) << c.step << c.basis;
  }
}

// Every way back of the dialogue, then a conversion whose name and layout
// show that each reply was taken by the question it answered: "0" at the
// output code goes back to the variable, "0" at the step or the basis back
// to the output code, <NÃO> back to the variable; 5 and 3 are asked again.
TEST_F(DailyConversion, WaysBackAndRepliesAskedAgain) {
  write("dd_PRE.txt", dailyFile(1, 12, {2003}, tenths));
  pickRain("dd");
  frame.type("0");
  frame.expect("ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO QUE VAI CONVERTER:");
  pickRain("dd");
  for (const char* reply : {"x1", "5", "0", "x2", "1", "3", "0", "x3", "2", "1"}) frame.type(reply);
  frame.clickText("<NÃO>");
  frame.expect("ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO QUE VAI CONVERTER:");
  // The chooser's second "<aqui>" goes back too.
  frame.clickText(kRainVariable);
  frame.click(1, 68);
  pickRain("dd");
  frame.type("x4");
  frame.type("2");
  frame.type("1");
  frame.clickText("<SIM>");
  pause();
  run();

  EXPECT_EQ(folderFiles(), (std::vector<std::string>{"dd_PRE.txt", "x4_PRE.txt"}));
  const std::vector<std::string> out = lines("x4_PRE.txt");
  ASSERT_EQ(out.size(), 4u);
  // January: the mean of 1.1 to 4.1, 1 + 1.6.
  EXPECT_EQ(out[3].substr(0, 11), "      2.60\t");
}

// Another variable, named in full: ".txt" is added to both names, and values
// below 0 but above -70 are data (a temperature of -1.1 is taken).
TEST_F(DailyConversion, AnotherVariableTypedInFull) {
  write("tmin.txt", dailyFile(1, 2, {2004}, [](int d, int m, int) { return static_cast<float>(-m - d / 10.0); }));
  frame.clickText(kOtherVariable);
  frame.type("tmin");
  answer("tmin_dec", 1, 1);
  pause();
  run();
  const std::vector<std::string> out = lines("tmin_dec.txt");
  ASSERT_EQ(out.size(), 6u);
  // January -1.55, February -2.55; February's third period: -(2 + 2.5).
  EXPECT_EQ(out[3], "     -1.55\t     -2.55\t");
  EXPECT_EQ(out[5], "     -3.60\t     -4.50\t");
}

// Inputs refused before any question on the output, each with its message
// and the pause, the variable menu coming back: a monthly file from the
// chooser and typed in full as another variable, a ten-day file typed in
// full, and a code typed at the chooser that names no file.
TEST_F(DailyConversion, InputsRefusedBeforeTheOutput) {
  write("m1_ET0.txt", "1\n1 1 12\n2003\n1 2 3 4 5 6 7 8 9 10 11 12\n");
  write("d10.txt", "3\n1 1 1\n2003\n1\n2\n3\n");
  pickEt0("m1");
  frame.expect(kNotDaily);
  pause();
  for (const char* typed : {"m1_ET0", "d10.txt"}) {
    frame.clickText(kOtherVariable);
    frame.type(typed);
    frame.expect(kNotDaily);
    pause();
  }
  frame.clickText(kEt0Variable);
  frame.click(1, 38);  // the first "<aqui>": a code typed
  frame.type("nada");
  frame.expect("Nesta directoria não encontro o ficheiro--> ");
  frame.expect(" nada_ET0.txt");
  pause();
  frame.clickText(kLeaveVariable);
  run();
  EXPECT_EQ(folderFiles(), (std::vector<std::string>{"d10.txt", "m1_ET0.txt"}));
}

// A file that cannot be converted whole gives a message naming the file and
// where it failed, and writes nothing.
TEST_F(DailyConversion, FilesThatCannotBeConvertedWriteNothing) {
  const std::string whole = dailyFile(1, 12, {2003, 2004}, tenths);
  // The rows of 2004 from day 16 on are missing.
  const std::string truncated = whole.substr(0, whole.find("2004\n") + 5 + 15 * 85);
  // March 4th, 2003 (3 + 0.4) cannot be read.
  std::string unreadable = whole;
  unreadable.replace(unreadable.find("   3.40"), 7, "    abc");
  // The year line of 2004 is missing: its first row stands where the year should.
  std::string noYearLine = whole;
  noYearLine.erase(noYearLine.find("2004\n"), 5);
  const struct {
    std::string text;
    int step, basis;
    std::vector<std::string> shown;
  } cases[] = {
      {truncated, 1, 1, {"ERRO na laitura do ficheiro meteorológico", " dd_PRE.txt", "Ano: 2004     Dia: 16"}},
      {unreadable, 2, 2, {"ERRO na laitura do ficheiro meteorológico", " dd_PRE.txt", "Ano: 2003     Dia:  4"}},
      {noYearLine, 1, 1, {" dd_PRE.txt", "Ano: 2004     Dia:  0"}},
  };
  for (const auto& c : cases) {
    write("dd_PRE.txt", c.text);
    pickRain("dd");
    answer("d10", c.step, c.basis);
    for (const std::string& s : c.shown) frame.expect(s);
    pause();
    run();
    EXPECT_EQ(contents("dd_PRE.txt"), c.text) << c.shown.back();
    EXPECT_EQ(folderFiles(), std::vector<std::string>{"dd_PRE.txt"}) << c.shown.back();
  }
}

// A period none of whose days holds a value, and a sum that misses days that
// exist, are written as -77, the mark of a slot without a value, which a run
// refuses to use: never a number made of the days that happen to be there.
// The periods are named with their days on a screen of their own before the
// closing one.
TEST_F(DailyConversion, PeriodsWithoutAWholeMeasureAreWrittenWithoutAValue) {
  // April 2004 without a measured day: -99 on its 30 days, -77 on the 31st.
  const std::string noApril = dailyFile(1, 12, {2003, 2004}, [](int d, int m, int y) {
    return y == 2004 && m == 4 ? -99.0f : tenths(d, m, y);
  });
  // Days 11 to 20 of April 2004 only.
  const std::string noMidApril = dailyFile(1, 12, {2003, 2004}, [](int d, int m, int y) {
    return y == 2004 && m == 4 && d >= 11 && d <= 20 ? -99.0f : tenths(d, m, y);
  });
  const struct {
    const char* name;
    const std::string* text;
    int step, basis;
    int slot;      // of 2004: the month (monthly) or the ten-day period
    float value;
    std::vector<std::string> shown;  // the period's line and its first dates
  } cases[] = {
      {"no April, monthly mean", &noApril, 2, 1, 4, -77.0f,
       {" Mês 04/2004: sem valor (-77)",
        "     01/04/2004  02/04/2004  03/04/2004  04/04/2004  05/04/2004  06/04/2004",
        "     25/04/2004  26/04/2004  27/04/2004  28/04/2004  29/04/2004  30/04/2004"}},
      {"no April, monthly sum", &noApril, 2, 2, 4, -77.0f, {" Mês 04/2004: sem valor (-77)"}},
      // May keeps its sum: 31 x (5 + 1) + (0.1 + ... + 3.1) = 186 + 49.6
      {"no April, May's sum", &noApril, 2, 2, 5, 235.6f, {" Mês 04/2004: sem valor (-77)"}},
      {"no mid-April, second ten-day mean", &noMidApril, 1, 1, 11, -77.0f,
       {" 2º decêndio de 04/2004: sem valor (-77)",
        "     11/04/2004  12/04/2004  13/04/2004  14/04/2004  15/04/2004  16/04/2004",
        "     17/04/2004  18/04/2004  19/04/2004  20/04/2004"}},
      // days 1 to 10: 4 + 1 + 0.55
      {"no mid-April, first ten-day mean", &noMidApril, 1, 1, 10, 5.55f,
       {" 2º decêndio de 04/2004: sem valor (-77)"}},
      {"no mid-April, monthly sum", &noMidApril, 2, 2, 4, -77.0f,
       {" Mês 04/2004: sem valor (-77)", "     11/04/2004  12/04/2004"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write("dd_PRE.txt", *c.text);
    pickRain("dd");
    answer("mm", c.step, c.basis);
    frame.expect("ATENÇÃO ! Dias sem valor nos dados diários:");
    frame.expect(c.basis == 1 ? "a média de cada período é a dos dias com valor"
                              : "a soma de um período com dias sem valor fica sem valor (-77)");
    for (const std::string& line : c.shown) frame.expect(line);
    pause();
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    const FArray<float, 376> V = readBack("mm_PRE.txt", 2004);
    EXPECT_NEAR(V(c.slot), c.value, 1e-3);
    fs::remove(path("mm_PRE.txt"));
  }
}

// The same file without its mid-April days converts by month: April 2004 is
// the mean of days 1 to 10 and 21 to 30, 4 + 1 + (5.5 + 25.5) / 20 = 6.55,
// and the screen says so, with the ten days left out.
TEST_F(DailyConversion, MonthlyMeanLeavesOutUnmeasuredDays) {
  write("dd_PRE.txt", dailyFile(1, 12, {2003, 2004}, [](int d, int m, int y) {
          return y == 2004 && m == 4 && d >= 11 && d <= 20 ? -99.0f : tenths(d, m, y);
        }));
  pickRain("dd");
  answer("mm", 2, 1);
  frame.expect(" Mês 04/2004: média de 20 dias");
  frame.expect("     11/04/2004  12/04/2004  13/04/2004  14/04/2004  15/04/2004  16/04/2004");
  frame.expect("     17/04/2004  18/04/2004  19/04/2004  20/04/2004");
  pause();
  pause();
  run();
  const FArray<float, 376> V = readBack("mm_PRE.txt", 2004);
  EXPECT_NEAR(V(4), 4.0 + 1.0 + (10 * 0.55 + 10 * 2.55) / 20.0, 1e-4);
  EXPECT_NEAR(V(5), 5.0 + 1.0 + 1.6, 1e-4);
}

// An output named like its input would replace the daily file it reads: it
// is refused, letter case aside, and another code asked for. An output that
// names another existing file asks first: <NÃO> keeps it and asks again. A
// code that leaves the data folder is refused.
TEST_F(DailyConversion, OutputsThatWouldReplaceAFileAreRefusedOrAskedFirst) {
  const std::string daily = dailyFile(1, 12, {2003, 2004}, tenths);
  write("dd_PRE.txt", daily);
  write("outro_PRE.txt", "1\n1 1 1\n2001\n1.0\n");
  pickRain("dd");
  frame.type("dd");
  frame.expect("ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:");
  frame.type("DD");
  frame.expect("ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:");
  frame.type("outro");
  frame.expect("ATENÇÃO ! O ficheiro outro_PRE.txt");
  frame.clickText("<NÃO>");
  frame.type("../dd");
  frame.expect("ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":");
  answer("d10", 1, 1);
  pause();
  run();
  EXPECT_EQ(contents("dd_PRE.txt"), daily);
  EXPECT_EQ(contents("outro_PRE.txt"), "1\n1 1 1\n2001\n1.0\n");
  const std::vector<std::string> out = lines("d10_PRE.txt");
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(trimBlanks(out[0]), "3");
  const FArray<float, 376> V = readBack("d10_PRE.txt", 2004);
  EXPECT_NEAR(V(36), 12.0 + 1.0 + meanTenths(21, 31), 1e-4);
  EXPECT_FALSE(fs::exists(dir.parent_path() / "dd_PRE.txt"));
}

// The slots of the days a month lacks are no days, whatever they hold: a
// February of 2003 with 9.00 on days 29 to 31 in place of -77 gives its third
// period the mean of days 21 to 28, 2 + 2.45, and its sum 8 x 2 + 19.6. The
// three values are named as a run names them, and the pause follows.
TEST_F(DailyConversion, SlotsOfDaysTheMonthLacksLeftOut) {
  std::string text = dailyFile(2, 2, {2003}, tenths);
  for (std::size_t at; (at = text.find(" -77.00")) != std::string::npos;) text.replace(at, 7, "   9.00");
  write("fv_PRE.txt", text);
  const struct {
    int basis;
    const char* third;
  } cases[] = {{1, "      4.45\t"}, {2, "      35.6\t"}};
  for (const auto& c : cases) {
    pickRain("fv");
    answer("fv10", 1, c.basis);
    frame.expect("AVISO ! Valores em dias que não existem no calendário: não são usados");
    frame.expect(" Ficheiro fv_PRE.txt");
    frame.expect("     29/02/2003 ==>     9.00");
    frame.expect("     31/02/2003 ==>     9.00");
    pause();
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    const std::vector<std::string> out = lines("fv10_PRE.txt");
    ASSERT_EQ(out.size(), 6u) << c.basis;
    EXPECT_EQ(out[5], c.third) << c.basis;
    fs::remove(path("fv10_PRE.txt"));  // the chooser lists one file
  }
}

// A daily value no station can have (a negative ET0 or rain, 99999), a
// period's value past the limit a run reads it with, and a value too wide for
// its field: each is reported with its date and a pause, its period is
// written -77, the other periods as the days give them, and the input is left
// as it was. A value at or below -70 is no value: left out of the mean, and
// named among the days without a value.
// March 2003 holds 3 + d / 10 on day d.
TEST_F(DailyConversion, ValuesPastTheLimitsReportedAndTheirPeriodsLeftWithoutAValue) {
  const std::string march = dailyFile(3, 3, {2003}, tenths);
  auto withDay5 = [&](const char* value) {
    std::string text = march;
    text.replace(text.find("   3.50"), 7, value);
    return text;
  };
  const struct {
    const char* name;
    const char* variable;
    std::string text;
    int step, basis;
    std::string shown;               // the report line
    std::vector<std::string> rows;   // the output's rows
  } cases[] = {
      // Days 11 to 20: 3 + 1.55; 21 to 31: 3 + 2.6.
      // Below the most dew a day forms (0.408 x 20 MJ of longwave loss).
      {"an ET0 below the most dew", kEt0Variable, withDay5("  -9.50"), 1, 1,
       "Dia 05/03/2003: ET0 = -9.5 mm/dia fora de -8.16 a 30 mm/dia: mais orvalho do que o céu forma",
       {"    -77.00\t", "      4.55\t", "      5.60\t"}},
      {"an ET0 of 99999", kEt0Variable, withDay5("99999.0"), 1, 1,
       "Dia 05/03/2003: ET0 = 99999 mm/dia fora de -8.16 a 30 mm/dia: acima de qualquer dia medido",
       {"    -77.00\t", "      4.55\t", "      5.60\t"}},
      // Sums: 10 x 3 + 15.5 and 11 x 3 + 28.6.
      {"a rain of 99999", kRainVariable, withDay5("99999.0"), 1, 2,
       "Dia 05/03/2003: Precipitação diária = 99999 mm fora de 0 a 1900 mm: recorde mundial: 1825 mm",
       {"     -77.0\t", "      45.5\t", "      61.6\t"}},
      {"a negative rain", kRainVariable, withDay5("  -1.50"), 1, 2,
       "Dia 05/03/2003: Precipitação diária = -1.5 mm fora de 0 a 1900 mm: não há chuva negativa",
       {"     -77.0\t", "      45.5\t", "      61.6\t"}},
      // (1e9 + 5.5 - 0.5) / 10 has no room in F10.2.
      {"another variable too wide", kOtherVariable, withDay5("1.0e+09"), 1, 1,
       "1º decêndio de 03/2003: o valor 1e+08 não cabe no ficheiro de saída",
       {"    -77.00\t", "      4.55\t", "      5.60\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool other = c.variable == kOtherVariable;
    const std::string input = other ? "ng.txt" : c.variable == kEt0Variable ? "ng_ET0.txt" : "ng_PRE.txt";
    const std::string output = other ? "ng10.txt" : c.variable == kEt0Variable ? "ng10_ET0.txt" : "ng10_PRE.txt";
    write(input, c.text);
    if (other) {
      frame.clickText(kOtherVariable);
      frame.type("ng");
    } else {
      pick(c.variable, "ng");
    }
    answer("ng10", c.step, c.basis);
    frame.expect("ATENÇÃO ! Valores que o ficheiro de saída não pode ter:");
    frame.expect(c.shown);
    pause();
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    EXPECT_EQ(contents(input), c.text);
    const std::vector<std::string> out = lines(output);
    ASSERT_EQ(out.size(), 3 + c.rows.size());
    EXPECT_EQ(std::vector<std::string>(out.begin() + 3, out.end()), c.rows);
    std::vector<std::string> both{input, output};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(folderFiles(), both);
    fs::remove(path(input));
    fs::remove(path(output));
  }

  // Day 6, 3.60, made -80.00: no value, left out and named.
  std::string text = march;
  text.replace(text.find("   3.60"), 7, " -80.00");
  write("ng_ET0.txt", text);
  pickEt0("ng");
  answer("ng10", 1, 1);
  frame.expect(" 1º decêndio de 03/2003: média de 9 dias");
  frame.expect("     06/03/2003");
  pause();
  pause();
  run();
  // Days 1 to 10 less day 6: 3 + (5.5 - 0.6) x 10 / 90, 3.544...
  const std::vector<std::string> out = lines("ng10_ET0.txt");
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[3], "      3.54\t");
}

// A day of dew (an ET0 below 0, as an older file may hold it) is a day of
// ET0 0 in its period's mean, named on the screen before the file is
// written: day 5, 3.50, made -0.08 gives days 1 to 10 the mean
// (35.5 - 3.5) / 10 = 3.20.
TEST_F(DailyConversion, ADayOfDewCountsAsZero) {
  std::string text = dailyFile(3, 3, {2003}, tenths);
  text.replace(text.find("   3.50"), 7, "  -0.08");
  write("dw_ET0.txt", text);
  pickEt0("dw");
  answer("dw10", 1, 1);
  frame.expect(" ATENÇÃO: ETo abaixo de 0 no ficheiro");
  frame.expect(" Dia 05/03/2003");
  frame.expect(" ETo=    -0.08 mm/dia: tomada como 0.00");
  frame.expect(" Orvalho ou geada: a relva não perde água; a ET0 do dia é 0.");
  pause();
  frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
  pause();
  run();
  const std::vector<std::string> out = lines("dw10_ET0.txt");
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[3], "      3.20\t");
  EXPECT_EQ(out[4], "      4.55\t");
  EXPECT_FALSE(screenShows("ATENÇÃO !"));
}

namespace {

// A day of the example files, beja_dia (2019 and 2020, January to December),
// given another text in its seven columns.
struct DayEdit {
  int day, month, year;
  const char* text;
};

// A field of an output row: month m of line `line` (from 0), with its TAB.
struct OutputField {
  std::size_t line;
  int month;
  const char* text;
};

class DailyConversionOfTheExamples : public DailyConversion {
 protected:
  // The example file `name`, edited, into the test's folder under `as`.
  void example(const std::string& name, const std::vector<DayEdit>& edits, const std::string& as) {
    const fs::path examples = fs::path(ZORVAL_TEST_DATA).parent_path().parent_path().parent_path() / "examples";
    std::ifstream in(examples / name, std::ios::binary);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 66u) << name;
    for (const DayEdit& e : edits) {
      // Three header lines, then a year line and 31 day rows a year.
      std::string& row = rows[static_cast<std::size_t>(2 + (e.year - 2019) * 32 + e.day)];
      const std::size_t at = static_cast<std::size_t>(e.month - 1) * 8;  // "%7.2f" and a TAB
      ASSERT_EQ(row[at + 7], '\t') << name;
      row.replace(at, 7, e.text);
    }
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    write(as, text);
  }
  void expectFields(const std::string& output, const std::vector<OutputField>& fields) {
    const std::vector<std::string> out = lines(output);
    ASSERT_GE(out.size(), 5u) << output;
    for (const OutputField& f : fields) {
      ASSERT_LT(f.line, out.size());
      EXPECT_EQ(out[f.line].substr(static_cast<std::size_t>(f.month - 1) * 11, 11), f.text)
          << output << " line " << f.line << " month " << f.month;
    }
  }
};

constexpr const char* kEt0SumRefused = "ERRO ! Um ficheiro da ET0 tem sempre valores em mm/dia: a soma não serve.";

}  // namespace

// Every reader takes an ET0 file's values as mm/day: "soma" for an ET0
// output is refused with the reason and asked again, as often as it is
// given, also for another variable named as an ET0 file; the mean is then
// written. Precipitation and a file of another name keep the sum.
// January 2019 ET0: 7.96 + 7.79 + 9.24 = 24.99 over 31 days, 0.81; 2020:
// 7.90 + 7.63 + 9.24 = 24.77, 0.80. January rain: 51.0 mm in 2019, 57.4 in 2020.
TEST_F(DailyConversionOfTheExamples, Et0KeepsTheMeanOfItsDays) {
  const struct {
    const char* name;
    const char* variable;
    const char* input;  // as the folder holds it
    const char* output;
    std::vector<std::string> bases;  // the replies to the basis question
    bool refused;                    // the first "2" refused
    std::vector<OutputField> fields;
  } cases[] = {
      {"ET0 from the list", kEt0Variable, "beja_dia_ET0.txt", "bm_ET0.txt", {"2", "2", "1"}, true,
       {{3, 1, "      0.81\t"}, {4, 1, "      0.80\t"}}},
      {"another variable named as ET0", kOtherVariable, "beja_dia_ET0.txt", "bs_ET0.txt", {"2", "1"}, true,
       {{3, 1, "      0.81\t"}, {4, 1, "      0.80\t"}}},
      {"rain sums", kRainVariable, "beja_dia_PRE.txt", "bm_PRE.txt", {"2"}, false,
       {{3, 1, "      51.0\t"}, {4, 1, "      57.4\t"}}},
      {"another variable of another name", kOtherVariable, "beja_dia_ET0.txt", "bs.txt", {"2"}, false,
       {{3, 1, "      25.0\t"}, {4, 1, "      24.8\t"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    example(c.input, {}, c.input);
    const std::string code = std::string(c.output).substr(0, 2);
    if (c.variable == kOtherVariable) {
      frame.clickText(kOtherVariable);
      frame.type(c.input);
      frame.type(c.output);
    } else {
      pick(c.variable, "beja_dia");
      frame.type(code);
    }
    frame.type("2");  // monthly
    for (std::size_t i = 0; i < c.bases.size(); ++i) {
      frame.type(c.bases[i]);
      if (i + 1 < c.bases.size()) frame.expect(kEt0SumRefused);
    }
    frame.clickText("<SIM>");
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    EXPECT_EQ(c.refused, c.bases.size() > 1);
    expectFields(c.output, c.fields);
    fs::remove(path(c.output));
    fs::remove(path(c.input));
  }
}

// A day that exists and holds no value (-77 on 7 April 2019): a sum over its
// period is -77, a mean is the mean of the days present, and either way the
// period is named with the day's date before the file is announced; the other
// periods are as the days give them. April 2019 rain: 1.6 + 2.0 + 4.2 + 1.7 +
// 0.2 + 1.0 + 6.1 + 0.4 + 5.5 = 22.7 mm, 18.5 without the 7th, 0.64 mm a day
// over 29 days; days 11 to 20: 1.2; 21 to 30: 12.0; April 2020: 61.5. ET0 of
// April 2019, days 1 to 10: 30.75, without the 7th's 3.68, 27.07 / 9 = 3.01.
TEST_F(DailyConversionOfTheExamples, DayWithoutAValueNamedForSumAndMean) {
  const struct {
    const char* name;
    const char* variable;
    const char* input;
    int step, basis;
    std::vector<std::string> shown;
    std::vector<OutputField> fields;
  } cases[] = {
      {"monthly rain sum", kRainVariable, "beja_dia_PRE.txt", 2, 2,
       {"a soma de um período com dias sem valor fica sem valor (-77)", " Mês 04/2019: sem valor (-77)",
        "     07/04/2019"},
       {{3, 4, "     -77.0\t"}, {4, 4, "      61.5\t"}}},
      {"monthly rain mean", kRainVariable, "beja_dia_PRE.txt", 2, 1,
       {"a média de cada período é a dos dias com valor", " Mês 04/2019: média de 29 dias", "     07/04/2019"},
       {{3, 4, "      0.64\t"}}},
      {"ten-day rain sum", kRainVariable, "beja_dia_PRE.txt", 1, 2,
       {" 1º decêndio de 04/2019: sem valor (-77)", "     07/04/2019"},
       {{3, 4, "     -77.0\t"}, {4, 4, "       1.2\t"}, {5, 4, "      12.0\t"}}},
      {"ten-day ET0 mean", kEt0Variable, "beja_dia_ET0.txt", 1, 1,
       {" 1º decêndio de 04/2019: média de 9 dias", "     07/04/2019"},
       {{3, 4, "      3.01\t"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    example(c.input, {{7, 4, 2019, "-77.00 "}}, c.input);
    pick(c.variable, "beja_dia");
    answer("bm", c.step, c.basis);
    frame.expect("ATENÇÃO ! Dias sem valor nos dados diários:");
    for (const std::string& s : c.shown) frame.expect(s);
    pause();
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    const std::string output = c.variable == kEt0Variable ? "bm_ET0.txt" : "bm_PRE.txt";
    expectFields(output, c.fields);
    fs::remove(path(output));
    fs::remove(path(c.input));
  }
}

// A value on a day its month lacks (31 April) is left out, as a run leaves it
// out, and named as a run names it, with the file, before the file is
// announced. April 2019 ET0, days 21 to 30: 38.61 / 10 = 3.86 with 10.01 on
// the 31st; April 2020 rain 61.5 with 5.00 on the 31st, its days 21 to 30 12.6.
TEST_F(DailyConversionOfTheExamples, ValueOnADayTheMonthLacksNamed) {
  const struct {
    const char* name;
    const char* variable;
    const char* input;
    DayEdit edit;
    int step, basis;
    const char* shown;
    std::vector<OutputField> fields;
  } cases[] = {
      {"ten-day ET0 mean", kEt0Variable, "beja_dia_ET0.txt", {31, 4, 2019, "  10.01"}, 1, 1,
       "     31/04/2019 ==>    10.01", {{5, 4, "      3.86\t"}}},
      {"monthly rain sum", kRainVariable, "beja_dia_PRE.txt", {31, 4, 2020, "   5.00"}, 2, 2,
       "     31/04/2020 ==>     5.00", {{4, 4, "      61.5\t"}}},
      {"ten-day rain sum", kRainVariable, "beja_dia_PRE.txt", {31, 4, 2020, "   5.00"}, 1, 2,
       "     31/04/2020 ==>     5.00", {{9, 4, "      12.6\t"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    example(c.input, {c.edit}, c.input);
    pick(c.variable, "beja_dia");
    answer("bm", c.step, c.basis);
    frame.expect("AVISO ! Valores em dias que não existem no calendário: não são usados");
    frame.expect(std::string(" Ficheiro ") + c.input);
    frame.expect(c.shown);
    pause();
    frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
    pause();
    run();
    const std::string output = c.variable == kEt0Variable ? "bm_ET0.txt" : "bm_PRE.txt";
    expectFields(output, c.fields);
    fs::remove(path(output));
    fs::remove(path(c.input));
  }
}

// Periods and days without a value are all named, on as many screens as they
// take, each screen under the note's title, the pause after each: no day is
// left out for want of room.
TEST_F(DailyConversion, EveryPeriodWithoutAValueIsNamedBeforeItsDays) {
  // A station whose records start on 15/03/2003, with a blank rain cell on
  // 10/04: its months of 2003 summed. January, February, March (1 to 14) and
  // April (the 10th) lack days and become -77; each is named first, with the
  // days it lacks. Then the 31 + 28 + 14 + 1 = 74 days, six to a line: 13
  // lines, the last "14/03/2003  10/04/2003". Under the title (rows 2 and 3)
  // and one empty row, 4 periods, an empty row, "Dias sem valor:" and the
  // 13 lines take rows 5 to 23: one screen.
  write("tarde_PRE.txt", dailyFile(1, 12, {2003}, [](int d, int m, int) {
          return m < 3 || (m == 3 && d < 15) || (m == 4 && d == 10) ? -99.0f : 1.0f;
        }));
  pickRain("tarde");
  answer("tm", 2, 2);
  frame.expect(" Mês 01/2003: sem valor (-77); 31 dias sem valor");
  frame.expect(" Mês 02/2003: sem valor (-77); 28 dias sem valor");
  frame.expect(" Mês 03/2003: sem valor (-77); 14 dias sem valor");
  frame.expect(" Mês 04/2003: sem valor (-77); 1 dia sem valor");
  frame.expect("     01/01/2003  02/01/2003  03/01/2003  04/01/2003  05/01/2003  06/01/2003");
  frame.expect("     08/03/2003  09/03/2003  10/03/2003  11/03/2003  12/03/2003  13/03/2003");
  frame.expect("     14/03/2003  10/04/2003");
  frame.atWait([this] {
    EXPECT_FALSE(screenShows("e mais"));
    EXPECT_FALSE(screenShows("Mês 05/2003"));
  });
  pause();
  pause();
  run();
  const std::vector<std::string> out = lines("tm_PRE.txt");
  ASSERT_EQ(out.size(), 4u);
  // April lacks a day: -77; May sums its 31 days of 1 mm.
  EXPECT_EQ(out[3].substr(0, 55), "     -77.0\t     -77.0\t     -77.0\t     -77.0\t      31.0\t");
}

TEST_F(DailyConversion, DaysWithoutAValueBeyondAScreenfulArePaged) {
  write("nd_PRE.txt", dailyFile(1, 12, {2003}, [](int, int, int) { return -99.0f; }));
  pickRain("nd");
  answer("nm", 2, 2);
  // Every month is named, with the days it lacks (2003: 365 days, none with
  // a value); then the days, six to a line: 61 lines, the last of 5 days.
  // The first screen: the 12 months on rows 5 to 16, an empty row, "Dias sem
  // valor:" on row 18, and the days from row 19 to row 27, the last above
  // the row left free over the pause: 9 lines. Every further screen: its
  // title again and lines from row 5 to 27, 23 lines: 23 + 23 + 6 = 52 more.
  // Four screens, each with the title; every day named once, in order.
  std::vector<std::string> days;
  int titles = 0;
  auto look = [this, &days, &titles] {
    titles += screenShows("ATENÇÃO ! Dias sem valor nos dados diários:") ? 1 : 0;
    EXPECT_FALSE(screenShows("e mais"));
    for (int r = 1; r <= 30; ++r) {
      const std::string line = frame.rowText(frame.activeWindow(), r);
      if (line.rfind("     ", 0) != 0 || line.find("/2003") == std::string::npos) continue;
      for (std::size_t at = 5; at + 10 <= line.size(); at += 12) days.push_back(line.substr(at, 10));
    }
  };
  frame.expect(" Mês 01/2003: sem valor (-77); 31 dias sem valor");
  frame.expect(" Mês 12/2003: sem valor (-77); 31 dias sem valor");
  frame.expect("     01/01/2003  02/01/2003  03/01/2003  04/01/2003  05/01/2003  06/01/2003");
  frame.expect("     18/02/2003  19/02/2003  20/02/2003  21/02/2003  22/02/2003  23/02/2003");
  for (int screen = 1; screen <= 4; ++screen) {
    frame.atWait(look);
    pause();
  }
  frame.expect("FOI CRIADO O FICHEIRO COM DADOS MENSAIS");
  pause();
  run();
  EXPECT_EQ(titles, 4);
  ASSERT_EQ(days.size(), 365u);
  EXPECT_EQ(days.front(), "01/01/2003");
  EXPECT_EQ(days[53], "23/02/2003");  // the last of the first screen
  EXPECT_EQ(days.back(), "31/12/2003");
  for (std::size_t i = 1; i < days.size(); ++i) {
    const auto key = [](const std::string& d) { return d.substr(3, 2) + d.substr(0, 2); };
    EXPECT_LT(key(days[i - 1]), key(days[i])) << days[i];
  }
  const std::vector<std::string> out = lines("nm_PRE.txt");
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[3].substr(0, 22), "     -77.0\t     -77.0\t");
}
