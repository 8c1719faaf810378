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

using namespace zorval;

namespace {

class QtFrameDesk : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

std::vector<QMdiSubWindow*> stackingOf(QtFrame& q) {
  std::vector<QMdiSubWindow*> subs;
  for (QMdiSubWindow* s : q.mdiArea()->subWindowList(QMdiArea::StackingOrder)) subs.push_back(s);
  return subs;
}

int stackPlace(QtFrame& q, int win) {
  const auto subs = stackingOf(q);
  return static_cast<int>(std::find(subs.begin(), subs.end(), q.subWindow(win)) - subs.begin());
}

int openDrawn(QtFrame& q, const char* title, int w, int h) {
  const int win = q.openWindow(title);
  q.setActiveWindow(win);
  WindowConfig c;
  c.pixelsX = w;
  c.pixelsY = h;
  q.setWindowConfig(win, c);
  return win;
}

TEST_F(QtFrameDesk, AClickOnAResultWindowRaisesItAndLeavesTheOtherInFrontOfTheScreen) {
  QtFrame q;
  q.setFrameGeometry(0, 0, 800, 600);
  q.show();
  QApplication::processEvents();
  const int report = openDrawn(q, "Resultados", 740, 900);
  const int graph = openDrawn(q, "Balanco hidrico (mm)", 400, 215);
  q.setActiveWindow(kScreenWindow);
  q.focusWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  ASSERT_GT(stackPlace(q, report), stackPlace(q, kScreenWindow));
  ASSERT_GT(stackPlace(q, graph), stackPlace(q, kScreenWindow));

  for (int clicked : {graph, report, graph}) {
    SCOPED_TRACE(clicked);
    QMdiSubWindow* sub = q.subWindow(clicked);
    const QPoint title(sub->width() / 2, 8);
    QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, title);
    QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, title);
    QApplication::processEvents();
    const int other = clicked == graph ? report : graph;
    EXPECT_EQ(stackingOf(q).back(), sub);
    EXPECT_GT(stackPlace(q, other), stackPlace(q, kScreenWindow));
  }
}

// The rows of a menu of the screen window, in the frame area's pixels.
QRect menuRows(QtFrame& q, int row1, int col1, int row2, int col2) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(row1, col1) | view->cellInView(row2, col2);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

using test::drawGraph;
using test::drawReport;

