/*
 * Prints the season's water budget and stores its total requirement. PART1 first reports by
 * scheme: supplied and lost volumes with the efficiency for a given calendar, otherwise the
 * monthly requirements. It then puts SOMT in the season-total column of row IANK, and last prints
 * the reserves and the water gained and lost. A pass with ISEQUE other than 0 prints nothing but
 * still sums and stores, so that work must stay outside the tests on loud.
 */
#include "balance/water_budget.h"

#include <string>

#include "common/screen.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

constexpr const char* SUPPLIED_LAYOUT =
    "(/,1X,'Volume fornecido no período de rega -------------> ',F6.1,' mm')";
constexpr const char* LOST_GIVEN_LAYOUT =
    "(1X,'Volume perdido por excesso de água na rega ------> ',F6.1,' mm')";
constexpr const char* EFFICIENCY_LAYOUT =
    "(1X,'Eficiência de rega ------------------------------> ',F6.1,' %',/)";
// The same line when nothing was supplied: the field holds a dash.
constexpr const char* EFFICIENCY_NONE_LAYOUT =
    "(1X,'Eficiência de rega ------------------------------> ',A6,' %',/)";
constexpr const char* MONTHLY_TITLE_LAYOUT = "(1X,'NECESSIDADES DE REGA MENSAIS :',/)";
constexpr const char* MONTH_LAYOUT = "(1X,A3,' ===>',F6.1,' mm')";
constexpr const char* CONSUMED_LAYOUT =
    "(/,1X,'Volume consumido no período de rega : ',F6.1,' mm')";
// The $ leaves the title's line open; the slash that opens the next layout written ends it.
constexpr const char* BUDGET_TITLE_LAYOUT =
    "(1X,'VARIAÇÃO DOS VOLUMES HIDRICOS DURANTE O PERIODO DE REGA: ',$)";
constexpr const char* RFU_START_LAYOUT =
    "(/,1X,'Reserva facilmente utilizável no inicio da rega -> ',F6.1,' mm')";
constexpr const char* RFU_END_LAYOUT =
    "(1X,'Reserva facilmente utilizável no final da rega --> ',F6.1,' mm')";
constexpr const char* RU_START_LAYOUT =
    "(/,1X,'Reserva utilizável no inicio do período de rega -> ',F6.1,' mm')";
constexpr const char* RU_START_UPPER_LAYOUT =
    "(/,1X,'Reserva utilizável no inicio (cam. superficial) -> ',F6.1,' mm')";
constexpr const char* RU_START_LOWER_LAYOUT =
    "(1X,'Reserva utilizável no inicio (cam. inferiores) --> ',F6.1,' mm')";
constexpr const char* RU_END_LAYOUT =
    "(1X,'Reserva utilizável no final da rega -------------> ',F6.1,' mm')";
constexpr const char* LOST_LAYOUT =
    "(/,1X,'Volume perdido por excesso de água na rega ------> ',F6.1,' mm')";
constexpr const char* RAIN_LAYOUT =
    "(/,1X,'Precipitação acumulada durante o período de rega-> ',F6.1,' mm')";
constexpr const char* RAIN_LOST_LAYOUT =
    "(1X,'    \"       em execsso   \"     \"   \"     \"   \"  -> ',F6.1,' mm')";
constexpr const char* ETA_LAYOUT =
    "(/,1X,'Evapotransp. acumulada durante o período de rega-> ',F6.1,' mm')";
constexpr const char* CAPILLARY_LAYOUT =
    "(/,1X,'Ascensão capilar durante o período de rega ------> ',F6.1,' mm')";

constexpr int32_t R = kResultsReportUnit;

// A sum in its layout's F6.1 field, widened just enough when six columns
// cannot hold it: a wet season's rain or percolation may pass 9999.9 mm on
// data the readers accept, and a field of asterisks would hide it. The field
// ends its line after the arrow's blank, so a wider field moves nothing else.
void writeSum(Runtime& rt, const char* layout, float value) { rt.units.write(R, layout, widened(value)); }

}  // namespace

// Share of the supplied depth that was not lost, in percent: 200 mm supplied and 30 mm lost give
// 85. With nothing supplied it returns false before the division and leaves efficiency as it was.
bool irrigationEfficiency(float SVOL, float EXCESS, float& efficiency) {
  if (SVOL == 0.0f) return false;
  efficiency = 100.0f * (SVOL - EXCESS) / SVOL;
  return true;
}

