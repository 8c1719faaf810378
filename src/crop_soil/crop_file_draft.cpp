#include "crop_soil/crop_file_draft.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/freeform.h"
#include "common/layout.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"

namespace zorval {

namespace {

std::string recordsText(const std::vector<std::string>& records, std::size_t from = 0) {
  std::string text;
  for (std::size_t i = from; i < records.size(); ++i) {
    text += records[i];
    text += '\n';
  }
  return text;
}

// Every byte or false: a write the disk takes in part goes on from where it
// stopped, one that takes nothing is a failure.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// `flags` O_TRUNC writes the file whole, O_APPEND adds at its end. With
// `durable` the bytes are on the disk before it returns true.
bool putBytes(const std::string& path, std::string_view bytes, int flags, bool durable) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (durable) ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

CropFileDraft::CropFileDraft(Runtime& rt, const std::string& cropFile)
    : rt_(rt), name_(trimRight(cropFile)) {
  cropPath_ = resolveFileName(name_).path;
  // Beside the crop file, so that the rename stays in its folder; a name no
  // crop-file listing takes for a crop file.
  tempPath_ = cropPath_ + ".~draft" + std::to_string(::getpid());
  behind_ = !putBytes(tempPath_, {}, O_TRUNC, false);
}

CropFileDraft::~CropFileDraft() {
  if (open_) drop();
}

void CropFileDraft::requireOpen() const {
  if (!open_) throw std::logic_error("write to the draft of " + cropPath_ + " after its commit or drop");
}

void CropFileDraft::add(const std::vector<std::string>& records) {
  requireOpen();
  const std::size_t before = records_.size();
  records_.insert(records_.end(), records.begin(), records.end());
  // A temporary file that missed a change is written whole at the commit.
  if (!behind_) behind_ = !putBytes(tempPath_, recordsText(records_, before), O_APPEND, false);
}

void CropFileDraft::writeItems(std::string_view layout, std::span<const OutItem> items) {
  add(formatRecords(rt_.units.layout(layout), items).records);
}

void CropFileDraft::writeFreeItems(std::span<const OutItem> items) { add({formatFree(items)}); }

void CropFileDraft::writeRecord(std::string_view text) { add({std::string(text)}); }

void CropFileDraft::rewriteTemporary() { behind_ = !putBytes(tempPath_, recordsText(records_), O_TRUNC, false); }

void CropFileDraft::keepFirst(std::size_t n) {
  requireOpen();
  if (n >= records_.size()) return;
  records_.resize(n);
  rewriteTemporary();
}

bool CropFileDraft::loadCropFile() {
  requireOpen();
  records_.clear();
  std::ifstream in(cropPath_, std::ios::binary);
  bool ok = static_cast<bool>(in);
  if (ok) {
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ok = !in.bad();
    for (std::size_t start = 0; ok && start < all.size();) {
      const std::size_t nl = all.find('\n', start);
      const std::size_t end = nl == std::string::npos ? all.size() : nl;
      std::size_t len = end - start;
      if (len > 0 && all[end - 1] == '\r') --len;
      records_.emplace_back(all, start, len);
      start = end + 1;
    }
  }
  if (!ok) records_.clear();
  rewriteTemporary();
  return ok;
}

bool CropFileDraft::commit() {
  requireOpen();
  // Written whole and on the disk before its name changes: the crop file is
  // either the old one or the whole new one.
  bool ok = putBytes(tempPath_, recordsText(records_), O_TRUNC, true);
  ok = ok && std::rename(tempPath_.c_str(), cropPath_.c_str()) == 0;
  if (ok) {
    open_ = false;
    return true;
  }
  drop();
  showFailure();
  return false;
}

void CropFileDraft::drop() {
  open_ = false;
  // Only a file of ours: a name taken by something else is left to its owner.
  ::unlink(tempPath_.c_str());
}

void CropFileDraft::showFailure() {
  MENUT(rt_, 3, 1, " ERRO ! Não foi possível escrever o ficheiro com os dados da cultura:", 69, 1);
  MENUT(rt_, 4, 1, " " + name_, static_cast<int32_t>(name_.size()) + 1, 0);
  ENTER(rt_);
}

}  // namespace zorval
