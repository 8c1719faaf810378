#pragma once
// The crop file dialogue: a new crop file from the user's replies, or one
// group of an existing crop file changed and the rest written back as it was.
//
// The dialogue runs through the file from its first record: the crop kind and
// the stage dates, p and the root depth at each stage date, Ky, then the Kc
// section (kind 1: the stage Kc dialogue, kind 2: the meadow Kc dialogue,
// kind 3: one constant Kc asked here). Every record goes to the crop-file
// draft, never to the crop file: the caller commits the draft once the file
// is whole (with Kc per time period, after the per-period values), or drops
// it, so a dialogue left at any point leaves an existing file as it was and a
// new code without a file.

#include <cstdint>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/kc_dialogues.h"
#include "crop_soil/records_crop.h"

namespace zorval {

// What the crop file dialogue changes (IMUDA on entry).
inline constexpr int32_t kCropCreate = 0;        // a new file: everything asked
inline constexpr int32_t kCropChangeDates = 1;
inline constexpr int32_t kCropChangeP = 2;
inline constexpr int32_t kCropChangeDepths = 3;
inline constexpr int32_t kCropChangeKc = 4;
inline constexpr int32_t kCropChangeKy = 5;
inline constexpr int32_t kCropChangeAll = 6;     // and 7: everything asked again
inline constexpr int32_t kCropKcAgain = 99;      // the records up to Ky kept, the Kc section asked
// On return: the file's Kc kept.
inline constexpr int32_t kCropKcKept = -1;

// The Kc-per-period section a crop with Kc code 0 holds, as its reader gave
// it: the time step of its values (1 monthly, 3 ten-day).
struct KC_PERIOD_HELD {
  int32_t IT1 = 0;
};

// The crop file dialogue on `draft`. IMUDA as above; for a change the crop
// holds the file as read and `cal` is the crop's calendar (rotated to the
// month of its first stage date, February of 29 days). The draft is emptied
// first, except for IMUDA 99, which cuts it back to its records up to Ky.
// On return:
//   - ICULT 0: the user left the kind menu; the draft holds nothing;
//   - IMUDA -1: the user kept the file's Kc, written back (with Kc code 0 only
//     the code record: the caller writes the per-period section held);
//   - IMUDA 0: the dates dialogue turned the change into a new file;
//   - IMUDA 4: changed stage dates left the Kc points, cut dates or the
//     per-period section out of the new season; the Kc was asked again;
//   - IESCCC 0: the draft ends with the code record 0 and the caller has the
//     per-period values entered (or the held ones written back) next.
// The crop holds the values written; IFLREF is 1 when the calendar was
// rotated to a new date A. `held` describes the per-period section of a crop
// with Kc code 0 being changed.
void CLTURA(Runtime& rt, CropFileDraft& draft, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal,
            int32_t& IFLREF, MultiCutKcDialogue& cuts, const KC_PERIOD_HELD& held = {});

}  // namespace zorval
