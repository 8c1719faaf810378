#pragma once
// Random sequences of what the program and the user do with the windows,
// the rules checked on what a frame shows after each step, and the run of a
// sequence on a desk alone. The desktop frame's tests replay the same
// sequences on its windows.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/desk.h"
#include "frame/frame.h"

namespace zorval::test {

// The numbers of a sequence: a small generator of our own (splitmix64), so
// that a seed gives the same sequence with every standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // From lo to hi, both included.
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }

 private:
  uint64_t state_;
};

// The seed asked for in ZORVAL_DESK_SEED (a failing sequence replayed), or 0.
inline uint32_t seedFromEnvironment() {
  const char* v = std::getenv("ZORVAL_DESK_SEED");
  return v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 10)) : 0;
}

enum class StepKind {
  // The program: each ends in a wait on the screen window, but the splash,
  // a window of its own the program opens and waits in (the next program
  // step closes it); a rerun closes a window and opens it again under its
  // name.
  Open, Redraw, Rerun, Reopen, Close, Menu, Splash,
  // The user, while the program waits.
  // Restore: the restore button of a window maximised or minimised.
  // Resize: a new frame size, at times given back to the size before.
  Raise, Drag, Maximise, Minimise, Restore, Activate, Scroll, Cascade, Tile, Resize,
  // The program ends.
  End
};

inline const char* stepName(StepKind k) {
  static const char* const names[] = {"open",     "redraw",   "rerun",  "reopen", "close",    "menu",
                                      "splash",   "raise",    "drag",   "maximise", "minimise", "restore",
                                      "activate", "scroll",   "cascade", "tile",  "resize",   "end"};
  return names[static_cast<int>(k)];
}

inline bool byProgram(StepKind k) { return k <= StepKind::Splash; }

// One step; the window it acts on is `pick` modulo the windows open then
// (the screen window counts as one where the user acts), the numbers are
// sizes and places as the step uses them.
struct Step {
  StepKind kind = StepKind::Menu;
  uint32_t pick = 0;
  int a = 0, b = 0, c = 0, d = 0;
  std::string text() const {
    std::ostringstream out;
    out << stepName(kind) << " pick " << pick << " (" << a << ", " << b << ", " << c << ", " << d << ")";
    return out.str();
  }
};

// The menu the program waits on: rows row1 to row2 of the screen window,
// columns col1 to col2.
struct Menu {
  int row1 = 2, row2 = 24, col1 = 9, col2 = 70;
};

inline Menu randomMenu(Rng& rng) {
  Menu m;
  m.row1 = rng.between(1, 10);
  m.row2 = std::min(kMinTextRows, m.row1 + rng.between(1, 40));
  m.col1 = rng.between(1, 20);
  m.col2 = std::min(kMinTextCols, m.col1 + rng.between(15, 85));
  return m;
}

inline Step randomStep(Rng& rng, StepKind kind) {
  Step s;
  s.kind = kind;
  s.pick = static_cast<uint32_t>(rng.between(0, 1000));
  switch (kind) {
    case StepKind::Open:
    case StepKind::Redraw:
    case StepKind::Reopen:
    case StepKind::Splash:
      s.a = rng.between(200, 900);   // drawing width
      s.b = rng.between(150, 1200);  // drawing height
      s.c = rng.between(0, 1500);    // the row the program scrolls it to
      s.d = rng.between(0, 1);       // a place asked for, at the top-left corner
      break;
    case StepKind::Drag:
      s.a = rng.between(0, 1000);  // where, in thousandths of the room left
      s.b = rng.between(0, 1000);
      s.c = rng.between(0, 2) == 0 ? rng.between(200, 1000) : 0;  // a new width, in thousandths of the area
      s.d = rng.between(150, 1000);
      break;
    case StepKind::Scroll:
      s.a = rng.between(0, 1500);
      break;
    case StepKind::Resize:
      s.a = rng.between(600, 1400);  // the area the windows share
      s.b = rng.between(420, 1000);
      s.c = rng.between(0, 2) == 0;  // then back to the size before
      break;
    case StepKind::Maximise:
    case StepKind::Minimise:
    case StepKind::Restore:
      // Half of them on the screen window (the pick 0 is the screen window).
      if (rng.between(0, 1) == 0) s.pick = 0;
      break;
    default:
      break;
  }
  return s;
}

// How many mixed steps a sequence has, and how many child windows the
// program keeps open at most: the desk's runs and the desktop frame's replay
// take the same, so that a seed is the same sequence on both.
inline constexpr int kSequenceSteps = 24;
inline constexpr std::size_t kMaxChildWindows = 8;

