#include "crop_soil/file_work.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/calendar.h"
#include "common/capillary.h"
#include "common/dates.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "common/units.h"
#include "crop_soil/crop_dialogue.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/crop_soil_names.h"
#include "crop_soil/crop_summary.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_period.h"
#include "crop_soil/kc_period_dialogue.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/soil_dialogue.h"
#include "menus/menu_codes.h"
#include "menus/menu_le_cria.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

constexpr const char* kCropLabel = "Cultura =============> ";
constexpr const char* kSoilLabel = "Nome do solo ========> ";
constexpr const char* kViewSoilLabel = "Solo ================> ";
constexpr const char* kRiseLabel = "Asc. capilar ========> ";

// Code prompts: the file must exist (a file to read), or a new code.
constexpr int32_t kPromptExisting = 2;
constexpr int32_t kPromptNew = 3;
// What the code prompt reports besides success.
constexpr int32_t kPromptNoFile = 1;
constexpr int32_t kPromptNotConfirmed = 2;

void title(Runtime& rt, std::string_view text) {
  MENUT(rt, 2, 1, std::string(text), static_cast<int32_t>(text.size()), 1);
}

std::string_view reply(const std::string& code) { return trimRight(code); }

std::string fileName(const std::string& padded) { return std::string(trimRight(padded)); }

void closeIfOpen(Runtime& rt, int32_t unit) {
  if (rt.units.isOpen(unit)) rt.units.close(unit);
}

}  // namespace

void CropSoilFileWork::FICHER(Runtime& rt, int32_t& MENUD, int32_t MENU2) {
  MENACL = 0;
  IMUDA = 0;
  view_ = false;
  sectionUnreadable_ = false;
  Step step = Step::FileMenu;
  if (MENUD == kFileTypeBaseData) step = viewCodes(rt, MENU2);
  for (;;) {
    switch (step) {
      case Step::FileMenu:
        step = fileMenu(rt);
        break;
      case Step::CreateOrRead:
        step = createOrRead(rt);
        break;
      case Step::Code:
        step = code(rt);
        break;
      case Step::CropDialogue:
        step = cropDialogue(rt);
        break;
      case Step::SoilDialogue:
        step = soilDialogue(rt);
        break;
      case Step::Read:
        step = read(rt);
        break;
      case Step::ViewGoesOn:
        showView(rt, MENU2);
        step = Step::Return;
        break;
      case Step::Return:
        MENUD = 0;
        return;
    }
  }
}

// --- The file work ---------------------------------------------------------------

CropSoilFileWork::Step CropSoilFileWork::fileMenu(Runtime& rt) {
  IMUDA = 0;
  closeIfOpen(rt, kViewCapillaryUnit);
  // A reading that ends up here no longer serves a view.
  view_ = false;
  sectionUnreadable_ = false;
  int32_t kind = kFileKindBack;
  M_FICHEIRO_CULTURA_SOLO(rt, MENACL == kLeCriaCreate ? kFileMenuCreate : 2, kind);
  if (kind == kFileKindBack) return Step::Return;
  MENCUL = kind == kFileKindCrop ? kReadCrop : kReadSoil;
  return Step::CreateOrRead;
}

CropSoilFileWork::Step CropSoilFileWork::createOrRead(Runtime& rt) {
  int32_t choice = kLeCriaBack;
  MENU_LE_CRIA(rt,
               MENCUL == kReadCrop ? "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DE CULTURA:"
                                   : "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DE SOLO:",
               choice);
  if (choice == kLeCriaBack) {
    MENACL = 0;
    return Step::FileMenu;
  }
  MENACL = choice;
  // A new code is typed; a file to read is first picked from the list.
  IIFLAG = choice == kLeCriaCreate ? 1 : -1;
  promptMode = choice == kLeCriaCreate ? kPromptNew : kPromptExisting;
  IESCR = 1;
  IFLREF = 0;
  return Step::Code;
}

