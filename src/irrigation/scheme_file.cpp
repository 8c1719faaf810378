#include "irrigation/scheme_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// The threshold array of a timing criterion; none for criterion 5 or another value.
FArray<float, kThresholdIntervals>* criterionArray(SCHEME_THRESHOLDS& t, int32_t MENUOP) {
  switch (MENUOP) {
    case 1: return &t.SOLER;
    case 2: return &t.PERRG;
    case 3: return &t.HUMMI;
    case 4: return &t.PEROP;
    default: return nullptr;
  }
}

const FArray<float, kThresholdIntervals>* criterionArray(const SCHEME_THRESHOLDS& t, int32_t MENUOP) {
  return criterionArray(const_cast<SCHEME_THRESHOLDS&>(t), MENUOP);
}

// What each field of the threshold block may hold. A ratio and the shares of
// the available water or of its readily available limit lie between 0 and 1;
// moistures are percentages; a fixed depth is more than 0 and within what a
// soil takes (up to 2 mm the balance reads it as one of its marks).
constexpr PhysicalLimit kRatioThreshold{"Limiar ETc/ETm", "", 0.0f, 1.0f, "é uma razão entre ETc e ETm"};
constexpr PhysicalLimit kShareOfRU{"Limiar da RU", "", 0.0f, 1.0f, "é uma fracção da RU"};
constexpr PhysicalLimit kShareOfLimit{"Limiar do limite da RFU", "", 0.0f, 1.0f, "é uma fracção; -1 rega no limite"};
constexpr PhysicalLimit kMoistureThreshold{"Limiar de humidade", "%", 0.0f, 100.0f, "é uma percentagem"};
// Above the available water the rest drains away: a fill of five times it is
// more than any soil holds above the wilting point.
constexpr PhysicalLimit kFillShare{"Fracção da RU atingida pela rega", "", 0.01f, 5.0f, "nenhum solo a retém"};
constexpr PhysicalLimit kFillMoisture{"Humidade atingida pela rega", "%", 0.01f, 100.0f, "é uma percentagem"};
constexpr int32_t kLastCriterion = 5, kLastDepthRule = 4;

const PhysicalLimit& criterionLimit(int32_t MENUOP) {
  switch (MENUOP) {
    case 1: return kRatioThreshold;
    case 2: return kShareOfRU;
    case 3: return kMoistureThreshold;
    default: return kShareOfLimit;
  }
}

}  // namespace

std::string thresholdFault(int32_t MENUOP, int32_t i, float value) {
  // Criterion 4 keeps -1 for an irrigation at the limit itself.
  if (MENUOP == 4 && value == -1.0f) return {};
  const PhysicalLimit& limit = criterionLimit(MENUOP);
  if (withinLimit(limit, value)) return {};
  return std::to_string(i) + "ª fase: " + limitReason(limit, value);
}

std::string depthRuleFault(int32_t MENUDT, float value) {
  switch (MENUDT) {
    case 1: return withinLimit(kFillShare, value) ? std::string() : limitReason(kFillShare, value);
    case 2: return withinLimit(kFillMoisture, value) ? std::string() : limitReason(kFillMoisture, value);
    case 3:
      if (!withinLimit(limits::kIrrigationDepth, value)) return limitReason(limits::kIrrigationDepth, value);
      // A depth of 0 would never irrigate; the marks above it are read as
      // the balance reads them (0.9 is exactly the record of rule 4).
      if (!(value > 0.0f))
        return "Volume da rega = " + limitValueText(value) + " mm: uma rega de volume fixo dá mais de 0 mm";
      return {};
    default:
      // Rule 4 is told from the others by its mark alone.
      if (isMakeUpMark(value)) return {};
      return "Regra 4: o valor guardado é " + limitValueText(kMakeUpMark) + ", não " + limitValueText(value);
  }
}

