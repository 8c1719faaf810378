// The random sequences of the desk's tests replayed on the desktop frame,
// step for step and as long: the program's steps through the frame's calls,
// each ending as a wait does, the user's through the sub-windows, their
// scroll bars, the window list and the menu's stock actions; the rules
// checked after every step on where the sub-windows really lie, in what
// order, which has the keyboard and how far each is scrolled.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#ifdef ZORVAL_TEST_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

#include "desk_sequence.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "qt_app.h"
#include "qt_wait.h"

using namespace zorval;

namespace {

// The size of the frame's window as the X server has it: under a window
// manager, the size the window manager has given it, which Qt's own
// geometry reports only once its notice has come (Qt takes the size asked
// for at once). Elsewhere (offscreen, a build without libxcb) Qt's.
QSize sizeOnTheServer(QWidget* window) {
#ifdef ZORVAL_TEST_XCB
  auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                  ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
  if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
    xcb_get_geometry_reply_t* r =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(window->winId())), nullptr);
    if (r) {
      const QSize size(r->width, r->height);
      std::free(r);
      return size;
    }
  }
#endif
  return window->size();
}

class Replay {
 public:
  explicit Replay(uint32_t seed)
      : seed_(seed), steps_(test::makeSteps(seed, test::kSequenceSteps)), rng_(seed ^ 0x9e3779b9u) {
    q_.show();
    // Shown by the window manager, where there is one, before it is given
    // its size.
    test::until(
        [&] {
          const QWindow* window = q_.mainWindow()->windowHandle();
          return window && window->isExposed();
        },
        "the frame to show");
    q_.appendMenuItem(3, "&Janela", StockAction::None);
    q_.setWindowListMenu(3);
    QApplication::processEvents();
    // The menu bar takes its room from the area before the first step.
    frameTakes(QSize(1260, 900));
    q_.arrangeAsAtWait(WaitArrangement::Again);
    // The program waits from here on: the user's cascade, tile and new
    // frame sizes arrange its wait again as the frame does it.
    q_.holdAsAtWait(true);
    QApplication::processEvents();
  }

  // Runs the steps; "" when the rules held after each.
  std::string run() {
    if (!refused_.empty()) return "seed " + std::to_string(seed_) + ": the frame refused " + refused_ + "\n";
    test::Snapshot before = snapshot();
    for (const test::Step& s : steps_) {
      drawn_.clear();
      acted_ = -1;
      apply(s);
      QApplication::processEvents();
      done_ += "  " + s.text() + "\n";
      if (!refused_.empty())
        return "seed " + std::to_string(seed_) + ":\n" + done_ + "  => the frame refused " + refused_ + "\n";
      expectScrolls();
      test::Snapshot now = snapshot();
      if (std::string why = checker_.check(s, before, now); !why.empty())
        return "seed " + std::to_string(seed_) + " (ZORVAL_DESK_SEED=" + std::to_string(seed_) + " replays it):\n" + done_ + "  => " + why + "\n  before: " +
               test::describe(before) + "  after: " + test::describe(now);
      before = std::move(now);
    }
    return "";
  }

 private:
  QScrollArea* scrollOf(int win) {
    return qobject_cast<QScrollArea*>(q_.view(win)->parentWidget()->parentWidget());
  }
  std::vector<int> children() const { return test::childWindows(q_.desk()); }
  int userPick(uint32_t pick) const { return test::userPickOn(q_.desk(), pick); }
  Box boxOf(QMdiSubWindow* sub) const {
    const QSize area = q_.mdiArea()->viewport()->size();
    if (sub->isMaximized()) return Box{0, 0, area.width(), area.height()};
    const QRect r = sub->geometry();
    return Box{r.x(), r.y(), r.width(), r.height()};
  }

