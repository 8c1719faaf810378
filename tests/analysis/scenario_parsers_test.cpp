// The helpers kept beside the project scenarios: the splitters of an entry
// line and of a line of numbers, the digit test and the crop table writer.

#include "analysis/scenario_parsers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "temp_folder.h"

namespace zorval {
namespace {

using test::TempStartFolder;

TEST(TestaElem, DigitsAndPointsPassAnythingElseFails) {
  struct Case {
    std::string text;
    int32_t N;
    int32_t flag;
  };
  const Case cases[] = {
      {"12a4", 4, 1}, {"12.4", 4, 0}, {"-5", 2, 1},  {"1,5", 3, 1}, {"7 ", 2, 1}, {"", 0, 0},
      {"abc", 0, 0},  // nothing tested
      {"0123456789", 10, 0},
      // Only the ten characters of the text are tested: an eleventh is never looked at.
      {"0123456789x", 11, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TESTA_ELEM(c.text, c.N), c.flag) << c.text << " N " << c.N;
}

TEST(LelinhaCen, NameAndUpToTenFieldsOfEightCharacters) {
  std::string name;
  FArray<std::string, 10> AUXCAR{};
  int32_t length = 0;
  LELINHACEN("milho\t50\t80\t1", name, AUXCAR, length);
  EXPECT_EQ(name, test::padded("milho", 80));
  EXPECT_EQ(AUXCAR(1), "50      ");
  EXPECT_EQ(AUXCAR(2), "80      ");
  EXPECT_EQ(AUXCAR(3), "1       ");
  for (int32_t k = 4; k <= 10; ++k) EXPECT_EQ(AUXCAR(k), std::string(8, ' ')) << k;
  EXPECT_EQ(length, 13);

  // Two TABs in a row keep the places; a field is cut to 8 characters.
  LELINHACEN("trigo+milho\t\t123456789\t5", name, AUXCAR, length);
  EXPECT_EQ(name, test::padded("trigo+milho", 80));
  EXPECT_EQ(AUXCAR(1), std::string(8, ' '));
  EXPECT_EQ(AUXCAR(2), "12345678");
  EXPECT_EQ(AUXCAR(3), "5       ");

  // A line without a TAB is all name, and leaves every field blank.
  AUXCAR(1) = "stale";
  LELINHACEN("milho 50 80 1", name, AUXCAR, length);
  EXPECT_EQ(name, test::padded("milho 50 80 1", 80));
  EXPECT_EQ(AUXCAR(1), std::string(8, ' '));
  EXPECT_EQ(length, 13);

  // Twelve fields after the name: the eleventh and twelfth are dropped.
  std::string line = "x";
  for (int k = 1; k <= 12; ++k) {
    line += '\t';
    line += std::to_string(k);
  }
  LELINHACEN(line, name, AUXCAR, length);
  EXPECT_EQ(AUXCAR(10), "10      ");
  EXPECT_EQ(length, static_cast<int32_t>(line.size()));
}

class WithFiles : public ::testing::Test {
 protected:
  TempStartFolder start_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

TEST_F(WithFiles, LelinhaProReadsNumbersWithOneImpliedDecimal) {
  start_.write("linhas.txt", "25\t3.5\tabc\t7\n1\t2\t3\t4\t5\t6\n\t\n");
  ASSERT_EQ(rt_.units.open(30, "linhas.txt", FileStatus::Old), IoStatus::Ok);
  std::vector<float> v(6, 99.0f);
  std::vector<std::string> t(6, "old");
  ASSERT_EQ(LELINHAPRO(rt_, 30, 4, v, t, '\t'), IoStatus::Ok);
  EXPECT_FLOAT_EQ(v[0], 2.5f);
  EXPECT_FLOAT_EQ(v[1], 3.5f);
  EXPECT_FLOAT_EQ(v[2], -999.9f);
  EXPECT_FLOAT_EQ(v[3], 0.7f);
  EXPECT_EQ(t[0], "25");
  EXPECT_EQ(t[1], "3.5");
  EXPECT_EQ(t[2], "abc");
  EXPECT_EQ(t[3], "7");

  // Six fields and N = 4: the fields after the fourth are never stored.
  v.assign(6, 99.0f);
  ASSERT_EQ(LELINHAPRO(rt_, 30, 4, v, t, '\t'), IoStatus::Ok);
  EXPECT_FLOAT_EQ(v[3], 0.4f);
  EXPECT_FLOAT_EQ(v[4], 99.0f);
  EXPECT_FLOAT_EQ(v[5], 99.0f);

  // Empty fields read as 0.0.
  ASSERT_EQ(LELINHAPRO(rt_, 30, 2, v, t, '\t'), IoStatus::Ok);
  EXPECT_FLOAT_EQ(v[0], 0.0f);
  EXPECT_FLOAT_EQ(v[1], 0.0f);
  EXPECT_EQ(LELINHAPRO(rt_, 30, 2, v, t, '\t'), IoStatus::End);
  rt_.units.close(30);
}

TEST_F(WithFiles, EscreveMatrizTWritesYearsByCalendarMonth) {
  ScenarioTable T{};
  ScenarioYears ANO{};
  ANO(1) = 2001;
  ANO(2) = 2002;
  // Period p of year y holds 100 y + p, so each cell shows where it came from.
  for (int32_t y = 1; y <= 2; ++y)
    for (int32_t p = 1; p <= 37; ++p) T(y, p) = static_cast<float>(100 * y + p);
  ASSERT_EQ(ESCREVE_MATRIZT(rt_, T, 2, ANO, 3), IoStatus::Ok);
  auto row = [](int32_t y, int32_t d) {
    std::string s;
    char cell[16];
    for (int32_t m = 1; m <= 12; ++m) {
      std::snprintf(cell, sizeof cell, "%7.1f\t", 100.0 * y + 3 * (m - 1) + d);
      s += cell;
    }
    return s;
  };
  std::string expected;
  for (int32_t y = 1; y <= 2; ++y) {
    expected += (y == 1 ? "2001\n" : "2002\n");
    for (int32_t d = 1; d <= 3; ++d) expected += row(y, d) + "\n";
  }
  EXPECT_EQ(start_.read("Tmatriz_3.txt"), expected);

  // K from 10 on is written in full; K of 0 writes nothing.
  ASSERT_EQ(ESCREVE_MATRIZT(rt_, T, 1, ANO, 12), IoStatus::Ok);
  EXPECT_TRUE(start_.exists("Tmatriz_12.txt"));
  ASSERT_EQ(ESCREVE_MATRIZT(rt_, T, 1, ANO, 0), IoStatus::Ok);
  EXPECT_FALSE(start_.exists("Tmatriz_0.txt"));
}

}  // namespace
}  // namespace zorval
