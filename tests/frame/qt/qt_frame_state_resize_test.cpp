// A window's state (normal, maximised, minimised; the screen window and a
// child) through a frame of a new size (smaller, larger, smaller and back):
// a maximised window stays maximised and fills the frame at every size; one
// not maximised takes its place in proportion, once; a minimised one stays
// minimised and, restored, lies where the proportion puts it. And the end of
// the program, whose status line takes room from the frame, keeps every
// window whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <ctime>
#include <functional>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include "desk_run.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_wait.h"
#include "qt_windows.h"

using namespace zorval;

namespace {

using test::areaOf;
using test::boxText;
using test::frameResized;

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
  test::until([&] { return areaOf(q).size() == area; }, "the frame's area to take its new size");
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
// The screen window or a child; or a child with the screen window brought
// in front of it by its entry under "Ver resultados".
enum class Which { Screen, Child, ChildBehindScreen };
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
  return std::string(b.which == Which::Screen ? "screen window " : "child ") + shapeName(b.shape) +
         (b.which == Which::ChildBehindScreen ? ", screen window in front" : "") + ", frame " + b.change->name +
         (b.waiting ? ", program waiting" : ", program busy");
}

std::vector<StateBox> allBoxes() {
  std::vector<StateBox> v;
  for (bool waiting : {false, true})
    for (Which which : {Which::Screen, Which::Child, Which::ChildBehindScreen})
      for (Shape shape : {Shape::Normal, Shape::Maximised, Shape::Minimised})
        for (const FrameChange& c : kChanges)
          // A minimised child lies in the row of icons, in front of every
          // window: none is in front of it.
          if (which != Which::ChildBehindScreen || shape != Shape::Minimised) v.push_back({shape, which, &c, waiting});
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

// The user's press on a window's title: it comes to the front.
void pressTitleOf(QMdiSubWindow* sub) {
  const QPoint title(std::min(sub->width() / 3, 60), 6);
  QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, title);
  QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, title);
  QApplication::processEvents();
}

// The user's pick of entry `n` (from 1, the screen window) under "Ver
// resultados": that window comes to the front.
void raiseByEntry(QtFrame& q, int n) {
  const QString entry = QStringLiteral("&%1 ").arg(n);
  for (QAction* a : q.menu(4)->actions())
    if (a->text().startsWith(entry)) {
      a->trigger();
      break;
    }
  QApplication::processEvents();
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
  const bool screenInFront = box.which == Which::ChildBehindScreen;
  const int other = subject == kScreenWindow ? child : kScreenWindow;
  QMdiSubWindow* sub = q.subWindow(subject);
  if (box.shape == Shape::Maximised) sub->showMaximized();  // as a double click on its title does
  if (box.shape == Shape::Minimised) sub->showMinimized();
  QApplication::processEvents();
  QTest::qWait(20);
  if (screenInFront) {
    raiseByEntry(q, 1);
    QTest::qWait(20);
    ASSERT_GT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, child));
  }

  for (QSize area : box.change->areas) {
    ASSERT_TRUE(frameWithArea(q, area)) << boxText(areaOf(q)) << ", not " << area.width() << "x" << area.height();
    // While the program waits, the frame arranges the windows for the wait
    // again once it has its new size.
    if (box.waiting) q.arrangeAsAtWait(WaitArrangement::AtNewSize);
    QApplication::processEvents();
    QTest::qWait(20);
  }
  const QRect subjectWant = subject == kScreenWindow ? box.change->screen : box.change->child;
  const QRect otherWant = other == kScreenWindow ? box.change->screen : box.change->child;
  // A maximised child stays so behind the screen window, which keeps its
  // place in front of it.
  if (screenInFront && box.shape == Shape::Maximised) {
    EXPECT_LT(test::stackPlace(q, child), test::stackPlace(q, kScreenWindow));
  }
  // The other window is a normal one: its place in proportion, once.
  expectAt(q, other, otherWant, "the other window");
  switch (box.shape) {
    case Shape::Normal:
      expectAt(q, subject, subjectWant, "the window");
      break;
    case Shape::Maximised:
      if (box.waiting && subject == child && !screenInFront) {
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

// --- The screen window minimised or maximised at the program's next step ----------

// The frame with the program's menus, its area `area`, and a menu written on
// the screen window from `row1` to `row2`, columns 1 to 26, at its wait.
[[nodiscard]] bool frameWaitingOnMenu(QtFrame& q, QSize area, int row1 = 1, int row2 = 1) {
  q.show();
  addProgramMenus(q);
  QApplication::processEvents();
  if (!frameWithArea(q, area)) return false;
  q.setActiveWindow(kScreenWindow);
  for (int r = row1; r <= row2; ++r) {
    q.setTextPosition(static_cast<int16_t>(r), 1);
    q.outText(std::string(26, 'x'));
  }
  q.arrangeAsAtWait();
  QApplication::processEvents();
  return true;
}

// What the program does before each wait: the keyboard to the screen
// window, then the wait.
void programWaits(QtFrame& q) {
  q.setActiveWindow(kScreenWindow);
  q.focusWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  QTest::qWait(30);
}

void settleEvents() {
  QApplication::processEvents();
  QTest::qWait(30);
}

// A graph of 400 x 300 pixels opened while the user has the screen window
// minimised or maximised shows its drawing whole, without scroll bars, inside
// the area: its title bar and borders are a normal window's, not those of
// the screen window as it stands (minimised, a title bar over a view of its
// old size; maximised, under the menu bar, neither).
TEST_F(QtFrameStateResize, AWindowOpenedWhileTheScreenWindowIsMinimisedOrMaximisedShowsItsDrawingWhole) {
  for (Shape shape : {Shape::Minimised, Shape::Maximised}) {
    SCOPED_TRACE(shapeName(shape));
    QtFrame q;
    ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700)));
    QMdiSubWindow* screen = q.subWindow(kScreenWindow);
    if (shape == Shape::Minimised) screen->showMinimized();
    if (shape == Shape::Maximised) screen->showMaximized();
    settleEvents();
    const int graph = test::openPicture(q, "Grafico", 400, 300);
    programWaits(q);
    QMdiSubWindow* sub = q.subWindow(graph);
    auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(areaOf(q).contains(sub->geometry())) << boxText(sub->geometry());
    EXPECT_EQ(scroll->viewport()->width(), 400) << boxText(sub->geometry());
    EXPECT_EQ(scroll->viewport()->height(), 300) << boxText(sub->geometry());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  }
}

