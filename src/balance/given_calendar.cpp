#include "balance/given_calendar.h"

#include <algorithm>
#include <cmath>

#include "balance/report_lines.h"
#include "balance/step_guard.h"
#include "common/calendar.h"
#include "common/soil_water.h"

namespace zorval {

namespace {

constexpr float kNoValue = -1.0f;

// Mean moisture (%) of the root zone on a day for a reserve, for soils given by
// field capacity and wilting point; 0 for the others (never written).
float rootZoneMoisture(const CurveSink& sink, float day, float reserve) {
  const SOIL_PROFILE& profile = sink.soil.profile;
  if (profile.IDADSO <= kSoilAvailableWater) return 0.0f;
  const float depth = std::min(sink.soil.rootDepthOn(day), profile.PROFF(profile.NCAMAD));
  return HUMIDA(profile, depth, reserve);
}

// The peak rate of a given calendar: the previous irrigation's depth over the
// days up to this one. Irrigations given on the same day count as one.
void followPeak(GivenCalendarPass& pass, const IRRIGATION_CALENDAR& calendar, int32_t IREG,
                float VOLU) {
  if (IREG == 1) {
    pass.REGA0 = VOLU;
    return;
  }
  if (IREG > calendar.NREGPR) return;
  const int32_t interval = calendar.NDREGA(IREG) - calendar.NDREGA(IREG - 1);
  if (interval <= 0) {
    pass.REGA0 += VOLU;
    return;
  }
  const float rate = pass.REGA0 / static_cast<float>(interval);
  if (rate >= pass.CAUDAL) {
    pass.CAUDAL = rate;
    pass.RPONT1 = static_cast<float>(calendar.NDREGA(IREG - 1));
    pass.RPONT2 = static_cast<float>(calendar.NDREGA(IREG));
  }
  pass.REGA0 = VOLU;
}

bool isRefill(const IRRIGATION_CALENDAR& calendar, int32_t i) {
  return i >= 1 && i <= kCalendarSlots && calendar.VOLUME(i) < 0.0f;
}

class GivenPeriod {
 public:
  GivenPeriod(const PeriodStretch& s, const IRRIGATION_CALENDAR& c, const CALENDAR_TABLES& t,
              ReserveState& st, WaterTotals& to, GivenCalendarPass& p, CurveSink& sk)
      : s_(s), c_(c), t_(t), st_(st), to_(to), p_(p), sk_(sk), L_(s_.lines) {}

  void run();

 private:
  enum class Step { Loop, UntilIrrigation, ToLimit, Below, Apply, Done };

  Step loop();
  Step untilIrrigation();
  Step toLimit();
  Step below();
  Step apply();
  Step afterGiven();
  void applyOnFullRootZone(int32_t d, float RMAREG);

  int32_t nextDay() const {
    return givenIrrigationDay(c_, p_.IREG, sk_.soil.JULAN(sk_.soil.NFASE));
  }
  float moment() const { return static_cast<float>(L_.JULAN1) + st_.X; }
  float timeLeft() const { return static_cast<float>(s_.DIA1) - moment(); }
  // Two refills in a row hold the reserve on RU between them.
  bool heldOnRU() const { return p_.IREG > 1 && isRefill(c_, p_.IREG) && isRefill(c_, p_.IREG - 1); }

