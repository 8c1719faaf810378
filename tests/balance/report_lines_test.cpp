// The headers of the result table of each scheme and the irrigation lines of
// a given calendar, record by record as the results report holds them.

#include "balance/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string rule(std::size_t n) { return std::string(n, '-'); }

const std::vector<std::string> kFiveEmpty(5, "");
// The title is followed by two empty records, which belong to the expected output.
const std::vector<std::string> kCalendarTitle = {
    " REGA PROGRAMADA NO INICIO DA CAMPANHA : QUANTIDADES E OPORTUNIDADES DE REGA", "", ""};

// Expected column headings for one soil kind; a value other than 1 or 2 gets the third form. Kinds
// 2 and 3 differ in more than the moisture unit: the blanks around VOLUME shift, and the closing
// rule of kind 3 starts after 20 blanks instead of 1. They therefore stay written out separately.
std::vector<std::string> calendarHeader(int32_t kind) {
  if (kind == 1)
    return {blanks(10) + rule(56), blanks(45) + "OPORTUNIDADE DE REGA",
            blanks(10) + "DATA    VOLUME  EXCESSO  RESERVA  ----------------------",
            blanks(20) + "(mm)    (mm)     (mm)      ETc/ETm   % DA RU ", blanks(10) + rule(56)};
  if (kind == 2)
    return {blanks(1) + rule(78), blanks(48) + "OPORTUNIDADE DE REGA",
            blanks(10) + "DATA    VOLUME   EXCESSO  RESERVA -----------------------------------",
            blanks(20) + "(mm)     (mm)     (mm)      ETc/ETm   % DA RU  HUMID(% VOL.)",
            blanks(1) + rule(78)};
  return {blanks(1) + rule(78), blanks(48) + "OPORTUNIDADE DE REGA",
          blanks(10) + "DATA     VOLUME  EXCESSO  RESERVA -----------------------------------",
          blanks(20) + " (mm)    (mm)     (mm)      ETc/ETm   % DA RU  HUMID(% PESO)",
          blanks(20) + rule(78)};
}

// Flattens the blocks in the order given, so an expected report reads as a sequence of blocks and
// single lines.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class ReportLines : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt.units.open(kResultsReportUnit, "", FileStatus::Scratch), IoStatus::Ok);
  }
  // Rewinds the unit, reads until the status is no longer Ok, then opens a new scratch unit under
  // the same number. Each call thus returns only what was written since the previous one, and a
  // second call in a row gives an empty list.
  std::vector<std::string> records() {
    std::vector<std::string> out;
    std::string record;
    rt.units.rewind(kResultsReportUnit);
    while (rt.units.readRecord(kResultsReportUnit, record) == IoStatus::Ok) out.push_back(record);
    // What the next check reads starts from an empty report.
    rt.units.open(kResultsReportUnit, "", FileStatus::Scratch);
    return out;
  }

  ScriptFrame frame;
  Runtime rt{frame};
};

// Schemes 1 and 2 share one table whatever the soil kind, scheme 3 picks its heading by soil kind,
// and schemes 4 and 5 write nothing, not even the five empty records.
TEST_F(ReportLines, HeaderOfEachScheme) {
  const std::vector<std::string> requirements = {
      " NECESSIDADES EFECTIVAS DE REGA (mm)", "", "",
      " MES DECEND.   DIA   REGA      DIA   REGA      DIA   REGA      DIA   REGA ",
      blanks(1) + rule(77), ""};
  const std::vector<std::string> global = {" NECESSIDADES GLOBAIS DE REGA (mm/dec)", "", ""};
  struct Case {
    int32_t MENUGR, IDADSO;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, 1, join({kFiveEmpty, requirements})},
      {2, 3, join({kFiveEmpty, requirements})},
      {3, 1, join({kFiveEmpty, kCalendarTitle, calendarHeader(1)})},
      {3, 2, join({kFiveEmpty, kCalendarTitle, calendarHeader(2)})},
      {3, 3, join({kFiveEmpty, kCalendarTitle, calendarHeader(3)})},
      {4, 2, {}},
      {5, 2, {}},
      {6, 1, join({kFiveEmpty, global})},
  };
  for (const auto& c : cases) {
    CQUADR(rt, c.MENUGR, c.IDADSO, 0);
    // Reading here also empties the report, so the quiet pass below is judged on its own output.
    EXPECT_EQ(records(), c.expected) << "scheme " << c.MENUGR << ", soil kind " << c.IDADSO;
    CQUADR(rt, c.MENUGR, c.IDADSO, 1);  // a quiet pass writes nothing
    EXPECT_TRUE(records().empty()) << "scheme " << c.MENUGR;
  }
}

