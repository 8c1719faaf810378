#pragma once
// A file code as the run's records hold it: the name filled with blanks to
// the length of a code.

#include <string>

#include "common/file_names.h"
#include "common/text_field.h"

namespace zorval::test {

inline std::string code(const std::string& c) { return fitField(c, kCodeLength); }

}  // namespace zorval::test
