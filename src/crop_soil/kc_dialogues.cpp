#include "crop_soil/kc_dialogues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/stage_dates_screen.h"
#include "common/units.h"
#include "crop_soil/crop_file_records.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/dialogue_replies.h"
#include "crop_soil/kc_initial.h"
#include "menus/menu_codes.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

// Ranges of the typed values.
constexpr float kMaxStageKc = 2.0f;     // Kc of a stage or a dated day
constexpr float kMaxInterval = 20.0f;   // days between wettings
constexpr float kMaxDepth = 200.0f;     // mm per wetting
constexpr int32_t kMaxPmi = 9;          // mm
constexpr int32_t kMaxNdc = 99;         // rain days
constexpr int32_t kMaxCuts = 6;
constexpr int32_t kMinDaysBetweenCuts = 15;

// Soil values of the initial-stage tables: sandy soils, the others.
constexpr float kSandyCU = 20.0f;
constexpr float kOtherCU = 80.0f;

// A negative whole number from -1 to -9: the start Kc that asks for the
// initial-stage Kc of the run, holding -Pmi.
bool isPmiCoding(float kc) { return kc < 0.0f && kc >= -static_cast<float>(kMaxPmi) && kc == std::floor(kc); }

SEASON_STAGES seasonOf(const CROP_PARAMETERS& c) { return {c.JULAN, c.NFASE}; }

// Point k placed as the run places the crop's points (placeKcDates): a
// point counted on past the crop calendar's end lies on its last day.
int32_t dayNumberOfPoint(const CROP_PARAMETERS& c, int32_t k, const CALENDAR_TABLES& cal) {
  const PLACED_LIST placed = placeKcDates(c, cal, k);
  return k >= 1 && static_cast<std::size_t>(k) <= placed.days.size() ? placed.days[static_cast<std::size_t>(k - 1)] : 0;
}

// The Kc data of `from` into `to`: what a settled section gives the crop.
void takeKc(CROP_PARAMETERS& to, const CROP_PARAMETERS& from) {
  to.IESCCC = from.IESCCC;
  to.NCORTE = from.NCORTE;
  to.IDCORT = from.IDCORT;
  to.IMCORT = from.IMCORT;
  to.RKC = from.RKC;
}

// The Kc menu of a crop kind (`menu`, M_KC_TIPO1 or M_KC_TIPO2) and the
// choices every kind shares: the file's Kc kept, Kc per time period (only its
// code written), Kc on given days (`givenDays` fills the working copy, false
// when the user went back; its values written in `valuesLayout`). Any other
// choice is the kind's own way (`own`, false to come back to the menu).
template <typename GivenDays, typename Own>
void kcMenu(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& crop, int32_t& IMUDA,
            void (*menu)(Runtime&, int32_t, int32_t&), const char* valuesLayout, GivenDays givenDays, Own own) {
  for (;;) {
    // The dialogue works on a copy: the crop keeps its Kc until one is settled.
    CROP_PARAMETERS w = crop;
    int32_t MENUCC = 0;
    menu(rt, IMUDA, MENUCC);
    switch (MENUCC) {
      case kKcMenuKeepFile:
        IMUDA = -1;
        return;
      case kKcMenuPerPeriod:
        crop.IESCCC = kKcPerPeriod;
        draft.writeFree(crop.IESCCC);
        return;
      case kKcMenuGivenDays:
        w.IESCCC = kKcGivenDays;
        if (!givenDays(w)) break;
        writeKcPoints(draft, w, valuesLayout, w.NCORTE);
        takeKc(crop, w);
        return;
      default:
        if (!own(w)) break;
        takeKc(crop, w);
        return;
    }
  }
}

// --- Kc on given days ----------------------------------------------------------------

enum class Given { Points, Back, Again };

