#include "common/et0_below_zero.h"

#include <cstdio>

#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"

namespace zorval {

namespace {

std::string monthYear(int32_t month, int32_t year) {
  char text[24];
  std::snprintf(text, sizeof text, "%02d/%04d", month, year);
  return text;
}

}  // namespace

std::string dewLine(int32_t ITEMPO) {
  const char* slot = ITEMPO == kMonthlyStep ? "do mês" : ITEMPO == kTenDayStep ? "do decêndio" : "do dia";
  return std::string(" Orvalho ou geada: a relva não perde água; a ET0 ") + slot + " é 0.";
}

std::string climateSlotText(int32_t ITEMPO, int32_t row, int32_t month, int32_t year) {
  if (ITEMPO == kMonthlyStep) return "Mês " + monthYear(month, year);
  if (ITEMPO == kTenDayStep) return std::to_string(row) + "º decêndio de " + monthYear(month, year);
  char day[8];
  std::snprintf(day, sizeof day, "%02d/", row);
  return "Dia " + std::string(day) + monthYear(month, year);
}

std::vector<std::string> et0BelowZeroLines(const ET0_BELOW_ZERO& b) {
  std::vector<std::string> lines;
  if (b.count == 0) return lines;
  // Two decimals, as the report block shows ET0; a value they would show as
  // -0.00 with the decimals that tell it from 0.
  char value[48];
  const double lowest = b.lowest;
  const int decimals = lowest > -0.005 ? 3 : 2;
  std::snprintf(value, sizeof value, " ETo= %8.*f mm/dia", decimals, lowest);
  // A value whose day stands above the lines (the one-day screen) has no
  // line of its own for it.
  const bool when = !trimRight(b.lowestWhen).empty();
  if (b.count == 1) {
    if (when) lines.push_back(b.lowestWhen);
    lines.push_back(std::string(value) + ": tomada como 0.00");
  } else {
    lines.push_back(" " + std::to_string(b.count) + " valores abaixo de 0, cada um tomado como 0.00; o mais baixo:");
    if (when) lines.push_back(b.lowestWhen);
    lines.push_back(value);
  }
  lines.push_back(dewLine(b.ITEMPO));
  return lines;
}

void showEt0BelowZero(Runtime& rt, const std::string& title, const std::string& fileName, const ET0_BELOW_ZERO& b) {
  if (b.count == 0) return;
  MENUT(rt, 3, 1, title, static_cast<int32_t>(title.size()), 1);
  // The lines start on the row under the title, or one row under the file's
  // name.
  const bool named = !trimRight(fileName).empty();
  if (named) rt.units.write(kScreenUnit, "(/, 1X, A)", std::string(trimRight(fileName)));
  const std::vector<std::string> lines = et0BelowZeroLines(b);
  for (std::size_t i = 0; i < lines.size(); ++i) rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", lines[i]);
  ENTER(rt);
}

void writeEt0BelowZeroUnder(Runtime& rt, const std::string& title, const ET0_BELOW_ZERO& b) {
  if (b.count == 0) return;
  rt.units.write(kScreenUnit, "(/, A)", title);
  for (const std::string& line : et0BelowZeroLines(b)) rt.units.write(kScreenUnit, "(A)", line);
}

void showEt0BelowZeroOncePerRun(Runtime& rt, const std::string& title, const std::string& fileName,
                                const ET0_BELOW_ZERO& b, ET0_NAMED& named) {
  ET0_BELOW_ZERO fresh;
  fresh.ITEMPO = b.ITEMPO;
  // A period is named by its place alone: the copy of a file holds its
  // values with two decimals, which may not be the digits the file holds.
  for (const auto& v : b.each)
    if (!named.contains(v.first)) fresh.note(v.second, [&v] { return v.first; });
  for (const auto& v : fresh.each) named.insert(v.first);
  showEt0BelowZero(rt, title, fileName, fresh);
}

void showSeasonEt0BelowZero(Runtime& rt, const ET0_BELOW_ZERO_HELD& held, int32_t first1, int32_t last1,
                            int32_t first2, int32_t last2, ET0_NAMED& named) {
  if (!held.held) return;
  ET0_BELOW_ZERO season;
  season.ITEMPO = held.values.ITEMPO;
  for (std::size_t i = 0; i < held.values.each.size(); ++i) {
    const int32_t k = i < held.values.positions.size() ? held.values.positions[i] : 0;
    if ((k >= first1 && k <= last1) || (k >= first2 && k <= last2)) {
      const auto& v = held.values.each[i];
      season.note(v.second, [&v] { return v.first; }, k);
    }
  }
  showEt0BelowZeroOncePerRun(rt, kEt0BelowZeroFileTitle, held.fileName, season, named);
}

}  // namespace zorval
