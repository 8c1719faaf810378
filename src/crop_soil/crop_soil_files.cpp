#include "crop_soil/crop_soil_files.h"

#include <vector>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/io_items.h"
#include "common/screen.h"
#include "crop_soil/crop_summary.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

constexpr int32_t kMsgCropRead = 6;
constexpr int32_t kMsgCropHeader = 7;
constexpr int32_t kMsgSoilRead = 8;
constexpr int32_t kMsgCropOpen = 9;
constexpr int32_t kMsgSoilOpen = 10;

// Any year divisible by 4: the crop's own calendar has February of 29 days.
constexpr int32_t kLeapYear = 2000;

// How a crop read ended before the display.
enum class CropRead { Ok, BadHeader, Unreadable };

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
        crop.PROFRA(i - 1) += 0.0001f;
        changed = true;
        break;
      }
    }
  }
}

bool risesStrictly(const std::vector<int32_t>& days) {
  for (std::size_t k = 1; k < days.size(); ++k)
    if (days[k] <= days[k - 1]) return false;
  return true;
}

// Day numbers of dated points on the calendar that starts in `firstMonth`.
std::vector<int32_t> daysOnCalendar(int32_t firstMonth, const FArray<int32_t, kMaxKcPoints>& day,
                                    const FArray<int32_t, kMaxKcPoints>& month, int32_t n) {
  CALENDAR_TABLES own;
  MUDREF(firstMonth, own, kLeapYear);
  std::vector<int32_t> days;
  for (int32_t k = 1; k <= n; ++k) days.push_back(JULIAN(day(k), month(k), own));
  return days;
}

// The fewest and most Kc points or cuts a Kc code may hold.
int32_t fewestKcPoints(int32_t IESCCC) {
  return IESCCC == kKcStagePoints || IESCCC == kKcGivenDays ? 2 : 0;
}

bool readDate(Runtime& rt, int32_t& day, int32_t& month) {
  int32_t status = kDateInvalid, endFlag = 0;
  LEDATAS(rt, kCropUnit, day, month, status, endFlag);
  return endFlag == 0 && status == kDateValid;
}

CropRead readKcData(Runtime& rt, CROP_PARAMETERS& crop) {
  if (crop.IESCCC == kKcPerPeriod) return CropRead::Ok;
  if (crop.ICULT == kCropConstant) {
    return rt.units.readFree(kCropUnit, crop.RKC(1), crop.RKC(2)) == IoStatus::Ok ? CropRead::Ok
                                                                                  : CropRead::Unreadable;
  }
  if (rt.units.readFree(kCropUnit, crop.NCORTE) != IoStatus::Ok) return CropRead::Unreadable;
  if (crop.NCORTE < fewestKcPoints(crop.IESCCC) || crop.NCORTE > kMaxKcPoints) return CropRead::Unreadable;
  for (int32_t k = 1; k <= crop.NCORTE; ++k)
    if (!readDate(rt, crop.IDCORT(k), crop.IMCORT(k))) return CropRead::Unreadable;
  int32_t values = 2;
  if (crop.IESCCC == kKcStagePoints || crop.IESCCC == kKcGivenDays) values = crop.NCORTE;
  if (crop.IESCCC == kKcCuts) values = 4;
  if (rt.units.readFree(kCropUnit, slice(crop.RKC, 1, values)) != IoStatus::Ok) return CropRead::Unreadable;
  // The Kc curve and the cuts are walked in date order from the first stage date on.
  if (!risesStrictly(daysOnCalendar(crop.IMF(1), crop.IDCORT, crop.IMCORT, crop.NCORTE)))
    return CropRead::Unreadable;
  return CropRead::Ok;
}

