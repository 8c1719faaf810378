// The frame as the program runs it: the start-up hook builds the menu bar,
// the logic runs on its own thread, a real mouse press and typed keys reach
// it, and the frame asks whether to close when the logic ends.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_wait.h"

using namespace zorval;

namespace {

// The program's own menu bar, as its start-up hook builds it.
bool buildMenuBar(Frame& f) {
  f.setFrameGeometry(0, 0, 800, 600);
  f.appendMenuItem(1, "&Ficheiro", StockAction::None);
  f.appendMenuItem(1, "&Imprimir", StockAction::Print);
  f.appendMenuItem(1, "", StockAction::Separator);
  f.appendMenuItem(1, "Gravar", StockAction::Save);
  f.appendMenuItem(1, "", StockAction::Separator);
  f.appendMenuItem(1, "Exit", StockAction::Exit);
  f.appendMenuItem(2, "&Editar", StockAction::None);
  f.appendMenuItem(2, "&Selecionar texto", StockAction::SelectText);
  f.appendMenuItem(2, "&Selecionar graficos", StockAction::SelectGraphics);
  f.appendMenuItem(2, "&Selecionar tudo", StockAction::SelectAll);
  f.appendMenuItem(2, "&Copiar", StockAction::Copy);
  f.appendMenuItem(2, "&Colar", StockAction::Paste);
  f.appendMenuItem(3, "&Janela", StockAction::None);
  f.appendMenuItem(3, "&Dispor em cascata", StockAction::Cascade);
  f.appendMenuItem(3, "&Mostrar todas", StockAction::Tile);
  f.appendMenuItem(4, "&Ver resultados", StockAction::None);
  f.appendMenuItem(4, "&Escolha uma janela", StockAction::None);
  f.setWindowListMenu(3);
  return true;
}

// Answers the end-of-logic box whenever it shows, and keeps its text.
class BoxAnswer {
 public:
  explicit BoxAnswer(QMessageBox::StandardButton answer) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text_ = box->text();
      defaultNo_ = box->defaultButton() == box->button(QMessageBox::No);
      box->button(answer)->click();
    });
    timer_.start();
  }
  const QString& text() const { return text_; }
  bool defaultWasNo() const { return defaultNo_; }

 private:
  QTimer timer_;
  QString text_;
  bool defaultNo_ = false;
};

