#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "common/layout.h"
#include "frame/farray.h"

using namespace zorval;

namespace {

struct WriteCase {
  const char* layout;
  std::vector<OutItem> items;
  std::string expected;  // records joined by "\n"
};

std::string joined(const char* layout, const std::vector<OutItem>& items) {
  FormattedRecords out = formatRecords(Layout::parse(layout), items);
  std::string s;
  for (std::size_t i = 0; i < out.records.size(); ++i) s += (i ? "\n" : "") + out.records[i];
  return s;
}

}  // namespace

TEST(LayoutWrite, RecordsByteForByte) {
  const WriteCase cases[] = {
      // A number too wide fills its field with stars.
      {"(I4)", {10000}, "****"},
      {"(I2)", {-12}, "**"},
      {"(I3)", {-12}, "-12"},
      // The graph size record of the settings file: a TAB as the A1 item.
      {"(I5,A1,I5)", {400, '\t', 215}, "  400\t  215"},
      {"(F6.2)", {0.5f}, "  0.50"},
      {"(1X,'no dia ',I2,'/',I2,' ---------> G=',F4.1,' mm/dia')", {5, 7, 2.5f},
       " no dia  5/ 7 ---------> G= 2.5 mm/dia"},
      {"(1X, I4, 3X, A20, 3X, F6.2)", {1995, "MILHO", 12.345f}, " 1995                  MILHO    12.35"},
      // 12.345f is 12.3450002670..., so it rounds up; 2.675f is 2.6749999523...
      {"(F5.2)", {2.675f}, " 2.67"},
      // An exact half rounds away from zero: 0.125 and 2.5 are exact in binary.
      {"(F4.2)", {0.125f}, "0.13"},
      {"(F3.0)", {2.5f}, " 3."},
      {"(F3.0)", {-2.5f}, "-3."},
      {"(F5.0)", {3.7f}, "   4."},
      // The leading zero only when there is room; the sign of a small negative
      // stays, unless it rounds to zero: no report shows a negative zero.
      {"(F3.2)", {0.5f}, ".50"},
      {"(F4.2)", {-0.5f}, "-.50"},
      {"(F5.2)", {-0.5f}, "-0.50"},
      {"(F5.2)", {-0.001f}, " 0.00"},
      {"(F4.2)", {-0.004f}, "0.00"},
      {"(F8.2)", {-0.0f}, "    0.00"},
      {"(F6.1)", {-0.05f}, "  -0.1"},
      {"(F4.1)", {99.96f}, "****"},  // rounds to 100.0, five characters
      // 2^20 + 0.25 is exact, a half at one decimal: away from zero. 0.0005f is
      // 0.00050000002 and rounds up; the double 1.005 is 1.00499999999999989...
      {"(F10.1)", {1048576.25f}, " 1048576.3"},
      {"(F10.1)", {-1048576.25f}, "-1048576.3"},
      {"(F6.3)", {0.0005f}, " 0.001"},
      {"(F5.2)", {1.005}, " 1.00"},
      // Values whose digits pass 64 bits: 10^19 is exact in a double.
      {"(F23.2)", {1e19}, "10000000000000000000.00"},
      {"(F5.2)", {1e19}, "*****"},
      // More decimals than 64 bits hold digits for: zero and a small value.
      {"(F30.24)", {0.0}, "    0.000000000000000000000000"},
      {"(F30.24)", {0.5}, "    0.500000000000000000000000"},
      {"(F6.1)", {5}, "   5.0"},     // an integer item in an F field
      {"(F8.3)", {1.0 / 3.0}, "   0.333"},
      // Aw cuts a long text and puts blanks before a short one; A writes it whole.
      {"(A3)", {"abcdef"}, "abc"},
      {"(A5)", {"ab"}, "   ab"},
      {"(A,'|')", {"xy"}, "xy|"},
      // nX blanks appear only before later text.
      {"(3X,I2)", {1}, "    1"},
      {"(I2,3X)", {1}, " 1"},
      // Slashes end records: "(/)" is two empty records, four slashes five.
      {"(/)", {}, "\n"},
      {"(/,/,/,/)", {}, "\n\n\n\n"},
      {"(/, 1X, A61)", {"TITULO"}, "\n" + std::string(56, ' ') + "TITULO"},
      // Items left at the end of the layout: new record, back to the last outer group.
      {"(1X, 'L', 2(I2))", {1, 2, 3, 4, 5}, " L 1 2\n 3 4\n 5"},
      {"(I3)", {1, 2}, "  1\n  2"},
      // The write stops at the first data descriptor without an item.
      {"(1X, 'x=', I4, ' y=', I4)", {7}, " x=   7 y="},
      {"(1X, 'x=', I4)", {}, " x="},
      // Quoted texts, both quotes, doubled quotes, a repeated group of text.
      {"('it''s', \" \"\"ok\"\"\")", {}, "it's \"ok\""},
      {"(1X, 3('-'))", {}, " ---"},
      {"(1X, 'Nº de camada = ', 3(3X, I2, 1X))", {1, 2, 3}, " Nº de camada =     1     2     3"},
      // The outer parentheses may be left out; spaces and case do not matter.
      {"'Nome do ', I1, 'º ficheiro => '", {2}, "Nome do 2º ficheiro => "},
      {"( i3 , f5.1 )", {7, 1.25f}, "  7  1.3"},
      {"(2(F7.2,A1))", {1.0f, '\t', -77.0f, '\t'}, "   1.00\t -77.00\t"},
  };
  for (const auto& c : cases) EXPECT_EQ(joined(c.layout, c.items), c.expected) << c.layout;
}

