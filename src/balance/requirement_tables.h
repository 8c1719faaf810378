#pragma once
// The requirement tables of the schemes that find their own irrigations (1, 2
// and 6): the ten-day lines of the results report, the ten-day columns of the
// year's row of CONSUM, the monthly sums SOMM and the season sum SOMT.
//
// Daily runs register each irrigation with SOMREG, which writes a ten-day line
// once an irrigation of a later period arrives; ten-day runs write one line per
// ten-day step; monthly runs split the month's irrigations into its three
// ten-day periods with SEPREG. Only the final run of a call builds the tables;
// a quiet run fills the columns and sums and writes no line.

#include <cstdint>
#include <span>
#include <string>

#include "balance/period_balance.h"
#include "balance/records_season.h"
#include "common/calendar.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// What the tables read of the call and the pass.
struct RequirementContext {
  const CALENDAR_TABLES& calendar;  // MES, MESINI, IDIAS, MBIS
  int32_t ITEMPO = kDailyStep;      // kMonthlyStep, kTenDayStep or kDailyStep
  int32_t MENUGR = 1;               // scheme in use
  int32_t ISEQUE = 0;               // 1 = quiet: no line
  int32_t ISECUL = 1;               // crops in the year; above 1 the columns add up
  int32_t IANK = 1;                 // row of CONSUM
};

// The working values of the tables. SOMM lives for a call, the rest for a pass.
struct RequirementTables {
  FArray<float, 12> SOMM{};  // requirement of each month, by its position in the water year, mm
  float SOMT = 0.0f;         // season requirement, mm (scheme 3: the given depths)
  float SOMR = 0.0f;         // ten-day and monthly runs: running requirement of the month, mm
  float SOMDEC = 0.0f;       // ten-day and monthly runs: depth of the current period, mm
  int32_t IC = 1;            // next ten-day column of CONSUM to be written
  int32_t ID1 = 1;           // day of the month of the first stage date
  int32_t IM1 = 1;           // its month's position in the water year
  int32_t IDEC1 = 1;         // its ten-day period
  int32_t IME0 = 1;          // month position of the open period (daily) or of the last step
  int32_t IME0K = 1;         // daily runs: calendar month of the open period
  int32_t IDEC0 = 0;         // daily runs: ten-day period of the open period; 0 = none open
  int32_t NCT = 1;           // daily runs: last entry of the open period's list (entries 2..NCT)
  int32_t IDECM = 1;         // ten-day runs: ten-day period of the current step
  int32_t IMK = 0;           // calendar month of the irrigation last converted
  int32_t IME = 0;           // its position in the water year
  // Daily runs: entry 1 is the irrigation being registered, entries 2..NCT the
  // open period's. Monthly and ten-day runs: the period's irrigations.
  FArray<int32_t, kIrrigationListSlots> IDI{};  // day of the month
  FArray<float, kIrrigationListSlots> REGA{};   // depth, mm
  FArray<int32_t, 32> IDECR{};                  // ten-day period of each irrigation of the month
};


// Start of a call: the monthly sums are cleared.
void startRequirementCall(RequirementTables& tables);

// Start of a pass: the pass values from the first stage date's day number.
void startRequirementPass(RequirementTables& tables, const CALENDAR_TABLES& calendar,
                          int32_t firstStageDay);

// Ten-day runs: the ten-day period of the month moves on at every event that
// begins a climate period, except the first (event code 1, 3 or 5, K > 1).
void advanceTenDay(RequirementTables& tables, int32_t eventCode, int32_t K);

// One requirement line of a ten-day period: the month name, the period and
// each irrigation as day/month -> depth, four to a record.
void writeRequirementLine(Runtime& rt, const std::string& monthName, int32_t tenDay,
                          std::span<const int32_t> days, int32_t calendarMonth,
                          std::span<const float> depths);

// The period's total under scheme 6.
void writeRequirementTotal(Runtime& rt, float total, bool tenDayRun);

// Daily runs: registers the irrigation of day `day` of month position IME,
// ten-day period d, closing the open period when the new one is later.
void SOMREG(Runtime& rt, RequirementTables& tables, const RequirementContext& ctx,
            SEASON_REQUIREMENTS& requirements, int32_t IME, int32_t d, int32_t day, float depth);

// Monthly runs: closes month position tables.IME with its NCONT irrigations
// (tables.IDI, REGA, IDECR), adding them to SOMR and filling the month's
// ten-day columns.
void SEPREG(Runtime& rt, RequirementTables& tables, const RequirementContext& ctx,
            SEASON_REQUIREMENTS& requirements, int32_t NCONT);

// The end of a stretch that closes a climate period, in the final run: the
// period's computed irrigations go to the tables. firstDay is the stretch's
// first day (NPERID(K)); lastStretch tells the season's last stretch.
void requirementPeriodEnd(Runtime& rt, RequirementTables& tables, const RequirementContext& ctx,
                          SEASON_REQUIREMENTS& requirements, const PeriodIrrigationList& list,
                          int32_t firstDay, bool lastStretch);

}  // namespace zorval
