#include "frame/qt/qt_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QLocale>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScreen>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <type_traits>

#include "frame/desk.h"
#include "frame/qt/surface.h"
#include "frame/qt/surface_view.h"

namespace zorval {

using qt::fromCp1252;
using qt::toCp1252;

namespace {

// The frame window tells the frame when the user closes it, and passes on
// the keys no window took.
class MainWindow : public QMainWindow {
 public:
  std::function<void()> closing;
  std::function<void(QKeyEvent*)> key;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closing) closing();
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (key) key(event);
  }
};

// Child windows live as long as their units: the user cannot close them.
// A press on a window's frame or title brings it to the front, also when it
// is the active window kept behind windows the program has just opened.
// A left press in the part of a window's view its drawing area does not
// fill (the grey right of and below the text) is a press in the window too.
class BesidePress : public QObject {
 public:
  std::function<void(QWidget* viewport, QMouseEvent* event)> pressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && pressed)
      if (auto* viewport = qobject_cast<QWidget*>(watched)) pressed(viewport, static_cast<QMouseEvent*>(event));
    return false;
  }
};

// A view whose drawing area fits the room its window gives shows no scroll
// bar: once both bars have shown (in a smaller frame), each would otherwise
// keep the other, though the window has grown back to the drawing's size.
void fitScrollBars(QScrollArea* scroll) {
  const QWidget* inner = scroll->widget();
  if (!inner) return;
  const QSize room = scroll->maximumViewportSize();
  const bool fits = inner->width() <= room.width() && inner->height() <= room.height();
  const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  if (scroll->horizontalScrollBarPolicy() != policy) scroll->setHorizontalScrollBarPolicy(policy);
  if (scroll->verticalScrollBarPolicy() != policy) scroll->setVerticalScrollBarPolicy(policy);
}

class FitBars : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      if (auto* scroll = qobject_cast<QScrollArea*>(watched)) fitScrollBars(scroll);
    return false;
  }
};

class CloseGuard : public QObject {
 public:
  std::function<void(QMdiSubWindow*)> pressed;
  std::function<void()> resized;  // the area the windows share
  std::function<void(QMdiSubWindow*)> stateChanged;  // minimised, maximised, restored
  std::function<void(QMdiSubWindow*)> moved;         // moved or resized

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && !qobject_cast<QMdiSubWindow*>(watched)) {
      if (resized) resized();
      return false;
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && moved) moved(sub);
      return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && pressed) pressed(sub);
      return false;
    }
    if (event->type() == QEvent::WindowStateChange) {
      // Minimised, maximised or restored; not the activation the area
      // also marks in the state.
      constexpr Qt::WindowStates kShape = Qt::WindowMinimized | Qt::WindowMaximized;
      auto* sub = qobject_cast<QMdiSubWindow*>(watched);
      const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (sub && stateChanged && (was & kShape) != (sub->windowState() & kShape)) stateChanged(sub);
      return false;
    }
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    return true;
  }
};

QString shownTitle(const std::string& title) {
  std::string t = title;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return fromCp1252(t);
}

// The name "Gravar" offers for a window: its whole title, each run of
// characters that a file name cannot hold (a folder separator would cut
// "Balanco hidrico (mm/dia)" at its "/"; the rest are refused where the data
// folder may end up, on a Windows share) made one "-", and no blanks or dots
// at either end.
QString offeredFileName(const QString& title) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString name;
  bool replaced = false;
  for (QChar ch : title) {
    if (kRefused.contains(ch) || ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
      if (!replaced) name += QLatin1Char('-');
      replaced = true;
    } else {
      name += ch;
      replaced = false;
    }
  }
  auto strip = [](QChar ch) { return ch.isSpace() || ch == QLatin1Char('.'); };
  qsizetype first = 0, last = name.size();
  while (first < last && strip(name[first])) ++first;
  while (last > first && strip(name[last - 1])) --last;
  name = name.mid(first, last - first);
  return name.isEmpty() ? QStringLiteral("janela") : name;
}

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The key state of a click: the frame's flags for the left button (1),
// shift (4) and control (8).
int32_t keyState(Qt::KeyboardModifiers mods) {
  int32_t state = 1;
  if (mods & Qt::ShiftModifier) state |= 4;
  if (mods & Qt::ControlModifier) state |= 8;
  return state;
}

}  // namespace

struct QtFrame::Window {
  qt::Surface surface;
  qt::SurfaceView* view = nullptr;
  QScrollArea* scroll = nullptr;
  QMdiSubWindow* sub = nullptr;
  std::vector<Rgb> palette;
  bool dirty = false;  // changed since its view was last refreshed
  // Shown: a child window is shown once the desk has placed it, when the
  // program next waits, drawn whole.
  bool revealed = false;
};

struct QtFrame::Gui {
  MainWindow* main = nullptr;  // owned below
  std::unique_ptr<MainWindow> mainOwner;
  QMdiArea* mdi = nullptr;
  QObject bridge;  // target of the calls carried from the logic thread
  CloseGuard guard;
  BesidePress beside;
  FitBars fitBars;
  std::map<int, std::unique_ptr<Window>> windows;
  int active = kScreenWindow;
  int nextHandle = 1;
  std::map<int, QMenu*> menus;
  int listMenu = 0;
  std::vector<QAction*> listActions;
  // The keyboard read in progress.
  int readWin = -1;
  std::string typed;
  std::vector<qt::Surface::Place> typedPlaces;
  // Views are refreshed at most once a frame time while the logic draws, so
  // that a window of 2000 lines is not repainted 2000 times.
  QTimer repaint;
  // Where the windows lie and in what order; the rules that place them.
  std::unique_ptr<Desk> desk;
  bool ordering = false;          // the desk is being applied
  bool programActivating = false; // the program activates a window
  // The window the program waits in (-1: none), and whether for a line.
  int waitWin = -1;
  bool waitReading = false;
  // The program scrolls a window (the user's scrolling is told apart).
  bool programScrolling = false;
};

// --- Carrying calls to the GUI thread -------------------------------------------

void QtFrame::frameGone() const { throw FrameClosed(); }

void QtFrame::takePostError() const {
  if (!postError_) return;
  std::exception_ptr e = postError_;
  postError_ = nullptr;
  std::rethrow_exception(e);
}

// Calls without a result do not wait for the GUI thread, which keeps a
// window of 2000 lines or a graph of 5000 points quick to draw; they run in
// the order posted, before any later call, and a failure among them is
// thrown at the next call that waits. Only a long run of them waits, so that
// the queue stays short.
template <class F>
void QtFrame::post(F f, bool mayThrow) {
  if (QThread::currentThread() == guiThread_) {
    f();
    return;
  }
  {
    std::unique_lock lk(mu_);
    if (closed_) {
      if (mayThrow && std::uncaught_exceptions() == 0) frameGone();
      return;
    }
    if (mayThrow && std::uncaught_exceptions() == 0) takePostError();
    if (posted_ > kMaxPosted) cv_.wait(lk, [&] { return posted_ < kMaxPosted / 4 || closed_; });
    ++posted_;
  }
  QMetaObject::invokeMethod(
      &gui_->bridge,
      [this, f = std::move(f)]() mutable {
        {
          std::lock_guard lk(mu_);
          --posted_;
          if (closed_) return;
        }
        try {
          f();
        } catch (...) {
          std::lock_guard lk(mu_);
          if (!postError_) postError_ = std::current_exception();
        }
        cv_.notify_all();
      },
      Qt::QueuedConnection);
}

