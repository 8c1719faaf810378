#pragma once
// The data of one crop as its crop file gives them: kind, stage dates, the
// readily-available fraction and root depth at each stage date, Ky and the
// crop-coefficient (Kc) data in the form the Kc code says.

#include <cstdint>
#include <span>

#include "common/dates.h"
#include "frame/farray.h"

namespace zorval {

// Most Kc points or cut dates a crop can hold: one per slot of a season's
// per-time-step series.
inline constexpr int32_t kMaxKcPoints = 376;

// Kc codes (IESCCC).
inline constexpr int32_t kKcPerPeriod = 0;     // a Kc-per-period section follows the code
inline constexpr int32_t kKcStagePoints = 1;   // Kc at the five stage points
inline constexpr int32_t kKcGivenDays = 2;     // Kc on given days
inline constexpr int32_t kKcCuts = 3;          // multi-cut meadow, from its cut dates
inline constexpr int32_t kKcNoCuts = 4;        // meadow without cuts: start and end of irrigation
inline constexpr int32_t kKcConstant = 5;      // constant Kc (crop kind 3)

// Crop kinds (ICULT).
inline constexpr int32_t kCropAnnual = 1;      // annual crops and orchards
inline constexpr int32_t kCropMeadow = 2;      // meadows with several cuts a year
inline constexpr int32_t kCropConstant = 3;    // constant crop parameters

struct CROP_PARAMETERS {
  int32_t ICULT = 0;                      // crop kind 1, 2 or 3
  int32_t NFASE = 0;                      // number of stage dates, 1 to 6
  FArray<char, 6> FASE{};                 // stage letters A to F, either case, as written in the file
  FArray<int32_t, 6> ID{};                // stage dates: day
  FArray<int32_t, 6> IMF{};               //              month
  FArray<int32_t, 6> JULAN{};             // stage dates as day numbers of the water year
  FArray<float, 6> RENDOP{};              // readily-available-water fraction p at each date (%)
  FArray<float, 6> PROFRA{};              // root depth at each date (m)
  float RKY = 0.0f;                       // yield response factor Ky; 0 when none is given
  int32_t IESCCC = 0;                     // Kc code, 0 to 5
  int32_t NCORTE = 0;                     // Kc points (codes 1, 2) or cuts (code 3); 0 for code 4
  FArray<int32_t, kMaxKcPoints> IDCORT{}; // dates of the Kc points or cuts: day
  FArray<int32_t, kMaxKcPoints> IMCORT{}; //                                 month
  FArray<float, kMaxKcPoints> RKC{};      // Kc values; for codes 1 and 2 a negative RKC(1) asks for
                                          // the automatic initial-stage Kc: RKC(1) = -Pmi, RKC(2) = Ndc
};

// Whether the crop's Kc curve ends on its harvest: the Kc points of codes 1
// and 2 (the last on the last stage date), and the start and end of a
// meadow without cuts.
inline bool kcCurveEndsOnHarvest(const CROP_PARAMETERS& crop) {
  return crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays || crop.IESCCC == kKcNoCuts;
}

// How the crop's list of Kc points or cuts ends: a Kc curve of codes 1
// and 2 on the harvest, cuts with the rule of a lone cut, any other list
// open.
inline ListEnd kcListEnd(const CROP_PARAMETERS& crop) {
  if (crop.IESCCC == kKcCuts) return ListEnd::Cuts;
  return kcCurveEndsOnHarvest(crop) ? ListEnd::OnHarvest : ListEnd::Open;
}

// The crop's Kc points or cuts placed on the calendar `cal` (placeDatedList),
// the first `upTo` of them (all with -1).
inline PLACED_LIST placeKcDates(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t upTo = -1) {
  return placeDatedList(std::span<const int32_t>(crop.IDCORT.begin(), crop.IDCORT.end()),
                        std::span<const int32_t>(crop.IMCORT.begin(), crop.IMCORT.end()), crop.NCORTE, cal,
                        {crop.ID(1), crop.IMF(1)}, kcListEnd(crop), {crop.ID(crop.NFASE), crop.IMF(crop.NFASE)},
                        upTo, stagesCrossYearEnd(crop.ID, crop.IMF, crop.NFASE));
}

}  // namespace zorval
