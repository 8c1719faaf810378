#include "common/units.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/text_field.h"
#include "frame/encoding.h"

namespace zorval {

namespace fs = std::filesystem;

// --- File names ----------------------------------------------------------------------

ResolvedName resolveFileName(const std::string& name) {
  std::error_code ec;
  // Names often come from blank-padded fields; they go to the file system in its encoding.
  fs::path p{toSystemName(std::string(trimRight(name)))};
  if (p.is_relative()) p = fs::current_path(ec) / p;
  if (fs::exists(p, ec)) return {p.string(), true};
  // Walk the path, matching each missing part against its folder case-blind.
  fs::path cur = p.root_path();
  bool matched = true;
  for (const fs::path& part : p.relative_path()) {
    fs::path candidate = cur / part;
    if (!matched || part == "." || part == ".." || fs::exists(candidate, ec)) {
      cur = candidate;
      continue;
    }
    std::string want = part.string();
    std::string best;
    for (const auto& entry : fs::directory_iterator(cur, ec)) {
      std::string have = entry.path().filename().string();
      if (equalsFolded(have, want) && (best.empty() || have < best)) best = have;
    }
    if (best.empty()) {
      matched = false;
      cur = candidate;
    } else {
      cur /= best;
    }
  }
  return {cur.string(), matched && fs::exists(cur, ec)};
}

// --- Units ---------------------------------------------------------------------------

struct Units::Unit {
  bool isWindow = false;
  int window = -1;
  std::string path;
  bool scratch = false;
  std::vector<std::string> records;
  std::size_t pos = 0;      // the next record read or written
  bool lastOpen = false;    // "$" left the last record written open
  std::size_t onDisk = 0;   // records the file holds on disk
  bool appendOnly = true;   // only records after `onDisk` changed since the last flush
  bool dirty = false;
};

namespace {

// Reads the records of a file; false when it cannot be read. `cleanEnd` is
// false when the last record has no "\n", so that appending needs a rewrite.
bool loadRecords(const std::string& path, std::vector<std::string>& records, bool& cleanEnd) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string all;
  try {
    // A file the system will not let us read (a device, a special file) is an
    // open that failed, never an exception that escapes to the user.
    all.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;
  }
  if (in.bad()) return false;
  // A file saved in UTF-8 by a text editor reads as the same characters; a
  // record added to it then rewrites it whole, so that it is never half in
  // one encoding and half in the other.
  std::string text = fileTextToInternal(all);
  const bool converted = text != all;
  all = std::move(text);
  records.clear();
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t nl = all.find('\n', start);
    std::size_t end = nl == std::string::npos ? all.size() : nl;
    std::size_t len = end - start;
    if (len > 0 && all[end - 1] == '\r') --len;
    records.emplace_back(all, start, len);
    start = nl == std::string::npos ? all.size() : nl + 1;
  }
  cleanEnd = !converted && (all.empty() || all.back() == '\n');
  return true;
}

bool createEmpty(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out);
}

}  // namespace

UnitNotOpen::UnitNotOpen(int unit)
    : std::logic_error("write to unit " + std::to_string(unit) + ", which is not open"), unit_(unit) {}

Units::Units(Frame& frame) : frame_(frame) {}

Units::~Units() {
  for (auto& [number, u] : units_) {
    if (u->isWindow) continue;  // windows stay for the user to read
    try {
      flush(*u);
    } catch (...) {
    }
    std::error_code ec;
    if (u->scratch) fs::remove(u->path, ec);
  }
}

Units::Unit* Units::find(int unit) {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second.get();
}

const Units::Unit* Units::find(int unit) const {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second.get();
}

void Units::flush(Unit& u) {
  if (u.isWindow || !u.dirty) return;
  if (u.appendOnly) {
    std::ofstream out(u.path, std::ios::binary | std::ios::app);
    for (std::size_t i = u.onDisk; i < u.records.size(); ++i) {
      out.write(u.records[i].data(), static_cast<std::streamsize>(u.records[i].size()));
      out.put('\n');
    }
    if (!out) return;
  } else {
    // Written beside the file and renamed over it: never a half-written file.
    std::string tmp = u.path + ".~" + std::to_string(::getpid());
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      for (const std::string& r : u.records) {
        out.write(r.data(), static_cast<std::streamsize>(r.size()));
        out.put('\n');
      }
      if (!out) return;
    }
    std::error_code ec;
    fs::rename(tmp, u.path, ec);
    if (ec) {
      fs::remove(tmp, ec);
      return;
    }
  }
  u.onDisk = u.records.size();
  u.appendOnly = true;
  u.dirty = false;
}

