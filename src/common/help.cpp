/*
 * Finds one help topic in a file already open on a unit and shows it in pages. LEHELP first
 * settles the two cases that need no search, then reads records until one equals the key.
 * showTopic goes on from the very next record of the same unit, gathers lines and hands each page
 * to MOSTRAHELP. The unit's position is the state they share, so a search expects it at the start
 * of the file.
 */
#include "common/help.h"

#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr int kSearchLimit = 5000;
constexpr int32_t kPageLines = 26;

void notAvailableHere(Runtime& rt) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, /, 1X, \"O HELP ainda não está disponível nesta opção\")");
}

// Shows the lines after the key line, page by page, up to the end of the topic.
void showTopic(Runtime& rt, int32_t unit) {
  HelpPage page;
  int32_t n = 0;
  std::string record;
  for (;;) {
    if (rt.units.readRecord(unit, record) != IoStatus::Ok) {
      // A topic the file does not close: what was gathered is its last page.
      if (n > 0) MOSTRAHELP(rt, page, n);
      return;
    }
    const std::string line = fitField(record, 80);
    if (line[0] == '<') {
      if (n > 0) MOSTRAHELP(rt, page, n);
      return;
    }
    if (line[0] == '>') {
      MOSTRAHELP(rt, page, n);
      n = 0;
      continue;
    }
    page(++n) = line;
    if (n == kPageLines) {
      MOSTRAHELP(rt, page, n);
      n = 0;
    }
  }
}

}  // namespace

void MOSTRAHELP(Runtime& rt, const HelpPage& VECTEXTO, int32_t n) {
  SALTA(rt);
  for (int32_t i = 1; i <= n; ++i) rt.units.write(kScreenUnit, "(A80)", VECTEXTO(i));
  ENTER(rt);
}

void LEHELP(Runtime& rt, const std::string& CARHELP, int32_t unit, int32_t& status) {
  if (rt.ui.helpAvailable == 0) {
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, /, 1X, \"O ficheiro HELP_ZORVAL_VELDRO.TXT não está na mesma directoria do programa\", "
                   "/, /, 1X, \"Desta forma o HELP não está disponível\")");
    ENTER(rt);
    status = 2;
    return;
  }
  const std::string key = fitField(CARHELP, 20);
  if (sameField(key, kNoHelpKey)) {
    notAvailableHere(rt);
    ENTER(rt);
    return;
  }

  status = 0;
  bool found = false;
  std::string record;
  for (int lineNo = 1; lineNo <= kSearchLimit; ++lineNo) {
    if (rt.units.readRecord(unit, record) != IoStatus::Ok) break;
    if (sameField(fitField(record, 80), key)) {
      found = true;
      showTopic(rt, unit);
      break;
    }
  }
  if (!found) {
    notAvailableHere(rt);
    status = 1;
    ENTER(rt);
  }
  // A search reads on from where the unit stands, so without this the next one would miss earlier
  // topics.
  rt.units.rewind(unit);
}

}  // namespace zorval