  test::Snapshot snapshot() {
    test::Snapshot s;
    const QSize area = q_.mdiArea()->viewport()->size();
    s.area = Box{0, 0, area.width(), area.height()};
    std::vector<int> handles = children();
    handles.push_back(kScreenWindow);
    for (QMdiSubWindow* sub : q_.mdiArea()->subWindowList(QMdiArea::StackingOrder))
      for (int h : handles)
        if (q_.subWindow(h) == sub && sub->isVisible()) s.stack.push_back(h);
    for (int h : s.stack) {
      QMdiSubWindow* sub = q_.subWindow(h);
      s.box[h] = boxOf(sub);
      // A minimised one by where it is restored to: its icon lies where the
      // area lines the icons up.
      if (sub->isMinimized()) {
        s.minimised.insert(h);
        s.box[h] = q_.desk().box(h);
      } else if (sub->isMaximized()) {
        s.maximised.insert(h);
      }
      if (q_.desk().squeezed(h)) s.squeezed.insert(h);
      if (q_.desk().isNew(h)) s.isNew.insert(h);
      if (names_.count(h)) s.name[h] = names_.at(h);
      if (h != kScreenWindow)
        s.scrollY[h] = scrollOf(h)->verticalScrollBar()->value() - q_.view(h)->scrollbackHeight();
    }
    s.active = q_.currentWindow();
    QScrollArea* screen = scrollOf(kScreenWindow);
    s.viewport = Box{screen->viewport()->mapTo(q_.mdiArea()->viewport(), QPoint(0, 0)).x(),
                     screen->viewport()->mapTo(q_.mdiArea()->viewport(), QPoint(0, 0)).y(),
                     screen->viewport()->width(), screen->viewport()->height()};
    s.scrollX = screen->horizontalScrollBar()->value();
    s.scrollYScreen = screen->verticalScrollBar()->value();
    s.waitingIn = ended_ ? -1 : (splash_ >= 0 ? splash_ : kScreenWindow);
    s.keep = q_.desk().keep();
    s.drawn = drawn_;
    s.acted = acted_;
    s.menu = menu_;
    s.titleHeight = q_.desk().titleHeight();
    return s;
  }

  void writeMenu() {
    q_.setActiveWindow(kScreenWindow);
    q_.clearScreen(false);
    for (int r = menu_.row1; r <= menu_.row2; ++r) {
      q_.setTextPosition(static_cast<int16_t>(r), static_cast<int16_t>(menu_.col1));
      q_.outText(std::string(static_cast<std::size_t>(menu_.col2 - menu_.col1 + 1), 'x'));
    }
  }
  // Drawn anew at the step's size, or at its own where the step gives none
  // (a rerun draws every window as it stands), and scrolled to the step's
  // row.
  void draw(int h, const test::Step& s) {
    q_.setActiveWindow(h);
    WindowConfig cfg = q_.windowConfig(h);
    if (s.a > 0 && s.b > 0) {
      if (s.d) q_.setWindowGeometry(h, 0, 0, s.a, s.b);
      cfg.pixelsX = s.a;
      cfg.pixelsY = s.b;
    }
    if (!q_.setWindowConfig(h, cfg))
      refused_ = "the drawing area " + std::to_string(cfg.pixelsX) + " x " + std::to_string(cfg.pixelsY) + " of window " +
                 std::to_string(h);
    q_.scrollWindowTo(h, s.c);
    expectScroll_[h] = s.c;
    drawn_.insert(h);
  }
  // The row a window is to show from: the one the program or the user last
  // scrolled it to, as far as its view goes now (a window made taller shows
  // more of its end, and the row again once made smaller).
  void expectScrolls() {
    for (auto it = expectScroll_.begin(); it != expectScroll_.end();) {
      if (!q_.desk().has(it->first)) {
        it = expectScroll_.erase(it);
        continue;
      }
      QMdiSubWindow* sub = q_.subWindow(it->first);
      int row = it->second;
      if (!sub->isMinimized() && sub->isVisible()) {
        const int most = scrollOf(it->first)->verticalScrollBar()->maximum() - q_.view(it->first)->scrollbackHeight();
        row = std::min(row, std::max(0, most));
      }
      checker_.programScroll(it->first, row);
      ++it;
    }
  }
  // The frame made `frame` large, and the step done once it has that size
  // and the desk the area it leaves: the window manager, where there is
  // one, gives the size when it gets to it, and each notice of it counts
  // (a later one would change the area in a later step). Never a fixed
  // time: as long as that takes.
  void frameTakes(QSize frame) {
    QMainWindow* main = q_.mainWindow();
    main->resize(frame);
    const std::string what = "the frame to take the size " + std::to_string(frame.width()) + " x " +
                             std::to_string(frame.height()) + " (seed " + std::to_string(seed_) + ")";
    test::until(
        [&] {
          if (sizeOnTheServer(main) != frame) return false;
          // The notices sent before the server had the size are read.
          QApplication::processEvents();
          const QSize area = q_.mdiArea()->viewport()->size();
          return main->size() == frame && q_.desk().area() == Box{0, 0, area.width(), area.height()};
        },
        what);
  }
  // The frame at a new size, as the user drags its corner; the program
  // waits, and the frame arranges its wait again as the desk says.
  void resizeArea(QSize frame) {
    frameTakes(frame);
    QApplication::processEvents();
  }
  void wait(WaitArrangement why) {
    QApplication::processEvents();
    q_.arrangeAsAtWait(why);
    QApplication::processEvents();
  }
  // The user's pick in the window list: entries are "&N title".
  void raise(int h) {
    const QString want = h == kScreenWindow ? QString() : QString::fromStdString(titles_.at(h));
    for (QAction* a : q_.menu(3)->actions()) {
      if (a->isSeparator() || !a->text().startsWith(QLatin1Char('&'))) continue;
      const QString text = a->text();
      if (text.mid(text.indexOf(QLatin1Char(' ')) + 1) == want) {
        a->trigger();
        return;
      }
    }
  }

