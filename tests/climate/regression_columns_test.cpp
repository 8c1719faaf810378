// Climate matrix files laid out as dated columns, on a folder of our own:
// the whole series and its two seasons, every existing day of a daily file,
// two files paired by date, the width of large values, and the refusals that
// leave the three files as they were.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate_fixture.h"
#include "common/text_field.h"
#include "common/units.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

constexpr const char* kWhole = "output_v.txt";
constexpr const char* kSpringSummer = "output_prim_ver.txt";
constexpr const char* kAutumnWinter = "output_out_inv.txt";

// A monthly file of months 1 to 12, one row a year.
std::string monthlyFileFromYear(int firstYear, int years, float (*value)(int m, int y)) {
  std::string text = "1\n" + std::to_string(years) + " 1 12\n" + std::to_string(firstYear) + "\n";
  for (int y = firstYear; y < firstYear + years; ++y) {
    for (int m = 1; m <= 12; ++m) {
      char field[16];
      std::snprintf(field, sizeof field, "%8.2f", static_cast<double>(value(m, y)));
      text += field;
    }
    text += "\n";
  }
  return text;
}

// January 2001 is 0.90, each month half a unit more, each year ten more.
float et0OfMonth(int m, int y) { return static_cast<float>(0.9 + 0.5 * (m - 1) + 10 * (y - 2001)); }
// The second file of a pair: the same dates, five hundredths more.
float monthlyOther(int m, int y) { return et0OfMonth(m, y) + 0.05f; }

// " m- m-yyyy" and each value in F6.2 after a TAB.
std::string record(int d, int m, int y, std::vector<float> values) {
  char date[40];  // room for any three numbers, though dates take ten characters
  std::snprintf(date, sizeof date, "%2d-%2d-%4d", d, m, y);
  std::string text = date;
  for (float v : values) {
    char field[16];
    std::snprintf(field, sizeof field, "\t%6.2f", static_cast<double>(v));
    text += field;
  }
  return text;
}

class RegressionColumns : public ClimateTest {
 protected:
  void files(int n, int kind) {
    frame.type(std::to_string(n));
    frame.type(std::to_string(kind));
    frame.clickText("<SIM>");
  }
  // A code picked from the chooser's one row (the label row is 7); the codes
  // are words that the chooser's own lines do not hold.
  void pick(const std::string& code) {
    frame.clickText(code);
    frame.click(7, 24);
  }
  void pause() { frame.click(5, 5); }
  void run() {
    PREPARA_REGRESSAO(rt);
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
  // The count of record 1 and the records after it.
  std::vector<std::string> records(const char* name, std::size_t& count) const {
    std::vector<std::string> all = lines(name);
    EXPECT_FALSE(all.empty()) << name;
    if (all.empty()) return all;
    count = static_cast<std::size_t>(std::stoul(std::string(trimBlanks(all[0]))));
    return std::vector<std::string>(all.begin() + 1, all.end());
  }
};

}  // namespace

// A monthly ET0 file of 2001 and 2002: 24 dated records; April to September
// in one file and the other months in another, each in date order; the
// closing screen.
TEST_F(RegressionColumns, MonthlyFileOfTwoYears) {
  write("mensal_ET0.txt", monthlyFileFromYear(2001, 2, et0OfMonth));
  files(1, 1);
  pick("mensal");
  pause();
  run();

  std::size_t count = 0;
  const std::vector<std::string> whole = records(kWhole, count);
  EXPECT_EQ(trimBlanks(lines(kWhole)[0]), "24");
  ASSERT_EQ(whole.size(), 24u);
  EXPECT_EQ(count, 24u);
  EXPECT_EQ(whole[0], " 1- 1-2001\t  0.90");
  for (int y = 2001, i = 0; y <= 2002; ++y)
    for (int m = 1; m <= 12; ++m, ++i) EXPECT_EQ(whole[static_cast<std::size_t>(i)], record(1, m, y, {et0OfMonth(m, y)}));

  std::vector<std::string> spring, autumn;
  for (int y = 2001; y <= 2002; ++y)
    for (int m = 1; m <= 12; ++m) (m >= 4 && m <= 9 ? spring : autumn).push_back(record(1, m, y, {et0OfMonth(m, y)}));
  EXPECT_EQ(records(kSpringSummer, count), spring);
  EXPECT_EQ(count, 12u);
  EXPECT_EQ(records(kAutumnWinter, count), autumn);
  EXPECT_EQ(count, 12u);
  EXPECT_EQ(autumn[3], " 1-10-2001\t  5.40");

  EXPECT_EQ(frame.rowText(kScreenWindow, 3), "     FICHEIROS CRIADOS NESTA OPÇÃO");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 3, 6), kRed);
  EXPECT_TRUE(screenShows("Foram criados os seguintes ficheiros com os dados em coluna da evapotranspiração:"));
  EXPECT_TRUE(screenShows("output_out_inv  - série(s) com os meses de outono-inverno"));
}

