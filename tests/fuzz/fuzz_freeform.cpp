// Free-form and formatted record reads from a data file, through the units as
// every reader does: the first byte picks what is read, the rest is the file.
// Each read ends with Ok, End or Error and never passes the file's end.

#include "common/units.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "freeform";
  if (size == 0) return 0;
  const unsigned pick = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::Session s;
  const std::string name = fuzz::writeFile("dados_REG.txt", file);
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(30, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open the file");
    std::size_t lines = 1;
    for (char c : file) lines += c == '\n';
    // Every read takes at least one record: the file is read through within
    // as many reads as it has records.
    for (std::size_t pass = 0; pass <= lines + 1; ++pass) {
      int32_t i1 = 0, i2 = 0;
      float r1 = 0, r2 = 0;
      double d1 = 0;
      std::string t1, t2;
      FArray<float, 12> row{};
      IoStatus st;
      switch (pick % 6) {
        case 0: st = s.rt.units.readFree(30, i1, r1, t1); break;
        case 1: st = s.rt.units.readFree(30, slice(row, 1, 12)); break;
        case 2: st = s.rt.units.readFree(30, d1, i2, t2, r2); break;
        case 3: {
          std::string record;
          st = s.rt.units.readRecord(30, record);
          if (st == IoStatus::Ok) st = s.rt.units.readFreeFromData(record, r1, r2, i1);
          if (st == IoStatus::Error) st = IoStatus::Ok;  // a bad record read, the file goes on
          break;
        }
        case 4: st = s.rt.units.read(30, "(I2,1X,I2,F10.2)", i1, i2, r1); break;
        default: st = s.rt.units.read(30, "(12F7.2)", slice(row, 1, 12)); break;
      }
      // A reader stops at the first error or at the end.
      if (st == IoStatus::End || st == IoStatus::Error) return;
      fuzz::require(st == IoStatus::Ok, kTarget, "an unknown status");
    }
    fuzz::fail(kTarget, "reads go on past the end of the file");
  });
  return 0;
}
