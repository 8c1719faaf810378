#pragma once
// The sowing table: the sowing dates of each crop in each region, so that one
// crop database gives every region its own crop files. A TAB-separated text:
// line 1 the region names, then one line per crop with its name and, for each
// region in the order of line 1, the sowing day and the sowing month.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Most regions and crop lines read from a table; the crop names run to 50.
inline constexpr int32_t kMaxRegions = 30;
inline constexpr int32_t kMaxSowingLines = 30;
inline constexpr int32_t kMaxSowingCrops = 50;
// Length of a region or crop name of the table.
inline constexpr std::size_t kSowingNameLength = 23;

struct SOWING_TABLE {
  FArray<std::string, kMaxRegions> NOME_REGIOES{};
  FArray<std::string, kMaxSowingCrops> NOME_CULTURAS{};
  // By crop, then region; 0 where the table gives nothing.
  FArray2<int16_t, kMaxSowingCrops, kMaxRegions> DIA_SEMENTEIRA{};
  FArray2<int16_t, kMaxSowingCrops, kMaxRegions> MES_SEMENTEIRA{};
  int32_t NUM_REGIOES = 0;
  int32_t NUM_CULTURAS = 0;
};

// What LEDATAS_SEM found.
inline constexpr int32_t kSowingTableRead = 0;
inline constexpr int32_t kSowingTableMissing = 1;   // no such file, or unreadable; nothing is created
inline constexpr int32_t kSowingTableTooLong = 2;   // more than 30 regions or 30 crops: the first 30 are read

// Reads the sowing table NOMFIC into `table`, cleared first. Line 1: every
// cell that is not blank and that a TAB follows is a region name. Crop lines:
// the cells between TABs that are not blank, in order, are the crop name, then
// day and month of region 1, of region 2, and so on; a cell whose first two
// characters spell no number gives 0, which no sowing date has. Lines without
// a cell are passed over.
[[nodiscard]] int32_t LEDATAS_SEM(Runtime& rt, const std::string& NOMFIC, SOWING_TABLE& table);

}  // namespace zorval
