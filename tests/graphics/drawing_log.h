#pragma once
// The ScriptFrame's graphics log read back as what was drawn: each line with
// its two ends, each rectangle, fill, ellipse and text with the colour it was
// drawn in, so a test can compare positions with hand-computed values.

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

}  // namespace zorval::test
