/*
 * Copies the sample crop and soil files into the test's own folder and reads them through LEFICS,
 * comparing what it fills in with a table of expected values. Each case starts with fresh names
 * and records, while the runtime and calendar from DataFolder serve all the cases of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "crop_soil/crop_soil_files.h"
#include "crop_soil_fixture.h"

using namespace zorval;
using zorval::test::DataFolder;

namespace {

// The sample data folder: every crop and soil file reads, with the kind and
// Kc code it was written for, and the soils give (FC - WP) x 10 (x density).
class Examples : public DataFolder {
 protected:
  void SetUp() override {
    // The base set-up goes first because it empties and creates dir_, the target of the copies.
    DataFolder::SetUp();
    for (const auto& e : std::filesystem::directory_iterator(ZORVAL_EXAMPLES))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
  }
};

TEST_F(Examples, CropFilesOfEveryKindAndKcCode) {
  struct Case {
    const char* code;
    int32_t ICULT, NFASE, IESCCC;
    bool automatic;
  };
  const Case cases[] = {{"milho", 1, 6, kKcStagePoints, false}, {"tomate", 1, 5, kKcStagePoints, true},
                        {"batata", 1, 2, kKcPerPeriod, false},  {"luzerna", 2, 2, kKcCuts, false},
                        {"relvado", 3, 2, kKcConstant, false}};
  for (const Case& c : cases) {
    FILE_NAMES names;
    names(1) = std::string(c.code) + "_CUL.txt";
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    // IERR starts at -1, so the check for 0 passes only if LEFICS sets it.
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", c.code, 0}, cal_, crop, soil, IMUDA, IERR);
    // A failed read ends the whole test, as the checks below would compare unread values.
    ASSERT_EQ(IERR, 0) << c.code;
    EXPECT_EQ(crop.ICULT, c.ICULT) << c.code;
    EXPECT_EQ(crop.NFASE, c.NFASE) << c.code;
    EXPECT_EQ(crop.IESCCC, c.IESCCC) << c.code;
    EXPECT_EQ(hasAutomaticInitialKc(crop), c.automatic) << c.code;
    // Only batata comes here. LECCPT is given no file name: it reads on from the crop file still
    // open on kCropUnit, so the unit is closed only afterwards.
    if (c.IESCCC == kKcPerPeriod) {
      FArray<float, kMaxKcPoints> DKC{};
      int32_t ITEMPO = 0, IERRCC = -1;
      LECCPT(rt_, ITEMPO, crop.IMF(1), crop.IMF(crop.NFASE), DKC, IERRCC);
      EXPECT_EQ(IERRCC, 0);
      EXPECT_FLOAT_EQ(DKC(5), 1.10f);
      rt_.units.close(kCropUnit);
    }
  }
}

TEST_F(Examples, SoilFilesOfTheThreeDataKinds) {
  struct Case {
    const char* code;
    int32_t IDADSO, NCAMAD;
    float RU1;
  };
  // argiloso: (34 - 18) x 10 = 160; arenoso: (12 - 5) x 10 x 1.55 = 108.5.
  const Case cases[] = {{"franco", 1, 3, 150.0f}, {"argiloso", 2, 2, 160.0f}, {"arenoso", 3, 2, 108.5f}};
  for (const Case& c : cases) {
    FILE_NAMES names;
    // The soil file name goes in slot 2, the crop's in slot 1.
    names(2) = std::string(c.code) + "_SOL.txt";
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadSoil, names, c.code, "", 0}, cal_, crop, soil, IMUDA, IERR);
    ASSERT_EQ(IERR, 0) << c.code;
    EXPECT_EQ(soil.IDADSO, c.IDADSO) << c.code;
    EXPECT_EQ(soil.NCAMAD, c.NCAMAD) << c.code;
    EXPECT_FLOAT_EQ(soil.RU(1), c.RU1) << c.code;
  }
}

}  // namespace
