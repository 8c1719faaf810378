/*
 * Puts small command databases into a test folder, runs LEBASECOMANDO_ZORVAL on them and checks
 * the "_REG.txt" files, the reported names and the pause screens that result. A test joins its
 * lines from kTwoCrops or oneCrop, stores them with putCommands and calls convert, which also
 * checks the state left behind. readBack hands a written file to the reader of a run, so that
 * writer and reader are tested against each other. Where a message is expected, answerPauses has
 * to come before convert, because convert expects no event to be pending at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_field.h"
#include "database_fixture.h"
#include "databases/command_database.h"
#include "shell/run_command_file.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

const std::string kCommandTitle = "BASE DE DADOS DAS FICHAS";

// A record of two crops: 8 lines and two triples.
const std::vector<std::string> kTwoCrops = {
    "Código\tensaio1", "Comentário\tMilho e trigo em Beja", "Culturas\tmilho+trigo", "Solo\tbarro",
    "ET0\tbeja", "Precipitação\tbeja_chuva", "Saída\tensaio1", "Anos\t1990-1999",
    "Esquema\tregaA", "Restrições\tN", "Ascensão\tN",
    "Esquema\tsequeiro", "Restrições\tN", "Ascensão\tN"};

// A record of one crop: 11 lines.
std::vector<std::string> oneCrop(const std::string& code, const std::string& crop = "milho") {
  return {"Código\t" + code, "Comentário\tSó milho", "Culturas\t" + crop, "Solo\tbarro", "ET0\tbeja",
          "Precipitação\tbeja", "Saída\t" + code, "Anos\t1995", "Esquema\tregaA", "Restrições\tN",
          "Ascensão\tN"};
}

// Puts nothing between the parts, so a line that separates two records has to be passed as a part
// of its own, as {""}.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A value as the command file holds it: blank-padded to 100 characters.
std::string record(const std::string& value) { return fitField(value, 100); }

class CommandDatabase : public DatabaseFolder {
 protected:
  // An empty string in the list becomes an empty line in the file, which is how the tests end a
  // database early.
  void putCommands(const std::vector<std::string>& lines) {
    std::string text = kCommandTitle + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    put("comandos_BAS.txt", text);
  }
  // Returns the names in the order they were reported, repeats included, so a code converted twice
  // appears twice.
  std::vector<std::string> convert() {
    int32_t status = 0;
    MADE_FILES made;
    LEBASECOMANDO_ZORVAL(rt_, "comandos_BAS.txt", made, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    return made.names;
  }
  // The command file read as a run reads it; the crop files it names must
  // exist for the reading to go on.
  CommandFileRead readBack(const std::string& code, FILE_CODE_SET& codes) {
    // EXPECT and not ASSERT, since a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(rt_.units.open(kCommandFileUnit, code + "_REG.txt", FileStatus::Old), IoStatus::Ok);
    const CommandFileRead read = readCommandFile(rt_, codes);
    rt_.units.close(kCommandFileUnit);
    return read;
  }
};

TEST_F(CommandDatabase, TwoCropRecordGivesThirteenRecordsThatARunReads) {
  putCommands(kTwoCrops);
  EXPECT_EQ(convert(), std::vector<std::string>{"ensaio1_REG.txt"});
  EXPECT_TRUE(pauseScreens().empty());
  // The record has 8 + 2 × 3 = 14 lines, and 13 are written: the "Código" line gives the file its
  // name and is left out. The "ensaio1" among these values comes from the "Saída" line.
  const std::vector<std::string> expected = {
      record("Milho e trigo em Beja"), record("milho+trigo"), record("barro"), record("beja"),
      record("beja_chuva"), record("ensaio1"), record("1990-1999"), record("regaA"), record("N"), record("N"),
      record("sequeiro"), record("N"), record("N")};
  EXPECT_EQ(fileLines("ensaio1_REG.txt"), expected);

  put("milho_CUL.txt", "1\n");
  put("trigo_CUL.txt", "1\n");
  FILE_CODE_SET codes;
  ASSERT_EQ(readBack("ensaio1", codes), CommandFileRead::Ok);
  EXPECT_EQ(trimRight(codes.comment), "Milho e trigo em Beja");
  EXPECT_EQ(trimRight(codes.SOMCUL), "milho+trigo");
  // The count comes from splitting "milho+trigo" at the plus sign. Crop 1 goes with the first
  // triple (regaA) and crop 2 with the second (sequeiro).
  ASSERT_EQ(codes.ISECUL, 2);
  EXPECT_EQ(trimRight(codes.CROPS(1)), "milho");
  EXPECT_EQ(trimRight(codes.CROPS(2)), "trigo");
  EXPECT_EQ(trimRight(codes.CODSOL), "barro");
  EXPECT_EQ(trimRight(codes.CODEVA), "beja");
  EXPECT_EQ(trimRight(codes.CODPRE), "beja_chuva");
  EXPECT_EQ(trimRight(codes.CODFIC), "ensaio1");
  EXPECT_EQ(trimRight(codes.CARACT), "1990-1999");
  EXPECT_EQ(trimRight(codes.ESQS(1)), "regaA");
  EXPECT_EQ(trimRight(codes.RESTRS(1)), "N");
  EXPECT_EQ(trimRight(codes.ASCAPS(1)), "N");
  EXPECT_EQ(trimRight(codes.ESQS(2)), "sequeiro");
  EXPECT_EQ(trimRight(codes.RESTRS(2)), "N");
  EXPECT_EQ(trimRight(codes.ASCAPS(2)), "N");
}

TEST_F(CommandDatabase, ValuesAsTheLinesGiveThem) {
  std::vector<std::string> lines = oneCrop("valores");
  lines[1] = "\t\tComentário";                          // a label only: a blank record
  lines[3] = "Solo\t\tbarro";                            // a value after an empty cell is lost
  lines[4] = "\tET0\tbeja\tnota";                        // empty cells before the label, notes after the value
  lines[7] = "Anos\tABCDEFGHIJKLMNOPQRSTUVWXY";            // 25 characters, cut to 20
  lines[8] = "Esquema\t" + std::string(120, 'e');        // any value is cut to 100
  putCommands(lines);
  convert();
  // With the code line left out, lines[i] is found in file[i - 1]: the years in lines[7] are read
  // from file[6].
  const std::vector<std::string> file = fileLines("valores_REG.txt");
  ASSERT_EQ(file.size(), 10u);
  EXPECT_EQ(file[0], record(""));
  EXPECT_EQ(file[2], record(""));
  EXPECT_EQ(file[3], record("beja"));
  EXPECT_EQ(file[6], record("ABCDEFGHIJKLMNOPQRST"));
  EXPECT_EQ(file[7], std::string(100, 'e'));
  for (const std::string& line : file) EXPECT_EQ(line.size(), 100u);
}

TEST_F(CommandDatabase, RecordsOneAfterTheOther) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> made;
    std::vector<std::string> folder;
  };
  // Ten of the eleven lines remain, without the last "Ascensão".
  std::vector<std::string> cutShort = oneCrop("c");
  cutShort.pop_back();
  const Case cases[] = {
      {"title only", {}, {}, {"comandos_BAS.txt"}},
      {"an empty line ends the database", joined({oneCrop("a"), {""}, oneCrop("b")}), {"a_REG.txt"},
       {"a_REG.txt", "comandos_BAS.txt"}},
      {"a line of blanks ends it too", joined({oneCrop("a"), {"   "}, oneCrop("b")}), {"a_REG.txt"},
       {"a_REG.txt", "comandos_BAS.txt"}},
      {"one code twice: both listed", joined({oneCrop("a"), oneCrop("a", "trigo")}), {"a_REG.txt", "a_REG.txt"},
       {"a_REG.txt", "comandos_BAS.txt"}},
      {"a record cut short writes nothing and ends", joined({oneCrop("a"), cutShort, {""}, oneCrop("b")}),
       {"a_REG.txt"}, {"a_REG.txt", "comandos_BAS.txt"}},
      {"cut short at the end", joined({oneCrop("a"), oneCrop("b"), cutShort}), {"a_REG.txt", "b_REG.txt"},
       {"a_REG.txt", "b_REG.txt", "comandos_BAS.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, as folderNames is compared in full and a file from the case
    // before would show up in it.
    TearDown();
    SetUp();
    putCommands(c.lines);
    EXPECT_EQ(convert(), c.made);
    EXPECT_TRUE(pauseScreens().empty());
    EXPECT_EQ(folderNames(), c.folder);
  }
}

TEST_F(CommandDatabase, SecondRecordOfACodeReplacesTheFirst) {
  putCommands(joined({oneCrop("a"), oneCrop("a", "trigo")}));
  convert();
  EXPECT_EQ(fileLines("a_REG.txt")[1], record("trigo"));
}

TEST_F(CommandDatabase, ThreeCropsTakenAndFourRefused) {
  std::vector<std::string> three = kTwoCrops;
  three[2] = "Culturas\tmilho+trigo+girassol";
  three.insert(three.end(), {"Esquema\tregaB", "Restrições\tN", "Ascensão\tN"});
  putCommands(three);
  convert();
  // 8 + 3 × 3 = 17 lines, less the code line.
  EXPECT_EQ(fileLines("ensaio1_REG.txt").size(), 16u);

  std::vector<std::string> four = three;
  four[0] = "Código\tquatro";
  four[2] = "Culturas\ta+b+c+d";
  four.insert(four.end(), {"Esquema\tregaB", "Restrições\tN", "Ascensão\tN"});
  // The refused record is 8 + 4 × 3 = 20 lines long. "depois" is converted only if reading picks
  // up right after them.
  putCommands(joined({four, oneCrop("depois")}));
  answerPauses(1);
  EXPECT_EQ(convert(), std::vector<std::string>{"depois_REG.txt"});
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0],
                    "\n ERRO !!! NA BASE DE DADOS:\n comandos_BAS.txt\n\n"
                    " O ficheiro de comando não pode ter mais de três culturas:\n a+b+c+d\n"))
      << screens[0];
  EXPECT_FALSE(exists("quatro_REG.txt"));
  EXPECT_EQ(fileLines("depois_REG.txt")[0], record("Só milho"));
}

TEST_F(CommandDatabase, CodeLeavingTheFolderIsPassedOver) {
  putCommands(joined({oneCrop("../x"), oneCrop("depois")}));
  answerPauses(1);
  EXPECT_EQ(convert(), std::vector<std::string>{"depois_REG.txt"});
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], " ERRO !!! NA BASE DE DADOS:\n comandos_BAS.txt\n")) << screens[0];
  EXPECT_TRUE(holds(screens[0], "\n ../x\n")) << screens[0];
  // "../x" plus the suffix would land one level above the test folder, where folderNames would not
  // tell of it.
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "x_REG.txt"));
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"comandos_BAS.txt", "depois_REG.txt"}));
}

}  // namespace
