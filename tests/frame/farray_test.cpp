/*
 * Checks that the one-based arrays accept both end indices and throw ArrayBoundError beyond them,
 * with a message giving the index and its bounds.
 */
#include "frame/farray.h"

#include <gtest/gtest.h>

#include <string>

using zorval::ArrayBoundError;
using zorval::FArray;
using zorval::FArray2;

TEST(FArray, CountsFromOneAndChecksBothEnds) {
  FArray<int, 12> idias;
  // Odd places hold 31 and even ones 30, so reading 1 and 12 back tells the two ends apart.
  for (int m = 1; m <= 12; ++m) idias(m) = 30 + m % 2;
  EXPECT_EQ(idias(1), 31);
  EXPECT_EQ(idias(12), 30);

  for (long bad : {0L, 13L, -1L}) {
    try {
      idias(bad) = 0;
      // FAIL returns from the test, so the first index accepted leaves the later ones untried.
      FAIL() << "index " << bad << " was accepted";
    } catch (const ArrayBoundError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("index " + std::to_string(bad)), std::string::npos) << msg;
      EXPECT_NE(msg.find("1..12"), std::string::npos) << msg;
    }
  }
}

TEST(FArray, MatrixNamesTheDimensionOutOfBounds) {
  FArray2<float, 100, 38> consum;
  consum(100, 38) = 1.5f;
  EXPECT_EQ(consum(100, 38), 1.5f);
  try {
    // The column is valid here, so only the row can be at fault.
    consum(101, 1);
    FAIL();
  } catch (const ArrayBoundError& e) {
    EXPECT_NE(std::string(e.what()).find("row index 101 outside bounds 1..100"), std::string::npos) << e.what();
  }
  try {
    consum(1, 0);
    FAIL();
  } catch (const ArrayBoundError& e) {
    EXPECT_NE(std::string(e.what()).find("column index 0 outside bounds 1..38"), std::string::npos) << e.what();
  }
}
