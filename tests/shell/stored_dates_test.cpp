// Every file that stores a date reads it alike: the crop file's stage dates,
// a scheme's given irrigations, a restriction's days, a capillary rise's
// dated rates, an observed moisture's days, and the command file's reading of
// the last crop's stage dates. A day 1 to 31 in any month is a date, and the
// calendar of the year run counts a day past its month's end on into the next
// month, with a line that names it; 29/02 is 1 March in a year without it,
// without a line; a day 32 is refused with its reason.
//
// Day numbers by hand, on a calendar from January: 31/04 is 1 May, day
// 31 + 28 + 31 + 30 + 1 = 121 in 1997 and 122 in 1996; 31/09 is 1 October,
// day 243 + 30 + 1 = 274 in 1997 (Jan to Aug: 31 + 28 + 31 + 30 + 31 + 30 +
// 31 + 31 = 243) and 275 in 1996; 29/02 is day 31 + 29 = 60 in 1996 and, as
// 1 March, 31 + 28 + 1 = 60 in 1997, where 01/03 is 60 too (61 in 1996).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "balance/observed_moisture.h"
#include "common/calendar.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"
#include "frame/script/script_frame.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_file.h"
#include "shell/run_command_file.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

constexpr int32_t kStoredRefused = -1;

// What one reader made of one stored date: its day number, or kStoredRefused.
struct storedReading {
  int32_t day = kStoredRefused;
  std::string screen;  // every row the screen shows, one after the other
};

std::string storedScreenOf(const ScriptFrame& frame) {
  std::string text;
  for (const std::string& row : frame.screenLines(kScreenWindow)) text += row + "\n";
  return text;
}

// One reader: writes its file holding `date` in the start folder and reads it
// on the calendar of `year`.
using storedReader = std::function<int32_t(Runtime&, test::TempStartFolder&, const std::string&, const CALENDAR_TABLES&)>;

int32_t storedCropReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date, const CALENDAR_TABLES& cal) {
  folder.write("d_CUL.txt", "    3    2   A   F\n01/01\n" + date + "\n50 50\n0.3 0.3\n0\n5\n1 1\n");
  FArray<std::string, 5> NOMFIC{};
  NOMFIC(1) = "d_CUL.txt";
  const std::string soil = "s", crop = "d";
  CROP_PARAMETERS c;
  SOIL_PROFILE s;
  int32_t IMUDA = 0, IERR = 0;
  LEFICS(rt, {kReadCrop, NOMFIC, soil, crop, 0}, cal, c, s, IMUDA, IERR);
  return IERR == 0 ? c.JULAN(2) : kStoredRefused;
}

int32_t storedSchemeReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date,
                     const CALENDAR_TABLES& cal) {
  folder.write("d_ESQ.txt", "1\n" + date + "\n20\n");
  rt.units.open(kSchemeUnit, "d_ESQ.txt", FileStatus::Old);
  IRRIGATION_CALENDAR given;
  int32_t IERR = 0;
  LEPRO(rt, kSchemeUnit, cal, given, IERR, 3);
  rt.units.close(kSchemeUnit);
  return IERR == 0 ? given.NDREGA(1) : kStoredRefused;
}

int32_t storedRestrictionReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date,
                          const CALENDAR_TABLES& cal) {
  folder.write("d_RES.txt", "1\n7\n01/01\n" + date + "\n");
  rt.units.open(kRestrictionUnit, "d_RES.txt", FileStatus::Old);
  WATER_RESTRICTIONS r;
  int32_t IERR = 0;
  LEREST(rt, kRestrictionUnit, cal, r, IERR, 1.0f, "d");
  rt.units.close(kRestrictionUnit);
  return IERR == 0 ? r.INTFIM : kStoredRefused;
}

// The two layouts of a dated rate: a date record, and day, month and G.
int32_t storedCapillaryReader(Runtime& rt, test::TempStartFolder& folder, const std::string& record,
                        const CALENDAR_TABLES& cal) {
  folder.write("d_ASC.txt", "1\n" + record + "\n");
  rt.units.open(kCapillaryUnit, "d_ASC.txt", FileStatus::Old);
  CAPILLARY_RISE rise;
  int32_t IERR = 0;
  LEASCA(rt, kCapillaryUnit, rise, IERR, nullptr, &cal);
  rt.units.close(kCapillaryUnit);
  return IERR == 0 ? JULIAN(rise.IDASC(1), rise.IMASC(1), cal) : kStoredRefused;
}

