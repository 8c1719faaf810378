/*
 * Tests how irrigation schemes are stored in text files and read back: the header, the calendar of
 * dated irrigations and the block of thresholds. Writers and readers work through a numbered unit
 * that keeps its position between calls, so LEPRO carries on where readSchemeHeader stopped. A
 * reader reports through IERR, 0 for success, 1 for a refused header or calendar, 2 or 3 for a
 * refused threshold block, and a refusal also puts a message on the scripted screen. Day numbers
 * come from the tables in cal_, whose reference month decides how a calendar is ordered. Calendar
 * slots and threshold arrays count from 1.
 */
#include "irrigation/scheme_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_field.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

// Expected on the screen when LEESQU returns 3, that is, when the file and the caller disagree on
// the number of stage dates.
constexpr const char* kStageCountMessage = "ERRO ! o número de fases indicadas no ficheiro da cultura não coincide com o";

// One irrigation as a test states it. The amount follows the file's convention: 20 is a depth in
// mm, 0.7 a share of RU, and a negative value a refill.
struct Given {
  int32_t day, month;
  float amount;
};

// Builds in memory the calendar that LEPRO would give for the same entries. The count is raised
// before it is used as an index, so the first entry lands in slot 1. Nothing is sorted here: a
// caller that compares slots with LEPRO's result has to list the entries in day order. The day
// numbers hold only for the reference month set in the tables at the time of the call.
IRRIGATION_CALENDAR calendarOf(const std::vector<Given>& given, const CALENDAR_TABLES& cal) {
  IRRIGATION_CALENDAR c;
  for (const Given& g : given) {
    ++c.NREGPR;
    c.IDPR(c.NREGPR) = g.day;
    c.IMPR(c.NREGPR) = g.month;
    c.NDREGA(c.NREGPR) = JULIAN(g.day, g.month, cal);
    c.VOLUME(c.NREGPR) = g.amount;
  }
  return c;
}

using SchemeFile = IrrigationFiles;

