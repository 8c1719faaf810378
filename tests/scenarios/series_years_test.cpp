// Series of years of a crop whose sowing or harvest lies at a year's edge
// (28/02 to 1/03, a season across the end of December, a season of a whole
// year from 1/03, a sowing 29/02), on Beja's monthly and ten-day files
// (1995-2004) and its daily files (2019-2020): each year of the series runs
// once, in order, its row of the series table names it, and the summary
// names the first and the last year run, and each year alone runs the
// season of its row.
//
// The figures by hand: relvado of Kc 0.95 all season, rain-fed, so that ETm
// is 0.95 x the ET0 of the season's days, the season ending at the start of
// its harvest day. Each day takes the ET0 of its month (monthly files), of
// its ten-day period (ten-day files) or its own (daily files), read from the
// fixture's files below. The days run, by the calendar of each year:
// - 28/02 to 1/03: 28/02 and 29/02 in a year with 29 February, 28/02 alone
//   in another (monthly 1996: 2 x 0.95 x 1.70 = 3.23; 1997: 0.95 x 1.48 =
//   1.406; ten-day 1996: 2 x 0.95 x 1.80 (last period of February) = 3.42;
//   daily 2020: 0.95 x (1.52 + 1.53) = 2.8975).
// - 15/01 to 31/10 of the year (monthly 1996: 0.95 x (17 x 0.98 + 29 x 1.70
//   + 31 x 2.40 + 30 x 3.21 + 31 x 4.72 + 30 x 6.32 + 31 x 6.70 + 31 x 5.88
//   + 30 x 4.82 + 30 x 2.55) = 1124.48).
// - 31/12 to 1/01, and 1/03 to 28/02, cross the files' year: the run takes
//   copies of the files that begin in the sowing's month, whose years are
//   named by the February they hold, so the row of 1996 is 31/12/1995
//   (monthly 0.95 x 0.92 = 0.874), and 1/03/1995 to 27/02/1996.
// - 29/02 to 31/01: the season sown in the February of the year named, on
//   copies from February (their year named by its February): 29/02/1996 to
//   30/01/1997, 1/03/1997 (29/02 counted on) to 30/01/1998 (ten-day 1997:
//   1139.08, 1999: 1138.85, 2000: 1187.38).
// - 29/02 to 30/02: both in the year named, 30/02 counted on as JULIAN
//   counts it: 29/02 to 1/03 in 1996, 1/03 to 2/03 in 1997, one day each.
// - 29/02 to 28/02: the season runs into the next February; in a year
//   without 29 February it is sown on 1/03 and runs to 27/02 of the next
//   year, on the copies from March whose year is named by that February
//   (ten-day 1997: 1180.38, 1999: 1179.17); in 1996 no twelve months hold
//   29/02/1996 to 27/02/1997.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/script/script_frame.h"
#include "frame/script/script_runner.h"
#include "scenario_support.h"
#include "shell/main_program.h"
#include "shell/startup.h"
#include "temp_folder.h"

using namespace zorval;
namespace chr = std::chrono;

namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(ZORVAL_FIXTURES_DIR) + "/datas_gemeas";

enum class Step { Monthly, TenDay, Daily };

// The ET0 of each day of a station file of the fixture, as its format holds
// it: a heading line, the number of years and the months, the first year's
// line, then for each year one row (monthly), three rows (one per ten-day
// period) or 31 rows (one per day of the month) of the twelve months; a
// year's line may stand before each year's rows.
class Et0Days {
 public:
  Et0Days(const std::string& file, Step step) : step_(step) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    const int rows = step == Step::Monthly ? 1 : step == Step::TenDay ? 3 : 31;
    int y = 0, r = 0;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::vector<double> values;
      for (double v = 0; fields >> v;) values.push_back(v);
      if (values.size() == 1) {
        y = static_cast<int>(values[0]);
        r = 0;
        continue;
      }
      if (values.size() != 12) continue;
      if (++r > rows) {
        ++y;
        r = 1;
      }
      for (int m = 1; m <= 12; ++m) table_[{y, r, m}] = values[static_cast<std::size_t>(m - 1)];
    }
  }
  double of(chr::year_month_day d) const {
    const int y = static_cast<int>(d.year());
    const int m = static_cast<int>(static_cast<unsigned>(d.month()));
    const int day = static_cast<int>(static_cast<unsigned>(d.day()));
    const int row = step_ == Step::Monthly ? 1 : step_ == Step::TenDay ? std::min(3, (day - 1) / 10 + 1) : day;
    return table_.at({y, row, m});
  }
  // 0.95 x the ET0 of the days from `first` to the day before `harvest`.
  double etm(chr::year_month_day first, chr::year_month_day harvest) const {
    double sum = 0;
    for (chr::sys_days d = first; d < chr::sys_days(harvest); d += chr::days(1)) sum += of(chr::year_month_day(d));
    return 0.95 * sum;
  }

 private:
  Step step_;
  std::map<std::tuple<int, int, int>, double> table_;
};

