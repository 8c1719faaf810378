/*
 * Lists the data files of the working folder on the screen and lets the user pick or type the code
 * of one. listDataFiles builds the names, listColumns and listPages lay them out as a grid,
 * Chooser draws a page of it and pickFromList turns mouse presses into a code. Drawing and
 * hit-testing have to use the same column count and width, or a press would pick a neighbour of
 * the name it hits. PERGCODIGO and DIRETR prompt for a code and open the chooser on the answer
 * "?".
 */
#include "common/file_chooser.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/click_menus.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "frame/frame.h"

namespace zorval {

// Three shapes of pattern are told apart: "*.ext" keeps whole names, "*" with a type keeps what
// stands before "_" and the type, and a pattern without a leading "*" loses the last 8 characters
// of each name.
FILE_LIST listDataFiles(const Frame& frame, std::string_view pattern) {
  std::string glob(trimRight(pattern));
  // "*.txt", an extension alone, stands for every file of that extension,
  // each by its whole name.
  if (glob.size() > 1 && glob[0] == '*' && glob[1] == '.') {
    FILE_LIST list;
    for (const std::string& name : frame.listFiles("", glob)) {
      list.FILS.push_back(name);
      // Here the width is that of the whole name, as nothing is cut off; the coded files below
      // take 2 less than the file name.
      list.MAXSTRING = std::max(list.MAXSTRING, static_cast<int32_t>(name.size()));
    }
    list.N = static_cast<int32_t>(list.FILS.size());
    return list;
  }
  // "*CUL.txt" stands for the files named by a code: code + "_CUL.txt".
  std::string ending = glob;
  if (!glob.empty() && glob.front() == '*') {
    // For "*CUL.txt" the ending becomes "_CUL.txt" and the glob "*_CUL.txt". Without the "_" a
    // file such as "XCUL.txt", which has no code before a "_", would be listed too.
    ending.front() = '_';  // the "*" becomes the "_" before the type
    glob = "*" + ending;
  }
  FILE_LIST list;
  for (const std::string& name : frame.listFiles("", glob)) {
    std::size_t cut = 0;
    if (glob.front() != '*') {
      // 8 is the length of an ending such as "_CUL.txt". A shorter name gives an empty code
      // instead of an index below 0.
      cut = name.size() >= 8 ? name.size() - 8 : 0;
    } else {
      // The last "_" after which the rest of the name is the ending.
      for (std::size_t i = name.size(); i-- > 0;)
        if (name[i] == '_' && matchPattern(name.substr(i), ending)) {
          // Searching from the right keeps a "_" inside the code: "A_CUL_CUL.txt" gives "A_CUL".
          // If nothing matches, cut stays 0 and the code is empty.
          cut = i;
          break;
        }
    }
    list.FILS.push_back(name.substr(0, cut));
    // The width follows the file name, not the code: "MILHO_CUL.txt" has 13 characters and gives
    // 11, while its code has 5. The grid is therefore looser than the codes alone would need.
    list.MAXSTRING = std::max(list.MAXSTRING, static_cast<int32_t>(name.size()) - 2);
  }
  list.N = static_cast<int32_t>(list.FILS.size());
  return list;
}

// A column takes MAXSTRING + 1 places, the extra one parting the names. The limits are the widest
// names for which the columns still fit in 80: 7 x 11 = 77 for 10, 5 x 16 = 80 for 15, 2 x 40 = 80
// for 39.
int32_t listColumns(int32_t MAXSTRING) {
  if (MAXSTRING <= 10) return 7;
  if (MAXSTRING <= 12) return 6;
  if (MAXSTRING <= 15) return 5;
  if (MAXSTRING <= 19) return 4;
  if (MAXSTRING <= 25) return 3;
  if (MAXSTRING <= 39) return 2;
  return 1;
}

int32_t listPages(int32_t N, int32_t NUMCOL) {
  int32_t perPage = kListRowsPerPage * NUMCOL;
  // Rounds up: one name more than perPage gives 2 * perPage / perPage = 2 pages. An empty list
  // still counts as one page.
  return N <= perPage ? 1 : (N + perPage - 1) / perPage;
}

// The inverse of the layout WRFILS writes: gives the number, from 1, of the name under a screen
// cell, or 0 where there is none. The blank after a name belongs to that name.
int32_t listEntryAt(int32_t row, int32_t col, int32_t page, int32_t NUMCOL, int32_t MAXSTRING, int32_t N) {
  if (row < kListFirstRow || row >= kListFirstRow + kListRowsPerPage || col < 1) return 0;
  int32_t c = (col - 1) / (MAXSTRING + 1) + 1;
  // Right of the last column lies no name of this row.
  if (c > NUMCOL) return 0;
  // With MAXSTRING 11 and 6 columns, column 14 gives c = 13 / 12 + 1 = 2, so on the second row of
  // names of page 1 the entry is 6 + 2 = 8. Cells after the last name give a number above N and so
  // 0.
  int32_t entry = (row - kListFirstRow) * NUMCOL + c + (page - 1) * kListRowsPerPage * NUMCOL;
  return entry <= N ? entry : 0;
}

// --- The screens -------------------------------------------------------------------

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kLightGrey{192, 192, 192};
const std::string kDashes(80, '-');

void writeChooserText(Runtime& rt, int row, int col, const std::string& text, Rgb color) {
  rt.frame.setTextColor(color);
  rt.frame.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
  rt.frame.outText(text);
}

bool holdsPlus(const std::string& code) { return code.substr(0, 96).find('+') != std::string::npos; }

bool isAnswer(const std::string& code, std::string_view answer) { return sameField(code, answer); }

// The chooser's screen and its page.
class Chooser {
 public:
  // Keeps a reference to the list, which has to outlive the chooser. pages_ is worked out from
  // NUMCOL_, so NUMCOL_ must stay declared before it.
  Chooser(Runtime& rt, const FILE_LIST& list, int32_t MAXSTRING, Rgb entry)
      : rt_(rt), list_(list), MAXSTRING_(MAXSTRING), NUMCOL_(listColumns(MAXSTRING)),
        pages_(listPages(list.N, NUMCOL_)), entry_(entry) {}

