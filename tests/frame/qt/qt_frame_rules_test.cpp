// The window rules where the user meets them on the desktop frame, one case
// each: a window restored shows from the row it was scrolled to; a press
// above the first row is read as a row before it; the user's cascade or
// tile while the program waits shows the text waited on at once; a redraw
// brings forward only the windows drawn anew; the options of a menu show
// whole from their first column in a screen window narrower than its text;
// a minimised window's bar stays in sight; a window the user activates
// comes to the front at once.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "desk_run.h"
#include "frame/program_stop.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_wait.h"
#include "qt_windows.h"

using namespace zorval;

namespace frame_rules {

class QtFrameRules : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

// Runs `logic` on the desktop frame and `checks` once it shows; the box at
// the program's end is answered Yes, and the frame is closed after the
// checks whatever they found.
void runWithChecks(const std::function<void(Frame&)>& logic, const std::function<void(QtFrame&)>& checks) {
  runQtFrame(0, nullptr, {}, logic, [&](QtFrame& q) {
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  });
}

// True once the program waits for `what` and `also` holds; false if the
// frame closes first.
[[nodiscard]] bool waitsFor(QtFrame& q, QtFrame::Waiting what, const std::function<bool()>& also = {}) {
  const auto waits = [&] { return (!also || also()) && q.waitingFor() == what; };
  test::until([&] { return waits() || q.isClosed(); }, "the program to wait for the user");
  return waits();
}

QScrollArea* scrollOf(QtFrame& q, int win) { return qobject_cast<QScrollArea*>(q.subWindow(win)->widget()); }

// The first row of a window's drawing area in view, in pixels.
int rowShown(QtFrame& q, int win) {
  return scrollOf(q, win)->verticalScrollBar()->value() - q.view(win)->scrollbackHeight();
}

// The cells from (row1, col1) to (row2, col2) of the screen window, in the
// frame area's pixels.
QRect cellsOf(QtFrame& q, int row1, int col1, int row2, int col2) {
  qt::SurfaceView* view = q.view(kScreenWindow);
  const QRect cells = view->cellInView(row1, col1) | view->cellInView(row2, col2);
  return QRect(view->mapTo(q.mdiArea()->viewport(), cells.topLeft()), cells.size());
}

// The part of the screen window's drawing area in view, in the area's pixels.
QRect seenOfScreen(QtFrame& q) {
  QScrollArea* scroll = scrollOf(q, kScreenWindow);
  return QRect(scroll->viewport()->mapTo(q.mdiArea()->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

// The cells in view of the screen window and under no window in front of it.
::testing::AssertionResult inSightUncovered(QtFrame& q, const QRect& cells) {
  const QRect seen = seenOfScreen(q);
  if (!seen.contains(cells))
    return ::testing::AssertionFailure() << test::boxText(cells) << " not in the view " << test::boxText(seen);
  const auto subs = test::stackingOf(q);
  for (int k = test::stackPlace(q, kScreenWindow) + 1; k < static_cast<int>(subs.size()); ++k)
    if (subs[k]->isVisible() && !subs[k]->isMinimized() && subs[k]->geometry().intersects(cells))
      return ::testing::AssertionFailure() << test::boxText(cells) << " under "
                                           << subs[k]->windowTitle().toStdString();
  return ::testing::AssertionSuccess();
}

// The entry of the window list whose text ends with `title`.
QAction* entryOf(QtFrame& q, const QString& title) {
  for (QAction* a : q.menu(3)->actions())
    if (a->text().endsWith(title)) return a;
  return nullptr;
}

void pressTitle(QMdiSubWindow* sub) {
  const QPoint title(std::min(sub->width() / 3, 60), 6);
  QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, title);
  QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, title);
  QApplication::processEvents();
}

using test::openPicture;

// --- A window restored ---------------------------------------------------------------

// The report, 2400 pixels tall, scrolled by the program to row 900; the
// program then waits for a click again and again, doing `afterClick` after
// each click before it draws its menu anew. `waits` counts its waits.
struct TallReportRun {
  test::RunDrawing run{.lastRow = 2, .question = false, .reportHeight = 2400, .reportFrom = 900,
                       .withGraph = false};
  std::atomic<int> waits{0};
  std::function<void(Frame&)> afterClick;
  void logic(Frame& f) {
    f.appendMenuItem(3, "&Janela", StockAction::None);
    f.setWindowListMenu(3);
    test::drawRun(f, run);
    for (;;) {
      ++waits;
      f.waitLeftClick();
      if (afterClick) afterClick(f);
      test::drawMenu(f, run);
      test::backToScreen(f);
    }
  }
  // The frame made 1260 x 900 and the program at its first wait.
  [[nodiscard]] bool firstWait(QtFrame& q) {
    q.mainWindow()->resize(1260, 900);
    if (!waitsFor(q, QtFrame::Waiting::Click)) return false;
    QTest::qWait(30);
    return true;
  }
};

// The report, 2400 pixels tall, scrolled by the program to row 900; the
// program then waits again and again without drawing it. However the user
// restores it once minimised (its entry under the window list, the restore
// button on its title, the window's own menu from the keyboard, which
// presses nothing), and whether the program has waited in between, it shows
// from row 900; once the user has scrolled it to row 300, from row 300.
TEST_F(QtFrameRules, ARestoredWindowShowsFromTheRowItWasScrolledTo) {
  TallReportRun tall;
  std::atomic<int>& waits = tall.waits;
  enum class Way { Entry, Button, KeyboardMenu };
  runWithChecks([&](Frame& f) { tall.logic(f); }, [&](QtFrame& q) {
    ASSERT_TRUE(tall.firstWait(q));
    const int report = tall.run.report;
    QMdiSubWindow* sub = q.subWindow(report);
    ASSERT_EQ(rowShown(q, report), 900) << "the program's scroll";
    int expected = 900;
    int wait = 1;
    for (bool programWaitsBetween : {false, true}) {
      for (Way way : {Way::Entry, Way::Button, Way::KeyboardMenu}) {
        SCOPED_TRACE(std::string(programWaitsBetween ? "a wait between, " : "") +
                     (way == Way::Entry ? "its entry" : way == Way::Button ? "its button" : "its menu"));
        sub->showMinimized();
        QApplication::processEvents();
        if (programWaitsBetween) {
          QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
          ++wait;
          ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return waits == wait; }));
          QTest::qWait(30);
          ASSERT_TRUE(sub->isMinimized()) << "the program's wait restored it";
        }
        switch (way) {
          case Way::Entry:
            ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
            entryOf(q, QStringLiteral("Resultados"))->trigger();
            break;
          case Way::Button:
            pressTitle(sub);
            sub->showNormal();
            break;
          case Way::KeyboardMenu:
            sub->showNormal();
            break;
        }
        QTest::qWait(50);
        ASSERT_FALSE(sub->isMinimized());
        EXPECT_EQ(rowShown(q, report), expected);
        // Restored a second time, by its entry, after the restore just made.
        sub->showMinimized();
        QApplication::processEvents();
        entryOf(q, QStringLiteral("Resultados"))->trigger();
        QTest::qWait(50);
        EXPECT_EQ(rowShown(q, report), expected) << "restored again by its entry";
      }
      // The user's own scroll stands as well.
      scrollOf(q, report)->verticalScrollBar()->setSliderPosition(q.view(report)->scrollbackHeight() + 300);
      QApplication::processEvents();
      ASSERT_EQ(rowShown(q, report), 300);
      expected = 300;
    }
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
  });
}

