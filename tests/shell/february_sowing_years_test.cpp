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

  FebruaryRun(const std::string& harvest, const std::string& station, const std::string& years) {
    for (const char* name : {"beja_ET0.txt", "beja_PRE.txt", "beja_dec_ET0.txt", "beja_dec_PRE.txt", "franco_SOL.txt",
                             "sequeiro_ESQ.txt"})
      std::filesystem::copy_file(std::string(ZORVAL_EXAMPLES_DIR) + "/" + name, start.sub(name));
    start.write("cx_CUL.txt", "    3    2   A   F   \n29/ 2\n" + harvest +
                                  "\n  40.00  40.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n");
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
