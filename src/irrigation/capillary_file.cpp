#include "irrigation/capillary_file.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "irrigation/echo_lines.h"

namespace zorval {

namespace {

constexpr int32_t kCapillaryReadMessage = 5;
constexpr int32_t kCapillaryEndMessage = 505;
constexpr float kMaxRate = 10;  // mm/day

int32_t monthLength(const CALENDAR_TABLES& cal, int32_t month) {
  const int32_t days = cal.IDIAS(CONVME(cal.MESINI, month));
  return days > 0 ? days : longestMonth(month);
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

void constantRate(Runtime& rt, int32_t unit, int32_t& IERR) {
  while (true) {
    rt.units.write(kScreenUnit, "(/, /, 11X, 'Indique, o potencial de ascensão capilar (mm/dia) ====> ', $)");
    float GI = 0;
    if (rt.units.readFree(kScreenUnit, GI) != IoStatus::Ok) continue;
    if (GI == 0) {
      IERR = 1;
      return;
    }
    if (GI < 0 || GI > kMaxRate) continue;
    int32_t alter = 0;
    TESTA(rt, alter);
    if (alter == 1) {
      IERR = 1;
      return;
    }
    rt.units.write(unit, "(I2)", 0);
    rt.units.write(unit, "(F5.1)", GI);
    return;
  }
}

void datedRates(Runtime& rt, int32_t unit, int32_t& IERR, const CALENDAR_TABLES& cal, int32_t NFASE,
                const FArray<int32_t, 6>& JULAN, const FArray<int32_t, 6>& ID, const FArray<float, 6>& PROFRA) {
  enum Step { Count, Date, Rate, Confirm } step = Count;
  const bool cropKnown = ID(1) != 0;
  int32_t N = 0;
  int32_t i = 1;
  // No date has been typed in this call while IDA is -1.
  int32_t IDA = -1;
  int32_t IMA = -1;
  FArray<int32_t, kMaxTypedRates> IDIJ{};
  float PROF = 0;
  while (true) {
    switch (step) {
      case Count:
        rt.units.write(kScreenUnit, "(/, /, /, 1X, 'Nº de dias em que conhece o pot.de asc. capilar (G) ==> ', $)");
        if (rt.units.readFree(kScreenUnit, N) != IoStatus::Ok) break;
        if (N == 0) {
          IERR = 1;
          return;
        }
        if (N < 0 || N > kMaxTypedRates) break;
        rt.units.write(kScreenUnit, "(/, /, 1X, 'Indique para aqueles dias a data e o valor de G :')");
        rt.units.write(unit, "(I2)", N);
        i = 1;
        step = Date;
        break;
      case Date: {
        rt.units.write(kScreenUnit, "(/, 1X, I2, 'ª data (ex 27/07) ===============> ', $)", i);
        int32_t status = kDateValid;
        int32_t endFlag = 0;
        LEDATAS(rt, kKeyboardUnit, IDA, IMA, status, endFlag);
        // A blank reply before any date of this call has nothing to stand for.
        if (status == kDateBlankReply && IDA == -1) break;
        if (status == kDateInvalid) break;
        if (IDA == 0) {
          rt.units.backspace(unit);
          if (i == 1) {
            step = Count;
          } else {
            --i;
          }
          break;
        }
        if (IMA < 1 || IMA > 12 || IDA < 1 || IDA > monthLength(cal, IMA)) break;
        IDIJ(i) = JULIAN(IDA, IMA, cal);
        if (cropKnown && i > 1 && IDIJ(i) <= IDIJ(i - 1)) break;
        step = Rate;
        break;
      }
      case Rate: {
        if (!cropKnown) {
          rt.units.write(kScreenUnit, "(1X, ' Indique o valor de G =============> ', $)");
        } else if (IDIJ(i) < JULAN(1) || IDIJ(i) > JULAN(NFASE)) {
          rt.units.write(kScreenUnit, "(1X, ' Fora do período de rega ========> G= ', $)");
        } else {
          PROFUD(rt, static_cast<float>(IDIJ(i)), NFASE, JULAN, PROFRA, PROF);
          rt.units.write(kScreenUnit, "(1X, ' Prof. radicular =', F4.2, 'm ==========> G=', $)", PROF);
        }
        float GG = 0;
        if (rt.units.readFree(kScreenUnit, GG) != IoStatus::Ok) {
          step = Date;
          break;
        }
        if (GG < 0 || GG > kMaxRate) break;
        rt.units.write(unit, "(I2, A1, I2, A1, F5.1)", IDA, '\t', IMA, '\t', GG);
        if (i < N) {
          ++i;
          step = Date;
        } else {
          step = Confirm;
        }
        break;
      }
      case Confirm: {
        int32_t alter = 0;
        TESTA(rt, alter);
        if (alter == 0) return;
        rt.units.rewind(unit);
        step = Count;
        break;
      }
    }
  }
}

}  // namespace

void PERASC(Runtime& rt, int32_t unit, int32_t& IERR, const CALENDAR_TABLES& cal, const DIALOGUE_CROP& crop,
            int32_t option) {
  IERR = 0;
  SALTA(rt);
  if (option == 1) {
    constantRate(rt, unit, IERR);
  } else {
    datedRates(rt, unit, IERR, cal, crop.NFASE, crop.JULAN, crop.ID, crop.PROFRA);
  }
}

void LEASCA(Runtime& rt, int32_t unit, CAPILLARY_RISE& rise, int32_t& IERR) {
  IERR = 0;
  auto fail = [&](IoStatus read) {
    if (read == IoStatus::End) {
      SUBERROS(rt, kCapillaryEndMessage, unitFileName(rt, unit));
      IERR = 2;
    } else {
      SUBERROS(rt, kCapillaryReadMessage, unitFileName(rt, unit));
      IERR = 1;
    }
  };
  // A rate no ground water can give: the message names it.
  auto outOfLimits = [&](float rate) {
    if (withinLimit(limits::kCapillaryRise, rate)) return false;
    SUBERROS(rt, kCapillaryReadMessage, unitFileName(rt, unit), limitReason(limits::kCapillaryRise, rate));
    IERR = 1;
    return true;
  };

  int32_t count = 0;
  if (IoStatus read = rt.units.readFree(unit, count); read != IoStatus::Ok) return fail(read);
  // The dated values index arrays that the season fitting extends by two.
  if (count < -1 || count > kMaxFileRates) return fail(IoStatus::Error);
  rise.NDIAC = count;
  if (count == -1) return;
  if (count == 0) {
    if (IoStatus read = rt.units.readFree(unit, rise.RASC(1)); read != IoStatus::Ok) return fail(read);
    outOfLimits(rise.RASC(1));
    return;
  }

  for (int32_t i = 1; i <= count; ++i) {
    std::string line;
    if (IoStatus read = rt.units.readRecord(unit, line); read != IoStatus::Ok) return fail(read);
    std::size_t start = 0;
    while (start < line.size() && isSeparator(line[start])) ++start;
    std::size_t stop = start;
    while (stop < line.size() && !isSeparator(line[stop])) ++stop;
    const std::string_view first = std::string_view(line).substr(start, stop - start);

    if (first.find_first_of("/-") != std::string_view::npos) {
      if (LEDAT(line, rise.IDASC(i), rise.IMASC(i)) != kDateValid) return fail(IoStatus::Error);
      const std::string rest = line.substr(stop);
      const bool rateOnLine = rest.find_first_not_of(" \t,") != std::string::npos;
      const IoStatus read =
          rateOnLine ? rt.units.readFreeFromData(rest, rise.RASC(i)) : rt.units.readFree(unit, rise.RASC(i));
      // A rate missing from a line of the file is a bad value, not its end.
      if (read != IoStatus::Ok) return fail(rateOnLine ? IoStatus::Error : read);
      if (outOfLimits(rise.RASC(i))) return;
      continue;
    }

    rt.units.backspace(unit);
    if (IoStatus read = rt.units.readFree(unit, rise.IDASC(i), rise.IMASC(i), rise.RASC(i)); read != IoStatus::Ok)
      return fail(read);
    // The day and the month index the calendar when the rates are spread over the season.
    if (rise.IMASC(i) < 1 || rise.IMASC(i) > 12) return fail(IoStatus::Error);
    // A day the month never has (31 6) would move the rate into the next month.
    if (rise.IDASC(i) < 1 || rise.IDASC(i) > longestMonth(rise.IMASC(i))) return fail(IoStatus::Error);
    if (outOfLimits(rise.RASC(i))) return;
  }
}

bool checkCapillaryDates(Runtime& rt, const CAPILLARY_RISE& rise, const CALENDAR_TABLES& cal) {
  for (int32_t i = 1; i <= rise.NDIAC; ++i) {
    if (rise.IDASC(i) <= monthLength(cal, rise.IMASC(i))) continue;
    SUBERROS(rt, kCapillaryReadMessage, unitFileName(rt, kCapillaryUnit));
    return false;
  }
  return true;
}

void MOSASC(Runtime& rt, const CAPILLARY_RISE& rise, int32_t screenFlag, int32_t reportFlag) {
  if (rise.NDIAC == 0) {
    echoLine(rt, screenFlag, reportFlag,
             "(/, /, 1X, 'Potencial de ascensão capilar :', /, 1X, "
             "'constante durante o período de rega ------> G=', F4.1, 'mm/dia')",
             rise.RASC(1));
    return;
  }
  echoLine(rt, screenFlag, reportFlag,
           "(/, /, 1X, 'Potencial de ascensão capilar', /, 1X, "
           "'Calculado, por período de tempo, a partir dos valores:', /)");
  const int32_t shown = std::min<int32_t>(rise.NDIAC, kMaxDatedRatesInFile + 2);
  for (int32_t i = 1; i <= shown; ++i)
    echoLine(rt, screenFlag, reportFlag, "(1X, 'no dia ', I2, '/', I2, ' ---------> G=', F4.1, ' mm/dia')",
             rise.IDASC(i), rise.IMASC(i), rise.RASC(i));
}

}  // namespace zorval
