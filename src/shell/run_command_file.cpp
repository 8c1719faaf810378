#include "shell/run_command_file.h"

#include <algorithm>
#include <vector>

#include "common/click_menus.h"
#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/numparse.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"

namespace zorval {

namespace {

constexpr std::size_t kFolderSearchLength = 200;

// Reads the next line of the command file into a field of its width.
CommandFileRead readField(Runtime& rt, std::string& field, std::size_t width) {
  std::string line;
  const IoStatus st = rt.units.readRecord(kCommandFileUnit, line);
  if (st == IoStatus::End) return CommandFileRead::EndsEarly;
  if (st != IoStatus::Ok) return CommandFileRead::Unreadable;
  field = codeField(line, width);
  return CommandFileRead::Ok;
}

// A code of the crop field, with the folder put in front of every code but the first.
void storeCrop(FArray<std::string, 3>& CROPS, int32_t ISECUL, const std::string& folder, std::string_view code) {
  const std::string full = ISECUL == 1 ? std::string(code) : folder + std::string(code);
  CROPS(ISECUL) = fitField(full, kCodeLength);
}

}  // namespace

std::string cropFieldFolder(std::string_view SOMCUL) {
  const std::string_view head = SOMCUL.substr(0, std::min(SOMCUL.size(), kFolderSearchLength));
  const std::size_t slash = head.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(head.substr(0, slash + 1));
}

void SELCUL(Runtime& rt, const std::string& SOMCUL, FArray<std::string, 3>& CROPS, int32_t& ISECUL, int32_t& status) {
  status = kCropListFound;
  ISECUL = 0;
  const std::string field = fitField(SOMCUL, kCropFieldLength);
  // The table holds three crops: a longer list is refused whole.
  if (std::count(field.begin(), field.end(), '+') >= kMaxCrops) {
    status = kCropListTooLong;
    return;
  }
  const std::string folder = cropFieldFolder(field);
  auto check = [&](std::string_view code) {
    ++ISECUL;
    storeCrop(CROPS, ISECUL, folder, code);
    int32_t missing = 0;
    INQUER(rt, LIMPAM(CROPS(ISECUL), "CUL"), missing);
    if (missing == 0) return true;
    ENTER(rt);
    status = kCropListMissingFile;
    return false;
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '+') continue;
    if (!check(std::string_view(field).substr(start, i - start))) return;
    start = i + 1;
  }
  check(std::string_view(field).substr(start));
}

CommandFileRead readCommandFile(Runtime& rt, FILE_CODE_SET& codes) {
  CommandFileRead r = readField(rt, codes.comment, kCommentLength);
  if (r != CommandFileRead::Ok) return r;
  if ((r = readField(rt, codes.SOMCUL, kCropFieldLength)) != CommandFileRead::Ok) return r;
  // The folder in front of the crops says where they are read from; past it,
  // each crop is a code. A folder after a "+" would be one crop's path.
  const std::string cropField = fitField(codes.SOMCUL, kCropFieldLength);
  const std::string folder = cropFieldFolder(cropField);
  if (folder.find('+') != std::string::npos || codeLeavesFolder(std::string_view(cropField).substr(folder.size())))
    return CommandFileRead::CodeLeavesFolder;
  int32_t status = kCropListFound;
  SELCUL(rt, codes.SOMCUL, codes.CROPS, codes.ISECUL, status);
  if (status == kCropListMissingFile) return CommandFileRead::MissingCrop;
  if (status == kCropListTooLong) return CommandFileRead::TooManyCrops;
  for (std::string* code : {&codes.CODSOL, &codes.CODEVA, &codes.CODPRE, &codes.CODFIC}) {
    if ((r = readField(rt, *code, kCodeLength)) != CommandFileRead::Ok) return r;
    if (codeLeavesFolder(*code)) return CommandFileRead::CodeLeavesFolder;
    // A longer code would lose the end of its file name: "..._SAI.t".
    if (!codeFitsFileName(*code)) return CommandFileRead::LongCode;
  }
  // The years line is taken whole or not at all: "1995 - 1997" cut to its
  // nine characters would run other years than those written.
  std::string years;
  if ((r = readField(rt, years, kYearsFieldLength + 1)) != CommandFileRead::Ok) return r;
  if (years[kYearsFieldLength] != ' ') return CommandFileRead::LongYears;
  codes.CARACT = fitField(years, kYearsFieldLength);
  for (int32_t k = 1; k <= codes.ISECUL; ++k)
    for (std::string* code : {&codes.ESQS(k), &codes.RESTRS(k), &codes.ASCAPS(k)}) {
      if ((r = readField(rt, *code, kCodeLength)) != CommandFileRead::Ok) return r;
      if (codeLeavesFolder(*code)) return CommandFileRead::CodeLeavesFolder;
      if (!codeFitsFileName(*code)) return CommandFileRead::LongCode;
    }
  return CommandFileRead::Ok;
}

