// The crop file, as a run reads it: LEFICS, then the Kc-per-period section
// (LECCPT) of a crop with Kc code 0. A crop read gives IERR 0 with its counts
// within the data model, or the unreadable-crop status with its message.

#include "common/calendar.h"
#include "crop_soil/crop_soil_files.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "crop";
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_CUL.txt", {reinterpret_cast<const char*>(data), size});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  fuzz::guarded(kTarget, false, [&] {
    FILE_NAMES names;
    names(1) = name;
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(s.rt, {kReadCrop, names, "", "fuzz", 0}, cal, crop, soil, IMUDA, IERR);
    fuzz::require(IERR == 0 || IERR == kCropUnreadable, kTarget, "IERR " + std::to_string(IERR));
    if (IERR != 0) {
      fuzz::require(IMUDA == kChangeCropUnreadable, kTarget, "an unreadable crop without its change code");
      fuzz::require(s.frame.showsText(s.frame.activeWindow(), "fuzz"), kTarget, "an unreadable crop not named");
      return;
    }
    fuzz::require(crop.ICULT >= 1 && crop.ICULT <= 3, kTarget, "crop kind " + std::to_string(crop.ICULT));
    fuzz::require(crop.NFASE >= 2 && crop.NFASE <= 6, kTarget, "stage dates " + std::to_string(crop.NFASE));
    // The stage dates rise on the crop's own calendar (a crop may cross the
    // end of the run's year).
    const FArray<int32_t, 6> own = cropCalendarDays(crop);
    for (int32_t i = 1; i <= crop.NFASE; ++i) {
      fuzz::require(crop.IMF(i) >= 1 && crop.IMF(i) <= 12, kTarget, "a stage month out of range");
      fuzz::require(crop.JULAN(i) >= 1 && crop.JULAN(i) <= 366, kTarget, "a stage day number out of range");
      if (i > 1) fuzz::require(own(i) > own(i - 1), kTarget, "stage dates that do not rise");
    }
    fuzz::require(crop.IESCCC >= 0 && crop.IESCCC <= 5, kTarget, "Kc code " + std::to_string(crop.IESCCC));
    fuzz::require(crop.NCORTE >= 0 && crop.NCORTE <= kMaxKcPoints, kTarget, "Kc points " + std::to_string(crop.NCORTE));
    if (crop.IESCCC == kKcPerPeriod) {
      FArray<float, kMaxKcPoints> DKC{};
      int32_t ITEMPO = 0, IERRCC = -1;
      const int32_t NC1 = CONVME(cal.MESINI, crop.IMF(1));
      const int32_t NC2 = CONVME(cal.MESINI, crop.IMF(crop.NFASE));
      LECCPT(s.rt, ITEMPO, NC1, NC2, DKC, IERRCC);
      fuzz::require(IERRCC == 0 || IERRCC == 1, kTarget, "IERRCC " + std::to_string(IERRCC));
      if (IERRCC == 0) fuzz::require(ITEMPO == 1 || ITEMPO == 3, kTarget, "Kc time step " + std::to_string(ITEMPO));
    }
  });
  return 0;
}
