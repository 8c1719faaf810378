// The given-calendar (type 3) and optimised-calendar (type 4) dialogues,
// driven through the scripted frame on a January water year of 2001: day 1 is
// 1 January, 1 April is day 91 (31 + 28 + 31 + 1), 1 June day 152.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation/calendar_dialogue.h"
#include "irrigation/scheme_display.h"

using namespace zorval;

namespace {

// "M k" clicks line k of a two-option menu (k 0 its way back), "SIM"/"NAO"
// the check, "PAUSE" the pause; anything else is typed.
void push(ScriptFrame& f, const std::string& r) {
  if (r.rfind("M ", 0) == 0) {
    const int k = std::stoi(r.substr(2));
    f.click(k == 0 ? 9 : 5 + 2 * (k - 1), 2);
  } else if (r == "SIM") {
    f.clickText("<SIM>");
  } else if (r == "NAO") {
    f.clickText("<NÃO>");
  } else if (r == "PAUSE") {
    f.click(1, 1);
  } else {
    f.type(r);
  }
}

struct Season {
  // Stage dates on days `first` and `last`.
  Season(int32_t first, int32_t last) {
    MUDREF(1, cal, 2001);
    JULAN(1) = first;
    JULAN(2) = (first + last) / 2;
    JULAN(3) = last;
  }
  CALENDAR_SEASON view() const { return {cal, JULAN, 3}; }
  CALENDAR_TABLES cal;
  FArray<int32_t, 6> JULAN{};
};

struct Outcome {
  int32_t IERR = -1;
  IRRIGATION_CALENDAR c;
  bool dry = false;  // every reply used
};

template <typename Dialogue>
Outcome run(Dialogue dialogue, const Season& s, const std::vector<std::string>& replies, ScriptFrame& f) {
  for (const std::string& r : replies) push(f, r);
  Runtime rt(f);
  Outcome out;
  dialogue(rt, s.view(), out.c, 3, out.IERR);
  out.dry = f.pendingEvents() == 0;
  return out;
}

}  // namespace

TEST(PERPRO, ConstantIntervalFillsTheSeasonUpToTheLastStageDate) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    int32_t count, lastDay;
  };
  // From day 10 to the last stage date on day 120: 110 days.
  const Case cases[] = {
      // int(110 / 15 + 0.99) = 8: days 10, 25, ..., 115.
      {"interval 15", {"M 1", "M 2", "10/1", "15", "9", "8", "30", "SIM"}, 8, 115},
      // int(110 / 11 + 0.99) = 10: the last on day 10 + 9 x 11 = 109.
      {"interval 11", {"M 1", "M 2", "10/1", "11", "10", "30", "SIM"}, 10, 109},
      // An interval of 0 or less is asked again; a count of 0 asks the interval again.
      {"interval 0 and -3 asked again", {"M 1", "M 2", "10/1", "0", "-3", "15", "0", "20", "6", "30", "SIM"}, 6, 110},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(1, 120), k.replies, f);
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.IERR, 0);
    ASSERT_EQ(r.c.NREGPR, k.count);
    EXPECT_EQ(r.c.NDREGA(1), 10);
    EXPECT_EQ(r.c.NDREGA(k.count), k.lastDay);
    for (int i = 1; i <= k.count; ++i) EXPECT_FLOAT_EQ(r.c.VOLUME(i), 30);
    EXPECT_EQ(r.c.NDREGA(k.count + 1), 0);
    EXPECT_EQ(r.c.VOLUME(k.count + 1), 0);
  }
  ScriptFrame f;
  const Outcome r = run(PERPRO, Season(1, 120), {"M 1", "M 2", "10/1", "15", "8", "30", "SIM"}, f);
  EXPECT_EQ(r.c.IDPR(8), 25);  // day 115: 25 April
  EXPECT_EQ(r.c.IMPR(8), 4);
}

