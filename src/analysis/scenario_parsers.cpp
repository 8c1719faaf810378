/*
 * Turns text lines into fields and a ten-day table into text. Both splitters cut the line to 100
 * characters and drop trailing blanks before they look for separators, so the last field ends
 * where the trimmed line does. The numeric one puts each field through the character test before
 * converting it. Nothing is kept between calls except the read position of the caller's unit.
 */
#include "analysis/scenario_parsers.h"

#include <algorithm>
#include <string>

#include "common/calendar.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// The scenario reader in scenarios.cpp uses the same unit number, so this table must not be
// written while that file is open.
constexpr int32_t kMatrixUnit = 88;
constexpr std::size_t kLineLength = 100;
constexpr std::size_t kNameLength = 80;
constexpr std::size_t kAuxLength = 8;
constexpr std::size_t kTestedLength = 10;
constexpr std::size_t kFieldTextLength = 10;
// The value of a field that is not a number.
constexpr float kNotANumber = -999.9f;

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A line up to its last non-blank character: a TAB at its end still closes a field.
std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

IoStatus ESCREVE_MATRIZT(Runtime& rt, const ScenarioTable& TCONSUM, int32_t NANOS, const ScenarioYears& ANO,
                         int32_t K) {
  if (K <= 0) return IoStatus::Ok;
  const std::string name = "Tmatriz_" + std::to_string(K) + ".txt";
  if (rt.units.open(kMatrixUnit, name, FileStatus::Replace) != IoStatus::Ok) return IoStatus::Error;
  const std::string tab = "\t";
  for (int32_t y = 1; y <= NANOS; ++y) {
    rt.units.write(kMatrixUnit, "(I4)", ANO(y));
    // Each row takes every third column of the table: d = 2 gives columns 2, 5, 8 and so on up to
    // 35.
    for (int32_t d = 1; d <= 3; ++d) {
      FArray<float, 12> row{};
      for (int32_t m = 1; m <= 12; ++m) row(m) = TCONSUM(y, tenDayIndex(m, d));
      rt.units.write(kMatrixUnit,
                     "(12(F7.1, A1))", row(1), tab, row(2), tab, row(3), tab, row(4), tab, row(5), tab, row(6), tab,
                     row(7), tab, row(8), tab, row(9), tab, row(10), tab, row(11), tab, row(12), tab);
    }
  }
  return rt.units.close(kMatrixUnit);
}

int32_t TESTA_ELEM(const std::string& AUX, int32_t N) {
  // Padding to ten characters keeps the index in range when N exceeds the text; a padding blank
  // that is reached gives 1.
  const std::string text = fitField(AUX, kTestedLength);
  const int32_t n = std::clamp<int32_t>(N, 0, static_cast<int32_t>(kTestedLength));
  for (int32_t i = 0; i < n; ++i)
    if (!isDigitOrPoint(text[static_cast<std::size_t>(i)])) return 1;
  return 0;
}

void LELINHACEN(const std::string& LINHA, std::string& name, FArray<std::string, 10>& AUXCAR, int32_t& length) {
  const std::string_view line = withoutTrailingBlanks(std::string_view(LINHA).substr(0, kLineLength));
  length = static_cast<int32_t>(line.size());
  for (auto& aux : AUXCAR) aux = std::string(kAuxLength, ' ');
  std::size_t tab = line.find('\t');
  name = fitField(line.substr(0, tab), kNameLength);
  int32_t k = 0;
  // "A", TAB, "B", TAB gives the name A, AUXCAR(1) = B and a blank AUXCAR(2), since the closing
  // TAB starts an empty field.
  while (tab != std::string_view::npos && k < 10) {
    const std::size_t next = line.find('\t', tab + 1);
    const std::size_t end = next == std::string_view::npos ? line.size() : next;
    AUXCAR(++k) = fitField(line.substr(tab + 1, end - tab - 1), kAuxLength);
    tab = next;
  }
}

IoStatus LELINHAPRO(Runtime& rt, int32_t unit, int32_t N, std::span<float> values, std::span<std::string> VCAR,
                    char CARSEP) {
  std::string record;
  const IoStatus status = rt.units.readRecord(unit, record);
  if (status != IoStatus::Ok) return status;
  const std::string_view line =
      withoutTrailingBlanks(std::string_view(record).substr(0, std::min(record.size(), kLineLength)));
  const int32_t room = std::min<int32_t>(N, static_cast<int32_t>(std::min(values.size(), VCAR.size())));
  std::size_t start = 0;
  for (int32_t i = 0; i < room; ++i) {
    const std::size_t sep = line.find(CARSEP, start);
    const std::size_t end = sep == std::string_view::npos ? line.size() : sep;
    // Only the stored text is cut; the next field still starts after the separator, so the excess
    // is skipped.
    const std::string text(line.substr(start, std::min(end - start, kFieldTextLength)));
    VCAR[static_cast<std::size_t>(i)] = text;
    // Trailing blanks are left out of the test, but a leading blank or a minus sign still fails
    // it.
    const int32_t tested = static_cast<int32_t>(withoutTrailingBlanks(text).size());
    float value = kNotANumber;
    // Text with two points passes the test without being a number, so a failed read restores the
    // mark.
    if (TESTA_ELEM(text, tested) == 0 && rt.units.readFrom(fitField(text, kFieldTextLength), "(F10.1)", value) != IoStatus::Ok)
      value = kNotANumber;
    values[static_cast<std::size_t>(i)] = value;
    // Slots after the last field keep what the caller had in them.
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return IoStatus::Ok;
}

}  // namespace zorval