template <class F>
auto QtFrame::onGui(F f, bool mayThrow) const -> decltype(f()) {
  using R = decltype(f());
  if (QThread::currentThread() == guiThread_) return f();
  struct State {
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<R>, char, std::optional<R>> value;
  };
  auto gone = [&]() -> R {
    if (mayThrow && std::uncaught_exceptions() == 0) frameGone();
    if constexpr (!std::is_void_v<R>) return R{};
  };
  auto st = std::make_shared<State>();
  {
    std::lock_guard lk(mu_);
    if (closed_) return gone();
  }
  QMetaObject::invokeMethod(
      &gui_->bridge,
      [this, st, f]() mutable {
        {
          std::lock_guard lk(mu_);
          if (closed_) return;  // the caller has gone; its arguments with it
        }
        try {
          if constexpr (std::is_void_v<R>)
            f();
          else
            st->value = f();
        } catch (...) {
          st->error = std::current_exception();
        }
        {
          std::lock_guard lk(mu_);
          st->done = true;
        }
        cv_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lk(mu_);
  cv_.wait(lk, [&] { return st->done || closed_; });
  if (!st->done) {
    lk.unlock();
    return gone();
  }
  if (mayThrow && std::uncaught_exceptions() == 0) takePostError();
  lk.unlock();
  if (st->error) std::rethrow_exception(st->error);
  if constexpr (!std::is_void_v<R>) return std::move(*st->value);
}

// --- Frame window ------------------------------------------------------------------

QtFrame::QtFrame() : gui_(std::make_unique<Gui>()), guiThread_(QThread::currentThread()) {
  gui_->mainOwner = std::make_unique<MainWindow>();
  gui_->main = gui_->mainOwner.get();
  gui_->main->setWindowTitle(QStringLiteral("ZORVAL"));
  gui_->repaint.setSingleShot(true);
  gui_->repaint.setInterval(15);
  QObject::connect(&gui_->repaint, &QTimer::timeout, &gui_->bridge, [this] { refreshLive(); });
  gui_->main->closing = [this] {
    shutdown();
    QCoreApplication::quit();
  };
  gui_->main->key = [this](QKeyEvent* e) { deliverKey(e); };
  gui_->mdi = new QMdiArea;
  gui_->mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  gui_->mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  gui_->main->setCentralWidget(gui_->mdi);
  gui_->main->resize(800, 600);
  // A window given the focus does not make the others maximised.
  gui_->mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  gui_->desk = std::make_unique<Desk>(Box{0, 0, room().width(), room().height()}, titleStep());
  gui_->guard.pressed = [this](QMdiSubWindow* sub) { userRaise(handleOf(sub)); };
  // The user minimised, maximised or restored a window (the frame's own
  // changes are told apart): the keyboard leaves a window minimised for the
  // screen window, and a window maximised keeps its place in the desk's
  // order (the splash waited in stays in front of it).
  // The user's drag or resize is the desk's at once: the window is no longer
  // one sent behind for want of room, and its title is the user's doing.
  gui_->guard.moved = [this](QMdiSubWindow* sub) {
    if (gui_->ordering || gui_->programActivating) return;
    const int h = handleOf(sub);
    auto it = gui_->windows.find(h);
    if (it == gui_->windows.end() || !it->second->revealed || sub->isMinimized() || !gui_->desk->has(h)) return;
    readDesk();
  };
  gui_->guard.stateChanged = [this](QMdiSubWindow* sub) {
    if (gui_->ordering || handleOf(sub) < 0) return;
    // Once the sub-window has acted on its new state: it raises itself.
    QTimer::singleShot(0, &gui_->bridge, [this] {
      if (gui_->ordering) return;
      readDesk();
      applyDesk(false);
    });
  };
  gui_->guard.resized = [this] {
    // The frame took a new size: every window inside it, every title in
    // sight, once the area has settled.
    QTimer::singleShot(0, &gui_->bridge, [this] {
      const Box area{0, 0, room().width(), room().height()};
      if (gui_->ordering || area == gui_->desk->area()) return;
      readDesk();
      gui_->desk->setArea(area);
      applyDesk(false);
      afterUserArranged();
    });
  };
  gui_->mdi->viewport()->installEventFilter(&gui_->guard);
  gui_->beside.pressed = [this](QWidget* viewport, QMouseEvent* e) {
    for (auto& [h, w] : gui_->windows) {
      if (w->scroll->viewport() != viewport) continue;
      const int handle = h;
      userRaise(handle);
      // Where the press lies from the drawing area's top-left corner: past
      // its last column or row, or in the rows scrolled off its top.
      const QPoint at = w->view->mapFrom(viewport, e->position().toPoint());
      if (e->button() == Qt::LeftButton)
        deliverClick(handle, QPoint(at.x(), at.y() - w->view->scrollbackHeight()), e->modifiers());
      return;
    }
  };
  addWindow(kScreenWindow, "");
  QObject::connect(gui_->mdi, &QMdiArea::subWindowActivated, &gui_->bridge, [this](QMdiSubWindow* sub) {
    // The area raises the window it activates and may reorder the others:
    // the desk's order stands. A child the user activates (from the
    // keyboard) comes to the front; the screen window comes forward only by
    // the user's press or its entry in the window list.
    if (sub && !gui_->ordering && !gui_->programActivating) {
      const int h = handleOf(sub);
      readDesk();
      // The area activates a window it minimises: that is the user's
      // minimising (the keyboard goes to the screen window), not a raise.
      if (h != kScreenWindow && h >= 0 && !sub->isMinimized())
        gui_->desk->userRaise(h);
      else if (h == kScreenWindow)
        gui_->desk->userActivate(h);
      QTimer::singleShot(0, &gui_->bridge, [this] {
        readDesk();
        applyDesk(false);
      });
    }
    if (gui_->menus.count(gui_->listMenu)) rebuildWindowList();
  });
}

QtFrame::~QtFrame() {
  shutdown();
  gui_->programActivating = true;
  gui_->ordering = true;
  // Sub-windows go before the surfaces their views paint.
  for (auto& [h, w] : gui_->windows) {
    for (QScrollBar* bar : {w->scroll->verticalScrollBar(), w->scroll->horizontalScrollBar()})
      bar->disconnect(&gui_->bridge);
    gui_->mdi->removeSubWindow(w->sub);
    delete w->sub;
    w->sub = nullptr;
  }
  gui_->mainOwner.reset();
}

void QtFrame::show() {
  gui_->main->show();
  readDesk();
  gui_->desk->setArea(Box{0, 0, room().width(), room().height()});
  applyDesk(false);
  focusWindow(kScreenWindow);
}

void QtFrame::closeFrame() { gui_->main->close(); }

void QtFrame::shutdown() {
  {
    std::lock_guard lk(mu_);
    closed_ = true;
    waiting_ = Waiting::Nothing;
  }
  cv_.notify_all();
}

bool QtFrame::isClosed() const {
  std::lock_guard lk(mu_);
  return closed_;
}

QtFrame::Waiting QtFrame::waitingFor() const {
  std::lock_guard lk(mu_);
  return inputReady_ ? Waiting::Nothing : waiting_;
}

QMainWindow* QtFrame::mainWindow() const { return gui_->main; }
QMdiArea* QtFrame::mdiArea() const { return gui_->mdi; }
QMdiSubWindow* QtFrame::subWindow(int w) const { return win(w).sub; }
qt::SurfaceView* QtFrame::view(int w) const { return win(w).view; }
const QImage& QtFrame::windowImage(int w) const { return win(w).surface.image(); }
std::string QtFrame::rowText(int w, int row) const { return rtrim(win(w).surface.rowText(row)); }
Rgb QtFrame::textColorAt(int w, int row, int col) const { return win(w).surface.cell(row, col).fg; }
Rgb QtFrame::backgroundAt(int w, int row, int col) const { return win(w).surface.cell(row, col).bg; }
int QtFrame::scrollbackRows(int w) const { return static_cast<int>(win(w).surface.scrollback().size()); }

std::vector<std::string> QtFrame::menuTitles() const {
  std::vector<std::string> titles;
  for (QAction* a : gui_->main->menuBar()->actions()) titles.push_back(toCp1252(a->text()));
  return titles;
}

QMenu* QtFrame::menu(int number) const {
  auto it = gui_->menus.find(number);
  return it == gui_->menus.end() ? nullptr : it->second;
}

QtFrame::Window& QtFrame::win(int w) const {
  auto it = gui_->windows.find(w);
  if (it == gui_->windows.end()) throw std::logic_error("window " + std::to_string(w) + " is not open");
  return *it->second;
}

QtFrame::Window& QtFrame::active() const { return win(gui_->active); }

void QtFrame::changed(Window& w) const {
  w.dirty = true;
  if (!gui_->repaint.isActive()) gui_->repaint.start();
}

void QtFrame::refreshViews() const {
  gui_->repaint.stop();
  for (auto& [h, w] : gui_->windows) {
    if (!w->dirty) continue;
    w->dirty = false;
    w->view->refresh();
  }
}

// While the program draws: a window it has opened or is drawing anew is
// shown once it is whole, when the program next waits; the others (the
// screen window's messages) as they come.
void QtFrame::refreshLive() const {
  for (auto& [h, w] : gui_->windows) {
    if (!w->dirty || !w->revealed || gui_->desk->drawnAnew(h)) continue;
    w->dirty = false;
    w->view->refresh();
  }
}

// The place asked is taken from the top-left corner of the screen's free
// area, and the size is most of that area, whatever size is asked: a fixed
// 800 x 600 frame on a large screen cuts the windows it holds (a report is
// 740 pixels wide, the screen window 800), and a larger one on a small
// screen runs past its edges. A tenth of each side is left for the window's
// own borders and title.
void QtFrame::setFrameGeometry(int x, int y, int width, int height) {
  post([=, this] {
    QScreen* screen = gui_->main->screen() ? gui_->main->screen() : QGuiApplication::primaryScreen();
    QRect free = screen ? screen->availableGeometry() : QRect();
    if (free.width() < 200 || free.height() < 200) {
      gui_->main->move(x, y);
      gui_->main->resize(width, height);
      return;
    }
    const QSize size(free.width() * 9 / 10, free.height() * 9 / 10);
    gui_->main->move(free.topLeft() + QPoint(std::clamp(x, 0, free.width() - size.width()),
                                             std::clamp(y, 0, free.height() - size.height())));
    gui_->main->resize(size);
  });
}

// --- Placing child windows -------------------------------------------------------------

QSize QtFrame::room() const {
  QSize r = gui_->mdi->viewport()->size();
  if (!gui_->main->isVisible() || r.width() < 100 || r.height() < 100) r = QSize(780, 520);
  return r;
}

// The size of a sub-window whose drawing area is `inner`: the title bar, the
// borders and the scroll area's frame come on top. When the area cannot take
// one side whole, the scroll bar of that side takes room across the other,
// which gets it on top where the area has it, so that only one bar shows.
QSize QtFrame::outerSize(const Window& w, QSize inner) const {
  // A window not shown yet has the chrome of the screen window, which is.
  auto screen = gui_->windows.find(kScreenWindow);
  const Window& shown = w.revealed || screen == gui_->windows.end() ? w : *screen->second;
  if (QLayout* layout = shown.sub->layout()) layout->activate();
  const QSize chrome = shown.sub->size() - shown.scroll->size();
  const int border = 2 * w.scroll->frameWidth();
  QSize outer = inner + chrome + QSize(border, border);
  const QSize area = room();
  const int bar = w.scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (outer.height() > area.height()) outer.rwidth() += bar;
  if (outer.width() > area.width()) outer.rheight() += bar;
  return outer;
}

namespace {
Box boxOf(const QRect& r) { return Box{r.x(), r.y(), r.width(), r.height()}; }
QRect rectOf(const Box& b) { return QRect(b.x, b.y, b.w, b.h); }
}  // namespace

int QtFrame::handleOf(const QMdiSubWindow* sub) const {
  for (auto& [h, w] : gui_->windows)
    if (w->sub == sub) return h;
  return -1;
}

void QtFrame::readDesk() {
  Desk& desk = *gui_->desk;
  const Box area{0, 0, room().width(), room().height()};
  for (auto& [h, w] : gui_->windows) {
    if (!w->revealed || !desk.has(h)) continue;
    const bool minimised = w->sub->isMinimized();
    desk.setMinimised(h, minimised);
    // A minimised window keeps the place it had, for when it is restored.
    if (minimised) continue;
    const Box now = w->sub->isMaximized() ? area : boxOf(w->sub->geometry());
    if (now != desk.box(h)) desk.userMove(h, now);
  }
}

void QtFrame::applyDesk(bool reveal) {
  placeAsDesk(reveal);
  // Showing, restoring or raising a window does not give it the keyboard: it
  // stays where the program gave it or the user took it last.
  giveKeyboard();
}

void QtFrame::placeAsDesk(bool reveal) {
  if (gui_->ordering) return;
  gui_->ordering = true;
  Desk& desk = *gui_->desk;
  const Box area{0, 0, room().width(), room().height()};
  for (auto& [h, w] : gui_->windows) {
    if (!desk.has(h)) continue;
    QMdiSubWindow* sub = w->sub;
    const Box b = desk.box(h);
    // Shown for the first time, drawn whole; minimised where it takes the
    // place of one the user had minimised.
    const bool first = reveal && !w->revealed;
    if (first) {
      w->dirty = false;
      w->view->refresh();
      w->revealed = true;
    }
    const bool minimised = desk.minimised(h);
    bool restored = first;
    if (minimised) {
      if (first) {
        sub->setGeometry(rectOf(b));
        sub->showMinimized();
      }
    } else {
      if (w->revealed && sub->isMinimized()) {
        sub->showNormal();
        restored = true;
      }
      // A maximised window that keeps the whole area stays maximised.
      if (!(sub->isMaximized() && b == area)) {
        if (sub->isMaximized()) sub->showNormal();
        if (sub->geometry() != rectOf(b)) sub->setGeometry(rectOf(b));
      }
      if (first) sub->show();
    }
    // A window shown again shows from the row the program or the user last
    // scrolled it to (the first line of the newest report).
    if (restored && !minimised && h != kScreenWindow) applyScroll(h);
  }
  // In the desk's order; the row of minimised windows stays in sight.
  for (bool minimised : {false, true})
    for (int h : desk.stack()) {
      auto it = gui_->windows.find(h);
      if (it != gui_->windows.end() && it->second->revealed && it->second->sub->isMinimized() == minimised)
        it->second->sub->raise();
    }
  gui_->ordering = false;
}

void QtFrame::giveKeyboard() {
  auto focused = gui_->windows.find(gui_->desk->active());
  if (focused == gui_->windows.end() || !focused->second->revealed || focused->second->sub->isMinimized() ||
      gui_->mdi->activeSubWindow() == focused->second->sub)
    return;
  activateByProgram(focused->second->sub);
  focused->second->view->setFocus();
}

void QtFrame::activateByProgram(QMdiSubWindow* sub) {
  const bool was = gui_->programActivating;
  gui_->programActivating = true;
  gui_->mdi->setActiveSubWindow(sub);
  gui_->programActivating = was;
  // The area raises what it activates: the desk's order stands.
  const bool ordering = gui_->ordering;
  gui_->ordering = false;
  placeAsDesk(false);
  gui_->ordering = ordering;
}

void QtFrame::userRaise(int handle) {
  if (handle < 0 || !gui_->windows.count(handle)) return;
  readDesk();
  gui_->desk->userRaise(handle);
  applyDesk(false);
}

Box QtFrame::waitedText(bool reading) {
  Window& screen = win(kScreenWindow);
  if (screen.sub->isMinimized() || !screen.revealed) return Box{};
  const qt::Surface& surface = screen.surface;
  const TextPos at = surface.position();
  const int row = at.row, col = at.col;
  QScrollBar* v = screen.scroll->verticalScrollBar();
  QScrollBar* hbar = screen.scroll->horizontalScrollBar();
  QWidget* viewport = gui_->mdi->viewport();
  TextView tv;
  tv.viewport = boxOf(QRect(screen.scroll->viewport()->mapTo(viewport, QPoint(0, 0)), screen.scroll->viewport()->size()));
  tv.scrollX = hbar->value();
  tv.scrollY = v->value();
  tv.contentWidth = screen.view->width();
  tv.contentHeight = screen.view->height();
  tv.firstRowY = screen.view->scrollbackHeight();
  tv.cellWidth = kCellWidth;
  tv.cellHeight = kCellHeight;
  const WaitedText found = findWaitedText(
      tv, Box{0, 0, room().width(), room().height()}, surface.rows(), [&](int r) { return surface.rowText(r); },
      reading ? &row : nullptr, reading ? &col : nullptr);
  // The screen window scrolled to the text, its end first when not all of it
  // fits (where the question is asked), from its first column.
  v->setValue(found.scrollY);
  hbar->setValue(found.scrollX);
  gui_->desk->setScroll(kScreenWindow, hbar->value(), v->value());
  if (v->value() != found.scrollY || hbar->value() != found.scrollX) {
    // The bars have not taken the view's size yet: where the text shows now.
    tv.scrollX = hbar->value();
    tv.scrollY = v->value();
    const Box text{tv.viewport.x + (found.span.col1 - 1) * kCellWidth - tv.scrollX,
                   tv.viewport.y + tv.firstRowY + (found.span.row1 - 1) * kCellHeight - tv.scrollY,
                   (found.span.col2 - found.span.col1 + 1) * kCellWidth,
                   (found.span.row2 - found.span.row1 + 1) * kCellHeight};
    return text.intersected(tv.viewport).intersected(Box{0, 0, room().width(), room().height()});
  }
  return found.box;
}

void QtFrame::scrollAsDesk(int h) {
  auto found = gui_->windows.find(h);
  if (found == gui_->windows.end() || found->second->sub->isMinimized()) return;
  Window& c = *found->second;
  const bool was = gui_->programScrolling;
  gui_->programScrolling = true;
  c.scroll->verticalScrollBar()->setValue(c.view->scrollbackHeight() + gui_->desk->scrollY(h));
  c.scroll->horizontalScrollBar()->setValue(gui_->desk->scrollX(h));
  gui_->programScrolling = was;
}

void QtFrame::applyScroll(int h) {
  auto it = gui_->windows.find(h);
  if (it == gui_->windows.end()) return;
  it->second->view->refresh();
  scrollAsDesk(h);
  // The scroll bar takes the view's new height once the area has laid it out.
  QTimer::singleShot(0, &gui_->bridge, [this, h] { scrollAsDesk(h); });
}

// The program waits: the text it waits on is kept clear of the child windows
// (the desk's rules); the windows opened since are shown, placed. A child
// window it waits in comes to the front instead.
void QtFrame::arrangeForWait(int w, bool reading, bool again) {
  if (!gui_->windows.count(w)) return;
  gui_->waitWin = w;
  gui_->waitReading = reading;
  readDesk();
  gui_->desk->arrangeForWait(w, again, [&] {
    // Shown again by a new wait: restored in the area first, and laid out at
    // its place, so that its view is measured where it shows.
    Window& screen = win(kScreenWindow);
    if (screen.sub->isMinimized()) applyDesk(false);
    if (QLayout* layout = screen.sub->layout()) layout->activate();
    return waitedText(reading);
  });
  applyDesk(true);
}

void QtFrame::arrangeAsAtWait(bool again) {
  refreshViews();
  const int waitWin = gui_->waitWin;
  const bool waitReading = gui_->waitReading;
  arrangeForWait(gui_->active, false, again);
  gui_->waitWin = waitWin;
  gui_->waitReading = waitReading;
}

const Desk& QtFrame::desk() const { return *gui_->desk; }

// After the user's cascade or tile, while the program waits: its question in
// sight at once.
void QtFrame::afterUserArranged() {
  bool waiting;
  {
    std::lock_guard lk(mu_);
    waiting = waiting_ != Waiting::Nothing && !inputReady_;
  }
  if (waiting && gui_->waitWin >= 0) arrangeForWait(gui_->waitWin, gui_->waitReading, true);
}

// --- Menu bar ---------------------------------------------------------------------------

void QtFrame::appendMenuItem(int number, const std::string& text, StockAction action) {
  post([=, this] {
    QString label = fromCp1252(text);
    auto it = gui_->menus.find(number);
    if (it == gui_->menus.end()) {
      auto* m = new QMenu(label, gui_->main);
      auto next = gui_->menus.upper_bound(number);
      if (next != gui_->menus.end())
        gui_->main->menuBar()->insertMenu(next->second->menuAction(), m);
      else
        gui_->main->menuBar()->addMenu(m);
      gui_->menus[number] = m;
      QObject::connect(m, &QMenu::aboutToShow, &gui_->bridge, [this, number] {
        if (number == gui_->listMenu) rebuildWindowList();
      });
      rebuildWindowList();
      return;
    }
    QMenu* m = it->second;
    // The window list stays at the end of its menu.
    for (QAction* a : gui_->listActions) delete a;
    gui_->listActions.clear();
    if (action == StockAction::Separator) {
      m->addSeparator();
    } else {
      QAction* a = m->addAction(label);
      if (action != StockAction::None)
        QObject::connect(a, &QAction::triggered, &gui_->bridge, [this, action] { runStockAction(action); });
    }
    rebuildWindowList();
  });
}

void QtFrame::setWindowListMenu(int number) {
  post([=, this] {
    gui_->listMenu = number;
    rebuildWindowList();
  });
}

// Two windows never go by one name: one whose title an open window opened
// before it has too is told apart by its number among them, " (2)" on.
QString QtFrame::namedTitle(int handle) const {
  auto it = gui_->windows.find(handle);
  if (it == gui_->windows.end()) return {};
  const QString title = shownTitle(it->second->surface.title());
  int same = 1;
  for (auto& [h, w] : gui_->windows)
    if (h < handle && shownTitle(w->surface.title()) == title) ++same;
  return same == 1 ? title : QStringLiteral("%1 (%2)").arg(title).arg(same);
}

void QtFrame::rebuildWindowList() {
  for (auto& [handle, w] : gui_->windows)
    if (w->sub && w->sub->windowTitle() != namedTitle(handle)) w->sub->setWindowTitle(namedTitle(handle));
  for (QAction* a : gui_->listActions) delete a;
  gui_->listActions.clear();
  auto it = gui_->menus.find(gui_->listMenu);
  if (it == gui_->menus.end()) return;
  QMenu* m = it->second;
  gui_->listActions.push_back(m->addSeparator());
  int n = 1;
  for (auto& [handle, w] : gui_->windows) {
    QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(n++).arg(namedTitle(handle)));
    a->setCheckable(true);
    a->setChecked(gui_->mdi->activeSubWindow() == w->sub);
    int h = handle;
    QObject::connect(a, &QAction::triggered, &gui_->bridge, [this, h] {
      auto found = gui_->windows.find(h);
      if (found == gui_->windows.end()) return;
      // Shown, restored when minimised, in front, the screen window too; one
      // still being drawn is shown as it stands, with the others opened since.
      if (!found->second->revealed) {
        refreshViews();
        applyDesk(true);
      }
      userRaise(h);
      activateByProgram(found->second->sub);
      found->second->view->setFocus();
    });
    gui_->listActions.push_back(a);
  }
}

int QtFrame::currentWindow() const {
  QMdiSubWindow* sub = gui_->mdi->activeSubWindow();
  for (auto& [h, w] : gui_->windows)
    if (w->sub == sub) return h;
  return gui_->active;
}

void QtFrame::runStockAction(StockAction action) {
  int cur = currentWindow();
  Window& w = win(cur);
  switch (action) {
    case StockAction::Print: {
      QPrinter printer(QPrinter::HighResolution);
      QPrintDialog dialog(&printer, gui_->main);
      if (dialog.exec() == QDialog::Accepted) printWindow(cur, printer);
      break;
    }
    case StockAction::Save: {
      const QString text = QStringLiteral("Texto (*.txt)"), png = QStringLiteral("Imagem PNG (*.png)"),
                    bmp = QStringLiteral("Imagem BMP (*.bmp)");
      // A window of text offers text first; a picture offers only pictures.
      const bool givesText = w.surface.givesText();
      QString chosen = givesText ? text : png;
      const QString filters = givesText ? text + QStringLiteral(";;") + png + QStringLiteral(";;") + bmp
                                        : png + QStringLiteral(";;") + bmp;
      QString path = QFileDialog::getSaveFileName(gui_->main, QStringLiteral("Gravar"),
                                                  offeredFileName(shownTitle(w.surface.title())), filters, &chosen);
      if (path.isEmpty()) break;
      if (QFileInfo(path).suffix().isEmpty())
        path += chosen == png ? QStringLiteral(".png") : chosen == bmp ? QStringLiteral(".bmp") : QStringLiteral(".txt");
      QString why;
      if (!saveWindow(cur, path, &why)) QMessageBox::warning(gui_->main, QStringLiteral("Gravar"), why);
      break;
    }
    case StockAction::Exit:
      closeFrame();
      break;
    case StockAction::SelectText:
      w.view->startSelection(qt::SurfaceView::Select::Text);
      break;
    case StockAction::SelectGraphics:
      w.view->startSelection(qt::SurfaceView::Select::Graphics);
      break;
    case StockAction::SelectAll:
      w.view->selectAll();
      break;
    case StockAction::Copy: {
      if (!w.view->hasSelection()) break;
      auto* data = new QMimeData;
      const auto kind = w.view->selectionKind();
      const bool whole = w.view->wholeSelected();
      // Text from a window of text; the picture of the whole window, or of
      // what the user selected as graphics.
      if (w.surface.givesText() && (whole || kind == qt::SurfaceView::Select::Text))
        data->setText(w.view->selectedText());
      if (whole || kind == qt::SurfaceView::Select::Graphics) data->setImageData(w.view->selectedImage());
      QGuiApplication::clipboard()->setMimeData(data);
      break;
    }
    case StockAction::Paste: {
      bool reading;
      {
        std::lock_guard lk(mu_);
        reading = waiting_ == Waiting::Line && !inputReady_;
      }
      if (reading) typeText(QGuiApplication::clipboard()->text());
      break;
    }
    case StockAction::Cascade:
      cascadeNow();
      afterUserArranged();
      break;
    case StockAction::Tile:
      tileNow();
      afterUserArranged();
      break;
    case StockAction::WindowList: {
      QMenu list;
      for (auto& [h, x] : gui_->windows) {
        if (!x->revealed) continue;
        QMdiSubWindow* sub = x->sub;
        const int handle = h;
        list.addAction(namedTitle(handle), [this, sub, handle] {
          userRaise(handle);
          activateByProgram(sub);
        });
      }
      list.exec(QCursor::pos());
      break;
    }
    case StockAction::None:
    case StockAction::Separator:
      break;
  }
}

// Any window saves as a picture; a window of text (text cells, or graphics
// text such as the results report) also as Windows-1252 text, one line per
// row. Text asked of a picture is refused: an empty file would pass for a
// saved one.
bool QtFrame::saveWindow(int w, const QString& path, QString* why) const {
  Window& x = win(w);
  auto fail = [&](const QString& message) {
    if (why) *why = message;
    return false;
  };
  const QString cannot = QStringLiteral("Não foi possível gravar %1").arg(path);
  QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp")) {
    if (x.view->contentImage().save(path, suffix == QLatin1String("png") ? "PNG" : "BMP")) return true;
    return fail(cannot);
  }
  if (!x.surface.givesText())
    return fail(QStringLiteral("Esta janela tem gráficos e não pode ser gravada como texto.\n"
                               "Grave-a como imagem (.png ou .bmp)."));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(cannot);
  for (const std::string& line : x.surface.textLines()) {
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n", 1);
  }
  if (!file.commit()) return fail(cannot);
  return true;
}

