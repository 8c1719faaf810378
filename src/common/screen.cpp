/*
 * Puts text on the program's text screen and waits for the user. The paged notes measure the room
 * left from the cursor's row, so a long list stops at a pause and goes on under a redrawn head;
 * ENTER is the pause they share with a failed integer read. The questions return to their caller,
 * except that a choice to stop, like FIM, throws ProgramStop.
 */
#include "common/screen.h"

#include <string_view>

#include "common/click_menus.h"
#include "common/numparse.h"
#include "common/text_field.h"
#include "frame/program_stop.h"

namespace zorval {

void SALTA(Runtime& rt) { rt.frame.clearScreen(false); }

void SALTAS(Runtime& rt) { rt.units.write(kResultsReportUnit, "(/,/,/,/)"); }

void SALTAD(Runtime& rt) {
  for (int i = 0; i < 4; ++i) rt.units.writeFree(kScreenUnit);
}

namespace {

// Plain ASCII on purpose of the blanking in lastPause: it counts bytes, and an accented letter
// could count as more than one column.
constexpr const char* kPauseText = "Click no mouse para continuar";

// The last pause of a paged note, whose line is then blanked: what follows
// on the same screen (a question) stands without it.
void lastPause(Runtime& rt) {
  ENTER(rt);
  rt.frame.setTextPosition(kPauseRow, kPauseColumn);
  rt.frame.outText(std::string(std::string_view(kPauseText).size(), ' '));
}

}  // namespace

void ENTER(Runtime& rt) {
  Rgb previous = rt.frame.setTextColor(kDarkRed);
  rt.frame.setTextPosition(kPauseRow, kPauseColumn);
  rt.frame.outText(kPauseText);
  rt.frame.waitLeftClick();
  rt.frame.setTextColor(previous);
}

bool screenFull(Runtime& rt) { return rt.frame.textPosition().row >= kRowAbovePause; }

void showPagedGroups(Runtime& rt, const std::function<void()>& head, const std::vector<PagedGroup>& groups) {
  head();
  bool top = true;  // nothing under the head yet
  // The head has to bring the cursor back up, because ENTER leaves it on the pause row, where
  // rowsLeft would find no room.
  auto newScreen = [&] {
    ENTER(rt);
    head();
    top = true;
  };
  auto rowsLeft = [&rt] { return kRowAbovePause - static_cast<int32_t>(rt.frame.textPosition().row); };
  for (const PagedGroup& group : groups) {
    // The group's rows, each entry with the empty one above it.
    int32_t rows = 0;
    for (const PagedEntry& e : group) rows += 1 + static_cast<int32_t>(e.head.size() + e.lines.size());
    // A group that fits on one screen stays whole: with 6 rows left, two entries of one head and
    // two lines need 2 x 4 = 8 rows and move together. A group longer than a screen also starts on
    // a new one and is then broken below; top prevents a pause with nothing under the head.
    if (!top && rows > rowsLeft()) newScreen();
    for (const PagedEntry& e : group) {
      // An entry's head stays with its first line.
      const auto opening = 1 + static_cast<int32_t>(e.head.size()) + (e.lines.empty() ? 0 : 1);
      if (!top && opening > rowsLeft()) newScreen();
      bool first = true;  // the next line is the entry's first on this screen
      auto write = [&](const std::string& line) {
        rt.units.write(kScreenUnit, first ? "(/, A)" : "(A)", line);
        first = false;
        top = false;
      };
      for (const std::string& line : e.head) write(line);
      for (const std::string& line : e.lines) {
        if (!first && screenFull(rt)) {
          newScreen();
          // Gives the repeated head, or the line itself when the entry has none, its empty row
          // again.
          first = true;
          for (const std::string& again : e.head) write(again);
        }
        write(line);
      }
    }
  }
  lastPause(rt);
}

void showPaged(Runtime& rt, const std::function<void()>& head, const std::vector<std::string>& lines) {
  showPagedGroups(rt, head, {PagedGroup{PagedEntry{{}, lines}}});
}

void MENUT(Runtime& rt, int32_t row, int32_t col, const std::string& text, int32_t /*length*/, int32_t clear) {
  if (clear != 0) SALTA(rt);
  Rgb previous = rt.frame.setTextColor(kRed);
  rt.frame.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
  rt.frame.outText(text);
  rt.frame.setTextColor(previous);
}

void TESTA(Runtime& rt, int32_t& status) {
  status = 0;
  const std::string line = fitField("Clik <SIM> se os valores estão correctos <NÃO> para alterar ", 80);
  int32_t answer = 0;
  // Columns 6 to 10 of the line hold <SIM> and 42 to 46 hold <NÃO>, so rewording the text means
  // recounting them.
  MOUSECLI(rt, line, {kRowAbovePause, 6}, {6, 10}, {42, 46}, {1, 1}, answer);
  if (answer != 1) status = 1;
}

void VOLTA(Runtime& rt) {
  for (;;) {
    rt.units.write(kScreenUnit,
                   "(/, /, /, 22X, \"         Escolha uma opção :\", /, /, "
                   "22X, \"Pára o programa ====================> 0\", /, "
                   "22X, \"Introduz novo código ===============> 1\", /, "
                   "22X, \"                ====================> \", $)");
    int32_t choice = -1;
    // Unreadable input, like any number but 0 or 1, shows the menu again.
    if (rt.units.readFree(kScreenUnit, choice) != IoStatus::Ok) continue;
    if (choice == 0) throw ProgramStop(0);
    if (choice == 1) return;
  }
}

void FIM(Runtime& rt, const std::string& DIRET0) {
  rt.frame.changeDir(std::string(trimRight(DIRET0)));
  throw ProgramStop(0);
}

bool CARINT(Runtime& rt, const std::string& text, int32_t& value) {
  // Only the first 10 characters count: "123456789012" is read as 1234567890.
  const std::string field = fitField(text, 10);
  // A TAB is not a blank in an integer field; the field reader would skip it.
  std::optional<int32_t> read;
  if (field.find('\t') == std::string::npos) read = parseIntField(field);
  if (read) {
    value = *read;
    return true;
  }
  value = 0;
  SALTA(rt);
  rt.units.writeFree(kScreenUnit, "Erro na leitura do inteiro: " + field);
  ENTER(rt);
  return false;
}

}  // namespace zorval
