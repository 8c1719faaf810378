#include "common/results_window.h"

#include "common/runtime.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr int kLineHeight = 15;
constexpr int kWindowWidth = 740;
constexpr int kMinWindowHeight = 420;

const char* const kTooLong = "*** O ficheiro tem mais de 2000 linhas: só as primeiras 2000 são mostradas ***";

// The window grows with the text, 15 pixels a line, and never shrinks below 420.
int32_t windowHeight(int32_t lines) {
  return kLineHeight * lines + 1 > kMinWindowHeight ? kLineHeight * lines + kLineHeight : kMinWindowHeight;
}

}  // namespace

void ResultsWindow::RESULTADOS(Runtime& rt, int32_t fileUnit, int32_t windowUnit, const std::string& title,
                               int32_t reopen) {
  // The records as written so far, read where they are written: reading the
  // unit itself would move its position (the results report is still being
  // written, and a rewind would make the next lines overwrite it), and the
  // report of a run is put on disk only when the run has ended well.
  int32_t n = 0;
  bool tooLong = false;
  Shown& last = shown_[windowUnit];
  const int32_t before = static_cast<int32_t>(last.lines.size());
  // The lines the window showed last begin the file still: it has grown.
  bool sameStart = before > 0;
  if (const std::vector<std::string>* records = rt.units.recordsOf(fileUnit)) {
    for (const std::string& record : *records) {
      if (n == kMaxLines) {
        tooLong = true;
        break;
      }
      const std::string line = fitField(record, 80);
      if (n < before && last.lines[static_cast<std::size_t>(n)] != line) sameStart = false;
      LINHATEXTO(++n) = line;
    }
  }
  if (n < before) sameStart = false;
  const int32_t shown = n + (tooLong ? 1 : 0);

  // A window the user has closed through the frame is opened anew.
  const bool open = rt.units.windowOfUnit(windowUnit) >= 0 && rt.frame.isWindowOpen(rt.units.windowOfUnit(windowUnit));
  if (reopen != 0 || !open) rt.units.openWindow(windowUnit, std::string(trimRight(title)));
  if (!sameStart)
    last.from = 1;
  else if (n > before)
    last.from = before + 1;
  last.lines.assign(LINHATEXTO.begin(), LINHATEXTO.begin() + n);
  const int win = rt.units.windowOfUnit(windowUnit);
  rt.frame.setActiveWindow(win);

  rt.frame.initFonts();
  rt.frame.selectFont("t'Courier'h14w9'b'f");

  WindowConfig cfg;
  cfg.pixelsX = kWindowWidth;
  cfg.pixelsY = windowHeight(shown);
  if (!rt.frame.setWindowConfig(win, cfg)) rt.frame.setWindowConfig(win, cfg);

  // Nothing in the window is blue, so the fill clears all of it.
  rt.frame.setColor(kWhite);
  rt.frame.floodFill(0, 0, kBlue);
  rt.frame.setColor(kBlack);
  rt.frame.setTextColor(kBlack);
  rt.frame.setBackgroundColor(kWhite);
  for (int32_t i = 1; i <= n; ++i) {
    rt.frame.moveTo(1, kLineHeight * i);
    rt.frame.drawText(LINHATEXTO(i));
  }
  if (tooLong) {
    rt.frame.moveTo(1, kLineHeight * shown);
    rt.frame.drawText(fitField(kTooLong, 80));
  }

  // The newest report from its first line: line i stands at y = 15 i.
  rt.frame.scrollWindowTo(win, last.from > 1 ? kLineHeight * last.from : 0);

  rt.frame.setActiveWindow(kScreenWindow);
  rt.frame.focusWindow(kScreenWindow);
}

void RESULTADOS(Runtime& rt, int32_t fileUnit, int32_t windowUnit, const std::string& title, int32_t reopen) {
  rt.results.RESULTADOS(rt, fileUnit, windowUnit, title, reopen);
}

}  // namespace zorval
