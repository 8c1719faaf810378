// The graph size dialogue: the replies it takes, the ones it asks again, and
// the settings file it writes in the start folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "shell/targets.h"
#include "temp_folder.h"

using namespace zorval;
using test::padded;
using test::TempStartFolder;

namespace {

constexpr const char* kTitle = "ALTERAÇÃO DO TAMANHO DAS SAÍDAS GRÁFICAS";

// One dialogue with a start folder, screen and size of its own, so no case sees the file of
// another. The frame must stay declared before rt, which is built on it, as members are
// initialised in the order of their declaration.
struct Dialogue {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  GRAPH_WINDOW_SIZE size;

  // All replies are queued first, because the dialogue reads them within the one call. The start
  // folder also serves as the data folder, so it is the path expected in record 1.
  void run(const std::vector<std::string>& replies) {
    for (const std::string& r : replies) frame.type(r);
    const std::string folder = padded(start.path(), 264);
    targets::TAMANHO_GRAF(rt, folder, folder, size);
  }
  // Each showing of the title clears the screen first.
  int titles() const {
    int n = 0;
    for (const std::string& e : frame.graphicsLog(kScreenWindow))
      if (e == "clear") ++n;
    return n;
  }
};

TEST(GraphSizeDialogue, TitleAndPrompts) {
  Dialogue d;
  d.run({"800", "600"});
  EXPECT_EQ(d.frame.rowText(kScreenWindow, 2), kTitle);
  EXPECT_EQ(d.frame.textColorAt(kScreenWindow, 2, 1), kRed);
  EXPECT_TRUE(d.frame.showsText(kScreenWindow,
                                " Nº de pixels para o comprimento (eixo Ox) do gráfico (actual=> 400) ====> 800"));
  EXPECT_TRUE(d.frame.showsText(kScreenWindow,
                                " Nº de pixels para a altura (eixo Oy) do gráfico (actual=> 215) =========> 600"));
  EXPECT_EQ(d.size.NXPIXEL, 800);
  EXPECT_EQ(d.size.NYPIXEL, 600);
  const std::string file = d.start.read("diretoria.dat");
  EXPECT_EQ(file, padded(d.start.path(), 264) + "\n  800\t  600\n");
}

// A width that is unreadable or outside 101 to 4000 starts again from the title, as does a height
// that is 0 or unreadable; a height merely out of range is asked again alone. Starting again drops
// the width already given: 640, "alto", 700, 480 ends as 700 x 480 with two titles, and 800, 0, 0
// leaves 400 x 215.
TEST(GraphSizeDialogue, RepliesTakenAndAskedAgain) {
  const struct Case {
    const char* what;
    std::vector<std::string> replies;
    int32_t nx, ny;  // 400 x 215 and no file when nothing is taken
    int titles;      // how many times the dialogue started from its title
  } cases[] = {
      {"width 0 leaves the dialogue", {"0"}, 400, 215, 1},
      {"height 0 goes back to the width", {"800", "0", "700", "500"}, 700, 500, 2},
      {"height 0, then width 0", {"800", "0", "0"}, 400, 215, 2},
      {"101 and 101 are taken", {"101", "101"}, 101, 101, 1},
      {"a width of 100 starts again", {"100", "640", "480"}, 640, 480, 2},
      {"a negative width starts again", {"-500", "640", "480"}, 640, 480, 2},
      {"a height of 50 asks the height alone", {"500", "50", "300"}, 500, 300, 1},
      {"an unreadable width starts again", {"largo", "640", "480"}, 640, 480, 2},
      {"an unreadable height starts again", {"640", "alto", "700", "480"}, 700, 480, 2},
      {"4000 x 4000 is taken", {"4000", "4000"}, 4000, 4000, 1},
      {"a width of 4001 starts again", {"4001", "640", "480"}, 640, 480, 2},
      {"a height of 4001 asks the height again", {"640", "4001", "480"}, 640, 480, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialogue d;
    d.run(c.replies);
    EXPECT_EQ(d.frame.pendingEvents(), 0u);  // every reply was read
    EXPECT_EQ(d.size.NXPIXEL, c.nx);
    EXPECT_EQ(d.size.NYPIXEL, c.ny);
    EXPECT_EQ(d.titles(), c.titles);
    // The width alone tells whether a size was taken, so a new row that takes a width of 400 would
    // be wrongly expected to write no file.
    const bool changed = c.nx != 400;
    EXPECT_EQ(d.start.exists("diretoria.dat"), changed);
    if (changed) {
      char tail[16];
      std::snprintf(tail, sizeof tail, "%5d\t%5d\n", c.nx, c.ny);
      const std::string file = d.start.read("diretoria.dat");
      // Record 2 with its line end is 5 + 1 + 5 + 1 = 12 characters. Only these are compared, as
      // the record before them holds the temporary folder's path.
      EXPECT_EQ(file.substr(file.size() - 12), tail);
    }
  }
}

TEST(GraphSizeDialogue, AWidthTooWideForItsFieldShowsStars) {
  Dialogue d;
  // The size is set directly because the dialogue itself takes no side above 4000. Its five digits
  // overflow the four columns of the prompt, which shows asterisks, and the reply 0 then leaves
  // the value as it was.
  d.size.NXPIXEL = 10000;
  d.run({"0"});
  EXPECT_TRUE(d.frame.showsText(kScreenWindow, "(actual=>****) ====> "));
  EXPECT_EQ(d.size.NXPIXEL, 10000);
}

}  // namespace
