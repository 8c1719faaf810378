#pragma once
// The file-code prompt and the file choosers: the codes of the data files of
// one type in the current folder, listed in columns of 20 rows a page and
// picked with the mouse.
//
// A list holds any number of files: it pages on as far as the files go.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"

namespace zorval {

inline constexpr int32_t kListRowsPerPage = 20;
inline constexpr int16_t kListFirstRow = 4;

// The data files of one type, as the choosers list them.
struct FILE_LIST {
  std::vector<std::string> FILS;  // codes, in the order of the listing (by name, case folded)
  int32_t N = 0;                  // number of codes
  int32_t MAXSTRING = 0;          // the longest full file name, less 2 (whole names: the longest)
};

// The codes of the files that a chooser pattern "*" + TYPE + ".txt" stands
// for: names that end in "_" + TYPE + ".txt", letter case aside, each less
// that ending. An extension alone ("*.txt") lists every file of that
// extension by its whole name. A pattern without the leading "*" is matched
// as it is.
FILE_LIST listDataFiles(const Frame& frame, std::string_view pattern);

// Names per list row for the longest name: 7 up to a MAXSTRING of 10, then 6,
// 5, 4, 3, 2 up to 12, 15, 19, 25, 39, and 1 beyond.
int32_t listColumns(int32_t MAXSTRING);
// Pages of 20 rows of NUMCOL names that N names need (at least 1).
int32_t listPages(int32_t N, int32_t NUMCOL);
// The entry (from 1) shown at a screen row and column of page `page`; 0 when
// the cell lies outside the list rows, right of the last list column, or past
// the last name.
int32_t listEntryAt(int32_t row, int32_t col, int32_t page, int32_t NUMCOL, int32_t MAXSTRING, int32_t N);

// --- The screens -------------------------------------------------------------------

// Chooser modes.
inline constexpr int32_t kChooserListOnly = 0;
inline constexpr int32_t kChooserPick = 1;
// The modes of a list of names held on a unit (negative): a database to pick,
// the files made from a database to view, or any other list to view under the
// caller's title.
inline constexpr int32_t kChooserPickDatabase = -2;
inline constexpr int32_t kChooserMadeFiles = -1;
inline constexpr int32_t kChooserNamedList = -3;
// The unit of such a list: one name a record, the first 98 characters.
inline constexpr int32_t kDatabaseListUnit = 73;

// Collects the codes for FILATES. MAXSTRING is raised to the list's; when no
// file is found, "Não foram encontados ficheiros com a extensão indicada" is
// written at row 4, IPOSY set to 4 and status to 1 (left alone otherwise).
void GETFILES(Runtime& rt, std::string_view pattern, FILE_LIST& list, int32_t& status, int32_t& MAXSTRING,
              int32_t& IPOSY);

// Writes list row K (counted over all pages from 1) on screen row
// ((K - 1) mod 20) + 4: entries (K - 1) * NUMCOL + 1 .. K * NUMCOL, each from
// column 1 + (j - 1) * step, blank past the last name. `last` receives the
// index of the last entry of the row.
void WRFILS(Runtime& rt, int32_t K, int32_t NUMCOL, int32_t step, const std::vector<std::string>& FILS,
            int32_t& last);

// The paged chooser of the data files of a pattern "*" + TYPE + ".txt", in
// the current folder. Status 1 (CODIGO unchanged) when there is none, 0
// otherwise. The list-only mode shows the first page and returns. The pick
// mode waits for the mouse: a name is picked and then confirmed on the label
// row (from column 24), which returns CODIGO, or "?" as it came when nothing
// was picked; the first "<aqui>" reads a typed code; the second returns "0";
// "<pag anterior>" and "<pag seguinte>" turn the pages; a press at pixel
// (1, 0) returns a blank code. CODIGO is a 98-character field.
void FILATES(Runtime& rt, std::string_view pattern, std::string& CODIGO, std::string_view label, int32_t mode,
             int32_t& status);

// The chooser of a list of names held on unit 73, read from where the unit
// stands (the caller rewinds it). Mode -2 lists the databases of the current
// folder under its heading, `title` being the prompt, and waits for a pick as
// the pick mode does (status 1 and CODIGO unchanged when the list is empty);
// -1 shows the files made from a database, and any other negative mode the
// names under `title`, each followed by the pause.
void FILATES(Runtime& rt, std::string& CODIGO, std::string_view title, int32_t mode, int32_t& status);

// One page, without choosing, of the files matching a pattern of one
// extension (such as "*.CUL"), each name less its last 4 characters; names
// past the twentieth row are not shown. The caller writes its prompt below.
void FILAS(Runtime& rt, std::string_view pattern);

// The file-code prompt. Writes the label (23 characters) and reads the code
// into CODIGO (98 characters); "?" opens the chooser of the files of `type`.
//   IIFLAG: below 0 opens the chooser at once in pick mode (and becomes 0);
//           0, pick mode on "?"; above 0, list-only mode on "?" (the prompt
//           is then asked again under the list).
//   KKFLAG: 0 or 1 no check; 2 the file must exist (a missing one shows the
//           missing-file screen and the prompt comes again); 3 a new code,
//           confirmed by the user when no file of it exists.
//   IERR:   0 chooser opened, file found (mode 2), or <SIM> (mode 3);
//           1 no file of the type (mode 2: after message 61 and a pause);
//           2 <NÃO> at the confirmation (mode 3); 3 no file of the type in
//           mode 3 with the pick mode (after a pause). Unchanged otherwise.
// A reply of "0" or blank comes back as it is; so does a reply with "+" among
// its first 96 characters, and one of `uncheckedReplies` (compared without
// trailing blanks), with no check. A code too long for its file name to keep
// "_" + type + ".txt" is refused with a message and asked again.
void PERGCODIGO(Runtime& rt, std::string& CODIGO, std::string_view label, std::string_view type, int32_t& IIFLAG,
                int32_t KKFLAG, int32_t& IERR, const std::vector<std::string>& uncheckedReplies = {});

// The keyboard prompt for the code of a scheme, restriction or capillary-rise
// file under a title (its first 35 characters shown), with "?" for the
// chooser of the pattern FILAXP. NFIC (98 characters) holds the first 80
// characters of the reply. Status 0 a code was given (it may be blank), 1 the
// reply was "0", 3 the chooser found no file of the type.
void DIRETR(Runtime& rt, std::string_view FILAXP, std::string_view TITULO, std::string& NFIC, int32_t& status);

}  // namespace zorval