// One pass of the dialogue, from the cleared screen to the confirmation.
Given givenDaysPass(Runtime& rt, const CROP_PARAMETERS& s, const CALENDAR_TABLES& cal, const KC_POINTS& p) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(9X, 'INDIQUE OS COEFICIENTES CULTURAIS NO INICIO E FIM DO', /, 9X, 'PERIODO DE REGA E NOS DIAS EM "
                 "QUE CONHECE O SEU VALOR :')");
  // Start Kc: above 0 up to the most a crop has, or -Pmi of the automatic
  // initial-stage Kc.
  p.IDCORT(1) = s.ID(1);
  p.IMCORT(1) = s.IMF(1);
  for (;;) {
    rt.units.write(kScreenUnit, "(/, 9X, 'Kc no início do período (', I2, '/', I2, ' ) ======================> ', $)",
                   s.ID(1), s.IMF(1));
    float kc = 0.0f;
    if (!readValue(rt, kc)) continue;
    if (kc == 0.0f) return Given::Back;
    if ((kc > 0.0f && withinLimit(limits::kKc, kc)) || isPmiCoding(kc)) {
      p.RKC(1) = kc;
      break;
    }
  }
  const bool automatic = p.RKC(1) < 0.0f;
  // End Kc: a negative Kc would give a negative ETm, and no crop has one
  // past the Kc limit.
  float RKC1 = 0.0f;
  for (;;) {
    rt.units.write(kScreenUnit, "(/, 9X, 'Kc no final do período  (', I2, '/', I2, ' ) ======================> ', $)",
                   s.ID(s.NFASE), s.IMF(s.NFASE));
    if (!readValue(rt, RKC1)) continue;
    if (RKC1 == 0.0f) return Given::Back;
    if (RKC1 > 0.0f && withinLimit(limits::kKc, RKC1)) break;
  }
  for (;;) {
    int32_t NKC = 0;
    do {
      rt.units.write(kScreenUnit, "(/, /, 9X, 'Nº de dias em que conhece o valor de Kc ? (máx 24) ===> ', $)");
    } while (!readValue(rt, NKC) || NKC < 0 || NKC > kMaxDatedKc);
    if (NKC == 0) return Given::Back;
    rt.units.write(kScreenUnit, "(/, /, 9X, 'Indique para aqueles ', I2, ' dias, a data (ex 22/06) e o valor de Kc :', /)",
                   NKC);
    // Day numbers of the dated days accepted; the bound of day k is day k - 1's.
    FArray<int32_t, kMaxDatedKc> accepted{};
    int32_t k = 1;
    while (k >= 1 && k <= NKC) {
      const int32_t J = k + 1;
      rt.units.write(kScreenUnit, "(/, 9X, I2, 'º dia: data ===========> ', $)", k);
      int32_t status = kDateValid;
      int32_t IDIJUL = 0;
      LEDIME(rt, p.IDCORT(J), p.IMCORT(J), status, IDIJUL, cal, seasonOf(s), 1, "do ficheiro da cultura");
      if (p.IDCORT(J) == 0) {
        --k;  // no date: back to the day before, or to the count
        continue;
      }
      if (status == kDateInvalid) continue;
      if (IDIJUL == s.JULAN(1)) {
        rt.units.write(kScreenUnit, "(/, /, 9X, 'ERRO ! Já indicou o Kc para o início do período ', /, /)");
        continue;
      }
      if (IDIJUL == s.JULAN(s.NFASE)) {
        rt.units.write(kScreenUnit, "(/, /, 9X, 'ERRO ! Já indicou o Kc para o final do período ', /, /)");
        continue;
      }
      // A typed date is a day of the calendar in use, after the one before
      // it: the reader takes the points so typed in a year of that
      // calendar's February (29/02 then 01/03 typed with no year run are
      // two days, and a run of a year without 29 February refuses them as
      // one, naming the year).
      if (IDIJUL <= (k == 1 ? 0 : accepted(k - 1))) continue;
      bool backToDate = false;
      for (;;) {
        rt.units.write(kScreenUnit, "(10X, 'valor de Kc ====> ', $)");
        float kc = 0.0f;
        if (!readValue(rt, kc) || kc == 0.0f) {
          backToDate = true;
          break;
        }
        if (kc < 0.0f) continue;
        // After -Pmi the first dated value is Ndc, a whole number of days.
        if (k == 1 && automatic) {
          if (kc != std::floor(kc) || kc > static_cast<float>(kMaxNdc)) continue;
        } else if (kc > kMaxStageKc) {
          continue;
        }
        p.RKC(J) = kc;
        break;
      }
      if (backToDate) continue;
      accepted(k) = IDIJUL;
      ++k;
    }
    if (k < 1) continue;  // the count again
    p.IDCORT(NKC + 2) = s.ID(s.NFASE);
    p.IMCORT(NKC + 2) = s.IMF(s.NFASE);
    p.RKC(NKC + 2) = RKC1;
    if (!confirmed(rt)) return Given::Again;
    p.NCORTE = NKC + 2;
    return Given::Points;
  }
}

