#pragma once
// The sides a graph window may have, in pixels: the size dialogue asks for
// them, the folder settings keep them and the main menu shows them in four
// columns.

#include <cstdint>

namespace zorval {

// No graph window is asked of the frame wider or taller than this: a frame
// cannot hold the image of a wild size.
inline constexpr int32_t kMaxGraphWindowSide = 4000;

// More than 100 pixels, which a graph needs, and at most the largest side.
constexpr bool acceptedGraphSide(int32_t pixels) { return pixels > 100 && pixels <= kMaxGraphWindowSide; }

}  // namespace zorval
