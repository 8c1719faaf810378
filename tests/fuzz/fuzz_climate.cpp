// The climate matrix reader with its partner file, as a command-file run
// reads them (LEITUR, which reads each file with LEMET): the input holds the
// years field of the command file, the ET0 file and the precipitation file.
// A reading ends with one of LEITUR's statuses, each with its message, or
// with the orderly stop of a year the files do not hold; a reading that
// succeeds leaves a time step the program knows and month positions within
// the water year.

#include "climate/climate_run.h"
#include "common/text_field.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "climate";
  std::vector<std::string> parts = fuzz::splitParts({reinterpret_cast<const char*>(data), size}, 3);
  fuzz::Session s;
  FArray<std::string, 5> NOMFIC{};
  NOMFIC(3) = fitField(fuzz::writeFile("estacao_ET0.txt", parts[1]), 104);
  NOMFIC(4) = fitField(fuzz::writeFile("posto_PRE.txt", parts[2]), 104);
  std::string CODEVA = fitField("estacao", 98), CODPRE = fitField("posto", 98);
  std::string CARACT = fitField(parts[0].substr(0, parts[0].find('\n')), 9);
  const std::string commandFile = "fuzz_REG.txt";
  CLIMATE_YEARS years;
  int32_t ITEMPO = 0, IREF = 0, IESCR = 0, IERR = -1;
  CALENDAR_TABLES cal;
  CLIMATE_SERIES series;
  fuzz::guarded(kTarget, true, [&] {
    const CLIMATE_FILES files{kRunBothFiles, NOMFIC, CODEVA, CODPRE};
    YEAR_CHOICE choice{CARACT, 1, false, commandFile};
    CLIMATE_READING out{years, ITEMPO, cal, series, IREF};
    LEITUR(s.rt, files, choice, out, IESCR, IERR);
    const bool known = IERR == kClimateOk || IERR == kEt0FileMissing || IERR == kPrecipFileMissing ||
                       IERR == kMissingDaysDiffer || IERR == kEt0FileUnreadable || IERR == kPrecipFileUnreadable ||
                       IERR == kNoCommonYear || IERR == kYearsDeclined || IERR == kTimeStepsDiffer;
    fuzz::require(known, kTarget, "IERR " + std::to_string(IERR));
    if (IERR != kClimateOk) return;
    fuzz::require(ITEMPO == 1 || ITEMPO == 3 || ITEMPO == 31, kTarget, "time step " + std::to_string(ITEMPO));
    for (int32_t p : {series.NCE1, series.NCE2, series.NCP1, series.NCP2})
      fuzz::require(p >= 1 && p <= 24, kTarget, "a month position " + std::to_string(p));
    fuzz::require(series.NCE1 <= series.NCE2 && series.NCP1 <= series.NCP2, kTarget, "months that do not rise");
  });
  return 0;
}
