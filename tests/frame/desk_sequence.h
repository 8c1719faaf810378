#pragma once
// Random sequences of what the program and the user do with the windows,
// the rules checked on what a frame shows after each step, and the run of a
// sequence on a desk alone. The desktop frame's tests replay the same
// sequences on its windows.

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/desk.h"
#include "frame/frame.h"

namespace zorval::test {

enum class StepKind {
  // The program, each ending in a wait on the screen window.
  Open, Redraw, Rerun, Close, Menu,
  // The user, while the program waits.
  Raise, Drag, Maximise, Minimise, Activate, Scroll, Cascade, Tile, Resize,
  // The program ends.
  End
};

inline const char* stepName(StepKind k) {
  static const char* const names[] = {"open", "redraw", "rerun", "close", "menu", "raise", "drag", "maximise",
                                      "minimise", "activate", "scroll", "cascade", "tile", "resize", "end"};
  return names[static_cast<int>(k)];
}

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

inline Menu randomMenu(std::mt19937& rng) {
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Menu m;
  m.row1 = between(1, 10);
  m.row2 = std::min(kMinTextRows, m.row1 + between(1, 40));
  m.col1 = between(1, 20);
  m.col2 = std::min(kMinTextCols, m.col1 + between(15, 85));
  return m;
}

// A sequence of steps from a seed: a few windows opened first, as a run
// leaves them, then a mix of program and user steps, then the end.
inline std::vector<Step> makeSteps(uint32_t seed, int count) {
  std::mt19937 rng(seed);
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Step> steps;
  const int opened = between(1, 3);
  for (int k = 0; k < opened; ++k) steps.push_back({StepKind::Open, 0, between(200, 900), between(150, 1200), 0, 0});
  static const StepKind kinds[] = {StepKind::Open,     StepKind::Redraw,   StepKind::Redraw, StepKind::Rerun,
                                   StepKind::Close,    StepKind::Menu,     StepKind::Raise,  StepKind::Raise,
                                   StepKind::Drag,     StepKind::Drag,     StepKind::Maximise, StepKind::Minimise,
                                   StepKind::Minimise, StepKind::Activate, StepKind::Scroll, StepKind::Cascade,
                                   StepKind::Tile,     StepKind::Resize,   StepKind::Resize};
  for (int k = 0; k < count; ++k) {
    Step s;
    s.kind = kinds[between(0, static_cast<int>(std::size(kinds)) - 1)];
    s.pick = static_cast<uint32_t>(between(0, 1000));
    switch (s.kind) {
      case StepKind::Open:
      case StepKind::Redraw:
        s.a = between(200, 900);   // drawing width
        s.b = between(150, 1200);  // drawing height
        s.c = between(0, 1500);    // the row the program scrolls it to
        s.d = between(0, 1);       // a place asked for, at the top-left corner
        break;
      case StepKind::Drag:
        s.a = between(0, 1000);  // where, in thousandths of the room left
        s.b = between(0, 1000);
        s.c = between(0, 2) == 0 ? between(200, 1000) : 0;  // a new width, in thousandths of the area
        s.d = between(150, 1000);
        break;
      case StepKind::Scroll:
        s.a = between(0, 1500);
        break;
      case StepKind::Resize:
        s.a = between(600, 1400);  // the area the windows share
        s.b = between(420, 1000);
        break;
      default:
        break;
    }
    steps.push_back(s);
  }
  steps.push_back({StepKind::End, 0, 0, 0, 0, 0});
  return steps;
}

// What a frame shows after a step, as the rules see it.
struct Snapshot {
  Box area;
  std::vector<int> stack;  // back to front, minimised ones included
  std::map<int, Box> box;
  std::set<int> minimised, squeezed, fresh;
  std::map<int, int> scrollY;  // children: the first row of the drawing area shown
  int active = -1;
  int screen = kScreenWindow;
  // The screen window's view, and where it is scrolled to.
  Box viewport;
  int scrollX = 0, scrollYScreen = 0;
  bool waiting = false;
  Box keep;             // the question as the rules kept it clear
  std::set<int> drawn;  // the windows the program drew in the step
  int acted = -1;       // the window the user's step acted on
  Menu menu;
  int titleHeight = 26;
  bool shown(int h) const { return !minimised.count(h); }
  int place(int h) const {
    return static_cast<int>(std::find(stack.begin(), stack.end(), h) - stack.begin());
  }
};

// A snapshot as text: the windows from the back to the front.
inline std::string describe(const Snapshot& s) {
  std::ostringstream out;
  out << "area " << s.area.w << "x" << s.area.h << ", question " << s.keep.x << "," << s.keep.y << " " << s.keep.w
      << "x" << s.keep.h << ", keyboard in " << s.active << "\n";
  for (int h : s.stack) {
    const Box& b = s.box.at(h);
    out << "    window " << h << ": " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    if (s.minimised.count(h)) out << " minimised";
    if (s.squeezed.count(h)) out << " behind for want of room";
    if (s.fresh.count(h)) out << " new";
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
  std::string check(const Step& step, const Snapshot& before, const Snapshot& now, int programScrolled);

  void programScroll(int handle, int y) { expectScroll_[handle] = y; }

 private:
  std::string question(const Snapshot& s) const;
  std::string titles(const Snapshot& s, bool strict) const;
  void userPairs(const Snapshot& s, int acted);

  std::set<std::pair<int, int>> allowed_;     // (over, under): the user's doing
  std::map<int, std::set<int>> raisedOver_;   // a raised window: those it stands over
  std::map<int, int> expectScroll_;
  int expectActive_ = kScreenWindow;
};

inline std::string Checker::question(const Snapshot& s) const {
  if (!s.waiting || !s.shown(s.screen)) return "";
  const Menu& m = s.menu;
  const Box text{s.viewport.x + (m.col1 - 1) * kCellWidth - s.scrollX,
                 s.viewport.y + (m.row1 - 1) * kCellHeight - s.scrollYScreen, (m.col2 - m.col1 + 1) * kCellWidth,
                 (m.row2 - m.row1 + 1) * kCellHeight};
  // The question's first character: the first column of its last row.
  const Box first{text.x, text.bottom() - kCellHeight, kCellWidth, kCellHeight};
  std::ostringstream why;
  if (!s.viewport.contains(first) || !s.area.contains(first)) {
    why << "the question's first character is out of view";
    return why.str();
  }
  if (text.w <= s.viewport.w && text.h <= s.viewport.h && !s.viewport.contains(text)) {
    why << "the question fits its view but is not all in it";
    return why.str();
  }
  const Box seen = text.intersected(s.viewport).intersected(s.area);
  for (std::size_t k = static_cast<std::size_t>(s.place(s.screen)) + 1; k < s.stack.size(); ++k) {
    const int h = s.stack[k];
    if (s.shown(h) && s.box.at(h).intersects(seen)) {
      why << "window " << h << " covers the question";
      return why.str();
    }
  }
  return "";
}

inline std::string Checker::titles(const Snapshot& s, bool strict) const {
  for (std::size_t k = 0; k < s.stack.size(); ++k) {
    const int w = s.stack[k];
    if (!s.shown(w) || s.squeezed.count(w)) continue;
    const Box t = titleOf(s.box.at(w), s.titleHeight);
    if (!s.area.contains(t)) return "the title of window " + std::to_string(w) + " is out of the area";
    for (std::size_t j = k + 1; j < s.stack.size(); ++j) {
      const int v = s.stack[j];
      if (!s.shown(v) || !s.box.at(v).intersects(t)) continue;
      if (!strict && allowed_.count({v, w})) continue;
      return "window " + std::to_string(v) + " covers the title of window " + std::to_string(w);
    }
  }
  return "";
}

// The user put `acted` where it is: the titles it covers, and those that
// cover its own, are the user's doing.
inline void Checker::userPairs(const Snapshot& s, int acted) {
  if (!s.shown(acted)) return;
  const int at = s.place(acted);
  for (std::size_t k = 0; k < s.stack.size(); ++k) {
    const int other = s.stack[k];
    if (other == acted || !s.shown(other)) continue;
    if (static_cast<int>(k) < at && s.box.at(acted).intersects(titleOf(s.box.at(other), s.titleHeight)))
      allowed_.insert({acted, other});
    if (static_cast<int>(k) > at && s.box.at(other).intersects(titleOf(s.box.at(acted), s.titleHeight)))
      allowed_.insert({other, acted});
  }
}

inline std::string Checker::check(const Step& step, const Snapshot& before, const Snapshot& now,
                                  int programScrolled) {
  (void)programScrolled;
  const StepKind k = step.kind;
  const bool program = k <= StepKind::Menu;
  const bool arranged = k == StepKind::Cascade || k == StepKind::Tile || k == StepKind::Resize || k == StepKind::End;
  // Whom the step acted on (the user's steps).
  const int acted = program || arranged ? -1 : now.acted;

  // Every window shown lies inside the area.
  for (int h : now.stack)
    if (now.shown(h) && !now.area.contains(now.box.at(h)))
      return "window " + std::to_string(h) + " lies outside the area";

  // Moved or resized only when new or over the question; the user's own
  // steps move only the window they act on.
  if (!arranged) {
    for (const auto& [h, b] : now.box) {
      if (!before.box.count(h) || before.box.at(h) == b || !now.shown(h)) continue;
      if (program) {
        // The screen window the program shows again takes a place where its
        // title shows.
        const bool wasNew = before.fresh.count(h) != 0 || !before.box.count(h) ||
                            (h == now.screen && before.minimised.count(h)) || before.squeezed.count(h);
        if (!wasNew && !before.box.at(h).intersects(now.keep))
          return "window " + std::to_string(h) + " moved though it was shown and off the question";
      } else if (h != acted) {
        return "window " + std::to_string(h) + " moved by the user's step on another";
      }
    }
  }

  // The activation: the user's last, or the program's last focus.
  if (program) expectActive_ = now.screen;
  if (k == StepKind::Raise || k == StepKind::Activate) expectActive_ = acted >= 0 ? acted : expectActive_;
  // Minimising is the user's press on the window: the keyboard may go with it.
  if (k == StepKind::Minimise) expectActive_ = now.active;
  if (k == StepKind::Cascade && now.waiting && now.shown(now.screen)) expectActive_ = now.screen;
  if (!now.box.count(expectActive_)) expectActive_ = now.screen;
  if (k == StepKind::Raise && acted >= 0 && now.active != acted)
    return "the window raised does not have the keyboard";
  if (now.active != expectActive_)
    return "the keyboard is in window " + std::to_string(now.active) + ", not in " + std::to_string(expectActive_);

  // The raises that stand.
  if (arranged) raisedOver_.clear();
  if (k == StepKind::Raise && acted >= 0) {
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
  // A window the program has drawn anew since comes forward, and with it
  // those that lie over it (and over those), in their order.
  if (program) {
    std::set<int> carried;
    for (int h : now.drawn)
      if (before.box.count(h)) carried.insert(h);
    for (bool grew = true; grew;) {
      grew = false;
      for (int w : before.stack) {
        if (carried.count(w)) continue;
        for (int c : std::set<int>(carried))
          if (before.place(w) > before.place(c) && before.box.at(w).intersects(before.box.at(c))) {
            carried.insert(w);
            grew = true;
            break;
          }
      }
    }
    for (auto& [v, under] : raisedOver_)
      for (int h : carried) under.erase(h);
  }
  for (const auto& [v, under] : raisedOver_) {
    if (!now.box.count(v) || !now.shown(v) || now.squeezed.count(v)) continue;
    for (int w : under) {
      if (!now.box.count(w) || !now.shown(w) || now.squeezed.count(w)) continue;
      if (now.place(w) > now.place(v)) {
        return "window " + std::to_string(w) + " came over window " + std::to_string(v) + ", which the user raised";
      }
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

  // The titles: after the user's own steps, what the user did stands.
  if (arranged) allowed_.clear();
  if (!program && !arranged && acted >= 0) userPairs(now, acted);
  if (k == StepKind::Minimise || k == StepKind::Scroll) {
    // nothing moves
  }
  if (std::string t = titles(now, arranged); !t.empty()) return t;
  if (k == StepKind::End && now.stack.front() != now.screen && now.shown(now.screen))
    return "at the end the screen window is not behind the others";

  // The question, at each wait and after each arrangement while waiting.
  if (program || arranged)
    if (std::string q = question(now); !q.empty()) return q;
  return "";
}

// A sequence run on a desk alone, as the scripted frame keeps it: windows
// with a border of 4 pixels and a title bar of 26.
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

class DeskSequence {
 public:
  static constexpr int kBorder = 4, kTitle = 26;
  explicit DeskSequence(uint32_t seed, int count = 24) : seed_(seed), steps_(makeSteps(seed, count)), rng_(seed ^ 0x9e3779b9u) {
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
      Snapshot now = snapshot();
      if (std::string why = checker_.check(s, before, now, 0); !why.empty()) {
        failure_ = why + "\n  before the step: " + describe(before) + "  after it: " + describe(now);
        return false;
      }
      before = std::move(now);
    }
    return true;
  }

  std::string report() const {
    std::ostringstream out;
    out << "seed " << seed_ << ":\n";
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
      if (desk_.minimised(h)) s.minimised.insert(h);
      if (desk_.squeezed(h)) s.squeezed.insert(h);
      if (desk_.isNew(h)) s.fresh.insert(h);
      if (h != kScreenWindow) s.scrollY[h] = desk_.scrollY(h);
    }
    s.active = desk_.active();
    s.viewport = viewport();
    s.scrollX = desk_.scrollX(kScreenWindow);
    s.scrollYScreen = desk_.scrollY(kScreenWindow);
    s.waiting = desk_.waitingIn() == kScreenWindow;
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
  void wait(bool again) {
    TextView view;
    view.viewport = viewport();
    view.scrollX = desk_.scrollX(kScreenWindow);
    view.scrollY = desk_.scrollY(kScreenWindow);
    view.contentWidth = kMinTextCols * kCellWidth;
    view.contentHeight = kMinTextRows * kCellHeight;
    if (!again) desk_.showScreen();
    Box keep;
    if (!desk_.minimised(kScreenWindow)) {
      view.viewport = viewport();
      const WaitedText found =
          findWaitedText(view, desk_.area(), CellSpan{menu_.row1, menu_.col1, menu_.row2, menu_.col2});
      desk_.setScroll(kScreenWindow, found.scrollX, found.scrollY);
      keep = found.box;
    }
    desk_.arrangeForWait(kScreenWindow, keep, again);
  }
  Box outer(int w, int h) const { return Box{0, 0, w + 2 * kBorder, h + kTitle + kBorder}; }
  void draw(int h, const Step& s) {
    const Box o = outer(s.a, s.b);
    if (s.d) desk_.place(h, Box{0, 0, o.w, o.h});
    desk_.resize(h, o.w, o.h);
    desk_.markFresh(h);
    drawn_.insert(h);
    desk_.programScroll(h, s.c);
    checker_.programScroll(h, s.c);
  }
  void apply(const Step& s) {
    const std::vector<int> kids = children();
    const int any = kids.empty() ? -1 : kids[s.pick % kids.size()];
    switch (s.kind) {
      case StepKind::Open:
        if (kids.size() < 8) {
          const int h = next_++;
          const Box o = outer(kMinTextCols * kCellWidth, kMinTextRows * kCellHeight);
          desk_.open(h, o.w, o.h);
          draw(h, s);
        }
        break;
      case StepKind::Redraw:
        if (any >= 0) draw(any, s);
        break;
      case StepKind::Rerun:
        for (int h : kids) draw(h, s);
        menu_ = randomMenu(rng_);
        break;
      case StepKind::Close:
        if (any >= 0) desk_.close(any);
        break;
      case StepKind::Menu:
        menu_ = randomMenu(rng_);
        break;
      case StepKind::Raise:
        desk_.userRaise(acted_ = userPick(s.pick));
        break;
      case StepKind::Drag: {
        const int h = userPick(s.pick);
        if (desk_.minimised(h)) break;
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
        const int h = userPick(s.pick);
        if (!desk_.minimised(h)) desk_.userMove(acted_ = h, desk_.area());
        break;
      }
      case StepKind::Minimise:
        desk_.setMinimised(acted_ = userPick(s.pick), true);
        break;
      case StepKind::Activate:
        desk_.userActivate(acted_ = userPick(s.pick));
        break;
      case StepKind::Scroll:
        if (any >= 0 && !desk_.minimised(any)) {
          desk_.userScroll(acted_ = any, 0, s.a);
          checker_.programScroll(any, s.a);
        }
        break;
      case StepKind::Cascade:
        desk_.cascade();
        if (desk_.waitingIn() >= 0) wait(true);
        break;
      case StepKind::Tile:
        desk_.tile();
        if (desk_.waitingIn() >= 0) wait(true);
        break;
      case StepKind::Resize:
        desk_.setArea(Box{0, 0, s.a, s.b});
        if (desk_.waitingIn() >= 0) wait(true);
        break;
      case StepKind::End:
        desk_.waitEnds();
        desk_.settle();
        break;
    }
    if (s.kind <= StepKind::Menu) {
      desk_.programFocus(kScreenWindow);
      wait(false);
    }
  }

  uint32_t seed_;
  std::vector<Step> steps_;
  std::mt19937 rng_;
  Desk desk_{Box{0, 0, 1240, 840}, kTitle};
  Menu menu_;
  int next_ = 1;
  Checker checker_;
  std::vector<std::string> done_;
  std::string failure_;
  std::set<int> drawn_;
  int acted_ = -1;
};

}  // namespace zorval::test
