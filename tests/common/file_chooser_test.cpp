#include "common/file_chooser.h"

#include "common/file_names.h"
#include "common/text_field.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

// A data folder of the test's own, made the current folder while the test runs.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorval_file_chooser_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    before_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(dir_);
  }
  void put(const std::string& name) const { std::ofstream(dir_ / name) << "1\n"; }
  // Files c001_CUL.txt ... : four-character codes, full names of 12 characters.
  void putCrops(int n) const {
    for (int i = 1; i <= n; ++i) {
      std::string number = std::to_string(i);
      put(std::string("c").append(3 - number.size(), '0').append(number).append("_CUL.txt"));
    }
  }

  std::string row(int r) const { return frame_.rowText(kScreenWindow, r); }
  // A code of its file name's field: trailing blanks dropped.
  static std::string code(const std::string& field) {
    std::size_t n = field.find_last_not_of(' ');
    return n == std::string::npos ? std::string() : field.substr(0, n + 1);
  }

  fs::path dir_, before_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

}  // namespace

TEST_F(DataFolder, ListTakesTheNamesEndingInTheType) {
  put("milho_CUL.txt");
  put("Trigo_cul.TXT");
  put("a_b_CUL.txt");
  put("xCUL.txt");           // no "_" before the type
  put("soja_SOL.txt");       // another type
  put("milho_CUL.txt.bak");  // not a ".txt"
  fs::create_directories(dir_ / "pasta_CUL.txt");  // a folder
  FILE_LIST list = listDataFiles(frame_, "*CUL.txt");
  EXPECT_EQ(list.FILS, (std::vector<std::string>{"a_b", "milho", "Trigo"}));  // by name, case folded
  EXPECT_EQ(list.N, 3);
  EXPECT_EQ(list.MAXSTRING, 13 - 2);  // "Trigo_cul.TXT"
}

// An extension alone lists every file of it by its whole name, the step
// between list columns made for the longest whole name.
TEST_F(DataFolder, ExtensionAloneListsWholeNames) {
  put("dados_dia.txt");
  put("milho_CUL.txt");
  put("Notas.TXT");
  put("folha.csv");
  fs::create_directories(dir_ / "pasta.txt");
  FILE_LIST list = listDataFiles(frame_, "*.txt");
  EXPECT_EQ(list.FILS, (std::vector<std::string>{"dados_dia.txt", "milho_CUL.txt", "Notas.TXT"}));
  EXPECT_EQ(list.N, 3);
  EXPECT_EQ(list.MAXSTRING, 13);
}

TEST_F(DataFolder, EmptyListWhenNoFileOfTheType) {
  put("soja_SOL.txt");
  FILE_LIST list = listDataFiles(frame_, "*CUL.txt");
  EXPECT_EQ(list.N, 0);
  EXPECT_TRUE(list.FILS.empty());
  EXPECT_EQ(list.MAXSTRING, 0);
}

TEST_F(DataFolder, ListHoldsAnyNumberOfFiles) {
  putCrops(300);
  FILE_LIST list = listDataFiles(frame_, "*CUL.txt");
  ASSERT_EQ(list.N, 300);
  EXPECT_EQ(list.FILS.front(), "c001");
  EXPECT_EQ(list.FILS.back(), "c300");
  EXPECT_EQ(list.MAXSTRING, 10);
}

TEST(ListGeometry, ColumnsForTheLongestName) {
  struct {
    int32_t maxString, columns;
  } cases[] = {{0, 7},  {10, 7}, {11, 6}, {12, 6}, {13, 5}, {15, 5}, {16, 4}, {19, 4},
               {20, 3}, {25, 3}, {26, 2}, {39, 2}, {40, 1}, {120, 1}};
  for (const auto& c : cases) EXPECT_EQ(listColumns(c.maxString), c.columns) << c.maxString;
}