void readSchemeHeader(Runtime& rt, int32_t unit, SCHEME_HEADER& header, const std::string& CODESQ,
                      int32_t& IERR, std::string* why) {
  IERR = 0;
  if (why) why->clear();
  auto fail = [&] {
    SUBERROS(rt, kMsgSchemeRead, CODESQ);
    IERR = 1;
  };
  if (rt.units.readFree(unit, header.MENUGR) != IoStatus::Ok) return fail();
  IoStatus read;
  if (header.MENUGR > kRaisedTypeOffset) {
    header.MENUGR -= kRaisedTypeOffset;
    read = rt.units.readFree(unit, header.PERSEM, header.HUMINI, header.NATEFI, header.RKLOC);
  } else {
    header.RKLOC = 1;
    read = rt.units.readFree(unit, header.PERSEM, header.HUMINI, header.NATEFI);
  }
  if (read != IoStatus::Ok) return fail();
  // The type indexes the scheme titles and chooses the block that follows.
  if (header.MENUGR < 1 || header.MENUGR > kSchemeTypes) return fail();
  // Days before harvest count back from the last stage date, within one year.
  if (header.NATEFI < 0 || header.NATEFI > kLongestYearDays) return fail();
  // The initial water is a share of the available water: -1 would start the
  // season with a soil drier than the wilting point.
  for (float fraction : {header.PERSEM, header.HUMINI})
    if (!withinLimit(limits::kFractionFilled, fraction)) {
      const std::string reason = limitReason(limits::kFractionFilled, fraction);
      SUBERROS(rt, kMsgSchemeRead, CODESQ, reason);
      if (why) *why = reason;
      IERR = 1;
      return;
    }
}

void ESCINI(Runtime& rt, int32_t unit, SCHEME_HEADER& header) {
  if (header.MENUGR == kSchemeFixedDates) header.NATEFI = 0;
  rt.units.writeFree(unit, header.MENUGR);
  rt.units.writeFree(unit, header.PERSEM, header.HUMINI, header.NATEFI);
}

void ESCPRO(Runtime& rt, int32_t unit, const IRRIGATION_CALENDAR& calendar) {
  rt.units.writeFree(unit, calendar.NREGPR);
  for (int32_t i = 1; i <= calendar.NREGPR; ++i) {
    rt.units.write(unit, "(1X,I2,'/',I2)", calendar.IDPR(i), calendar.IMPR(i));
    rt.units.write(unit, "(1X,F10.2)", calendar.VOLUME(i));
  }
}

DATE_PLACING givenIrrigationPlacing(const IRRIGATION_CALENDAR& calendar, int32_t i, const CALENDAR_TABLES& cal,
                                    CALENDAR_START start) {
  return placeDatedList(std::span<const int32_t>(calendar.IDPR.begin(), calendar.IDPR.end()),
                        std::span<const int32_t>(calendar.IMPR.begin(), calendar.IMPR.end()),
                        std::max(calendar.NREGPR, i), cal, start, ListEnd::Open, {}, i)
      .placing(i);
}