int32_t storedObservedReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date,
                       const CALENDAR_TABLES& cal) {
  folder.write("d_OBS.txt", "1\n" + date + " 25\n");
  SOIL_PROFILE soil;
  soil.IDADSO = kSoilPercentVolume;
  soil.NCAMAD = 1;
  soil.PROFI(1) = 0.0f;
  soil.PROFF(1) = 2.0f;
  soil.CC(1) = 30.0f;
  soil.CE(1) = 15.0f;
  soil.RU(1) = 150.0f;
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = 1;
  JULAN(2) = 365;
  FArray<float, 6> PROFRA{};
  PROFRA(1) = PROFRA(2) = 1.0f;
  ObservedMoisture obs;
  const ObservedFileRead read = readObservedMoisture(rt, "d_OBS.txt", {cal, soil, 2, JULAN, PROFRA}, obs);
  if (read.fault != ObservedFileFault::None) rt.units.write(kScreenUnit, "(1X, A)", read.why);
  return read.fault == ObservedFileFault::None && obs.NOBS == 1 ? static_cast<int32_t>(obs.XOBS(1)) : kStoredRefused;
}

// The command file's run reads the last crop's last stage date for the end
// of a sequence; the crop reader names a date counted on when it reads the crop.
int32_t storedSequenceEndReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date,
                          const CALENDAR_TABLES& cal) {
  folder.write("u_CUL.txt", "    3    2   A   F\n01/01\n" + date + "\n50 50\n0.3 0.3\n0\n5\n1 1\n");
  int32_t IDCF = 0, IMCF = 0;
  if (!readSequenceEnd(rt, "u", IDCF, IMCF)) return kStoredRefused;
  return JULIAN(IDCF, IMCF, cal);
}

struct storedNamedReader {
  const char* name;
  storedReader read;
  const char* fileWhat;  // how its line of a date counted on names the file; empty: no line
  std::string (*record)(const std::string& date);
};

std::string storedAsIs(const std::string& date) { return date; }
// Day, month and G, free-form: "31 4 2.0".
std::string storedFreeForm(const std::string& date) {
  return date.substr(0, 2) + " " + date.substr(3, 2) + " 2.0";
}
std::string storedWithRate(const std::string& date) { return date + "\n2.0"; }

TEST(StoredDates, EveryReaderCountsADayOnAndRefusesNoDateWithItsReason) {
  const storedNamedReader readers[] = {
      {"crop", storedCropReader, "do ficheiro da cultura", storedAsIs},
      {"scheme", storedSchemeReader, "do esquema de rega", storedAsIs},
      {"restriction", storedRestrictionReader, "das restrições de água", storedAsIs},
      {"capillary rise, date record", storedCapillaryReader, "da ascensão capilar", storedWithRate},
      {"capillary rise, day month G", storedCapillaryReader, "da ascensão capilar", storedFreeForm},
      {"observed moisture", storedObservedReader, "das observações", storedAsIs},
      {"command file, end of a sequence", storedSequenceEndReader, "", storedAsIs},
  };
  struct Case {
    const char* date;
    int32_t year;
    int32_t day;            // by hand (file header), or kStoredRefused
    const char* countedAs;  // the day a line names, or empty for no line
  };
  const Case cases[] = {
      {"31/04", 1997, 121, "01/05"}, {"31/04", 1996, 122, "01/05"}, {"31/09", 1997, 274, "01/10"},
      {"31/09", 1996, 275, "01/10"}, {"29/02", 1996, 60, ""},       {"29/02", 1997, 60, ""},
      {"01/03", 1996, 61, ""},       {"01/03", 1997, 60, ""},       {"32/01", 1997, kStoredRefused, ""},
  };
  for (const storedNamedReader& reader : readers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + " " + c.date + " in " + std::to_string(c.year));
      test::TempStartFolder folder;
      ScriptFrame frame;
      Runtime rt(frame);
      frame.click(1, 1);  // a pause after a line or a refusal
      CALENDAR_TABLES cal;
      MUDREF(1, cal, c.year);
      const int32_t day = reader.read(rt, folder, reader.record(c.date), cal);
      const std::string screen = storedScreenOf(frame);
      EXPECT_EQ(day, c.day) << screen;
      const std::string line = std::string("A data ") + c.date + " " + reader.fileWhat + " não existe: conta como ";
      if (*c.countedAs != '\0' && *reader.fileWhat != '\0') {
        EXPECT_NE(screen.find(line + c.countedAs), std::string::npos) << screen;
      } else {
        EXPECT_EQ(screen.find("não existe: conta como"), std::string::npos) << screen;
      }
      // A refusal says why, except where the caller of the sequence end
      // names the crop file (its message follows a false return).
      if (c.day == kStoredRefused && *reader.fileWhat != '\0') {
        const bool why = screen.find("não é uma data") != std::string::npos ||
                         screen.find("não é um dia e mês (dd/mm) que existam") != std::string::npos;
        EXPECT_TRUE(why) << screen;
      }
    }
  }
}

}  // namespace
