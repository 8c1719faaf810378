#include "databases/crop_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "common/calendar.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "common/dates.h"
#include "crop_soil/crop_file_records.h"
#include "crop_soil/crop_value_checks.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

// The labels the record errors show, by the line of the record.
constexpr std::array<const char*, 8> CULTURAS_CAMPO{{
    "Data de sementeira(dia e mês col #s",
    "Fases",
    "Dias após sementeira (fases)",
    "Fracção facilmente utilizável",
    "Profundidade radicular",
    "Dias após sementeira (valores de kc",
    "Coeficiente cultural",
    "Coef. sensibilidade hídrica (ky)",
}};

// Days in the twelve months from the sowing month on, whichever it is.
constexpr int32_t kYearDays = kCommonYearDays;

// A day value of a whole year is taken as the last day of a 364-day season.
float capAtYearEnd(float days) {
  return days == static_cast<float>(kYearDays) ? static_cast<float>(kYearDays - 1) : days;
}

// The place of a date after sowing, counted in days from the first of the
// sowing month (the sowing date is its day of the month): N = whole part of
// (days - 1), the sowing day plus N.
int32_t dayFromSowingMonth(float days, int32_t IDSEM) {
  // Any value past two years is as far out of the crop's year as any other,
  // and stays a whole number that fits.
  constexpr float kFarOut = 2.0f * kYearDays;
  return IDSEM + static_cast<int32_t>(std::trunc(std::min(days, kFarOut) - 1.0f));
}

// The 8 lines of one record. Lines 6 and 7 hold the Kc points; kept on the
// heap, as they run to 376 cells each.
struct CROP_RECORD {
  FArray<STAGE_LINE, 5> head{};  // lines 1 to 5
  DATABASE_LINE<kKcLineCells> kcDays{};
  DATABASE_LINE<kKcLineCells> kcValues{};
  STAGE_LINE ky{};
};

enum class RecordRead { Whole, EndOfDatabase };

// Reads the 8 lines of a record; a record that the file does not finish, a
// line without cells, a read error or a blank crop code end the database.
RecordRead readRecord(Runtime& rt, CROP_RECORD& r) {
  for (int32_t line = 1; line <= 5; ++line) {
    if (readDatabaseLine(rt, r.head(line)) != kLineRead) return RecordRead::EndOfDatabase;
    if (line == 1 && trimRight(r.head(1).T(1)).empty()) return RecordRead::EndOfDatabase;
  }
  if (readDatabaseLine(rt, r.kcDays) != kLineRead) return RecordRead::EndOfDatabase;
  if (readDatabaseLine(rt, r.kcValues) != kLineRead) return RecordRead::EndOfDatabase;
  if (readDatabaseLine(rt, r.ky) != kLineRead) return RecordRead::EndOfDatabase;
  return RecordRead::Whole;
}

// A stage letter other than A to F: the crop cannot be read, and the
// program stops.
[[noreturn]] void stopOnStageLetter(Runtime& rt, const std::string& code) {
  // On a screen of its own: the menu may still stand where it is written.
  SALTA(rt);
  rt.units.write(kScreenUnit, "(1X, 'Erro na identificação das fases da cultura', /, 1X, A98)",
                 fitField(code, kCodeLength));
  throw ProgramStop(kCropDatabaseStop);
}

// The number of days after sowing the date message shows: the whole part of
// days - 1; a value no field holds shows as asterisks.
int32_t daysShown(float days) {
  constexpr float kTooMany = 1.0e6f;
  return static_cast<int32_t>(std::trunc(std::min(days, kTooMany) - 1.0f));
}

// The date `days` after sowing; a date more than twelve months past the
// sowing month stops the program.
void dateAfterSowing(Runtime& rt, const std::string& code, float days, int32_t IDSEM, int32_t IMSEM, int32_t& day,
                     int32_t& month) {
  if (CRIADATAS(days, IDSEM, IMSEM, day, month)) return;
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(1X, 'Não consegui encontrar a data correspondente a ', I3, /, 1X, "
                 "'dias após a sementeira na cultuta', /, 1X, A98)",
                 daysShown(days), fitField(code, kCodeLength));
  throw ProgramStop(kCropDatabaseStop);
}

// A record's fault: the line it is in, and the line that names the value
// and why it is refused.
struct RecordFault {
  int32_t field = 0;
  std::string why;
};

