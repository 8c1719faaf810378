#include "common/file_names.h"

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

std::string trimmed(const std::string& s) {
  std::size_t n = s.find_last_not_of(' ');
  return n == std::string::npos ? std::string() : s.substr(0, n + 1);
}

}  // namespace

TEST(Limpam, BuildsTheDataFileName) {
  struct {
    std::string code, type, name;
  } cases[] = {
      {"abc", "CUL", "abc_CUL.txt"},
      {"milho", "CUL", "milho_CUL.txt"},
      {"milho   ", "CUL", "milho_CUL.txt"},          // trailing blanks go
      {"  milho", "CUL", "  milho_CUL.txt"},         // leading blanks stay
      {"milho_CUL", "CUL", "milho_CUL_CUL.txt"},     // nothing is taken off
      {std::string(98, ' '), "CUL", "_CUL.txt"},     // a blank code
      {"milho", "asc", "milho_asc.txt"},             // the type's case stays
      {"Milho Regado", "SOL", "Milho Regado_SOL.txt"},  // blanks inside stay
  };
  for (const auto& c : cases) {
    std::string name = LIMPAM(fitField(c.code, 98), c.type);
    EXPECT_EQ(name.size(), 104u);
    EXPECT_EQ(trimmed(name), c.name) << "code \"" << c.code << "\"";
  }
}

TEST(Limpam, LongCodesAreCutToTheNameField) {
  // 96 + 8 = 104 fills the field exactly; longer codes lose the end of ".txt":
  // 104 - 97 = 7 characters of "_CUL.txt" are kept, 104 - 98 = 6.
  std::string c96(96, 'a'), c97(97, 'a'), c98(98, 'a');
  EXPECT_EQ(LIMPAM(c96, "CUL"), c96 + "_CUL.txt");
  EXPECT_EQ(LIMPAM(c97, "CUL"), c97 + "_CUL.tx");
  EXPECT_EQ(LIMPAM(c98, "CUL"), c98 + "_CUL.t");
  EXPECT_TRUE(codeFitsFileName(c96));
  EXPECT_TRUE(codeFitsFileName(c96 + "  "));
  EXPECT_FALSE(codeFitsFileName(c97));
  EXPECT_FALSE(codeFitsFileName(c98));
}

TEST(Limpa, RemovesEveryBlank) {
  std::string name = fitField("a b  c", 104);
  LIMPA(name);
  EXPECT_EQ(name, fitField("abc", 104));
  std::string blank(104, ' ');
  LIMPA(blank);
  EXPECT_EQ(blank, std::string(104, ' '));
  std::string lead = fitField("  x_CUL .txt", 104);
  LIMPA(lead);
  EXPECT_EQ(lead, fitField("x_CUL.txt", 104));
}

TEST(UltimoCaracter, PositionOfTheFirstCharacterThatIsNotBlank) {
  EXPECT_EQ(ULTIMO_CARACTER(std::string(98, ' '), 98), 0);
  EXPECT_EQ(ULTIMO_CARACTER(fitField("  m", 98), 98), 3);
  EXPECT_EQ(ULTIMO_CARACTER(fitField("milho", 98), 98), 1);
  std::string nuls(98, '\0');
  EXPECT_EQ(ULTIMO_CARACTER(nuls, 98), 0);
  nuls[4] = 'x';
  EXPECT_EQ(ULTIMO_CARACTER(nuls, 98), 5);
  // Only the first n characters are looked at.
  EXPECT_EQ(ULTIMO_CARACTER(fitField("    x", 98), 4), 0);
}

TEST(TestaAcrescentaTxt, AddsTxtWhenTheNameHasNone) {
  struct {
    std::string name, after, stem;
    int32_t flag;
  } cases[] = {
      {"dados", "dados.txt", "dados", 0},
      {"dados.TXT", "dados.TXT", "dados", 1},
      {"dados.Txt", "dados.Txt", "dados", 1},
      {"dados.csv", "dados.csv.txt", "dados.csv", 0},
      {"a.txt.b.txt", "a.txt.b.txt", "a.txt.b", 1},  // the last ".txt" counts
      {"dados.txt.old", "dados.txt.old", "dados", 1},
      {".txt", ".txt.txt", ".txt", 0},  // a ".txt" at the start is no extension
      {"", ".txt", "", 0},
      {"dados.tx", "dados.tx.txt", "dados.tx", 0},
  };
  for (const auto& c : cases) {
    std::string name = fitField(c.name, 104), stem;
    int32_t flag = -1;
    TESTA_ACRESCENTA_TXT(name, stem, flag);
    EXPECT_EQ(name, fitField(c.after, 104)) << c.name;
    EXPECT_EQ(stem, fitField(c.stem, 98)) << c.name;
    EXPECT_EQ(flag, c.flag) << c.name;
  }
  // A name at the end of its field is cut: ".txt" does not fit a 98-character field.
  std::string full(98, 'n'), stem;
  int32_t flag = -1;
  TESTA_ACRESCENTA_TXT(full, stem, flag);
  EXPECT_EQ(full, std::string(98, 'n'));
  EXPECT_EQ(flag, 0);
}

