/*
 * Builds fixed calendar data, the Portuguese ten-day headings and the month and ten-day tables of
 * a 365-day year, returning a fresh copy on each call.
 */
#include "shell/run_state.h"

#include "common/text_field.h"

namespace zorval {

FArray<std::string, 3> tenDayHeadings() {
  FArray<std::string, 3> headings;
  headings(1) = "1º DEC.";
  headings(2) = "2º DEC.";
  headings(3) = "3º DEC.";
  return headings;
}

CALENDAR_CONSTANTS commonYearTables() {
  // February stays at 28, so a leap day has to be handled by the caller.
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static constexpr const char* kShort[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                           "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
  static constexpr const char* kLong[] = {"Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",     "Junho",
                                          "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  CALENDAR_CONSTANTS c;
  // Month m fills ten-day entries 3m-2 to 3m: February gets 4, 5 and 6.
  for (int m = 1; m <= 12; ++m) {
    c.IDIAUX(m) = kDays[m - 1];
    // Ten-day periods: days 1 to 10, 11 to 20, and the rest of the month.
    c.IDEAUX(3 * m - 2) = 10;
    c.IDEAUX(3 * m - 1) = 10;
    // The remainder keeps the three periods summing to the month: 11 for January, 8 for February.
    c.IDEAUX(3 * m) = kDays[m - 1] - 20;
    c.MESAUX(m) = kShort[m - 1];
    // Nine is the length of "Fevereiro", the longest name.
    c.MES1UX(m) = fitField(kLong[m - 1], 9);
  }
  return c;
}

}  // namespace zorval
