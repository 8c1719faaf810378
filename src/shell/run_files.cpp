/*
 * Closes the units a run holds open, or puts its staged result files in place together.
 */
#include "shell/run_files.h"

#include <filesystem>

#include "common/file_names.h"
#include "common/screen.h"

namespace zorval {

void FECHA(Runtime& rt, int32_t ISAI, int32_t IRESTR, int32_t IASCAP) {
  if (ISAI != 0)
    for (int32_t unit : kRunResultUnits) rt.units.close(unit);
  if (IRESTR != 0) rt.units.close(kRestrictionUnit);
  // Tested above 0 because a capillary file without values leaves the flag at -1, its unit already
  // closed.
  if (IASCAP > 0) rt.units.close(kCapillaryUnit);
}

bool keepResultFiles(Runtime& rt) {
  std::string failed;
  if (rt.units.commit(kRunResultUnits, failed) == IoStatus::Ok) return true;
  showUnwritableFile(rt, std::filesystem::path(failed).filename().string());
  return false;
}

}  // namespace zorval