void showCommandFileError(Runtime& rt, CommandFileRead what, const std::string& fileName) {
  const char* text = "ERRO ! Uma linha do ficheiro de comando não pode ser lida:";
  if (what == CommandFileRead::EndsEarly) text = "ERRO ! O ficheiro de comando termina antes de todos os seus códigos:";
  if (what == CommandFileRead::TooManyCrops) text = "ERRO ! O ficheiro de comando indica mais de três culturas:";
  if (what == CommandFileRead::CodeLeavesFolder)
    text = "ERRO ! Um código do ficheiro de comando contém \"/\", \"\\\" ou \"..\":";
  if (what == CommandFileRead::LongCode)
    text = "ERRO ! Um código do ficheiro de comando tem mais de 96 caracteres:";
  if (what == CommandFileRead::LongYears)
    text = "ERRO ! Os anos do ficheiro de comando têm mais de 9 caracteres:";
  SALTA(rt);
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, "(/, /, 1X, A, /, /, 1X, A, /, /, 1X, '=====> REVEJA O FICHEIRO DE COMANDO')",
                 std::string(text), std::string(trimRight(fileName)));
  rt.frame.setTextColor(kept);
}

namespace {

// A stage date line of a crop file, taken by the routine the crop reader
// takes it with: 31/09 is counted on to 1 October by the calendar of the
// year run. Its line is written when the crop reader reads the crop.
bool readStageDate(Runtime& rt, int32_t& day, int32_t& month) {
  const CALENDAR_TABLES noYearYet;
  std::string line;
  return rt.units.readRecord(kCropUnit, line) == IoStatus::Ok &&
         readStoredDate(rt, line, noYearYet, "", day, month).status == kDateValid;
}

}  // namespace

bool readSequenceEnd(Runtime& rt, const std::string& cropCode, int32_t& IDCF, int32_t& IMCF) {
  if (rt.units.open(kCropUnit, LIMPAM(cropCode, "CUL"), FileStatus::Old) != IoStatus::Ok) return false;
  int32_t kind = 0, dates = 0;
  bool good = rt.units.readFree(kCropUnit, kind, dates) == IoStatus::Ok && dates >= 1 && dates <= 6;
  int32_t day = 0, month = 0;
  for (int32_t i = 1; good && i <= dates; ++i) good = readStageDate(rt, day, month);
  rt.units.close(kCropUnit);
  if (!good) return false;
  IDCF = day;
  IMCF = month;
  return true;
}

namespace {

// The first and last stage dates of a crop file.
struct CropSeason {
  int32_t firstDay = 0, firstMonth = 0, lastDay = 0, lastMonth = 0;
};
bool readCropSeason(Runtime& rt, const std::string& cropCode, CropSeason& season) {
  if (rt.units.open(kCropUnit, LIMPAM(cropCode, "CUL"), FileStatus::Old) != IoStatus::Ok) return false;
  int32_t kind = 0, dates = 0;
  bool good = rt.units.readFree(kCropUnit, kind, dates) == IoStatus::Ok && dates >= 1 && dates <= 6;
  for (int32_t i = 1; good && i <= dates; ++i) {
    int32_t day = 0, month = 0;
    good = readStageDate(rt, day, month);
    if (i == 1) season.firstDay = day, season.firstMonth = month;
    season.lastDay = day;
    season.lastMonth = month;
  }
  rt.units.close(kCropUnit);
  return good;
}

}  // namespace

