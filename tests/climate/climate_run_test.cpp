#include "climate/climate_run.h"

#include <gtest/gtest.h>

#include "climate_fixture.h"
#include "common/text_field.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

// Monthly files of 1990 to 1992. ET0 of year y and month m: (y - 1989) + m / 100.
// Rain: twice the month length of 1991 in every year (2 mm/day).
const char* kEt0 =
    "1\n3 1 12\n1990\n"
    "1.01 1.02 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.10 1.11 1.12\n"
    "2.01 2.02 2.03 2.04 2.05 2.06 2.07 2.08 2.09 2.10 2.11 2.12\n"
    "3.01 3.02 3.03 3.04 3.05 3.06 3.07 3.08 3.09 3.10 3.11 3.12\n";
const char* kRain =
    "1\n3 1 12\n1990\n"
    "62 56 62 60 62 60 62 62 60 62 60 62\n"
    "62 56 62 60 62 60 62 62 60 62 60 62\n"
    "62 56 62 60 62 60 62 62 60 62 60 62\n";

class LeiturTest : public ClimateTest {
 protected:
  FArray<std::string, 5> NOMFIC{};
  std::string CODEVA = fitField("estacao", 98);
  std::string CODPRE = fitField("posto", 98);
  std::string CARACT = std::string(9, ' ');
  CLIMATE_YEARS years;
  int32_t ITEMPO = 0, IREF = 0, IESCR = 0, IERR = -1;
  CALENDAR_TABLES cal;
  CLIMATE_SERIES series;

  void files(const std::string& et0, const std::string& rain) {
    write("estacao_ET0.txt", et0);
    write("posto_PRE.txt", rain);
    NOMFIC(3) = fitField("estacao_ET0.txt", 104);
    NOMFIC(4) = fitField("posto_PRE.txt", 104);
  }
  void run(int32_t IPP = 0, int32_t IBATCH = 0, int32_t MENUEP = 0, CLIMATE_RUN_FILES* kept = nullptr) {
    const std::string commandFile = "anual_REG.txt";
    const CLIMATE_FILES files{MENUEP, NOMFIC, CODEVA, CODPRE};
    YEAR_CHOICE choice{CARACT, IBATCH, IPP == 2, commandFile};
    CLIMATE_READING out{years, ITEMPO, cal, series, IREF, kept};
    LEITUR(rt, files, choice, out, IESCR, IERR);
  }
};

}  // namespace

TEST_F(LeiturTest, OneTypedYear) {
  files(kEt0, kRain);
  frame.type("1991");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_TRUE(screenShows("ESCOLHA DO ANO PARA A REALIZAÇÃO DO BALANÇO HIDRICO"));
  EXPECT_TRUE(screenShows("- período anual ===> Janeiro   a Dezembro " + std::string(16, ' ') + "Janeiro   a Dezembro"));
  EXPECT_TRUE(screenShows("ou indique uma sequência para análise frequencial (ex: 1990-1992)"));
  EXPECT_EQ(ITEMPO, 1);
  EXPECT_EQ(years.IANO, 1991);
  EXPECT_EQ(years.IIANO, 1991);
  EXPECT_EQ(years.IFANO, 1991);
  EXPECT_EQ(years.ISEQUE, 0);
  EXPECT_EQ(years.IAN1, 1990);
  EXPECT_EQ(sameField(CARACT, "1991"), true);
  EXPECT_EQ(cal.MESINI, 1);
  EXPECT_EQ(cal.IDIAS(2), 28);
  EXPECT_EQ(cal.ISOMA(12), 365);
  EXPECT_EQ(cal.MES1(3), fitField("Março", 9));
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(series.ET0(m), 2.0f + m / 100.0f) << m;
    EXPECT_FLOAT_EQ(series.PRECIP(m), 2.0f) << m;
  }
  EXPECT_FALSE(rt.units.isOpen(1));
  EXPECT_FALSE(rt.units.isOpen(2));
}

