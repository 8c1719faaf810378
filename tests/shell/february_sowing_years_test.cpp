// The years a crop sown 29/02 runs in, on Beja's files of the examples
// (1995-2004): a series none of whose years can run it is refused in its
// first year, with no year left out; another year asked after a run, on
// the copies of the climate files that run made, runs its own season, where
// only the copies' year differs from the one run before.
//
// The figures by hand: relvado of Kc 0.95 all season, rain-fed, so that ETm
// is 0.95 x the ET0 of the season's days, each day the ET0 of its month in
// beja_ET0.txt, the season ending at the start of its harvest day. A crop
// sown 29/02 and harvested 28/02 runs into the next February: in 1997,
// without 29 February, it is sown on 01/03/1997 and runs to 27/02/1998,
// 0.95 x (31 x 2.50 + 30 x 3.61 + 31 x 4.31 + 30 x 5.89 + 31 x 6.78 + 31 x
// 5.85 + 30 x 4.44 + 31 x 2.56 + 30 x 1.28 + 31 x 0.94 + 31 x 1.04 + 27 x
// 1.58) = 1180.51 mm. It runs on copies of the files from March, whose
// years (1996 to 2004, each named by the February it holds) are the ones
// the mean year is the mean of: March to December of 1995 to 2003, January
// and February of 1996 to 2004. The mean year's season, 01/03 to 27/02:
// 0.95 x (31 x 2.642 + 30 x 3.339 + 31 x 4.490 + 30 x 5.833 + 31 x 6.508 +
// 31 x 6.099 + 30 x 4.340 + 31 x 2.750 + 30 x 1.344 + 31 x 0.996 + 31 x
// 0.998 + 27 x 1.606) = 1185.61 mm with the means rounded to three decimals
// as here, 1185.60 mm with the exact means of the nine years.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/script/script_frame.h"
#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "shell/startup.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

// A start folder with Beja's files of the examples, relvado sown 29/02 and
// harvested on `harvest` (as its file holds it), and the command file qx of
// the years given, rain-fed, on the station `station`.
struct FebruaryRun {
  test::TempStartFolder start;
  std::ostringstream out;

  // `sowing`, and the crop's kind with its Kc data (`kindAndKc`: constant
  // Kc 0.95 unless given).
  FebruaryRun(const std::string& harvest, const std::string& station, const std::string& years,
              const std::string& sowing = "29/ 2",
              const std::pair<std::string, std::string>& kindAndKc = {"3", " 5\n   0.95   0.95\n"}) {
    for (const char* name : {"beja_ET0.txt", "beja_PRE.txt", "beja_dec_ET0.txt", "beja_dec_PRE.txt", "franco_SOL.txt",
                             "sequeiro_ESQ.txt"})
      std::filesystem::copy_file(std::string(ZORVAL_EXAMPLES_DIR) + "/" + name, start.sub(name));
    start.write("cx_CUL.txt", "    " + kindAndKc.first + "    2   A   F   \n" + sowing + "\n" + harvest +
                                  "\n  40.00  40.00\n   0.30   0.30\n   0.00\n" + kindAndKc.second);
    start.write("qx_REG.txt",
                "Fevereiro\ncx\nfranco\n" + station + "\n" + station + "\nqx\n" + years + "\nsequeiro\nN\nN\n");
  }

  static void startCommandFile(ScriptFrame& frame) {
    frame.click(5, 5);
    frame.clickText("Opção 3");
    frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    frame.clickText("<aqui>");
    frame.type("qx");
    frame.clickText("<SIM>");
  }

  int play(ScriptFrame& frame) {
    return runLogic(frame, [](Frame& f) {
      INITIALSETTINGS(f);
      runZorval(f);
    }, out);
  }

  // The ETm of each balance of the report, in order.
  std::vector<double> etm() const {
    const std::string report = start.read("qx_SAI.txt");
    std::vector<double> found;
    for (std::size_t at = report.find("(ETm) ="); at != std::string::npos; at = report.find("(ETm) =", at + 1))
      found.push_back(std::stod(report.substr(at + 7, 7)));
    return found;
  }
};

}  // namespace

