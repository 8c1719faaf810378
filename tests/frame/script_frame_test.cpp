#include "frame/script/script_frame.h"

#include <gtest/gtest.h>

#include <map>

#include <sstream>
#include <string>
#include <stdexcept>

#include "frame/program_stop.h"
#include "frame/script/script_runner.h"
#include "desk_run.h"

using namespace zorval;

namespace {
// A tiny logic in the program's manner: a red title, a click, a typed line.
struct Received {
  ClickEvent click;
  std::string line;
};

void tinyLogic(Frame& f, Received& got) {
  f.clearScreen();
  f.setTextPosition(2, 9);
  Rgb old = f.setTextColor(kRed);
  f.outText("A) MENU INICIAL");
  f.setTextColor(old);
  got.click = f.waitLeftClick();
  f.setTextPosition(5, 1);
  f.writeStream(kScreenWindow, "Cultura =============> ");
  got.line = f.readLine(kScreenWindow);
}
}  // namespace

TEST(ScriptFrame, TinyLogicSeesTheScriptAndTheScreenShowsTheLogic) {
  ScriptFrame frame;
  frame.clickPixel(15, 31);
  frame.type("MILHO");
  Received got;
  std::ostringstream out;
  int status = runLogic(frame, [&](Frame& f) { tinyLogic(f, got); }, out);
  EXPECT_EQ(status, 0) << out.str();

  EXPECT_EQ(frame.rowText(kScreenWindow, 2), "        A) MENU INICIAL");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 2, 9), kRed);
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 2, 8), kBlack);
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 2, 24), kBlack);  // colour restored after the title

  // Pixel (15, 31) lies in column 15 / 8 + 1 = 2 and row 31 / 16 + 1 = 2.
  EXPECT_EQ(got.click.x / kCellWidth + 1, 2);
  EXPECT_EQ(got.click.y / kCellHeight + 1, 2);

  EXPECT_EQ(got.line, "MILHO");
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "Cultura =============> MILHO");  // echoed on the prompt's row
  EXPECT_EQ(frame.textPosition(), (TextPos{6, 1}));
  EXPECT_EQ(frame.askedCloseWith(), 0);
}

TEST(ScriptFrame, AWaitOnAnEmptyScriptFailsAtOnce) {
  ScriptFrame frame;
  EXPECT_THROW(frame.waitLeftClick(), ScriptExhausted);
  EXPECT_THROW(frame.readLine(kScreenWindow), ScriptExhausted);

  std::ostringstream out;
  int status = runLogic(frame, [](Frame& f) { f.waitLeftClick(); }, out);
  EXPECT_EQ(status, kScriptRanDry);
  EXPECT_NE(out.str().find("ran dry"), std::string::npos);
}

TEST(ScriptFrame, ClickEventsLandInTheirCells) {
  ScriptFrame frame;
  frame.setTextPosition(7, 20);
  frame.outText("Opção 3: Simulação da rega");
  struct Case {
    ScriptEvent event;
    int row, col;
  } cases[] = {
      {{ScriptEvent::ClickCell, 4, 10, {}}, 4, 10},
      {{ScriptEvent::ClickPixel, 0, 0, {}}, 1, 1},
      {{ScriptEvent::ClickPixel, 7, 15, {}}, 1, 1},
      {{ScriptEvent::ClickPixel, 8, 16, {}}, 2, 2},
      {{ScriptEvent::ClickText, 0, 0, "Simulação"}, 7, 29},
  };
  for (const auto& c : cases) frame.push(c.event);
  for (const auto& c : cases) {
    ClickEvent e = frame.waitLeftClick();
    EXPECT_EQ(e.y / kCellHeight + 1, c.row);
    EXPECT_EQ(e.x / kCellWidth + 1, c.col);
  }
  frame.clickText("not on screen");
  EXPECT_THROW(frame.waitLeftClick(), ExpectFailed);
}