CropSoilFileWork::Step CropSoilFileWork::code(Runtime& rt) {
  const bool crop = MENCUL == kReadCrop;
  const bool create = MENACL == kLeCriaCreate;
  for (;;) {
    if (crop)
      title(rt, create ? "INDIQUE O CODIGO PARA CRIAR UM FICHEIRO DE CULTURAS:"
                       : "INDIQUE O CODIGO PARA LEITURA DO FICHEIRO DE CULTURAS:");
    else
      title(rt, create ? "INDIQUE O CODIGO PARA CRIAR DO FICHEIRO DE SOLOS:"
                       : "INDIQUE O CODIGO PARA LEITURA DO FICHEIRO DE SOLOS:");
    std::string& codigo = crop ? CODCUL : CODSOL;
    codigo = fitField("", kCodeLength);
    int32_t status = 0;
    PERGCODIGO(rt, codigo, crop ? kCropLabel : kSoilLabel, crop ? "CUL" : "SOL", IIFLAG, promptMode, status);
    if (reply(codigo) == "0") return Step::FileMenu;
    if (status == kPromptNoFile) return Step::FileMenu;
    if (status == kPromptNotConfirmed) return Step::CreateOrRead;
    if (reply(codigo).empty()) continue;
    if (create) {
      int32_t ICODIG = kNamesForCreation;
      ESCFIC(rt, CODCUL, CODSOL, NOMFIC, ICODIG, MENCUL);
      if (ICODIG == kNamesCancelled) continue;
    } else {
      const int32_t k = crop ? 1 : 2;
      NOMFIC(k) = LIMPAM(codigo, crop ? "CUL" : "SOL");
      int32_t missing = 0;
      INQUER(rt, NOMFIC(k), missing);
      if (missing != 0) continue;
    }
    resetCalendar();
    if (create) return crop ? Step::CropDialogue : Step::SoilDialogue;
    return Step::Read;
  }
}

// No year and no crop are known yet: the calendar from January with 29
// February, the one a file is read with, so that a date typed is one the
// reader and a run of a year with that day take (29/02 as the first stage).
void CropSoilFileWork::resetCalendar() { cal_ = datesCalendar({}); }

// The crop calendar: the water year from the month the first stage date runs
// in, February of 29 days (no year is known) unless the crop's dates follow
// each other only in a year without it, as the crop dialogues count their
// dates and as the crop reader places them.
void CropSoilFileWork::rotateCalendar(bool dayNumbersAgain) {
  cal_ = cropCalendar(crop_);
  IFLREF = 1;
  if (dayNumbersAgain)
    crop_.JULAN = stageDays(crop_.ID, crop_.IMF, crop_.NFASE, cal_);
}

// First and last month of the season, as positions of the calendar in use.
// As a run takes them: from the day the first stage date runs as (31/09 is
// 1/10) to the day the last one does (31/04 after 1/05 is 30/04).
int32_t CropSoilFileWork::firstMonth() const {
  return CONVME(cal_.MESINI, firstStageRunsAs(cal_, {crop_.ID(1), crop_.IMF(1)}).month);
}
int32_t CropSoilFileWork::lastMonth() const {
  const int32_t last = stageDays(crop_.ID, crop_.IMF, crop_.NFASE, cal_)(crop_.NFASE);
  const DayAndMonth end = dateOfPlacedDay(last, cal_, {crop_.ID(1), crop_.IMF(1)});
  return CONVME(cal_.MESINI, end.month > 0 ? end.month : crop_.IMF(crop_.NFASE));
}

CropSoilFileWork::Step CropSoilFileWork::cropDialogue(Runtime& rt) {
  // The crop file the reader left open for a change is never written: the
  // draft takes its place once the dialogue has settled every record.
  closeIfOpen(rt, kCropUnit);
  CropFileDraft draft(rt, fileName(NOMFIC(1)));
  for (;;) {
    CLTURA(rt, draft, IMUDA, crop_, cal_, IFLREF, cuts_, KC_PERIOD_HELD{IT1});
    if (IMUDA < 0) {
      if (crop_.IESCCC == kKcPerPeriod) {
        if (sectionUnreadable_) {
          // The section held is what a failed read left: keeping it would
          // write zeros where the read stopped. The file stays as it was.
          draft.drop();
          return Step::FileMenu;
        }
        KC_PERIOD_USE use{0, firstMonth(), lastMonth(), kPeriodEntry, IMUDA, 1, crop_.ID(1), crop_.ID(crop_.NFASE)};
        int32_t ITEMPO = 0, IERR = 0;
        SOMADI(cal_, IT1);
        CCULPT(rt, &draft, use, cal_, DKC, ITEMPO, IT1, IERR);
      }
      if (draft.commit()) MENACL = kLeCriaRead;
      return Step::FileMenu;
    }
    if (crop_.ICULT == 0) {
      draft.drop();
      return Step::FileMenu;
    }
    if (crop_.IESCCC != kKcPerPeriod) {
      // A failed write has shown its message naming the file; the old file stays.
      if (!draft.commit()) return Step::FileMenu;
      MENACL = kLeCriaRead;
      IMUDA = 0;
      return Step::Read;
    }
    if (IFLREF == 0) rotateCalendar(false);
    SOMADI(cal_, IT1);
    KC_PERIOD_USE use{0, firstMonth(), lastMonth(), kPeriodEntry, IMUDA, 1, crop_.ID(1), crop_.ID(crop_.NFASE)};
    int32_t ITEMPO = 0, IERRCC = 0;
    CCULPT(rt, &draft, use, cal_, DKC, ITEMPO, IT1, IERRCC);
    if (IERRCC == kPeriodValuesBack) {
      // The records up to Ky stay in the draft; the Kc is asked again.
      IMUDA = kCropKcAgain;
      continue;
    }
    if (IERRCC == kPeriodValuesWrong) {
      IMUDA = kCropChangeKc;
      continue;
    }
    if (!draft.commit()) return Step::FileMenu;
    sectionUnreadable_ = false;
    MENACL = kLeCriaRead;
    IMUDA = 0;
    return Step::Read;
  }
}

