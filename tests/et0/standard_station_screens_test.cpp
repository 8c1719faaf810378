/*
 * Drives the two standard station screens, the form that creates a station file and the display of
 * an existing one, through a scripted frame of typed replies and clicks. Events are queued first,
 * then the screen runs until it returns or asks for input the script no longer has, which throws
 * ScriptExhausted. That stop is a tool here: the screen stays as it stood, so a test can read the
 * prompt, rows and colours it was waiting on. The fixtures add the folder for the files and keep
 * the screens' output arguments between calls.
 */
#include "et0/standard_station_screens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "column_station_fixture.h"
#include "common/units.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

// The expected texts are spelled out in full, outer blanks included. The trailing blank of a
// prompt matters: the tests work out the cursor column from the length of the string.
const std::string kCodeTitle = " INDIQUE O CODIGO PARA O FICHEIRO CARACTERÍSTICO DA ESTAÇÃO METEOROLÓGICA (*_EVS):";
const std::string kFormTitle =
    " CRIAÇÃO DO FICHEIRO DA ESTACAO METEOROLÓGICA (escreva 0 para voltar ao dado anterior)";
const std::string kTitlePrompt = " 1ª linha para caracterizar estação. <Enter> para ficar linha em branco";
const std::string kTmaxFilePrompt = " Nome do ficheiro com Tmax ======================> ";
const std::string kTminFilePrompt = " Nome do ficheiro com Tmin ======================> ";
const std::string kHumMaxFilePrompt = " Nome do ficheiro com HRmax (\"n\" se não houver)==> ";
const std::string kHumMinFilePrompt = " Nome do ficheiro com HRmin (\"n\" se não houver)==> ";
const std::string kWindFilePrompt = " Nome do ficheiro com Vento (\"n\" se não houver)==> ";
const std::string kRadiationFilePrompt = " Nome do ficheiro com Radiac (\"n\" se não houver)=> ";
const std::string kStandardLatitudePrompt = " Latitude (graus decimal) ====> ";
const std::string kStandardAltitudePrompt = " Altitude (m)=================> ";
const std::string kStandardAnemometerPrompt = " Altura do anemómetro (m) ====> ";
const std::string kStandardKrsPrompt = " Coef. Hargreaves 0.16-0.19 ==> ";
const std::string kCodeLine = " Nome do ficheiro a criar, com formato ZORVAL, com os valores da ET0";
const std::string kCodePrompt = " ===========================> ";
const std::string kStationPrompt = "Estação met. (ETo) ==> ";

// The closing question stands on row 25 after the form and on row 20 after the display, so a
// scripted click must name the row of the screen under test.
constexpr int kStandardCreatedQuestionRow = 25;
constexpr int kStandardShownQuestionRow = 20;
constexpr int kYes = 7;  // within "<SIM>", characters 6 to 10
constexpr int kNo = 43;  // within "<NÃO>", characters 42 to 46
constexpr int kOverwriteRow = 28;  // the question whether to write over a file
constexpr int kOverwriteYes = 12;
constexpr int kOverwriteNo = 60;

// The station of Évora: title, names, 38,57 N, 309 m, anemometer at 2 m,
// kRs 0,17, ET0 code "evora".
const std::vector<std::string> kTitleAndNames = {"Estação de Évora", "ev_tmax", "ev_tmin.txt", "ev_hr",
                                                 "n",                "ev_vento", "n"};
// Thirteen replies in the order the form asks: station code, title, six file names, four numbers,
// ET0 code. Some names come without extension and the numbers use a decimal comma, so the run also
// covers ".txt" being added and the comma being read.
const std::vector<std::string> kEvoraReplies =
    std::vector<std::string>{"evora"} + kTitleAndNames + std::vector<std::string>{"38,57", "309", "2", "0,17", "evora"};

// NOMEST, CODEST and ITFLAG are the arguments the screen fills in. ITFLAG starts at -1, which is
// neither answer, so a 0 or 1 found later was set by the screen.
class StandardStationCreation : public ColumnStationFolder {
 protected:
  std::string NOMEST, CODEST;
  int32_t ITFLAG = -1;
  std::string dryReason;

  // Only queues the replies; nothing reads them until the screen runs.
  void typeAll(const std::vector<std::string>& replies) {
    for (const std::string& r : replies) frame_.type(r);
  }
  // Runs the screen: true when it returned, false when the script ran dry.
  bool run() {
    try {
      CRIA_FICHEIRO_ESTACAO_STANDARD(rt_, NOMEST, CODEST, ITFLAG);
      return true;
    } catch (const ScriptExhausted& e) {
      // The text tells what the screen was asking for, "a typed line" or "a click", which
      // separates a form still asking from one that reached its closing question. A later run that
      // returns leaves the old text in place.
      dryReason = e.what();
      return false;
    }
  }
  // The prompt the screen waits on once the replies ran out, and the row above it.
  std::string waitingPrompt() {
    // Runs the screen itself, so queue the replies first and don't call run() for the same script.
    // The check on the reason rejects a stop at a question that wants a click, where the cursor
    // row would not be a prompt.
    EXPECT_FALSE(run());
    EXPECT_NE(dryReason.find("a typed line"), std::string::npos) << dryReason;
    return row(frame_.textPosition().row);
  }
  // Reads the cursor left by the stopped run, so it has a meaning only after waitingPrompt().
  std::string rowAbovePrompt() const { return row(frame_.textPosition().row - 1); }
};

