// The command file of a run (readCommandFile): an outcome of the reading,
// never a crop list longer than three; the crop files named are looked for
// in the folder, where one crop file stands.

#include "fuzz_support.h"
#include "shell/run_command_file.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "command";
  fuzz::Session s;
  fuzz::writeFile("milho_CUL.txt", "1 2 AB\n01/04\n01/09\n50 50\n0.3 1.0\n1\n1\n2\n01/04 0.5\n01/09 1.0\n");
  const std::string name = fuzz::writeFile("fuzz_REG.txt", {reinterpret_cast<const char*>(data), size});
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(kCommandFileUnit, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open");
    FILE_CODE_SET codes;
    const CommandFileRead what = readCommandFile(s.rt, codes);
    fuzz::require(what == CommandFileRead::Ok || what == CommandFileRead::MissingCrop ||
                      what == CommandFileRead::EndsEarly || what == CommandFileRead::Unreadable ||
                      what == CommandFileRead::TooManyCrops,
                  kTarget, "an unknown outcome");
    if (what == CommandFileRead::Ok)
      fuzz::require(codes.ISECUL >= 1 && codes.ISECUL <= kMaxCrops, kTarget, "crops " + std::to_string(codes.ISECUL));
    if (what != CommandFileRead::Ok && what != CommandFileRead::MissingCrop)
      showCommandFileError(s.rt, what, "fuzz_REG.txt");
  });
  return 0;
}
