#include "common/file_chooser.h"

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
      put("c" + std::string(3 - number.size(), '0') + number + "_CUL.txt");
    }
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
