/*
 * Lets the user type a season's monthly or ten-day values, or shows values already held, down to
 * one per day. CCULPT settles the time step, writes it to the draft with the first and last month,
 * then hands over to PeriodTable, whose layout depends on that step. The values live in the
 * caller's DKC, indexed by month, ten-day period or day of the year, and are changed in place.
 * When typing, the step record must precede the value records, and a way back at the step menu
 * leaves before either is written.
 */
#include "crop_soil/kc_period_dialogue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/io_items.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/units.h"
#include "crop_soil/crop_file_records.h"
#include "crop_soil/dialogue_replies.h"
#include "crop_soil/crop_soil_files.h"
#include "menus/menu_codes.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

constexpr float kMaxMonthlyKc = 2.0f;
constexpr int32_t kMonthsPerPage = 5;

// Row label of the monthly table and column heads of the ten-day table.
const std::string CABEM = "Mensal";
const std::vector<std::string> CABEC = {"1º DEC.", "2º DEC.", "3º DEC."};

// Lives only for one CCULPT call, since it keeps references to the caller's data. The draft is
// used only when typing, where CCULPT has already refused a null one.
class PeriodTable {
 public:
  PeriodTable(Runtime& rt, CropFileDraft* draft, const KC_PERIOD_USE& use, const CALENDAR_TABLES& cal,
              FArray<float, kMaxKcPoints>& DKC)
      : rt_(rt), draft_(draft), u_(use), cal_(cal), DKC_(DKC),
        asking_(use.IMUDA == 0 || use.IMUDA == 4), typing_(use.entry == kPeriodEntry) {}

  void monthly();
  void tenDay();
  void daily();

 private:
  void tenDayMonth(int32_t K, int32_t first, int32_t last);

  Runtime& rt_;
  CropFileDraft* draft_;
  const KC_PERIOD_USE& u_;
  const CALENDAR_TABLES& cal_;
  FArray<float, kMaxKcPoints>& DKC_;
  const bool asking_;  // the values are asked, or shown with their question
  const bool typing_;
};

void PeriodTable::monthly() {
  if (asking_) {
    if (typing_) SALTA(rt_);
    rt_.units.write(kScreenUnit, u_.IGKC == 1 ? "(1X, 'COEFICIENTES CULTURAIS MENSAIS', /)"
                                              : "(1X, 'VALORES MENSAIS DO POTENCIAL DE ASCENSÃO CAPILAR', /)");
    rt_.units.write(kScreenUnit, "(8X, 12(3X, A3))", slice(cal_.MES, u_.NC1, u_.NC2));
    if (!typing_) rt_.units.write(kScreenUnit, "(/, 1X, A7, 12F6.3)", CABEM, slice(DKC_, u_.NC1, u_.NC2));
    while (typing_) {
      rt_.units.write(kScreenUnit, "(/, 1X, A7, '   ', $)", CABEM);
      // The row is read into a copy, so a failed read or a value outside 0 to 2 leaves DKC as it
      // was and the row is asked again.
      FArray<float, kMaxKcPoints> typed = DKC_;
      if (rt_.units.readFree(kScreenUnit, slice(typed, u_.NC1, u_.NC2)) != IoStatus::Ok) continue;
      bool inRange = true;
      for (int32_t m = u_.NC1; m <= u_.NC2; ++m) inRange = inRange && typed(m) >= 0.0f && typed(m) <= kMaxMonthlyKc;
      if (!inRange) continue;
      DKC_ = typed;
      if (confirmed(rt_)) break;
    }
  }
  // Outside the question block on purpose: when typing without asking, the values held go to the
  // draft unchanged.
  if (typing_) draft_->write(kCropValuesLayout, slice(DKC_, u_.NC1, u_.NC2));
}

void PeriodTable::tenDay() {
  const int32_t ID1 = DECDEF(u_.firstDay);
  const int32_t ID2 = DECDEF(u_.lastDay);
  // Periods outside the season hold 0.
  if (typing_ && asking_) DKC_.fill(0.0f);
  // The zero fill stands before this loop, so refusing the table asks every month again without
  // clearing the values already typed.
  for (;;) {
    if (asking_) {
      if (typing_) SALTA(rt_);
      rt_.units.write(kScreenUnit, u_.IGKC == 1 ? "(18X, 'COEFICIENTES CULTURAIS DECENDIAIS', /)"
                                                : "(7X, 'VALORES DECENDIAIS DO POTENCIAL DE ASCENSÃO CAPILAR', /)");
      rt_.units.write(kScreenUnit, "(26X, 3(A7, 4X), /)", CABEC);
    }
    for (int32_t K = u_.NC1; K <= u_.NC2; ++K) {
      if (!typing_)
        rt_.units.write(kScreenUnit, "(17X, A3, 4X, 3(F7.3, 4X))", cal_.MES(K),
                        slice(DKC_, tenDayIndex(K, 1), tenDayIndex(K, 3)));
      // Only the end months are cut short; when the season lies in one month, both cuts apply to
      // that same row.
      if (typing_ && asking_) tenDayMonth(K, K == u_.NC1 ? ID1 : 1, K == u_.NC2 ? ID2 : 3);
    }
    if (!(typing_ && asking_) || confirmed(rt_)) break;
  }
  if (typing_)
    for (int32_t K = u_.NC1; K <= u_.NC2; ++K)
      draft_->write(kCropValuesLayout, slice(DKC_, tenDayIndex(K, 1), tenDayIndex(K, 3)));
}

