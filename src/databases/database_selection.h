#pragma once
// The databases of one kind in the data folder, told by the title their first
// line begins with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"

namespace zorval {

// Kinds of database that can be asked for one at a time.
inline constexpr int32_t kDatabaseCrops = 1;
inline constexpr int32_t kDatabaseSoils = 2;
inline constexpr int32_t kDatabaseIrrigations = 3;
inline constexpr int32_t kDatabasePlots = 4;
inline constexpr int32_t kDatabaseSchemes = 5;

// The title of a kind; empty for a kind that is none of these.
std::string_view databaseTitle(int32_t kind);

// Lists in `codes` the database codes of the data folder whose first line,
// up to its first TAB and less its trailing blanks, is the kind's title. A
// database that cannot be opened or has no first line is left out. Status 0
// when at least one was listed, else 1.
void SELECCIONA_FICHEIROS_BASE(Runtime& rt, int32_t kind, std::vector<std::string>& codes, int32_t& status);

}  // namespace zorval
