#include "irrigation/irrigation_block.h"

#include <span>

#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "irrigation/calendar_dialogue.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_dialogue.h"
#include "irrigation/scheme_file.h"
#include "irrigation/threshold_dialogue.h"
#include "menus/menus_irrigation.h"

namespace zorval {

namespace {

constexpr int32_t kListAtOnce = -1;
constexpr int32_t kListOnRequest = 0;
constexpr int32_t kListOnly = 1;
constexpr int32_t kNoCheck = 0;
constexpr int32_t kMustExist = 2;

// The scheme-file menu's codes.
constexpr int32_t kStoredFile = 1;
constexpr int32_t kNewFile = 2;
constexpr int32_t kThisRunOnly = 3;
constexpr int32_t kKeepPrevious = 4;

void promptTitle(Runtime& rt, const std::string& text) {
  MENUT(rt, 2, 1, text, static_cast<int32_t>(text.size()), 1);
}

// A reply that leaves a stored-file prompt for the menu before it: blank,
// "0", or a folder without files of the type (status 1, after message 61
// and a pause).
bool leavesPrompt(const std::string& code, int32_t status) {
  const std::string_view c = trimRight(code);
  return status == 1 || c.empty() || c == "0";
}

enum class Stored { Opened, Left, OpenFailed };

// A stored file of `type` named at its prompt and opened on `unit`; a
// missing file asks again. Left when the user leaves the prompt; OpenFailed
// after `openMessage` and a pause.
Stored storedFile(Runtime& rt, int32_t unit, std::string& code, const char* type, const char* label,
                  int32_t listFlag, int32_t openMessage) {
  for (;;) {
    int32_t flag = listFlag;
    int32_t status = 0;
    PERGCODIGO(rt, code, label, type, flag, kMustExist, status);
    if (leavesPrompt(code, status)) return Stored::Left;
    const std::string name = LIMPAM(code, type);
    int32_t missing = 0;
    INQUER(rt, name, missing);
    if (missing != 0) continue;
    if (rt.units.open(unit, name, FileStatus::Old) == IoStatus::Ok) return Stored::Opened;
    SUBERROS(rt, openMessage, code);
    ENTER(rt);
    return Stored::OpenFailed;
  }
}

// The code of a new file at the typed prompt, confirmed over an existing file.
// False for "0" when `zeroGoesBack`.
bool newFileCode(Runtime& rt, const std::string& title, std::string& code, const char* type, const char* label,
                 int32_t listFlag, bool zeroGoesBack) {
  for (;;) {
    promptTitle(rt, title);
    int32_t flag = listFlag;
    int32_t status = 0;
    PERGCODIGO(rt, code, label, type, flag, kNoCheck, status);
    if (zeroGoesBack && trimRight(code) == "0") return false;
    int32_t answer = 0;
    INQBAK(rt, LIMPAM(code, type), answer);
    if (answer != 2) return true;
  }
}

// A new file of a dialogue: staged, so that only a complete dialogue puts it
// in place; or, for this run only, a temporary file.
void openTarget(Runtime& rt, int32_t unit, const std::string& code, const char* type, bool runOnly) {
  if (runOnly)
    openRunOnlyUnit(rt, unit, {});
  else
    rt.units.open(unit, LIMPAM(code, type), FileStatus::Staged);
}

// The file of a completed dialogue: put in place, or its records kept in
// memory for the run. The unit is left at its start for the run's reader.
void keepTarget(Runtime& rt, int32_t unit, bool runOnly, std::vector<std::string>& memory) {
  if (runOnly) {
    const std::vector<std::string>* records = rt.units.recordsOf(unit);
    memory = records != nullptr ? *records : std::vector<std::string>{};
  } else {
    memory.clear();
    std::string failed;
    if (rt.units.commit(std::span<const int>(&unit, 1), failed) != IoStatus::Ok) showUnwritableFile(rt, failed);
  }
  rt.units.rewind(unit);
}

class Block {
 public:
  Block(Runtime& rt, IRRIGATION_BLOCK& b) : rt_(rt), b_(b), h_(b.scheme), t_(b.thresholds) {}

