/*
 * Runs LEHELP, which looks up a key in a help text file and shows its topic page by page, against
 * a scripted screen. Each test writes a small help file in a folder of its own, opens it on
 * kHelpUnit and queues clicks. The frame records the screen at each pause, and the expectations
 * are checked against those records and the returned status. In these tests 0 means the topic was
 * found, 1 that the key was not, and 2 that there is no help file.
 */
#include "common/help.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text_field.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

// Keeps what the screen shows at every pause, so that each page can be read.
class PagingFrame : public ScriptFrame {
 public:
  // One entry per pause, each a list of rows counted from 0: pauses[0][3] is the fourth row at the
  // first pause.
  std::vector<std::vector<std::string>> pauses;

 protected:
  ClickEvent waitClick(const ClickChoices& choices) override {
    // The copy is taken before the click is handed on, since LEHELP may change the screen once the
    // wait returns.
    pauses.push_back(screenLines(activeWindow()));
    return ScriptFrame::waitClick(choices);
  }
};

// The text lines of a page: the rows above the pause hint.
std::vector<std::string> pageText(const std::vector<std::string>& screen) {
  std::vector<std::string> lines;
  // A page holds at most 26 text rows, indexes 0 to 25. Empty rows at the end are then dropped, so
  // a page without text counts as 0 lines.
  for (std::size_t i = 0; i < screen.size() && i < 26; ++i) lines.push_back(screen[i]);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> numbered(const std::string& stem, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(stem + " " + std::to_string(i));
  return v;
}

// A braced list cannot be an operand of +, which is why callers spell out
// std::vector<std::string>{...} on the right.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class HelpTest : public ::testing::Test {
 protected:
  // Must stay declared before rt, which is built on it.
  PagingFrame frame;
  Runtime rt{frame};
  fs::path dir;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("zorval_help_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes the help file and opens it on its unit, as the start-up does.
  void helpFile(const std::vector<std::string>& lines) {
    std::string name = (dir / kHelpFileName).string();
    {
      // The inner block closes the stream, so the whole text is on disk before the unit opens it.
      // Binary mode writes the "\r\n" endings as they stand.
      std::ofstream out(name, std::ios::binary);
      for (const std::string& l : lines) out << l << "\r\n";
    }
    ASSERT_EQ(rt.units.open(kHelpUnit, name, FileStatus::Old), IoStatus::Ok);
    rt.ui.helpAvailable = 1;
  }
  // Runs LEHELP with enough clicks for every pause; returns the status.
  int32_t help(const std::string& key, int32_t status = -7) {
    // Ten clicks are more than any topic here needs; the longest takes three pauses.
    for (int i = 0; i < 10; ++i) frame.click(1, 1);
    frame.pauses.clear();
    // The status goes in as well as out: the default -7 matches no expected result, so a call that
    // fails to set it shows up.
    LEHELP(rt, fitField(key, 20), kHelpUnit, status);
    return status;
  }
  std::vector<std::size_t> pageSizes() const {
    std::vector<std::size_t> sizes;
    for (const auto& p : frame.pauses) sizes.push_back(pageText(p).size());
    return sizes;
  }
};

}  // namespace