// The report, 2400 pixels tall, scrolled by the program to row 900; the user
// minimises it, and the program, after the user's next click, scrolls it to
// row 300 (the newest report's first line) without drawing it anew, and
// waits. Restored by the user (its entry, its restore button), it shows from
// row 300, where the program scrolled it while it was minimised: a view
// minimised keeps its size and its bar, so nothing else takes it there.
TEST_F(QtFrameRules, AWindowScrolledWhileMinimisedShowsFromThatRowOnceRestored) {
  for (bool byEntry : {true, false}) {
    SCOPED_TRACE(byEntry ? "its entry" : "its restore button");
    TallReportRun tall;
    std::atomic<int>& waits = tall.waits;
    const test::RunDrawing& run = tall.run;
    tall.afterClick = [&](Frame& f) { f.scrollWindowTo(tall.run.report, 300); };
    runWithChecks([&](Frame& f) { tall.logic(f); }, [&](QtFrame& q) {
      ASSERT_TRUE(tall.firstWait(q));
      QMdiSubWindow* sub = q.subWindow(run.report);
      ASSERT_EQ(rowShown(q, run.report), 900);
      sub->showMinimized();
      QApplication::processEvents();
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return waits == 2; }));
      QTest::qWait(30);
      ASSERT_TRUE(sub->isMinimized());
      if (byEntry) {
        ASSERT_NE(entryOf(q, QStringLiteral("Resultados")), nullptr);
        entryOf(q, QStringLiteral("Resultados"))->trigger();
      } else {
        pressTitle(sub);
        sub->showNormal();
      }
      QTest::qWait(50);
      ASSERT_FALSE(sub->isMinimized());
      EXPECT_EQ(rowShown(q, run.report), 300);
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    });
  }
}

