#include "crop_soil/crop_dialogue.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/io_items.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/stage_dates_screen.h"
#include "common/units.h"
#include "crop_soil/crop_file_records.h"
#include "crop_soil/dialogue_replies.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/stage_dates_dialogue.h"

namespace zorval {

namespace {

// Ranges of the typed values.
constexpr float kMinP = 1.0f;             // %
constexpr float kMaxP = 99.0f;
constexpr float kMaxAnnualDepth = 2.0f;   // m, crops of kind 1
constexpr float kMaxOtherDepth = 2.5f;    // m, kinds 2 and 3
constexpr float kMaxKy = 2.0f;

// Whether a depth is above 0 as the file keeps it (F7.2): a smaller one
// would come back as 0.
bool deeperThanZeroInFile(float depth) { return std::llround(static_cast<double>(depth) * 100.0) > 0; }

bool asks(int32_t IMUDA, int32_t group) { return IMUDA == kCropCreate || IMUDA == group; }

std::span<const float> firstValues(const FArray<float, 6>& a, int32_t n) { return slice(a, 1, n); }

enum class Try { Go, Restart };

class CropDialogue {
 public:
  CropDialogue(Runtime& rt, CropFileDraft& draft, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal,
               int32_t& IFLREF, MultiCutKcDialogue& cuts, const KC_PERIOD_HELD& held)
      : rt_(rt), draft_(draft), IMUDA_(IMUDA), c_(crop), cal_(cal), IFLREF_(IFLREF), cuts_(cuts), held_(held),
        old_(crop) {}

  void run();

 private:
  Try oneValueGroups();
  void annualGroups();
  void askKy();
  bool seasonLeftKcBehind();
  Try kcSection(bool asNew);
  void writeHeldKc();