// Sown 29/02 and harvested 01/03: in a year without 29 February the sowing
// counts on to 01/03, the harvest's day, and the crop has no season. A
// series of such years only has no year that runs it: it is refused in its
// first year, as that year alone is, and no year is left out of it (a year
// is left out only where a later one runs the crop).
TEST(FebruarySowingYears, TheFirstYearIsRefusedWhereNoLaterYearRunsTheCrop) {
  for (const char* years : {"1997-1999", "2001-2002"}) {
    SCOPED_TRACE(years);
    FebruaryRun r(" 1/ 3", "beja_dec", years);
    ScriptFrame frame;
    FebruaryRun::startCommandFile(frame);
    frame.dumpHere();
    frame.expect("Datas das fases no mesmo dia em " + std::string(years).substr(0, 4));
    frame.click(1, 1);
    frame.dumpHere();
    EXPECT_EQ(r.play(frame), 14) << r.out.str();
    EXPECT_EQ(r.out.str().find("fica fora da s"), std::string::npos) << r.out.str();
    EXPECT_EQ(r.out.str().find("internal error"), std::string::npos) << r.out.str();
  }
}

// Sown 29/02 and harvested 28/02, 1997 runs on copies from March whose year
// after the one named holds its season; the mean year runs on copies from
// March too, but of its own year. Either asked after the other (menu Z,
// "Ano") runs the season it runs alone, by hand, whichever ran before it.
TEST(FebruarySowingYears, AnotherYearAskedOnCopiesFromTheSameMonthRunsItsOwnSeason) {
  constexpr double k1997 = 1180.51, kMean = 1185.60;
  struct Case {
    const char* first;
    const char* asked;
    std::vector<double> byHand;
  } cases[] = {
      {"1997", "MEDIO", {k1997, kMean}},
      {"MEDIO", "1997", {kMean, k1997}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", then " + c.asked);
    FebruaryRun r("28/ 2", "beja", c.first);
    ScriptFrame frame;
    FebruaryRun::startCommandFile(frame);
    auto toMenuZ = [&frame] {
      for (int i = 0; i < 9; ++i) frame.click(1, 1);
      frame.expect("Z) NOVO BALANÇO HIDRICO");
    };
    toMenuZ();
    frame.clickText("Opção 2: Ano");
    frame.type(c.asked);
    toMenuZ();
    frame.clickText("Opção 9");
    frame.clickText("Opção 7");
    ASSERT_EQ(r.play(frame), 0) << r.out.str();
    const std::vector<double> found = r.etm();
    ASSERT_EQ(found.size(), c.byHand.size()) << r.start.read("qx_SAI.txt");
    for (std::size_t k = 0; k < found.size(); ++k) EXPECT_NEAR(found[k], c.byHand[k], 0.051) << k;
  }
}

