/*
 * Replays the log entries in order, carrying the current colour and pen position from one to the
 * next. Colour and move entries change only that state; each other entry becomes one Drawn,
 * stamped with the colour then in force. Filtering by kind keeps the log order.
 */
#include "drawing_log.h"

#include <sstream>

namespace zorval::test {

namespace {
Rgb readRgb(std::istringstream& in) {
  // Read as int because extracting into a uint8_t takes a single character: 255 would give '2'.
  int r = 0, g = 0, b = 0;
  in >> r >> g >> b;
  return Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
}  // namespace

std::vector<Drawn> readLog(const std::vector<std::string>& log) {
  std::vector<Drawn> out;
  Rgb color{255, 255, 255};
  double gx = 0, gy = 0;
  for (const std::string& entry : log) {
    std::istringstream in(entry);
    std::string word;
    in >> word;
    Drawn d;
    d.color = color;
    if (word == "color") {
      color = readRgb(in);
      continue;
    }
    if (word == "moveto") {
      in >> gx >> gy;
      continue;
    }
    if (word == "lineto") {
      double x = 0, y = 0;
      in >> x >> y;
      d.kind = "line";
      d.v = {gx, gy, x, y};
      // The end becomes the next start: moveto 10 5, lineto 20 15, lineto 30 25 gives two joined
      // segments.
      gx = x;
      gy = y;
    } else if (word == "rect" || word == "ellipse") {
      std::string how;
      in >> how;
      d.kind = word;
      d.filled = how == "fill";
      d.v.resize(4);
      in >> d.v[0] >> d.v[1] >> d.v[2] >> d.v[3];
    } else if (word == "fill") {
      std::string borderWord;
      d.kind = "fill";
      d.v.resize(2);
      in >> d.v[0] >> d.v[1] >> borderWord;
      d.border = readRgb(in);
    } else if (word == "text") {
      double x = 0, y = 0;
      in >> x >> y;
      d.kind = "text";
      d.v = {x, y};
      in.get();  // the blank before the text
      // Unlike >>, getline keeps inner blanks and any further leading ones as part of the text.
      std::getline(in, d.text);
    } else if (word == "coords") {
      std::string dir;
      in >> dir;
      d.kind = "coords";
      d.text = dir;
      d.v.resize(4);
      in >> d.v[0] >> d.v[1] >> d.v[2] >> d.v[3];
    } else {
      d.kind = word;
      std::getline(in, d.text);
      if (!d.text.empty() && d.text[0] == ' ') d.text.erase(0, 1);
    }
    out.push_back(d);
  }
  return out;
}

std::vector<Drawn> only(const std::vector<Drawn>& all, const std::string& kind) {
  std::vector<Drawn> out;
  for (const Drawn& d : all)
    if (d.kind == kind) out.push_back(d);
  return out;
}

}  // namespace zorval::test
