#include "irrigation/capillary_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar.h"
#include "common/capillary.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "irrigation/echo_lines.h"

namespace zorval {

namespace {

constexpr float kMaxRate = 10;  // mm/day

int32_t monthLength(const CALENDAR_TABLES& cal, int32_t month) {
  const int32_t days = cal.IDIAS(CONVME(cal.MESINI, month));
  return days > 0 ? days : longestMonth(month);
}

// Days from the date d0/m0 to the date d/m, on a year of kLongestYearDays that
// starts at d0/m0: dates that follow each other give rising counts, across
// the turn of the year too. For dates typed, each a day of its month.
int32_t daysAfter(int32_t d0, int32_t m0, int32_t d, int32_t m) {
  auto dayOfYear = [](int32_t day, int32_t month) {
    int32_t before = 0;
    for (int32_t k = 1; k < month; ++k) before += longestMonth(k);
    return before + day;
  };
  const int32_t from = dayOfYear(d0, m0);
  const int32_t to = dayOfYear(d, m);
  return to >= from ? to - from : to - from + kLongestYearDays;
}

// The days of the dated rates for their order, counted from the first as a
// run counts them (datedRateDays, on the calendar that begins at the first
// rate), of the year run when it is known, else with 29 February. So a file
// is read exactly when a run of its crop takes it.
std::vector<int32_t> orderDays(const CAPILLARY_RISE& rise, int32_t count, const CALENDAR_TABLES* cal) {
  const CALENDAR_START start = rateListStart(rise);
  int32_t firstDay = 0;
  return datedRateDays(rise, count, datesCalendar(start, cal), start, firstDay);
}

// The calendar and the place of rate i, read with the rates before it, for
// the line that names it counted on: the day the run places it on
// (placeRates, on the calendar that begins at the first rate; the rates may
// begin before the crop's season, and a rate 29/02 after one 15/01 runs as
// 1 March there).
DATE_PLACING ratePlacing(const CAPILLARY_RISE& rise, int32_t i, int32_t count, const CALENDAR_TABLES& year) {
  if (i <= 1) return DATE_PLACING{};
  const CALENDAR_START start = rateListStart(rise);
  const PLACED_LIST placed = placeRates(rise, count, year, start, i);
  return DATE_PLACING{start, placed.places.back()};
}

void constantRate(Runtime& rt, int32_t unit, int32_t& IERR) {
  while (true) {
    rt.units.write(kScreenUnit, "(/, /, 11X, 'Indique, o potencial de ascensão capilar (mm/dia) ====> ', $)");
    float GI = 0;
    if (rt.units.readFree(kScreenUnit, GI) != IoStatus::Ok) continue;
    if (GI == 0) {
      IERR = 1;
      return;
    }
    if (GI < 0 || GI > kMaxRate) continue;
    int32_t alter = 0;
    TESTA(rt, alter);
    if (alter == 1) {
      IERR = 1;
      return;
    }
    rt.units.write(unit, "(I2)", 0);
    rt.units.write(unit, "(F5.1)", GI);
    return;
  }
}

void datedRates(Runtime& rt, int32_t unit, int32_t& IERR, const CALENDAR_TABLES& cal, int32_t NFASE,
                const FArray<int32_t, 6>& JULAN, const FArray<int32_t, 6>& ID, const FArray<float, 6>& PROFRA) {
  enum Step { Count, Date, Rate, Confirm } step = Count;
  const bool cropKnown = ID(1) != 0;
  int32_t N = 0;
  int32_t i = 1;
  // No date has been typed in this call while IDA is -1.
  int32_t IDA = -1;
  int32_t IMA = -1;
  FArray<int32_t, kMaxTypedRates> IDIJ{};
  FArray<int32_t, kMaxTypedRates> typedDay{};
  FArray<int32_t, kMaxTypedRates> typedMonth{};
  float PROF = 0;
  while (true) {
    switch (step) {
      case Count:
        rt.units.write(kScreenUnit, "(/, /, /, 1X, 'Nº de dias em que conhece o pot.de asc. capilar (G) ==> ', $)");
        if (rt.units.readFree(kScreenUnit, N) != IoStatus::Ok) break;
        if (N == 0) {
          IERR = 1;
          return;
        }
        if (N < 0 || N > kMaxTypedRates) break;
        rt.units.write(kScreenUnit, "(/, /, 1X, 'Indique para aqueles dias a data e o valor de G :')");
        rt.units.write(unit, "(I2)", N);
        i = 1;
        step = Date;
        break;
      case Date: {
        rt.units.write(kScreenUnit, "(/, 1X, I2, 'ª data (ex 27/07) ===============> ', $)", i);
        int32_t status = kDateValid;
        int32_t endFlag = 0;
        LEDATAS(rt, kKeyboardUnit, IDA, IMA, status, endFlag);
        // A blank reply before any date of this call has nothing to stand for.
        if (status == kDateBlankReply && IDA == -1) break;
        if (status == kDateInvalid) break;
        if (IDA == 0) {
          rt.units.backspace(unit);
          if (i == 1) {
            step = Count;
          } else {
            --i;
          }
          break;
        }
        if (IMA < 1 || IMA > 12 || IDA < 1 || IDA > monthLength(cal, IMA)) break;
        IDIJ(i) = JULIAN(IDA, IMA, cal);
        if (cropKnown && i > 1 && IDIJ(i) <= IDIJ(i - 1)) break;
        // Without a crop the dates still follow each other, as the reader
        // takes them: the file's order is the order of the rates.
        typedDay(i) = IDA;
        typedMonth(i) = IMA;
        if (!cropKnown && i > 1 &&
            daysAfter(typedDay(1), typedMonth(1), IDA, IMA) <=
                daysAfter(typedDay(1), typedMonth(1), typedDay(i - 1), typedMonth(i - 1)))
          break;
        step = Rate;
        break;
      }
      case Rate: {
        if (!cropKnown) {
          rt.units.write(kScreenUnit, "(1X, ' Indique o valor de G =============> ', $)");
        } else if (IDIJ(i) < JULAN(1) || IDIJ(i) > JULAN(NFASE)) {
          rt.units.write(kScreenUnit, "(1X, ' Fora do período de rega ========> G= ', $)");
        } else {
          PROFUD(rt, static_cast<float>(IDIJ(i)), NFASE, JULAN, PROFRA, PROF);
          rt.units.write(kScreenUnit, "(1X, ' Prof. radicular =', F4.2, 'm ==========> G=', $)", PROF);
        }
        float GG = 0;
        if (rt.units.readFree(kScreenUnit, GG) != IoStatus::Ok) {
          step = Date;
          break;
        }
        if (GG < 0 || GG > kMaxRate) break;
        rt.units.write(unit, "(I2, A1, I2, A1, F5.1)", IDA, '\t', IMA, '\t', GG);
        if (i < N) {
          ++i;
          step = Date;
        } else {
          step = Confirm;
        }
        break;
      }
      case Confirm: {
        int32_t alter = 0;
        TESTA(rt, alter);
        if (alter == 0) return;
        rt.units.rewind(unit);
        step = Count;
        break;
      }
    }
  }
}

}  // namespace

void PERASC(Runtime& rt, int32_t unit, int32_t& IERR, const CALENDAR_TABLES& cal, const DIALOGUE_CROP& crop,
            int32_t option) {
  IERR = 0;
  SALTA(rt);
  if (option == 1) {
    constantRate(rt, unit, IERR);
  } else {
    datedRates(rt, unit, IERR, cal, crop.NFASE, crop.JULAN, crop.ID, crop.PROFRA);
  }
}

void LEASCA(Runtime& rt, int32_t unit, CAPILLARY_RISE& rise, int32_t& IERR, std::string* reason,
            const CALENDAR_TABLES* cal, int32_t yearRun) {
  IERR = 0;
  if (reason) reason->clear();
  bool countedOn = false;
  auto fail = [&](IoStatus read, const std::string& why) {
    if (countedOn) dropCountedOnScreen(rt);
    if (reason) *reason = why;
    if (read == IoStatus::End) {
      SUBERROS(rt, kMsgCapillaryEnd, unitFileName(rt, unit), why);
      IERR = 2;
    } else {
      SUBERROS(rt, kMsgCapillaryRead, unitFileName(rt, unit), why);
      IERR = 1;
    }
  };
  auto unread = [&](IoStatus read, const std::string& what) {
    fail(read, read == IoStatus::End ? "O ficheiro acaba antes de: " + what : "Não é um número: " + what);
  };
  // A rate no ground water can give: the message names it.
  auto outOfLimits = [&](float rate) {
    if (withinLimit(limits::kCapillaryRise, rate)) return false;
    const std::string why = limitReason(limits::kCapillaryRise, rate);
    SUBERROS(rt, kMsgCapillaryRead, unitFileName(rt, unit), why);
    if (reason) *reason = why;
    IERR = 1;
    return true;
  };
  // February's length, for the line of a date counted on: the run's year
  // when it is known.
  const CALENDAR_TABLES noYear;
  const CALENDAR_TABLES& year = cal ? *cal : noYear;
  constexpr const char* kFileWhat = "da ascensão capilar";

  int32_t count = 0;
  if (IoStatus read = rt.units.readFree(unit, count); read != IoStatus::Ok)
    return unread(read, "número de valores");
  // The dated values fill arrays of 36 entries (the season fitting has two spare ones).
  if (count < -1 || count > kMaxFileRates)
    return fail(IoStatus::Error,
                "Número de valores = " + std::to_string(count) + " fora de -1 a " + std::to_string(kMaxFileRates));
  rise.NDIAC = count;
  if (count == -1) return;
  if (count == 0) {
    if (IoStatus read = rt.units.readFree(unit, rise.RASC(1)); read != IoStatus::Ok) return unread(read, "G constante");
    outOfLimits(rise.RASC(1));
    return;
  }

  for (int32_t i = 1; i <= count; ++i) {
    const std::string entry = std::to_string(i) + "º valor";
    // The line names the day a date runs as on the calendar of the list,
    // which begins at its first rate (the rates may begin before the crop's
    // season, and a rate 29/02 after one 15/01 runs as 1 March there).
    std::string line;
    if (IoStatus read = rt.units.readRecord(unit, line); read != IoStatus::Ok) return unread(read, entry);
    // A date record has its separator third: a day in two columns ("27/07",
    // " 5-07"); its G is on the record after it.
    if (line.size() >= 3 && (line[2] == '/' || line[2] == '-')) {
      int32_t day = 0, month = 0;
      const STORED_DATE parsed = readStoredDate(rt, line, year, "", day, month);
      if (parsed.status != kDateValid) return fail(IoStatus::Error, entry + ": " + parsed.why);
      rise.IDASC(i) = day;
      rise.IMASC(i) = month;
      const DATE_PLACING placing = ratePlacing(rise, i, count, year);
      const STORED_DATE date = readStoredDate(rt, day, month, year, kFileWhat, &placing);
      if (date.status != kDateValid) return fail(IoStatus::Error, entry + ": " + date.why);
      countedOn = countedOn || date.countedOn;
      if (IoStatus read = rt.units.readFree(unit, rise.RASC(i)); read != IoStatus::Ok)
        return unread(read, "G do " + entry);
    } else {
      rt.units.backspace(unit);
      // A slash ends a free-form read: an entry such as "5/07" would keep the
      // month and G of no entry at all, so every value must have been read.
      constexpr int32_t kUnread = -99999;
      rise.IDASC(i) = rise.IMASC(i) = kUnread;
      rise.RASC(i) = std::numeric_limits<float>::quiet_NaN();
      if (IoStatus read = rt.units.readFree(unit, rise.IDASC(i), rise.IMASC(i), rise.RASC(i)); read != IoStatus::Ok)
        return unread(read, entry + " (dia, mês e G)");
      if (rise.IDASC(i) == kUnread || rise.IMASC(i) == kUnread || std::isnan(rise.RASC(i)))
        return fail(IoStatus::Error, entry + ": faltam o dia, o mês ou o G");
      // The day and the month index the calendar when the rates are spread
      // over the season: a stored date, as in the date layout.
      // Checked before it is placed: a month that no calendar has places nothing.
      const STORED_DATE checked = readStoredDate(rt, rise.IDASC(i), rise.IMASC(i), year, "");
      if (checked.status != kDateValid) return fail(IoStatus::Error, entry + ": " + checked.why);
      const DATE_PLACING placing = ratePlacing(rise, i, count, year);
      const STORED_DATE date = readStoredDate(rt, rise.IDASC(i), rise.IMASC(i), year, kFileWhat, &placing);
      countedOn = countedOn || date.countedOn;
    }
    if (outOfLimits(rise.RASC(i))) return;
  }
  // The rates are spread over the season in the order of their dates, as
  // Kc points are: a date earlier than the one before it would make the
  // curve run backwards. The list may cross the turn of the year once.
  const std::vector<int32_t> days = orderDays(rise, count, cal);
  // With no year known the dates lie on a year with 29 February.
  const std::vector<int32_t> withLeapDay = orderDays(rise, count, nullptr);
  // Two rates on one day are a step in the rise, as two Kc points are.
  LIST_ORDER_FAULT order = listOrderFault(days, withLeapDay, true);
  // With no year known (the file work) a list is read when some year runs
  // it, with 29 February or without it, as a crop file is: 29/02, 15/07,
  // 31/02 runs in 1997, where 31/02 lies on the last day of the calendar
  // that 29/02, counted on to 1 March, begins.
  if (order.entry > 0 && (cal == nullptr || !calendarBuilt(*cal))) {
    const CALENDAR_TABLES common = ownCalendar(rateListStart(rise), false);
    if (listOrderFault(orderDays(rise, count, &common), withLeapDay, true).entry == 0) order = LIST_ORDER_FAULT{};
  }
  if (order.entry > 0) {
    const int32_t i = order.entry;
    // Written in order, one day in the year run: the reason says so.
    if (order.oneDayWithoutLeapDay)
      return fail(IoStatus::Error,
                  onOneDayText("Datas", rise.IDASC(i - 1), rise.IMASC(i - 1), rise.IDASC(i), rise.IMASC(i), yearRun));
    // Out of order only in the year run, whose February another year's
    // lacks or has: the reason names that year, as the crop file's do.
    std::string inYear;
    if (yearRun > 0 && cal != nullptr && calendarBuilt(*cal)) {
      const CALENDAR_TABLES other = ownCalendar(rateListStart(rise), yearWithoutLeapDay(*cal));
      if (listOrderFault(orderDays(rise, count, &other), withLeapDay, true).entry == 0)
        inYear = " em " + std::to_string(yearRun);
    }
    return fail(IoStatus::Error, "Datas fora de ordem" + inYear + ": " +
                                     dayMonthText(rise.IDASC(i - 1), rise.IMASC(i - 1)) + " e " +
                                     dayMonthText(rise.IDASC(i), rise.IMASC(i)));
  }
  // The lines of dates counted on stay in sight until they have been read.
  if (countedOn) pauseForCountedOn(rt);
}

void MOSASC(Runtime& rt, const CAPILLARY_RISE& rise, int32_t screenFlag, int32_t reportFlag) {
  if (rise.NDIAC == 0) {
    echoLine(rt, screenFlag, reportFlag,
             "(/, /, 1X, 'Potencial de ascensão capilar :', /, 1X, "
             "'constante durante o período de rega ------> G=', F4.1, 'mm/dia')",
             rise.RASC(1));
    return;
  }
  echoLine(rt, screenFlag, reportFlag,
           "(/, /, 1X, 'Potencial de ascensão capilar', /, 1X, "
           "'Calculado, por período de tempo, a partir dos valores:', /)");
  const int32_t shown = std::min<int32_t>(rise.NDIAC, kMaxDatedRatesInFile + 2);
  for (int32_t i = 1; i <= shown; ++i)
    echoLine(rt, screenFlag, reportFlag, "(1X, 'no dia ', I2, '/', I2, ' ---------> G=', F4.1, ' mm/dia')",
             rise.IDASC(i), rise.IMASC(i), rise.RASC(i));
}

}  // namespace zorval
