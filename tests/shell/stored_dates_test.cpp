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

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "balance/observed_moisture.h"
#include "common/calendar.h"
#include "common/capillary.h"
#include "common/dates.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/kc_series.h"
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

// A crop file of two stage dates, sown `sowing` and harvested `date`, read on
// `cal`; false when the reader refuses it.
bool readTwoDateCrop(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing, const std::string& date,
                     const CALENDAR_TABLES& cal, CROP_PARAMETERS& c) {
  folder.write("e_CUL.txt", "    3    2   A   F\n" + sowing + "\n" + date + "\n50 50\n0.3 0.3\n0\n5\n1 1\n");
  FArray<std::string, 5> NOMFIC{};
  NOMFIC(1) = "e_CUL.txt";
  const std::string soil = "s", crop = "e";
  SOIL_PROFILE s;
  int32_t IMUDA = 0, IERR = 0;
  LEFICS(rt, {kReadCrop, NOMFIC, soil, crop, 0}, cal, c, s, IMUDA, IERR);
  return IERR == 0;
}

// The harvest's day number, or kStoredRefused.
int32_t edgeCrop(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing, const std::string& date,
                 const CALENDAR_TABLES& cal) {
  CROP_PARAMETERS c;
  return readTwoDateCrop(rt, folder, sowing, date, cal, c) ? c.JULAN(2) : kStoredRefused;
}

int32_t storedCropReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date, const CALENDAR_TABLES& cal) {
  return edgeCrop(rt, folder, "01/01", date, cal);
}

// The edge date as a crop's first stage date (harvest 15/12) or as its
// harvest after the sowing date.
enum class EdgePlace;
int32_t edgeStages(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing, const std::string& date,
                   const CALENDAR_TABLES& cal, EdgePlace place);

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

// A soil of field capacity 30 % and wilting point 15 % down to 2 m, for the
// observations.
SOIL_PROFILE observedSoil() {
  SOIL_PROFILE soil;
  soil.IDADSO = kSoilPercentVolume;
  soil.NCAMAD = 1;
  soil.PROFI(1) = 0.0f;
  soil.PROFF(1) = 2.0f;
  soil.CC(1) = 30.0f;
  soil.CE(1) = 15.0f;
  soil.RU(1) = 150.0f;
  return soil;
}