TEST_F(LeiturTest, MeanYear) {
  files(kEt0, kRain);
  frame.type("MEDIO");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 1993);
  EXPECT_EQ(years.IIANO, 1993);
  EXPECT_EQ(years.IFANO, 1993);
  EXPECT_EQ(years.ISEQUE, 0);
  // The mean year's February has 28 days: 56 mm over 28 days.
  EXPECT_EQ(cal.IDIAS(2), 28);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(series.ET0(m), 2.0f + m / 100.0f, 1e-5) << m;  // (1 + 2 + 3) / 3 + m / 100
    EXPECT_FLOAT_EQ(series.PRECIP(m), 2.0f) << m;
  }
}

TEST_F(LeiturTest, ASequenceThenItsNextYearWithoutQuestions) {
  files(kEt0, kRain);
  frame.type("1990-1992");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.ISEQUE, 1);
  EXPECT_EQ(years.ITERMI, 1);
  EXPECT_EQ(years.IANO, 1990);
  EXPECT_EQ(years.IIANO, 1990);
  EXPECT_EQ(years.IFANO, 1992);
  EXPECT_FLOAT_EQ(series.ET0(5), 1.05f);

  frame.clearScreen(false);
  years.IANO = 1991;
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_FALSE(screenShows("ESCOLHA DO ANO"));
  EXPECT_FLOAT_EQ(series.ET0(5), 2.05f);
  EXPECT_EQ(frame.pendingEvents(), 0u);
}

// A run's series reads its files from disk once: the later years come from
// the records kept, each from where the year before ended, with the values of
// its own year; a row that cannot be read is still found when its own year
// comes, and only then.
TEST_F(LeiturTest, ASeriesReadsItsFilesOnceAndEachYearInTurn) {
  // Year 1992's June cannot be read; 1990 and 1991 are whole.
  std::string et0 = kEt0;
  et0.replace(et0.find("3.06"), 4, "x.06");
  files(et0, kRain);
  CLIMATE_RUN_FILES kept;
  frame.type("1990-1992");
  run(0, 0, 0, &kept);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(kept.nextYear, 1991);
  EXPECT_FLOAT_EQ(series.ET0(6), 1.06f);

  // The files on disk change under the run: the series keeps what it read.
  write("estacao_ET0.txt", "1\n3 1 12\n1990\n");
  write("posto_PRE.txt", "1\n3 1 12\n1990\n");
  years.IANO = 1991;
  run(0, 0, 0, &kept);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(kept.nextYear, 1992);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(series.ET0(m), 2.0f + m / 100.0f) << m;
    EXPECT_FLOAT_EQ(series.PRECIP(m), 2.0f) << m;
  }
  EXPECT_FALSE(rt.units.isOpen(1));
  EXPECT_FALSE(rt.units.isOpen(2));

  frame.expect("Ano: 1992");
  frame.click(1, 1);  // the pause of the read error
  years.IANO = 1992;
  run(0, 0, 0, &kept);
  EXPECT_EQ(IERR, kEt0FileUnreadable);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(kept.nextYear, 0);
}

// A year that is not the next one of the series kept, and the last year of a
// series, read the files afresh and keep nothing.
TEST_F(LeiturTest, OnlyTheNextYearOfASeriesTakesTheKeptFiles) {
  files(kEt0, kRain);
  CLIMATE_RUN_FILES kept;
  frame.type("1990-1992");
  run(0, 0, 0, &kept);
  ASSERT_EQ(kept.nextYear, 1991);
  write("estacao_ET0.txt", std::string(kEt0).replace(std::string(kEt0).find("3.05"), 4, "7.05"));
  years.IANO = 1992;  // 1991 passed over: the file is read again from disk
  run(0, 0, 0, &kept);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_FLOAT_EQ(series.ET0(5), 7.05f);
  EXPECT_EQ(kept.nextYear, 0);  // the last year of the series
  EXPECT_TRUE(kept.et0.records.empty());
}

TEST_F(LeiturTest, BlankReplyTakesTheLongestSequence) {
  files(kEt0, "1\n3 1 12\n1991\n1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 1 1\n");
  frame.type("");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(CARACT, "1991-1992");
  EXPECT_EQ(years.ISEQUE, 1);
  EXPECT_EQ(years.IANO, 1991);
}