chr::year_month_day date(int y, unsigned m, unsigned d) { return chr::year{y} / chr::month{m} / chr::day{d}; }

// A sowing written 29/02 in year y: that day, or 1/03 in a year without it.
chr::year_month_day sowing29(int y) { return chr::year{y}.is_leap() ? date(y, 2, 29) : date(y, 3, 1); }

// The days a season of the table runs in a year: its first day and its
// harvest day, worked from the calendar of that year (above).
struct Season {
  chr::year_month_day first;
  chr::year_month_day harvest;
};

struct Pair {
  const char* name;
  const char* sowing;   // as the crop file holds it
  const char* harvest;
  Season (*days)(int year);
  bool asksMoisture;  // a season of the whole calendar: the question of the moisture carried on
};

const Pair kPairs[] = {
    {"28/02 to 01/03", "28/ 2", " 1/ 3", [](int y) { return Season{date(y, 2, 28), date(y, 3, 1)}; }, false},
    {"31/12 to 01/01", "31/12", " 1/ 1", [](int y) { return Season{date(y - 1, 12, 31), date(y, 1, 1)}; }, false},
    {"15/01 to 31/10", "15/ 1", "31/10", [](int y) { return Season{date(y, 1, 15), date(y, 10, 31)}; }, false},
    // The copies from March: the year of a season is the year of the
    // February it ends in.
    {"01/03 to 28/02", " 1/ 3", "28/ 2", [](int y) { return Season{date(y - 1, 3, 1), date(y, 2, 28)}; }, true},
    // The season sown in the year named.
    {"29/02 to 31/01", "29/ 2", "31/ 1", [](int y) { return Season{sowing29(y), date(y + 1, 1, 31)}; }, false},
    {"29/02 to 30/02", "29/ 2", "30/ 2",
     [](int y) { return Season{sowing29(y), chr::year_month_day(chr::sys_days(sowing29(y)) + chr::days(1))}; },
     false},
};

struct Files {
  const char* station;
  Step step;
  std::vector<std::pair<int, int>> series;
};

const Files kFiles[] = {
    {"beja", Step::Monthly, {{1996, 1999}, {1997, 1998}, {1999, 2000}}},
    {"beja_dec", Step::TenDay, {{1996, 1999}, {1997, 1998}, {1999, 2000}}},
    {"beja_dia", Step::Daily, {{2019, 2020}}},
};

// One run of a command file of relvado with the pair's dates, rain-fed, on
// a copy of the fixture.
struct SeriesYearsRun {
  test::TempStartFolder start;
  std::ostringstream out;
  int status = -1;

