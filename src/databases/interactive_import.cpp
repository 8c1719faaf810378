#include "databases/interactive_import.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "databases/crop_database.h"
#include "databases/database_selection.h"
#include "databases/old_scheme_database.h"
#include "databases/soil_database.h"
#include "databases/sowing_table.h"

namespace zorval {

namespace {

std::string_view promptOf(int32_t kind) {
  switch (kind) {
    case kDatabaseCrops: return "Base dados culturas==> ";
    case kDatabaseSoils: return "Base dados de solos => ";
    case kDatabaseIrrigations: return "Base dados regas====> ";
    case kDatabasePlots: return "Base dados parcelas=> ";
    default: return "Base dados esquemas=> ";
  }
}

// A new list of names on the list unit, rewound for the chooser.
void listOnUnit(Runtime& rt, const std::vector<std::string>& names) {
  // Without a scratch file the chooser finds an empty list.
  if (rt.units.open(kDatabaseListUnit, "", FileStatus::Scratch) != IoStatus::Ok) return;
  // Each name a field of 98 characters, as the codes are.
  for (const std::string& name : names) rt.units.write(kDatabaseListUnit, "(A98)", fitField(name, kCodeLength));
  rt.units.rewind(kDatabaseListUnit);
}

}  // namespace

void BASEDADOS(Runtime& rt, int32_t kind, int32_t& status) {
  if (kind == kDatabaseIrrigations || kind == kDatabasePlots) {
    // The real-time program's bases are recognised, not converted here.
    SALTA(rt);
    rt.units.write(kScreenUnit, "(/, /, 1X, 'ERRO! Não existe conversão para a base de dados do tipo:', /, 1X, A)",
                   std::string(databaseTitle(kind)));
    ENTER(rt);
    return;
  }

  std::string NOMBASE, code;
  for (;;) {
    std::vector<std::string> codes;
    int32_t none = 0;
    SELECCIONA_FICHEIROS_BASE(rt, kind, codes, none);
    if (none != 0) {
      SALTA(rt);
      rt.units.write(kScreenUnit, "(/, 1X, 'Não foi encontrado nenhum ficheiro com a base de dados solicitada')");
      ENTER(rt);
      status = 0;
      rt.units.close(kDatabaseListUnit);
      return;
    }
    listOnUnit(rt, codes);
    std::string CODIGO(kCodeLength, ' ');
    int32_t chooser = 0;
    FILATES(rt, CODIGO, promptOf(kind), kChooserPickDatabase, chooser);
    rt.units.close(kDatabaseListUnit);
    if (chooser != 0) {
      ENTER(rt);
      status = 0;
      return;
    }
    code = std::string(trimBlanks(CODIGO));
    // A blank choice is the way back as well as "0".
    if (code.empty() || code == "0") return;
    NOMBASE = code + "_BAS.txt";
    if (rt.ui.mouseMode != 0 || rt.units.fileExists(NOMBASE)) break;
  }

  MADE_FILES made;
  bool bySowingTable = false;
  switch (kind) {
    case kDatabaseCrops: {
      const std::string sowing = code + "_data_sem.txt";
      auto table = std::make_unique<SOWING_TABLE>();
      if (rt.units.fileExists(sowing) && LEDATAS_SEM(rt, sowing, *table) != kSowingTableMissing) {
        bySowingTable = true;
        LEBASECULTURAS(rt, NOMBASE, *table, made, status);
      } else {
        CROP_NAME_LIST names;
        LEBASECULTURAS(rt, NOMBASE, names, made, status);
      }
      break;
    }
    case kDatabaseSoils: LEBASESOLOS(rt, NOMBASE, made, status); break;
    default: {
      int32_t NESQ = 0;
      LEBASESQUEMAS(rt, NESQ, NOMBASE, made, status);
      break;
    }
  }
  if (!bySowingTable) {
    listOnUnit(rt, made.names);
    std::string unused(kCodeLength, ' ');
    int32_t shown = 0;
    FILATES(rt, unused, "", kChooserMadeFiles, shown);
  }
  rt.units.close(kDatabaseListUnit);
  rt.units.close(kDatabaseUnit);
}

void MOSTRA_BASES(Runtime& rt, int32_t kind, int32_t count,
                  const FArray<std::string, kMaxListedDatabases>& names) {
  std::string_view title;
  switch (kind) {
    case kDatabaseCrops: title = "Bases de dados culturais"; break;
    case kDatabaseSoils: title = "Bases de dados de solos"; break;
    case kDatabaseIrrigations: title = "Bases de dados de regas"; break;
    case kDatabasePlots: title = "Bases de parcelas"; break;
    default: return;  // no list of that kind
  }
  // The list is a scratch unit of its own, opened here, so the names never
  // go to a unit that is not open.
  std::vector<std::string> shown;
  for (int32_t i = 1; i <= std::clamp(count, 0, kMaxListedDatabases); ++i) shown.push_back(names(i));
  listOnUnit(rt, shown);
  std::string unused(kCodeLength, ' ');
  int32_t status = 0;
  FILATES(rt, unused, fitField(title, 23), kChooserNamedList, status);
  rt.units.close(kDatabaseListUnit);
}

}  // namespace zorval
