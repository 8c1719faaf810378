// A daily climate matrix file made into a ten-day or monthly one: each
// period's value is the mean or the sum of its daily values. The input is
// read whole and checked before anything is written, and the output is put
// in place whole, so an output named like its input replaces it only once
// the conversion is complete.

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate/climate_matrix.h"
#include "climate/conversion_prompts.h"
#include "climate/matrix_blocks.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/et0_below_zero.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "menus/menus_climate.h"

namespace zorval {

namespace {

constexpr int kDailyInputUnit = 50;
constexpr int kConvertedOutputUnit = 49;

// Variables of the menu.
constexpr int32_t kVariableEt0 = 1;
constexpr int32_t kVariablePrecip = 2;
constexpr int32_t kVariableOther = 3;

// Basis of a period's value: 1 the mean of its days, any other (2) the sum.
constexpr int32_t kMeanOfDays = 1;

// Daily values at or below this are marks, not data: -77 for the days a
// month lacks, and the like for days without a measurement.
constexpr float kLowestDailyValue = -70.0f;

struct DAILY_CONVERSION {
  int32_t ITIPO = kVariableEt0;
  std::string type;        // "ET0", "PRE" or "*"
  std::string inputName;   // 104 characters
  std::string outputName;  // 104 characters
  int32_t outputStep = kTenDayStep;
  int32_t IFLAG = kMeanOfDays;
};

enum class Step { Variable, Input, Output, OutputStep, Basis, Confirm, Convert, Leave };

bool isReply(const std::string& field, const char* word) { return trimBlanks(field) == word; }

// A name typed in full; blank replies are asked again. ".txt" is added when
// the name holds none.
std::string typedFileName(Runtime& rt, const char* layout) {
  for (;;) {
    rt.units.write(kScreenUnit, layout);
    std::string reply;
    if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
    std::string name = fitField(trimBlanks(reply), kFileNameLength);
    if (trimBlanks(name).empty()) continue;
    if (refuseCodeLeavingFolder(rt, name)) continue;
    return name;
  }
}

void addTxt(std::string& name) {
  std::string stem;
  int32_t flag = 0;
  TESTA_ACRESCENTA_TXT(name, stem, flag);
}

// The daily file to convert: chosen from the list (ET0, precipitation) or
// typed (another variable); it must exist and hold daily data. False sends
// the dialogue back to the variable.
bool askInput(Runtime& rt, DAILY_CONVERSION& c) {
  if (c.ITIPO == kVariableOther) {
    MENUT(rt, 2, 9, "CARATERÍSTICAS DO FICHEIRO METEOROLÓGICO COM DADOS DIÁRIOS:", 58, 1);
    c.inputName = typedFileName(rt, "(/, /, /, 8X, \"Nome do ficheiro com dados diários ===> \", $)");
    addTxt(c.inputName);
  } else {
    SALTA(rt);
    std::string code = fitField("", kCodeLength);
    int32_t listFlag = -1, IERR = 0;
    PERGCODIGO(rt, code, c.ITIPO == kVariableEt0 ? "Ficheiro da ET0 => " : "Ficheiro da PRE => ", c.type, listFlag, 1,
               IERR);
    if (IERR == 1 || isReply(code, "") || isReply(code, "0") || isReply(code, "?")) return false;
    c.inputName = LIMPAM(code, c.type);
  }
  int32_t missing = 0, answer = 0;
  EXISTE(rt, c.inputName, missing, answer, 1);
  if (missing != 0) {
    ENTER(rt);
    return false;
  }
  // Every variable: a file of another step would be read as if it were daily.
  int32_t step = 0;
  bool daily = false;
  if (rt.units.open(kDailyInputUnit, c.inputName, FileStatus::Old) == IoStatus::Ok) {
    daily = rt.units.readFree(kDailyInputUnit, step) == IoStatus::Ok && step == kDailyStep;
    rt.units.close(kDailyInputUnit);
  }
  if (!daily) {
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, /, /, 5X, \"ERRO!!!! O ficheiro a converter tem que ter dados diários. Escolha outra ficheiro\")");
    ENTER(rt);
    return false;
  }
  return true;
}

// The output's code or name; false for "0", back to the variable.
bool askOutput(Runtime& rt, DAILY_CONVERSION& c) {
  MENUT(rt, 2, 9, "CARATERÍSTICAS DO FICHEIRO METEOROLÓGICO COM DADOS MENSAIS OU DECENDIAIS:", 73, 1);
  if (c.ITIPO == kVariableOther) {
    for (;;) {
      c.outputName = typedFileName(rt, "(/, /, \"Código do ficheiro de saida (mensal ou decendil) ===> \", $)");
      if (isReply(c.outputName, "0")) return false;
      addTxt(c.outputName);
      if (mayWriteOutput(rt, c.outputName, {c.inputName})) return true;
    }
  }
  const std::string layout = c.ITIPO == kVariableEt0
                                 ? "(/, /, \"Código do ficheiro de saída com dados da ET0 ===> \", $)"
                                 : "(/, /, \"Código do ficheiro de saída com dados da PRE ===> \", $)";
  for (;;) {
    rt.units.write(kScreenUnit, layout);
    std::string reply;
    if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
    const std::string code = codeField(reply, kCodeLength);
    if (isReply(code, "0")) return false;
    // A blank code names no file of its own, and a longer one would lose the
    // end of its file name.
    if (isReply(code, "")) continue;
    if (refuseCodeLeavingFolder(rt, code)) continue;
    if (!codeFitsFileName(reply)) {
      const Rgb kept = rt.frame.setTextColor(kRed);
      rt.units.write(kScreenUnit, "(/, 1X, A)", "ERRO ! O código não pode ter mais de 96 caracteres.");
      rt.frame.setTextColor(kept);
      continue;
    }
    c.outputName = LIMPAM(code, c.type);
    if (mayWriteOutput(rt, c.outputName, {c.inputName})) return true;
  }
}

// Whether the output is an ET0 file: chosen as ET0, or another variable
// named as an ET0 file is named, which the ET0 list offers to a run.
bool holdsEt0(const DAILY_CONVERSION& c) {
  if (c.ITIPO == kVariableEt0) return true;
  std::string name(trimRight(c.outputName));
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name.size() >= 8 && name.compare(name.size() - 8, 8, "_et0.txt") == 0;
}

// Every reader takes an ET0 file's values as mm/day, whatever its time step:
// a period's sum would be read as a daily rate some ten or thirty times too
// high. The question on the basis is asked again.
void refuseEt0Sum(Runtime& rt) {
  const Rgb kept = rt.frame.setTextColor(kRed);
  rt.units.write(kScreenUnit, "(/, 1X, A)",
                 std::string("ERRO ! Um ficheiro da ET0 tem sempre valores em mm/dia: a soma não serve."));
  rt.frame.setTextColor(kept);
  rt.units.write(kScreenUnit, "(1X, A)",
                 std::string("O valor de cada período é a média dos seus dias (opção 1)."));
}

// The limits of the daily values of the file's variable, and of the values
// of its periods as a run reads them; none for another variable.
const PhysicalLimit* dailyLimit(const DAILY_CONVERSION& c) {
  if (c.ITIPO == kVariableEt0) return &limits::kEt0;
  if (c.ITIPO == kVariablePrecip) return &limits::kRainDay;
  return nullptr;
}
const PhysicalLimit* periodLimit(const DAILY_CONVERSION& c) {
  if (c.ITIPO == kVariableEt0) return &limits::kEt0;
  if (c.ITIPO == kVariablePrecip) return &limits::rainLimit(c.outputStep);
  return nullptr;
}

// The values left out of the output, each on its own line under a heading
// shown with the first; the pause comes once, after the last.
struct PastValues {
  Runtime& rt;
  int32_t count = 0;
  void report(const std::string& where, const std::string& why) {
    if (count++ == 0) {
      SALTA(rt);
      const Rgb kept = rt.frame.setTextColor(kRed);
      rt.units.write(kScreenUnit, "(/, 1X, A)", std::string("ATENÇÃO ! Valores que o ficheiro de saída não pode ter:"));
      rt.frame.setTextColor(kept);
      rt.units.write(kScreenUnit, "(1X, A, /)",
                     std::string("o período de cada um fica sem valor (-77) e a conversão continua"));
    }
    rt.units.write(kScreenUnit, "(1X, A, A, A)", where, std::string(": "), why);
  }
};

std::string dayText(int32_t day, int32_t month, int32_t year) {
  return climateSlotText(kDailyStep, day, month, year);
}

std::string periodText(bool tenDay, int32_t p, int32_t month, int32_t year) {
  return climateSlotText(tenDay ? kTenDayStep : kMonthlyStep, p, month, year);
}

// A period whose days include days that exist and hold no value: the days,
// and the value the period was given.
struct PERIOD_WITH_MISSING_DAYS {
  std::string period;
  std::vector<int32_t> days;
  int32_t month = 0, year = 0;
  int32_t daysTaken = 0;  // the days its mean is made of
  bool withoutValue = false;
};

// The output records, from the whole input. A daily value past its
// variable's limits, a period's value past the limits a run reads it with,
// and a value too wide for its field are reported, and their period is
// written as -77: a run then refuses the season that would use it, where the
// value would be taken for data or the file refused whole. A sum over a
// period with a day that holds no value is no sum of that period, so it is
// -77 too; a mean is the mean of the days that hold one. Every such period
// is named in `gaps`, and every value on a day its month lacks in `dropped`.
void convertedRecords(Runtime& rt, const MATRIX_BLOCKS& in, const DAILY_CONVERSION& c,
                      std::vector<std::string>& records, PastValues& past,
                      std::vector<DAY_THAT_DOES_NOT_EXIST>& dropped, std::vector<PERIOD_WITH_MISSING_DAYS>& gaps,
                      ET0_BELOW_ZERO& belowZero) {
  const bool tenDay = c.outputStep == kTenDayStep;
  const int32_t periods = tenDay ? 3 : 1;
  const std::string rowLayout = c.IFLAG == kMeanOfDays ? "(12(F10.2, A1))" : "(12(F10.1, A1))";
  const std::string valueLayout = c.IFLAG == kMeanOfDays ? "(F10.2)" : "(F10.1)";
  const PhysicalLimit* const daily = dailyLimit(c);
  const PhysicalLimit* const period = periodLimit(c);
  std::string record;
  records.push_back(formatFree(std::vector<OutItem>{OutItem(c.outputStep)}));
  records.push_back(formatFree(std::vector<OutItem>{OutItem(in.NANOS), OutItem(in.MESI), OutItem(in.MESF)}));
  const auto cells = static_cast<std::size_t>(3 * in.nMonths);
  for (int32_t J = 1; J <= in.NANOS; ++J) {
    const int32_t year = in.years[static_cast<std::size_t>(J - 1)];
    if (J == 1 || tenDay) {
      rt.units.formatTo(record, "(1X, I4)", year);
      records.push_back(record);
    }
    std::vector<float> VMES(cells, 0.0f);
    std::vector<int32_t> NUM(cells, 0);
    // Days that exist and hold no value.
    std::vector<std::vector<int32_t>> missing(cells);
    // Days whose value no station can have.
    std::vector<int32_t> impossible(cells, 0);
    for (int32_t day = 1; day <= kDailyStep; ++day) {
      const int32_t p = tenDay ? DECDEF(day) : 1;
      for (int32_t m = 1; m <= in.nMonths; ++m) {
        const float v = in.value(J, day, m);
        // A value in the slot of a day the month lacks is no day's, as a run
        // reads the file: it is left out, and named as the run names it.
        if (day > daysInMonth(in.month(m), year)) {
          if (v > kLowestDailyValue) dropped.push_back({day, in.month(m), year, v});
          continue;
        }
        const auto cell = static_cast<std::size_t>((p - 1) * in.nMonths + m - 1);
        if (v <= kLowestDailyValue) {
          missing[cell].push_back(day);
          continue;
        }
        if (daily != nullptr && !withinLimit(*daily, v)) {
          past.report(dayText(day, in.month(m), year), limitReason(*daily, v));
          ++impossible[cell];
          continue;
        }
        // A day of dew is a day without ET0, whoever wrote the file; the
        // user is told of each such day before the file is written.
        if (daily == &limits::kEt0)
          belowZero.note(v, [&] { return " " + dayText(day, in.month(m), year); });
        VMES[cell] += daily == &limits::kEt0 ? et0AsTaken(v) : v;
        ++NUM[cell];
      }
    }
    std::vector<bool> withoutValue(cells, false);
    for (int32_t p = 1; p <= periods; ++p) {
      std::vector<OutItem> items;
      for (int32_t m = 1; m <= in.nMonths; ++m) {
        const auto cell = static_cast<std::size_t>((p - 1) * in.nMonths + m - 1);
        // A period without a value, or a sum that misses days, is written as
        // the mark of a slot without a value: a run refuses a season that
        // uses it, where a number would be taken for data.
        const bool noValue =
            NUM[cell] == 0 || impossible[cell] > 0 || (c.IFLAG != kMeanOfDays && !missing[cell].empty());
        float value = noValue                     ? kNoValue
                      : c.IFLAG == kMeanOfDays ? VMES[cell] / static_cast<float>(NUM[cell])
                                               : VMES[cell];
        if (!noValue && period != nullptr && !withinLimit(*period, value)) {
          past.report(periodText(tenDay, p, in.month(m), year), limitReason(*period, value));
          value = kNoValue;
        }
        // Asterisks are read by no reader of climate files.
        std::string field;
        rt.units.formatTo(field, valueLayout, value);
        if (!std::isfinite(value) || field.find('*') != std::string::npos) {
          past.report(periodText(tenDay, p, in.month(m), year),
                      "o valor " + limitValueText(value) + " não cabe no ficheiro de saída");
          value = kNoValue;
        }
        withoutValue[cell] = value == kNoValue;
        items.emplace_back(value);
        items.emplace_back("\t");
      }
      rt.units.formatToItems(record, rowLayout, items);
      records.push_back(record);
    }
    // The periods with missing days in the order of the calendar.
    for (int32_t m = 1; m <= in.nMonths; ++m) {
      for (int32_t p = 1; p <= periods; ++p) {
        const auto cell = static_cast<std::size_t>((p - 1) * in.nMonths + m - 1);
        if (missing[cell].empty()) continue;
        gaps.push_back({periodText(tenDay, p, in.month(m), year), missing[cell], in.month(m), year, NUM[cell],
                        withoutValue[cell]});
      }
    }
  }
}

// Every period with days that hold no value, before the file is announced:
// a sum or a mean that lacks days must never pass for a whole one. Each
// period is named first, with the value it was given and how many days it
// lacks; then the days, date by date; all of them, on as many screens as
// they take.
void showMissingDays(Runtime& rt, const std::vector<PERIOD_WITH_MISSING_DAYS>& gaps, int32_t IFLAG) {
  if (gaps.empty()) return;
  constexpr std::size_t kDatesPerLine = 6;
  auto days = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " dia" : " dias"); };
  std::vector<std::string> lines;
  for (const PERIOD_WITH_MISSING_DAYS& g : gaps) {
    const std::string result = g.withoutValue ? "sem valor (-77)" : "média de " + days(static_cast<std::size_t>(g.daysTaken));
    lines.push_back(" " + g.period + ": " + result + "; " + days(g.days.size()) + " sem valor");
  }
  // The days, in the order of the calendar.
  std::vector<std::string> dates;
  for (const PERIOD_WITH_MISSING_DAYS& g : gaps)
    for (int32_t day : g.days) {
      char date[16];
      std::snprintf(date, sizeof date, "%02d/%02d/%04d", day, g.month, g.year);
      dates.emplace_back(date);
    }
  lines.emplace_back();
  lines.emplace_back(" Dias sem valor:");
  for (std::size_t shown = 0; shown < dates.size();) {
    std::string line(5, ' ');
    for (std::size_t k = 0; k < kDatesPerLine && shown < dates.size(); ++k, ++shown)
      line += (k == 0 ? "" : "  ") + dates[shown];
    lines.push_back(line);
  }
  showPaged(rt,
            [&rt, IFLAG] {
              SALTA(rt);
              const Rgb kept = rt.frame.setTextColor(kRed);
              rt.units.write(kScreenUnit, "(/, 1X, A)", std::string("ATENÇÃO ! Dias sem valor nos dados diários:"));
              rt.frame.setTextColor(kept);
              rt.units.write(kScreenUnit, "(1X, A)",
                             std::string(IFLAG == kMeanOfDays ? "a média de cada período é a dos dias com valor"
                                                              : "a soma de um período com dias sem valor fica sem valor (-77)"));
            },
            lines);
}

