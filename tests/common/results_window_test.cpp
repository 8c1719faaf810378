/*
 * Drives RESULTADOS against a scripted frame and checks how the records of a text unit end up as
 * graphic lines in a window. A test writes a file or a scratch unit, hands the unit to RESULTADOS
 * with a window unit, a title and a reopen flag, then reads back from the frame the texts, size,
 * title and scroll position. The fixture's frame and runtime carry state from one showing to the
 * next within a test, which is how window reuse, reopening and scrolling can be checked. Further
 * tests keep the report unit open for writing while it is shown and compare the finished file.
 */
#include "common/results_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/click_menus.h"
#include "common/runtime.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

constexpr int kReportWindowUnit = 93;
constexpr int kClimateWindowUnit = 97;

class ResultsWindowTest : public ::testing::Test {
 protected:
  // Must stay declared before rt, which is built from it: members are initialised in order of
  // declaration and destroyed in reverse.
  ScriptFrame frame;
  Runtime rt{frame};
  fs::path dir;

  void SetUp() override {
    // The process number keeps test programs running at the same time out of one another's files.
    // The folder is emptied before use because a run that ended without TearDown may have left
    // files under the same number.
    dir = fs::temp_directory_path() / ("zorval_results_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  // A file of n lines "linha 1", "linha 2", ...
  std::string writeLines(const std::string& name, int n) const {
    // Opening truncates, so a second call with the same name replaces the file, which is how a
    // test makes a file "grow". The stream is closed on return, so the caller can open the file at
    // once. With n = 0 the file exists and is empty.
    std::ofstream out(path(name), std::ios::binary);
    for (int i = 1; i <= n; ++i) out << "linha " << i << "\n";
    return path(name);
  }
  std::string contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Shows the file on unit 22 (opened, shown, closed) in window unit 93.
  void show(const std::string& file, int32_t reopen = 0, const std::string& title = "Resultados") {
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_EQ(rt.units.open(22, file, FileStatus::Old), IoStatus::Ok);
    RESULTADOS(rt, 22, kReportWindowUnit, title, reopen);
    rt.units.close(22);
  }
  int window(int unit) const { return rt.units.windowOfUnit(unit); }
  // Searches from the end because a window shown several times can have several entries; rfind
  // with position 0 matches only at the start of an entry. Gives an empty string when there is no
  // such entry.
  std::string lastConfig(int win) const {
    const auto& log = frame.graphicsLog(win);
    auto it = std::find_if(log.rbegin(), log.rend(), [](const std::string& e) { return e.rfind("config", 0) == 0; });
    return it == log.rend() ? std::string() : *it;
  }
};

}  // namespace

TEST_F(ResultsWindowTest, HeightFollowsTheNumberOfLines) {
  struct Case {
    int lines;
    const char* config;
  } cases[] = {
      {0, "config 740 x 420"},   // an empty file: a cleared window of the least height
      {27, "config 740 x 420"},  // 15 x 27 + 1 = 406: not above 420
      {28, "config 740 x 435"},  // 15 x 28 + 1 = 421: 15 x 28 + 15
      {30, "config 740 x 465"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The cases run in one fixture with reopen 0, so from the second on they also check that the
    // lines of the case before are gone.
    show(writeLines(std::string("f").append(std::to_string(c.lines)).append(".txt"), c.lines));
    EXPECT_EQ(lastConfig(window(kReportWindowUnit)), c.config);
    EXPECT_EQ(frame.graphicTexts(window(kReportWindowUnit)).size(), static_cast<std::size_t>(c.lines));
  }
}

TEST_F(ResultsWindowTest, DrawsEightyCharacterLinesFifteenPixelsApartInCourier) {
  // Four kinds of record in one file: ended by CR LF, longer than 80 characters, empty, and last
  // without a line end. The temporary stream closes at the end of the statement, before the file
  // is shown.
  std::ofstream(path("r.txt"), std::ios::binary) << "primeira\r\n" << std::string(100, 'x') << "\n\nquarta";
  show(path("r.txt"));
  const int win = window(kReportWindowUnit);
  const auto& texts = frame.graphicTexts(win);
  ASSERT_EQ(texts.size(), 4u);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, 1);
    EXPECT_EQ(texts[i].y, 15.0 * static_cast<double>(i + 1));
    EXPECT_EQ(texts[i].text.size(), 80u);
  }
  EXPECT_EQ(texts[0].text, fitField("primeira", 80));
  EXPECT_EQ(texts[1].text, std::string(80, 'x'));  // a record of 100 characters shows its first 80
  EXPECT_EQ(texts[2].text, std::string(80, ' '));
  EXPECT_EQ(texts[3].text, fitField("quarta", 80));
  const auto& log = frame.graphicsLog(win);
  EXPECT_NE(std::find(log.begin(), log.end(), "font t'Courier'h14w9'b'f"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "fill 0 0 border 0 0 255"), log.end());
  EXPECT_EQ(frame.windowTitle(win), "Resultados");
}