CropSoilFileWork::Step CropSoilFileWork::soilDialogue(Runtime& rt) {
  int32_t IDADSO = 0;
  SOLOS(rt, IMUDA, fileName(NOMFIC(2)), IDADSO);
  if (IDADSO == 0) closeIfOpen(rt, kSoilUnit);
  return Step::FileMenu;
}

CropSoilFileWork::Step CropSoilFileWork::read(Runtime& rt) {
  for (int32_t i = 1; i <= 36; ++i) DKC(i) = 0.0f;
  int32_t IERR = 0;
  // Outside a run each reading names its counted-on dates again.
  forgetCountedOn(rt);
  LEFICS(rt, {MENCUL, NOMFIC, CODSOL, CODCUL, IESCR, false}, cal_, crop_, soil_, IMUDA, IERR);
  if (IERR >= kCropUnreadable && IERR <= kSoilMissing) {
    closeIfOpen(rt, kCropUnit);
    closeIfOpen(rt, kSoilUnit);
    return Step::FileMenu;
  }
  if (MENCUL <= kReadCrop) {
    if (IFLREF == 0) rotateCalendar(true);
  }
  if (MENCUL == kReadCrop && crop_.IESCCC == kKcPerPeriod) {
    SOMADI(cal_, IT1);
    int32_t IERRCC = 0;
    LECCPT(rt, IT1, firstMonth(), lastMonth(), DKC, IERRCC);
    const bool unreadable = IERRCC != 0;
    if (IERRCC == 0 && IESCR == 1) {
      KC_PERIOD_USE use{0, firstMonth(), lastMonth(), kPeriodDisplay, IMUDA, 1, crop_.ID(1), crop_.ID(crop_.NFASE)};
      int32_t ITEMPO = 0;
      CCULPT(rt, nullptr, use, cal_, DKC, ITEMPO, IT1, IERRCC);
    }
    if (IERRCC != 0) {
      sectionUnreadable_ = unreadable;
      MENACL = kLeCriaCreate;
      IMUDA = kCropChangeKc;
      return Step::CropDialogue;
    }
    if (IMUDA == 0) closeIfOpen(rt, kCropUnit);
  }
  if (IMUDA != 0) {
    if (IMUDA == kCropChangeAll) {
      closeIfOpen(rt, kCropUnit);
      IMUDA = 0;
    }
    MENACL = kLeCriaCreate;
    return MENCUL == kReadCrop ? Step::CropDialogue : Step::SoilDialogue;
  }
  if (!view_) closeIfOpen(rt, kSoilUnit);
  return view_ ? Step::ViewGoesOn : Step::FileMenu;
}

// --- The base-data views ----------------------------------------------------------

