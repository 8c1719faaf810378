#pragma once
// The colours the graph windows are painted in, as the pixels of a grab read
// them (red, green, blue).

#include <QColor>

namespace zorval::test {

inline constexpr QRgb kBlueRgb = 0x0000FF;
inline constexpr QRgb kWhiteRgb = 0xFFFFFF;
inline constexpr QRgb kMagentaRgb = 0xFF00FF;

}  // namespace zorval::test
