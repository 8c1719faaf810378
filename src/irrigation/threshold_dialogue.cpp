/*
 * Runs the screen dialogue that fills a SCHEME_THRESHOLDS with a timing criterion, one threshold
 * per interval between stage dates, a depth rule and its value. PERSOL drives it as a loop over
 * steps, calling SOLEIR for the thresholds and depthScreen for the depth, and a typed 0 leads back
 * towards the earlier step. Percentages are turned into shares before they are stored, and the
 * scheme file's own range checks are applied to the stored form, so that a reply they refuse is
 * asked again. NFASE counts stage dates, so there is one interval fewer than NFASE. Whether a crop
 * is known decides which tables are shown and whether the number of intervals must be typed.
 */
#include "irrigation/threshold_dialogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/error_catalogue.h"
#include "common/numparse.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "common/typed_reply.h"
#include "irrigation/scheme_file.h"
#include "menus/menus_irrigation.h"

namespace zorval {

namespace {

// Timing criteria and depth rules.
constexpr int32_t kRatio = 1;
constexpr int32_t kShareOfRU = 2;
constexpr int32_t kMoisture = 3;
constexpr int32_t kShareOfLimit = 4;
// The one criterion without typed values: PERSOL fills PEROP with -1 for it and goes straight to
// the depth menu.
constexpr int32_t kAtLimit = 5;
// From here on the numbers are values of MENUDT, not MENUOP; the two sets overlap, so a 3 is a
// moisture criterion in one and a fixed depth in the other.
constexpr int32_t kFillShare = 1;
constexpr int32_t kFillMoisture = 2;
constexpr int32_t kFixedDepth = 3;
constexpr int32_t kMakeUpETc = 4;

// An empty result means the reply could not be read. It is kept apart from 0, which the callers
// take as a request to go back.
std::optional<float> readReal(Runtime& rt) {
  std::string line;
  rt.units.readRecord(kScreenUnit, line);
  return parseTypedReal(line);
}

// No date has day 0, so a zero first stage day marks a dialogue run without a crop.
bool cropKnown(const THRESHOLD_CROP& c) { return c.ID(1) != 0; }

// The layout of a stage letter in the tables; nullptr for another letter.
const char* stageLine(char letter) {
  // The cast keeps accented characters, negative where char is signed, out of toupper, whose
  // behaviour is undefined for them. Each layout takes two integers and three reals, so both stage
  // tables can use it with their own columns.
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A':
      return "(1X, 'A --> Fase Inicial (sementeira ou início da rega) ------> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    case 'B':
      return "(1X, 'B --> Início da Fase de Crescimento Vegetativo ---------> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    case 'C':
      return "(1X, 'C --> Início da Fase Intermédia I - floração -----------> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    case 'D':
      return "(1X, 'D --> Início da Fase Intermédia II - formação do fruto -> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    case 'E':
      return "(1X, 'E --> Início da Fase Final - maturação -----------------> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    case 'F':
      return "(1X, 'F --> Colheita (ou fim da rega) ------------------------> ', I2, '/', I2, 3X, F6.2, 3X, F6.2, 3X, "
             "F6.2)";
    default:
      return nullptr;
  }
}

void emptyLine(Runtime& rt) { rt.units.writeRecord(kScreenUnit, ""); }

// Depth-weighted mean of a layer value over the root zone down to `depth`;
// the top layer's value for a soil of one layer or an empty root zone.
float rootZoneMean(const SOIL_PROFILE& soil, const FArray<float, 10>& value, float depth) {
  // Also keeps a zero depth out of the division at the end.
  if (soil.NCAMAD <= 1 || depth <= 0) return value(1);
  float sum = 0;
  for (int32_t k = 1; k <= soil.NCAMAD && k <= 10; ++k) {
    const float top = soil.PROFI(k);
    // The layer is cut at the root depth; one that starts below it ends up with bottom <= top and
    // adds nothing. With 10 % in 0 to 30, 20 % in 30 to 60 and a depth of 40, the sum is 10*30 +
    // 20*10 = 500 and the mean 12.5.
    const float bottom = std::min(soil.PROFF(k), depth);
    if (bottom > top) sum += value(k) * (bottom - top);
  }
  return sum / depth;
}

void ruTable(Runtime& rt, const THRESHOLD_CROP& c) {
  const std::string head = "FASES DO CICLO VEGETATIVO INDICADAS:" + std::string(32, ' ') + "RU(mm) LRFU(%RU)";
  MENUT(rt, 1, 1, head, static_cast<int32_t>(head.size()), 0);
  emptyLine(rt);
  // The loop runs over stage dates, not intervals, so the closing date gets a row too. The last
  // column is 100 less RENDOP: a RENDOP of 40 is shown as 60.00. A letter without a layout is
  // skipped.
  for (int32_t i = 1; i <= c.NFASE && i <= 6; ++i)
    if (const char* l = stageLine(c.FASE(i)))
      rt.units.write(kScreenUnit, l, c.ID(i), c.IMF(i), c.RUTIL(i), 100.0f - c.RENDOP(i));
}

void moistureTable(Runtime& rt, const THRESHOLD_CROP& c) {
  MENUT(rt, 1, 53, "TEOR DE HUMIDADE DO SOLO:", 25, 0);
  const std::string head = "FASES DO CICLO VEGETATIVO INDICADAS:" + std::string(33, ' ') + "CE(%)  LRFU(%)    CC(%)";
  MENUT(rt, 2, 1, head, static_cast<int32_t>(head.size()), 0);
  emptyLine(rt);
  // Each row uses the root depth of its own stage, so the limits can change from row to row even
  // though the soil is the same.
  for (int32_t i = 1; i <= c.NFASE && i <= 6; ++i) {
    const float HUMCE = rootZoneMean(c.soil, c.soil.CE, c.PROFRA(i));
    const float HUMCC = rootZoneMean(c.soil, c.soil.CC, c.PROFRA(i));
    const float HUMR = HUMIDA(c.soil, c.PROFRA(i), c.RFUTIL(i));
    if (const char* l = stageLine(c.FASE(i))) rt.units.write(kScreenUnit, l, c.ID(i), c.IMF(i), HUMCE, HUMR, HUMCC);
  }
}

// Used for the moisture criterion and for the moisture fill when the soil is given as available
// water. PERSOL stays on the same step afterwards, so the menu comes up again.
void refuseWithoutMoistures(Runtime& rt, const THRESHOLD_CROP& c) {
  SUBERROS(rt, kMsgNeedsMoistures, c.CODSOL);
  ENTER(rt);
}

// The screen of a criterion before its thresholds are asked.
void criterionScreen(Runtime& rt, const THRESHOLD_CROP& c, int32_t MENUOP) {
  const bool crop = cropKnown(c);
  switch (MENUOP) {
    case kRatio:
      if (crop) INDICA(rt, c.NFASE, c.FASE, c.ID, c.IMF);
      rt.units.write(kScreenUnit,
                     "(/, /, /, 1X, 'Indique, para cada uma das fases do ciclo vegetativo, a', /, 1X, 'Relação "
                     "ETc/ETm abaixo da qual se inicia a rega (Ex:0.6):', /)");
      break;
    case kShareOfRU:
      if (crop) ruTable(rt, c);
      rt.units.write(kScreenUnit,
                     "(/, 1X, 'Indique, para cada uma das fases do ciclo vegetativo', /, 1X, 'a percentagem da  "
                     "Reserva Utilizável  abaixo da qual', /, 1X, 'se inicia a rega (ex: 80) :', /)");
      break;
    case kMoisture:
      if (crop) {
        moistureTable(rt, c);
        // The example lies a fifth of the way from CE to CC in the top layer: with CE 10 and CC 30
        // it shows 14.0.
        const float example = c.soil.CE(1) + 0.2f * (c.soil.CC(1) - c.soil.CE(1));
        if (c.soil.IDADSO == kSoilPercentVolume)
          rt.units.write(kScreenUnit,
                         "(/, 1X, 'Indique, para cada uma das fases do ciclo vegetativo', /, 1X, 'o teor de humidade "
                         "do Solo (% volúmica),  atingido o', /, 1X, 'qual se inicia a rega (ex: ', F4.1, ')', /)",
                         example);
        else
          rt.units.write(kScreenUnit,
                         "(/, 1X, 'Indique, para cada uma das fases do ciclo vegetativo', /, 1X, 'o teor de humidade "
                         "do Solo (% ponderal),  atingido o', /, 1X, 'qual se inicia a rega (ex: ', F4.1, ')', /)",
                         example);
      } else {
        rt.units.write(kScreenUnit,
                       "(/, /, /, 1X, 'Indique o teor de humidade (%) abaixo do qual se  ', /, 1X, 'inicia a rega "
                       "(Ex: ', F4.1, '% )')",
                       10.0f);
      }
      break;
    // Takes criterion 4; criterion 5 does not get here, because PERSOL leaves its step before
    // calling this.
    default:
      if (crop) INDICA(rt, c.NFASE, c.FASE, c.ID, c.IMF);
      rt.units.write(kScreenUnit,
                     "(/, /, /, 1X, 'Indique, para cada uma das fases do ciclo  vegetativo', /, 1X, 'a percentagem  "
                     "do  Limite da Reserva Facilmente Utilizável', /, 1X, 'abaixo do qual se inicia a rega (ex: 80)', "
                     "/)");
      break;
  }
}

// The two limits are the values at the first and last stage dates; the stages between are not
// searched for a smaller or larger one.
void ruLimits(Runtime& rt, const THRESHOLD_CROP& c) {
  if (cropKnown(c))
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Limites da Reserva Utilizável: RUmin=', F5.1, ' mm', 5X, 'RUmax=', F5.1, ' mm')",
                   c.RUTIL(1), c.RUTIL(c.NFASE));
}