// The user brings the screen window in front of a graph lying at the top
// right of the area (a press on its title), maximised or not, and minimises
// it. The program gives it the keyboard and waits: it shows again behind
// the graph, whose title the user sees, not in front of it as the keyboard
// would raise it.
TEST_F(QtFrameStateResize, TheScreenWindowMinimisedShowsAgainAtTheWaitBehindTheOthers) {
  for (Shape shape : {Shape::Normal, Shape::Maximised}) {
    SCOPED_TRACE(shapeName(shape));
    QtFrame q;
    ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700)));
    const int graph = test::openPicture(q, "Grafico", 400, 200);
    programWaits(q);
    QMdiSubWindow* screen = q.subWindow(kScreenWindow);
    pressTitleOf(screen);
    settleEvents();
    ASSERT_GT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, graph));
    if (shape == Shape::Maximised) screen->showMaximized();
    settleEvents();
    screen->showMinimized();
    settleEvents();
    programWaits(q);
    EXPECT_FALSE(screen->isMinimized());
    EXPECT_LT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, graph));
  }
}

// The user drags a graph over the question the program waits on (clear of
// the screen window's title, which would move the screen window), then
// minimises the screen window; the program waits anew. The screen window
// shows again and its question is found where it now shows: the graph,
// over it, moves off it.
TEST_F(QtFrameStateResize, TheScreenWindowMinimisedShowsAgainWithItsQuestionUncovered) {
  QtFrame q;
  ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700), 3, 3));
  const int graph = test::openPicture(q, "Grafico", 400, 200);
  programWaits(q);
  QMdiSubWindow* sub = q.subWindow(graph);
  sub->setGeometry(kTitleWidth + 10, 30, 400, 300);
  settleEvents();
  qt::SurfaceView* view = q.view(kScreenWindow);
  const auto question = [&] {
    const QRect cells = view->cellInView(3, 1) | view->cellInView(3, 26);
    return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
  };
  ASSERT_TRUE(sub->geometry().intersects(question()));
  ASSERT_FALSE(sub->geometry().intersects(QRect(0, 0, kTitleWidth, q.desk().titleHeight())));
  q.subWindow(kScreenWindow)->showMinimized();
  settleEvents();
  programWaits(q);
  ASSERT_FALSE(q.subWindow(kScreenWindow)->isMinimized());
  EXPECT_FALSE(sub->geometry().intersects(question()))
      << boxText(sub->geometry()) << " over " << boxText(question());
}

// The program waits with the screen window minimised by the user, the
// keyboard in it; the user minimises a graph, then the other: the keyboard
// stays in the screen window, which stays minimised, not in the graph just
// minimised.
TEST_F(QtFrameStateResize, TheKeyboardStaysInTheMinimisedScreenWindowWhenTheUserMinimisesAnother) {
  QtFrame q;
  ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700)));
  const int first = test::openPicture(q, "Grafico 1", 300, 200);
  const int second = test::openPicture(q, "Grafico 2", 300, 200);
  programWaits(q);
  QMdiSubWindow* screen = q.subWindow(kScreenWindow);
  screen->showMinimized();
  settleEvents();
  ASSERT_EQ(q.currentWindow(), kScreenWindow);
  for (int graph : {first, second}) {
    q.subWindow(graph)->showMinimized();
    settleEvents();
    EXPECT_TRUE(q.subWindow(graph)->isMinimized()) << graph;
    EXPECT_TRUE(screen->isMinimized()) << graph;
    EXPECT_EQ(q.currentWindow(), kScreenWindow) << "after window " << graph << " was minimised";
  }
}

