/*
 * Checks the file that describes a weather station's column data, from a single number up to a
 * whole file. The low-level tests call MUDAPONTOS and TESTA_COL directly. The writer tests then
 * compare the 26 records of MOSTRA_FIC_ESTACAO with literal text and feed one such file to
 * LEFIESTACAO, and the reader tests change one or two records of a good file and look at the
 * fields, the error code and the screen. Screen and files come from the shared fixture: a pause
 * takes a scripted click, which has to be queued before the call that waits for it.
 */
#include "et0/column_station.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_station_fixture.h"
#include "common/records_calendar.h"  // the run's time-step names, which ours must not clash with
#include "common/units.h"

namespace zorval {
namespace {

// First of the two lines TESTA_COL shows for a repeat. It is shared because the reader must bring
// up the same message when it finds a repeat in a file.
const std::string kRepeatLine1 = " ERRO!!! No ficheiro EVC detetei um nº de coluna repetido. Até agora tem";

// --- The decimal-comma number ---------------------------------------------------------

TEST(Mudapontos, ReadsCommaOrPoint) {
  struct Case {
    const char* text;
    float value;
    const char* changed;
  };
  // Each third text is the input after the call: the comma becomes a point in the caller's own
  // string and the blanks stay, so "  38,50 " comes back as "  38.50 ". An exponent is accepted
  // too: "1,5E2" is 1.5 x 100 = 150.
  const Case cases[] = {
      {"1,5", 1.5f, "1.5"},     {"12", 12.0f, "12"},          {"-7.25", -7.25f, "-7.25"},
      {"  38,50 ", 38.5f, "  38.50 "}, {"0,17", 0.17f, "0.17"}, {"1,5E2", 150.0f, "1.5E2"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // Starts at a value that no case expects, so a call that returns true without storing a number
    // fails the test.
    float value = -1.0f;
    EXPECT_TRUE(MUDAPONTOS(text, value)) << c.text;
    EXPECT_FLOAT_EQ(value, c.value) << c.text;
    EXPECT_EQ(text, c.changed) << c.text;
  }
}

TEST(Mudapontos, RefusesWhatIsNoNumber) {
  // "1,5,3" is refused because two decimal marks make no number, and "12x" because the whole text
  // has to be a number, not just its start.
  for (const char* t : {"abc", "1,5,3", "12x", "--2"}) {
    std::string text = t;
    float value = 4.0f;
    EXPECT_FALSE(MUDAPONTOS(text, value)) << t;
    EXPECT_EQ(value, 4.0f) << t;  // untouched
  }
}

TEST(Mudapontos, ReadsOnlyTheFirstFifteenCharacters) {
  // The number takes 4 characters and the blanks the next 11, which fills the 15 that are read.
  // One character more would bring in a 9 and spoil the number.
  std::string text = "12.5           99";  // the 99 lies past the field
  float value = 0.0f;
  EXPECT_TRUE(MUDAPONTOS(text, value));
  EXPECT_FLOAT_EQ(value, 12.5f);
}

// --- The repeated-column check ------------------------------------------------------------

class RepeatedColumn : public ColumnStationFolder {
 protected:
  // Places count from 1, as in the IERRCOL that TESTA_COL returns, so the first value of the list
  // is place 1.
  ColumnCheck vec(std::initializer_list<int32_t> v) {
    ColumnCheck c;
    int32_t i = 1;
    for (int32_t x : v) c(i++) = x;
    return c;
  }
};

TEST_F(RepeatedColumn, DailyMessageLeavesOutPlaceTwo) {
  // Queued ahead because TESTA_COL waits for the click before it returns; after the call it would
  // be too late.
  frame_.click(10, 10);  // the pause
  int32_t IERRCOL = -1;
  TESTA_COL(rt_, vec({1, 0, 3, 3}), 4, 1, IERRCOL);
  // IERRCOL is the earlier of the two equal places: column 3 stands at places 3 and 4, so the
  // answer is 3.
  EXPECT_EQ(IERRCOL, 3);
  EXPECT_TRUE(showsLine(kRepeatLine1));
  EXPECT_TRUE(showsLine(" as seguintes colunas: 1, 3, 3, "));
  EXPECT_EQ(frame_.pendingEvents(), 0u);  // it waited for the click
}

TEST_F(RepeatedColumn, MonthlyMessageListsEveryPlace) {
  frame_.click(10, 10);
  int32_t IERRCOL = -1;
  TESTA_COL(rt_, vec({1, 2, 4, 5, 6, 7, 8, 9, 2}), 9, 2, IERRCOL);
  EXPECT_EQ(IERRCOL, 2);
  // With all nine places filled, the expected list ends without the comma that the lists of four
  // and five places keep after their last number.
  EXPECT_TRUE(showsLine(" as seguintes colunas: 1, 2, 4, 5, 6, 7, 8, 9, 2"));
}

TEST_F(RepeatedColumn, NoMessageWithoutARepeat) {
  struct Case {
    ColumnCheck v;
    int32_t N, type;
  };
  // In the third case only places 1 and 3 count for type 1. They hold 1 and 5, so the equal 5 at
  // place 2 gives no repeat.
  const Case cases[] = {
      {vec({1, 0, 2, 3}), 4, 1},           // all different
      {vec({1, 0, 2, 0, 0}), 5, 1},        // absent columns never repeat
      {vec({1, 5, 5}), 3, 1},              // daily data: place 2 is not a column
      {vec({1, 2, 3, 4, 5, 6, 7, 8, 9}), 9, 3},
  };
  for (const Case& c : cases) {
    int32_t IERRCOL = -1;
    TESTA_COL(rt_, c.v, c.N, c.type, IERRCOL);  // a message would wait for a click the script lacks
    EXPECT_EQ(IERRCOL, 0) << c.N;
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(RepeatedColumn, FirstEarlierPlaceIsNamedAndWideColumnsShowStars) {
  frame_.click(10, 10);
  int32_t IERRCOL = -1;
  // The same column at places 1 and 3 of monthly data: place 5 repeats place 1 first.
  TESTA_COL(rt_, vec({12, 2, 12, 4, 12}), 5, 2, IERRCOL);
  // This is the place, 1, and not the column number, 12. The cases where column and place are the
  // same number could not tell these apart.
  EXPECT_EQ(IERRCOL, 1);
  // The list has room for one digit per column, so 12 shows as a star while 2 and 4 show as they
  // are.
  EXPECT_TRUE(showsLine(" as seguintes colunas: *, 2, *, 4, *, "));
}

// --- The writer --------------------------------------------------------------------------

COLUMN_STATION elvasDaily() {
  // A daily station, so ICOLDATA gives the date and ICOLANO and ICOLMES are left as constructed.
  // The monthly test starts from this one and fills those two in.
  COLUMN_STATION s;
  s.NOMFIC = "dados_elvas.txt";
  s.ITIPDAD = 1;
  s.NUMLINHCAB = 1;
  s.ICOLDATA = 1;
  s.ICOLTMAX = 2;
  s.ICOLTMIN = 3;
  s.ICOLHRMAX = 4;
  s.ICOLHRMIN = 5;
  s.ICOLRADIAC = 6;
  s.ICOLVENTO = 7;
  s.ICOLPRE = 8;
  s.IFORMDATA = 1;
  // By the legends the writer puts in the file, 3 is Rs in MJ/m2/day, and the 2 for the wind below
  // is km/h.
  s.IUNRAD = 3;
  s.IUNVEN = 2;
  s.CODSAI = "elvas_col";
  s.RLATITUDE = 38.5f;
  s.ALTITUDE = 120.0f;
  s.ALTANEM = 10.0f;
  s.RKH = 0.17f;
  return s;
}

using ColumnStationWriter = ColumnStationFolder;

TEST_F(ColumnStationWriter, WritesTheTwentySixRecords) {
  ASSERT_EQ(MOSTRA_FIC_ESTACAO(rt_, "elvas_EVC.txt", elvasDaily()), IoStatus::Ok);
  // Titles and values alternate, except that records 11 to 13 are three titles for the one
  // radiation unit in record 14. The reader finds values by record number, so a title added or
  // dropped would shift everything after it. Widths count as well: the name is 15 characters and
  // 69 blanks, 84 in all.
  const std::vector<std::string> expected = {
      "==Nome do ficheiro da estação==",
      "dados_elvas.txt" + std::string(84 - 15, ' '),
      "==Tipo de dados: Sequência de dados para ZORVAL: 1-diários; 2-mensais; 3-decendiais; 4-Dados avulso",
      " 1",
      "==nº de linhas de cabaçalho==",
      " 1",
      "==Data (ou ano e nº de mês),Tmax,Tmin,Hummax,Hummin,Radiac,Vento,Pre (Coluna nº)==",
      " 1   2   3   4   5   6   7   8",
      "==codigo do formato das datas:DADOS DIÁRIOSs:1-dd/mm/aaaa; 2-aaaa/mm/dd; 3-dd/mm/aa; 4-aa/mm/dd: MENSAIS; 1-ano "
      "<tab> mes==",
      " 1",
      "==Unidades da insolação: 0-H sol mês;  3-Rs (MJ/m2/dia);   4-Rns (MJ/m2/dia);  5- Rn (MJ/m2/dia)",
      "==Unidades da insolação: 1-h sol/dia;  6-Rs (kJ/m2/dia);   7-Rns (kJ/m2/dia);  8- Rn (kJ/m2/dia)",
      "==Unidades da insolação: 2-n/n;        9-Rs (W/m2);       10-Rns (W/m2);      11- Rn (W/m2)",
      " 3",
      "==unidades para o vento (iunvento) 1-m/s; 2-km/h==",
      " 2",
      "==Codigo dos ficheiros de saida c/ dados diários da evapotranspiração e precipitação ( se a coluna PRE "
      "diferente de zero)",
      "elvas_col" + std::string(84 - 9, ' '),
      "==latitude",
      "  38.50",
      "==altitude",
      "  120.00",
      "==altura do anemómetro ==",
      " 10.00",
      "== Coef. kRs no método de Hargreaves (0,16-0,19) ==",
      "  0.17",
  };
  EXPECT_EQ(records("elvas_EVC.txt"), expected);
}

TEST_F(ColumnStationWriter, MonthlyColumnsTakeTheYearAndMonth) {
  // ICOLDATA still holds 1 from the daily station, but the monthly record has no place for it:
  // year and month take the place of the date, giving nine numbers instead of eight.
  COLUMN_STATION s = elvasDaily();
  s.ITIPDAD = 2;
  s.ICOLANO = 1;
  s.ICOLMES = 2;
  s.ICOLTMAX = 13;
  s.ICOLTMIN = 14;
  s.ICOLHRMAX = 5;
  s.ICOLHRMIN = 0;
  s.ICOLRADIAC = 0;
  s.ICOLVENTO = 0;
  s.ICOLPRE = 99;
  s.RLATITUDE = -8.256f;  // rounds to two decimals
  s.ALTITUDE = -3.0f;
  ASSERT_EQ(MOSTRA_FIC_ESTACAO(rt_, "mensal_EVC.txt", s), IoStatus::Ok);
  const std::vector<std::string> r = records("mensal_EVC.txt");
  ASSERT_EQ(r.size(), 26u);
  // The vector counts from 0, so r[3] is record 4 and r[7] is record 8, the columns.
  EXPECT_EQ(r[3], " 2");
  EXPECT_EQ(r[7], " 1   2  13  14   5   0   0   0  99");
  EXPECT_EQ(r[19], "  -8.26");
  EXPECT_EQ(r[21], "   -3.00");
}

TEST_F(ColumnStationWriter, ReplacesAnExistingFileWhole) {
  // Forty records are more than the 26 written, so anything left of the old file would show in the
  // count.
  std::vector<std::string> longer(40, "velho registo");
  writeFile("elvas_EVC.txt", longer);
  ASSERT_EQ(MOSTRA_FIC_ESTACAO(rt_, "elvas_EVC.txt", elvasDaily()), IoStatus::Ok);
  const std::vector<std::string> r = records("elvas_EVC.txt");
  ASSERT_EQ(r.size(), 26u);
  EXPECT_EQ(r[25], "  0.17");
}

TEST_F(ColumnStationWriter, WrittenFileReadsBack) {
  ASSERT_EQ(MOSTRA_FIC_ESTACAO(rt_, "elvas_EVC.txt", elvasDaily()), IoStatus::Ok);
  COLUMN_STATION_READ st;
  int32_t IERR = -1;
  LEFIESTACAO(rt_, "elvas_EVC.txt", st, IERR);
  EXPECT_EQ(IERR, 0);
  // The writer pads the name to 84 characters but the reader returns 104, so 89 blanks follow the
  // 15 letters. Code that compares or opens the name has to allow for them.
  EXPECT_EQ(st.NOMFIC, "dados_elvas.txt" + std::string(104 - 15, ' '));
  EXPECT_EQ(st.CODSAI, "elvas_col" + std::string(98 - 9, ' '));
  // The two structs name the same values differently: ITIPDAD comes back as ITIPDATA, NUMLINHCAB
  // as NCABECA, IFORMDATA as IUNDATA and RLATITUDE as RRLAT.
  EXPECT_EQ(st.ITIPDATA, 1);
  EXPECT_EQ(st.NCABECA, 1);
  EXPECT_EQ(st.IUNDATA, 1);
  EXPECT_EQ(st.IUNRAD, 3);
  EXPECT_EQ(st.IUNVENTO, 2);
  EXPECT_FLOAT_EQ(st.RRLAT, 38.5f);
  EXPECT_FLOAT_EQ(st.ALTIT, 120.0f);
  EXPECT_FLOAT_EQ(st.ANEM, 10.0f);
  EXPECT_FLOAT_EQ(st.RKH, 0.17f);
}

// --- The reader ---------------------------------------------------------------------------

class ColumnStationReader : public ColumnStationFolder {
 protected:
  // Each test gets a new fixture, but reads in a loop within one test share this struct, so a
  // field the reader did not set would keep the value of the case before.
  COLUMN_STATION_READ st;
  int32_t IERR = -1;
  void read(const std::vector<std::string>& recs) {
    writeFile("teste_EVC.txt", recs);
    LEFIESTACAO(rt_, "teste_EVC.txt", st, IERR);
  }
  // Record numbers count from 1, as in the file. The list is taken by value, so the caller's base
  // stays unchanged and calls can be nested; a record outside the list throws from at().
  static std::vector<std::string> with(std::vector<std::string> recs, int record, const std::string& text) {
    recs.at(static_cast<std::size_t>(record - 1)) = text;
    return recs;
  }
  static std::vector<std::string> firstRecords(std::vector<std::string> recs, std::size_t n) {
    recs.resize(n);
    return recs;
  }
};

TEST_F(ColumnStationReader, DailyColumnsOneToEight) {
  read(dailyStationRecords());
  EXPECT_EQ(IERR, 0);
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(st.ICOL(k), k);
  // ICOLTESTE is laid out as TESTA_COL wants it: nine places, the second 0 for daily data. Tmax in
  // column 2 is therefore at place 3 here but at ICOL(2) above.
  const int32_t check[9] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
  for (int32_t k = 1; k <= 9; ++k) EXPECT_EQ(st.ICOLTESTE(k), check[k - 1]) << k;
  EXPECT_EQ(st.ITIPDATA, 1);
  EXPECT_EQ(st.ISEQ_INI, 0);
  EXPECT_TRUE(lines().empty());  // no message
  // The radiation-term coefficients are the method's own.
  EXPECT_FLOAT_EQ(st.C, 0.25f);
  EXPECT_FLOAT_EQ(st.D, 0.5f);
  EXPECT_FLOAT_EQ(st.A1, 0.34f);
  EXPECT_FLOAT_EQ(st.B1, 0.14f);
  EXPECT_FLOAT_EQ(st.A2, 1.35f);
  EXPECT_FLOAT_EQ(st.B2, 0.35f);
}

TEST_F(ColumnStationReader, MonthlyYearColumnAlsoTmaxIsOnlyAWarning) {
  frame_.click(10, 10);  // the pause of the warning
  // Year column 1, month column 2 and Tmax column 1 again: the repeat is between places 1 and 3.
  read(with(with(dailyStationRecords(), 4, " 2"), 8, " 1   2   1   4   5   6   7   8   9"));
  EXPECT_TRUE(showsLine(kRepeatLine1));
  EXPECT_TRUE(showsLine(" as seguintes colunas: 1, 2, 1, "));
  EXPECT_EQ(IERR, 0);  // the reading went on
  EXPECT_EQ(st.ITIPDATA, 4);
  EXPECT_EQ(st.ICOLAN, 1);
  EXPECT_EQ(st.ICOL(1), 2);
  EXPECT_EQ(st.ICOL(2), 1);
  EXPECT_FLOAT_EQ(st.RKH, 0.17f);
}

TEST_F(ColumnStationReader, DataTypesAndTheirLayouts) {
  struct Case {
    const char* type;
    const char* columns;
    int32_t ITIPDATA, ISEQ_INI, ICOLAN, period;
  };
  // Types 5 to 7 have the layouts of 1 to 3 and differ by ISEQ_INI 1. Where there is a year it
  // goes to ICOLAN and the month or period to ICOL(1), so Tmax and the rest keep the same index
  // for every type.
  const Case cases[] = {
      {" 1", " 1   2   3   4   5   6   7   8", 1, 0, 0, 1},
      {" 2", " 9   1   2   3   4   5   6   7   8", 4, 0, 9, 1},
      {" 3", " 9   1   2   3   4   5   6   7   8", 5, 0, 9, 1},
      {" 4", " 1   2   3   4   5   6   7   8", 1, 0, 0, 1},
      {" 5", " 1   2   3   4   5   6   7   8", 1, 1, 0, 1},
      {" 6", " 9   1   2   3   4   5   6   7   8", 4, 1, 9, 1},
      {" 7", " 9   1   2   3   4   5   6   7   8", 5, 1, 9, 1},
  };
  for (const Case& c : cases) {
    read(with(with(dailyStationRecords(), 4, c.type), 8, c.columns));
    EXPECT_EQ(IERR, 0) << c.type;
    EXPECT_EQ(st.ITIPDATA, c.ITIPDATA) << c.type;
    EXPECT_EQ(st.ISEQ_INI, c.ISEQ_INI) << c.type;
    EXPECT_EQ(st.ICOLAN, c.ICOLAN) << c.type;
    EXPECT_EQ(st.ICOL(1), c.period) << c.type;
    EXPECT_EQ(st.ICOL(8), 8) << c.type;
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(ColumnStationReader, DecimalCommasInTheNumbers) {
  read(with(with(dailyStationRecords(), 20, "38,7"), 26, "0,17"));
  EXPECT_EQ(IERR, 0);
  EXPECT_FLOAT_EQ(st.RRLAT, 38.7f);
  EXPECT_FLOAT_EQ(st.RKH, 0.17f);
}

TEST_F(ColumnStationReader, ShortFileTakesKrsFromRecord24) {
  // A station without a wind column whose record 24 holds kRs.
  const std::vector<std::string> noWind = with(dailyStationRecords(), 8, " 1   2   3   4   5   6   0   8");
  struct Case {
    std::size_t records;
    const char* record24;
    float krs;
  };
  // In a file of 24 or 25 records, record 24 counts as kRs only from 0.16 to 0.19, both ends
  // included. Anything else, such as a height of 10.00 or the near misses 0.15 and 0.20, leaves
  // kRs at 0.17.
  const Case cases[] = {
      {24, "0.18", 0.18f}, {24, " 10.00", 0.17f}, {25, "0.16", 0.16f},
      {25, "0.19", 0.19f}, {24, "0.15", 0.17f},   {24, "0.20", 0.17f},
  };
  for (const Case& c : cases) {
    read(firstRecords(with(noWind, 24, c.record24), c.records));
    EXPECT_EQ(IERR, 0) << c.record24;
    EXPECT_FLOAT_EQ(st.RKH, c.krs) << c.record24 << " in " << c.records;
  }
  // A complete file takes record 26 whatever record 24 holds.
  read(with(with(noWind, 24, "0.18"), 26, "0.16"));
  EXPECT_FLOAT_EQ(st.ANEM, 0.18f);
  EXPECT_FLOAT_EQ(st.RKH, 0.16f);
}

TEST_F(ColumnStationReader, FileEndingBeforeRecord25) {
  // Twenty records stop at the latitude, so the altitude is missing and the file is an error,
  // unlike the files of 24 and 25 records above.
  read(firstRecords(dailyStationRecords(), 20));
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(row(3), " ERRO!!Encontrado fim do ficheiro que define a estação meteorológica");
  EXPECT_EQ(row(4), "teste_EVC.txt");
}

TEST_F(ColumnStationReader, MissingFile) {
  LEFIESTACAO(rt_, "nenhum_EVC.txt", st, IERR);
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(row(3), " ERRO !! Na abertura do ficheiro que define a estação meteorológica");
  EXPECT_EQ(row(4), "nenhum_EVC.txt");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 3, 2), kRed);
}

// Each file no computation can use, with its message and what is shown under it.
TEST_F(ColumnStationReader, RefusedFiles) {
  const std::string readError = " ERRO !! Na leitura do ficheiro que define a estação meteorológica";
  const std::vector<std::string> base = dailyStationRecords();
  const std::vector<std::string> monthly = with(with(base, 4, " 2"), 8, " 9   1   2   3   4   5   6   7   8");
  struct Case {
    const char* what;
    std::vector<std::string> recs;
    std::string message;
    std::string under;
  };
  // Two kinds of refusal. Text that is no number, or a code or column outside its set, gives the
  // general reading error with the file name under it. A number that reads well but lies outside
  // its range gets its own message, with the value in ten characters and two decimals.
  const std::vector<Case> cases = {
      {"Tmax column 0", with(base, 8, " 1   0   3   4   5   6   7   8"), readError, "teste_EVC.txt"},
      {"date column 0", with(base, 8, " 0   2   3   4   5   6   7   8"), readError, "teste_EVC.txt"},
      {"year column 0", with(monthly, 8, " 0   1   2   3   4   5   6   7   8"), readError, "teste_EVC.txt"},
      {"month column 0", with(monthly, 8, " 9   0   2   3   4   5   6   7   8"), readError, "teste_EVC.txt"},
      {"data type 8", with(base, 4, " 8"), readError, "teste_EVC.txt"},
      {"data type 0", with(base, 4, " 0"), readError, "teste_EVC.txt"},
      {"column 120", with(base, 8, " 1   2   3 120   5   6   7   8"), readError, "teste_EVC.txt"},
      {"column -1", with(base, 8, " 1   2   3   4  -1   6   7   8"), readError, "teste_EVC.txt"},
      {"date format 5", with(base, 10, " 5"), readError, "teste_EVC.txt"},
      {"radiation code 13", with(base, 14, "13"), readError, "teste_EVC.txt"},
      {"header count not a number", with(base, 6, " x"), readError, "teste_EVC.txt"},
      {"columns cut short", with(base, 8, " 1   2   3   4"), readError, "teste_EVC.txt"},
      {"latitude not a number", with(base, 20, "norte"), readError, "teste_EVC.txt"},
      {"blank altitude", with(base, 22, ""), readError, "teste_EVC.txt"},
      {"kRs not a number", with(base, 26, "kRs"), readError, "teste_EVC.txt"},
      {"latitude 95", with(base, 20, "95"), " Erron no valor referido para a latitude no ficheiro da estação:",
       "     95.00"},
      {"altitude 10001", with(base, 22, "10001"), " Erron no valor referido para a altitude no ficheiro da estação:",
       "  10001.00"},
      {"altitude -501", with(base, 22, "-501"), " Erron no valor referido para a altitude no ficheiro da estação:",
       "   -501.00"},
      // With a wind column, the one range of every anemometer: 0.5 to 200 m.
      {"anemometer 0.09 m", with(base, 24, "0,09"),
       " Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "      0.09"},
      {"anemometer 0.3 m", with(base, 24, "0,3"),
       " Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "      0.30"},
      {"anemometer 200.5 m", with(base, 24, "200.5"),
       " Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "    200.50"},
  };
  for (const Case& c : cases) {
    // Reset for each case, since the 1 of the case before would otherwise pass for this one.
    IERR = -1;
    read(c.recs);
    EXPECT_EQ(IERR, 1) << c.what;
    EXPECT_EQ(row(3), c.message) << c.what;
    EXPECT_EQ(row(4), c.under) << c.what;
    const std::string what = c.what;
    if (what.rfind("anemometer", 0) == 0) {
      // Cuts the height out of the case's name: 11 characters for "anemometer " and 2 for " m".
      // "anemometer 0.09 m" has 17, and 17 - 13 leaves the 4 of "0.09". These names are therefore
      // test data, and rewording them breaks the check.
      const std::string height = what.substr(11, what.size() - 13);
      EXPECT_TRUE(showsLine(" Altura do anemómetro = " + height + " m fora de 0.5 a 200 m: o vento a 2 m não se deduz"))
          << c.what;
    }
  }
}

TEST_F(ColumnStationReader, AcceptedAtTheEdges) {
  const std::vector<std::string> base = dailyStationRecords();
  struct Case {
    const char* what;
    std::vector<std::string> recs;
  };
  // The limits themselves are accepted, and a check is dropped when the column it serves is
  // absent: a height of 0.1 m passes without wind, and radiation code 13 without radiation. The
  // last case also separates its columns by single blanks, so the reader does not depend on the
  // writer's spacing.
  const std::vector<Case> cases = {
      {"anemometer 0.2 m without a wind column", with(with(base, 8, " 1   2   3   4   5   6   0   8"), 24, "0.20")},
      {"anemometer 0.5 m", with(base, 24, "0.50")},
      {"anemometer 200 m", with(base, 24, "200")},
      {"anemometer 0.1 m without a wind column", with(with(base, 8, " 1   2   3   4   5   6   0   8"), 24, "0.10")},
      {"no Tmin column: the mean temperature in the Tmax column", with(base, 8, " 1   2   0   4   5   6   7   8")},
      {"radiation code 13 without a radiation column", with(with(base, 8, " 1   2   3   4   5   0   7   8"), 14, "13")},
      {"latitudes -90 and 90", with(base, 20, "-90")},
      {"latitude 90", with(base, 20, "90,00")},
      {"altitude -430", with(base, 22, "-430")},
      {"altitude 10000", with(base, 22, "10000")},
      {"date column 99", with(base, 8, "99   2   3   4   5   6   7   8")},
      {"monthly date format 7 is not looked at", with(with(with(base, 4, " 2"), 8, " 9 1 2 3 4 5 6 7 8"), 10, " 7")},
  };
  for (const Case& c : cases) {
    IERR = -1;
    read(c.recs);
    EXPECT_EQ(IERR, 0) << c.what;
  }
  // Checked once after the loop: no accepted file may leave even a warning on the screen.
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace zorval
