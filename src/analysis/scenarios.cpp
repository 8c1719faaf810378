#include "analysis/scenarios.h"

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/ordemd.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "common/units.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

constexpr int32_t kScenarioFileUnit = 88;
constexpr int32_t kNeedsFileUnit = 89;
constexpr int32_t kResultsUnit = 98;
// Entry e's matrix file is staged on unit kFirstMatrixUnit + e, so that every
// file of the scenario stays open until all can be put in place together.
constexpr int32_t kFirstMatrixUnit = 100;

constexpr int32_t kEntryFields = 8;
constexpr std::size_t kEntryTextLength = 80;
constexpr std::size_t kCropCodeLength = 30;
constexpr std::size_t kNeedsTextLength = 10;
constexpr std::size_t kNameLength = 104;
constexpr int32_t kPeriods = 36;
// A value the scenario needs must be at least this.
constexpr float kSmallestValue = 0.0001f;
// A ten-day value at or below this is no requirement: the out-of-season mark
// of a series needs file, or any text that is not a number.
constexpr float kNoRequirement = -20.0f;
constexpr int32_t kFebruaryLastPeriod = tenDayIndex(2, 3);

const std::string kTab = "\t";

constexpr const char* kOpenFailed =
    "(/, /, /, /, /, /, /, /, /, /, 'Erro na abertura do ficheiro de dados: ', A60)";
constexpr const char* kLineFault = "(/, /, /, /, /, /, /, /, /, /, 'Erro no ficheiro de cenarios,na linha nº ', I2)";
constexpr const char* kValueFault =
    "(/, /, /, /, /, /, /, /, /, /, 'Erro no ficheiro de cenários. No ', I1, 'º valor da(s) cultura(s): ', /, "
    "A50, /, 'está:\"', A8, '\"')";
constexpr const char* kAreaMessage =
    "(/, /, /, /, /, 'A soma das percentagens das áreas ocupadas pelas cultura é maior que 100')";
constexpr const char* kAreaQuestion = "Clique <SIM> para continuar ou <NÃO> para parar o programa";
constexpr const char* kMissingNeeds = "(/, /, 'O ficheiro => ', A80, /, 'Não existe na diretoria corrente')";
constexpr const char* kNotNeedsFile =
    "(/, /, 'O ficheiro => ', A80, /, 'não tem o formato de um ficheiro de necessidades (FRQ)')";
constexpr const char* kFaultyCell =
    "(/, /, 'O ficheiro => ', A80, /, 'tem um valor errado na linha nº ', A, ', coluna ', A, ': \"', A, '\"', /, A)";
constexpr const char* kOtherYears =
    "(/, /, 'O ficheiro => ', A80, /, 'não tem os mesmos anos que os outros ficheiros do cenário')";
constexpr const char* kNotCreated = "(/, /, 1X, 'ERRO!!! Não foi possível criar o ficheiro:', /, 1X, A104)";
constexpr const char* kResultsAt =
    "(/, /, /, /, /, /, /, /, /, /, /, /, /, /, /, 'Resultados no ficheiro:', /, 5X, A80)";

constexpr const char* kMonthNamesLine = "(A1, 13(A3, A1))";
constexpr const char* kProjectRow = "(A7, 13(A1, F7.1))";
constexpr const char* kFrequencyHeading = "(A10, A1, A5, A1, A5, A1, A5, A1, A5)";
constexpr const char* kFrequencyRow = "(F5.2, A1, F5.2, A1, I4, A1, F6.1, A1, I4)";
constexpr const char* kMatrixRow = "(12(F7.1, A1))";

const char* const kTenDayLabels[3] = {"1º dec.", "2º dec.", "3º dec."};

constexpr const char* kValueTooWide =
    "(/, /, 'O ficheiro => ', A80, /, 'não tem lugar para o valor ', A, ' (', A, ')', /, "
    "'Nenhum ficheiro do cenário foi alterado: reveja as áreas, eficiências e coeficientes')";

