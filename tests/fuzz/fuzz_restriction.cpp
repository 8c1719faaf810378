// The restriction file, as a run reads it (LEREST): IERR 0 with its periods
// within the data model, or IERR 1 with its message.

#include "common/calendar.h"
#include "fuzz_support.h"
#include "irrigation/restriction_file.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "restriction";
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_RES.txt", {reinterpret_cast<const char*>(data), size});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(kRestrictionUnit, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open");
    WATER_RESTRICTIONS r;
    int32_t IERR = -1;
    LEREST(s.rt, kRestrictionUnit, cal, r, IERR, 1.0f, "fuzz");
    fuzz::require(IERR == 0 || IERR == 1, kTarget, "IERR " + std::to_string(IERR));
    if (IERR != 0) return;
    fuzz::require(r.NUMPER >= 0 && r.NUMPER <= RESTRICTION_PERIOD_LIMIT, kTarget, "periods " + std::to_string(r.NUMPER));
    // A period starts in the year and ends at or after its start, within a
    // year of it (an end before its start lies a year on).
    for (int32_t i = 1; i <= r.NUMPER; ++i) {
      fuzz::require(r.INICLI(i) >= 1 && r.INICLI(i) <= 366, kTarget, "a period start out of the year");
      fuzz::require(r.IFIMLI(i) >= r.INICLI(i) && r.IFIMLI(i) <= r.INICLI(i) + 365, kTarget,
                    "a period end before its start or past a year from it");
    }
    if (r.INTERV > 0)
      fuzz::require(r.INTINI >= 1 && r.INTINI <= 366 && r.INTFIM >= r.INTINI && r.INTFIM <= r.INTINI + 365, kTarget,
                    "an interval window out of the year");
  });
  return 0;
}
