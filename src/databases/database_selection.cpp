/*
 * Tells databases of one kind apart by content: every listed name is opened in turn on the shared
 * database unit, and its first cell is compared with the kind's fixed title.
 */
#include "databases/database_selection.h"

#include <algorithm>
#include <array>

#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"
#include "databases/database_files.h"

namespace zorval {

namespace {

// Indexed by kind minus 1, so the order must follow the kind codes: kind 5 takes the fifth title.
constexpr std::array<std::string_view, 5> kTitles{{
    "BASE DE DADOS DE CULTURAS",
    "BASE DE DADOS DE SOLOS",
    "BASE DE DADOS DAS REGAS",
    "BASE DE DADOS DAS PARCELAS",
    "BASE DE DADOS DE ESQ. DE REGA",
}};

}  // namespace

std::string_view databaseTitle(int32_t kind) {
  if (kind < kDatabaseCrops || kind > kDatabaseSchemes) return {};
  return kTitles.at(static_cast<std::size_t>(kind - 1));
}

void SELECCIONA_FICHEIROS_BASE(Runtime& rt, int32_t kind, std::vector<std::string>& codes, int32_t& status) {
  codes.clear();
  status = 0;
  const std::string_view title = databaseTitle(kind);
  FILE_LIST databases;
  int32_t listed = 0, MAXSTRING = 0, IPOSY = 0;
  GETFILES(rt, "*BAS.txt", databases, listed, MAXSTRING, IPOSY);
  for (const std::string& code : databases.FILS) {
    // The name as listed: a blank inside a code is part of the file's name.
    const std::string NOMBASE = LIMPAM(std::string_view(code).substr(0, std::min(code.size(), kCodeLength)), "BAS");
    if (rt.units.open(kDatabaseUnit, NOMBASE, FileStatus::Old) != IoStatus::Ok) continue;
    std::string line;
    const bool read = rt.units.readRecord(kDatabaseUnit, line) == IoStatus::Ok;
    // Closed before any test can skip the file, so the unit is free for the next name.
    rt.units.close(kDatabaseUnit);
    // Without the empty-title test, an unknown kind would match a file whose first cell is blank.
    if (!read || title.empty()) continue;
    // The title is the whole first cell, however long.
    if (trimRight(std::string_view(line).substr(0, line.find('\t'))) == title) codes.push_back(code);
  }
  if (codes.empty()) status = 1;
}

}  // namespace zorval