// The first value of the scenario's files that its field cannot hold: the
// field would be written as asterisks, which no reader takes for a number.
// Every value is checked as it is written; the files are put in place only
// when none was too wide.
struct FieldGuard {
  Runtime& rt;
  std::string file;   // of the value
  std::string value;  // as the message shows it
  std::string where;
  bool fits(const char* layout, float v, const std::string& name, const std::function<std::string()>& place) {
    if (!value.empty()) return false;
    std::string text;
    if (std::isfinite(v) && rt.units.formatTo(text, layout, v) == IoStatus::Ok && text.find('*') == std::string::npos)
      return true;
    file = name;
    value = limitValueText(v);
    where = place();
    return false;
  }
  // A year in its four columns.
  bool fitsYear(int32_t year, const std::string& name) {
    if (!value.empty()) return false;
    if (year >= -999 && year <= kLastClimateYear) return true;
    file = name;
    value = std::to_string(year);
    where = "ano";
    return false;
  }
};

std::string yearText(const ScenarioYears& ANO, int32_t y, int32_t N) {
  return y > N ? std::string("ano médio") : "ano " + std::to_string(ANO(y));
}

// One line of a scenario file.
struct ScenarioEntry {
  std::string NOME_CEN;                 // the whole crop field
  int32_t NUM_CUL = 0;                  // crops of the entry
  FArray<std::string, kScenarioCropsPerEntry> CULTURA{};
  float PER = 0.0f;                     // share of the project area, %
  FArray<float, kScenarioCropsPerEntry> EFIC{};  // efficiency, %
  FArray<float, kScenarioCropsPerEntry> RKL{};   // coefficient
};

void pause(Runtime& rt) { ENTER(rt); }

void showNamedFault(Runtime& rt, const char* layout, const std::string& name) {
  SALTA(rt);
  rt.units.write(kScreenUnit, layout, fitField(trimRight(name), 80));
  pause(rt);
}

// The out-of-season mark of a needs file, blanks aside.
constexpr std::string_view kOutOfSeasonMark = "-";

// Why a ten-day cell of a needs file cannot be a requirement; empty when it
// can (a number within the limits, or the out-of-season mark, read as 0).
std::string needsCellFault(float value, std::string_view text, bool reached) {
  if (!reached || trimBlanks(text).empty()) return "Célula vazia ou em falta";
  if (trimBlanks(text) == kOutOfSeasonMark) return {};
  if (value == kCellNotNumber) {
    // A minus after blanks (" -25.0", as a right-aligned column writes it) is
    // no number to the cell reader, but it is a number to whoever wrote it:
    // the reason is the limit it passes.
    const float written = DETETA_NUM(trimBlanks(text));
    if (written == kCellNotNumber) return "A célula não é um número";
    // " -0.0" is a requirement of 0, which the table takes such a cell for.
    if (!withinLimit(limits::kTenDayNeed, written)) return limitReason(limits::kTenDayNeed, written);
    return {};
  }
  if (!withinLimit(limits::kTenDayNeed, value)) return limitReason(limits::kTenDayNeed, value);
  return {};
}

void showNotCreated(Runtime& rt, const std::string& name) {
  SALTA(rt);
  rt.units.write(kScreenUnit, kNotCreated, fitField(name, kNameLength));
  pause(rt);
}

void showLineFault(Runtime& rt, int32_t line) {
  rt.units.write(kScreenUnit, kLineFault, line);
  pause(rt);
}