// --- A press above the first row -----------------------------------------------------

// Seventy lines written from row 1 push eleven into the rows scrolled off
// the top (row 1 shows line 12). Scrolled to the top, the user presses in
// them: 5 pixels above row 1 lies in the row just above it, read as row 0
// by the program's cell arithmetic (y / 16 + 1, truncated); 20 pixels above,
// in the row above that, row -1; never row 1. A press 5 pixels below the top
// of row 1 is row 1.
TEST_F(QtFrameRules, APressAboveTheFirstRowIsReadAsARowBeforeIt) {
  struct Case {
    int above;  // pixels above the top of row 1 (negative: below it)
    int row;
  };
  const Case cases[] = {{5, 0}, {20, -1}, {1, 0}, {16, 0}, {-5, 1}};
  std::vector<ClickEvent> got(std::size(cases));
  std::atomic<std::size_t> count{0};
  auto logic = [&](Frame& f) {
    f.setActiveWindow(kScreenWindow);
    f.clearScreen();
    for (int k = 1; k <= 70; ++k) f.outText("linha " + std::to_string(k) + "\n");
    for (ClickEvent& e : got) {
      e = f.waitLeftClick();
      ++count;
    }
    throw ProgramStop(0);
  };
  runWithChecks(logic, [&](QtFrame& q) {
    q.mainWindow()->resize(1260, 900);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.above);
      const std::size_t before = count;
      ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click));
      QTest::qWait(20);
      ASSERT_EQ(q.view(kScreenWindow)->scrollbackHeight(), 11 * kCellHeight);
      scrollOf(q, kScreenWindow)->verticalScrollBar()->setValue(0);
      QApplication::processEvents();
      const QPoint at(40, q.view(kScreenWindow)->scrollbackHeight() - c.above);
      QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, at);
      ASSERT_TRUE(test::until([&] { return count > before; }, "the click to reach the program"));
    }
  });
  ASSERT_EQ(count, std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].above);
    EXPECT_EQ(got[k].y / kCellHeight + 1, cases[k].row) << "y " << got[k].y;
  }
}

// --- The user's cascade or tile while the program waits ------------------------------

// A menu down to row 44 and its question on row 45, seven results open: the
// user's cascade makes the screen window too low for the whole menu, and
// the question shows at once, uncovered, without a new wait of the
// program; so after tile, and so for a line the program reads, whose
// prompt and the room of the reply show.
TEST_F(QtFrameRules, TheUsersCascadeOrTileWhileTheProgramWaitsShowsItsTextAtOnce) {
  for (bool reading : {false, true}) {
    for (StockAction action : {StockAction::Cascade, StockAction::Tile}) {
      SCOPED_TRACE(std::string(reading ? "a line, " : "a click, ") +
                   (action == StockAction::Cascade ? "cascade" : "tile"));
      std::atomic<bool> drawn{false};
      test::RunDrawing menu{.lastRow = 44, .line = "uma linha do menu", .question = !reading};
      auto logic = [&](Frame& f) {
        test::drawMenu(f, menu);
        if (reading) {
          f.setTextPosition(45, 9);
          f.outText("Indique o código ==> ");
        }
        for (int k = 1; k <= 7; ++k) openPicture(f, "resultado " + std::to_string(k), 500, 300);
        test::backToScreen(f);
        drawn = true;
        if (reading)
          f.readLine(kScreenWindow);
        else
          f.waitLeftClick();
        throw ProgramStop(0);
      };
      runWithChecks(logic, [&](QtFrame& q) {
        q.mainWindow()->resize(1260, 900);
        ASSERT_TRUE(waitsFor(q, reading ? QtFrame::Waiting::Line : QtFrame::Waiting::Click,
                             [&] { return drawn.load(); }));
        QTest::qWait(50);
        // The whole menu in view before.
        ASSERT_TRUE(seenOfScreen(q).contains(cellsOf(q, 2, 9, 45, 41)));
        q.runStockAction(action);
        QApplication::processEvents();
        if (action == StockAction::Cascade) {
          ASSERT_LT(seenOfScreen(q).height(), 44 * kCellHeight) << "the cascade leaves room for the whole menu";
        }
        // The question (or the prompt and 12 columns of reply after it).
        const QRect asked = reading ? cellsOf(q, 45, 9, 45, 29 + 12) : cellsOf(q, 45, 9, 45, 41);
        EXPECT_TRUE(inSightUncovered(q, asked));
        if (reading) {
          QTest::keyClicks(q.view(kScreenWindow), QStringLiteral("1"));
          QTest::keyClick(q.view(kScreenWindow), Qt::Key_Return);
        } else {
          QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier,
                            q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), asked.center()));
        }
        ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
      });
    }
  }
}