TEST(ScriptFrame, InputOfTheWrongKindIsAMismatch) {
  ScriptFrame frame;
  frame.type("1");
  EXPECT_THROW(frame.waitLeftClick(), ScriptMismatch);
  frame.click(1, 1);
  EXPECT_THROW(frame.readLine(kScreenWindow), ScriptMismatch);
}

TEST(ScriptFrame, WritesWrapAtTheRightEdgeAndScrollAtTheBottom) {
  ScriptFrame frame;
  const CellGrid& g = frame.grid(kScreenWindow);
  frame.setTextPosition(1, static_cast<int16_t>(g.cols() - 1));
  frame.outText("abcd");
  EXPECT_EQ(frame.rowText(kScreenWindow, 1).substr(g.cols() - 2), "ab");
  EXPECT_EQ(frame.rowText(kScreenWindow, 2), "cd");

  frame.setTextPosition(static_cast<int16_t>(g.rows()), 1);
  frame.writeStream(kScreenWindow, "last\nnew");
  EXPECT_EQ(frame.rowText(kScreenWindow, g.rows() - 1), "last");
  EXPECT_EQ(frame.rowText(kScreenWindow, g.rows()), "new");
  EXPECT_EQ(frame.rowText(kScreenWindow, 1), "cd");  // everything moved up one row
}

TEST(ScriptFrame, TextAreaBoundsPositionAndScrolling) {
  ScriptFrame frame;
  frame.setTextArea(5, 10, 6, 20);
  frame.setTextPosition(1, 1);
  frame.writeStream(kScreenWindow, "one\ntwo\nthree");
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "         two");
  EXPECT_EQ(frame.rowText(kScreenWindow, 6), "         three");
  EXPECT_EQ(frame.rowText(kScreenWindow, 4), "");
}

TEST(ScriptFrame, ClearingAndScrollingATextAreaLeaveTheRestOfTheScreen) {
  ScriptFrame frame;
  frame.setTextPosition(5, 1);
  frame.outText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  frame.setTextPosition(7, 1);
  frame.outText("below");
  // Columns 10-20 of rows 4-6: on row 5 that is J..T.
  frame.setTextArea(4, 10, 6, 20);
  frame.setBackgroundColor(kBlue);
  frame.clearScreen(true);
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "ABCDEFGHI           UVWXYZ");
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 4, 10), kBlue);
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 6, 20), kBlue);
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 6, 21), kWhite);
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 4, 9), kWhite);

  // The area's last row, then a new line: the area moves up one row, the
  // row it frees takes the background, the screen around it stays.
  frame.setTextPosition(3, 1);
  frame.writeStream(kScreenWindow, "x\ny");
  EXPECT_EQ(frame.rowText(kScreenWindow, 4), "");
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "ABCDEFGHIx          UVWXYZ");
  EXPECT_EQ(frame.rowText(kScreenWindow, 6), "         y");
  EXPECT_EQ(frame.rowText(kScreenWindow, 7), "below");
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 6, 11), kBlue);

  frame.clearScreen(false);
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "");
  EXPECT_EQ(frame.rowText(kScreenWindow, 7), "");
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 1, 1), kBlue);
  EXPECT_EQ(frame.backgroundAt(kScreenWindow, 60, 100), kBlue);
}

TEST(ScriptFrame, ChildWindowsAndAFillThatClearsAReusedWindow) {
  ScriptFrame frame;
  int w = frame.openWindow("Resultados");
  EXPECT_NE(w, kScreenWindow);
  frame.setActiveWindow(w);
  frame.setColor(kBlack);
  frame.moveTo(1, 15);
  frame.drawText("old line");
  ASSERT_EQ(frame.graphicTexts(w).size(), 1u);
  // Nothing blue is drawn, so a fill bounded by blue covers everything.
  frame.setColor(kWhite);
  frame.floodFill(0, 0, kBlue);
  EXPECT_TRUE(frame.graphicTexts(w).empty());
  EXPECT_TRUE(frame.showsText(w, "old") == false);
  frame.closeWindow(w);
  EXPECT_FALSE(frame.isWindowOpen(w));
  EXPECT_EQ(frame.activeWindow(), kScreenWindow);
  EXPECT_EQ(frame.closedTitles().back(), "Resultados");
}