  // A window opened under `name`, titled by its handle for the window list.
  int open(const std::string& name, const test::Step& s) {
    const int h = q_.openWindow(name);
    names_[h] = name;
    titles_[h] = "janela " + std::to_string(h);
    WindowConfig named;
    named.title = titles_[h];
    q_.setWindowConfig(h, named);
    draw(h, s);
    return h;
  }

  void apply(const test::Step& s) {
    if ((test::byProgram(s.kind) || s.kind == test::StepKind::End) && splash_ >= 0) {
      // The click the splash waited on: the program closes it.
      q_.closeWindow(splash_);
      splash_ = -1;
      q_.setActiveWindow(kScreenWindow);
    }
    const std::vector<int> kids = children();
    const int any = kids.empty() ? -1 : kids[s.pick % kids.size()];
    switch (s.kind) {
      case test::StepKind::Open:
        if (kids.size() < test::kMaxChildWindows) open("janela " + std::to_string(++opened_), s);
        break;
      case test::StepKind::Reopen:
        if (any >= 0) {
          const std::string name = names_.at(any);
          q_.closeWindow(any);
          names_.erase(any);
          titles_.erase(any);
          expectScroll_.erase(any);
          open(name, s);
        }
        break;
      case test::StepKind::Splash:
        splash_ = open("splash", s);
        q_.setActiveWindow(splash_);
        q_.focusWindow(splash_);
        wait(WaitArrangement::NewWait);
        break;
      case test::StepKind::Redraw:
        if (any >= 0) draw(any, s);
        break;
      case test::StepKind::Rerun:
        for (int h : kids) draw(h, s);
        menu_ = test::randomMenu(rng_);
        break;
      case test::StepKind::Close:
        if (any >= 0) {
          q_.closeWindow(any);
          expectScroll_.erase(any);
        }
        break;
      case test::StepKind::Menu:
        menu_ = test::randomMenu(rng_);
        break;
      case test::StepKind::Raise:
        raise(acted_ = userPick(s.pick));
        break;
      case test::StepKind::Drag: {
        const int h = userPick(s.pick);
        QMdiSubWindow* sub = q_.subWindow(h);
        if (sub->isMinimized() || sub->isMaximized()) break;
        acted_ = h;
        const QSize area = q_.mdiArea()->viewport()->size();
        QRect r = sub->geometry();
        if (s.c > 0) r.setSize(QSize(std::max(kMinShownWidth, area.width() * s.c / 1000),
                                     std::max(kMinShownHeight, area.height() * s.d / 1000)));
        r.moveTo((area.width() - r.width()) * s.a / 1000, (area.height() - r.height()) * s.b / 1000);
        sub->setGeometry(r);
        break;
      }
      case test::StepKind::Maximise: {
        const int h = userPick(s.pick);
        QMdiSubWindow* sub = q_.subWindow(h);
        if (sub->isMinimized()) break;
        acted_ = h;
        // The press on its title, where the maximise button is.
        QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, 4));
        QTest::mouseRelease(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, 4));
        sub->showMaximized();
        break;
      }
      case test::StepKind::Activate:
        // The keyboard given to a window as the area does it (Ctrl+Tab).
        if (q_.subWindow(userPick(s.pick))->isMinimized() ||
            q_.mdiArea()->activeSubWindow() == q_.subWindow(userPick(s.pick)))
          break;
        acted_ = userPick(s.pick);
        q_.mdiArea()->setActiveSubWindow(q_.subWindow(acted_));
        break;
      case test::StepKind::Scroll: {
        if (any < 0 || q_.subWindow(any)->isMinimized()) break;
        acted_ = any;
        QScrollBar* bar = scrollOf(any)->verticalScrollBar();
        // As the user drags the bar: the slider moves, the view follows. A
        // bar that does not move (the view shows it all, or the slider is
        // there already) leaves the row the program scrolled to.
        const int was = bar->value();
        bar->setSliderPosition(std::min(bar->maximum(), q_.view(any)->scrollbackHeight() + s.a));
        QApplication::processEvents();
        if (bar->value() != was) expectScroll_[any] = bar->value() - q_.view(any)->scrollbackHeight();
        break;
      }
      case test::StepKind::Minimise: {
        const int h = userPick(s.pick);
        q_.subWindow(acted_ = h)->showMinimized();
        break;
      }
      case test::StepKind::Restore: {
        const int h = userPick(s.pick);
        QMdiSubWindow* sub = q_.subWindow(h);
        if (!sub->isMinimized() && !sub->isMaximized()) break;
        acted_ = h;
        // The press on its title, where the restore button is.
        QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(std::min(sub->width() / 3, 40), 4));
        QTest::mouseRelease(sub, Qt::LeftButton, {}, QPoint(std::min(sub->width() / 3, 40), 4));
        sub->showNormal();
        break;
      }
      case test::StepKind::Cascade:
        q_.runStockAction(StockAction::Cascade);
        QApplication::processEvents();
        break;
      case test::StepKind::Tile:
        q_.runStockAction(StockAction::Tile);
        QApplication::processEvents();
        break;
      case test::StepKind::Resize: {
        const QSize area = q_.mdiArea()->viewport()->size();
        const QSize frame = q_.mainWindow()->size();
        resizeArea(frame - area + QSize(s.a, s.b));
        // Then back to the size it had.
        if (s.c) resizeArea(frame);
        break;
      }
      case test::StepKind::End: {
        ended_ = true;
        QTimer::singleShot(50, [] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
        });
        q_.askClose(0);
        break;
      }
    }
    if (test::byProgram(s.kind) && s.kind != test::StepKind::Splash) {
      writeMenu();
      q_.setActiveWindow(kScreenWindow);
      q_.focusWindow(kScreenWindow);
      wait(WaitArrangement::NewWait);
    }
  }

  uint32_t seed_;
  std::vector<test::Step> steps_;
  test::Rng rng_;
  QtFrame q_;
  std::map<int, std::string> names_, titles_;
  int opened_ = 0;
  int splash_ = -1;
  test::Menu menu_;
  test::Checker checker_;
  std::set<int> drawn_;
  std::map<int, int> expectScroll_;
  std::string refused_;
  int acted_ = -1;
  bool ended_ = false;
  std::string done_;
};

