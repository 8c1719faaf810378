// Where the child windows lie: the desk's rules read from and applied to the
// sub-windows, the keyboard given where the desk has it, the scroll each
// window shows from, and what a wait does to the windows so that the text
// the program waits on stays in sight; cascade and tile.
#include "frame/qt/qt_frame.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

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
  const int border = 2 * w.scroll->frameWidth();
  QSize outer = inner + chrome(w) + QSize(border, border);
  const QSize area = room();
  const int bar = w.scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (outer.height() > area.height()) outer.rwidth() += bar;
  if (outer.width() > area.width()) outer.rheight() += bar;
  return outer;
}

// Measured on a sub-window in its normal state: one minimised shows its title
// bar alone, over a view that keeps its last size, and one maximised shows
// neither borders nor, under a menu bar, its title bar. A window not shown
// yet is measured on the screen window; when neither is normal, the last
// measure stands.
QSize QtFrame::chrome(const Window& w) const {
  auto screen = gui_->windows.find(kScreenWindow);
  const Window* screenWin = screen == gui_->windows.end() ? nullptr : screen->second.get();
  for (const Window* m : {&w, screenWin}) {
    if (!m || !m->revealed || m->sub->isMinimized() || m->sub->isMaximized()) continue;
    if (QLayout* layout = m->sub->layout()) layout->activate();
    gui_->chrome = m->sub->size() - m->scroll->size();
    break;
  }
  if (gui_->chrome.isEmpty()) {
    // Never measured: the style's title bar and borders.
    const QStyle* style = gui_->mdi->style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    gui_->chrome = QSize(2 * frame, style->pixelMetric(QStyle::PM_TitleBarHeight) + frame);
  }
  return gui_->chrome;
}

ScreenTextWidths QtFrame::screenTextWidths() const {
  auto it = gui_->windows.find(kScreenWindow);
  if (it == gui_->windows.end()) return {};
  const Window& screen = *it->second;
  const CellSpan span = textSpan(screen.surface.rows(), [&](int r) { return screen.surface.rowText(r); });
  if (span.empty()) return {};
  const auto width = [&](int lastCol) {
    return outerSize(screen, QSize(lastCol * kCellWidth, screen.view->height())).width();
  };
  return {width(span.col2), width(span.lastCol2 > 0 ? span.lastCol2 : span.col2)};
}

int QtFrame::handleOf(const QMdiSubWindow* sub) const {
  for (auto& [h, w] : gui_->windows)
    if (w->sub == sub) return h;
  return -1;
}

void QtFrame::readDesk() {
  // What the area does to the windows while it takes a new size is not the
  // user's doing.
  if (gui_->areaResizing) return;
  Desk& desk = *gui_->desk;
  for (auto& [h, w] : gui_->windows) {
    if (!w->revealed || !desk.has(h)) continue;
    const bool minimised = w->sub->isMinimized();
    desk.setMinimised(h, minimised);
    // A minimised window keeps the place it had, for when it is restored.
    if (minimised) continue;
    // Maximised, it fills the area whatever size the area has now (the area
    // has made it as large as itself before the desk knows the new size).
    const bool maximised = w->sub->isMaximized();
    desk.setMaximised(h, maximised);
    // Restored by the user from maximised or minimised, it takes the place
    // the desk keeps for it, in proportion to the frame now, not the one the
    // area remembers from an older frame size: what the area gives it
    // meanwhile is not the user's.
    if (maximised || w->stateChanging) continue;
    const Box now = boxOf(w->sub->geometry());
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
    const bool maximised = desk.maximised(h);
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
      if (maximised) {
        if (!sub->isMaximized()) sub->showMaximized();
      } else {
        if (sub->isMaximized()) sub->showNormal();
        if (sub->geometry() != rectOf(b)) sub->setGeometry(rectOf(b));
      }
      if (first) sub->show();
    }
    // A window shown again shows from the row the program or the user last
    // scrolled it to (the first line of the newest report).
    if (restored && !minimised && h != kScreenWindow) applyScroll(h);
  }
  raiseInDeskOrder();
  gui_->ordering = false;
}

void QtFrame::orderAsDesk() {
  if (gui_->ordering) return;
  gui_->ordering = true;
  raiseInDeskOrder();
  gui_->ordering = false;
}