TEST(ScriptFrame, RefusedConfigurationIsCorrectedThenAccepted) {
  ScriptFrame frame;
  WindowConfig cfg;
  cfg.pixelsX = 740;
  cfg.pixelsY = 40000;
  EXPECT_FALSE(frame.setWindowConfig(kScreenWindow, cfg));
  EXPECT_EQ(cfg.pixelsY, 32767);
  EXPECT_TRUE(frame.setWindowConfig(kScreenWindow, cfg));
  EXPECT_EQ(frame.windowConfig(kScreenWindow).pixelsX, 740);
}

TEST(ScriptRunner, ParsesEveryKindOfLine) {
  auto events = parseScript(
      "# a comment\n"
      "click 3 15\n"
      "clickpx 15 31\n"
      "click \"Op\xc3\xa7\xc3\xa3o 7\"\n"  // scripts are UTF-8
      "type abc def\n"
      "type\n"
      "expect \"MENU INICIAL\"\n"
      "dump\n");
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].kind, ScriptEvent::ClickCell);
  EXPECT_EQ(events[0].a, 3);
  EXPECT_EQ(events[0].b, 15);
  EXPECT_EQ(events[1].kind, ScriptEvent::ClickPixel);
  EXPECT_EQ(events[2].kind, ScriptEvent::ClickText);
  EXPECT_EQ(events[2].text, "Opção 7");  // converted to the program's bytes
  EXPECT_EQ(events[3].text, "abc def");
  EXPECT_EQ(events[4].kind, ScriptEvent::Type);
  EXPECT_EQ(events[4].text, "");
  EXPECT_EQ(events[5].kind, ScriptEvent::Expect);
  EXPECT_EQ(events[6].kind, ScriptEvent::Dump);

  EXPECT_THROW(parseScript("click 3\n"), ScriptSyntaxError);
  EXPECT_THROW(parseScript("press 1 2\n"), ScriptSyntaxError);
}