// A run as the program leaves it: a menu in the screen window from row 2 to
// `lastRow`, its question under it, a report taller than the frame and a
// graph asked for at the top-left corner; the program waits for a click,
// draws its windows anew and waits again.
struct DrawnRun {
  test::RunDrawing drawing{.line = "uma linha do menu que ocupa setenta colunas do ecrã"};
  int& lastRow = drawing.lastRow;
  bool& question = drawing.question;  // the question "click sobre ..." under the menu
  bool drawAtEnd = false;  // the windows drawn once more after the last wait
  std::atomic<int> waits{0};
  int& report = drawing.report;
  int& graph = drawing.graph;
  void draw(Frame& f) { test::drawRun(f, drawing); }
  void logic(Frame& f) {
    f.appendMenuItem(3, "&Janela", StockAction::None);
    f.setWindowListMenu(3);
    for (int k = 0; k < 2; ++k) {
      draw(f);
      ++waits;
      f.waitLeftClick();
    }
    if (drawAtEnd) draw(f);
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
    std::atomic<int>& waits = run.waits;
    int& report = run.report;
    int& graph = run.graph;
    auto logic = [&](Frame& f) {
      for (int k = 0; k < 2; ++k) {
        run.draw(f);
        ++waits;
        f.waitLeftClick();
      }
    };
    auto checks = [&](QtFrame& q) {
      QMessageBox::StandardButton answer = QMessageBox::Yes;
      QTimer boxes;
      boxes.setInterval(20);
      QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(answer)->click();
      });
      boxes.start();
      ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
      if (before == Before::Maximised) q.subWindow(kScreenWindow)->showMaximized();
      if (before == Before::Cascaded) q.runStockAction(StockAction::Cascade);
      QApplication::processEvents();
      // The user answers; the program draws its windows anew and waits again.
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(QTest::qWaitFor([&] { return waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
      QTest::qWait(50);
      // "Opção 12: " and the 51 characters after it, from column 9: the last
      // shown column is 69.
      const QRect menu = menuRows(q, 2, 9, 24, 69);
      const QRect area(QPoint(0, 0), q.mdiArea()->viewport()->size());
      EXPECT_TRUE(area.contains(menu));
      const int screenAt = stackPlace(q, kScreenWindow);
      for (int w : {report, graph}) {
        SCOPED_TRACE(w);
        const QRect g = q.subWindow(w)->geometry();
        // Drawn anew, a window comes in front of the screen window unless
        // it would come over its title: the user's cascade then stands.
        if (before == Before::Nothing) {
          EXPECT_GT(stackPlace(q, w), screenAt);
        }
        if (stackPlace(q, w) > screenAt) {
          EXPECT_FALSE(g.intersects(menu)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        }
        EXPECT_TRUE(area.contains(g));
        EXPECT_GE(g.width(), kMinShownWidth);
      }
      // Neither covers the other's title.
      const QRect back = stackingOf(q)[stackingOf(q).size() - 2]->geometry();
      EXPECT_FALSE(stackingOf(q).back()->geometry().intersects(QRect(back.topLeft(), QSize(120, 20))));
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
    };
    runQtFrame(0, nullptr, {}, logic, checks);
  }
}

// The question: the menu's last row, in the area's pixels.
QRect questionOf(QtFrame& q, int lastRow) { return menuRows(q, lastRow + 1, 9, lastRow + 1, 41); }

// The question shows in the screen window's view, and no window in front of
// the screen window covers it.
void expectQuestionInSight(QtFrame& q, int lastRow) {
  const QRect question = questionOf(q, lastRow);
  QScrollArea* scroll = qobject_cast<QScrollArea*>(q.subWindow(kScreenWindow)->widget());
  ASSERT_NE(scroll, nullptr);
  const QRect seen(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)), scroll->viewport()->size());
  EXPECT_TRUE(seen.contains(question)) << question.y() << " not in " << seen.y() << "+" << seen.height();
  const auto subs = stackingOf(q);
  for (int k = stackPlace(q, kScreenWindow) + 1; k < static_cast<int>(subs.size()); ++k)
    EXPECT_FALSE(subs[static_cast<std::size_t>(k)]->geometry().intersects(question))
        << subs[static_cast<std::size_t>(k)]->windowTitle().toStdString();
}


// Every title inside the frame and under no window in front of it.
void expectTitlesInSight(QtFrame& q) {
  const QRect area(QPoint(0, 0), q.mdiArea()->viewport()->size());
  const auto subs = stackingOf(q);
  for (int k = stackPlace(q, kScreenWindow); k < static_cast<int>(subs.size()); ++k) {
    QMdiSubWindow* sub = subs[static_cast<std::size_t>(k)];
    if (sub->isMinimized() || sub->isMaximized() || !sub->isVisible()) continue;
    SCOPED_TRACE(sub->windowTitle().toStdString());
    const QRect title(sub->geometry().topLeft(), QSize(std::min(sub->width(), 120), 18));
    EXPECT_TRUE(area.contains(title));
    for (int j = k + 1; j < static_cast<int>(subs.size()); ++j)
      if (subs[static_cast<std::size_t>(j)]->isVisible() && !subs[static_cast<std::size_t>(j)]->isMinimized()) {
        EXPECT_FALSE(subs[static_cast<std::size_t>(j)]->geometry().intersects(title))
            << "under " << subs[static_cast<std::size_t>(j)]->windowTitle().toStdString();
      }
  }
}

// The entry of the window list whose text starts or ends with `text`.
QAction* entryOf(QtFrame& q, const QString& text) {
  for (QAction* a : q.menu(3)->actions())
    if (a->text().startsWith(text) || a->text().endsWith(text)) return a;
  return nullptr;
}

// A press on a sub-window's title bar.
void pressTitle(QMdiSubWindow* sub) {
  const QPoint title(std::min(sub->width() / 2, 100), 8);
  QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, title);
  QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, title);
  QApplication::processEvents();
}

