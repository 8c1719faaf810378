/*
 * Decides whether a season's files are written, judging the scheme by the type schemeInUse
 * returns.
 */
#include "balance/result_files.h"

#include "irrigation/records_irrigation.h"

namespace zorval {

bool writesSeasonFiles(int32_t ISAI, int32_t ITODOS, int32_t MENUGR) {
  const int32_t type = schemeInUse(MENUGR);
  return ISAI == 1 && ITODOS == 1 && type != kSchemeOptimalCalendar && type != kSchemeNoIrrigation;
}

}  // namespace zorval