TEST_F(LeiturTest, RefusedRepliesAreAskedAgain) {
  struct Case {
    int32_t IPP;
    const char* refused;
  } cases[] = {
      {0, "1993"},       // not a common year
      {0, "19x1"},       // not digits
      {0, "1992-1990"},  // first year after the last
      {0, "1990:1992"},  // neither a blank nor "-" in the fifth place
      {0, "Medio"},      // only the four words ask for the mean year
      {0, "1990 1992"},  // one year stands alone: nothing after it
      {0, "1991 abcd"},
      {0, "1990-1991x"},    // longer than the field: not cut to 1990-1991
      {0, "MEDIO    xyz"},  // nor to the mean year
      {0, "1991     1992"},
      {2, "1990-1991"},  // no sequence with IPP 2
      {2, ""},           // nor the longest one
      {2, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    files(kEt0, kRain);
    CARACT = std::string(9, ' ');
    years = CLIMATE_YEARS{};
    frame.type(c.refused);
    frame.type("1991");
    run(c.IPP);
    ASSERT_EQ(IERR, kClimateOk);
    EXPECT_EQ(years.IANO, 1991);
    EXPECT_EQ(years.ISEQUE, 0);
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
}

TEST_F(LeiturTest, ASequenceOutsideTheCommonYearsShowsTheScreenAgain) {
  files(kEt0, kRain);
  frame.type("1985-1989");
  frame.expect("estar compreendida entre 1990 e 1992");
  frame.click(1, 1);  // the pause under the message
  frame.type("MEDIO");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 1993);
  EXPECT_TRUE(screenShows("ESCOLHA DO ANO"));
}

TEST_F(LeiturTest, ZeroGoesBack) {
  files(kEt0, kRain);
  frame.type("0");
  run();
  EXPECT_EQ(IERR, kYearsDeclined);
  EXPECT_FALSE(rt.units.isOpen(1));
}

TEST_F(LeiturTest, YearsFromACommandFile) {
  files(kEt0, kRain);
  CARACT = "1992     ";
  years.ITERMI = 1;
  run(0, 1);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 1992);
  EXPECT_EQ(frame.pendingEvents(), 0u);

  // A field that is not a year: the message names the command file and the
  // years are asked at the keyboard.
  for (const char* bad : {"91       ", "1990-1x92", "1990 1992", "1990 5 xy"}) {
    SCOPED_TRACE(bad);
    CARACT = bad;
    years = CLIMATE_YEARS{};
    years.ITERMI = 1;
    frame.expect("ERRO ! A sequência de anos está mal indicada no ficheiro \"anual_REG.txt\"");
    frame.click(1, 1);  // the pause under the message
    frame.type("1990");
    run(0, 1);
    ASSERT_EQ(IERR, kClimateOk);
    EXPECT_EQ(years.IANO, 1990);
    EXPECT_EQ(years.ITERMI, 0);
  }

  // A year the files do not hold: the message names it, then the years are
  // asked at the keyboard.
  CARACT = "1994     ";
  years = CLIMATE_YEARS{};
  years.ITERMI = 1;
  frame.expect("ERRO ! O ano 1994 não está nos dois ficheiros: têm os anos de 1990 a 1992");
  frame.click(1, 1);
  frame.type("1991");
  run(0, 1);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 1991);
  EXPECT_EQ(years.ITERMI, 0);
}