void LEPRO(Runtime& rt, int32_t unit, const CALENDAR_TABLES& cal, IRRIGATION_CALENDAR& calendar, int32_t& IERR,
           int32_t MENUGR, std::string* why, CALENDAR_START start) {
  IERR = 0;
  if (why) why->clear();
  bool countedOn = false;
  auto refuse = [&](const std::string& reason) {
    if (countedOn) dropCountedOnScreen(rt);
    SUBERROS(rt, kMsgSchemeRead, unitFileName(rt, unit), reason);
    if (why) *why = reason;
    IERR = 1;
  };
  auto unread = [&](IoStatus read, const std::string& what) {
    refuse(read == IoStatus::End ? "O ficheiro acaba antes de: " + what : "Não é um número: " + what);
  };
  int32_t count = 0;
  if (IoStatus read = rt.units.readFree(unit, count); read != IoStatus::Ok)
    return unread(read, "número de regas");
  // The optimisation moves at most 10 irrigations; a given calendar needs one
  // spare slot for the zero entry that ends it.
  const int32_t limit = MENUGR == kSchemeOptimalCalendar ? kMaxOptimisedIrrigations : kMaxGivenIrrigations;
  if (count < 0 || count > limit)
    return refuse("Número de regas = " + std::to_string(count) + " fora de 0 a " + std::to_string(limit));
  calendar.NREGPR = count;
  for (int32_t i = 1; i <= count; ++i) {
    const std::string irrigation = std::to_string(i) + "ª rega";
    // A stored date: a day past its month's end, and 29/02 in a year without
    // it, run as the day the calendar of the year counts on to.
    std::string line;
    if (IoStatus read = rt.units.readRecord(unit, line); read != IoStatus::Ok)
      return refuse(read == IoStatus::End ? "O ficheiro acaba antes da data da " + irrigation
                                          : irrigation + ": Uma data não pode ser lida");
    const STORED_DATE date = readStoredDate(rt, line, cal, "", calendar.IDPR(i), calendar.IMPR(i));
    if (date.status != kDateValid) return refuse(irrigation + ": " + date.why);
    // Named once read: an irrigation follows the one before it.
    const DATE_PLACING placing = givenIrrigationPlacing(calendar, i, cal, start);
    countedOn = readStoredDate(rt, calendar.IDPR(i), calendar.IMPR(i), cal, "do esquema de rega", &placing).countedOn ||
                countedOn;
    calendar.NDREGA(i) = placeDate(calendar.IDPR(i), calendar.IMPR(i), cal, start, placing.place);
    if (IoStatus read = rt.units.readFree(unit, calendar.VOLUME(i)); read != IoStatus::Ok)
      return unread(read, "volume da " + irrigation);
    // Below 1.001 an amount is a share of the available water (or, below 0,
    // a refill); from there on it is a depth, and no soil takes thousands of
    // millimetres at once.
    const float amount = calendar.VOLUME(i);
    if (std::isnan(amount) || (amount >= kLeastGivenDepth && !withinLimit(limits::kIrrigationDepth, amount))) {
      return refuse(limitReason(limits::kIrrigationDepth, amount));
    }
    // A refill belongs to a calendar applied as given: the optimisation of
    // dates moves volumes, and a negative one is none.
    if (amount < 0.0f && MENUGR == kSchemeOptimalCalendar) {
      return refuse(std::to_string(i) + "ª rega: volume " + limitValueText(amount) +
                    " negativo; o calendário óptimo não tem reposições");
    }
  }

  // The balance walks the calendar in time order.
  std::vector<int32_t> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int32_t a, int32_t b) { return calendar.NDREGA(a) < calendar.NDREGA(b); });
  const IRRIGATION_CALENDAR read = calendar;
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t from = order[static_cast<std::size_t>(k - 1)];
    calendar.IDPR(k) = read.IDPR(from);
    calendar.IMPR(k) = read.IMPR(from);
    calendar.NDREGA(k) = read.NDREGA(from);
    calendar.VOLUME(k) = read.VOLUME(from);
  }
  calendar.VOLUME(count + 1) = 0;
  calendar.NDREGA(count + 1) = 0;
  // The lines of dates counted on stay in sight until they have been read.
  if (countedOn) pauseForCountedOn(rt);
}

void TESTA_PRO(const FArray<int32_t, 6>& JULAN, IRRIGATION_CALENDAR& calendar) {
  const int32_t M = calendar.NREGPR;
  int32_t K = 0;
  for (int32_t i = 1; i <= M; ++i) {
    if (calendar.NDREGA(i) < JULAN(1)) continue;
    ++K;
    // K never passes i, so copying in place keeps every entry still to be read.
    calendar.IDPR(K) = calendar.IDPR(i);
    calendar.IMPR(K) = calendar.IMPR(i);
    calendar.VOLUME(K) = calendar.VOLUME(i);
    calendar.NDREGA(K) = calendar.NDREGA(i);
  }
  calendar.NREGPR = K;
  for (int32_t i = K + 1; i <= M; ++i) {
    calendar.IDPR(i) = 0;
    calendar.IMPR(i) = 0;
    calendar.VOLUME(i) = 0;
    calendar.NDREGA(i) = 0;
  }
}

