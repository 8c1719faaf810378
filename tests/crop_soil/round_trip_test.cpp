// What the crop and soil dialogues write, their reader reads back to the same
// values: one crop of each kind and Kc form, one soil of each data kind, typed
// with the edge values the dialogues accept. The values expected are the ones
// typed, as the file's two decimals keep them, with the reader's own rule for
// root depths (a first depth of 0 stays 0 when the next is 0.01).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crop_dialogue_fixture.h"
#include "crop_soil/soil_dialogue.h"

using namespace zorval;
using namespace zorval::test;

namespace {


// A date as the crop file holds it, without a year.
struct DayMonth {
  int32_t day, month;
};

// One crop as typed and as it must read back. letters, stages, p and roots run in parallel, one
// entry per stage, while points and kc may differ in length.
struct CropCase {
  const char* name;
  Script steps;
  int32_t ICULT;
  std::string letters;
  std::vector<DayMonth> stages;
  std::vector<float> p, roots;
  float Ky;
  int32_t IESCCC;
  std::vector<DayMonth> points;  // Kc points or cut dates
  // In the reader's order, which for a meadow is not the order typed: the two-cut case types 0.40
  // and 1.10 about the cuts and then 0.50 and 0.80 for the period, and reads back 0.50, 0.80,
  // 0.40, 1.10.
  std::vector<float> kc;
};

class RoundTrip : public CropFileWork {};

// Each case goes through the creation dialogue into a file with the code rt, and that file is read
// into a separate structure, so the comparison is with what the file holds and not with what the
// dialogue left in crop_.
TEST_F(RoundTrip, EveryKindOfCropReadsBackAsTyped) {
  const CropCase cases[] = {
      {"annual, Kc at the stage points: p 1 and 99, roots from 0 to 2.0, Ky 2",
       kM1Dates + Script{"type:1 99 50 50 60 60", "type:0 0.01 0.30 0.80 2.0 2.0", "sim", "type:2"} + kM1Kc,
       kCropAnnual,
       "ABCDEF",
       {{15, 3}, {1, 5}, {20, 6}, {10, 7}, {10, 8}, {30, 9}},
       {1, 99, 50, 50, 60, 60},
       {0.0f, 0.01f, 0.30f, 0.80f, 2.0f, 2.0f},
       2.0f,
       kKcStagePoints,
       {{15, 3}, {1, 5}, {20, 6}, {10, 8}, {30, 9}},
       // The automatic initial Kc: minus Pmi and Ndc, then the typed values.
       {-5.0f, 8.0f, 1.15f, 1.15f, 0.60f}},
      {"annual, roots of 0 at the first two stages",
       kM1Dates + Script{"type:40 40 50 50 60 60", "type:0 0 0.3 0.9 0.9 0.9", "sim", "type:0"} + kM1Kc,
       kCropAnnual,
       "ABCDEF",
       {{15, 3}, {1, 5}, {20, 6}, {10, 7}, {10, 8}, {30, 9}},
       {40, 40, 50, 50, 60, 60},
       // Equal depths before a deeper one become steps of 0.0001 m.
       {0.0f, 0.0001f, 0.3f, 0.9f, 0.9f, 0.9f},
       0.0f,
       kKcStagePoints,
       {{15, 3}, {1, 5}, {20, 6}, {10, 8}, {30, 9}},
       {-5.0f, 8.0f, 1.15f, 1.15f, 0.60f}},
      {"meadow without cuts: p 99, depth 2.5, Ky 0",
       {kKind2, "type:01/04", "type:30/09", "type:99", "type:2.5", "type:0", "sim", kKcMeadowCuts, "type:0",
        "type:0.5", "type:0.8", "sim"},
       kCropMeadow,
       "AF",
       {{1, 4}, {30, 9}},
       {99, 99},
       {2.5f, 2.5f},
       0.0f,
       kKcNoCuts,
       {},
       {0.5f, 0.8f}},
      {"meadow with two cuts: p 1, depth 0.01, Ky 2",
       {kKind2, "type:01/04", "type:30/09", "type:1", "type:0.01", "type:2", "sim", kKcMeadowCuts, "type:2",
        "type:15/05", "type:20/07", "type:0.40", "type:1.10", "type:0.50", "type:0.80", "sim"},
       kCropMeadow,
       "AF",
       {{1, 4}, {30, 9}},
       {1, 1},
       {0.01f, 0.01f},
       2.0f,
       kKcCuts,
       {{15, 5}, {20, 7}},
       {0.50f, 0.80f, 0.40f, 1.10f}},
      {"constant Kc 3.2 across the turn of the year",
       {kKind3, "type:01/10", "type:31/03", "type:50", "type:0.6", "type:1", "type:3.2", "sim"},
       kCropConstant,
       "AF",
       {{1, 10}, {31, 3}},
       {50, 50},
       {0.6f, 0.6f},
       1.0f,
       kKcConstant,
       {},
       {3.2f, 3.2f}},
      {"constant Kc 0",
       {kKind3, "type:01/04", "type:30/09", "type:50", "type:0.6", "type:0", "type:0", "sim"},
       kCropConstant,
       "AF",
       {{1, 4}, {30, 9}},
       {50, 50},
       {0.6f, 0.6f},
       0.0f,
       kKcConstant,
       {},
       {0.0f, 0.0f}},
  };
  for (const CropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A blank crop and a fresh calendar for each case, so that nothing left by the case before can
    // pass for a value of this one.
    crop_ = CROP_PARAMETERS{};
    MUDREF(1, cal_, 2001);
    fileWork("rt", kCropCreate, c.steps);
    const CROP_PARAMETERS r = readCrop("rt");
    EXPECT_EQ(r.ICULT, c.ICULT);
    // Stops the test on a wrong count, because the loop below runs to NFASE and would index past
    // the end of the expected lists.
    ASSERT_EQ(r.NFASE, static_cast<int32_t>(c.stages.size()));
    for (int32_t i = 1; i <= r.NFASE; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      EXPECT_EQ(r.FASE(i), c.letters[k]) << i;
      EXPECT_EQ(r.ID(i), c.stages[k].day) << i;
      EXPECT_EQ(r.IMF(i), c.stages[k].month) << i;
      EXPECT_FLOAT_EQ(r.RENDOP(i), c.p[k]) << i;
      // The margin is a hundredth of the 0.0001 m step given to equal depths, so a depth read as 0
      // is still told apart from one read as 0.0001.
      EXPECT_NEAR(r.PROFRA(i), c.roots[k], 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(r.RKY, c.Ky);
    EXPECT_EQ(r.IESCCC, c.IESCCC);
    // The constant crop's NCORTE is not compared. Its list of points is empty, so the date loop
    // does nothing for it, but its two Kc values are still checked.
    if (c.ICULT != kCropConstant) {
      ASSERT_EQ(r.NCORTE, static_cast<int32_t>(c.points.size()));
    }
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      const auto i = static_cast<int32_t>(k + 1);
      EXPECT_EQ(r.IDCORT(i), c.points[k].day) << i;
      EXPECT_EQ(r.IMCORT(i), c.points[k].month) << i;
    }
    // Runs over kc and not over NCORTE, since a meadow holds two Kc more than its cuts: 2 values
    // with no cut, 4 with two cuts.
    for (std::size_t k = 0; k < c.kc.size(); ++k) EXPECT_FLOAT_EQ(r.RKC(static_cast<int32_t>(k + 1)), c.kc[k]) << k;
    // The next case creates a file of the same name and must find none there.
    std::filesystem::remove(dir_ / fileOf("rt"));
  }
}

// The season runs from the second ten-day period of March (15/03) to the third of September
// (25/09), which makes 2 + 6 x 3 = 20 values: a first row of two, then six rows of three.
TEST_F(RoundTrip, ACropWithKcPerTenDayPeriodReadsBackAsTyped) {
  fileWork("dec",
           kCropCreate,
           Script{kKind1, "type:15/03", "type:01/05", "type:20/06", "type:10/07", "type:10/08", "type:25/09", "sim"} +
               kM1Table +
               Script{"type:1.10", kPickPerPeriod, kStepTenDay, "type:0 2.0", "type:0.40 0.50 0.60",
                      "type:0.70 0.80 0.90", "type:1.00 1.10 1.15", "type:1.15 1.15 1.15", "type:1.00 0.90 0.80",
                      "type:0.70 0.60 0.50", "sim"});
  // The crop read gives the Kc code; the step and the values themselves are checked in IT1_ and
  // DKC_.
  const CROP_PARAMETERS r = readCrop("dec");
  EXPECT_EQ(r.IESCCC, kKcPerPeriod);
  EXPECT_EQ(IT1_, kTenDayStep);
  // March's second and third ten-day periods hold the first row: the edges 0 and 2.
  EXPECT_FLOAT_EQ(DKC_(2), 0.0f);
  EXPECT_FLOAT_EQ(DKC_(3), 2.0f);
  // Slots count from the first ten-day period of March, so April opens at 4 and the last of
  // September is 3 x 6 + 3 = 21, the last value typed.
  EXPECT_FLOAT_EQ(DKC_(4), 0.40f);
  EXPECT_FLOAT_EQ(DKC_(21), 0.50f);
}

// --- Soils ---------------------------------------------------------------------------

struct Layer {
  // A row typed gives the lower depth alone: PROFI is the PROFF of the layer above, or 0 for the
  // first. With percentages by volume RU is (CC - CE) x 10, so 32 and 15 give 170.
  float PROFI, PROFF, RU, CC, CE, DA;
};

// kindLine is text of the menu line to click, and rows are the layers as typed, one reply per
// layer.
struct SoilCase {
  const char* name;
  const char* kindLine;
  std::vector<std::string> rows;
  int32_t IDADSO;
  std::vector<Layer> layers;
};

class SoilRoundTrip : public DataFolder {};

// Writes each soil with SOLOS and reads the same file back with LEFICS into a new profile.
TEST_F(SoilRoundTrip, EverySoilKindReadsBackAsTyped) {
  const SoilCase cases[] = {
      {"available water 0 and 300, a layer of 1 cm",
       "Opção 1: Capacidade utilizável",
       {"0.01 0", "1.5 300", "2.25 150.55"},
       kSoilAvailableWater,
       {{0, 0.01f, 0, 0, 0, 0}, {0.01f, 1.5f, 300, 0, 0, 0}, {1.5f, 2.25f, 150.55f, 0, 0, 0}}},
      {"field capacity and wilting point in % volume, wilting point 0",
       "Opção 2: Capacidade de campo",
       {"0.3 32 15", "0.31 45.5 0"},
       kSoilPercentVolume,
       {{0, 0.3f, 170, 32, 15, 0}, {0.3f, 0.31f, 455, 45.5f, 0, 0}}},
      {"% weight, the lightest and a heavy bulk density",
       "expressos em % ponderal",
       {"0.3 25 12 0.01", "1.2 30 18 2.65"},
       kSoilPercentWeight,
       // RU = (CC - CE) x 10 x DA: 13 x 10 x 0.01 and 12 x 10 x 2.65.
       {{0, 0.3f, 1.3f, 25, 12, 0.01f}, {0.3f, 1.2f, 318, 30, 18, 2.65f}}},
  };
  for (const SoilCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The replies are queued before SOLOS runs and must follow its questions: the kind, the number
    // of layers, one row per layer, then the confirmation.
    frame_.clickText(c.kindLine);
    frame_.type(std::to_string(c.rows.size()));
    for (const std::string& r : c.rows) frame_.type(r);
    frame_.clickText("<SIM>");
    int32_t IMUDA = 0, IDADSO = -1;
    SOLOS(rt_, IMUDA, "rt_SOL.txt", IDADSO);
    ASSERT_EQ(IDADSO, c.IDADSO);
    // A reply left over would mean that the dialogue ended early or skipped a question.
    ASSERT_EQ(frame_.pendingEvents(), 0u);

    FILE_NAMES names;
    names(2) = "rt_SOL.txt";
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    // Starts at a value other than the 0 expected, so a read that never set it would fail.
    int32_t IERR = -1;
    IMUDA = 0;
    // The soil name goes in slot 2. No reply is queued for this read, so it has to finish without
    // asking anything.
    LEFICS(rt_, {kReadSoil, names, "rt", "", 0}, cal_, crop, soil, IMUDA, IERR);
    ASSERT_EQ(IERR, 0);
    EXPECT_EQ(soil.IDADSO, c.IDADSO);
    ASSERT_EQ(soil.NCAMAD, static_cast<int32_t>(c.layers.size()));
    for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
      const Layer& l = c.layers[static_cast<std::size_t>(i - 1)];
      EXPECT_FLOAT_EQ(soil.PROFI(i), l.PROFI) << i;
      EXPECT_FLOAT_EQ(soil.PROFF(i), l.PROFF) << i;
      EXPECT_NEAR(soil.RU(i), l.RU, 1e-3f) << i;
      // This kind is given directly as RU, and the zeros for CC, CE and DA in its expected layers
      // are fillers that are not compared.
      if (c.IDADSO == kSoilAvailableWater) continue;
      EXPECT_FLOAT_EQ(soil.CC(i), l.CC) << i;
      EXPECT_FLOAT_EQ(soil.CE(i), l.CE) << i;
      // DA is typed for percentages by weight alone.
      if (c.IDADSO == kSoilPercentWeight) {
        EXPECT_FLOAT_EQ(soil.DA(i), l.DA) << i;
      }
    }
  }
}

}  // namespace