TEST_F(SchemeFile, TypeThreeFileIsWrittenInItsLayoutAndReadBack) {
  openNew(kSchemeUnit, "rega_ESQ.txt");
  SCHEME_HEADER header;
  header.MENUGR = 3;
  header.PERSEM = 0.8f;
  header.HUMINI = 0.6f;
  header.NATEFI = 12;  // a calendar scheme irrigates up to harvest
  // The header is changed in the caller's hands, not just on the file: NATEFI goes in as 12 and
  // must come out as 0 for type 3, which the read back further down confirms from the file.
  ESCINI(rt_, kSchemeUnit, header);
  EXPECT_EQ(header.NATEFI, 0);
  // Already in day order, so the sorting done by LEPRO moves nothing and the slots can be compared
  // one to one.
  const IRRIGATION_CALENDAR written = calendarOf({{15, 6, 20.0f}, {2, 7, 0.7f}}, cal_);
  ESCPRO(rt_, kSchemeUnit, written);
  rt_.units.close(kSchemeUnit);

  const std::vector<std::string> r = records("rega_ESQ.txt");
  // One record each for the type, the header values and the count, then a date and an amount per
  // irrigation: 3 + 2 * 2 = 7. Record 1 is not compared as text; its values are checked through
  // readSchemeHeader.
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(onlyValue(r[0]), 3);
  EXPECT_EQ(onlyValue(r[2]), 2);
  // The layout is fixed: the day right-aligned in three columns, a slash, the month in two, and on
  // the next record the amount in eleven columns with two decimals.
  EXPECT_EQ(r[3], " 15/ 6");
  EXPECT_EQ(r[4], "      20.00");
  EXPECT_EQ(r[5], "  2/ 7");
  EXPECT_EQ(r[6], "       0.70");

  ASSERT_EQ(rt_.units.open(kSchemeUnit, path("rega_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
  SCHEME_HEADER read;
  // Starts at a value no reader is expected to return, so a reader that forgets to set it on some
  // path fails the check.
  int32_t IERR = -1;
  readSchemeHeader(rt_, kSchemeUnit, read, "rega", IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(read.MENUGR, 3);
  EXPECT_EQ(read.PERSEM, 0.8f);
  EXPECT_EQ(read.HUMINI, 0.6f);
  EXPECT_EQ(read.NATEFI, 0);
  // The file holds no fourth header value, so the efficiency has to come out as 1.
  EXPECT_EQ(read.RKLOC, 1.0f);
  IRRIGATION_CALENDAR back;
  LEPRO(rt_, kSchemeUnit, cal_, back, IERR, read.MENUGR);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(back.NREGPR, 2);
  // Runs one slot past the two irrigations, so anything left behind the end of the list would show
  // up as a difference.
  for (int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(back.IDPR(i), written.IDPR(i));
    EXPECT_EQ(back.IMPR(i), written.IMPR(i));
    EXPECT_EQ(back.NDREGA(i), written.NDREGA(i));
    EXPECT_EQ(back.VOLUME(i), written.VOLUME(i));
  }
  EXPECT_EQ(back.NDREGA(2), 183);  // 2 July 2001: 181 days of January to June, then 2
}

TEST_F(SchemeFile, HeaderOfEveryFormIsReadOrRefused) {
  // What a header text must give. In rows with IERR 1 the remaining numbers are fillers, because
  // the loop leaves a refused case before it compares them.
  struct Case {
    const char* text;
    int32_t IERR, MENUGR;
    float PERSEM, HUMINI;
    int32_t NATEFI;
    float RKLOC;
  };
  // A code with 10 added announces an efficiency as the fourth value: 13 is type 3 with 0.85, and
  // 16 is type 6 with 0.70. The range is checked on the type that remains, so 18 is refused just
  // as 8 is.
  const Case cases[] = {
      {"2\n0.5 0.4 10\n", 0, 2, 0.5f, 0.4f, 10, 1.0f},
      {" 1\n   0.70\t   0.70\t 15\t\n", 0, 1, 0.7f, 0.7f, 15, 1.0f},         // database form, TABs
      {"13\n   0.80\t   0.60\t  0\t0.85\n", 0, 3, 0.8f, 0.6f, 0, 0.85f},    // with an efficiency
      {"16\n   1.00\t   1.00\t 20\t0.70\n", 0, 6, 1.0f, 1.0f, 20, 0.7f},
      {"7\n1 1 0\n", 0, 7, 1.0f, 1.0f, 0, 1.0f},
      {"8\n1 1 0\n", 1, 0, 0, 0, 0, 0},   // no such scheme type
      {"0\n1 1 0\n", 1, 0, 0, 0, 0, 0},
      {"18\n1 1 0 0.9\n", 1, 0, 0, 0, 0, 0},
      {"tipo\n1 1 0\n", 1, 0, 0, 0, 0, 0},
      {"2\n0.5 0.4\n", 1, 0, 0, 0, 0, 0},  // ends before the days
      {"2\n0,5 0,4 10\n", 0, 2, 0.5f, 0.4f, 10, 1.0f},  // decimal commas
      {"5\n1 1 365\n", 0, 5, 1.0f, 1.0f, 365, 1.0f},
      {"2\n0.5 0.4 -1\n", 1, 0, 0, 0, 0, 0},  // days before harvest count back
      {"2\n0.5 0.4 -2147483648\n", 1, 0, 0, 0, 0, 0},
      {"2\n0.5 0.4 367\n", 1, 0, 0, 0, 0, 0},  // longer than any year
      {"2\n0.5 0.4 2147483647\n", 1, 0, 0, 0, 0, 0},
      {"", 1, 0, 0, 0, 0, 0},
      // The initial water is a share of the available water, 0 to 1.
      {"2\n0 1 10\n", 0, 2, 0.0f, 1.0f, 10, 1.0f},
      {"2\n-1 0.4 10\n", 1, 0, 0, 0, 0, 0},
      {"2\n0.5 1.5 10\n", 1, 0, 0, 0, 0, 0},
      {"2\n0.5 nan 10\n", 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new screen and runtime for each case: a message left by an earlier refusal would otherwise
    // satisfy, or spoil, the checks of this one.
    ScriptFrame frame;
    Runtime rt(frame);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the unit opens it. Binary mode keeps the tabs and line ends exactly as the table
    // gives them.
    std::ofstream(path("h_ESQ.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("h_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    SCHEME_HEADER h;
    int32_t IERR = -1;
    readSchemeHeader(rt, kSchemeUnit, h, "meu_esquema", IERR);
    EXPECT_EQ(IERR, c.IERR) << c.text;
    // Compared with the expected code rather than just asserted, so a message shown after a good
    // read fails as well.
    EXPECT_EQ(frame.showsText(kScreenWindow, kSchemeMessage), c.IERR == 1) << c.text;
    EXPECT_EQ(frame.showsText(kScreenWindow, "meu_esquema"), c.IERR == 1) << c.text;
    const std::string text(c.text);
    // These two rows are picked out by their text to check that the line quotes the refused value
    // as read, -1 here and 1.5 below.
    if (text == "2\n-1 0.4 10\n") {
      EXPECT_TRUE(frame.showsText(kScreenWindow, " Fracção da RU preenchida = -1 fora de 0 a 1: é uma fracção da RU"));
    }
    if (text == "2\n0.5 1.5 10\n") {
      EXPECT_TRUE(frame.showsText(kScreenWindow, " Fracção da RU preenchida = 1.5 fora de 0 a 1: é uma fracção da RU"));
    }
    // After a refusal the contents of the header are not part of what is tested.
    if (c.IERR != 0) continue;
    EXPECT_EQ(h.MENUGR, c.MENUGR) << c.text;
    EXPECT_FLOAT_EQ(h.PERSEM, c.PERSEM) << c.text;
    EXPECT_FLOAT_EQ(h.HUMINI, c.HUMINI) << c.text;
    EXPECT_EQ(h.NATEFI, c.NATEFI) << c.text;
    EXPECT_FLOAT_EQ(h.RKLOC, c.RKLOC) << c.text;
  }
}

TEST_F(SchemeFile, CalendarDatesAreReadInEveryWrittenForm) {
  // Reference month October: 2 October is day 2, 2 November day 31 + 2.
  MUDREF(10, cal_, 2001);
  // Mixes padded, zero-filled and dashed dates, and puts the two earliest days last in the file.
  // With October as reference month, July comes after November, so an order by month number would
  // be wrong.
  openWith(kSchemeUnit, "d_ESQ.txt", "5\n 5/ 7\n20\n05/07\n1.5\n5-7\n0.5\n 2/10\n-1\n02/11\n30\n");
  IRRIGATION_CALENDAR c;
  int32_t IERR = -1;
  LEPRO(rt_, kSchemeUnit, cal_, c, IERR, 3);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(c.NREGPR, 5);
  // In day order: 2/10 (day 2), 2/11 (day 33), then the three on 5 July in file order.
  const Given expected[] = {{2, 10, -1}, {2, 11, 30}, {5, 7, 20}, {5, 7, 1.5f}, {5, 7, 0.5f}};
  // 5 July: October to June hold 31 + 30 + 31 + 31 + 28 + 31 + 30 + 31 + 30 = 273 days.
  const int32_t days[] = {2, 33, 278, 278, 278};
  // The three entries on day 278 can be told apart only by their amounts, 20, 1.5 and 0.5, which
  // is how a sort that reorders equal days would be noticed.
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(c.IDPR(i), expected[i - 1].day) << i;
    EXPECT_EQ(c.IMPR(i), expected[i - 1].month) << i;
    EXPECT_EQ(c.VOLUME(i), expected[i - 1].amount) << i;
    EXPECT_EQ(c.NDREGA(i), days[i - 1]) << i;
  }
}

TEST_F(SchemeFile, CalendarOfNoIrrigationEndsAtOnce) {
  openWith(kSchemeUnit, "z_ESQ.txt", "0\n");
  IRRIGATION_CALENDAR c;
  // Fills slot 1 beforehand to prove that LEPRO clears the calendar even when the file announces
  // no irrigation; otherwise the old day 50 would survive behind a count of 0.
  c.NDREGA(1) = 50;
  c.VOLUME(1) = 9;
  int32_t IERR = -1;
  LEPRO(rt_, kSchemeUnit, cal_, c, IERR, 3);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(c.NREGPR, 0);
  EXPECT_EQ(c.NDREGA(1), 0);
  EXPECT_EQ(c.VOLUME(1), 0);
}

TEST_F(SchemeFile, CalendarThatCannotBeReadIsRefusedWithItsMessage) {
  // Writes a count and exactly that many identical entries, so a refusal can only come from the
  // limit on the count and not from a file that ends early.
  auto many = [](int n) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) text += " 1/ 6\n 10.0\n";
    return text;
  };
  struct Case {
    std::string text;
    int32_t MENUGR;
    int32_t IERR;
    const char* why;  // the reason line of a refusal
  };
  const char* notADate = "não é uma data dd/mm (dia 1 a 31, mês 1 a 12)";
  // A day past the end of its month is counted on as long as it is at most 31: 31/06 gives 151 +
  // 31 = 182, the day before 2 July at 183, and 29/02 gives 31 + 29 = 60. The limit on the count
  // depends on MENUGR: 349 for type 3, 10 for type 4.
  const Case cases[] = {
      {"1\n31/13\n20\n", 3, 1, notADate},     // not a date
      {"1\n32/01\n20\n", 3, 1, notADate},     // no month has it
      {"1\n31/06\n20\n", 3, 0, ""},           // a stored 31/06 is 1 July
      {"1\n29/02\n20\n", 3, 0, ""},           // 1 March in 2001
      {"1\n1504\n20\n", 3, 1, notADate},      // no separator: no date
      {"1\n28/02\n20,5\n", 3, 0, ""},         // a decimal comma
      {"1\n15/06\n", 3, 1, "O ficheiro acaba antes de: volume da 1ª rega"},
      {"2\n15/06\n20\n", 3, 1, "O ficheiro acaba antes da data da 2ª rega"},
      {"1\n15/06\nmuito\n", 3, 1, "Não é um número: volume da 1ª rega"},
      {"duas\n", 3, 1, "Não é um número: número de regas"},
      {"", 3, 1, "O ficheiro acaba antes de: número de regas"},
      {"-1\n", 3, 1, "Número de regas = -1 fora de 0 a 349"},
      {many(350), 3, 1, "Número de regas = 350 fora de 0 a 349"},  // one slot must stay for the end of the list
      {many(349), 3, 0, ""},
      {many(11), 4, 1, "Número de regas = 11 fora de 0 a 10"},  // the optimisation moves at most 10
      {many(10), 4, 0, ""},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path("c_ESQ.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("c_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    // Not to be confused with cal_: this is the calendar being read, while cal_ holds the month
    // tables used to number its days.
    IRRIGATION_CALENDAR cal;
    int32_t IERR = -1;
    // Has to be queued before LEPRO runs, because the pause falls inside that call. It is queued
    // for every row, including those without such a date.
    frame.click(1, 1);  // the pause after the line of a date counted on
    LEPRO(rt, kSchemeUnit, cal_, cal, IERR, c.MENUGR);
    // Only the start of the text is printed on failure, as the generated files run to hundreds of
    // lines.
    EXPECT_EQ(IERR, c.IERR) << c.text.substr(0, 20);
    EXPECT_EQ(frame.showsText(kScreenWindow, kSchemeMessage), c.IERR == 1) << c.text.substr(0, 20);
    // The message names the file it could not read, and why.
    EXPECT_EQ(frame.showsText(kScreenWindow, "c_ESQ.txt"), c.IERR == 1) << c.text.substr(0, 20);
    if (c.IERR == 1) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why)) << c.text.substr(0, 20);
    }
  }
}

TEST_F(SchemeFile, CalendarDepthNoSoilTakesIsRefusedWithTheValue) {
  // Amounts from 1.001 on are depths in mm, at most 1000 in one irrigation;
  // below, shares of RU and (negative) refills, read as they stand.
  struct Case {
    const char* amount;
    const char* why;  // empty: read
  } const cases[] = {
      {"1500", " Volume da rega = 1500 mm fora de 0 a 1000 mm: nenhum solo o recebe"},
      {"1000.5", " Volume da rega = 1000.5 mm fora de 0 a 1000 mm: nenhum solo o recebe"},
      {"3.4e38", " Volume da rega = 3.4e+38 mm fora de 0 a 1000 mm: nenhum solo o recebe"},
      {"1000", ""},
      {"0.7", ""},
      {"-5", ""},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    // The amount under test belongs to the second irrigation, after a valid first one, so the
    // check has to reach beyond the first entry. 2 July follows 15 June, so sorting leaves it in
    // slot 2, where it is looked up below.
    std::ofstream(path("c_ESQ.txt"), std::ios::binary) << "2\n15/06\n20\n02/07\n" << c.amount << "\n";
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("c_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    IRRIGATION_CALENDAR calendar;
    int32_t IERR = -1;
    LEPRO(rt, kSchemeUnit, cal_, calendar, IERR, 3);
    const bool refused = *c.why != '\0';
    EXPECT_EQ(IERR, refused ? 1 : 0) << c.amount;
    EXPECT_EQ(frame.showsText(kScreenWindow, kSchemeMessage), refused) << c.amount;
    if (refused) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, "c_ESQ.txt")) << c.amount;
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why)) << c.amount;
    } else {
      EXPECT_FLOAT_EQ(calendar.VOLUME(2), std::stof(c.amount)) << c.amount;
    }
  }
}