// A daily file of 2003 and 2004: one record for every day the calendar holds
// (365 + 366), none for the -77 slots, in the file's order, month by month.
TEST_F(RegressionColumns, DailyFileGivesEveryExistingDay) {
  write("diario_PRE.txt", dailyFile(1, 12, {2003, 2004}));
  files(1, 2);
  pick("diario");
  pause();
  run();

  std::size_t count = 0;
  const std::vector<std::string> whole = records(kWhole, count);
  ASSERT_EQ(whole.size(), 731u);
  EXPECT_EQ(count, 731u);
  std::size_t i = 0;
  for (int y : {2003, 2004})
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= monthDays(m, y); ++d, ++i) EXPECT_EQ(whole[i], record(d, m, y, {dailyValue(d, m, y)}));
  EXPECT_EQ(whole[365 + 59], record(29, 2, 2004, {dailyValue(29, 2, 2004)}));
  // April to September: 183 days a year.
  EXPECT_EQ(records(kSpringSummer, count).size(), 366u);
  EXPECT_EQ(count, 366u);
  EXPECT_EQ(records(kAutumnWinter, count).size(), 365u);
  EXPECT_TRUE(screenShows("Foram criados os seguintes ficheiros com os dados em coluna da precipitação:"));
}

// Two files are paired by date: one record for each date both hold, with
// each file's value of that date. Files of 3 and 5 years from 2001 give the 3
// years; files from 2001 and from 2002 give only the years they share.
TEST_F(RegressionColumns, TwoFilesPairedByDate) {
  const struct {
    int first1, years1, first2, years2;
    int firstCommon, lastCommon;
  } cases[] = {
      {2001, 3, 2001, 5, 2001, 2003},
      {2001, 5, 2001, 3, 2001, 2003},
      {2001, 3, 2002, 4, 2002, 2003},
  };
  bool written = false;
  for (const auto& c : cases) {
    write("serieA_ET0.txt", monthlyFileFromYear(c.first1, c.years1, et0OfMonth));
    write("serieB_ET0.txt", monthlyFileFromYear(c.first2, c.years2, monthlyOther));
    files(2, 1);
    pick("serieA");
    pick("serieB");
    // The files of the case before are replaced only after <SIM>, one by one.
    if (written)
      for (int k = 0; k < 3; ++k) frame.clickText("<SIM>");
    written = true;
    pause();
    run();
    std::vector<std::string> expected;
    for (int y = c.firstCommon; y <= c.lastCommon; ++y)
      for (int m = 1; m <= 12; ++m) expected.push_back(record(1, m, y, {et0OfMonth(m, y), monthlyOther(m, y)}));
    std::size_t count = 0;
    EXPECT_EQ(records(kWhole, count), expected) << c.first2;
    EXPECT_EQ(count, expected.size()) << c.first2;
    EXPECT_EQ(records(kSpringSummer, count).size(), expected.size() / 2) << c.first2;
    EXPECT_EQ(count, expected.size() / 2) << c.first2;
  }
}

// A value too wide for six columns is written in the narrowest field that
// holds it; negative values are records like any other.
TEST_F(RegressionColumns, WideValuesInTheNarrowestWiderField) {
  write("large.txt", "1\n1 1 6\n2001\n999.99 -99.99 1000 -100 1234.5 -999\n");
  files(1, 3);
  frame.type("large");
  pause();
  run();
  std::size_t count = 0;
  EXPECT_EQ(records(kWhole, count),
            (std::vector<std::string>{" 1- 1-2001\t999.99", " 1- 2-2001\t-99.99", " 1- 3-2001\t1000.00",
                                      " 1- 4-2001\t-100.00", " 1- 5-2001\t1234.50", " 1- 6-2001\t-999.00"}));
  EXPECT_TRUE(screenShows("Foram criados os seguintes ficheiros com os dados em coluna:"));
}

