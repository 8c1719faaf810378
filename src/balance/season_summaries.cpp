/*
 * Sums the season's water by crop stage and by month, and writes both tables at the end of a pass.
 * The pass keeps running totals; OUTPUTPERIODO books only their growth since its previous call,
 * which IntervalSums remembers. stageAndMonthTables settles the last interval's given depth and
 * final reserve, so it has to run after the last stretch is booked.
 */
#include "balance/season_summaries.h"

#include <algorithm>
#include <string>

#include "common/calendar.h"

namespace zorval {

namespace {

constexpr char TAB = '\t';

int32_t boundary(std::span<const int32_t> B, int32_t k) { return B[static_cast<std::size_t>(k - 1)]; }

// Column 6 is left out of add because stored water is a level, not a flow. The table writers set
// it to the last row's level minus the initial water.
struct TableColumns {
  FArray<float, 7> STOTS{};
  void add(const IntervalSums& s, int32_t k) {
    STOTS(1) += s.SSSREG(k);
    STOTS(2) += s.SOMDEF(k);
    STOTS(3) += s.FASETA(k);
    STOTS(4) += s.FASETM(k);
    STOTS(5) += s.FASEPRE(k);
    STOTS(7) += s.VARASC(k);
  }
};

// Scheme 3: the last interval reached takes every applied depth that the
// interval changes did not count.
void bookRemainingGivenDepth(IntervalSums& s, float SVOL) {
  // With 120 mm applied and 30 and 40 mm booked in intervals 1 and 2, interval 3 gets 50 mm. The
  // entry is overwritten, not added to.
  float earlier = 0.0f;
  for (int32_t k = 1; k < s.KL; ++k) earlier += s.SSSREG(k);
  s.SSSREG(s.KL) = SVOL - earlier;
}

void writeTotals(Runtime& rt, int32_t unit, const TableColumns& c) {
  rt.units.write(unit, TOTAL_LINE_LAYOUT, TAB, c.STOTS(1), TAB, c.STOTS(2), TAB, c.STOTS(3), TAB,
                 c.STOTS(4), TAB, c.STOTS(5), TAB, c.STOTS(6), TAB, c.STOTS(7));
}

void writeStageTable(SeasonRun& run) {
  Runtime& rt = run.rt;
  const IntervalSums& s = run.pass.stages;
  const int32_t unit = kStageSummaryUnit;
  rt.units.write(unit, STAGE_HEADING_LAYOUT, TAB, TAB, TAB, TAB, TAB, TAB, TAB);
  rt.units.write(unit, INITIAL_WATER_LAYOUT, TAB, TAB, TAB, TAB, TAB, TAB, run.pass.initialWater);
  TableColumns c;
  for (int32_t k = 1; k <= run.NFASE - 1; ++k) {
    const DayAndMonth from = run.stageDate(k), to = run.stageDate(k + 1);
    rt.units.write(unit, STAGE_LINE_LAYOUT, from.day, from.month, to.day, to.month, TAB, s.SSSREG(k), TAB, s.SOMDEF(k), TAB,
                   s.FASETA(k), TAB, s.FASETM(k), TAB, s.FASEPRE(k), TAB, s.VARRESERV(k), TAB,
                   s.VARASC(k));
    c.add(s, k);
  }
  c.STOTS(6) = s.VARRESERV(run.NFASE - 1) - run.pass.initialWater;
  writeTotals(rt, unit, c);
}

void writeMonthTable(SeasonRun& run) {
  Runtime& rt = run.rt;
  const IntervalSums& s = run.pass.months;
  const int32_t unit = kMonthSummaryUnit;
  rt.units.write(unit, MONTH_HEADING_LAYOUT, TAB, TAB, TAB, TAB, TAB, TAB, TAB);
  rt.units.write(unit, INITIAL_WATER_LAYOUT, TAB, TAB, TAB, TAB, TAB, TAB, run.pass.initialWater);
  TableColumns c;
  for (int32_t j = 1; j <= run.LMESES - 1; ++j) {
    // The name table starts at month MESINI: with MESINI 10 and a season starting in November, j =
    // 1 gives index 2, the second name.
    const int32_t m = wrapMonth(j + run.IMMES0 - run.data.calendar.MESINI);
    const std::string name = run.data.calendar.MES(m);
    rt.units.write(unit, MONTH_LINE_LAYOUT, name, TAB, s.SSSREG(j), TAB, s.SOMDEF(j), TAB,
                   s.FASETA(j), TAB, s.FASETM(j), TAB, s.FASEPRE(j), TAB, s.VARRESERV(j), TAB,
                   s.VARASC(j));
    c.add(s, j);
  }
  c.STOTS(6) = s.VARRESERV(run.LMESES - 1) - run.pass.initialWater;
  writeTotals(rt, unit, c);
}

}  // namespace

void OUTPUTPERIODO(int32_t N, std::span<const int32_t> B, int32_t D, IntervalSums& s,
                   const StretchTotals& t) {
  int32_t& K = s.KL;
  // K stops at N - 1, the last interval, which is never closed here. One call moves on by one
  // interval at most, so stretches must not jump over a whole interval.
  if (K + 1 < N && D >= boundary(B, K + 1)) {
    if (t.IFLAGK == 0) {
      // Every depth the given calendar applied in the interval, a fraction's
      // included; a refill applies no depth.
      const int32_t last = std::min(t.calendar.NREGPR, kMaxGivenIrrigations);
      for (int32_t i = 1; i <= last; ++i) {
        const int32_t day = t.calendar.NDREGA(i);
        if (day >= boundary(B, K) && day < boundary(B, K + 1) && t.given.VOLAPL(i) > 0.0f)
          s.SSSREG(K) += t.given.VOLAPL(i);
      }
    }
    // The water at this stretch's start is also the water at the end of the interval being closed,
    // so it is stored before K moves on.
    s.VARRESERV(K) = t.VOLARMAZ;
    ++K;
  }
  const float percolation = t.water.SSAVIT + t.water.EXCESS;
  s.SOMDEF(K) += percolation - s.SAVIT;
  float listed = 0.0f;
  for (int32_t i = 1; i <= t.list.NCONT; ++i) listed += t.list.REGA(i);
  // The list covers the climate period so far: if it grows from 20 to 35 mm between two calls,
  // only 15 mm are added.
  if (t.IFLAGK == 1) s.SSSREG(K) += listed - s.countedDepth;
  s.FASETA(K) += t.water.SEASON_ETA - s.ANTETA;
  s.FASETM(K) += t.SEASON_ETM - s.ANTETM;
  s.FASEPRE(K) += t.SOMP - s.ANTPRE;
  s.VARASC(K) += t.water.ASCCAP - s.ANTASC;
  // The marks move only after the differences are taken; set earlier, they would cancel the
  // growth.
  s.ANTETA = t.water.SEASON_ETA;
  s.ANTETM = t.SEASON_ETM;
  s.ANTPRE = t.SOMP;
  s.ANTASC = t.water.ASCCAP;
  if (t.IFLAGK == 1) s.countedDepth = listed;
  s.SAVIT = percolation;
}

void stageAndMonthTables(SeasonRun& run, bool writeFiles) {
  SeasonPass& pass = run.pass;
  if (run.MENUGR == kSchemeFixedDates) {
    bookRemainingGivenDepth(pass.stages, pass.given.SVOL);
    bookRemainingGivenDepth(pass.months, pass.given.SVOL);
  }
  pass.stages.VARRESERV(pass.stages.KL) = pass.state.R0;
  pass.months.VARRESERV(pass.months.KL) = pass.state.R0;
  if (!writeFiles) return;
  writeStageTable(run);
  writeMonthTable(run);
}

}  // namespace zorval