namespace {

// A line of a printed page: its top and height in window pixels, and its
// texts, each at its own place, font and colour.
struct PrintRun {
  int x = 0;
  QString text;
  QFont font;
  QColor color;
};
struct PrintLine {
  int top = 0, height = 0;
  std::vector<PrintRun> runs;
};

// The lines of a window of text: rows of graphics text, or rows of cells
// (the scroll-back first) down to the last one that shows something.
std::vector<PrintLine> printLines(const qt::Surface& surface) {
  std::vector<PrintLine> lines;
  if (!surface.graphicsTexts().empty()) {
    std::vector<qt::GraphicsTextRow> rows = surface.graphicsTextRows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    const int offset = static_cast<int>(surface.scrollback().size()) * kCellHeight;
    for (const auto& row : rows) {
      PrintLine line{row.top + offset, row.bottom - row.top + 1, {}};
      line.runs.push_back({row.left, fromCp1252(row.text), row.font, qt::toQColor(row.color)});
      lines.push_back(std::move(line));
    }
    return lines;
  }
  // Each run of one colour starts at its own cell.
  const QFont font = qt::cellFont();
  auto addRow = [&](int top, auto cellAt, int cols) {
    PrintLine line{top, kCellHeight, {}};
    int c = 1;
    while (c <= cols) {
      const qt::TextCell& first = cellAt(c);
      int end = c;
      std::string bytes;
      while (end <= cols && cellAt(end).fg == first.fg) bytes += cellAt(end++).ch;
      while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
      std::size_t lead = bytes.find_first_not_of(' ');
      if (lead != std::string::npos)
        line.runs.push_back({(c - 1 + static_cast<int>(lead)) * kCellWidth, fromCp1252(bytes.substr(lead)), font,
                             qt::toQColor(first.fg)});
      c = end;
    }
    lines.push_back(std::move(line));
  };
  const auto& sb = surface.scrollback();
  for (std::size_t k = 0; k < sb.size(); ++k)
    addRow(static_cast<int>(k) * kCellHeight, [&](int c) -> const qt::TextCell& { return sb[k][c - 1]; },
           static_cast<int>(sb[k].size()));
  const int sbHeight = static_cast<int>(sb.size()) * kCellHeight;
  for (int r = 1; r <= surface.rows(); ++r)
    addRow(sbHeight + (r - 1) * kCellHeight, [&](int c) -> const qt::TextCell& { return surface.cell(r, c); },
           surface.cols());
  while (!lines.empty() && lines.back().runs.empty()) lines.pop_back();
  return lines;
}

}  // namespace

