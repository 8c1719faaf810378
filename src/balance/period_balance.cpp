#include "balance/period_balance.h"

#include <algorithm>
#include <cmath>

#include "balance/step_guard.h"
#include "common/runtime.h"
#include "common/soil_water.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

namespace {

constexpr float kNoValue = -1.0f;

// Water held in the root zone at a moisture (%) on a real day number.
float waterAtMoisture(const CurveSink& sink, float moisture, float day) {
  return RESERV(sink.soil.profile, moisture, sink.soil.rootDepthOn(day));
}

// The walk of one stretch. The steps follow the order in which the balance
// has always taken them; each state below names the step it stands for.
class ComputedPeriod {
 public:
  ComputedPeriod(const PeriodStretch& s, const StageThresholds& th, const ComputedIrrigationRules& ru,
                 const PeriodBooks& books)
      : s_(s), th_(th), ru_(ru), books_(books), st_(books.state), to_(books.totals), li_(books.list),
        pk_(books.peak), bk_(books.book), sk_(books.sink), L_(s_.lines) {}

  void run();

 private:
  enum class Step { Deplete, AttemptTests, Attempt, Refused, BelowLimit, Irrigate, AfterIrrigation, Done };

  Step start();
  Step deplete();
  Step attemptTests();
  Step attempt();
  Step refused();
  Step belowLimit();
  Step irrigate();
  Step afterIrrigation();

  float xEnd() const { return static_cast<float>(s_.DIA1 - L_.JULAN1); }
  float moment() const { return static_cast<float>(L_.JULAN1) + st_.X; }
  void endAtPeriodEnd() {
    to_.SEASON_ETA += s_.ETM * DME_;
    st_.KFLAG = 0;
    st_.X = xEnd();
  }
  float targetReserve() const;
  void straightToEnd();

  PeriodStretch s_;  // its rates follow the soil below when an overfill wets it
  const StageThresholds& th_;
  const ComputedIrrigationRules& ru_;
  const PeriodBooks books_;  // the books below, handed on whole to the sub-step walk
  ReserveState& st_;
  WaterTotals& to_;
  PeriodIrrigationList& li_;
  IrrigationPeak& pk_;
  RestrictionBook& bk_;
  CurveSink& sk_;
  const BalanceLines& L_;