  int32_t pages() const { return pages_; }
  int32_t page() const { return page_; }
  int32_t IPOSY() const { return IPOSY_; }

  // Draws page p: its rows in blue, then the closing dashes.
  void draw(int32_t p) {
    page_ = p;
    rt_.frame.setTextColor(kBlue);
    // K counts rows of names through the whole list, not the page: page 2 starts after row
    // kListRowsPerPage, and WRFILS brings the number back to a row of the screen.
    int32_t K = kListRowsPerPage * (p - 1);
    int32_t last = 0;
    while (K < kListRowsPerPage * p) {
      ++K;
      WRFILS(rt_, K, NUMCOL_, MAXSTRING_ + 1, list_.FILS, last);
      // WRFILS returns the number of the row's last cell, which may lie beyond N; the row holding
      // the last name is thus the last one drawn.
      if (last >= list_.N) break;
    }
    // A single page closes right under its names; with several, the closing row is fixed, so the
    // label row below stays in place when a short last page is shown. K + 3 is the row of the last
    // names as long as kListFirstRow is 4.
    IPOSY_ = pages_ == 1 ? K + 3 : kListFirstRow + kListRowsPerPage - 1;
    writeChooserText(rt_, IPOSY_ + 1, 1, kDashes, kMagenta);
    rt_.frame.setTextColor(entry_);
  }

  void turnTo(int32_t p) {
    // The old rows are blanked first, as a last page with fewer rows would leave names of the page
    // before on the screen.
    for (int row = kListFirstRow; row < kListFirstRow + kListRowsPerPage; ++row)
      writeChooserText(rt_, row, 1, std::string(80, ' '), kBlue);
    draw(p);
  }

  int32_t entryAt(int32_t row, int32_t col) const {
    return listEntryAt(row, col, page_, NUMCOL_, MAXSTRING_, list_.N);
  }