TEST(PERPRO, EachDateWithCropDates) {
  ScriptFrame f;
  // The season from 1 April (91) to 31 July (212). A second date equal to the
  // first is asked again; day 0 for the second goes back to the first; an
  // amount of 0.5 mm is asked again, 0 and -5 are taken as typed.
  const Outcome r = run(PERPRO, Season(91, 212),
                    {"M 2", "M 2", "3", "15/4", "30", "15/4", "0", "16/4", "31", "1/5", "0", "2/6", "0.5", "-5", "SIM"},
                    f);
  EXPECT_TRUE(r.dry);
  EXPECT_EQ(r.IERR, 0);
  ASSERT_EQ(r.c.NREGPR, 3);
  EXPECT_EQ(r.c.NDREGA(1), 106);  // 90 + 16
  EXPECT_EQ(r.c.NDREGA(2), 121);  // 120 + 1
  EXPECT_EQ(r.c.NDREGA(3), 153);  // 151 + 2
  EXPECT_FLOAT_EQ(r.c.VOLUME(1), 31);
  EXPECT_FLOAT_EQ(r.c.VOLUME(2), 0);
  EXPECT_FLOAT_EQ(r.c.VOLUME(3), -5);
  EXPECT_EQ(r.c.NDREGA(4), 0);
}

// Amounts the scheme reader would refuse, or read as something else, are
// asked again: a depth above 1000 mm, and a share above 100 % of RU (150 %
// would come back as a depth of 1.5 mm). The limits themselves are taken.
TEST(PERPRO, AmountsPastTheirLimitsAreAskedAgain) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    float amount;
  } const cases[] = {
      {"depth of 1500 mm and 1000.5 mm, then 1000", {"M 2", "M 2", "1", "20/4", "1500", "1000.5", "1000", "SIM"},
       1000.0f},
      {"constant depth of 5000 mm, then 40", {"M 1", "M 2", "20/4", "30", "1", "5000", "40", "SIM"}, 40.0f},
      {"share of 150 % and 100.5 %, then 100", {"M 2", "M 1", "1", "20/4", "150", "100.5", "100", "SIM"}, 1.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(91, 212), k.replies, f);
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.IERR, 0);
    ASSERT_EQ(r.c.NREGPR, 1);
    EXPECT_FLOAT_EQ(r.c.VOLUME(1), k.amount);
  }
}

TEST(PERPRO, CountsPercentagesAndWaysBack) {
  {
    // 350 is refused and 349 taken; day 0 at the first date asks the count
    // again, 0 there goes back to the amounts menu, and out.
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(91, 212), {"M 2", "M 2", "350", "349", "0", "0", "M 0", "M 0"}, f);
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.IERR, 1);
    EXPECT_EQ(r.c.NREGPR, 349);
  }
  {
    // 70 % is stored as the fraction 0.7 and shown as 70.00 % of RU.
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(91, 212), {"M 2", "M 1", "1", "20/4", "70", "SIM"}, f);
    EXPECT_EQ(r.IERR, 0);
    EXPECT_FLOAT_EQ(r.c.VOLUME(1), 0.7f);
    Runtime rt(f);
    MOSPRO(rt, r.c, 0, 0);
    EXPECT_TRUE(f.showsText(kScreenWindow, "      1ª rega --> dia 20/ 4 ------>  70.00% da RU"));
  }
  {
    // "<NÃO>" asks the count again.
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(91, 212), {"M 2", "M 2", "1", "20/4", "30", "NAO", "1", "21/4", "40", "SIM"}, f);
    EXPECT_EQ(r.IERR, 0);
    EXPECT_EQ(r.c.NDREGA(1), 111);
    EXPECT_FLOAT_EQ(r.c.VOLUME(1), 40);
  }
}

