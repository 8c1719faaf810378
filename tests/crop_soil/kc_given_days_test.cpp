// Kc on given days over the season 15/03 to 30/09: the points it gives, the
// replies it refuses, its ways back.

#include <gtest/gtest.h>

#include "crop_soil/kc_dialogues.h"
#include "kc_dialogue_fixture.h"

using namespace zorval;
using zorval::test::operator+;
using zorval::test::Script;

namespace {

// One point CFVARI should hand back. The three members are compared in turn with IDCORT, IMCORT
// and RKC at the same position.
struct Point {
  int32_t day, month;
  float kc;
};

// One run of the dialogue: the replies in the order they are asked for, and what must come back.
// The name serves both as the test's name and as its printed form. With an IERR other than 0 the
// points are not compared, so those cases leave the list empty.
struct Case {
  const char* name;
  Script steps;
  int32_t IERR;
  std::vector<Point> points;  // when IERR is 0
};

// Start 0.4, end 0.6, two dated days.
const Script kStartEnd = {"type:0.4", "type:0.6"};
// The replies after the start and end Kc: the count, a date and a Kc for each day, then the
// confirmation. Scripts that vary only the start or end Kc append this unchanged.
const Script kTwoDays = {"type:2", "type:01/05", "type:1.0", "type:01/07", "type:1.2", "sim"};
// The stage dates 15/03 and 30/09 of kind1() come first and last with the typed start and end Kc,
// so a count of 2 gives four points.
const std::vector<Point> kBase = {{15, 3, 0.4f}, {1, 5, 1.0f}, {1, 7, 1.2f}, {30, 9, 0.6f}};

// A refused reply must be followed in its script by the reply to the repeated question, or the
// later replies answer the wrong ones. Zero ends the dialogue with IERR 1 at the start Kc, end Kc
// or count, but at a dated day's Kc it only asks the date again. The sign of the start Kc changes
// what the first dated day takes: after 0.4 it refuses 2.5, after -5 it takes 8. Scripts join
// through the using-declaration of operator+, since Script is a std::vector and argument lookup
// searches only std.
std::vector<Case> cases() {
  return {
      {"the two dated days", kStartEnd + kTwoDays, 0, kBase},
      {"start Kc 0", {"type:0"}, 1, {}},
      {"end Kc 0", {"type:0.4", "type:0"}, 1, {}},
      {"count 0", kStartEnd + Script{"type:0"}, 1, {}},
      {"counts 25 and -1 asked again, count 1",
       kStartEnd + Script{"type:25", "type:-1", "type:1", "type:01/05", "type:1.0", "sim"},
       0,
       {{15, 3, 0.4f}, {1, 5, 1.0f}, {30, 9, 0.6f}}},
      {"a dated day on the first or the last stage date",
       kStartEnd + Script{"type:2", "type:15/03", "expect:ERRO ! Já indicou o Kc para o início do período ",
                          "type:01/05", "type:1.0", "type:30/09",
                          "expect:ERRO ! Já indicou o Kc para o final do período ", "type:01/07", "type:1.2", "sim"},
       0,
       kBase},
      {"a day not after the previous one",
       kStartEnd + Script{"type:2", "type:01/05", "type:1.0", "type:01/05", "type:20/04", "type:01/07", "type:1.2",
                          "sim"},
       0,
       kBase},
      {"Kc 0 asks the date again, a negative Kc the value",
       kStartEnd + Script{"type:2", "type:01/05", "type:0", "type:", "type:-1", "type:1.0", "type:01/07", "type:1.2",
                          "sim"},
       0,
       kBase},
      {"the second dated day refuses 2.5 and takes 2.0",
       kStartEnd + Script{"type:2", "type:01/05", "type:1.0", "type:01/07", "type:2.5", "type:2.0", "sim"},
       0,
       {{15, 3, 0.4f}, {1, 5, 1.0f}, {1, 7, 2.0f}, {30, 9, 0.6f}}},
      {"with a start Kc of 0.4 the first dated day refuses 2.5",
       kStartEnd + Script{"type:2", "type:01/05", "type:2.5", "type:1.0", "type:01/07", "type:1.2", "sim"},
       0,
       kBase},
      {"start -5 and Ndc 8; 8.5 and 0.9 asked again",
       Script{"type:-5", "type:0.6", "type:2", "type:01/05", "type:8.5", "type:0.9", "type:8", "type:01/07",
              "type:1.2", "sim"},
       0,
       {{15, 3, -5.0f}, {1, 5, 8.0f}, {1, 7, 1.2f}, {30, 9, 0.6f}}},
      {"start and end Kc past the Kc limit of 3.2 asked again; 3.2 taken",
       Script{"type:3.3", "type:1e30", "type:0.4", "type:3.21", "type:3.2"} + kTwoDays,
       0,
       {{15, 3, 0.4f}, {1, 5, 1.0f}, {1, 7, 1.2f}, {30, 9, 3.2f}}},
      {"start -0.5 and end -0.2 asked again", Script{"type:-0.5", "type:0.4", "type:-0.2", "type:0.6"} + kTwoDays,
       0, kBase},
      // An empty reply at day 3 (no date held) goes back to day 2; day 2 holds
      // its date, so a day of 0 takes it back to day 1.
      {"back from day 3 to day 2 to day 1, which takes an earlier date",
       kStartEnd + Script{"type:3", "type:01/06", "type:1.0", "type:01/07", "type:1.1", "type:",
                          "expect: 2º dia: data", "type:0/0", "type:01/04", "type:0.9", "type:01/07", "type:1.1",
                          "type:01/08", "type:1.2", "sim"},
       0,
       {{15, 3, 0.4f}, {1, 4, 0.9f}, {1, 7, 1.1f}, {1, 8, 1.2f}, {30, 9, 0.6f}}},
      {"back from the first dated day to the count",
       kStartEnd + Script{"type:2", "type:", "type:1", "type:01/05", "type:1.0", "sim"},
       0,
       {{15, 3, 0.4f}, {1, 5, 1.0f}, {30, 9, 0.6f}}},
      {"<NÃO> asks the start Kc again",
       kStartEnd + Script{"type:2", "type:01/05", "type:1.0", "type:01/07", "type:1.2", "nao",
                          "expect:Kc no início do período (15/ 3 ) ======================> ", "type:0.5", "type:0.6"} +
           kTwoDays,
       0,
       {{15, 3, 0.5f}, {1, 5, 1.0f}, {1, 7, 1.2f}, {30, 9, 0.6f}}},
  };
}

class GivenDays : public test::KcDialogueFolder, public ::testing::WithParamInterface<Case> {};

// The crop and the replies are set up before the call, because CFVARI runs the whole dialogue
// without returning to the test in between.
TEST_P(GivenDays, Points) {
  const Case& c = GetParam();
  kind1();
  script(c.steps);
  CROP_PARAMETERS p;
  // Starts at a value no case expects, so a dialogue that leaves the code unset fails.
  int32_t IERR = -1;
  CFVARI(rt_, crop_, cal_, {p.NCORTE, p.IDCORT, p.IMCORT, p.RKC}, IERR);
  // Replies left over mean the dialogue ended earlier than the script supposes, even if the points
  // happen to agree.
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(IERR, c.IERR);
  if (c.IERR != 0) return;
  // Stops the test on a wrong count, because the loop runs to NCORTE and would otherwise index
  // past the expected points.
  ASSERT_EQ(p.NCORTE, static_cast<int32_t>(c.points.size()));
  for (int32_t k = 1; k <= p.NCORTE; ++k) {
    SCOPED_TRACE(k);
    // The dialogue's arrays count from 1 and the vector from 0, hence k - 1.
    EXPECT_EQ(p.IDCORT(k), c.points[static_cast<std::size_t>(k - 1)].day);
    EXPECT_EQ(p.IMCORT(k), c.points[static_cast<std::size_t>(k - 1)].month);
    EXPECT_FLOAT_EQ(p.RKC(k), c.points[static_cast<std::size_t>(k - 1)].kc);
  }
}

// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// GoogleTest takes only letters, digits and underscores in these names, so other characters become
// '_': "start Kc 0" turns into "start_Kc_0". Two case names that differ only in punctuation would
// collide, and names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(, GivenDays, ::testing::ValuesIn(cases()), [](const auto& info) {
  std::string n;
  // The cast matters for the accented letters: isalnum is undefined for a negative char other than
  // EOF.
  for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

// A day refused for lying on or before the one before it says nothing.
class GivenDaysScreen : public test::KcDialogueFolder {};

// Uses the replies of the case "a day not after the previous one", but looks at the screen instead
// of the points. The second 01/05 equals the day before it and 20/04 precedes it, so both kinds of
// refusal are covered.
TEST_F(GivenDaysScreen, OutOfOrderWithoutAMessage) {
  kind1();
  script(kStartEnd + Script{"type:2", "type:01/05", "type:1.0", "type:01/05", "type:20/04", "type:01/07",
                            "type:1.2", "sim"});
  CROP_PARAMETERS p;
  int32_t IERR = -1;
  CFVARI(rt_, crop_, cal_, {p.NCORTE, p.IDCORT, p.IMCORT, p.RKC}, IERR);
  // Read after the dialogue has returned, so this sees what the window shows at the end.
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "ERRO"));
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "ATENÇÃO"));
}

}  // namespace