 private:
  Runtime& rt_;
  const FILE_LIST& list_;
  int32_t MAXSTRING_, NUMCOL_, pages_;
  Rgb entry_;
  int32_t page_ = 1;
  // The row the closing dashes follow; 0 until draw has run, so draw has to come before
  // pickFromList.
  int32_t IPOSY_ = 0;
};

// The first row of a chooser to pick from.
void writePickRow(Runtime& rt) {
  // The columns written here are the ones pickFromList tests: the two "<aqui>" take 38 to 43 and
  // 68 to 73. Text and tests have to be moved together.
  writeChooserText(rt, 1, 2, "click sobre o nome para escolher ou ", kMagenta);
  writeChooserText(rt, 1, 38, "<aqui>", kBlue);
  writeChooserText(rt, 1, 44, " para digitar o nome ou ", kMagenta);
  writeChooserText(rt, 1, 68, "<aqui>", kBlue);
  writeChooserText(rt, 1, 74, " para voltar", kMagenta);
}

// Waits for the mouse on a chooser's page: a name is picked and then
// confirmed on the label row (from column 24), which returns CODIGO as it
// stands; the first "<aqui>" reads a typed code, the second returns "0", the
// page words turn the pages, and a press at pixel (1, 0) returns a blank code.
void pickFromList(Runtime& rt, Chooser& chooser, const FILE_LIST& list, std::string_view label, Rgb entry,
                  std::string& CODIGO) {
  // Two rows below the dashes. It is read once, which holds because turning a page does not move
  // IPOSY.
  const int32_t labelRow = chooser.IPOSY() + 3;
  writeChooserText(rt, labelRow, 1, fitField(label, 23), entry);
  for (;;) {
    // The page row, the names and the label row can all be clicked.
    ClickEvent press = rt.frame.waitLeftClickOn(ClickChoices{1, 1, labelRow, 80});
    // Tested before the pixel becomes a cell, since this point lies in the first row, where the
    // words that act on a press stand.
    if (press.x == 1 && press.y == 0) {
      CODIGO = std::string(kCodeLength, ' ');
      return;
    }
    // Pixels count from 0 and cells from 1: y = kCellHeight is the first pixel of row 2.
    int32_t row = press.y / kCellHeight + 1;
    int32_t col = press.x / kCellWidth + 1;
    if (row == 1 && col >= 38 && col <= 43) {
      std::string typed;
      rt.units.readRecord(kScreenUnit, typed);
      CODIGO = codeField(typed, kCodeLength);
      return;
    }
    if (row == 1 && col >= 68 && col <= 73) {
      CODIGO = fitField("0", kCodeLength);
      return;
    }
    // A picked name is already in CODIGO, so the confirming press just returns; before any pick it
    // is still the caller's value.
    if (row == labelRow && col >= 24) return;
    // Columns 1 to 14 and 19 to 32 are the places of the two page words. On the first or last page
    // the word that leads nowhere falls through to entryAt.
    if (row == 1 && col >= 1 && col <= 14 && chooser.page() > 1) {
      chooser.turnTo(chooser.page() - 1);
      continue;
    }
    if (row == 1 && col >= 19 && col <= 32 && chooser.page() < chooser.pages()) {
      chooser.turnTo(chooser.page() + 1);
      continue;
    }
    if (int32_t k = chooser.entryAt(row, col); k > 0) {
      // Picking does not return: the name is stored and shown, and another press may replace it
      // before the confirmation. The 57 columns after the 23 of the label fill the row, so a
      // shorter name wipes a longer one.
      CODIGO = fitField(list.FILS[static_cast<std::size_t>(k - 1)], kCodeLength);
      writeChooserText(rt, labelRow, 24, fitField(trimRight(CODIGO), 57), entry);
      rt.frame.setTextPosition(static_cast<int16_t>(labelRow + 1), 1);
    }
  }
}

}  // namespace

void GETFILES(Runtime& rt, std::string_view pattern, FILE_LIST& list, int32_t& status, int32_t& MAXSTRING,
              int32_t& IPOSY) {
  list = listDataFiles(rt.frame, pattern);
  // The caller's width can grow here but not shrink, and status and IPOSY are written only when no
  // file is found; the caller sets all three beforehand, as FILATES does.
  MAXSTRING = std::max(MAXSTRING, list.MAXSTRING);
  if (list.N > 0) return;
  rt.frame.setTextPosition(4, 1);
  rt.frame.outText("Não foram encontados ficheiros com a extensão indicada");
  IPOSY = 4;
  status = 1;
}