constexpr PhysicalLimit kSowingDay{"Dia da sementeira", "", 1.0f, 31.0f, "é um dia do mês"};
constexpr PhysicalLimit kSowingMonth{"Mês da sementeira", "", 1.0f, 12.0f, "é um mês do ano"};
// At the second point a Kc above 2 is taken for the parameters of the
// automatic initial-stage Kc written with a first Kc that is not negative.
constexpr PhysicalLimit kSecondKc{"Kc do 2º ponto", "", 0.0f, 2.0f, "acima só com o 1º Kc negativo"};
// The least p (%) and root depth (m) of a stage the record may give.
constexpr float kLeastP = 0.01f;
constexpr float kLeastRootDepth = 0.01f;

// The reason a sowing date cannot be used; empty when it can.
std::string sowingFault(float day, float month) {
  if (!withinLimit(kSowingDay, day)) return limitReason(kSowingDay, day);
  if (!withinLimit(kSowingMonth, month)) return limitReason(kSowingMonth, month);
  return {};
}

// A day of a stage or of a Kc point, named in the reason lines.
std::string stageNamed(char letter) { return "Fase " + std::string(1, letter) + ": "; }
std::string kcPointNamed(int32_t k) { return "Ponto de Kc " + std::to_string(k) + ": "; }

// A date a year or more after the first of the sowing month, or on the day of
// the date before it, would read back as another season.
std::string placeReason(float days, int32_t place, int32_t previousPlace, int32_t IDSEM) {
  const std::string value = limitValueText(days) + " dias após a sementeira";
  if (place <= previousPlace) return value + ": no mesmo dia da data anterior ou antes";
  return value + " passam de " + std::to_string(kYearDays - IDSEM + 1) + ": um ano desde o início do mês";
}

void showRecordError(Runtime& rt, const std::string& NOMBASE, const std::string& code, const RecordFault& fault) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, /, /, 'ERRO !!! NA BASE DE DADOS DAS CULTURAS:', /, 1X, A80, /, /, 1X, 'Na cultura:', /, "
                 "1X, A80, /, /, 1X, 'No campo', /, 1X, A35)",
                 fitField(NOMBASE, kFileNameLength), fitField(code, kFileNameLength),
                 fitField(CULTURAS_CAMPO.at(static_cast<std::size_t>(fault.field - 1)), 35));
  if (!fault.why.empty()) rt.units.write(kScreenUnit, "(/, 1X, A)", fault.why);
  ENTER(rt);
}

// The values that no crop file may hold, as its reader checks them: a record
// that gives one writes no file a run could read.
RecordFault valuePastLimits(const CROP_FILE_DATA& crop) {
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    if (!pWithinLimits(crop.RFU(i))) return {kFieldP, pReason(crop.FASE(i), crop.RFU(i))};
    if (std::string why = rootDepthLimitFault(crop.FASE(i), crop.PROFRA(i)); !why.empty())
      return {kFieldRootDepth, std::move(why)};
  }
  // A negative first Kc holds minus Pmi, and the second Ndc, a number of days.
  if (std::string why = kcValuesFault(slice(crop.RKC, 1, crop.NKC), crop.RKC(1) < 0.0f); !why.empty())
    return {kFieldKc, std::move(why)};
  if (std::string why = kyFault(crop.RKY); !why.empty()) return {kFieldKy, std::move(why)};
  return {};
}

