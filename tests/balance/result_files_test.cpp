// Which result files a run writes beside its results report.

#include <gtest/gtest.h>

#include "balance/result_files.h"

namespace zorval {
namespace {

TEST(writesSeasonFiles, TheOutputCodeAsksAndTheSchemeHasIrrigationsToList) {
  struct Case {
    const char* name;
    int32_t ISAI, ITODOS, MENUGR;
    bool written;
  };
  // A true result needs ISAI and ITODOS both set and a scheme other than 4 or 5; each of the two
  // zero-flag rows clears one flag under scheme 1, so the scheme cannot be the cause. Types 23 to
  // 25 must answer as 3 to 5 do.
  const Case cases[] = {
      {"maximum yield, asked", 1, 1, 1, true},
      {"thresholds, asked", 1, 1, 2, true},
      {"given dates, asked", 1, 1, 3, true},
      {"optimised calendar: its dates are the result", 1, 1, 4, false},
      {"no irrigation: nothing to list", 1, 1, 5, false},
      {"global needs, asked", 1, 1, 6, true},
      {"deficit needs, asked", 1, 1, 7, true},
      {"not asked by the output code", 1, 0, 1, false},
      {"no results report", 0, 1, 1, false},
      {"type 23 is type 3", 1, 1, 23, true},
      {"type 24 is type 4", 1, 1, 24, false},
      {"type 25 is type 5", 1, 1, 25, false},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(writesSeasonFiles(c.ISAI, c.ITODOS, c.MENUGR), c.written) << c.name;
}

}  // namespace
}  // namespace zorval