// PERSOL goes on to the final check on Set, returns to the depth menu on Back, and on Again keeps
// its step, which draws the same screen anew.
enum class Depth { Set, Back, Again };

// One depth screen. Back for a 0 (the depth menu), Again for a value out of
// range or a reply that cannot be read.
Depth depthScreen(Runtime& rt, SCHEME_THRESHOLDS& t, const THRESHOLD_CROP& c) {
  SALTA(rt);
  const bool crop = cropKnown(c);
  switch (t.MENUDT) {
    case kFillShare: {
      ruLimits(rt, c);
      rt.units.write(kScreenUnit, "(/, 1X, '% da Reserva Utilizável preenchida pela rega (Ex: 90)=> ', $)");
      const std::optional<float> v = readReal(rt);
      if (!v) return Depth::Again;
      // Tested before the range, which would otherwise turn the 0 into a repeat of the question.
      if (*v == 0) return Depth::Back;
      // Asked again where the scheme file's reader would refuse what is stored.
      if (*v < 1 || !depthRuleFault(kFillShare, *v / 100).empty()) return Depth::Again;
      // Stored as a share of RU: a typed 90 becomes 0.9.
      t.DOTPER = *v / 100;
      return Depth::Set;
    }
    case kFillMoisture: {
      if (crop) {
        SALTA(rt);
        rt.units.write(kScreenUnit, "(/, 1X, 'Valores do teor de humidade do solo que limitam a  R.U. :')");
        const int32_t n = std::min<int32_t>(c.soil.NCAMAD, 10);
        // The three rows grow together, six characters per layer in each (3X, I2, 1X against
        // F6.1), which keeps the columns aligned.
        std::string layers = " Nº de camada = ";
        std::string cc = " Capac. campo = ";
        std::string ce = " Coef. emurc. = ";
        for (int32_t k = 1; k <= n; ++k) {
          std::string s;
          rt.units.formatTo(s, "(3X, I2, 1X)", k);
          layers += s;
          rt.units.formatTo(s, "(F6.1)", c.soil.CC(k));
          cc += s;
          rt.units.formatTo(s, "(F6.1)", c.soil.CE(k));
          ce += s;
        }
        rt.units.writeRecord(kScreenUnit, layers);
        rt.units.writeRecord(kScreenUnit, cc);
        rt.units.writeRecord(kScreenUnit, ce);
        // Four fifths of the way from CE to CC in the top layer: CE 10 and CC 30 give 26.0.
        const float example = c.soil.CE(1) + 0.8f * (c.soil.CC(1) - c.soil.CE(1));
        if (c.soil.IDADSO == kSoilPercentVolume)
          rt.units.write(kScreenUnit,
                         "(/, /, /, 1X, 'Indique o teor de humidade (% volúmica) a atingir', /, 1X, 'com a rega (Ex: ', "
                         "F4.1, '% ) ==========================> ', $)",
                         example);
        else
          rt.units.write(kScreenUnit,
                         "(/, /, /, 1X, 'Indique o teor de humidade (% ponderal) a atingir ', /, 1X, 'com a rega (Ex: ', "
                         "F4.1, '% ) ==========================> ', $)",
                         example);
      } else {
        rt.units.write(kScreenUnit,
                       "(/, /, /, 1X, 'Indique o teor de humidade (%) a atingir ', /, 1X, 'com a rega (Ex: ', F4.1, "
                       "'% ) ==========================> ', $)",
                       25.0f);
      }
      const std::optional<float> v = readReal(rt);
      if (!v) return Depth::Again;
      if (*v == 0) return Depth::Back;
      // Narrower than the 0.01 to 100 % the scheme file's reader takes, so a value accepted here
      // can be read back.
      if (*v < 1 || *v > 60) return Depth::Again;
      t.HUMMAI = *v;
      return Depth::Set;
    }
    case kFixedDepth: {
      ruLimits(rt, c);
      // An unreadable reply repeats just the question; a refused depth leaves the loop with Again
      // and redraws the whole screen.
      for (;;) {
        rt.units.write(kScreenUnit, "(/, 1X, 'Qual o volume (mm) para a rega ? =================> ', $)");
        const std::optional<float> v = readReal(rt);
        if (!v) continue;
        if (*v == 0) return Depth::Back;
        // The scheme file's reader refuses a depth no soil takes; the
        // balance's marks of 2 mm and below are depths it reads.
        if (!depthRuleFault(kFixedDepth, *v).empty()) return Depth::Again;
        t.DOTVOL = *v;
        return Depth::Set;
      }
    }
    // Rule 4 asks nothing: a mark goes into DOTVOL in place of a depth, and the step counts as
    // answered.
    default:
      t.DOTVOL = kMakeUpMark;
      return Depth::Set;
  }
}

