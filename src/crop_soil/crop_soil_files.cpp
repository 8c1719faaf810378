#include "crop_soil/crop_soil_files.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/io_items.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "crop_soil/crop_summary.h"
#include "crop_soil/crop_value_checks.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

// How a crop read ended before the display, and what was wrong when the
// file reads but holds what no season can use.
enum class CropReadStatus { Ok, BadHeader, Unreadable };
struct CropRead {
  CropReadStatus status = CropReadStatus::Ok;
  std::string why;
  YearOnlyRefusal yearOnly = YearOnlyRefusal::None;
};
const CropRead kCropOk{};
const CropRead kUnreadable{CropReadStatus::Unreadable, {}};
CropRead refused(std::string why) { return {CropReadStatus::Unreadable, std::move(why)}; }

// A constant crop reads two Kc values and no points: a Kc code that builds
// the Kc from points or cuts would walk past the end of a list it never read.
// A code that names no way of building the Kc would leave the season without
// one, whatever the kind.
bool kcCodeFitsKind(int32_t ICULT, int32_t IESCCC) {
  if (IESCCC < kKcPerPeriod || IESCCC > kKcConstant) return false;
  return ICULT != kCropConstant || IESCCC == kKcPerPeriod || IESCCC == kKcConstant;
}

// Runs of equal root depths followed by a deeper (or shallower) one become
// steps of 0.0001 m, so that the root depth is never flat between two dates
// whose depths differ further on; a run at the end of the list stays equal.
void adjustRootDepths(CROP_PARAMETERS& crop) {
  if (crop.NFASE >= 2 && crop.PROFRA(1) == 0.0f && crop.PROFRA(2) > 0.01f) crop.PROFRA(1) = 0.01f;
  for (bool changed = true; changed;) {
    changed = false;
    bool equalRun = false;
    for (int32_t i = 2; i <= crop.NFASE; ++i) {
      if (crop.PROFRA(i) == crop.PROFRA(i - 1)) {
        equalRun = true;
      } else if (equalRun) {
        // A depth so large that 0.0001 m is lost in its precision still
        // moves up by the least step: every pass breaks the run.
        const float raised = crop.PROFRA(i - 1) + 0.0001f;
        crop.PROFRA(i - 1) = raised > crop.PROFRA(i - 1)
                                 ? raised
                                 : std::nextafter(crop.PROFRA(i - 1), std::numeric_limits<float>::infinity());
        changed = true;
        break;
      }
    }
  }
}

// Day numbers of the Kc points or cuts on `own`, a calendar of the crop.
std::vector<int32_t> kcDays(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& own) {
  return placeKcDates(crop, own).days;
}

// The stage dates' day numbers on the crop's own calendar with or without
// 29 February.
FArray<int32_t, 6> stagesOnOwnCalendar(const CROP_PARAMETERS& crop, bool withLeapDay) {
  return stageDays(crop.ID, crop.IMF, crop.NFASE, ownCalendar({crop.ID(1), crop.IMF(1)}, withLeapDay));
}

bool stagesRise(const CROP_PARAMETERS& crop, const FArray<int32_t, 6>& days) {
  for (int32_t i = 2; i <= crop.NFASE; ++i)
    if (days(i) <= days(i - 1)) return false;
  return true;
}

// " em 1997" for a year named, nothing otherwise.
std::string inYear(int32_t year) { return year > 0 ? " em " + std::to_string(year) : std::string(); }

// The fewest and most Kc points or cuts a Kc code may hold.
int32_t fewestKcPoints(int32_t IESCCC) {
  return IESCCC == kKcStagePoints || IESCCC == kKcGivenDays ? 2 : 0;
}

// Stage date i of the crop file, taken as every stored date is. It is
// named (nameStageDate) once every stage date is read: its place
// (placeStageDates), which names the day a counted-on date runs as (a
// harvest 31/04 of a crop sown 1/05 ends the season on 30/04), depends on
// the day it counts on to, and the season's calendar on the last one.
bool readStageDate(Runtime& rt, const CALENDAR_TABLES& cal, CROP_PARAMETERS& crop, int32_t i) {
  std::string line;
  if (rt.units.readRecord(kCropUnit, line) != IoStatus::Ok) return false;
  return readStoredDate(rt, line, cal, "", crop.ID(i), crop.IMF(i)).status == kDateValid;
}