TEST(LayoutWrite, RunsOfValuesAndReversion) {
  // Fourteen values in (12F7.2) make two records, the second with two fields.
  std::vector<float> v;
  for (int i = 1; i <= 14; ++i) v.push_back(static_cast<float>(i));
  std::string expected;
  for (int i = 1; i <= 12; ++i) expected += std::string(i < 10 ? 3 : 2, ' ') + std::to_string(i) + ".00";
  expected += "\n  13.00  14.00";
  EXPECT_EQ(format("(12F7.2)", v), expected);

  FArray<float, 36> dkc;
  for (int i = 1; i <= 36; ++i) dkc(i) = 0.1f * static_cast<float>(i);
  EXPECT_EQ(format("(6F7.2)", slice(dkc, 3, 5)), "   0.30   0.40   0.50");
  EXPECT_EQ(format("(1X,I2,6F7.2)", 4, slice(dkc, 1, 0)), "  4");
  EXPECT_THROW(slice(dkc, 30, 37), ArrayBoundError);
}

TEST(LayoutWrite, DollarKeepsTheRecordOpen) {
  FormattedRecords prompt = formatRecords(Layout::parse("(/, 1X, 'Cultura =====> ', $)"), {});
  ASSERT_EQ(prompt.records.size(), 2u);
  EXPECT_EQ(prompt.records[1], " Cultura =====> ");
  EXPECT_TRUE(prompt.keepOpen);
  EXPECT_FALSE(formatRecords(Layout::parse("(1X, 'x')"), {}).keepOpen);
}

