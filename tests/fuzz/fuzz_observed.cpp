// The observed soil-moisture file, as the end of a season reads it: either a
// fault with the observation at fault and nothing kept, or up to 470
// observations, each inside the season, with the finite water its root zone
// holds at the observed moisture.

#include <cmath>

#include "balance/observed_moisture.h"
#include "common/calendar.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "observed";
  fuzz::Session s;
  const std::string name = fuzz::writeFile("fuzz_OBS.txt", {reinterpret_cast<const char*>(data), size});
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  // Two layers of clay given in % volume; roots from 0.1 m on 15/4 to 1 m on 25/7.
  SOIL_PROFILE soil;
  soil.IDADSO = kSoilPercentVolume;
  soil.NCAMAD = 2;
  soil.PROFI(1) = 0.0f, soil.PROFF(1) = 0.4f, soil.CC(1) = 34, soil.CE(1) = 18;
  soil.PROFI(2) = 0.4f, soil.PROFF(2) = 1.0f, soil.CC(2) = 36, soil.CE(2) = 21;
  FArray<int32_t, 6> JULAN{};
  FArray<float, 6> PROFRA{};
  const int32_t days[] = {JULIAN(15, 4, cal), JULIAN(10, 5, cal), JULIAN(20, 6, cal), JULIAN(25, 7, cal)};
  const float depths[] = {0.1f, 0.3f, 0.9f, 1.0f};
  for (int32_t i = 1; i <= 4; ++i) {
    JULAN(i) = days[i - 1];
    PROFRA(i) = depths[i - 1];
  }
  const ObservedSeason season{cal, soil, 4, JULAN, PROFRA};
  fuzz::guarded(kTarget, false, [&] {
    ObservedMoisture obs;
    const ObservedFileRead read = readObservedMoisture(s.rt, name, season, obs);
    fuzz::require(!s.rt.units.isOpen(kObservedMoistureUnit), kTarget, "the file is left open");
    if (read.fault != ObservedFileFault::None) {
      fuzz::require(obs.NOBS == 0, kTarget, "a refused file keeps observations");
      return;
    }
    fuzz::require(obs.NOBS >= 0 && obs.NOBS <= kMaxObservedMoisture, kTarget, "count " + std::to_string(obs.NOBS));
    for (int32_t i = 1; i <= obs.NOBS; ++i) {
      fuzz::require(obs.XOBS(i) >= JULAN(1) && obs.XOBS(i) <= JULAN(4), kTarget, "a day outside the season");
      fuzz::require(std::isfinite(obs.YOBSR(i)) || !std::isfinite(obs.YOBS(i)), kTarget, "water not finite");
    }
  });
  return 0;
}
