#include "et0/station_outputs.h"

#include "common/file_names.h"
#include "common/screen.h"

namespace zorval {

bool mayWriteStationOutputs(Runtime& rt, std::initializer_list<std::string> outputs,
                            std::initializer_list<std::string> inputs) {
  for (const std::string& output : outputs) {
    bool namesInput = false;
    for (const std::string& input : inputs) namesInput = namesInput || sameDataFile(output, input);
    if (!namesInput && !dataFileExists(output)) continue;
    SALTA(rt);
    if (mayWriteOutput(rt, output, inputs)) continue;
    // Every output is asked about before any is written: a file of this
    // station's ET0 must never stand beside another computation's rain.
    rt.units.write(kScreenUnit, "(/, 1X, 'Nenhum ficheiro foi criado nesta opção.')");
    ENTER(rt);
    return false;
  }
  return true;
}

}  // namespace zorval
