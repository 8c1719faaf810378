#pragma once
// The column ET0 computation as the user starts it from a column station:
// the station file is read, its data file found, the ET0 of every period
// computed, and the ET0 file and (with a rain column) the precipitation file
// written under the station's output code, both or neither.

#include <cstdint>
#include <string>

#include "climate/records_climate.h"
#include "common/runtime.h"

namespace zorval {

// Units of the two output files while they are written.
inline constexpr int32_t kEt0OutputUnit = 82;
inline constexpr int32_t kRainOutputUnit = 83;

// What a climate matrix file holds besides its values.
struct CLIMATE_FILE_HEAD {
  int32_t ITEMPO = 0;   // 1 monthly, 3 ten-day, 31 daily
  int32_t NANOS = 0;
  int32_t firstMonth = 0;
  int32_t lastMonth = 0;
  int32_t IANOINI = 0;
};

// Writes the records of an ET0 file (values F6.2, year records (I4)) or,
// with `rain`, of a precipitation file (F6.1, year records free-form) to the
// open unit.
void writeClimateMatrix(Runtime& rt, int32_t unit, const CLIMATE_FILE_HEAD& head, const CLIMATE_MATRIX& M,
                        bool rain);

// NOMEST the column station file (the files take the station's output
// code). IERR 0 when the files were written and the screen
// saying so was paused for; 1 after a failure shown and paused for, with no
// output file changed.
void EVAPCOLUNAS(Runtime& rt, const std::string& NOMEST, int32_t& IERR);

}  // namespace zorval