// The periods first..last of month K, typed on one row under the heads; a
// dash stands under each period of the month outside the season.
void PeriodTable::tenDayMonth(int32_t K, int32_t first, int32_t last) {
  // Indexed by first - 1: a season starting in the second ten-day period takes the second layout,
  // with one dash ahead of the cursor.
  static constexpr const char* kRow[] = {
      "(17X, A3, '      ', $)",
      "(17X, A3, '        -        ', $)",
      "(17X, A3, '        -          -        ', $)",
  };
  for (;;) {
    rt_.units.write(kScreenUnit, kRow[first - 1], cal_.MES(K));
    FArray<float, kMaxKcPoints> typed = DKC_;
    const int32_t i1 = tenDayIndex(K, first), i2 = tenDayIndex(K, last);
    if (rt_.units.readFree(kScreenUnit, slice(typed, i1, i2)) != IoStatus::Ok) continue;
    // A negative Kc would give a negative crop evapotranspiration, whichever
    // period of the month it stands in; past the Kc limit the file would not
    // be read back.
    bool possible = true;
    for (int32_t i = i1; i <= i2; ++i) possible = possible && withinLimit(limits::kKc, typed(i));
    if (!possible) continue;
    DKC_ = typed;
    return;
  }
}

void PeriodTable::daily() {
  auto title = [this] {
    rt_.units.write(kScreenUnit, u_.IGKC == 1 ? "(1X, 'COEFICIENTES CULTURAIS DIARIOS')"
                                              : "(1X, 'VALORES DIARIOS DO POTENCIAL DE ASCENSÃO CAPILAR', /)");
  };
  // A row is shown when any of its days has a value: a season that starts
  // and ends inside one ten-day period has its values between its ends.
  auto row = [this](const char* layout, int32_t K, int32_t from, int32_t to) {
    // Only exact zeros hide a row; one nonzero day shows it whole, zeros included.
    bool any = false;
    for (int32_t d = from; d <= to; ++d) any = any || DKC_(d) != 0.0f;
    if (any) rt_.units.write(kScreenUnit, layout, cal_.MES(K), slice(DKC_, from, to));
  };
  title();
  int32_t shown = 0;
  for (int32_t K = u_.NC1; K <= u_.NC2; ++K) {
    // January is set apart because ISOMA(0) does not exist. ISOMA must hold month ends here: with
    // ISOMA(1) = 31, February starts at day 32 and its rows are 32 to 41, 42 to 51 and 52 to
    // ISOMA(2), so the last row takes up any month length.
    const int32_t I = K == 1 ? 1 : cal_.ISOMA(K - 1) + 1;
    rt_.units.writeRecord(kScreenUnit, "");
    row("(2X, A3, 2X, '1º Dec.', 10F6.3)", K, I, I + 9);
    row("(2X, A3, 2X, '2º Dec.', 10F6.3)", K, I + 10, I + 19);
    row("(2X, A3, 2X, '3º Dec.', 11F6.3)", K, I + 20, cal_.ISOMA(K));
    ++shown;
    // No pause follows the last month. From March to August the screen stops after July, the fifth
    // month, and August opens a new page under a repeated title.
    if (shown % kMonthsPerPage == 0 && K < u_.NC2) {
      rt_.units.writeRecord(kScreenUnit, "");
      ENTER(rt_);
      SALTA(rt_);
      title();
    }
  }
}

}  // namespace

void CCULPT(Runtime& rt, CropFileDraft* draft, const KC_PERIOD_USE& use, const CALENDAR_TABLES& cal,
            FArray<float, kMaxKcPoints>& DKC, int32_t& ITEMPO, int32_t& IT1, int32_t& IERR) {
  const bool typing = use.entry == kPeriodEntry;
  const bool asking = use.IMUDA == 0 || use.IMUDA == 4;
  // Checked before any menu or write, so the draft can be used without further tests wherever
  // values are typed.
  if (typing && draft == nullptr) throw std::logic_error("CCULPT: values typed with no crop file to write them to");
  IERR = kPeriodValuesDone;
  if (typing) {
    if (asking) {
      int32_t code = kKcStepBack;
      M_KC_MES_DECENDIO(rt, code);
      // The menu's ten-day line is the ten-day time step of the crop file.
      IT1 = code == kKcStepMonth ? kMonthlyStep : code == kKcStepTenDay ? kTenDayStep : 0;
      rt.units.write(kScreenUnit, "(/, /, /)");
      if (IT1 == 0) {
        IERR = kPeriodValuesBack;
        return;
      }
    }
    // When nothing is asked, IT1 is the step the caller passed in.
    draft->writeFree(IT1, use.NC1, use.NC2);
  } else if (asking) {
    SALTA(rt);
  }
  ITEMPO = IT1;
  PeriodTable table(rt, draft, use, cal, DKC);
  if (IT1 == kMonthlyStep)
    table.monthly();
  else if (IT1 == kTenDayStep)
    table.tenDay();
  else if (IT1 == kDailyStep && !typing)
    table.daily();

  if (!typing) {
    // With IANO nonzero the table is only held on screen until a key is given and IERR stays at
    // done; otherwise a refusal is reported to the caller, as shown values are not retyped here.
    if (use.IANO != 0)
      ENTER(rt);
    else if (asking && !confirmed(rt))
      IERR = kPeriodValuesWrong;
  }
  if (use.IANO != 0 && rt.units.isOpen(kCropUnit)) rt.units.close(kCropUnit);
}

}  // namespace zorval
