#pragma once
// Helpers shared by the scenario tests: the fixture of a constant climate,
// the title of the menu of a new balance, and how often a text holds another.

#include <cstddef>
#include <string>

#include "frame/script/script_frame.h"

namespace zorval::test {

inline const std::string kConstant = std::string(ZORVAL_FIXTURES_DIR) + "/constante";

inline constexpr const char* kMenuZ = "Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:";

inline int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The clicks from the first screen to the run of the command file `code`.
inline void startCommandFile(ScriptFrame& frame, const std::string& code) {
  frame.click(5, 5);
  frame.clickText("Opção 3");
  frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  frame.clickText("<aqui>");
  frame.type(code);
  frame.clickText("<SIM>");
}

}  // namespace zorval::test