// The line of stage date i, once every stage date is read: the first starts
// the calendar the others are placed on, and the season's calendar (its
// February where the season runs into the next year's) says what each runs
// as.
void nameStageDate(Runtime& rt, const CALENDAR_TABLES& cal, const SEASON_WINDOW& run, int32_t lastYear,
                   const CROP_PARAMETERS& crop, int32_t i, bool& countedOn) {
  const SEASON_WINDOW window = seasonWindowOfCrop(crop.ID, crop.IMF, crop.NFASE, cal, run, lastYear);
  const CALENDAR_TABLES season = seasonCalendar(cal, window);
  // A sowing counted on into the copies' year after the one named is named
  // with its years, once.
  if (const std::string named = i == 1 ? sowingOnCopiesLine(window, crop.ID(1), crop.IMF(1)) : "";
      !named.empty()) {
    if (showCountedOnLine(rt, named)) countedOn = true;
    return;
  }
  const DATE_PLACING placing = placeStageDates(crop.ID, crop.IMF, crop.NFASE, season, i).placing(i);
  if (readStoredDate(rt, crop.ID(i), crop.IMF(i), season, "do ficheiro da cultura", i == 1 ? nullptr : &placing)
          .countedOn)
    countedOn = true;
}

// Why the Kc points or the cuts cannot run in the year of `cal` (named
// when `year` is given), on the crop's own calendar of that year: each lies
// in the season, and they follow each other, as the Kc curve and the cuts
// are walked in date order from the first stage date on. Two Kc points of
// codes 1 and 2 on one day are a step in the curve, written so or met by
// counting on (29/02 and 01/03 in 1997), as the builders take them. Two cuts
// that are two days in a year with 29 February and one day in the year run
// (30/02 and 02/03 in 1997, where 30/02 counts on to 2 March) are refused as
// two written on that one day are, with the reason that names a year
// without 29 February (listOrderFault): a cut is never dropped without a
// word. Empty when they can run. A cut on the sowing day or the harvest day is one day of the
// season, whether written so or counted on to it (a cut 01/03 of a crop
// sown 29/02 in a year without 29 February, as one of a crop sown 01/03).
std::string kcDatesInYearFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t year) {
  if (crop.ICULT == kCropConstant || crop.IESCCC == kKcPerPeriod || crop.NCORTE <= 0) return {};
  const CALENDAR_TABLES own = cropCalendar(crop, cal);
  const std::vector<int32_t> days = kcDays(crop, own);
  const std::vector<int32_t> withLeapDay = kcDays(crop, ownCalendar({crop.ID(1), crop.IMF(1)}, true));
  const FArray<int32_t, 6> stages = stageDays(crop.ID, crop.IMF, crop.NFASE, own);
  for (int32_t k = 1; k <= crop.NCORTE; ++k) {
    const int32_t day = days[static_cast<std::size_t>(k - 1)];
    if (day < stages(1) || day > stages(crop.NFASE))
      return "Data de Kc ou de corte fora do período cultural" + inYear(year) + ": " +
             dayMonthText(crop.IDCORT(k), crop.IMCORT(k));
  }
  const bool points = crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays;
  if (const LIST_ORDER_FAULT order = listOrderFault(days, yearWithoutLeapDay(cal) ? withLeapDay : days, points);
      order.entry > 0) {
    const int32_t i = order.entry;
    if (order.oneDayWithoutLeapDay)
      return onOneDayText("Datas de Kc ou de corte", crop.IDCORT(i - 1), crop.IMCORT(i - 1), crop.IDCORT(i),
                          crop.IMCORT(i), year);
    return (points ? std::string("Datas de Kc fora de ordem") : "Datas de Kc ou de corte iguais ou fora de ordem") +
           inYear(year);
  }
  // The Kc curve of codes 1 and 2 ends on the last stage date, so that the
  // periods of the season never run past its last point.
  if (points && days.back() != stages(crop.NFASE))
    return "O último Kc não está na última data das fases" + inYear(year) + ": " +
           dayMonthText(crop.IDCORT(crop.NCORTE), crop.IMCORT(crop.NCORTE));
  return {};
}

