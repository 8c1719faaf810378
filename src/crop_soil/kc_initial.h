#pragma once
// The crop coefficient of the initial stage (FAO-56, chapter 6): a table
// value by the interval between wettings of the soil surface and the mean
// ET0, light wettings (below 10 mm) and heavy ones (above 40 mm) in separate
// tables, the depth between them interpolated.

#include <cstdint>

#include "common/records_calendar.h"
#include "common/records_soil.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

using InitialKcTable = FArray2<float, 6, 18>;

// Rows: interval between wettings REG (1, 2, 4, 7, 10, 20 days); columns: mean
// ET0 (0.5 to 9.0 mm/day in steps of 0.5).
struct INITIAL_KC_TABLES {
  InitialKcTable TABA{};     // light wetting, below 10 mm
  InitialKcTable TABB{};     // heavy wetting, above 40 mm, sandy soils (soil value below 30)
  InitialKcTable TABC{};     // heavy wetting, above 40 mm, other soils
  FArray<float, 6> REG{};    // days
  FArray<float, 18> ET0{};   // mm/day
};

const INITIAL_KC_TABLES& initialKcTables();

// Bilinear value of one table at the interval RINTREG (days) and mean ET0 RET0
// (mm/day); outside the table the line through its two nearest rows or
// columns is extended.
float TABELA(const InitialKcTable& TAB, const FArray<float, 6>& REG, const FArray<float, 18>& ET0, float RINTREG,
             float RET0);

// Initial-stage Kc for wettings every RINTREG days (capped at 20, in the
// caller's variable too) of DOTACAO mm infiltrated, mean ET0 RET0 (mm/day)
// and the soil value CU (the first layer's available water in mm/m; below 30
// counts as sandy).
float CORRKCINI(float& RINTREG, float DOTACAO, float RET0, float CU);

// The first estimate of a daily run and what the season balance needs for
// its own estimates through the initial stage.
struct INITIAL_KC_START {
  int32_t INTREG0 = 0;     // days since the wetting assumed before the first stage day, 1 to 7
  float DOTREG0 = 0.0f;    // depth of that wetting (mm)
  float VOLPREINI = 0.0f;  // Pmi: the least daily rain that wets the soil (mm)
  float DIASPREINI = 0.0f; // Ndc: rain days of the initial stage
  float RET0 = 0.0f;       // ET0 of the first stage day (mm/day)
  float CU = 0.0f;         // soil value
  float RKCINI = 0.0f;     // the estimate, also written into crop.RKC(1)
};

// Reads Pmi and Ndc from the crop's automatic-Kcini coding (RKC(1) = -Pmi,
// RKC(2) = Ndc) and puts the estimate into RKC(1). PERSEM is the initial soil
// water as a fraction of the available water; ET0 is the daily series of the
// run.
INITIAL_KC_START COMECA_KCINI(const SOIL_PROFILE& soil, CROP_PARAMETERS& crop, float PERSEM,
                              const SeriesArray& ET0);

// What VALMEDINI gives of the series over the stage.
inline constexpr int32_t kStageMean = 1;  // the mean in mm/day
inline constexpr int32_t kStageSum = 2;   // the sum in mm

// Mean or sum of a per-period series (mm/day) over stage N, from JULAN(N) to
// JULAN(N + 1), each period weighted by its days in the stage; ITEMPO 1 or 3
// (31 takes each day as a period).
float VALMEDINI(int32_t N, int32_t IPRINI, const FArray<int32_t, 6>& JULAN, const SeriesArray& series,
                const CALENDAR_TABLES& cal, int32_t ITEMPO, int32_t flag);

}  // namespace zorval
