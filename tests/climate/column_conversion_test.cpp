// Columns of a column data file written as climate matrix files: the example
// station's ET0 and rain read back day by day through the run's reader, every
// doubtful cell refused with its line and no file touched, the limits of the
// description, and the calendars of the daily, ten-day and monthly writers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate/climate_matrix.h"
#include "climate/column_conversion.h"
#include "climate_fixture.h"
#include "common/calendar.h"
#include "common/text_field.h"
#include "common/units.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

constexpr const char* kPause = "Click no mouse para continuar";

int dayOfYear(int d, int m, int y) {
  int n = d;
  for (int k = 1; k < m; ++k) n += monthDays(k, y);
  return n;
}

std::string comma(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s(text);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// A daily data line as a spreadsheet writes it: date, Tmax, Tmin, rain, ET0.
std::string dayLine(int d, int m, int y, double rain, double et0) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", d, m, y);
  return std::string(date) + "\t20,5\t9,5\t" + comma(rain, 1) + "\t" + comma(et0, 2);
}

void nextDay(int& d, int& m, int& y) {
  if (++d > monthDays(m, y)) {
    d = 1;
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
}

// One heading line, then n days from d/m/y: rain 0.1 x the day's count from
// 1 and ET0 0.01 x it, so that every day's values tell where they came from.
std::string dailyData(int d, int m, int y, int n) {
  std::string text = "Data\tTmax\tTmin\tPrec\tET0\n";
  for (int i = 1; i <= n; ++i, nextDay(d, m, y)) text += dayLine(d, m, y, 0.1 * i, 0.01 * i) + "\n";
  return text;
}

// One heading line, then n periods valued 1, 2, 3, ... in column 2.
std::string periodData(int n) {
  std::string text = "Periodo\tValor\n";
  for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\t" + std::to_string(i) + ",0\n";
  return text;
}

// Splits a file row at its TABs; the rows of these files end in a TAB.
std::vector<double> rowValues(const std::string& row) {
  std::vector<double> values;
  std::stringstream s(row);
  for (std::string cell; std::getline(s, cell, '\t');) values.push_back(std::stod(cell));
  return values;
}

class ColumnConversion : public ClimateTest {
 protected:
  // The description of the data file, up to its confirmation.
  void describe(const std::string& name, int step, int firstLine, const std::string& start,
                const std::string& lines) {
    frame.type(name);
    frame.type(std::to_string(step));
    frame.type(std::to_string(firstLine));
    frame.type(start);
    frame.type(lines);
    frame.clickText("<SIM>");
  }
  // `replace`: the output exists already, and <SIM> at the question lets
  // it be written over.
  void variable(const char* option, const std::string& code, int column, bool replace = false) {
    frame.clickText(option);
    frame.type(code);
    if (replace) {
      frame.expect("já existe na directoria corrente");
      frame.clickText("<SIM>");
    }
    frame.type(std::to_string(column));
  }
  // The second button of the closing line ends the option.
  void endOption() {
    frame.expect("FICHEIRO METEOROLÓGICO CRIADO NESTA OPÇÃO:");
    frame.click(24, 52);
  }
  int32_t convert() {
    int32_t IERR = -1;
    CONVERTMET(rt, IERR);
    EXPECT_EQ(frame.pendingEvents(), 0u);
    return IERR;
  }
  // A daily file of `days` lines from d/m/y, column `column` to `code`_ET0.txt.
  int32_t convertDaily(const std::string& start, int days, const std::string& lines, const std::string& code,
                       int column = 5, bool replace = false) {
    write("dados.txt", dailyData(std::stoi(start.substr(0, 2)), std::stoi(start.substr(3, 2)),
                                 std::stoi(start.substr(6, 4)), days));
    describe("dados", 31, 2, start, lines);
    variable(kEt0Variable, code, column, replace);
    endOption();
    return convert();
  }

  // Year `year` of a daily climate file as a run reads it, the days that do
  // not exist removed: element d - 1 is day d of the year.
  std::vector<float> readDailyYear(const std::string& name, int unit, int year) {
    std::vector<float> days;
    EXPECT_EQ(rt.units.open(unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t step = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt.units.readFree(unit, step), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(unit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(unit, ian), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    SOMADI(cal, step);
    FArray<float, 376> V{};
    SERIES_SPAN span;
    int32_t IERR = -1;
    LEMET(rt, CLIMATE_FILE{unit, step, m1, m2, nano, ian, name}, CLIMATE_YEAR_ASKED{kReadForRun, year, 0, 0}, cal,
          V, span, IERR);
    rt.units.close(unit);
    EXPECT_EQ(IERR, 0) << name << " " << year;
    ACERTA(V, span.LVALI, span.LVALF, m1, cal.IDIAS);
    for (int d = 1; d <= (year % 4 == 0 ? 366 : 365); ++d) days.push_back(V(d));
    return days;
  }

  std::vector<std::string> folderFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The number shown after "Erro na linha nº", or -1 when no row shows it.
  int refusedLine() const {
    const std::string label = "Erro na linha nº";
    for (int row = 1; row <= 30; ++row) {
      const std::string text = frame.rowText(frame.activeWindow(), row);
      const std::size_t at = text.find(label);
      if (at != std::string::npos) return std::stoi(text.substr(at + label.size()));
    }
    return -1;
  }
};

// The example station, one line a day from 15 March 2003 to 31 December 2004:
// ET0 (column 5) and rain (column 4) in one visit, then back to the menu the
// conversion was chosen from. Both files hold every day's value on its date
// when the run's reader takes them in, and -77 (no value) before 15 March
// 2003 and on the days that do not exist; the run's reader keeps the -77 of
// a day that exists in its day.
TEST_F(ColumnConversion, ExampleStationEt0AndRainReadBackOnTheirDates) {
  const fs::path examples = fs::path(ZORVAL_TEST_DATA).parent_path().parent_path().parent_path() / "examples";
  fs::copy_file(examples / "estacao_colunas.txt", dir / "estacao_colunas.txt");

  describe("estacao_colunas", 31, 3, "15-03-2003", "-1");
  frame.expect("ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO COM DADOS DIÁRIOS:");
  variable(kEt0Variable, "ec", 5);
  frame.expect("Foi criado o ficheiro com dados da evapotranspiração:");
  frame.expect("ec_ET0.txt");
  frame.clickText("<AQUI>");
  variable(kRainVariable, "pc", 4);
  frame.expect("Foi criado o ficheiro com dados da precipitação:");
  endOption();
  EXPECT_NE(convert(), 1);

  // The example's own columns, by date.
  std::map<std::pair<int, int>, double> et0, rain;
  {
    std::istringstream in(contents("estacao_colunas.txt"));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
      std::vector<std::string> cells;
      std::stringstream s(line);
      for (std::string cell; std::getline(s, cell, '\t');) {
        for (char& c : cell)
          if (c == ',') c = '.';
        cells.push_back(cell);
      }
      const int d = std::stoi(cells[0].substr(0, 2)), m = std::stoi(cells[0].substr(3, 2)),
                y = std::stoi(cells[0].substr(6, 4));
      rain[{y, dayOfYear(d, m, y)}] = std::stod(cells[3]);
      et0[{y, dayOfYear(d, m, y)}] = std::stod(cells[4]);
    }
  }
  ASSERT_EQ(et0.size(), 292u + 366u);

  const std::vector<std::string> file = lines("ec_ET0.txt");
  ASSERT_EQ(file.size(), 3u + 31u + 1u + 31u);
  EXPECT_EQ(file[0], " 31\t1");
  EXPECT_EQ(file[1], "  2\t 1\t12");
  EXPECT_EQ(file[2], " 2003");
  EXPECT_EQ(file[34], " 2004");
  for (int block = 0; block < 2; ++block) {
    const int year = 2003 + block;
    for (int d = 1; d <= 31; ++d) {
      const std::string& row = file[3u + 32u * block + d - 1];
      ASSERT_EQ(row.size(), 12u * 8u) << year << " day " << d;
      const std::vector<double> v = rowValues(row);
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(row[8 * m - 1], '\t');
        const double want = d > monthDays(m, year) ? -77.0
                            : year == 2003 && (m < 3 || (m == 3 && d < 15)) ? -77.0
                                                                            : et0[{year, dayOfYear(d, m, year)}];
        EXPECT_NEAR(v[m - 1], want, 0.001) << d << "/" << m << "/" << year;
      }
    }
  }
  // 29 February: no day in 2003, a day with its value in 2004.
  EXPECT_EQ(file[3 + 28].substr(8, 8), " -77.00\t");
  const double leapDay = et0[{2004, 31 + 29}];
  EXPECT_NEAR(rowValues(file[35 + 28])[1], leapDay, 0.001);

  struct {
    const char* name;
    int unit;
    std::map<std::pair<int, int>, double>* column;
  } files[] = {{"ec_ET0.txt", kEt0Unit, &et0}, {"pc_PRE.txt", kPrecipUnit, &rain}};
  for (const auto& f : files) {
    for (int year : {2003, 2004}) {
      const std::vector<float> days = readDailyYear(f.name, f.unit, year);
      for (int n = 1; n <= static_cast<int>(days.size()); ++n) {
        const auto at = f.column->find({year, n});
        const double want = at == f.column->end() ? -77.0 : at->second;
        EXPECT_NEAR(days[n - 1], want, 0.001) << f.name << " day " << n << " of " << year;
      }
    }
  }
}

// A cell no station can hold stops the conversion at its line, counted among
// the lines read, after a line that says why; the caller pauses; the folder
// is left as it was, an earlier ec_ET0.txt byte for byte.
TEST_F(ColumnConversion, JunkCellRefusedWithItsReasonAndNothingWritten) {
  struct Case {
    const char* what;
    std::string line;  // the fourth data line
    const char* reason;
  } cases[] = {
      {"a number the spreadsheet spoiled", "18/03/2003\t20,5\t9,5\t0,0\t1,4x",
       "ERRO! A célula \"1.4x\" não é um número"},
      {"a number too wide for the file", "18/03/2003\t20,5\t9,5\t0,0\t10000,0",
       "ET0 = 10000 mm/dia fora de -8.16 a 30 mm/dia"},
      {"more dew than the sky condenses, which no run reads", "18/03/2003\t20,5\t9,5\t0,0\t-9,4",
       "ET0 = -9.4 mm/dia fora de -8.16 a 30 mm/dia: mais orvalho do que o céu forma"},
      {"an ET0 of 31 mm/day, above the 30 no day has", "18/03/2003\t20,5\t9,5\t0,0\t31",
       "ET0 = 31 mm/dia fora de -8.16 a 30 mm/dia"},
  };
  const std::string earlier = " 31\t1\n 1\t 1\t 1\n 2001\n   1.00\t\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    // Two heading lines; the data start on line 3, the bad line is line 6.
    write("dados.txt", "Estacao\nData\tTmax\tTmin\tPrec\tET0\n" + dayLine(15, 3, 2003, 0, 1.5) + "\n" +
                           dayLine(16, 3, 2003, 0, 1.6) + "\n" + dayLine(17, 3, 2003, 0, 1.7) + "\n" + c.line + "\n" +
                           dayLine(19, 3, 2003, 0, 1.9) + "\n");
    write("ec_ET0.txt", earlier);
    const std::vector<std::string> before = folderFiles();

    frame.clickText("Opção 1: Converter ficheiros meteor. com dados em colunas para o formato ZORVAL");
    describe("dados", 31, 3, "15-03-2003", "-1");
    variable(kEt0Variable, "ec", 5, true);
    frame.expect(kPause);
    frame.click(10, 10);
    int32_t M_CONV = -1, IERR = -1;
    CONVERSAO_DADOS_MET(rt, M_CONV, IERR);
    EXPECT_EQ(frame.pendingEvents(), 0u);
    // The line as an editor shows it, and the column.
    EXPECT_EQ(refusedLine(), 6);
    EXPECT_TRUE(screenShows("Erro na linha nº 6, coluna 5"));
    EXPECT_TRUE(screenShows(c.reason));
    EXPECT_EQ(contents("ec_ET0.txt"), earlier);
    EXPECT_EQ(folderFiles(), before);

    // CONVERTMET itself gives status 1.
    describe("dados", 31, 3, "15-03-2003", "-1");
    variable(kEt0Variable, "ec", 5, true);
    EXPECT_EQ(convert(), 1);
    EXPECT_EQ(contents("ec_ET0.txt"), earlier);
  }
}

// A cell without a value is a gap in the record: -77 (no value) is written at
// its date, the values around it are written as they are, the conversion goes
// on to the file's end, and the screen names each gap's line and date.
TEST_F(ColumnConversion, MissingCellsBecomeMinus77WithTheirDates) {
  struct Case {
    const char* what;
    std::string cell;  // column 5 of the line of 18 March (line 5 of the file)
  } cases[] = {
      {"a blank cell", " "},        {"a text", "n/d"},
      {"-77", "-77"},               {"a missing observation", "-999"},
      {"an empty cell", ""},        {"a spreadsheet's error", "#N/D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "ec_ET0.txt");
    // 15 to 20 March; 18 March as the case says, 20 March a line one cell short.
    std::string data = "Data\tTmax\tTmin\tPrec\tET0\n";
    data += dayLine(15, 3, 2003, 0, 1.5) + "\n" + dayLine(16, 3, 2003, 0, 1.6) + "\n" +
            dayLine(17, 3, 2003, 0, 1.7) + "\n" + "18/03/2003\t20,5\t9,5\t0,0\t" + c.cell + "\n" +
            dayLine(19, 3, 2003, 0, 1.9) + "\n" + "20/03/2003\t20,5\t9,5\t0,0\n" + dayLine(21, 3, 2003, 0, 2.1) +
            "\n";
    write("dados.txt", data);
    describe("dados", 31, 2, "15-03-2003", "-1");
    variable(kEt0Variable, "ec", 5);
    frame.expect("ATENÇÃO ! 2 valores em falta, escritos -77 (sem valor):");
    frame.expect("linha nº 5: 18/03/2003");
    frame.expect("linha nº 7: 20/03/2003");
    endOption();
    EXPECT_EQ(convert(), 2);
    // One year, March only: rows are the days.
    const std::vector<std::string> file = lines("ec_ET0.txt");
    ASSERT_EQ(file.size(), 3u + 31u);
    EXPECT_EQ(file[1], "  1\t 3\t 3");
    EXPECT_EQ(file[3 + 16], "   1.70\t");
    EXPECT_EQ(file[3 + 17], " -77.00\t");
    EXPECT_EQ(file[3 + 18], "   1.90\t");
    EXPECT_EQ(file[3 + 19], " -77.00\t");
    EXPECT_EQ(file[3 + 20], "   2.10\t");
    // The run's reader takes the file and keeps each gap on its day.
    const std::vector<float> y = readDailyYear("ec_ET0.txt", kEt0Unit, 2003);
    const int march18 = dayOfYear(18, 3, 2003);
    EXPECT_NEAR(y[march18 - 2], 1.7, 0.001);
    EXPECT_EQ(y[march18 - 1], -77.0f);
    EXPECT_NEAR(y[march18], 1.9, 0.001);
  }
}

// Gaps in a monthly and a ten-day column are named by their month and
// ten-day period, every one: past the ten the screen keeps for them under
// the file's name, on screens of their own, a pause each.
TEST_F(ColumnConversion, MissingPeriodsNamedAndCounted) {
  write("dados.txt", "Periodo\tValor\n1\t1,0\n2\t\n3\t3,0\n");
  describe("dados", 1, 2, "2003 12", "-1");
  variable(kRainVariable, "pm", 2);
  frame.expect("ATENÇÃO ! 1 valor em falta, escrito -77 (sem valor):");
  frame.expect("linha nº 3: 01/2004");
  endOption();
  EXPECT_EQ(convert(), 2);
  EXPECT_EQ(lines("pm_PRE.txt")[4], " -77.00\t   3.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t "
                                    "-77.00\t -77.00\t -77.00\t");

  // Ten-day periods from the 2nd of February: twelve gaps from line 3 on.
  std::string data = "Periodo\tValor\n1\t1,0\n";
  for (int i = 0; i < 12; ++i) data += "x\tn/d\n";
  write("dados.txt", data);
  describe("dados", 3, 2, "2003 5", "-1");
  variable(kRainVariable, "pd", 2);
  frame.expect("ATENÇÃO ! 12 valores em falta, escritos -77 (sem valor):");
  frame.expect("linha nº 3: 3º decêndio de 02/2003");
  frame.expect("linha nº 12: 3º decêndio de 05/2003");
  frame.expect("linha nº 13: 1º decêndio de 06/2003");
  frame.expect("linha nº 14: 2º decêndio de 06/2003");
  frame.click(10, 10);  // the one screen of the twelve
  // The question under the note's last screen stands without the pause's line.
  frame.atWait([this] {
    bool question = false, pause = false;
    for (const std::string& l : frame.screenLines(kScreenWindow)) {
      question = question || l.find("<AQUI> para acabar") != std::string::npos;
      pause = pause || l.find("Click no mouse para continuar") != std::string::npos;
    }
    EXPECT_TRUE(question);
    EXPECT_FALSE(pause);
  });
  endOption();
  EXPECT_EQ(convert(), 2);
}

// Every separator counts: a line whose date cell is empty still gives its
// fifth cell to column 5, and the next lines are not shifted.
TEST_F(ColumnConversion, EmptyFirstCellKeepsTheColumns) {
  write("dados.txt", "Data\tTmax\tTmin\tPrec\tET0\n" + dayLine(1, 6, 2003, 0, 4.1) + "\n\t21,0\t10,0\t0,0\t4,2\n" +
                         dayLine(3, 6, 2003, 0, 4.3) + "\n");
  describe("dados", 31, 2, "01-06-2003", "-1");
  variable(kEt0Variable, "ec", 5);
  endOption();
  EXPECT_NE(convert(), 1);
  const std::vector<std::string> file = lines("ec_ET0.txt");
  ASSERT_EQ(file.size(), 3u + 31u);
  EXPECT_EQ(file[1], "  1\t 6\t 6");
  EXPECT_EQ(file[3], "   4.10\t");
  EXPECT_EQ(file[4], "   4.20\t");
  EXPECT_EQ(file[5], "   4.30\t");
  EXPECT_EQ(file[6], " -77.00\t");  // after the last value: no value
  EXPECT_EQ(file[33], " -77.00\t");
}

// Replies outside their limits are asked again: a column past the 30 cells
// a line is split into, a number of lines below -1, start dates the calendar
// lacks (29 February only in a year divisible by 4). 29-02-2004 is taken and
// the file starts on that day.
TEST_F(ColumnConversion, RepliesOutsideTheirLimitsAskedAgain) {
  write("dados.txt", dailyData(29, 2, 2004, 3));
  frame.type("dados");
  frame.type("31");
  frame.type("2");
  frame.type("31-04-2003");
  frame.type("29-02-2003");
  frame.type("29-02-2004");
  frame.type("-2");
  frame.type("-1");
  frame.expect("Clik <SIM> se os dados estão correctos <NÃO> para alterar");
  frame.clickText("<SIM>");
  frame.clickText(kEt0Variable);
  frame.type("ec");
  frame.type("31");
  frame.type("5");
  endOption();
  EXPECT_NE(convert(), 1);

  // Three days from 29 February 2004, valued 0.01, 0.02, 0.03.
  const std::vector<std::string> file = lines("ec_ET0.txt");
  ASSERT_EQ(file.size(), 3u + 31u);
  EXPECT_EQ(file[1], "  1\t 2\t 3");
  EXPECT_EQ(file[2], " 2004");
  // Before 29 February and after 2 March: -77, no value.
  EXPECT_EQ(file[3 + 0], " -77.00\t   0.02\t");
  EXPECT_EQ(file[3 + 1], " -77.00\t   0.03\t");
  EXPECT_EQ(file[3 + 2], " -77.00\t -77.00\t");
  EXPECT_EQ(file[3 + 27], " -77.00\t -77.00\t");
  EXPECT_EQ(file[3 + 28], "   0.01\t -77.00\t");
  EXPECT_EQ(file[3 + 29], " -77.00\t -77.00\t");
}

// Ten-day and monthly series on their calendar: the periods before the first
// value and after the last hold -77 (no value), a series whose last value is December or
// the 36th ten-day period ends in that value's year, whether it ends with the
// file or with the number of lines asked for.
TEST_F(ColumnConversion, TenDayAndMonthlySeriesOnTheirCalendar) {
  struct Case {
    const char* what;
    int step;
    const char* start;
    int fileLines;
    const char* lines;
    int firstIndex;  // the place of value 1: month or ten-day number of 2003
    int values;      // values read
  } cases[] = {
      {"monthly to December 2004, the file's end", 1, "2003 1", 24, "-1", 1, 24},
      {"monthly to December 2004, the lines asked for", 1, "2003 1", 30, "24", 1, 24},
      {"monthly from May to February", 1, "2003 5", 10, "-1", 5, 10},
      {"ten-day to the 36th period of 2004", 3, "2003 1", 72, "-1", 1, 72},
      {"ten-day across the year's end", 3, "2003 35", 4, "-1", 35, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "pm_PRE.txt");  // each case writes a new file, unasked
    write("dados.txt", periodData(c.fileLines));
    describe("dados", c.step, 2, c.start, c.lines);
    variable(kRainVariable, "pm", 2);
    endOption();
    EXPECT_NE(convert(), 1);

    const std::vector<std::string> file = lines("pm_PRE.txt");
    const int periods = c.step == 3 ? 36 : 12;
    EXPECT_EQ(file[0], c.step == 3 ? "    3\t1" : "    1\t1");
    EXPECT_EQ(file[1], "  2\t 1\t12");
    EXPECT_EQ(file[2], " 2003");
    // Monthly: one row a year after the first year alone; ten-day: each
    // year's three rows after its year.
    std::size_t at = 3;
    for (int year = 2003; year <= 2004; ++year) {
      if (c.step == 3 && year == 2004) {
        EXPECT_EQ(file[at++], " 2004");
      }
      for (int k = 1; k <= c.step; ++k, ++at) {
        ASSERT_LT(at, file.size());
        const std::vector<double> v = rowValues(file[at]);
        ASSERT_EQ(v.size(), 12u);
        for (int m = 1; m <= 12; ++m) {
          const int place = (year - 2003) * periods + (c.step == 3 ? 3 * (m - 1) + k : m);
          const int n = place - c.firstIndex + 1;
          EXPECT_EQ(v[m - 1], n >= 1 && n <= c.values ? n : -77.0) << year << " row " << k << " month " << m;
        }
      }
    }
    EXPECT_EQ(at, file.size());
  }
  // The May-to-February series by hand.
  fs::remove(dir / "pm_PRE.txt");
  write("dados.txt", periodData(10));
  describe("dados", 1, 2, "2003 5", "-1");
  variable(kRainVariable, "pm", 2);
  endOption();
  EXPECT_NE(convert(), 1);
  EXPECT_EQ(lines("pm_PRE.txt"),
            (std::vector<std::string>{
                "    1\t1", "  2\t 1\t12", " 2003",
                " -77.00\t -77.00\t -77.00\t -77.00\t   1.00\t   2.00\t   3.00\t   4.00\t   5.00\t   6.00\t   7.00\t   8.00\t",
                "   9.00\t  10.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t -77.00\t"}));
}

// A column that covers some years in part: the mean year of the file takes,
// slot by slot, the years that hold a value there. Monthly values 1 to 26
// from January 2002 to February 2004: March to December are the mean of 2002
// and 2003, (m + 12 + m) / 2; January and February the mean of the three
// years, (1 + 13 + 25) / 3 = 13 and (2 + 14 + 26) / 3 = 14. With the months
// after February 2004 read as 0, March would be (3 + 15 + 0) / 3 = 6.
TEST_F(ColumnConversion, TheMeanYearOfAPartlyCoveredFileTakesTheYearsThatHoldValues) {
  write("dados.txt", periodData(26));
  describe("dados", 1, 2, "2002 1", "-1");
  variable(kRainVariable, "pm", 2);
  endOption();
  EXPECT_NE(convert(), 1);
  // Read on a unit of neither ET0 nor rain: the values as the file holds them,
  // per month, without the ET0 limit they pass.
  constexpr int kAsGiven = 7;
  ASSERT_EQ(rt.units.open(kAsGiven, "pm_PRE.txt", FileStatus::Old), IoStatus::Ok);
  int32_t step = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
  ASSERT_EQ(rt.units.readFree(kAsGiven, step), IoStatus::Ok);
  ASSERT_EQ(rt.units.readFree(kAsGiven, nano, m1, m2), IoStatus::Ok);
  ASSERT_EQ(rt.units.readFree(kAsGiven, ian), IoStatus::Ok);
  ASSERT_EQ(nano, 3);
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2005);
  SOMADI(cal, step);
  FArray<float, 376> V{};
  SERIES_SPAN span;
  int32_t IERR = -1;
  LEMET(rt, CLIMATE_FILE{kAsGiven, step, m1, m2, nano, ian, "pm_PRE.txt"},
        CLIMATE_YEAR_ASKED{kReadForRun, ian + nano, 0, 0}, cal, V, span, IERR);
  rt.units.close(kAsGiven);
  ASSERT_EQ(IERR, 0);
  EXPECT_FLOAT_EQ(V(1), 13.0f);
  EXPECT_FLOAT_EQ(V(2), 14.0f);
  for (int m = 3; m <= 12; ++m) EXPECT_FLOAT_EQ(V(m), static_cast<float>(m + 6)) << m;
}

// A daily series within its start year keeps its months: 15 November to
// 31 December 2003 is one year of November and December.
TEST_F(ColumnConversion, DailySeriesEndingWithItsYearKeepsItsMonths) {
  EXPECT_NE(convertDaily("15-11-2003", 47, "-1", "ec"), 1);
  const std::vector<std::string> file = lines("ec_ET0.txt");
  ASSERT_EQ(file.size(), 3u + 31u);
  EXPECT_EQ(file[1], "  1\t11\t12");
  EXPECT_EQ(file[2], " 2003");
  // ET0 of the i-th day is 0.01 i: 15 November 0.01, 1 December 0.17; the
  // days of November before the first value hold no value.
  EXPECT_EQ(file[3 + 0], " -77.00\t   0.17\t");
  EXPECT_EQ(file[3 + 13], " -77.00\t   0.30\t");
  EXPECT_EQ(file[3 + 14], "   0.01\t   0.31\t");
  EXPECT_EQ(file[3 + 29], "   0.16\t   0.46\t");
  EXPECT_EQ(file[3 + 30], " -77.00\t   0.47\t");
}

// Rows of TABs alone (what a spreadsheet saves after its data) end the
// series like an empty line: three days are written, and the rows after a
// row of TABs in the middle are not read, as after an empty line.
TEST_F(ColumnConversion, RowsOfTabsAloneEndTheSeries) {
  const char* const after[] = {
      "\t\t\t\t\n\t\t\t\t\n",
      "\t \t\t\t\n",
      "\t\t\t\t\n" "04/06/2003\t1\t1\t1\t9,99\n",
      "\n" "04/06/2003\t1\t1\t1\t9,99\n",
  };
  for (const char* rows : after) {
    fs::remove(dir / "ec_ET0.txt");  // each case writes a new file, unasked
    write("dados.txt", dailyData(1, 6, 2003, 3) + rows);
    describe("dados", 31, 2, "01-06-2003", "-1");
    variable(kEt0Variable, "ec", 5);
    endOption();
    EXPECT_EQ(convert(), 2) << rows;
    const std::vector<float> y = readDailyYear("ec_ET0.txt", kEt0Unit, 2003);
    const int june1 = dayOfYear(1, 6, 2003);
    // ET0 of the i-th line is 0.01 i; no value after the third day.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(y[june1 + i - 2], 0.01 * i, 0.001) << rows << i;
    EXPECT_EQ(y[june1 + 2], -77.0f) << rows;
  }
}

// A second conversion to the same file, shorter than the first, leaves no
// value of the first: 40 days from 1 December 2003 after 100.
TEST_F(ColumnConversion, ShorterSecondConversionLeavesNothingOfTheFirst) {
  EXPECT_NE(convertDaily("01-12-2003", 100, "-1", "ec"), 1);
  EXPECT_NE(convertDaily("01-12-2003", 40, "-1", "ec", 5, true), 1);
  const std::vector<float> y2004 = readDailyYear("ec_ET0.txt", kEt0Unit, 2004);
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(y2004[n - 1], 0.01 * (31 + n), 0.001) << n;
  for (int n = 10; n <= 366; ++n) EXPECT_EQ(y2004[n - 1], -77.0f) << n;
  const std::vector<float> y2003 = readDailyYear("ec_ET0.txt", kEt0Unit, 2003);
  EXPECT_NEAR(y2003[364], 0.31, 0.001);
  EXPECT_EQ(y2003[334 - 1], -77.0f);
}

// A data file with nothing to read from the first line given, or a series
// past the 99 years that a file can hold, writes nothing and says why; 99
// years are written whole.
TEST_F(ColumnConversion, NothingToReadOrTooManyYearsWritesNothing) {
  struct Case {
    const char* what;
    std::string data;
    int firstLine;
    const char* message;
  } cases[] = {
      {"first line past the end", periodData(5), 9, "ERRO! O ficheiro não tem dados a partir da linha 9:"},
      {"an empty first data line", "Periodo\tValor\n\n1\t1,0\n", 2, "ERRO! O ficheiro não tem dados a partir da linha 2:"},
      {"a hundredth year", periodData(99 * 12 + 1), 2, "ERRO! A série passa dos 99 anos que o ficheiro pode guardar:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("dados.txt", c.data);
    describe("dados", 1, c.firstLine, "1900 1", "-1");
    variable(kRainVariable, "pm", 2);
    EXPECT_EQ(convert(), 1);
    EXPECT_TRUE(screenShows(c.message));
    EXPECT_FALSE(fs::exists(dir / "pm_PRE.txt"));
  }
  // The heading line comes first: the 1189th value stands on line 1190.
  EXPECT_EQ(refusedLine(), 99 * 12 + 2);

  write("dados.txt", periodData(99 * 12));
  describe("dados", 1, 2, "1900 1", "-1");
  variable(kRainVariable, "pm", 2);
  endOption();
  EXPECT_NE(convert(), 1);
  const std::vector<std::string> file = lines("pm_PRE.txt");
  ASSERT_EQ(file.size(), 3u + 99u);
  EXPECT_EQ(file[1], " 99\t 1\t12");
  EXPECT_EQ(rowValues(file.back()).back(), 99.0 * 12);
}

// "?" at the data-file prompt lists the folder's text files by their whole
// names, and the one picked is read.
TEST_F(ColumnConversion, ChooserPicksTheWholeFileName) {
  write("b_ET0.txt", "1\n1 1 12\n2000\n");
  write("notas.csv", "x\n");
  write("dados_dia.txt", dailyData(1, 1, 2003, 2));
  frame.type("?");
  frame.expect("b_ET0.txt");
  frame.clickText("dados_dia.txt");
  frame.click(7, 30);
  frame.type("31");
  frame.type("2");
  frame.type("01-01-2003");
  frame.type("-1");
  frame.clickText("<SIM>");
  variable(kEt0Variable, "ec", 5);
  endOption();
  EXPECT_NE(convert(), 1);
  EXPECT_EQ(lines("ec_ET0.txt")[3], "   0.01\t");
  EXPECT_EQ(lines("ec_ET0.txt")[4], "   0.02\t");
}

// Another variable goes to the name typed, ".txt" added. Named like the data
// file it would replace the file it reads: refused, the name asked again, the
// data file left as it was. A code or a name that leaves the data folder is
// refused as well.
TEST_F(ColumnConversion, AnOutputThatWouldReplaceTheDataFileOrLeaveTheFolderIsRefused) {
  const std::string data = dailyData(1, 1, 2003, 3);
  write("dados.txt", data);
  describe("dados", 31, 2, "01-01-2003", "-1");
  frame.clickText(kOtherVariable);
  frame.type("dados");
  frame.expect("ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:");
  frame.type("DADOS.txt");  // letter case aside, the same file
  frame.expect("ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:");
  frame.type("../fora/dados");
  frame.expect("ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":");
  frame.type("tmax");
  frame.expect("Coluna onde está a variável meteorológic");
  frame.type("2");
  frame.expect("Foi criado o ficheiro de dados:");
  frame.clickText("<AQUI>");
  frame.clickText(kEt0Variable);
  frame.type("../fora/ec");
  frame.expect("ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":");
  frame.type("/etc/ec");
  frame.expect("ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":");
  frame.type("ec");
  frame.type("5");
  endOption();
  EXPECT_NE(convert(), 1);
  EXPECT_EQ(contents("dados.txt"), data);
  EXPECT_EQ(lines("tmax.txt")[3], "  20.50\t");
  EXPECT_EQ(lines("ec_ET0.txt")[3], "   0.01\t");
  EXPECT_FALSE(fs::exists(dir.parent_path() / "fora"));
  EXPECT_FALSE(fs::exists("/etc/ec_ET0.txt"));
}

// An output that exists already: the question comes first; <NÃO> asks for
// another code and leaves the file as it was, <SIM> writes it over.
TEST_F(ColumnConversion, AnExistingOutputIsWrittenOverOnlyAfterTheQuestion) {
  write("dados.txt", dailyData(1, 1, 2003, 3));
  const std::string earlier = " 31\t1\n 1\t 1\t 1\n 2001\n   1.00\t\n";
  write("ec_ET0.txt", earlier);
  describe("dados", 31, 2, "01-01-2003", "-1");
  frame.clickText(kEt0Variable);
  frame.type("ec");
  frame.expect("ATENÇÃO ! O ficheiro ec_ET0.txt");
  frame.expect("Clik <SIM> para alterar o ficheiro existente <NÃO> panter");
  frame.clickText("<NÃO>");
  frame.type("novo");
  frame.type("5");
  frame.expect("Foi criado o ficheiro com dados da evapotranspiração:");
  frame.clickText("<AQUI>");
  variable(kEt0Variable, "ec", 5, true);
  endOption();
  EXPECT_NE(convert(), 1);
  EXPECT_EQ(lines("novo_ET0.txt")[3], "   0.01\t");
  EXPECT_EQ(lines("ec_ET0.txt")[3], "   0.01\t");
}

// The date of each line, where the line holds one, must be the day its value
// is given: a day missing or written twice, a start date one day off, or a
// file of one date stops the conversion at the first line that differs, as an
// editor numbers it, and nothing is written.
TEST_F(ColumnConversion, ALineWhoseDateIsNotItsDayStopsTheConversion) {
  auto days = [](std::vector<std::array<int, 3>> dates) {
    std::string text = "Data\tTmax\tTmin\tPrec\tET0\n";
    for (const auto& d : dates) text += dayLine(d[0], d[1], d[2], 0, 1.0) + "\n";
    return text;
  };
  struct Case {
    const char* what;
    std::string data;
    const char* start;
    int line;
    const char* found;
    const char* expected;
  } cases[] = {
      {"20/03 missing", days({{18, 3, 2003}, {19, 3, 2003}, {21, 3, 2003}, {22, 3, 2003}}), "18-03-2003", 4,
       "21/03/2003", "20/03/2003"},
      {"19/03 twice", days({{18, 3, 2003}, {19, 3, 2003}, {19, 3, 2003}, {20, 3, 2003}}), "18-03-2003", 4,
       "19/03/2003", "20/03/2003"},
      {"start one day off", days({{18, 3, 2003}, {19, 3, 2003}}), "17-03-2003", 2, "18/03/2003", "17/03/2003"},
      {"every date 01/01/1990", days({{1, 1, 1990}, {1, 1, 1990}, {1, 1, 1990}}), "01-01-1990", 3, "01/01/1990",
       "02/01/1990"},
      {"across the year's end", days({{30, 12, 2003}, {31, 12, 2003}, {2, 1, 2004}}), "30-12-2003", 4,
       "02/01/2004", "01/01/2004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("dados.txt", c.data);
    describe("dados", 31, 2, c.start, "-1");
    variable(kEt0Variable, "ec", 5);
    EXPECT_EQ(convert(), 1);
    EXPECT_EQ(refusedLine(), c.line);
    EXPECT_TRUE(screenShows(std::string("ERRO! A data da linha não é a do seu valor: ") + c.found));
    EXPECT_TRUE(screenShows(std::string("o valor desta linha é o de ") + c.expected));
    EXPECT_FALSE(fs::exists(dir / "ec_ET0.txt"));
  }
  // Dates as yyyy-mm-dd and a year of two digits are read as well.
  write("dados.txt", "Data\tET0\n2003-03-18\t1,0\n2003-03-19\t2,0\n20.03.03\t3,0\n");
  describe("dados", 31, 2, "18-03-2003", "-1");
  variable(kEt0Variable, "ec", 2);
  endOption();
  EXPECT_NE(convert(), 1);
  const std::vector<std::string> file = lines("ec_ET0.txt");
  ASSERT_EQ(file.size(), 3u + 31u);
  EXPECT_EQ(file[3 + 17], "   1.00\t");
  EXPECT_EQ(file[3 + 18], "   2.00\t");
  EXPECT_EQ(file[3 + 19], "   3.00\t");
}

// The ways back: 0 at the column asks the output code again, 0 there and
// <NÃO> at the description start the description again, and 0 at the data
// file leaves with status 0 and no file.
TEST_F(ColumnConversion, WaysBackLeaveNoFile) {
  write("dados.txt", dailyData(1, 1, 2003, 3));
  describe("dados", 31, 2, "01-01-2003", "-1");
  variable(kEt0Variable, "ec", 0);
  frame.type("0");
  frame.expect("Característica do ficheiro com dados em coluna:");
  frame.type("dados");
  frame.type("0");  // the time step: back to the data file
  frame.type("dados");
  frame.type("31");
  frame.type("2");
  frame.type("00-01-2003");  // day 0: back to the first line
  frame.type("2");
  frame.type("01-01-2003");
  frame.type("0");  // the number of lines: back to the date
  frame.type("01-01-2003");
  frame.type("-1");
  frame.clickText("<NÃO>");
  frame.expect("Característica do ficheiro com dados em coluna:");
  frame.type("0");
  EXPECT_EQ(convert(), 0);
  EXPECT_EQ(folderFiles(), std::vector<std::string>{"dados.txt"});
}

// A file the disk will not take (here a folder of that name) is reported,
// and the variable menu comes back with nothing written.
TEST_F(ColumnConversion, UnwritableOutputReportedAndNothingWritten) {
  write("dados.txt", dailyData(1, 1, 2003, 3));
  fs::create_directories(dir / "ec_ET0.txt");
  describe("dados", 31, 2, "01-01-2003", "-1");
  variable(kEt0Variable, "ec", 5);
  frame.expect("ERRO ! Não foi possível escrever o ficheiro:");
  frame.click(10, 10);
  frame.expect("ESCOLHA DA VARIÀVEL DO FICHEIRO METEOROLÓGICO COM DADOS DIÁRIOS:");
  frame.clickText(kLeaveVariable);
  frame.type("0");
  EXPECT_EQ(convert(), 0);
  EXPECT_TRUE(fs::is_directory(dir / "ec_ET0.txt"));
  EXPECT_EQ(folderFiles(), (std::vector<std::string>{"dados.txt", "ec_ET0.txt"}));
}

}  // namespace

// Another variable may be below zero: a minimum temperature of -1.5 and the
// -77 a spreadsheet might hold are written as they are, not refused like a
// negative ET0 or rain.
TEST_F(ColumnConversion, AnotherVariableKeepsNegativeValues) {
  write("dados.txt", "Data\tTmin\n01/01/2003\t-1,5\n02/01/2003\t-77\n03/01/2003\t2,0\n");
  describe("dados", 31, 2, "01-01-2003", "-1");
  frame.clickText(kOtherVariable);
  frame.type("tmin");
  frame.type("2");
  endOption();
  EXPECT_NE(convert(), 1);
  const std::vector<std::string> file = lines("tmin.txt");
  ASSERT_EQ(file.size(), 3u + 31u);
  EXPECT_EQ(file[3], "  -1.50\t");
  EXPECT_EQ(file[4], " -77.00\t");
  EXPECT_EQ(file[5], "   2.00\t");
}
