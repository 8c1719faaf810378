/*
 * Start-up runs in two stages that share only the frame. INITIALSETTINGS places the frame window
 * and fills its menu bar from a table. ENTRA then titles the screen window, opens the splash in a
 * window of its own and maps it to a fixed 320 x 200 drawing space. Letter outlines go in first,
 * colour is flooded into them next, and the centred text lines follow. The routine blocks until a
 * left click, then closes the splash and makes the screen window active again.
 */
#include "shell/startup.h"

#include <vector>

#include "common/text_field.h"

namespace zorval {

namespace {

inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kSilver{192, 192, 192};

// The splash's drawing space, whatever size the frame gave the window.
inline constexpr double kSpaceWidth = 320;
inline constexpr double kSpaceHeight = 200;

const std::string kTitle = " PROGRAMA ZORVAL ";

// One outline of a letter, in units of the drawing space relative to the
// letter's top-left corner (the letter is 20 wide and 30 high).
using Outline = std::vector<std::pair<double, double>>;

// Each outline repeats its first point at the end, because ILINH joins only the points it is
// given; an open outline would let the fill run out. The fill point must lie in the strokes, not
// in the counter: for O, (3, 15) is in the left stem, which spans x from 0 to 6.
struct Letter {
  std::vector<Outline> outlines;  // outer outline, then the counter if any
  double fillX, fillY;            // a point inside the letter's body
  Rgb fill;
};

std::vector<Letter> nameFigure() {
  return {
      // Z
      {{{{0, 0}, {20, 0}, {20, 5}, {7, 25}, {20, 25}, {20, 30}, {0, 30}, {0, 25}, {13, 5}, {0, 5}, {0, 0}}},
       10, 2.5, kGreen},
      // O
      {{{{0, 0}, {20, 0}, {20, 30}, {0, 30}, {0, 0}}, {{6, 6}, {14, 6}, {14, 24}, {6, 24}, {6, 6}}}, 3, 15, kRed},
      // R
      {{{{0, 0}, {16, 0}, {20, 4}, {20, 13}, {16, 17}, {20, 30}, {14, 30}, {10, 17}, {6, 17}, {6, 30}, {0, 30}, {0, 0}},
        {{6, 5}, {14, 5}, {14, 12}, {6, 12}, {6, 5}}},
       3, 15, kYellow},
      // V
      {{{{0, 0}, {6, 0}, {10, 21}, {14, 0}, {20, 0}, {13, 30}, {7, 30}, {0, 0}}}, 10, 27, kBlue},
      // A
      {{{{0, 30}, {7, 0}, {13, 0}, {20, 30}, {14, 30}, {12, 22}, {8, 22}, {6, 30}, {0, 30}},
        {{8.5, 17}, {10, 8}, {11.5, 17}, {8.5, 17}}},
       10, 3, kSilver},
      // L
      {{{{0, 0}, {6, 0}, {6, 25}, {20, 25}, {20, 30}, {0, 30}, {0, 0}}}, 3, 15, kCyan},
  };
}

// A window configuration the frame refuses is corrected in the record; the
// corrected record is then taken.
void configure(Frame& f, int win, WindowConfig& cfg) {
  if (!f.setWindowConfig(win, cfg)) f.setWindowConfig(win, cfg);
}

// Text centred in the drawing space as measured by the frame: the title is
// measured with six blanks after it, so it stands a little left of the centre.
double centredX(Frame& f, const std::string& measured, double sx) {
  // `sx` is pixels per drawing unit, so the pixel width is converted before centring. With sx =
  // 2.5, a text 500 pixels wide takes 200 units and starts at (320 - 200) * 0.5 = 60.
  return (kSpaceWidth - f.textWidth(measured) / sx) * 0.5;
}

void drawTextAt(Frame& f, double x, double y, const std::string& text) {
  f.moveTo(x, y);
  f.drawText(text);
}

}  // namespace

bool INITIALSETTINGS(Frame& frame) {
  frame.setFrameGeometry(0, 0, 800, 600);
  struct Item {
    int menu;
    const char* text;
    StockAction action;
  };
  // Rows are appended in table order, so the order here is the order in the menus. The first row
  // of each number names the menu itself. Numbers 3 and 4 are also used by the setWindowListMenu
  // calls, so renumbering a menu means changing those too.
  static constexpr Item kItems[] = {
      {1, "&Ficheiro", StockAction::None},
      {1, "&Imprimir", StockAction::Print},
      {1, "", StockAction::Separator},
      {1, "Gravar", StockAction::Save},
      {1, "", StockAction::Separator},
      {1, "Exit", StockAction::Exit},
      {2, "&Editar", StockAction::None},
      {2, "", StockAction::Separator},
      {2, "&Selecionar texto", StockAction::SelectText},
      {2, "", StockAction::Separator},
      {2, "&Selecionar graficos", StockAction::SelectGraphics},
      {2, "", StockAction::Separator},
      {2, "&Selecionar tudo", StockAction::SelectAll},
      {2, "", StockAction::Separator},
      {2, "&Copiar", StockAction::Copy},
      {2, "", StockAction::Separator},
      {2, "&Colar", StockAction::Paste},
      {3, "&Janela", StockAction::None},
      {3, "", StockAction::Separator},
      {3, "&Dispor em cascata", StockAction::Cascade},
      {3, "", StockAction::Separator},
      {3, "&Mostrar todas", StockAction::Tile},
      {4, "&Ver resultados", StockAction::None},
      {4, "&Escolha uma janela", StockAction::None},
  };
  for (const Item& item : kItems) frame.appendMenuItem(item.menu, item.text, item.action);
  frame.setWindowListMenu(3);
  return true;
}

void ENTRA(Runtime& rt) {
  Frame& f = rt.frame;
  WindowConfig screen;
  screen.title = kTitle;
  configure(f, kScreenWindow, screen);
  f.setActiveWindow(kScreenWindow);
  f.setTextColor(kBlack);
  f.setBackgroundColor(kWhite);
  f.showCursor(true);

  f.focusWindow(kScreenWindow);
  // Tiling comes before the splash is opened, so the splash is not among the windows tiled.
  f.tileWindows();
  f.setWindowListMenu(4);

  rt.units.openWindow(kSplashUnit, "Apresentação");
  const int splash = rt.units.windowOfUnit(kSplashUnit);
  f.focusWindow(splash);
  f.setActiveWindow(splash);

  f.initFonts();
  f.selectFont("t'Times New Roman'h22w10pvb");
  WindowConfig cfg;
  cfg.pixelsX = 800;
  cfg.pixelsY = 500;
  cfg.fontWidth = 8;
  cfg.fontHeight = 12;
  cfg.title = fitField(kTitle, 80);
  configure(f, splash, cfg);
  f.showCursor(true);

  f.setTextColor(kBlack);
  f.setBackgroundColor(kMagenta);
  f.setWindowCoords(false, 0, 0, kSpaceWidth, kSpaceHeight);
  const WindowConfig shown = f.windowConfig(splash);
  // The size is read back because the frame may not grant the one asked for; if it reports none,
  // the configured width serves. At 800 pixels, sx = 800 / 320 = 2.5.
  const double sx = (shown.pixelsX > 0 ? shown.pixelsX : cfg.pixelsX) / kSpaceWidth;

  // The name: six block letters 20 wide and 30 high, 30 apart, from x = 70.
  const std::vector<Letter> letters = nameFigure();
  for (std::size_t k = 1; k <= letters.size(); ++k) {
    // k counts from 1, so the letters start at x = 70, 100, and so on up to 220.
    const double x0 = 40 + 30 * static_cast<double>(k);
    const double y0 = 30;
    const Letter& letter = letters[k - 1];
    for (const Outline& outline : letter.outlines) {
      // Room for 16 points per outline; the longest, the outside of R, uses 12.
      FArray<double, 16> X, Y;
      int32_t n = 0;
      for (const auto& [px, py] : outline) {
        ++n;
        X(n) = x0 + px;
        Y(n) = y0 + py;
      }
      ILINH(rt, 1, n, X, Y, kMagenta);
    }
  }
  for (std::size_t k = 1; k <= letters.size(); ++k) {
    const Letter& letter = letters[k - 1];
    f.setColor(letter.fill);
    // The fill spreads from the inner point until it meets kMagenta, the colour the outlines were
    // drawn in, so both must stay the same. The counter's outline stops it too, which leaves the
    // holes of O, R and A unfilled. For Z the start is (70 + 10, 30 + 2.5) = (80, 32.5).
    f.floodFill(40 + 30 * static_cast<double>(k) + letter.fillX, 30 + letter.fillY, kMagenta);
  }

  const std::string heading = "PROGRAMA PARA SIMULAR A REGA";
  f.selectFont("t'Times New Roman'h22w13pvb");
  f.setColor(kBlue);
  drawTextAt(f, centredX(f, heading + "      ", sx), 85, heading);

  // The font is selected before centredX is called, since the width has to be measured in the font
  // that draws the line.
  f.selectFont("t'Times New Roman'h22w8pvb");
  f.setColor(kBlue);
  const double versionX = centredX(f, kVersionLine, sx);
  drawTextAt(f, versionX, 100, kVersionLine);

  f.setColor(kBlack);
  // This line reuses the version line's x instead of being centred; its ten leading blanks shift
  // it to the right.
  drawTextAt(f, versionX, 115, "          Clique nesta janela para continuar");
  drawTextAt(f, kSpaceWidth * 0.4, 168, "Grupo de Rega do Projeto ZORVAL");
  drawTextAt(f, 32, 180, "Equipa de desenvolvimento");
  drawTextAt(f, 160, 180, "Projeto ZORVAL, programa livre");

  f.waitLeftClick();
  f.setColor(kWhite);
  rt.units.close(kSplashUnit);
  f.setActiveWindow(kScreenWindow);
}

}  // namespace zorval