// The window fills the page width. A window of text is printed as text, a
// page holding whole lines only; a picture goes on as many pages as it needs.
void QtFrame::printWindow(int w, QPrinter& printer) const {
  Window& x = win(w);
  QImage img = x.view->contentImage();
  QPainter painter(&printer);
  QRect page = painter.viewport();
  double scale = static_cast<double>(page.width()) / img.width();
  if (!x.surface.givesText()) {
    int slice = std::max(1, static_cast<int>(page.height() / scale));
    for (int y = 0; y < img.height(); y += slice) {
      if (y > 0) printer.newPage();
      int h = std::min(slice, img.height() - y);
      painter.drawImage(QRectF(0, 0, img.width() * scale, h * scale), img, QRectF(0, y, img.width(), h));
    }
    return;
  }
  const double pageHeight = page.height() / scale;  // in window pixels
  painter.scale(scale, scale);
  int pageTop = 0;
  for (const PrintLine& line : printLines(x.surface)) {
    if (line.top + line.height - pageTop > pageHeight && line.top > pageTop) {
      printer.newPage();
      pageTop = line.top;
    }
    for (const PrintRun& run : line.runs) {
      painter.setFont(run.font);
      painter.setPen(run.color);
      painter.drawText(QPointF(run.x, line.top - pageTop + QFontMetricsF(run.font).ascent()), run.text);
    }
  }
}