// Writes row K of the grid, counted from 1 through the whole list. With 6 columns and a step of
// 12, K = 2 holds entries 7 to 12 at columns 1, 13 and so on to 61; places past the end of the
// list are written blank.
void WRFILS(Runtime& rt, int32_t K, int32_t NUMCOL, int32_t step, const std::vector<std::string>& FILS,
            int32_t& last) {
  int16_t row = static_cast<int16_t>((K - 1) % kListRowsPerPage + kListFirstRow);
  for (int32_t j = 1; j <= NUMCOL; ++j) {
    int32_t entry = (K - 1) * NUMCOL + j;
    int32_t col = 1 + (j - 1) * step;
    // Set before the test of the column, so that a caller looping on `last` moves on even where a
    // column is not drawn.
    last = entry;
    if (col > 80) continue;
    // A name never runs past column 80 into the next row.
    std::size_t width = static_cast<std::size_t>(std::min(step, 81 - col));
    std::string text = entry <= static_cast<int32_t>(FILS.size()) ? FILS[static_cast<std::size_t>(entry - 1)] : "";
    rt.frame.setTextPosition(row, static_cast<int16_t>(col));
    rt.frame.outText(fitField(text, width));
  }
}

void FILATES(Runtime& rt, std::string_view pattern, std::string& CODIGO, std::string_view label, int32_t mode,
             int32_t& status) {
  int32_t IPOSY = 0, MAXSTRING = 0;
  status = 0;
  SALTA(rt);
  // setTextColor hands back the colour in force before, kept here to be restored on the way out
  // and used for the label.
  Rgb entry = rt.frame.setTextColor(kGreen);
  writeChooserText(rt, 2, 10, "Ficheiros do tipo", kGreen);
  writeChooserText(rt, 2, 30, fitField(pattern, 8), kBlue);
  writeChooserText(rt, 2, 40, "encontrados na directoria corrente", kGreen);
  writeChooserText(rt, 3, 1, kDashes, kMagenta);
  rt.frame.setTextColor(kLightGrey);
  FILE_LIST list;
  GETFILES(rt, pattern, list, status, MAXSTRING, IPOSY);
  // With no file, CODIGO is left as it came and the caller learns of it by status 1 alone.
  if (status == 1) {
    writeChooserText(rt, 5, 1, kDashes, kLightGrey);
    rt.frame.setTextColor(entry);
    if (mode == kChooserPick) rt.frame.setTextPosition(7, 1);
    return;
  }

  bool pick = mode == kChooserPick;
  if (pick) writePickRow(rt);
  else writeChooserText(rt, 1, 4, "click no mouse para continuar", kMagenta);
  Chooser chooser(rt, list, MAXSTRING, entry);
  // Written after the pick row and over its first 32 columns, the ones pickFromList takes for
  // turning pages.
  if (chooser.pages() > 1) writeChooserText(rt, 1, 1, "<pag anterior>    <pag seguinte>", kMagenta);
  chooser.draw(1);
  if (!pick) return;
  pickFromList(rt, chooser, list, label, entry, CODIGO);
}

// Takes its names from the open list unit instead of the folder. The title is the heading unless
// the mode has one of its own, and it is the label of the pick in any case.
void FILATES(Runtime& rt, std::string& CODIGO, std::string_view title, int32_t mode, int32_t& status) {
  status = 0;
  SALTA(rt);
  const Rgb entry = rt.frame.setTextColor(kGreen);
  std::string heading(trimRight(title));
  if (mode == kChooserPickDatabase) heading = "Ficheiro com a base de dados existentes na pasta corrente";
  if (mode == kChooserMadeFiles) heading = "Ficheiros criados a partir da base de dados";
  writeChooserText(rt, 2, 10, heading, kGreen);
  writeChooserText(rt, 3, 1, kDashes, kMagenta);

  // The names one a record, as the list holds them, from where it stands.
  FILE_LIST list;
  // A unit that is not open gives an empty list. Reading runs until a record fails, so the unit is
  // left at that point for whoever uses it next.
  if (rt.units.isOpen(kDatabaseListUnit)) {
    for (std::string name; rt.units.readRecord(kDatabaseListUnit, name) == IoStatus::Ok;) {
      name = std::string(trimBlanks(std::string_view(name).substr(0, std::min(name.size(), kCodeLength))));
      // A blank record would otherwise take a cell of the grid and could be picked as an empty
      // code.
      if (name.empty()) continue;
      list.FILS.push_back(name);
      list.MAXSTRING = std::max(list.MAXSTRING, static_cast<int32_t>(name.size()));
    }
  }
  list.N = static_cast<int32_t>(list.FILS.size());
  const bool pick = mode == kChooserPickDatabase;
  // An empty list ends a pick with status 1; a mode that only shows the files goes on to its
  // heading and the pause.
  if (list.N == 0 && pick) {
    status = 1;
    rt.frame.setTextColor(entry);
    return;
  }
  if (pick) writePickRow(rt);
  Chooser chooser(rt, list, std::max(list.MAXSTRING, 1), entry);
  if (pick && chooser.pages() > 1) writeChooserText(rt, 1, 1, "<pag anterior>    <pag seguinte>", kMagenta);
  if (list.N > 0) chooser.draw(1);
  rt.frame.setTextColor(entry);
  if (!pick) {
    ENTER(rt);
    return;
  }
  pickFromList(rt, chooser, list, title, entry, CODIGO);
}