  bool firstDay_ = false;  // an attempt on the season's first day, before any depletion
  bool noWaterHere_ = false;  // the irrigation due at this moment had nothing to give
  bool seasonStartTried_ = false;  // an irrigation has been tried at the season's first moment
  int32_t IREGLI_ = 0;
  float DME_ = 0.0f;       // time left in the stretch
  float RMAX_ = 0.0f;      // RU at the stretch end
  float RMIN_ = 0.0f;      // highest threshold in force at the stretch end
  float RF_ = 0.0f;        // reserve at the stretch end at the net rate
  float RHUM_ = 0.0f, RHU0_ = 0.0f, RHUI_ = 0.0f, RHUP_ = 0.0f;  // water at HUMMIN
  float DX_ = 0.0f;        // the current moment
  float RU1_ = 0.0f;       // RU at the moment the threshold was met
  float RT0_ = 0.0f;       // reserve before the irrigation
  float RAZ_ = 1.0f;       // ETa/ETm at the irrigation
  float R_ = 0.0f;         // reserve after the irrigation
};

void ComputedPeriod::run() {
  Step step = start();
  ProgressGuard progress(st_.X);
  while (step != Step::Done) {
    s_.followSoilBelow(st_.HUMBAI);
    if (progress.stalled(st_.steps, moment(), st_.X)) {
      // It cannot advance on its own: the rest of the period goes on the
      // straight line.
      straightToEnd();
      return;
    }
    switch (step) {
      case Step::Deplete: step = deplete(); break;
      case Step::AttemptTests: step = attemptTests(); break;
      case Step::Attempt: step = attempt(); break;
      case Step::Refused: step = refused(); break;
      case Step::BelowLimit: step = belowLimit(); break;
      case Step::Irrigate: step = irrigate(); break;
      case Step::AfterIrrigation: step = afterIrrigation(); break;
      case Step::Done: break;
    }
  }
}

ComputedPeriod::Step ComputedPeriod::start() {
  bk_.startPeriod(s_.DIA0, s_.DIA1);
  DME_ = static_cast<float>(s_.DIA1 - s_.DIA0);
  RMAX_ = L_.RU(xEnd());
  RMIN_ = L_.L(xEnd());
  if (th_.HUMMIN > 0.0f) {
    RHUM_ = waterAtMoisture(sk_, th_.HUMMIN, static_cast<float>(s_.DIA1));
    RHU0_ = waterAtMoisture(sk_, th_.HUMMIN, moment());
    RHUI_ = waterAtMoisture(sk_, th_.HUMMIN, static_cast<float>(L_.JULAN1));
    RHUP_ = waterAtMoisture(sk_, th_.HUMMIN, static_cast<float>(s_.DIA0));
  }
  if (st_.KFLAG == 1) st_.RS = L_.L(st_.X);

  // A reserve already at or under a threshold on the season's first day is
  // irrigated at once, before any depletion.
  if (s_.DIA0 == sk_.soil.JULAN(1)) {
    const float R = st_.R0;
    const bool under = R < L_.RMIN0 || (R == L_.RMIN0 && st_.KFLAG == 1) ||
                       R < th_.PERREG * L_.RMAX0 || R < RHU0_;
    const bool criterion =
        th_.PERROP < 0.0f || ru_.MENUGR == kSchemeMaximumYield || th_.PERREG * L_.RMAX0 > L_.RMIN0;
    if (under && criterion) {
      firstDay_ = true;
      // The ETa/ETm ratio of the moment, for the depth of one day of ETa.
      const float limit = L_.L(st_.X);
      RAZ_ = (R < limit && limit > 0.0f) ? R / limit : 1.0f;
      if (st_.KFLAG == 0) st_.RS = limit;
      DX_ = moment();
      return Step::AttemptTests;
    }
  }
  return Step::Deplete;
}

// Above the limit: straight depletion to the period end, or to the threshold.
ComputedPeriod::Step ComputedPeriod::deplete() {
  if (th_.PERREG > 0.0f || th_.HUMMIN > 0.0f) {
    RMIN_ = std::max(RMIN_, th_.PERREG * RMAX_);
    if (th_.HUMMIN > 0.0f) RMIN_ = std::max(RMIN_, RHUM_);
  }
  if (st_.KFLAG == 1) return Step::BelowLimit;

  RF_ = st_.R0 - s_.TAXSAI * DME_;
  const int32_t flag =
      RMAIS(s_.aboveLimit(s_.DIA1), RF_, RMAX_, RMIN_, st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
  if (flag == 1 || flag == 2) {
    endAtPeriodEnd();
    return Step::Done;
  }

  // Where the reserve meets the limit line.
  const float closing = s_.TAXSAI + L_.DECLBA;
  float x = xEnd();
  if (closing != 0.0f) x = (st_.R0 - L_.RMIN0 + s_.TAXSAI * st_.X) / closing;
  if (x < 0.00001f) {
    st_.R0 = RF_;
    endAtPeriodEnd();
    PLOT(sk_, static_cast<float>(s_.DIA1), RF_, kNoValue, kNoValue, kNoValue, kNoValue);
    return Step::Done;
  }

  // The threshold line to deplete to: the fraction of RU or the moisture line
  // when it lies above the limit where the reserve would meet the limit.
  x = std::min(x, xEnd());
  const float Lx = L_.L(x);
  float RMI0 = L_.RMIN0;
  float DECLB = L_.DECLBA;
  const bool aboveByFraction = th_.PERREG > 0.0f && th_.PERREG * L_.RU(x) > Lx;
  const bool aboveByMoisture =
      th_.HUMMIN > 0.0f &&
      waterAtMoisture(sk_, th_.HUMMIN, static_cast<float>(L_.JULAN1) + x) > Lx;
  if (aboveByFraction || aboveByMoisture) {
    if (th_.PERREG > 0.0f) {
      RMI0 = th_.PERREG * L_.RMAX0;
      DECLB = th_.PERREG * L_.DECLCI;
    } else {
      RMI0 = RHUI_;
      const int32_t span = s_.DIA1 - s_.DIA0;
      DECLB = span > 0 ? (RHUM_ - RHUP_) / static_cast<float>(span) : 0.0f;
    }
  }
  const ThresholdMeeting meet =
      RMEDIO(s_.aboveLimit(s_.DIA1), st_.R0, RMI0, DECLB, st_.X, sk_);
  to_.SEASON_ETA += s_.ETM * (meet.X1 - st_.X);
  st_.X = meet.X1;
  DME_ = meet.remaining;
  st_.RS = L_.L(st_.X);
  DX_ = moment();

  // Criteria 1 and 4 act only below the limit.
  if (!(th_.PERREG > 0.0f || th_.HUMMIN > 0.0f || th_.PERROP < 0.0f || ru_.MENUGR == kSchemeMaximumYield))
    return Step::BelowLimit;
  return Step::AttemptTests;
}

ComputedPeriod::Step ComputedPeriod::attemptTests() {
  RU1_ = L_.RU(st_.X);
  const float R = st_.R0;
  bool due = th_.PERREG * RU1_ >= R - 0.0001f || th_.PERROP < 0.0f || ru_.MENUGR == kSchemeMaximumYield;
  if (th_.HUMMIN > 0.0f && waterAtMoisture(sk_, th_.HUMMIN, DX_) > R - 0.0001f) due = true;
  return due ? Step::Attempt : Step::BelowLimit;
}

ComputedPeriod::Step ComputedPeriod::attempt() {
  noWaterHere_ = false;
  bk_.PASLIM(DX_);
  int32_t IFLREG = 0;
  if (firstDay_) {
    pk_.REGANT = DX_ - 1.0f;
    IFLREG = bk_.RESTRI(DX_, pk_.REGANT, pk_.ISREG, ru_.DOTVOL, IREGLI_);
    pk_.REGANT = DX_ + 1.0f;
    if (IFLREG == 0) {
      firstDay_ = false;
      return Step::Deplete;
    }
  } else {
    IFLREG = bk_.RESTRI(DX_, pk_.REGANT, pk_.ISREG, ru_.DOTVOL, IREGLI_);
  }
  if (DX_ >= static_cast<float>(sk_.soil.JULAN(sk_.soil.NFASE) - ru_.NATEFI)) IFLREG = 0;
  if (IFLREG == 1) {
    RT0_ = st_.R0;
    if (!firstDay_) RAZ_ = 1.0f;  // at or above the limit ETa = ETm
    return Step::Irrigate;
  }
  return Step::Refused;
}

// No water at the moment a threshold above the limit fired: the depletion goes
// on to the limit itself, or to the end of the restriction period that held
// the water back when a new one begins first.
ComputedPeriod::Step ComputedPeriod::refused() {
  if (!((th_.PERREG > 0.0f || th_.HUMMIN > 0.0f) && st_.R0 > L_.L(st_.X) + 0.00001f))
    return Step::BelowLimit;

  RMIN_ = L_.L(xEnd());
  const int32_t flag =
      RMAIS(s_.aboveLimit(s_.DIA1), RF_, RMAX_, RMIN_, st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
  if (flag == 1 || flag == 2) {
    endAtPeriodEnd();
    return Step::Done;
  }
  const WATER_RESTRICTIONS& w = bk_.restrictions;
  // Only an end still ahead: at the end itself the refusal has had its say.
  if (!noWaterHere_ && bk_.KLIM > 0 && bk_.KLIM <= w.NUMPER && w.IFIMLI(bk_.KLIM) + 1 <= s_.DIA1 &&
      static_cast<float>(w.IFIMLI(bk_.KLIM) + 1) > DX_ + 0.0001f) {
    const float t1 = static_cast<float>(w.IFIMLI(bk_.KLIM) + 1) - DX_;
    const float Rend = st_.R0 - s_.TAXSAI * t1;
    if (Rend >= L_.L(st_.X + t1)) {
      to_.SEASON_ETA += s_.ETM * t1;
      st_.X += t1;
      DX_ = moment();
      st_.R0 = Rend;
      RT0_ = Rend;
      RU1_ = L_.RU(st_.X);
      RAZ_ = 1.0f;
      // The straight fall up to this moment ends in a point of its own.
      PLOT(sk_, DX_, Rend, 0.0f, s_.ETM, 1.0f, s_.rain);
      return Step::Irrigate;
    }
  }
  const ThresholdMeeting meet = RMEDIO(s_.aboveLimit(s_.DIA1), st_.R0, L_.RMIN0, L_.DECLBA, st_.X, sk_);
  to_.SEASON_ETA += s_.ETM * (meet.X1 - st_.X);
  st_.X = meet.X1;
  DME_ = meet.remaining;
  st_.RS = L_.L(st_.X);
  DX_ = moment();
  return Step::AttemptTests;
}

ComputedPeriod::Step ComputedPeriod::belowLimit() {
  noWaterHere_ = false;
  const BelowLimitGrid grid = belowLimitGrid(st_.X, DME_);
  SubStepSearch search;
  search.NDFIM = grid.NDFIM;
  search.T = grid.T;
  search.RT0 = st_.R0;
  search.IPASSA = 1;
  search.stretch.RS = st_.RS;
  search.stretch.TEMPO = 0.0f;
  search.stretch.R00 = st_.KFLAG == 1 ? search.RT0 : st_.RS;
  search.dateAtSeasonStart = !seasonStartTried_;
  const DetregResult r =
      DETREG(s_, th_, ru_, search, books_, IREGLI_);
  countBalanceSteps(st_.steps, moment(), r.subSteps);
  st_.RS = search.stretch.RS;
  if (r.IFLAG == 1) {
    st_.R0 = r.RT1;
    st_.KFLAG = 0;
    DME_ = static_cast<float>(s_.DIA1) - moment();
    DX_ = moment();
    return Step::Deplete;
  }
  st_.KFLAG = 1;
  if (r.IFLREG == 0) {
    st_.R0 = search.RT0;
    return Step::Done;
  }
  DX_ = r.DX;
  RU1_ = r.RU1;
  RT0_ = search.RT0;
  RAZ_ = r.RAZ;
  PLOT(sk_, DX_, RT0_, kNoValue, kNoValue, kNoValue, kNoValue);
  return Step::Irrigate;
}

void ComputedPeriod::straightToEnd() {
  to_.SEASON_ETA +=
      straightToPeriodEnd(s_.aboveLimit(s_.DIA1), st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
  st_.X = xEnd();
  st_.KFLAG = st_.R0 < L_.L(st_.X) ? 1 : 0;
  st_.RS = L_.L(st_.X);
}

// The reserve the irrigation aims at; when several rules are set the later
// one wins.
float ComputedPeriod::targetReserve() const {
  float RMM = 0.0f;
  if (ru_.HUMMAI > 0.0f) RMM = waterAtMoisture(sk_, ru_.HUMMAI, DX_);
  if (ru_.MENUGR == kSchemeMaximumYield) RMM = RU1_;
  if (ru_.DOTPER > 0.0f) RMM = ru_.DOTPER * RU1_;
  if (ru_.DOTVOL > 0.0f) {
    if (ru_.DOTVOL <= kLargestDepthMark && (st_.KFLAG == 1 || firstDay_)) {
      // Global requirements: 1 mm above the limit of the start of the stretch;
      // compensate ETc: one day of the current ETa.
      RMM = ru_.DOTVOL == kGlobalNeedsMark ? st_.RS + 1.0f : RT0_ + RAZ_ * s_.ETM;
    } else {
      RMM = RT0_ + ru_.DOTVOL;
    }
  }
  return RMM;
}

ComputedPeriod::Step ComputedPeriod::irrigate() {
  noWaterHere_ = false;
  // Whatever it gives, the season's first moment has had its irrigation: a
  // later one found in the first sub-step is not dated back to it again.
  if (s_.DIA0 == sk_.soil.JULAN(1) && st_.X < 0.00001f) seasonStartTried_ = true;
  const float RMM = targetReserve();
  if (RMM <= RT0_) {
    // Nothing to give. Above the limit the same test would fire again at the
    // same moment: the depletion goes on as after a refusal.
    R_ = RT0_;
    if (st_.KFLAG == 0 && !firstDay_) {
      st_.R0 = RT0_;
      noWaterHere_ = true;
      return Step::Refused;
    }
    return Step::AfterIrrigation;
  }

  float Rnew = RMM;
  if (IREGLI_ == 1 || IREGLI_ == 2) Rnew = std::min(Rnew, RT0_ + bk_.volumeLeft(IREGLI_) / ru_.factor);
  const float depth = Rnew - RT0_;

  const auto whole = static_cast<int32_t>(std::floor(DX_));
  if (whole > static_cast<int32_t>(std::floor(pk_.REGANT)) || li_.NCONT == 0) {
    int32_t day = whole;
    if (DX_ - static_cast<float>(whole) < 0.00001f && st_.KFLAG == 1) {
      // Found at the very start of a day below the limit: the water was due on
      // the day that just ended.
      if (firstDay_)
        firstDay_ = false;
      else
        day = whole - 1;
    }
    ++li_.NCONT;
    li_.REGA(li_.NCONT) = depth;
    li_.NODIRE(li_.NCONT) = day;
  } else {
    li_.REGA(li_.NCONT) += depth;
  }

  if (bk_.IACTIV > 0 && IREGLI_ != 0) {
    const int32_t k = bk_.ACUMUL(depth, IREGLI_, ru_.factor);
    if (k > 0) sk_.soil.rt.units.write(kScreenUnit, NEGATIVE_VOLUME_LAYOUT, k);
  }
  PONTA(pk_, DX_, li_.REGA(li_.NCONT), li_.NODIRE(li_.NCONT), sk_.soil.JULAN(1));
  R_ = Rnew;
  return Step::AfterIrrigation;
}

ComputedPeriod::Step ComputedPeriod::afterIrrigation() {
  DME_ = static_cast<float>(s_.DIA1) - moment();
  const float Lx = L_.L(st_.X);
  if (R_ > RU1_) {
    // The root zone cannot hold it: the soil below takes what it has room
    // for, the rest percolates.
    const float perc = DISTRB(R_ - RU1_, s_.RUTILlast, L_.RU(st_.X), st_.HUMBAI);
    to_.EXCESS += perc;
    if (sk_.ISEQUE == 0) appendReservePoint(sk_.points, DX_, RU1_);
    PLOT(sk_, DX_, RU1_ + perc, kNoValue, s_.ETM, 1.0f, s_.rain);
    R_ = RU1_;
  } else if (R_ < Lx) {
    PLOT(sk_, DX_, R_, kNoValue, kNoValue, kNoValue, kNoValue);
  } else {
    PLOT(sk_, DX_, R_, 0.0f, s_.ETM, 1.0f, s_.rain);
  }
  st_.R0 = R_;

  firstDay_ = false;
  if (R_ < Lx) {
    st_.KFLAG = 1;
    if (std::fabs(DME_) < 0.00001f) return Step::Done;
    st_.RS = Lx;
    return Step::BelowLimit;
  }
  st_.KFLAG = 0;
  if (std::fabs(DME_) < 0.00001f) return Step::Done;
  return Step::Deplete;
}

}  // namespace

void PeriodStretch::followSoilBelow(float HUMBAI) {
  P = rain + inflowFromBelow(lines.DECLCI, HUMBAI);
  TAXSAI = ETM - P;
  // The limit's slope may cancel the net rate on the way to the limit; a rate
  // of exactly 0 would divide by it in both balances.
  if (std::fabs(TAXSAI) < 1e-6f) TAXSAI = 1e-6f;
}

StageThresholds stageThresholds(const SCHEME_THRESHOLDS& scheme, int32_t J) {
  return {scheme.SOLER(J), scheme.PERRG(J), scheme.PEROP(J), scheme.HUMMI(J)};
}

void BALSOL(const PeriodStretch& stretch, const StageThresholds& thresholds,
            const ComputedIrrigationRules& rules, const PeriodBooks& books) {
  ComputedPeriod(stretch, thresholds, rules, books).run();
}

DetregResult DETREG(const PeriodStretch& stretch, const StageThresholds& thresholds,
                    const ComputedIrrigationRules& rules, SubStepSearch& search, const PeriodBooks& books,
                    int32_t& IREGLI) {
  float& X = books.state.X;
  WaterTotals& totals = books.totals;
  const IrrigationPeak& peak = books.peak;
  RestrictionBook& book = books.book;
  CurveSink& sink = books.sink;
  const BalanceLines& L = stretch.lines;
  const BelowLimitRates rates = stretch.belowLimit();
  const float lastDay = static_cast<float>(sink.soil.JULAN(sink.soil.NFASE) - rules.NATEFI);
  const bool seasonStart = stretch.DIA0 == sink.soil.JULAN(1);
  DetregResult r;
  r.RT1 = search.RT0;
  search.stretch.SOMAT = search.stretch.SOMCAP = search.stretch.SOMETA = 0.0f;

  for (int32_t j = 1; j <= search.NDFIM; ++j) {
    if (j > 1 && search.IPASSA == 1) search.T = 0.1f;
    search.stretch.TEMPO += search.T;
    const float RTstart = search.RT0;
    const float Xstart = X;
    const SubStepResult sub =
        RMENOS(L, rates, search.T, search.RT0, X, search.stretch, {totals.SEASON_ETA, totals.ASCCAP}, sink);
    r.subSteps = j;
    r.RT1 = sub.RT1;
    r.RAZ = sub.RAZ;
    if (sub.IFLAG == 1) {
      r.IFLAG = 1;
      r.DX = static_cast<float>(L.JULAN1) + X;
      return r;
    }
    r.RU1 = L.RU(X);
    r.DX = static_cast<float>(L.JULAN1) + X;

    // A criterion not in use holds 0 and never fires: a dry root zone (or a
    // sub-step with no time for a ratio) would otherwise meet it.
    bool due = (thresholds.SOLEIR > 0.0f && sub.RAZ <= thresholds.SOLEIR) ||
               (thresholds.PERREG > 0.0f && sub.RT1 <= r.RU1 * thresholds.PERREG) ||
               (thresholds.PERROP > 0.0f && sub.RT1 <= L.L(X) * thresholds.PERROP);
    if (!due && thresholds.HUMMIN != 0.0f)
      due = sub.RT1 <= waterAtMoisture(sink, thresholds.HUMMIN, r.DX);
    if (!due) due = thresholds.PERROP < 0.0f || rules.MENUGR == kSchemeMaximumYield;
    if (due) {
      book.PASLIM(r.DX);
      r.IFLREG = book.RESTRI(r.DX, peak.REGANT, peak.ISREG, rules.DOTVOL, IREGLI);
    }
    if (r.DX >= lastDay) r.IFLREG = 0;

    if (r.IFLREG == 1) {
      if (seasonStart && search.dateAtSeasonStart && j == 1 && Xstart < 0.00001f &&
          rules.DOTVOL != kMakeUpMark) {
        // Due from the season's first moment: the irrigation is given at the
        // start, so the sub-step just walked never took place.
        totals.SEASON_ETA -= sub.ETA;
        totals.ASCCAP -= sub.CAP;
        X = 0.0f;
        r.DX = static_cast<float>(sink.soil.JULAN(1));
        r.RU1 = L.RU(X);
        r.RT1 = RTstart;
      }
      search.RT0 = r.RT1;
      return r;
    }
    search.RT0 = sub.RT1;
  }
  return r;
}

BelowLimitGrid belowLimitGrid(float X, float DME) {
  BelowLimitGrid grid;
  const float tenths = 10.0f * X;
  const float f = (tenths - std::trunc(tenths)) * 0.1f;  // how far X lies past its tenth
  if (f > 0.00001f && 0.1f - f > 0.00001f) {
    // A first, shorter sub-step back onto the grid, then whole tenths. They
    // are counted on the time after it: the tolerance of the count would
    // otherwise add a tenth past the period end when X lies a hair past a tenth.
    grid.T = 0.1f - f;
    grid.NDFIM = 1 + subStepCount(DME - grid.T);
  } else if (f > 0.00001f) {
    grid.T = 0.2f - f;  // a hair short of a tenth: the first sub-step runs on to the next one
    grid.NDFIM = subStepCount(DME);
  } else {
    grid.T = 0.1f;
    grid.NDFIM = subStepCount(DME);
  }
  return grid;
}

void PONTA(IrrigationPeak& peak, float DX, float depth, int32_t day, int32_t firstStageDay) {
  if (std::fabs(DX - static_cast<float>(firstStageDay)) < 0.0001f || peak.ISREG == 0) {
    peak.Q1 = 0.0f;
    peak.ISREG = 1;
  } else if (DX - peak.REGANT > 1.0f) {
    peak.Q1 = peak.REGA0 / (DX - peak.REGANT);
    if (peak.Q1 >= peak.CAUDAL) {
      peak.CAUDAL = peak.Q1;
      peak.RPONT1 = peak.REGANT;
      peak.RPONT2 = DX;
      peak.IPONT1 = peak.IPONT2;
    }
  }
  peak.REGA0 = depth;
  peak.IPONT2 = day;
  peak.REGANT = DX;
}

}  // namespace zorval
