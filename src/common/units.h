#pragma once
// The numbered units of the program: files opened on a unit number with a
// status, windows opened on "user", and the screen unit (the keyboard and the
// active text window). Every read and write of a file or of the screen stream
// goes through here, by record layout or free-form.
//
// A file unit holds its records in memory while it is open and writes them
// back when it is flushed: at close, before any other file is opened (so
// that another unit reading the same file sees what was written), and when the
// Units object ends. A file that was only added to is appended to, and cut
// back to what it held when the disk does not take every record; a new or
// changed file is written whole to a file beside it and renamed over it. So a
// failure never leaves a file half written: it keeps what it held, and the
// close that could not write it says so. Records end with "\n" in the file; a
// "\r" at the end of a record read is dropped.
//
// A staged file (the result files of a run) is not written at all until it is
// committed: the file keeps its earlier contents through the whole run, and a
// unit closed without a commit leaves it so.
//
// Files are written in Windows-1252, the program's own encoding. A file read
// whose bytes are UTF-8 holding characters outside ASCII (as a Linux text
// editor saves it) is converted to Windows-1252; any other file is read byte
// for byte. Names go to the file system in UTF-8.
//
// File names are matched without regard to letter case: opening "a_cul.txt"
// finds "A_CUL.TXT", and creating a file whose name exists in another case
// writes over that file. Relative names are relative to the current folder at
// the time of the open.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/freeform.h"
#include "common/io_items.h"
#include "common/layout.h"
#include "frame/frame.h"

namespace zorval {

// The screen unit: writes go to the active text window, reads wait for a line
// typed there.
inline constexpr int kScreenUnit = -1;

enum class FileStatus {
  Old,      // the file must exist
  New,      // created when missing; an existing file is written over whole when flushed
  Replace,  // the same as New
  Unknown,  // opened when it exists (its records kept), created otherwise
  Scratch,  // a temporary file, removed when closed
  Staged,   // New, but put in place by commit only
  Listing,  // New, but made (or an existing file written over) only when a first record is written
};

enum class CloseMode { Keep, Delete };

// A write to a unit that is not open: output that would be lost without a
// trace. It is a fault of the program, never of the user's data, so it is
// thrown rather than returned for the caller to drop.
class UnitNotOpen : public std::logic_error {
 public:
  explicit UnitNotOpen(int unit);
  int unit() const { return unit_; }

 private:
  int unit_;
};

// A file name (trailing blanks dropped) matched without regard to letter case:
// the path of the existing file, or the name made absolute when none matches,
// in the file system's encoding (UTF-8), ready to be opened.
struct ResolvedName {
  std::string path;
  bool exists = false;
};
ResolvedName resolveFileName(const std::string& name);

class Units {
 public:
  explicit Units(Frame& frame);
  // Flushes and closes every file unit still open; windows are left to the frame.
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // --- Opening and closing -------------------------------------------------------
  // Opens `name` on `unit`; the name "user" (any case) opens a child window with
  // `title`. A unit already open is closed first. Error when an Old file does
  // not exist or a file cannot be created; the unit is then left closed.
  IoStatus open(int unit, const std::string& name, FileStatus status, const std::string& title = {});
  IoStatus openWindow(int unit, const std::string& title);
  // Closes a unit: a file is flushed (or removed with Delete; a scratch file
  // always is), a window is closed. Error when the file could not be written
  // whole; it then keeps what it held before. A staged file is never written
  // here: what was not committed is dropped. Closing a unit that is not open
  // does nothing.
  IoStatus close(int unit, CloseMode mode = CloseMode::Keep);
  // Puts the staged files of `units` in place: each is written whole beside
  // its name, and only when all are written are they renamed over their
  // names. Units that are not open, not staged or unchanged since their last
  // commit are passed over. Error, with the path of the file that could not
  // be written or put in place in `failedFile`: every file is then as it was
  // (a refused rename undoes the ones before it, see replaceTogether); the
  // units stay open with their records, so a later commit may try again.
  [[nodiscard]] IoStatus commit(std::span<const int> units, std::string& failedFile);
  // Files written whole beside their names (`from`, in the same folder) put in
  // place together: each is renamed over its `to`, the earlier file being
  // kept aside until every rename has been done. When one is refused (a file
  // another program holds open, a folder that takes no new name) the renames
  // done are undone, the earlier files are back under their names and every
  // `from` is removed: the names hold all the new files or all the old ones.
  // False, with the name that could not be replaced in `failedFile`.
  struct FileMove {
    std::string from;
    std::string to;
  };
  [[nodiscard]] bool replaceTogether(std::span<const FileMove> moves, std::string& failedFile);
  // Stands for a file system that refuses to rename a file over `to` when the
  // check returns true; for the tests of the failures above.
  void refuseRenamesWhen(std::function<bool(const std::string& to)> check) { renameRefused_ = std::move(check); }
  bool isOpen(int unit) const;
  // Whether the unit holds a staged file, which only a commit puts in place.
  bool isStaged(int unit) const;
  // The path of the file open on the unit, in the file system's encoding;
  // empty for a window or a closed unit.
  std::string fileOfUnit(int unit) const;
  // The frame window of a window unit (kScreenWindow's for the screen unit); -1 otherwise.
  int windowOfUnit(int unit) const;
  bool fileExists(const std::string& name) const { return resolveFileName(name).exists; }
  // Whether `name` is a file the user made read-only (no write permission
  // bit, or one this process may not write): a commit or a flush does not
  // replace it, and fails as for any file that cannot be written.
  bool fileWriteProtected(const std::string& name) const;
  // Writes every changed file to disk but the staged ones. A file that cannot
  // be written keeps its records in memory, and its close reports it.
  void flushAll();
  // The records of a file unit as written so far, for showing them without
  // moving its position; null for a window or a closed unit.
  const std::vector<std::string>* recordsOf(int unit) const;