TEST_F(HelpTest, PagesOfATopic) {
  struct Case {
    const char* what;
    std::vector<std::string> topic;  // the lines after the key line
    std::vector<std::size_t> pages;
  } cases[] = {
      {"60 lines: 26, 26 and 8", numbered("Linha", 60) + std::vector<std::string>{"<FIM>"}, {26, 26, 8}},
      {"10 lines, a page end, 5 lines", numbered("a", 10) + std::vector<std::string>{">"} + numbered("b", 5) +
                                            std::vector<std::string>{"<"},
       {10, 5}},
      {"a topic end at once: nothing shown", {"<"}, {}},
      {"a page end at once: an empty page", {">", "<"}, {0}},
      {"a page end after a full page: an empty page", numbered("c", 26) + std::vector<std::string>{">>>", "<"},
       {26, 0}},
      {"the next key ends the topic", numbered("d", 3) + std::vector<std::string>{"<HELP1-1-1b>", "outro", "<"}, {3}},
      {"the file ends inside the topic: the last page is shown", numbered("e", 30), {26, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest calls SetUp once per test, so each case calls it again to start from an empty
    // folder.
    SetUp();
    helpFile(std::vector<std::string>{"texto fora dos topicos", "<HELP1-1-1a>"} + c.topic);
    EXPECT_EQ(help("<HELP1-1-1a>"), 0);
    EXPECT_EQ(pageSizes(), c.pages);
    rt.units.close(kHelpUnit);
  }
}

TEST_F(HelpTest, PageTextAndPause) {
  helpFile(std::vector<std::string>{"<HELP1-1-2a>"} + numbered("Linha", 60) + std::vector<std::string>{"<"});
  EXPECT_EQ(help("<HELP1-1-2a>"), 0);
  ASSERT_EQ(frame.pauses.size(), 3u);
  const auto& last = frame.pauses[2];
  EXPECT_EQ(pageText(last).front(), "Linha 53");
  EXPECT_EQ(pageText(last).back(), "Linha 60");
  EXPECT_EQ(last.back(), std::string(44, ' ') + "Click no mouse para continuar");
  EXPECT_EQ(pageText(frame.pauses[0]).back(), "Linha 26");
}

TEST_F(HelpTest, KeyMatching) {
  struct Case {
    const char* what;
    std::string keyLine;
    int32_t status;
  } cases[] = {
      {"exact", "<HELP1-1-1c>", 0},
      {"trailing blanks", "<HELP1-1-1c>    ", 0},
      {"blanks before the key", " <HELP1-1-1c>", 1},
      {"text after the key", "<HELP1-1-1c> texto", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    helpFile({"inicio", c.keyLine, "linha do topico", "<"});
    EXPECT_EQ(help("<HELP1-1-1c>"), c.status);
    ASSERT_EQ(frame.pauses.size(), 1u);
    if (c.status == 1)
      EXPECT_EQ(frame.pauses[0][3], " O HELP ainda não está disponível nesta opção");
    else
      EXPECT_EQ(frame.pauses[0][0], "linha do topico");
    rt.units.close(kHelpUnit);
  }
}

TEST_F(HelpTest, TheKeyMustLieWithinTheFirstFiveThousandLines) {
  for (int keyLine : {5000, 5001}) {
    SCOPED_TRACE(keyLine);
    SetUp();
    // keyLine - 1 filler lines put the key exactly on line keyLine: 4999 before it for 5000.
    helpFile(numbered("x", keyLine - 1) + std::vector<std::string>{"<HELP1-1-1d>", "texto", "<"});
    EXPECT_EQ(help("<HELP1-1-1d>"), keyLine == 5000 ? 0 : 1);
    rt.units.close(kHelpUnit);
  }
}

TEST_F(HelpTest, TheFileIsAtItsStartAfterEverySearch) {
  helpFile({"<K1>", "um", "<K2>", "dois", "tres", "<"});
  // The later key is sought first: <K1> can then be found only if the file went back to its start.
  EXPECT_EQ(help("<K2>"), 0);
  EXPECT_EQ(pageSizes(), std::vector<std::size_t>{2});
  EXPECT_EQ(help("<K1>"), 0);
  EXPECT_EQ(pageSizes(), std::vector<std::size_t>{1});
  EXPECT_EQ(help("<K9>"), 1);
  std::string first;
  ASSERT_EQ(rt.units.readRecord(kHelpUnit, first), IoStatus::Ok);
  EXPECT_EQ(first, "<K1>");
}

TEST_F(HelpTest, NoHelpFile) {
  rt.ui.helpAvailable = 0;
  EXPECT_EQ(help("<HELP1-1-1a>"), 2);
  ASSERT_EQ(frame.pauses.size(), 1u);
  const auto& screen = frame.pauses[0];
  EXPECT_EQ(screen[2], " O ficheiro HELP_ZORVAL_VELDRO.TXT não está na mesma directoria do programa");
  EXPECT_EQ(screen[3], "");
  EXPECT_EQ(screen[4], " Desta forma o HELP não está disponível");
}

TEST_F(HelpTest, AnOptionWithoutHelpLeavesTheStatusAndTheFileAlone) {
  helpFile({"<HELP1-1-1a>", "texto", "<"});
  // The screen is the one for a key not found, but the caller's 5 comes back unchanged.
  EXPECT_EQ(help(kNoHelpKey, 5), 5);
  ASSERT_EQ(frame.pauses.size(), 1u);
  EXPECT_EQ(frame.pauses[0][3], " O HELP ainda não está disponível nesta opção");
  std::string first;
  ASSERT_EQ(rt.units.readRecord(kHelpUnit, first), IoStatus::Ok);
  EXPECT_EQ(first, "<HELP1-1-1a>");
}