// --- Kc by crop stages -----------------------------------------------------------------

enum class Stage { Written, BackToMenu };

struct InitialKc {
  int32_t LKCINI = kKciniComputed;
  float RKCINI = 0.0f;
  int32_t IVOLPREINI = 0;  // Pmi
  int32_t NDIASPREINI = 0; // Ndc
};

enum class Initial { Settled, Restart, BackToMenu };

// Steps of the constant initial-stage Kc: typed (code 5) or computed from the
// wettings of the initial stage (code 1).
Initial constantInitialKc(Runtime& rt, const CROP_PARAMETERS& c, InitialKc& ini) {
  float RINTREG = 0.0f, RET0 = 0.0f, DOTACAO = 0.0f, CU = 0.0f;
  for (;;) {  // the screen of the initial period
    SALTA(rt);
    rt.units.write(kScreenUnit, "(/, 1X, '1- PERIODO INICIAL (estabelecimento da cultura) de ', I2, '/', I2, ' a ', I2, '/', I2)",
                   c.ID(1), c.IMF(1), c.ID(2), c.IMF(2));
    if (ini.LKCINI == kKciniTyped) {
      rt.units.write(kScreenUnit, "(9X, 'Valor do coeficiente cultural (Kcini) =============> ', $)");
      // Above 0 up to 2.0, as every Kc of the stages: 0 or less would be read
      // as the automatic coding.
      if (!readValue(rt, ini.RKCINI) || ini.RKCINI <= 0.0f || ini.RKCINI > kMaxStageKc) continue;
    } else {
      rt.units.write(kScreenUnit,
                     "(/, /, 1X, 'a) Intervalo entre regas ou entre precipitações significativas', /, 3X, 'neste "
                     "período (varia de 1 a 20 dias ) ===========> ', $)");
      if (!readValue(rt, RINTREG)) continue;
      if (RINTREG == 0.0f) return Initial::BackToMenu;
      if (RINTREG < 1.0f || RINTREG > kMaxInterval) continue;
      enum { Et0, Depth, Soil, Done } at = Et0;
      bool restart = false;
      while (at != Done && !restart) {
        switch (at) {
          case Et0:
            rt.units.write(kScreenUnit, "(/, 1X, 'b) Evapotranspiração média (mm/dia) ===============> ', $)");
            // The ET0 limit of typed climate files: a mean above it is no climate's.
            if (!readValue(rt, RET0) || !withinLimit(limits::kTypedEt0, RET0)) break;
            if (RET0 == 0.0f)
              restart = true;
            else
              at = Depth;
            break;
          case Depth:
            rt.units.write(kScreenUnit, "(/, 1X, 'c) Altura média de água infiltrada (mm) ===========> ', $)");
            if (!readValue(rt, DOTACAO) || DOTACAO == 0.0f) {
              at = Et0;
              break;
            }
            if (DOTACAO > 0.0f && DOTACAO <= kMaxDepth) at = Soil;
            break;
          case Soil: {
            rt.units.write(kScreenUnit, "(/, 1X, 'd) Tipo de solo: 1- Solos arenosos 2 - Outros =====> ', $)");
            int32_t ITSOLO = -1;
            if (!readValue(rt, ITSOLO)) {
              at = Et0;
              break;
            }
            if (ITSOLO == 0) at = Depth;
            if (ITSOLO == 1 || ITSOLO == 2) {
              CU = ITSOLO == 1 ? kSandyCU : kOtherCU;
              at = Done;
            }
            break;
          }
          case Done:
            break;
        }
      }
      if (restart) continue;
    }
    if (!confirmed(rt)) return Initial::Restart;
    if (ini.LKCINI == kKciniComputed) ini.RKCINI = CORRKCINI(RINTREG, DOTACAO, RET0, CU);
    ini.LKCINI = kKciniComputed;
    return Initial::Settled;
  }
}