// Checks a record sown on IDSEM/IMSEM (day 1 to 31, month 1 to 12, the day
// not compared with its month) and fills the crop it gives, whose code is
// set; no field when it passes, else the field code of the first fault and
// its reason. A stage letter that is not A to F, or a date more than twelve
// months after the sowing month, stops the program.
RecordFault checkRecord(Runtime& rt, CROP_RECORD& r, int32_t IDSEM, int32_t IMSEM, CROP_FILE_DATA& crop) {
  int32_t IMUDA = 0;
  MUDA_FASES(r.head(2), IMUDA);
  for (int32_t cell = 2; cell <= 7; ++cell) {
    const std::string& text = r.head(2).T(cell);
    if (trimRight(text).empty()) continue;
    crop.FASE(++crop.NFASE) = text.front();
  }
  // Without a stage there is no season at all. A single stage goes on: its
  // Kc curve ends on the sowing date and fails with the Kc dates.
  if (crop.NFASE == 0) return {kFieldStages, "Nenhuma letra de fase (A a F)"};
  if (IMUDA == 1)
    for (int32_t line = 3; line <= 5; ++line) MUDA_NUMEROS(crop.FASE, crop.NFASE, r.head(line));

  FArray<float, 6> VDIAS{};
  if (!LINFASE(crop.FASE, crop.NFASE, r.head(3), 1, VDIAS)) stopOnStageLetter(rt, crop.code);
  if (!LINFASE(crop.FASE, crop.NFASE, r.head(4), 1, crop.RFU)) stopOnStageLetter(rt, crop.code);
  if (!LINFASE(crop.FASE, crop.NFASE, r.head(5), 1, crop.PROFRA)) stopOnStageLetter(rt, crop.code);
  for (int32_t i = 1; i <= crop.NFASE; ++i)
    if (crop.RFU(i) > 0.0f && crop.RFU(i) < 1.0f) crop.RFU(i) *= 100.0f;
  crop.RKY = r.ky.V(2);

  // Stage dates: each after the one before. A date is also refused when it
  // shares its day with the stage before, or falls a year or more after the
  // first of the sowing month: the file, written day and month only, would
  // read back as another season.
  crop.IDF(1) = IDSEM;
  crop.IMF(1) = IMSEM;
  float previousDays = 0.0f;
  int32_t previousPlace = IDSEM;
  for (int32_t i = 2; i <= crop.NFASE; ++i) {
    VDIAS(i) = capAtYearEnd(VDIAS(i));
    const std::string stage = stageNamed(crop.FASE(i));
    if (VDIAS(i) <= std::trunc(previousDays))
      return {kFieldStageDays, stage + limitValueText(VDIAS(i)) + " dias após a sementeira: a fase anterior vai em " +
                                   limitValueText(std::trunc(previousDays))};
    if (!withinLimit(limits::kDaysAfterSowing, VDIAS(i)))
      return {kFieldStageDays, stage + limitReason(limits::kDaysAfterSowing, VDIAS(i))};
    dateAfterSowing(rt, crop.code, VDIAS(i), IDSEM, IMSEM, crop.IDF(i), crop.IMF(i));
    const int32_t place = dayFromSowingMonth(VDIAS(i), IDSEM);
    if (place <= previousPlace || place > kYearDays)
      return {kFieldStageDays, stage + placeReason(VDIAS(i), place, previousPlace, IDSEM)};
    previousDays = VDIAS(i);
    previousPlace = place;
  }

  // Kc points: the sowing date, then every day value above 0 until the first
  // that is not.
  FArray<float, kKcLineCells> kcDays{};
  FArray<int32_t, kKcLineCells> kcPlace{};
  crop.NKC = 1;
  crop.IDKC(1) = IDSEM;
  crop.IMKC(1) = IMSEM;
  crop.RKC(1) = r.kcValues.V(2);
  kcDays(1) = r.kcDays.V(2);
  kcPlace(1) = IDSEM;
  for (int32_t cell = 3; cell <= static_cast<int32_t>(kKcLineCells) && r.kcDays.V(cell) > 0.0f; ++cell) {
    const int32_t k = ++crop.NKC;
    kcDays(k) = capAtYearEnd(r.kcDays.V(cell));
    if (!withinLimit(limits::kDaysAfterSowing, kcDays(k)))
      return {kFieldKcDays, kcPointNamed(k) + limitReason(limits::kDaysAfterSowing, kcDays(k))};
    dateAfterSowing(rt, crop.code, kcDays(k), IDSEM, IMSEM, crop.IDKC(k), crop.IMKC(k));
    // A date a year or more after the first of the sowing month is refused
    // below, with the other Kc dates.
    kcPlace(k) = dayFromSowingMonth(kcDays(k), IDSEM);
    crop.RKC(k) = r.kcValues.V(cell);
  }
  // The Kc curve ends on the last stage date.
  if (kcDays(crop.NKC) != VDIAS(crop.NFASE)) {
    crop.IDKC(crop.NKC) = crop.IDF(crop.NFASE);
    crop.IMKC(crop.NKC) = crop.IMF(crop.NFASE);
    kcPlace(crop.NKC) = previousPlace;
  }

  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    if (crop.IDF(i) <= 0 || crop.IMF(i) <= 0)
      return {kFieldStageDays, stageNamed(crop.FASE(i)) + "data " + dayMonthText(crop.IDF(i), crop.IMF(i)) + " impossível"};
    if (!(crop.RFU(i) >= kLeastP)) return {kFieldP, pReason(crop.FASE(i), crop.RFU(i))};
    if (!(crop.PROFRA(i) >= kLeastRootDepth)) {
      std::string why = negativeRootDepthFault(crop.FASE(i), crop.PROFRA(i));
      if (why.empty())
        why = stageNamed(crop.FASE(i)) + "Profundidade das raízes = " + limitValueText(crop.PROFRA(i)) +
              " m abaixo de " + limitValueText(kLeastRootDepth) + " m";
      return {kFieldRootDepth, std::move(why)};
    }
  }
  if (crop.NKC < 2) return {kFieldKcDays, "Só o ponto de Kc da sementeira: a curva precisa de 2 pontos"};
  for (int32_t k = 1; k <= crop.NKC; ++k) {
    if (k >= 2 && (kcPlace(k) <= kcPlace(k - 1) || kcPlace(k) > kYearDays))
      return {kFieldKcDays, kcPointNamed(k) + placeReason(kcDays(k), kcPlace(k), kcPlace(k - 1), IDSEM)};
    if (crop.IDKC(k) < 1 || crop.IDKC(k) > 31 || crop.IMKC(k) < 1 || crop.IMKC(k) > 12)
      return {kFieldKcDays, kcPointNamed(k) + "data " + dayMonthText(crop.IDKC(k), crop.IMKC(k)) + " impossível"};
  }
  // A negative first Kc, down to -50, asks for the automatic initial-stage
  // Kc: the first value is minus Pmi and the second Ndc, as a run reads them,
  // and the second passes whatever it is. A first value of 0 is a Kc for a
  // run, so the second is one too.
  const float first = crop.RKC(1), second = crop.RKC(2);
  if (first < kLowestAutomaticKc)
    return {kFieldKc, "Kc do 1º ponto = " + limitValueText(first) + " abaixo de " + limitValueText(kLowestAutomaticKc) +
                          ": menos a precipitação mínima do Kc inicial automático"};
  if (first >= 0.0f && !withinLimit(kSecondKc, second)) return {kFieldKc, limitReason(kSecondKc, second)};
  for (int32_t k = 3; k <= crop.NKC; ++k)
    if (crop.RKC(k) < 0.0f) return {kFieldKc, limitReason(limits::kKc, crop.RKC(k))};
  if (crop.RKY < 0.0f) return {kFieldKy, kyFault(crop.RKY)};
  return {};
}

