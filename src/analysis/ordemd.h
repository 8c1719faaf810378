#pragma once
// The ascending sort of a series with the rows its values came from, for the
// frequency tables of a series of years.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

// The longest series the sort takes: one value per year of a run.
inline constexpr int32_t kSortedSeriesSize = 100;

// Sorts V(1..N) ascending in place; IPOINT(i) is the position that the i-th
// value had before the sort. A bubble sort over the whole range at every pass,
// at most N - 1 passes, ending after a pass without a swap. Only a value
// strictly greater than the next one is moved, so equal values keep their
// order (the earlier year first) and a value that compares unordered with its
// neighbour stays where it is.
void ORDEMD(int32_t N, FArray<float, kSortedSeriesSize>& V, FArray<int32_t, kSortedSeriesSize>& IPOINT);

}  // namespace zorval