TEST_F(LeiturTest, ARangeRunsTheYearsTheFilesHoldAtEveryPrompt) {
  // Common years 1990 to 1992: 1991-1995 runs 1991-1992, typed or from a
  // command file, and names the years left out.
  for (int32_t batch : {0, 1}) {
    SCOPED_TRACE(batch);
    files(kEt0, kRain);
    years = CLIMATE_YEARS{};
    CARACT = batch == 1 ? "1991-1995" : std::string(9, ' ');
    years.ITERMI = batch;
    if (batch == 0) frame.type("1991-1995");
    frame.expect("Sem dados nos ficheiros: 1993-1995 (acabam em 1992)");
    frame.click(1, 1);
    run(0, batch);
    ASSERT_EQ(IERR, kClimateOk);
    EXPECT_EQ(years.IIANO, 1991);
    EXPECT_EQ(years.IFANO, 1992);
    EXPECT_EQ(years.ISEQUE, 1);
    EXPECT_EQ(trimRight(CARACT), "1991-1992");
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
}

TEST_F(LeiturTest, FailuresAndTheirStatus) {
  // Missing ET0 file.
  files(kEt0, kRain);
  NOMFIC(3) = fitField("outra_ET0.txt", 104);
  run();
  EXPECT_EQ(IERR, kEt0FileMissing);

  // Different time steps.
  files("3\n1 1 12\n1990\n", kRain);
  run();
  EXPECT_EQ(IERR, kTimeStepsDiffer);
  EXPECT_TRUE(screenShows("ERRO ! Fic. da evapotranspiração de código \"estacao \" - passo de tempo decêndio"));
  EXPECT_TRUE(screenShows("\"    da precipitação      de código \"posto   \" - passo de tempo mês"));

  // No common year.
  files(kEt0, "1\n1 1 12\n1980\n1 1 1 1 1 1 1 1 1 1 1 1\n");
  run();
  EXPECT_EQ(IERR, kNoCommonYear);
  EXPECT_TRUE(screenShows("ERRO ! Não há anos comuns nos ficheiros de evapotranspiração e de precipitação"));

  // A header that cannot be read, and a month outside the calendar.
  files("1\n3 1 12\nano\n", kRain);
  run();
  EXPECT_EQ(IERR, kEt0FileUnreadable);
  files(kEt0, "1\n3 1 13\n1990\n");
  run();
  EXPECT_EQ(IERR, kPrecipFileUnreadable);

  // The rain file ends before the year asked for.
  files(kEt0, "1\n3 1 12\n1990\n1 1 1 1 1 1 1 1 1 1 1 1\n");  // three years declared, one given
  CARACT = "1991     ";
  run();
  EXPECT_EQ(IERR, kPrecipFileUnreadable);
  EXPECT_TRUE(screenShows("ERRO ! Encontrado o fim do ficheiro da precipitação:"));
  EXPECT_FALSE(rt.units.isOpen(1));
  EXPECT_FALSE(rt.units.isOpen(2));
}

TEST_F(LeiturTest, OneCommonYearIsTakenAfterAPause) {
  files(kEt0, "1\n1 1 12\n1992\n1 1 1 1 1 1 1 1 1 1 1 1\n");
  frame.click(1, 1);
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_TRUE(screenShows("Dispõe apenas de dados referentes ao ano de 1992"));
  EXPECT_EQ(years.IANO, 1992);
  EXPECT_FLOAT_EQ(series.ET0(1), 3.01f);
}

TEST_F(LeiturTest, FilesOfDifferentMonths) {
  // ET0 from January, rain from March: reference month January, rain at
  // positions 3 to 12.
  files(kEt0, "1\n1 3 12\n1991\n31 30 31 30 31 31 30 31 30 31\n");
  series.PRECIP.fill(-1.0f);
  frame.click(1, 1);  // the one common year
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(series.NCE1, 1);
  EXPECT_EQ(series.NCE2, 12);
  EXPECT_EQ(series.NCP1, 3);
  EXPECT_EQ(series.NCP2, 12);
  EXPECT_EQ(series.PRECIP(2), 0.0f);  // not a month of the rain file: cleared, nothing of before kept
  EXPECT_FLOAT_EQ(series.PRECIP(3), 1.0f);
  EXPECT_FLOAT_EQ(series.PRECIP(12), 1.0f);

  // ET0 from October to September, rain from January: the ET0 months from
  // January on lie past the water year and are passed over.
  files("1\n2 10 9\n1990\n10 11 12 1 2 3 4 5 6 7 8 9\n10 11 12 1 2 3 4 5 6 7 8 9\n", kRain);
  series.ET0.fill(-1.0f);
  CARACT = "1991     ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(cal.MESINI, 1);
  EXPECT_EQ(series.NCE1, 10);
  EXPECT_EQ(series.NCE2, 21);
  EXPECT_FLOAT_EQ(series.ET0(10), 10.0f);
  EXPECT_FLOAT_EQ(series.ET0(12), 12.0f);
  EXPECT_EQ(series.ET0(9), 0.0f);
  EXPECT_EQ(series.ET0(13), 0.0f);

  // Equal first and last months: a year of one month.
  files("1\n2 5 5\n1990\n5\n6\n", "1\n2 5 5\n1990\n31\n62\n");
  CARACT = "1991     ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(series.NCE2, 1);
  EXPECT_FLOAT_EQ(series.ET0(1), 6.0f);
  EXPECT_FLOAT_EQ(series.PRECIP(1), 2.0f);
}

TEST_F(LeiturTest, DailyPairOfOneYearAndOfTheMeanYear) {
  files(dailyFile(1, 12, {1995, 1996, 1997, 1998}, et0Value), dailyFile(1, 12, {1995, 1996, 1997, 1998}));
  CARACT = "1996     ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(cal.IDIAS(2), 29);
  EXPECT_NEAR(series.ET0(60), et0Value(29, 2, 1996), 1e-4);
  EXPECT_NEAR(series.PRECIP(366), dailyValue(31, 12, 1996), 1e-4);

  // Both mean series hold 29 February: a February of 29 days.
  CARACT = "MEDIO    ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(cal.IDIAS(2), 29);
  EXPECT_EQ(cal.ISOMA(12), 366);
  EXPECT_NEAR(series.ET0(60), 2.79f, 1e-4);
  EXPECT_NEAR(series.ET0(366), 12.31f + 0.75f, 1e-4);
}

TEST_F(LeiturTest, DailyMeanYearDropsFebruary29UnlessBothHoldIt) {
  // The rain of 1997 to 1999 has no 29 February: the day leaves both series.
  files(dailyFile(1, 12, {1995, 1996, 1997, 1998}, et0Value), dailyFile(1, 12, {1997, 1998, 1999}));
  CARACT = "medio    ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 1999);
  EXPECT_EQ(cal.IDIAS(2), 28);
  EXPECT_EQ(cal.ISOMA(12), 365);
  EXPECT_NEAR(series.ET0(59), 2.28f + 0.75f, 1e-4);
  EXPECT_NEAR(series.ET0(60), 3.01f + 0.75f, 1e-4);     // 1 March
  EXPECT_NEAR(series.PRECIP(60), 3.01f + 3.0f, 1e-4);
  EXPECT_NEAR(series.ET0(365), 12.31f + 0.75f, 1e-4);
  EXPECT_EQ(series.ET0(366), 0.0f);

  // A rain file from April holds no 29 February either: February has 28 days
  // and the rain's days move one slot earlier.
  files(dailyFile(1, 12, {1995, 1996, 1997, 1998}, et0Value), dailyFile(4, 12, {1997, 1998, 1999}));
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(cal.IDIAS(2), 28);
  EXPECT_NEAR(series.ET0(60), 3.01f + 0.75f, 1e-4);
  EXPECT_NEAR(series.PRECIP(91), 4.01f + 3.0f, 1e-4);  // 1 April: 31 + 28 + 31 + 1
  EXPECT_NEAR(series.PRECIP(365), 12.31f + 3.0f, 1e-4);
}

// A value on a day its month lacks (0.0 mm of rain on 30 February) is no
// value of any day: it is dropped, named on the screen with a pause, and the
// pair is read with every later day in its place: 1 March 1995 is day 60.
TEST_F(LeiturTest, DailyValueOnADayThatDoesNotExistIsDroppedAndNamed) {
  std::string rain = dailyFile(1, 12, {1995});
  // 30 February holds a value in the rain file: row 30, second month.
  std::size_t pos = 0;
  for (int line = 0; line < 3 + 29; ++line) pos = rain.find('\n', pos) + 1;
  rain.replace(pos + 7, 7, "   0.00");
  files(dailyFile(1, 12, {1995}), rain);
  frame.click(1, 1);  // the one common year
  frame.click(1, 1);  // the pause under the values dropped
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_TRUE(screenShows("AVISO ! Valores em dias que não existem no calendário: não são usados"));
  EXPECT_TRUE(screenShows("30/02/1995 ==>     0.00"));
  EXPECT_NEAR(series.PRECIP(59), dailyValue(28, 2, 1995), 1e-4);
  EXPECT_NEAR(series.PRECIP(60), dailyValue(1, 3, 1995), 1e-4);
  EXPECT_NEAR(series.ET0(60), dailyValue(1, 3, 1995), 1e-4);
  EXPECT_NEAR(series.PRECIP(365), dailyValue(31, 12, 1995), 1e-4);
}

// A day that exists and holds -77 in one file only is a missing value, not a
// day the file lacks: the pair is read, that day holds -77 in its own place
// and the days after it keep theirs. 10 March 1995 is day 31 + 28 + 10 = 69.
TEST_F(LeiturTest, DailyMissingValueOnADayThatExistsStaysInItsDay) {
  std::string et0 = dailyFile(1, 12, {1995});
  std::size_t pos = 0;
  for (int line = 0; line < 3 + 9; ++line) pos = et0.find('\n', pos) + 1;
  et0.replace(pos + 14, 7, "  -77.0");  // row 10, third month
  files(et0, dailyFile(1, 12, {1995}));
  frame.click(1, 1);  // the one common year
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(series.ET0(69), -77.0f);
  EXPECT_NEAR(series.PRECIP(69), dailyValue(10, 3, 1995), 1e-4);
  EXPECT_NEAR(series.ET0(70), dailyValue(11, 3, 1995), 1e-4);
  EXPECT_NEAR(series.ET0(365), dailyValue(31, 12, 1995), 1e-4);
}

TEST_F(LeiturTest, AFileShownAloneInAResultsWindow) {
  files(kEt0, kRain);
  IESCR = 1;
  years.IANO = 4;
  frame.click(10, 35);  // the second "<aqui>": the graph
  run(0, 0, kEt0FileAlone);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(IESCR, 2);
  EXPECT_TRUE(screenShows("Para ler o ficheiro cilk em \"Ver resultados\"  na barra de menus, em cima"));
  const auto& shown = rt.results.lines();
  EXPECT_EQ(std::string(trimRight(shown(1))), " VALORES DA EVAPOTRANSPIRAÇÃO (mm/dia)");
  EXPECT_EQ(std::string(trimRight(shown(5))).substr(0, 14), " 1990 =>  1.01");
  EXPECT_EQ(std::string(trimRight(shown(8))).substr(0, 14), " Médio=>  2.01");
  EXPECT_FALSE(rt.units.isOpen(1));

  // Right after the rain file was created: no characteristics screen, and the
  // code of the other kind is blanked.
  CODEVA = fitField(kNoCharacteristics, 98);
  IESCR = 0;
  run(0, 0, kPrecipFileAlone);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_TRUE(trimRight(CODEVA).empty());
  EXPECT_FLOAT_EQ(series.PRECIP(2), 56.0f);  // the mean of a shown file, not divided
}

TEST_F(LeiturTest, TheExampleFilesReadForARun) {
  // tests/climate/data -> the source tree's examples folder.
  const fs::path examples = fs::path(ZORVAL_TEST_DATA).parent_path().parent_path().parent_path() / "examples";
  for (const char* name : {"beja_ET0.txt", "beja_PRE.txt", "beja_dia_ET0.txt", "beja_dia_PRE.txt"})
    fs::copy_file(examples / name, dir / name);
  struct Case {
    const char* et0;
    const char* rain;
    const char* years;
    int32_t itempo;
    int32_t lastDay;  // last slot that holds a day of the year; 0 for monthly files
  } cases[] = {
      {"beja_ET0.txt", "beja_PRE.txt", "2001     ", 1, 0},
      {"beja_ET0.txt", "beja_PRE.txt", "MEDIO    ", 1, 0},
      {"beja_dia_ET0.txt", "beja_dia_PRE.txt", "2019     ", 31, 365},
      {"beja_dia_ET0.txt", "beja_dia_PRE.txt", "2020     ", 31, 366},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.et0) + " " + c.years);
    NOMFIC(3) = fitField(c.et0, 104);
    NOMFIC(4) = fitField(c.rain, 104);
    CARACT = c.years;
    IREF = 0;
    series = CLIMATE_SERIES{};
    run();
    ASSERT_EQ(IERR, kClimateOk);
    EXPECT_EQ(ITEMPO, c.itempo);
    const int32_t periods = c.itempo == 1 ? 12 : c.lastDay;
    for (int32_t k = 1; k <= periods; ++k) {
      EXPECT_GT(series.ET0(k), 0.0f) << k;
      EXPECT_GE(series.PRECIP(k), 0.0f) << k;
    }
    if (c.lastDay > 0) {
      EXPECT_EQ(series.ET0(c.lastDay + 1), 0.0f);
    }
  }
}

