/*
 * Turns the state left by a finished season pass into its closing results. seasonEndResults drives
 * the steps in a fixed order: graph lines, the closing of the daily requirement table, the water
 * budget, the evapotranspiration ratio with the yield loss, and last the peak flow. The steps
 * share the requirement tables and CONSUM, which the table closing updates before the peak search
 * reads them. A quiet run still computes the ratio, the loss and the flow, but skips the graph
 * lines and the report lines written here.
 */
#include "balance/season_results_steps.h"

#include "common/calendar.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

constexpr int32_t R = kResultsReportUnit;

constexpr const char* GIVEN_TITLE_SCREEN_LAYOUT = "(12X,'CARACTERISTICAS DA REGA:',/,/,/)";
constexpr const char* EVAPOTRANSPIRATION_LAYOUT =
    "(1X,'EVAPOTRANSPIRAÇÃO ACUMULADA DURANTE O PERIODO DE REGA:',/,/,"
    "1X,'Evapotranspiração máxima (ETm) =',F6.1,' mm',/,"
    "1X,'       \"        cultural (ETc) =',F6.1,' mm',/,/,/,"
    "1X,'RELAÇÃO ENTRE AS EVAPOTRANSPIRAÇÕES CULTURAL E MAXIMA :',/,/,"
    "1X,'                      ETc/ETm  =',F6.3)";
constexpr const char* YIELD_LOSS_LAYOUT =
    "(/,/,1X,'QUEBRA DE PRODUÇÃO DEVIDA AO ESQUEMA DE REGA ESCOLHIDO',/,/,"
    "8X,'                Ky*(1-ETc/ETm) =',F5.1,'%')";
constexpr const char* PEAK_TEN_DAY_LAYOUT =
    "(/,/,1X,'NECESSIDADES NO PERIODO DE PONTA :',/,/,"
    "1X,'       Caudal fictício contínuo =',F6.3,' l/s/ha (',F5.2,' mm/dia)',/,/,"
    "1X,'       calculado para o ',I1,'º decendio do mês ',I2)";
constexpr const char* PEAK_INTERVAL_LAYOUT =
    "(/,/,1X,'NECESSIDADES NO PERIODO DE PONTA :',/,/,"
    "1X,'       Caudal fictício contínuo =',F6.3,' l/s/ha  (',F5.2,' mm/dia)',/,"
    "1X,'       calculado para a rega de ',I2,'/',I2,' e para um intervalo de ',F5.1,' dias')";
constexpr const char* PEAK_SINGLE_LAYOUT =
    "(/,/,1X,'NECESSIDADES NO PERIODO DE PONTA :',/,/,"
    "1X,'Caudal fictício contínuo =',F6.3,' l/s/ha  (',F5.2,' mm/dia)',/,"
    "1X,'Como só existe uma rega, o cálculo é feito com b ase no intervlo',/,"
    "1X,'entre o dia da rega e o final do período de rega.')";

// Ten-day position 1..36 of a day number of the water year.
int32_t tenDayPosition(int32_t dayNumber, const CALENDAR_TABLES& calendar) {
  const DayAndMonth d = dateOf(calendar, dayNumber);
  return tenDayColumn(d.day, d.month, calendar.MESINI);
}

}  // namespace

// Only the number of changing intervals is returned, not their position; completePeriodLines
// relies on them being the first ones, as the event list does.
int32_t rootGrowthIntervals(const CROP_PARAMETERS& crop) {
  int32_t NG = 0;
  for (int32_t j = 1; j <= crop.NFASE - 1; ++j)
    if (crop.PROFRA(j) != crop.PROFRA(j + 1)) ++NG;
  return NG;
}

// Gives the moisture at three levels of stored water: RU, RFU and none. HUMIDA does the conversion
// for a real root depth; a depth of practically zero takes the top layer's own values instead.
LineMoisture lineMoisture(const SOIL_PROFILE& soil, const CROP_PARAMETERS& crop, float depth,
                          float RU, float RFU) {
  LineMoisture m;
  if (depth < 1e-5f) {
    // A crop sown without roots: the top layer, as the initial moisture is taken.
    const float keptFraction = (100.0f - crop.RENDOP(1)) / 100.0f;
    m.DESCC = soil.CC(1);
    // RENDOP is a percentage of the range between CE and CC. With RENDOP(1) = 40, CC = 30 and CE =
    // 10 the kept fraction is 0.6 and the result 10 + 0.6 * 20 = 22.
    m.DESHLRFU = soil.CE(1) + keptFraction * (soil.CC(1) - soil.CE(1));
    m.DESCE = soil.CE(1);
    return m;
  }
  m.DESCC = HUMIDA(soil, depth, RU);
  m.DESHLRFU = HUMIDA(soil, depth, RFU);
  m.DESCE = HUMIDA(soil, depth, 0.0f);
  return m;
}

