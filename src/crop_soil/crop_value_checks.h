#pragma once
// The values a crop file may hold, checked one at a time: the crop file's
// reader and the conversion of the crop database both refuse with these
// reason lines, so that a record the conversion writes is one a run reads.
// Each check returns the reason line of a value it refuses, empty when the
// value passes.

#include <span>
#include <string>

#include "common/calendar.h"

namespace zorval {

// The automatic initial-stage Kc keeps two parameters in the first two Kc
// places: minus the smallest rain that wets the soil (whole mm, at most
// kMostWettingRain) and the rain days of the initial stage (at most a year's
// days, kMostInitialRainDays).
inline constexpr float kMostWettingRain = 99.0f;
inline constexpr float kMostInitialRainDays = static_cast<float>(kLongestYearDays);

// A value as the reason lines of the stage values show it: two decimals.
std::string twoDecimals(float value);

// p of a stage, in %: more than 0 (0 never lets the soil dry) and at most
// 100 (above it the soil dries past the wilting point).
bool pWithinLimits(float p);
std::string pReason(char stage, float p);

// The root depth of a stage: negative, or past the root-depth limit.
std::string negativeRootDepthFault(char stage, float depth);
std::string rootDepthLimitFault(char stage, float depth);

// Ky: not negative, and within its limit.
std::string kyFault(float RKY);

// The Kc values of a crop, in order; `automatic` when the first two are the
// parameters of the automatic initial-stage Kc.
std::string kcValuesFault(std::span<const float> kc, bool automatic);

}  // namespace zorval