// The year to name in a refusal of the year of `cal`: `year` when a year
// of the other February runs the same crop (the refusal holds only in years
// of this February), none when it is refused in every year, whatever the
// reason there. The other year is the water year of `cal` rotated as the
// calendar builder rotates it, with the other February.
int32_t yearToName(const std::function<std::string(const CALENDAR_TABLES&)>& fault, const CALENDAR_TABLES& cal,
                   int32_t year) {
  if (year <= 0 || !calendarBuilt(cal) || cal.MESINI < 1 || cal.MESINI > 12) return 0;
  CALENDAR_TABLES other = cal;
  MUDREF(cal.MESINI, other, yearWithoutLeapDay(cal) ? kLeapStandInYear : kCommonStandInYear);
  return fault(other).empty() ? year : 0;
}

// The Kc values read, each within what a crop can have (the automatic
// initial-stage Kc keeps its two parameters in the first two places).
CropRead checkKcValues(const CROP_PARAMETERS& crop, int32_t values) {
  if (std::string why = kcValuesFault(slice(crop.RKC, 1, values), hasAutomaticInitialKc(crop)); !why.empty())
    return refused(std::move(why));
  return kCropOk;
}

CropRead readKcData(Runtime& rt, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, bool yearKnown, int32_t year,
                    int32_t lastYear, const SEASON_WINDOW& run, bool& countedOn) {
  if (crop.IESCCC == kKcPerPeriod) return kCropOk;
  if (crop.ICULT == kCropConstant) {
    if (rt.units.readFree(kCropUnit, crop.RKC(1), crop.RKC(2)) != IoStatus::Ok) return kUnreadable;
    return checkKcValues(crop, 2);
  }
  if (rt.units.readFree(kCropUnit, crop.NCORTE) != IoStatus::Ok) return kUnreadable;
  if (crop.NCORTE < fewestKcPoints(crop.IESCCC) || crop.NCORTE > kMaxKcPoints)
    return refused("Número de pontos de Kc ou de cortes impossível: " + std::to_string(crop.NCORTE));
  for (int32_t k = 1; k <= crop.NCORTE; ++k) {
    // The date is read first: a lone cut's place depends on the day it
    // counts on to, which its line names.
    std::string line;
    int32_t day = 0, month = 0;
    if (rt.units.readRecord(kCropUnit, line) != IoStatus::Ok ||
        readStoredDate(rt, line, cal, "", day, month).status != kDateValid)
      return refused("A " + std::to_string(k) + "ª data de Kc ou de corte não é um dia e mês (dd/mm) que existam");
    crop.IDCORT(k) = day;
    crop.IMCORT(k) = month;
    const CALENDAR_TABLES season =
        seasonCalendar(cal, seasonWindowOfCrop(crop.ID, crop.IMF, crop.NFASE, cal, run, lastYear));
    const DATE_PLACING placing = placeKcDates(crop, season, k).placing(k);
    if (readStoredDate(rt, day, month, season, "do ficheiro da cultura", &placing).countedOn) countedOn = true;
  }
  int32_t values = 2;
  if (crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays) values = crop.NCORTE;
  if (crop.IESCCC == kKcCuts) values = 4;
  if (rt.units.readFree(kCropUnit, slice(crop.RKC, 1, values)) != IoStatus::Ok) return kUnreadable;
  if (CropRead bad = checkKcValues(crop, values); bad.status != CropReadStatus::Ok) return bad;
  if (std::string why = kcDatesFault(crop, yearKnown ? cal : CALENDAR_TABLES{}); !why.empty()) {
    const auto inYearOf = [&](const CALENDAR_TABLES& c) { return kcDatesInYearFault(crop, c, 0); };
    if (const int32_t named = yearKnown ? yearToName(inYearOf, cal, year) : 0; named > 0)
      return {CropReadStatus::Unreadable, kcDatesInYearFault(crop, cal, named), YearOnlyRefusal::KcDates};
    return refused(std::move(why));
  }
  return kCropOk;
}