CropSoilFileWork::Step CropSoilFileWork::viewCodes(Runtime& rt, int32_t MENU2) {
  constexpr int32_t kParameters = 1, kCapillaryRise = 3;
  DKC.fill(0.0f);
  IFLREF = 0;
  for (;;) {
    // The crop.
    title(rt, "INDIQUE OS SEGUINTES CODIGOS PARA IDENTIFICAÇÃO DOS FICHEIROS DE DADOS:");
    rt.units.write(kScreenUnit, "(/)");
    CODCUL = fitField("", kCodeLength);
    int32_t flag = 0, status = 0;
    PERGCODIGO(rt, CODCUL, kCropLabel, "CUL", flag, kPromptExisting, status);
    // No crop file in the folder: nothing to show.
    if (status == kPromptNoFile) return Step::Return;
    if (reply(CODCUL) == "0") return Step::Return;
    if (reply(CODCUL).empty()) continue;
    NOMFIC(1) = LIMPAM(CODCUL, "CUL");
    int32_t missing = 0;
    INQUER(rt, NOMFIC(1), missing);
    if (missing != 0) continue;
    MENCUL = MENU2 == kParameters ? kReadCropAndSoil : kReadCrop;

    bool backToCrop = false;
    if (MENU2 == kParameters) {
      for (;;) {
        title(rt, "INDIQUE OS SEGUINTES CODIGOS PARA IDENTIFICAÇÃO DOS FICHEIROS DE DADOS:");
        rt.units.write(kScreenUnit, "(/)");
        CODSOL = fitField("", kCodeLength);
        flag = 0;
        status = 0;
        PERGCODIGO(rt, CODSOL, kViewSoilLabel, "SOL", flag, kPromptExisting, status);
        if (status == kPromptNoFile || reply(CODSOL) == "0") {
          backToCrop = true;
          break;
        }
        if (reply(CODSOL).empty()) continue;
        NOMFIC(2) = LIMPAM(CODSOL, "SOL");
        INQUER(rt, NOMFIC(2), missing);
        if (missing == 0) break;
      }
    } else if (MENU2 == kCapillaryRise) {
      for (;;) {
        title(rt, "INDIQUE OS SEGUINTES CODIGOS PARA IDENTIFICAÇO DOS FICHEIROS DE DADOS:");
        rt.units.write(kScreenUnit, "(/, \"Cultura =============> \", A60)", fitField(CODCUL, 60));
        CODASC = fitField("", kCodeLength);
        flag = 0;
        status = 0;
        PERGCODIGO(rt, CODASC, kRiseLabel, "ASC", flag, kPromptExisting, status);
        // No capillary-rise file: after the list's message, the crop again.
        if (status == kPromptNoFile || reply(CODASC) == "0") {
          backToCrop = true;
          break;
        }
        if (reply(CODASC).empty()) continue;
        NOMFIC(5) = LIMPAM(CODASC, "ASC");
        INQUER(rt, NOMFIC(5), missing);
        if (missing != 0) continue;
        if (rt.units.open(kViewCapillaryUnit, fileName(NOMFIC(5)), FileStatus::Old) == IoStatus::Ok) break;
      }
    }
    if (backToCrop) continue;
    break;
  }
  IESCR = 0;
  MENACL = kLeCriaRead;
  view_ = true;
  resetCalendar();
  return Step::Read;
}

void CropSoilFileWork::showView(Runtime& rt, int32_t MENU2) {
  view_ = false;
  if (MENU2 == 1) {
    PARCUS(crop_.NFASE, soil_, crop_.PROFRA, crop_.RENDOP, limits_);
    ESCCUL(rt, crop_, limits_);
    closeIfOpen(rt, kCropUnit);
    closeIfOpen(rt, kSoilUnit);
    return;
  }
  showSeries(rt, MENU2);
  closeIfOpen(rt, kCropUnit);
  closeIfOpen(rt, kViewCapillaryUnit);
}

void CropSoilFileWork::noRiseInSeason(Runtime& rt) {
  title(rt, "ASCENSAO CAPILAR:");
  rt.units.write(kScreenUnit,
                 "(/, /, /, 1X, \"NO PERÍODO EM QUE A CULTURA ESTA INSTALADA NO TERRENO\", /, /, "
                 "1X, \"NAO FOI INDICADO  QUALQUER  VALOR PARA O POTENCIAL DE\", /, /, "
                 "1X, \"ASCENSAO CAPILAR.  A CONTRIBUIÇAO DA  TOALHA FREATICA\", /, /, "
                 "1X, \"SERA CONSIDERADA INEXISTENTE PARA ESTA APLICAÇAO\")");
  ENTER(rt);
}

