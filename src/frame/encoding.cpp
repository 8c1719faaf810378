/*
 * Converts text between Windows-1252 bytes and UTF-8, and decides which of the two a file text is
 * in. Single characters go through kHigh, which covers the one range where byte and code point can
 * differ, while decodeUtf8 walks a UTF-8 text and hands each code point to a callback that may
 * stop it. An incoming file name fails as a whole on one bad character, whereas a file text gets
 * '?' for it. A file text that is not valid UTF-8 keeps its bytes.
 */
#include "frame/encoding.h"

#include <string_view>

namespace zorval {

namespace {
// Bytes 0x80..0x9F; the five holes of the code page map to themselves.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The size of cp picks the length, and each byte after the first carries six bits: 0x20AC becomes
// E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The Windows-1252 byte of a code point; nothing when the code page has none.
std::optional<char> cp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // Searches kHigh backwards: 0x20AC sits at index 0 and gives byte 0x80. U+0080 itself is not in
  // the table, so it has no byte.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

char toCp1252(char32_t cp) { return cp1252Byte(cp).value_or('?'); }

// Strict UTF-8: the shortest form of each code point, no surrogates, nothing
// past U+10FFFF. Calls `take` for each code point; false on the first fault.
template <class F>
bool decodeUtf8(const std::string& bytes, F take) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    // least is the smallest code point that needs the sequence's length. C0 80 decodes to 0, below
    // 0x80, and is refused.
    char32_t cp = 0, least = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The last continuation byte must lie inside the text: with 3 bytes, i = 1 and extra = 2, 3 >=
    // 3 refuses it. For ASCII the added 1 keeps the test false.
    if (i + extra >= bytes.size() + (extra == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(bytes[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (!take(cp)) return false;
    i += extra + 1;
  }
  return true;
}
}  // namespace

char32_t cp1252CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

std::string cp1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) appendUtf8(out, cp1252CodePoint(c));
  return out;
}

std::string utf8ToCp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
      out += '?';
      ++i;
      continue;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out += ok ? toCp1252(cp) : '?';
    // After a broken sequence only the lead byte is skipped, so the bytes behind it are read
    // afresh: E2 41 42 gives "?AB".
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string toSystemName(const std::string& internal) { return cp1252ToUtf8(internal); }

std::optional<std::string> fromSystemName(const std::string& system) {
  std::string out;
  out.reserve(system.size());
  // The first character without a byte ends the decoding, and the partly filled out is then
  // dropped.
  const bool held = decodeUtf8(system, [&](char32_t cp) {
    const std::optional<char> byte = cp1252Byte(cp);
    if (byte) out += *byte;
    return byte.has_value();
  });
  if (!held) return std::nullopt;
  return out;
}

bool isUtf8BeyondAscii(const std::string& bytes) {
  // Most data files are plain ASCII: nothing to decode then. The bytes are
  // or-ed together whole, which the compiler does many at a time.
  unsigned char all = 0;
  for (char c : bytes) all |= static_cast<unsigned char>(c);
  if (all < 0x80) return false;
  bool beyond = false;
  const bool valid = decodeUtf8(bytes, [&](char32_t cp) {
    // The callback goes on after the first non-ASCII character, because a later fault must still
    // make the text invalid.
    beyond = beyond || cp >= 0x80;
    return true;
  });
  return valid && beyond;
}

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A lone E9 is not valid UTF-8 and stays as it is; C3 A9 is valid and calls for conversion to E9.
bool isInternalAsItIs(const std::string& bytes) {
  return !std::string_view(bytes).starts_with(kByteOrderMark) && !isUtf8BeyondAscii(bytes);
}
}  // namespace

bool makeFileTextInternal(std::string& text) {
  // Tested on the reference first, so that a text needing no change is not copied.
  if (isInternalAsItIs(text)) return false;
  text = fileTextToInternal(text);
  return true;
}

std::string fileTextToInternal(const std::string& bytes) {
  if (isInternalAsItIs(bytes)) return bytes;
  const bool marked = std::string_view(bytes).starts_with(kByteOrderMark);
  const std::string body = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
  std::string out;
  out.reserve(body.size());
  if (!decodeUtf8(body, [&](char32_t cp) {
        out += toCp1252(cp);
        return true;
      }))
    return body;  // a mark before bytes that are not UTF-8: the rest as it is, never the mark as text
  return out;
}

}  // namespace zorval
