/*
 * Builds data-file names from codes, tests them against the disk and puts the related questions on
 * the screen. Codes and names arrive as blank-padded fields, so they are trimmed with
 * withoutTrailingBlanks for building and testing, and padded again with fitField where a field
 * goes back. The existence checks go through dataFileExists; INQUER, INQUER_BATCH, EXISTE and
 * INQBAK differ in the screen or question that follows. mayWriteOutput puts sameDataFile in front
 * of EXISTE. No state is kept here: results return by value or through reference arguments, and a
 * text colour changed for a message is put back after it.
 */
#include "common/file_names.h"

#include <filesystem>
#include <system_error>

#include "common/click_menus.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "frame/encoding.h"

namespace zorval {

namespace {

// The result is a view into the caller's text, so it must not outlive or survive a change of that
// text.
std::string_view withoutTrailingBlanks(std::string_view text) {
  std::size_t n = text.find_last_not_of(' ');
  return n == std::string_view::npos ? std::string_view{} : text.substr(0, n + 1);
}

// Folds only A to Z, which is enough to recognise ".TXT"; accented letters come back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string LIMPAM(std::string_view CODIGO, std::string_view EXT) {
  std::string name(withoutTrailingBlanks(CODIGO));
  name += '_';
  name += fitField(EXT, 3);
  name += ".txt";
  // A 96-character code fills the field exactly (96 + 1 + 3 + 4 = 104); one of 97 would lose the
  // final "t". codeFitsFileName tests for this beforehand.
  return fitField(name, kFileNameLength);
}

void LIMPA(std::string& TEXTO) {
  // The length is taken before packing, so the field keeps its size: "a b  " becomes "ab   ".
  std::size_t length = TEXTO.size();
  std::string packed;
  for (char c : TEXTO)
    if (c != ' ') packed += c;
  TEXTO = fitField(packed, length);
}

int32_t ULTIMO_CARACTER(std::string_view CODIGO, std::size_t n) {
  // Stops at the first hit, so "  AB" gives 3. The second bound lets n exceed the length of the
  // code.
  for (std::size_t i = 0; i < n && i < CODIGO.size(); ++i)
    if (CODIGO[i] != ' ' && CODIGO[i] != '\0') return static_cast<int32_t>(i + 1);
  return 0;
}

void TESTA_ACRESCENTA_TXT(std::string& NOMFIC, std::string& stem, int32_t& flag) {
  std::size_t field = NOMFIC.empty() ? kFileNameLength : NOMFIC.size();
  std::string_view name = withoutTrailingBlanks(NOMFIC);
  flag = 0;
  std::size_t k = 0;  // characters before the last ".txt"
  // Written as i + 3 < size because size - 3 would wrap round for names shorter than three
  // characters. The scan runs on after a match, so the last one wins: "a.txt.b.txt" gives k = 7
  // and the stem "a.txt.b".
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
  // The stem must be copied before the next statement changes NOMFIC.
  stem = fitField(NOMFIC, kCodeLength);
  NOMFIC = fitField(std::string(name) + ".txt", field);
}

bool codeFitsFileName(std::string_view CODIGO) { return withoutTrailingBlanks(CODIGO).size() <= kLongestCode; }

bool codeLeavesFolder(std::string_view CODIGO) {
  if (CODIGO.find('/') != std::string_view::npos || CODIGO.find('\\') != std::string_view::npos) return true;
  // With no separator, ".." is a step up only as the whole name: "a..b" and
  // "milho.." are names of files in the folder.
  std::string_view code = withoutTrailingBlanks(CODIGO);
  while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
  // Blanks are stripped at both ends first, so " .. " is caught as well.
  return code == "..";
}

bool refuseCodeLeavingFolder(Runtime& rt, std::string_view CODIGO) {
  if (!codeLeavesFolder(CODIGO)) return false;
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, "(/, 1X, A, /, 1X, A)", "ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":",
                 std::string(withoutTrailingBlanks(CODIGO)));
  rt.frame.setTextColor(kept);
  return true;
}

bool dataFileExists(std::string_view name) {
  if (withoutTrailingBlanks(name).empty()) return false;
  ResolvedName file = resolveFileName(std::string(name));
  // With the error code the directory test does not throw; if it fails it yields false and the
  // name still counts as an existing file. A folder of that name does not count.
  std::error_code ec;
  return file.exists && !std::filesystem::is_directory(file.path, ec);
}

// --- Existence checks and questions on the screen ------------------------------

namespace {

// The missing-file screen: title, name and folder; the hints when asked for.
void showMissingFile(Runtime& rt, const std::string& NOMFIC, bool hints) {
  // The folder is fitted to 104 characters here, but the screen line shows only its first 67, as
  // it does for the file name.
  std::string folder = fitField(rt.frame.currentDir(), kFileNameLength);
  MENUT(rt, 1, 1, "ERRO! NÃO FOI ENCONTRADO O FICHEIRO DE DADOS:", 45, 1);
  Rgb kept = rt.frame.setTextColor(kBlue);
  rt.units.write(kScreenUnit, "(/, 1X, '===========> ', A67)", fitField(NOMFIC, 67));
  rt.units.write(kScreenUnit, "(1X, 'Na diretoria ', A67, /)", fitField(folder, 67));
  rt.frame.setTextColor(kept);
  if (!hints) return;
  rt.units.write(kScreenUnit,
                 "(1X, 57('-'), /, 1X, A, /, /, 1X, A, /, 1X, A, /, /, 1X, A, /, 1X, A, /, 1X, 57('-'))",
                 "1) indique o nome de outro ficheiro;", "2) ou pressione  \"?\"  para obter uma lista dos ",
                 "   ficheiros existentes na directoria;",
                 "3) ou pressione \"0\" e volte ao menu inicial para alterar a pasta",
                 "   para a leitura dos ficheiros de dados.");
}

}  // namespace