// Shows the first page of the files that match the pattern, with their last four characters cut
// off, and returns without a pick or a pause.
void FILAS(Runtime& rt, std::string_view pattern) {
  SALTA(rt);
  Rgb entry = rt.frame.setTextColor(kGreen);
  writeChooserText(rt, 2, 10, "Ficheiros com extensão", kGreen);
  writeChooserText(rt, 2, 34, fitField(pattern, 5), kBlue);
  writeChooserText(rt, 2, 40, "encontrados na directoria corrente", kGreen);
  writeChooserText(rt, 3, 1, kDashes, kMagenta);
  rt.frame.setTextColor(kLightGrey);

  std::error_code ec;
  // Opened just for its error code, which tells a folder that cannot be read from one without
  // matching files.
  std::filesystem::directory_iterator folder(".", ec);
  std::vector<std::string> FILS;
  int32_t MAXSTRING = 0;
  if (!ec) {
    for (const std::string& name : rt.frame.listFiles("", std::string(trimRight(pattern)))) {
      FILS.push_back(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0));
      MAXSTRING = std::max(MAXSTRING, static_cast<int32_t>(name.size()) - 2);
    }
  }
  if (ec || FILS.empty()) {
    rt.frame.setTextPosition(4, 1);
    rt.frame.outText(ec ? "ERRO!! NA ABERTURA DA DIRECTORIA" : "Não foram encontados ficheiros com a extensão indicada");
    writeChooserText(rt, 5, 1, kDashes, kLightGrey);
    rt.frame.setTextColor(entry);
    return;
  }
  int32_t NUMCOL = listColumns(MAXSTRING);
  rt.frame.setTextColor(kBlue);
  // The rows stop at a full page or at the end of the list, whichever comes first; names beyond
  // the page are not shown.
  int32_t K = 0, last = 0;
  while (K < kListRowsPerPage && last < static_cast<int32_t>(FILS.size())) WRFILS(rt, ++K, NUMCOL, MAXSTRING + 1, FILS, last);
  writeChooserText(rt, K + kListFirstRow, 1, kDashes, kMagenta);
  rt.frame.setTextColor(entry);
}

