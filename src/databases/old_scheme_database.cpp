#include "databases/old_scheme_database.h"

#include <algorithm>
#include <cmath>

#include "common/file_names.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr int32_t kOldSchemeWriteUnit = 11;

// Scheme types a database can give: the others need records this file does
// not hold.
bool typeFromDatabase(int32_t type) { return type == 1 || type == 3 || type == 5 || type == 6; }
constexpr int32_t kFixedDatesType = 3;

// The initial soil water is given as a fraction or in %, as the database
// holds it; both fit (F5.1).
bool initialWaterValue(float v) { return v >= 0.0f && v <= 100.0f; }
// Days before harvest count back within one year of the crop.
bool daysBeforeHarvest(float v) { return v >= 0.0f && v < 367.0f; }

using OLD_SCHEME_LINE = DATABASE_LINE<8>;

void showSchemeError(Runtime& rt, const std::string& NOMBASE, std::string_view text, const std::string& code) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(1X, /, /, /, /, 1X, 'ERRO !!!! No ficheiro de base de dados dos esquemas de rega:', /, 1X, A98, "
                 "/, /, 1X, A, /, 1X, A98)",
                 fitField(NOMBASE, kCodeLength), std::string(text), fitField(code, kCodeLength));
  ENTER(rt);
}

}  // namespace

void LEBASESQUEMAS(Runtime& rt, int32_t& NESQ, const std::string& NOMBASE, MADE_FILES&, int32_t&) {
  NESQ = 0;
  if (!openDatabase(rt, NOMBASE)) return;
  OLD_SCHEME_LINE head, water, days;
  // Every pass reads a whole record of the database, or ends it.
  while (readDatabaseLine(rt, head) == kLineRead && readDatabaseLine(rt, water) == kLineRead &&
         readDatabaseLine(rt, days) == kLineRead) {
    const std::string code(trimRight(head.T(1)));
    if (code.empty()) break;
    if (codeLeavesFolder(code)) {
      showCodeLeavesFolder(rt, NOMBASE, code);
      continue;
    }
    const int32_t type = static_cast<int32_t>(std::trunc(std::max(head.V(3), -99.0f)));
    if (!typeFromDatabase(type)) {
      showSchemeError(rt, NOMBASE,
                      "Na indicação dos códigos que identifica o tipo de esquema só são válidos códigos 1, 3, 5 e 6.",
                      code);
      continue;
    }
    if (!initialWaterValue(water.V(2))) {
      showSchemeError(rt, NOMBASE,
                      "Tem um erro na indicação da reserva inicial de água no solo (Io) no esquema", code);
      continue;
    }
    if (!initialWaterValue(water.V(3))) {
      showSchemeError(rt, NOMBASE,
                      "Tem um erro na indicação da reserva inicial de água no solo (Ioo) no esquema", code);
      continue;
    }
    if (!daysBeforeHarvest(days.V(2))) {
      showSchemeError(rt, NOMBASE,
                      "Tem um erro na indicação d0 nº de dias sem rega antes da colheita (NodFim), no equema", code);
      continue;
    }
    const int32_t NodFim = static_cast<int32_t>(days.V(2));
    const std::string NOMFIC = LIMPAM(std::string_view(code).substr(0, std::min(code.size(), kCodeLength)), "ESQ");
    const bool written = writeDataFileWhole(rt, kOldSchemeWriteUnit, NOMFIC, [&](int32_t unit) {
      IoStatus st = rt.units.write(unit, "(I2)", type);
      if (st == IoStatus::Ok) st = rt.units.write(unit, "(F5.1, F5.1, 3X, I3)", water.V(2), water.V(3), NodFim);
      // A scheme on given dates is read with its calendar: here, none.
      if (st == IoStatus::Ok && type == kFixedDatesType) st = rt.units.write(unit, "(I3)", 0);
      return st;
    });
    if (!written) {
      showFileNotCreated(rt, NOMFIC);
      break;
    }
    ++NESQ;
  }
  rt.units.close(kDatabaseUnit);
}

}  // namespace zorval