  int32_t run() {
    const int32_t entryType = h_.MENUGR;
    for (;;) {
      h_.MENUGR = entryType;
      int32_t menu = 0;
      M_TIPO_FICHEIROS_ESQUEMA(rt_, b_.IANPP, b_.CODCUL, b_.ISEQUE, b_.ISECUL, b_.IPAESQ, menu);
      if (menu == 0) return 1;
      bool done = false;
      if (menu == kKeepPrevious) {
        done = restrictionAndCapillary(menu);
      } else if (menu == kStoredFile) {
        done = fromStoredFile();
      } else {
        done = typedScheme(menu, entryType);
      }
      if (done) return 0;
    }
  }

 private:
  bool fromStoredFile() {
    promptTitle(rt_, "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM O ESQUEMA DE REGA EXISTENTE:");
    if (storedFile(rt_, kSchemeUnit, b_.CODESQ, "ESQ", "Esquema de rega =====> ", kListAtOnce, kMsgSchemeOpen) !=
        Stored::Opened)
      return false;
    SCHEME_HEADER read = h_;
    int32_t IERR = 0;
    readSchemeHeader(rt_, kSchemeUnit, read, b_.CODESQ, IERR);
    if (IERR != 0) {
      ENTER(rt_);
      rt_.units.close(kSchemeUnit);
      return false;
    }
    h_.MENUGR = read.MENUGR;
    h_.PERSEM = read.PERSEM;
    h_.HUMINI = read.HUMINI;
    h_.NATEFI = read.NATEFI;
    h_.RKLOC = read.RKLOC;
    const int32_t type = h_.MENUGR;
    if (type == kSchemeFixedDates || type == kSchemeOptimalCalendar) return storedCalendar();
    clearThresholds();
    if (type == kSchemeThresholds || type == kSchemeDeficitNeeds) {
      int32_t NFASE = b_.NFASE;
      LEESQU(rt_, kSchemeUnit, NFASE, t_, b_.CODESQ, IERR);
      rt_.units.close(kSchemeUnit);
      if (IERR != 0) {
        ENTER(rt_);
        return false;
      }
      b_.calendar.NREGPR = 0;
      b_.IPAESQ = 1;
      return restrictionThenCapillary();
    }
    rt_.units.close(kSchemeUnit);
    b_.calendar.NREGPR = 0;
    return afterSchemeType(kStoredFile);
  }

  bool storedCalendar() {
    int32_t IERR = 0;
    IRRIGATION_CALENDAR& cal = b_.calendar;
    LEPRO(rt_, kSchemeUnit, b_.cal, cal, IERR, h_.MENUGR, nullptr, {b_.ID(1), b_.IMF(1)});
    rt_.units.close(kSchemeUnit);
    if (IERR != 0) {
      ENTER(rt_);
      return false;
    }
    if (b_.given != nullptr) *b_.given = cal;
    if (cal.NREGPR > 0) {
      b_.NR_INI = cal.NDREGA(1);
      nameIrrigationsOutsideSeason(rt_, cal, b_.JULAN, b_.NFASE, b_.cal, {b_.ID(1), b_.IMF(1)});
      if (b_.NR_INI < b_.JULAN(1)) TESTA_PRO(b_.JULAN, cal);
    }
    clearThresholds();
    b_.IPAESQ = 1;
    int32_t back = 0;
    ASCAP(rt_, b_, back);
    if (back != 0) return false;
    if (b_.IPAASC == 0 && b_.IASCAP == 1) b_.IPAASC = 1;
    return true;
  }

  // Codes 2 and 3: the type and initial conditions typed now.
  bool typedScheme(int32_t menu, int32_t entryType) {
    if (menu == kThisRunOnly) b_.CODESQ = fitField("N", kCodeLength);
    for (;;) {
      if (menu == kNewFile &&
          !newFileCode(rt_, "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM O NOVO ESQUEMA DE REGA:", b_.CODESQ,
                       "ESQ", "Esquema de rega =====> ", kListOnly, true))
        return false;
      for (;;) {
        SALTA(rt_);
        const int32_t mode = b_.ISECUL > 1 && b_.ISEC > 1 ? kLaterCropOfSequence : kNewScheme;
        int32_t IERR = 0;
        INICIA(rt_, h_, b_.RUTIL, mode, IERR, b_.NFASE, [&](int32_t type) { return typeOffered(type); });
        if (IERR != 0) {
          h_.MENUGR = entryType;
          break;
        }
        const int32_t type = h_.MENUGR;
        if (type == kSchemeThresholds || type == kSchemeFixedDates || type == kSchemeOptimalCalendar) {
          const Typed got = typeDialogue(menu);
          if (got == Typed::AgainTypeMenu) continue;
          return got == Typed::Done;
        }
        if (menu == kNewFile) {
          // Records 1 and 2 are the whole file of types 1, 5 and 6.
          rt_.units.open(kSchemeUnit, LIMPAM(b_.CODESQ, "ESQ"), FileStatus::Staged);
          ESCINI(rt_, kSchemeUnit, h_);
          commitScheme();
        }
        b_.calendar.NREGPR = 0;
        clearThresholds();
        return afterSchemeType(menu);
      }
      if (menu != kNewFile) return false;
    }
  }