// Each criterion has its own array, so clearing all four keeps values typed under an earlier
// choice from staying beside the new ones.
void clearThresholdArrays(SCHEME_THRESHOLDS& t) {
  ZEROS(kThresholdIntervals, t.SOLER);
  ZEROS(kThresholdIntervals, t.PERRG);
  ZEROS(kThresholdIntervals, t.HUMMI);
  ZEROS(kThresholdIntervals, t.PEROP);
}

}  // namespace

// Asks for one threshold per interval and stores them in SOLREG, the array of the caller's
// criterion. With `divide` 1 the reply is a percentage and is stored as a share. IERR tells
// whether the values were confirmed, are to be altered, or the user went back from the first
// question.
void SOLEIR(Runtime& rt, const THRESHOLD_CROP& c, FArray<float, kThresholdIntervals>& SOLREG, int32_t divide,
            int32_t MENUOP, int32_t& IERR) {
  IERR = kThresholdsConfirmed;
  const bool crop = cropKnown(c);
  // Six stage dates bound five intervals; the cap keeps the index inside SOLREG.
  const int32_t last = std::min<int32_t>(c.NFASE - 1, kThresholdIntervals);
  int32_t I = 1;
  while (I <= last) {
    if (crop)
      rt.units.write(kScreenUnit, "(1X, I1, 'ª fase [', A1, ' - ', A1, '] =========> ', $)", I,
                     std::string(1, c.FASE(I)), std::string(1, c.FASE(I + 1)));
    else
      rt.units.write(kScreenUnit, "(1X, I1, 'ª fase =========> ', $)", I);
    const std::optional<float> v = readReal(rt);
    if (!v) continue;
    // A 0 steps back one interval, whose value is then overwritten, so 0 cannot be entered as a
    // threshold. At the first interval it clears the array and leaves the dialogue step.
    if (*v == 0) {
      if (I == 1) {
        ZEROS(last, SOLREG);
        IERR = kThresholdsBack;
        return;
      }
      --I;
      continue;
    }
    // Needed besides the reader's check: under criterion 4 a typed -100 would become -1, which the
    // reader accepts as the mark for irrigating at the limit.
    if (*v < -0.001f) continue;
    // With a crop a share is typed from 1 %.
    if (crop && (MENUOP == kShareOfRU || MENUOP == kShareOfLimit) && *v < 1) continue;
    // Asked again, with or without a crop, where the scheme file's reader
    // would refuse what is stored.
    const float stored = divide == 1 ? *v / 100 : *v;
    // The test uses the stored scale: 80 typed as a percentage is checked as 0.8, against a range
    // of 0 to 1.
    if (!thresholdFault(MENUOP, I, stored).empty()) continue;
    SOLREG(I) = stored;
    ++I;
  }
  int32_t status = 0;
  TESTA(rt, status);
  // The values stay in SOLREG here; PERSOL clears them when it repeats the step.
  if (status != 0) IERR = kThresholdsAltered;
}

