// The child windows the program opens, closes, activates, places, sizes,
// configures and scrolls.
#include "frame/qt/qt_frame.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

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
  w->sub->installEventFilter(&gui_->acts);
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
    // A window the user minimised stays so: the screen window shows again
    // at the wait, behind the others (see Desk::arrangeForWait), and a
    // child only by the user.
    if (x.revealed) {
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

}  // namespace zorval