  // The fixture, relvado sown and harvested on the dates given (as its file
  // holds them) and the command file qx of the years given, rain-fed.
  void prepare(const std::string& sowing, const std::string& harvest, const std::string& station,
               const std::string& years) {
    fs::copy(kFixture, start.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    start.write("cx_CUL.txt", "    3    2   A   F   \n" + sowing + "\n" + harvest +
                                  "\n  40.00  40.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n");
    start.write("qx_REG.txt",
                "Serie\ncx\nfranco\n" + station + "\n" + station + "\nqx\n" + years + "\nsequeiro\nN\nN\n");
  }

  int play(ScriptFrame& frame) {
    status = runLogic(frame, [](Frame& f) {
      INITIALSETTINGS(f);
      runZorval(f);
    }, out);
    return status;
  }

  // The whole series, to the menu of its graphs and out of the program.
  int run(const Pair& pair, const std::string& station, const std::string& years) {
    return runWritten(pair.sowing, pair.harvest, station, years, pair.asksMoisture);
  }
  int runWritten(const std::string& sowing, const std::string& harvest, const std::string& station,
                 const std::string& years, bool asksMoisture, int pausesBeforeQuestion = 1) {
    prepare(sowing, harvest, station, years);
    ScriptFrame frame;
    test::startCommandFile(frame, "qx");
    // The pauses of the run (counted-on dates, the copies' screens), then
    // the menu of the series' graphs; a click beside them at a menu does
    // nothing.
    if (asksMoisture) {
      for (int i = 0; i < pausesBeforeQuestion; ++i) frame.click(1, 1);
      frame.clickText("Opção 2: Não");
    }
    for (int i = 0; i < 8; ++i) frame.click(1, 1);
    frame.expect("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
    frame.clickText("Opção 3: Volta ao menu inicial");
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
    return play(frame);
  }

  // A run on Beja's monthly files that shows each of `screens` in turn, a
  // click ending the pause of each.
  int runThrough(const std::string& sowing, const std::string& harvest, const std::string& years,
                 const std::vector<std::string>& screens) {
    prepare(sowing, harvest, "beja", years);
    ScriptFrame frame;
    test::startCommandFile(frame, "qx");
    for (const std::string& text : screens) {
      frame.expect(text);
      frame.click(1, 1);
    }
    return play(frame);
  }

  // The series table of the report: the year and the ETm of each row.
  std::vector<std::pair<int, double>> rows() const {
    std::vector<std::pair<int, double>> r;
    std::istringstream in(start.read("qx_SAI.txt"));
    for (std::string line; std::getline(in, line);) {
      if (line.find("====>") == std::string::npos || line.find(" cx ") == std::string::npos) continue;
      std::istringstream fields(line);
      int year = 0;
      std::string crop, arrow;
      double moisture = 0, etc = 0, etm = 0;
      if (fields >> year >> crop >> arrow >> moisture >> etc >> etm) r.emplace_back(year, etm);
    }
    return r;
  }
};

std::string serieText(int first, int last) {
  return "PARA A S\xC9RIE " + std::to_string(first) + "/" + std::to_string(last);
}

}  // namespace

// Every pair, year set and time step: each year runs once, in order, named
// in its row and in the summary, with the ETm of its own days.
TEST(SeriesYears, EachYearRunsOnceInOrderWithItsOwnDays) {
  int runs = 0;
  for (const Files& files : kFiles) {
    const Et0Days et0(kFixture + "/" + files.station + "_ET0.txt", files.step);
    for (const Pair& pair : kPairs) {
      for (const auto& [first, last] : files.series) {
        const std::string years = std::to_string(first) + "-" + std::to_string(last);
        SCOPED_TRACE(std::string(pair.name) + ", " + files.station + ", " + years);
        // The daily files hold 2019 and 2020 only: a season across their
        // year's end has one year of them, 2020, and is no series.
        const bool crosses = pair.days(first).first.year() != pair.days(first).harvest.year();
        if (files.step == Step::Daily && crosses) continue;
        // A sowing 29/02 that counts on needs 29 February in the years'
        // files: the daily fixture's 2019 has none to count from; its 2020
        // is a series of one year there.
        if (files.step == Step::Daily && pair.sowing == std::string("29/ 2")) continue;
        SeriesYearsRun r;
        ++runs;
        r.run(pair, files.station, years);
        ASSERT_EQ(r.status, 0) << r.out.str();
        const auto rows = r.rows();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(last - first + 1)) << r.start.read("qx_SAI.txt");
        for (int y = first; y <= last; ++y) {
          const auto& [year, etm] = rows[static_cast<std::size_t>(y - first)];
          EXPECT_EQ(year, y);
          const Season s = pair.days(y);
          EXPECT_NEAR(etm, et0.etm(s.first, s.harvest), 0.006) << y;
        }
        EXPECT_NE(r.start.read("qx_SAI.txt").find(serieText(first, last)), std::string::npos);
      }
    }
  }
  EXPECT_EQ(runs, 6 * 3 + 6 * 3 + 2);
}

// Each year of a crop sown 29/02 run alone runs the season of its row in
// every series that holds it: the season sown in that year's February.
TEST(SeriesYears, AYearAloneRunsTheSeasonOfItsRowInASeries) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  struct Case {
    const char* harvest;
    std::vector<int> years;
    Season (*days)(int year);
  } cases[] = {
      {"31/ 1", {1996, 1997, 1998, 1999, 2000}, [](int y) { return Season{sowing29(y), date(y + 1, 1, 31)}; }},
      {"30/ 2", {1996, 1997},
       [](int y) { return Season{sowing29(y), chr::year_month_day(chr::sys_days(sowing29(y)) + chr::days(1))}; }},
      {"28/ 2", {1997, 1999}, [](int y) { return Season{date(y, 3, 1), date(y + 1, 2, 28)}; }},
  };
  for (const Case& c : cases) {
    for (int y : c.years) {
      SCOPED_TRACE(std::string("29/02 to ") + c.harvest + ", " + std::to_string(y));
      SeriesYearsRun r;
      r.prepare("29/ 2", c.harvest, "beja_dec", std::to_string(y));
      ScriptFrame frame;
      test::startCommandFile(frame, "qx");
      for (int i = 0; i < 6; ++i) frame.click(1, 1);
      frame.expect("Z) NOVO BALANÇO HIDRICO");
      frame.clickText("Opção 9");
      frame.clickText("Opção 7");
      ASSERT_EQ(r.play(frame), 0) << r.out.str();
      const std::string report = r.start.read("qx_SAI.txt");
      const Season s = c.days(y);
      char line[64];
      std::snprintf(line, sizeof line, "(ETm) =%6.1f mm", et0.etm(s.first, s.harvest));
      EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
      EXPECT_NE(report.find("Ano ===============> " + std::to_string(y)), std::string::npos);
    }
  }
}