TEST(ListGeometry, PagesOfTwentyRows) {
  // A page holds 20 rows of NUMCOL names.
  EXPECT_EQ(listPages(0, 7), 1);
  EXPECT_EQ(listPages(140, 7), 1);
  EXPECT_EQ(listPages(141, 7), 2);
  EXPECT_EQ(listPages(280, 7), 2);
  EXPECT_EQ(listPages(300, 7), 3);
  EXPECT_EQ(listPages(21, 1), 2);
  EXPECT_EQ(listPages(1000, 2), 25);
}

TEST(ListGeometry, EntryUnderAPress) {
  // 7 columns of 11 characters (MAXSTRING 10), 300 names, 140 a page.
  struct {
    int32_t row, col, page, entry;
  } cases[] = {
      {4, 1, 1, 1},     {4, 11, 1, 1},    {4, 12, 1, 2},     {4, 77, 1, 7},
      {4, 78, 1, 0},    // right of the seventh column: no name
      {5, 1, 1, 8},     {23, 77, 1, 140}, {4, 1, 2, 141},    {23, 77, 2, 280},
      {4, 1, 3, 281},   {6, 45, 3, 299},  {6, 56, 3, 300},   {6, 67, 3, 0},  // past the last name
      {3, 1, 1, 0},     {24, 1, 1, 0},    {4, 0, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(listEntryAt(c.row, c.col, c.page, 7, 10, 300), c.entry)
        << "row " << c.row << " col " << c.col << " page " << c.page;
}

// --- The chooser ---------------------------------------------------------------------

namespace {

const std::string kPageButtons = "<pag anterior>    <pag seguinte>";
const std::string kDashes(80, '-');
constexpr Rgb kMagenta{255, 0, 255};

}  // namespace

TEST_F(DataFolder, OnePageOf140ShortNamesHasNoPageButtons) {
  putCrops(140);
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  frame_.click(1, 70);  // the second "<aqui>": back
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code(CODIGO), "0");
  EXPECT_EQ(row(1), " click sobre o nome para escolher ou <aqui> para digitar o nome ou <aqui> para voltar");
  EXPECT_EQ(row(1).find("<pag"), std::string::npos);
  EXPECT_EQ(row(2), "         Ficheiros do tipo   *CUL.txt  encontrados na directoria corrente");
  EXPECT_EQ(row(3), kDashes);
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 3, 1), kMagenta);
  // 7 columns of MAXSTRING + 1 = 11 characters: c001 at column 1, c002 at 12, ...
  EXPECT_EQ(row(4).substr(0, 16), "c001       c002 ");
  EXPECT_EQ(row(4).substr(66), "c007");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 4, 1), kBlue);
  EXPECT_EQ(row(23).substr(66), "c140");  // 20 rows: IPOSY = 23
  EXPECT_EQ(row(24), kDashes);
  EXPECT_EQ(row(26), "Cultura =============>");
}

TEST_F(DataFolder, MoreNamesThanAPageTurnPages) {
  putCrops(141);
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  frame_.click(1, 5);    // "<pag anterior>" on the first page: ignored
  frame_.click(1, 20);   // "<pag seguinte>"
  frame_.expect("c141");
  frame_.click(1, 25);   // "<pag seguinte>" on the last page: ignored
  frame_.click(4, 12);   // right of the only name of the page: nothing
  frame_.click(4, 3);    // c141
  frame_.click(26, 24);  // the label row: done
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code(CODIGO), "c141");
  EXPECT_EQ(CODIGO.size(), 98u);
  EXPECT_EQ(row(1).substr(0, 32), kPageButtons);
  EXPECT_EQ(row(4), "c141");
  for (int r = 5; r <= 23; ++r) EXPECT_EQ(row(r), "") << r;
  EXPECT_EQ(row(24), kDashes);  // IPOSY is 23 on every page
  EXPECT_EQ(row(26), "Cultura =============> c141");  // the label's 23 columns, then the code
}