// Reads the entries of the scenario file; false after a message.
bool readScenarioFile(Runtime& rt, const std::string& NOMFIC, FArray<ScenarioEntry, kScenarioEntries>& entries,
                      int32_t& NUM_CEN) {
  if (rt.units.open(kScenarioFileUnit, NOMFIC, FileStatus::Old) != IoStatus::Ok) {
    rt.units.write(kScreenUnit, kOpenFailed, fitField(NOMFIC, 60));
    pause(rt);
    return false;
  }
  NUM_CEN = 0;
  // A count of 0 leaves no year to average, and more than 20 entries have no
  // room in the tables.
  if (rt.units.readFree(kScenarioFileUnit, NUM_CEN) != IoStatus::Ok || NUM_CEN < 1 ||
      NUM_CEN > kScenarioEntries) {
    rt.units.close(kScenarioFileUnit);
    showLineFault(rt, 1);
    return false;
  }
  const CELL_LINE_FORMAT format{'\t', kEntryTextLength, 0};
  for (int32_t e = 1; e <= NUM_CEN; ++e) {
    FArray<float, kEntryFields> V{};
    FArray<std::string, kEntryFields> VCAR{};
    int32_t status = 0, NF = 0;
    // A line the splitter cannot read leaves its fields at zero, which the
    // value check below reports.
    LELINHACAR_N(rt, kScenarioFileUnit, kEntryFields, format, slice(V, 1, kEntryFields),
                 slice(VCAR, 1, kEntryFields), status, NF);
    ScenarioEntry& entry = entries(e);
    entry = ScenarioEntry{};
    entry.NOME_CEN = fitField(VCAR(1), kEntryTextLength);
    const std::string_view field(trimRight(entry.NOME_CEN));
    std::vector<std::size_t> plus;
    for (std::size_t i = 0; i < field.size(); ++i)
      if (field[i] == '+') plus.push_back(i);
    if (plus.size() >= static_cast<std::size_t>(kScenarioCropsPerEntry)) {
      rt.units.close(kScenarioFileUnit);
      showLineFault(rt, e + 1);
      return false;
    }
    entry.NUM_CUL = static_cast<int32_t>(plus.size()) + 1;
    std::size_t from = 0;
    for (int32_t c = 1; c <= entry.NUM_CUL; ++c) {
      const std::size_t to = c <= static_cast<int32_t>(plus.size()) ? plus[static_cast<std::size_t>(c - 1)] : field.size();
      entry.CULTURA(c) = fitField(field.substr(from, to - from), kCropCodeLength);
      from = to + 1;
    }
    // Field 2 the area share, then efficiency and coefficient of each crop.
    int32_t k = 1;
    auto take = [&](float& target) {
      ++k;
      target = V(k);
      if (target >= kSmallestValue) return true;
      rt.units.close(kScenarioFileUnit);
      rt.units.write(kScreenUnit, kValueFault, k, fitField(entry.NOME_CEN, 50), fitField(VCAR(k), 8));
      pause(rt);
      return false;
    };
    if (!take(entry.PER)) return false;
    for (int32_t c = 1; c <= entry.NUM_CUL; ++c)
      if (!take(entry.EFIC(c)) || !take(entry.RKL(c))) return false;
  }
  rt.units.close(kScenarioFileUnit);
  return true;
}

// The question on area shares above 100 %: <NÃO> ends the program.
void askAboveHundred(Runtime& rt) {
  rt.units.write(kScreenUnit, kAreaMessage);
  int32_t ISFLAG = 1;
  MOUSECLI(rt, fitField(kAreaQuestion, 80), {15, 1}, {8, 12}, {32, 36}, {8, 1}, ISFLAG);
  if (ISFLAG == 0) throw ProgramStop(0);
}

// The file of a crop of an entry: the whole crop field for an entry of one
// crop, the crop's own code in a sequence.
std::string needsFileName(const ScenarioEntry& entry, int32_t c) {
  const std::string& code = entry.NUM_CUL == 1 ? entry.NOME_CEN : entry.CULTURA(c);
  return std::string(trimRight(code)) + "_FRQ.txt";
}

void closeAll(Runtime& rt, std::span<const int> units) {
  for (const int unit : units) rt.units.close(unit);
}

