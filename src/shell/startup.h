#pragma once
// The program's frame and first screen: the start-up hook that places the
// frame window and builds its menu bar, and the splash window with the
// system's name figure, which waits for a click.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Unit of the splash window.
inline constexpr int kSplashUnit = 68;
inline constexpr const char* kVersionLine = "(Versao 1.0 - Dezembro de 2026)";

// The frame's start-up hook, run before the frame window exists: the window
// at (0, 0), 800 x 600 pixels, and the menu bar "&Ficheiro", "&Editar",
// "&Janela", "&Ver resultados" with the frame's stock actions; "&Janela" lists
// the open windows. Returns true.
bool INITIALSETTINGS(Frame& frame);

// The splash: titles the screen window " PROGRAMA ZORVAL ", tiles the windows,
// moves the window list to "&Ver resultados", opens "Apresentação" on unit 68,
// draws the name figure, the titles and the credits, waits for a left click
// and closes it.
void ENTRA(Runtime& rt);

// A polyline in `colour` through the points I1..I2 of X and Y (nothing but the
// move when I2 <= I1).
template <std::size_t N>
void ILINH(Runtime& rt, int32_t I1, int32_t I2, const FArray<double, N>& X, const FArray<double, N>& Y, Rgb colour) {
  rt.frame.setColor(colour);
  rt.frame.moveTo(X(I1), Y(I1));
  for (int32_t k = I1 + 1; k <= I2; ++k) rt.frame.lineTo(X(k), Y(k));
}

}  // namespace zorval