const std::string kIncompatible = "ATENÇÃO! DADOS METEOROLOGICOS E CULTURAIS INCOMPATIVEIS";

// A sowing 29/02 whose season runs into the next February has no season
// that twelve months hold in a year with 29 February: 1996 and 2000 alone
// are refused, named so, from the sowing to the harvest as the crop file
// writes it.
TEST(SeriesYears, ASowingOf29FebruaryHarvested28FebruaryIsRefusedIn1996Named) {
  for (const char* year : {"1996", "2000"}) {
    SCOPED_TRACE(year);
    SeriesYearsRun r;
    const int next = std::stoi(year) + 1;
    EXPECT_EQ(r.runThrough("29/ 2", "28/ 2", year,
                           {std::string("O período cultural de ") + year + " não cabe em doze meses: de 29/02/" + year +
                            " a 28/02/" + std::to_string(next)}),
              14)
        << r.out.str();
  }
}

// The report of a series names every year it left out, a year of which the
// files hold no season included: sown 29/02 and harvested 31/01, 2002-2004
// on the ten-day files of 1995 to 2004 has no season of 2004 (it would end
// in January 2005); 2002 and 2003 run.
TEST(SeriesYears, TheReportNamesAYearWithNoSeasonInTheFilesAsLeftOut) {
  SeriesYearsRun r;
  ASSERT_EQ(r.runWritten("29/ 2", "31/ 1", "beja_dec", "2002-2004", false), 0) << r.out.str();
  const std::string report = r.start.read("qx_SAI.txt");
  const auto rows = r.rows();
  ASSERT_EQ(rows.size(), 2u) << report;
  EXPECT_EQ(rows[0].first, 2002);
  EXPECT_EQ(rows[1].first, 2003);
  EXPECT_NE(report.find("(n\xE3o correram nos ficheiros da s\xE9rie): 2004\n"), std::string::npos) << report;
}

namespace {

// A date as a crop file writes it, its day and month.
struct Written {
  int day;
  int month;
};

bool writtenBefore(Written a, Written b) { return a.month < b.month || (a.month == b.month && a.day < b.day); }

// A written date in year y, counted on as the calendar of y counts it
// (30/02 is 1/03 in 1996, 2/03 in 1997).
chr::year_month_day countedIn(Written w, int y) {
  const unsigned length = static_cast<unsigned>(chr::year_month_day_last(chr::year{y} / chr::month{static_cast<unsigned>(w.month)} / chr::last).day());
  if (static_cast<unsigned>(w.day) <= length) return date(y, static_cast<unsigned>(w.month), static_cast<unsigned>(w.day));
  return chr::year_month_day(chr::sys_days(date(y, static_cast<unsigned>(w.month), length)) +
                             chr::days(w.day - static_cast<int>(length)));
}

// The season of a crop sown `s` and harvested `h` (as written) in the year
// named y, by the rules of the calendar worked by hand; none where the year
// has no season (the dates meet on one day, or are written on one day, or no
// twelve months hold it).
// - A sowing written in February is sown in y's February (counted on where
//   y has no such day). A harvest written after it, in the order of the
//   year, lies in y as the calendar counts it; one written on or before it
//   lies in y + 1 and, written in February, the season runs on the twelve
//   months from March of y: counted on past them (29/02 in a common y + 1,
//   30/02) it lies on the day after their last, which the season runs to,
//   and a sowing that is a day of February leaves no twelve months for it.
// - A sowing 1/03 keeps the numbering of the copies from March: a season
//   across the year's end is named by the February it ends in, sown in
//   y - 1, a harvest past February's end on the day after it (the season
//   runs to 28/02 of a common y).
std::optional<Season> seasonByHand(Written s, Written h, int y) {
  if (s.day == h.day && s.month == h.month) return std::nullopt;
  const bool crosses = writtenBefore(h, s);
  if (s.month == 3) {
    if (!crosses) return Season{date(y, 3, 1), countedIn(h, y)};
    const chr::year_month_day harvest = countedIn(h, y);
    return Season{date(y - 1, 3, 1), harvest.month() == chr::month{3} ? date(y, 3, 1) : harvest};
  }
  const chr::year_month_day sowing = countedIn(s, y);
  if (!crosses) {
    const chr::year_month_day harvest = countedIn(h, y);
    if (chr::sys_days(harvest) <= chr::sys_days(sowing)) return std::nullopt;
    return Season{sowing, harvest};
  }
  if (h.month != 2) return Season{sowing, countedIn(h, y + 1)};
  if (sowing.month() == chr::month{2}) return std::nullopt;
  const chr::year_month_day harvest = countedIn(h, y + 1);
  return Season{sowing, harvest.month() == chr::month{3} ? date(y + 1, 3, 1) : harvest};
}

}  // namespace

