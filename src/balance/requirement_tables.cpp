/*
 * Sorts the irrigations of each stretch into ten-day periods, writes them as report lines and
 * stores their sums in row IANK of CONSUM. startRequirementPass must come first, as it points IC
 * at the column of the first stage date; IC then moves on as periods are stored or skipped.
 * requirementPeriodEnd takes the list of a stretch: daily runs hand each irrigation to SOMREG,
 * monthly runs split the month in SEPREG, and ten-day runs treat the stretch as one period. Quiet
 * passes fill the tables but write nothing.
 */
#include "balance/requirement_tables.h"

#include <vector>

#include "common/calendar.h"
#include "common/screen.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

// Up to twelve irrigations: four on the first record, after the month and the
// ten-day period, four on each following record. The record after the last
// four of a full record is left without entries.
constexpr const char* REQUIREMENT_LINE_LAYOUT =
    "(1X,A4,2X,I1,'º',4(4X,I2,'/',I2,'->',F5.1),/,9X,4(4X,I2,'/',I2,'->',F5.1),/,"
    "9X,4(4X,I2,'/',I2,'->',F5.1))";
constexpr const char* DAILY_TOTAL_LAYOUT = "(13X,'total =',F5.1)";
constexpr const char* TEN_DAY_TOTAL_LAYOUT = "(1X,'total =',F5.1)";

bool quiet(const RequirementContext& ctx) { return ctx.ISEQUE != 0; }

// A single crop sets its columns; the crops of a sequence add to them.
void storeColumn(SEASON_REQUIREMENTS& req, const RequirementContext& ctx, int32_t column,
                 float value) {
  if (ctx.ISECUL == 1)
    req.CONSUM(ctx.IANK, column) = value;
  else
    req.CONSUM(ctx.IANK, column) += value;
}

// Columns of ten-day periods without irrigation: 0 for a single crop, left
// alone in a sequence; IC moves past them either way.
void skipColumns(RequirementTables& t, const RequirementContext& ctx, SEASON_REQUIREMENTS& req,
                 int32_t n) {
  for (int32_t k = 0; k < n; ++k) {
    if (ctx.ISECUL == 1) req.CONSUM(ctx.IANK, t.IC + k) = 0.0f;
  }
  if (n > 0) t.IC += n;
}

void monthSeparator(Runtime& rt) { rt.units.writeFree(kResultsReportUnit); }

// Closes the open period of a daily run (month IME0, period IDEC0, entries 2..NCT).
void closeOpenPeriod(Runtime& rt, RequirementTables& t, const RequirementContext& ctx,
                     SEASON_REQUIREMENTS& req) {
  // Entry 1 is left out because SOMREG has already put there the irrigation that closes this
  // period.
  float S = 0.0f;
  for (int32_t j = 2; j <= t.NCT; ++j) S += t.REGA(j);
  storeColumn(req, ctx, t.IC, S);
  if (!quiet(ctx)) {
    writeRequirementLine(rt, ctx.calendar.MES(t.IME0), t.IDEC0, slice(t.IDI, 2, t.NCT), t.IME0K,
                         slice(t.REGA, 2, t.NCT));
    if (ctx.MENUGR == kSchemeGlobalNeeds) writeRequirementTotal(rt, S, false);
  }
  t.IC += 1;
  t.SOMM(t.IME0) += S;
}

// One group of consecutive irrigations of a month in the same ten-day period.
void closeMonthGroup(Runtime& rt, RequirementTables& t, const RequirementContext& ctx,
                     FArray<float, 3>& SOM, int32_t first, int32_t last) {
  // The entries of a group share one period, so the last one stands for them all.
  const int32_t period = t.IDECR(last);
  float group = 0.0f;
  for (int32_t j = first; j <= last; ++j) group += t.REGA(j);
  SOM(period) += group;
  if (!quiet(ctx)) {
    writeRequirementLine(rt, ctx.calendar.MES(t.IME), period, slice(t.IDI, first, last), t.IMK,
                         slice(t.REGA, first, last));
    if (ctx.MENUGR == kSchemeGlobalNeeds) writeRequirementTotal(rt, SOM(period), false);
  }
}

}  // namespace

// Month totals are cleared here and not in startRequirementPass, so they last from one pass of a
// call to the next.
void startRequirementCall(RequirementTables& tables) { tables.SOMM = FArray<float, 12>{}; }