// --- Child windows ------------------------------------------------------------------------

void QtFrame::addWindow(int handle, const std::string& title) {
  auto w = std::make_unique<Window>();
  w->surface.setTitle(title);
  w->view = new qt::SurfaceView(
      w->surface,
      [this, handle](QPoint p, Qt::KeyboardModifiers mods) {
        // A press in a window brings it to the front, the screen window too.
        userRaise(handle);
        deliverClick(handle, p, mods);
      },
      [this](QKeyEvent* e) { deliverKey(e); });
  w->scroll = new QScrollArea;
  w->scroll->setWidget(w->view);
  // Where the user scrolls a window to stands: taken at once, before a new
  // layout of the view could put the bar back where the desk had it.
  for (QScrollBar* bar : {w->scroll->verticalScrollBar(), w->scroll->horizontalScrollBar()})
    QObject::connect(bar, &QScrollBar::actionTriggered, &gui_->bridge, [this, handle, bar](int) {
      auto found = gui_->windows.find(handle);
      if (found == gui_->windows.end() || gui_->programScrolling) return;
      // The bar acted on has its new place in its slider position; its
      // value follows after this signal.
      Window& c = *found->second;
      QScrollBar* v = c.scroll->verticalScrollBar();
      QScrollBar* hbar = c.scroll->horizontalScrollBar();
      const int x = bar == hbar ? hbar->sliderPosition() : hbar->value();
      const int y = bar == v ? v->sliderPosition() : v->value();
      gui_->desk->userScroll(handle, x, y - c.view->scrollbackHeight());
    });
  // A view made smaller cuts the scroll at its new end, and one drawn
  // taller or made larger again can go further: a child window shows from
  // the row it was scrolled to wherever its view reaches it.
  if (handle != kScreenWindow)
    for (QScrollBar* bar : {w->scroll->verticalScrollBar(), w->scroll->horizontalScrollBar()})
      QObject::connect(bar, &QScrollBar::rangeChanged, &gui_->bridge, [this, handle] { scrollAsDesk(handle); });
  w->scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  w->scroll->viewport()->installEventFilter(&gui_->beside);
  w->scroll->installEventFilter(&gui_->fitBars);
  w->sub = gui_->mdi->addSubWindow(w->scroll, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowMinMaxButtonsHint);
  w->sub->installEventFilter(&gui_->guard);
  w->sub->setAttribute(Qt::WA_ShowWithoutActivating);
  QMdiSubWindow* sub = w->sub;
  Window& x = *w;
  gui_->windows[handle] = std::move(w);
  // The screen window takes the whole area at once; a child window is placed
  // by the desk (at the top right of the area, each open child one title bar
  // lower than the last) before it is shown, at the program's next wait.
  if (handle == kScreenWindow) {
    gui_->desk->openScreen(handle);
    sub->setGeometry(rectOf(gui_->desk->box(handle)));
    sub->show();
    x.revealed = true;
  } else {
    const QSize size = outerSize(x, x.view->size());
    sub->setGeometry(rectOf(gui_->desk->open(handle, size.width(), size.height(), title)));
  }
  rebuildWindowList();
}