  enum class Typed { Done, BackToMenu, AgainTypeMenu };

  // The new scheme file, complete, put in place over any file of its code.
  void commitScheme() {
    std::vector<std::string> none;
    keepTarget(rt_, kSchemeUnit, false, none);
    rt_.units.close(kSchemeUnit);
  }

  // The dialogue of a type-2, -3 or -4 scheme, then the restriction and
  // capillary-rise steps the type asks. A new file is staged with records 1
  // and 2 and the type's block and put in place only at the dialogue's
  // confirmation; every way back drops it. Going back from the capillary
  // rise to a calendar dialogue writes the whole file again at the next
  // confirmation, so the file always holds the scheme the run uses.
  Typed typeDialogue(int32_t menu) {
    const bool toFile = menu == kNewFile;
    for (;;) {
      int32_t IERR = 0;
      if (h_.MENUGR == kSchemeThresholds) {
        int32_t NFASE = b_.NFASE;
        THRESHOLD_CROP crop{NFASE, b_.FASE, b_.ID, b_.IMF, b_.RUTIL, b_.RFUTIL, b_.RENDOP, b_.PROFRA, b_.soil, b_.CODSOL};
        PERSOL(rt_, t_, crop, IERR);
        if (IERR != 0) return Typed::AgainTypeMenu;
        if (toFile) {
          rt_.units.open(kSchemeUnit, LIMPAM(b_.CODESQ, "ESQ"), FileStatus::Staged);
          ESCINI(rt_, kSchemeUnit, h_);
          ESCSOL(rt_, kSchemeUnit, t_, NFASE);
          commitScheme();
        }
        b_.calendar.NREGPR = 0;
        b_.IPAESQ = 1;
        return restrictionThenCapillary() ? Typed::Done : Typed::BackToMenu;
      }
      if (toFile) {
        rt_.units.open(kSchemeUnit, LIMPAM(b_.CODESQ, "ESQ"), FileStatus::Staged);
        ESCINI(rt_, kSchemeUnit, h_);
      }
      const CALENDAR_SEASON season{b_.cal, b_.JULAN, b_.NFASE};
      const int32_t MENUSL = toFile ? kWriteCalendar : kThisRunOnly;
      if (h_.MENUGR == kSchemeFixedDates)
        PERPRO(rt_, season, b_.calendar, MENUSL, IERR);
      else
        PEROPT(rt_, season, b_.calendar, MENUSL, IERR);
      if (IERR != 0) {
        // Nothing of a staged file is put in place.
        rt_.units.close(kSchemeUnit);
        return Typed::AgainTypeMenu;
      }
      if (toFile) commitScheme();
      if (b_.given != nullptr) *b_.given = b_.calendar;
      clearThresholds();
      b_.IPAESQ = 1;
      int32_t back = 0;
      ASCAP(rt_, b_, back);
      if (back != 0) continue;
      if (b_.IPAASC == 0 && b_.IASCAP == 1) b_.IPAASC = 1;
      return Typed::Done;
    }
  }

  // The types whose own dialogues this block offers. A series of years
  // cannot take the optimised calendar, and says so.
  bool typeOffered(int32_t type) {
    if (b_.ISEQUE == 1 && type == kSchemeOptimalCalendar) {
      SALTA(rt_);
      rt_.frame.setTextPosition(5, 1);
      rt_.frame.outText("ATENÇÃO ! Com uma sequência de anos não pode utilizar");
      rt_.frame.setTextPosition(6, 1);
      rt_.frame.outText("este esquema de rega. Escolha outra opção.");
      ENTER(rt_);
      return false;
    }
    return type >= kSchemeMaximumYield && type <= kSchemeGlobalNeeds;
  }

