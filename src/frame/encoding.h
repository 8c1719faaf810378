#pragma once
// The program's strings are Windows-1252 bytes; the edges that meet UTF-8 text
// (script files, the dump, the Qt frame) convert here.

#include <optional>
#include <string>

namespace zorval {

std::string cp1252ToUtf8(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(const std::string& utf8);
// The Unicode code point a Windows-1252 byte stands for.
char32_t cp1252CodePoint(unsigned char byte);

// --- File names and file texts at the edge of the file system -------------------
// The file system names files in UTF-8; the program holds names in
// Windows-1252. A name on its way out is converted; a name coming in is
// converted back, and is nothing when it is not UTF-8 or holds a character
// that Windows-1252 has not (such a name cannot be shown, typed or opened
// again as it is).
std::string toSystemName(const std::string& internal);
std::optional<std::string> fromSystemName(const std::string& system);

// True when the bytes are valid UTF-8 and hold a character outside ASCII.
bool isUtf8BeyondAscii(const std::string& bytes);
// The text of a data file in the program's encoding: a file in UTF-8 (as a
// Linux text editor saves it) is converted, characters Windows-1252 has not
// becoming '?'; every other file is taken as Windows-1252, byte for byte. A
// leading byte-order mark is dropped in either case.
std::string fileTextToInternal(const std::string& bytes);
// The same in place, without a copy of a text that needs no change: true when
// the text was converted (or its mark dropped), false when it is left as it was.
bool makeFileTextInternal(std::string& text);

}  // namespace zorval
