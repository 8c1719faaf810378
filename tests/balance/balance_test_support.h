#pragma once
// The water tolerance shared by the balance tests that close the water of a
// step or a stretch.

namespace zorval {

inline constexpr float kWaterTolerance = 1e-3f;  // mm, the closure every step must meet

}  // namespace zorval