  void clearThresholds() {
    if (h_.MENUGR == kSchemeThresholds) return;
    ZEROS(kThresholdIntervals, t_.SOLER);
    ZEROS(kThresholdIntervals, t_.PERRG);
    ZEROS(kThresholdIntervals, t_.PEROP);
    ZEROS(kThresholdIntervals, t_.HUMMI);
    t_.DOTPER = 0;
    t_.DOTVOL = 0;
    t_.HUMMAI = 0;
  }

  // Types 1, 5 and 6 and any type kept from the previous run.
  bool afterSchemeType(int32_t menu) {
    b_.IPAESQ = 1;
    if (h_.MENUGR == kSchemeGlobalNeeds) {
      if (menu != kKeepPrevious) {
        PERNEC(b_.NFASE, t_);
        closeRestriction();
        closeCapillary();
      }
      return true;
    }
    return restrictionAndCapillary(menu);
  }

  bool restrictionAndCapillary(int32_t menu) {
    if (menu == kKeepPrevious && h_.MENUGR == kSchemeGlobalNeeds) return true;
    for (;;) {
      if (h_.MENUGR != kSchemeNoIrrigation) {
        int32_t back = 0;
        INTREG(rt_, b_, back);
        if (back != 0) return false;
        if (b_.IPARES == 0 && b_.IRESTR == 1) b_.IPARES = 1;
        if (h_.MENUGR == kSchemeMaximumYield && b_.IRESTR == 0) {
          // Maximum yield without a restriction: no capillary rise in this
          // run; the previous run's values may still be kept by a later one.
          rt_.units.close(kCapillaryUnit);
          b_.IASCAP = 0;
          return true;
        }
      }
      int32_t back = 0;
      ASCAP(rt_, b_, back);
      if (back != 0) {
        if (h_.MENUGR == kSchemeNoIrrigation) return false;
        continue;
      }
      if (b_.IPAASC == 0 && b_.IASCAP == 1) b_.IPAASC = 1;
      return true;
    }
  }

  bool restrictionThenCapillary() {
    for (;;) {
      int32_t back = 0;
      INTREG(rt_, b_, back);
      if (back != 0) return false;
      if (b_.IPARES == 0 && b_.IRESTR == 1) b_.IPARES = 1;
      ASCAP(rt_, b_, back);
      if (back != 0) continue;
      if (b_.IPAASC == 0 && b_.IASCAP == 1) b_.IPAASC = 1;
      return true;
    }
  }

  void closeRestriction() {
    rt_.units.close(kRestrictionUnit);
    b_.IRESTR = 0;
    b_.IPARES = 0;
    b_.runOnly.restriction.clear();
  }

  void closeCapillary() {
    rt_.units.close(kCapillaryUnit);
    b_.IASCAP = 0;
    b_.IPAASC = 0;
    b_.runOnly.capillary.clear();
  }

