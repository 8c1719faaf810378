#include "common/screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text_field.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

class ScreenTest : public ::testing::Test {
 protected:
  ScriptFrame frame;
  Runtime rt{frame};
  std::string row(int r) const { return frame.rowText(kScreenWindow, r); }
  Rgb color(int r, int c) const { return frame.textColorAt(kScreenWindow, r, c); }
};

}  // namespace

TEST_F(ScreenTest, MenutWritesRedAndRestoresTheColour) {
  frame.setTextPosition(2, 1);
  frame.outText("OLD TEXT ON ROW TWO");
  frame.setTextColor(kBlue);
  MENUT(rt, 2, 9, "A) MENU", 7, 0);
  EXPECT_EQ(row(2), "OLD TEXTA) MENU TWO");  // not cleared: written over
  EXPECT_EQ(color(2, 9), kRed);
  EXPECT_EQ(color(2, 1), kBlack);
  EXPECT_EQ(frame.textPosition(), (TextPos{2, 16}));
  EXPECT_EQ(frame.setTextColor(kBlack), kBlue);

  MENUT(rt, 3, 2, "TITULO", 6, 1);
  EXPECT_EQ(row(2), "");  // cleared first
  EXPECT_EQ(row(3), " TITULO");
}

TEST_F(ScreenTest, MenutBlanksOfALongFieldWrapOntoTheNextRow) {
  const int cols = frame.grid(kScreenWindow).cols();
  frame.setTextPosition(3, 1);
  frame.outText("XXXXXXXX");
  // A field of 20 characters from column cols - 9: ten characters on row 2,
  // ten blanks on row 3 over the old text.
  MENUT(rt, 2, cols - 9, fitField("ABC", 20), 20, 0);
  EXPECT_EQ(row(2), std::string(cols - 10, ' ') + "ABC");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(frame.textPosition(), (TextPos{3, 11}));
}

TEST_F(ScreenTest, EnterShowsTheHintWaitsAndRestoresRed) {
  frame.setTextColor(kRed);
  frame.click(1, 1);
  ENTER(rt);
  EXPECT_EQ(row(29), std::string(44, ' ') + "Click no mouse para continuar");
  EXPECT_EQ(color(29, 45), kDarkRed);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(frame.setTextColor(kBlack), kRed);
}

TEST_F(ScreenTest, TestaIsZeroOnlyForSim) {
  struct Case {
    std::vector<std::pair<int, int>> clicks;
    int32_t status;
  } cases[] = {
      {{{28, 11}}, 0},
      {{{28, 47}}, 1},
      {{{28, 20}, {28, 16}, {1, 1}, {27, 11}, {28, 15}}, 0},
      {{{28, 46}, {28, 52}, {28, 51}}, 1},
  };
  for (const Case& c : cases) {
    ScriptFrame f;
    Runtime r{f};
    for (auto [rw, cl] : c.clicks) f.click(rw, cl);
    int32_t status = -5;
    TESTA(r, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(f.rowText(kScreenWindow, 28), "     Clik <SIM> se os valores estão correctos <NÃO> para alterar");
    EXPECT_EQ(f.textPosition(), (TextPos{1, 1}));
  }
}

TEST_F(ScreenTest, VoltaAsksAgainUntilZeroOrOne) {
  for (const char* reply : {"2", "-1", "palavra", "1"}) frame.type(reply);
  VOLTA(rt);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  // The question is written once for each reply; each reply is typed after
  // the arrow, on the arrow's line.
  const std::vector<std::string> lines = frame.screenLines(kScreenWindow);
  int questions = 0;
  for (const std::string& line : lines)
    if (line == "                      Pára o programa ====================> 0") ++questions;
  EXPECT_EQ(questions, 4);
  EXPECT_TRUE(frame.showsText(kScreenWindow, "                               Escolha uma opção :"));
  EXPECT_TRUE(frame.showsText(kScreenWindow, "                      Introduz novo código ===============> 1"));
  EXPECT_TRUE(frame.showsText(kScreenWindow, "                                      ====================> palavra"));
  EXPECT_EQ(lines.back(), "                                      ====================> 1");
}

TEST_F(ScreenTest, VoltaZeroEndsTheProgram) {
  frame.type("abc");
  frame.type("0");
  try {
    VOLTA(rt);
    FAIL() << "VOLTA returned on 0";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.code(), 0);
  }
  EXPECT_EQ(frame.pendingEvents(), 0u);
}

