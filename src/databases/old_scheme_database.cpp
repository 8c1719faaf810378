#include "databases/old_scheme_database.h"

#include <algorithm>
#include <cmath>

#include "common/file_names.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "databases/scheme_database.h"

namespace zorval {

namespace {

constexpr int32_t kOldSchemeWriteUnit = 11;

// Scheme types a database can give: the others need records this file does
// not hold.
bool typeFromDatabase(int32_t type) { return type == 1 || type == 3 || type == 5 || type == 6; }

// The initial soil water is given as a fraction or in %, as the database
// holds it; both fit (F5.1).
bool initialWaterValue(float v) { return v >= 0.0f && v <= 100.0f; }
bool daysBeforeHarvest(float v) { return v >= 0.0f && v < kLongestNodFim + 1.0f; }

using OLD_SCHEME_LINE = DATABASE_LINE<8>;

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
      showSchemeFault(rt, NOMBASE, code, SchemeFault::Type);
      continue;
    }
    if (!initialWaterValue(water.V(2))) {
      showSchemeFault(rt, NOMBASE, code, SchemeFault::Io);
      continue;
    }
    if (!initialWaterValue(water.V(3))) {
      showSchemeFault(rt, NOMBASE, code, SchemeFault::Ioo);
      continue;
    }
    if (!daysBeforeHarvest(days.V(2))) {
      showSchemeFault(rt, NOMBASE, code, SchemeFault::NodFim);
      continue;
    }
    const int32_t NodFim = static_cast<int32_t>(days.V(2));
    const std::string NOMFIC = LIMPAM(std::string_view(code).substr(0, std::min(code.size(), kCodeLength)), "ESQ");
    const bool written = writeDataFileWhole(rt, kOldSchemeWriteUnit, NOMFIC, [&](int32_t unit) {
      IoStatus st = rt.units.write(unit, "(I2)", type);
      // Records 1 and 2 only: this database holds no calendar.
      if (st == IoStatus::Ok) st = rt.units.write(unit, "(F5.1, F5.1, 3X, I3)", water.V(2), water.V(3), NodFim);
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