// The entry's matrix file, staged on its own unit: each year and the mean
// year as three rows of the twelve months. The mean goes into slot NANOS + 1.
IoStatus ESCREVE_MATRIZ(Runtime& rt, int32_t ICEN, ScenarioTable& RCONSUM, int32_t NANOS, const ScenarioYears& ANO,
                        FieldGuard& guard) {
  const int32_t unit = kFirstMatrixUnit + ICEN;
  const std::string name = scenarioMatrixName(ICEN);
  if (rt.units.open(unit, name, FileStatus::Staged) != IoStatus::Ok) return IoStatus::Error;
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  auto writeRows = [&](int32_t y) {
    for (int32_t d = 1; d <= 3; ++d) {
      FArray<float, 12> row{};
      for (int32_t m = 1; m <= 12; ++m) {
        row(m) = RCONSUM(y, tenDayIndex(m, d));
        guard.fits("(F7.1)", row(m), name, [&] {
          return yearText(ANO, y, NANOS) + ", " + kTenDayLabels[d - 1] + " de " + std::string(aux.MESAUX(m));
        });
      }
      rt.units.write(unit, kMatrixRow, row(1), kTab, row(2), kTab, row(3), kTab, row(4), kTab, row(5), kTab, row(6),
                     kTab, row(7), kTab, row(8), kTab, row(9), kTab, row(10), kTab, row(11), kTab, row(12), kTab);
    }
  };
  const int32_t mean = NANOS + 1;
  for (int32_t p = 1; p <= kPeriods; ++p) RCONSUM(mean, p) = 0.0f;
  for (int32_t y = 1; y <= NANOS; ++y) {
    guard.fitsYear(ANO(y), name);
    rt.units.write(unit, "(I4)", ANO(y));
    writeRows(y);
    for (int32_t p = 1; p <= kPeriods; ++p) RCONSUM(mean, p) += RCONSUM(y, p);
  }
  for (int32_t p = 1; p <= kPeriods; ++p) RCONSUM(mean, p) /= static_cast<float>(NANOS);
  rt.units.writeFree(unit, "Ano médio");
  writeRows(mean);
  return IoStatus::Ok;
}

// The project's rows of one year (or of the mean year, slot N + 1).
void writeProjectYear(Runtime& rt, const ScenarioTable& CONSUM, int32_t y, int32_t N, const ScenarioYears& ANO,
                      const std::string& name, FieldGuard& guard) {
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  auto check = [&](float v, const std::string& label, int32_t m) {
    guard.fits("(F7.1)", v, name, [&] {
      return yearText(ANO, y, N) + ", " + label + (m > 0 ? " de " + std::string(aux.MESAUX(m)) : std::string());
    });
  };
  for (int32_t d = 1; d <= 3; ++d) {
    FArray<float, 12> row{};
    for (int32_t m = 1; m <= 12; ++m) {
      row(m) = CONSUM(y, tenDayIndex(m, d));
      check(row(m), kTenDayLabels[d - 1], m);
    }
    rt.units.write(kResultsUnit, kProjectRow, kTenDayLabels[d - 1], kTab, row(1), kTab, row(2), kTab, row(3), kTab,
                   row(4), kTab, row(5), kTab, row(6), kTab, row(7), kTab, row(8), kTab, row(9), kTab, row(10), kTab,
                   row(11), kTab, row(12));
  }
  FArray<float, 12> SOMMED{};
  for (int32_t m = 1; m <= 12; ++m) {
    SOMMED(m) = CONSUM(y, tenDayIndex(m, 1)) + CONSUM(y, tenDayIndex(m, 2)) + CONSUM(y, tenDayIndex(m, 3));
    check(SOMMED(m), "Mensal", m);
  }
  check(CONSUM(y, kScenarioTotalColumn), "total anual", 0);
  rt.units.write(kResultsUnit, kProjectRow, "Mensal ", kTab, SOMMED(1), kTab, SOMMED(2), kTab, SOMMED(3), kTab,
                 SOMMED(4), kTab, SOMMED(5), kTab, SOMMED(6), kTab, SOMMED(7), kTab, SOMMED(8), kTab, SOMMED(9), kTab,
                 SOMMED(10), kTab, SOMMED(11), kTab, SOMMED(12), kTab, CONSUM(y, kScenarioTotalColumn));
}