// --- A redraw ------------------------------------------------------------------------------

// The report and two graphs, then the user brings the screen window in front
// of them (a press on its title); the program draws the first graph anew
// (cleared, as a new balance does), writes its menu again and waits: that
// graph alone comes in front of the screen window; the report and the other
// graph stay behind it, in their place, size and order. The click that
// answers brings the screen window forward again; the program then draws
// nothing but its menu: nothing comes forward.
TEST_F(QtFrameRules, ARedrawBringsForwardOnlyTheWindowsDrawnAnew) {
  std::atomic<int> waits{0};
  int report = -1, first = -1, second = -1;
  const test::RunDrawing menu{.lastRow = 6, .line = "uma linha do menu"};
  auto logic = [&](Frame& f) {
    test::drawMenu(f, menu);
    test::drawReport(f, report, 900);
    first = openPicture(f, "Barras", 500, 260);
    second = openPicture(f, "Balanco hidrico (mm)", 500, 260);
    test::backToScreen(f);
    ++waits;
    f.waitLeftClick();
    test::drawMenu(f, menu);
    f.setActiveWindow(first);
    f.clearScreen();
    f.moveTo(10, 10);
    f.lineTo(200, 100);
    test::backToScreen(f);
    ++waits;
    f.waitLeftClick();
    test::drawMenu(f, menu);
    test::backToScreen(f);
    ++waits;
    f.waitLeftClick();
    throw ProgramStop(0);
  };
  runWithChecks(logic, [&](QtFrame& q) {
    q.mainWindow()->resize(1260, 900);
    ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click));
    QTest::qWait(30);
    pressTitle(q.subWindow(kScreenWindow));
    const auto behind = [&] {
      std::vector<QMdiSubWindow*> v;
      for (QMdiSubWindow* s : test::stackingOf(q)) {
        if (s == q.subWindow(kScreenWindow)) break;
        v.push_back(s);
      }
      return v;
    };
    const std::vector<QMdiSubWindow*> wasBehind = behind();
    ASSERT_EQ(wasBehind.size(), 3u) << "the screen window is not in front";
    std::map<QMdiSubWindow*, QRect> was;
    for (QMdiSubWindow* s : wasBehind) was[s] = s->geometry();
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return waits == 2; }));
    QTest::qWait(50);
    EXPECT_GT(test::stackPlace(q, first), test::stackPlace(q, kScreenWindow)) << "the graph drawn anew";
    std::vector<QMdiSubWindow*> stayed;
    for (QMdiSubWindow* s : wasBehind)
      if (s != q.subWindow(first)) stayed.push_back(s);
    EXPECT_EQ(behind(), stayed);
    for (QMdiSubWindow* s : stayed) EXPECT_EQ(s->geometry(), was[s]) << s->windowTitle().toStdString();
    // The click that answers brings the screen window forward (a press in
    // it); the wait that follows, with nothing drawn anew, leaves all three
    // behind it where they lay.
    std::vector<QMdiSubWindow*> all = stayed;
    all.push_back(q.subWindow(first));
    was[q.subWindow(first)] = q.subWindow(first)->geometry();
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return waits == 3; }));
    QTest::qWait(50);
    EXPECT_EQ(behind(), all) << "a wait with nothing drawn";
    for (QMdiSubWindow* s : all) EXPECT_EQ(s->geometry(), was[s]) << s->windowTitle().toStdString();
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
  });
}

// --- The options of a menu in a narrow screen window ---------------------------------

