#include "balance/analytic_steps.h"

#include <algorithm>
#include <cmath>

#include "common/soil_water.h"

namespace zorval {

namespace {

// A mean rate over a stretch that took no time has no value.
float meanRate(float amount, float time) { return time > 0.0f ? amount / time : -1.0f; }

// Constant limit L: R(t) = Req + (R0 - Req) exp(-B t / L), Req = L C / B.
float reserveUnderConstantLimit(float RT0, float L, float B, float C, float dt) {
  if (L <= 0.0f) return 0.0f;  // no room below a limit of nothing
  const float Req = L * C / B;
  return Req + (RT0 - Req) * std::exp(-B * dt / L);
}

// Moving limit L(t) = L0 + s t, from the start of the below-limit stretch:
// R = C Lt / (B + s) + (R00 - C L0 / (B + s)) (L0 / Lt)^(B / s).
float reserveUnderMovingLimit(float R00, float L0, float Lt, float s, float B, float C) {
  if (B + s == 0.0f) {
    // B / s = -1: the power law turns into R = Lt (R00 / L0 + (C / s) ln(Lt / L0)).
    if (L0 <= 0.000001f || Lt <= 0.0f) return 0.0f;
    return Lt * (R00 / L0 + (C / s) * std::log(Lt / L0));
  }
  float E = 0.0f;
  if (L0 > 0.000001f && Lt > 0.0f) E = std::exp((B / s) * (std::log(L0) - std::log(Lt)));
  return C * Lt / (B + s) + (R00 - C * L0 / (B + s)) * E;
}

}  // namespace

void PLOT(CurveSink& sink, float T, float R, float ACP, float ETAP, float RAZ, float PP) {
  if (sink.ISEQUE == 1) return;
  CURVE_POINTS& points = sink.points;
  const SoilCropContext& soil = sink.soil;
  appendReservePoint(points, T, R);
  const SOIL_PROFILE& profile = soil.profile;
  if (profile.IDADSO < kSoilPercentVolume) return;

  float depth = soil.rootDepthOn(T);
  if (profile.PROFF(profile.NCAMAD) < depth) depth = profile.PROFF(profile.NCAMAD);
  // A root zone without depth holds no water to speak of a moisture for.
  const float moisture = depth < 1e-5f ? -1.0f : HUMIDA(profile, depth, R);

  if (points.NPT2 >= CURVE_POINT_LIMIT) {
    points.graphCut = true;
    return;
  }
  const int32_t n = ++points.NPT2;
  points.DIAXHU(n) = T;
  points.HUMRX(n) = moisture;
  points.ACPX(n) = ACP;
  points.ETAPX(n) = ETAP;
  points.RAZX(n) = RAZ;
  points.PPX(n) = PP;
}

float DISTRB(float W, float Q, float Rb, float& S) {
  if (S >= 1.0f || Q <= Rb) return W;
  const float capacity = Q - Rb;
  const float room = (1.0f - S) * capacity;
  if (W >= room) {
    S = 1.0f;
    return W - room;
  }
  S = (S * capacity + W) / capacity;
  return 0.0f;
}

int32_t RMAIS(const AboveLimitStep& step, float RF, float RMAX, float RMIN, float X, const AboveLimitWater& water,
              CurveSink& sink) {
  const BalanceLines& lines = step.lines;
  const float TAXSAI = step.TAXSAI, ETM = step.ETM, rain = step.rain;
  float& R0 = water.R0;
  const float T0 = static_cast<float>(step.endDay);
  if (RF >= RMAX) {
    if (RF == RMAX) {
      PLOT(sink, T0, RMAX, 0.0f, ETM, 1.0f, rain);
    } else {
      const float rising = lines.DECLCI + TAXSAI;
      if (R0 < lines.RU(X) - 0.00001f && rising != 0.0f) {
        // The reserve meets the available-water line inside the period.
        const float xs = (R0 - lines.RMAX0 + TAXSAI * X) / rising;
        PLOT(sink, static_cast<float>(lines.JULAN1) + xs, lines.RU(xs), 0.0f, ETM, 1.0f, rain);
      }
      water.SSAVIT += DISTRB(RF - RMAX, step.RUTILlast, RMAX, water.HUMBAI);
      PLOT(sink, T0, RMAX, 0.0f, ETM, 1.0f, rain);
    }
    R0 = RMAX;
    return 1;
  }
  if (RF > RMIN + 0.0001f) {
    PLOT(sink, T0, RF, 0.0f, ETM, 1.0f, rain);
    R0 = RF;
    return 2;
  }
  return 0;
}

ThresholdMeeting RMEDIO(const AboveLimitStep& step, float& R, float RMI0, float DECLB, float X, CurveSink& sink) {
  const float TAXSAI = step.TAXSAI, ETM = step.ETM, rain = step.rain;
  const float start = static_cast<float>(step.lines.JULAN1);
  const float end = static_cast<float>(step.endDay);
  const float threshold = RMI0 + DECLB * X;
  if (R < threshold) return {X, end - (start + X)};

  // The reserve falls at TAXSAI, the threshold moves at DECLB: they close at
  // TAXSAI + DECLB a day.
  const float closing = TAXSAI + DECLB;
  bool met = false;
  float X1 = X;
  if (R == threshold) {
    met = true;
  } else if (closing > 0.0f) {
    X1 = (R - RMI0 + TAXSAI * X) / closing;
    met = start + X1 <= end + 0.003f;
  }
  if (!met) {
    // Not met inside the period: the period ends on the straight line and the
    // balance carries on from there.
    X1 = end - start;
    R -= TAXSAI * (X1 - X);
    PLOT(sink, end, R, 0.0f, ETM, 1.0f, rain);
    return {X1, 0.0f};
  }
  const float T = std::min(start + X1, end);
  R = RMI0 + DECLB * X1;
  PLOT(sink, T, R, 0.0f, ETM, 1.0f, rain);
  return {X1, end - T};
}

SubStepResult RMENOS(const BalanceLines& lines, const BelowLimitRates& rates, float& T, float RT0, float& X,
                     BelowLimitStretch& stretch, const BelowLimitSums& sums, CurveSink& sink) {
  const float rain = rates.rain;
  const float s = lines.DECLBA;
  const float Xstart = X;
  float dt = T;
  bool restep = false;
  SubStepResult r;

  for (;;) {
    if (s != 0.0f) {
      const float L0 = stretch.RS;
      const float Lt = stretch.RS + s * stretch.TEMPO;
      r.RT1 = reserveUnderMovingLimit(stretch.R00, L0, Lt, s, rates.B, rates.C);
    } else {
      const float L = lines.L(X);
      stretch.RS = L;
      r.RT1 = reserveUnderConstantLimit(RT0, L, rates.B, rates.C, dt);
    }
    // Y = integral of R / L over the sub-step, from dR/dt = C - B R / L.
    const float Y = (rates.C * dt + RT0 - r.RT1) / rates.B;
    r.ETA = rates.ETM * Y;
    r.CAP = rates.GG * (dt - Y);

    if (!restep && r.RT1 >= lines.L(X + dt)) {
      // The reserve came back to the limit: where the chord of the sub-step
      // meets the limit line, the sub-step ends, and it is taken again.
      const float k = (r.RT1 - RT0) / dt;
      float xs = (k - s != 0.0f) ? (k * X + lines.RMIN0 - RT0) / (k - s) : X + dt;
      xs = std::clamp(xs, X, X + dt);
      const float shorter = xs - Xstart;
      stretch.TEMPO += shorter - dt;
      X = xs;
      dt = shorter;
      restep = true;
      continue;
    }
    break;
  }

  sums.SEASON_ETA += r.ETA;
  stretch.SOMETA += r.ETA;
  sums.ASCCAP += r.CAP;
  stretch.SOMCAP += r.CAP;
  stretch.SOMAT += dt;
  T = dt;

  const float start = static_cast<float>(lines.JULAN1);
  if (restep) {
    r.RT1 = lines.L(X) + 0.00002f;
    r.RAZ = 1.0f;
    PLOT(sink, start + X, r.RT1, meanRate(stretch.SOMCAP, stretch.SOMAT),
         meanRate(stretch.SOMETA, stretch.SOMAT), 1.0f, rain);
    r.IFLAG = 1;
    stretch.SOMAT = stretch.SOMETA = stretch.SOMCAP = 0.0f;
    return r;
  }

  X += dt;
  float day = start + X;
  const float fraction = day - std::floor(day);
  const float lastStage = static_cast<float>(sink.soil.JULAN(sink.soil.NFASE));
  if (day > lastStage) {
    day = lastStage;
    X = day - start;
  }
  const float meanEta = meanRate(stretch.SOMETA, stretch.SOMAT);
  r.RAZ = meanEta < 0.0f ? -1.0f : meanEta / rates.ETM;
  // Points below the limit at whole days and at the end of a shortened sub-step.
  if (fraction <= 0.001f || fraction > 0.999f || dt < 0.0999999f) {
    PLOT(sink, day, r.RT1, meanRate(stretch.SOMCAP, stretch.SOMAT), meanEta, r.RAZ, rain);
    stretch.SOMAT = stretch.SOMETA = stretch.SOMCAP = 0.0f;
  }
  return r;
}

float straightToPeriodEnd(const AboveLimitStep& step, float X, const AboveLimitWater& water, CurveSink& sink) {
  const BalanceLines& lines = step.lines;
  const float TAXSAI = step.TAXSAI, ETM = step.ETM;
  const int32_t endDay = step.endDay;
  float& R0 = water.R0;
  const float xEnd = static_cast<float>(endDay - lines.JULAN1);
  const float t = std::max(xEnd - X, 0.0f);
  const float RMAX = lines.RU(xEnd);
  float R = R0 - TAXSAI * t;
  float ETA = ETM * t;
  if (R < 0.0f) {
    // The water runs out: ETa is what the reserve held and what came in.
    ETA = std::max(R0 + (ETM - TAXSAI) * t, 0.0f);
    R = 0.0f;
  } else if (R > RMAX) {
    water.SSAVIT += DISTRB(R - RMAX, step.RUTILlast, RMAX, water.HUMBAI);
    R = RMAX;
  }
  R0 = R;
  const float ratio = t > 0.0f && ETM > 0.0f ? ETA / (ETM * t) : 1.0f;
  PLOT(sink, static_cast<float>(endDay), R, 0.0f, meanRate(ETA, t), ratio, step.rain);
  return ETA;
}

int32_t subStepCount(float timeLeft) {
  const auto n = static_cast<int32_t>(std::floor(10.0f * timeLeft + 1e-3f));
  return std::max(n, 0);
}

}  // namespace zorval
