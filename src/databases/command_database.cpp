#include "databases/command_database.h"

#include <algorithm>
#include <vector>

#include "common/file_names.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// Each line is a label and its value; the cells after them are notes.
constexpr int32_t kCommandCells = 2;
constexpr std::size_t kValueLength = 100;
const CELL_LINE_FORMAT kCommandLine{'\t', kValueLength, 0};

// Lines of a record before its crops, and lines per crop.
constexpr int32_t kHeadLines = 8;
constexpr int32_t kLinesPerCrop = 3;
constexpr int32_t kMostCrops = 3;
// The years are cut to this many characters.
constexpr std::size_t kYearsLength = 20;

// The lines of the record head.
constexpr int32_t kCodeLine = 1;
constexpr int32_t kCropLine = 3;
constexpr int32_t kYearsLine = 8;

// The value of the next line of the database; false when the line holds no
// label (an empty line, the end of the file or a line that cannot be read).
bool readCommandValue(Runtime& rt, std::string& value) {
  FArray<float, kCommandCells> V{};
  FArray<std::string, kCommandCells> T{};
  int32_t status = kLineReadError, NF = 0;
  LELINHACAR_N(rt, kDatabaseUnit, kCommandCells, kCommandLine, slice(V, 1, kCommandCells),
               slice(T, 1, kCommandCells), status, NF);
  if (status != kLineRead || trimRight(T(1)).empty()) return false;
  value = T(2);
  return true;
}

// The number of crops of a crop field: one more than its "+" signs.
int32_t cropCount(const std::string& NOMCUL) {
  const std::string_view field = trimRight(NOMCUL);
  return 1 + static_cast<int32_t>(std::count(field.begin(), field.end(), '+'));
}

void showTooManyCrops(Runtime& rt, const std::string& NOMBASE, const std::string& NOMCUL) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, /, /, 1X, 'ERRO !!! NA BASE DE DADOS:', /, 1X, A80, /, /, 1X, "
                 "'O ficheiro de comando não pode ter mais de três culturas:', /, 1X, A80)",
                 fitField(NOMBASE, kFileNameLength), NOMCUL);
  ENTER(rt);
}

IoStatus writeCommandRecords(Runtime& rt, int32_t unit, const std::vector<std::string>& records) {
  for (const std::string& record : records)
    if (const IoStatus s = rt.units.write(unit, "(A100)", fitField(record, kValueLength)); s != IoStatus::Ok) return s;
  return IoStatus::Ok;
}

enum class Next { NextRecord, End };

// One record: read whole, checked, and its file written.
Next convertRecord(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made) {
  std::vector<std::string> head(kHeadLines);
  for (std::string& value : head)
    if (!readCommandValue(rt, value)) return Next::End;
  const std::string code(trimRight(head[kCodeLine - 1]));
  const int32_t NCUL = cropCount(head[kCropLine - 1]);
  std::vector<std::string> crops(static_cast<std::size_t>(NCUL * kLinesPerCrop));
  for (std::string& value : crops)
    if (!readCommandValue(rt, value)) return Next::End;
  // A run takes three crops at most; the record is passed over whole.
  if (NCUL > kMostCrops) {
    showTooManyCrops(rt, NOMBASE, head[kCropLine - 1]);
    return Next::NextRecord;
  }
  if (codeLeavesFolder(code)) {
    showCodeLeavesFolder(rt, NOMBASE, code);
    return Next::NextRecord;
  }
  head[kYearsLine - 1].resize(kYearsLength);
  // The command file: the head less its code, then the codes of each crop.
  std::vector<std::string> records(head.begin() + 1, head.end());
  records.insert(records.end(), crops.begin(), crops.end());
  const std::string NOMFIC = LIMPAM(std::string_view(code).substr(0, kCodeLength), "REG");
  if (!writeDataFileWhole(rt, kCommandWriteUnit, NOMFIC,
                          [&](int32_t unit) { return writeCommandRecords(rt, unit, records); })) {
    showFileNotCreated(rt, NOMFIC);
    return Next::End;
  }
  made.names.emplace_back(trimRight(std::string_view(NOMFIC).substr(0, kCodeLength)));
  return Next::NextRecord;
}

}  // namespace

void LEBASECOMANDO_ZORVAL(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t&) {
  if (!openDatabase(rt, NOMBASE)) return;
  // Every pass reads at least the first line of a record, or ends the database.
  while (convertRecord(rt, NOMBASE, made) == Next::NextRecord) {
  }
  rt.units.close(kDatabaseUnit);
}

}  // namespace zorval
