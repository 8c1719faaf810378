#pragma once
// A question of the conversion dialogues that takes a whole number within
// bounds: a reply that cannot be read, or lies outside them, asks again.

#include <cstdint>

#include "common/runtime.h"
#include "common/units.h"

namespace zorval {

inline int32_t askInRange(Runtime& rt, const char* layout, int32_t low, int32_t high) {
  for (;;) {
    rt.units.write(kScreenUnit, layout);
    int32_t reply = low - 1;
    if (rt.units.readFree(kScreenUnit, reply) != IoStatus::Ok) continue;
    if (reply >= low && reply <= high) return reply;
  }
}

}  // namespace zorval