// A sequence of steps from a seed: at times the splash and what the user
// does while it waits, then a few windows opened, as a run leaves them, then
// a mix of program and user steps, then the end.
inline std::vector<Step> makeSteps(uint32_t seed, int count) {
  Rng rng(seed);
  std::vector<Step> steps;
  // Picks one of a list's kinds.
  auto draw = [&](const StepKind* list, std::size_t n) {
    return randomStep(rng, list[rng.between(0, static_cast<int>(n) - 1)]);
  };
  if (rng.between(0, 2) == 0) {
    steps.push_back(randomStep(rng, StepKind::Splash));
    static const StepKind whileSplash[] = {StepKind::Raise,    StepKind::Raise,    StepKind::Drag,
                                           StepKind::Activate, StepKind::Minimise, StepKind::Maximise,
                                           StepKind::Restore,  StepKind::Cascade,  StepKind::Tile,
                                           StepKind::Resize};
    for (int k = rng.between(1, 4); k > 0; --k) steps.push_back(draw(whileSplash, std::size(whileSplash)));
  }
  for (int k = rng.between(1, 3); k > 0; --k) {
    Step open = randomStep(rng, StepKind::Open);
    open.c = 0;
    open.d = 0;
    steps.push_back(open);
  }
  static const StepKind kinds[] = {StepKind::Open,     StepKind::Redraw,   StepKind::Redraw,   StepKind::Rerun,
                                   StepKind::Reopen,   StepKind::Close,    StepKind::Menu,     StepKind::Raise,
                                   StepKind::Raise,    StepKind::Drag,     StepKind::Drag,     StepKind::Maximise,
                                   StepKind::Minimise, StepKind::Minimise, StepKind::Activate, StepKind::Scroll,
                                   StepKind::Cascade,  StepKind::Tile,     StepKind::Resize,   StepKind::Resize,
                                   StepKind::Maximise, StepKind::Restore,  StepKind::Restore};
  for (int k = 0; k < count; ++k) steps.push_back(draw(kinds, std::size(kinds)));
  steps.push_back({StepKind::End, 0, 0, 0, 0, 0});
  return steps;
}

// What a frame shows after a step, as the rules see it.
struct Snapshot {
  Box area;
  std::vector<int> stack;  // back to front, minimised ones included
  std::map<int, Box> box;
  std::map<int, std::string> name;  // the name each window was opened under
  std::set<int> minimised, squeezed, isNew;
  std::set<int> maximised;  // by the user: the window fills the area, whatever its size
  std::map<int, int> scrollY;  // children: the first row of the drawing area shown
  int active = -1;
  int screen = kScreenWindow;
  // The screen window's view, and where it is scrolled to.
  Box viewport;
  int scrollX = 0, scrollYScreen = 0;
  int waitingIn = -1;   // the window the program waits in (-1: none)
  Box keep;             // the question as the rules kept it clear
  std::set<int> drawn;  // the windows the program drew in the step
  int acted = -1;       // the window the user's step acted on
  Menu menu;
  int titleHeight = 26;
  bool shown(int h) const { return !minimised.count(h); }
  bool waiting() const { return waitingIn == screen; }
  // Waiting in a child window of its own (the splash).
  bool waitingInChild() const { return waitingIn >= 0 && waitingIn != screen && box.count(waitingIn); }
  int place(int h) const { return static_cast<int>(std::find(stack.begin(), stack.end(), h) - stack.begin()); }
  // The shown windows from the front: 0 the front one, 1 the one behind it.
  int fromFront(std::size_t n) const {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
      if (shown(*it) && n-- == 0) return *it;
    return -1;
  }
  // Window `over` lies in front of `under`, both shown, over its title.
  bool coversTitle(int over, int under) const {
    return over != under && shown(over) && shown(under) && !squeezed.count(under) && place(over) > place(under) &&
           box.at(over).intersects(titleOf(box.at(under), titleHeight));
  }
};

// The windows opened again under the name of one closed in the step: the
// new handle, and the one it replaces.
inline std::map<int, int> openedAgain(const Snapshot& before, const Snapshot& now) {
  std::map<int, int> formerly;
  for (const auto& [h, b] : now.box) {
    if (before.box.count(h) || !now.name.count(h)) continue;
    for (const auto& [g, was] : before.box)
      if (!now.box.count(g) && before.name.count(g) && before.name.at(g) == now.name.at(h)) formerly[h] = g;
  }
  return formerly;
}

// A snapshot as text: the windows from the back to the front.
inline std::string describe(const Snapshot& s) {
  std::ostringstream out;
  out << "area " << s.area.w << "x" << s.area.h << ", question " << s.keep.x << "," << s.keep.y << " " << s.keep.w
      << "x" << s.keep.h << ", keyboard in " << s.active << ", waiting in " << s.waitingIn;
  if (s.acted >= 0) out << ", the user's step on " << s.acted;
  out << "\n";
  for (int h : s.stack) {
    const Box& b = s.box.at(h);
    out << "    window " << h << ": " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    if (s.minimised.count(h)) out << " minimised";
    if (s.maximised.count(h)) out << " maximised";
    if (s.squeezed.count(h)) out << " behind for want of room";
    if (s.isNew.count(h)) out << " new";
    if (s.drawn.count(h)) out << " drawn";
    out << "\n";
  }
  return out.str();
}