// Replies out of range are asked again, <NÃO> starts again, and the first
// files of a pass that is started again are forgotten.
TEST_F(RegressionColumns, RepliesAskedAgainAndStartAgain) {
  write("mensal_ET0.txt", monthlyFileFromYear(2001, 1, et0OfMonth));
  write("mensal_PRE.txt", monthlyFileFromYear(2001, 1, monthlyOther));
  for (const char* reply : {"3", "0", "2", "0", "4", "2"}) frame.type(reply);
  frame.clickText("<NÃO>");
  frame.expect("CRIAÇÃO DOS FICHEIRO EM COLUNA A PARTIR DE DADOS MENSAIS EM FORMATO ZORVAL");
  files(2, 1);
  // The chooser's second "<aqui>" starts again.
  frame.click(1, 68);
  files(1, 2);
  pick("mensal");
  pause();
  run();
  std::size_t count = 0;
  const std::vector<std::string> whole = records(kWhole, count);
  ASSERT_EQ(whole.size(), 12u);
  EXPECT_EQ(whole[0], record(1, 1, 2001, {monthlyOther(1, 2001)}));
}

// Nothing is written, and the three files keep what they held, when the
// files have different time steps or no date in common, when a file is missing, or when one ends
// before its years or holds a row that cannot be read; the message names
// what failed.
TEST_F(RegressionColumns, RefusalsLeaveTheFilesAsTheyWere) {
  write(kWhole, "old whole\n");
  write(kSpringSummer, "old spring\n");
  write(kAutumnWinter, "old autumn\n");
  write("m.txt", monthlyFileFromYear(2001, 2, et0OfMonth));
  write("later.txt", monthlyFileFromYear(2005, 2, et0OfMonth));
  write("d.txt", dailyFile(1, 12, {2003}));
  write("short.txt", "1\n3 1 12\n2001\n1 2 3 4 5 6 7 8 9 10 11 12\n1 2 3 4 5 6 7 8 9 10 11 12\n");
  write("bad.txt", "3\n1 1 2\n2001\n1 2\n3 x\n5 6\n");
  const struct {
    std::vector<const char*> names;
    std::vector<std::string> shown;
  } cases[] = {
      {{"m", "d"}, {"ERRO!!!!! Os dois ficheiros meteo devem ter o mesmo paso de tempo"}},
      {{"m", "later"}, {"ERRO!!!!! Os dois ficheiros meteo não têm nenhuma data em comum"}},
      {{"nada"}, {"Nesta directoria não encontro o ficheiro--> ", " nada.txt"}},
      {{"m", "nada"}, {" nada.txt"}},
      {{"short"}, {"ERRO na laitura do ficheiro meteorológico", " short.txt", "Ano: 2003"}},
      {{"bad"}, {" bad.txt", "Ano: 2001     Decêndio nº:  2"}},
  };
  for (const auto& c : cases) {
    files(static_cast<int>(c.names.size()), 3);
    for (const char* name : c.names) frame.type(name);
    for (const std::string& s : c.shown) frame.expect(s);
    pause();
    run();
    EXPECT_EQ(contents(kWhole), "old whole\n") << c.shown[0];
    EXPECT_EQ(contents(kSpringSummer), "old spring\n") << c.shown[0];
    EXPECT_EQ(contents(kAutumnWinter), "old autumn\n") << c.shown[0];
  }
}

// The three files have fixed names: an input of one of those names is
// refused (nothing written, the input kept), and files already there are
// replaced only after <SIM> to each question; <NÃO> to one leaves all three.
TEST_F(RegressionColumns, OutputsAskBeforeReplacingAndNeverReplaceTheInput) {
  const std::string input = monthlyFileFromYear(2001, 1, et0OfMonth);
  write(kWhole, input);
  files(1, 3);
  frame.type("output_v");
  frame.expect("ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:");
  frame.expect(" output_v.txt");
  pause();
  run();
  EXPECT_EQ(contents(kWhole), input);
  EXPECT_FALSE(fs::exists(dir / kSpringSummer));
  EXPECT_FALSE(fs::exists(dir / kAutumnWinter));

  write(kSpringSummer, "old spring\n");
  write(kAutumnWinter, "old autumn\n");
  write("m.txt", input);
  const struct {
    std::vector<const char*> answers;  // to the questions, in order
    bool replaced;
  } cases[] = {
      {{"<NÃO>"}, false},
      {{"<SIM>", "<SIM>", "<NÃO>"}, false},
      {{"<SIM>", "<SIM>", "<SIM>"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.size());
    files(1, 3);
    frame.type("m");
    for (const char* answer : c.answers) {
      frame.expect("já existe na directoria corrente");
      frame.clickText(answer);
    }
    if (c.replaced) pause();
    run();
    EXPECT_EQ(contents(kWhole) == input, !c.replaced);
    EXPECT_EQ(contents(kSpringSummer) == "old spring\n", !c.replaced);
    EXPECT_EQ(contents(kAutumnWinter) == "old autumn\n", !c.replaced);
  }
  std::size_t count = 0;
  EXPECT_EQ(records(kWhole, count).size(), 12u);
  EXPECT_EQ(records(kSpringSummer, count).size(), 6u);
}