// A menu's lines (row, column, text) and the cells a click can choose.
struct NarrowMenu {
  const char* name;
  std::vector<std::tuple<int, int, std::string>> lines;
  std::vector<int> optionRows;
  ClickChoices choices;
};

// In frames of 520 x 650 and 600 x 650 the screen window is narrower than
// its text: the options of the menu waited on show from their first
// character, uncovered, and whole where their columns fit the view, the
// question after them as far as it fits. The main menu and the ET0 menu
// (options from column 9, a rule from column 1 and the question to column
// 82), and a menu whose options stand from column 20 under a title from
// column 1: shown from the text's first column, its options would be cut.
TEST_F(QtFrameRules, TheOptionsOfAMenuShowWholeFromTheirFirstColumnInANarrowScreenWindow) {
  const std::string question = "click sobre a operação a escolher";
  NarrowMenu main{"main menu", {}, {10, 12, 14, 16, 18, 20, 22}, ClickChoices{10, 9, 22, 70}};
  main.lines = {{2, 2, "Por omissão o programa irá procurar os ficheiros de dados:"},
                {5, 1, std::string(90, '_')},
                {7, 9, "A) MENU INICIAL"},
                {10, 9, "Opção 1: Trabalho com ficheiros de dados"},
                {12, 9, "Opção 2: Consulta dos dados de base do balanço hídrico"},
                {14, 9, "Opção 3: Simulação da rega"},
                {16, 9, "Opção 4: Calculo da evapotranspiração de referência"},
                {18, 9, "Opção 5: Muda a pasta para leitura dos ficheiros de de dados"},
                {20, 9, "Opção 6: Alterar o tamanho dos gráficos (atual:  400 x  215 pixeis)"},
                {22, 9, "Opção 7: FIM DO PROGRAMA"},
                {28, 50, question}};
  NarrowMenu et0{"ET0 menu", {}, {10, 12, 14, 16}, ClickChoices{10, 9, 16, 70}};
  et0.lines = {{7, 9, "CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:"},
               {10, 9, "Opção 1: Ficheiros de dados com o formato ZORVAL"},
               {12, 9, "Opção 2: Ficheiros de dados com as variáveis em colunas"},
               {14, 9, "Opção 3: Cálculo da evapotranspiração de um dado dia"},
               {16, 9, "Opção 4: Volta ao menu anterior"},
               {28, 50, question}};
  NarrowMenu indented{"options from column 20", {}, {6, 8, 10}, ClickChoices{6, 20, 10, 70}};
  indented.lines = {{3, 1, "E) ESCOLHA DO ANO"},
                    {6, 20, "Opção 1: Um ano da série de anos dos ficheiros"},
                    {8, 20, "Opção 2: O ano médio dos ficheiros de dados"},
                    {10, 20, "Opção 3: Uma série de anos dos ficheiros de dados"},
                    {14, 50, question}};
  for (const NarrowMenu& m : {main, et0, indented}) {
    for (QSize frame : {QSize(520, 650), QSize(600, 650)}) {
      SCOPED_TRACE(std::string(m.name) + ", " + std::to_string(frame.width()));
      std::atomic<bool> drawn{false};
      auto logic = [&](Frame& f) {
        f.setActiveWindow(kScreenWindow);
        f.clearScreen(false);
        for (const auto& [row, col, text] : m.lines) {
          f.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
          f.outText(text);
        }
        openPicture(f, "Resultados", 300, 200);
        test::backToScreen(f);
        drawn = true;
        f.waitLeftClickOn(m.choices);
        throw ProgramStop(0);
      };
      runWithChecks(logic, [&](QtFrame& q) {
        q.mainWindow()->resize(frame);
        ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return drawn.load(); }));
        QTest::qWait(50);
        // The user's own narrowing: the screen window as wide as the area.
        const QRect seen = seenOfScreen(q);
        const int textRight = 82 * kCellWidth;
        ASSERT_LT(seen.width(), textRight) << "the view takes the whole text";
        const bool fit = (m.choices.col2 - m.choices.col1 + 1) * kCellWidth <= seen.width();
        for (int r : m.optionRows) {
          const std::string row = q.rowText(kScreenWindow, r);
          const int last = std::min<int>(static_cast<int>(row.size()), m.choices.col2);
          EXPECT_TRUE(inSightUncovered(q, cellsOf(q, r, m.choices.col1, r, m.choices.col1))) << "row " << r;
          if (fit) {
            EXPECT_TRUE(inSightUncovered(q, cellsOf(q, r, m.choices.col1, r, last))) << "row " << r << " whole";
          }
        }
        const QRect option = cellsOf(q, m.optionRows.front(), m.choices.col1, m.optionRows.front(), m.choices.col1);
        QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier,
                          q.view(kScreenWindow)->mapFrom(q.mdiArea()->viewport(), option.center()));
        ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
      });
    }
  }
}

