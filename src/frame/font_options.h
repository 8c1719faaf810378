#pragma once
// The font option strings of the program, e.g. "t'Times New Roman'h22w10pvb"
// or "t'Courier'h14w9'b'f": t'face', h height, w width in pixels, and the
// flags p (proportional), f (fixed pitch), v (vector), r (raster), b (best
// fit), i (italic), u (underline), e (bold).

#include <string>

namespace zorval {

struct FontOptions {
  std::string face;
  int height = 16;
  int width = 8;
  bool fixedPitch = false;
  bool proportional = false;
  bool bestFit = false;
  bool italic = false;
  bool underline = false;
  bool bold = false;
};

// Returns false when the string cannot be read.
bool parseFontOptions(const std::string& options, FontOptions& font);

}  // namespace zorval
