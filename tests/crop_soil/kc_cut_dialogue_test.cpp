// The Kc dialogue of multi-cut crops driven through its screens, on a draft
// holding a kind-2 crop up to Ky (irrigation from 01/04 to 30/09): cut dates,
// a meadow without cuts, Kc on given days, the replies it refuses, the cut
// dates kept from one use to the next, and its ways back.

#include <gtest/gtest.h>

#include "crop_soil/kc_dialogues.h"
#include "kc_dialogue_fixture.h"

using namespace zorval;
using zorval::test::freeRecord;
using zorval::test::kKcKeep;
using zorval::test::kPickGivenDays;
using zorval::test::operator+;
using zorval::test::Script;
using zorval::test::StageDate;

namespace {

const std::string kCuts = "click:Opção 1: Coeficientes culturais em função das datas dos cortes";
// After a cut, before a cut, start, end.
const Script kFourKc = {"type:0.40", "type:1.10", "type:0.50", "type:0.80", "sim"};
const std::string kFourKcRecord = "   0.50   0.80   0.40   1.10";

class CutKc : public test::KcDialogueFolder {
 protected:
  void SetUp() override {
    KcDialogueFolder::SetUp();
    kind2();
  }
  int32_t run(const Script& steps, int32_t IMUDA = 0) {
    script(steps);
    dialogue_.CFPRAD(rt_, *draft_, crop_, cal_, IMUDA);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    return IMUDA;
  }
  MultiCutKcDialogue dialogue_;
};

TEST_F(CutKc, ThreeCuts) {
  run(Script{kCuts, "type:3", "expect:Indique a data prevista para cada corte (entre  1/ 4 e 30/ 9) :", "type:15/05",
             "type:15/06", "type:20/07"} +
      kFourKc);
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(3), freeRecord(3), "15/ 5", "15/ 6", "20/ 7",
                                                 kFourKcRecord}));
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcCuts);
  EXPECT_EQ(read.NCORTE, 3);
  const float kc[] = {0.5f, 0.8f, 0.4f, 1.1f};
  for (int32_t k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(read.RKC(k), kc[k - 1]) << k;
  EXPECT_EQ(crop_.IESCCC, kKcCuts);
  EXPECT_EQ(crop_.NCORTE, 3);
}

TEST_F(CutKc, MeadowWithoutCuts) {
  run({kCuts, "type:0", "type:0.5", "type:0.8", "sim"});
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(4), freeRecord(0), "   0.50   0.80"}));
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcNoCuts);
  EXPECT_EQ(read.NCORTE, 0);
  EXPECT_FLOAT_EQ(read.RKC(2), 0.8f);
}

// Each refused reply is asked again; the dates and values written are those
// of the valid replies after it.
TEST_F(CutKc, Refusals) {
  struct Case {
    const char* name;
    Script steps;
    std::vector<std::string> dates;
    std::string values;
  };
  const std::string spacing = "expect:ATENÇÃO !! O Intervalo mínimo, que eu posso aceitar,";
  const Case cases[] = {
      {"cuts 14 days apart; 15 accepted",
       Script{kCuts, "type:2", "type:15/05", "type:29/05", spacing, "type:30/05"} + kFourKc,
       {"15/ 5", "30/ 5"},
       kFourKcRecord},
      {"a cut before the one before it",
       Script{kCuts, "type:2", "type:15/05", "type:10/05", spacing, "type:15/06"} + kFourKc,
       {"15/ 5", "15/ 6"},
       kFourKcRecord},
      {"7 and -1 cuts", Script{kCuts, "type:7", "type:-1", "type:1", "type:15/05"} + kFourKc, {"15/ 5"},
       kFourKcRecord},
      {"Kc 3.21 and -0.1; 3.2 and 0 accepted",
       {kCuts, "type:1", "type:15/05", "type:3.21", "type:-0.1", "type:0", "type:3.2", "type:0.5", "type:0.8", "sim"},
       {"15/ 5"},
       "   0.50   0.80   0.00   3.20"},
      {"an empty first cut asks the number of cuts again",
       Script{kCuts, "type:2", "type:", "type:1", "type:15/05"} + kFourKc,
       {"15/ 5"},
       kFourKcRecord},
      {"an empty third cut asks the second again, compared with the first",
       Script{kCuts, "type:3", "type:15/05", "type:15/06", "type:", "type:20/05", spacing, "type:15/06", "type:20/07"} +
           kFourKc,
       {"15/ 5", "15/ 6", "20/ 7"},
       kFourKcRecord},
      {"<NÃO> starts again with the title and the number of cuts",
       Script{kCuts, "type:1", "type:15/05", "type:0.3", "type:1.0", "type:0.6", "type:0.9", "nao",
              "expect:DEFINIÇÃO DAS DATAS DOS CORTES PARA O CALCULO DOS COEFICIENTES CULTURAIS", "type:1", "type:"} +
           kFourKc,
       {"15/ 5"},
       kFourKcRecord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kind2();
    MultiCutKcDialogue fresh;
    script(c.steps);
    int32_t IMUDA = 0;
    fresh.CFPRAD(rt_, *draft_, crop_, cal_, IMUDA);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    std::vector<std::string> expected = {freeRecord(3), freeRecord(static_cast<int>(c.dates.size()))};
    expected.insert(expected.end(), c.dates.begin(), c.dates.end());
    expected.push_back(c.values);
    EXPECT_EQ(section(), expected);
  }
}

TEST_F(CutKc, ASecondUseOffersTheCutDatesOfTheFirst) {
  run(Script{kCuts, "type:3", "type:15/05", "type:15/06", "type:20/07"} + kFourKc);
  kind2();
  run(Script{kCuts, "type:3", "type:", "type:", "type:"} + kFourKc);
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(3), freeRecord(3), "15/ 5", "15/ 6", "20/ 7",
                                                 kFourKcRecord}));
}