// With nothing queued the screen stops at its first read, which shows the opening layout: row 1
// blank, title on row 2, prompt on row 3.
TEST_F(StandardStationCreation, AsksTheCodeUnderTheRedTitle) {
  EXPECT_FALSE(run());
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), kCodeTitle);
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 2), kRed);
  EXPECT_EQ(row(3), trimmed(kStationPrompt));
  EXPECT_EQ(frame_.textPosition().row, 3);
  // The row is compared without its trailing blank, but the cursor stands after it. The length of
  // the whole prompt plus one therefore also proves that the blank was written.
  EXPECT_EQ(frame_.textPosition().col, static_cast<int>(kStationPrompt.size()) + 1);
}

// The thirteen replies answer every prompt and no click is queued, so the run stops at the closing
// question with the whole form still on the screen. Names are echoed as typed, "ev_tmax" without
// its ".txt", although the file gets the completed name.
TEST_F(StandardStationCreation, TheWholeFormBeforeTheClosingQuestion) {
  typeAll(kEvoraReplies);
  EXPECT_FALSE(run());
  EXPECT_NE(dryReason.find("a click"), std::string::npos) << dryReason;
  const std::vector<std::string> form = {
      kFormTitle,
      " evora_EVS.txt",
      "",
      kTitlePrompt,
      " ====> Estação de Évora",
      kTmaxFilePrompt + "ev_tmax",
      kTminFilePrompt + "ev_tmin.txt",
      kHumMaxFilePrompt + "ev_hr",
      kHumMinFilePrompt + "n",
      kWindFilePrompt + "ev_vento",
      kRadiationFilePrompt + "n",
      kStandardLatitudePrompt + "38,57",
      kStandardAltitudePrompt + "309",
      kStandardAnemometerPrompt + "2",
      kStandardKrsPrompt + "0,17",
      kCodeLine,
      kCodePrompt + "evora",
  };
  for (std::size_t i = 0; i < form.size(); ++i) EXPECT_EQ(row(1 + static_cast<int>(i)), form[i]) << "row " << 1 + i;
  // Column 2 is the first letter of these titles, because column 1 holds their leading blank.
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 2), kRed);
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 2), kRed);
  EXPECT_EQ(row(kStandardCreatedQuestionRow), "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para gravar e voltar");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, kStandardCreatedQuestionRow, 6), kBlue);
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, kStandardCreatedQuestionRow, 42), kBlue);
  // Column 41 is the blank just before "<NÃO>", so the blue must begin exactly at the answer and
  // not spill into the question.
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, kStandardCreatedQuestionRow, 41), kBlack);
  // The file is written before the question is asked.
  EXPECT_EQ(records("evora_EVS.txt"), kEvoraRecords);
}

// The answer decides ITFLAG alone, 1 to go on to the ET0 and 0 to go back. The file and both
// returned names must be the same in the two cases.
TEST_F(StandardStationCreation, WritesTheStationWhateverTheAnswer) {
  struct Case {
    int column;
    int32_t ITFLAG;
  };
  for (const Case c : {Case{kYes, 1}, Case{kNo, 0}}) {
    // The first pass leaves its file behind. If it stayed, the second would meet the question
    // about writing over it, for which no click is queued.
    std::filesystem::remove(dir_ / "evora_EVS.txt");
    typeAll(kEvoraReplies);
    frame_.click(kStandardCreatedQuestionRow, c.column);
    ASSERT_TRUE(run()) << dryReason;
    EXPECT_EQ(ITFLAG, c.ITFLAG);
    EXPECT_EQ(NOMEST, padded("evora_EVS.txt", 104));
    EXPECT_EQ(CODEST, padded("evora", 98));
    EXPECT_EQ(records("evora_EVS.txt"), kEvoraRecords);
  }
}

// Replies after the station code, and the prompt the form then waits on.
struct PromptCase {
  const char* what;
  std::vector<std::string> replies;
  // The full prompt with its trailing blank, since the cursor column is checked against its
  // length.
  std::string prompt;
};

