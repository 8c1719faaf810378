#pragma once
// Reading the crop file and the soil file of a run or of a file dialogue,
// showing what was read, and the Kc-per-period section of a crop file.
//
// Crop file (code_CUL.txt): a header line with the crop kind, the number of
// stage dates and the stage letters; one "dd/mm" line per stage date; then
// free-form records: p (%) at each date, root depth (m) at each date, Ky, the
// Kc code and the Kc data of that code (see records_crop.h).
// Soil file (code_SOL.txt): free-form records: the data kind, the number of
// layers, then one record per layer with its depths and water values.

#include <cstdint>
#include <functional>
#include <string>

#include "common/records_calendar.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

// Units on which the files are read; the crop unit stays open after a crop
// with Kc code 0 (the Kc-per-period section is read next from it) and after a
// change is chosen from the crop shown.
inline constexpr int32_t kCropUnit = 1;
inline constexpr int32_t kSoilUnit = 2;

// The file names of a run: (1) crop file, (2) soil file, then three more.
using FILE_NAMES = FArray<std::string, 5>;

// What LEFICS reads (MENCUL).
inline constexpr int32_t kReadCropAndSoil = 0;  // 0 or less
inline constexpr int32_t kReadCrop = 1;
inline constexpr int32_t kReadSoil = 2;          // 2 or more

// LEFICS results (IERR).
inline constexpr int32_t kCropUnreadable = 1;
inline constexpr int32_t kSoilUnreadable = 2;
inline constexpr int32_t kCropMissing = 3;
inline constexpr int32_t kSoilMissing = 4;

// Change codes (IMUDA) handed between the reader and the creation dialogues.
inline constexpr int32_t kChangeCropUnreadable = 7;
inline constexpr int32_t kChangeSoil = 8;

// Why the stage dates cannot run in the year of `cal` (named when `year`
// is given): they follow each other on the crop's own calendar of that
// year (cropCalendar), a sowing 29/02 opening it as 1 March in a year
// without 29 February; two that are two days in a year with it and one in
// the year run say so (listOrderFault, onOneDayText). Empty when they can.
std::string stageOrderFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t year = 0);

// Why the stage dates of `crop` cannot run in the year of `cal`, or, with
// `cal` not built (a file read with no year run), in any year
// (faultOfSomeYear): the reader of the crop file asks it, and so does the
// stage-dates dialogue of each date it takes, so that a date is kept or
// typed where the file that holds it is read. Empty when they can.
std::string stageDatesFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal);

// Why the Kc points or the cuts of `crop` cannot run in the year of `cal`,
// or, with `cal` not built, in any year (faultOfSomeYear); empty when they
// can. The reader of the crop file asks it, and so does every year of a
// series (leapDayPairFault). The dialogues that type the dates take only
// days of the calendar in use, in the season and in order, which it takes
// in a year of that calendar's February.
std::string kcDatesFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal);

// The reason a crop cannot run in the year of `cal`: its stage dates
// (stageOrderFault), or its Kc points or cuts, which lie in the season and
// follow each other on the crop's own calendar of that year, two on one day
// of it being refused (a cut may lie on the sowing or the harvest day,
// written so or counted on to it); empty when it can. `year`, when given, is
// named. Every year of a series after the first is checked with it; the
// reader checks the same in the year it reads in, and names the year where
// the refusal holds only in years of its February.
std::string leapDayPairFault(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t year = 0);

// `fault` in the year of `cal`; with `cal` not built (no year run), empty
// where it is empty in a year with 29 February or in one without it, and
// otherwise the fault of the year with it.
std::string faultOfSomeYear(const std::function<std::string(const CALENDAR_TABLES&)>& fault,
                            const CALENDAR_TABLES& cal);

// A crop refused only for its dates in the year run (a year of the other
// February runs them), and where: at its stage dates, the rest of the file
// unread, or at its Kc points or cuts, the whole file read.
enum class YearOnlyRefusal { None, StageDates, KcDates };

// What LEFICS is asked to read (MENCUL), from which files, the codes its
// messages name, and IESCR 1 to show the file read.
struct CROP_SOIL_READ {
  int32_t MENCUL = kReadCropAndSoil;
  const FILE_NAMES& NOMFIC;
  const std::string& CODSOL;
  const std::string& CODCUL;
  int32_t IESCR = 0;
  // False for the file work, which reads a file with no year run: a crop
  // is then read when some year, with 29 February or without it, runs it.
  bool yearKnown = true;
  // The year run (0: none, or the mean year), named in a refusal that holds
  // only in years of its February (stages 29/02 and 28/02 in 1996).
  int32_t year = 0;
  // Where given, set to where a crop refused only in the year run was
  // refused (YearOnlyRefusal::None for any other refusal).
  YearOnlyRefusal* yearOnly = nullptr;
  // The last year of the series the year run begins (0: a year alone),
  // whose years decide the copies the season runs on.
  int32_t lastYear = 0;
  // The run's season window in the year run (its year `year`), from which
  // `cal` was built.
  SEASON_WINDOW window{};
};

