#pragma once
// The results report of a run (<code>_SAI.txt, unit 10): the header of the
// result table of each scheme and the line of each given irrigation applied.
//
// The blocks of the report of one crop in one year come in this order (a
// sequence of crops repeats 1 to 12 for each crop; a series of years writes 1
// to 7 once, with the first year, and no balance block at all):
//   1  run heading                                   main program
//   2  scheme type, initial soil water, NATEFI       scheme display
//   3  thresholds and depth rule (scheme 2)          threshold display
//   4  given calendar (scheme 3, at most 6 given)    calendar display
//   5  optimisation settings (scheme 4)              calendar display
//   6  water restrictions, when the run has them     restriction display
//   7  capillary rise, when the run has it           capillary-rise display
//   8  header of the scheme's result table           CQUADR, start of the final pass
//   9a irrigation lines of a given calendar          ESCREV (schemes 3, final pass of 4)
//   9b ten-day requirement lines                     requirement tables (schemes 1, 2, 6)
//   10 closing ten-day line of a daily run           requirement tables
//   11 volumes and the season water budget           water budget
//   12 evapotranspiration, yield loss, peak period   end-of-season results
// Scheme 5 has no block 8 and no lines 9; quiet passes write nothing here.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// Title of a given calendar and its column header for each soil data kind.
inline constexpr const char* GIVEN_CALENDAR_TITLE_LAYOUT =
    "(1X,'REGA PROGRAMADA NO INICIO DA CAMPANHA : QUANTIDADES E OPORTUNIDADES DE REGA',/,/)";
inline constexpr const char* GIVEN_CALENDAR_HEADER_KIND1_LAYOUT =
    "(10X,56('-'),/,45X,'OPORTUNIDADE DE REGA',/,"
    "10X,'DATA    VOLUME  EXCESSO  RESERVA  ----------------------',/,"
    "20X,'(mm)    (mm)     (mm)      ETc/ETm   % DA RU ',/,10X,56('-'))";
inline constexpr const char* GIVEN_CALENDAR_HEADER_KIND2_LAYOUT =
    "(1X,78('-'),/,48X,'OPORTUNIDADE DE REGA',/,"
    "10X,'DATA    VOLUME   EXCESSO  RESERVA -----------------------------------',/,"
    "20X,'(mm)     (mm)     (mm)      ETc/ETm   % DA RU  HUMID(% VOL.)',/,1X,78('-'))";
inline constexpr const char* GIVEN_CALENDAR_HEADER_KIND3_LAYOUT =
    "(1X,78('-'),/,48X,'OPORTUNIDADE DE REGA',/,"
    "10X,'DATA     VOLUME  EXCESSO  RESERVA -----------------------------------',/,"
    "20X,' (mm)    (mm)     (mm)      ETc/ETm   % DA RU  HUMID(% PESO)',/,20X,78('-'))";

// Requirement tables of schemes 1 and 2, and of scheme 6.
inline constexpr const char* REQUIREMENT_HEADER_LAYOUT =
    "(1X,'NECESSIDADES EFECTIVAS DE REGA (mm)',/,/,/,"
    "1X,'MES',1X,'DECEND.',2X,' DIA ','  REGA ',4X,' DIA ','  REGA ',4X,' DIA ','  REGA ',4X,"
    "' DIA ','  REGA ',/,1X,77('-'),/)";
inline constexpr const char* GLOBAL_REQUIREMENT_HEADER_LAYOUT =
    "(1X,'NECESSIDADES GLOBAIS DE REGA (mm/dec)',/,/)";

// One given irrigation: number, date, depth, excess, reserve, ETc/ETm, % of
// RU, and the moisture for soils given by field capacity and wilting point.
inline constexpr const char* IRRIGATION_LINE_KIND1_LAYOUT =
    "(1X,I2,'ª rega ',I2,'/',I2,3X,1X,F6.1,2X,1X,F6.1,2X,1X,F6.1,2X,5X,F4.2,4X,F6.1)";
inline constexpr const char* IRRIGATION_LINE_LAYOUT =
    "(1X,I2,'ª rega ',I2,'/',I2,3X,1X,F6.1,2X,1X,F6.1,2X,1X,F6.1,2X,5X,F4.2,4X,F6.1,5X,F5.1)";
// Numbers from 100 on take the leading blank as well, so the columns stay.
inline constexpr const char* IRRIGATION_LINE_KIND1_WIDE_LAYOUT =
    "(I3,'ª rega ',I2,'/',I2,3X,1X,F6.1,2X,1X,F6.1,2X,1X,F6.1,2X,5X,F4.2,4X,F6.1)";
inline constexpr const char* IRRIGATION_LINE_WIDE_LAYOUT =
    "(I3,'ª rega ',I2,'/',I2,3X,1X,F6.1,2X,1X,F6.1,2X,1X,F6.1,2X,5X,F4.2,4X,F6.1,5X,F5.1)";

// Block 8: the header of the result table of the scheme (3: a given
// calendar; 1 and 2: requirements; 6: global requirements; 4 and 5: none).
// Nothing when the pass is quiet (ISEQUE not 0).
void CQUADR(Runtime& rt, int32_t MENUGR, int32_t IDADSO, int32_t ISEQUE);

// A given irrigation applied, as its line shows it: its number IREG, its
// date, the depth and the excess (mm), the reserve and RU of the moment before
// it, RAZZ and the soil moisture.
struct IRRIGATION_LINE {
  int32_t IREG = 0;
  int32_t day = 0;
  int32_t month = 0;
  float depth = 0.0f;
  float excess = 0.0f;
  float reserve = 0.0f;
  float RU = 0.0f;
  float RAZZ = 0.0f;
  float moisture = 0.0f;
};

// One line of a given irrigation applied, after the header again before the
// irrigations numbered 16, 31 and 46; moisture is written for soil kinds 2
// and 3 only.
void ESCREV(Runtime& rt, int32_t IDADSO, const IRRIGATION_LINE& line);

}  // namespace zorval
