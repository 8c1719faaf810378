// The example run on copies of the example files changed as other programs
// and users write them: decimal commas in every file, climate files that end
// before the crop season does.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>

#include "common/screen.h"
#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

// The total the example report gives for its season: milho on franco under
// Beja's 1995, scheme "pleno".
const char* kExampleTotal = " Volume consumido no per\xedodo de rega :  703.2 mm";

struct ExampleRun {
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;

  std::string command = "exemplo";

  ExampleRun() { fs::copy(ZORVAL_EXAMPLES_DIR, start.path(), fs::copy_options::recursive); }
  ExampleRun(const std::string& fixture, std::string code) : command(std::move(code)) {
    fs::copy(fixture, start.path(), fs::copy_options::recursive);
  }

  // The command file confirmed; then the clicks that end the run.
  int run(bool refused) {
    frame.click(5, 5);
    frame.clickText("Opção 3");
    frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    frame.clickText("<aqui>");
    frame.type(command);
    frame.clickText("<SIM>");
    if (refused) {
      frame.click(1, 1);  // the pause after the message
    } else {
      frame.clickText("Opção 9");
      frame.clickText("Opção 7");
    }
    return runLogic(frame, [this](Frame&) { program.run(); }, out);
  }

  // Every point between two digits of a file becomes a comma.
  void writeWithCommas(const std::string& name) {
    std::string text = start.read(name);
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
      if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
          std::isdigit(static_cast<unsigned char>(text[i + 1])))
        text[i] = ',';
    start.write(name, text);
  }

  // A monthly climate file of the examples kept for its months 1 to `last`.
  void cutClimate(const std::string& name, int last) {
    std::istringstream in(start.read(name));
    std::string line, text;
    for (int n = 1; std::getline(in, line); ++n) {
      if (n == 2) {
        std::istringstream head(line);
        int years = 0;
        head >> years;
        line = "    " + std::to_string(years) + "    1   " + std::to_string(last);
      } else if (n > 3) {
        std::istringstream row(line);
        std::string value;
        line.clear();
        for (int m = 1; m <= last && row >> value; ++m) line += " " + value;
      }
      text += line + "\n";
    }
    start.write(name, text);
  }
};

TEST(ExampleDataFiles, DecimalCommasInEveryFileGiveTheSameReport) {
  ExampleRun points;
  ASSERT_EQ(points.run(false), 0) << points.out.str();
  const std::string expected = points.start.read("exemplo_SAI.txt");
  ASSERT_NE(expected.find(kExampleTotal), std::string::npos);

  ExampleRun commas;
  for (const char* name : {"milho_CUL.txt", "franco_SOL.txt", "beja_ET0.txt", "beja_PRE.txt", "pleno_ESQ.txt"})
    commas.writeWithCommas(name);
  ASSERT_NE(commas.start.read("milho_CUL.txt").find("50,00"), std::string::npos);
  ASSERT_EQ(commas.run(false), 0) << commas.out.str();
  EXPECT_EQ(commas.start.read("exemplo_SAI.txt"), expected);
}

TEST(ExampleDataFiles, ClimateEndingBeforeTheSeasonIsRefusedByMonth) {
  // Maize from 15/04 to 20/09.
  struct Case {
    int lastMonth;
    const char* months;
  } cases[] = {
      {6, " 7 8 9"},
      {4, " 5 6 7 8 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastMonth);
    ExampleRun r;
    r.cutClimate("beja_ET0.txt", c.lastMonth);
    r.cutClimate("beja_PRE.txt", c.lastMonth);
    const int status = r.run(true);
    EXPECT_NE(status, 0) << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, "ERRO!!!!")) << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, "O ficheiro meteorológico beja_ET0.txt")) << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, "O ficheiro meteorológico beja_PRE.txt")) << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, std::string("não tem valores para os meses") + c.months))
        << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, "do período cultural que vai de 15/04 a 20/09.")) << r.out.str();
    EXPECT_EQ(r.out.str().find("internal error"), std::string::npos) << r.out.str();
    // No report holds a total for the season.
    EXPECT_EQ(r.start.read("exemplo_SAI.txt").find("Volume consumido"), std::string::npos);
  }
}

TEST(ExampleDataFiles, AMissingValueOnAMonthOfTheSeasonIsRefused) {
  // -77 in July of 1995 of the rain file; -77 in a month outside the season
  // (January of 1995) and in a year not run (July of 1996) is kept without a word.
  ExampleRun r;
  std::istringstream in(r.start.read("beja_PRE.txt"));
  std::string line, text;
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream row(line);
    std::string value, rebuilt;
    int m = 0;
    while (row >> value) {
      ++m;
      if ((n == 4 && m == 7) || (n == 4 && m == 1) || (n == 5 && m == 7)) value = "-77.0";
      rebuilt += " " + value;
    }
    text += (n > 3 ? rebuilt : line) + "\n";
  }
  r.start.write("beja_PRE.txt", text);
  ASSERT_NE(r.run(true), 0) << r.out.str();
  EXPECT_TRUE(r.frame.showsText(kScreenWindow, "O ficheiro meteorológico beja_PRE.txt")) << r.out.str();
  EXPECT_TRUE(r.frame.showsText(kScreenWindow, "não tem valores para os meses 7")) << r.out.str();
  EXPECT_FALSE(r.frame.showsText(kScreenWindow, "O ficheiro meteorológico beja_ET0.txt")) << r.out.str();
}

TEST(ExampleDataFiles, AMissingTenDayValueCountsOnlyInTheYearRun) {
  // The constant crop from 01/04 to 30/09 in 2001, ten-day files of
  // 2001-2003: -77 on a ten-day period of August.
  const std::string fixture = std::string(ZORVAL_FIXTURES_DIR) + "/constante";
  struct Case {
    int row;  // the line of the file that takes the -77
    bool refused;
  } cases[] = {
      {5, true},    // the second ten-day period of 2001, the year run
      {10, false},  // the third of 2002: a year the run does not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ExampleRun r(fixture, "decendial");
    std::istringstream in(r.start.read("constante_dec_ET0.txt"));
    std::string line, text;
    for (int n = 1; std::getline(in, line); ++n) {
      if (n == c.row) line.replace(7 * 7, 7, " -77.00");
      text += line + "\n";
    }
    r.start.write("constante_dec_ET0.txt", text);
    const int status = r.run(c.refused);
    EXPECT_EQ(status != 0, c.refused) << r.out.str();
    EXPECT_EQ(r.frame.showsText(kScreenWindow, "O ficheiro meteorológico constante_dec_ET0.txt"), c.refused)
        << r.out.str();
    if (c.refused) {
      EXPECT_TRUE(r.frame.showsText(kScreenWindow, "não tem valores para os meses 8")) << r.out.str();
    }
  }
}

}  // namespace