  // --- Positioning ---------------------------------------------------------------
  IoStatus rewind(int unit);
  IoStatus backspace(int unit);  // back one record; nothing at the first

  // --- Writing -------------------------------------------------------------------
  // write(10, "(1X, I4, 3X, A20)", iano, codcul). A unit that is not open
  // throws UnitNotOpen: a caller whose file may be missing asks isOpen first.
  template <typename... T>
  IoStatus write(int unit, std::string_view layout, const T&... items) {
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return writeItems(unit, layout, std::span<const OutItem>(list, sizeof...(T)));
  }
  IoStatus writeItems(int unit, std::string_view layout, std::span<const OutItem> items);
  // A free-form record; without items an empty record.
  template <typename... T>
  IoStatus writeFree(int unit, const T&... items) {
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return writeFreeItems(unit, std::span<const OutItem>(list, sizeof...(T)));
  }
  IoStatus writeFreeItems(int unit, std::span<const OutItem> items);
  // One record as it is.
  IoStatus writeRecord(int unit, std::string_view text);

  // --- Reading -------------------------------------------------------------------
  // read(12, "(I5,A1,I5)", a, tab, b): Ok, End, or Error (a bad number, or the
  // unit not open).
  template <typename... T>
  IoStatus read(int unit, std::string_view layout, T&&... targets) {
    const InItem list[] = {InItem(std::forward<T>(targets))..., InItem(dummy_)};
    return readItems(unit, layout, std::span<const InItem>(list, sizeof...(T)));
  }
  IoStatus readItems(int unit, std::string_view layout, std::span<const InItem> items);
  template <typename... T>
  IoStatus readFree(int unit, T&&... targets) {
    const InItem list[] = {InItem(std::forward<T>(targets))..., InItem(dummy_)};
    return readFreeItems(unit, std::span<const InItem>(list, sizeof...(T)));
  }
  IoStatus readFreeItems(int unit, std::span<const InItem> items);
  // The next record as it is.
  IoStatus readRecord(int unit, std::string& line);

  // --- Text variables as records -------------------------------------------------
  // An internal write: `dest` becomes the record; Error when the layout makes
  // more than one record.
  template <typename... T>
  IoStatus formatTo(std::string& dest, std::string_view layout, const T&... items) {
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return formatToItems(dest, layout, std::span<const OutItem>(list, sizeof...(T)));
  }
  IoStatus formatToItems(std::string& dest, std::string_view layout, std::span<const OutItem> items);
  // An internal read of `source` as one record: End when the layout needs more.
  template <typename... T>
  IoStatus readFrom(const std::string& source, std::string_view layout, T&&... targets) {
    const InItem list[] = {InItem(std::forward<T>(targets))..., InItem(dummy_)};
    return readFromItems(source, layout, std::span<const InItem>(list, sizeof...(T)));
  }
  IoStatus readFromItems(const std::string& source, std::string_view layout, std::span<const InItem> items);
  template <typename... T>
  IoStatus readFreeFrom(const std::string& source, T&&... targets) {
    const InItem list[] = {InItem(std::forward<T>(targets))..., InItem(dummy_)};
    return readFreeFromItems(source, std::span<const InItem>(list, sizeof...(T)));
  }
  // The same for a record taken from a data file: a decimal comma is a point.
  template <typename... T>
  IoStatus readFreeFromData(const std::string& source, T&&... targets) {
    const InItem list[] = {InItem(std::forward<T>(targets))..., InItem(dummy_)};
    return readFreeFromItems(source, std::span<const InItem>(list, sizeof...(T)), DecimalComma::Point);
  }
  IoStatus readFreeFromItems(const std::string& source, std::span<const InItem> items,
                             DecimalComma comma = DecimalComma::Separator);

  // The parsed layout for a text, parsed once.
  const Layout& layout(std::string_view text) { return layouts_.get(text); }

 private:
  struct Unit;
  Unit* find(int unit);
  const Unit* find(int unit) const;
  // Takes the records over: they are moved into the file's records.
  IoStatus putRecords(int unit, std::vector<std::string>&& records, bool keepOpen);
  NextRecord recordSource(int unit, bool& known);
  [[nodiscard]] bool flush(Unit& u);

  Frame& frame_;
  std::map<int, std::unique_ptr<Unit>> units_;
  LayoutCache layouts_;
  int scratchCount_ = 0;
  int32_t dummy_ = 0;  // the spare end of an empty list of targets
  std::function<bool(const std::string&)> renameRefused_;
};

}  // namespace zorval
