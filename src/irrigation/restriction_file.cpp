#include "irrigation/restriction_file.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "irrigation/echo_lines.h"

namespace zorval {

namespace {

constexpr const char* kDateLayout = "(I2,'/',I2)";
constexpr const char* kStartPrompt = "(/, 1X, 'Dia e mês do início do período (ex 05/07) ========> ', $)";
constexpr const char* kEndPrompt = "(1X, 'Dia e mês do final do período (ex 09/09)  ========> ', $)";

enum class DateReply { Valid, Again, Back };

// A date typed with no crop season known: a day 0 steps back; a blank reply,
// a reply that is not a date or a day the month does not have is asked again.
DateReply readDateWithoutSeason(Runtime& rt, int32_t& day, int32_t& month) {
  std::string reply;
  rt.units.readRecord(kScreenUnit, reply);
  if (trimBlanks(reply) == "0") return DateReply::Back;
  int32_t d = -1;
  int32_t m = -1;
  const int32_t status = LEDAT(reply, d, m);
  if (d == 0) return DateReply::Back;
  if (status != kDateValid || d > longestMonth(m)) return DateReply::Again;
  day = d;
  month = m;
  return DateReply::Valid;
}

// A date of the restriction file shown as it is stored; false at the end of
// the file or for a record that is not a date.
bool readFileDate(Runtime& rt, int32_t unit, const CALENDAR_TABLES& cal, int32_t& day, int32_t& month) {
  std::string line;
  return rt.units.readRecord(unit, line) == IoStatus::Ok &&
         readStoredDate(rt, line, cal, "", day, month).status == kDateValid;
}

// A date of the echo: the day it runs as, when the water year has it; else,
// past the water year's end, the date as the file holds it (31/04 that ends
// a range past the calendar's end), or the date of the day in the next water
// year for a range not read from a file.
void shownDate(int32_t readDay, int32_t readMonth, int32_t dayNumber, const CALENDAR_TABLES& cal, int32_t& day,
               int32_t& month) {
  const DayAndMonth inYear = dateOf(cal, dayNumber);
  const DayAndMonth d = inYear.month > 0 && dayNumber >= 1 ? inYear
                        : readDay > 0                      ? DayAndMonth{readDay, readMonth}
                                                           : dateOfPlacedDay(dayNumber, cal);
  day = d.day;
  month = d.month;
}

// The least interval between two irrigations counts days forward, within a year.
constexpr int32_t kLongestInterval = kLongestYearDays;

// The water a period allows. A whole year of the driest climates' ET0 comes
// to some 3000 to 3500 mm (FAO-56 gives 8 to 10 mm/day at most): a
// season uses less, 9999 mm is past any of them, and the most the report's
// field shows.
constexpr PhysicalLimit kPeriodVolume{"Volume máximo do período", "mm", 0.0f, 9999.0f,
                                      "mais do que uma estação gasta"};

}  // namespace

void LEREST(Runtime& rt, int32_t unit, const CALENDAR_TABLES& cal, WATER_RESTRICTIONS& r, int32_t& IERR,
            float factor, const std::string& CODRES, std::string* reason, CALENDAR_START start) {
  IERR = 0;
  if (reason) reason->clear();
  bool countedOn = false;
  auto fail = [&](const std::string& why) {
    if (countedOn) dropCountedOnScreen(rt);
    SUBERROS(rt, kMsgWaterRestrictionRead, CODRES, why);
    if (reason) *reason = why;
    IERR = 1;
  };
  // A number that did not read: the file ended before it, or it is none.
  auto unread = [](IoStatus read, const std::string& what) {
    return read == IoStatus::End ? "O ficheiro acaba antes de: " + what : "Não é um número: " + what;
  };
  // A date of the file, or why it is none: the reason is empty for a date.
  // A stored date: a day past its month's end, and 29/02 in a year without
  // it, run as the day the calendar of the year counts on to.
  auto readDate = [&](const std::string& what, int32_t& day, int32_t& month) -> std::string {
    std::string line;
    if (IoStatus read = rt.units.readRecord(unit, line); read != IoStatus::Ok)
      return read == IoStatus::End ? "O ficheiro acaba antes de: " + what : what + ": Uma data não pode ser lida";
    const STORED_DATE date = readStoredDate(rt, line, cal, "", day, month);
    if (date.status != kDateValid) return what + ": " + date.why;
    return {};
  };
  // The line of date `entry` (1 or 2) of a range, from the range placed.
  auto name = [&](int32_t day, int32_t month, const PLACED_RANGE& range, int32_t entry) {
    const DATE_PLACING placing = range.dates.placing(entry);
    countedOn = readStoredDate(rt, day, month, cal, "das restrições de água", &placing).countedOn || countedOn;
  };
  // A range read: a list of two dates (placeRange), its start opening it
  // and its end following it; the start is named as it is read, the end
  // once read, both from the range placed.
  auto readRange = [&](const std::string& startWhat, int32_t& d1, int32_t& m1, const std::string& endWhat,
                       int32_t& d2, int32_t& m2, PLACED_RANGE& range) -> std::string {
    if (std::string why = readDate(startWhat, d1, m1); !why.empty()) return why;
    name(d1, m1, placeRange(d1, m1, 0, 0, cal, start), 1);
    if (std::string why = readDate(endWhat, d2, m2); !why.empty()) return why;
    range = placeRange(d1, m1, d2, m2, cal, start);
    name(d2, m2, range, 2);
    return {};
  };
  // The lines of dates counted on stay in sight until they have been read.
  auto pauseOnLines = [&] {
    if (countedOn) pauseForCountedOn(rt);
  };
  int32_t MENULI = 0;
  if (IoStatus read = rt.units.readFree(unit, MENULI); read != IoStatus::Ok)
    return fail(unread(read, "tipo de restrição"));
  if (MENULI == kRestrictionInterval) {
    if (IoStatus read = rt.units.readFree(unit, r.INTERV); read != IoStatus::Ok)
      return fail(unread(read, "intervalo mínimo entre regas"));
    if (r.INTERV < 0 || r.INTERV > kLongestInterval)
      return fail("Intervalo mínimo = " + std::to_string(r.INTERV) + " dias fora de 0 a " +
                  std::to_string(kLongestInterval) + " dias");
    PLACED_RANGE window;
    if (std::string why = readRange("início da restrição", r.IDINT, r.IMINT, "fim da restrição", r.IDFIMT, r.IMFIMT,
                                    window);
        !why.empty())
      return fail(why);
    r.INTINI = window.first;
    r.INTFIM = window.last;
    r.NUMPER = 0;
    return pauseOnLines();
  }
  int32_t count = 0;
  if (IoStatus read = rt.units.readFree(unit, count); read != IoStatus::Ok)
    return fail(unread(read, "número de períodos"));
  // The periods index the restriction arrays.
  if (count < 0 || count > RESTRICTION_PERIOD_LIMIT)
    return fail("Número de períodos = " + std::to_string(count) + " fora de 0 a " +
                std::to_string(RESTRICTION_PERIOD_LIMIT));
  r.NUMPER = count;
  for (int32_t i = 1; i <= count; ++i) {
    const std::string period = std::to_string(i) + "º período";
    PLACED_RANGE range;
    if (std::string why = readRange("início do " + period, r.IDINI(i), r.IMINI(i), "fim do " + period, r.IDFIM(i),
                                    r.IMFIM(i), range);
        !why.empty())
      return fail(why);
    r.INICLI(i) = range.first;
    r.IFIMLI(i) = range.last;
    if (IoStatus read = rt.units.readFree(unit, r.VOL(i)); read != IoStatus::Ok)
      return fail(unread(read, "volume do " + period));
    if (!withinLimit(kPeriodVolume, r.VOL(i)))
      return fail(std::to_string(i) + "º período: " + limitReason(kPeriodVolume, r.VOL(i)));
    r.VOL(i) *= factor;
  }
  r.INTERV = 0;
  pauseOnLines();
}

namespace {

// The dialogue of one restriction; its steps are the states below.
class RestrictionDialogue {
 public:
  RestrictionDialogue(Runtime& rt, int32_t unit, WATER_RESTRICTIONS& work, const CALENDAR_TABLES& cal,
                      FArray<int32_t, 6>& JULAN, int32_t NFASE)
      : rt_(rt), unit_(unit), work_(work), cal_(cal), JULAN_(JULAN), NFASE_(NFASE) {}