void PART1(Runtime& rt, const SeasonBudget& b, RequirementTables& tables,
           const RequirementContext& ctx, SEASON_REQUIREMENTS& requirements) {
  const bool loud = ctx.ISEQUE == 0;
  if (ctx.MENUGR == kSchemeFixedDates) {
    if (loud) {
      writeSum(rt, SUPPLIED_LAYOUT, b.SVOL);
      writeSum(rt, LOST_GIVEN_LAYOUT, b.EXCESS);
      float efficiency = 0.0f;
      // The dash is padded to the six characters of A6, the usual width of the number, so the %
      // sign keeps its column.
      if (irrigationEfficiency(b.SVOL, b.EXCESS, efficiency))
        writeSum(rt, EFFICIENCY_LAYOUT, efficiency);
      else
        rt.units.write(R, EFFICIENCY_NONE_LAYOUT, "     -");
    }
  } else {
    const bool requirementScheme =
        ctx.MENUGR == kSchemeMaximumYield || ctx.MENUGR == kSchemeThresholds || ctx.MENUGR == kSchemeGlobalNeeds;
    if (requirementScheme && loud) {
      SALTAD(rt);
      SALTAS(rt);
      rt.units.write(R, MONTHLY_TITLE_LAYOUT);
    }
    // Runs in quiet passes too, since a daily run gets its season total here: months of 30 and 50
    // mm add 80 to what SOMT held on entry.
    for (int32_t I = 1; I <= 12; ++I) {
      if (tables.SOMM(I) <= 0.0f) continue;
      if (ctx.MENUGR != kSchemeNoIrrigation && loud)
        rt.units.write(R, MONTH_LAYOUT, ctx.calendar.MES(I), widened(tables.SOMM(I)));
      // Ten-day and monthly runs already hold the season's sum.
      if (ctx.ITEMPO == kDailyStep) tables.SOMT += tables.SOMM(I);
    }
    if (loud && ctx.MENUGR != kSchemeNoIrrigation) writeSum(rt, CONSUMED_LAYOUT, tables.SOMT);
  }

  // ISECUL 1 overwrites the row's total and other values add to it, so 300 mm followed by 120 mm
  // end as 420. The call with 1 has to come first, or it wipes what was added.
  if (ctx.ISECUL == 1)
    requirements.CONSUM(ctx.IANK, kSeasonTotalColumn) = tables.SOMT;
  else
    requirements.CONSUM(ctx.IANK, kSeasonTotalColumn) += tables.SOMT;

  if (!loud) return;
  SALTAD(rt);
  SALTAS(rt);
  rt.units.write(R, BUDGET_TITLE_LAYOUT);
  // The easily used water is what lies above its lower limit. At the end that limit is read off
  // its line at X: RMIN0 40, DECLBA 0.2 and X 100 give 60, so a reserve of 90 leaves 30 mm. A
  // reserve below the limit prints as 0.
  const float RFU0 = b.R00 - b.RFUTIL1;
  const float RFU1 = b.R0 - (b.RMIN0 + b.DECLBA * b.X);
  writeSum(rt, RFU_START_LAYOUT, RFU0 > 0.0f ? RFU0 : 0.0f);
  writeSum(rt, RFU_END_LAYOUT, RFU1 > 0.0f ? RFU1 : 0.0f);
  // Roots that do not grow: the soil below them takes no part in the season.
  if (b.RUTILlast > b.RUTIL1 - 0.001f && b.RUTILlast < b.RUTIL1 + 0.001f) {
    writeSum(rt, RU_START_LAYOUT, b.R00);
  } else {
    writeSum(rt, RU_START_UPPER_LAYOUT, b.R00);
    // HUMINI acts as a fraction of the capacity that root growth adds: 0.5 of 60 mm gives 30 mm.
    writeSum(rt, RU_START_LOWER_LAYOUT, b.HUMINI * (b.RUTILlast - b.RUTIL1));
  }
  writeSum(rt, RU_END_LAYOUT, b.R0);
  writeSum(rt, LOST_LAYOUT, b.EXCESS);
  writeSum(rt, RAIN_LAYOUT, b.SOMP);
  writeSum(rt, RAIN_LOST_LAYOUT, b.SSAVIT);
  writeSum(rt, ETA_LAYOUT, b.SEASON_ETA);
  writeSum(rt, CAPILLARY_LAYOUT, b.ASCCAP);
  SALTAD(rt);
}

}  // namespace zorval