TEST_F(DataFolder, ThreeHundredFilesPageWithoutOverflow) {
  putCrops(300);
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  frame_.click(1, 20);
  frame_.click(1, 20);
  frame_.expect("c300");
  frame_.click(6, 67);  // past the last name (entry 301): nothing
  frame_.click(1, 10);  // back to page 2
  frame_.expect("c141");
  frame_.click(1, 30);  // page 3 again
  frame_.click(6, 56);  // entry 300, sixth column of the third row
  frame_.click(26, 40);
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(code(CODIGO), "c300");
  EXPECT_EQ(row(4).substr(0, 4), "c281");
  EXPECT_EQ(row(6).substr(55), "c300");
  EXPECT_EQ(row(7), "");
}

TEST_F(DataFolder, AShortListLeavesTheLabelTwoRowsUnderItsDashes) {
  // Codes of 14 characters: names of 22, MAXSTRING 20, 3 names a row; 5 names
  // fill two rows, so IPOSY = 2 + 3 = 5, the dashes on row 6, the label on row 8.
  for (char c = 'a'; c <= 'e'; ++c) put(std::string(14, c) + "_SOL.txt");
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  frame_.click(8, 10);   // the label itself, left of column 24: nothing
  frame_.click(24, 40);  // far below: nothing
  frame_.click(8, 24);   // nothing picked: "?" comes back
  FILATES(rt_, "*SOL.txt", CODIGO, "Solo ================> ", kChooserPick, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code(CODIGO), "?");
  EXPECT_EQ(row(4), "aaaaaaaaaaaaaa       bbbbbbbbbbbbbb       cccccccccccccc");
  EXPECT_EQ(row(5), "dddddddddddddd       eeeeeeeeeeeeee");
  EXPECT_EQ(row(6), kDashes);
  EXPECT_EQ(row(8), "Solo ================>");
}

TEST_F(DataFolder, ChooserReadsATypedCodeOrGivesABlankOne) {
  putCrops(3);
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  frame_.click(1, 38);  // the first "<aqui>"
  frame_.type("milho");
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(CODIGO, fitField("milho", 98));
  frame_.click(1, 38);
  frame_.type("milho\t");  // a TAB after the code, as another program leaves it: a blank
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(CODIGO, fitField("milho", 98));
  frame_.click(4, 1);  // c001 picked, then the press at pixel (1, 0)
  frame_.clickPixel(1, 0);
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(CODIGO, std::string(98, ' '));
}

TEST_F(DataFolder, ChooserWithoutFiles) {
  put("soja_SOL.txt");
  std::string CODIGO = fitField("?", 98);
  int32_t status = -1;
  FILATES(rt_, "*CUL.txt", CODIGO, "Cultura =============> ", kChooserPick, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code(CODIGO), "?");
  EXPECT_EQ(row(4), "Não foram encontados ficheiros com a extensão indicada");
  EXPECT_EQ(row(5), kDashes);
  EXPECT_EQ(frame_.textPosition(), (TextPos{7, 1}));
}

TEST_F(DataFolder, ListOnlyModeShowsTheFirstPageAndReturns) {
  putCrops(150);
  std::string CODIGO = fitField("x", 98);
  int32_t status = -1;
  FILATES(rt_, "*CUL.txt", CODIGO, "Resultados ==========> ", kChooserListOnly, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code(CODIGO), "x");
  // The page buttons cover the hint of columns 4 to 32.
  EXPECT_EQ(row(1), kPageButtons);
  EXPECT_EQ(row(23).substr(66), "c140");
}

TEST_F(DataFolder, FilasListsOnePageOfAnExtension) {
  for (int i = 1; i <= 150; ++i) put(std::string("f").append(std::to_string(1000 + i)).append(".CUL"));
  put("outro.SOL");
  FILAS(rt_, "*.CUL");
  EXPECT_EQ(row(2), "         Ficheiros com extensão  *.CUL encontrados na directoria corrente");
  // Names of 9 characters: MAXSTRING 7, 7 names of 8 columns a row.
  EXPECT_EQ(row(4).substr(0, 13), "f1001   f1002");
  EXPECT_EQ(row(23).substr(48), "f1140");
  EXPECT_EQ(row(24), kDashes);
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "f1141"));
}