// A window maximised (the screen window, or a report with the screen window
// minimised), a graph the user put at 20,20 in an area of 1260 x 881 in
// front of it; the frame's area made 600 x 440: in proportion the graph
// would lie at 10,10 (20 x 600 / 1260 = 9.5, 20 x 440 / 881 = 9.99,
// rounded), over the top-left corner where a title lies; it moves off it,
// inside the area, and the maximised window stays maximised, filling it.
TEST_F(QtFrameStateResize, AWindowInFrontOfAMaximisedOneKeepsOffItsTitleAtANewFrameSize) {
  for (bool screen : {true, false}) {
    SCOPED_TRACE(screen ? "the screen window maximised" : "a report maximised");
    QtFrame q;
    ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1260, 881)));
    const int report = screen ? kScreenWindow : test::openPicture(q, "Relatorio", 300, 200);
    const int graph = test::openPicture(q, "Grafico", 300, 200);
    programWaits(q);
    QMdiSubWindow* sub = q.subWindow(graph);
    sub->setGeometry(20, 20, 500, 400);
    settleEvents();
    if (!screen) q.subWindow(kScreenWindow)->showMinimized();
    settleEvents();
    q.subWindow(report)->showMaximized();
    settleEvents();
    pressTitleOf(sub);
    ASSERT_GT(test::stackPlace(q, graph), test::stackPlace(q, report));
    ASSERT_TRUE(frameWithArea(q, QSize(600, 440)));
    const int titleHeight = q.desk().titleHeight();
    ASSERT_GT(titleHeight, 10);
    EXPECT_FALSE(sub->geometry().intersects(QRect(0, 0, kTitleWidth, titleHeight))) << boxText(sub->geometry());
    EXPECT_TRUE(areaOf(q).contains(sub->geometry())) << boxText(sub->geometry());
    expectFills(q, report, "the maximised window");
  }
}

// The user maximises the screen window and makes the frame's area 621 x
// 459: the window is narrower than its text (800 pixels) and lower than its
// menu (rows 8 to 37, 480 pixels). The user minimises it, and the program
// waits on the menu.
// Shown again, maximised, with a scroll bar across its foot, it shows the
// menu's end: row 37 whole in its view, not cut by the bar.
TEST_F(QtFrameStateResize, TheScreenWindowShownAgainMaximisedShowsTheEndOfItsMenuAboveItsScrollBar) {
  QtFrame q;
  ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700), 8, 37));
  QMdiSubWindow* screen = q.subWindow(kScreenWindow);
  screen->showMaximized();
  settleEvents();
  ASSERT_TRUE(frameWithArea(q, QSize(621, 459)));
  q.arrangeAsAtWait(WaitArrangement::AtNewSize);
  settleEvents();
  screen->showMinimized();
  settleEvents();
  programWaits(q);
  ASSERT_FALSE(screen->isMinimized());
  auto* scroll = qobject_cast<QScrollArea*>(screen->widget());
  ASSERT_TRUE(scroll->horizontalScrollBar()->isVisible());
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect lastRow = view->cellInView(37, 1) | view->cellInView(37, 26);
  const QRect seen(view->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
  EXPECT_TRUE(seen.contains(lastRow)) << boxText(lastRow) << " not in " << boxText(seen);
}

