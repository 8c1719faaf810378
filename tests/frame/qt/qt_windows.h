#pragma once
// The child windows of the desktop frame as its tests look at them: their
// order from the back to the front and the area they lie in.

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/qt/qt_frame.h"
#include "qt_wait.h"

namespace zorval::test {

// The sub-windows from the back to the front.
inline std::vector<QMdiSubWindow*> stackingOf(QtFrame& q) {
  std::vector<QMdiSubWindow*> subs;
  for (QMdiSubWindow* s : q.mdiArea()->subWindowList(QMdiArea::StackingOrder)) subs.push_back(s);
  return subs;
}

// A window's place in that order, 0 at the back.
inline int stackPlace(QtFrame& q, int win) {
  const auto subs = stackingOf(q);
  return static_cast<int>(std::find(subs.begin(), subs.end(), q.subWindow(win)) - subs.begin());
}

// The frame's area for child windows, in its own pixels.
inline QRect areaOf(QtFrame& q) { return QRect(QPoint(0, 0), q.mdiArea()->viewport()->size()); }

// The frame made `frame` large, as the user drags its corner, and the desk's
// handling of the new size done: the area the sub-windows share reports it.
[[nodiscard]] inline bool frameResized(QtFrame& q, QSize frame) {
  q.mainWindow()->resize(frame);
  return until(
      [&] {
        const QRect area = areaOf(q);
        return q.mainWindow()->size() == frame && q.desk().area() == Box{0, 0, area.width(), area.height()};
      },
      "the frame's new size to reach the desk");
}

// "x,y wxh", for a failure's message.
inline std::string boxText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// A window of its own for a picture of `w` x `h` pixels.
inline int openPicture(Frame& f, const std::string& title, int w, int h) {
  const int win = f.openWindow(title);
  f.setActiveWindow(win);
  WindowConfig c;
  c.pixelsX = w;
  c.pixelsY = h;
  f.setWindowConfig(win, c);
  return win;
}

}  // namespace zorval::test
