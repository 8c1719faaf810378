#pragma once
// The records of a crop file as its dialogues write them to a draft: one
// layout for each kind of record, and one writer for each record that more
// than one dialogue writes. The conversion of the crop database writes the
// dates in the same layout, its header and values in layouts of its own
// (crop_database.cpp), which the reader takes as well.

#include <cstdint>

#include "crop_soil/crop_file_draft.h"
#include "crop_soil/records_crop.h"

namespace zorval {

// Crop kind, number of stages and the stage letters. The blanks after each
// letter are text, so that the last letter's are written too.
inline constexpr const char* kCropHeaderLayout = "(I5, I5, 3X, 6(A1, '   '))";
// A date: a stage date, a cut date or a day of given Kc.
inline constexpr const char* kCropDateLayout = "(I2, '/', I2)";
// Values by stage (p, root depth, Ky), the Kc of a meadow or of a constant
// crop, and the Kc per time period: six to a record.
inline constexpr const char* kCropValuesLayout = "(6F7.2)";
// The Kc values of a crop of kind 1: eleven to a record.
inline constexpr const char* kCropStageKcLayout = "(11F7.2)";

// The crop kind, its stages and their dates.
void writeCropHeaderAndDates(CropFileDraft& draft, const CROP_PARAMETERS& c);

// A Kc section of points: its code, the number of points, their dates and the
// first `values` Kc values in `valuesLayout`.
void writeKcPoints(CropFileDraft& draft, const CROP_PARAMETERS& c, const char* valuesLayout, int32_t values);

// The Kc section of a crop of constant Kc: its code and the Kc, twice.
void writeConstantKc(CropFileDraft& draft, const CROP_PARAMETERS& c);

}  // namespace zorval
