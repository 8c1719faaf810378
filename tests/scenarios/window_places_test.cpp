// Where the windows of a run lie when the program waits for the user: the
// question it waits on is never under a window it opened, the windows it has
// just opened are in sight, a graph drawn anew keeps its place, the results
// window shows the newest report, and the windows of a crop sequence are told
// apart. The runs are those of the example folder, on the scripted frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/script/script_runner.h"
#include "scenario_support.h"
#include "shell/main_program.h"
#include "temp_folder.h"

using namespace zorval;
using test::kMenuZ;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

const char* const kGraphMenu = "D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS";
const char* const kCropDone = "FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA";

struct Desk {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  int looks = 0;  // looks taken at waits

  Desk() {
    fs::copy(ZORVAL_EXAMPLES_DIR, start.path(), fs::copy_options::recursive);
    frame.click(5, 5);
  }
  // A run of the command file `code`, from the main menu to its first wait
  // after the confirmation of its codes.
  void commandRun(const std::string& code) {
    frame.clickText("Opção 3");
    frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    frame.clickText("<aqui>");
    frame.type(code);
    frame.clickText("<SIM>");
  }
  // The test's look at the frame when the program waits on `text`.
  void lookAt(const std::string& text, std::function<void()> look) {
    frame.expect(text);
    frame.atWait([this, look] {
      ++looks;
      look();
    });
  }
  int run() { return runLogic(frame, [this](Frame&) { program.run(); }, out); }

  int titled(const std::string& title) const {
    for (int w : frame.openWindows())
      if (frame.windowTitle(w) == title) return w;
    return -1;
  }
  // The child windows in front of the screen window, from the back.
  std::vector<int> inFront() const {
    std::vector<int> v;
    bool past = false;
    for (int w : frame.stacking()) {
      if (past) v.push_back(w);
      past = past || w == kScreenWindow;
    }
    return v;
  }
  bool isInFront(int w) const {
    const auto v = inFront();
    return std::find(v.begin(), v.end(), w) != v.end();
  }
  // The rows the program waits on are shown and no window covers them.
  void expectQuestionInSight() const {
    const Box text = frame.waitedText();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(frame.deskArea().contains(text));
    for (int w : inFront()) {
      const Box b = frame.windowBox(w);
      EXPECT_FALSE(b.intersects(text)) << frame.windowTitle(w) << " at " << b.x << "," << b.y << " " << b.w << "x"
                                       << b.h << " covers the text at " << text.x << "," << text.y << " " << text.w
                                       << "x" << text.h;
    }
  }
  // Each window is in front of the screen, inside the frame's area, at least
  // of the smallest size shown, and no window in front of it covers its title.
  void expectInSight(const std::vector<int>& wins) const {
    const auto front = inFront();
    for (int w : wins) {
      SCOPED_TRACE(frame.windowTitle(w));
      const Box b = frame.windowBox(w);
      EXPECT_TRUE(isInFront(w));
      EXPECT_TRUE(frame.deskArea().contains(b));
      EXPECT_GE(b.w, kMinShownWidth);
      EXPECT_GE(b.h, kMinShownHeight);
      const Box title{b.x, b.y, std::min(b.w, 120), ScriptFrame::kTitleHeight};
      const auto at = std::find(front.begin(), front.end(), w);
      for (auto later = at + (at == front.end() ? 0 : 1); later < front.end(); ++later)
        EXPECT_FALSE(frame.windowBox(*later).intersects(title)) << "under " << frame.windowTitle(*later);
    }
  }
};

