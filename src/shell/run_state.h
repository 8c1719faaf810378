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
#include "shell/run_graphs.h"
#include "shell/run_records.h"

namespace zorval {

inline constexpr std::size_t kCropFieldLength = 296;
inline constexpr std::size_t kYearsFieldLength = 9;
inline constexpr std::size_t kCommentLength = 70;
inline constexpr std::size_t kPromptLabelLength = 23;

// The file codes of a run, blank-padded fields of their own widths.
struct FILE_CODE_SET {
  std::string CODCUL = std::string(kCodeLength, ' ');      // crop (the current crop of a sequence)
  std::string SOMCUL = std::string(kCropFieldLength, ' '); // crop field: one code or up to three joined by "+"
  FArray<std::string, 3> CROPS{};                           // crop codes of the field
  int32_t ISECUL = 1;                                       // number of crops of the field
  int32_t ISEC = 1;                                         // index in CROPS of the current crop
  std::string CODSOL = std::string(kCodeLength, ' ');      // soil
  std::string CODEVA = std::string(kCodeLength, ' ');      // ET0 station
  std::string CODPRE = std::string(kCodeLength, ' ');      // rain station
  std::string CODFIC = std::string(kCodeLength, ' ');      // output
  std::string CODESQ = std::string(kCodeLength, ' ');      // scheme of the current crop
  std::string CODRES = std::string(kCodeLength, ' ');      // restrictions of the current crop ("N" none)
  std::string CODASC = std::string(kCodeLength, ' ');      // capillary rise of the current crop ("N" none)
  FArray<std::string, 3> ESQS{};                            // scheme code of each crop of a sequence
  FArray<std::string, 3> RESTRS{};                          // restriction code of each crop
  FArray<std::string, 3> ASCAPS{};                          // capillary-rise code of each crop
  std::string CODREG = std::string(kCodeLength, ' ');      // command file
  std::string CARACT = std::string(kYearsFieldLength, ' '); // years field
  FArray<std::string, 5> NOMFIC{};                          // 1 crop, 2 soil, 3 ET0, 4 precipitation file names
  std::string DISCO = std::string(2, ' ');                  // handed to the file dialogues; blank on this system
  std::string EXT = std::string(3, ' ');                    // file type of the prompt on the screen
  std::string label = std::string(kPromptLabelLength, ' '); // label of the prompt on the screen
  std::string comment = std::string(kCommentLength, ' ');  // first line of a command file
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

// The balance never keeps a drainage box on this system.
struct DRAINAGE_BOX_SETTINGS {
  int32_t I_CAIXA_DREN = 0;
};

// The variables of the main loop.
struct MAIN_LOOP_STATE {
  int32_t MENUG = 0;       // code of the main menu
  int32_t MENUD = 0;       // a FileTypeMode: the file-type menu's code, the base-data view or the P-ETc set-up
  int32_t MENU2 = 0;       // code of the base-data menu
  int32_t M_CALC_ET0 = 0;  // 1: the climate dialogue opens on the ET0 computation
  int32_t IRETURN = 0;     // set by the climate dialogue: 0 back to the file-type menu, else the main menu
  int32_t IBAT = 0;        // code of the run-type menu
  int32_t IBATCH = 1;      // 0 typed codes, 1 command file, 99 a new command-file run at once
  int32_t ITERMI = 0;      // 0 typed codes, 1 command file
  int32_t IDEF = 0;        // 0 until the main menu has been shown once
  int32_t IREF = 0;
  int32_t stopCode = 0;    // not 0: the run reset ends the program
  int32_t databasesRefreshed = 0;  // 1 once the database tables of the data folder have been converted
  int32_t IKCINI = kFinalRun;
  float RKC31 = 0;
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

// The arguments of one bar graph of the requirements: elements 1 to `count`
// of the positions (count + 1 of them), reference values and bars.
struct REQUIREMENT_BARS {
  int32_t count = 0;
  int32_t IANO = 0;
  FArray<float, 37> positions{};
  FArray<float, 37> reference{};
  FArray<float, 37> bars{};
  int32_t IFLGRAF = 0;
  int32_t MESIGRAF = 1;
};
using BarGraphTarget = std::function<void(Runtime&, RUN_STATE&, const REQUIREMENT_BARS&)>;

// The arguments of the bar graph of precipitation minus crop
// evapotranspiration over a season: points 1 to IRCONT of XGRAF (the period
// boundaries as day counts, or the day numbers) and YGRAF (P - ETc, mm).
struct RAIN_DEFICIT_BARS {
  int32_t IRCONT = 0;
  int32_t IANO = 0;
  FArray<float, 376> XGRAF{};
  FArray<float, 376> YGRAF{};
  int32_t ICODE = 0;
  int32_t MESI = 1;
  std::string title;
};
using RainDeficitTarget = std::function<void(Runtime&, RUN_STATE&, const RAIN_DEFICIT_BARS&)>;

// Everything the main program owns.
struct RUN_STATE {
  FILE_CODE_SET codes;
  DATA_FOLDER_SETTINGS folders;
  GRAPH_WINDOW_SIZE graphSize;
  CALENDAR_TABLES calendar;
  TIME_STEP timeStep;
  SOIL_PROFILE soil;
  STAGE_WATER_LIMITS stageLimits;
  CAPILLARY_RISE capillary;
  SEASON_REQUIREMENTS requirements;  // requirement rows of the years and daily sums of a series
  DRAINAGE_BOX_SETTINGS drainage;
  DATABASE_FILE_LISTS databases;
  MAIN_LOOP_STATE loop;
  RUN_FLAGS flags;
  SIMULATION_RUN run;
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