TEST_F(ScreenTest, SaltasWritesFiveEmptyLinesToTheReport) {
  fs::path dir = fs::temp_directory_path() / ("zorval_screen_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "rel_SAI.txt").string();
  ASSERT_EQ(rt.units.open(kResultsReportUnit, file, FileStatus::New), IoStatus::Ok);
  rt.units.writeRecord(kResultsReportUnit, "a");
  SALTAS(rt);
  rt.units.writeRecord(kResultsReportUnit, "b");
  rt.units.close(kResultsReportUnit);
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "a\n\n\n\n\n\nb\n");
  fs::remove_all(dir);
}

TEST_F(ScreenTest, SaltadMovesFourRowsDown) {
  frame.setTextPosition(5, 10);
  SALTAD(rt);
  EXPECT_EQ(frame.textPosition(), (TextPos{9, 1}));
}

TEST_F(ScreenTest, SaltaClearsTheWindow) {
  frame.setTextPosition(7, 3);
  frame.outText("texto");
  SALTA(rt);
  EXPECT_TRUE(frame.screenLines(kScreenWindow).empty());
}

TEST_F(ScreenTest, FimGoesBackToTheStartFolderAndStops) {
  const fs::path before = fs::current_path();
  fs::path dir = fs::temp_directory_path() / ("zorval_fim_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  EXPECT_THROW(FIM(rt, fitField(dir.string(), 264)), ProgramStop);
  EXPECT_EQ(fs::current_path(), fs::canonical(dir));
  fs::current_path(before);
  // A folder that does not exist: the program ends all the same.
  EXPECT_THROW(FIM(rt, (dir / "nao_existe").string()), ProgramStop);
  EXPECT_EQ(fs::current_path(), before);
  fs::remove_all(dir);
}

TEST_F(ScreenTest, CarintReadsIntegerFields) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"7", 7},       {"07", 7},      {"1998", 1998}, {"-5", -5},           {"1 2", 12},
      {"", 0},        {"   ", 0},     {"+3", 3},      {" 2 0 0 1 ", 2001},  {"123456789012", 1234567890},
      {"1234567890x", 1234567890},  // only the first 10 characters count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptFrame f;
    Runtime r{f};
    int32_t value = -99;
    EXPECT_TRUE(CARINT(r, c.text, value));
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(f.screenLines(kScreenWindow).empty());
  }
}