// Points 1 to NL come from the events, and DESRU and DESRFU must already hold their values there.
// One point per later stage date follows. With NFASE = 5, NG = 2 and NL = 60, stages 4 and 5
// become points 61 and 62, and NPERL is 62.
void completePeriodLines(PERIOD_LINES& lines, int32_t NL, const SeasonEvents& events,
                         const LineDepths& DESPRO, const CROP_PARAMETERS& crop,
                         const SOIL_PROFILE& soil, const STAGE_WATER_LIMITS& limits, float PROFLI) {
  const int32_t NG = rootGrowthIntervals(crop);
  lines.NPERL = NL + (crop.NFASE - NG - 1);
  const bool moisture = soil.IDADSO > kSoilAvailableWater;
  for (int32_t P = 1; P <= NL; ++P) {
    lines.NPERIODOS(P) = events.NPERID(P);
    if (!moisture) continue;
    const LineMoisture m = lineMoisture(soil, crop, DESPRO(P), lines.DESRU(P), lines.DESRFU(P));
    lines.DESCC(P) = m.DESCC;
    lines.DESHLRFU(P) = m.DESHLRFU;
    lines.DESCE(P) = m.DESCE;
  }
  for (int32_t K = NG + 2; K <= crop.NFASE; ++K) {
    const int32_t L = NL + (K - NG - 1);
    lines.NPERIODOS(L) = crop.JULAN(K);
    lines.DESRU(L) = limits.RUTIL(K);
    lines.DESRFU(L) = limits.RFUTIL(K);
    if (!moisture) continue;
    // Roots are not followed below PROFLI, so a deeper stage depth is cut to it before the
    // moisture is worked out.
    const float depth = crop.PROFRA(K) > PROFLI ? PROFLI : crop.PROFRA(K);
    const LineMoisture m = lineMoisture(soil, crop, depth, limits.RUTIL(K), limits.RFUTIL(K));
    lines.DESCC(L) = m.DESCC;
    lines.DESHLRFU(L) = m.DESHLRFU;
    lines.DESCE(L) = m.DESCE;
  }
}

void closeDailyRequirementTable(Runtime& rt, RequirementTables& tables,
                                const RequirementContext& ctx, SEASON_REQUIREMENTS& requirements,
                                int32_t lastStageDay, int32_t NREGTOT) {
  // The other time steps do not register their irrigations through SOMREG, and a season without
  // irrigations has opened no period, so neither has anything to close.
  if (ctx.ITEMPO != kDailyStep || NREGTOT < 1) return;
  int32_t d = DECDEF(lastStageDay);
  int32_t IME = monthPosition(tables.IMK, ctx.calendar.MESINI);
  if (d == 3) {
    d = 1;
    IME += 1;
  }
  SOMREG(rt, tables, ctx, requirements, IME, d, tables.IDI(1), tables.REGA(1));
}

void announceGivenIrrigations(Runtime& rt, int32_t MENUGR, int32_t NREGPR) {
  if (MENUGR != kSchemeFixedDates) return;
  // The counts that get the title recur every 15, so 13 or 28 given irrigations write it and 20 do
  // not.
  const bool titled = (NREGPR >= 12 && NREGPR <= 15) || (NREGPR >= 27 && NREGPR <= 30) ||
                      (NREGPR >= 42 && NREGPR <= 45);
  if (titled) rt.units.write(kScreenUnit, GIVEN_TITLE_SCREEN_LAYOUT);
}

// The loss is a fraction, not a percentage: RKY = 1.1 and a ratio of 0.8 give 0.22 before
// wholeYieldAtMost is applied. A factor of zero or less means no loss.
float yieldLoss(float RKY, float ratio) { return RKY > 0.0f ? wholeYieldAtMost(RKY * (1.0f - ratio)) : 0.0f; }

// Compares daily rates rather than depths because the periods differ in length: 44 mm over 11 days
// is 4.0 mm/day and loses to 42 mm over 10 days at 4.2. The strict comparison keeps the earliest
// period on a tie, and a season with no requirement returns first with a rate of 0.
int32_t peakTenDayPeriod(const SEASON_REQUIREMENTS& requirements, int32_t IANK,
                         const CALENDAR_TABLES& calendar, int32_t first, int32_t last,
                         float& rate) {
  rate = 0.0f;
  int32_t peak = first;
  for (int32_t T = first; T <= last; ++T) {
    const float perDay = requirements.CONSUM(IANK, T) / static_cast<float>(calendar.IDEC(T));
    if (perDay > rate) {
      rate = perDay;
      peak = T;
    }
  }
  return peak;
}

