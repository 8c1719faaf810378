/*
 * Asks at the screen for an irrigation calendar and fills the caller's IRRIGATION_CALENDAR with
 * it. PERPRO takes irrigations at given dates or at a constant interval; PEROPT builds up to a
 * maximum number of dates from a first date and an interval. Both run as a loop over a step
 * variable, so an answer can send the user forward or back to an earlier question. They share the
 * reply readers, the date check in readDate and endCalendar, which closes the list before the
 * calendar is optionally written to the scheme file. IERR comes back as 1 when the user leaves at
 * the first menu, and 0 otherwise.
 */
#include "irrigation/calendar_dialogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/numparse.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/typed_reply.h"
#include "irrigation/scheme_file.h"
#include "menus/menus_irrigation.h"

namespace zorval {

namespace {

// The ways of giving dates and amounts.
constexpr int32_t kConstantInterval = 1;
constexpr int32_t kEachDate = 2;
// This value is compared with IPROG, the amounts menu of PERPRO, and the next with ICONST, the
// menu of PEROPT; both are 1 but belong to different menus.
constexpr int32_t kShareOfRU = 1;
constexpr int32_t kSameVolume = 1;
// A type-4 volume above this is no irrigation a field takes.
constexpr float kLargestVolume = 500.0f;

std::string readLine(Runtime& rt) {
  std::string line;
  rt.units.readRecord(kScreenUnit, line);
  return line;
}

// An empty result means that the reply gave no number. The callers then leave their step
// unchanged, which puts the same question again.
std::optional<float> readReal(Runtime& rt) { return parseTypedReal(readLine(rt)); }
std::optional<int32_t> readInt(Runtime& rt) { return parseTypedInt(readLine(rt)); }

// A first stage date of 0 marks a calendar made without a crop. The stage dates must not be used
// as season limits then, so the callers test this before they read JULAN(1) or JULAN(NFASE).
bool cropKnown(const CALENDAR_SEASON& s) { return s.JULAN(1) != 0; }

// Whether the reply types a day of 0: its first number, read as the date
// reader reads it (one or two digits), is 0, as in "0", "0/6" or "00/06".
bool typesDayZero(std::string_view reply) {
  const std::size_t at = reply.find_first_of("0123456789");
  if (at == std::string_view::npos || at >= 79) return false;
  if (reply[at] != '0') return false;
  // A lone 0 or a double 0 counts, but "05/06" does not: the digit after its leading zero is 5, so
  // the day is 5.
  return at + 1 >= reply.size() || reply[at + 1] < '0' || reply[at + 1] > '9' || reply[at + 1] == '0';
}

// One typed date. With crop dates: inside the season (else the warning and
// kDateInvalid); a typed day 0, or a blank reply over a held day 0, gives
// kDateEndOfDates, whatever date the question held before (a way back from
// the next date leaves the earlier one there); a blank reply takes the held
// date. Without: any date of the water year.
int32_t readDate(Runtime& rt, const CALENDAR_SEASON& s, int32_t& day, int32_t& month, int32_t& dayNumber) {
  // The reply is parsed into copies, so a refused date leaves the caller's day, month and day
  // number as they were.
  const std::string reply = readLine(rt);
  int32_t d = day, m = month;
  const int32_t parsed = parseKeyboardDate(reply, d, m);
  const bool crop = cropKnown(s);
  if (crop && ((parsed == kDateBlankReply && d == 0) || typesDayZero(reply))) return kDateEndOfDates;
  if (parsed == kDateInvalid) return kDateInvalid;
  // Reached only without a crop: a blank reply has no held date to take, so the question has to be
  // put again.
  if (parsed == kDateBlankReply && d == 0) return kDateInvalid;
  int32_t status = kDateValid;
  int32_t n = 0;
  // Without a crop there is no season to test against (and no last stage
  // date to index).
  if (crop) LEDIME(rt, d, m, status, n, s.cal, SEASON_STAGES{s.JULAN, s.NFASE}, 0);
  if (!crop) {
    // No season to test against: a date that exists is taken.
    if (m < 1 || m > 12 || d < 1 || d > 31) return kDateInvalid;
    n = JULIAN(d, m, s.cal);
    status = kDateValid;
  } else if (status != kDateValid) {
    // The range test keeps an impossible day or month out of JULIAN; only a date that passes it is
    // handed to VPERID with the stage dates.
    if (m >= 1 && m <= 12 && d >= 1 && d <= 31) VPERID(rt, JULIAN(d, m, s.cal), s.JULAN, s.NFASE, s.cal, 1);
    return kDateInvalid;
  }
  day = d;
  month = m;
  dayNumber = n;
  return kDateValid;
}

// Puts a zero day and a zero volume in the slot after the last irrigation, which marks the end of
// the list. NREGPR must be set first, and both arrays need room for one entry more than it counts.
void endCalendar(IRRIGATION_CALENDAR& c) {
  c.NDREGA(c.NREGPR + 1) = 0;
  c.VOLUME(c.NREGPR + 1) = 0;
}

}  // namespace

void PERPRO(Runtime& rt, const CALENDAR_SEASON& s, IRRIGATION_CALENDAR& c, int32_t MENUSL, int32_t& IERR) {
  enum class Step { Dates, Amounts, Count, Date, Amount, Next, Check };
  const bool crop = cropKnown(s);
  IERR = 0;
  int32_t ITPRO = 0, IPROG = 0, INTR = 0;
  int32_t I = 1;
  Step step = Step::Dates;
  for (;;) {
    switch (step) {
      case Step::Dates:
        M_TIPO_INDICACAO_DATAS_REGA(rt, ITPRO);
        if (ITPRO == 0) {
          IERR = 1;
          return;
        }
        step = Step::Amounts;
        break;
      case Step::Amounts:
        M_TIPO_INDICACAO_VOLUMES_REGA(rt, IPROG);
        step = IPROG == 0 ? Step::Dates : Step::Count;
        break;
      case Step::Count: {
        SALTA(rt);
        I = 1;
        // With a constant interval the count is asked later, in the Date step, because its maximum
        // depends on the first date and the interval.
        if (ITPRO == kConstantInterval) {
          step = Step::Date;
          break;
        }
        rt.units.write(kScreenUnit, "(/, /, /, 1X, 'Número de regas programadas ? ==============================> ', $)");
        const std::optional<int32_t> n = readInt(rt);
        if (!n || *n < 0 || *n > kMaxGivenIrrigations) break;
        if (*n == 0) {
          step = Step::Amounts;
          break;
        }
        c.NREGPR = *n;
        if (IPROG == kShareOfRU)
          rt.units.write(kScreenUnit,
                         "(/, 1X, 'Indique para cada rega:', /, 12X, '- a data (ex 30/05)', /, 5X, '- a % da R.U. a "
                         "preencher com a rega (%) ', /)");
        else
          rt.units.write(kScreenUnit,
                         "(/, 1X, 'Indique para cada rega:', /, 12X, '- a data (ex 30/05)', /, 5X, '- o volume a "
                         "fornecer (mm) ', /)");
        step = Step::Date;
        break;
      }
      case Step::Date: {
        if (ITPRO == kConstantInterval) {
          int32_t d = 0, m = 0;
          if (crop) {
            // The date shown in the prompt is also the one held in d and m, so a blank reply puts
            // that date to the season test.
            INVJUL(d, m, s.JULAN(1), s.cal);
            rt.units.write(kScreenUnit,
                           "(/, /, /, /, 1X, 'Indique a data da primeira rega (depois de ', I2, '/', I2, ') "
                           "===========> ', $)",
                           d, m);
          } else {
            rt.units.write(kScreenUnit, "(/, /, /, /, 1X, 'Indique a data da primeira rega ==========================> ', $)");
          }
          int32_t n = 0;
          if (readDate(rt, s, d, m, n) != kDateValid) break;
          c.IDPR(1) = d;
          c.IMPR(1) = m;
          c.NDREGA(1) = n;
          for (bool counted = false; !counted;) {
            rt.units.write(kScreenUnit, "(/, 1X, 'Indique o intervalo constante entre regas (dias) ============> ', $)");
            const std::optional<int32_t> interval = readInt(rt);
            // Below one day the dates would not move on, and the largest
            // count would divide by zero.
            if (!interval || *interval < 1) continue;
            INTR = *interval;
            int32_t largest = kMaxGivenIrrigations;
            if (crop) {
              // Adding 0.99 before the cut to a whole number in effect rounds up, so the last
              // irrigation stays before the last stage date. With 100 days left and an interval of
              // 30, 3.33 + 0.99 gives 4 irrigations, on days 0, 30, 60 and 90; with an interval of
              // 50, 2.99 gives 2, as a third would fall on the last date itself.
              const float room = static_cast<float>(s.JULAN(s.NFASE) - c.NDREGA(1)) / static_cast<float>(INTR) + 0.99f;
              largest = std::clamp(static_cast<int32_t>(room), 0, kMaxGivenIrrigations);
            }
            for (;;) {
              rt.units.write(kScreenUnit, "(/, 1X, 'Número de regas programadas ? (máx. de ', I3, ') =================> ', $)",
                             largest);
              const std::optional<int32_t> count = readInt(rt);
              if (!count || *count < 0 || *count > largest) continue;
              // A count of 0 leaves only the inner loop; counted is still false, so the interval
              // is asked again.
              if (*count == 0) break;
              c.NREGPR = *count;
              counted = true;
              break;
            }
          }
          step = Step::Amount;
          break;
        }
        rt.units.write(kScreenUnit, "(/, 1X, I2, 'ª rega -----> data    : ', $)", I);
        // The date already in the slot is the held one, so after a step back or a refused check a
        // blank reply keeps it.
        int32_t d = c.IDPR(I), m = c.IMPR(I), n = 0;
        const int32_t status = readDate(rt, s, d, m, n);
        if (status == kDateEndOfDates) {
          // The end-of-dates reply serves as the way back: to the previous irrigation, or from the
          // first one to the count.
          if (I == 1) step = Step::Count;
          else --I;
          break;
        }
        if (status != kDateValid) break;
        // Dates must rise strictly, so a repeated day is refused too. Comparing with the previous
        // one is enough even after a step back, since each later date is then asked and tested
        // again.
        if (crop && I > 1 && n <= c.NDREGA(I - 1)) break;
        c.IDPR(I) = d;
        c.IMPR(I) = m;
        c.NDREGA(I) = n;
        step = Step::Amount;
        break;
      }
      case Step::Amount: {
        if (ITPRO == kEachDate)
          rt.units.write(kScreenUnit, IPROG == kShareOfRU ? "(1X, '% da RU a preencher (%) : ', $)" : "(17X, 'volume  : ', $)");
        else
          rt.units.write(kScreenUnit,
                         IPROG == kShareOfRU
                             ? "(/, 1X, 'Indique a % da RU a preencher (%) com a rega ================> ', $)"
                             : "(/, 1X, 'Indique o volume constante (mm) para as regas ===============> ', $)");
        const std::optional<float> v = readReal(rt);
        if (!v) break;
        if (IPROG == kShareOfRU) {
          // Past 100 % the share would be read back as a depth in mm (150 %
          // as 1.5 mm); a negative share stays the refill it stands for.
          const float share = *v / 100;
          if (!std::isfinite(share) || share > limits::kFractionFilled.highest) break;
          c.VOLUME(I) = share;
        } else {
          // Amounts from 0 up to 1.001 stand for fractions of RU, not depths;
          // a negative amount is a refill.
          if (*v > 0 && *v < kLeastGivenDepth) break;
          // The finite test is needed because a value that is not a number fails every comparison
          // and would pass the limits.
          if (!std::isfinite(*v) || *v > limits::kIrrigationDepth.highest) break;
          c.VOLUME(I) = *v;
        }
        step = Step::Next;
        break;
      }
      case Step::Next:
        if (ITPRO == kEachDate) {
          if (I < c.NREGPR) {
            ++I;
            step = Step::Date;
            break;
          }
        } else {
          // Each date is built on the one before, so the order of J matters. From day 120 with an
          // interval of 10, the second and third fall on days 130 and 140, and all take the first
          // one's amount.
          for (int32_t J = 2; J <= c.NREGPR; ++J) {
            c.NDREGA(J) = c.NDREGA(J - 1) + INTR;
            INVJUL(c.IDPR(J), c.IMPR(J), c.NDREGA(J), s.cal);
            c.VOLUME(J) = c.VOLUME(1);
          }
        }
        step = Step::Check;
        break;
      case Step::Check: {
        int32_t status = 0;
        TESTA(rt, status);
        // A refused check returns to the count with both menu choices kept; the entries are
        // overwritten as the questions are answered again.
        if (status != 0) {
          step = Step::Count;
          break;
        }
        // The list is closed before ESCPRO receives it, so the calendar handed over already has
        // its end mark.
        endCalendar(c);
        if (MENUSL == kWriteCalendar) ESCPRO(rt, kSchemeUnit, c);
        return;
      }
    }
  }
}

// Works as a step loop like PERPRO, but here a reply of 0 is the usual way back to an earlier
// question. INTOPT and DOT carry the interval and the common volume to the Dates step, which alone
// fills the entries after the first date.
void PEROPT(Runtime& rt, const CALENDAR_SEASON& s, IRRIGATION_CALENDAR& c, int32_t MENUSL, int32_t& IERR) {
  enum class Step { Menu, First, Count, Interval, Volume, Dates, Check };
  const bool crop = cropKnown(s);
  IERR = 0;
  int32_t ICONST = 0, INTOPT = 0;
  float DOT = 0;
  Step step = Step::Menu;
  for (;;) {
    switch (step) {
      case Step::Menu:
        M_TIPO_ESQUEMA_OPTIMIZACAO_REGA(rt, ICONST);
        if (ICONST == 0) {
          IERR = 1;
          return;
        }
        step = Step::First;
        break;
      case Step::First: {
        SALTA(rt);
        int32_t d = 0, m = 0;
        if (crop) {
          INVJUL(d, m, s.JULAN(1), s.cal);
          rt.units.write(kScreenUnit, "(/, /, /, 1X, 'Data para início das regas (depois de ', I2, '/', I2, ') ===> ', $)", d,
                         m);
        } else {
          rt.units.write(kScreenUnit, "(/, /, /, 1X, 'Data para o início das regas =======================> ', $)");
        }
        int32_t n = 0;
        const int32_t status = readDate(rt, s, d, m, n);
        // Returned only when a crop is known: day 0 then leads back to the menu.
        if (status == kDateEndOfDates) {
          step = Step::Menu;
          break;
        }
        if (status != kDateValid) break;
        c.IDPR(1) = d;
        c.IMPR(1) = m;
        c.NDREGA(1) = n;
        step = Step::Count;
        break;
      }
      case Step::Count: {
        rt.units.write(kScreenUnit, "(/, 1X, 'Número de regas programadas ? =======================> ', $)");
        const std::optional<int32_t> n = readInt(rt);
        if (!n || *n < 0) break;
        if (*n == 0) {
          step = Step::First;
          break;
        }
        if (*n > kMaxOptimisedIrrigations) {
          rt.units.write(kScreenUnit, "(/, 1X, 'ATENÇÃO ! O número máximo de regas admissível é de 10', /)");
          break;
        }
        c.NREGPR = *n;
        // A single irrigation has no interval to ask for; INTOPT is read only from the second one
        // on.
        step = c.NREGPR == 1 ? Step::Volume : Step::Interval;
        break;
      }
      case Step::Interval: {
        rt.units.write(kScreenUnit, "(/, 1X, 'Indique o intervalo mínimo entre as regas ===========> ', $)");
        const std::optional<int32_t> n = readInt(rt);
        if (!n || *n < 0) break;
        if (*n == 0) {
          step = Step::Count;
          break;
        }
        INTOPT = *n;
        step = Step::Volume;
        break;
      }
      case Step::Volume: {
        // When the volumes differ, they are asked one by one in the Dates step instead.
        if (ICONST != kSameVolume) {
          step = Step::Dates;
          break;
        }
        rt.units.write(kScreenUnit, "(/, 1X, 'Indique a dotação a considerar para as regas (mm) ===> ', $)");
        const std::optional<float> v = readReal(rt);
        if (!v) break;
        if (*v == 0) {
          // The way back mirrors the way here: with one irrigation the interval was skipped, so it
          // is skipped again.
          step = c.NREGPR > 1 ? Step::Interval : Step::Count;
          break;
        }
        if (*v < 0 || *v > kLargestVolume) break;
        DOT = *v;
        step = Step::Dates;
        break;
      }
      case Step::Dates: {
        // Check is the step that follows unless the loop below chooses another. A break inside
        // that loop ends only the loop, after setting Menu or First.
        step = Step::Check;
        // J moves only when a volume has been stored, so a continue without a change to J repeats
        // the same irrigation's question.
        for (int32_t J = 1; J <= c.NREGPR;) {
          if (J > 1) {
            c.NDREGA(J) = c.NDREGA(J - 1) + INTOPT;
            // The NFASE test keeps the index into JULAN valid. A date equal to the last stage date
            // is accepted; only a later one stops the calendar.
            if (s.NFASE > 0 && crop && c.NDREGA(J) > s.JULAN(s.NFASE)) {
              int32_t IDPR1 = 0, IMPR1 = 0, IDPR2 = 0, IMPR2 = 0;
              INVJUL(IDPR1, IMPR1, c.NDREGA(J), s.cal);
              INVJUL(IDPR2, IMPR2, s.JULAN(s.NFASE), s.cal);
              rt.units.write(kScreenUnit,
                             "(/, /, /, /, 1X, 'ERRO!!! O dia calculado para a ', I2, 'ª rega (', I2, '/', I2, ') "
                             "ultrapassa', /, 1X, 'o último dia do período vegetativo da cultura (', I2, '/', I2, ')', "
                             "/, /, 1X, 'Altere o número de regas ou o dia indicado para a 1ª rega', /, /, /)",
                             J, IDPR1, IMPR1, IDPR2, IMPR2);
              ENTER(rt);
              step = Step::Menu;
              break;
            }
            INVJUL(c.IDPR(J), c.IMPR(J), c.NDREGA(J), s.cal);
          }
          if (ICONST == kSameVolume) {
            c.VOLUME(J) = DOT;
            ++J;
            continue;
          }
          rt.units.write(kScreenUnit, "(/, 1X, 'Volume (mm) para a ', I2, ' ª rega ========================> ', $)", J);
          const std::optional<float> v = readReal(rt);
          if (!v || *v < 0 || *v > kLargestVolume) continue;
          if (*v == 0) {
            if (J == 1) {
              step = Step::First;
              break;
            }
            // Going back one irrigation also recomputes its date, which gives the same day because
            // the date before it is unchanged.
            --J;
            continue;
          }
          c.VOLUME(J) = *v;
          ++J;
        }
        break;
      }
      case Step::Check: {
        int32_t status = 0;
        TESTA(rt, status);
        if (status != 0) {
          // A refused check starts again from the first date, keeping the scheme chosen in the
          // menu.
          step = Step::First;
          break;
        }
        // The slot after the last irrigation ends the list, as for type 3.
        endCalendar(c);
        if (MENUSL == kWriteCalendar) ESCPRO(rt, kSchemeUnit, c);
        return;
      }
    }
  }
}

}  // namespace zorval