// The height of a sub-window's title bar.
int QtFrame::titleStep() const {
  return std::max(20, gui_->mdi->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4);
}

int QtFrame::openWindow(const std::string& title) {
  return onGui([&] {
    int h = gui_->nextHandle++;
    addWindow(h, title);
    return h;
  });
}

void QtFrame::closeWindow(int w) {
  post(
      [=, this] {
        if (w == kScreenWindow) return;  // the screen window lives as long as the frame
        auto it = gui_->windows.find(w);
        if (it == gui_->windows.end()) return;
        // Where the user left it stands for one opened again under its name.
        readDesk();
        const bool hadKeyboard = gui_->mdi->activeSubWindow() == it->second->sub;
        gui_->programActivating = true;
        for (QScrollBar* bar : {it->second->scroll->verticalScrollBar(), it->second->scroll->horizontalScrollBar()})
          bar->disconnect(&gui_->bridge);
        gui_->mdi->removeSubWindow(it->second->sub);
        delete it->second->sub;
        gui_->programActivating = false;
        gui_->windows.erase(it);
        gui_->desk->close(w);
        if (gui_->active == w) gui_->active = kScreenWindow;
        // The keyboard it had goes where the desk has it, not to a window of
        // the area's choosing.
        if (hadKeyboard) giveKeyboard();
        rebuildWindowList();
      },
      false);
}

bool QtFrame::isWindowOpen(int w) const {
  return onGui([&] { return gui_->windows.count(w) != 0; }, false);
}

void QtFrame::setActiveWindow(int w) {
  post([=, this] {
    win(w);
    gui_->active = w;
  });
}

int QtFrame::activeWindow() const {
  return onGui([&] { return gui_->active; }, false);
}

void QtFrame::focusWindow(int w) {
  post([=, this] {
    Window& x = win(w);
    gui_->active = w;
    // The screen takes the keyboard back without covering what the program
    // has just opened or drawn: the user sees the results and the graphs.
    readDesk();
    gui_->desk->programFocus(w);
    applyDesk(false);
    if (x.revealed) {
      if (x.sub->isMinimized()) x.sub->showNormal();
      activateByProgram(x.sub);
      x.view->setFocus();
    }
  });
}

void QtFrame::setWindowGeometry(int w, int x, int y, int width, int height) {
  post([=, this] {
    // The size asked is the window's drawing area: the title bar, the borders
    // and the scroll area's frame come on top, or a graph drawn at that size
    // would show cut, behind scroll bars.
    Window& c = win(w);
    const QSize size = outerSize(c, QSize(width, height));
    readDesk();
    gui_->desk->place(w, Box{x, y, size.width(), size.height()});
    applyDesk(false);
  });
}

