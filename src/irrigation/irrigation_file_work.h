#pragma once
// The work on the scheme, restriction and capillary-rise files outside a run:
// a new file is typed, or a stored one read, shown, confirmed or changed.
//
// A file is never written record by record over the one the user has: every
// new or corrected file is staged beside it and put in place only when its
// dialogue is complete; every way back leaves the stored file as it was and
// makes no new one.
//
// The crop (and soil) named for a new file are kept from call to call, so
// that several files can be made in a row for the crop loaded once.

#include <cstdint>
#include <string>
#include <vector>

#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/records_crop.h"
#include "irrigation/records_irrigation.h"
#include "irrigation/water_restrictions.h"

namespace zorval {

class IrrigationFileWork {
 public:
  IrrigationFileWork();
  // Returns when the user leaves the first menu or chooses to go back to the
  // start of the program from the correction menu.
  void FICSRA(Runtime& rt);

 private:
  enum class Pass { Menu, Leave, Again };
  enum class Kind { Scheme = 1, Restriction = 2, Capillary = 3 };

  Pass pass(Kind kind);
  bool askCode(Kind kind, bool create, std::string& name);
  Pass cannotOpen();

  // Scheme files.
  Pass readScheme(const std::string& name);
  Pass createScheme(const std::string& name);
  bool createSchemeOnce(const std::string& name);
  bool typeBlock(const std::string& name, const std::vector<std::string>& head);
  bool loadCrop(int32_t purpose, int32_t& IERR);
  bool commit(int unit);

  // Restriction files.
  Pass readRestriction(const std::string& name);
  Pass createRestriction(const std::string& name);
  int32_t RESREG();

  // Capillary-rise files.
  Pass readCapillary(const std::string& name);
  Pass createCapillary(const std::string& name);

  Pass correction(int32_t message);
  void clearCrop();
  void startCalendar();

  Runtime* rt_ = nullptr;
  std::string CODCUL, CODSOL, CODIG1, CODIGO;
  FILE_NAMES NOMFIC;
  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  STAGE_WATER_LIMITS limits_;
  SCHEME_HEADER h_;
  SCHEME_THRESHOLDS t_;
  IRRIGATION_CALENDAR c_;
  CAPILLARY_RISE rise_;
  CALENDAR_TABLES cal_;
  std::string code_;
  // The reason line of the last refusal of a file's reader, shown again under
  // the correction message.
  std::string why_;
  bool lastCreate_ = false;
  bool nonFile_ = false;  // the code read names a folder, not a file
};

}  // namespace zorval
