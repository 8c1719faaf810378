#pragma once
// The numbered catalogue of the error messages of data files, for the whole
// program: a caller passes a code and a name (as a rule the code or name of
// the file concerned) and SUBERROS shows the message on a cleared window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"

namespace zorval {

// The message lines of a code (one to three, without the leading blank they
// are shown with); empty when the code is not in the catalogue.
std::vector<std::string_view> errorMessageLines(int32_t code);

// Every code of the catalogue, in increasing order.
std::vector<int32_t> errorCatalogueCodes();

// Clears the window and writes, in red, the message lines of `code` from row
// 3, each as one blank and the text, then `name` on the next row from column 1
// when it is not blank (trailing blanks written as they are). A code outside
// the catalogue shows "ERRO (código n)" as its message. Returns at once,
// without a pause; the text colour is left as it was.
// `why`, when given, names what is wrong in the file, one empty row below.
void SUBERROS(Runtime& rt, int32_t code, const std::string& name, const std::string& why = {});

}  // namespace zorval