// Pmi and Ndc of the automatic initial-stage Kc (code 2).
Initial automaticInitialKc(Runtime& rt, InitialKc& ini) {
  ini.RKCINI = 0.0f;
  for (;;) {
    MENUT(rt, 2, 5, "PARÂMETROS PARA A DETERMINAÇÃO AUTOMÁTICA DE Kcini", 50, 1);
    bool pmiAgain = true;
    while (pmiAgain) {
      do {
        rt.units.write(kScreenUnit,
                       "(/, /, /, 1X, 'Valor mínimo da precipitação a considerar como acontecimento capaz de', /, 1X, "
                       "'humedecer o solo (utizado c/ dados diários e programa VELDRO) =================> ', $)");
      } while (!readValue(rt, ini.IVOLPREINI) || ini.IVOLPREINI < 0 || ini.IVOLPREINI > kMaxPmi);
      if (ini.IVOLPREINI == 0) break;
      do {
        rt.units.write(kScreenUnit,
                       "(/, /, 1X, 'Nº de dias em que ocorre pp. no período inicial (para estimativa do intervalo ', /, "
                       "1X, 'entre regas e/ou pp. significativa em dados mensais ou decendiais) ============> ', $)");
      } while (!readValue(rt, ini.NDIASPREINI) || ini.NDIASPREINI < 0 || ini.NDIASPREINI > kMaxNdc);
      pmiAgain = ini.NDIASPREINI == 0;
    }
    if (ini.IVOLPREINI == 0) continue;  // the title and Pmi again
    return confirmed(rt) ? Initial::Settled : Initial::Restart;
  }
}

// A period start read into point `k`: the date offered is stage `offered`
// when the crop has at least 5 stage dates, else the point held. It must lie
// after point k - 1; the start of the intermediate period (`beforeLast`) also
// before the last stage date. False for an empty reply with no date held when
// `emptyGoesBack`; otherwise such a reply asks again.
bool periodStart(Runtime& rt, CROP_PARAMETERS& w, const CALENDAR_TABLES& cal, int32_t k, int32_t offered,
                 bool emptyGoesBack, bool beforeLast) {
  for (;;) {
    if (w.NFASE >= 5) {
      rt.units.write(kScreenUnit, "(/, 1X, 'a) Data do início do período (ENTER para o dia ', I2, '/', I2, ') ==> ', $)",
                     w.ID(offered), w.IMF(offered));
      w.IDCORT(k) = w.ID(offered);
      w.IMCORT(k) = w.IMF(offered);
    } else {
      rt.units.write(kScreenUnit, "(/, 1X, 'a) Data do início do período ==========================> ', $)");
    }
    const int32_t IDIJUL = dayNumberOfPoint(w, k - 1, cal);
    int32_t status = kDateValid;
    int32_t IDIJU0 = 0;
    LEDIME(rt, w.IDCORT(k), w.IMCORT(k), status, IDIJU0, cal, seasonOf(w), 1, "do ficheiro da cultura");
    if (status == kDateEndOfDates && emptyGoesBack) return false;
    if (status != kDateValid || IDIJU0 <= IDIJUL) continue;
    // An intermediate period that starts on the last stage date leaves no
    // day for the final one, and no way out of its prompt.
    if (beforeLast && IDIJU0 >= w.JULAN(w.NFASE)) continue;
    return true;
  }
}

