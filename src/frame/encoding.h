#pragma once
// The program's strings are Windows-1252 bytes; the edges that meet UTF-8 text
// (script files, the dump, the Qt frame) convert here.

#include <string>

namespace zorval {

std::string cp1252ToUtf8(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(const std::string& utf8);
// The Unicode code point a Windows-1252 byte stands for.
char32_t cp1252CodePoint(unsigned char byte);

}  // namespace zorval