void Units::flushAll() {
  for (auto& [number, u] : units_) flush(*u);
}

IoStatus Units::open(int unit, const std::string& name, FileStatus status, const std::string& title) {
  if (unit == kScreenUnit) return IoStatus::Error;
  if (equalsFolded(trimBlanks(name), "user")) return openWindow(unit, title);
  close(unit);
  flushAll();  // a file open elsewhere is read as written so far
  auto u = std::make_unique<Unit>();
  bool cleanEnd = true;
  if (status == FileStatus::Scratch) {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec);
    u->path = (dir / ("zorval_scratch_" + std::to_string(::getpid()) + "_" + std::to_string(++scratchCount_) +
                      ".tmp"))
                  .string();
    u->scratch = true;
    if (!createEmpty(u->path)) return IoStatus::Error;
  } else {
    ResolvedName file = resolveFileName(name);
    u->path = file.path;
    std::error_code ec;
    if (file.exists && fs::is_directory(file.path, ec)) return IoStatus::Error;
    bool keep = status == FileStatus::Old || (status == FileStatus::Unknown && file.exists);
    if (status == FileStatus::Old && !file.exists) return IoStatus::Error;
    if (keep) {
      if (!loadRecords(u->path, u->records, cleanEnd)) return IoStatus::Error;
    } else if (!createEmpty(u->path)) {
      return IoStatus::Error;
    }
  }
  u->onDisk = u->records.size();
  u->appendOnly = cleanEnd;
  units_[unit] = std::move(u);
  return IoStatus::Ok;
}

IoStatus Units::openWindow(int unit, const std::string& title) {
  if (unit == kScreenUnit) return IoStatus::Error;
  close(unit);
  auto u = std::make_unique<Unit>();
  u->isWindow = true;
  u->window = frame_.openWindow(title);
  units_[unit] = std::move(u);
  return IoStatus::Ok;
}

void Units::closeUnit(std::map<int, std::unique_ptr<Unit>>::iterator it, CloseMode mode) {
  Unit& u = *it->second;
  if (u.isWindow) {
    if (frame_.isWindowOpen(u.window)) frame_.closeWindow(u.window);
  } else {
    std::error_code ec;
    if (u.scratch || mode == CloseMode::Delete)
      fs::remove(u.path, ec);
    else
      flush(u);
  }
  units_.erase(it);
}

IoStatus Units::close(int unit, CloseMode mode) {
  auto it = units_.find(unit);
  if (it == units_.end()) return IoStatus::Ok;
  Unit& u = *it->second;
  bool failed = false;
  if (!u.isWindow && !u.scratch && mode == CloseMode::Keep) {
    flush(u);
    failed = u.dirty;  // still unwritten: the disk refused it
  }
  closeUnit(it, mode);
  return failed ? IoStatus::Error : IoStatus::Ok;
}

bool Units::isOpen(int unit) const { return unit == kScreenUnit || find(unit) != nullptr; }

std::string Units::fileOfUnit(int unit) const {
  const Unit* u = find(unit);
  return u && !u->isWindow ? u->path : std::string();
}

int Units::windowOfUnit(int unit) const {
  if (unit == kScreenUnit) return kScreenWindow;
  const Unit* u = find(unit);
  return u && u->isWindow ? u->window : -1;
}

IoStatus Units::rewind(int unit) {
  Unit* u = find(unit);
  if (!u || u->isWindow) return IoStatus::Error;
  u->pos = 0;
  u->lastOpen = false;
  return IoStatus::Ok;
}

IoStatus Units::backspace(int unit) {
  Unit* u = find(unit);
  if (!u || u->isWindow) return IoStatus::Error;
  if (u->pos > 0) --u->pos;
  u->lastOpen = false;
  return IoStatus::Ok;
}

// --- Writing -------------------------------------------------------------------------

