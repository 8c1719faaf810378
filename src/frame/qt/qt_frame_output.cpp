// What the program draws in its windows: text at a position and in colours,
// fonts, graphics in its own coordinates, and the stream of a child window.
#include "frame/qt/qt_frame.h"

#include <QFontDatabase>
#include <QScrollBar>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

// --- Text ------------------------------------------------------------------------------------

void QtFrame::setTextPosition(int16_t row, int16_t col) {
  // Captured by value, since the posted call may run after this function has returned. The active
  // window is looked up when the call runs, not when it is posted, and the same holds for the
  // other posted calls below that use active().
  post([=, this] {
    Window& w = active();
    w.surface.setPosition(row, col);
    changed(w);
  });
}

TextPos QtFrame::textPosition() const {
  // Capturing by reference works here because the caller stays in this function until onGui hands
  // back the result.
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
    // The old colour goes back to the caller, who can pass it in again later to restore it. Only
    // the field changes, so no repaint is asked for.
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
    // Only a clear of the whole window returns the view to its top left corner; clearing just the
    // text area leaves the user's scroll position alone.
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
    // A line read in the active window keeps the cursor visible even when it is switched off here.
    // The stored flag still changes, and endLine applies it once the read is over.
    w.view->setCursorVisible(on || gui_->readWin == gui_->active);
    return old;
  });
}

void QtFrame::writeStream(int w, const std::string& text) {
  post([=, this] {
    // The stream goes to the window named by its handle, which need not be the active one.
    Window& x = win(w);
    x.surface.write(text);
    changed(x);
    followPosition(x.scroll, x.view, x.surface);
  });
}

// --- Fonts ---------------------------------------------------------------------------------------

int QtFrame::initFonts() {
  return onGui([&] { return static_cast<int>(QFontDatabase::families().size()); });
}

int QtFrame::selectFont(const std::string& options) {
  // The caller gets 1 when the surface accepts the options and -1 when it does not.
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
    // Separate from the fg field that setTextColor changes, so setting one leaves the other as it
    // was.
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
    // Only the end point is passed; the start is the position the surface already holds.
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
  // Each call replaces the window's whole table.
  post([=, this] { active().palette = colors; });
}

}  // namespace zorval