// Holds a logic that ends at once until the checks are under way. Otherwise
// the end-of-logic box can open before the checks start, which then run
// inside the box's own event loop: the box is answered but cannot return
// until the checks do, and the checks wait for a close that needs its answer.
void waitForChecks(const std::atomic<bool>& started) {
  while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// True once the program waits for `what`; false if the frame closes first.
bool waitFor(QtFrame& q, QtFrame::Waiting what) {
  test::until([&] { return q.waitingFor() == what || q.isClosed(); }, "the program to wait for the user");
  return q.waitingFor() == what;
}

// Runs the checks, then closes the frame whatever they found, so that a
// failing check cannot leave the test waiting.
std::function<void(QtFrame&)> drive(std::function<void(QtFrame&)> checks) {
  return [checks](QtFrame& q) {
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  };
}

// The words the status line shows: its message, or else its labels in sight.
QString endedText(QtFrame& q) {
  QStatusBar* bar = q.mainWindow()->statusBar();
  if (!bar->currentMessage().isEmpty()) return bar->currentMessage();
  QString shown;
  for (QLabel* label : bar->findChildren<QLabel*>())
    if (label->isVisible()) shown += label->text();
  return shown;
}

struct Received {
  ClickEvent click;
  std::string line;
  std::string pasted;
};

TEST(QtFrameRun, LogicGetsARealClickAndATypedLineAndTheScreenShowsTheLogic) {
  test::ensureQtApp();
  Received got;
  std::atomic<bool> logicDone{false};
  auto logic = [&](Frame& f) {
    f.clearScreen();
    f.setTextPosition(2, 9);
    Rgb old = f.setTextColor(kRed);
    f.outText("A) MENU INICIAL");
    f.setTextColor(old);
    f.showCursor(true);
    got.click = f.waitLeftClick();
    f.setTextPosition(5, 1);
    f.writeStream(kScreenWindow, "Cultura =============> ");
    got.line = f.readLine(kScreenWindow);
    f.writeStream(kScreenWindow, "Solo ================> ");
    got.pasted = f.readLine(kScreenWindow);
    int h = f.openWindow("Resultados");
    f.setActiveWindow(h);
    f.moveTo(1, 15);
    f.setColor(kBlack);
    f.drawText("linha 1");
    f.focusWindow(kScreenWindow);
    logicDone = true;
    throw ProgramStop(7);
  };

  std::unique_ptr<BoxAnswer> box;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::No);
    EXPECT_EQ(q.menuTitles(), (std::vector<std::string>{"&Ficheiro", "&Editar", "&Janela", "&Ver resultados"}));

    ASSERT_TRUE(waitFor(q, QtFrame::Waiting::Click));
    qt::SurfaceView* screen = q.view(kScreenWindow);
    // The press lands in cell (7, 12): x = 11 x 8 + 3, y = 6 x 16 + 5.
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(91, 101));

    ASSERT_TRUE(waitFor(q, QtFrame::Waiting::Line));
    QTest::keyClicks(screen, "MILHX");
    QTest::keyClick(screen, Qt::Key_Backspace);
    QTest::keyClicks(screen, "O");
    QTest::keyClick(screen, Qt::Key_Return);

    // The second line comes from the clipboard through the Edit menu.
    ASSERT_TRUE(waitFor(q, QtFrame::Waiting::Line));
    QGuiApplication::clipboard()->setText(QStringLiteral("FRANCO\nresto"));
    q.runStockAction(StockAction::Paste);

    ASSERT_TRUE(test::until([&] { return !box->text().isEmpty(); }, "the box at the program's end"));
    ASSERT_TRUE(logicDone);
    EXPECT_EQ(got.click.x / kCellWidth + 1, 12);
    EXPECT_EQ(got.click.y / kCellHeight + 1, 7);
    EXPECT_EQ(got.click.x, 91);
    EXPECT_EQ(got.click.y, 101);
    EXPECT_EQ(got.line, "MILHO");
    EXPECT_EQ(got.pasted, "FRANCO");
    EXPECT_EQ(q.rowText(kScreenWindow, 2), "        A) MENU INICIAL");
    EXPECT_EQ(q.rowText(kScreenWindow, 5), "Cultura =============> MILHO");
    EXPECT_EQ(q.rowText(kScreenWindow, 6), "Solo ================> FRANCO");
    // An orderly stop is reported as 0, whatever its stop code.
    EXPECT_TRUE(box->text().contains(QLatin1String(" 0.\n")));
    EXPECT_TRUE(box->defaultWasNo());

    // Answered no: the windows stay open for reading, and the frame says the
    // program has ended.
    EXPECT_TRUE(q.mainWindow()->isVisible());
    EXPECT_TRUE(test::until([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                            "the title that tells the run ended"));
    EXPECT_TRUE(endedText(q).contains(QStringLiteral("O programa terminou")));
    EXPECT_EQ(q.subWindow(1)->windowTitle(), QStringLiteral("Resultados"));

    // A grab of the screen window: cell (2, 12) holds a red "M" on white,
    // whose upright strokes are drawn in the text colour itself.
    EXPECT_EQ(q.textColorAt(kScreenWindow, 2, 12), kRed);
    QImage grab = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect cell = screen->cellInView(2, 12);
    EXPECT_EQ(grab.pixel(cell.topLeft()), qRgb(255, 255, 255));
    bool red = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) red = red || grab.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
    QString png = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/qt_frame_screen.png");
    EXPECT_TRUE(grab.save(png, "PNG"));
    EXPECT_GT(QFileInfo(png).size(), 0);
  };

  int code = runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  EXPECT_EQ(code, 0);
}