// A graph minimised, the screen window maximised and a report in front of
// it with the keyboard: the frame made smaller gives the area no scroll bar
// at any moment, the graph's icon lies along its new foot at once, and the
// screen window fills the whole area (the
// area lines its icons up itself only a fifth of a second after its last new
// size while a window is maximised; meanwhile an icon left below the foot
// gave it scroll bars, and the windows an area a bar narrower).
TEST_F(QtFrameStateResize, TheIconsOfMinimisedWindowsLieInsideTheAreaAtOnceAfterANewFrameSize) {
  QtFrame q;
  ASSERT_TRUE(frameWaitingOnMenu(q, QSize(1000, 700)));
  const int graph = test::openPicture(q, "Grafico", 300, 200);
  const int report = test::openPicture(q, "Relatorio", 300, 200);
  programWaits(q);
  q.subWindow(graph)->showMinimized();
  settleEvents();
  q.subWindow(kScreenWindow)->showMaximized();
  settleEvents();
  // The keyboard in the report, which is not maximised.
  pressTitleOf(q.subWindow(report));
  QTest::qWait(300);
  ASSERT_EQ(q.currentWindow(), report);
  QMdiArea* mdi = q.mdiArea();
  const QSize frame = q.mainWindow()->size();
  q.mainWindow()->resize(frame - QSize(200, 200));
  ASSERT_TRUE(test::until([&] { return mdi->size() == QSize(800, 500); }, "the frame's area to take its new size"));
  QApplication::processEvents();
  EXPECT_EQ(mdi->viewport()->width(), 800);
  EXPECT_EQ(mdi->viewport()->height(), 500);
  EXPECT_FALSE(mdi->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(mdi->verticalScrollBar()->isVisible());
  EXPECT_TRUE(areaOf(q).contains(q.subWindow(graph)->geometry())) << boxText(q.subWindow(graph)->geometry());
  EXPECT_EQ(q.subWindow(graph)->geometry().bottom(), areaOf(q).bottom());
  EXPECT_EQ(q.subWindow(kScreenWindow)->geometry(), QRect(0, 0, 800, 500))
      << boxText(q.subWindow(kScreenWindow)->geometry());
}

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

// True once the program waits for a click at its `wait`-th wait; false if
// the frame closes first.
[[nodiscard]] bool untilWait(QtFrame& q, const MenuRun& run, int wait) {
  const auto waits = [&] { return run.waited == wait && q.waitingFor() == QtFrame::Waiting::Click; };
  test::until([&] { return waits() || q.isClosed(); }, "the program to wait for a click");
  return waits();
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
    ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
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
        ASSERT_TRUE(test::until([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                                "the title that tells the run ended"));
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

// The run to its second wait, where the graph shows; the user maximises the
// graph (a double click on its title), then brings the screen window in
// front of it by its entry under "Ver resultados", as the user does to
// answer the menu. The graph, or null where the run did not get there (a
// failure is then reported); `before`: where it lay before the maximise.
QMdiSubWindow* graphMaximisedBehindTheScreenWindow(QtFrame& q, const MenuRun& run, QRect* before = nullptr) {
  const auto reached = [&](int wait) {
    const bool ok = untilWait(q, run, wait);
    EXPECT_TRUE(ok) << "the run's wait " << wait;
    return ok;
  };
  if (!reached(1)) return nullptr;
  QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
  if (!reached(2)) return nullptr;
  QTest::qWait(40);
  QMdiSubWindow* graph = q.subWindow(run.graphWin);
  if (before) *before = graph->geometry();
  graph->showMaximized();
  QApplication::processEvents();
  QTest::qWait(30);
  raiseByEntry(q, 1);
  QTest::qWait(30);
  return graph;
}

// The graph maximised by the user, then the screen window brought in front
// of it by its entry (graphMaximisedBehindTheScreenWindow); the program
// ends and its window is kept open. The graph ends at its own size, where it lay before it was
// maximised, its drawing (400 x 215) whole without a scroll bar, as at a
// plain end: not shrunk in proportion to the area the status line made
// lower (to 237 pixels high from 243).
TEST_F(QtFrameStateResize, AGraphTheUserMaximisedEndsAtItsOwnSizeWhole) {
  MenuRun run;
  runMenu(
      run,
      [&](QtFrame& q) {
        QRect before;
        QMdiSubWindow* graph = graphMaximisedBehindTheScreenWindow(q, run, &before);
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(graph->isMaximized());
        ASSERT_GT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, run.graphWin));
        QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
        ASSERT_TRUE(test::until([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                                "the title that tells the run ended"));
        QTest::qWait(60);
        EXPECT_FALSE(graph->isMaximized());
        EXPECT_EQ(graph->geometry(), before) << boxText(graph->geometry()) << ", was " << boxText(before);
        auto* scroll = qobject_cast<QScrollArea*>(graph->widget());
        EXPECT_EQ(scroll->viewport()->size(), QSize(400, 215));
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_TRUE(areaOf(q).contains(graph->geometry())) << boxText(graph->geometry());
      },
      QMessageBox::No);
}

// The graph maximised by the user, the screen window brought in front of it
// by its entry (graphMaximisedBehindTheScreenWindow); the frame made 777 x
// 972, 1390 x 960 and 1260 x 900 while the program waits on its menu. Only
// the user un-maximises a window: the
// graph stays maximised behind the screen window, filling the area at
// every size, the frame's title naming it; the screen window stays in
// front at its place in proportion (it filled the area: it fills it), the
// whole question in sight.
TEST_F(QtFrameStateResize, AGraphMaximisedBehindTheScreenWindowStaysMaximisedAtEveryFrameSize) {
  MenuRun run;
  runMenu(run, [&](QtFrame& q) {
    QMdiSubWindow* graph = graphMaximisedBehindTheScreenWindow(q, run);
    ASSERT_NE(graph, nullptr);
    const QString title = q.mainWindow()->windowTitle();
    for (QSize frame : {QSize(777, 972), QSize(1390, 960), QSize(1260, 900)}) {
      SCOPED_TRACE(std::to_string(frame.width()) + "x" + std::to_string(frame.height()));
      ASSERT_TRUE(frameResized(q, frame));
      QTest::qWait(30);
      EXPECT_TRUE(graph->isMaximized());
      EXPECT_EQ(graph->geometry(), areaOf(q)) << boxText(graph->geometry()) << " in " << boxText(areaOf(q));
      EXPECT_EQ(q.mainWindow()->windowTitle(), title);
      EXPECT_GT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, run.graphWin));
      EXPECT_EQ(q.subWindow(kScreenWindow)->geometry(), areaOf(q)) << boxText(q.subWindow(kScreenWindow)->geometry());
      EXPECT_TRUE(screenSeen(q).contains(menuQuestion(q)))
          << boxText(menuQuestion(q)) << " not in " << boxText(screenSeen(q));
    }
  });
}

}  // namespace

