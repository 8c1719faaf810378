/*
 * Sorts by swapping neighbours and repeats each swap in the index array, which keeps every value
 * paired with its starting position.
 */
#include "analysis/ordemd.h"

#include <utility>

namespace zorval {

void ORDEMD(int32_t N, FArray<float, kSortedSeriesSize>& V, FArray<int32_t, kSortedSeriesSize>& IPOINT) {
  for (int32_t i = 1; i <= N; ++i) IPOINT(i) = i;
  for (int32_t pass = 1; pass <= N - 1; ++pass) {
    bool swapped = false;
    for (int32_t j = 1; j <= N - 1; ++j) {
      // 3, 1, 2 ends as 1, 2, 3 with IPOINT 2, 3, 1.
      if (V(j) > V(j + 1)) {
        std::swap(V(j), V(j + 1));
        std::swap(IPOINT(j), IPOINT(j + 1));
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

}  // namespace zorval