// What the display shows of a widget: its frame window painted at once,
// then the pixels read back from the display (on X, from the X server).
QImage shownOf(QWidget* w) {
  QWidget* top = w->window();
  top->repaint();
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The screen window is its text's background to its edges: in a frame wider
// than its drawing area (100 columns, 800 pixels), the room of its view
// right of the last column shows white on the first screen and after a run
// (a report drawn, the screen cleared again for the next menu); a screen
// cleared to another background shows that one there.
TEST(QtFrameRun, TheScreenWindowIsItsBackgroundToItsEdges) {
  test::ensureQtApp();
  constexpr Rgb kPale{255, 255, 192};
  for (const QSize frame : {QSize(1260, 900), QSize(1390, 960)}) {
    SCOPED_TRACE(std::to_string(frame.width()) + " x " + std::to_string(frame.height()));
    std::atomic<int> waits{0};
    auto logic = [&](Frame& f) {
      // Black text on a white background, as the program sets at start-up.
      f.setTextColor(kBlack);
      f.setBackgroundColor(kWhite);
      f.clearScreen();
      f.setTextPosition(7, 9);
      f.outText("A) MENU INICIAL");
      ++waits;
      f.waitLeftClick();
      const int report = f.openWindow("Resultados");
      f.setActiveWindow(report);
      f.moveTo(1, 15);
      f.drawText("linha 1");
      f.setActiveWindow(kScreenWindow);
      f.focusWindow(kScreenWindow);
      f.clearScreen();
      f.setTextPosition(7, 9);
      f.outText("Z) NOVO BALANCO");
      ++waits;
      f.waitLeftClick();
      f.setBackgroundColor(kPale);
      f.clearScreen();
      f.setTextPosition(7, 9);
      f.outText("A) MENU INICIAL");
      ++waits;
      f.waitLeftClick();
    };
    auto checks = [&](QtFrame& q) {
      BoxAnswer yes(QMessageBox::Yes);
      q.mainWindow()->resize(frame);
      qt::SurfaceView* view = q.view(kScreenWindow);
      QWidget* around = view->parentWidget();
      const int drawing = view->width();
      ASSERT_TRUE(test::until([&] { return around->width() > drawing + 100; },
                              "the screen window wider than its drawing area"));
      for (const auto& [wait, ground] : {std::pair{1, kWhite}, std::pair{2, kWhite}, std::pair{3, kPale}}) {
        SCOPED_TRACE("wait " + std::to_string(wait));
        ASSERT_TRUE(test::until([&] { return waits == wait && q.waitingFor() == QtFrame::Waiting::Click; },
                                "the program to wait for a click"));
        QApplication::processEvents();
        const QImage shown = shownOf(around);
        ASSERT_EQ(shown.width(), around->width());
        // The screen is read where it shows the window: the title's cells
        // hold black.
        bool black = false;
        const QRect title = view->cellInView(7, 9) | view->cellInView(7, 23);
        for (int y = title.top(); y <= title.bottom(); ++y)
          for (int x = title.left(); x <= title.right(); ++x) black = black || shown.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_TRUE(black);
        const QRect beside(view->geometry().right() + 1, 0, around->width() - view->geometry().right() - 1,
                           around->height());
        ASSERT_GT(beside.width(), 100);
        int wrong = 0;
        QRgb seen = 0;
        for (int y = beside.top(); y <= beside.bottom(); ++y)
          for (int x = beside.left(); x <= beside.right(); ++x)
            if (shown.pixel(x, y) != qRgb(ground.r, ground.g, ground.b) && wrong++ == 0) seen = shown.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "right of the drawing area, e.g. rgb(" << qRed(seen) << ", " << qGreen(seen) << ", "
                            << qBlue(seen) << ")";
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
      }
      ASSERT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
    };
    runQtFrame(0, nullptr, {}, logic, drive(checks));
  }
}

// Answered no, the frame keeps its windows for reading: the status line that
// says so takes room from the area, the screen window that filled the area
// shrinks to it with its title bar's buttons in sight and no scroll bar of
// the area, and the words stay when a menu is opened.
TEST(QtFrameRun, AfterNoTheWindowsFitTheAreaLeftAndTheStatusLineStays) {
  test::ensureQtApp();
  std::unique_ptr<BoxAnswer> box;
  std::atomic<bool> started{false};
  auto logic = [&](Frame& f) {
    waitForChecks(started);
    f.tileWindows();  // as the splash does: the screen window fills the area
    const int h = f.openWindow("Resultados");
    f.setActiveWindow(h);
    f.moveTo(1, 15);
    f.setColor(kBlack);
    f.drawText("linha 1");
    f.focusWindow(kScreenWindow);
    f.textPosition();  // the calls above have run
    throw ProgramStop(0);
  };
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::No);
    started = true;
    ASSERT_TRUE(test::until([&] { return q.mainWindow()->windowTitle().contains(QStringLiteral("terminado")); },
                            "the title that tells the run ended"));
    QApplication::processEvents();
    QMdiArea* mdi = q.mdiArea();
    const QRect area(QPoint(0, 0), mdi->viewport()->size());
    EXPECT_FALSE(mdi->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(mdi->verticalScrollBar()->isVisible());
    for (int w : {kScreenWindow, 1}) {
      SCOPED_TRACE(w);
      const QRect g = q.subWindow(w)->geometry();
      EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
                                    << area.width() << "x" << area.height();
    }
    // The screen window still spans the area, whose height the status line
    // has taken from.
    EXPECT_EQ(q.subWindow(kScreenWindow)->geometry(), area);
    EXPECT_TRUE(endedText(q).contains(QStringLiteral("O programa terminou")));

    // A menu opened and an item under the pointer: the item's (empty) status
    // tip goes to the frame window, as it does for a user's pointer.
    QMenu* file = q.menu(1);
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(10, 10));
    ASSERT_TRUE(test::until([&] { return file->isVisible(); }, "the menu to show"));
    for (QAction* a : file->actions())
      if (!a->isSeparator()) file->setActiveAction(a);
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(q.mainWindow(), &tip);
    QApplication::processEvents();
    EXPECT_TRUE(endedText(q).contains(QStringLiteral("O programa terminou")));
    file->hide();
  };
  int code = runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  EXPECT_EQ(code, 0);
}