  int32_t interval();
  int32_t periods(bool continuation, int32_t day, int32_t month);

 private:
  enum class Reply { Valid, Again, Back };

  bool noSeason() const { return JULAN_(1) < 0; }

  // A date of the season (LEDIME), or a plain date when no season is known.
  Reply readDate(int32_t& dayNumber) {
    if (noSeason()) {
      switch (readDateWithoutSeason(rt_, IDIA_, IMES_)) {
        case DateReply::Valid: dayNumber = JULIAN(IDIA_, IMES_, cal_); return Reply::Valid;
        case DateReply::Again: return Reply::Again;
        case DateReply::Back: return Reply::Back;
      }
    }
    int32_t status = kDateValid;
    LEDIME(rt_, IDIA_, IMES_, status, dayNumber, cal_, {JULAN_, NFASE_}, 1);
    if (status == kDateEndOfDates) return Reply::Back;
    return status == kDateValid ? Reply::Valid : Reply::Again;
  }

  int32_t giveUp() {
    rt_.units.close(unit_);
    return 1;
  }

  void writeDate(int32_t day, int32_t month) { rt_.units.write(unit_, kDateLayout, day, month); }

  Runtime& rt_;
  int32_t unit_;
  WATER_RESTRICTIONS& work_;
  const CALENDAR_TABLES& cal_;
  FArray<int32_t, 6>& JULAN_;
  int32_t NFASE_;
  int32_t IDIA_ = 0;  // the last date typed; a blank reply stands for it again
  int32_t IMES_ = 0;
};

int32_t RestrictionDialogue::interval() {
  enum Step { Interval, Start, End, Confirm } step = Interval;
  int32_t d1 = 0, m1 = 0, d2 = 0, m2 = 0;
  while (true) {
    switch (step) {
      case Interval:
        rt_.units.write(kScreenUnit, "(/, /, /, 1X, 'Qual o intervalo entre regas préfixado ? (dias) =====> ', $)");
        if (rt_.units.readFree(kScreenUnit, work_.INTERV) != IoStatus::Ok) break;
        if (work_.INTERV == 0) return giveUp();
        step = Start;
        break;
      case Start: {
        rt_.units.write(kScreenUnit, kStartPrompt);
        const Reply reply = readDate(work_.INTINI);
        if (reply == Reply::Back) step = Interval;
        if (reply != Reply::Valid) break;
        d1 = IDIA_;
        m1 = IMES_;
        step = End;
        break;
      }
      case End: {
        rt_.units.write(kScreenUnit, kEndPrompt);
        const Reply reply = readDate(work_.INTFIM);
        if (reply == Reply::Back) step = Start;
        if (reply != Reply::Valid) break;
        d2 = IDIA_;
        m2 = IMES_;
        step = !noSeason() && work_.INTFIM <= work_.INTINI ? Start : Confirm;
        break;
      }
      case Confirm: {
        int32_t alter = 0;
        TESTA(rt_, alter);
        if (alter == 1) {
          step = Interval;
          break;
        }
        rt_.units.writeFree(unit_, work_.INTERV);
        writeDate(d1, m1);
        writeDate(d2, m2);
        return 0;
      }
    }
  }
}

int32_t RestrictionDialogue::periods(bool continuation, int32_t day, int32_t month) {
  enum Step { Count, Start, End, Volume, Confirm } step = Count;
  int32_t written = 0;  // records after record 1
  int32_t K = 1;
  int32_t lastEnd = 0;
  bool afterStepBack = false;
  bool showHeader = true;
  int32_t d1 = 0, m1 = 0, d2 = 0, m2 = 0;
  float volume = 0;

  if (continuation) {
    // The first call wrote the count and read the first day of period 1.
    written = 1;
    IDIA_ = d1 = day;
    IMES_ = m1 = month;
    work_.INTINI = JULIAN(day, month, cal_);
    JULAN_(1) = work_.INTINI;
    step = End;
  }

  while (true) {
    switch (step) {
      case Count:
        rt_.units.write(kScreenUnit, "(/, /, /, /, 1X, 'Número de períodos a considerar ==================> ', $)");
        if (rt_.units.readFree(kScreenUnit, work_.NUMPER) != IoStatus::Ok) break;
        if (work_.NUMPER == 0) return giveUp();
        if (work_.NUMPER < 1 || work_.NUMPER > RESTRICTION_PERIOD_LIMIT) break;
        rt_.units.writeFree(unit_, work_.NUMPER);
        written = 1;
        K = 1;
        afterStepBack = false;
        showHeader = true;
        step = Start;
        break;
      case Start: {
        if (showHeader) rt_.units.write(kScreenUnit, "(/, /, 1X, I2, 'º PERIODO :')", K);
        showHeader = false;
        rt_.units.write(kScreenUnit, kStartPrompt);
        // With no season the caller reads this date and calls again.
        if (noSeason()) return 0;
        const Reply reply = readDate(work_.INTINI);
        if (reply == Reply::Back) {
          if (K == 1) {
            rt_.units.backspace(unit_);
            written -= 1;
            step = Count;
          } else {
            for (int n = 0; n < 3; ++n) rt_.units.backspace(unit_);
            written -= 3;
            --K;
            afterStepBack = true;
            showHeader = true;
          }
          break;
        }
        if (reply != Reply::Valid) break;
        // A period may start on the day the one before it ends.
        if (K > 1 && !afterStepBack && work_.INTINI < lastEnd) {
          showHeader = true;
          break;
        }
        d1 = IDIA_;
        m1 = IMES_;
        step = End;
        break;
      }
      case End: {
        rt_.units.write(kScreenUnit, kEndPrompt);
        const Reply reply = readDate(work_.INTFIM);
        if (reply == Reply::Back) step = Start;
        if (reply != Reply::Valid) break;
        if (work_.INTFIM <= work_.INTINI) {
          step = Start;
          break;
        }
        d2 = IDIA_;
        m2 = IMES_;
        step = Volume;
        break;
      }
      case Volume:
        rt_.units.write(kScreenUnit, "(1X, 'Volume máximo a fornecer durante o período (mm) ==> ', $)");
        if (rt_.units.readFree(kScreenUnit, volume) != IoStatus::Ok) break;
        if (volume < 0) {
          step = End;
          break;
        }
        // The reader refuses a volume past any season's water: asked again.
        if (!withinLimit(kPeriodVolume, volume)) break;
        writeDate(d1, m1);
        writeDate(d2, m2);
        rt_.units.writeFree(unit_, volume);
        written += 3;
        lastEnd = work_.INTFIM;
        afterStepBack = false;
        showHeader = true;
        if (K < work_.NUMPER) {
          ++K;
          step = Start;
        } else {
          step = Confirm;
        }
        break;
      case Confirm: {
        int32_t alter = 0;
        TESTA(rt_, alter);
        if (alter == 0) return 0;
        for (int32_t n = 0; n < written; ++n) rt_.units.backspace(unit_);
        written = 0;
        SALTA(rt_);
        step = Count;
        break;
      }
    }
  }
}

}  // namespace

void PERRES(Runtime& rt, int32_t unit, int32_t MENULI, WATER_RESTRICTIONS& work, const CALENDAR_TABLES& cal,
            const RESTRICTION_SEASON& season, int32_t& IERR) {
  FArray<int32_t, 6>& JULAN = season.JULAN;
  IERR = 0;
  const bool continuation = JULAN(1) == 0;
  if (!continuation) {
    SALTA(rt);
    rt.units.writeFree(unit, MENULI);
  }
  RestrictionDialogue dialogue(rt, unit, work, cal, JULAN, season.NFASE);
  IERR = MENULI == kRestrictionInterval ? dialogue.interval()
                                        : dialogue.periods(continuation, season.day, season.month);
}

void MOSRES(Runtime& rt, WATER_RESTRICTIONS& r, const CALENDAR_TABLES& cal, int32_t screenFlag, int32_t reportFlag,
            int32_t sourceFlag, int32_t& IERR, int32_t unit) {
  const bool fromFile = sourceFlag == 1;
  int32_t d1 = 0, m1 = 0, d2 = 0, m2 = 0;
  if (r.INTERV > 0) {
    if (fromFile) {
      if (!readFileDate(rt, unit, cal, d1, m1) || !readFileDate(rt, unit, cal, d2, m2)) {
        IERR = 1;
        return;
      }
    } else {
      shownDate(r.IDINT, r.IMINT, r.INTINI, cal, d1, m1);
      shownDate(r.IDFIMT, r.IMFIMT, r.INTFIM, cal, d2, m2);
    }
    // Two digits, and three for an interval of 100 days or more (up to 366).
    echoLine(rt, screenFlag, reportFlag,
             "(/, 1X, 'Intervalo mínimo entre regas -----------------> ', I2, ' dias', /, 1X, "
             "'Esta restrição está activa entre: ------------> ', I2, '/', I2, ' e ', I2, '/', I2)",
             widened(r.INTERV, 3), d1, m1, d2, m2);
  }
  if (r.NUMPER <= 0) return;
  // The periods index the restriction arrays.
  if (r.NUMPER > RESTRICTION_PERIOD_LIMIT) {
    IERR = 1;
    return;
  }
  echoLine(rt, screenFlag, reportFlag, "(/, 1X, 'Períodos com limitação de água para rega:')");
  for (int32_t i = 1; i <= r.NUMPER; ++i) {
    if (fromFile) {
      if (!readFileDate(rt, unit, cal, d1, m1) || !readFileDate(rt, unit, cal, d2, m2) ||
          rt.units.readFree(unit, r.VOL(i)) != IoStatus::Ok) {
        IERR = 1;
        return;
      }
    } else {
      shownDate(r.IDINI(i), r.IMINI(i), r.INICLI(i), cal, d1, m1);
      shownDate(r.IDFIM(i), r.IMFIM(i), r.IFIMLI(i), cal, d2, m2);
    }
    // A volume past the six columns (10000 mm or more) takes ten.
    echoLine(rt, screenFlag, reportFlag,
             "(1X, 'Volume máximo disponível -->', F6.1, 'mm ;    de ', I2, '/', I2, ' a ', I2, '/', I2)",
             widened(r.VOL(i), 10), d1, m1, d2, m2);
  }
}

}  // namespace zorval