enum class Kc { Value, Back };

// A Kc above 0 up to 2.0; 0 goes back.
Kc stageKc(Runtime& rt, const char* layout, float& value) {
  for (;;) {
    rt.units.write(kScreenUnit, layout);
    if (!readValue(rt, value) || value < 0.0f || value > kMaxStageKc) continue;
    return value == 0.0f ? Kc::Back : Kc::Value;
  }
}

Stage byCropStages(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& w, const CALENDAR_TABLES& cal) {
  for (;;) {  // the initial-stage menu: the restart point of the stage Kc
    w.IESCCC = kKcStagePoints;
    // The curve being built has five points: a period's start is placed
    // among them as the run will place it.
    w.NCORTE = 5;
    InitialKc ini;
    if (std::toupper(static_cast<unsigned char>(w.FASE(2))) == 'B') {
      M_KCINI_CULTURAS_C_FASEINICIAL(rt, ini.LKCINI);
      if (ini.LKCINI == kKciniBack) return Stage::BackToMenu;
    }
    const Initial got = ini.LKCINI == kKciniAutomatic ? automaticInitialKc(rt, ini) : constantInitialKc(rt, w, ini);
    if (got == Initial::BackToMenu) return Stage::BackToMenu;
    if (got == Initial::Restart) continue;

    for (int32_t k = 1; k <= 2; ++k) {
      w.IDCORT(k) = w.ID(k);
      w.IMCORT(k) = w.IMF(k);
    }
    INDICA(rt, w.NFASE, w.FASE, w.ID, w.IMF);
    rt.units.write(kScreenUnit, "(/, 1X, 'INDIQUE OS ELEMENTOS PEDIDOS PARA OS SEGUINTES PERIODOS :', /, /)");
    rt.units.write(kScreenUnit, "(/, 1X, '2- PERIODO INTERMÉDIO (Desde o máximo LAI até à maturação)')");
    float RKC1 = 0.0f, RKC2 = 0.0f;
    bool restart = false;
    enum { MidStart, MidKc, EndStart, EndKc, Done } at = MidStart;
    while (at != Done && !restart) {
      switch (at) {
        case MidStart:
          if (periodStart(rt, w, cal, 3, 3, true, true))
            at = MidKc;
          else
            restart = true;
          break;
        case MidKc:
          at = stageKc(rt, "(1X, 'b) Coeficiente cultural durante o período ==============> ', $)", RKC1) == Kc::Value
                   ? EndStart
                   : MidStart;
          if (at == EndStart) rt.units.write(kScreenUnit, "(/, /, 1X, '3- PERIODO FINAL (Maturação até à colheita )')");
          break;
        case EndStart:
          (void)periodStart(rt, w, cal, 4, w.NFASE - 1, false, false);
          at = EndKc;
          break;
        case EndKc:
          at = stageKc(rt, "(1X, 'b) Coeficiente cultural no final do período  ===========> ', $)", RKC2) == Kc::Value
                   ? Done
                   : EndStart;
          break;
        case Done:
          break;
      }
    }
    if (restart) continue;
    w.IDCORT(5) = w.ID(w.NFASE);
    w.IMCORT(5) = w.IMF(w.NFASE);
    w.RKC(1) = w.RKC(2) = ini.RKCINI;
    w.RKC(3) = w.RKC(4) = RKC1;
    w.RKC(5) = RKC2;

    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, 1X, 'COEFICIENTES CULTURAIS: ', /, /, 1X, 'Os coeficientes culturais por período de tempo (dia, "
                   "decêndio ou mês)', /, 1X, 'são interpolados a partir dos seguintes valores:', /)");
    if (ini.LKCINI == kKciniAutomatic) {
      rt.units.write(kScreenUnit, "(/, 1X, 'precipitação mínima em dados diários --> Pmi= ', I4)", ini.IVOLPREINI);
      rt.units.write(kScreenUnit, "(/, 1X, 'nº de dias médio de chuva no período --> Ndc= ', I4)", ini.NDIASPREINI);
    } else {
      rt.units.write(kScreenUnit, "(/, 1X, 'Sementeira ----------------------------> Kc = ', F4.2)", ini.RKCINI);
      rt.units.write(kScreenUnit, "(/, 1X, 'Início do crescimento vegetativo ------> Kc = ', F4.2)", ini.RKCINI);
    }
    rt.units.write(kScreenUnit, "(/, 1X, 'Dia em que é atingido o máximo LAI ----> Kc = ', F4.2)", RKC1);
    rt.units.write(kScreenUnit, "(/, 1X, 'Fim da formação do produto ------------> Kc = ', F4.2)", RKC1);
    rt.units.write(kScreenUnit, "(/, 1X, 'Colheita ------------------------------> Kc = ', F4.2)", RKC2);
    if (!confirmed(rt)) continue;
    w.NCORTE = 5;
    if (ini.LKCINI == kKciniAutomatic) {
      w.RKC(1) = -static_cast<float>(ini.IVOLPREINI);
      w.RKC(2) = static_cast<float>(ini.NDIASPREINI);
    }
    writeKcPoints(draft, w, kCropStageKcLayout, w.NCORTE);
    return Stage::Written;
  }
}

}  // namespace