void convert(Runtime& rt, const DAILY_CONVERSION& c) {
  MATRIX_BLOCKS in;
  if (!readMatrixBlocks(rt, kDailyInputUnit, c.inputName, in)) return;
  if (in.ITEMPO != kDailyStep) {
    SALTA(rt);
    rt.units.write(kScreenUnit,
                   "(/, /, /, 5X, \"ERRO!!!! O ficheiro a converter tem que ter dados diários. Escolha outra ficheiro\")");
    ENTER(rt);
    return;
  }
  std::vector<std::string> records;
  PastValues past{rt};
  std::vector<DAY_THAT_DOES_NOT_EXIST> dropped;
  std::vector<PERIOD_WITH_MISSING_DAYS> gaps;
  ET0_BELOW_ZERO belowZero;
  belowZero.ITEMPO = kDailyStep;
  convertedRecords(rt, in, c, records, past, dropped, gaps, belowZero);
  if (past.count > 0) ENTER(rt);
  showEt0BelowZero(rt, kEt0BelowZeroFileTitle, c.inputName, belowZero);
  showDaysDropped(rt, {{c.inputName, dropped}});
  showMissingDays(rt, gaps, c.IFLAG);

  if (rt.units.open(kConvertedOutputUnit, c.outputName, FileStatus::Staged) != IoStatus::Ok) {
    showUnwritableFile(rt, c.outputName);
    return;
  }
  for (const std::string& r : records) rt.units.writeRecord(kConvertedOutputUnit, r);
  std::string failed;
  const int units[] = {kConvertedOutputUnit};
  const IoStatus committed = rt.units.commit(units, failed);
  rt.units.close(kConvertedOutputUnit);
  if (committed != IoStatus::Ok) {
    showUnwritableFile(rt, c.outputName);
    return;
  }
  MENUT(rt, 10, 2, "FOI CRIADO O FICHEIRO COM DADOS MENSAIS", 39, 1);
  rt.units.write(kScreenUnit, "(/, /, 1X, A104)", fitField(c.outputName, kFileNameLength));
  ENTER(rt);
}

}  // namespace