bool takeTypedCropList(Runtime& rt, const std::string& SOMCUL, FArray<std::string, 3>& CROPS, int32_t& ISECUL,
                       SEQUENCE_END& end, std::string_view years, const CALENDAR_TABLES* yearRun) {
  int32_t status = kCropListFound;
  SELCUL(rt, SOMCUL, CROPS, ISECUL, status);
  if (status == kCropListTooLong) {
    const Rgb kept = rt.frame.setTextColor(kRed);
    rt.units.write(kScreenUnit, "(/, 1X, 'ERRO ! Indique no máximo três culturas separadas pelo sinal \"+\"')");
    rt.frame.setTextColor(kept);
    return false;
  }
  if (status != kCropListFound) return false;
  if (ISECUL > 1 && !readSequenceEnd(rt, CROPS(ISECUL), end.IDCF, end.IMCF)) {
    SUBERROS(rt, kMsgCropRead, CROPS(ISECUL));
    ENTER(rt);
    return false;
  }
  return ISECUL <= 1 || sequenceSeasonsApart(rt, CROPS, ISECUL, years, yearRun);
}

namespace {

// The years a years field names ("1997", "1996-1999"), none for a field
// that names no year.
std::vector<int32_t> yearsOfField(std::string_view CARACT) {
  auto yearAt = [&](std::size_t at) {
    if (CARACT.size() < at + 4) return -1;
    int32_t year = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      if (!isDecimalDigit(CARACT[i])) return -1;
      year = year * 10 + (CARACT[i] - '0');
    }
    return year;
  };
  const int32_t first = yearAt(0);
  if (first < 0) return {};
  const int32_t last = CARACT.size() > 4 && CARACT[4] == '-' ? yearAt(5) : first;
  std::vector<int32_t> years;
  for (int32_t year = first; year <= last && years.size() < 100; ++year) years.push_back(year);
  return years;
}

// The Februaries of the years a years field names ("1997", "1996-1999"):
// true for one of 29 days. None for a field that names no year (the mean
// year, or no field yet).
std::vector<bool> februariesOfYears(std::string_view CARACT) {
  std::vector<bool> februaries;
  for (int32_t year : yearsOfField(CARACT)) {
    const bool leap = daysInMonth(2, year) == 29;
    if (februaries.empty() || (februaries.size() < 2 && februaries.front() != leap)) februaries.push_back(leap);
  }
  return februaries;
}

}  // namespace