CropRead checkStageValues(const CROP_PARAMETERS& crop) {
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    if (!pWithinLimits(crop.RENDOP(i))) return refused(pReason(crop.FASE(i), crop.RENDOP(i)));
    if (std::string why = negativeRootDepthFault(crop.FASE(i), crop.PROFRA(i)); !why.empty())
      return refused(std::move(why));
  }
  if (std::string why = kyFault(crop.RKY); !why.empty()) return refused(std::move(why));
  for (int32_t i = 1; i <= crop.NFASE; ++i)
    if (std::string why = rootDepthLimitFault(crop.FASE(i), crop.PROFRA(i)); !why.empty())
      return refused(std::move(why));
  return kCropOk;
}

// `countedOn`: a date past its month's end was read, and its line shown.
// `yearKnown`: `cal` is the year run's calendar, not the file work's; `year`,
// its number, named in a refusal that holds only in some years; `lastYear`,
// the last of the series it begins (0: a year alone); `run`, the run's
// season window in that year, from which `cal` was built.
CropRead readCrop(Runtime& rt, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, bool yearKnown, int32_t year,
                  int32_t lastYear, const SEASON_WINDOW& run, bool& countedOn) {
  std::string header;
  if (rt.units.readRecord(kCropUnit, header) != IoStatus::Ok) return kUnreadable;
  if (header.size() > 80) header.resize(80);
  if (LE1ALINHA(header, crop.ICULT, crop.NFASE, crop.FASE) != 0) return {CropReadStatus::BadHeader, {}};
  // The kind decides how the Kc data are read and shown: a digit that names
  // no kind is a header no crop file has.
  if (crop.ICULT < kCropAnnual || crop.ICULT > kCropConstant) return {CropReadStatus::BadHeader, {}};
  // A season needs a start and an end.
  if (crop.NFASE < 2 || crop.NFASE > 6) return {CropReadStatus::BadHeader, {}};
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    if (!readStageDate(rt, cal, crop, i))
      return refused("A " + std::to_string(i) + "ª data das fases não é um dia e mês (dd/mm) que existam");
  }
  for (int32_t i = 1; i <= crop.NFASE; ++i) nameStageDate(rt, cal, run, lastYear, crop, i, countedOn);
  const auto stageFault = [&](const CALENDAR_TABLES& c) { return stageOrderFault(crop, c, 0); };
  if (std::string why = stageDatesFault(crop, yearKnown ? cal : CALENDAR_TABLES{}); !why.empty()) {
    if (const int32_t named = yearKnown ? yearToName(stageFault, cal, year) : 0; named > 0) {
      // A season sown on a day of the year's February and running into the
      // next one lies in no twelve months of the climate files: named so.
      std::string twelve = seasonOutsideTwelveMonthsFault(seasonWindow(crop.ID, crop.IMF, crop.NFASE, {named}));
      return {CropReadStatus::Unreadable, twelve.empty() ? stageOrderFault(crop, cal, named) : std::move(twelve),
              YearOnlyRefusal::StageDates};
    }
    return refused(std::move(why));
  }
  // The crop's own calendar has a 29 February; in a year without it that
  // date is the day after 28 February, as a day past its month's end is
  // always counted on into the next month.
  crop.JULAN = stageDays(crop.ID, crop.IMF, crop.NFASE, cal);
  if (rt.units.readFree(kCropUnit, slice(crop.RENDOP, 1, crop.NFASE)) != IoStatus::Ok) return kUnreadable;
  if (rt.units.readFree(kCropUnit, slice(crop.PROFRA, 1, crop.NFASE)) != IoStatus::Ok) return kUnreadable;
  adjustRootDepths(crop);
  if (rt.units.readFree(kCropUnit, crop.RKY) != IoStatus::Ok) return kUnreadable;
  if (CropRead bad = checkStageValues(crop); bad.status != CropReadStatus::Ok) return bad;
  if (rt.units.readFree(kCropUnit, crop.IESCCC) != IoStatus::Ok) return kUnreadable;
  if (!kcCodeFitsKind(crop.ICULT, crop.IESCCC))
    return refused("Código de Kc " + std::to_string(crop.IESCCC) + " impossível numa cultura do tipo " +
                   std::to_string(crop.ICULT));
  return readKcData(rt, crop, cal, yearKnown, year, lastYear, run, countedOn);
}

