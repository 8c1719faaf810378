#pragma once
// The ScriptFrame's graphics log read back as what was drawn: each line with
// its two ends, each rectangle, fill, ellipse and text with the colour it was
// drawn in, so a test can compare positions with hand-computed values.

#include <cmath>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace zorval::test {

struct Drawn {
  std::string kind;        // line, rect, fill, ellipse, text, font, coords, config, palette, focus, ...
  Rgb color;               // the drawing colour at the call
  std::vector<double> v;   // line x1 y1 x2 y2; rect and ellipse x1 y1 x2 y2; fill x y; coords x1 y1 x2 y2
  std::string text;        // a text drawn, a font's options, a configuration
  Rgb border;              // the border colour of a fill
  bool filled = false;     // a filled rectangle or ellipse
};

std::vector<Drawn> readLog(const std::vector<std::string>& log);
std::vector<Drawn> only(const std::vector<Drawn>& all, const std::string& kind);

// Colours the graphs draw in that the frame does not name, and how near a
// drawn position must come to a hand-computed one.
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr double kTol = 1e-3;

// The first text drawn that reads `text`, or null.
inline const Drawn* findText(const std::vector<Drawn>& all, const std::string& text) {
  for (const Drawn& d : all)
    if (d.kind == "text" && d.text == text) return &d;
  return nullptr;
}

// Whether a line from (x1, y1) to (x2, y2) was drawn in colour c.
inline bool hasLine(const std::vector<Drawn>& all, Rgb c, double x1, double y1, double x2, double y2) {
  for (const Drawn& d : all)
    if (d.kind == "line" && d.color == c && std::abs(d.v[0] - x1) < kTol && std::abs(d.v[1] - y1) < kTol &&
        std::abs(d.v[2] - x2) < kTol && std::abs(d.v[3] - y2) < kTol)
      return true;
  return false;
}

}  // namespace zorval::test