// Each case types a path through the form and lets the script run dry; the prompt then waiting
// shows what the last reply did. A refused value leaves the same prompt, an accepted one moves to
// the next that applies, and 0 goes back to the previous one that applies.
TEST_F(StandardStationCreation, WhereEachReplyLeadsTheForm) {
  const std::vector<std::string> names = kTitleAndNames;
  // The seven replies are title, Tmax, Tmin, HRmax, HRmin, wind and radiation. These lists differ
  // in the last two, which decide whether the anemometer height and kRs are asked.
  const std::vector<std::string> withRadiation = {"t", "ev_tmax", "ev_tmin", "ev_hr", "n", "ev_vento", "ev_rad"};
  const std::vector<std::string> radiationNoWind = {"t", "ev_tmax", "ev_tmin", "ev_hr", "n", "n", "ev_rad"};
  // The capital "N" must count as no file, just as "n" does.
  const std::vector<std::string> noWind = {"t", "ev_tmax", "ev_tmin", "ev_hr", "n", "N", "n"};
  // The limit is 80 characters after the extension is added. A bare name of 80 would become 84 and
  // is refused, one of 76 becomes exactly 80 and fits, and 76 with ".txt" already typed is also 80
  // and gets nothing more.
  const std::string name81(81, 'a');
  const std::string name80(80, 'a');
  const std::string name76(76, 'a');
  using V = std::vector<std::string>;
  // Zero is the way back and not a value, even at the altitude, where 0 m lies inside the range;
  // "0,0" counts too, so the number is compared and not the text. Going back skips the same
  // prompts as going forward: without a wind file, 0 at kRs lands on the altitude. The title is
  // the exception, where "0" is taken as text.
  const PromptCase cases[] = {
      // Ranges
      {"latitude 75", names + V{"75"}, kStandardLatitudePrompt},
      {"latitude -70,01", names + V{"-70,01"}, kStandardLatitudePrompt},
      {"latitude 70", names + V{"70"}, kStandardAltitudePrompt},
      {"latitude -70", names + V{"-70"}, kStandardAltitudePrompt},
      {"latitude not a number", names + V{"38,5N"}, kStandardLatitudePrompt},
      {"latitude blank", names + V{""}, kStandardLatitudePrompt},
      // The altitudes of every station: from the Dead Sea's shore (-430 m)
      // to 10000 m, as the computation takes them.
      {"altitude -500,5", names + V{"38,5", "-500,5"}, kStandardAltitudePrompt},
      {"altitude -430", names + V{"38,5", "-430"}, kStandardAnemometerPrompt},
      {"altitude -100", names + V{"38,5", "-100"}, kStandardAnemometerPrompt},
      {"altitude 10000,5", names + V{"38,5", "10000,5"}, kStandardAltitudePrompt},
      {"altitude too wide for its record", names + V{"38,5", "100000"}, kStandardAltitudePrompt},
      // The one range of every anemometer, 0.5 to 200 m.
      {"anemometer 0,09", names + V{"38,5", "309", "0,09"}, kStandardAnemometerPrompt},
      {"anemometer 0,17", names + V{"38,5", "309", "0,17"}, kStandardAnemometerPrompt},
      {"anemometer 0,3", names + V{"38,5", "309", "0,3"}, kStandardAnemometerPrompt},
      {"anemometer 0,5", names + V{"38,5", "309", "0,5"}, kStandardKrsPrompt},
      {"anemometer 200", names + V{"38,5", "309", "200"}, kStandardKrsPrompt},
      {"anemometer 200,5", names + V{"38,5", "309", "200,5"}, kStandardAnemometerPrompt},
      {"kRs 0,15", names + V{"38,5", "309", "2", "0,15"}, kStandardKrsPrompt},
      {"kRs 0,2", names + V{"38,5", "309", "2", "0,2"}, kStandardKrsPrompt},
      {"kRs 0.16", names + V{"38,5", "309", "2", "0.16"}, kCodePrompt},
      {"kRs 0,19", names + V{"38,5", "309", "2", "0,19"}, kCodePrompt},
      // Prompts passed over
      {"no wind file: no anemometer", noWind + V{"38,5", "309"}, kStandardKrsPrompt},
      {"a radiation file: no kRs", withRadiation + V{"38,5", "309", "2"}, kCodePrompt},
      {"radiation, no wind: the code after the altitude", radiationNoWind + V{"38,5", "309"}, kCodePrompt},
      // The way back
      {"0 at the code, no radiation file", names + V{"38,5", "309", "2", "0,17", "0"}, kStandardKrsPrompt},
      {"0 at the code, radiation and wind files", withRadiation + V{"38,5", "309", "2", "0"},
       kStandardAnemometerPrompt},
      {"0 at the code, radiation, no wind", radiationNoWind + V{"38,5", "309", "0"}, kStandardAltitudePrompt},
      {"0 at kRs", names + V{"38,5", "309", "2", "0"}, kStandardAnemometerPrompt},
      {"0 at kRs without a wind file", noWind + V{"38,5", "309", "0"}, kStandardAltitudePrompt},
      {"0 at the anemometer", names + V{"38,5", "309", "0"}, kStandardAltitudePrompt},
      {"0,0 at the altitude", names + V{"38,5", "0,0"}, kStandardLatitudePrompt},
      {"0 at the latitude", names + V{"0"}, kRadiationFilePrompt},
      {"0 at the radiation name", V{"t", "a", "b", "c", "d", "e", "0"}, kWindFilePrompt},
      {"0 at the Tmin name", V{"t", "a", "0"}, kTmaxFilePrompt},
      {"0 at the first name", V{"t", "0"}, kTmaxFilePrompt},
      {"twice back to the first name", V{"t", "a", "0", "0"}, kTmaxFilePrompt},
      {"0 as the title is a title", V{"0"}, kTmaxFilePrompt},
      {"a blank title", V{""}, kTmaxFilePrompt},
      // Replies that do not fit
      {"a title of 81 characters", V{name81}, " ====> "},
      {"a name of 81 characters", V{"t", name81}, kTmaxFilePrompt},
      {"a name of 80 characters without its .txt", V{"t", name80}, kTmaxFilePrompt},
      {"a name of 76 characters with its .txt", V{"t", name76}, kTminFilePrompt},
      {"a name of 80 characters with a point", V{"t", name76 + ".txt"}, kTminFilePrompt},
      {"a blank name", V{"t", "ev_tmax", "   "}, kTminFilePrompt},
      {"a blank ET0 code", names + V{"38,5", "309", "2", "0,17", ""}, kCodePrompt},
      {"an ET0 code of 81 characters", names + V{"38,5", "309", "2", "0,17", name81}, kCodePrompt},
      // Codes that would name a file outside the data folder
      {"an ET0 code /etc/passwd", names + V{"38,5", "309", "2", "0,17", "/etc/passwd"}, kCodePrompt},
      {"an ET0 code ../fora/ec", names + V{"38,5", "309", "2", "0,17", "../fora/ec"}, kCodePrompt},
      {"an ET0 code with a backslash", names + V{"38,5", "309", "2", "0,17", "fora\\ec"}, kCodePrompt},
      {"an ET0 code ..", names + V{"38,5", "309", "2", "0,17", ".."}, kCodePrompt},
  };
  for (const PromptCase& c : cases) {
    // A new frame for each case, so that neither the rows nor the cursor of the case before can
    // pass for this one's.
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type("evora");
    for (const std::string& r : c.replies) frame.type(r);
    std::string reason;
    try {
      CRIA_FICHEIRO_ESTACAO_STANDARD(rt, NOMEST, CODEST, ITFLAG);
      // Each case is meant to stop short of the end. If the form returns there is no waiting
      // prompt to compare, so the failure is noted and the next case runs.
      ADD_FAILURE() << c.what << ": the form ended";
      continue;
    } catch (const ScriptExhausted& e) {
      reason = e.what();
    }
    // Guards the two checks below: had the form stopped at a question wanting a click, the cursor
    // would say nothing about a prompt.
    EXPECT_NE(reason.find("a typed line"), std::string::npos) << c.what << ": " << reason;
    EXPECT_EQ(frame.rowText(kScreenWindow, frame.textPosition().row), trimmed(c.prompt)) << c.what;
    EXPECT_EQ(frame.textPosition().col, static_cast<int>(c.prompt.size()) + 1) << c.what;
  }
  EXPECT_FALSE(exists("evora_EVS.txt"));  // nothing is written before the form ends
}