// Returns with IERR 0 once the last check is confirmed, or 1 when the timing menu is left with 0.
// A `break` inside a step ends the switch, not the loop, so the step runs again unless `step` was
// changed first.
void PERSOL(Runtime& rt, SCHEME_THRESHOLDS& t, const THRESHOLD_CROP& c, int32_t& IERR) {
  enum class Step { Timing, Values, DepthMenu, DepthValue, Check };
  IERR = 0;
  Step step = Step::Timing;
  for (;;) {
    switch (step) {
      case Step::Timing: {
        M_ESCOLHE_OPORTUNIDADE_REGA(rt, t.MENUOP);
        if (t.MENUOP == 0) {
          IERR = 1;
          return;
        }
        if (t.MENUOP == kMoisture && c.soil.IDADSO == kSoilAvailableWater) {
          refuseWithoutMoistures(rt, c);
          break;
        }
        step = Step::Values;
        break;
      }
      case Step::Values: {
        // Each entry starts from empty arrays, whether it comes from the timing menu or from a
        // request to alter the values.
        clearThresholdArrays(t);
        SALTA(rt);
        if (!cropKnown(c)) {
          for (;;) {
            rt.units.write(kScreenUnit, "(/, /, 1X, 'Número de fases do ciclo vegetativo =====> ', $)");
            std::string line;
            rt.units.readRecord(kScreenUnit, line);
            const std::optional<int32_t> n = parseTypedInt(line);
            // The question is about intervals while NFASE counts the dates that bound them: 3
            // typed gives NFASE 4. The count is written through the const `c`, and the steps after
            // this read it from there.
            if (n && *n >= 1 && *n <= kThresholdIntervals) {
              c.NFASE = *n + 1;
              break;
            }
          }
        }
        t.DOTPER = t.DOTVOL = t.HUMMAI = 0;
        if (t.MENUOP == kAtLimit) {
          // -1 in every interval stands for irrigation at the limit, so no threshold is asked.
          for (int32_t i = 1; i <= c.NFASE - 1 && i <= kThresholdIntervals; ++i) t.PEROP(i) = -1;
          step = Step::DepthMenu;
          break;
        }
        criterionScreen(rt, c, t.MENUOP);
        int32_t status = 0;
        switch (t.MENUOP) {
          case kRatio: SOLEIR(rt, c, t.SOLER, 0, t.MENUOP, status); break;
          case kShareOfRU: SOLEIR(rt, c, t.PERRG, 1, t.MENUOP, status); break;
          case kMoisture: SOLEIR(rt, c, t.HUMMI, 0, t.MENUOP, status); break;
          default: SOLEIR(rt, c, t.PEROP, 1, t.MENUOP, status); break;
        }
        // A request to alter matches neither branch and leaves the step at Values, which clears
        // the arrays and asks from the first interval.
        if (status == kThresholdsBack) step = Step::Timing;
        else if (status == kThresholdsConfirmed) step = Step::DepthMenu;
        break;
      }
      case Step::DepthMenu: {
        M_ESCOLHE_DOTACAO_REGA(rt, t.MENUOP, t.MENUDT);
        if (t.MENUDT == 0) {
          // Going back this far gives up the thresholds, since Values clears them on the way
          // forward again.
          step = Step::Timing;
          break;
        }
        // With all three cleared, the value of a rule chosen earlier does not remain beside that
        // of the new one.
        t.DOTPER = t.DOTVOL = t.HUMMAI = 0;
        if (t.MENUDT == kFillMoisture && c.soil.IDADSO == kSoilAvailableWater) {
          refuseWithoutMoistures(rt, c);
          break;
        }
        step = Step::DepthValue;
        break;
      }
      case Step::DepthValue: {
        const Depth d = depthScreen(rt, t, c);
        if (d == Depth::Back) step = Step::DepthMenu;
        else if (d == Depth::Set) step = Step::Check;
        break;
      }
      case Step::Check: {
        int32_t status = 0;
        TESTA(rt, status);
        if (status == 0) return;
        // A refusal here repeats the depth choice alone; the criterion and its thresholds are
        // kept.
        step = Step::DepthMenu;
        break;
      }
    }
  }
}

}  // namespace zorval