// The record's checks, then the limits of the crop file's reader.
RecordFault buildCrop(Runtime& rt, CROP_RECORD& r, int32_t IDSEM, int32_t IMSEM, CROP_FILE_DATA& crop) {
  if (RecordFault fault = checkRecord(rt, r, IDSEM, IMSEM, crop); fault.field != 0) return fault;
  return valuePastLimits(crop);
}

// The crop file as the conversion writes it: its header (kind 1, the number
// of stages, the letters), every value of a row in one record, and the Kc
// section on given days (code 2, the number of days); dates as the dialogues
// write them.
constexpr const char* kHeaderLayout = "(4X, '1', I5, 6(4X, A1))";
constexpr const char* kRowLayout = "(100F7.2)";
constexpr const char* kGivenDaysCodeLayout = "(4X, '2')";
constexpr const char* kCountLayout = "(I5)";

}  // namespace

void MUDA_FASES(STAGE_LINE& line, int32_t& IMUDA) {
  IMUDA = 0;
  STAGE_LINE moved = line;
  for (int32_t cell = 3; cell <= 8; ++cell) {
    moved.T(cell).clear();
    moved.V(cell) = kCellLeadingEmpty;
  }
  for (int32_t cell = 3; cell <= 7; ++cell) {
    const std::string_view text = trimRight(line.T(cell));
    if (text.size() != 1 || text[0] < 'B' || text[0] > 'F') continue;
    const int32_t to = text[0] - 'B' + 3;
    moved.T(to) = line.T(cell);
    moved.V(to) = line.V(cell);
    if (to != cell) IMUDA = 1;
  }
  for (int32_t cell = 3; cell <= 8; ++cell) {
    line.T(cell) = moved.T(cell);
    line.V(cell) = moved.V(cell);
  }
}

