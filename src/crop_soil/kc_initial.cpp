#include "crop_soil/kc_initial.h"

#include <algorithm>
#include <array>

#include "common/soil_water.h"

namespace zorval {

namespace {

using TableRows = std::array<std::array<float, 18>, 6>;

// FAO-56 Fig. 29 (light wettings) and Fig. 30 (heavy wettings, coarse and
// medium-fine soils), read off at the intervals and ET0 values of the rows
// and columns.
constexpr TableRows kTableA = {{
    // ET0 0.5   1.0    1.5    2.0    2.5    3.0    3.5    4.0    4.5    5.0    5.5    6.0    6.5    7.0    7.5    8.0    8.5    9.0
    {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.13f, 1.12f, 1.08f, 1.04f, 1.00f, 0.98f, 0.94f, 0.92f, 0.89f, 0.87f, 0.84f, 0.82f},  // 1 day
    {1.15f, 1.15f, 1.15f, 1.15f, 1.10f, 1.03f, 0.96f, 0.89f, 0.84f, 0.78f, 0.74f, 0.70f, 0.66f, 0.63f, 0.60f, 0.57f, 0.54f, 0.53f},  // 2 days
    {1.15f, 1.15f, 1.13f, 0.97f, 0.80f, 0.72f, 0.65f, 0.57f, 0.53f, 0.48f, 0.43f, 0.40f, 0.38f, 0.35f, 0.34f, 0.31f, 0.29f, 0.27f},  // 4 days
    {1.15f, 1.15f, 0.86f, 0.66f, 0.54f, 0.47f, 0.40f, 0.34f, 0.31f, 0.29f, 0.26f, 0.24f, 0.22f, 0.21f, 0.20f, 0.18f, 0.17f, 0.16f},  // 7 days
    {1.15f, 0.98f, 0.66f, 0.48f, 0.40f, 0.33f, 0.29f, 0.23f, 0.22f, 0.20f, 0.19f, 0.17f, 0.16f, 0.15f, 0.14f, 0.13f, 0.12f, 0.11f},  // 10 days
    {1.00f, 0.49f, 0.34f, 0.25f, 0.20f, 0.17f, 0.14f, 0.12f, 0.11f, 0.10f, 0.09f, 0.08f, 0.07f, 0.07f, 0.06f, 0.06f, 0.05f, 0.05f},  // 20 days
}};
constexpr TableRows kTableB = {{
    // ET0 0.5   1.0    1.5    2.0    2.5    3.0    3.5    4.0    4.5    5.0    5.5    6.0    6.5    7.0    7.5    8.0    8.5    9.0
    {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.14f, 1.13f, 1.12f, 1.11f, 1.09f, 1.07f, 1.06f},  // 1 day
    {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.14f, 1.11f, 1.09f, 1.05f, 1.01f, 0.97f, 0.94f, 0.90f, 0.87f, 0.84f, 0.80f, 0.77f, 0.75f},  // 2 days
    {1.15f, 1.15f, 1.13f, 1.00f, 0.94f, 0.88f, 0.80f, 0.75f, 0.71f, 0.66f, 0.60f, 0.58f, 0.56f, 0.52f, 0.50f, 0.47f, 0.44f, 0.42f},  // 4 days
    {1.15f, 1.00f, 0.80f, 0.68f, 0.60f, 0.57f, 0.51f, 0.47f, 0.45f, 0.41f, 0.38f, 0.37f, 0.34f, 0.31f, 0.29f, 0.27f, 0.26f, 0.24f},  // 7 days
    {1.12f, 0.70f, 0.56f, 0.50f, 0.43f, 0.40f, 0.36f, 0.34f, 0.32f, 0.29f, 0.28f, 0.25f, 0.24f, 0.20f, 0.19f, 0.18f, 0.18f, 0.17f},  // 10 days
    {0.57f, 0.37f, 0.28f, 0.25f, 0.22f, 0.20f, 0.18f, 0.16f, 0.15f, 0.15f, 0.14f, 0.13f, 0.12f, 0.12f, 0.11f, 0.10f, 0.10f, 0.09f},  // 20 days
}};
constexpr TableRows kTableC = {{
    // ET0 0.5   1.0    1.5    2.0    2.5    3.0    3.5    4.0    4.5    5.0    5.5    6.0    6.5    7.0    7.5    8.0    8.5    9.0
    {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.14f, 1.13f},  // 1 day
    {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 1.14f, 1.12f, 1.10f, 1.08f, 1.06f, 1.04f, 1.03f, 1.02f, 1.00f},  // 2 days
    {1.15f, 1.15f, 1.15f, 1.15f, 1.13f, 1.08f, 1.04f, 1.01f, 0.98f, 0.95f, 0.92f, 0.87f, 0.83f, 0.80f, 0.77f, 0.75f, 0.73f, 0.69f},  // 4 days
    {1.15f, 1.15f, 1.09f, 0.98f, 0.94f, 0.85f, 0.80f, 0.75f, 0.70f, 0.67f, 0.64f, 0.60f, 0.57f, 0.54f, 0.52f, 0.50f, 0.48f, 0.44f},  // 7 days
    {1.15f, 1.13f, 0.90f, 0.80f, 0.75f, 0.70f, 0.62f, 0.59f, 0.55f, 0.51f, 0.48f, 0.45f, 0.42f, 0.40f, 0.37f, 0.36f, 0.34f, 0.32f},  // 10 days
    {0.90f, 0.66f, 0.52f, 0.45f, 0.40f, 0.38f, 0.33f, 0.31f, 0.29f, 0.26f, 0.24f, 0.23f, 0.22f, 0.20f, 0.19f, 0.18f, 0.17f, 0.16f},  // 20 days
}};

InitialKcTable toTable(const TableRows& rows) {
  InitialKcTable table;
  for (int32_t i = 1; i <= 6; ++i) {
    for (int32_t j = 1; j <= 18; ++j) table(i, j) = rows[i - 1][j - 1];
  }
  return table;
}

INITIAL_KC_TABLES buildTables() {
  INITIAL_KC_TABLES t;
  t.TABA = toTable(kTableA);
  t.TABB = toTable(kTableB);
  t.TABC = toTable(kTableC);
  const std::array<float, 6> intervals = {1.0f, 2.0f, 4.0f, 7.0f, 10.0f, 20.0f};
  for (int32_t i = 1; i <= 6; ++i) t.REG(i) = intervals[i - 1];
  for (int32_t j = 1; j <= 18; ++j) t.ET0(j) = 0.5f * static_cast<float>(j);
  return t;
}

// The abscissas of the tables and the depth bounds are all distinct, so the
// interpolation never meets equal abscissas and has nothing to show.
float line(float Ya, float Yb, float Xa, float Xb, float X) { return interpolateLinear(Ya, Yb, Xa, Xb, X).Y; }

// Depths that separate the light from the heavy wettings (mm).
constexpr float kLightDepth = 10.0f;
constexpr float kHeavyDepth = 40.0f;
// Soil value below which a soil counts as sandy (mm/m of available water).
constexpr float kSandySoil = 30.0f;
// Longest interval between wettings in the tables (days).
constexpr float kLongestInterval = 20.0f;

}  // namespace

const INITIAL_KC_TABLES& initialKcTables() {
  static const INITIAL_KC_TABLES tables = buildTables();
  return tables;
}

float TABELA(const InitialKcTable& TAB, const FArray<float, 6>& REG, const FArray<float, 18>& ET0, float RINTREG,
             float RET0) {
  // Columns IE and IE + 1 enclose RET0 (ET0 steps of 0.5 mm/day); the first
  // and last pairs are extended beyond the table.
  int32_t IE = static_cast<int32_t>(2.0f * RET0);
  IE = std::clamp<int32_t>(IE, 1, 17);
  // Rows JI and JI + 1 enclose the interval; past 20 days the last two rows.
  int32_t J = 6;
  for (int32_t k = 1; k <= 6; ++k) {
    if (RINTREG <= REG(k)) {
      J = k;
      break;
    }
  }
  const int32_t JI = J == 1 ? 1 : J - 1;
  const float Y1 = line(TAB(JI, IE), TAB(JI, IE + 1), ET0(IE), ET0(IE + 1), RET0);
  const float Y2 = line(TAB(JI + 1, IE), TAB(JI + 1, IE + 1), ET0(IE), ET0(IE + 1), RET0);
  return line(Y1, Y2, REG(JI), REG(JI + 1), RINTREG);
}

float CORRKCINI(float& RINTREG, float DOTACAO, float RET0, float CU) {
  if (RINTREG > kLongestInterval) RINTREG = kLongestInterval;
  const INITIAL_KC_TABLES& t = initialKcTables();
  const InitialKcTable& heavy = CU < kSandySoil ? t.TABB : t.TABC;
  if (DOTACAO < kLightDepth) return TABELA(t.TABA, t.REG, t.ET0, RINTREG, RET0);
  if (DOTACAO > kHeavyDepth) return TABELA(heavy, t.REG, t.ET0, RINTREG, RET0);
  // FAO-56 eq. 59: between 10 and 40 mm, linear in the infiltrated depth.
  const float light = TABELA(t.TABA, t.REG, t.ET0, RINTREG, RET0);
  const float heavyValue = TABELA(heavy, t.REG, t.ET0, RINTREG, RET0);
  return line(light, heavyValue, kLightDepth, kHeavyDepth, DOTACAO);
}

INITIAL_KC_START COMECA_KCINI(const SOIL_PROFILE& soil, CROP_PARAMETERS& crop, float PERSEM,
                              const SeriesArray& ET0) {
  INITIAL_KC_START s;
  s.VOLPREINI = -crop.RKC(1);
  s.DIASPREINI = crop.RKC(2);
  // Half of the water the top 0.15 m of the first layer holds at the initial
  // fraction stands for the last wetting before the season.
  s.DOTREG0 = soil.RU(1) * 0.15f * PERSEM * 0.5f;
  s.CU = soil.RU(1);
  // The wetter the soil at the start, the more recent that wetting.
  if (PERSEM > 0.9f) {
    s.INTREG0 = 1;
  } else if (PERSEM > 0.8f) {
    s.INTREG0 = 2;
  } else if (PERSEM > 0.7f) {
    s.INTREG0 = 3;
  } else if (PERSEM > 0.6f) {
    s.INTREG0 = 4;
  } else if (PERSEM > 0.5f) {
    s.INTREG0 = 5;
  } else if (PERSEM > 0.4f) {
    s.INTREG0 = 6;
  } else {
    s.INTREG0 = 7;
  }
  s.RET0 = ET0(crop.JULAN(1));
  float interval = static_cast<float>(s.INTREG0);
  s.RKCINI = CORRKCINI(interval, s.DOTREG0, s.RET0, s.CU);
  crop.RKC(1) = s.RKCINI;
  return s;
}

float VALMEDINI(int32_t N, int32_t IPRINI, const FArray<int32_t, 6>& JULAN, const SeriesArray& series,
                const CALENDAR_TABLES& cal, int32_t ITEMPO, int32_t flag) {
  // Periods of the step; a daily step takes each day of the year as one.
  int32_t periods = ITEMPO * 12;
  if (ITEMPO != kMonthlyStep && ITEMPO != kTenDayStep) {
    periods = 0;
    for (int32_t m = 1; m <= 12; ++m) periods += cal.IDIAS(m);
  }
  const auto lengthOf = [&](int32_t P) -> int32_t {
    if (ITEMPO == kMonthlyStep) return cal.IDIAS(P);
    if (ITEMPO == kTenDayStep) return cal.IDEC(P);
    return 1;
  };
  const int32_t stageStart = JULAN(N);
  const int32_t stageEnd = JULAN(N + 1);
  float sum = 0.0f;
  int32_t days = 0;
  int32_t C = 0;
  int32_t K = IPRINI - 1;
  bool entered = false;
  for (int32_t P = 1; P <= periods; ++P) {
    const int32_t L = lengthOf(P);
    C += L;
    if (P > K) ++K;
    if (stageStart >= C) continue;
    if (!entered) {
      if (stageEnd < C) {
        // The whole stage lies in this period.
        return flag == kStageMean ? series(K) : static_cast<float>(stageEnd - stageStart) * series(K);
      }
      days = C - stageStart;
      sum = static_cast<float>(days) * series(K);
      entered = true;
    } else if (stageEnd <= C) {
      const int32_t D = stageEnd - (C - L);
      days += D;
      sum += static_cast<float>(D) * series(K);
      break;
    } else {
      days += L;
      sum += static_cast<float>(L) * series(K);
    }
  }
  if (flag != kStageMean) return sum;
  return days > 0 ? sum / static_cast<float>(days) : 0.0f;
}

}  // namespace zorval