// Answers the end box, Yes or No.
struct EndBox {
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  QTimer timer;
  EndBox() {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(answer)->click();
    });
    timer.start();
  }
};

void answerAndWaitAgain(QtFrame& q, DrawnRun& run) {
  QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
  ASSERT_TRUE(QTest::qWaitFor([&] { return run.waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
  QTest::qWait(30);
}

void finish(QtFrame& q) {
  QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
  ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
}

// After the user's cascade the question is in sight at once; a click on the
// report brings it over the question, a click on the screen window's title
// brings the screen back in front of it.
TEST_F(QtFrameDesk, CascadeThenAClickOnTheScreensTitleLeavesTheQuestionUncovered) {
  DrawnRun run;
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(30);
    q.runStockAction(StockAction::Cascade);
    QApplication::processEvents();
    EXPECT_EQ(stackingOf(q).back(), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    pressTitle(q.subWindow(run.report));
    EXPECT_EQ(stackingOf(q).back(), q.subWindow(run.report));
    pressTitle(q.subWindow(kScreenWindow));
    EXPECT_EQ(stackingOf(q).back(), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    // Its entry in the window list does the same.
    pressTitle(q.subWindow(run.report));
    ASSERT_NE(entryOf(q, QStringLiteral("&1 ")), nullptr);
    entryOf(q, QStringLiteral("&1 "))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(stackingOf(q).back(), q.subWindow(kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    answerAndWaitAgain(q, run);
    // Drawn anew, the report and the graph come in front of the screen
    // window again, off the question and off its title.
    EXPECT_GT(stackPlace(q, run.report), stackPlace(q, kScreenWindow));
    EXPECT_GT(stackPlace(q, run.graph), stackPlace(q, kScreenWindow));
    expectQuestionInSight(q, run.lastRow);
    expectTitlesInSight(q);
    finish(q);
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
}

// Tiled, the screen window is small: it shows its question at once.
TEST_F(QtFrameDesk, TileShowsTheQuestionAtOnce) {
  DrawnRun run;
  run.lastRow = 44;
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(30);
    q.runStockAction(StockAction::Tile);
    QApplication::processEvents();
    expectQuestionInSight(q, run.lastRow);
    answerAndWaitAgain(q, run);
    finish(q);
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
}

// "Resultados" minimised, then the program draws it anew: its entry in the
// window list shows it, restored, in front.
TEST_F(QtFrameDesk, AMinimisedReportIsShownByItsEntryAfterARerun) {
  DrawnRun run;
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    q.subWindow(run.report)->showMinimized();
    QApplication::processEvents();
    answerAndWaitAgain(q, run);
    QMdiSubWindow* sub = q.subWindow(run.report);
    EXPECT_TRUE(sub->isMinimized());
    ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
    entryOf(q, QStringLiteral("Resultados"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(stackingOf(q).back(), sub);
    EXPECT_EQ(q.mdiArea()->activeSubWindow(), sub);
    const QRect area(QPoint(0, 0), q.mdiArea()->viewport()->size());
    EXPECT_TRUE(area.contains(sub->geometry()));
    EXPECT_GE(sub->width(), kMinShownWidth);
    EXPECT_GE(sub->height(), kMinShownHeight);
    finish(q);
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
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
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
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
    answerAndWaitAgain(q, run);
    EXPECT_EQ(q.subWindow(run.report)->geometry(), reportAt);
    finish(q);
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
  qApp->removeEventFilter(&watch);
}


// The frame made smaller, then the program's end answered "Não" with the
// screen window maximised: every title inside the frame and in sight.
TEST_F(QtFrameDesk, TitlesStayInSightAfterAResizeAndAtTheEnd) {
  DrawnRun run;
  run.drawAtEnd = true;
  auto checks = [&](QtFrame& q) {
    EndBox box;
    box.answer = QMessageBox::No;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(30);
    // The graph over the report's title, as the user may leave it.
    const QRect report = q.subWindow(run.report)->geometry();
    q.subWindow(run.graph)->move(report.x() + 20, report.y() + 4);
    q.mainWindow()->resize(q.mainWindow()->width() * 3 / 4, q.mainWindow()->height() * 3 / 4);
    QTest::qWait(50);
    expectTitlesInSight(q);
    answerAndWaitAgain(q, run);
    q.subWindow(kScreenWindow)->showMaximized();
    QApplication::processEvents();
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                                10000));
    QTest::qWait(30);
    EXPECT_GT(stackPlace(q, run.report), stackPlace(q, kScreenWindow));
    EXPECT_GT(stackPlace(q, run.graph), stackPlace(q, kScreenWindow));
    expectTitlesInSight(q);
    q.closeFrame();
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
}

}  // namespace

namespace {

QScrollArea* scrollOf(QtFrame& q, int win) {
  return qobject_cast<QScrollArea*>(q.view(win)->parentWidget()->parentWidget());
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
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    q.subWindow(report)->showMinimized();
    QApplication::processEvents();
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    EXPECT_TRUE(q.subWindow(report)->isMinimized());
    ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
    entryOf(q, QStringLiteral("Resultados"))->trigger();
    QTest::qWait(50);
    EXPECT_FALSE(q.subWindow(report)->isMinimized());
    EXPECT_EQ(scrollOf(q, report)->verticalScrollBar()->value(), 900);
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
  };
  runQtFrame(0, nullptr, {}, logic, checks);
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
  auto checks = [&](QtFrame& q) {
    EndBox box;
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn.load(); }, 10000));
    QApplication::processEvents();
    q.mdiArea()->setActiveSubWindow(q.subWindow(report));
    QApplication::processEvents();
    ASSERT_EQ(q.currentWindow(), report);
    go = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(q.currentWindow(), report);
    EXPECT_EQ(q.desk().active(), report);
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
  };
  runQtFrame(0, nullptr, {}, logic, checks);
}

}  // namespace

namespace {

// The user brings the screen window forward to answer; the program draws its
// report anew, then its graph, clearing the graph's window as a new balance
// does: both come in front of the screen again, for neither would cover its
// title.
TEST_F(QtFrameDesk, WindowsDrawnAnewComeInFrontOfTheScreenTheUserBroughtForward) {
  std::atomic<int> waits{0};
  int report = -1, graph = -1;
  auto logic = [&](Frame& f) {
    for (int pass = 0; pass < 2; ++pass) {
      f.setActiveWindow(kScreenWindow);
      f.clearScreen();
      for (int r = 2; r <= 24; r += 2) {
        f.setTextPosition(static_cast<int16_t>(r), 9);
        f.outText("Opção " + std::to_string(r / 2) + ": uma linha do menu");
      }
      f.setTextPosition(27, 47);
      f.outText("click sobre a operação a escolher");
      drawReport(f, report, 1500 + 600 * pass);
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      if (graph < 0) {
        drawGraph(f, graph);
      } else {
        // The graph drawn anew in its own window, cleared first.
        f.setActiveWindow(graph);
        f.clearScreen();
        f.moveTo(10, 10);
        f.lineTo(300, 200);
      }
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      ++waits;
      f.waitLeftClick();
    }
  };
  auto checks = [&](QtFrame& q) {
    EndBox box;
    q.mainWindow()->resize(1260, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(30);
    EXPECT_GT(stackPlace(q, graph), stackPlace(q, kScreenWindow));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(50);
    EXPECT_GT(stackPlace(q, graph), stackPlace(q, kScreenWindow));
    EXPECT_GT(stackPlace(q, report), stackPlace(q, kScreenWindow));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
  };
  runQtFrame(0, nullptr, {}, logic, checks);
}

}  // namespace

namespace {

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
  auto checks = [&](QtFrame& q) {
    EndBox box;
    q.mainWindow()->resize(1260, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(30);
    QMdiSubWindow* s = q.subWindow(splash);
    EXPECT_EQ(stackingOf(q).back(), s);
    EXPECT_EQ(q.subWindow(kScreenWindow)->windowTitle(), QStringLiteral(" PROGRAMA ZORVAL"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" PROGRAMA ZORVAL (2)"));
    QStringList entries;
    for (QAction* a : q.menu(4)->actions())
      if (a->text().startsWith(QLatin1Char('&'))) entries << a->text().mid(a->text().indexOf(QLatin1Char(' ')) + 1);
    EXPECT_EQ(entries, (QStringList{QStringLiteral(" PROGRAMA ZORVAL"), QStringLiteral(" PROGRAMA ZORVAL (2)")}));
    // A press on the screen window beside the splash.
    ASSERT_FALSE(s->geometry().contains(QPoint(20, 300)));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(20, 300));
    QTest::qWait(30);
    EXPECT_EQ(stackingOf(q).back(), s);
    EXPECT_FALSE(clicked);
    QTest::mouseClick(q.view(splash), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
  };
  runQtFrame(0, nullptr, {}, logic, checks);
}

}  // namespace

namespace {

// A frame made smaller and then as large as before gives each window back
// its place and size: scaled down by the frame's ratio and up again, a box
// comes back within the pixel or two of rounding, and the graph, drawn whole
// at first, shows whole again, without scroll bars.
TEST_F(QtFrameDesk, AWindowShrunkWithTheFrameGrowsBackWithIt) {
  DrawnRun run;
  auto checks = [&](QtFrame& q) {
    EndBox box;
    q.mainWindow()->resize(1260, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
    QTest::qWait(50);
    const QSize frame = q.mainWindow()->size();
    std::map<int, QRect> was;
    for (int w : {run.report, run.graph}) was[w] = q.subWindow(w)->geometry();
    auto* graphScroll = qobject_cast<QScrollArea*>(q.view(run.graph)->parentWidget()->parentWidget());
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
    answerAndWaitAgain(q, run);
    finish(q);
  };
  runQtFrame(0, nullptr, {}, [&](Frame& f) { run.logic(f); }, checks);
}

}  // namespace

namespace {

// The options of a menu the program waits on are what the user must click:
// each shows in the screen window's view from its first character and under
// no window, whether the user tiles 3, 4 or 6 windows or the frame is small.
// The menu as the main menu lays it out: a heading and a rule of 90
// underscores from column 1 (rows 2 to 5), the title at row 7, the seven
// options at column 9 of rows 9 to 21, each up to 70 columns long, and the
// question from column 45 of row 23.
// A menu as the program draws it: its lines of text, the rows of its
// options (each from `optionCol`) and the cells a click can choose there.
struct MenuLayout {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;  // row, text from optionCol (col 0: from column 1 or 2)
  std::vector<int> optionRows;
  int optionCol;
  ClickChoices choices;
};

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
  for (MenuLayout* m : {&main, &d1, &et0}) m->lines.push_back({28, std::string(49, ' ') + "click sobre a operação a escolher"});
  return {main, d1, et0};
}

// The options of the menu waited on, from their first character, are in
// the screen window's view and under no window in front of it: after tile
// with 3, 4 and 6 windows, in a 900 x 650 frame (tiled too) and in a frame
// too low for the whole menu. Where tile would squeeze the screen window
// below its text, it keeps the text's width: every option whole in view.
TEST_F(QtFrameDesk, TheOptionsOfTheMenuWaitedOnStayInView) {
  struct Case {
    const char* name;
    int windows;  // the screen window included
    QSize frame;
    bool tile;
  };
  const Case cases[] = {
      {"tile, 3 windows", 3, {1260, 900}, true},
      {"tile, 4 windows", 4, {1260, 900}, true},
      {"tile, 6 windows", 6, {1260, 900}, true},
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
        f.setActiveWindow(kScreenWindow);
        f.clearScreen(false);
        for (const auto& [row, text] : m.lines) {
          f.setTextPosition(static_cast<int16_t>(row), 1);
          f.outText(utf8ToCp1252(text));
        }
        for (int k = 1; k < c.windows; ++k) {
          const int w = f.openWindow("janela " + std::to_string(k));
          f.setActiveWindow(w);
          WindowConfig cfg;
          cfg.pixelsX = 600;
          cfg.pixelsY = 400;
          f.setWindowConfig(w, cfg);
        }
        f.setActiveWindow(kScreenWindow);
        f.focusWindow(kScreenWindow);
        drawn = true;
        f.waitLeftClickOn(m.choices);
      };
      auto checks = [&](QtFrame& q) {
        EndBox box;
        q.mainWindow()->resize(c.frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return drawn && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
        QTest::qWait(50);
        if (c.tile) {
          q.runStockAction(StockAction::Tile);
          QTest::qWait(50);
        }
        QScrollArea* scroll = qobject_cast<QScrollArea*>(q.subWindow(kScreenWindow)->widget());
        ASSERT_NE(scroll, nullptr);
        const QRect seen(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)),
                         scroll->viewport()->size());
        const auto subs = stackingOf(q);
        for (int r : m.optionRows) {
          const std::string row = q.rowText(kScreenWindow, r);
          const QRect first = menuRows(q, r, m.optionCol, r, m.optionCol);
          EXPECT_TRUE(seen.contains(first)) << "row " << r << " at " << first.x() << "," << first.y() << " not in "
                                            << seen.x() << "," << seen.y() << " " << seen.width() << "x"
                                            << seen.height();
          // Tiled, the screen window keeps the width of its text.
          if (c.tile) {
            const QRect whole = menuRows(q, r, m.optionCol, r, static_cast<int>(row.size()));
            EXPECT_TRUE(seen.contains(whole)) << "row " << r << " cut at the right";
          }
          for (int k = stackPlace(q, kScreenWindow) + 1; k < static_cast<int>(subs.size()); ++k) {
            if (subs[static_cast<std::size_t>(k)]->isVisible()) {
              EXPECT_FALSE(subs[static_cast<std::size_t>(k)]->geometry().intersects(first)) << "row " << r;
            }
          }
        }
        const QPoint click = menuRows(q, m.optionRows.front(), m.optionCol, m.optionRows.front(), m.optionCol).center();
        QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier,
                          q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), click));
        ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
      };
      runQtFrame(0, nullptr, {}, logic, checks);
    }
  }
}

}  // namespace

