// The ascending sort with the rows its values came from.

#include "analysis/ordemd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zorval {
namespace {

struct SortCase {
  const char* name;
  std::vector<float> values;
  std::vector<float> sorted;
  std::vector<int32_t> rows;
};

TEST(OrdemdTest, SortsAscendingAndKeepsTheRowOfEachValue) {
  const SortCase cases[] = {
      {"one value", {5.0f}, {5.0f}, {1}},
      {"already in order", {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {1, 2, 3}},
      {"reversed", {4.0f, 3.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 3.0f, 4.0f}, {4, 3, 2, 1}},
      // Equal values keep the order of their rows: the earlier year first.
      {"ties keep their order", {0.61f, 0.52f, 0.61f, 0.45f, 0.61f}, {0.45f, 0.52f, 0.61f, 0.61f, 0.61f},
       {4, 2, 1, 3, 5}},
      {"all equal", {2.0f, 2.0f, 2.0f}, {2.0f, 2.0f, 2.0f}, {1, 2, 3}},
      {"negative and zero", {0.0f, -1.5f, 3.0f, -1.5f}, {-1.5f, -1.5f, 0.0f, 3.0f}, {2, 4, 1, 3}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    FArray<float, kSortedSeriesSize> V{};
    FArray<int32_t, kSortedSeriesSize> IPOINT{};
    const int32_t N = static_cast<int32_t>(c.values.size());
    for (int32_t i = 1; i <= N; ++i) V(i) = c.values[static_cast<std::size_t>(i - 1)];
    ORDEMD(N, V, IPOINT);
    for (int32_t i = 1; i <= N; ++i) {
      EXPECT_EQ(V(i), c.sorted[static_cast<std::size_t>(i - 1)]) << "place " << i;
      EXPECT_EQ(IPOINT(i), c.rows[static_cast<std::size_t>(i - 1)]) << "place " << i;
    }
  }
}

// The largest series, in reverse: the smallest value travels from the last
// place to the first, one place per pass, in the N - 1 passes allowed.
TEST(OrdemdTest, HundredValuesInReverse) {
  FArray<float, kSortedSeriesSize> V{};
  FArray<int32_t, kSortedSeriesSize> IPOINT{};
  for (int32_t i = 1; i <= 100; ++i) V(i) = static_cast<float>(101 - i);
  ORDEMD(100, V, IPOINT);
  for (int32_t i = 1; i <= 100; ++i) {
    EXPECT_EQ(V(i), static_cast<float>(i));
    EXPECT_EQ(IPOINT(i), 101 - i);
  }
}

// A value that compares unordered with its neighbour is never moved, and no
// swap in a pass ends the sort.
TEST(OrdemdTest, UnorderedValueStaysInPlace) {
  FArray<float, kSortedSeriesSize> V{};
  FArray<int32_t, kSortedSeriesSize> IPOINT{};
  V(1) = 3.0f;
  V(2) = std::numeric_limits<float>::quiet_NaN();
  V(3) = 1.0f;
  ORDEMD(3, V, IPOINT);
  EXPECT_EQ(V(1), 3.0f);
  EXPECT_TRUE(std::isnan(V(2)));
  EXPECT_EQ(V(3), 1.0f);
  EXPECT_EQ(IPOINT(1), 1);
  EXPECT_EQ(IPOINT(2), 2);
  EXPECT_EQ(IPOINT(3), 3);
}

}  // namespace
}  // namespace zorval