TEST_F(SchemeFile, UnsortedCalendarComesBackSortedWithEarlyEntriesDropped) {
  // Stage dates from 10 May (day 130); two irrigations on 1 May fall before it.
  openWith(kSchemeUnit, "u_ESQ.txt", "5\n20/06\n30\n01/05\n10\n10/06\n25\n1/5\n15\n10/05\n0.8\n");
  IRRIGATION_CALENDAR c;
  int32_t IERR = -1;
  LEPRO(rt_, kSchemeUnit, cal_, c, IERR, 3);
  ASSERT_EQ(IERR, 0);
  // The two irrigations of 1 May share a day number and keep their file order, 10 before 15.
  const Given sorted[] = {{1, 5, 10}, {1, 5, 15}, {10, 5, 0.8f}, {10, 6, 25}, {20, 6, 30}};
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(c.IDPR(i), sorted[i - 1].day) << i;
    EXPECT_EQ(c.VOLUME(i), sorted[i - 1].amount) << i;
  }
  // The slot behind the last irrigation carries day 0, which marks the end of the list.
  EXPECT_EQ(c.NDREGA(6), 0);

  // Room for six stage dates; the ones not set stay 0. The first, 10 May, is the one that decides
  // which irrigations are dropped.
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = JULIAN(10, 5, cal_);
  JULAN(2) = JULIAN(30, 9, cal_);
  // 1 May is day 121 and falls before day 130, so both of its entries go and the other three move
  // down two slots. 10 May is day 130 itself and stays: only strictly earlier days are dropped.
  TESTA_PRO(JULAN, c);
  ASSERT_EQ(c.NREGPR, 3);
  const Given kept[] = {{10, 5, 0.8f}, {10, 6, 25}, {20, 6, 30}};
  for (int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(c.IDPR(i), kept[i - 1].day) << i;
    EXPECT_EQ(c.IMPR(i), kept[i - 1].month) << i;
    EXPECT_EQ(c.NDREGA(i), JULIAN(kept[i - 1].day, kept[i - 1].month, cal_)) << i;
    EXPECT_EQ(c.VOLUME(i), kept[i - 1].amount) << i;
  }
  // Slots 4 and 5 held 10 June and 20 June before the move. They must be emptied, or the old
  // entries would still stand behind the new end of the list.
  for (int32_t i = 4; i <= 6; ++i) {
    EXPECT_EQ(c.IDPR(i), 0);
    EXPECT_EQ(c.NDREGA(i), 0);
    EXPECT_EQ(c.VOLUME(i), 0);
  }
}