// A widened number keeps its layout's field while the field holds it; past
// it, it takes the item's own width, or the fewest columns that hold it,
// instead of a field of asterisks. Nothing else in the record moves.
TEST(LayoutWrite, AWidenedNumberGrowsOnlyWhenItsFieldCannotHoldIt) {
  struct Case {
    const char* name;
    std::string written;
    const char* expected;
  };
  const Case cases[] = {
      {"fits F6.1", format("(1X, F6.1, ' mm')", widened(9999.9f)), " 9999.9 mm"},
      {"10000.0 takes seven", format("(1X, F6.1, ' mm')", widened(10000.0f)), " 10000.0 mm"},
      {"rounds up past six", format("(1X, F6.1, ' mm')", widened(9999.96f)), " 10000.0 mm"},
      {"negative", format("(1X, F6.1, ' mm')", widened(-1234.5f)), " -1234.5 mm"},
      {"not widened", format("(1X, F6.1, ' mm')", 10000.0f), " ****** mm"},
      {"to ten", format("(1X, F6.1, 'mm')", widened(12345.6f, 10)), "    12345.6mm"},
      {"fits I2", format("(I2, ' dias')", widened(99, 4)), "99 dias"},
      {"I2 to four", format("(I2, ' dias')", widened(120, 4)), " 120 dias"},
      {"I2 to three", format("(I2, ' dias')", widened(366, 3)), "366 dias"},
      {"I2 to the fewest", format("(I2, ' dias')", widened(-12345)), "-12345 dias"},
      {"beside others", format("(I2, '/', I2, 1X, F4.1)", 5, widened(123, 3), 1.5f), " 5/123  1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

// No file holds "Infinity" or "NaN": a value that is no number fills its
// field with '*' in every writer of numbers, even in a field wide enough for
// the word, and a widened field keeps the layout's width.
TEST(LayoutWrite, AValueThatIsNoNumberFillsItsFieldWithStars) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Writer {
    const char* name;
    std::function<std::string(double)> write;
    std::string expected;
  };
  const Writer writers[] = {
      {"F6.1", [](double v) { return formatFixed(v, 6, 1); }, "******"},
      {"F12.2, room for the word", [](double v) { return formatFixed(v, 12, 2); }, "************"},
      {"F3.0", [](double v) { return formatFixed(v, 3, 0); }, "***"},
      {"appended after text",
       [](double v) {
         std::string s = "x=";
         appendFixed(s, v, 9, 3);
         return s;
       },
       "x=*********"},
      {"G15.7E2 of free-form writes", [](double v) { return formatGeneral(v, 15, 7, 2); }, std::string(15, '*')},
      {"G24.15E3", [](double v) { return formatGeneral(v, 24, 15, 3); }, std::string(24, '*')},
      {"a record of a double", [](double v) { return format("(1X, F10.2, ' mm')", v); }, " ********** mm"},
      {"a record of a float",
       [](double v) { return format("(2F7.2)", static_cast<float>(v), 1.0f); }, "*******   1.00"},
      {"widened to the fewest", [](double v) { return format("(1X, F6.1, ' mm')", widened(v)); }, " ****** mm"},
      {"widened to ten", [](double v) { return format("(1X, F6.1, ' mm')", widened(static_cast<float>(v), 10)); },
       " ****** mm"},
  };
  for (const Writer& w : writers) {
    for (double v : {inf, -inf, nan, -nan}) EXPECT_EQ(w.write(v), w.expected) << w.name << " of " << v;
  }
}

TEST(LayoutWrite, BadLayoutsAndItemsAreProgrammingErrors) {
  for (const char* bad : {"(I4", "I4)", "(Q4)", "(F6)", "(F6.6)", "(I)", "(A0)", "('abc)", "(I4 I5)", "(0I4)", "(3'a')",
                          "(2$)", "(I4.2)"})
    EXPECT_THROW(Layout::parse(bad), LayoutError) << bad;
  EXPECT_THROW(format("(I4)", 1.5f), LayoutError);
  EXPECT_THROW(format("(A5)", 3), LayoutError);
  EXPECT_THROW(format("(F5.1)", "x"), LayoutError);
  EXPECT_THROW(format("('no data')", 3), LayoutError);
}

namespace {

struct Reader {
  std::vector<std::string> records;
  std::size_t next = 0;
  NextRecord source() {
    return [this](std::string& r) {
      if (next >= records.size()) return IoStatus::End;
      r = records[next++];
      return IoStatus::Ok;
    };
  }
};

IoStatus readReal(const char* layout, std::vector<std::string> records, float& v) {
  Reader r{std::move(records)};
  InItem items[] = {InItem(v)};
  return readRecords(Layout::parse(layout), items, r.source());
}

}  // namespace

TEST(LayoutRead, RealFields) {
  struct Case {
    const char* layout;
    const char* record;
    IoStatus status;
    float value;
  } cases[] = {
      {"(F7.2)", "   123", IoStatus::Ok, 1.23f},   // no point: two implied decimals
      {"(F7.2)", "  1.5  ", IoStatus::Ok, 1.5f},   // a point wins over the implied decimals
      {"(F7.2)", "1 2 3", IoStatus::Ok, 1.23f},    // blanks are ignored
      {"(F7.2)", "", IoStatus::Ok, 0.0f},          // a short record reads as blanks
      {"(F7.0)", "-77", IoStatus::Ok, -77.0f},
      {"(F8.2)", "1.5E2", IoStatus::Ok, 150.0f},
      {"(F8.2)", "-5", IoStatus::Ok, -0.05f},
      {"(2X,F4.1)", "ab12.5", IoStatus::Ok, 12.5f},
      {"(F7.2)", "abc", IoStatus::Error, 9.0f},
      {"(F7.2)", "1.2.3", IoStatus::Error, 9.0f},
      {"(F9.1)", "1.0E99", IoStatus::Error, 9.0f},  // beyond single precision
  };
  for (const auto& c : cases) {
    float v = 9.0f;
    EXPECT_EQ(readReal(c.layout, {c.record}, v), c.status) << c.layout << " " << c.record;
    EXPECT_FLOAT_EQ(v, c.value) << c.layout << " " << c.record;
  }
}

TEST(LayoutRead, IntegerTextAndRecords) {
  int32_t a = 0, b = 0;
  std::string tab;
  Reader r{{"  400\t  215"}};
  InItem settings[] = {InItem(a), InItem(tab), InItem(b)};
  EXPECT_EQ(readRecords(Layout::parse("(I5,A1,I5)"), settings, r.source()), IoStatus::Ok);
  EXPECT_EQ(a, 400);
  EXPECT_EQ(tab, "\t");
  EXPECT_EQ(b, 215);

  struct Case {
    const char* layout;
    std::vector<std::string> records;
    IoStatus status;
    int32_t first, second;
  } cases[] = {
      {"(2I4)", {" 1 2   7"}, IoStatus::Ok, 12, 7},  // blanks inside a field are ignored
      {"(I3,/,I3)", {"  5", " 6"}, IoStatus::Ok, 5, 6},
      {"(I3,/,I3)", {"  5"}, IoStatus::End, 5, -1},
      {"(I3)", {"  5", " 6"}, IoStatus::Ok, 5, 6},  // reversion reads the next record
      {"(2I3)", {}, IoStatus::End, -1, -1},
      {"(I5,I5)", {"  1.5    2"}, IoStatus::Error, -1, -1},
      {"(I12)", {"99999999999"}, IoStatus::Error, -1, -1},  // beyond 32 bits
      {"(I2,1X,I2)", {"27/07"}, IoStatus::Ok, 27, 7},
  };
  for (const auto& c : cases) {
    int32_t x = -1, y = -1;
    Reader rr{c.records};
    InItem items[] = {InItem(x), InItem(y)};
    EXPECT_EQ(readRecords(Layout::parse(c.layout), items, rr.source()), c.status) << c.layout;
    EXPECT_EQ(x, c.first) << c.layout;
    EXPECT_EQ(y, c.second) << c.layout;
  }

  // Text fields: Aw of a fixed-length variable pads, or keeps the right-most part.
  std::string line, code, rest;
  Reader t{{"abc", "abcde", "hello world"}};
  InItem l80[] = {InItem(fixedText(line, 80))};
  InItem a5[] = {InItem(fixedText(code, 3))};
  InItem all[] = {InItem(rest)};
  EXPECT_EQ(readRecords(Layout::parse("(A80)"), l80, t.source()), IoStatus::Ok);
  EXPECT_EQ(line, "abc" + std::string(77, ' '));
  EXPECT_EQ(readRecords(Layout::parse("(A5)"), a5, t.source()), IoStatus::Ok);
  EXPECT_EQ(code, "cde");
  EXPECT_EQ(readRecords(Layout::parse("(A)"), all, t.source()), IoStatus::Ok);
  EXPECT_EQ(rest, "hello world");
}

// Layouts that cannot end: a repeated part without a data descriptor would
// write (or read) records for ever once an item is left over; groups nested
// without bound would exhaust the stack of the parser; empty groups repeated
// would be walked through as often as their counts multiply. Each is a layout
// error, found at once.
TEST(LayoutEnds, RepeatedPartWithoutDataIsRefused) {
  // "I3, ('x')" with two values: the first goes to I3, then the layout starts
  // again at the group, which takes no value.
  EXPECT_THROW(format("I3, ('x')", 1, 2), LayoutError);
  EXPECT_THROW(format("(I3, 2(1X, 'x', /))", 1, 2), LayoutError);
  // The same layout with one value is sound, and so is a group that takes one.
  EXPECT_EQ(format("I3, ('x')", 1), "  1x");
  EXPECT_EQ(format("(I3, ('x', I2))", 1, 2, 3), "  1x 2\nx 3");

  int32_t a = -1, b = -1;
  Reader r{{"  1x", "x", "x", "  2"}};
  InItem items[] = {InItem(a), InItem(b)};
  EXPECT_THROW(readRecords(Layout::parse("I3, ('x')"), items, r.source()), LayoutError);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);
}

TEST(LayoutEnds, DeepNestingAndEmptyGroupsAreRefused) {
  auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '(') + "I1" + std::string(static_cast<std::size_t>(depth), ')');
  };
  // The outer parentheses are the layout's own; sixteen groups inside them are
  // the most it takes.
  EXPECT_EQ(format(nested(17), 7), "7");
  EXPECT_THROW(Layout::parse(nested(18)), LayoutError);
  // Far deeper than any stack would take as recursion: refused at the limit.
  EXPECT_THROW(Layout::parse(nested(200000)), LayoutError);
  for (const char* bad : {"(())", "(I3, ())", "(9999(9999(9999(9999()))))", "(I2, 5( , ))"})
    EXPECT_THROW(Layout::parse(bad), LayoutError) << bad;
}