void CFVARI(Runtime& rt, const CROP_PARAMETERS& stages, const CALENDAR_TABLES& cal, const KC_POINTS& points,
            int32_t& IERR) {
  for (;;) {
    IERR = kKcPointsGiven;
    const Given g = givenDaysPass(rt, stages, cal, points);
    if (g == Given::Again) continue;
    if (g == Given::Back) IERR = kKcPointsBack;
    return;
  }
}

void CFCULT(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t& IMUDA) {
  kcMenu(
      rt, draft, crop, IMUDA, M_KC_TIPO1, kCropStageKcLayout,
      [&](CROP_PARAMETERS& w) {
        int32_t IERR = kKcPointsGiven;
        CFVARI(rt, w, cal, {w.NCORTE, w.IDCORT, w.IMCORT, w.RKC}, IERR);
        return IERR != kKcPointsBack;
      },
      [&](CROP_PARAMETERS& w) { return byCropStages(rt, draft, w, cal) != Stage::BackToMenu; });
}

void MultiCutKcDialogue::CFPRAD(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal,
                                int32_t& IMUDA) {
  kcMenu(
      rt, draft, crop, IMUDA, M_KC_TIPO2, kCropValuesLayout,
      [&](CROP_PARAMETERS& w) {
        // The dates typed stay with the dialogue, offered again next time.
        int32_t IERR = kKcPointsGiven;
        CFVARI(rt, w, cal, {NCORTE_, IDCORT_, IMCORT_, w.RKC}, IERR);
        if (IERR == kKcPointsBack) return false;
        w.NCORTE = NCORTE_;
        w.IDCORT = IDCORT_;
        w.IMCORT = IMCORT_;
        return true;
      },
      [&](CROP_PARAMETERS& w) {
        askCuts(rt, w, cal);
        const int32_t values = w.IESCCC == kKcCuts ? 4 : 2;
        writeKcPoints(draft, w, kCropValuesLayout, values);
        return true;
      });
}

