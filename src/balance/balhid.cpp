#include "balance/balhid.h"

namespace zorval {

void BALHID(Runtime& /*rt*/, const SeasonData& /*data*/, SeasonCall& /*call*/,
            SeasonBlocks& /*blocks*/, SeasonOutcome& /*outcome*/) {}

}  // namespace zorval