// Kc on given days: code 2, six values to a record; the way back of the
// given-days dialogue shows the menu again.
TEST_F(CutKc, GivenDaysSixToARecord) {
  Script steps = {kPickGivenDays, "type:0", "expect:G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :",
                  kPickGivenDays, "type:0.30", "type:0.50", "type:24"};
  for (int k = 1; k <= 24; ++k) {
    const DayAndMonth d = dateOf(cal_, crop_.JULAN(1) + 7 * k);
    steps.push_back("type:" + std::to_string(d.day) + "/" + std::to_string(d.month));
    steps.push_back("type:1.0");
  }
  steps.push_back("sim");
  run(steps);
  const std::vector<std::string> s = section();
  ASSERT_EQ(s.size(), 2u + 26u + 5u);
  EXPECT_EQ(s[0], freeRecord(2));
  EXPECT_EQ(s[1], freeRecord(26));
  EXPECT_EQ(s[2], " 1/ 4");
  EXPECT_EQ(s[3], " 8/ 4");
  for (int r = 28; r <= 31; ++r) EXPECT_EQ(s[static_cast<std::size_t>(r)].size(), 42u) << r;
  EXPECT_EQ(s[32], "   1.00   0.50");
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcGivenDays);
  EXPECT_EQ(read.NCORTE, 26);
  EXPECT_FLOAT_EQ(read.RKC(1), 0.30f);
}

TEST_F(CutKc, ChangeModeKeepsTheFileKc) {
  crop_.IESCCC = kKcNoCuts;
  crop_.RKC(1) = 0.7f;
  const int32_t IMUDA = run({kPickGivenDays, "type:0.4", "type:0", kKcKeep}, 4);
  EXPECT_EQ(IMUDA, -1);
  EXPECT_EQ(draft_->records(), upToKy_);
  EXPECT_EQ(crop_.IESCCC, kKcNoCuts);
  EXPECT_FLOAT_EQ(crop_.RKC(1), 0.7f);
}

// The prompt in the program's own encoding, byte for byte.
TEST_F(CutKc, CutCountPromptBytes) {
  script({kCuts});
  int32_t IMUDA = 0;
  EXPECT_THROW(dialogue_.CFPRAD(rt_, *draft_, crop_, cal_, IMUDA), ScriptExhausted);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "        N\xFAmero anual de cortes (m\xE1ximo: 6) =====> "));
}

}  // namespace

// A cut typed on the sowing day is taken as the reader of the crop file takes
// the same date read: a cut 01/03 of a meadow sown 29/02 and harvested 30/09
// lies on the sowing day in 1997, where 29/02 counts on to 1 March, as it
// does on a meadow sown 01/03; in 2000 it is the day after the sowing. Each
// is written, and the file read back in its year holds the one cut.
TEST_F(CutKc, ACutOnTheSowingDayIsTakenAsTheReaderTakesIt) {
  struct Case {
    StageDate sowing;
    int32_t year;
  };
  for (const Case c : {Case{{'A', 29, 2}, 1997}, Case{{'A', 1, 3}, 1997}, Case{{'A', 29, 2}, 2000}}) {
    SCOPED_TRACE(std::to_string(c.sowing.day) + "/" + std::to_string(c.sowing.month) + " in " +
                 std::to_string(c.year));
    crop(kCropMeadow, {c.sowing, {'F', 30, 9}});
    // The run's calendar, from the month the sowing runs in: March in 1997.
    const int32_t first = c.year == 1997 ? 3 : c.sowing.month;
    MUDREF(first, cal_, c.year);
    crop_.JULAN(1) = c.year == 1997 ? JULIAN(1, 3, cal_) : JULIAN(c.sowing.day, c.sowing.month, cal_);
    crop_.JULAN(2) = JULIAN(30, 9, cal_);
    MultiCutKcDialogue fresh;
    script(Script{kCuts, "type:1", "type:01/03"} + kFourKc);
    int32_t IMUDA = 0;
    fresh.CFPRAD(rt_, *draft_, crop_, cal_, IMUDA);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(3), freeRecord(1), " 1/ 3", kFourKcRecord}));
    // The sowing 29/02 read back in 1997 is counted on, and its line waits.
    if (c.year == 1997 && c.sowing.day == 29) frame_.click(1, 1);
    const CROP_PARAMETERS read = readBack();
    EXPECT_EQ(read.NCORTE, 1);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}