TEST(DataFileExists, MatchesWithoutRegardToCase) {
  fs::path dir = fs::temp_directory_path() / ("zorval_file_names_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "pasta_CUL.txt");
  std::ofstream(dir / "Milho_CUL.TXT") << "x\n";
  fs::path before = fs::current_path();
  fs::current_path(dir);
  EXPECT_TRUE(dataFileExists(LIMPAM("milho", "CUL")));
  EXPECT_TRUE(dataFileExists(LIMPAM("MILHO", "cul")));
  EXPECT_FALSE(dataFileExists(LIMPAM("milho", "SOL")));
  EXPECT_FALSE(dataFileExists(LIMPAM("pasta", "CUL")));  // a folder is no data file
  EXPECT_FALSE(dataFileExists(std::string(104, ' ')));
  fs::current_path(before);
  fs::remove_all(dir);
}

// --- The screens -----------------------------------------------------------------

namespace {

// A data folder of the test's own, the current folder while the test runs.
class FileScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorval_file_screens_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    before_ = fs::current_path();
    fs::current_path(dir_);
    std::ofstream(dir_ / "milho_CUL.txt") << "1\n";
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(dir_);
  }
  std::string row(int r) const { return frame_.rowText(kScreenWindow, r); }
  bool blankScreen() const { return frame_.screenLines(kScreenWindow).empty(); }

  fs::path dir_, before_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

const std::string kMissingTitle = "ERRO! NÃO FOI ENCONTRADO O FICHEIRO DE DADOS:";

}  // namespace

TEST_F(FileScreens, InquerShowsNothingForAnExistingFile) {
  int32_t status = -1;
  INQUER(rt_, LIMPAM("MILHO", "CUL"), status);
  EXPECT_EQ(status, 0);
  INQUER_BATCH(rt_, LIMPAM("milho", "CUL"), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(blankScreen());
}

TEST_F(FileScreens, InquerShowsTheMissingFileScreenEachTime) {
  frame_.setTextColor(kBlack);
  for (int call = 1; call <= 2; ++call) {
    int32_t status = -1;
    INQUER(rt_, LIMPAM("trigo", "CUL"), status);
    EXPECT_EQ(status, 1);
    // The title on row 1; then, record by record: the name, the folder and
    // an empty record; the hint block between two rules of 57 dashes.
    EXPECT_EQ(row(1), kMissingTitle);
    EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 1), kRed);
    EXPECT_EQ(row(2), " ===========> trigo_CUL.txt");
    EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 15), kBlue);
    EXPECT_EQ(row(3), " Na diretoria " + fs::current_path().string().substr(0, 67));
    EXPECT_EQ(row(4), "");
    EXPECT_EQ(row(5), " " + std::string(57, '-'));
    EXPECT_EQ(row(6), " 1) indique o nome de outro ficheiro;");
    EXPECT_EQ(row(8), " 2) ou pressione  \"?\"  para obter uma lista dos");
    EXPECT_EQ(row(9), "    ficheiros existentes na directoria;");
    EXPECT_EQ(row(11), " 3) ou pressione \"0\" e volte ao menu inicial para alterar a pasta");
    EXPECT_EQ(row(12), "    para a leitura dos ficheiros de dados.");
    EXPECT_EQ(row(13), " " + std::string(57, '-'));
    EXPECT_EQ(frame_.textColorAt(kScreenWindow, 6, 2), kBlack);  // the colour in force before
    EXPECT_EQ(frame_.setTextColor(kBlack), kBlack);
  }
}

