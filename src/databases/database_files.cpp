#include "databases/database_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/file_names.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"

namespace zorval {

namespace {

namespace fs = std::filesystem;

// Database cells keep their place from the first non-empty cell on; the
// empty cells that begin a line are the spreadsheet's margin.
const CELL_LINE_FORMAT kDatabaseCells{'\t', kDatabaseCellLength, 0};

}  // namespace

template <std::size_t N>
int32_t readDatabaseLine(Runtime& rt, DATABASE_LINE<N>& line) {
  line = {};
  int32_t status = kLineReadError;
  LELINHACAR_N(rt, kDatabaseUnit, static_cast<int32_t>(N), kDatabaseCells, slice(line.V, 1, N), slice(line.T, 1, N),
               status, line.NF);
  return status;
}

template int32_t readDatabaseLine<8>(Runtime&, DATABASE_LINE<8>&);
template int32_t readDatabaseLine<376>(Runtime&, DATABASE_LINE<376>&);

int32_t readDatabaseCells(Runtime& rt, const CELL_LINE_FORMAT& format, DATABASE_CELLS& line) {
  line = {};
  // The line is looked at first for the number of its cells, then read again
  // through the cell reader, which reports what it cannot read.
  std::size_t cells = 1;
  std::string record;
  if (rt.units.readRecord(kDatabaseUnit, record) == IoStatus::Ok) {
    cells += static_cast<std::size_t>(std::count(record.begin(), record.end(), format.CARSEP));
    rt.units.backspace(kDatabaseUnit);
  }
  line.V.assign(cells, 0.0f);
  line.T.assign(cells, std::string());
  int32_t status = kLineReadError;
  LELINHACAR_N(rt, kDatabaseUnit, static_cast<int32_t>(cells), format, std::span<float>(line.V),
               std::span<std::string>(line.T), status, line.NF);
  return status;
}

bool openDatabase(Runtime& rt, const std::string& NOMBASE) {
  if (rt.units.open(kDatabaseUnit, NOMBASE, FileStatus::Old) != IoStatus::Ok) return false;
  std::string title;
  if (rt.units.readRecord(kDatabaseUnit, title) == IoStatus::Ok) return true;
  rt.units.close(kDatabaseUnit);
  return false;
}

bool writeDataFileWhole(Runtime& rt, int32_t unit, const std::string& fileName,
                        const std::function<IoStatus(int32_t)>& body) {
  const std::string name(trimRight(fileName));
  // The units take names in the program's encoding, as the file name is.
  const std::string temporary = name + ".novo";
  if (rt.units.open(unit, temporary, FileStatus::Replace) != IoStatus::Ok) return false;
  bool ok = body(unit) == IoStatus::Ok;
  if (rt.units.isOpen(unit)) ok = rt.units.close(unit) == IoStatus::Ok && ok;
  std::error_code ec;
  const std::string temporaryPath = resolveFileName(temporary).path;
  if (ok) {
    // A file of the same name in another letter case is the one replaced.
    const ResolvedName target = resolveFileName(name);
    fs::rename(temporaryPath, target.path, ec);
  }
  if (!ok || ec) {
    fs::remove(temporaryPath, ec);
    return false;
  }
  return true;
}

void showCodeLeavesFolder(Runtime& rt, const std::string& NOMBASE, const std::string& code) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, /, /, 1X, 'ERRO !!! NA BASE DE DADOS:', /, 1X, A80, /, /, 1X, "
                 "'O código não pode conter \"/\", \"\\\" nem \"..\":', /, 1X, A80)",
                 fitField(NOMBASE, kFileNameLength), fitField(code, kFileNameLength));
  ENTER(rt);
}

void showFileNotCreated(Runtime& rt, const std::string& fileName) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(/, /, 1X, 'ERRO!!! Não foi possível criar o ficheiro:', /, 1X, A104)",
                 fitField(fileName, kFileNameLength));
  ENTER(rt);
}

}  // namespace zorval