TEST(ScriptRunner, ExitStatusesOfAScriptedRun) {
  // The program's own stop codes are small numbers; the script's outcomes
  // take 250 and up, so a stop of 3 (a missing soil) is no longer read as a
  // script that ran dry. The windows are printed whatever the outcome.
  auto stopWith = [](int code) {
    return [code](Frame& f) {
      f.setTextPosition(2, 1);
      f.outText("A) MENU INICIAL");
      f.waitLeftClick();
      throw ProgramStop(code);
    };
  };
  auto throwsError = [](Frame& f) {
    f.outText("A) MENU INICIAL");
    throw std::out_of_range("index 0 outside 1..12");
  };
  struct Case {
    const char* what;
    Logic logic;
    const char* script;
    int status;
    const char* printed;  // a text the output must hold
  };
  const Case cases[] = {
      {"a stop of the program", stopWith(7), "expect \"MENU INICIAL\"\nclick 1 1\n", 7, "A) MENU INICIAL"},
      {"a stop whose code was the old ran-dry code", stopWith(3), "click 1 1\n", 3, "A) MENU INICIAL"},
      {"a stop whose code was the old expect code", stopWith(4), "click 1 1\n", 4, "A) MENU INICIAL"},
      {"the end of the program", [](Frame& f) { f.outText("FIM"); }, "", 0, "FIM"},
      {"a failed expect", stopWith(7), "expect \"MENU FINAL\"\nclick 1 1\n", 251, "A) MENU INICIAL"},
      {"a click on a text not shown", stopWith(7), "click \"MENU FINAL\"\n", 251, "A) MENU INICIAL"},
      {"an expect left after the end", [](Frame&) {}, "expect \"nothing\"\n", 251, "=== window"},
      {"a script that runs dry", stopWith(7), "", 250, "A) MENU INICIAL"},
      {"a bad script line", stopWith(7), "click 1 1\nbogus\n", 252, "script line 2"},
      {"a bad script prints the windows too", stopWith(7), "bogus\n", 252, "=== window"},
      {"an error the program did not catch", throwsError, "", 253, "A) MENU INICIAL"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(runScript(c.logic, c.script, out), c.status) << c.what;
    EXPECT_NE(out.str().find(c.printed), std::string::npos) << c.what << "\n" << out.str();
  }
  EXPECT_EQ(kScriptRanDry, 250);
  EXPECT_EQ(kScriptExpectFailed, 251);
  EXPECT_EQ(kScriptBadScript, 252);
}

TEST(ScriptRunner, DumpPrintsUtf8) {
  std::ostringstream out;
  runScript([](Frame& f) { f.outText("OPÇÃO"); f.waitLeftClick(); }, "dump\nclick 1 1\n", out);
  EXPECT_NE(out.str().find("OP\xc3\x87\xc3\x83O"), std::string::npos) << out.str();
}

namespace {

// Every title of a window shown lies inside the area, under no window in
// front of it.
void expectTitlesInSight(const ScriptFrame& f) {
  const auto stack = f.stacking();
  for (std::size_t k = 0; k < stack.size(); ++k) {
    if (f.isMinimised(stack[k])) continue;
    const Box t = titleOf(f.windowBox(stack[k]), ScriptFrame::kTitleHeight);
    EXPECT_TRUE(f.deskArea().contains(t)) << f.windowTitle(stack[k]);
    for (std::size_t j = k + 1; j < stack.size(); ++j) {
      if (f.isMinimised(stack[j])) continue;
      EXPECT_FALSE(f.windowBox(stack[j]).intersects(t)) << f.windowTitle(stack[j]) << " over " << f.windowTitle(stack[k]);
    }
  }
}

// A menu of rows 2 to `lastRow` in the screen window, a report taller than
// the area and a graph asked for at the top-left corner, as a run leaves
// them; then the program waits for a click on the menu, twice, drawing the
// report anew between the waits.
struct DeskRun {
  ScriptFrame f;
  test::RunDrawing drawing;
  int& report = drawing.report;
  int& graph = drawing.graph;
  int& lastRow = drawing.lastRow;
  int& reportFrom = drawing.reportFrom;  // the pixel row of the newest report's first line
  int& reportHeight = drawing.reportHeight;
  explicit DeskRun(int lastRow_) {
    lastRow = lastRow_;
    reportFrom = 0;
  }
  void draw() { test::drawRun(f, drawing); }
  void run() {
    draw();
    f.waitLeftClick();
    draw();
    f.waitLeftClick();
  }
  // The question waited on shows in the screen window and no window in
  // front of it covers it.
  void expectQuestionInSight() const {
    const Box text = f.waitedText();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(f.drawingBox(kScreenWindow).contains(text));
    // Its last row, the question, is in the view.
    const int lastTop = lastRow * kCellHeight;
    EXPECT_GE(lastTop, f.scrolledTo(kScreenWindow));
    EXPECT_LE(lastTop + kCellHeight, f.scrolledTo(kScreenWindow) + f.drawingBox(kScreenWindow).h);
    bool past = false;
    for (int w : f.stacking()) {
      if (past) {
        EXPECT_FALSE(f.windowBox(w).intersects(text)) << f.windowTitle(w);
      }
      past = past || w == kScreenWindow;
    }
  }
};

// The user cascades the windows while the program waits: the question is in
// sight at once. The report clicked comes in front of it; a click on the
// screen window's title brings the screen back in front.
TEST(ScriptFrameDesk, CascadeThenAClickOnTheScreensTitleLeavesTheQuestionUncovered) {
  DeskRun d(24);
  d.f.setDeskArea(1000, 700);
  int looked = 0;
  d.f.atWait([&] {
    ++looked;
    d.f.userCascade();
    EXPECT_EQ(d.f.stacking().back(), kScreenWindow);
    d.expectQuestionInSight();
    d.f.userRaise(d.report);
    EXPECT_EQ(d.f.stacking().back(), d.report);
    d.f.userRaise(kScreenWindow);
    EXPECT_EQ(d.f.stacking().back(), kScreenWindow);
    d.expectQuestionInSight();
  });
  d.f.click(2, 10);
  // The program draws its windows anew: they come in front of the screen
  // again, off the question they covered and off its title.
  d.f.atWait([&] {
    ++looked;
    EXPECT_EQ(d.f.stacking().front(), kScreenWindow);
    d.expectQuestionInSight();
    expectTitlesInSight(d.f);
  });
  d.f.click(2, 10);
  d.run();
  EXPECT_EQ(looked, 2);
}

// Tiled in a small frame, the screen window is too low for its menu: it
// scrolls to the question at once.
TEST(ScriptFrameDesk, TileScrollsTheScreenToTheQuestion) {
  DeskRun d(40);
  d.f.setDeskArea(800, 600);
  int looked = 0;
  d.f.atWait([&] {
    ++looked;
    d.f.userTile();
    EXPECT_GT(d.f.scrolledTo(kScreenWindow), 0);
    d.expectQuestionInSight();
    const auto stack = d.f.stacking();
    for (std::size_t k = 0; k < stack.size(); ++k)
      for (std::size_t j = k + 1; j < stack.size(); ++j)
        EXPECT_FALSE(d.f.windowBox(stack[k]).intersects(d.f.windowBox(stack[j])));
  });
  d.f.click(2, 10);
  d.f.click(2, 10);
  d.run();
  EXPECT_EQ(looked, 1);
}

// "Resultados" minimised by the user stays minimised when the program draws
// it anew; its entry in the window list shows it, in front.
TEST(ScriptFrameDesk, AMinimisedReportIsShownByItsEntryAfterARerun) {
  DeskRun d(24);
  d.f.atWait([&] { d.f.userMinimise(d.report); });
  d.f.click(2, 10);
  d.f.atWait([&] {
    EXPECT_TRUE(d.f.isMinimised(d.report));
    d.f.userRaise(d.report);
    EXPECT_FALSE(d.f.isMinimised(d.report));
    EXPECT_EQ(d.f.stacking().back(), d.report);
    EXPECT_TRUE(d.f.deskArea().contains(d.f.windowBox(d.report)));
  });
  d.f.click(2, 10);
  d.run();
}


// "Resultados" minimised; a new balance appends its report: restored by its
// entry, or not minimised at all, it shows the newest report from its first
// line.
TEST(ScriptFrameDesk, ARestoredReportShowsTheNewestReportFromItsFirstLine) {
  for (const bool minimise : {true, false}) {
    SCOPED_TRACE(minimise);
    DeskRun d(24);
    d.f.atWait([&] {
      if (minimise) d.f.userMinimise(d.report);
      // The new balance's report is shown from pixel row 900.
      d.reportHeight = 2400;
      d.reportFrom = 60 * 15;
    });
    d.f.click(2, 10);
    d.f.atWait([&] {
      EXPECT_EQ(d.f.isMinimised(d.report), minimise);
      d.f.userRaise(d.report);
      EXPECT_EQ(d.f.scrolledTo(d.report), 900);
    });
    d.f.click(2, 10);
    d.run();
  }
}

// After "Mostrar todas" a new balance draws the report and the graph anew at
// their own sizes: each keeps the place and size the tile gave it, for none
// covers the question.
TEST(ScriptFrameDesk, AWindowDrawnAnewKeepsThePlaceTheUserSeesItIn) {
  DeskRun d(24);
  std::map<int, Box> tiled;
  d.f.atWait([&] {
    d.f.userTile();
    for (int w : {d.report, d.graph}) tiled[w] = d.f.windowBox(w);
    d.reportHeight = 2400;
  });
  d.f.click(2, 10);
  d.f.atWait([&] {
    for (int w : {d.report, d.graph}) EXPECT_EQ(d.f.windowBox(w), tiled[w]) << d.f.windowTitle(w);
    d.expectQuestionInSight();
    expectTitlesInSight(d.f);
  });
  d.f.click(2, 10);
  d.run();
}

// The frame shrunk to 900 x 650 after a run: the question uncovered, every
// title in sight; enlarged to 1260 x 900, the windows take the room again,
// the report against the right edge as it was.
TEST(ScriptFrameDesk, AResizedFrameKeepsTheQuestionAndTheTitlesAndUsesItsRoom) {
  DeskRun d(24);
  d.f.setDeskArea(1240, 840);
  d.f.atWait([&] {
    d.f.setDeskArea(880, 590);
    d.expectQuestionInSight();
    expectTitlesInSight(d.f);
    d.f.setDeskArea(1240, 840);
    d.expectQuestionInSight();
    expectTitlesInSight(d.f);
    EXPECT_EQ(d.f.windowBox(d.report).right(), 1240);
    EXPECT_EQ(d.f.windowBox(kScreenWindow), (Box{0, 0, 1240, 840}));
  });
  d.f.click(2, 10);
  d.f.click(2, 10);
  d.run();
}

// At the end of the program every window is inside the frame and every
// title in sight, the screen window behind: after a run, after a smaller
// frame, and with the screen window maximised and in front.
TEST(ScriptFrameDesk, AtTheEndEveryTitleStaysInSight) {
  for (int layout = 0; layout < 3; ++layout) {
    SCOPED_TRACE(layout);
    DeskRun d(24);
    d.f.atWait([&] {
      if (layout == 1) d.f.setDeskArea(880, 590);
      if (layout == 2) {
        d.f.userMaximise(kScreenWindow);
        d.f.userRaise(kScreenWindow);
      }
    });
    d.f.click(2, 10);
    d.f.click(2, 10);
    d.run();
    d.f.askClose(0);
    EXPECT_EQ(d.f.stacking().front(), kScreenWindow);
    expectTitlesInSight(d.f);
  }
}

// While the program waits, the user maximises the graph and brings the bars
// in front; the report lies at 0,80 500 x 300, the graph at 640,400 320 x
// 200, the bars at 120,60 400 x 200 in an area of 1000 x 800. The frame
// then takes 500 x 400: in proportion the bars (60,30 200 x 100) lie over
// the report's title (0-120 x 40-66), which the maximised graph hid. The
// question (row 30, at the foot of the screen window's view) lies under the
// graph and takes its maximise: the graph goes beside it at its own box, in
// proportion 320,200 160 x 100, and the titles it hid show, every title in
// sight, the question clear.
TEST(ScriptFrameDesk, AtANewSizeTheWaitShowsTheTitlesAMaximisedWindowGivingWayHid) {
  ScriptFrame f;
  f.setDeskArea(1000, 800);
  const auto openAt = [&](const char* title, const Box& b) {
    const int w = f.openWindow(title);
    f.setWindowGeometry(w, b.x, b.y, b.w - 2 * ScriptFrame::kBorder, b.h - ScriptFrame::kTitleHeight - ScriptFrame::kBorder);
    return w;
  };
  const int report = openAt("Resultados", Box{0, 80, 500, 300});
  const int graph = openAt("grafico", Box{640, 400, 320, 200});
  const int bars = openAt("barras", Box{120, 60, 400, 200});
  f.setActiveWindow(kScreenWindow);
  f.setTextPosition(30, 1);
  f.outText("click sobre a operação a escolher");
  bool looked = false;
  f.atWait([&] {
    looked = true;
    ASSERT_EQ(f.windowBox(report), (Box{0, 80, 500, 300}));
    ASSERT_EQ(f.windowBox(graph), (Box{640, 400, 320, 200}));
    ASSERT_EQ(f.windowBox(bars), (Box{120, 60, 400, 200}));
    f.userMaximise(graph);
    f.userRaise(bars);
    ASSERT_EQ(f.windowBox(graph), (Box{0, 0, 1000, 800}));
    f.setDeskArea(500, 400);
    EXPECT_EQ(f.windowBox(graph), (Box{320, 200, 160, 100}));
    EXPECT_EQ(f.windowBox(report), (Box{0, 40, 250, 150}));
    expectTitlesInSight(f);
    const Box question = f.waitedText();
    ASSERT_FALSE(question.empty());
    bool past = false;
    for (int w : f.stacking()) {
      if (past) {
        EXPECT_FALSE(f.windowBox(w).intersects(question)) << f.windowTitle(w);
      }
      past = past || w == kScreenWindow;
    }
  });
  f.click(30, 2);
  f.waitLeftClick();
  EXPECT_TRUE(looked);
}

// While the program waits, the user maximises the graph over the question,
// brings the bars in front of it and drags them over the report's title
// (the report lies at 0,80 500 x 300, the graph at 640,400 320 x 200, the
// bars at 120,60 400 x 200 in an area of 1000 x 800; the bars go to 40,60,
// over the report's title 0-120 x 80-106). The frame is then told the size
// it has: the same wait arranged again. The question takes the graph's
// maximise (the graph goes back to its own box, clear of it), and the bars
// stay where the user put them, over the title the user covered.
TEST(ScriptFrameDesk, AtTheSizeItHasTheWaitLeavesAWindowTheUserPlacedWhereItWas) {
  ScriptFrame f;
  f.setDeskArea(1000, 800);
  const auto openAt = [&](const char* title, const Box& b) {
    const int w = f.openWindow(title);
    f.setWindowGeometry(w, b.x, b.y, b.w - 2 * ScriptFrame::kBorder, b.h - ScriptFrame::kTitleHeight - ScriptFrame::kBorder);
    return w;
  };
  const int report = openAt("Resultados", Box{0, 80, 500, 300});
  const int graph = openAt("grafico", Box{640, 400, 320, 200});
  const int bars = openAt("barras", Box{120, 60, 400, 200});
  f.setActiveWindow(kScreenWindow);
  f.setTextPosition(30, 1);
  f.outText("click sobre a operação a escolher");
  bool looked = false;
  f.atWait([&] {
    looked = true;
    ASSERT_EQ(f.windowBox(report), (Box{0, 80, 500, 300}));
    f.userMaximise(graph);
    f.userRaise(bars);
    f.userMove(bars, 40, 60);
    ASSERT_EQ(f.windowBox(bars), (Box{40, 60, 400, 200}));
    ASSERT_TRUE(f.windowBox(graph).intersects(f.waitedText()));
    f.setDeskArea(1000, 800);
    EXPECT_EQ(f.windowBox(bars), (Box{40, 60, 400, 200}));
    EXPECT_EQ(f.windowBox(report), (Box{0, 80, 500, 300}));
    EXPECT_EQ(f.windowBox(graph), (Box{640, 400, 320, 200}));
    EXPECT_FALSE(f.windowBox(graph).intersects(f.waitedText()));
    EXPECT_EQ(f.stacking().back(), bars);
  });
  f.click(30, 2);
  f.waitLeftClick();
  EXPECT_TRUE(looked);
}

// The frame given an area of the size it has while the program waits: the
// same wait arranged again, as the desk says. Where the wait's arrangement
// stands, nothing moves; where the user has moved the graph over the
// question, the graph moves off it, inside the area, in front of the screen
// window.
TEST(ScriptFrameDesk, AnAreaOfTheSizeItHasArrangesTheWaitAgain) {
  ScriptFrame f;
  f.setDeskArea(1000, 700);
  const int graph = f.openWindow("grafico");
  f.setWindowGeometry(graph, 600, 400, 300, 200);
  f.setActiveWindow(kScreenWindow);
  f.setTextPosition(20, 1);
  f.outText("click sobre a operação a escolher");
  bool looked = false;
  f.atWait([&] {
    looked = true;
    const Box question = f.waitedText();
    ASSERT_FALSE(question.empty());
    const Box placed = f.windowBox(graph);
    ASSERT_FALSE(placed.intersects(question));
    f.setDeskArea(1000, 700);
    EXPECT_EQ(f.windowBox(graph), placed);
    EXPECT_EQ(f.stacking().back(), graph);

    f.userMove(graph, question.x + 8, question.y - 20);
    ASSERT_TRUE(f.windowBox(graph).intersects(question));
    f.setDeskArea(1000, 700);
    EXPECT_FALSE(f.windowBox(graph).intersects(f.waitedText()));
    EXPECT_TRUE((Box{0, 0, 1000, 700}).contains(f.windowBox(graph)));
    EXPECT_EQ(f.stacking().back(), graph);
    expectTitlesInSight(f);
  });
  f.click(20, 2);
  f.waitLeftClick();
  EXPECT_TRUE(looked);
}

// Tiled with the question far to the right of a narrow screen window: the
// window scrolls across to the question's first character.
TEST(ScriptFrameDesk, TheQuestionIsInSightFromItsFirstCharacter) {
  ScriptFrame f;
  f.setDeskArea(1000, 700);
  for (int k = 0; k < 5; ++k) f.openWindow("janela " + std::to_string(k));
  f.setTextPosition(20, 40);
  f.outText("click sobre a operação a escolher");
  f.atWait([&] {
    f.userTile();
    const Box view = f.drawingBox(kScreenWindow);
    ASSERT_LT(view.w, (40 + 33) * kCellWidth);
    const int first = 39 * kCellWidth;  // the question's first column, in pixels
    EXPECT_LE(f.scrolledAcross(kScreenWindow), first);
    EXPECT_GE(f.scrolledAcross(kScreenWindow) + view.w, first + kCellWidth);
    EXPECT_EQ(f.waitedText().x, view.x + first - f.scrolledAcross(kScreenWindow));
  });
  f.click(20, 41);
  f.waitLeftClick();
}

// The choices of a click reach the wait that offers them, and that wait
// alone, through every arrangement of it. Row 20 holds 84 dashes, "sim" at
// columns 86-88 and "nao" at 92-94 (752 pixels); the frame made 600 x 500
// while the program waits on the two words leaves the screen window a view
// 600 - 2 x 4 = 592 wide: it scrolls across until the choices' last
// character ends at its right edge, 752 - 592 = 160. The plain click wait
// that follows shows the row from its first column.
TEST(ScriptFrameDesk, TheChoicesOfAClickStayInSightUntilTheirWaitEnds) {
  ScriptFrame f;
  f.setDeskArea(1000, 700);
  f.setTextPosition(20, 1);
  f.outText(std::string(84, '-') + " sim   nao");
  f.atWait([&] {
    EXPECT_EQ(f.scrolledAcross(kScreenWindow), 0);  // the whole row in sight
    f.setDeskArea(600, 500);
    ASSERT_EQ(f.drawingBox(kScreenWindow).w, 592);
    EXPECT_EQ(f.scrolledAcross(kScreenWindow), 160);
  });
  f.click(20, 87);
  f.atWait([&] {
    EXPECT_EQ(f.scrolledAcross(kScreenWindow), 0);
    f.setDeskArea(620, 500);
    EXPECT_EQ(f.scrolledAcross(kScreenWindow), 0);
  });
  f.click(20, 87);
  f.waitLeftClickOn(ClickChoices{20, 86, 20, 94});
  f.waitLeftClick();
}

// The user activates "Resultados" while the program waits: the windows the
// program shows or arranges at that wait leave it the keyboard; the
// program's own focus takes it back.
TEST(ScriptFrameDesk, TheUsersActivationStandsUntilTheProgramFocusesAgain) {
  DeskRun d(24);
  d.f.atWait([&] {
    d.f.userRaise(d.report);
    EXPECT_EQ(d.f.keyboardWindow(), d.report);
    d.f.setDeskArea(1100, 800);
    d.f.userTile();
    EXPECT_EQ(d.f.keyboardWindow(), d.report);
  });
  d.f.click(2, 10);
  d.f.atWait([&] { EXPECT_EQ(d.f.keyboardWindow(), kScreenWindow); });
  d.f.click(2, 10);
  d.run();
}

}  // namespace
