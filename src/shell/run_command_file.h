#pragma once
// The codes of a run taken from a command file (code_REG.txt): the prompt for
// the command file, its reading, the crop list check SELCUL, the end date of a
// crop sequence, and the screen on which the user confirms the codes.
//
// Command file, one text field a line, read at these widths (a shorter line is
// blank-padded, the rest of a longer one is skipped): 1 comment (70), 2 crop
// field (296), 3 soil, 4 ET0 station, 5 rain station, 6 output code (98
// each), 7 years field (9), then for each crop of line 2 its scheme,
// restriction and capillary-rise codes (98 each).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// The unit of the command file.
inline constexpr int kCommandFileUnit = 20;
// Most crops a crop field may hold.
inline constexpr int32_t kMaxCrops = 3;

// Stop code of a command-file run whose crop file is missing.
inline constexpr int32_t kStopMissingCommandCrop = 20;

// SELCUL statuses.
inline constexpr int32_t kCropListFound = 0;
inline constexpr int32_t kCropListMissingFile = 1;  // INQUER's screen and a pause have been shown
inline constexpr int32_t kCropListTooLong = 2;      // more than three crops; nothing shown, nothing tested

// The folder of a crop field: when a "/" stands within its first 200
// characters, the field up to and including the last such "/"; empty otherwise.
std::string cropFieldFolder(std::string_view SOMCUL);

// Splits the crop field at every "+" into CROPS(1..ISECUL) (98 characters
// each) and checks that each crop file exists, in order; the first code keeps
// the folder as written, the later ones get it in front. A missing file shows
// INQUER's screen and pauses (status 1). A field of more than three codes is
// refused before anything is tested (status 2); CROPS is never written past
// its third entry.
void SELCUL(Runtime& rt, const std::string& SOMCUL, FArray<std::string, 3>& CROPS, int32_t& ISECUL, int32_t& status);

// What reading the command file came to.
enum class CommandFileRead { Ok, MissingCrop, EndsEarly, Unreadable, TooManyCrops, CodeLeavesFolder, LongCode, LongYears };

// Reads the command file open on unit 20 into the codes (comment, SOMCUL,
// CROPS/ISECUL through SELCUL, CODSOL, CODEVA, CODPRE, CODFIC, CARACT, and
// ESQS/RESTRS/ASCAPS of each crop). Stops at the first line that is missing
// or cannot be read; nothing is shown but SELCUL's screens. A code that would
// name a file outside the data folder (the crop field's own leading folder
// aside, which only says where the crop files are read from) and a years
// line longer than its field are refused before any file is looked for.
CommandFileRead readCommandFile(Runtime& rt, FILE_CODE_SET& codes);

// The message of a command file that cannot be used (ends early, a line that
// cannot be read, more than three crops, a code leaving the data folder, a
// years line longer than its field), naming the file.
void showCommandFileError(Runtime& rt, CommandFileRead what, const std::string& fileName);

// The last stage date of the crop file of `cropCode` (the end of a crop
// sequence): the count of stage dates from its first line, then that many
// dates. False when the file cannot be opened or read, or a date is not a date.
bool readSequenceEnd(Runtime& rt, const std::string& cropCode, int32_t& IDCF, int32_t& IMCF);

// Whether the crops of a sequence hold the land one after another: each crop
// begins on or after the last stage date of the one before (a season's
// balance ends the day before its harvest), the dates counted from the first
// crop's first stage date on. False after the message that names
// the crops and their seasons, and the pause; also when a crop file cannot
// be read (after its message).
// The dates are placed on the calendar of each year the years field
// `years` names ("1997", "1996-1999"; a harvest 1/03 and a sowing 29/02
// are one day in 1997), or, no year being named (the mean year), with the
// February of the calendar the run has built (`yearRun`). With neither
// (codes typed before the years are asked) the check is made in a year
// with 29 February and in one without it, and only a sequence that
// overlaps in both is refused: the years run are checked once known.
bool sequenceSeasonsApart(Runtime& rt, const FArray<std::string, 3>& CROPS, int32_t ISECUL,
                          std::string_view years = {}, const CALENDAR_TABLES* yearRun = nullptr);

// A crop field typed at a prompt, taken as a list: SELCUL's split and check
// of every crop file, then, for a sequence, the end date of its last crop and
// the crops' seasons apart in the years run (sequenceSeasonsApart: `years`
// and `yearRun`, none before the years are asked). False, after the message
// that says why, when the list cannot be run; CROPS, ISECUL and the end are
// then partly written.
bool takeTypedCropList(Runtime& rt, const std::string& SOMCUL, FArray<std::string, 3>& CROPS, int32_t& ISECUL,
                       SEQUENCE_END& end, std::string_view years = {}, const CALENDAR_TABLES* yearRun = nullptr);

// The confirmation screen of the codes read; `answer` 1 for "<SIM>", 0 for "<NÃO>".
void showCommandFileCodes(Runtime& rt, const FILE_CODE_SET& codes, int32_t& answer);

// The command-file branch of a run, from the prompt to the confirmed codes
// (CODCUL, CODESQ, CODRES, CODASC of the current crop set): Go on <SIM>;
// RunTypeMenu when there is no command file, for "0" or blank, or for a file
// that cannot be used; MainMenu on <NÃO> (CARACT blank), and for "0" or blank
// asked again under the missing-file screen of a code whose file does not
// exist; Stop with the stop code set for a missing crop file (20).
RunFlow commandFileCodes(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