TEST_F(ScreenTest, CarintSaysWhenTheTextIsNotAnInteger) {
  for (const char* text : {"1a", "3.5", "9999999999", "1\t2", "-", "12345678x9"}) {
    SCOPED_TRACE(text);
    ScriptFrame f;
    Runtime r{f};
    f.setTextPosition(10, 1);
    f.outText("old screen");
    f.click(1, 1);
    int32_t value = -99;
    EXPECT_FALSE(CARINT(r, text, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(f.showsText(kScreenWindow, "old screen"));
    EXPECT_TRUE(f.showsText(kScreenWindow, "Erro na leitura do inteiro: " + fitField(text, 10)));
    EXPECT_TRUE(f.showsText(kScreenWindow, "Click no mouse para continuar"));
    EXPECT_EQ(f.pendingEvents(), 0u);
  }
}

// A note paged by groups (the entries of one day): a screen holds the title
// (row 3), the file's name (row 4) and, from row 5, its lines up to row 27
// (row 28 is a question's, 29 the pause's): 23 rows. Each entry takes its
// lines and the empty row above it. A group that does not fit in the rows
// left begins the next screen; only a group taller than 23 rows goes on over
// two, its entry's head (the day) written again at the top, and an entry
// whose empty row, head and first line do not fit begins the next screen
// whole. Lines without groups fill each screen to row 27.
TEST_F(ScreenTest, APagedNoteKeepsEachGroupOnOneScreen) {
  // An entry of day `day`: its head and `n` lines.
  auto entry = [](int day, int n) {
    PagedEntry e;
    e.head = {"dia " + std::to_string(day)};
    for (int i = 1; i <= n; ++i) e.lines.push_back("dia " + std::to_string(day) + " linha " + std::to_string(i));
    return e;
  };
  // Rows from 5 to 28 of a screen as "row: text", empty rows left out.
  using Screen = std::vector<std::string>;
  auto at = [](int row, const std::string& text) { return std::to_string(row) + ": " + text; };
  auto run = [&](const std::vector<PagedGroup>& groups, const std::vector<std::string>* lines) {
    ScriptFrame f;
    Runtime r{f};
    std::vector<Screen> screens;
    for (int i = 0; i < 8; ++i) {
      f.atWait([&] {
        Screen s;
        EXPECT_EQ(f.rowText(kScreenWindow, 3), "NOTA");
        EXPECT_EQ(f.rowText(kScreenWindow, 4), " ficheiro");
        for (int row = 5; row <= 28; ++row)
          if (!f.rowText(kScreenWindow, row).empty()) s.push_back(at(row, f.rowText(kScreenWindow, row)));
        screens.push_back(s);
      });
      f.click(10, 10);
    }
    auto head = [&] {
      MENUT(r, 3, 1, "NOTA", 4, 1);
      r.units.write(kScreenUnit, "(/, 1X, A)", std::string("ficheiro"));
    };
    if (lines != nullptr)
      showPaged(r, head, *lines);
    else
      showPagedGroups(r, head, groups);
    return screens;
  };
  // An entry written from `row`: the head of day `day`, then its lines
  // `from` to `to`.
  auto block = [&](Screen& s, int row, int day, int from, int to) {
    s.push_back(at(row++, "dia " + std::to_string(day)));
    for (int i = from; i <= to; ++i) s.push_back(at(row++, "dia " + std::to_string(day) + " linha " + std::to_string(i)));
  };

  // Three days of two entries of 1 + 3 lines (10 rows a day): two days on a
  // screen (rows 5 to 24), the third would end on row 34: the next screen.
  {
    SCOPED_TRACE("days that fit");
    std::vector<PagedGroup> days;
    for (int d = 1; d <= 3; ++d) days.push_back({entry(d, 3), entry(d, 3)});
    Screen s1, s2;
    block(s1, 6, 1, 1, 3);
    block(s1, 11, 1, 1, 3);
    block(s1, 16, 2, 1, 3);
    block(s1, 21, 2, 1, 3);
    block(s2, 6, 3, 1, 3);
    block(s2, 11, 3, 1, 3);
    EXPECT_EQ(run(days, nullptr), (std::vector<Screen>{s1, s2}));
  }
  // A day of 1 + 30 lines (32 rows) after a day of 1 + 1: it begins the
  // second screen (head on row 6, lines 1 to 21 on rows 7 to 27) and goes on
  // on the third, under its head again (lines 22 to 30 on rows 7 to 15).
  {
    SCOPED_TRACE("a day taller than a screen");
    Screen s1, s2, s3;
    block(s1, 6, 1, 1, 1);
    block(s2, 6, 2, 1, 21);
    block(s3, 6, 2, 22, 30);
    EXPECT_EQ(run({{entry(1, 1)}, {entry(2, 30)}}, nullptr), (std::vector<Screen>{s1, s2, s3}));
  }
  // A day of three entries, 1 + 8, 1 + 8 and 1 + 8 lines (30 rows): the
  // third's empty row, head and first line take rows 25 to 27, the rest
  // goes on on the next screen under its head. With a second entry of 1 + 9
  // lines only rows 26 and 27 are left: the third begins the next screen.
  {
    SCOPED_TRACE("an entry cut, and one that would leave its head alone");
    Screen s1, s2;
    block(s1, 6, 1, 1, 8);
    block(s1, 16, 1, 1, 8);
    block(s1, 26, 1, 1, 1);
    block(s2, 6, 1, 2, 8);
    EXPECT_EQ(run({{entry(1, 8), entry(1, 8), entry(1, 8)}}, nullptr), (std::vector<Screen>{s1, s2}));
    Screen t1, t2;
    block(t1, 6, 1, 1, 8);
    block(t1, 16, 1, 1, 9);
    block(t2, 6, 1, 1, 8);
    EXPECT_EQ(run({{entry(1, 8), entry(1, 9), entry(1, 8)}}, nullptr), (std::vector<Screen>{t1, t2}));
  }
  // 50 lines without groups: the first after the empty row 5, 22 a screen
  // (rows 6 to 27), each screen's first again after an empty row.
  {
    SCOPED_TRACE("lines");
    std::vector<std::string> lines;
    for (int i = 1; i <= 50; ++i) lines.push_back("linha " + std::to_string(i));
    std::vector<Screen> expected(3);
    for (int i = 0; i < 50; ++i)
      expected[static_cast<std::size_t>(i / 22)].push_back(at(6 + i % 22, lines[static_cast<std::size_t>(i)]));
    EXPECT_EQ(run({}, &lines), expected);
  }
}
