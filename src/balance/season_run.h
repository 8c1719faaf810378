#pragma once
// The working state of one call of the season balance: what stays fixed for
// the call, and what a pass over the season carries from event to event. The
// driver, the period step, the stage and month sums and the end-of-season
// results all work on it.

#include <cstdint>

#include "balance/balhid.h"
#include "balance/given_calendar.h"
#include "balance/period_balance.h"
#include "balance/requirement_tables.h"
#include "balance/restriction_book.h"
#include "balance/season_events.h"
#include "balance/soil_crop_context.h"
#include "common/dates.h"

namespace zorval {

// The seven water terms of the stage or month tables, one entry per stage
// (1..5) or month of the season (1..12), mm, with the running values they are
// the growth of.
struct IntervalSums {
  FArray<float, 12> SSSREG{};     // irrigation applied
  FArray<float, 12> SOMDEF{};     // deep percolation
  FArray<float, 12> FASETA{};     // actual evapotranspiration
  FArray<float, 12> FASETM{};     // maximum evapotranspiration
  FArray<float, 12> FASEPRE{};    // rain
  FArray<float, 12> VARRESERV{};  // total soil water at the interval's end
  FArray<float, 12> VARASC{};     // capillary rise
  int32_t KL = 1;                 // the interval the next stretch is added to
  float SAVIT = 0.0f;             // SSAVIT + EXCESS at the previous call
  float ANTETA = 0.0f;
  float ANTETM = 0.0f;
  float ANTPRE = 0.0f;
  float ANTASC = 0.0f;
  // The depth of the climate period's computed irrigations already added: a
  // depth given later on a day already listed joins that day's entry, and
  // still counts.
  float countedDepth = 0.0f;
};

// The state of one pass over the season.
struct SeasonPass {
  // Reserve and the lines of the current stretch.
  ReserveState state;         // R0, X, KFLAG, RS, HUMBAI
  BalanceLines lines;         // JULAN1, RMAX0, DECLCI, RMIN0, DECLBA
  WaterTotals water;          // SEASON_ETA, SSAVIT, EXCESS, ASCCAP
  PeriodIrrigationList list;  // NODIRE, REGA, NCONT of the current climate period
  IrrigationPeak peak;        // computed irrigations: previous one and peak rate
  GivenCalendarPass given;    // given calendar: IREG, SVOL, VOLAPL, peak
  StageThresholds thresholds; // SOLEIR, PERREG, PERROP, HUMMIN of stage J

  // Stage J and its rates.
  int32_t J = 0;
  int32_t NDFASE = 0;
  float TAXRAIZ = 0.0f;
  float PROFJ = 0.0f;
  float DPFASE = 0.0f;
  float UMPFASE = 0.0f;

  // Root front and the water limits at the start (A) and end (B) of the stretch.
  float PROFA = 0.0f, RUA = 0.0f, RFA = 0.0f;
  float PROFB = 0.0f, RUB = 0.0f, RFB = 0.0f;
  int32_t LCAM = 1;
  int32_t LIMRAIZ = 0;

  // The current climate period.
  int32_t period = 0;         // index of the next period to begin
  float ETM = 0.0f;           // mm/day
  float GG = 0.0f;            // capillary-rise rate, mm/day
  float rain = 0.0f;          // rain rate of the period, mm/day

  // Season sums of the period step.
  float SOMP = 0.0f;          // rain
  float computedDepth = 0.0f; // depths of the computed irrigations
  int32_t NREGTOT = 0;        // computed irrigations, counted at period ends
  int32_t NCONT0 = 0;         // NCONT at the start of the stretch
  int32_t NPL = 1;            // period lines written
  float initialWater = 0.0f;  // total water of the profile at the start

  // Stage and month sums.
  IntervalSums stages;
  IntervalSums months;
};

// Everything one call works with.
struct SeasonRun {
  SeasonRun(Runtime& r, const SeasonData& d, SeasonCall& c, SeasonBlocks& b, SeasonOutcome& o);

  Runtime& rt;
  const SeasonData& data;
  SeasonCall& call;
  SeasonBlocks& blocks;
  SeasonOutcome& outcome;

  int32_t MENUGR = 0;        // the scheme in use (1..6)
  int32_t MENUGR0 = 0;       // the scheme of the call, kept while a final pass runs as another
  int32_t NFASE = 0;
  FArray<int32_t, 13> IPOIMES{};  // first day of each month of the season
  int32_t LMESES = 1;        // months of the season + 1
  int32_t IMMES0 = 0;        // calendar month of JULAN(1)
  RequirementTables tables;  // the requirement tables: monthly sums over the call, the rest per pass
  SeasonEvents events;
  int32_t NG = 0;            // stage intervals over which the roots grow
  int32_t firstLayer = 1;    // layer that holds PROFRA(1)
  float HUMINI0 = 0.0f;      // initial moisture of the moisture curve, %
  FArray<float, 376> DESPRO{};  // root depth of each period line, m
  RestrictionBook book;      // a copy of the restrictions, used up over the call
  SoilCropContext soil;
  CurveSink sink;

  SeasonPass pass;

  const FArray<int32_t, 6>& JULAN() const { return data.crop.JULAN; }
  // The date stage k shows: a harvest on the day after the calendar's last
  // shows as the crop file writes it.
  DayAndMonth stageDate(int32_t k) const {
    return stageDateShown(data.crop.JULAN(k), {data.crop.ID(k), data.crop.IMF(k)}, data.calendar);
  }
  float RUTILlast() const { return data.limits.RUTIL(NFASE); }
  bool finalRun() const { return call.IKCINI >= kFinalRun; }
  // RU of the root zone on a day, along the current lines.
  float ruOn(float day) const { return pass.lines.RU(day - static_cast<float>(pass.lines.JULAN1)); }
  // Total water of the profile down to the deepest root zone: the reserve and
  // what the fill fraction holds in the soil the roots have not reached.
  float totalWater(float day) const {
    return pass.state.R0 + (RUTILlast() - ruOn(day)) * pass.state.HUMBAI;
  }
};

}  // namespace zorval
