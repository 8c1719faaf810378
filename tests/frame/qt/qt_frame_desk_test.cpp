// Where the desktop frame puts the windows the program opens, and what a
// click on one of them does to the others.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desk_run.h"
#include "frame/desk.h"
#include "frame/encoding.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_wait.h"
#include "qt_windows.h"

using namespace zorval;

namespace {

using test::areaOf;
using test::backToScreen;
using test::boxText;
using test::drawGraph;
using test::drawReport;
using test::stackingOf;
using test::stackPlace;

class QtFrameDesk : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

// --- What the program does -----------------------------------------------------------

using test::openPicture;

// A picture drawn anew in its window, cleared first, as a new balance does.
void redrawPicture(Frame& f, int win) {
  f.setActiveWindow(win);
  f.clearScreen();
  f.moveTo(10, 10);
  f.lineTo(300, 200);
}

// --- What the user does ---------------------------------------------------------------

// A frame with room for every window.
const QSize kRoomyFrame(1260, 900);

// Answers the end box, Yes or No.
struct EndBox {
  QMessageBox::StandardButton answer;
  QTimer timer;
  explicit EndBox(QMessageBox::StandardButton a) : answer(a) {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(answer)->click();
    });
    timer.start();
  }
};

// Runs the program's `logic` on the desktop frame and the user's `checks` once
// it shows; the box at the program's end is answered `endAnswer`. The frame is
// closed after the checks whatever they found, so that a failed check cannot
// leave the test waiting for a click no one gives.
void runOnDesk(const std::function<void(Frame&)>& logic, const std::function<void(QtFrame&)>& checks,
               QMessageBox::StandardButton endAnswer = QMessageBox::Yes) {
  runQtFrame(0, nullptr, {}, logic, [&](QtFrame& q) {
    EndBox box(endAnswer);
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  });
}

// True once the program waits for a click and `also` holds; false if the
// frame closes first.
[[nodiscard]] bool awaitsClick(QtFrame& q, const std::function<bool()>& also = {}) {
  const auto waits = [&] { return (!also || also()) && q.waitingFor() == QtFrame::Waiting::Click; };
  test::until([&] { return waits() || q.isClosed(); }, "the program to wait for a click");
  return waits();
}

// A left click at `at` in a window's view.
void clickIn(QtFrame& q, int win, QPoint at) { QTest::mouseClick(q.view(win), Qt::LeftButton, Qt::NoModifier, at); }

// The user answers in the screen window's text; true once the program, having
// drawn anew, waits for a click at its `wait`-th wait.
[[nodiscard]] bool answerAndAwait(QtFrame& q, const std::atomic<int>& waits, int wait) {
  clickIn(q, kScreenWindow, QPoint(80, 24));
  return awaitsClick(q, [&] { return waits == wait; });
}

// The user answers the program's last wait with a click at `at` in the
// screen window; true once the program has ended and the frame closed.
[[nodiscard]] bool clickToEnd(QtFrame& q, QPoint at = QPoint(80, 24)) {
  clickIn(q, kScreenWindow, at);
  return test::until([&] { return q.isClosed(); }, "the frame to close");
}

// A press on a sub-window's title bar.
void pressTitle(QMdiSubWindow* sub) {
  const QPoint title(std::min(sub->width() / 2, 100), 8);
  QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, title);
  QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, title);
  QApplication::processEvents();
}

// The entry of the window list whose text starts or ends with `text`.
QAction* entryOf(QtFrame& q, const QString& text) {
  for (QAction* a : q.menu(3)->actions())
    if (a->text().startsWith(text) || a->text().endsWith(text)) return a;
  return nullptr;
}

// --- What the user sees ---------------------------------------------------------------

QMdiSubWindow* onTop(QtFrame& q) { return stackingOf(q).back(); }

// The screen window and the windows in front of it, from the back.
std::vector<QMdiSubWindow*> screenAndFront(QtFrame& q) {
  auto subs = stackingOf(q);
  subs.erase(subs.begin(), subs.begin() + stackPlace(q, kScreenWindow));
  return subs;
}

// The windows in front of the screen window, from the back.
std::vector<QMdiSubWindow*> inFrontOfScreen(QtFrame& q) {
  auto subs = screenAndFront(q);
  if (!subs.empty()) subs.erase(subs.begin());
  return subs;
}

::testing::AssertionResult isInFrontOfScreen(QtFrame& q, int win) {
  const int at = stackPlace(q, win), screenAt = stackPlace(q, kScreenWindow);
  if (at > screenAt) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "window " << win << " at place " << at << ", the screen window at "
                                       << screenAt;
}

QScrollArea* scrollOf(QtFrame& q, int win) { return qobject_cast<QScrollArea*>(q.subWindow(win)->widget()); }