namespace {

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
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    std::atomic<int> waits{0};
    int win[4] = {-1, -1, -1, -1};
    auto menu = [](Frame& f) {
      f.setActiveWindow(kScreenWindow);
      f.clearScreen(false);
      for (int r = 2; r <= 6; r += 2) {
        f.setTextPosition(static_cast<int16_t>(r), 9);
        f.outText("Opção " + std::to_string(r / 2) + ": uma linha do menu de resultados");
      }
      f.setTextPosition(7, 9);
      f.outText("click sobre a operação a escolher");
    };
    auto logic = [&](Frame& f) {
      f.appendMenuItem(3, "&Janela", StockAction::None);
      f.setWindowListMenu(3);
      menu(f);
      test::drawReport(f, win[kReport], 1500);
      const char* names[] = {"", "Barras", "batata", "feijao"};
      for (int k = kBars; k <= kSecondCrop; ++k) {
        win[k] = f.openWindow(names[k]);
        f.setActiveWindow(win[k]);
        WindowConfig picture;
        picture.pixelsX = 600;
        picture.pixelsY = 300;
        f.setWindowConfig(win[k], picture);
      }
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      ++waits;
      f.waitLeftClick();
      // The bars drawn anew in their window, cleared first.
      menu(f);
      f.setActiveWindow(win[kBars]);
      f.clearScreen();
      f.moveTo(10, 10);
      f.lineTo(300, 200);
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      ++waits;
      f.waitLeftClick();
    };
    auto checks = [&](QtFrame& q) {
      EndBox box;
      q.mainWindow()->resize(1260, 900);
      ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
      QTest::qWait(30);
      for (int k : order) pressTitle(q.subWindow(win[k]));
      q.runStockAction(StockAction::Cascade);
      QApplication::processEvents();
      ASSERT_EQ(stackingOf(q).back(), q.subWindow(kScreenWindow));
      std::map<int, QRect> was;
      for (int k = 0; k < 4; ++k) was[k] = q.subWindow(win[k])->geometry();
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(QTest::qWaitFor([&] { return waits == 2 && q.waitingFor() == QtFrame::Waiting::Click; }, 10000));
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
      finish(q);
    };
    runQtFrame(0, nullptr, {}, logic, checks);
  }
}

}  // namespace
