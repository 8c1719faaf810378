/*
 * Turns the outcome of an ET0 computation into text: a block of terms on a report unit, screen
 * messages for a refused day, and notes on values that were kept but are negative, doubtful or
 * estimated. The refusal functions first build their lines as plain strings and then pass them to
 * one shared routine that wraps and places them on the window. Which wording a refused day gets
 * depends on whether the method handed back its computed terms. EstimatesNote is the one part that
 * keeps state: entries are added while a computation runs, and are listed or shown afterwards.
 */
#include "et0/et0_report.h"

#include <cstdio>

#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "et0/humidity_decision.h"

namespace zorval {

// Format descriptors and arguments are paired by position, so a new term needs both, in the same
// place. The radiation value appears twice: for kind 1 with n/N 0.5 and N 12, the first record
// prints Ins 6.00 (RINS times N) and the last prints n/N 0.500.
IoStatus writeEt0MonReport(Runtime& rt, int32_t unit, const Et0MonTerms& t) {
  rt.units.write(unit,
                 "(1X, 'Uv=   ', F6.2, 5X, 'HRmax=', F6.2, 5X, 'HRmin=', F6.2, /, "
                 "1X, 'TmaX= ', F6.2, 5X, 'Temi= ', F6.2, 5X, 'Ins=  ', F6.2)",
                 t.vento, t.hummax, t.hummin, t.tmax, t.tmin, t.ins);
  rt.units.write(unit, "(1X, 'U2 (m/s)=', F10.3, 10X, 'Cv(2 m/s)=', F10.3)", t.u2, t.cv);
  // The terms keep the longwave loss positive; the report shows it as the
  // signed term it is in the radiation balance.
  const float signedRnl = -t.rnl;
  return rt.units.write(unit,
                        "(1X, 'delta=', F10.3, 10X, 'gama =', F10.3, /, "
                        "1X, 'Pa   =', F10.2, 10X, 'z    =', F10.2, /, "
                        "1X, 'ea   =', F10.3, 10X, 'es   =', F10.3, /, "
                        "1X, 'ea-ed=', F10.3, 10X, 'N    =', F10.3, /, "
                        "1X, 'n/N  =', F10.3, 10X, 'Ra   =', F10.3, /, "
                        "1X, 'Rs   =', F10.3, 10X, 'Rso  =', F10.3, /, "
                        "1X, 'Rns  =', F10.3, 10X, 'Rnl  =', F10.3, /, "
                        "1X, 'Rn   =', F10.3, 10X, 'G   =', F10.3, /, "
                        "1X, 'C.ra =', F10.3, 10X, 'C.ae =', F10.3, 10X, 'ETo=', F10.3)",
                        t.delta, t.gama, t.pressure, t.altitude, t.ea, t.es, t.deficit, t.n, t.rins, t.ra, t.rs,
                        t.rso, t.rns, signedRnl, t.rn, t.g, t.cra, t.cae, t.et0);
}

// The step only changes the words of the second line; any ITEMPO other than the monthly or ten-day
// step reads as a day.
std::vector<std::string> et0StatusMessage(Et0Status status, int32_t ITEMPO) {
  const char* slot = ITEMPO == kMonthlyStep ? "deste mês" : ITEMPO == kTenDayStep ? "deste decêndio" : "deste dia";
  const std::string notComputed = std::string("A evapotranspiração de referência ") + slot + " não foi calculada.";
  // The switch has no default, so a compiler that checks enumerations can point out a status added
  // without its message.
  switch (status) {
    case Et0Status::ok: return {};
    case Et0Status::tminAboveTmax:
      return {"ERRO!!! A temperatura mínima é superior à temperatura máxima", notComputed};
    case Et0Status::temperatureOutOfRange:
      return {"ERRO!!! Temperatura fora dos limites da curva da tensão de vapor", notComputed};
    case Et0Status::altitudeOutOfRange:
      return {"ERRO!!! Altitude demasiado elevada para o cálculo da pressão atmosférica", notComputed};
    case Et0Status::negativeHumidity: return {"ERRO!!! Humidade relativa negativa", notComputed};
    case Et0Status::negativeWind: return {"ERRO!!! Velocidade do vento negativa", notComputed};
    case Et0Status::albedoOutOfRange: return {"ERRO!!! Albedo igual ou superior a 1", notComputed};
    case Et0Status::windHeightTooLow:
      return {"ERRO!!! Altura do anemómetro demasiado baixa para corrigir o vento para 2 m", notComputed};
    case Et0Status::notFinite:
      return {"ERRO!!! Valores impossíveis para o cálculo da evapotranspiração", notComputed};
    case Et0Status::humidityOutOfRange: return {"ERRO!!! Humidade relativa superior a 100 %", notComputed};
    case Et0Status::sunshineAboveMaximum:
      return {"ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)", notComputed};
    case Et0Status::radiationAboveRa:
      return {"ERRO!!! Radiação superior à radiação extraterrestre (Ra)", notComputed};
    case Et0Status::negativeRadiation: return {"ERRO!!! Radiação ou insolação negativa", notComputed};
    case Et0Status::windOutOfRange:
      return {"ERRO!!! Velocidade do vento a 2 m superior a 100 m/s", notComputed};
    case Et0Status::et0OutOfRange:
      return {"ERRO!!! ETo calculada superior a " + limitValueText(limits::kEt0.highest) + " " + limits::kEt0.unit +
                  ": verifique os dados e as unidades",
              notComputed};
    case Et0Status::et0BelowDew:
      return {"ERRO!!! ETo calculada inferior a " + limitValueText(limits::kEt0.lowest) + " " + limits::kEt0.unit + ": " +
                  limits::kEt0.whyBelow,
              notComputed};
  }
  // Reached only by a value that matches no case; it still gets the general message rather than an
  // empty list, which would read as ok.
  return {"ERRO!!! Valores impossíveis para o cálculo da evapotranspiração", notComputed};
}

namespace {

// The lines of a refusal from row 3, the first in red, then `detail`. A
// line wider than the window's 80 columns (a station's value of many
// digits) goes on in the next row from its last blank that fits, so that
// no figure is cut.
void showRefusalLines(Runtime& rt, const std::vector<std::string>& lines, const std::string& detail) {
  int32_t row = 3;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The leading blank is counted in the 80 columns, and it is why the search below can end at
    // position 0.
    std::string rest = " " + lines[i];
    // Only the first row drawn clears the window; clearing on a later one would wipe the rows
    // above it.
    int32_t clear = i == 0 ? 1 : 0;
    while (rest.size() > 80) {
      // The search starts at index 80, so a blank just past a full row still counts and the part
      // before it is at most 80 long. With 95 characters and blanks at 74 and 83, the row takes
      // characters 0 to 73 and 21 go on to the next.
      const std::size_t cut = rest.rfind(' ', 80);
      // Without a blank after the first character there is nowhere to break; stopping here also
      // prevents an endless loop, since a cut at 0 would leave the rest unchanged.
      if (cut == std::string::npos || cut == 0) break;
      MENUT(rt, row++, 1, fitField(rest.substr(0, cut), 80), 80, clear);
      clear = 0;
      // The rest keeps the blank it was cut at, so a continued row is indented like the first.
      rest = rest.substr(cut);
    }
    MENUT(rt, row++, 1, fitField(rest, 80), 80, clear);
  }
  // With no lines, no row has cleared the window, so it is done here before the detail is placed.
  if (lines.empty()) SALTA(rt);
  // The row counter already stands after any wrapped rows, so the detail never overwrites a
  // message. The detail itself is not wrapped.
  if (!trimRight(detail).empty()) MENUT(rt, row, 1, detail, static_cast<int32_t>(detail.size()), 0);
}

// Two decimals for the message texts. snprintf stops at 31 characters, so a huge float, which can
// have 39 digits before the point, is cut short but stays inside the buffer.
std::string fixed2(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

}  // namespace

// No time step is passed, so the default applies and the second line speaks of a day.
void showEt0Refusal(Runtime& rt, Et0Status status, const std::string& detail) {
  showRefusalLines(rt, et0StatusMessage(status), detail);
}

// Gives two lines for a wind refusal and four or five for an ET0 refusal, the fifth only when Rs
// exceeds Rso. The last branch of the first choice takes any status that is not one of the two ET0
// limits, so call it only for a status that refusedForResult accepts.
std::vector<std::string> computedRefusalMessage(Et0Status status, const Et0MonTerms& t, const std::string& humidity) {
  std::vector<std::string> lines;
  const std::string et0 = "ETo calculada = " + fixed2(t.et0) + " " + limits::kEt0.unit;
  if (status == Et0Status::et0BelowDew)
    lines.push_back("ERRO!!! " + et0 + ", abaixo do mínimo de " + limitValueText(limits::kEt0.lowest) + " " +
                    limits::kEt0.unit);
  else if (status == Et0Status::et0OutOfRange)
    lines.push_back("ERRO!!! " + et0 + ", acima do máximo de " + limitValueText(limits::kEt0.highest) + " " +
                    limits::kEt0.unit);
  else
    lines.push_back("ERRO!!! U2 calculado = " + fixed2(t.u2) + " m/s (vento " + fixed2(t.vento) + " x Cv " +
                    fixed2(t.cv) + "), acima de " + limitValueText(limits::kWindAt2m.highest) + " m/s");
  // A wind refusal is explained by the measured speed and its factor alone, so the ET0 shares and
  // the radiation balance are left out.
  if (status != Et0Status::windOutOfRange) {
    lines.push_back("ETo = C.ra " + fixed2(t.cra) + " (radiação) + C.ae " + fixed2(t.cae) +
                    " (vento e défice de saturação)");
    // A net radiation given as such has no short- and longwave parts.
    if (t.rns == 0.0f && t.rnl == 0.0f)
      lines.push_back("Rn = " + fixed2(t.rn) + " MJ/m2/dia, como escrita");
    else
      lines.push_back("Rn = " + fixed2(t.rn) + " MJ/m2/dia = Rns " + fixed2(t.rns) + " - Rnl " + fixed2(t.rnl) +
                      " (perda de onda longa)");
    // The test on Rso leaves out net radiation given as such, where Rso is 0. With FAO-56
    // coefficients, Rs 24 and Rso 20 give f = 1.35 x 1.2 - 0.35 = 1.27, more than the 1.00 of a
    // clear sky, so the longwave loss grows.
    if (t.rso > 0.0f && t.rs > t.rso)
      lines.push_back("Rs = " + fixed2(t.rs) + " acima de Rso = " + fixed2(t.rso) + " (céu limpo): f = " +
                      fixed2(t.cloudiness) + " multiplica Rnl");
  }
  // The caller's own wording wins; the values in the terms are used only when it is empty.
  std::string named = humidity;
  if (named.empty())
    named = t.hummin == 0.0f ? "HRméd " + readingText(t.hummax, {}, "%")
                             : "HRmax " + readingText(t.hummax, {}, nullptr) + " e HRmin " + readingText(t.hummin, {}, "%");
  lines.push_back("de Tmax " + fixed2(t.tmax) + " e Tmin " + fixed2(t.tmin) + " °C, " + named + ", U2 " + fixed2(t.u2) +
                  " m/s");
  return lines;
}

void showComputedRefusal(Runtime& rt, Et0Status status, const Et0MonTerms& terms, const std::string& detail,
                         const std::string& humidity) {
  showRefusalLines(rt, computedRefusalMessage(status, terms, humidity), detail);
}

// Both conditions matter: for any other refusal ET0MON does not fill `computed`, so its numbers
// would not belong to this day.
void showSlotWithoutEt0(Runtime& rt, Et0Status status, const std::string& when, int32_t ITEMPO,
                        const Et0MonTerms* computed, const std::string& humidity) {
  if (computed != nullptr && refusedForResult(status))
    showComputedRefusal(rt, status, *computed, when, humidity);
  else
    showRefusalLines(rt, et0StatusMessage(status, ITEMPO), when);
  rt.units.write(kScreenUnit, "(/, A)", std::string(kSlotWithoutEt0));
  ENTER(rt);
}

// The display works from an ET0_BELOW_ZERO, so a fresh one is filled with this single value. The
// lambda refers to the caller's `when`, and both it and the record end with this call.
void showNegativeEt0(Runtime& rt, float et0, const std::string& when, int32_t ITEMPO) {
  ET0_BELOW_ZERO b;
  b.ITEMPO = ITEMPO;
  b.note(et0, [&when] { return when; });
  showEt0BelowZero(rt, kNegativeEt0Title, "", b);
}

void writeNegativeEt0UnderResult(Runtime& rt, float et0) {
  ET0_BELOW_ZERO b;
  b.ITEMPO = kDailyStep;
  b.note(et0, [] { return std::string(); });
  writeEt0BelowZeroUnder(rt, kNegativeEt0Title, b);
}

// The figure comes from the same limit that doubtfulEt0 tests, so title and test cannot drift
// apart.
std::string doubtfulEt0Title() {
  return " ATENÇÃO ! ETo calculada superior a " + limitValueText(limits::kTypedEt0.highest) + " " +
         limits::kTypedEt0.unit + ": valor duvidoso";
}

float keptEt0(Runtime& rt, float et0, const std::string& when, int32_t ITEMPO) {
  if (et0 < 0.0f) {
    showNegativeEt0(rt, et0, when, ITEMPO);
    return et0AsTaken(et0);
  }
  if (doubtfulEt0(et0)) {
    const std::string title = doubtfulEt0Title();
    MENUT(rt, 3, 1, title, static_cast<int32_t>(title.size()), 1);
    rt.units.write(kScreenUnit,
                   "(/, A, /, 1X, 'ETo= ', F8.2, ' mm/dia: mantida nos ficheiros; verifique os dados e as unidades')",
                   when, et0);
    ENTER(rt);
  }
  return et0;
}

void EstimatesNote::add(const std::string& day, const std::vector<std::string>& head,
                        const std::vector<std::string>& lines, bool doubtful) {
  // An entry without decision lines is dropped whole, head included, and sets no flag, so it
  // cannot affect the title.
  if (lines.empty()) return;
  // Only the latest day is compared: a day that returns after another one opens a second group.
  // The two vectors grow together, so the same index names the same day in both.
  if (days_.empty() || days_.back() != day) {
    groups_.emplace_back();
    days_.push_back(day);
  }
  groups_.back().push_back(PagedEntry{head, lines});
  (doubtful ? doubtful_ : estimated_) = true;
}

// Flattens the groups in the order they were added and leaves the note as it was, so it can still
// be shown.
std::vector<std::string> EstimatesNote::lines() const {
  std::vector<std::string> all;
  for (const PagedGroup& group : groups_) {
    for (const PagedEntry& e : group) {
      all.insert(all.end(), e.head.begin(), e.head.end());
      all.insert(all.end(), e.lines.begin(), e.lines.end());
    }
  }
  return all;
}

void EstimatesNote::show(Runtime& rt, const std::string& fileName) const {
  if (groups_.empty()) return;
  // A note with groups has at least one flag set, so three titles cover it: only estimates, only
  // doubtful readings, or both.
  const std::string title = !doubtful_   ? "ATENÇÃO ! Valores em falta, estimados como a FAO-56 indica:"
                            : !estimated_ ? "ATENÇÃO ! Valores duvidosos, usados:"
                                          : "ATENÇÃO ! Valores em falta, estimados como a FAO-56 indica, e duvidosos:";
  // The heading is handed over as a function, so the pager decides when it is drawn.
  showPagedGroups(rt,
                  [&] {
                    MENUT(rt, 3, 1, title, static_cast<int32_t>(title.size()), 1);
                    if (!trimBlanks(fileName).empty())
                      rt.units.write(kScreenUnit, "(/, 1X, A)", std::string(trimBlanks(fileName)));
                  },
                  groups_);
}

}  // namespace zorval
