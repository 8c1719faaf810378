#pragma once
// The crop database: one record of 8 lines per crop, turned into a crop file
// of crop kind 1 whose Kc is given on dated points (Kc code 2).
//
// Lines of a record (after the empty cells that begin each line):
//   1  crop code, a label (may be empty), sowing day, sowing month
//   2  label, the stage letters A to F, one a cell
//   3  label, days after sowing of each stage
//   4  label, p of each stage (a fraction or %)
//   5  label, root depth of each stage (m)
//   6  label, days after sowing of the Kc points (up to 375)
//   7  label, the Kc of the same points
//   8  label, Ky
// A record that fails a check is shown with the line's label, is read to
// its end, and writes no file; the next record is converted. A stage letter
// other than A to F, or a date more than twelve months after the sowing
// month, is shown and stops the program.

#include <cstdint>
#include <string>

#include "common/runtime.h"
#include "databases/database_files.h"
#include "databases/sowing_table.h"
#include "frame/farray.h"

namespace zorval {

// Most cells of a stage line and of a Kc line.
inline constexpr std::size_t kStageLineCells = 8;
inline constexpr std::size_t kKcLineCells = 376;

// The crop codes converted by one call, in order; the list holds 50.
inline constexpr int32_t kMaxCropNames = 50;
struct CROP_NAME_LIST {
  int32_t count = 0;
  FArray<std::string, kMaxCropNames> NOME_CULTURAS{};
};

// The stop code of a crop database the program cannot go on with.
inline constexpr int kCropDatabaseStop = 1;

// The lowest first Kc value of a record: a first value below 0 holds minus
// Pmi of the automatic initial-stage Kc.
inline constexpr float kLowestAutomaticKc = -50.0f;

// Field codes of a record error: the line of the record the fault is in.
inline constexpr int32_t kFieldSowing = 1;
inline constexpr int32_t kFieldStages = 2;
inline constexpr int32_t kFieldStageDays = 3;
inline constexpr int32_t kFieldP = 4;
inline constexpr int32_t kFieldRootDepth = 5;
inline constexpr int32_t kFieldKcDays = 6;
inline constexpr int32_t kFieldKc = 7;
inline constexpr int32_t kFieldKy = 8;

// A stage line of the record (lines 1 to 5 and 8).
using STAGE_LINE = DATABASE_LINE<kStageLineCells>;

// Puts the stage letters of line 2 into letter order: cell 2 (the first
// letter) stays; a cell 3 to 7 whose whole text is "B" goes to cell 3, "C" to
// 4, "D" to 5, "E" to 6, "F" to 7, text and value together; anything else in
// cells 3 to 8 is dropped. IMUDA is 1 when a letter had to move.
void MUDA_FASES(STAGE_LINE& line, int32_t& IMUDA);

// After the letters moved: the value of cell j + 1 (j = 2 to NFASE) goes to
// the cell of the j-th letter, so each stage takes the values in the order
// they are written.
void MUDA_NUMEROS(const FArray<char, 6>& FASE, int32_t NFASE, STAGE_LINE& line);

// One value per stage: stage i takes cell offset + k of the line, k = 1 for
// letter A (either case) up to 6 for F. False when a letter is not A to F.
[[nodiscard]] bool LINFASE(const FArray<char, 6>& FASE, int32_t NFASE, const STAGE_LINE& line, int32_t offset,
                           FArray<float, 6>& result);

// The calendar date `days` after sowing, day 1 being the sowing day itself,
// in a year of 28-day Februaries. False when it lies more than 12 months
// past the sowing month.
[[nodiscard]] bool CRIADATAS(float days, int32_t IDSEM, int32_t IMSEM, int32_t& day, int32_t& month);

// One crop, checked and ready to be written.
struct CROP_FILE_DATA {
  std::string code;
  FArray<char, 6> FASE{};
  int32_t NFASE = 0;
  FArray<int32_t, 6> IDF{}, IMF{};     // stage dates, the first the sowing date
  FArray<float, 6> RFU{};              // p (%)
  FArray<float, 6> PROFRA{};           // root depth (m)
  float RKY = 0.0f;
  int32_t NKC = 0;
  FArray<float, kKcLineCells> RKC{};
  FArray<int32_t, kKcLineCells> IDKC{}, IMKC{};
};

// Writes the crop file code_CUL.txt (the code's first 98 characters) whole or
// not at all; NOMFIC receives its name. False when it could not be written.
[[nodiscard]] bool CONSTROI_CUL(Runtime& rt, const CROP_FILE_DATA& crop, std::string& NOMFIC);

// Converts every record of the crop database NOMBASE into a crop file in the
// current folder. Record errors are shown, each with its pause; a crop file
// that cannot be written is shown once and ends the conversion. The crop
// codes written fill `names` from its first entry. The status is left as it
// is: a database that was read counts as converted. A stage letter that is
// not A to F, or a date more than twelve months after the sowing month,
// throws ProgramStop after its message.
void LEBASECULTURAS(Runtime& rt, const std::string& NOMBASE, CROP_NAME_LIST& names, MADE_FILES& made,
                    int32_t& status);

// The sowing-table mode: each record is converted once per region of the
// table, sown on the table's date for that crop and region, into the crop
// file region/culturas/crop_CUL.txt; each file code written is shown on the
// screen. A crop the table lacks is shown as "Não encontro a cultura
// aux_cultura", waits for the Enter key and is passed over; a region name
// that would leave the data folder, a sowing date the table cannot give, or a
// region folder that cannot take the file is shown with its pause and that
// region is passed over.
void LEBASECULTURAS(Runtime& rt, const std::string& NOMBASE, const SOWING_TABLE& table, MADE_FILES& made,
                    int32_t& status);

}  // namespace zorval