DayAndMonth givenDayShown(const IRRIGATION_CALENDAR& calendar, int32_t i, const CALENDAR_TABLES& cal,
                          CALENDAR_START start) {
  const DayAndMonth written{calendar.IDPR(i), calendar.IMPR(i)};
  // 29/02 in a year without it is counted on as 30/02 is: shown as 1/ 3.
  if (!storedDateCountsOn(written.day, written.month, cal)) return written;
  const DayAndMonth runsAs = placedDayRunsAs(calendar.NDREGA(i), cal, start);
  return runsAs.month > 0 ? runsAs : written;
}

void nameIrrigationsOutsideSeason(Runtime& rt, const IRRIGATION_CALENDAR& calendar, const FArray<int32_t, 6>& JULAN,
                                  int32_t NFASE, const CALENDAR_TABLES& cal, CALENDAR_START start,
                                  int32_t seriesYear) {
  if (NFASE < 2 || NFASE > 6) return;
  const DayAndMonth first = dateOfPlacedDay(JULAN(1), cal, start);
  const DayAndMonth last = placedDayRunsAs(JULAN(NFASE), cal, start);
  const std::string notGiven = seriesYear > 0 ? "não é aplicada em " + std::to_string(seriesYear) : "não é aplicada";
  bool named = false;
  for (int32_t i = 1; i <= calendar.NREGPR && i <= kMaxGivenIrrigations; ++i) {
    const int32_t day = calendar.NDREGA(i);
    // The season ends at the start of its last day: an irrigation that day
    // is not given either, though its date lies inside the season's dates.
    if (day >= JULAN(1) && day < JULAN(NFASE)) continue;
    const DayAndMonth given = givenDayShown(calendar, i, cal, start);
    // A date counted on past the calendar's end (30/02, or 29/02 in a year
    // without it, after a harvest 28/02) runs as its last day: on a season
    // that ends there, the harvest day.
    const int32_t calendarEnd = calendarLastDay(cal, start);
    const bool onHarvestDay = day == JULAN(NFASE) || (day > calendarEnd && calendarEnd == JULAN(NFASE));
    const std::string line =
        "A rega de " + dayMonthText(given.day, given.month) +
        (onHarvestDay ? std::string(" cai no dia da colheita, que o período cultural não rega: ")
                             : " fica fora do período cultural (" + dayMonthText(first.day, first.month) + " a " +
                                   dayMonthText(last.day, last.month) + "): ") +
        notGiven;
    named = showCountedOnLine(rt, line) || named;
  }
  if (named) pauseForCountedOn(rt);
}

void ESCSOL(Runtime& rt, int32_t unit, const SCHEME_THRESHOLDS& thresholds, int32_t NFASE) {
  rt.units.writeFree(unit, NFASE);
  rt.units.writeFree(unit, thresholds.MENUOP);
  if (const auto* values = criterionArray(thresholds, thresholds.MENUOP))
    for (int32_t i = 1; i <= NFASE - 1; ++i) rt.units.writeFree(unit, (*values)(i));
  rt.units.writeFree(unit, thresholds.MENUDT);
  if (thresholds.MENUDT == 1) {
    rt.units.writeFree(unit, thresholds.DOTPER);
  } else if (thresholds.MENUDT == 2) {
    rt.units.writeFree(unit, thresholds.HUMMAI);
  } else if (thresholds.MENUDT > 2) {
    rt.units.writeFree(unit, thresholds.DOTVOL);
  }
}