TEST_F(LeiturTest, CharacteristicsScreensOfARunAndOfAFileShownAlone) {
  files(kEt0, kRain);
  frame.type("1991");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  // 22X, "EVAPOTRANSPIRAÇÃO ", 19X, "PRECIPITAÇÃO "; A8 step names 29 columns apart.
  EXPECT_TRUE(screenShows(std::string(22, ' ') + "EVAPOTRANSPIRAÇÃO " + std::string(19, ' ') + "PRECIPITAÇÃO"));
  EXPECT_TRUE(screenShows(" Características dos ficheiros meteorológicos :"));
  EXPECT_TRUE(screenShows(" - passo de tempo ==> mês     " + std::string(29, ' ') + "mês"));
  EXPECT_TRUE(screenShows(" - primeiro ano ====> 1990" + std::string(33, ' ') + "1990"));
  EXPECT_TRUE(screenShows(" - último ano ======> 1992" + std::string(33, ' ') + "1992"));

  // The ET0 file alone, with no listing: its own characteristics screen.
  IESCR = 0;
  years.IANO = 4;
  run(0, 0, kEt0FileAlone);
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_TRUE(screenShows(" CARACTERISTICAS DO FICHEIRO DE EVAPOTRANSPIRAÇÃO DE CODIGO \"estacao \" :"));
  EXPECT_TRUE(screenShows(" - passo de tempo ==> mês"));
  EXPECT_TRUE(screenShows(" - período anual  ==> Janeiro   a Dezembro"));
  EXPECT_TRUE(screenShows(" - primeiro ano   ==> 1990"));
  EXPECT_TRUE(screenShows(" - último ano     ==> 1992"));
}