// The rules, and what the user's own steps allow: a title the user's raise
// or drag put a window over, a raise that stands until the next.
class Checker {
 public:
  // Called after every step with what the frame shows before and after it;
  // "" when the rules hold, else which one broke.
  std::string check(const Step& step, const Snapshot& before, const Snapshot& now);

  void programScroll(int handle, int y) { expectScroll_[handle] = y; }

 private:
  std::string question(const Snapshot& s) const;
  std::string titles(const Snapshot& s, bool strict) const;
  std::string programSteps(const Snapshot& before, const Snapshot& now) const;
  void userPairs(const Snapshot& s, int acted);

  std::set<std::pair<int, int>> allowed_;     // (over, under): the user's doing
  std::map<int, std::set<int>> raisedOver_;   // a raised window: those it stands over
  std::map<int, int> expectScroll_;
  int expectActive_ = kScreenWindow;
};

inline std::string Checker::question(const Snapshot& s) const {
  if (!s.waiting() || !s.shown(s.screen)) return "";
  const Menu& m = s.menu;
  const Box text{s.viewport.x + (m.col1 - 1) * kCellWidth - s.scrollX,
                 s.viewport.y + (m.row1 - 1) * kCellHeight - s.scrollYScreen, (m.col2 - m.col1 + 1) * kCellWidth,
                 (m.row2 - m.row1 + 1) * kCellHeight};
  // The question's first character: the first column of its last row.
  const Box first{text.x, text.bottom() - kCellHeight, kCellWidth, kCellHeight};
  if (!s.viewport.contains(first) || !s.area.contains(first)) return "the question's first character is out of view";
  if (text.w <= s.viewport.w && text.h <= s.viewport.h && !s.viewport.contains(text))
    return "the question fits its view but is not all in it";
  const Box seen = text.intersected(s.viewport).intersected(s.area);
  for (std::size_t k = static_cast<std::size_t>(s.place(s.screen)) + 1; k < s.stack.size(); ++k) {
    const int h = s.stack[k];
    if (s.shown(h) && s.box.at(h).intersects(seen)) return "window " + std::to_string(h) + " covers the question";
  }
  return "";
}

inline std::string Checker::titles(const Snapshot& s, bool strict) const {
  for (int w : s.stack) {
    if (!s.shown(w) || s.squeezed.count(w)) continue;
    if (!s.area.contains(titleOf(s.box.at(w), s.titleHeight)))
      return "the title of window " + std::to_string(w) + " is out of the area";
    // A window the user maximised hides the titles behind it; behind the
    // screen window (the user's raise of it) its own title is the frame's.
    if (std::any_of(s.maximised.begin(), s.maximised.end(), [&](int m) { return s.place(m) > s.place(w); }))
      continue;
    if (s.maximised.count(w) && s.shown(s.screen) && s.place(s.screen) > s.place(w)) continue;
    for (int v : s.stack) {
      if (!s.coversTitle(v, w)) continue;
      if (!strict && allowed_.count({v, w})) continue;
      // A window the user maximised fills the area over the titles behind
      // it, also through a new frame size, which keeps it maximised.
      if (s.maximised.count(v)) continue;
      return "window " + std::to_string(v) + " covers the title of window " + std::to_string(w);
    }
  }
  return "";
}

// What the program's steps keep: the screen window shown at its wait, a
// window minimised by the user left so, one drawn anew in front of the
// screen window, one opened again under its name where the other lay, and
// no title put under a window.
inline std::string Checker::programSteps(const Snapshot& before, const Snapshot& now) const {
  if (now.waiting() && !now.shown(now.screen)) return "the wait leaves the screen window minimised";
  for (int h : before.minimised)
    if (h != before.screen && now.box.count(h) && !now.minimised.count(h))
      return "window " + std::to_string(h) + ", minimised, was shown by the program";
  // Opened again under the name of one closed: where that one lay, as it lay.
  const std::map<int, int> formerly = openedAgain(before, now);
  for (const auto& [h, g] : formerly) {
    if (before.isNew.count(g) || before.squeezed.count(g)) continue;
    if (before.minimised.count(g) != now.minimised.count(h))
      return "window " + std::to_string(h) + " opened again does not keep the minimised state of " +
             std::to_string(g);
    if (now.box.at(h) != before.box.at(g) && !before.box.at(g).intersects(now.keep))
      return "window " + std::to_string(h) + " opened again does not take the place of " + std::to_string(g);
  }
  if (now.waiting()) {
    // A window drawn anew comes in front of the screen window, unless,
    // off the question, it would lie over the screen window's title or the
    // title of one left behind the screen window, or under a window in
    // front.
    const int at = now.place(now.screen);
    for (int d : now.drawn) {
      if (!now.box.count(d) || !now.shown(d) || now.squeezed.count(d) || now.place(d) > at) continue;
      const Box& b = now.box.at(d);
      bool held = false;
      if (!b.intersects(now.keep)) {
        held = b.intersects(titleOf(now.box.at(now.screen), now.titleHeight));
        for (int k = now.place(d) + 1; k < at; ++k) {
          const int h = now.stack[static_cast<std::size_t>(k)];
          held = held || (now.shown(h) && !now.squeezed.count(h) && b.intersects(titleOf(now.box.at(h), now.titleHeight)));
        }
        for (std::size_t k = static_cast<std::size_t>(at) + 1; k < now.stack.size(); ++k)
          held = held || (now.shown(now.stack[k]) && now.box.at(now.stack[k]).intersects(titleOf(b, now.titleHeight)));
      }
      if ((!before.box.count(d) && !formerly.count(d)) || !held)
        return "window " + std::to_string(d) + ", drawn anew, stays behind the screen window";
    }
  }
  // No title newly under a window (one opened again counts as the one it
  // replaces).
  const auto old = [&](int h) { return formerly.count(h) ? formerly.at(h) : h; };
  for (int w : now.stack)
    for (int v : now.stack) {
      if (!now.coversTitle(v, w)) continue;
      // Covered before as the user saw it: a title behind the screen window
      // that comes in front of it under a window already there was hidden,
      // not covered (two that come forward together keep their order).
      const bool cameForward = before.box.count(old(w)) && before.box.count(old(v)) && before.shown(before.screen) &&
                               before.place(old(w)) < before.place(before.screen) &&
                               now.place(w) > now.place(now.screen) &&
                               before.place(old(v)) > before.place(before.screen);
      const bool was = before.box.count(old(v)) && before.box.count(old(w)) && before.coversTitle(old(v), old(w)) &&
                       !cameForward;
      if (!was)
        return "the program put window " + std::to_string(v) + " over the title of window " + std::to_string(w);
    }
  return "";
}

