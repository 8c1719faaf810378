// The rules of the desk: where a window goes when the program waits on text
// it would cover, and which part of a text window the program waits on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/desk.h"
#include "frame/frame.h"

using namespace zorval;

namespace {

const Box kArea{0, 0, 1000, 800};
constexpr int kTitle = 20;

// A new wait as the frames make it, the text waited on at `keep`: the
// window waited in shown first, then the windows arranged for the wait.
void waitAnew(Desk& d, int handle, const Box& keep) {
  d.showForWait(handle);
  d.arrangeForWait(handle, keep);
}

TEST(Desk, AWindowOverTheTextMovesToTheNearestPlaceBesideIt) {
  const Box keep{0, 0, 600, 400};
  struct Case {
    const char* name;
    Box keep;
    DeskWindow window;
    Box expected;
  };
  const Case cases[] = {
      // Right of the text it would go 600 pixels, below it 400: below.
      {"fits below", keep, {{0, 0, 300, 200}, true}, {0, 400, 300, 200}},
      // 400 x 700 shown on the right, 900 x 400 below: below, as near as
      // it may be to where it was.
      {"shrunk to the larger room", keep, {{100, 100, 900, 700}, false}, {100, 400, 900, 400}},
      // Clear of the text: it stays.
      {"clear", keep, {{650, 50, 300, 200}, true}, {650, 50, 300, 200}},
      // 100 pixels to the right and 50 below: no room, behind the screen.
      {"no room", {0, 0, 900, 750}, {{0, 0, 300, 200}, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placeForWait(kArea, c.keep, Box{}, {c.window}, kTitle), std::vector<Box>{c.expected});
  }
}

// A new window laid over the title of one before it, or under a window
// shown before, moves; the one shown before stays where the user left it.
TEST(Desk, ANewWindowOverAnothersTitleMovesOffIt) {
  const DeskWindow first{{500, 0, 300, 200}, true};
  EXPECT_EQ(placeForWait(kArea, Box{}, Box{}, {first, {{500, 0, 300, 200}, true}}, kTitle),
            (std::vector<Box>{{500, 0, 300, 200}, {500, 200, 300, 200}}));
  // Under one shown before, the new one moves from under its title.
  EXPECT_EQ(placeForWait(kArea, Box{}, Box{}, {first, {{500, 0, 300, 200}, false}}, kTitle),
            (std::vector<Box>{{500, 200, 300, 200}, {500, 0, 300, 200}}));
  // Nor over the title of a window behind the screen window, which comes
  // forward when it is drawn anew.
  const std::vector<Box> out =
      placeForWait(kArea, Box{}, Box{}, {{{500, 0, 300, 200}, true}}, kTitle, {Box{450, 0, 300, 200}});
  EXPECT_FALSE(out[0].intersects(titleOf(Box{450, 0, 300, 200}, kTitle)));
}

TEST(Desk, TheTextWaitedOnRunsFromItsFirstToItsLastShownCell) {
  const std::vector<std::string> rows{"      ", "  ab  ", "", "x     ", "      "};
  const auto row = [&](int r) { return rows[static_cast<std::size_t>(r - 1)]; };
  CellSpan s = textSpan(5, row);
  EXPECT_EQ(s.row1, 2);
  EXPECT_EQ(s.row2, 4);
  EXPECT_EQ(s.col1, 1);
  EXPECT_EQ(s.col2, 4);
  // A typed reply: the row of the text position, and room to its right.
  const int r = 5, c = 10;
  s = textSpan(5, row, &r, &c);
  EXPECT_EQ(s.row2, 5);
  EXPECT_EQ(s.col2, 10 + kReplyColumns - 1);
  EXPECT_TRUE(textSpan(1, [](int) { return std::string("   "); }).empty());
}

// The stack of a desk with the screen window and two children: a report
// and a graph, as a run leaves them.
struct RunDesk {
  Desk desk{kArea, kTitle};
  int report = 1, graph = 2;
  RunDesk() {
    desk.openScreen(kScreenWindow);
    desk.open(report, 600, 900);
    desk.open(graph, 400, 240);
    desk.programFocus(kScreenWindow);
    waitAnew(desk, kScreenWindow, Box{});
  }
  std::vector<int> stack() const { return desk.stack(); }
};

TEST(Desk, NewWindowsOpenAtTheTopRightOneTitleLowerEach) {
  RunDesk d;
  // 600 x 900 does not fit 800 high: it takes the area's height.
  EXPECT_EQ(d.desk.box(d.report), (Box{400, 0, 600, 800}));
  EXPECT_EQ(d.desk.box(d.graph), (Box{600, 20, 400, 240}));
  EXPECT_EQ(d.stack(), (std::vector<int>{kScreenWindow, d.report, d.graph}));
}

// The user's press on the screen window (its title, its content, its entry
// in the window list) brings it to the front; the program's giving it the
// focus leaves it behind the windows it has just drawn.
TEST(Desk, TheUserBringsTheScreenForwardTheProgramLeavesItBehind) {
  RunDesk d;
  d.desk.userRaise(kScreenWindow);
  EXPECT_EQ(d.stack(), (std::vector<int>{d.report, d.graph, kScreenWindow}));
  // At the next wait nothing in front of the screen: nothing moves.
  const Box graphAt = d.desk.box(d.graph);
  waitAnew(d.desk, kScreenWindow, Box{0, 0, 1000, 100});
  EXPECT_EQ(d.desk.box(d.graph), graphAt);
  EXPECT_EQ(d.stack().back(), kScreenWindow);
  // The program draws the graph anew and gives the screen the focus back:
  // at the wait the graph comes in front of the screen, the report stays.
  d.desk.drawAnew(d.graph);
  d.desk.programFocus(kScreenWindow);
  EXPECT_EQ(d.stack().back(), kScreenWindow);
  waitAnew(d.desk, kScreenWindow, Box{0, 0, 1000, 100});
  EXPECT_EQ(d.stack(), (std::vector<int>{d.report, kScreenWindow, d.graph}));
  // A child the program focuses comes to the front.
  d.desk.programFocus(d.report);
  EXPECT_EQ(d.stack().back(), d.report);
}

// A minimised window stays minimised when the program draws it anew, keeps
// its place and size, and shows from the row the program scrolled it to;
// the user's entry restores it in front, with the keyboard.
TEST(Desk, AMinimisedWindowStaysSoUntilItsEntryShowsIt) {
  RunDesk d;
  d.desk.setMinimised(d.report, true);
  d.desk.resize(d.report, 600, 500);
  d.desk.drawAnew(d.report);
  d.desk.programScroll(d.report, 1200);
  d.desk.programFocus(kScreenWindow);
  waitAnew(d.desk, kScreenWindow, Box{0, 0, 1000, 800});  // the text fills the area
  EXPECT_TRUE(d.desk.minimised(d.report));
  EXPECT_EQ(d.desk.box(d.report), (Box{400, 0, 600, 800}));
  d.desk.userRaise(d.report);
  EXPECT_FALSE(d.desk.minimised(d.report));
  EXPECT_EQ(d.stack().back(), d.report);
  EXPECT_EQ(d.desk.active(), d.report);
  EXPECT_EQ(d.desk.scrollY(d.report), 1200);
}

// Cascade with the window waited in at the front: every title shows, the
// front window is the one asked; tile: nothing overlaps.
TEST(Desk, CascadeEndsWithTheWindowWaitedInInFront) {
  RunDesk d;
  d.desk.cascade();
  const auto stack = d.stack();
  ASSERT_EQ(stack.back(), kScreenWindow);
  for (std::size_t k = 0; k < stack.size(); ++k) {
    const Box b = d.desk.box(stack[k]);
    EXPECT_TRUE(kArea.contains(b));
    for (std::size_t j = k + 1; j < stack.size(); ++j)
      EXPECT_FALSE(d.desk.box(stack[j]).intersects(Box{b.x, b.y, 120, kTitle})) << k << " under " << j;
  }
  d.desk.tile();
  EXPECT_EQ(d.stack().back(), kScreenWindow);
  EXPECT_FALSE(d.desk.box(d.report).intersects(d.desk.box(d.graph)));
  EXPECT_FALSE(d.desk.box(kScreenWindow).intersects(d.desk.box(d.graph)));
}

// A smaller frame: every window inside it, the screen window behind the
// others, no title under a window in front of it; the screen window that
// filled the area fills the new one.
TEST(Desk, AResizedFrameKeepsEveryTitleInsideAndInSight) {
  RunDesk d;
  d.desk.userMove(d.graph, Box{420, 10, 400, 240});  // over the report's title
  d.desk.open(3, 300, 200);  // a window the user put behind the screen
  d.desk.userMove(3, Box{700, 600, 300, 200});
  d.desk.userRaise(kScreenWindow);
  d.desk.userRaise(d.report);
  d.desk.userRaise(d.graph);
  d.desk.setArea(Box{0, 0, 700, 500});
  EXPECT_EQ(d.desk.box(kScreenWindow), (Box{0, 0, 700, 500}));
  const auto stack = d.stack();
  ASSERT_EQ(stack.front(), kScreenWindow);
  for (std::size_t k = 0; k < stack.size(); ++k) {
    const Box b = d.desk.box(stack[k]);
    EXPECT_TRUE(d.desk.area().contains(b)) << k;
    for (std::size_t j = k + 1; j < stack.size(); ++j)
      EXPECT_FALSE(d.desk.box(stack[j]).intersects(Box{b.x, b.y, std::min(b.w, 120), kTitle})) << k << " under " << j;
  }
}

// The screen window or the report maximised, the graph in front of it at
// 16,16 in the area of 1000 x 800; the area made 500 x 400: in proportion
// the graph would lie at 8,8 (16 x 500 / 1000, 16 x 400 / 800), over the
// maximised window's title (its first 120 x 20 pixels). It moves off it,
// inside the area; the maximised window stays so, filling the area.
TEST(Desk, AWindowInFrontOfAMaximisedOneKeepsOffItsTitleAtANewSize) {
  for (bool screen : {true, false}) {
    SCOPED_TRACE(screen ? "the screen window maximised" : "the report maximised");
    RunDesk d;
    const int maximised = screen ? kScreenWindow : d.report;
    d.desk.userMove(d.graph, Box{16, 16, 400, 240});
    d.desk.setMaximised(maximised, true);
    const std::vector<int> stack = d.stack();
    ASSERT_LT(std::find(stack.begin(), stack.end(), maximised), std::find(stack.begin(), stack.end(), d.graph));
    d.desk.setArea(Box{0, 0, 500, 400});
    const Box g = d.desk.box(d.graph);
    EXPECT_FALSE(g.intersects(Box{0, 0, 120, kTitle})) << g.x << "," << g.y << " " << g.w << "x" << g.h;
    EXPECT_TRUE(d.desk.area().contains(g));
    EXPECT_TRUE(d.desk.maximised(maximised));
    EXPECT_EQ(d.desk.box(maximised), (Box{0, 0, 500, 400}));
  }
}

// The graph (given 600,20 400 x 240 in the area of 1000 x 800) maximised by
// the user, or not, the screen window brought in front of it by its entry;
// the program ends and its status line takes 22 pixels of the area's
// height (1000 x 778). Every window ends at its own size, whole: the graph
// restored at 600,20 400 x 240, as at a plain end, not shrunk in proportion
// to the lower area (19 and 253: 20 x 778 / 800 = 19.45 and 260 x 778 / 800
// = 252.85, rounded, 234 high); put by the user against the area's foot
// (600,560), it moves up by the status line's 22 pixels, to 600,538. One
// minimised there stays minimised, and is restored at 600,538 too, inside
// the area, not at 600,560, its foot 22 pixels below the area's.
TEST(Desk, AMaximisedWindowEndsAtItsOwnSizeWhole) {
  struct Case {
    const char* name;
    bool maximised, minimised;
    Box put, expected;
  };
  const Case cases[] = {
      {"maximised", true, false, {600, 20, 400, 240}, {600, 20, 400, 240}},
      {"not maximised", false, false, {600, 20, 400, 240}, {600, 20, 400, 240}},
      {"maximised, against the foot", true, false, {600, 560, 400, 240}, {600, 538, 400, 240}},
      {"not maximised, against the foot", false, false, {600, 560, 400, 240}, {600, 538, 400, 240}},
      {"minimised, against the foot", false, true, {600, 560, 400, 240}, {600, 538, 400, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunDesk d;
    d.desk.userMove(d.graph, c.put);
    if (c.maximised) d.desk.setMaximised(d.graph, true);
    if (c.minimised) d.desk.setMinimised(d.graph, true);
    d.desk.userRaise(kScreenWindow);
    d.desk.programEnded(Box{0, 0, 1000, 778});
    EXPECT_EQ(d.desk.minimised(d.graph), c.minimised);
    EXPECT_FALSE(d.desk.maximised(d.graph));
    const Box g = d.desk.box(d.graph);
    EXPECT_EQ(g, c.expected) << g.x << "," << g.y << " " << g.w << "x" << g.h;
    EXPECT_EQ(d.stack().front(), kScreenWindow);
  }
}

// The graph maximised by the user, the screen window brought in front of it
// by its entry, and a window of 300 x 200 at 0,0 in front of the screen
// window; the frame made 500 x 400 while the program waits, then given back
// its 1000 x 800. The graph stays maximised, filling the area, behind the
// screen window, which keeps its place in front of it, in proportion: 0,0
// 500 x 400, then 0,0 1000 x 800 again. The window in front keeps off the
// screen window's title (its first 120 x 20 pixels): in proportion at 0,0
// 150 x 100, it moves the nearest way off that title, below it, to 0,20
// (120,0 would be 120 pixels away); back at 1000 x 800 its place in
// proportion, 0,0 300 x 200, lies over the title again, and it moves to
// 0,20 300 x 200. The report, behind the graph, stays behind it.
// Brought in front, the graph would lie over the question, which would win
// over the user's maximising.
TEST(Desk, AMaximisedWindowBehindTheScreenWindowStaysMaximisedAtANewSize) {
  RunDesk d;
  const int front = 3;
  d.desk.setMaximised(d.graph, true);
  d.desk.userRaise(kScreenWindow);
  d.desk.open(front, 300, 200);
  d.desk.userMove(front, Box{0, 0, 300, 200});
  ASSERT_EQ(d.stack(), (std::vector<int>{d.report, d.graph, kScreenWindow, front}));
  const Box question{40, 300, 300, 16};
  struct Size {
    Box area, front;
  };
  for (const Size& s : {Size{{0, 0, 500, 400}, {0, 20, 150, 100}}, Size{kArea, {0, 20, 300, 200}}}) {
    SCOPED_TRACE(std::to_string(s.area.w) + "x" + std::to_string(s.area.h));
    d.desk.setArea(s.area);
    d.desk.arrangeForWait(kScreenWindow, question, WaitArrangement::AtNewSize);
    EXPECT_TRUE(d.desk.maximised(d.graph));
    EXPECT_EQ(d.desk.box(d.graph), s.area);
    EXPECT_EQ(d.stack(), (std::vector<int>{d.report, d.graph, kScreenWindow, front}));
    EXPECT_EQ(d.desk.box(kScreenWindow), s.area);
    EXPECT_EQ(d.desk.box(front), s.front);
  }
  // The user's raise brings it in front over the question; the next wait
  // moves it beside the question, a normal window.
  d.desk.userRaise(d.graph);
  waitAnew(d.desk, kScreenWindow, question);
  EXPECT_FALSE(d.desk.maximised(d.graph));
  EXPECT_FALSE(d.desk.box(d.graph).intersects(question));
}

// The graph (given 600,20 400 x 240) maximised by the user, the screen
// window brought in front of it by its entry, and a new run (a new year):
// the report (400,0 600 x 800) and the graph drawn anew, the question at
// 40,0 700 x 400. Both come in front of the screen window over the
// question and move beside it. The report: 260 x 800 shows on the right
// (x 740-1000), 600 x 400 below it (y 400-800), nearest at 400,400. The
// graph gives up its maximise at its own size, as a restore gives it, not
// the whole room below the question (1000 x 380, from under the report's
// title, over the report's lower half): on the right 260 x 240 shows of it,
// below it all of it, 400 x 240, and of the places there (x 0, 120, 520 or
// 600; y 400, 420 or 560) 0,400 covers nothing of the report and lies on
// no title (120,400 lies on the report's title at 400-520 x 400-420), and
// is the nearest of those (980 pixels from 600,20; 0,420 is 1000, 0,560
// 1140). The frame then made 800 x 640 while the program waits, the
// question at 32,0 560 x 320: the graph keeps its own size in proportion,
// 320 x 192 (400 x 240 x 0.8), not that of a window made 1000 x 380.
TEST(Desk, AMaximisedGraphDrawnAnewBesideTheQuestionTakesBackItsOwnSize) {
  RunDesk d;
  d.desk.userRaise(d.graph);
  d.desk.setMaximised(d.graph, true);
  d.desk.userRaise(kScreenWindow);
  ASSERT_EQ(d.stack(), (std::vector<int>{d.report, d.graph, kScreenWindow}));
  d.desk.waitEnds();
  d.desk.drawAnew(d.report);
  d.desk.drawAnew(d.graph);
  d.desk.programFocus(kScreenWindow);
  const Box question{40, 0, 700, 400};
  waitAnew(d.desk, kScreenWindow, question);
  EXPECT_EQ(d.stack(), (std::vector<int>{kScreenWindow, d.report, d.graph}));
  EXPECT_EQ(d.desk.box(d.report), (Box{400, 400, 600, 400}));
  EXPECT_FALSE(d.desk.maximised(d.graph));
  const Box g = d.desk.box(d.graph);
  EXPECT_EQ(g, (Box{0, 400, 400, 240})) << g.x << "," << g.y << " " << g.w << "x" << g.h;

  d.desk.setArea(Box{0, 0, 800, 640});
  d.desk.arrangeForWait(kScreenWindow, Box{32, 0, 560, 320}, WaitArrangement::AtNewSize);
  const Box at = d.desk.box(d.graph);
  EXPECT_FALSE(d.desk.maximised(d.graph));
  EXPECT_EQ(at.w, 320);
  EXPECT_EQ(at.h, 192);
  EXPECT_FALSE(at.intersects(Box{32, 0, 560, 320})) << at.x << "," << at.y;
}

// A maximised window in front of the screen window, over the question, the
// report behind it and a window in front of it; the frame made 500 x 400
// (half of 1000 x 800) while the program waits. setArea gives each its
// place in proportion and settles the window in front of the maximised one
// off its title alone: the maximised window hides the report's title, which
// the window in front lies over. The question, found at the new size, then
// takes the maximise: the maximised window moves beside the question, or,
// where there is no room, behind the screen window; either way the report's
// title shows, and the window over it is settled off it, then kept off the
// question.
// - moved off: the report given 0,80 500 x 300 (0,40 250 x 150 in
//   proportion, its title 0-120 x 40-60), the window in front 120,60 400 x
//   200 (60,30 200 x 100: over that title), the maximised one given 640,400
//   320 x 200 (320,200 160 x 100); the question at 0,250 300 x 16. The
//   maximised one takes its own box, clear of the question, as a restore
//   gives it. Settled off the report's title, the window in front goes where
//   it covers neither the report nor the other, on no title, nearest:
//   60,190 (160 pixels away; 250,30 and 60,220 are 190), which lies over
//   the question (y 250-266); kept off it, it goes below it, 60,266, as near
//   as may be (76 pixels; beside it on the right, 300,300, is 350).
// - squeezed: the report given 900,0 100 x 800 (450,0 50 x 400), the window
//   in front one title lower, 900,20 100 x 400 (450,10 50 x 200: over the
//   report's title, 450-500 x 0-20); the question at 0,60 450 x 300 leaves
//   no room of 160 x 100 beside it (50 wide on the right, 40 high below, 60
//   above): the maximised one goes behind the screen window, maximised.
//   Settled off the report's title, the window in front goes where it
//   covers the report least, on no title, nearest: 120,10 (330 pixels
//   away; 0,20 is 460, and 450,200 covers the report), over the question;
//   kept off it, with no room beside it, it goes behind the screen window.
TEST(Desk, AMaximisedWindowGivingWayToTheQuestionAtANewSizeShowsTheTitlesItHid) {
  enum { kReport = 1, kMaximised = 2, kFront = 3 };
  struct Case {
    const char* what;
    Box report, maximised, front, question;
    // Expected at 500 x 400.
    bool stillMaximised;
    Box maximisedAt, frontAt;
    std::vector<int> stack;
    bool frontSqueezed;
  };
  const Case cases[] = {
      {"moved off", {0, 80, 500, 300}, {640, 400, 320, 200}, {120, 60, 400, 200}, {0, 250, 300, 16},
       false, {320, 200, 160, 100}, {60, 266, 200, 100},
       {kScreenWindow, kReport, kMaximised, kFront}, false},
      {"squeezed", {900, 0, 100, 800}, {500, 400, 400, 240}, {900, 20, 100, 400}, {0, 60, 450, 300},
       true, {0, 0, 500, 400}, {120, 10, 50, 200},
       {kFront, kMaximised, kScreenWindow, kReport}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d(kArea, kTitle);
    d.openScreen(kScreenWindow);
    d.open(kReport, 300, 200, "Resultados");
    d.open(kMaximised, 300, 200, "grafico");
    d.open(kFront, 300, 200, "barras");
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, Box{});
    d.userMove(kReport, c.report);
    d.userMove(kMaximised, c.maximised);
    d.userMove(kFront, c.front);
    d.userRaise(kMaximised);
    d.setMaximised(kMaximised, true);
    d.userRaise(kFront);
    ASSERT_EQ(d.stack(), (std::vector<int>{kScreenWindow, kReport, kMaximised, kFront}));

    const Box half{0, 0, 500, 400};
    ASSERT_TRUE(d.setArea(half));
    const Box reportTitle = titleOf(d.box(kReport), kTitle);
    ASSERT_TRUE(d.box(kFront).intersects(reportTitle)) << "the maximised window hides the title it lies over";
    d.arrangeForWait(kScreenWindow, c.question, WaitArrangement::AtNewSize);

    EXPECT_EQ(d.maximised(kMaximised), c.stillMaximised);
    EXPECT_EQ(d.box(kMaximised), c.maximisedAt);
    EXPECT_EQ(d.box(kReport), (Box{c.report.x / 2, c.report.y / 2, c.report.w / 2, c.report.h / 2}));
    const Box f = d.box(kFront);
    EXPECT_EQ(f, c.frontAt) << f.x << "," << f.y << " " << f.w << "x" << f.h;
    EXPECT_EQ(d.squeezed(kFront), c.frontSqueezed);
    EXPECT_EQ(d.stack(), c.stack);
    // The titles it hid in sight, the question clear: nothing in front of
    // the screen window lies over either.
    const std::vector<int> stack = d.stack();
    const auto screenAt = std::find(stack.begin(), stack.end(), kScreenWindow);
    for (auto k = screenAt + 1; k != stack.end(); ++k) {
      EXPECT_FALSE(d.box(*k).intersects(c.question)) << "window " << *k << " over the question";
      for (auto j = k + 1; j != stack.end(); ++j) {
        EXPECT_FALSE(d.box(*j).intersects(titleOf(d.box(*k), kTitle))) << "window " << *j << " over the title of "
                                                                         << *k;
      }
    }
  }
}

// A window sent behind the screen window for want of room beside the
// question (the question at 0,0 900 x 750 leaves 100 pixels on the right
// and 50 below) is maximised, or maximised and restored, by the user
// without being raised first: it is no longer taken as sent behind for
// want of room, whichever way it ends, whether or not a frame raised it.
TEST(Desk, AWindowMaximisedOrRestoredIsNoLongerBehindForWantOfRoom) {
  for (bool restored : {false, true}) {
    SCOPED_TRACE(restored ? "maximised and restored" : "maximised");
    Desk d(kArea, kTitle);
    d.openScreen(kScreenWindow);
    d.open(1, 300, 200, "grafico");
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, Box{0, 0, 900, 750});
    ASSERT_TRUE(d.squeezed(1));
    ASSERT_EQ(d.stack().front(), 1);
    d.setMaximised(1, true);
    if (restored) d.setMaximised(1, false);
    EXPECT_FALSE(d.squeezed(1));
    EXPECT_EQ(d.maximised(1), !restored);
    // Its own place when restored: where it was opened, at the top right
    // (700,0 300 x 200), the area's size unchanged.
    EXPECT_EQ(d.box(1), restored ? (Box{700, 0, 300, 200}) : kArea);
  }
}

TEST(Desk, AViewScrollsToTheTextItWaitsOn) {
  struct Case {
    int view, at, top, bottom, expected;
  };
  const Case cases[] = {
      {400, 0, 100, 300, 0},     // in sight: it stays
      {400, 0, 500, 700, 300},   // below: its end at the view's bottom
      {400, 600, 100, 300, 100}, // above: its top at the view's top
      {400, 0, 100, 900, 500},   // taller than the view: its end shows
  };
  for (const Case& c : cases) EXPECT_EQ(scrollToShow(c.view, c.at, c.top, c.bottom), c.expected) << c.top;
}

}  // namespace

namespace {

// A menu from column 9 to 69 and its question from column 47 to 79, in a
// view of 560 pixels (70 columns), too narrow for both, which span columns 9
// to 79 (568 pixels):
// - a click is waited on: the options show from their first character, the
//   view from column 9 (scrolled (9 - 1) x 8 = 64 pixels), the question as
//   far as it fits;
// - a reply is typed at column 80 (its room to column 91): the question's
//   row shows whole from its first character, the view's right edge at
//   column 91 (91 x 8 - 560 = 168 pixels);
// and in a view of 700 pixels, all of it, not scrolled at all.
TEST(Desk, ANarrowViewShowsWhatTheUserMustClickFromItsFirstCharacter) {
  std::vector<std::string> rows(60);
  for (int r = 2; r <= 24; r += 2) rows[static_cast<std::size_t>(r - 1)] = std::string(8, ' ') + std::string(61, 'x');
  rows[25] = std::string(46, ' ') + "click sobre a operação a escolher";
  ASSERT_EQ(rows[25].size(), 79u);
  const auto row = [&](int r) { return rows[static_cast<std::size_t>(r - 1)]; };
  TextView view;
  view.viewport = Box{4, 26, 560, 350};
  view.contentWidth = kMinTextCols * kCellWidth;
  view.contentHeight = kMinTextRows * kCellHeight;
  const Box area{0, 0, 1200, 900};
  const int replyRow = 26, replyCol = 80;
  struct Case {
    const char* wait;
    int viewWidth;
    bool reply;
    int scrollX;
  };
  const Case cases[] = {
      {"a click, narrow", 560, false, 64},
      {"a reply, narrow", 560, true, 168},
      {"a click, wide", 700, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    view.viewport.w = c.viewWidth;
    const WaitedText w = c.reply ? findWaitedText(view, area, 60, row, &replyRow, &replyCol)
                                 : findWaitedText(view, area, 60, row);
    EXPECT_EQ(w.scrollX, c.scrollX);
    // The question's row at the view's bottom, or above it.
    EXPECT_LE(26 * kCellHeight - w.scrollY, view.viewport.h);
  }
}

}  // namespace

namespace {

// A click on given choices (a menu's options, a line's buttons) in a view
// too small for the whole text: the choices from their first row and their
// first character, the question's row as far as it fits. The texts are the
// main menu (text rows 2-28, columns 1-90, options rows 10-22 from column 9,
// clickable to column 70, the hint on row 28, columns 50-82), the results
// menu (rows 4-28, columns 2-82, options rows 7-11, columns 2-70) and the
// yes/no line (buttons row 28, columns 11-51, its line columns 6-65), in
// cells of 8 x 16 from the view's top; each scroll worked by hand.
TEST(Desk, TheChoicesOfAClickStayInViewFromTheirFirstCharacter) {
  struct Case {
    const char* what;
    CellSpan span;
    int viewW, viewH;
    int scrollX, scrollY;
  };
  const auto menu = [](int r1, int c1, int r2, int c2, int l1, int l2, int cr1, int cc1, int cr2, int cc2) {
    return CellSpan{.row1 = r1, .col1 = c1, .row2 = r2, .col2 = c2, .lastCol1 = l1, .lastCol2 = l2,
                    .choices = ClickChoices{cr1, cc1, cr2, cc2}};
  };
  const CellSpan mainMenu = menu(2, 1, 28, 90, 50, 82, 10, 9, 22, 70);
  const CellSpan results = menu(4, 2, 28, 82, 50, 82, 7, 2, 11, 70);
  const CellSpan yesNo = menu(2, 1, 28, 90, 6, 65, 28, 11, 28, 51);
  CellSpan plain = mainMenu;
  plain.choices = ClickChoices{};
  const Case cases[] = {
      // 40 x 10 cells: options from row 10 (144 px), from column 9 (64 px).
      {"main menu, 40 x 10", mainMenu, 320, 160, 64, 144},
      // 75 x 20: options and hint fit (rows 9-28: 448 - 320 = 128); across,
      // columns 9-82 (656 - 600 = 56).
      {"main menu, 75 x 20", mainMenu, 600, 320, 56, 128},
      // The whole text fits: nothing moves.
      {"main menu, 100 x 30", mainMenu, 800, 480, 0, 0},
      // Without choices: the text's end and its first column, as before.
      {"main menu without choices, 40 x 10", plain, 320, 160, 0, 288},
      {"results menu, 40 x 10", results, 320, 160, 8, 96},
      // Options rows 7-11 and the hint on row 28 span 352 px > 320: from
      // the options' first row; across, columns 2-82 fit 81 columns.
      {"results menu, 82 x 20", results, 656, 320, 0, 96},
      // The buttons' row at the bottom (448 - 160); 41 columns of buttons
      // in 40: from the first button's first character (80 px).
      {"yes/no line, 40 x 10", yesNo, 320, 160, 80, 288},
      // 44 columns take the buttons whole: 408 - 352 = 56.
      {"yes/no line, 44 x 10", yesNo, 352, 160, 56, 288},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextView view;
    view.viewport = Box{0, 0, c.viewW, c.viewH};
    view.contentWidth = 100 * 8;
    view.contentHeight = 60 * 16;
    view.cellWidth = 8;
    view.cellHeight = 16;
    const WaitedText w = findWaitedText(view, Box{0, 0, 2000, 2000}, c.span);
    EXPECT_EQ(w.scrollX, c.scrollX);
    EXPECT_EQ(w.scrollY, c.scrollY);
  }
}

// The choices go with a click alone: a typed reply keeps its own rule.
TEST(Desk, AReplyTakesNoChoices) {
  const std::vector<std::string> rows{"", "  Indique o ano:", ""};
  const auto text = [&](int r) { return r <= static_cast<int>(rows.size()) ? rows[r - 1] : std::string(); };
  const int row = 2, col = 18;
  EXPECT_TRUE(waitedSpan(60, text, &row, &col, ClickChoices{2, 3, 2, 10}).choices.empty());
  const CellSpan click = waitedSpan(60, text, nullptr, nullptr, ClickChoices{2, 3, 2, 10});
  EXPECT_EQ(click.choices.row1, 2);
  EXPECT_EQ(click.choices.col1, 3);
  EXPECT_EQ(click.choices.col2, 10);
  EXPECT_TRUE(waitedSpan(60, text, nullptr, nullptr, ClickChoices{}).choices.empty());
}

// Tile gives the screen window (first in the grid) a column as wide as its
// text where its cell would be narrower; the others share the rest, in
// cells as near square as its shape gives (rows of round(sqrt(n x width /
// height))), no narrower than a window worth showing (160), for which the
// column leaves room. Each box by hand.
TEST(Desk, TileLeavesTheScreenWindowTheWidthOfItsText) {
  struct Case {
    const char* what;
    Box area;
    int count, wideWidth;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {"3 windows, text 700 wide", {0, 0, 1000, 800}, 3, 700,
       {{0, 0, 700, 800}, {700, 0, 300, 400}, {700, 400, 300, 400}}},
      {"3 windows, text 400 wide: the plain grid", {0, 0, 1000, 800}, 3, 400,
       {{0, 0, 500, 400}, {500, 0, 500, 400}, {0, 400, 1000, 400}}},
      {"6 windows, text 700 wide", {0, 0, 1000, 800}, 6, 700,
       {{0, 0, 700, 800},
        {700, 0, 300, 160},
        {700, 160, 300, 160},
        {700, 320, 300, 160},
        {700, 480, 300, 160},
        {700, 640, 300, 160}}},
      // Cells of 750; the rest 700 x 800 takes 3 windows in rows of
      // round(sqrt(3 x 700 / 800)) = 2.
      {"4 windows, text 800 wide, rest 700", {0, 0, 1500, 800}, 4, 800,
       {{0, 0, 800, 800}, {800, 0, 350, 400}, {1150, 0, 350, 400}, {800, 400, 700, 400}}},
      // 700 would leave 100: it takes 640, the others 160 beside it.
      {"3 windows in 800, text 700 wide", {0, 0, 800, 600}, 3, 700,
       {{0, 0, 640, 600}, {640, 0, 160, 300}, {640, 300, 160, 300}}},
      {"a text wider than the area", {0, 0, 600, 400}, 2, 900, {{0, 0, 440, 400}, {440, 0, 160, 400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tileBoxes(c.area, c.count, 0, c.wideWidth), c.boxes);
  }
  // In the grid's right-hand cell, its column lies on the right.
  EXPECT_EQ(tileBoxes(Box{0, 0, 1000, 800}, 2, 1, 700), (std::vector<Box>{{0, 0, 300, 800}, {300, 0, 700, 800}}));
}

// The desk's cascade and tile keep the screen window's text whole, unless
// the user had made it narrower: that stands, but tile still gives it the
// width of its question (the text's last row), as far as the area has room
// for it beside a window worth showing (160).
TEST(Desk, CascadeAndTileKeepTheScreenWindowsWidth) {
  const auto run = [](const Box& area, int children, bool narrowed, bool tile, int question = 300) {
    Desk desk{area, kTitle};
    desk.openScreen(kScreenWindow);
    for (int k = 1; k <= children; ++k) desk.open(k, 300, 200);
    if (narrowed) desk.userMove(kScreenWindow, Box{0, 0, 450, area.h});
    desk.programFocus(kScreenWindow);
    waitAnew(desk, kScreenWindow, Box{});
    desk.setScreenTextWidths({560, question});
    if (tile) {
      desk.tile();
    } else {
      desk.cascade();
    }
    return desk;
  };
  // Cascade of 6 in 600 x 500, steps of 20: boxes 500 x 400; the screen
  // window, in front, at (100, 100), keeps 560 and moves left to end at 600.
  Desk d = run(Box{0, 0, 600, 500}, 5, false, false);
  EXPECT_EQ(d.box(kScreenWindow), (Box{40, 100, 560, 400}));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d.box(kScreenWindow).intersects(titleOf(d.box(k), kTitle))) << k;
  // Narrowed to 450 by the user: the cascade's 500 is wider, it takes that.
  d = run(Box{0, 0, 600, 500}, 5, true, false);
  EXPECT_EQ(d.box(kScreenWindow), (Box{100, 100, 500, 400}));
  // Tile of 3 in 1000 x 800: the screen window's column 560 wide.
  d = run(kArea, 2, false, true);
  EXPECT_EQ(d.box(kScreenWindow), (Box{0, 0, 560, 800}));
  EXPECT_EQ(d.box(1), (Box{560, 0, 440, 400}));
  EXPECT_EQ(d.box(2), (Box{560, 400, 440, 400}));
  // Narrowed to 450, below the tile's 500, its question 300 wide: the plain
  // grid.
  d = run(kArea, 2, true, true);
  EXPECT_EQ(d.box(kScreenWindow), (Box{0, 0, 500, 400}));
  // Narrowed to 450, its question 540 wide: a column of 540, the two others
  // one above the other in the 460 left.
  d = run(kArea, 2, true, true, 540);
  EXPECT_EQ(d.box(kScreenWindow), (Box{0, 0, 540, 800}));
  EXPECT_EQ(d.box(1), (Box{540, 0, 460, 400}));
  EXPECT_EQ(d.box(2), (Box{540, 400, 460, 400}));
  // The same in an area 600 wide: 440, the 160 left to the others.
  d = run(Box{0, 0, 600, 500}, 2, true, true, 540);
  EXPECT_EQ(d.box(kScreenWindow), (Box{0, 0, 440, 500}));
  EXPECT_EQ(d.box(1), (Box{440, 0, 160, 250}));
  EXPECT_EQ(d.box(2), (Box{440, 250, 160, 250}));
}

// Tiled at 1260 x 900 with its question line 668 wide (title bar and
// borders included: "click sobre a operação a escolher" at columns 50 to 82
// of row 28, 396..660 across the area), the screen window takes the left
// column, 668 x 900, the others one above the other in the 592 left. The
// frame then takes a new size while the program waits on that line. In
// proportion the screen window would be 439 wide at 828 (668 x 828 / 1260
// = 438.97), 503 at 949 and 475 at 896, the line cut; it keeps 668 where
// the area has room for it beside a window worth showing (160), and the
// others share the rest, from 668 to the area's right edge, at the heights
// of their places in proportion (450 x 780 / 900 = 390; 300 and 600 x 886 /
// 900 = 295.33 and 590.67; 450 x 649 / 900 = 324.5, rounded up). At 600 it
// takes all but those 160 pixels, as the tile there gives it (in
// proportion 318). Nothing covers the line.
TEST(Desk, ANewFrameSizeKeepsTheTiledScreenWindowsQuestionWhole) {
  const Box roomy{0, 0, 1260, 900};
  const int question = 668;
  const Box line{396, 452, 264, 16};
  const auto tiled = [&](const Box& area, int windows) {
    Desk desk{area, kTitle};
    desk.openScreen(kScreenWindow);
    for (int k = 1; k < windows; ++k) desk.open(k, 300, 200);
    desk.programFocus(kScreenWindow);
    waitAnew(desk, kScreenWindow, line);
    desk.setScreenTextWidths({question, question});
    desk.tile();
    return desk;
  };
  // The line as far as the screen window's view (4 pixels of border on
  // either side) shows it.
  const auto lineSeen = [&](const Desk& desk) {
    const Box b = desk.box(kScreenWindow);
    return line.intersected(Box{b.x + 4, b.y + kTitle, b.w - 8, b.h - kTitle - 4});
  };
  struct Case {
    Box area;
    int windows;
    std::vector<Box> boxes;  // the screen window's, then the others'
  };
  const Case cases[] = {
      {{0, 0, 828, 780}, 3, {{0, 0, 668, 780}, {668, 0, 160, 390}, {668, 390, 160, 390}}},
      {{0, 0, 949, 886}, 3, {{0, 0, 668, 886}, {668, 0, 281, 443}, {668, 443, 281, 443}}},
      {{0, 0, 896, 649}, 3, {{0, 0, 668, 649}, {668, 0, 228, 325}, {668, 325, 228, 324}}},
      {{0, 0, 600, 500}, 3, {{0, 0, 440, 500}, {440, 0, 160, 250}, {440, 250, 160, 250}}},
      {{0, 0, 828, 780}, 4, {{0, 0, 668, 780}, {668, 0, 160, 260}, {668, 260, 160, 260}, {668, 520, 160, 260}}},
      {{0, 0, 949, 886}, 4, {{0, 0, 668, 886}, {668, 0, 281, 295}, {668, 295, 281, 296}, {668, 591, 281, 295}}},
      {{0, 0, 896, 649}, 4, {{0, 0, 668, 649}, {668, 0, 228, 216}, {668, 216, 228, 217}, {668, 433, 228, 216}}},
      {{0, 0, 600, 500}, 4, {{0, 0, 440, 500}, {440, 0, 160, 167}, {440, 167, 160, 166}, {440, 333, 160, 167}}},
  };
  const auto boxes = [](const Desk& desk, int windows) {
    std::vector<Box> v;
    for (int h = kScreenWindow; h < kScreenWindow + windows; ++h) v.push_back(desk.box(h));
    return v;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.windows) + " windows at " + std::to_string(c.area.w) + "x" +
                 std::to_string(c.area.h));
    Desk d = tiled(roomy, c.windows);
    ASSERT_EQ(d.box(kScreenWindow), (Box{0, 0, 668, 900}));
    ASSERT_EQ(d.takeArea(c.area), WaitArrangement::AtNewSize);
    d.arrangeForWait(kScreenWindow, lineSeen(d), WaitArrangement::AtNewSize);
    EXPECT_EQ(boxes(d, c.windows), c.boxes);
    EXPECT_EQ(d.stack().front(), kScreenWindow);
    EXPECT_EQ(lineSeen(d).w, std::min(line.w, c.boxes[0].right() - 4 - line.x));
    // The same sizes one after another, the narrowest first: each is the
    // place in proportion to the tile's, once, and the tile's size gives
    // the tile's places back.
    Desk row = tiled(roomy, c.windows);
    const std::vector<Box> tiledBoxes = boxes(row, c.windows);
    for (const Box& area : {Box{0, 0, 600, 500}, Box{0, 0, 949, 886}, c.area}) row.setArea(area);
    EXPECT_EQ(boxes(row, c.windows), c.boxes);
    row.setArea(roomy);
    EXPECT_EQ(boxes(row, c.windows), tiledBoxes);
  }
  // Tiled in the area of 600 x 500, too narrow for the line: 440 wide, the
  // others in the 160 left, one above the other. At 828 x 780 the line has
  // room: 668 again, not the 607 of its proportion (440 x 828 / 600 =
  // 607.2), though the tile made it narrower.
  Desk narrow = tiled(Box{0, 0, 600, 500}, 3);
  ASSERT_EQ(boxes(narrow, 3), (std::vector<Box>{{0, 0, 440, 500}, {440, 0, 160, 250}, {440, 250, 160, 250}}));
  narrow.setArea(Box{0, 0, 828, 780});
  EXPECT_EQ(boxes(narrow, 3), (std::vector<Box>{{0, 0, 668, 780}, {668, 0, 160, 390}, {668, 390, 160, 390}}));
}

// The user narrowed the tiled screen window (above) to 400, below its line:
// a new size does not widen it past that. At 828 x 780 its proportion, 263
// (400 x 828 / 1260 = 262.86), is widened to its 400, no more, the windows
// right of it kept right of it; in a larger frame, 1400 x 900, its
// proportion, 444, stands. Dragged to the middle (430 to 830), its
// proportion at 828 runs from 283 to 545 (430 and 830 x 828 / 1260 =
// 282.57 and 545.43) and the room either side is 283: widened to 400, the
// 428 left stays shared alike, 214 either side. Restored from maximised it
// takes the same place.
TEST(Desk, ANewFrameSizeDoesNotWidenTheScreenWindowPastTheUsersNarrowing) {
  struct Case {
    Box narrowed, area, screen;
  };
  const Case cases[] = {
      {{0, 0, 400, 900}, {0, 0, 828, 780}, {0, 0, 400, 780}},
      {{0, 0, 400, 900}, {0, 0, 1400, 900}, {0, 0, 444, 900}},
      {{430, 0, 400, 900}, {0, 0, 828, 780}, {214, 0, 400, 780}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.narrowed.x) + " at " + std::to_string(c.area.w) + "x" + std::to_string(c.area.h));
    Desk d{Box{0, 0, 1260, 900}, kTitle};
    d.openScreen(kScreenWindow);
    for (int k = 1; k < 3; ++k) d.open(k, 300, 200);
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, Box{});
    d.setScreenTextWidths({668, 668});
    d.tile();
    d.userMove(kScreenWindow, c.narrowed);
    d.setArea(c.area);
    EXPECT_EQ(d.box(kScreenWindow), c.screen);
    if (c.narrowed.x == 0) {
      for (int k = 1; k < 3; ++k) EXPECT_GE(d.box(k).x, c.screen.right()) << k;
    }
    d.setMaximised(kScreenWindow, true);
    d.setMaximised(kScreenWindow, false);
    EXPECT_EQ(d.box(kScreenWindow), c.screen);
  }
}

// Where the keyboard is after what the program or the user does with the
// window that has it, or with another: the program's open, close and
// drawing take it nowhere but away from a window that goes; the user's
// minimising gives it to the screen window.
TEST(Desk, TheKeyboardGoesOnlyWhereTheUserOrTheProgramGivesIt) {
  struct Case {
    const char* what;
    int keyboardIn;     // before: the screen window (0) or window 1
    bool secondWindow;  // window 2 open before
    void (*act)(Desk&);
    int expected;
  };
  const Case cases[] = {
      {"the program opens a window", 0, false, [](Desk& d) { d.open(2, 300, 200, "b"); }, 0},
      {"the program opens a window, the user in another", 1, false, [](Desk& d) { d.open(2, 300, 200, "b"); }, 1},
      {"the program draws a window anew", 0, false, [](Desk& d) { d.drawAnew(1); }, 0},
      {"the program closes the window that has it", 1, false, [](Desk& d) { d.close(1); }, 0},
      {"the program closes another", 1, true, [](Desk& d) { d.close(2); }, 1},
      {"the program waits", 1, false, [](Desk& d) { waitAnew(d, 0, Box{0, 0, 200, 100}); }, 1},
      {"the user minimises the window that has it", 1, false, [](Desk& d) { d.setMinimised(1, true); }, 0},
      {"the user minimises another", 1, true, [](Desk& d) { d.setMinimised(2, true); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d(kArea, kTitle);
    d.openScreen(0);
    d.open(1, 300, 200, "a");
    if (c.secondWindow) d.open(2, 300, 200, "b");
    if (c.keyboardIn == 1) d.userRaise(1);
    ASSERT_EQ(d.active(), c.keyboardIn);
    c.act(d);
    EXPECT_EQ(d.active(), c.expected);
  }
}

}  // namespace

namespace {

// After a cascade the screen window is in front and the results lie behind
// it, each one step lower and to the right of the one behind: 5 windows in
// 1000 x 800 with titles of 20 give each 920 x 720, window k at (20k, 20k),
// the screen window at (80, 80). The program then draws one of them anew:
// it alone comes in front of the screen window, off the question and off
// every title; the others keep their place, size and order behind it,
// wherever the one drawn anew lay in the cascade.
TEST(Desk, ARedrawMovesOnlyTheWindowDrawnAnew) {
  enum { kReport = 1, kBars = 2, kFirstCrop = 3, kSecondCrop = 4 };
  // The question, in the screen window's text, under every cascaded child.
  const Box question{100, 600, 600, 100};
  struct Case {
    const char* where;
    std::vector<int> order;  // the children from the back, as the user raised them
  };
  const Case cases[] = {
      {"the one drawn anew on top", {kReport, kFirstCrop, kSecondCrop, kBars}},
      {"in the middle", {kReport, kBars, kFirstCrop, kSecondCrop}},
      {"just above the middle", {kFirstCrop, kReport, kBars, kSecondCrop}},
      {"at the bottom", {kBars, kSecondCrop, kFirstCrop, kReport}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Desk d(kArea, kTitle);
    d.openScreen(kScreenWindow);
    d.open(kReport, 600, 900, "Resultados");
    d.open(kBars, 400, 240, "barras");
    d.open(kFirstCrop, 400, 240, "batata");
    d.open(kSecondCrop, 400, 240, "feijao");
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, question);
    for (int h : c.order) d.userRaise(h);
    d.cascade();
    d.arrangeForWait(kScreenWindow, question);  // the same wait again
    std::vector<int> cascaded = c.order;
    cascaded.push_back(kScreenWindow);
    ASSERT_EQ(d.stack(), cascaded);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(d.box(cascaded[k]), (Box{20 * k, 20 * k, 920, 720}));

    d.drawAnew(kBars);
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, question);

    std::vector<int> expected;
    for (int h : c.order)
      if (h != kBars) expected.push_back(h);
    expected.push_back(kScreenWindow);
    expected.push_back(kBars);
    EXPECT_EQ(d.stack(), expected);
    for (int k = 0; k < 4; ++k) {
      const int h = c.order[static_cast<std::size_t>(k)];
      if (h != kBars) {
        EXPECT_EQ(d.box(h), (Box{20 * k, 20 * k, 920, 720})) << "window " << h;
      }
    }
    EXPECT_EQ(d.box(kScreenWindow), (Box{80, 80, 920, 720}));
    const Box bars = d.box(kBars);
    EXPECT_FALSE(bars.empty());
    EXPECT_TRUE(kArea.contains(bars));
    EXPECT_FALSE(bars.intersects(question));
    for (int h : d.stack()) {
      if (h != kBars) {
        EXPECT_FALSE(bars.intersects(titleOf(d.box(h), kTitle))) << "over the title of " << h;
      }
    }
  }
}

}  // namespace

namespace {

// A new wait shows the window waited in when the user has minimised it; the
// same wait arranged again (after a cascade, a tile, a new frame size)
// leaves the user's minimising. A child waited in comes to the front. The
// text waited on is looked for only in the screen window, once it shows,
// and where it then lies: shown again under a child lying over its title,
// it moves from under that title first (to 0, 200: below the child, 1000 x
// 600), so that the text is looked for in the view the user sees.
TEST(Desk, ANewWaitShowsTheWindowWaitedInBeforeItsTextIsLookedFor) {
  enum { kChild = 1 };
  const Box childAt{0, 0, 300, 200};
  const Box question{100, 600, 600, 100};
  struct Case {
    const char* what;
    int waitIn;
    bool minimisedBefore;
    bool again;
    bool minimisedAfter;
    bool textLookedFor;
  };
  const Case cases[] = {
      {"the screen, minimised, a new wait", kScreenWindow, true, false, false, true},
      {"the screen, minimised, the wait again", kScreenWindow, true, true, true, false},
      {"the screen, shown, a new wait", kScreenWindow, false, false, false, true},
      {"the screen, shown, the wait again", kScreenWindow, false, true, false, true},
      {"a child, minimised, a new wait", kChild, true, false, false, false},
      {"a child, minimised, the wait again", kChild, true, true, true, false},
      {"a child, shown, a new wait", kChild, false, false, false, false},
      {"a child, shown, the wait again", kChild, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d(kArea, kTitle);
    d.openScreen(kScreenWindow);
    d.open(kChild, childAt.w, childAt.h, "child");
    waitAnew(d, kScreenWindow, Box{});
    d.userMove(kChild, childAt);  // the user's drag over the screen window's title
    d.userRaise(kScreenWindow);     // and the screen window in front
    if (c.minimisedBefore) d.setMinimised(c.waitIn, true);
    // As the frames do: a new wait shows the window, the text is looked for
    // where it then shows, and the windows are arranged.
    if (!c.again) d.showForWait(c.waitIn);
    EXPECT_EQ(d.minimised(c.waitIn), c.minimisedAfter) << "shown only after its text is looked for";
    const bool lookedFor = d.waitedTextShows(c.waitIn);
    EXPECT_EQ(lookedFor, c.textLookedFor);
    if (lookedFor) {
      EXPECT_FALSE(d.minimised(kScreenWindow)) << "looked for in a minimised window";
    }
    const Box seenAt = d.box(kScreenWindow);
    // A text given where none is looked for is no text to keep clear.
    d.arrangeForWait(c.waitIn, question);
    EXPECT_EQ(d.minimised(c.waitIn), c.minimisedAfter);
    EXPECT_EQ(d.keep(), c.textLookedFor ? question : Box{});
    if (c.textLookedFor) {
      // Where the screen window lies after the wait is where it lay when
      // its text was looked for.
      EXPECT_EQ(seenAt, d.box(kScreenWindow));
    }
    // A child waited in comes to the front, shown or not.
    if (c.waitIn == kChild) {
      EXPECT_EQ(d.stack().back(), kChild);
    }
    if (c.waitIn == kScreenWindow && c.minimisedBefore && !c.again) {
      // Behind the child, its title no longer under it.
      EXPECT_EQ(d.stack().front(), kScreenWindow);
      EXPECT_FALSE(d.box(kChild).intersects(titleOf(d.box(kScreenWindow), kTitle)));
    }
  }
}

// The user's tile ends with the window the program waits in in front, else
// the one with the keyboard; the program's own tile keeps the order. The
// screen window and two children, 2 in front of 1 in front of the screen.
TEST(Desk, TheUsersTileBringsTheWindowWaitedInElseTheActiveOneToTheFront) {
  struct Case {
    const char* what;
    void (*before)(Desk&);
    int expectedInFront;
  };
  const Case cases[] = {
      {"waiting in the screen window, child 1 raised last",
       [](Desk& d) { d.userRaise(1); }, kScreenWindow},
      {"no wait, the keyboard in child 1 behind child 2",
       [](Desk& d) {
         d.waitEnds();
         d.userActivate(1);
       },
       1},
      {"no wait, the keyboard in the screen window behind both",
       [](Desk& d) {
         d.waitEnds();
         d.programFocus(kScreenWindow);
       },
       kScreenWindow},
  };
  for (const Case& c : cases) {
    for (bool raise : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (raise ? ", the user's tile" : ", the program's tile"));
      Desk d(kArea, kTitle);
      d.openScreen(kScreenWindow);
      d.open(1, 300, 200, "a");
      d.open(2, 300, 200, "b");
      d.programFocus(kScreenWindow);
      waitAnew(d, kScreenWindow, Box{0, 0, 200, 100});
      c.before(d);
      const std::vector<int> order = d.stack();
      d.tile(raise);
      if (raise) {
        EXPECT_EQ(d.stack().back(), c.expectedInFront);
      } else {
        EXPECT_EQ(d.stack(), order);
      }
    }
  }
}

// A window stays where the user drags it, through the next wait, unless it
// lies over the question waited on: it then moves beside it.
TEST(Desk, ADraggedWindowStaysWhereTheUserPutsItOffTheQuestion) {
  const Box question{0, 0, 600, 400};
  struct Case {
    const char* where;
    Box dragged;
    bool stays;
  };
  const Case cases[] = {
      {"clear of the question", {650, 450, 300, 200}, true},
      {"over the question", {100, 100, 300, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Desk d(kArea, kTitle);
    d.openScreen(kScreenWindow);
    d.open(1, 300, 200, "a");
    waitAnew(d, kScreenWindow, question);
    d.userMove(1, c.dragged);
    EXPECT_EQ(d.box(1), c.dragged);
    d.waitEnds();
    d.programFocus(kScreenWindow);
    waitAnew(d, kScreenWindow, question);
    if (c.stays) {
      EXPECT_EQ(d.box(1), c.dragged);
    } else {
      EXPECT_FALSE(d.box(1).intersects(question));
      EXPECT_TRUE(kArea.contains(d.box(1)));
    }
  }
}

}  // namespace