TEST_F(SchemeFile, TestaProKeepsTheFirstStageDateAndCopiesDayNumbers) {
  // First stage date on day 20 (20 January); irrigations on days 10, 20 and 35.
  FArray<int32_t, 6> JULAN{};
  JULAN(1) = 20;
  // 4 February is day 31 + 4 = 35. Only day 10 lies before the first stage date, so slots 2 and 3
  // move to 1 and 2.
  IRRIGATION_CALENDAR c = calendarOf({{10, 1, 5}, {20, 1, 6}, {4, 2, 7}}, cal_);
  c.NDREGA(3) = 999;  // copied as it stands, not recomputed
  TESTA_PRO(JULAN, c);
  EXPECT_EQ(c.NREGPR, 2);
  EXPECT_EQ(c.NDREGA(1), 20);
  EXPECT_EQ(c.NDREGA(2), 999);
  EXPECT_EQ(c.VOLUME(2), 7);
  EXPECT_EQ(c.IDPR(3), 0);
  EXPECT_EQ(c.NDREGA(3), 0);
  EXPECT_EQ(c.VOLUME(3), 0);

  // A first stage date later than every irrigation: the calendar must end up empty, with its slots
  // cleared and not merely its count set to 0.
  JULAN(1) = 200;
  IRRIGATION_CALENDAR before = calendarOf({{10, 1, 5}, {20, 1, 6}}, cal_);
  TESTA_PRO(JULAN, before);
  EXPECT_EQ(before.NREGPR, 0);
  for (int32_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(before.IDPR(i), 0);
    EXPECT_EQ(before.IMPR(i), 0);
    EXPECT_EQ(before.NDREGA(i), 0);
    EXPECT_EQ(before.VOLUME(i), 0);
  }
}