// Crops sown on the days around the end of February, each year alone and
// the series 1996-1999 of the ten-day files: a year that runs gives the ETm
// of its season by hand (0.95 x the ET0 of its days), alone and in its
// series row; a year without a season is refused alone.
TEST(SeriesYears, FebruarySowingsRunTheirYearsSeasonAloneAndInTheSeries) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  const Written sowings[] = {{28, 2}, {29, 2}, {30, 2}, {1, 3}};
  const Written harvests[] = {{31, 1}, {28, 2}, {29, 2}, {30, 2}, {1, 3}, {31, 10}};
  auto written = [](Written w) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d/%2d", w.day, w.month);
    return std::string(text);
  };
  for (const Written s : sowings) {
    for (const Written h : harvests) {
      // On the copies from March the sowing counts on in the February of
      // the year named and the harvest lies in the next one, 29/02 in the
      // leap year after a common one.
      bool seriesRuns = true;
      std::map<int, double> alone;
      for (int y = 1996; y <= 1999; ++y) {
        SCOPED_TRACE(written(s) + " to " + written(h) + ", " + std::to_string(y));
        const std::optional<Season> season = seasonByHand(s, h, y);
        SeriesYearsRun r;
        r.prepare(written(s), written(h), "beja_dec", std::to_string(y));
        ScriptFrame frame;
        test::startCommandFile(frame, "qx");
        for (int i = 0; i < 6; ++i) frame.click(1, 1);
        if (season) {
          frame.expect("Z) NOVO BALANÇO HIDRICO");
          frame.clickText("Opção 9");
          frame.clickText("Opção 7");
        }
        const int status = r.play(frame);
        if (!season) {
          seriesRuns = false;
          EXPECT_NE(status, 0) << r.out.str();
          // A refusal that holds in some years only names its year.
          bool everyYear = true;
          for (int other = 1996; other <= 1999; ++other) everyYear = everyYear && !seasonByHand(s, h, other);
          if (!everyYear) {
            EXPECT_NE(r.out.str().find(std::to_string(y)), std::string::npos) << r.out.str();
          }
          continue;
        }
        ASSERT_EQ(status, 0) << r.out.str();
        const double etm = et0.etm(season->first, season->harvest);
        char line[64];
        std::snprintf(line, sizeof line, "(ETm) =%6.1f mm", etm);
        EXPECT_NE(r.start.read("qx_SAI.txt").find(line), std::string::npos) << line;
        alone[y] = etm;
      }
      if (!seriesRuns) continue;
      SCOPED_TRACE(written(s) + " to " + written(h) + ", 1996-1999");
      SeriesYearsRun r;
      // A season of the whole calendar from 1/03 (on the copies from March)
      // asks whether each year starts with the water the last one left.
      const std::optional<Season> first = seasonByHand(s, h, 1996);
      const bool whole = writtenBefore(h, s) && h.month == 2 && first && first->first.month() == chr::month{3} &&
                         first->first.day() == chr::day{1};
      // Dates counted on in 1996 are named on a screen before the copies';
      // a harvest 29/02 or 30/02 after a sowing 30/02 lies past the end of
      // the copies' year 1997, which holds 1996's season, and is named on
      // one more.
      int pauses = (s.month == 2 && s.day > 29) || (h.month == 2 && h.day > 29) ? 2 : 1;
      if (s.month == 2 && s.day == 30 && h.month == 2 && h.day >= 29) ++pauses;
      ASSERT_EQ(r.runWritten(written(s), written(h), "beja_dec", "1996-1999", whole, pauses), 0) << r.out.str();
      const auto rows = r.rows();
      ASSERT_EQ(rows.size(), 4u) << r.start.read("qx_SAI.txt");
      for (int y = 1996; y <= 1999; ++y) {
        EXPECT_EQ(rows[static_cast<std::size_t>(y - 1996)].first, y);
        EXPECT_NEAR(rows[static_cast<std::size_t>(y - 1996)].second, alone[y], 0.006) << y;
      }
    }
  }
}

