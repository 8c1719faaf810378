#include "common/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/text_field.h"
#include "common/typed_reply.h"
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
  bool staged = false;      // put in place by commit only; never written over before
  std::vector<std::string> records;
  std::size_t pos = 0;      // the next record read or written
  bool lastOpen = false;    // "$" left the last record written open
  std::size_t onDisk = 0;   // records the file holds on disk
  bool appendOnly = true;   // only records after `onDisk` changed since the last flush
  bool dirty = false;
};

namespace {

// The bytes of a file; false when it cannot be read. A file the system will
// not let us read (a folder, a special file that never ends) is an open that
// failed, never an exception that escapes to the user.
bool readWholeFile(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  try {
    // The size the file has now is read in one call; one that grows, or
    // a special file that gives no size, is read on to its end.
    struct stat st {};
    const std::size_t known = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    bytes.resize(std::max<std::size_t>(known + 1, 4096));
    std::size_t used = 0;
    for (;;) {
      if (used == bytes.size()) bytes.resize(bytes.size() * 2);
      const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) break;
      used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
  } catch (const std::exception&) {
    ok = false;
  }
  ::close(fd);
  return ok;
}

// Reads the records of a file; false when it cannot be read. `cleanEnd` is
// false when the last record has no "\n", so that appending needs a rewrite.
bool loadRecords(const std::string& path, std::vector<std::string>& records, bool& cleanEnd) {
  std::string all;
  if (!readWholeFile(path, all)) return false;
  // A file saved in UTF-8 by a text editor reads as the same characters; a
  // record added to it then rewrites it whole, so that it is never half in
  // one encoding and half in the other.
  const bool converted = makeFileTextInternal(all);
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

std::string recordsText(const std::vector<std::string>& records, std::size_t from) {
  std::size_t size = 0;
  for (std::size_t i = from; i < records.size(); ++i) size += records[i].size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = from; i < records.size(); ++i) {
    text += records[i];
    text += '\n';
  }
  return text;
}

// The name a file is written under before it takes its own: beside it, in
// the same folder, so that the rename cannot cross file systems.
std::string besideName(const std::string& path) { return path + ".~" + std::to_string(::getpid()); }

// Every byte or false: a write the disk takes only in part goes on from
// where it stopped, and one that takes nothing is a failure, not a loop.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A file the user made read-only: no write permission for anyone, or one
// this process may not write. The permission bits are asked as well as the
// system, which lets the superuser write any file: a file protected with
// chmod a-w is not replaced by a run, whoever runs it.
bool writeProtected(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// A whole new file under `path`; its bytes are on the disk before the call
// returns true. Nothing is left of it when it returns false.
bool writeNewFile(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// Records added at the end of a file; on any failure the file is cut back
// to what it held, so no half record stays in it.
bool appendToFile(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    ::close(fd);
    return false;
  }
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) (void)::truncate(path.c_str(), before.st_size);
  return ok;
}

// A folder that refuses new files is found at the open, not at the first
// write: an empty file is made beside the name and removed at once.
bool folderTakesFiles(const std::string& path) {
  const std::string probe = besideName(path);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool createEmpty(const std::string& path) { return writeNewFile(path, {}); }

// A scratch file lives as long as its unit and is gone after: it is made
// without waiting for the disk, which a series does once a year.
bool createScratch(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

}  // namespace

UnitNotOpen::UnitNotOpen(int unit)
    : std::logic_error("write to unit " + std::to_string(unit) + ", which is not open"), unit_(unit) {}

Units::Units(Frame& frame) : frame_(frame) {}

Units::~Units() {
  for (auto& [number, u] : units_) {
    if (u->isWindow) continue;  // windows stay for the user to read
    // A staged file that was never committed keeps its earlier contents.
    if (!u->staged) (void)flush(*u);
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

bool Units::flush(Unit& u) {
  if (u.isWindow || u.staged || !u.dirty) return true;
  if (writeProtected(u.path)) return false;
  if (u.appendOnly) {
    if (!appendToFile(u.path, recordsText(u.records, u.onDisk))) return false;
  } else {
    // Written beside the file and renamed over it: never a half-written file.
    const std::string tmp = besideName(u.path);
    if (!writeNewFile(tmp, recordsText(u.records, 0))) return false;
    std::error_code ec;
    fs::rename(tmp, u.path, ec);
    if (ec) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  u.onDisk = u.records.size();
  u.appendOnly = true;
  u.dirty = false;
  return true;
}

void Units::flushAll() {
  for (auto& [number, u] : units_) (void)flush(*u);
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
    if (!createScratch(u->path)) return IoStatus::Error;
  } else {
    ResolvedName file = resolveFileName(name);
    u->path = file.path;
    std::error_code ec;
    if (file.exists && fs::is_directory(file.path, ec)) return IoStatus::Error;
    if (status == FileStatus::Old && !file.exists) return IoStatus::Error;
    const bool keep = status == FileStatus::Old || (status == FileStatus::Unknown && file.exists);
    if (keep) {
      if (!loadRecords(u->path, u->records, cleanEnd)) return IoStatus::Error;
    } else {
      // A new or emptied file: what the disk holds stays as it is until the
      // whole new file is written beside it and renamed over it. A name with
      // no file yet is a file at once, as the open promises, but for a staged
      // one, which only its commit may make.
      u->staged = status == FileStatus::Staged;
      // A listing that gets no line leaves the folder as it was.
      const bool listing = status == FileStatus::Listing;
      const bool made =
          file.exists || u->staged || listing ? folderTakesFiles(u->path) : createEmpty(u->path);
      if (!made) return IoStatus::Error;
      cleanEnd = false;
      u->dirty = !listing;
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

IoStatus Units::close(int unit, CloseMode mode) {
  auto it = units_.find(unit);
  if (it == units_.end()) return IoStatus::Ok;
  Unit& u = *it->second;
  bool written = true;
  std::error_code ec;
  if (u.isWindow) {
    if (frame_.isWindowOpen(u.window)) frame_.closeWindow(u.window);
  } else if (u.staged) {
    // What was not committed is dropped; the file keeps its last commit.
  } else if (u.scratch || mode == CloseMode::Delete) {
    fs::remove(u.path, ec);
  } else {
    written = flush(u);
  }
  units_.erase(it);
  return written ? IoStatus::Ok : IoStatus::Error;
}

IoStatus Units::commit(std::span<const int> units, std::string& failedFile) {
  failedFile.clear();
  std::vector<Unit*> staged;
  std::vector<FileMove> moves;
  auto dropWritten = [&moves] {
    std::error_code ec;
    for (const FileMove& m : moves) fs::remove(m.from, ec);
  };
  // Every file is written whole beside its name before any name changes, so
  // that a failure leaves all of them as they were.
  for (int number : units) {
    Unit* u = find(number);
    if (!u || !u->staged || !u->dirty) continue;
    FileMove m{besideName(u->path), u->path};
    if (!writeNewFile(m.from, recordsText(u->records, 0))) {
      dropWritten();
      failedFile = u->path;
      return IoStatus::Error;
    }
    moves.push_back(std::move(m));
    staged.push_back(u);
  }
  if (!replaceTogether(moves, failedFile)) return IoStatus::Error;
  for (Unit* u : staged) u->dirty = false;
  return IoStatus::Ok;
}

bool Units::replaceTogether(std::span<const FileMove> moves, std::string& failedFile) {
  failedFile.clear();
  struct Done {
    const FileMove* move;
    std::string aside;  // where the earlier file waits; empty when there was none
  };
  std::vector<Done> done;
  auto refused = [this](const std::string& to) { return renameRefused_ && renameRefused_(to); };
  // Undoes the renames done, last first, and removes what was not put in place.
  auto undo = [&](std::size_t next) {
    std::error_code ec;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (it->aside.empty())
        fs::remove(it->move->to, ec);
      else
        fs::rename(it->aside, it->move->to, ec);
    }
    for (std::size_t i = next; i < moves.size(); ++i) fs::remove(moves[i].from, ec);
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const FileMove& m = moves[i];
    std::error_code ec;
    Done d{&m, {}};
    if (writeProtected(m.to)) {
      failedFile = m.to;
      undo(i);
      return false;
    }
    if (fs::exists(m.to, ec)) {
      d.aside = m.to + ".~old" + std::to_string(::getpid());
      fs::rename(m.to, d.aside, ec);
      if (ec) {
        failedFile = m.to;
        undo(i);
        return false;
      }
    }
    if (refused(m.to))
      ec = std::make_error_code(std::errc::permission_denied);
    else
      fs::rename(m.from, m.to, ec);
    if (ec) {
      if (!d.aside.empty()) fs::rename(d.aside, m.to, ec);
      failedFile = m.to;
      undo(i);
      return false;
    }
    done.push_back(std::move(d));
  }
  std::error_code ec;
  for (const Done& d : done)
    if (!d.aside.empty()) fs::remove(d.aside, ec);
  return true;
}

bool Units::fileWriteProtected(const std::string& name) const {
  const ResolvedName file = resolveFileName(name);
  return file.exists && writeProtected(file.path);
}

const std::vector<std::string>* Units::recordsOf(int unit) const {
  const Unit* u = find(unit);
  return u && !u->isWindow ? &u->records : nullptr;
}

bool Units::isStaged(int unit) const {
  const Unit* u = find(unit);
  return u && u->staged;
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

IoStatus Units::putRecords(int unit, std::vector<std::string>&& records, bool keepOpen) {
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
      u->records.push_back(std::move(records[i]));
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
  return putRecords(unit, std::move(out.records), out.keepOpen);
}

IoStatus Units::writeFreeItems(int unit, std::span<const OutItem> items) {
  std::vector<std::string> records{formatFree(items)};
  if (!isOpen(unit)) throw UnitNotOpen(unit);
  return putRecords(unit, std::move(records), false);
}

IoStatus Units::writeRecord(int unit, std::string_view text) {
  if (!isOpen(unit)) throw UnitNotOpen(unit);
  std::vector<std::string> records{std::string(text)};
  return putRecords(unit, std::move(records), false);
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
  // Every data file takes a decimal comma as the climate files always did;
  // a reply typed at the keyboard reads it the same way, and whole.
  const Unit* u = unit == kScreenUnit ? nullptr : find(unit);
  const bool dataFile = u && !u->isWindow;
  return dataFile ? readFreeRecords(items, next, DecimalComma::Point) : readTypedRecords(items, next);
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
  return readFreeRecord(items, source, comma);
}

}  // namespace zorval