// The user put `acted` where it is: the titles it covers, and those that
// cover its own, are the user's doing.
inline void Checker::userPairs(const Snapshot& s, int acted) {
  if (!s.shown(acted)) return;
  for (int other : s.stack) {
    if (s.coversTitle(acted, other)) allowed_.insert({acted, other});
    if (s.coversTitle(other, acted)) allowed_.insert({other, acted});
  }
}

inline std::string Checker::check(const Step& step, const Snapshot& before, const Snapshot& now) {
  const StepKind k = step.kind;
  const bool program = byProgram(k);
  // What the user did with a window stands for the one opened again in its
  // place.
  for (const auto& [h, g] : openedAgain(before, now)) {
    std::set<std::pair<int, int>> allowed;
    for (auto [v, w] : allowed_) allowed.insert({v == g ? h : v, w == g ? h : w});
    allowed_ = allowed;
    if (raisedOver_.count(g)) {
      raisedOver_[h] = raisedOver_[g];
      raisedOver_.erase(g);
    }
    for (auto& [v, under] : raisedOver_)
      if (under.erase(g)) under.insert(h);
    if (expectActive_ == g) expectActive_ = h;
  }
  const bool arranged = k == StepKind::Cascade || k == StepKind::Tile || k == StepKind::Resize || k == StepKind::End;
  // Whom the step acted on (the user's steps).
  const int acted = program || arranged ? -1 : now.acted;

  // Every window shown lies inside the area.
  for (int h : now.stack)
    if (now.shown(h) && !now.area.contains(now.box.at(h)))
      return "window " + std::to_string(h) + " lies outside the area";

  // Behind the screen window before the step, the screen window shown.
  const auto hiddenBefore = [&](int h) {
    return h != before.screen && before.box.count(h) && before.box.count(before.screen) &&
           before.shown(before.screen) && before.place(h) < before.place(before.screen);
  };
  // Moved or resized only when new or over the question; the user's own
  // steps move only the window they act on.
  if (!arranged) {
    for (const auto& [h, b] : now.box) {
      if (!before.box.count(h) || before.box.at(h) == b || !now.shown(h)) continue;
      if (program) {
        // The screen window the program shows again takes a place where its
        // title shows.
        const bool placed = before.isNew.count(h) != 0 || (h == now.screen && before.minimised.count(h)) ||
                            before.squeezed.count(h);
        // Over the question: in front of the screen window, or coming in
        // front of it drawn anew; one the screen window hides is not.
        const bool overQuestion =
            before.box.at(h).intersects(now.keep) && (!hiddenBefore(h) || now.drawn.count(h) != 0);
        if (!placed && !overQuestion)
          return "window " + std::to_string(h) + " moved though it was shown and off the question";
      } else if (h != acted) {
        return "window " + std::to_string(h) + " moved by the user's step on another";
      }
    }
  }

  // A program's wait brings forward only the windows drawn anew: one not
  // drawn that lay behind the screen window stays behind it, in its order.
  if (program && now.box.count(now.screen) && now.shown(now.screen) && before.shown(before.screen)) {
    std::vector<int> stayed, still;
    for (int h : before.stack)
      if (hiddenBefore(h) && now.box.count(h) && !now.drawn.count(h) && !before.isNew.count(h) &&
          !before.squeezed.count(h) && now.shown(h))
        stayed.push_back(h);
    for (int h : now.stack)
      if (std::find(stayed.begin(), stayed.end(), h) != stayed.end()) still.push_back(h);
    for (int h : stayed)
      if (now.place(h) > now.place(now.screen))
        return "window " + std::to_string(h) + ", not drawn anew, came in front of the screen window";
    if (still != stayed) return "the windows behind the screen window, not drawn anew, changed their order";
  }

  // The window the program waits in, a child of its own, stays in front.
  if (now.waitingInChild() && now.shown(now.waitingIn) && now.fromFront(0) != now.waitingIn)
    return "window " + std::to_string(now.waitingIn) + ", which the program waits in, is not in front";
  // The user's raise (its entry, its title; the maximise button is on the
  // title too) shows the window in front.
  // A child the user activates from the keyboard comes to the front with it.
  // The restore button lies on the title too.
  const bool raise = k == StepKind::Raise || k == StepKind::Maximise || k == StepKind::Restore ||
                     (k == StepKind::Activate && acted >= 0 && acted != now.screen);
  if (raise && acted >= 0) {
    if (!now.shown(acted)) return "the window raised is still minimised";
    const bool behindWaited = now.waitingInChild() && now.shown(now.waitingIn) && acted != now.waitingIn;
    if (now.fromFront(behindWaited ? 1 : 0) != acted)
      return "the window raised is not in front";
  }
  // The user's maximise fills the area; the restore leaves the window
  // neither maximised nor minimised.
  if (k == StepKind::Maximise && acted >= 0 && (!now.maximised.count(acted) || now.box.at(acted) != now.area))
    return "window " + std::to_string(acted) + ", maximised, does not fill the area";
  if (k == StepKind::Restore && acted >= 0 && (now.maximised.count(acted) || now.minimised.count(acted)))
    return "window " + std::to_string(acted) + " is not restored";
  // The screen window maximised stays maximised, filling the area at every
  // size, until the user restores, drags, minimises, cascades or tiles it,
  // or the program ends: the end gives every window its own place, so that
  // every title shows.
  if (before.maximised.count(before.screen) && now.box.count(now.screen) && now.shown(now.screen) &&
      k != StepKind::Cascade && k != StepKind::Tile && k != StepKind::End &&
      !(acted == now.screen && (k == StepKind::Restore || k == StepKind::Drag))) {
    if (!now.maximised.count(now.screen)) return "the screen window is no longer maximised";
    if (now.box.at(now.screen) != now.area) return "the screen window, maximised, does not fill the area";
  }
  // A frame made smaller or larger and given back its size gives the screen
  // window back its place and size: scaled once each way, within the pixel
  // or two of rounding.
  if (k == StepKind::Resize && step.c && before.area == now.area && before.box.count(before.screen) &&
      before.shown(before.screen) && now.shown(now.screen) && !before.squeezed.count(before.screen) &&
      !now.squeezed.count(now.screen)) {
    const Box& was = before.box.at(before.screen);
    const Box& is = now.box.at(now.screen);
    if (std::abs(was.x - is.x) > 2 || std::abs(was.y - is.y) > 2 || std::abs(was.w - is.w) > 2 ||
        std::abs(was.h - is.h) > 2)
      return "the frame given back its size leaves the screen window at " + std::to_string(is.x) + "," +
             std::to_string(is.y) + " " + std::to_string(is.w) + "x" + std::to_string(is.h) + ", not at " +
             std::to_string(was.x) + "," + std::to_string(was.y) + " " + std::to_string(was.w) + "x" +
             std::to_string(was.h);
  }
  // The cascade and the tile end with the window waited in in front.
  if ((k == StepKind::Cascade || k == StepKind::Tile) && now.waitingIn >= 0 && now.shown(now.waitingIn) &&
      now.fromFront(0) != now.waitingIn)
    return std::string("after the ") + stepName(k) + " the window waited in is not in front";
  // The window dragged lies where the user put it (the step's numbers are
  // thousandths of the room left across and down, and of the area's size).
  if (k == StepKind::Drag && acted >= 0 && before.box.count(acted)) {
    const Box a = now.area;
    Box put = before.box.at(acted);
    if (step.c > 0) {
      put.w = std::max(kMinShownWidth, a.w * step.c / 1000);
      put.h = std::max(kMinShownHeight, a.h * step.d / 1000);
    }
    put.x = a.x + (a.w - put.w) * step.a / 1000;
    put.y = a.y + (a.h - put.h) * step.b / 1000;
    if (now.box.at(acted) != put) return "window " + std::to_string(acted) + " does not lie where the user dragged it";
  }

  // The activation: the user's last, or the program's last focus.
  if (program) expectActive_ = k == StepKind::Splash ? now.waitingIn : now.screen;
  if (raise || k == StepKind::Activate) expectActive_ = acted >= 0 ? acted : expectActive_;
  // The keyboard leaves a child window minimised for the screen window; the
  // screen window minimised may keep it or give it to a child.
  if (k == StepKind::Minimise && acted >= 0) {
    if (acted == now.screen)
      expectActive_ = now.active;
    else if (expectActive_ == acted && now.shown(now.screen))
      expectActive_ = now.screen;
  }
  if (k == StepKind::Cascade && now.waitingIn >= 0 && now.shown(now.waitingIn)) expectActive_ = now.waitingIn;
  if (!now.box.count(expectActive_)) expectActive_ = now.screen;
  if (raise && acted >= 0 && now.active != acted)
    return "the window raised does not have the keyboard";
  if (now.active != expectActive_)
    return "the keyboard is in window " + std::to_string(now.active) + ", not in " + std::to_string(expectActive_);

  // The raises that stand.
  if (arranged) raisedOver_.clear();
  if (raise && acted >= 0) {
    for (auto& [v, under] : raisedOver_) under.erase(acted);
    std::set<int> under;
    for (int h : now.stack) {
      if (h == acted) break;
      under.insert(h);
    }
    raisedOver_[acted] = under;
  }
  if (k == StepKind::Minimise && acted >= 0) raisedOver_.erase(acted);
  // The question won over a raise: it no longer stands.
  for (int h : now.squeezed) raisedOver_.erase(h);
  // A window the program has drawn anew since comes forward, it alone.
  if (program) {
    std::set<int> carried;
    const std::map<int, int> formerly = openedAgain(before, now);
    for (int h : now.drawn)
      if (before.box.count(h)) carried.insert(h);
      else if (formerly.count(h)) carried.insert(formerly.at(h));
    for (const auto& [h, g] : formerly)
      if (carried.count(g)) carried.insert(h);
    for (auto& [v, under] : raisedOver_)
      for (int h : carried) under.erase(h);
  }
  for (const auto& [v, under] : raisedOver_) {
    if (!now.box.count(v) || !now.shown(v) || now.squeezed.count(v)) continue;
    for (int w : under) {
      if (!now.box.count(w) || !now.shown(w) || now.squeezed.count(w) || w == now.waitingIn) continue;
      if (now.place(w) > now.place(v))
        return "window " + std::to_string(w) + " came over window " + std::to_string(v) + ", which the user raised";
    }
  }

  // The rows the program scrolled a window to, also once restored.
  for (const auto& [h, y] : now.scrollY) {
    if (!now.shown(h)) continue;
    auto e = expectScroll_.find(h);
    if (e != expectScroll_.end() && e->second != y)
      return "window " + std::to_string(h) + " shows from row " + std::to_string(y) + ", not " +
             std::to_string(e->second);
  }

  if (program && k != StepKind::End)
    if (std::string p = programSteps(before, now); !p.empty()) return p;

  // The titles: after the user's own steps, what the user did stands.
  if (arranged) allowed_.clear();
  // A title a maximised window hid shows again as it lay when that window no
  // longer hides it (restored, minimised, closed or moved off the
  // question): one under another window then is as the user left it.
  if (!arranged)
    for (int w : before.stack)
      for (int v : before.stack) {
        if (!before.coversTitle(v, w) || !now.box.count(v) || !now.box.count(w) || !now.coversTitle(v, w)) continue;
        for (int m : before.maximised)
          if (m != v && before.place(m) > before.place(w)) allowed_.insert({v, w});
      }
  if (!program && !arranged && acted >= 0) userPairs(now, acted);
  if (std::string t = titles(now, arranged); !t.empty()) return t;
  if (k == StepKind::End && now.stack.front() != now.screen && now.shown(now.screen))
    return "at the end the screen window is not behind the others";
  // The end gives every window its own place, none maximised, so that every
  // title shows.
  if (k == StepKind::End && !now.maximised.empty())
    return "at the end window " + std::to_string(*now.maximised.begin()) + " is still maximised";

  // The question, at each wait and after each arrangement while waiting.
  if (program || arranged)
    if (std::string q = question(now); !q.empty()) return q;
  return "";
}