// --- Threshold block --------------------------------------------------------------

SCHEME_THRESHOLDS thresholdsOf(int32_t MENUOP, std::vector<float> values, int32_t MENUDT, float depth) {
  SCHEME_THRESHOLDS t;
  t.MENUOP = MENUOP;
  // The order matters: criterion 1 writes to the first array and criterion 4 to the last.
  FArray<float, 5>* arrays[] = {&t.SOLER, &t.PERRG, &t.HUMMI, &t.PEROP};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (MENUOP <= 4) (*arrays[MENUOP - 1])(static_cast<long>(i) + 1) = values[i];
    if (MENUOP == 5) t.PEROP(static_cast<long>(i) + 1) = -1;
  }
  t.MENUDT = MENUDT;
  // The depth goes to a field that depends on the rule. Rules 3 and 4 share DOTVOL, which holds a
  // depth in mm for 3 and a share such as 0.9 for 4.
  if (MENUDT == 1) t.DOTPER = depth;
  if (MENUDT == 2) t.HUMMAI = depth;
  if (MENUDT >= 3) t.DOTVOL = depth;
  return t;
}

// Compares with exact equality, so a value must survive the trip through text unchanged. All four
// arrays are compared, including those the criterion does not use, which exposes stale values.
void expectSame(const SCHEME_THRESHOLDS& a, const SCHEME_THRESHOLDS& b, const std::string& what) {
  EXPECT_EQ(a.MENUOP, b.MENUOP) << what;
  EXPECT_EQ(a.MENUDT, b.MENUDT) << what;
  for (long i = 1; i <= 5; ++i) {
    EXPECT_EQ(a.SOLER(i), b.SOLER(i)) << what << " " << i;
    EXPECT_EQ(a.PERRG(i), b.PERRG(i)) << what << " " << i;
    EXPECT_EQ(a.HUMMI(i), b.HUMMI(i)) << what << " " << i;
    EXPECT_EQ(a.PEROP(i), b.PEROP(i)) << what << " " << i;
  }
  EXPECT_EQ(a.DOTPER, b.DOTPER) << what;
  EXPECT_EQ(a.HUMMAI, b.HUMMAI) << what;
  EXPECT_EQ(a.DOTVOL, b.DOTVOL) << what;
}