  PeriodStretch s_;  // its rates follow the soil below when an overfill wets it
  const IRRIGATION_CALENDAR& c_;
  const CALENDAR_TABLES& t_;
  ReserveState& st_;
  WaterTotals& to_;
  GivenCalendarPass& p_;
  CurveSink& sk_;
  const BalanceLines& L_;
  float DME_ = 0.0f;
};

void GivenPeriod::run() {
  DME_ = static_cast<float>(s_.DIA1 - s_.DIA0);
  if (st_.KFLAG == 1) st_.RS = L_.L(st_.X);
  Step step = Step::Loop;
  if (nextDay() == sk_.soil.JULAN(1)) {
    // Given on the first stage day: applied before any depletion.
    const float limit = L_.RMIN0;
    p_.RAZZ = (st_.KFLAG == 1 && limit > 0.0f) ? st_.R0 / limit : 1.0f;
    step = Step::Apply;
  }
  ProgressGuard progress(st_.X);
  while (step != Step::Done) {
    s_.followSoilBelow(st_.HUMBAI);
    if (progress.stalled(st_.steps, moment(), st_.X)) {
      // It cannot advance on its own: on the straight line to the next given
      // irrigation or the period end, whichever comes first (a given depth
      // is never passed over).
      const int32_t d = std::max(std::min(nextDay(), s_.DIA1), static_cast<int32_t>(std::ceil(moment())));
      to_.SEASON_ETA += straightToPeriodEnd(s_.aboveLimit(d), st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
      st_.X = static_cast<float>(d - L_.JULAN1);
      st_.KFLAG = st_.R0 < L_.L(st_.X) ? 1 : 0;
      st_.RS = L_.L(st_.X);
      if (d >= s_.DIA1) return;
      progress.restartAt(st_.X);
      step = Step::Apply;
      continue;
    }
    switch (step) {
      case Step::Loop: step = loop(); break;
      case Step::UntilIrrigation: step = untilIrrigation(); break;
      case Step::ToLimit: step = toLimit(); break;
      case Step::Below: step = below(); break;
      case Step::Apply: step = apply(); break;
      case Step::Done: break;
    }
  }
}

GivenPeriod::Step GivenPeriod::loop() {
  if (st_.KFLAG == 1) return Step::Below;
  if (nextDay() < s_.DIA1) return Step::UntilIrrigation;

  const float xEnd = static_cast<float>(s_.DIA1 - L_.JULAN1);
  const float RMAX = L_.RU(xEnd);
  const float RMIN = L_.L(xEnd);
  const float falling = st_.R0 - s_.TAXSAI * DME_;
  const float RF = heldOnRU() ? RMAX : falling;
  if (heldOnRU()) p_.refillWater += RF - falling;
  const int32_t flag =
      RMAIS(s_.aboveLimit(s_.DIA1), RF, RMAX, RMIN, st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
  if (flag == 1 || flag == 2) {
    to_.SEASON_ETA += s_.ETM * DME_;
    st_.KFLAG = 0;
    st_.X = xEnd;
    return Step::Done;
  }
  return Step::ToLimit;
}

GivenPeriod::Step GivenPeriod::untilIrrigation() {
  const int32_t d = nextDay();
  const float xd = static_cast<float>(d - L_.JULAN1);
  const float t = xd - st_.X;
  const float RMIREG = L_.L(xd);
  const float RMAREG = L_.RU(xd);
  const float falling = st_.R0 - s_.TAXSAI * t;
  const float RFREG = heldOnRU() ? RMAREG : falling;
  if (heldOnRU()) p_.refillWater += RFREG - falling;
  const int32_t flag =
      RMAIS(s_.aboveLimit(d), RFREG, RMAREG, RMIREG, st_.X, {st_.R0, st_.HUMBAI, to_.SSAVIT}, sk_);
  if (flag == 0) return Step::ToLimit;

  p_.RAZZ = 1.0f;
  to_.SEASON_ETA += s_.ETM * t;
  st_.X = xd;
  if (flag == 2)
    REGPRO(s_, c_, t_, st_, to_, p_, sk_);
  else
    applyOnFullRootZone(d, RMAREG);
  return afterGiven();
}

GivenPeriod::Step GivenPeriod::afterGiven() {
  if (nextDay() < s_.DIA1) return Step::UntilIrrigation;
  DME_ = timeLeft();
  return DME_ < 0.00001f ? Step::Done : Step::Loop;
}

// The root zone is at RU on the day of the irrigation: a depth in mm goes
// whole to the soil below and percolation; a fraction or a refill gives nothing.
void GivenPeriod::applyOnFullRootZone(int32_t d, float RMAREG) {
  const int32_t IREG = p_.IREG;
  const float amount = c_.VOLUME(IREG);
  const float SOLHUM = rootZoneMoisture(sk_, static_cast<float>(d), RMAREG);
  const DayAndMonth date = dateOf(t_, d);
  const float VOLU = amount >= kLeastGivenDepth ? amount : 0.0f;
  p_.VOLAPL(IREG) = VOLU;
  p_.SVOL += VOLU;
  float SOBRA = 0.0f;
  if (VOLU > 0.0f) {
    SOBRA = DISTRB(VOLU, s_.RUTILlast, RMAREG, st_.HUMBAI);
    to_.EXCESS += SOBRA;
  }
  if (sk_.ISEQUE == 0 && VOLU > 0.0f)
    ESCREV(sk_.soil.rt, sk_.soil.profile.IDADSO,
           {.IREG = IREG, .day = date.day, .month = date.month, .depth = VOLU, .excess = SOBRA, .reserve = RMAREG,
            .RU = RMAREG, .RAZZ = p_.RAZZ, .moisture = SOLHUM});
  followPeak(p_, c_, IREG, VOLU);
  if (sk_.ISEQUE == 0) {
    appendReservePoint(sk_.points, static_cast<float>(d), RMAREG + SOBRA);
    appendReservePoint(sk_.points, static_cast<float>(d), RMAREG);
  }
  ++p_.IREG;
}

GivenPeriod::Step GivenPeriod::toLimit() {
  const float Rstart = st_.R0;
  const int32_t NPT1 = sk_.points.NPT1;
  const int32_t NPT2 = sk_.points.NPT2;
  const ThresholdMeeting meet = RMEDIO(s_.aboveLimit(s_.DIA1), st_.R0, L_.RMIN0, L_.DECLBA, st_.X, sk_);
  float X1 = meet.X1;
  const float nextWhole = std::floor(X1) + 1.0f;
  if (nextWhole - st_.X < 0.001f) X1 = nextWhole;

  const int32_t d = nextDay();
  if (static_cast<float>(d) > static_cast<float>(L_.JULAN1) + X1) {
    to_.SEASON_ETA += s_.ETM * (X1 - st_.X);
    st_.X = X1;
    st_.RS = L_.L(st_.X);
    return Step::Below;
  }

  // The irrigation day comes first: the reserve falls straight to it.
  p_.RAZZ = 1.0f;
  const float xd = static_cast<float>(d - L_.JULAN1);
  st_.R0 = Rstart - s_.TAXSAI * (xd - st_.X);
  sk_.points.NPT1 = NPT1;
  sk_.points.NPT2 = NPT2;
  PLOT(sk_, static_cast<float>(d), st_.R0, 0.0f, s_.ETM, 1.0f, s_.rain);
  to_.SEASON_ETA += s_.ETM * (xd - st_.X);
  st_.X = xd;
  REGPRO(s_, c_, t_, st_, to_, p_, sk_);
  DME_ = timeLeft();
  return DME_ < 0.00001f ? Step::Done : Step::Loop;
}

GivenPeriod::Step GivenPeriod::below() {
  DME_ = std::max(timeLeft(), 0.0f);
  const BelowLimitGrid grid = belowLimitGrid(st_.X, DME_);
  const BelowLimitRates rates = s_.belowLimit();
  BelowLimitStretch stretch;
  stretch.RS = st_.RS;
  stretch.TEMPO = 0.0f;
  float RT0 = st_.R0;
  stretch.R00 = st_.KFLAG == 1 ? RT0 : st_.RS;
  float T = grid.T;

  for (int32_t j = 1; j <= grid.NDFIM; ++j) {
    if (j > 1) T = 0.1f;
    stretch.TEMPO += T;
    countBalanceSteps(st_.steps, moment());
    const SubStepResult sub =
        RMENOS(L_, rates, T, RT0, st_.X, stretch, {to_.SEASON_ETA, to_.ASCCAP}, sk_);
    RT0 = sub.RT1;
    p_.RAZZ = sub.RAZ;
    st_.RS = stretch.RS;
    if (static_cast<float>(nextDay()) + 0.0001f <= moment()) {
      st_.R0 = RT0;
      return Step::Apply;
    }
    if (sub.IFLAG == 1) {
      st_.R0 = sub.RT1;
      DME_ = timeLeft();
      st_.KFLAG = 0;
      return DME_ < 0.00001f ? Step::Done : Step::Loop;
    }
  }
  st_.R0 = RT0;
  st_.KFLAG = 1;
  return Step::Done;
}

GivenPeriod::Step GivenPeriod::apply() {
  REGPRO(s_, c_, t_, st_, to_, p_, sk_);
  DME_ = timeLeft();
  const float limit = L_.L(st_.X);
  if (st_.R0 < limit) {
    st_.KFLAG = 1;
    if (DME_ < 0.00001f) return Step::Done;
    st_.RS = limit;
    return Step::Below;
  }
  st_.KFLAG = 0;
  return DME_ < 0.00001f ? Step::Done : Step::Loop;
}

}  // namespace

int32_t givenIrrigationDay(const IRRIGATION_CALENDAR& calendar, int32_t i, int32_t lastStageDay) {
  if (i >= 1 && i <= calendar.NREGPR && i <= kMaxGivenIrrigations && calendar.NDREGA(i) > 0)
    return calendar.NDREGA(i);
  return lastStageDay + 1;
}

void BALPRO(const PeriodStretch& stretch, const IRRIGATION_CALENDAR& calendar,
            const CALENDAR_TABLES& tables, ReserveState& state, WaterTotals& totals,
            GivenCalendarPass& pass, CurveSink& sink) {
  GivenPeriod(stretch, calendar, tables, state, totals, pass, sink).run();
}

void REGPRO(const PeriodStretch& stretch, const IRRIGATION_CALENDAR& calendar,
            const CALENDAR_TABLES& tables, ReserveState& state, WaterTotals& totals,
            GivenCalendarPass& pass, CurveSink& sink) {
  const BalanceLines& L = stretch.lines;
  const int32_t IREG = pass.IREG;
  const int32_t d = givenIrrigationDay(calendar, IREG, sink.soil.JULAN(sink.soil.NFASE));
  const float day = static_cast<float>(d);
  const float RTM = L.RU(state.X);
  const float RP1 = state.R0;
  const float amount = calendar.VOLUME(IREG);

  // A refill only sets the reserve to RU: it is no irrigation, so it adds no
  // depth, no peak and no line. The water it brings is kept apart, for the
  // season's water to close.
  if (amount < 0.0f) {
    pass.VOLAPL(IREG) = 0.0f;
    pass.refillWater += std::max(RTM - RP1, 0.0f);
    PLOT(sink, day, RP1, kNoValue, kNoValue, kNoValue, kNoValue);
    PLOT(sink, day, RTM, kNoValue, stretch.ETM, 1.0f, stretch.rain);
    state.R0 = std::max(RTM, RP1);
    ++pass.IREG;
    return;
  }

  // The depth: a fraction fills the root zone to that fraction of RU (nothing
  // when it holds more already); else mm.
  float VOLU = amount;
  if (amount < kLeastGivenDepth) {
    const float target = amount * RTM;
    VOLU = target > RP1 ? target - RP1 : 0.0f;
  }
  pass.VOLAPL(IREG) = VOLU;
  pass.SVOL += VOLU;
  followPeak(pass, calendar, IREG, VOLU);

  const float RT = RP1 + VOLU;
  const float SOLHUM = rootZoneMoisture(sink, day, RP1);
  const DayAndMonth date = dateOf(tables, d);
  PLOT(sink, day, RP1, kNoValue, kNoValue, kNoValue, kNoValue);

  float SOBRA = 0.0f;
  if (RT > RTM) {
    // What the root zone cannot hold goes to the soil below, the rest percolates.
    if (sink.ISEQUE == 0) appendReservePoint(sink.points, day, RTM);
    state.R0 = RTM;
    SOBRA = DISTRB(RT - RTM, stretch.RUTILlast, RTM, state.HUMBAI);
    totals.EXCESS += SOBRA;
    if (sink.ISEQUE == 0) {
      appendReservePoint(sink.points, day, RTM + SOBRA);
      PLOT(sink, day, RTM, 0.0f, stretch.ETM, 1.0f, stretch.rain);
    }
  } else {
    const float limit = L.L(state.X);
    if (RT < limit) {
      pass.RAZZ = RT / limit;
      PLOT(sink, day, RT, kNoValue, pass.RAZZ * stretch.ETM, pass.RAZZ, stretch.rain);
    } else {
      PLOT(sink, day, RT, kNoValue, stretch.ETM, 1.0f, stretch.rain);
    }
    state.R0 = RT;
  }

  if (sink.ISEQUE == 0 && VOLU > 0.0f)
    ESCREV(sink.soil.rt, sink.soil.profile.IDADSO,
           {.IREG = IREG, .day = date.day, .month = date.month, .depth = VOLU, .excess = SOBRA, .reserve = RP1,
            .RU = RTM, .RAZZ = pass.RAZZ, .moisture = SOLHUM});
  ++pass.IREG;
}

}  // namespace zorval
