// The soil file, as a run reads it (LEFICS for the soil). A soil read gives
// IERR 0 with its kind and layers within the data model, or the
// unreadable-soil status with its message.

#include "common/calendar.h"
#include "crop_soil/crop_soil_files.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "soil";
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_SOL.txt", {reinterpret_cast<const char*>(data), size});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  fuzz::guarded(kTarget, false, [&] {
    FILE_NAMES names;
    names(2) = name;
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(s.rt, {kReadSoil, names, "fuzz", "", 0}, cal, crop, soil, IMUDA, IERR);
    fuzz::require(IERR == 0 || IERR == kSoilUnreadable, kTarget, "IERR " + std::to_string(IERR));
    if (IERR != 0) {
      fuzz::require(IMUDA == kChangeSoil, kTarget, "an unreadable soil without its change code");
      return;
    }
    fuzz::require(soil.IDADSO >= 1 && soil.IDADSO <= 3, kTarget, "soil kind " + std::to_string(soil.IDADSO));
    fuzz::require(soil.NCAMAD >= 1 && soil.NCAMAD <= 10, kTarget, "layers " + std::to_string(soil.NCAMAD));
    for (int32_t i = 1; i <= soil.NCAMAD; ++i)
      fuzz::require(!(soil.PROFF(i) < soil.PROFI(i)), kTarget, "a layer whose bottom lies above its top");
  });
  return 0;
}