// The program has ended and the user answered No: the screen window lies
// behind the report. The window manager then takes the keyboard from the
// frame and gives it back, late (a busy machine, the box just gone): the
// area deactivates the screen window and activates it again, which raises
// it. The end's arrangement stands at once, the screen window behind the
// report, not one turn of the event loop later, when whatever looks at the
// windows may have seen them reversed.
TEST(QtFrameRun, TheEndsArrangementStandsThroughALateActivation) {
  test::ensureQtApp();
  QtFrame q;
  q.show();
  QApplication::processEvents();
  const int report = q.openWindow("Resultados");
  q.setActiveWindow(report);
  q.outText("linha 1");
  q.setActiveWindow(kScreenWindow);
  q.focusWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  BoxAnswer no(QMessageBox::No);
  ASSERT_FALSE(q.askClose(0));
  QApplication::processEvents();
  QMdiSubWindow* screen = q.subWindow(kScreenWindow);
  const auto behind = [&] {
    const QList<QMdiSubWindow*> order = q.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    return order.indexOf(screen) < order.indexOf(q.subWindow(report));
  };
  ASSERT_TRUE(behind());
  ASSERT_EQ(q.mdiArea()->activeSubWindow(), screen);
  QEvent away(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
  QApplication::sendEvent(screen, &away);
  QApplication::sendEvent(screen, &back);
  EXPECT_EQ(q.mdiArea()->activeSubWindow(), screen);
  EXPECT_TRUE(behind()) << "the screen window came in front of the report";
  QApplication::processEvents();
  EXPECT_TRUE(behind()) << "the screen window came in front of the report";
}

TEST(QtFrameRun, ClosingTheFrameReleasesALogicThatWaits) {
  test::ensureQtApp();
  std::atomic<bool> released{false};
  auto logic = [&](Frame& f) {
    try {
      f.waitLeftClick();
    } catch (const FrameClosed&) {
      released = true;
      throw;
    }
  };
  auto checks = [&](QtFrame& q) {
    ASSERT_TRUE(waitFor(q, QtFrame::Waiting::Click));
    q.runStockAction(StockAction::Exit);
  };
  int code = runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  EXPECT_TRUE(released);
  EXPECT_EQ(code, 0);
}

TEST(QtFrameRun, AFailureOfTheLogicIsShownAndYesClosesTheFrame) {
  test::ensureQtApp();
  std::unique_ptr<BoxAnswer> box;
  std::atomic<bool> started{false};
  auto logic = [&](Frame& f) {
    waitForChecks(started);
    f.outText("antes");
    throw std::runtime_error("ficheiro ilegível");
  };
  bool closedByItself = false;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    started = true;
    closedByItself = test::until([&] { return q.isClosed(); }, "the frame to close");
  };
  int code = runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  EXPECT_TRUE(closedByItself);
  EXPECT_EQ(code, 1);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->text().contains(QStringLiteral(u"ficheiro ilegível")));
}

}  // namespace

