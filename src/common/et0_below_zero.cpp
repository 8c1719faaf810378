#include "common/et0_below_zero.h"

#include <algorithm>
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

// A value below 0 as the notes show it: two decimals, as the report block
// shows ET0, and three for a value two would show as -0.00, so that it is
// told from 0.
std::string et0ValueText(float et0) {
  char value[48];
  const double v = et0;
  std::snprintf(value, sizeof value, " ETo= %8.*f mm/dia", v > -0.005 ? 3 : 2, v);
  return value;
}

void writeNoteHead(Runtime& rt, const std::string& title, const std::string& fileName) {
  MENUT(rt, 3, 1, title, static_cast<int32_t>(title.size()), 1);
  if (!trimRight(fileName).empty()) rt.units.write(kScreenUnit, "(/, 1X, A)", std::string(trimRight(fileName)));
}

// The note on cleared screens: the title, the file's name when not blank,
// the lines from the row under them, as many screens as the lines take, and
// the pause after each.
void showNote(Runtime& rt, const std::string& title, const std::string& fileName,
              const std::vector<std::string>& lines) {
  showPaged(rt, [&] { writeNoteHead(rt, title, fileName); }, lines);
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
  const std::string value = et0ValueText(b.lowest);
  // A value whose day stands above the lines (the one-day screen) has no
  // line of its own for it.
  const bool when = !trimRight(b.lowestWhen).empty();
  if (b.count == 1) {
    if (when) lines.push_back(b.lowestWhen);
    lines.push_back(value + ": tomada como 0.00");
  } else {
    lines.push_back(" " + std::to_string(b.count) + " valores abaixo de 0, cada um tomado como 0.00; o mais baixo:");
    if (when) lines.push_back(b.lowestWhen);
    lines.push_back(value);
  }
  lines.push_back(dewLine(b.ITEMPO));
  return lines;
}

std::vector<std::string> seasonEt0BelowZeroLines(const ET0_BELOW_ZERO& b) {
  if (b.count < 2) return et0BelowZeroLines(b);
  std::vector<std::string> lines;
  lines.push_back(" " + std::to_string(b.count) + " valores abaixo de 0:");
  for (const auto& [when, et0] : b.each) lines.push_back(when + "  " + et0ValueText(et0));
  lines.push_back(" Cada um tomado como 0.00.");
  lines.push_back(dewLine(b.ITEMPO));
  return lines;
}

void showEt0BelowZero(Runtime& rt, const std::string& title, const std::string& fileName, const ET0_BELOW_ZERO& b) {
  if (b.count == 0) return;
  showNote(rt, title, fileName, et0BelowZeroLines(b));
}

void writeEt0BelowZeroUnder(Runtime& rt, const std::string& title, const ET0_BELOW_ZERO& b) {
  if (b.count == 0) return;
  rt.units.write(kScreenUnit, "(/, A)", title);
  for (const std::string& line : et0BelowZeroLines(b)) rt.units.write(kScreenUnit, "(A)", line);
}

namespace {

// The values of `b` not in `named` yet, which are then added to it.
ET0_BELOW_ZERO notNamedYet(const ET0_BELOW_ZERO& b, ET0_NAMED& named) {
  ET0_BELOW_ZERO fresh;
  fresh.ITEMPO = b.ITEMPO;
  // A period is named by its place alone: the copy of a file holds its
  // values with two decimals, which may not be the digits the file holds.
  for (const auto& v : b.each)
    if (!named.contains(v.first)) fresh.note(v.second, [&v] { return v.first; });
  for (const auto& v : fresh.each) named.insert(v.first);
  return fresh;
}

}  // namespace

void showEt0BelowZeroOncePerRun(Runtime& rt, const std::string& title, const std::string& fileName,
                                const ET0_BELOW_ZERO& b, ET0_NAMED& named) {
  showEt0BelowZero(rt, title, fileName, notNamedYet(b, named));
}

void showSeasonEt0BelowZero(Runtime& rt, const ET0_BELOW_ZERO_HELD& held, int32_t first1, int32_t last1,
                            int32_t first2, int32_t last2, ET0_NAMED& named) {
  if (!held.held) return;
  // The values in the order of the season's periods: a daily file is read a
  // day of every month at a time, and a season across the year's end starts
  // in the middle of its file.
  std::vector<std::pair<int32_t, std::size_t>> taken;  // place in the series, index in `each`
  for (std::size_t i = 0; i < held.values.each.size(); ++i) {
    const int32_t k = i < held.values.positions.size() ? held.values.positions[i] : 0;
    if ((k >= first1 && k <= last1) || (k >= first2 && k <= last2)) taken.emplace_back(k, i);
  }
  std::stable_sort(taken.begin(), taken.end());
  ET0_BELOW_ZERO season;
  season.ITEMPO = held.values.ITEMPO;
  for (const auto& [k, i] : taken) {
    const auto& v = held.values.each[i];
    season.note(v.second, [&v] { return v.first; }, k);
  }
  // Each value the season takes as 0 is named by its day or period, however
  // many a cold winter holds.
  const ET0_BELOW_ZERO fresh = notNamedYet(season, named);
  if (fresh.count == 0) return;
  showNote(rt, kEt0BelowZeroFileTitle, held.fileName, seasonEt0BelowZeroLines(fresh));
}

}  // namespace zorval