TEST_F(SchemeFile, ThresholdBlockHoldsOneValuePerRecord) {
  // Five stage dates, criterion 4 at 80, 70, 70 and 90 % of the limit, rule 1 to 90 % of RU.
  openNew(kSchemeUnit, "t_ESQ.txt");
  // Five stage dates enclose four intervals, hence four thresholds: 1 + 1 + 4 + 1 + 1 = 8 records
  // for count, criterion, thresholds, rule and depth.
  ESCSOL(rt_, kSchemeUnit, thresholdsOf(4, {0.8f, 0.7f, 0.7f, 0.9f}, 1, 0.9f), 5);
  rt_.units.close(kSchemeUnit);
  const std::vector<std::string> r = records("t_ESQ.txt");
  const float expected[] = {5, 4, 0.8f, 0.7f, 0.7f, 0.9f, 1, 0.9f};
  ASSERT_EQ(r.size(), 8u);
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(onlyValue(r[i]), expected[i]) << i;

  // Criterion 5 stores no threshold: the rule is record 3 of the block.
  openNew(kSchemeUnit, "t5_ESQ.txt");
  ESCSOL(rt_, kSchemeUnit, thresholdsOf(5, {-1, -1, -1}, 4, 0.9f), 4);
  rt_.units.close(kSchemeUnit);
  const std::vector<std::string> r5 = records("t5_ESQ.txt");
  ASSERT_EQ(r5.size(), 4u);
  EXPECT_EQ(onlyValue(r5[2]), 4);
  EXPECT_EQ(onlyValue(r5[3]), 0.9f);
}

