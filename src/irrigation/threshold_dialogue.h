#pragma once
// The threshold scheme typed on the screen: when each irrigation starts (a
// criterion and one threshold per interval between stage dates) and how much
// it gives (a depth rule), with the stage dates and soil water values shown to
// help the choice. Nothing is written to a file here.

#include <cstdint>
#include <string>

#include "common/records_soil.h"
#include "common/runtime.h"
#include "common/stage_dates_screen.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// The crop and soil a threshold scheme is typed for. ID(1) = 0 means no crop
// is known: the number of phases is asked and no value is tested against a
// range that needs the crop.
struct THRESHOLD_CROP {
  int32_t& NFASE;
  const FArray<char, 6>& FASE;
  const FArray<int32_t, 6>& ID;
  const FArray<int32_t, 6>& IMF;
  const FArray<float, 6>& RUTIL;
  const FArray<float, 6>& RFUTIL;
  const FArray<float, 6>& RENDOP;  // %
  const FArray<float, 6>& PROFRA;
  const SOIL_PROFILE& soil;
  const std::string& CODSOL;
};

// SOLEIR's statuses.
inline constexpr int32_t kThresholdsConfirmed = 0;
inline constexpr int32_t kThresholdsBack = 1;
inline constexpr int32_t kThresholdsAltered = 3;

// The thresholds of criterion MENUOP for intervals 1 to NFASE - 1, into
// SOLREG; `divide` 1 stores each typed value / 100. A 0 steps back one
// interval (out with kThresholdsBack at the first, the array cleared).
void SOLEIR(Runtime& rt, const THRESHOLD_CROP& crop, FArray<float, kThresholdIntervals>& SOLREG, int32_t divide,
            int32_t MENUOP, int32_t& IERR);

// The whole threshold scheme: IERR 0 with a confirmed record, 1 for the way
// back of the timing menu (the record is then not to be used).
void PERSOL(Runtime& rt, SCHEME_THRESHOLDS& t, const THRESHOLD_CROP& crop, int32_t& IERR);

}  // namespace zorval
