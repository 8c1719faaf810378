#pragma once
// The water of the season per crop stage and per month: seven terms summed
// stretch by stretch (irrigation, percolation, ETa, ETm, rain, the total soil
// water and capillary rise), and the tables of the per-stage file
// <code>_FAS.txt and the per-month file <code>_MES.txt, written at the end of
// the season so that the user can check that the water adds up.

#include <cstdint>
#include <span>

#include "balance/season_run.h"

namespace zorval {

inline constexpr const char* STAGE_HEADING_LAYOUT =
    "(1X,'POR FASES',/,'      Períodos',A1,'  Regas',A1,'Excesso',A1,'   SETc',A1,'   SETm',A1,"
    "'   SPre',A1,'  Var_R',A1,'   Sasc')";
inline constexpr const char* MONTH_HEADING_LAYOUT =
    "(1X,'POR MESES',/,'         Meses',A1,'  Regas',A1,'Excesso',A1,'   SETc',A1,'   SETm',A1,"
    "'   SPre',A1,'  Var_R',A1,'   Sasc')";
// The total water at the start stands in the Var_R column.
inline constexpr const char* INITIAL_WATER_LAYOUT = "(14X,5(A1,7X),A1,F7.1)";
inline constexpr const char* STAGE_LINE_LAYOUT = "(1X,I2,'/',I2,' a ',I2,'/',I2,7(A1,F7.1))";
inline constexpr const char* MONTH_LINE_LAYOUT = "(11X,A3,7(A1,F7.1))";
inline constexpr const char* TOTAL_LINE_LAYOUT = "(1X,'Total período',7(A1,F7.1),/)";

// What a stretch adds: the running totals of the pass and, for a given
// calendar, the depths applied.
struct StretchTotals {
  int32_t IFLAGK = 1;                       // 0 = given calendar, 1 = computed irrigations
  const WaterTotals& water;                 // SEASON_ETA, SSAVIT, EXCESS, ASCCAP
  float SEASON_ETM = 0.0f;
  float SOMP = 0.0f;
  const PeriodIrrigationList& list;         // computed irrigations of the climate period
  const IRRIGATION_CALENDAR& calendar;      // given calendar
  const GivenCalendarPass& given;           // depths it applied
  float VOLARMAZ = 0.0f;                    // total soil water at the stretch's start
};

// Adds the stretch that starts on day D to interval s.KL of the boundary list
// B (its first N entries: N - 1 intervals), moving first to the next interval
// when D has reached its start; a given depth counts in the interval of its day.
void OUTPUTPERIODO(int32_t N, std::span<const int32_t> B, int32_t D, IntervalSums& s,
                   const StretchTotals& t);

// End of a pass: the last stage and month reached take what is left of the
// given depths and the final reserve; then, when the files are asked for, the
// two tables.
void stageAndMonthTables(SeasonRun& run, bool writeFiles);

}  // namespace zorval