bool sequenceSeasonsApart(Runtime& rt, const FArray<std::string, 3>& CROPS, int32_t ISECUL, std::string_view years,
                          const CALENDAR_TABLES* yearRun) {
  std::vector<CropSeason> seasons(static_cast<std::size_t>(std::max(ISECUL, 0)));
  for (int32_t k = 1; k <= ISECUL; ++k)
    if (!readCropSeason(rt, CROPS(k), seasons[static_cast<std::size_t>(k - 1)])) {
      SUBERROS(rt, kMsgCropRead, CROPS(k));
      ENTER(rt);
      return false;
    }
  if (ISECUL < 2) return true;
  // One year from the month the first sowing runs in, with the February of
  // each year run: a season that crosses the year's end keeps its order.
  // Each crop's sowing and harvest are placed as its stage dates are, a
  // dated list whose harvest closes the season (placeDatedList).
  const CALENDAR_START first{seasons.front().firstDay, seasons.front().firstMonth};
  std::vector<bool> februaries = februariesOfYears(years);
  if (februaries.empty() && yearRun != nullptr && calendarBuilt(*yearRun))
    februaries.push_back(!yearWithoutLeapDay(*yearRun));
  const bool yearKnown = !februaries.empty();
  if (!yearKnown) februaries = {true, false};
  auto overlapIn = [&](bool leap) {
    const CALENDAR_TABLES own = ownCalendar(first, leap);
    int32_t previousEnd = 0;
    for (const CropSeason& s : seasons) {
      const int32_t day[] = {s.firstDay, s.lastDay};
      const int32_t month[] = {s.firstMonth, s.lastMonth};
      const PLACED_LIST placed = placeDatedList(day, month, 2, own, first, ListEnd::OnHarvest);
      const int32_t start = placed.days.front();
      const int32_t end = placed.days.back();
      // A season's balance ends the day before its harvest, so the next crop
      // may be sown on that day: only a sowing before it counts a day twice.
      if (start < previousEnd || end < start) return true;
      previousEnd = std::max(previousEnd, end);
    }
    return false;
  };
  // In the years run, one overlap refuses; before they are known, only an
  // overlap in every year does.
  const auto overlapping = static_cast<std::size_t>(std::count_if(februaries.begin(), februaries.end(), overlapIn));
  const bool apart = yearKnown ? overlapping == 0 : overlapping < februaries.size();
  if (apart) return true;
  // A refusal that another year's February would not give names the years
  // of the field that give it, as the crop file's refusals name theirs.
  std::string inYears;
  int32_t yearsRefused = 0;
  bool leapRefused = false;
  const std::vector<int32_t> named = yearsOfField(years);
  if (!named.empty() && (!overlapIn(true) || !overlapIn(false))) {
    for (int32_t year : named) {
      const bool leap = daysInMonth(2, year) == 29;
      if (!overlapIn(leap)) continue;
      inYears += (inYears.empty() ? "" : ", ") + std::to_string(year);
      ++yearsRefused;
      leapRefused = leap;
    }
  }
  SALTA(rt);
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, "(/, /, 1X, A, /)", "ERRO ! As culturas da sequência ocupariam o terreno ao mesmo tempo:");
  if (!inYears.empty())
    rt.units.write(kScreenUnit, "(1X, A, /)",
                   "em " + inYears + (yearsRefused == 1 ? ", um ano " : ", anos ") + (leapRefused ? "com" : "sem") +
                       " 29 de Fevereiro:");
  for (int32_t k = 1; k <= ISECUL; ++k) {
    const CropSeason& s = seasons[static_cast<std::size_t>(k - 1)];
    rt.units.write(kScreenUnit, "(3X, A, A, A, A, A)", std::string(trimRight(CROPS(k))), "   de ",
                   dayMonthText(s.firstDay, s.firstMonth), " a ", dayMonthText(s.lastDay, s.lastMonth));
  }
  rt.units.write(kScreenUnit, "(/, 1X, A)",
                 "Cada cultura tem de começar na última data das fases da cultura anterior ou depois dela.");
  rt.frame.setTextColor(kept);
  ENTER(rt);
  return false;
}

void showCommandFileCodes(Runtime& rt, const FILE_CODE_SET& codes, int32_t& answer) {
  // Codes are written without their trailing blanks so that each keeps its
  // row in a window narrower than the full fields.
  auto cut = [](const std::string& code, std::size_t n) { return std::string(trimRight(fitField(code, n))); };
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, 1X, 70('_'), /, /, 1X, A70, /, 1X, 70('_'), /)", fitField(codes.comment, 70));
  rt.units.write(kScreenUnit,
                 "(/, 1X, 'Código da cultura -----------------> ', A, /, "
                 "1X, '  \"    do solo --------------------> ', A, /, "
                 "1X, '  \"    da estação meteorológica ---> ', A, /, "
                 "1X, '  \"    do posto pluviométrico -----> ', A, /, "
                 "1X, '  \"    do ficheiro de saída -------> ', A, /)",
                 cut(codes.SOMCUL, 70), cut(codes.CODSOL, 72), cut(codes.CODEVA, 72), cut(codes.CODPRE, 72),
                 cut(codes.CODFIC, 72));
  rt.units.write(kScreenUnit, "(1X, 'Anos para a execução do balanço ---> ', A9, /)", codes.CARACT);
  for (int32_t k = 1; k <= codes.ISECUL; ++k)
    rt.units.write(kScreenUnit,
                   "(1X, 'Código para o esquema de rega -----> ', A, /, "
                   "1X, '  \"    para as restrições de água -> ', A, /, "
                   "1X, '  \"    para a ascensão capilar ----> ', A)",
                   cut(codes.ESQS(k), 42), cut(codes.RESTRS(k), 42), cut(codes.ASCAPS(k), 42));
  MOUSECLI(rt, fitField("Clik <SIM> para confirmar ficheiro ou <NÃO> para outra opção", 80), {27, 2}, {6, 10}, {39, 43},
           {60, 1}, answer);
}

