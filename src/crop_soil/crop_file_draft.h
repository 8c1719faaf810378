#pragma once
// The draft of a crop file: the records of a crop file being created or
// changed, written in order while its dialogues run, and put in place of the
// crop file only when the user has settled every record.
//
// A crop file is never written over record by record: a dialogue left
// part-way, a failed write or the end of the program would leave it half
// written. Its dialogues write to a draft instead:
//   - records go to the draft in order, exactly as the crop file lays them out
//     (write, writeFree, writeRecord; one write may make several records,
//     "(11F7.2)" with 24 values makes three);
//   - rewind() empties it, keepFirst(n) cuts it back to its first n records
//     (the records up to Ky, before a new Kc section), loadCropFile() starts it
//     from the crop file as it is now (read, never opened for writing);
//   - it lives in a temporary file beside the crop file, in the data folder,
//     kept up to date as records are written;
//   - commit() writes it whole, checked, and renames it over the crop file; on
//     any failure it shows a message naming the crop file, pauses, and leaves
//     the crop file as it was;
//   - drop(), or the end of the draft's owner (the end of the program
//     included), removes the temporary file and leaves the crop file as it was.
// After a commit or a drop the draft is closed: a later write is a programming
// error (std::logic_error). One draft of a given crop file at a time.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/io_items.h"
#include "common/runtime.h"

namespace zorval {

class CropFileDraft {
 public:
  // An empty draft of the crop file `cropFile` (a name as the caller has it,
  // relative to the current folder, matched without regard to letter case).
  CropFileDraft(Runtime& rt, const std::string& cropFile);
  ~CropFileDraft();
  CropFileDraft(const CropFileDraft&) = delete;
  CropFileDraft& operator=(const CropFileDraft&) = delete;

  // --- Writing, in order -------------------------------------------------------
  template <typename... T>
  void write(std::string_view layout, const T&... items) {
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    writeItems(layout, std::span<const OutItem>(list, sizeof...(T)));
  }
  void writeItems(std::string_view layout, std::span<const OutItem> items);
  // One free-form record, as the crop file's codes and counts are written.
  template <typename... T>
  void writeFree(const T&... items) {
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    writeFreeItems(std::span<const OutItem>(list, sizeof...(T)));
  }
  void writeFreeItems(std::span<const OutItem> items);
  void writeRecord(std::string_view text);

  // --- Going back ----------------------------------------------------------------
  // Empties the draft: the file is written again from its first record.
  void rewind() { keepFirst(0); }
  // Keeps the first n records (all of them when it holds fewer).
  void keepFirst(std::size_t n);
  // The records of the crop file as it is now, in place of what the draft
  // held; false (the draft left empty) when the file cannot be read.
  bool loadCropFile();

  // --- What it holds ---------------------------------------------------------------
  const std::vector<std::string>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }
  // The crop file it stands for, and its temporary file (file-system paths).
  const std::string& cropFile() const { return cropPath_; }
  const std::string& temporaryFile() const { return tempPath_; }
  // Neither committed nor dropped.
  bool isOpen() const { return open_; }

  // --- Ending ----------------------------------------------------------------------
  // Puts the draft in place of the crop file. False after a failure, which
  // has been shown; the crop file is then as it was. The draft is closed
  // either way.
  [[nodiscard]] bool commit();
  // Removes the temporary file; the crop file stays as it was.
  void drop();

 private:
  void add(const std::vector<std::string>& records);
  void requireOpen() const;
  void rewriteTemporary();
  void showFailure();

  Runtime& rt_;
  std::string name_;      // as the caller gave it, for the message
  std::string cropPath_;
  std::string tempPath_;
  std::vector<std::string> records_;
  bool open_ = true;
  bool behind_ = false;   // the temporary file missed a change
};

}  // namespace zorval
