#include "common/tab_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/farray.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

constexpr int kUnit = 41;

// One table file in a folder of the test's own; the reader gets it on unit 41.
class TabReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorval_tab_reader_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    rt_.units.close(kUnit);
    fs::remove_all(dir_);
  }

  void openTable(const std::string& text) {
    std::string path = (dir_ / "tabela.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(rt_.units.open(kUnit, path, FileStatus::Old), IoStatus::Ok);
  }

  // Reads one line with N = 8 and texts of `length` characters.
  void readLine(int32_t option, std::size_t length = 10) {
    LELINHACAR_N(rt_, kUnit, 8, {'\t', length, option}, slice(V_, 1, 8), slice(VCAR_, 1, 8), status_, NF_);
  }

  std::string text(int i) const;

  fs::path dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  FArray<float, 8> V_;
  FArray<std::string, 8> VCAR_;
  int32_t status_ = -1, NF_ = -1;
};

std::string_view trimRightOf(const std::string& s) {
  std::size_t n = s.find_last_not_of(' ');
  return n == std::string::npos ? std::string_view{} : std::string_view(s).substr(0, n + 1);
}

std::string TabReaderTest::text(int i) const { return std::string(trimRightOf(VCAR_(i))); }

}  // namespace

// What one line gives under option 0 (leading separators skipped) and option
// 1 (each leading separator is a field of -999).
struct LineCase {
  const char* name;
  std::string line;
  int32_t option;
  int32_t status;
  std::vector<float> values;        // V(1..NF)
  std::vector<std::string> texts;   // VCAR(1..NF), trailing blanks removed
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineCases : public TabReaderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineCases, GiveTheFieldsOfTheLine) {
  const LineCase& c = GetParam();
  openTable(c.line + "\n");
  V_.fill(123.0f);
  VCAR_.fill("lixo");
  readLine(c.option);
  EXPECT_EQ(status_, c.status);
  ASSERT_EQ(NF_, static_cast<int32_t>(c.values.size()));
  for (int i = 1; i <= NF_; ++i) {
    EXPECT_FLOAT_EQ(V_(i), c.values[i - 1]) << "field " << i;
    EXPECT_EQ(trimRightOf(VCAR_(i)), c.texts[i - 1]) << "field " << i;
    EXPECT_EQ(VCAR_(i).size(), 10u);
  }
  // Slots that received no field are 0 and blank.
  for (int i = NF_ + 1; i <= 8; ++i) {
    EXPECT_EQ(V_(i), 0.0f);
    EXPECT_EQ(VCAR_(i), std::string(10, ' '));
  }
}

