/*
 * Reads a compact string of option letters, some followed by a value, into a FontOptions. The
 * result is built in a local copy and assigned only at the end, so a failed parse leaves the
 * caller's font untouched, while an empty string succeeds and resets it to the defaults.
 */
#include "frame/font_options.h"

#include <cctype>

namespace zorval {

bool parseFontOptions(const std::string& s, FontOptions& font) {
  FontOptions out;
  std::size_t i = 0;
  auto number = [&](int& target) {
    std::size_t start = i;
    int v = 0;
    // Six digits at most keep v within int; a seventh is left for the main loop, which refuses it
    // as an unknown option.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 6)
      v = v * 10 + (s[i++] - '0');
    if (i == start) return false;
    target = v;
    return true;
  };
  while (i < s.size()) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
    switch (c) {
      case 't': {
        if (i >= s.size() || s[i] != '\'') return false;
        std::size_t end = s.find('\'', i + 1);
        if (end == std::string::npos) return false;
        out.face = s.substr(i + 1, end - i - 1);
        i = end + 1;
        break;
      }
      case 'h': if (!number(out.height)) return false; break;
      case 'w': if (!number(out.width)) return false; break;
      case 'f': out.fixedPitch = true; break;
      case 'p': out.proportional = true; break;
      case 'b': out.bestFit = true; break;
      case 'i': out.italic = true; break;
      case 'u': out.underline = true; break;
      case 'e': out.bold = true; break;
      // Accepted without effect.
      case 'v': case 'r': case '\'': case ' ': break;
      default: return false;
    }
  }
  font = out;
  return true;
}

}  // namespace zorval
