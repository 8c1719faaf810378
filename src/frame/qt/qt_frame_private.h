#pragma once
// What the files of the desktop frame share: the widgets that tell the frame
// of the user's presses, closes and resizes, the state the GUI thread keeps
// of every window, and the carrying of calls from the logic thread to the
// GUI thread. Only the frame's own files include it.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QObject>
#include <QRect>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/desk.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface.h"
#include "frame/qt/surface_view.h"

namespace zorval {

using qt::fromCp1252;
using qt::toCp1252;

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
// fill (right of and below the text) is a press in the window too.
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
inline void fitScrollBars(QScrollArea* scroll) {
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

// What the user does to the sub-windows and to their area, told to the
// frame: a press on a sub-window, its move or resize, its raise by the
// area, its minimising, maximising or restoring, and the area's new size. A sub-window's close
// is refused.
class UserActs : public QObject {
 public:
  std::function<void(QMdiSubWindow*)> pressed;
  std::function<void()> resized;  // the area the windows share
  std::function<void(QMdiSubWindow*)> stateChanged;  // minimised, maximised, restored
  std::function<void(QMdiSubWindow*)> moved;         // moved or resized
  std::function<void(QMdiSubWindow*)> raised;        // raised or lowered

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
    if (event->type() == QEvent::ZOrderChange) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && raised) raised(sub);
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

inline Box boxOf(const QRect& r) { return Box{r.x(), r.y(), r.width(), r.height()}; }
inline QRect rectOf(const Box& b) { return QRect(b.x, b.y, b.w, b.h); }

inline void followPosition(QScrollArea* scroll, qt::SurfaceView* view, const qt::Surface& surface) {
  view->refresh();
  QRect c = surface.cursorRect().translated(0, view->scrollbackHeight());
  scroll->ensureVisible(c.center().x(), c.center().y(), kCellWidth * 2, kCellHeight);
}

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
  // The user has minimised, maximised or restored it, and the area has not
  // finished placing it: its geometry meanwhile is the area's, not the
  // user's.
  bool stateChanging = false;
};

struct QtFrame::Gui {
  MainWindow* main = nullptr;  // owned below
  std::unique_ptr<MainWindow> mainOwner;
  QMdiArea* mdi = nullptr;
  QObject bridge;  // target of the calls carried from the logic thread
  UserActs acts;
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
  bool areaResizing = false;      // the area takes a new size (see readDesk)
  // The wait in progress, arranged anew after the user's cascade, tile or
  // a new frame size.
  QtFrame::WaitOn wait;
  // The wait arranged by arrangeAsAtWait stands as the wait in progress.
  bool heldAsAtWait = false;
  // The program scrolls a window (the user's scrolling is told apart).
  bool programScrolling = false;
  // A sub-window's title bar and borders as last measured (see chrome()).
  QSize chrome;
};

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

}  // namespace zorval