TEST_F(LeiturTest, HeadersWhoseYearsNoSeriesHoldsAreRefused) {
  struct Case {
    const char* et0;
    int32_t IERR;
  } cases[] = {
      {"1\n3 1 12\n2147483647\n", kEt0FileUnreadable},  // its last year would overflow
      {"1\n2147483647 1 12\n1990\n", kEt0FileUnreadable},
      {"1\n101 1 12\n1990\n", kEt0FileUnreadable},        // more years than a series holds
      {"1\n3 1 12\n0\n", kEt0FileUnreadable},             // no year 0
      {"1\n3 1 12\n9998\n", kEt0FileUnreadable},          // past 9999
      {"1\n3 1 12\n-1990\n", kEt0FileUnreadable},
      {"1\n0 1 12\n1990\n", kEt0FileUnreadable},
  };
  for (const Case& c : cases) {
    files(c.et0, kRain);
    run();
    EXPECT_EQ(IERR, c.IERR) << c.et0;
    EXPECT_FALSE(rt.units.isOpen(1)) << c.et0;
  }
  // Four-digit years at the edge, with a byte-order mark before them.
  files(std::string("\xEF\xBB\xBF") + "1\n1 1 12\n9999\n1 1 1 1 1 1 1 1 1 1 1 1\n",
        "1\n1 1 12\n9999\n31 28 31 30 31 30 31 31 30 31 30 31\n");
  frame.click(1, 1);  // the one common year
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_EQ(years.IANO, 9999);
  EXPECT_FLOAT_EQ(series.PRECIP(4), 1.0f);
}

TEST_F(LeiturTest, ARunsSeriesIsClearedBeforeItsYearIsRead) {
  // A rain file of March to June after a run that filled every month.
  files(kEt0, kRain);
  CARACT = "1991     ";
  run();
  ASSERT_EQ(IERR, kClimateOk);
  ASSERT_FLOAT_EQ(series.PRECIP(8), 2.0f);
  files(kEt0, "1\n3 3 6\n1990\n62 60 62 60\n62 60 62 60\n62 60 62 60\n");
  run();
  ASSERT_EQ(IERR, kClimateOk);
  EXPECT_FLOAT_EQ(series.PRECIP(3), 2.0f);
  for (int k : {1, 2, 7, 8, 12}) EXPECT_EQ(series.PRECIP(k), 0.0f) << k;
}
