// The scheme file, as a run reads it: records 1 and 2, then the thresholds
// of types 2 and 7 (LEESQU) or the dated irrigations of types 3 and 4
// (LEPRO). Each ends with IERR 0 and values within the data model, or its
// error status.

#include "common/calendar.h"
#include "fuzz_support.h"
#include "irrigation/scheme_file.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "scheme";
  if (size == 0) return 0;
  // The first byte: the crop's stage count the thresholds are checked against
  // (0 when no crop is known).
  const int32_t cropStages = data[0] % 2 == 0 ? 0 : 2 + data[0] / 2 % 5;
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_ESQ.txt", {reinterpret_cast<const char*>(data) + 1, size - 1});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(kSchemeUnit, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open");
    SCHEME_HEADER h;
    int32_t IERR = -1;
    readSchemeHeader(s.rt, kSchemeUnit, h, "fuzz", IERR);
    fuzz::require(IERR == 0 || IERR == 1, kTarget, "header IERR " + std::to_string(IERR));
    if (IERR != 0) return;
    fuzz::require(h.MENUGR >= 1 && h.MENUGR <= kSchemeTypes, kTarget, "type " + std::to_string(h.MENUGR));
    if (h.MENUGR == kSchemeThresholds || h.MENUGR == kSchemeDeficitNeeds) {
      SCHEME_THRESHOLDS t;
      int32_t NFASE = cropStages;
      LEESQU(s.rt, kSchemeUnit, NFASE, t, "fuzz", IERR);
      fuzz::require(IERR >= 0 && IERR <= 3 && IERR != 1, kTarget, "thresholds IERR " + std::to_string(IERR));
      if (IERR == 0) {
        fuzz::require(NFASE >= 2 && NFASE <= 6, kTarget, "stage count " + std::to_string(NFASE));
        if (cropStages != 0) fuzz::require(NFASE == cropStages, kTarget, "a stage count not the crop's");
      }
    } else if (h.MENUGR == kSchemeFixedDates || h.MENUGR == kSchemeOptimalCalendar) {
      IRRIGATION_CALENDAR calendar;
      LEPRO(s.rt, kSchemeUnit, cal, calendar, IERR, h.MENUGR);
      fuzz::require(IERR == 0 || IERR == 1, kTarget, "calendar IERR " + std::to_string(IERR));
      if (IERR != 0) return;
      const int32_t most = h.MENUGR == kSchemeOptimalCalendar ? kMaxOptimisedIrrigations : kMaxGivenIrrigations;
      fuzz::require(calendar.NREGPR >= 0 && calendar.NREGPR <= most, kTarget, "count " + std::to_string(calendar.NREGPR));
      for (int32_t i = 2; i <= calendar.NREGPR; ++i)
        fuzz::require(calendar.NDREGA(i) >= calendar.NDREGA(i - 1), kTarget, "irrigations out of order");
      fuzz::require(calendar.NDREGA(calendar.NREGPR + 1) == 0, kTarget, "no end mark after the irrigations");
    }
  });
  return 0;
}