  Runtime& rt_;
  CropFileDraft& draft_;
  int32_t& IMUDA_;
  CROP_PARAMETERS& c_;
  CALENDAR_TABLES& cal_;
  int32_t& IFLREF_;
  MultiCutKcDialogue& cuts_;
  const KC_PERIOD_HELD& held_;
  const CROP_PARAMETERS old_;  // the crop as it came, for the season its Kc was given on
};

void CropDialogue::run() {
  if (IMUDA_ == kCropKcAgain) {
    // The records up to Ky stay as written; only the Kc section is asked.
    draft_.keepFirst(static_cast<std::size_t>(1 + c_.NFASE + 3));
    IMUDA_ = kCropCreate;
    if (kcSection(false) == Try::Go) return;
    // A constant Kc not confirmed: the whole file again, as a new one.
  }
  if (IMUDA_ == kCropChangeAll || IMUDA_ == 7) IMUDA_ = kCropCreate;
  for (;;) {  // one try of the file, from its first record
    draft_.rewind();
    if (IMUDA_ == kCropCreate || IMUDA_ == kCropChangeDates) {
      DATAS(rt_, IMUDA_, c_, cal_, IFLREF_);
      if (c_.ICULT == 0) {
        draft_.rewind();
        return;
      }
    }
    writeCropHeaderAndDates(draft_, c_);
    if (c_.ICULT == kCropAnnual) {
      annualGroups();
    } else if (oneValueGroups() == Try::Restart) {
      continue;
    }
    const bool kcOutside = seasonLeftKcBehind();
    if (kcSection(kcOutside) == Try::Restart) continue;
    return;
  }
}


// Kinds 2 and 3: one p and one root depth serve both stage dates. Ways back
// (only when creating): 0 at p to the stage dates, 0 at the depth to p, a
// negative Ky to the depth.
Try CropDialogue::oneValueGroups() {
  const bool creating = IMUDA_ == kCropCreate;
  enum { P, Depth, Ky, Done } at = P;
  while (at != Done) {
    switch (at) {
      case P:
        if (asks(IMUDA_, kCropChangeP)) {
          rt_.units.write(kScreenUnit, "(/, 1X, 'Fracção facilm/ utilizável, p (% ) =====> ', $)");
          float p = 0.0f;
          if (!readValue(rt_, p)) break;
          if (p == 0.0f && creating) return Try::Restart;
          if (p < kMinP || p > kMaxP) break;
          c_.RENDOP(1) = p;
        }
        c_.RENDOP(2) = c_.RENDOP(1);
        at = Depth;
        break;
      case Depth:
        if (asks(IMUDA_, kCropChangeDepths)) {
          rt_.units.write(kScreenUnit, "(/, 1X, 'Profundidade das raizes  (m)  ==========> ', $)");
          float depth = 0.0f;
          if (!readValue(rt_, depth)) break;
          if (depth == 0.0f && creating) {
            at = P;
            break;
          }
          if (!deeperThanZeroInFile(depth) || depth > kMaxOtherDepth) break;
          c_.PROFRA(1) = depth;
        }
        c_.PROFRA(2) = c_.PROFRA(1);
        at = Ky;
        break;
      case Ky:
        if (asks(IMUDA_, kCropChangeKy)) {
          rt_.units.write(kScreenUnit,
                          "(/, 1X, 'Coeficiente de sensibilidade hídrica ', /, 1X, '(0- se não conhecer este "
                          "coeficiente) => ', $)");
          float ky = 0.0f;
          if (!readValue(rt_, ky) || ky > kMaxKy) break;
          if (ky < 0.0f) {
            if (creating) at = Depth;
            break;
          }
          c_.RKY = ky;
        }
        at = Done;
        break;
      case Done:
        break;
    }
  }
  draft_.write(kCropValuesLayout, firstValues(c_.RENDOP, c_.NFASE));
  draft_.write(kCropValuesLayout, firstValues(c_.PROFRA, c_.NFASE));
  draft_.write(kCropValuesLayout, c_.RKY);
  if (c_.ICULT == kCropMeadow && creating && !confirmed(rt_)) return Try::Restart;
  return Try::Go;
}

// Kind 1: a table of p and root depth, one column per stage date, then Ky.
void CropDialogue::annualGroups() {
  const bool table = asks(IMUDA_, kCropChangeP) || IMUDA_ == kCropChangeDepths;
  const int32_t n = c_.NFASE;
  while (table) {
    INDICA(rt_, c_.NFASE, c_.FASE, c_.ID, c_.IMF);
    rt_.units.write(kScreenUnit, "(/, /, /, 1X, 'Preencha o quadro que se segue:', /)");
    const std::vector<std::string> rule(static_cast<std::size_t>(n), "-----");
    std::vector<std::string> letters;
    for (int32_t i = 1; i <= n; ++i) letters.emplace_back(1, c_.FASE(i));
    rt_.units.write(kScreenUnit, "(1X, 30('-'), 6A5)", rule);
    rt_.units.write(kScreenUnit, "(27X, 'FASES:', 3X, 6(A1, 4X))", letters);
    rt_.units.write(kScreenUnit, "(1X, 30('-'), 6A5)", rule);
    if (asks(IMUDA_, kCropChangeP)) {
      for (;;) {
        rt_.units.write(kScreenUnit, "(1X, 'Fracção facilm/ utilizável, p (%)  ', $)");
        FArray<float, 6> p = c_.RENDOP;
        if (rt_.units.readFree(kScreenUnit, slice(p, 1, n)) != IoStatus::Ok) continue;
        bool inRange = true;
        for (int32_t i = 1; i <= n; ++i) inRange = inRange && p(i) >= kMinP && p(i) <= kMaxP;
        if (!inRange) continue;
        c_.RENDOP = p;
        break;
      }
    }
    if (asks(IMUDA_, kCropChangeDepths)) {
      for (;;) {
        rt_.units.write(kScreenUnit, "(1X, 'Profundidade das raizes  (m)       ', $)");
        FArray<float, 6> depth = c_.PROFRA;
        if (rt_.units.readFree(kScreenUnit, slice(depth, 1, n)) != IoStatus::Ok) continue;
        // Roots do not shrink from stage to stage; a row of zeros would leave
        // the crop no water to draw on at any stage.
        bool good = false;
        for (int32_t i = 1; i <= n; ++i) good = good || deeperThanZeroInFile(depth(i));
        for (int32_t i = 1; i <= n; ++i) {
          if (depth(i) < 0.0f || depth(i) > kMaxAnnualDepth) good = false;
          if (i > 1 && depth(i) < depth(i - 1)) good = false;
        }
        if (!good) continue;
        c_.PROFRA = depth;
        break;
      }
    }
    if (confirmed(rt_)) break;
  }
  draft_.write(kCropValuesLayout, firstValues(c_.RENDOP, n));
  draft_.write(kCropValuesLayout, firstValues(c_.PROFRA, n));
  if (asks(IMUDA_, kCropChangeKy)) askKy();
  draft_.write(kCropValuesLayout, c_.RKY);
}

void CropDialogue::askKy() {
  SALTA(rt_);
  rt_.units.write(kScreenUnit, "(1X, 'COEFICIENTE DE SENSIBILIDADE HIDRICA DESTA CULTURA :', /, /)");
  for (;;) {
    rt_.units.write(kScreenUnit,
                    "(1X, 'Este coeficiente relaciona o défice de evapotranspiração com', /, 1X, 'o défice da "
                    "produção através da relação :', /, /, 1X, '              1-Ya/Ym = Ky*(1-ETc/ETm)               "
                    "', /, /, 1X, 'Na presença de défice hídrico durante o período de rega ele', /, 1X, 'permite "
                    "avaliar a respectiva quebra de produção.', /, /)");
    rt_.units.write(kScreenUnit,
                    "(1X, 'Introduza o valor de Ky, ou indique o valor 0 se não', /, 1X, 'estiver interessado neste "
                    "tipo de análise ========> ', $)");
    float ky = 0.0f;
    if (!readValue(rt_, ky) || ky < 0.0f || ky > kMaxKy) continue;
    c_.RKY = ky;
    return;
  }
}

// After the stage dates were changed: whether the Kc held still fits the new
// season. Kc points and cut dates must lie inside it; the stage Kc and Kc on
// given days also begin on the first stage date and end on the last (the stage
// Kc has its second point on the second stage date), or part of the season
// would get no Kc. Per-period values must cover the same months (ten-day
// periods) as before, or every value would move to another period. When the
// Kc no longer fits, the user is told, IMUDA becomes 4 and the Kc is asked.
bool CropDialogue::seasonLeftKcBehind() {
  if (IMUDA_ != kCropChangeDates || c_.ICULT == kCropConstant) return false;
  const int32_t n = c_.NFASE;
  bool outside = false;
  bool annualText = c_.ICULT == kCropAnnual;
  if (c_.IESCCC == kKcPerPeriod) {
    outside = old_.IMF(1) != c_.IMF(1) || old_.IMF(old_.NFASE) != c_.IMF(n);
    if (held_.IT1 != kMonthlyStep)
      outside = outside || DECDEF(old_.ID(1)) != DECDEF(c_.ID(1)) ||
                DECDEF(old_.ID(old_.NFASE)) != DECDEF(c_.ID(n));
    annualText = true;
  } else if (c_.NCORTE > 0) {
    // The points placed as the run places them (kc_series.h).
    POINT_DAYS points;
    loadPointDays(kcPoints(c_), cal_, points);
    auto day = [&points](int32_t k) { return points.JULAN(k); };
    for (int32_t k = 1; k <= c_.NCORTE && !outside; ++k)
      outside = day(k) < c_.JULAN(1) || day(k) > c_.JULAN(n);
    if (!outside && (c_.IESCCC == kKcStagePoints || c_.IESCCC == kKcGivenDays)) {
      outside = day(1) != c_.JULAN(1) || day(c_.NCORTE) != c_.JULAN(n) ||
                (c_.IESCCC == kKcStagePoints && c_.NCORTE >= 2 && day(2) != c_.JULAN(2));
      annualText = annualText || outside;
    }
  }
  if (!outside) return false;
  if (annualText)
    rt_.units.write(kScreenUnit,
                    "(/, /, /, 1X, 'ERRO ! As novas datas para o ciclo vegetativo, colocaram fora deste ciclo', /, "
                    "8X, 'períodos onde foram indicados coeficientes culturais', /, 1X, '=====> REVEJA AQUELAS DATAS "
                    "OU INDIQUE NOVOSPERIODOS ', /, /, /)");
  else
    rt_.units.write(kScreenUnit,
                    "(/, /, /, 1X, 'ERRO ! As novas datas para o período de rega, colocaram fora deste período', /, "
                    "8X, 'datas onde foram indicados cortes ', /, 1X, '=====> REVEJA AS DATAS DOS CORTES ', /, /, /)");
  IMUDA_ = kCropChangeKc;
  ENTER(rt_);
  return true;
}

// The Kc section. `asNew`: the Kc held no longer fits the season, so the Kc
// dialogue is shown as for a new file, without the choice to keep it.
Try CropDialogue::kcSection(bool asNew) {
  if (IMUDA_ != kCropCreate && IMUDA_ != kCropChangeKc) {
    writeHeldKc();
    return Try::Go;
  }
  if (c_.ICULT == kCropConstant) {
    float kc = 0.0f;
    do {
      rt_.units.write(kScreenUnit, "(/, 1X, 'Coeficiente cultural ==================> ', $)");
    } while (!readValue(rt_, kc) || !withinLimit(limits::kKc, kc));
    if (IMUDA_ == kCropChangeKc && kc == 0.0f) {
      IMUDA_ = kCropKcKept;
      writeHeldKc();
      return Try::Go;
    }
    c_.RKC(1) = kc;
    if (!confirmed(rt_)) return Try::Restart;
    c_.RKC(2) = c_.RKC(1);
    c_.IESCCC = kKcConstant;
    c_.NCORTE = 0;
    writeConstantKc(draft_, c_);
    return Try::Go;
  }
  int32_t selector = asNew ? kCropCreate : IMUDA_;
  if (c_.ICULT == kCropAnnual)
    CFCULT(rt_, draft_, c_, cal_, selector);
  else
    cuts_.CFPRAD(rt_, draft_, c_, cal_, selector);
  if (selector == kCropKcKept) {
    IMUDA_ = kCropKcKept;
    writeHeldKc();
  }
  return Try::Go;
}

// The Kc section held, written back as its dialogue wrote it; with Kc per
// time period only its code, the values following from the caller.
void CropDialogue::writeHeldKc() {
  if (c_.IESCCC == kKcPerPeriod) {
    draft_.writeFree(c_.IESCCC);
    return;
  }
  if (c_.ICULT == kCropConstant) {
    writeConstantKc(draft_, c_);
    return;
  }
  int32_t values = 2;
  if (c_.IESCCC == kKcStagePoints || c_.IESCCC == kKcGivenDays) values = c_.NCORTE;
  if (c_.IESCCC == kKcCuts) values = 4;
  // Written back in the records its own dialogue writes.
  writeKcPoints(draft_, c_, c_.ICULT == kCropAnnual ? kCropStageKcLayout : kCropValuesLayout, values);
}

}  // namespace

void CLTURA(Runtime& rt, CropFileDraft& draft, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal,
            int32_t& IFLREF, MultiCutKcDialogue& cuts, const KC_PERIOD_HELD& held) {
  CropDialogue(rt, draft, IMUDA, crop, cal, IFLREF, cuts, held).run();
}

}  // namespace zorval