// One crop in one year, twice: the menu "Z)" stays in sight beside the
// report and the graph, which show whole; a click on the graph leaves the
// report in front; the year changed, the graph is drawn again where it was,
// and the report window shows the new year's report from its first line.
TEST(WindowPlaces, ARunAndItsNewBalanceLeaveTheMenuInSightAndTheGraphInItsPlace) {
  Desk d;
  d.commandRun("exemplo");
  Box graphAt;
  int reportLines = 0;
  d.lookAt(kMenuZ, [&] {
    d.expectQuestionInSight();
    const int report = d.titled("Resultados"), graph = d.titled("Balanco hidrico (mm)");
    ASSERT_GE(report, 0);
    ASSERT_GE(graph, 0);
    d.expectInSight({report, graph});
    graphAt = d.frame.windowBox(graph);
    reportLines = static_cast<int>(d.frame.graphicTexts(report).size());
    EXPECT_EQ(d.frame.scrolledTo(report), 0);
    // The user clicks the graph's title: it comes to the front, the report
    // stays in front of the screen window.
    d.frame.userRaise(graph);
    EXPECT_EQ(d.frame.stacking().back(), graph);
    EXPECT_TRUE(d.isInFront(report));
  });
  d.frame.clickText("Opção 2: Ano");
  d.frame.type("2000");
  d.lookAt(kMenuZ, [&] {
    d.expectQuestionInSight();
    const int report = d.titled("Resultados"), graph = d.titled("Balanco hidrico (mm)");
    ASSERT_GE(graph, 0);
    EXPECT_EQ(d.frame.windowBox(graph), graphAt);
    d.expectInSight({report, graph});
    // Line i of the report is drawn at y = 15 i: the window shows from the
    // first line of the new report, line reportLines + 1.
    ASSERT_GT(reportLines, 10);
    EXPECT_EQ(d.frame.scrolledTo(report), 15 * (reportLines + 1));
    std::string firstYear;
    for (const GraphicText& t : d.frame.graphicTexts(report))
      if (t.y > 15 * reportLines && firstYear.empty() && t.text.find(" Ano ===============>") == 0)
        firstYear = t.text;
    EXPECT_NE(firstYear.find("2000"), std::string::npos) << firstYear;
  });
  d.frame.clickText("Opção 9");
  d.frame.clickText("Opção 7");
  EXPECT_EQ(d.run(), 0) << d.out.str();
  EXPECT_EQ(d.looks, 2);
}

// The global-needs scheme draws its ten-day bars and the soil-water graph in
// one run: both windows are open and seen beside the menu.
TEST(WindowPlaces, TheGlobalNeedsBarsHaveTheirOwnWindowBesideTheSoilWaterGraph) {
  Desk d;
  std::string command = d.start.read("exemplo_REG.txt");
  command.replace(command.find("pleno"), 5, "globais");
  d.start.write("globais_REG.txt", command);
  d.commandRun("globais");
  d.lookAt(kMenuZ, [&] {
    d.expectQuestionInSight();
    const int bars = d.titled("Necessidades Globais de Rega (mm)"), graph = d.titled("Balanco hidrico (mm)");
    ASSERT_GE(bars, 0);
    ASSERT_GE(graph, 0);
    EXPECT_NE(bars, graph);
    d.expectInSight({bars, graph, d.titled("Resultados")});
    EXPECT_TRUE(d.frame.showsText(bars, "Necessidades") || !d.frame.graphicsLog(bars).empty());
  });
  d.frame.clickText("Opção 9");
  d.frame.clickText("Opção 7");
  EXPECT_EQ(d.run(), 0) << d.out.str();
  EXPECT_EQ(d.looks, 1);
  EXPECT_NE(d.start.read("exemplo_SAI.txt").find("Esq. Tipo 6"), std::string::npos);
}

// A sequence of two crops: the message after the first crop and the graph
// menu after the second are in sight; each crop's reserve graph names its
// crop and lies apart from the other. Cascaded by the user between the two,
// the windows still leave the menu in sight.
TEST(WindowPlaces, ASequenceNamesAndSeparatesItsCropsWindowsAndLeavesItsQuestionsInSight) {
  for (bool cascade : {false, true}) {
    SCOPED_TRACE(cascade ? "cascaded" : "as opened");
    Desk d;
    d.commandRun("sequencia");
    d.lookAt(kCropDone, [&] {
      d.expectQuestionInSight();
      const int potato = d.titled("Balanco hidrico (mm) - batata");
      ASSERT_GE(potato, 0);
      d.expectInSight({potato});
      if (cascade) d.frame.cascadeWindows();
    });
    d.frame.click(5, 5);
    d.lookAt(kGraphMenu, [&] {
      d.expectQuestionInSight();
      const int potato = d.titled("Balanco hidrico (mm) - batata"), beans = d.titled("Balanco hidrico (mm) - feijao");
      ASSERT_GE(potato, 0);
      ASSERT_GE(beans, 0);
      EXPECT_NE(d.frame.windowBox(potato), d.frame.windowBox(beans));
      d.expectInSight({potato, beans, d.titled("Resultados"), d.titled("Necessidades hídricas (mm)")});
    });
    d.frame.clickText("Opção 2: Volta ao menu inicial");
    d.frame.clickText("Opção 7");
    EXPECT_EQ(d.run(), 0) << d.out.str();
    EXPECT_EQ(d.looks, 2);
  }
}

