#include "shell/run_files.h"

#include "common/screen.h"

namespace zorval {

void FECHA(Runtime& rt, int32_t ISAI, int32_t IRESTR, int32_t IASCAP) {
  if (ISAI != 0) {
    rt.units.close(kResultsReportUnit);
    rt.units.close(kIrrigationListUnit);
    rt.units.close(kStageSummaryUnit);
    rt.units.close(kMonthSummaryUnit);
  }
  if (IRESTR != 0) rt.units.close(kRestrictionUnit);
  if (IASCAP > 0) rt.units.close(kCapillaryUnit);
}

}  // namespace zorval
