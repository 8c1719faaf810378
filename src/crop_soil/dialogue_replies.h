#pragma once
// The replies the crop file dialogues read from the screen: a typed value,
// and the question whether what is on the screen is right.

#include <cstdint>

#include "common/runtime.h"
#include "common/screen.h"
#include "common/units.h"

namespace zorval {

// A value typed at a prompt; false when the reply does not read as one.
template <typename T>
bool readValue(Runtime& rt, T& value) {
  return rt.units.readFree(kScreenUnit, value) == IoStatus::Ok;
}

// TESTA's question: true when the user takes what is on the screen.
inline bool confirmed(Runtime& rt) {
  int32_t wrong = 0;
  TESTA(rt, wrong);
  return wrong == 0;
}

}  // namespace zorval
