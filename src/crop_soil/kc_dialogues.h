#pragma once
// The Kc dialogues of the crop file: how the crop coefficient of a crop is
// given and the Kc section written after its Ky record.
//   CFCULT  crops of kind 1: by crop stages (the initial-stage Kc typed,
//           computed from the wettings, or left to the run as Pmi and Ndc),
//           per time period, or on given days;
//   CFVARI  Kc on given days: the start and end Kc and up to 24 dated values;
//   CFPRAD  crops of kind 2 (cut several times a year): from the cut dates,
//           per time period, or on given days.
//
// Every record goes to the crop-file draft (crop_file_draft.h), which the
// caller commits or drops; a way back writes nothing. The crop's Kc data
// (IESCCC, NCORTE, IDCORT, IMCORT, RKC) are changed only when a Kc section is
// settled, so that the Kc held is still whole when the user keeps the file's.

#include <cstdint>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

// The Kc points a dialogue fills: count, dates and values.
struct KC_POINTS {
  int32_t& NCORTE;
  FArray<int32_t, kMaxKcPoints>& IDCORT;
  FArray<int32_t, kMaxKcPoints>& IMCORT;
  FArray<float, kMaxKcPoints>& RKC;
};

// CFVARI's results (IERR).
inline constexpr int32_t kKcPointsGiven = 0;
inline constexpr int32_t kKcPointsBack = 1;

// Most dated days of Kc on given days.
inline constexpr int32_t kMaxDatedKc = 24;

// Kc on given days over the season of `stages` (its NFASE, ID, IMF and JULAN
// on the calendar `cal`). On IERR 0: point 1 the first stage date with the
// start Kc, points 2..n+1 the dated days, strictly rising and strictly inside
// the season, point n+2 the last stage date with the end Kc; NCORTE = n + 2.
// A start Kc from -1 to -9 (a whole number) asks for the initial-stage Kc of
// the run: the first dated value is then Ndc, a whole number from 1 to 99.
// IERR 1 when the user went back (a start Kc, end Kc or count of 0); the
// points may then hold part of a list. A date held in IDCORT/IMCORT is offered
// again. Nothing is written.
void CFVARI(Runtime& rt, const CROP_PARAMETERS& stages, const CALENDAR_TABLES& cal, const KC_POINTS& points,
            int32_t& IERR);

// The Kc of a crop of kind 1, written to `draft` after its Ky record. IMUDA
// 0 when the file is created, 4 when its Kc is changed; set to -1 when the
// user keeps the file's Kc (nothing written, the crop untouched). Returns with
// the Kc section written (codes 1 and 2), or with only the code record 0
// written (per time period: the caller has the values entered next).
// The crop gives NFASE, FASE, ID, IMF, JULAN and the Kc points held; on
// calendar `cal` (the crop's own, February of 29 days).
void CFCULT(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, int32_t& IMUDA);

// The Kc dialogue of crops of kind 2. It keeps the cut dates typed from one
// use to the next, for as long as its owner lives (the file work's, for the
// whole program): a second use offers them again.
class MultiCutKcDialogue {
 public:
  // Kc from up to 6 cut dates at least 15 days apart (code 3, or 4 without
  // cuts: start and end Kc only), per time period (code 0: only its record),
  // or on given days (code 2, through CFVARI). IMUDA as for CFCULT: 0 when
  // creating, -1 on return when the file's Kc is kept. On a settled section
  // the crop's IESCCC, NCORTE, IDCORT, IMCORT and RKC hold what was written.
  void CFPRAD(Runtime& rt, CropFileDraft& draft, CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal,
              int32_t& IMUDA);

  // The dates held, as the next use offers them.
  int32_t NCORTE() const { return NCORTE_; }
  const FArray<int32_t, kMaxKcPoints>& IDCORT() const { return IDCORT_; }
  const FArray<int32_t, kMaxKcPoints>& IMCORT() const { return IMCORT_; }

 private:
  // The cut dialogue: it has no way back; it ends with the values confirmed.
  void askCuts(Runtime& rt, CROP_PARAMETERS& work, const CALENDAR_TABLES& cal);

  FArray<int32_t, kMaxKcPoints> IDCORT_{};
  FArray<int32_t, kMaxKcPoints> IMCORT_{};
  int32_t NCORTE_ = 0;
};

}  // namespace zorval