void MUDA_NUMEROS(const FArray<char, 6>& FASE, int32_t NFASE, STAGE_LINE& line) {
  STAGE_LINE moved = line;
  for (int32_t cell = 3; cell <= 7; ++cell) {
    moved.T(cell).clear();
    moved.V(cell) = kCellLeadingEmpty;
  }
  for (int32_t j = 2; j <= NFASE; ++j) {
    const char letter = FASE(j);
    if (letter < 'B' || letter > 'F') continue;
    const int32_t to = letter - 'B' + 3;
    moved.T(to) = line.T(j + 1);
    moved.V(to) = line.V(j + 1);
  }
  for (int32_t cell = 2; cell <= 7; ++cell) {
    line.T(cell) = moved.T(cell);
    line.V(cell) = moved.V(cell);
  }
}

bool LINFASE(const FArray<char, 6>& FASE, int32_t NFASE, const STAGE_LINE& line, int32_t offset,
             FArray<float, 6>& result) {
  for (int32_t i = 1; i <= NFASE; ++i) {
    char letter = FASE(i);
    if (letter >= 'a' && letter <= 'f') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'F') return false;
    result(i) = line.V(offset + (letter - 'A') + 1);
  }
  return true;
}

bool CRIADATAS(float days, int32_t IDSEM, int32_t IMSEM, int32_t& day, int32_t& month) {
  // February always has 28 days here, so that a date falls on the same day
  // in every year.
  const int32_t T = dayFromSowingMonth(days, IDSEM);
  int32_t sum = commonYearMonth(IMSEM);
  if (T <= sum) {
    day = T;
    month = IMSEM;
    return true;
  }
  int32_t m = IMSEM;
  for (int32_t walked = 1; walked <= 12; ++walked) {
    const int32_t before = sum;
    m = wrapMonth(m + 1);
    sum += commonYearMonth(m);
    if (sum >= T) {
      day = T - before;
      month = m;
      return true;
    }
  }
  return false;
}

bool CONSTROI_CUL(Runtime& rt, const CROP_FILE_DATA& crop, std::string& NOMFIC) {
  NOMFIC = LIMPAM(std::string_view(crop.code).substr(0, kCodeLength), "CUL");
  std::vector<std::string> letters;
  for (int32_t i = 1; i <= crop.NFASE; ++i) letters.emplace_back(1, crop.FASE(i));
  return writeDataFileWhole(rt, kCropWriteUnit, NOMFIC, [&](int32_t unit) {
    Units& u = rt.units;
    IoStatus st = u.write(unit, kHeaderLayout, crop.NFASE, letters);
    for (int32_t i = 1; st == IoStatus::Ok && i <= crop.NFASE; ++i)
      st = u.write(unit, kCropDateLayout, crop.IDF(i), crop.IMF(i));
    if (st == IoStatus::Ok) st = u.write(unit, kRowLayout, slice(crop.RFU, 1, crop.NFASE));
    if (st == IoStatus::Ok) st = u.write(unit, kRowLayout, slice(crop.PROFRA, 1, crop.NFASE));
    if (st == IoStatus::Ok) st = u.write(unit, kRowLayout, crop.RKY);
    if (st == IoStatus::Ok) st = u.write(unit, kGivenDaysCodeLayout);
    if (st == IoStatus::Ok) st = u.write(unit, kCountLayout, crop.NKC);
    for (int32_t k = 1; st == IoStatus::Ok && k <= crop.NKC; ++k)
      st = u.write(unit, kCropDateLayout, crop.IDKC(k), crop.IMKC(k));
    if (st == IoStatus::Ok) st = u.write(unit, kRowLayout, slice(crop.RKC, 1, crop.NKC));
    return st;
  });
}

void LEBASECULTURAS(Runtime& rt, const std::string& NOMBASE, CROP_NAME_LIST& names, MADE_FILES& made, int32_t&) {
  names.count = 0;
  if (!openDatabase(rt, NOMBASE)) return;
  auto record = std::make_unique<CROP_RECORD>();
  auto crop = std::make_unique<CROP_FILE_DATA>();
  // Every pass reads a whole record of the database, or ends it.
  while (true) {
    *record = {};
    if (readRecord(rt, *record) != RecordRead::Whole) break;
    *crop = {};
    crop->code = std::string(trimRight(record->head(1).T(1)));
    if (codeLeavesFolder(crop->code)) {
      showCodeLeavesFolder(rt, NOMBASE, crop->code);
      continue;
    }
    const STAGE_LINE& sowing = record->head(1);
    if (std::string why = sowingFault(sowing.V(3), sowing.V(4)); !why.empty()) {
      showRecordError(rt, NOMBASE, crop->code, {kFieldSowing, std::move(why)});
      continue;
    }
    const int32_t IDSEM = static_cast<int32_t>(sowing.V(3));
    const int32_t IMSEM = static_cast<int32_t>(sowing.V(4));
    if (const RecordFault fault = buildCrop(rt, *record, IDSEM, IMSEM, *crop); fault.field != 0) {
      showRecordError(rt, NOMBASE, crop->code, fault);
      continue;
    }
    std::string NOMFIC;
    if (!CONSTROI_CUL(rt, *crop, NOMFIC)) {
      showFileNotCreated(rt, NOMFIC);
      break;
    }
    // The list the interactive import shows at its end.
    made.names.emplace_back(trimRight(std::string_view(NOMFIC).substr(0, kCodeLength)));
    if (names.count < kMaxCropNames) names.NOME_CULTURAS(++names.count) = fitField(crop->code, 23);
  }
  rt.units.close(kDatabaseUnit);
}