// Reads the crop file NOMFIC(1) and/or the soil file NOMFIC(2) as MENCUL says.
// Stage day numbers JULAN are counted on the calendar `cal` (IDIAS, MBIS,
// MESINI). With IESCR 1 and MENCUL 1 or 2 the file read is shown and the user
// may ask for a change, which comes back in IMUDA (1 to 6 for the crop, 8 for
// the soil; 0 when "Nenhum valor a alterar" is chosen; unchanged on <SIM>).
// Every failure is shown (catalogue message with the code, and a pause for
// unreadable files) and returned in IERR; an unreadable crop sets IMUDA 7,
// an unreadable soil IMUDA 8. Besides the layout, the reader refuses what the
// later steps cannot work with: fewer than 2 stage dates (message 7), stage
// dates or Kc points that do not rise on the crop's own calendar, a Kc point
// count outside 2..376 (codes 1 and 2) or 0..376 (other codes) (message 6);
// a soil kind outside 1..3, a layer count outside 1..10, a layer bottom above
// its top, a wilting point above field capacity (message 8).
void LEFICS(Runtime& rt, const CROP_SOIL_READ& read, const CALENDAR_TABLES& cal, CROP_PARAMETERS& crop,
            SOIL_PROFILE& soil, int32_t& IMUDA, int32_t& IERR);

// The Kc-per-period section of a crop with Kc code 0, read from the crop unit
// left open by LEFICS: its time-step code (1 monthly, 3 ten-day) goes to
// ITEMPO; the Kc of months NC1..NC2 of the water year go to DKC(m) (monthly) or
// DKC(3m-2..3m) (ten-day). Any other step code, or a section that ends or
// cannot be read before all its values, shows its message, pauses and sets
// IERRCC to 1 (the values read before stay); 0 on success. Months outside
// 1..12 are a programming error (the array bound throws).
void LECCPT(Runtime& rt, int32_t& ITEMPO, int32_t NC1, int32_t NC2, FArray<float, kMaxKcPoints>& DKC,
            int32_t& IERRCC);

// The crop's own calendar: the water year that starts in the month the first
// stage date runs in (31/09 runs in October), with the February of the year
// of `year` (ownCalendarOfYear). No year known (`year` not built), February
// has 29 days, unless the stage dates follow each other only in a year
// without 29 February (a sowing 29/02 and a harvest 28/02).
CALENDAR_TABLES cropCalendar(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& year = CALENDAR_TABLES{});

// The stage dates as day numbers of the crop's own calendar.
FArray<int32_t, 6> cropCalendarDays(const CROP_PARAMETERS& crop, const CALENDAR_TABLES& year = CALENDAR_TABLES{});

// The automatic initial-stage Kc is coded in the crop file by a negative first
// Kc value (codes 1 and 2): RKC(1) = -Pmi, RKC(2) = Ndc.
bool hasAutomaticInitialKc(const CROP_PARAMETERS& crop);

struct INITIAL_KC_RAIN {
  float VOLPREINI = 0.0f;   // Pmi: the smallest rain (mm) that wets the soil
  float DIASPREINI = 0.0f;  // Ndc: rain days of the initial stage
};
// For a crop that asks for the automatic initial-stage Kc: takes the coding
// out of RKC(1) and RKC(2), as real values, and puts 0.3 in both places, the
// start value the initial-stage iteration works from. Any other crop is left
// as it is and gives 0 and 0.
INITIAL_KC_RAIN takeAutomaticInitialKc(CROP_PARAMETERS& crop);

// The screens that show a crop or a soil just read (used by LEFICS with IESCR 1).
void showCrop(Runtime& rt, const CROP_PARAMETERS& crop, const std::string& CODCUL);
void showSoil(Runtime& rt, const SOIL_PROFILE& soil, const std::string& CODSOL);

// The column header of the soil table of a data kind; while the layers are
// typed, kind 3 names its units "(% ponderal)" and "(g/cm³)".
void writeSoilTableHeader(Runtime& rt, int32_t IDADSO, bool typing);

// The soil under a crop's roots: wherever the roots of a stage date reach
// below the surface, the root zone must hold some available water, or the
// season has no reserve to draw from or to fill. Empty when every such zone
// holds water; otherwise the reason line, naming the first stage date whose
// zone holds none and its root depth.
std::string rootZoneWithoutWater(const CROP_PARAMETERS& crop, const SOIL_PROFILE& soil);

// Available water of a layer (mm/m) from field capacity and wilting point:
// (CC - CE) x 10, times the bulk density when they are in % weight (kind 3).
float layerAvailableWater(int32_t IDADSO, float CC, float CE, float DA);

}  // namespace zorval
