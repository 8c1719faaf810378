// A window's state (normal, maximised, minimised; the screen window and a
// child) through a frame of a new size (smaller, larger, smaller and back):
// a maximised window stays maximised and fills the frame at every size; one
// not maximised takes its place in proportion, once; a minimised one stays
// minimised and, restored, lies where the proportion puts it. And the end of
// the program, whose status line takes room from the frame, keeps every
// window whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <cctype>
#include <string>
#include <vector>

#include "desk_run.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_windows.h"

using namespace zorval;

namespace {

using test::areaOf;
using test::boxText;

class QtFrameStateResize : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

// The menu bar of the program, so that a maximised window's buttons have
// the bar they go to, as in the program.
void addProgramMenus(QtFrame& q) {
  q.appendMenuItem(1, "&Ficheiro", StockAction::None);
  q.appendMenuItem(2, "&Editar", StockAction::None);
  q.appendMenuItem(3, "&Janela", StockAction::None);
  q.appendMenuItem(4, "&Ver resultados", StockAction::None);
  q.setWindowListMenu(4);
}

// The frame made as large as gives its area `area`, the desk's handling of
// the new size done.
[[nodiscard]] bool frameWithArea(QtFrame& q, QSize area) {
  QMainWindow* main = q.mainWindow();
  main->resize(main->size() + (area - areaOf(q).size()));
  QApplication::processEvents();
  (void)QTest::qWaitFor([&] { return areaOf(q).size() == area; }, 3000);
  QTest::qWait(40);
  return areaOf(q).size() == area;
}

// The question of the screen window, in its top-left corner: the program
// waits on it where a wait is played.
constexpr int kQuestionColumns = 33;
QRect questionBox(QtFrame& q) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(1, 1) | view->cellInView(1, kQuestionColumns);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

enum class Shape { Normal, Maximised, Minimised };
enum class Which { Screen, Child };
enum class Change { Smaller, Larger, SmallerThenBack };

const char* shapeName(Shape s) {
  return s == Shape::Normal ? "normal" : s == Shape::Maximised ? "maximised" : "minimised";
}

// The frame's area at first and where the user has put the two windows in
// it: the screen window at the top left, the child lying over its
// bottom-right corner, every title in sight.
const QSize kFirstArea(800, 560);
const QRect kScreenPut(0, 0, 480, 360);
const QRect kChildPut(400, 240, 320, 240);

// A frame change: the areas the frame takes one after the other, and where
// the two windows lie at the last, when not maximised, worked by hand:
// each edge is scaled once from where the user put it, in proportion to the
// area from 800 x 560 to the last (x and width by the widths, y and height
// by the heights).
struct FrameChange {
  Change change;
  const char* name;
  std::vector<QSize> areas;
  QRect screen, child;
};

const FrameChange kChanges[] = {
    // 400/800 = 280/560 = 1/2: the screen window 480 x 360 -> 240 x 180; the
    // child at 400,240 -> 200,120, 320 x 240 -> 160 x 120.
    {Change::Smaller, "smaller", {QSize(400, 280)}, QRect(0, 0, 240, 180), QRect(200, 120, 160, 120)},
    // 1200/800 = 840/560 = 3/2: 480 x 360 -> 720 x 540; 400,240 -> 600,360,
    // 320 x 240 -> 480 x 360.
    {Change::Larger, "larger", {QSize(1200, 840)}, QRect(0, 0, 720, 540), QRect(600, 360, 480, 360)},
    // Halved, then back to 800 x 560: 800/800 from where the user put them,
    // not 2 x a half of it: the places the user gave, to the pixel.
    {Change::SmallerThenBack, "smaller then back", {QSize(400, 280), QSize(800, 560)}, kScreenPut, kChildPut},
};

struct StateBox {
  Shape shape;
  Which which;
  const FrameChange* change;
  bool waiting;  // the program waits on the question while the frame changes
};

std::string boxName(const StateBox& b) {
  return std::string(b.which == Which::Screen ? "screen window " : "child ") + shapeName(b.shape) + ", frame " +
         b.change->name + (b.waiting ? ", program waiting" : ", program busy");
}

std::vector<StateBox> allBoxes() {
  std::vector<StateBox> v;
  for (bool waiting : {false, true})
    for (Which which : {Which::Screen, Which::Child})
      for (Shape shape : {Shape::Normal, Shape::Maximised, Shape::Minimised})
        for (const FrameChange& c : kChanges) v.push_back({shape, which, &c, waiting});
  return v;
}

class StateThroughFrameChange : public ::testing::TestWithParam<StateBox> {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

void expectAt(QtFrame& q, int win, const QRect& want, const char* what) {
  QMdiSubWindow* sub = q.subWindow(win);
  EXPECT_FALSE(sub->isMinimized()) << what;
  EXPECT_FALSE(sub->isMaximized()) << what;
  EXPECT_EQ(sub->geometry(), want) << what << ": " << boxText(sub->geometry()) << ", not " << boxText(want);
}

void expectFills(QtFrame& q, int win, const char* what) {
  QMdiSubWindow* sub = q.subWindow(win);
  EXPECT_TRUE(sub->isMaximized()) << what;
  EXPECT_EQ(sub->geometry(), areaOf(q)) << what << ": " << boxText(sub->geometry()) << " in an area of "
                                       << boxText(areaOf(q));
}

TEST_P(StateThroughFrameChange, KeepsItsStateAndTakesItsPlaceOnce) {
  const StateBox box = GetParam();
  SCOPED_TRACE(boxName(box));
  QtFrame q;
  q.show();
  addProgramMenus(q);
  QApplication::processEvents();
  ASSERT_TRUE(frameWithArea(q, kFirstArea)) << boxText(areaOf(q));
  q.setActiveWindow(kScreenWindow);
  q.setTextPosition(1, 1);
  q.outText("click sobre a operação a escolher");
  const int child = q.openWindow("Balanco hidrico (mm)");
  q.setActiveWindow(child);
  WindowConfig picture;
  picture.pixelsX = 280;
  picture.pixelsY = 180;
  q.setWindowConfig(child, picture);
  q.setActiveWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  // The user puts the two windows where the table has them.
  q.subWindow(kScreenWindow)->setGeometry(kScreenPut);
  q.subWindow(child)->setGeometry(kChildPut);
  QApplication::processEvents();
  QTest::qWait(20);
  ASSERT_EQ(q.subWindow(kScreenWindow)->geometry(), kScreenPut);
  ASSERT_EQ(q.subWindow(child)->geometry(), kChildPut);
  const int subject = box.which == Which::Screen ? kScreenWindow : child;
  const int other = subject == kScreenWindow ? child : kScreenWindow;
  QMdiSubWindow* sub = q.subWindow(subject);
  if (box.shape == Shape::Maximised) sub->showMaximized();  // as a double click on its title does
  if (box.shape == Shape::Minimised) sub->showMinimized();
  QApplication::processEvents();
  QTest::qWait(20);

  for (QSize area : box.change->areas) {
    ASSERT_TRUE(frameWithArea(q, area)) << boxText(areaOf(q)) << ", not " << area.width() << "x" << area.height();
    // While the program waits, the frame arranges the windows for the wait
    // again once it has its new size.
    if (box.waiting) q.arrangeAsAtWait(true);
    QApplication::processEvents();
    QTest::qWait(20);
  }
  const QRect subjectWant = subject == kScreenWindow ? box.change->screen : box.change->child;
  const QRect otherWant = other == kScreenWindow ? box.change->screen : box.change->child;
  // The other window is a normal one: its place in proportion, once.
  expectAt(q, other, otherWant, "the other window");
  switch (box.shape) {
    case Shape::Normal:
      expectAt(q, subject, subjectWant, "the window");
      break;
    case Shape::Maximised:
      if (box.waiting && subject == child) {
        // Over the question the program waits on, the question wins: the
        // child is maximised no more and lies beside it; once the frame is
        // back at the size the user put it in, where the user put it.
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_FALSE(sub->geometry().intersects(questionBox(q)))
            << boxText(sub->geometry()) << " over " << boxText(questionBox(q));
        EXPECT_TRUE(areaOf(q).contains(sub->geometry())) << boxText(sub->geometry());
        if (box.change->change == Change::SmallerThenBack) expectAt(q, subject, subjectWant, "the child");
        break;
      }
      expectFills(q, subject, "the window");
      // Restored by the user: where the proportion puts it.
      sub->showNormal();
      QApplication::processEvents();
      QTest::qWait(30);
      expectAt(q, subject, subjectWant, "the window restored");
      break;
    case Shape::Minimised:
      EXPECT_TRUE(sub->isMinimized());
      sub->showNormal();
      QApplication::processEvents();
      QTest::qWait(30);
      expectAt(q, subject, subjectWant, "the window restored");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StateThroughFrameChange, ::testing::ValuesIn(allBoxes()),
                         [](const ::testing::TestParamInfo<StateBox>& info) {
                           std::string n = boxName(info.param);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// --- Through a run of the program ---------------------------------------------------

// Answers the box at the program's end.
struct EndAnswer {
  QMessageBox::StandardButton answer;
  QTimer timer;
  explicit EndAnswer(QMessageBox::StandardButton a) : answer(a) {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) b->button(answer)->click();
    });
    timer.start();
  }
};

// The main menu as the program draws it, its question from column 50 of row
// 28, and from the second wait a graph of 400 x 215 pixels asked for at the
// area's top-left corner; it waits for a click, `waits` times, and ends.
struct MenuRun {
  int waits = 2;
  bool graph = true;
  std::atomic<int> waited{0};
  int graphWin = -1;
  void logic(Frame& f) {
    f.appendMenuItem(1, "&Ficheiro", StockAction::None);
    f.appendMenuItem(3, "&Janela", StockAction::None);
    f.appendMenuItem(4, "&Ver resultados", StockAction::None);
    f.setWindowListMenu(4);
    for (int k = 0; k < waits; ++k) {
      f.setActiveWindow(kScreenWindow);
      f.clearScreen(false);
      f.setTextPosition(7, 9);
      f.outText("A) MENU INICIAL");
      for (int row = 10; row <= 22; row += 2) {
        f.setTextPosition(static_cast<int16_t>(row), 9);
        f.outText("Opção " + std::to_string(row / 2 - 4) + ": uma linha do menu");
      }
      f.setTextPosition(28, 50);
      f.outText("click sobre a operação a escolher");
      if (graph && k > 0) {
        test::drawGraph(f, graphWin);
        f.moveTo(10, 10);
        f.lineTo(390, 200);
      }
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      ++waited;
      f.waitLeftClickOn(ClickChoices{10, 9, 22, 40});
    }
  }
};

// The program run in a frame of 1260 x 900 from its start.
void runMenu(MenuRun& run, const std::function<void(QtFrame&)>& checks,
             QMessageBox::StandardButton endAnswer = QMessageBox::Yes) {
  const auto frame = [](Frame& f) {
    static_cast<QtFrame&>(f).mainWindow()->resize(1260, 900);
    return true;
  };
  runQtFrame(0, nullptr, frame, [&](Frame& f) { run.logic(f); }, [&](QtFrame& q) {
    EndAnswer end(endAnswer);
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  });
}

[[nodiscard]] bool untilWait(QtFrame& q, const MenuRun& run, int wait) {
  return QTest::qWaitFor([&] { return run.waited == wait && q.waitingFor() == QtFrame::Waiting::Click; }, 10000);
}

// The question "click sobre a operação a escolher", row 28 from column 50,
// in the area's pixels.
QRect menuQuestion(QtFrame& q) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(28, 50) | view->cellInView(28, 50 + kQuestionColumns - 1);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

// The part of the screen window's view in sight, in the area's pixels.
QRect screenSeen(QtFrame& q) {
  auto* scroll = qobject_cast<QScrollArea*>(q.subWindow(kScreenWindow)->widget());
  return QRect(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

// The screen window maximised (a double click on its title) while the
// program waits on the main menu, then the frame made 777 x 972 and 1260 x
// 900 again, and 1193 x 948: at every size it is maximised and fills the
// frame's area, the whole question in sight.
TEST_F(QtFrameStateResize, TheMaximisedScreenWindowFillsTheFrameAtEverySize) {
  MenuRun run;
  run.graph = false;
  runMenu(run, [&](QtFrame& q) {
    ASSERT_TRUE(untilWait(q, run, 1));
    QTest::qWait(40);
    QMdiSubWindow* screen = q.subWindow(kScreenWindow);
    screen->showMaximized();
    QApplication::processEvents();
    QTest::qWait(30);
    for (QSize frame : {QSize(777, 972), QSize(1260, 900), QSize(1193, 948), QSize(1260, 900)}) {
      SCOPED_TRACE(std::to_string(frame.width()) + "x" + std::to_string(frame.height()));
      q.mainWindow()->resize(frame);
      QApplication::processEvents();
      QTest::qWait(80);
      EXPECT_TRUE(screen->isMaximized());
      EXPECT_EQ(screen->geometry(), areaOf(q)) << boxText(screen->geometry()) << " in " << boxText(areaOf(q));
      EXPECT_TRUE(screenSeen(q).contains(menuQuestion(q)))
          << boxText(menuQuestion(q)) << " not in " << boxText(screenSeen(q));
    }
    // The next wait finds it as the user left it.
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(untilWait(q, run, 2));
    QTest::qWait(40);
    EXPECT_TRUE(screen->isMaximized());
    EXPECT_EQ(screen->geometry(), areaOf(q));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, 10000));
  });
}

// The program ends and its window is kept open: the status line that says
// so takes room from the frame's area, and every window keeps its size, the
// graph drawn whole without a scroll bar, each inside the area; the graph
// lying against the area's bottom edge moves up by the status line's
// height.
TEST_F(QtFrameStateResize, TheEndKeepsEveryWindowWhole) {
  MenuRun run;
  runMenu(
      run,
      [&](QtFrame& q) {
        ASSERT_TRUE(untilWait(q, run, 1));
        QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
        ASSERT_TRUE(untilWait(q, run, 2));
        QTest::qWait(40);
        QMdiSubWindow* graph = q.subWindow(run.graphWin);
        const QRect area = areaOf(q);
        // The user puts the graph against the bottom edge.
        graph->move(area.width() - graph->width() - 10, area.height() - graph->height());
        QApplication::processEvents();
        QTest::qWait(20);
        const QRect before = graph->geometry();
        auto* scroll = qobject_cast<QScrollArea*>(graph->widget());
        ASSERT_FALSE(scroll->horizontalScrollBar()->isVisible());
        ASSERT_FALSE(scroll->verticalScrollBar()->isVisible());
        QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); }, 10000));
        QTest::qWait(60);
        const QRect now = areaOf(q);
        const int statusLine = area.height() - now.height();
        EXPECT_GT(statusLine, 0);
        EXPECT_EQ(graph->geometry(), before.translated(0, -statusLine))
            << boxText(graph->geometry()) << ", was " << boxText(before);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        for (int w : {kScreenWindow, run.graphWin})
          EXPECT_TRUE(now.contains(q.subWindow(w)->geometry())) << w << ": " << boxText(q.subWindow(w)->geometry());
      },
      QMessageBox::No);
}

}  // namespace