void startRequirementPass(RequirementTables& tables, const CALENDAR_TABLES& calendar,
                          int32_t firstStageDay) {
  int32_t month = 0;
  INVJUL(tables.ID1, month, firstStageDay, calendar);
  tables.IM1 = monthPosition(month, calendar.MESINI);
  tables.IDEC1 = DECDEF(tables.ID1);
  tables.IC = tenDayIndex(tables.IM1, tables.IDEC1);
  tables.IME0 = tables.IM1;
  tables.IME0K = month;
  // 0 means that no period is open yet; SOMREG knows the first irrigation of the pass by it.
  tables.IDEC0 = 0;
  tables.NCT = 1;
  tables.IDECM = tables.IDEC1;
  tables.IMK = month;
  tables.IME = tables.IM1;
  tables.SOMR = 0.0f;
  tables.SOMT = 0.0f;
  tables.SOMDEC = 0.0f;
  tables.IDECR = FArray<int32_t, 32>{};
}

// The period number runs 1, 2, 3 and back to 1. Event codes 2 and 4 do not advance it, nor does K
// up to 1, which keeps the period startRequirementPass took from the first stage date.
void advanceTenDay(RequirementTables& tables, int32_t eventCode, int32_t K) {
  if (eventCode == 2 || eventCode == 4 || K <= 1) return;
  tables.IDECM = tables.IDECM == 3 ? 1 : tables.IDECM + 1;
}

// Each irrigation gives three items, day, month and depth, after the month name and the period.
// depths must be at least as long as days, whose size sets the count.
void writeRequirementLine(Runtime& rt, const std::string& monthName, int32_t tenDay,
                          std::span<const int32_t> days, int32_t calendarMonth,
                          std::span<const float> depths) {
  std::vector<OutItem> items;
  items.reserve(2 + 3 * days.size());
  items.emplace_back(monthName);
  items.emplace_back(tenDay);
  for (std::size_t k = 0; k < days.size(); ++k) {
    items.emplace_back(days[k]);
    items.emplace_back(calendarMonth);
    items.emplace_back(depths[k]);
  }
  rt.units.writeItems(kResultsReportUnit, REQUIREMENT_LINE_LAYOUT, items);
}

void writeRequirementTotal(Runtime& rt, float total, bool tenDayRun) {
  rt.units.write(kResultsReportUnit, tenDayRun ? TEN_DAY_TOTAL_LAYOUT : DAILY_TOTAL_LAYOUT, total);
}

// Keeps one period open in entries 2..NCT and closes it only when an irrigation of another month
// or period arrives. Irrigations must therefore come in date order, or IC would no longer match
// the period being stored.
void SOMREG(Runtime& rt, RequirementTables& t, const RequirementContext& ctx,
            SEASON_REQUIREMENTS& req, int32_t IME, int32_t d, int32_t day, float depth) {
  t.IDI(1) = day;
  t.REGA(1) = depth;
  // The first irrigation of the pass: the periods of the season before it had none.
  if (t.IDEC0 == 0) skipColumns(t, ctx, req, tenDayIndex(IME, d) - tenDayIndex(t.IME0, t.IDEC1));
  if (IME != t.IME0) {
    if (t.IDEC0 > 0) {
      closeOpenPeriod(rt, t, ctx, req);
      if (!quiet(ctx)) monthSeparator(rt);
      // closeOpenPeriod has already moved IC past the closed period, hence the - 1. From period 3
      // of month 2 (column 6) to period 1 of month 4 (column 10), 10 - 6 - 1 = 3 columns are
      // skipped: 7, 8 and 9.
      skipColumns(t, ctx, req, tenDayIndex(IME, d) - tenDayIndex(t.IME0, t.IDEC0) - 1);
    }
    t.NCT = 2;
    t.IME0 = IME;
    t.IME0K = calendarMonth(ctx.calendar.MESINI, IME);
  } else if (d == t.IDEC0) {
    t.NCT += 1;
  } else {
    if (t.IDEC0 > 0) {
      closeOpenPeriod(rt, t, ctx, req);
      // Within a month only a jump from period 1 to period 3 leaves a gap, and that gap is one
      // column.
      if (d - t.IDEC0 > 1) skipColumns(t, ctx, req, 1);
    }
    t.NCT = 2;
  }
  t.IDI(t.NCT) = t.IDI(1);
  t.REGA(t.NCT) = t.REGA(1);
  t.IDEC0 = d;
}

