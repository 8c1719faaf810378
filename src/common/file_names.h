#pragma once
// Data-file names: every data file lives in the data folder (the current
// folder) and is named code + "_" + TYPE + ".txt". This is the one place
// where that rule is applied, together with the checks on whether a file is
// there and the questions asked before one is written over.
//
// Names and codes are blank-padded fields; file names are matched without
// regard to letter case (resolveFileName).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/runtime.h"

namespace zorval {

inline constexpr std::size_t kCodeLength = 98;       // a file code
inline constexpr std::size_t kFileNameLength = 104;  // a file name
// The longest code whose name keeps its whole "_TYP.txt" in the name field.
inline constexpr std::size_t kLongestCode = kFileNameLength - 8;

// The code without its trailing blanks, "_", the three characters of EXT and
// ".txt", blank-padded or cut to 104 characters. Leading blanks and letter
// case stay as they are.
std::string LIMPAM(std::string_view CODIGO, std::string_view EXT);

// Removes every blank of the name; the rest moves left and the field is
// blank-padded to its length.
void LIMPA(std::string& TEXTO);

// Position (from 1) of the first of the n first characters of the code that is
// neither a blank nor a NUL; 0 when there is none.
int32_t ULTIMO_CARACTER(std::string_view CODIGO, std::size_t n);

// A file name typed in full. When it holds, from its second character on, a
// point followed by "txt" in any case, flag = 1, the name stays and `stem` is
// the part before the last such point. Otherwise flag = 0, `stem` is the name
// as it was and the name gets ".txt" after its trailing blanks are removed.
// The name keeps its field length (104 when it was empty or shorter); `stem`
// is a 98-character field.
void TESTA_ACRESCENTA_TXT(std::string& NOMFIC, std::string& stem, int32_t& flag);

// Whether a code (trailing blanks aside) is short enough for its file name to
// keep the whole type and ".txt".
bool codeFitsFileName(std::string_view CODIGO);

// Whether a code would name a file outside the data folder. A code is a file
// name in that folder, so a folder separator ("/" or "\\") has no place in
// it, nor a code that is ".." itself. Every code that becomes a file name passes this check first:
// typed at a prompt, read from a command file, a table or a station file.
bool codeLeavesFolder(std::string_view CODIGO);

// The refusal of such a code, in red under the prompt, with the code (no
// pause): true when the code was refused, so a prompt can ask again.
bool refuseCodeLeavingFolder(Runtime& rt, std::string_view CODIGO);

// Whether a file of that name exists, letter case aside (relative to the
// current folder).
bool dataFileExists(std::string_view name);

// --- Existence checks and questions on the screen ------------------------------

// Status 0 when the file exists (nothing shown). Status 1 when it does not:
// the missing-file screen has been shown (the name, the current folder and
// the hints for the next reply); no pause.
void INQUER(Runtime& rt, const std::string& NOMFIC, int32_t& status);
// As INQUER, without the hints.
void INQUER_BATCH(Runtime& rt, const std::string& NOMFIC, int32_t& status);

// Mode 1, a file to be read: a missing file sets `missing` to 1 after a short
// message (no pause). Any other mode, a file to be written: an existing file
// is announced and the user asked whether to change it: `answer` 1 for
// "<SIM>", 2 for "<NÃO>", the window then cleared. Both outputs are 0 otherwise.
void EXISTE(Runtime& rt, const std::string& FILNAM, int32_t& missing, int32_t& answer, int32_t mode);

// Before a dialogue writes a new data file: `answer` 0 when there is no such
// file (nothing shown); otherwise the user is asked, and the answer is 1 to
// write over it or 2 to give a new name; the window is then cleared.
void INQBAK(Runtime& rt, const std::string& FILNAM, int32_t& answer);

// A file the disk would not take whole (a full disk, a folder that refuses
// it): the message with the file's name, in red, and a pause. The file keeps
// what it held before; the caller decides where the program goes on.
void showUnwritableFile(Runtime& rt, const std::string& name);

// Before an operation writes its output file: false when the output names one
// of the operation's own inputs (refused in red, no pause: the caller asks
// for another name), or an existing file that the user chose not to change
// at EXISTE's question (the window is then cleared). True when the file may
// be written. Names are compared as the folder resolves them, letter case
// aside.
bool mayWriteOutput(Runtime& rt, const std::string& output, std::initializer_list<std::string> inputs);

// The name of the file open on a unit, without its folder: for the messages
// of readers that are handed a unit, not a code. Empty when none is open.
std::string unitFileName(const Runtime& rt, int32_t unit);

// Whether two file names name the same file of the folder.
bool sameDataFile(const std::string& a, const std::string& b);

// Called after the user chose to write over a file. It keeps no copy: the
// file is simply written over.
void BAK(Runtime& rt, int32_t unit, const std::string& CODFIC, const std::string& NOMFIC);

}  // namespace zorval
