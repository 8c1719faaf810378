#pragma once
// Fixed-length text fields, as the data model keeps them: blank padded, cut
// when longer, compared without their trailing blanks. Letter case is folded
// the Windows-1252 way, so that "Ç" and "ç" are the same letter in file names.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorval {

// `text` padded with blanks or cut to exactly `length` characters.
inline std::string fitField(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, length));
  out.resize(length, ' ');
  return out;
}

inline std::string_view trimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  return text.substr(0, n);
}

inline std::string_view trimBlanks(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && (text[b] == ' ' || text[b] == '\t')) ++b;
  return trimRight(text.substr(b));
}

// A code typed at a prompt or read from a line of a command file, in a field
// of `length`: TABs at its ends count as the blanks they stand for, so that
// "milho<TAB>" names the crop "milho".
inline std::string codeField(std::string_view text, std::size_t length) {
  std::string code(trimRight(text));
  for (char& c : code) {
    if (c != ' ' && c != '\t') break;
    c = ' ';
  }
  return fitField(code, length);
}

// The texts between the separators `sep` of a line, the text after the last
// one its last part: "a\tb\t" holds "a", "b" and "".
inline std::vector<std::string> splitAt(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = line.find(sep); at != std::string::npos; at = line.find(sep, start)) {
    parts.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

// Two fields hold the same text when they differ only in trailing blanks.
inline bool sameField(std::string_view a, std::string_view b) { return trimRight(a) == trimRight(b); }

// Lower case of a Windows-1252 letter; other bytes stay as they are.
inline char foldCase(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
  if (u == 0x9F) return static_cast<char>(0xFF);
  return c;
}

inline bool equalsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

}  // namespace zorval