// The part of the screen window's text in view, in the frame area's pixels.
QRect seenOfScreen(QtFrame& q) {
  QScrollArea* scroll = scrollOf(q, kScreenWindow);
  return QRect(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

// The cells from (row1, col1) to (row2, col2) of the screen window, in the
// frame area's pixels.
QRect menuRows(QtFrame& q, int row1, int col1, int row2, int col2) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(row1, col1) | view->cellInView(row2, col2);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

// The question: the menu's last row, in the area's pixels.
QRect questionOf(QtFrame& q, int lastRow) { return menuRows(q, lastRow + 1, 9, lastRow + 1, 41); }

// The question shows in the screen window's view, and no window in front of
// the screen window covers it.
void expectQuestionInSight(QtFrame& q, int lastRow) {
  const QRect question = questionOf(q, lastRow);
  ASSERT_NE(scrollOf(q, kScreenWindow), nullptr);
  const QRect seen = seenOfScreen(q);
  EXPECT_TRUE(seen.contains(question)) << question.y() << " not in " << seen.y() << "+" << seen.height();
  for (QMdiSubWindow* sub : inFrontOfScreen(q))
    EXPECT_FALSE(sub->geometry().intersects(question)) << sub->windowTitle().toStdString();
}

// Every title inside the frame and under no window in front of it.
void expectTitlesInSight(QtFrame& q) {
  const QRect area = areaOf(q);
  const auto subs = screenAndFront(q);
  for (std::size_t k = 0; k < subs.size(); ++k) {
    QMdiSubWindow* sub = subs[k];
    if (sub->isMinimized() || sub->isMaximized() || !sub->isVisible()) continue;
    SCOPED_TRACE(sub->windowTitle().toStdString());
    const QRect title(sub->geometry().topLeft(), QSize(std::min(sub->width(), 120), 18));
    EXPECT_TRUE(area.contains(title));
    for (std::size_t j = k + 1; j < subs.size(); ++j)
      if (subs[j]->isVisible() && !subs[j]->isMinimized()) {
        EXPECT_FALSE(subs[j]->geometry().intersects(title)) << "under " << subs[j]->windowTitle().toStdString();
      }
  }
}

// --- The cases ------------------------------------------------------------------------

TEST_F(QtFrameDesk, AClickOnAResultWindowRaisesItAndLeavesTheOtherInFrontOfTheScreen) {
  QtFrame q;
  q.setFrameGeometry(0, 0, 800, 600);
  q.show();
  QApplication::processEvents();
  const int report = openPicture(q, "Resultados", 740, 900);
  const int graph = openPicture(q, "Balanco hidrico (mm)", 400, 215);
  backToScreen(q);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  ASSERT_TRUE(isInFrontOfScreen(q, report));
  ASSERT_TRUE(isInFrontOfScreen(q, graph));

  for (int clicked : {graph, report, graph}) {
    SCOPED_TRACE(clicked);
    pressTitle(q.subWindow(clicked));
    EXPECT_EQ(onTop(q), q.subWindow(clicked));
    EXPECT_TRUE(isInFrontOfScreen(q, clicked == graph ? report : graph));
  }
}

// A run as the program leaves it: a menu in the screen window from row 2 to
// `lastRow`, its question under it, a report taller than the frame and a
// graph asked for at the top-left corner; the program waits for a click,
// draws its windows anew and waits again.
struct DrawnRun {
  test::RunDrawing drawing{.line = "uma linha do menu que ocupa setenta colunas do ecrã"};
  int& lastRow = drawing.lastRow;
  bool& question = drawing.question;  // the question "click sobre ..." under the menu
  bool windowList = true;  // the "Janela" menu lists the windows
  bool drawAtEnd = false;  // the windows drawn once more after the last wait
  std::atomic<int> waits{0};
  int& report = drawing.report;
  int& graph = drawing.graph;
  void logic(Frame& f) {
    if (windowList) {
      f.appendMenuItem(3, "&Janela", StockAction::None);
      f.setWindowListMenu(3);
    }
    for (int k = 0; k < 2; ++k) {
      test::drawRun(f, drawing);
      ++waits;
      f.waitLeftClick();
    }
    if (drawAtEnd) test::drawRun(f, drawing);
  }
  void runOnDesk(const std::function<void(QtFrame&)>& checks,
                 QMessageBox::StandardButton endAnswer = QMessageBox::Yes) {
    ::runOnDesk([this](Frame& f) { logic(f); }, checks, endAnswer);
  }
};

// A menu of 24 rows in the screen window, then a report taller than the frame
// and a graph asked for at the frame's top-left corner, as a run leaves them;
// the program waits for a click on the menu. Then the same with the screen
// window maximised, and after the user cascaded the windows.
TEST_F(QtFrameDesk, TheMenuTheProgramWaitsOnIsNeverUnderItsWindows) {
  enum class Before { Nothing, Maximised, Cascaded };
  for (Before before : {Before::Nothing, Before::Maximised, Before::Cascaded}) {
    SCOPED_TRACE(static_cast<int>(before));
    DrawnRun run;
    run.question = false;
    run.windowList = false;
    run.runOnDesk([&](QtFrame& q) {
      ASSERT_TRUE(awaitsClick(q));
      if (before == Before::Maximised) q.subWindow(kScreenWindow)->showMaximized();
      if (before == Before::Cascaded) q.runStockAction(StockAction::Cascade);
      QApplication::processEvents();
      // The user answers; the program draws its windows anew and waits again.
      ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
      QTest::qWait(50);
      // "Opção 12: " and the 51 characters after it, from column 9: the last
      // shown column is 69.
      const QRect menu = menuRows(q, 2, 9, 24, 69);
      const QRect area = areaOf(q);
      EXPECT_TRUE(area.contains(menu));
      for (int w : {run.report, run.graph}) {
        SCOPED_TRACE(w);
        const QRect g = q.subWindow(w)->geometry();
        // Drawn anew, a window comes in front of the screen window unless
        // it would come over its title: the user's cascade then stands.
        if (before == Before::Nothing) {
          EXPECT_TRUE(isInFrontOfScreen(q, w));
        }
        if (isInFrontOfScreen(q, w)) {
          EXPECT_FALSE(g.intersects(menu)) << boxText(g);
        }
        EXPECT_TRUE(area.contains(g));
        EXPECT_GE(g.width(), kMinShownWidth);
      }
      // Neither covers the other's title.
      const auto subs = stackingOf(q);
      const QRect back = subs[subs.size() - 2]->geometry();
      EXPECT_FALSE(subs.back()->geometry().intersects(QRect(back.topLeft(), QSize(120, 20))));
      ASSERT_TRUE(clickToEnd(q));
    });
  }
}

// After the user's cascade the question is in sight at once; a click on the
// report brings it over the question, a click on the screen window's title
// brings the screen back in front of it.
TEST_F(QtFrameDesk, CascadeThenAClickOnTheScreensTitleLeavesTheQuestionUncovered) {
  DrawnRun run;
  run.runOnDesk([&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(30);
    q.runStockAction(StockAction::Cascade);
    QApplication::processEvents();
    EXPECT_EQ(onTop(q), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    pressTitle(q.subWindow(run.report));
    EXPECT_EQ(onTop(q), q.subWindow(run.report));
    pressTitle(q.subWindow(kScreenWindow));
    EXPECT_EQ(onTop(q), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    // Its entry in the window list does the same.
    pressTitle(q.subWindow(run.report));
    ASSERT_NE(entryOf(q, QStringLiteral("&1 ")), nullptr);
    entryOf(q, QStringLiteral("&1 "))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(onTop(q), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
    QTest::qWait(30);
    // Drawn anew, the report and the graph come in front of the screen
    // window again, off the question and off its title.
    EXPECT_TRUE(isInFrontOfScreen(q, run.report));
    EXPECT_TRUE(isInFrontOfScreen(q, run.graph));
    expectQuestionInSight(q, run.lastRow);
    expectTitlesInSight(q);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// Tiled, the screen window is small: it shows its question at once.
TEST_F(QtFrameDesk, TileShowsTheQuestionAtOnce) {
  DrawnRun run;
  run.lastRow = 44;
  run.runOnDesk([&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(30);
    q.runStockAction(StockAction::Tile);
    QApplication::processEvents();
    expectQuestionInSight(q, run.lastRow);
    ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
    QTest::qWait(30);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// "Resultados" minimised, then the program draws it anew: its entry in the
// window list shows it, restored, in front.
TEST_F(QtFrameDesk, AMinimisedReportIsShownByItsEntryAfterARerun) {
  DrawnRun run;
  run.runOnDesk([&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    q.subWindow(run.report)->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
    QTest::qWait(30);
    QMdiSubWindow* sub = q.subWindow(run.report);
    EXPECT_TRUE(sub->isMinimized());
    ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
    entryOf(q, QStringLiteral("Resultados"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(onTop(q), sub);
    EXPECT_EQ(q.mdiArea()->activeSubWindow(), sub);
    EXPECT_TRUE(areaOf(q).contains(sub->geometry()));
    EXPECT_GE(sub->width(), kMinShownWidth);
    EXPECT_GE(sub->height(), kMinShownHeight);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// Records where each sub-window stands when it is first shown.
class ShowWatch : public QObject {
 public:
  std::map<QObject*, QRect> shownAt;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && !shownAt.count(sub))
        shownAt[sub] = sub->geometry();
    return false;
  }
};

// A window is shown where it is to stay: placed beside the question before
// it shows, drawn whole; the report drawn anew moves nowhere.
TEST_F(QtFrameDesk, NoWindowIsShownBeforeItIsPlaced) {
  DrawnRun run;
  ShowWatch watch;
  qApp->installEventFilter(&watch);
  run.runOnDesk([&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(30);
    for (int w : {run.report, run.graph}) {
      SCOPED_TRACE(w);
      QMdiSubWindow* sub = q.subWindow(w);
      ASSERT_TRUE(watch.shownAt.count(sub));
      EXPECT_EQ(watch.shownAt[sub], sub->geometry());
      EXPECT_FALSE(sub->geometry().intersects(questionOf(q, run.lastRow)));
    }
    // The graph shows its picture whole.
    EXPECT_EQ(q.view(run.graph)->size(), QSize(400, 215));
    const QRect reportAt = q.subWindow(run.report)->geometry();
    ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
    QTest::qWait(30);
    EXPECT_EQ(q.subWindow(run.report)->geometry(), reportAt);
    ASSERT_TRUE(clickToEnd(q));
  });
  qApp->removeEventFilter(&watch);
}

// The frame made smaller, then the program's end answered "Não" with the
// screen window maximised: every title inside the frame and in sight.
TEST_F(QtFrameDesk, TitlesStayInSightAfterAResizeAndAtTheEnd) {
  DrawnRun run;
  run.drawAtEnd = true;
  run.runOnDesk(
      [&](QtFrame& q) {
        ASSERT_TRUE(awaitsClick(q));
        QTest::qWait(30);
        // The graph over the report's title, as the user may leave it.
        const QRect report = q.subWindow(run.report)->geometry();
        q.subWindow(run.graph)->move(report.x() + 20, report.y() + 4);
        q.mainWindow()->resize(q.mainWindow()->width() * 3 / 4, q.mainWindow()->height() * 3 / 4);
        QTest::qWait(50);
        expectTitlesInSight(q);
        ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
        QTest::qWait(30);
        q.subWindow(kScreenWindow)->showMaximized();
        QApplication::processEvents();
        clickIn(q, kScreenWindow, QPoint(80, 24));
        ASSERT_TRUE(test::until([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                                "the title that tells the run ended"));
        QTest::qWait(30);
        EXPECT_TRUE(isInFrontOfScreen(q, run.report));
        EXPECT_TRUE(isInFrontOfScreen(q, run.graph));
        expectTitlesInSight(q);
      },
      QMessageBox::No);
}

// A report and a new balance appended to it, the window minimised between:
// restored by its entry, it shows the newest report from its first line.
TEST_F(QtFrameDesk, ARestoredReportShowsTheNewestReportFromItsFirstLine) {
  std::atomic<int> waits{0};
  test::RunDrawing run{.lastRow = 2, .question = false, .withGraph = false};
  const int& report = run.report;
  auto logic = [&](Frame& f) {
    f.appendMenuItem(3, "&Janela", StockAction::None);
    f.setWindowListMenu(3);
    for (int pass = 0; pass < 2; ++pass) {
      run.reportHeight = pass == 0 ? 1200 : 2400;
      run.reportFrom = pass == 0 ? 0 : 900;
      test::drawRun(f, run);
      ++waits;
      f.waitLeftClick();
    }
  };
  runOnDesk(logic, [&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    q.subWindow(report)->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(answerAndAwait(q, waits, 2));
    EXPECT_TRUE(q.subWindow(report)->isMinimized());
    ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
    entryOf(q, QStringLiteral("Resultados"))->trigger();
    QTest::qWait(50);
    EXPECT_FALSE(q.subWindow(report)->isMinimized());
    EXPECT_EQ(scrollOf(q, report)->verticalScrollBar()->value(), 900);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// The user activates "Resultados" while the program is still drawing, after
// it gave the screen the keyboard: the windows it shows at its wait leave
// the keyboard where the user put it.
TEST_F(QtFrameDesk, TheUsersActivationStandsWhenTheProgramShowsItsWindows) {
  std::atomic<int> waits{0};
  std::atomic<bool> drawn{false}, go{false};
  test::RunDrawing run{.lastRow = 2, .question = false, .reportHeight = 900};
  const int& report = run.report;
  auto logic = [&](Frame& f) {
    for (int pass = 0; pass < 2; ++pass) {
      // The graph is opened by the second run.
      run.withGraph = pass == 1;
      test::drawRun(f, run);
      if (pass == 1) {
        f.isWindowOpen(report);  // the calls posted so far have run
        drawn = true;
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      ++waits;
      f.waitLeftClick();
    }
  };
  runOnDesk(logic, [&](QtFrame& q) {
    ASSERT_TRUE(awaitsClick(q));
    clickIn(q, kScreenWindow, QPoint(80, 24));
    ASSERT_TRUE(test::until([&] { return drawn.load(); }, "the report to be drawn"));
    QApplication::processEvents();
    q.mdiArea()->setActiveSubWindow(q.subWindow(report));
    QApplication::processEvents();
    ASSERT_EQ(q.currentWindow(), report);
    go = true;
    ASSERT_TRUE(awaitsClick(q, [&] { return waits == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(q.currentWindow(), report);
    EXPECT_EQ(q.desk().active(), report);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// The user brings the screen window forward to answer; the program draws its
// report anew, then its graph, clearing the graph's window as a new balance
// does: both come in front of the screen again, for neither would cover its
// title.
TEST_F(QtFrameDesk, WindowsDrawnAnewComeInFrontOfTheScreenTheUserBroughtForward) {
  std::atomic<int> waits{0};
  test::RunDrawing run{.questionRow = 27, .questionCol = 47, .withGraph = false};
  int graph = -1;
  auto logic = [&](Frame& f) {
    for (int pass = 0; pass < 2; ++pass) {
      run.reportHeight = 1500 + 600 * pass;
      test::drawRun(f, run);
      if (graph < 0) {
        drawGraph(f, graph);
      } else {
        redrawPicture(f, graph);
      }
      backToScreen(f);
      ++waits;
      f.waitLeftClick();
    }
  };
  runOnDesk(logic, [&](QtFrame& q) {
    q.mainWindow()->resize(kRoomyFrame);
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(30);
    EXPECT_TRUE(isInFrontOfScreen(q, graph));
    ASSERT_TRUE(answerAndAwait(q, waits, 2));
    QTest::qWait(50);
    EXPECT_TRUE(isInFrontOfScreen(q, graph));
    EXPECT_TRUE(isInFrontOfScreen(q, run.report));
    ASSERT_TRUE(clickToEnd(q));
  });
}

// The program waits in a window of its own, the splash, titled as the screen
// window: a press on the screen window beside it leaves it in front (and
// goes nowhere), the two go by names of their own in their title bars and
// the window list, and a click in the splash goes on.
TEST_F(QtFrameDesk, TheSplashStaysInFrontAndGoesByANameOfItsOwn) {
  std::atomic<bool> clicked{false};
  std::atomic<int> splash{-1};
  auto logic = [&](Frame& f) {
    f.appendMenuItem(4, "&Ver resultados", StockAction::None);
    f.setWindowListMenu(4);
    WindowConfig screen;
    screen.title = " PROGRAMA ZORVAL ";
    f.setWindowConfig(kScreenWindow, screen);
    const int s = f.openWindow("Apresentação");
    f.focusWindow(s);
    f.setActiveWindow(s);
    WindowConfig cfg;
    cfg.pixelsX = 800;
    cfg.pixelsY = 500;
    cfg.title = " PROGRAMA ZORVAL ";
    f.setWindowConfig(s, cfg);
    splash = s;
    f.waitLeftClick();
    clicked = true;
    f.closeWindow(s);
    f.setActiveWindow(kScreenWindow);
    f.setTextPosition(2, 9);
    f.outText("A) MENU INICIAL");
    f.waitLeftClick();
  };
  runOnDesk(logic, [&](QtFrame& q) {
    q.mainWindow()->resize(kRoomyFrame);
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(30);
    QMdiSubWindow* s = q.subWindow(splash);
    EXPECT_EQ(onTop(q), s);
    EXPECT_EQ(q.subWindow(kScreenWindow)->windowTitle(), QStringLiteral(" PROGRAMA ZORVAL"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" PROGRAMA ZORVAL (2)"));
    QStringList entries;
    for (QAction* a : q.menu(4)->actions())
      if (a->text().startsWith(QLatin1Char('&'))) entries << a->text().mid(a->text().indexOf(QLatin1Char(' ')) + 1);
    EXPECT_EQ(entries, (QStringList{QStringLiteral(" PROGRAMA ZORVAL"), QStringLiteral(" PROGRAMA ZORVAL (2)")}));
    // A press on the screen window beside the splash.
    ASSERT_FALSE(s->geometry().contains(QPoint(20, 300)));
    clickIn(q, kScreenWindow, QPoint(20, 300));
    QTest::qWait(30);
    EXPECT_EQ(onTop(q), s);
    EXPECT_FALSE(clicked);
    clickIn(q, splash, QPoint(100, 100));
    ASSERT_TRUE(awaitsClick(q, [&] { return clicked.load(); }));
    ASSERT_TRUE(clickToEnd(q));
  });
}

// A frame made smaller and then as large as before gives each window back
// its place and size: scaled down by the frame's ratio and up again, a box
// comes back within the pixel or two of rounding, and the graph, drawn whole
// at first, shows whole again, without scroll bars.
TEST_F(QtFrameDesk, AWindowShrunkWithTheFrameGrowsBackWithIt) {
  DrawnRun run;
  run.runOnDesk([&](QtFrame& q) {
    q.mainWindow()->resize(kRoomyFrame);
    ASSERT_TRUE(awaitsClick(q));
    QTest::qWait(50);
    const QSize frame = q.mainWindow()->size();
    std::map<int, QRect> was;
    for (int w : {run.report, run.graph}) was[w] = q.subWindow(w)->geometry();
    QScrollArea* graphScroll = scrollOf(q, run.graph);
    ASSERT_FALSE(graphScroll->horizontalScrollBar()->isVisible());
    for (QSize smaller : {QSize(900, 650), QSize(700, 480)}) {
      SCOPED_TRACE(smaller.width());
      q.mainWindow()->resize(smaller);
      QTest::qWait(80);
      EXPECT_LT(q.subWindow(run.graph)->width(), was[run.graph].width() + 1);
      q.mainWindow()->resize(frame);
      QTest::qWait(80);
      for (int w : {run.report, run.graph}) {
        const QRect now = q.subWindow(w)->geometry();
        EXPECT_NEAR(now.width(), was[w].width(), 2) << w;
        EXPECT_NEAR(now.height(), was[w].height(), 2) << w;
        EXPECT_NEAR(now.x(), was[w].x(), 2) << w;
        EXPECT_NEAR(now.y(), was[w].y(), 2) << w;
      }
      EXPECT_FALSE(graphScroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(graphScroll->verticalScrollBar()->isVisible());
    }
    ASSERT_TRUE(answerAndAwait(q, run.waits, 2));
    QTest::qWait(30);
    ASSERT_TRUE(clickToEnd(q));
  });
}

// A menu as the program draws it: its lines of text, the rows of its
// options (each from `optionCol`) and the cells a click can choose there.
struct MenuLayout {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;  // row, text from optionCol (col 0: from column 1 or 2)
  std::vector<int> optionRows;
  int optionCol;
  ClickChoices choices;
};

// The main menu: a heading and a rule of 90 underscores from column 1 (rows
// 2 to 5), the title at row 7, the seven options at column 9 of rows 10 to
// 22, each up to 70 columns long; D1 and the ET0 menu as the program lays
// them out; the question from column 50 of row 28 under each.
std::vector<MenuLayout> menuLayouts() {
  MenuLayout main{"main menu", {}, {10, 12, 14, 16, 18, 20, 22}, 9, ClickChoices{10, 9, 24, 70}};
  main.lines = {{2, " Por omissão o programa irá procurar os ficheiros de dados:"},
                {3, " no disco ------>"},
                {4, " na diretoria -->/tmp/uma/pasta/de/dados"},
                {5, std::string(90, '_')},
                {7, "        A) MENU INICIAL"},
                {10, "        Opção 1: Trabalho com ficheiros de dados"},
                {12, "        Opção 2: Consulta dos dados de base do balanço hídrico"},
                {14, "        Opção 3: Simulação da rega"},
                {16, "        Opção 4: Calculo da evapotranspiração de referência"},
                {18, "        Opção 5: Muda a pasta para leitura dos ficheiros de de dados"},
                {20, "        Opção 6: Alterar o tamanho dos gráficos (atual:  400 x  215 pixeis)"},
                {22, "        Opção 7: FIM DO PROGRAMA"}};
  MenuLayout d1{"D1", {}, {6, 8, 10}, 2, ClickChoices{6, 2, 10, 52}};
  d1.lines = {{3, " D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS"},
              {6, " Opção 1: Representação gráfica das necessidades hídricas do ano"},
              {8, " Opção 2: Volta ao menu inicial"},
              {10, " Opção 3: Ajuda"},
              {14, " " + std::string(47, '-')},
              {15, " ESCOLHA UMA OPÇÃO E DEPOIS PARA VER OS GRÁFICOS"},
              {16, " CLIK NO MENU \"ver resultados\" DA JANELA ZORVAL"}};
  MenuLayout et0{"ET0 menu", {}, {10, 12, 14, 16}, 9, ClickChoices{10, 9, 16, 70}};
  et0.lines = {{7, "        CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:"},
               {10, "        Opção 1: Ficheiros de dados com o formato ZORVAL"},
               {12, "        Opção 2: Ficheiros de dados com as variáveis em colunas"},
               {14, "        Opção 3: Cálculo da evapotranspiração de um dado dia"},
               {16, "        Opção 4: Volta ao menu anterior"}};
  for (MenuLayout* m : {&main, &d1, &et0})
    m->lines.push_back({28, std::string(49, ' ') + "click sobre a operação a escolher"});
  return {main, d1, et0};
}

// The menu drawn anew in the screen window, and `windows` less one pictures
// opened beside it; the screen window then has the program's focus.
void drawMenuAndWindows(Frame& f, const MenuLayout& m, int windows) {
  f.setActiveWindow(kScreenWindow);
  f.clearScreen(false);
  for (const auto& [row, text] : m.lines) {
    f.setTextPosition(static_cast<int16_t>(row), 1);
    f.outText(utf8ToCp1252(text));
  }
  for (int k = 1; k < windows; ++k) openPicture(f, "janela " + std::to_string(k), 600, 400);
  backToScreen(f);
}

// The options of a menu the program waits on are what the user must click:
// each shows in the screen window's view from its first character and under
// no window in front of it, after tile with 3, 4 and 6 windows, in a 900 x
// 650 frame (tiled too) and in a frame too low for the whole menu. Where
// tile would squeeze the screen window below its text, it keeps the text's
// width: every option whole in view.
TEST_F(QtFrameDesk, TheOptionsOfTheMenuWaitedOnStayInView) {
  struct Case {
    const char* name;
    int windows;  // the screen window included
    QSize frame;
    bool tile;
  };
  const Case cases[] = {
      {"tile, 3 windows", 3, kRoomyFrame, true},
      {"tile, 4 windows", 4, kRoomyFrame, true},
      {"tile, 6 windows", 6, kRoomyFrame, true},
      {"a frame of 900 x 650", 3, {900, 650}, false},
      {"a frame of 900 x 650, tile", 4, {900, 650}, true},
      {"a low frame, 1260 x 340", 3, {1260, 340}, false},
      {"a lower frame, 1260 x 300", 3, {1260, 300}, false},
  };
  for (const MenuLayout& m : menuLayouts()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(m.name) + ", " + c.name);
      std::atomic<bool> drawn{false};
      auto logic = [&](Frame& f) {
        drawMenuAndWindows(f, m, c.windows);
        drawn = true;
        f.waitLeftClickOn(m.choices);
      };
      runOnDesk(logic, [&](QtFrame& q) {
        q.mainWindow()->resize(c.frame);
        ASSERT_TRUE(awaitsClick(q, [&] { return drawn.load(); }));
        QTest::qWait(50);
        if (c.tile) {
          q.runStockAction(StockAction::Tile);
          QTest::qWait(50);
        }
        ASSERT_NE(scrollOf(q, kScreenWindow), nullptr);
        const QRect seen = seenOfScreen(q);
        const auto front = inFrontOfScreen(q);
        for (int r : m.optionRows) {
          const std::string row = q.rowText(kScreenWindow, r);
          const QRect first = menuRows(q, r, m.optionCol, r, m.optionCol);
          EXPECT_TRUE(seen.contains(first)) << "row " << r << " at " << first.x() << "," << first.y() << " not in "
                                            << boxText(seen);
          // Tiled, the screen window keeps the width of its text.
          if (c.tile) {
            const QRect whole = menuRows(q, r, m.optionCol, r, static_cast<int>(row.size()));
            EXPECT_TRUE(seen.contains(whole)) << "row " << r << " cut at the right";
          }
          for (QMdiSubWindow* sub : front) {
            if (sub->isVisible()) {
              EXPECT_FALSE(sub->geometry().intersects(first)) << "row " << r;
            }
          }
        }
        const QPoint click = menuRows(q, m.optionRows.front(), m.optionCol, m.optionRows.front(), m.optionCol).center();
        ASSERT_TRUE(clickToEnd(q, q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), click)));
      });
    }
  }
}

// "Mostrar todas" while the program waits on the main menu leaves its
// question, "click sobre a operação a escolher" at columns 50 to 82 of row
// 28, whole in the screen window and under no window, though the screen
// window was narrower before (the program's own tile of a splash, before the
// menu was drawn, in the frame of 800 x 600 made larger after): in frames of
// 949 x 886, 896 x 649 and 1260 x 900, with three and four windows. In a
// frame 600 wide, too narrow for the line and a window worth showing beside
// it, the screen window takes all but that window's room. Every title stays
// in sight.
TEST_F(QtFrameDesk, TileGivesTheScreenWindowItsQuestionWholeWhereTheFrameHasRoom) {
  const MenuLayout menu = menuLayouts().front();
  struct Case {
    QSize frame;
    int windows;  // the screen window included
    bool whole;   // the frame has room for the question line
  };
  const Case cases[] = {{{949, 886}, 3, true}, {{949, 886}, 4, true}, {{896, 649}, 3, true},
                        {{896, 649}, 4, true}, {kRoomyFrame, 3, true}, {kRoomyFrame, 4, true},
                        {{600, 600}, 3, false}, {{600, 600}, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame.width()) + " x " + std::to_string(c.frame.height()) + ", " +
                 std::to_string(c.windows) + " windows");
    std::atomic<int> waits{0};
    auto logic = [&](Frame& f) {
      const int splash = openPicture(f, " PROGRAMA ZORVAL ", 640, 400);
      f.tileWindows();
      backToScreen(f);
      ++waits;
      f.waitLeftClick();
      f.closeWindow(splash);
      drawMenuAndWindows(f, menu, c.windows);
      ++waits;
      f.waitLeftClickOn(menu.choices);
    };
    runOnDesk(logic, [&](QtFrame& q) {
      ASSERT_TRUE(awaitsClick(q, [&] { return waits == 1; }));
      QTest::qWait(30);
      const int before = q.subWindow(kScreenWindow)->width();
      ASSERT_LT(before, areaOf(q).width() / 2 + 20) << "the splash's tile left the screen window wide";
      q.mainWindow()->resize(c.frame);
      ASSERT_TRUE(answerAndAwait(q, waits, 2));
      QTest::qWait(50);
      q.runStockAction(StockAction::Tile);
      QTest::qWait(50);
      const QRect area = areaOf(q);
      const QRect screen = q.subWindow(kScreenWindow)->geometry();
      const QRect seen = seenOfScreen(q);
      const QRect question = menuRows(q, 28, 50, 28, 82);
      if (c.whole) {
        EXPECT_TRUE(seen.contains(question)) << boxText(question) << " not in " << boxText(seen);
      } else {
        // As far as it fits: the others keep the room of one window worth
        // showing, no more.
        EXPECT_EQ(screen.x(), 0);
        EXPECT_EQ(screen.width(), area.width() - kMinShownWidth) << boxText(screen) << " in " << boxText(area);
        EXPECT_LT(seen.width(), 82 * kCellWidth) << "the line fits from its first column";
      }
      for (QMdiSubWindow* sub : inFrontOfScreen(q)) {
        EXPECT_FALSE(sub->geometry().intersects(question.intersected(seen))) << sub->windowTitle().toStdString();
        EXPECT_GE(sub->width(), kMinShownWidth) << sub->windowTitle().toStdString();
      }
      expectTitlesInSight(q);
      const QPoint click = menuRows(q, menu.optionRows.front(), menu.optionCol, menu.optionRows.front(),
                                    menu.optionCol).center();
      ASSERT_TRUE(clickToEnd(q, q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), click)));
    });
  }
}

// "Mostrar todas" in a frame of 1260 x 900 while the program waits on the
// main menu, with three and four windows, gives the screen window a column
// as wide as its question line ("click sobre a operação a escolher",
// columns 50 to 82 of row 28). The frame then made 828 x 780, 949 x 886 and
// 896 x 649, one after the other, as the user drags its corner: in
// proportion the column (744 wide, its text's rule of 90 columns) would be
// 489, 560 and 529 wide (744 x 828 / 1260 = 488.9), the line, whose last
// column ends 656 pixels into the view, cut; it keeps the line whole, under no window, no
// wider than the tile made it, the others sharing the rest, none narrower
// than a window worth showing. Made 600 x 600, too narrow for the line and such a window beside
// it, the screen window takes all but that window's room, as the tile there
// gives it, and shows the line as far as it fits, to its view's edge. Every
// sub-window lies where the frame's desk puts it, every title in sight.
TEST_F(QtFrameDesk, ANewFrameSizeKeepsTheTiledScreenWindowsQuestionWhole) {
  const MenuLayout menu = menuLayouts().front();
  struct Size {
    QSize frame;
    bool whole;  // the frame has room for the line and a window beside it
  };
  const Size sizes[] = {{{828, 780}, true}, {{949, 886}, true}, {{896, 649}, true}, {{600, 600}, false}};
  for (int windows : {3, 4}) {
    SCOPED_TRACE(std::to_string(windows) + " windows");
    std::atomic<int> waits{0};
    auto logic = [&](Frame& f) {
      drawMenuAndWindows(f, menu, windows);
      ++waits;
      f.waitLeftClickOn(menu.choices);
    };
    runOnDesk(logic, [&](QtFrame& q) {
      ASSERT_TRUE(awaitsClick(q, [&] { return waits == 1; }));
      ASSERT_TRUE(test::frameResized(q, kRoomyFrame));
      q.runStockAction(StockAction::Tile);
      QApplication::processEvents();
      const int tiled = q.subWindow(kScreenWindow)->width();
      ASSERT_TRUE(seenOfScreen(q).contains(menuRows(q, 28, 50, 28, 82))) << "the tile cut the line";
      for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.frame.width()) + " x " + std::to_string(s.frame.height()));
        ASSERT_TRUE(test::frameResized(q, s.frame));
        QApplication::processEvents();
        const QRect area = areaOf(q);
        const QRect screen = q.subWindow(kScreenWindow)->geometry();
        const QRect seen = seenOfScreen(q);
        const QRect question = menuRows(q, 28, 50, 28, 82);
        if (s.whole) {
          EXPECT_LE(screen.width(), tiled) << boxText(screen) << " in " << boxText(area);
          EXPECT_TRUE(seen.contains(question)) << boxText(question) << " not in " << boxText(seen);
        } else {
          EXPECT_EQ(screen.x(), 0);
          EXPECT_EQ(screen.width(), area.width() - kMinShownWidth) << boxText(screen) << " in " << boxText(area);
          const QRect shown = question.intersected(seen);
          EXPECT_FALSE(shown.isEmpty()) << boxText(question) << " out of " << boxText(seen);
          EXPECT_EQ(shown.right(), seen.right()) << "the line stops short of the view's edge";
        }
        for (QMdiSubWindow* sub : inFrontOfScreen(q)) {
          EXPECT_FALSE(sub->geometry().intersects(question.intersected(seen))) << sub->windowTitle().toStdString();
          EXPECT_GE(sub->width(), kMinShownWidth) << sub->windowTitle().toStdString();
        }
        for (int h : q.desk().stack()) {
          const QRect g = q.subWindow(h)->geometry();
          EXPECT_EQ((Box{g.x(), g.y(), g.width(), g.height()}), q.desk().box(h)) << "window " << h;
        }
        expectTitlesInSight(q);
      }
      const QPoint click = menuRows(q, menu.optionRows.front(), menu.optionCol, menu.optionRows.front(),
                                    menu.optionCol).center();
      ASSERT_TRUE(clickToEnd(q, q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), click)));
    });
  }
}

// Four results behind the screen window after the user's cascade, in the
// order the user raised them; the program then draws the bars anew and
// waits: the bars alone come in front of the screen window, off its
// question; the others keep their place, size and order behind it, wherever
// the bars lay in the cascade.
TEST_F(QtFrameDesk, ARedrawAfterACascadeMovesOnlyTheWindowDrawnAnew) {
  enum { kReport, kBars, kFirstCrop, kSecondCrop };
  const std::vector<std::vector<int>> orders = {
      {kReport, kFirstCrop, kSecondCrop, kBars},  // the bars on top
      {kReport, kBars, kFirstCrop, kSecondCrop},  // in the middle
      {kBars, kSecondCrop, kFirstCrop, kReport},  // at the bottom
  };
  // A menu of three options from row 2, its question at row 7.
  const test::RunDrawing menu{.lastRow = 6, .line = "uma linha do menu de resultados"};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    std::atomic<int> waits{0};
    int win[4] = {-1, -1, -1, -1};
    auto logic = [&](Frame& f) {
      f.appendMenuItem(3, "&Janela", StockAction::None);
      f.setWindowListMenu(3);
      test::drawMenu(f, menu);
      drawReport(f, win[kReport], 1500);
      const char* names[] = {"", "Barras", "batata", "feijao"};
      for (int k = kBars; k <= kSecondCrop; ++k) win[k] = openPicture(f, names[k], 600, 300);
      backToScreen(f);
      ++waits;
      f.waitLeftClick();
      // The bars drawn anew in their window, cleared first.
      test::drawMenu(f, menu);
      redrawPicture(f, win[kBars]);
      backToScreen(f);
      ++waits;
      f.waitLeftClick();
    };
    runOnDesk(logic, [&](QtFrame& q) {
      q.mainWindow()->resize(kRoomyFrame);
      ASSERT_TRUE(awaitsClick(q));
      QTest::qWait(30);
      for (int k : order) pressTitle(q.subWindow(win[k]));
      q.runStockAction(StockAction::Cascade);
      QApplication::processEvents();
      ASSERT_EQ(onTop(q), q.subWindow(kScreenWindow));
      std::map<int, QRect> was;
      for (int k = 0; k < 4; ++k) was[k] = q.subWindow(win[k])->geometry();
      ASSERT_TRUE(answerAndAwait(q, waits, 2));
      QTest::qWait(50);
      std::vector<QMdiSubWindow*> expected;
      for (int k : order)
        if (k != kBars) expected.push_back(q.subWindow(win[k]));
      expected.push_back(q.subWindow(kScreenWindow));
      expected.push_back(q.subWindow(win[kBars]));
      std::vector<QMdiSubWindow*> stack;
      for (QMdiSubWindow* s : stackingOf(q))
        if (std::find(expected.begin(), expected.end(), s) != expected.end()) stack.push_back(s);
      EXPECT_EQ(stack, expected);
      for (int k = 0; k < 4; ++k) {
        if (k != kBars) {
          EXPECT_EQ(q.subWindow(win[k])->geometry(), was[k]) << "window " << k;
        }
      }
      expectQuestionInSight(q, 6);
      ASSERT_TRUE(clickToEnd(q));
    });
  }
}

}  // namespace