// A series of a crop sown 29/02 and harvested 28/02, 1997-2001: 2000 has
// 29 February, and its season (29/02/2000 to 27/02/2001) lies in no twelve
// months of the copies from March the other years run on. 2000 is left
// out, named on the screen and in the report; the other years run, each
// with its season by hand, and the frequencies are those of the four years
// run (Weibull 20, 40, 60 and 80 %), never of an empty row.
TEST(SeriesYears, AYearThatCannotRunIsLeftOutNamedAndTheOthersAreReported) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  SeriesYearsRun r;
  ASSERT_EQ(r.runWritten("29/ 2", "28/ 2", "beja_dec", "1997-2001", true, 2), 0) << r.out.str();
  const std::string report = r.start.read("qx_SAI.txt");
  const auto rows = r.rows();
  const std::vector<int> run = {1997, 1998, 1999, 2001};
  ASSERT_EQ(rows.size(), run.size()) << report;
  for (std::size_t k = 0; k < run.size(); ++k) {
    EXPECT_EQ(rows[k].first, run[k]);
    EXPECT_NEAR(rows[k].second, et0.etm(date(run[k], 3, 1), date(run[k] + 1, 2, 28)), 0.006) << run[k];
  }
  EXPECT_NE(report.find("(n\xE3o correram nos ficheiros da s\xE9rie): 2000"), std::string::npos) << report;
  EXPECT_NE(report.find(serieText(1997, 2001)), std::string::npos);
  for (const char* frequency : {"     20.0     |", "     40.0     |", "     60.0     |", "     80.0     |"})
    EXPECT_NE(report.find(frequency), std::string::npos) << frequency;
  EXPECT_EQ(report.find("     16.7     |"), std::string::npos);
}

// The first year of a series can be left out too: sown 29/02 and harvested
// 28/02, 1996-1999, 1996 is refused (no twelve months hold 29/02/1996 to
// 27/02/1997), named, and the series runs 1997 to 1999, each year its own
// season by hand.
TEST(SeriesYears, AFirstYearThatCannotRunIsLeftOutAndTheSeriesRunsTheRest) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  SeriesYearsRun r;
  ASSERT_EQ(r.runWritten("29/ 2", "28/ 2", "beja_dec", "1996-1999", true, 6), 0) << r.out.str();
  const std::string report = r.start.read("qx_SAI.txt");
  const auto rows = r.rows();
  ASSERT_EQ(rows.size(), 3u) << report;
  for (int y = 1997; y <= 1999; ++y) {
    EXPECT_EQ(rows[static_cast<std::size_t>(y - 1997)].first, y);
    EXPECT_NEAR(rows[static_cast<std::size_t>(y - 1997)].second, et0.etm(date(y, 3, 1), date(y + 1, 2, 28)), 0.006);
  }
  EXPECT_NE(report.find("(n\xE3o correram nos ficheiros da s\xE9rie): 1996\n"), std::string::npos) << report;
  EXPECT_NE(report.find(serieText(1997, 1999)), std::string::npos);
}

