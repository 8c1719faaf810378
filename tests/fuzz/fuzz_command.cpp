// The command file of a run (readCommandFile): an outcome of the reading,
// never a crop list longer than three; the crop files named are looked for
// in the folder, where one crop file stands.

#include "common/file_names.h"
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
                      what == CommandFileRead::TooManyCrops || what == CommandFileRead::CodeLeavesFolder ||
                      what == CommandFileRead::LongCode || what == CommandFileRead::LongYears,
                  kTarget, "an unknown outcome");
    if (what == CommandFileRead::Ok) {
      fuzz::require(codes.ISECUL >= 1 && codes.ISECUL <= kMaxCrops, kTarget, "crops " + std::to_string(codes.ISECUL));
      // Every code taken names a file of the data folder.
      for (const std::string* code : {&codes.CODSOL, &codes.CODEVA, &codes.CODPRE, &codes.CODFIC})
        fuzz::require(!codeLeavesFolder(*code), kTarget, "a code leaving the folder: " + *code);
      for (int32_t k = 1; k <= codes.ISECUL; ++k)
        for (const std::string* code : {&codes.ESQS(k), &codes.RESTRS(k), &codes.ASCAPS(k)})
          fuzz::require(!codeLeavesFolder(*code), kTarget, "a code leaving the folder: " + *code);
    }
    if (what != CommandFileRead::Ok && what != CommandFileRead::MissingCrop)
      showCommandFileError(s.rt, what, "fuzz_REG.txt");
  });
  return 0;
}
