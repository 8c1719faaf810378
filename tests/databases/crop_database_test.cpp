/*
 * Builds crop records as a spreadsheet saves them, runs LEBASECULTURAS over them and checks the
 * "_CUL.txt" files, the name list and the screens. A test starts from the valid default CropRow
 * and changes some cells; lines() lays the record out, putCrops stores it and convert runs the
 * conversion. The result is then compared as text or passed through readBack to the crop reader of
 * a run. Records meet one of three ends: written, shown and skipped, or stopping the program with
 * ProgramStop. Tests that expect a pause must call answerPauses before convert, and the loops over
 * cases clear what the case before left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <sstream>
#include <string>
#include <vector>

#include "common/units.h"
#include "common/calendar.h"
#include "crop_soil/crop_soil_files.h"
#include "database_fixture.h"
#include "common/screen.h"
#include "databases/crop_database.h"
#include "frame/encoding.h"
#include "frame/program_stop.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

const std::string kCropTitle = "BASE DE DADOS DE CULTURAS";

// One crop record as a spreadsheet saves it: the code in the first column on
// line 1 only, the labels in the second column.
struct CropRow {
  // The defaults form a valid record with four stages and five Kc points, so a case that fails
  // does so through the cells it changes.
  std::string code = "milho";
  std::string label = "Data de sementeira";
  // Day and month stand in two cells: 15 April.
  std::string sowing = "15\t4";
  std::string letters = "A\tB\tC\tD";
  std::string days = "0\t30\t70\t120";
  // A decimal comma reads like a point. Fractions are written to the crop file as percentages, 0,5
  // as 50.00; other tests give 50 directly and get 50.00 too.
  std::string p = "0,5\t0.55\t0.6\t0.6";
  std::string depth = "0.2\t0.5\t1.0\t1.0";
  // The last point, at 130 days, lies past the last stage at 120, so the default record already
  // has its last Kc date moved.
  std::string kcDays = "0\t30\t70\t100\t130";
  std::string kc = "0.3\t0.3\t1.2\t1.2\t0.5";
  std::string ky = "1.25";
};

// The order of these eight lines is also the field numbering of the case tables: 1 sowing, 2
// letters, 3 stage days, 4 p, 5 root depth, 6 Kc days, 7 Kc, 8 Ky. A line moved here must be moved
// there and in the labels as well.
std::vector<std::string> lines(const CropRow& r) {
  return {r.code + "\t" + r.label + "\t" + r.sowing,
          "\tFases\t" + r.letters,
          "\tDias após sementeira\t" + r.days,
          "\tp\t" + r.p,
          "\tProfundidade\t" + r.depth,
          "\tDias kc\t" + r.kcDays,
          "\tKc\t" + r.kc,
          "\tKy\t" + r.ky};
}

class CropDatabase : public DatabaseFolder {
 protected:
  // Records follow one another with no line between them, because an empty line would end the
  // database.
  void putCrops(const std::vector<CropRow>& rows, const std::string& name = "culturas_BAS.txt") {
    std::string text = kCropTitle + "\r\n";
    for (const CropRow& r : rows)
      for (const std::string& line : lines(r)) text += line + "\r\n";
    put(name, text);
  }
  // For conversions that return. A ProgramStop would pass through before the checks below, so the
  // test of stops calls LEBASECULTURAS itself. Pending events are not checked here: tests that
  // queue answers do that after the call.
  void convert(const std::string& name = "culturas_BAS.txt") {
    int32_t status = 0;
    MADE_FILES made;
    LEBASECULTURAS(rt_, name, names_, made, status);
    EXPECT_EQ(status, 0);
    // The list the interactive import shows: every file written, and only those.
    for (const std::string& n : made.names) EXPECT_TRUE(resolveFileName((dir_ / n).string()).exists) << n;
    // A unit left open would stand in the way of the next conversion in the same test.
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
  }
  // Reads a crop file back with the program's own reader.
  int32_t readBack(const std::string& code, CROP_PARAMETERS& crop) {
    FILE_NAMES names;
    names(1) = code + "_CUL.txt";
    CALENDAR_TABLES cal;
    // 2001 is not a leap year, which matches the 28-day Februaries the conversion counts with.
    MUDREF(1, cal, 2001);
    SOIL_PROFILE soil;
    // IERR starts at -1, so a reader that never sets it cannot pass for a successful one.
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", code, 0}, cal, crop, soil, IMUDA, IERR);
    return IERR;
  }
  // Outlives a single convert call. The tests that convert several times expect the count of the
  // latest conversion alone, so each conversion has to start the list again.
  CROP_NAME_LIST names_;
};

TEST_F(CropDatabase, RecordBecomesCropFileLineByLine) {
  putCrops({CropRow{}});
  convert();
  // The sowing day counts as day 1, so n days after sowing adds n - 1. Day 30 is 15 + 29 = 44 = 30
  // + 14, giving 14/05, and day 70 is 15 + 69 = 84 = 30 + 31 + 23, giving 23/06. Days and months
  // take two characters each, padded with a blank.
  const std::vector<std::string> expected = {
      "    1    4    A    B    C    D",
      "15/ 4", "14/ 5", "23/ 6", "12/ 8",
      "  50.00  55.00  60.00  60.00",
      "   0.20   0.50   1.00   1.00",
      "   1.25",
      "    2",
      "    5",
      // 100 days after 15/04 is 23/07; the point at 130 days moves to the
      // last stage date, 120 days: 15 + 119 = 134 = 30 + 31 + 30 + 31 + 12.
      "15/ 4", "14/ 5", "23/ 6", "23/ 7", "12/ 8",
      "   0.30   0.30   1.20   1.20   0.50",
  };
  EXPECT_EQ(fileLines("milho_CUL.txt"), expected);
  EXPECT_EQ(names_.count, 1);
  // Names are blank-padded to 23 characters: 5 for "milho" and 18 blanks.
  EXPECT_EQ(names_.NOME_CULTURAS(1), std::string("milho") + std::string(18, ' '));
  // The file is written under the name ending in ".novo", and nothing may remain under that name
  // after a success.
  EXPECT_FALSE(exists("milho_CUL.txt.novo"));

  CROP_PARAMETERS crop;
  ASSERT_EQ(readBack("milho", crop), 0);
  EXPECT_EQ(crop.NFASE, 4);
  EXPECT_EQ(crop.FASE(4), 'D');
  EXPECT_EQ(crop.ID(3), 23);
  EXPECT_EQ(crop.IMF(3), 6);
  // The reader keeps p as the percentage in the file and does not turn it back into 0.5.
  EXPECT_FLOAT_EQ(crop.RENDOP(1), 50.0f);
  EXPECT_FLOAT_EQ(crop.PROFRA(2), 0.5f);
  EXPECT_FLOAT_EQ(crop.RKY, 1.25f);
  EXPECT_EQ(crop.IESCCC, kKcGivenDays);
  EXPECT_EQ(crop.NCORTE, 5);
  EXPECT_EQ(crop.IDCORT(5), 12);
  EXPECT_EQ(crop.IMCORT(5), 8);
  EXPECT_FLOAT_EQ(crop.RKC(5), 0.5f);
}

TEST_F(CropDatabase, AutomaticInitialKcWrittenAsGivenAndReadAsPmiAndNdc) {
  CropRow trigo;
  trigo.code = "trigo";
  trigo.label = "";
  trigo.sowing = "1\t11";
  trigo.days = "0\t30\t120\t200";
  // The last Kc day equals the last stage day, so no point moves and both sets of dates agree.
  trigo.kcDays = "0\t30\t120\t200";
  // A negative first value switches to the automatic initial Kc, and the second is then a number
  // of rain days. As a plain coefficient 8 would be refused.
  trigo.kc = "-5\t8\t1.15\t0.4";
  putCrops({trigo});
  convert();
  const std::vector<std::string> file = fileLines("trigo_CUL.txt");
  // One line fewer than the default record, which has five Kc dates where this one has four.
  ASSERT_EQ(file.size(), 15u);
  // 1/11 + 29 = 30/11; + 119: 30 + 31 + 31 + 28 = 120, 28/02; + 199:
  // 120 + 31 + 30 = 181, 200 - 181 = 19/05.
  EXPECT_EQ(file[1], " 1/11");
  EXPECT_EQ(file[2], "30/11");
  EXPECT_EQ(file[3], "28/ 2");
  EXPECT_EQ(file[4], "19/ 5");
  EXPECT_EQ(file[14], "  -5.00   8.00   1.15   0.40");

  CROP_PARAMETERS crop;
  ASSERT_EQ(readBack("trigo", crop), 0);
  ASSERT_TRUE(hasAutomaticInitialKc(crop));
  // The sign goes away on this step: -5 in the file comes back as 5, and the 8 rain days come back
  // unchanged.
  const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(crop);
  EXPECT_FLOAT_EQ(rain.VOLPREINI, 5.0f);
  EXPECT_FLOAT_EQ(rain.DIASPREINI, 8.0f);
}

// The first three members go into CRIADATAS and the last two are the date it must give.
struct DateCase {
  float days;
  int32_t IDSEM, IMSEM, day, month;
};

TEST(CropDates, DaysAfterSowingOnAYearOf28DayFebruaries) {
  // The date is found by adding days - 1 to the sowing day and taking off whole months. From
  // 20/06, 11 days make 30, still in June, while 12 make 31 = 30 + 1, the first of July. A count
  // below 1 stays on the sowing day.
  const DateCase cases[] = {
      {30, 15, 12, 13, 1},   // 15 + 29 = 44 = 31 + 13
      {29, 1, 2, 1, 3},      // 1 + 28 = 29 = 28 + 1
      {10, 31, 2, 12, 3},    // 31 + 9 = 40 = 28 + 12
      {364, 1, 1, 30, 12},   // 1 + 363 = 364 = 334 + 30
      {1, 20, 6, 20, 6},     // day 1 is the sowing day
      {0.5f, 20, 6, 20, 6},
      {11, 20, 6, 30, 6},
      {12, 20, 6, 1, 7},
  };
  for (const DateCase& c : cases) {
    int32_t day = 0, month = 0;
    ASSERT_TRUE(CRIADATAS(c.days, c.IDSEM, c.IMSEM, day, month)) << c.days;
    EXPECT_EQ(day, c.day) << c.days << " after " << c.IDSEM << "/" << c.IMSEM;
    EXPECT_EQ(month, c.month) << c.days << " after " << c.IDSEM << "/" << c.IMSEM;
  }
  int32_t day = 0, month = 0;
  // 1 + 399 = 400, past 365 + 31.
  EXPECT_FALSE(CRIADATAS(400, 1, 1, day, month));
}

struct RecordCase {
  const char* name;
  CropRow row;
  // Any other value is the number of the field the screen must name, counted from 1, so its label
  // is labels[field - 1].
  int32_t field;          // 0: converted
  bool readBack = true;   // a converted file a run's crop reader takes
};

// Takes a plain function pointer, to which a lambda without captures converts. Starting from the
// default record keeps each table entry down to the cells that matter.
CropRow with(void (*change)(CropRow&)) {
  CropRow r;
  change(r);
  return r;
}

TEST_F(CropDatabase, RecordChecksByFieldCode) {
  // Stage and Kc checks work on dates as well as on day counts. From 15/04, 360 days give 15 + 359
  // = 374 = 365 + 9, so 9/04 of the next year, back in the sowing month. 30.2 and 30.7 days both
  // fall on 14/05. With Kc days 30, 130 and 140, the last point moves to the last stage at 120 and
  // so comes before the one at 130.
  const RecordCase cases[] = {
      {"sowing 15/12, 30 days", with([](CropRow& r) { r.sowing = "15\t12"; r.days = "0\t30\t70\t120"; }), 0},
      // A day is not compared with its month: the file holds it as the table
      // gives it, and a run's crop reader refuses a date its year lacks.
      {"sowing 31/02 taken", with([](CropRow& r) { r.sowing = "31\t2"; }), 0, false},
      {"sowing 29/02 taken", with([](CropRow& r) { r.sowing = "29\t2"; }), 0, false},
      {"sowing 31/04 taken", with([](CropRow& r) { r.sowing = "31\t4"; }), 0, false},
      {"sowing 28/02 taken", with([](CropRow& r) { r.sowing = "28\t2"; }), 0},
      {"sowing day 32", with([](CropRow& r) { r.sowing = "32\t4"; }), 1},
      {"sowing month 13", with([](CropRow& r) { r.sowing = "1\t13"; }), 1},
      {"sowing day missing", with([](CropRow& r) { r.sowing = ""; }), 1},
      {"stage days 30 and 30", with([](CropRow& r) { r.days = "0\t30\t30\t120"; }), 3},
      {"stage back in the sowing month a year on",
       with([](CropRow& r) { r.days = "0\t30\t70\t360"; r.kcDays = "0\t30"; }), 3},
      {"stage days 30.2 and 30.7 give one date",
       with([](CropRow& r) { r.days = "0\t30.2\t30.7\t120"; }), 3},
      {"letters A, C, B with days 0, 60, 30",
       with([](CropRow& r) { r.letters = "A\tC\tB"; r.days = "0\t60\t30"; r.p = "50\t50\t50"; r.depth = "1\t1\t1"; }),
       3},
      {"no stage letter", with([](CropRow& r) { r.letters = "\t"; }), 2},
      // One stage: the last Kc point moves to the sowing date, which the
      // point before it already passed.
      {"a single stage", with([](CropRow& r) { r.letters = "A"; }), 6},
      {"lower-case letters a, b, c leave one stage", with([](CropRow& r) { r.letters = "a\tb\tc"; }), 6},
      {"p of 0", with([](CropRow& r) { r.p = "0.5\t0\t0.6\t0.6"; }), 4},
      {"p not a number", with([](CropRow& r) { r.p = "0.5\tx\t0.6\t0.6"; }), 4},
      {"root depth missing", with([](CropRow& r) { r.depth = "0.2\t0.5\t1.0"; }), 5},
      {"Kc -3, 40, 1.1 pass", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-3\t40\t1.1"; }), 0},
      {"Kc 1.2, 2.5", with([](CropRow& r) { r.kcDays = "0\t120"; r.kc = "1.2\t2.5"; }), 7},
      {"Kc 1.2, 1.0, 2.5 pass", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "1.2\t1.0\t2.5"; }), 0},
      // Down to -50 a first value is the automatic initial Kc, with any second.
      {"Kc -20, 5", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-20\t5\t1.1"; }), 0, false},
      {"Kc -50, 3", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-50\t3\t1.1"; }), 0, false},
      {"Kc -5, 0", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-5\t0\t1.1"; }), 0, false},
      {"Kc -5, 100", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-5\t100\t1.1"; }), 0, false},
      // Minus Pmi and Ndc, read as a crop file's reader takes them: no
      // negative number of rain days, nor more than a year's.
      {"Kc -5, -3", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-5\t-3\t1.1"; }), 7},
      {"Kc -50.5, 3", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-50.5\t3\t1.1"; }), 7},
      // A first Kc of 0 is a coefficient to a run: the second is one too.
      {"Kc 0, 8", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "0\t8\t1.1"; }), 7},
      {"Kc 0, 1.5 pass", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "0\t1.5\t1.1"; }), 0},
      {"Kc 0.3, -0.1", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "0.3\t-0.1\t1.1"; }), 7},
      {"a later Kc below 0", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "0.3\t0.3\t-0.1"; }), 7},
      {"Kc days 0, 30, 364, 365", with([](CropRow& r) { r.sowing = "1\t1"; r.days = "0\t30\t70\t364"; r.kcDays = "0\t30\t364\t365"; }),
       6},
      {"last Kc point before the one before it",
       with([](CropRow& r) { r.kcDays = "0\t30\t130\t140"; r.kc = "0.3\t0.3\t1.2\t0.5"; }), 6},
      {"only the sowing Kc point", with([](CropRow& r) { r.kcDays = "0"; r.kc = "0.3"; }), 6},
      {"Kc point on the sowing date", with([](CropRow& r) { r.kcDays = "0\t1\t120"; r.kc = "0.3\t0.3\t1"; }), 6},
      {"Ky below 0", with([](CropRow& r) { r.ky = "-1"; }), 8},
  };
  // Indexed by field number less one. These are the texts the screen shows, including those that
  // break off before a closing bracket, so they must not be tidied up.
  const char* labels[] = {"Data de sementeira(dia e mês col #s", "Fases", "Dias após sementeira (fases)",
                          "Fracção facilmente utilizável", "Profundidade radicular",
                          "Dias após sementeira (valores de kc", "Coeficiente cultural",
                          "Coef. sensibilidade hídrica (ky)"};
  for (const RecordCase& c : cases) {
    // A file from an earlier case would make a refused record look converted.
    std::filesystem::remove(dir_ / "milho_CUL.txt");
    // Clears the screens of earlier cases, so that the count of one below belongs to this case
    // alone.
    screens_.str("");
    putCrops({c.row});
    // An answer is queued only where a pause is due; the check after convert then fails if the
    // pause did not come.
    if (c.field != 0) answerPauses(1);
    convert();
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    if (c.field == 0) {
      EXPECT_TRUE(exists("milho_CUL.txt")) << c.name;
      CROP_PARAMETERS crop;
      // Entries with readBack false only require that the file is written; nothing is asserted
      // about what the reader makes of it.
      if (c.readBack) { EXPECT_EQ(readBack("milho", crop), 0) << c.name; }
      continue;
    }
    EXPECT_FALSE(exists("milho_CUL.txt")) << c.name;
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u) << c.name;
    EXPECT_TRUE(holds(screens[0], "ERRO !!! NA BASE DE DADOS DAS CULTURAS:")) << c.name;
    EXPECT_TRUE(holds(screens[0], " culturas_BAS.txt")) << c.name;
    EXPECT_TRUE(holds(screens[0], " Na cultura:\n milho\n")) << c.name;
    EXPECT_TRUE(holds(screens[0], std::string(" No campo\n ") + labels[c.field - 1] + "\n")) << c.name;
    // Every refusal names what is wrong on a line of its own below the label.
    EXPECT_TRUE(holds(screens[0], std::string(labels[c.field - 1]) + "\n\n ")) << c.name << "\n" << screens[0];
  }
}

// Like RecordCase, but each entry is a refusal and also fixes the reason given to the user.
struct CropPastLimitCase {
  const char* name;
  CropRow row;
  int32_t field;
  const char* why;  // the reason line under the field's label
};

// A value that the crop file's reader refuses, or that its field cannot hold,
// fails its record: no file, the field's label and the line that says why.
TEST_F(CropDatabase, ValuesACropFileCannotHoldFailTheirRecord) {
  // The Kc limits depend on the place: the second point may reach 2 when the first is not
  // negative, while the general limit is 3.2. Numbers are shown with six significant digits, so
  // 2147483648 appears as 2.14748e+09. The 351 days of the last-stage message follow from 15 + 350
  // = 365, the last day before April comes round again.
  const CropPastLimitCase cases[] = {
      {"Kc 2147483648", with([](CropRow& r) { r.kc = "0.3\t0.3\t2147483648\t1.2\t0.5"; }), 7,
       "Kc = 2.14748e+09 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"Kc 3.3 at the end", with([](CropRow& r) { r.kc = "0.3\t0.3\t1.2\t1.2\t3.3"; }), 7,
       "Kc = 3.3 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"first Kc 99999", with([](CropRow& r) { r.kc = "99999\t0.3\t1.2\t1.2\t0.5"; }), 7,
       "Kc = 99999 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"automatic Kc with 400 rain days", with([](CropRow& r) { r.kc = "-5\t400\t1.2\t1.2\t0.5"; }), 7,
       "Dias de chuva do Kc inicial automático impossíveis: 400"},
      {"automatic Kc, a later Kc of 5", with([](CropRow& r) { r.kc = "-5\t10\t1.2\t5\t0.5"; }), 7,
       "Kc = 5 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"p of 150 %", with([](CropRow& r) { r.p = "50\t150\t60\t60"; }), 4,
       "Fracção p (%) fora de ]0, 100] na fase B: 150.00"},
      {"root depth of 12 m", with([](CropRow& r) { r.depth = "0.2\t0.5\t12\t1.0"; }), 5,
       "Fase C: Profundidade das raízes = 12 m fora de 0 a 10 m: nenhuma cultura as tem"},
      {"Ky 99999", with([](CropRow& r) { r.ky = "99999"; }), 8,
       "Ky = 99999 fora de 0 a 3: a FAO-33 não passa de cerca de 1.5"},
      // The record's own checks name the value and the limit it passes too.
      {"Kc 5 at the second point", with([](CropRow& r) { r.kc = "0.3\t5\t1.2\t1.2\t0.5"; }), 7,
       "Kc do 2º ponto = 5 fora de 0 a 2: acima só com o 1º Kc negativo"},
      {"first Kc -60", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "-60\t3\t1.1"; }), 7,
       "Kc do 1º ponto = -60 abaixo de -50: menos a precipitação mínima do Kc inicial automático"},
      {"a later Kc below 0", with([](CropRow& r) { r.kcDays = "0\t30\t120"; r.kc = "0.3\t0.3\t-0.1"; }), 7,
       "Kc = -0.1 fora de 0 a 3.2: nenhuma cultura o tem"},
      {"sowing day 32", with([](CropRow& r) { r.sowing = "32\t4"; }), 1,
       "Dia da sementeira = 32 fora de 1 a 31: é um dia do mês"},
      {"sowing month 13", with([](CropRow& r) { r.sowing = "1\t13"; }), 1,
       "Mês da sementeira = 13 fora de 1 a 12: é um mês do ano"},
      {"stage days 30 and 30", with([](CropRow& r) { r.days = "0\t30\t30\t120"; }), 3,
       "Fase C: 30 dias após a sementeira: a fase anterior vai em 30"},
      // Sown on 15/04: the last day of the crop's year, 14/04, is 351 days on.
      {"stage a year on", with([](CropRow& r) { r.days = "0\t30\t70\t360"; r.kcDays = "0\t30"; }), 3,
       "Fase D: 360 dias após a sementeira passam de 351: um ano desde o início do mês"},
      {"p of 0", with([](CropRow& r) { r.p = "0.5\t0\t0.6\t0.6"; }), 4,
       "Fracção p (%) fora de ]0, 100] na fase B: 0.00"},
      {"root depth of 0", with([](CropRow& r) { r.depth = "0.2\t0\t1.0\t1.0"; }), 5,
       "Fase B: Profundidade das raízes = 0 m abaixo de 0.01 m"},
      {"root depth below 0", with([](CropRow& r) { r.depth = "0.2\t-1\t1.0\t1.0"; }), 5,
       "Profundidade das raízes negativa na fase B: -1.00"},
      {"only the sowing Kc point", with([](CropRow& r) { r.kcDays = "0"; r.kc = "0.3"; }), 6,
       "Só o ponto de Kc da sementeira: a curva precisa de 2 pontos"},
      {"Ky below 0", with([](CropRow& r) { r.ky = "-1"; }), 8, "Coeficiente de sensibilidade hídrica negativo: -1.00"},
  };
  const char* labels[] = {"Data de sementeira(dia e mês col #s", "Fases", "Dias após sementeira (fases)",
                          "Fracção facilmente utilizável", "Profundidade radicular",
                          "Dias após sementeira (valores de kc", "Coeficiente cultural",
                          "Coef. sensibilidade hídrica (ky)"};
  for (const CropPastLimitCase& c : cases) {
    std::filesystem::remove(dir_ / "milho_CUL.txt");
    screens_.str("");
    putCrops({c.row});
    answerPauses(1);
    convert();
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.name;
    EXPECT_FALSE(exists("milho_CUL.txt")) << c.name;
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u) << c.name;
    // The reason is matched from its leading blank to the line end, so text added after it makes
    // the case fail.
    EXPECT_TRUE(holds(screens[0], std::string(" No campo\n ") + labels[c.field - 1] + "\n\n " + c.why + "\n"))
        << c.name << "\n" << screens[0];
  }
  // At the limits the record is written, and read back by a run's reader.
  CropRow edge;
  // A percentage and fractions side by side: 100 stays 100.00, and 0.55 in the next cell becomes
  // 55.00.
  edge.p = "100\t0.55\t0.6\t0.6";
  edge.depth = "0.2\t0.5\t10\t10";
  // Holds both ends of the Kc range, 3.2 at the third point and 0 at the last. 3.2 at the second
  // point would be over that point's own limit of 2.
  edge.kc = "0.3\t0.3\t3.2\t1.2\t0";
  edge.ky = "3";
  std::filesystem::remove(dir_ / "milho_CUL.txt");
  putCrops({edge});
  convert();
  const std::vector<std::string> file = fileLines("milho_CUL.txt");
  ASSERT_EQ(file.size(), 16u);  // header, 4 dates, p, depth, Ky, code, count, 5 dates, Kc
  EXPECT_EQ(file[5], " 100.00  55.00  60.00  60.00");
  EXPECT_EQ(file[6], "   0.20   0.50  10.00  10.00");
  EXPECT_EQ(file[7], "   3.00");
  EXPECT_EQ(file[15], "   0.30   0.30   3.20   1.20   0.00");
  CROP_PARAMETERS crop;
  EXPECT_EQ(readBack("milho", crop), 0);
}

TEST_F(CropDatabase, StageValuesFollowTheirLetters) {
  // Letters in their own columns: each stage takes the value under it.
  // Letters that had to move: the values are taken in the order written.
  CropRow own;
  // Letters in columns 1, 3 and 5 with empty cells between. The values below leave the same cells
  // empty, so a reader that merely closed the gaps in one line would pair them wrongly.
  own.letters = "A\t\tC\t\tE";
  own.days = "0\t\t60\t\t120";
  own.p = "50\t\t55\t\t60";
  own.depth = "0.2\t\t0.6\t\t1.0";
  own.kcDays = "0\t120";
  own.kc = "0.5\t1";
  CropRow moved = own;
  moved.code = "movido";
  // The same stages in columns 1 to 3. B is missing, so C and E do not stand in the columns their
  // letters would have.
  moved.letters = "A\tC\tE";
  moved.days = "0\t60\t120";
  moved.p = "50\t55\t60";
  moved.depth = "0.2\t0.6\t1.0";
  putCrops({own, moved});
  convert();
  // Both layouts must produce the same stage lines, so one set of expectations serves for the two
  // files.
  for (const char* code : {"milho", "movido"}) {
    const std::vector<std::string> file = fileLines(std::string(code) + "_CUL.txt");
    ASSERT_GE(file.size(), 8u) << code;
    EXPECT_EQ(file[0], "    1    3    A    C    E") << code;
    EXPECT_EQ(file[2], "13/ 6") << code;  // 15 + 59 = 74 = 30 + 31 + 13
    EXPECT_EQ(file[3], "12/ 8") << code;  // 15 + 119 = 134 = 30 + 31 + 30 + 31 + 12
    EXPECT_EQ(file[4], "  50.00  55.00  60.00") << code;
    EXPECT_EQ(file[5], "   0.20   0.60   1.00") << code;
  }
}

TEST_F(CropDatabase, LongKcLinesWrittenAHundredValuesALine) {
  // 200 points fill two Kc lines exactly; 150 leave the second line half full.
  for (int n : {200, 150}) {
    // The sowing point, then a point every day from day 2 to day n, the
    // last stage date: n points.
    CropRow r;
    r.code = "longa" + std::to_string(n);
    r.sowing = "1\t1";
    r.days = "0\t30\t70\t" + std::to_string(n);
    r.kcDays = "0";
    r.kc = "0.3";
    // Begins at day 2 because day 1 is the sowing day, already taken by the point at 0, and two
    // points on one date are refused. That makes 1 + (n - 1) = n points.
    for (int d = 2; d <= n; ++d) {
      r.kcDays += '\t';
      r.kcDays += std::to_string(d);
      r.kc += "\t0.5";
    }
    putCrops({r});
    convert();
    const std::vector<std::string> file = fileLines(r.code + "_CUL.txt");
    // Header, 4 stage dates, p, depths, Ky, code, count, n dates, two Kc lines.
    ASSERT_EQ(file.size(), 10u + static_cast<std::size_t>(n) + 2u) << n;
    EXPECT_EQ(file[9], "  " + std::to_string(n)) << n;
    // A Kc value takes 7 characters, so a full line has 100 × 7 = 700. For n = 150 the second line
    // has 7 × 50 = 350.
    EXPECT_EQ(file[file.size() - 2].size(), 700u) << n;
    EXPECT_EQ(file.back().size(), static_cast<std::size_t>(7 * (n - 100))) << n;
    CROP_PARAMETERS crop;
    EXPECT_EQ(readBack(r.code, crop), 0) << n;
    EXPECT_EQ(crop.NCORTE, n) << n;
  }
}

TEST_F(CropDatabase, DatabaseEndsAtAnEmptyLineAndCommasReadAsPoints) {
  CropRow first;
  // The comma is replaced in the code cell too, not just in numbers, so the file is called
  // "milho.2_CUL.txt".
  first.code = "milho,2";
  CropRow after;
  after.code = "depois";
  std::string text = kCropTitle + "\r\n";
  for (const std::string& line : lines(first)) text += line + "\r\n";
  // The record after this line is valid, so its missing file can only come from the empty line.
  text += "\r\n";
  for (const std::string& line : lines(after)) text += line + "\r\n";
  put("culturas_BAS.txt", text);
  convert();
  EXPECT_TRUE(exists("milho.2_CUL.txt"));
  EXPECT_FALSE(exists("depois_CUL.txt"));
  EXPECT_EQ(names_.count, 1);
}

TEST_F(CropDatabase, TitleOnlyMakesNothing) {
  put("culturas_BAS.txt", kCropTitle + "\r\n");
  convert();
  EXPECT_EQ(names_.count, 0);
  // Comparing the whole folder also rules out a leftover ".novo" file.
  EXPECT_EQ(folderNames(), std::vector<std::string>{"culturas_BAS.txt"});
}

}  // namespace

namespace {

TEST_F(CropDatabase, EveryFaultyRecordShownAndSkippedTheOthersConverted) {
  // Six records, of which four are refused and two converted. Good and bad ones alternate in part,
  // so reading must find the start of the next record after each refusal.
  std::vector<CropRow> rows(6);
  rows[0].code = "dia";
  rows[0].sowing = "32\t4";
  rows[1].code = "uma";
  // One stage makes the sowing date the last stage date. The last Kc point moves there, behind the
  // point before it, and the fault is reported on the Kc days.
  rows[1].letters = "A";
  rows[2].code = "pmi";
  rows[2].kcDays = "0\t30\t120";
  // A negative first Kc allows 5 in second place, so this record passes.
  rows[2].kc = "-20\t5\t1.1";
  rows[3].code = "zero";
  rows[3].kcDays = "0\t30\t120";
  // Zero is not negative, so 8 is taken as a coefficient and refused for being over 2.
  rows[3].kc = "0\t8\t1.1";
  rows[4].code = "../fora";
  // The last: a stage at 365 days is the 364th day after sowing on 1/01.
  rows[5].code = "fim";
  rows[5].sowing = "1\t1";
  rows[5].days = "0\t30\t70\t365";
  putCrops(rows);
  // One answer each for "dia", "uma", "zero" and "../fora".
  answerPauses(4);
  convert();
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 4u);
  // Crop and field label for the first three screens, in database order. The refused code is left
  // out because its screen has another heading and names no field.
  const char* expected[][2] = {
      {"dia", "Data de sementeira(dia e mês col #s"},
      {"uma", "Dias após sementeira (valores de kc"},
      {"zero", "Coeficiente cultural"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(holds(screens[i], "ERRO !!! NA BASE DE DADOS DAS CULTURAS:\n culturas_BAS.txt\n")) << i;
    EXPECT_TRUE(holds(screens[i], std::string(" Na cultura:\n ") + expected[i][0] + "\n")) << i;
    EXPECT_TRUE(holds(screens[i], std::string(" No campo\n ") + expected[i][1] + "\n")) << i;
  }
  EXPECT_TRUE(holds(screens[3], " ERRO !!! NA BASE DE DADOS:\n culturas_BAS.txt\n"));
  EXPECT_TRUE(holds(screens[3], " O código não pode conter \"/\", \"\\\" nem \"..\":\n ../fora\n"));
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"culturas_BAS.txt", "fim_CUL.txt", "pmi_CUL.txt"}));
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "fora_CUL.txt"));
  EXPECT_EQ(fileLines("fim_CUL.txt")[4], "30/12");
  // The automatic initial Kc as the table gives it: -Pmi, then Ndc.
  EXPECT_EQ(fileLines("pmi_CUL.txt").back(), " -20.00   5.00   1.10");
  // Only the converted crops, "fim" and "pmi", are in the name list.
  EXPECT_EQ(names_.count, 2);
}

TEST_F(CropDatabase, SowingOnADayItsMonthLacksIsWrittenAsGiven) {
  CropRow r;
  r.sowing = "31\t2";
  r.days = "0\t10\t70\t120";
  r.kcDays = "0\t10\t120";
  r.kc = "0.3\t0.3\t0.5";
  putCrops({r});
  convert();
  // 31/02 + 9 = 40 = 28 + 12; + 69: 100 = 28 + 31 + 30 + 11; + 119: 150 =
  // 28 + 31 + 30 + 31 + 30.
  const std::vector<std::string> file = fileLines("milho_CUL.txt");
  ASSERT_EQ(file.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(file.begin() + 1, file.begin() + 5),
            (std::vector<std::string>{"31/ 2", "12/ 3", "11/ 5", "30/ 6"}));
  // The Kc dates begin after ten lines: header, four stage dates, p, depths, Ky, code and count.
  // Days 10 and 120 are stage days as well and give the same dates in both places.
  EXPECT_EQ(std::vector<std::string>(file.begin() + 10, file.begin() + 13),
            (std::vector<std::string>{"31/ 2", "12/ 3", "30/ 6"}));
}

// A record the conversion cannot go on with: its message, no pause, and the
// program stops; the crops before it keep their files.
TEST_F(CropDatabase, StageLetterOrDateOutOfReachStopsTheProgram) {
  // The faulty record stands between two good ones, which shows how far the conversion got before
  // it stopped.
  struct Case {
    const char* name;
    CropRow row;
    std::string shown;
  };
  // The message shows the day count less one, as the sowing day is day 1: a cell of 400 is
  // reported as 399.
  const Case cases[] = {
      {"first letter X", with([](CropRow& r) { r.letters = "X\tB\tC\tD"; }),
       " Erro na identificação das fases da cultura\n milho\n"},
      {"first letter G, lower case", with([](CropRow& r) { r.letters = "g\tB"; r.days = "0\t30"; }),
       " Erro na identificação das fases da cultura\n milho\n"},
      // Sown on 1/01: 1 + 399 = 400 lies past 31 + 365.
      {"stage at 400 days",
       with([](CropRow& r) { r.sowing = "1\t1"; r.days = "0\t30\t70\t400"; r.kcDays = "0\t30"; }),
       " Não consegui encontrar a data correspondente a 399\n dias após a sementeira na cultuta\n milho\n"},
      {"Kc point at 400 days",
       with([](CropRow& r) { r.sowing = "1\t1"; r.kcDays = "0\t30\t400\t120"; }),
       " Não consegui encontrar a data correspondente a 399\n dias após a sementeira na cultuta\n milho\n"},
      // The most days the message can name: 1 + 999 lies past 31 + 365 as well.
      {"stage at 1000 days",
       with([](CropRow& r) { r.sowing = "1\t1"; r.days = "0\t30\t70\t1000"; r.kcDays = "0\t30"; }),
       " Não consegui encontrar a data correspondente a 999\n dias após a sementeira na cultuta\n milho\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"antes_CUL.txt", "milho_CUL.txt", "depois_CUL.txt"}) std::filesystem::remove(dir_ / name);
    CropRow before, after;
    before.code = "antes";
    after.code = "depois";
    putCrops({before, c.row, after});
    int32_t status = 0;
    MADE_FILES made;
    // Called directly, since convert expects a normal return. The name list is not checked after
    // the stop.
    EXPECT_THROW(LEBASECULTURAS(rt_, "culturas_BAS.txt", names_, made, status), ProgramStop);
    // The stop takes no pause, so the text is read from the frame's present screen. The dump is
    // UTF-8 and is converted to code page 1252 before the comparison.
    std::ostringstream screen;
    frame_.dump(screen);
    EXPECT_TRUE(holds(utf8ToCp1252(screen.str()), c.shown)) << screen.str();
    EXPECT_TRUE(exists("antes_CUL.txt"));
    EXPECT_FALSE(exists("milho_CUL.txt"));
    EXPECT_FALSE(exists("depois_CUL.txt"));
    // The exception breaks the conversion off midway, so the unit is closed here for the next case
    // to open its database.
    rt_.units.close(kDatabaseUnit);
    SALTA(rt_);
  }
}

// A day cell past what any season reaches (and past the three digits the
// date message shows) is a faulty record like any other: shown with its value
// and limit, and the records after it are converted.
TEST_F(CropDatabase, DayCellNoSeasonReachesIsAFaultyRecordAndTheConversionGoesOn) {
  struct Case {
    const char* name;
    CropRow row;
    const char* label;
    const char* why;
  };
  // The limit lies just above the case of the test before: 1000 days still stop the program, while
  // 1000.5 is refused as a faulty cell and the conversion goes on. Very large values take the same
  // way, which keeps them out of the date search.
  const Case cases[] = {
      {"stage at 99999 days", with([](CropRow& r) { r.days = "0\t30\t70\t99999"; }), "Dias após sementeira (fases)",
       "Fase D: Dias após a sementeira = 99999 dias fora de 0 a 1000 dias: ciclo impossível"},
      {"stage at 1000.5 days", with([](CropRow& r) { r.days = "0\t30\t70\t1000.5"; }), "Dias após sementeira (fases)",
       "Fase D: Dias após a sementeira = 1000.5 dias fora de 0 a 1000 dias"},
      {"Kc point at 2147483648 days", with([](CropRow& r) { r.kcDays = "0\t30\t2147483648\t100\t130"; }),
       "Dias após sementeira (valores de kc",
       "Ponto de Kc 3: Dias após a sementeira = 2.14748e+09 dias fora de 0 a 1000 dias: ciclo impossível"},
      {"stage at 1e30 days", with([](CropRow& r) { r.days = "0\t30\t70\t1000000000000000000000000000000"; }),
       "Dias após sementeira (fases)", "Fase D: Dias após a sementeira = 1e+30 dias fora de 0 a 1000 dias"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"antes_CUL.txt", "milho_CUL.txt", "depois_CUL.txt"}) std::filesystem::remove(dir_ / name);
    screens_.str("");
    CropRow before, after;
    before.code = "antes";
    after.code = "depois";
    putCrops({before, c.row, after});
    answerPauses(1);
    convert();
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u);
    // No line end follows the reason, so an entry may give just the start of the line, as the one
    // for 1000.5 days does.
    EXPECT_TRUE(holds(screens[0], std::string(" No campo\n ") + c.label + "\n\n " + c.why)) << screens[0];
    EXPECT_TRUE(exists("antes_CUL.txt"));
    EXPECT_FALSE(exists("milho_CUL.txt"));
    EXPECT_TRUE(exists("depois_CUL.txt"));
    // "antes" and "depois" in each round. A count that carried over from the previous case would
    // be 4 in the second.
    EXPECT_EQ(names_.count, 2);
  }
}

TEST_F(CropDatabase, FileThatCannotBeWrittenShownOnceAndTheConversionEnds) {
  CropRow second;
  second.code = "segundo";
  putCrops({CropRow{}, second});
  // A folder in the way of the file being written: it cannot be created.
  std::filesystem::create_directory(dir_ / "milho_CUL.txt.novo");
  answerPauses(1);
  // convert still expects status 0 and a closed unit: a file that cannot be written is reported on
  // the screen, not through the status.
  convert();
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], " ERRO!!! Não foi possível criar o ficheiro:\n milho_CUL.txt\n"));
  // "segundo" has no file either, although nothing stood in its way: the conversion ends at the
  // first failed write instead of going to the next record.
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"culturas_BAS.txt", "milho_CUL.txt.novo"}));
}

}  // namespace

namespace {

TEST_F(CropDatabase, NameListHoldsFiftyWhileEveryRecordIsWritten) {
  // Two more records than the list has room for.
  std::vector<CropRow> rows(52);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    char code[24];
    // Codes count from 1 like the name list, so entry 50 must be "c50". The buffer takes the
    // letter, up to 20 digits and the closing null.
    std::snprintf(code, sizeof code, "c%zu", i + 1);
    rows[i].code = code;
  }
  putCrops(rows);
  convert();
  EXPECT_EQ(names_.count, kMaxCropNames);
  // The blank after "c50" shows that the code ends there and the padding begins.
  EXPECT_EQ(names_.NOME_CULTURAS(50).substr(0, 4), "c50 ");
  // Past the fiftieth crop the name is dropped from the list, but the file is still written.
  EXPECT_TRUE(exists("c52_CUL.txt"));
}

}  // namespace

namespace {

TEST_F(CropDatabase, CodeWithAccentsNamesItsFile) {
  CropRow r;
  // The code goes through the database text, the file name and the reader's file lookup, and the
  // accent has to survive all three.
  r.code = "feijão";
  putCrops({r});
  convert();
  EXPECT_EQ(names_.count, 1);
  CROP_PARAMETERS crop;
  // Opening the file by its accented code is the proof of its name; the folder listing below is
  // searched for leftovers only.
  EXPECT_EQ(readBack("feijão", crop), 0);
  EXPECT_EQ(crop.NCORTE, 5);
  for (const std::string& name : folderNames()) EXPECT_EQ(name.find(".novo"), std::string::npos) << name;
}

}  // namespace