TEST_F(ReportLines, IrrigationLineOfEachSoilKind) {
  // The seventh value is not printed; it divides the reserve to give the percentage: 42.5 / 50 =
  // 85.0. The last value, the moisture, has no column for kind 1.
  ESCREV(rt, 1, {1, 6, 1, 15.0f, 7.5f, 42.5f, 50.0f, 1.0f, 0.0f});
  // kind 1 ends at column 64, after the percentage
  EXPECT_EQ(records(), std::vector<std::string>{
                           "  1ª rega  6/ 1      15.0      7.5     42.5       1.00      85.0"});
  // Kind 2 adds the moisture column. The inputs carry more decimals than the columns show, so
  // rounding is checked too: 123.44 gives 123.4, 0.456 gives 0.46 and 12.34 gives 12.3.
  ESCREV(rt, 2, {9, 28, 12, 123.44f, 0.0f, 12.5f, 100.0f, 0.456f, 12.34f});
  EXPECT_EQ(records(), std::vector<std::string>{"  9ª rega 28/12     123.4      0.0     12.5      "
                                                " 0.46      12.5      12.3"});
  ESCREV(rt, 3, {12, 1, 3, 10.0f, 0.0f, 30.0f, 60.0f, 0.75f, 20.0f});
  EXPECT_EQ(records(), std::vector<std::string>{" 12ª rega  1/ 3      10.0      0.0     30.0      "
                                                " 0.75      50.0      20.0"});
}

TEST_F(ReportLines, HeaderRepeatedBeforeLines16_31And46) {
  const auto line = [](int32_t n) {
    // Pads to two characters only, which is enough for the numbers used here, up to 61.
    const std::string number = (n < 10 ? " " : "") + std::to_string(n);
    return " " + number + "ª rega  6/ 1      15.0      0.0     42.5       1.00      85.0";
  };
  for (int32_t n : {15, 16, 17, 31, 46, 61})
    ESCREV(rt, 2, {n, 6, 1, 15.0f, 0.0f, 42.5f, 50.0f, 1.0f, 18.5f});
  const std::string moisture = "      18.5";
  const std::vector<std::string> header = join({kFiveEmpty, kCalendarTitle, calendarHeader(2)});
  EXPECT_EQ(records(), join({{line(15) + moisture}, header, {line(16) + moisture, line(17) + moisture},
                             header, {line(31) + moisture}, header,
                             {line(46) + moisture, line(61) + moisture}}));
}

TEST_F(ReportLines, IrrigationNumbersFrom100) {
  ESCREV(rt, 1, {100, 6, 1, 15.0f, 0.0f, 42.5f, 50.0f, 1.0f, 0.0f});
  ESCREV(rt, 1, {349, 6, 1, 15.0f, 0.0f, 42.5f, 50.0f, 1.0f, 0.0f});
  EXPECT_EQ(records(), (std::vector<std::string>{
                           "100ª rega  6/ 1      15.0      0.0     42.5       1.00      85.0",
                           "349ª rega  6/ 1      15.0      0.0     42.5       1.00      85.0"}));
}

}  // namespace
}  // namespace zorval
