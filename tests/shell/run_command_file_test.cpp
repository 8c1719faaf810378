// The pieces of a command-file run: the crop field's folder and its split by
// SELCUL, the reading of the command file at its widths, the end date of a
// crop sequence, the output code's result files, and FECHA.

#include <gtest/gtest.h>

#include <vector>

#include "common/calendar.h"
#include "common/help.h"
#include "common/runtime.h"
#include "common/screen.h"
#include "frame/script/script_frame.h"
#include "shell/run_command_file.h"
#include "shell/run_files.h"
#include "shell/run_irrigation.h"
#include "temp_folder.h"

using namespace zorval;
using test::padded;
using test::TempStartFolder;

namespace {

const char* kCrop = "    1    2   A   F\n 1/ 4\n30/ 9\n 50 50\n 0.5 0.5\n 1.0\n 5\n 1.0 1.0\n";

TEST(CropFieldFolder, IsTheFieldUpToItsLastSlashWithinTwoHundredCharacters) {
  struct Case {
    std::string field;
    std::string folder;
  } cases[] = {
      {"milho", ""},
      {"dados/milho+trigo", "dados/"},
      {"/home/eu/dados/milho+trigo+soja", "/home/eu/dados/"},
      {"a/b/c", "a/b/"},
      {std::string(199, 'x') + "/milho", std::string(199, 'x') + "/"},  // the slash is character 200
      {std::string(200, 'x') + "/milho", ""},                           // character 201 is not looked at
  };
  for (const Case& c : cases) EXPECT_EQ(cropFieldFolder(padded(c.field, 296)), c.folder) << c.field;
}

TEST(SELCUL, SplitsTheFieldAndPutsTheFolderBeforeTheLaterCodes) {
  TempStartFolder start;
  start.makeDir("dados");
  for (const char* name : {"dados/milho_CUL.txt", "dados/trigo_CUL.txt", "dados/soja_CUL.txt"}) start.write(name, kCrop);
  ScriptFrame frame;
  Runtime rt(frame);
  FArray<std::string, 3> crops;
  int32_t n = 0, status = -1;
  SELCUL(rt, padded("dados/milho+trigo+soja", 296), crops, n, status);
  EXPECT_EQ(status, kCropListFound);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(crops(1), padded("dados/milho", 98));
  EXPECT_EQ(crops(2), padded("dados/trigo", 98));
  EXPECT_EQ(crops(3), padded("dados/soja", 98));
}

TEST(SELCUL, RefusesMoreThanThreeCropsBeforeTestingAny) {
  TempStartFolder start;
  ScriptFrame frame;  // no click: a missing-file pause would run the script dry
  Runtime rt(frame);
  FArray<std::string, 3> crops;
  int32_t n = 0, status = -1;
  SELCUL(rt, padded("a+b+c+d", 296), crops, n, status);
  EXPECT_EQ(status, kCropListTooLong);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(crops(1), "");
}

TEST(SELCUL, AMissingCropFileStopsTheCheckAfterAPause) {
  TempStartFolder start;
  start.write("milho_CUL.txt", kCrop);
  ScriptFrame frame;
  frame.click(1, 1);
  Runtime rt(frame);
  FArray<std::string, 3> crops;
  int32_t n = 0, status = -1;
  SELCUL(rt, padded("milho+falta+soja", 296), crops, n, status);
  EXPECT_EQ(status, kCropListMissingFile);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(frame.showsText(kScreenWindow, "falta_CUL.txt"));
}

struct CommandFileCase {
  const char* what;
  std::string text;
  CommandFileRead result;
};

TEST(ReadCommandFile, ReadsEveryLineAtItsWidth) {
  TempStartFolder start;
  start.write("milho_CUL.txt", kCrop);
  start.write("trigo_CUL.txt", kCrop);
  // The longest code whose file name keeps its "_SOL.txt".
  const std::string longCode(96, 'c');
  start.write("c_REG.txt", "Comentário que passa dos setenta caracteres " + std::string(40, '-') + "\nmilho+trigo\n" +
                               longCode + "\nbeja\nbeja\nsaida\n2001-2003 \nesq1\nN\nn\nesq2\nres2\nasc2\nsobra\n");
  ScriptFrame frame;
  Runtime rt(frame);
  ASSERT_EQ(rt.units.open(kCommandFileUnit, "c_REG.txt", FileStatus::Old), IoStatus::Ok);
  FILE_CODE_SET codes;
  ASSERT_EQ(readCommandFile(rt, codes), CommandFileRead::Ok);
  EXPECT_EQ(codes.comment.size(), 70u);
  EXPECT_EQ(codes.comment.substr(0, 12), "Comentário q");
  EXPECT_EQ(codes.ISECUL, 2);
  EXPECT_EQ(codes.CODSOL, padded(longCode, 98));
  EXPECT_EQ(codes.CODEVA, padded("beja", 98));
  EXPECT_EQ(codes.CODFIC, padded("saida", 98));
  EXPECT_EQ(codes.CARACT, "2001-2003");
  EXPECT_EQ(codes.ESQS(1), padded("esq1", 98));
  EXPECT_EQ(codes.RESTRS(1), padded("N", 98));
  EXPECT_EQ(codes.ASCAPS(1), padded("n", 98));
  EXPECT_EQ(codes.ESQS(2), padded("esq2", 98));
  EXPECT_EQ(codes.ASCAPS(2), padded("asc2", 98));
}

TEST(ReadCommandFile, TabsAtTheEndsOfACodeCountAsBlanks) {
  TempStartFolder start;
  start.write("milho_CUL.txt", kCrop);
  start.write("c_REG.txt", "\xEF\xBB\xBF" "Comentário\nmilho\t\n\tfranco\t \nbeja\t\t\nbe ja\t\nsaida\n1995\t\n"
                           "pleno\t\nN\t\nN\n");
  ScriptFrame frame;
  Runtime rt(frame);
  ASSERT_EQ(rt.units.open(kCommandFileUnit, "c_REG.txt", FileStatus::Old), IoStatus::Ok);
  FILE_CODE_SET codes;
  ASSERT_EQ(readCommandFile(rt, codes), CommandFileRead::Ok);
  EXPECT_EQ(codes.comment.substr(0, 10), "Comentário");  // the byte-order mark is not part of it
  EXPECT_EQ(codes.CROPS(1), padded("milho", 98));
  EXPECT_EQ(codes.CODSOL, padded(" franco", 98));    // a leading TAB is the blank it stands for
  EXPECT_EQ(codes.CODEVA, padded("beja", 98));
  EXPECT_EQ(codes.CODPRE, padded("be ja", 98));      // blanks inside a code stay
  EXPECT_EQ(codes.CARACT, "1995     ");
  EXPECT_EQ(codes.ESQS(1), padded("pleno", 98));
  EXPECT_EQ(codes.RESTRS(1), padded("N", 98));
}

TEST(ReadCommandFile, FilesThatCannotBeUsed) {
  const CommandFileCase cases[] = {
      {"ends before the last triple", "c\nmilho+trigo\ns\ne\np\no\n2001\nesq\nN\nN\nesq\n", CommandFileRead::EndsEarly},
      {"ends before the years", "c\nmilho\ns\ne\np\no\n", CommandFileRead::EndsEarly},
      {"four crops", "c\nmilho+trigo+milho+trigo\ns\ne\np\no\n2001\n", CommandFileRead::TooManyCrops},
      {"empty", "", CommandFileRead::EndsEarly},
      // Codes are file names in the data folder.
      {"output code with a path", "c\nmilho\ns\ne\np\n../fora/ec\n2001\nesq\nN\nN\n", CommandFileRead::CodeLeavesFolder},
      {"soil code at the root", "c\nmilho\n/etc/passwd\ne\np\no\n2001\nesq\nN\nN\n", CommandFileRead::CodeLeavesFolder},
      {"scheme code with a backslash", "c\nmilho\ns\ne\np\no\n2001\na\\b\nN\nN\n", CommandFileRead::CodeLeavesFolder},
      {"capillary-rise code ..", "c\nmilho\ns\ne\np\no\n2001\nesq\nN\n..\n", CommandFileRead::CodeLeavesFolder},
      // Two points inside a code are part of a file name of the folder.
      {"output code a..b", "c\nmilho\ns\ne\np\na..b\n2001\nesq\nN\nN\n", CommandFileRead::Ok},
      {"second crop leaving the folder", "c\nmilho+../trigo\ns\ne\np\no\n2001\n", CommandFileRead::CodeLeavesFolder},
      {"output code of 100 characters", "c\nmilho\ns\ne\np\n" + std::string(100, 'o') + "\n2001\nesq\nN\nN\n",
       CommandFileRead::LongCode},
      {"output code of 97 characters", "c\nmilho\ns\ne\np\n" + std::string(97, 'o') + "\n2001\nesq\nN\nN\n",
       CommandFileRead::LongCode},
      // The years field is taken whole or not at all.
      {"years 1995 - 1997", "c\nmilho\ns\ne\np\no\n1995 - 1997\nesq\nN\nN\n", CommandFileRead::LongYears},
      {"years 1995-1996-1997", "c\nmilho\ns\ne\np\no\n1995-1996-1997\nesq\nN\nN\n", CommandFileRead::LongYears},
      {"years with junk after them", "c\nmilho\ns\ne\np\no\n2001-2003XYZ\nesq\nN\nN\n", CommandFileRead::LongYears},
  };
  for (const CommandFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempStartFolder start;
    start.write("milho_CUL.txt", kCrop);
    start.write("trigo_CUL.txt", kCrop);
    start.write("c_REG.txt", c.text);
    ScriptFrame frame;
    Runtime rt(frame);
    ASSERT_EQ(rt.units.open(kCommandFileUnit, "c_REG.txt", FileStatus::Old), IoStatus::Ok);
    FILE_CODE_SET codes;
    EXPECT_EQ(readCommandFile(rt, codes), c.result);
  }
}

TEST(ReadSequenceEnd, TakesTheLastStageDateOfTheLastCrop) {
  TempStartFolder start;
  start.write("tres_CUL.txt", "    1    3   A   B   F\n 1/ 4\n15/ 6\n20/ 9\n");
  start.write("torta_CUL.txt", "    1    3   A   B   F\n 1/ 4\nxx\n20/ 9\n");
  start.write("curta_CUL.txt", "    1    3   A   B   F\n 1/ 4\n");
  ScriptFrame frame;
  Runtime rt(frame);
  int32_t day = 0, month = 0;
  EXPECT_TRUE(readSequenceEnd(rt, padded("tres", 98), day, month));
  EXPECT_EQ(day, 20);
  EXPECT_EQ(month, 9);
  EXPECT_FALSE(rt.units.isOpen(1));
  for (const char* bad : {"torta", "curta", "falta"}) {
    day = month = 0;
    EXPECT_FALSE(readSequenceEnd(rt, padded(bad, 98), day, month)) << bad;
    EXPECT_EQ(day, 0) << bad;  // nothing unchecked reaches the sequence end
    EXPECT_FALSE(rt.units.isOpen(1));
  }
}

// The crops of a sequence hold the land one after another: each begins on
// or after the last stage date of the one before (a season's balance ends
// the day before its harvest, so a sowing on the harvest day shares no day
// with it), counted from the first sowing (so a winter crop followed by a
// summer one keeps its order across the year's end). Only a sowing before
// the previous harvest, a day counted twice, is refused.
TEST(SequenceSeasonsApart, OverlappingSeasonsAreRefusedWithTheCropsAndDates) {
  TempStartFolder start;
  start.write("batata_CUL.txt", "    1    2   A   F\n 1/ 3\n31/ 7\n");
  start.write("feijao_CUL.txt", "    1    2   A   F\n 5/ 8\n31/10\n");
  start.write("colada_CUL.txt", "    1    2   A   F\n31/ 7\n30/ 9\n");
  start.write("milho_CUL.txt", "    1    3   A   B   F\n15/ 4\n10/ 6\n20/ 9\n");
  start.write("trigo_CUL.txt", "    1    2   A   F\n 1/11\n30/ 6\n");
  start.write("tardio_CUL.txt", "    1    2   A   F\n15/ 7\n31/10\n");
  start.write("vespera_CUL.txt", "    1    2   A   F\n30/ 7\n30/ 9\n");
  start.write("inverno_CUL.txt", "    3    2   A   F\n15/ 1\n 1/ 3\n");
  start.write("inverno29_CUL.txt", "    3    2   A   F\n15/ 1\n29/ 2\n");
  start.write("relvado_CUL.txt", "    3    2   A   F\n 1/ 3\n31/10\n");
  struct Case {
    std::vector<std::string> crops;
    bool apart;
    std::vector<std::string> shown;  // the rows of a refusal
  } cases[] = {
      {{"batata", "feijao"}, true, {}},
      {{"trigo", "tardio"}, true, {}},
      {{"milho", "milho"}, false, {"milho   de 15/04 a 20/09"}},
      {{"batata", "colada"}, true, {}},  // sown on the harvest day
      {{"batata", "vespera"}, false, {"batata   de 01/03 a 31/07", "vespera   de 30/07 a 30/09"}},
      {{"inverno", "relvado"}, true, {}},
      {{"inverno29", "relvado"}, true, {}},
      {{"batata", "feijao", "milho"}, false, {"milho   de 15/04 a 20/09"}},
      {{"feijao", "batata"}, true, {}},  // the next spring, within the year from the first sowing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crops[0] + "+" + c.crops[1]);
    ScriptFrame frame;
    Runtime rt(frame);
    FArray<std::string, 3> crops;
    for (std::size_t k = 0; k < c.crops.size(); ++k) crops(static_cast<int32_t>(k + 1)) = padded(c.crops[k], 98);
    if (!c.apart) frame.click(1, 1);  // the pause under the message
    EXPECT_EQ(sequenceSeasonsApart(rt, crops, static_cast<int32_t>(c.crops.size())), c.apart);
    EXPECT_EQ(frame.pendingEvents(), 0u);
    if (c.apart) continue;
    EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO ! As culturas da sequência ocupariam o terreno ao mesmo tempo:"));
    for (const std::string& row : c.shown) EXPECT_TRUE(frame.showsText(kScreenWindow, row)) << row;
    EXPECT_FALSE(rt.units.isOpen(1));
  }
}

// The dates of a sequence are placed in the years run, typed or from a
// command file alike: a winter crop sown 15/01 and harvested H, then a crop
// sown S. The calendar from January numbers 28/02 as day 59; 29/02 is day 60
// in 1996, and in 1997 runs as 1 March, day 60, the day 01/03 is; 01/03 is
// day 61 in 1996 and 02/03 day 62 (61 in 1997). Only a sowing before the
// harvest (a day counted twice) is refused: a harvest 28/02 lets every
// sowing run; a sowing 28/02 after a harvest 29/02 or 01/03 is refused in
// every year; a sowing 29/02 after a harvest 01/03 only where 29 February
// is a day of its own (1996, and so a series with 1996); everything else
// runs. The mean year runs, on monthly files, a February of 28 days, and on
// daily files whose means hold 29 February, one of 29.
// A command file names its years before the run and is checked then; typed
// codes name them after the crops: the crops are checked at once in both
// Februaries, refused only where both refuse, and again in the years run
// once the run has built their calendar (as the set-up does), as is a
// command file's mean year.
TEST(SequenceSeasonsApart, TheDatesArePlacedInTheYearsRunTypedOrFromACommandFile) {
  TempStartFolder start;
  const char* harvests[] = {"28/ 2", "29/ 2", " 1/ 3"};
  const char* sowings[] = {"28/ 2", "29/ 2", " 1/ 3", " 2/ 3"};
  for (int h = 0; h < 3; ++h) start.write("inverno" + std::to_string(h) + "_CUL.txt",
                                          std::string("    3    2   A   F\n15/ 1\n") + harvests[h] + "\n");
  for (int w = 0; w < 4; ++w) start.write("verao" + std::to_string(w) + "_CUL.txt",
                                          std::string("    3    2   A   F\n") + sowings[w] + "\n31/10\n");
  struct Years {
    const char* field;  // as the run holds it once the years are chosen
    int32_t calendarYear;
  } years[] = {{"1996     ", 1996},
                {"1997     ", 1997},
                {"1996-1997", 1996},
                {"MEDIO    ", kCommonStandInYear},
                {"MEDIO    ", kLeapStandInYear}};
  // Runs (true) in 1996, 1997, 1996-1997, the mean year of 28 February days
  // and the one of 29, by hand above.
  struct Case {
    int harvest, sowing;
    bool runs[5];
  } cases[] = {
      {0, 0, {true, true, true, true, true}},      {0, 1, {true, true, true, true, true}},
      {0, 2, {true, true, true, true, true}},      {0, 3, {true, true, true, true, true}},
      {1, 0, {false, false, false, false, false}}, {1, 1, {true, true, true, true, true}},
      {1, 2, {true, true, true, true, true}},      {1, 3, {true, true, true, true, true}},
      {2, 0, {false, false, false, false, false}}, {2, 1, {false, true, false, true, false}},
      {2, 2, {true, true, true, true, true}},      {2, 3, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    FArray<std::string, 3> crops;
    crops(1) = padded("inverno" + std::to_string(c.harvest), 98);
    crops(2) = padded("verao" + std::to_string(c.sowing), 98);
    for (int y = 0; y < 5; ++y) {
      SCOPED_TRACE(std::string(harvests[c.harvest]) + " then " + sowings[c.sowing] + " in " + years[y].field + " " +
                   std::to_string(years[y].calendarYear));
      const bool mean = y >= 3;
      CALENDAR_TABLES run;
      MUDREF(1, run, years[y].calendarYear);
      // Each check that refuses waits for its click.
      auto check = [&](std::string_view field, const CALENDAR_TABLES* calendar) {
        ScriptFrame frame;
        Runtime rt(frame);
        frame.click(1, 1);
        const bool apart = sequenceSeasonsApart(rt, crops, 2, field, calendar);
        EXPECT_EQ(frame.pendingEvents(), apart ? 1u : 0u);
        return apart;
      };
      // From a command file: its years before the run, then the years run.
      const bool commandFile = check(years[y].field, nullptr) && check(mean ? "" : years[y].field, &run);
      // Typed: no year yet, then the years run.
      const bool typed = check("", nullptr) && check(mean ? "" : years[y].field, &run);
      EXPECT_EQ(commandFile, c.runs[y]);
      EXPECT_EQ(typed, c.runs[y]);
    }
  }
}

// A refusal that holds only in the years of one February names them: the
// winter crop harvested 01/03, then a crop sown 29/02, overlap in 1996
// (29/02 is its own day, before 01/03), not in 1997 (both 1 March).
TEST(SequenceSeasonsApart, ARefusalOfSomeYearsOnlyNamesThem) {
  TempStartFolder start;
  start.write("inv_CUL.txt", "    3    2   A   F\n15/ 1\n 1/ 3\n");
  start.write("verao29_CUL.txt", "    3    2   A   F\n29/ 2\n31/10\n");
  start.write("cedo_CUL.txt", "    3    2   A   F\n28/ 2\n31/10\n");
  struct Case {
    const char* second;
    const char* field;
    const char* named;  // the line of the years, or none
  } cases[] = {
      {"verao29", "1996     ", "em 1996, um ano com 29 de Fevereiro:"},
      {"verao29", "1995-1999", "em 1996, um ano com 29 de Fevereiro:"},
      {"cedo", "1996     ", nullptr},  // 28/02 before 01/03 in every year
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second) + " " + c.field);
    ScriptFrame frame;
    Runtime rt(frame);
    FArray<std::string, 3> crops;
    crops(1) = padded("inv", 98);
    crops(2) = padded(c.second, 98);
    frame.click(1, 1);
    EXPECT_FALSE(sequenceSeasonsApart(rt, crops, 2, c.field));
    EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO ! As culturas da sequência ocupariam o terreno ao mesmo tempo:"));
    if (c.named != nullptr) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.named)) << c.named;
    }
    EXPECT_FALSE(frame.showsText(kScreenWindow, "29 de Fevereiro") && c.named == nullptr);
  }
}

