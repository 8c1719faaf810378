/*
 * Converts databases whose schemes stand side by side, three cells to a scheme, into one file per
 * scheme. Tests build the lines with threeSchemes or oneScheme, alter cells with withCell, write
 * the database and run convert, then compare the files line by line or the kept screen with
 * faultScreen. A fault in one scheme keeps the files of all its neighbours from being written, so
 * the fault tests also look at the folder and often at an older file. Expected pauses must be
 * scripted before convert.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "database_fixture.h"
#include "databases/scheme_database.h"
#include "irrigation/scheme_file.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

const std::string kSchemeTitle = "BASE DE DADOS DE ESQ. DE REGA";
const std::string kOldFile = "esquema antigo\r\n";

// Three schemes: regaA (type 3, 10 mm/h, Ioo 60, local coefficient 95 %,
// efficiency 85 %), regaB (type 3, 10 mm/h, no corrections) and sequeiro
// (type 5, coefficients of 100 %).
std::vector<std::string> threeSchemes() {
  return {"regaA\t\t10\tregaB\t\t10\tsequeiro\t\t0",
          "Io\t80\t\tIo\t70\t\tIo\t100\t",
          "Ioo\t60\t95\tIoo\t50\t0\tIoo\t100\t100",
          "NodFim\t10\t85\tNodFim\t5\t0\tNodFim\t0\t0",
          "Tipo\t3\t\tTipo\t3\t\tTipo\t5\t",
          "Dia\tMês\tDotação",
          "15\t6\t2:30\t15\t6\t2:30",
          "5\t7\t1.5\t1\t7\t2:5",
          "\t\t\t20\t7\t0",
          ""};
}

// Cell `field` (from 1) of a line, replaced.
std::string withCell(const std::string& line, std::size_t field, const std::string& value) {
  // Empty cells are kept, because a cell's place decides which scheme it belongs to.
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(line.substr(start, tab - start));
  // The text after the last TAB is a cell too, even when empty, so a line ending in a TAB keeps
  // its last cell.
  cells.push_back(line.substr(start));
  // A short line grows with empty cells up to the one wanted: cell 4 of "a TAB b" set to x gives
  // a, b, an empty cell and x. The field must be 1 or more, as the next line subtracts 1.
  if (cells.size() < field) cells.resize(field);
  cells[field - 1] = value;
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
  return out;
}

class SchemeDatabase : public DatabaseFolder {
 protected:
  // The title is added here, so entry i of the vector becomes line i + 2 of the file. Tests that
  // give line numbers subtract 2 for that reason.
  void putSchemes(const std::vector<std::string>& lines) {
    std::string text = kSchemeTitle + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    put("esquemas_BAS.txt", text);
  }
  // These checks hold for a refused database as well: the status stays 0 and the list of made
  // files empty. With no event left pending, a test must script exactly as many answers as there
  // are pauses.
  void convert() {
    int32_t status = 0;
    MADE_FILES made;
    LEBASESQUEMAS_ZORVAL(rt_, "esquemas_BAS.txt", made, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(made.names.empty());
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
  // A scheme file read as a run reads it: the header, then the calendar of
  // a type-3 scheme. IERR of the first reader that fails.
  int32_t readBack(const std::string& code, SCHEME_HEADER& header, IRRIGATION_CALENDAR& calendar) {
    // A file that cannot be opened gives -1. After that point the unit is closed whether or not a
    // reader fails, so the next file can be opened on it.
    if (rt_.units.open(kSchemeUnit, code + "_ESQ.txt", FileStatus::Old) != IoStatus::Ok) return -1;
    int32_t IERR = 0;
    readSchemeHeader(rt_, kSchemeUnit, header, code, IERR);
    if (IERR == 0 && header.MENUGR == kSchemeFixedDates) {
      CALENDAR_TABLES cal;
      MUDREF(1, cal, 2001);
      LEPRO(rt_, kSchemeUnit, cal, calendar, IERR, header.MENUGR);
    }
    rt_.units.close(kSchemeUnit);
    return IERR;
  }
  // The screen of a scheme refused: the database, the text and the scheme.
  static std::string faultScreen(const std::string& text, const std::string& scheme) {
    // The line end after the scheme's name is part of the match, so a longer name beginning with
    // the same letters does not pass.
    return "\n ERRO !!!! No ficheiro de base de dados dos esquemas de rega:\n esquemas_BAS.txt\n\n " + text + "\n " +
           scheme + "\n";
  }
};

// A local coefficient other than 1 puts a 1 before the type, 13 for type 3, and its value at the
// end of the second record. Then come the number of irrigations and, for each, a line with its
// date and a line with its depth to one decimal.
const std::vector<std::string> kRegaA = {"13", "   0.80\t   0.60\t 10\t0.95", "  2", "15/ 6", "   22.4", " 5/ 7",
                                         "   16.4"};
// Coefficients of 0 mean no correction: the type stands alone, the second record ends in its TAB,
// and the depths are just time by rate. The last irrigation, of 0 mm, is still counted and
// written.
const std::vector<std::string> kRegaB = {" 3", "   0.70\t   0.50\t  5\t", "  3", "15/ 6", "   25.0",
                                         " 1/ 7", "   28.3", "20/ 7", "    0.0"};
// A type 5 scheme has two records and no calendar. Its percentages of 100 become 1.00, and a local
// coefficient of 100 % counts as none.
const std::vector<std::string> kSequeiro = {" 5", "   1.00\t   1.00\t  0\t"};

TEST_F(SchemeDatabase, ThreeGroupsWrittenAndReadBackByARun) {
  putSchemes(threeSchemes());
  convert();
  EXPECT_TRUE(pauseScreens().empty());
  // regaA: 2:30 at 10 mm/h is 25 mm and 1.5 is 1 h 50 min, 18.33 mm; each
  // x 0.85 / 0.95 = 22.37 and 16.40. regaB: 25, 2:5 = 2 h 50 min = 28.33, 0.
  EXPECT_EQ(fileLines("regaA_ESQ.txt"), kRegaA);
  EXPECT_EQ(fileLines("regaB_ESQ.txt"), kRegaB);
  EXPECT_EQ(fileLines("sequeiro_ESQ.txt"), kSequeiro);
  // Just one file per scheme joins the database, so no work file may be left in the folder.
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"esquemas_BAS.txt", "regaA_ESQ.txt", "regaB_ESQ.txt",
                                                     "sequeiro_ESQ.txt"}));

  SCHEME_HEADER header;
  IRRIGATION_CALENDAR calendar;
  ASSERT_EQ(readBack("regaA", header, calendar), 0);
  EXPECT_EQ(header.MENUGR, 3);
  EXPECT_FLOAT_EQ(header.PERSEM, 0.8f);
  EXPECT_FLOAT_EQ(header.HUMINI, 0.6f);
  EXPECT_EQ(header.NATEFI, 10);
  EXPECT_FLOAT_EQ(header.RKLOC, 0.95f);
  ASSERT_EQ(calendar.NREGPR, 2);
  EXPECT_EQ(calendar.IDPR(1), 15);
  EXPECT_EQ(calendar.IMPR(1), 6);
  // What a run reads is the rounded depth of the file, 22.4, and no longer the 22.37 worked out
  // from the database.
  EXPECT_FLOAT_EQ(calendar.VOLUME(1), 22.4f);
  EXPECT_EQ(calendar.IDPR(2), 5);
  EXPECT_EQ(calendar.IMPR(2), 7);
  EXPECT_FLOAT_EQ(calendar.VOLUME(2), 16.4f);

  // Both are emptied so that a value left from regaA cannot pass for one read from regaB.
  header = {};
  calendar = {};
  ASSERT_EQ(readBack("regaB", header, calendar), 0);
  EXPECT_EQ(header.MENUGR, 3);
  EXPECT_FLOAT_EQ(header.RKLOC, 1.0f);
  ASSERT_EQ(calendar.NREGPR, 3);
  EXPECT_FLOAT_EQ(calendar.VOLUME(2), 28.3f);
  EXPECT_EQ(calendar.IDPR(3), 20);
  EXPECT_FLOAT_EQ(calendar.VOLUME(3), 0.0f);

  header = {};
  ASSERT_EQ(readBack("sequeiro", header, calendar), 0);
  EXPECT_EQ(header.MENUGR, 5);
  EXPECT_FLOAT_EQ(header.PERSEM, 1.0f);
}

// A fault in regaB, the rest of the database as above.
struct SchemeFaultCase {
  const char* what;
  std::size_t line;   // of the database, from 2
  std::size_t field;  // from 1; regaB's cells are 4, 5 and 6
  const char* value;
  // The sentence expected on the screen, without the scheme's name, which faultScreen adds.
  const char* text;
};

// These sentences are compared with the screen letter for letter, spelling included, so a change
// to the program's wording has to be made here too.
const char* const kIoText = "Tem um erro na indicação da reserva inicial de água no solo (Io) no esquema";
const char* const kIooText = "Tem um erro na indicação da reserva inicial de água no solo (Ioo) no esquema";
// A fault in the local coefficient is reported with this same sentence about the efficiency.
const char* const kEfficiencyText = "Na indicação da eficiência de rega no esquema:";
const char* const kNodFimText =
    "Tem um erro na indicação d0 nº de dias sem rega antes da colheita (NodFim), no equema";
const char* const kTypeText =
    "Na indicação dos códigos que identifica o tipo de esquema só são válidos códigos 1, 3, 5 e 6.";
const char* const kIrrigationText = "Tem um erro na indicação das datas ou dotações de rega no esquema de rega";

// The first faulty cell is shown, and no scheme file of the database is
// written: the files the database made before stay as they were.
TEST_F(SchemeDatabase, FaultyCellWritesNoSchemeFile) {
  const SchemeFaultCase cases[] = {
      {"Io 0", 3, 5, "0", kIoText},
      {"Io 101", 3, 5, "101", kIoText},
      {"Io text", 3, 5, "muito", kIoText},
      {"Ioo 101", 4, 5, "101", kIooText},
      {"Ioo 0.5", 4, 5, "0.5", kIooText},
      {"local coefficient 101", 4, 6, "101", kEfficiencyText},
      {"efficiency 150", 5, 6, "150", kEfficiencyText},
      {"NodFim -1", 5, 5, "-1", kNodFimText},
      {"NodFim 1000", 5, 5, "1000", kNodFimText},
      {"NodFim past a year", 5, 5, "367", kNodFimText},
      {"type 2", 6, 5, "2", kTypeText},
      {"type 3.5", 6, 5, "3.5", kTypeText},
      {"type 7", 6, 5, "7", kTypeText},
      {"depth abc", 8, 6, "abc", kIrrigationText},
      {"depth -1", 8, 6, "-1", kIrrigationText},
      {"date 31/6", 8, 4, "31", kIrrigationText},
      {"month 13", 8, 5, "13", kIrrigationText},
      {"time with a letter", 9, 6, "2:3a", kIrrigationText},
      {"time with a minus", 9, 6, "-2:30", kIrrigationText},
      {"time of two colons", 9, 6, "2:3:0", kIrrigationText},
      {"depth past its record", 9, 6, "99999999", kIrrigationText},
      // Times that no rate turns into depths.
      {"rate abc", 2, 6, "abc", kIrrigationText},
      {"rate 0", 2, 6, "0", kIrrigationText},
      {"rate -4", 2, 6, "-4", kIrrigationText},
      {"day abc", 8, 4, "abc", kIrrigationText},
      {"month abc", 9, 5, "abc", kIrrigationText},
      {"day abc on the last line", 10, 4, "abc", kIrrigationText},
      {"a month without its day", 10, 4, "", kIrrigationText},
      {"depth -0.3", 8, 6, "-0.3", kIrrigationText},
  };
  for (const SchemeFaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // TearDown has to come before SetUp, which takes the current folder as the one to go back to:
    // without it, that would be the test's own folder. SetUp does not empty the screens, so they
    // are cleared by hand.
    TearDown();
    screens_.str("");
    SetUp();
    std::vector<std::string> lines = threeSchemes();
    lines[c.line - 2] = withCell(lines[c.line - 2], c.field, c.value);
    putSchemes(lines);
    // An older file of the faulty scheme shows whether the conversion writes or deletes anything
    // before it has checked the whole database.
    put("regaB_ESQ.txt", kOldFile);
    answerPauses(1);
    convert();
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(holds(screens[0], faultScreen(c.text, "regaB"))) << screens[0];
    EXPECT_EQ(fileText("regaB_ESQ.txt"), kOldFile);
    // regaA and sequeiro have no fault, and still no file of theirs may appear.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"esquemas_BAS.txt", "regaB_ESQ.txt"}));
  }
}

// Each header line is checked for every scheme before the next line, and
// lines 4 and 5 check their middle cells before their last: the message
// names the first fault in that order.
TEST_F(SchemeDatabase, HeaderFaultsFoundLineByLine) {
  struct Case {
    const char* what;
    // Several cells can be spoilt at once, so that the order of the checks decides which fault is
    // named.
    std::vector<std::pair<std::size_t, std::pair<std::size_t, const char*>>> cells;  // line, field, value
    const char* text;
    const char* scheme;
  };
  const Case cases[] = {
      {"Io of sequeiro before Ioo of regaA", {{4, {2, "0"}}, {3, {8, "0"}}}, kIoText, "sequeiro"},
      {"Ioo of regaB before the coefficient of regaA", {{4, {3, "101"}}, {4, {5, "0"}}}, kIooText, "regaB"},
      {"NodFim of sequeiro before the efficiency of regaA", {{5, {3, "101"}}, {5, {8, "-1"}}}, kNodFimText,
       "sequeiro"},
      {"type of regaA after every line above", {{6, {2, "4"}}}, kTypeText, "regaA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    screens_.str("");
    SetUp();
    std::vector<std::string> lines = threeSchemes();
    // Each change starts from the line as the one before left it, so two faults on one line are
    // both kept.
    for (const auto& [line, cell] : c.cells) lines[line - 2] = withCell(lines[line - 2], cell.first, cell.second);
    putSchemes(lines);
    answerPauses(1);
    convert();
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(holds(screens[0], faultScreen(c.text, c.scheme))) << screens[0];
    EXPECT_EQ(folderNames(), std::vector<std::string>{"esquemas_BAS.txt"});
  }
}

// regaB takes the name of regaA, once alike and once in capitals. The screen shows the name as the
// second scheme spells it, and the older file under the first name must keep its text.
TEST_F(SchemeDatabase, RepeatedNameWritesNoSchemeFile) {
  // Names that differ in letter case only would name one file.
  for (const char* name : {"regaA", "REGAA"}) {
    SCOPED_TRACE(name);
    TearDown();
    screens_.str("");
    SetUp();
    std::vector<std::string> lines = threeSchemes();
    lines[0] = withCell(lines[0], 4, name);
    putSchemes(lines);
    put("regaA_ESQ.txt", kOldFile);
    answerPauses(1);
    convert();
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(holds(screens[0], faultScreen("tem dois ou mais esquemas com o nome:", name))) << screens[0];
    EXPECT_EQ(fileText("regaA_ESQ.txt"), kOldFile);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"esquemas_BAS.txt", "regaA_ESQ.txt"}));
  }
}

// The second scheme is named ../x, which would put its file one folder up, so that folder is
// checked too. The screen has a heading of its own and shows the name on a line by itself; the two
// good schemes are not written either.
TEST_F(SchemeDatabase, NameLeavingTheFolderIsRefused) {
  std::vector<std::string> lines = threeSchemes();
  lines[0] = withCell(lines[0], 4, "../x");
  putSchemes(lines);
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], " ERRO !!! NA BASE DE DADOS:\n esquemas_BAS.txt\n")) << screens[0];
  EXPECT_TRUE(holds(screens[0], "\n ../x\n")) << screens[0];
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "x_ESQ.txt"));
  EXPECT_EQ(folderNames(), std::vector<std::string>{"esquemas_BAS.txt"});
}

TEST_F(SchemeDatabase, DatabaseEndingInItsHeaderChangesNoFile) {
  const std::vector<std::string> all = threeSchemes();
  // Only the name, Io and Ioo lines are there, without NodFim and type. The conversion then ends
  // with no screen, a status of 0 and the older file untouched.
  putSchemes({all[0], all[1], all[2]});
  put("regaA_ESQ.txt", kOldFile);
  convert();
  EXPECT_TRUE(pauseScreens().empty());
  EXPECT_EQ(fileText("regaA_ESQ.txt"), kOldFile);
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"esquemas_BAS.txt", "regaA_ESQ.txt"}));
}

TEST_F(SchemeDatabase, DatabaseEndingAfterItsHeaderGivesSchemesOfTwoRecords) {
  const std::vector<std::string> all = threeSchemes();
  // Ending after line 6, and after the table's heading.
  for (std::size_t end : {5u, 6u}) {
    // An end of 5 keeps the strings up to the type line, and 6 adds the heading of the table. The
    // second round writes over the files of the first and must give the same text.
    putSchemes(std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(end)));
    convert();
    EXPECT_EQ(fileLines("regaA_ESQ.txt"), (std::vector<std::string>{"13", "   0.80\t   0.60\t 10\t0.95"}));
    EXPECT_EQ(fileLines("regaB_ESQ.txt"), (std::vector<std::string>{" 3", "   0.70\t   0.50\t  5\t"}));
    EXPECT_EQ(fileLines("sequeiro_ESQ.txt"), kSequeiro);
  }
  // Only the header is read: these type 3 files stop after their second record, so there is no
  // count of irrigations for the calendar reader.
  for (const char* code : {"regaA", "regaB"}) {
    ASSERT_EQ(rt_.units.open(kSchemeUnit, std::string(code) + "_ESQ.txt", FileStatus::Old), IoStatus::Ok);
    SCHEME_HEADER header;
    int32_t IERR = -1;
    readSchemeHeader(rt_, kSchemeUnit, header, code, IERR);
    rt_.units.close(kSchemeUnit);
    EXPECT_EQ(IERR, 0) << code;
    EXPECT_EQ(header.MENUGR, 3) << code;
  }
  EXPECT_TRUE(pauseScreens().empty());
}

// One type-3 scheme, depths in mm unless a rate is given.
std::vector<std::string> oneScheme(const std::string& rate, const std::string& rkloc, const std::string& efic,
                                   std::initializer_list<std::string> table) {
  std::vector<std::string> lines = {"pleno\t\t" + rate, "Io\t100\t", "Ioo\t100\t" + rkloc, "NodFim\t0\t" + efic,
                                    "Tipo\t3\t", "Dia\tMês\tDotação"};
  lines.insert(lines.end(), table);
  return lines;
}

// Table rows that would lose an irrigation, or keep one that is not there,
// are faulty rows; rows left empty or of zeros hold nothing.
TEST_F(SchemeDatabase, TableRowsThatLoseAnIrrigationAreFaulty) {
  // The faulty cases use no correction, so only the rate and the rows decide the outcome.
  struct Case {
    const char* what;
    const char* rate;
    std::vector<std::string> table;
  };
  const Case faulty[] = {
      {"a time without a rate", "", {"1\t5\t2:30"}},
      {"a time beside a text rate", "abc", {"1\t5\t30", "2\t5\t2:30"}},
      {"a day that is text", "", {"1\t5\t30", "abc\t5\t30", "3\t5\t30"}},
      {"a day that is text, last", "", {"1\t5\t30", "2\t5\t30", "abc\t5\t30"}},
      {"a month that is text", "", {"1\tabc\t30"}},
      {"a date without its day", "", {"1\t5\t30", "\t5\t30"}},
      {"a date without its month", "", {"1\t5\t30", "1\t\t30"}},
      {"a depth without a date", "", {"1\t5\t30", "0\t0\t30"}},
      {"a day of -1", "", {"1\t5\t30", "-1\t5\t30"}},
      {"a depth of -0.2", "", {"1\t5\t-0.2"}},
      {"a depth of -1", "", {"1\t5\t-1"}},
      {"a depth that is text", "", {"1\t5\tmuito"}},
      {"month 13", "", {"1\t13\t30"}},
      {"31/06", "", {"31\t6\t30"}},
  };
  for (const Case& c : faulty) {
    SCOPED_TRACE(c.what);
    // The folder is not made anew here: the database and the older file are simply written over,
    // and the screens emptied so that just one is left to count.
    screens_.str("");
    put("pleno_ESQ.txt", kOldFile);
    // The helper takes its rows as a list written in place, which a vector cannot stand in for, so
    // it is called with none and the case's rows are added after it.
    std::vector<std::string> lines = oneScheme(c.rate, "", "", {});
    lines.insert(lines.end(), c.table.begin(), c.table.end());
    putSchemes(lines);
    answerPauses(1);
    convert();
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(holds(screens[0], faultScreen(kIrrigationText, "pleno"))) << screens[0];
    // Good rows above or below the faulty one do not matter: the scheme is refused whole, not
    // written with fewer irrigations.
    EXPECT_EQ(fileText("pleno_ESQ.txt"), kOldFile);
  }

  screens_.str("");
  const std::string head = "   1.00\t   1.00\t  0\t";
  // A row of zeros holds nothing; a text rate means depths in mm; an empty
  // line ends the table.
  putSchemes(oneScheme("", "", "", {"1\t5\t30", "0\t0\t0", "2\t5\t20"}));
  // The row of zeros between the two irrigations is passed over and does not end the table: the
  // count is 2 and the row of 2/5 is kept.
  convert();
  EXPECT_EQ(fileLines("pleno_ESQ.txt"), (std::vector<std::string>{" 3", head, "  2", " 1/ 5", "   30.0", " 2/ 5", "   20.0"}));
  putSchemes(oneScheme("mm", "", "", {"1\t5\t30"}));
  convert();
  EXPECT_EQ(fileLines("pleno_ESQ.txt"), (std::vector<std::string>{" 3", head, "  1", " 1/ 5", "   30.0"}));
  putSchemes(oneScheme("", "", "", {"1\t5\t30", "", "2\t5\t20"}));
  // Here the row of 2/5 stands after the empty line, so it is not read and the count is 1.
  convert();
  EXPECT_EQ(fileLines("pleno_ESQ.txt"), (std::vector<std::string>{" 3", head, "  1", " 1/ 5", "   30.0"}));
  EXPECT_TRUE(pauseScreens().empty());
}

TEST_F(SchemeDatabase, CoefficientsAsPercentagesOrFractions) {
  // A value such as 95 is a percentage and 0.95 a fraction, with the same result. Empty, text, 0
  // and negative cells count as no correction. A 1 is read differently in the two cells: as a
  // local coefficient it changes nothing, as an efficiency it is 1 %, so 100 mm become 1.0.
  struct Case {
    const char* rkloc;
    const char* efic;
    std::vector<std::string> file;
  };
  // 100 mm x efficiency / local coefficient.
  const Case cases[] = {
      {"", "", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "  100.0"}},
      {"1", "1", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "    1.0"}},
      {"0", "85", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "   85.0"}},
      {"-3", "0.85", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "   85.0"}},
      {"texto", "texto", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "  100.0"}},
      {"100", "100", {" 3", "   1.00\t   1.00\t  0\t", "  1", " 1/ 5", "  100.0"}},
      // 100 / 0.95 = 105.26; 80 / 0.5 = 160.
      {"95", "", {"13", "   1.00\t   1.00\t  0\t0.95", "  1", " 1/ 5", "  105.3"}},
      {"0.95", "", {"13", "   1.00\t   1.00\t  0\t0.95", "  1", " 1/ 5", "  105.3"}},
      {"50", "80", {"13", "   1.00\t   1.00\t  0\t0.50", "  1", " 1/ 5", "  160.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rkloc) + " / " + c.efic);
    putSchemes(oneScheme("", c.rkloc, c.efic, {"1\t5\t100"}));
    convert();
    EXPECT_EQ(fileLines("pleno_ESQ.txt"), c.file);
    SCHEME_HEADER header;
    IRRIGATION_CALENDAR calendar;
    ASSERT_EQ(readBack("pleno", header, calendar), 0);
    // The reader gives type 3 for both forms of the first record, 3 and 13.
    EXPECT_EQ(header.MENUGR, 3);
    EXPECT_EQ(calendar.NREGPR, 1);
  }
  EXPECT_TRUE(pauseScreens().empty());
}

TEST_F(SchemeDatabase, DepthCellsWithAndWithoutARate) {
  // Without a rate the cells are mm: an empty cell is 0 mm.
  putSchemes(oneScheme("", "", "", {"2\t5\t40", "4\t5\t", "5\t5\t0", "29\t2\t12,5"}));
  convert();
  // The rows keep the order of the database, 29/2 after 5/5, and a decimal comma is read as a
  // point. The dates with an empty or zero depth are written with 0.0, as it is the date that
  // makes a row count.
  EXPECT_EQ(fileLines("pleno_ESQ.txt"),
            (std::vector<std::string>{" 3", "   1.00\t   1.00\t  0\t", "  4", " 2/ 5", "   40.0", " 4/ 5",
                                      "    0.0", " 5/ 5", "    0.0", "29/ 2", "   12.5"}));
  // With 6 mm/h: 2:30 is 15 mm, 1.5 is 1 h 50 min = 11 mm, 0:45 is 4.5 mm,
  // 3 is 18 mm.
  putSchemes(oneScheme("6", "", "", {"1\t5\t2:30", "2\t5\t1.5", "3\t5\t:45", "4\t5\t3"}));
  convert();
  // A single digit after the point or colon counts tens of minutes: 1.5 is 1 h 50 min, and 1.833 x
  // 6 = 11. With two digits they are plain minutes, and no digit before the colon means no hours,
  // so :45 is 0.75 h and 4.5 mm.
  EXPECT_EQ(fileLines("pleno_ESQ.txt"),
            (std::vector<std::string>{" 3", "   1.00\t   1.00\t  0\t", "  4", " 1/ 5", "   15.0", " 2/ 5",
                                      "   11.0", " 3/ 5", "    4.5", " 4/ 5", "   18.0"}));
  EXPECT_TRUE(pauseScreens().empty());
}

TEST_F(SchemeDatabase, CalendarOfAScheme349IrrigationsAtMost) {
  // Days run from 1 to 28, so every date exists in its month. After 12 x 28 = 336 rows the dates
  // begin again at 1/1; rows 337 to 349 therefore repeat 1/1 to 13/1, and repeated dates are
  // accepted.
  auto table = [](int count) {
    std::vector<std::string> lines = oneScheme("", "", "", {});
    for (int i = 0; i < count; ++i)
      lines.push_back(std::to_string(i % 28 + 1) + "\t" + std::to_string(i / 28 % 12 + 1) + "\t1");
    return lines;
  };
  putSchemes(table(349));
  convert();
  SCHEME_HEADER header;
  IRRIGATION_CALENDAR calendar;
  ASSERT_EQ(readBack("pleno", header, calendar), 0);
  EXPECT_EQ(calendar.NREGPR, 349);
  // Kept to show that the database with one irrigation too many leaves the file of the 349 as it
  // was, not cut to the limit.
  const std::string written = fileText("pleno_ESQ.txt");

  putSchemes(table(350));
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], faultScreen(kIrrigationText, "pleno"))) << screens[0];
  EXPECT_EQ(fileText("pleno_ESQ.txt"), written);
}

// The fourth cell, where the second name belongs, holds 5. The list of schemes stops there, so
// sequeiro after it is not reached and the cells under the number make no file. The label N in
// place of NodFim does no harm.
TEST_F(SchemeDatabase, NumberInANameCellEndsTheList) {
  putSchemes({"pleno\t\t0\t5\t\t0\tsequeiro", "Io\t80\t\tIo\t80", "Ioo\t80\t\tIoo\t80", "N\t0\t\tN\t0",
              "Tipo\t1\t\tTipo\t5", "Dia\tMês\tDotação"});
  convert();
  EXPECT_EQ(fileLines("pleno_ESQ.txt"), (std::vector<std::string>{" 1", "   0.80\t   0.80\t  0\t"}));
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"esquemas_BAS.txt", "pleno_ESQ.txt"}));
}

TEST_F(SchemeDatabase, SchemesOfOtherTypesKeepNoIrrigationsButTheirCellsAreChecked) {
  std::vector<std::string> lines = threeSchemes();
  // regaA becomes type 1 but keeps its rows in the table.
  lines[4] = "Tipo\t1\t\tTipo\t3\t\tTipo\t5\t";
  putSchemes(lines);
  convert();
  // The first 1 marks the local coefficient and the second is the type. No calendar follows,
  // although the table has two irrigations for regaA.
  EXPECT_EQ(fileLines("regaA_ESQ.txt"), (std::vector<std::string>{"11", "   0.80\t   0.60\t 10\t0.95"}));
  EXPECT_EQ(fileLines("regaB_ESQ.txt"), kRegaB);
  EXPECT_EQ(fileLines("sequeiro_ESQ.txt"), kSequeiro);

  // Cells 7 to 9 of the first row now give sequeiro a date with a text depth. Its type 5 would not
  // write the irrigation, yet the fault still refuses the whole database.
  lines[6] = "15\t6\t2:30\t15\t6\t2:30\t1\t5\tabc";
  putSchemes(lines);
  // Replaces the file just converted, so that a new conversion of regaB, which has no fault, would
  // be seen.
  put("regaB_ESQ.txt", kOldFile);
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], faultScreen(kIrrigationText, "sequeiro"))) << screens[0];
  EXPECT_EQ(fileText("regaB_ESQ.txt"), kOldFile);
}

TEST_F(SchemeDatabase, TablesGrowWithTheirSchemes) {
  // 120 schemes side by side, lines of 360 cells: every one is written, the
  // last with its irrigation.
  std::vector<std::string> lines(7);
  // Each turn adds three cells to each line, with a TAB between schemes but none before the first.
  // The only table row has 357 empty cells before the date of e120, and must not be taken for the
  // empty line that ends the table.
  for (int g = 1; g <= 120; ++g) {
    const std::string sep = g == 1 ? "" : "\t";
    lines[0] += sep + "e" + std::to_string(g) + "\t\t";
    lines[1] += sep + "Io\t50\t";
    lines[2] += sep + "Ioo\t50\t";
    lines[3] += sep + "NodFim\t0\t";
    lines[4] += sep + "Tipo\t3\t";
    lines[5] += sep + "Dia\tMês\tmm";
    lines[6] += sep + (g == 120 ? "1\t5\t30" : "\t\t");
  }
  putSchemes(lines);
  convert();
  // The 120 scheme files and the database itself.
  EXPECT_EQ(folderNames().size(), 121u);
  // e1 is of type 3 but its cells in the table are empty, so its file ends after two records,
  // without a count of 0.
  EXPECT_EQ(fileLines("e1_ESQ.txt"), (std::vector<std::string>{" 3", "   0.50\t   0.50\t  0\t"}));
  EXPECT_EQ(fileLines("e120_ESQ.txt"),
            (std::vector<std::string>{" 3", "   0.50\t   0.50\t  0\t", "  1", " 1/ 5", "   30.0"}));
}

}  // namespace
