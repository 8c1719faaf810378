#pragma once
// The data of a run, owned by the main program from start to end and lent by
// reference to the routines it calls. Records that later parts of the
// program need are added here beside these.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "balance/records_season.h"
#include "climate/climate_file_work.h"
#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/records_soil.h"
#include "common/file_names.h"
#include "crop_soil/file_work.h"
#include "irrigation/irrigation_file_work.h"
#include "databases/database_files.h"
#include "frame/farray.h"
#include "menus/menus_main.h"
#include "menus/run_source.h"
#include "run/rain_deficit.h"
#include "run/run_data.h"
#include "run/run_plan.h"
#include "run/series.h"
#include "shell/run_graphs.h"

namespace zorval {

inline constexpr std::size_t kPromptLabelLength = 23;

// The new-balance menu's code of a new run is the run records' first value.
static_assert(kNewRun == 0);

// The file codes of a run: its plan, the codes of the current crop, the file
// names and the prompt on the screen; blank-padded fields of their own widths.
struct FILE_CODE_SET : RUN_PLAN {
  std::string CODESQ = std::string(kCodeLength, ' ');      // scheme of the current crop
  std::string CODRES = std::string(kCodeLength, ' ');      // restrictions of the current crop ("N" none)
  std::string CODASC = std::string(kCodeLength, ' ');      // capillary rise of the current crop ("N" none)
  FArray<std::string, 5> NOMFIC{};                          // 1 crop, 2 soil, 3 ET0, 4 precipitation file names
  std::string EXT = std::string(3, ' ');                    // file type of the prompt on the screen
  std::string label = std::string(kPromptLabelLength, ' '); // label of the prompt on the screen
};

// Where the data files are, and where the program started.
struct DATA_FOLDER_SETTINGS {
  std::string DIRET = std::string(kFolderLength, ' ');   // the data folder, an absolute path
  std::string DIRET0 = std::string(kFolderLength, ' ');  // the start folder
};

// The size of the graph windows, kept in "diretoria.dat" with the data folder.
struct GRAPH_WINDOW_SIZE {
  int32_t NXPIXEL = kDefaultGraphWidth;
  int32_t NYPIXEL = kDefaultGraphHeight;
};

// The variables of the main loop.
struct MAIN_LOOP_STATE {
  int32_t MENUG = 0;       // code of the main menu
  int32_t MENUD = 0;       // a FileTypeMode: the file-type menu's code, the base-data view or the P-ETc set-up
  int32_t MENU2 = 0;       // code of the base-data menu
  int32_t M_CALC_ET0 = 0;  // 1: the climate dialogue opens on the ET0 computation
  int32_t IRETURN = 0;     // set by the climate dialogue: 0 back to the file-type menu, else the main menu
  int32_t IBAT = 0;        // code of the run-type menu
  int32_t IBATCH = kCommandFileCodes;  // where the run's codes come from (RunSource)
  int32_t ITERMI = 0;      // 0 typed codes, 1 command file
  int32_t IDEF = 0;        // 0 until the main menu has been shown once
  int32_t IREF = 0;
  int32_t stopCode = 0;    // not 0: the run reset ends the program
  int32_t databasesRefreshed = 0;  // 1 once the database tables of the data folder have been converted
  float RKCPINI = 0;       // initial Kc the user typed last; kept for the program's life
  int32_t IFLAG = 0;       // list mode of the file-code prompt
  int32_t IERRO = 0;       // status of the file-code prompt
  int32_t folderLossReported = 0;  // the lost data folder has been reported
};

// Flags and counters of a run, reset before every run.
struct RUN_FLAGS {
  int32_t IPAESQ = 0;  // 1: the previous run's scheme may be kept
  int32_t IPARES = 0;
  int32_t ISEBAL = 0;
  int32_t IPAASC = 0;
  int32_t IRESTR = 0;
  int32_t IASCAP = 0;
  int32_t IERR = 0;
  int32_t firstCropRestart = 0;
  int32_t stationChange = 0;
};

struct Runtime;
struct RUN_STATE;

using BarGraphTarget = std::function<void(Runtime&, RUN_STATE&, const REQUIREMENT_BARS&)>;

using RainDeficitTarget = std::function<void(Runtime&, RUN_STATE&, const RAIN_DEFICIT_BARS&)>;

// Everything the main program owns: the data of the run (its inputs and
// results, RUN_DATA, which the run library computes on), its codes, and the
// screen and settings around it.
struct RUN_STATE : RUN_DATA {
  FILE_CODE_SET codes;
  DATA_FOLDER_SETTINGS folders;
  GRAPH_WINDOW_SIZE graphSize;
  DATABASE_FILE_LISTS databases;
  MAIN_LOOP_STATE loop;
  RUN_FLAGS flags;
  BarGraphTarget requirementBars;  // empty: the program's own bar graph; tests watch the calls
  RainDeficitTarget rainDeficitBars;  // the same for the P-ETc bars of the base-data consultation
  // The graph windows, kept from run to run (a copy of the state draws on the same).
  std::shared_ptr<RUN_GRAPHS> graphs = std::make_shared<RUN_GRAPHS>();
  // The crop and soil file work and the base-data views, kept for the whole
  // program (a meadow's cut dates are offered again); made by the shell with
  // the capillary-rise reader of the irrigation files.
  std::shared_ptr<CropSoilFileWork> cropSoilWork;
  // The irrigation-file work, which keeps the crop named for new files.
  std::shared_ptr<IrrigationFileWork> irrigationWork;
  std::shared_ptr<ClimateFileWork> climateWork;  // made on the first visit of the climate files
};

}  // namespace zorval