void CropSoilFileWork::showSeries(Runtime& rt, int32_t MENU2) {
  constexpr int32_t kCapillaryRise = 3;
  TIME_STEP step;
  M_DEFINE_PASSO_TEMPO(rt, step.ITEMPO);
  const int32_t NC1 = firstMonth(), NC2 = lastMonth();
  SOMADI(cal_, step.ITEMPO);
  DEFPER(step.ITEMPO, cal_, crop_.NFASE, crop_.JULAN, step.IPRINI, step.IPRFIM);
  int32_t IGKC = 1;
  int32_t code = crop_.IESCCC;
  SeriesArray series{};
  for (int32_t i = 1; i <= kSeriesSlots; ++i) series(i) = DKC(i);

  CAPILLARY_RISE rise;
  DATED_POINTS points = kcPoints(crop_);
  if (MENU2 == kCapillaryRise) {
    IGKC = 2;
    int32_t IERR = 0;
    readCapillary_(rt, kViewCapillaryUnit, rise, IERR, cal_);
    closeIfOpen(rt, kViewCapillaryUnit);
    if (IERR != 0) {
      // The reader's message has been shown: nothing sound to show after it.
      ENTER(rt);
      return;
    }
    if (rise.NDIAC < 0) {
      // A file that gives no capillary rise: none in the season either.
      noRiseInSeason(rt);
      return;
    }
    if (rise.NDIAC == 0) {
      code = kKcConstant;
    } else {
      code = kKcGivenDays;
      if (DEFASC(rise, cal_, crop_.JULAN, crop_.ID, crop_.IMF, crop_.NFASE) == 0) {
        noRiseInSeason(rt);
        return;
      }
      points = ratePoints(rise);
    }
    for (int32_t i = 1; i <= kSeriesSlots; ++i) series(i) = 0.0f;
  } else if ((code == kKcStagePoints || code == kKcGivenDays) && hasAutomaticInitialKc(crop_)) {
    // The initial stage is shown at the start value of the balance's
    // initial-stage computation, not at the coded -Pmi and Ndc.
    takeAutomaticInitialKc(crop_);
    points = kcPoints(crop_);
  }

  // A meadow without cuts and a constant Kc (or G): two points, at the first
  // and at the last stage date.
  FArray<int32_t, 2> twoDays{}, twoMonths{};
  FArray<float, 2> twoValues{};
  if (code == kKcNoCuts || code == kKcConstant) {
    twoDays(1) = crop_.ID(1);
    twoDays(2) = crop_.ID(crop_.NFASE);
    twoMonths(1) = crop_.IMF(1);
    twoMonths(2) = crop_.IMF(crop_.NFASE);
    const float first = MENU2 == kCapillaryRise ? rise.RASC(1) : crop_.RKC(1);
    twoValues(1) = first;
    twoValues(2) = code == kKcConstant ? first : crop_.RKC(2);
    points = DATED_POINTS{2, std::span<const int32_t>(&twoDays(1), 2), std::span<const int32_t>(&twoMonths(1), 2),
                          std::span<const float>(&twoValues(1), 2), {crop_.ID(1), crop_.IMF(1)}, true,
                          stagesCrossYearEnd(crop_.ID, crop_.IMF, crop_.NFASE)};
  }

  switch (code) {
    case kKcStagePoints:
    case kKcGivenDays:
    case kKcNoCuts:
      if (step.ITEMPO == kDailyStep)
        DCDIA(points, cal_, series);
      else
        DCCULT(rt, step, points, cal_, series);
      break;
    case kKcCuts:
      DCPRAD(step, crop_, cal_, series);
      break;
    case kKcConstant:
      for (int32_t i = step.IPRINI; i <= step.IPRFIM; ++i) series(i) = twoValues(1);
      break;
    case kKcPerPeriod:
      if (IT1 != step.ITEMPO) {
        SOMADI(cal_, IT1);
        DTEMPO(rt, IT1, cal_, crop_.JULAN, step, series);
        SOMADI(cal_, step.ITEMPO);
      }
      break;
    default:
      break;
  }
  IT1 = step.ITEMPO;
  for (int32_t i = 1; i <= kSeriesSlots; ++i) DKC(i) = series(i);

  KC_PERIOD_USE use{-1, NC1, NC2, kPeriodDisplay, 0, IGKC, crop_.ID(1), crop_.ID(crop_.NFASE)};
  int32_t ITEMPO = step.ITEMPO, IERR = 0;
  CCULPT(rt, nullptr, use, cal_, DKC, ITEMPO, IT1, IERR);
}

}  // namespace zorval