  Runtime& rt_;
  IRRIGATION_BLOCK& b_;
  SCHEME_HEADER& h_;
  SCHEME_THRESHOLDS& t_;
};

}  // namespace

void openRunOnlyUnit(Runtime& rt, int32_t unit, const std::vector<std::string>& records) {
  rt.units.open(unit, "zorval_" + std::to_string(unit) + ".tmp", FileStatus::Scratch);
  for (const std::string& r : records) rt.units.writeRecord(unit, r);
  rt.units.rewind(unit);
}

void BLMENU(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR) { IERR = Block(rt, b).run(); }

void INTREG(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR) {
  IERR = 0;
  for (;;) {
    int32_t first = 0;
    M_TIPO_FICHEIROS_RESTRICOES(rt, b.IPARES, first);
    if (first == 0) {
      IERR = 1;
      return;
    }
    if (first == 1) {
      rt.units.close(kRestrictionUnit);
      b.IRESTR = 0;
      b.runOnly.restriction.clear();
      return;
    }
    if (first == 3) return;
    b.IRESTR = 1;
    for (bool storage = true; storage;) {
      int32_t where = 0;
      M_TIPO_RESTRICOES_EXISTENTE(rt, where);
      if (where == 0) break;
      rt.units.close(kRestrictionUnit);
      if (where == kStoredFile) {
        promptTitle(rt, "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM AS RESTRIÇÕES DE REGA EXISTENTES:");
        if (storedFile(rt, kRestrictionUnit, b.CODRES, "RES", "Restrições à rega ===> ", kListAtOnce,
                       kMsgRestrictionOpen) == Stored::Opened) {
          b.runOnly.restriction.clear();
          return;
        }
        continue;
      }
      const bool runOnly = where == kThisRunOnly;
      if (!runOnly &&
          !newFileCode(rt, "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM AS NOVAS RESTRIÇÕES DE REGA:", b.CODRES,
                       "RES", "Restrições à rega ===> ", kListOnly, false))
        continue;
      int32_t kind = 0;
      M_TIPO_RESTRICAO(rt, kind);
      if (kind == 0) continue;
      openTarget(rt, kRestrictionUnit, b.CODRES, "RES", runOnly);
      WATER_RESTRICTIONS work;
      RESTRICTION_SEASON season{b.JULAN, b.NFASE};
      int32_t gaveUp = 0;
      PERRES(rt, kRestrictionUnit, kind, work, b.cal, season, gaveUp);
      if (gaveUp != 0) {
        // The dialogue closed the unit: nothing of it was put in place.
        rt.units.close(kRestrictionUnit);
        continue;
      }
      keepTarget(rt, kRestrictionUnit, runOnly, b.runOnly.restriction);
      if (b.IPARES == 2) b.IPARES = 1;
      return;
    }
  }
}

void ASCAP(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR) {
  IERR = 0;
  for (;;) {
    int32_t first = 0;
    M_TIPO_FICHEIROS_ASCENSAO_CAPILAR(rt, b.IPAASC, first);
    if (first == 0 || first == 1) {
      rt.units.close(kCapillaryUnit);
      b.IASCAP = 0;
      b.runOnly.capillary.clear();
      if (first == 0) IERR = 1;
      return;
    }
    if (first == 3) return;
    for (bool storage = true; storage;) {
      int32_t where = 0;
      M_TIPO_ASCENSAO_CAPILAR_EXISTENTE(rt, where);
      if (where == 0) break;
      if (b.IASCAP == 1) rt.units.close(kCapillaryUnit);
      if (where == kStoredFile) {
        const std::string title = "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM A ASCENSÂO CAPILAR EXISTENTE:";
        promptTitle(rt, title);
        // The buttons span their texts in the line: "<escolher da lista>" at 27 to 45.
        int32_t button = 0;
        MOUSECLI(rt, fitField("Clik em <indicar nome> ou <escolher da lista>", 80), {3, 1}, {9, 22}, {27, 45},
                 {5, 1}, button);
        promptTitle(rt, title);
        const int32_t listFlag = button == 1 ? kListOnRequest : kListAtOnce;
        const Stored got =
            storedFile(rt, kCapillaryUnit, b.CODASC, "ASC", "ascensão capilar ====> ", listFlag, kMsgCapillaryOpen);
        if (got == Stored::Opened) {
          b.IASCAP = 1;
          b.runOnly.capillary.clear();
          return;
        }
        if (got == Stored::Left) continue;
        break;
      }
      const bool runOnly = where == kThisRunOnly;
      if (!runOnly &&
          !newFileCode(rt, "INDIQUE O CODIGO PARA IDENTIFICAR O FICHEIRO COM A ASCENSÂO CAPILAR EXISTENTE:",
                       b.CODASC, "ASC", "ascensão capilar ====> ", kListOnRequest, true))
        continue;
      for (;;) {
        int32_t kind = 0;
        M_ASCCAP_1(rt, kind);
        if (kind == 0) {
          rt.units.close(kCapillaryUnit);
          break;
        }
        openTarget(rt, kCapillaryUnit, b.CODASC, "ASC", runOnly);
        if (kind == 1) {
          // The file named is created and left empty: the run has no capillary rise.
          if (!runOnly) keepTarget(rt, kCapillaryUnit, false, b.runOnly.capillary);
          rt.units.close(kCapillaryUnit);
          b.IASCAP = 0;
          b.runOnly.capillary.clear();
        } else {
          int32_t back = 0;
          DIALOGUE_CROP crop{b.NFASE, b.JULAN, b.ID, b.PROFRA};
          PERASC(rt, kCapillaryUnit, back, b.cal, crop, kind - 1);
          if (back != 0) {
            rt.units.close(kCapillaryUnit);
            continue;
          }
          keepTarget(rt, kCapillaryUnit, runOnly, b.runOnly.capillary);
          b.IASCAP = 1;
        }
        if (b.IPAASC == 2) b.IPAASC = 1;
        return;
      }
    }
  }
}

}  // namespace zorval
