#include "climate/year_extract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "climate_fixture.h"
#include "common/text_field.h"
#include "file_size_limit.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

// Monthly files of 1990 to 1995 from January. ET0 of year y, month m:
// (y - 1990) + m / 100; rain: (y - 1990) x 100 + m.
std::string monthlyEt0() {
  std::string text = "    1\n    6    1   12\n 1990\n";
  for (int y = 0; y < 6; ++y) {
    for (int m = 1; m <= 12; ++m) {
      char field[16];
      std::snprintf(field, sizeof field, "%7.2f", y + m / 100.0);
      text += field;
    }
    text += "\n";
  }
  return text;
}
std::string monthlyRain() {
  std::string text = "1\n6 1 12\n1990\n";
  for (int y = 0; y < 6; ++y) {
    for (int m = 1; m <= 12; ++m) text.append(" ").append(std::to_string(y * 100 + m));
    text += "\n";
  }
  return text;
}

class ExtractTest : public ClimateTest {
 protected:
  int32_t IERR = -1;

  void extract(const std::string& et0, const std::string& rain, int32_t M1, int32_t M2) {
    ASSERT_EQ(rt.units.open(3, et0, FileStatus::Old), IoStatus::Ok);
    ASSERT_EQ(rt.units.open(4, rain, FileStatus::Old), IoStatus::Ok);
    NOVFIC(rt, M1, M2, IERR);
    rt.units.close(3);
    rt.units.close(4);
  }
};

}  // namespace