TEST(OutputCode, AskingForEveryResultFile) {
  struct Case {
    const char* code;
    int32_t ITODOS;
  } cases[] = {
      {"trigo_TODOS", 1}, {"trigo_todos", 1}, {"a_TODOS", 1},  {"_TODOS", 0}, {"trigo_Todos", 0},
      {"TODOS", 0},       {"trigo_TODOSx", 0}, {"", 0},        {"N", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ITODOS_OF(padded(c.code, 98)), c.ITODOS) << c.code;
}

TEST(OutputCode, NoneOrBlankNamesTheResultsAfterTheProgram) {
  for (const char* none : {"N", "n", ""}) EXPECT_EQ(resultsCode(padded(none, 98)), padded("resultados_zorval", 98));
  EXPECT_EQ(resultsCode(padded("trigo", 98)), padded("trigo", 98));
  EXPECT_EQ(resultsCode(padded("No", 98)), padded("No", 98));
}

TEST(FECHA, ClosesTheUnitsItsArgumentsNameAndLeavesTheHelpFileOpen) {
  struct Case {
    int32_t ISAI, IRESTR, IASCAP;
    bool results, restriction, capillary;
  } cases[] = {
      {1, 0, 0, false, true, true},
      {0, 1, 0, true, false, true},
      {0, 0, 1, true, true, false},
      {0, 0, -1, true, true, true},  // a capillary-rise file without values is not FECHA's
      {1, 1, 1, false, false, false},
  };
  for (const Case& c : cases) {
    TempStartFolder start;
    start.write("ajuda.txt", "x\n");
    ScriptFrame frame;
    Runtime rt(frame);
    for (int unit : {10, 45, 46, 99, 15, 18}) rt.units.open(unit, std::string("f").append(std::to_string(unit)).append(".txt"), FileStatus::Replace);
    rt.units.open(kHelpUnit, "ajuda.txt", FileStatus::Old);
    FECHA(rt, c.ISAI, c.IRESTR, c.IASCAP);
    for (int unit : {10, 45, 46, 99}) EXPECT_EQ(rt.units.isOpen(unit), c.results) << unit;
    EXPECT_EQ(rt.units.isOpen(15), c.restriction);
    EXPECT_EQ(rt.units.isOpen(18), c.capillary);
    EXPECT_TRUE(rt.units.isOpen(kHelpUnit));
  }
}

}  // namespace