void showUnwritableFile(Runtime& rt, const std::string& name) {
  SALTA(rt);
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, "(/, /, 1X, 'ERRO ! Não foi possível escrever o ficheiro:', /, /, 1X, A)",
                 std::string(trimRight(name)));
  // The colour goes back before the pause, so that only the message is red.
  rt.frame.setTextColor(kept);
  ENTER(rt);
}

void INQUER(Runtime& rt, const std::string& NOMFIC, int32_t& status) {
  status = 0;
  if (dataFileExists(NOMFIC)) return;
  showMissingFile(rt, NOMFIC, true);
  status = 1;
}

void INQUER_BATCH(Runtime& rt, const std::string& NOMFIC, int32_t& status) {
  status = 0;
  if (dataFileExists(NOMFIC)) return;
  showMissingFile(rt, NOMFIC, false);
  status = 1;
}

// Mode 1 can set only `missing` and the other modes only `answer`, so a caller reads the one that
// belongs to its mode.
void EXISTE(Runtime& rt, const std::string& FILNAM, int32_t& missing, int32_t& answer, int32_t mode) {
  missing = 0;
  answer = 0;
  bool exists = dataFileExists(FILNAM);
  std::string name = fitField(FILNAM, kFileNameLength);
  if (mode == 1) {
    if (exists) return;
    missing = 1;
    rt.units.write(kScreenUnit, "(1X, 55('-'), /, /, 1X, 'Nesta directoria não encontro o ficheiro--> ', /, 1X, A104, /, 1X, 55('-'))",
                   name);
    return;
  }
  if (!exists) return;
  rt.units.write(kScreenUnit,
                 "(/, /, /, 1X, 52('-'), /, 1X, 'ATENÇÃO ! O ficheiro ', A104, /, 1X, 'já existe na directoria corrente ', /, 1X, 52('-'))",
                 name);
  int32_t button = 0;
  // The column pairs are the places of the buttons in the prompt: "<SIM>" stands in columns 6 to
  // 10 and "<NÃO>" in 46 to 50. Rewording the prompt means moving these numbers with it.
  MOUSECLI(rt, fitField("Clik <SIM> para alterar o ficheiro existente <NÃO> panter ", 80), {kRowAbovePause, 6}, {6, 10}, {46, 50},
           {1, 1}, button);
  SALTA(rt);
  // Any button value other than 1 counts as a no, which leaves the existing file alone.
  answer = button == 1 ? 1 : 2;
}

std::string unitFileName(const Runtime& rt, int32_t unit) {
  const std::string path = rt.units.fileOfUnit(unit);
  if (path.empty()) return {};
  // The folder is dropped first, then the name is turned from UTF-8 into code page 1252.
  return utf8ToCp1252(std::filesystem::path(path).filename().string());
}

bool sameDataFile(const std::string& a, const std::string& b) {
  // A blank name never matches, not even another blank one, so a blank input does not block an
  // output.
  if (withoutTrailingBlanks(a).empty() || withoutTrailingBlanks(b).empty()) return false;
  const ResolvedName first = resolveFileName(a);
  const ResolvedName second = resolveFileName(b);
  std::error_code ec;
  // equivalent compares the files themselves, so two different paths to one file match; it needs
  // both to exist, hence the plain path comparison below. An error gives false.
  if (first.exists && second.exists) return std::filesystem::equivalent(first.path, second.path, ec);
  return first.path == second.path;
}

bool mayWriteOutput(Runtime& rt, const std::string& output, std::initializer_list<std::string> inputs) {
  // The inputs are compared before EXISTE asks anything, so the user is never offered to write
  // over a file the operation reads.
  for (const std::string& input : inputs) {
    if (!sameDataFile(output, input)) continue;
    const Rgb kept = rt.frame.setTextColor(kRed);
    rt.units.write(kScreenUnit, "(/, 1X, A, /, 1X, A)",
                   "ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:",
                   std::string(withoutTrailingBlanks(output)));
    rt.frame.setTextColor(kept);
    return false;
  }
  int32_t missing = 0, answer = 0;
  EXISTE(rt, output, missing, answer, 0);
  constexpr int32_t kKeepTheFile = 2;
  // Answer 0 (no such file) and answer 1 (change it) both allow the writing.
  return answer != kKeepTheFile;
}

void INQBAK(Runtime& rt, const std::string& FILNAM, int32_t& answer) {
  answer = 0;
  if (!dataFileExists(FILNAM)) return;
  rt.units.write(kScreenUnit,
                 "(/, /, /, 1X, 42('-'), /, 1X, 'ATENÇÃO ! O ficheiro ', /, 1X, A79, /, 1X, 'já existe na diretoria corrente', /, 1X, 42('-'), /, /)",
                 fitField(FILNAM, 79));
  int32_t button = 0;
  // As in EXISTE, the pairs follow the wording: here the longer text puts "<NÃO>" in columns 53 to
  // 57.
  MOUSECLI(rt, "Clik <SIM> para escrever sobre o ficheiro existente <NÃO> para indicar novo nome", {kRowAbovePause, 6}, {6, 10},
           {53, 57}, {1, 1}, button);
  SALTA(rt);
  answer = button == 1 ? 1 : 2;
}

// The empty body leaves the arguments unnamed; calling it changes nothing.
void BAK(Runtime&, int32_t, const std::string&, const std::string&) {}

}  // namespace zorval
