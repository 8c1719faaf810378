#pragma once
// A bar chart as the parts of the program that ask for one hand it to the
// bar window: which elements of which series, of which year and chart type,
// from which month, under which title. It lives here, below the climate
// files and the balance that ask for charts and the graphics that draw them.

#include <cstdint>
#include <span>
#include <string>

namespace zorval {

struct BAR_SERIES {
  int32_t IFIRST = 1;            // first element drawn, counted from 1
  int32_t ILAST = 0;             // last element drawn
  int32_t IANO = 0;              // year of the chart, shown in its legend
  std::span<const float> XRES4;  // x positions, days from the first of the axis
  std::span<const float> YRES4;  // heights of the main series (the mean, or the year)
  std::span<const float> YBAR4;  // heights of the second series (the chosen year)
  int32_t ICODE = 0;             // chart type, 1 to 5; any other is drawn as a mean
  int32_t MESI = 1;              // calendar month of the first day of the axis
  std::string TITULO;            // title of the bar window
  int32_t februaryDays = 0;      // the season's February on the axis (0: the February of IANO)
};

}  // namespace zorval