TEST_F(ResultsWindowTest, ALongFileShowsItsFirstTwoThousandLinesAndSaysSo) {
  show(writeLines("longo.txt", 2500));
  const int win = window(kReportWindowUnit);
  const auto& texts = frame.graphicTexts(win);
  ASSERT_EQ(texts.size(), 2001u);
  EXPECT_EQ(texts[1999].text, fitField("linha 2000", 80));
  EXPECT_NE(texts[2000].text.find("2000"), std::string::npos);
  EXPECT_EQ(texts[2000].y, 15.0 * 2001);
  EXPECT_EQ(lastConfig(win), "config 740 x 30030");  // 2001 lines: 15 x 2001 + 15
  EXPECT_EQ(rt.results.lines()(2000), fitField("linha 2000", 80));
}

TEST_F(ResultsWindowTest, AReusedWindowIsClearedAndKeepsItsFirstTitle) {
  show(writeLines("a.txt", 300), 0, "Resultados");
  const int win = window(kReportWindowUnit);
  // Going from 300 lines to 30 shows that the height also shrinks, from 15 x 300 + 15 = 4515 to
  // 465, and that no line of the longer file stays behind.
  show(writeLines("b.txt", 30), 0, "Outro titulo");
  EXPECT_EQ(window(kReportWindowUnit), win);
  EXPECT_EQ(frame.windowTitle(win), "Resultados");
  const auto& texts = frame.graphicTexts(win);
  ASSERT_EQ(texts.size(), 30u);
  EXPECT_EQ(texts.back().text, fitField("linha 30", 80));
  EXPECT_EQ(lastConfig(win), "config 740 x 465");
}

TEST_F(ResultsWindowTest, ReopenMakesANewWindowWithTheNewTitle) {
  const std::string file = writeLines("clima.txt", 3);
  ASSERT_EQ(rt.units.open(86, file, FileStatus::Old), IoStatus::Ok);
  RESULTADOS(rt, 86, kClimateWindowUnit, fitField("estacao_ET0.txt", 104), 1);
  const int first = window(kClimateWindowUnit);
  // Unit 86 stays open between the two calls, so it is put back at its first record; the second
  // window must again hold all 3 lines.
  rt.units.rewind(86);
  RESULTADOS(rt, 86, kClimateWindowUnit, fitField("posto_PRE.txt", 104), 1);
  const int second = window(kClimateWindowUnit);
  EXPECT_NE(first, second);
  EXPECT_FALSE(frame.isWindowOpen(first));
  EXPECT_EQ(frame.windowTitle(second), "posto_PRE.txt");
  EXPECT_EQ(frame.closedTitles(), std::vector<std::string>{"estacao_ET0.txt"});
  EXPECT_EQ(frame.graphicTexts(second).size(), 3u);
}

TEST_F(ResultsWindowTest, AWindowClosedByTheUserIsOpenedAgain) {
  show(writeLines("a.txt", 2));
  // Stands for the user closing the window. The window is looked up again after the next showing,
  // since its number may have changed.
  frame.closeWindow(window(kReportWindowUnit));
  show(writeLines("b.txt", 5));
  EXPECT_TRUE(frame.isWindowOpen(window(kReportWindowUnit)));
  EXPECT_EQ(frame.graphicTexts(window(kReportWindowUnit)).size(), 5u);
}

TEST_F(ResultsWindowTest, TheScreenWindowIsActiveAfterwards) {
  show(writeLines("a.txt", 2));
  EXPECT_EQ(frame.activeWindow(), kScreenWindow);
  // A menu drawn next goes to the screen window.
  MenuLines lines;
  MenuCodes codes;
  lines.fill(std::string(80, ' '));
  codes.fill(-1);
  lines(1) = fitField("Opção 1", 80);
  codes(1) = 1;
  // The click is queued first, because MENUS takes its answer from the scripted events. Row 4,
  // column 9 is where the option's text begins, after 8 blanks.
  frame.click(4, 9);
  int32_t code = -1;
  MENUS(rt, 1, {3, 9}, 47, lines, codes, {1, 1}, code);
  EXPECT_EQ(frame.rowText(kScreenWindow, 4), "        Opção 1");
  EXPECT_TRUE(frame.screenLines(window(kReportWindowUnit)).empty());
}