void MultiCutKcDialogue::askCuts(Runtime& rt, CROP_PARAMETERS& w, const CALENDAR_TABLES& cal) {
  // A Kc of a meadow: 0 up to the Kc limit.
  auto cutKc = [&rt](const char* layout, float& value) {
    do {
      rt.units.write(kScreenUnit, layout);
    } while (!readValue(rt, value) || !withinLimit(limits::kKc, value));
  };
  for (;;) {  // the title and the number of cuts
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, 5X, 'DEFINIÇÃO DAS DATAS DOS CORTES PARA O CALCULO DOS COEFICIENTES CULTURAIS', /, /, /)");
    bool counted = false;
    while (!counted) {
      do {
        rt.units.write(kScreenUnit, "(9X, 'Número anual de cortes (máximo: 6) =====> ', $)");
      } while (!readValue(rt, NCORTE_) || NCORTE_ < 0 || NCORTE_ > kMaxCuts);
      if (NCORTE_ == 0) break;
      int32_t IDIA1 = 0, IMES1 = 0, IDIA2 = 0, IMES2 = 0;
      INVJUL(IDIA1, IMES1, w.JULAN(1), cal);
      INVJUL(IDIA2, IMES2, w.JULAN(w.NFASE), cal);
      rt.units.write(kScreenUnit,
                     "(/, /, 9X, 'Indique a data prevista para cada corte (entre ', I2, '/', I2, ' e ', I2, '/', I2, "
                     "') :', /, /)",
                     IDIA1, IMES1, IDIA2, IMES2);
      int32_t IDIJU0 = 0;
      int32_t K = 1;
      while (K >= 1 && K <= NCORTE_) {
        rt.units.write(kScreenUnit, "(9X, I1, 'º Corte ===========> ', $)", K);
        int32_t status = kDateValid;
        int32_t IDIJUL = 0;
        LEDIME(rt, IDCORT_(K), IMCORT_(K), status, IDIJUL, cal, seasonOf(w), 1);
        if (status == kDateInvalid) continue;
        if (status == kDateEndOfDates) {
          --K;
          IDIJU0 = K >= 2 ? JULIAN(IDCORT_(K - 1), IMCORT_(K - 1), cal) : 0;
          continue;
        }
        if (K > 1 && IDIJUL - IDIJU0 < kMinDaysBetweenCuts) {
          rt.units.write(kScreenUnit,
                         "(/, /, 1X, 'ATENÇÃO !! O Intervalo mínimo, que eu posso aceitar,', /, 1X, '           entre "
                         "dois cortes sucessivos é de 15 dias.', /, /)");
          continue;
        }
        // A cut so typed is a day of the calendar in use, in the season and
        // 15 days or more after the one before: the reader of the crop file
        // takes such cuts (kcDatesFault) in a year of that calendar's
        // February, on the sowing day too, whether typed 01/03 after a
        // sowing 29/02 on a calendar without 29 February or on one sown
        // 01/03; no typed cut is refused there that these checks take.
        IDIJU0 = IDIJUL;
        ++K;
      }
      counted = K > NCORTE_;
    }
    w.IESCCC = NCORTE_ == 0 ? kKcNoCuts : kKcCuts;
    for (;;) {  // the Kc values; without cuts the start and end values only
      if (NCORTE_ != 0) {
        cutKc("(/, 9X, 'Menor Coef. cultural (a seguir ao corte) ======> ', $)", w.RKC(3));
        cutKc("(/, 9X, 'Maior Coef. cultural (antes do corte) =========> ', $)", w.RKC(4));
      }
      cutKc("(/, 9X, 'Ccoef. cultural no início do período de rega ==> ', $)", w.RKC(1));
      cutKc("(/, 9X, 'Ccoef. cultural no final do período de rega ===> ', $)", w.RKC(2));
      if (confirmed(rt)) {
        w.NCORTE = NCORTE_;
        w.IDCORT = IDCORT_;
        w.IMCORT = IMCORT_;
        return;
      }
      if (NCORTE_ != 0) break;  // with cuts, the title and the number of cuts again
    }
  }
}

}  // namespace zorval
