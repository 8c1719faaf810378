#include <gtest/gtest.h>

#include "common/numparse.h"
#include "common/text_field.h"

using namespace zorval;

TEST(NumParse, Integers) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0}, {"-12", -12}, {"+7", 7}, {"0000000000000042", 42}, {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
      {"", std::nullopt}, {"-", std::nullopt}, {"1.5", std::nullopt}, {" 1", std::nullopt}, {"12a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << c.text;
}

TEST(NumParse, Reals) {
  struct Case {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f}, {"-.5", -0.5f}, {"5.", 5.0f}, {"+3", 3.0f}, {"1.5E2", 150.0f}, {"1.5d-1", 0.15f},
      {"2.5+1", 25.0f}, {"-77", -77.0f}, {"1e39", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"", std::nullopt}, {".", std::nullopt}, {"1,5", std::nullopt}, {"1.5e", std::nullopt}, {"e5", std::nullopt},
      // The nearest float, however many digits: 2^24 + 1 lies half-way between
      // 2^24 and 2^24 + 2 and goes to the even one; 0.1 and ten or more
      // decimals are not exact in binary.
      {"16777216", 16777216.0f}, {"16777217", 16777216.0f}, {"16777219", 16777220.0f}, {"0.1", 0.1f},
      {"-0.0000000001", -1e-10f}, {"0.00000000001", 1e-11f}, {"3.14159265", 3.14159265f}, {"-0", -0.0f},
      {"1.", 1.0f}, {"-1.5.", std::nullopt}, {"--1", std::nullopt}, {"1-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseReal(c.text), c.value) << c.text;
  EXPECT_EQ(parseRealField("  12345", 3), 12.345f);
  EXPECT_EQ(parseRealField("    5", 3), 0.005f);
  EXPECT_EQ(parseRealField("   ", 2), 0.0f);
  EXPECT_EQ(parseIntField(" - 1 2"), -12);
}

// The cell rule of a table's cells: blanks around left out, digits with at
// most one point, a minus only as the cell's very first character. A plus
// sign, an exponent in any notation, a blank or a minus inside, a point or a
// minus alone are no number, however a real of a formatted file would read.
TEST(NumParse, CellNumbers) {
  struct Case {
    const char* cell;
    bool number;
  } cases[] = {
      {"95", true},     {" 5 ", true},    {"5 ", true},     {"-5", true},    {".25", true},    {"1.", true},
      {"007", true},    {"12.5", true},   {"+95", false},   {"+5", false},   {"1D1", false},   {"6D1", false},
      {"1e30", false},  {"1E3", false},   {"15-25", false}, {"5-", false},   {" -5", false},   {"-", false},
      {".", false},     {"1.2.3", false}, {"6 3", false},   {"", false},     {"   ", false},   {"abc", false},
      {"-.5", true},    {"--5", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isCellNumber(c.cell), c.number) << '"' << c.cell << '"';
}

TEST(TextField, PadCutCompareFold) {
  EXPECT_EQ(fitField("abc", 5), "abc  ");
  EXPECT_EQ(fitField("abcdef", 3), "abc");
  EXPECT_TRUE(sameField("MILHO   ", "MILHO"));
  EXPECT_FALSE(sameField(" MILHO", "MILHO"));
  EXPECT_TRUE(equalsFolded("Ação_CUL.TXT", "AÇÃO_cul.txt"));
  EXPECT_FALSE(equalsFolded("a_cul.txt", "a_sol.txt"));
}