void QtFrame::raiseInDeskOrder() {
  // The row of minimised windows stays in sight.
  for (bool minimised : {false, true})
    for (int h : gui_->desk->stack()) {
      auto it = gui_->windows.find(h);
      if (it != gui_->windows.end() && it->second->revealed && it->second->sub->isMinimized() == minimised)
        it->second->sub->raise();
    }
}

void QtFrame::giveKeyboard() {
  auto focused = gui_->windows.find(gui_->desk->active());
  if (focused == gui_->windows.end() || !focused->second->revealed ||
      gui_->mdi->activeSubWindow() == focused->second->sub)
    return;
  // Also to a window minimised (the screen window the user minimised keeps
  // it while another is minimised or restored): it stays minimised.
  activateByProgram(focused->second->sub);
  if (!focused->second->sub->isMinimized()) focused->second->view->setFocus();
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

Box QtFrame::waitedText(const WaitOn& on) {
  Window& screen = win(kScreenWindow);
  if (screen.sub->isMinimized() || !screen.revealed) return Box{};
  // A scroll area shows or hides its bars on a call it posts to itself once
  // a bar's range changes (the window restored or given a new size): taken
  // now, so that the view is measured with the bars it shows.
  QCoreApplication::sendPostedEvents(screen.scroll, 0);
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
      tv, Box{0, 0, room().width(), room().height()},
      waitedSpan(surface.rows(), [&](int r) { return surface.rowText(r); }, on.reading ? &row : nullptr,
                 on.reading ? &col : nullptr, on.choices));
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
void QtFrame::arrangeForWait(const WaitOn& on, WaitArrangement why) {
  if (!gui_->windows.count(on.win)) return;
  readDesk();
  Desk& desk = *gui_->desk;
  // A new wait shows the window first; the text is then looked for where it
  // shows.
  if (why == WaitArrangement::NewWait) desk.showForWait(on.win);
  Box keep;
  if (desk.waitedTextShows(on.win)) {
    // Shown again by a new wait: restored in the area first, and laid out at
    // its place, so that its view is measured where it shows.
    Window& screen = win(kScreenWindow);
    if (screen.sub->isMinimized()) applyDesk(false);
    if (QLayout* layout = screen.sub->layout()) layout->activate();
    keep = waitedText(on);
  }
  desk.arrangeForWait(on.win, keep, why);
  applyDesk(true);
}

void QtFrame::arrangeAsAtWait(WaitArrangement why) {
  refreshViews();
  // As a plain click wait in the active window; the wait in progress, if
  // any, stays the one arranged again later.
  arrangeForWait(WaitOn{gui_->active, false, {}}, why);
}

const Desk& QtFrame::desk() const { return *gui_->desk; }

// After the user's cascade or tile, or a new frame size, while the program
// waits: its question in sight at once.
void QtFrame::afterUserArranged(WaitArrangement why) {
  bool waiting;
  {
    std::lock_guard lk(mu_);
    waiting = waiting_ != Waiting::Nothing && !inputReady_;
  }
  if (waiting && gui_->wait.win >= 0)
    arrangeForWait(gui_->wait, why);
  else if (gui_->heldAsAtWait && gui_->desk->waitingIn() >= 0)
    arrangeAsAtWait(why);
}

void QtFrame::holdAsAtWait(bool held) { gui_->heldAsAtWait = held; }

// Each window one title bar lower and to the right of the one behind it, so
// that no window covers another's title; together they fill the frame's
// area. The window the program waits in ends in front, its question in
// sight; else the one the user activated last.
void QtFrame::cascadeNow() {
  readDesk();
  gui_->desk->setScreenTextWidths(screenTextWidths());
  gui_->desk->cascade();
  applyDesk(false);
  if (auto it = gui_->windows.find(gui_->desk->active()); it != gui_->windows.end() && it->second->revealed)
    activateByProgram(it->second->sub);
}

// Side by side in a grid over the whole area: nothing overlaps.
void QtFrame::tileNow() {
  readDesk();
  gui_->desk->setScreenTextWidths(screenTextWidths());
  gui_->desk->tile();
  applyDesk(false);
}

}  // namespace zorval