namespace {

// The graph maximised by the user, the screen window brought in front of it
// by its entry (graphMaximisedBehindTheScreenWindow), and a new run (a new
// year): the program draws the graph anew and waits on its menu again. The
// graph comes in front of the screen window over the question and gives up
// its maximise: a normal window beside the question at its own size, where
// it lay before the maximise (beside the question already, at the wait that
// showed it), as the user's restore puts it; not as large as the whole room
// beside the question, over the windows there. At a new frame size (777 x
// 972) it keeps its own size in proportion: the edges of the box it was
// given, scaled by the area's widths and heights, as the user saw it.
TEST_F(QtFrameStateResize, AGraphMaximisedThenDrawnAnewBesideTheQuestionTakesBackItsOwnSize) {
  MenuRun run;
  run.waits = 3;
  runMenu(run, [&](QtFrame& q) {
    QRect before;
    QMdiSubWindow* graph = graphMaximisedBehindTheScreenWindow(q, run, &before);
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graph->isMaximized());
    const QRect areaBefore = areaOf(q);
    ASSERT_FALSE(before.intersects(menuQuestion(q))) << boxText(before);
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(untilWait(q, run, 3));
    QTest::qWait(60);
    EXPECT_FALSE(graph->isMaximized());
    EXPECT_EQ(graph->geometry(), before) << boxText(graph->geometry()) << ", was " << boxText(before) << " in "
                                         << boxText(areaOf(q));
    EXPECT_FALSE(graph->geometry().intersects(menuQuestion(q))) << boxText(graph->geometry());
    EXPECT_TRUE(screenSeen(q).contains(menuQuestion(q)));

    ASSERT_TRUE(frameResized(q, QSize(777, 972)));
    QTest::qWait(40);
    const QRect area = areaOf(q);
    const auto scaled = [](int v, int from, int to) {
      return static_cast<int>(std::lround(static_cast<double>(v) * to / from));
    };
    EXPECT_FALSE(graph->isMaximized());
    EXPECT_EQ(graph->width(), scaled(before.right() + 1, areaBefore.width(), area.width()) -
                                  scaled(before.left(), areaBefore.width(), area.width()))
        << boxText(graph->geometry()) << " in " << boxText(area);
    EXPECT_EQ(graph->height(), scaled(before.bottom() + 1, areaBefore.height(), area.height()) -
                                   scaled(before.top(), areaBefore.height(), area.height()))
        << boxText(graph->geometry()) << " in " << boxText(area);
  });
}

}  // namespace