namespace {

// The crop's name as the sowing table knows it: the first 30 characters of
// its code.
constexpr std::size_t kTableCropNameLength = 30;

// The line of the table (from 1) that gives the crop's sowing dates; 0 for none.
int32_t cropOfTable(const SOWING_TABLE& table, std::string_view name) {
  for (int32_t c = 1; c <= table.NUM_CULTURAS; ++c)
    if (trimRight(table.NOME_CULTURAS(c)) == name) return c;
  return 0;
}

void showSowingNotViable(Runtime& rt, const std::string& name, const std::string& region, std::string_view what,
                         int32_t value) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, 1X, A, /, 1X, A, /, 1X, A, I6)", name, region, std::string(what), value);
  ENTER(rt);
}

}  // namespace

void LEBASECULTURAS(Runtime& rt, const std::string& NOMBASE, const SOWING_TABLE& table, MADE_FILES&, int32_t&) {
  if (!openDatabase(rt, NOMBASE)) return;
  auto record = std::make_unique<CROP_RECORD>();
  auto pass = std::make_unique<CROP_RECORD>();
  auto crop = std::make_unique<CROP_FILE_DATA>();
  // Every pass reads a whole record of the database, or ends it.
  while (true) {
    *record = {};
    if (readRecord(rt, *record) != RecordRead::Whole) break;
    const std::string code(trimRight(record->head(1).T(1)));
    if (codeLeavesFolder(code)) {
      showCodeLeavesFolder(rt, NOMBASE, code);
      continue;
    }
    const std::string name(trimRight(std::string_view(code).substr(0, std::min(code.size(), kTableCropNameLength))));
    const int32_t c = cropOfTable(table, name);
    if (c == 0) {
      // The table gives the crop no sowing date: the line and a wait for the
      // Enter key, and the record is passed over.
      rt.units.write(kScreenUnit, "(1X, A)", std::string("Não encontro a cultura aux_cultura"));
      std::string enter;
      rt.units.readRecord(kScreenUnit, enter);
      continue;
    }
    for (int32_t m = 1; m <= table.NUM_REGIOES; ++m) {
      const std::string region(trimRight(table.NOME_REGIOES(m)));
      if (region.empty() || codeLeavesFolder(region)) {
        showCodeLeavesFolder(rt, NOMBASE, region);
        continue;
      }
      const int32_t IDSEM = table.DIA_SEMENTEIRA(c, m);
      const int32_t IMSEM = table.MES_SEMENTEIRA(c, m);
      if (IDSEM < 1 || IDSEM > 31) {
        showSowingNotViable(rt, name, region, "Dia da sementeira não viável", IDSEM);
        continue;
      }
      if (IMSEM < 1 || IMSEM > 12) {
        showSowingNotViable(rt, name, region, "Mes da sementeira não viável", IMSEM);
        continue;
      }
      // The record's lines are rearranged by the checks: each region starts
      // from the record as read.
      *pass = *record;
      *crop = {};
      crop->code = region + "/culturas/" + name;
      if (const RecordFault fault = buildCrop(rt, *pass, IDSEM, IMSEM, *crop); fault.field != 0) {
        showRecordError(rt, NOMBASE, crop->code, fault);
        continue;
      }
      std::string NOMFIC;
      // A region without its folder "culturas" cannot take the file; the
      // other regions still can.
      if (!CONSTROI_CUL(rt, *crop, NOMFIC)) {
        showFileNotCreated(rt, NOMFIC);
        continue;
      }
      rt.units.write(kScreenUnit, "(1X, A)", crop->code);
    }
  }
  rt.units.close(kDatabaseUnit);
}

}  // namespace zorval