// Nothing stands before the first name that 0 could return to, so the same prompt comes again. The
// prompt alone could not tell this from a 0 still unread; the row above, with its echoed 0, does.
TEST_F(StandardStationCreation, TheFirstNamePromptIsAskedAgainBelowItself) {
  typeAll({"evora", "t", "0"});
  EXPECT_EQ(waitingPrompt(), trimmed(kTmaxFilePrompt));
  EXPECT_EQ(rowAbovePrompt(), kTmaxFilePrompt + "0");
}

// Looks at what the replies become in the file: numbers with a decimal point in eight columns,
// names padded to 80, and default values where a prompt was passed over, 2.00 for the anemometer
// and 0.170 for kRs.
TEST_F(StandardStationCreation, RecordsOfTheRepliesTheFormTakes) {
  struct RecordCase {
    const char* what;
    std::vector<std::string> replies;  // after the station code, up to the ET0 code
    // Record numbers count from 1, as lines of the file do; the comparison subtracts 1 to index
    // the vector.
    std::vector<std::pair<std::size_t, std::string>> records;  // record number, text
  };
  using V = std::vector<std::string>;
  // In the two cases that go back, five zeros undo five prompts. In the first they pass kRs,
  // anemometer, altitude, latitude and radiation, and land on the wind name. Answering "n" there
  // drops the 10 m typed before, so record 16 must hold 2.00. In the second they start at the ET0
  // code and land on the radiation name; the new file drops the 0.16 and record 18 holds 0.170.
  const RecordCase cases[] = {
      {"no wind file: anemometer 2.00",
       V{"", "ev_tmax", "n", "ev_hr", "ev_hrmin.dat", "n", "n", "-8,25", "-100", "0,18", "sul"},
       {{1, padded("", 80)},
        {4, padded("n", 80)},
        {6, padded("ev_hrmin.dat", 80)},
        {7, padded("n", 80)},
        {12, "   -8.25"},
        {14, " -100.00"},
        {16, "    2.00"},
        {18, "   0.180"}}},
      {"a radiation file: kRs 0.170",
       V{"t", "a", "b", "c", "d", "e", "ev_rad", "38.5", "120", "10", "sul"},
       {{8, padded("ev_rad.txt", 80)}, {12, "   38.50"}, {14, "  120.00"}, {16, "   10.00"}, {18, "   0.170"}}},
      {"values refused and then given",
       V{"t", "a", "b", "c", "d", "e", "n", "75", "38,5", "309", "0,09", "0,5", "0,25", "0,16", "sul"},
       {{12, "   38.50"}, {16, "    0.50"}, {18, "   0.160"}}},
      {"back to the wind name, now without a file: the height typed before is dropped",
       V{"t", "a", "b", "c", "d", "e", "n", "38,5", "309", "10", "0", "0", "0", "0", "0", "n", "n", "38,5", "309",
         "0,19", "sul"},
       {{7, padded("n", 80)}, {16, "    2.00"}, {18, "   0.190"}}},
      {"back to the radiation name, now with a file: the kRs typed before is dropped",
       V{"t", "a", "b", "c", "d", "e", "n", "38,5", "309", "10", "0,16", "0", "0", "0", "0", "0", "rad.dat", "38,5",
         "309", "10", "sul.x"},
       {{8, padded("rad.dat", 80)}, {10, padded("sul.x", 80)}, {18, "   0.170"}}},
  };
  for (const RecordCase& c : cases) {
    // The cases write the same station, and a file left by the one before would bring up the
    // question about writing over it.
    std::filesystem::remove(dir_ / "sul_EVS.txt");
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type("sul");
    for (const std::string& r : c.replies) frame.type(r);
    frame.click(kStandardCreatedQuestionRow, kYes);
    // Called without a catch on purpose: a case whose replies fall short throws out of the test
    // and fails it.
    CRIA_FICHEIRO_ESTACAO_STANDARD(rt, NOMEST, CODEST, ITFLAG);
    EXPECT_EQ(ITFLAG, 1) << c.what;
    const std::vector<std::string> r = records("sul_EVS.txt");
    // Must come before the lookups below, which index up to record 18 without a check of their
    // own.
    ASSERT_EQ(r.size(), 18u) << c.what;
    for (const auto& [number, text] : c.records) EXPECT_EQ(r[number - 1], text) << c.what << ", record " << number;
  }
}