int32_t storedObservedReader(Runtime& rt, test::TempStartFolder& folder, const std::string& date,
                       const CALENDAR_TABLES& cal) {
  folder.write("d_OBS.txt", "1\n" + date + " 25\n");
  const SOIL_PROFILE soil = observedSoil();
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
      {"31/09", 1996, 275, "01/10"}, {"29/02", 1996, 60, ""},       {"29/02", 1997, 60, "01/03"},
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


// The same readers at the edges of a crop's calendar, which begins in the
// sowing month and ends a year later, on files from January (crops sown 1/03,
// 15/03, 1/05) and from October (sown 1/10). Days by hand, F being February's
// days (29 in 1996, 28 in 1997). From January: 28/02 is 59, 29/02 is 60 in
// 1996, 30/04 is 120 + (F - 28), 31/04 is 1 May, 30/09 is 243 + (F - 28) +
// 30, 31/09 is 1 October. A date counted on past the crop calendar's last
// day (29/02 in 1997, 30/02, for a crop sown in March; 31/04 for one sown in
// May), after an earlier entry of its file or as a range's end, lies just
// after it: after 28/02 of the next year, the water year's days going on
// (59 + 365 + 1 = 425 in 1997; 60 + 366 + 1 = 427 for 30/02 in 1996), after
// 30/04 of the next (120 + 365 + 1 = 486, 121 + 366 + 1 = 488). From
// October: Feb 123, Mar 123 + F, May 184 + F, Sep 307 + F, and 31/09 after
// the last day (366 in 1997, 367 in 1996). A scheme's irrigation keeps that
// day (after harvest); a restriction's end, a harvest, a Kc point, a
// capillary-rise rate or an observation lies on the calendar's last day, as
// its line says (the observation drawn there); a restriction's end before
// its start (the sowing day) lies a year on (28/02 from 1/03 is 59 + 365 =
// 424 in 1997). The same date opening its file (a list's
// first entry, a range's start) runs as the day it counts on to, the
// calendar's first days: 29/02 is 1/03 (60) and 30/02 is 2/03 (61) in 1997.
constexpr int32_t kOutsideSeason = -2;

CALENDAR_START startOf(const std::string& sowing) {
  ScriptFrame frame;
  Runtime rt(frame);
  CALENDAR_START start;
  readStoredDate(rt, sowing, CALENDAR_TABLES{}, "", start.day, start.month);
  return start;
}

// Where the edge date stands in its file: opening it (the first entry of a
// list, a range's start) or after another entry (the last of a list of two
// after the sowing day, a range's end).
enum class EdgePlace { Opening, Closing };

int32_t edgeStages(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing, const std::string& date,
                   const CALENDAR_TABLES& cal, EdgePlace place) {
  if (place == EdgePlace::Closing) return edgeCrop(rt, folder, sowing, date, cal);
  CROP_PARAMETERS c;
  return readTwoDateCrop(rt, folder, date, "15/12", cal, c) ? c.JULAN(1) : kStoredRefused;
}

int32_t edgeScheme(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing, const std::string& date,
                   const CALENDAR_TABLES& cal, EdgePlace place) {
  folder.write("e_ESQ.txt", place == EdgePlace::Opening ? "1\n" + date + "\n20\n"
                                                          : "2\n" + sowing + "\n20\n" + date + "\n20\n");
  rt.units.open(kSchemeUnit, "e_ESQ.txt", FileStatus::Old);
  IRRIGATION_CALENDAR given;
  int32_t IERR = 0;
  LEPRO(rt, kSchemeUnit, cal, given, IERR, 3, nullptr, startOf(sowing));
  rt.units.close(kSchemeUnit);
  if (IERR != 0) return kStoredRefused;
  // The calendar is kept in time order: the edge date is the one so read.
  const CALENDAR_START edge = startOf(date);
  for (int32_t k = 1; k <= given.NREGPR; ++k)
    if (given.IDPR(k) == edge.day && given.IMPR(k) == edge.month) return given.NDREGA(k);
  return kStoredRefused;
}

// An interval restriction (type 1) and a period of limited water (type 2)
// both read the edge date; the two must agree.
int32_t edgeRestriction(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing,
                        const std::string& date, const CALENDAR_TABLES& cal, EdgePlace place) {
  const bool opening = place == EdgePlace::Opening;
  const std::string range = opening ? date + "\n15/12\n" : sowing + "\n" + date + "\n";
  int32_t days[2] = {0, 0};
  for (int32_t kind : {1, 2}) {
    folder.write("e_RES.txt", kind == 1 ? "1\n7\n" + range : "2\n1\n" + range + "80\n");
    rt.units.open(kRestrictionUnit, "e_RES.txt", FileStatus::Old);
    WATER_RESTRICTIONS r;
    int32_t IERR = 0;
    LEREST(rt, kRestrictionUnit, cal, r, IERR, 1.0f, "e", nullptr, startOf(sowing));
    rt.units.close(kRestrictionUnit);
    if (IERR != 0) return kStoredRefused;
    days[kind - 1] = kind == 1 ? (opening ? r.INTINI : r.INTFIM) : (opening ? r.INICLI(1) : r.IFIMLI(1));
  }
  return days[0] == days[1] ? days[0] : -1000 - days[1];
}

int32_t edgeKcPoint(Runtime&, test::TempStartFolder&, const std::string& sowing, const std::string& date,
                    const CALENDAR_TABLES& cal, EdgePlace place) {
  const CALENDAR_START point = startOf(date), first = startOf(sowing);
  const bool opening = place == EdgePlace::Opening;
  const int32_t day[] = {opening ? point.day : first.day, point.day};
  const int32_t month[] = {opening ? point.month : first.month, point.month};
  const float kc[] = {1.0f, 1.0f};
  POINT_DAYS days;
  loadPointDays({opening ? 1 : 2, day, month, kc, first}, cal, days);
  return opening ? days.JULAN(1) : days.JULAN(2);
}

// The capillary-rise file's rates, as the run fits them to the season: a
// rate of 0 on the sowing day and 1 mm/day on the edge date; the season ends
// the day before the edge date, where the rate has risen to (d - 1 - s) /
// (d - s) mm/day, d the edge date's day and s the sowing day's. Returns d,
// found from that rate.
int32_t edgeCapillary(Runtime&, test::TempStartFolder&, const std::string& sowing, const std::string& date,
                      const CALENDAR_TABLES& cal, EdgePlace) {
  CAPILLARY_RISE rise;
  const CALENDAR_START first = startOf(sowing), edge = startOf(date);
  rise.NDIAC = 2;
  rise.IDASC(1) = first.day;
  rise.IMASC(1) = first.month;
  rise.RASC(1) = 0.0f;
  rise.IDASC(2) = edge.day;
  rise.IMASC(2) = edge.month;
  rise.RASC(2) = 1.0f;
  FArray<int32_t, 6> ID{}, IMF{}, JULAN{};
  ID(1) = first.day;
  IMF(1) = first.month;
  JULAN(1) = placeDate(first.day, first.month, cal, first, DatePlace::FirstEntry);
  // A season one day shorter than the edge date's day.
  const int32_t edgeDay = placeDate(edge.day, edge.month, cal, first, DatePlace::LaterEntry);
  JULAN(2) = edgeDay - 1;
  INVJUL(ID(2), IMF(2), JULAN(2), cal);
  if (JULAN(2) <= JULAN(1) || DEFASC(rise, cal, JULAN, ID, IMF, 2) == 0) return kStoredRefused;
  // The rate at the season's end: (JULAN(2) - s) / (d - s).
  const float span = static_cast<float>(JULAN(2) - JULAN(1)) / rise.RASC(rise.NDIAC);
  return JULAN(1) + static_cast<int32_t>(std::lround(span));
}

int32_t edgeObservation(Runtime& rt, test::TempStartFolder& folder, const std::string& sowing,
                        const std::string& date, const CALENDAR_TABLES& cal, EdgePlace place) {
  folder.write("e_OBS.txt", place == EdgePlace::Opening ? "1\n" + date + " 25\n"
                                                         : "2\n" + sowing + " 30\n" + date + " 25\n");
  const SOIL_PROFILE soil = observedSoil();
  const CALENDAR_START start = startOf(sowing);
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = placeDate(start.day, start.month, cal, start, DatePlace::FirstEntry);
  JULAN(2) = calendarLastDay(cal, start);
  FArray<float, 6> PROFRA{};
  PROFRA(1) = PROFRA(2) = 1.0f;
  ObservedMoisture obs;
  const ObservedFileRead read = readObservedMoisture(rt, "e_OBS.txt", {cal, soil, 2, JULAN, PROFRA, start}, obs);
  if (read.fault != ObservedFileFault::None) return kStoredRefused;
  const int32_t kept = place == EdgePlace::Opening ? 1 : 2;
  return obs.NOBS == kept ? static_cast<int32_t>(obs.XOBS(kept)) : kOutsideSeason;
}

// An observation after one on a sowing 29/02 that 1997 counts on to 1/03
// (day 60 on files from January) follows it as its twin written out does:
// 30/02 is 2/03, day 61, and 31/02 is 3/03, day 62; the line names the day.
TEST(StoredDates, AnObservationAfterOneOnACountedOnSowingFollowsIt) {
  CALENDAR_TABLES cal;
  MUDREF(1, cal, 1997);
  struct Case {
    const char* date;
    int32_t day;
    const char* line;
  } cases[] = {
      {"30/02", 61, "A data 30/02 das observações não existe: conta como 02/03"},
      {"02/03", 61, nullptr},
      {"31/02", 62, "A data 31/02 das observações não existe: conta como 03/03"},
      {"03/03", 62, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    test::TempStartFolder folder;
    ScriptFrame frame;
    Runtime rt(frame);
    frame.click(1, 1);  // the pause after the lines
    EXPECT_EQ(edgeObservation(rt, folder, "29/02", c.date, cal, EdgePlace::Closing), c.day) << storedScreenOf(frame);
    if (c.line != nullptr) {
      EXPECT_NE(storedScreenOf(frame).find(c.line), std::string::npos) << storedScreenOf(frame);
    }
  }
}

TEST(StoredDates, EveryReaderPlacesTheEdgesOfTheCropCalendar) {
  using EdgeReader = int32_t (*)(Runtime&, test::TempStartFolder&, const std::string&, const std::string&,
                                 const CALENDAR_TABLES&, EdgePlace);
  // LastDayInSeason: on the calendar's last day, and outside the season
  // before the sowing day (an observation). DayAfterLast: the harvest, on
  // the day after the calendar's last, the season running to that day.
  enum class Past { After, LastDay, LastDayInSeason, RangeOn, DayAfterLast };
  struct Reader {
    const char* name;
    EdgeReader read;
    Past past;     // what a date past the calendar's last day becomes
    bool opening;  // whether the edge date can open the file
  };
  const Reader readers[] = {
      {"crop stages", edgeStages, Past::DayAfterLast, true},   {"Kc points", edgeKcPoint, Past::LastDay, true},
      {"scheme", edgeScheme, Past::After, true},               {"restriction", edgeRestriction, Past::RangeOn, true},
      {"capillary rise", edgeCapillary, Past::LastDay, false}, {"observations", edgeObservation, Past::LastDayInSeason, true},
  };
  // Each date with its day after an earlier entry (or as a range's end) and
  // its day opening its file (or as a range's start): they differ only for a
  // date counted on past the calendar's last day, which opening its file
  // runs as the day it counts on to, the calendar's first days.
  struct Edge {
    const char* date;
    int32_t closing, opening;
  };
  struct Case {
    int32_t filesMonth, year;
    const char* sowing;
    int32_t sown, last;  // the sowing day and the calendar's last day, by hand
    std::initializer_list<Edge> dates;
  };
  const Case cases[] = {
      {1, 1997, "01/03", 60, 59 + 365,
       {{"28/02", 59, 59}, {"29/02", 425, 60}, {"30/02", 425, 61}, {"30/04", 120, 120}, {"31/04", 121, 121},
        {"30/09", 273, 273}, {"31/09", 274, 274}}},
      {1, 1996, "01/03", 61, 60 + 366,
       {{"28/02", 59, 59}, {"29/02", 60, 60}, {"30/02", 427, 61}, {"30/04", 121, 121}, {"31/04", 122, 122},
        {"30/09", 274, 274}, {"31/09", 275, 275}}},
      {1, 1997, "15/03", 74, 59 + 365, {{"29/02", 425, 60}, {"30/02", 425, 61}, {"31/04", 121, 121}, {"31/09", 274, 274}}},
      {1, 1996, "15/03", 75, 60 + 366, {{"29/02", 60, 60}, {"30/02", 427, 61}, {"31/04", 122, 122}, {"31/09", 275, 275}}},
      {1, 1997, "01/05", 121, 120 + 365,
       {{"28/02", 59, 59}, {"29/02", 60, 60}, {"30/02", 61, 61}, {"30/04", 120, 120}, {"31/04", 486, 121},
        {"30/09", 273, 273}, {"31/09", 274, 274}}},
      {1, 1996, "01/05", 122, 121 + 366,
       {{"29/02", 60, 60}, {"30/02", 61, 61}, {"30/04", 121, 121}, {"31/04", 488, 122}, {"31/09", 275, 275}}},
      {10, 1997, "01/10", 1, 365,
       {{"28/02", 151, 151}, {"29/02", 152, 152}, {"30/02", 153, 153}, {"30/04", 212, 212}, {"31/04", 213, 213},
        {"30/09", 365, 365}, {"31/09", 366, 1}}},
      {10, 1996, "01/10", 1, 366,
       {{"28/02", 151, 151}, {"29/02", 152, 152}, {"30/02", 153, 153}, {"30/04", 213, 213}, {"31/04", 214, 214},
        {"30/09", 366, 366}, {"31/09", 367, 1}}},
  };
  for (const Case& c : cases) {
    CALENDAR_TABLES cal;
    MUDREF(c.filesMonth, cal, c.year);
    for (const Edge& edge : c.dates) {
      for (const Reader& reader : readers) {
        for (EdgePlace place : {EdgePlace::Closing, EdgePlace::Opening}) {
          if (place == EdgePlace::Opening && !reader.opening) continue;
          const bool opening = place == EdgePlace::Opening;
          SCOPED_TRACE(std::string(reader.name) + ": " + edge.date + (opening ? " opening" : " closing") +
                       ", sown " + c.sowing + " in " + std::to_string(c.year));
          test::TempStartFolder folder;
          ScriptFrame frame;
          Runtime rt(frame);
          frame.click(1, 1);  // the pause after a line
          const int32_t day = opening ? edge.opening : edge.closing;
          int32_t want = day;
          if (reader.past == Past::LastDay) want = std::min(day, c.last);
          if (reader.past == Past::DayAfterLast) want = opening ? std::min(day, c.last) : std::min(day, c.last + 1);
          // A range starts at or before its end: from the sowing day, an end
          // that falls before it lies a year on.
          // One counted on past the calendar's end is its last day.
          if (reader.past == Past::RangeOn && !opening) want = std::min(day, c.last);
          if (reader.past == Past::RangeOn && !opening && want < c.sown) want += c.year == 1996 ? 366 : 365;
          // The sowing date's own season holds the observations; a crop's
          // first stage date starts its own. One counted on past the
          // calendar's end is drawn on its last day, where its line says.
          if (reader.past == Past::LastDayInSeason) want = std::min(day, c.last) < c.sown ? kOutsideSeason : std::min(day, c.last);
          // The rates must lie apart for a season to fit between them.
          if (reader.read == edgeCapillary && day <= c.sown + 1) want = kStoredRefused;
          EXPECT_EQ(reader.read(rt, folder, c.sowing, edge.date, cal, place), want) << storedScreenOf(frame);
        }
      }
    }
  }
  // The first stage date 31/09 on files from October is their first day.
  for (int32_t year : {1996, 1997}) {
    test::TempStartFolder folder;
    ScriptFrame frame;
    Runtime rt(frame);
    frame.click(1, 1);
    CALENDAR_TABLES cal;
    MUDREF(10, cal, year);
    CROP_PARAMETERS c;
    ASSERT_TRUE(readTwoDateCrop(rt, folder, "31/09", "31/03", cal, c)) << storedScreenOf(frame);
    EXPECT_EQ(c.JULAN(1), 1);
    EXPECT_EQ(c.JULAN(2), year == 1996 ? 123 + 29 + 31 : 123 + 28 + 31);
  }
}

// A crop of a whole year written with a counted-on date at both ends: the
// first runs as the day it counts on to, the calendar's first day, the last
// lies past the calendar's end, on the day after its last, and the season
// runs to that last day. On files from the month the first date runs in:
// 31/04 to 31/04 is 1/05 (1) to the day after 30/04 (366, 367 in a leap
// year), 31/06 to 31/06 is 1/07 to the day after 30/06. Its line names the
// day each date runs as, the harvest the last day it follows.
TEST(StoredDates, ACropOfAWholeYearWrittenWithCountedOnDates) {
  struct Case {
    const char* date;
    int32_t filesMonth;
    const char* firstLine;
    const char* lastLine;
    const char* lastLineGoesOn;  // its second row
  } cases[] = {
      {"31/04", 5, "conta como 01/05", "a colheita fica", " a seguir a 30/04, último dia do calendário"},
      {"31/06", 7, "conta como 01/07", "a colheita fica", " a seguir a 30/06, último dia do calendário"},
  };
  for (const Case& c : cases) {
    for (int32_t year : {1996, 1997}) {
      SCOPED_TRACE(std::string(c.date) + " in " + std::to_string(year));
      test::TempStartFolder folder;
      ScriptFrame frame;
      Runtime rt(frame);
      frame.click(1, 1);
      CALENDAR_TABLES cal;
      MUDREF(c.filesMonth, cal, year);
      CROP_PARAMETERS crop;
      ASSERT_TRUE(readTwoDateCrop(rt, folder, c.date, c.date, cal, crop)) << storedScreenOf(frame);
      EXPECT_EQ(crop.JULAN(1), 1);
      EXPECT_EQ(crop.JULAN(2), year == 1996 ? 367 : 366);
      const std::string screen = storedScreenOf(frame);
      EXPECT_NE(screen.find(std::string("A data ") + c.date + " do ficheiro da cultura não existe: " + c.firstLine),
                std::string::npos)
          << screen;
      EXPECT_NE(screen.find(std::string("A data ") + c.date + " do ficheiro da cultura não existe: " + c.lastLine +
                            "\n" + c.lastLineGoesOn),
                std::string::npos)
          << screen;
    }
  }
}

// A file refused after one of its dates was counted on leaves no line
// behind: the next file's lines start on a fresh screen, whichever reader
// refused it, and the line, never paused on, is named again where the file
// is read again (the next year of a series).
TEST(StoredDates, ARefusedFileLeavesNoCountedOnLinesBehind) {
  struct Case {
    const char* reader;
    const char* file;
    const char* text;  // a counted-on date, then a record that refuses the file
  };
  const Case cases[] = {
      {"scheme", "x_ESQ.txt", "2\n30/02\n30\nxx\n30\n"},
      {"restriction", "x_RES.txt", "2\n1\n31/04\n30/06\nmuito\n"},
      {"capillary rise", "x_ASC.txt", "2\n31/04\n1.0\n32/05\n1.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    test::TempStartFolder folder;
    ScriptFrame frame;
    Runtime rt(frame);
    frame.click(1, 1);  // the refusal's pause, where the reader has one
    CALENDAR_TABLES cal;
    MUDREF(1, cal, 1997);
    folder.write(c.file, c.text);
    int32_t IERR = 0;
    const std::string reader = c.reader;
    if (reader == "scheme") {
      rt.units.open(kSchemeUnit, c.file, FileStatus::Old);
      IRRIGATION_CALENDAR given;
      LEPRO(rt, kSchemeUnit, cal, given, IERR, 3);
    } else if (reader == "restriction") {
      rt.units.open(kRestrictionUnit, c.file, FileStatus::Old);
      WATER_RESTRICTIONS r;
      LEREST(rt, kRestrictionUnit, cal, r, IERR, 1.0f, "x");
    } else {
      rt.units.open(kCapillaryUnit, c.file, FileStatus::Old);
      CAPILLARY_RISE rise;
      LEASCA(rt, kCapillaryUnit, rise, IERR, nullptr, &cal);
    }
    EXPECT_NE(IERR, 0) << storedScreenOf(frame);
    EXPECT_TRUE(rt.countedOn.shown.empty());
    EXPECT_TRUE(rt.countedOn.pending.empty());
  }
}

}  // namespace