// Each date with crop dates, the season from 1 April (91) to 31 July (212): a
// typed day 0 at a date goes back to the date before, and at the first date
// to the count, whatever date that question held; a blank reply takes the
// date it held.
TEST(PERPRO, WaysBackFromTheDates) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    std::vector<int32_t> days;
    std::vector<float> volumes;
  };
  const Case cases[] = {
      {"0 at the second date, then 0 at the first: the count",
       {"M 2", "M 2", "2", "15/4", "30", "0", "0", "3", "20/4", "30", "21/4", "31", "22/4", "32", "SIM"},
       {110, 111, 112},
       {30, 31, 32}},
      {"0/6 at the first date after a way back: the count",
       {"M 2", "M 2", "2", "15/4", "30", "0/6", "0/6", "1", "20/4", "35", "SIM"},
       {110},
       {35}},
      {"00/06 at the second date: the first again",
       {"M 2", "M 2", "2", "15/4", "30", "00/06", "16/4", "31", "17/4", "32", "SIM"},
       {106, 107},
       {31, 32}},
      {"0 at the first date before any: the count",
       {"M 2", "M 2", "2", "0", "1", "18/4", "33", "SIM"},
       {108},
       {33}},
      {"a blank reply after a way back takes the date held",
       {"M 2", "M 2", "2", "15/4", "30", "0", "", "31", "16/4", "40", "SIM"},
       {105, 106},
       {31, 40}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFrame f;
    const Outcome r = run(PERPRO, Season(91, 212), k.replies, f);
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.IERR, 0);
    ASSERT_EQ(r.c.NREGPR, static_cast<int32_t>(k.days.size()));
    for (std::size_t i = 0; i < k.days.size(); ++i) {
      EXPECT_EQ(r.c.NDREGA(static_cast<int32_t>(i) + 1), k.days[i]) << "irrigation " << i + 1;
      EXPECT_FLOAT_EQ(r.c.VOLUME(static_cast<int32_t>(i) + 1), k.volumes[i]) << "irrigation " << i + 1;
    }
    EXPECT_EQ(r.c.NDREGA(r.c.NREGPR + 1), 0);
  }
}

// The first date of type 4 holds the first stage date: a blank reply takes
// it, a typed day 0 goes back to the menu.
TEST(PEROPT, DayZeroAtTheFirstDateGoesBackToTheMenu) {
  for (const char* zero : {"0", "0/6"}) {
    SCOPED_TRACE(zero);
    ScriptFrame f;
    const Outcome r = run(PEROPT, Season(91, 212), {"M 1", zero, "M 1", "", "1", "45", "SIM"}, f);
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.IERR, 0);
    EXPECT_EQ(r.c.NDREGA(1), 91);
  }
}

TEST(PEROPT, AnIrrigationAfterTheLastStageDateIsRefused) {
  ScriptFrame f;
  // From 1/6 (152), 4 irrigations 30 days apart, last stage date 31/7 (212):
  // the third on 31/7 is taken, the fourth (30/8) is not.
  for (const char* r : {"M 1", "1/6", "4", "30", "40"}) push(f, r);
  f.expect("ERRO!!! O dia calculado para a  4ª rega (30/ 8) ultrapassa");
  f.expect("o último dia do período vegetativo da cultura (31/ 7)");
  push(f, "PAUSE");
  f.expect("O)          OPTIMIZAÇÃO DO CALENDARIO DE REGA :");
  push(f, "M 0");
  Runtime rt(f);
  const Season s(91, 212);
  IRRIGATION_CALENDAR c;
  int32_t IERR = -1;
  PEROPT(rt, s.view(), c, 3, IERR);
  EXPECT_EQ(f.pendingEvents(), 0u);
  EXPECT_EQ(IERR, 1);
}

TEST(PEROPT, CountsIntervalsAndVolumes) {
  ScriptFrame f;
  // 11 irrigations: the warning and the count again; volumes 501 and -1 asked
  // again, 500 taken, 0 at the second asks the first again.
  const Outcome r = run(PEROPT, Season(91, 212),
                    {"M 2", "1/6", "11", "3", "10", "501", "-1", "500", "0", "100", "200", "300", "SIM"}, f);
  EXPECT_TRUE(r.dry);
  EXPECT_EQ(r.IERR, 0);
  ASSERT_EQ(r.c.NREGPR, 3);
  EXPECT_EQ(r.c.NDREGA(1), 152);
  EXPECT_EQ(r.c.NDREGA(2), 162);
  EXPECT_EQ(r.c.NDREGA(3), 172);
  EXPECT_FLOAT_EQ(r.c.VOLUME(1), 100);
  EXPECT_FLOAT_EQ(r.c.VOLUME(3), 300);
  // The slot after the last irrigation ends the list, as for type 3.
  EXPECT_EQ(r.c.NDREGA(4), 0);
  EXPECT_EQ(r.c.VOLUME(4), 0);
  ScriptFrame g;
  const Outcome one = run(PEROPT, Season(91, 212), {"M 1", "1/6", "1", "0", "1", "45", "SIM"}, g);
  EXPECT_EQ(one.IERR, 0);
  EXPECT_EQ(one.c.NREGPR, 1);
  EXPECT_FLOAT_EQ(one.c.VOLUME(1), 45);
}
