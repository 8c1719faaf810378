// The window rules under any sequence of what the program and the user do:
// seeded random sequences of program steps (open, draw anew, run again,
// close, a new menu, each ending in a wait on the screen window) and user
// steps (raise, drag, maximise, minimise, restore, activate, scroll,
// cascade, tile, a new frame size), ended by the end of the program. After
// every step the rules are checked; the first sequence that breaks one is
// printed, step by step, with the windows before and after the step.
//
// Ten thousand sequences, in ten parts that run side by side.

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "desk_sequence.h"

using namespace zorval;

namespace {

constexpr uint32_t kSequences = 10000;
constexpr uint32_t kParts = 10;

class DeskSequences : public ::testing::TestWithParam<uint32_t> {};

// ZORVAL_DESK_SEED=N runs sequence N alone (in the first part) and prints it.
TEST_P(DeskSequences, TheRulesHoldAfterEveryStep) {
  const uint32_t part = GetParam();
  uint32_t first = 1 + part * (kSequences / kParts), last = (part + 1) * (kSequences / kParts);
  if (const uint32_t asked = test::seedFromEnvironment(); asked != 0) {
    if (part != 0) return;
    test::DeskSequence sequence(asked);
    EXPECT_TRUE(sequence.run()) << sequence.report();
    std::cout << sequence.report();
    return;
  }
  int failed = 0;
  std::string report;
  for (uint32_t seed = first; seed <= last; ++seed) {
    test::DeskSequence sequence(seed);
    if (sequence.run()) continue;
    if (failed++ == 0) report = sequence.report();
  }
  EXPECT_EQ(failed, 0) << "the first sequence that breaks a rule:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(TenThousand, DeskSequences, ::testing::Range(0u, kParts));

// A seed gives the same sequence: a failure printed can be run again.
TEST(DeskSequence, ASeedGivesTheSameSequence) {
  test::DeskSequence a(77), b(77);
  EXPECT_TRUE(a.run());
  b.run();
  EXPECT_EQ(a.report(), b.report());
  EXPECT_GT(a.steps().size(), 20u);
}

// The checker finds a broken rule: a window the program moves over another's
// title while the user watches.
TEST(DeskSequence, TheCheckerSeesAWindowOverATitle) {
  test::Checker checker;
  test::Snapshot before;
  before.waitingIn = kScreenWindow;
  before.area = Box{0, 0, 1000, 800};
  before.stack = {kScreenWindow, 1, 2};
  before.box = {{kScreenWindow, before.area}, {1, Box{500, 0, 300, 200}}, {2, Box{500, 300, 300, 200}}};
  before.active = kScreenWindow;
  before.viewport = Box{4, 26, 992, 770};
  test::Snapshot now = before;
  now.box[2] = Box{450, 10, 300, 200};
  test::Step program{test::StepKind::Menu, 0, 0, 0, 0, 0};
  const std::string why = checker.check(program, before, now);
  EXPECT_NE(why.find("moved"), std::string::npos) << why;
  test::Checker placing;
  before.isNew = {2};
  EXPECT_NE(placing.check(program, before, now).find("over the title of window 1"), std::string::npos);
}

}  // namespace
