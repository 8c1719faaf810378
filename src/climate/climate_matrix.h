#pragma once
// The climate matrix file (ET0 file code_ET0.txt, precipitation file
// code_PRE.txt) and the reading of one year, or the mean year, of it into a
// per-period series.
//
// Layout: line 1 the time step (1 monthly, 3 ten-day, 31 daily; anything after
// the first value is ignored), line 2 the number of years, the first month and
// the last month, line 3 the first year, then one row per year (monthly) or
// one block of 3 or 31 rows per year, every block after the first preceded by
// its year. A row holds one value per month of the file, first month first;
// decimal commas are accepted; -77 marks a slot without a value.

#include <cstdint>
#include <string>
#include <vector>

#include "climate/records_climate.h"
#include "common/et0_below_zero.h"
#include "common/records_calendar.h"
#include "common/layout.h"
#include "common/runtime.h"
#include "frame/farray.h"

namespace zorval {

// Units of the climate files of a run.
inline constexpr int kEt0Unit = 1;
inline constexpr int kPrecipUnit = 2;
// The scratch listing of a shown climate file.
inline constexpr int kClimateListingUnit = 86;

// The line under the mean rows of a listed ET0 file that holds values below
// 0: the rows show them as written, the means take them as the runs do.
inline constexpr const char* kEt0MeansNote =
    "Médias com cada ETo abaixo de 0 tomada como 0.00, como nas simulações.";

// LEMET's reading modes.
inline constexpr int32_t kReadForRun = 0;
inline constexpr int32_t kShowEt0 = 1;
inline constexpr int32_t kShowPrecip = 2;

// The stop code of a climate file that does not hold the year asked for.
inline constexpr int kClimateStopCode = 13;

// Slots a file fills in a series: LVALI is the slot before its first slot,
// LVALF its last, IDIF the shift of a daily series (days that months of the
// run's calendar lack before the file's first month). Period k of month
// position m lies in slot LVALI + (m - NCL1) x ITP + k.
void LVAL(int32_t ITP, int32_t NCL1, int32_t NCL2, int32_t& LVALI, int32_t& LVALF,
          const FArray<int32_t, 36>& ISOMA, int32_t& IDIF);

// Days of a calendar month in a year; February has 29 days in years divisible
// by 4, as the program has always counted.
int32_t daysOfMonth(int32_t month, int32_t year);

// The slot of 29 February in a daily series read with LVALI from month
// position NCL1 to NCL2 (at most 12), or 0 when February is not among them.
int32_t februarySlot(const CALENDAR_TABLES& cal, int32_t NCL1, int32_t NCL2, int32_t LVALI);

// The records of a climate file held in memory, and the next one to read: a
// run reads its files from disk once and takes each later year of a series
// from where the year before it ended.
struct CLIMATE_LINES {
  std::vector<std::string> records;
  std::size_t next = 0;
};

// A climate file as LEMET reads it: open on `unit` (or held in `lines`),
// positioned at the first year block it reads; its time step, the positions
// NCL1..NCL2 of its months in the water year, its NANO years from IAN, and
// its name for messages.
struct CLIMATE_FILE {
  int32_t unit = 0;
  int32_t ITEMPO = 0;
  int32_t NCL1 = 0, NCL2 = 0;
  int32_t NANO = 0, IAN = 0;
  std::string fileName;
  CLIMATE_LINES* lines = nullptr;  // null: the records come from the unit
};

// The next record of a climate file: from its lines in memory when it has
// them, else from its unit.
NextRecord climateRecords(Runtime& rt, const CLIMATE_FILE& file);

// What LEMET is asked: the reading mode MENUEP, the year IANO (IAN + NANO
// for the mean of all years) and, when a file is shown, IESCR 1 for its
// listing.
struct CLIMATE_YEAR_ASKED {
  int32_t MENUEP = kReadForRun;
  int32_t IANO = 0;
  int32_t IESCR = 0;
  // 1: the blocks of the years before IANO were read and checked by an
  // earlier year of the same series; they are passed over unparsed.
  int32_t checkedBefore = 0;
  // The block the file is positioned at: 1, or a later year's block when
  // the years before it were read by the earlier years of a series.
  int32_t firstBlock = 1;
};

// A value a daily file holds on a day its month does not have (31 April,
// 29 February of a year not divisible by 4): the day is dropped, the value
// with it.
struct DAY_THAT_DOES_NOT_EXIST {
  int32_t day = 0, month = 0, year = 0;
  float value = 0.0f;
};

// A file and the values it held on days their month lacks.
struct FILE_DAYS_DROPPED {
  std::string name;
  std::vector<DAY_THAT_DOES_NOT_EXIST> days;
};

// The values of days that do not exist, file by file, under the warning that
// they are not used, on a cleared screen, and the pause; nothing when no file
// holds one. Every day is named, on as many screens as the days take
// (showPaged), each under the warning again.
void showDaysDropped(Runtime& rt, const std::vector<FILE_DAYS_DROPPED>& files);

// The slots a file fills in a series, as LVAL gives them, the values of
// the year read (every year for the mean) that stood on days that do not
// exist, and the ET0 values below 0 of the year read (of every year for the
// mean or a file shown), each taken as 0.
struct SERIES_SPAN {
  int32_t LVALI = 0;
  int32_t LVALF = 0;
  int32_t IDIF = 0;
  std::vector<DAY_THAT_DOES_NOT_EXIST> daysDropped;
  ET0_BELOW_ZERO belowZero;
};

// Reads, from the file `file`, the year asked (or the mean of all years) of
// the months at positions NCL1..NCL2 into V, in the calendar `cal` (MUDREF
// and SOMADI done); `span` receives the slots filled. MENUEP 0 reads for a run (precipitation on unit 2 of a monthly or
// ten-day file becomes mm/day; a year not in the file is an orderly stop);
// 1 and 2 show an ET0 or precipitation file and, with IESCR = 1, write its
// listing on unit 86. Months past position 12 are read and passed over.
// A slot holding -77 (no value) stays -77; the mean year of a slot is the
// mean of the years that hold a value there, -77 when none does. Reading a
// daily file for a run, a value on a day its month lacks in the block's year
// is read as -77, and named in span.daysDropped when the block is one the
// run uses: no later day then moves. An ET0 below 0 within its limit is dew:
// the series takes it as 0 (et0AsTaken), the listing shows it as the file
// holds it (its means as the series takes it, kEt0MeansNote under them),
// and span.belowZero counts it when the run uses its block (every
// block of a file shown), for the caller to name before it goes on.
// IERR: 0 done, 7 a value that cannot be read (message and pause shown), 8
// the file ended before a row or year line (nothing shown).
void LEMET(Runtime& rt, const CLIMATE_FILE& file, const CLIMATE_YEAR_ASKED& asked, const CALENDAR_TABLES& cal,
           FArray<float, 376>& V, SERIES_SPAN& span, int32_t& IERR);

// Removes from a daily series, between LVALI + 1 and LVALF, the -77 slots of
// the days that months lack in the calendar of month lengths IDIAS (the file's
// first month at position NCL1, 31 slots a month): later slots move up, and
// the slots freed at the end, up to LVALF, become 0. A -77 on a day that
// exists is a missing value and stays in its day.
void ACERTA(FArray<float, 376>& V, int32_t LVALI, int32_t LVALF, int32_t NCL1, const FArray<int32_t, 12>& IDIAS);

// The places that ACERTA gives series slots `positions` (as LEMET stored
// them in V, before ACERTA), in place; a slot it drops or that lies outside
// the span becomes 0. V is the series before ACERTA.
void acertaPositions(const FArray<float, 376>& V, int32_t LVALI, int32_t LVALF, int32_t NCL1,
                     const FArray<int32_t, 12>& IDIAS, std::vector<int32_t>& positions);

// Every comma up to the last non-blank character of a row becomes a point:
// rows may be written with decimal commas.
void commasToPoints(std::string& line);

// The values of a row, as the blanks and TABs separate them.
int32_t valuesOnRow(const std::string& line);

// The line of a climate file that holds row LI (0: the year line) of block J:
// three header lines, then the blocks, each block after the first of a
// ten-day or daily file opening with its year line.
int32_t climateFileLine(int32_t ITEMPO, int32_t J, int32_t LI);

// The reason line of a row (already with points for commas) that does not
// read as nMonths values: the file's line and how many values it lacks, or
// that one of them is no number.
std::string climateRowFault(int32_t line, const std::string& row, int32_t nMonths);

// A value or year line of a climate file that cannot be read: the file, the
// year of the block and the row (the day or the ten-day period; 0 for a
// year line), on a cleared window, then the pause. `why`, when given, is the
// line that says what is wrong with the row.
void showClimateReadError(Runtime& rt, int32_t ITEMPO, const std::string& fileName, int32_t year, int32_t row,
                          const std::string& why = {});

// The name of a time step for the screens: "mês", "decêndio" or "dia".
std::string DEFNOM(int32_t ITEMPO);

// Listing of a shown file on unit 86: with K > 0 the heading, then with K < 2
// the month line with `label` (blank for a monthly file) and the short names
// of month positions NCL1..NCL2.
void CABCAL(Runtime& rt, int32_t MENUEP, const FArray<std::string, 12>& MES, int32_t NCL1, int32_t NCL2,
            int32_t ITP, const std::string& label, int32_t K);

// The listing line of row LI of year block J (the mean year with meanFlag 1).
void ESCMET(Runtime& rt, const CLIMATE_FILE& file, const SERIES_SPAN& span, const FArray<float, 376>& V, int32_t J,
            int32_t LI, int32_t MENUEP, int32_t meanFlag);

}  // namespace zorval