// The first seeds of the desk's sequences, in parts that run side by side
// (on X each in a CTest test of its own: tests/frame/qt/CMakeLists.txt
// names the twenty); ZORVAL_DESK_SEED=N replays sequence N alone and
// ZORVAL_DESK_SEEDS=A-B the sequences A to B (both in the first part), each
// failure printed.
constexpr uint32_t kSeedsPerPart = 5;
constexpr uint32_t kParts = 20;

std::pair<uint32_t, uint32_t> seedsAsked() {
  if (const uint32_t one = test::seedFromEnvironment(); one != 0) return {one, one};
  const char* v = std::getenv("ZORVAL_DESK_SEEDS");
  if (!v) return {0, 0};
  char* end = nullptr;
  const auto first = static_cast<uint32_t>(std::strtoul(v, &end, 10));
  const auto last = *end == '-' ? static_cast<uint32_t>(std::strtoul(end + 1, nullptr, 10)) : first;
  return {first, last};
}

class QtFrameSequences : public ::testing::TestWithParam<uint32_t> {};

TEST_P(QtFrameSequences, TheRulesHoldOnTheDesktopAfterEveryStep) {
  test::ensureQtApp();
  const uint32_t part = GetParam();
  auto [first, last] = seedsAsked();
  if (first != 0 && part != 0) return;
  if (first == 0) {
    first = 1 + part * kSeedsPerPart;
    last = (part + 1) * kSeedsPerPart;
  }
  int failed = 0;
  for (uint32_t seed = first; seed <= last; ++seed) {
    Replay replay(seed);
    const std::string why = replay.run();
    if (why.empty()) continue;
    ++failed;
    ADD_FAILURE() << why;
  }
  EXPECT_EQ(failed, 0) << "of the sequences " << first << " to " << last;
}

INSTANTIATE_TEST_SUITE_P(Seeds, QtFrameSequences, ::testing::Range(0u, kParts));

}  // namespace