namespace {

// Drawing calls do not wait for the GUI thread; one that fails (here on a
// window never opened) ends the logic at its next call that waits.
TEST(QtFrameRun, AFailedDrawingCallEndsTheLogicAtItsNextWait) {
  test::ensureQtApp();
  std::unique_ptr<BoxAnswer> box;
  std::atomic<bool> pastTheWait{false};
  std::atomic<bool> started{false};
  auto logic = [&](Frame& f) {
    waitForChecks(started);
    f.setActiveWindow(99);
    f.textPosition();
    pastTheWait = true;
  };
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    started = true;
    EXPECT_TRUE(test::until([&] { return q.isClosed(); }, "the frame to close"));
  };
  int code = runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  EXPECT_FALSE(pastTheWait);
  EXPECT_EQ(code, 1);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->text().contains(QLatin1String("window 99")));
}

}  // namespace

// A left press anywhere in the window the program waits in ends the wait:
// on a text cell, in the grey right of its text columns, below its last row.
// The program gets the press from the drawing area's top-left corner, so a
// press off the text reads as a cell past the last column or row, which no
// menu holds.
TEST(QtFrameRun, APressAnywhereInTheWaitingWindowEndsTheWait) {
  test::ensureQtApp();
  // Where the press lands in the view's viewport, and the cell the program
  // reads (x / 8 + 1, y / 16 + 1) from it.
  struct Case {
    const char* where;
    int x, y;  // < 0: that many pixels past the drawing area's right or bottom edge
    int col, row;
  };
  const int width = kMinTextCols * kCellWidth, height = kMinTextRows * kCellHeight;  // 800 x 960
  const Case cases[] = {
      {"a text cell", 91, 101, 12, 7},
      {"the first cell", 1, 1, 1, 1},  // (0, 0) is the middle to QTest
      {"the grey right of the text", -40, 700, (width + 40) / kCellWidth + 1, 700 / kCellHeight + 1},
      {"the grey below the last row", 300, -24, 300 / kCellWidth + 1, (height + 24) / kCellHeight + 1},
  };
  std::vector<ClickEvent> got(std::size(cases));
  std::atomic<std::size_t> count{0};
  auto logic = [&](Frame& f) {
    f.clearScreen();
    f.setTextPosition(29, 45);
    f.outText("Click no mouse para continuar");
    for (ClickEvent& e : got) {
      e = f.waitLeftClick();
      ++count;
    }
    throw ProgramStop(0);
  };
  std::unique_ptr<BoxAnswer> box;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    // The screen window larger than its drawing area both ways.
    q.mainWindow()->resize(width + 300, height + 250);
    QTest::qWait(50);
    QMdiSubWindow* screen = q.subWindow(kScreenWindow);
    screen->setGeometry(QRect(QPoint(0, 0), q.mdiArea()->viewport()->size()));
    QTest::qWait(50);
    auto* scroll = qobject_cast<QAbstractScrollArea*>(q.view(kScreenWindow)->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    QWidget* viewport = scroll->viewport();
    ASSERT_GT(viewport->width(), width + 40) << "the frame has no room right of the text";
    ASSERT_GT(viewport->height(), height + 24) << "the frame has no room below the text";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.where);
      ASSERT_TRUE(waitFor(q, QtFrame::Waiting::Click));
      const std::size_t before = count;
      const QPoint at(c.x >= 0 ? c.x : width - c.x, c.y >= 0 ? c.y : height - c.y);
      QTest::mouseClick(viewport->childAt(at) ? viewport->childAt(at) : viewport, Qt::LeftButton, Qt::NoModifier,
                        viewport->childAt(at) ? viewport->childAt(at)->mapFrom(viewport, at) : at);
      ASSERT_TRUE(test::until([&] { return count > before; }, "the press to end the wait"));
    }
  };
  runQtFrame(0, nullptr, buildMenuBar, logic, drive(checks));
  ASSERT_EQ(count, std::size(cases));
  for (std::size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(cases[k].where);
    EXPECT_EQ(got[k].x / kCellWidth + 1, cases[k].col);
    EXPECT_EQ(got[k].y / kCellHeight + 1, cases[k].row);
  }
}