TEST_F(SchemeFile, EveryDialogueRecordIsReadBackUnchanged) {
  const SCHEME_THRESHOLDS cases[] = {
      thresholdsOf(1, {0.6f, 0.7f}, 4, 0.9f),        // 3 stage dates
      thresholdsOf(2, {0.8f, 0.7f, 0.7f, 0.9f}, 1, 0.9f),
      thresholdsOf(3, {12.5f, 14, 13, 15, 16}, 2, 28),  // 6 stage dates
      thresholdsOf(4, {0.5f}, 3, 35),                 // 2 stage dates
      thresholdsOf(5, {-1, -1, -1}, 3, 40),
  };
  for (const SCHEME_THRESHOLDS& written : cases) {
    int32_t NFASE = 0;
    // Works out the number of stage dates from the last interval with a value in any array, plus
    // one: thresholds 0.6 and 0.7 end at interval 2, so NFASE is 3. A case whose last threshold is
    // 0 would be counted short.
    for (long i = 1; i <= 5; ++i)
      if (written.SOLER(i) != 0 || written.PERRG(i) != 0 || written.HUMMI(i) != 0 || written.PEROP(i) != 0)
        NFASE = static_cast<int32_t>(i) + 1;
    openNew(kSchemeUnit, "r_ESQ.txt");
    ESCSOL(rt_, kSchemeUnit, written, NFASE);
    rt_.units.rewind(kSchemeUnit);
    // The 9s sit in PERRG and DOTPER. When the case uses criterion 4, for example, PERRG must come
    // back as 0.
    SCHEME_THRESHOLDS read = thresholdsOf(2, {9, 9, 9, 9, 9}, 1, 9);  // stale values are cleared
    // Passes the true count as already known, so the file has to agree with it and leave it
    // unchanged.
    int32_t stages = NFASE;
    int32_t IERR = -1;
    LEESQU(rt_, kSchemeUnit, stages, read, "r", IERR);
    rt_.units.close(kSchemeUnit);
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(stages, NFASE);
    expectSame(read, written, "criterion " + std::to_string(written.MENUOP));
  }
}

TEST_F(SchemeFile, ThresholdBlockOfAnotherCropIsRefused) {
  // Four stage dates, criterion 2, three thresholds, then rule 3 with 30 mm.
  const std::string block = "4\n2\n0.8\n0.7\n0.9\n3\n30\n";
  openWith(kSchemeUnit, "b_ESQ.txt", block);
  SCHEME_THRESHOLDS t;
  t.MENUOP = 7;
  t.MENUDT = 8;
  t.DOTVOL = 5;
  // One more than the 4 in the file, which is enough for a refusal.
  int32_t NFASE = 5;
  int32_t IERR = -1;
  LEESQU(rt_, kSchemeUnit, NFASE, t, "esquema_do_milho", IERR);
  EXPECT_EQ(IERR, 3);
  EXPECT_EQ(NFASE, 5);
  EXPECT_EQ(t.MENUOP, 7);
  EXPECT_EQ(t.MENUDT, 8);
  // The old 5 is gone although the block was refused: the thresholds and depths are cleared before
  // the counts are compared, while MENUOP, MENUDT and NFASE keep the caller's values.
  EXPECT_EQ(t.DOTVOL, 0);
  EXPECT_EQ(t.PERRG(1), 0);
  EXPECT_TRUE(screenShows(kStageCountMessage));
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "esquema_do_milho"));  // the code in full

  // With no crop known the file's count is taken.
  rt_.units.rewind(kSchemeUnit);
  // Zero stands for a count not yet known. IERR still holds 3 from the refusal, so the 0 expected
  // next has to come from this call.
  NFASE = 0;
  LEESQU(rt_, kSchemeUnit, NFASE, t, "esquema_do_milho", IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(NFASE, 4);
  EXPECT_EQ(t.PERRG(3), 0.9f);
  EXPECT_EQ(t.DOTVOL, 30);
}

