#pragma once
// The climate files of a run: LEITUR opens the ET0 file of the station and
// the precipitation file of the rain gauge, checks them, lets the user choose
// one year, the mean year or a sequence of years common to both (or takes the
// years of a command file), builds the calendar of that year and reads it into
// the run's climate series. The climate-file dialogue also uses it to show one
// file, as a listing in a results window or for a bar graph.

#include <cstdint>
#include <string>

#include "climate/climate_matrix.h"
#include "climate/records_climate.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Reading modes of LEITUR.
inline constexpr int32_t kRunBothFiles = 0;
inline constexpr int32_t kEt0FileAlone = 1;
inline constexpr int32_t kPrecipFileAlone = 2;

// The window unit of a shown climate file's listing.
inline constexpr int kClimateListingWindowUnit = 97;

// The code a dialogue puts in the other file kind's code right after creating
// a climate file: that file is shown without its characteristics screen.
inline constexpr const char* kNoCharacteristics = "nao_escreve";

// Status codes (IERR) of LEITUR.
enum : int32_t {
  kClimateOk = 0,
  kEt0FileMissing = 1,      // missing or cannot be opened
  kPrecipFileMissing = 2,   // missing or cannot be opened
  kMissingDaysDiffer = 3,   // daily files whose -77 slots differ
  kEt0FileUnreadable = 4,   // header or value unreadable, or the file ends early
  kPrecipFileUnreadable = 5,
  kNoCommonYear = 8,
  kYearsDeclined = 9,       // the reply "0"
  kTimeStepsDiffer = 21,
};

// Whether a years field asks for the mean year: "medio", "MEDIO", "mean" or
// "MEAN", the whole field.
bool isMeanYearWord(const std::string& CARACT);

// The files of a call: NOMFIC(3) the ET0 file, NOMFIC(4) the precipitation
// file; CODEVA and CODPRE are the codes shown in messages. Mode MENUEP:
// kRunBothFiles (a run), kEt0FileAlone or kPrecipFileAlone (a file shown).
struct CLIMATE_FILES {
  int32_t MENUEP = kRunBothFiles;
  const FArray<std::string, 5>& NOMFIC;
  std::string& CODEVA;  // a kNoCharacteristics code of the other kind is cleared
  std::string& CODPRE;
};

// How the years of a run are chosen. CARACT: the years field (9 characters),
// kept by the caller; blank when nothing has been chosen yet. IBATCH
// kCommandFileCodes (menus/run_source.h): the years come from the command file `commandFileName` (named in the message
// of a bad years field). oneYearOnly: one year or the mean year may be
// chosen, never a sequence nor the "0" that leaves the run.
struct YEAR_CHOICE {
  std::string& CARACT;
  int32_t IBATCH = 0;
  bool oneYearOnly = false;
  const std::string& commandFileName;
};

// Lines 1 to 3 of a climate file: time step, number of years, first and last
// month, first year.
struct CLIMATE_FILE_HEADER {
  int32_t IT = 0;    // time step
  int32_t NANO = 0;  // number of years
  int32_t NCL1 = 0;  // first month
  int32_t NCL2 = 0;  // last month
  int32_t IAN = 0;   // first year
  int32_t lastYear() const { return IAN + NANO - 1; }
};

// The two climate files of a run, kept in memory from one year of a series
// to the next: each is read from disk by the series' first year, and every
// later year takes its blocks from where the year before it ended, without
// opening and passing over the whole file again. Any other call reads the
// files afresh.
struct CLIMATE_RUN_FILES {
  CLIMATE_LINES et0, precip;
  CLIMATE_FILE_HEADER et0Header, precipHeader;
  std::string et0Name, precipName;  // NOMFIC(3) and NOMFIC(4) they were read from
  int32_t nextYear = 0;             // the year whose blocks come next in both; 0: nothing kept
};

// What a call leaves for the run: ITEMPO, the calendar of the year (MESINI,
// MBIS, IDIAS, IDEC, MES, ISOMA; MES1 while IREF is 0, which then becomes 1),
// the series (ET0 and/or PRECIP in mm/day, NCE1/NCE2/NCP1/NCP2) and the
// years chosen.
struct CLIMATE_READING {
  CLIMATE_YEARS& years;
  int32_t& ITEMPO;
  CALENDAR_TABLES& cal;
  CLIMATE_SERIES& series;
  int32_t& IREF;
  CLIMATE_RUN_FILES* kept = nullptr;  // a run's files kept between its years; null: read from disk each call
  // The run's memory of the ET0 values below 0 it has named (ET0_NAMED):
  // each is named once in a run, however often the file is read. Null: a
  // reading names every value it meets.
  ET0_NAMED* et0Named = nullptr;
  // A run's values below 0 of its ET0 file, held for the run to name those
  // its season takes once it knows the season's periods. Null: a run names
  // them as it reads them.
  ET0_BELOW_ZERO_HELD* et0Held = nullptr;
};

// IESCR in modes kEt0FileAlone and kPrecipFileAlone: 1 shows a listing (and
// becomes 2 when the user asks for the graph), 0 reads only. IERR: the
// status codes above.
void LEITUR(Runtime& rt, const CLIMATE_FILES& files, YEAR_CHOICE& choice, CLIMATE_READING& out, int32_t& IESCR,
            int32_t& IERR);

}  // namespace zorval