namespace {

// A program that writes a block of text on the screen window (rows `row1`
// to `row2`, columns 1 to `cols`), opens three windows of its own (a
// report, a graph, bars) and waits for a click: the text waited on is the
// whole block.
struct BlockRun {
  int row1 = 1, row2 = 1, cols = 33;
  std::atomic<int> waited{0};
  int report = -1, graph = -1, bars = -1;
  void logic(Frame& f) {
    f.appendMenuItem(1, "&Ficheiro", StockAction::None);
    f.appendMenuItem(3, "&Janela", StockAction::None);
    f.appendMenuItem(4, "&Ver resultados", StockAction::None);
    f.setWindowListMenu(4);
    f.setActiveWindow(kScreenWindow);
    for (int r = row1; r <= row2; ++r) {
      f.setTextPosition(static_cast<int16_t>(r), 1);
      f.outText(std::string(static_cast<std::size_t>(cols), 'x'));
    }
    report = test::openPicture(f, "Resultados", 300, 200);
    graph = test::openPicture(f, "Balanco hidrico (mm)", 300, 200);
    bars = test::openPicture(f, "Barras", 300, 200);
    test::backToScreen(f);
    ++waited;
    f.waitLeftClick();
  }
};

// The graph maximised by the user in front of the screen window, the
// report behind it and the bars in front of it, the user's places given at
// a frame area of 1000 x 700; the frame then made as large as gives an area
// of 500 x 350, half of it, while the program waits. At the new size each
// window takes its place in proportion and the bars keep off the
// maximised graph's title alone: the graph hides the report's title, which
// the bars lie over. The question then takes the graph's maximise, and the
// report's title shows: the bars move off it, and off the question.
// - moved off: the question one line, row 13 (in view at both sizes); the
//   report at 0,80 500 x 260 (0,40 250 x 130 at half the size), the bars
//   over its title, 120,60 400 x 220 (60,30 200 x 110), the graph given
//   640,380 340 x 220 (320,190 170 x 110), clear of the question, where it
//   goes back as a normal window. Kept off the report's title, the bars go
//   where they cover neither window, nearest: just below the report
//   (60,170), over the question, and must be moved off it again.
// - squeezed: the question a block of rows 3 to 18 and 44 columns (352 x
//   256 pixels from the view's corner, 5 pixels into the area across),
//   which at half the size leaves no room of 160 x 100 beside it (143
//   pixels on the right): the graph goes behind the screen window,
//   maximised. The report at 716,0 284 x 700 (358,0 142 x 350), beside the
//   block, the bars over its title, 716,24 284 x 320 (358,12 142 x 160).
//   Kept off the report's title, the bars go where they cover the report
//   least, over the question, and must then go behind the screen window
//   too, for want of room.
TEST_F(QtFrameStateResize, AMaximisedWindowGivingWayToTheQuestionAtANewFrameSizeShowsTheTitlesItHid) {
  struct Case {
    const char* what;
    int row1, row2, cols;
    QRect report, graph, bars;
    bool squeezed;
  };
  const Case cases[] = {
      {"moved off", 13, 13, 33, QRect(0, 80, 500, 260), QRect(640, 380, 340, 220), QRect(120, 60, 400, 220), false},
      {"squeezed", 3, 18, 44, QRect(716, 0, 284, 700), QRect(500, 400, 400, 240), QRect(716, 24, 284, 320), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlockRun run;
    run.row1 = c.row1;
    run.row2 = c.row2;
    run.cols = c.cols;
    const auto frame = [](Frame& f) {
      static_cast<QtFrame&>(f).mainWindow()->resize(1260, 900);
      return true;
    };
    runQtFrame(0, nullptr, frame, [&](Frame& f) { run.logic(f); }, [&](QtFrame& q) {
      EndAnswer end(QMessageBox::Yes);
      const auto checks = [&] {
        ASSERT_TRUE(test::until([&] { return run.waited == 1 && q.waitingFor() == QtFrame::Waiting::Click; },
                                "the program to wait for a click"));
        ASSERT_TRUE(frameWithArea(q, QSize(1000, 700)));
        QMdiSubWindow* report = q.subWindow(run.report);
        QMdiSubWindow* graph = q.subWindow(run.graph);
        QMdiSubWindow* bars = q.subWindow(run.bars);
        // The user's places, then the graph maximised and the bars brought
        // in front of it.
        report->setGeometry(c.report);
        graph->setGeometry(c.graph);
        bars->setGeometry(c.bars);
        settleEvents();
        pressTitleOf(graph);
        graph->showMaximized();
        settleEvents();
        pressTitleOf(bars);
        settleEvents();
        ASSERT_LT(test::stackPlace(q, run.report), test::stackPlace(q, run.graph));
        ASSERT_LT(test::stackPlace(q, run.graph), test::stackPlace(q, run.bars));
        ASSERT_LT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, run.report));

        // The area at its new size, and the desk's handling of it done.
        ASSERT_TRUE(frameWithArea(q, QSize(500, 350)));
        ASSERT_TRUE(test::until([&] { return q.desk().area() == Box{0, 0, 500, 350}; }, "the new area to reach the desk"));
        settleEvents();
        qt::SurfaceView* view = q.view(kScreenWindow);
        const QRect cells = view->cellInView(c.row1, 1) | view->cellInView(c.row2, c.cols);
        const QRect question(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
        const int titleHeight = q.desk().titleHeight();
        EXPECT_EQ(graph->isMaximized(), c.squeezed);
        EXPECT_EQ(test::stackPlace(q, run.graph) < test::stackPlace(q, kScreenWindow), c.squeezed);
        // Every window in front of the screen window off the question and
        // off the titles of those behind it: the report's above all.
        const auto subs = test::stackingOf(q);
        for (int k = test::stackPlace(q, kScreenWindow) + 1; k < static_cast<int>(subs.size()); ++k) {
          const QRect at = subs[k]->geometry();
          const std::string name = subs[k]->windowTitle().toStdString();
          EXPECT_FALSE(at.intersects(question)) << name << " at " << boxText(at) << " over " << boxText(question);
          const QRect title(at.topLeft(), QSize(std::min(at.width(), kTitleWidth), titleHeight));
          for (int j = k + 1; j < static_cast<int>(subs.size()); ++j)
            EXPECT_FALSE(subs[j]->geometry().intersects(title))
                << subs[j]->windowTitle().toStdString() << " at " << boxText(subs[j]->geometry())
                << " over the title of " << name << " at " << boxText(at);
        }
        QScrollArea* scroll = qobject_cast<QScrollArea*>(q.subWindow(kScreenWindow)->widget());
        const QRect seen(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)),
                         scroll->viewport()->size());
        EXPECT_TRUE(seen.contains(question)) << boxText(question) << " not in " << boxText(seen);
      };
      checks();
      if (!q.isClosed()) q.closeFrame();
    });
  }
}

}  // namespace