void closeCropUnlessPerPeriod(Runtime& rt, const CROP_PARAMETERS& crop) {
  if (crop.IESCCC != kKcPerPeriod) rt.units.close(kCropUnit);
}

// Returns false when the reading has to stop.
bool cropHalf(Runtime& rt, const CROP_SOIL_READ& read, const CALENDAR_TABLES& cal, CROP_PARAMETERS& crop,
              int32_t& IMUDA, int32_t& IERR) {
  const FILE_NAMES& NOMFIC = read.NOMFIC;
  const std::string& CODCUL = read.CODCUL;
  const int32_t MENCUL = read.MENCUL, IESCR = read.IESCR;
  int32_t missing = 0;
  INQUER(rt, NOMFIC(1), missing);
  if (missing != 0) {
    IERR = kCropMissing;
    return false;
  }
  if (rt.units.open(kCropUnit, NOMFIC(1), FileStatus::Old) != IoStatus::Ok) {
    SUBERROS(rt, kMsgCropOpen, CODCUL);
    IERR = kCropMissing;
    return false;
  }
  bool countedOn = false;
  const SEASON_WINDOW run = read.yearKnown ? read.window : SEASON_WINDOW{};
  const CropRead result = readCrop(rt, crop, cal, read.yearKnown, read.year, read.lastYear, run, countedOn);
  if (result.status != CropReadStatus::Ok) {
    // The refusal has its own pause; the next file's lines start afresh.
    if (countedOn) dropCountedOnScreen(rt);
    IMUDA = kChangeCropUnreadable;
    SUBERROS(rt, result.status == CropReadStatus::BadHeader ? kMsgCropHeader : kMsgCropRead, CODCUL, result.why);
    IERR = kCropUnreadable;
    if (read.yearOnly != nullptr) *read.yearOnly = result.yearOnly;
    rt.units.close(kCropUnit);
    ENTER(rt);
    return false;
  }
  // The line of a date counted on stays in sight until it has been read.
  if (countedOn) pauseForCountedOn(rt);
  if (MENCUL == kReadCrop && IESCR == 1) {
    showCrop(rt, crop, CODCUL);
    int32_t answer = 0;
    TESTA(rt, answer);
    if (answer == 0) {
      closeCropUnlessPerPeriod(rt, crop);
      return false;
    }
    constexpr int32_t kNothingToChange = 7;
    M_ALTERACAO_PARAMETROS_CULTURAIS(rt, IMUDA, crop.IESCCC == kKcCuts ? 1 : 0, crop.IESCCC);
    if (IMUDA == kNothingToChange) {
      IMUDA = 0;
      closeCropUnlessPerPeriod(rt, crop);
    }
    // A change keeps the unit open: the crop dialogue writes the file again on it.
    return false;
  }
  closeCropUnlessPerPeriod(rt, crop);
  return MENCUL <= kReadCropAndSoil;
}

// Empty when the soil reads and every layer can hold water; otherwise what is
// wrong (a file that does not read says nothing more than its message).
struct SoilRead {
  bool ok = true;
  std::string why;
};

std::string layerText(int32_t i) { return "Camada " + std::to_string(i) + ": "; }