void LEESQU(Runtime& rt, int32_t unit, int32_t& NFASE, SCHEME_THRESHOLDS& thresholds, const std::string& CODESQ,
            int32_t& IERR, std::string* reason) {
  if (reason) reason->clear();
  ZEROS(kThresholdIntervals, thresholds.SOLER);
  ZEROS(kThresholdIntervals, thresholds.PEROP);
  ZEROS(kThresholdIntervals, thresholds.PERRG);
  ZEROS(kThresholdIntervals, thresholds.HUMMI);
  thresholds.DOTPER = 0;
  thresholds.DOTVOL = 0;
  thresholds.HUMMAI = 0;
  IERR = 0;
  const std::string shownCode(trimRight(CODESQ));
  auto fail = [&] {
    SUBERROS(rt, kMsgThresholdRead, shownCode);
    IERR = 2;
  };

  int32_t NFA = 0;
  if (rt.units.readFree(unit, NFA) != IoStatus::Ok) return fail();
  // The count bounds the threshold intervals: 2 to 6 stage dates.
  if (NFA < 2 || NFA > kThresholdIntervals + 1) return fail();
  if (NFASE != 0 && NFASE != NFA) {
    SUBERROS(rt, kMsgStageCount, shownCode);
    IERR = 3;
    return;
  }
  NFASE = NFA;

  // A value the balance cannot use as its field says: shown with its reason.
  auto refuse = [&](const std::string& why) {
    SUBERROS(rt, kMsgThresholdRead, shownCode, why);
    if (reason) *reason = why;
    IERR = 2;
  };
  if (rt.units.readFree(unit, thresholds.MENUOP) != IoStatus::Ok) return fail();
  // The balance tells the criterion from the array that holds values: a code
  // that names none would leave a season without any.
  if (thresholds.MENUOP < 1 || thresholds.MENUOP > kLastCriterion)
    return refuse("Critério de oportunidade de rega " + std::to_string(thresholds.MENUOP) + " fora de 1 a " +
                  std::to_string(kLastCriterion));
  if (auto* values = criterionArray(thresholds, thresholds.MENUOP))
    for (int32_t i = 1; i <= NFASE - 1; ++i) {
      if (rt.units.readFree(unit, (*values)(i)) != IoStatus::Ok) return fail();
      if (const std::string why = thresholdFault(thresholds.MENUOP, i, (*values)(i)); !why.empty())
        return refuse(why);
    }
  if (thresholds.MENUOP == 5)
    for (int32_t i = 1; i <= std::min(NFASE - 1, kThresholdIntervals); ++i) thresholds.PEROP(i) = -1;

  if (rt.units.readFree(unit, thresholds.MENUDT) != IoStatus::Ok) return fail();
  // The rule is told by the field that holds its value: a code outside 1 to 4
  // would run as another rule, or as none.
  if (thresholds.MENUDT < 1 || thresholds.MENUDT > kLastDepthRule)
    return refuse("Regra de dotação " + std::to_string(thresholds.MENUDT) + " fora de 1 a " +
                  std::to_string(kLastDepthRule));
  float* depth = &thresholds.DOTVOL;
  if (thresholds.MENUDT == 1) depth = &thresholds.DOTPER;
  if (thresholds.MENUDT == 2) depth = &thresholds.HUMMAI;
  if (rt.units.readFree(unit, *depth) != IoStatus::Ok) return fail();
  if (const std::string why = depthRuleFault(thresholds.MENUDT, *depth); !why.empty()) return refuse(why);
}

void PERNEC(int32_t NFASE, SCHEME_THRESHOLDS& thresholds) {
  for (int32_t i = 1; i <= NFASE - 1; ++i) thresholds.PEROP(i) = -1;
  thresholds.DOTVOL = kGlobalNeedsMark;
}

}  // namespace zorval