bool QtFrame::setWindowConfig(int w, WindowConfig& cfg) {
  return onGui([&] {
    Window& x = win(w);
    const QSize before = x.surface.image().size();
    if (!x.surface.configure(cfg)) return false;
    // A drawing area of a new size: the window follows it where the area
    // has room, from where it stands; one against the area's right edge
    // stays against it.
    const QSize now = x.surface.image().size();
    readDesk();
    if (now != before && w != kScreenWindow) {
      x.view->refresh();
      const QSize size = outerSize(x, x.view->size());
      gui_->desk->resize(w, size.width(), size.height());
    }
    gui_->desk->drawAnew(w);
    applyDesk(false);
    if (now != before) fitScrollBars(x.scroll);
    changed(x);
    rebuildWindowList();
    return true;
  });
}

WindowConfig QtFrame::windowConfig(int w) const {
  return onGui([&] { return win(w).surface.config(); });
}

void QtFrame::tileWindows() {
  post([=, this] { tileNow(); });
}

void QtFrame::cascadeWindows() {
  post([=, this] { cascadeNow(); });
}

void QtFrame::scrollWindowTo(int w, int y) {
  post([=, this] {
    win(w);
    gui_->desk->programScroll(w, y);
    // A minimised window or one not shown yet takes it when it shows.
    applyScroll(w);
  });
}

// Each window one title bar lower and to the right of the one behind it, so
// that no window covers another's title; together they fill the frame's
// area. The window the program waits in ends in front, its question in
// sight; else the one the user activated last.
void QtFrame::cascadeNow() {
  readDesk();
  gui_->desk->cascade();
  applyDesk(false);
  if (auto it = gui_->windows.find(gui_->desk->active()); it != gui_->windows.end() && it->second->revealed)
    activateByProgram(it->second->sub);
}

// Side by side in a grid over the whole area: nothing overlaps.
void QtFrame::tileNow() {
  readDesk();
  gui_->desk->tile();
  applyDesk(false);
}

// --- Text ------------------------------------------------------------------------------------

void QtFrame::setTextPosition(int16_t row, int16_t col) {
  post([=, this] {
    Window& w = active();
    w.surface.setPosition(row, col);
    changed(w);
  });
}

TextPos QtFrame::textPosition() const {
  return onGui([&] { return active().surface.position(); });
}

void QtFrame::outText(const std::string& text) {
  post([=, this] {
    Window& w = active();
    w.surface.write(text);
    changed(w);
  });
}

Rgb QtFrame::setTextColor(Rgb color) {
  return onGui([&] {
    Rgb old = active().surface.fg;
    active().surface.fg = color;
    return old;
  });
}

Rgb QtFrame::setBackgroundColor(Rgb color) {
  return onGui([&] {
    Rgb old = active().surface.bg;
    active().surface.bg = color;
    return old;
  });
}

void QtFrame::clearScreen(bool textAreaOnly) {
  post([=, this] {
    Window& w = active();
    w.surface.clear(textAreaOnly);
    // A child window cleared is being drawn anew: it comes forward at the wait.
    gui_->desk->drawAnew(gui_->active);
    changed(w);
    if (!textAreaOnly) {
      w.scroll->horizontalScrollBar()->setValue(0);
      w.scroll->verticalScrollBar()->setValue(0);
    }
  });
}

void QtFrame::setTextArea(int16_t r1, int16_t c1, int16_t r2, int16_t c2) {
  post([=, this] {
    Window& w = active();
    w.surface.setArea(r1, c1, r2, c2);
    changed(w);
  });
}

bool QtFrame::showCursor(bool on) {
  return onGui([&] {
    Window& w = active();
    bool old = w.surface.cursorShown;
    w.surface.cursorShown = on;
    w.view->setCursorVisible(on || gui_->readWin == gui_->active);
    return old;
  });
}

namespace {
void followPosition(QScrollArea* scroll, qt::SurfaceView* view, const qt::Surface& surface) {
  view->refresh();
  QRect c = surface.cursorRect().translated(0, view->scrollbackHeight());
  scroll->ensureVisible(c.center().x(), c.center().y(), kCellWidth * 2, kCellHeight);
}
}  // namespace

void QtFrame::writeStream(int w, const std::string& text) {
  post([=, this] {
    Window& x = win(w);
    x.surface.write(text);
    changed(x);
    followPosition(x.scroll, x.view, x.surface);
  });
}

// --- Input --------------------------------------------------------------------------------------

std::string QtFrame::readLine(int w) {
  if (QThread::currentThread() == guiThread_)
    throw std::logic_error("a keyboard read on the GUI thread would wait for ever");
  onGui([&] {
    Window& x = win(w);
    refreshViews();
    arrangeForWait(w, true);
    gui_->readWin = w;
    gui_->typed.clear();
    gui_->typedPlaces.clear();
    {
      std::lock_guard lk(mu_);
      waiting_ = Waiting::Line;
      inputReady_ = false;
    }
    x.view->setCursorVisible(true);
    followPosition(x.scroll, x.view, x.surface);
  });
  std::unique_lock lk(mu_);
  cv_.wait(lk, [&] { return inputReady_ || closed_; });
  waiting_ = Waiting::Nothing;
  if (!inputReady_) throw FrameClosed();
  inputReady_ = false;
  return line_;
}

ClickEvent QtFrame::waitLeftClick() {
  if (QThread::currentThread() == guiThread_)
    throw std::logic_error("a click wait on the GUI thread would wait for ever");
  onGui([&] {
    refreshViews();
    arrangeForWait(gui_->active, false);
  });
  std::unique_lock lk(mu_);
  if (closed_) throw FrameClosed();
  waiting_ = Waiting::Click;
  inputReady_ = false;
  cv_.wait(lk, [&] { return inputReady_ || closed_; });
  waiting_ = Waiting::Nothing;
  if (!inputReady_) throw FrameClosed();
  inputReady_ = false;
  return click_;
}

void QtFrame::deliverClick(int w, QPoint pos, Qt::KeyboardModifiers mods) {
  if (w != gui_->active) return;
  // Above the first row (the rows scrolled off the top): a pixel row that
  // the program's cell arithmetic, which truncates, reads as a row before
  // the first, never as the first.
  if (pos.y() < 0) pos.ry() -= kCellHeight - 1;
  {
    std::lock_guard lk(mu_);
    if (waiting_ != Waiting::Click || inputReady_) return;
    click_ = ClickEvent{keyState(mods), pos.x(), pos.y()};
    inputReady_ = true;
  }
  gui_->waitWin = -1;
  gui_->desk->waitEnds();
  cv_.notify_all();
}

void QtFrame::deliverKey(QKeyEvent* event) {
  {
    std::lock_guard lk(mu_);
    if (waiting_ != Waiting::Line || inputReady_) return;
  }
  auto found = gui_->windows.find(gui_->readWin);
  if (found == gui_->windows.end()) return;
  Window& x = *found->second;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      endLine();
      return;
    case Qt::Key_Backspace:
      if (!gui_->typed.empty()) {
        qt::Surface::Place place = gui_->typedPlaces.back();
        gui_->typedPlaces.pop_back();
        gui_->typed.pop_back();
        x.surface.setPlace(place);
        x.surface.write(" ");
        x.surface.setPlace(place);
        changed(x);
        refreshViews();
      }
      return;
    default:
      typeText(event->text());
  }
}

// Typed or pasted characters, echoed where the read stands; a line break
// ends the line as Enter does.
void QtFrame::typeText(const QString& text) {
  auto found = gui_->windows.find(gui_->readWin);
  if (found == gui_->windows.end()) return;
  Window& x = *found->second;
  for (QChar ch : text) {
    if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
      changed(x);
      endLine();
      return;
    }
    if (!ch.isPrint()) continue;
    std::string byte = toCp1252(QString(ch));
    gui_->typedPlaces.push_back(x.surface.place());
    gui_->typed += byte;
    x.surface.write(byte);
  }
  changed(x);
  followPosition(x.scroll, x.view, x.surface);
}