SoilRead readSoil(Runtime& rt, SOIL_PROFILE& soil) {
  const SoilRead unreadable{false, {}};
  if (rt.units.readFree(kSoilUnit, soil.IDADSO) != IoStatus::Ok) return unreadable;
  if (rt.units.readFree(kSoilUnit, soil.NCAMAD) != IoStatus::Ok) return unreadable;
  if (soil.IDADSO < kSoilAvailableWater || soil.IDADSO > kSoilPercentWeight)
    return {false, "Tipo de dados do solo desconhecido: " + std::to_string(soil.IDADSO)};
  if (soil.NCAMAD < 1 || soil.NCAMAD > 10)
    return {false, "Número de camadas fora de 1 a 10: " + std::to_string(soil.NCAMAD)};
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    IoStatus st = IoStatus::Ok;
    if (soil.IDADSO == kSoilAvailableWater)
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.RU(i));
    else if (soil.IDADSO == kSoilPercentWeight)
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i), soil.DA(i));
    else
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i));
    if (st != IoStatus::Ok) return unreadable;
    for (float depth : {soil.PROFI(i), soil.PROFF(i)})
      if (!withinLimit(limits::kSoilDepth, depth)) return {false, layerText(i) + limitReason(limits::kSoilDepth, depth)};
    if (soil.IDADSO != kSoilAvailableWater)
      for (float content : {soil.CC(i), soil.CE(i)})
        if (!withinLimit(limits::kWaterContent, content))
          return {false, layerText(i) + limitReason(limits::kWaterContent, content)};
    // A layer of no thickness holds no water and leaves the roots nowhere to go.
    if (!(soil.PROFF(i) > soil.PROFI(i)))
      return {false, layerText(i) + "a profundidade final não é maior que a inicial"};
    if (soil.IDADSO == kSoilAvailableWater) {
      if (!(soil.RU(i) >= 0.0f)) return {false, layerText(i) + "capacidade utilizável negativa"};
      continue;
    }
    if (!(soil.CE(i) <= soil.CC(i)))
      return {false, layerText(i) + "coeficiente de emurchecimento acima da capacidade de campo"};
    if (soil.IDADSO == kSoilPercentWeight && !(soil.DA(i) > 0.0f))
      return {false, layerText(i) + "densidade aparente nula ou negativa"};
    soil.RU(i) = layerAvailableWater(soil.IDADSO, soil.CC(i), soil.CE(i), soil.DA(i));
  }
  // A stony layer may hold nothing, but a soil that holds no water at all
  // would give every season 0 mm of irrigation.
  float total = 0.0f;
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    if (!withinLimit(limits::kAvailableWater, soil.RU(i)))
      return {false, layerText(i) + limitReason(limits::kAvailableWater, soil.RU(i))};
    total += soil.RU(i);
  }
  if (!(total > 0.0f)) return {false, "Nenhuma camada guarda água: a capacidade utilizável é nula em todas"};
  return {};
}

void soilHalf(Runtime& rt, const CROP_SOIL_READ& read, const CROP_PARAMETERS& crop, SOIL_PROFILE& soil,
              int32_t& IMUDA, int32_t& IERR) {
  const FILE_NAMES& NOMFIC = read.NOMFIC;
  const std::string& CODSOL = read.CODSOL;
  const int32_t MENCUL = read.MENCUL, IESCR = read.IESCR;
  int32_t missing = 0;
  INQUER(rt, NOMFIC(2), missing);
  if (missing != 0) {
    if (MENCUL <= kReadCropAndSoil && crop.IESCCC == kKcPerPeriod) rt.units.close(kCropUnit);
    IERR = kSoilMissing;
    return;
  }
  if (rt.units.open(kSoilUnit, NOMFIC(2), FileStatus::Old) != IoStatus::Ok) {
    SUBERROS(rt, kMsgSoilOpen, CODSOL);
    ENTER(rt);
    IERR = kSoilMissing;
    return;
  }
  if (const SoilRead read = readSoil(rt, soil); !read.ok) {
    SUBERROS(rt, kMsgSoilRead, CODSOL, read.why);
    IERR = kSoilUnreadable;
    IMUDA = kChangeSoil;
    rt.units.close(kSoilUnit);
    ENTER(rt);
    return;
  }
  if (MENCUL == kReadSoil && IESCR == 1) {
    showSoil(rt, soil, CODSOL);
    int32_t answer = 0;
    TESTA(rt, answer);
    if (answer == 0) {
      IMUDA = 0;
      rt.units.close(kSoilUnit);
    } else {
      // Left open for the soil dialogue, which writes the file again.
      IMUDA = kChangeSoil;
    }
    return;
  }
  rt.units.close(kSoilUnit);
}

}  // namespace

