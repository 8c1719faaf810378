/*
 * Asks a scheme's opening questions at the keyboard as a small state machine: INICIA loops over a
 * step variable, and each case asks one question and names the next step. A break that leaves the
 * step unchanged asks the same question again. Accepted answers go into the header at once, so a
 * dialogue left with IERR 1 may already have changed it. The only ways out are a confirmed check
 * and the two early returns.
 */
#include "irrigation/scheme_dialogue.h"

#include <optional>
#include <string>

#include "common/calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/numparse.h"
#include "common/physical_limits.h"
#include "common/typed_reply.h"
#include "menus/menus_irrigation.h"

namespace zorval {

namespace {

enum class Reply { Value, Unreadable };

// One real typed at the keyboard; a reply that is not a number is Unreadable.
Reply readPercent(Runtime& rt, float& value) {
  std::string line;
  rt.units.readRecord(kScreenUnit, line);
  const std::optional<float> v = parseTypedReal(line);
  // The caller's value stays untouched on this path, so the result must be tested before the value
  // is used.
  if (!v) return Reply::Unreadable;
  value = *v;
  return Reply::Value;
}

// Despite the name, a last stage with less water than the first also gives true. With RUTIL(1) =
// 100, a last value of 100 gives false, while 120 or 80 gives true. The guard on NFASE comes first
// because RUTIL(NFASE) needs an index of at least 1.
bool rootZoneGrows(const FArray<float, 6>& RUTIL, int32_t NFASE) {
  if (NFASE <= 0 || RUTIL(1) <= 0) return true;
  const float last = RUTIL(NFASE);
  return !(last > RUTIL(1) - 0.001f && last < RUTIL(1) + 0.001f);
}

}  // namespace

void INICIA(Runtime& rt, SCHEME_HEADER& h, const FArray<float, 6>& RUTIL, int32_t mode, int32_t& IERR,
            int32_t NFASE, const std::function<bool(int32_t)>& typeOffered) {
  enum class Step { TypeMenu, Title, SoilWater, Days, Check };
  // In kInitialOnly the caller must already have set MENUGR, since the Days step reads it to
  // decide what to ask.
  Step step = mode == kInitialOnly ? Step::Title : Step::TypeMenu;
  IERR = 0;
  for (;;) {
    switch (step) {
      case Step::TypeMenu: {
        int32_t code = 0;
        M_TIPO_ESQUEMA_REGA(rt, code);
        if (code == 0) {
          IERR = 1;
          return;
        }
        // The refused code has not reached the header yet, so the previous type survives until an
        // offered one is chosen.
        if (typeOffered && !typeOffered(code)) break;
        h.MENUGR = code;
        step = Step::Title;
        break;
      }
      case Step::Title:
        MENUT(rt, 2, 1, "CONDIÇÕES DO SOLO NO INICIO DA REGA:", 36, 1);
        if (mode == kLaterCropOfSequence) {
          rt.units.write(kScreenUnit, "(/, 11X, 'As condições iniciais são as finais da cultura anterior', /, /)");
          h.PERSEM = 1;
          h.HUMINI = 1;
          step = Step::Days;
        } else {
          step = Step::SoilWater;
        }
        break;
      case Step::SoilWater: {
        const bool two = rootZoneGrows(RUTIL, NFASE);
        if (two)
          rt.units.write(kScreenUnit, "(/, /, /, 1X, '% da R.U. preenchida, na zona que recebe a semente ====> ', $)");
        else
          rt.units.write(kScreenUnit, "(/, 1X, '% da R.U. do solo preenchida no início do período =====> ', $)");
        float v = 0;
        // A negative share or one above 100 describes no soil: asked again.
        if (readPercent(rt, v) == Reply::Unreadable || !withinLimit(limits::kFractionFilled, v / 100)) {
          step = Step::Title;
          break;
        }
        // Zero passes the limit test above, so it has to be caught here, before it is stored as a
        // share.
        if (v == 0) {
          if (mode == kNewScheme) {
            step = Step::TypeMenu;
            break;
          }
          IERR = 1;
          return;
        }
        h.PERSEM = v / 100;
        // One answer serves both fields: a reply of 60 stores 0.6 in PERSEM and HUMINI.
        if (!two) {
          h.HUMINI = h.PERSEM;
          step = Step::Days;
          break;
        }
        float below = 0;
        // This inner loop repeats the second question alone, so a bad reply here does not lose the
        // accepted first one.
        for (;;) {
          rt.units.write(kScreenUnit, "(/, 1X, '% da R.U. preenchida nas camadas inferiores ===========> ', $)");
          if (readPercent(rt, below) == Reply::Value && withinLimit(limits::kFractionFilled, below / 100)) break;
        }
        if (below == 0) {
          step = Step::Title;
          break;
        }
        h.HUMINI = below / 100;
        step = Step::Days;
        break;
      }
      case Step::Days: {
        if (h.MENUGR == kSchemeFixedDates) {
          h.NATEFI = 0;
          step = Step::Check;
          break;
        }
        if (h.MENUGR == kSchemeNoIrrigation) {
          h.NATEFI = kCommonYearDays;
          step = Step::Check;
          break;
        }
        MENUT(rt, 16, 1, "CONDIÇÕES DE REGA PROXIMO DA COLHEITA:", 38, 0);
        rt.units.write(kScreenUnit,
                       "(/, /, 1X, 'Indique nº de dias antes da colheita em que pára a rega', /, "
                       "1X, '(0 se quizer regar até ao fim) ========================> ', $)");
        std::string line;
        rt.units.readRecord(kScreenUnit, line);
        const std::optional<int32_t> typed = parseTypedInt(line);
        // The step is still Days, so the heading and the question are shown again.
        if (!typed) break;
        const int32_t days = *typed;
        if (days < 0) {
          // A later crop of a sequence starts from the previous crop's state:
          // only the days are asked again.
          if (mode != kLaterCropOfSequence) step = Step::SoilWater;
          break;
        }
        // The days count back from harvest within one season, as the file's reader takes them.
        if (days > kLongestYearDays) break;
        h.NATEFI = days;
        step = Step::Check;
        break;
      }
      case Step::Check: {
        int32_t status = 0;
        TESTA(rt, status);
        if (status == 0) return;
        // Restarting at Title keeps the chosen type. In kLaterCropOfSequence, Title leads straight
        // to Days, so only the days are asked again.
        step = Step::Title;
        break;
      }
    }
  }
}

}  // namespace zorval
