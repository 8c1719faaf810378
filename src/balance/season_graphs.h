#pragma once
// Where the graphs of a season are drawn. The graph windows belong to the
// program above the balance, which lends a target for the call; the curve
// points and period lines it draws are those the call leaves in its
// SeasonBlocks.

#include <cstdint>
#include <span>
#include <string>

#include "frame/farray.h"

namespace zorval {

// Graph codes of the soil-water windows.
inline constexpr int32_t kGraphReserveOnly = 1;  // soil given by its available water
inline constexpr int32_t kGraphSoilWater = 2;    // reserve, moisture and balance variables
inline constexpr int32_t kGraphWithObservations = 5;  // the same, with the observed moisture

// Observations of soil moisture drawn on the graphs.
inline constexpr int32_t kMaxObservedMoisture = 470;
struct ObservedMoisture {
  int32_t NOBS = 0;
  FArray<double, kMaxObservedMoisture> XOBS{};   // day numbers
  FArray<double, kMaxObservedMoisture> YOBS{};   // moisture, %
  FArray<double, kMaxObservedMoisture> YOBSR{};  // the same as available water of the root zone, mm
};

// The bar graph of the ten-day requirements of scheme 6.
inline constexpr int32_t kBarsGlobalRequirements = 4;
inline constexpr const char* REQUIREMENT_BARS_TITLE = "Necessidades Globais de Rega (mm)";

class SeasonGraphTarget {
 public:
  virtual ~SeasonGraphTarget() = default;
  // The soil-water windows of code IKFLAG, from window JANELA on (0: the
  // default windows).
  virtual void GRAFIC(const std::string& NOME, int32_t IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN, int32_t JANELA,
                      const ObservedMoisture& obs) = 0;
  // A bar graph of the points X, Y (their count is the size of the spans).
  virtual void GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y,
                       int32_t& GRAFBAR_WINDOW_OPEN, int32_t ICODE, int32_t MESI, const std::string& TITULO) = 0;
};

}  // namespace zorval
