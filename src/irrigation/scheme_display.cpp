/*
 * Writes an irrigation scheme as text lines, passing the screen and report flags to echoLine with
 * each line so that one call can serve both outputs. MOSINI writes the common header, MOSSLR the
 * threshold schemes, and MOSPRO and MOSOPT the dated calendars. MOSSLR finds out from the values
 * which threshold array is in use and hands it to SUBIND for the lines per interval. Shares are
 * held as fractions and multiplied by 100 only when they are written.
 */
#include "irrigation/scheme_display.h"

#include <algorithm>

#include "common/records_soil.h"
#include "common/screen.h"
#include "irrigation/echo_lines.h"
#include "irrigation/scheme_file.h"

namespace zorval {

namespace {

// Counts lines only for a listing that goes to the report alone; the screen listing asks
// screenFull instead.
constexpr int32_t kLinesPerScreen = 25;

constexpr const char* kRefillLine = "(5X, I2, 'ª rega --> dia ', I2, '/', I2, ' ------> repõe a RU (não é rega)')";

}  // namespace

void MOSINI(Runtime& rt, const SCHEME_HEADER& header, int32_t screenFlag, int32_t reportFlag, bool clear) {
  if (clear) SALTA(rt);
  // The type indexes ESQUEM just below, so it must be checked first. The clearing has already
  // happened by then, even for a type that is turned away.
  if (header.MENUGR < 1 || header.MENUGR > kSchemeTypes) return;
  echoLine(rt, screenFlag, reportFlag, "(/, 1X, A61)", header.ESQUEM(header.MENUGR));
  echoLine(rt, screenFlag, reportFlag,
           "(1X, '% da RU preenchida na zona inicial ------------------> ', F6.1, /, 1X, "
           "'% da RU nas restantes camadas de solo ---------------> ', F6.1)",
           header.PERSEM * 100, header.HUMINI * 100);
  // Type 6 shows its days on the screen only; types 3 and 5 have none to show.
  const int32_t type = header.MENUGR;
  const bool daysOnScreen = type == 1 || type == 2 || type == 4 || type == 6;
  const bool daysInReport = type == 1 || type == 2 || type == 4;
  // A screen flag of 1 and a report flag of 0 are the off settings, so a type in neither list
  // writes nothing here, and type 6 passes only its screen flag through.
  echoLine(rt, daysOnScreen ? screenFlag : 1, daysInReport ? reportFlag : 0,
           "(1X, 'nº de dias, antes da colheita, para terminar a rega -> ', I3)", header.NATEFI);
}

void SUBIND(Runtime& rt, const STAGE_DATES& stages, int32_t screenFlag, int32_t ISAI,
            const FArray<float, kThresholdIntervals>& VECT, int32_t percentFlag, int32_t ID1) {
  const FArray<int32_t, 6>& ID = stages.ID;
  const FArray<int32_t, 6>& IMF = stages.IMF;
  const int32_t NFASE = stages.NFASE;
  const int32_t intervals = std::min(NFASE - 1, kThresholdIntervals);
  for (int32_t I = 1; I <= intervals; ++I) {
    if (ID1 != 0) {
      if (percentFlag == 1) {
        echoLine(rt, screenFlag, ISAI, "(1X, 'de ', I2, '/', I2, ' a ', I2, '/', I2, ' -------> ', F6.1, ' %')",
                 ID(I), IMF(I), ID(I + 1), IMF(I + 1), VECT(I) * 100);
      } else {
        echoLine(rt, screenFlag, ISAI, "(1X, 'de ', I2, '/', I2, ' a ', I2, '/', I2, ' -------> ', F6.1)", ID(I),
                 IMF(I), ID(I + 1), IMF(I + 1), VECT(I));
      }
    } else if (percentFlag == 1) {
      // The report flag is fixed at 0 here, whatever ISAI holds.
      echoLine(rt, screenFlag, 0, "(1X, I1, 'ª fase -------> ', F6.1, ' %')", I, VECT(I) * 100);
    } else {
      echoLine(rt, screenFlag, 0, "(1X, I1, 'ª fase -------> ', F6.1)", I, VECT(I));
    }
  }
}

void MOSSLR(Runtime& rt, const SCHEME_THRESHOLDS& t, const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF,
            int32_t NFASE, int32_t screenFlag, int32_t ISAI, int32_t IDADSO) {
  // A negative PEROP is a mark, not a share, so it gets this title and no list of values. The
  // later test for PEROP above 0 keeps the mark out of the percentage list.
  if (t.PEROP(1) < 0) echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Início da rega no Limite da Reserva Fac. Utilizável')");
  // The first interval's value alone decides whether a criterion is shown. The tests are
  // independent, so the arrays not in use must hold zeros, as LEESQU leaves them, or several lists
  // would appear.
  if (t.SOLER(1) != 0) {
    echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Relação ETc/ETm que desencadeia a rega :')");
    SUBIND(rt, {ID, IMF, NFASE}, screenFlag, ISAI, t.SOLER, 0, ID(1));
  }
  if (t.PERRG(1) != 0) {
    echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Percentagem da R.U. que desencadeia a rega :')");
    SUBIND(rt, {ID, IMF, NFASE}, screenFlag, ISAI, t.PERRG, 1, ID(1));
  }
  if (t.PEROP(1) > 0) {
    echoLine(rt, screenFlag, ISAI, "(/, 1X, '% do Limite de Rend. Optimo que desencadeia a rega :')");
    SUBIND(rt, {ID, IMF, NFASE}, screenFlag, ISAI, t.PEROP, 1, ID(1));
  }
  if (t.HUMMI(1) != 0) {
    if (IDADSO == kSoilPercentVolume) {
      echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Teor de humidade (% volúmica) a partir da qual se rega ')");
    } else {
      echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Teor de humidade (% ponderal) a partir da qual se rega ')");
    }
    // Moisture is already held as a percentage, so it is passed with percentFlag 0; with 1, a
    // threshold of 18 would print as 1800. PERRG and PEROP are fractions and need the flag.
    SUBIND(rt, {ID, IMF, NFASE}, screenFlag, ISAI, t.HUMMI, 0, ID(1));
  }
  // DOTPER, DOTVOL and HUMMAI follow the same convention: a nonzero field tells the depth rule.
  // DOTPER is a fraction, so 0.8 prints as 80.0, while HUMMAI prints as it stands.
  if (t.DOTPER != 0)
    echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Volume da rega: --> variável até se atingir ', F5.1, '% da R.U.')",
             t.DOTPER * 100);
  if (t.DOTVOL != 0) {
    // 0.9 marks the variable depth that keeps the ratio of criterion 1.
    if (isMakeUpMark(t.DOTVOL)) {
      echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Volume da rega: --> variável para manter a relação ETa/ETm indicada')");
    } else {
      echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Volume da rega: --------------------------> ', F6.1, ' mm')",
               t.DOTVOL);
    }
  }
  if (t.HUMMAI != 0)
    echoLine(rt, screenFlag, ISAI, "(/, 1X, 'Volume da rega: --> variável até se atingir ', F5.1, '% de humidade')",
             t.HUMMAI);
}

