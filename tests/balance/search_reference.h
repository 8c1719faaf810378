#pragma once
// A plain search of scheme 4's dates, for the tests and the benchmark to hold
// the program's search against: the nested loops of the search written out,
// each candidate a whole quiet season of given dates run from the first
// stage date.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/balhid.h"
#include "common/runtime.h"

namespace zorval::testing_balance {

using Dates = std::vector<int32_t>;

// The loss of one quiet season of the given dates, as a calendar of scheme 3
// with the depths of the user's calendar in `d`; the call's other settings
// are those of `searchCall`.
float wholeSeasonLoss(Runtime& rt, const SeasonData& d, const SeasonCall& searchCall, const Dates& dates);

struct PlainSearch {
  std::vector<Dates> passes;
  std::vector<float> losses;
  Dates best;
  float loss = 2.0f;
  int questions = 0;  // each answered "<procurar novo mínimo>"
};

// The search as its loops read: irrigation N - L + 1 placed by level L at
// D1 + (N - L) I + kL, kL from 1 to k(L-1) (k1 to the slack S); for each
// candidate the first irrigation walks on from where the last walk stopped
// falling, while the interval to the second holds, until its loss rises.
// One irrigation walks to the last allowed day, asked at every fifth rise;
// several are asked after five values of k1 that did not reach the best.
// The slack must be above 0. Stops after `maxPasses` passes.
PlainSearch plainSearch(const Dates& user, int32_t lastStage, int32_t NATEFI,
                        const std::function<float(const Dates&)>& season, std::size_t maxPasses = SIZE_MAX);

struct Irrigation {
  int day, month;
};

// A scheme file of the type with the days before harvest without irrigation
// and the irrigations, each of `depth` mm.
std::string schemeText(int type, int NATEFI, const std::vector<Irrigation>& irrigations, float depth);

}  // namespace zorval::testing_balance