// The user tiles or cascades the windows of a crop sequence; the bars drawn
// again ("Opção 1" of the graph menu, which closes their window and opens it
// anew) keep the place and size the user sees them in, unless they lie over
// the question.
TEST(WindowPlaces, TheBarsDrawnAgainKeepThePlaceTheUserArrangedThemIn) {
  const char* const kBars = "Necessidades hídricas (mm)";
  for (bool tile : {true, false}) {
    SCOPED_TRACE(tile ? "tiled" : "cascaded");
    Desk d;
    d.commandRun("sequencia");
    d.frame.expect(kCropDone);
    d.frame.click(5, 5);
    Box bars;
    d.lookAt(kGraphMenu, [&] {
      if (tile)
        d.frame.userTile();
      else
        d.frame.userCascade();
      ASSERT_GE(d.titled(kBars), 0);
      bars = d.frame.windowBox(d.titled(kBars));
    });
    d.frame.clickText("Opção 1: Representação gráfica das necessidades hídricas do ano");
    d.lookAt(kGraphMenu, [&] {
      d.expectQuestionInSight();
      const int drawn = d.titled(kBars);
      ASSERT_GE(drawn, 0);
      if (tile) {
        EXPECT_FALSE(bars.intersects(d.frame.waitedText()));
      }
      if (!bars.intersects(d.frame.waitedText())) {
        EXPECT_EQ(d.frame.windowBox(drawn), bars);
      }
      EXPECT_TRUE(d.isInFront(drawn));
    });
    d.frame.clickText("Opção 2: Volta ao menu inicial");
    d.frame.clickText("Opção 7");
    EXPECT_EQ(d.run(), 0) << d.out.str();
    EXPECT_EQ(d.looks, 2);
  }
}

// After the windows of a crop sequence were cascaded, the example's run opens
// its soil-water graph: at its own size, its picture whole, off every title
// and off the question, for the frame has room for it there.
TEST(WindowPlaces, ANewGraphAfterACascadeTakesItsOwnSizeOffTheTitles) {
  Desk d;
  d.commandRun("sequencia");
  d.frame.expect(kCropDone);
  d.frame.click(5, 5);
  d.frame.expect(kGraphMenu);
  d.frame.clickText("Opção 2: Volta ao menu inicial");
  d.lookAt("A) MENU INICIAL", [&] { d.frame.userCascade(); });
  d.commandRun("exemplo");
  d.lookAt(kMenuZ, [&] {
    d.expectQuestionInSight();
    const int graph = d.titled("Balanco hidrico (mm)");
    ASSERT_GE(graph, 0);
    d.expectInSight({graph});
    EXPECT_EQ(d.frame.drawingBox(graph).w, 400);
    EXPECT_EQ(d.frame.drawingBox(graph).h, 215);
    for (int w : d.frame.openWindows())
      if (w != graph) {
        const Box b = d.frame.windowBox(w);
        EXPECT_FALSE(d.frame.windowBox(graph).intersects(Box{b.x, b.y, std::min(b.w, 120), ScriptFrame::kTitleHeight}))
            << "over the title of " << d.frame.windowTitle(w);
      }
  });
  d.frame.clickText("Opção 9");
  d.frame.clickText("Opção 7");
  EXPECT_EQ(d.run(), 0) << d.out.str();
  EXPECT_EQ(d.looks, 2);
}

// A series of three years with the screen window maximised: the graph menu
// is in sight beside the report and the bars.
TEST(WindowPlaces, ASeriesLeavesTheGraphMenuInSightWithTheScreenMaximised) {
  Desk d;
  d.frame.userMaximise(kScreenWindow);
  d.commandRun("serie");
  d.lookAt(kGraphMenu, [&] {
    d.expectQuestionInSight();
    d.expectInSight({d.titled("Resultados"), d.titled("Necessidades hídricas (mm)")});
  });
  d.frame.clickText("Opção 3");
  d.frame.clickText("Opção 7");
  EXPECT_EQ(d.run(), 0) << d.out.str();
  EXPECT_EQ(d.looks, 1);
}

}  // namespace
