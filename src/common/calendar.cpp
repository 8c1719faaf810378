/*
 * Turns dates into day numbers of a year that may begin in any month, and back again.
 * Calendar-order tables, built once, are rotated by MUDREF into the caller's CALENDAR_TABLES, with
 * February sized for the year. MUDREF has to run before SOMADI, JULIAN, INVJUL or DEFPER read
 * those tables, since their sums follow the rotated order. The season check and its warning build
 * on INVJUL to turn stage days back into dates.
 */
#include "common/calendar.h"

#include "common/runtime.h"

namespace zorval {

namespace {

// Months and reference months index the tables; one outside 1..12 is a
// programming error, reported as an array bound like any other.
void checkMonth(int32_t month) {
  if (month < 1 || month > 12) throwArrayBound(month, 12, "month ");
}

// Days of each calendar month of a common year, January first.
constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

CALENDAR_CONSTANTS buildCalendarConstants() {
  CALENDAR_CONSTANTS aux;
  static constexpr const char* kShort[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                             "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
  static constexpr const char* kLong[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                            "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  for (int32_t m = 1; m <= 12; ++m) {
    const int32_t days = kDays[m - 1];
    aux.IDIAUX(m) = days;
    // A month of 31 days is split 10, 10, 11; February, held here with 28, is split 10, 10, 8.
    for (int32_t k = 1; k <= kTenDaysPerMonth; ++k) aux.IDEAUX(tenDayIndex(m, k)) = tenDayLength(k, days);
    aux.MESAUX(m) = kShort[m - 1];
    std::string name = kLong[m - 1];
    // Nine is the length of "Fevereiro", so the padding cuts no name short.
    name.resize(9, ' ');
    aux.MES1UX(m) = name;
  }
  return aux;
}

}  // namespace

const CALENDAR_CONSTANTS& calendarConstants() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const CALENDAR_CONSTANTS aux = buildCalendarConstants();
  return aux;
}

void MUDREF(int32_t referenceMonth, CALENDAR_TABLES& cal, int32_t year, const CALENDAR_CONSTANTS& aux) {
  checkMonth(referenceMonth);
  cal.MESINI = referenceMonth;
  cal.sowingFebruary = 0;
  cal.sowingFebruaryYear = 0;
  cal.februaryYear = 0;
  for (int32_t i = 1; i <= 12; ++i) {
    const int32_t m = calendarMonth(referenceMonth, i);
    cal.MES(i) = aux.MESAUX(m);
    cal.IDIAS(i) = aux.IDIAUX(m);
    // MBIS is February's position in the rotated year, not a month number: with reference month 10
    // it is 5.
    if (m == 2) cal.MBIS = i;
  }
  for (int32_t i = 1; i <= 36; ++i) {
    int32_t k = tenDayIndex(referenceMonth, 1) + i - 1;
    // Wraps from the last period of December to the first of January: with reference month 10, i =
    // 9 reads entry 36 and i = 10 reads entry 1.
    if (k > 36) k -= 36;
    cal.IDEC(i) = aux.IDEAUX(k);
  }
  // Must follow both rotations, which copy the 28-day February. In a leap year the month becomes
  // 29 and its third ten-day period 9, which keeps the two tables' totals equal.
  cal.IDIAS(cal.MBIS) = daysInMonth(2, year);
  cal.IDEC(tenDayIndex(cal.MBIS, 3)) = tenDayLength(3, cal.IDIAS(cal.MBIS));
}

void SOMADI(CALENDAR_TABLES& cal, int32_t ITEMPO) {
  if (ITEMPO == kMonthlyStep || ITEMPO == kDailyStep) {
    cal.ISOMA(1) = cal.IDIAS(1);
    for (int32_t i = 2; i <= 12; ++i) cal.ISOMA(i) = cal.ISOMA(i - 1) + cal.IDIAS(i);
  } else {
    cal.ISOMA(1) = cal.IDEC(1);
    for (int32_t i = 2; i <= 36; ++i) cal.ISOMA(i) = cal.ISOMA(i - 1) + cal.IDEC(i);
  }
}

int32_t JULIAN(int32_t day, int32_t month, const FArray<int32_t, 12>& IDIAS, int32_t MBIS, int32_t MESINI) {
  checkMonth(month);
  checkMonth(MESINI);
  // MBIS is only range-checked here; February's length reaches the sum through IDIAS.
  checkMonth(MBIS);
  // A month before the reference month belongs to the next calendar year.
  const int32_t k = monthPosition(month, MESINI);
  int32_t dayNumber = 0;
  // Adds the whole months before the date's own. In a common year from October, 5 February is at
  // position 5: 31 + 30 + 31 + 31 = 123, plus 5 gives 128.
  for (int32_t i = 1; i < k; ++i) dayNumber += IDIAS(i);
  if (day > 0) dayNumber += day;
  return dayNumber;
}

int32_t JULIAN(int32_t day, int32_t month, const CALENDAR_TABLES& cal) {
  return JULIAN(day, month, cal.IDIAS, cal.MBIS, cal.MESINI);
}

void INVJUL(int32_t& day, int32_t& month, int32_t dayNumber, const FArray<int32_t, 12>& IDIAS, int32_t MBIS,
            int32_t MESINI) {
  if (MESINI == 0) MESINI = 12;
  checkMonth(MESINI);
  checkMonth(MBIS);
  int32_t sum = 0;
  for (int32_t i = 1; i <= 12; ++i) {
    sum += IDIAS(i);
    if (sum < dayNumber) continue;
    // Takes off the months before this one. Day 128 of a common year from October stops at i = 5
    // with sum 151, so the day is 128 - (151 - 28) = 5.
    day = dayNumber - (sum - IDIAS(i));
    // February in second place means the year starts in January, so the position is already the
    // month and MESINI is not used.
    if (MBIS == 2) {
      month = i;
    } else {
      month = calendarMonth(MESINI, i);
    }
    return;
  }
}

void INVJUL(int32_t& day, int32_t& month, int32_t dayNumber, const CALENDAR_TABLES& cal) {
  INVJUL(day, month, dayNumber, cal.IDIAS, cal.MBIS, cal.MESINI);
}

DayAndMonth dateOf(const CALENDAR_TABLES& cal, int32_t dayNumber) {
  DayAndMonth d;
  INVJUL(d.day, d.month, dayNumber, cal);
  return d;
}

void DEFPER(int32_t ITEMPO, const CALENDAR_TABLES& cal, int32_t NFASE, const FArray<int32_t, 6>& JULAN,
            int32_t& IPRINI, int32_t& IPRFIM) {
  const int32_t first = JULAN(1);
  const int32_t last = JULAN(NFASE);
  if (ITEMPO == kDailyStep) {
    IPRINI = first;
    IPRFIM = last;
    return;
  }
  if (ITEMPO != kMonthlyStep && ITEMPO != kTenDayStep) return;
  const int32_t periods = ITEMPO == kMonthlyStep ? 12 : 36;
  bool firstFound = false;
  bool lastFound = false;
  int32_t sum = 0;
  // Runs through all periods even once both are found, because the test after the loop needs sum
  // to be the full year. In monthly steps from October, stage days 45 and 128 give periods 2 and
  // 5.
  for (int32_t k = 1; k <= periods; ++k) {
    sum += ITEMPO == kMonthlyStep ? cal.IDIAS(k) : cal.IDEC(k);
    if (!firstFound && sum >= first) {
      IPRINI = k;
      firstFound = true;
    }
    if (!lastFound && sum >= last) {
      IPRFIM = k;
      lastFound = true;
    }
  }
  // A harvest on the day after the water year's last (counted on past its
  // end) ends the season in the year's last period.
  if (!lastFound && last == sum + 1) IPRFIM = periods;
}

int32_t CONVME(int32_t m1, int32_t m2) {
  const int32_t n = m2 - m1 + 1;
  // A count below 1 means the span crosses December, so 12 is added: 10 to 2 gives 5, and 10 to 9
  // gives 12. Equal months give 1.
  return n < 1 ? m2 - m1 + 13 : n;
}

int32_t monthPosition(int32_t calendarMonth, int32_t MESINI) { return CONVME(MESINI, calendarMonth); }

// The second + 12 is needed because % keeps a negative sign in C++: month 0 gives -1, then 11,
// then 12.
int32_t wrapMonth(int32_t month) { return ((month - 1) % 12 + 12) % 12 + 1; }

int32_t calendarMonth(int32_t MESINI, int32_t position) { return wrapMonth(MESINI + position - 1); }

int32_t tenDayColumn(int32_t day, int32_t month, int32_t MESINI) {
  // In a year from October, 5 February is position 5, period 1, hence column 13.
  return tenDayIndex(monthPosition(month, MESINI), DECDEF(day));
}

// February has 29 days in years divisible by 4, as the program has always
// counted (no century rule: 1900 is a leap year).
bool isLeapYear(int32_t year) { return year % 4 == 0; }

int32_t daysInYear(int32_t year) { return isLeapYear(year) ? kLongestYearDays : kCommonYearDays; }

int32_t daysInMonth(int32_t month, int32_t year) {
  checkMonth(month);
  if (month == 2 && isLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Year 4 serves only as a year divisible by 4, and year 1 below as one that is not.
int32_t longestMonth(int32_t month) { return daysInMonth(month, 4); }

int32_t commonYearMonth(int32_t month) { return daysInMonth(month, 1); }

int32_t DECDEF(int32_t day) {
  if (day <= 10) return 1;
  if (day <= 20) return 2;
  return 3;
}

// Adding 2 before the integer division rounds up: index 13 gives month 5, and tenDayOfIndex then
// gives 13 - 12 = 1.
int32_t monthOfTenDay(int32_t index) { return (index + kTenDaysPerMonth - 1) / kTenDaysPerMonth; }

int32_t tenDayOfIndex(int32_t index) { return index - kTenDaysPerMonth * (monthOfTenDay(index) - 1); }

SEASON_DATE_CHECK checkSeasonDate(int32_t dayNumber, const FArray<int32_t, 6>& JULAN, int32_t NFASE,
                                  const CALENDAR_TABLES& cal) {
  SEASON_DATE_CHECK check;
  if (dayNumber >= JULAN(1) && dayNumber <= JULAN(NFASE)) return check;
  // INVJUL writes nothing for a stage day past the year's end, so that date stays 0/0.
  INVJUL(check.IDIA, check.IMES, JULAN(1), cal);
  INVJUL(check.IDIA1, check.IMES1, JULAN(NFASE), cal);
  check.IERR = 1;
  return check;
}

int32_t VPERID(Runtime& rt, int32_t dayNumber, const FArray<int32_t, 6>& JULAN, int32_t NFASE,
               const CALENDAR_TABLES& cal, int32_t screenFlag) {
  const SEASON_DATE_CHECK check = checkSeasonDate(dayNumber, JULAN, NFASE, cal);
  // The flag governs only the message; the code returned is the same either way.
  if (check.IERR != 0 && screenFlag == 1)
    rt.units.write(kScreenUnit, kOutsideSeasonLayout, check.IDIA, check.IMES, check.IDIA1, check.IMES1);
  return check.IERR;
}

}  // namespace zorval
