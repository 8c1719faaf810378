#include "databases/text_routines.h"

#include <algorithm>

#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr std::string_view kMonthsEnglish = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kMonthsPortuguese = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";

// The month (1 to 12) of a three-letter abbreviation, matched exactly; 0 for
// none.
int32_t monthOfAbbreviation(std::string_view letters) {
  for (int32_t m = 1; m <= 12; ++m) {
    const std::size_t at = static_cast<std::size_t>(m - 1) * 3;
    if (letters == kMonthsEnglish.substr(at, 3) || letters == kMonthsPortuguese.substr(at, 3)) return m;
  }
  return 0;
}

}  // namespace

void SEPARANOMES(std::string_view TEXTO, char CARSEP, std::span<std::string> results) {
  std::string text(TEXTO.substr(0, std::min(TEXTO.size(), kSplitTextLength)));
  text.resize(kSplitTextLength, ' ');
  std::size_t stored = 0;
  auto store = [&](std::string field) {
    // A text of more fields than results: the rest has nowhere to go.
    if (stored < results.size()) results[stored++] = std::move(field);
  };
  // Positions count from 0 here: `start` is where the current field begins.
  std::size_t start = text[0] == CARSEP ? 1 : 0;
  for (std::size_t j = 1; j < kSplitTextLength; ++j) {
    if (text[j] == CARSEP && text[j - 1] != CARSEP) {
      store(text.substr(start, j - start));
      start = j + 1;
    }
  }
  if (start < kSplitTextLength) {
    const std::string_view last = trimRight(std::string_view(text).substr(start));
    if (!last.empty()) store(std::string(last));
  }
}

bool readTwoCharacterNumber(Runtime& rt, std::string_view cell, int32_t& value) {
  const std::string head(cell.substr(0, std::min<std::size_t>(cell.size(), 2)));
  int32_t read = 0;
  if (rt.units.readFrom(head, "(I2)", read) != IoStatus::Ok) return false;
  value = read;
  return true;
}

void CONVERTDATAS(Runtime& rt, std::string_view DATA, int32_t& IDIA, int32_t& IMES) {
  const std::string date = fitField(DATA, 6);
  int32_t day = 0;
  const bool dayRead = readTwoCharacterNumber(rt, date, day);
  const int32_t month = monthOfAbbreviation(std::string_view(date).substr(3, 3));
  if (!dayRead || month == 0) {
    // A date that cannot be read is the cell's fault, not a reason to stop:
    // the caller gets no date.
    SALTA(rt);
    rt.units.write(kScreenUnit, "(1X, 'ERRRO Não consegui converter a data ', A6)", date);
    ENTER(rt);
    IDIA = 0;
    IMES = 0;
    return;
  }
  IDIA = day;
  IMES = month;
}

}  // namespace zorval