// The reply with blanks around it shows that the code is trimmed before it is compared. The screen
// has to return without asking anything more, since no other event is queued.
TEST_F(StandardStationCreation, ZeroOrMinusNinetyNineAtTheCodeLeaveWithoutAFile) {
  for (const char* reply : {"0", "-99", " -99 "}) {
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type(reply);
    // Reset for each reply, or the 0 left by the one before would satisfy the check.
    ITFLAG = -1;
    CRIA_FICHEIRO_ESTACAO_STANDARD(rt, NOMEST, CODEST, ITFLAG);
    EXPECT_EQ(ITFLAG, 0) << reply;
  }
  // Looks at the whole folder and not at one name, so a file made from the reply itself, such as
  // one beginning with "0" or "-99", would be caught too.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The reason must stand directly above the prompt asked again. It shows the value as it was read,
// so the typed "0,3" appears as 0.3.
TEST_F(StandardStationCreation, AnAnemometerOutsideItsRangeIsRefusedWithItsReason) {
  typeAll(std::vector<std::string>{"sul"} + kTitleAndNames + std::vector<std::string>{"38,5", "309", "0,3"});
  EXPECT_EQ(waitingPrompt(), trimmed(kStandardAnemometerPrompt));
  EXPECT_EQ(rowAbovePrompt(), " Altura do anemómetro = 0.3 m fora de 0.5 a 200 m: o vento a 2 m não se deduz");
}

// The message takes two lines, the rule and then the code as typed. The refusal comes at the last
// prompt of the form, so the station file must still not exist.
TEST_F(StandardStationCreation, AnEt0CodeLeavingTheFolderIsRefusedWithItsMessage) {
  typeAll(std::vector<std::string>{"sul"} + kTitleAndNames +
          std::vector<std::string>{"38,5", "309", "2", "0,17", "../fora/ec"});
  EXPECT_EQ(waitingPrompt(), trimmed(kCodePrompt));
  EXPECT_TRUE(showsLine(" ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":"));
  EXPECT_TRUE(showsLine(" ../fora/ec"));
  EXPECT_FALSE(exists("sul_EVS.txt"));
}

// A refusal must leave nothing of the refused code behind. The first "sul" names the station file;
// the last one is the ET0 code and goes into record 10, which is r[9].
TEST_F(StandardStationCreation, AfterARefusedEt0CodeTheCodeTypedNextIsWritten) {
  typeAll(std::vector<std::string>{"sul"} + kTitleAndNames +
          std::vector<std::string>{"38,5", "309", "2", "0,17", "/etc/passwd", "sul"});
  frame_.click(kStandardCreatedQuestionRow, kYes);
  ASSERT_TRUE(run()) << dryReason;
  EXPECT_EQ(ITFLAG, 1);
  const std::vector<std::string> r = records("sul_EVS.txt");
  ASSERT_EQ(r.size(), 18u);
  EXPECT_EQ(r[9], padded("sul", 80));
}

TEST_F(StandardStationCreation, ABlankCodeIsAskedAgain) {
  typeAll({""});
  EXPECT_EQ(waitingPrompt(), trimmed(kStationPrompt));
  EXPECT_EQ(row(2), kCodeTitle);
}

// The two answers use separate frames, because the first run stops at the code prompt and leaves
// its screen there. The old content is three short records, which shows that the existing file
// need not be a complete station for the question to be asked.
TEST_F(StandardStationCreation, AnExistingStationIsWrittenOverOnlyWhenTheUserSaysSo) {
  const std::vector<std::string> old = {"estação antiga", "==", "x.txt"};
  writeFile("evora_EVS.txt", old);
  // <NÃO>: the code is asked again and the file is untouched.
  typeAll({"evora"});
  frame_.click(kOverwriteRow, kOverwriteNo);
  EXPECT_EQ(waitingPrompt(), trimmed(kStationPrompt));
  EXPECT_EQ(row(2), kCodeTitle);
  EXPECT_EQ(records("evora_EVS.txt"), old);

  // <SIM>: the form, and the file written over.
  ScriptFrame frame;
  Runtime rt(frame);
  frame.type("evora");
  frame.click(kOverwriteRow, kOverwriteYes);
  // Starts at 1 because the station code, the first reply, is already queued ahead of the click on
  // the question.
  for (std::size_t i = 1; i < kEvoraReplies.size(); ++i) frame.type(kEvoraReplies[i]);
  frame.click(kStandardCreatedQuestionRow, kNo);
  CRIA_FICHEIRO_ESTACAO_STANDARD(rt, NOMEST, CODEST, ITFLAG);
  EXPECT_EQ(ITFLAG, 0);
  EXPECT_EQ(records("evora_EVS.txt"), kEvoraRecords);
}

// Agreeing to write over the file must not touch it yet. The script runs dry at the altitude,
// which stands for a user who leaves halfway, and the old station has to survive.
TEST_F(StandardStationCreation, LeavingTheFormMidwayKeepsTheOldStationByteForByte) {
  const std::vector<std::string> old = {"Estação antiga", "==", "velho_tmax.txt", "n", "n", "n", "n", "n", "==",
                                        "velho", "==", "   40.00", "==", "  100.00", "==", "    2.00"};
  writeFile("evora_EVS.txt", old);
  auto bytes = [this] {
    // Read in binary as one string, so that a change in line ends would count as a difference as
    // well.
    std::ifstream in(dir_ / "evora_EVS.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string before = bytes();
  typeAll({"evora"});
  frame_.click(kOverwriteRow, kOverwriteYes);
  typeAll({"novo", "ev_tmax", "ev_tmin", "n", "n", "n", "n", "38,5"});
  EXPECT_EQ(waitingPrompt(), trimmed(kStandardAltitudePrompt));
  EXPECT_EQ(bytes(), before);
  // The exception cuts the screen short, so a unit opened before the form was complete could be
  // left open here.
  EXPECT_FALSE(rt_.units.isOpen(19));
}

// "?" at the code prompt gives a list and then the prompt again. The names are searched for
// anywhere in a line, so the test doesn't depend on how the list is laid out.
TEST_F(StandardStationCreation, QuestionMarkListsTheStationFiles) {
  writeFile("beja_EVS.txt", {"x"});
  writeFile("mora_EVS.txt", {"x"});
  writeFile("elvas_EVC.txt", {"x"});
  typeAll({"?"});
  EXPECT_EQ(waitingPrompt(), trimmed(kStationPrompt));
  bool beja = false, mora = false, elvas = false;
  for (const std::string& l : lines()) {
    beja = beja || l.find("beja") != std::string::npos;
    mora = mora || l.find("mora") != std::string::npos;
    elvas = elvas || l.find("elvas") != std::string::npos;
  }
  EXPECT_TRUE(beja);
  EXPECT_TRUE(mora);
  EXPECT_FALSE(elvas);  // a column station is of another type
}

TEST_F(StandardStationCreation, AStationThatCannotBeWrittenIsSaidAndNotTakenOn) {
  // A folder stands where the file would go (not a file, so nothing asks to write over it).
  std::filesystem::create_directory(dir_ / "evora_EVS.txt");
  // The full set of replies brings the form to the point where it writes. The one click queued is
  // for the pause after the message; the closing question is not answered, because the screen must
  // return with ITFLAG 0 without it.
  typeAll(kEvoraReplies);
  frame_.click(10, 10);  // the pause after the message
  ASSERT_TRUE(run()) << dryReason;
  EXPECT_EQ(ITFLAG, 0);
  EXPECT_TRUE(showsLine(" ERRO ! Não foi possível escrever o ficheiro:"));
  EXPECT_TRUE(showsLine(" evora_EVS.txt"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "evora_EVS.txt"));
}

// --- The display ------------------------------------------------------------------

class StandardStationDisplay : public ColumnStationFolder {
 protected:
  int32_t INFLAG = -1;
  // Shows the file and answers the question; false when the script ran dry.
  bool show(const std::string& name) {
    // Returns false when the display waits for an answer that isn't queued, which leaves the
    // station on the screen to be read. With a click queued it returns true and INFLAG holds the
    // answer.
    try {
      MOSTRA_FIC_EST_STANDARD(rt_, name, INFLAG);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  // The rows from the title of the station down, up to the question.
  std::vector<std::string> stationRows() const {
    std::vector<std::string> out;
    // Row 4 is the title of the station, below the heading, the file name and a blank row. Blank
    // rows at the end are dropped, while the one after the title stays and is part of what is
    // compared.
    for (int r = 4; r < kStandardShownQuestionRow; ++r) out.push_back(row(r));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
};

// The file names no HRmin, so its one humidity file is labelled HRmed. The numbers are shown with
// two decimals, whatever their records hold: a kRs of 0.170 appears as 0.17.
TEST_F(StandardStationDisplay, ShowsTheStationAndAsksWhetherToGoOn) {
  writeFile("evora_EVS.txt", kEvoraRecords);
  EXPECT_FALSE(show("evora_EVS.txt"));  // waits on the question
  EXPECT_EQ(row(1), "DADOS INCLUÍDOS NO FICHEIRO DA ESTAÇÃO METEOROLÓGICA:");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 1), kRed);
  EXPECT_EQ(row(2), "evora_EVS.txt");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 1), kRed);
  EXPECT_EQ(row(3), "");
  const std::vector<std::string> expected = {
      " Estação de Évora",
      "",
      " Ficheiro Tmax ===> ev_tmax.txt",
      " Ficheiro Tmin ===> ev_tmin.txt",
      " Ficheiro HRmed ==> ev_hr.txt",
      " Ficheiro Vento ==> ev_vento.txt",
      " Ficheiro Radiac => n",
      " Código Fic. ETo => evora",
      " Latitude ========>  38.57",
      " Altitude ========>  309.00",
      " Alt. Anemómetro =>   2.00",
      " Coefic. Hargreav >   0.17",
  };
  EXPECT_EQ(stationRows(), expected);
  EXPECT_EQ(row(kStandardShownQuestionRow), "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para voltar");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, kStandardShownQuestionRow, 42), kBlue);
}

TEST_F(StandardStationDisplay, TheAnswerGivesInflagAndClearsTheWindow) {
  writeFile("evora_EVS.txt", kEvoraRecords);
  struct Case {
    int column;
    int32_t INFLAG;
  };
  for (const Case c : {Case{kYes, 1}, Case{kNo, 0}}) {
    // Queued before the display runs, as the question is answered from the script. The columns are
    // those of the form's question, since both begin with the same words.
    frame_.click(kStandardShownQuestionRow, c.column);
    INFLAG = -1;
    ASSERT_TRUE(show("evora_EVS.txt"));
    EXPECT_EQ(INFLAG, c.INFLAG);
    EXPECT_TRUE(lines().empty());
  }
}

// Humidity, wind and radiation lines go together: when none names a file they are all left out,
// and one file is enough to show them, with "n" for the others. HRmin decides the humidity labels:
// if it names a file there are two lines, HRmax and HRmin, otherwise a single HRmed.
TEST_F(StandardStationDisplay, WhichFileLinesAreShown) {
  struct Case {
    const char* what;
    std::vector<const char*> names;  // records 3 to 8
    std::vector<std::string> shown;  // lines between Tmin and the code
  };
  const Case cases[] = {
      {"humidity, wind and radiation all n", {"tx.txt", "tn.txt", "n", "N", "n", "n"}, {}},
      {"Tmin n too", {"tm.txt", "n", "n", "n", "n", "n"}, {}},
      {"maximum and minimum humidity",
       {"tx.txt", "tn.txt", "hx.txt", "hn.txt", "n", "n"},
       {" Ficheiro HRmax ==> hx.txt", " Ficheiro HRmin ==> hn.txt", " Ficheiro Vento ==> n",
        " Ficheiro Radiac => n"}},
      {"only a radiation file",
       {"tx.txt", "tn.txt", "n", "n", "n", "rad.txt"},
       {" Ficheiro HRmed ==> n", " Ficheiro Vento ==> n", " Ficheiro Radiac => rad.txt"}},
      {"only HRmin named",
       {"tx.txt", "tn.txt", "n", "hn.txt", "n", "n"},
       {" Ficheiro HRmax ==> n", " Ficheiro HRmin ==> hn.txt", " Ficheiro Vento ==> n",
        " Ficheiro Radiac => n"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> r = kEvoraRecords;
    // Records 3 to 8 are indices 2 to 7: Tmax, Tmin, HRmax, HRmin, wind and radiation.
    for (std::size_t k = 0; k < 6; ++k) r[2 + k] = c.names[k];
    writeFile("sul_EVS.txt", r);
    ScriptFrame frame;
    Runtime rt(frame);
    EXPECT_THROW(MOSTRA_FIC_EST_STANDARD(rt, "sul_EVS.txt", INFLAG), ScriptExhausted);
    std::vector<std::string> between;
    int rowOf = 0;
    // The row of the Tmin line is looked up, so the test doesn't rely on its place on the screen.
    // That line is shown even when its name is "n".
    for (int k = 1; k <= kStandardShownQuestionRow; ++k)
      if (frame.rowText(kScreenWindow, k).rfind(" Ficheiro Tmin ===> ", 0) == 0) rowOf = k;
    ASSERT_GT(rowOf, 0) << c.what;
    EXPECT_EQ(frame.rowText(kScreenWindow, rowOf), std::string(" Ficheiro Tmin ===> ") + c.names[1]) << c.what;
    for (int k = rowOf + 1; frame.rowText(kScreenWindow, k).rfind(" Código Fic. ETo", 0) != 0; ++k) {
      // Ends the loop if the line with the ET0 code never appears; without it the search would run
      // on past the question.
      ASSERT_LT(k, kStandardShownQuestionRow) << c.what;
      between.push_back(frame.rowText(kScreenWindow, k));
    }
    EXPECT_EQ(between, c.shown) << c.what;
  }
}

// Where kRs comes from, in order: record 18 when it is there and not blank; otherwise record 16,
// if no wind or radiation file is named and its value can be a kRs; otherwise 0.17. The cases take
// 0.16 and 0.19 from record 16 but not 0.15.
TEST_F(StandardStationDisplay, TheCoefficientLine) {
  auto cut = [](std::size_t n) { return std::vector<std::string>(kEvoraRecords.begin(), kEvoraRecords.begin() + n); };
  struct Case {
    const char* what;
    std::vector<std::string> records;
    std::string line;
  };
  // Without a wind file, as a file whose anemometer record carries kRs is.
  auto withAnemometer = [&](const char* anemometer, const char* radiation, std::size_t n) {
    // Record 16 is written below at index 15, so n must be at least 16.
    std::vector<std::string> r = cut(n);
    r[15] = anemometer;
    r[7] = radiation;
    r[6] = padded("n", 80);
    return r;
  };
  // A wind file makes record 16 a real height. At 0.18 it would pass as a kRs by its value, yet
  // 0.17 must be shown.
  std::vector<std::string> windHeight = withAnemometer("0.18", "n", 16);
  windHeight[6] = padded("ev_vento.txt", 80);
  // 0.25 is more than the form would accept, but the display shows what the file says and doesn't
  // put a default in its place.
  std::vector<std::string> outOfRange = kEvoraRecords;
  outOfRange[17] = "   0.250";
  std::vector<std::string> blankKrs = withAnemometer("    0.18", "n", 18);
  // A blank record 18 counts as absent, so the 0.18 of record 16 is used and not the default.
  blankKrs[17] = "";
  const Case cases[] = {
      {"16 records, anemometer 2", cut(16), " Coefic. Hargreav >   0.17"},
      {"16 records, anemometer carrying kRs", withAnemometer("    0.18", "n", 16), " Coefic. Hargreav >   0.18"},
      {"16 records, anemometer 0.16", withAnemometer("0.16", "N", 16), " Coefic. Hargreav >   0.16"},
      {"16 records, anemometer 0.15", withAnemometer("0.15", "n", 16), " Coefic. Hargreav >   0.17"},
      {"16 records, 0.18 with a radiation file", withAnemometer("0.18", "rad.txt", 16), " Coefic. Hargreav >   0.17"},
      {"17 records, anemometer 0.19", withAnemometer("0.19", "n", 17), " Coefic. Hargreav >   0.19"},
      {"16 records, a wind file at 0.18 m", windHeight, " Coefic. Hargreav >   0.17"},
      {"record 18 blank", blankKrs, " Coefic. Hargreav >   0.18"},
      {"18 records: the coefficient as written", outOfRange, " Coefic. Hargreav >   0.25"},
  };
  for (const Case& c : cases) {
    writeFile("sul_EVS.txt", c.records);
    ScriptFrame frame;
    Runtime rt(frame);
    EXPECT_THROW(MOSTRA_FIC_EST_STANDARD(rt, "sul_EVS.txt", INFLAG), ScriptExhausted);
    bool found = false;
    for (const std::string& l : frame.screenLines(kScreenWindow)) found = found || l == c.line;
    EXPECT_TRUE(found) << c.what;
    EXPECT_EQ(frame.rowText(kScreenWindow, kStandardShownQuestionRow),
              "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para voltar")
        << c.what;
  }
}

// Sixteen records are enough for the display, so 15 is the first length that fails. A blank
// altitude is an error, unlike a blank record 18, but text that isn't a number is an error in
// record 18 too.
TEST_F(StandardStationDisplay, AFileThatCannotBeReadShowsMessage920) {
  auto cut = [](std::size_t n) { return std::vector<std::string>(kEvoraRecords.begin(), kEvoraRecords.begin() + n); };
  auto with = [](std::size_t index, const std::string& text) {
    std::vector<std::string> r = kEvoraRecords;
    r[index] = text;
    return r;
  };
  struct Case {
    const char* what;
    std::vector<std::string> records;  // none: no file
  };
  const Case cases[] = {
      {"missing", {}},
      {"15 records", cut(15)},
      {"latitude not a number", with(11, "norte")},
      {"altitude blank", with(13, "   ")},
      {"kRs not a number", with(17, "k0.17")},
  };
  for (const Case& c : cases) {
    // The file of the case before must go first, or the case with no records would find one to
    // read.
    std::filesystem::remove(dir_ / "sul_EVS.txt");
    if (!c.records.empty()) writeFile("sul_EVS.txt", c.records);
    ScriptFrame frame;
    Runtime rt(frame);
    frame.click(10, 10);  // the pause
    INFLAG = -1;
    // Has to return by itself, with 0 in INFLAG: the one click queued is used up by the pause, and
    // the question whether to go on must not appear for a station that could not be read.
    MOSTRA_FIC_EST_STANDARD(rt, "sul_EVS.txt", INFLAG);
    EXPECT_EQ(INFLAG, 0) << c.what;
    EXPECT_EQ(frame.pendingEvents(), 0u) << c.what;  // the pause took its click
    EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO !! Na leitura do ficheiro que define a estação meteorológica"))
        << c.what;
    EXPECT_TRUE(frame.showsText(kScreenWindow, "sul_EVS.txt")) << c.what;
    EXPECT_FALSE(frame.showsText(kScreenWindow, "Clik <SIM>")) << c.what;
  }
}

}  // namespace
}  // namespace zorval
