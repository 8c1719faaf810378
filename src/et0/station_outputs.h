#pragma once
// Before a station computation puts its ET0 (and rain) file in place. The
// output code comes from the station file, so there is no code prompt to go
// back to: a file the user does not want changed ends the operation with
// nothing written.

#include <initializer_list>
#include <string>

#include "common/runtime.h"

namespace zorval {

// True when every output may be written: none names one of the inputs (the
// station file, its data files) and each existing one was answered <SIM> at
// the yes/no question. The scratch outputs (files of a fixed name that the
// computation always replaces) are only checked against the inputs. Otherwise
// the refusal or the choice to keep the file, the line that no file was made,
// the pause, and false; no output has been touched. The window is cleared
// first whenever something is to be shown, so that the question stands alone
// on it.
bool mayWriteStationOutputs(Runtime& rt, std::initializer_list<std::string> outputs,
                            std::initializer_list<std::string> inputs,
                            std::initializer_list<std::string> scratchOutputs = {});

}  // namespace zorval