float layerAvailableWater(int32_t IDADSO, float CC, float CE, float DA) {
  const float perVolume = (CC - CE) * 10.0f;
  return IDADSO == kSoilPercentWeight ? perVolume * DA : perVolume;
}

std::string rootZoneWithoutWater(const CROP_PARAMETERS& crop, const SOIL_PROFILE& soil) {
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    // Roots of 0 m (the seed at sowing) have no zone yet: their water comes
    // as they grow.
    if (!(crop.PROFRA(i) > 0.0f)) continue;
    if (!(PONDSO(soil, crop.PROFRA(i)) > 0.0f))
      return "Fase " + std::string(1, crop.FASE(i)) + ": o solo não guarda água até às raízes (" +
             twoDecimals(crop.PROFRA(i)) + " m)";
  }
  return {};
}

CALENDAR_TABLES cropCalendar(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& year) {
  const CALENDAR_START start{crop.ID(1), crop.IMF(1)};
  if (calendarBuilt(year)) return ownCalendarOfYear(start, year);
  // No year known: the year with every day, unless the stage dates follow
  // each other only in a year without 29 February (a sowing 29/02 runs as
  // 1/03 there, and a harvest 28/02 ends that season).
  const bool withLeapDay = stagesRise(crop, stagesOnOwnCalendar(crop, true)) ||
                           !stagesRise(crop, stagesOnOwnCalendar(crop, false));
  return ownCalendar(start, withLeapDay);
}

std::string stageOrderFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t year) {
  const FArray<int32_t, 6> thisYear = cropCalendarDays(crop, cal);
  const FArray<int32_t, 6> leap = stagesOnOwnCalendar(crop, true);
  std::vector<int32_t> days, withLeapDay;
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    days.push_back(thisYear(i));
    withLeapDay.push_back(yearWithoutLeapDay(cal) ? leap(i) : thisYear(i));
  }
  const LIST_ORDER_FAULT order = listOrderFault(days, withLeapDay);
  if (order.entry == 0) return {};
  const int32_t i = order.entry;
  if (order.oneDayWithoutLeapDay)
    return onOneDayText("Datas das fases", crop.ID(i - 1), crop.IMF(i - 1), crop.ID(i), crop.IMF(i), year);
  return "Datas das fases iguais ou fora de ordem" + inYear(year) + ": " +
         dayMonthText(crop.ID(i - 1), crop.IMF(i - 1)) + " e " + dayMonthText(crop.ID(i), crop.IMF(i));
}

std::string stageDatesFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal) {
  return faultOfSomeYear([&](const CALENDAR_TABLES& c) { return stageOrderFault(crop, c, 0); }, cal);
}

std::string kcDatesFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal) {
  return faultOfSomeYear([&](const CALENDAR_TABLES& c) { return kcDatesInYearFault(crop, c, 0); }, cal);
}

std::string leapDayPairFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t year) {
  return faultOfSomeYear(
      [&](const CALENDAR_TABLES& c) {
        if (std::string why = stageOrderFault(crop, c, year); !why.empty()) return why;
        return kcDatesInYearFault(crop, c, year);
      },
      cal);
}