// Each date counted on is named by the day the season runs it as, on the
// season's calendar: a crop sown 29/02 and harvested 29/02 in 2003 is sown
// on 01/03/2003 (2003 has no 29 February) and runs on the copies' year to
// 29/02/2004, a day of 2004: the harvest is no date counted on, and no line
// says it is. A harvest 30/02 in that year lies after 29/02/2004, the
// calendar's last day, and its one line names that day. The figures by hand
// (Kc 0.95, each day the ET0 of its month in beja_ET0.txt):
// - 01/03/2003 to 28/02/2004: 0.95 x (31 x 2.84 + 30 x 3.16 + 31 x 4.30 +
//   30 x 5.49 + 31 x 6.25 + 31 x 5.98 + 30 x 4.48 + 31 x 2.67 + 30 x 1.26 +
//   31 x 0.98 + 31 x 0.97 + 28 x 1.62) = 1159.71 mm;
// - 02/03/2003 to 29/02/2004 (sown 30/02): 0.95 x (30 x 2.84 + ... + 29 x
//   1.62) = 1158.55 mm;
// - 01/03/1999 to 28/02/2000: 0.95 x (31 x 2.85 + 30 x 3.14 + 31 x 4.52 +
//   30 x 6.10 + 31 x 6.14 + 31 x 5.99 + 30 x 3.99 + 31 x 2.89 + 30 x 1.47 +
//   31 x 1.01 + 31 x 1.08 + 28 x 1.54) = 1180.85 mm;
// - sown 01/03 and harvested 29/02, "1997" runs on the copies' year 1997,
//   01/03/1996 to 28/02/1997, that day included, 29/02/1997 being no day:
//   0.95 x (31 x 2.40 + 30 x 3.21 + 31 x 4.72 + 30 x 6.32 + 31 x 6.70 +
//   31 x 5.88 + 30 x 4.82 + 31 x 2.55 + 30 x 1.50 + 31 x 0.96 + 31 x 0.93 +
//   28 x 1.48) = 1202.02 mm.
// The sowing counted on is named once, with the year named and the copies'
// year its season lies on; a date it stands beside keeps its own line. A
// date of February counted on names the year whose February it counts on
// in: the sowing's (1999 for the first Kc point) or the season's at its end
// (2004 for the harvest 30/02 of the crop sown in 2003).
// Kc points 29/02, 15/06 and 29/02 of a crop sown and harvested 29/02 in
// 1999: the first counts on with the sowing, the last is 29/02/2000; each
// point's Kc is 0.95, so that the season's ETm is the constant Kc's.
TEST(FebruarySowingYears, EachCountedOnLineNamesTheDayTheSeasonRuns) {
  const std::pair<std::string, std::string> kcPoints{"2", " 1\n 3\n29/ 2\n15/ 6\n29/ 2\n   0.95   0.95   0.95\n"};
  const std::pair<std::string, std::string> constantKc{"3", " 5\n   0.95   0.95\n"};
  struct Case {
    const char* sowing;
    const char* harvest;
    const char* year;
    std::pair<std::string, std::string> kc;
    std::vector<std::string> lines;  // every line naming a date counted on
    double byHand;
  } cases[] = {
      {"29/ 2", "29/ 2", "2003", constantKc,
       {"A data 29/02 de 2003 (ano 2004 das cópias) não existe: conta como 01/03"},
       1159.71},
      {"30/ 2", "30/ 2", "2003", constantKc,
       {"A data 30/02 de 2003 (ano 2004 das cópias) não existe: conta como 02/03",
        "A data 30/02 de 2004 do ficheiro da cultura não existe: a colheita fica",
        "a seguir a 29/02, último dia do calendário"},
       1158.55},
      {"29/ 2", "29/ 2", "1999", constantKc,
       {"A data 29/02 de 1999 (ano 2000 das cópias) não existe: conta como 01/03"},
       1180.85},
      {"29/ 2", "29/ 2", "1999", kcPoints,
       {"A data 29/02 de 1999 (ano 2000 das cópias) não existe: conta como 01/03",
        "A data 29/02 de 1999 do ficheiro da cultura não existe: conta como 01/03"},
       1180.85},
      {" 1/ 3", "29/ 2", "1997", constantKc,
       {"A data 29/02 de 1997 do ficheiro da cultura não existe: a colheita fica",
        "a seguir a 28/02, último dia do calendário"},
       1202.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sowing) + " to " + c.harvest + ", " + c.year + ", Kc " + c.kc.first);
    FebruaryRun r(c.harvest, "beja", c.year, c.sowing, c.kc);
    ScriptFrame frame;
    FebruaryRun::startCommandFile(frame);
    for (int i = 0; i < 4; ++i) {
      frame.dumpHere();
      frame.click(1, 1);
    }
    frame.expect("Z) NOVO BALANÇO HIDRICO");
    frame.clickText("Opção 9");
    frame.clickText("Opção 7");
    ASSERT_EQ(r.play(frame), 0) << r.out.str();
    // The windows are printed in UTF-8, the texts here being Windows-1252,
    // whose letters here are Latin-1's.
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) {
      std::string utf8;
      for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
          utf8 += ch;
        } else {
          utf8 += static_cast<char>(0xC0 | (byte >> 6));
          utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
      }
      expected.push_back(utf8);
    }
    std::vector<std::string> shown;
    std::istringstream rows(r.out.str());
    for (std::string row; std::getline(rows, row);)
      if (row.find("existe:") != std::string::npos || row.find("a seguir a") != std::string::npos)
        shown.push_back(row.substr(row.find_first_not_of(' ')));
    EXPECT_EQ(shown, expected) << r.out.str();
    const std::vector<double> found = r.etm();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0], c.byHand, 0.051);
  }
}