// Expects IDI, REGA and IDECR filled for entries 1..NCONT, and IME set to their month. With NCONT
// 0 it writes no line but still stores zero sums, so that IC keeps pace with the calendar.
void SEPREG(Runtime& rt, RequirementTables& t, const RequirementContext& ctx,
            SEASON_REQUIREMENTS& req, int32_t NCONT) {
  // The season's first month starts at the ten-day period of the first stage date.
  const int32_t F = t.IME == t.IM1 ? DECDEF(t.ID1) : 1;
  FArray<float, 3> SOM{};
  if (NCONT > 0) {
    int32_t G = 1;
    t.SOMR += t.REGA(1);
    for (int32_t j = 2; j <= NCONT; ++j) {
      t.SOMR += t.REGA(j);
      // G is the first entry of the current group. With periods 1, 1, 2 the change at j = 3 closes
      // entries 1..2, and the call after the loop closes entry 3.
      if (t.IDECR(j) != t.IDECR(j - 1)) {
        closeMonthGroup(rt, t, ctx, SOM, G, j - 1);
        G = j;
      }
    }
    closeMonthGroup(rt, t, ctx, SOM, G, NCONT);
  }
  // A season that starts in period 2 stores only periods 2 and 3 of its first month, since IC
  // began at the column of period 2.
  for (int32_t k = F; k <= 3; ++k) {
    storeColumn(req, ctx, t.IC, SOM(k));
    t.IC += 1;
  }
}

void requirementPeriodEnd(Runtime& rt, RequirementTables& t, const RequirementContext& ctx,
                          SEASON_REQUIREMENTS& req, const PeriodIrrigationList& list,
                          int32_t firstDay, bool lastStretch) {
  const bool daily = ctx.ITEMPO == kDailyStep;
  const bool monthly = ctx.ITEMPO == kMonthlyStep;
  const bool tenDay = !daily && !monthly;
  const int32_t NCONT = list.NCONT;

  for (int32_t k = 1; k <= NCONT; ++k) {
    t.SOMDEC += list.REGA(k);
    int32_t day = 0;
    INVJUL(day, t.IMK, list.NODIRE(k), ctx.calendar);
    t.IME = monthPosition(t.IMK, ctx.calendar.MESINI);
    if (daily) {
      SOMREG(rt, t, ctx, req, t.IME, DECDEF(day), day, list.REGA(k));
    } else {
      // Daily runs do not copy the list here, since SOMREG keeps the open period in these same
      // arrays.
      t.IDI(k) = day;
      t.REGA(k) = list.REGA(k);
      if (monthly) t.IDECR(k) = DECDEF(day);
    }
  }

  if (NCONT > 0) {
    if (monthly) {
      SEPREG(rt, t, ctx, req, NCONT);
      if (t.SOMR > 0.0f && !quiet(ctx)) monthSeparator(rt);
    }
    if (tenDay) {
      if (t.IME0 != t.IME && t.SOMR > 0.0f && !quiet(ctx)) monthSeparator(rt);
      if (!quiet(ctx)) {
        writeRequirementLine(rt, ctx.calendar.MES(t.IME), t.IDECM, slice(t.IDI, 1, NCONT), t.IMK,
                             slice(t.REGA, 1, NCONT));
        if (ctx.MENUGR == kSchemeGlobalNeeds) writeRequirementTotal(rt, t.SOMDEC, true);
      }
    }
    // In a ten-day run SOMR still holds the earlier month here, so it must be booked under IME0
    // before the new depth is added and IME0 moves on. A monthly run books its month at once, as
    // SEPREG has just summed it.
    if (!daily && t.SOMR > 0.0f && (monthly || t.IME0 != t.IME)) {
      t.SOMT += t.SOMR;
      t.SOMM(monthly ? t.IME : t.IME0) = t.SOMR;
      t.SOMR = 0.0f;
    }
    if (tenDay) t.SOMR += t.SOMDEC;
    if (!daily) t.IME0 = t.IME;
  } else if (monthly && ctx.MENUGR != kSchemeFixedDates) {
    // Without irrigations no list entry gives the month, so it comes from the first day of the
    // stretch; SEPREG needs it to choose its first period.
    int32_t day = 0;
    INVJUL(day, t.IMK, firstDay, ctx.calendar);
    t.IME = monthPosition(t.IMK, ctx.calendar.MESINI);
    SEPREG(rt, t, ctx, req, 0);
  }

  // This runs with an empty list too: SOMDEC is then 0 and the period still takes up its column.
  if (tenDay && ctx.MENUGR != kSchemeFixedDates) {
    storeColumn(req, ctx, t.IC, t.SOMDEC);
    t.IC += 1;
  }
  // The last month of a ten-day run has no later month to trigger its booking, so it is booked
  // here. Monthly runs have already set SOMR back to 0.
  if (lastStretch && t.SOMR > 0.0f) {
    t.SOMM(t.IME) = t.SOMR;
    t.SOMT += t.SOMR;
  }
  // The next event begins a period: its depth starts from nothing.
  t.SOMDEC = 0.0f;
}

}  // namespace zorval