// Another year asked after a run (menu Z, "Ano") on the copies made for the
// year before: a crop sown 29/02 and harvested 31/01 runs 1997 on copies
// from March (its sowing counted on to 1/03/1997), 1996 on copies from
// February (29/02/1996 a day of that year), each year's own as a run of it
// alone makes them; each asked year gives the season sown in its February,
// by hand, whichever year ran before it.
TEST(SeriesYears, AnotherYearAskedRunsItsSeasonOnItsOwnCopies) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  SeriesYearsRun r;
  r.prepare("29/ 2", "31/ 1", "beja_dec", "1997");
  ScriptFrame frame;
  test::startCommandFile(frame, "qx");
  auto toMenuZ = [&frame] {
    for (int i = 0; i < 9; ++i) frame.click(1, 1);
    frame.expect("Z) NOVO BALANÇO HIDRICO");
  };
  toMenuZ();
  for (const char* year : {"1996", "1997"}) {
    frame.clickText("Opção 2: Ano");
    // On the copies made for 1997 (from March, the copies' year after the
    // one named) the years offered are the seasons', 1995 to 2003 of the
    // files of 1995 to 2004.
    if (std::string(year) == "1996") frame.expect("- primeiro ano ====> 1995");
    frame.type(year);
    toMenuZ();
  }
  frame.clickText("Opção 9");
  frame.clickText("Opção 7");
  ASSERT_EQ(r.play(frame), 0) << r.out.str();
  const std::string report = r.start.read("qx_SAI.txt");
  std::vector<double> found;
  for (std::size_t at = report.find("(ETm) ="); at != std::string::npos; at = report.find("(ETm) =", at + 1))
    found.push_back(std::stod(report.substr(at + 7, 7)));
  const std::vector<double> byHand = {et0.etm(sowing29(1997), date(1998, 1, 31)),
                                      et0.etm(sowing29(1996), date(1997, 1, 31)),
                                      et0.etm(sowing29(1997), date(1998, 1, 31))};
  ASSERT_EQ(found.size(), byHand.size()) << report;
  for (std::size_t k = 0; k < found.size(); ++k) EXPECT_NEAR(found[k], byHand[k], 0.051) << k;
}

// A first year whose stage dates meet in it is left out where any later
// year of the series runs them, not only the next: sown 29/02 and harvested
// 1/03, 1997-2001 runs 2000 alone (a season of one day, 29/02/2000, by
// hand), each other year named as left out.
TEST(SeriesYears, AFirstYearIsLeftOutWhereALaterYearRunsTheCrop) {
  const Et0Days et0(kFixture + "/beja_dec_ET0.txt", Step::TenDay);
  SeriesYearsRun r;
  r.prepare("29/ 2", " 1/ 3", "beja_dec", "1997-2001");
  ScriptFrame frame;
  test::startCommandFile(frame, "qx");
  for (int i = 0; i < 12; ++i) frame.click(1, 1);
  frame.expect("Opção 3: Volta ao menu inicial");
  frame.clickText("Opção 3: Volta ao menu inicial");
  frame.expect("A) MENU INICIAL");
  frame.clickText("Opção 7");
  ASSERT_EQ(r.play(frame), 0) << r.out.str();
  const std::string report = r.start.read("qx_SAI.txt");
  const auto rows = r.rows();
  ASSERT_EQ(rows.size(), 1u) << report;
  EXPECT_EQ(rows[0].first, 2000);
  EXPECT_NEAR(rows[0].second, et0.etm(date(2000, 2, 29), date(2000, 3, 1)), 0.006);
  EXPECT_NE(report.find("(n\xE3o correram nos ficheiros da s\xE9rie): 1997, 1998, 1999, 2001"), std::string::npos)
      << report;
}

// A crop file refused in a series is refused as in a year alone, whatever
// year of the series first reads it: the program ends with the crop's stop
// code, 14, its reason on the screen, and never an internal error. Bad first
// stage dates are refused in the first year, alone and in a series, on the
// monthly and ten-day files; so is a file with a blank line after each of
// its lines. Sown 29/02 and harvested 1/03, 1997-2001 leaves out 1997 to
// 1999 (one day in a year without 29 February: the reader stops at the
// stage dates) and reads the rest of the file in 2000 only, where its p of
// 140 % is refused. Each case runs from a command file and with its codes
// and years typed at the prompts: the two paths share the reading of the
// crop, not the way to it.
TEST(SeriesYears, ACropFileRefusedInASeriesIsRefusedWithItsReasonInAnyYear) {
  const std::string rest = "  40.00  40.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n";
  const std::string header = "    3    2   A   F   \n";
  // The screen's text is compared in its plain letters.
  const std::string firstDate = "data das fases n";
  struct Case {
    std::string crop;
    std::vector<const char*> years;
    std::string reason;
  };
  std::string blankLines;
  for (const char* line : {"    3    2   A   F   ", " 1/ 3", "31/10", "  40.00  40.00", "   0.30   0.30", "   0.00",
                           " 5", "   0.95   0.95"})
    blankLines += std::string(line) + "\n\n";
  const std::vector<const char*> years = {"1997", "1995-1997", "1996-1999"};
  const Case cases[] = {
      {header + " abc/ 3\n31/10\n" + rest, years, firstDate},
      {header + "32/ 3\n31/10\n" + rest, years, firstDate},
      {header + " 0/ 3\n31/10\n" + rest, years, firstDate},
      {header + "15/13\n31/10\n" + rest, years, firstDate},
      {blankLines, years, firstDate},
      {header + "29/ 2\n 1/ 3\n 140.00 140.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n", {"1997-2001"},
       "fora de ]0, 100] na fase A: 140.00"},
  };
  for (const Case& c : cases) {
    for (const char* station : {"beja", "beja_dec"}) {
      for (const char* y : c.years) {
        for (const bool typed : {false, true}) {
          SCOPED_TRACE(c.crop.substr(22, 12) + " " + station + " " + y + (typed ? " typed" : " command file"));
          SeriesYearsRun r;
          r.prepare("", "", station, y);
          r.start.write("cx_CUL.txt", c.crop);
          ScriptFrame frame;
          if (typed) {
            // The crop, soil, ET0 and rain codes at their lists' prompts, the
            // output code at its own, then the years.
            frame.click(5, 5);
            frame.clickText("Opção 3");
            frame.clickText("Opção 1: Códigos dos ficheiros introduzidos pelo teclado");
            for (const char* code : {"cx", "franco", station, station}) {
              frame.clickText("<aqui>");
              frame.type(code);
            }
            frame.type("qx");
            frame.clickText("<SIM>");
            frame.expect("ESCOLHA DO ANO PARA A REALIZAÇÃO DO BALANÇO HIDRICO");
            frame.type(y);
          } else {
            test::startCommandFile(frame, "qx");
          }
          for (int i = 0; i < 12; ++i) frame.click(1, 1);
          EXPECT_EQ(r.play(frame), 14) << r.out.str();
          const std::string out = r.out.str();
          EXPECT_NE(out.find(c.reason), std::string::npos) << out;
          EXPECT_EQ(out.find("internal error"), std::string::npos) << out;
        }
      }
    }
  }
}