// The results report stays open for writing during a run and is shown after
// each balance: showing it must not move where the next report lines go, also
// when it has grown past the 2000 lines the window shows.
TEST_F(ResultsWindowTest, ShowingTheOpenReportTwiceKeepsEveryLineInOrder) {
  ASSERT_EQ(rt.units.open(kResultsReportUnit, path("run_SAI.txt"), FileStatus::New), IoStatus::Ok);
  std::string expected;
  int written = 0;
  // Writes the same lines to the unit and to expected. The numbering runs on between calls (2100,
  // 2103, 2105), so a lost, repeated or misplaced line shows up in the final comparison.
  auto report = [&](int n) {
    for (int i = 0; i < n; ++i) {
      std::string line = "relatorio " + std::to_string(++written);
      rt.units.writeRecord(kResultsReportUnit, line);
      expected += line + "\n";
    }
  };
  report(2100);
  RESULTADOS(rt, kResultsReportUnit, kReportWindowUnit, "Resultados", 0);
  EXPECT_EQ(frame.graphicTexts(window(kReportWindowUnit)).size(), 2001u);

  report(3);
  RESULTADOS(rt, kResultsReportUnit, kReportWindowUnit, "Resultados", 0);
  const auto& texts = frame.graphicTexts(window(kReportWindowUnit));
  ASSERT_EQ(texts.size(), 2001u);
  EXPECT_EQ(texts[1999].text, fitField("relatorio 2000", 80));

  report(2);
  // The unit is closed before the file is read back, so that everything written is in it.
  ASSERT_EQ(rt.units.close(kResultsReportUnit), IoStatus::Ok);
  EXPECT_EQ(contents("run_SAI.txt"), expected);
}

// The case below the 2000-line limit, where the whole file is drawn: one line, then two. A write
// follows both showings and must land after the last record.
TEST_F(ResultsWindowTest, AShortOpenReportShownBetweenWrites) {
  ASSERT_EQ(rt.units.open(kResultsReportUnit, path("run_SAI.txt"), FileStatus::New), IoStatus::Ok);
  rt.units.writeRecord(kResultsReportUnit, "relatorio 1");
  RESULTADOS(rt, kResultsReportUnit, kReportWindowUnit, "Resultados", 0);
  rt.units.writeRecord(kResultsReportUnit, "relatorio 2");
  RESULTADOS(rt, kResultsReportUnit, kReportWindowUnit, "Resultados", 0);
  const auto& texts = frame.graphicTexts(window(kReportWindowUnit));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, fitField("relatorio 2", 80));
  rt.units.writeRecord(kResultsReportUnit, "relatorio 3");
  ASSERT_EQ(rt.units.close(kResultsReportUnit), IoStatus::Ok);
  EXPECT_EQ(contents("run_SAI.txt"), "relatorio 1\nrelatorio 2\nrelatorio 3\n");
}

TEST_F(ResultsWindowTest, ShowingAnotherFileLeavesTheOpenReportAlone) {
  ASSERT_EQ(rt.units.open(kResultsReportUnit, path("run_SAI.txt"), FileStatus::New), IoStatus::Ok);
  rt.units.writeRecord(kResultsReportUnit, "relatorio 1");
  ASSERT_EQ(rt.units.open(22, "", FileStatus::Scratch), IoStatus::Ok);
  rt.units.writeRecord(22, "P - ETc");
  // After the write the unit stands behind its only record; the rewind makes that record the next
  // one read.
  rt.units.rewind(22);
  RESULTADOS(rt, 22, kReportWindowUnit, "Resultados", 0);
  rt.units.close(22);
  ASSERT_EQ(frame.graphicTexts(window(kReportWindowUnit)).size(), 1u);
  EXPECT_EQ(frame.graphicTexts(window(kReportWindowUnit))[0].text, fitField("P - ETc", 80));
  rt.units.writeRecord(kResultsReportUnit, "relatorio 2");
  rt.units.close(kResultsReportUnit);
  EXPECT_EQ(contents("run_SAI.txt"), "relatorio 1\nrelatorio 2\n");
}

// A file grown since the window showed it (a report to which a new balance
// added its own) is shown from its first new line, 15 pixels a line: line 31
// of a file first shown with 30 lines stands at y = 15 x 31 = 465, where the
// window shows from. Any other file, or the same file again, is shown as the
// last call left it: another from its top.
TEST_F(ResultsWindowTest, AGrownFileIsShownFromItsFirstNewLine) {
  // Looks the window up at each call, so it follows whichever window the unit has at that moment.
  const auto scrolled = [&] { return frame.scrolledTo(window(kReportWindowUnit)); };
  show(writeLines("relatorio.txt", 30));
  EXPECT_EQ(scrolled(), 0);
  show(writeLines("relatorio.txt", 45));
  EXPECT_EQ(scrolled(), 465);
  show(writeLines("relatorio.txt", 45));
  EXPECT_EQ(scrolled(), 465);
  {
    std::ofstream out(path("outro.txt"), std::ios::binary);
    for (int i = 1; i <= 50; ++i) out << "outra " << i << "\n";
  }
  // This file has 50 lines against the 45 shown before, yet starts at 0: more lines alone do not
  // count as growth, it must be the same file.
  show(path("outro.txt"));
  EXPECT_EQ(scrolled(), 0);
  // The comparison is with the file shown last, not with an earlier showing of this one, so coming
  // back to it starts at the top.
  show(writeLines("relatorio.txt", 45));
  EXPECT_EQ(scrolled(), 0);
}
