#pragma once
// Year extracts: copies of the ET0 and precipitation files of a run in which
// every year begins at the first month of the crop period, for a crop period
// that crosses the end of the climate files' year. They have fixed names and
// are written over without a question.

#include <cstdint>
#include <string>

#include "common/calendar.h"
#include "common/runtime.h"

namespace zorval {

inline constexpr int kExtractSourceEt0Unit = 3;
inline constexpr int kExtractSourcePrecipUnit = 4;
inline constexpr int kExtractEt0Unit = 33;
inline constexpr int kExtractPrecipUnit = 34;
inline constexpr const char* kExtractEt0Name = "NEWFILE_ET0.txt";
inline constexpr const char* kExtractPrecipName = "NEWFILE_PRE.txt";
inline constexpr int32_t kCopyNotWritten = 2;


// With the ET0 file open on unit 3 and the precipitation file on unit 4, both
// at their first line, writes "NEWFILE_ET0.txt" and "NEWFILE_PRE.txt" in the
// current folder, whose years begin at month M1 (the crop period runs from
// month M1 to month M2). Each copy is written under a temporary name and
// renamed once both are whole, so a copy may be made from an earlier copy.
// The years field of the run is left as the user gave it: the copy's year Y
// is the season whose February lies in year Y, and the run reads the years
// asked from the copy (a year the copy does not hold is refused there).
// IERR 0 when both copies were written; 1 when the files cannot be used (a
// message is on the screen): different time steps, a file of one year, a file
// that does not hold 12 months, or a header, year line or row that cannot be
// read or is missing, or a copy the disk would not take whole (its message
// names it). The earlier copies stay as they were in every case.
void NOVFIC(Runtime& rt, int32_t M1, int32_t M2, int32_t& IERR);

// The header of a source file of an extract: its time step, number of years,
// first and last month, and first year.
struct EXTRACT_SOURCE {
  int32_t ITEMP = 0, NANO = 0, NC1 = 0, NC2 = 0, IAN1 = 0;
  int32_t lastYear() const { return NANO + IAN1 - 1; }
};

// Writes one copy from the source open on `sourceUnit` (3 or 4, positioned
// after its three header lines, which `source` holds; the source holds 12
// months) to the output open on unit 33 or 34. IERR 1 when
// the source ends early or holds a value that cannot be read (nothing shown);
// the units are then left open for the caller. Both are closed on success,
// and when the copy could not be written whole: IERR is then
// kCopyNotWritten, and the copy's file holds what it held before.
void NEWFIL(Runtime& rt, int32_t M1, int32_t M2, const EXTRACT_SOURCE& source, int32_t sourceUnit,
            int32_t& IERR);

}  // namespace zorval
