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
#include <QTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "frame/desk.h"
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

// A menu of 24 rows in the screen window, then a report taller than the frame
// and a graph asked for at the frame's top-left corner, as a run leaves them;
// the program waits for a click on the menu. Then the same with the screen
// window maximised, and after the user cascaded the windows.
TEST_F(QtFrameDesk, TheMenuTheProgramWaitsOnIsNeverUnderItsWindows) {
  enum class Before { Nothing, Maximised, Cascaded };
  for (Before before : {Before::Nothing, Before::Maximised, Before::Cascaded}) {
    SCOPED_TRACE(static_cast<int>(before));
    std::atomic<int> waits{0};
    int report = -1, graph = -1;
    auto logic = [&](Frame& f) {
      const auto drawRun = [&] {
        f.setActiveWindow(kScreenWindow);
        f.clearScreen();
        for (int r = 2; r <= 24; r += 2) {
          f.setTextPosition(static_cast<int16_t>(r), 9);
          f.outText("Opção " + std::to_string(r / 2) + ": uma linha do menu que ocupa setenta colunas do ecrã");
        }
        if (report < 0) report = f.openWindow("Resultados");
        f.setActiveWindow(report);
        WindowConfig tall;
        tall.pixelsX = 740;
        tall.pixelsY = 1500;
        f.setWindowConfig(report, tall);
        if (graph < 0) graph = f.openWindow("Balanco hidrico (mm)");
        f.setWindowGeometry(graph, 0, 0, 400, 215);
        f.setActiveWindow(graph);
        WindowConfig picture;
        picture.pixelsX = 400;
        picture.pixelsY = 215;
        f.setWindowConfig(graph, picture);
        f.setActiveWindow(kScreenWindow);
        f.focusWindow(kScreenWindow);
      };
      drawRun();
      ++waits;
      f.waitLeftClick();
      drawRun();
      ++waits;
      f.waitLeftClick();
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
        EXPECT_GT(stackPlace(q, w), screenAt);
        EXPECT_FALSE(g.intersects(menu)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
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

}  // namespace