std::string faultOfSomeYear(const std::function<std::string(const CALENDAR_TABLES&)>& fault,
                            const CALENDAR_TABLES& cal) {
  if (calendarBuilt(cal)) return fault(cal);
  std::string withLeapDay = fault(ownCalendar({}, true));
  if (withLeapDay.empty() || fault(ownCalendar({}, false)).empty()) return {};
  return withLeapDay;
}

FArray<int32_t, 6> cropCalendarDays(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& year) {
  return stageDays(crop.ID, crop.IMF, crop.NFASE, cropCalendar(crop, year));
}

bool hasAutomaticInitialKc(const CROP_PARAMETERS& crop) {
  return (crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays) && crop.RKC(1) < 0.0f;
}

INITIAL_KC_RAIN takeAutomaticInitialKc(CROP_PARAMETERS& crop) {
  INITIAL_KC_RAIN rain;
  if (!hasAutomaticInitialKc(crop)) return rain;
  rain.VOLPREINI = -crop.RKC(1);
  rain.DIASPREINI = crop.RKC(2);
  crop.RKC(1) = 0.3f;
  crop.RKC(2) = 0.3f;
  return rain;
}

void LEFICS(Runtime& rt, const CROP_SOIL_READ& read, const CALENDAR_TABLES& cal, CROP_PARAMETERS& crop,
            SOIL_PROFILE& soil, int32_t& IMUDA, int32_t& IERR) {
  IERR = 0;
  if (read.MENCUL <= kReadCrop) {
    if (!cropHalf(rt, read, cal, crop, IMUDA, IERR)) return;
  }
  soilHalf(rt, read, crop, soil, IMUDA, IERR);
}

void LECCPT(Runtime& rt, int32_t& ITEMPO, int32_t NC1, int32_t NC2, FArray<float, kMaxKcPoints>& DKC,
            int32_t& IERRCC) {
  IERRCC = 0;
  int32_t storedFirst = 0, storedLast = 0;
  bool readable = rt.units.readFree(kCropUnit, ITEMPO, storedFirst, storedLast) == IoStatus::Ok;
  if (readable && ITEMPO != kMonthlyStep && ITEMPO != kTenDayStep) {
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, /, 1X, \"ERRO ! O programa só admite coeficientes culturais indicados por período\", "
                   "/, 8X, \"de tempo, quando se faz o balanço decendial ou diário\", /, /, 1X, "
                   "\"=======> INDIQUE OUTRA CULTURA, OU REVEJA OS COEFICIENTES CULTURAIS \")");
    ENTER(rt);
    IERRCC = 1;
    return;
  }
  // The stored month pair is not used: the season's months come from the stage dates.
  if (readable && ITEMPO == kMonthlyStep && NC1 <= NC2) {
    readable = rt.units.readFree(kCropUnit, slice(DKC, NC1, NC2)) == IoStatus::Ok;
  } else if (readable && ITEMPO == kTenDayStep) {
    for (int32_t m = NC1; readable && m <= NC2; ++m)
      readable = rt.units.readFree(kCropUnit, slice(DKC, tenDayIndex(m, 1), tenDayIndex(m, 3))) == IoStatus::Ok;
  }
  // A value read is a Kc like those of the other Kc forms.
  const int32_t from = ITEMPO == kTenDayStep ? 3 * NC1 - 2 : NC1;
  const int32_t to = ITEMPO == kTenDayStep ? 3 * NC2 : NC2;
  std::string why;
  for (int32_t i = from; readable && why.empty() && i <= to; ++i)
    if (!withinLimit(limits::kKc, DKC(i))) why = limitReason(limits::kKc, DKC(i));
  if (!readable || !why.empty()) {
    rt.units.write(kScreenUnit,
                   "(/, /, /, 1X, \"ERRO ! No ficheiro de dados com os coeficientes culturais por período de "
                   "tempo\", /, /, 1X, \"=====> REVEJA O FICHEIRO DE DADOS COM ESTES COEFICIENTES\", /, /)");
    if (!why.empty()) rt.units.write(kScreenUnit, "(1X, A, /)", why);
    ENTER(rt);
    IERRCC = 1;
  }
}

}  // namespace zorval