TEST(MonthPositionTest, CountedFromTheFilesFirstMonth) {
  const int32_t cases[][3] = {{11, 1, 11}, {8, 10, 11}, {1, 1, 1}, {3, 4, 12}, {12, 3, 10}, {10, 10, 1}};
  for (const auto& c : cases) EXPECT_EQ(monthPosition(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(ExtractTest, NovemberToAprilFromJanuaryFiles) {
  write("a_ET0.txt", monthlyEt0());
  write("a_PRE.txt", monthlyRain());
  extract("a_ET0.txt", "a_PRE.txt", 11, 4);
  ASSERT_EQ(IERR, 0);
  // November is position 11, after February: the copy's years are numbered
  // from 1991; the crop's 6 months are more than the 2 left after November,
  // so 5 years are declared, of 6 rows, from November to October.
  const std::vector<std::string> et0 = {
      "    1",
      "    5   11   10",
      " 1991",
      "   0.11   0.12   1.01   1.02   1.03   1.04   1.05   1.06   1.07   1.08   1.09   1.10",
      "   1.11   1.12   2.01   2.02   2.03   2.04   2.05   2.06   2.07   2.08   2.09   2.10",
      "   2.11   2.12   3.01   3.02   3.03   3.04   3.05   3.06   3.07   3.08   3.09   3.10",
      "   3.11   3.12   4.01   4.02   4.03   4.04   4.05   4.06   4.07   4.08   4.09   4.10",
      "   4.11   4.12   5.01   5.02   5.03   5.04   5.05   5.06   5.07   5.08   5.09   5.10",
      // The source has no months after December 1995: they hold -77, no value.
      "   5.11   5.12 -77.00 -77.00 -77.00 -77.00 -77.00 -77.00 -77.00 -77.00 -77.00 -77.00",
  };
  EXPECT_EQ(lines("NEWFILE_ET0.txt"), et0);
  const std::vector<std::string> rain = {
      "    1",
      "    5   11   10",
      " 1991",
      "   11.0   12.0  101.0  102.0  103.0  104.0  105.0  106.0  107.0  108.0  109.0  110.0",
      "  111.0  112.0  201.0  202.0  203.0  204.0  205.0  206.0  207.0  208.0  209.0  210.0",
      "  211.0  212.0  301.0  302.0  303.0  304.0  305.0  306.0  307.0  308.0  309.0  310.0",
      "  311.0  312.0  401.0  402.0  403.0  404.0  405.0  406.0  407.0  408.0  409.0  410.0",
      "  411.0  412.0  501.0  502.0  503.0  504.0  505.0  506.0  507.0  508.0  509.0  510.0",
      "  511.0  512.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0",
  };
  EXPECT_EQ(lines("NEWFILE_PRE.txt"), rain);

  // A second extract made from the first: its first month is the file's own,
  // so rows are copied as they are and the years are not shifted; the five
  // declared years are read.
  extract("NEWFILE_ET0.txt", "NEWFILE_PRE.txt", 11, 4);
  ASSERT_EQ(IERR, 0);
  std::vector<std::string> again(et0.begin(), et0.begin() + 8);
  EXPECT_EQ(lines("NEWFILE_ET0.txt"), again);
  EXPECT_FALSE(fs::exists(path("NEWFILE_ET0.txt.tmp")));
}

TEST_F(ExtractTest, TenDayFilesCarryTheirYearLines) {
  // 2000 and 2001 from January; value of year y, month m, row r: y x 1000 +
  // m x 10 + r. A crop from November (after February) to February.
  std::string text = "3\t1\n2 1 12\n2000\n";
  for (int y = 0; y < 2; ++y) {
    if (y == 1) text += "2001\n";
    for (int row = 1; row <= 3; ++row) {
      for (int m = 1; m <= 12; ++m) text.append(" ").append(std::to_string(y * 1000 + m * 10 + row));
      text += "\n";
    }
  }
  write("d_ET0.txt", text);
  write("d_PRE.txt", text);
  extract("d_ET0.txt", "d_PRE.txt", 11, 2);
  ASSERT_EQ(IERR, 0);
  const std::vector<std::string> rain = {
      "    3",
      "    1   11   10",  // 4 months of crop, more than the 2 left: one year fewer
      " 2001",
      "  111.0  121.0 1011.0 1021.0 1031.0 1041.0 1051.0 1061.0 1071.0 1081.0 1091.0 1101.0",
      "  112.0  122.0 1012.0 1022.0 1032.0 1042.0 1052.0 1062.0 1072.0 1082.0 1092.0 1102.0",
      "  113.0  123.0 1013.0 1023.0 1033.0 1043.0 1053.0 1063.0 1073.0 1083.0 1093.0 1103.0",
      " 2002",
      " 1111.0 1121.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0",
      " 1112.0 1122.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0",
      " 1113.0 1123.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0  -77.0",
  };
  EXPECT_EQ(lines("NEWFILE_PRE.txt"), rain);
}

TEST_F(ExtractTest, FilesThatCannotBeCopied) {
  struct Case {
    std::string et0, rain, message;
  } cases[] = {
      {monthlyEt0(), "3\n6 1 12\n1990\n", "ERRO! Passos de tempo diferentes nos ficheiros meteorológicos"},
      {"1\n1 1 12\n1990\n1 1 1 1 1 1 1 1 1 1 1 1\n", monthlyRain(), "O ficheiro da ET0 deve ter mais de um ano"},
      {"1\n6 4 9\n1990\n", monthlyRain(), "O ficheiro da ET0 deve ter 12 meses"},
      {monthlyEt0(), "1\n6 3 1\n1990\n", "O ficheiro da PRE deve ter 12 meses"},
      // Declares six years, holds two.
      {monthlyEt0(), "1\n6 1 12\n1990\n1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1 1\n",
       "ERRO ! na leitura do ficheiro da precipitação:"},
      {"1\n6 1 12\n1990\n1 1 1 1 1 1 1 1 1 1 1 x\n", monthlyRain(), "ERRO ! na leitura do ficheiro da evapotranspiração:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    write("NEWFILE_ET0.txt", "antes\n");
    write("b_ET0.txt", c.et0);
    write("b_PRE.txt", c.rain);
    extract("b_ET0.txt", "b_PRE.txt", 11, 4);
    EXPECT_EQ(IERR, 1);
    EXPECT_TRUE(screenShows(c.message));
    EXPECT_EQ(contents("NEWFILE_ET0.txt"), "antes\n");
    EXPECT_FALSE(fs::exists(path("NEWFILE_PRE.txt")));
    EXPECT_FALSE(fs::exists(path("NEWFILE_ET0.txt.tmp")));
    EXPECT_FALSE(fs::exists(path("NEWFILE_PRE.txt.tmp")));
  }
  // The file that failed is named under the message.
  EXPECT_TRUE(screenShows("b_ET0.txt"));
}

TEST_F(ExtractTest, ACopyTheDiskCannotTakeLeavesTheEarlierCopies) {
  // Each copy is some 700 bytes; the disk takes no file beyond 256.
  write("NEWFILE_ET0.txt", "antes ET0\n");
  write("NEWFILE_PRE.txt", "antes PRE\n");
  write("a_ET0.txt", monthlyEt0());
  write("a_PRE.txt", monthlyRain());
  frame.click(1, 1);  // the pause under the message
  {
    test::FileSizeLimit disk(256);
    extract("a_ET0.txt", "a_PRE.txt", 11, 4);
  }
  EXPECT_EQ(IERR, 1);
  EXPECT_TRUE(screenShows("ERRO ! Não foi possível escrever o ficheiro:"));
  EXPECT_TRUE(screenShows("NEWFILE_ET0.txt"));
  EXPECT_EQ(contents("NEWFILE_ET0.txt"), "antes ET0\n");
  EXPECT_EQ(contents("NEWFILE_PRE.txt"), "antes PRE\n");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"NEWFILE_ET0.txt", "NEWFILE_PRE.txt", "a_ET0.txt", "a_PRE.txt"}));
}

// Rain held with two decimals, as the program's own daily conversion writes
// it, keeps them in the copy: a daily file of 1995 and 1996 with 1.55 mm on
// every day, cut for a crop from November to March, gives the season
// November 1995 to March 1996 of 30 + 31 + 31 + 29 + 31 = 152 days, and by
// hand 152 x 1.55 = 235.60 mm, the source's own sum of those days (one
// decimal a day would give 1.5 or 1.6 a day, 228.0 or 243.2 mm). A file
// written with one decimal is copied with one, as before.
TEST_F(ExtractTest, ACopyKeepsTheDecimalsOfItsSource) {
  auto daily = [](const char* et0, const char* rain, bool isRain) {
    std::string text = "31\n2 1 12\n1995\n";
    for (int y = 1995; y <= 1996; ++y) {
      if (y == 1996) text += "1996\n";
      for (int d = 1; d <= 31; ++d) {
        for (int m = 1; m <= 12; ++m) {
          const bool exists = d <= daysInMonth(m, y);
          text.append(" ").append(!exists ? "-77" : isRain ? rain : et0);
        }
        text += "\n";
      }
    }
    return text;
  };
  struct Case {
    const char* rain;
    const char* firstRow;  // 1 November 1995 and 1 December 1995, as the copy writes them
    double season;         // November 1995 to March 1996 by hand
  } cases[] = {
      {"1.55", "    1.55    1.55", 152 * 1.55},
      {"1,55", "    1.55    1.55", 152 * 1.55},
      {"1.5", "    1.5    1.5", 152 * 1.5},
      {"1.255", "    1.255    1.255", 152 * 1.255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rain);
    write("d_ET0.txt", daily("2.05", c.rain, false));
    write("d_PRE.txt", daily("2.05", c.rain, true));
    extract("d_ET0.txt", "d_PRE.txt", 11, 3);
    ASSERT_EQ(IERR, 0);
    const std::vector<std::string> copy = lines("NEWFILE_PRE.txt");
    ASSERT_GE(copy.size(), 3u + 31u);
    EXPECT_EQ(trimBlanks(copy[2]), "1996");
    EXPECT_EQ(copy[3].substr(0, std::string(c.firstRow).size()), c.firstRow);
    // The season's days in the copy's first block: months 1 and 2 of its
    // rows are November and December 1995, 3 to 5 January to March 1996.
    double season = 0.0;
    for (int d = 1; d <= 31; ++d) {
      std::istringstream row(copy[static_cast<std::size_t>(2 + d)]);
      for (int m = 1; m <= 5; ++m) {
        double v = 0.0;
        ASSERT_TRUE(static_cast<bool>(row >> v));
        if (v != -77.0) season += v;
      }
    }
    EXPECT_NEAR(season, c.season, 1e-6);
    // ET0 keeps its two decimals.
    EXPECT_EQ(lines("NEWFILE_ET0.txt")[3].substr(0, 14), "   2.05   2.05");
  }
}