namespace {

// Tells of each sub-window the area shows (its first show, at a wait).
class SubWindowShown : public QObject {
 public:
  std::function<void(QMdiSubWindow*)> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && shown) shown(sub);
    return false;
  }
};

// The question "click sobre a operação a escolher" at row `row`, column 1,
// in the area's pixels.
QRect questionAt(QtFrame& q, int row) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(row, 1) | view->cellInView(row, kQuestionColumns);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

// Whether the desk has the area the frame shows: the frame's resettle at a
// new size has run.
[[nodiscard]] bool deskAreaIsTheFrames(QtFrame& q) {
  const QRect area = areaOf(q);
  return q.desk().area() == Box{0, 0, area.width(), area.height()};
}

// Once the desk has the area the frame shows.
[[nodiscard]] bool deskHasTheArea(QtFrame& q) {
  return test::until([&] { return deskAreaIsTheFrames(q); }, "the frame's area to reach the desk");
}

// Holds a thread, woken or not, until released: a signal sent to it runs a
// handler there that sleeps until then. A thread so held can be kept from
// taking a lock the frame takes in the meantime.
class ThreadHold {
 public:
  ThreadHold() {
    struct sigaction hold {};
    hold.sa_handler = [](int) {
      const timespec ms{0, 1000000};
      while (!released_.load()) nanosleep(&ms, nullptr);
    };
    sigemptyset(&hold.sa_mask);
    sigaction(SIGUSR1, &hold, &was_);
  }
  ~ThreadHold() {
    released_ = true;
    sigaction(SIGUSR1, &was_, nullptr);
  }
  ThreadHold(const ThreadHold&) = delete;
  ThreadHold& operator=(const ThreadHold&) = delete;
  // The calling thread is the one to hold.
  void setThread() { tid_ = static_cast<pid_t>(syscall(SYS_gettid)); }
  bool hasThread() const { return tid_.load() != 0; }
  void hold() {
    released_ = false;
    syscall(SYS_tgkill, getpid(), tid_.load(), SIGUSR1);
  }
  void release() { released_ = true; }

 private:
  static inline std::atomic<bool> released_{true};
  std::atomic<pid_t> tid_{0};
  struct sigaction was_ {};
};

// A program that waits for a click on the question at row 60 of the screen
// window, `waits` times (each lower by 30 pixels), a new window opened for each wait (the last one
// closed), then ends.
struct GapRun {
  int waits = 3;
  std::atomic<int> waited{0};
  ThreadHold logicThread;
  void logic(Frame& f) {
    logicThread.setThread();
    int last = -1;
    for (int k = 0; k < waits; ++k) {
      if (last >= 0) f.closeWindow(last);
      last = f.openWindow("janela " + std::to_string(k));
      f.setActiveWindow(kScreenWindow);
      f.clearScreen(false);
      f.setTextPosition(60, 1);
      f.outText("click sobre a operação a escolher");
      f.focusWindow(kScreenWindow);
      ++waited;
      f.waitLeftClickOn(ClickChoices{});
    }
  }
};

