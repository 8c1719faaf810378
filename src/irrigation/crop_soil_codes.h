#pragma once
// The crop (and, for a threshold scheme, the soil) a new irrigation file is
// made for: the codes are asked, checked and turned into file names; the
// caller reads the files and calls again when that read fails.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"
#include "frame/farray.h"

namespace zorval {

// What the codes serve: a scheme of type 2 (crop and soil), of type 3 (crop),
// or a capillary rise that varies over the season (crop).
inline constexpr int32_t kCodesForThresholds = 2;
inline constexpr int32_t kCodesForCalendar = 3;
inline constexpr int32_t kCodesForCapillary = 4;

// Answers (IVOLTA).
inline constexpr int32_t kCodesAccepted = 0;
inline constexpr int32_t kCodesBack = 1;
inline constexpr int32_t kCodesNone = 2;

struct SOLCUL_CODES {
  std::string& CODCUL;  // crop code whose data the caller holds (blank: none)
  std::string& CODSOL;  // soil code likewise
  std::string& CODIG1;  // soil reply
  std::string& CODIGO;  // crop reply
  int32_t& MENCUL;      // out: what the caller's reader reads
  FArray<int32_t, 6>& ID;
  FArray<int32_t, 6>& JULAN;
  int32_t& NFASE;
  FILE_NAMES& NOMFIC;   // out: (1) the crop file, (2) the soil file
};

// IERR in: 0 on the first call, else the reader's status (1 or 3 the crop
// file failed, 2 or 4 the soil file); out 0 once accepted. IVOLTA: 0 the
// codes accepted and their files present; 1 "0" at the crop prompt; 2 Enter
// with nothing in memory (ID(1), JULAN(1) and NFASE cleared).
void SOLCUL(Runtime& rt, SOLCUL_CODES& c, int32_t purpose, int32_t& IERR, int32_t& IVOLTA);

}  // namespace zorval
