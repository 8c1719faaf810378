#pragma once
// The plan of a run: what the user asked to run, from the typed codes or the
// command file, before anything is read. The command-file parser and the
// typed-code dialogue build it; the new-balance menu "Z)" changes one element
// of it and runs again.

#include <cstdint>
#include <string>

#include "common/file_names.h"
#include "frame/farray.h"

namespace zorval {

inline constexpr std::size_t kCropFieldLength = 296;
inline constexpr std::size_t kYearsFieldLength = 9;
inline constexpr std::size_t kCommentLength = 70;

// Blank-padded codes of their own widths.
struct RUN_PLAN {
  std::string SOMCUL = std::string(kCropFieldLength, ' '); // crop field: one code or up to three joined by "+"
  FArray<std::string, 3> CROPS{};                           // crop codes of the field
  int32_t ISECUL = 1;                                       // number of crops of the field
  FArray<std::string, 3> ESQS{};                            // scheme code of each crop of a sequence
  FArray<std::string, 3> RESTRS{};                          // restriction code of each crop ("N" none)
  FArray<std::string, 3> ASCAPS{};                          // capillary-rise code of each crop ("N" none)
  std::string CODSOL = std::string(kCodeLength, ' ');      // soil
  std::string CODEVA = std::string(kCodeLength, ' ');      // ET0 station
  std::string CODPRE = std::string(kCodeLength, ' ');      // rain station
  std::string CODFIC = std::string(kCodeLength, ' ');      // output
  std::string CARACT = std::string(kYearsFieldLength, ' '); // years: one, "MEDIO" (the mean year) or a series
  std::string CODREG = std::string(kCodeLength, ' ');      // command file (blank: typed codes)
  std::string comment = std::string(kCommentLength, ' ');  // first line of a command file
  // The crop of the field being run.
  int32_t ISEC = 1;                                         // its index in CROPS
  std::string CODCUL = std::string(kCodeLength, ' ');      // its code
};

}  // namespace zorval
