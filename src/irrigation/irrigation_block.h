#pragma once
// The irrigation block of a run whose codes are typed: how the crop is
// irrigated (a stored scheme file, a scheme typed now and saved in a new file
// or used in this run only, or the previous run's scheme), then, as the scheme
// type asks, the water restriction (INTREG) and the capillary rise (ASCAP).
//
// A stored restriction or capillary-rise file, or a new one, is left open on
// its unit (15, 18) for the run's readers. A new file is built apart and put
// in place only when its dialogue is complete: going back at any step leaves
// an existing file of that code as it was and creates none. Values given for
// this run only are kept in memory (RUN_ONLY_VALUES) for every year, crop and
// new balance of the run, and a temporary unit made from them is removed when
// it closes: nothing of them stays on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "common/records_calendar.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// Restriction and capillary-rise records given for this run only, as they
// would stand in their files; empty when the run uses a file or none.
struct RUN_ONLY_VALUES {
  std::vector<std::string> restriction;
  std::vector<std::string> capillary;
};

// Opens `unit` on a temporary file holding `records`, at its start.
void openRunOnlyUnit(Runtime& rt, int32_t unit, const std::vector<std::string>& records);

// The crop, calendar and codes the block works on, and what it sets.
struct IRRIGATION_BLOCK {
  // Shown in the menu header: the year (-1 the mean year) and the crop.
  int32_t IANPP = 0;
  const std::string& CODCUL;
  int32_t ISECUL = 1;  // crops of the run's sequence
  int32_t ISEC = 1;    // the current one
  int32_t ISEQUE = 0;  // 1: a series of years
  const CALENDAR_TABLES& cal;
  // The current crop.
  const FArray<float, 6>& RUTIL;
  FArray<int32_t, 6>& JULAN;
  int32_t NFASE = 0;
  const FArray<int32_t, 6>& ID;
  const FArray<int32_t, 6>& IMF;
  const FArray<float, 6>& PROFRA;
  // What the threshold dialogue shows and checks: the stage letters, the
  // readily-available fraction (%) and the water left at the limit, the soil.
  const FArray<char, 6>& FASE;
  const FArray<float, 6>& RENDOP;
  const FArray<float, 6>& RFUTIL;
  const SOIL_PROFILE& soil;
  const std::string& CODSOL;
  // Set by the block.
  SCHEME_HEADER& scheme;
  SCHEME_THRESHOLDS& thresholds;
  IRRIGATION_CALENDAR& calendar;
  int32_t& NR_INI;
  std::string& CODESQ;
  std::string& CODRES;
  std::string& CODASC;
  int32_t& IRESTR;  // 1 a restriction for the run
  int32_t& IASCAP;  // 1 capillary rise for the run
  int32_t& IPAESQ;  // previous-run flags: 0 none, 1 kept, 2 (restriction,
  int32_t& IPARES;  // capillary rise) from a command file
  int32_t& IPAASC;
  RUN_ONLY_VALUES& runOnly;
  // Where the block keeps a given calendar as read or typed, before the
  // season leaves any out (none kept without it).
  IRRIGATION_CALENDAR* given = nullptr;
};

// The irrigation options of the current crop. IERR 0 when the data are set;
// 1 for the way back of the first menu ("Volta ao menu inicial"). Every other
// way back or failure is handled inside.
void BLMENU(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR);

// The restriction step: none, the previous run's, a stored file, or a new
// restriction saved in a file or kept for this run. IERR 1 for the way back
// of its first menu.
void INTREG(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR);

// The capillary-rise step, as INTREG. Its way back also turns capillary rise
// off (IASCAP 0, unit 18 closed).
void ASCAP(Runtime& rt, IRRIGATION_BLOCK& b, int32_t& IERR);

}  // namespace zorval
