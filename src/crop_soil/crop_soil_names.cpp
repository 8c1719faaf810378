#include "crop_soil/crop_soil_names.h"

#include <string>

#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"

namespace zorval {

namespace {

enum class Half { Done, Cancelled };

// A new code for a name the user does not want written over. Returns false
// for "0".
bool askNewCode(Runtime& rt, std::string& code, const char* pattern) {
  for (;;) {
    rt.units.write(kScreenUnit, "(/, /, /, 1X, \"Novo código para o ficheiro => \", $)");
    std::string reply;
    if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
    const std::string typed(trimRight(reply));
    if (typed == "0") {
      code = fitField("0", kCodeLength);
      return false;
    }
    if (typed == "?") {
      // The list only: the prompt comes again under it.
      std::string shown = code;
      int32_t status = 0;
      FILATES(rt, pattern, shown, "Novo código do fich.=> ", kChooserListOnly, status);
      continue;
    }
    // A blank code names no file of its own, and a longer one would lose the
    // end of its file name.
    if (trimBlanks(typed).empty() || !codeFitsFileName(typed)) continue;
    if (refuseCodeLeavingFolder(rt, typed)) continue;
    code = fitField(typed, kCodeLength);
    return true;
  }
}

Half nameOne(Runtime& rt, std::string& code, const char* type, const char* pattern, std::string& name,
             int32_t ICODIG) {
  for (;;) {
    name = LIMPAM(code, type);
    if (ICODIG != kNamesForCreation) return Half::Done;
    int32_t answer = 0;
    INQBAK(rt, name, answer);
    constexpr int32_t kGiveNewName = 2;
    if (answer != kGiveNewName) return Half::Done;
    if (!askNewCode(rt, code, pattern)) return Half::Cancelled;
  }
}

}  // namespace

void ESCFIC(Runtime& rt, std::string& CODCUL, std::string& CODSOL, FILE_NAMES& NOMFIC, int32_t& ICODIG,
            int32_t MENCUL) {
  if (MENCUL == 0 || MENCUL == 1) {
    if (nameOne(rt, CODCUL, "CUL", "*CUL.txt", NOMFIC(1), ICODIG) == Half::Cancelled) {
      ICODIG = kNamesCancelled;
      return;
    }
  }
  if (MENCUL == 0 || MENCUL == 2) {
    if (nameOne(rt, CODSOL, "SOL", "*SOL.txt", NOMFIC(2), ICODIG) == Half::Cancelled) ICODIG = kNamesCancelled;
  }
}

}  // namespace zorval
