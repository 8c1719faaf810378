#include "et0/station_outputs.h"

#include "common/file_names.h"
#include "common/screen.h"

namespace zorval {

namespace {

bool namesAnInput(const std::string& output, std::initializer_list<std::string> inputs) {
  for (const std::string& input : inputs)
    if (sameDataFile(output, input)) return true;
  return false;
}

// Every output is asked about before any is written: a file of this
// station's ET0 must never stand beside another computation's rain.
bool nothingWritten(Runtime& rt) {
  rt.units.write(kScreenUnit, "(/, 1X, 'Nenhum ficheiro foi criado nesta opção.')");
  ENTER(rt);
  return false;
}

}  // namespace

bool mayWriteStationOutputs(Runtime& rt, std::initializer_list<std::string> outputs,
                            std::initializer_list<std::string> inputs,
                            std::initializer_list<std::string> scratchOutputs) {
  for (const std::string& scratch : scratchOutputs) {
    if (!namesAnInput(scratch, inputs)) continue;
    SALTA(rt);
    mayWriteOutput(rt, scratch, inputs);  // the refusal
    return nothingWritten(rt);
  }
  for (const std::string& output : outputs) {
    if (!namesAnInput(output, inputs) && !dataFileExists(output)) continue;
    SALTA(rt);
    if (!mayWriteOutput(rt, output, inputs)) return nothingWritten(rt);
  }
  return true;
}

}  // namespace zorval