void seasonEndResults(Runtime& rt, const SeasonEndInputs& in, RequirementTables& tables,
                      const RequirementContext& ctx, SeasonEndOutputs out) {
  SEASON_REQUIREMENTS& requirements = out.requirements;
  SEASON_TOTALS& totals = out.totals;
  PERIOD_LINES& lines = out.lines;
  float& QUEBRA = out.QUEBRA;
  float& CAUDA0 = out.CAUDA0;
  const bool loud = ctx.ISEQUE == 0;
  const CROP_PARAMETERS& crop = in.crop;
  const int32_t lastStageDay = crop.JULAN(crop.NFASE);

  if (loud)
    completePeriodLines(lines, in.NL, in.events, in.DESPRO, crop, in.soil, in.limits, in.PROFLI);
  // Has to run before the peak search, which reads the columns of CONSUM, and before SOMT is used
  // for a single irrigation.
  closeDailyRequirementTable(rt, tables, ctx, requirements, lastStageDay, in.NREGTOT);
  announceGivenIrrigations(rt, ctx.MENUGR, in.NREGPR);
  PART1(rt, in.budget, tables, ctx, requirements);

  totals.SEASON_ETA_ETM = totals.SEASON_ETA / totals.SEASON_ETM;
  if (loud) {
    SALTAS(rt);
    rt.units.write(R, EVAPOTRANSPIRATION_LAYOUT, totals.SEASON_ETM, totals.SEASON_ETA,
                   totals.SEASON_ETA_ETM);
  }
  QUEBRA = yieldLoss(crop.RKY, totals.SEASON_ETA_ETM);
  // The layout prints one decimal, so a loss of 0.05% or less is left out instead of appearing as
  // about 0.0%.
  if (loud && QUEBRA * 100.0f > 0.05f) rt.units.write(R, YIELD_LOSS_LAYOUT, QUEBRA * 100.0f);

  // Peak-period requirement, mm/day.
  const IrrigationPeak& peak = in.peak;
  float CAUDAL = peak.CAUDAL;
  const int32_t firstPeriod = tenDayPosition(crop.JULAN(1), ctx.calendar);
  const int32_t lastPeriod = tenDayPosition(lastStageDay, ctx.calendar);
  float tenDayRate = 0.0f;
  const int32_t peakPeriod =
      peakTenDayPeriod(requirements, ctx.IANK, ctx.calendar, firstPeriod, lastPeriod, tenDayRate);
  // Scheme 6 takes its peak from the ten-day requirements; the other schemes keep the rate that
  // came in with the peak.
  if (ctx.MENUGR == kSchemeGlobalNeeds) CAUDAL = tenDayRate;
  const bool computedScheme = ctx.MENUGR == kSchemeMaximumYield || ctx.MENUGR == kSchemeThresholds ||
                              ctx.MENUGR == kSchemeNoIrrigation || ctx.MENUGR == kSchemeGlobalNeeds;
  // One irrigation has no interval to a second one, so the season's depth is spread over the days
  // from it to NATEFI days before the last stage date. With last day 250, NATEFI = 10, REGANT =
  // 200 and SOMT = 60 the interval is 40 days and the rate 1.5 mm/day. An interval of zero or less
  // leaves the earlier rate in place.
  if (computedScheme && in.NREGTOT == 1) {
    const float interval = static_cast<float>(lastStageDay - in.NATEFI) - peak.REGANT;
    if (interval > 0.0f) CAUDAL = tables.SOMT / interval;
  }

  // Flow, l/s/ha.
  CAUDAL *= kMmPerDayToLitresPerSecondPerHectare;
  // CAUDA0 comes in with a value and is only ever raised, so the column stored next may hold a
  // larger flow than this season's own.
  if (CAUDAL > CAUDA0) CAUDA0 = CAUDAL;
  requirements.CONSUM(ctx.IANK, kPeakFlowColumn) = CAUDA0;

  // Peak lines: only where the depth is a day's worth of water (scheme 6 and
  // depth rule 4 of scheme 2, or a fixed depth below the largest mark).
  const bool dayDepthRule =
      (ctx.MENUGR == kSchemeThresholds || ctx.MENUGR == kSchemeGlobalNeeds) && in.DOTVOL > 0.0f &&
      in.DOTVOL < kLargestDepthMark;
  // The flow is already stored in CONSUM here, so leaving early drops nothing but report lines.
  if (!loud || !dayDepthRule || peak.IPONT2 == lastStageDay || CAUDAL < 0.005f ||
      peak.IPONT1 == peak.IPONT2)
    return;
  // Back to a depth: litres per second times 86400 seconds, over the 10000 square metres of a
  // hectare, where one litre per square metre is 1 mm. A flow of 0.5 l/s/ha gives 4.32 mm/day.
  const float mmPerDay = CAUDAL * 24.0f * 3600.0f / 10000.0f;
  rt.units.write(R, PEAK_TEN_DAY_LAYOUT, CAUDAL, mmPerDay, tenDayOfIndex(peakPeriod), monthOfTenDay(peakPeriod));
  if (in.NREGTOT > 1) {
    // The line names the irrigation that opened the peak interval. When no
    // interval between two irrigations of more than a day set a peak (scheme
    // 6 irrigating every day), there is no such irrigation to name, and the
    // single-irrigation text would say what is not so: the ten-day line
    // above stands alone.
    if (peak.IPONT1 <= 0 || peak.RPONT2 - peak.RPONT1 <= 0.0f) return;
    int32_t day = 0, month = 0;
    INVJUL(day, month, peak.IPONT1, ctx.calendar);
    rt.units.write(R, PEAK_INTERVAL_LAYOUT, CAUDAL, mmPerDay, day, month,
                   peak.RPONT2 - peak.RPONT1);
  } else {
    rt.units.write(R, PEAK_SINGLE_LAYOUT, CAUDAL, mmPerDay);
  }
}

}  // namespace zorval