TEST_F(DataFolder, FilasWithoutFiles) {
  FILAS(rt_, "*.CUL");
  EXPECT_EQ(row(4), "Não foram encontados ficheiros com a extensão indicada");
  EXPECT_EQ(row(5), kDashes);
  put("a.CUL");
  put("bb.cul");
  FILAS(rt_, "*.CUL");
  EXPECT_EQ(row(4), "a    bb");  // "bb.cul": MAXSTRING 6 - 2 = 4, columns of 5
  EXPECT_EQ(row(5), kDashes);
}

// --- The file-code prompt -------------------------------------------------------------

namespace {

const std::string kCropLabel = "Cultura =============> ";
const std::string kMissing = "ERRO! NÃO FOI ENCONTRADO O FICHEIRO DE DADOS:";

}  // namespace

TEST_F(DataFolder, QuestionMarkListsTheFilesAndAClickGivesTheCode) {
  putCrops(5);
  put("Trigo_cul.TXT");
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = 0, IERR = 9;
  frame_.type("?");
  frame_.expect("c005");
  frame_.clickText("Trigo");
  frame_.clickText(kCropLabel.substr(0, 7));  // the label row, left of column 24: nothing
  frame_.click(7, 30);                        // 6 names on one row: IPOSY 4, the label row 7
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(CODIGO, fitField("Trigo", 98));
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(IIFLAG, 0);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(DataFolder, NegativeListFlagOpensTheChooserAtOnce) {
  putCrops(2);
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = -1, IERR = 9;
  frame_.click(4, 12);
  frame_.click(7, 24);
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(code(CODIGO), "c002");
  EXPECT_EQ(IIFLAG, 0);
  EXPECT_EQ(IERR, 0);
}

TEST_F(DataFolder, ZeroAndBlankRepliesComeBackAsTyped) {
  putCrops(2);
  struct {
    std::vector<std::string> replies;
    std::string code;
    int32_t IERR;
  } cases[] = {
      {{"0"}, "0", 9},
      {{"0\t"}, "0", 9},  // a TAB after the reply is the blank it stands for
      {{""}, "", 9},
      // A refused code does not change the status.
      {{"nada", "0"}, "0", 9},
      // The chooser's way back: the chooser was opened, so the status is 0.
      {{"?", "@back"}, "0", 0},
  };
  for (const auto& c : cases) {
    std::string CODIGO(98, ' ');
    int32_t IIFLAG = 0, IERR = 9;
    for (const std::string& r : c.replies)
      if (r == "@back")
        frame_.click(1, 73);
      else
        frame_.type(r);
    PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
    EXPECT_EQ(code(CODIGO), c.code);
    EXPECT_EQ(IERR, c.IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

TEST_F(DataFolder, MissingCodeShowsTheMissingFileScreenAndAsksAgain) {
  putCrops(2);
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = 0, IERR = 9;
  frame_.type("nada");
  frame_.expect(kMissing);
  frame_.expect("===========> nada_CUL.txt");
  frame_.type("C001");  // letter case aside
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(code(CODIGO), "C001");
  EXPECT_EQ(IERR, 0);
  // The prompt came again under the missing-file screen.
  EXPECT_EQ(row(1), kMissing);
  EXPECT_NE(row(15).find("Cultura =============> C001"), std::string::npos) << row(15);
}

TEST_F(DataFolder, NoFileOfTheTypeGivesStatusOneAfterItsMessage) {
  put("soja_SOL.txt");
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = -1, IERR = 9;
  frame_.expect("ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:");
  frame_.expect("Click no mouse para continuar");
  frame_.click(10, 10);  // the pause
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(IIFLAG, 0);
  EXPECT_EQ(row(4), "CUL");
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(DataFolder, NoFileOfTheTypeInTheOtherModes) {
  put("soja_SOL.txt");
  // Mode 3 with the pick mode: status 3 after a pause.
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = -1, IERR = 9;
  frame_.click(10, 10);
  PERGCODIGO(rt_, CODIGO, "Novo código ==========>", "CUL", IIFLAG, 3, IERR);
  EXPECT_EQ(IERR, 3);
  // Mode 1 with the pick mode: status 1, back to the caller.
  IIFLAG = -1;
  IERR = 9;
  PERGCODIGO(rt_, CODIGO, "Ficheiro de comando ==>", "REG", IIFLAG, 1, IERR);
  EXPECT_EQ(IERR, 1);
  // List-only mode: the message stays and the prompt comes again.
  IIFLAG = 1;
  IERR = 9;
  frame_.type("?");
  frame_.type("saida");
  PERGCODIGO(rt_, CODIGO, "Ficheiro de saída ====>", "SAI", IIFLAG, 0, IERR);
  EXPECT_EQ(code(CODIGO), "saida");
  EXPECT_EQ(IERR, 1);
  EXPECT_EQ(IIFLAG, 1);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(DataFolder, ListOnlyPromptAsksAgainUnderTheList) {
  put("velho_SAI.txt");
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = 1, IERR = 9;
  frame_.type("?");
  frame_.expect("velho");
  frame_.type("novo");
  PERGCODIGO(rt_, CODIGO, "Ficheiro de saída ====>", "SAI", IIFLAG, 0, IERR);
  EXPECT_EQ(code(CODIGO), "novo");
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(row(4), "velho");
  EXPECT_EQ(row(6), "Ficheiro de saída ====>novo");
}

TEST_F(DataFolder, NewCodeIsConfirmedWhenNoFileHasIt) {
  putCrops(1);
  struct {
    std::string code;
    int button;  // 0: no question
    int32_t IERR;
  } cases[] = {
      {"novo", 6, 0},   // <SIM>: columns 6 to 10 of row 8
      {"novo", 40, 2},  // <NÃO>: columns 38 to 42
      {"c001", 0, 9},   // the file exists: no question, status unchanged
  };
  for (const auto& c : cases) {
    std::string CODIGO(98, ' ');
    int32_t IIFLAG = 1, IERR = 9;
    frame_.type(c.code);
    if (c.button) {
      frame_.expect("Clik <SIM> se o código está correcto <NÃO> para alterar");
      frame_.click(8, 20);  // not a button
      frame_.click(8, c.button);
    }
    PERGCODIGO(rt_, CODIGO, "Novo código ==========>", "CUL", IIFLAG, 3, IERR);
    EXPECT_EQ(code(CODIGO), c.code);
    EXPECT_EQ(IERR, c.IERR);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
}

TEST_F(DataFolder, SomeRepliesComeBackUnchecked) {
  putCrops(1);
  std::vector<std::string> varias{"VARIAS", "varias"};
  struct {
    std::string reply;
    bool hook;
  } cases[] = {{"c001+nada", false}, {"nada+c001", true}, {"VARIAS", true}, {"varias", true}};
  for (const auto& c : cases) {
    std::string CODIGO(98, ' ');
    int32_t IIFLAG = 0, IERR = 9;
    frame_.type(c.reply);
    PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR, c.hook ? varias : std::vector<std::string>{});
    EXPECT_EQ(code(CODIGO), c.reply);
    EXPECT_EQ(IERR, 9);
    EXPECT_FALSE(frame_.showsText(kScreenWindow, kMissing));
  }
  // Without the hook "VARIAS" is a code like any other.
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = 0, IERR = 9;
  frame_.type("VARIAS");
  frame_.expect(kMissing);
  frame_.type("0");
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(code(CODIGO), "0");
}

TEST_F(DataFolder, CodesTooLongForTheirFileNameAreRefused) {
  // 96 characters + "_CUL.txt" fill the 104 of a name; 97 would lose ".txt".
  std::string longest(96, 'k');
  put(longest + "_CUL.txt");
  const std::string refusal = "ERRO ! O código não pode ter mais de 96 caracteres.";
  for (int32_t mode : {0, 2, 3}) {
    std::string CODIGO(98, ' ');
    int32_t IIFLAG = 0, IERR = 9;
    frame_.type(std::string(97, 'k'));
    frame_.expect(refusal);
    frame_.type(std::string(120, 'k'));
    frame_.type(longest);
    PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, mode, IERR);
    EXPECT_EQ(code(CODIGO), longest) << mode;
    EXPECT_EQ(IERR, mode == 2 ? 0 : 9) << mode;
    EXPECT_FALSE(frame_.showsText(kScreenWindow, kMissing));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    frame_.clearScreen(false);
  }
  // A picked code is held to the same rule.
  put(std::string(97, 'm') + "_CUL.txt");
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = -1, IERR = 9;
  // Names of 104 and 105 characters: one column, two rows, the label on row 8.
  frame_.clickText("mmmm");
  frame_.click(8, 24);
  frame_.expect(refusal);
  frame_.type("0");
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(code(CODIGO), "0");
}

// A code is a file name in the data folder: one that would leave it is
// refused with a message and asked again, at the prompt, in the chooser's
// typed code and at DIRETR, whatever the mode.
TEST_F(DataFolder, CodesThatLeaveTheDataFolderAreRefused) {
  put("milho_CUL.txt");
  put("gota_ESQ.txt");
  const std::string refusal = "ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":";
  for (int32_t mode : {0, 1, 2, 3}) {
    std::string CODIGO(98, ' ');
    int32_t IIFLAG = 0, IERR = 9;
    frame_.type("../fora/milho");
    frame_.expect(refusal);
    frame_.type("/etc/passwd");
    frame_.expect(refusal);
    frame_.type("a+../b");  // a list of crops is a list of codes
    frame_.expect(refusal);
    frame_.type("milho");
    PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, mode, IERR);
    EXPECT_EQ(code(CODIGO), "milho") << mode;
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    frame_.clearScreen(false);
  }
  // The code typed at the chooser's "<aqui>".
  std::string CODIGO(98, ' ');
  int32_t IIFLAG = -1, IERR = 9;
  frame_.clickText("<aqui>");
  frame_.type("..\\milho");
  frame_.expect(refusal);
  frame_.type("milho");
  PERGCODIGO(rt_, CODIGO, kCropLabel, "CUL", IIFLAG, 2, IERR);
  EXPECT_EQ(code(CODIGO), "milho");
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  // DIRETR.
  std::string NFIC;
  int32_t status = -1;
  frame_.type("../gota");
  frame_.expect(refusal);
  frame_.type("gota");
  DIRETR(rt_, "*ESQ.txt", "Esquema de rega", NFIC, status);
  EXPECT_EQ(NFIC, fitField("gota", 98));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(DataFolder, DiretrAsksForAnIrrigationFileCode) {
  put("gota_ESQ.txt");
  const std::string title = "Esquema de rega da cultura principal do ano";  // 43 characters: 35 shown
  struct {
    std::vector<std::string> replies;
    std::string code;
    int32_t status;
  } cases[] = {
      {{"gota"}, "gota", 0},
      {{""}, "", 0},
      {{"0"}, "0", 1},
      {{"?", "@pick"}, "gota", 0},
      {{std::string(90, 'x')}, std::string(80, 'x'), 0},
  };
  for (const auto& c : cases) {
    std::string NFIC;
    int32_t status = -1;
    for (const std::string& r : c.replies)
      if (r == "@pick") {
        frame_.expect("Esquema de rega =====> ");
        frame_.click(4, 1);
        frame_.click(7, 24);
      } else {
        frame_.type(r);
      }
    DIRETR(rt_, "*ESQ.txt", title, NFIC, status);
    EXPECT_EQ(NFIC, fitField(c.code, 98));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
  EXPECT_TRUE(frame_.showsText(kScreenWindow, " Esquema de rega da cultura principa =============> "));
  std::string NFIC;
  int32_t status = -1;
  frame_.type("?");
  DIRETR(rt_, "*RES.txt", title, NFIC, status);
  EXPECT_EQ(status, 3);
}