// The child windows of a desk, by handle.
inline std::vector<int> childWindows(const Desk& desk) {
  std::vector<int> v;
  for (int h : desk.stack())
    if (h != kScreenWindow) v.push_back(h);
  std::sort(v.begin(), v.end());
  return v;
}

// The window a user's step acts on, the screen window or a child: one rule
// for the model and for the replay on a real frame, so both act alike.
inline int userPickOn(const Desk& desk, uint32_t pick) {
  std::vector<int> v = childWindows(desk);
  v.insert(v.begin(), kScreenWindow);
  return v[pick % v.size()];
}

// A sequence run on a desk alone, as the scripted frame keeps it: windows
// with a border of 4 pixels and a title bar of 26.
class DeskSequence {
 public:
  static constexpr int kBorder = 4, kTitle = 26;
  explicit DeskSequence(uint32_t seed, int count = kSequenceSteps)
      : seed_(seed), steps_(makeSteps(seed, count)), rng_(seed ^ 0x9e3779b9u) {
    desk_.openScreen(kScreenWindow);
  }
  const std::vector<Step>& steps() const { return steps_; }

  // Runs the steps, checking after each; false at the first rule broken.
  bool run() {
    Snapshot before = snapshot();
    for (const Step& s : steps_) {
      drawn_.clear();
      acted_ = -1;
      apply(s);
      done_.push_back(s.text());
      if (!toldTwice_.empty()) {
        failure_ = toldTwice_;
        return false;
      }
      Snapshot now = snapshot();
      if (std::string why = checker_.check(s, before, now); !why.empty()) {
        failure_ = why + "\n  before the step: " + describe(before) + "  after it: " + describe(now);
        return false;
      }
      before = std::move(now);
    }
    return true;
  }