IoStatus Units::putRecords(int unit, const std::vector<std::string>& records, bool keepOpen) {
  Unit* u = unit == kScreenUnit ? nullptr : find(unit);
  if (unit == kScreenUnit || u->isWindow) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
      text += records[i];
      if (i + 1 < records.size() || !keepOpen) text += '\n';
    }
    frame_.writeStream(unit == kScreenUnit ? frame_.activeWindow() : u->window, text);
    return IoStatus::Ok;
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i == 0 && u->lastOpen && u->pos == u->records.size() && !u->records.empty()) {
      // The record left open by "$" goes on.
      u->records.back() += records[0];
      if (u->records.size() <= u->onDisk) u->appendOnly = false;
    } else {
      // A record written after reads is the new last record of the file.
      if (u->pos < u->records.size()) {
        u->records.resize(u->pos);
        if (u->pos < u->onDisk) u->appendOnly = false;
      }
      u->records.push_back(records[i]);
    }
    u->pos = u->records.size();
  }
  u->lastOpen = keepOpen;
  u->dirty = true;
  return IoStatus::Ok;
}

IoStatus Units::writeItems(int unit, std::string_view layoutText, std::span<const OutItem> items) {
  const Layout& l = layouts_.get(layoutText);
  FormattedRecords out = formatRecords(l, items);
  if (!isOpen(unit)) throw UnitNotOpen(unit);
  return putRecords(unit, out.records, out.keepOpen);
}

IoStatus Units::writeFreeItems(int unit, std::span<const OutItem> items) {
  std::string record = formatFree(items);
  if (!isOpen(unit)) throw UnitNotOpen(unit);
  return putRecords(unit, {record}, false);
}

IoStatus Units::writeRecord(int unit, std::string_view text) {
  if (!isOpen(unit)) throw UnitNotOpen(unit);
  return putRecords(unit, {std::string(text)}, false);
}

IoStatus Units::formatToItems(std::string& dest, std::string_view layoutText, std::span<const OutItem> items) {
  FormattedRecords out = formatRecords(layouts_.get(layoutText), items);
  dest = out.records.front();
  return out.records.size() == 1 ? IoStatus::Ok : IoStatus::Error;
}

// --- Reading -------------------------------------------------------------------------

NextRecord Units::recordSource(int unit, bool& known) {
  known = true;
  if (unit == kScreenUnit)
    return [this](std::string& r) {
      r = frame_.readLine(frame_.activeWindow());
      return IoStatus::Ok;
    };
  Unit* u = find(unit);
  if (!u) {
    known = false;
    return {};
  }
  if (u->isWindow)
    return [this, u](std::string& r) {
      r = frame_.readLine(u->window);
      return IoStatus::Ok;
    };
  u->lastOpen = false;
  return [u](std::string& r) {
    if (u->pos >= u->records.size()) return IoStatus::End;
    r = u->records[u->pos++];
    return IoStatus::Ok;
  };
}

IoStatus Units::readItems(int unit, std::string_view layoutText, std::span<const InItem> items) {
  const Layout& l = layouts_.get(layoutText);
  bool known = false;
  NextRecord next = recordSource(unit, known);
  if (!known) return IoStatus::Error;
  return readRecords(l, items, next);
}

IoStatus Units::readFreeItems(int unit, std::span<const InItem> items) {
  bool known = false;
  NextRecord next = recordSource(unit, known);
  if (!known) return IoStatus::Error;
  // Every data file takes a decimal comma as the climate files always did.
  const Unit* u = unit == kScreenUnit ? nullptr : find(unit);
  const bool dataFile = u && !u->isWindow;
  return readFreeRecords(items, next, dataFile ? DecimalComma::Point : DecimalComma::Separator);
}

IoStatus Units::readRecord(int unit, std::string& line) {
  bool known = false;
  NextRecord next = recordSource(unit, known);
  if (!known) return IoStatus::Error;
  return next(line);
}

static NextRecord singleRecord(const std::string& source) {
  return [&source, used = false](std::string& r) mutable {
    if (used) return IoStatus::End;
    used = true;
    r = source;
    return IoStatus::Ok;
  };
}

IoStatus Units::readFromItems(const std::string& source, std::string_view layoutText,
                              std::span<const InItem> items) {
  return readRecords(layouts_.get(layoutText), items, singleRecord(source));
}

IoStatus Units::readFreeFromItems(const std::string& source, std::span<const InItem> items, DecimalComma comma) {
  return readFreeRecords(items, singleRecord(source), comma);
}

}  // namespace zorval