TEST_F(SchemeFile, ThresholdBlockReadsItsSpecialCasesAndFailures) {
  struct Case {
    const char* text;
    int32_t IERR;
    int32_t NFASE;  // the file's count after a good read
    const char* why = nullptr;  // the line naming a value no season can have
  };
  // The count must lie between 2 and 6, as the rows with 1 and 7 show from either side. A file
  // that ends early, a word in place of a number and a value out of range all give the same code,
  // 2.
  const Case cases[] = {
      {"4\n5\n1\n0.9\n", 0, 4},         // criterion 5: no threshold record
      {"3\n5\n3\n1000\n", 0, 3},        // a fixed depth of 1000 mm, the most one irrigation gives
      {"3\n5\n3\n1500\n", 2, 0, " Volume da rega = 1500 mm fora de 0 a 1000 mm: nenhum solo o recebe"},
      // A hand-made 80 % is no fraction of the available water.
      {"3\n2\n80\n60\n3\n40\n", 2, 0, " 1ª fase: Limiar da RU = 80 fora de 0 a 1: é uma fracção da RU"},
      {"3\n2\n0.8\n0.6\n", 2, 0},       // ends after the thresholds
      {"3\n2\n0.8\nmuito\n1\n0.9\n", 2, 0},
      {"1\n1\n1\n0.9\n", 2, 0},         // a single stage date has no interval
      {"7\n1\n1\n0.9\n", 2, 0},         // six stage dates at most
      {"", 2, 0},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    std::ofstream(path("s_ESQ.txt"), std::ios::binary) << c.text;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("s_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    SCHEME_THRESHOLDS t;
    int32_t NFASE = 0;
    int32_t IERR = -1;
    LEESQU(rt, kSchemeUnit, NFASE, t, "abc", IERR);
    EXPECT_EQ(IERR, c.IERR) << c.text;
    EXPECT_EQ(frame.showsText(kScreenWindow, kThresholdMessage), c.IERR == 2) << c.text;
    if (c.why) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why)) << c.text;
    }
    // The count is compared only after a good read; what a failed one leaves in NFASE is not
    // tested.
    if (c.IERR == 0) {
      EXPECT_EQ(NFASE, c.NFASE) << c.text;
    }
  }

  ScriptFrame frame;
  Runtime rt(frame);
  // Reads a text into a record the caller keeps, so one call can be checked against what the
  // previous one left. The unit is closed each time because the next call rewrites the file and
  // opens it again on the same runtime.
  auto read = [&](const char* text, SCHEME_THRESHOLDS& t) {
    std::ofstream(path("x_ESQ.txt"), std::ios::binary) << text;
    rt.units.open(kSchemeUnit, path("x_ESQ.txt"), FileStatus::Old);
    int32_t NFASE = 0;
    int32_t IERR = -1;
    LEESQU(rt, kSchemeUnit, NFASE, t, "abc", IERR);
    rt.units.close(kSchemeUnit);
    return IERR;
  };
  SCHEME_THRESHOLDS t;
  // Four stage dates give three intervals, so PEROP is -1 up to slot 3 and 0 from slot 4 on. Rule
  // 4 puts 0.9 in DOTVOL and leaves the other two depths at 0.
  read("4\n5\n4\n0.9\n", t);
  EXPECT_EQ(t.PEROP(1), -1);
  EXPECT_EQ(t.PEROP(3), -1);
  EXPECT_EQ(t.PEROP(4), 0);
  EXPECT_EQ(t.DOTVOL, 0.9f);
  EXPECT_EQ(t.DOTPER, 0);
  EXPECT_EQ(t.HUMMAI, 0);
  // Refused, and nothing converted: the value read stays as the file holds it.
  EXPECT_EQ(read("3\n2\n80\n60\n3\n40\n", t), 2);
  EXPECT_EQ(t.PERRG(1), 80);
  read("3\n2\n0.8\n0.6\n", t);  // the thresholds read before the end stay
  EXPECT_EQ(t.PERRG(2), 0.6f);
  EXPECT_EQ(t.DOTPER, 0);
}

TEST(Pernec, SetsTheLimitOnEveryIntervalAndTheMarkerDepth) {
  SCHEME_THRESHOLDS t;
  t.SOLER(1) = 0.5f;
  // The argument is the number of stage dates, so 4 marks the first three intervals with -1 and
  // leaves the last two at 0.
  PERNEC(4, t);
  const float perop[] = {-1, -1, -1, 0, 0};
  for (long i = 1; i <= 5; ++i) EXPECT_EQ(t.PEROP(i), perop[i - 1]);
  EXPECT_EQ(t.DOTVOL, 1);
  EXPECT_EQ(t.SOLER(1), 0.5f);  // nothing else is touched
}

}  // namespace

// The limit itself is not reduced: 20 stays 20, and 21 is the first code to change, to 21 - 20 =
// 1.
TEST(SchemeInUse, ACodeAbove20IsTheCodeLess20) {
  struct Case {
    int32_t code, inUse;
  };
  const Case cases[] = {{1, 1}, {6, 6}, {7, 7}, {20, 20}, {21, 1}, {23, 3}, {26, 6}};
  for (const Case& c : cases) EXPECT_EQ(schemeInUse(c.code), c.inUse) << c.code;
}