void writeProjectResults(Runtime& rt, const ScenarioTable& CONSUM, int32_t N, const ScenarioYears& ANO,
                         const std::string& name, FieldGuard& guard) {
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  std::vector<OutItem> names{OutItem(kTab)};
  for (int32_t m = 1; m <= 12; ++m) {
    names.emplace_back(aux.MESAUX(m));
    names.emplace_back(kTab);
  }
  names.emplace_back("ANO");
  rt.units.writeItems(kResultsUnit, kMonthNamesLine, names);
  for (int32_t y = 1; y <= N; ++y) {
    rt.units.writeFree(kResultsUnit, ANO(y));
    writeProjectYear(rt, CONSUM, y, N, ANO, name, guard);
  }
  rt.units.writeFree(kResultsUnit, "Ano médio");
  writeProjectYear(rt, CONSUM, N + 1, N, ANO, name, guard);

  // The year's peak daily demand, mm/day, over its ten-day periods.
  FArray<float, kSortedSeriesSize> PONTA{};
  FArray<float, kSortedSeriesSize> VOLUME{};
  FArray<int32_t, kSortedSeriesSize> IPOINT_P{};
  FArray<int32_t, kSortedSeriesSize> IPOINT_V{};
  for (int32_t y = 1; y <= N; ++y) {
    PONTA(y) = 0.0f;
    for (int32_t p = 1; p <= kPeriods; ++p) {
      // February's third period has 9 days in years divisible by 4.
      const int32_t days = p == kFebruaryLastPeriod ? tenDayLength(3, daysInMonth(2, ANO(y))) : aux.IDEAUX(p);
      const float CONS_MM = CONSUM(y, p) / static_cast<float>(days);
      if (CONS_MM > PONTA(y)) PONTA(y) = CONS_MM;
    }
    VOLUME(y) = CONSUM(y, kScenarioTotalColumn);
  }
  ORDEMD(N, PONTA, IPOINT_P);
  ORDEMD(N, VOLUME, IPOINT_V);
  rt.units.writeFree(kResultsUnit);
  rt.units.write(kResultsUnit, kFrequencyHeading, "Frequencia", kTab, "Ponta", kTab, fitField("Ano", 5), kTab, "Anual",
                 kTab, fitField("Ano", 5));
  for (int32_t i = 1; i <= N; ++i) {
    // Non-exceedance frequency of the i-th smallest value, in %.
    const float F = static_cast<float>(i) / static_cast<float>(N + 1) * 100.0f;
    guard.fits("(F5.2)", PONTA(i), name, [&] { return "ponta diária do " + yearText(ANO, IPOINT_P(i), N); });
    guard.fits("(F6.1)", VOLUME(i), name, [&] { return "necessidade anual do " + yearText(ANO, IPOINT_V(i), N); });
    rt.units.write(kResultsUnit, kFrequencyRow, F, kTab, PONTA(i), kTab, ANO(IPOINT_P(i)), kTab, VOLUME(i), kTab,
                   ANO(IPOINT_V(i)));
  }
}

}  // namespace

std::string scenarioResultsName(const std::string& NOMFIC) {
  const std::string_view name = trimRight(NOMFIC);
  const std::size_t dot = name.rfind('.');
  std::string_view stem = name;
  if (dot != std::string_view::npos) stem = name.substr(0, dot >= 4 ? dot - 4 : 0);
  std::string out = "output_" + std::string(stem) + ".txt";
  if (out.size() > 100) out.resize(100);
  return out;
}

std::string scenarioMatrixName(int32_t ICEN) { return "matriz_" + std::to_string(ICEN) + ".txt"; }

