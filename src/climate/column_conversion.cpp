#include "climate/column_conversion.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "climate/climate_conversions.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/et0_below_zero.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "common/units.h"
#include "menus/menus_climate.h"

namespace zorval {

namespace {

// A split data line holds at most this many cells.
constexpr int32_t kCellsPerLine = 30;
// Long enough for a cell's text to show whether the cell was empty.
constexpr std::size_t kCellTextLength = 120;
// The value a user puts in a spreadsheet for a missing observation.
constexpr float kMissingObservation = -999.0f;
// The mark of a slot without a value: a day a month lacks, or a period the
// data do not reach.
constexpr float kNoValueMark = -77.0f;
// "-1" at the number of lines: the file is read to its end.
constexpr int32_t kReadToEnd = -1;
constexpr int32_t kWholeFile = 1000000;
// The number of years of a matrix file has two digits, its years four.
constexpr int32_t kMostYears = 99;
constexpr int32_t kTenDaysOfYear = 36;

// The variable converted, as the variable menu gives it.
constexpr int32_t kEt0Variable = 1;
constexpr int32_t kPrecipVariable = 2;

constexpr const char* kOutputRowLayout = "(12(F7.2, A1))";
const std::string kTab = "\t";

// The day of the year of a date, 1 January being day 1.
int32_t dayOfYear(int32_t day, int32_t month, int32_t year) {
  CALENDAR_TABLES cal;
  MUDREF(1, cal, year);
  return JULIAN(day, month, cal);
}

int32_t monthOfDay(int32_t dayNumber, int32_t year) {
  CALENDAR_TABLES cal;
  MUDREF(1, cal, year);
  return dateOf(cal, dayNumber).month;
}

// One row of a matrix file: each value in F7.2 followed by a TAB.
std::vector<OutItem> rowItems(std::span<const float> row) {
  std::vector<OutItem> items;
  for (float v : row) {
    items.emplace_back(v);
    items.emplace_back(kTab);
  }
  return items;
}

// The value of a series at `offset` places from its first value. Before the
// first and after the last the data say nothing: such a slot holds the mark
// of a slot without a value, which a run refuses to use, never a measured 0.
float valueAt(const COLUMN_SERIES& series, int64_t offset) {
  if (offset < 0 || offset >= static_cast<int64_t>(series.values.size())) return kNoValueMark;
  return series.values[static_cast<std::size_t>(offset)];
}

// A date as a spreadsheet exports it into a cell: day, month and year joined
// by "/", "-" or "." (the year first when it has four digits and the day
// last), a time after a blank left aside. False for any other cell.
struct CellDate {
  int32_t day = 0, month = 0, year = 0;
};
bool cellDate(std::string_view cell, CellDate& date) {
  cell = trimBlanks(cell);
  // A spreadsheet may quote its cells.
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = trimBlanks(cell.substr(1, cell.size() - 2));
  cell = cell.substr(0, cell.find(' '));
  std::array<std::string_view, 3> parts;
  std::size_t n = 0, start = 0;
  for (std::size_t i = 0; i <= cell.size(); ++i) {
    if (i < cell.size() && cell[i] != '/' && cell[i] != '-' && cell[i] != '.') continue;
    if (n == parts.size()) return false;
    parts[n++] = cell.substr(start, i - start);
    start = i + 1;
  }
  if (n != 3) return false;
  std::array<int32_t, 3> number{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (parts[k].empty() || parts[k].size() > 4) return false;
    for (char c : parts[k])
      if (c < '0' || c > '9') return false;
    number[k] = std::stoi(std::string(parts[k]));
  }
  if (parts[0].size() == 4)
    date = {number[2], number[1], number[0]};
  else
    date = {number[0], number[1], number[2]};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// Opens the file staged: it takes the place of any file of its name only when
// committed whole.
[[nodiscard]] IoStatus openOutput(Runtime& rt, const std::string& name) {
  return rt.units.open(kColumnOutputUnit, name, FileStatus::Staged);
}

[[nodiscard]] IoStatus commitOutput(Runtime& rt) {
  std::string failed;
  const int units[] = {kColumnOutputUnit};
  const IoStatus status = rt.units.commit(units, failed);
  rt.units.close(kColumnOutputUnit);
  return status;
}

// The description of the data file, typed once and kept while one variable
// after another is converted from it.
struct COLUMN_DATA_FILE {
  std::string name;
  int32_t ITEMPO = kDailyStep;
  int32_t NLINHA = 1;
  // The date of the first data line: day, month and year of a daily file;
  // the year and the ten-day number or month of the others (in `period`).
  int32_t day = 0, month = 0, year = 0, period = 0;
  int32_t NUMLIN = 0;
};

class ColumnConversion {
 public:
  explicit ColumnConversion(Runtime& rt) : rt_(rt) {}

  void run(int32_t& IERR);

 private:
  enum class Step { Start, DataFile, TimeStep, FirstLine, StartDate, Lines, Confirm, Variable, Output, Column,
                    Convert, Next, Leave };

  Step askDataFile();
  Step askTimeStep();
  Step askFirstLine();
  Step askStartDate();
  Step askDailyStart();
  Step askLines();
  Step confirm();
  Step askVariable();
  Step askOutput();
  Step askColumn();
  Step convert(int32_t& IERR);
  Step askNext();

  // What the chosen cell of a line holds.
  enum class Cell { Value, Missing, Junk };

  bool readSeries(COLUMN_SERIES& series, int32_t& IERR);
  Cell cellValue(std::span<const float> V, std::span<const std::string> VCAR, int32_t NF, float& value);
  std::string placeText(int32_t place, int32_t year) const;
  std::string placeSlotText(int32_t place, int32_t year) const;
  void showMissing(const std::function<void()>& created);
  bool refuseLine(int32_t line, int32_t& IERR, int32_t column = 0);
  bool lineDateDiffers(std::span<const std::string> VCAR, int32_t NF, int32_t place, int32_t year);
  bool placeValue(int32_t& place, int32_t& year) const;

  template <typename... T>
  bool askFree(const char* prompt, T&... values) {
    rt_.units.write(kScreenUnit, prompt);
    return rt_.units.readFree(kScreenUnit, values...) == IoStatus::Ok;
  }

  Runtime& rt_;
  COLUMN_DATA_FILE data_;
  int32_t ITIPO_ = kEt0Variable;
  std::string output_;  // the name of the file to write
  int32_t NCOLET0_ = 0;
  // The lines of the last series whose cell held no value: the line as an
  // editor numbers it and the date of the value it stands for.
  std::vector<std::pair<std::string, std::string>> missing_;
  // The ET0 values below 0 of the series read, each written as 0.
  ET0_BELOW_ZERO belowZero_;
};

void ColumnConversion::run(int32_t& IERR) {
  IERR = 0;
  Step step = Step::Start;
  while (step != Step::Leave) {
    switch (step) {
      case Step::Start:
        MENUT(rt_, 2, 1, "CRIAÇÃO DE FICHEIRO METEOROLÓGICOS A PARTIR DE UMFICHEIRO C/ DADOS EM COLUNAS:", 80, 1);
        rt_.units.write(kScreenUnit, "(/, /, 1X, \"Característica do ficheiro com dados em coluna:\")");
        step = Step::DataFile;
        break;
      case Step::DataFile:
        step = askDataFile();
        if (step == Step::Leave) IERR = 0;
        break;
      case Step::TimeStep: step = askTimeStep(); break;
      case Step::FirstLine: step = askFirstLine(); break;
      case Step::StartDate: step = askStartDate(); break;
      case Step::Lines: step = askLines(); break;
      case Step::Confirm: step = confirm(); break;
      case Step::Variable: step = askVariable(); break;
      case Step::Output: step = askOutput(); break;
      case Step::Column: step = askColumn(); break;
      case Step::Convert: step = convert(IERR); break;
      case Step::Next: step = askNext(); break;
      case Step::Leave: break;
    }
  }
}

ColumnConversion::Step ColumnConversion::askDataFile() {
  rt_.units.write(kScreenUnit, "(/, 1X, \"Nome do ficheiro com os dados em coluna =========> \", $)");
  std::string reply;
  if (rt_.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) return Step::Start;
  std::string name = fitField(reply, kFileNameLength);
  if (sameField(name, "0")) return Step::Leave;
  if (sameField(name, "?")) {
    // Every text file of the folder, each by its whole name.
    std::string picked = fitField("?", kCodeLength);
    int32_t none = 0;
    FILATES(rt_, "*.txt", picked, "Ficheiro de dados =>", kChooserPick, none);
    if (none == 1 || sameField(picked, "?")) return Step::DataFile;
    name = fitField(picked, kFileNameLength);
    if (sameField(name, "0")) return Step::Leave;
  }
  if (trimBlanks(name).empty()) return Step::DataFile;
  std::string stem;
  int32_t hadTxt = 0;
  TESTA_ACRESCENTA_TXT(name, stem, hadTxt);
  int32_t missing = 0;
  INQUER_BATCH(rt_, name, missing);
  if (missing != 0) {
    ENTER(rt_);
    return Step::Start;
  }
  data_.name = name;
  return Step::TimeStep;
}

ColumnConversion::Step ColumnConversion::askTimeStep() {
  int32_t step = 0;
  if (!askFree("(/, 1X, \"Tipo de dados (1-mês; 3-decendio; 31-dia) =======> \", $)", step)) return Step::TimeStep;
  if (step == 0) return Step::DataFile;
  if (step != kMonthlyStep && step != kTenDayStep && step != kDailyStep) return Step::TimeStep;
  data_.ITEMPO = step;
  return Step::FirstLine;
}

ColumnConversion::Step ColumnConversion::askFirstLine() {
  int32_t line = 0;
  if (!askFree("(/, 1X, \"Linha do ficheiro para iniciar leitura de dados => \", $)", line) || line == 0)
    return Step::FirstLine;
  data_.NLINHA = line;
  return Step::StartDate;
}

ColumnConversion::Step ColumnConversion::askStartDate() {
  if (data_.ITEMPO == kDailyStep) return askDailyStart();
  int32_t year = 0, period = 0;
  if (data_.ITEMPO == kTenDayStep) {
    if (!askFree("(/, 1X, \"Ano e decendio (1 a 36) do início dos dados =====> \", $)", year, period))
      return Step::StartDate;
    if (year == 0) return Step::FirstLine;
    if (period < 1 || period > kTenDaysOfYear || year < 0 || year > kLastClimateYear) return Step::StartDate;
  } else {
    if (!askFree("(/, 1X, \"Ano e Mês (1 a 12) em que começa a ler os dados => \", $)", year, period))
      return Step::StartDate;
    if (year == 0 || period < 1 || period > 12 || year < 0) return Step::FirstLine;
    if (year > kLastClimateYear) return Step::StartDate;
  }
  data_.year = year;
  data_.period = period;
  return Step::Lines;
}

// The date as dd-mm-aaaa: two digits, a separator, two digits, a separator,
// four digits.
ColumnConversion::Step ColumnConversion::askDailyStart() {
  rt_.units.write(kScreenUnit, "(/, 1X, \"Data em que começa a ler os dados (dd-mm-aaaa)===> \", $)");
  std::string reply;
  if (rt_.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) return Step::StartDate;
  int32_t day = 0, month = 0, year = 0;
  if (rt_.units.readFrom(reply, "(I2, 1X, I2, 1X, I4)", day, month, year) == IoStatus::Error)
    return Step::StartDate;
  if (day == 0) return Step::FirstLine;
  // A date the calendar does not have would shift every later day.
  if (month < 1 || month > 12 || year < 1 || day < 1 || day > daysInMonth(month, year)) return Step::StartDate;
  data_.day = day;
  data_.month = month;
  data_.year = year;
  return Step::Lines;
}

ColumnConversion::Step ColumnConversion::askLines() {
  int32_t lines = 0;
  if (!askFree("(/, 1X, \"Número de linhas para ler (-1:fim do ficheiro) ==> \", $)", lines)) return Step::Lines;
  if (lines == 0) return Step::StartDate;
  if (lines < kReadToEnd) return Step::Lines;
  data_.NUMLIN = lines;
  return Step::Confirm;
}

// The two buttons of a line drawn from column 6 of row 24.
int32_t twoButtons(Runtime& rt, std::string_view line, std::string_view first, std::string_view second) {
  const std::size_t a = line.find(first);
  const std::size_t b = line.find(second, a + first.size());
  int32_t answer = 0;
  MOUSECLI(rt, fitField(line, 80), {24, 6},
           {static_cast<int32_t>(a + 1), static_cast<int32_t>(a + first.size())},
           {static_cast<int32_t>(b + 1), static_cast<int32_t>(b + second.size())}, {1, 1}, answer);
  return answer;
}

ColumnConversion::Step ColumnConversion::confirm() {
  if (twoButtons(rt_, "Clik <SIM> se os dados estão correctos <NÃO> para alterar", "<SIM>", "<NÃO>") != 1)
    return Step::Start;
  if (data_.NUMLIN == kReadToEnd) data_.NUMLIN = kWholeFile;
  return Step::Variable;
}

ColumnConversion::Step ColumnConversion::askVariable() {
  int32_t code = 0;
  M_MENU_CONVERT_FILES(rt_, code, 1);
  if (code == 0) return Step::Start;
  ITIPO_ = code;
  MENUT(rt_, 2, 1, "ESCOLHA DO TIPO DE FICHEIRO A CRIAR A PARTIR DOFICHEIRO COM DADOS EM COLUNAS:", 77, 1);
  return Step::Output;
}

ColumnConversion::Step ColumnConversion::askOutput() {
  std::string reply;
  if (ITIPO_ == kEt0Variable || ITIPO_ == kPrecipVariable) {
    const bool et0 = ITIPO_ == kEt0Variable;
    rt_.units.write(kScreenUnit, et0 ? "(/, /, /, 1X, \"Código do ficheiro de saída da ET0 ==============> \", $)"
                                     : "(/, /, /, 1X, \"Código do ficheiro de saída da PRE ==============> \", $)");
    if (rt_.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) return Step::Output;
    const std::string CODEVA = fitField(reply, kCodeLength);
    if (sameField(CODEVA, "0")) return Step::Start;
    if (trimBlanks(CODEVA).empty()) return Step::Output;
    if (refuseCodeLeavingFolder(rt_, CODEVA)) return Step::Output;
    // The name must keep its "_" + type + ".txt".
    if (!codeFitsFileName(CODEVA)) {
      const Rgb kept = rt_.frame.setTextColor(kRed);
      rt_.units.write(kScreenUnit, "(/, 1X, A)", "ERRO ! O código não pode ter mais de 96 caracteres.");
      rt_.frame.setTextColor(kept);
      return Step::Output;
    }
    output_ = LIMPAM(CODEVA, et0 ? "ET0" : "PRE");
    if (!mayWriteOutput(rt_, output_, {data_.name})) return Step::Output;
    return Step::Column;
  }
  rt_.units.write(kScreenUnit, "(/, /, /, 1X, \"Nome do ficheiro de saída =======================> \", $)");
  if (rt_.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) return Step::Output;
  std::string name = fitField(reply, kFileNameLength);
  // A blank name would write a file called ".txt".
  if (trimBlanks(name).empty()) return Step::Output;
  if (refuseCodeLeavingFolder(rt_, name)) return Step::Output;
  std::string stem;
  int32_t hadTxt = 0;
  TESTA_ACRESCENTA_TXT(name, stem, hadTxt);
  output_ = name;
  if (!mayWriteOutput(rt_, output_, {data_.name})) return Step::Output;
  return Step::Column;
}

ColumnConversion::Step ColumnConversion::askColumn() {
  const char* prompt = ITIPO_ == kEt0Variable
                           ? "(/, 1X, \"Coluna onde está a evapotranspiração ============> \", $)"
                       : ITIPO_ == kPrecipVariable
                           ? "(/, 1X, \"Coluna onde está a precipitação =================> \", $)"
                           : "(1X, \"Coluna onde está a variável meteorológic=========> \", $)";
  int32_t column = 0;
  if (!askFree(prompt, column) || column < 0 || column > kCellsPerLine) return Step::Column;
  if (column == 0) return Step::Output;
  NCOLET0_ = column;
  return Step::Convert;
}

ColumnConversion::Step ColumnConversion::convert(int32_t& IERR) {
  COLUMN_SERIES series;
  if (!readSeries(series, IERR)) return Step::Leave;
  showEt0BelowZero(rt_, kEt0BelowZeroFileTitle, data_.name, belowZero_);
  const IoStatus written = series.ITEMPO == kDailyStep ? CONVZORVAL_DIA(rt_, output_, series)
                                                       : CONVZORVAL_DEC_MES(rt_, output_, series);
  if (written != IoStatus::Ok) {
    showUnwritableFile(rt_, output_);
    return Step::Variable;
  }
  const auto created = [this] {
    MENUT(rt_, 2, 1, "FICHEIRO METEOROLÓGICO CRIADO NESTA OPÇÃO:", 41, 1);
    const char* layout = ITIPO_ == kEt0Variable
                             ? "(/, /, 1X, \"Foi criado o ficheiro com dados da evapotranspiração:\", /, 1X, A104)"
                         : ITIPO_ == kPrecipVariable
                             ? "(/, /, 1X, \"Foi criado o ficheiro com dados da precipitação:\", /, 1X, A104)"
                             : "(/, /, 1X, \"Foi criado o ficheiro de dados:\", /, 1X, A104)";
    rt_.units.write(kScreenUnit, layout, output_);
  };
  created();
  showMissing(created);
  return Step::Next;
}

ColumnConversion::Step ColumnConversion::askNext() {
  const int32_t answer =
      twoButtons(rt_, "Clik <AQUI> para ficheiro de nova variável ou <AQUI> para acabar", "<AQUI>", "<AQUI>");
  return answer == 1 ? Step::Variable : Step::Leave;
}

// The place after `place` in the calendar of the series, moving to the next
// year past its last day, ten-day period or month. False when that year no
// longer fits the file.
bool ColumnConversion::placeValue(int32_t& place, int32_t& year) const {
  const int32_t last = data_.ITEMPO == kDailyStep    ? daysInYear(year)
                       : data_.ITEMPO == kTenDayStep ? kTenDaysOfYear
                                                     : 12;
  if (++place > last) {
    place = 1;
    ++year;
  }
  return year - data_.year + 1 <= kMostYears && year <= kLastClimateYear;
}

// What the chosen column of a line holds. A cell without a value is a gap
// in the station's record, not a fault of the file: an empty or blank cell,
// a cell the line does not reach (a spreadsheet drops the empty cells at a
// row's end), a text with no number in it ("n/d", "#N/D"), -77 (the mark of
// a slot without a value) and -999 (what a user puts for a missing
// observation) are Missing, and the series goes on. A cell no station can
// hold is Junk, refused with a line that says why: a text that begins as a
// number and is none ("1,4x"), a value the file's seven columns cannot hold,
// and an ET0 or rain outside its physical limits (a negative one included).
ColumnConversion::Cell ColumnConversion::cellValue(std::span<const float> V, std::span<const std::string> VCAR,
                                                   int32_t NF, float& value) {
  if (NCOLET0_ > NF) return Cell::Missing;
  const std::size_t k = static_cast<std::size_t>(NCOLET0_ - 1);
  const std::string_view text = trimBlanks(VCAR[k]);
  value = V[k];
  if (value == kMissingObservation || value == kNoValueMark) return Cell::Missing;
  if (text.empty()) return Cell::Missing;
  if (value == kCellNotNumber) {
    // A sign, then a digit or a decimal mark followed by a digit: a number
    // the spreadsheet spoiled.
    std::size_t at = text.front() == '-' || text.front() == '+' ? 1 : 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) ++at;
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return Cell::Missing;
    rt_.units.write(kScreenUnit, "(/, 1X, A, A, A)", "ERRO! A célula \"", std::string(text), "\" não é um número");
    return Cell::Junk;
  }
  // A run refuses a negative rain, and a value no station can have: the
  // line names the value. An ET0 below 0 within its limit is a day of dew,
  // written as the 0 every reader takes it for once its place is known.
  if (ITIPO_ == kEt0Variable || ITIPO_ == kPrecipVariable) {
    const PhysicalLimit& limit = ITIPO_ == kEt0Variable ? limits::kEt0 : limits::rainLimit(data_.ITEMPO);
    if (!withinLimit(limit, value)) {
      rt_.units.write(kScreenUnit, "(/, 1X, A)", limitReason(limit, value));
      return Cell::Junk;
    }
  }
  std::string written;
  rt_.units.formatTo(written, "(F7.2)", value);
  if (written.find('*') == std::string::npos) return Cell::Value;
  rt_.units.write(kScreenUnit, "(/, 1X, A, A, A)", "ERRO! O valor ", std::string(text),
                  " não cabe nas 7 colunas do ficheiro (de -999.99 a 9999.99)");
  return Cell::Junk;
}

// The date of the value at `place` of `year`, as the messages show it: the
// day, the ten-day period of its month or the month.
std::string ColumnConversion::placeText(int32_t place, int32_t year) const {
  auto two = [](int32_t n) {
    std::string text = n < 10 ? "0" : "";
    text += std::to_string(n);
    return text;
  };
  if (data_.ITEMPO == kDailyStep) {
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    const DayAndMonth d = dateOf(cal, place);
    return two(d.day) + "/" + two(d.month) + "/" + std::to_string(year);
  }
  if (data_.ITEMPO == kTenDayStep)
    return std::to_string(tenDayOfIndex(place)) + "º decêndio de " + two(monthOfTenDay(place)) + "/" +
           std::to_string(year);
  return two(place) + "/" + std::to_string(year);
}

// The value at `place` of `year` as the note of an ET0 below 0 names it.
std::string ColumnConversion::placeSlotText(int32_t place, int32_t year) const {
  if (data_.ITEMPO == kDailyStep) {
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    const DayAndMonth d = dateOf(cal, place);
    return climateSlotText(kDailyStep, d.day, d.month, year);
  }
  if (data_.ITEMPO == kTenDayStep)
    return climateSlotText(kTenDayStep, tenDayOfIndex(place), monthOfTenDay(place), year);
  return climateSlotText(kMonthlyStep, 1, place, year);
}

// The gaps of the series just written, under the file's name (`created`
// writes the screen above them), each with its line and date: under it when
// they fit on the screen, else on as many screens as they take, each under
// the file's name again, one pause per screen.
void ColumnConversion::showMissing(const std::function<void()>& created) {
  if (missing_.empty()) return;
  // The rows the screen keeps for the gaps under the file's name.
  constexpr std::size_t kShown = 10;
  auto title = [this] {
    const Rgb kept = rt_.frame.setTextColor(kRed);
    rt_.units.write(kScreenUnit, "(/, 1X, A, A, A)", "ATENÇÃO ! ", std::to_string(missing_.size()),
                    missing_.size() == 1 ? " valor em falta, escrito -77 (sem valor):"
                                         : " valores em falta, escritos -77 (sem valor):");
    rt_.frame.setTextColor(kept);
  };
  std::vector<std::string> lines;
  for (const auto& [line, date] : missing_) lines.push_back("   linha nº " + line + ": " + date);
  if (lines.size() <= kShown) {
    title();
    for (const std::string& line : lines) rt_.units.write(kScreenUnit, "(A)", line);
    return;
  }
  showPaged(rt_,
            [&] {
              created();
              title();
            },
            lines);
}

// `line` counts the lines read from the first data line; the message names
// the line as an editor shows it, and the column of the cell when there is one.
bool ColumnConversion::refuseLine(int32_t line, int32_t& IERR, int32_t column) {
  const std::string fileLine = std::to_string(std::max(data_.NLINHA, 1) + line - 1);
  if (column > 0)
    rt_.units.write(kScreenUnit, "(1X, A, A, A, A)", "Erro na linha nº ", fileLine, ", coluna ",
                    std::to_string(column));
  else
    rt_.units.write(kScreenUnit, "(1X, A, A)", "Erro na linha nº ", fileLine);
  rt_.units.close(kColumnInputUnit);
  IERR = 1;
  return false;
}

// A line that holds a date in a cell must hold the date of the value it
// gives: a day missing from the file or written twice would move every later
// value to another day. True after the message when the two differ. A
// ten-day period is told by its day (1 to 10, 11 to 20, 21 on); a year of two
// digits by the last two of the year.
bool ColumnConversion::lineDateDiffers(std::span<const std::string> VCAR, int32_t NF, int32_t place,
                                       int32_t year) {
  CellDate found;
  int32_t cell = 0;
  for (int32_t k = 1; k <= std::min(NF, kCellsPerLine) && cell == 0; ++k)
    if (k != NCOLET0_ && cellDate(VCAR[static_cast<std::size_t>(k - 1)], found)) cell = k;
  if (cell == 0) return false;
  CellDate expected{1, 1, year};
  if (data_.ITEMPO == kDailyStep) {
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    const DayAndMonth d = dateOf(cal, place);
    expected.day = d.day;
    expected.month = d.month;
  } else if (data_.ITEMPO == kTenDayStep) {
    expected.month = monthOfTenDay(place);
    expected.day = 10 * (tenDayOfIndex(place) - 1) + 1;
  } else {
    expected.month = place;
  }
  const bool sameYear = found.year == expected.year || (found.year < 100 && found.year == expected.year % 100);
  const bool sameDay = data_.ITEMPO == kDailyStep    ? found.day == expected.day
                       : data_.ITEMPO == kTenDayStep ? DECDEF(found.day) == DECDEF(expected.day)
                                                     : true;
  if (sameYear && found.month == expected.month && sameDay) return false;
  const std::string wanted = placeText(place, year);
  rt_.units.write(kScreenUnit, "(/, 1X, A, A, /, 1X, A, A, A)", "ERRO! A data da linha não é a do seu valor: ",
                  std::string(trimBlanks(VCAR[static_cast<std::size_t>(cell - 1)])),
                  "pela data de início e as linhas anteriores, o valor desta linha é o de ", wanted, ".");
  return true;
}

bool ColumnConversion::readSeries(COLUMN_SERIES& series, int32_t& IERR) {
  IERR = 0;
  series = COLUMN_SERIES{};
  missing_.clear();
  belowZero_ = ET0_BELOW_ZERO{};
  belowZero_.ITEMPO = data_.ITEMPO;
  series.ITEMPO = data_.ITEMPO;
  series.IANOI = data_.year;
  series.ISTEP = data_.ITEMPO == kDailyStep ? dayOfYear(data_.day, data_.month, data_.year) : data_.period;

  if (rt_.units.open(kColumnInputUnit, data_.name, FileStatus::Old) != IoStatus::Ok) {
    rt_.units.writeFree(kScreenUnit, "Erro no ficheiro de dados");
    IERR = 1;
    return false;
  }
  bool reached = true;
  for (int32_t i = 1; i < data_.NLINHA && reached; ++i) {
    std::string passed;
    reached = rt_.units.readRecord(kColumnInputUnit, passed) == IoStatus::Ok;
  }

  // Every separator counts, those that begin a line too, so that a column
  // number always names the same cell.
  const CELL_LINE_FORMAT format{'\t', kCellTextLength, 1};
  std::array<float, kCellsPerLine> V{};
  std::array<std::string, kCellsPerLine> VCAR{};
  int32_t place = series.ISTEP - 1, year = series.IANOI, lastPlace = series.ISTEP;
  for (int32_t line = 1; reached && line <= data_.NUMLIN; ++line) {
    int32_t NF = 0;
    LELINHACAR_N(rt_, kColumnInputUnit, kCellsPerLine, format, V, VCAR, IERR, NF);
    if (IERR == kLineEndOrEmpty) break;
    if (IERR == kLineReadError) return refuseLine(line, IERR);
    // Spreadsheets save the rows after the data as TABs alone: such a row
    // holds no cell, and ends the series as an empty line does.
    if (std::all_of(VCAR.begin(), VCAR.begin() + std::clamp(NF, 0, kCellsPerLine),
                    [](const std::string& cell) { return trimRight(cell).empty(); })) {
      IERR = kLineEndOrEmpty;
      break;
    }
    float value = 0.0f;
    const Cell cell = cellValue(V, VCAR, NF, value);
    if (cell == Cell::Junk) return refuseLine(line, IERR, NCOLET0_);
    if (!placeValue(place, year)) {
      rt_.units.write(kScreenUnit, "(/, 1X, \"ERRO! A série passa dos 99 anos que o ficheiro pode guardar:\")");
      return refuseLine(line, IERR);
    }
    if (lineDateDiffers(VCAR, NF, place, year)) return refuseLine(line, IERR);
    if (cell == Cell::Missing) {
      value = kNoValueMark;
      missing_.emplace_back(std::to_string(std::max(data_.NLINHA, 1) + line - 1), placeText(place, year));
    } else if (ITIPO_ == kEt0Variable) {
      // Dew: named before the file is written, and written as 0.
      belowZero_.note(value, [&] {
        // Named, not a temporary: GCC 12 warns falsely (-Wrestrict) on a
        // literal joined to a temporary string.
        const std::string slot = placeSlotText(place, year);
        return " " + slot;
      });
      value = et0AsTaken(value);
    }
    series.values.push_back(value);
    series.IANOF = year;
    lastPlace = place;
  }
  rt_.units.close(kColumnInputUnit);

  if (series.values.empty()) {
    rt_.units.write(kScreenUnit, "(/, 1X, \"ERRO! O ficheiro não tem dados a partir da linha \", A, \":\", /, 1X, A)",
                    std::to_string(data_.NLINHA), std::string(trimRight(data_.name)));
    IERR = 1;
    return false;
  }
  // A daily series within one year keeps its own months; any other series
  // fills whole years.
  if (series.ITEMPO == kDailyStep && series.IANOF == series.IANOI) {
    series.MESI0 = data_.month;
    series.MESF0 = monthOfDay(lastPlace, series.IANOI);
  }
  return true;
}

}  // namespace

IoStatus CONVZORVAL_DIA(Runtime& rt, const std::string& name, const COLUMN_SERIES& series) {
  if (openOutput(rt, name) != IoStatus::Ok) return IoStatus::Error;
  const int32_t nYears = series.IANOF - series.IANOI + 1;
  rt.units.write(kColumnOutputUnit, "(1X, \"31\", A1, \"1\")", kTab);
  rt.units.write(kColumnOutputUnit, "(1X, I2, A1, I2, A1, I2)", nYears, kTab, series.MESI0, kTab, series.MESF0);
  // Days from the first value to 1 January of the year in hand.
  int64_t yearStart = 1 - static_cast<int64_t>(series.ISTEP);
  std::vector<float> row;
  for (int32_t year = series.IANOI; year <= series.IANOF; ++year) {
    rt.units.write(kColumnOutputUnit, "(1X, I4)", year);
    for (int32_t day = 1; day <= 31; ++day) {
      row.clear();
      for (int32_t month = series.MESI0; month <= series.MESF0; ++month) {
        if (day > daysInMonth(month, year))
          row.push_back(kNoValueMark);
        else
          row.push_back(valueAt(series, yearStart + dayOfYear(day, month, year) - 1));
      }
      rt.units.writeItems(kColumnOutputUnit, kOutputRowLayout, rowItems(row));
    }
    yearStart += daysInYear(year);
  }
  return commitOutput(rt);
}

IoStatus CONVZORVAL_DEC_MES(Runtime& rt, const std::string& name, const COLUMN_SERIES& series) {
  if (openOutput(rt, name) != IoStatus::Ok) return IoStatus::Error;
  const int32_t nYears = series.IANOF - series.IANOI + 1;
  const bool tenDay = series.ITEMPO == kTenDayStep;
  const int32_t periods = tenDay ? kTenDaysOfYear : 12;
  rt.units.write(kColumnOutputUnit, "(1X, I4, A1, \"1\")", series.ITEMPO, kTab);
  rt.units.write(kColumnOutputUnit, "(1X, I2, A1, I2, A1, I2)", nYears, kTab, 1, kTab, 12);
  std::vector<float> row;
  for (int32_t year = series.IANOI; year <= series.IANOF; ++year) {
    if (tenDay || year == series.IANOI) rt.units.write(kColumnOutputUnit, "(1X, I4)", year);
    const int64_t yearStart = static_cast<int64_t>(year - series.IANOI) * periods - series.ISTEP;
    for (int32_t k = 1; k <= series.ITEMPO; ++k) {
      row.clear();
      for (int32_t month = 1; month <= 12; ++month) {
        const int32_t period = tenDay ? tenDayIndex(month, k) : month;
        row.push_back(valueAt(series, yearStart + period));
      }
      rt.units.writeItems(kColumnOutputUnit, kOutputRowLayout, rowItems(row));
    }
  }
  return commitOutput(rt);
}

void CONVERTMET(Runtime& rt, int32_t& IERR) {
  ColumnConversion conversion(rt);
  conversion.run(IERR);
}

}  // namespace zorval