void QtFrame::endLine() {
  auto found = gui_->windows.find(gui_->readWin);
  if (found == gui_->windows.end()) return;
  Window& x = *found->second;
  x.surface.write("\n");
  changed(x);
  followPosition(x.scroll, x.view, x.surface);
  x.view->setCursorVisible(x.surface.cursorShown);
  gui_->readWin = -1;
  {
    std::lock_guard lk(mu_);
    line_ = gui_->typed;
    inputReady_ = true;
  }
  gui_->waitWin = -1;
  gui_->desk->waitEnds();
  cv_.notify_all();
}

// --- Fonts ---------------------------------------------------------------------------------------

int QtFrame::initFonts() {
  return onGui([&] { return static_cast<int>(QFontDatabase::families().size()); });
}

int QtFrame::selectFont(const std::string& options) {
  return onGui([&] { return active().surface.selectFont(options) ? 1 : -1; });
}

FontInfo QtFrame::fontInfo() const {
  return onGui([&] { return active().surface.fontInfo(); });
}

int QtFrame::textWidth(const std::string& text) const {
  return onGui([&] { return active().surface.textWidth(text); });
}

// --- Graphics ------------------------------------------------------------------------------------

void QtFrame::setWindowCoords(bool yUp, double x1, double y1, double x2, double y2) {
  post([=, this] { active().surface.setCoords(yUp, x1, y1, x2, y2); });
}

Rgb QtFrame::setColor(Rgb color) {
  return onGui([&] {
    Rgb old = active().surface.drawColor;
    active().surface.drawColor = color;
    return old;
  });
}

void QtFrame::moveTo(double x, double y) {
  post([=, this] { active().surface.moveTo(x, y); });
}

void QtFrame::lineTo(double x, double y) {
  post([=, this] {
    active().surface.lineTo(x, y);
    changed(active());
  });
}

void QtFrame::rectangle(bool filled, double x1, double y1, double x2, double y2) {
  post([=, this] {
    active().surface.rectangle(filled, x1, y1, x2, y2);
    changed(active());
  });
}

void QtFrame::ellipse(bool filled, double x1, double y1, double x2, double y2) {
  post([=, this] {
    active().surface.ellipse(filled, x1, y1, x2, y2);
    changed(active());
  });
}

void QtFrame::floodFill(double x, double y, Rgb border) {
  post([=, this] {
    active().surface.floodFill(x, y, border);
    changed(active());
  });
}

void QtFrame::drawText(const std::string& text) {
  post([=, this] {
    active().surface.drawText(text);
    changed(active());
  });
}

// Colours are given as RGB throughout, so the table changes nothing already
// drawn; it is kept with the window.
void QtFrame::remapPalette(const std::vector<Rgb>& colors) {
  post([=, this] { active().palette = colors; });
}

// --- End of the logic ----------------------------------------------------------------------------

bool QtFrame::askClose(int exitCode) { return askCloseBox(exitCode, ""); }

bool QtFrame::askCloseAfterFailure(int exitCode, const std::string& what) {
  return askCloseBox(exitCode, what.empty() ? std::string("?") : what);
}

bool QtFrame::askCloseBox(int exitCode, const std::string& what) {
  if (isClosed()) return true;
  return onGui(
      [&] {
        QString text = what.empty()
                           ? QStringLiteral("O programa terminou com o código de saída %1.\n\nFechar a janela?").arg(exitCode)
                           : QStringLiteral("O programa terminou com um erro:\n%1\n\nCódigo de saída %2. Fechar a janela?")
                                 .arg(fromCp1252(what))
                                 .arg(exitCode);
        refreshViews();
        QMessageBox box(QMessageBox::Question, QStringLiteral("ZORVAL"), text, QMessageBox::Yes | QMessageBox::No,
                        gui_->main);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
        box.setDefaultButton(QMessageBox::No);
        const bool close = box.exec() == QMessageBox::Yes;
        // Kept open for reading: the screen's last menu no longer answers,
        // and the window says so.
        if (!close) showEnded();
        return close;
      },
      false);
}

void QtFrame::showEnded() {
  gui_->main->setWindowTitle(QStringLiteral("ZORVAL - programa terminado"));
  // A label of the status line, not a message of it: a message is wiped by
  // the first menu item the pointer passes over.
  auto* ended = new QLabel(
      QStringLiteral("O programa terminou. As janelas ficam abertas para consulta: use a barra de menus "
                     "(Imprimir, Gravar, Copiar, Janela) ou feche a janela."));
  QStatusBar* bar = gui_->main->statusBar();
  bar->addPermanentWidget(ended, 1);
  // The status line takes room from the area: shown now, not when the event
  // loop gets to it, so that the layout gives the area its new size before
  // the windows are fitted into it; a window left as large as the old area
  // would hide its title bar's buttons behind the area's scroll bars.
  bar->show();
  if (QLayout* layout = gui_->main->layout()) layout->activate();
  for (auto& [h, w] : gui_->windows) w->view->setCursorVisible(false);
  // Every window inside the area and every title in sight; a maximised or
  // minimised window is the area's to place, and stays so.
  refreshViews();
  readDesk();
  gui_->desk->waitEnds();
  gui_->desk->setArea(Box{0, 0, room().width(), room().height()});
  gui_->desk->settle();
  applyDesk(true);
}

// --- Start -----------------------------------------------------------------------------------------

bool loadPortugueseTranslations() {
  static bool loaded = false;
  if (loaded) return true;
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The European Portuguese catalogue speaks as the program does ("Ficheiro",
  // "Guardar"); the Brazilian one, installed first and so asked last, gives
  // the texts the other lacks.
  for (const char* name : {"qtbase_pt_BR", "qt_pt_PT"}) {
    auto* t = new QTranslator(app);
    if (t->load(QString::fromLatin1(name), dir) && QCoreApplication::installTranslator(t))
      loaded = true;
    else
      delete t;
  }
  return loaded;
}

int runQtFrame(int argc, char** argv, const std::function<bool(Frame&)>& startupHook,
               const std::function<void(Frame&)>& logic, const std::function<void(QtFrame&)>& shown) {
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  loadPortugueseTranslations();
  QtFrame frame;
  // A hook that declines leaves the frame with what it has set so far.
  if (startupHook) startupHook(frame);
  frame.show();

  std::atomic<int> exitCode{0};
  std::thread logicThread([&] {
    int code = 0;
    std::string failure;
    try {
      logic(frame);
    } catch (const FrameClosed&) {
      code = 0;
    } catch (const ProgramStop&) {
      // An orderly stop ends with 0, whatever step ended the run: the
      // message that explains it has been shown, and paused, before.
      code = 0;
    } catch (const std::exception& e) {
      code = 1;
      failure = e.what();
    } catch (...) {
      code = 1;
      failure = "?";
    }
    exitCode = code;
    bool close = failure.empty() ? frame.askClose(code) : frame.askCloseAfterFailure(code, failure);
    if (close) {
      QMetaObject::invokeMethod(frame.mainWindow(), [&frame] { frame.closeFrame(); }, Qt::QueuedConnection);
    }
  });
  if (shown) QTimer::singleShot(0, frame.mainWindow(), [&] { shown(frame); });
  QApplication::exec();
  frame.shutdown();
  logicThread.join();
  return exitCode;
}

}  // namespace zorval