NeedsFileRead LEFREQ(Runtime& rt, const std::string& NOMFIC, int32_t NDIM, ScenarioTable& TCONSUM, int32_t& IA,
                     ScenarioYears& ANO, int32_t& MES_INI, int32_t& NUMMESES) {
  for (int32_t y = 1; y <= kScenarioYearSlots; ++y)
    for (int32_t p = 1; p <= kScenarioColumns; ++p) TCONSUM(y, p) = 0.0f;
  IA = 0;
  NUMMESES = 0;
  if (!dataFileExists(NOMFIC) || rt.units.open(kNeedsFileUnit, NOMFIC, FileStatus::Old) != IoStatus::Ok) {
    showNamedFault(rt, kMissingNeeds, NOMFIC);
    return NeedsFileRead::Missing;
  }
  auto notNeedsFile = [&] {
    rt.units.close(kNeedsFileUnit);
    showNamedFault(rt, kNotNeedsFile, NOMFIC);
    return NeedsFileRead::NotNeedsFile;
  };
  std::string line;
  if (rt.units.readRecord(kNeedsFileUnit, line) != IoStatus::Ok) return notNeedsFile();
  if (rt.units.readRecord(kNeedsFileUnit, line) != IoStatus::Ok) return notNeedsFile();
  line = fitField(line, 100);
  // The months of the season: one TAB after each name, after the TAB that
  // begins the line.
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i] == '\t') ++NUMMESES;
  const std::size_t firstTab = line.find('\t', 1);
  const std::string_view first = trimRight(std::string_view(line).substr(1, firstTab == std::string::npos
                                                                                  ? std::string::npos
                                                                                  : firstTab - 1));
  int32_t found = 0;
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  for (int32_t m = 1; m <= 12 && found == 0; ++m)
    if (first == aux.MESAUX(m)) found = m;
  if (found == 0 || NUMMESES < 1 || NUMMESES > 12 || NUMMESES > NDIM - 1) return notNeedsFile();
  MES_INI = found;

  const CELL_LINE_FORMAT format{'\t', kNeedsTextLength, 0};
  std::vector<float> V(static_cast<std::size_t>(NDIM));
  std::vector<std::string> VCAR(static_cast<std::size_t>(NDIM));
  for (;;) {
    int32_t year = 0;
    // The year list ends at the first line that is not a year ("Ano médio"),
    // or at the end of the file.
    if (rt.units.readFree(kNeedsFileUnit, year) != IoStatus::Ok) break;
    if (IA == kScenarioYears) return notNeedsFile();
    ++IA;
    ANO(IA) = year;
    for (int32_t d = 1; d <= 3; ++d) {
      int32_t status = 0, NF = 0;
      LELINHACAR_N(rt, kNeedsFileUnit, NDIM, format, V, VCAR, status, NF);
      for (int32_t i = 1; i <= NUMMESES; ++i) {
        const float value = V[static_cast<std::size_t>(i)];
        const std::string& text = VCAR[static_cast<std::size_t>(i)];
        // A cell that holds no requirement would be added as 0 and the
        // results written as if the crop needed less water.
        if (const std::string why = needsCellFault(value, text, status == 0 && i + 1 <= NF); !why.empty()) {
          rt.units.close(kNeedsFileUnit);
          // Two heading lines, then four lines a year: the year and its three rows.
          const int32_t line = 2 + (IA - 1) * 4 + 1 + d;
          SALTA(rt);
          rt.units.write(kScreenUnit, kFaultyCell, fitField(trimRight(NOMFIC), 80), std::to_string(line),
                         std::to_string(i + 1), std::string(trimBlanks(text)), why);
          pause(rt);
          return NeedsFileRead::FaultyCell;
        }
        // A season past December goes on in January of the same row.
        const int32_t month = wrapMonth(MES_INI + i - 1);
        TCONSUM(IA, tenDayIndex(month, d)) = value <= kNoRequirement ? 0.0f : value;
      }
    }
    float sum = 0.0f;
    for (int32_t p = 1; p <= kPeriods; ++p) sum += TCONSUM(IA, p);
    TCONSUM(IA, kScenarioTotalColumn) = sum;
  }
  rt.units.close(kNeedsFileUnit);
  if (IA == 0) {
    showNamedFault(rt, kNotNeedsFile, NOMFIC);
    return NeedsFileRead::NotNeedsFile;
  }
  // One more than the years read, as the year list's end took a slot.
  ++IA;
  return NeedsFileRead::Read;
}

