#pragma once
// Helpers shared by the scenario tests: the fixture of a constant climate,
// the title of the menu of a new balance, and how often a text holds another.

#include <cstddef>
#include <string>

namespace zorval::test {

inline const std::string kConstant = std::string(ZORVAL_FIXTURES_DIR) + "/constante";

inline constexpr const char* kMenuZ = "Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:";

inline int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace zorval::test
