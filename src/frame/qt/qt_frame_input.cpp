// The program waits for the user: a left click in its active window, or a
// line typed (or pasted) in a window and ended with Enter.
#include "frame/qt/qt_frame.h"

#include <stdexcept>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

namespace {

// The key state of a click: the frame's flags for the left button (1),
// shift (4) and control (8).
int32_t keyState(Qt::KeyboardModifiers mods) {
  int32_t state = 1;
  if (mods & Qt::ShiftModifier) state |= 4;
  if (mods & Qt::ControlModifier) state |= 8;
  return state;
}

}  // namespace

// --- Input --------------------------------------------------------------------------------------

std::string QtFrame::readLine(int w) {
  if (QThread::currentThread() == guiThread_)
    throw std::logic_error("a keyboard read on the GUI thread would wait for ever");
  onGui([&] {
    Window& x = win(w);
    refreshViews();
    gui_->wait = WaitOn{w, true, {}};
    arrangeForWait(gui_->wait);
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

ClickEvent QtFrame::waitClick(const ClickChoices& choices) {
  if (QThread::currentThread() == guiThread_)
    throw std::logic_error("a click wait on the GUI thread would wait for ever");
  onGui([&] {
    refreshViews();
    gui_->wait = WaitOn{gui_->active, false, choices};
    arrangeForWait(gui_->wait);
    // Waiting from the arrangement on, in the same turn of the GUI thread:
    // a new frame size that comes before the logic thread sleeps arranges
    // this wait again, as it does a line read's.
    std::lock_guard lk(mu_);
    waiting_ = Waiting::Click;
    inputReady_ = false;
  });
  std::unique_lock lk(mu_);
  if (closed_) {
    waiting_ = Waiting::Nothing;
    throw FrameClosed();
  }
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
  gui_->wait = WaitOn{};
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
  gui_->wait = WaitOn{};
  gui_->desk->waitEnds();
  cv_.notify_all();
}

}  // namespace zorval