// Asks until an answer can be returned. IIFLAG below 0 opens the chooser without a prompt, 0
// prompts and lets "?" pick, above 0 makes "?" only list. KKFLAG 2 insists on an existing file, 3
// lets the user keep a code without one, and other values return the code without looking for its
// file.
void PERGCODIGO(Runtime& rt, std::string& CODIGO, std::string_view label, std::string_view type, int32_t& IIFLAG,
                int32_t KKFLAG, int32_t& IERR, const std::vector<std::string>& uncheckedReplies) {
  const bool pick = IIFLAG <= 0;
  const std::string fileType = fitField(type, 3);
  // Answers the caller interprets itself: a code with a "+" or one of its own words. They go back
  // before the length and the file are checked.
  auto unchecked = [&] {
    if (holdsPlus(CODIGO)) return true;
    for (const std::string& word : uncheckedReplies)
      if (sameField(CODIGO, word)) return true;
    return false;
  };
  for (;;) {
    bool fits = true;
    if (IIFLAG < 0) {
      CODIGO = fitField("?", kCodeLength);
      // Cleared so that the next round prompts instead of opening the chooser again; `pick` was
      // settled before and stays true.
      IIFLAG = 0;
    } else {
      rt.units.write(kScreenUnit, "(/, A23, $)", fitField(label, 23));
      std::string reply;
      if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
      // Measured on the reply as typed, before codeField brings it to the length of a code.
      fits = codeFitsFileName(reply);
      CODIGO = codeField(reply, kCodeLength);
      if (refuseCodeLeavingFolder(rt, CODIGO)) continue;
    }
    if (unchecked()) return;

    if (isAnswer(CODIGO, "?")) {
      FILATES(rt, "*" + fileType + ".txt", CODIGO, label, pick ? kChooserPick : kChooserListOnly, IERR);
      if (unchecked()) return;
      if (IERR == 1) {
        // IERR goes back as 1 here and as 3 in the case below, which lets the caller tell the two
        // apart.
        if (KKFLAG == 2) {
          SUBERROS(rt, kMsgNoFileOfType, fileType);
          ENTER(rt);
          return;
        }
        if (KKFLAG == 3 && pick) {
          IERR = 3;
          ENTER(rt);
          return;
        }
      }
      // The list stays on the screen and the prompt comes under it.
      if (!pick) continue;
      fits = codeFitsFileName(CODIGO);
      // A code typed in the chooser is checked as one typed at the prompt.
      if (refuseCodeLeavingFolder(rt, CODIGO)) continue;
    }

    if (isAnswer(CODIGO, "") || isAnswer(CODIGO, "0")) return;

    // The name must keep its "_" + type + ".txt": a longer code is refused.
    if (!fits) {
      Rgb kept = rt.frame.setTextColor(kRed);
      rt.units.write(kScreenUnit, "(/, 1X, A)", "ERRO ! O código não pode ter mais de 96 caracteres.");
      rt.frame.setTextColor(kept);
      continue;
    }

    if (KKFLAG == 3) {
      if (dataFileExists(LIMPAM(CODIGO, fileType))) return;
      int32_t button = 0;
      MOUSECLI(rt, fitField("Clik <SIM> se o código está correcto <NÃO> para alterar", 80), {8, 1}, {6, 10}, {38, 42},
               {1, 1}, button);
      // CODIGO goes back unchanged either way; IERR 0 keeps the code though its file is missing,
      // and 2 tells the caller it is to be altered.
      IERR = button == 1 ? 0 : 2;
      return;
    }
    if (KKFLAG == 2) {
      int32_t missing = 0;
      INQUER(rt, LIMPAM(CODIGO, fileType), missing);
      if (missing == 0) {
        IERR = 0;
        return;
      }
      // The file is missing, so the prompt comes again; IIFLAG can no longer be below 0 at this
      // point.
      continue;
    }
    return;
  }
}

// Prompts for a code and reports by status: 0 for a code, 1 for the answer "0", 3 when "?" found
// no file. Whether a typed code has a file is not looked up here.
void DIRETR(Runtime& rt, std::string_view FILAXP, std::string_view TITULO, std::string& NFIC, int32_t& status) {
  status = 0;
  // The chooser's label comes from the three letters before the first point.
  static constexpr struct {
    const char* letters;
    const char* label;
  } kLabels[] = {
      {"cul", "Ficheiro da cultura => "}, {"sol", "Ficheiro do solo ====> "}, {"et0", "Ficheiro da evapot. => "},
      {"pre", "Ficheiro da precip. => "}, {"esq", "Esquema de rega =====> "}, {"res", "Ficheiro restrições => "},
      {"asc", "Ascensão capilar ====> "},
  };
  std::string_view pattern = FILAXP;
  std::size_t point = pattern.find('.');
  // For "*cul.txt" the point is at 4 and the letters are those from 1 to 3, "cul". Without a
  // point, or with fewer than three characters before it, no label matches and 23 blanks remain.
  std::string letters(point != std::string_view::npos && point >= 3 ? pattern.substr(point - 3, 3) : "");
  std::string label(23, ' ');
  for (const auto& l : kLabels)
    if (equalsFolded(letters, l.letters)) label = l.label;

  do {
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Introduza o código do ficheiro com ', /, 1X, A35, ' =============> ', $)",
                   fitField(TITULO, 35));
    std::string reply;
    rt.units.readRecord(kScreenUnit, reply);
    NFIC = codeField(fitField(reply, 80), kCodeLength);
  } while (refuseCodeLeavingFolder(rt, NFIC));
  if (isAnswer(NFIC, "?")) {
    // Kept apart from status because FILATES uses 1 for an empty folder, while 1 means the answer
    // "0" to the caller of this function.
    int32_t found = 0;
    FILATES(rt, pattern, NFIC, label, kChooserPick, found);
    if (found == 1) {
      status = 3;
      return;
    }
  }
  // Tested after the chooser, so that its "<aqui>" for going back, which gives "0", has the same
  // result as a typed "0".
  if (isAnswer(NFIC, "0")) status = 1;
}

}  // namespace zorval
