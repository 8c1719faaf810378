/*
 * Replays scheme 4's date search with plain loops and keeps the dates and loss of each candidate
 * in the order tried. plainSearch makes the candidates and gets each loss from the season
 * callback; wholeSeasonLoss can serve there, running BALHID on copies of the scheme, calendar and
 * call so that the caller's data stay unchanged between candidates. schemeText builds the text of
 * a scheme file.
 */
#include "search_reference.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zorval::testing_balance {

float wholeSeasonLoss(Runtime& rt, const SeasonData& d, const SeasonCall& searchCall, const Dates& dates) {
  SCHEME_HEADER scheme = d.scheme;
  scheme.MENUGR = kSchemeFixedDates;
  IRRIGATION_CALENDAR calendar = d.irrigations;
  // Only the dates are replaced; the count and depths stay the user's, so `dates` needs one entry
  // per irrigation of the calendar.
  for (std::size_t i = 0; i < dates.size(); ++i) calendar.NDREGA(static_cast<int32_t>(i) + 1) = dates[i];
  const SeasonData given{d.crop,     d.soil,  d.limits,     d.kc,       d.climate,      d.capillary,
                         d.calendar, d.timeStep, scheme, d.thresholds, calendar, d.restrictions};
  SeasonCall call = searchCall;
  call.ISEQUE = 1;
  call.ITODOS = 0;
  // Clears the observer copied from the search's call, so that this run does not report to it.
  call.searchPassSeen = {};
  auto requirements = std::make_unique<SEASON_REQUIREMENTS>();
  auto points = std::make_unique<CURVE_POINTS>();
  auto lines = std::make_unique<PERIOD_LINES>();
  SEASON_TOTALS totals;
  SeasonBlocks blocks{*requirements, totals, *points, *lines};
  SeasonOutcome outcome;
  BALHID(rt, given, call, blocks, outcome);
  totals.SEASON_ETA_ETM = totals.SEASON_ETA / totals.SEASON_ETM;
  return d.crop.RKY * (1.0f - totals.SEASON_ETA_ETM);
}

PlainSearch plainSearch(const Dates& user, int32_t lastStage, int32_t NATEFI,
                        const std::function<float(const Dates&)>& season, std::size_t maxPasses) {
  PlainSearch r;
  const int32_t N = static_cast<int32_t>(user.size());
  const int32_t D1 = user[0];
  const int32_t I = N > 1 ? user[1] - user[0] : 0;
  const int32_t S = lastStage - user.back() - NATEFI;
  const auto judge = [&](const Dates& dates) {
    const float q = season(dates);
    r.passes.push_back(dates);
    r.losses.push_back(q);
    // On equal losses the later candidate becomes the best.
    if (q <= r.loss) {
      r.loss = q;
      r.best = dates;
    }
    return q;
  };
  int rises = 0;
  if (N == 1) {
    float previous = 2.0f;
    for (int32_t d = D1; lastStage - d >= NATEFI && r.passes.size() < maxPasses; ++d) {
      const float q = judge({d});
      // `previous` stays at the least loss so far, and rises need not be consecutive: 0.30, 0.32,
      // 0.31 counts two.
      if (q > previous) {
        if (++rises == 5) {
          ++r.questions;
          rises = 0;
        }
        continue;
      }
      previous = q;
    }
    return r;
  }
  Dates dates = user;
  std::vector<int32_t> k(static_cast<std::size_t>(N), 0);
  int32_t start = D1;
  float leastOfK1 = 2.0f;
  bool stopped = false;
  std::function<void(int32_t)> level = [&](int32_t L) {
    if (L == N) {
      float previous = 2.0f;
      dates[0] = start;
      for (bool first = true;; first = false) {
        if (!first) ++dates[0];
        if (dates[1] - dates[0] < I) return;
        if (r.passes.size() >= maxPasses) {
          stopped = true;
          return;
        }
        const float q = judge(dates);
        if (q > previous) return;
        // `start` outlives the walk: if the loss falls on day 101 and rises on 102, the next walk
        // begins at 101.
        start = dates[0];
        previous = q;
        leastOfK1 = std::min(leastOfK1, q);
      }
    }
    const int32_t upper = L == 1 ? S : k[static_cast<std::size_t>(L - 1)];
    for (int32_t kL = 1; kL <= upper; ++kL) {
      k[static_cast<std::size_t>(L)] = kL;
      dates[static_cast<std::size_t>(N - L)] = D1 + (N - L) * I + kL;
      if (L == 1) leastOfK1 = 2.0f;
      level(L + 1);
      if (stopped) return;
      if (L == 1) {
        // judge has already lowered r.loss, so this holds only when the current k1 reached or tied
        // the best, which restarts the count.
        if (leastOfK1 <= r.loss) {
          r.loss = leastOfK1;
          rises = 0;
        } else if (++rises == 5) {
          ++r.questions;
          rises = 0;
        }
      }
    }
  };
  level(1);
  return r;
}

std::string schemeText(int type, int NATEFI, const std::vector<Irrigation>& irrigations, float depth) {
  std::string text = std::to_string(type) + "\n0.8 0.6 " + std::to_string(NATEFI) + "\n" +
                     std::to_string(irrigations.size()) + "\n";
  char line[64];
  for (const Irrigation& i : irrigations) {
    std::snprintf(line, sizeof line, "%2d/%2d\n%11.2f\n", i.day, i.month, depth);
    text += line;
  }
  return text;
}

}  // namespace zorval::testing_balance