CropRead readCrop(Runtime& rt, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal) {
  std::string header;
  if (rt.units.readRecord(kCropUnit, header) != IoStatus::Ok) return CropRead::Unreadable;
  if (header.size() > 80) header.resize(80);
  if (LE1ALINHA(header, crop.ICULT, crop.NFASE, crop.FASE) != 0) return CropRead::BadHeader;
  // A season needs a start and an end.
  if (crop.NFASE < 2 || crop.NFASE > 6) return CropRead::BadHeader;
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    if (!readDate(rt, crop.ID(i), crop.IMF(i))) return CropRead::Unreadable;
    crop.JULAN(i) = JULIAN(crop.ID(i), crop.IMF(i), cal.IDIAS, cal.MBIS, cal.MESINI);
  }
  const FArray<int32_t, 6> own = cropCalendarDays(crop);
  for (int32_t i = 2; i <= crop.NFASE; ++i)
    if (own(i) <= own(i - 1)) return CropRead::Unreadable;
  if (rt.units.readFree(kCropUnit, slice(crop.RENDOP, 1, crop.NFASE)) != IoStatus::Ok) return CropRead::Unreadable;
  if (rt.units.readFree(kCropUnit, slice(crop.PROFRA, 1, crop.NFASE)) != IoStatus::Ok) return CropRead::Unreadable;
  adjustRootDepths(crop);
  if (rt.units.readFree(kCropUnit, crop.RKY) != IoStatus::Ok) return CropRead::Unreadable;
  if (rt.units.readFree(kCropUnit, crop.IESCCC) != IoStatus::Ok) return CropRead::Unreadable;
  return readKcData(rt, crop);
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
  const CropRead result = readCrop(rt, crop, cal);
  if (result != CropRead::Ok) {
    IMUDA = kChangeCropUnreadable;
    SUBERROS(rt, result == CropRead::BadHeader ? kMsgCropHeader : kMsgCropRead, CODCUL);
    IERR = kCropUnreadable;
    rt.units.close(kCropUnit);
    ENTER(rt);
    return false;
  }
  if (MENCUL == kReadCrop && IESCR == 1) {
    showCrop(rt, crop, CODCUL);
    int32_t answer = 0;
    TESTA(rt, answer);
    if (answer == 0) {
      closeCropUnlessPerPeriod(rt, crop);
      return false;
    }
    constexpr int32_t kNothingToChange = 7;
    M_ALTERACAO_PARAMETROS_CULTURAIS(rt, IMUDA, crop.NCORTE, crop.IESCCC);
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

bool readSoil(Runtime& rt, SOIL_PROFILE& soil) {
  if (rt.units.readFree(kSoilUnit, soil.IDADSO) != IoStatus::Ok) return false;
  if (rt.units.readFree(kSoilUnit, soil.NCAMAD) != IoStatus::Ok) return false;
  if (soil.IDADSO < kSoilAvailableWater || soil.IDADSO > kSoilPercentWeight) return false;
  if (soil.NCAMAD < 1 || soil.NCAMAD > 10) return false;
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    IoStatus st = IoStatus::Ok;
    if (soil.IDADSO == kSoilAvailableWater)
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.RU(i));
    else if (soil.IDADSO == kSoilPercentWeight)
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i), soil.DA(i));
    else
      st = rt.units.readFree(kSoilUnit, soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i));
    if (st != IoStatus::Ok) return false;
    if (soil.PROFF(i) < soil.PROFI(i)) return false;
    if (soil.IDADSO != kSoilAvailableWater) {
      if (soil.CE(i) > soil.CC(i)) return false;
      soil.RU(i) = layerAvailableWater(soil.IDADSO, soil.CC(i), soil.CE(i), soil.DA(i));
    }
  }
  return true;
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
  if (!readSoil(rt, soil)) {
    SUBERROS(rt, kMsgSoilRead, CODSOL);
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

FArray<int32_t, 6> cropCalendarDays(const CROP_PARAMETERS& crop) {
  CALENDAR_TABLES own;
  MUDREF(crop.IMF(1), own, kLeapYear);
  FArray<int32_t, 6> days{};
  for (int32_t i = 1; i <= crop.NFASE; ++i) days(i) = JULIAN(crop.ID(i), crop.IMF(i), own);
  return days;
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
      readable = rt.units.readFree(kCropUnit, slice(DKC, 3 * m - 2, 3 * m)) == IoStatus::Ok;
  }
  if (!readable) {
    rt.units.write(kScreenUnit,
                   "(/, /, /, 1X, \"ERRO ! No ficheiro de dados com os coeficientes culturais por período de "
                   "tempo\", /, /, 1X, \"=====> REVEJA O FICHEIRO DE DADOS COM ESTES COEFICIENTES\", /, /)");
    ENTER(rt);
    IERRCC = 1;
  }
}

}  // namespace zorval