  std::string report() const {
    std::ostringstream out;
    out << "seed " << seed_ << " (ZORVAL_DESK_SEED=" << seed_ << " replays it):\n";
    for (const std::string& s : done_) out << "  " << s << "\n";
    if (!failure_.empty()) out << "  => " << failure_ << "\n";
    return out.str();
  }

  Snapshot snapshot() const {
    Snapshot s;
    s.area = desk_.area();
    s.stack = desk_.stack();
    for (int h : s.stack) {
      s.box[h] = desk_.box(h);
      if (names_.count(h)) s.name[h] = names_.at(h);
      if (desk_.minimised(h)) s.minimised.insert(h);
      if (desk_.squeezed(h)) s.squeezed.insert(h);
      if (desk_.isNew(h)) s.isNew.insert(h);
      if (desk_.maximised(h) && !desk_.minimised(h)) s.maximised.insert(h);
      if (h != kScreenWindow) s.scrollY[h] = desk_.scrollY(h);
    }
    s.active = desk_.active();
    s.viewport = viewport();
    s.scrollX = desk_.scrollX(kScreenWindow);
    s.scrollYScreen = desk_.scrollY(kScreenWindow);
    s.waitingIn = desk_.waitingIn();
    s.menu = menu_;
    s.keep = desk_.keep();
    s.drawn = drawn_;
    s.acted = acted_;
    s.titleHeight = kTitle;
    return s;
  }

