/*
 * Carries out a program's window, text, graphics and input calls without a display. Text goes into
 * the cell grid of the active window or of one named by handle, graphics calls become log entries
 * plus a set of the colours drawn, and window places are left to the desk. Input is pulled:
 * readLine and waitClick first arrange the windows for the wait, then take the next event from the
 * queue, running the checks queued before it while the wait still lasts. The queue must therefore
 * be filled before the program reaches a wait. The active window receives output; it is kept apart
 * from the desk's stacking and keyboard focus, which focusWindow changes along with it.
 */
#include "frame/script/script_frame.h"

#include <algorithm>
#include <cstdio>

#include "frame/encoding.h"
#include "frame/font_options.h"

namespace zorval {

namespace {
// Packs a colour into one ordered number for the drawnColors set, red highest: (1, 2, 3) gives
// 0x010203, that is 66051.
uint32_t key(Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// %g keeps six significant digits and drops trailing zeros, so 10.0 is logged as "10" and 1234567
// as "1.23457e+06". Tests that compare log entries depend on this form.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string rgbText(Rgb c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace

// The screen window must exist from the start: active_ already names it, and the text and graphics
// calls look up the active window without opening one.
ScriptFrame::ScriptFrame() {
  windows_[kScreenWindow].title = "";
  desk_.openScreen(kScreenWindow);
}

// Throws for a handle that is not open, where operator[] on the map would quietly create a window.
// Several methods call it just for this check before they hand the handle to the desk.
ScriptFrame::Window& ScriptFrame::win(int w) {
  auto it = windows_.find(w);
  if (it == windows_.end()) throw std::logic_error("window " + std::to_string(w) + " is not open");
  return it->second;
}

const ScriptFrame::Window& ScriptFrame::win(int w) const {
  auto it = windows_.find(w);
  if (it == windows_.end()) throw std::logic_error("window " + std::to_string(w) + " is not open");
  return it->second;
}

// Unlike win(), this ignores a handle that is not open, so callers that must reject one also call
// win().
void ScriptFrame::log(int w, const std::string& entry) {
  auto it = windows_.find(w);
  if (it != windows_.end()) it->second.log.push_back(entry);
}

void ScriptFrame::markDrawn(Window& w, Rgb c) { w.drawnColors.insert(key(c)); }

// --- Script -----------------------------------------------------------------

void ScriptFrame::runCheck(const ScriptEvent& e) {
  if (e.kind == ScriptEvent::Dump) {
    if (dumpOut_) dump(*dumpOut_);
    return;
  }
  if (e.kind == ScriptEvent::Check) {
    // e.a is an index into looks_, which only grows, so the numbers of queued checks stay valid. A
    // number out of range or an empty function is passed over, since push() accepts an event with
    // any number.
    if (e.a >= 0 && e.a < static_cast<int>(looks_.size()) && looks_[static_cast<std::size_t>(e.a)])
      looks_[static_cast<std::size_t>(e.a)]();
    return;
  }
  // The text is looked for in the active window, which need not be the one a readLine is waiting
  // in.
  if (!showsText(active_, e.text))
    throw ExpectFailed("expected \"" + cp1252ToUtf8(e.text) + "\" in the active window \"" +
                       cp1252ToUtf8(win(active_).title) + "\"");
}

ScriptEvent ScriptFrame::nextInput(const char* waitingFor) {
  while (!events_.empty() &&
         (events_.front().kind == ScriptEvent::Expect || events_.front().kind == ScriptEvent::Dump ||
          events_.front().kind == ScriptEvent::Check)) {
    // The event is copied and removed before it runs: pop_front destroys the front element, and a
    // check that throws is then already off the queue.
    ScriptEvent e = events_.front();
    events_.pop_front();
    runCheck(e);
  }
  if (events_.empty())
    throw ScriptExhausted(std::string("the script ran dry while the program waits for ") + waitingFor);
  ScriptEvent e = events_.front();
  events_.pop_front();
  return e;
}

// Clicks and typed lines still queued are dropped without an error. A failing expect throws from
// here and leaves the events after it in the queue.
void ScriptFrame::finishScript() {
  while (!events_.empty()) {
    ScriptEvent e = events_.front();
    events_.pop_front();
    if (e.kind == ScriptEvent::Expect || e.kind == ScriptEvent::Dump || e.kind == ScriptEvent::Check) runCheck(e);
  }
}

void ScriptFrame::dump(std::ostream& out) const {
  for (const auto& [handle, w] : windows_) {
    out << "=== window " << handle << ": " << cp1252ToUtf8(w.title) << " ===\n";
    for (const auto& line : screenLines(handle)) out << cp1252ToUtf8(line) << "\n";
    for (const auto& t : w.texts)
      out << "[text at " << num(t.x) << "," << num(t.y) << "] " << cp1252ToUtf8(rtrim(t.text)) << "\n";
  }
  out.flush();
}

// --- Inspection -----------------------------------------------------------------

std::vector<int> ScriptFrame::openWindows() const {
  std::vector<int> v;
  for (const auto& [h, w] : windows_) v.push_back(h);
  return v;
}

const std::string& ScriptFrame::windowTitle(int w) const { return win(w).title; }

std::string ScriptFrame::rowText(int w, int row) const { return rtrim(win(w).grid.rowText(row)); }

std::vector<std::string> ScriptFrame::screenLines(int w) const {
  const CellGrid& g = win(w).grid;
  std::vector<std::string> lines;
  // Blank rows between text stay, so lines[i] is always row i + 1; the loop below cuts only the
  // blank rows at the end.
  for (int r = 1; r <= g.rows(); ++r) lines.push_back(rtrim(g.rowText(r)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A match must lie within one grid row or one drawn text, so a phrase that wrapped onto the next
// row is not found. Rows are searched untrimmed, which lets a text with trailing blanks match.
bool ScriptFrame::showsText(int w, const std::string& text) const {
  const Window& x = win(w);
  for (int r = 1; r <= x.grid.rows(); ++r)
    if (x.grid.rowText(r).find(text) != std::string::npos) return true;
  for (const auto& t : x.texts)
    if (t.text.find(text) != std::string::npos) return true;
  return false;
}

Rgb ScriptFrame::textColorAt(int w, int row, int col) const { return win(w).grid.cell(row, col).fg; }
Rgb ScriptFrame::backgroundAt(int w, int row, int col) const { return win(w).grid.cell(row, col).bg; }
const CellGrid& ScriptFrame::grid(int w) const { return win(w).grid; }
const std::vector<std::string>& ScriptFrame::graphicsLog(int w) const { return win(w).log; }
const std::vector<GraphicText>& ScriptFrame::graphicTexts(int w) const { return win(w).texts; }

// --- Frame window and menus ---------------------------------------------------------

void ScriptFrame::setFrameGeometry(int x, int y, int width, int height) {
  // Only records the numbers for inspection. The area the windows share changes through
  // setDeskArea.
  frameX_ = x;
  frameY_ = y;
  frameConfig_.pixelsX = width;
  frameConfig_.pixelsY = height;
}

void ScriptFrame::appendMenuItem(int menu, const std::string& text, StockAction action) {
  menuBar_.push_back({menu, text, action});
}

// --- The desk ---------------------------------------------------------------------------

void ScriptFrame::setDeskArea(int width, int height) {
  if (const auto why = desk_.takeArea(Box{0, 0, width, height})) arrangeForWait(wait_, *why);
}

Box ScriptFrame::windowBox(int w) const {
  win(w);
  return desk_.box(w);
}

// Undoes outer(): a window box of 648 x 430 at (0, 0) has its drawing area at (4, 26), 640 x 400
// in size.
Box ScriptFrame::drawingBox(int w) const {
  const Box b = windowBox(w);
  return Box{b.x + kBorder, b.y + kTitleHeight, b.w - 2 * kBorder, b.h - kTitleHeight - kBorder};
}

int ScriptFrame::scrolledTo(int w) const {
  win(w);
  return desk_.scrollY(w);
}

int ScriptFrame::scrolledAcross(int w) const {
  win(w);
  return desk_.scrollX(w);
}

// The box lies at the origin; callers that place a window set x and y themselves. A drawing area
// of 640 x 400 gives 648 x 430.
Box ScriptFrame::outer(int width, int height) const {
  return Box{0, 0, width + 2 * kBorder, height + kTitleHeight + kBorder};
}

void ScriptFrame::userRaise(int w) {
  win(w);
  desk_.userRaise(w);
}

// As on the desktop: the press on its title raises it, and it fills the
// area at every size the frame takes until a rule gives it a place.
void ScriptFrame::userMaximise(int w) {
  win(w);
  desk_.userRaise(w);
  desk_.setMaximised(w, true);
}

void ScriptFrame::userMinimise(int w) {
  win(w);
  desk_.setMinimised(w, true);
}

void ScriptFrame::userMove(int w, int x, int y) {
  const Box b = windowBox(w);
  const Box a = desk_.area();
  desk_.userMove(w, Box{std::clamp(x, a.x, a.right() - b.w), std::clamp(y, a.y, a.bottom() - b.h), b.w, b.h});
}

void ScriptFrame::userScroll(int w, int y) {
  win(w);
  desk_.userScroll(w, desk_.scrollX(w), y);
}

// The screen window's width for its text, from column 1 to its last
// written column.
ScreenTextWidths ScriptFrame::screenTextWidths() const {
  auto it = windows_.find(kScreenWindow);
  if (it == windows_.end()) return {};
  const CellGrid& g = it->second.grid;
  const CellSpan span = textSpan(g.rows(), [&](int r) { return g.rowText(r); });
  if (span.empty()) return {};
  const auto width = [&](int lastCol) { return outer(lastCol * kCellWidth, g.rows() * kCellHeight).w; };
  // Both are whole window widths, borders included. Without a positive lastCol2 the second repeats
  // the first.
  return {width(span.col2), width(span.lastCol2 > 0 ? span.lastCol2 : span.col2)};
}

// After the menu's cascade or tile, the question the program waits on is in
// sight at once: the screen window ends in front and is scrolled to it.
void ScriptFrame::userCascade() {
  desk_.setScreenTextWidths(screenTextWidths());
  desk_.cascade();
  // wait_.win is -1 except during a wait, so with no question open the cascade is left as the desk
  // made it.
  if (wait_.win >= 0) arrangeForWait(wait_, WaitArrangement::Again);
}

void ScriptFrame::userTile() {
  desk_.setScreenTextWidths(screenTextWidths());
  desk_.tile();
  if (wait_.win >= 0) arrangeForWait(wait_, WaitArrangement::Again);
}

// The program waits: the text it waits on is kept clear of the child windows.
// A child window it waits in comes to the front instead.
void ScriptFrame::arrangeForWait(const WaitOn& on, WaitArrangement why) {
  // Kept so that a cascade, a tile or a new desk area during the wait can arrange for the same
  // question again.
  wait_ = on;
  waitedText_ = Box{};
  // A new wait shows the window first (it restores the screen window), and
  // the text is looked for in the view where it then lies.
  if (why == WaitArrangement::NewWait) desk_.showForWait(on.win);
  if (desk_.waitedTextShows(on.win)) {
    Window& screen = win(kScreenWindow);
    const TextPos at = screen.grid.position();
    // Copied into ints because waitedSpan takes pointers to them. A click wait passes null for
    // both, as nothing is being typed at the text position.
    const int row = at.row, col = at.col;
    TextView view;
    view.viewport = drawingBox(kScreenWindow);
    view.scrollX = desk_.scrollX(kScreenWindow);
    view.scrollY = desk_.scrollY(kScreenWindow);
    view.contentWidth = screen.grid.cols() * kCellWidth;
    view.contentHeight = screen.grid.rows() * kCellHeight;
    view.cellWidth = kCellWidth;
    view.cellHeight = kCellHeight;
    const WaitedText found = findWaitedText(
        view, desk_.area(),
        waitedSpan(screen.grid.rows(), [&](int r) { return screen.grid.rowText(r); }, on.reading ? &row : nullptr,
                   on.reading ? &col : nullptr, on.choices));
    // The scroll goes in before the desk arranges the windows, because the box was found together
    // with it.
    desk_.setScroll(kScreenWindow, found.scrollX, found.scrollY);
    waitedText_ = found.box;
  }
  desk_.arrangeForWait(on.win, waitedText_, why);
}

void ScriptFrame::tileWindows() {
  log(active_, "tile");
  desk_.setScreenTextWidths(screenTextWidths());
  desk_.tile(false);
}

void ScriptFrame::cascadeWindows() {
  log(active_, "cascade");
  desk_.setScreenTextWidths(screenTextWidths());
  desk_.cascade(false);
}

// --- Child windows ------------------------------------------------------------------

// A child window opens at the top right of the area, each open child one
// title bar lower than the last, in front of the others (the desk's rule).
int ScriptFrame::openWindow(const std::string& title) {
  // Handles count up and are not reused after a close, so an old handle cannot reach a newer
  // window. Opening does not make the window active; output goes on to the former one until the
  // program switches.
  int h = nextHandle_++;
  Window& w = windows_[h];
  w.title = title;
  const Box b = outer(kMinTextCols * kCellWidth, kMinTextRows * kCellHeight);
  desk_.open(h, b.w, b.h, title);
  return h;
}

void ScriptFrame::closeWindow(int w) {
  if (w == kScreenWindow) return;  // the screen window lives as long as the frame
  auto it = windows_.find(w);
  if (it == windows_.end()) return;
  // The title is saved before erase destroys the window. An unknown or already closed handle has
  // returned above without an error.
  closedTitles_.push_back(it->second.title);
  windows_.erase(it);
  desk_.close(w);
  // Falls back to the screen window, which cannot be closed, so active_ keeps naming an open
  // window.
  if (active_ == w) active_ = kScreenWindow;
}

void ScriptFrame::setActiveWindow(int w) {
  win(w);
  active_ = w;
}

// The screen takes the keyboard back and stays behind the windows the program
// has just opened or drawn; a child window given the focus comes to the front.
void ScriptFrame::focusWindow(int w) {
  setActiveWindow(w);
  log(w, "focus");
  desk_.programFocus(w);
}

// The size asked is the drawing area's; the title bar and borders come on top.
void ScriptFrame::setWindowGeometry(int w, int x, int y, int width, int height) {
  log(w, "geometry " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
             " " + std::to_string(height));
  win(w);
  Box b = outer(width, height);
  b.x = x;
  b.y = y;
  desk_.place(w, b);
}

bool ScriptFrame::setWindowConfig(int w, WindowConfig& cfg) {
  Window& x = win(w);
  // Sizes the frame cannot show are corrected to the nearest it can.
  if (!correctWindowConfig(cfg)) return false;
  // Taken before x.config is overwritten: an empty title in the request means the old one stays.
  std::string title = cfg.title.empty() ? x.config.title : cfg.title;
  x.config = cfg;
  x.config.title = title;
  if (!cfg.title.empty()) x.title = cfg.title;
  // A drawing area of a new size: the window follows it from where it
  // stands; one against the area's right edge stays against it.
  const Box before = drawingBox(w);
  if (w != kScreenWindow && cfg.pixelsX > 0 && cfg.pixelsY > 0 &&
      (cfg.pixelsX != before.w || cfg.pixelsY != before.h)) {
    const Box b = outer(cfg.pixelsX, cfg.pixelsY);
    desk_.resize(w, b.w, b.h);
  }
  desk_.drawAnew(w);
  // A text size that is not positive is worked out from the pixel size, whole cells only; if that
  // is not positive either, 0 leaves the grid as it is.
  int rows = cfg.textRows > 0 ? cfg.textRows : (cfg.pixelsY > 0 ? cfg.pixelsY / kCellHeight : 0);
  int cols = cfg.textCols > 0 ? cfg.textCols : (cfg.pixelsX > 0 ? cfg.pixelsX / kCellWidth : 0);
  // The grid only grows, because resize blanks every cell and resets the text area and position. A
  // 30 x 100 grid asked for 40 x 90 becomes 40 x 100; asked for 20 x 90 it keeps its text.
  if (rows > x.grid.rows() || cols > x.grid.cols())
    x.grid.resize(std::max(rows, x.grid.rows()), std::max(cols, x.grid.cols()));
  log(w, "config " + std::to_string(cfg.pixelsX) + " x " + std::to_string(cfg.pixelsY));
  return true;
}

WindowConfig ScriptFrame::windowConfig(int w) const {
  const Window& x = win(w);
  WindowConfig c = x.config;
  // The shown title is used because openWindow sets only that one. Negative sizes are then filled
  // in from the grid; a 0 is returned as it stands.
  c.title = x.title;
  if (c.textRows < 0) c.textRows = x.grid.rows();
  if (c.textCols < 0) c.textCols = x.grid.cols();
  if (c.pixelsX < 0) c.pixelsX = x.grid.cols() * kCellWidth;
  if (c.pixelsY < 0) c.pixelsY = x.grid.rows() * kCellHeight;
  return c;
}

// --- Text ----------------------------------------------------------------------------

void ScriptFrame::setTextPosition(int16_t row, int16_t col) { win(active_).grid.setPosition(row, col); }
TextPos ScriptFrame::textPosition() const { return win(active_).grid.position(); }
void ScriptFrame::outText(const std::string& text) {
  Window& w = win(active_);
  // Text counts as drawing, so its colour can serve as a border that stops floodFill.
  markDrawn(w, w.grid.fg);
  w.grid.write(text);
}

Rgb ScriptFrame::setTextColor(Rgb color) {
  Rgb old = win(active_).grid.fg;
  win(active_).grid.fg = color;
  return old;
}

// Affects later output only: new characters, cleared cells and rows scrolled in. Cells already
// written keep their colours.
Rgb ScriptFrame::setBackgroundColor(Rgb color) {
  Rgb old = win(active_).grid.bg;
  win(active_).grid.bg = color;
  return old;
}

void ScriptFrame::clearScreen(bool textAreaOnly) {
  Window& w = win(active_);
  w.grid.clear(textAreaOnly);
  // A child window cleared is being drawn anew: it comes forward at the wait.
  desk_.drawAnew(active_);
  // Clearing just the text area keeps the drawn texts and colours, so showsText still finds those
  // texts and floodFill still stops at those colours.
  if (!textAreaOnly) {
    w.texts.clear();
    w.drawnColors.clear();
  }
  log(active_, textAreaOnly ? "clear text area" : "clear");
}

void ScriptFrame::setTextArea(int16_t r1, int16_t c1, int16_t r2, int16_t c2) {
  win(active_).grid.setArea(r1, c1, r2, c2);
}

bool ScriptFrame::showCursor(bool on) {
  bool old = win(active_).cursor;
  win(active_).cursor = on;
  return old;
}

void ScriptFrame::writeStream(int w, const std::string& text) {
  Window& x = win(w);
  markDrawn(x, x.grid.fg);
  x.grid.write(text);
}

std::string ScriptFrame::readLine(int w) {
  win(w);
  arrangeForWait(WaitOn{w, true, {}});
  ScriptEvent e = nextInput("a typed line");
  // The wait ends before the event's kind is checked, so a mismatch does not leave it open.
  wait_.win = -1;
  desk_.waitEnds();
  if (e.kind != ScriptEvent::Type)
    throw ScriptMismatch("the program waits for a typed line, the script has a click");
  // The typed line is echoed with a line break, as on a real screen, so it can be found by later
  // checks and may scroll the text area.
  writeStream(w, e.text + "\n");
  return e.text;
}

ClickEvent ScriptFrame::waitClick(const ClickChoices& choices) {
  arrangeForWait(WaitOn{active_, false, choices});
  ScriptEvent e = nextInput("a click");
  wait_.win = -1;
  desk_.waitEnds();
  switch (e.kind) {
    case ScriptEvent::ClickCell:
      // The event holds row and column from 1; the click lands in the middle of that cell. Row 2,
      // column 3 gives x = 2 * kCellWidth + kCellWidth / 2 and y = kCellHeight + kCellHeight / 2.
      return {0, (e.b - 1) * kCellWidth + kCellWidth / 2, (e.a - 1) * kCellHeight + kCellHeight / 2};
    case ScriptEvent::ClickPixel:
      return {0, e.a, e.b};
    // Clicks the first character of the topmost match. Only the grid is searched, so a text placed
    // by drawText can satisfy an expect and still not be clickable this way.
    case ScriptEvent::ClickText: {
      const CellGrid& g = win(active_).grid;
      for (int r = 1; r <= g.rows(); ++r) {
        auto p = g.rowText(r).find(e.text);
        if (p != std::string::npos)
          return {0, static_cast<int>(p) * kCellWidth + kCellWidth / 2, (r - 1) * kCellHeight + kCellHeight / 2};
      }
      throw ExpectFailed("no cell of the active window shows \"" + cp1252ToUtf8(e.text) + "\" to click on");
    }
    // Only a typed line gets here, because nextInput runs the checks itself and never returns
    // them.
    default:
      throw ScriptMismatch("the program waits for a click, the script has a typed line");
  }
}

// --- Fonts ---------------------------------------------------------------------------

int ScriptFrame::selectFont(const std::string& options) {
  FontOptions font;
  // Options that do not parse leave the window's font as it was.
  if (!parseFontOptions(options, font)) return -1;
  Window& w = win(active_);
  w.fontWidth = font.width;
  w.fontHeight = font.height;
  w.fontFace = font.face;
  log(active_, "font " + options);
  return 1;
}

FontInfo ScriptFrame::fontInfo() const {
  const Window& w = win(active_);
  return {w.fontWidth, w.fontHeight, w.fontFace};
}

// Every character of the scripted fonts is as wide as the font's width.
int ScriptFrame::textWidth(const std::string& text) const {
  // Counts bytes, one per character in Windows-1252: "Hello" in the initial font, 8 wide, measures
  // 40.
  return static_cast<int>(text.size()) * win(active_).fontWidth;
}

// --- Graphics ---------------------------------------------------------------------------

void ScriptFrame::setWindowCoords(bool yUp, double x1, double y1, double x2, double y2) {
  // The coordinates are only logged; later drawing calls record their numbers as given, without
  // converting them.
  log(active_, std::string("coords ") + (yUp ? "up " : "down ") + num(x1) + " " + num(y1) + " " + num(x2) +
                   " " + num(y2));
}

Rgb ScriptFrame::setColor(Rgb color) {
  Window& w = win(active_);
  Rgb old = w.drawColor;
  w.drawColor = color;
  log(active_, "color " + rgbText(color));
  return old;
}

void ScriptFrame::moveTo(double x, double y) {
  Window& w = win(active_);
  w.gx = x;
  w.gy = y;
  log(active_, "moveto " + num(x) + " " + num(y));
}

void ScriptFrame::lineTo(double x, double y) {
  Window& w = win(active_);
  markDrawn(w, w.drawColor);
  // The end point becomes the current position, so a following lineTo or drawText starts there.
  // The log entry names the end alone; the start is in the entries before it.
  w.gx = x;
  w.gy = y;
  log(active_, "lineto " + num(x) + " " + num(y));
}

void ScriptFrame::rectangle(bool filled, double x1, double y1, double x2, double y2) {
  markDrawn(win(active_), win(active_).drawColor);
  log(active_, std::string(filled ? "rect fill " : "rect border ") + num(x1) + " " + num(y1) + " " +
                   num(x2) + " " + num(y2));
}

void ScriptFrame::ellipse(bool filled, double x1, double y1, double x2, double y2) {
  markDrawn(win(active_), win(active_).drawColor);
  log(active_, std::string(filled ? "ellipse fill " : "ellipse border ") + num(x1) + " " + num(y1) + " " +
                   num(x2) + " " + num(y2));
}

// A fill whose border colour has not been drawn since the last clear spreads
// over the whole window, texts included.
void ScriptFrame::floodFill(double x, double y, Rgb border) {
  Window& w = win(active_);
  log(active_, "fill " + num(x) + " " + num(y) + " border " + rgbText(border));
  // With a red rectangle drawn since the clear, a fill with a red border counts as enclosed and
  // leaves the grid alone. With a blue border never drawn, every cell turns blank on the drawing
  // colour, which is then the only colour on record.
  if (w.drawnColors.count(key(border)) == 0) {
    w.grid.fillAll(w.drawColor);
    w.texts.clear();
    w.drawnColors.clear();
    w.drawnColors.insert(key(w.drawColor));
  } else {
    markDrawn(w, w.drawColor);
  }
}

void ScriptFrame::drawText(const std::string& text) {
  Window& w = win(active_);
  markDrawn(w, w.drawColor);
  // The position is not moved on by the text, so a second drawText without a moveTo lands on the
  // same point.
  w.texts.push_back({w.gx, w.gy, text});
  log(active_, "text " + num(w.gx) + " " + num(w.gy) + " " + text);
}

void ScriptFrame::remapPalette(const std::vector<Rgb>& colors) {
  // Only the number of colours is logged; colours already recorded in cells and drawnColors stay
  // as they are.
  log(active_, "palette " + std::to_string(colors.size()));
}

bool ScriptFrame::askClose(int exitCode) {
  // Kept for askedCloseWith. Grids, texts and logs are untouched, so a test can still read them
  // afterwards.
  closeCode_ = exitCode;
  // The frame stays open for reading: every window inside, every title in sight.
  desk_.programEnded(desk_.area());
  return false;
}

}  // namespace zorval
