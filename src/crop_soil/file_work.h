#pragma once
// The work on crop and soil files from the file-type menu (create, read, show
// and change them), and the views of the base data of the water balance: the
// soil and crop parameters at the crop stages, and the Kc or the
// capillary-rise potential G per month, ten-day period or day of a season.
//
// Both work on data of their own (crop, soil, series, calendar), never on the
// arrays of a simulation run.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/kc_dialogues.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

// The unit of the capillary-rise file of a base-data view.
inline constexpr int32_t kViewCapillaryUnit = 18;

// Reads the capillary-rise file open on a unit (count -1 none, 0 one constant
// G, N dated values) into `rise`; IERR not 0 when it cannot be read, after
// its message; a date counted on is named on the calendar `cal` the rates
// are then placed on. The irrigation files' reader is handed in by the caller.
using CapillaryReader =
    std::function<void(Runtime&, int32_t unit, CAPILLARY_RISE&, int32_t& IERR, const CALENDAR_TABLES& cal)>;

// The file work and the views. One object lives for the whole program: the
// cut dates a meadow's Kc dialogue was given are offered again the next time.
class CropSoilFileWork {
 public:
  explicit CropSoilFileWork(CapillaryReader readCapillary) : readCapillary_(std::move(readCapillary)) {}

  // MENUD kFileTypeCropSoil: the crop/soil file menu and its dialogues, until
  // its way back. MENUD kFileTypeBaseData: the view MENU2 (1 soil and crop
  // parameters, 2 Kc, 3 capillary rise), until it has been shown or left.
  // MENUD is 0 on return.
  void FICHER(Runtime& rt, int32_t& MENUD, int32_t MENU2);

  MultiCutKcDialogue& cuts() { return cuts_; }

 private:
  enum class Step { FileMenu, CreateOrRead, Code, CropDialogue, SoilDialogue, Read, ViewGoesOn, Return };

  Step fileMenu(Runtime& rt);
  Step createOrRead(Runtime& rt);
  Step code(Runtime& rt);
  Step cropDialogue(Runtime& rt);
  Step soilDialogue(Runtime& rt);
  Step read(Runtime& rt);
  void resetCalendar();
  void rotateCalendar(bool dayNumbersAgain);
  int32_t firstMonth() const;
  int32_t lastMonth() const;

  // The views.
  Step viewCodes(Runtime& rt, int32_t MENU2);
  void showView(Runtime& rt, int32_t MENU2);
  void showSeries(Runtime& rt, int32_t MENU2);
  void noRiseInSeason(Runtime& rt);

  CapillaryReader readCapillary_;
  MultiCutKcDialogue cuts_;

  // Working data.
  std::string CODCUL, CODSOL, CODASC;
  FILE_NAMES NOMFIC;
  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  STAGE_WATER_LIMITS limits_;
  FArray<float, kMaxKcPoints> DKC{};
  CALENDAR_TABLES cal_;

  // State of one call.
  int32_t MENCUL = 0;
  int32_t MENACL = 0;
  int32_t IMUDA = 0;
  int32_t IESCR = 0;
  int32_t IT1 = 0;
  int32_t IFLREF = 0;         // the calendar has been rotated in this pass
  int32_t IIFLAG = 0;         // start flag of the code prompt
  int32_t promptMode = 0;     // 3 a new code, 2 a file to read
  bool view_ = false;         // the reading serves a view, which goes on after it
  bool sectionUnreadable_ = false;  // the Kc dialogue was opened on a per-period section that did not read
};

}  // namespace zorval