// --- The order of the windows -----------------------------------------------------

// The windows in front of `sub` that lie over it, shown and not minimised:
// none, when all of it is in sight.
::testing::AssertionResult nothingOver(QtFrame& q, QMdiSubWindow* sub) {
  const auto subs = test::stackingOf(q);
  const auto at = std::find(subs.begin(), subs.end(), sub);
  if (at == subs.end()) return ::testing::AssertionFailure() << "not in the area";
  for (auto it = at + 1; it != subs.end(); ++it)
    if ((*it)->isVisible() && !(*it)->isMinimized() && (*it)->geometry().intersects(sub->geometry()))
      return ::testing::AssertionFailure() << (*it)->windowTitle().toStdString() << " lies over "
                                           << sub->windowTitle().toStdString();
  return ::testing::AssertionSuccess();
}

// A report in front of the screen window, which fills the area, while the
// program waits. The user minimises the report: its bar, in the row along
// the area's foot, lies in front of the screen window, in sight, and stays
// so once the user brings the screen window forward with a press on its
// title.
TEST_F(QtFrameRules, AMinimisedWindowsBarStaysInSight) {
  std::atomic<bool> drawn{false};
  int report = -1;
  auto logic = [&](Frame& f) {
    report = openPicture(f, "Resultados", 400, 300);
    test::backToScreen(f);
    drawn = true;
    f.waitLeftClick();
    throw ProgramStop(0);
  };
  runWithChecks(logic, [&](QtFrame& q) {
    ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return drawn.load(); }));
    QTest::qWait(30);
    QMdiSubWindow* bar = q.subWindow(report);
    bar->showMinimized();
    ASSERT_TRUE(test::until([&] { return q.desk().minimised(report); }, "the desk to take the minimising"));
    QApplication::processEvents();
    ASSERT_TRUE(bar->geometry().intersects(q.subWindow(kScreenWindow)->geometry()));
    EXPECT_TRUE(nothingOver(q, bar));
    pressTitle(q.subWindow(kScreenWindow));
    ASSERT_EQ(q.desk().stack().back(), kScreenWindow);
    EXPECT_TRUE(nothingOver(q, bar));
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
  });
}

// A report and a graph in front of the screen window while the program
// waits, the graph in front over the report. The user gives the report the
// keyboard as the area does from the keyboard (Ctrl+Tab): the report comes
// in front of the graph in the turn the area activates it, all of it in
// sight, and the screen window stays behind both.
TEST_F(QtFrameRules, AWindowTheUserActivatesComesToTheFrontAtOnce) {
  std::atomic<bool> drawn{false};
  int report = -1, graph = -1;
  auto logic = [&](Frame& f) {
    report = openPicture(f, "Resultados", 500, 300);
    graph = openPicture(f, "grafico", 400, 215);
    f.setWindowGeometry(graph, 0, 0, 400, 215);
    test::backToScreen(f);
    drawn = true;
    f.waitLeftClick();
    throw ProgramStop(0);
  };
  runWithChecks(logic, [&](QtFrame& q) {
    ASSERT_TRUE(waitsFor(q, QtFrame::Waiting::Click, [&] { return drawn.load(); }));
    QTest::qWait(30);
    QMdiSubWindow* r = q.subWindow(report);
    QMdiSubWindow* g = q.subWindow(graph);
    g->move(r->x(), r->y() + 40);
    QApplication::processEvents();
    ASSERT_TRUE(g->geometry().intersects(r->geometry()));
    ASSERT_GT(test::stackPlace(q, graph), test::stackPlace(q, report));
    q.mdiArea()->setActiveSubWindow(r);
    EXPECT_EQ(test::stackingOf(q).back(), r);
    EXPECT_TRUE(nothingOver(q, r));
    EXPECT_LT(test::stackPlace(q, kScreenWindow), test::stackPlace(q, graph));
    QApplication::processEvents();
    EXPECT_EQ(test::stackingOf(q).back(), r);
    QTest::mouseClick(q.view(kScreenWindow), Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
  });
}

}  // namespace frame_rules