TEST_F(FileScreens, InquerBatchShowsNoHints) {
  int32_t status = -1;
  INQUER_BATCH(rt_, LIMPAM("trigo", "CUL"), status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(row(1), kMissingTitle);
  EXPECT_EQ(row(2), " ===========> trigo_CUL.txt");
  EXPECT_EQ(frame_.screenLines(kScreenWindow).size(), 3u);
}

TEST_F(FileScreens, ExisteForAFileToRead) {
  int32_t missing = -1, answer = -1;
  EXISTE(rt_, LIMPAM("milho", "CUL"), missing, answer, 1);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(blankScreen());
  EXISTE(rt_, LIMPAM("trigo", "CUL"), missing, answer, 1);
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(answer, 0);
  // The name is written in its whole field of 104: its blanks may run onto
  // one more row, so the empty rows are left out here.
  std::vector<std::string> shown;
  for (const std::string& line : frame_.screenLines(kScreenWindow))
    if (!line.empty()) shown.push_back(line);
  const std::string dashes = std::string(" ").append(55, '-');
  EXPECT_EQ(shown, (std::vector<std::string>{dashes, " Nesta directoria não encontro o ficheiro-->", " trigo_CUL.txt",
                                             dashes}));
  EXPECT_EQ(row(2), "");
}

TEST_F(FileScreens, ExisteForAFileToWrite) {
  int32_t missing = -1, answer = -1;
  EXISTE(rt_, LIMPAM("trigo", "REG"), missing, answer, 0);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(blankScreen());
  // The buttons stand at columns 6 + 6 - 1 = 11 to 15 and 6 + 46 - 1 = 51 to 55 of row 28.
  struct {
    int col, answer;
  } presses[] = {{11, 1}, {55, 2}};
  for (const auto& p : presses) {
    frame_.expect("ATENÇÃO ! O ficheiro milho_CUL.txt");
    frame_.expect("Clik <SIM> para alterar o ficheiro existente <NÃO> panter");
    frame_.click(28, 30);  // between the buttons: ignored
    frame_.click(28, p.col);
    EXISTE(rt_, LIMPAM("milho", "CUL"), missing, answer, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(answer, p.answer);
    EXPECT_TRUE(blankScreen());
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

// A code is a file name in the data folder: a folder separator, or ".." as
// the whole code, would name a file elsewhere; two points inside a name
// ("a..b_SAI.txt") are a file of the folder.
TEST(CodeLeavesFolder, FolderSeparatorsAndTwoPointsAreRefused) {
  struct {
    const char* code;
    bool leaves;
  } cases[] = {
      {"milho", false},         {"milho.v2", false},   {"  milho  ", false}, {"a b", false},
      {"../fora/ec", true},     {"/etc/passwd", true}, {"dados/milho", true}, {"c:\\dados\\milho", true},
      {"..", true},             {" ..  ", true},       {"milho..", false},   {"a..b", false},
      {"..milho", false},       {"...", false},
  };
  for (const auto& c : cases) EXPECT_EQ(codeLeavesFolder(c.code), c.leaves) << c.code;
}

// Before an output is written: the operation's own input is refused (letter
// case aside), another existing file is written only after <SIM> at EXISTE's
// question, a new file at once.
TEST_F(FileScreens, MayWriteOutputRefusesAnInputAndAsksBeforeAnExistingFile) {
  std::ofstream(dir_ / "beja_dia_ET0.txt") << "31\n";
  std::ofstream(dir_ / "beja_ET0.txt") << "1\n";
  EXPECT_TRUE(sameDataFile("BEJA_DIA_et0.txt", "beja_dia_ET0.txt"));
  EXPECT_FALSE(sameDataFile("beja_ET0.txt", "beja_dia_ET0.txt"));

  EXPECT_FALSE(mayWriteOutput(rt_, LIMPAM("beja_dia", "ET0"), {LIMPAM("BEJA_DIA", "ET0")}));
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "ERRO ! O ficheiro de saída não pode ser o ficheiro de entrada:"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);

  frame_.clearScreen(false);
  EXPECT_TRUE(mayWriteOutput(rt_, LIMPAM("novo", "ET0"), {LIMPAM("beja_dia", "ET0")}));
  EXPECT_TRUE(blankScreen());

  frame_.expect("ATENÇÃO ! O ficheiro beja_ET0.txt");
  frame_.clickText("<NÃO>");
  EXPECT_FALSE(mayWriteOutput(rt_, LIMPAM("beja", "ET0"), {LIMPAM("beja_dia", "ET0")}));
  frame_.clickText("<SIM>");
  EXPECT_TRUE(mayWriteOutput(rt_, LIMPAM("beja", "ET0"), {LIMPAM("beja_dia", "ET0")}));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(FileScreens, InqbakAsksBeforeAFileIsWrittenOver) {
  int32_t answer = -1;
  INQBAK(rt_, LIMPAM("trigo", "CUL"), answer);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(blankScreen());
  // Buttons at columns 6 + 6 - 1 = 11 to 15 and 6 + 53 - 1 = 58 to 62 of row 28.
  struct {
    int col, answer;
  } presses[] = {{15, 1}, {58, 2}};
  for (const auto& p : presses) {
    frame_.expect("ATENÇÃO ! O ficheiro");
    frame_.expect(" Milho_cul.txt");
    frame_.expect("já existe na diretoria corrente");
    frame_.expect("Clik <SIM> para escrever sobre o ficheiro existente <NÃO> para indicar novo nome");
    frame_.click(27, 11);  // another row: ignored
    frame_.click(28, p.col);
    INQBAK(rt_, LIMPAM("Milho", "cul"), answer);
    EXPECT_EQ(answer, p.answer);
    EXPECT_TRUE(blankScreen());
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

TEST_F(FileScreens, BakLeavesEveryFileAsItWas) {
  BAK(rt_, 8, fitField("milho", 98), LIMPAM("milho", "CUL"));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"milho_CUL.txt"});
  std::ifstream in(dir_ / "milho_CUL.txt");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "1");
}
