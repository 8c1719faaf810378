// The capillary-rise file, as a run reads it: LEASCA, then the check of its
// dates against the run's calendar. IERR 0 with a count and dates within the
// data model, or IERR 1 or 2 with their messages.

#include "common/calendar.h"
#include "fuzz_support.h"
#include "irrigation/capillary_file.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "capillary";
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_ASC.txt", {reinterpret_cast<const char*>(data), size});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(kCapillaryUnit, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open");
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    LEASCA(s.rt, kCapillaryUnit, rise, IERR, nullptr, &cal);
    fuzz::require(IERR >= 0 && IERR <= 2, kTarget, "IERR " + std::to_string(IERR));
    if (IERR != 0) return;
    fuzz::require(rise.NDIAC >= -1 && rise.NDIAC <= kMaxFileRates, kTarget, "count " + std::to_string(rise.NDIAC));
    for (int32_t i = 1; i <= rise.NDIAC; ++i)
      fuzz::require(rise.IDASC(i) >= 1 && rise.IDASC(i) <= 31 && rise.IMASC(i) >= 1 && rise.IMASC(i) <= 12, kTarget,
                    "a date out of range");
    // Every read date has a day number on the year's calendar.
    for (int32_t i = 1; i <= rise.NDIAC; ++i) (void)JULIAN(rise.IDASC(i), rise.IMASC(i), cal);
  });
  return 0;
}