 private:
  Box viewport() const {
    const Box b = desk_.box(kScreenWindow);
    return Box{b.x + kBorder, b.y + kTitle, b.w - 2 * kBorder, b.h - kTitle - kBorder};
  }
  std::vector<int> children() const { return childWindows(desk_); }
  int userPick(uint32_t pick) const { return userPickOn(desk_, pick); }
  // As the frames do: a new wait shows the window waited in, then the text
  // is looked for where the window shows, then the windows are arranged.
  void wait(WaitArrangement why) {
    const int in = desk_.waitingIn() >= 0 ? desk_.waitingIn() : kScreenWindow;
    if (why == WaitArrangement::NewWait) desk_.showForWait(in);
    Box keep;
    if (desk_.waitedTextShows(in)) {
      TextView view;
      view.viewport = viewport();
      view.scrollX = desk_.scrollX(kScreenWindow);
      view.scrollY = desk_.scrollY(kScreenWindow);
      view.contentWidth = kMinTextCols * kCellWidth;
      view.contentHeight = kMinTextRows * kCellHeight;
      const WaitedText found =
          findWaitedText(view, desk_.area(),
                         CellSpan{.row1 = menu_.row1, .col1 = menu_.col1, .row2 = menu_.row2, .col2 = menu_.col2});
      desk_.setScroll(kScreenWindow, found.scrollX, found.scrollY);
      keep = found.box;
    }
    desk_.arrangeForWait(in, keep, why);
  }
  // The frame at a new size, as the user drags its corner; the wait in
  // progress arranged again at once, as the desk says it is to be.
  void newFrameSize(const Box& area) {
    if (const auto why = desk_.takeArea(area)) wait(*why);
  }
  Box outer(int w, int h) const { return Box{0, 0, w + 2 * kBorder, h + kTitle + kBorder}; }
  // The menu's rows are whole: its last row, the question, is as wide as it.
  ScreenTextWidths screenTextWidths() const {
    const int width = outer(menu_.col2 * kCellWidth, 0).w;
    return {width, width};
  }
  void draw(int h, const Step& s) {
    const Box o = outer(s.a, s.b);
    if (s.d) desk_.place(h, Box{0, 0, o.w, o.h});
    desk_.resize(h, o.w, o.h);
    desk_.drawAnew(h);
    drawn_.insert(h);
    desk_.programScroll(h, s.c);
    checker_.programScroll(h, s.c);
  }
  int open(const std::string& name, const Step& s) {
    const int h = next_++;
    names_[h] = name;
    const Box o = outer(kMinTextCols * kCellWidth, kMinTextRows * kCellHeight);
    desk_.open(h, o.w, o.h, name);
    draw(h, s);
    return h;
  }
  void apply(const Step& s) {
    if (byProgram(s.kind) || s.kind == StepKind::End) {
      // The click the splash waited on: the program closes it.
      if (splash_ >= 0) {
        desk_.waitEnds();
        desk_.close(splash_);
        splash_ = -1;
      }
    }
    const std::vector<int> kids = children();
    const int any = kids.empty() ? -1 : kids[s.pick % kids.size()];
    switch (s.kind) {
      case StepKind::Open:
        if (kids.size() < kMaxChildWindows) open("window " + std::to_string(next_), s);
        break;
      case StepKind::Redraw:
        if (any >= 0) draw(any, s);
        break;
      case StepKind::Rerun:
        for (int h : kids) draw(h, s);
        menu_ = randomMenu(rng_);
        break;
      case StepKind::Reopen:
        if (any >= 0) {
          const std::string name = names_[any];
          desk_.close(any);
          names_.erase(any);
          open(name, s);
        }
        break;
      case StepKind::Close:
        if (any >= 0) desk_.close(any);
        break;
      case StepKind::Menu:
        menu_ = randomMenu(rng_);
        break;
      case StepKind::Splash:
        splash_ = open("splash", s);
        desk_.programFocus(splash_);
        desk_.showForWait(splash_);
        desk_.arrangeForWait(splash_, Box{});
        break;
      case StepKind::Raise:
        desk_.userRaise(acted_ = userPick(s.pick));
        break;
      case StepKind::Drag: {
        const int h = userPick(s.pick);
        if (desk_.minimised(h) || desk_.maximised(h)) break;
        acted_ = h;
        const Box a = desk_.area();
        Box b = desk_.box(h);
        if (s.c > 0) {
          b.w = std::max(kMinShownWidth, a.w * s.c / 1000);
          b.h = std::max(kMinShownHeight, a.h * s.d / 1000);
        }
        b.x = a.x + (a.w - b.w) * s.a / 1000;
        b.y = a.y + (a.h - b.h) * s.b / 1000;
        desk_.userMove(h, b);
        break;
      }
      case StepKind::Maximise: {
        // A press on the window's title, where its maximise button is, then
        // the button: the frame tells the desk the window's new state.
        const int h = userPick(s.pick);
        if (desk_.minimised(h)) break;
        desk_.userRaise(acted_ = h);
        desk_.setMaximised(h, true);
        break;
      }
      case StepKind::Minimise:
        desk_.setMinimised(acted_ = userPick(s.pick), true);
        break;
      case StepKind::Restore: {
        // Its restore button, on its title: shown again, in front, a normal
        // window where it lay, or where the desk keeps its place from before
        // it was maximised (in proportion to the area now).
        const int h = userPick(s.pick);
        if (!desk_.minimised(h) && !desk_.maximised(h)) break;
        desk_.userRaise(acted_ = h);
        desk_.setMaximised(h, false);
        break;
      }
      case StepKind::Activate:
        // From the keyboard: a child comes to the front, as the area shows
        // it; the screen window stays where it lies.
        // A minimised window is restored by its entry, not from the keyboard;
        // the keyboard goes from one window to another.
        if (desk_.minimised(userPick(s.pick)) || desk_.active() == userPick(s.pick)) break;
        acted_ = userPick(s.pick);
        if (acted_ == kScreenWindow)
          desk_.userActivate(acted_);
        else
          desk_.userRaise(acted_);
        break;
      case StepKind::Scroll:
        if (any >= 0 && !desk_.minimised(any)) {
          desk_.userScroll(acted_ = any, 0, s.a);
          checker_.programScroll(any, s.a);
        }
        break;
      case StepKind::Cascade:
        desk_.setScreenTextWidths(screenTextWidths());
        desk_.cascade();
        if (desk_.waitingIn() >= 0) wait(WaitArrangement::Again);
        break;
      case StepKind::Tile:
        desk_.setScreenTextWidths(screenTextWidths());
        desk_.tile();
        if (desk_.waitingIn() >= 0) wait(WaitArrangement::Again);
        break;
      case StepKind::Resize: {
        const Box was = desk_.area();
        newFrameSize(Box{0, 0, s.a, s.b});
        if (s.c) newFrameSize(was);
        // The desktop frame may be told of the size it took a second time
        // (two notices of one new size): the same wait arranged again then
        // moves, raises and scrolls nothing.
        const Snapshot taken = snapshot();
        newFrameSize(desk_.area());
        const Snapshot again = snapshot();
        if (describe(again) != describe(taken) || again.scrollX != taken.scrollX ||
            again.scrollYScreen != taken.scrollYScreen || again.scrollY != taken.scrollY)
          toldTwice_ = "told of its size a second time, the desk changed:\n  before: " + describe(taken) +
                       "  after: " + describe(again);
        break;
      }
      case StepKind::End:
        desk_.programEnded(desk_.area());
        break;
    }
    if (byProgram(s.kind) && s.kind != StepKind::Splash) {
      desk_.programFocus(kScreenWindow);
      wait(WaitArrangement::NewWait);
    }
  }

  uint32_t seed_;
  std::vector<Step> steps_;
  Rng rng_;
  Desk desk_{Box{0, 0, 1240, 840}, kTitle};
  Menu menu_;
  int next_ = 1;
  int splash_ = -1;
  std::map<int, std::string> names_;
  Checker checker_;
  std::vector<std::string> done_;
  std::string failure_;
  std::string toldTwice_;
  std::set<int> drawn_;
  int acted_ = -1;
};

}  // namespace zorval::test