void MOSPRO(Runtime& rt, const IRRIGATION_CALENDAR& calendar, int32_t screenFlag, int32_t reportFlag) {
  for (int32_t I = 1; I <= calendar.NREGPR; ++I) {
    // The date as written, whatever the year's calendar makes of it.
    const DayAndMonth shown{calendar.IDPR(I), calendar.IMPR(I)};
    // On the screen a page ends where the next line would meet the pause or
    // the question: the pause covers no line, whatever the rows above.
    if (screenFlag == 0 && screenFull(rt)) {
      // The test runs before the line is written, so no pause follows the last line. ENTER must
      // come before SALTA, or the page would be cleared before it could be read.
      ENTER(rt);
      SALTA(rt);
    }
    // The amount's size tells its kind, and the order of the tests matters because a negative
    // amount is also below kLeastGivenDepth. For example, -1 is a refill, 25 prints as 25.0 mm and
    // 0.8 as 80.00% of RU.
    if (calendar.VOLUME(I) < 0.0f) {
      // A refill: the reserve is set to RU on that day, and no depth is given.
      echoLine(rt, screenFlag, reportFlag, kRefillLine, I, shown.day, shown.month);
    } else if (calendar.VOLUME(I) >= kLeastGivenDepth) {  // a depth in mm; below, a fraction of RU
      echoLine(rt, screenFlag, reportFlag, "(5X, I2, 'ª rega --> dia ', I2, '/', I2, ' ------> ', F6.1, ' mm')", I,
               shown.day, shown.month, calendar.VOLUME(I));
    } else {
      echoLine(rt, screenFlag, reportFlag, "(5X, I2, 'ª rega --> dia ', I2, '/', I2, ' ------> ', F6.2, '% da RU')",
               I, shown.day, shown.month, calendar.VOLUME(I) * 100);
    }
    // The report alone pauses after every 25th line, as it always has.
    if (screenFlag != 0 && I % kLinesPerScreen == 0) {
      ENTER(rt);
      SALTA(rt);
    }
  }
}

void MOSOPT(Runtime& rt, const IRRIGATION_CALENDAR& calendar, int32_t screenFlag, int32_t reportFlag) {
  // The interval needs two entries in time order, the order LEPRO leaves them in: days 130 and 142
  // give 12. With fewer entries a blank line takes its place.
  if (calendar.NREGPR > 1) {
    // Two digits, and three for an interval of 100 days or more.
    const int32_t interval = calendar.NDREGA(2) - calendar.NDREGA(1);
    echoLine(rt, screenFlag, reportFlag,
             "(/, /, 5X, 'Intervalo mínimo entre regas -----------------------> ', I2, ' dias', /)",
             widened(interval, 4));
  } else {
    echoLine(rt, screenFlag, reportFlag, "(A)", "");
  }
  // There is no paging here, unlike MOSPRO; LEPRO holds this kind of calendar to
  // kMaxOptimisedIrrigations entries.
  for (int32_t I = 1; I <= calendar.NREGPR; ++I) {
    // LEPRO refuses negative volumes for kSchemeOptimalCalendar, so a calendar it has accepted
    // under that type takes the depth line.
    if (calendar.VOLUME(I) < 0.0f)
      echoLine(rt, screenFlag, reportFlag, "(5X, I2, 'ª rega --> repõe a RU (não é rega)')", I);
    else
      echoLine(rt, screenFlag, reportFlag, "(5X, I2, 'ª rega --> ', F6.1, ' mm')", I, calendar.VOLUME(I));
  }
}

}  // namespace zorval