void CENARIOS(Runtime& rt, const std::string& NOMFIC) {
  const std::string results = scenarioResultsName(NOMFIC);
  auto entries = std::make_unique<FArray<ScenarioEntry, kScenarioEntries>>();
  int32_t NUM_CEN = 0;
  if (!readScenarioFile(rt, NOMFIC, *entries, NUM_CEN)) return;

  float total = 0.0f;
  for (int32_t e = 1; e <= NUM_CEN; ++e) total += (*entries)(e).PER;
  if (total > 100.0f) askAboveHundred(rt);

  // Every crop's file is read and checked before any file is written.
  std::vector<ScenarioTable> RCONSUM(static_cast<std::size_t>(NUM_CEN));
  for (auto& table : RCONSUM)
    for (int32_t y = 1; y <= kScenarioYearSlots; ++y)
      for (int32_t p = 1; p <= kScenarioColumns; ++p) table(y, p) = 0.0f;
  auto TCONSUM = std::make_unique<ScenarioTable>();
  ScenarioYears ANO{};
  ScenarioYears firstYears{};
  int32_t N = 0;
  bool first = true;
  for (int32_t e = 1; e <= NUM_CEN; ++e) {
    const ScenarioEntry& entry = (*entries)(e);
    ScenarioTable& table = RCONSUM[static_cast<std::size_t>(e - 1)];
    for (int32_t c = 1; c <= entry.NUM_CUL; ++c) {
      const std::string name = needsFileName(entry, c);
      int32_t IA = 0, MES_INI = 1, NUMMESES = 0;
      if (LEFREQ(rt, name, kNeedsLineFields, *TCONSUM, IA, ANO, MES_INI, NUMMESES) != NeedsFileRead::Read) return;
      const int32_t years = IA - 1;
      // Crops of different years would be added row by row as if they were
      // the same year.
      bool same = first || years == N;
      for (int32_t y = 1; !first && same && y <= years; ++y) same = ANO(y) == firstYears(y);
      if (!same) {
        showNamedFault(rt, kOtherYears, name);
        return;
      }
      if (first) {
        N = years;
        firstYears = ANO;
        first = false;
      }
      // Requirement / efficiency as a fraction x coefficient x area share / 100.
      for (int32_t y = 1; y <= N; ++y)
        for (int32_t p = 1; p <= kScenarioColumns; ++p)
          table(y, p) += (((*TCONSUM)(y, p) / (entry.EFIC(c) / 100.0f)) * entry.RKL(c) * entry.PER) / 100.0f;
    }
  }

  // The project's demand and its mean year.
  auto CONSUM = std::make_unique<ScenarioTable>();
  for (int32_t y = 1; y <= N + 1; ++y)
    for (int32_t p = 1; p <= kScenarioColumns; ++p) (*CONSUM)(y, p) = 0.0f;
  for (int32_t y = 1; y <= N; ++y)
    for (int32_t p = 1; p <= kScenarioColumns; ++p) {
      float sum = 0.0f;
      for (const auto& table : RCONSUM) sum += table(y, p);
      (*CONSUM)(y, p) = sum;
      (*CONSUM)(N + 1, p) += sum;
    }
  for (int32_t p = 1; p <= kScenarioColumns; ++p) (*CONSUM)(N + 1, p) /= static_cast<float>(N);

  // The files, staged until every one of them can be put in place; the
  // results file first, so that a results file the folder refuses leaves no
  // new matrix file beside the old one.
  std::vector<int> units;
  std::vector<std::string> names;
  if (rt.units.open(kResultsUnit, results, FileStatus::Staged) != IoStatus::Ok) {
    showNotCreated(rt, results);
    return;
  }
  units.push_back(kResultsUnit);
  names.push_back(results);
  FieldGuard guard{rt, {}, {}, {}};
  writeProjectResults(rt, *CONSUM, N, ANO, results, guard);
  for (int32_t e = 1; e <= NUM_CEN; ++e) {
    if (ESCREVE_MATRIZ(rt, e, RCONSUM[static_cast<std::size_t>(e - 1)], N, ANO, guard) != IoStatus::Ok) {
      closeAll(rt, units);
      showNotCreated(rt, scenarioMatrixName(e));
      return;
    }
    units.push_back(kFirstMatrixUnit + e);
    names.push_back(scenarioMatrixName(e));
  }
  // Closed without being put in place: every file stays as it was.
  if (!guard.value.empty()) {
    closeAll(rt, units);
    SALTA(rt);
    rt.units.write(kScreenUnit, kValueTooWide, fitField(guard.file, 80), guard.value, guard.where);
    pause(rt);
    return;
  }
  std::string failedFile;
  const IoStatus put = rt.units.commit(units, failedFile);
  std::string failedName = failedFile;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (rt.units.fileOfUnit(units[i]) == failedFile) failedName = names[i];
  closeAll(rt, units);
  if (put != IoStatus::Ok) {
    showNotCreated(rt, failedName);
    return;
  }

  SALTA(rt);
  rt.units.write(kScreenUnit, kResultsAt, fitField(results, 80));
  pause(rt);
}

}  // namespace zorval
