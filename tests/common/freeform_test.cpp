#include <gtest/gtest.h>

#include <vector>

#include "common/freeform.h"

using namespace zorval;

namespace {

NextRecord recordsOf(std::vector<std::string>& records, std::size_t& next) {
  return [&records, &next](std::string& r) {
    if (next >= records.size()) return IoStatus::End;
    r = records[next++];
    return IoStatus::Ok;
  };
}

}  // namespace

TEST(FreeFormRead, Integers) {
  constexpr int32_t kUntouched = -555;
  struct Case {
    std::vector<std::string> records;
    IoStatus status;
    std::vector<int32_t> values;  // three targets
    std::size_t recordsUsed;
  } cases[] = {
      {{"1 2", "3"}, IoStatus::Ok, {1, 2, 3}, 2},                     // a read goes on to the next record
      {{"1,2,3 4", "9"}, IoStatus::Ok, {1, 2, 3}, 1},                 // the rest of the record is passed over
      {{"1\t2,  3"}, IoStatus::Ok, {1, 2, 3}, 1},                     // TABs, commas and blanks separate
      {{"1, 2 / 9", "3"}, IoStatus::Ok, {1, 2, kUntouched}, 1},       // "/" ends the read
      {{"1", "/"}, IoStatus::Ok, {1, kUntouched, kUntouched}, 2},
      {{"1,,3"}, IoStatus::Ok, {1, kUntouched, 3}, 1},                // a null value leaves its target
      {{"2*7, 8"}, IoStatus::Ok, {7, 7, 8}, 1},                       // repeat counts
      {{"2*, 8"}, IoStatus::Ok, {kUntouched, kUntouched, 8}, 1},
      {{"", "   ", "5 6 7"}, IoStatus::Ok, {5, 6, 7}, 3},             // empty records are passed over
      {{"27/07"}, IoStatus::Ok, {27, kUntouched, kUntouched}, 1},
      {{"1 2"}, IoStatus::End, {1, 2, kUntouched}, 1},                // the file ends first
      {{}, IoStatus::End, {kUntouched, kUntouched, kUntouched}, 0},
      {{"1 x 3"}, IoStatus::Error, {1, kUntouched, kUntouched}, 1},   // not a number
      {{"1 1.5 3"}, IoStatus::Error, {1, kUntouched, kUntouched}, 1}, // a real for an integer
      {{"1 2 99999999999"}, IoStatus::Error, {1, 2, kUntouched}, 1},  // beyond 32 bits
  };
  for (auto& c : cases) {
    int32_t a = kUntouched, b = kUntouched, d = kUntouched;
    std::size_t next = 0;
    InItem items[] = {InItem(a), InItem(b), InItem(d)};
    EXPECT_EQ(readFreeRecords(items, recordsOf(c.records, next)), c.status) << c.records.size();
    EXPECT_EQ((std::vector<int32_t>{a, b, d}), c.values) << (c.records.empty() ? "" : c.records[0]);
    EXPECT_EQ(next, c.recordsUsed) << (c.records.empty() ? "" : c.records[0]);
  }
}

TEST(FreeFormRead, RealsTextsAndRuns) {
  std::vector<std::string> records = {"1.5\t-77  2.5E1", "0.3,.4", "'A B', \"it\"\"s\" plain,x"};
  std::size_t next = 0;
  auto source = recordsOf(records, next);
  std::vector<float> v(5);
  InItem reals[] = {InItem(v)};
  EXPECT_EQ(readFreeRecords(reals, source), IoStatus::Ok);
  EXPECT_EQ(v, (std::vector<float>{1.5f, -77.0f, 25.0f, 0.3f, 0.4f}));
  std::string s1, s2, s3;
  InItem texts[] = {InItem(s1), InItem(fixedText(s2, 6)), InItem(s3)};
  EXPECT_EQ(readFreeRecords(texts, source), IoStatus::Ok);
  EXPECT_EQ(s1, "A B");
  EXPECT_EQ(s2, "it\"s  ");
  EXPECT_EQ(s3, "plain");

  std::vector<std::string> bad = {"1e39"};
  next = 0;
  float f = 1.0f;
  InItem one[] = {InItem(f)};
  EXPECT_EQ(readFreeRecords(one, recordsOf(bad, next)), IoStatus::Error);
  EXPECT_EQ(f, 1.0f);
}

TEST(FreeFormWrite, Records) {
  struct Case {
    std::vector<OutItem> items;
    const char* expected;
  } cases[] = {
      {{}, ""},  // no items: an empty record
      {{"ANO MÉDIO"}, " ANO MÉDIO"},
      {{"Erro na linha nº ", 3}, " Erro na linha nº            3"},
      {{1990, 2000}, "         1990        2000"},
      {{"IKOBS,PROF,YOBS,YOBSR", 2, "x"}, " IKOBS,PROF,YOBS,YOBSR           2 x"},
      // Reals: 7 significant digits in the fixed form, 1PE15.7E2 outside 0.1 .. 10^7.
      {{1.5f}, "    1.500000    "},
      {{-77.0f}, "   -77.00000    "},
      {{0.25f}, "   0.2500000    "},
      {{0.0f}, "   0.0000000E+00"},
      {{0.05f}, "   5.0000001E-02"},  // 0.05f is 0.0500000007...
      {{1.0e8f}, "   1.0000000E+08"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFree(c.items), c.expected);
}

TEST(FreeFormRead, DecimalCommaOfTheDataFiles) {
  struct Case {
    std::string record;
    DecimalComma comma;
    IoStatus status;
    std::vector<float> reals;  // three real targets
  } cases[] = {
      {"55,00 60,5 -1,25", DecimalComma::Point, IoStatus::Ok, {55.0f, 60.5f, -1.25f}},
      {"55,00,60,50,1,5", DecimalComma::Point, IoStatus::Ok, {55.0f, 60.5f, 1.5f}},  // the decimal reading wins
      {"1.5,2,3", DecimalComma::Point, IoStatus::End, {1.5f, 2.3f, -9.0f}},         // a point already: a separator
      {"1, 2, 3", DecimalComma::Point, IoStatus::Ok, {1.0f, 2.0f, 3.0f}},           // a blank after: a separator
      {"1,,3 4", DecimalComma::Point, IoStatus::Ok, {1.0f, -9.0f, 3.0f}},           // a null value stays one
      {"55,00 60,5 1", DecimalComma::Separator, IoStatus::Ok, {55.0f, 0.0f, 60.0f}}, // as typed at the keyboard
  };
  for (auto& c : cases) {
    std::vector<std::string> records{c.record};
    std::size_t next = 0;
    std::vector<float> v(3, -9.0f);
    InItem items[] = {InItem(v)};
    EXPECT_EQ(readFreeRecords(items, recordsOf(records, next), c.comma), c.status) << c.record;
    EXPECT_EQ(v, c.reals) << c.record;
  }
  // An integer target takes the comma as a separator in every case.
  std::vector<std::string> records{"1,3,9"};
  std::size_t next = 0;
  int32_t a = 0, b = 0;
  float r = 0.0f;
  InItem items[] = {InItem(a), InItem(b), InItem(r)};
  EXPECT_EQ(readFreeRecords(items, recordsOf(records, next), DecimalComma::Point), IoStatus::Ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(r, 9.0f);
}