// A harvest counted on past the calendar's end lies on the day after its
// last, and the season runs to that last day: sown 1/03 and harvested 29/02
// or 30/02, 1997 runs on the copies of March 1996 to February 1997, to
// 28/02/1997 included (monthly, by hand 1202.02 mm); sown 30/02 (2/03 in
// 1997) and harvested 29/02, 1997 runs to 28/02/1998 included (ten-day, by
// hand 1179.76 mm). Each figure is 0.95 x the ET0 of the season's days.
TEST(SeriesYears, AHarvestPastTheCalendarsEndRunsToTheCalendarsLastDay) {
  struct Case {
    const char* sowing;
    const char* harvest;
    const char* station;
    Step step;
    Season season;  // its first day and the day after its last
    double byHand;
    const char* year = "1997";
  } cases[] = {
      {" 1/ 3", "29/ 2", "beja", Step::Monthly, {date(1996, 3, 1), date(1997, 3, 1)}, 1202.02},
      {" 1/ 3", "30/ 2", "beja", Step::Monthly, {date(1996, 3, 1), date(1997, 3, 1)}, 1202.02},
      {"30/ 2", "29/ 2", "beja_dec", Step::TenDay, {date(1997, 3, 2), date(1998, 3, 1)}, 1179.76},
      // Daily: the day after the calendar's last is no day the files must
      // hold; the season runs to 29/02/2020 included.
      {"15/ 3", "30/ 2", "beja_dia", Step::Daily, {date(2019, 3, 15), date(2020, 3, 1)}, 1222.43, "2019"},
      // A whole calendar of 366 days (March 2019 to February 2020): the
      // harvest lies on its 367th day.
      {" 1/ 3", "30/ 2", "beja_dia", Step::Daily, {date(2019, 3, 1), date(2020, 3, 1)}, 1246.00, "2020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sowing) + " to " + c.harvest + ", " + c.station);
    const Et0Days et0(kFixture + "/" + c.station + "_ET0.txt", c.step);
    const double etm = et0.etm(c.season.first, c.season.harvest);
    EXPECT_NEAR(etm, c.byHand, 0.006);
    SeriesYearsRun r;
    r.prepare(c.sowing, c.harvest, c.station, c.year);
    ScriptFrame frame;
    test::startCommandFile(frame, "qx");
    for (int i = 0; i < 6; ++i) frame.click(1, 1);
    frame.expect("Z) NOVO BALANÇO HIDRICO");
    frame.clickText("Opção 9");
    frame.clickText("Opção 7");
    ASSERT_EQ(r.play(frame), 0) << r.out.str();
    char line[64];
    std::snprintf(line, sizeof line, "(ETm) =%6.1f mm", etm);
    EXPECT_NE(r.start.read("qx_SAI.txt").find(line), std::string::npos) << line << "\n" << r.start.read("qx_SAI.txt");
  }
}
