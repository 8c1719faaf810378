/*
 * Turns a crop held in memory into draft records, the header and stage dates in one call and the
 * Kc section in another, which opens with its code record.
 */
#include "crop_soil/crop_file_records.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace zorval {

void writeCropHeaderAndDates(CropFileDraft& draft, const CROP_PARAMETERS& c) {
  std::vector<std::string> letters;
  for (int32_t i = 1; i <= c.NFASE; ++i) letters.emplace_back(1, c.FASE(i));
  draft.write(kCropHeaderLayout, c.ICULT, c.NFASE, letters);
  for (int32_t i = 1; i <= c.NFASE; ++i) draft.write(kCropDateLayout, c.ID(i), c.IMF(i));
}

void writeKcPoints(CropFileDraft& draft, const CROP_PARAMETERS& c, const char* valuesLayout, int32_t values) {
  draft.writeFree(c.IESCCC);
  draft.writeFree(c.NCORTE);
  for (int32_t k = 1; k <= c.NCORTE; ++k) draft.write(kCropDateLayout, c.IDCORT(k), c.IMCORT(k));
  // The caller's count, not NCORTE, sets how many Kc values follow the dates: in "(6F7.2)", 4
  // values make one record and 7 make two.
  draft.write(valuesLayout, std::span<const float>(c.RKC.begin(), static_cast<std::size_t>(values)));
}

void writeConstantKc(CropFileDraft& draft, const CROP_PARAMETERS& c) {
  draft.writeFree(c.IESCCC);
  draft.write(kCropValuesLayout, c.RKC(1), c.RKC(2));
}

}  // namespace zorval