INSTANTIATE_TEST_SUITE_P(
    TabReader, LineCases,
    ::testing::Values(
        // The comma becomes a point in the text too.
        LineCase{"DecimalComma", "1,5\t2\tabc", 0, 0, {1.5f, 2, -9999}, {"1.5", "2", "abc"}},
        LineCase{"NegativeDecimalComma", "-0,25", 0, 0, {-0.25f}, {"-0.25"}},
        // An empty field in the middle is 0 under either option.
        LineCase{"MiddleEmptyOption0", "1\t\t3", 0, 0, {1, 0, 3}, {"1", "", "3"}},
        LineCase{"MiddleEmptyOption1", "1\t\t3", 1, 0, {1, 0, 3}, {"1", "", "3"}},
        // Leading separators: kept as -999 under option 1, skipped otherwise.
        LineCase{"LeadingEmptyOption1", "\t\t5", 1, 0, {-999, -999, 5}, {"", "", "5"}},
        LineCase{"LeadingEmptyOption0", "\t\t5", 0, 0, {5}, {"5"}},
        LineCase{"LeadingEmptyOtherOption", "\t\t5", 2, 0, {5}, {"5"}},
        // A trailing separator ends the line without a field after it.
        LineCase{"TrailingEmptyOption0", "7\t8\t", 0, 0, {7, 8}, {"7", "8"}},
        LineCase{"TrailingEmptyOption1", "7\t8\t", 1, 0, {7, 8}, {"7", "8"}},
        LineCase{"TrailingBlanksAfterSeparator", "7\t8\t   ", 0, 0, {7, 8}, {"7", "8"}},
        // Blank fields are not numbers.
        LineCase{"OneBlankField", "1\t \t3", 0, 0, {1, -9999, 3}, {"1", "", "3"}},
        LineCase{"SeveralBlanksField", "1\t    \t3", 1, 0, {1, -9999, 3}, {"1", "", "3"}},
        LineCase{"OnlySeparatorsOption0", "\t\t\t", 0, 2, {}, {}},
        LineCase{"OnlySeparatorsOption1", "\t\t\t", 1, 0, {-999, -999, -999}, {"", "", ""}},
        LineCase{"EmptyLine", "", 1, 2, {}, {}},
        LineCase{"BlankLine", "     ", 1, 2, {}, {}},
        // More fields than N: the first N count.
        LineCase{"MoreFieldsThanWanted", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12", 0, 0,
                 {1, 2, 3, 4, 5, 6, 7, 8}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        LineCase{"LeadingEmptiesCountTowardsN", "\t\t\t\t\t\t\t\t\t1", 1, 0,
                 {-999, -999, -999, -999, -999, -999, -999, -999}, {"", "", "", "", "", "", "", ""}},
        // Blanks around a number are left out; a blank before a minus is not.
        LineCase{"BlanksAroundNumber", " 5 \t-5 \t -5", 0, 0, {5, -5, -9999}, {" 5", "-5", " -5"}},
        LineCase{"NotNumbers", "5-\t1E3\t+2\t-\t1 2\t.\t1.2.3\t-.", 0, 0,
                 {-9999, -9999, -9999, -9999, -9999, -9999, -9999, -9999},
                 {"5-", "1E3", "+2", "-", "1 2", ".", "1.2.3", "-."}},
        LineCase{"NumberForms", "12\t-3.5\t1.\t.25\t007", 0, 0, {12, -3.5f, 1, 0.25f, 7},
                 {"12", "-3.5", "1.", ".25", "007"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(TabReaderTest, ACellIsReadWholeWhateverTheTextLength) {
  // Eleven digits with texts of 10 characters: the text is cut, the value is not.
  openTable("12345678901\t2,75\n");
  readLine(0, 10);
  ASSERT_EQ(NF_, 2);
  EXPECT_EQ(VCAR_(1), "1234567890");
  EXPECT_FLOAT_EQ(V_(1), 12345678901.0f);
  EXPECT_FLOAT_EQ(V_(2), 2.75f);
}

TEST_F(TabReaderTest, LongLinesAreReadWholeAndTheNextCallReadsTheNextLine) {
  // 2000 characters: six text cells of 285 characters, then two numbers far
  // beyond the 300th character, the last after 275 blanks.
  std::string filler(284, 'x');
  std::string line;
  for (int i = 1; i <= 6; ++i) line += std::to_string(i) + filler + "\t";
  line += "42,5";
  const std::size_t blanks = 2000 - line.size() - 1 - 4;
  line.append("\t").append(blanks, ' ').append("17,5");
  ASSERT_EQ(line.size(), 2000u);
  openTable(line + "\nfim\t1\n");
  readLine(0, 30);
  EXPECT_EQ(status_, 0);
  ASSERT_EQ(NF_, 8);
  EXPECT_EQ(V_(1), -9999.0f);  // "1xxx..." is text
  EXPECT_EQ(VCAR_(1), std::string("1").append(filler, 0, 29));
  EXPECT_FLOAT_EQ(V_(7), 42.5f);
  EXPECT_FLOAT_EQ(V_(8), 17.5f);  // the blanks before it are left out
  readLine(0, 30);
  EXPECT_EQ(status_, 0);
  ASSERT_EQ(NF_, 2);
  EXPECT_EQ(text(1), "fim");
  EXPECT_EQ(V_(2), 1.0f);
}

TEST_F(TabReaderTest, EndOfFileClearsEverySlot) {
  openTable("1\t2\t3\n");
  readLine(0);
  ASSERT_EQ(NF_, 3);
  readLine(0);
  EXPECT_EQ(status_, 2);
  EXPECT_EQ(NF_, 0);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(V_(i), 0.0f);
    EXPECT_EQ(VCAR_(i), std::string(10, ' '));
  }
}

TEST_F(TabReaderTest, AnUnreadableUnitIsReportedOnTheScreen) {
  V_.fill(5.0f);
  readLine(0);  // nothing is open on the unit
  EXPECT_EQ(status_, 1);
  EXPECT_EQ(NF_, 0);
  EXPECT_EQ(V_(1), 0.0f);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "Erro no ficheiro de dados"));
}

TEST_F(TabReaderTest, ARecordEndingInCarriageReturnReadsAsTheLine) {
  openTable("4,5\t6\r\n");
  readLine(0);
  ASSERT_EQ(NF_, 2);
  EXPECT_FLOAT_EQ(V_(1), 4.5f);
  EXPECT_EQ(V_(2), 6.0f);
}

TEST(DetetaNum, ValuesOfSingleCells) {
  struct {
    const char* cell;
    float value;
  } cases[] = {
      {"", 0},       {"12", 12},       {"-3.5", -3.5f}, {"1.", 1},       {".25", 0.25f},  {"007", 7},
      {" ", -9999},  {"   ", -9999},   {"-", -9999},    {" -5", -9999},  {"-5  ", -5},    {"5-", -9999},
      {"1E3", -9999}, {"+2", -9999},   {"1 2", -9999},  {"abc", -9999},  {".", -9999},    {"1..2", -9999},
      {"-.", -9999},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(DETETA_NUM(c.cell), c.value) << "cell \"" << c.cell << "\"";
}
