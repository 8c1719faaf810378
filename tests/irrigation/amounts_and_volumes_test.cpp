// One cell of a calendar scheme or of a restriction file changed to an amount
// no season can have: refused where it is read, with the reader's message and
// the line naming the value, the file left as it was. A negative amount of a
// calendar applied as given is the refill it stands for, and is shown as one.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "irrigation/restriction_file.h"
#include "irrigation/scheme_display.h"
#include "irrigation/scheme_file.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

using AmountsAndVolumes = IrrigationFiles;

std::string contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct AmountCase {
  const char* name;
  int32_t MENUGR;
  const char* amount;  // of the second of two irrigations
  const char* why;     // empty: read
};

TEST_F(AmountsAndVolumes, ANegativeAmountIsARefillOfAGivenCalendarOnly) {
  const AmountCase cases[] = {
      {"refill of a given calendar", 3, "-1", ""},
      {"refill written as a negative share", 3, "-0.5", ""},
      {"refill of any size: only its sign counts", 3, "-2147483649", ""},
      {"optimised calendar, a volume", 4, "40", ""},
      {"optimised calendar, a negative volume", 4, "-5",
       "2ª rega: volume -5 negativo; o calendário óptimo não tem reposições"},
      {"optimised calendar, -2147483649", 4, "-2147483649",
       "2ª rega: volume -2.14748e+09 negativo; o calendário óptimo não tem reposições"},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame frame;
    Runtime rt(frame);
    const std::string text = std::string("2\n15/06\n20\n02/07\n") + c.amount + "\n";
    std::ofstream(path("c_ESQ.txt"), std::ios::binary) << text;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("c_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    IRRIGATION_CALENDAR calendar;
    int32_t IERR = -1;
    LEPRO(rt, kSchemeUnit, cal_, calendar, IERR, c.MENUGR);
    rt.units.close(kSchemeUnit);
    const bool refused = *c.why != '\0';
    EXPECT_EQ(IERR, refused ? 1 : 0);
    EXPECT_EQ(frame.showsText(kScreenWindow, kSchemeMessage), refused);
    if (refused) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why));
    } else {
      EXPECT_FLOAT_EQ(calendar.VOLUME(2), std::stof(c.amount));
    }
    EXPECT_EQ(contents(path("c_ESQ.txt")), text);
  }
}

// A refill of -1 (-100 % of RU) or less has no share the report's field can
// show: it is named for what it does.
TEST_F(AmountsAndVolumes, ARefillIsShownAsARefillWhateverItsValue) {
  IRRIGATION_CALENDAR c;
  c.NREGPR = 3;
  c.IDPR(1) = 15, c.IMPR(1) = 6, c.VOLUME(1) = -1;
  c.IDPR(2) = 2, c.IMPR(2) = 7, c.VOLUME(2) = -2147483649.0f;
  c.IDPR(3) = 9, c.IMPR(3) = 7, c.VOLUME(3) = 0.5f;
  MOSPRO(rt_, c, 0, 0);
  EXPECT_TRUE(screenShows("      1ª rega --> dia 15/ 6 ------> repõe a RU (não é rega)"));
  EXPECT_TRUE(screenShows("      2ª rega --> dia  2/ 7 ------> repõe a RU (não é rega)"));
  EXPECT_TRUE(screenShows("      3ª rega --> dia  9/ 7 ------>  50.00% da RU"));
  EXPECT_FALSE(screenShows("**"));
}

struct VolumeCase {
  const char* name;
  const char* volume;  // of the second of two periods
  const char* why;     // empty: read
};

TEST_F(AmountsAndVolumes, ARestrictionVolumeLiesBetweenNoneAndMoreThanAnySeasonUses) {
  const VolumeCase cases[] = {
      {"no water in the period", "0", ""},
      {"a period's water", "60", ""},
      {"the most", "9999", ""},
      {"negative", "-1", "2º período: Volume máximo do período = -1 mm fora de 0 a 9999 mm: mais do que uma estação gasta"},
      {"past a 32-bit integer", "-2147483649", "2º período: Volume máximo do período = -2.14748e+09 mm fora de 0 a 9999 mm"},
      {"past any season", "99999", "2º período: Volume máximo do período = 99999 mm fora de 0 a 9999 mm"},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame frame;
    Runtime rt(frame);
    const std::string text = std::string("2\n2\n 1/ 6\n30/ 6\n60\n 1/ 7\n31/ 7\n") + c.volume + "\n";
    std::ofstream(path("v_RES.txt"), std::ios::binary) << text;
    ASSERT_EQ(rt.units.open(kRestrictionUnit, path("v_RES.txt"), FileStatus::Old), IoStatus::Ok);
    WATER_RESTRICTIONS r;
    int32_t IERR = -1;
    LEREST(rt, kRestrictionUnit, cal_, r, IERR, 1, "restricao_sul");
    rt.units.close(kRestrictionUnit);
    const bool refused = *c.why != '\0';
    EXPECT_EQ(IERR, refused ? 1 : 0);
    EXPECT_EQ(frame.showsText(kScreenWindow, kRestrictionMessage), refused);
    if (refused) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, "restricao_sul"));
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why));
    } else {
      EXPECT_EQ(r.NUMPER, 2);
      EXPECT_FLOAT_EQ(r.VOL(2), std::stof(c.volume));
    }
    EXPECT_EQ(contents(path("v_RES.txt")), text);
  }
}

}  // namespace
