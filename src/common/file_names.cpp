#include "common/file_names.h"

#include <filesystem>
#include <system_error>

#include "common/text_field.h"
#include "common/units.h"

namespace zorval {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
  std::size_t n = text.find_last_not_of(' ');
  return n == std::string_view::npos ? std::string_view{} : text.substr(0, n + 1);
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string LIMPAM(std::string_view CODIGO, std::string_view EXT) {
  std::string name(withoutTrailingBlanks(CODIGO));
  name += '_';
  name += fitField(EXT, 3);
  name += ".txt";
  return fitField(name, kFileNameLength);
}

void LIMPA(std::string& TEXTO) {
  std::size_t length = TEXTO.size();
  std::string packed;
  for (char c : TEXTO)
    if (c != ' ') packed += c;
  TEXTO = fitField(packed, length);
}

int32_t ULTIMO_CARACTER(std::string_view CODIGO, std::size_t n) {
  for (std::size_t i = 0; i < n && i < CODIGO.size(); ++i)
    if (CODIGO[i] != ' ' && CODIGO[i] != '\0') return static_cast<int32_t>(i + 1);
  return 0;
}

void TESTA_ACRESCENTA_TXT(std::string& NOMFIC, std::string& stem, int32_t& flag) {
  std::size_t field = NOMFIC.empty() ? kFileNameLength : NOMFIC.size();
  std::string_view name = withoutTrailingBlanks(NOMFIC);
  flag = 0;
  std::size_t k = 0;  // characters before the last ".txt"
  for (std::size_t i = 0; i + 3 < name.size(); ++i)
    if (name[i] == '.' && lower(name[i + 1]) == 't' && lower(name[i + 2]) == 'x' && lower(name[i + 3]) == 't') {
      k = i;
      flag = 1;
    }
  if (k >= 1) {
    stem = fitField(name.substr(0, k), kCodeLength);
    return;
  }
  // A ".txt" at the very start is no extension: ".txt" becomes ".txt.txt".
  flag = 0;
  stem = fitField(NOMFIC, kCodeLength);
  NOMFIC = fitField(std::string(name) + ".txt", field);
}

bool codeFitsFileName(std::string_view CODIGO) { return withoutTrailingBlanks(CODIGO).size() <= kLongestCode; }

bool dataFileExists(std::string_view name) {
  if (withoutTrailingBlanks(name).empty()) return false;
  ResolvedName file = resolveFileName(std::string(name));
  std::error_code ec;
  return file.exists && !std::filesystem::is_directory(file.path, ec);
}

}  // namespace zorval