void CONVZORVAL_DIA_MES(Runtime& rt) {
  DAILY_CONVERSION c;
  Step step = Step::Variable;
  // Each pass asks one question; the script of a test or the user answers it.
  while (step != Step::Leave) {
    switch (step) {
      case Step::Variable: {
        int32_t code = 0;
        M_MENU_CONVERT_FILES(rt, code, 2);
        if (code < kVariableEt0 || code > kVariableOther) {
          step = Step::Leave;
          break;
        }
        c.ITIPO = code;
        c.type = code == kVariableEt0 ? "ET0" : code == kVariablePrecip ? "PRE" : "*  ";
        step = Step::Input;
        break;
      }
      case Step::Input:
        step = askInput(rt, c) ? Step::Output : Step::Variable;
        break;
      case Step::Output:
        step = askOutput(rt, c) ? Step::OutputStep : Step::Variable;
        break;
      case Step::OutputStep: {
        const int32_t reply = askInRange(
            rt,
            "(/, /, \"Ficheiro de saída com dados:\", /, \"decendiais =====================> 1\", /, "
            "\"mensais ========================> 2\", /, \"Indique a sua opção ============> \", $)",
            0, 2);
        if (reply == 0) {
          step = Step::Output;
          break;
        }
        c.outputStep = reply == 1 ? kTenDayStep : kMonthlyStep;
        step = Step::Basis;
        break;
      }
      case Step::Basis: {
        const int32_t reply = askInRange(
            rt,
            "(/, /, \"Valores calculados com base:\", /, \"na média dos valores diários ===> 1\", /, "
            "\"na soma dos valores diários ====> 2\", /, \"Indique a sua opção ============> \", $)",
            0, 2);
        if (reply == 0) {
          step = Step::Output;
          break;
        }
        if (reply != kMeanOfDays && holdsEt0(c)) {
          refuseEt0Sum(rt);
          break;
        }
        c.IFLAG = reply;
        step = Step::Confirm;
        break;
      }
      case Step::Confirm: {
        int32_t status = 0;
        TESTA(rt, status);
        step = status == 0 ? Step::Convert : Step::Variable;
        break;
      }
      case Step::Convert:
        convert(rt, c);
        step = Step::Leave;
        break;
      case Step::Leave:
        break;
    }
  }
}

}  // namespace zorval