RunFlow commandFileCodes(Runtime& rt, RUN_STATE& state) {
  FILE_CODE_SET& codes = state.codes;
  MAIN_LOOP_STATE& loop = state.loop;
  codes.EXT = "REG";
  codes.label = fitField("Ficheiro de comando => ", kPromptLabelLength);
  MENUT(rt, 2, 1, "INDIQUE O CODIGO DO FICHEIRO DE COMANDO", 39, 1);
  // The list opens at once and a picked or typed code comes back unchecked.
  // After a code whose file is missing, the missing-file screen invites
  // another reply, and the prompt under it checks what is typed: a slip of
  // the keyboard must not end the program and lose the user's windows.
  int32_t listFlag = -1;
  int32_t mode = 1;
  for (;;) {
    loop.IERRO = 0;
    PERGCODIGO(rt, codes.CODREG, codes.label, "REG", listFlag, mode, loop.IERRO);
    loop.IFLAG = listFlag;
    if (loop.IERRO == 1) {
      loop.IERRO = 0;
      // Under the missing-file screen the prompt has told the user already.
      if (mode == 2) return RunFlow::RunTypeMenu;
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, 1X, 'No menu anterior escolha a opção 1 para introduzir', /, "
                     "1X, 'os códigos dos ficheiros pelo teclado', /, 1X, 'ou', /, "
                     "1X, 'volte ao menu inicial e escolha a opção 5 para mudar a pasta', /, "
                     "1X, 'para a leitura dos ficheiros de dados')");
      ENTER(rt);
      return RunFlow::RunTypeMenu;
    }
    const std::string_view reply = trimRight(codes.CODREG);
    // A blank reply goes back as "0" does, as at every file-code prompt; under
    // the missing-file screen, to the main menu that the screen names.
    if (reply == "0" || reply.empty()) {
      loop.IBATCH = kTypedCodes;
      return mode == 2 ? RunFlow::MainMenu : RunFlow::RunTypeMenu;
    }
    const std::string name = LIMPAM(codes.CODREG, "REG");
    int32_t missing = 0;
    INQUER(rt, name, missing);
    if (missing != 0) {
      listFlag = 0;
      mode = 2;
      continue;
    }
    if (rt.units.open(kCommandFileUnit, name, FileStatus::Old) != IoStatus::Ok) {
      listFlag = -1;
      mode = 1;
      continue;
    }
    state.run.commandFileName = name;
    break;
  }

  const CommandFileRead read = readCommandFile(rt, codes);
  if (read == CommandFileRead::MissingCrop) {
    rt.units.close(kCommandFileUnit);
    return stopRun(rt, state, kStopMissingCommandCrop);
  }
  if (read != CommandFileRead::Ok) {
    showCommandFileError(rt, read, state.run.commandFileName);
    ENTER(rt);
    rt.units.close(kCommandFileUnit);
    return RunFlow::RunTypeMenu;
  }
  if (codes.ISECUL > 1 &&
      !readSequenceEnd(rt, codes.CROPS(codes.ISECUL), state.run.sequenceEnd.IDCF, state.run.sequenceEnd.IMCF)) {
    SUBERROS(rt, kMsgCropRead, codes.CROPS(codes.ISECUL));
    ENTER(rt);
    rt.units.close(kCommandFileUnit);
    return stopRun(rt, state, kStopMissingCommandCrop);
  }
  if (codes.ISECUL > 1 && !sequenceSeasonsApart(rt, codes.CROPS, codes.ISECUL, codes.CARACT)) {
    rt.units.close(kCommandFileUnit);
    return RunFlow::RunTypeMenu;
  }
  rt.units.close(kCommandFileUnit);

  const int32_t k = codes.ISEC;
  codes.CODCUL = codes.CROPS(k);
  codes.CODESQ = codes.ESQS(k);
  codes.CODRES = codes.RESTRS(k);
  codes.CODASC = codes.ASCAPS(k);

  int32_t answer = 0;
  showCommandFileCodes(rt, codes, answer);
  if (answer != 1) {
    codes.CARACT = fitField("", kYearsFieldLength);
    return RunFlow::MainMenu;
  }
  return RunFlow::Go;
}

}  // namespace zorval