// A click wait whose own arrangement gives the area a new size: the window
// opened for the wait, shown by it, makes the area 30 pixels lower, in the
// same turn of the GUI thread (the frame takes the size in a later one).
// The question, the last row the view shows, would lie under the view's new
// lower edge: the frame arranges the wait again at the new size, the
// question in sight. The logic thread, woken from its call meanwhile, is
// held until the frame has taken the size: the wait is the frame's from
// its arrangement on, not from when the logic thread goes to sleep.
TEST_F(QtFrameStateResize, ANewSizeInTheTurnOfAClickWaitsArrangementArrangesThatWaitAgain) {
  GapRun run;
  const auto frame = [](Frame& f) {
    static_cast<QtFrame&>(f).mainWindow()->resize(1000, 900);
    return true;
  };
  runQtFrame(0, nullptr, frame, [&](Frame& f) { run.logic(f); }, [&](QtFrame& q) {
    EndAnswer end(QMessageBox::Yes);
    // Closed whatever the checks find, so that a failing one ends the run.
    struct Close {
      QtFrame& q;
      ~Close() {
        if (!q.isClosed()) q.closeFrame();
      }
    } close{q};
    ASSERT_TRUE(test::until([&] { return run.logicThread.hasThread(); }, "the logic thread to start"));
    int height = areaOf(q).height();
    int shrunk = 0;
    SubWindowShown filter;
    filter.shown = [&](QMdiSubWindow* sub) {
      if (!sub->windowTitle().startsWith(QStringLiteral("janela"))) return;
      height -= 30;
      ++shrunk;
      q.mdiArea()->setMaximumHeight(height);
      // The logic thread, about to be woken from its call, held until the
      // frame has taken the size.
      run.logicThread.hold();
    };
    qApp->installEventFilter(&filter);
    for (int k = 1; k <= run.waits; ++k) {
      SCOPED_TRACE("wait " + std::to_string(k));
      ASSERT_TRUE(test::until([&] { return shrunk == k; }, "the frame to shrink"));
      // Every event the new size brings taken, the logic thread still held.
      ASSERT_TRUE(deskHasTheArea(q));
      QApplication::processEvents(QEventLoop::AllEvents, 1000);
      ASSERT_TRUE(deskAreaIsTheFrames(q));
      run.logicThread.release();
      ASSERT_TRUE(test::until([&] { return run.waited == k && q.waitingFor() == QtFrame::Waiting::Click; },
                              "the program to wait for a click"));
      QApplication::processEvents();
      ASSERT_EQ(areaOf(q).height(), height);
      EXPECT_TRUE(screenSeen(q).contains(questionAt(q, 60)))
          << boxText(questionAt(q, 60)) << " not in " << boxText(screenSeen(q));
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    }
    qApp->removeEventFilter(&filter);
  });
}

// The area tells of the size it has already (given back its size within one
// turn of the GUI thread, or a new size told twice) while the program waits
// on its menu, the graph at its second wait in front of the screen window.
// The frame then does what the desk says, as the scripted frame does: the
// same wait arranged again. Where the user has dragged the graph over the
// question, the graph moves off it, inside the area, and stays in front of
// the screen window; where the wait's arrangement stands, no window moves
// and the stacking stays.
TEST_F(QtFrameStateResize, AnAreaOfTheSizeItHasArrangesTheWaitAgain) {
  for (const bool dragged : {true, false}) {
    SCOPED_TRACE(dragged ? "the graph dragged over the question" : "the arrangement standing");
    MenuRun run;
    runMenu(run, [&](QtFrame& q) {
      ASSERT_TRUE(untilWait(q, run, 1));
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(untilWait(q, run, 2));
      settleEvents();
      QMdiSubWindow* graph = q.subWindow(run.graphWin);
      const QRect question = menuQuestion(q);
      if (dragged) {
        graph->move(question.topLeft() - QPoint(20, 40));
        settleEvents();
        ASSERT_TRUE(graph->geometry().intersects(question)) << boxText(graph->geometry());
      }
      ASSERT_GT(test::stackPlace(q, run.graphWin), test::stackPlace(q, kScreenWindow));
      const auto stacking = test::stackingOf(q);
      std::vector<QRect> places;
      for (QMdiSubWindow* sub : stacking) places.push_back(sub->geometry());

      QWidget* viewport = q.mdiArea()->viewport();
      QResizeEvent same(viewport->size(), viewport->size());
      QCoreApplication::sendEvent(viewport, &same);
      // Queued after the frame's own handling of the event, which runs
      // first.
      bool handled = false;
      QTimer::singleShot(0, [&] { handled = true; });
      ASSERT_TRUE(test::until([&] { return handled; }, "the frame's handling of the event"));
      settleEvents();

      EXPECT_FALSE(graph->geometry().intersects(menuQuestion(q)))
          << boxText(graph->geometry()) << " over " << boxText(menuQuestion(q));
      EXPECT_TRUE(screenSeen(q).contains(menuQuestion(q)))
          << boxText(menuQuestion(q)) << " not in " << boxText(screenSeen(q));
      EXPECT_TRUE(areaOf(q).contains(graph->geometry())) << boxText(graph->geometry());
      EXPECT_EQ(test::stackingOf(q), stacking);
      if (!dragged) {
        for (std::size_t k = 0; k < stacking.size(); ++k) {
          EXPECT_EQ(stacking[k]->geometry(), places[k])
              << stacking[k]->windowTitle().toStdString() << " at " << boxText(stacking[k]->geometry())
              << ", was at " << boxText(places[k]);
        }
      }
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
    });
  }
}

}  // namespace
